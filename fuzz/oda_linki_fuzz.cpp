// The room-link reader on arbitrary text: whatever it accepts holds 1 to 6
// private addresses, a port in range, a lowercase hex key and a name of at
// most 24 units, trimmed before the cut and not cut inside a surrogate pair,
// and reads back the same from the link written for it (the name trimmed once
// more: the cut may end on a space).
#include "ag/oda_qr.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut)
{
    const QString metin = QString::fromUtf8(reinterpret_cast<const char*>(veri), static_cast<qsizetype>(boyut));
    (void)OdaQr::ozelIpv4(metin);
    const auto qr = OdaQr::coz(metin);
    if (!qr)
        return 0;

    static const QRegularExpression anahtar(QRegularExpression::anchoredPattern(QStringLiteral("[0-9a-f]{6,64}")));
    if (qr->ipler.isEmpty() || qr->ipler.size() > OdaQr::enFazlaAdres || qr->p < OdaQr::enKucukPort
        || qr->p > OdaQr::enBuyukPort || !anahtar.match(qr->k).hasMatch() || qr->ad.size() > 24
        || (!qr->ad.isEmpty() && (qr->ad.front().isSpace() || qr->ad.back().isHighSurrogate())))
        std::abort();
    for (const QString& ip : qr->ipler) {
        if (!OdaQr::ozelIpv4(ip))
            std::abort();
    }

    const auto tekrar = OdaQr::coz(qr->kodla());
    if (!tekrar || tekrar->ipler != qr->ipler || tekrar->p != qr->p || tekrar->k != qr->k
        || tekrar->ad != qr->ad.trimmed())
        std::abort();
    return 0;
}
