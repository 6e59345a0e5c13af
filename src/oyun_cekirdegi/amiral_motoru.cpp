/*
 * Runs a battleship game for 2 to 4 seats in two phases. The constructor sizes every per-seat
 * table, gives bots random fleets and arms the placement timer. filoKoy, filoGonder or the timeout
 * fill in the remaining fleets, and once all are ready a wheel picks the first shooter. Each turn,
 * _turBasla grants one shot per living opponent. hamle, the turn timeout and the bot all go
 * through _at, which scores, sinks and eliminates, then chooses between another shot, the next
 * shooter or the end.
 */
#include "oyun_cekirdegi/amiral_motoru.h"

#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int hucreSayisi = 100;

}  // namespace

AmiralMotoru::AmiralMotoru(AyarHaritasi ayarlar_, OyuncuListesi oyuncular_)
    : OyunMotoru(std::move(ayarlar_), std::move(oyuncular_))
{
    const std::size_t n = _ortak.oyuncular.size();
    if (n < 2 || n > 4)
        throw std::logic_error("Gemi batırma 2–4 oyuncuyla oynanır.");
    benimFilom.reset();
    // These replace AmiralDurumu's two-seat defaults with one entry per seat, and every sea starts
    // with all 100 cells unshot.
    _atis.assign(n, std::vector<int>(hucreSayisi, 0));
    _kalanGemi.assign(n, 5);
    _hak.assign(n, 0);
    _hazir.assign(n, false);
    _gemiler.assign(n, {});
    for (std::size_t i = 0; i < n; ++i) {
        if (_ortak.oyuncular[i]->bot) {
            _gemiler[i] = amiralRastgeleFilo(rastgele);
            _hazir[i] = true;
        }
    }
    _ortak.mesaj = QStringLiteral("Gemilerini yerleştir.");
    // The setting is in seconds. Its default of 120 matches the table entry at the end of this
    // file.
    _yerlesimZamanlayici.birKez(qint64{ayar(QStringLiteral("yerlesim"), 120)} * 1000,
                                [this] { _yerlesimSuresiDoldu(); });
    // When every seat is a bot, all are already ready and this starts the wheel at once; otherwise
    // it only notifies.
    _yerlesimKontrol();
}

Json AmiralMotoru::durumJson() const
{
    // The shots are flattened seat by seat, so seat s's cell c lands at index s * 100 + c.
    Json atislar = Json::array();
    for (const auto& deniz : _atis) {
        for (const int durum : deniz)
            atislar.push_back(durum);
    }
    Json m = temelJson();
    m["a"] = std::move(atislar);
    m["kg"] = _kalanGemi;
    m["hak"] = _hak;
    m["hz"] = birSifir(_hazir);
    // "ys" is the common wrong-answer counter: the same key here would
    // overwrite it, so the placement flag travels as "yr".
    m["yr"] = _yerlesim;
    m["son"] = _son;
    m["sh"] = _sonHucre;
    return m;
}

int AmiralMotoru::yerlestiren() const
{
    if (!_yerlesim)
        return -1;
    // A device with its own seat places only that seat. A device playing every seat hands
    // placement to the first human seat not yet ready, so the humans place one after another in
    // seat order.
    if (yerelKoltuk)
        return gecerliKoltuk(*yerelKoltuk) && !_hazir[static_cast<std::size_t>(*yerelKoltuk)] ? *yerelKoltuk : -1;
    for (int i = 0; i < static_cast<int>(_ortak.oyuncular.size()); ++i) {
        if (!botMu(i) && !_hazir[static_cast<std::size_t>(i)])
            return i;
    }
    return -1;
}

std::optional<QString> AmiralMotoru::filoKoy(int kim, const Json& filo)
{
    if (!_yerlesim)
        return QStringLiteral("Yerleştirme bitti.");
    if (!gecerliKoltuk(kim) || _hazir[static_cast<std::size_t>(kim)])
        return QStringLiteral("Zaten hazırsın.");
    // Once this check passes, every cell was accepted as a whole number from 0 to 99, and the
    // dereference below relies on that.
    if (auto hata = amiralFiloHata(filo))
        return hata;
    const auto i = static_cast<std::size_t>(kim);
    AmiralFilosu gemiler;
    for (const Json& gemi : filo) {
        AmiralGemisi hucreler;
        for (const Json& kare : gemi)
            hucreler.push_back(static_cast<int>(*jsonTamsayi(kare)));
        gemiler.push_back(std::move(hucreler));
    }
    _gemiler[i] = std::move(gemiler);
    _hazir[i] = true;
    _ortak.mesaj = _ortak.oyuncular[i]->ad + QStringLiteral(" hazır.");
    _yerlesimKontrol();
    return std::nullopt;
}

std::optional<QString> AmiralMotoru::filoGonder(const AmiralFilosu& filo)
{
    const int kim = yerlestiren();
    if (kim < 0)
        return QStringLiteral("Yerleştirme bitti.");
    // The fleet goes through the same JSON path as one from the network, so a local fleet meets
    // the same checks. benimFilom is kept only for this device's own seat, so it stays empty when
    // the device plays every seat.
    auto cevap = filoKoy(kim, amiralFiloJson(filo));
    if (!cevap && yerelKoltuk == kim)
        benimFilom = _gemiler[static_cast<std::size_t>(kim)];
    return cevap;
}

void AmiralMotoru::_yerlesimKontrol()
{
    if (std::all_of(_hazir.begin(), _hazir.end(), [](bool h) { return h; })) {
        // The timer is cancelled so a late timeout cannot fire into the battle phase; its callback
        // also checks _yerlesim.
        _yerlesimZamanlayici.iptal();
        _yerlesim = false;
        carkBaslat([this] { _turBasla(); });
        return;
    }
    notifyListeners();
}

void AmiralMotoru::_yerlesimSuresiDoldu()
{
    if (!_yerlesim || kapandi())
        return;
    for (std::size_t i = 0; i < _hazir.size(); ++i) {
        if (_hazir[i])
            continue;
        // A fleet drawn here reaches no device's slot: a joined device never
        // learns its own, so the host's own seat shows none either.
        _gemiler[i] = amiralRastgeleFilo(rastgele);
        _hazir[i] = true;
    }
    _yerlesimKontrol();
}

void AmiralMotoru::_turBasla()
{
    for (int i = 0; i < static_cast<int>(_hak.size()); ++i)
        _hak[static_cast<std::size_t>(i)] = i != _ortak.sira && _kalanGemi[static_cast<std::size_t>(i)] > 0 ? 1 : 0;
    _ortak.mesaj.clear();
    _atisBasla();
}

void AmiralMotoru::_atisBasla()
{
    siraBaslat(25, [this] { _botHamle(); }, 800);
}

bool AmiralMotoru::hamle(int hedef, int hucre)
{
    if (_yerlesim || _ortak.bitti || _ortak.cark || !gecerliKoltuk(hedef) || hedef == _ortak.sira)
        return false;
    const auto h = static_cast<std::size_t>(hedef);
    if (_kalanGemi[h] == 0 || _hak[h] == 0 || hucre < 0 || hucre >= hucreSayisi
        || _atis[h][static_cast<std::size_t>(hucre)] != 0)
        return false;
    _at(hedef, hucre);
    return true;
}

void AmiralMotoru::_at(int hedef, int hucre)
{
    const auto h = static_cast<std::size_t>(hedef);
    const auto atan = static_cast<std::size_t>(_ortak.sira);
    auto& deniz = _atis[h];
    _sonHucre = hedef;
    _son = hucre;
    _ortak.mesaj.clear();
    const auto& filo = _gemiler[h];
    const auto gemi = std::find_if(filo.begin(), filo.end(), [&](const AmiralGemisi& g) {
        return std::find(g.begin(), g.end(), hucre) != g.end();
    });
    // A miss spends the shot at that sea. A hit leaves the shot in place, which is how a hit earns
    // another shot at the same sea.
    if (gemi == filo.end()) {
        deniz[static_cast<std::size_t>(hucre)] = 1;
        --_hak[h];
    } else {
        deniz[static_cast<std::size_t>(hucre)] = 2;
        _ortak.puan[atan] += 1;
        _ortak.mesaj = QStringLiteral("İsabet! Aynı haritadan bir atış daha.");
        // Worked score: sinking a 2-ship takes two hits (+1 each) plus the sink bonus (+3), 5 in
        // all. If it was the seat's last ship, +5 more makes 10 and that sea's shots are set to
        // zero.
        if (std::all_of(gemi->begin(), gemi->end(), [&](int c) { return deniz[static_cast<std::size_t>(c)] >= 2; })) {
            for (const int c : *gemi)
                deniz[static_cast<std::size_t>(c)] = 3;
            --_kalanGemi[h];
            _ortak.puan[atan] += 3;
            _ortak.mesaj = QStringLiteral("Gemi battı! +3");
            if (_kalanGemi[h] == 0) {
                _ortak.puan[atan] += 5;
                _hak[h] = 0;
                _ortak.mesaj = _ortak.oyuncular[h]->ad + QStringLiteral(" elendi! +5");
            }
        }
    }
    // When at most one fleet is left, the game ends before any turn logic runs.
    if (std::count_if(_kalanGemi.begin(), _kalanGemi.end(), [](int k) { return k > 0; }) <= 1) {
        _bitir();
        return;
    }
    // If shots remain at some sea, the same shooter goes on and the turn timer restarts. Otherwise
    // the turn passes, skipping seats with no ships.
    if (std::any_of(_hak.begin(), _hak.end(), [](int k) { return k > 0; })) {
        _atisBasla();
        return;
    }
    sonrakiOyuncu([this](int kim) { return _kalanGemi[static_cast<std::size_t>(kim)] == 0; });
    _turBasla();
}

void AmiralMotoru::_bitir()
{
    const auto sira = siralama();
    const bool berabere =
        sira.size() >= 2
        && _ortak.puan[static_cast<std::size_t>(sira[0])] == _ortak.puan[static_cast<std::size_t>(sira[1])];
    // A tie is checked only between the top two places of siralama.
    oyunuBitir(berabere ? QStringLiteral("Berabere!")
                        : _ortak.oyuncular[static_cast<std::size_t>(sira[0])]->ad + QStringLiteral(" kazandı!"));
    notifyListeners();
}

std::vector<int> AmiralMotoru::_hedefler() const
{
    std::vector<int> hedefler;
    for (int i = 0; i < static_cast<int>(_hak.size()); ++i) {
        if (_hak[static_cast<std::size_t>(i)] > 0 && _kalanGemi[static_cast<std::size_t>(i)] > 0)
            hedefler.push_back(i);
    }
    return hedefler;
}

void AmiralMotoru::sureDoldu()
{
    if (_yerlesim || _ortak.bitti || _ortak.cark)
        return;
    const auto hedefler = _hedefler();
    if (hedefler.empty())
        return;
    // The sea is never empty here. A seat with a ship left has a ship cell not yet hit, and misses
    // are marked only on non-ship cells, so its sea holds a 0.
    const int hedef = hedefler[static_cast<std::size_t>(rastgele.sayi(static_cast<int>(hedefler.size())))];
    const auto& deniz = _atis[static_cast<std::size_t>(hedef)];
    std::vector<int> bos;
    for (int c = 0; c < hucreSayisi; ++c) {
        if (deniz[static_cast<std::size_t>(c)] == 0)
            bos.push_back(c);
    }
    const int hucre = bos[static_cast<std::size_t>(rastgele.sayi(static_cast<int>(bos.size())))];
    const int atan = _ortak.sira;
    // deniz still refers to the target's sea, because _at changes cells but never resizes _atis.
    // Only a miss gets the timeout message; a hit keeps the message _at set.
    _at(hedef, hucre);
    // The turn timer's tick notifies right after this.
    if (deniz[static_cast<std::size_t>(hucre)] == 1)
        _ortak.mesaj =
            _ortak.oyuncular[static_cast<std::size_t>(atan)]->ad + QStringLiteral(": süre doldu, otomatik atış.");
}

void AmiralMotoru::_botHamle()
{
    if (_yerlesim || _ortak.bitti || _ortak.cark || !botMu(_ortak.sira))
        return;
    const auto hedefler = _hedefler();
    if (hedefler.empty())
        return;
    // The bot picks first among seats with a hit ship still afloat, so it keeps working on a ship
    // it has found.
    std::vector<int> yarali;
    for (const int h : hedefler) {
        const auto& deniz = _atis[static_cast<std::size_t>(h)];
        if (std::find(deniz.begin(), deniz.end(), 2) != deniz.end())
            yarali.push_back(h);
    }
    const auto& havuz = yarali.empty() ? hedefler : yarali;
    const int hedef = havuz[static_cast<std::size_t>(rastgele.sayi(static_cast<int>(havuz.size())))];
    _at(hedef, _botSec(botSeviyesi(), _atis[static_cast<std::size_t>(hedef)]));
}

int AmiralMotoru::_botSec(int seviye, const std::vector<int>& durum)
{
    const auto birini = [this](const std::vector<int>& liste) {
        return liste[static_cast<std::size_t>(rastgele.sayi(static_cast<int>(liste.size())))];
    };
    const auto hal = [&](int satir, int sutun) {
        if (satir < 0 || satir > 9 || sutun < 0 || sutun > 9)
            return -1;
        return durum[static_cast<std::size_t>(satir * 10 + sutun)];
    };
    std::vector<int> bos;
    for (int c = 0; c < hucreSayisi; ++c) {
        if (durum[static_cast<std::size_t>(c)] == 0)
            bos.push_back(c);
    }
    if (seviye >= 1) {
        // Free neighbours of hits; one in line with two hits weighs three.
        std::vector<int> agirlikli;
        constexpr int yonler[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (int c = 0; c < hucreSayisi; ++c) {
            if (durum[static_cast<std::size_t>(c)] != 2)
                continue;
            const int r = c / 10;
            const int k = c % 10;
            for (const auto& [dr, dk] : yonler) {
                if (hal(r + dr, k + dk) != 0)
                    continue;
                // A cell gets weight 3 when the cell on the far side of the hit is also a hit.
                // With hits at 44 and 45, cells 43 and 46 go in three times each, and 34, 35, 54
                // and 55 once each. A cell next to several hits goes in once per hit, so its
                // weight adds up.
                const int kez = hal(r - dr, k - dk) == 2 ? 3 : 1;
                agirlikli.insert(agirlikli.end(), static_cast<std::size_t>(kez), (r + dr) * 10 + k + dk);
            }
        }
        if (!agirlikli.empty())
            return birini(agirlikli);
    }
    // Level 2 shoots only cells whose row plus column is even. Every ship is at least 2 long, so
    // each one covers at least one such cell. Level 0 goes straight to a random free cell.
    if (seviye == 2) {
        std::vector<int> dama;
        std::copy_if(bos.begin(), bos.end(), std::back_inserter(dama), [](int c) { return (c / 10 + c % 10) % 2 == 0; });
        if (!dama.empty())
            return birini(dama);
    }
    return birini(bos);
}

void AmiralMotoru::dispose()
{
    // The placement timer is this class's own, so it is cancelled before the base dispose runs.
    _yerlesimZamanlayici.iptal();
    OyunMotoru::dispose();
}

OyunTanimi tanimKaydi_amiral()
{
    // The placement setting's range (30 to 300 s in steps of 30) is what the constructor reads as
    // "yerlesim".
    return {.ad = QStringLiteral("Gemi batırma"),
            .kisiMetni = QStringLiteral("2–4 kişi · gizli filo"),
            .ikon = QStringLiteral("gemi"),
            .ayarlar = {ortak_ayar::sureAyari(QStringLiteral("Atış süresi (sn)"), 10, 60, 25, 5),
                        {.anahtar = QStringLiteral("yerlesim"), .ad = QStringLiteral("Yerleştirme süresi (sn)"),
                         .min = 30, .max = 300, .varsayilan = 120, .adim = 30},
                        ortak_ayar::bot()},
            .grup = OyunGrubu::masa,
            .bitisGecikmesi = tahtaBitisGecikmesi};
}

MotorYapici motorKaydi_amiral()
{
    return motorYapici<AmiralMotoru>();
}
