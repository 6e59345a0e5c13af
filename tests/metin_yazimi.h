#pragma once

#include <QString>

#include <ostream>

// Readable Turkish text in failure messages: a QString is printed quoted, as
// UTF-8.
inline std::ostream& operator<<(std::ostream& os, const QString& s)
{
    return os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << s;
}

// A QString of a UTF-8 literal.
inline QString q(const char* metin)
{
    return QString::fromUtf8(metin);
}
