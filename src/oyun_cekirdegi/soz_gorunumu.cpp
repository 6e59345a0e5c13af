/*
 * Converts a letter box to and from JSON, and maps each saying-game kind to its catalogue id.
 */
#include "oyun_cekirdegi/soz_gorunumu.h"

#include <algorithm>
#include <climits>

Json Kutu::json() const
{
    Json m = Json::object();
    // A blank box is written as null.
    m["h"] = harf ? Json(*harf) : Json(nullptr);
    m["r"] = static_cast<int>(renk);
    m["d"] = secilebilir;
    m["n"] = konum;
    return m;
}

std::optional<Kutu> Kutu::jsondan(const Json& m)
{
    if (!m.is_object())
        return std::nullopt;
    // A missing or null number reads as 0; any other type is refused.
    const auto sayi = [&](const char* anahtar) -> std::optional<qint64> {
        const auto deger = m.find(anahtar);
        if (deger == m.end() || deger->is_null())
            return 0;
        return jsonTamsayi(*deger);
    };
    Kutu kutu;
    // A present, non-null "h" must be text, or the whole box is refused.
    if (const auto h = m.find("h"); h != m.end() && !h->is_null()) {
        const auto metin = jsonMetin(*h);
        if (!metin)
            return std::nullopt;
        kutu.harf = *metin;
    }
    const auto renk = sayi("r");
    const auto konum = sayi("n");
    if (!renk || !konum)
        return std::nullopt;
    // Out-of-range colours are clamped: 9 reads as mavi and -3 as normal.
    kutu.renk = static_cast<KutuRengi>(std::clamp<qint64>(*renk, 0, static_cast<int>(KutuRengi::mavi)));
    const auto d = m.find("d");
    kutu.secilebilir = d != m.end() && d->is_boolean() && d->get<bool>();
    // Clamped into int range before narrowing, so a huge number cannot wrap.
    kutu.konum = static_cast<int>(std::clamp<qint64>(*konum, INT_MIN, INT_MAX));
    return kutu;
}

QString sozOyunKodu(SozKip kip)
{
    switch (kip) {
    case SozKip::eksikHarf:
        return QStringLiteral("eksik_harf");
    case SozKip::eksikKelime:
        return QStringLiteral("eksik_kelime");
    case SozKip::joker:
        return QStringLiteral("joker_soz");
    case SozKip::karisik:
        // karisik shares its id with any value outside the enum.
        break;
    }
    return QStringLiteral("karisik_sessiz");
}
