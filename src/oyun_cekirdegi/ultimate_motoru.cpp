/*
 * Runs ultimate tic-tac-toe for exactly two seats. Each mark, whether from a player (hamle), a
 * time-out (sureDoldu) or a bot (_botHamle), goes through _uygula. _uygula sets the cell, settles
 * the small board, checks the big board, then chooses the next target board and hands the turn
 * over. After the wheel, _siraBasla arms the turn timer each turn, with a callback that lets a bot
 * move. hamle and _legal apply the same move rule, and the bot filters _legal's list by what a
 * mark would win.
 */
#include "oyun_cekirdegi/ultimate_motoru.h"

#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "oyun_cekirdegi/xox_motoru.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

UltimateMotoru::UltimateMotoru(AyarHaritasi ayarlar_, OyuncuListesi oyuncular_)
    : OyunMotoru(std::move(ayarlar_), std::move(oyuncular_))
{
    if (_ortak.oyuncular.size() != 2)
        throw std::logic_error("Ultimate XOX tam 2 oyuncuyla oynanır.");
    carkBaslat([this] { _siraBasla(); });
}

// Works on a small board or on _kazananlar. A 2 (a full board) or -1 never matches a seat, so
// either one blocks a line.
bool UltimateMotoru::hatVar(const std::array<int, 9>& dokuz, int kim)
{
    return std::any_of(XoxMotoru::hatlar.begin(), XoxMotoru::hatlar.end(), [&](const auto& h) {
        return dokuz[h[0]] == kim && dokuz[h[1]] == kim && dokuz[h[2]] == kim;
    });
}

Json UltimateMotoru::durumJson() const
{
    Json m = temelJson();
    m["h"] = _tahta;
    m["k"] = _kazananlar;
    m["hedef"] = _hedef;
    m["son"] = _son;
    return m;
}

// Refused during the wheel, outside 0..80, on a marked cell, inside a decided board, or off the
// target board when one is set.
bool UltimateMotoru::hamle(int hucre)
{
    if (_ortak.bitti || _ortak.cark || hucre < 0 || hucre > 80 || _tahta[hucre] != -1 || !_acik(hucre / 9)
        || (_hedef != -1 && hucre / 9 != _hedef))
        return false;
    _uygula(hucre, _ortak.sira);
    return true;
}

void UltimateMotoru::_siraBasla()
{
    siraBaslat(25, [this] { _botHamle(); }, 700);
}

// Example: cell 40 is board 4 at position 4, so the opponent is sent to board 4 if it is still
// open. A line in a small board gives one point, and a line of won boards gives three more and
// ends the game.
void UltimateMotoru::_uygula(int hucre, int kim, const QString& mesaj)
{
    _tahta[hucre] = kim;
    _son = hucre;
    const int b = hucre / 9;
    const int p = hucre % 9;
    _ortak.mesaj = mesaj;

    const auto kucuk = _kucukTahta(b);
    if (hatVar(kucuk, kim)) {
        _kazananlar[b] = kim;
        _ortak.puan[kim] += 1;
        _ortak.mesaj = _ortak.oyuncular[kim]->ad + QStringLiteral(" bir tahta aldı!");
    } else if (std::find(kucuk.begin(), kucuk.end(), -1) == kucuk.end()) {
        _kazananlar[b] = 2;
    }

    if (hatVar(_kazananlar, kim)) {
        _ortak.puan[kim] += 3;
        oyunuBitir(_ortak.oyuncular[kim]->ad + QStringLiteral(" kazandı!"));
    } else if (std::find(_kazananlar.begin(), _kazananlar.end(), -1) != _kazananlar.end()) {
        // A decided target board gives the opponent free choice of any open board.
        _hedef = _acik(p) ? p : -1;
        _ortak.sira = 1 - kim;
        _siraBasla();
        return;
    } else {
        oyunuBitir(puanSonucu());
    }
    notifyListeners();
}

// _legal is never empty here. A full small board is always marked 2, so each open board has a free
// cell, and the game has already ended if no board is open.
void UltimateMotoru::sureDoldu()
{
    if (_ortak.bitti || _ortak.cark)
        return;
    const int kim = _ortak.sira;
    _uygula(_rastgeleSec(_legal()), kim, _ortak.oyuncular[kim]->ad + QStringLiteral(": süre doldu, otomatik hamle."));
}

void UltimateMotoru::_botHamle()
{
    if (_ortak.bitti || _ortak.cark || !botMu(_ortak.sira))
        return;
    _uygula(_botSec(botSeviyesi()), _ortak.sira);
}

// Level 0 picks at random. Higher levels first take a cell that wins a small board, then one that
// blocks the opponent's win there. Level 2 then prefers cells whose position sends the opponent to
// a board it can't win at once; failing all of that, it picks at random.
int UltimateMotoru::_botSec(int seviye)
{
    const auto legal = _legal();
    if (seviye == 0)
        return _rastgeleSec(legal);

    const int ben = _ortak.sira;
    const int rakip = 1 - ben;
    const auto suzgec = [&](const auto& kosul) {
        std::vector<int> secilen;
        std::copy_if(legal.begin(), legal.end(), std::back_inserter(secilen), kosul);
        return secilen;
    };
    for (const int kim : {ben, rakip}) {
        const auto alan = suzgec([&](int h) { return _alir(h, kim); });
        if (!alan.empty())
            return _rastgeleSec(alan);
    }
    if (seviye == 2) {
        const auto guvenli = suzgec([&](int h) { return _guvenli(h, rakip); });
        if (!guvenli.empty())
            return _rastgeleSec(guvenli);
    }
    return _rastgeleSec(legal);
}

std::vector<int> UltimateMotoru::_legal() const
{
    std::vector<int> legal;
    for (int h = 0; h < 81; ++h) {
        if (_tahta[h] == -1 && _acik(h / 9) && (_hedef == -1 || h / 9 == _hedef))
            legal.push_back(h);
    }
    return legal;
}

std::array<int, 9> UltimateMotoru::_kucukTahta(int kucuk) const
{
    std::array<int, 9> dokuz;
    std::copy_n(_tahta.begin() + kucuk * 9, 9, dokuz.begin());
    return dokuz;
}

bool UltimateMotoru::_alir(int hucre, int kim) const
{
    auto dokuz = _kucukTahta(hucre / 9);
    dokuz[hucre % 9] = kim;
    return hatVar(dokuz, kim);
}

// Position t is the board the opponent is sent to; a decided t counts as safe.
bool UltimateMotoru::_guvenli(int hucre, int rakip) const
{
    const int t = hucre % 9;
    if (!_acik(t))
        return true;
    for (int h = t * 9; h < t * 9 + 9; ++h) {
        if (_tahta[h] == -1 && _alir(h, rakip))
            return false;
    }
    return true;
}

// Expects a non-empty list.
int UltimateMotoru::_rastgeleSec(const std::vector<int>& hucreler)
{
    return hucreler[static_cast<std::size_t>(rastgele.sayi(static_cast<int>(hucreler.size())))];
}

OyunTanimi tanimKaydi_ultimate_xox()
{
    return {.ad = QStringLiteral("Ultimate XOX"),
            .kisiMetni = QStringLiteral("2 kişi · 9 tahta"),
            .ikon = QStringLiteral("xox"),
            .ayarlar = {ortak_ayar::sureAyari(QStringLiteral("Süre (sn)"), 10, 60, 25, 5), ortak_ayar::bot()},
            .grup = OyunGrubu::masa,
            .bitisGecikmesi = tahtaBitisGecikmesi};
}

MotorYapici motorKaydi_ultimate_xox()
{
    return motorYapici<UltimateMotoru>();
}
