#include "tv/kare_uretici.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QThreadPool>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>


namespace kare_uretici {

namespace {

std::optional<YakalananKare> oku(const QPointer<QWidget>& sinir, double oran)
{
    QWidget* w = sinir.data();
    if (!w || !w->isVisible() || w->width() <= 0 || oran <= 0)
        return std::nullopt;
    const int g = qRound(w->width() * oran);
    const int y = qRound(w->height() * oran);
    QImage resim(g, y, QImage::Format_ARGB32_Premultiplied);
    if (resim.isNull())
        return std::nullopt;
    resim.fill(Qt::transparent);
    {
        QPainter p(&resim);
        p.scale(oran, oran);
        w->render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    return YakalananKare::resimden(resim);
}

}  // namespace

std::optional<YakalananKare> karedenRgba(const QPointer<QWidget>& sinir, int genislik)
{
    if (!sinir || sinir->width() <= 0)
        return std::nullopt;
    return oku(sinir, double(genislik) / sinir->width());
}

QFuture<std::optional<QByteArray>> karedenJpeg(const QPointer<QWidget>& sinir)
{
    const auto kare = oku(sinir, 1.0);
    if (!kare)
        return QtFuture::makeReadyFuture(std::optional<QByteArray>());
    return QtConcurrent::run([kare = *kare]() -> std::optional<QByteArray> {
        QByteArray jpeg = rgbaJpeg(kare.rgba, kare.g, kare.y, 85);
        if (jpeg.isEmpty())
            return std::nullopt;
        return jpeg;
    });
}

QByteArray rgbaJpeg(const QByteArray& rgba, int g, int y, int kalite)
{
    if (g <= 0 || y <= 0 || rgba.size() != qsizetype(g) * y * 4)
        return {};
    // RGBX: the alpha byte is ignored, not blended.
    const QImage resim(reinterpret_cast<const uchar*>(rgba.constData()), g, y, qsizetype(g) * 4,
                       QImage::Format_RGBX8888);
    QByteArray jpeg;
    QBuffer tampon(&jpeg);
    tampon.open(QIODevice::WriteOnly);
    // Qt's JPEG writer copies packed RGB rows as they are but runs four-byte
    // rows through two temporary images each, which costs more than this one
    // vectorised conversion of the whole frame.
    if (!resim.convertToFormat(QImage::Format_RGB888).save(&tampon, "JPEG", kalite))
        return {};
    return jpeg;
}

QFuture<QByteArray> arkaPlandaJpeg(const YakalananKare& kare, int kalite)
{
    // Every frame on one thread: on the shared pool each of its threads
    // grew a malloc arena of its own that kept a frame's buffers, some 3 MB
    // a thread, 20 MB over a game.
    static QThreadPool havuz;
    havuz.setMaxThreadCount(1);
    return QtConcurrent::run(&havuz, rgbaJpeg, kare.rgba, kare.g, kare.y, kalite);
}

}  // namespace kare_uretici
