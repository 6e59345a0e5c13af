/*
 * Computes every part of the end-of-game podium as a function of elapsed milliseconds, size and
 * scale, then paints it. Kutlama::ciz paints the firework bursts from patlamalar and the confetti
 * from konfetiler. Podyum::ciz first splits the height with yerlesim and paints that celebration
 * behind everything. It then takes the columns from sutunlar and, for each, draws the step grown
 * by yukselis, followed by a faded-in block of crown, figure, name and score. PodyumAnimli stores
 * the elapsed time reported by its KareSayaci, requests a repaint on each tick, and paints a fresh
 * Podyum with that time. Every random-looking value comes from h of a fixed seed, so the same
 * inputs always give the same frame.
 */
#include "tema/boyayicilar/podyum.h"

#include "oyun_cekirdegi/oyun_gorunumu.h"
#include "tema/boyayicilar/bitis.h"
#include "tema/boyayicilar/tahta_boyayicilari.h"
#include "tema/karakter/karakter_boy.h"
#include "tema/stil/egriler.h"
#include "tema/stil/tema.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace podyum {

namespace {

// Firework timing in milliseconds. Launcher i first fires at 300 + 420·i and repeats every 2300,
// each burst visible for 1500. For example, launcher 2 bursts at 1140, 3440, 5740 and so on, and
// is dark from 2640 to 3440.
constexpr int fisekBaslangici = 300;
constexpr int fisekAraligi = 420;
constexpr int fisekDongusu = 2300;
constexpr int fisekOmru = 1500;
constexpr int kivilcimSayisi = 26;
constexpr int konfetiBaslangici = 600;
constexpr int konfetiSayisi = 80;

}  // namespace

// The abs keeps the product non-negative, so the fractional part lies in [0, 1). Callers pass
// neighbouring seeds (e+1, e+2, …) so each property of one item gets its own value.
double h(double n)
{
    const double x = std::abs(std::sin(12.9898 * n) * 43758.5453);
    return x - std::floor(x);
}

// An out-of-range place uses the nearest table entry. Progress is clamped to 0…1 before easing, so
// it is 0 before the delay and the eased end value after it. Example: place 1 (delay 700) at ms
// 1100 gives (1100 − 700) / 800 = 0.5.
double yukselis(int ms, int yer)
{
    const Yer& y = yerler[std::size_t(std::clamp(yer, 0, 2))];
    return geriTasmaliCikis(std::clamp((ms - y.yukselisGecikmesi) / double(yukselisSuresi), 0.0, 1.0));
}

Yerlesim yerlesim(qreal yukseklik, qreal olcek)
{
    const qreal H = std::isfinite(yukseklik) ? yukseklik : 300;
    // The figure takes 130·scale but never more than 36% of the height. The columns get what is
    // left after the figure and 54·scale, but at least 60. Example at scale 1: H = 600 gives F =
    // 130 and 416; H = 200 gives F = 72 and 74; H = 100 gives F = 36 and 60 (the floor).
    const qreal F = std::min(130 * olcek, 0.36 * H);
    return {H, F, std::max<qreal>(H - (54 * olcek + F), 60)};
}

qreal basamakYuksekligi(qreal sutunAlani, int yer, double yukselis)
{
    // The place's share of the column area is scaled by the rise, clamped to 0…1.15. The overshoot
    // of the easing can therefore lift a step at most 15% above its share. Example: area 416,
    // place 0 (ratio 0.9), rise 1 gives 374.4.
    return sutunAlani * yerler[std::size_t(std::clamp(yer, 0, 2))].yukseklikOrani * std::clamp(yukselis, 0.0, 1.15);
}

// siralama[k] is the seat at place k, and anything past the third entry is ignored. The winner
// goes in the middle when a second place exists. Example: {5, 2} gives (1, 2) then (0, 5).
std::vector<Sutun> sutunlar(const std::vector<int>& siralama)
{
    std::vector<Sutun> sonuc;
    if (siralama.size() >= 2)
        sonuc.push_back({1, siralama[1]});
    if (!siralama.empty())
        sonuc.push_back({0, siralama[0]});
    if (siralama.size() >= 3)
        sonuc.push_back({2, siralama[2]});
    return sonuc;
}

std::vector<Patlama> patlamalar(int ms, QSizeF boyut, qreal olcek)
{
    std::vector<Patlama> sonuc;
    // Six launchers. c is the time since launcher i's first burst, and d is the position within
    // its current cycle. A d past 1500 falls in the 800 ms gap between bursts, which is skipped.
    for (int i = 0; i < 6; ++i) {
        const int c = ms - fisekBaslangici - fisekAraligi * i;
        if (c < 0)
            continue;
        const int d = c % fisekDongusu;
        if (d > fisekOmru)
            continue;
        // e differs per launcher (31·i) and per cycle (7·cycles done), so each repeat of a
        // launcher lands at a new place with a new colour and size. Example: ms = 3000, i = 0
        // gives c = 2700, one cycle done, d = 400, e = 7, p ≈ 0.27.
        const int e = 31 * i + 7 * (c / fisekDongusu);
        const double p = d / double(fisekOmru);
        // The centre spans 12–88% of the width and 8–46% of the height. The colour index e % 7 is
        // never negative, since c ≥ 0. The radius, 60–110 × scale, grows from 0 with egriCikis(p).
        sonuc.push_back({
            .firlatici = i,
            .numara = e,
            .merkez = QPointF((0.12 + 0.76 * h(e + 1)) * boyut.width(), (0.08 + 0.38 * h(e + 2)) * boyut.height()),
            .renk = kutlamaRenkleri[std::size_t(e % 7)],
            .ilerleme = p,
            .yaricap = (60 + 50 * h(e + 3)) * olcek * egriCikis(p),
        });
    }
    return sonuc;
}

std::vector<Konfeti> konfetiler(int ms, QSizeF boyut, qreal olcek)
{
    std::vector<Konfeti> sonuc;
    // No confetti during the first 600 ms.
    if (ms < konfetiBaslangici)
        return sonuc;
    for (int i = 0; i < konfetiSayisi; ++i) {
        // tau is in seconds since piece i appeared, and each piece is delayed by up to 3 s.
        const double tau = (ms - konfetiBaslangici) / 1000.0 - 3 * h(i + 1);
        if (tau < 0)
            continue;
        // Each piece falls at 70–160 × scale per second. fmod wraps the fall over height + 40 and
        // the −20 shift puts the result in [−20, height + 20), so a piece enters above the top and
        // leaves below the bottom. Example: 100 px/s, height 500, tau 6 gives 600 mod 540 − 20 =
        // 40.
        const qreal y = std::fmod((70 + 90 * h(i + 2)) * olcek * tau, boyut.height() + 40) - 20;
        // A fixed column plus a sideways sway of up to 18·scale at 1.5–3.5 rad/s; adding i sets
        // the phase apart per piece.
        const qreal x = h(i + 3) * boyut.width() + 18 * olcek * std::sin((1.5 + 2 * h(i + 4)) * tau + i);
        // Length is 6–12 × scale. Below, the width swings between 30% and 100% of the length as
        // |cos| turns, and the angle grows at 2–6 rad per second.
        const qreal L = (6 + 6 * h(i + 5)) * olcek;
        sonuc.push_back({
            .numara = i,
            .merkez = QPointF(x, y),
            .renk = kutlamaRenkleri[std::size_t(i % 7)],
            .aci = (2 + 4 * h(i + 6)) * tau,
            .boy = L,
            .en = (0.3 + 0.7 * std::abs(std::cos(5 * tau + i))) * L,
        });
    }
    return sonuc;
}

}  // namespace podyum

// ----------------------------------------------------------------- celebration

void Kutlama::ciz(QPainter& p, QSizeF boyut) const
{
    using namespace podyum;
    // The outer save/restore keeps the antialiasing hint, pens and brushes set here from reaching
    // the caller.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (const Patlama& b : patlamalar(ms, boyut, olcek)) {
        const double q = b.ilerleme;
        // Colour alpha and pen width both fade with progress. At q = 0.5 the alpha is 0.5 and the
        // width is 3.2·0.7 = 2.24 × scale.
        QColor renk = QColor::fromRgba(b.renk);
        renk.setAlphaF(float(1 - q));
        p.setPen(QPen(renk, 3.2 * olcek * (1 - 0.6 * q), Qt::SolidLine, Qt::RoundCap));
        const qreal R = b.yaricap;
        // The sag grows with q², pulling the ring of sparks downward as it fades. At q = 0.5 it is
        // 10·scale.
        const qreal sarkma = 40 * olcek * q * q;
        // Each spark is a dash from 80% to 100% of the radius. The sag is part of both ends
        // (scaled by 0.8 for the inner one), so the dashes tilt as they droop.
        for (int j = 0; j < kivilcimSayisi; ++j) {
            const double a = 2 * std::numbers::pi * j / kivilcimSayisi;
            const QPointF ic(0.8 * R * std::cos(a), 0.8 * (R * std::sin(a) + sarkma));
            const QPointF dis(R * std::cos(a), R * std::sin(a) + sarkma);
            p.drawLine(b.merkez + ic, b.merkez + dis);
        }
        // A white flash during the first 15% of the burst. Its radius and alpha fall linearly from
        // 10·scale and 1 to 0; at q = 0.075 both are at half.
        if (q < 0.15) {
            const double k = 1 - q / 0.15;
            QColor beyaz(Qt::white);
            beyaz.setAlphaF(float(k));
            p.setPen(Qt::NoPen);
            p.setBrush(beyaz);
            p.drawEllipse(b.merkez, 10 * olcek * k, 10 * olcek * k);
        }
    }
    // The pen is cleared once. Each piece then has its own save/restore, because its translate and
    // rotate would otherwise add up over the following pieces.
    p.setPen(Qt::NoPen);
    for (const Konfeti& k : konfetiler(ms, boyut, olcek)) {
        p.save();
        p.translate(k.merkez);
        // The angle is kept in radians, while QPainter::rotate takes degrees.
        p.rotate(k.aci * 180 / std::numbers::pi);
        // The rectangle is centred on the origin, so the piece spins about its own centre.
        p.fillRect(QRectF(-k.en / 2, -k.boy / 2, k.en, k.boy), QColor::fromRgba(k.renk));
        p.restore();
    }
    p.restore();
}

// ---------------------------------------------------------------------- podium

namespace {

qreal satirYuksekligi(const tema::YaziStili& stil)
{
    const QFontMetricsF olcu(stil.font);
    // A positive line-height factor in the style is a multiple of the font's pixel size; otherwise
    // the font metrics' height is used.
    return stil.satirYuksekligi > 0 ? stil.satirYuksekligi * stil.font.pixelSize() : olcu.height();
}

}  // namespace

void Podyum::ciz(QPainter& p, QSizeF boyut) const
{
    using namespace podyum;
    const qreal s = olcek;
    const Yerlesim y = yerlesim(boyut.height(), s);
    // The celebration is painted first, so the columns and figures cover it. Its area is the
    // layout height, which is 300 when the given height is infinite.
    const QSizeF alan(boyut.width(), y.yukseklik);
    Kutlama{ms, s}.ciz(p, alan);

    const auto sira = sutunlar(gorunum.siralama());
    // An empty ranking leaves only the celebration.
    if (sira.empty())
        return;
    const auto& oyuncular = gorunum.oyuncular();
    const auto& puan = gorunum.puan();
    // One, two or three columns share the width equally.
    const qreal sutunEni = alan.width() / qreal(sira.size());
    const tema::YaziStili tac = tema::yazi(26 * s);
    const tema::YaziStili ad = tema::yazi(16 * s);
    const tema::YaziStili puanYazisi = tema::yazi(14 * s, QColor::fromRgba(tema::griMurekkep));
    const tema::YaziStili numara = tema::baslikYazi(34 * s);
    // A draw crowns nobody.
    const bool tacli = !berabere(gorunum);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (std::size_t n = 0; n < sira.size(); ++n) {
        const int yer = sira[n].yer;
        const int koltuk = sira[n].koltuk;
        const Yer& ozellik = yerler[std::size_t(yer)];
        // Each place rises on its own delay: third at 200 ms, second at 700, the winner at 1200.
        const double r = yukselis(ms, yer);
        // 4·scale is kept on each side of a column. A column too narrow for that is skipped
        // entirely.
        const qreal sol = n * sutunEni + 4 * s;
        const qreal en = sutunEni - 8 * s;
        if (en <= 0)
            continue;

        // The step, standing on the common bottom line.
        const qreal basamak = basamakYuksekligi(y.sutunAlani, yer, r);
        const QRectF kutu(sol, y.yukseklik - basamak, en, basamak);
        if (basamak > 0) {
            constexpr qreal cizgi = 3;
            // The outline is inset by half the 3 px pen so the stroke stays inside kutu.
            const QRectF ic = kutu.adjusted(cizgi / 2, cizgi / 2, -cizgi / 2, -cizgi / 2);
            // The corner radius is bounded by half the width and by the full height, so the arcs
            // fit a short step. The clamp holds it at zero when a step under 3 px makes the inset
            // rectangle's height negative.
            const qreal k = std::clamp<qreal>(std::min({10 * s, ic.width() / 2, ic.height()}), 0, 10 * s);
            // Rounded at the top only.
            QPainterPath yol;
            // The path runs from bottom-left up to the left arc, across the top, down the right
            // arc to bottom-right; closeSubpath draws the bottom edge.
            yol.moveTo(ic.bottomLeft());
            yol.lineTo(ic.left(), ic.top() + k);
            yol.arcTo(QRectF(ic.left(), ic.top(), 2 * k, 2 * k), 180, -90);
            yol.lineTo(ic.right() - k, ic.top());
            yol.arcTo(QRectF(ic.right() - 2 * k, ic.top(), 2 * k, 2 * k), 90, -90);
            yol.lineTo(ic.bottomRight());
            yol.closeSubpath();
            p.setPen(QPen(QColor::fromRgba(tema::murekkep), cizgi));
            p.setBrush(QColor::fromRgba(ozellik.renk));
            p.drawPath(yol);
            // The number hides behind the step's edge while the step is low.
            p.save();
            p.setClipRect(kutu);
            p.setFont(numara.font);
            p.setPen(numara.renk);
            // The place number sits 6·scale below the step's top. Together with the clip to kutu,
            // it is cut off until the step is tall enough to hold it.
            p.drawText(QRectF(sol, kutu.top() + 6 * s, en, satirYuksekligi(numara)), Qt::AlignHCenter | Qt::AlignTop,
                       QString::number(yer + 1));
            p.restore();
        }

        // The player above it, once the column has begun to rise. A seat
        // the view does not hold keeps its column but shows nobody.
        if (r <= 0.05 || koltuk < 0 || std::size_t(koltuk) >= oyuncular.size() || !oyuncular[std::size_t(koltuk)])
            continue;
        // The clauses before this line skip empty seats and seats outside the player list, so this
        // dereference only reaches a present player.
        const Oyuncu& oyuncu = *oyuncular[std::size_t(koltuk)];
        // Figures shrink by place: 1.0, 0.86 and 0.78 of the layout figure height.
        const qreal figur = y.figur * ozellik.figurBoyu;
        // A seat without a score entry gets no score line, and its block is shorter by that line.
        const bool puanVar = std::size_t(koltuk) < puan.size();
        const bool tacVar = yer == 0 && tacli;
        const qreal tacY = tacVar ? satirYuksekligi(tac) : 0;
        const qreal adY = satirYuksekligi(ad);
        const qreal puanY = puanVar ? satirYuksekligi(puanYazisi) : 0;
        const qreal blok = tacY + figur + adY + puanY;
        // The block is stacked crown, figure, name, score, with its bottom 4·scale above the
        // step's top, so it rides up with the step.
        const QRectF blokAlani(sol, kutu.top() - 4 * s - blok, en, blok);
        // The layer of the fade-in also holds what the figure paints beyond
        // its box (the clap rays), so nothing pops in at full opacity.
        const QRectF katman = blokAlani.marginsAdded(KarakterBoy::tasmaPayi(figur));
        // The rise doubles as the block's opacity. Once the overshoot passes 1 it is clamped, and
        // saydamCiz then draws the block directly.
        tahta_boyayicilari::saydamCiz(p, katman, std::clamp(r, 0.0, 1.0), [&](QPainter& k) {
            qreal ust = blokAlani.top();
            if (tacVar) {
                k.setFont(tac.font);
                k.setPen(tac.renk);
                k.drawText(QRectF(sol, ust, en, tacY), Qt::AlignCenter, QStringLiteral("👑"));
                ust += tacY;
            }
            const QSizeF kutuBoyu = KarakterBoy::kutuBoyutu(figur);
            k.save();
            // The figure box is centred horizontally in the column, and its top is at the current
            // stacking position.
            k.translate(sol + (en - kutuBoyu.width()) / 2, ust);
            // Each place runs the figure's clock with its own offset, so the figures' poses are
            // out of step.
            KarakterBoy::ciz(k, oyuncu.avatar, ms - ozellik.figurSaatFarki, ozellik.poz, figur);
            k.restore();
            ust += figur;
            k.setFont(ad.font);
            k.setPen(ad.renk);
            k.drawText(QRectF(sol, ust, en, adY), Qt::AlignCenter,
                       QFontMetricsF(ad.font).elidedText(oyuncu.ad, Qt::ElideRight, en));
            ust += adY;
            if (puanVar) {
                k.setFont(puanYazisi.font);
                k.setPen(puanYazisi.renk);
                k.drawText(QRectF(sol, ust, en, puanY), Qt::AlignCenter,
                           QStringLiteral("%1 puan").arg(puan[std::size_t(koltuk)]));
            }
        });
    }
    p.restore();
}

PodyumAnimli::PodyumAnimli(const OyunGorunumu& gorunum, qreal olcek, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _gorunum(gorunum)
    , _olcek(olcek)
    , _tik([this](qint64 gecenMs) {
        // The tick's elapsed time is capped at the largest int before narrowing, so a very
        // long-running podium stays at the cap instead of wrapping. update() only schedules a
        // repaint.
        _ms = int(std::min<qint64>(gecenMs, std::numeric_limits<int>::max()));
        update();
    })
{
}

void PodyumAnimli::showEvent(QShowEvent* olay)
{
    QWidget::showEvent(olay);
    // The clock starts only when calisiyor reports it stopped, so showing the widget again does
    // not restart the animation from zero.
    if (!_tik.calisiyor())
        _tik.baslat();
}

void PodyumAnimli::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A new Podyum is built for every paint from the latest tick time and the widget's current
    // size.
    Podyum{_gorunum, _ms, _olcek}.ciz(p, size());
}
