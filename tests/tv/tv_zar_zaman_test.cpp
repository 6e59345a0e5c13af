// The dice race's moves as the TV plays them: one token at a time, the dice
// first, 500 ms between moves, sampled at the producer's ticks.

#include "tema/sahte_gorunumler.h"

#include "tema/boyayicilar/yaris_boyayicilari.h"
#include "tv/tv_zar_zaman.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The fixture pairs a fake dice race with the timeline under test and keeps its own clock in ms,
// starting at 10000 so that no sample falls at zero.
class TvZarZamanTest : public ::testing::Test {
protected:
    SahteZarYarisi oyun;
    TvZarZaman zaman;
    qint64 simdi = 10'000;

    // Moves the clock forward by ileri (120 ms by default, one producer tick) and samples the
    // timeline; an empty result means there is nothing to draw.
    std::optional<TvZarKare> guncelle(qint64 ileri = 120)
    {
        simdi += ileri;
        return zaman.guncelle(oyun, simdi);
    }
    // Replaces the fake race's token positions and dice, so the next sample sees this as a new
    // state.
    void oyna(std::vector<int> konum, std::vector<int> zar)
    {
        oyun.konumlar = std::move(konum);
        oyun.zarlar = std::move(zar);
    }
    // Gives the expected walk length: the path weight times 260 ms, clamped to 900..7000. For
    // example, a weight of 2 gives 520, which is raised to 900, and a weight of 30 gives 7800,
    // which is capped at 7000.
    qint64 sure(const std::vector<int>& once, const std::vector<int>& sonra, const std::vector<int>& zar) const
    {
        const double w = ZarYarisiBoyayici::yolAgirligi(oyun.turAdi, once, sonra, zar);
        return std::clamp<qint64>(std::llround(w * 260), 900, 7000);
    }
};

TEST_F(TvZarZamanTest, AMoveShowsItsDiceThenWalksThenRests)
{
    oyna({0, 0}, {});
    // The first sample has no earlier state to compare with, so it yields no frame.
    EXPECT_FALSE(guncelle(0)) << "the first call only records";
    oyna({3, 0}, {1, 2});
    const qint64 hamleMs = sure({0, 0}, {3, 0}, {1, 2});
    auto kare = guncelle();
    ASSERT_TRUE(kare);
    EXPECT_EQ(*kare, (TvZarKare{{0, 0}, {3, 0}, {1, 2}, 0}));
    const qint64 bas = simdi;
    // The dice stay up for 950 ms with no progress; 949 ms after the first frame the walk has
    // still not begun.
    EXPECT_EQ(guncelle(949)->ilerleme, 0);
    // This samples at an exact time off the 120 ms grid, so it calls the timeline directly and
    // then moves the fixture clock to match.
    kare = zaman.guncelle(oyun, bas + 950 + hamleMs / 2);
    simdi = bas + 950 + hamleMs / 2;
    EXPECT_NEAR(kare->ilerleme, 0.5, 0.01);
    simdi = bas + 950 + hamleMs;
    // Exactly hamleMs after the walk began, progress reaches 1, and the frame keeps the same
    // start, end and dice.
    EXPECT_EQ(zaman.guncelle(oyun, simdi), (TvZarKare{{0, 0}, {3, 0}, {1, 2}, 1}));
    EXPECT_FALSE(guncelle()) << "nothing more to play";
}

TEST_F(TvZarZamanTest, MovesQueueAndStartHalfASecondApart)
{
    oyna({0, 0}, {});
    guncelle(0);
    oyna({2, 0}, {});
    const qint64 ilk = sure({0, 0}, {2, 0}, {});
    // This move has no dice, so its walk starts at once and ends ilk ms later.
    guncelle();
    const qint64 bas = simdi;
    // A second move arriving during the walk is queued and does not replace the frame being
    // played.
    oyna({2, 5}, {5});
    auto kare = guncelle();
    EXPECT_EQ(kare->sonraki, (std::vector<int>{2, 0})) << "the first move still walks";
    simdi = bas + ilk;
    kare = zaman.guncelle(oyun, simdi);
    EXPECT_EQ(kare->ilerleme, 1);
    // Waiting: the board stands at the shown positions with the next move's dice.
    kare = guncelle(499);
    EXPECT_EQ(*kare, (TvZarKare{{2, 0}, {2, 0}, {5}, 1}));
    // 501 ms after the end, the queued move has started from {2, 0} at zero progress.
    kare = guncelle(2);
    EXPECT_EQ(*kare, (TvZarKare{{2, 0}, {2, 5}, {5}, 0}));
}

TEST_F(TvZarZamanTest, TwoTokensAtOnceJumpWithoutAFrame)
{
    oyna({4, 6}, {});
    guncelle(0);
    oyna({7, 0}, {3});
    // Both tokens changed in one step ({4, 6} to {7, 0}), so no frame is played for it.
    EXPECT_FALSE(guncelle());
    oyna({7, 2}, {2});
    EXPECT_EQ(guncelle()->onceki, (std::vector<int>{7, 0})) << "the jump is the new starting point";
}

TEST_F(TvZarZamanTest, APauseOfThreeSecondsForgetsWhatWasSeen)
{
    struct Durum {
        qint64 ara;
        bool sifirlanir;
    };
    // A gap of 2999 ms keeps the last seen state. A gap of 3000 ms drops it, so the new state is
    // only recorded and yields no frame.
    for (const Durum d : {Durum{2999, false}, Durum{3000, true}}) {
        TvZarZaman z;
        oyna({0, 0}, {});
        z.guncelle(oyun, simdi);
        oyna({1, 0}, {1});
        simdi += d.ara;
        EXPECT_EQ(z.guncelle(oyun, simdi).has_value(), !d.sifirlanir) << d.ara;
    }
}

TEST_F(TvZarZamanTest, MoveLengthFollowsThePathWithinItsBounds)
{
    // Paths of 1, 10 and 40 steps each give a length inside the 900..7000 bounds.
    for (const auto& [once, sonra] : std::vector<std::pair<int, int>>{{0, 1}, {0, 10}, {0, 40}}) {
        TvZarZaman z;
        oyna({once, 0}, {});
        z.guncelle(oyun, 0);
        oyna({sonra, 0}, {});
        z.guncelle(oyun, 100);
        const qint64 beklenen = sure({once, 0}, {sonra, 0}, {});
        EXPECT_GE(beklenen, 900);
        EXPECT_LE(beklenen, 7000);
        // Every tick from 220 ms stays below full progress until the exact end time at 100 +
        // beklenen.
        for (qint64 t = 220; t < 100 + beklenen; t += 120)
            EXPECT_LT(z.guncelle(oyun, t)->ilerleme, 1) << sonra << " " << t;
        EXPECT_EQ(z.guncelle(oyun, 100 + beklenen)->ilerleme, 1) << sonra;
    }
}

}  // namespace
