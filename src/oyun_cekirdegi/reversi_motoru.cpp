#include "oyun_cekirdegi/reversi_motoru.h"

#include "oyun_cekirdegi/alfa_beta.h"
#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace {

// The rules run on one bit mask per seat, bit = cell, so the "Zor" bot's
// search costs a few shifts per position; the list functions of the engine
// are read off the same masks, so both follow one set of rules.
using Bit = std::uint64_t;

struct Yon {
    int satir, sutun;
};
constexpr std::array<Yon, 8> yonler{{{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};

constexpr int adim(Yon y) { return y.satir * 8 + y.sutun; }

constexpr Bit kaydir(Bit b, int adim) { return adim > 0 ? b << adim : b >> -adim; }

// The opponent's discs a run may pass over. A run that moves sideways passes
// only over discs in columns 1 to 6, so no step of it wraps into the next
// row: a run never starts, goes on or ends across the board's edge.
constexpr Bit yoldakiler(Bit rakip, Yon y)
{
    return y.sutun == 0 ? rakip : rakip & 0x7E7E7E7E7E7E7E7EULL;
}

// From the given cells, the unbroken runs of the opponent's discs in one
// direction (a run holds at most six).
constexpr Bit dizi(Bit baslar, Bit yoldaki, int a)
{
    Bit d = kaydir(baslar, a) & yoldaki;
    for (int i = 0; i < 5; ++i)
        d |= kaydir(d, a) & yoldaki;
    return d;
}

// Calls f with each direction as a constant, so the search's hot loops
// are unrolled with fixed shifts and masks.
template <typename F>
void herYonde(F&& f)
{
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (f(std::integral_constant<std::size_t, I>{}), ...);
    }(std::make_index_sequence<yonler.size()>{});
}

Bit gecerliMaske(Bit ben, Bit rakip)
{
    const Bit bos = ~(ben | rakip);
    Bit sonuc = 0;
    herYonde([&](auto i) {
        constexpr Yon y = yonler[i];
        sonuc |= kaydir(dizi(ben, yoldakiler(rakip, y), adim(y)), adim(y)) & bos;
    });
    return sonuc;
}

// The opponent's discs enclosed from an empty cell in one direction: its run
// counts when the cell after it holds one of the mover's discs.
constexpr Bit yondeCevrilen(Bit ben, Bit rakip, Bit yeni, Yon y)
{
    const Bit d = dizi(yeni, yoldakiler(rakip, y), adim(y));
    return (kaydir(d, adim(y)) & ben) != 0 ? d : 0;
}

using Taslar = std::array<Bit, 2>;

Taslar taslar(const ReversiGorunumu::Tahta& tahta)
{
    Taslar t{};
    for (int h = 0; h < 64; ++h) {
        if (tahta[h] >= 0)
            t[tahta[h]] |= Bit{1} << h;
    }
    return t;
}

void koy(Taslar& t, int kim, int hucre)
{
    const Bit yeni = Bit{1} << hucre;
    Bit cevrilen = 0;
    herYonde([&](auto i) { cevrilen |= yondeCevrilen(t[kim], t[1 - kim], yeni, yonler[i]); });
    t[kim] |= cevrilen | yeni;
    t[1 - kim] &= ~cevrilen;
}

constexpr std::array<std::array<int, 8>, 8> agirliklar{{
    {100, -20, 10, 5, 5, 10, -20, 100},
    {-20, -50, -2, -2, -2, -2, -50, -20},
    {10, -2, -1, -1, -1, -1, -2, 10},
    {5, -2, -1, -1, -1, -1, -2, 5},
    {5, -2, -1, -1, -1, -1, -2, 5},
    {10, -2, -1, -1, -1, -1, -2, 10},
    {-20, -50, -2, -2, -2, -2, -50, -20},
    {100, -20, 10, 5, 5, 10, -20, 100},
}};

// The weight of every set of discs within one row, so a board is weighed
// with sixteen look-ups.
struct SatirAgirliklari {
    std::array<std::array<int, 256>, 8> toplam{};

    constexpr SatirAgirliklari()
    {
        for (int satir = 0; satir < 8; ++satir) {
            for (int bayt = 0; bayt < 256; ++bayt) {
                for (int sutun = 0; sutun < 8; ++sutun) {
                    if ((bayt >> sutun) & 1)
                        toplam[satir][bayt] += agirliklar[satir][sutun];
                }
            }
        }
    }

    int operator()(Bit b) const
    {
        int t = 0;
        for (int satir = 0; satir < 8; ++satir)
            t += toplam[satir][(b >> (satir * 8)) & 0xFF];
        return t;
    }
};

constexpr SatirAgirliklari satirAgirliklari;

int deger(const Taslar& t, int p)
{
    return satirAgirliklari(t[p]) - satirAgirliklari(t[1 - p]);
}

// Depth-limited alpha-beta from the root seat's side; a pass uses up a
// level and the end of the game is weighed like any other position.
int ab(const Taslar& t, int sira, int derinlik, int alfa, int beta, int kok)
{
    if (derinlik == 0)
        return deger(t, kok);
    Bit legal = gecerliMaske(t[sira], t[1 - sira]);
    if (legal != 0) {
        AlfaBetaDugumu dugum(sira == kok, alfa, beta, 99999);
        for (; legal != 0; legal &= legal - 1) {
            Taslar kopya = t;
            koy(kopya, sira, std::countr_zero(legal));
            if (dugum.ekle(ab(kopya, 1 - sira, derinlik - 1, dugum.alfa, dugum.beta, kok)))
                break;
        }
        return dugum.enIyi;
    }
    if (gecerliMaske(t[1 - sira], t[sira]) != 0)
        return ab(t, 1 - sira, derinlik - 1, alfa, beta, kok);
    return deger(t, kok);
}

}  // namespace

std::vector<int> reversiCevrilecek(const ReversiGorunumu::Tahta& tahta, int hucre, int kim)
{
    if (hucre < 0 || hucre > 63 || tahta[hucre] != -1)
        return {};
    const Taslar t = taslar(tahta);
    std::vector<int> sonuc;
    for (const Yon y : yonler) {
        const Bit yol = yondeCevrilen(t[kim], t[1 - kim], Bit{1} << hucre, y);
        // Nearest first: towards higher cells the walk ascends, else descends.
        for (Bit kalan = yol; kalan != 0;) {
            const bool artan = adim(y) > 0;
            const int h = artan ? std::countr_zero(kalan) : 63 - std::countl_zero(kalan);
            sonuc.push_back(h);
            kalan &= ~(Bit{1} << h);
        }
    }
    return sonuc;
}

std::vector<int> reversiGecerli(const ReversiGorunumu::Tahta& tahta, int kim)
{
    const Taslar t = taslar(tahta);
    std::vector<int> sonuc;
    for (Bit legal = gecerliMaske(t[kim], t[1 - kim]); legal != 0; legal &= legal - 1)
        sonuc.push_back(std::countr_zero(legal));
    return sonuc;
}

ReversiMotoru::ReversiMotoru(AyarHaritasi ayarlar_, OyuncuListesi oyuncular_)
    : OyunMotoru(std::move(ayarlar_), std::move(oyuncular_))
{
    if (_ortak.oyuncular.size() != 2)
        throw std::logic_error("Reversi tam 2 oyuncuyla oynanır.");
    _tahta[27] = _tahta[36] = 1;
    _tahta[28] = _tahta[35] = 0;
    _puanla();
    carkBaslat([this] { _siraBasla(); });
}

Json ReversiMotoru::durumJson() const
{
    Json m = temelJson();
    m["t"] = _tahta;
    m["son"] = _son;
    m["g"] = gecerli();
    return m;
}

std::vector<int> ReversiMotoru::gecerli() const
{
    if (_ortak.bitti)
        return {};
    return reversiGecerli(_tahta, _ortak.sira);
}

bool ReversiMotoru::hamle(int hucre)
{
    if (_ortak.bitti || _ortak.cark)
        return false;
    return _uygula(hucre, _ortak.sira);
}

void ReversiMotoru::_siraBasla()
{
    siraBaslat(20, [this] { _botHamle(); }, 700);
}

bool ReversiMotoru::_uygula(int hucre, int kim, const QString& mesaj)
{
    const auto cevrilecek = reversiCevrilecek(_tahta, hucre, kim);
    if (cevrilecek.empty())
        return false;
    _tahta[hucre] = kim;
    for (const int h : cevrilecek)
        _tahta[h] = kim;
    _son = hucre;
    _puanla();
    _ortak.mesaj = mesaj;

    const int rakip = 1 - kim;
    if (!reversiGecerli(_tahta, rakip).empty()) {
        _ortak.sira = rakip;
    } else if (reversiGecerli(_tahta, kim).empty()) {
        oyunuBitir(puanSonucu());
        notifyListeners();
        return true;
    } else {
        _ortak.mesaj = _ortak.oyuncular[rakip]->ad + QStringLiteral(" pas geçti.");
        _ortak.sira = kim;
    }
    _siraBasla();
    return true;
}

void ReversiMotoru::_puanla()
{
    _ortak.puan.assign(2, 0);
    for (const int h : _tahta) {
        if (h >= 0)
            ++_ortak.puan[h];
    }
}

void ReversiMotoru::sureDoldu()
{
    if (_ortak.bitti || _ortak.cark)
        return;
    const auto legal = reversiGecerli(_tahta, _ortak.sira);
    if (legal.empty())
        return;  // never while the game runs: the seat to move always has a cell
    const int kim = _ortak.sira;
    _uygula(legal[static_cast<std::size_t>(rastgele.sayi(static_cast<int>(legal.size())))], kim,
            _ortak.oyuncular[kim]->ad + QStringLiteral(": süre doldu, otomatik hamle."));
}

void ReversiMotoru::_botHamle()
{
    if (_ortak.bitti || _ortak.cark || !botMu(_ortak.sira))
        return;
    _uygula(_botSec(botSeviyesi()), _ortak.sira);
}

int ReversiMotoru::_botSec(int seviye)
{
    const int ben = _ortak.sira;
    const auto legal = reversiGecerli(_tahta, ben);
    if (seviye == 0)
        return legal[static_cast<std::size_t>(rastgele.sayi(static_cast<int>(legal.size())))];

    const Taslar t = taslar(_tahta);
    int secim = legal.front();
    int enIyi = -999999;
    int enIyiDeger = -99999;
    for (const int hucre : legal) {
        int puan;
        if (seviye == 1) {
            puan = 10 * static_cast<int>(reversiCevrilecek(_tahta, hucre, ben).size()) + rastgele.sayi(5);
        } else {
            Taslar kopya = t;
            koy(kopya, ben, hucre);
            // A value below the best so far loses whatever the random part
            // (10 apart against at most 2), so it is searched only as far as
            // that bound; values that can win come out exact.
            const int v = ab(kopya, 1 - ben, 2, std::max(enIyiDeger - 1, -99999), 99999, ben);
            enIyiDeger = std::max(enIyiDeger, v);
            puan = 10 * v + rastgele.sayi(3);
        }
        if (puan > enIyi) {
            enIyi = puan;
            secim = hucre;
        }
    }
    return secim;
}

OyunTanimi tanimKaydi_reversi()
{
    return {.ad = QStringLiteral("Reversi"),
            .kisiMetni = QStringLiteral("2 kişi · 8×8"),
            .ikon = QStringLiteral("reversi"),
            .ayarlar = {ortak_ayar::sure(), ortak_ayar::bot()},
            .grup = OyunGrubu::masa,
            .bitisGecikmesi = tahtaBitisGecikmesi};
}

MotorYapici motorKaydi_reversi()
{
    return motorYapici<ReversiMotoru>();
}
