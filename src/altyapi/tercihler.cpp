/*
 * Implements the preferences singleton as a thin layer over one QSettings object in INI format.
 * That object is in the user scope by default, or points at a chosen file after dosyaKullan.
 * Writes and removals sync at once, and yaz and esitle report the QSettings status after syncing.
 */
#include "altyapi/tercihler.h"

#include <QSettings>

Tercihler& Tercihler::ben()
{
    static auto* tek = new Tercihler;  // never freed, like the program's other services
    return *tek;
}

Tercihler::Tercihler()
    : _ayarlar(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                           QStringLiteral("kovirta"), QStringLiteral("kovirta")))
{
}

Tercihler::~Tercihler() = default;

void Tercihler::dosyaKullan(const QString& yol)
{
    // Replacing the object drops the previous QSettings, so later reads see only the new file.
    _ayarlar = std::make_unique<QSettings>(yol, QSettings::IniFormat);
}

bool Tercihler::var(const QString& anahtar) const
{
    return _ayarlar->contains(anahtar);
}

QVariant Tercihler::oku(const QString& anahtar) const
{
    return _ayarlar->value(anahtar);
}

bool Tercihler::yaz(const QString& anahtar, const QVariant& deger)
{
    _ayarlar->setValue(anahtar, deger);
    _ayarlar->sync();
    return _ayarlar->status() == QSettings::NoError;
}

void Tercihler::sil(const QString& anahtar)
{
    _ayarlar->remove(anahtar);
    _ayarlar->sync();
}

bool Tercihler::esitle()
{
    _ayarlar->sync();
    return _ayarlar->status() == QSettings::NoError;
}
