/*
 * Keeps this device's connection to a room host. It opens a WebSocket, or uses acmaKancasi when
 * that is set, answers the host's greeting with a join, and dispatches each incoming JSON message
 * by its "tip" through a fixed table; every state change reaches listeners through _durumYap. The
 * generation counters _acmaNesli and _qrNesli let the late callbacks of abandoned opens and link
 * joins recognise themselves as stale. Once a join is accepted with a token, a dropped link moves
 * to yenidenBaglaniyor and is retried on a periodic timer until geriDonusSiniriMs have passed
 * since the first drop. The silence and answer watchdogs are judged a turn late through
 * sureDolunca.
 */
#include "ag/oda_istemcisi.h"

#include "ag/ag_gunlugu.h"
#include "ag/arka_plan.h"
#include "ag/oda_qr.h"
#include "ag/oda_sureleri.h"
#include "ag/oyun_agi.h"
#include "ag/protokol.h"
#include "uygulama/oturum.h"

#include <QUrl>
#include <QWebSocket>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Gives a null Json for a missing key, so callers can compare or type-check without a contains
// test first.
Json alan(const Json& m, const char* ad)
{
    return m.contains(ad) ? m[ad] : Json();
}

qint64 simdi()
{
    return Zamanlayici::ben().simdi();
}

// A deadline falls due on the counter and is judged on it a turn later, after
// what waited meanwhile has been read: a device whose own loop stood still (a
// busy machine, a long page build) must not blame the other side for frames
// that came in time and that it had not read yet.
void sureDolunca(Sayac& sayac, qint64 ms, std::function<void()> karar)
{
    // The first firing only rearms the same counter with zero delay, and karar runs on that second
    // turn. The counter is captured by reference, so it must outlive both turns.
    sayac.birKez(ms, [&sayac, karar = std::move(karar)]() mutable { sayac.birKez(0, std::move(karar)); });
}

// The platform's WebSocket client. The socket deletes itself at its end, so a
// connection handed on or given up never outlives its close for long.
void wsAc(const QString& host, int port, OdaIstemcisi::AcmaSonucu bitti)
{
    // An address that yields no host, such as an empty host string, is refused before any socket
    // is made.
    const QUrl adres(QStringLiteral("ws://%1:%2/ws").arg(host).arg(port));
    if (!adres.isValid() || adres.host().isEmpty()) {
        bitti(nullptr, QStringLiteral("adres geçersiz"));
        return;
    }
    auto* soket = new QWebSocket;
    mesajSiniriKoy(*soket, enUzunSunucuMesajiBayti);
    QObject::connect(soket, &QWebSocket::disconnected, soket, &QObject::deleteLater);
    struct Durum {
        bool bitti = false;
        QMetaObject::Connection acildi, hata;
        Sayac sinir;
    };
    // Durum is shared by the connected, error and timeout handlers, so only the first of them
    // decides; the others find bitti set and return.
    auto durum = std::make_shared<Durum>();
    const auto bitir = [durum, soket, bitti](bool basarili, const QString& hata) {
        if (durum->bitti)
            return;
        durum->bitti = true;
        QObject::disconnect(durum->acildi);
        QObject::disconnect(durum->hata);
        durum->sinir.iptal();
        // The signal connections and the limit are already cut at this point, so no later error or
        // timeout calls bitir again after the socket is handed on.
        if (basarili) {
            bitti(std::make_unique<WsBaglantisi>(soket, soket->peerAddress().toString(), enUzunSunucuMesajiBayti,
                                                 enFazlaBekleyenBayt),
                  {});
            return;
        }
        // On failure the socket is aborted and scheduled for deletion here, and the caller gets no
        // connection, only the error text.
        soket->abort();
        soket->deleteLater();
        bitti(nullptr, hata);
    };
    durum->acildi = QObject::connect(soket, &QWebSocket::connected, [bitir] { bitir(true, {}); });
    durum->hata = QObject::connect(soket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error),
                                   [bitir, soket](QAbstractSocket::SocketError) { bitir(false, soket->errorString()); });
    sureDolunca(durum->sinir, oda::acmaSiniriMs, [bitir] { bitir(false, QStringLiteral("zaman aşımı")); });
    // Opened last, after every handler is connected, so neither an early error nor an early
    // connection is missed.
    soket->open(adres);
}

}  // namespace

QString OdaIstemcisi::durumMetni(BaglantiDurumu durum)
{
    // The names are picked by the enum's numeric value, so this order has to match the order of
    // BaglantiDurumu's enumerators.
    static const char* const adlar[] = {"bosta", "baglaniyor", "bagli", "yenidenBaglaniyor",
                                        "koptu", "reddedildi", "sifreGerekli"};
    return QLatin1String(adlar[static_cast<int>(durum)]);
}

OdaIstemcisi& OdaIstemcisi::ben()
{
    // Never freed: screens may still listen while the program ends.
    static OdaIstemcisi* tek = [] {
        // Built on first use and wired to OyunAgi exactly once.
        auto* istemci = new OdaIstemcisi(Oturum::ben());
        OyunAgi::ben().istemciyeBagla(*istemci);
        return istemci;
    }();
    return *tek;
}

// _istemciId is 12 random hex digits for this run and goes with every join; _sonMesaj starts at
// construction time.
OdaIstemcisi::OdaIstemcisi(Oturum& oturum)
    : _oturum(oturum), _gunluk(AgGunlugu::ben()), _istemciId(rastgeleHex(12)), _sonMesaj(simdi())
{
}

OdaIstemcisi::~OdaIstemcisi()
{
    _kanaliBirak();
}

void OdaIstemcisi::baglan(const QString& host, int port, std::optional<QString> anahtar, std::optional<QString> sifre,
                          std::function<void()> bitti)
{
    // A public connect cancels any link join first; _baglan, which the link join also uses, leaves
    // that join running.
    _linkiBirak();
    _baglan(host, port, std::move(anahtar), std::move(sifre), std::move(bitti));
}

void OdaIstemcisi::_linkiBirak()
{
    ++_qrNesli;
    _qrZamanlayici.iptal();
}

void OdaIstemcisi::_baglan(const QString& host, int port, std::optional<QString> anahtar, std::optional<QString> sifre,
                           std::function<void()> bitti)
{
    // The old room is left quietly first; _ayril sets _bilerekAyrildi, which is cleared again
    // below for the new room.
    _ayril(true);
    _host = host;
    _port = port;
    _sifre = std::move(sifre);
    _anahtar = std::move(anahtar);
    // Token and drop time belong to the old room, so a drop in the new one is not retried until a
    // join there is accepted.
    _token.reset();
    _kopmaZamani.reset();
    // Another room's round trip says nothing of this one's.
    _gecikme = -1;
    _bilerekAyrildi = false;
    _durumYap(BaglantiDurumu::baglaniyor);
    _baglantiAc(std::move(bitti));
}

void OdaIstemcisi::_baglantiAc(std::function<void()> bitti)
{
    // Each open gets a new generation number; the result callback compares it with the current one
    // to tell a wanted open from an abandoned one.
    const quint64 nesil = ++_acmaNesli;
    _aciliyor = true;
    auto sonuc = [this, nesil, bitti = std::move(bitti)](std::unique_ptr<Baglanti> baglanti, const QString& hata) {
        if (nesil != _acmaNesli) {
            // Given up meanwhile: its end must not disturb the current one.
            if (baglanti) {
                // Handlers are cleared before kapat so that closing a stale connection cannot
                // reach _koptu or _mesajGeldi.
                baglanti->metinGeldi = nullptr;
                baglanti->kapandi = nullptr;
                baglanti->kapat();
            }
        } else {
            _aciliyor = false;
            if (baglanti)
                _acildi(std::move(baglanti));
            else
                _acilamadi(hata);
        }
        // bitti runs in both branches, stale or not, so a link join waiting on it always moves on
        // to its next check.
        if (bitti)
            bitti();
    };
    if (acmaKancasi)
        acmaKancasi(_host, _port, std::move(sonuc));
    else
        wsAc(_host, _port, std::move(sonuc));
}

void OdaIstemcisi::_acmayiBirak()
{
    ++_acmaNesli;
    _aciliyor = false;
}

void OdaIstemcisi::_acildi(std::unique_ptr<Baglanti> baglanti)
{
    // Any previous channel is dropped, with its handlers cut, before the new one takes its place.
    _kanaliBirak();
    _kanal = std::move(baglanti);
    Baglanti* kanal = _kanal.get();
    _sonMesaj = simdi();
    _kanal->metinGeldi = [this](const QString& metin) { _mesajGeldi(metin); };
    // The raw pointer lets _koptu ignore a close from a channel that has since been replaced.
    _kanal->kapandi = [this, kanal] { _koptu(kanal); };
    _izlemeyiKur();
    // An open connection that is never greeted or answered must not wait forever.
    sureDolunca(_yanitZamanlayici, oda::yanitSiniriMs, [this] { _yanitSuresiDoldu(); });
}

void OdaIstemcisi::_acilamadi(const QString& hata)
{
    _gunluk.yaz(QStringLiteral("Bağlanılamadı (%1:%2): %3").arg(gunlukMetni(_host)).arg(_port).arg(hata));
    // During a reconnect a failed attempt leaves the state unchanged, and the periodic retry tries
    // again until its deadline.
    if (_durum != BaglantiDurumu::yenidenBaglaniyor)
        _durumYap(BaglantiDurumu::koptu, baglanilamadiMetni);
}

void OdaIstemcisi::_yanitSuresiDoldu()
{
    // Nothing to judge when the channel is already gone or the join has succeeded.
    if (!_kanal || _durum == BaglantiDurumu::bagli)
        return;
    _gunluk.yaz(QStringLiteral("Bağlanılamadı (%1:%2): oda yanıt vermedi").arg(gunlukMetni(_host)).arg(_port));
    // While reconnecting, an unanswered channel counts as a drop, so _koptu keeps the retry going
    // instead of giving up the room.
    if (_durum == BaglantiDurumu::yenidenBaglaniyor) {
        Baglanti* kanal = _kanal.get();
        _kanal->kapat();
        _koptu(kanal);
        return;
    }
    _kanaliBirak();
    _izleZamanlayici.iptal();
    _durumYap(BaglantiDurumu::koptu, yanitYokMetni);
}

void OdaIstemcisi::_mesajGeldi(const QString& cerceve)
{
    // Frames that fail to decode are dropped silently: they neither refresh the silence clock nor
    // run a handler.
    const auto cozulen = mesajCoz(cerceve, enUzunSunucuMesaji);
    if (!cozulen)
        return;
    const Json& m = *cozulen;
    _sonMesaj = simdi();
    // The host announces a running game right after the join's acceptance.
    const bool katilinca = std::exchange(_katilimYeni, false);
    if (const Isleyici isleyici = _isleyici(*jsonMetin(m["tip"])))
        (this->*isleyici)(m, katilinca);
}

OdaIstemcisi::Isleyici OdaIstemcisi::_isleyici(const QString& tip)
{
    // A linear search over a small static table; a tip with no entry gets nullptr and its message
    // is ignored.
    static const std::pair<QStringView, Isleyici> tablo[] = {
        {u"meydan", &OdaIstemcisi::_meydan},
        {u"katil_kabul", &OdaIstemcisi::_katilKabul},
        {u"katil_red", &OdaIstemcisi::_katilRed},
        {u"atildi", &OdaIstemcisi::_odadanCikarildi},
        {u"oda_kapandi", &OdaIstemcisi::_odaKapandi},
        {u"oyun_baslat", &OdaIstemcisi::_oyunBaslat},
        {u"oyun_durum", &OdaIstemcisi::_oyunDurumu},
        {u"oyun_ozel", &OdaIstemcisi::_oyunOzel},
        {u"oyun_kapandi", &OdaIstemcisi::_oyunKapandi},
        {u"hamle_red", &OdaIstemcisi::_hamleRed},
        {u"lobi_hareket", &OdaIstemcisi::_lobiHareketi},
        {u"lobi", &OdaIstemcisi::_lobi},
        {u"nabiz", &OdaIstemcisi::_nabiz},
        {u"nabiz_yanit", &OdaIstemcisi::_nabizYaniti},
    };
    for (const auto& [ad, isleyici] : tablo) {
        if (ad == tip)
            return isleyici;
    }
    return nullptr;
}

void OdaIstemcisi::_meydan(const Json& m, bool)
{
    const bool sifreli = alan(m, "sifreli") == Json(true);
    // A locked room with no password, key or token: the client leaves on purpose and asks for a
    // password, so the close that follows is not treated as a drop.
    if (sifreli && !_sifre && !_anahtar && !_token) {
        _bilerekAyrildi = true;
        _yanitZamanlayici.iptal();
        _durumYap(BaglantiDurumu::sifreGerekli);
        _kanaliBirak();
        _izleZamanlayici.iptal();
        return;
    }
    const Oyuncu& profil = _oturum.profil;
    Json katil{{"istemciId", _istemciId},
               {"ad", profil.ad.isEmpty() ? QStringLiteral("Oyuncu") : profil.ad},
               {"avatar", profil.avatar},
               {"renk", profil.renk}};
    // A token from an earlier acceptance replaces key and password; this is how a reconnect
    // rejoins its seat.
    if (_token) {
        katil["token"] = *_token;
    } else {
        if (_anahtar)
            katil["anahtar"] = *_anahtar;
        // The password is sent only to a room that says it is locked.
        if (sifreli && _sifre)
            katil["sifre"] = *_sifre;
    }
    _gonder(::mesaj(QStringLiteral("katil"), katil));
}

void OdaIstemcisi::_katilKabul(const Json& m, bool)
{
    const Json token = alan(m, "token");
    // A token of the wrong type rejects the whole message, as does a non-integer seat, while an
    // integer seat outside 0..enFazlaOyuncu-1 becomes -1.
    if (!token.is_null() && !token.is_string())
        return;
    int koltuk = -1;
    if (m.contains("koltuk")) {
        const auto k = jsonInt(m["koltuk"]);
        if (!k)
            return;
        if (*k >= 0 && *k < Oturum::enFazlaOyuncu)
            koltuk = *k;
    }
    // A null token clears the one held, which also rules out a retry after a later drop.
    _token = token.is_null() ? std::nullopt : jsonMetin(token);
    _koltuk = koltuk;
    _kopmaZamani.reset();
    _yenidenZamanlayici.iptal();
    _yanitZamanlayici.iptal();
    if (_oturum.mod != OdaModu::katilimci)
        _oturum.katilimciOlarak();
    ArkaPlan::iste(QStringLiteral("katilim"), QStringLiteral("Odaya bağlı"));
    const bool donus = alan(m, "donus") == Json(true);
    _gunluk.yaz(donus ? QStringLiteral("Odaya geri dönüldü") : QStringLiteral("Odaya katıldı"));
    // A game this device still shows is over for it unless it is back at its
    // seat and a game runs (the announcement that follows tells which); a
    // host that sends no number leaves that to its announcement.
    if (kopru.kapandi && (!donus || jsonTamsayi(alan(m, "oyunNo")) == 0))
        kopru.kapandi();
    // Set only at the end, so the next message sees katilinca true and this one does not.
    _katilimYeni = true;
    _durumYap(BaglantiDurumu::bagli);
}

void OdaIstemcisi::_katilRed(const Json& m, bool)
{
    const auto neden = jsonMetin(alan(m, "neden"));
    const QString metin = neden == u"sifre" ? QStringLiteral("Şifre yanlış.")
                          : neden == u"dolu" ? QStringLiteral("Oda dolu.")
                                             : QStringLiteral("Katılım reddedildi.");
    _gunluk.yaz(QStringLiteral("Red: ") + metin);
    // Marked as a deliberate leave so that the close that follows does not start a reconnect.
    _bilerekAyrildi = true;
    _yanitZamanlayici.iptal();
    _yenidenZamanlayici.iptal();
    _durumYap(BaglantiDurumu::reddedildi, metin);
}

void OdaIstemcisi::_odadanCikarildi(const Json&, bool)
{
    _odaBitti(QStringLiteral("Odadan çıkarıldın"), QStringLiteral("Oda sahibi seni odadan çıkardı."));
}

void OdaIstemcisi::_odaKapandi(const Json&, bool)
{
    _odaBitti(QStringLiteral("Oda kapandı"), QStringLiteral("Oda sahibi odayı kapattı."));
}

void OdaIstemcisi::_odaBitti(const QString& gunluk, const QString& mesaj)
{
    _bilerekAyrildi = true;
    _yanitZamanlayici.iptal();
    _yenidenZamanlayici.iptal();
    ArkaPlan::birak(QStringLiteral("katilim"));
    _gunluk.yaz(gunluk);
    _durumYap(BaglantiDurumu::koptu, mesaj);
    // The session closes after the state change, so listeners already see koptu with its message.
    _oturum.odaKapat();
}

void OdaIstemcisi::_oyunBaslat(const Json& m, bool katilinca)
{
    if (const auto oyun = jsonMetin(alan(m, "oyun")); oyun && kopru.baslat)
        kopru.baslat(*oyun, jsonTamsayi(alan(m, "oyunNo")), katilinca);
}

void OdaIstemcisi::_oyunDurumu(const Json& m, bool)
{
    if (kopru.durum)
        kopru.durum(m);
}

void OdaIstemcisi::_oyunOzel(const Json& m, bool)
{
    if (kopru.ozel)
        kopru.ozel(m);
}

void OdaIstemcisi::_oyunKapandi(const Json&, bool)
{
    if (kopru.kapandi)
        kopru.kapandi();
}

void OdaIstemcisi::_hamleRed(const Json& m, bool)
{
    const Json metin = alan(m, "mesaj");
    if (!metin.is_null() && !metin.is_string())
        return;
    if (kopru.hata)
        kopru.hata(metin.is_null() ? QStringLiteral("Hamle kabul edilmedi.") : *jsonMetin(metin));
}

void OdaIstemcisi::_lobiHareketi(const Json& m, bool)
{
    const auto k = jsonInt(alan(m, "k"));
    const auto p = jsonInt(alan(m, "p"));
    // Both k and p must be integers, otherwise nothing moves.
    if (k && p)
        _oturum.lobiHareketYap(*k, *p, false);
}

void OdaIstemcisi::_lobi(const Json& m, bool)
{
    if (m.contains("koltuk")) {
        const auto k = jsonInt(m["koltuk"]);
        if (!k)
            return;
        // An out-of-range seat number means no seat (-1); without the koltuk key the last known
        // seat is kept.
        _koltuk = *k >= 0 && *k < Oturum::enFazlaOyuncu ? *k : -1;
    }
    _oturum.lobiUygula(m, _koltuk);
}

void OdaIstemcisi::_nabiz(const Json& m, bool)
{
    // Only a time goes back, never a value as it came.
    if (const auto t = jsonTamsayi(alan(m, "t")))
        _gonder(::mesaj(QStringLiteral("nabiz_yanit"), Json{{"t", *t}}));
    // The delay is this device's own round trip: the two clocks are never compared.
    _gonder(::mesaj(QStringLiteral("nabiz"), Json{{"t", simdi()}}));
}

void OdaIstemcisi::_nabizYaniti(const Json& m, bool)
{
    const auto t = jsonTamsayi(alan(m, "t"));
    const qint64 su = simdi();
    // Only an answer to a time this device sent: never from the future.
    if (!t || *t > su)
        return;
    _gecikme = static_cast<int>(std::min<qint64>(su - *t, std::numeric_limits<int>::max()));
    notifyListeners();
}

void OdaIstemcisi::_izlemeyiKur()
{
    sureDolunca(_izleZamanlayici, oda::izlemeAraligiMs, [this] { _izle(); });
}

void OdaIstemcisi::_izle()
{
    if (!_kanal)
        return;
    // Before bagli the answer deadline rules; once joined, a host silent for longer than
    // sessizlikSiniriMs is treated as gone, and any decoded message, pulses included, resets the
    // silence clock.
    if (_durum != BaglantiDurumu::bagli || simdi() - _sonMesaj <= oda::sessizlikSiniriMs) {
        _izlemeyiKur();
        return;
    }
    _gunluk.yaz(QStringLiteral("Host nabzı yok"));
    Baglanti* kanal = _kanal.get();
    // Closed by hand with the pointer kept, because _koptu only acts on the current channel.
    _kanal->kapat();
    _koptu(kanal);
}

void OdaIstemcisi::_koptu(Baglanti* baglanti)
{
    // A close from any channel other than the current one is ignored.
    if (!baglanti || baglanti != _kanal.get())
        return;
    _kanaliBirak();
    _izleZamanlayici.iptal();
    _yanitZamanlayici.iptal();
    // A deliberate leave or a refused join ends here quietly, and the state set earlier stays.
    if (_bilerekAyrildi || _durum == BaglantiDurumu::reddedildi)
        return;
    // Without a token, or before the first acceptance, a drop is final; only a joined device
    // holding a token retries.
    if (!_token || _durum == BaglantiDurumu::baglaniyor) {
        _durumYap(BaglantiDurumu::koptu, QStringLiteral("Bağlantı kesildi."));
        return;
    }
    _gunluk.yaz(QStringLiteral("Bağlantı koptu, geri dönülüyor…"));
    // The first drop's time is kept across repeated drops within one reconnect, so the return
    // deadline counts from the first drop.
    if (!_kopmaZamani)
        _kopmaZamani = simdi();
    _durumYap(BaglantiDurumu::yenidenBaglaniyor);
    _yenidenZamanlayici.periyodik(oda::yenidenAraligiMs, [this] { _yenidenDene(); });
}

void OdaIstemcisi::_yenidenDene()
{
    if (_bilerekAyrildi || _durum != BaglantiDurumu::yenidenBaglaniyor) {
        _yenidenZamanlayici.iptal();
        return;
    }
    // Retries stay within geriDonusSiniriMs of the first drop; past that the room is given up and
    // the session is closed.
    if (_kopmaZamani && simdi() - *_kopmaZamani <= oda::geriDonusSiniriMs) {
        // One attempt at a time: one still opening ends by its own deadline.
        if (!_kanal && !_aciliyor)
            _baglantiAc({});
        return;
    }
    _yenidenZamanlayici.iptal();
    // An attempt still opening is given up with the room.
    _acmayiBirak();
    _kanaliBirak();
    _izleZamanlayici.iptal();
    _yanitZamanlayici.iptal();
    _durumYap(BaglantiDurumu::koptu, QStringLiteral("Odaya geri dönülemedi."));
    _oturum.odaKapat();
}

void OdaIstemcisi::ayril(bool sessiz)
{
    // A link join that is under way stops here: no further address is tried.
    _linkiBirak();
    _ayril(sessiz);
}

void OdaIstemcisi::_ayril(bool sessiz)
{
    // Set first so that the channel close below is not taken for a drop.
    _bilerekAyrildi = true;
    ArkaPlan::birak(QStringLiteral("katilim"));
    // The game bridge hears the end before the session is closed.
    if (kopru.kapandi)
        kopru.kapandi();
    _yenidenZamanlayici.iptal();
    _izleZamanlayici.iptal();
    _yanitZamanlayici.iptal();
    // An attempt still opening is abandoned; its late connection is closed.
    _acmayiBirak();
    // The host gets an ayril message only while a channel exists, and it is sent before the
    // channel is released.
    if (_kanal)
        _gonder(::mesaj(QStringLiteral("ayril")));
    _kanaliBirak();
    // Only a participant session is closed; other modes are left alone.
    if (_oturum.mod == OdaModu::katilimci)
        _oturum.odaKapat();
    if (!sessiz)
        _durumYap(BaglantiDurumu::bosta);
}

void OdaIstemcisi::baglanQr(const OdaQr& qr, std::function<void(bool)> bitti)
{
    // A new generation makes any earlier link join stop at its next check.
    const quint64 nesil = ++_qrNesli;
    _qrSonraki(std::make_shared<OdaQr>(qr), 0, nesil, std::move(bitti));
}

void OdaIstemcisi::_qrSonraki(std::shared_ptr<OdaQr> qr, int sira, quint64 nesil, std::function<void(bool)> bitti)
{
    const auto sonuc = [bitti](bool katildi) {
        if (bitti)
            bitti(katildi);
    };
    // Every address has been tried without success, so the join fails.
    if (sira >= qr->ipler.size()) {
        sonuc(false);
        return;
    }
    // Each address is tried with the link's key and no password, and bitti runs once that open
    // attempt ends, whether it succeeds or fails.
    _baglan(qr->ipler[sira], qr->p, qr->k, std::nullopt, [this, qr, sira, nesil, bitti, sonuc] {
        if (nesil != _qrNesli) {
            // The user left or started another join: no further address.
            sonuc(false);
            return;
        }
        const qint64 baslangic = simdi();
        _qrZamanlayici.periyodik(oda::qrYoklamaMs, [this, qr, sira, nesil, bitti, sonuc, baslangic] {
            if (nesil != _qrNesli) {
                _qrZamanlayici.iptal();
                sonuc(false);
                return;
            }
            // Polled every qrYoklamaMs: while still connecting within qrAdresSiniriMs it waits;
            // after that bagli ends in success, a refusal or password request ends in failure, and
            // any other state moves on to the next address.
            if (_durum == BaglantiDurumu::baglaniyor && simdi() - baslangic < oda::qrAdresSiniriMs)
                return;
            _qrZamanlayici.iptal();
            if (_durum == BaglantiDurumu::bagli) {
                sonuc(true);
            } else if (_durum == BaglantiDurumu::reddedildi || _durum == BaglantiDurumu::sifreGerekli) {
                sonuc(false);
            } else {
                // The next address starts on a fresh zero-delay turn rather than from inside this
                // periodic callback.
                _qrZamanlayici.birKez(0, [this, qr, sira, nesil, bitti] { _qrSonraki(qr, sira + 1, nesil, bitti); });
            }
        });
    });
}

void OdaIstemcisi::hazir(bool deger)
{
    _gonder(::mesaj(QStringLiteral("hazir"), Json{{"deger", deger}}));
}

void OdaIstemcisi::lobiHareket(int poz)
{
    _gonder(::mesaj(QStringLiteral("lobi_hareket"), Json{{"p", poz}}));
}

void OdaIstemcisi::oyunEylem(const QString& tur, const Json& deger)
{
    _gonder(::mesaj(QStringLiteral("oyun_eylem"), Json{{"e", tur}, {"v", deger}}));
}

void OdaIstemcisi::_gonder(const QString& metin)
{
    // A message sent while there is no channel, such as hazir during a reconnect, is dropped.
    if (_kanal)
        _kanal->gonder(metin);
}

// Every call notifies listeners, even when the state stays the same.
void OdaIstemcisi::_durumYap(BaglantiDurumu durum, const QString& mesaj)
{
    _durum = durum;
    _mesaj = mesaj;
    notifyListeners();
}

void OdaIstemcisi::_kanaliBirak()
{
    if (!_kanal)
        return;
    // The handlers are cut before closing so that the close cannot call back into _koptu; the
    // channel object is destroyed when the function returns.
    auto kanal = std::move(_kanal);
    kanal->metinGeldi = nullptr;
    kanal->kapandi = nullptr;
    kanal->kapat();
}
