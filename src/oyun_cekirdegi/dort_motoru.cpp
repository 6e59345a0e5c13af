#include "oyun_cekirdegi/dort_motoru.h"

#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <stdexcept>

namespace {

// The board as one bit mask per seat, bit = row * 8 + column. Column 7 of
// every row stays empty, so a shift never carries a run from one row into the
// next; the four directions are the shifts 1 (across), 8 (down), 9 (down-right)
// and 7 (down-left), in the order the rules try them.
using Bit = std::uint64_t;
constexpr std::array<int, 4> kaymalar{1, 8, 9, 7};

constexpr int bitSirasi(int hucre) { return hucre / 7 * 8 + hucre % 7; }
constexpr int hucreSirasi(int bit) { return bit % 8 + bit / 8 * 7; }

// Bits at which a four of the mask starts in the direction of the shift.
constexpr Bit dortBaslangici(Bit tas, int kayma)
{
    const Bit iki = tas & (tas >> kayma);
    return iki & (iki >> (2 * kayma));
}

bool dortVar(Bit tas)
{
    for (const int k : kaymalar) {
        if (dortBaslangici(tas, k) != 0)
            return true;
    }
    return false;
}

constexpr Bit hucreMaskesi(bool (*icinde)(int satir, int sutun))
{
    Bit m = 0;
    for (int satir = 0; satir < 6; ++satir) {
        for (int sutun = 0; sutun < 7; ++sutun) {
            if (icinde(satir, sutun))
                m |= Bit{1} << (satir * 8 + sutun);
        }
    }
    return m;
}

constexpr Bit merkezSutunu = hucreMaskesi([](int, int sutun) { return sutun == 3; });
constexpr Bit ustSatir = hucreMaskesi([](int satir, int) { return satir == 0; });
// Per direction, the cells from which a window of four stays on the board.
constexpr std::array<Bit, 4> pencereBaslangici{
    hucreMaskesi([](int, int sutun) { return sutun <= 3; }),
    hucreMaskesi([](int satir, int) { return satir <= 2; }),
    hucreMaskesi([](int satir, int sutun) { return satir <= 2 && sutun <= 3; }),
    hucreMaskesi([](int satir, int sutun) { return satir <= 2 && sutun >= 3; }),
};

// Per window start: exactly two and exactly three discs of the mask among
// the four cells, and any disc at all, counted bit-parallel.
struct PencereSayisi {
    Bit iki, uc, herhangi;
};

PencereSayisi pencereSay(Bit tas, int kayma)
{
    const Bit a1 = tas, a2 = tas >> kayma, a3 = tas >> (2 * kayma), a4 = tas >> (3 * kayma);
    const Bit t1 = a1 ^ a2, e1 = a1 & a2, t2 = a3 ^ a4, e2 = a3 & a4;
    const Bit tek = t1 ^ t2;
    const Bit birCift = e1 ^ e2 ^ (t1 & t2);  // the count is 2 or 3
    return {birCift & ~tek, birCift & tek, a1 | a2 | a3 | a4};
}

// The position from p's side: its centre discs and its open twos and threes
// against the opponent's.
int deger(Bit p, Bit rakip)
{
    int toplam = 3 * (std::popcount(p & merkezSutunu) - std::popcount(rakip & merkezSutunu));
    for (std::size_t y = 0; y < kaymalar.size(); ++y) {
        const PencereSayisi ben = pencereSay(p, kaymalar[y]);
        const PencereSayisi o = pencereSay(rakip, kaymalar[y]);
        const Bit yalnizBen = pencereBaslangici[y] & ~o.herhangi;
        const Bit yalnizO = pencereBaslangici[y] & ~ben.herhangi;
        toplam += 5 * std::popcount(ben.uc & yalnizBen) + 2 * std::popcount(ben.iki & yalnizBen)
            - 6 * std::popcount(o.uc & yalnizO) - 2 * std::popcount(o.iki & yalnizO);
    }
    return toplam;
}

constexpr int sonsuz = 9999999;

// The board of the "Zor" bot's search; a drop is undone in place.
struct AramaTahtasi {
    std::array<Bit, 2> tas{};
    std::array<int, 7> dolu{};

    explicit AramaTahtasi(const DortGorunumu::Tahta& tahta)
    {
        for (int h = 0; h < 42; ++h) {
            if (tahta[h] >= 0) {
                tas[tahta[h]] |= Bit{1} << bitSirasi(h);
                ++dolu[h % 7];
            }
        }
    }

    bool acik(int sutun) const { return dolu[sutun] < 6; }
    Bit birak(int sutun, int kim)
    {
        const Bit b = Bit{1} << ((5 - dolu[sutun]) * 8 + sutun);
        tas[kim] |= b;
        ++dolu[sutun];
        return b;
    }
    void geriAl(int sutun, int kim, Bit b)
    {
        tas[kim] &= ~b;
        --dolu[sutun];
    }

    int negamax(int p, int derinlik, int alfa, int beta)
    {
        if (dortVar(tas[0]) || dortVar(tas[1]))
            return -derinlik - 100000;
        if (((tas[0] | tas[1]) & ustSatir) == ustSatir)
            return 0;
        if (derinlik == 0)
            return deger(tas[p], tas[1 - p]);
        int enIyi = -sonsuz;
        for (const int sutun : DortMotoru::merkezSirasi) {
            if (!acik(sutun))
                continue;
            const Bit b = birak(sutun, p);
            const int v = -negamax(1 - p, derinlik - 1, -beta, -alfa);
            geriAl(sutun, p, b);
            enIyi = std::max(enIyi, v);
            alfa = std::max(alfa, enIyi);
            if (alfa >= beta)
                break;
        }
        return enIyi;
    }
};

}  // namespace

std::vector<int> dortHat(const DortGorunumu::Tahta& tahta)
{
    std::array<Bit, 2> tas{};
    for (int h = 0; h < 42; ++h) {
        if (tahta[h] >= 0)
            tas[tahta[h]] |= Bit{1} << bitSirasi(h);
    }
    // Bits grow in the order cells are visited, so the lowest start is the
    // first visited cell, and the first direction that starts there wins.
    std::array<Bit, 4> baslangic{};
    Bit hepsi = 0;
    for (std::size_t y = 0; y < kaymalar.size(); ++y) {
        baslangic[y] = dortBaslangici(tas[0], kaymalar[y]) | dortBaslangici(tas[1], kaymalar[y]);
        hepsi |= baslangic[y];
    }
    if (hepsi == 0)
        return {};
    const int ilk = std::countr_zero(hepsi);
    std::size_t y = 0;
    while (((baslangic[y] >> ilk) & 1) == 0)
        ++y;
    std::vector<int> hat;
    for (int i = 0; i < 4; ++i)
        hat.push_back(hucreSirasi(ilk + i * kaymalar[y]));
    return hat;
}

DortMotoru::DortMotoru(AyarHaritasi ayarlar_, OyuncuListesi oyuncular_)
    : IkiKisilikTurluMotor(std::move(ayarlar_), std::move(oyuncular_))
{
    if (_ortak.oyuncular.size() != 2)
        throw std::logic_error("Dört bağlantı tam 2 oyuncuyla oynanır.");
    _toplamTur = ayar(QStringLiteral("tur"), 1, 1, 9);
    carkBaslat([this] { _ilkTur(); });
}

Json DortMotoru::durumJson() const
{
    Json m = temelJson();
    m["t"] = _tahta;
    m["hat"] = _hat;
    m["sh"] = _sonHamle;
    m["tur"] = _tur;
    m["tt"] = _toplamTur;
    m["tb"] = _turBitti;
    return m;
}

bool DortMotoru::birak(int sutun)
{
    if (_turKapali())
        return false;
    return _uygula(sutun);
}

void DortMotoru::_yeniTur()
{
    _tahta.fill(-1);
    _hat.clear();
    _sonHamle = -1;
    _siraBasla();
}

void DortMotoru::_siraBasla()
{
    siraBaslat(20, [this] { _botHamle(); }, 700);
}

bool DortMotoru::_uygula(int sutun)
{
    if (sutun < 0 || sutun > 6)
        return false;
    int hucre = sutun + 35;
    while (hucre >= 0 && _tahta[hucre] != -1)
        hucre -= 7;
    if (hucre < 0)
        return false;
    _tahta[hucre] = _ortak.sira;
    _sonHamle = hucre;
    auto dort = dortHat(_tahta);
    if (!dort.empty()) {
        _hat = std::move(dort);
        _ortak.puan[_ortak.sira] += 1;
        _ortak.mesaj = _ortak.oyuncular[_ortak.sira]->ad + QStringLiteral(" turu aldı!");
    } else if (!_acikSutunlar().empty()) {
        _ortak.sira = 1 - _ortak.sira;
        _siraBasla();
        return true;
    } else {
        _ortak.mesaj = QStringLiteral("Beraberlik.");
    }
    _turBitir();
    return true;
}

void DortMotoru::sureDoldu()
{
    if (_turKapali())
        return;
    const auto acik = _acikSutunlar();
    if (acik.empty())
        return;
    _ortak.mesaj = _ortak.oyuncular[_ortak.sira]->ad + QStringLiteral(": süre doldu, otomatik hamle.");
    _uygula(acik[static_cast<std::size_t>(rastgele.sayi(static_cast<int>(acik.size())))]);
}

void DortMotoru::_botHamle()
{
    if (_turKapali() || !botMu(_ortak.sira))
        return;
    _uygula(_botSec(botSeviyesi()));
}

int DortMotoru::_botSec(int seviye)
{
    const auto acik = _acikSutunlar();
    const auto rastgeleAcik = [&] {
        return acik[static_cast<std::size_t>(rastgele.sayi(static_cast<int>(acik.size())))];
    };
    if (seviye == 0)
        return rastgeleAcik();

    const int ben = _ortak.sira;
    for (const int kim : {ben, 1 - ben}) {
        for (const int sutun : acik) {
            Tahta kopya = _tahta;
            int hucre = sutun + 35;
            while (kopya[hucre] != -1)
                hucre -= 7;
            kopya[hucre] = kim;
            if (!dortHat(kopya).empty())
                return sutun;
        }
    }

    if (seviye == 1) {
        std::vector<int> merkez;
        for (const int sutun : merkezSirasi) {
            if (_tahta[sutun] == -1 && merkez.size() < 3)
                merkez.push_back(sutun);
        }
        if (rastgele.sayi(3) != 0)
            return merkez[static_cast<std::size_t>(rastgele.sayi(static_cast<int>(merkez.size())))];
        return rastgeleAcik();
    }

    AramaTahtasi arama(_tahta);
    int secim = acik.front();
    int enIyi = -sonsuz;
    for (const int sutun : merkezSirasi) {
        if (!arama.acik(sutun))
            continue;
        const Bit b = arama.birak(sutun, ben);
        // Searched only above the best so far: a column that cannot beat it
        // is not taken whatever its exact value, so the choice is that of a
        // full-window search of every column.
        const int v = -arama.negamax(1 - ben, 4, -sonsuz, -enIyi);
        arama.geriAl(sutun, ben, b);
        if (v > enIyi) {
            enIyi = v;
            secim = sutun;
        }
    }
    return secim;
}

std::vector<int> DortMotoru::_acikSutunlar() const
{
    std::vector<int> acik;
    for (int sutun = 0; sutun < 7; ++sutun) {
        if (_tahta[sutun] == -1)
            acik.push_back(sutun);
    }
    return acik;
}

OyunTanimi tanimKaydi_dort_baglanti()
{
    return {.ad = QStringLiteral("Dört bağlantı"),
            .kisiMetni = QStringLiteral("2 kişi · 7×6"),
            .ikon = QStringLiteral("dort"),
            .ayarlar = {ortak_ayar::tur(5, 1), ortak_ayar::sure(), ortak_ayar::bot()},
            .grup = OyunGrubu::masa,
            .bitisGecikmesi = tahtaBitisGecikmesi};
}

MotorYapici motorKaydi_dort_baglanti()
{
    return motorYapici<DortMotoru>();
}
