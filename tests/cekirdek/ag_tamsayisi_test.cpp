/*
 * Checks agTamsayisi, which reads a JSON value as an int within given bounds and gives nothing
 * otherwise. A whole number passes whether it is stored as an integer, as a double or as parsed
 * wire text, and -0.0 reads as 0. Fractions, NaN, infinities, values past a bound, text, booleans,
 * null and lists are refused.
 */
#include "oyun_cekirdegi/ag_tamsayisi.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

TEST(AgTamsayisi, WholeValuesInEitherFormInsideTheRange)
{
    constexpr double sonsuz = std::numeric_limits<double>::infinity();
    struct Durum {
        const char* ad;
        Json deger;
        // Empty where the value must be refused. Every row is read with bounds 0 and 99, so 99
        // passes and 100 fails, and 2^32 + 33 is refused rather than wrapping to 33.
        std::optional<int> sonuc;  // in the range 0..99
    };
    const Durum durumlar[] = {
        {"33", 33, 33},
        {"33.0", 33.0, 33},
        {"33.0 from wire text", *jsonOku("33.0"), 33},
        {"3.3e1 from wire text", *jsonOku("3.3e1"), 33},
        {"-0.0", -0.0, 0},
        {"the ends", 99.0, 99},
        {"unsigned", std::uint64_t{7}, 7},
        {"33.5", 33.5, std::nullopt},
        {"33.5 from wire text", *jsonOku("33.5"), std::nullopt},
        {"just above a whole number", 33.000001, std::nullopt},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), std::nullopt},
        {"infinity", sonsuz, std::nullopt},
        {"minus infinity", -sonsuz, std::nullopt},
        {"100", 100, std::nullopt},
        {"100.0", 100.0, std::nullopt},
        {"-1", -1, std::nullopt},
        {"-1.0", -1.0, std::nullopt},
        {"1e20", 1e20, std::nullopt},
        {"2^32 + 33", std::int64_t{4294967329}, std::nullopt},
        {"the largest unsigned", std::numeric_limits<std::uint64_t>::max(), std::nullopt},
        {"a number as text", "33", std::nullopt},
        {"true", true, std::nullopt},
        {"null", nullptr, std::nullopt},
        {"a list", Json::array({33}), std::nullopt},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(agTamsayisi(d.deger, 0, 99), d.sonuc) << d.ad;
}

TEST(AgTamsayisi, TheWholeIntRange)
{
    constexpr int enAz = std::numeric_limits<int>::min();
    constexpr int enCok = std::numeric_limits<int>::max();
    // Each int limit, written as a double, is exact and passes. INT_MAX + 1 and INT_MIN - 1 lie
    // one past a bound, and 1e300 lies past every int.
    EXPECT_EQ(agTamsayisi(Json(double{enAz}), enAz, enCok), enAz);
    EXPECT_EQ(agTamsayisi(Json(double{enCok}), enAz, enCok), enCok);
    EXPECT_EQ(agTamsayisi(Json(double{enCok} + 1), enAz, enCok), std::nullopt);
    EXPECT_EQ(agTamsayisi(Json(std::int64_t{enAz} - 1), enAz, enCok), std::nullopt);
    EXPECT_EQ(agTamsayisi(Json(1e300), enAz, enCok), std::nullopt);
}
