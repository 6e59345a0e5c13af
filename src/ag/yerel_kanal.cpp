#include "ag/yerel_kanal.h"

#include <QCoreApplication>
#include <QHash>

#include <memory>

namespace {

QHash<QString, GelenCagriIslevi>& isleyiciler()
{
    static QHash<QString, GelenCagriIslevi> tablo;
    return tablo;
}

void sonraBildir(YanitIslevi yanit, KanalYaniti sonuc)
{
    if (!yanit)
        return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [yanit = std::move(yanit), sonuc = std::move(sonuc)] { yanit(sonuc); },
        Qt::QueuedConnection);
}

}  // namespace

YerelKanal::YerelKanal(QString ad)
    : _ad(std::move(ad))
{
}

void YerelKanal::cagir(const QString& yontem, const QVariant& argumanlar, YanitIslevi yanit) const
{
    if (!yerelTaraf) {
        sonraBildir(std::move(yanit),
                    {{}, QStringLiteral("Yerel taraf yok: %1 (%2)").arg(yontem, _ad)});
        return;
    }
    // A native side may answer twice by mistake; only the first answer counts.
    auto cevaplandi = std::make_shared<bool>(false);
    yerelTaraf(_ad, yontem, argumanlar, [yanit = std::move(yanit), cevaplandi](const KanalYaniti& sonuc) {
        if (*cevaplandi)
            return;
        *cevaplandi = true;
        sonraBildir(yanit, sonuc);
    });
}

void YerelKanal::isleyiciKur(GelenCagriIslevi isleyici) const
{
    isleyiciler().insert(_ad, std::move(isleyici));
}

KanalYaniti YerelKanal::yereldenCagir(const QString& kanal, const QString& yontem, const QVariant& argumanlar)
{
    const auto bulunan = isleyiciler().constFind(kanal);
    if (bulunan == isleyiciler().constEnd() || !*bulunan)
        return {{}, QStringLiteral("Dinleyen yok: %1 (%2)").arg(yontem, kanal)};
    const GelenCagriIslevi isleyici = *bulunan;  // the handler may replace itself
    isleyici(yontem, argumanlar);
    return {};
}
