#pragma once

#include "tema/boyayicilar/bitis.h"
#include "tema/stil/tema.h"

#include <QSizeF>
#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <variant>

class OyunGorunumu;
class QLabel;
class QPainter;
class QPointF;
class QVBoxLayout;

// What the board screens share: the end delay, the layout functions and the
// board-screen frame.
namespace tahta_ekranlari {

// The end delay lives with the end clock, where the TV picture finds it too.
using ::bitisGecikmesi;

// The window the widget lies in is wider than high.
bool yatayPencere(const QWidget* baglam);

// The name of the player at the seat; empty for a seat the view does not
// hold (a mirror before its first state, a faulty host).
QString koltukAdi(const OyunGorunumu& oyun, int koltuk);

// Every seat's "name: score", joined by three spaces.
QString skorSatiri(const OyunGorunumu& oyun);

// The king-move distance of two cells of an 8 × 8 board, 1..7; 1 when a cell
// is negative.
int kralAdimi(int a, int b);

// Board beside the panel in landscape (the panel 260 wide after a gap of 16,
// scrolling vertically), above it in portrait (the panel at its natural
// height). Follows the window's shape.
QWidget* tahtaDuzeni(QWidget* tahta, QWidget* panel);
// Fills the view with the board and the panel in that arrangement.
void yerlestir(QWidget* gorunum, QWidget* tahta, QWidget* panel);

// The word games' arrangement. Landscape: ust over the free height above
// bilgi on the left (4 parts), the panel scrolling on the right (6 parts);
// portrait: ust over the free height, then bilgi, then the panel at its own
// height. Follows the window's shape.
QWidget* panelliDuzen(QWidget* ust, QWidget* bilgi, QWidget* panel);

// The view's status line in red, then the turn line: benimMetin on this
// device's turn, else digerMetin, "{ad}" replaced by the name of the seat to
// move; empty once the game is over. Follows the view's notifications; a
// changing own text is asked again at each of them.
QWidget* siraSatiri(OyunGorunumu& oyun, const QString& benimMetin, const QString& digerMetin);
QWidget* siraSatiri(OyunGorunumu& oyun, std::function<QString()> benimMetin, const QString& digerMetin);
// The turn line of a board game while another seat moves.
inline const QString digerMetin = QStringLiteral("{ad} oynuyor…");

// A label of the panel in the style, named for tests to find.
QLabel* bilgiEtiketi(const char* ad, const tema::YaziStili& stil);

// Grey text of the size, for the panel's secondary lines.
tema::YaziStili griYazi(qreal boyut);

// A game's rule line at the foot of its panel (grey, 13).
QLabel* kuralSatiri(const QString& metin);

// A side panel: the pieces top to bottom at their natural heights, left
// aligned, kept to the top in the landscape column. An int is a gap of that
// height.
QWidget* yanPanel(std::initializer_list<std::variant<QWidget*, int>> ogeler);

}  // namespace tahta_ekranlari

// A board painted by a painter in the largest box of the ratio (width to
// height) that fits, centred; a tap released inside the box goes to dokun
// with its position in the box and the box's size. Without dokun it takes no
// taps. Its owner repaints it (update) when the view changes.
class TahtaKutusu : public QWidget {
    Q_OBJECT
public:
    using Cizim = std::function<void(QPainter&, QSizeF)>;
    using Dokunus = std::function<void(QPointF, QSizeF)>;

    TahtaKutusu(Cizim ciz, Dokunus dokun, qreal oran = 1, QWidget* ebeveyn = nullptr);

    // The board's box inside the widget.
    QRectF kutu() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;

private:
    Cizim _ciz;
    Dokunus _dokun;
    qreal _oran;
};

namespace tahta_ekranlari {
// A square board.
inline TahtaKutusu* kareKutu(TahtaKutusu::Cizim ciz, TahtaKutusu::Dokunus dokun)
{
    return new TahtaKutusu(std::move(ciz), std::move(dokun), 1);
}
// A board of the width-to-height ratio.
inline TahtaKutusu* oranliKutu(TahtaKutusu::Cizim ciz, TahtaKutusu::Dokunus dokun, qreal oran)
{
    return new TahtaKutusu(std::move(ciz), std::move(dokun), oran);
}
}  // namespace tahta_ekranlari

// An arrangement that depends on the window's shape, or with kendiBoyutu on
// its own (wider than high): kur builds the content for landscape (true) or
// portrait from widgets its owner keeps, and is asked again whenever the
// shape turns; the old content goes, the kept widgets move.
class YonluDuzen : public QWidget {
    Q_OBJECT
public:
    explicit YonluDuzen(std::function<QWidget*(bool yatay)> kur, bool kendiBoyutu = false, QWidget* ebeveyn = nullptr);

    bool yatay() const { return _yatay; }

protected:
    void resizeEvent(QResizeEvent* olay) override;
    void showEvent(QShowEvent* olay) override;

private:
    void _kontrol();
    bool _yatayMi() const;
    void _yerlestir();

    std::function<QWidget*(bool)> _kur;
    bool _kendiBoyutu;
    QVBoxLayout* _yerlesim;
    QWidget* _icerik = nullptr;
    bool _yatay = false;
};
