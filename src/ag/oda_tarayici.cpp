/*
 * Finds rooms on the local network in three ways: mDNS browsing, UDP discovery requests to the
 * addresses kesif::hedefler gives, and a paced sweep of every host of each local /24. Found rooms
 * are kept in _odalar in the order they were first found, and listeners are told of each change. A
 * room heard over UDP stays until temizle finds it stale. A room found by mDNS stays until mDNS
 * loses it, and then only if UDP has not also seen it. Every start and stop bumps _nesil, so
 * callbacks and sweeps from an earlier run do nothing.
 */
#include "ag/oda_tarayici.h"

#include "ag/ag_gunlugu.h"
#include "ag/kesif.h"
#include "ag/mdns_tarama.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QPointer>
#include <QUdpSocket>

#include <algorithm>

// One running /24 sweep: the prefixes still to do and where it stands.
struct OdaTarayici::Tarama {
    quint64 nesil;
    QStringList onekler;
    QStringList kendi;  // the machine's own addresses, never queried
    qsizetype onek = 0;
    int konak = 1;
    Sayac bekleme;
};

OdaTarayici::OdaTarayici() = default;

OdaTarayici::~OdaTarayici()
{
    _kapat();
}

QList<OdaBilgisi> OdaTarayici::odalar() const
{
    QList<OdaBilgisi> liste;
    // Builds a copy in discovery order, because _odalar is a vector and not a map.
    for (const auto& [ip, bilgi] : _odalar)
        liste << bilgi;
    return liste;
}

void OdaTarayici::baslat(std::function<void()> bitti)
{
    // Calling it again while running starts nothing new, but bitti still runs.
    if (_calisiyor) {
        if (bitti)
            bitti();
        return;
    }
    _calisiyor = true;
    const quint64 nesil = ++_nesil;
    // The QPointer lets the continuation see whether the scanner was destroyed before multicast
    // came on. bitti runs whether or not the scan started.
    kesif::multicast(true, [bu = QPointer<OdaTarayici>(this), nesil, bitti = std::move(bitti)] {
        // A stop or dispose during the wait leaves nothing to start.
        if (bu && nesil == bu->_nesil) {
            OdaTarayici& t = *bu;
            t._mdnsTarama = new MdnsTarama(kesif::ag().mdns);
            t._mdnsTarama->setParent(&t);
            // This callback holds a plain reference to the scanner. _kapat clears it before
            // stopping the browser, so it never runs after a stop.
            t._mdnsTarama->olay = [&t](const MdnsOlayi& olay) { t.mdnsOlayi(olay); };
            QString hata;
            if (!t._mdnsTarama->baslat(&hata))
                AgGunlugu::ben().yaz(QStringLiteral("mDNS tarama hatası: ") + hata);
            t._udpBaslat();
            kesif::yayinAdresleriniYenile();
            t._tara24();
            t._sorgula();
            // The tick count restarts, so the first periodic sweep comes taramaTikleri ticks after
            // this start.
            t._tik = 0;
            t._zamanlayici.periyodik(tikAraligiMs, [&t] {
                t._sorgula();
                t.temizle();
                if (++t._tik % taramaTikleri == 0)
                    t._tara24();
            });
        }
        if (bitti)
            bitti();
    });
}

void OdaTarayici::_udpBaslat()
{
    auto* soket = new QUdpSocket(this);
    // Two bind attempts: first the shared discovery port, then any free port.
    const bool bagli = soket->bind(QHostAddress(QHostAddress::AnyIPv4), kesif::ag().udpPortu,
                                   QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)
        // Without the port only answers arrive, never the hosts' broadcasts.
        || soket->bind(QHostAddress(QHostAddress::AnyIPv4), 0);
    // Without a socket the scan goes on by mDNS alone, and _gonder and _sorgula skip their sends.
    if (!bagli) {
        AgGunlugu::ben().yaz(QStringLiteral("UDP tarama hatası: ") + soket->errorString());
        delete soket;
        return;
    }
    _soket = soket;
    connect(_soket, &QUdpSocket::readyRead, this, &OdaTarayici::_oku);
}

void OdaTarayici::durdur(std::function<void()> bitti)
{
    _kapat();
    kesif::multicast(false, std::move(bitti));
}

void OdaTarayici::dispose()
{
    _kapat();
    kesif::multicast(false);
    DegisimBildirici::dispose();
}

void OdaTarayici::_kapat()
{
    _calisiyor = false;
    // The bump makes a pending multicast continuation and any paused sweep see a newer run and
    // return.
    ++_nesil;
    _zamanlayici.iptal();
    _taramalar.clear();
    if (_mdnsTarama) {
        _mdnsTarama->olay = nullptr;
        _mdnsTarama->durdur();
        _mdnsTarama->deleteLater();  // its report may be what is running now
        _mdnsTarama = nullptr;
    }
    if (_soket) {
        _soket->close();
        _soket->deleteLater();
        _soket = nullptr;
    }
}

void OdaTarayici::_gonder(const QHostAddress& hedef)
{
    if (_soket)
        _soket->writeDatagram(kesifIstegi(), hedef, kesif::ag().udpPortu);
}

void OdaTarayici::_sorgula()
{
    if (!_soket)
        return;
    for (const QString& hedef : kesif::hedefler()) {
        QHostAddress adres;
        if (adres.setAddress(hedef) && adres.protocol() == QAbstractSocket::IPv4Protocol)
            _gonder(adres);
    }
}

void OdaTarayici::_tara24()
{
    _sonTarama = Zamanlayici::ben().simdi();
    auto tarama = std::make_unique<Tarama>();
    tarama->nesil = _nesil;
    tarama->kendi = kesif::yerelIpler();
    for (const QString& ip : kesif::ipv4ler(tarama->kendi))
        tarama->onekler << ip.left(ip.lastIndexOf(QLatin1Char('.')));
    Tarama* t = tarama.get();
    // Sweeps are kept in a list, so a new sweep can start while an older one is still paused.
    _taramalar.push_back(std::move(tarama));
    _taramaSur(t);
}

// Queries hosts until the next pause; the scanner's own events run in between.
void OdaTarayici::_taramaSur(Tarama* t)
{
    while (t->onek < t->onekler.size()) {
        while (t->konak <= 254) {
            // Checked before every send, so a stop or restart ends the sweep between two hosts.
            if (!_calisiyor || t->nesil != _nesil)
                return;
            const int konak = t->konak++;
            const QString hedef = t->onekler[t->onek] + QLatin1Char('.') + QString::number(konak);
            QHostAddress adres;
            if (!t->kendi.contains(hedef) && adres.setAddress(hedef)
                && adres.protocol() == QAbstractSocket::IPv4Protocol)
                _gonder(adres);
            // After each host whose number is a multiple of taramaDilimi, the sweep yields for
            // taramaBeklemesiMs. konak has already been advanced, so the sweep resumes at the next
            // host.
            if (konak % taramaDilimi == 0) {
                t->bekleme.birKez(taramaBeklemesiMs, [this, t] { _taramaSur(t); });
                return;
            }
        }
        ++t->onek;
        t->konak = 1;
    }
    // This destroys the Tarama that t points to, so nothing may use t after this line.
    _taramalar.remove_if([t](const auto& tarama) { return tarama.get() == t; });
}

void OdaTarayici::_oku()
{
    while (_soket && _soket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = _soket->receiveDatagram();
        datagramGeldi(datagram.data(), datagram.senderAddress());
    }
}

void OdaTarayici::datagramGeldi(const QByteArray& veri, const QHostAddress& gonderen)
{
    const auto m = kesifCoz(veri);
    // Datagrams that fail to decode, or whose tip is not "kesif", such as our own requests echoed
    // back, are ignored.
    if (!m || m->value("tip", std::string()) != "kesif")
        return;
    const auto oda = duyurudanOda(*m, gonderen);
    if (!oda)
        return;
    // The sighting time is what temizle later measures staleness against.
    _udpGorulme.insert(oda->ip, Zamanlayici::ben().simdi());
    _ekle(*oda);
}

void OdaTarayici::mdnsOlayi(const MdnsOlayi& olay)
{
    switch (olay.tur) {
    case MdnsOlayi::bulundu:
        if (_mdnsTarama)
            _mdnsTarama->coz(olay.ad);
        break;
    case MdnsOlayi::cozuldu:
        if (const auto oda = mdnstenOda(olay)) {
            _mdnsAdlari.insert(olay.ad, oda->ip);
            _ekle(*oda, true);
        }
        break;
    case MdnsOlayi::kayboldu: {
        // take also forgets the name. An empty result means the name never resolved to a room.
        const QString ip = _mdnsAdlari.take(olay.ad);
        if (ip.isEmpty() || _udpGorulme.contains(ip))
            break;
        if (const auto eski = _bul(ip); eski != _odalar.end()) {
            _odalar.erase(eski);
            notifyListeners();
        }
        break;
    }
    }
}

std::vector<std::pair<QString, OdaBilgisi>>::iterator OdaTarayici::_bul(const QString& ip)
{
    return std::find_if(_odalar.begin(), _odalar.end(), [&](const auto& oda) { return oda.first == ip; });
}

void OdaTarayici::_ekle(const OdaBilgisi& bilgi, bool mdns)
{
    const auto eski = _bul(bilgi.ip);
    // mDNS only adds rooms. A room already listed keeps its data, because UDP announcements take
    // precedence.
    if (eski != _odalar.end() && mdns)
        return;
    if (eski != _odalar.end()) {
        eski->second = bilgi;
    } else {
        _odalar.emplace_back(bilgi.ip, bilgi);
        AgGunlugu::ben().yaz(QStringLiteral("Oda bulundu: ") + gunlukMetni(bilgi.ad) + QLatin1Char(' ') + bilgi.ip
                             + QLatin1Char(':') + QString::number(bilgi.port));
    }
    // Listeners are notified on every update, even when the data has not changed.
    notifyListeners();
}

void OdaTarayici::temizle()
{
    const qint64 simdi = Zamanlayici::ben().simdi();
    bool silindi = false;
    for (auto it = _udpGorulme.begin(); it != _udpGorulme.end();) {
        // True when the latest sweep began after the room was last seen and a full tick has passed
        // since that sweep. The room has then had one sweep to answer and did not.
        const bool taramaSansiniKullandi = _sonTarama > it.value() && simdi - _sonTarama >= tikAraligiMs;
        // While scanning, a stale room is dropped only after missing a sweep. Once stopped, age
        // alone decides.
        if (simdi - it.value() <= gorulmeSuresiMs || (_calisiyor && !taramaSansiniKullandi)) {
            ++it;
            continue;
        }
        const QString ip = it.key();
        it = _udpGorulme.erase(it);
        // If mDNS still names the address, only the UDP record goes and the room stays listed.
        if (std::find(_mdnsAdlari.cbegin(), _mdnsAdlari.cend(), ip) != _mdnsAdlari.cend())
            continue;
        if (const auto oda = _bul(ip); oda != _odalar.end()) {
            _odalar.erase(oda);
            silindi = true;
        }
    }
    if (silindi)
        notifyListeners();
}
