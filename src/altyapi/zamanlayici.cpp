#include "altyapi/zamanlayici.h"

#include "altyapi/qt_zamanlayici.h"

namespace {
Zamanlayici* kurulu = nullptr;
}

Zamanlayici& Zamanlayici::ben()
{
    if (kurulu)
        return *kurulu;
    static QtZamanlayici qt;  // never freed with the others: timers may outlive main
    return qt;
}

void Zamanlayici::kur(Zamanlayici* zamanlayici)
{
    kurulu = zamanlayici;
}

Sayac::~Sayac()
{
    iptal();
}

void Sayac::birKez(qint64 ms, std::function<void()> is)
{
    iptal();
    _zamanlayici = &Zamanlayici::ben();
    _kimlik = _zamanlayici->birKez(ms, [this, is = std::move(is)] {
        _kimlik = 0;  // before the call, so the callback may restart this counter
        is();
    });
}

void Sayac::periyodik(qint64 ms, std::function<void()> is)
{
    iptal();
    _zamanlayici = &Zamanlayici::ben();
    _kimlik = _zamanlayici->periyodik(ms, std::move(is));
}

void Sayac::iptal()
{
    if (_kimlik != 0 && _zamanlayici)
        _zamanlayici->iptal(_kimlik);
    _kimlik = 0;
}
