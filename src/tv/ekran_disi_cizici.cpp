#include "tv/ekran_disi_cizici.h"

#include "tema/tema.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>

#include <exception>
#include <stdexcept>

YakalananKare YakalananKare::resimden(const QImage& resim)
{
    const QImage argb = resim.format() == QImage::Format_ARGB32_Premultiplied
                            ? resim
                            : resim.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    YakalananKare kare{argb.width(), QByteArray(qsizetype(argb.width()) * argb.height() * 4, Qt::Uninitialized),
                       argb.height()};
    auto* hedef = reinterpret_cast<uchar*>(kare.rgba.data());
    for (int y = 0; y < argb.height(); ++y) {
        const auto* satir = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb renk = qUnpremultiply(satir[x]);
            *hedef++ = uchar(qRed(renk));
            *hedef++ = uchar(qGreen(renk));
            *hedef++ = uchar(qBlue(renk));
            *hedef++ = uchar(qAlpha(renk));
        }
    }
    return kare;
}

EkranDisiCizici::EkranDisiCizici() = default;

EkranDisiCizici::~EkranDisiCizici() = default;

void EkranDisiCizici::_kur()
{
    if (_gorunum)
        return;
    _gorunum = std::make_unique<QWidget>();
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
        if (!_tuval || _tuval->width() != genislik)
            _tuval = std::make_unique<QImage>(genislik, yukseklik, QImage::Format_ARGB32_Premultiplied);
        if (_tuval->isNull())
            throw std::runtime_error("resim kurulamadı: " + std::to_string(genislik) + " x " + std::to_string(yukseklik));
        _tuval->fill(QColor::fromRgba(tema::kagit));
        {
            // The layout stays at 1920 × 1080; the painter shrinks it to the width.
            QPainter p(_tuval.get());
            const double oran = double(genislik) / boyut.width();
            p.scale(oran, oran);
            _gorunum->render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
        return YakalananKare::resimden(*_tuval);
    } catch (const std::exception& hata) {
        qDebug().noquote() << QStringLiteral("EkranDisiCizici hata: %1\nyakala(%2, %3)")
                                  .arg(QString::fromUtf8(hata.what()),
                                       QString::fromLatin1(sahne ? sahne->metaObject()->className() : "yok"))
                                  .arg(genislik);
        return std::nullopt;
    }
}
