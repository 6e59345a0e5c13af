#pragma once

#include "altyapi/kanca.h"

#include <QLocale>

// The language of the device, asked afresh at every call so that a change of
// the device language takes effect at once.
class CihazDili {
public:
    // The device locale; QLocale::system() while empty. Tests set it.
    static inline Kanca<QLocale()> yerelAyar;

    // The device locale; a failing hook leaves the system's own.
    static QLocale yerel();
    // The language code of the device locale is "tr".
    static bool turkce();
};
