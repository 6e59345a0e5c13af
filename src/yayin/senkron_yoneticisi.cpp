#include "yayin/senkron_yoneticisi.h"

#include <algorithm>
#include <cmath>

void SenkronYoneticisi::ornek(const QString& durum, double t, double konum)
{
    // One NaN would stay in the median window and the estimate for good.
    if (!std::isfinite(t) || !std::isfinite(konum))
        return;
    if (std::trunc(konum) != konum)
        _tamSaniye = false;

    const bool kabul = durum == QLatin1String("PLAYING") && (!_sonKonum || konum > *_sonKonum);
    if (!kabul) {
        // The stream clock runs on while the TV is stuck: the gap only grows.
        ++_takilma;
        _yaklas(t - konum, t, true);
        return;
    }
    _takilma = 0;
    _sonKonum = konum;

    // A TV that reports whole seconds is on average half a second further on.
    double d = t - konum - (_tamSaniye ? 0.5 : 0.0);
    if (d < 0)
        d = 0;
    _ornekler.push_back(d);
    if (static_cast<int>(_ornekler.size()) > pencere)
        _ornekler.erase(_ornekler.begin());

    std::vector<double> sirali = _ornekler;
    std::sort(sirali.begin(), sirali.end());
    _yaklas(sirali[sirali.size() / 2], t);
}

void SenkronYoneticisi::_yaklas(double hedef, double t, bool yalnizYukari)
{
    const double dt = std::clamp(t - _sonZaman, 0.0, 10.0);
    _sonZaman = t;
    if (_tahmin) {
        if (hedef > *_tahmin)
            _tahmin = std::min(*_tahmin + artisHizi * dt, hedef);
        else if (!yalnizYukari)
            _tahmin = std::max(*_tahmin - dususHizi * dt, hedef);
    } else if (!yalnizYukari) {
        _tahmin = hedef;
    }
}

void SenkronYoneticisi::sifirla()
{
    _ornekler.clear();
    _tahmin.reset();
    _sonKonum.reset();
    _sonZaman = 0;
    _takilma = 0;
    _tamSaniye = true;
}
