/*
 * Runs the memory card game: the constructor deals cift pairs of shuffled faces and a wheel picks
 * the first seat, then _siraBasla starts each turn. A move is two calls to _ac; the second card
 * sets _bekliyor and arms _cozZamanlayici, whose _coz either gives a matching pair to the seat,
 * which moves again, or clears the cards and passes the turn. _bitir ends the game once no card is
 * left. Bots act through _botAc and _botSec, reading the shared Bellek that _ac fills and _coz
 * prunes.
 */
#include "oyun_cekirdegi/hafiza_motoru.h"

#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace {

// Chance, by bot level 0 to 2, that a turned card enters the bots' memory; _ac keeps it only when
// rastgele.kesir() falls below this, so at level 0 a draw of 0.5 is forgotten.
constexpr std::array<double, 3> hatirlamaOlasiligi{0.35, 0.7, 1.0};

}  // namespace

// A card already known has its face updated in place, so it keeps its first-remembered position;
// only unseen cards are appended.
void HafizaMotoru::Bellek::kaydet(int kart, int yuz)
{
    const auto it = std::find_if(_kayitlar.begin(), _kayitlar.end(), [&](const auto& k) { return k.first == kart; });
    if (it == _kayitlar.end())
        _kayitlar.emplace_back(kart, yuz);
    else
        it->second = yuz;
}

void HafizaMotoru::Bellek::sil(int kart)
{
    std::erase_if(_kayitlar, [&](const auto& k) { return k.first == kart; });
}

bool HafizaMotoru::Bellek::iceriyor(int kart) const
{
    return std::any_of(_kayitlar.begin(), _kayitlar.end(), [&](const auto& k) { return k.first == kart; });
}

HafizaMotoru::HafizaMotoru(AyarHaritasi ayarlar_, OyuncuListesi oyuncular_)
    : OyunMotoru(std::move(ayarlar_), std::move(oyuncular_))
{
    const int cift = ayar(QStringLiteral("cift"), 8, 4, 12);
    const int kart = cift * 2;
    // cift is read within 4 to 12, default 8; e.g. 10 pairs give 20 cards and 5 columns, 8 pairs
    // give 16 cards and 4 columns, and any other count over 16 gets 6.
    _sutun = kart <= 16 ? 4 : kart == 20 ? 5 : 6;
    std::vector<int> yuzler(16);
    std::iota(yuzler.begin(), yuzler.end(), 1);
    // Faces are drawn without repeats from 1..16: the first cift of the shuffled faces go in
    // twice, then the whole deck is shuffled again.
    rastgele.karistir(yuzler);
    _kartlar.assign(yuzler.begin(), yuzler.begin() + cift);
    _kartlar.insert(_kartlar.end(), yuzler.begin(), yuzler.begin() + cift);
    rastgele.karistir(_kartlar);
    _sahip.assign(static_cast<std::size_t>(kart), -1);
    carkBaslat([this] { _siraBasla(); });
}

Json HafizaMotoru::durumJson() const
{
    Json m = temelJson();
    m["n"] = _kartlar.size();
    m["c"] = _sutun;
    // Hidden faces stay out of the state; only taken and currently turned cards carry theirs.
    m["y"] = yuz();
    m["a"] = _acik;
    m["s"] = _sahip;
    m["k"] = _bekliyor;
    return m;
}

std::vector<int> HafizaMotoru::yuz() const
{
    std::vector<int> sonuc(_kartlar.size(), -1);
    for (std::size_t i = 0; i < _kartlar.size(); ++i) {
        if (_sahip[i] >= 0)
            sonuc[i] = _kartlar[i];
    }
    for (const int kart : _acik)
        sonuc[static_cast<std::size_t>(kart)] = _kartlar[static_cast<std::size_t>(kart)];
    return sonuc;
}

bool HafizaMotoru::ac(int kart)
{
    // Refused once the game is over, while the wheel is choosing a seat, or while two shown cards
    // wait to be settled.
    if (_ortak.bitti || _ortak.cark || _bekliyor)
        return false;
    return _ac(kart);
}

void HafizaMotoru::_siraBasla()
{
    _bekliyor = false;
    if (!gecerliKoltuk(_ortak.sira)) {
        // A table without seats: nobody to turn a card.
        oyunuBitir(QStringLiteral("Oyuncu yok."));
        notifyListeners();
        return;
    }
    siraBaslat(20, [this] { _botAc(); }, 900);
}

bool HafizaMotoru::_ac(int kart)
{
    // Rejects cards out of range, already taken or already turned this move, so a card can never
    // be paired with itself.
    if (kart < 0 || kart >= static_cast<int>(_kartlar.size()) || _sahip[static_cast<std::size_t>(kart)] >= 0
        || std::find(_acik.begin(), _acik.end(), kart) != _acik.end())
        return false;
    botIptal();
    _acik.push_back(kart);
    // Every card turned, by anyone, may stay in the bots' shared memory.
    if (rastgele.kesir() < hatirlamaOlasiligi[static_cast<std::size_t>(botSeviyesi())])
        _bilinen.kaydet(kart, _kartlar[static_cast<std::size_t>(kart)]);
    _ortak.mesaj.clear();
    // Second card: the turn timer stops and a single settle is armed; cancelling first ensures
    // only one _coz is pending.
    if (_acik.size() == 2) {
        sureDurdur();
        _bekliyor = true;
        _cozZamanlayici.iptal();
        if (!kapandi())
            _cozZamanlayici.birKez(bakisMs, [this] { _coz(); });
    } else if (botMu(_ortak.sira)) {
        botPlanla([this] { _botAc(); }, 700);
    }
    notifyListeners();
    return true;
}

void HafizaMotoru::_coz()
{
    // A late timer after the end, a close or an already cleared move does nothing.
    if (_ortak.bitti || kapandi() || _acik.size() != 2)
        return;
    const auto a = static_cast<std::size_t>(_acik[0]);
    const auto b = static_cast<std::size_t>(_acik[1]);
    if (_kartlar[a] == _kartlar[b]) {
        _sahip[a] = _sahip[b] = _ortak.sira;
        _ortak.puan[static_cast<std::size_t>(_ortak.sira)] += 1;
        // Taken cards leave the memory so bots stop chasing them.
        _bilinen.sil(_acik[0]);
        _bilinen.sil(_acik[1]);
        _acik.clear();
        _ortak.mesaj = _ortak.oyuncular[static_cast<std::size_t>(_ortak.sira)]->ad + QStringLiteral(" bir çift buldu!");
        if (std::find(_sahip.begin(), _sahip.end(), -1) == _sahip.end()) {
            _bitir();
            return;
        }
    } else {
        _acik.clear();
        _ortak.mesaj.clear();
        sonrakiOyuncu();
    }
    // On a pair the seat is not advanced, so the same player moves again.
    _siraBasla();
}

void HafizaMotoru::_botAc()
{
    if (_ortak.bitti || _ortak.cark || _bekliyor || !botMu(_ortak.sira))
        return;
    const int kart = _botSec();
    if (kart >= 0)
        _ac(kart);
}

int HafizaMotoru::_botSec()
{
    std::vector<int> adaylar;
    for (int i = 0; i < static_cast<int>(_kartlar.size()); ++i) {
        if (_sahip[static_cast<std::size_t>(i)] < 0 && std::find(_acik.begin(), _acik.end(), i) == _acik.end())
            adaylar.push_back(i);
    }
    if (adaylar.empty())
        return -1;

    const auto alinmis = [this](int kart) { return _sahip[static_cast<std::size_t>(kart)] >= 0; };
    // With one card up, a remembered untaken card of the same face completes the pair.
    if (_acik.size() == 1) {
        const int ilk = _acik.front();
        const int f = _kartlar[static_cast<std::size_t>(ilk)];
        for (const auto& [kart, yuz] : _bilinen.kayitlar()) {
            if (yuz == f && kart != ilk && !alinmis(kart))
                return kart;
        }
    } else if (_acik.empty()) {
        // With no card up, memory is walked in order; the first face met a second time returns its
        // earlier card, and on the next call the one-card-up branch finds its partner.
        std::vector<std::pair<int, int>> gorulen;  // face, first card remembered with it
        for (const auto& [kart, yuz] : _bilinen.kayitlar()) {
            if (alinmis(kart))
                continue;
            const auto it = std::find_if(gorulen.begin(), gorulen.end(), [aranan = yuz](const auto& g) { return g.first == aranan; });
            if (it != gorulen.end())
                return it->second;
            gorulen.emplace_back(yuz, kart);
        }
    }

    std::vector<int> yeni;
    std::copy_if(adaylar.begin(), adaylar.end(), std::back_inserter(yeni),
                 [this](int kart) { return !_bilinen.iceriyor(kart); });
    // Otherwise a card not yet remembered is chosen, so the bot learns something; when every
    // candidate is remembered, any of them is.
    const auto& havuz = yeni.empty() ? adaylar : yeni;
    return havuz[static_cast<std::size_t>(rastgele.sayi(static_cast<int>(havuz.size())))];
}

void HafizaMotoru::_bitir()
{
    _bekliyor = false;
    // Every seat holding the top score wins; e.g. scores 3, 5, 5 give a tie between the second and
    // third seats.
    const int enCok = *std::max_element(_ortak.puan.begin(), _ortak.puan.end());
    QStringList kazananlar;
    for (std::size_t i = 0; i < _ortak.puan.size(); ++i) {
        if (_ortak.puan[i] == enCok)
            kazananlar.append(_ortak.oyuncular[i]->ad);
    }
    oyunuBitir(kazananlar.size() == 1 ? kazananlar.front() + QStringLiteral(" kazandı!")
                                      : QStringLiteral("Berabere: ") + kazananlar.join(QStringLiteral(", ")));
    notifyListeners();
}

void HafizaMotoru::sureDoldu()
{
    // Ignored while two cards wait to be settled, since _coz finishes that move; otherwise a
    // single turned card is dropped and the turn passes.
    if (_ortak.bitti || _ortak.cark || _bekliyor || !gecerliKoltuk(_ortak.sira))
        return;
    _acik.clear();
    _ortak.mesaj = _ortak.oyuncular[static_cast<std::size_t>(_ortak.sira)]->ad + QStringLiteral(": süre doldu.");
    sonrakiOyuncu();
    _siraBasla();
}

void HafizaMotoru::dispose()
{
    // Cancels the settle timer before the base teardown so _coz cannot run afterwards.
    _cozZamanlayici.iptal();
    OyunMotoru::dispose();
}

OyunTanimi tanimKaydi_hafiza()
{
    return {.ad = QStringLiteral("Hafıza kartları"),
            .kisiMetni = QStringLiteral("2–8 kişi · kartlar"),
            .ikon = QStringLiteral("hafiza"),
            .ayarlar = {{.anahtar = QStringLiteral("cift"), .ad = QStringLiteral("Kart çifti"), .min = 4, .max = 12,
                         .varsayilan = 8, .adim = 2},
                        ortak_ayar::sure(), ortak_ayar::bot()},
            .grup = OyunGrubu::masa,
            .sevincKarti = true};
}

MotorYapici motorKaydi_hafiza()
{
    return motorYapici<HafizaMotoru>();
}
