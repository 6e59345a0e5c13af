#pragma once

#include "altyapi/zamanlayici.h"
#include "oyun_cekirdegi/harf_gorunumu.h"

#include <QLabel>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class Akis;
class KalemButon;
class QKlavye;
class QScrollArea;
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
// A game holds thousands of steps and its state changes every second, so the
// rows are not all built: the newest parca at first, parca more above them
// whenever the list is scrolled to its top, and on a change only the rows of
// the steps that changed, with the one before them (a chain row's marks
// depend on the next step).
class MerdivenListesi : public QWidget {
    Q_OBJECT
public:
    static constexpr std::size_t parca = 40;

    MerdivenListesi(HarfGorunumu& oyun, bool zincir, QWidget* ebeveyn = nullptr);

    // Builds the rows of the steps (or authors) that changed.
    void yenile();
    // Closes every meaning row.
    void kapat();
    const QSet<int>& acik() const { return _acik; }

private:
    class Satir;
    // The rows from step ilk on are built again.
    void _kur(std::size_t ilk);
    Satir* _satir(std::size_t f);
    // parca more rows above the built ones, the view staying where it was.
    void _eskileriEkle();
    void _ac(int indeks);
    QString _yazar(int kim) const;
    // Letter i of step f is part of a chain link.
    bool _zincirHarfi(std::size_t f, int i) const;

    HarfGorunumu& _oyun;
    const bool _zincir;
    QScrollArea* _alan;
    QVBoxLayout* _dizi;
    // By step index; none above _bas.
    std::vector<Satir*> _satirlar;
    std::size_t _bas = 0;
    std::vector<MerdivenAdimi> _gosterilen;
    QStringList _yazarlar;
    QSet<int> _acik;
    bool _altta = true;
    // While older rows are added above: the distance of the view from the
    // bottom to keep, until the list is scrolled or its steps change.
    std::optional<int> _alttanUzaklik;
    bool _eskilerBekliyor = false;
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
