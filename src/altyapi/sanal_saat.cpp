/*
 * Implements the virtual clock. Each timer is a record keyed by its id, plus a queue entry ordered
 * by due time and then by a rising sequence number, so timers due at the same moment fire in the
 * order they were scheduled or rescheduled. The constructor installs the clock as the scheduler
 * and the destructor restores the one found before. Time moves only inside ilerlet,
 * sonrakiniCalistir and bitireKadar, and each of them fires timers through calistir.
 */
#include "altyapi/sanal_saat.h"

#include <algorithm>

SanalSaat::SanalSaat(qint64 duvarBaslangici)
    : _duvarBaslangici(duvarBaslangici)
    , _onceki(&Zamanlayici::ben())
{
    Zamanlayici::kur(this);
}

SanalSaat::~SanalSaat()
{
    // When the saved scheduler is this clock itself, the Qt backend is put back instead.
    Zamanlayici::kur(_onceki == this ? nullptr : _onceki);
}

Zamanlayici::Kimlik SanalSaat::ekle(qint64 ms, qint64 periyot, std::function<void()> is)
{
    const Kimlik kimlik = ++_sonKimlik;
    // A negative delay fires at the current time; for example, with _simdi at 100 and ms at −5,
    // zaman is 100.
    const qint64 zaman = _simdi + std::max<qint64>(ms, 0);
    const quint64 sira = ++_sira;
    _kayitlar.emplace(kimlik, Kayit{zaman, sira, periyot, std::move(is)});
    _kuyruk.emplace(Anahtar{zaman, sira}, kimlik);
    return kimlik;
}

Zamanlayici::Kimlik SanalSaat::birKez(qint64 ms, std::function<void()> is)
{
    return ekle(ms, 0, std::move(is));
}

Zamanlayici::Kimlik SanalSaat::periyodik(qint64 ms, std::function<void()> is)
{
    // A period of at least 1 ms stops a periodic timer from landing on the same time again and
    // again, which would keep one ilerlet call looping forever.
    const qint64 periyot = std::max<qint64>(ms, 1);
    return ekle(periyot, periyot, std::move(is));
}

void SanalSaat::iptal(Kimlik kimlik)
{
    auto bulunan = _kayitlar.find(kimlik);
    if (bulunan == _kayitlar.end())
        return;
    // A record's zaman and sira always equal its queue key, because calistir updates both together
    // when it reschedules.
    _kuyruk.erase(Anahtar{bulunan->second.zaman, bulunan->second.sira});
    _kayitlar.erase(bulunan);
}

void SanalSaat::calistir(std::map<Anahtar, Kimlik>::iterator ilk)
{
    const Kimlik kimlik = ilk->second;
    _kuyruk.erase(ilk);
    auto bulunan = _kayitlar.find(kimlik);
    Kayit& kayit = bulunan->second;
    _simdi = std::max(_simdi, kayit.zaman);
    if (kayit.periyot > 0) {
        // The timer is rescheduled before its callback runs, so an iptal from inside the callback
        // finds and removes the new key.
        kayit.zaman += kayit.periyot;
        kayit.sira = ++_sira;
        _kuyruk.emplace(Anahtar{kayit.zaman, kayit.sira}, kimlik);
        auto is = kayit.is;  // a copy: the callback may cancel itself
        is();
    } else {
        // The callback is moved out and the record erased first, so the callback may add timers or
        // cancel its own id without touching a destroyed record.
        auto is = std::move(kayit.is);
        _kayitlar.erase(bulunan);
        is();
    }
}

void SanalSaat::ilerlet(qint64 ms)
{
    const qint64 hedef = _simdi + std::max<qint64>(ms, 0);
    while (!_kuyruk.empty() && _kuyruk.begin()->first.first <= hedef)
        calistir(_kuyruk.begin());
    _simdi = hedef;
}

bool SanalSaat::sonrakiniCalistir()
{
    if (_kuyruk.empty())
        return false;
    calistir(_kuyruk.begin());
    return true;
}

bool SanalSaat::bitireKadar(qint64 enFazlaMs)
{
    const qint64 son = _simdi + enFazlaMs;
    while (!_kuyruk.empty() && _kuyruk.begin()->first.first <= son)
        calistir(_kuyruk.begin());
    return _kuyruk.empty();
}
