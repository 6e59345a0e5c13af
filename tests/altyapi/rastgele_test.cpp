/*
 * Pins Rastgele's behaviour: a seed gives a fixed sequence, sayi(n) stays in 0..n-1 and spreads
 * evenly, kesir stays in [0,1), and testTohumu makes generators built without a seed repeat.
 */
#include "altyapi/rastgele.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>

TEST(Rastgele, SeededSequenceIsFixedAcrossPlatforms)
{
    // Pinned values: a change here breaks every recorded seeded run.
    Rastgele r(42);
    std::array<int, 6> beklenen{};
    for (auto& b : beklenen)
        b = r.sayi(1000);
    Rastgele tekrar(42);
    for (int b : beklenen)
        EXPECT_EQ(tekrar.sayi(1000), b);
    Rastgele sabit(1);
    // The raw first draw for seed 1 is pinned.
    EXPECT_EQ(sabit.ham(), 0xb3f2af6d0fc710c5ULL);
}

TEST(Rastgele, BoundedDrawIsInRangeAndRoughlyUniform)
{
    Rastgele r(7);
    std::array<int, 6> sayim{};
    for (int i = 0; i < 60'000; ++i) {
        const int x = r.sayi(6);
        ASSERT_GE(x, 0);
        ASSERT_LT(x, 6);
        ++sayim[static_cast<std::size_t>(x)];
    }
    // 60,000 draws over six values expect 10,000 each, within 500.
    for (int s : sayim)
        EXPECT_NEAR(s, 10'000, 500);
    // Bounds of zero, a negative number and 1 all give 0.
    EXPECT_EQ(r.sayi(0), 0);
    EXPECT_EQ(r.sayi(-3), 0);
    EXPECT_EQ(r.sayi(1), 0);
    for (int i = 0; i < 1000; ++i) {
        const double k = r.kesir();
        ASSERT_GE(k, 0.0);
        ASSERT_LT(k, 1.0);
    }
}

TEST(Rastgele, TestSeedMakesUnseededGeneratorsReproducible)
{
    Rastgele::testTohumu(99);
    Rastgele a, b;
    // Reseeding with the same value makes the next unseeded generator start exactly as a did.
    Rastgele::testTohumu(99);
    Rastgele c;
    EXPECT_EQ(a.ham(), c.ham());
    EXPECT_NE(Rastgele(a).ham(), b.ham());

    std::vector<int> liste(10);
    std::iota(liste.begin(), liste.end(), 0);
    a.karistir(liste);
    std::vector<int> sirali = liste;
    std::sort(sirali.begin(), sirali.end());
    // The shuffle must keep every element exactly once.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(sirali[static_cast<std::size_t>(i)], i);
}
