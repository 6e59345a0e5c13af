/*
 * Builds the game areas for draughts, chess and morris. Each wraps a square board box: its paint
 * callback hands the view, the selection and the slide's progress to a stone painter, and its tap
 * callback maps a point to a cell. Draughts and chess keep a tapped cell as the selection and send
 * a move only when the view's flat list of move pairs has it; chess also holds a pawn's move back
 * until a piece is chosen. Every change notice from the view reruns _yenile, which advances the
 * slide, rewrites the labels and repaints.
 */
#include "ekranlar/gorunumler/tas_tahtalari.h"

#include "altyapi/degisim_bildirici.h"
#include "ekranlar/gorunumler/gorunum_kaydi.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "ekranlar/parcalar/tahta_ekranlari.h"
#include "oyun_cekirdegi/dama_motoru.h"
#include "oyun_cekirdegi/degirmen_motoru.h"
#include "oyun_cekirdegi/satranc_motoru.h"
#include "tema/boyayicilar/bitis.h"
#include "tema/boyayicilar/tahta_boyayicilari.h"
#include "tema/boyayicilar/tas_boyayicilari.h"
#include "tema/ogeler/kalem_buton.h"

#include <QBoxLayout>
#include <QLabel>

#include <algorithm>

using namespace tahta_ekranlari;
using tahta_boyayicilari::tahtada;

namespace {

const QString benimMetin = QStringLiteral("{ad}: bir taşını seç, sonra gideceği yere dokun");
// A cell some legal move starts from (the even places of the flat list).
bool baslangic(const std::vector<int>& hamleler, int hucre)
{
    // The list is flat pairs (start, end), and stepping by two with i + 1 < size ignores a
    // trailing odd entry. E.g. for {12,20,12,21,5,13}, cells 12 and 5 are starts and 20 is not.
    for (std::size_t i = 0; i + 1 < hamleler.size(); i += 2) {
        if (hamleler[i] == hucre)
            return true;
    }
    return false;
}

// Some legal move goes from bas to son.
bool yasal(const std::vector<int>& hamleler, int bas, int son)
{
    // Both halves must match the same pair: for {12,20,5,13}, 12 to 13 is not legal even though 12
    // starts a move and 13 ends one.
    for (std::size_t i = 0; i + 1 < hamleler.size(); i += 2) {
        if (hamleler[i] == bas && hamleler[i + 1] == son)
            return true;
    }
    return false;
}

// The stored selection is shown only when it is set, it is this device's turn and the cell still
// starts a legal move. Otherwise the result is -1, so a selection made stale by the other side's
// move disappears without being cleared.
template <typename Gorunum>
int gosterilen(const Gorunum& oyun, int secili)
{
    return secili >= 0 && oyun.benimSiram() && baslangic(oyun.hamleler(), secili) ? secili : -1;
}

// The last move's king distance as the view tells it.
template <typename Gorunum>
int sonAdim(const Gorunum& oyun)
{
    // The same distance sets both the slide's length and its tick count in tasKaymasi.
    return kralAdimi(oyun.sonBas(), oyun.sonSon());
}

// The pieces slide over the board: for the length the game gives the last
// move's king distance, with a tick per cell, without the dice lock.
template <typename Gorunum>
Kayma* tasKaymasi(Gorunum& oyun, int (*sure)(int), QWidget* tahta)
{
    // The board values are read on each update, but the two length lambdas ignore the boards and
    // use only the view's last start and end. oyun is captured by reference, so the view must
    // outlive the slide.
    return new Kayma([&oyun] { return tahtaDegerleri(oyun.tahta()); }, {},
                     [&oyun, sure](const TahtaDegerleri&, const TahtaDegerleri&) { return sure(sonAdim(oyun)); },
                     [&oyun](const TahtaDegerleri&, const TahtaDegerleri&) { return sonAdim(oyun); }, false, tahta);
}

}  // namespace

// --- Draughts ---

DamaGorunum::DamaGorunum(DamaGorunumu& oyun, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _oyun(oyun)
    , _tahta(kareKutu(
          [this](QPainter& p, QSizeF boyut) {
              // A painter is built fresh for each paint from the current view, the shown selection
              // and the slide's previous board and progress.
              DamaBoyayici{.gorunum = _oyun,
                           .bitisMs = BitisZamani::of(_tahta),
                           .secili = gosterilenSecim(),
                           .onceki = _kayma->onceki(),
                           .anim = _kayma->t()}
                  .ciz(p, boyut);
          },
          [this](QPointF yer, QSizeF boyut) {
              // A tap off the board gives no cell and is ignored; the turn check is done in
              // _dokun.
              if (const auto h = DamaBoyayici::hucreBul(yer, boyut))
                  _dokun(*h);
          }))
    , _kayma(tasKaymasi(_oyun, kaymaSuresi, _tahta))
    , _olay(new OlayTetik([this] { return tahtaDegerleri(_oyun.tahta()); },
                          [this](const TahtaDegerleri& P, const TahtaDegerleri& N) { return olayBul(_oyun, P, N); },
                          [this] { return kaymaSuresi(sonAdim(_oyun)); }, _kayma))
    , _koltuklar(bilgiEtiketi("koltukSatiri", griYazi(14)))
    , _skor(bilgiEtiketi("skorSatiri", tema::yazi(15)))
{
    // The initializers rely on declaration order: _tahta exists before _kayma is built on it, and
    // _kayma exists before _olay is built on it.
    setObjectName(QStringLiteral("damaGorunum"));
    // _olay goes in as the board area. The side panel holds the turn line, the seats, the score
    // and the rules.
    yerlestir(this, _olay,
              yanPanel({siraSatiri(_oyun, benimMetin, digerMetin), _koltuklar, _skor,
                        kuralSatiri(QStringLiteral("Taşlar ileri ve yana gider; yemek zorunludur (en çok yiyen dizi). "
                                                   "Son sıraya ulaşan taş dama olur."))}));
    // Fills the labels before the first notice arrives; after that every view change reruns
    // _yenile.
    _yenile();
    _oyun.bildirici()->dinle(this, [this] { _yenile(); });
}

int DamaGorunum::gosterilenSecim() const
{
    return gosterilen(_oyun, _secili);
}

int DamaGorunum::kaymaSuresi(int n)
{
    // E.g. one cell gives 350 + 140 = 490 and six cells give 1190. Seven cells give 1330, which is
    // capped to 1300, and zero would give 350, which is raised to 450.
    return std::clamp(350 + 140 * n, 450, 1300);
}

std::optional<ZarOlay> DamaGorunum::olayBul(const DamaGorunumu& oyun, const TahtaDegerleri& P,
                                            const TahtaDegerleri& N)
{
    // A man (seat 0 or 1) that ends the move as a king (2 or 3); any other
    // value is no piece this game knows.
    const int a = oyun.sonBas(), b = oyun.sonSon();
    // Indexes off either board return none before anything is read, so a bad last move cannot read
    // out of range.
    if (!tahtada(a, P.size()) || !tahtada(b, N.size()))
        return std::nullopt;
    const int once = P[std::size_t(a)], sonra = N[std::size_t(b)];
    // A king that moves, or a man that stays a man, gives no card.
    if ((once != 0 && once != 1) || (sonra != 2 && sonra != 3))
        return std::nullopt;
    // sonra % 2 picks the seat from the king value: 2 gives seat 0 and 3 gives seat 1.
    return ZarOlay{QStringLiteral("dama"), koltukAdi(oyun, sonra % 2) + QStringLiteral(" süper taş (dama) yaptı!"),
                   QStringLiteral("Artık her yöne istediği kadar gidebilir."), true};
}

void DamaGorunum::_dokun(int hucre)
{
    // Off turn, a tap does not even change the selection.
    if (!_oyun.benimSiram())
        return;
    const auto hamleler = _oyun.hamleler();
    const int s = gosterilenSecim();
    // A tap on a legal target of the shown selection makes the move. The selection is cleared and
    // the board refreshed before the move is sent, so the change notice that follows finds no
    // stale selection.
    if (s >= 0 && yasal(hamleler, s, hucre)) {
        _secili = -1;
        _yenile();
        _oyun.hamle(s, hucre);
        return;
    }
    // Any other tap reselects. A cell that starts a move becomes the selection, so tapping the
    // selected piece again keeps it; any other cell clears the selection.
    _secili = baslangic(hamleler, hucre) ? hucre : -1;
    _yenile();
}

void DamaGorunum::_yenile()
{
    _kayma->guncelle();
    _olay->guncelle();
    // Seat 0 plays from the bottom and seat 1 from the top.
    _koltuklar->setText(QStringLiteral("Alt: %1 · Üst: %2").arg(koltukAdi(_oyun, 0), koltukAdi(_oyun, 1)));
    _skor->setText(QStringLiteral("Yenen taş — ") + skorSatiri(_oyun));
    _tahta->update();
}

// --- Chess ---

SatrancGorunum::SatrancGorunum(SatrancGorunumu& oyun, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _oyun(oyun)
    , _tahta(kareKutu(
          [this](QPainter& p, QSizeF boyut) {
              // siyahAltta tells the painter which side is drawn at the bottom, so the drawing and
              // the hit test below must agree on it.
              SatrancBoyayici{.gorunum = _oyun,
                              .secili = gosterilenSecim(),
                              .onceki = _kayma->onceki(),
                              .anim = _kayma->t(),
                              .siyahAltta = _oyun.siyahAltta(),
                              .bitisMs = BitisZamani::of(_tahta)}
                  .ciz(p, boyut);
          },
          [this](QPointF yer, QSizeF boyut) {
              // Hit testing needs only the view and the orientation, so a minimal painter is
              // enough; the cell a point maps to depends on siyahAltta.
              if (const auto h = SatrancBoyayici{.gorunum = _oyun, .siyahAltta = _oyun.siyahAltta()}.hucreBul(yer, boyut))
                  _dokun(*h);
          }))
    , _kayma(tasKaymasi(_oyun, kaymaSuresi, _tahta))
    , _koltuklar(bilgiEtiketi("koltukSatiri", griYazi(14)))
    , _skor(bilgiEtiketi("skorSatiri", tema::yazi(15)))
    , _terfiKutusu(new QWidget)
{
    setObjectName(QStringLiteral("satrancGorunum"));
    _terfiKutusu->setObjectName(QStringLiteral("terfiKutusu"));
    auto* terfi = new QVBoxLayout(_terfiKutusu);
    terfi->setContentsMargins(0, 6, 0, 0);
    terfi->setSpacing(0);
    terfi->addWidget(sayfa::etiket(QStringLiteral("Piyon terfi ediyor, ne olsun?"), tema::yazi(15)));
    terfi->addSpacing(4);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->setSpacing(6);
    // The letter goes with the move as the chosen piece: queen, rook, bishop and knight.
    const std::pair<const char*, const char*> taslar[] = {{"Vezir", "q"}, {"Kale", "r"}, {"Fil", "b"}, {"At", "n"}};
    for (const auto& [ad, harf] : taslar) {
        auto* b = sayfa::buton(QString::fromUtf8(ad), sayfa::yesil, 15,
                               [this, h = QString::fromLatin1(harf)] { _terfiEt(h); });
        // Four share the landscape panel's 260: they give up their side padding.
        b->setMinimumWidth(40);
        dugmeler->addWidget(b, 1);
    }
    terfi->addLayout(dugmeler);
    // Chess has no event trigger, so the slide itself is the board area.
    yerlestir(this, _kayma,
              yanPanel({siraSatiri(_oyun, benimMetin, digerMetin), _koltuklar, _skor, _terfiKutusu,
                        kuralSatiri(QStringLiteral("Şahı mat eden kazanır. Yeşil nokta gidilebilecek kare, kırmızı "
                                                   "halka alınabilecek taş."))}));
    _yenile();
    _oyun.bildirici()->dinle(this, [this] { _yenile(); });
}

int SatrancGorunum::gosterilenSecim() const
{
    return gosterilen(_oyun, _secili);
}

std::optional<std::pair<int, int>> SatrancGorunum::gosterilenTerfi() const
{
    // A pending promotion stays stored off turn but is hidden. _terfiEt reads it through here, so
    // a press off turn sends nothing.
    return _oyun.benimSiram() ? _terfi : std::nullopt;
}

int SatrancGorunum::kaymaSuresi(int n)
{
    // E.g. a one-cell move gives 480 and four cells give 870. Six cells give 1130, which is capped
    // at 1100.
    return std::clamp(350 + 130 * n, 450, 1100);
}

bool SatrancGorunum::terfiMi(int bas, int son) const
{
    const auto& tahta = _oyun.tahta();
    if (!tahtada(bas, tahta.size()))
        return false;
    const int tas = tahta[std::size_t(bas)];
    // Only values 0 and 1 pass tas >= 0 together with tas / 2 == 0. On an 8-wide board, cells
    // below 8 and from 56 up are the edge rows. E.g. value 1 moving from 49 to 57 asks for a
    // piece.
    return tas >= 0 && tas / 2 == 0 && (son < 8 || son >= 56);
}

void SatrancGorunum::_dokun(int hucre)
{
    if (!_oyun.benimSiram())
        return;
    const auto& hamleler = _oyun.hamleler();
    const int s = gosterilenSecim();
    if (s >= 0 && yasal(hamleler, s, hucre)) {
        // Nothing is sent and the selection stays, so the chosen pawn keeps showing while the
        // buttons appear.
        if (terfiMi(s, hucre)) {
            // Nothing goes until the piece is chosen.
            _terfi = std::pair{s, hucre};
            _yenile();
            return;
        }
        // A plain move clears both the selection and any pending promotion before it is sent.
        _secili = -1;
        _terfi.reset();
        _yenile();
        _oyun.hamle(s, hucre);
        return;
    }
    // A tap elsewhere drops a pending promotion, so the buttons hide and another piece can be
    // chosen.
    _terfi.reset();
    _secili = baslangic(hamleler, hucre) ? hucre : -1;
    _yenile();
}

void SatrancGorunum::_terfiEt(const QString& harf)
{
    // The pending move is read through gosterilenTerfi before it is cleared, so a press off turn
    // only clears state. As in _dokun, state is reset and the board refreshed before the move is
    // sent.
    const auto terfi = gosterilenTerfi();
    _terfi.reset();
    _secili = -1;
    _yenile();
    if (terfi)
        _oyun.hamle(terfi->first, terfi->second, harf);
}

void SatrancGorunum::_yenile()
{
    _kayma->guncelle();
    // Only seats 0 and 1 play; any other white seat names nobody.
    const int beyaz = _oyun.beyaz();
    const bool bilinen = beyaz == 0 || beyaz == 1;
    // With an unknown white seat, both names are left blank.
    _koltuklar->setText(QStringLiteral("Beyaz: %1 · Siyah: %2")
                            .arg(bilinen ? koltukAdi(_oyun, beyaz) : QString(),
                                 bilinen ? koltukAdi(_oyun, 1 - beyaz) : QString()));
    _skor->setText(QStringLiteral("Alınan taş değeri — ") + skorSatiri(_oyun));
    // The buttons are visible exactly while a promotion waits on this device's turn.
    _terfiKutusu->setVisible(gosterilenTerfi().has_value());
    _tahta->update();
}

// --- Nine men's morris ---

DegirmenGorunum::DegirmenGorunum(DegirmenGorunumu& oyun, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _oyun(oyun)
    , _tahta(kareKutu(
          [this](QPainter& p, QSizeF boyut) {
              DegirmenBoyayici{.gorunum = _oyun,
                               .bitisMs = BitisZamani::of(_tahta),
                               .onceki = _kayma->onceki(),
                               .anim = _kayma->t()}
                  .ciz(p, boyut);
          },
          [this](QPointF yer, QSizeF boyut) {
              // Morris keeps no selection of its own. Each tap on a point goes to the engine,
              // which decides whether it places, selects, moves or takes, and istek reads the
              // engine's secili() back for the prompt.
              if (!_oyun.benimSiram())
                  return;
              if (const auto n = DegirmenBoyayici::noktaBul(yer, boyut))
                  _oyun.dokun(*n);
          }))
    , _kayma(sabitKayma([this] { return tahtaDegerleri(_oyun.tahta()); }, 600, _tahta))
    , _elde(bilgiEtiketi("eldeSatiri", tema::yazi(15)))
    , _skor(bilgiEtiketi("skorSatiri", griYazi(14)))
{
    setObjectName(QStringLiteral("degirmenGorunum"));
    // The slide is the board area. The turn line gets istek as a function, so its text follows the
    // phase of the game.
    yerlestir(this, _kayma,
              yanPanel({siraSatiri(_oyun, [this] { return istek(); }, digerMetin), _elde, _skor,
                        kuralSatiri(QStringLiteral("Üç taşı yan yana getirince (değirmen) rakibin bir taşını alırsın. "
                                                   "3 taşı kalan oyuncu uçar."))}));
    _yenile();
    _oyun.bildirici()->dinle(this, [this] { _yenile(); });
}

QString DegirmenGorunum::istek() const
{
    // The checks run in order: a pending take comes before placing, and placing comes before
    // moving. E.g. a mill made while placing asks for a take first.
    if (_oyun.almali())
        return QStringLiteral("{ad}: kırmızı halkalı rakip taşlardan birini al");
    const int sira = _oyun.sira();
    // The seat is checked to be 0 or 1 before elde is indexed; a player with stones still in hand
    // places.
    if (sira >= 0 && sira < 2 && _oyun.elde()[std::size_t(sira)] >= 1)
        return QStringLiteral("{ad}: boş bir noktaya taş koy");
    // With no stones in hand, no selected stone asks for a stone to slide, and a selected stone
    // asks for its target.
    if (_oyun.secili() < 0)
        return QStringLiteral("{ad}: kaydıracağın taşa dokun");
    return QStringLiteral("{ad}: gideceği noktaya dokun");
}

void DegirmenGorunum::_yenile()
{
    _kayma->guncelle();
    const auto& elde = _oyun.elde();
    _elde->setText(QStringLiteral("Elde: %1 %2 · %3 %4")
                       .arg(koltukAdi(_oyun, 0))
                       .arg(elde[0])
                       .arg(koltukAdi(_oyun, 1))
                       .arg(elde[1]));
    // The score line follows the stones-in-hand line.
    _skor->setText(QStringLiteral("Alınan taş — ") + skorSatiri(_oyun));
    _tahta->update();
}

// These table entries build the views as board screens; TahtaOyunGorunumu finds an entry by the
// game's code.
gorunum_kaydi::Kayit gorunumKaydi_dama()
{
    return gorunum_kaydi::tahtaIle<DamaGorunum>();
}

gorunum_kaydi::Kayit gorunumKaydi_satranc()
{
    return gorunum_kaydi::tahtaIle<SatrancGorunum>();
}

gorunum_kaydi::Kayit gorunumKaydi_degirmen()
{
    return gorunum_kaydi::tahtaIle<DegirmenGorunum>();
}
