#include "tema/ogeler/avatar.h"

#include "altyapi/varliklar.h"
#include "ortak/karakter.h"
#include "tema/boyayicilar/tahta_boyayicilari.h"
#include "tema/karakter/avatar_onbellek.h"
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
    // The cache's decoded picture when it has one: the TV builds its
    // avatars anew for every frame.
    const AvatarOnbellek::Tablo& onbellek = AvatarOnbellek::ben().avatarlar();
    const auto hazir = onbellek.constFind(kod >= 100 ? kod : std::clamp<qint64>(kod, 1, 16));
    if (hazir != onbellek.constEnd()) {
        _resim = *hazir;
    } else {
        const auto svg = avatarSvg(kod);
        _resim = svg ? SvgResim::coz(*svg) : nullptr;
    }
    update();
}

void Avatar::opaklikAyarla(qreal opaklik)
{
    _opaklik = opaklik;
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
    p.setOpacity(_opaklik);
    p.translate(4, 4);
    // Every list and every TV frame shows the players' pictures again: the
    // latest are kept as pictures by code and size.
    static tahta_boyayicilari::SabitResim resimler(24);
    const QSizeF boyut(_boyut, _boyut);
    // The code in two halves, each exact as a qreal.
    resimler.ciz(p, boyut, {qreal(_kod >> 32), qreal(_kod & 0xFFFFFFFF)},
                 [this, boyut](QPainter& q) { _resim->ciz(q, QRectF(QPointF(0, 0), boyut)); });
}
