/*
 * Builds the screens of four party games: memory, rock-paper-scissors, battleship and
 * draw-and-guess. Each screen keeps a reference to its game's view and reads its state from it. It
 * sends taps and typed text back through the view's actions and refreshes on the view's notifier.
 * Memory animates card flips with a frame counter, and rock-paper-scissors rebuilds its column
 * only when a snapshot of the shown state changes. Battleship swaps between placement, waiting and
 * battle widgets as the view moves on, while draw-and-guess turns pointer strokes into 0..1000
 * coordinates and mirrors the chat. Content that may hold the button being clicked is hidden and
 * deleted later, not at once.
 */
#include "ekranlar/gorunumler/parti_gorunumleri.h"

#include "altyapi/degisim_bildirici.h"
#include "altyapi/rastgele.h"
#include "ekranlar/gorunumler/gorunum_kaydi.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "ekranlar/oyun/akis.h"
#include "ekranlar/oyun/oyun_ogeleri.h"
#include "ekranlar/oyun/tahta_animasyonlari.h"
#include "ekranlar/oyun/tahta_ekranlari.h"
#include "oyun_cekirdegi/amiral_motoru.h"
#include "oyun_cekirdegi/ciz_motoru.h"
#include "oyun_cekirdegi/hafiza_motoru.h"
#include "oyun_cekirdegi/makas_motoru.h"
#include "ortak/ses.h"
#include "soru_bankasi/metin.h"
#include "tema/boyayicilar/parti_boyayicilari.h"
#include "tema/boyayicilar/tahta_boyayicilari.h"
#include "tema/ogeler/avatar.h"
#include "tema/ogeler/cizgi_kutu.h"
#include "tema/ogeler/kalem_buton.h"
#include "tema/ogeler/tek_satir_yazi.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

using tahta_boyayicilari::oge;
using tahta_boyayicilari::tahtada;
using tahta_ekranlari::koltukAdi;

// A seat outside the player list, such as -1, gets avatar 1.
qint64 koltukAvatari(const OyunGorunumu& oyun, int koltuk)
{
    const auto& oyuncular = oyun.oyuncular();
    return tahtada(koltuk, oyuncular.size()) ? oyuncular[std::size_t(koltuk)]->avatar : 1;
}

// A label from sayfa::etiket carrying an object name, so it can be found by objectName.
QLabel* adliEtiket(const QString& ad, const QString& metin, const tema::YaziStili& stil,
                   Qt::Alignment hiza = Qt::AlignLeft)
{
    auto* e = sayfa::etiket(metin, stil, hiza);
    e->setObjectName(ad);
    return e;
}


// Replaces the scroll area's content, deleting the old one later: a rebuild
// may be asked from inside a click on the old content.
void icerikDegistir(QScrollArea* alan, QWidget* yeni)
{
    // takeWidget hands the old content back to the caller before setWidget, so it is not destroyed
    // while the click that asked for the rebuild is still running; hidden, it stays off screen
    // until the event loop deletes it.
    if (QWidget* eski = alan->takeWidget()) {
        eski->hide();
        eski->deleteLater();
    }
    alan->setWidget(yeni);
    // setWidget turns autoFillBackground on, so it is turned off again and the page background
    // shows through.
    yeni->setAutoFillBackground(false);
}

}  // namespace

// ---------------------------------------------------------------- memory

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
    // The flip states start settled (durgun), and the open and found counts are taken here so the
    // first notification compares against the state at creation.
    setObjectName(QStringLiteral("hafizaTahtasi"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(60, 60);
    // Each notification updates the flip states, may play a sound, and repaints.
    _oyun.bildirici()->dinle(this, [this] { _dinle(); });
}

// A painter over the view and the current flip states, built anew for each paint, hit test and
// card box, so it always sees the latest _kartlar.
HafizaBoyayici HafizaTahtasi::_boyayici() const
{
    return HafizaBoyayici{.gorunum = _oyun, .kartlar = _kartlar};
}

// Card i's rectangle at the widget's current size.
QRectF HafizaTahtasi::kartKutusu(int i) const
{
    return _boyayici().kartKutusu(i, size());
}

// Card i's flip progress in 0..1; an index outside the cards reads as 1, a finished flip.
double HafizaTahtasi::flip(int i) const
{
    return tahtada(i, _kartlar.size()) ? _kartlar[std::size_t(i)].t : 1;
}

// Counts cards with an owner of 0 or more; for example, owners {-1, 0, 0, -1} count 2.
int HafizaTahtasi::_bulunan() const
{
    return int(std::count_if(_oyun.sahip().begin(), _oyun.sahip().end(), [](int s) { return s >= 0; }));
}

void HafizaTahtasi::_dinle()
{
    _kartlariGuncelle();
    // A rise in found cards plays the drop sound and wins over a newly opened card, which would
    // tick. A change that both opens and finds plays only the drop.
    if (_sesli) {
        const int a = int(_oyun.acik().size());
        const int b = _bulunan();
        if (b > _bulunanSayisi)
            Ses::ben().damla();
        else if (a > _acikSayisi)
            Ses::ben().tik();
    }
    // Stored after the comparison, and whether or not sound is on, so the next notification
    // compares against this state.
    _acikSayisi = int(_oyun.acik().size());
    _bulunanSayisi = _bulunan();
    update();
}

void HafizaTahtasi::_kartlariGuncelle()
{
    const auto yuzler = _oyun.yuz();
    if (yuzler.size() != _kartlar.size()) {
        // Another deck: shown at once.
        _kartlar = HafizaBoyayici::durgun(_oyun);
        return;
    }
    bool donen = false;
    // A card whose face and owner are unchanged keeps its flip. A changed card keeps its old face
    // and owner for the painter and restarts at t = 0, even in the middle of a flip.
    for (std::size_t i = 0; i < yuzler.size(); ++i) {
        HafizaBoyayici::Kart& k = _kartlar[i];
        const int sahip = oge(_oyun.sahip(), int(i), -1);
        if (k.yuz == yuzler[i] && k.sahip == sahip)
            continue;
        k.eskiYuz = k.yuz;
        k.eskiSahip = k.sahip;
        k.yuz = yuzler[i];
        k.sahip = sahip;
        k.t = 0;
        donen = true;
    }
    // The frame counter starts only when stopped, so cards changing mid-animation join the running
    // counter. _sonMs is set to 0 as it starts, so the first step is measured from the start.
    if (donen && !_sayac.calisiyor()) {
        _sonMs = 0;
        _sayac.baslat();
    }
}

// Each frame adds the elapsed time over flipMs to every card: a 16 ms frame adds 16/flipMs, and a
// 250 ms gap counts as 100.
void HafizaTahtasi::_adim(qint64 ms)
{
    // A late frame moves the flips at most 0.1 s.
    const double adim = double(std::min<qint64>(ms - _sonMs, 100)) / flipMs;
    _sonMs = ms;
    bool suren = false;
    for (HafizaBoyayici::Kart& k : _kartlar) {
        // t stops at 1, and the counter stops once no card is below 1, so an idle board costs no
        // frames.
        k.t = std::min(1.0, k.t + adim);
        suren = suren || k.t < 1;
    }
    if (!suren)
        _sayac.durdur();
    update();
}

void HafizaTahtasi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    _boyayici().ciz(p, size());
}

// Accepting the press only when taps are allowed lets an untouchable board pass presses on to its
// parent; an accepted press is what brings the release here.
void HafizaTahtasi::mousePressEvent(QMouseEvent* olay)
{
    olay->setAccepted(_dokunulur);
}

void HafizaTahtasi::mouseReleaseEvent(QMouseEvent* olay)
{
    // A tap counts only on release with the left button, on this device's turn, and while the view
    // is not waiting (bekliyor).
    if (!_dokunulur || olay->button() != Qt::LeftButton || !_oyun.benimSiram() || _oyun.bekliyor())
        return;
    const auto kart = _boyayici().kartBul(olay->position(), size());
    if (!kart)
        return;
    const auto yuzler = _oyun.yuz();
    // A card whose face value is above 0 ignores the tap; one reading 0 or less, or outside the
    // list (default 0), is sent to ac.
    if (oge(yuzler, *kart, 0) > 0)
        return;
    _oyun.ac(*kart);
}

// The board here both plays sounds and takes taps. The panel shows whose turn it is, the
// found-pairs line and the rules.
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
    sutun->addWidget(sayfa::etiket(
        QStringLiteral("İki kartı aç; aynıysa çifti alıp tekrar oynarsın, değilse sıra geçer."), tema::yazi(13, sayfa::gri())));
    sutun->addStretch(1);
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(tahta_ekranlari::tahtaDuzeni(new HafizaTahtasi(oyun, true, true), panel));
    // The found line is filled now and on every notification; the board listens on its own.
    auto yenile = [this] { _bulunan->setText(QStringLiteral("Bulunan çift — ") + tahta_ekranlari::skorSatiri(_oyun)); };
    yenile();
    _oyun.bildirici()->dinle(this, yenile);
}

// ---------------------------------------------------------------- rock-paper-scissors

namespace {

// A choice tile: the whole box takes the tap.
class SecimKarosu : public QAbstractButton {
public:
    // The given box becomes the button's only child, flush to its edges, so the whole tile area
    // takes the click.
    explicit SecimKarosu(QWidget* kutu)
    {
        auto* y = new QVBoxLayout(this);
        y->setContentsMargins(0, 0, 0, 0);
        y->addWidget(kutu);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Paints nothing: the child box draws the tile.
    void paintEvent(QPaintEvent*) override {}
};

}  // namespace

MakasGorunum::MakasGorunum(MakasGorunumu& oyun, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _oyun(oyun)
    , _alan(sayfa::kaydirmaAlani(new QWidget))
{
    setObjectName(QStringLiteral("makasGorunum"));
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(_alan);
    _yenile();
    _oyun.bildirici()->dinle(this, [this] { _yenile(); });
}

// Forgets the local choice on a new round, phase, own seat or score total, then rebuilds only if
// the snapshot of the shown state changed.
void MakasGorunum::_yenile()
{
    // For example, round 2, seat 0, phase 1 and scores 1 and 1 give the key "2-0-1-2"; any new
    // point changes it.
    int toplam = 0;
    for (const int s : _oyun.skor())
        toplam += s;
    const QString anahtar = QStringList{QString::number(_oyun.tur()), QString::number(_oyun.ben()),
                                        QString::number(_oyun.faz()), QString::number(toplam)}
                                .join(QLatin1Char('-'));
    // A new key clears the tapped choice, so no tile of the next throw starts highlighted.
    if (anahtar != _anahtar) {
        _anahtar = anahtar;
        _secimim = -1;
    }
    // The turn timer notifies every second: the column is built again only
    // when something it shows changed, so a tap in progress is not lost.
    const QString gorunen = _gorunenDurum();
    if (gorunen == _gorunen)
        return;
    _gorunen = gorunen;
    auto* icerik = new QWidget;
    auto* sutun = new QVBoxLayout(icerik);
    sutun->setContentsMargins(0, 4, 8, 8);
    sutun->setSpacing(0);
    sutun->addWidget(adliEtiket(QStringLiteral("baslik"),
                                QStringLiteral("Eleme turu %1 · maçı ilk %2 galibiyet alan kazanır").arg(_oyun.tur()).arg(_oyun.hedef()),
                                tema::yazi(15, sayfa::gri())));
    // The red message line shows only while the game runs; after the end _macKarti shows the
    // message as the card.
    if (!_oyun.mesaj().isEmpty() && !_oyun.bitti())
        sutun->addWidget(adliEtiket(QStringLiteral("mesaj"), _oyun.mesaj(), tema::yazi(15, QColor::fromRgba(tema::kirmizi))));
    sutun->addSpacing(8);
    // No card is added when _macKarti returns null (own seat not at the table).
    if (QWidget* kart = _macKarti())
        sutun->addWidget(kart);
    sutun->addSpacing(10);
    sutun->addWidget(new MakasTablo(_oyun, 1));
    sutun->addStretch(1);
    // The new content replaces the old one; the old one is deleted later, since the rebuild may
    // come from a tap on it.
    icerikDegistir(_alan, icerik);
}

// Everything the column shows, plus the local choice, joined with '|'. Equal strings on two
// notifications mean no rebuild.
QString MakasGorunum::_gorunenDurum() const
{
    QStringList parcalar{QString::number(_oyun.tur()), QString::number(_oyun.hedef()), _oyun.mesaj(),
                         QString::number(_oyun.bitti()), QString::number(_oyun.ben()), QString::number(_oyun.faz()),
                         QString::number(_oyun.benSecebilirim()), QString::number(_secimim)};
    // Each list becomes comma-joined integers; for example, macBitti {false, true} adds "0,1".
    const auto sayilar = [&parcalar](const auto& liste) {
        QStringList l;
        for (const auto x : liste)
            l << QString::number(int(x));
        parcalar << l.join(QLatin1Char(','));
    };
    sayilar(_oyun.canli());
    sayilar(_oyun.rakip());
    sayilar(_oyun.skor());
    sayilar(_oyun.sonuc());
    sayilar(_oyun.macBitti());
    sayilar(_oyun.secildi());
    sayilar(_oyun.secim());
    // Names and avatars are included, so a changed name or avatar rebuilds the card.
    for (const auto& o : _oyun.oyuncular())
        parcalar << o->ad << QString::number(o->avatar);
    return parcalar.join(QLatin1Char('|'));
}

// Cases in order: game over shows the final message, a seat not at the table gets nothing, then
// eliminated, bye (no opponent) and match already won each get a status line. Only a live match
// gets the two sides and the choices.
QWidget* MakasGorunum::_macKarti()
{
    const int ben = _oyun.ben();
    if (_oyun.bitti())
        return adliEtiket(QStringLiteral("macKarti"), _oyun.mesaj(), tema::baslikYazi(26));
    if (!tahtada(ben, _oyun.oyuncular().size()))
        return nullptr;
    const auto durum = [](const QString& metin) { return adliEtiket(QStringLiteral("macKarti"), metin, tema::yazi(18)); };
    // A missing canli entry reads as not alive.
    if (!oge(_oyun.canli(), ben, false))
        return durum(QStringLiteral("Elendin. Turnuvayı izliyorsun."));
    const int rakip = oge(_oyun.rakip(), ben, -1);
    if (rakip == -1)
        return durum(QStringLiteral("Bu turu bay geçiyorsun; diğer maçların bitmesini bekle."));
    if (oge(_oyun.macBitti(), ben, false))
        return durum(QStringLiteral("Maçı kazandın! Diğer maçlar bitene kadar bekle."));

    // One side of the match: avatar, name, and the seat's score in large type.
    const auto taraf = [this](int koltuk) {
        auto* kap = new QWidget;
        auto* s = new QVBoxLayout(kap);
        s->setContentsMargins(0, 0, 0, 0);
        s->setSpacing(2);
        s->addWidget(new Avatar(koltukAvatari(_oyun, koltuk), 46), 0, Qt::AlignHCenter);
        // A long name is cut with an ellipsis at its half of the card.
        auto* ad = new TekSatirYazi(koltukAdi(_oyun, koltuk), tema::yazi(16), Qt::AlignCenter);
        ad->setObjectName(QStringLiteral("macAdi%1").arg(koltuk));
        // The name's width is ignored by the layout, so the two sides keep equal halves of the
        // row.
        ad->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        s->addWidget(ad);
        s->addWidget(sayfa::etiket(QString::number(oge(_oyun.skor(), koltuk, 0)), tema::baslikYazi(34), Qt::AlignCenter));
        return kap;
    };
    auto* ic = new QWidget;
    auto* sutun = new QVBoxLayout(ic);
    sutun->setContentsMargins(0, 0, 0, 0);
    sutun->setSpacing(8);
    auto* ust = new QHBoxLayout;
    // Both sides stretch equally around the VS label.
    ust->addWidget(taraf(ben), 1);
    ust->addWidget(sayfa::etiket(QStringLiteral("VS"), tema::baslikYazi(28), Qt::AlignCenter));
    ust->addWidget(taraf(rakip), 1);
    sutun->addLayout(ust);
    sutun->addWidget(_secimler());
    auto* kutu = new CizgiKutu(ic, QColor::fromRgba(tema::kartBeyazi), QMarginsF(10, 8, 10, 10));
    kutu->setObjectName(QStringLiteral("macKarti"));
    return kutu;
}

// Phase 1 shows both revealed choices and the throw's result. While this device may choose it
// shows three tiles, and otherwise a waiting line under the icon of the tapped choice, if any.
QWidget* MakasGorunum::_secimler()
{
    const int ben = _oyun.ben();
    auto* kap = new QWidget;
    kap->setObjectName(QStringLiteral("secimler"));
    auto* sutun = new QVBoxLayout(kap);
    sutun->setContentsMargins(0, 0, 0, 0);
    sutun->setSpacing(6);
    // Both choices are clamped to 0..2, so any value read draws one of the three icons.
    if (_oyun.faz() == 1) {
        auto* satir = new QHBoxLayout;
        satir->addStretch(1);
        satir->addWidget(new MakasIkon(std::clamp(oge(_oyun.secim(), ben, 0), 0, 2), 64));
        satir->addWidget(sayfa::etiket(QStringLiteral("×"), tema::baslikYazi(30), Qt::AlignCenter));
        satir->addWidget(new MakasIkon(std::clamp(oge(_oyun.secim(), oge(_oyun.rakip(), ben, -1), 0), 0, 2), 64));
        satir->addStretch(1);
        sutun->addLayout(satir);
        // 1 is a win and -1 a loss; anything else, 0 included, reads as a draw to replay.
        const int sonuc = oge(_oyun.sonuc(), ben, 0);
        const QString metin = sonuc == 1    ? QStringLiteral("Bu eli kazandın!")
                              : sonuc == -1 ? QStringLiteral("Bu eli kaybettin.")
                                            : QStringLiteral("Berabere, tekrar.");
        sutun->addWidget(adliEtiket(QStringLiteral("elSonucu"), metin, tema::baslikYazi(24), Qt::AlignCenter));
        return kap;
    }
    // Tile i shows icon i and the name adlar[i], which is also the tile's object name.
    if (_oyun.benSecebilirim()) {
        static const std::array<QString, 3> adlar{QStringLiteral("Taş"), QStringLiteral("Kâğıt"), QStringLiteral("Makas")};
        auto* satir = new QHBoxLayout;
        satir->setSpacing(8);
        for (int secim = 0; secim < 3; ++secim) {
            auto* ic = new QWidget;
            auto* s = new QVBoxLayout(ic);
            s->setContentsMargins(0, 0, 0, 0);
            s->addWidget(new MakasIkon(secim, 54), 0, Qt::AlignHCenter);
            s->addWidget(sayfa::etiket(adlar[std::size_t(secim)], tema::yazi(16), Qt::AlignCenter));
            // The tapped choice is drawn with the pale fill.
            auto* karo = new SecimKarosu(new CizgiKutu(ic, QColor::fromRgba(secim == _secimim ? tema::soluk : tema::kartBeyazi),
                                                       QMarginsF(6, 6, 6, 6)));
            karo->setObjectName(adlar[std::size_t(secim)]);
            // Stored and redrawn before the view is told, so the tile turns pale at once.
            connect(karo, &QAbstractButton::clicked, this, [this, secim] {
                _secimim = secim;
                Ses::ben().tik();
                _yenile();
                _oyun.sec(secim);
            });
            satir->addWidget(karo, 1);
        }
        sutun->addLayout(satir);
        return kap;
    }
    // While waiting, the icon of the tapped choice stays on view.
    if (_secimim >= 0)
        sutun->addWidget(new MakasIkon(_secimim, 56), 0, Qt::AlignHCenter);
    // secildi tells whether this seat has chosen in this throw.
    const bool secti = oge(_oyun.secildi(), ben, false);
    sutun->addWidget(adliEtiket(QStringLiteral("bekleme"),
                                secti ? QStringLiteral("Seçtin ✓  Rakip bekleniyor…") : QStringLiteral("Sıra diğer oyuncuda, seçimler gizli."),
                                tema::yazi(16, sayfa::gri()), Qt::AlignCenter));
    return kap;
}

// ---------------------------------------------------------------- battleship

namespace {

// A column of the panel's widgets at their natural heights, kept to the top.
QWidget* panelSutunu(std::initializer_list<QWidget*> ogeler, QVBoxLayout** yerlesim = nullptr)
{
    // When the caller asks for the layout, no stretch is added, so the caller can append widgets
    // and its own stretch; otherwise a stretch keeps the column at the top.
    auto* kap = new QWidget;
    auto* y = new QVBoxLayout(kap);
    y->setContentsMargins(0, 4, 0, 4);
    y->setSpacing(6);
    for (QWidget* w : ogeler)
        y->addWidget(w);
    if (yerlesim)
        *yerlesim = y;
    else
        y->addStretch(1);
    return kap;
}

// A sea drawn a little inside its board box, so its outline is not cut at
// the window's edge; taps are read in the same place.
constexpr qreal denizPayi = 2;

void denizCiz(QPainter& p, QSizeF boyut, const AmiralBoyayici& boyayici)
{
    // For example, a 300×300 box draws a 296×296 sea moved 2 right and 2 down.
    p.translate(denizPayi, denizPayi);
    boyayici.ciz(p, boyut - QSizeF(2 * denizPayi, 2 * denizPayi));
}

std::optional<int> denizdeHucre(QPointF yer, QSizeF boyut)
{
    // The point is moved and the size shrunk by the same margin as the drawing, so a tap maps to
    // the cell drawn under it.
    return AmiralBoyayici::hucreBul(yer - QPointF(denizPayi, denizPayi), boyut - QSizeF(2 * denizPayi, 2 * denizPayi));
}

}  // namespace

// The layout is created before _sec runs, since each phase's widget is added to it.
AmiralGorunum::AmiralGorunum(AmiralGorunumu& oyun, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _oyun(oyun)
    , _yerlesim(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("amiralGorunum"));
    _yerlesim->setContentsMargins(0, 0, 0, 0);
    _sec();
    _oyun.bildirici()->dinle(this, [this] { _sec(); });
}

void AmiralGorunum::_sec()
{
    // The phase is named as follows. It is battle once the view is past placement, and waiting
    // while yerlestiren is negative. Otherwise it is placement for that seat; for example, seat 2
    // placing gives "yerlesim 2".
    const int yerlestiren = _oyun.yerlestiren();
    const QString evre = !_oyun.yerlesim() ? QStringLiteral("savas")
                         : yerlestiren < 0 ? QStringLiteral("bekle")
                                           : QStringLiteral("yerlesim %1").arg(yerlestiren);
    // In the same phase the battle only refreshes itself and the placement is left alone. The
    // waiting screen is rebuilt only when the ready list differs from the one it was built with.
    if (evre == _evre) {
        if (auto* savas = qobject_cast<AmiralSavas*>(_icerik))
            savas->yenile();
        // The placement keeps its own state; the waiting lines are built
        // again when a seat becomes ready.
        if (evre != QLatin1String("bekle") || _oyun.hazir() == _bekleyenHazir)
            return;
    }
    // The ready list is remembered so the next notification can tell whether the waiting lines
    // must change.
    _bekleyenHazir = _oyun.hazir();
    _evre = evre;
    // The old phase may be the one whose button asked for this change.
    if (_icerik) {
        _icerik->hide();
        _icerik->deleteLater();
    }
    if (evre == QLatin1String("savas")) {
        _icerik = new AmiralSavas(_oyun);
    } else if (evre == QLatin1String("bekle")) {
        auto* kutu = new QWidget;
        auto* y = new QVBoxLayout(kutu);
        y->setContentsMargins(16, 12, 16, 12);
        y->setSpacing(4);
        y->addWidget(sayfa::etiket(QStringLiteral("Filo hazırlanıyor…"), tema::baslikYazi(28), Qt::AlignCenter));
        const auto& hazir = _oyun.hazir();
        // One line per seat, ticked and in ink once ready; a missing entry reads as not ready.
        for (int i = 0; i < int(_oyun.oyuncular().size()); ++i) {
            const bool h = oge(hazir, i, false);
            y->addWidget(adliEtiket(QStringLiteral("hazir%1").arg(i),
                                    (h ? QStringLiteral("✓ ") : QStringLiteral("… ")) + koltukAdi(_oyun, i),
                                    tema::yazi(20, h ? QColor::fromRgba(tema::murekkep) : sayfa::gri())));
        }
        y->addWidget(sayfa::etiket(QStringLiteral("Herkes hazır olunca savaş başlar."), tema::yazi(14, sayfa::gri()), Qt::AlignCenter));
        auto* kap = new QWidget;
        kap->setObjectName(QStringLiteral("amiralBekle"));
        auto* orta = new QGridLayout(kap);
        orta->addWidget(sayfa::kart(kutu), 0, 0, Qt::AlignCenter);
        _icerik = kap;
    } else {
        _icerik = new AmiralYerlesim(_oyun, yerlestiren);
    }
    // Each new phase widget is added to the same layout after the old one was hidden.
    _yerlesim->addWidget(_icerik);
}

// The sea shows only the ships placed so far, and a tap on a cell goes to dokun.
AmiralYerlesim::AmiralYerlesim(AmiralGorunumu& oyun, int koltuk, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _oyun(oyun)
    , _koltuk(koltuk)
    , _tahta(tahta_ekranlari::kareKutu(
          [this](QPainter& p, QSizeF boyut) { denizCiz(p, boyut, AmiralBoyayici{.gemiler = dolu()}); },
          [this](QPointF yer, QSizeF boyut) {
              if (const auto hucre = denizdeHucre(yer, boyut))
                  dokun(*hucre);
          }))
    , _baslik(adliEtiket(QStringLiteral("yerlesimBasligi"), {}, tema::yazi(18)))
{
    setObjectName(QStringLiteral("amiralYerlesim"));
    // panelSutunu hands back the panel's layout, so _panelYenile can rebuild everything under the
    // title.
    QWidget* panel = panelSutunu({_baslik}, &_panel);
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(tahta_ekranlari::tahtaDuzeni(_tahta, panel));
    _panelYenile();
    // The title follows the view: a joined device learns the names with the
    // host's first state.
    const auto baslikYenile = [this] {
        _baslik->setText(koltukAdi(_oyun, _koltuk) + QStringLiteral(": gemilerini yerleştir"));
    };
    baslikYenile();
    _oyun.bildirici()->dinle(this, baslikYenile);
}

// The cells of all placed ships; an unplaced slot adds none.
std::set<int> AmiralYerlesim::dolu() const
{
    std::set<int> hucreler;
    for (const auto& gemi : _gemiler) {
        if (gemi)
            hucreler.insert(gemi->begin(), gemi->end());
    }
    return hucreler;
}

// The first of the five ship slots that holds the cell, if any.
std::optional<int> AmiralYerlesim::_gemiBul(int hucre) const
{
    for (int k = 0; k < 5; ++k) {
        const auto& gemi = _gemiler[std::size_t(k)];
        if (gemi && std::find(gemi->begin(), gemi->end(), hucre) != gemi->end())
            return k;
    }
    return std::nullopt;
}

// A tap on a placed ship lifts it and selects it. A tap elsewhere with a ship selected places that
// ship from the tapped cell, running right or down. A tap with nothing selected only clears the
// error.
void AmiralYerlesim::dokun(int hucre)
{
    _hata.clear();
    if (const auto k = _gemiBul(hucre)) {
        _gemiler[std::size_t(*k)].reset();
        _secili = *k;
    } else if (_secili) {
        const int boy = boylar[std::size_t(*_secili)];
        // Cells run 0..99 as row × 10 + column; for example, cell 47 is row 4, column 7. A
        // horizontal ship of 4 there is moved back to column 6, taking cells 46..49.
        int r = hucre / 10;
        int c = hucre % 10;
        // A ship that would leave the sea is moved back inside.
        if (_yonYatay)
            c = std::min(c, 10 - boy);
        else
            r = std::min(r, 10 - boy);
        std::vector<int> hucreler;
        for (int i = 0; i < boy; ++i)
            hucreler.push_back(r * 10 + c + (_yonYatay ? i : 10 * i));
        const auto dolular = dolu();
        // On an overlap the ship stays unplaced and selected, and the error is shown.
        if (std::any_of(hucreler.begin(), hucreler.end(), [&](int h) { return dolular.contains(h); })) {
            _hata = QStringLiteral("Gemiler üst üste olamaz.");
        } else {
            _gemiler[std::size_t(*_secili)] = std::move(hucreler);
            _secili.reset();
            // After a placement the first empty slot is selected next, or none once all five are
            // placed.
            for (int k = 0; k < 5 && !_secili; ++k) {
                if (!_gemiler[std::size_t(k)])
                    _secili = k;
            }
        }
    }
    _panelYenile();
}

void AmiralYerlesim::_cipSec(int k)
{
    // Picking a chip lifts that ship off the sea even if it was placed, so it can be put down
    // again.
    _gemiler[std::size_t(k)].reset();
    _secili = k;
    _panelYenile();
}

void AmiralYerlesim::_karistir()
{
    // The generator is a static local, kept across calls. The random fleet fills the slots in
    // order, and slots beyond the fleet's size stay empty.
    static Rastgele rastgele;
    const AmiralFilosu filo = amiralRastgeleFilo(rastgele);
    for (std::size_t k = 0; k < 5; ++k)
        _gemiler[k] = k < filo.size() ? std::optional(filo[k]) : std::nullopt;
    _secili.reset();
    _hata.clear();
    _panelYenile();
}

void AmiralYerlesim::_temizle()
{
    // All five slots are emptied and the first ship is selected.
    _gemiler = {};
    _secili = 0;
    _hata.clear();
    _panelYenile();
}

void AmiralYerlesim::_hazir()
{
    AmiralFilosu filo;
    // Only a complete fleet is sent; a missing ship returns without a message.
    for (const auto& gemi : _gemiler) {
        if (!gemi)
            return;
        filo.push_back(*gemi);
    }
    // On acceptance the view moves on and this placement goes with it.
    if (const auto ret = _oyun.filoGonder(filo)) {
        // A returned text is the view's refusal and is shown as the error; the placement stays.
        _hata = *ret;
        _panelYenile();
    }
}

void AmiralYerlesim::_panelYenile()
{
    // The sea is repainted and the panel rebuilt from the slots, the selection, the direction and
    // the error.
    _tahta->update();
    // The panel under the title is rebuilt, its old widgets deleted later:
    // one of them may be the button whose click got here.
    while (_panel->count() > 1) {
        // Item 0 is the title and stays. Items taken out are deleted at once, and their widgets
        // are deleted later.
        QLayoutItem* oge = _panel->takeAt(1);
        if (QWidget* w = oge->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete oge;
    }
    auto* hata = adliEtiket(QStringLiteral("hata"), _hata, tema::yazi(14, QColor::fromRgba(tema::kirmizi)));
    // A fixed height keeps the controls below from moving when an error appears or clears.
    hata->setFixedHeight(20);
    _panel->addWidget(hata);
    // The chips in a row that wraps at the panel's width.
    auto* cipler = new Akis(Qt::AlignLeft, 6);
    cipler->setObjectName(QStringLiteral("gemiCipleri"));
    std::vector<QWidget*> cipListesi;
    for (int k = 0; k < 5; ++k) {
        const bool konuldu = _gemiler[std::size_t(k)].has_value();
        // The selected chip is pale, a placed one green and the rest white. The chip shows the
        // ship's length as squares, so a ship of 3 reads "■■■", with a tick once placed.
        const QRgb dolgu = _secili == k ? tema::soluk : konuldu ? sayfa::yesil : sayfa::beyaz;
        auto* cip = sayfa::buton(QString(boylar[std::size_t(k)], QChar(0x25A0)) + (konuldu ? QStringLiteral(" ✓") : QString()),
                                 dolgu, 15, [this, k] { _cipSec(k); });
        cip->setObjectName(QStringLiteral("gemi%1").arg(k));
        cipListesi.push_back(cip);
    }
    cipler->koy(std::move(cipListesi));
    _panel->addWidget(cipler);
    auto* satir1 = new QHBoxLayout;
    satir1->addWidget(sayfa::buton(_yonYatay ? QStringLiteral("Yön: yatay ↔") : QStringLiteral("Yön: dikey ↕"), sayfa::beyaz, 15, [this] {
        _yonYatay = !_yonYatay;
        _panelYenile();
    }));
    satir1->addWidget(sayfa::buton(QStringLiteral("Karıştır"), sayfa::beyaz, 15, [this] { _karistir(); }));
    auto* satir2 = new QHBoxLayout;
    satir2->addWidget(sayfa::buton(QStringLiteral("Temizle"), sayfa::beyaz, 15, [this] { _temizle(); }), 1);
    auto* hazir = sayfa::buton(QStringLiteral("Hazırım"), sayfa::yesil, 18, [this] { _hazir(); });
    // "Hazırım" is enabled only with all five ships placed.
    hazir->setEnabled(std::all_of(_gemiler.begin(), _gemiler.end(), [](const auto& g) { return g.has_value(); }));
    satir2->addWidget(hazir, 2);
    // Each button row goes into its own container widget. The rebuild loop only deletes the
    // widgets it takes out, so this way the buttons go with their row.
    for (auto* satir : {satir1, satir2}) {
        auto* kap = new QWidget;
        satir->setContentsMargins(0, 0, 0, 0);
        kap->setLayout(satir);
        _panel->addWidget(kap);
    }
    _panel->addWidget(sayfa::etiket(QStringLiteral("Gemi seç, haritaya dokun. Yerleştirilen gemiye dokunursan kalkar."),
                                    tema::yazi(13, sayfa::gri())));
    _panel->addStretch(1);
}

// The sea of one seat: its title line over the grid, whose shot cells ring
// for 900 ms when they change.
class AmiralSavas::Deniz : public QWidget {
public:
    // Taps count only on a sea this device may shoot at now (hedefMi), and the cell goes to the
    // view's hamle for this seat. The animation watches the seat's shot list and repaints the
    // board while a changed cell rings.
    Deniz(AmiralSavas& savas, int koltuk)
        : _savas(savas)
        , _koltuk(koltuk)
        , _baslik(new TekSatirYazi({}, tema::yazi(14), Qt::AlignCenter))
        , _tahta(tahta_ekranlari::kareKutu([this](QPainter& p, QSizeF boyut) { _ciz(p, boyut); },
                                           [this](QPointF yer, QSizeF boyut) {
                                               if (!_savas.hedefMi(_koltuk))
                                                   return;
                                               if (const auto hucre = denizdeHucre(yer, boyut))
                                                   _savas._oyun.hamle(_koltuk, *hucre);
                                           }))
        , _anim(new DegisimAnim([this] { return _atis(); }, [this](const std::set<int>&, double) { _tahta->update(); },
                                _tahta))
    {
        setObjectName(QStringLiteral("deniz%1").arg(koltuk));
        _baslik->setObjectName(QStringLiteral("denizBasligi"));
        auto* y = new QVBoxLayout(this);
        y->setContentsMargins(0, 0, 0, 0);
        y->setSpacing(2);
        y->addWidget(_baslik);
        y->addWidget(_anim, 1);
        yenile();
    }

    void yenile()
    {
        // The animation is updated first, so the cells that just changed start ringing with this
        // state.
        _anim->guncelle();
        const AmiralGorunumu& o = _savas._oyun;
        // The own ships are read with the game's changes, not at each paint:
        // the device's fleet slot is cleared by the host's next game, and a
        // finished game on show keeps the ships it ended with.
        _gemiler.clear();
        // Ships are known only for this device's own seat, from benimFilom; other seas show none.
        if (_koltuk == o.ben() && AmiralGorunumu::benimFilom) {
            for (const auto& gemi : *AmiralGorunumu::benimFilom)
                _gemiler.insert(gemi.begin(), gemi.end());
        }
        const bool hedef = _savas.hedefMi(_koltuk);
        const int kalan = oge(o.kalanGemi(), _koltuk, 0);
        // For example, a target sea of another seat with 3 ships and 2 shots reads "🎯 <name> suyu
        // · 3 gemi · 2 atış"; a sea with no ships left reads "elendi".
        QString metin = hedef ? QStringLiteral("🎯 ") : QString();
        metin += _koltuk == o.ben() ? QStringLiteral("Senin suyun") : koltukAdi(o, _koltuk) + QStringLiteral(" suyu");
        metin += QStringLiteral(" · ") + (kalan > 0 ? QStringLiteral("%1 gemi").arg(kalan) : QStringLiteral("elendi"));
        if (hedef)
            metin += QStringLiteral(" · %1 atış").arg(oge(o.hak(), _koltuk, 0));
        _baslik->metinAyarla(metin);
        // A target title is drawn in ink and the others in grey.
        _baslik->stilAyarla(tema::yazi(14, hedef ? QColor::fromRgba(tema::murekkep) : sayfa::gri()));
        _tahta->update();
    }

    TahtaKutusu* tahta() const { return _tahta; }
    const QString& baslik() const { return _baslik->metin(); }

private:
    std::vector<int> _atis() const
    {
        const auto& atis = _savas._oyun.atis();
        // The seat's shot list, or 100 zeros (an untouched 10×10 sea) when the seat has no entry.
        return tahtada(_koltuk, atis.size()) ? atis[std::size_t(_koltuk)] : std::vector<int>(100, 0);
    }

    void _ciz(QPainter& p, QSizeF boyut) const
    {
        const AmiralGorunumu& o = _savas._oyun;
        // The painter gets the own ships, the ringing cells with the animation's progress, the
        // shots and the seat's last shot.
        denizCiz(p, boyut,
                 AmiralBoyayici{.gemiler = _gemiler,
                       .yeniVurulan = _anim->degisen(),
                       .anim = _anim->t(),
                       .atis = _atis(),
                       .sonAtis = o.sonAtis(_koltuk)});
    }

    AmiralSavas& _savas;
    int _koltuk;
    TekSatirYazi* _baslik;
    TahtaKutusu* _tahta;
    DegisimAnim* _anim;
    std::set<int> _gemiler;
};

int AmiralSavas::sutunSayisi(int koltuk, bool yatay)
{
    // The first argument is the number of seas. Only up to two seas in portrait get a single
    // column; for example, 3 seas in portrait get 2 columns and 2 rows.
    return koltuk <= 2 && !yatay ? 1 : 2;
}

bool AmiralSavas::hedefMi(int koltuk) const
{
    // A sea is a target when it is this device's turn, the sea is not the current player's own,
    // the view gives at least one shot on it, and it still has ships.
    return _oyun.benimSiram() && koltuk != _oyun.sira() && oge(_oyun.hak(), koltuk, 0) >= 1
           && oge(_oyun.kalanGemi(), koltuk, 0) >= 1;
}

AmiralSavas::AmiralSavas(AmiralGorunumu& oyun, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _oyun(oyun)
    , _haklar(adliEtiket(QStringLiteral("haklar"), {}, tema::yazi(14, sayfa::gri())))
    , _skor(adliEtiket(QStringLiteral("skorSatiri"), {}, tema::yazi(14)))
{
    setObjectName(QStringLiteral("amiralSavas"));
    const int n = int(_oyun.oyuncular().size());
    for (int i = 0; i < n; ++i)
        _denizler.push_back(new Deniz(*this, i));
    // The lambda builds the grid for the given orientation, placing the same sea widgets again.
    auto* denizler = new YonluDuzen([this, n](bool yatay) {
        auto* kap = new QWidget;
        auto* izgara = new QGridLayout(kap);
        izgara->setContentsMargins(0, 0, 0, 0);
        izgara->setSpacing(10);
        const int sutun = sutunSayisi(n, yatay);
        for (int i = 0; i < n; ++i)
            izgara->addWidget(_denizler[std::size_t(i)], i / sutun, i % sutun);
        // An empty slot in the last row keeps the width of a sea.
        for (int c = 0; c < sutun; ++c)
            izgara->setColumnStretch(c, 1);
        // (n + sutun - 1) / sutun rounds up; for example, 3 seas in 2 columns take 2 rows.
        for (int r = 0; r < (n + sutun - 1) / sutun; ++r)
            izgara->setRowStretch(r, 1);
        return kap;
    });
    auto* panel = panelSutunu(
        {tahta_ekranlari::siraSatiri(_oyun, QStringLiteral("{ad}: rakip haritalarından birine dokun"),
                                     QStringLiteral("{ad} atış yapıyor…")),
         _haklar, _skor,
         sayfa::etiket(QStringLiteral("İsabet +1 ve aynı haritada yeni atış · gemi batırmak +3 · filoyu bitirmek +5"),
                       tema::yazi(12, sayfa::gri()))});
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(tahta_ekranlari::tahtaDuzeni(denizler, panel));
    // Filled once here; AmiralGorunum calls yenile on later notifications while the battle stays
    // on screen.
    yenile();
}

void AmiralSavas::yenile()
{
    // Each sea is refreshed, then the shot rights are listed as "name ×count" for seats above 0.
    // The line is hidden when nobody has any, and the scores are updated.
    for (Deniz* d : _denizler)
        d->yenile();
    QStringList haklar;
    for (int i = 0; i < int(_oyun.oyuncular().size()); ++i) {
        if (const int h = oge(_oyun.hak(), i, 0); h > 0)
            haklar << QStringLiteral("%1 ×%2").arg(koltukAdi(_oyun, i)).arg(h);
    }
    _haklar->setText(QStringLiteral("Atış hakkı: ") + haklar.join(QStringLiteral(" · ")));
    _haklar->setVisible(!haklar.isEmpty());
    _skor->setText(tahta_ekranlari::skorSatiri(_oyun));
}

// ---------------------------------------------------------------- draw and guess

// The picture; on the drawer's device while the round runs every press,
// move and release of a pointer on it becomes a stroke.
class CizGorunum::Tuval : public QWidget {
public:
    explicit Tuval(CizGorunum& ekran)
        : _ekran(ekran)
    {
        setObjectName(QStringLiteral("tuval"));
        // At most the side the screen asks for; less rather than pushing the
        // window wider while the screen turns.
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
        CizBoyayici{.cizgiler = _ekran._oyun.cizgiler(), .sinyal = _ekran._oyun.sinyal()}.bagla(this);
    }

    void kenarAyarla(int kenar)
    {
        // Only a changed side asks the layout again, so resizes that keep the same side cost
        // nothing.
        if (kenar == _kenar)
            return;
        _kenar = kenar;
        updateGeometry();
    }
    QSize sizeHint() const override { return {_kenar, _kenar}; }
    QSize minimumSizeHint() const override { return {90, 90}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        CizBoyayici{.cizgiler = _ekran._oyun.cizgiler(), .sinyal = _ekran._oyun.sinyal()}.ciz(p, size());
    }
    void mousePressEvent(QMouseEvent* olay) override
    {
        // A press starts a stroke in the chosen colour at the point scaled to 0..1000 by the
        // canvas width, but only while this device may draw.
        if (!_ekran._cizebilir())
            return;
        const auto [x, y] = nokta(olay->position(), width());
        _ekran._oyun.cizBasla(_ekran._renk, x, y);
    }
    void mouseMoveEvent(QMouseEvent* olay) override
    {
        // A move with no button held is hover and adds no point.
        if (!_ekran._cizebilir() || olay->buttons() == Qt::NoButton)
            return;
        const auto [x, y] = nokta(olay->position(), width());
        _ekran._oyun.cizEkle(x, y);
    }
    void mouseReleaseEvent(QMouseEvent*) override
    {
        // A release ends the stroke only while drawing is allowed.
        if (_ekran._cizebilir())
            _ekran._oyun.cizBitir();
    }

private:
    CizGorunum& _ekran;
    int _kenar = 90;
};

// One colour of the palette as a circle, the chosen one with a heavy ring,
// the eraser with the cleaning icon; a tap chooses it for the next strokes.
class CizGorunum::Renk : public QWidget {
public:
    static constexpr int cap = 30;

    Renk(CizGorunum& ekran, int indeks)
        : _ekran(ekran)
        , _indeks(indeks)
    {
        setObjectName(QStringLiteral("renk%1").arg(indeks));
        // Room for the heavy ring outside the circle.
        setFixedSize(cap + 4, cap + 4);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF d(2, 2, cap, cap);
        p.setBrush(QColor::fromRgba(cizPaleti[std::size_t(_indeks)]));
        // The chosen colour gets a 4 px ring and the others 1.5 px.
        p.setPen(QPen(QColor::fromRgba(tema::murekkep), _indeks == _ekran._renk ? 4 : 1.5));
        p.drawEllipse(d.adjusted(1, 1, -1, -1));
        // The eraser index (silgi) carries the broom over its circle.
        if (_indeks == silgi)
            tahta_boyayicilari::ortaliYaz(p, QStringLiteral("🧹"), d.center(), 16, sayfa::gri());
    }
    void mouseReleaseEvent(QMouseEvent* olay) override
    {
        // A release away from the circle (a press dragged off it) chooses nothing.
        if (olay->button() != Qt::LeftButton || !rect().contains(olay->position().toPoint()))
            return;
        _ekran._renk = _indeks;
        // Every palette item repaints, so the old choice loses its heavy ring.
        for (QWidget* w : _ekran._palet->ogeler())
            w->update();
    }

private:
    CizGorunum& _ekran;
    int _indeks;
};

int CizGorunum::tuvalKenari(QSizeF alan)
{
    // In landscape the side is the height, at most 55% of the width, kept in 90..900; for example,
    // 1200×700 gives min(700, 660) = 660. In portrait it is the width, leaving 230 for the rest of
    // the column, kept in 120..900; for example, 400×800 gives min(400, 570) = 400.
    const qreal g = alan.width();
    const qreal y = alan.height();
    if (g > y)
        return int(std::clamp(std::min(y, 0.55 * g), 90.0, 900.0));
    return int(std::clamp(std::min(g, y - 230), 120.0, 900.0));
}

std::pair<int, int> CizGorunum::nokta(QPointF yer, qreal kenar)
{
    // A side of zero or less gives (0, 0). Otherwise each axis is scaled to 0..1000, clamped and
    // rounded; for example, x 150 on a 300 side gives 500, and a point past the edge gives 1000.
    if (kenar <= 0)
        return {0, 0};
    const auto bin = [kenar](qreal v) { return int(std::lround(std::clamp(v / kenar * 1000, 0.0, 1000.0))); };
    return {bin(yer.x()), bin(yer.y())};
}

CizGorunum::CizGorunum(CizGorunumu& oyun, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _oyun(oyun)
    , _tuval(new Tuval(*this))
    , _turSatiri(adliEtiket(QStringLiteral("turSatiri"), {}, tema::yazi(14, sayfa::gri())))
    , _kelime(adliEtiket(QStringLiteral("kelime"), {}, tema::yazi(22)))
    , _maske(new Akis(Qt::AlignHCenter, 5))
    , _palet(new Akis(Qt::AlignLeft, 6))
    , _sohbetAlani(sayfa::kaydirmaAlani(new QWidget))
    , _girisNotu(adliEtiket(QStringLiteral("girisNotu"), {}, tema::yazi(15, sayfa::gri())))
    , _giris(new QWidget)
    , _tahmin(new QLineEdit)
    , _gonderDugmesi(sayfa::buton(QStringLiteral("Gönder"), sayfa::yesil, 16, [this] { _gonder(); }))
{
    // The palette holds every colour with the clear button last, and the chat list has a stretch
    // on top. YonluDuzen puts the canvas beside the column in landscape and above the palette in
    // portrait.
    setObjectName(QStringLiteral("cizGorunum"));
    _maske->setObjectName(QStringLiteral("maske"));
    // A long word wraps its cells in rows close together.
    _maske->satirAraligiAyarla(2);
    // The colours in a row that wraps at the view's width, the bin at its end.
    _palet->setObjectName(QStringLiteral("palet"));
    std::vector<QWidget*> renkler;
    for (int i = 0; i < int(cizPaleti.size()); ++i)
        renkler.push_back(new Renk(*this, i));
    auto* temizle = new QToolButton;
    temizle->setObjectName(QStringLiteral("Temizle"));
    temizle->setToolTip(QStringLiteral("Temizle"));
    temizle->setText(QStringLiteral("🗑"));
    temizle->setAutoRaise(true);
    temizle->setFont(tema::yazi(20).font);
    // The bin clears the picture through the view.
    connect(temizle, &QToolButton::clicked, this, [this] { _oyun.temizle(); });
    renkler.push_back(temizle);
    _palet->koy(std::move(renkler));

    auto* sohbetIcerik = new QWidget;
    _sohbet = new QVBoxLayout(sohbetIcerik);
    _sohbet->setContentsMargins(0, 0, 0, 0);
    _sohbet->setSpacing(2);
    // The stretch at index 0 pushes the lines to the bottom; _sohbetYenile rebuilds everything
    // after it.
    _sohbet->addStretch(1);
    icerikDegistir(_sohbetAlani, sohbetIcerik);
    _sohbetAlani->setObjectName(QStringLiteral("sohbet"));

    _tahmin->setObjectName(QStringLiteral("tahmin"));
    _tahmin->setPlaceholderText(QStringLiteral("Tahminini yaz…"));
    // The field takes at most tahminSiniri characters.
    _tahmin->setMaxLength(tahminSiniri);
    _tahmin->setFont(tema::yazi(20).font);
    connect(_tahmin, &QLineEdit::returnPressed, this, [this] { _gonder(); });
    _gonderDugmesi->setFixedWidth(90);
    auto* girisSatiri = new QHBoxLayout(_giris);
    girisSatiri->setContentsMargins(0, 0, 0, 0);
    girisSatiri->setSpacing(6);
    girisSatiri->addWidget(_tahmin, 1);
    girisSatiri->addWidget(_gonderDugmesi);

    auto* bilgi = panelSutunu({_turSatiri, _kelime, _maske}, nullptr);
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(new YonluDuzen([this, bilgi](bool yatay) {
        auto* kap = new QWidget;
        auto* sutun = new QVBoxLayout;
        sutun->setContentsMargins(0, 0, 0, 0);
        sutun->setSpacing(0);
        sutun->addWidget(bilgi);
        sutun->addSpacing(6);
        // In portrait the canvas sits centred between the info and the palette; in landscape it
        // goes to the left of the whole column, kept to the top.
        if (!yatay) {
            sutun->addWidget(_tuval, 0, Qt::AlignHCenter);
            sutun->addSpacing(6);
        }
        sutun->addWidget(_palet);
        sutun->addWidget(_sohbetAlani, 1);
        sutun->addWidget(_girisNotu);
        sutun->addWidget(_giris);
        if (yatay) {
            auto* satir = new QHBoxLayout(kap);
            satir->setContentsMargins(0, 0, 0, 0);
            satir->setSpacing(12);
            satir->addWidget(_tuval, 0, Qt::AlignTop);
            satir->addLayout(sutun, 1);
        } else {
            kap->setLayout(sutun);
        }
        return kap;
    }, true));
    _yenile();
    _oyun.bildirici()->dinle(this, [this] { _yenile(); });
}

bool CizGorunum::_cizebilir() const
{
    // Drawing needs this device to be the drawer and both the round and the game to be running.
    // The palette's visibility and the canvas's pointer handlers use this check.
    return _oyun.benCizenim() && !_oyun.turBitti() && !_oyun.bitti();
}

void CizGorunum::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    // Every resize sets the canvas side from the whole view's size, through tuvalKenari.
    _tuval->kenarAyarla(tuvalKenari(size()));
}

void CizGorunum::_yenile()
{
    // The round line names the drawer (Ebe) from the view's cizen seat.
    _turSatiri->setText(QStringLiteral("Tur %1/%2 · Ebe: %3").arg(_oyun.tur()).arg(_oyun.toplamTur()).arg(koltukAdi(_oyun, _oyun.cizen())));
    const bool turBitti = _oyun.turBitti();
    const bool cizen = _oyun.benCizenim();
    // At round end the word line shows the message in red, and the drawer sees the word in Turkish
    // capitals. Guessers see the mask instead, and the word line is hidden from them.
    if (turBitti) {
        _kelime->setText(_oyun.mesaj());
        tema::uygula(_kelime, tema::yazi(20, QColor::fromRgba(tema::kirmizi)));
    } else if (cizen) {
        _kelime->setText(QStringLiteral("Çiz: ") + metin::trBuyuk(_oyun.kelime()));
        tema::uygula(_kelime, tema::yazi(22));
    }
    _kelime->setVisible(turBitti || cizen);
    _maske->setVisible(!turBitti && !cizen);
    // isVisibleTo(this) reads the visibility just set even before the view is on screen; a hidden
    // mask gets an empty list, so its cells are dropped.
    _maskeyiKoy(_maske->isVisibleTo(this) ? _oyun.maske() : QStringList());
    _palet->setVisible(_cizebilir());

    const int ben = _oyun.ben();
    const auto& bildi = _oyun.bildi();
    // bildi lists the seats that guessed right; a negative own seat never counts as one.
    const bool bildim = ben >= 0 && std::find(bildi.begin(), bildi.end(), ben) != bildi.end();
    if (cizen)
        _girisNotu->setText(QStringLiteral("Sen çiziyorsun."));
    else if (bildim)
        _girisNotu->setText(QStringLiteral("Doğru bildin ✓ Diğerleri bekleniyor…"));
    // The drawer and a seat that already guessed get a note in place of the guess line.
    _girisNotu->setVisible(cizen || bildim);
    _giris->setVisible(!cizen && !bildim);
    // The guess field and button work only while the round and the game both run.
    const bool acik = !turBitti && !_oyun.bitti();
    _tahmin->setEnabled(acik);
    _gonderDugmesi->setEnabled(acik);
    _sohbetYenile();
}

void CizGorunum::_maskeyiKoy(const QStringList& maske)
{
    // Cells are rebuilt only when the mask changed, so unrelated notifications keep the same
    // widgets.
    if (maske == _sonMaske)
        return;
    _sonMaske = maske;
    // A hidden letter as "_", a space as a narrow gap, a letter in Turkish
    // capitals as the word is written at the end.
    std::vector<QWidget*> hucreler;
    for (const QString& h : maske) {
        // A space gives a 12 px empty cell, and a hidden letter (empty string) gives "_". Any
        // other letter is shown in Turkish capitals in a 22 px cell.
        auto* hucre = sayfa::etiket(h == QLatin1String(" ") ? QString() : h.isEmpty() ? QStringLiteral("_") : metin::trBuyuk(h),
                                    tema::yazi(24), Qt::AlignCenter);
        hucre->setWordWrap(false);
        hucre->setFixedWidth(h == QLatin1String(" ") ? 12 : 22);
        hucreler.push_back(hucre);
    }
    _maske->koy(std::move(hucreler));
}

void CizGorunum::_sohbetYenile()
{
    // The chat is compared as (seat, text) pairs, with a correct-guess entry (no text) standing as
    // "\n"; only a change rebuilds the lines.
    std::vector<std::pair<int, QString>> kopya;
    for (const CizMesaj& m : _oyun.sohbet())
        kopya.emplace_back(m.kim, m.metin ? *m.metin : QStringLiteral("\n"));
    if (kopya == _sohbetKopyasi)
        return;
    _sohbetKopyasi = kopya;
    // Item 0 is the stretch and stays; the lines after it are deleted at once.
    while (_sohbet->count() > 1) {
        QLayoutItem* oge = _sohbet->takeAt(1);
        delete oge->widget();
        delete oge;
    }
    for (const CizMesaj& m : _oyun.sohbet()) {
        QLabel* satir = m.metin ? adliEtiket(QStringLiteral("sohbetSatiri"), koltukAdi(_oyun, m.kim) + QStringLiteral(": ") + *m.metin,
                                             tema::yazi(15))
                                : adliEtiket(QStringLiteral("sohbetSatiri"), QStringLiteral("✓ ") + koltukAdi(_oyun, m.kim) + QStringLiteral(" doğru bildi!"),
                                             tema::yazi(16, QColor::fromRgba(0xFF2E8B57)));
        // Plain text, so a guess is never read as rich text.
        satir->setTextFormat(Qt::PlainText);
        _sohbet->addWidget(satir);
    }
    // The newest line in sight once the list has its new height.
    QTimer::singleShot(0, _sohbetAlani, [alan = _sohbetAlani] { alan->verticalScrollBar()->setValue(alan->verticalScrollBar()->maximum()); });
}

void CizGorunum::_gonder()
{
    // Input that is blank after trimming sends nothing; after sending, the field is cleared.
    const QString metin = _tahmin->text().trimmed();
    if (metin.isEmpty())
        return;
    _oyun.tahmin(metin);
    Ses::ben().damla();
    _tahmin->clear();
}

// Each party view is registered with tahtaIle.
gorunum_kaydi::Kayit gorunumKaydi_hafiza()
{
    return gorunum_kaydi::tahtaIle<HafizaGorunum>();
}

gorunum_kaydi::Kayit gorunumKaydi_tas_kagit_makas()
{
    return gorunum_kaydi::tahtaIle<MakasGorunum>();
}

gorunum_kaydi::Kayit gorunumKaydi_amiral()
{
    return gorunum_kaydi::tahtaIle<AmiralGorunum>();
}

gorunum_kaydi::Kayit gorunumKaydi_ciz_tahmin()
{
    return gorunum_kaydi::tahtaIle<CizGorunum>();
}
