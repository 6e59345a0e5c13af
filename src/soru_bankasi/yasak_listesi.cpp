/*
 * Parses a banned-word file's text into exact words and banned beginnings, and tests normalised
 * text against both, one token at a time.
 */
#include "soru_bankasi/yasak_listesi.h"

void YasakListesi::kur(const QString& metin)
{
    temizle();
    for (const QString& satir : metin.split(QLatin1Char('\n'))) {
        const QString giris = satir.trimmed();
        if (giris.isEmpty() || giris.startsWith(QLatin1Char('#')))
            continue;
        // A trailing star marks a banned beginning, which is stored without the star.
        if (giris.endsWith(QLatin1Char('*')))
            _onek.append(giris.chopped(1));
        else
            _tam.insert(giris);
    }
}

void YasakListesi::temizle()
{
    _tam.clear();
    _onek.clear();
}

bool YasakListesi::bulur(const QString& duzMetin) const
{
    // The split is on single spaces, so runs of spaces give empty tokens, which are skipped. The
    // first exact or beginning match ends the search.
    for (const QString& parca : duzMetin.split(QLatin1Char(' '))) {
        if (parca.isEmpty())
            continue;
        if (_tam.contains(parca))
            return true;
        for (const QString& onek : _onek) {
            if (parca.startsWith(onek))
                return true;
        }
    }
    return false;
}
