/*
 * Runs nine men's morris for two seats: stones are placed from hand, then moved to a neighbour or
 * flown anywhere with three left, and a stone that completes a mill earns a take. Every touch goes
 * through _isle, which places, selects, moves or takes according to _almali, the seat's hand and
 * _secili. A mill keeps the turn with _almali set; otherwise _turBitti checks for a loss or a draw
 * and passes the turn. hedefler lists the points touchable in the current state, and the screen,
 * the bot and the time-out all choose from it. The bot works one step at a time, with each step
 * planned again by _botPlanla.
 */
#include "oyun_cekirdegi/degirmen_motoru.h"

#include "altyapi/iceriyor.h"
#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"

#include <algorithm>
#include <stdexcept>

namespace {

using Tahta = DegirmenGorunumu::Tahta;

// The turn timer's seconds without a "sure" setting, and the bot's delay.
constexpr int varsayilanSure = 25;
constexpr int botGecikmesi = 650;

// Adjacency of every point, built at compile time: the two ring neighbours, plus the same position
// on the outer and inner ring for middle points, so sayi is 2, 3 or 4. Example: point 9 has 10, 8,
// 1 and 17, and point 0 has only 1 and 7.
struct DegirmenKomsulari {
    std::array<std::array<int, 4>, 24> nokta{};
    std::array<int, 24> sayi{};

    constexpr DegirmenKomsulari()
    {
        for (int p = 0; p < 24; ++p) {
            const int halka = p / 8, yer = p % 8;
            auto ekle = [&](int k) { nokta[p][sayi[p]++] = k; };
            ekle(halka * 8 + (yer + 1) % 8);
            ekle(halka * 8 + (yer + 7) % 8);
            if (yer % 2 == 1) {
                if (halka > 0)
                    ekle((halka - 1) * 8 + yer);
                if (halka < 2)
                    ekle((halka + 1) * 8 + yer);
            }
        }
    }
};
constexpr DegirmenKomsulari komsuTablosu;

// The two mill lines through every point, as indexes into degirmenHatlari.
struct HatTablosu {
    std::array<std::array<int, 2>, 24> hat{};

    constexpr HatTablosu()
    {
        std::array<int, 24> sayi{};
        for (int h = 0; h < 16; ++h) {
            for (const int p : degirmenHatlari[h])
                hat[p][sayi[p]++] = h;
        }
    }
};
constexpr HatTablosu hatTablosu;

// The mill lines through the point whose two other points both hold the
// seat's stones: a stone there closes (or blocks) that many mills.
int tehdit(const Tahta& t, int nokta, int kim)
{
    // Ignores what the point itself holds. Example: with the seat's stones on 1 and 2, point 0
    // scores 1 from line {0, 1, 2}.
    int n = 0;
    for (const int h : hatTablosu.hat[nokta]) {
        int tutulan = 0;
        for (const int p : degirmenHatlari[h]) {
            if (p != nokta && t[p] == kim)
                ++tutulan;
        }
        n += tutulan == 2;
    }
    return n;
}

}  // namespace

std::span<const int> degirmenKomsular(int nokta)
{
    // A view of the point's fixed row that needs no allocation.
    return {komsuTablosu.nokta[nokta].data(), static_cast<std::size_t>(komsuTablosu.sayi[nokta])};
}

bool degirmendeMi(const Tahta& tahta, int nokta, int kim)
{
    // Checks only the two lines through the point, so it reports mills that contain this point.
    for (const int h : hatTablosu.hat[nokta]) {
        const auto& hat = degirmenHatlari[h];
        if (tahta[hat[0]] == kim && tahta[hat[1]] == kim && tahta[hat[2]] == kim)
            return true;
    }
    return false;
}

DegirmenMotoru::DegirmenMotoru(AyarHaritasi ayarlar_, OyuncuListesi oyuncular_)
    : OyunMotoru(std::move(ayarlar_), std::move(oyuncular_))
{
    if (_ortak.oyuncular.size() != 2)
        throw std::logic_error("Değirmen tam 2 oyuncuyla oynanır.");
    // Later turns restart only the timer through siraSuresiBaslat; _siraBasla is used here, as
    // carkBaslat's callback.
    carkBaslat([this] { _siraBasla(); });
}

Json DegirmenMotoru::durumJson() const
{
    Json m = temelJson();
    m["t"] = _tahta;
    m["e"] = _elde;
    m["sa"] = _almali;
    m["sc"] = _secili;
    m["sn"] = _son;
    m["g"] = hedefler();
    return m;
}

// Counts stones on the board only; stones still in hand are kept in _elde.
int DegirmenMotoru::_tasSayisi(int kim) const
{
    return static_cast<int>(std::count(_tahta.begin(), _tahta.end(), kim));
}

bool DegirmenMotoru::_ucar(int kim) const
{
    return _elde[kim] == 0 && _tasSayisi(kim) == 3;
}

std::vector<int> DegirmenMotoru::_gidilecek(int nokta, int kim) const
{
    std::vector<int> sonuc;
    // A flying seat may go to any empty point; otherwise only empty neighbours count.
    if (_ucar(kim)) {
        for (int p = 0; p < 24; ++p) {
            if (_tahta[p] == -1)
                sonuc.push_back(p);
        }
        return sonuc;
    }
    for (const int k : degirmenKomsular(nokta)) {
        if (_tahta[k] == -1)
            sonuc.push_back(k);
    }
    return sonuc;
}

// Offers stones outside a mill first; only when every opponent stone is in a mill can any of them
// be taken.
std::vector<int> DegirmenMotoru::_alinabilir(int kim) const
{
    const int rakip = 1 - kim;
    std::vector<int> disarida, hepsi;
    for (int p = 0; p < 24; ++p) {
        if (_tahta[p] != rakip)
            continue;
        hepsi.push_back(p);
        if (!degirmendeMi(_tahta, p, rakip))
            disarida.push_back(p);
    }
    return disarida.empty() ? hepsi : disarida;
}

std::vector<int> DegirmenMotoru::_oynayabilen(int kim) const
{
    std::vector<int> sonuc;
    for (int p = 0; p < 24; ++p) {
        if (_tahta[p] == kim && !_gidilecek(p, kim).empty())
            sonuc.push_back(p);
    }
    return sonuc;
}

// Checks in the same order as _isle: a pending take first, then placement while stones remain in
// hand, then selection and moving.
std::vector<int> DegirmenMotoru::hedefler() const
{
    if (_ortak.bitti)
        return {};
    const int s = _ortak.sira;
    if (_almali)
        return _alinabilir(s);
    if (_elde[s] > 0) {
        std::vector<int> bos;
        for (int p = 0; p < 24; ++p) {
            if (_tahta[p] == -1)
                bos.push_back(p);
        }
        return bos;
    }
    if (_secili < 0)
        return _oynayabilen(s);
    // With a stone selected, its destinations come first, followed by the other movable stones,
    // which can be touched to change the selection.
    auto sonuc = _gidilecek(_secili, s);
    for (const int p : _oynayabilen(s)) {
        if (p != _secili)
            sonuc.push_back(p);
    }
    return sonuc;
}

bool DegirmenMotoru::dokun(int nokta)
{
    if (_ortak.bitti || _ortak.cark || nokta < 0 || nokta > 23)
        return false;
    botIptal();
    const bool kabul = _isle(nokta);
    // Listeners are notified only when the touch changed the state.
    if (kabul)
        notifyListeners();
    _botPlanla();  // also puts back the bot step cancelled above
    return kabul;
}

bool DegirmenMotoru::_isle(int nokta, const QString& duzMesaj)
{
    const int s = _ortak.sira;
    // A take resets the no-take counter, adds one to the seat's score and ends the turn.
    if (_almali) {
        if (!iceriyor(_alinabilir(s), nokta))
            return false;
        _tahta[nokta] = -1;
        _almali = false;
        _son = nokta;
        _alissizHamle = 0;
        _ortak.puan[s] += 1;
        _ortak.mesaj = _ortak.oyuncular[s]->ad + QStringLiteral(" bir taş aldı!");
        _turBitti(s);
        return true;
    }
    // In the moving phase, touching an own stone that can move selects it, replacing any earlier
    // selection; touching a destination of the selected stone moves it.
    if (_elde[s] == 0) {
        if (_tahta[nokta] == s) {
            if (_gidilecek(nokta, s).empty())
                return false;
            _secili = nokta;
            return true;
        }
        if (_secili < 0 || !iceriyor(_gidilecek(_secili, s), nokta))
            return false;
        _tahta[_secili] = -1;
        _tahta[nokta] = s;
        _secili = -1;
        _son = nokta;
        _ortak.mesaj = duzMesaj;
        _alissizHamle += 1;
        _koyuldu(s, nokta);
        return true;
    }
    // In the placement phase any empty point is accepted, and one stone leaves the hand.
    if (_tahta[nokta] != -1)
        return false;
    _tahta[nokta] = s;
    _elde[s] -= 1;
    _son = nokta;
    _ortak.mesaj = duzMesaj;
    _koyuldu(s, nokta);
    return true;
}

void DegirmenMotoru::_koyuldu(int kim, int nokta)
{
    // A mill through the new stone keeps the turn with this seat, sets _almali and restarts the
    // timer for the take.
    if (!degirmendeMi(_tahta, nokta, kim)) {
        _turBitti(kim);
        return;
    }
    _almali = true;
    _ortak.mesaj = _ortak.oyuncular[kim]->ad + QStringLiteral(" değirmen yaptı! Bir taş al.");
    siraSuresiBaslat(varsayilanSure);
}

void DegirmenMotoru::_turBitti(int kim)
{
    const int rakip = 1 - kim;
    // The opponent loses with fewer than three stones on the board and in hand together, or with
    // all stones placed and none able to move. Example: 2 on the board and 0 in hand loses, while
    // 2 on the board and 1 in hand plays on.
    if (_tasSayisi(rakip) + _elde[rakip] < 3 || (_elde[rakip] == 0 && _oynayabilen(rakip).empty())) {
        _bitir(kim);
    } else if (_alissizHamle < 60) {
        // Passing the turn only restarts the timer; the callers notify listeners and plan the bot
        // afterwards.
        _ortak.sira = rakip;
        siraSuresiBaslat(varsayilanSure);
    } else {
        oyunuBitir(QStringLiteral("Berabere (60 hamlede değirmen yok)."));
    }
}

void DegirmenMotoru::_bitir(int kazanan)
{
    // Does not notify; dokun, _botAdimi and sureDoldu notify after their step.
    kazananlaBitir(kazanan, _ortak.oyuncular[kazanan]->ad + QStringLiteral(" kazandı!"));
}

void DegirmenMotoru::_siraBasla()
{
    siraBaslat(varsayilanSure, [this] { _botAdimi(); }, botGecikmesi);
}

void DegirmenMotoru::_botPlanla()
{
    // Plans nothing once the game is over or when a human is to move.
    if (!_ortak.bitti && botMu(_ortak.sira))
        botPlanla([this] { _botAdimi(); }, botGecikmesi);
}

void DegirmenMotoru::_botAdimi()
{
    if (_ortak.bitti || _ortak.cark || !botMu(_ortak.sira))
        return;
    const int seviye = botSeviyesi();
    const auto adaylar = hedefler();
    if (adaylar.empty())
        return;
    const int secim = seviye == 0 ? adaylar[static_cast<std::size_t>(rastgele.sayi(static_cast<int>(adaylar.size())))]
                                  : _akilliSecim(adaylar, seviye);
    // Makes one step per call, so a select, move and take turn takes three planned bot steps.
    _isle(secim);
    notifyListeners();
    _botPlanla();
}

int DegirmenMotoru::_akilliSecim(const std::vector<int>& adaylar, int seviye)
{
    const int ben = _ortak.sira;
    const int rakip = 1 - ben;
    // True in the moving phase when no take is pending and no stone is selected yet.
    const bool secimAsamasi = !_almali && _elde[ben] == 0 && _secili < 0;
    // A board without the selected stone, so a destination gets no mill credit that relies on the
    // stone's old point.
    Tahta secilisiz = _tahta;
    if (_secili >= 0)
        secilisiz[_secili] = -1;
    int secim = adaylar.front();
    int enIyi = -999;
    for (const int a : adaylar) {
        // The random share comes from rastgele.sayi with 8 at level 1 and 3 above, so level 1
        // plays with more noise.
        int puan = rastgele.sayi(seviye == 1 ? 8 : 3);
        if (_almali) {
            // Counts opponent stones on both lines through the candidate; the candidate itself is
            // counted on each line, so that part is the same for every candidate.
            int rakipTasi = 0;
            for (const int h : hatTablosu.hat[a]) {
                for (const int p : degirmenHatlari[h])
                    rakipTasi += _tahta[p] == rakip;
            }
            puan += 4 * rakipTasi;
        } else if (secimAsamasi) {
            // Rates each movable stone by its best destination with the stone lifted: 20 per own
            // mill it would close, 12 per opponent mill it would block, plus 1.
            Tahta tassiz = _tahta;
            tassiz[a] = -1;
            int enCok = 0;
            for (const int d : _gidilecek(a, ben))
                enCok = std::max(enCok, 20 * tehdit(tassiz, d, ben) + 12 * tehdit(tassiz, d, rakip) + 1);
            puan += enCok;
        } else if (_tahta[a] == -1) {
            puan += 20 * tehdit(secilisiz, a, ben) + 12 * tehdit(secilisiz, a, rakip)
                  + static_cast<int>(degirmenKomsular(a).size());
        } else {
            puan -= 5;  // re-selecting another stone
        }
        // The strict comparison keeps the earlier candidate on a tie.
        if (puan > enIyi) {
            enIyi = puan;
            secim = a;
        }
    }
    return secim;
}

void DegirmenMotoru::sureDoldu()
{
    if (_ortak.bitti || _ortak.cark)
        return;
    const int s = _ortak.sira;
    const QString bildiri = _ortak.oyuncular[s]->ad + QStringLiteral(": süre doldu, otomatik hamle.");
    _ortak.mesaj = bildiri;
    // Select, move, take: a turn never needs more steps. With a stone
    // selected only its destinations are drawn, so the turn always ends and an
    // absent player cannot hold the game with the timer at 0.
    for (int adim = 0; adim < 4 && !_ortak.bitti && _ortak.sira == s; ++adim) {
        // The targets are read again on each step, so every pick follows the phase the previous
        // step left.
        auto adaylar = hedefler();
        if (!_almali && _elde[s] == 0 && _secili >= 0)
            adaylar = _gidilecek(_secili, s);
        if (adaylar.empty())
            break;
        // bildiri is passed as the plain message, so the time-out notice stays after a placement
        // or move.
        _isle(adaylar[static_cast<std::size_t>(rastgele.sayi(static_cast<int>(adaylar.size())))], bildiri);
    }
    notifyListeners();
    // Plans the bot in case the automatic steps passed the turn to a bot seat.
    _botPlanla();
}

OyunTanimi tanimKaydi_degirmen()
{
    return {.ad = QStringLiteral("Değirmen (9 taş)"),
            .kisiMetni = QStringLiteral("2 kişi · 9 taş"),
            .ikon = QStringLiteral("degirmen"),
            .ayarlar = {ortak_ayar::sure(), ortak_ayar::bot()},
            .grup = OyunGrubu::masa,
            .bitisGecikmesi = tahtaBitisGecikmesi};
}

MotorYapici motorKaydi_degirmen()
{
    return motorYapici<DegirmenMotoru>();
}
