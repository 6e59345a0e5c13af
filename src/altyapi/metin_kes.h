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
