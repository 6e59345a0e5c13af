/*
 * Reads the sayings file once under a mutex, after loading the dictionary that holds the banned
 * words, and keeps each valid line as a category and a text.
 */
#include "soru_bankasi/soz_listesi.h"

#include "altyapi/varliklar.h"
#include "soru_bankasi/metin.h"
#include "soru_bankasi/sozluk.h"

SozListesi& SozListesi::ben()
{
    static auto* tek = new SozListesi(Sozluk::ben());
    return *tek;
}

SozListesi::SozListesi(Sozluk& sozluk)
    : _sozluk(sozluk)
{
}

bool SozListesi::yukle()
{
    const std::lock_guard kilit(_yukleme);
    if (!_sozler.empty())
        return true;
    if (!_sozluk.yukle())
        return false;
    const auto dosya = Varliklar::ben().metinOku(QStringLiteral("assets/sozler/sozler.txt"));
    if (!dosya)
        return false;
    for (const QString& ham : dosya->split(QLatin1Char('\n'))) {
        const QString satir = ham.trimmed();
        // The '|' must be the second character, so the category is exactly one character:
        // "A|Damlaya damlaya göl olur" gives "A" and the text after the bar.
        if (satir.isEmpty() || satir.startsWith(QLatin1Char('#')) || satir.indexOf(QLatin1Char('|')) != 1)
            continue;
        const QString metin = satir.mid(2);
        if (metin::sozNormalize(metin).isEmpty() || Sozluk::yasakli(metin))
            continue;
        _sozler.push_back({satir.left(1), metin.trimmed()});
    }
    return true;
}
