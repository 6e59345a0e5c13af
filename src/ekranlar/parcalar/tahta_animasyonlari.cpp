/*
 * Animations for the board screens, built on AnimDegeri: a 0..1 value stepped by a KareSayaci
 * ticker that calls a frame callback on each tick and an end callback when it reaches 0 or 1. Each
 * widget keeps the last values it saw and compares them with fresh ones when its owner calls
 * guncelle or zarlarAyarla. On a difference it starts its AnimDegeri, and the frame callbacks pass
 * the value to a builder, a layer or a child widget and repaint. Kayma (with kilit) and ZarSahnesi
 * hold the dice lock while they run and release it in their end callbacks or destructors.
 * OlayTetik and ZarSahnesi delay steps with one-shot Sayac timers that they replace on each new
 * change.
 */
#include "ekranlar/parcalar/tahta_animasyonlari.h"

#include "altyapi/zamanlayici.h"
#include "ortak/ses.h"
#include "tema/boyayicilar/zar_ikonlari.h"
#include "tema/ogeler/zar_kilit.h"
#include "tema/stil/egriler.h"
#include "tema/stil/tema.h"

#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Gives oge a layout with no margins and no gaps holding icerik, so the content fills the
// animation widget that wraps it; a null icerik leaves the layout empty.
void icerikYerlestir(QWidget* oge, QWidget* icerik)
{
    auto* yerlesim = new QVBoxLayout(oge);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->setSpacing(0);
    if (icerik)
        yerlesim->addWidget(icerik);
}

}  // namespace

// --- AnimDegeri ---

AnimDegeri::AnimDegeri(int sureMs, double ilk, std::function<void()> kare, std::function<void()> bitti)
    : _sure(sureMs)
    , _deger(ilk)
    , _kare(std::move(kare))
    , _bitti(std::move(bitti))
    , _k([this](qint64 gecen) {
        // Progress is gecen over _sure, added to the start value in direction _yon; a length of 0
        // or less gives a full step, so the run ends on its first tick. Example: geri from 0.6
        // with _sure 380 reaches 0 at gecen ≈ 228.
        const double adim = _sure > 0 ? double(gecen) / _sure : 1.0;
        _deger = std::clamp(_bas + _yon * adim, 0.0, 1.0);
        // The ticker stops before the callbacks run, so a bitti that starts a new run is not
        // stopped afterwards.
        const bool son = _yon > 0 ? _deger >= 1.0 : _deger <= 0.0;
        if (son)
            _k.durdur();
        if (_kare)
            _kare();
        if (son && _bitti)
            _bitti();
    })
{
}

void AnimDegeri::ileri()
{
    // Always restarts from 0 and fires one frame at once, so listeners see 0 before the first
    // tick.
    _bas = 0;
    _yon = 1;
    _deger = 0;
    _k.baslat();
    if (_kare)
        _kare();
}

void AnimDegeri::geri()
{
    // Starts from the current value and fires no immediate frame.
    _bas = _deger;
    _yon = -1;
    _k.baslat();
}

// --- DegisimAnim ---

DegisimAnim::DegisimAnim(std::function<TahtaDegerleri()> degerler, Yapici yapici, QWidget* icerik,
                         QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _degerler(std::move(degerler))
    , _yapici(std::move(yapici))
    , _icerik(icerik)
    , _c(900, 1.0, [this] {
        // The resting value 1.0 means no highlight runs before the first change.
        if (_yapici)
            _yapici(_degisen, _c.deger());
        if (_icerik)
            _icerik->update();
    })
    , _snap(_degerler())
{
    icerikYerlestir(this, icerik);
}

void DegisimAnim::guncelle()
{
    TahtaDegerleri yeni = _degerler();
    // A length change only adopts the new list: indexes cannot be matched, nothing animates, and
    // _degisen keeps its previous set.
    if (yeni.size() != _snap.size()) {
        _snap = std::move(yeni);
        return;
    }
    std::set<int> degisen;
    // Example: snapshot [3,0,5] and new [3,1,5] give {1}.
    for (size_t i = 0; i < yeni.size(); ++i) {
        if (yeni[i] != _snap[i])
            degisen.insert(int(i));
    }
    if (degisen.empty())
        return;
    _degisen = std::move(degisen);
    _snap = std::move(yeni);
    _c.ileri();
}

// --- Kayma ---

Kayma::Kayma(std::function<TahtaDegerleri()> degerler, Yapici yapici, Olcu sure, Olcu adim, bool kilit,
             QWidget* icerik, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _degerler(std::move(degerler))
    , _yapici(std::move(yapici))
    , _sure(std::move(sure))
    , _adim(std::move(adim))
    , _kilit(kilit)
    , _icerik(icerik)
    , _c(
          1, 1.0, [this] { _kare(); },
          [this] {
              // The 1 ms length given to _c is replaced in guncelle before every run; the lock
              // taken there is released here when the slide reaches 1.
              if (_kilit)
                  ZarKilit::ben().mesgulAyarla(this, false);
          })
    , _yeni(_degerler())
{
    icerikYerlestir(this, icerik);
}

Kayma::~Kayma()
{
    // Stopping the run and dropping the tick timers first keeps their callbacks off this widget;
    // the lock is released here because the end callback will no longer run.
    _c.durdur();
    _tikler.clear();
    if (_kilit)
        ZarKilit::ben().mesgulAyarla(this, false, true);
}

void Kayma::_kare()
{
    if (_yapici)
        _yapici(_onceki, t());
    if (_icerik)
        _icerik->update();
}

void Kayma::guncelle()
{
    TahtaDegerleri yeni = _degerler();
    if (yeni == _yeni)
        return;
    // The old target becomes the start, so a change arriving mid-slide restarts from the previous
    // target, not from the drawn position.
    _onceki = std::move(_yeni);
    _yeni = std::move(yeni);
    const int ms = std::max(0, _sure(*_onceki, _yeni));
    _c.sureAyarla(ms);
    _tikler.clear();
    const int n = _adim(*_onceki, _yeni);
    // Ticks are spread evenly over 92 % of the length: ms 1000 and n 4 give 230, 460, 690 and 920
    // ms. An n of 0 or less schedules none.
    for (int j = 1; j <= n; ++j) {
        auto tik = std::make_unique<Sayac>();
        tik->birKez(std::llround(ms * double(j) / n * 0.92), [] { Ses::ben().tik(); });
        _tikler.push_back(std::move(tik));
    }
    if (_kilit)
        ZarKilit::ben().mesgulAyarla(this, true, true);
    _c.ileri();
}

// tahta becomes the Kayma's content; the Kayma itself gets no parent here.
Kayma* sabitKayma(std::function<TahtaDegerleri()> kaynak, int ms, QWidget* tahta)
{
    return new Kayma(std::move(kaynak), {}, [ms](const TahtaDegerleri&, const TahtaDegerleri&) { return ms; },
                     [](const TahtaDegerleri&, const TahtaDegerleri&) { return 1; }, false, tahta);
}

// --- OlayTetik ---

OlayKartKatmani::OlayKartKatmani(qreal olcek, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _olcek(olcek)
{
    // The layer lets taps through to the board and stays hidden until an event comes.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void OlayKartKatmani::goster(const ZarOlay& olay)
{
    // Only one card exists at a time; it stays hidden because paintEvent draws it through render,
    // and adjustSize gives it the size used to centre it.
    delete _kart;
    _kart = new ZarOlayKarti(olay.ikon, olay.baslik, olay.metin, olay.iyi, _olcek, this);
    _kart->hide();
    _kart->adjustSize();
    _v = 0;
    show();
    raise();
    update();
}

void OlayKartKatmani::gizle()
{
    delete _kart;
    _kart = nullptr;
    hide();
}

void OlayKartKatmani::vAyarla(double v)
{
    _v = v;
    update();
}

void OlayKartKatmani::paintEvent(QPaintEvent*)
{
    if (!_kart)
        return;
    // Translating to the centre and rendering at minus half the card's size puts the card's centre
    // on the origin, so scaling grows it in place.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(OlayTetik::kartOpakligi(_v));
    p.translate(width() / 2.0, height() / 2.0);
    const double k = OlayTetik::kartOlcegi(_v);
    p.scale(k, k);
    _kart->render(&p, QPoint(-_kart->width() / 2, -_kart->height() / 2), QRegion(), QWidget::DrawChildren);
}

OlayTetik::OlayTetik(std::function<TahtaDegerleri()> degerler, Bulucu olayBulucu, std::function<int()> gecikme,
                     QWidget* icerik, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _degerler(std::move(degerler))
    , _bulucu(std::move(olayBulucu))
    , _gecikme(std::move(gecikme))
    , _icerik(icerik)
    , _oc(
          2800, 1.0,
          [this] {
              if (_katman)
                  _katman->vAyarla(_oc.deger());
          },
          [this] {
              if (!_gosterilen)
                  return;
              _gosterilen.reset();
              _katman->gizle();
          })
    , _son(_degerler())
{
    icerikYerlestir(this, icerik);
    // The layer is created after the content, so it stacks above it.
    _katman = new OlayKartKatmani(0.8, this);
}

OlayTetik::~OlayTetik()
{
    // Both the run and the delay timer call back into this, so they are stopped before
    // destruction.
    _oc.durdur();
    _zamanlayici.reset();
}

double OlayTetik::kartOlcegi(double v)
{
    // The pop uses the first 22 % of v, about 616 ms of 2800; after that the curve's input stays
    // at 1.
    return 0.2 + 0.8 * elastikCikis(std::clamp(v / 0.22, 0.0, 1.0));
}

double OlayTetik::kartOpakligi(double v)
{
    // Fully opaque up to 85 %, then linear to 0 at v = 1; v = 0.925 gives 0.5.
    return v <= 0.85 ? 1.0 : std::clamp(1 - (v - 0.85) / 0.15, 0.0, 1.0);
}

void OlayTetik::guncelle()
{
    TahtaDegerleri yeni = _degerler();
    if (yeni == _son)
        return;
    std::optional<ZarOlay> olay;
    if (yeni.size() == _son.size())
        olay = _bulucu(_son, yeni);
    _son = std::move(yeni);
    if (!olay)
        return;
    // A new timer replaces any pending one; the lambda keeps its own copy of the event.
    _zamanlayici = std::make_unique<Sayac>();
    _zamanlayici->birKez(std::max(0, _gecikme()), [this, o = *olay] { _goster(o); });
}

void OlayTetik::_goster(const ZarOlay& olay)
{
    _gosterilen = olay;
    // Seeding from the event's texts gives the same event the same sound.
    Ses::ben().olay(olay.iyi, Ses::tohum(olay.ikon + olay.baslik + olay.metin));
    _katman->setGeometry(rect());
    _katman->goster(olay);
    _oc.ileri();
}

void OlayTetik::resizeEvent(QResizeEvent*)
{
    _katman->setGeometry(rect());
}

// --- Zar ---

Zar::Zar(TahtaDegerleri zarlar, bool oynatDegisince, bool oynatIlk, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _zarlar(std::move(zarlar))
    , _oynatDegisince(oynatDegisince)
    , _c(ZarKartlariBoyayici::donusMs, 1.0, [this] {
        update();
        if (kareBildir)
            kareBildir();
    })
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (oynatIlk && !_zarlar.empty())
        _c.ileri();
}

void Zar::zarlarAyarla(const TahtaDegerleri& zarlar)
{
    // updateGeometry runs on every call because the size hint depends on the dice count.
    const bool degisti = zarlar != _zarlar;
    _zarlar = zarlar;
    updateGeometry();
    if (degisti && !_zarlar.empty() && _oynatDegisince)
        _c.ileri();
    else
        update();
}

QSize Zar::sizeHint() const
{
    return ZarKartlariBoyayici::boyut(_zarlar.size());
}

void Zar::ciz(QPainter& p) const
{
    ZarKartlariBoyayici{.zarlar = _zarlar, .donus = _c.deger()}.ciz(p);
}

void Zar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    ciz(p);
}

// --- BuyukZar ---

BuyukZar::BuyukZar(const TahtaDegerleri& zarlar, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _zar(new Zar(zarlar, true, true, this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The inner Zar is never shown: it holds the values and the turn animation, ciz draws it here,
    // and kareBildir repaints this widget on each of its frames.
    _zar->hide();
    _zar->kareBildir = [this] { update(); };
}

double BuyukZar::hizaY(double t)
{
    const double e = geriTasmaliCikis(t);
    // At e = 1 the point is 0.9, just above the bottom edge; at e = 0 it would be 2.1, beyond it.
    return 0.9 + 1.2 * (1 - e);
}

double BuyukZar::olcek(double t)
{
    const double e = geriTasmaliCikis(t);
    return 0.4 + 0.9 * e;
}

double BuyukZar::opaklik(double t)
{
    // Opacity stops at 0.92, reached at t ≈ 0.61.
    return std::clamp(1.5 * t, 0.0, 0.92);
}

void BuyukZar::tAyarla(double t)
{
    _t = t;
    update();
}

void BuyukZar::paintEvent(QPaintEvent*)
{
    const QSize dogal = _zar->sizeHint();
    const double k = olcek(_t);
    // Each axis maps an alignment a to free space × (1 + a) / 2: width 400 and w 100 give x = 288.
    const double w = dogal.width() * k, h = dogal.height() * k;
    // Alignment coordinates: -1 the left or top edge, +1 the right or bottom.
    const double x = (width() - w) * (1 + 0.92) / 2;
    const double y = (height() - h) * (1 + hizaY(_t)) / 2;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(opaklik(_t));
    p.translate(x, y);
    p.scale(k, k);
    _zar->ciz(p);
}

// --- ZarSahnesi ---

ZarSahnesi::ZarSahnesi(TahtaDegerleri zarlar, QWidget* icerik, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _zarlar(std::move(zarlar))
    , _icerik(icerik)
    , _c(
          380, 0.0,
          [this] {
              // The end callback runs at both ends; only reaching 0 on the way back ends the
              // scene.
              if (_buyuk)
                  _buyuk->tAyarla(_c.deger());
          },
          [this] {
              if (_c.deger() <= 0.0)
                  _bitti();
          })
{
    icerikYerlestir(this, icerik);
}

ZarSahnesi::~ZarSahnesi()
{
    _c.durdur();
    _zamanlayici.reset();
    // A scene destroyed before its return never reaches _bitti, so the lock is released here too.
    ZarKilit::ben().mesgulAyarla(this, false, true);
}

void ZarSahnesi::zarlarAyarla(const TahtaDegerleri& zarlar)
{
    // The new dice are stored even when nothing plays; an empty list leaves a running scene alone.
    const TahtaDegerleri onceki = std::exchange(_zarlar, zarlar);
    if (zarlar.empty())
        return;
    if (!onceki.empty() && onceki == zarlar)
        return;
    // Replacing the timer drops an earlier scene's pending return.
    _zamanlayici = std::make_unique<Sayac>();
    _gosterilen = zarlar;
    ZarKilit::ben().mesgulAyarla(this, true, true);
    delete _buyuk;
    _buyuk = new BuyukZar(zarlar, this);
    _buyuk->setGeometry(rect());
    _buyuk->show();
    _buyuk->raise();
    _c.ileri();
    _zamanlayici->birKez(1700, [this] { _c.geri(); });
}

void ZarSahnesi::_bitti()
{
    // The guard releases the lock only once per scene.
    if (!_gosterilen)
        return;
    _gosterilen.reset();
    delete _buyuk;
    _buyuk = nullptr;
    ZarKilit::ben().mesgulAyarla(this, false);
}

void ZarSahnesi::resizeEvent(QResizeEvent*)
{
    if (_buyuk)
        _buyuk->setGeometry(rect());
}
