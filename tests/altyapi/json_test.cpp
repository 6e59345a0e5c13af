/*
 * Checks the JSON helpers: writing with jsonYaz, reading with jsonOku, integer and text extraction
 * from parsed values, and the reader's limits on nesting depth (jsonEnDerinlik) and keys per
 * object (jsonEnFazlaAnahtar). Input past either limit must be refused as a whole. Accepted nested
 * input must also survive a write-and-read round trip.
 */
#include "altyapi/json.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Json, KeepsInsertionOrderAndExactLargeIntegers)
{
    Json m;
    m["tip"] = "x";
    m["b"] = 2;
    // The value is wider than 32 bits, and the read-back must give the exact integer.
    m["a"] = 2149908480099LL;
    const std::string yazi = jsonYaz(m);
    EXPECT_EQ(yazi, R"({"tip":"x","b":2,"a":2149908480099})");
    auto geri = jsonOku(yazi);
    ASSERT_TRUE(geri);
    EXPECT_EQ(jsonTamsayi((*geri)["a"]), 2149908480099LL);
}

TEST(Json, IntegerHelpersTruncateAndSaturate)
{
    constexpr int intEnAz = std::numeric_limits<int>::min();
    constexpr int intEnCok = std::numeric_limits<int>::max();
    // The 64-bit value, the value in -30..2^40, the int value.
    struct Durum {
        const char* metin;
        std::optional<qint64> beklenen;
        std::optional<qint64> aralikta;
        std::optional<int> kisa;
    };
    const Durum durumlar[] = {
        {"30.7", 30, 30, 30},
        {"-30.7", -30, -30, -30},
        {"-31", -31, std::nullopt, -31},
        {"1099511627776.9", 1099511627776, 1099511627776, intEnCok},
        {"1099511627777", 1099511627777, std::nullopt, intEnCok},
        {"1e300", std::numeric_limits<qint64>::max(), std::nullopt, intEnCok},
        {"-1e300", std::numeric_limits<qint64>::min(), std::nullopt, intEnAz},
        {"18446744073709551615", std::numeric_limits<qint64>::max(), std::nullopt, intEnCok},
        {"-9223372036854775808", std::numeric_limits<qint64>::min(), std::nullopt, intEnAz},
        {"\"5\"", std::nullopt, std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& d : durumlar) {
        auto j = jsonOku(d.metin);
        ASSERT_TRUE(j) << d.metin;
        EXPECT_EQ(jsonTamsayi(*j), d.beklenen) << d.metin;
        // The bounds are inclusive, so -30 passes and -31 does not.
        EXPECT_EQ(jsonTamsayi(*j, -30, qint64(1) << 40), d.aralikta) << d.metin;
        EXPECT_EQ(jsonInt(*j), d.kisa) << d.metin;
    }
    // NaN saturates to 0.
    EXPECT_EQ(tamsayiyaDoyur(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(Json, QStringRoundTripAndBadInput)
{
    // Covers letters outside Latin-1 and a character beyond 16 bits, which QString holds as a
    // surrogate pair.
    Json j = QStringLiteral("Ömer ğüşİı 👋");
    EXPECT_EQ(jsonMetin(j), QStringLiteral("Ömer ğüşİı 👋"));
    EXPECT_EQ(jsonMetin(Json(5)), std::nullopt);
    EXPECT_FALSE(jsonOku("{\"a\":"));
    // Invalid UTF-8 inside a stored string must not make writing throw.
    EXPECT_NO_THROW(jsonYaz(Json(std::string("\xff\xfe"))));
}

TEST(Json, NestingPastTheLimitIsRefusedWithoutRecursion)
{
    const auto ic_ice = [](int derinlik, char ac, char kapa) {
        return std::string(derinlik, ac) + std::string(derinlik, kapa);
    };
    struct Durum { std::string metin; bool okunur; };
    // Each array or object adds one level. Exactly jsonEnDerinlik levels read, and one more is
    // refused. For objects, {"a": around limit-1 arrays makes limit levels and reads, while two
    // objects around them reach limit+1 and are refused.
    const Durum durumlar[] = {
        {ic_ice(jsonEnDerinlik, '[', ']'), true},
        {ic_ice(jsonEnDerinlik + 1, '[', ']'), false},
        // Brackets inside a text are no nesting.
        {"[\"" + std::string(100000, '[') + "\"]", true},
        // Objects count as arrays do, mixed or not.
        {"{\"a\":" + ic_ice(jsonEnDerinlik - 1, '[', ']') + "}", true},
        {"{\"a\":{\"b\":" + ic_ice(jsonEnDerinlik - 1, '[', ']') + "}}", false},
        // Far deeper than a thread's stack would take if each level recursed.
        {ic_ice(1000000, '[', ']'), false},
        {std::string(1000000, '['), false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.metin.substr(0, 40));
        const auto j = jsonOku(d.metin);
        EXPECT_EQ(j.has_value(), d.okunur);
        if (j) {
            // An accepted value must write and read back equal.
            EXPECT_EQ(jsonOku(jsonYaz(*j)), j);
        }
    }
}

TEST(Json, ObjectsPastTheKeyCapAreRefused)
{
    // An object of n distinct keys "k0".."k(n-1)"; repeated keys count as
    // often as they appear.
    const auto nesne = [](int n, bool ayni) {
        std::string metin = "{";
        for (int i = 0; i < n; ++i)
            metin += (i ? ",\"k" : "\"k") + std::to_string(ayni ? 0 : i) + "\":0";
        return metin + "}";
    };
    struct Durum { std::string ad; std::string metin; bool okunur; };
    // In the last case, the second object's opening brace becomes a comma. The outer object then
    // holds "a" plus cap-1 keys, cap in all, around an inner object at the cap, so an inner
    // object's keys do not add to the outer one's count.
    const Durum durumlar[] = {
        {"at the cap", nesne(jsonEnFazlaAnahtar, false), true},
        {"one past it", nesne(jsonEnFazlaAnahtar + 1, false), false},
        {"one key repeated past it", nesne(jsonEnFazlaAnahtar + 1, true), false},
        {"nested past it", "{\"a\":" + nesne(jsonEnFazlaAnahtar + 1, false) + "}", false},
        // Each object has its own count.
        {"many objects at the cap",
         "[" + nesne(jsonEnFazlaAnahtar, false) + "," + nesne(jsonEnFazlaAnahtar, false) + "]", true},
        {"an outer object at the cap around one at the cap",
         "{\"a\":" + nesne(jsonEnFazlaAnahtar, false) + nesne(jsonEnFazlaAnahtar - 1, false).replace(0, 1, ",") , true},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(jsonOku(d.metin).has_value(), d.okunur);
    }
}
