/*
 * Runs a DNS-SD browse over an mDNS engine. baslat binds the engine, registers a lasting PTR query
 * for the room service type and schedules a re-ask timer whose interval doubles up to a minute.
 * Each batch of answers from the engine lands in _yanitlar. That method updates the Hizmet
 * entries, which are keyed by full instance name, queues A queries for newly learned SRV targets,
 * and then reports found, resolved and lost events through olay. coz adds SRV and TXT queries for
 * one instance, and durdur cancels the timer, closes the engine and forgets every service.
 */
#include "ag/mdns_tarama.h"

#include "ag/kesif_datagrami.h"
#include "ag/mdns_yayini.h"

#include <QPointer>

#include <algorithm>

namespace {

// Cap on the re-ask interval: starting at 1000 ms the waits go 2000, 4000, 8000, 16000, 32000,
// then 60000 and stay there.
constexpr qint64 enUzunAralikMs = 60000;

// Built once: a dot followed by the service type, the suffix that turns an instance name into a
// full name and back.
const QString& turEki()
{
    static const QString ek = QLatin1Char('.') + QLatin1String(mdnsHizmetTuru);
    return ek;
}

}  // namespace

MdnsTarama::MdnsTarama(MdnsUcu ucu)
    : _motor(new MdnsMotoru(std::move(ucu), [this](const std::vector<MdnsKaydi>& y) { _yanitlar(y); }))
{
    _motor->setParent(this);
}

bool MdnsTarama::baslat(QString* hata)
{
    if (!_motor->ac(hata))
        return false;
    mdns_sor(_motor->sarmal(), mdnsHizmetTuru, MDNS_TUR_PTR);
    _motor->gonder();
    _yeniden.birKez(_aralikMs, [this] { _yenidenSor(); });
    return true;
}

// The library asks three times and then only listens; a browse asks again
// now and then, less and less often, so a host it missed is still found.
void MdnsTarama::_yenidenSor()
{
    // The buffer holds MDNS_EN_BUYUK_PAKET bytes as mdns_soru requires; only the first boy bytes
    // it wrote are sent to the group.
    QByteArray paket(MDNS_EN_BUYUK_PAKET, Qt::Uninitialized);
    const size_t boy
        = mdns_soru(_motor->sarmal(), mdnsHizmetTuru, MDNS_TUR_PTR, reinterpret_cast<uint8_t*>(paket.data()));
    _motor->gruba(paket.first(static_cast<qsizetype>(boy)));
    _aralikMs = std::min(_aralikMs * 2, enUzunAralikMs);
    _yeniden.birKez(_aralikMs, [this] { _yenidenSor(); });
}

void MdnsTarama::coz(const QString& ad)
{
    // The caller passes only the instance part, so the type suffix is appended to get the full
    // name the cache answers for.
    const QByteArray tam = (ad + turEki()).toUtf8();
    mdns_sor(_motor->sarmal(), tam.constData(), MDNS_TUR_SRV);
    mdns_sor(_motor->sarmal(), tam.constData(), MDNS_TUR_TXT);
}

void MdnsTarama::durdur()
{
    _yeniden.iptal();
    _motor->kapat();
    _hizmetler.clear();
}

void MdnsTarama::_yanitlar(const std::vector<MdnsKaydi>& yanitlar)
{
    QStringList bulunan;
    QStringList biten;
    QStringList hedefler;
    for (const MdnsKaydi& y : yanitlar) {
        switch (y.tur) {
        case MDNS_TUR_PTR:
            // Only PTRs from the service type to a name with a non-empty instance part before the
            // suffix count; the suffix is compared without regard to case.
            if (y.ad != QLatin1String(mdnsHizmetTuru) || !y.hedef.endsWith(turEki(), Qt::CaseInsensitive)
                || y.hedef.size() == turEki().size())
                break;
            if (!y.canli) {
                // An expired PTR is only a candidate here; it is judged after the loop, against
                // what the cache still holds.
                biten << y.hedef;
            } else if (!_hizmetler.contains(y.hedef)) {
                _hizmetler.insert(y.hedef, Hizmet());
                bulunan << y.hedef;
            }
            break;
        case MDNS_TUR_SRV:
            // A changed target discards the addresses collected for the old one and queues A
            // queries for the new one; a repeated SRV with the same target keeps them, so a
            // refresh does not restart resolution.
            if (auto h = _hizmetler.find(y.ad); h != _hizmetler.end() && y.canli && !y.hedef.isEmpty()) {
                h->port = y.port;
                if (h->hedef != y.hedef) {
                    h->hedef = y.hedef;
                    h->adresler.clear();
                    hedefler << y.hedef;
                }
            }
            break;
        case MDNS_TUR_TXT:
            if (auto h = _hizmetler.find(y.ad); h != _hizmetler.end() && y.canli) {
                h->txtVar = true;
                h->txt = txtCoz(y.veri);
            }
            break;
        case MDNS_TUR_A:
            // Null addresses are ignored, and each address is added once to every service whose
            // target matches the record's name case-insensitively.
            if (!y.canli || y.ipv4.isNull())
                break;
            for (Hizmet& h : _hizmetler) {
                if (h.hedef.compare(y.ad, Qt::CaseInsensitive) == 0 && !h.adresler.contains(y.ipv4.toString()))
                    h.adresler << y.ipv4.toString();
            }
            break;
        default:
            break;
        }
    }

    // Sent when the engine plans its next step, right after this handler.
    for (const QString& hedef : hedefler) {
        const QByteArray ad = hedef.toUtf8();
        mdns_sor(_motor->sarmal(), ad.constData(), MDNS_TUR_A);
    }

    // Every report goes through olay, whose handler may stop this browse.
    QList<MdnsOlayi> olaylar;
    const auto ornek = [](const QString& tam) { return tam.chopped(turEki().size()); };
    for (const QString& tam : bulunan)
        olaylar.append({MdnsOlayi::bulundu, ornek(tam), {}, -1, {}});
    for (auto h = _hizmetler.begin(); h != _hizmetler.end(); ++h) {
        // A service is reported resolved once port and TXT are known and it holds more addresses
        // than last reported: with one address and later a second, cozuldu fires twice as
        // bildirilenAdres goes 0, 1, 2.
        if (h->port >= 0 && h->txtVar && h->adresler.size() > h->bildirilenAdres) {
            h->bildirilenAdres = h->adresler.size();
            olaylar.append({MdnsOlayi::cozuldu, ornek(h.key()), h->adresler, h->port, h->txt});
        }
    }
    for (const QString& tam : biten) {
        const QByteArray ad = tam.toUtf8();
        // Another live PTR for the instance in the cache keeps the service; an instance not in the
        // table was never reported found, so it is not reported lost either.
        if (!_hizmetler.contains(tam) || mdns_ptr_canli(_motor->sarmal(), mdnsHizmetTuru, ad.constData()))
            continue;
        _hizmetler.remove(tam);
        olaylar.append({MdnsOlayi::kayboldu, ornek(tam), {}, -1, {}});
    }

    // Checked before each report, because a handler may destroy this browse or clear olay partway
    // through the list.
    const QPointer<MdnsTarama> bu(this);
    for (const MdnsOlayi& o : olaylar) {
        if (!bu || !olay)
            return;
        olay(o);
    }
}
