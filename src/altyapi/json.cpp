/*
 * Reads JSON text into the ordered tree under a depth limit and a per-object key cap, writes it
 * compactly, and turns JSON numbers into saturated integers. jsonTamsayi handles unsigned, signed
 * and floating numbers. The ranged overload and jsonInt both start from it, and floats pass
 * through tamsayiyaDoyur.
 */
#include "altyapi/json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// The library's own tree builder, which gives up (and so fails the parse)
// at the first array or object past the depth limit and at the first key past
// an object's cap.
class SinirliOkuyucu : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    explicit SinirliOkuyucu(Json& sonuc) : json_sax_dom_parser(sonuc, false) {}

    bool start_object(std::size_t n)
    {
        // Arrays and objects share one depth count. Returning false stops the whole SAX parse.
        if (++_derinlik > jsonEnDerinlik)
            return false;
        // Each open object gets a fresh key count, which end_object pops again.
        _anahtarlar.push_back(0);
        return json_sax_dom_parser::start_object(n);
    }
    bool key(Json::string_t& anahtar)
    {
        // The count rises before the check, so with a cap of 64 the 65th key fails the parse.
        return ++_anahtarlar.back() <= jsonEnFazlaAnahtar && json_sax_dom_parser::key(anahtar);
    }
    bool end_object()
    {
        --_derinlik;
        _anahtarlar.pop_back();
        return json_sax_dom_parser::end_object();
    }
    bool start_array(std::size_t n) { return ++_derinlik <= jsonEnDerinlik && json_sax_dom_parser::start_array(n); }
    bool end_array()
    {
        --_derinlik;
        return json_sax_dom_parser::end_array();
    }

private:
    int _derinlik = 0;
    // The keys so far of each open object, innermost last.
    std::vector<int> _anahtarlar;
};

}  // namespace

qint64 tamsayiyaDoyur(double deger)
{
    if (std::isnan(deger))
        return 0;
    // 2^63 itself is past qint64's maximum and casting it would be undefined, so a value equal to
    // it saturates to the maximum.
    constexpr double ust = 9223372036854775807.0;  // rounds to 2^63
    if (deger >= ust)
        return std::numeric_limits<qint64>::max();
    // -2^63 is exactly qint64's minimum, so mapping it there loses nothing.
    if (deger <= -ust)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(std::trunc(deger));
}

std::optional<qint64> jsonTamsayi(const Json& deger)
{
    if (deger.is_number_unsigned()) {
        const auto u = deger.get<std::uint64_t>();
        // Unsigned values above the signed maximum saturate; 2^64−1, for example, becomes
        // 9223372036854775807.
        return u > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max())
            ? std::numeric_limits<qint64>::max()
            : static_cast<qint64>(u);
    }
    if (deger.is_number_integer())
        return deger.get<std::int64_t>();
    if (deger.is_number_float()) {
        const double d = deger.get<double>();
        if (std::isnan(d))
            return std::nullopt;
        return tamsayiyaDoyur(d);
    }
    return std::nullopt;
}

std::optional<qint64> jsonTamsayi(const Json& deger, qint64 enAz, qint64 enCok)
{
    const auto sayi = jsonTamsayi(deger);
    if (!sayi || *sayi < enAz || *sayi > enCok)
        return std::nullopt;
    return sayi;
}

std::optional<int> jsonInt(const Json& deger)
{
    const auto sayi = jsonTamsayi(deger);
    if (!sayi)
        return std::nullopt;
    // A value such as 3000000000 clamps to 2147483647.
    return static_cast<int>(std::clamp<qint64>(*sayi, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::optional<QString> jsonMetin(const Json& deger)
{
    if (!deger.is_string())
        return std::nullopt;
    return QString::fromStdString(deger.get_ref<const std::string&>());
}

std::string jsonYaz(const Json& deger)
{
    // An indent of -1 gives one line with no spaces. The replace handler writes U+FFFD for invalid
    // UTF-8 instead of throwing.
    return deger.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> jsonOku(std::string_view metin)
{
    Json sonuc;
    SinirliOkuyucu okuyucu(sonuc);
    // Either a syntax error or a refusal from the depth or key limits makes the parse fail.
    if (!Json::sax_parse(metin, &okuyucu) || okuyucu.is_errored())
        return std::nullopt;
    return sonuc;
}
