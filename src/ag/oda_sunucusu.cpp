#include "ag/oda_sunucusu.h"

#include "ag/ag_gunlugu.h"
#include "ag/arka_plan.h"
#include "ag/oda_sureleri.h"
#include "ag/oyun_agi.h"
#include "ag/protokol.h"
#include "ag/tanimlayici_siniri.h"
#include "oyun_cekirdegi/oyun_motoru.h"
#include "uygulama/oturum.h"

#include <QPointer>

#include <algorithm>
#include <limits>

OdaSunucusu& OdaSunucusu::ben()
{
    static OdaSunucusu* tek = new OdaSunucusu(Oturum::ben(), OyunAgi::ben());
    return *tek;
}

OdaSunucusu::OdaSunucusu(Oturum& oturum, OyunAgi& oyunAgi)
    : _oturum(oturum), _oyunAgi(oyunAgi), _gunluk(AgGunlugu::ben())
{
}

OdaSunucusu::~OdaSunucusu()
{
    QObject::disconnect(_oturumDinlemesi);
    // Nothing that outlives this host may still call it.
    if (_acik) {
        _oyunAgi.yayinlaKancasi = nullptr;
        _oyunAgi.oyuncuyaGonderKancasi = nullptr;
        _oturum.hareketYayinci = nullptr;
        if (wsKancasi)
            wsKancasi({});
        if (odaBilgisiKancasi)
            odaBilgisiKancasi({});
    }
}

bool OdaSunucusu::_sifreli() const
{
    return !_oturum.sifre.isEmpty();
}

QString OdaSunucusu::_odaAdi() const
{
    return _oturum.oyuncular.empty() ? QStringLiteral("Oda") : _oturum.oyuncular.front()->ad;
}

int OdaSunucusu::_oturumKoltugu(const OyuncuRef& oyuncu) const
{
    const auto& liste = _oturum.oyuncular;
    const auto bulunan = std::find(liste.begin(), liste.end(), oyuncu);
    return bulunan == liste.end() ? -1 : static_cast<int>(bulunan - liste.begin());
}

void OdaSunucusu::baslat(std::function<void()> bitti)
{
    if (_acik || _basliyor) {
        if (bitti)
            bitti();
        return;
    }
    _basliyor = true;
    const quint64 nesil = ++_nesil;
    auto devam = [this, nesil, bitti](std::optional<quint16> port) mutable {
        // A stop while the server was starting: nothing opens.
        if (nesil != _nesil) {
            if (bitti)
                bitti();
            return;
        }
        _basliyor = false;
        _ac(port, nesil, std::move(bitti));
    };
    if (sunucuyuBaslatKancasi)
        sunucuyuBaslatKancasi(std::move(devam));
    else
        devam(std::nullopt);
}

void OdaSunucusu::_ac(std::optional<quint16> port, quint64 nesil, std::function<void()> bitti)
{
    if (wsKancasi)
        wsKancasi([this](std::unique_ptr<Baglanti> soket) { yeniBaglanti(std::move(soket)); });
    _acik = true;
    _oyunAgi.yayinlaKancasi = [this](const QString& metin) { yayinla(metin); };
    _oturum.hareketYayinci = [this](int koltuk, int poz) {
        yayinla(mesaj(QStringLiteral("lobi_hareket"), Json{{"k", koltuk}, {"p", poz}}));
    };
    if (odaBilgisiKancasi) {
        odaBilgisiKancasi([this]() -> std::optional<Json> {
            return Json{{"var", true},
                        {"ad", _odaAdi() + QStringLiteral(" odası")},
                        {"n", static_cast<int>(_oturum.oyuncular.size())},
                        {"sifreli", _sifreli()}};
        });
    }
    _oyunAgi.oyuncuyaGonderKancasi = [this](const OyuncuRef& oyuncu, const QString& metin) {
        oyuncuyaGonder(oyuncu, metin);
    };
    _oturum.anahtar = rastgeleHex(10);
    _sonSifre = _oturum.sifre;
    ArkaPlan::iste(QStringLiteral("oda"), QStringLiteral("Oda açık"));
    if (tvKancasi)
        tvKancasi();
    _oturumDinlemesi = _oturum.dinle(this, [this] { _oturumDegisti(); });
    _nabizZamanlayici.periyodik(oda::nabizAraligiMs, [this] { _nabizTurla(); });

    const int ilanPortu = port ? *port : odaPortu;
    _kesif.yayinaBasla(
        _odaAdi(), [this] { return static_cast<int>(_oturum.oyuncular.size()); }, ilanPortu,
        [this] { return _sifreli(); },
        [this, ben = QPointer<OdaSunucusu>(this), nesil, ilanPortu, bitti = std::move(bitti)] {
            if (ben && nesil == _nesil) {
                _gunluk.yaz(QStringLiteral("Oda açıldı: port ") + QString::number(ilanPortu) + QStringLiteral(", ")
                            + (_sifreli() ? QStringLiteral("şifreli") : QStringLiteral("şifresiz")));
                notifyListeners();
            }
            if (bitti)
                bitti();
        });
}

void OdaSunucusu::durdur(std::function<void()> bitti)
{
    if (_basliyor) {
        // The start still waits for the server: its continuation will see
        // the new generation and open nothing.
        ++_nesil;
        _basliyor = false;
        if (bitti)
            bitti();
        return;
    }
    if (!_acik) {
        if (bitti)
            bitti();
        return;
    }
    ++_nesil;
    _acik = false;
    _oyunAgi.yayinlaKancasi = nullptr;
    _oturum.hareketYayinci = nullptr;
    if (odaBilgisiKancasi)
        odaBilgisiKancasi({});
    _oyunAgi.oyuncuyaGonderKancasi = nullptr;
    _oyunAgi.hostKapat(true);
    ArkaPlan::birak(QStringLiteral("oda"));
    QObject::disconnect(_oturumDinlemesi);
    _nabizZamanlayici.iptal();
    _lobiZamanlayici.iptal();
    if (wsKancasi)
        wsKancasi({});
    const auto kopya = _baglantilar;
    _baglantilar.clear();
    for (const auto& b : kopya) {
        _beklemedenCikar(*b);
        _gonder(b, mesaj(QStringLiteral("oda_kapandi")));
        b->soket->kapat();
    }
    _tokenlar.clear();
    _koltukZamanlayicilari.clear();
    _katilimDenemeleri.clear();
    // Discovery answers later, perhaps after this host is gone.
    _kesif.durdur([this, ben = QPointer<OdaSunucusu>(this), bitti = std::move(bitti)] {
        if (ben) {
            _gunluk.yaz(QStringLiteral("Oda kapandı"));
            notifyListeners();
        }
        if (bitti)
            bitti();
    });
}

void OdaSunucusu::yayinla(const QString& metin)
{
    for (const auto& b : std::vector(_baglantilar)) {
        if (b->dogrulandi)
            _gonder(b, metin);
    }
}

void OdaSunucusu::oyuncuyaGonder(const OyuncuRef& oyuncu, const QString& metin)
{
    for (const auto& b : std::vector(_baglantilar)) {
        if (b->dogrulandi && b->oyuncu == oyuncu)
            _gonder(b, metin);
    }
}

std::vector<OdaSunucusu::BaglantiBilgisi> OdaSunucusu::baglantiBilgisi() const
{
    std::vector<BaglantiBilgisi> liste;
    for (const auto& b : _baglantilar) {
        if (b->dogrulandi)
            liste.push_back({b->oyuncu ? b->oyuncu->ad : QStringLiteral("?"), b->adres, b->gecikme});
    }
    return liste;
}

int OdaSunucusu::baglantiSayisi() const
{
    return static_cast<int>(std::count_if(_baglantilar.begin(), _baglantilar.end(),
                                          [](const BaglantiRef& b) { return b->dogrulandi; }));
}

bool OdaSunucusu::_listede(const BaglantiRef& baglanti) const
{
    return std::find(_baglantilar.begin(), _baglantilar.end(), baglanti) != _baglantilar.end();
}

void OdaSunucusu::yeniBaglanti(std::unique_ptr<Baglanti> soket)
{
    if (!soket)
        return;
    const QString adres = soket->adres();
    if (!_acik) {
        soket->kapat(1001);
        return;
    }
    _dogrulanmamisaYerAc(adres);
    soket->mesajSiniri(oda::katilmadanMesajBayti);

    auto baglanti = std::make_shared<BaglantiKaydi>();
    baglanti->soket = std::move(soket);
    baglanti->adres = adres;
    baglanti->sonGorulme = Zamanlayici::ben().simdi();
    _baglantilar.push_back(baglanti);
    baglanti->bekleyenYeri = _bekleyenler.ekle(adres, baglanti);
    _gunluk.yaz(QStringLiteral("Bağlantı geldi: ") + gunlukMetni(adres));
    _gonder(baglanti, mesaj(QStringLiteral("meydan"), Json{{"surum", 1}, {"sifreli", _sifreli()}}));

    const std::weak_ptr<BaglantiKaydi> zayif = baglanti;
    // A device answers the greeting at once: a socket that stays silent is
    // closed long before the join deadline.
    baglanti->dogrulamaSayaci.birKez(oda::ilkMesajSuresiMs, [this, zayif] {
        const auto b = zayif.lock();
        if (b && b->katilGeldi)
            b->dogrulamaSayaci.birKez(oda::dogrulamaSuresiMs - oda::ilkMesajSuresiMs, [this, zayif] { _dogrulanmadi(zayif); });
        else
            _dogrulanmadi(zayif);
    });
    baglanti->soket->metinGeldi = [this, zayif](const QString& cerceve) {
        if (const auto b = zayif.lock())
            _mesajGeldi(b, cerceve);
    };
    baglanti->soket->kapandi = [this, zayif] {
        if (const auto b = zayif.lock())
            _koptu(b);
    };
}

int OdaSunucusu::dogrulanmamisSiniri()
{
    return std::min(oda::dogrulanmamisSiniri, tanimlayiciSiniri() / 4);
}

// Sockets that never join hold the host's memory and time, and a cap that
// refused newcomers would lock everyone out for whoever fills it. So a
// newcomer is always let in, and at a cap a waiting socket is closed ("try
// again later"): at the address's own cap its oldest, so whoever fills it
// pushes out only his own; at the cap in all the oldest of an address drawn
// at random among those that hold the most waiting sockets, the newcomer
// counted with its own (AdresKurasi). A device's live socket (its address's
// only one, or the newest beside one that stalled, which goes first) is
// among the drawn only while every address holds one, which takes as many
// addresses as the cap; and then it goes with a chance of one in the cap at
// each push.
void OdaSunucusu::_dogrulanmamisaYerAc(const QString& adres)
{
    // Copies: closing takes them out of the lists they are read from.
    if (_bekleyenler.sayi(adres) >= oda::adresBasinaDogrulanmamis) {
        const BaglantiRef enEski = _bekleyenler.bekleyenler(adres).front();
        _kapat(enEski, 1013);
        return;
    }
    if (_bekleyenler.toplam() < dogrulanmamisSiniri())
        return;
    if (!_kura)
        _kura.emplace();
    if (const std::optional<BaglantiRef> cekilen = _bekleyenler.cek(adres, *_kura))
        _kapat(*cekilen, 1013);
}

void OdaSunucusu::_dogrulanmadi(const std::weak_ptr<BaglantiKaydi>& zayif)
{
    const auto b = zayif.lock();
    if (!b || b->dogrulandi || !_listede(b))
        return;
    _gunluk.yaz(QStringLiteral("Doğrulanmadı, kapatıldı: ") + gunlukMetni(b->adres));
    _kapat(b);
}

void OdaSunucusu::_mesajGeldi(const BaglantiRef& baglanti, const QString& cerceve)
{
    if (baglanti->reddedildi || !_listede(baglanti) || _mesajSeli(baglanti))
        return;
    const auto m = mesajCoz(cerceve);
    if (!m)
        return;
    baglanti->sonGorulme = Zamanlayici::ben().simdi();
    const QString tip = *jsonMetin((*m)["tip"]);
    if (!baglanti->dogrulandi) {
        if (tip == u"katil") {
            baglanti->katilGeldi = true;
            _katil(baglanti, *m);
        }
        return;
    }
    _kabulEdilmisMesaj(baglanti, *m, tip);
}

// Counts the frame; past the rate the connection is closed, a joined one as
// if it had dropped (its seat is held for a return).
bool OdaSunucusu::_mesajSeli(const BaglantiRef& baglanti)
{
    const qint64 simdi = Zamanlayici::ben().simdi();
    if (simdi - baglanti->saniyeBasi >= 1000) {
        baglanti->saniyeBasi = simdi;
        baglanti->saniyedeki = 0;
    }
    if (++baglanti->saniyedeki <= oda::saniyedeEnFazlaMesaj)
        return false;
    _gunluk.yaz(QStringLiteral("Mesaj seli, kapatıldı: ") + gunlukMetni(baglanti->adres));
    if (baglanti->dogrulandi) {
        baglanti->soket->kapat(1008);
        _koptu(baglanti);
    } else {
        _kapat(baglanti, 1008);
    }
    return true;
}

void OdaSunucusu::_kabulEdilmisMesaj(const BaglantiRef& baglanti, const Json& m, const QString& tip)
{
    const auto alan = [&m](const char* ad) { return m.contains(ad) ? m[ad] : Json(); };
    if (tip == u"nabiz_yanit") {
        const auto t = jsonTamsayi(alan("t"));
        if (!t)
            return;
        qint64 fark = 0;
        if (__builtin_sub_overflow(Zamanlayici::ben().duvarSaati(), *t, &fark))
            fark = *t < 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
        baglanti->gecikme = static_cast<int>(
            std::clamp<qint64>(fark, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        notifyListeners();
    } else if (tip == u"nabiz") {
        // Only a time goes back, never a value as it came.
        if (const auto t = jsonTamsayi(alan("t")))
            _gonder(baglanti, mesaj(QStringLiteral("nabiz_yanit"), Json{{"t", *t}}));
    } else if (tip == u"hazir") {
        baglanti->oyuncu->hazir = alan("deger") == Json(true);
        _oturum.notifyListeners();
    } else if (tip == u"lobi_hareket") {
        // Lobby emotes name session seats, whatever the engine's seats are.
        if (const auto poz = OyunAgi::tamDeger(alan("p")))
            _oturum.lobiHareketYap(_oturumKoltugu(baglanti->oyuncu), *poz, true);
    } else if (tip == u"oyun_eylem") {
        _oyunAgi.eylemGeldi(baglanti->oyuncu, m);
    } else if (tip == u"ayril") {
        _ayrildi(baglanti);
    } else {
        _gunluk.yaz(QStringLiteral("Bilinmeyen mesaj: ") + gunlukMetni(tip));
    }
}

void OdaSunucusu::_gonder(const BaglantiRef& baglanti, const QString& metin)
{
    baglanti->soket->gonder(metin);
}

void OdaSunucusu::_kapat(const BaglantiRef& baglanti, int kod)
{
    _listedenCikar(baglanti);
    baglanti->soket->kapat(kod);
}

void OdaSunucusu::_listedenCikar(const BaglantiRef& baglanti)
{
    std::erase(_baglantilar, baglanti);
    _beklemedenCikar(*baglanti);
}

void OdaSunucusu::_beklemedenCikar(BaglantiKaydi& baglanti)
{
    if (baglanti.bekleyenYeri) {
        _bekleyenler.cikar(*baglanti.bekleyenYeri);
        baglanti.bekleyenYeri.reset();
    }
}

void OdaSunucusu::_koptu(const BaglantiRef& baglanti)
{
    if (!_listede(baglanti))
        return;
    _listedenCikar(baglanti);
    if (!baglanti->dogrulandi)
        return;
    const bool yeniSoketiVar = std::any_of(_baglantilar.begin(), _baglantilar.end(), [&](const BaglantiRef& b) {
        return b->dogrulandi && b->istemciId == baglanti->istemciId;
    });
    if (yeniSoketiVar)
        return;
    baglanti->oyuncu->bagli = false;
    _gunluk.yaz(QStringLiteral("Koptu: ") + gunlukMetni(baglanti->oyuncu->ad) + QStringLiteral(" (30 sn bekleniyor)"));
    _oturum.notifyListeners();
    _koltukBekle(baglanti->oyuncu, *baglanti->istemciId);
}

void OdaSunucusu::_koltukBekle(const OyuncuRef& oyuncu, const QString& istemciId)
{
    auto& sayac = _koltukZamanlayicilari[istemciId];
    sayac = std::make_unique<Sayac>();
    sayac->birKez(oda::koltukBeklemeMs, [this, oyuncu, istemciId] {
        _koltukZamanlayicilari.erase(istemciId);
        if (oyuncu->bagli)
            return;
        if (_oyunAgi.motordaMi(oyuncu)) {
            _koltukBekle(oyuncu, istemciId);
        } else {
            _tokenlar.erase(istemciId);
            _oturum.oyuncuyuKaldir(oyuncu);
            _gunluk.yaz(QStringLiteral("Koltuk boşaltıldı: ") + gunlukMetni(oyuncu->ad));
        }
    });
}

void OdaSunucusu::_koltukZamanlayicisiniKaldir(const QString& istemciId)
{
    _koltukZamanlayicilari.erase(istemciId);
}

void OdaSunucusu::_ayrildi(const BaglantiRef& baglanti)
{
    _kapat(baglanti);
    if (!baglanti->oyuncu)
        return;
    _gunluk.yaz(QStringLiteral("Ayrıldı: ") + gunlukMetni(baglanti->oyuncu->ad));
    if (baglanti->istemciId) {
        _tokenlar.erase(*baglanti->istemciId);
        _koltukZamanlayicisiniKaldir(*baglanti->istemciId);
    }
    _oturum.oyuncuyuKaldir(baglanti->oyuncu);
}

void OdaSunucusu::cikar(const OyuncuRef& oyuncu)
{
    if (!oyuncu)
        return;
    for (const auto& b : std::vector(_baglantilar)) {
        if (b->oyuncu != oyuncu)
            continue;
        _gonder(b, mesaj(QStringLiteral("atildi")));
        _kapat(b);
    }
    if (oyuncu->istemciId) {
        _tokenlar.erase(*oyuncu->istemciId);
        _koltukZamanlayicisiniKaldir(*oyuncu->istemciId);
    }
    _gunluk.yaz(QStringLiteral("Çıkarıldı: ") + gunlukMetni(oyuncu->ad));
    // A removed device may know the room key; it must not walk back in with it.
    if (_acik)
        _oturum.anahtar = rastgeleHex(10);
    _oturum.oyuncuyuKaldir(oyuncu);
}

void OdaSunucusu::_nabizTurla()
{
    const qint64 simdi = Zamanlayici::ben().simdi();
    for (const auto& b : std::vector(_baglantilar)) {
        if (!b->dogrulandi || !_listede(b))
            continue;
        if (simdi - b->sonGorulme <= oda::sessizlikSiniriMs) {
            _gonder(b, mesaj(QStringLiteral("nabiz"), Json{{"t", Zamanlayici::ben().duvarSaati()}}));
        } else {
            _gunluk.yaz(QStringLiteral("Nabız yok: ") + gunlukMetni(b->oyuncu->ad));
            b->soket->kapat(1001);
            _koptu(b);
        }
    }
}

void OdaSunucusu::_oturumDegisti()
{
    if (!_acik)
        return;
    if (_sifreli() != _sifreliOnbellek) {
        _sifreliOnbellek = _sifreli();
        _kesif.yenile();
    }
    // A new password also makes a new room key: a key handed out with the
    // old password must not open the room past the new one.
    if (_oturum.sifre != _sonSifre) {
        _sonSifre = _oturum.sifre;
        _oturum.anahtar = rastgeleHex(10);
        // Listeners that already ran (the room link) see the new key too.
        _oturum.notifyListeners();
        return;
    }
    // One broadcast for a burst of changes, at most the delay after its
    // first: a device that changes something without pause must not hold
    // back everyone's lobby.
    if (!_lobiZamanlayici.aktif())
        _lobiZamanlayici.birKez(oda::lobiGecikmesiMs, [this] { lobiYayinla(); });
}

void OdaSunucusu::lobiYayinla()
{
    if (!_acik)
        return;
    ++_seq;
    const Json lobi = _oturum.lobiJson();
    for (const auto& b : std::vector(_baglantilar)) {
        if (!b->dogrulandi || !b->oyuncu)
            continue;
        Json alanlar{{"seq", _seq}, {"koltuk", _oyunAgi.koltukOf(b->oyuncu)}};
        for (const auto& [anahtar, deger] : lobi.items())
            alanlar[anahtar] = deger;
        _gonder(b, mesaj(QStringLiteral("lobi"), alanlar));
    }
    notifyListeners();
}
