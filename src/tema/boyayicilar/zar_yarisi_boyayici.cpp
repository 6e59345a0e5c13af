/*
 * Paints a race board game: numbered squares in a serpentine from the bottom left, their icons and
 * names, the ladders and snakes, and the pieces. Static rules turn a move into a path of steps and
 * jumps. Those rules cover repeated throws on goose squares, bouncing back from the goal on the
 * goose board, and a final jump. agirlik weighs each path so that an animation time t in 0..1
 * gives each step one share and each jump four. ciz first draws the unchanging ground through a
 * per-board SabitResim, then draws the pieces _taslar places, stationary ones first and moving
 * ones on top.
 */
#include "tema/boyayicilar/yaris_boyayicilari.h"

#include "tema/boyayicilar/tahta_boyayicilari.h"
#include "tema/boyayicilar/zar_ikonlari.h"
#include "tema/karakter/avatar_onbellek.h"
#include "tema/karakter/karakter_boy.h"
#include "tema/stil/egriler.h"
#include "tema/stil/tema.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <numeric>
#include <optional>
#include <tuple>

using namespace tahta_boyayicilari;

namespace {

// Compared with tur in yol: only this board bounces back from the goal.
const QString kazKodu = QStringLiteral("kaz");

constexpr QRgb numaraRengi = tema::griMurekkep;
constexpr QRgb basamak = 0xFFC08A4A;
constexpr QRgb korkuluk = 0xFF8D5B2B;
constexpr QRgb dil = tema::canliKirmizi;
// Snakes take these colours in turn, by their index modulo 4.
constexpr std::array<QRgb, 4> yilanRenkleri{0xFFC0392B, 0xFF8E44AD, 0xFFD35400, 0xFF2874A6};

// The icon key of a square's name; empty for a name without an icon.
QString ikonAnahtari(const QString& ad)
{
    // Maps a square's name to a zar_ikonlari key; names not listed get an empty key and no icon.
    static const std::map<QString, QString> tablo = {
        {QStringLiteral("Kaz"), QStringLiteral("kaz")},         {QStringLiteral("Köprü"), QStringLiteral("kopru")},
        {QStringLiteral("Han"), QStringLiteral("han")},         {QStringLiteral("Kuyu"), QStringLiteral("kuyu")},
        {QStringLiteral("Labirent"), QStringLiteral("labirent")}, {QStringLiteral("Hapis"), QStringLiteral("hapis")},
        {QStringLiteral("Ölüm"), QStringLiteral("olum")},       {QStringLiteral("Bitiş"), QStringLiteral("bitis")},
    };
    const auto it = tablo.find(ad);
    return it == tablo.end() ? QString() : it->second;
}

// A zero length leaves v as it is, avoiding a division by zero for points that coincide.
QPointF uzunlukla(QPointF v, qreal uzunluk)
{
    return uzunluk > 0 ? v / uzunluk : v;
}

qreal uzunluk(QPointF v)
{
    return std::hypot(v.x(), v.y());
}

// The colour moved part of the way towards white, channel by channel.
QColor beyazaDogru(QRgb argb, double oran)
{
    // Each channel moves oran of the way to 255, and the result is opaque: at oran 0.35, a channel
    // of 100 becomes 154.
    const auto k = [oran](int c) { return int(std::lround(c + (255 - c) * oran)); };
    return QColor(k(qRed(argb)), k(qGreen(argb)), k(qBlue(argb)));
}

}  // namespace

// ---------------------------------------------------------------- the rules

ZarYarisiBoyayici::Yol ZarYarisiBoyayici::yol(const QString& tur, int bas, int son, const std::vector<int>& zarlar)
{
    const ZarTahtasi& tahta = zarTahtasi(tur);
    const bool kaz = tur == kazKodu;
    // All dice are summed into one throw s.
    const long long toplam = std::accumulate(zarlar.begin(), zarlar.end(), 0LL);
    // The fallback path: the start, then one jump straight to son.
    const Yol atlayarak{{bas, false}, {son, true}};
    // A start off the board or dice no throw can show would walk without
    // end; such a move is shown as the one jump it cannot be explained by.
    if (bas < 0 || bas > tahta.bitis || toplam < 0 || toplam > tahta.bitis)
        return atlayarak;
    const int s = int(toplam);

    Yol y{{bas, false}};
    // yuru appends every square after a up to and including b, in either direction; a == b appends
    // nothing.
    const auto yuru = [&y](int a, int b) {
        const int adim = b > a ? 1 : -1;
        for (int k = a; k != b;) {
            k += adim;
            y.push_back({k, false});
        }
    };
    // If the throw overshoots the goal, other boards leave the piece where it is and add no steps.
    const auto ilerle = [&](int p) {
        if (p + s <= tahta.bitis) {
            yuru(p, p + s);
            return p + s;
        }
        if (!kaz)
            return p;
        // The goose board bounces back from the goal by the excess.
        const int geri = 2 * tahta.bitis - (p + s);
        yuru(p, tahta.bitis);
        yuru(tahta.bitis, geri);
        return geri;
    };

    int q = ilerle(bas);
    // At most six repeats, so a cycle of goose squares cannot loop forever.
    for (int kez = 0; kez < 6 && tahta.kazlar.contains(q); ++kez) {
        // Two hops in place on the goose, then the same throw again.
        y.push_back({q, false});
        y.push_back({q, false});
        q = ilerle(q);
    }
    // A jump from the final square, if the board has one, is added as a jump entry.
    if (const auto hedef = tahta.atlama(q))
        y.push_back({*hedef, true});
    // If the rules do not end on son, the host's position wins and the move is shown as one jump.
    return y.back().kare == son ? y : atlayarak;
}

int ZarYarisiBoyayici::agirlik(const Yol& yol)
{
    int w = 0;
    // Each step after the first entry counts 1 and each jump 4: steps to 6 and 7, then a jump,
    // weigh 1 + 1 + 4 = 6.
    for (std::size_t j = 1; j < yol.size(); ++j)
        w += yol[j].atlama ? 4 : 1;
    return w;
}

double ZarYarisiBoyayici::yolAgirligi(const QString& tur, const std::vector<int>& onceki, const std::vector<int>& yeni,
                                      const std::vector<int>& zarlar)
{
    std::vector<std::size_t> degisen;
    // Only seats present in both vectors are compared.
    for (std::size_t s = 0; s < std::min(onceki.size(), yeni.size()); ++s) {
        if (onceki[s] != yeni[s])
            degisen.push_back(s);
    }
    // Any count other than exactly one mover gets 4, the weight of a single jump.
    if (degisen.size() != 1)
        return 4;
    const std::size_t s = degisen.front();
    // A path with no moves still weighs 1.
    return std::max(1, agirlik(yol(tur, onceki[s], yeni[s], zarlar)));
}

// ----------------------------------------------------------------- geometry

int ZarYarisiBoyayici::_satir() const
{
    // Rows round up: bitis 63 with sutun 8 gives 8 rows.
    return (tahta.bitis + tahta.sutun - 1) / tahta.sutun;
}

qreal ZarYarisiBoyayici::_hucre(QSizeF boyut) const
{
    // One extra row is kept below the board for the start square; the cell fits both the width and
    // the height.
    return std::min(boyut.width() / tahta.sutun, boyut.height() / (_satir() + 1));
}

QPointF ZarYarisiBoyayici::_merkez(int kare, QSizeF boyut) const
{
    const qreal h = _hucre(boyut);
    const int satirlar = _satir();
    // Squares below 1 go to the extra bottom row, in its first column.
    if (kare < 1)
        return {h / 2, satirlar * h + h / 2};
    // Odd rows run right to left. With sutun 8, square 9 gives r = 1 and c = 0, which is flipped
    // to 7. Row 0 is drawn at the bottom.
    const int r = (kare - 1) / tahta.sutun;
    int c = (kare - 1) % tahta.sutun;
    if (r % 2 == 1)
        c = tahta.sutun - 1 - c;
    return {c * h + h / 2, (satirlar - 1 - r) * h + h / 2};
}

QRgb ZarYarisiBoyayici::_kareRengi(int kare) const
{
    // Order of precedence: the goal, goose squares, named squares, jump direction, then white.
    if (kare == tahta.bitis)
        return tema::acikSari;
    if (tahta.kazlar.contains(kare))
        return tema::soluk;
    static const std::map<QString, QRgb> adlar = {
        {QStringLiteral("Köprü"), tema::solukMavi}, {QStringLiteral("Han"), 0xFFCDEBCB},
        {QStringLiteral("Kuyu"), 0xFFB7D9E8},       {QStringLiteral("Labirent"), 0xFFF7D9B0},
        {QStringLiteral("Hapis"), 0xFFD9D4C4},      {QStringLiteral("Ölüm"), tema::solukKirmizi},
    };
    if (const auto it = adlar.find(tahta.ad(kare)); it != adlar.end())
        return it->second;
    if (const auto hedef = tahta.atlama(kare))
        return kare < *hedef ? 0xFFCDEBCB : tema::solukKirmizi;
    return 0xFFFFFFFF;
}

ZarYarisiBoyayici::YolKonumu ZarYarisiBoyayici::_yolKonum(const Yol& yol, QSizeF boyut, double t) const
{
    // With fewer than two entries there is no motion: the first square, or square 0 if the path is
    // empty.
    if (yol.size() < 2)
        return {_merkez(yol.empty() ? 0 : yol.front().kare, boyut), 0};
    const double w = agirlik(yol);
    double onceki = 0;
    std::size_t j = 1;
    // Finds the entry where t × w falls, stopping at the last one. With weights 1, 1, 4 and t =
    // 0.5, t × w = 3 passes the two steps (onceki = 2), and the jump gets e = (3 − 2) / 4 = 0.25.
    for (; j + 1 < yol.size(); ++j) {
        const int wj = yol[j].atlama ? 4 : 1;
        if (t * w <= onceki + wj)
            break;
        onceki += wj;
    }
    const int wj = yol[j].atlama ? 4 : 1;
    const double e = std::clamp((t * w - onceki) / wj, 0.0, 1.0);
    // Position uses the eased E; the hop uses the plain e, so sin(πe) is 0 at both ends of a step
    // and 1 in the middle.
    const double E = egriGirisCikis(e);
    const QPointF a = _merkez(yol[j - 1].kare, boyut);
    const QPointF b = _merkez(yol[j].kare, boyut);
    if (yol[j].atlama) {
        // Down a snake the piece slides along its wave.
        if (&tahta == &yilanMerdivenTahtasi() && yol[j].kare < yol[j - 1].kare)
            return {_yilanNokta(a, b, E, _hucre(boyut)), 0};
        return {a + (b - a) * E, 0};
    }
    return {a + (b - a) * E, std::sin(std::numbers::pi * e)};
}

QPointF ZarYarisiBoyayici::_yilanNokta(QPointF a, QPointF b, double t, qreal h)
{
    const QPointF d = b - a;
    const qreal L = uzunluk(d);
    if (L == 0)
        return a;
    // n is the unit normal. There is about one wave per two cells of length, clamped to 1..5, so L
    // = 4h gives 2. The sin(πt) factor makes the offset 0 at both ends, so the curve starts at a
    // and ends at b; it swings by at most 0.32h.
    const QPointF n = QPointF(-d.y(), d.x()) / L;
    const int dalga = std::clamp(int(std::lround(L / h * 0.5)), 1, 5);
    const double sapma = std::sin(2 * std::numbers::pi * dalga * t) * std::sin(std::numbers::pi * t) * 0.32 * h;
    return a + d * t + n * sapma;
}

// ------------------------------------------------------------------ drawing

void ZarYarisiBoyayici::_merdiven(QPainter& p, QPointF ayak, QPointF tepe, qreal h) const
{
    const QPointF d = tepe - ayak;
    const qreal L = uzunluk(d);
    if (L == 0)
        return;
    const QPointF u = d / L;
    // The rails run 0.15h on each side of the axis. Rungs start 0.25h up and repeat every 0.38h,
    // stopping 0.1h short of the top, and are drawn before the rails so the rails cover their
    // ends.
    const QPointF yan = QPointF(-u.y(), u.x()) * 0.15 * h;
    p.setPen(cizgiKalemi(QColor::fromRgba(basamak), 0.05 * h));
    for (qreal s = 0.25 * h; s < L - 0.1 * h; s += 0.38 * h)
        p.drawLine(ayak + u * s - yan, ayak + u * s + yan);
    p.setPen(cizgiKalemi(QColor::fromRgba(korkuluk), 0.07 * h));
    p.drawLine(ayak - yan, tepe - yan);
    p.drawLine(ayak + yan, tepe + yan);
}

void ZarYarisiBoyayici::_yilan(QPainter& p, QPointF bas, QPointF kuyruk, int numara, qreal h) const
{
    const QRgb govde = yilanRenkleri[std::size_t(numara % 4)];
    // The body uses the same _yilanNokta curve as a piece sliding down, so the piece follows the
    // drawn snake.
    std::array<QPointF, 41> n;
    for (int i = 0; i <= 40; ++i)
        n[std::size_t(i)] = _yilanNokta(bas, kuyruk, i / 40.0, h);
    for (int i = 0; i < 40; ++i) {
        // Bands alternate every four segments between the colour and a lighter tint. The width
        // tapers from 0.22h to 0.07375h at the last segment.
        const QColor c = i % 8 >= 4 ? beyazaDogru(govde, 0.35) : QColor::fromRgba(govde);
        p.setPen(cizgiKalemi(c, (0.22 - 0.15 * i / 40.0) * h));
        p.drawLine(n[std::size_t(i)], n[std::size_t(i + 1)]);
    }
    const QPointF p0 = n[0];
    // u points from n[2] towards the head, and its normal dik places the eyes and the tongue's
    // fork.
    const QPointF u = uzunlukla(p0 - n[2], uzunluk(p0 - n[2]));
    const QPointF dik(-u.y(), u.x());
    disk(p, p0, 0.17 * h, QColor::fromRgba(govde));

    QPen dilKalemi(QColor::fromRgba(dil), 0.03 * h, Qt::SolidLine, Qt::FlatCap);
    p.setPen(dilKalemi);
    const QPointF q = p0 + u * 0.3 * h;
    p.drawLine(p0 + u * 0.15 * h, q);
    p.drawLine(q, q + (u + 0.6 * dik) * 0.08 * h);
    p.drawLine(q, q + (u - 0.6 * dik) * 0.08 * h);

    for (int s : {-1, 1}) {
        const QPointF goz = p0 + u * 0.04 * h + dik * s * 0.07 * h;
        disk(p, goz, 0.045 * h, Qt::white);
        disk(p, goz, 0.02 * h, Qt::black);
    }
}

std::vector<ZarYarisiBoyayici::Tas> ZarYarisiBoyayici::_taslar(QSizeF boyut) const
{
    const qreal h = _hucre(boyut);
    // Explicit konum and zarlar take priority over the view's own.
    const std::vector<int>& P = konum ? *konum : gorunum.konum();
    const std::vector<int>& D = zarlar ? *zarlar : gorunum.zar();
    const auto tahtaUstunde = [this](int kare) { return kare <= tahta.bitis; };
    const auto yuruyor = [&](std::size_t s) {
        // A piece walks only while an earlier position exists, the animation is unfinished, and
        // its square changed from one on the board.
        return onceki && s < onceki->size() && anim < 1 && (*onceki)[s] != P[s] && tahtaUstunde((*onceki)[s]);
    };
    // A piece past the goal (only a faulty host sends one) is not drawn.
    std::vector<std::size_t> duran, giden;
    for (std::size_t s = 0; s < P.size(); ++s) {
        if (tahtaUstunde(P[s]))
            (yuruyor(s) ? giden : duran).push_back(s);
    }
    // Stationary pieces on the same square get indices 0, 1, 2 … in seat order.
    std::map<int, int> ayni;
    std::vector<int> yiginda(P.size(), 0);
    for (std::size_t s : duran)
        yiginda[s] = ayni[P[s]]++;

    std::vector<Tas> taslar;
    const auto ekle = [&](std::size_t s, bool hareket) {
        // A moving piece counts as alone on its square, so it gets no stacking offset.
        const int B = hareket ? 1 : ayni[P[s]];
        const int k = hareket ? 0 : yiginda[s];
        QPointF yer = _merkez(P[s], boyut);
        double ziplama = 0;
        std::optional<double> faz;
        if (hareket) {
            // The full rules path is only worked out when exactly one piece moves; otherwise the
            // move is a direct jump.
            const Yol y = giden.size() == 1 ? yol(gorunum.tur(), (*onceki)[s], P[s], D)
                                            : Yol{{(*onceki)[s], false}, {P[s], true}};
            const YolKonumu yk = _yolKonum(y, boyut, anim);
            yer = yk.nokta;
            ziplama = yk.ziplama;
            faz = agirlik(y) * anim * std::numbers::pi;
        }
        // Up to three pieces sit in one centred row: with B = 3 the offsets are −0.26h, 0 and
        // 0.26h. More pieces fill rows of three, each 0.2h lower.
        if (B <= 3)
            yer += QPointF((k - (B - 1) / 2.0) * 0.26 * h, 0);
        else
            yer += QPointF(((k % 3) - 1) * 0.26 * h, (k / 3) * 0.2 * h);
        // Pieces on the start square stand beside its label.
        if (P[s] == 0)
            yer.rx() += 2.3 * h;
        // The hop lifts a piece by up to 0.1h.
        yer.ry() -= ziplama * 0.1 * h;
        taslar.push_back({int(s), yer, faz});
    };
    // Moving pieces come last, so ciz draws them over the stationary ones.
    for (std::size_t s : duran)
        ekle(s, false);
    for (std::size_t s : giden)
        ekle(s, true);
    return taslar;
}

void ZarYarisiBoyayici::_zeminCiz(QPainter& p, QSizeF boyut) const
{
    const qreal h = _hucre(boyut);
    const int satirlar = _satir();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    for (int i = 1; i <= tahta.bitis; ++i) {
        const QPointF m = _merkez(i, boyut);
        // Each cell is inset by 3 % of its size on every side so neighbouring squares show a gap.
        const QRectF hucre = QRectF(m.x() - h / 2, m.y() - h / 2, h, h).adjusted(0.03 * h, 0.03 * h, -0.03 * h, -0.03 * h);
        p.setPen(cizgiKalemi(renk(tema::murekkep), 1.5 * olcek));
        p.setBrush(QColor::fromRgba(_kareRengi(i)));
        p.drawRect(hucre);
        const QString ad = tahta.ad(i);
        if (const QString ikon = ikonAnahtari(ad); !ikon.isEmpty())
            zar_ikonlari::zarIkonCiz(p, ikon, m - QPointF(0, 0.08 * h), 0.27 * h);
        if (ad != QStringLiteral("Kaz"))
            ortaliYaz(p, ad, m + QPointF(0, 0.3 * h), 0.2 * h);
        // The number goes over the icon, whose left edge reaches its corner:
        // on a plate of the square's colour, so no stroke of the icon crosses it.
        const QString numara = QString::number(i);
        const QPointF yer = hucre.topLeft() + QPointF(0.2 * h, 0.17 * h);
        // taban is the baseline of the number centred on yer. The plate is the number's tight
        // bounds there, grown by pay.
        const QFontMetricsF olcu(tema::baslikYazi(0.26 * h).font, p.device());
        const QPointF taban(yer.x() - olcu.horizontalAdvance(numara) / 2,
                            yer.y() - (olcu.ascent() + olcu.descent()) / 2 + olcu.ascent());
        const qreal pay = 0.03 * h;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(_kareRengi(i)));
        p.drawRoundedRect(olcu.tightBoundingRect(numara).translated(taban).adjusted(-pay, -pay, pay, pay), pay, pay);
        ortaliYaz(p, numara, yer, 0.26 * h, renk(numaraRengi));
    }

    // Ladders are drawn before snakes so snakes lie on top; numara counts only snakes, for their
    // colours.
    if (gorunum.tur() == QStringLiteral("yilan_merdiven")) {
        for (const auto& [bas, son] : tahta.atlamalar) {
            if (bas < son)
                _merdiven(p, _merkez(bas, boyut), _merkez(son, boyut), h);
        }
        int numara = 0;
        for (const auto& [bas, son] : tahta.atlamalar) {
            if (bas > son)
                _yilan(p, _merkez(bas, boyut), _merkez(son, boyut), numara++, h);
        }
    }

    // The start label sits in the extra bottom row, centred 1.6h in; pieces on square 0 are moved
    // 2.3h right to clear it.
    ortaliYaz(p, QStringLiteral("Başlangıç"), QPointF(1.6 * h, satirlar * h + h / 2), 0.34 * h, renk(numaraRengi));
    p.restore();
}

void ZarYarisiBoyayici::ciz(QPainter& p, QSizeF boyut) const
{
    // The squares, ladders and snakes stay the same all game and cost a TV
    // frame milliseconds: each board is kept as a picture by size and scale.
    static std::map<const ZarTahtasi*, SabitResim> zeminler;
    // The cache key is the board's address, so tahta must refer to a board that lives as long as
    // the map.
    zeminler[&tahta].ciz(p, boyut, {olcek}, [&](QPainter& zp) { _zeminCiz(zp, boyut); });

    const qreal h = _hucre(boyut);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const std::vector<int>& bekle = gorunum.bekle();
    const auto& oyuncular = gorunum.oyuncular();
    for (const Tas& t : _taslar(boyut)) {
        const std::size_t s = std::size_t(t.koltuk);
        const QColor c = koltukRengi(gorunum, t.koltuk);
        const bool sirada = t.koltuk == gorunum.sira();
        // The piece whose turn it is gets a thicker outline in another colour.
        p.setPen(sirada ? cizgiKalemi(renk(tema::altin), 3 * olcek) : cizgiKalemi(renk(tema::murekkep), 1.5 * olcek));
        p.setBrush(c);
        p.drawEllipse(t.yer + QPointF(0, 0.3 * h), 0.28 * h, 0.085 * h);

        // The avatar code is 0 when the seat has no player entry or the entry is null.
        const qint64 kod = s < oyuncular.size() && oyuncular[s] ? oyuncular[s]->avatar : 0;
        // If tuvalCiz draws nothing, a disc with the cached avatar and an ink ring stands in.
        if (!KarakterBoy::tuvalCiz(p, t.yer + QPointF(0, 0.3 * h), t.faz, kod, 0.82 * h)) {
            disk(p, t.yer, 0.3 * h, c);
            AvatarOnbellek::ben().ciz(p, kod, t.yer, 0.28 * h);
            halka(p, t.yer, 0.3 * h, 0.3 * h, cizgiKalemi(renk(tema::murekkep), 2 * olcek));
        }
        // A waiting seat, one with bekle above 0, gets a small "z" at its upper right.
        if (s < bekle.size() && bekle[s] > 0)
            ortaliYaz(p, QStringLiteral("z"), t.yer + QPointF(0.22 * h, -0.3 * h), 0.3 * h, Qt::white);
    }
    p.restore();
}
