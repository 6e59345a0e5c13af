/*
 * Builds a TV preview page where a row of chips picks one of nine samples, and the chosen scene is
 * captured once by an off-screen renderer into an image. A framed widget scales that image to
 * 16:9. The constructor lays out the page and defers building the engines to a zero-delay timer.
 * _kur then waits for the word data if it is still loading, and _ornekleriKur builds seven
 * engines, disposes them and maps the nine sample indices onto them. sec switches the sample and,
 * for the spinning wheel, starts a periodic tick that advances _carkMs from the page's clock.
 * Every change ends in _yenile, which syncs the chips, swaps the progress bar and the picture, and
 * captures the scene again.
 */
#include "ekranlar/yayin/tv_onizleme_ekrani.h"

#include "altyapi/bitince.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "oyun_cekirdegi/harf_degistir_motoru.h"
#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/nokta_kutu_motoru.h"
#include "oyun_cekirdegi/soz_motoru.h"
#include "tema/ogeler/cip.h"
#include "tema/ogeler/ust_bant.h"
#include "tv/tv_oyun_sahnesi.h"
#include "tv/tv_sahne.h"
#include "uygulama/oturum.h"
#include "yayin/kare_sunucusu.h"
#include "yayin/yayin_servisi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Width of the frame pen. kutu takes it off both sides, so the frame, drawn outside the picture,
// stays inside the widget.
constexpr qreal cerceve = 4;
// Gap between chips. It is also the horizontal margin _seciliCipiGoster keeps around the chosen
// chip.
constexpr int cipAraligi = 8;

// The three players of every sample: none a bot, all ready and on this device.
OyuncuListesi ornekOyunculari()
{
    return {yeniOyuncu({.ad = QStringLiteral("Ayşe"), .avatar = 1, .renk = 0}),
            yeniOyuncu({.ad = QStringLiteral("Mehmet"), .avatar = 2, .renk = 1}),
            yeniOyuncu({.ad = QStringLiteral("Elif"), .avatar = 6, .renk = 2})};
}

// A word ladder a few steps in: the wheel ended, seat 0 first, then words
// that leave the game somewhere to go.
std::unique_ptr<OyunMotoru> merdivenOrnegi()
{
    auto m = std::make_unique<HarfDegistirMotoru>(
        AyarHaritasi{{QStringLiteral("uzunluk"), 5}, {QStringLiteral("sure"), 20}, {QStringLiteral("can"), 3},
                     {QStringLiteral("bot"), 1}},
        ornekOyunculari());
    // The wheel is ended and seat 0 given the turn before any word is sent.
    m->carkBitir();
    m->siraVer(0);
    // Up to three words are sent. A candidate is kept only if it has more than one unused
    // neighbour of its own, so the ladder never stops at a word with nowhere left to go. With no
    // such candidate the loop ends early.
    for (int i = 0; i < 3 && !m->bitti(); ++i) {
        QStringList adaylar = m->kullanilmamisKomsular(m->sonKelime());
        adaylar.removeIf([&m](const QString& k) { return m->kullanilmamisKomsular(k).size() <= 1; });
        if (adaylar.isEmpty())
            break;
        m->gonder(adaylar.front());
    }
    return m;
}

// Every word sample gets the same three players; kip picks the game and the settings are moved
// into the engine.
std::unique_ptr<SozMotoru> sozOrnegi(SozKip kip, AyarHaritasi ayarlar)
{
    return std::make_unique<SozMotoru>(std::move(ayarlar), ornekOyunculari(), kip);
}

AyarHaritasi eksikHarfAyarlari()
{
    return {{QStringLiteral("tur"), 2}, {QStringLiteral("sure"), 40}, {QStringLiteral("kategori"), 0},
            {QStringLiteral("bot"), 1}};
}

// Only the category varies: 1 for the played joker sample, 0 for the one left on its wheel.
AyarHaritasi jokerAyarlari(int kategori)
{
    return {{QStringLiteral("tur"), 2}, {QStringLiteral("sure"), 40}, {QStringLiteral("kategori"), kategori},
            {QStringLiteral("bot"), 1}, {QStringLiteral("can"), 3}};
}

// A missing-letter round the second player solved.
std::unique_ptr<OyunMotoru> cozulmusOrnek()
{
    auto m = sozOrnegi(SozKip::eksikHarf, eksikHarfAyarlari());
    // The saying's own text, answered by seat 1, ends the round as solved.
    m->cevapVer(m->sozMetni(), 1);
    return m;
}

std::unique_ptr<OyunMotoru> karisikOrnegi()
{
    // The wheel is ended but no turn is given, so the scene is the moment right after the wheel.
    auto m = sozOrnegi(SozKip::karisik, {{QStringLiteral("tur"), 2}, {QStringLiteral("sure"), 40},
                                         {QStringLiteral("kategori"), 0}, {QStringLiteral("bot"), 1},
                                         {QStringLiteral("deneme"), 1}});
    m->carkBitir();
    return m;
}

// The joker game after a few common letters, said in turn from seat 0.
std::unique_ptr<OyunMotoru> jokerOrnegi()
{
    auto m = sozOrnegi(SozKip::joker, jokerAyarlari(1));
    m->carkBitir();
    m->siraVer(0);
    // Letters are said in this order. Saying stops as soon as the round ends, so fewer than seven
    // may be said.
    for (const QChar harf : QStringLiteral("aeilnrk")) {
        if (m->turBitti())
            break;
        m->harfSoyle(harf);
    }
    return m;
}

// Dots and boxes after seven edges, the fourth of which closes a box.
std::unique_ptr<OyunMotoru> noktaOrnegi()
{
    auto m = std::make_unique<NoktaKutuMotoru>(
        AyarHaritasi{{QStringLiteral("izgara"), 4}, {QStringLiteral("sure"), 20}, {QStringLiteral("bot"), 1}},
        ornekOyunculari());
    m->carkBitir();
    m->siraVer(0);
    struct Kenar {
        bool yatay;
        int satir, sutun;
    };
    // Each edge is given as horizontal or vertical with its row and column, all drawn in turn by
    // whoever holds the turn.
    for (const Kenar k : {Kenar{true, 0, 0}, Kenar{true, 1, 0}, Kenar{false, 0, 0}, Kenar{false, 0, 1},
                          Kenar{true, 2, 2}, Kenar{false, 2, 3}, Kenar{true, 3, 1}})
        m->cizgiYap(k.yatay, k.satir, k.sutun);
    return m;
}

}  // namespace

// The chosen scene, as large as a 16:9 box fits the element, centred, in an
// ink frame.
class TvOnizlemeEkrani::Resim : public QWidget {
public:
    explicit Resim(const QImage& resim)
        : _resim(resim)
    {
        setObjectName(QStringLiteral("tvResmi"));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setMinimumSize(160, 90);
    }

    // Example: a 400 × 300 widget leaves 392 × 292. 16:9 fitted into that is 392 × 220.5, placed
    // at x 4, y 39.75.
    QRectF kutu() const
    {
        const QSizeF alan = QSizeF(size()) - QSizeF(2 * cerceve, 2 * cerceve);
        const QSizeF boyut = QSizeF(16, 9).scaled(alan, Qt::KeepAspectRatio);
        return QRectF(QPointF((width() - boyut.width()) / 2, (height() - boyut.height()) / 2), boyut);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Before the first capture the image is null and nothing is drawn, not even the frame.
        if (_resim.isNull())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF k = kutu();
        p.drawImage(k, _resim);
        // A square cap and miter join close the corners. The rectangle is pushed out by half the
        // pen, so the frame's inner edge meets the picture's edge.
        p.setPen(QPen(QColor::fromRgba(tema::murekkep), cerceve, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRect(k.adjusted(-cerceve / 2, -cerceve / 2, cerceve / 2, cerceve / 2));
    }

private:
    // A reference to the page's own image. Each capture assigned in _yenile shows here on the next
    // update() with no hand-over.
    const QImage& _resim;
};

// The order of the names is the order of the sample indices. Entries 7 and 8 are the wheel samples
// named by carkOrnegi and durmusCarkOrnegi.
const QStringList& TvOnizlemeEkrani::ornekAdlari()
{
    static const QStringList adlar{
        QStringLiteral("Bekleme"),           QStringLiteral("Tek harf değiştir"),
        QStringLiteral("Eksik harf (devam)"), QStringLiteral("Eksik harf (bitti)"),
        QStringLiteral("Joker söz"),         QStringLiteral("Karışık sessizler"),
        QStringLiteral("Noktalar ve Kutular"), QStringLiteral("Çark (dönüyor)"),
        QStringLiteral("Çark (durdu)")};
    return adlar;
}

TvOnizlemeEkrani::TvOnizlemeEkrani(QWidget* ebeveyn)
    : QWidget(ebeveyn)
{
    setObjectName(QStringLiteral("tvOnizlemeEkrani"));

    auto* cipler = new QWidget;
    auto* cipSatiri = new QHBoxLayout(cipler);
    cipSatiri->setContentsMargins(0, 0, 0, 0);
    cipSatiri->setSpacing(cipAraligi);
    for (int i = 0; i < ornekSayisi; ++i) {
        auto* cip = new Cip(ornekAdlari().at(i));
        cip->setObjectName(ornekAdlari().at(i));
        // The index is captured by value; sec ignores indices out of range.
        connect(cip, &QAbstractButton::clicked, this, [this, i] { sec(i); });
        cipSatiri->addWidget(cip);
        _cipler.push_back(cip);
    }
    cipSatiri->addStretch();
    auto* kaydirma = _cipKaydirma = new QScrollArea;
    kaydirma->setObjectName(QStringLiteral("ornekler"));
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setWidgetResizable(true);
    kaydirma->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kaydirma->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    kaydirma->setWidget(cipler);
    kaydirma->setAutoFillBackground(false);
    kaydirma->viewport()->setAutoFillBackground(false);
    cipler->setAutoFillBackground(false);
    // One chip height, plus the horizontal scroll bar, plus 2. The bar then sits below the chips
    // without clipping them.
    kaydirma->setFixedHeight(Cip::yukseklik + kaydirma->horizontalScrollBar()->sizeHint().height() + 2);
    // The chosen chip stays in view when the row gets narrower.
    connect(kaydirma->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { _seciliCipiGoster(); });

    _yukleniyor = new QProgressBar;
    _yukleniyor->setObjectName(QStringLiteral("yukleniyor"));
    // A range of 0 to 0 turns the bar into a busy indicator with no value.
    _yukleniyor->setRange(0, 0);
    _yukleniyor->setTextVisible(false);
    _yukleniyor->setFixedSize(160, 6);
    _resimOgesi = new Resim(_resim);
    auto* alan = new QWidget;
    auto* alanYerlesimi = new QVBoxLayout(alan);
    alanYerlesimi->setContentsMargins(0, 0, 0, 0);
    alanYerlesimi->addWidget(_yukleniyor, 0, Qt::AlignCenter);
    alanYerlesimi->addWidget(_resimOgesi, 1);

    QVBoxLayout* yerlesim = sayfa::kagittaSutun(this);
    yerlesim->addWidget(new UstBant);
    yerlesim->addWidget(sayfa::etiket(QStringLiteral("TV önizleme"), tema::baslikYazi(30)));
    yerlesim->addWidget(kaydirma);
    yerlesim->addWidget(alan, 1);
    yerlesim->addWidget(
        sayfa::etiket(QStringLiteral("TV'ye yalnızca herkese açık bilgi gider; yazdığın cevap, taslak ve gizli söz "
                                     "görünmez."),
                      tema::yazi(16, QColor::fromRgba(tema::griMurekkep)), Qt::AlignHCenter));

    // Before the samples exist this shows the progress bar, hides the picture and marks chip 0.
    _yenile();
    // The samples are built on the next turn, once the page shows its progress.
    _kurulum.birKez(0, [this] { _kur(); });
}

TvOnizlemeEkrani::~TvOnizlemeEkrani()
{
    // Both timers are cancelled first, so neither the wheel tick nor the deferred build runs on a
    // page being destroyed.
    _zamanlayici.iptal();
    _kurulum.iptal();
    _cizici.birak();
}

OyunMotoru* TvOnizlemeEkrani::motor(int ornek) const
{
    // Sample 0 is the lobby, which has no engine. Before _hazir is set the vector is empty.
    if (!_hazir || ornek < 1 || ornek >= int(_motorlar.size()))
        return nullptr;
    return _motorlar[std::size_t(ornek)];
}

void TvOnizlemeEkrani::_kur()
{
    // The page may have left its navigator before this turn came: nothing is
    // built for it then, and no engine is left running.
    const QPointer<QWidget> ben(this);
    if (!sayfa::halaYiginda(ben))
        return;
    // The dictionary and the sayings load on a worker, once per run.
    const auto yukleme = kelimeVerisiniYukle();
    // The load result is not inspected: the samples are built whether it gave a value or not.
    if (yukleme.isFinished())
        _ornekleriKur();
    else
        bitince(yukleme, this, [this, ben](const std::optional<QString>&) {
            if (sayfa::halaYiginda(ben))
                _ornekleriKur();
        });
}

void TvOnizlemeEkrani::_ornekleriKur()
{
    _sahipler.push_back(merdivenOrnegi());
    _sahipler.push_back(sozOrnegi(SozKip::eksikHarf, eksikHarfAyarlari()));
    _sahipler.push_back(cozulmusOrnek());
    _sahipler.push_back(jokerOrnegi());
    _sahipler.push_back(karisikOrnegi());
    _sahipler.push_back(noktaOrnegi());
    // Its own wheel is left to turn.
    _sahipler.push_back(sozOrnegi(SozKip::joker, jokerAyarlari(0)));
    // Each sample is one moment: stopped now, an engine keeps its state and
    // wakes no timer, so the wheel never ends, a race round never runs out
    // and a finished one never moves on, however late a sample is chosen.
    for (const auto& motor : _sahipler)
        motor->dispose();
    // Maps sample to engine. Samples 0 and 1 both hold the ladder, but 0 is never read, since
    // _sahne draws the lobby and motor() rejects it. Samples 7 and 8 share the last engine and
    // differ only in _carkMs.
    const auto s = [this](std::size_t i) { return _sahipler[i].get(); };
    _motorlar = {s(0), s(0), s(1), s(2), s(3), s(4), s(5), s(6), s(6)};
    // Set only after the mapping is complete, so motor() and _sahne never index a partial vector.
    _hazir = true;
    _yenile();
}

void TvOnizlemeEkrani::sec(int ornek)
{
    if (ornek < 0 || ornek >= ornekSayisi)
        return;
    // Drops the tick of an earlier wheel sample before the new choice takes effect.
    _zamanlayici.iptal();
    _secili = ornek;
    // The stopped wheel is pinned at durmusCarkMs; every other sample draws with 0.
    _carkMs = ornek == durmusCarkOrnegi ? durmusCarkMs : 0;
    if (ornek == carkOrnegi) {
        // Each tick sets _carkMs to the time since this start. Example: the third tick at about
        // 300 ms draws the wheel at 300.
        _carkBasi = Zamanlayici::ben().simdi();
        _zamanlayici.periyodik(carkAdimiMs, [this] {
            // While the page is off the stack the tick does nothing, but it keeps running until
            // cancelled.
            if (!sayfa::halaYiginda(QPointer<QWidget>(this)))
                return;
            _carkMs = int(Zamanlayici::ben().simdi() - _carkBasi);
            _yenile();
        });
    }
    _yenile();
}

void TvOnizlemeEkrani::_seciliCipiGoster()
{
    // Scrolls horizontally only, keeping cipAraligi of space beside the chip.
    _cipKaydirma->ensureWidgetVisible(_cipler[std::size_t(_secili)], cipAraligi, 0);
}

QWidget* TvOnizlemeEkrani::_sahne() const
{
    // The lobby is built live from the session's current players and the server's browser address,
    // with no big text, counter or clock.
    if (_secili == 0) {
        const KareSunucusu& sunucu = YayinServisi::ben().kareSunucusu;
        return TvSahne{.oyuncular = Oturum::ben().oyuncular,
                       .hareketKoltuk = -1,
                       .hareketPoz = 0,
                       .hareketMs = -1,
                       .adres = sunucu.tarayiciAdresi().value_or(QString()),
                       .buyukYazi = std::nullopt,
                       .kareSayac = std::nullopt,
                       .saat = std::nullopt}
            .olustur();
    }
    // Any other sample draws its engine at the page's wheel time.
    return TvOyunSahnesi{.oyun = *_motorlar[std::size_t(_secili)],
                         .hareketMs = -1,
                         .zarKare = std::nullopt,
                         .bitisMs = 0,
                         .carkMs = _carkMs,
                         .parcalar = nullptr}
        .olustur();
}

void TvOnizlemeEkrani::_yenile()
{
    for (int i = 0; i < ornekSayisi; ++i)
        _cipler[std::size_t(i)]->seciliAyarla(i == _secili);
    _seciliCipiGoster();
    _yukleniyor->setVisible(!_hazir);
    _resimOgesi->setVisible(_hazir);
    if (!_hazir)
        return;
    // The scene is drawn once and let go: what animates in it would
    // otherwise tick on for a picture nobody paints.
    if (const auto kare = _cizici.yakala(_sahne(), resimGenisligi)) {
        // Wraps the RGBA buffer with a stride of four bytes per pixel. copy() then makes the image
        // own its pixels, since the wrapped buffer belongs to the capture and is gone after this
        // block.
        _resim = QImage(reinterpret_cast<const uchar*>(kare->rgba.constData()), kare->g, kare->y,
                        qsizetype(kare->g) * 4, QImage::Format_RGBX8888)
                     .copy();
    }
    _cizici.birak();
    _resimOgesi->update();
}
