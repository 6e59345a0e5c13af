/*
 * Runs tic-tac-toe for two seats over rounds. Player moves, time-outs and bot moves all go through
 * _uygula, which marks the cell and records a winning line or a draw. It then either passes the
 * turn and re-arms the timer, or closes the round with _turBitir. The top bot level looks up a
 * full minimax table over all 3^9 cell combinations, built on first use in a function-local static
 * and shared by every engine.
 */
#include "oyun_cekirdegi/xox_motoru.h"

#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"

#include <cstdint>
#include <stdexcept>

namespace {

constexpr int durumSayisi = 19683;  // 3^9 boards

// Reads the board as a base-3 number with one digit per cell (empty 0, seat 0 1, seat 1 2) and
// cell 0 least significant. Seat 0 alone in cell 0 gives 1, seat 1 alone in cell 1 gives 6, and an
// empty board gives 0. The table constructor decodes in the same order.
int tahtaIndeksi(const XoxGorunumu::Tahta& tahta)
{
    int indeks = 0;
    for (int i = 8; i >= 0; --i)
        indeks = indeks * 3 + tahta[i] + 1;
    return indeks;
}

// The full minimax value of every board for either seat to move: 1 when that
// seat wins with best play, -1 when it loses, 0 for a draw. Built once for all
// 3^9 boards (a millisecond), so the "Zor" bot answers at once instead of
// walking over half a million nodes for a move on an empty board.
class MinimaxTablosu {
public:
    MinimaxTablosu()
    {
        _deger.fill(bilinmiyor);
        XoxGorunumu::Tahta tahta;
        // Every index is decoded, including combinations no game can reach. hesapla fills both
        // seats' entries, and entries already filled during recursion return at once.
        for (int indeks = 0; indeks < durumSayisi; ++indeks) {
            int kalan = indeks;
            for (auto& hucre : tahta) {
                hucre = kalan % 3 - 1;
                kalan /= 3;
            }
            hesapla(tahta, 0);
            hesapla(tahta, 1);
        }
    }

    int deger(const XoxGorunumu::Tahta& tahta, int p) const { return _deger[yer(tahtaIndeksi(tahta), p)]; }

private:
    // Lies outside -1..1, so it marks entries not yet computed.
    static constexpr std::int8_t bilinmiyor = 2;

    static std::size_t yer(int indeks, int p) { return indeks * 2 + p; }

    // Memoised negamax from the view of p, the seat to move. A board with a line scores 1 if the
    // line is p's, else -1. Otherwise the score is the best of minus each child's value with the
    // other seat to move, and a full board with no line scores 0. Cells are marked and cleared in
    // place, so the board is left as it came.
    int hesapla(XoxGorunumu::Tahta& tahta, int p)
    {
        auto& kayit = _deger[yer(tahtaIndeksi(tahta), p)];
        if (kayit != bilinmiyor)
            return kayit;
        int sonuc;
        const int w = XoxMotoru::kazanan(tahta);
        if (w >= 0) {
            sonuc = w == p ? 1 : -1;
        } else {
            sonuc = bilinmiyor;
            for (auto& hucre : tahta) {
                if (hucre != -1)
                    continue;
                hucre = p;
                const int v = -hesapla(tahta, 1 - p);
                hucre = -1;
                // The first child always replaces the sentinel, which would otherwise beat any
                // real value.
                if (sonuc == bilinmiyor || v > sonuc)
                    sonuc = v;
            }
            if (sonuc == bilinmiyor)
                sonuc = 0;  // full board
        }
        kayit = static_cast<std::int8_t>(sonuc);
        return sonuc;
    }

    // Two entries per board: seat 0 to move at index * 2 and seat 1 at index * 2 + 1.
    std::array<std::int8_t, durumSayisi * 2> _deger;
};

const MinimaxTablosu& minimaxTablosu()
{
    static const MinimaxTablosu tablo;
    return tablo;
}

}  // namespace

XoxMotoru::XoxMotoru(AyarHaritasi ayarlar_, OyuncuListesi oyuncular_)
    : IkiKisilikTurluMotor(std::move(ayarlar_), std::move(oyuncular_))
{
    if (_ortak.oyuncular.size() != 2)
        throw std::logic_error("XOX tam 2 oyuncuyla oynanır.");
    _toplamTur = ayar(QStringLiteral("tur"), 3, 1, 9);
    carkBaslat([this] { _ilkTur(); });
}

int XoxMotoru::kazanan(const Tahta& tahta)
{
    for (const auto& h : hatlar) {
        const int v = tahta[h[0]];
        if (v >= 0 && v == tahta[h[1]] && v == tahta[h[2]])
            return v;
    }
    return -1;
}

Json XoxMotoru::durumJson() const
{
    Json m = temelJson();
    m["t"] = _tahta;
    m["hat"] = _hat;
    m["tur"] = _tur;
    m["tt"] = _toplamTur;
    m["tb"] = _turBitti;
    return m;
}

bool XoxMotoru::hamle(int hucre)
{
    if (_turKapali())
        return false;
    return _uygula(hucre, _ortak.sira);
}

void XoxMotoru::_yeniTur()
{
    _tahta.fill(-1);
    _hat.clear();
    _siraBasla();
}

void XoxMotoru::_siraBasla()
{
    siraBaslat(20, [this] { _botHamle(); }, 600);
}

// Refuses an out-of-range or marked cell. With no line and free cells left, the turn passes and
// the timer is re-armed; otherwise the round ends as a draw or a win.
bool XoxMotoru::_uygula(int hucre, int kim)
{
    if (hucre < 0 || hucre > 8 || _tahta[hucre] != -1)
        return false;
    _tahta[hucre] = kim;
    const int w = kazanan(_tahta);
    if (w < 0) {
        if (!_bosHucreler().empty()) {
            _ortak.sira = 1 - _ortak.sira;
            _siraBasla();
            return true;
        }
        _ortak.mesaj = QStringLiteral("Beraberlik.");
    } else {
        // Scans hatlar in the same order as kazanan, so _hat holds the line that made w the
        // winner.
        for (const auto& h : hatlar) {
            if (_tahta[h[0]] == w && _tahta[h[1]] == w && _tahta[h[2]] == w) {
                _hat.assign(h.begin(), h.end());
                break;
            }
        }
        _ortak.puan[w] += 1;
        _ortak.mesaj = _ortak.oyuncular[w]->ad + QStringLiteral(" turu aldı!");
    }
    _turBitir();
    return true;
}

void XoxMotoru::sureDoldu()
{
    if (_turKapali())
        return;
    // Set before the move. A move that doesn't end the round leaves mesaj untouched, so this text
    // stays shown.
    _ortak.mesaj = _ortak.oyuncular[_ortak.sira]->ad + QStringLiteral(": süre doldu, otomatik hamle.");
    _uygula(_rastgeleBosHucre(), _ortak.sira);
}

void XoxMotoru::_botHamle()
{
    if (_turKapali() || !botMu(_ortak.sira))
        return;
    _uygula(_botSec(botSeviyesi()), _ortak.sira);
}

// Level 0 is random. Higher levels first take a winning cell, then block the opponent's. Level 1
// then takes the free centre on a coin flip or else a random cell, while level 2 scores each free
// cell with the table.
int XoxMotoru::_botSec(int seviye)
{
    if (seviye == 0)
        return _rastgeleBosHucre();

    const auto bos = _bosHucreler();
    const int ben = _ortak.sira;
    for (const int kim : {ben, 1 - ben}) {
        for (const int hucre : bos) {
            _tahta[hucre] = kim;
            const bool kazandirir = kazanan(_tahta) == kim;
            _tahta[hucre] = -1;
            if (kazandirir)
                return hucre;
        }
    }

    if (seviye == 1)
        return _tahta[4] == -1 && rastgele.mantik() ? 4 : _rastgeleBosHucre();

    // enIyi starts below any table value, so the first cell is always taken. Later ties replace
    // the choice on a coin flip, so among equal cells the last one is the likeliest pick.
    int secim = bos.front();
    int enIyi = -2;
    for (const int hucre : bos) {
        _tahta[hucre] = ben;
        // The table value is for the seat to move, which after this mark is the opponent, hence
        // the minus.
        const int deger = -_minimax(1 - ben);
        _tahta[hucre] = -1;
        if (deger > enIyi || (deger == enIyi && rastgele.sayi(2) == 0)) {
            secim = hucre;
            enIyi = deger;
        }
    }
    return secim;
}

int XoxMotoru::_minimax(int p) const
{
    return minimaxTablosu().deger(_tahta, p);
}

std::vector<int> XoxMotoru::_bosHucreler() const
{
    std::vector<int> bos;
    for (int i = 0; i < 9; ++i) {
        if (_tahta[i] == -1)
            bos.push_back(i);
    }
    return bos;
}

int XoxMotoru::_rastgeleBosHucre()
{
    const auto bos = _bosHucreler();
    return bos[rastgele.sayi(static_cast<int>(bos.size()))];
}

OyunTanimi tanimKaydi_xox()
{
    return {.ad = QStringLiteral("XOX"),
            .kisiMetni = QStringLiteral("2 kişi · tur"),
            .ikon = QStringLiteral("xox"),
            .ayarlar = {ortak_ayar::tur(9, 3), ortak_ayar::sure(), ortak_ayar::bot()},
            .grup = OyunGrubu::masa,
            .bitisGecikmesi = tahtaBitisGecikmesi};
}

MotorYapici motorKaydi_xox()
{
    return motorYapici<XoxMotoru>();
}
