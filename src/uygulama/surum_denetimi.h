#pragma once

#include "uygulama/surum_bilgisi.h"

#include <functional>
#include <optional>

class QObject;

// The update check of the Windows build: the manifest from the update
// endpoint and the running build number.
namespace guncelleme {

// Fetches the manifest (one bounded, time-limited HTTPS GET; a redirect only
// to https on the endpoint's own host) and answers once on a later turn,
// unless sahip is destroyed first, which cancels the check. A build without
// an update endpoint answers none at once, asking nothing. The returned
// object is the running check. The answer is the manifest's build when it
// passed every rule and is above the running one, else none.
QObject* yeniVarMi(QObject* sahip, std::function<void(std::optional<SurumBilgisi>)> sonuc);

// The running build number parsed as a decimal integer; 0 when it is
// missing or not an integer.
qint64 mevcutKod();

}  // namespace guncelleme
