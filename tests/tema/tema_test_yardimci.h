#pragma once

#include "test_yollari.h"
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include "tema/stil/tema.h"

// The theme once for the whole binary, as the application frame installs it.
inline void temaKur()
{
    static const bool kuruldu = [] {
        tema::kur(*qApp);
        return true;
    }();
    (void)kuruldu;
}

// Lays the widget out at the size and renders it over the background.
inline QImage ciz(QWidget* w, QSize boyut, QColor zemin = Qt::transparent)
{
    w->resize(boyut);
    w->show();
    QApplication::processEvents();
    QImage resim(boyut, QImage::Format_ARGB32);
    resim.fill(zemin);
    w->render(&resim, QPoint(), QRegion(), QWidget::DrawChildren);
    return resim;
}

// PNGs for a person to look at; the tests never compare them.
inline void kaydet(const QImage& resim, const QString& ad)
{
    const QString klasor = test_yollari::ekranGoruntuleri();
    QDir().mkpath(klasor);
    ASSERT_TRUE(resim.save(klasor + QLatin1Char('/') + ad + QStringLiteral(".png")));
}

inline ::testing::AssertionResult renkYakin(QRgb gercek, QRgb beklenen, int pay = 3)
{
    const bool yakin = std::abs(qRed(gercek) - qRed(beklenen)) <= pay
        && std::abs(qGreen(gercek) - qGreen(beklenen)) <= pay && std::abs(qBlue(gercek) - qBlue(beklenen)) <= pay
        && std::abs(qAlpha(gercek) - qAlpha(beklenen)) <= pay;
    if (yakin)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << QStringLiteral("#%1 beklenen #%2")
                                                .arg(gercek, 8, 16, QLatin1Char('0'))
                                                .arg(beklenen, 8, 16, QLatin1Char('0'))
                                                .toStdString();
}

// a over b at the opacity, as the painter blends opaque colours.
inline QRgb karisim(QRgb a, QRgb b, double opaklik)
{
    const auto k = [opaklik](int x, int y) { return int(std::lround(x * opaklik + y * (1 - opaklik))); };
    return qRgb(k(qRed(a), qRed(b)), k(qGreen(a), qGreen(b)), k(qBlue(a), qBlue(b)));
}

inline void tikla(QWidget* w, QPoint yer)
{
    QMouseEvent bas(QEvent::MouseButtonPress, yer, w->mapToGlobal(yer), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &bas);
    QMouseEvent birak(QEvent::MouseButtonRelease, yer, w->mapToGlobal(yer), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &birak);
}
