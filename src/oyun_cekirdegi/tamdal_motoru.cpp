// Construction, the board, the view, the state map and the steps every part
// of the engine shares. Rounds are in tamdal_turlari.cpp, moves in
// tamdal_hareketleri.cpp, bots in tamdal_botlari.cpp.

#include "oyun_cekirdegi/tamdal_motoru.h"

#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "oyun_cekirdegi/tamdal/tamdal_sorulari.h"
#include "soru_bankasi/banka.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <stdexcept>

// Sets up a Tamdal game and holds the view, the state map and the steps the round and move code
// share. The constructor sizes every per-seat and per-cell list, lays out traps and chests with
// _tuzakKur and starts the first round. The getters and durumJson hide answers, options, choices,
// round gold and unsprung traps until the phase or mode shows them. Each view action resolves
// ben() and hands it to the matching …Kim action. Delayed steps run through _gec, whose one-shot
// timers live in _zamanlayicilar until they fire or dispose clears them.
std::vector<int> tamdalYakinRakipler(const TamdalGorunumu& g, int koltuk)
{
    const auto& basamak = g.basamak();
    const auto& gecti = g.gecti();
    const int n = static_cast<int>(std::min(basamak.size(), gecti.size()));
    std::vector<int> sonuc;
    if (koltuk < 0 || koltuk >= n)
        return sonuc;
    const int hucre = basamak[static_cast<std::size_t>(koltuk)];
    for (int i = 0; i < n; ++i) {
        const auto s = static_cast<std::size_t>(i);
        if (i != koltuk && !gecti[s] && basamak[s] >= 1 && std::abs(basamak[s] - hucre) <= 1)
            sonuc.push_back(i);
    }
    return sonuc;
}

TamdalMotoru::TamdalMotoru(AyarHaritasi ayarlar_, OyuncuListesi oyuncular_)
    : OyunMotoru(std::move(ayarlar_), std::move(oyuncular_))
{
    const auto n = _ortak.oyuncular.size();
    if (n < 2 || n > 8)
        throw std::logic_error("TamdalGame 2-8 oyuncuyla oynanır");
    // Read once: the board is laid out for the mode.
    _mod = ayar(QStringLiteral("mod"), 0, 0, 2);
    _altin.assign(n, 0);
    _basamak.assign(n, 0);
    _gecti.assign(n, false);
    _bitisSirasi.assign(n, 0);
    _verdi.assign(n, false);
    _puanlar.assign(n, 0);
    _cevaplar = QStringList(static_cast<qsizetype>(n));
    _secim.assign(n, -1);
    _secimMs.assign(n, 0);
    _cukurDustu.assign(n, false);
    _kilitli.assign(n, false);
    _hak.assign(n, 0);
    _tuzak.assign(tamdalHucreSayisi, 0);
    _hazine.assign(tamdalHucreSayisi, false);
    // Every cell starts at 20 gold, and _tuzakKur sets the later chests to 10.
    _hazineAltin.assign(tamdalHucreSayisi, 20);
    _hazineDegeri.assign(tamdalHucreSayisi, 0);
    _tuzakAcik.assign(tamdalHucreSayisi, false);
    _hazineAcik.assign(tamdalHucreSayisi, false);
    // _tuzakKur reads _mod and fills the lists just sized, so it has to come after both.
    _tuzakKur();
    // The starting seat is random, and mode 2's first draw round also starts from it.
    _ortak.sira = rastgele.sayi(static_cast<int>(n));
    // The dictionary questions of mode 1 come from the bank of the device
    // language, which loads on a worker meanwhile; until it is ready the
    // multiple-choice builder does without them.
    if (_mod == 1)
        Banka::al(tamdalTurkce() ? QStringLiteral("tr") : QStringLiteral("en")).hazirla();
    _turBaslat();
}

void TamdalMotoru::_tuzakKur()
{
    // k doubles mode 2's board: each of the six kinds appears 2k times, which gives 12 traps (24
    // in mode 2) and 7k chests.
    const int k = _mod == 2 ? 2 : 1;
    std::vector<int> turler;
    for (int tur = 1; tur <= tamdalCukur; ++tur)
        turler.insert(turler.end(), static_cast<std::size_t>(2 * k), tur);
    rastgele.karistir(turler);
    const int l = static_cast<int>(turler.size());

    std::vector<int> hucreler;
    if (_mod == 2) {
        // Gaps between sorted picks keep every two traps apart.
        std::vector<int> sayilar(static_cast<std::size_t>(57 - l));
        std::iota(sayilar.begin(), sayilar.end(), 0);
        rastgele.karistir(sayilar);
        sayilar.resize(static_cast<std::size_t>(l));
        std::sort(sayilar.begin(), sayilar.end());
        for (int j = 0; j < l; ++j)
            hucreler.push_back(sayilar[static_cast<std::size_t>(j)] + j + 4);
    } else {
        // Modes 0 and 1 may put traps on any of cells 4 to 59, side by side too.
        for (int h = 4; h <= 59; ++h)
            hucreler.push_back(h);
    }
    // Shuffling again pairs each chosen cell with a random kind.
    rastgele.karistir(hucreler);
    for (int j = 0; j < l; ++j)
        _tuzak[static_cast<std::size_t>(hucreler[static_cast<std::size_t>(j)])] = turler[static_cast<std::size_t>(j)];

    std::vector<int> bos;
    // Chests take trap-free cells from 3 to 59: in mode 2, 33 are left for 14 chests, and
    // otherwise 45 are left for 7.
    for (int h = 3; h <= 59; ++h) {
        if (_tuzak[static_cast<std::size_t>(h)] == 0)
            bos.push_back(h);
    }
    rastgele.karistir(bos);
    const int sandik = 7 * k;
    for (int j = 0; j < sandik; ++j) {
        const auto h = static_cast<std::size_t>(bos[static_cast<std::size_t>(j)]);
        _hazine[h] = true;
        // The first seven chests hold 20 gold, and any further ones (only in mode 2) hold 10.
        _hazineAltin[h] = j < 7 ? 20 : 10;
    }
}

void TamdalMotoru::dispose()
{
    // Pending timers are cleared before the base class disposes.
    _zamanlayicilar.clear();
    OyunMotoru::dispose();
}

// ---- the view

QString TamdalMotoru::soru() const
{
    return _faz == 0 ? QString() : _soru;
}

QStringList TamdalMotoru::cevaplar() const
{
    return _faz >= 2 ? _cevaplar : QStringList(static_cast<qsizetype>(_ortak.oyuncular.size()));
}

QStringList TamdalMotoru::secenekler() const
{
    return _mod == 1 && _faz >= 1 ? _secenekler : QStringList();
}

int TamdalMotoru::dogru() const
{
    return _mod == 1 && _faz >= 2 ? _dogru : -1;
}

std::vector<int> TamdalMotoru::secimler() const
{
    return _mod == 1 && _faz >= 2 ? _secim : std::vector<int>(_ortak.oyuncular.size(), -1);
}

std::vector<int> TamdalMotoru::gorunenTuzak() const
{
    std::vector<int> sonuc(tamdalHucreSayisi, 0);
    for (std::size_t h = 0; h < sonuc.size(); ++h) {
        // Unsprung traps read 0, so the view learns only the revealed ones.
        if (_tuzakAcik[h])
            sonuc[h] = _tuzak[h];
    }
    return sonuc;
}

int TamdalMotoru::ben() const
{
    // A device bound to one seat always acts for that seat.
    if (yerelKoltuk)
        return *yerelKoltuk;
    const int n = static_cast<int>(_ortak.oyuncular.size());
    if (_faz == 1) {
        // The next person on this device who still has to answer or choose.
        for (int i = 0; i < n; ++i) {
            const auto s = static_cast<std::size_t>(i);
            // Modes 0 and 2 skip the asker and pit-held seats here, while in mode 1 every seat
            // chooses.
            if ((i != _ortak.sira || _mod == 1) && !_gecti[s] && (!_kilitli[s] || _mod == 1) && !botMu(i) && !_verdi[s])
                return i;
        }
    }
    // Then comes the turn holder if human, then the first human seat before the door, and the turn
    // holder as a last resort.
    if (!botMu(_ortak.sira))
        return _ortak.sira;
    for (int i = 0; i < n; ++i) {
        if (!_gecti[static_cast<std::size_t>(i)] && !botMu(i))
            return i;
    }
    return _ortak.sira;
}

bool TamdalMotoru::benimSiram() const
{
    // Only mode 0 has a single seat's turn, in phases 0 and 3.
    return _mod == 0 && !_ortak.bitti && ben() == _ortak.sira && (_faz == 0 || _faz == 3);
}

std::optional<QString> TamdalMotoru::soruVer(const QString& soru, const QString& cevap)
{
    return soruKim(ben(), soru, cevap);
}

std::optional<QString> TamdalMotoru::cevapVer(const QString& cevap)
{
    return cevapKim(ben(), cevap);
}

bool TamdalMotoru::puanVer(const std::vector<int>& puanlar)
{
    const int k = ben();
    // Any device other than the asker's passes seat -1.
    return puanKim(k == _ortak.sira ? k : -1, puanlar);
}

bool TamdalMotoru::secimYap(int secim)
{
    return secimKim(ben(), secim);
}

bool TamdalMotoru::tirman()
{
    return tirmanKim(ben());
}

bool TamdalMotoru::arac(int arac)
{
    return aracKim(ben(), arac);
}

bool TamdalMotoru::tekme(int hedef)
{
    return tekmeKim(ben(), hedef);
}

bool TamdalMotoru::kapiyaTekme()
{
    return kapiTekmeKim(ben());
}

bool TamdalMotoru::kapidanGir()
{
    return kapiGirKim(ben());
}

bool TamdalMotoru::zarAt()
{
    return zarAtKim(ben());
}

// ---- the state map

Json TamdalMotoru::durumJson() const
{
    Json olaylar = Json::array();
    for (const TamdalOlay& o : _olaylar)
        olaylar.push_back(Json::array({o.no, o.tip, o.kim, o.hedef, o.a, o.b}));
    // Round gold reads as zeros until the move phase or the end of the game.
    const bool puanAcik = _faz == 4 || _ortak.bitti;

    Json m = temelJson();
    m["f"] = _faz;
    m["al"] = _altin;
    m["bs"] = _basamak;
    m["gc"] = birSifir(_gecti);
    m["bt"] = _bitisSirasi;
    m["kt"] = _kapiTekme;
    m["ka"] = _kapiAcik ? 1 : 0;
    m["zr"] = _zorluk;
    m["q"] = soru();
    m["v"] = birSifir(_verdi);
    m["ca"] = cevaplar();
    m["pr"] = puanAcik ? _puanlar : std::vector<int>(_ortak.oyuncular.size(), 0);
    m["os"] = _olaySayac;
    m["ev"] = std::move(olaylar);
    m["tz"] = gorunenTuzak();
    m["hz"] = birSifir(_hazineAcik);
    m["ky"] = birSifir(_kilitli);
    m["ik"] = _ilerlemeKapali ? 1 : 0;
    m["hk"] = _hak;
    m["ks"] = _kullanilan;
    m["md"] = _mod;
    m["so"] = secenekler();
    m["dg"] = dogru();
    m["sc"] = secimler();
    m["hv"] = _hazineDegeri;
    return m;
}

// ---- shared steps

bool TamdalMotoru::_aktif(int k) const
{
    return gecerliKoltuk(k) && !_gecti[static_cast<std::size_t>(k)];
}

int TamdalMotoru::_aktifSayisi() const
{
    // Counts seats not through the door, whether or not a pit holds them.
    return static_cast<int>(std::count(_gecti.begin(), _gecti.end(), false));
}

const TamdalSeviye& TamdalMotoru::_seviye() const
{
    // A _zorluk outside 0..4 uses the nearest level.
    return tamdalSeviyeler[static_cast<std::size_t>(std::clamp(_zorluk, 0, 4))];
}

void TamdalMotoru::_puanGuncelle()
{
    // The shown score is each seat's cell.
    _ortak.puan = _basamak;
}

void TamdalMotoru::_olay(int tip, int kim, int hedef, int a, int b)
{
    ++_olaySayac;
    // Only the last olaySiniri events stay, with the oldest dropped first, while no keeps counting
    // every event of the game.
    if (_olaylar.size() >= olaySiniri)
        _olaylar.erase(_olaylar.begin());
    _olaylar.push_back(TamdalOlay{.a = a, .b = b, .hedef = hedef, .kim = kim, .no = _olaySayac, .tip = tip});
}

void TamdalMotoru::_gec(int ms, std::function<void()> is)
{
    // A late call on a disposed engine wakes no timer.
    if (kapandi())
        return;
    // A std::list keeps each entry's iterator valid as others come and go, so a firing timer can
    // erase its own entry.
    const auto yer = _zamanlayicilar.emplace(_zamanlayicilar.end());
    yer->birKez(ms, [this, yer, is = std::move(is)] {
        // The entry is removed first, so is may schedule further steps; a step that fires after
        // dispose or after the game's end is dropped.
        _zamanlayicilar.erase(yer);
        if (kapandi() || _ortak.bitti)
            return;
        is();
    });
}

void TamdalMotoru::_kullanilanaEkle(const QString& soru)
{
    // Each question appears once, in the order of its first use.
    if (!_kullanilan.contains(soru))
        _kullanilan.append(soru);
}

QSet<QString> TamdalMotoru::_kullanilanKumesi() const
{
    return QSet<QString>(_kullanilan.cbegin(), _kullanilan.cend());
}

const QString& TamdalMotoru::_ad(int k) const
{
    // k must be a valid seat.
    return _ortak.oyuncular[static_cast<std::size_t>(k)]->ad;
}

OyunTanimi tanimKaydi_tamdal()
{
    // The mode setting's options map to _mod 0, 1 and 2, and the setup default is 1.
    return {.ad = QStringLiteral("TamdalGame"),
            .kisiMetni = QStringLiteral("2–8 kişi · soru, altın, tahta"),
            .ikon = QStringLiteral("tamdal"),
            .ayarlar = {{.anahtar = QStringLiteral("mod"), .ad = QStringLiteral("Mod"),
                         .min = 0, .max = 2, .varsayilan = 1, .adim = 1,
                         .secenekler = {QStringLiteral("Soru-Puan"), QStringLiteral("Çoktan seçmeli"),
                                        QStringLiteral("Şans (kura)")}}},
            .grup = OyunGrubu::ozgun};
}

MotorYapici motorKaydi_tamdal()
{
    return motorYapici<TamdalMotoru>();
}
