#include "altyapi/metin_kes.h"

#include <vector>

namespace {

constexpr char32_t sifirGenislikBirlestirici = 0x200D;
constexpr char32_t bayrak = 0x1F3F4;
constexpr char32_t iptalEtiketi = 0xE007F;
constexpr int enFazlaBayrakEtiketi = 7;

// The text as code points; a lone surrogate stays one unit.
std::vector<char32_t> kodlar(const QString& metin)
{
    std::vector<char32_t> liste;
    liste.reserve(static_cast<std::size_t>(metin.size()));
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const bool cift = metin.at(i).isHighSurrogate() && i + 1 < metin.size() && metin.at(i + 1).isLowSurrogate();
        liste.push_back(cift ? QChar::surrogateToUcs4(metin.at(i), metin.at(i + 1)) : metin.at(i).unicode());
        i += cift ? 1 : 0;
    }
    return liste;
}

bool bayrakEtiketi(char32_t kod)
{
    return (kod >= 0xE0030 && kod <= 0xE0039) || (kod >= 0xE0061 && kod <= 0xE007A);
}

// The length of the tags and the cancel tag after a flag at i, 0 when they
// are no region's flag.
std::size_t bayrakEtiketleri(const std::vector<char32_t>& kodlar, std::size_t i)
{
    if (kodlar[i] != bayrak)
        return 0;
    std::size_t j = i + 1;
    while (j < kodlar.size() && bayrakEtiketi(kodlar[j]) && j - i <= enFazlaBayrakEtiketi)
        ++j;
    const std::size_t etiket = j - i - 1;
    return etiket >= 1 && etiket <= enFazlaBayrakEtiketi && j < kodlar.size() && kodlar[j] == iptalEtiketi ? etiket + 1
                                                                                                           : 0;
}

bool isaret(char32_t kod)
{
    const auto tur = QChar::category(kod);
    return tur == QChar::Mark_NonSpacing || tur == QChar::Mark_Enclosing;
}

}  // namespace

bool gorunmezDenetim(char32_t kod)
{
    switch (QChar::category(kod)) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    case QChar::Other_Format:
        return kod != sifirGenislikBirlestirici;
    default:
        break;
    }
    return kod == 0x034F || kod == 0x17B4 || kod == 0x17B5 || (kod >= 0x180B && kod <= 0x180D) || kod == 0x180F;
}

bool bosGorunen(char32_t kod)
{
    return kod == 0x115F || kod == 0x1160 || kod == 0x3164 || kod == 0xFFA0 || kod == 0x2800;
}

QString gorunurMetin(const QString& metin)
{
    const std::vector<char32_t> k = kodlar(metin);
    QString sonuc;
    sonuc.reserve(metin.size());
    const auto ekle = [&](char32_t kod) {
        if (QChar::requiresSurrogates(kod)) {
            sonuc += QChar(QChar::highSurrogate(kod));
            sonuc += QChar(QChar::lowSurrogate(kod));
        } else {
            sonuc += QChar(static_cast<char16_t>(kod));
        }
    };
    int isaretler = 0;
    // Whether the last character kept shows, so marks have a letter to sit
    // on: alone, at the start or after a blank they show as nothing (a
    // variation selector) or as a stray accent.
    bool taban = false;
    bool birlestirici = false;
    for (std::size_t i = 0; i < k.size(); ++i) {
        const char32_t kod = k[i];
        if (const std::size_t etiket = bayrakEtiketleri(k, i)) {
            if (birlestirici)
                ekle(sifirGenislikBirlestirici);
            for (std::size_t j = i; j <= i + etiket; ++j)
                ekle(k[j]);
            i += etiket;
            isaretler = 0;
            taban = true;
            birlestirici = false;
            continue;
        }
        if (kod == sifirGenislikBirlestirici) {
            // Written only once a character follows it.
            birlestirici = !sonuc.isEmpty();
            continue;
        }
        if (gorunmezDenetim(kod))
            continue;
        // A joiner starts no new character: marks after it still stack on
        // the one before.
        if (!isaret(kod)) {
            isaretler = 0;
            taban = !QChar::isSpace(kod) && !bosGorunen(kod);
        } else if (!taban || ++isaretler > enFazlaIsaret) {
            continue;
        }
        if (birlestirici)
            ekle(sifirGenislikBirlestirici);
        birlestirici = false;
        ekle(kod);
    }
    return sonuc;
}

QString bosluklariKirp(const QString& metin)
{
    const auto bos = [](QChar c) { return c.isSpace() || bosGorunen(c.unicode()); };
    qsizetype bas = 0;
    qsizetype son = metin.size();
    while (bas < son && bos(metin.at(bas)))
        ++bas;
    while (son > bas && bos(metin.at(son - 1)))
        --son;
    return metin.mid(bas, son - bas);
}
