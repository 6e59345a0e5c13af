/*
 * Shows a Battleship game in three phases. AmiralGorunum listens to the game's notifier and, in
 * _sec, picks the phase from yerlesim() and yerlestiren(), replacing its content widget when the
 * phase changes and refreshing it when it stays. AmiralYerlesim keeps one seat's fleet on the
 * device as five optional cell lists and a selected ship, redraws board and panel after each
 * change, and sends the fleet only through filoGonder. AmiralSavas builds one Deniz per seat, each
 * reading that seat's ships and shots and animating the shots that change. Cells are numbered row
 * × 10 + column on a 10 by 10 sea.
 */
#include "ekranlar/gorunumler/amiral_gorunumu.h"

#include "altyapi/degisim_bildirici.h"
#include "altyapi/rastgele.h"
#include "ekranlar/gorunumler/gorunum_kaydi.h"
#include "ekranlar/gorunumler/parti_ogeleri.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "ekranlar/parcalar/akis.h"
#include "ekranlar/parcalar/tahta_animasyonlari.h"
#include "ekranlar/parcalar/tahta_ekranlari.h"
#include "oyun_cekirdegi/amiral_motoru.h"
#include "tema/boyayicilar/parti_boyayicilari.h"
#include "tema/boyayicilar/tahta_boyayicilari.h"
#include "tema/ogeler/cizgi_kutu.h"
#include "tema/ogeler/kalem_buton.h"
#include "tema/ogeler/tek_satir_yazi.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>

namespace {

using tahta_boyayicilari::oge;
using tahta_boyayicilari::tahtada;
using tahta_ekranlari::koltukAdi;
using parti_ogeleri::adliEtiket;
using parti_ogeleri::panelSutunu;

// A sea drawn a little inside its board box, so its outline is not cut at
// the window's edge; taps are read in the same place.
constexpr qreal denizPayi = 2;

// Moves the painter in by the inset and shrinks the size on both sides: a 300×300 box draws a
// 296×296 sea from (2, 2).
void denizCiz(QPainter& p, QSizeF boyut, const AmiralBoyayici& boyayici)
{
    p.translate(denizPayi, denizPayi);
    boyayici.ciz(p, boyut - QSizeF(2 * denizPayi, 2 * denizPayi));
}

// Removes the same inset before the lookup, so a tap finds the cell drawn under it; when hucreBul
// finds none, no cell is returned.
std::optional<int> denizdeHucre(QPointF yer, QSizeF boyut)
{
    return AmiralBoyayici::hucreBul(yer - QPointF(denizPayi, denizPayi), boyut - QSizeF(2 * denizPayi, 2 * denizPayi));
}

}  // namespace

AmiralGorunum::AmiralGorunum(AmiralGorunumu& oyun, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _oyun(oyun)
    , _yerlesim(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("amiralGorunum"));
    _yerlesim->setContentsMargins(0, 0, 0, 0);
    _sec();
    // Every change the game announces reruns _sec.
    _oyun.bildirici()->dinle(this, [this] { _sec(); });
}

void AmiralGorunum::_sec()
{
    const int yerlestiren = _oyun.yerlestiren();
    // No placement means the battle; a placement with a negative seat means waiting. Seat 2 gives
    // "yerlesim 2", unlike "yerlesim 1", so the next placing seat gets a fresh placement.
    const QString evre = !_oyun.yerlesim() ? QStringLiteral("savas")
                         : yerlestiren < 0 ? QStringLiteral("bekle")
                                           : QStringLiteral("yerlesim %1").arg(yerlestiren);
    // Same phase: the battle refreshes in place, a placement is left as it is, and the waiting
    // screen is rebuilt only if the ready list changed.
    if (evre == _evre) {
        if (auto* savas = qobject_cast<AmiralSavas*>(_icerik))
            savas->yenile();
        // The placement keeps its own state; the waiting lines are built
        // again when a seat becomes ready.
        if (evre != QLatin1String("bekle") || _oyun.hazir() == _bekleyenHazir)
            return;
    }
    // The ready list shown, kept for the comparison above on the next change.
    _bekleyenHazir = _oyun.hazir();
    _evre = evre;
    // The old phase may be the one whose button asked for this change.
    if (_icerik) {
        _icerik->hide();
        // Deleted later rather than now, since a slot of the old content may still be running.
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
        for (int i = 0; i < int(_oyun.oyuncular().size()); ++i) {
            const bool h = oge(hazir, i, false);
            y->addWidget(adliEtiket(QStringLiteral("hazir%1").arg(i),
                                    (h ? QStringLiteral("✓ ") : QStringLiteral("… ")) + koltukAdi(_oyun, i),
                                    tema::yazi(20, h ? QColor::fromRgba(tema::murekkep) : sayfa::gri())));
        }
        y->addWidget(sayfa::etiket(QStringLiteral("Herkes hazır olunca savaş başlar."), tema::yazi(14, sayfa::gri()),
                                   Qt::AlignCenter));
        auto* kap = new QWidget;
        kap->setObjectName(QStringLiteral("amiralBekle"));
        auto* orta = new QGridLayout(kap);
        // The grid's single cell centres the card in the available space.
        orta->addWidget(sayfa::kart(kutu), 0, 0, Qt::AlignCenter);
        _icerik = kap;
    } else {
        // The placement is built for the seat now placing.
        _icerik = new AmiralYerlesim(_oyun, yerlestiren);
    }
    _yerlesim->addWidget(_icerik);
}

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
    QWidget* panel = panelSutunu({_baslik}, &_panel);
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(tahta_ekranlari::tahtaDuzeni(_tahta, panel));
    // The panel is filled before the title is set, and rebuilt on every later change.
    _panelYenile();
    // The title follows the view: a joined device learns the names with the
    // host's first state.
    const auto baslikYenile = [this] {
        _baslik->setText(koltukAdi(_oyun, _koltuk) + QStringLiteral(": gemilerini yerleştir"));
    };
    baslikYenile();
    // The title is set now and again on each change of the game.
    _oyun.bildirici()->dinle(this, baslikYenile);
}

std::set<int> AmiralYerlesim::dolu() const
{
    // Ships not yet laid add no cells.
    std::set<int> hucreler;
    for (const auto& gemi : _gemiler) {
        if (gemi)
            hucreler.insert(gemi->begin(), gemi->end());
    }
    return hucreler;
}

std::optional<int> AmiralYerlesim::_gemiBul(int hucre) const
{
    // Searches the ships in index order and returns the first holding the cell.
    for (int k = 0; k < 5; ++k) {
        const auto& gemi = _gemiler[std::size_t(k)];
        if (gemi && std::find(gemi->begin(), gemi->end(), hucre) != gemi->end())
            return k;
    }
    return std::nullopt;
}

void AmiralYerlesim::dokun(int hucre)
{
    _hata.clear();
    // A tap on a laid ship lifts it and selects it, so the next tap lays it again; a tap on water
    // with nothing selected only clears the error.
    if (const auto k = _gemiBul(hucre)) {
        _gemiler[std::size_t(*k)].reset();
        _secili = *k;
    } else if (_secili) {
        const int boy = boylar[std::size_t(*_secili)];
        // A horizontal 5-ship at cell 37 (row 3, column 7) moves to column 5: cells 35 to 39. A
        // vertical 4-ship at 82 moves to row 6: cells 62, 72, 82, 92.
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
        // On overlap the error is shown, the ship stays unlaid and stays selected.
        if (std::any_of(hucreler.begin(), hucreler.end(), [&](int h) { return dolular.contains(h); })) {
            _hata = QStringLiteral("Gemiler üst üste olamaz.");
        } else {
            _gemiler[std::size_t(*_secili)] = std::move(hucreler);
            _secili.reset();
            // After a ship is laid, the lowest-numbered unlaid ship becomes selected, or none once
            // all five lie.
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
    // Choosing a chip lifts its ship, if laid, and selects it.
    _gemiler[std::size_t(k)].reset();
    _secili = k;
    _panelYenile();
}

void AmiralYerlesim::_karistir()
{
    // One generator shared by every placement, so repeated shuffles continue its sequence.
    static Rastgele rastgele;
    const AmiralFilosu filo = amiralRastgeleFilo(rastgele);
    for (std::size_t k = 0; k < 5; ++k)
        _gemiler[k] = k < filo.size() ? std::optional(filo[k]) : std::nullopt;
    // Nothing is selected after a shuffle, so a tap can only lift a ship.
    _secili.reset();
    _hata.clear();
    _panelYenile();
}

void AmiralYerlesim::_temizle()
{
    _gemiler = {};
    // After clearing, the first ship (length 5) is selected.
    _secili = 0;
    _hata.clear();
    _panelYenile();
}

void AmiralYerlesim::_hazir()
{
    AmiralFilosu filo;
    for (const auto& gemi : _gemiler) {
        // Returns without sending if any ship is unlaid; the button is disabled then anyway.
        if (!gemi)
            return;
        filo.push_back(*gemi);
    }
    // On acceptance the view moves on and this placement goes with it.
    if (const auto ret = _oyun.filoGonder(filo)) {
        _hata = *ret;
        _panelYenile();
    }
}

void AmiralYerlesim::_panelYenile()
{
    // Repaints the board for the new ships.
    _tahta->update();
    // The panel under the title is rebuilt, its old widgets deleted later:
    // one of them may be the button whose click got here.
    while (_panel->count() > 1) {
        QLayoutItem* oge = _panel->takeAt(1);
        if (QWidget* w = oge->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete oge;
    }
    auto* hata = adliEtiket(QStringLiteral("hata"), _hata, tema::yazi(14, QColor::fromRgba(tema::kirmizi)));
    hata->setFixedHeight(20);
    _panel->addWidget(hata);
    // The chips in a row that wraps at the panel's width.
    auto* cipler = new Akis(Qt::AlignLeft, 6);
    cipler->setObjectName(QStringLiteral("gemiCipleri"));
    std::vector<QWidget*> cipListesi;
    for (int k = 0; k < 5; ++k) {
        const bool konuldu = _gemiler[std::size_t(k)].has_value();
        // Selection outranks being laid: the selected chip is pale even if its ship lies.
        const QRgb dolgu = _secili == k ? tema::soluk : konuldu ? sayfa::yesil : sayfa::beyaz;
        auto* cip =
            sayfa::buton(QString(boylar[std::size_t(k)], QChar(0x25A0)) + (konuldu ? QStringLiteral(" ✓") : QString()),
                         dolgu, 15, [this, k] { _cipSec(k); });
        cip->setObjectName(QStringLiteral("gemi%1").arg(k));
        cipListesi.push_back(cip);
    }
    cipler->koy(std::move(cipListesi));
    _panel->addWidget(cipler);
    auto* satir1 = new QHBoxLayout;
    satir1->addWidget(sayfa::buton(_yonYatay ? QStringLiteral("Yön: yatay ↔") : QStringLiteral("Yön: dikey ↕"),
                                   sayfa::beyaz, 15, [this] {
                                       _yonYatay = !_yonYatay;
                                       _panelYenile();
                                   }));
    satir1->addWidget(sayfa::buton(QStringLiteral("Karıştır"), sayfa::beyaz, 15, [this] { _karistir(); }));
    auto* satir2 = new QHBoxLayout;
    satir2->addWidget(sayfa::buton(QStringLiteral("Temizle"), sayfa::beyaz, 15, [this] { _temizle(); }), 1);
    auto* hazir = sayfa::buton(QStringLiteral("Hazırım"), sayfa::yesil, 18, [this] { _hazir(); });
    // "Hazırım" can be pressed only when all five ships lie.
    hazir->setEnabled(std::all_of(_gemiler.begin(), _gemiler.end(), [](const auto& g) { return g.has_value(); }));
    satir2->addWidget(hazir, 2);
    // Each row sits in a widget so the rebuild loop above, which hides and deletes widgets,
    // removes it with its buttons.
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
    // A tap is ignored unless this device may shoot at this sea now; otherwise the cell under it
    // is sent as this seat's move.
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
        _anim->guncelle();
        const AmiralGorunumu& o = _savas._oyun;
        // The own ships are read with the game's changes, not at each paint:
        // the device's fleet slot is cleared by the host's next game, and a
        // finished game on show keeps the ships it ended with.
        _gemiler.clear();
        // Ships are shown only on this device's own sea, and only while benimFilom holds a fleet.
        if (_koltuk == o.ben() && AmiralGorunumu::benimFilom) {
            for (const auto& gemi : *AmiralGorunumu::benimFilom)
                _gemiler.insert(gemi.begin(), gemi.end());
        }
        const bool hedef = _savas.hedefMi(_koltuk);
        // A seat with no ships left reads "elendi"; the shots left appear only on a sea that is a
        // target.
        const int kalan = oge(o.kalanGemi(), _koltuk, 0);
        QString metin = hedef ? QStringLiteral("🎯 ") : QString();
        metin += _koltuk == o.ben() ? QStringLiteral("Senin suyun") : koltukAdi(o, _koltuk) + QStringLiteral(" suyu");
        metin += QStringLiteral(" · ") + (kalan > 0 ? QStringLiteral("%1 gemi").arg(kalan) : QStringLiteral("elendi"));
        if (hedef)
            metin += QStringLiteral(" · %1 atış").arg(oge(o.hak(), _koltuk, 0));
        _baslik->metinAyarla(metin);
        _baslik->stilAyarla(tema::yazi(14, hedef ? QColor::fromRgba(tema::murekkep) : sayfa::gri()));
        _tahta->update();
    }

    TahtaKutusu* tahta() const { return _tahta; }
    const QString& baslik() const { return _baslik->metin(); }

private:
    std::vector<int> _atis() const
    {
        const auto& atis = _savas._oyun.atis();
        // A seat missing from the game's shots shows 100 zeros, one per cell of the sea.
        return tahtada(_koltuk, atis.size()) ? atis[std::size_t(_koltuk)] : std::vector<int>(100, 0);
    }

    void _ciz(QPainter& p, QSizeF boyut) const
    {
        const AmiralGorunumu& o = _savas._oyun;
        // Each paint takes the stored ships, the animation's changed cells and progress, the
        // current shots and the seat's last shot.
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
    // Two seats upright give one column; two seats wide, or three or more seats, give two, with a
    // third sea alone in the second row.
    return koltuk <= 2 && !yatay ? 1 : 2;
}

bool AmiralSavas::hedefMi(int koltuk) const
{
    // A sea is a target only on this device's turn, when it is not the shooter's own sea, and the
    // seat has at least one shot left and at least one ship.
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
    // The seas are built once and placed again in each grid the layout builds for its orientation.
    for (int i = 0; i < n; ++i)
        _denizler.push_back(new Deniz(*this, i));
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
        // Rows are n / sutun rounded up: three seats in two columns take two rows.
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
    yenile();
}

void AmiralSavas::yenile()
{
    for (Deniz* d : _denizler)
        d->yenile();
    QStringList haklar;
    for (int i = 0; i < int(_oyun.oyuncular().size()); ++i) {
        // Only seats with shots left are listed; the line is hidden when none are.
        if (const int h = oge(_oyun.hak(), i, 0); h > 0)
            haklar << QStringLiteral("%1 ×%2").arg(koltukAdi(_oyun, i)).arg(h);
    }
    _haklar->setText(QStringLiteral("Atış hakkı: ") + haklar.join(QStringLiteral(" · ")));
    _haklar->setVisible(!haklar.isEmpty());
    _skor->setText(tahta_ekranlari::skorSatiri(_oyun));
}

gorunum_kaydi::Kayit gorunumKaydi_amiral()
{
    // Registers AmiralGorunum as this game's view through tahtaIle.
    return gorunum_kaydi::tahtaIle<AmiralGorunum>();
}
