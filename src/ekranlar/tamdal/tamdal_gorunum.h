#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class QScrollArea;
class SigdirAlani;
class TamdalGorunumu;

namespace tamdal_ekrani {

// An entry of a per-seat list of the view, or the fallback for a seat outside
// it: a joined device must survive a faulty host's short lists.
template <typename Liste, typename T>
T deger(const Liste& liste, int i, T yoksa)
{
    return i >= 0 && i < std::ssize(liste) ? T(liste[std::size_t(i)]) : yoksa;
}

// The seat this device plays for, inside the player list (0 without players).
int benimKoltugum(const TamdalGorunumu& g);

// The name of a seat, "?" for a seat outside the player list.
QString ad(const TamdalGorunumu& g, int koltuk);

// The change key: phase, turn seat, question and game-over flag joined by "|".
QString anahtar(const TamdalGorunumu& g);

// Where the info bar, the board and the panel go in an area of the size, the
// info bar bilgiYuksekligi(width) high for the width it gets.
struct Yerlesim {
    bool yatay = false;
    QRect bilgi;
    QRect tahta;
    QRect panel;
};
Yerlesim yerlesim(QSize alan, const std::function<int(int)>& bilgiYuksekligi);

// The animated board of the game, with its sounds.
QWidget* tahta(TamdalGorunumu& g);

}  // namespace tamdal_ekrani

// The screen of a running Tamdal game, on the host and on a joined device
// alike: the info bar, the animated board and the phase panel with the move
// actions under it, beside the board in landscape and under it in portrait.
// It holds what the player types and picks while a round lasts; the panel,
// the actions and the question picker read and write it directly.
class TamdalGorunum : public QWidget {
    Q_OBJECT
public:
    static constexpr int soruSiniri = 200;
    static constexpr int cevapSiniri = 100;

    explicit TamdalGorunum(TamdalGorunumu& g, bool bitisAnim = true, QWidget* ebeveyn = nullptr);

    TamdalGorunumu& g() const { return _g; }

    // The asker's question and answer (mode 0, phase 0) and the own answer
    // (phase 1). Fields of the screen, moved into each new panel.
    QPlainTextEdit* const soruAlani;
    QLineEdit* const cevapAlani;
    QLineEdit* const cevabim;
    // Seat → gold the asker chose for it; a seat without one counts as the
    // level's minimum.
    std::map<int, int> puanSecimi;
    // The picker's category and level; none is "Rastgele" and all levels.
    std::optional<QString> kat;
    std::optional<QString> duzey;
    // Generator key (category path and name) → the question it made last.
    std::map<QString, QString> uretilenler;
    // The option this device chose in the multiple-choice mode, -1 none.
    int secilenSik = -1;
    // Where the picker's list was scrolled, kept across rebuilds.
    int listeKaydirma = 0;

    // The picked category path: the category, "›" and the level.
    std::optional<QString> secKat() const;

    // Fills the question and answer fields.
    void doldur(const QString& soru, const QString& cevap);
    void kategoriSec(const std::optional<QString>& kategori, const std::optional<QString>& duzeyi = std::nullopt);
    // Records the option and sends it.
    void sikSec(int i);
    // Shows the text alone in the window's message bar; nothing without one.
    void uyar(const std::optional<QString>& metin);
    // Builds the panel again from the view and the state.
    void yenidenKur();

    // The widget of the multiple-choice result grid of the question, kept
    // while the question lasts; none before the panel asks for one.
    QWidget* sonucIzgarasi(const QString& soru, const std::function<QWidget*()>& yap);

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void _alanlariKur();
    void _degisti();
    void _yenile();
    void _yerlestir();
    // A key of what the panel shows, so a notification that changes nothing
    // of it keeps the panel (and the player's focus) as it is.
    QString _panelAnahtari() const;
    void _koru(QWidget* w);

    TamdalGorunumu& _g;
    QString _anahtar;
    QString _sonPanelAnahtari;
    QWidget* _bilgi;
    QWidget* _tahta;
    QScrollArea* _panelAlani;
    // In place of the scrolling area for the landscape multiple-choice panel.
    SigdirAlani* _sigdirAlani;
    QWidget* _panel = nullptr;
    QString _sonucSorusu;
    QWidget* _sonuc = nullptr;
};
