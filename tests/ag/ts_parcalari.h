#pragma once

#include "altyapi/zamanlayici.h"

#include <QByteArray>

#include <vector>

// The test clip cut into chunks as the native encoder hands them over: a
// start chunk (kind 1) at every key frame, beginning with the tables just
// before it, and normal chunks (kind 0) of about 20 packets in between.
std::vector<QByteArray> tsParcalari(const QByteArray& klip);

// Stands in for the encoder's output channel "kovirta/ts": replays the clip's
// chunks at the clip's own pace (once around every 20 s) on the scheduler,
// one chunk per tick.
class KlipKodlayici {
public:
    explicit KlipKodlayici(const QByteArray& klip);

    void baslat();
    void durdur() { _sayac.iptal(); }
    qint64 gonderilenParca() const { return _sira; }

private:
    void _gonder();

    std::vector<QByteArray> _parcalar;
    std::vector<qint64> _zamanlar;  // ms after the start at which each is due
    std::size_t _sira = 0;
    qint64 _baslangic = 0;
    Sayac _sayac;
};
