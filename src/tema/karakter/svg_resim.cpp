/*
 * Parses an SVG once into a kept QSvgRenderer and replays it into any rectangle. coz answers null
 * for invalid text or an empty default size.
 */
#include "tema/karakter/svg_resim.h"

#include <QPainter>
#include <QSvgRenderer>

std::shared_ptr<const SvgResim> SvgResim::coz(const QByteArray& svg)
{
    auto cizici = std::make_unique<QSvgRenderer>(svg);
    if (!cizici->isValid() || cizici->defaultSize().isEmpty())
        return nullptr;
    // Without this, render would keep the SVG's proportions instead of filling hedef.
    cizici->setAspectRatioMode(Qt::IgnoreAspectRatio);
    return std::shared_ptr<const SvgResim>(new SvgResim(std::move(cizici)));
}

SvgResim::SvgResim(std::unique_ptr<QSvgRenderer> cizici)
    : _cizici(std::move(cizici))
    , _boyut(_cizici->defaultSize())
{
}

SvgResim::~SvgResim() = default;

void SvgResim::ciz(QPainter& p, const QRectF& hedef) const
{
    _cizici->render(&p, hedef);
}
