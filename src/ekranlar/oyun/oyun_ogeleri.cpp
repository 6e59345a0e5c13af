/*
 * Builds the widgets placed around the game view: a top bar (back button, scaled title, help
 * button, timer badge), a strip of struck-through wrong answers, a sideways-scrolling row of
 * player badges, and an emote button whose menu sends a pose. The widgets keep a reference to the
 * OyunGorunumu they are given and read it each time they paint, so the view must outlive them. Ust
 * and OyuncuSeridi subscribe to the view's notifier when one exists and refresh on each
 * notification. emoteGonderici chooses where a picked pose goes: into the engine directly, or out
 * through the network sender.
 */
#include "ekranlar/oyun/oyun_ogeleri.h"

#include "ag/oyun_agi.h"
#include "altyapi/degisim_bildirici.h"
#include "altyapi/sinirla.h"
#include "ekranlar/gorunumler/gorunum_kaydi.h"
#include "ortak/karakter_hareketleri.h"
#include "oyun_cekirdegi/oyun_motoru.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "soru_bankasi/metin.h"
#include "tema/boyayicilar/oyuncu_renkleri.h"
#include "tema/karakter/karakter_boy.h"
#include "tema/ogeler/nasil_oynanir.h"
#include "tema/ogeler/ust_bant.h"
#include "tema/stil/kagit_cizimleri.h"
#include "tema/stil/tema.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr QRgb yesilCubuk = tema::yesil;
constexpr QRgb yanlisKirmizi = tema::koyuKirmizi;
// Border colour of the badge whose seat is to move.
constexpr QRgb siraSarisi = 0xFFFFD21F;
// Height of one wrong-answer chip, and so also of the strip that holds them.
constexpr int seritBoyu = 32;
// Height of a player badge and of the player strip's scroll area.
constexpr int rozetBoyu = 62;
// Widest a player badge may grow; longer names are elided to fit.
constexpr int rozetEnCok = 150;
constexpr double rozetFigurBoyu = 52;
constexpr int rozetIcBosluk = 8;
// Gap between chips and between badges, and between a badge's figure and its text.
constexpr int ogeAraligi = 6;
// Diameter of the emote circle, drawn centred inside the 60 × 60 button.
constexpr int dugmeCapi = 54;
// The menu pops up this far above the button's top-left corner, so it opens over the button rather
// than below it.
constexpr int menuYuksekligi = 220;

// A strip that scrolls sideways only, with the paper showing through.
QScrollArea* yanKaydirma(QWidget* icerik, int yukseklik)
{
    auto* alan = new QScrollArea;
    alan->setFrameShape(QFrame::NoFrame);
    // A resizable widget is stretched to at least the viewport's width, so the layout's leading
    // stretch can push the items to one end; wider content scrolls instead.
    alan->setWidgetResizable(true);
    alan->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    alan->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    alan->setWidget(icerik);
    // Autofill is turned off on the area, its viewport and the content, so none of the three
    // paints a background over the parent.
    alan->setAutoFillBackground(false);
    alan->viewport()->setAutoFillBackground(false);
    icerik->setAutoFillBackground(false);
    // The height is fixed to the row height because vertical scrolling is off.
    alan->setFixedHeight(yukseklik);
    alan->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return alan;
}

// Listening changes nothing in the view; the notifier is just not const.
DegisimBildirici* bildiricisi(const OyunGorunumu& gorunum)
{
    return const_cast<OyunGorunumu&>(gorunum).bildirici();
}

// One wrong answer: red text struck through on a pale red pill.
class YanlisCip : public QWidget {
public:
    // The text is the emoji prefix plus the answer in trBuyuk form; the size is fixed once from
    // it, which holds because _metin never changes.
    explicit YanlisCip(const QString& metin)
        : _metin(QStringLiteral("\U0001F602 ") + metin::trBuyuk(metin))
    {
        setObjectName(QStringLiteral("yanlisCip"));
        setFixedSize(sizeHint());
    }

    const QString& metin() const { return _metin; }

    QSize sizeHint() const override
    {
        // Width is the text's advance in the struck-through font, rounded up, plus 24 px of
        // padding; e.g. an advance of 80.3 gives 81 + 24 = 105 × 32.
        return {int(std::ceil(QFontMetricsF(yaziTipi()).horizontalAdvance(_metin))) + 24, seritBoyu};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Inset by half the 1.5 px pen, so the outline stroke stays inside the widget.
        const QRectF kutu = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
        p.setPen(QPen(QColor::fromRgba(yanlisKirmizi), 1.5));
        p.setBrush(QColor::fromRgba(tema::yanlisDolgu));
        p.drawRoundedRect(kutu, 16, 16);
        p.setFont(yaziTipi());
        p.drawText(rect(), Qt::AlignCenter, _metin);
    }

private:
    // One font is used for both measuring and painting, so sizeHint matches what is drawn.
    static QFont yaziTipi()
    {
        QFont f = tema::yazi(15).font;
        f.setStrikeOut(true);
        return f;
    }

    QString _metin;
};

}  // namespace

// --- Timer badge -----------------------------------------------------------

SureRozeti::SureRozeti(const OyunGorunumu& gorunum, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _gorunum(gorunum)
{
    setObjectName(QStringLiteral("sureRozeti"));
    // Fixed at the 110 × 26 hint from the header.
    setFixedSize(sizeHint());
}

// With the timer stopped there is no bar and the text is a dash. Otherwise oran is remaining/total
// clamped to [0,1], and red is judged on the unclamped ratio: total 20 and 4 left gives 0.2, a red
// bar a fifth wide and "4 sn". A total of 0 gives ratio 0, so no bar is drawn.
SureRozetiDurumu SureRozeti::durum(const OyunGorunumu& gorunum)
{
    if (gorunum.sureDurdu())
        return {.oran = 0, .cubuk = false, .kirmizi = false, .metin = QStringLiteral("\u2014")};
    const int sure = gorunum.sure();
    const double r = sure != 0 ? double(gorunum.kalan()) / sure : 0;
    return {.oran = sinirla(r, 0.0, 1.0),
            .cubuk = true,
            .kirmizi = r < 0.25,
            .metin = QString::number(gorunum.kalan()) + QStringLiteral(" sn")};
}

// Static, so the state and its drawing can be used outside the widget; save/restore hands the
// painter back unchanged.
void SureRozeti::ciz(QPainter& p, const QRectF& kutu, const SureRozetiDurumu& durum)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ic = kutu.adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(ic, 8, 8);
    // The bar is clipped to the rounded outline, so its ends follow the badge's corners. A zero
    // ratio draws nothing.
    if (durum.cubuk && durum.oran > 0) {
        QPainterPath kenar;
        kenar.addRoundedRect(ic, 8, 8);
        p.setClipPath(kenar);
        p.setBrush(QColor::fromRgba(durum.kirmizi ? tema::kirmizi : yesilCubuk));
        p.drawRoundedRect(QRectF(ic.left(), ic.top(), ic.width() * durum.oran, ic.height()), 4, 4);
        // Clipping is switched off before the ink border, which would otherwise be cut off.
        p.setClipping(false);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor::fromRgba(tema::murekkep), 3));
    p.drawRoundedRect(ic, 8, 8);
    p.setFont(tema::yazi(15).font);
    p.drawText(kutu, Qt::AlignCenter, durum.metin);
    p.restore();
}

void SureRozeti::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    ciz(p, QRectF(rect()), durum(_gorunum));
}

// --- Top bar ---------------------------------------------------------------

UstBaslik::UstBaslik(const QString& metin, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _metin(metin)
{
    setObjectName(QStringLiteral("oyunBasligi"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The painted area spans from min(0, ink left) to max(advance, ink right), measured from the
    // baseline: ink from −2 to 105 with an advance of 100 gives left −2 and width 107.
    const QFontMetricsF fm(tema::baslikYazi(28).font);
    const QRectF murekkep = fm.tightBoundingRect(_metin);
    const qreal sol = std::min(0.0, murekkep.left());
    const qreal sag = std::max(fm.horizontalAdvance(_metin), murekkep.right());
    _alan = QRectF(sol, -fm.ascent(), sag - sol, fm.height());
}

// Scales down only: with g = 200 and a width of 150 the result is 0.75. If the text fits, or the
// area is empty, the result is 1.
qreal UstBaslik::olcek() const
{
    const qreal g = _alan.width();
    return g <= width() || g <= 0 ? 1.0 : width() / g;
}

QSize UstBaslik::sizeHint() const
{
    return QSizeF(std::ceil(_alan.width()), std::ceil(_alan.height())).toSize();
}

QSize UstBaslik::minimumSizeHint() const
{
    // A minimum width of 0 lets the layout squeeze the title; olcek then shrinks the drawing to
    // match.
    return {0, sizeHint().height()};
}

void UstBaslik::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    const tema::YaziStili stil = tema::baslikYazi(28);
    const qreal s = olcek();
    // Moving to the vertical middle and then scaling keeps the shrunk title centred vertically and
    // anchored on the left.
    p.translate(0, height() / 2.0);
    p.scale(s, s);
    p.setFont(stil.font);
    p.setPen(stil.renk);
    const QFontMetricsF fm(stil.font);
    // Ink left of the pen's start moves the text right by as much.
    p.drawText(QPointF(-_alan.left(), (fm.ascent() - fm.descent()) / 2), _metin);
}

YardimButonu::YardimButonu(QWidget* ebeveyn)
    : QAbstractButton(ebeveyn)
{
    setObjectName(QStringLiteral("yardimButonu"));
    // Fixed at the 40 × 40 hint.
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Nasıl oynanır?"));
}

void YardimButonu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRectF r(rect());
    yuvarlakButonCiz(p, r);
    QFont f = tema::yazi(24).font;
    f.setWeight(QFont::Bold);
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
}

// The title comes from the catalogue name of the view's game code.
Ust::Ust(OyunGorunumu& gorunum, std::function<void()> geri, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _gorunum(gorunum)
    , _geri(new GeriButonu)
    , _baslik(new UstBaslik(oyun_tanimlari::oyunAdi(gorunum.oyunKodu())))
    , _yardim(new YardimButonu)
    , _rozet(new SureRozeti(gorunum))
{
    setObjectName(QStringLiteral("ust"));
    _geri->setObjectName(QStringLiteral("geriButonu"));
    _geri->setToolTip(QStringLiteral("Oyundan çık"));
    auto* sira = new QHBoxLayout(this);
    sira->setContentsMargins(0, 4, 0, 4);
    sira->setSpacing(8);
    sira->addWidget(_geri);
    // Only the title has stretch 1, so it takes all spare width between the back button and the
    // help button.
    sira->addWidget(_baslik, 1);
    sira->addWidget(_yardim);
    sira->addWidget(_rozet);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    // The callback is moved into the lambda; an empty callback makes the click do nothing.
    connect(_geri, &QAbstractButton::clicked, this, [geri = std::move(geri)] {
        if (geri)
            geri();
    });
    connect(_yardim, &QAbstractButton::clicked, this,
            [this] { nasil_oynanir::nasilOynanirGoster(this, _gorunum.oyunKodu(), true); });
    // Without a notifier the bar is only set up once, by the direct _guncelle call below.
    if (DegisimBildirici* b = _gorunum.bildirici())
        b->dinle(this, [this] { _guncelle(); });
    _guncelle();
}

void Ust::_guncelle()
{
    // The badge does not listen itself: it is hidden once the game has finished and repainted here
    // on every notification.
    _rozet->setVisible(!_gorunum.bitti());
    _rozet->update();
}

// --- Wrong-word strip ------------------------------------------------------

YanlisSerit::YanlisSerit(const QStringList& yanlislar, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _sira(new QWidget)
{
    setObjectName(QStringLiteral("yanlisSerit"));
    auto* dizi = new QHBoxLayout(_sira);
    dizi->setContentsMargins(0, 0, 0, 0);
    dizi->setSpacing(ogeAraligi);
    // Newest at the right end: the chips gather there when they don't fill the strip.
    dizi->addStretch(1);
    // Only the last enCok (5) answers get chips; with 8 answers, indices 3 to 7 are shown.
    for (qsizetype i = std::max<qsizetype>(0, yanlislar.size() - enCok); i < yanlislar.size(); ++i)
        dizi->addWidget(new YanlisCip(yanlislar[i]));
    _kaydirma = yanKaydirma(_sira, seritBoyu);
    QScrollBar* kaydirici = _kaydirma->horizontalScrollBar();
    // Each time the range grows, the bar jumps to its maximum, keeping the newest chip on the
    // right in view.
    connect(kaydirici, &QScrollBar::rangeChanged, kaydirici, [kaydirici](int, int enCok) { kaydirici->setValue(enCok); });

    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 4, 0, 0);
    yerlesim->addWidget(_kaydirma);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Walks the layout in order; the stretch item has no widget, so the cast skips it.
QStringList YanlisSerit::cipler() const
{
    QStringList metinler;
    QLayout* dizi = _sira->layout();
    for (int i = 0; i < dizi->count(); ++i) {
        if (auto* cip = dynamic_cast<YanlisCip*>(dizi->itemAt(i)->widget()))
            metinler << cip->metin();
    }
    return metinler;
}

// --- Player badges ---------------------------------------------------------

OyuncuRozeti::OyuncuRozeti(const OyunGorunumu& gorunum, int koltuk, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _gorunum(gorunum)
    , _koltuk(koltuk)
{
    // Each badge's object name carries its seat number.
    setObjectName(QStringLiteral("oyuncuRozeti_%1").arg(koltuk));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

namespace {

// A negative or out-of-range seat reads as 0 instead of indexing past the list.
int koltuktaki(const std::vector<int>& liste, int koltuk)
{
    return koltuk >= 0 && std::size_t(koltuk) < liste.size() ? liste[std::size_t(koltuk)] : 0;
}

QFont adYazisi()
{
    return tema::yazi(15).font;
}

QFont ikinciYazi()
{
    return tema::yazi(14).font;
}

// Both sizeHint and paintEvent use this width for the figure, so the measured and drawn layouts
// agree.
qreal figurGenisligi()
{
    return KarakterBoy::kutuBoyutu(rozetFigurBoyu).width();
}

}  // namespace

bool OyuncuRozeti::gecerli() const
{
    const auto& oyuncular = _gorunum.oyuncular();
    // Valid only for an in-range seat with a non-null player entry; every other method checks this
    // first.
    return _koltuk >= 0 && std::size_t(_koltuk) < oyuncular.size() && oyuncular[std::size_t(_koltuk)];
}

bool OyuncuRozeti::siraIsareti() const
{
    // No border while the wheel is active or the game is over, and none in games that are not
    // turn-based.
    return gecerli() && _gorunum.siraliOyun() && _koltuk == _gorunum.sira() && !_gorunum.bitti() &&
           !_gorunum.carkAktif();
}

QString OyuncuRozeti::ad() const
{
    return gecerli() ? _gorunum.oyuncular()[std::size_t(_koltuk)]->ad : QString();
}

// Heart games show lives as hearts, clamped to 0–9, then the score: 3 lives and 12 points give
// "♥♥♥ 12". Otherwise a running game may format the score through its registry entry; failing
// that, "12 puan".
QString OyuncuRozeti::ikinciSatir() const
{
    if (!gecerli())
        return {};
    const int c = koltuktaki(_gorunum.can(), _koltuk);
    const int d = koltuktaki(_gorunum.puan(), _koltuk);
    if (_gorunum.kalp())
        return QString(QChar(0x2665)).repeated(sinirla(c, 0, 9)) + QLatin1Char(' ') + QString::number(d);
    if (!_gorunum.bitti()) {
        if (const gorunum_kaydi::Kayit* kayit = gorunum_kaydi::bul(_gorunum.oyunKodu()); kayit && kayit->puanYazisi)
            return kayit->puanYazisi(d);
    }
    return QString::number(d) + QStringLiteral(" puan");
}

bool OyuncuRozeti::soluk() const
{
    return gecerli() && _gorunum.kalp() && koltuktaki(_gorunum.can(), _koltuk) < 1;
}

// The width is padding + figure + gap + the wider text line + padding + 2, capped at 150; an
// invalid seat is 0 wide.
QSize OyuncuRozeti::sizeHint() const
{
    if (!gecerli())
        return {0, rozetBoyu};
    const qreal yazi = std::max(QFontMetricsF(adYazisi()).horizontalAdvance(ad()),
                                QFontMetricsF(ikinciYazi()).horizontalAdvance(ikinciSatir()));
    const qreal g = rozetIcBosluk + figurGenisligi() + ogeAraligi + yazi + rozetIcBosluk + 2;
    return {int(std::ceil(std::min<qreal>(rozetEnCok, g))), rozetBoyu};
}

void OyuncuRozeti::paintEvent(QPaintEvent*)
{
    if (!gecerli())
        return;
    const Oyuncu& oyuncu = *_gorunum.oyuncular()[std::size_t(_koltuk)];
    // The colour index is clamped to 0–5 before indexing oyuncuRenkleri; the text colour is then
    // picked to contrast with the fill.
    const QColor dolgu = QColor::fromRgba(oyuncuRenkleri[std::size_t(sinirla(oyuncu.renk, 0, 5))]);
    const QColor yazi = QColor::fromRgba(renkUstuYazi(dolgu.rgba()));

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The opacity fades everything painted after it: frame, figure and text.
    if (soluk())
        p.setOpacity(0.45);
    const bool isaret = siraIsareti();
    // The seat to move gets a 4 px yellow frame, the others a 2 px ink one; the rect is inset by
    // half the pen width so the stroke stays inside.
    const qreal kalinlik = isaret ? 4 : 2;
    p.setPen(QPen(isaret ? QColor::fromRgba(siraSarisi) : QColor::fromRgba(tema::murekkep), kalinlik));
    p.setBrush(dolgu);
    p.drawRoundedRect(QRectF(rect()).adjusted(kalinlik / 2, kalinlik / 2, -kalinlik / 2, -kalinlik / 2), 10, 10);

    p.save();
    // The figure sits at the left padding, centred vertically.
    p.translate(rozetIcBosluk, (height() - rozetFigurBoyu) / 2);
    KarakterBoy::ciz(p, oyuncu.avatar, 0, KarakterPoz::bekle, rozetFigurBoyu);
    p.restore();

    const qreal x = rozetIcBosluk + figurGenisligi() + ogeAraligi;
    // Text width is never negative, even when the badge is narrower than the figure.
    const qreal g = std::max<qreal>(0, width() - x - rozetIcBosluk);
    const qreal orta = height() / 2.0;
    p.setPen(yazi);
    p.setFont(adYazisi());
    const QFontMetricsF fa(adYazisi());
    // The name is bottom-aligned above the middle line and the second line top-aligned below it;
    // both are elided, which matters once the width is capped at 150.
    p.drawText(QRectF(x, orta - fa.height(), g, fa.height()), Qt::AlignLeft | Qt::AlignBottom,
               fa.elidedText(ad(), Qt::ElideRight, g));
    p.setFont(ikinciYazi());
    const QFontMetricsF fi(ikinciYazi());
    p.drawText(QRectF(x, orta, g, fi.height()), Qt::AlignLeft | Qt::AlignTop,
               fi.elidedText(ikinciSatir(), Qt::ElideRight, g));
}

OyuncuSeridi::OyuncuSeridi(const OyunGorunumu& gorunum, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _gorunum(gorunum)
{
    setObjectName(QStringLiteral("oyuncuSeridi"));
    auto* icerik = new QWidget;
    _sira = new QHBoxLayout(icerik);
    _sira->setContentsMargins(0, 0, 0, 0);
    _sira->setSpacing(ogeAraligi);
    // Badges are inserted at indices 0..n−1 ahead of this stretch, so they stay in seat order on
    // the left.
    _sira->addStretch(1);
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(yanKaydirma(icerik, rozetBoyu));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (DegisimBildirici* b = bildiricisi(_gorunum))
        b->dinle(this, [this] { _guncelle(); });
    _guncelle();
}

// With the same player count the badges are kept and only re-measured and repainted, since their
// texts and widths follow the view. Any change in count deletes them all and rebuilds one per
// seat.
void OyuncuSeridi::_guncelle()
{
    const std::size_t n = _gorunum.oyuncular().size();
    if (n == _rozetler.size()) {
        for (OyuncuRozeti* r : _rozetler) {
            r->updateGeometry();
            r->update();
        }
        return;
    }
    for (OyuncuRozeti* r : _rozetler)
        delete r;
    _rozetler.clear();
    for (std::size_t i = 0; i < n; ++i) {
        auto* r = new OyuncuRozeti(_gorunum, int(i));
        _sira->insertWidget(int(i), r);
        _rozetler.push_back(r);
    }
}

// --- Emote button ----------------------------------------------------------

EmoteDugmesi::EmoteDugmesi(std::function<void(int poz)> gonder, QWidget* ebeveyn)
    : QAbstractButton(ebeveyn)
    , _gonder(std::move(gonder))
    , _menu(new QMenu(this))
{
    setObjectName(QStringLiteral("emoteDugmesi"));
    setToolTip(QStringLiteral("Karakter hareketi"));
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
    _menu->setObjectName(QStringLiteral("emoteMenusu"));
    _menu->setFont(tema::yazi(20).font);
    _menu->setStyleSheet(QStringLiteral("QMenu::item { min-height: 48px; padding: 0px 20px; }"));
    // Each action stores its pose as an int, which the triggered handler passes to _gonder.
    for (const KarakterHareketi& h : karakterHareketleri()) {
        QAction* eylem = _menu->addAction(h.emoji + QStringLiteral("  ") + h.etiket);
        eylem->setData(int(h.poz));
    }
    connect(_menu, &QMenu::triggered, this, [this](QAction* eylem) {
        if (_gonder)
            _gonder(eylem->data().toInt());
    });
    connect(this, &QAbstractButton::clicked, this,
            [this] { _menu->popup(mapToGlobal(QPoint(0, -menuYuksekligi))); });
}

void EmoteDugmesi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF daire((width() - dugmeCapi) / 2.0, (height() - dugmeCapi) / 2.0 - 1, dugmeCapi, dugmeCapi);
    // A soft shadow: a few faint discs growing below the button.
    p.setPen(Qt::NoPen);
    // Three discs shifted 2 px down and grown by 3, 2 and 1 px, each faint; they overlap, so the
    // shadow darkens towards the button.
    for (int i = 3; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 18));
        p.drawEllipse(daire.translated(0, 2).adjusted(-i, -i, i, i));
    }
    p.setBrush(QColor::fromRgba(tema::tohum));
    p.setPen(QPen(QColor::fromRgba(tema::murekkep), 3));
    p.drawEllipse(daire.adjusted(1.5, 1.5, -1.5, -1.5));
    p.setFont(tema::yazi(28).font);
    p.drawText(daire, Qt::AlignCenter, QStringLiteral("\U0001F600"));
}

// Captures the view's address, so the view must outlive the returned function. On a view that is
// an OyunMotoru, the emote goes into the engine for yerelKoltuk, or for the seat to move when
// yerelKoltuk is empty. Otherwise it goes out as an "emote" action carrying the pose through
// OyunAgi's sender, and does nothing if that sender is unset.
std::function<void(int poz)> emoteGonderici(OyunGorunumu& gorunum)
{
    return [g = &gorunum](int poz) {
        if (auto* motor = dynamic_cast<OyunMotoru*>(g)) {
            motor->emoteYap(motor->yerelKoltuk.value_or(motor->sira()), poz);
            return;
        }
        if (const auto& gonder = OyunAgi::ben().eylemGonder)
            gonder(QStringLiteral("emote"), Json(poz));
    };
}
