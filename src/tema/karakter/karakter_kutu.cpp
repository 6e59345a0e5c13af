/*
 * Shows one seat as a tile. A preset code (below 100) only hosts a 48-sized Avatar child and takes
 * its size. A composed code gets a rounded box in the seat's colour with a 72-high figure. An
 * emote plays once through a KareSayaci: its callback writes the elapsed ms into _hareketMs and,
 * at the emote's length, stops and sets -1. paintEvent draws that frame while oynuyor holds, else
 * the standing bekle pose at 0. The first showEvent starts the emote; after that, ayarla restarts
 * it only when poz or seq changed.
 */
#include "tema/karakter/karakter_kutu.h"

#include "ortak/karakter_hareketleri.h"
#include "tema/ogeler/avatar.h"
#include "tema/karakter/karakter_boy.h"
#include "tema/boyayicilar/oyuncu_renkleri.h"
#include "tema/stil/tema.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr double figurBoyu = 72;
const QSize kutuBoyutu(60, 78);

}  // namespace

KarakterKutu::KarakterKutu(qint64 kod, int renk, std::optional<int> poz, int seq, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _kod(kod)
    , _renk(renk)
    , _poz(poz)
    , _seq(seq)
{
    setAttribute(Qt::WA_TranslucentBackground);
    gorunumuKur();
}

KarakterKutu::~KarakterKutu() = default;

void KarakterKutu::gorunumuKur()
{
    // Switching between preset and composed codes reuses, creates or deletes the Avatar child, so
    // one exists only for presets.
    if (_kod < 100) {
        if (!_avatar)
            _avatar = new Avatar(_kod, 48, this);
        else
            _avatar->kodAyarla(_kod);
        _avatar->move(0, 0);
        setFixedSize(_avatar->size());
    } else {
        delete _avatar;
        _avatar = nullptr;
        setFixedSize(kutuBoyutu);
    }
}

void KarakterKutu::ayarla(qint64 kod, int renk, std::optional<int> poz, int seq)
{
    // Compared before the fields are overwritten; a rebuild with the same poz and seq leaves a
    // running emote alone.
    const bool yeniHareket = poz != _poz || seq != _seq;
    _kod = kod;
    _renk = renk;
    _poz = poz;
    _seq = seq;
    gorunumuKur();
    if (yeniHareket && _gosterildi)
        _baslat();
    update();
}

bool KarakterKutu::oynuyor() const
{
    return _poz && hareketBul(*_poz) && _hareketMs >= 0 && _sayac && _sayac->calisiyor();
}

void KarakterKutu::_baslat()
{
    _sayac.reset();
    // Presets never animate: with no hareket the timer stays reset, so oynuyor stays false.
    const KarakterHareketi* hareket = _poz && _kod >= 100 ? hareketBul(*_poz) : nullptr;
    if (!hareket)
        return;
    _hareketMs = 0;
    const int sure = hareket->ms;
    _sayac.emplace([this, sure](qint64 gecen) {
        if (gecen < sure) {
            _hareketMs = int(gecen);
        } else {
            _sayac->durdur();
            _hareketMs = -1;
        }
        update();
    });
    _sayac->baslat();
}

void KarakterKutu::showEvent(QShowEvent*)
{
    if (_gosterildi)
        return;
    _gosterildi = true;
    _baslat();
}

void KarakterKutu::paintEvent(QPaintEvent*)
{
    if (_kod < 100)
        return;  // the Avatar child draws itself
    QPainter p(this);
    if (oynuyor()) {
        const KarakterHareketi* hareket = hareketBul(*_poz);
        // The emote's ikinciPoz when it has one, else its poz.
        ciz(p, _kod, _renk, int(hareket->ikinciPoz.value_or(hareket->poz)), _hareketMs);
    } else {
        ciz(p, _kod, _renk, int(KarakterPoz::bekle), 0);
    }
}

void KarakterKutu::ciz(QPainter& p, qint64 kod, int renk, int pozIndeksi, int ms)
{
    const QRectF kutu(QPointF(0, 0), QSizeF(kutuBoyutu));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The colour index is clamped to 0..5 and filled at 35% alpha.
    QColor dolgu = QColor::fromRgba(oyuncuRenkleri[std::size_t(std::clamp(renk, 0, 5))]);
    dolgu.setAlphaF(0.35f);
    p.setPen(QPen(QColor::fromRgba(tema::murekkep), 2));
    p.setBrush(dolgu);
    p.drawRoundedRect(kutu.adjusted(1, 1, -1, -1), 9, 9);
    const QSizeF figur = KarakterBoy::kutuBoyutu(figurBoyu);
    // The 72-high figure box is 45 wide, so it moves (60 − 45) / 2 = 7.5 right and 78 − 72 = 6
    // down, which stands the feet on the tile's bottom edge.
    p.translate((kutu.width() - figur.width()) / 2, kutu.height() - figur.height());
    KarakterBoy::ciz(p, kod, ms, static_cast<KarakterPoz>(pozIndeksi), figurBoyu);
    p.restore();
}
