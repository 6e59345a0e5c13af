/*
 * Plays a dice race's position changes on the TV as separate animated moves. guncelle is called
 * each tick with the engine and a monotonic time, and compares the positions with those seen last.
 * A change of exactly one token is queued with its dice; any other change jumps at once. Queued
 * moves start one at a time: dice phase, walk, then a pause before the next.
 */
#include "tv/tv_zar_zaman.h"

#include "altyapi/sinirla.h"
#include "oyun_cekirdegi/zar_yarisi_motoru.h"
#include "tema/boyayicilar/yaris_boyayicilari.h"

#include <cmath>

void TvZarZaman::sifirla()
{
    _sonKonum.reset();
    _kuyruk.clear();
    _aktif.reset();
}

std::optional<TvZarKare> TvZarZaman::guncelle(const ZarYarisiGorunumu& oyun, qint64 simdi)
{
    // A gap of 3 s or more (nobody watched, or the producer was busy): the
    // moves seen before are stale.
    if (_sonGuncelleme && (simdi - *_sonGuncelleme) / 1000 > 2)
        sifirla();
    _sonGuncelleme = simdi;

    const std::vector<int>& konum = oyun.konum();
    // The first sample after a reset only records the positions and shows nothing.
    if (!_sonKonum) {
        _sonKonum = konum;
        _gosterilen = konum;
        return std::nullopt;
    }
    if (konum != *_sonKonum) {
        int degisen = 0;
        // Positions of different lengths count as zero changed, so they jump.
        if (konum.size() == _sonKonum->size()) {
            for (std::size_t i = 0; i < konum.size(); ++i)
                degisen += konum[i] != (*_sonKonum)[i];
        }
        if (degisen == 1) {
            _kuyruk.push_back({*_sonKonum, konum, oyun.zar()});
        } else {
            // Several tokens at once (a capture sends one back): jump there.
            _kuyruk.clear();
            _aktif.reset();
            _gosterilen = konum;
        }
        _sonKonum = konum;
    }
    if (!_aktif && !_kuyruk.empty() && simdi > _sonrakiBaslangic) {
        _aktif = std::move(_kuyruk.front());
        _kuyruk.pop_front();
        const double agirlik = ZarYarisiBoyayici::yolAgirligi(oyun.tur(), _aktif->onceki, _aktif->sonraki, _aktif->zarlar);
        // The walk time is 260 ms per unit of path weight, clamped: a weight of 5 gives 1300 ms, 1
        // gives 900, and 40 gives 7000.
        _hamleMs = sinirla<qint64>(std::llround(agirlik * agirlikMs), enKisaHamleMs, enUzunHamleMs);
        _zarMs = _aktif->zarlar.empty() ? 0 : zarMsSabiti;
        _hamleBasi = simdi;
    }
    if (!_aktif) {
        if (_kuyruk.empty())
            return std::nullopt;
        return TvZarKare{_gosterilen, _gosterilen, _kuyruk.front().zarlar, 1};
    }
    const qint64 t = simdi - _hamleBasi;
    if (t < _zarMs + _hamleMs) {
        // With zarMs 950, hamleMs 1300 and t 1600, progress is 650 / 1300 = 0.5.
        const double ilerleme = t < _zarMs ? 0 : sinirla(double(t - _zarMs) / double(_hamleMs), 0.0, 1.0);
        return TvZarKare{_aktif->onceki, _aktif->sonraki, _aktif->zarlar, ilerleme};
    }
    TvZarKare son{_aktif->onceki, _aktif->sonraki, _aktif->zarlar, 1};
    _gosterilen = _aktif->sonraki;
    _aktif.reset();
    _sonrakiBaslangic = simdi + araMs;
    return son;
}
