/*
 * Runs the machinery every game engine shares on top of the common state: settings reads, the
 * start-player wheel, the turn timer, bot moves and the logs of wrong answers and emotes. Three
 * Sayac timers drive the wheel, the countdown and bot moves. Their starters cancel the old timer
 * before arming a new one and arm nothing once kapandi() reports the engine disposed. Most helpers
 * change _ortak without notifying and leave the one notification to the calling step, while the
 * timer callbacks, carkBaslat, carkBitir, siraBaslat and emoteYap notify themselves.
 */
#include "oyun_cekirdegi/oyun_motoru.h"

#include "altyapi/metin_kes.h"
#include "altyapi/sinirla.h"
#include "ortak/karakter_hareketleri.h"
#include "soru_bankasi/sozluk.h"

#include <algorithm>
#include <limits>

OyunMotoru::OyunMotoru(AyarHaritasi ayarlar_, OyuncuListesi oyuncular_)
    : ayarlar(std::move(ayarlar_))
{
    _ortak.oyuncular = std::move(oyuncular_);
    _ortak.puan.assign(_ortak.oyuncular.size(), 0);
    _ortak.can.assign(_ortak.oyuncular.size(), 0);
}

OyunMotoru::~OyunMotoru() = default;

int OyunMotoru::ayar(const QString& anahtar, int yedek) const
{
    return ayar(anahtar, yedek, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int OyunMotoru::ayar(const QString& anahtar, int yedek, int enAz, int enCok) const
{
    // The value is widened to qint64 before clamping, so a stored value above int's range
    // saturates to the bound rather than wrapping.
    const qint64 deger = ayarlar.deger(anahtar).value_or(yedek);
    return static_cast<int>(sinirla<qint64>(deger, enAz, enCok));
}

void OyunMotoru::carkBaslat(std::function<void()> devam)
{
    sureDurdur();
    botIptal();
    _carkZamanlayici.iptal();
    // The last starter is excluded. With one seat that is the starter, the fallback below puts
    // every seat back in.
    std::vector<int> adaylar;
    const int n = static_cast<int>(_ortak.oyuncular.size());
    for (int i = 0; i < n; ++i) {
        if (i != oncekiBaslayan)
            adaylar.push_back(i);
    }
    if (adaylar.empty()) {
        for (int i = 0; i < n; ++i)
            adaylar.push_back(i);
    }
    if (!adaylar.empty())
        _ortak.carkH = adaylar[rastgele.sayi(static_cast<int>(adaylar.size()))];
    oncekiBaslayan = _ortak.carkH;
    _ortak.cark = true;
    _carkSonrasi = std::move(devam);
    _ortak.mesaj.clear();
    // A late call on a disposed engine (a fleet that completes the placement
    // after the screen left) must not wake a timer.
    if (!kapandi())
        _carkZamanlayici.birKez(carkMs, [this] { carkBitir(); });
    notifyListeners();
}

void OyunMotoru::carkBitir()
{
    // A disposed engine starts no turn from a late call.
    if (!_ortak.cark || kapandi())
        return;
    _carkZamanlayici.iptal();
    _ortak.cark = false;
    _ortak.sira = _ortak.carkH;
    // The slot is emptied before the call, so a continuation that spins a new wheel keeps its own
    // continuation.
    auto devam = std::move(_carkSonrasi);
    _carkSonrasi = nullptr;
    if (devam)
        devam();
    notifyListeners();
}

void OyunMotoru::botPlanla(std::function<void()> eylem, int ms)
{
    botIptal();
    // A late action on a disposed engine (a remote move after the screen
    // left) must not wake a timer.
    if (kapandi())
        return;
    // With the default 2200 ms the move comes 2200 to 3399 ms later.
    _botZamanlayici.birKez(static_cast<qint64>(ms) + rastgele.sayi(1200),
                           [this, eylem = std::move(eylem)] { _botDene(eylem, 0); });
}

void OyunMotoru::_botDene(const std::function<void()>& eylem, int beklenen)
{
    if (kapandi() || _ortak.bitti)
        return;
    // The check repeats every 150 ms while the screen is busy. Once 8000 ms of waiting has built
    // up, the action runs anyway.
    if (beklenen < 8000 && ekranMesgul && ekranMesgul()) {
        _botZamanlayici.birKez(150, [this, eylem, beklenen] { _botDene(eylem, beklenen + 150); });
        return;
    }
    eylem();
}

void OyunMotoru::botIptal()
{
    _botZamanlayici.iptal();
}

void OyunMotoru::sureBaslat(int saniye)
{
    _sureZamanlayici.iptal();
    if (kapandi())
        return;
    _ortak.sure = _ortak.kalan = saniye;
    _sureZamanlayici.periyodik(1000, [this] { _sureTik(); });
}

void OyunMotoru::_sureTik()
{
    // Compared before subtracting, so a negative start cannot underflow.
    if (_ortak.kalan <= 1) {
        _sureZamanlayici.iptal();
        _ortak.kalan = 0;
        // Starting at 3, the ticks go 3→2, 2→1, then 1→0, so sureDoldu runs on the third second.
        sureDoldu();
    } else {
        --_ortak.kalan;
    }
    notifyListeners();
}

void OyunMotoru::sureDurdur()
{
    _sureZamanlayici.iptal();
}

void OyunMotoru::siraSuresiBaslat(int yedekSaniye)
{
    sureBaslat(ayar(QStringLiteral("sure"), yedekSaniye));
}

void OyunMotoru::siraBaslat(int yedekSaniye, std::function<void()> botAdimi, int botMs)
{
    if (gecerliKoltuk(_ortak.sira)) {
        siraSuresiBaslat(yedekSaniye);
        if (botMu(_ortak.sira))
            botPlanla(std::move(botAdimi), botMs);
    }
    notifyListeners();
}

bool OyunMotoru::sonrakiOyuncu(const std::function<bool(int)>& atla)
{
    const int n = static_cast<int>(_ortak.oyuncular.size());
    // The seat index starts at 1, so the current seat comes last. With no seats the loop never
    // runs, which also avoids a modulo by zero.
    for (int i = 1; i <= n; ++i) {
        const int aday = (_ortak.sira + i) % n;
        if (!atla(aday)) {
            _ortak.sira = aday;
            return true;
        }
    }
    return false;
}

void OyunMotoru::oyunuBitir(const QString& metin)
{
    _ortak.bitti = true;
    sureDurdur();
    botIptal();
    _ortak.mesaj = metin;
}

void OyunMotoru::kazananlaBitir(int kazanan, const QString& metin)
{
    // Seats 0 and 1 are assumed. With scores {3,5} and seat 0 winning, seat 0 gets 6.
    const int kaybeden = 1 - kazanan;
    if (_ortak.puan[kaybeden] >= _ortak.puan[kazanan])
        _ortak.puan[kazanan] = _ortak.puan[kaybeden] + 1;
    oyunuBitir(metin);
}

QString OyunMotoru::puanSonucu() const
{
    if (_ortak.puan[0] == _ortak.puan[1])
        return QStringLiteral("Berabere!");
    return _ortak.oyuncular[_ortak.puan[0] > _ortak.puan[1] ? 0 : 1]->ad + QStringLiteral(" kazandı!");
}

Json OyunMotoru::birSifir(const std::vector<bool>& bayraklar)
{
    Json liste = Json::array();
    for (const bool bayrak : bayraklar)
        liste.push_back(bayrak ? 1 : 0);
    return liste;
}

bool OyunMotoru::benimSiram() const
{
    if (_ortak.bitti || _ortak.cark)
        return false;
    // Without a local seat, every valid non-bot seat counts as this device's.
    if (!yerelKoltuk)
        return gecerliKoltuk(_ortak.sira) && !botMu(_ortak.sira);
    return *yerelKoltuk == _ortak.sira;
}

std::vector<int> OyunMotoru::siralama() const
{
    return puanSiralamasi(_ortak.puan);
}

OrtakDurum OyunMotoru::ortakDurum() const
{
    OrtakDurum d = _ortak;
    // What the engine answers by its rules rather than holds.
    d.oyun = oyunKodu();
    d.sirali = siraliOyun();
    d.carkMs = carkMs;
    return d;
}

Json OyunMotoru::temelJson() const
{
    return ortakDurum().json();
}

void OyunMotoru::yanlisKaydet(int kim, const QString& metin)
{
    ++_ortak.ys;
    _ortak.yk = kim;
    // The counter and seat change even for blank text, so the screen still reacts.
    const QString kirpik = metin.trimmed();
    if (kirpik.isEmpty())
        return;
    const QString ad = gecerliKoltuk(kim) ? _ortak.oyuncular[static_cast<std::size_t>(kim)]->ad : QStringLiteral("?");
    const QString yazi =
        Sozluk::yasakli(metin) ? QStringLiteral("••••••") : ilkBirimler(kirpik, OrtakDurum::yanlisMetniSiniri);
    _ortak.yl.append(ad + QStringLiteral(": ") + yazi);
    // Only the newest enFazlaYanlis entries stay; the oldest go first.
    while (static_cast<std::size_t>(_ortak.yl.size()) > OrtakDurum::enFazlaYanlis)
        _ortak.yl.removeFirst();
}

void OyunMotoru::emoteYap(int kim, int poz)
{
    if (!gecerliKoltuk(kim) || !hareketBul(poz))
        return;
    ++_ortak.es;
    _ortak.ek = kim;
    _ortak.ep = poz;
    notifyListeners();
}

void OyunMotoru::dispose()
{
    DegisimBildirici::dispose();
    _sureZamanlayici.iptal();
    _botZamanlayici.iptal();
    _carkZamanlayici.iptal();
    _carkSonrasi = nullptr;
}
