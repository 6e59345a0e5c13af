/*
 * Builds the dice game areas: ludo and two race variants ("kaz" and snakes and ladders), with a
 * shared die and roll panel. Ludo draws its pawns through a slide and an event trigger and lets a
 * tap play a pawn after the roll. The race board queues each single-token change from the view as
 * a move and plays the moves one at a time. A move brings in big dice, walks the token with ticks,
 * takes the dice away, may show an event card, then starts the next move. While anything is queued
 * or playing, the board holds the dice lock busy, which the roll panel reads.
 */
#include "ekranlar/gorunumler/zar_tahtalari.h"

#include "altyapi/degisim_bildirici.h"
#include "altyapi/zamanlayici.h"
#include "ekranlar/gorunumler/gorunum_kaydi.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "ekranlar/parcalar/tahta_ekranlari.h"
#include "ortak/ses.h"
#include "oyun_cekirdegi/ludo_motoru.h"
#include "oyun_cekirdegi/zar_yarisi_motoru.h"
#include "tema/boyayicilar/tahta_boyayicilari.h"
#include "tema/boyayicilar/yaris_boyayicilari.h"
#include "tema/ogeler/kalem_buton.h"
#include "tema/ogeler/zar_kilit.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace tahta_ekranlari;
using tahta_boyayicilari::tahtada;

namespace {

// The name of a seat for a card; "Oyuncu" for a seat the view has not.
QString kartAdi(const OyunGorunumu& oyun, int koltuk)
{
    // A seat index outside the players list falls back to the generic name instead of being looked
    // up.
    return tahtada(koltuk, oyun.oyuncular().size()) ? koltukAdi(oyun, koltuk) : QStringLiteral("Oyuncu");
}

}  // namespace

// --- The die and the roll button ---

ZarPaneli::ZarPaneli(OyunGorunumu& oyun, std::function<std::vector<int>()> zarlar, std::function<bool()> atabilir,
                     std::function<void()> at, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _zarlar(std::move(zarlar))
    , _atabilir(std::move(atabilir))
    , _zar(new Zar({}, false, false))
    , _buton(sayfa::buton(QStringLiteral("Kura çek"), sayfa::yesil, 18, [this, at = std::move(at)] {
        // A press that slipped past the disabled state still asks first.
        if (_atabilir() && !ZarKilit::ben().kapali())
            at();
    }))
{
    setObjectName(QStringLiteral("zarPaneli"));
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);
    y->addSpacing(6);
    y->addWidget(_zar, 0, Qt::AlignLeft);
    y->addSpacing(8);
    y->addWidget(_buton, 0, Qt::AlignLeft);
    // The panel listens both to the view and to the dice lock, so the button comes back when the
    // lock frees, even with no game change.
    _yenile();
    oyun.bildirici()->dinle(this, [this] { _yenile(); });
    ZarKilit::ben().dinle(this, [this] { _yenile(); });
}

void ZarPaneli::_yenile()
{
    const ZarKilit& kilit = ZarKilit::ben();
    // While the lock is busy the small die shows empty, so it does not show a roll while the board
    // is still playing moves.
    _zar->zarlarAyarla(kilit.mesgul() ? TahtaDegerleri{} : _zarlar());
    _buton->setEnabled(_atabilir() && !kilit.kapali());
}

// --- Ludo ---

LudoGorunum::LudoGorunum(LudoGorunumu& oyun, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _oyun(oyun)
    , _tahta(kareKutu(
          [this](QPainter& p, QSizeF boyut) {
              LudoBoyayici{.onceki = _kayma->onceki(), .anim = _kayma->t(), .gorunum = _oyun}.ciz(p, boyut);
          },
          [this](QPointF yer, QSizeF boyut) {
              // The slide and the dice need not end first.
              if (!_oyun.benimSiram() || !_oyun.zarAtildi())
                  return;
              // The pawn is found from the point by a hit-test painter; the engine decides what
              // playing it does.
              if (const auto k = LudoBoyayici{.gorunum = _oyun}.piyonBul(yer, boyut))
                  _oyun.piyonOyna(*k);
          }))
    , _kayma(new Kayma([this] { return piyonlar(_oyun); }, {},
                       [](const TahtaDegerleri& P, const TahtaDegerleri& N) { return kaymaSuresi(adim(P, N)); }, adim,
                       true, _tahta))
    , _olay(new OlayTetik([this] { return piyonlar(_oyun); },
                          [this](const TahtaDegerleri& P, const TahtaDegerleri& N) { return olayBul(_oyun, P, N); },
                          [] { return 1400; }, _kayma))
    // A board opened after the roll shows that roll without raising it.
    , _sahne(new ZarSahnesi(zarlar(_oyun), _olay))
    , _skor(bilgiEtiketi("skorSatiri", griYazi(14)))
{
    // The widgets nest in declaration order: the trigger wraps the slide, the dice scene wraps the
    // trigger, and the scene is placed as the board area.
    setObjectName(QStringLiteral("ludoGorunum"));
    // The roll button is live only on this device's turn before the die is thrown.
    auto* zarPaneli = new ZarPaneli(
        _oyun,
        [this] { return zarlar(_oyun); }, [this] { return _oyun.benimSiram() && !_oyun.zarAtildi(); }, [this] { _oyun.zarAt(); });
    // The prompt switches from rolling to choosing a pawn once the die is thrown.
    auto istek = [this] {
        return _oyun.zarAtildi() ? QStringLiteral("{ad}: parlayan piyonlardan birine (ya da gideceği yere) dokun")
                                 : QStringLiteral("{ad}: kura çek");
    };
    yerlestir(this, _sahne,
              yanPanel({siraSatiri(_oyun, istek, digerMetin), zarPaneli, 6, _skor,
                        kuralSatiri(QStringLiteral("Eve çıkmak için 6 at. Rakibin üstüne gelirsen onu eve yollarsın "
                                                   "(★ ve renkli kareler güvenli)."))}));
    _yenile();
    _oyun.bildirici()->dinle(this, [this] { _yenile(); });
}

TahtaDegerleri LudoGorunum::zarlar(const LudoGorunumu& oyun)
{
    // There is one die once it is thrown and none before, so the panel and the scene show blank
    // between rolls.
    return oyun.zarAtildi() ? TahtaDegerleri{oyun.zar()} : TahtaDegerleri{};
}

TahtaDegerleri LudoGorunum::piyonlar(const LudoGorunumu& oyun)
{
    // Flattens every seat's pawns in seat order. olayBul takes the seat of entry i as i / 4, which
    // matches four pawns per seat.
    TahtaDegerleri d;
    for (const auto& koltuk : oyun.piyon())
        d.insert(d.end(), koltuk.begin(), koltuk.end());
    return d;
}

// Finds the largest forward step of any pawn that was on the board before; a negative old value is
// skipped. The result is at least 1 and at most 57, and qint64 keeps the difference from
// overflowing. E.g. {3,-1,10} becoming {3,0,15} skips the second pawn and gives 5.
int LudoGorunum::adim(const TahtaDegerleri& onceki, const TahtaDegerleri& yeni)
{
    // A faulty host's numbers never give more ticks than a pawn's whole way.
    constexpr qint64 enFazla = 57;
    qint64 n = 1;
    for (std::size_t i = 0; i < std::min(onceki.size(), yeni.size()); ++i) {
        if (onceki[i] >= 0)
            n = std::max(n, qint64(yeni[i]) - onceki[i]);
    }
    return int(std::min(n, enFazla));
}

int LudoGorunum::kaymaSuresi(int n)
{
    // E.g. one step gives 720, which is raised to 900, and five steps give 2000. Seven steps give
    // 2640, which is capped at 2600.
    return std::clamp(400 + 320 * n, 900, 2600);
}

std::optional<ZarOlay> LudoGorunum::olayBul(const OyunGorunumu& oyun, const TahtaDegerleri& P,
                                            const TahtaDegerleri& N)
{
    // A pawn that was on the board (>= 0) and is now -1 was sent home; any entry that changed to
    // something other than -1 names the mover. A card needs both, from different seats. E.g. seat
    // 0 landing on seat 2's pawn qualifies. With several of either, the last index wins.
    std::optional<int> oynayan, yenilen;
    for (std::size_t i = 0; i < std::min(P.size(), N.size()); ++i) {
        const int koltuk = int(i / 4);
        if (P[i] >= 0 && N[i] == -1)
            yenilen = koltuk;
        if (N[i] != P[i] && N[i] != -1)
            oynayan = koltuk;
    }
    if (!oynayan || !yenilen || *oynayan == *yenilen)
        return std::nullopt;
    return ZarOlay{QStringLiteral("ludo"), koltukAdi(oyun, *oynayan) + QStringLiteral(" piyon yedi!"),
                   koltukAdi(oyun, *yenilen) + QStringLiteral(" oyuncusunun piyonu eve döndü."), true};
}

void LudoGorunum::_yenile()
{
    // The scene's dice are set before the trigger and the slide see the new pawns.
    _sahne->zarlarAyarla(zarlar(_oyun));
    _olay->guncelle();
    _kayma->guncelle();
    _skor->setText(skorSatiri(_oyun));
    _tahta->update();
}

// --- The dice race's board ---

ZarYarisiTahtasi::ZarYarisiTahtasi(ZarYarisiGorunumu& oyun, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _oyun(oyun)
    , _son(oyun.konum())
    , _goster(oyun.konum())
    , _c(
          1, 1.0, [this] { update(); },
          [this] {
              // A move ends only when a walk is under way, a move is held and the counter is at
              // its end. _hamleBitti clears _yuruyor, so a second end signal does nothing.
              if (_yuruyor && _hamle && _c.deger() >= 1.0)
                  _hamleBitti();
          })
    , _zc(
          380, 0.0,
          [this] {
              // The big dice get the dice counter's value as their progress.
              if (_buyuk)
                  _buyuk->tAyarla(_zc.deger());
          },
          [this] {
              // Only the end at 0 with dice up counts, which is the dice going away after
              // _hamleBitti called geri. Then the dice are removed, any pending card starts and
              // the lock is refreshed. The forward end at 1 returns here and does nothing.
              if (_zc.deger() > 0.0 || !_zarlar)
                  return;
              _zarlariKaldir();
              _devam();
              _kilitle();
          })
    , _oc(
          2800, 1.0,
          [this] {
              // The card follows the card counter only while a card is shown.
              if (_olay)
                  _kart->vAyarla(_oc.deger());
          },
          [this] {
              // When a card's time runs out, it hides and the queue moves on to the next move.
              if (!_olay)
                  return;
              _olay.reset();
              _kart->gizle();
              _siradaki();
          })
    , _kart(new OlayKartKatmani(1, this))
{
    // The card layer is a child that covers the board; resizeEvent keeps it the board's size.
    setObjectName(QStringLiteral("zarYarisiTahtasi"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(60, 60);
}

ZarYarisiTahtasi::~ZarYarisiTahtasi()
{
    // Timers are dropped and counters stopped first, so none calls back into a board being
    // destroyed. Then this board's hold on the dice lock is released.
    _zamanlayicilar.clear();
    _c.durdur();
    _zc.durdur();
    _oc.durdur();
    ZarKilit::ben().mesgulAyarla(this, false, true);
}

bool ZarYarisiTahtasi::_mesgul() const
{
    // The board is busy while a move plays, dice are up, a card shows or moves wait in the queue.
    return _hamle || _zarlar || _olay || !_kuyruk.empty();
}

void ZarYarisiTahtasi::_kilitle(bool insa)
{
    ZarKilit::ben().mesgulAyarla(this, _mesgul(), insa);
}

void ZarYarisiTahtasi::guncelle()
{
    const auto& konum = _oyun.konum();
    // An unchanged position needs nothing.
    if (konum == _son)
        return;
    int degisen = 0;
    if (konum.size() == _son.size()) {
        for (std::size_t i = 0; i < konum.size(); ++i)
            degisen += konum[i] != _son[i];
    }
    // Only a change in exactly one token animates; a size change, or two or more changed tokens,
    // counts as a jump. E.g. {3,7} to {3,11} queues a move, while {3,7} to {0,0} resets.
    if (degisen != 1) {
        // A new game, a reset, another table: the tokens jump.
        _sifirla();
        _son = konum;
        _goster = konum;
        update();
        return;
    }
    // The dice are read now, together with the change, so the move keeps the roll that made it.
    _kuyruk.push_back({_son, konum, _oyun.zar()});
    _son = konum;
    // A move starts at once only when the board is idle; otherwise it waits until the current
    // chain reaches _siradaki.
    if (!_hamle && !_zarlar && !_olay)
        _siradaki();
    _kilitle(true);
}

int ZarYarisiTahtasi::hamleSuresi(double agirlik)
{
    // 260 ms per unit of path weight, kept between 0.9 and 7 seconds. E.g. weight 10 gives 2600,
    // and weight 2 gives 520, which is raised to 900.
    return int(std::clamp(std::llround(260 * agirlik), 900LL, 7000LL));
}

void ZarYarisiTahtasi::_siradaki()
{
    // With an empty queue the board goes idle and frees the lock.
    if (_kuyruk.empty()) {
        _hamle.reset();
        _kilitle();
        return;
    }
    Hamle h = std::move(_kuyruk.front());
    _kuyruk.pop_front();
    // A backlog larger than hizliEsigi plays the move quick, so the board catches up with the
    // view.
    h.hizli = _kuyruk.size() > hizliEsigi;
    const double w = ZarYarisiBoyayici::yolAgirligi(_oyun.tur(), h.onceki, h.sonraki, h.zarlar);
    // A quick move walks its path in a short slide, with no dice, ticks or card.
    const int uzunluk = h.hizli ? 300 : hamleSuresi(w);
    int giris = 0;
    // A full move with dice first brings in the big dice over the board, with the card layer
    // raised above them. The walk then waits 950 ms for the dice.
    if (!h.hizli && !h.zarlar.empty()) {
        _zarlar = h.zarlar;
        delete _buyuk;
        _buyuk = new BuyukZar(h.zarlar, this);
        _buyuk->setGeometry(rect());
        _buyuk->show();
        _kart->raise();
        _zc.ileri();
        giris = 950;
    }
    _hamle = std::move(h);
    // Each move gets a number. Delayed timers check it, so a timer left from a replaced move does
    // nothing.
    const int no = ++_hamleNo;
    _zamanlayicilar.clear();
    // The walk counter restarts from 0 with the new length and runs once the start timer fires
    // after giris.
    _c.sureAyarla(uzunluk);
    _c.degerAyarla(0);
    _yuruyor = true;
    auto baslat = std::make_unique<Sayac>();
    baslat->birKez(giris, [this, no] {
        if (_hamle && no == _hamleNo)
            _c.ileri();
    });
    _zamanlayicilar.push_back(std::move(baslat));
    if (!_hamle->hizli) {
        // One tick per unit of weight, 1 to 30, spread over the first 92% of the walk. E.g. weight
        // 4 over 2000 ms without dice ticks at 460, 920, 1380 and 1840.
        const int tikler = int(std::clamp(std::llround(w), 1LL, 30LL));
        for (int j = 1; j <= tikler; ++j) {
            auto tik = std::make_unique<Sayac>();
            tik->birKez(giris + std::llround(uzunluk * double(j) / tikler * 0.92), [this, no] {
                if (_hamle && no == _hamleNo)
                    Ses::ben().tik();
            });
            _zamanlayicilar.push_back(std::move(tik));
        }
    }
    update();
}

void ZarYarisiTahtasi::_hamleBitti()
{
    // The end position is stored for the idle paint before the move is dropped. The card is worked
    // out from the finished move unless the move was quick. If dice are up they leave first and
    // their end calls _devam; otherwise _devam runs at once.
    _yuruyor = false;
    _goster = _hamle->sonraki;
    _bekleyenOlay = _hamle->hizli ? std::nullopt : olayBul(_oyun.tur(), _oyun, *_hamle);
    _hamle.reset();
    if (_zarlar)
        _zc.geri();
    else
        _devam();
    update();
}

void ZarYarisiTahtasi::_devam()
{
    // The pending card is taken and cleared in one step, so it cannot show twice; with no card the
    // queue moves straight on.
    std::optional<ZarOlay> olay = std::exchange(_bekleyenOlay, std::nullopt);
    if (!olay) {
        _siradaki();
        return;
    }
    _olay = olay;
    Ses::ben().olay(olay->iyi, Ses::tohum(olay->ikon + olay->baslik + olay->metin));
    // The card covers the whole board, and the card counter times how long it stays.
    _kart->setGeometry(rect());
    _kart->goster(*olay);
    _oc.ileri();
}

void ZarYarisiTahtasi::_zarlariKaldir()
{
    _zarlar.reset();
    delete _buyuk;
    _buyuk = nullptr;
}

void ZarYarisiTahtasi::_sifirla()
{
    // Drops everything in flight and puts the counters at their resting ends: walk done, card
    // done, dice away. Then the lock is updated.
    _zamanlayicilar.clear();
    _kuyruk.clear();
    _hamle.reset();
    _olay.reset();
    _bekleyenOlay.reset();
    _zarlariKaldir();
    _kart->gizle();
    _yuruyor = false;
    _c.degerAyarla(1);
    _oc.degerAyarla(1);
    _zc.degerAyarla(0);
    _kilitle(true);
}

void ZarYarisiTahtasi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // While a move plays, the painter gets both positions and the walk's progress; otherwise it
    // draws the last shown position.
    if (_hamle) {
        ZarYarisiBoyayici{.gorunum = _oyun,
                          .onceki = _hamle->onceki,
                          .konum = _hamle->sonraki,
                          .zarlar = _hamle->zarlar,
                          .anim = _c.deger()}
            .ciz(p, size());
    } else {
        ZarYarisiBoyayici{.gorunum = _oyun, .konum = _goster}.ciz(p, size());
    }
}

void ZarYarisiTahtasi::resizeEvent(QResizeEvent*)
{
    // Keeps the card and the big dice covering the whole board.
    _kart->setGeometry(rect());
    if (_buyuk)
        _buyuk->setGeometry(rect());
}

std::optional<ZarOlay> ZarYarisiTahtasi::olayBul(const QString& tur, const OyunGorunumu& oyun, const Hamle& hamle)
{
    const bool kaz = tur == QLatin1String("kaz");
    const ZarTahtasi& tahta = zarTahtasi(tur);
    // Exactly one token may differ; no change or more than one change gives no card.
    if (hamle.onceki.size() != hamle.sonraki.size())
        return std::nullopt;
    std::optional<int> k;
    for (std::size_t i = 0; i < hamle.onceki.size(); ++i) {
        if (hamle.onceki[i] == hamle.sonraki[i])
            continue;
        if (k)
            return std::nullopt;
        k = int(i);
    }
    if (!k)
        return std::nullopt;
    const QString ad = kartAdi(oyun, *k);
    const qint64 G = tahta.bitis;
    const qint64 s = hamle.onceki[std::size_t(*k)];
    const qint64 e = hamle.sonraki[std::size_t(*k)];
    const qint64 d = std::accumulate(hamle.zarlar.begin(), hamle.zarlar.end(), qint64(0));
    // A faulty host's squares or dice tell nothing the board could show.
    if (s < 0 || s > G || e < 0 || e > G || d < 0 || d > 6 * qint64(std::max<std::size_t>(1, hamle.zarlar.size())))
        return std::nullopt;
    // This is the landing square before any bounce. On kaz, a move past the end bounces back by
    // the excess: f = 2G − d − s. E.g. with G = 63, s = 60 and d = 7, f = 67 > 63, so 126 − 7 − 60
    // = 59. On the other board, overshooting gives no card.
    qint64 f = s + d;
    bool fazla = false;
    if (f > G) {
        if (!kaz)
            return std::nullopt;
        fazla = true;
        f = 2 * G - d - s;
    }
    std::optional<qint64> r;
    // Landing on a kaz square moves on by d again, bouncing the same way, at most six times. r
    // keeps the first kaz square for the card. E.g. with kaz squares at 9 and 18, s = 0 and d = 9:
    // f goes 9, 18, 27 and r = 9.
    for (int i = 0; i < 6 && tahta.kazlar.contains(int(f)); ++i) {
        if (!r)
            r = f;
        f = f + d > G ? 2 * G - d - f : f + d;
    }
    const QString fs = QString::number(f), es = QString::number(e);
    // A jump from the final square counts only if the view's end is its target. On the other board
    // an upward jump is a ladder and a downward one a snake. On kaz the square's name picks the
    // card, and any other name gives none.
    if (const auto hedef = tahta.atlama(int(f)); hedef && e == *hedef) {
        const QString ts = QString::number(*hedef);
        if (!kaz) {
            if (f < *hedef)
                return ZarOlay{QStringLiteral("merdiven"), ad + QStringLiteral(" merdiveni buldu!"),
                               fs + QStringLiteral(". kareden ") + ts + QStringLiteral(". kareye çıktı."), true};
            return ZarOlay{QStringLiteral("yilan"), ad + QStringLiteral(" yılana yakalandı!"),
                           fs + QStringLiteral(". kareden ") + ts + QStringLiteral(". kareye düştü."), false};
        }
        const QString kare = tahta.ad(int(f));
        if (kare == QStringLiteral("Köprü"))
            return ZarOlay{QStringLiteral("kopru"), ad + QStringLiteral(" köprüden geçti!"),
                           fs + QStringLiteral(". kareden ") + ts + QStringLiteral(". kareye atladı."), true};
        if (kare == QLatin1String("Labirent"))
            return ZarOlay{QStringLiteral("labirent"), ad + QStringLiteral(" labirentte kayboldu!"),
                           fs + QStringLiteral(". kareden ") + ts + QStringLiteral(". kareye geri gitti."), false};
        if (kare == QStringLiteral("Ölüm"))
            return ZarOlay{QStringLiteral("olum"), ad + QStringLiteral(" öldü!"),
                           fs + QStringLiteral(". kareden başa, 0. kareye döndü."), false};
        return std::nullopt;
    }
    // Otherwise a waiting square at the end gives a card with its turn count from the table; names
    // other than Kuyu and Hapis get the han card.
    if (const auto bekle = tahta.beklemeler.find(int(e)); bekle != tahta.beklemeler.end()) {
        const QString kare = tahta.ad(int(e));
        const QString metin = QString::number(bekle->second) + QStringLiteral(" tur bekleyecek.");
        if (kare == QLatin1String("Kuyu"))
            return ZarOlay{QStringLiteral("kuyu"), ad + QStringLiteral(" kuyuya düştü!"), metin, false};
        if (kare == QLatin1String("Hapis"))
            return ZarOlay{QStringLiteral("hapis"), ad + QStringLiteral(" hapse düştü!"), metin, false};
        return ZarOlay{QStringLiteral("han"), ad + QStringLiteral(" hana girdi."), metin, false};
    }
    // A kaz card comes before the bounce card; a bounce with no other event gives the fazla card.
    if (r)
        return ZarOlay{QStringLiteral("kaz"), ad + QStringLiteral(" kaza denk geldi!"),
                       QString::number(*r) + QStringLiteral(". kare kaz karesi: aynı kadar daha ilerledi (") + es
                           + QStringLiteral(". kare)."),
                       true};
    if (fazla)
        return ZarOlay{QStringLiteral("fazla"), ad + QStringLiteral(" fazla attı!"),
                       QStringLiteral("Bitişten geri döndü: ") + es + QStringLiteral(". kare."), false};
    return std::nullopt;
}

// --- The dice race ---

ZarYarisiGorunum::ZarYarisiGorunum(ZarYarisiGorunumu& oyun, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _oyun(oyun)
    , _tahta(new ZarYarisiTahtasi(oyun))
{
    setObjectName(QStringLiteral("zarYarisiGorunum"));
    auto* zarPaneli = new ZarPaneli(
        _oyun, [this] { return _oyun.zar(); }, [this] { return _oyun.benimSiram(); }, [this] { _oyun.zarAt(); });
    // The rules line is chosen by the variant the view reports.
    const QString kural = _oyun.tur() == QLatin1String("kaz")
        ? QStringLiteral("Kaz: aynı kadar tekrar ilerle · Köprü 6→12 · Han 1 tur · Kuyu 2 tur · Labirent →30 · "
                         "Hapis 3 tur · Ölüm →başlangıç.")
        : QStringLiteral("Yeşil çizgi merdiven (yukarı), kırmızı çizgi yılan (aşağı). 6 atarsan tekrar atarsın.");
    yerlestir(
        this, _tahta,
        yanPanel({siraSatiri(_oyun, QStringLiteral("{ad}: kura çek"), digerMetin), zarPaneli, 6, kuralSatiri(kural)}));
    // The race board does not listen to the view itself; this notice feeds it each change, while
    // the panel listens on its own.
    _oyun.bildirici()->dinle(this, [this] { _tahta->guncelle(); });
}

gorunum_kaydi::Kayit gorunumKaydi_ludo()
{
    return gorunum_kaydi::tahtaIle<LudoGorunum>();
}

// Both race codes build the same view; the board reads its variant from tur().
gorunum_kaydi::Kayit gorunumKaydi_kaz()
{
    return gorunum_kaydi::tahtaIle<ZarYarisiGorunum>();
}

gorunum_kaydi::Kayit gorunumKaydi_yilan_merdiven()
{
    return gorunum_kaydi::tahtaIle<ZarYarisiGorunum>();
}
