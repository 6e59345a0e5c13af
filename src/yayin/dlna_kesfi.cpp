/*
 * Runs one SSDP search for media renderers from a UDP socket bound to an ephemeral IPv4 port.
 * baslat opens the socket, arms the overall timer and sends the first M-SEARCH, and _ara resends
 * it on the schedule in tekrarlar. The description URL of each valid answer is fetched once
 * through the shared DlnaIstemcisi. _tanimGeldi merges the parsed device into _cihazlar by id and
 * reports the list. _bitir and durdur end the search, and clearing _calisiyor and _olaylar keeps
 * late answers from being reported.
 */
#include "yayin/dlna_kesfi.h"

#include "yayin/dlna_istemcisi.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QPointer>
#include <QUdpSocket>
#include <QVariant>

#include <algorithm>

namespace {

// UDP may lose a search: it goes out again at these times, in ms.
constexpr qint64 tekrarlar[] = {0, 1000, 2500};

}  // namespace

DlnaKesfi::DlnaKesfi(DlnaIstemcisi& istemci, Ayarlar ayarlar, Olaylar olaylar, QObject* ebeveyn)
    : QObject(ebeveyn), _istemci(istemci), _ayarlar(std::move(ayarlar)), _olaylar(std::move(olaylar))
{
}

DlnaKesfi::~DlnaKesfi()
{
    // Stops the timers and the socket and clears the events, so destruction reports nothing.
    durdur();
}

QByteArray DlnaKesfi::aramaIstegi()
{
    // The HOST line names the SSDP multicast group even when hedef is a unicast address. MX 2 lets
    // devices spread their answers over up to 2 seconds.
    return "M-SEARCH * HTTP/1.1\r\n"
           "HOST: 239.255.255.250:1900\r\n"
           "MAN: \"ssdp:discover\"\r\n"
           "MX: 2\r\n"
           "ST: urn:schemas-upnp-org:device:MediaRenderer:1\r\n"
           "\r\n";
}

void DlnaKesfi::baslat(qint64 sureMs)
{
    // A second start while the search is running is ignored.
    if (_calisiyor)
        return;
    _calisiyor = true;
    _soket = new QUdpSocket(this);
    if (!_soket->bind(QHostAddress::AnyIPv4, 0)) {
        const QString neden = _soket->errorString();
        // A bind failure is reported through the event loop, so hata never runs inside baslat.
        QMetaObject::invokeMethod(this, [this, neden] { _bitir(neden); }, Qt::QueuedConnection);
        return;
    }
    // A TTL of 2 limits how far the multicast search travels beyond the local link.
    _soket->setSocketOption(QAbstractSocket::MulticastTtlOption, QVariant(2));
    connect(_soket, &QUdpSocket::readyRead, this, &DlnaKesfi::_oku);
    _sure.birKez(sureMs, [this] { _bitir(std::nullopt); });
    _gonderim = 0;
    _ara();
}

void DlnaKesfi::_ara()
{
    const QByteArray istek = aramaIstegi();
    if (_ayarlar.hedef.isMulticast()) {
        // Out of every interface that can carry it, not only the default route's.
        for (const QNetworkInterface& arayuz : QNetworkInterface::allInterfaces()) {
            const auto bayraklar = arayuz.flags();
            if (!bayraklar.testFlag(QNetworkInterface::IsUp) || !bayraklar.testFlag(QNetworkInterface::IsRunning)
                || !bayraklar.testFlag(QNetworkInterface::CanMulticast) || bayraklar.testFlag(QNetworkInterface::IsLoopBack))
                continue;
            const auto adresler = arayuz.addressEntries();
            if (std::none_of(adresler.begin(), adresler.end(), [](const QNetworkAddressEntry& giris) {
                    return giris.ip().protocol() == QAbstractSocket::IPv4Protocol;
                }))
                continue;
            // Each eligible interface sends its own copy; interfaces without an IPv4 address were
            // skipped, since the socket is IPv4.
            _soket->setMulticastInterface(arayuz);
            _soket->writeDatagram(istek, _ayarlar.hedef, _ayarlar.port);
        }
    } else {
        _soket->writeDatagram(istek, _ayarlar.hedef, _ayarlar.port);
    }
    ++_gonderim;
    // The delays are differences of the cumulative times: after the send at 0, the second waits
    // 1000 ms and the third 1500 ms; nothing is scheduled after the third.
    if (_gonderim < static_cast<int>(std::size(tekrarlar)))
        _tekrar.birKez(tekrarlar[_gonderim] - tekrarlar[_gonderim - 1], [this] { _ara(); });
}

void DlnaKesfi::_oku()
{
    while (_soket && _soket->hasPendingDatagrams()) {
        // Reading one byte past the parser's cap means an oversized datagram reaches ssdpYanitiCoz
        // at a size it refuses, rather than cut down to one it would accept.
        const QNetworkDatagram datagram = _soket->receiveDatagram(dlna::enBuyukDatagram + 1);
        const auto yanit = dlna::ssdpYanitiCoz(datagram.data(), datagram.senderAddress());
        if (!yanit)
            continue;
        const QString konum = yanit->konum.toString(QUrl::FullyEncoded);
        // Keyed by the fully encoded URL, so a device that answers all three searches is fetched
        // once; no more than enFazlaKonum distinct descriptions are fetched per search.
        if (_konumlar.contains(konum) || _konumlar.size() >= enFazlaKonum)
            continue;
        _konumlar.insert(konum);
        // The fetch may finish after this object is destroyed; the QPointer is checked before this
        // is used.
        QPointer<DlnaKesfi> bekci(this);
        _istemci.getir(yanit->konum, [this, bekci, konumUrl = yanit->konum](const DlnaYaniti& tanim) {
            if (bekci && _calisiyor && tanim.basarili())
                _tanimGeldi(konumUrl, tanim.govde);
        });
    }
}

void DlnaKesfi::_tanimGeldi(const QUrl& konum, const QByteArray& xml)
{
    const std::optional<DlnaCihazi> cihaz = dlna::cihazTanimiCoz(xml, konum);
    if (!cihaz)
        return;
    const auto ayni = std::find_if(_cihazlar.begin(), _cihazlar.end(),
                                   [&](const DlnaCihazi& c) { return c.kimlik == cihaz->kimlik; });
    if (ayni != _cihazlar.end())
        *ayni = *cihaz;
    else
        _cihazlar.push_back(*cihaz);
    // A copy: the listener may stop the search while it runs.
    if (const auto liste = _olaylar.liste)
        liste(_cihazlar);
}

void DlnaKesfi::_bitir(const std::optional<QString>& hata)
{
    if (!_calisiyor)
        return;
    // Taken before durdur clears it, so bitti or hata can still run; a second _bitir finds
    // _calisiyor false, so at most one of them is reported.
    const Olaylar olaylar = std::move(_olaylar);
    durdur();
    if (hata && olaylar.hata)
        olaylar.hata(*hata);
    else if (!hata && olaylar.bitti)
        olaylar.bitti();
}

void DlnaKesfi::durdur()
{
    _calisiyor = false;
    _olaylar = {};
    _sure.iptal();
    _tekrar.iptal();
    // Once _soket is null, the loop in _oku stops.
    if (_soket) {
        _soket->close();
        _soket->deleteLater();
        _soket = nullptr;
    }
}
