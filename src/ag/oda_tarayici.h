#pragma once

#include "ag/kesif_datagrami.h"
#include "altyapi/degisim_bildirici.h"
#include "altyapi/zamanlayici.h"

#include <QHash>
#include <QList>

#include <functional>
#include <list>
#include <memory>
#include <utility>
#include <vector>

class MdnsTarama;
class QHostAddress;
class QUdpSocket;
struct MdnsOlayi;

// The joining side of discovery: an mDNS browse, a UDP socket that hears the
// hosts' announcements and answers, a broadcast query every 3 s and a query
// to every host of each local /24 at the start and every 12 s. Rooms are
// keyed by address: UDP data wins, an mDNS room is listed until UDP speaks
// for its address, and a room stays while a UDP sighting is at most 10 s old
// or its mDNS advert is not lost. While running, a sighting also stays until
// a sweep begun after it has had one tick to be answered: a room that only
// the sweep reaches is seen every 12 s. Like the host, a start is one
// generation that a stop or dispose cancels at its next step.
class OdaTarayici final : public DegisimBildirici {
public:
    static constexpr qint64 tikAraligiMs = 3000;
    static constexpr qint64 gorulmeSuresiMs = 10000;
    static constexpr int taramaTikleri = 4;
    static constexpr int taramaDilimi = 25;
    static constexpr qint64 taramaBeklemesiMs = 15;

    OdaTarayici();
    ~OdaTarayici() override;

    // Does nothing while running; bitti runs when the start is over or cancelled.
    void baslat(std::function<void()> bitti = {});
    // The rooms found stay listed.
    void durdur(std::function<void()> bitti = {});
    void dispose() override;

    bool calisiyor() const { return _calisiyor; }
    QList<OdaBilgisi> odalar() const;

    // What the socket's read event hands over for one datagram.
    void datagramGeldi(const QByteArray& veri, const QHostAddress& gonderen);
    // What the browse reports.
    void mdnsOlayi(const MdnsOlayi& olay);
    // The 3 s sweep of stale UDP sightings.
    void temizle();

private:
    struct Tarama;

    void _kapat();
    void _udpBaslat();
    void _oku();
    void _sorgula();
    void _tara24();
    void _taramaSur(Tarama* tarama);
    void _ekle(const OdaBilgisi& bilgi, bool mdns = false);
    std::vector<std::pair<QString, OdaBilgisi>>::iterator _bul(const QString& ip);
    void _gonder(const QHostAddress& hedef);

    std::vector<std::pair<QString, OdaBilgisi>> _odalar;
    QHash<QString, qint64> _udpGorulme;
    QHash<QString, QString> _mdnsAdlari;
    MdnsTarama* _mdnsTarama = nullptr;
    QUdpSocket* _soket = nullptr;
    Sayac _zamanlayici;
    bool _calisiyor = false;
    quint64 _nesil = 0;
    int _tik = 0;
    qint64 _sonTarama = 0;
    std::list<std::unique_ptr<Tarama>> _taramalar;
};
