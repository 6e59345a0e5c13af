/*
 * Stores the scheduler's time when started and, every kareMs, passes the elapsed milliseconds to
 * the step.
 */
#include "tema/ogeler/kare_sayaci.h"

KareSayaci::KareSayaci(std::function<void(qint64)> adim)
    : _adim(std::move(adim))
{
}

void KareSayaci::baslat()
{
    _saat = &Zamanlayici::ben();
    _baslangic = _saat->simdi();
    _sayac.periyodik(kareMs, [this] { _adim(_saat->simdi() - _baslangic); });
}

void KareSayaci::durdur()
{
    _sayac.iptal();
}
