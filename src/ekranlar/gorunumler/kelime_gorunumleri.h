#pragma once

#include "altyapi/zamanlayici.h"
#include "oyun_cekirdegi/harf_gorunumu.h"

#include <QLabel>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class Akis;
class KalemButon;
class QKlavye;
class QScrollArea;
class QSpacerItem;
class QVBoxLayout;

// The meaning of a word under its row, in grey: "…" while the lookup runs
// (the first one waits for the definition bank's load, off the UI thread),
// then the meaning or a note that the dictionary has none. A row gone by then
// changes nothing.
class AnlamSatiri : public QLabel {
    Q_OBJECT
public:
    explicit AnlamSatiri(const QString& kelime, QWidget* ebeveyn = nullptr);
};

// The words so far of a ladder or chain, newest at the bottom, the list
// opening on it. A tap on a row opens the meaning of its word under it, a
// second tap closes it. The chain's rows wrap and mark the letters each word
// chained on.
// A game holds thousands of steps and its state changes every second, so
// only a window of rows is built, decided by the view's position alone: the
// rows in view with at least kucukParca more on either side (kenar are built
// when fewer are left) and at most parca (the farther ones go). The steps
// not built stand in the list at the rows' measured height, so the scroll
// bar stands for the whole list: wherever it is moved, the rows there are
// built, and Home and End reach either end. A list left alone builds
// nothing. On a change only the rows of the steps that changed are built
// again, with the one before them (a chain row's marks depend on the next
// step). Rows come and go without moving the rows in view, and while the
// list shows its newest word (or its first) it keeps to it. The reader's
// place, the step at the top of the view and how far below its row's top
// the view starts, is taken from the view only when the reader moves it, and
// put back after anything else moved it: a new width that wraps the rows
// otherwise (a turn of the page), a new height, rows built or measured
// again, and every layout a resize goes through on its way.
class MerdivenListesi : public QWidget {
    Q_OBJECT
public:
    static constexpr std::size_t parca = 40;
    static constexpr std::size_t kucukParca = 5;
    static constexpr std::size_t kenar = 2 * kucukParca;

    MerdivenListesi(HarfGorunumu& oyun, bool zincir, QWidget* ebeveyn = nullptr);

    // Builds the rows of the steps (or authors) that changed.
    void yenile();
    // Closes every meaning row.
    void kapat();
    const QSet<int>& acik() const { return _acik; }
    // The steps whose rows are built: from first up to (not including) second.
    std::pair<std::size_t, std::size_t> kurulanlar() const { return {_bas, _son}; }

protected:
    void showEvent(QShowEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;

private:
    class Satir;
    // The rows of the window from step ilk on are built again; those of
    // steps gone go.
    void _kur(std::size_t ilk);
    Satir* _satir(std::size_t f);
    // The row of step f into the list above the built rows or below them,
    // or out of it.
    void _ekle(std::size_t f, bool uste);
    void _sil(std::size_t f);
    // The window becomes [bas, son): the rows outside it go, the missing
    // ones are built.
    void _pencere(std::size_t bas, std::size_t son);
    // The spaces standing for the steps above and below the window.
    void _bosluklar();
    // The window the view's position asks for, until it holds.
    void _yerlestir();
    // Runs degisim on the rows, then lays them out at once and puts the
    // view back at the reader's place.
    void _yerindeDegistir(const std::function<void()>& degisim);
    // The step at the top of the view and how far below its row's top the
    // view starts: on a built row, or at the rows' measured height in the
    // spaces of the steps not built.
    struct Yer {
        std::size_t adim = 0;
        int fark = 0;
    };
    Yer _gorunenYer() const;
    // The view at the reader's place, or at the end the reader keeps to.
    void _yerineKoy();
    // A row's height with the space after it, as measured on the built rows.
    int _boy() const;
    void _ac(int indeks);
    QString _yazar(int kim) const;
    // Letter i of step f is part of a chain link.
    bool _zincirHarfi(std::size_t f, int i) const;

    HarfGorunumu& _oyun;
    const bool _zincir;
    QScrollArea* _alan;
    QVBoxLayout* _dizi;
    QSpacerItem* _ustBosluk;
    QSpacerItem* _altBosluk;
    // By step index; none outside [_bas, _son).
    std::vector<Satir*> _satirlar;
    std::size_t _bas = 0;
    std::size_t _son = 0;
    std::vector<MerdivenAdimi> _gosterilen;
    QStringList _yazarlar;
    QSet<int> _acik;
    // The measured row height and the width it was measured at.
    int _satirBoyu = 0;
    int _olculenGenislik = -1;
    // The reader's place, and whether the reader left the view at the
    // bottom of the list or at its top.
    Yer _yer;
    bool _altta = true;
    bool _ustte = false;
    // While the list moves its own rows and view: the scroll bar's signals
    // are its own.
    bool _duzenleniyor = false;
};

// The game area of the word ladder: the list of words, the status lines and
// the last word as big tiles, one of which is changed through the keyboard
// and sent when exactly one letter differs. The word games have no end
// animation, so bitisAnim changes nothing in either view.
class HarfDegistirGorunum : public QWidget {
    Q_OBJECT
public:
    HarfDegistirGorunum(HarfGorunumu& oyun, bool bitisAnim, QWidget* ebeveyn = nullptr);

    // The letters as edited, the selected tile, the changed letters' count.
    const QStringList& harfler() const { return _harfler; }
    std::optional<int> secili() const { return _secili; }
    int fark() const;

private:
    void _yenile();
    void _tabanKontrol();
    void _harfSec(const QString& harf);
    void _sifirla();
    void _gonder();

    HarfGorunumu& _oyun;
    QString _taban;
    QStringList _harfler;
    std::optional<int> _secili;
    // The tiles' letters and fills, and whether they took taps, when last
    // built.
    std::optional<std::pair<QStringList, bool>> _kutuDurumu;
    MerdivenListesi* _liste;
    QLabel* _ipucu;
    Akis* _kutular;
    QKlavye* _klavye;
    KalemButon* _sifirlaDugmesi;
    KalemButon* _gonderDugmesi;
    KalemButon* _pasDugmesi;
};

// The game area of the word chain: the chain so far, the status lines and
// the next word as the fixed beginning taken from the last word followed by
// the typed letters (at most yaziSiniri).
class ZincirGorunum : public QWidget {
    Q_OBJECT
public:
    static constexpr int yaziSiniri = 20;

    ZincirGorunum(HarfGorunumu& oyun, bool bitisAnim, QWidget* ebeveyn = nullptr);

    const QString& yazi() const { return _yazi; }
    // The beginning the next word needs; none after a dead end.
    QString onek() const;

private:
    void _yenile();
    void _tabanKontrol();
    void _gonder();

    HarfGorunumu& _oyun;
    QString _taban;
    QString _yazi;
    MerdivenListesi* _liste;
    QLabel* _ipucu;
    Akis* _kutular;
    QKlavye* _klavye;
    KalemButon* _pasDugmesi;
    KalemButon* _gonderDugmesi;
};
