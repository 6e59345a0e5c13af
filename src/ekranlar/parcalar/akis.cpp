#include "ekranlar/parcalar/akis.h"

#include <algorithm>

Akis::Akis(Qt::Alignment hiza, int aralik, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _hiza(hiza)
    , _aralik(aralik)
    , _satirAraligi(aralik)
{
    // Not fixed at its one-row hint: a column's layout would then hold it
    // to one row however many its width needs.
    QSizePolicy politika(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politika.setHeightForWidth(true);
    setSizePolicy(politika);
}

void Akis::koy(std::vector<QWidget*> ogeler)
{
    for (QWidget* eski : _ogeler) {
        eski->hide();
        eski->deleteLater();
    }
    _ogeler = std::move(ogeler);
    for (QWidget* oge : _ogeler) {
        oge->setParent(this);
        oge->show();
    }
    updateGeometry();
    _diz();
}

void Akis::satirAraligiAyarla(int aralik)
{
    _satirAraligi = aralik;
    updateGeometry();
    _diz();
}

QSize Akis::_boyut(const QWidget* oge)
{
    return oge->sizeHint().expandedTo(oge->minimumSize()).expandedTo({0, 0});
}

std::vector<Akis::Satir> Akis::_satirlar(int genislik) const
{
    std::vector<Satir> satirlar;
    for (std::size_t i = 0; i < _ogeler.size(); ++i) {
        const QSize b = _boyut(_ogeler[i]);
        // A widget wider than the row still gets a row of its own.
        if (satirlar.empty() || satirlar.back().genislik + _aralik + b.width() > genislik) {
            satirlar.push_back({i, i + 1, b.width(), b.height()});
            continue;
        }
        Satir& s = satirlar.back();
        s.son = i + 1;
        s.genislik += _aralik + b.width();
        s.yukseklik = std::max(s.yukseklik, b.height());
    }
    return satirlar;
}

int Akis::heightForWidth(int genislik) const
{
    int y = 0;
    for (const Satir& s : _satirlar(genislik))
        y += s.yukseklik + _satirAraligi;
    return std::max(0, y - _satirAraligi);
}

QSize Akis::sizeHint() const
{
    int g = 0;
    for (const QWidget* oge : _ogeler)
        g += _boyut(oge).width() + _aralik;
    g = std::max(0, g - _aralik);
    return {g, heightForWidth(g)};
}

// As narrow as its widest widget, as high as one row: the height that
// counts is the one for the width it gets.
QSize Akis::minimumSizeHint() const
{
    int g = 0;
    for (const QWidget* oge : _ogeler)
        g = std::max(g, _boyut(oge).width());
    return {g, heightForWidth(sizeHint().width())};
}

void Akis::resizeEvent(QResizeEvent*)
{
    _diz();
}

void Akis::_diz()
{
    int y = 0;
    for (const Satir& s : _satirlar(width())) {
        int x = _hiza & Qt::AlignHCenter ? std::max(0, (width() - s.genislik) / 2) : 0;
        for (std::size_t i = s.bas; i < s.son; ++i) {
            const QSize b = _boyut(_ogeler[i]);
            _ogeler[i]->setGeometry(x, y + (s.yukseklik - b.height()) / 2, b.width(), b.height());
            x += b.width() + _aralik;
        }
        y += s.yukseklik + _satirAraligi;
    }
}
