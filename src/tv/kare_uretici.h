#pragma once

#include "tv/ekran_disi_cizici.h"

#include <QFuture>
#include <QPointer>

class QWidget;

// Frames of a widget that is on screen (the preview of the TV broadcast
// screen), and the JPEG encoder that runs in a background task.
namespace kare_uretici {

// The widget read back at genislik pixels wide (height in proportion);
// nullopt when the widget is gone or not shown.
std::optional<YakalananKare> karedenRgba(const QPointer<QWidget>& sinir, int genislik);

// The widget at its own logical size as a JPEG of quality 85, encoded in a
// background task; nullopt when the widget is gone or not shown.
QFuture<std::optional<QByteArray>> karedenJpeg(const QPointer<QWidget>& sinir);

// Entry of the background task: g × y RGBA bytes to a baseline JPEG (alpha
// ignored). Empty when the bytes do not fill g × y pixels or encoding fails.
QByteArray rgbaJpeg(const QByteArray& rgba, int g, int y, int kalite);

// rgbaJpeg in a background task over a copy of the frame, on the one
// thread that encodes every frame.
QFuture<QByteArray> arkaPlandaJpeg(const YakalananKare& kare, int kalite);

}  // namespace kare_uretici
