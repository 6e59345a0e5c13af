/*
 * Counts the elapsed ms from construction, clamps it at the length, stops the counter there and
 * repaints on every tick.
 */
#include "ekranlar/oyun/sureli_katman.h"

#include <algorithm>

SureliKatman::SureliKatman(int sureMs, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _sure(sureMs)
    , _t([this](qint64 gecen) {
        _ms = int(std::min<qint64>(gecen, _sure));
        if (_ms >= _sure)
            _t.durdur();
        update();
    })
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    _t.baslat();
}
