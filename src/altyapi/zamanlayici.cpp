/*
 * Keeps the installed scheduler and a registry of live schedulers, keyed by address and holding
 * their serial numbers, and builds Sayac on top of them. Sayac records which scheduler and serial
 * started its timer. It cancels only while that pair is still registered, so a counter that
 * outlives its scheduler never calls into it.
 */
#include "altyapi/zamanlayici.h"

#include "altyapi/qt_zamanlayici.h"

#include <unordered_map>

namespace {

Zamanlayici* kurulu = nullptr;

std::unordered_map<const Zamanlayici*, quint64>& yasayanlar()
{
    static auto* harita = new std::unordered_map<const Zamanlayici*, quint64>;  // outlives every scheduler
    return *harita;
}

}  // namespace

Zamanlayici::Zamanlayici()
{
    static quint64 sonSeri = 0;
    _seri = ++sonSeri;
    yasayanlar()[this] = _seri;
}

Zamanlayici::~Zamanlayici()
{
    yasayanlar().erase(this);
}

bool Zamanlayici::yasiyor(const Zamanlayici* zamanlayici, quint64 seri)
{
    const auto bulunan = yasayanlar().find(zamanlayici);
    // Both checks are needed: a new scheduler at a freed address registers with a higher serial,
    // so the address alone would still match.
    return bulunan != yasayanlar().end() && bulunan->second == seri;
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
    _seri = _zamanlayici->seri();
    _kimlik = _zamanlayici->birKez(ms, [this, is = std::move(is)] {
        _kimlik = 0;  // before the call, so the callback may restart this counter
        is();
    });
}

void Sayac::periyodik(qint64 ms, std::function<void()> is)
{
    iptal();
    _zamanlayici = &Zamanlayici::ben();
    _seri = _zamanlayici->seri();
    _kimlik = _zamanlayici->periyodik(ms, std::move(is));
}

void Sayac::iptal()
{
    if (_kimlik != 0 && Zamanlayici::yasiyor(_zamanlayici, _seri))
        _zamanlayici->iptal(_kimlik);
    // The id is cleared even when the scheduler is gone, so aktif reports false afterwards.
    _kimlik = 0;
}
