/*
 * Paints the party games that have no classic board: memory's card grid, rock-paper-scissors
 * symbols and the knockout table's widgets, a battleship sea, and the draw-and-guess picture.
 * HafizaBoyayici's layout lives in kartBoyu and kartKutusu, which both ciz and kartBul call, so a
 * tap hits exactly the box a card was painted in. MakasTablo builds plain Qt widgets per match
 * from the view through tabloTarafi and tabloDurumu. CizBoyayici strokes in short pieces through
 * parcalariCiz, and CizimResmi bakes the closed pieces into a kept QImage, keyed by a hash of the
 * strokes, so each paint adds only the points new since the last one.
 */
#include "tema/boyayicilar/parti_boyayicilari.h"

#include "oyun_cekirdegi/hafiza_motoru.h"
#include "oyun_cekirdegi/makas_motoru.h"
#include "tema/boyayicilar/tahta_boyayicilari.h"
#include "tema/karakter/svg_resim.h"
#include "tema/ogeler/avatar.h"
#include "tema/ogeler/cizgi_kutu.h"
#include "tema/ogeler/tek_satir_yazi.h"
#include "tema/stil/tema.h"
#include "tema/stil/yazi_etiketi.h"

#include <QBoxLayout>
#include <QHash>
#include <QPainter>
#include <QPolygonF>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace tahta_boyayicilari;

namespace {

// Fills of the drawn symbols and sea; the remaining colours come from the theme.
constexpr QRgb tasRengi = 0xFFB8B2A8;
constexpr QRgb kivrikKose = 0xFFE4DCC8;
constexpr QRgb bicakRengi = 0xFFE8E8E8;
constexpr QRgb sapRengi = tema::parlakKirmizi;

constexpr QRgb denizRengi = 0xFFD6E8F5;
constexpr QRgb gemiRengi = 0xFF9BB4C9;
constexpr QRgb batikRengi = 0xFF5A5A5A;
constexpr QRgb isabetRengi = tema::solukKirmizi;
constexpr QRgb isabetCarpisi = tema::koyuKirmizi;
constexpr QRgb sonAtisRengi = tema::kirmizi;

constexpr QRgb acikMaviKart = 0xFFCFE3F7;

// An ink pen of the symbols with round caps and joins; 4 units wide, the
// heavy outline.
QPen yuvarlakKalem(qreal genislik = 4)
{
    // cizgiKalemi supplies colour and width; only the join is set here, so polygon corners round
    // off like the line ends.
    QPen kalem = cizgiKalemi(QColor::fromRgba(tema::murekkep), genislik);
    kalem.setJoinStyle(Qt::RoundJoin);
    return kalem;
}

// The preset picture of a card face, decoded once.
const SvgResim* yuzResmi(int yuz)
{
    // Function-static and never emptied, shared by every memory painter; a face without a picture
    // is stored as null as well, so it is looked up only once.
    static QHash<int, std::shared_ptr<const SvgResim>> resimler;
    auto yer = resimler.find(yuz);
    if (yer == resimler.end()) {
        const auto svg = avatarSvg(yuz);
        yer = resimler.insert(yuz, svg ? SvgResim::coz(*svg) : nullptr);
    }
    // The pointer is owned by the cache and no shown code removes an entry, so it stays valid
    // after the call.
    return yer->get();
}

}  // namespace

// --------------------------------------------------------------------- memory

std::vector<HafizaBoyayici::Kart> HafizaBoyayici::durgun(const HafizaGorunumu& gorunum)
{
    const auto yuzler = gorunum.yuz();
    std::vector<Kart> kartlar(yuzler.size());
    for (std::size_t i = 0; i < yuzler.size(); ++i) {
        // Old and new side are the same, so a card at rest draws a single side whatever t is.
        kartlar[i].yuz = kartlar[i].eskiYuz = yuzler[i];
        // oge is given -1 as the fallback, so a card the owner list does not cover counts as
        // untaken.
        kartlar[i].sahip = kartlar[i].eskiSahip = oge(gorunum.sahip(), int(i), -1);
    }
    return kartlar;
}

qreal HafizaBoyayici::kartBoyu(int n, int sutun, QSizeF alan, qreal olcek)
{
    // A view without columns has no grid to draw (a faulty host).
    if (n <= 0 || sutun <= 0)
        return 0;
    // Rounded-up division: 10 cards in 4 columns need 3 rows.
    const int satir = (n + sutun - 1) / sutun;
    // The width per card once the gaps between columns are taken off.
    const qreal g = (alan.width() - aralik * olcek * (sutun - 1)) / sutun;
    const qreal y = (alan.height() - aralik * olcek * (satir - 1)) / satir;
    // Example: area 400 × 300, 4 columns, 3 rows, olcek 1: g = (400 − 18) / 4 = 95.5, y = (300 −
    // 12) / 3 = 96, so 95.5. The lower bound of 24 can make the grid larger than a small area;
    // kartKutusu then centres it with a negative origin.
    return std::clamp(std::min(g, y), 24 * olcek, 170 * olcek);
}

QRectF HafizaBoyayici::kartKutusu(int i, QSizeF boyut) const
{
    const int n = int(kartlar.size());
    const int c = gorunum.sutun();
    const qreal s = kartBoyu(n, c, boyut, olcek);
    // The empty rect is what ciz skips and what kartBul can never contain.
    if (s <= 0 || !tahtada(i, kartlar.size()))
        return {};
    const qreal a = aralik * olcek;
    const int r = (n + c - 1) / c;
    const qreal g = c * s + a * (c - 1);
    const qreal y = r * s + a * (r - 1);
    // Centres the whole grid, gaps included, in the area.
    const QPointF kok((boyut.width() - g) / 2, (boyut.height() - y) / 2);
    // Row-major: with 4 columns, card 5 sits in row 1, column 1.
    return {kok.x() + (i % c) * (s + a), kok.y() + (i / c) * (s + a), s, s};
}

std::optional<int> HafizaBoyayici::kartBul(QPointF yer, QSizeF boyut) const
{
    // A linear scan; points in the gaps fall in no box and give none.
    for (int i = 0; i < int(kartlar.size()); ++i) {
        if (kartKutusu(i, boyut).contains(yer))
            return i;
    }
    return std::nullopt;
}

void HafizaBoyayici::_kartCiz(QPainter& p, QRectF kutu, int yuz, int sahip, double olcekX) const
{
    const qreal s = kutu.width();
    p.save();
    p.translate(kutu.center());
    // Squeezes the card horizontally about its centre to fake the turn; the floor of 0.02 keeps
    // the transform from collapsing to zero width.
    p.scale(std::clamp(olcekX, 0.02, 1.0), 1);
    // The widest border stays inside the card's box.
    const qreal ic = 2.5 * olcek;
    const QRectF k = QRectF(-s / 2, -s / 2, s, s).adjusted(ic, ic, -ic, -ic);
    // Corner radius is 12% of the side.
    const qreal r = 0.12 * s;
    // Only a positive face counts as face up; 0 and the -1 default draw the back.
    if (yuz > 0) {
        const bool alindi = sahip >= 0;
        // A taken card's white fill goes through renk with 0.7 instead of 1.
        p.setBrush(renk(0xFFFFFFFF, alindi ? 0.7 : 1));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(k, r, r);
        // A face with no decoded picture keeps its plain white card and border.
        if (const SvgResim* resim = yuzResmi(yuz)) {
            const qreal a = 0.6 * s;
            resim->ciz(p, QRectF(-a / 2, -a / 2, a, a));
        }
        // Taken: a 5-unit border in the finder's colour; otherwise a 3-unit ink border.
        const QColor kenar = alindi ? koltukRengi(gorunum, sahip) : QColor::fromRgba(tema::murekkep);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kenar, (alindi ? 5 : 3) * olcek));
        p.drawRoundedRect(k, r, r);
    } else {
        p.setBrush(QColor::fromRgba(acikMaviKart));
        p.setPen(QPen(QColor::fromRgba(tema::murekkep), 3 * olcek));
        p.drawRoundedRect(k, r, r);
        // The origin is the card's centre after the translate, so the "?" sits in the middle.
        ortaliYaz(p, QStringLiteral("?"), {0, 0}, 0.55 * s);
    }
    p.restore();
}

void HafizaBoyayici::ciz(QPainter& p, QSizeF boyut) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < int(kartlar.size()); ++i) {
        const Kart& k = kartlar[std::size_t(i)];
        const QRectF kutu = kartKutusu(i, boyut);
        if (kutu.isEmpty())
            continue;
        // The old face shrinks while the new one grows; a sliver of it is
        // not worth a line.
        if (1 - k.t > 0.02)
            _kartCiz(p, kutu, k.eskiYuz, k.eskiSahip, 1 - k.t);
        _kartCiz(p, kutu, k.yuz, k.sahip, k.t);
    }
    p.restore();
}

// ------------------------------------------------------- rock-paper-scissors

void MakasSimgesiBoyayici::ciz(QPainter& p, QSizeF boyut) const
{
    const qreal s = std::min(boyut.width(), boyut.height());
    const QColor murekkep = QColor::fromRgba(tema::murekkep);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // After this, every coordinate and pen width is in the 100-unit design box, so a width of 4 is
    // 4% of the shorter side.
    p.scale(s / 100, s / 100);
    if (secim == 0) {
        const QPolygonF tas({{22, 72}, {14, 48}, {30, 24}, {56, 16}, {82, 30}, {88, 58}, {72, 80}});
        p.setPen(yuvarlakKalem());
        p.setBrush(QColor::fromRgba(tasRengi));
        p.drawPolygon(tas);
        // Two short crack lines across the stone.
        p.setPen(cizgiKalemi(murekkep, 3));
        p.drawLine(QPointF(38, 40), QPointF(54, 52));
        p.drawLine(QPointF(60, 64), QPointF(72, 54));
    } else if (secim == 1) {
        p.setPen(yuvarlakKalem());
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(QPointF(22, 12), QPointF(78, 88)), 5, 5);
        p.setPen(yuvarlakKalem(3));
        p.setBrush(QColor::fromRgba(kivrikKose));
        // The folded corner is drawn over the sheet's top right, then three text lines below it.
        p.drawPolygon(QPolygonF({{62, 12}, {78, 28}, {62, 28}}));
        for (const qreal y : {44, 56, 68})
            p.drawLine(QPointF(32, y), QPointF(68, y));
    } else {
        const QPointF mil(50, 54);
        for (const QPointF uc : {QPointF(80, 14), QPointF(20, 14)}) {
            // Each blade is a wide ink stroke with a narrower light stroke over it, which leaves
            // an ink outline.
            p.setPen(cizgiKalemi(murekkep, 11));
            p.drawLine(mil, uc);
            p.setPen(cizgiKalemi(QColor::fromRgba(bicakRengi), 6));
            p.drawLine(mil, uc);
        }
        for (const QPointF sap : {QPointF(36, 78), QPointF(64, 78)}) {
            p.setPen(cizgiKalemi(murekkep, 5));
            // The arm stops 8 units above the handle's centre, inside the 11-unit ring, so the
            // ring covers the joint.
            p.drawLine(mil, sap - QPointF(0, 8));
            p.setPen(yuvarlakKalem());
            p.setBrush(QColor::fromRgba(sapRengi));
            p.drawEllipse(sap, 11, 11);
            disk(p, sap, 4, Qt::white);
        }
    }
    p.restore();
}

bool MakasSimgesiBoyayici::yenidenCizilmeli(const MakasSimgesiBoyayici& onceki) const
{
    // The symbol depends on secim alone, so nothing else calls for a repaint.
    return secim != onceki.secim;
}

MakasIkon::MakasIkon(int secim, int boyut, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _secim(secim)
{
    setObjectName(QStringLiteral("makasIkon"));
    // The icon is square; ciz scales to the shorter side, so the size is the symbol's size.
    setFixedSize(boyut, boyut);
}

void MakasIkon::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The painter gets the whole widget size.
    MakasSimgesiBoyayici{.secim = _secim}.ciz(p, size());
}

namespace {

QString koltukAdi(const OyunGorunumu& oyun, int koltuk)
{
    // koltukVar is checked before the seat list is indexed; a seat that is not there gets an empty
    // name.
    return koltukVar(oyun, koltuk) ? oyun.oyuncular()[std::size_t(koltuk)]->ad : QString();
}

// A label of the table, wrapping, named ad when given.
QLabel* tabloEtiketi(const QString& metin, const tema::YaziStili& stil, Qt::Alignment hiza = Qt::AlignLeft,
                     const QString& ad = {})
{
    auto* e = new YaziEtiketi(metin, stil);
    e->setAlignment(hiza | Qt::AlignVCenter);
    e->setWordWrap(true);
    // An empty ad leaves the object name empty.
    e->setObjectName(ad);
    return e;
}

// A seat's side of a table row: avatar, name and score, mirrored on the right.
QWidget* tabloTarafi(const MakasGorunumu& oyun, int koltuk, bool sag, qreal o)
{
    const bool canli = oge(oyun.canli(), koltuk, false);
    // A seat whose match has ended but which is out is not shown as the winner.
    const bool kazandi = oge(oyun.macBitti(), koltuk, false) && canli;
    auto* kap = new QWidget;
    auto* satir = new QHBoxLayout(kap);
    satir->setContentsMargins(0, 0, 0, 0);
    satir->setSpacing(int(4 * o));
    // A missing seat falls back to avatar 1.
    auto* avatar = new Avatar(koltukVar(oyun, koltuk) ? oyun.oyuncular()[std::size_t(koltuk)]->avatar : 1, 30 * o);
    if (!canli)
        avatar->opaklikAyarla(0.4);
    // A long name is cut with an ellipsis at the free width.
    auto* ad = new TekSatirYazi(koltukAdi(oyun, koltuk),
                                tema::yazi(17 * o, QColor::fromRgba(canli ? tema::murekkep : tema::griMurekkep)),
                                sag ? Qt::AlignRight : Qt::AlignLeft);
    ad->setObjectName(QStringLiteral("ad%1").arg(koltuk));
    // Ignored lets the name shrink below its text width, which is what makes room for the
    // ellipsis.
    ad->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The winner's score in the dark green of a right answer: in the buttons'
    // pale green it would hardly show on the row, which is filled with it.
    auto stil = tema::baslikYazi(26 * o);
    if (kazandi)
        stil.renk = QColor::fromRgba(tema::koyuYesil);
    auto* skor = tabloEtiketi(QString::number(oge(oyun.skor(), koltuk, 0)), stil, Qt::AlignCenter,
                              QStringLiteral("skor%1").arg(koltuk));
    QList<QWidget*> sira{avatar, ad, skor};
    // Reversed on the right side so the avatar sits at the row's outer edge; only the name
    // stretches.
    if (sag)
        std::reverse(sira.begin(), sira.end());
    for (QWidget* w : sira)
        satir->addWidget(w, w == ad ? 1 : 0);
    return kap;
}

// What a seat of a row shows between the sides: its choice once shown, else
// whether it has chosen.
QWidget* tabloDurumu(const MakasGorunumu& oyun, int koltuk, qreal o)
{
    const int secim = oge(oyun.secim(), koltuk, -1);
    // In phase 1 a seat with a recorded choice shows its symbol, clamped to 0..2.
    if (oyun.faz() == 1 && secim >= 0)
        return new MakasIkon(std::clamp(secim, 0, 2), int(40 * o));
    const bool secti = oge(oyun.secildi(), koltuk, false);
    // A tick once the seat has chosen, an ellipsis while it has not.
    return tabloEtiketi(secti ? QStringLiteral("✓") : QStringLiteral("…"), tema::baslikYazi(28 * o), Qt::AlignCenter);
}

}  // namespace

std::vector<std::pair<int, int>> MakasTablo::maclar(const MakasGorunumu& oyun)
{
    std::vector<std::pair<int, int>> liste;
    const int n = int(oyun.oyuncular().size());
    for (int i = 0; i < n; ++i) {
        const int r = oge(oyun.rakip(), i, -1);
        // A match is listed once, from its lower seat. Example: rakip = [2, -1, 0] with 3 seats
        // gives only (0, 2): seat 2's opponent 0 is not above it, and seat 1 has none.
        if ((oge(oyun.canli(), i, false) || oge(oyun.macBitti(), i, false)) && r > i && r < n)
            liste.emplace_back(i, r);
    }
    return liste;
}

MakasTablo::MakasTablo(const MakasGorunumu& oyun, qreal o, bool ustUste, QWidget* ebeveyn)
    : QWidget(ebeveyn)
{
    setObjectName(QStringLiteral("makasTablo"));
    auto* sutun = new QVBoxLayout(this);
    sutun->setContentsMargins(0, 0, 0, 0);
    sutun->setSpacing(int(6 * o));
    // One framed row per match.
    for (const auto& [a, b] : maclar(oyun)) {
        auto* ic = new QWidget;
        if (ustUste) {
            // Each side on a line of its own: name, score, then its choice.
            auto* satirlar = new QVBoxLayout(ic);
            satirlar->setContentsMargins(0, 0, 0, 0);
            satirlar->setSpacing(int(4 * o));
            for (const int koltuk : {a, b}) {
                auto* satir = new QHBoxLayout;
                satir->setSpacing(int(6 * o));
                satir->addWidget(tabloTarafi(oyun, koltuk, false, o), 1);
                // As wide as a shown choice, so the two lines' scores align.
                QWidget* durum = tabloDurumu(oyun, koltuk, o);
                // Fixed at the icon's 40 × olcek, so a tick, an ellipsis or a shown symbol take
                // the same room.
                durum->setFixedWidth(int(40 * o));
                satir->addWidget(durum);
                satirlar->addLayout(satir);
            }
        } else {
            auto* satir = new QHBoxLayout(ic);
            satir->setContentsMargins(0, 0, 0, 0);
            satir->setSpacing(int(6 * o));
            satir->addWidget(tabloTarafi(oyun, a, false, o), 1);
            satir->addWidget(tabloDurumu(oyun, a, o));
            satir->addWidget(tabloEtiketi(QStringLiteral("×"), tema::baslikYazi(22 * o), Qt::AlignCenter));
            satir->addWidget(tabloDurumu(oyun, b, o));
            satir->addWidget(tabloTarafi(oyun, b, true, o), 1);
        }
        // The row turns green only when both sides have finished their match.
        const bool bitti = oge(oyun.macBitti(), a, false) && oge(oyun.macBitti(), b, false);
        auto* kutu = new CizgiKutu(ic, bitti ? renk(tema::yesil, 0.35) : QColor::fromRgba(tema::kartBeyazi),
                                   QMarginsF(8 * o, 4 * o, 8 * o, 4 * o));
        // Names the row mac{a}_{b}, e.g. mac0_2.
        kutu->setObjectName(QStringLiteral("mac%1_%2").arg(a).arg(b));
        sutun->addWidget(kutu);
    }
    const auto gri = QColor::fromRgba(tema::griMurekkep);
    QStringList elenenler;
    const int n = int(oyun.oyuncular().size());
    for (int i = 0; i < n; ++i) {
        const bool canli = oge(oyun.canli(), i, false);
        // A live seat with no opponent gets its own bye line.
        if (canli && oge(oyun.rakip(), i, -1) == -1)
            sutun->addWidget(tabloEtiketi(koltukAdi(oyun, i) + QStringLiteral(": bu turu bay geçiyor"),
                                          tema::yazi(15 * o, gri), Qt::AlignLeft, QStringLiteral("bay")));
        // Every seat out is gathered into a single comma-separated line below the rows.
        if (!canli)
            elenenler << koltukAdi(oyun, i);
    }
    if (!elenenler.isEmpty())
        sutun->addWidget(tabloEtiketi(QStringLiteral("Elenenler: ") + elenenler.join(QStringLiteral(", ")),
                                      tema::yazi(14 * o, gri), Qt::AlignLeft, QStringLiteral("elenenler")));
}

// ----------------------------------------------------------------- battleship

void AmiralBoyayici::ciz(QPainter& p, QSizeF boyut) const
{
    const qreal s = std::min(boyut.width(), boyut.height());
    // One cell is a tenth of the square; merkez maps a cell index row-major to its centre.
    const qreal c = s / 10;
    const QColor murekkep = QColor::fromRgba(tema::murekkep);
    const auto merkez = [c](int i) { return QPointF((i % 10) * c + c / 2, (i / 10) * c + c / 2); };
    const auto kare = [&](int i, qreal kenar) {
        return QRectF(merkez(i) - QPointF(kenar / 2, kenar / 2), QSizeF(kenar, kenar));
    };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    // Sea fill, then 11 grid lines each way, then a heavier frame over the outer ones.
    p.fillRect(QRectF(0, 0, s, s), QColor::fromRgba(denizRengi));
    p.setPen(cizgiKalemi(QColor::fromRgba(tema::griMurekkep), 1.5 * olcek));
    for (int k = 0; k <= 10; ++k) {
        p.drawLine(QPointF(k * c, 0), QPointF(k * c, s));
        p.drawLine(QPointF(0, k * c), QPointF(s, k * c));
    }
    p.setPen(cizgiKalemi(murekkep, 3 * olcek));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0, 0, s, s));

    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(gemiRengi));
    for (const int g : gemiler) {
        if (tahtada(g, 100))
            p.drawRect(kare(g, 0.86 * c));
    }

    // Progress past either end means no ring, or a ring at its start.
    const double a = std::clamp(anim, 0.0, 1.0);
    // States past the 100th are never read.
    const int hucreler = int(std::min<std::size_t>(atis.size(), 100));
    for (int i = 0; i < hucreler; ++i) {
        const int durum = atis[std::size_t(i)];
        if (durum == 0)
            continue;
        const QPointF m = merkez(i);
        if (a < 1 && yeniVurulan.contains(i)) {
            // The ring grows from 0.2 to 1 cell while fading: at a = 0.5 its radius is 0.6 c and
            // its opacity 0.5. It is drawn before the mark, so the mark sits on top.
            const qreal r = (0.2 + 0.8 * a) * c;
            halka(p, m, r, r, cizgiKalemi(renk(tema::murekkep, 1 - a), 3 * olcek));
        }
        // A miss is a small grey dot; any other non-zero state is a filled square with a cross,
        // dark with a white cross for sunk.
        if (durum == 1) {
            disk(p, m, 0.12 * c, QColor::fromRgba(tema::griMurekkep));
        } else {
            const bool batik = durum == 3;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(batik ? batikRengi : isabetRengi));
            p.drawRect(kare(i, 0.9 * c));
            p.setPen(cizgiKalemi(batik ? QColor(Qt::white) : QColor::fromRgba(isabetCarpisi), 3 * olcek));
            const qreal d = 0.25 * c;
            p.drawLine(m + QPointF(-d, -d), m + QPointF(d, d));
            p.drawLine(m + QPointF(d, -d), m + QPointF(-d, d));
        }
        if (i == sonAtis)
            halka(p, m, 0.42 * c, 0.42 * c, cizgiKalemi(QColor::fromRgba(sonAtisRengi), 3 * olcek));
    }
    p.restore();
}

std::optional<int> AmiralBoyayici::hucreBul(QPointF yer, QSizeF boyut)
{
    return karedeIndeks(yer, boyut, 10);
}

// ----------------------------------------------------------- draw and guess

void CizBoyayici::ciz(QPainter& p, QSizeF boyut) const
{
    // The frame is painted last so strokes never cover it.
    zeminCiz(p, boyut);
    cizgileriCiz(p, boyut, 0, cizgiler.size());
    cerceveCiz(p, boyut);
}

void CizBoyayici::zeminCiz(QPainter& p, QSizeF boyut) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(QPointF(0, 0), boyut), Qt::white);
    p.restore();
}

void CizBoyayici::cizgileriCiz(QPainter& p, QSizeF boyut, std::size_t bas, std::size_t son) const
{
    // son is clamped to the list, and bas ≥ son draws nothing.
    for (std::size_t i = bas; i < std::min(son, cizgiler.size()); ++i)
        parcalariCiz(p, boyut, cizgiler[i], 0, true);
}

std::size_t CizBoyayici::parcalariCiz(QPainter& p, QSizeF boyut, const CizCizgi& cizgi, std::size_t bas,
                                      bool acikParca) const
{
    const qreal w = boyut.width();
    const qreal h = boyut.height();
    // Pen width: the shorter side / 55; the eraser is three times as wide.
    const qreal b = std::min(w, h) / 55;
    const auto nokta = [w, h](const std::vector<int>& n, std::size_t k) {
        // Coordinates are stored as x, y pairs in 0..1000 per axis: (500, 250) on a 400 × 200
        // canvas is (200, 50).
        return QPointF(n[2 * k] / 1000.0 * w, n[2 * k + 1] / 1000.0 * h);
    };
    // The colour index is clamped to the palette, so an out-of-range index gives near black or the
    // eraser.
    const QColor rengi = QColor::fromRgba(cizPaleti[std::size_t(std::clamp(cizgi.renk, 0, silgi))]);
    // An odd trailing coordinate is ignored.
    const std::size_t noktalar = cizgi.noktalar.size() / 2;
    if (noktalar < 2) {
        // A one-point stroke is a dot of one pen width; without acikParca it is left out, since
        // the next point may turn it into a line.
        if (noktalar == 1 && acikParca)
            disk(p, nokta(cizgi.noktalar, 0), b / 2, rengi);
        return 0;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal kalinlik = cizgi.renk == silgi ? 3 * b : b;
    p.setPen(QPen(rengi, kalinlik, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Stroked in pieces about two pen widths long: Qt's rasteriser slows down
    // steeply on one long path that crosses itself (colouring in by
    // scribbling, at the picture's limit, took over a second a frame), and
    // pieces meeting at a shared point under round caps draw the same line.
    std::size_t parcaBasi = std::min(bas, noktalar - 1);
    QPolygonF parca{nokta(cizgi.noktalar, parcaBasi)};
    qreal uzunluk = 0;
    for (std::size_t k = parcaBasi + 1; k < noktalar; ++k) {
        const QPointF q = nokta(cizgi.noktalar, k);
        uzunluk += QLineF(parca.back(), q).length();
        parca.append(q);
        // Never cut at the final point, so the open piece always holds at least two points.
        // Example: pen 4 px, cut once a piece reaches 8 px.
        if (uzunluk >= 2 * kalinlik && k + 1 < noktalar) {
            p.drawPolyline(parca);
            parca = QPolygonF{q};
            uzunluk = 0;
            parcaBasi = k;
        }
    }
    if (acikParca)
        p.drawPolyline(parca);
    p.restore();
    // Where the open piece starts; callers resume there.
    return parcaBasi;
}

void CizBoyayici::cerceveCiz(QPainter& p, QSizeF boyut) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(cizgiKalemi(QColor::fromRgba(tema::murekkep), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(QPointF(0, 0), boyut));
    p.restore();
}

void CizBoyayici::bagla(QWidget* eleman) const
{
    // Without a signal the element is repainted only when it is rebuilt.
    if (sinyal)
        sinyal->dinle(eleman, [eleman] { eleman->update(); });
}

namespace {

// A hash of the first cizgi strokes and the first nokta points of the next;
// none when the strokes hold less than that.
std::optional<std::size_t> cizimOzeti(const std::vector<CizCizgi>& cizgiler, std::size_t cizgi, std::size_t nokta)
{
    // None when the prefix does not fit: more strokes than exist, points asked of a stroke past
    // the end, or more points than the stroke holds (5 points of a stroke with 8 coordinates).
    if (cizgi > cizgiler.size() || (cizgi == cizgiler.size() && nokta > 0)
        || (cizgi < cizgiler.size() && 2 * nokta > cizgiler[cizgi].noktalar.size()))
        return std::nullopt;
    std::size_t ozet = 0;
    for (std::size_t i = 0; i < cizgi; ++i)
        ozet = qHashMulti(ozet, cizgiler[i].renk, qHashRange(cizgiler[i].noktalar.begin(), cizgiler[i].noktalar.end()));
    if (nokta > 0) {
        const auto& n = cizgiler[cizgi].noktalar;
        // Only the first nokta points (2 × nokta coordinates) of the open stroke.
        ozet = qHashMulti(ozet, cizgiler[cizgi].renk, qHashRange(n.begin(), n.begin() + std::ptrdiff_t(2 * nokta)));
    }
    return ozet;
}

}  // namespace

void CizimResmi::ciz(QPainter& p, QSizeF boyut, const std::vector<CizCizgi>& cizgiler)
{
    // Painted at the canvas's pixels (a capture's scale is the painter's
    // system transform), so the picture is the one painted directly.
    const qreal olcek = p.deviceTransform().m11();
    const QSize piksel = (boyut * olcek).toSize();
    // When neither the strokes nor the pixel size changed since the last paint, _kare is reused
    // without any painting.
    const auto anahtar = std::make_pair(cizimOzeti(cizgiler, cizgiler.size(), 0), piksel);
    if (_kare.isNull() || anahtar != _kareAnahtari) {
        const CizBoyayici boyayici{.cizgiler = cizgiler, .sinyal = nullptr};
        const auto ressam = [olcek](QImage& resim) {
            auto ic = std::make_unique<QPainter>(&resim);
            ic->scale(olcek, olcek);
            return ic;
        };
        const auto tuval = std::make_pair(boyut, olcek);
        // Starts over when the canvas changed, after birak, or when the strokes no longer begin
        // with what is baked in (a clear or a replaced picture); otherwise it only appends.
        if (_tutulan.isNull() || tuval != _tuval || !_ozet || cizimOzeti(cizgiler, _cizgi, _nokta) != _ozet) {
            // RGB32, no alpha: the white ground covers every pixel.
            _tutulan = QImage(piksel, QImage::Format_RGB32);
            boyayici.zeminCiz(*ressam(_tutulan), boyut);
            _cizgi = 0;
            _nokta = 0;
            _tuval = tuval;
        }
        if (!cizgiler.empty()) {
            // Every stroke but the last is finished; of the last, the pieces
            // its next points can no longer change.
            const auto ic = ressam(_tutulan);
            // Strokes before the last are finished, so each is painted whole from where it
            // stopped; of the last, only its closed pieces, remembering where the open one starts.
            for (; _cizgi + 1 < cizgiler.size(); ++_cizgi, _nokta = 0)
                boyayici.parcalariCiz(*ic, boyut, cizgiler[_cizgi], _nokta, true);
            _nokta = boyayici.parcalariCiz(*ic, boyut, cizgiler[_cizgi], _nokta, false);
        }
        // The hash of what _tutulan now holds, which the next paint compares against.
        _ozet = cizimOzeti(cizgiler, _cizgi, _nokta);
        // The open piece and the frame go on a copy only, because the next point may still
        // lengthen that piece.
        _kare = _tutulan.copy();
        {
            const auto ic = ressam(_kare);
            if (_cizgi < cizgiler.size())
                boyayici.parcalariCiz(*ic, boyut, cizgiler[_cizgi], _nokta, true);
            boyayici.cerceveCiz(*ic, boyut);
        }
        _kareAnahtari = anahtar;
    }
    tahta_boyayicilari::pikselleCiz(p, _kare);
}

void CizimResmi::birak()
{
    // Null images force a full rebuild on the next paint even if the key still matches.
    _tutulan = QImage();
    _kare = QImage();
    _ozet.reset();
    _cizgi = 0;
    _nokta = 0;
}
