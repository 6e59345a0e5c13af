/*
 * Runs two race games on one engine, chosen by a board code: a goose board of 63 squares with two
 * dice and a snakes-and-ladders board of 100 with one die. adimla works out a roll's landing
 * square and message from the board alone. zarAt rolls for the seat in turn, stores its position
 * and score, and either ends the game on the finish square or hands the turn on. _siraBasla then
 * skips seats that must wait and arms the turn timer, whose callback rolls for a bot. Both boards
 * are built once in function-local statics.
 */
#include "oyun_cekirdegi/zar_yarisi_motoru.h"

#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"

#include <algorithm>
#include <numeric>

namespace {

// Any other code, including the one registered for snakes and ladders, selects
// yilanMerdivenTahtasi in zarTahtasi.
const QString kazKodu = QStringLiteral("kaz");

// The goose repeats a move at most this many times in a row; a token that
// keeps bouncing back onto a goose square stays there.
constexpr int enFazlaKaz = 6;

// Jumps are (from, to) pairs, waits map a square to the turns it costs, and names label squares in
// messages.
ZarTahtasi kazTahtasiKur()
{
    ZarTahtasi t{
        .bitis = 63,
        .sutun = 9,
        .zarSayisi = 2,
        .atlamalar = {{6, 12}, {42, 30}, {58, 0}},
        .beklemeler = {{19, 1}, {31, 2}, {52, 3}},
        .adlar = {{6, QStringLiteral("Köprü")}, {19, QStringLiteral("Han")}, {31, QStringLiteral("Kuyu")},
                  {42, QStringLiteral("Labirent")}, {52, QStringLiteral("Hapis")}, {58, QStringLiteral("Ölüm")},
                  {63, QStringLiteral("Bitiş")}},
        .kazlar = {5, 9, 14, 18, 23, 27, 32, 36, 41, 45, 50, 54, 59},
    };
    // Every goose square is named "Kaz", alongside the other named squares.
    for (const int kare : t.kazlar)
        t.adlar[kare] = QStringLiteral("Kaz");
    return t;
}

// adimla's message calls a jump to a higher square a ladder and one to a lower square a snake.
// This board has no waits, and only square 100 has a name.
ZarTahtasi yilanMerdivenTahtasiKur()
{
    return ZarTahtasi{
        .bitis = 100,
        .sutun = 10,
        .zarSayisi = 1,
        .atlamalar = {{1, 38}, {4, 14}, {9, 31}, {21, 42}, {28, 84}, {36, 44}, {51, 67}, {71, 91}, {80, 100},
                      {16, 6}, {47, 26}, {49, 11}, {56, 53}, {62, 19}, {64, 60}, {87, 24}, {93, 73}, {95, 75},
                      {98, 78}},
        .beklemeler = {},
        .adlar = {{100, QStringLiteral("Bitiş")}},
        .kazlar = {},
    };
}

}  // namespace

// Returns the first matching pair in list order, or nullopt when the square has no jump.
std::optional<int> ZarTahtasi::atlama(int kare) const
{
    const auto it = std::find_if(atlamalar.begin(), atlamalar.end(), [&](const auto& a) { return a.first == kare; });
    if (it == atlamalar.end())
        return std::nullopt;
    return it->second;
}

// An empty string for an unnamed square, which adimla takes as the cue to use the ladder or snake
// text.
QString ZarTahtasi::ad(int kare) const
{
    const auto it = adlar.find(kare);
    return it == adlar.end() ? QString() : it->second;
}

const ZarTahtasi& kazTahtasi()
{
    static const ZarTahtasi tahta = kazTahtasiKur();
    return tahta;
}

const ZarTahtasi& yilanMerdivenTahtasi()
{
    static const ZarTahtasi tahta = yilanMerdivenTahtasiKur();
    return tahta;
}

const ZarTahtasi& zarTahtasi(const QString& tur)
{
    return tur == kazKodu ? kazTahtasi() : yilanMerdivenTahtasi();
}

ZarYarisiMotoru::ZarYarisiMotoru(AyarHaritasi ayarlar_, OyuncuListesi oyuncular_, QString tur_)
    : OyunMotoru(std::move(ayarlar_), std::move(oyuncular_))
    , ZarYarisiDurumu(std::move(tur_))
    , _tahta(zarTahtasi(_tur))
{
    // Every seat starts at 0, before the first square, with no turns to wait.
    _konum.assign(_ortak.oyuncular.size(), 0);
    _bekle.assign(_ortak.oyuncular.size(), 0);
    carkBaslat([this] { _siraBasla(); });
}

// Applies, in order: overshoot (the goose board bounces back from the finish, the snakes board
// stays put), up to enFazlaKaz goose repeats, one jump, then a wait on the final square. Each step
// overwrites the message. Goose example: at 60 with a roll of 7, 67 bounces to 2 * 63 - 67 = 59, a
// goose, so 59 + 7 = 66 bounces to 60. Snakes example: at 97, a roll of 5 gives 102, so the token
// stays at 97.
ZarAdimi ZarYarisiMotoru::adimla(const QString& tur, int konum, const std::vector<int>& zarlar)
{
    const ZarTahtasi& tahta = zarTahtasi(tur);
    const bool kaz = tur == kazKodu;
    const int s = std::accumulate(zarlar.begin(), zarlar.end(), 0);
    const auto geriSek = [&](int t) { return t > tahta.bitis ? 2 * tahta.bitis - t : t; };
    ZarAdimi adim{.kare = konum + s, .mesaj = {}, .bekleme = 0};

    if (adim.kare > tahta.bitis) {
        if (kaz) {
            adim.kare = geriSek(adim.kare);
            adim.mesaj = QStringLiteral("Fazla attı, geri döndü.");
        } else {
            adim.kare = konum;
            adim.mesaj = QStringLiteral("Tam bitiş gerekir.");
        }
    }
    for (int kazAdimi = 0; kazAdimi < enFazlaKaz && tahta.kazlar.contains(adim.kare); ++kazAdimi) {
        adim.kare = geriSek(adim.kare + s);
        adim.mesaj = QStringLiteral("Kaz! Tekrar ilerler.");
    }
    // Only one jump is taken; its target isn't checked again for a goose or another jump.
    if (const auto hedef = tahta.atlama(adim.kare)) {
        const QString ad = tahta.ad(adim.kare);
        if (!ad.isEmpty())
            adim.mesaj = ad + QStringLiteral("!");
        else
            adim.mesaj = *hedef > adim.kare ? QStringLiteral("Merdiven! ↑") : QStringLiteral("Yılan! ↓");
        adim.kare = *hedef;
    }
    if (const auto it = tahta.beklemeler.find(adim.kare); it != tahta.beklemeler.end()) {
        adim.bekleme = it->second;
        adim.mesaj = tahta.ad(adim.kare) + QStringLiteral(": %1 tur bekler.").arg(it->second);
    }
    return adim;
}

Json ZarYarisiMotoru::durumJson() const
{
    Json m = temelJson();
    m["tur"] = _tur;
    m["k"] = _konum;
    m["b"] = _bekle;
    m["z"] = _zar;
    return m;
}

// Any pending bot roll is cancelled first. Each die is rastgele.sayi(6) + 1, and the new position
// doubles as the seat's score.
bool ZarYarisiMotoru::zarAt()
{
    // An engine without seats has nobody to roll for.
    if (_ortak.bitti || _ortak.cark || !gecerliKoltuk(_ortak.sira))
        return false;
    botIptal();
    _zar.clear();
    for (int i = 0; i < _tahta.zarSayisi; ++i)
        _zar.push_back(rastgele.sayi(6) + 1);
    const auto kim = static_cast<std::size_t>(_ortak.sira);
    const ZarAdimi adim = adimla(_tur, _konum[kim], _zar);
    if (adim.bekleme > 0)
        _bekle[kim] = adim.bekleme;
    _konum[kim] = _ortak.puan[kim] = adim.kare;

    if (adim.kare == _tahta.bitis) {
        oyunuBitir(_ortak.oyuncular[kim]->ad + QStringLiteral(" kazandı!"));
        notifyListeners();
        return true;
    }
    _ortak.mesaj = adim.mesaj;
    // On the snakes board a 6 gives the same seat another roll; the goose board never repeats a
    // turn.
    const bool tekrarAtar = _tur != kazKodu && _zar.front() == 6;
    if (!tekrarAtar)
        sonrakiOyuncu();
    _siraBasla();
    return true;
}

void ZarYarisiMotoru::_siraBasla()
{
    // _bekle is indexed by the seat in turn, so skipping only runs with players present.
    if (!_ortak.oyuncular.empty())
        _bekleyenleriGec();
    siraBaslat(20, [this] {
        if (botMu(_ortak.sira))
            zarAt();
    }, 800);
}

void ZarYarisiMotoru::_bekleyenleriGec()
{
    // Each skip uses up one waiting turn, so this ends even when every seat waits.
    while (_bekle[static_cast<std::size_t>(_ortak.sira)] > 0) {
        --_bekle[static_cast<std::size_t>(_ortak.sira)];
        if (!_ortak.mesaj.isEmpty())
            _ortak.mesaj += QLatin1Char(' ');
        _ortak.mesaj += _ortak.oyuncular[static_cast<std::size_t>(_ortak.sira)]->ad
                        + QStringLiteral(" bu tur bekliyor, sıra atlandı.");
        sonrakiOyuncu();
    }
}

// A time-out rolls for the seat in turn, human or bot.
void ZarYarisiMotoru::sureDoldu()
{
    if (!_ortak.bitti && !_ortak.cark)
        zarAt();
}

OyunTanimi tanimKaydi_kaz()
{
    return {.ad = QStringLiteral("Kaz oyunu"),
            .kisiMetni = QStringLiteral("2–8 kişi · masa oyunu"),
            .ikon = QStringLiteral("kaz"),
            .ayarlar = {ortak_ayar::sure()},
            .grup = OyunGrubu::masa,
            .bitisGecikmesi = zarYarisiBitisGecikmesi};
}

// Both registrations build the same engine, and the code string passed here picks the board.
MotorYapici motorKaydi_kaz()
{
    return motorYapici<ZarYarisiMotoru>(QStringLiteral("kaz"));
}

OyunTanimi tanimKaydi_yilan_merdiven()
{
    return {.ad = QStringLiteral("Yılan ve merdiven"),
            .kisiMetni = QStringLiteral("2–8 kişi · masa oyunu"),
            .ikon = QStringLiteral("yilan"),
            .ayarlar = {ortak_ayar::sure()},
            .grup = OyunGrubu::masa,
            .bitisGecikmesi = zarYarisiBitisGecikmesi};
}

MotorYapici motorKaydi_yilan_merdiven()
{
    return motorYapici<ZarYarisiMotoru>(QStringLiteral("yilan_merdiven"));
}
