// The parsers of what renderers send (search answers and device
// descriptions) on arbitrary bytes: they must never crash, and whatever they
// accept must point only at the answering address, over http.
#include "yayin/dlna_cihazi.h"

#include <cstdint>
#include <cstdlib>

namespace {

const QHostAddress gonderen(QStringLiteral("10.0.0.2"));

bool yalnizGonderene(const QUrl& url)
{
    return url.scheme() == u"http" && QHostAddress(url.host()) == gonderen;
}

}  // namespace

// The first byte picks the parser: even the search answer, odd the description.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut)
{
    if (boyut == 0)
        return 0;
    const QByteArrayView girdi(reinterpret_cast<const char*>(veri) + 1, static_cast<qsizetype>(boyut - 1));
    if (veri[0] % 2 == 0) {
        const auto yanit = dlna::ssdpYanitiCoz(girdi, gonderen);
        if (yanit && !yalnizGonderene(yanit->konum))
            std::abort();
        return 0;
    }
    const auto cihaz = dlna::cihazTanimiCoz(girdi, QUrl(QStringLiteral("http://10.0.0.2:49152/aygit/tanim.xml")));
    if (!cihaz)
        return 0;
    if (cihaz->ip != gonderen.toString() || cihaz->ad.isEmpty() || cihaz->ad.size() > dlna::enUzunAd
        || cihaz->port != 49152)
        std::abort();
    if (!cihaz->avTransportAdresi.isEmpty() && !yalnizGonderene(QUrl(cihaz->avTransportAdresi)))
        std::abort();
    return 0;
}
