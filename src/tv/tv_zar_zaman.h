#pragma once

#include <QtGlobal>

#include <deque>
#include <limits>
#include <optional>
#include <vector>

class ZarYarisiGorunumu;

// One frame of a dice-race move on the TV: the positions before and after
// the move shown, its dice, and how far it has gone (0 while the dice show,
// then the share of the walk; 1 when done or while the next move waits).
struct TvZarKare {
    std::vector<int> onceki;
    std::vector<int> sonraki;
    std::vector<int> zarlar;
    double ilerleme = 1;

    bool operator==(const TvZarKare&) const = default;
};

// Turns the dice race's positions, sampled at every TV tick, into a queue of
// single-token moves played one after another: the dice first, then the
// walk, 500 ms apart. Times are the scheduler's monotonic milliseconds.
class TvZarZaman {
public:
    static constexpr qint64 zarMsSabiti = 950;
    static constexpr qint64 araMs = 500;
    static constexpr double agirlikMs = 260;
    static constexpr qint64 enKisaHamleMs = 900;
    static constexpr qint64 enUzunHamleMs = 7000;

    // The frame to draw now; none when nothing moves or waits.
    std::optional<TvZarKare> guncelle(const ZarYarisiGorunumu& oyun, qint64 simdi);
    // Forgets the positions seen and every move (the shown positions stay).
    void sifirla();

private:
    struct Hamle {
        std::vector<int> onceki;
        std::vector<int> sonraki;
        std::vector<int> zarlar;
    };

    std::optional<std::vector<int>> _sonKonum;
    std::vector<int> _gosterilen;
    std::deque<Hamle> _kuyruk;
    std::optional<Hamle> _aktif;
    qint64 _hamleBasi = 0;
    std::optional<qint64> _sonGuncelleme;
    qint64 _sonrakiBaslangic = std::numeric_limits<qint64>::min();
    qint64 _zarMs = 0;
    qint64 _hamleMs = 1;
};
