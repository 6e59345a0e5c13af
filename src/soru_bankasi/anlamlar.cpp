#include "soru_bankasi/anlamlar.h"

#include "soru_bankasi/banka.h"
#include "soru_bankasi/metin.h"

Anlamlar& Anlamlar::ben()
{
    static auto* tek = new Anlamlar;
    return *tek;
}

std::optional<QString> Anlamlar::bul(const QString& kelime) const
{
    Banka& banka = Banka::al(QStringLiteral("tr"));
    if (!banka.hazirla())
        return std::nullopt;
    const QString anlam = banka.anlamlar().value(kelime);
    if (anlam.isEmpty())
        return std::nullopt;
    return metin::trBuyuk(anlam.left(1)) + anlam.mid(1);
}
