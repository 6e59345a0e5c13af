#pragma once

#include "tema/ogeler/kare_sayaci.h"
#include "tema/stil/tema.h"

#include <QAbstractButton>
#include <QColor>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QLabel;

// The small pieces Tamdal's panel, actions and question picker are built from.
namespace tamdal_ogeleri {

// Fills and inks of the panel.
inline constexpr QRgb yesilSatir = 0xFFE8F5E9;
inline constexpr QRgb yesilIsaret = tema::koyuYesil;
inline constexpr QRgb acikGri = 0xFFB0B0B0;
inline constexpr QRgb dogruSik = 0xFFA5D6A7;
inline constexpr QRgb secilenSik = 0xFFFFE066;

// A notice: the text centred, 6 above and below it.
QLabel* duyuru(const QString& metin, qreal boyut = 18);

// A line that tells the phase's seconds left: sablon's "%1" is the count.
// The page writes the new count into it each second (saniyeleriYaz)
// rather than building the panel again.
QLabel* saniyeli(QLabel* etiket, const QString& sablon, int kalan);
void saniyeleriYaz(QWidget* kok, int kalan);

// The question in an ink box, under "<name> soruyor:" when a name is given.
QWidget* soruKutusu(const QString& soru, const QString& soran);

}  // namespace tamdal_ogeleri

// A tappable rounded box with an ink border around a label: the chips, option
// and action buttons of Tamdal's panel. Before the label it may paint a mark
// (a letter disc, a vehicle) in a box of its own. Without an action it is
// disabled: it takes no taps and is drawn at opacity 0.45 unless told not
// to fade.
class KutuDugmesi : public QAbstractButton {
    Q_OBJECT
public:
    using Isaret = std::function<void(QPainter&, const QRectF&)>;

    struct Bicim {
        QColor dolgu;
        qreal cerceve = 2.5;
        qreal yaricap = 10;
        qreal yaziBoyutu = 16;
        // Lines the label may take; the last is cut with an ellipsis.
        int satir = 1;
        bool ortali = true;
        // The mark's box before the label, with a gap of isaretAraligi.
        QSizeF isaretBoyu;
        qreal isaretAraligi = 6;
        Isaret isaret;
        // Inside the border.
        QMarginsF ic{10, 6, 10, 6};
        bool pasifSoluk = true;
    };

    KutuDugmesi(const QString& etiket, Bicim bicim, std::function<void()> eylem, QWidget* ebeveyn = nullptr);

    const Bicim& bicim() const { return _bicim; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QFont _yaziTipi() const;
    // The label's lines in the width left for it.
    QStringList _satirlar(qreal genislik) const;
    qreal _yaziGenisligi(int genislik) const;

    Bicim _bicim;
    // The last lines measured, by label and width: layouts ask for them again
    // and again, and measuring a label with emoji decodes their pictures.
    struct SatirOlcusu {
        QString metin;
        qreal genislik = -1;
        QStringList satirlar;
    };
    mutable SatirOlcusu _olcu;
    // The label's width on one line, by label.
    mutable std::optional<std::pair<QString, qreal>> _tekSatir;
    qreal _tekSatirGenisligi() const;
};

// The multiple-choice panel of the landscape layout: laid out at the area's
// width and, when that makes it taller than the area, drawn scaled down
// uniformly to fit, at the top centre (never scaled up). The scaled panel
// lies out of sight below the area; the area draws it every frame and hands
// each press and release to the panel's widget under it.
class SigdirAlani : public QWidget {
    Q_OBJECT
public:
    explicit SigdirAlani(QWidget* ebeveyn = nullptr);

    // Takes the panel (none: empty); the one before goes after the current
    // event.
    void koy(QWidget* panel);
    QWidget* panel() const { return _panel; }
    // 1 while the panel fits, else the factor it is drawn at.
    double olcek() const { return _olcek; }
    // Where a point of the panel is drawn in the area.
    QPointF alanda(QPointF panelde) const;

protected:
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;

private:
    void _yerlestir();
    void _ilet(QMouseEvent* olay, QWidget* hedef);

    QWidget* _panel = nullptr;
    double _olcek = 1;
    // The widget a press went to, for its release.
    QPointer<QWidget> _basili;
    KareSayaci _sayac;
};
