/*
 * Holds the fixed table of emotes and finds one by its pose index. Each entry joins a pose, an
 * optional second pose, an emoji, a label, the text appended to a player's name, a length in
 * milliseconds and the key of its speech sound.
 */
#include "ortak/karakter_hareketleri.h"

const std::vector<KarakterHareketi>& karakterHareketleri()
{
    static const std::vector<KarakterHareketi> tablo{
        {KarakterPoz::selam, std::nullopt, QStringLiteral("\U0001F44B"), QStringLiteral("El salla"),
         QStringLiteral(" selam veriyor!"), 1900, QStringLiteral("selam")},
        {KarakterPoz::sevin, KarakterPoz::havaya, QStringLiteral("\U0001F389"), QStringLiteral("Sevin"),
         QStringLiteral(" sevindi!"), 2600, QStringLiteral("sevinc")},
        {KarakterPoz::alkis, std::nullopt, QStringLiteral("\U0001F44F"), QStringLiteral("Alkışla"),
         QStringLiteral(" alkışlıyor!"), 3500, QStringLiteral("alkis")},
        {KarakterPoz::uzgun, std::nullopt, QStringLiteral("\U0001F61E"), QStringLiteral("Üzül"),
         QStringLiteral(" üzüldü\u2026"), 1900, QStringLiteral("uzgun")},
    };
    return tablo;
}

// A linear scan over the table; a pose that no emote uses, such as bekle (0), gives nullptr.
const KarakterHareketi* hareketBul(int pozIndeksi)
{
    for (const auto& hareket : karakterHareketleri()) {
        if (static_cast<int>(hareket.poz) == pozIndeksi)
            return &hareket;
    }
    return nullptr;
}
