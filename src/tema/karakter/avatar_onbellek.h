#pragma once

#include <QFuture>
#include <QHash>
#include <QObject>

#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QPointF;
class QRectF;
class SvgResim;

// Decoded avatar pictures and bare heads, made ahead of painting so that a
// board painter can draw every player on every frame without decoding. Loads
// happen one picture per turn of the event loop; entries are never removed.
class AvatarOnbellek : public QObject {
public:
    using Tablo = QHash<qint64, std::shared_ptr<const SvgResim>>;

    static AvatarOnbellek& ben();

    // Reads the 16 preset pictures; the first call starts the loading and
    // every later call returns that same operation, finished or not.
    QFuture<void> yukle();
    // Heads, surprised heads and avatars of the composed codes and the
    // preset pictures of the others (as avatarYolu clamps them) not cached yet.
    QFuture<void> kodlariYukle(const std::vector<qint64>& kodlar);

    // Avatar of kod stretched into the circle; false (nothing drawn) when it
    // is not ready.
    bool ciz(QPainter& p, qint64 kod, const QPointF& merkez, double r) const;
    // Bare head of a composed kod stretched over alan; false when not ready.
    bool basCiz(QPainter& p, qint64 kod, const QRectF& alan) const;

    const Tablo& avatarlar() const { return _avatarlar; }
    const Tablo& baslar() const { return _baslar; }

protected:
    AvatarOnbellek() = default;

private:
    class Yukleme;

    Tablo _avatarlar;
    Tablo _baslar;
    std::optional<QFuture<void>> _yukleme;
};
