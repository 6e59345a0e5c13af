#pragma once

// What the word and saying engines share: the alphabet, the messages of a
// game that cannot start and of one whose list is full, and a uniform random
// pick from the dictionary's lists that does not walk them on every call.

#include "altyapi/rastgele.h"

#include <QString>
#include <QStringList>

#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

namespace kelime_oyunlari {

// The 29 Turkish letters in alphabet order.
inline const QString alfabe = QStringLiteral("abcçdefgğhıijklmnoöprsştuüvyz");

// The letter's index in alfabe, -1 for any other character; a table, since
// the bots ask it for every letter of thousands of words.
inline int harfIndeksi(QChar c)
{
    static const auto tablo = [] {
        std::array<qint8, 0x160> t;  // ş, the last letter, is U+015F
        t.fill(-1);
        for (qsizetype i = 0; i < alfabe.size(); ++i)
            t[alfabe.at(i).unicode()] = static_cast<qint8>(i);
        return t;
    }();
    const char16_t kod = c.unicode();
    return kod < tablo.size() ? tablo[kod] : -1;
}

// A game without seats has nobody to draw a word or a turn for.
inline const QString oyuncuYok = QStringLiteral("Oyun için en az bir oyuncu gerekir.");
// A ladder or chain that reached the steps a game holds (enFazlaAdim) ends.
inline const QString listeDoldu = QStringLiteral("Kelime listesi doldu.");

// A uniform pick among the words of the lists (taken as one list, in order)
// for which uygun holds; none when no word does. Random draws find one at
// once when many qualify; only when they all miss are the lists walked, and
// the pick is uniform either way.
template <typename Uygun>
std::optional<QString> rastgeleUygun(Rastgele& r, std::initializer_list<const QStringList*> listeler, Uygun&& uygun)
{
    qsizetype toplam = 0;
    for (const QStringList* liste : listeler)
        toplam += liste->size();
    if (toplam == 0)
        return std::nullopt;
    const auto sirada = [&](qsizetype i) -> const QString& {
        for (const QStringList* liste : listeler) {
            if (i < liste->size())
                return liste->at(i);
            i -= liste->size();
        }
        Q_UNREACHABLE();
    };
    constexpr int denemeler = 32;
    for (int deneme = 0; deneme < denemeler; ++deneme) {
        const QString& kelime = sirada(r.sayi(static_cast<int>(toplam)));
        if (uygun(kelime))
            return kelime;
    }
    std::vector<const QString*> uygunlar;
    for (const QStringList* liste : listeler) {
        for (const QString& kelime : *liste) {
            if (uygun(kelime))
                uygunlar.push_back(&kelime);
        }
    }
    if (uygunlar.empty())
        return std::nullopt;
    return *uygunlar[static_cast<std::size_t>(r.sayi(static_cast<int>(uygunlar.size())))];
}

}  // namespace kelime_oyunlari
