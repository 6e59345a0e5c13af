/*
 * Drives a libmdnsd daemon through the C wrapper with a Qt UDP socket and a one-shot timer. _oku
 * filters incoming datagrams and feeds them to the daemon. _bosalt pulls each packet the daemon
 * wants to send, redirects traffic meant for the standard mDNS group to the configured group and,
 * when multicasting, writes it out of each suitable interface. Answers from the wrapper's callback
 * are queued in _bekleyen and handed to the owner only after the daemon call returns. gonder()
 * flushes, reports and re-arms the timer for the daemon's next wake-up, which keeps the daemon's
 * schedule running.
 */
#include "ag/mdns_motoru.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QPointer>
#include <QUdpSocket>
#include <QVariant>

#include <QtEndian>

#include <utility>

namespace {

const QHostAddress& kutuphaneGrubu()
{
    static const QHostAddress grup(QStringLiteral("224.0.0.251"));
    return grup;
}

// Keeps interfaces that are up, running, able to multicast, not loopback and holding at least one
// IPv4 address; the break lists each one once.
QList<QNetworkInterface> cokluYayinArayuzleri()
{
    QList<QNetworkInterface> arayuzler;
    for (const QNetworkInterface& arayuz : QNetworkInterface::allInterfaces()) {
        const auto bayraklar = arayuz.flags();
        if (!bayraklar.testFlag(QNetworkInterface::IsUp) || !bayraklar.testFlag(QNetworkInterface::IsRunning)
            || !bayraklar.testFlag(QNetworkInterface::CanMulticast)
            || bayraklar.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& giris : arayuz.addressEntries()) {
            if (giris.ip().protocol() == QAbstractSocket::IPv4Protocol) {
                arayuzler << arayuz;
                break;
            }
        }
    }
    return arayuzler;
}

}  // namespace

MdnsMotoru::MdnsMotoru(MdnsUcu ucu, std::function<void(const std::vector<MdnsKaydi>&)> yanitlar)
    : _ucu(std::move(ucu))
    , _yanitlar(std::move(yanitlar))
    , _sarmal(mdns_yeni(&MdnsMotoru::_yanitGeldi, this))
{
}

MdnsMotoru::~MdnsMotoru()
{
    _sayac.iptal();
    // mdns_sil returns at once on null, so a failed construction is destroyed without harm.
    mdns_sil(_sarmal);
}

// Runs inside daemon calls and only queues, so the owner's handler never re-enters the daemon in
// the middle of one.
void MdnsMotoru::_yanitGeldi(void* baglam, const MdnsYanit* y)
{
    MdnsKaydi kayit;
    kayit.ad = QString::fromUtf8(y->ad ? y->ad : "");
    kayit.tur = y->tur;
    kayit.canli = y->canli != 0;
    if (y->hedef)
        kayit.hedef = QString::fromUtf8(y->hedef);
    kayit.port = y->port;
    if (y->tur == MDNS_TUR_A)
        kayit.ipv4 = QHostAddress(qFromBigEndian(y->ipv4));
    if (y->veri && y->uzunluk > 0)
        kayit.veri = QByteArray(reinterpret_cast<const char*>(y->veri), static_cast<qsizetype>(y->uzunluk));
    static_cast<MdnsMotoru*>(baglam)->_bekleyen.push_back(std::move(kayit));
}

bool MdnsMotoru::ac(QString* hata)
{
    if (!_sarmal) {
        *hata = QString::fromUtf8(mdns_yeni_hatasi());
        return false;
    }
    _soket = new QUdpSocket(this);
    if (!_soket->bind(_ucu.baglanti, _ucu.baglantiPortu,
                      QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
        *hata = _soket->errorString();
        delete _soket;
        _soket = nullptr;
        return false;
    }
    if (_ucu.cokluYayin) {
        // Replies carry a hop limit of 255 so receivers can tell they came from the link.
        _soket->setSocketOption(QAbstractSocket::MulticastTtlOption, QVariant(255));
        // Loopback stays on so other sockets on this machine hear the group traffic too.
        _soket->setSocketOption(QAbstractSocket::MulticastLoopbackOption, QVariant(1));
        for (const QNetworkInterface& arayuz : cokluYayinArayuzleri())
            _soket->joinMulticastGroup(_ucu.grup, arayuz);
    }
    // The addresses are read once at open; an address gained later is not filtered.
    if (_kendiYanitlariniAt) {
        for (const QHostAddress& adres : QNetworkInterface::allAddresses()) {
            if (adres.protocol() == QAbstractSocket::IPv4Protocol)
                _kendiAdresler << adres;
        }
    }
    connect(_soket, &QUdpSocket::readyRead, this, &MdnsMotoru::_oku);
    return true;
}

void MdnsMotoru::_oku()
{
    while (_sarmal && _soket && _soket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = _soket->receiveDatagram();
        bool ipv4 = false;
        const quint32 gonderen = datagram.senderAddress().toIPv4Address(&ipv4);
        const QByteArray veri = datagram.data();
        if (!ipv4 || datagram.senderPort() <= 0)
            continue;
        // The top bit of byte 2 is the QR flag, so only responses from the machine's own addresses
        // are dropped, while its queries still reach the daemon.
        const bool yanit = veri.size() > 2 && (static_cast<unsigned char>(veri.at(2)) & 0x80);
        if (yanit && _kendiAdresler.contains(QHostAddress(gonderen)))
            continue;
        mdns_gelen(_sarmal, reinterpret_cast<const uint8_t*>(veri.constData()), static_cast<size_t>(veri.size()),
                   qToBigEndian(gonderen), static_cast<uint16_t>(datagram.senderPort()));
    }
    // After every read, answers or not: the owner also learns of conflicts here.
    // Its handler may close or delete this engine.
    const QPointer<MdnsMotoru> bu(this);
    _yanitlariVer(true);
    if (bu)
        gonder();
}

void MdnsMotoru::_yaz(const QByteArray& paket, const QHostAddress& hedef, quint16 port)
{
    // Unicast replies, and setups without multicast, go out once to the given address.
    if (!_ucu.cokluYayin || hedef != _ucu.grup) {
        _soket->writeDatagram(paket, hedef, port);
        return;
    }
    // One socket serves every network: the interface is chosen per send.
    for (const QNetworkInterface& arayuz : cokluYayinArayuzleri()) {
        _soket->setMulticastInterface(arayuz);
        _soket->writeDatagram(paket, hedef, port);
    }
}

void MdnsMotoru::_bosalt()
{
    // One buffer of the wrapper's maximum size is reused for every packet in the loop.
    QByteArray paket(MDNS_EN_BUYUK_PAKET, Qt::Uninitialized);
    quint32 ip = 0;
    quint16 port = 0;
    while (const size_t boy = mdns_giden(_sarmal, reinterpret_cast<uint8_t*>(paket.data()), &ip, &port)) {
        QHostAddress hedef(qFromBigEndian(ip));
        quint16 hedefPortu = qFromBigEndian(port);
        // The daemon only knows the standard group and port; the remap sends that traffic to the
        // configured group, such as a test's loopback port.
        if (hedef == kutuphaneGrubu() && hedefPortu == 5353) {
            hedef = _ucu.grup;
            hedefPortu = _ucu.grupPortu;
        }
        _yaz(paket.first(static_cast<qsizetype>(boy)), hedef, hedefPortu);
    }
}

void MdnsMotoru::gonder()
{
    if (!_sarmal || !_soket)
        return;
    _bosalt();
    const QPointer<MdnsMotoru> bu(this);
    _yanitlariVer(false);
    // _soket is checked again because the handler may have closed the engine; otherwise the next
    // gonder() comes after the daemon's wait, at most an hour.
    if (bu && _soket)
        _sayac.birKez(mdns_bekleme(_sarmal), [this] { gonder(); });
}

void MdnsMotoru::_yanitlariVer(bool bosDa)
{
    // bosDa is true only from _oku, which makes the owner hear after every read even with nothing
    // queued.
    if (_bekleyen.empty() && !bosDa)
        return;
    // The queue is swapped out before the call, so answers queued while the handler queries again
    // wait for the next delivery.
    const std::vector<MdnsKaydi> yanitlar = std::exchange(_bekleyen, {});
    if (_yanitlar)
        _yanitlar(yanitlar);
}

void MdnsMotoru::gruba(const QByteArray& paket)
{
    if (_soket)
        _yaz(paket, _ucu.grup, _ucu.grupPortu);
}

void MdnsMotoru::kapat()
{
    _sayac.iptal();
    if (!_soket)
        return;
    if (_sarmal) {
        // Shutdown makes the daemon queue its goodbyes, and _bosalt sends them; this has to happen
        // while the socket is still open.
        mdns_kapat(_sarmal);
        _bosalt();
    }
    // Queued answers are dropped without reaching the owner.
    _bekleyen.clear();
    _soket->close();
    _soket->deleteLater();
    _soket = nullptr;
}

void MdnsMotoru::sessizceUnut()
{
    // The old daemon is freed without a shutdown, so no goodbye is sent; if the new allocation
    // fails, _sarmal is null and gonder() and _oku stop working.
    mdns_sil(_sarmal);
    _sarmal = mdns_yeni(&MdnsMotoru::_yanitGeldi, this);
    _bekleyen.clear();
}
