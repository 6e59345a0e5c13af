#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// A banned-word list: whole words, and banned beginnings written "x*".
class YasakListesi {
public:
    // Replaces the list with the entries of a banned-word file's text;
    // blank lines and lines starting with "#" are skipped.
    void kur(const QString& metin);
    void temizle();
    bool bos() const { return _tam.isEmpty() && _onek.isEmpty(); }
    // True when a space-separated token of the already normalised text is
    // banned or starts with a banned beginning.
    bool bulur(const QString& duzMetin) const;

private:
    QSet<QString> _tam;
    QStringList _onek;
};
