#pragma once

#include <QString>
#include <QStringList>

// Turkish case mapping and the normalisation through which every typed
// answer, word and question is compared. Turkish has a dotted and a dotless i
// in both cases, so the general case mapping is wrong for it.
namespace metin {

// Turkish lower case, one UTF-16 unit at a time: I gives ı, İ gives i.
QString trKucuk(const QString& s);
// Turkish upper case, one UTF-16 unit at a time: i gives İ, ı gives I; other
// units take their general upper case, which may be longer (ß gives SS).
QString trBuyuk(const QString& s);
// Lower case reduced to a-z, ç ğ ı ö ş ü and single spaces, trimmed. The
// circumflex vowels â î û are folded to a i u (kâğıt gives kağıt, so a saying
// shown as "Kâr zararın kardeşidir" keeps every letter in its puzzle);
// anything else is dropped.
QString sozNormalize(const QString& s);
// The letters of the normalised text without its spaces, one per entry.
QStringList harfListesi(const QString& s);

}  // namespace metin
