#pragma once

#include "tema/stil/tema.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class CizgiKutu;
class KalemButon;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The pieces the navigation screens build their pages from.
namespace sayfa {

// Button fills besides the theme's orange.
inline constexpr QRgb acikMavi = tema::acikMavi;
inline constexpr QRgb yesil = tema::yesil;
inline constexpr QRgb beyaz = 0xFFFFFFFF;
// A fill that warns: a lost link, a refused join.
inline constexpr QRgb acikKirmizi = tema::acikKirmizi;

// Padding of a page's content inside the paper.
inline constexpr QMargins icBosluk{8, 8, 16, 16};

// True while the page exists and still lies on its navigator. Continuations
// after a wait and timer callbacks check it before touching their page.
bool halaYiginda(const QPointer<QWidget>& sayfa);

// Lays the page out as the paper with the content on it.
void kagidaKoy(QWidget* sayfa, QWidget* icerik);

// Lays the page out as the paper with a column on it inside the page's
// padding; the column to fill, top to bottom.
QVBoxLayout* kagittaSutun(QWidget* sayfa);

// A scroll area without frame or fill that scrolls its content vertically
// and gives it the full width.
QScrollArea* kaydirmaAlani(QWidget* icerik);

// A card: the ink-outlined box filled tema::kartBeyazi around the content.
CizgiKutu* kart(QWidget* icerik);

// Empties the layout, deleting the widgets it held.
void bosalt(QLayout* yerlesim);

// A pen button in a fill, named after its label so tests find it.
KalemButon* buton(const QString& etiket, QRgb renk, qreal boyut, std::function<void()> eylem = {});

// A flat button that reads as a link, for a card's smaller actions.
QPushButton* metinButonu(const QString& etiket);

// A label in a text style, the title style with its line height.
QLabel* etiket(const QString& metin, const tema::YaziStili& stil, Qt::Alignment hiza = Qt::AlignLeft);

// The style in bold.
tema::YaziStili kalin(tema::YaziStili stil);

// The grey ink of secondary text.
QColor gri();

// What stands in place of a value that is missing.
inline const QString yokIsareti = QStringLiteral("—");

// The one-line name field: at most 16 units, no frame, hint "Adını yaz ✎".
QLineEdit* adAlani(const QString& ad);

// The QR code of a text: kenar pixels of modules on white with a white margin
// of bosluk around them, so a camera reads it off the screen.
class QrResmi : public QWidget {
public:
    QrResmi(int kenar, int bosluk);

    const QString& metin() const { return _metin; }
    void metinAyarla(const QString& metin);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString _metin;
    int _bosluk;
};

}  // namespace sayfa
