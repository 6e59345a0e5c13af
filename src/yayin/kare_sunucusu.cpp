#include "yayin/kare_sunucusu.h"

#include "ag/ag_gunlugu.h"
#include "ag/protokol.h"
#include "ag/tanimlayici_siniri.h"
#include "altyapi/zamanlayici.h"
#include "yayin/http_istek.h"
#include "yayin/http_yanit.h"
#include "yayin/web_sayfalari.h"

#include <QNetworkInterface>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>
#include <exception>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <cerrno>

#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

const QByteArray htmlTuru = "text/html; charset=utf-8";
const QByteArray jsonTuru = "application/json; charset=utf-8";

QString asciiKucuk(QString metin)
{
    for (QChar& c : metin)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return metin;
}

QByteArray dosyaTuru(const QString& ad)
{
    const qsizetype nokta = ad.lastIndexOf(u'.');
    if (nokta < 0)
        return "application/octet-stream";
    const QString uzanti = asciiKucuk(ad.mid(nokta + 1));
    static const std::pair<const char*, const char*> tablo[] = {
        {"html", "text/html; charset=utf-8"},
        {"js", "text/javascript; charset=utf-8"},
        {"mjs", "text/javascript; charset=utf-8"},
        {"css", "text/css; charset=utf-8"},
        {"json", "application/json; charset=utf-8"},
        {"wasm", "application/wasm"},
        {"png", "image/png"},
        {"jpg", "image/jpeg"},
        {"svg", "image/svg+xml"},
        {"ico", "image/x-icon"},
        {"ttf", "font/ttf"},
        {"otf", "font/otf"},
        {"woff2", "font/woff2"},
        {"txt", "text/plain; charset=utf-8"},
        {"tsv", "text/plain; charset=utf-8"},
        {"bin", "application/octet-stream"},
    };
    for (const auto& [anahtar, tur] : tablo)
        if (uzanti == QLatin1String(anahtar))
            return tur;
    return "application/octet-stream";
}

// Logs the exception being handled, with what failed: called inside a catch.
void hatayiYaz(const QString& ne)
{
    QString neden = QStringLiteral("bilinmeyen hata");
    try {
        throw;
    } catch (const std::exception& e) {
        neden = gunlukMetni(QString::fromUtf8(e.what()));
    } catch (...) {
    }
    AgGunlugu::ben().yaz(ne + QStringLiteral(": ") + neden);
}

// A segment that could step out of the client's folder once joined with "/".
bool guvensizParca(const QString& parca)
{
    return parca == u"." || parca == u".." || parca.contains(u'/') || parca.contains(u'\\')
           || parca.contains(QChar(0));
}

// Every socket the server handles is one of these, made by _kabulEt: the
// connection carries its own deadline, so the timer dies with it, and counts
// itself out when it is deleted, whoever deletes it (Qt's WebSocket drops
// every signal connection of the socket it takes over).
class HttpBaglantisi : public QTcpSocket {
public:
    HttpBaglantisi(QObject* ebeveyn, std::shared_ptr<KareSunucusu::Sayim> sayim)
        : QTcpSocket(ebeveyn), _sayim(std::move(sayim))
    {
    }
    ~HttpBaglantisi() override
    {
        if (!_sayildi)
            return;
        basBekle(false);
        --_sayim->toplam;
        if (--_adres->second == 0)
            _sayim->adresler.erase(_adres);
        if (gidince)
            gidince();
    }

    void say(const QString& adres)
    {
        _adres = _sayim->adresler.try_emplace(adres).first;
        _sayildi = true;
        ++_sayim->toplam;
        ++_adres->second;
        basBekle(true);
    }

    // Until its request head is whole, and for a WebSocket until its handshake
    // is done; such a connection may make room for a newcomer.
    bool basBekliyor() const { return _basBekliyor; }
    void basBekle(bool bekliyor)
    {
        if (bekliyor == _basBekliyor || !_sayildi)
            return;
        _basBekliyor = bekliyor;
        if (bekliyor)
            _yer = _sayim->basBekleyenler.ekle(adres(), this);
        else
            _sayim->basBekleyenler.cikar(_yer);
    }

    const QString& adres() const { return _adres->first; }

    Sayac sure;
    // Waiting, unread, for its address to have room to read one more head.
    // Qt reads a byte of it and then stops watching the socket, so bytes
    // dripped into it cost the host nothing meanwhile.
    bool tutuluyor = false;
    // Its head was taken whole and handed on: nothing reads it as a head again.
    bool basAlindi = false;
    // Runs when it is deleted (a signal of it might have been dropped).
    std::function<void()> gidince;
    // The request head read so far (with what came behind it in the same
    // reads) and its parse, which goes on from where the last read ended.
    QByteArray bas;
    HttpBasCozucu cozucu;

private:
    std::shared_ptr<KareSunucusu::Sayim> _sayim;
    // Its address's entry in the counts, once counted.
    bool _sayildi = false;
    std::map<QString, int>::iterator _adres;
    AdresKurasi<QTcpSocket*>::Yer _yer;  // among the waiting connections, while waiting
    bool _basBekliyor = false;
};

HttpBaglantisi* baglanti(QTcpSocket* soket)
{
    return static_cast<HttpBaglantisi*>(soket);
}

// What taking a connection off the listening socket came to: one taken,
// none waiting, no room for another in the process or the system now, or a
// failure of that one connection only.
enum class Kabul { alindi, bekleyenYok, kaynakYok, tekil };

// One waiting connection, non-blocking and kept from child processes; its
// descriptor goes to tanitici, its peer to uzak.
#ifdef _WIN32
Kabul baglantiAl(qintptr dinleyen, sockaddr_storage& uzak, qintptr& tanitici)
{
    int uzunluk = static_cast<int>(sizeof uzak);
    const SOCKET soket = ::accept(static_cast<SOCKET>(dinleyen), reinterpret_cast<sockaddr*>(&uzak), &uzunluk);
    if (soket == INVALID_SOCKET) {
        const int hata = ::WSAGetLastError();
        if (hata == WSAEWOULDBLOCK)
            return Kabul::bekleyenYok;
        return hata == WSAEMFILE || hata == WSAENOBUFS ? Kabul::kaynakYok : Kabul::tekil;
    }
    u_long bloklamaz = 1;
    if (::ioctlsocket(soket, FIONBIO, &bloklamaz) != 0
        || !::SetHandleInformation(reinterpret_cast<HANDLE>(soket), HANDLE_FLAG_INHERIT, 0)) {
        ::closesocket(soket);
        return Kabul::tekil;
    }
    tanitici = static_cast<qintptr>(soket);
    return Kabul::alindi;
}

void taniticiKapat(qintptr tanitici)
{
    ::closesocket(static_cast<SOCKET>(tanitici));
}
#else
Kabul baglantiAl(qintptr dinleyen, sockaddr_storage& uzak, qintptr& tanitici)
{
    socklen_t uzunluk = sizeof uzak;
    const int soket = ::accept4(static_cast<int>(dinleyen), reinterpret_cast<sockaddr*>(&uzak), &uzunluk,
                                SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (soket < 0) {
        const int hata = errno;
        if (hata == EAGAIN || hata == EWOULDBLOCK)
            return Kabul::bekleyenYok;
        const bool tukendi = hata == EMFILE || hata == ENFILE || hata == ENOBUFS || hata == ENOMEM;
        return tukendi ? Kabul::kaynakYok : Kabul::tekil;
    }
    tanitici = soket;
    return Kabul::alindi;
}

void taniticiKapat(qintptr tanitici)
{
    ::close(static_cast<int>(tanitici));
}
#endif

bool ozelIpv4(const QHostAddress& adres)
{
    const quint32 deger = adres.toIPv4Address();
    const quint32 birinci = deger >> 24;
    const quint32 ikinci = (deger >> 16) & 0xFF;
    return birinci == 10 || (birinci == 172 && ikinci >= 16 && ikinci <= 31) || (birinci == 192 && ikinci == 168);
}

HttpYanit htmlYaniti(QByteArray sayfa)
{
    HttpYanit yanit;
    yanit.baslik("content-type", htmlTuru);
    yanit.govde = std::move(sayfa);
    return yanit;
}

}  // namespace

KareSunucusu& KareSunucusu::ben()
{
    static KareSunucusu* tek = new KareSunucusu;
    return *tek;
}

KareSunucusu::KareSunucusu(QObject* ebeveyn)
    : QObject(ebeveyn),
      _wsSunucu(new QWebSocketServer(QStringLiteral("kovirta"), QWebSocketServer::NonSecureMode, this))
{
    connect(_wsSunucu, &QWebSocketServer::newConnection, this, &KareSunucusu::_yeniWebSocket);
}

KareSunucusu::~KareSunucusu() = default;

bool KareSunucusu::baslat()
{
    if (_httpSunucu)
        return true;
    auto* sunucu = new QTcpServer(this);
    // A burst of connections that comes while the loop is busy waits in the
    // kernel rather than being dropped (its sender would try again only a
    // second later). The kernel caps it at net.core.somaxconn.
    sunucu->setListenBacklogSize(ayarlar.dinlemeKuyrugu);
    if (!sunucu->listen(ayarlar.adres, ayarlar.port) && !(ayarlar.port != 0 && sunucu->listen(ayarlar.adres, 0))) {
        delete sunucu;
        return false;
    }
    const QHostAddress& a = ayarlar.adres;
    const bool herArayuz = a == QHostAddress::AnyIPv4 || a == QHostAddress::Any || a == QHostAddress::AnyIPv6;
    ip = herArayuz ? evSahibiAdresiSec(QNetworkInterface::allAddresses()) : a.toString();
    // Connections are taken here rather than by Qt, which retries a failing
    // accept() at once for as long as the process is out of descriptors.
    sunucu->pauseAccepting();
    _kabulBildirici = new QSocketNotifier(sunucu->socketDescriptor(), QSocketNotifier::Read, sunucu);
    connect(_kabulBildirici, &QSocketNotifier::activated, this, &KareSunucusu::_kabulEt);
    _httpSunucu = sunucu;
    return true;
}

int KareSunucusu::baglantiSayisi() const
{
    return _sayim->toplam;
}

int KareSunucusu::toplamSinir() const
{
    return std::min(ayarlar.enFazlaBaglanti, tanimlayiciSiniri() / 2);
}

int KareSunucusu::basBekleyenSayisi() const
{
    return _sayim->basBekleyenler.toplam();
}

qint64 KareSunucusu::bekleyenBayt() const
{
    qint64 toplam = 0;
    for (const QTcpSocket* soket : findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly))
        toplam += soket->bytesToWrite();
    return toplam;
}

bool KareSunucusu::kabulDurakli() const
{
    return _kabulBildirici && !_kabulBildirici->isEnabled();
}

std::optional<quint16> KareSunucusu::port() const
{
    if (!_httpSunucu)
        return std::nullopt;
    return _httpSunucu->serverPort();
}

QString KareSunucusu::evSahibiAdresiSec(const QList<QHostAddress>& adresler)
{
    QList<QHostAddress> uygun;
    for (QHostAddress adres : adresler) {
        if (adres.isNull() || adres.isLoopback() || adres.isLinkLocal())
            continue;
        adres.setScopeId(QString());
        uygun.append(adres);
    }
    for (const QHostAddress& adres : uygun)
        if (adres.protocol() == QAbstractSocket::IPv4Protocol && ozelIpv4(adres))
            return adres.toString();
    if (!uygun.isEmpty())
        return uygun.first().toString();
    return QStringLiteral("127.0.0.1");
}

QString KareSunucusu::urlAdresi(const QString& adres)
{
    return adres.contains(u':') ? u'[' + adres + u']' : adres;
}

std::optional<QString> KareSunucusu::tarayiciAdresi() const
{
    if (!_httpSunucu || !ip)
        return std::nullopt;
    return QStringLiteral("http://%1:%2/tv").arg(urlAdresi(*ip)).arg(*port());
}

std::optional<QString> KareSunucusu::yayinAdresi() const
{
    if (!_httpSunucu || !ip)
        return std::nullopt;
    return QStringLiteral("http://%1:%2/yayin.ts").arg(urlAdresi(*ip)).arg(*port());
}

std::optional<QString> KareSunucusu::canliAdres(const QString& m) const
{
    if (!_httpSunucu || !ip)
        return std::nullopt;
    return QStringLiteral("http://%1:%2/canli.ts?m=").arg(urlAdresi(*ip)).arg(*port()) + m;
}

void KareSunucusu::_kabulEt()
{
    const qintptr dinleyen = _httpSunucu->socketDescriptor();
    // A bounded batch, so that a flood of connections leaves the UI its turn.
    for (int i = 0; i < 32; ++i) {
        if (_sayim->toplam >= toplamSinir() && _sayim->basBekleyenler.toplam() == 0) {
            // Readiness at the first turn means a connection is waiting that
            // can't be taken; later turns leave that to the next readiness.
            if (i == 0)
                _kabuluDuraklat();
            return;
        }
        sockaddr_storage uzak{};
        qintptr tanitici = -1;
        const Kabul kabul = baglantiAl(dinleyen, uzak, tanitici);
        if (kabul == Kabul::kaynakYok)
            _kabuluDuraklat();
        if (kabul == Kabul::bekleyenYok || kabul == Kabul::kaynakYok)
            return;
        if (kabul == Kabul::tekil)
            continue;
        const QString adres = QHostAddress(reinterpret_cast<const sockaddr*>(&uzak)).toString();
        // Closed before anything is built for it: a sender who reopens them
        // as fast as they are closed costs the host little.
        if (!_yerVar(adres)) {
            taniticiKapat(tanitici);
            continue;
        }
        auto* soket = new HttpBaglantisi(this, _sayim);
        if (!soket->setSocketDescriptor(tanitici)) {
            taniticiKapat(tanitici);
            delete soket;
            continue;
        }
        _baglantiGeldi(soket, adres);
    }
}

// Connections that send no request head would otherwise fill the cap and
// shut everyone out for as long as their sender keeps opening them: the
// oldest waiting connection of an address drawn at random among those that
// hold the most of them is dropped for the newcomer (AdresKurasi), so that
// sender pushes out mostly his own, and no timing of his makes another's
// the one that goes.
void KareSunucusu::_basBekleyeniBirak(const QString& adres)
{
    if (!_kura)
        _kura.emplace();
    const std::optional<QTcpSocket*> cekilen = _sayim->basBekleyenler.cek(adres, *_kura);
    if (!cekilen)
        return;
    (*cekilen)->abort();
    // Deleted now, so that it counts itself out at once.
    delete *cekilen;
}

void KareSunucusu::_kabuluDuraklat()
{
    // The waiting connections stay in the kernel's queue; a timer, not the
    // next readiness, lets accepting try again.
    _kabulBildirici->setEnabled(false);
    _kabulSayaci.birKez(ayarlar.kabulBeklemeMs, [this] { _kabulBildirici->setEnabled(true); });
}

// A peer address has its cap; and at the cap in all a newcomer of an
// address whose heads already wait to be read as many as it may read at once
// is turned away: it would push out another's waiting connection only to
// wait unread itself.
bool KareSunucusu::_yerVar(const QString& adres)
{
    const auto bulunan = _sayim->adresler.find(adres);
    if (bulunan != _sayim->adresler.end() && bulunan->second >= ayarlar.adresBasinaBaglanti)
        return false;
    return _sayim->toplam < toplamSinir() || _sayim->basBekleyenler.sayi(adres) < ayarlar.adresBasinaBasOkuma;
}

void KareSunucusu::_baglantiGeldi(QTcpSocket* soket, const QString& adres)
{
    // Taken at the cap in all: a waiting connection makes room.
    if (_sayim->toplam >= toplamSinir())
        _basBekleyeniBirak(adres);
    HttpBaglantisi* b = baglanti(soket);
    b->say(adres);
    connect(soket, &QTcpSocket::disconnected, this, [soket] { soket->deleteLater(); });
    connect(soket, &QTcpSocket::readyRead, this, [this, soket] { _basOku(soket); });
    _sureKoy(soket, ayarlar.basSuresiMs);
    b->gidince = [sunucu = QPointer<KareSunucusu>(this), adres = b->adres()] {
        if (sunucu)
            sunucu->_tutulanlariSonraSal(adres);
    };
    // Held until it sends: its first byte asks for a place to be read.
    b->tutuluyor = true;
    soket->setReadBufferSize(1);
}

// Every byte that arrives costs the host a turn of its loop, and a peer that
// drips its heads a byte at a time into many connections would make it turn
// for little else: of one address only a few heads are read at a time, the
// oldest first, and the others wait in the kernel, unread, until one of
// those is whole or gone. Their deadlines run meanwhile. A connection takes
// a place only once it has sent something, so a browser's sockets opened
// ahead and idle hold up none of its requests, which come whole and wait
// for nothing.
void KareSunucusu::_tutulanlariSal(const QString& adres)
{
    const std::list<QTcpSocket*>& liste = _sayim->basBekleyenler.bekleyenler(adres);
    int okunan = static_cast<int>(
        std::count_if(liste.begin(), liste.end(), [](QTcpSocket* s) { return !baglanti(s)->tutuluyor; }));
    std::vector<QPointer<QTcpSocket>> salinanlar;
    for (QTcpSocket* s : liste) {
        if (okunan >= ayarlar.adresBasinaBasOkuma)
            break;
        HttpBaglantisi* b = baglanti(s);
        if (!b->tutuluyor || s->bytesAvailable() == 0)
            continue;
        ++okunan;
        b->tutuluyor = false;
        s->setReadBufferSize(0);
        salinanlar.emplace_back(s);
    }
    // Read after the walk (a read may end connections of the list): what Qt
    // read of it before it stopped watching, and what else has come.
    for (const QPointer<QTcpSocket>& s : salinanlar)
        if (s)
            _basOku(s);
}

void KareSunucusu::_tutulanlariSonraSal(const QString& adres)
{
    QMetaObject::invokeMethod(
        this, [this, adres] { _tutulanlariSal(adres); }, Qt::QueuedConnection);
}

void KareSunucusu::_sureKoy(QTcpSocket* soket, qint64 ms)
{
    baglanti(soket)->sure.birKez(ms, [soket] {
        soket->abort();
        soket->deleteLater();
    });
}

void KareSunucusu::_sureyiKaldir(QTcpSocket* soket)
{
    baglanti(soket)->sure.iptal();
}

void KareSunucusu::_basOku(QTcpSocket* soket)
{
    HttpBaglantisi* b = baglanti(soket);
    if (b->tutuluyor) {
        // Its first byte: it may take a place now.
        _tutulanlariSal(b->adres());
        return;
    }
    if (b->basAlindi)
        return;
    // Only what came since the last read is parsed: a head dripped a byte at
    // a time costs what it costs whole. Read rather than peeked, so a
    // WebSocket upgrade gets its bytes put back before it is handed on.
    if (b->cozucu.durum() == BasDurumu::Eksik) {
        const qsizetype eski = b->bas.size();
        const qint64 gelen = std::min<qint64>(soket->bytesAvailable(), enBuyukBasBoyutu - eski);
        b->bas.resize(eski + gelen);
        b->bas.resize(eski + std::max<qint64>(soket->read(b->bas.data() + eski, gelen), 0));
        b->cozucu.besle(QByteArrayView(b->bas).sliced(eski));
    }
    const BasDurumu durum = b->cozucu.durum();
    if (durum == BasDurumu::Eksik)
        return;
    const HttpIstek& bekleyen = b->cozucu.istek();
    std::optional<int> red;
    if (durum != BasDurumu::Tamam)
        red = durum == BasDurumu::CokBuyuk ? 431 : 400;
    else if (bekleyen.parcaliGovde)
        red = 411;
    else if (bekleyen.govdeUzunlugu > ayarlar.enBuyukGovde)
        red = 413;
    // A body is read before the answer: closing on unread bytes resets the
    // connection, and the client may lose the answer with it. The upgrade
    // hands its bytes on untouched.
    else if (!bekleyen.websocketIstegi()
             && b->bas.size() + soket->bytesAvailable() < bekleyen.basUzunlugu + bekleyen.govdeUzunlugu)
        return;

    b->basAlindi = true;
    b->basBekle(false);
    _tutulanlariSonraSal(b->adres());
    disconnect(soket, &QTcpSocket::readyRead, this, nullptr);
    // Whatever follows (more requests) is not read, only dropped.
    connect(soket, &QTcpSocket::readyRead, this, [soket] { soket->skip(soket->bytesAvailable()); });
    _sureKoy(soket, ayarlar.yanitSuresiMs);

    if (red) {
        b->bas.clear();
        _yanitla(soket, HttpIstek(), HttpYanit::bos(*red));
        return;
    }
    // A copy: the connection may be gone when its handler returns.
    const HttpIstek istek = bekleyen;
    QPointer<QTcpSocket> izlenen(soket);
    try {
        _isle(soket, istek);
    } catch (...) {
        hatayiYaz(QStringLiteral("HTTP isteği işlenemedi (%1 %2)")
                      .arg(QString::fromLatin1(istek.yontem), gunlukMetni(QString::fromUtf8(istek.hedef))));
        // Nothing is sent for a failed handler, but the connection must not linger.
        if (izlenen) {
            izlenen->abort();
            izlenen->deleteLater();
        }
    }
    if (izlenen)
        baglanti(izlenen)->bas.clear();
}

void KareSunucusu::_yanitla(QTcpSocket* soket, const HttpIstek& istek, const HttpYanit& yanit)
{
    // A client that doesn't read gets the deadline's time and no more.
    _sureKoy(soket, ayarlar.yanitSuresiMs);
    QByteArray bayt = yanit.yaz(istek.yontem == "HEAD");
    // Clients that don't read, from as many addresses as they like, must not
    // make the host hold every answer they asked for.
    if (bekleyenBayt() + bayt.size() > ayarlar.yanitBellegi)
        bayt = HttpYanit::bos(503).yaz(false);
    soket->write(bayt);
    soket->disconnectFromHost();
}

void KareSunucusu::_isle(QTcpSocket* soket, const HttpIstek& istek)
{
    const QList<QString>& p = istek.yolParcalari;
    const qsizetype n = p.size();
    const auto tek = [&](const char* ad) { return n == 1 && p[0] == QLatin1String(ad); };
    const auto damgala = [this] { _tvSayfaZamani = Zamanlayici::ben().simdi(); };

    if (n == 2 && p[0] == u"f") {
        _tvKaresi(soket, istek, p[1]);
    } else if (tek("ws") && istek.websocketIstegi()) {
        if (!kokenUygun(istek)) {
            _yanitla(soket, istek, HttpYanit::bos(403));
            return;
        }
        _websocketaDevret(soket, istek);
    } else if (tek("canli.ts")) {
        _canliAkis(soket, istek);
    } else if (tek("yayin.ts")) {
        _kodluAkis(soket, istek);
    } else if (tek("kare.jpg")) {
        damgala();
        _tekKare(soket, istek);
    } else if (tek("akis-test")) {
        _yanitla(soket, istek, htmlYaniti(web_sayfalari::akisTesti()));
    } else if (tek("akis-test.mjpg")) {
        _akisTestiYayinla(soket, istek);
    } else if (tek("tv-akis.mjpg")) {
        damgala();
        _tvAkisi(soket, istek);
    } else if (tek("tv-olay")) {
        damgala();
        _sesOlaylariYaz(soket, istek);
    } else if (n == 2 && p[0] == u"ses") {
        _sesDosyasi(soket, istek, p[1]);
    } else if (tek("tv")) {
        _yanitla(soket, istek, htmlYaniti(web_sayfalari::tv()));
    } else if (tek("oda")) {
        _odaDurumu(soket, istek);
    } else if (n >= 1 && p[0] == u"oyun") {
        _webDosyasi(soket, istek);
    } else if (n >= 1) {
        _yanitla(soket, istek, HttpYanit::bos(404));
    } else {
        _yanitla(soket, istek, htmlYaniti(web_sayfalari::giris()));
    }
}

bool KareSunucusu::kokenUygun(const HttpIstek& istek) const
{
    const auto koken = istek.baslik("origin");
    if (!koken)
        return true;
    const auto evSahibi = istek.baslik("host");
    if (!evSahibi || !port())
        return false;
    // Host is "name[:port]" ("[v6]:port" for IPv6).
    const QUrl evSahibiUrl(QStringLiteral("http://") + QString::fromLatin1(*evSahibi), QUrl::StrictMode);
    if (!evSahibiUrl.isValid() || !_bizimAdimiz(evSahibiUrl.host()) || evSahibiUrl.port(*port()) != *port()
        || !evSahibiUrl.path().isEmpty() || !evSahibiUrl.userInfo().isEmpty())
        return false;
    const QUrl kokenUrl(QString::fromLatin1(*koken), QUrl::StrictMode);
    return kokenUrl.isValid() && kokenUrl.scheme() == u"http" && _bizimAdimiz(kokenUrl.host())
        && kokenUrl.port(80) == *port();
}

bool KareSunucusu::_bizimAdimiz(const QString& ad) const
{
    if (ad.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // Any other name is one a resolver could point anywhere: only addresses.
    const QHostAddress adres(ad);
    if (adres.isNull())
        return false;
    const QHostAddress& dinlenen = ayarlar.adres;
    if (dinlenen != QHostAddress::AnyIPv4 && dinlenen != QHostAddress::Any && dinlenen != QHostAddress::AnyIPv6)
        return adres.isEqual(dinlenen, QHostAddress::ConvertV4MappedToIPv4);
    const QList<QHostAddress> bizimkiler = QNetworkInterface::allAddresses();
    return std::any_of(bizimkiler.begin(), bizimkiler.end(), [&](const QHostAddress& a) {
        return a.isEqual(adres, QHostAddress::ConvertV4MappedToIPv4);
    });
}

void KareSunucusu::_websocketaDevret(QTcpSocket* soket, const HttpIstek& istek)
{
    // Qt's WebSocket server reads the handshake anew and waits for its
    // CRLF CRLF for as long as it takes, where a head of bare LF lines was
    // whole to us: until the handshake is done the connection keeps a head's
    // deadline and may make room for a newcomer.
    disconnect(soket, &QTcpSocket::readyRead, this, nullptr);
    baglanti(soket)->basBekle(true);
    _sureKoy(soket, ayarlar.basSuresiMs);
    // Qt's WebSocket server gets the handshake alone, put back into the
    // socket it was read from. Frames sent right behind it would be read
    // before the room has connected to the socket (and lost) and before the
    // size caps are set: they wait.
    QByteArray& bas = baglanti(soket)->bas;
    const QByteArray fazla = bas.sliced(istek.basUzunlugu) + soket->readAll();
    for (qsizetype i = istek.basUzunlugu - 1; i >= 0; --i)
        soket->ungetChar(bas.at(i));
    bas.clear();
    // A room's messages are small and each is awaited: Nagle would hold a
    // state behind the peer's delayed acknowledgement of the one before.
    soket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    std::erase_if(_wsDevirleri, [](const WsDevri& devir) { return !devir.soket; });
    _wsDevirleri.push_back({soket, fazla});
    _wsSunucu->handleConnection(soket);
}

void KareSunucusu::_yeniWebSocket()
{
    while (_wsSunucu->hasPendingConnections()) {
        QWebSocket* ws = _wsSunucu->nextPendingConnection();
        mesajSiniriKoy(*ws);
        connect(ws, &QWebSocket::disconnected, ws, &QObject::deleteLater);

        QPointer<QTcpSocket> tcp;
        QByteArray fazla;
        const auto devir = std::find_if(_wsDevirleri.begin(), _wsDevirleri.end(), [ws](const WsDevri& d) {
            return d.soket && d.soket->peerPort() == ws->peerPort() && d.soket->peerAddress() == ws->peerAddress();
        });
        if (devir != _wsDevirleri.end()) {
            tcp = devir->soket;
            fazla = devir->fazla;
            _wsDevirleri.erase(devir);
        }
        // The handshake is done: only the connection's count stays with it,
        // and the WebSocket's own watch takes over from the deadline.
        if (tcp) {
            baglanti(tcp)->basBekle(false);
            _tutulanlariSonraSal(baglanti(tcp)->adres());
            _sureyiKaldir(tcp);
        }

        if (!wsBaglantisi) {
            // No room is open: nobody would read this socket. A peer that
            // doesn't answer the close gets the deadline.
            ws->close(QWebSocketProtocol::CloseCodeGoingAway);
            if (tcp)
                _sureKoy(tcp, ayarlar.yanitSuresiMs);
            continue;
        }
        const QHostAddress uzak = ws->peerAddress();
        try {
            wsBaglantisi(ws, uzak.isNull() ? QString() : uzak.toString());
        } catch (...) {
            hatayiYaz(QStringLiteral("WebSocket odaya bağlanamadı"));
            ws->abort();
            continue;
        }
        if (!tcp)
            continue;
        _wsIzle(ws, tcp);
        if (tcp->isOpen() && !fazla.isEmpty()) {
            for (qsizetype i = fazla.size() - 1; i >= 0; --i)
                tcp->ungetChar(fazla[i]);
            Q_EMIT tcp->readyRead();
        }
    }
}

void KareSunucusu::_wsIzle(QWebSocket* ws, QTcpSocket* tcp)
{
    // Qt answers every ping and the room broadcasts to every player: a peer
    // that doesn't read would make the host buffer without end. Looked at
    // after every read (pings come in with reads) and on a timer (broadcasts).
    _wsIzlemleri.push_back({ws, tcp});
    connect(tcp, &QTcpSocket::readyRead, this, [this, ws = QPointer<QWebSocket>(ws), tcp] {
        if (ws && tcp->bytesToWrite() > ayarlar.wsBekleyenSiniri)
            ws->abort();
    });
    if (!_wsDenetimi.aktif())
        _wsDenetimi.periyodik(ayarlar.wsDenetimMs, [this] { _wsDenetle(); });
}

void KareSunucusu::_wsDenetle()
{
    std::erase_if(_wsIzlemleri, [](const WsIzlemi& izlem) { return !izlem.ws || !izlem.tcp; });
    // A copy: an abort reaches the room, which may send or close others.
    const std::vector<WsIzlemi> izlemler = _wsIzlemleri;
    for (const WsIzlemi& izlem : izlemler)
        if (izlem.ws && izlem.tcp && izlem.tcp->bytesToWrite() > ayarlar.wsBekleyenSiniri)
            izlem.ws->abort();
    if (_wsIzlemleri.empty())
        _wsDenetimi.iptal();
}

void KareSunucusu::_odaDurumu(QTcpSocket* soket, const HttpIstek& istek)
{
    Json bilgi = {{"var", false}};
    if (odaBilgisi)
        if (std::optional<Json> oda = odaBilgisi())
            bilgi = std::move(*oda);
    HttpYanit yanit;
    yanit.baslik("Content-Type", jsonTuru).baslik("Cache-Control", "no-store");
    yanit.govde = QByteArray::fromStdString(jsonYaz(bilgi));
    _yanitla(soket, istek, yanit);
}

KareSunucusu::VarlikSonucu KareSunucusu::_okuyucuYaniti(QTcpSocket* soket, const HttpIstek& istek,
                                                        std::function<HttpYanit(const QByteArray&)> yanit)
{
    auto cevaplandi = std::make_shared<bool>(false);
    return [this, hedef = QPointer<QTcpSocket>(soket), istek, yanit = std::move(yanit),
            cevaplandi](std::optional<QByteArray> bayt) {
        if (*cevaplandi || !hedef)
            return;
        *cevaplandi = true;
        try {
            _yanitla(hedef, istek, bayt ? yanit(*bayt) : HttpYanit::bos(404));
        } catch (...) {
            hatayiYaz(QStringLiteral("HTTP yanıtı yazılamadı (%1)").arg(gunlukMetni(QString::fromUtf8(istek.hedef))));
            hedef->abort();
            hedef->deleteLater();
        }
    };
}

void KareSunucusu::_webDosyasi(QTcpSocket* soket, const HttpIstek& istek)
{
    const QList<QString> parcalar = istek.yolParcalari.mid(1);
    for (qsizetype i = 0; i < parcalar.size(); ++i) {
        // An empty segment inside the path would join into "//" or a leading "/".
        const bool bosAraParca = parcalar[i].isEmpty() && i + 1 < parcalar.size();
        if (guvensizParca(parcalar[i]) || bosAraParca) {
            _yanitla(soket, istek, HttpYanit::bos(400));
            return;
        }
    }
    if (parcalar.isEmpty() && !istek.yolEgikleBiter) {
        _yanitla(soket, istek, HttpYanit::bos(301).baslik("Location", "/oyun/"));
        return;
    }
    const QString ad = parcalar.isEmpty() || parcalar.last().isEmpty() ? QStringLiteral("index.html")
                                                                        : parcalar.join(u'/');
    if (!webVarlikOkuyucu) {
        _yanitla(soket, istek, HttpYanit::bos(404));
        return;
    }
    webVarlikOkuyucu(ad, _okuyucuYaniti(soket, istek, [ad](const QByteArray& bayt) {
        HttpYanit yanit;
        yanit.baslik("Content-Type", dosyaTuru(ad))
            .baslik("Cache-Control", "no-cache")
            .baslik("Content-Length", QByteArray::number(bayt.size()));
        yanit.govde = bayt;
        return yanit;
    }));
}

void KareSunucusu::_sesDosyasi(QTcpSocket* soket, const HttpIstek& istek, const QString& ad)
{
    // Anchored as a whole: "$" alone would let a trailing newline through.
    static const QRegularExpression sesAdi(QRegularExpression::anchoredPattern(QStringLiteral("[a-z0-9_]+\\.(mp3|wav)")));
    if (!sesAdi.match(ad).hasMatch() || !sesDosyasiOkuyucu) {
        _yanitla(soket, istek, HttpYanit::bos(404));
        return;
    }
    sesDosyasiOkuyucu(ad, _okuyucuYaniti(soket, istek, [ad](const QByteArray& bayt) {
        HttpYanit yanit;
        yanit.baslik("Content-Type", ad.endsWith(u".wav") ? "audio/wav" : "audio/mpeg")
            .baslik("Cache-Control", "max-age=86400")
            .baslik("Content-Length", QByteArray::number(bayt.size()));
        yanit.govde = bayt;
        return yanit;
    }));
}
