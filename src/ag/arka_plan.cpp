/*
 * Counts keyed requests for the native background service over the local channel. iste adds or
 * updates a key and asks the service to start with that key's text, plus a flag saying whether the
 * "oda" key is held. birak removes a key: removing the last one stops the service. Removing "oda"
 * while other keys remain re-sends the newest remaining request, so the service drops its
 * close-room offer. Replies are only logged, and the optional bitti callback then runs.
 */
#include "ag/arka_plan.h"

#include "ag/ag_gunlugu.h"
#include "ag/yerel_kanal.h"

#include <QVariantMap>

#include <algorithm>

namespace {

const QString kOda = QStringLiteral("oda");

const YerelKanal& kanal()
{
    static const YerelKanal k(QStringLiteral("kovirta/arkaplan"));
    return k;
}

auto bul(std::vector<std::pair<QString, QString>>& istekler, const QString& anahtar)
{
    return std::find_if(istekler.begin(), istekler.end(),
                        [&](const auto& istek) { return istek.first == anahtar; });
}

}  // namespace

bool ArkaPlan::_tutuluyor(const QString& anahtar)
{
    return bul(_istekler, anahtar) != _istekler.end();
}

void ArkaPlan::iste(const QString& anahtar, const QString& metin, std::function<void()> bitti)
{
    // Taken before the key is added, so only the request that starts from no keys logs the service
    // as opened.
    const bool bostu = _istekler.empty();
    if (auto istek = bul(_istekler, anahtar); istek != _istekler.end())
        istek->second = metin;
    else
        _istekler.emplace_back(anahtar, metin);
    _dinle();

    // Sent with every request, so the service offers to close a room only while "oda" is held.
    const QVariantMap argumanlar{{QStringLiteral("metin"), metin},
                                 {QStringLiteral("odaKapat"), _tutuluyor(kOda)}};
    kanal().cagir(QStringLiteral("baslat"), argumanlar,
                  [anahtar, bostu, bitti = std::move(bitti)](const KanalYaniti& yanit) {
                      auto& gunluk = AgGunlugu::ben();
                      if (!yanit.basarili()) {
                          gunluk.yaz(QStringLiteral("Arka plan servisi: ") + *yanit.hata);
                      } else {
                          if (yanit.deger.typeId() == QMetaType::QString)
                              gunluk.yaz(QStringLiteral("Arka plan servisi: ") + yanit.deger.toString());
                          if (bostu)
                              gunluk.yaz(QStringLiteral("Arka plan servisi açıldı (") + anahtar + QLatin1Char(')'));
                      }
                      if (bitti)
                          bitti();
                  });
}

void ArkaPlan::birak(const QString& anahtar, std::function<void()> bitti)
{
    const auto istek = bul(_istekler, anahtar);
    if (istek == _istekler.end()) {
        if (bitti)
            bitti();
        return;
    }
    _istekler.erase(istek);

    // With no keys left, the service is told to stop, and bitti waits for that answer.
    if (_istekler.empty()) {
        kanal().cagir(QStringLiteral("durdur"), {}, [bitti = std::move(bitti)](const KanalYaniti& yanit) {
            if (yanit.basarili())
                AgGunlugu::ben().yaz(QStringLiteral("Arka plan servisi kapandı"));
            if (bitti)
                bitti();
        });
        return;
    }
    // The service must stop offering to close a room that is no longer hosted;
    // other releases leave it showing the last text it got.
    if (anahtar == kOda) {
        // Example: with keys ["oda", "yayin"], releasing "oda" leaves ["yayin"], and that request
        // is re-sent with odaKapat false. The pair is copied because iste is handed references.
        const auto son = _istekler.back();
        iste(son.first, son.second);
    }
    if (bitti)
        bitti();
}

void ArkaPlan::_dinle()
{
    if (_dinleniyor)
        return;
    _dinleniyor = true;
    // Installed once, on the first request, and never removed; a close-room question is acted on
    // only when odaKapatmaIstegi is set.
    kanal().isleyiciKur([](const QString& yontem, const QVariant&) {
        if (yontem == QLatin1String("odaKapatIste") && odaKapatmaIstegi)
            odaKapatmaIstegi();
    });
}
