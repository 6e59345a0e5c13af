#pragma once

#include "uygulama/surum_bilgisi.h"

#include <functional>
#include <optional>

class QObject;

// The update check of the Windows build: the manifest from the update
// endpoint and the running build number.
namespace guncelleme {

// The answer of one check. basarili: the endpoint gave a manifest that
// passed every rule; yeni: its build, when it is above the running one.
struct DenetimSonucu {
    bool basarili = false;
    std::optional<SurumBilgisi> yeni;
};

// Fetches the manifest (one bounded, time-limited HTTPS GET; a redirect only
// to https on the endpoint's own host) and answers once on a later turn,
// unless sahip is destroyed first, which cancels the check. A build without
// an update endpoint answers a failure at once, asking nothing. The returned
// object is the running check.
QObject* yeniVarMi(QObject* sahip, std::function<void(DenetimSonucu)> sonuc);

// The running build number parsed as a decimal integer; 0 when it is
// missing or not an integer.
qint64 mevcutKod();

}  // namespace guncelleme
