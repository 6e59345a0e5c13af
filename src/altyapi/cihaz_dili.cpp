#include "altyapi/cihaz_dili.h"

QLocale CihazDili::yerel()
{
    if (yerelAyar) {
        try {
            return yerelAyar();
        } catch (...) {
        }
    }
    return QLocale::system();
}

bool CihazDili::turkce()
{
    // QLocale has already mapped retired language codes to current ones.
    return QLocale::languageToCode(yerel().language()) == QLatin1String("tr");
}
