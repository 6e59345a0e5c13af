/*
 * Four two-player board screens follow one pattern: a board box whose paint callback builds a
 * painter over the game and whose tap callback turns a hit into a move on this device's turn, an
 * animation wrapper that compares board values on each refresh, a side panel of turn, seat and
 * score lines, and a _yenile run once at construction and on every change notice. Each
 * gorunumKaydi_ entry puts its screen in the board frame with the end clock.
 */
#include "ekranlar/gorunumler/iki_kisilik_tahtalar.h"

#include "altyapi/degisim_bildirici.h"
#include "ekranlar/gorunumler/gorunum_kaydi.h"
#include "ekranlar/parcalar/tahta_animasyonlari.h"
#include "ekranlar/parcalar/tahta_ekranlari.h"
#include "oyun_cekirdegi/dort_motoru.h"
#include "oyun_cekirdegi/mangala_motoru.h"
#include "oyun_cekirdegi/reversi_motoru.h"
#include "oyun_cekirdegi/ultimate_motoru.h"
#include "tema/boyayicilar/bitis.h"
#include "tema/boyayicilar/izgara_boyayicilari.h"

#include <QBoxLayout>
#include <QLabel>

using namespace tahta_ekranlari;

// --- Mangala ---

MangalaGorunum::MangalaGorunum(MangalaGorunumu& oyun, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _oyun(oyun)
    , _tahta(oranliKutu(
          [this](QPainter& p, QSizeF boyut) {
              // The painter is rebuilt on every paint from the animation's changed pits and
              // progress, so it holds nothing between paints.
              MangalaBoyayici{.degisen = _anim->degisen(), .anim = _anim->t(), .gorunum = _oyun}.ciz(p, boyut);
          },
          [this](QPointF yer, QSizeF boyut) {
              // Taps off this device's turn are dropped here, before any hit test.
              if (!_oyun.benimSiram())
                  return;
              // A painter over the game alone is enough for the hit test; a tap outside every pit
              // makes no move.
              if (const auto c = MangalaBoyayici{.gorunum = _oyun}.cukurBul(yer, boyut))
                  _oyun.hamle(*c);
          },
          8 / 3.4))
    , _anim(new DegisimAnim([this] { return tahtaDegerleri(_oyun.cukur()); }, {}, _tahta))
    , _koltuklar(bilgiEtiketi("koltukSatiri", griYazi(14)))
    , _skor(bilgiEtiketi("skorSatiri", tema::yazi(15)))
{
    setObjectName(QStringLiteral("mangalaGorunum"));
    // The animation wrapper, not the bare box, goes into the layout, with the panel of turn line,
    // seats, score and rule.
    yerlestir(this, _anim,
              yanPanel({siraSatiri(_oyun, QStringLiteral("{ad}: bir çukura dokun"), digerMetin), _koltuklar, _skor,
                        kuralSatiri(QStringLiteral("Son taş depoda biterse tekrar oynarsın; boş çukurda biterse "
                                                   "karşıdakini alırsın."))}));
    // _yenile runs before listening so the labels and the animation's baseline hold the opening
    // state.
    _yenile();
    _oyun.bildirici()->dinle(this, [this] { _yenile(); });
}

void MangalaGorunum::_yenile()
{
    // The animation updates first so the repaint below already sees the newly changed pits.
    _anim->guncelle();
    // Seat 1 is named as the top side and seat 0 as the bottom.
    _koltuklar->setText(QStringLiteral("Üst: %1 · Alt: %2").arg(koltukAdi(_oyun, 1), koltukAdi(_oyun, 0)));
    _skor->setText(skorSatiri(_oyun));
    _tahta->update();
}

// --- Reversi ---

ReversiGorunum::ReversiGorunum(ReversiGorunumu& oyun, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _oyun(oyun)
    , _tahta(kareKutu(
          [this](QPainter& p, QSizeF boyut) {
              // The end clock comes from the frame through the board box, and the flipped discs
              // with their progress come from the animation.
              ReversiBoyayici{.bitisMs = BitisZamani::of(_tahta),
                              .cevrilen = _anim->degisen(),
                              .anim = _anim->t(),
                              .gorunum = _oyun}
                  .ciz(p, boyut);
          },
          [this](QPointF yer, QSizeF boyut) {
              if (!_oyun.benimSiram())
                  return;
              // The hit test is static: only the tap's place and the box size pick the cell.
              if (const auto h = ReversiBoyayici::hucreBul(yer, boyut))
                  _oyun.hamle(*h);
          }))
    , _anim(new DegisimAnim([this] { return tahtaDegerleri(_oyun.tahta()); }, {}, _tahta))
    , _skor(bilgiEtiketi("skorSatiri", tema::yazi(16)))
{
    setObjectName(QStringLiteral("reversiGorunum"));
    yerlestir(
        this, _anim,
        yanPanel({siraSatiri(_oyun, QStringLiteral("{ad}: noktalı karelerden birine dokun"), digerMetin), _skor}));
    _yenile();
    _oyun.bildirici()->dinle(this, [this] { _yenile(); });
}

void ReversiGorunum::_yenile()
{
    _anim->guncelle();
    _skor->setText(skorSatiri(_oyun));
    _tahta->update();
}

// --- Connect four ---

DortGorunum::DortGorunum(DortGorunumu& oyun, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _oyun(oyun)
    , _tahta(oranliKutu(
          [this](QPainter& p, QSizeF boyut) {
              // The painter gets the board before the last change and the slide's progress,
              // alongside the end clock.
              DortBoyayici{.gorunum = _oyun,
                           .bitisMs = BitisZamani::of(_tahta),
                           .onceki = _kayma->onceki(),
                           .anim = _kayma->t()}
                  .ciz(p, boyut);
          },
          [this](QPointF yer, QSizeF boyut) {
              // Besides the turn, a round that has ended takes no drops.
              if (!_oyun.benimSiram() || _oyun.turBitti())
                  return;
              // A tap anywhere in a column picks that column; the disc's row is left to the game.
              if (const auto s = DortBoyayici::sutunBul(yer, boyut))
                  _oyun.birak(*s);
          },
          7.0 / 6))
    , _kayma(sabitKayma([this] { return tahtaDegerleri(_oyun.tahta()); }, 650, _tahta))
    , _koltuklar(bilgiEtiketi("koltukSatiri", griYazi(14)))
    , _tur(bilgiEtiketi("turSatiri", tema::yazi(15)))
{
    setObjectName(QStringLiteral("dortGorunum"));
    // The slide wrapper goes into the layout, as the animation does on the other animated boards.
    yerlestir(this, _kayma,
              yanPanel({siraSatiri(_oyun, QStringLiteral("{ad}: bir sütuna dokun, taş en alta düşer"), digerMetin),
                        _koltuklar, _tur,
                        kuralSatiri(QStringLiteral("Yatay, dikey ya da çapraz 4 taşı yan yana getiren turu alır."))}));
    _yenile();
    _oyun.bildirici()->dinle(this, [this] { _yenile(); });
}

void DortGorunum::_yenile()
{
    // The slide updates before the labels so the repaint starts from the board before this notice.
    _kayma->guncelle();
    _koltuklar->setText(koltukAdi(_oyun, 0) + QStringLiteral(" · ") + koltukAdi(_oyun, 1));
    // The round line shows only in a match of more than one round; round 2 of 3 reads "Tur 2/3 — "
    // followed by the score.
    _tur->setVisible(_oyun.toplamTur() > 1);
    _tur->setText(QStringLiteral("Tur %1/%2 — %3").arg(_oyun.tur()).arg(_oyun.toplamTur()).arg(skorSatiri(_oyun)));
    _tahta->update();
}

// --- Ultimate XOX ---

UltimateGorunum::UltimateGorunum(UltimateGorunumu& oyun, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _oyun(oyun)
    , _tahta(kareKutu([this](QPainter& p, QSizeF boyut) { UltimateBoyayici{.gorunum = _oyun}.ciz(p, boyut); },
                      [this](QPointF yer, QSizeF boyut) {
                          // Taps off this device's turn make no move.
                          if (!_oyun.benimSiram())
                              return;
                          if (const auto h = UltimateBoyayici::hucreBul(yer, boyut))
                              _oyun.hamle(*h);
                      }))
    , _koltuklar(bilgiEtiketi("koltukSatiri", griYazi(14)))
    , _skor(bilgiEtiketi("skorSatiri", tema::yazi(15)))
{
    setObjectName(QStringLiteral("ultimateGorunum"));
    // With no animation here, the plain box itself goes into the layout.
    yerlestir(this, _tahta,
              yanPanel({siraSatiri(_oyun, QStringLiteral("{ad}: sarı tahtada bir kareye dokun"), digerMetin),
                        _koltuklar, _skor}));
    _yenile();
    _oyun.bildirici()->dinle(this, [this] { _yenile(); });
}

// Nothing animates here, so a refresh only rewrites the labels and repaints.
void UltimateGorunum::_yenile()
{
    // Seat 0 is shown as X and seat 1 as O.
    _koltuklar->setText(QStringLiteral("X: %1 · O: %2").arg(koltukAdi(_oyun, 0), koltukAdi(_oyun, 1)));
    _skor->setText(skorSatiri(_oyun));
    _tahta->update();
}

// The frame makes this screen with the game's view cast to its type, since the table is keyed by
// the game id.
gorunum_kaydi::Kayit gorunumKaydi_mangala()
{
    return gorunum_kaydi::tahtaIle<MangalaGorunum>();
}

gorunum_kaydi::Kayit gorunumKaydi_reversi()
{
    return gorunum_kaydi::tahtaIle<ReversiGorunum>();
}

gorunum_kaydi::Kayit gorunumKaydi_dort_baglanti()
{
    return gorunum_kaydi::tahtaIle<DortGorunum>();
}

gorunum_kaydi::Kayit gorunumKaydi_ultimate_xox()
{
    return gorunum_kaydi::tahtaIle<UltimateGorunum>();
}
