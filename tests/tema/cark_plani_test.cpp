/*
 * Tests CarkPlani, built from a seat count and a target seat: its fourteen step times, the seats
 * it shows, and its state at a given millisecond. The shown seats cycle and end on the target,
 * clamped into the seat range. durum moves to the next seat exactly at each cumulative step end.
 */
#include "tema/boyayicilar/cark_plani.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CarkPlani, AdimSureleriHerPlandaAyni)
{
    // Each time is about 1.2 times the one before.
    const std::vector<int> beklenen = {70, 84, 101, 121, 145, 174, 209, 251, 301, 361, 433, 520, 624, 749};
    for (int n : {0, 1, 4, 8})
        EXPECT_EQ(CarkPlani(n, 0).sureler, beklenen) << n;
}

TEST(CarkPlani, GosterilenKoltuklarHedefteBiter)
{
    struct Satir {
        int n, hedef;
        std::vector<int> dizi;
    };
    const Satir tablo[] = {
        {4, 2, {1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2}},
        {1, 0, std::vector<int>(14, 0)},
        {3, 3, {1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2}},   // past the last seat: stops on it
        {3, -1, {2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0}},  // below 0: stops on 0
        {0, 5, std::vector<int>(14, 0)},
        {8, 7, {2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Satir& s : tablo) {
        EXPECT_EQ(CarkPlani(s.n, s.hedef).dizi, s.dizi) << s.n << "/" << s.hedef;
    }
}

TEST(CarkPlani, DurumAdimSinirlarindaDegisir)
{
    const CarkPlani plan(4, 2);
    struct Satir {
        long long ms;
        CarkPlani::Durum durum;
    };
    // 3394 is the sum of the first thirteen times: from then on the last seat (2) shows and the
    // flag is true.
    const Satir tablo[] = {
        {-50, {1, false}}, {0, {1, false}},     {69, {1, false}},    {70, {2, false}},
        {153, {2, false}}, {154, {3, false}},   {3393, {1, false}},  {3394, {2, true}},
        {4143, {2, true}}, {100000, {2, true}},
    };
    for (const Satir& s : tablo)
        EXPECT_EQ(plan.durum(s.ms), s.durum) << s.ms;

    // Every cumulative step end moves the shown seat on by one.
    const std::vector<long long> sonlar = {70, 154, 255, 376, 521, 695, 904, 1155, 1456, 1817, 2250, 2770, 3394};
    // sonlar[i] is the sum of times 0 to i, so it separates dizi[i] from dizi[i + 1].
    for (std::size_t i = 0; i < sonlar.size(); ++i) {
        EXPECT_EQ(plan.durum(sonlar[i] - 1).koltuk, plan.dizi[i]) << i;
        EXPECT_EQ(plan.durum(sonlar[i]).koltuk, plan.dizi[i + 1]) << i;
    }
}

}  // namespace
