/*
 * Loads the draw-and-guess word list for a difficulty from a bundled text file, one word or phrase
 * per non-blank line.
 */
#include "oyun_cekirdegi/ciz_kelimeleri.h"

#include "altyapi/varliklar.h"

#include <algorithm>
#include <array>

QStringList cizKelimeleri(int zorluk)
{
    static const std::array<QString, 3> dosyalar{QStringLiteral("kolay"), QStringLiteral("orta"),
                                                 QStringLiteral("zor")};
    // Out-of-range difficulties are clamped first, so -1 reads "kolay" and 7 reads "zor".
    const auto& ad = dosyalar[static_cast<std::size_t>(std::clamp(zorluk, 0, 2))];
    const auto metin = Varliklar::ben().metinOku(QStringLiteral("assets/ciz_tahmin/%1.txt").arg(ad));
    QStringList kelimeler;
    if (!metin)
        return kelimeler;
    for (const QString& satir : metin->split(QLatin1Char('\n'))) {
        const QString kelime = satir.simplified();
        if (!kelime.isEmpty())
            kelimeler.append(kelime);
    }
    return kelimeler;
}
