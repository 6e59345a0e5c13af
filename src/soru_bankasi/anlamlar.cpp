/*
 * Looks up the meaning of a word in the Turkish bank once that bank has loaded, and returns it
 * with a Turkish capital first letter.
 */
#include "soru_bankasi/anlamlar.h"

#include "soru_bankasi/banka.h"
#include "soru_bankasi/metin.h"

Anlamlar& Anlamlar::ben()
{
    static auto* tek = new Anlamlar;
    return *tek;
}

QFuture<std::optional<QString>> Anlamlar::bul(const QString& kelime) const
{
    Banka& banka = Banka::al(QStringLiteral("tr"));
    // banka can be captured by reference because Banka::al never deletes a bank.
    return banka.hazirla().then([&banka, kelime](bool hazir) -> std::optional<QString> {
        if (!hazir)
            return std::nullopt;
        const QString anlam = banka.anlamlar().value(kelime);
        if (anlam.isEmpty())
            return std::nullopt;
        return metin::trBuyuk(anlam.left(1)) + anlam.mid(1);
    });
}
