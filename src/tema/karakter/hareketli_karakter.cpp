#include "tema/karakter/hareketli_karakter.h"

#include "ortak/karakter.h"
#include "tema/boyayicilar/oyuncu_renkleri.h"
#include "tema/karakter/karakter_boy.h"
#include "tema/ogeler/kare_sayaci.h"
#include "tema/stil/tema.h"

#include <QMouseEvent>
#include <QPainter>

#include <climits>
#include <cmath>
#include <numbers>

namespace {

constexpr int ilkPozMs = 3400;
constexpr int selamlamaMs = 2600;
constexpr int donguMs = 9600;
constexpr int beklemeMs = 7000;
constexpr int zeminOzelligi = 12;
constexpr double koseYaricapi = 18;
// The figure's child stays this far inside the card's edge: clear of the
// outline and, at its corners, of the rounded corners.
constexpr int figurYanPayi = 7;
constexpr int figurUstPayi = 4;
// The finest step of the figure's motion worth a repaint, in device pixels.
constexpr double enKucukAdimPx = 0.5;
// Where the longest parts reach, in design units: an arm's hand, the clap
// point's way from an arm's reach, the head's edge.
constexpr double kolBoyu = 38;
constexpr double alkisYolu = 90;
constexpr double basBoyu = 80;
// The shoulders (design units) and where their angles lie on the grid.
constexpr double solOmuzX = 37;
constexpr double sagOmuzX = 83;
constexpr double omuzY = 109;
constexpr std::size_t solKolIndeksi = 2;
constexpr std::size_t sagKolIndeksi = 3;

QColor zeminRengi(qint64 kod)
{
    if (const auto karakter = Karakter::koddan(kod))
        return QColor::fromRgba(oyuncuRengi(karakter->degerler[zeminOzelligi]));
    return Qt::white;
}

void kartCiz(QPainter& p, qint64 kod, double boy)
{
    const QRectF kart(0, 0, 0.82 * boy, 1.05 * boy);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The outline lies inside the card's edge.
    p.setPen(QPen(QColor::fromRgba(tema::murekkep), 3));
    p.setBrush(zeminRengi(kod));
    p.drawRoundedRect(kart.adjusted(1.5, 1.5, -1.5, -1.5), koseYaricapi - 1.5, koseYaricapi - 1.5);
    p.restore();
}

// Where the figure's box starts on the card.
QPointF figurKokeni(double boy)
{
    return {(0.82 * boy - KarakterBoy::kutuBoyutu(boy).width()) / 2, 6};
}

// A frame of motion on a grid of steps of birim design units (half a device
// pixel): the grid's indices, and the frame they stand for. Angles
// and fractions step so that the part they move goes birim at most.
struct IzgaraKaresi {
    std::array<int, 11> indeksler;
    Hareket hareket;
};

IzgaraKaresi izgaraya(KarakterPoz poz, const Hareket& h, double birim)
{
    IzgaraKaresi k{{}, h};
    int i = 0;
    const auto adimla = [&](double& deger, double adim) {
        const int n = int(std::lround(deger / adim));
        k.indeksler[std::size_t(i++)] = n;
        deger = n * adim;
    };
    const double aciAdimi = birim / kolBoyu * 180.0 / std::numbers::pi;
    Hareket& q = k.hareket;
    k.indeksler[std::size_t(i++)] = int(poz);
    adimla(q.ziplama, birim);
    adimla(q.solKol, aciAdimi);
    adimla(q.sagKol, aciAdimi);
    adimla(q.ayakAcikligi, birim);
    adimla(q.ayakKalkisi, birim);
    adimla(q.alkisKapanis, birim / alkisYolu);
    adimla(q.basEgimi, birim / basBoyu);
    if (q.alkisParilti >= 0)
        adimla(q.alkisParilti, 0.02);
    else
        k.indeksler[std::size_t(i++)] = INT_MIN;
    for (std::optional<double>* ayak : {&q.solAyak, &q.sagAyak}) {
        if (*ayak)
            adimla(**ayak, birim);
        else
            k.indeksler[std::size_t(i++)] = INT_MIN;
    }
    return k;
}

}  // namespace

// The figure on the card's fill, opaque, so that its repaints stop at it.
class HareketliKarakter::Figur final : public QWidget {
public:
    explicit Figur(HareketliKarakter* kart)
        : QWidget(kart)
        , _kart(kart)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(kart->rect().adjusted(figurYanPayi, figurUstPayi, -figurYanPayi, -figurUstPayi));
    }

    // The grid's step in design units, at the screen's pixel ratio.
    double birim() const { return enKucukAdimPx / (_kart->_boy / 208.0 * devicePixelRatioF()); }

    // The frame of a pose moment on the grid.
    static IzgaraKaresi kare(An an, double birim)
    {
        return izgaraya(an.poz, Hareket::hesapla(an.poz, an.ms / 1000.0), birim);
    }

    // Decides the frame to show next and asks for a repaint of what differs
    // between the frame on screen and it: the arms' squares when only arms
    // moved, else the figure. The repaint shows this frame, however late it
    // comes, so that what it covers is what changed.
    void tazele(An an, const IzgaraKaresi& yeni)
    {
        _karar = Karar{an.poz, yeni};
        if (!_ekranda) {
            update();
            return;
        }
        const auto& eski = _ekranda->indeksler;
        QRegion alan;
        for (std::size_t i = 0; i < eski.size(); ++i) {
            if (eski[i] == yeni.indeksler[i])
                continue;
            if (i != solKolIndeksi && i != sagKolIndeksi) {
                update();
                return;
            }
            alan += kolAlani(i == solKolIndeksi ? solOmuzX : sagOmuzX, yeni.hareket.ziplama);
        }
        if (!alan.isEmpty())
            update(alan);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!_karar) {
            const An an = _kart->simdi();
            _karar = Karar{an.poz, kare(an, birim())};
        }
        _ekranda = _karar->kare;
        QPainter p(this);
        p.fillRect(rect(), zeminRengi(_kart->_kod));
        p.translate(figurKokeni(_kart->_boy) - QPointF(pos()));
        KarakterBoy::tutulanlardanCiz(p, _kart->_kod, _karar->kare.hareket, _karar->poz, _kart->_boy);
    }

private:
    // Where an arm can reach from its shoulder at this bob: a hand's length
    // and a sleeve's width around it, in this widget's pixels.
    QRect kolAlani(double omuzX, double ziplama) const
    {
        const double olcek = _kart->_boy / 208.0;
        const QPointF koken = figurKokeni(_kart->_boy) - QPointF(pos());
        const double r = kolBoyu + 8;
        const QRectF tasarimda(omuzX - r, omuzY - ziplama - r, 2 * r, 2 * r);
        return QRectF(koken + tasarimda.topLeft() * olcek, tasarimda.size() * olcek)
            .toAlignedRect()
            .adjusted(-1, -1, 1, 1);
    }

    // The frame decided on and the pose that picks its head.
    struct Karar {
        KarakterPoz poz;
        IzgaraKaresi kare;
    };

    HareketliKarakter* _kart;
    std::optional<Karar> _karar;
    std::optional<IzgaraKaresi> _ekranda;
};

HareketliKarakter::HareketliKarakter(qint64 kod, double boy, KarakterPoz poz, int seq, std::function<void()> onTap,
                                     QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _kod(kod)
    , _boy(boy)
    , _poz(poz)
    , _seq(seq)
    , _onTap(std::move(onTap))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(QSizeF(0.82 * boy, 1.05 * boy).toSize());
    _figur = new Figur(this);
    if (_onTap)
        setCursor(Qt::PointingHandCursor);
}

QWidget* HareketliKarakter::figur() const
{
    return _figur;
}

int HareketliKarakter::simdiMs() const
{
    if (!Zamanlayici::yasiyor(_saat, _saatSerisi))
        return 0;
    return int(_saat->simdi() - _baslangic);
}

void HareketliKarakter::_ilerle()
{
    const int ms = simdiMs();
    const An an = anOf(_poz, ms);
    // Worked out once: the pixel ratio is asked of the window and its screen.
    const double birim = _figur->birim();
    const auto kare = Figur::kare(an, birim);
    _figur->tazele(an, kare);
    // The frames ahead are worked out, not painted: a still stretch (the
    // top of a breath) sleeps through, a fast wave wakes every frame.
    // The card moves at half the screen's frame rate: a figure that breathes
    // and waves looks as smooth at 30 frames a second, and an idle screen
    // wakes half as often.
    constexpr qint64 enUzunUyku = 1000;
    constexpr qint64 kartKareMs = 2 * KareSayaci::kareMs;
    qint64 uyku = kartKareMs;
    while (uyku < enUzunUyku && Figur::kare(anOf(_poz, int(ms + uyku)), birim).indeksler == kare.indeksler)
        uyku += kartKareMs;
    _uyandirma.birKez(uyku, [this] { _ilerle(); });
}

void HareketliKarakter::ayarla(qint64 kod, KarakterPoz poz, int seq)
{
    if ((poz != _poz || seq != _seq) && Zamanlayici::yasiyor(_saat, _saatSerisi))
        _baslangic = _saat->simdi();
    _kod = kod;
    _poz = poz;
    _seq = seq;
    update();
    _figur->update();
    // The next wake-up was worked out for the pose before.
    if (isVisible() && Zamanlayici::yasiyor(_saat, _saatSerisi))
        _ilerle();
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
    return anOf(_poz, simdiMs());
}

void HareketliKarakter::showEvent(QShowEvent*)
{
    if (!Zamanlayici::yasiyor(_saat, _saatSerisi)) {
        _saat = &Zamanlayici::ben();
        _saatSerisi = _saat->seri();
        _baslangic = _saat->simdi();
    }
    _ilerle();
}

void HareketliKarakter::hideEvent(QHideEvent*)
{
    _uyandirma.iptal();
}

void HareketliKarakter::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    kartCiz(p, _kod, _boy);
}

void HareketliKarakter::mouseReleaseEvent(QMouseEvent* olay)
{
    if (_onTap && olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()))
        _onTap();
}

void HareketliKarakter::ciz(QPainter& p, qint64 kod, double boy, An an)
{
    kartCiz(p, kod, boy);
    p.save();
    p.translate(figurKokeni(boy));
    KarakterBoy::ciz(p, kod, an.ms, an.poz, boy);
    p.restore();
}
