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
// themselves: controls, the format characters (soft hyphen, bidirectional
// marks and overrides, zero-width spaces and joiners, tags, invisible
// operators, the byte order mark, and whatever else Unicode puts among them),
// line and paragraph separators, and the marks that show nothing (the
// grapheme joiner, Khmer's inherent vowels, Mongolian's variation
// selectors). They make two names that look alike differ, or turn the text
// around them. The zero-width joiner stays (emoji are joined by it), and so
// do the variation selectors emoji use.
bool gorunmezDenetim(char32_t kod);

// Characters that show as nothing though they are no space: the Hangul
// fillers and the blank Braille pattern.
bool bosGorunen(char32_t kod);

// The most marks that stack on one character: a Vietnamese letter written in
// parts has two (ặ: a, dot below, breve), a keycap emoji two (1, U+FE0F,
// U+20E3), pointed Hebrew up to three; more only pile up over the line.
inline constexpr int enFazlaIsaret = 3;

// The text as it shows: without the characters for which gorunmezDenetim is
// true, except a flag's tags (U+1F3F4, then 1 to 7 tag letters or digits
// and the cancel tag: England, Scotland, Wales); a zero-width joiner only
// between two characters and one at a time; at most enFazlaIsaret nonspacing
// or enclosing marks on one character, and none with no character that shows
// before them (at the start, after a space or a bosGorunen character).
QString gorunurMetin(const QString& metin);

// The text without whitespace and bosGorunen characters at either end.
QString bosluklariKirp(const QString& metin);
