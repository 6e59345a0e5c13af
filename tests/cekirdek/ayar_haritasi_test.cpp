/*
 * Tests the ordered settings map of string keys to 64-bit integer values. A key keeps its first
 * place when its value is replaced, and goes to the end when it is removed and then set again.
 * Equality ignores order. Reading JSON keeps only numeric members, and anything that is not an
 * object reads as an empty map.
 */
#include "oyun_cekirdegi/ayar_haritasi.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// Copies the pairs in iteration order, so a comparison also checks the order.
std::vector<AyarHaritasi::Cift> ciftler(const AyarHaritasi& h)
{
    return {h.begin(), h.end()};
}

}  // namespace

TEST(AyarHaritasi, KeepsFirstInsertionOrder)
{
    AyarHaritasi h;
    EXPECT_TRUE(h.bos());
    EXPECT_EQ(h.deger(QStringLiteral("tur")), std::nullopt);
    h.ayarla(QStringLiteral("tur"), 3);
    h.ayarla(QStringLiteral("sure"), 20);
    h.ayarla(QStringLiteral("bot"), 1);
    // Replacing a value keeps the key in its first position.
    h.ayarla(QStringLiteral("tur"), 5);  // replaced in place
    EXPECT_EQ(ciftler(h), (std::vector<AyarHaritasi::Cift>{
                              {QStringLiteral("tur"), 5}, {QStringLiteral("sure"), 20}, {QStringLiteral("bot"), 1}}));
    EXPECT_EQ(h.deger(QStringLiteral("tur")), 5);
    EXPECT_TRUE(h.sil(QStringLiteral("sure")));
    EXPECT_FALSE(h.sil(QStringLiteral("sure")));
    EXPECT_FALSE(h.iceriyor(QStringLiteral("sure")));
    // A key set again after removal goes to the end.
    h.ayarla(QStringLiteral("sure"), 30);
    EXPECT_EQ(ciftler(h).back(), (AyarHaritasi::Cift{QStringLiteral("sure"), 30}));
    EXPECT_EQ(h.boyut(), 3u);
    // When a key repeats in the list, its last value wins.
    EXPECT_EQ(AyarHaritasi({{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}, {QStringLiteral("a"), 9}}),
              AyarHaritasi({{QStringLiteral("a"), 9}, {QStringLiteral("b"), 2}}));
}

TEST(AyarHaritasi, EqualityIsByContent)
{
    const AyarHaritasi a{{QStringLiteral("tur"), 3}, {QStringLiteral("sure"), 20}};
    EXPECT_EQ(a, (AyarHaritasi{{QStringLiteral("sure"), 20}, {QStringLiteral("tur"), 3}}));
    EXPECT_NE(a, (AyarHaritasi{{QStringLiteral("tur"), 3}, {QStringLiteral("sure"), 25}}));
    EXPECT_NE(a, (AyarHaritasi{{QStringLiteral("tur"), 3}}));
    EXPECT_NE(a, (AyarHaritasi{{QStringLiteral("tur"), 3}, {QStringLiteral("bot"), 20}}));
}

TEST(AyarHaritasi, JsonKeepsOnlyNumbers)
{
    // Strings, booleans, null and objects are dropped.
    const auto m = jsonOku(R"({"sure": 30.7, "x": "a", "tur": -2, "b": true, "n": null, "k": {"a": 1},)"
                           R"( "buyuk": 1e300, "bot": 2})");
    ASSERT_TRUE(m);
    const AyarHaritasi h = AyarHaritasi::jsondan(*m);
    // 30.7 is cut to 30, a negative number is kept, and 1e300 is clamped to the largest qint64.
    EXPECT_EQ(ciftler(h), (std::vector<AyarHaritasi::Cift>{{QStringLiteral("sure"), 30},
                                                           {QStringLiteral("tur"), -2},
                                                           {QStringLiteral("buyuk"), std::numeric_limits<qint64>::max()},
                                                           {QStringLiteral("bot"), 2}}));
    EXPECT_EQ(jsonYaz(h.json()), R"({"sure":30,"tur":-2,"buyuk":9223372036854775807,"bot":2})");
    // Writing and reading back gives an equal map.
    EXPECT_EQ(AyarHaritasi::jsondan(h.json()), h);
    // A JSON array or a bare number reads as an empty map.
    EXPECT_TRUE(AyarHaritasi::jsondan(Json::array({1, 2})).bos());
    EXPECT_TRUE(AyarHaritasi::jsondan(Json(5)).bos());
    EXPECT_EQ(jsonYaz(AyarHaritasi().json()), "{}");
}
