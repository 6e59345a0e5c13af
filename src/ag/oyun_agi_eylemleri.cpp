// The action table of the host's bridge, built from the game list: each
// game's actions come from beside its mirror.
#include "ag/oyun_agi_eylemleri.h"

#include "oyun_cekirdegi/ag_tamsayisi.h"

#include <limits>
#include <unordered_map>

namespace oyun_eylemleri {

Sonuc kabulVeyaRed(bool kabul, const char* red)
{
    // The action always counts as applied; only the refusal text depends on kabul.
    return {true, kabul ? std::nullopt : std::optional<QString>(QString::fromUtf8(red))};
}

Sonuc metinliSonuc(std::optional<QString> red)
{
    return {true, std::move(red)};
}

Sonuc cevapsiz()
{
    return {true, std::nullopt};
}

std::optional<std::vector<int>> tamListe(const Json& deger, std::size_t n)
{
    // The length must match exactly: for n = 3, an array of 2 or 4 numbers, or one holding 2.5,
    // gives nullopt.
    if (!deger.is_array() || deger.size() != n)
        return std::nullopt;
    std::vector<int> sayilar;
    for (const Json& oge : deger) {
        const auto sayi = OyunAgi::tamDeger(oge);
        if (!sayi)
            return std::nullopt;
        sayilar.push_back(*sayi);
    }
    return sayilar;
}

Sonuc tekHucre(const Json& deger, const char* red, const std::function<bool(int)>& cagri)
{
    const auto sayi = OyunAgi::tamDeger(deger);
    // A value that is not a whole int counts as unrecognised rather than refused, so the sender
    // hears nothing.
    return sayi ? kabulVeyaRed(cagri(*sayi), red) : taninmadi;
}

}  // namespace oyun_eylemleri

namespace {

// The actions of each game by its id.
const std::unordered_map<QString, oyun_eylemleri::Eylem>& eylemler()
{
#define KOVIRTA_EYLEM(id) {QStringLiteral(#id), eylemKaydi_##id()},
    // Built once on first use from the game list macro, one entry per game id with its eylemKaydi_
    // function.
    static const std::unordered_map<QString, oyun_eylemleri::Eylem> tablo{KOVIRTA_OYUNLARI(KOVIRTA_EYLEM)};
#undef KOVIRTA_EYLEM
    return tablo;
}

}  // namespace

std::optional<int> OyunAgi::tamDeger(const Json& deger)
{
    // The bounds are the full int range, so 2147483648 or 1e300 gives nullopt.
    return agTamsayisi(deger, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

OyunAgi::EylemSonucu OyunAgi::eylemUygula(OyunMotoru& motor, int koltuk, const QString& ad, const Json& deger)
{
    const auto& tablo = eylemler();
    const auto yer = tablo.find(motor.oyunKodu());
    // A game id missing from the table yields taninmadi, so no refusal is sent.
    return yer == tablo.end() ? oyun_eylemleri::taninmadi : yer->second(motor, koltuk, ad, deger);
}
