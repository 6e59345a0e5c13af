#include "tv/ekran_disi_cizici.h"

#include "tema/stil/tema.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>

#include <exception>
#include <stdexcept>

YakalananKare YakalananKare::resimden(QImage& resim)
{
    resim.convertTo(resim.hasAlphaChannel() ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
    // Four bytes a pixel: rows have no padding.
    return {resim.width(), QByteArray(reinterpret_cast<const char*>(resim.constBits()), resim.sizeInBytes()),
            resim.height()};
}

namespace {

// Each pixel B, G, R, 255 in memory (a little-endian 0xffRRGGBB, the raster
// engine's RGB32) to R, G, B, 255 in place, two pixels a step. Qt's own
// swap would copy bytes the image does not own.
void kirmiziMaviDegistir(QByteArray& bayt)
{
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
    auto* piksel = reinterpret_cast<quint64*>(bayt.data());
    const qsizetype ciftler = bayt.size() / 8;
    for (qsizetype i = 0; i < ciftler; ++i) {
        const quint64 v = piksel[i];
        piksel[i] = (v & 0xFF00FF00FF00FF00u) | ((v >> 16) & 0x000000FF000000FFu) | ((v & 0x000000FF000000FFu) << 16);
    }
    if (bayt.size() % 8) {
        auto* son = reinterpret_cast<quint32*>(bayt.data() + ciftler * 8);
        *son = (*son & 0xFF00FF00u) | ((*son >> 16) & 0xFFu) | ((*son & 0xFFu) << 16);
    }
}

// The root of the off-screen tree. It is shown, so Qt keeps a backing store
// for it and answers every update() of an animated element with a repaint of
// the whole tree; this root drops those repaints, since only a capture paints
// it (and a capture renders the tree itself, not the backing store).
class YakalamaKoku : public QWidget {
protected:
    bool event(QEvent* olay) override
    {
        if (olay->type() == QEvent::UpdateRequest)
            return true;
        return QWidget::event(olay);
    }
};

}  // namespace

EkranDisiCizici::EkranDisiCizici() = default;

EkranDisiCizici::~EkranDisiCizici() = default;

void EkranDisiCizici::_kur()
{
    if (_gorunum)
        return;
    _gorunum = std::make_unique<YakalamaKoku>();
    // Visible to Qt (so layouts run and elements get their show events) but
    // never mapped on a display.
    _gorunum->setAttribute(Qt::WA_DontShowOnScreen);
    _gorunum->setFixedSize(boyut);
    _gorunum->setLayoutDirection(Qt::LeftToRight);
    const tema::KagitTema kagit = tema::kagitTema();
    _gorunum->setPalette(kagit.palet);
    _gorunum->setFont(kagit.yaziTipi);
    auto* yerlesim = new QVBoxLayout(_gorunum.get());
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->setSpacing(0);
    _gorunum->show();
}

void EkranDisiCizici::birak()
{
    delete _kokOge.data();
}

std::optional<YakalananKare> EkranDisiCizici::yakala(QWidget* sahne, int genislik)
{
    try {
        _kur();
        if (sahne != _kokOge) {
            delete _kokOge.data();
            _kokOge = sahne;
            if (sahne)
                _gorunum->layout()->addWidget(sahne);
        }
        if (sahne)
            sahne->show();
        // Lay out what the scene changed since the last capture.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        _gorunum->layout()->activate();

        // A frame larger than four times the canvas is no TV frame (and could
        // overflow the byte count).
        if (genislik <= 0 || genislik > 4 * boyut.width())
            throw std::invalid_argument("genişlik " + std::to_string(genislik));
        const int yukseklik = genislik * boyut.height() / boyut.width();
        const qsizetype baytlar = qsizetype(genislik) * yukseklik * 4;
        if (_bayt.size() != baytlar || !_bayt.isDetached()) {
            _bayt = QByteArray(baytlar, Qt::Uninitialized);
            _tuval = QImage(reinterpret_cast<uchar*>(_bayt.data()), genislik, yukseklik, qsizetype(genislik) * 4,
                            QImage::Format_RGB32);
        } else {
            _tuval.reinterpretAsFormat(QImage::Format_RGB32);  // read back as RGBX last time; painted over now
        }
        if (_tuval.isNull())
            throw std::runtime_error("resim kurulamadı: " + std::to_string(genislik) + " x " + std::to_string(yukseklik));
        {
            // The layout stays at 1920 × 1080; the painter shrinks it to the
            // width. The root's window background (the paper's colour)
            // covers the last frame first.
            QPainter p(&_tuval);
            const double oran = double(genislik) / boyut.width();
            p.scale(oran, oran);
            _gorunum->render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
        kirmiziMaviDegistir(_bayt);
        _tuval.reinterpretAsFormat(QImage::Format_RGBX8888);
        return YakalananKare{genislik, _bayt, yukseklik};
    } catch (const std::exception& hata) {
        qDebug().noquote() << QStringLiteral("EkranDisiCizici hata: %1\nyakala(%2, %3)")
                                  .arg(QString::fromUtf8(hata.what()),
                                       QString::fromLatin1(sahne ? sahne->metaObject()->className() : "yok"))
                                  .arg(genislik);
        return std::nullopt;
    }
}
