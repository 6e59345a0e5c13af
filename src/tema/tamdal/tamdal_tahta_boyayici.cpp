/*
 * Paints one frame of the Tamdal board from the state handed to TamdalTahtaBoyayici. Cell numbers
 * map to a six-row grid that snakes ten cells a row, start at bottom left and door at top left,
 * and fractional positions fall between cell centres. ciz draws meadow, cells, door, decorations,
 * figures and the finish list in that order; parts that depend only on the size, or on the
 * revealed cells, go through static SabitResim pictures. Figures sharing a cell are fanned out and
 * drawn back to front.
 */
#include "tema/tamdal/tamdal_tahta_boyayici.h"

#include "altyapi/sinirla.h"
#include "tema/boyayicilar/oyuncu_renkleri.h"
#include "tema/boyayicilar/tahta_boyayicilari.h"
#include "tema/karakter/karakter_boy.h"
#include "tema/stil/tema.h"
#include "tema/tamdal/tamdal_cizimleri.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <optional>

using tahta_boyayicilari::ortaliYaz;
using tahta_boyayicilari::SabitResim;
using tahta_boyayicilari::oge;
using tahta_boyayicilari::tahtada;

namespace {

// The meadow's fill behind everything.
constexpr QRgb cayir = 0xFFCDE9B8;

// One line of "PatrickHand" centred on the point; with kartli on a pale card,
// for the lines that stand over the trees of the meadow.
void yaz(QPainter& p, const QString& metin, QPointF merkez, QRgb renk, qreal boyut, bool kalin = false,
         bool kartli = false)
{
    QFont f(QString::fromLatin1(tema::govdeAilesi));
    // The pixel size is at least 1, so a tiny board still gets a valid font.
    f.setPixelSize(std::max(1, int(std::lround(boyut))));
    f.setBold(kalin);
    // The card is 6 px wider than the text and 1.3 times the size tall, centred on the point.
    if (kartli) {
        const qreal en = QFontMetricsF(f).horizontalAdvance(metin) + 6;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(0xD9FFFDF3));
        p.drawRoundedRect(QRectF(merkez.x() - en / 2, merkez.y() - 0.65 * boyut, en, 1.3 * boyut), 3, 3);
    }
    ortaliYaz(p, metin, merkez, f, QColor::fromRgba(renk));
}

QPainterPath yuvarlak(const QRectF& r, qreal yaricap)
{
    QPainterPath yol;
    yol.addRoundedRect(r, yaricap, yaricap);
    return yol;
}

void cerceveliKare(QPainter& p, const QRectF& r, qreal yaricap, QRgb dolgu)
{
    p.setBrush(QColor::fromRgba(dolgu));
    p.setPen(QPen(QColor::fromRgba(tema::murekkep), 1.6));
    p.drawRoundedRect(r, yaricap, yaricap);
}

// The colour of a player's colour index taken modulo 6, never negative.
QColor oyuncuDaireRengi(const OyuncuListesi& oyuncular, int koltuk)
{
    if (!tahtada(koltuk, oyuncular.size()) || !oyuncular[std::size_t(koltuk)])
        return QColor::fromRgba(bosKoltukRengi);
    const int renk = oyuncular[std::size_t(koltuk)]->renk;
    // The double modulo keeps negative indices in range: -1 gives 5.
    return QColor::fromRgba(oyuncuRengi((renk % 6 + 6) % 6));
}

}  // namespace

// Cells run ten to a row: even rows left to right in columns 1..10, odd rows back from right to
// left, so the path snakes. Cell 10 is row 0 column 10, 11 is row 1 column 10, 15 is row 1 column
// 6. Below 1 is the start; from tamdalHucreSayisi up, the door.
TamdalHucre tamdalKareHucre(int k)
{
    if (k < 1)
        return {0, 0};
    if (k >= tamdalHucreSayisi)
        return tamdalKapiHucre();
    const int satir = (k - 1) / 10;
    const int c = (k - 1) % 10;
    return {satir, satir % 2 == 0 ? c + 1 : 10 - c};
}

TamdalHucre tamdalKapiHucre()
{
    return {5, 0};
}

TamdalTahtaBoyayici::Izgara TamdalTahtaBoyayici::izgara(QSizeF boyut)
{
    // The largest square cell that fits tamdalSutunSayisi + 0.6 cells across and 7.5 cells down,
    // with the grid centred in the area.
    const qreal hucre = std::min(boyut.width() / (tamdalSutunSayisi + 0.6), boyut.height() / 7.5);
    return {hucre, QPointF((boyut.width() - tamdalSutunSayisi * hucre) / 2,
                           (boyut.height() - tamdalSatirSayisi * hucre) / 2)};
}

QRectF TamdalTahtaBoyayici::Izgara::kare(int sutun, int satir) const
{
    // Row 0 is at the bottom: y counts down from row 5.
    return {kose.x() + sutun * hucre, kose.y() + (5 - satir) * hucre, hucre, hucre};
}

QPointF TamdalTahtaBoyayici::Izgara::kareMerkezi(int k) const
{
    const TamdalHucre h = tamdalKareHucre(k);
    return kare(h.sutun, h.satir).center();
}

QPointF TamdalTahtaBoyayici::Izgara::merkez(double x) const
{
    // A position between cells lies on the line between their centres: 12.25 is a quarter of the
    // way from cell 12's centre to 13's. x is clamped to 0..61, so 61.6 lands on cell 61's centre;
    // a value that is not finite stands at the start.
    const double taban = std::isfinite(x) ? std::floor(x) : 0;
    const int a = int(sinirla(taban, 0.0, 61.0));
    const int n = sinirla(a + 1, 0, 61);
    const double f = sinirla(std::isfinite(x) ? x - a : 0, 0.0, 1.0);
    const QPointF p = kareMerkezi(a), q = kareMerkezi(n);
    return p + (q - p) * f;
}

int TamdalTahtaBoyayici::_yon(const Izgara& iz, double x) const
{
    // 1 when a slightly larger position lies to the right, -1 when to the left: the way a token on
    // a snaking row faces.
    return iz.merkez(x + 0.05).x() >= iz.merkez(x - 0.05).x() ? 1 : -1;
}

void TamdalTahtaBoyayici::ciz(QPainter& p, QSizeF boyut) const
{
    // Nothing is drawn before the board has seats.
    if (konum.empty())
        return;
    const Izgara iz = izgara(boyut);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The meadow, the start and the cells as they are before anything is
    // revealed stay still (they depend on nothing but the size), and so do
    // the little decorations between the cells: kept as pictures. The
    // revealed cells go over them.
    static SabitResim doga, susler, acilanlar;
    // Being static, the three pictures are shared by every painter instance.
    doga.ciz(p, boyut, {}, [&](QPainter& q) {
        q.fillRect(QRectF(QPointF(0, 0), boyut), QColor::fromRgba(cayir));
        _doga(q, iz, boyut);
        for (int k = 1; k <= tamdalKapiHucresi; ++k)
            _kare(q, iz, k, true);
        _baslangic(q, iz);
    });
    // The revealed cells stay as they are until another is revealed: kept
    // as a picture by what they show.
    SabitResim::Anahtar acilan;
    // Each revealed cell adds four numbers to the key: cell, trap, chest opened and chest value;
    // the drawing reads the cell back from every fourth entry.
    for (int k = 1; k <= tamdalKapiHucresi; ++k) {
        const int t = oge(tuzak, k, 0);
        if ((t >= 1 && t <= tamdalCukur) || oge(sandikAcik, k, false))
            acilan.insert(acilan.end(),
                          {qreal(k), qreal(t), qreal(oge(sandikAcik, k, false)), qreal(oge(sandikDeger, k, 0))});
    }
    if (!acilan.empty()) {
        acilanlar.ciz(p, boyut, acilan, [&](QPainter& q) {
            for (std::size_t i = 0; i < acilan.size(); i += 4)
                _kare(q, iz, int(acilan[i]));
        });
    }
    // The door is drawn every frame, since it shakes and opens.
    _kapi(p, iz);
    susler.ciz(p, boyut, {}, [&](QPainter& q) { _kareAraSusleri(q, iz); });
    // Figures go after the decorations so they stand over them; the finish list last, on top.
    _karakterler(p, iz);
    _kapiSirasi(p, boyut);
    p.restore();
}

void TamdalTahtaBoyayici::_doga(QPainter& p, const Izgara& iz, QSizeF boyut) const
{
    const qreal c = iz.hucre;
    struct Oge {
        QPointF ayak;
        int tur;
    };
    std::vector<Oge> ogeler;
    int tur = 0;
    // Items every 0.82 cells along the grid's top edge and below its bottom edge, the lower row
    // shifted half a step, cycling through five kinds.
    for (qreal x = iz.kose.x() - 0.2 * c; x <= iz.kose.x() + 11 * c + 0.2 * c; x += 0.82 * c) {
        ogeler.push_back({QPointF(x, iz.kose.y() - 0.06 * c), tur++ % 5});
        ogeler.push_back({QPointF(x + 0.41 * c, iz.kose.y() + 6 * c + 0.72 * c), tur++ % 5});
    }
    // Sorted by foot height so lower items cover higher ones; the stable sort keeps each row's
    // order.
    std::stable_sort(ogeler.begin(), ogeler.end(), [](const Oge& a, const Oge& b) { return a.ayak.y() < b.ayak.y(); });
    for (const Oge& o : ogeler) {
        // Items more than 0.3 cells past either side of the area are skipped.
        if (o.ayak.x() < -0.3 * c || o.ayak.x() > boyut.width() + 0.3 * c)
            continue;
        switch (o.tur) {
        case 0: tamdalCizAgac(p, o.ayak, 0.66 * c, 0); break;
        case 1: tamdalCizCali(p, o.ayak, 0.4 * c, true); break;
        case 2: tamdalCizAgac(p, o.ayak, 0.66 * c, 1); break;
        case 3: tamdalCizKaya(p, o.ayak, 0.34 * c, 1); break;
        default: tamdalCizCali(p, o.ayak, 0.42 * c, false); break;
        }
    }
    // The empty squares between the start and the door, each a little scene.
    for (int satir = 1; satir <= 4; ++satir) {
        const QPointF m = iz.kare(0, satir).center();
        const int s = satir;
        // Odd and even rows swap the variants so neighbouring squares differ.
        tamdalCizCali(p, m + QPointF(-0.18 * c, 0.2 * c), 0.5 * c, s % 2 == 0);
        tamdalCizKaya(p, m + QPointF(0.2 * c, 0.32 * c), 0.36 * c, s % 2);
        tamdalCizCimen(p, m + QPointF(0.12 * c, -0.1 * c), s % 2 == 1, 0.3 * c);
    }
}

void TamdalTahtaBoyayici::_kare(QPainter& p, const Izgara& iz, int k, bool sade) const
{
    const qreal c = iz.hucre;
    const TamdalHucre h = tamdalKareHucre(k);
    // The square is inset 7% of a cell on each side.
    const QRectF r = iz.kare(h.sutun, h.satir).adjusted(0.07 * c, 0.07 * c, -0.07 * c, -0.07 * c);
    const qreal yaricap = 0.12 * c;
    // sade draws the cell as before any reveal: no trap and no chest.
    const int t = sade ? 0 : oge(tuzak, k, 0);
    if (t == tamdalCukur) {
        // A pit fills the rounded square with the ground picture under a clip; the border comes
        // after restore so the clip does not cut it.
        p.save();
        p.setClipPath(yuvarlak(r, yaricap), Qt::IntersectClip);
        tamdalCizTahtaZemin(p, r);
        p.restore();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor::fromRgba(tema::murekkep), 1.6));
        p.drawRoundedRect(r, yaricap, yaricap);
    } else {
        // Animal cells 1..5 turn pink; others alternate two yellows by parity.
        const QRgb dolgu = t >= 1 && t <= 5 ? 0xFFFFC9C9 : (k % 2 ? 0xFFFFE19A : 0xFFFFEFC2);
        cerceveliKare(p, r, yaricap, dolgu);
    }
    if (t >= 1 && t <= 5)
        tamdalCizHayvan(p, t - 1, r.center() + QPointF(0, 0.03 * c), 0.8 * c);
    if (!sade && oge(sandikAcik, k, false)) {
        const int deger = oge(sandikDeger, k, 0);
        // The chest's flag is true for a value 1..19.
        tamdalCizSandik(p, r.center() + QPointF(0, 0.04 * c), deger >= 1 && deger <= 19, 0.7 * c, 1);
    }
    // The number sits at the top left, white on a pit, sized 8..16 px.
    yaz(p, QString::number(k), r.topLeft() + QPointF(0.15 * c, 0.14 * c), t == tamdalCukur ? 0xFFFFFFFF : 0xFF3A2A12,
        sinirla(0.26 * c, 8.0, 16.0), true);
}

void TamdalTahtaBoyayici::_baslangic(QPainter& p, const Izgara& iz) const
{
    const qreal c = iz.hucre;
    const QRectF r = iz.kare(0, 0).adjusted(0.04 * c, 0.04 * c, -0.04 * c, -0.04 * c);
    cerceveliKare(p, r, 0.12 * c, 0xFFA5D6A7);
    yaz(p, QStringLiteral("🚩"), r.topLeft() + QPointF(0.2 * c, 0.2 * c), tema::murekkep, 0.3 * c);
    yaz(p, QStringLiteral("BAŞLA"), QPointF(r.center().x(), r.bottom() - 0.1 * c), 0xFF1B5E20,
        sinirla(0.2 * c, 7.0, 13.0), true);
}

void TamdalTahtaBoyayici::_kapi(QPainter& p, const Izgara& iz) const
{
    const qreal c = iz.hucre;
    p.save();
    const double pk = kapiIlerleme;
    // Between 35% and 100% of a kick the door shakes sideways by sin(60·pk)·3·(1 − pk) px, dying
    // out to 0 at the end.
    if (kapici >= 0 && pk > 0.35 && pk < 1)
        p.translate(std::sin(60 * pk) * 3 * (1 - pk), 0);
    const TamdalHucre kh = tamdalKapiHucre();
    const QRectF kare = iz.kare(kh.sutun, kh.satir);
    cerceveliKare(p, kare.adjusted(0.04 * c, 0.04 * c, -0.04 * c, -0.04 * c), 0.12 * c, 0xFFFFE19A);
    const QRectF cerceve(kare.left() + 0.12 * c, kare.top() - 0.28 * c, 0.66 * c, 1.1 * c);
    p.fillRect(cerceve, QColor::fromRgba(0xFF3A2008));
    const bool acik = g.kapiAcik();
    // An open leaf is a quarter of the frame's width; a shut one fills it less 6 px and gets a
    // knob.
    const qreal en = acik ? cerceve.width() / 4 : cerceve.width() - 6;
    const QRectF kanat(cerceve.left() + 3, cerceve.top() + 3, en, cerceve.height() - 3);
    p.fillRect(kanat, QColor::fromRgba(acik ? tema::acikSari : 0xFFB4651A));
    if (!acik) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(0xFFF5C518));
        p.drawEllipse(QPointF(kanat.right() - 6, kanat.center().y()), 2.5, 2.5);
    }
    // The label is AÇIK, or the kicks so far over tamdalKapiAcanTekme.
    const QString etiket = acik ? QStringLiteral("AÇIK") : QStringLiteral("%1/%2").arg(g.kapiTekme()).arg(tamdalKapiAcanTekme);
    yaz(p, etiket, QPointF(cerceve.center().x(), cerceve.top() - 0.14 * c), 0xFF000000, sinirla(0.24 * c, 8.0, 14.0),
        true, true);
    p.restore();
}

void TamdalTahtaBoyayici::_kareAraSusleri(QPainter& p, const Izgara& iz) const
{
    const qreal c = iz.hucre;
    for (int i = 0; i <= tamdalSutunSayisi; ++i) {
        for (int j = 0; j <= tamdalSatirSayisi; ++j) {
            const QPointF kose = iz.kose + QPointF(i * c, j * c);
            // A fixed hash of the corner picks the decoration, so it is the same every frame and
            // can be kept as a picture: 0 and 4 a bush, 2 and 7 a rock, else nothing; corner (0,
            // 0) gives 7, a rock.
            switch ((31 * i + 17 * j + 7) % 10) {
            case 0:
            case 4: tamdalCizCali(p, kose + QPointF(0, 0.1 * c), 0.2 * c, (31 * i + 17 * j + 7) % 10 == 4); break;
            case 2:
            case 7: tamdalCizKaya(p, kose + QPointF(0, 0.07 * c), 0.17 * c); break;
            default: break;
            }
        }
    }
}

std::vector<TamdalTahtaBoyayici::Figur> TamdalTahtaBoyayici::_figurler(const Izgara& iz) const
{
    const int n = int(konum.size());
    const auto anahtar = [&](int i) {
        const double x = konum[std::size_t(i)];
        // Tokens are grouped by rounded cell, clamped to -1..100; every passed token shares key
        // 1000.
        return oge(g.gecti(), i, false) ? 1000 : int(std::lround(std::isfinite(x) ? sinirla(x, -1.0, 100.0) : 0.0));
    };
    std::map<int, int> sayi;
    for (int i = 0; i < n; ++i)
        ++sayi[anahtar(i)];
    std::map<int, int> goruldu;
    std::vector<Figur> figurler;
    for (int i = 0; i < n; ++i) {
        const int k = anahtar(i);
        const int d = goruldu[k]++;
        const int b = sayi[k];
        // The d-th of b tokens on a cell is shifted (d − (b − 1)/2)·0.24 cells: with three, −0.24,
        // 0 and +0.24; odd ones also stand 0.14 cells higher.
        QPointF ayak = iz.merkez(konum[std::size_t(i)]) + QPointF((d - (b - 1) / 2.0) * 0.24 * iz.hucre, 0.34 * iz.hucre);
        if (d % 2)
            ayak.ry() -= 0.14 * iz.hucre;
        figurler.push_back({i, d, ayak});
    }
    // Back to front by feet; at equal height the later one in its group is drawn first.
    std::stable_sort(figurler.begin(), figurler.end(), [](const Figur& a, const Figur& b) {
        if (a.ayak.y() != b.ayak.y())
            return a.ayak.y() < b.ayak.y();
        return a.sira > b.sira;
    });
    return figurler;
}

void TamdalTahtaBoyayici::_karakterler(QPainter& p, const Izgara& iz) const
{
    const qreal c = iz.hucre;
    const OyuncuListesi& oyuncular = g.oyuncular();
    static constexpr std::array<double, 4> aracBoyu{1.6, 1.7, 1.5, 1.5};
    static constexpr std::array<QPointF, 4> oturak{QPointF(0, -0.17), QPointF(-0.02, -0.1), QPointF(0, -0.26),
                                                   QPointF(-0.02, -0.16)};
    for (const Figur& f : _figurler(iz)) {
        const int i = f.koltuk;
        const double x = konum[std::size_t(i)];
        // A passed token already inside the door is not drawn.
        if (oge(g.gecti(), i, false) && x >= 61.5)
            continue;
        QPointF ayak = f.ayak;
        // Odd figures in a group are 5% shorter.
        const double h = 1.15 * c * (f.sira % 2 ? 0.95 : 1.0);
        const int v = oge(arac, i, -1);
        const bool binik = v >= 0 && v <= 3;
        std::optional<double> faz;
        if (oge(hareketli, i, false) || binik)
            faz = oge(yurume, i, 0.0);
        KarakterPoz poz = KarakterPoz::bekle;
        // Each seat's pose clock is offset 400 ms so idle figures do not move in step.
        int pms = zaman + 400 * i;
        // Later cases override earlier ones: slide, door walk, pit or victim, surprise, then
        // riding.
        if (kayan == i) {
            // While sliding the figure is lifted by yukseklik figure heights.
            ayak.ry() -= yukseklik * h;
            faz.reset();
            poz = KarakterPoz::saskin;
        }
        if (kapici == i && kapiIlerleme < 1) {
            const TamdalHucre kh = tamdalKapiHucre();
            const QPointF hedef = iz.kare(kh.sutun, kh.satir).center() + QPointF(0.35 * c, 0.34 * c);
            // The kicker walks toward the door and back: sin(π·pk)·0.9 peaks at mid-kick.
            ayak += (hedef - ayak) * (std::sin(std::numbers::pi * kapiIlerleme) * 0.9);
            faz = oge(yurume, i, 0.0);
        }
        if (oge(cukurda, i, false)) {
            faz.reset();
            poz = KarakterPoz::uzgun;
            pms = zaman;
        } else if (kurban == i && kurbanMs >= 0 && kurbanMs < 1600) {
            faz.reset();
            poz = KarakterPoz::uzgun;
            pms = kurbanMs;
        }
        if (saskinKoltuk == i) {
            ayak.rx() += std::sin(60 * zaman / 1000.0) * 2.5;
            yaz(p, QStringLiteral("!"), ayak - QPointF(0, 0.45 * c + h), tema::uyariKirmizisi,
                sinirla(0.6 * c, 14.0, 34.0), true);
            faz.reset();
            poz = KarakterPoz::saskin;
        }
        if (binik) {
            const double s = c * aracBoyu[std::size_t(v)];
            // Vehicles 0 and 1 lift off in an arc up to 0.9 cells at the ride's middle; the others
            // stay on the ground.
            const double kalkis = v < 2 ? std::sin(std::numbers::pi * oge(aracIlerleme, i, 0.0)) * 0.9 * c : 0;
            const int yon = _yon(iz, x);
            const QPointF merkez = ayak - QPointF(0, 0.18 * s + kalkis);
            p.save();
            p.translate(merkez);
            // Mirrored to face the way the token moves.
            p.scale(yon, 1);
            tamdalCizArac(p, v, QPointF(0, 0), s, zaman / 1000.0);
            p.restore();
            const QPointF o = oturak[std::size_t(v)];
            // The rider sits at the vehicle's seat point, mirrored the same way.
            ayak = merkez + QPointF(o.x() * s * yon, o.y() * s);
            faz.reset();
            poz = KarakterPoz::bekle;
        }
        const qint64 kod = tahtada(i, oyuncular.size()) && oyuncular[std::size_t(i)] ? oyuncular[std::size_t(i)]->avatar : 0;
        // tuvalCiz answering false means the picture is not ready: a circle in the player's colour
        // stands instead.
        if (!KarakterBoy::tuvalCiz(p, ayak, faz, kod, h, pms, poz)) {
            p.setPen(Qt::NoPen);
            p.setBrush(oyuncuDaireRengi(oyuncular, i));
            p.drawEllipse(ayak - QPointF(0, 0.5 * h), 0.28 * h, 0.28 * h);
        }
        const QString ad = tahtada(i, oyuncular.size()) && oyuncular[std::size_t(i)] ? oyuncular[std::size_t(i)]->ad.left(9)
                                                                                     : QString();
        // Names are staggered up 10 px per place in the group, repeating every three; the viewer's
        // own is red and bold.
        const QPointF adYeri(ayak.x(), ayak.y() - h - 7 - 10 * (f.sira % 3));
        if (i == g.ben())
            yaz(p, ad, adYeri, 0xFFC62828, 12, true);
        else
            yaz(p, ad, adYeri, 0xFF000000, 10);
    }
}

void TamdalTahtaBoyayici::_kapiSirasi(QPainter& p, QSizeF boyut) const
{
    const OyuncuListesi& oyuncular = g.oyuncular();
    std::vector<int> gecenler;
    for (int i = 0; i < int(g.gecti().size()); ++i) {
        if (g.gecti()[std::size_t(i)])
            gecenler.push_back(i);
    }
    // Passed seats in finishing order; places 1..3 get a medal, others "n.", one line every 16 px
    // near the top right.
    std::stable_sort(gecenler.begin(), gecenler.end(),
                     [&](int a, int b) { return oge(g.bitisSirasi(), a, 0) < oge(g.bitisSirasi(), b, 0); });
    static const std::array<QString, 3> madalyalar{QStringLiteral("🥇"), QStringLiteral("🥈"), QStringLiteral("🥉")};
    for (std::size_t s = 0; s < gecenler.size(); ++s) {
        const int koltuk = gecenler[s];
        const int yer = oge(g.bitisSirasi(), koltuk, 0);
        const QString isaret = yer >= 1 && yer <= 3 ? madalyalar[std::size_t(yer - 1)] : QStringLiteral("%1.").arg(yer);
        const QString ad = tahtada(koltuk, oyuncular.size()) && oyuncular[std::size_t(koltuk)]
            ? oyuncular[std::size_t(koltuk)]->ad
            : QStringLiteral("?");
        yaz(p, isaret + QLatin1Char(' ') + ad, QPointF(boyut.width() - 60, 12 + 16.0 * double(s)), 0xFF000000, 12, false,
            true);
    }
}
