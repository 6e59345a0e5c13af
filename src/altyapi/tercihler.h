#pragma once

#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

// The preferences store: string keys to values, kept between runs in an INI
// file in the user's config folder.
class Tercihler {
public:
    static Tercihler& ben();

    // Points the store at another file (tests use a temporary folder).
    void dosyaKullan(const QString& yol);

    bool var(const QString& anahtar) const;
    QVariant oku(const QString& anahtar) const;
    // Writes through to the file; false when the store could not be written.
    bool yaz(const QString& anahtar, const QVariant& deger);
    void sil(const QString& anahtar);
    // Writes whatever is still pending to the file, before the process ends.
    bool esitle();

private:
    Tercihler();
    ~Tercihler();
    std::unique_ptr<QSettings> _ayarlar;
};
