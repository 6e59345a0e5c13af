#include "tv/tv_ogeleri.h"

#include "tema/stil/kagit_cizimleri.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

TekSatir::TekSatir(const QString& metin, const tema::YaziStili& stil, Qt::Alignment hiza, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _metin(metin)
    , _stil(stil)
    , _hiza(hiza)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize TekSatir::sizeHint() const
{
    const QFontMetricsF fm(_stil.font);
    const qreal satir = _stil.satirYuksekligi > 0 ? _stil.satirYuksekligi * _stil.font.pixelSize() : fm.height();
    return QSizeF(std::ceil(fm.horizontalAdvance(_metin) + _tasma() + 1), std::max(satir, fm.height())).toSize();
}

QSize TekSatir::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

qreal TekSatir::_tasma() const
{
    // Handwriting glyphs reach past their advance (the title font's slant).
    const QFontMetricsF fm(_stil.font);
    return std::max(0.0, fm.boundingRect(_metin).right() - fm.horizontalAdvance(_metin)) + 0.05 * fm.height();
}

void TekSatir::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(_stil.font);
    p.setPen(_stil.renk);
    const QFontMetricsF fm(_stil.font);
    // The glyphs' overhang stays free on the right.
    const qreal pay = _tasma();
    p.drawText(QRectF(rect()).adjusted(0, 0, -pay, 0), int(_hiza | Qt::AlignVCenter),
               fm.elidedText(_metin, Qt::ElideRight, width() - pay));
}

TvKutu::TvKutu(QWidget* icerik, QColor dolgu, qreal cizgi, qreal yaricap, qreal icBosluk, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _dolgu(dolgu)
    , _cizgi(cizgi)
    , _yaricap(yaricap)
{
    auto* yerlesim = new QVBoxLayout(this);
    const int bosluk = int(std::ceil(icBosluk + cizgi));
    yerlesim->setContentsMargins(bosluk, bosluk, bosluk, bosluk);
    yerlesim->addWidget(icerik);
}

void TvKutu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Koseler k{_yaricap, _yaricap, _yaricap, _yaricap};
    cizgiKutuCiz(p, QRectF(rect()), _dolgu, k, _cizgi);
}

SarmaSatir::SarmaSatir(int yatayAra, int dikeyAra, bool ortala, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _yatayAra(yatayAra)
    , _dikeyAra(dikeyAra)
    , _ortala(ortala)
{
    QSizePolicy politika(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politika.setHeightForWidth(true);
    setSizePolicy(politika);
}

void SarmaSatir::ekle(QWidget* oge)
{
    oge->setParent(this);
    _ogeler.push_back(oge);
    updateGeometry();
}

int SarmaSatir::_yerlestir(int genislik, bool uygula) const
{
    int y = 0;
    std::size_t i = 0;
    while (i < _ogeler.size()) {
        // One row: as many as fit, at least one.
        std::size_t son = i;
        int satirG = 0;
        int satirY = 0;
        while (son < _ogeler.size()) {
            const QSize b = _ogeler[son]->sizeHint();
            const int yeni = satirG + (son > i ? _yatayAra : 0) + b.width();
            if (son > i && yeni > genislik)
                break;
            satirG = yeni;
            satirY = std::max(satirY, b.height());
            ++son;
        }
        if (uygula) {
            int x = _ortala ? std::max(0, (genislik - satirG) / 2) : 0;
            for (std::size_t j = i; j < son; ++j) {
                const QSize b = _ogeler[j]->sizeHint();
                _ogeler[j]->setGeometry(x, y, std::min(b.width(), genislik), b.height());
                x += b.width() + _yatayAra;
            }
        }
        y += satirY + _dikeyAra;
        i = son;
    }
    return std::max(0, y - _dikeyAra);
}

int SarmaSatir::heightForWidth(int genislik) const
{
    return _yerlestir(genislik, false);
}

QSize SarmaSatir::sizeHint() const
{
    int g = 0;
    for (QWidget* oge : _ogeler)
        g += oge->sizeHint().width() + (g > 0 ? _yatayAra : 0);
    return {g, heightForWidth(g)};
}

QSize SarmaSatir::minimumSizeHint() const
{
    return {0, 0};
}

void SarmaSatir::resizeEvent(QResizeEvent*)
{
    _yerlestir(width(), true);
}

OranliCizim::OranliCizim(Cizim ciz, qreal oran, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _ciz(std::move(ciz))
    , _oran(oran)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void OranliCizim::paintEvent(QPaintEvent*)
{
    if (width() <= 0 || height() <= 0)
        return;
    QSizeF boyut = size();
    if (_oran > 0)
        boyut = QSizeF(width(), width() / _oran);
    if (_oran > 0 && boyut.height() > height())
        boyut = QSizeF(height() * _oran, height());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate((width() - boyut.width()) / 2, (height() - boyut.height()) / 2);
    _ciz(p, boyut);
}
