#include "oyun_cekirdegi/oyuncu.h"

#include "altyapi/metin_kes.h"
#include "altyapi/sinirla.h"
#include "ortak/karakter.h"

int oyuncuRengi(qint64 renk)
{
    return static_cast<int>(sinirla<qint64>(renk, 0, 5));
}

QString temizAd(const QString& deger)
{
    // A name from the network goes to every device and screen as it stands.
    // Cleaned again after the cut, which may leave a joiner or a flag's tags
    // without what they belong to.
    const QString ad = bosluklariKirp(gorunurMetin(ilkBirimler(bosluklariKirp(gorunurMetin(deger)), oyuncuAdiSiniri)));
    if (ad.isEmpty())
        return QStringLiteral("Oyuncu");
    return ad;
}

QString temizAd(const Json& deger)
{
    return temizAd(jsonMetin(deger).value_or(QString()));
}

Oyuncu Oyuncu::jsondan(const Json& m)
{
    const auto alan = [&](const char* anahtar) -> const Json& {
        static const Json yok;
        if (!m.is_object())
            return yok;
        const auto bulunan = m.find(anahtar);
        return bulunan == m.end() ? yok : *bulunan;
    };
    Oyuncu oyuncu;
    oyuncu.ad = temizAd(alan("ad"));
    oyuncu.avatar = avatarKodu(alan("avatar"));
    oyuncu.renk = oyuncuRengi(jsonTamsayi(alan("renk")).value_or(0));
    oyuncu.bot = alan("bot") == Json(true);
    oyuncu.hazir = alan("hazir") != Json(false);
    oyuncu.uzak = alan("uzak") == Json(true);
    oyuncu.bagli = alan("bagli") != Json(false);
    return oyuncu;
}

Json Oyuncu::json() const
{
    Json m = Json::object();
    m["ad"] = ad;
    m["avatar"] = avatar;
    m["renk"] = renk;
    m["bot"] = bot;
    m["hazir"] = hazir;
    m["uzak"] = uzak;
    m["bagli"] = bagli;
    return m;
}
