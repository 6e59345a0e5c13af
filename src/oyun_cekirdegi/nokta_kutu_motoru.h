#pragma once

#include "oyun_cekirdegi/oyun_gorunumu.h"
#include "oyun_cekirdegi/oyun_motoru.h"

#include <array>
#include <utility>
#include <vector>

// Dots and boxes as screens see it, on n x n boxes. Horizontal edge (r, c)
// joins dot (r, c) to dot (r, c + 1), vertical edge (r, c) joins dot (r, c) to
// dot (r + 1, c); box (r, c) has dot (r, c) at its top-left corner. Every
// value is -1 for none, else the seat that drew the edge or took the box.
class NoktaGorunumu : public virtual OyunGorunumu {
public:
    using Izgara = std::vector<std::vector<int>>;

    virtual int n() const = 0;
    // n + 1 rows of n.
    virtual const Izgara& yatay() const = 0;
    // n rows of n + 1.
    virtual const Izgara& dikey() const = 0;
    virtual const Izgara& kutu() const = 0;
    // The last edge as [1 horizontal or 0 vertical, r, c]; empty before the first.
    virtual const std::vector<int>& son() const = 0;
    // Draws an edge for the seat to move; false when refused.
    virtual bool cizgiYap(bool yatay, int satir, int sutun) = 0;
};

// What the engine and a joined device's mirror both hold, and the view
// members read from it.
class NoktaDurumu : public NoktaGorunumu {
public:
    // The last edge: horizontal or not, row, column.
    static constexpr std::size_t sonBoyu = 3;

    int n() const override { return _n; }
    const Izgara& yatay() const override { return _yatay; }
    const Izgara& dikey() const override { return _dikey; }
    const Izgara& kutu() const override { return _kutu; }
    const std::vector<int>& son() const override { return _son; }

protected:
    int _n = 4;
    Izgara _yatay;
    Izgara _dikey;
    Izgara _kutu;
    std::vector<int> _son;
};

// "nokta_kutu": the fourth side of a box takes it, scores a point and draws
// again; the game ends when every box is taken. Any number of seats.
class NoktaKutuMotoru final : public OyunMotoru, public NoktaDurumu {
public:
    NoktaKutuMotoru(AyarHaritasi ayarlar, OyuncuListesi oyuncular);

    // Gives the turn to a seat as it stands: the TV preview shows a game in
    // progress from seat 0 after ending the wheel.
    void siraVer(int kim);

    QString oyunKodu() const override { return QStringLiteral("nokta_kutu"); }
    Json durumJson() const override;

    bool cizgiYap(bool yatay, int satir, int sutun) override;

protected:
    void sureDoldu() override;

private:
    struct Kenar {
        bool yatay;
        int satir;
        int sutun;
    };
    // The one or two boxes beside an edge as (r, c), the box above or on the
    // left first.
    struct Komsular {
        std::array<std::pair<int, int>, 2> kutular{};
        int sayi = 0;
        const std::pair<int, int>* begin() const { return kutular.data(); }
        const std::pair<int, int>* end() const { return kutular.data() + sayi; }
    };

    bool _gecerli(const Kenar& k) const;
    int& _kenar(const Kenar& k);
    int _kenar(const Kenar& k) const;
    // Draws an edge for a seat: every move, the bots' and the time-out's too.
    bool _uygula(const Kenar& k, int kim);
    void _siraBasla();
    void _botHamle();
    Kenar _botSec(int seviye);

    // Calls ziyaret for every undrawn edge, horizontal rows first, each row
    // by column; stops when it answers true.
    template <typename Ziyaret>
    void _bosKenarlariGez(Ziyaret ziyaret) const;
    std::vector<Kenar> _bosKenarlar() const;
    Komsular _komsuKutular(const Kenar& k) const;
    int _kenarSayisi(int r, int c) const;
    // The untaken boxes this edge would close.
    int _tamamlar(const Kenar& k) const;
    // The edge gives an untaken box its third side.
    bool _ucuncuVerir(const Kenar& k) const;
    // The boxes the next player could then take in a row.
    int _verilen(const Kenar& k);

    int _alinanKutu = 0;
};
