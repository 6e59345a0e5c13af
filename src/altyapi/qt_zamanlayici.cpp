/*
 * Runs callbacks on QTimers stored in a table under increasing ids. Each timeout looks its id up
 * first, so a signal that arrives after cancelling does nothing. Durations are divided by the
 * scale, and elapsed time is multiplied by it.
 */
#include "altyapi/qt_zamanlayici.h"

#include <QDateTime>
#include <QTimer>

#include <algorithm>

QtZamanlayici::QtZamanlayici(qint64 olcek)
    : _olcek(std::max<qint64>(olcek, 1)), _duvarBaslangici(QDateTime::currentMSecsSinceEpoch())
{
    _kronometre.start();
}

QtZamanlayici::~QtZamanlayici()
{
    for (auto& [kimlik, kayit] : _kayitlar)
        delete kayit.zamanlayici;
}

Zamanlayici::Kimlik QtZamanlayici::birKez(qint64 ms, std::function<void()> is)
{
    return kaydet(ms / _olcek, true, std::move(is));
}

Zamanlayici::Kimlik QtZamanlayici::periyodik(qint64 ms, std::function<void()> is)
{
    // A period of at least 1 ms keeps a scaled-down period from becoming a spinning 0 ms timer; 5
    // ms at scale 10 gives 0, then 1.
    return kaydet(std::max<qint64>(ms / _olcek, 1), false, std::move(is));
}

Zamanlayici::Kimlik QtZamanlayici::kaydet(qint64 ms, bool tekSefer, std::function<void()> is)
{
    const Kimlik kimlik = ++_sonKimlik;
    auto* zamanlayici = new QTimer;
    zamanlayici->setSingleShot(tekSefer);
    zamanlayici->setTimerType(Qt::PreciseTimer);
    QObject::connect(zamanlayici, &QTimer::timeout, zamanlayici, [this, kimlik, tekSefer] {
        auto bulunan = _kayitlar.find(kimlik);
        if (bulunan == _kayitlar.end())
            return;
        if (tekSefer) {
            // The record is removed before the job runs, so the job may schedule timers freely and
            // an iptal of its own id does nothing.
            auto is = std::move(bulunan->second.is);
            bulunan->second.zamanlayici->deleteLater();
            _kayitlar.erase(bulunan);
            is();
        } else {
            auto is = bulunan->second.is;  // a copy: the callback may cancel itself
            is();
        }
    });
    _kayitlar.emplace(kimlik, Kayit{zamanlayici, std::move(is)});
    // QTimer takes an int, so longer waits clamp to INT32_MAX milliseconds.
    zamanlayici->start(static_cast<int>(std::clamp<qint64>(ms, 0, INT32_MAX)));
    return kimlik;
}

void QtZamanlayici::iptal(Kimlik kimlik)
{
    auto bulunan = _kayitlar.find(kimlik);
    if (bulunan == _kayitlar.end())
        return;
    bulunan->second.zamanlayici->stop();
    // deleteLater is used because iptal may be called from inside this timer's own timeout.
    bulunan->second.zamanlayici->deleteLater();
    _kayitlar.erase(bulunan);
}

qint64 QtZamanlayici::simdi() const
{
    return _kronometre.elapsed() * _olcek;
}

qint64 QtZamanlayici::duvarSaati() const
{
    // At scale 1 this is the real wall clock. Otherwise it is the start time plus the scaled
    // elapsed time.
    if (_olcek == 1)
        return QDateTime::currentMSecsSinceEpoch();
    return _duvarBaslangici + _kronometre.elapsed() * _olcek;
}
