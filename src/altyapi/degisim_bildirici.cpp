/*
 * Announces changes through degisti until dispose() sets a flag, after which notifyListeners emits
 * nothing.
 */
#include "altyapi/degisim_bildirici.h"

void DegisimBildirici::notifyListeners()
{
    if (!_kapandi)
        emit degisti();
}

void DegisimBildirici::dispose()
{
    _kapandi = true;
}

QMetaObject::Connection DegisimBildirici::dinle(QObject* baglam, std::function<void()> dinleyici)
{
    return connect(this, &DegisimBildirici::degisti, baglam, std::move(dinleyici));
}
