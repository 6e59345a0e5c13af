#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Read access to the files shipped with the program: the data folder beside
// the executable, with the asset paths ("assets/ses/tik.wav", …) below it.
class Varliklar {
public:
    static Varliklar& ben();

    QString kok() const { return _kok; }
    void kokAyarla(const QString& kok);

    // nullopt when the path is missing, unreadable or leaves the data folder.
    std::optional<QByteArray> oku(const QString& yol) const;
    std::optional<QString> metinOku(const QString& yol) const;
    // The file's place on disk, for players that open files themselves;
    // empty when the path leaves the data folder.
    QString dosyaYolu(const QString& yol) const;
    bool var(const QString& yol) const;

    // The asset manifest: every path below the data folder, sorted;
    // nullopt when the folder cannot be read.
    std::optional<QStringList> manifest() const;

private:
    Varliklar();
    QString _kok;
};
