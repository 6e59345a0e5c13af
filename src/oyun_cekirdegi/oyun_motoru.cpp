#include "oyun_cekirdegi/oyun_motoru.h"

#include "altyapi/metin_kes.h"
#include "altyapi/sinirla.h"
#include "ortak/karakter_hareketleri.h"
#include "soru_bankasi/sozluk.h"

#include <algorithm>
#include <limits>

OyunMotoru::OyunMotoru(AyarHaritasi ayarlar_, OyuncuListesi oyuncular_)
    : ayarlar(std::move(ayarlar_))
    , _oyuncular(std::move(oyuncular_))
    , _puan(_oyuncular.size(), 0)
    , _can(_oyuncular.size(), 0)
{
}

OyunMotoru::~OyunMotoru() = default;

int OyunMotoru::ayar(const QString& anahtar, int yedek) const
{
    return ayar(anahtar, yedek, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int OyunMotoru::ayar(const QString& anahtar, int yedek, int enAz, int enCok) const
{
    const qint64 deger = ayarlar.deger(anahtar).value_or(yedek);
    return static_cast<int>(sinirla<qint64>(deger, enAz, enCok));
}

void OyunMotoru::carkBaslat(std::function<void()> devam)
{
    sureDurdur();
    botIptal();
    _carkZamanlayici.iptal();
    std::vector<int> adaylar;
    const int n = static_cast<int>(_oyuncular.size());
    for (int i = 0; i < n; ++i) {
        if (i != oncekiBaslayan)
            adaylar.push_back(i);
    }
    if (adaylar.empty()) {
        for (int i = 0; i < n; ++i)
            adaylar.push_back(i);
    }
    if (!adaylar.empty())
        _carkH = adaylar[rastgele.sayi(static_cast<int>(adaylar.size()))];
    oncekiBaslayan = _carkH;
    _carkAktif = true;
    _carkSonrasi = std::move(devam);
    _mesaj.clear();
    // A late call on a disposed engine (a fleet that completes the placement
    // after the screen left) must not wake a timer.
    if (!kapandi())
        _carkZamanlayici.birKez(carkMs, [this] { carkBitir(); });
    notifyListeners();
}

void OyunMotoru::carkBitir()
{
    // A disposed engine starts no turn from a late call.
    if (!_carkAktif || kapandi())
        return;
    _carkZamanlayici.iptal();
    _carkAktif = false;
    _sira = _carkH;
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
    _botZamanlayici.birKez(static_cast<qint64>(ms) + rastgele.sayi(1200),
                           [this, eylem = std::move(eylem)] { _botDene(eylem, 0); });
}

void OyunMotoru::_botDene(const std::function<void()>& eylem, int beklenen)
{
    if (kapandi() || _bitti)
        return;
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
    _sure = _kalan = saniye;
    _sureZamanlayici.periyodik(1000, [this] { _sureTik(); });
}

void OyunMotoru::_sureTik()
{
    // Compared before subtracting, so a negative start cannot underflow.
    if (_kalan <= 1) {
        _sureZamanlayici.iptal();
        _kalan = 0;
        sureDoldu();
    } else {
        --_kalan;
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
    if (gecerliKoltuk(_sira)) {
        siraSuresiBaslat(yedekSaniye);
        if (botMu(_sira))
            botPlanla(std::move(botAdimi), botMs);
    }
    notifyListeners();
}

bool OyunMotoru::sonrakiOyuncu(const std::function<bool(int)>& atla)
{
    const int n = static_cast<int>(_oyuncular.size());
    for (int i = 1; i <= n; ++i) {
        const int aday = (_sira + i) % n;
        if (!atla(aday)) {
            _sira = aday;
            return true;
        }
    }
    return false;
}

void OyunMotoru::oyunuBitir(const QString& metin)
{
    _bitti = true;
    sureDurdur();
    botIptal();
    _mesaj = metin;
}

void OyunMotoru::kazananlaBitir(int kazanan, const QString& metin)
{
    const int kaybeden = 1 - kazanan;
    if (_puan[kaybeden] >= _puan[kazanan])
        _puan[kazanan] = _puan[kaybeden] + 1;
    oyunuBitir(metin);
}

QString OyunMotoru::puanSonucu() const
{
    if (_puan[0] == _puan[1])
        return QStringLiteral("Berabere!");
    return _oyuncular[_puan[0] > _puan[1] ? 0 : 1]->ad + QStringLiteral(" kazandı!");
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
    if (_bitti || _carkAktif)
        return false;
    if (!yerelKoltuk)
        return gecerliKoltuk(_sira) && !botMu(_sira);
    return *yerelKoltuk == _sira;
}

std::vector<int> OyunMotoru::siralama() const
{
    return puanSiralamasi(_puan);
}

OrtakDurum OyunMotoru::ortakDurum() const
{
    return {.oyun = oyunKodu(),
            .oyuncular = _oyuncular,
            .puan = _puan,
            .can = _can,
            .sira = _sira,
            .bitti = _bitti,
            .mesaj = _mesaj,
            .kalan = _kalan,
            .sure = _sure,
            .sirali = siraliOyun(),
            .cark = _carkAktif,
            .carkH = _carkH,
            .carkMs = carkMs,
            .yl = _yl,
            .ys = _ys,
            .yk = _yk,
            .es = _es,
            .ek = _emoteKim,
            .ep = _ep};
}

Json OyunMotoru::temelJson() const
{
    return ortakDurum().json();
}

void OyunMotoru::yanlisKaydet(int kim, const QString& metin)
{
    constexpr qsizetype metinSiniri = 30;
    constexpr qsizetype kayitSiniri = 8;
    ++_ys;
    _yk = kim;
    const QString kirpik = metin.trimmed();
    if (kirpik.isEmpty())
        return;
    const QString ad = gecerliKoltuk(kim) ? _oyuncular[static_cast<std::size_t>(kim)]->ad : QStringLiteral("?");
    const QString yazi = Sozluk::yasakli(metin) ? QStringLiteral("••••••") : ilkBirimler(kirpik, metinSiniri);
    _yl.append(ad + QStringLiteral(": ") + yazi);
    while (_yl.size() > kayitSiniri)
        _yl.removeFirst();
}

void OyunMotoru::emoteYap(int kim, int poz)
{
    if (!gecerliKoltuk(kim) || !hareketBul(poz))
        return;
    ++_es;
    _emoteKim = kim;
    _ep = poz;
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
