#pragma once

#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <vector>

class QPainter;

// The small vector icons of board events (a goose, the bridge, a snake, a
// crowned draughts piece, …) and the card that pops up for an event.
namespace zar_ikonlari {

// Draws the icon of the key with its own (0, 0) at merkez and its −1..1 box
// scaled by olcek; an unknown key draws a bent red arrow. Leaves the
// painter's state as it found it.
void zarIkonCiz(QPainter& p, const QString& anahtar, QPointF merkez, qreal olcek);

}  // namespace zar_ikonlari

// One icon centred in its canvas, 95 % of the shorter side across.
struct ZarIkonBoyayici {
    const QString ikon;

    void ciz(QPainter& p, QSizeF boyut) const;
    bool yenidenCizilmeli(const ZarIkonBoyayici& onceki) const { return ikon != onceki.ikon; }
};

// The card dice: one card per value over a small deck of backs, rising out
// of it and turning over as donus runs from 0 to 1 (the face shows from the
// middle of the turn on; 1 at rest). Drawn at its natural size from (0, 0).
struct ZarKartlariBoyayici {
    static constexpr int donusMs = 800;

    const std::vector<int> zarlar;
    const double donus = 1;

    void ciz(QPainter& p) const;
    // The row's natural size: a line's height even without dice.
    static QSize boyut(std::size_t zarSayisi);
};

// The card of a board event: the icon, a title in the accent colour (green
// for a good event, red otherwise) and one line of explanation, on a cream
// box with an accent border and a soft shadow. Every size is scaled by
// olcek; the widget keeps room around the box for the shadow.
class ZarOlayKarti : public QWidget {
    Q_OBJECT
public:
    ZarOlayKarti(const QString& ikon, const QString& baslik, const QString& metin, bool iyi, qreal olcek,
                 QWidget* ebeveyn = nullptr);

    QColor vurgu() const;
    // The box within the widget, without its shadow.
    QRectF kutu() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool _iyi;
    qreal _olcek;
    // The blurred shadow of the box at its size.
    QImage _golge;
    QSizeF _golgeBoyu;
};
