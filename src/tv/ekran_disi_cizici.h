#pragma once

#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QSize>

#include <memory>
#include <optional>

class QWidget;

// A captured frame: g × y pixels, four bytes each in the order R, G, B, A,
// rows from the top without gaps.
struct YakalananKare {
    int g = 0;
    QByteArray rgba;
    int y = 0;

    // The frame of a painted picture of any format. The picture is converted
    // in place by Qt (an opaque one to RGBX, alpha 255; any other to straight
    // RGBA) and its bytes are copied.
    static YakalananKare resimden(QImage& resim);
};

// Draws TV scenes into a widget tree of its own that is never shown on any
// screen: the scene is laid out at 1920 × 1080 logical pixels and read back
// at the wanted width, so the layout is the same whatever the width. The tree
// is painted only by a capture, never by Qt's own repaints, however often its
// elements ask for one. One capture at a time; UI thread only.
class EkranDisiCizici {
public:
    static constexpr QSize boyut{1920, 1080};

    EkranDisiCizici();
    ~EkranDisiCizici();
    EkranDisiCizici(const EkranDisiCizici&) = delete;
    EkranDisiCizici& operator=(const EkranDisiCizici&) = delete;

    // Captures sahne at genislik × (genislik × 1080 / 1920) pixels. The tree
    // takes sahne over and keeps it until another scene is given (the earlier
    // one is deleted then); giving the same scene again captures it as it is
    // now. nullopt, with one debug line, when the capture fails; the renderer
    // stays usable.
    std::optional<YakalananKare> yakala(QWidget* sahne, int genislik);

    // Deletes the kept scene now, with every timer and engine reader in it.
    void birak();

private:
    void _kur();

    std::unique_ptr<QWidget> _gorunum;
    QPointer<QWidget> _kokOge;
    // The frame's bytes, painted in place: the canvas lies over them. It is
    // painted in the raster engine's own opaque format (painting straight
    // into RGBA8888 is many times slower) and turned to RGBX in place, so a
    // frame is handed on without a copy; while the last frame is still read
    // (its JPEG, the live encoder's queue) the next one gets bytes of its own.
    QByteArray _bayt;
    QImage _tuval;
};
