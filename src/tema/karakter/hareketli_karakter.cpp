#include "tema/karakter/hareketli_karakter.h"

#include "ortak/karakter.h"
#include "tema/karakter/karakter_boy.h"
#include "tema/boyayicilar/oyuncu_renkleri.h"
#include "tema/stil/tema.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int ilkPozMs = 3400;
constexpr int selamlamaMs = 2600;
constexpr int donguMs = 9600;
constexpr int beklemeMs = 7000;
constexpr int zeminOzelligi = 12;

}  // namespace

HareketliKarakter::HareketliKarakter(qint64 kod, double boy, KarakterPoz poz, int seq, std::function<void()> onTap,
                                     QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _kod(kod)
    , _boy(boy)
    , _poz(poz)
    , _seq(seq)
    , _onTap(std::move(onTap))
    , _t([this](qint64 gecen) {
        _simdiMs = int(gecen - _baslangic);
        update();
    })
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(QSizeF(0.82 * boy, 1.05 * boy).toSize());
    if (_onTap)
        setCursor(Qt::PointingHandCursor);
}

void HareketliKarakter::ayarla(qint64 kod, KarakterPoz poz, int seq)
{
    if (poz != _poz || seq != _seq) {
        _baslangic += _simdiMs;
        _simdiMs = 0;
    }
    _kod = kod;
    _poz = poz;
    _seq = seq;
    update();
}

HareketliKarakter::An HareketliKarakter::anOf(KarakterPoz poz, int m)
{
    int r;
    if (poz != KarakterPoz::bekle) {
        if (m < ilkPozMs)
            return {poz, m};
        r = m - ilkPozMs;
    } else {
        if (m < selamlamaMs)
            return {KarakterPoz::selam, m};
        r = m - selamlamaMs;
    }
    const int c = r % donguMs;
    return c < beklemeMs ? An{KarakterPoz::bekle, c} : An{KarakterPoz::selam, c - beklemeMs};
}

HareketliKarakter::An HareketliKarakter::simdi() const
{
    return anOf(_poz, _simdiMs);
}

void HareketliKarakter::showEvent(QShowEvent*)
{
    if (!_t.calisiyor())
        _t.baslat();
}

void HareketliKarakter::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    ciz(p, _kod, _boy, simdi());
}

void HareketliKarakter::mouseReleaseEvent(QMouseEvent* olay)
{
    if (_onTap && olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()))
        _onTap();
}

void HareketliKarakter::ciz(QPainter& p, qint64 kod, double boy, An an)
{
    const QRectF kart(0, 0, 0.82 * boy, 1.05 * boy);
    QColor dolgu = Qt::white;
    if (const auto karakter = Karakter::koddan(kod))
        dolgu = QColor::fromRgba(oyuncuRengi(karakter->degerler[zeminOzelligi]));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The outline lies inside the card's edge.
    p.setPen(QPen(QColor::fromRgba(tema::murekkep), 3));
    p.setBrush(dolgu);
    p.drawRoundedRect(kart.adjusted(1.5, 1.5, -1.5, -1.5), 18 - 1.5, 18 - 1.5);
    const QSizeF figur = KarakterBoy::kutuBoyutu(boy);
    p.translate((kart.width() - figur.width()) / 2, 6);
    KarakterBoy::ciz(p, kod, an.ms, an.poz, boy);
    p.restore();
}
