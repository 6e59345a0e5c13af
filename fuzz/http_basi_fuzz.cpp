// The request-head parser on arbitrary bytes: it must never crash, a complete
// head must lie within the input and the size cap, parsing that head alone
// must give the same request, body framing included, and so must the input
// fed a byte at a time.
#include "yayin/http_istek.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut)
{
    const QByteArrayView girdi(reinterpret_cast<const char*>(veri), static_cast<qsizetype>(boyut));
    const BasCozumu cozum = httpBasiniCoz(girdi);
    // Fed a byte at a time, as a dripping peer sends it: the same outcome.
    HttpBasCozucu cozucu;
    for (const char bayt : girdi)
        cozucu.besle(QByteArrayView(&bayt, 1));
    if (cozucu.durum() != cozum.durum
        || (cozum.durum == BasDurumu::Tamam
            && (cozucu.istek().basUzunlugu != cozum.istek.basUzunlugu
                || cozucu.istek().basliklar != cozum.istek.basliklar || cozucu.istek().hedef != cozum.istek.hedef)))
        std::abort();
    if (cozum.durum == BasDurumu::CokBuyuk && girdi.size() < enBuyukBasBoyutu)
        std::abort();
    if (cozum.durum != BasDurumu::Tamam)
        return 0;

    const HttpIstek& istek = cozum.istek;
    if (istek.basUzunlugu <= 0 || istek.basUzunlugu > girdi.size() || istek.basUzunlugu > enBuyukBasBoyutu
        || istek.govdeUzunlugu < 0)
        std::abort();
    const BasCozumu yalniz = httpBasiniCoz(girdi.first(istek.basUzunlugu));
    if (yalniz.durum != BasDurumu::Tamam || yalniz.istek.yolParcalari != istek.yolParcalari
        || yalniz.istek.basliklar != istek.basliklar || yalniz.istek.basUzunlugu != istek.basUzunlugu
        || yalniz.istek.govdeUzunlugu != istek.govdeUzunlugu || yalniz.istek.parcaliGovde != istek.parcaliGovde)
        std::abort();

    istek.websocketIstegi();
    istek.sorguDegeri(QStringLiteral("son"));
    istek.baslik("host");
    return 0;
}
