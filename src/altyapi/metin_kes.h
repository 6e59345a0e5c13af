#pragma once

#include <QString>

// The first n UTF-16 units of a text, one fewer when the cut would split a
// surrogate pair: a lone half would corrupt the name on every device.
inline QString ilkBirimler(const QString& metin, qsizetype n)
{
    if (metin.size() <= n)
        return metin;
    if (n <= 0)
        return {};
    if (metin.at(n - 1).isHighSurrogate() && metin.at(n).isLowSurrogate())
        --n;
    return metin.left(n);
}

// The text without the characters (code points) for which at is true.
template <typename Kosul>
QString karakterleriAt(const QString& metin, Kosul at)
{
    QString kalan;
    kalan.reserve(metin.size());
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const bool cift = metin.at(i).isHighSurrogate() && i + 1 < metin.size() && metin.at(i + 1).isLowSurrogate();
        const char32_t kod = cift ? QChar::surrogateToUcs4(metin.at(i), metin.at(i + 1)) : metin.at(i).unicode();
        if (!at(kod))
            kalan += metin.mid(i, cift ? 2 : 1);
        i += cift ? 1 : 0;
    }
    return kalan;
}

// Characters that change how the text around them shows rather than showing
// themselves: C0 and C1 controls, line and paragraph separators, the
// bidirectional marks, embeddings, overrides and isolates (U+202E turns what
// follows around), and the zero-width ones (spaces, the non-joiner, the word
// joiner, invisible operators, the byte order mark), which make two names
// that look alike differ. The zero-width joiner and variation selectors stay:
// emoji need them.
inline bool gorunmezDenetim(char32_t kod)
{
    return kod < 0x20 || (kod >= 0x7F && kod <= 0x9F) || kod == 0x2028 || kod == 0x2029 || kod == 0x061C
        || kod == 0x200E || kod == 0x200F || (kod >= 0x202A && kod <= 0x202E) || (kod >= 0x2066 && kod <= 0x2069)
        || kod == 0x200B || kod == 0x200C || (kod >= 0x2060 && kod <= 0x2064) || kod == 0xFEFF || kod == 0x180E;
}
