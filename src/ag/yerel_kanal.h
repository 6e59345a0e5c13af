#pragma once

#include "altyapi/kanca.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

// The answer of a native call: a value, or the text of the error in its place.
struct KanalYaniti {
    QVariant deger;
    std::optional<QString> hata;

    bool basarili() const { return !hata; }
};

using YanitIslevi = std::function<void(const KanalYaniti&)>;
using GelenCagriIslevi = std::function<void(const QString& yontem, const QVariant& argumanlar)>;

// A named method channel to the device's native side ("kovirta/arkaplan",
// "kovirta/ag", …). On the desktop the program is its own native side for the
// live encoder's channels only (MasaustuKodlayici); every other call fails,
// and callers swallow or log the failure. Tests put a double in yerelTaraf.
class YerelKanal {
public:
    explicit YerelKanal(QString ad);

    const QString& ad() const { return _ad; }

    // The answer never arrives inside this call: it comes later on the UI
    // thread, so a caller's state is settled before its continuation runs.
    void cagir(const QString& yontem, const QVariant& argumanlar = {}, YanitIslevi yanit = {}) const;

    // Takes the calls that the native side makes on this channel; each one is
    // answered with an empty success once the handler has run.
    void isleyiciKur(GelenCagriIslevi isleyici) const;

    // The native side: gets channel, method, arguments and the answer routine,
    // which it may call now or later. Empty on the desktop.
    static inline Kanca<void(const QString&, const QString&, const QVariant&, YanitIslevi)> yerelTaraf;

    // A call from the native side into the program, as a native side (or a
    // test standing in for one) makes it.
    static KanalYaniti yereldenCagir(const QString& kanal, const QString& yontem, const QVariant& argumanlar = {});

    // The failure of a call that no native side serves.
    static KanalYaniti yerelTarafYok(const QString& kanal, const QString& yontem);

private:
    QString _ad;
};

// The channel "kovirta/ag": the multicast lock, the web assets, sharing.
const YerelKanal& agKanali();

// A named event channel from the native side ("kovirta/ts"). A subscription
// asks the native side to "listen" and, when it ends, to "cancel" (through
// YerelKanal::yerelTaraf). The native side sends each event, on the UI thread
// and in order, with yereldenOlay.
class YerelOlayKanali {
public:
    using OlayIslevi = std::function<void(const QVariant& olay)>;
    using HataIslevi = std::function<void(const QString& hata)>;

    // Ends its subscription when cancelled or destroyed.
    class Abonelik {
    public:
        Abonelik() = default;
        Abonelik(Abonelik&& diger) noexcept;
        Abonelik& operator=(Abonelik&& diger) noexcept;
        ~Abonelik();

        void iptal();
        bool aktif() const { return _kimlik != 0; }

    private:
        friend class YerelOlayKanali;
        QString _kanal;
        quint64 _kimlik = 0;
    };

    explicit YerelOlayKanali(QString ad);

    // A failed "listen" reaches hata (later, on the UI thread) while the
    // subscription still stands; events keep coming only to live ones.
    [[nodiscard]] Abonelik dinle(OlayIslevi olay, HataIslevi hata = {}) const;

    // An event from the native side to every subscription of the channel.
    // An error when nobody listens.
    static KanalYaniti yereldenOlay(const QString& kanal, const QVariant& olay);

private:
    QString _ad;
};
