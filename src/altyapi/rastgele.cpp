/*
 * Implements the program's seedable random source: a xoshiro256** generator whose four state words
 * are filled from successive splitmix64 outputs, with bounded, fractional and boolean draws built
 * on the raw 64-bit output. When the file-scope test sequence is set, each unseeded generator
 * takes its seed from that sequence's next splitmix64 step, so the order of construction fixes
 * every result.
 */
#include "altyapi/rastgele.h"

#include <QRandomGenerator>

namespace {

// Shared by every default-constructed generator; each such construction advances it by one step.
std::optional<quint64> testSirasi;

quint64 splitmix64(quint64& x)
{
    quint64 z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

quint64 dondur(quint64 x, int k)
{
    // Only called with k = 7 and k = 45; a shift by 64 would be undefined.
    return (x << k) | (x >> (64 - k));
}

}  // namespace

Rastgele::Rastgele()
{
    if (testSirasi)
        tohumla(splitmix64(*testSirasi));
    else
        tohumla(QRandomGenerator::system()->generate64());
}

Rastgele::Rastgele(quint64 tohum)
{
    tohumla(tohum);
}

void Rastgele::testTohumu(std::optional<quint64> baslangic)
{
    testSirasi = baslangic;
}

void Rastgele::tohumla(quint64 tohum)
{
    for (auto& d : _durum)
        d = splitmix64(tohum);
}

// xoshiro256**
quint64 Rastgele::ham()
{
    const quint64 sonuc = dondur(_durum[1] * 5, 7) * 9;
    const quint64 t = _durum[1] << 17;
    _durum[2] ^= _durum[0];
    _durum[3] ^= _durum[1];
    _durum[1] ^= _durum[2];
    _durum[0] ^= _durum[3];
    _durum[2] ^= t;
    _durum[3] = dondur(_durum[3], 45);
    return sonuc;
}

int Rastgele::sayi(int ust)
{
    if (ust <= 1)
        return 0;
    // Rejection keeps the draw unbiased.
    const quint64 n = static_cast<quint64>(ust);
    // sinir is the largest multiple of n not above 2^64 − 1; for example, with n = 10 the last six
    // values are rejected, so each remainder 0..9 is left with the same number of raw values.
    const quint64 sinir = (~quint64(0)) - ((~quint64(0)) % n) ;
    quint64 x;
    do {
        x = ham();
    } while (x >= sinir);
    return static_cast<int>(x % n);
}

double Rastgele::kesir()
{
    // Shifting out 11 bits leaves 53 bits, which a double holds exactly.
    return static_cast<double>(ham() >> 11) * (1.0 / 9007199254740992.0);
}

bool Rastgele::mantik()
{
    return (ham() >> 63) != 0;
}
