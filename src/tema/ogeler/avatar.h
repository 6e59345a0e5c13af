#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class SvgResim;

// Asset path of the preset picture for a code: codes below 1 show preset 1,
// codes above 16 show preset 16.
QString avatarYolu(qint64 kod);
// The picture of an avatar code as SVG text: the composed character's drawing
// (shoulders, square background) for codes from 100 on, else the preset
// picture's file; nullopt when it cannot be had.
std::optional<QByteArray> avatarSvg(qint64 kod);

// A player's picture: a square of boyut + 8 with the picture drawn boyut ×
// boyut, inset 4 on every side.
class Avatar : public QWidget {
    Q_OBJECT
public:
    Avatar(qint64 kod, qreal boyut, QWidget* ebeveyn = nullptr);

    qint64 kod() const { return _kod; }
    void kodAyarla(qint64 kod);
    // Drawn faded (a seat out of the game). Painted by the avatar itself: a
    // graphics effect lands in the wrong place when the tree is rendered
    // through a scaled painter, as the TV's is.
    void opaklikAyarla(qreal opaklik);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    qint64 _kod;
    qreal _boyut;
    std::shared_ptr<const SvgResim> _resim;
    qreal _opaklik = 1;
};
