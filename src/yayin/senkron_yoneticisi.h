#pragma once

#include <QString>

#include <optional>
#include <vector>

// Estimates how far a smart TV playing the live stream lags behind the host,
// from the positions the TV reports. Smoothed: the estimate follows the median
// of the last samples at a bounded speed, faster upward than downward.
class SenkronYoneticisi {
public:
    static constexpr int pencere = 5;
    static constexpr double artisHizi = 0.5;  // s of estimate per s of stream time
    static constexpr double dususHizi = 0.1;

    // One answer of the TV: its transport state, the stream time t and its
    // playback position, both in seconds. A sample that is not a finite
    // number is ignored.
    void ornek(const QString& durum, double t, double konum);
    void sifirla();

    std::optional<double> tahmin() const { return _tahmin; }
    int takilma() const { return _takilma; }
    const std::vector<double>& ornekler() const { return _ornekler; }
    bool tamSaniye() const { return _tamSaniye; }

private:
    void _yaklas(double hedef, double t, bool yalnizYukari = false);

    std::vector<double> _ornekler;  // oldest first
    std::optional<double> _tahmin;
    std::optional<double> _sonKonum;
    double _sonZaman = 0;
    int _takilma = 0;
    bool _tamSaniye = true;
};
