/*
 * Asks the update endpoint for its manifest and decides whether it offers a newer build. yeniVarMi
 * collects the body in a buffer that both callbacks of one HttpsIstegi share. When the request
 * completes, it parses the body as JSON, checks it through SurumBilgisi::coz against the
 * configured server host, and compares the offered build with mevcutKod. A failure at any step
 * answers none.
 */
#include "uygulama/surum_denetimi.h"

#include "uygulama/guncelleme_ortami.h"
#include "uygulama/https_istegi.h"

#include <memory>

namespace guncelleme {

QObject* yeniVarMi(QObject* sahip, std::function<void(std::optional<SurumBilgisi>)> sonuc)
{
    const GuncellemeAyarlari ayarlar = GuncellemeOrtami::ayarlar();
    if (!ayarlar.tanimli()) {
        sonuc(std::nullopt);
        return nullptr;
    }
    const GuncellemeSinirlari sinirlar = GuncellemeOrtami::sinirlar();
    const QUrl adres(ayarlar.guncellemeAdresi);
    // Shared so that the chunk callback and the completion callback reach the same buffer, which
    // lives as long as either lambda.
    auto govde = std::make_shared<QByteArray>();
    return new HttpsIstegi(
        {adres, adres.host(), sinirlar.manifestBoyutu, sinirlar.manifestSuresiMs, HttpsIstegi::SureTuru::butunYanit},
        [govde](QByteArrayView parca) -> std::optional<QString> {
            govde->append(parca);
            return std::nullopt;
        },
        [govde, sunucu = ayarlar.guncellemeSunucusu, sonuc = std::move(sonuc)](std::optional<IstekHatasi> hata) {
            if (hata) {
                sonuc(std::nullopt);
                return;
            }
            // The parser refuses invalid UTF-8 as well as anything that is no JSON.
            const std::optional<Json> manifest = jsonOku(std::string_view(govde->constData(), govde->size()));
            if (!manifest || !manifest->is_object()) {
                sonuc(std::nullopt);
                return;
            }
            std::optional<SurumBilgisi> bilgi = SurumBilgisi::coz(*manifest, sunucu);
            // An offer equal to or older than the running build is no update; when mevcutKod gives
            // 0, any offer that coz accepts passes, since its surum is at least 1.
            if (bilgi && bilgi->surum <= mevcutKod())
                bilgi.reset();
            sonuc(std::move(bilgi));
        },
        sahip);
}

qint64 mevcutKod()
{
    bool tamam = false;
    const qint64 kod = GuncellemeOrtami::surumMetni().trimmed().toLongLong(&tamam, 10);
    return tamam ? kod : 0;
}

}  // namespace guncelleme
