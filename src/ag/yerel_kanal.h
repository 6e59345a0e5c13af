#pragma once

#include "altyapi/kanca.h"

#include <QString>
#include <QVariant>

#include <functional>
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
// "kovirta/ag", …). The program ships no native side: every call fails, as on
// a desktop, and callers swallow or log the failure. Tests put a double in
// yerelTaraf.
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

private:
    QString _ad;
};
