/*
 * Implements the native method channel and the event channel over two process-wide tables. One
 * table maps channel names to handlers for calls that come from the native side. The other maps
 * each channel to its listeners, keyed by subscription number, for events. Outgoing calls go
 * through YerelKanal::yerelTaraf, and any answer is posted to the event loop instead of running
 * inside the call. When no native side is set, the failure is posted the same way. A subscription
 * stores its listener before sending "listen", and ending it removes the listener before sending
 * "cancel".
 */
#include "ag/yerel_kanal.h"

#include <QCoreApplication>
#include <QHash>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Holds one handler per channel name: a later isleyiciKur on the same name replaces the earlier
// one.
QHash<QString, GelenCagriIslevi>& isleyiciler()
{
    static QHash<QString, GelenCagriIslevi> tablo;
    return tablo;
}

struct Dinleyici {
    YerelOlayKanali::OlayIslevi olay;
};

// Subscriptions by channel, each by its number: the order of numbers is the
// order of subscribing.
std::map<QString, std::map<quint64, Dinleyici>>& dinleyiciler()
{
    static std::map<QString, std::map<quint64, Dinleyici>> tablo;
    return tablo;
}

// Subscription numbers are pre-incremented from zero, so the first is 1 and 0 is left to mean "no
// subscription" in Abonelik.
quint64 sonAbonelik = 0;

// Lets a late "listen" failure be dropped once its subscription has ended or was moved out.
bool abone(const QString& kanal, quint64 kimlik)
{
    const auto bulunan = dinleyiciler().find(kanal);
    return bulunan != dinleyiciler().end() && bulunan->second.contains(kimlik);
}

void sonraBildir(YanitIslevi yanit, KanalYaniti sonuc)
{
    if (!yanit)
        return;
    // A queued call on the application object runs the answer from the event loop after the
    // current call returns, even when the native side answered synchronously. An empty answer
    // routine posts nothing.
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
        sonraBildir(std::move(yanit), yerelTarafYok(_ad, yontem));
        return;
    }
    // A native side may answer twice by mistake; only the first answer counts.
    auto cevaplandi = std::make_shared<bool>(false);
    // The flag sits behind a shared pointer, so every copy the native side makes of this routine
    // sees the same first answer.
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
    // The copy keeps the running function alive if the handler installs a new one for its channel,
    // which would destroy the stored one.
    const GelenCagriIslevi isleyici = *bulunan;  // the handler may replace itself
    isleyici(yontem, argumanlar);
    // An empty success once the handler has run.
    return {};
}

KanalYaniti YerelKanal::yerelTarafYok(const QString& kanal, const QString& yontem)
{
    return {{}, QStringLiteral("Yerel taraf yok: %1 (%2)").arg(yontem, kanal)};
}

const YerelKanal& agKanali()
{
    static const YerelKanal kanal(QStringLiteral("kovirta/ag"));
    return kanal;
}

YerelOlayKanali::YerelOlayKanali(QString ad)
    : _ad(std::move(ad))
{
}

YerelOlayKanali::Abonelik YerelOlayKanali::dinle(OlayIslevi olay, HataIslevi hata) const
{
    Abonelik abonelik;
    abonelik._kanal = _ad;
    abonelik._kimlik = ++sonAbonelik;
    // The listener is stored before "listen" is sent, so an event the native side sends as soon as
    // it starts listening already finds it.
    dinleyiciler()[_ad].emplace(abonelik._kimlik, Dinleyici{std::move(olay)});
    YerelKanal(_ad).cagir(QStringLiteral("listen"), {},
                          [kanal = _ad, kimlik = abonelik._kimlik, hata = std::move(hata)](const KanalYaniti& yanit) {
                              // The error callback runs only if the subscription still stands when
                              // the posted answer arrives.
                              if (!yanit.basarili() && hata && abone(kanal, kimlik))
                                  hata(*yanit.hata);
                          });
    return abonelik;
}

KanalYaniti YerelOlayKanali::yereldenOlay(const QString& kanal, const QVariant& olay)
{
    const auto bulunan = dinleyiciler().find(kanal);
    if (bulunan == dinleyiciler().end() || bulunan->second.empty())
        return {{}, QStringLiteral("Dinleyen yok: olay (%1)").arg(kanal)};
    // A listener may end its own or another subscription while it runs.
    std::vector<quint64> kimlikler;
    // Taking a snapshot of the numbers first lets a listener end subscriptions mid-loop. Each
    // number is looked up again below. The whole channel entry vanishes with its last
    // subscription, hence the break.
    for (const auto& [kimlik, dinleyici] : bulunan->second)
        kimlikler.push_back(kimlik);
    for (quint64 kimlik : kimlikler) {
        const auto liste = dinleyiciler().find(kanal);
        if (liste == dinleyiciler().end())
            break;
        const auto dinleyici = liste->second.find(kimlik);
        if (dinleyici == liste->second.end())
            continue;
        // Calling a copy keeps the function alive if its listener ends its own subscription while
        // running.
        const OlayIslevi islev = dinleyici->second.olay;
        if (islev)
            islev(olay);
    }
    return {};
}

YerelOlayKanali::Abonelik::Abonelik(Abonelik&& diger) noexcept
    : _kanal(std::move(diger._kanal)), _kimlik(std::exchange(diger._kimlik, 0))
{
}

YerelOlayKanali::Abonelik& YerelOlayKanali::Abonelik::operator=(Abonelik&& diger) noexcept
{
    if (this != &diger) {
        // Ends the subscription this object held before taking over the other one.
        iptal();
        _kanal = std::move(diger._kanal);
        _kimlik = std::exchange(diger._kimlik, 0);
    }
    return *this;
}

YerelOlayKanali::Abonelik::~Abonelik()
{
    iptal();
}

void YerelOlayKanali::Abonelik::iptal()
{
    if (_kimlik == 0)
        return;
    // Zeroing first makes a second iptal, such as the destructor after an explicit cancel, return
    // at once.
    const quint64 kimlik = std::exchange(_kimlik, 0);
    auto& tablo = dinleyiciler();
    if (const auto bulunan = tablo.find(_kanal); bulunan != tablo.end()) {
        bulunan->second.erase(kimlik);
        // Dropping an empty channel entry makes yereldenOlay report that nobody listens.
        if (bulunan->second.empty())
            tablo.erase(bulunan);
    }
    YerelKanal(_kanal).cagir(QStringLiteral("cancel"));
}
