#pragma once

#include <QByteArray>
#include <QString>

#include <deque>
#include <optional>
#include <utility>

// The pictures of DLNA photo mode by id. Only the newest few are kept, so a
// renderer that is slow to fetch can still get a picture a few sends old.
class FotoDeposu {
public:
    static constexpr std::size_t enFazla = 4;

    // Stores the picture under a new id of 16 hex digits from the secure
    // source and gives the id; the oldest picture goes beyond enFazla.
    QString ekle(QByteArray jpeg);
    std::optional<QByteArray> bul(const QString& kimlik) const;
    // Oldest first.
    std::deque<QString> kimlikler() const;

private:
    std::deque<std::pair<QString, QByteArray>> _fotolar;  // oldest first
};
