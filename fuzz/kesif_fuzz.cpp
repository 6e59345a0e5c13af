// Discovery's readers of outside bytes on arbitrary input: the datagram
// reader must only accept rooms within its rules; the mDNS check must only
// let through what the library's parser reads within the datagram (the same
// message whatever follows it); and the daemon, fed with it while it publishes
// and asks, must not crash and must only send what passes the same check.
#include "ag/kesif_datagrami.h"
#include "ag/mdns_sarmal.h"
#include "ag/oda_qr.h"
#include "mdns_sinir.h"

#include <QHostAddress>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void yanit(void*, const MdnsYanit* y)
{
    if (!y->ad)
        std::abort();
    // The copy reads every byte it hands over, under the sanitizer's eye.
    (void)txtCoz(QByteArray(reinterpret_cast<const char*>(y->veri), static_cast<qsizetype>(y->uzunluk)));
}

void odaDenetle(const QByteArray& bayt)
{
    const auto m = kesifCoz(bayt);
    if (!m)
        return;
    const auto oda = duyurudanOda(*m, QHostAddress(QStringLiteral("10.0.0.7")));
    if (!oda)
        return;
    static const QString ek = QStringLiteral(" odası");
    const QString ad = oda->ad.chopped(ek.size());
    if (oda->ip != QLatin1String("10.0.0.7") || oda->port < OdaQr::enKucukPort || oda->port > OdaQr::enBuyukPort
        || oda->n < -1 || !oda->ad.endsWith(ek) || ad.size() > 24 || (!ad.isEmpty() && ad.back().isHighSurrogate()))
        std::abort();
}

void mdnsDenetle(const std::uint8_t* veri, std::size_t boyut)
{
    if (!mdns_sinir_denetle(veri, boyut))
        std::abort();

    MdnsSarmal* s = mdns_yeni(yanit, nullptr);
    static const std::uint8_t txt[] = "\x03v=1\x03s=0";
    mdns_hizmet(s, "Ali odas\xc4\xb1._kovirta._tcp.local.", "_kovirta._tcp.local.", "kovirta-00.local.", 33820, txt, 8);
    mdns_adres(s, "kovirta-00.local.", 0x0700000a);
    mdns_sor(s, "_kovirta._tcp.local.", MDNS_TUR_PTR);
    mdns_sor(s, "Zeynep._kovirta._tcp.local.", MDNS_TUR_SRV);
    mdns_sor(s, "Zeynep._kovirta._tcp.local.", MDNS_TUR_TXT);
    mdns_sor(s, "zeynep.local.", MDNS_TUR_A);
    // From the group port and from another (a legacy query wants a unicast answer).
    mdns_gelen(s, veri, boyut, 0x0900000a, 5353);
    mdns_gelen(s, veri, boyut, 0x0900000a, 40000);
    std::vector<std::uint8_t> paket(MDNS_EN_BUYUK_PAKET);
    std::uint32_t ip = 0;
    std::uint16_t port = 0;
    for (int i = 0; i < 64; ++i) {
        const std::size_t boy = mdns_giden(s, paket.data(), &ip, &port);
        if (boy == 0)
            break;
        if (!mdns_dogrula(paket.data(), boy))
            std::abort();
    }
    mdns_sil(s);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut)
{
    const QByteArray bayt(reinterpret_cast<const char*>(veri), static_cast<qsizetype>(boyut));
    odaDenetle(bayt);
    (void)txtCoz(bayt);
    mdnsDenetle(veri, boyut);
    return 0;
}
