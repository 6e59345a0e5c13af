/*
 * Starts the service and keeps the TV delay setting. The singleton wraps the shared frame server.
 * sunucuyuBaslat loads the saved delay, wires the readers and the sound hook, then starts the
 * server; only after a successful start does it load the test clip and notify. The delay is stored
 * as whole seconds from -1 to 15, where -1 means the smoothed estimate from senkron plus a margin
 * is used.
 */
#include "yayin/yayin_servisi.h"

#include "ag/yerel_kanal.h"
#include "altyapi/tercihler.h"
#include "altyapi/varliklar.h"
#include "ortak/ses.h"
#include "yayin/kare_sunucusu.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace {

const QString tvSenkronAnahtari = QStringLiteral("tv_senkron_v2");
const QString testKlibiYolu = QStringLiteral("assets/test/test.ts");

}  // namespace

YayinServisi& YayinServisi::ben()
{
    // Created on first use and never freed here, so the reference stays valid for the rest of the
    // run.
    static auto* tek = new YayinServisi(KareSunucusu::ben());
    return *tek;
}

YayinServisi::YayinServisi(KareSunucusu& sunucu)
    : kareSunucusu(sunucu), dlnaIstemci(new DlnaIstemcisi(this))
{
}

bool YayinServisi::sunucuyuBaslat()
{
    tvSenkronYukle();
    // Wired before baslat so the server's first requests already find the readers; a repeat call
    // wires them again.
    _okuyuculariKur();
    if (!kareSunucusu.baslat())
        return false;
    _testKlibiniYukle();
    notifyListeners();
    return true;
}

void YayinServisi::_okuyuculariKur()
{
    // The browser client's files come from the native side; without one every file is missing.
    kareSunucusu.webVarlikOkuyucu.kur([](const QString& yol, KareSunucusu::VarlikSonucu sonuc) {
        agKanali().cagir(QStringLiteral("webVarlik"), QVariantMap{{QStringLiteral("yol"), yol}},
                         [sonuc = std::move(sonuc)](const KanalYaniti& yanit) {
                             // Only a successful answer holding a byte array counts; any other
                             // answer reports the file as missing.
                             if (yanit.basarili() && yanit.deger.typeId() == QMetaType::QByteArray)
                                 sonuc(yanit.deger.toByteArray());
                             else
                                 sonuc(std::nullopt);
                         });
    });
    kareSunucusu.sesDosyasiOkuyucu.kur([](const QString& ad, KareSunucusu::VarlikSonucu sonuc) {
        sonuc(Varliklar::ben().oku(QStringLiteral("assets/ses/") + ad));
    });
    Ses::tvKancasi.kur([sunucu = &kareSunucusu](const QString& dosya, double ses, int ms) {
        sunucu->sesOlayiEkle(dosya, ses, ms);
    });
}

void YayinServisi::_testKlibiniYukle()
{
    if (kareSunucusu.testKlibi)
        return;
    auto klip = Varliklar::ben().oku(testKlibiYolu);
    // An empty clip would loop nothing: the TV would wait on headers alone.
    if (!klip || klip->isEmpty()) {
        sonHata = QStringLiteral("Test klibi yuklenemedi: ")
                  + (klip ? QStringLiteral("bos dosya: ") : QStringLiteral("okunamadi: ")) + testKlibiYolu;
        return;
    }
    kareSunucusu.testKlibi = std::move(*klip);
}

void YayinServisi::tvSenkronYukle()
{
    auto& tercihler = Tercihler::ben();
    // With no stored key the delay falls back to -1, automatic.
    qint64 sn = -1;
    if (tercihler.var(tvSenkronAnahtari)) {
        bool tamsayi = false;
        sn = tercihler.oku(tvSenkronAnahtari).toLongLong(&tamsayi);
        // A stored value that is not an integer leaves tvSenkronSn as it is and sends no
        // notification.
        if (!tamsayi)
            return;
    }
    // Out-of-range values are pulled in: a stored 20 becomes 15 and a stored -5 becomes -1.
    tvSenkronSn = std::clamp(sn, enKucukSenkronSn, enBuyukSenkronSn);
    notifyListeners();
}

void YayinServisi::tvSenkronAyarla(qint64 sn)
{
    tvSenkronSn = std::clamp(sn, enKucukSenkronSn, enBuyukSenkronSn);
    notifyListeners();
    // Stores the clamped value, not the one requested.
    Tercihler::ben().yaz(tvSenkronAnahtari, tvSenkronSn);
}

void YayinServisi::otomatikSenkronAyarla(bool acik)
{
    // Turning automatic off fixes the delay in use, rounded up: an estimate of 2.1 plus the 0.3
    // margin gives 2.4, stored as 3.
    tvSenkronAyarla(acik ? -1 : static_cast<qint64>(std::ceil(senkronSn())));
}

double YayinServisi::senkronSn() const
{
    if (tvSenkronSn >= 0)
        return static_cast<double>(tvSenkronSn);
    // Before any estimate exists this gives 3.8 seconds.
    return senkron.tahmin().value_or(3.5) + 0.3;
}

void YayinServisi::hataYaz()
{
    sonHata = QStringLiteral("Sunucu hazir degil");
    notifyListeners();
}
