/*
 * Plays mangala on a 14-place board. oyna sows one pit on a copy, applying whole laps, the extra
 * turn when the last stone lands in the mover's store, and the capture of the opposite pit; both
 * the live game and the bot's search call it. hamle, the time-out and the bot all end in _uygula,
 * which writes the result back, updates scores and the status line, and either hands the turn on
 * or ends the game by sweeping the pits into the stores. Bots pick at random, greedily, or by a
 * five-ply alpha-beta search over store differences.
 */
#include "oyun_cekirdegi/mangala_motoru.h"

#include "oyun_cekirdegi/alfa_beta.h"
#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"

#include <stdexcept>

namespace {

using Cukurlar = MangalaGorunumu::Cukurlar;

int hazine(int kim)
{
    return kim * 7 + 6;
}

bool siraBos(const Cukurlar& c, int kim)
{
    for (int i = kim * 7; i < kim * 7 + 6; ++i) {
        if (c[i] != 0)
            return false;
    }
    return true;
}

bool sonMu(const Cukurlar& c)
{
    return siraBos(c, 0) || siraBos(c, 1);
}

// The end of the game: every stone left in a pit goes to its owner's store.
void topla(Cukurlar& c)
{
    for (int kim = 0; kim < 2; ++kim) {
        for (int i = kim * 7; i < kim * 7 + 6; ++i) {
            c[hazine(kim)] += c[i];
            c[i] = 0;
        }
    }
}

int fark(const Cukurlar& c, int kok)
{
    return c[hazine(kok)] - c[hazine(1 - kok)];
}

// With at most 6 stones in each of 12 pits, a store difference never passes 72, well inside ±999.
constexpr int sinir = 999;

// Minimax with alpha-beta scored for kok. A position with an empty row is scored after the sweep,
// while a depth-0 leaf is scored by the stores alone, ignoring stones still in pits.
int mm(const Cukurlar& c, int sira, int derinlik, int alfa, int beta, int kok)
{
    if (sonMu(c)) {
        Cukurlar son = c;
        topla(son);
        return fark(son, kok);
    }
    if (derinlik == 0)
        return fark(c, kok);
    // The first argument says whether this node belongs to kok; a true from ekle skips the
    // remaining pits.
    AlfaBetaDugumu dugum(sira == kok, alfa, beta, sinir);
    for (int p = 0; p < 6; ++p) {
        if (c[sira * 7 + p] == 0)
            continue;
        const auto s = MangalaMotoru::oyna(c, sira, p);
        // An extra turn keeps sira for the child, so a ply here is one move, not always a change
        // of player.
        if (dugum.ekle(mm(s.cukur, s.tekrar ? sira : 1 - sira, derinlik - 1, dugum.alfa, dugum.beta, kok)))
            break;
    }
    return dugum.enIyi;
}

}  // namespace

MangalaMotoru::MangalaMotoru(AyarHaritasi ayarlar_, OyuncuListesi oyuncular_)
    : OyunMotoru(std::move(ayarlar_), std::move(oyuncular_))
{
    // The stores start at 0 from the zeroed array, and each pit gets the tas setting, read with
    // the catalogue entry's default and bounds.
    if (_ortak.oyuncular.size() != 2)
        throw std::logic_error("Mangala tam 2 oyuncuyla oynanır.");
    const int tas = ayar(QStringLiteral("tas"), 4, 3, 6);
    for (int kim = 0; kim < 2; ++kim) {
        for (int i = kim * 7; i < kim * 7 + 6; ++i)
            _cukur[i] = tas;
    }
    // The first turn starts only from the callback given to carkBaslat.
    carkBaslat([this] { _siraBasla(); });
}

MangalaMotoru::Sonuc MangalaMotoru::oyna(const Cukurlar& cukur, int kim, int cukurNo)
{
    Sonuc s{cukur, -1, false};
    auto& c = s.cukur;
    int i = kim * 7 + cukurNo;
    int kalan = c[i];
    c[i] = 0;
    const int rakipHazinesi = hazine(1 - kim);
    // Whole laps first: each drops one stone in every place but the
    // opponent's store; the last 1..13 stones are sown one by one.
    if (const int tur = (kalan - 1) / 13; tur > 0) {
        for (int j = 0; j < 14; ++j) {
            if (j != rakipHazinesi)
                c[j] += tur;
        }
        // With 14 stones, tur is (14 - 1) / 13 = 1. The lap puts one stone in each of the 13 other
        // places, the emptied pit included, and the single stone left goes to the next place, just
        // as sowing all 14 one by one would. Subtracting 1 first keeps the remainder in 1..13, so
        // the loop below always runs and sets i.
        kalan -= 13 * tur;
    }
    while (kalan > 0) {
        // Wraps from seat 1's store back to place 0; the opponent's store is stepped over without
        // using up a stone.
        i = i == 13 ? 0 : i + 1;
        if (i == rakipHazinesi)
            continue;
        ++c[i];
        --kalan;
    }
    s.son = i;
    s.tekrar = i == hazine(kim);
    // The last stone in an own pit that was empty takes the opposite pit.
    if (i >= kim * 7 && i < hazine(kim) && c[i] == 1 && c[12 - i] > 0) {
        // c[i] == 1 means the pit was empty before the last stone. 12 - i is the facing pit (0
        // faces 12, 5 faces 7), and its stones plus the capturing stone go to the store. A landing
        // in the store can't capture, so tekrar and a capture never both happen.
        c[hazine(kim)] += c[12 - i] + 1;
        c[i] = 0;
        c[12 - i] = 0;
    }
    return s;
}

Json MangalaMotoru::durumJson() const
{
    Json m = temelJson();
    m["c"] = _cukur;
    m["son"] = _son;
    return m;
}

bool MangalaMotoru::hamle(int cukurNo)
{
    // Refused after the end, while cark is set, for a pit outside 0..5, or for an empty one, so
    // oyna never sows an empty pit from here.
    if (_ortak.bitti || _ortak.cark || cukurNo < 0 || cukurNo > 5 || _cukur[_ortak.sira * 7 + cukurNo] == 0)
        return false;
    _uygula(cukurNo);
    return true;
}

void MangalaMotoru::_siraBasla()
{
    siraBaslat(20, [this] { _botHamle(); }, 900);
}

void MangalaMotoru::_uygula(int cukurNo, const QString& mesaj)
{
    const int kim = _ortak.sira;
    const auto s = oyna(_cukur, kim, cukurNo);
    _cukur = s.cukur;
    _son = s.son;
    // Before the end, the score is just the two stores; stones in pits are not counted until the
    // sweep.
    if (!sonMu(_cukur)) {
        _ortak.puan = {_cukur[6], _cukur[13]};
        // An extra turn keeps sira and replaces the status line; _siraBasla runs in both branches
        // so the next mover's turn starts again.
        if (s.tekrar) {
            _ortak.mesaj = _ortak.oyuncular[kim]->ad + QStringLiteral(" tekrar oynar.");
        } else {
            _ortak.mesaj = mesaj;
            _ortak.sira = 1 - kim;
        }
        _siraBasla();
        return;
    }
    // A row is empty, so the remaining stones go to their owners' stores before the final score is
    // taken.
    topla(_cukur);
    _ortak.puan = {_cukur[6], _cukur[13]};
    oyunuBitir(puanSonucu());
    notifyListeners();
}

void MangalaMotoru::sureDoldu()
{
    if (_ortak.bitti || _ortak.cark)
        return;
    std::vector<int> dolu;
    for (int p = 0; p < 6; ++p) {
        if (_cukur[_ortak.sira * 7 + p] > 0)
            dolu.push_back(p);
    }
    if (dolu.empty())
        return;  // never while the game runs: an empty row ends it
    const QString bildiri = _ortak.oyuncular[_ortak.sira]->ad + QStringLiteral(": süre doldu, otomatik hamle.");
    // Plays a random non-empty pit of the seat whose time ran out; the time-out note stays as the
    // status line unless the move earns an extra turn.
    _uygula(dolu[static_cast<std::size_t>(rastgele.sayi(static_cast<int>(dolu.size())))], bildiri);
}

void MangalaMotoru::_botHamle()
{
    if (_ortak.bitti || _ortak.cark || !botMu(_ortak.sira))
        return;
    _uygula(_botSec(botSeviyesi()));
}

int MangalaMotoru::_botSec(int seviye)
{
    const int ben = _ortak.sira;
    std::vector<int> adaylar;
    for (int p = 0; p < 6; ++p) {
        if (_cukur[ben * 7 + p] > 0)
            adaylar.push_back(p);
    }
    // adaylar is never empty here, because the bot only moves while the game runs and an empty row
    // would have ended it.
    if (seviye == 0)
        return adaylar[static_cast<std::size_t>(rastgele.sayi(static_cast<int>(adaylar.size())))];

    int secim = adaylar.front();
    int enIyi = -9999;
    for (const int p : adaylar) {
        const auto s = oyna(_cukur, ben, p);
        int puan;
        if (seviye == 1) {
            // Level 1 ranks by store gain and extra turn, with noise below 6 that reorders only
            // near ties. A plain one-stone gain scores 10 + r, an extra turn at least 25 + r, and
            // capturing 3 opposite stones 40 + r.
            puan = 10 * (s.cukur[hazine(ben)] - _cukur[hazine(ben)]) + (s.tekrar ? 15 : 0) + rastgele.sayi(6);
        } else {
            // Higher levels search five more plies, from the opponent's side or, after an extra
            // turn, the bot's own. The noise below 3 can't outweigh the times-10 scale, so it only
            // breaks ties between equal search values.
            puan = 10 * mm(s.cukur, s.tekrar ? ben : 1 - ben, 5, -sinir, sinir, ben) + rastgele.sayi(3);
        }
        if (puan > enIyi) {
            enIyi = puan;
            secim = p;
        }
    }
    return secim;
}

// The bounds and default of the tas setting here match those the constructor reads.
OyunTanimi tanimKaydi_mangala()
{
    return {.ad = QStringLiteral("Mangala"),
            .kisiMetni = QStringLiteral("2 kişi · taş"),
            .ikon = QStringLiteral("mangala"),
            .ayarlar = {{.anahtar = QStringLiteral("tas"), .ad = QStringLiteral("Çukur başı taş"), .min = 3, .max = 6,
                         .varsayilan = 4, .adim = 1},
                        ortak_ayar::sure(), ortak_ayar::bot()},
            .grup = OyunGrubu::masa,
            .bitisGecikmesi = tahtaBitisGecikmesi};
}

// motorOlustur finds this under the id "mangala" through the KOVIRTA_OYUNLARI table.
MotorYapici motorKaydi_mangala()
{
    return motorYapici<MangalaMotoru>();
}
