/*
 * Fake game views for painter tests, each returning public fields that a test sets directly. Each
 * class joins SahteOyun to one engine's view interface, and each of its getters returns one of
 * these fields as it stands. Every action method (hamle, birak, zarAt, piyonOyna, cizgiYap, dokun)
 * returns false and changes nothing, so a painted picture shows only what the test wrote. Boards
 * start filled with -1 and counts start at fixed values. A test edits the fields before handing
 * the view to a painter, and the painter reads them back through the overrides.
 */
#pragma once

// Views filled by hand, for painter tests that need exact states or states
// no engine makes (a faulty host's values).

#include "cekirdek/sahte_oyun.h"

#include "oyun_cekirdegi/dama_motoru.h"
#include "oyun_cekirdegi/degirmen_motoru.h"
#include "oyun_cekirdegi/dort_motoru.h"
#include "oyun_cekirdegi/ludo_motoru.h"
#include "oyun_cekirdegi/mangala_motoru.h"
#include "oyun_cekirdegi/nokta_kutu_motoru.h"
#include "oyun_cekirdegi/reversi_motoru.h"
#include "oyun_cekirdegi/satranc_motoru.h"
#include "oyun_cekirdegi/ultimate_motoru.h"
#include "oyun_cekirdegi/xox_motoru.h"
#include "oyun_cekirdegi/zar_yarisi_motoru.h"

#include <algorithm>
#include <initializer_list>

class SahteXox : public SahteOyun, public XoxGorunumu {
public:
    // All nine cells start at -1, the same value the other fakes fill their boards with in their
    // constructors.
    Tahta hucreler{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::vector<int> kazananHat;
    const Tahta& tahta() const override { return hucreler; }
    const std::vector<int>& hat() const override { return kazananHat; }
    int tur() const override { return 1; }
    int toplamTur() const override { return 3; }
    // The finished state is derived from the line: filling kazananHat is enough to get the
    // end-of-round drawing. The round is fixed at 1 of 3.
    bool turBitti() const override { return !kazananHat.empty(); }
    bool hamle(int) override { return false; }
};

class SahteUltimate : public SahteOyun, public UltimateGorunumu {
public:
    SahteUltimate()
    {
        // The brace initialisers zero both arrays first, and the constructor body runs after them,
        // so -1 is what a test sees.
        hucreler.fill(-1);
        sonuclar.fill(-1);
    }
    Tahta hucreler{};
    Kazananlar sonuclar{};
    // Both indices start at -1, as no cell has been played.
    int hedefTahta = -1;
    int sonHucre = -1;
    const Tahta& tahta() const override { return hucreler; }
    const Kazananlar& kazananlar() const override { return sonuclar; }
    int hedef() const override { return hedefTahta; }
    int son() const override { return sonHucre; }
    bool hamle(int) override { return false; }
};

class SahteDort : public SahteOyun, public DortGorunumu {
public:
    // The board is zeroed by its initialiser and then set to -1 here, as in the other fakes.
    SahteDort() { hucreler.fill(-1); }
    Tahta hucreler{};
    std::vector<int> kazananHat;
    int sonDisk = -1;
    const Tahta& tahta() const override { return hucreler; }
    const std::vector<int>& hat() const override { return kazananHat; }
    // sonHamle reports sonDisk as it stands; the getter does no range check.
    int sonHamle() const override { return sonDisk; }
    int tur() const override { return 1; }
    int toplamTur() const override { return 3; }
    bool turBitti() const override { return !kazananHat.empty(); }
    bool birak(int) override { return false; }
};

class SahteReversi : public SahteOyun, public ReversiGorunumu {
public:
    SahteReversi() { hucreler.fill(-1); }
    Tahta hucreler{};
    int sonHucre = -1;
    std::vector<int> yasal;
    const Tahta& tahta() const override { return hucreler; }
    int son() const override { return sonHucre; }
    // gecerli returns a copy of yasal by value, so the painter cannot alter the test's list.
    std::vector<int> gecerli() const override { return yasal; }
    bool hamle(int) override { return false; }
};

class SahteMangala : public SahteOyun, public MangalaGorunumu {
public:
    // Fourteen pits with 4 in each, except indices 6 and 13, which start at 0.
    Cukurlar cukurlar{4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0};
    int sonCukur = -1;
    const Cukurlar& cukur() const override { return cukurlar; }
    int son() const override { return sonCukur; }
    bool hamle(int) override { return false; }
};

class SahteNokta : public SahteOyun, public NoktaGorunumu {
public:
    // The constructor goes through boyutla so the three grids match n. The boyut = 2 initialiser
    // is then overwritten.
    explicit SahteNokta(int n = 2) { boyutla(n); }
    int boyut = 2;
    Izgara yatayKenarlar, dikeyKenarlar, kutular;
    std::vector<int> sonKenar;
    // For n boxes a side, this builds n + 1 rows of n horizontal edges, n rows of n + 1 vertical
    // edges and n × n boxes, all -1. For example, n = 3 gives 4×3, 3×4 and 3×3. A second call
    // discards any marks, but sonKenar is left alone.
    void boyutla(int n)
    {
        boyut = n;
        yatayKenarlar.assign(std::size_t(n + 1), std::vector<int>(std::size_t(n), -1));
        dikeyKenarlar.assign(std::size_t(n), std::vector<int>(std::size_t(n + 1), -1));
        kutular.assign(std::size_t(n), std::vector<int>(std::size_t(n), -1));
    }
    int n() const override { return boyut; }
    const Izgara& yatay() const override { return yatayKenarlar; }
    const Izgara& dikey() const override { return dikeyKenarlar; }
    const Izgara& kutu() const override { return kutular; }
    const std::vector<int>& son() const override { return sonKenar; }
    bool cizgiYap(bool, int, int) override { return false; }
};

class SahteZarYarisi : public SahteOyun, public ZarYarisiGorunumu {
public:
    // The race kind defaults to "kaz" and is moved into turAdi.
    explicit SahteZarYarisi(QString tur = QStringLiteral("kaz"))
        : turAdi(std::move(tur))
    {
    }
    QString turAdi;
    std::vector<int> konumlar, beklemeler, zarlar;
    const QString& tur() const override { return turAdi; }
    const std::vector<int>& konum() const override { return konumlar; }
    const std::vector<int>& bekle() const override { return beklemeler; }
    const std::vector<int>& zar() const override { return zarlar; }
    bool zarAt() override { return false; }
};

class SahteLudo : public SahteOyun, public LudoGorunumu {
public:
    // There are two seats, and piyonlar has one row of four -1 entries for each of them, so the
    // two vectors start the same length.
    std::vector<int> koseler{0, 2};
    std::vector<Piyonlar> piyonlar{{-1, -1, -1, -1}, {-1, -1, -1, -1}};
    int zarDegeri = 0;
    bool atildi = false;
    std::vector<int> oynanir;
    const std::vector<int>& koltuklar() const override { return koseler; }
    const std::vector<Piyonlar>& piyon() const override { return piyonlar; }
    int zar() const override { return zarDegeri; }
    bool zarAtildi() const override { return atildi; }
    const std::vector<int>& hareketli() const override { return oynanir; }
    bool zarAt() override { return false; }
    bool piyonOyna(int) override { return false; }
};

class SahteDama : public SahteOyun, public DamaGorunumu {
public:
    SahteDama() { hucreler.fill(-1); }
    Tahta hucreler{};
    std::vector<int> yasal;
    // Both ends of the last move start at -1, meaning there is no move to mark.
    int bas = -1, son = -1;
    const Tahta& tahta() const override { return hucreler; }
    std::vector<int> hamleler() const override { return yasal; }
    int sonBas() const override { return bas; }
    int sonSon() const override { return son; }
    bool hamle(int, int) override { return false; }
};

class SahteSatranc : public SahteOyun, public SatrancGorunumu {
public:
    SahteSatranc() { hucreler.fill(-1); }
    Tahta hucreler{};
    std::vector<int> yasal;
    // White sits at seat 0, and siyahAltta reports ters, false by default. The last move and
    // sahKare start at -1.
    int beyazKoltuk = 0, bas = -1, son = -1, sah = -1;
    bool ters = false;
    const Tahta& tahta() const override { return hucreler; }
    const std::vector<int>& hamleler() const override { return yasal; }
    int beyaz() const override { return beyazKoltuk; }
    int sonBas() const override { return bas; }
    int sonSon() const override { return son; }
    int sahKare() const override { return sah; }
    bool siyahAltta() const override { return ters; }
    bool hamle(int, int, const QString&) override { return false; }
};

class SahteDegirmen : public SahteOyun, public DegirmenGorunumu {
public:
    SahteDegirmen() { noktalar.fill(-1); }
    Tahta noktalar{};
    // Both hand counts start at 9; almali and secili start off.
    std::array<int, 2> eldeki{9, 9};
    bool al = false;
    int secilen = -1, sonNokta = -1;
    std::vector<int> dokunulur;
    const Tahta& tahta() const override { return noktalar; }
    const std::array<int, 2>& elde() const override { return eldeki; }
    bool almali() const override { return al; }
    int secili() const override { return secilen; }
    int son() const override { return sonNokta; }
    std::vector<int> hedefler() const override { return dokunulur; }
    bool dokun(int) override { return false; }
};
