#include "tema/ogeler/avatar.h"

#include "altyapi/varliklar.h"
#include "ortak/karakter.h"
#include "tema/karakter/svg_resim.h"

#include <QPainter>

#include <algorithm>

QString avatarYolu(qint64 kod)
{
    return QStringLiteral("assets/avatars/a%1.svg").arg(std::clamp<qint64>(kod, 1, 16));
}

std::optional<QByteArray> avatarSvg(qint64 kod)
{
    if (kod >= 100) {
        const auto svg = Karakter::svgKoddan(kod);
        if (!svg)
            return std::nullopt;
        return svg->toUtf8();
    }
    return Varliklar::ben().oku(avatarYolu(kod));
}

Avatar::Avatar(qint64 kod, qreal boyut, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _kod(kod)
    , _boyut(boyut)
{
    setFixedSize(sizeHint());
    kodAyarla(kod);
}

void Avatar::kodAyarla(qint64 kod)
{
    _kod = kod;
    const auto svg = avatarSvg(kod);
    _resim = svg ? SvgResim::coz(*svg) : nullptr;
    update();
}

QSize Avatar::sizeHint() const
{
    return QSizeF(_boyut + 8, _boyut + 8).toSize();
}

void Avatar::paintEvent(QPaintEvent*)
{
    if (!_resim)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    _resim->ciz(p, QRectF(4, 4, _boyut, _boyut));
}
