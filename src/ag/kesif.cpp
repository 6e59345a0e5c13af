/*
 * Runs the host's side of LAN discovery. Kesif first takes the multicast lock through the native
 * channel, then starts an mDNS advert and a UDP socket; the socket broadcasts the room's
 * announcement on a timer and answers each query datagram with it. The kesif functions gather the
 * machine's addresses, derive and cache the broadcast targets, and let tests swap the network ends
 * and the interface list through hooks. A generation counter ties each asynchronous start to its
 * lock answer, so a stop or a newer start made while the lock was pending makes the old callback
 * skip the startup.
 */
#include "ag/kesif.h"

#include "ag/ag_gunlugu.h"
#include "ag/mdns_yayini.h"
#include "ag/yerel_kanal.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QPointer>
#include <QUdpSocket>
#include <QVariantMap>

namespace {

constexpr qint64 duyuruAraligiMs = 2000;

// Shared by every Kesif and by hedefler(); only yayinAdresleriniYenile() rewrites it, so it is
// empty until that first runs.
QStringList& onbellek()
{
    static QStringList adresler;
    return adresler;
}

}  // namespace

namespace kesif {

KesifAgi ag()
{
    return agKancasi ? agKancasi() : KesifAgi();
}

QStringList yerelIpler()
{
    if (yerelIplerKancasi)
        return yerelIplerKancasi();
    QStringList ipler;
    for (const QNetworkInterface& arayuz : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry& giris : arayuz.addressEntries()) {
            const QHostAddress ip = giris.ip();
            if (ip.isNull() || ip.isLoopback() || ip.isLinkLocal())
                continue;
            ipler << ip.toString();
        }
    }
    return ipler;
}

QStringList ipv4ler(const QStringList& adresler)
{
    QStringList sonuc;
    for (const QString& adres : adresler) {
        if (adres.contains(QLatin1Char('.')) && !adres.contains(QLatin1Char(':')))
            sonuc << adres;
    }
    return sonuc;
}

void yayinAdresleriniYenile()
{
    QStringList adresler;
    for (const QString& ip : ipv4ler(yerelIpler()))
        adresler << ip.left(ip.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".255");
    onbellek() = adresler;
}

const QStringList& yayinAdresleri()
{
    return onbellek();
}

QStringList hedefler()
{
    // The general address comes first even if the cache holds it too; repeats within the cache are
    // dropped here.
    QStringList liste{ag().genelYayin};
    for (const QString& adres : onbellek()) {
        if (!liste.contains(adres))
            liste << adres;
    }
    return liste;
}

void multicast(bool acik, std::function<void()> bitti)
{
    // The reply's content is ignored, so bitti runs on success and on failure alike.
    agKanali().cagir(QStringLiteral("multicastKilidi"), QVariantMap{{QStringLiteral("acik"), acik}},
                [bitti = std::move(bitti)](const KanalYaniti&) {
                    if (bitti)
                        bitti();
                });
}

}  // namespace kesif

Kesif::Kesif() = default;

Kesif::~Kesif()
{
    _kapat();
}

void Kesif::yayinaBasla(const QString& ad, std::function<int()> n, int port, std::function<bool()> sifreli,
                        std::function<void()> bitti)
{
    _kapat();
    _ad = ad;
    _n = std::move(n);
    _port = port;
    _sifreliMi = std::move(sifreli);
    // Each start and each stop bumps the counter, and the callback compares the value it captured,
    // so only the newest pending start can bring announcing up.
    const quint64 nesil = ++_nesil;
    // The QPointer keeps the callback from touching a Kesif destroyed while the lock request was
    // out; bitti still runs in that case.
    kesif::multicast(true, [bu = QPointer<Kesif>(this), nesil, bitti = std::move(bitti)] {
        // A stop (or a newer start) during the wait leaves nothing to do.
        if (bu && nesil == bu->_nesil) {
            // The broadcast cache is rebuilt after the lock arrives, so it follows the interfaces
            // as they are when announcing actually starts.
            kesif::yayinAdresleriniYenile();
            bu->_mdnsBaslat();
            bu->_udpBaslat();
            bu->_duyuruda = true;
        }
        if (bitti)
            bitti();
    });
}

void Kesif::yenile()
{
    if (!_duyuruda)
        return;
    // A name taken from another host stays taken: the renewal keeps the one in use.
    const int sira = _mdnsYayini ? _mdnsYayini->sira() : 1;
    // The password flag is fixed when _mdnsBaslat builds the advert, so a rebuild is the only way
    // for the TXT to follow it.
    _mdnsDurdur();
    _mdnsBaslat(sira);
}

void Kesif::durdur(std::function<void()> bitti)
{
    // Bumped before closing, so a start whose lock answer is still pending finds its generation
    // stale and only calls its own bitti.
    ++_nesil;
    _kapat();
    kesif::multicast(false, std::move(bitti));
}

void Kesif::_kapat()
{
    // Runs at every start, every stop and in the destructor; the advert and socket steps do
    // nothing when those are already gone.
    _duyuruda = false;
    _zamanlayici.iptal();
    _mdnsDurdur();
    if (_soket) {
        _soket->close();
        _soket->deleteLater();  // it may be the sender of the signal being handled
        _soket = nullptr;
    }
}

void Kesif::_mdnsBaslat(int sira)
{
    // The password flag and the addresses are read once here; later changes reach mDNS only
    // through yenile().
    _mdnsYayini = new MdnsYayini(_ad, static_cast<quint16>(_port), _sifreliMi(), kesif::ipv4ler(kesif::yerelIpler()),
                                 kesif::ag().mdns, sira);
    _mdnsYayini->setParent(this);
    QString hata;
    if (_mdnsYayini->baslat(&hata))
        AgGunlugu::ben().yaz(QStringLiteral("mDNS duyuru başladı"));
    else
        AgGunlugu::ben().yaz(QStringLiteral("mDNS duyuru hatası: ") + hata);
}

void Kesif::_mdnsDurdur()
{
    if (!_mdnsYayini)
        return;
    _mdnsYayini->durdur();
    _mdnsYayini->deleteLater();
    _mdnsYayini = nullptr;
}

void Kesif::_udpBaslat()
{
    const quint16 udpPortu = kesif::ag().udpPortu;
    auto* soket = new QUdpSocket(this);
    if (!soket->bind(QHostAddress(QHostAddress::AnyIPv4), udpPortu,
                     QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
        AgGunlugu::ben().yaz(QStringLiteral("UDP keşif hatası: ") + soket->errorString());
        // On a bind failure no socket is kept, so neither duyur() nor the timer runs, while the
        // mDNS advert already started stays up.
        delete soket;
        return;
    }
    // Qt enables broadcast on every UDP socket it opens.
    _soket = soket;
    connect(_soket, &QUdpSocket::readyRead, this, &Kesif::_istekGeldi);
    // One announcement at once, then one every 2000 ms until _kapat cancels the timer.
    duyur();
    _zamanlayici.periyodik(duyuruAraligiMs, [this] { duyur(); });
    AgGunlugu::ben().yaz(QStringLiteral("UDP keşif dinliyor/duyuruyor: ") + QString::number(udpPortu));
}

QByteArray Kesif::_duyuru() const
{
    // _n and _sifreliMi are called for each datagram, so every announcement carries the current
    // count and password flag.
    return kesifDuyurusu(_ad, _n(), _port, _sifreliMi());
}

void Kesif::duyur()
{
    if (!_soket)
        return;
    const QByteArray veri = _duyuru();
    const quint16 udpPortu = kesif::ag().udpPortu;
    for (const QString& hedef : kesif::hedefler()) {
        QHostAddress adres;
        // Targets that don't parse or aren't IPv4, such as a hook's value, are skipped because the
        // socket is bound to AnyIPv4.
        if (!adres.setAddress(hedef) || adres.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        _soket->writeDatagram(veri, adres, udpPortu);
    }
}

void Kesif::_istekGeldi()
{
    while (_soket && _soket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = _soket->receiveDatagram();
        const auto m = kesifCoz(datagram.data());
        // Anything that isn't a kesif_istek message, or has no usable sender port, gets no reply.
        if (!m || m->value("tip", std::string()) != "kesif_istek" || datagram.senderPort() <= 0)
            continue;
        // The reply goes straight to the asker's address and port, not by broadcast.
        _soket->writeDatagram(_duyuru(), datagram.senderAddress(), static_cast<quint16>(datagram.senderPort()));
    }
}
