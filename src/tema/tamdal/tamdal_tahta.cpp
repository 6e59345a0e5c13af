/*
 * A Qt widget that turns the game's event list into timed animation. Its frame counter calls _adim
 * each frame with the elapsed ms: that resizes the per-seat state when the seat count changes,
 * takes new events, queues most as TamdalIs jobs, advances the current job through scene, movement
 * and surprise phases (or a kick's slide), then eases each drawn token toward its target. While
 * jobs run or wait, targets and revealed cells stay frozen and change only as each job starts.
 * paintEvent hands the per-seat state to TamdalTahtaBoyayici and draws the scene frame and
 * captions over it.
 */
#include "tema/tamdal/tamdal_tahta.h"

#include "altyapi/sinirla.h"
#include "oyun_cekirdegi/tamdal_motoru.h"
#include "ortak/ses.h"
#include "tema/ogeler/zar_kilit.h"
#include "tema/boyayicilar/tahta_boyayicilari.h"
#include "tema/stil/tema.h"
#include "tema/tamdal/tamdal_tahta_boyayici.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

using tahta_boyayicilari::tahtada;

namespace {

// Where a token through the door stands: inside the door, where it is not drawn.
constexpr double kapininIci = 61.6;
// Jobs waiting behind one beyond which it plays without its scene.
constexpr std::size_t bekleyenSiniri = 7;
// Length of a kicked token's slide; the kick job ends when it is over.
constexpr int kaymaMs = 1100;
// How long a trap's or kick's victim keeps the board busy after landing; the painter's sad pose
// lasts the same 1600 ms.
constexpr int kurbanMs = 1600;
// Length of the kicker's walk to the door and back, and of the door's shake.
constexpr int kapiTekmesiMs = 750;
// How long the door caption stays after a kick.
constexpr int kapiYazisiMs = 2200;

// Ride sounds by vehicle number, indexed after clamping to 0..3.
const std::array<QString, 4> aracSesleri{QStringLiteral("roket"), QStringLiteral("ucak"), QStringLiteral("araba"),
                                         QStringLiteral("at")};
// Trap sounds by animal number, indexed after clamping to 0..4.
const std::array<QString, 5> hayvanSesleri{QStringLiteral("kartal"), QStringLiteral("aslan"), QStringLiteral("goril"),
                                           QStringLiteral("yilan"), QStringLiteral("akrep")};

// Always exactly tamdalHucreSayisi entries: the source's first ones, padded with T{} when it is
// shorter, so any cell index below tamdalHucreSayisi is in range; a 3-entry source gives its 3
// values, then default ones.
template <typename T>
std::vector<T> hucreListesi(const std::vector<T>& kaynak)
{
    std::vector<T> liste(kaynak.begin(), kaynak.begin() + std::ptrdiff_t(std::min<std::size_t>(kaynak.size(), tamdalHucreSayisi)));
    liste.resize(tamdalHucreSayisi, T{});
    return liste;
}

}  // namespace

// The counter is only built here; showEvent starts it, and each of its frames runs _adim with the
// ms since it began.
TamdalTahta::TamdalTahta(TamdalGorunumu& g, bool sesli, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _g(g)
    , _sesli(sesli)
    , _t([this](qint64 gecen) { _adim(gecen); })
{
}

TamdalTahta::~TamdalTahta()
{
    // The dice lock is freed before the counter stops, so a board deleted mid-job does not keep it
    // busy.
    ZarKilit::ben().mesgulAyarla(this, false, true);
    _t.durdur();
}

bool TamdalTahta::sahneGosteriliyor() const
{
    // True only in phase 0 of a job that is not hurried and whose kind has a scene; paintEvent
    // draws the frame only then.
    return _aktifIs && _asama == 0 && !_hizli && tamdalSahneSuresi(_aktifIs->tip) > 0;
}

QString TamdalTahta::kapiYazisi() const
{
    // _kapiYaziZamani starts at -100000, so nothing shows before the first door kick.
    return _zaman - _kapiYaziZamani < kapiYazisiMs ? _kapiYazi : QString();
}

void TamdalTahta::showEvent(QShowEvent* olay)
{
    QWidget::showEvent(olay);
    // Started once; a later show while the counter runs leaves time and state as they are.
    if (!_t.calisiyor()) {
        _t.baslat();
        // The first paint already shows the game, not an empty meadow.
        _adim(0);
    }
}

// The game's own position for a seat: 61.6 once it has gone through the door, else its step
// clamped to 0..61.6, and 0 for a seat outside the lists.
double TamdalTahta::_gercek(int koltuk) const
{
    const auto& gecti = _g.gecti();
    if (tahtada(koltuk, gecti.size()) && gecti[std::size_t(koltuk)])
        return kapininIci;
    const auto& basamak = _g.basamak();
    return tahtada(koltuk, basamak.size()) ? sinirla(double(basamak[std::size_t(koltuk)]), 0.0, kapininIci) : 0;
}

bool TamdalTahta::_koltukVar(int koltuk) const
{
    return tahtada(koltuk, _gorunen.size());
}

QString TamdalTahta::_ad(int koltuk) const
{
    const OyuncuListesi& oyuncular = _g.oyuncular();
    if (!tahtada(koltuk, oyuncular.size()) || !oyuncular[std::size_t(koltuk)])
        return QStringLiteral("?");
    return oyuncular[std::size_t(koltuk)]->ad;
}

// Resizes every per-seat list to n and snaps each token straight to its game position without
// walking; pits come from the game's locked flags and the cells are copied again.
void TamdalTahta::_sifirla(int n)
{
    _gorunen.assign(std::size_t(n), 0);
    for (int i = 0; i < n; ++i)
        _gorunen[std::size_t(i)] = _gercek(i);
    _hedef = _gorunen;
    _yurume.assign(std::size_t(n), 0);
    _hiz.assign(std::size_t(n), 0);
    _aracIlerleme.assign(std::size_t(n), 0);
    _hareketli.assign(std::size_t(n), false);
    _arac.assign(std::size_t(n), -1);
    _cukurda.assign(std::size_t(n), false);
    const auto& kilitli = _g.kilitli();
    for (int i = 0; i < n && i < int(kilitli.size()); ++i)
        _cukurda[std::size_t(i)] = kilitli[std::size_t(i)];
    _hucreleriKopyala();
}

void TamdalTahta::_hucreleriKopyala()
{
    _tuzak = hucreListesi(_g.gorunenTuzak());
    _sandikAcik = hucreListesi(_g.hazineAcik());
    _sandikDeger = hucreListesi(_g.hazineDegeri());
}

void TamdalTahta::_adim(qint64 gecenMs)
{
    // dt is capped at 0.1 s, so after a long gap between frames a token moves at most one 100 ms
    // step instead of jumping.
    const double dt = sinirla((gecenMs - _sonGecen) / 1000.0, 0.0, 0.1);
    _sonGecen = gecenMs;
    _zaman = int(gecenMs);
    // A change in the seat count resets all per-seat state before anything indexes it.
    const int n = int(_g.basamak().size());
    if (int(_gorunen.size()) != n)
        _sifirla(n);
    _olaylariAl();
    _isIlerlet();
    const bool kayiyor = _kayan >= 0;
    // Busy also for kurbanMs after a victim lands, so the engine waits for the sad pose too.
    const bool mesgul = _aktifIs || !_kuyruk.empty() || kayiyor || (_kurban >= 0 && _zaman - _kurbanZamani < kurbanMs);
    ZarKilit::ben().mesgulAyarla(this, mesgul, true);
    // Only with no job, no queue and no slide do targets, pits and cells follow the game;
    // otherwise they stay frozen and each job updates them as it starts, so nothing shows ahead of
    // its scene.
    if (!_aktifIs && _kuyruk.empty() && !kayiyor) {
        // Idle: the tokens follow the game.
        const auto& kilitli = _g.kilitli();
        for (int i = 0; i < n; ++i) {
            _hedef[std::size_t(i)] = _gercek(i);
            _cukurda[std::size_t(i)] = i < int(kilitli.size()) && kilitli[std::size_t(i)];
        }
        _hucreleriKopyala();
    }
    bool tik = false;
    for (int i = 0; i < n; ++i) {
        const auto k = std::size_t(i);
        _hareketli[k] = false;
        // The sliding token is placed by _isIlerlet alone.
        if (i == _kayan)
            continue;
        const double d = _hedef[k] - _gorunen[k];
        if (std::abs(d) > 0.02) {
            // A job's own speed wins; else 5 cells/s forward and 11 back. At 5 cells/s with dt
            // 0.05 a token 3 cells behind moves 0.25; when a step would pass the target it lands
            // on it.
            const double v = _hiz[k] > 0 ? _hiz[k] : (d > 0 ? 5 : 11);
            const double once = std::floor(_gorunen[k]);
            if (v * dt < std::abs(d))
                _gorunen[k] += (d > 0 ? 1 : -1) * v * dt;
            else
                _gorunen[k] = _hedef[k];
            _hareketli[k] = true;
            // A tick sounds each time the token enters a new cell, but not while it rides a
            // vehicle.
            if (std::floor(_gorunen[k]) != once && _arac[k] < 0)
                tik = true;
        }
        // The walk phase also runs for the door kicker during the kick's walk.
        if (_hareketli[k] || (i == _kapici && _zaman - _kapiZamani < kapiTekmesiMs))
            _yurume[k] += 11 * dt;
    }
    // Read by hareketli(): true while busy or while any token still moves.
    _hareketliMi = mesgul || std::find(_hareketli.begin(), _hareketli.end(), true) != _hareketli.end();
    if (tik && _sesli)
        Ses::ben().tik();
    update();
}

void TamdalTahta::_olaylariAl()
{
    if (!_sonOlay) {
        // A joined device's mirror has no seats before the host's first
        // state: the counter is taken from the first state that has some, so
        // the events of a game joined in its middle are not replayed either.
        if (!_gorunen.empty())
            _sonOlay = _g.olaySayac();
        return;
    }
    for (const TamdalOlay& olay : _g.olaylar()) {
        // Only events numbered above the last one taken count, so each event becomes work once.
        if (olay.no <= *_sonOlay)
            continue;
        _sonOlay = olay.no;
        _olayAl(olay);
    }
}

void TamdalTahta::_olayAl(const TamdalOlay& olay)
{
    // Door events act at once without a job: a kick sets the kicker, the caption and a knock;
    // passing through only sounds. The other listed kinds are queued; any other kind is dropped.
    switch (olay.tip) {
    case TamdalOlay::kapiTekmesi:
        _kapici = olay.kim;
        _kapiZamani = _zaman;
        _kapiYazi = _g.kapiAcik() ? QStringLiteral("🚪 %1 kapıya vurdu: kapı açıldı!").arg(_ad(olay.kim))
                                  : QStringLiteral("🚪 %1 kapıya vurdu (%2/%3)")
                                        .arg(_ad(olay.kim))
                                        .arg(_g.kapiTekme())
                                        .arg(tamdalKapiAcanTekme);
        _kapiYaziZamani = _zaman;
        if (_sesli)
            Ses::ben().kapiVur();
        return;
    case TamdalOlay::kapidanGecis:
        if (_sesli)
            Ses::ben().olay(true, _g.olaySayac());
        return;
    case TamdalOlay::tirmanma:
    case TamdalOlay::tekme:
    case TamdalOlay::aracla:
    case TamdalOlay::hayvanTuzagi:
    case TamdalOlay::cukur:
    case TamdalOlay::hazine:
    case TamdalOlay::kura: break;
    default: return;
    }
    const bool tekme = olay.tip == TamdalOlay::tekme;
    const int konu = tekme ? olay.hedef : olay.kim;
    // A job whose actor or subject seat is not on the board is dropped.
    if (!_koltukVar(olay.kim) || !_koltukVar(konu))
        return;
    const OyuncuListesi& oyuncular = _g.oyuncular();
    const auto avatar = [&](int koltuk) -> qint64 {
        return tahtada(koltuk, oyuncular.size()) && oyuncular[std::size_t(koltuk)] ? oyuncular[std::size_t(koltuk)]->avatar
                                                                                    : 0;
    };
    // Names and avatars are copied now, so the scene shows them as they were at the event.
    _kuyruk.push_back(TamdalIs{.tip = olay.tip,
                               .kim = olay.kim,
                               .hedef = olay.hedef,
                               .a = olay.a,
                               .b = olay.b,
                               .ad = _ad(olay.kim),
                               .hedefAd = tekme ? _ad(olay.hedef) : QString(),
                               .avatar = avatar(olay.kim),
                               .hedefAvatar = tekme ? avatar(olay.hedef) : 0});
}

void TamdalTahta::_isAl()
{
    // It plays hurried, without its scene, when more than bekleyenSiniri (7) jobs still wait
    // behind it.
    _aktifIs = _kuyruk.front();
    _kuyruk.pop_front();
    _asamaBasi = _zaman;
    _asama = 0;
    _sesAdim = 0;
    _hizli = _kuyruk.size() > bekleyenSiniri;
    const TamdalIs& is = *_aktifIs;
    // The job reveals what it is about at its cell.
    if (is.a >= 0 && is.a < tamdalHucreSayisi) {
        const auto a = std::size_t(is.a);
        if (is.tip == TamdalOlay::hayvanTuzagi)
            _tuzak[a] = is.hedef + 1;
        else if (is.tip == TamdalOlay::cukur)
            _tuzak[a] = tamdalCukur;
        else if (is.tip == TamdalOlay::hazine) {
            _sandikAcik[a] = true;
            _sandikDeger[a] = is.b;
        }
    }
    const int s = is.konu();
    // A subject token more than half a cell from the event's first cell is snapped there, so the
    // job's movement starts from that cell.
    if (_koltukVar(s) && std::abs(_gorunen[std::size_t(s)] - is.a) > 0.5) {
        _gorunen[std::size_t(s)] = sinirla(double(is.a), 0.0, kapininIci);
        _hedef[std::size_t(s)] = _gorunen[std::size_t(s)];
    }
}

void TamdalTahta::_isIlerlet()
{
    if (_kayan >= 0) {
        // p runs 0..1 over kaymaMs. Until 0.38 the token stays put while its lift rises to 2
        // figure heights; after, the lift falls and the position eases in quadratically. At p =
        // 0.69, c = 0.5: lift 1.5, a quarter of the way.
        const double p = sinirla(double(_zaman - _kaymaZamani) / kaymaMs, 0.0, 1.0);
        const bool var = _koltukVar(_kayan);
        if (p < 0.38) {
            const double u = 1 - p / 0.38;
            _yukseklik = (1 - u * u) * 2;
            if (var)
                _gorunen[std::size_t(_kayan)] = _kaymaBas;
        } else {
            const double c = (p - 0.38) / 0.62;
            _yukseklik = (1 - c * c) * 2;
            if (var)
                _gorunen[std::size_t(_kayan)] = _kaymaBas + (_kaymaSon - _kaymaBas) * c * c;
        }
        // At the end the token lands for good, becomes the sad victim for kurbanMs, and the kick
        // job finishes.
        if (p >= 1) {
            if (var) {
                _gorunen[std::size_t(_kayan)] = _kaymaSon;
                _hedef[std::size_t(_kayan)] = _kaymaSon;
            }
            _yukseklik = 0;
            _kurban = _kayan;
            _kurbanZamani = _zaman;
            _kayan = -1;
            _bitir();
        }
        // No other job advances while a slide runs.
        return;
    }
    if (!_aktifIs) {
        if (_kuyruk.empty())
            return;
        _isAl();
    }
    // A copy, since _bitir below clears _aktifIs.
    const TamdalIs is = *_aktifIs;
    const int s = is.konu();
    if (!_koltukVar(s)) {
        // The seats changed under the job: nothing left to move.
        _bitir();
        return;
    }
    const auto k = std::size_t(s);
    // The target cell, clamped like every drawn position.
    const double b = sinirla(double(is.b), 0.0, kapininIci);
    if (_asama == 0) {
        const int gecen = _zaman - _asamaBasi;
        if (_sesli && !_hizli)
            _sahneSesleri(gecen);
        // Phase 0 waits out the scene; a hurried job waits 0 ms.
        if (gecen < (_hizli ? 0 : tamdalSahneSuresi(is.tip)))
            return;
        _asama = 1;
        _asamaBasi = _zaman;
        // Phase 1 starts with a target set by kind. A ride goes at 9 - v cells/s, so vehicle 0 at
        // 9 and vehicle 3 at 6; an animal trap drags the token at 16. A pit and any other kind end
        // here without movement.
        switch (is.tip) {
        case TamdalOlay::tirmanma:
        case TamdalOlay::kura: _hedef[k] = b; break;
        case TamdalOlay::tekme:
            // The slide branch at the top of this method takes over the token.
            _kayan = s;
            _kaymaBas = sinirla(double(is.a), 0.0, kapininIci);
            _kaymaSon = b;
            _kaymaZamani = _zaman;
            return;
        case TamdalOlay::aracla: {
            const int v = sinirla(is.hedef, 0, 3);
            _hedef[k] = b;
            _hiz[k] = 9 - v;
            _arac[k] = v;
            break;
        }
        case TamdalOlay::hayvanTuzagi:
            _hedef[k] = b;
            _hiz[k] = 16;
            if (_sesli && !_hizli)
                Ses::ben().tamdalSes(QStringLiteral("vah"), 2500);
            break;
        case TamdalOlay::cukur:
            _cukurda[k] = true;
            if (_sesli && !_hizli)
                Ses::ben().tamdalSes(QStringLiteral("vah"), 2500);
            _bitir();
            return;
        default: _bitir(); return;
        }
    }
    if (_asama == 1) {
        if (is.tip == TamdalOlay::aracla)
            _aracIlerleme[k] = is.a == is.b ? 1 : sinirla(std::abs(_gorunen[k] - is.a) / std::abs(is.b - is.a), 0.0, 1.0);
        // Movement ends once within 0.03 cells, or after 6 s whatever the distance, and the token
        // then snaps to the target.
        if (std::abs(_gorunen[k] - b) >= 0.03 && _zaman - _asamaBasi < 6001)
            return;
        _gorunen[k] = b;
        _hedef[k] = b;
        if (is.tip == TamdalOlay::hayvanTuzagi) {
            _kurban = s;
            _kurbanZamani = _zaman;
        }
        // After a climb, ride or draw, if the next queued job for the same seat is a trap or pit,
        // the token stops in surprise for a 500 ms phase 2 before that job plays.
        if (is.tip == TamdalOlay::tirmanma || is.tip == TamdalOlay::aracla || is.tip == TamdalOlay::kura) {
            const auto sonraki = std::find_if(_kuyruk.begin(), _kuyruk.end(), [s](const TamdalIs& j) { return j.konu() == s; });
            if (sonraki != _kuyruk.end() && (sonraki->tip == TamdalOlay::hayvanTuzagi || sonraki->tip == TamdalOlay::cukur)) {
                _hiz[k] = 0;
                _arac[k] = -1;
                _asama = 2;
                _asamaBasi = _zaman;
                _saskinKoltuk = s;
                if (_sesli)
                    Ses::ben().tamdalSes(QStringLiteral("saskin"), 1500);
                return;
            }
        }
        _bitir();
        return;
    }
    // Phase 2 ends after 500 ms.
    if (_zaman - _asamaBasi > 499)
        _bitir();
}

void TamdalTahta::_sahneSesleri(int gecen)
{
    // _sesAdim counts the sounds this job has played, so each plays once at its moment: the ride's
    // at once, the animal's at 1 s, the pit's at 1.7 s, the chest's at 1.2 s, the kick's at 1.65
    // s, the draw's tick at once and its number at 1.5 s.
    const TamdalIs& is = *_aktifIs;
    Ses& ses = Ses::ben();
    switch (is.tip) {
    case TamdalOlay::aracla:
        if (_sesAdim == 0) {
            ses.tamdalSes(aracSesleri[std::size_t(sinirla(is.hedef, 0, 3))], 3600, true);
            _sesAdim = 1;
        }
        break;
    case TamdalOlay::hayvanTuzagi:
        if (_sesAdim == 0 && gecen >= 1000) {
            ses.tamdalSes(hayvanSesleri[std::size_t(sinirla(is.hedef, 0, 4))], 4000);
            _sesAdim = 1;
        }
        break;
    case TamdalOlay::cukur:
        if (_sesAdim == 0 && gecen >= 1700) {
            ses.tamdalSes(QStringLiteral("cukur"), 3000);
            _sesAdim = 1;
        }
        break;
    case TamdalOlay::hazine:
        if (_sesAdim == 0 && gecen >= 1200) {
            ses.tamdalSes(QStringLiteral("hazine"), 3000, true);
            _sesAdim = 1;
        }
        break;
    case TamdalOlay::kura:
        if (_sesAdim == 0) {
            ses.tik();
            _sesAdim = 1;
        }
        if (_sesAdim == 1 && gecen >= 1500) {
            ses.olay(true, is.hedef);
            _sesAdim = 2;
        }
        break;
    case TamdalOlay::tekme:
        if (_sesAdim == 0 && gecen >= 1650) {
            ses.olay(false);
            _sesAdim = 1;
        }
        break;
    default: break;
    }
}

void TamdalTahta::_bitir()
{
    // Clears the subject's speed and vehicle, so later moves go back to default speeds and the
    // figure leaves its vehicle.
    const int s = _aktifIs ? _aktifIs->konu() : -1;
    if (_koltukVar(s)) {
        _hiz[std::size_t(s)] = 0;
        _arac[std::size_t(s)] = -1;
    }
    _saskinKoltuk = -1;
    _aktifIs.reset();
}

void TamdalTahta::_kutuluYazi(QPainter& p, const QString& metin, qreal merkezX, qreal y, bool alttan) const
{
    // Font 20 px on boards at least 500 wide, else 15.
    const tema::YaziStili stil = tema::yazi(width() >= 500 ? 20 : 15);
    const QFontMetricsF olcu(stil.font);
    // The line is laid out once and kept (shaping its emoji costs more than
    // drawing it): each frame of the caption writes it again.
    const qreal yaziEni = tahta_boyayicilari::yaziKutusu(p, metin, stil.font).width();
    // The box is the text plus 24 px, at most the widget width less 8; with alttan the box ends at
    // y, else it starts there.
    const qreal en = std::min<qreal>(yaziEni + 24, width() - 8);
    const qreal boy = olcu.height() + 10;
    const QRectF kutu(merkezX - en / 2, alttan ? y - boy : y, en, boy);
    p.setBrush(QColor::fromRgba(tema::kartBeyazi));
    p.setPen(QPen(QColor::fromRgba(tema::murekkep), 2));
    p.drawRoundedRect(kutu, 10, 10);
    // Text that fits with 6 px on each side is drawn centred; longer text is cut at the right.
    if (yaziEni <= en - 12) {
        tahta_boyayicilari::ortaliYaz(p, metin, kutu.center(), stil.font, stil.renk);
        return;
    }
    p.setFont(stil.font);
    p.setPen(stil.renk);
    p.drawText(kutu, Qt::AlignCenter, olcu.elidedText(metin, Qt::ElideRight, en - 12));
}

void TamdalTahta::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QSizeF alan = size();
    // The board goes first; the scene frame and captions are drawn over it.
    TamdalTahtaBoyayici{.g = _g,
                        .konum = _gorunen,
                        .yurume = _yurume,
                        .zaman = _zaman,
                        .arac = _arac,
                        .aracIlerleme = _aracIlerleme,
                        .kurban = _kurban,
                        .kurbanMs = _zaman - _kurbanZamani,
                        .kayan = _kayan,
                        .yukseklik = _yukseklik,
                        .kapici = _kapici,
                        .kapiIlerleme = sinirla(double(_zaman - _kapiZamani) / kapiTekmesiMs, 0.0, 1.0),
                        .hareketli = _hareketli,
                        .cukurda = _cukurda,
                        .tuzak = _tuzak,
                        .sandikAcik = _sandikAcik,
                        .sandikDeger = _sandikDeger,
                        .saskinKoltuk = _saskinKoltuk}
        .ciz(p, alan);
    p.setRenderHint(QPainter::Antialiasing);
    const bool sahne = sahneGosteriliyor();
    if (sahne) {
        // The scene frame is centred at the top, at most 560 wide and 270 tall, and never over 55%
        // of the height.
        const qreal en = std::min<qreal>(alan.width() - 16, 560);
        const qreal boy = std::min<qreal>(0.55 * alan.height(), 270);
        p.save();
        p.translate((alan.width() - en) / 2, 6);
        TamdalSahneCercevesi{.is = *_aktifIs, .ms = _zaman - _asamaBasi}.ciz(p, QSizeF(en, boy));
        p.restore();
    }
    // The move-phase caption with its seconds shows only when faz() is 4, the game is not over and
    // no scene covers the board.
    if (_g.faz() == 4 && !_g.bitti() && !sahne)
        _kutuluYazi(p, QStringLiteral("🏃 Şimdi ilerleme zamanı! (%1 sn)").arg(_g.kalan()), alan.width() / 2,
                    alan.height() - 6, true);
    const QString kapi = kapiYazisi();
    if (!kapi.isEmpty())
        _kutuluYazi(p, kapi, alan.width() / 2, 0.06 * alan.height(), false);
}
