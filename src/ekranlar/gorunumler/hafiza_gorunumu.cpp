/*
 * HafizaTahtasi keeps its own copy of each card's face and owner and compares it with the game on
 * every change notice. A changed card starts a flip from 0 to 1 over flipMs, driven by a frame
 * counter that stops once all cards rest. Painting and hit tests go through a HafizaBoyayici built
 * over that copy, and sounds come from comparing the open and found counts before and after a
 * notice. HafizaGorunum puts one board with sound and taps beside a panel whose pairs-found line
 * follows the same notices.
 */
#include "ekranlar/gorunumler/hafiza_gorunumu.h"

#include "altyapi/degisim_bildirici.h"
#include "ekranlar/gorunumler/gorunum_kaydi.h"
#include "ekranlar/gorunumler/parti_ogeleri.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "ekranlar/parcalar/tahta_ekranlari.h"
#include "ortak/ses.h"
#include "oyun_cekirdegi/hafiza_motoru.h"
#include "tema/boyayicilar/parti_boyayicilari.h"
#include "tema/boyayicilar/tahta_boyayicilari.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

using tahta_boyayicilari::oge;
using tahta_boyayicilari::tahtada;
using parti_ogeleri::adliEtiket;

}  // namespace

// Both counts start from the game's state at construction, so the first notice sounds only for
// what changes after it.
HafizaTahtasi::HafizaTahtasi(HafizaGorunumu& oyun, bool sesli, bool dokunulur, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _oyun(oyun)
    , _sesli(sesli)
    , _dokunulur(dokunulur)
    , _kartlar(HafizaBoyayici::durgun(oyun))
    , _acikSayisi(int(oyun.acik().size()))
    , _bulunanSayisi(_bulunan())
    , _sayac([this](qint64 ms) { _adim(ms); })
{
    setObjectName(QStringLiteral("hafizaTahtasi"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(60, 60);
    _oyun.bildirici()->dinle(this, [this] { _dinle(); });
}

HafizaBoyayici HafizaTahtasi::_boyayici() const
{
    return HafizaBoyayici{.gorunum = _oyun, .kartlar = _kartlar};
}

QRectF HafizaTahtasi::kartKutusu(int i) const
{
    return _boyayici().kartKutusu(i, size());
}

double HafizaTahtasi::flip(int i) const
{
    // An index outside the cards reads as 1, a card at rest.
    return tahtada(i, _kartlar.size()) ? _kartlar[std::size_t(i)].t : 1;
}

int HafizaTahtasi::_bulunan() const
{
    // A card counts as found once it has an owner of 0 or more; a missing owner reads as -1.
    return int(std::count_if(_oyun.sahip().begin(), _oyun.sahip().end(), [](int s) { return s >= 0; }));
}

void HafizaTahtasi::_dinle()
{
    // Cards update before the counts are compared, so a flip starts in the same notice that plays
    // its sound.
    _kartlariGuncelle();
    if (_sesli) {
        const int a = int(_oyun.acik().size());
        const int b = _bulunan();
        // A taken pair wins over a turned card: a notice that brings both only drips.
        if (b > _bulunanSayisi)
            Ses::ben().damla();
        else if (a > _acikSayisi)
            Ses::ben().tik();
    }
    // The counts refresh even without sound, so each change is compared once against the state
    // just before it.
    _acikSayisi = int(_oyun.acik().size());
    _bulunanSayisi = _bulunan();
    update();
}

void HafizaTahtasi::_kartlariGuncelle()
{
    const auto yuzler = _oyun.yuz();
    // A deck of another size isn't flipped: its cards are shown at rest.
    if (yuzler.size() != _kartlar.size()) {
        // Another deck: shown at once.
        _kartlar = HafizaBoyayici::durgun(_oyun);
        return;
    }
    bool donen = false;
    for (std::size_t i = 0; i < yuzler.size(); ++i) {
        HafizaBoyayici::Kart& k = _kartlar[i];
        const int sahip = oge(_oyun.sahip(), int(i), -1);
        // A card whose face and owner both match keeps its flip where it is.
        if (k.yuz == yuzler[i] && k.sahip == sahip)
            continue;
        // The old face and owner stay for drawing the flip, which restarts at 0.
        k.eskiYuz = k.yuz;
        k.eskiSahip = k.sahip;
        k.yuz = yuzler[i];
        k.sahip = sahip;
        k.t = 0;
        donen = true;
    }
    // A stopped counter restarts with _sonMs at 0 so the first step counts from its start; a
    // running one just carries the new flips along.
    if (donen && !_sayac.calisiyor()) {
        _sonMs = 0;
        _sayac.baslat();
    }
}

void HafizaTahtasi::_adim(qint64 ms)
{
    // A late frame moves the flips at most 0.1 s.
    const double adim = double(std::min<qint64>(ms - _sonMs, 100)) / flipMs;
    _sonMs = ms;
    bool suren = false;
    for (HafizaBoyayici::Kart& k : _kartlar) {
        k.t = std::min(1.0, k.t + adim);
        suren = suren || k.t < 1;
    }
    // The counter stops once every card reaches 1; the last update still paints that final state.
    if (!suren)
        _sayac.durdur();
    update();
}

void HafizaTahtasi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    _boyayici().ciz(p, size());
}

void HafizaTahtasi::mousePressEvent(QMouseEvent* olay)
{
    // Accepting the press only when taps are allowed lets the release come to this widget;
    // otherwise the press goes on to the parent.
    olay->setAccepted(_dokunulur);
}

void HafizaTahtasi::mouseReleaseEvent(QMouseEvent* olay)
{
    // A tap counts only with the left button, on this device's turn, while the game isn't waiting.
    if (!_dokunulur || olay->button() != Qt::LeftButton || !_oyun.benimSiram() || _oyun.bekliyor())
        return;
    const auto kart = _boyayici().kartBul(olay->position(), size());
    if (!kart)
        return;
    const auto yuzler = _oyun.yuz();
    // Cards whose face value is above 0 take no tap; an index past the faces reads 0.
    if (oge(yuzler, *kart, 0) > 0)
        return;
    _oyun.ac(*kart);
}

HafizaGorunum::HafizaGorunum(HafizaGorunumu& oyun, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _oyun(oyun)
    , _bulunan(adliEtiket(QStringLiteral("bulunanSatiri"), {}, tema::yazi(15)))
{
    setObjectName(QStringLiteral("hafizaGorunum"));
    auto* panel = new QWidget;
    auto* sutun = new QVBoxLayout(panel);
    sutun->setContentsMargins(0, 4, 0, 4);
    sutun->setSpacing(4);
    sutun->addWidget(
        tahta_ekranlari::siraSatiri(oyun, QStringLiteral("{ad}: bir kart aç"), QStringLiteral("{ad} oynuyor…")));
    sutun->addWidget(_bulunan);
    sutun->addWidget(
        sayfa::etiket(QStringLiteral("İki kartı aç; aynıysa çifti alıp tekrar oynarsın, değilse sıra geçer."),
                      tema::yazi(13, sayfa::gri())));
    sutun->addStretch(1);
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    // The screen's own board plays sounds and takes taps.
    yerlesim->addWidget(tahta_ekranlari::tahtaDuzeni(new HafizaTahtasi(oyun, true, true), panel));
    // The pairs-found line is filled at once and again on each notice from the game.
    auto yenile = [this] { _bulunan->setText(QStringLiteral("Bulunan çift — ") + tahta_ekranlari::skorSatiri(_oyun)); };
    yenile();
    _oyun.bildirici()->dinle(this, yenile);
}

gorunum_kaydi::Kayit gorunumKaydi_hafiza()
{
    return gorunum_kaydi::tahtaIle<HafizaGorunum>();
}
