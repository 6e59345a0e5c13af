/*
 * Builds the game screens of dots and boxes, tic-tac-toe and hangman on top of each game's view
 * object. Each constructor sets up a board box with two lambdas. The paint lambda hands drawing to
 * the game's painter, and the tap lambda turns a point into a move through the view; a side panel
 * of status labels sits beside the board. _yenile fills the labels from the view and repaints the
 * board. It runs once in the constructor and then on every notification of the view's notifier.
 * The functions at the end register each view class with gorunum_kaydi.
 */
#include "ekranlar/gorunumler/kucuk_oyun_gorunumleri.h"

#include "altyapi/degisim_bildirici.h"
#include "ekranlar/gorunumler/gorunum_kaydi.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "ekranlar/parcalar/akis.h"
#include "ekranlar/parcalar/q_klavye.h"
#include "ekranlar/parcalar/tahta_ekranlari.h"
#include "oyun_cekirdegi/asmaca_motoru.h"
#include "oyun_cekirdegi/nokta_kutu_motoru.h"
#include "oyun_cekirdegi/xox_motoru.h"
#include "tema/boyayicilar/izgara_boyayicilari.h"
#include "tema/boyayicilar/kelime_ogeleri.h"
#include "tema/boyayicilar/nokta_boyayici.h"
#include "tema/stil/tema.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Hangman keys for letters already said are coloured with these: green when the letter is in the
// word, red when it is not.
constexpr QRgb yesilTus = tema::yesil;
constexpr QRgb kirmiziTus = tema::solukKirmizi;

using tahta_ekranlari::bilgiEtiketi;

// The name of the seat whose turn it is, as koltukAdi gives it for the view's current sira.
QString siradakiAd(const OyunGorunumu& oyun)
{
    return tahta_ekranlari::koltukAdi(oyun, oyun.sira());
}

}  // namespace

// A tap off this device's turn is dropped before any hit test. Otherwise the painter maps the
// point to an edge (horizontal or not, row, column), and only a found edge becomes cizgiYap.
NoktaGorunum::NoktaGorunum(NoktaGorunumu& oyun, bool, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _oyun(oyun)
    , _tahta(tahta_ekranlari::kareKutu(
          [this](QPainter& p, QSizeF boyut) { NoktaBoyayici{.gorunum = _oyun}.ciz(p, boyut); },
          [this](QPointF yer, QSizeF boyut) {
              if (!_oyun.benimSiram())
                  return;
              if (const auto k = NoktaBoyayici{.gorunum = _oyun}.kenarBul(yer, boyut))
                  _oyun.cizgiYap(k->yatay, k->satir, k->sutun);
          }))
    , _mesaj(new Mesaj)
    , _sira(bilgiEtiketi("siraSatiri", tema::yazi(17)))
{
    setObjectName(QStringLiteral("noktaGorunum"));
    auto* ipucu = sayfa::etiket(QStringLiteral("Kutuyu kapatan tekrar oynar."),
                                tema::yazi(14, QColor::fromRgba(tema::griMurekkep)));
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(tahta_ekranlari::tahtaDuzeni(_tahta, tahta_ekranlari::yanPanel({_mesaj, _sira, ipucu})));
    // Filled once before listening, so the labels are not empty until the first notification;
    // after that each notification refreshes them, with this widget as the listener's owner.
    _yenile();
    _oyun.bildirici()->dinle(this, [this] { _yenile(); });
}

void NoktaGorunum::_yenile()
{
    _mesaj->setText(_oyun.mesaj());
    // The final board names nobody to play.
    if (_oyun.bitti())
        _sira->clear();
    else
        _sira->setText(siradakiAd(_oyun)
                       + (_oyun.benimSiram() ? QStringLiteral(": iki nokta arasına dokun") : QStringLiteral(" oynuyor…")));
    _tahta->update();
}

// Taps are dropped off turn and also between rounds (turBitti), so a finished board takes no move
// before the next round starts. hucreBul is static and needs only the point and the size.
XoxGorunum::XoxGorunum(XoxGorunumu& oyun, bool, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _oyun(oyun)
    , _tahta(tahta_ekranlari::kareKutu(
          [this](QPainter& p, QSizeF boyut) { XoxBoyayici{.gorunum = _oyun}.ciz(p, boyut); },
          [this](QPointF yer, QSizeF boyut) {
              if (!_oyun.benimSiram() || _oyun.turBitti())
                  return;
              if (const auto h = XoxBoyayici::hucreBul(yer, boyut))
                  _oyun.hamle(*h);
          }))
    , _mesaj(new Mesaj)
    , _tur(bilgiEtiketi("turSatiri", tema::yazi(17)))
    , _sira(bilgiEtiketi("siraSatiri", tema::yazi(17)))
    , _isaretler(bilgiEtiketi("isaretSatiri", tema::yazi(14, QColor::fromRgba(tema::griMurekkep))))
{
    setObjectName(QStringLiteral("xoxGorunum"));
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(
        tahta_ekranlari::tahtaDuzeni(_tahta, tahta_ekranlari::yanPanel({_mesaj, _tur, _sira, _isaretler})));
    _yenile();
    _oyun.bildirici()->dinle(this, [this] { _yenile(); });
}

void XoxGorunum::_yenile()
{
    _mesaj->setText(_oyun.mesaj());
    // For example, round 2 of 5 reads "Tur 2 / 5".
    _tur->setText(QStringLiteral("Tur %1 / %2").arg(_oyun.tur()).arg(_oyun.toplamTur()));
    // The last round's end is the game's: no next round is coming.
    if (_oyun.bitti())
        _sira->clear();
    else if (_oyun.turBitti())
        _sira->setText(QStringLiteral("Sonraki tur birazdan…"));
    else
        _sira->setText(siradakiAd(_oyun)
                       + (_oyun.benimSiram() ? QStringLiteral(": bir kareye dokun") : QStringLiteral(" oynuyor…")));
    // Seat 0 is shown as X and seat 1 as O, by seat name.
    _isaretler->setText(QStringLiteral("X: %1 · O: %2").arg(tahta_ekranlari::koltukAdi(_oyun, 0), tahta_ekranlari::koltukAdi(_oyun, 1)));
    _tahta->update();
}

// The word's tiles, wrapped and centred, 4 apart both ways; rebuilt only when
// the letters change.
class AsmacaGorunum::Harfler : public Akis {
public:
    Harfler() { setObjectName(QStringLiteral("harfler")); }

    // Comparing with the last list keeps the tiles from being rebuilt on notifications that leave
    // the letters alone. An empty string is a hidden letter and becomes a tile with no letter.
    void ayarla(const QStringList& harfler)
    {
        if (harfler == _harfler)
            return;
        _harfler = harfler;
        // The tile side follows the word length: 8 letters give 42, 9 or more give 34.
        const int boy = harfBoyu(int(harfler.size()));
        std::vector<QWidget*> kutular;
        for (const QString& h : harfler)
            kutular.push_back(new HarfKutu(h.isEmpty() ? std::nullopt : std::optional<QString>(h),
                                           QColor::fromRgba(tema::kartBeyazi), {}, boy));
        koy(std::move(kutular));
    }

private:
    QStringList _harfler;
};

int AsmacaGorunum::harfBoyu(int n)
{
    return n <= 8 ? 42 : 34;
}

// The gallows box is given a 1.1 ratio and no tap handler. Its painter reads the error count and
// limit from the view at each paint.
AsmacaGorunum::AsmacaGorunum(AsmacaGorunumu& oyun, bool, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _oyun(oyun)
    , _daragaci(tahta_ekranlari::oranliKutu(
          [this](QPainter& p, QSizeF boyut) {
              AsmacaBoyayici{.hata = _oyun.hata(), .maxHata = _oyun.maxHata(), .renk = QColor::fromRgba(tema::murekkep)}
                  .ciz(p, boyut);
          },
          {}, 1.1))
    , _mesaj(new Mesaj)
    , _tur(bilgiEtiketi("turSatiri", tema::yazi(15, QColor::fromRgba(tema::griMurekkep))))
    , _sira(bilgiEtiketi("siraSatiri", tema::yazi(17)))
    , _harfler(new Harfler)
    , _klavye(new QKlavye(
          true,
          [this](const QString& harf) {
              // The keyboard is disabled off turn; a late tap still asks the view.
              if (_oynayabilir())
                  _oyun.harfSoyle(harf);
          },
          {}, {},
          [this](const QString& harf) -> std::optional<QColor> {
              // A key's colour comes from the list that holds its letter; a letter in neither list
              // keeps the keyboard's own colour (nullopt).
              if (_oyun.dogru().contains(harf))
                  return QColor::fromRgba(yesilTus);
              if (_oyun.yanlis().contains(harf))
                  return QColor::fromRgba(kirmiziTus);
              return std::nullopt;
          }))
{
    setObjectName(QStringLiteral("asmacaGorunum"));
    _daragaci->setObjectName(QStringLiteral("daragaci"));
    QWidget* bilgi = tahta_ekranlari::yanPanel({_mesaj, _tur, _sira});
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QWidget;
    auto* panelY = new QVBoxLayout(panel);
    panelY->setContentsMargins(0, 8, 0, 0);
    panelY->setSpacing(0);
    panelY->addWidget(_harfler);
    panelY->addSpacing(12);
    panelY->addWidget(_klavye);
    // The stretch keeps the tiles and keyboard at the top of the panel.
    panelY->addStretch(1);
    yerlesim->addWidget(tahta_ekranlari::panelliDuzen(_daragaci, bilgi, panel));
    _yenile();
    _oyun.bildirici()->dinle(this, [this] { _yenile(); });
}

// Both the keyboard's enabled state and its tap handler go through this check: this device's turn
// and a round still running.
bool AsmacaGorunum::_oynayabilir() const
{
    return _oyun.benimSiram() && !_oyun.turBitti();
}

void AsmacaGorunum::_yenile()
{
    const bool oynayabilir = _oynayabilir();
    _mesaj->setText(_oyun.mesaj());
    _tur->setText(QStringLiteral("Tur %1 / %2 · hata %3/%4")
                      .arg(_oyun.tur())
                      .arg(_oyun.toplamTur())
                      .arg(_oyun.hata())
                      .arg(_oyun.maxHata()));
    // The last round's end is the game's: no next round is coming.
    if (_oyun.bitti())
        _sira->clear();
    else if (_oyun.turBitti())
        _sira->setText(QStringLiteral("Sonraki tur birazdan…"));
    else
        _sira->setText(siradakiAd(_oyun) + (oynayabilir ? QStringLiteral(": bir harf seç") : QStringLiteral(" oynuyor…")));
    QStringList harfler;
    // While the round runs the mask is shown. Once the round ends the solution is split letter by
    // letter instead, so the tiles show the whole word.
    if (_oyun.turBitti()) {
        for (const QChar c : _oyun.cozum())
            harfler << QString(c);
    } else {
        harfler = _oyun.maske();
    }
    _harfler->ayarla(harfler);
    // The keyboard follows turn and round, and its colours are read again because the said-letter
    // lists may have grown.
    _klavye->setEnabled(oynayabilir);
    _klavye->renkleriYenile();
    _daragaci->update();
}

// Each entry names the view class for its game; these three use gorunum<T>, not tahtaIle.
gorunum_kaydi::Kayit gorunumKaydi_xox()
{
    return gorunum_kaydi::gorunum<XoxGorunum>();
}

gorunum_kaydi::Kayit gorunumKaydi_nokta_kutu()
{
    return gorunum_kaydi::gorunum<NoktaGorunum>();
}

gorunum_kaydi::Kayit gorunumKaydi_adam_asmaca()
{
    return gorunum_kaydi::gorunum<AsmacaGorunum>();
}
