#pragma once

#include <QFuture>
#include <QString>

#include <optional>

// The meaning of a Turkish word for the line that explains a word on screen,
// read from the Turkish definition bank whatever the device language.
class Anlamlar {
public:
    static Anlamlar& ben();

    // The meaning with its first letter in Turkish capitals; none when the
    // word has no meaning or the Turkish bank cannot be loaded. Waits for the
    // bank's load (off the UI thread) the first time. Call it on the UI thread.
    QFuture<std::optional<QString>> bul(const QString& kelime) const;

private:
    Anlamlar() = default;
};
