#include "soru_bankasi/metin.h"

namespace metin {

namespace {

constexpr char16_t buyukI = u'I';
constexpr char16_t noktaliBuyukI = u'\u0130';
constexpr char16_t kucukI = u'i';
constexpr char16_t noktasizKucukI = u'\u0131';

// The characters that normalised text keeps: a-z, ç ğ ı ö ş ü and the space.
bool izinli(char16_t c)
{
    if ((c >= u'a' && c <= u'z') || c == u' ')
        return true;
    switch (c) {
    case u'\u00E7': case u'\u011F': case u'\u0131': case u'\u00F6': case u'\u015F': case u'\u00FC':
        return true;
    default:
        return false;
    }
}

// â î û as a i u: Turkish writes them on the same letters.
char16_t sapkasiz(char16_t c)
{
    switch (c) {
    case u'\u00E2': return u'a';
    case u'\u00EE': return u'i';
    case u'\u00FB': return u'u';
    default: return c;
    }
}

}  // namespace

QString trKucuk(const QString& s)
{
    QString sonuc;
    sonuc.reserve(s.size());
    for (const QChar c : s) {
        if (c.unicode() == buyukI)
            sonuc += QChar(noktasizKucukI);
        else if (c.unicode() == noktaliBuyukI)
            sonuc += QChar(kucukI);
        else
            sonuc += c.toLower();
    }
    return sonuc;
}

QString trBuyuk(const QString& s)
{
    QString sonuc;
    sonuc.reserve(s.size());
    for (const QChar c : s) {
        if (c.unicode() == kucukI)
            sonuc += QChar(noktaliBuyukI);
        else if (c.unicode() == noktasizKucukI)
            sonuc += QChar(buyukI);
        else if (c.unicode() < 0x80)
            sonuc += c.toUpper();
        else
            sonuc += QString(c).toUpper();  // full mapping: ß gives SS
    }
    return sonuc;
}

QString sozNormalize(const QString& s)
{
    const QString kucuk = trKucuk(s);
    QString sonuc;
    sonuc.reserve(kucuk.size());
    bool bosluktaydi = true;  // drops leading spaces and runs of spaces
    for (const QChar c : kucuk) {
        const char16_t k = sapkasiz(c.unicode());
        if (!izinli(k))
            continue;
        if (k == u' ') {
            if (bosluktaydi)
                continue;
            bosluktaydi = true;
        } else {
            bosluktaydi = false;
        }
        sonuc += QChar(k);
    }
    if (sonuc.endsWith(QLatin1Char(' ')))
        sonuc.chop(1);
    return sonuc;
}

QStringList harfListesi(const QString& s)
{
    QStringList harfler;
    for (const QChar c : sozNormalize(s)) {
        if (c != QLatin1Char(' '))
            harfler << QString(c);
    }
    return harfler;
}

}  // namespace metin
