/*
 * Drives the broadcast to a browser and DLNA renderers. It shows the server's address, the
 * renderers found, live start and stop, and the auto-sync switch; advanced mode adds test frames,
 * encoder option rows, a sync countdown and a statistics box. Each change of the broadcast service
 * or the session calls _yenile, which rebuilds texts and visibility from the service's state and
 * remakes the lobby preview only when its content changed. Frames go through _kareYolla, which
 * skips while busy or while a game runs and can wait for the preview to repaint. _cek then
 * captures the off-screen scene as RGBA for the live encoder or as JPEG for the frame server, and
 * clears _mesgul when sending ends. Starting live chains the service start, the frame producer,
 * one first frame, a periodic timer and the hand-over to the TV.
 */
#include "ekranlar/yayin/tv_yayin_ekrani.h"

#include "ag/ag_gunlugu.h"
#include "altyapi/bitince.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "ekranlar/parcalar/akis.h"
#include "tema/ogeler/cip.h"
#include "tema/ogeler/cizgi_kutu.h"
#include "tema/ogeler/kalem_buton.h"
#include "tema/ogeler/tek_satir_yazi.h"
#include "tema/ogeler/ust_bant.h"
#include "tema/stil/kagit_cizimleri.h"
#include "tv/ekran_disi_cizici.h"
#include "tv/kare_uretici.h"
#include "tv/tv_kare_uretici.h"
#include "tv/tv_sahne.h"
#include "uygulama/oturum.h"
#include "yayin/dlna_cihazi.h"
#include "yayin/kare_sunucusu.h"
#include "yayin/yayin_servisi.h"

#include <QCheckBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace {


// Fixed decimals, for example ondalik(2.36, 1) gives "2.4".
QString ondalik(double sayi, int basamak)
{
    return QString::number(sayi, 'f', basamak);
}

// Shown in place of the address until the server reports one.
const QString baslamadi = QStringLiteral("sunucu başlıyor…");

// The QPointer is null once the page is deleted, and halaYiginda then reports it gone.
bool yiginda(const QPointer<TvYayinEkrani>& ekran)
{
    return sayfa::halaYiginda(QPointer<QWidget>(ekran.data()));
}

}  // namespace

// The lobby scene as the broadcast shows it, 200 wide on the page. The scene
// itself lies at its full 1920 × 1080 in an off-screen tree of its own, where
// the frames are captured from, also while the window is in the background;
// the page shows a capture of it at its own size.
class YayinOnizlemesi : public QWidget {
public:
    // 200 × 9 / 16 is 112.5, so 113 keeps the preview close to 16:9.
    static constexpr QSize boyut{200, 113};

    YayinOnizlemesi()
    {
        setObjectName(QStringLiteral("onizleme"));
        setFixedSize(boyut);
    }

    // Builds the scene again when what it shows changed.
    void goster(const TvSahne& sahne)
    {
        QString ozet = sahne.adres + QChar(0) + sahne.buyukYazi.value_or(QString()) + QChar(0)
                       + (sahne.kareSayac ? QString::number(*sahne.kareSayac) : QString()) + QChar(0)
                       + (sahne.saat ? sahne.saat->toString(Qt::ISODateWithMs) : QString());
        for (const OyuncuRef& o : sahne.oyuncular) {
            if (o)
                ozet += QChar(0) + o->ad + QChar(1) + QString::number(o->avatar) + QChar(1) + QString::number(o->renk);
        }
        // _sahne is a QPointer, so a scene deleted elsewhere is rebuilt even when the key is
        // unchanged.
        if (_sahne && ozet == _ozet)
            return;
        _ozet = ozet;
        _sahne = sahne.olustur();
        // Captured at physical pixels: 200 wide at a device ratio of 2 gives a 400-wide image.
        const auto kare = _cizici.yakala(_sahne, qRound(width() * devicePixelRatioF()));
        // copy() makes the image own its pixels beyond the capture's buffer. A failed capture
        // leaves a null image, so only the frame is drawn.
        _resim = kare ? QImage(reinterpret_cast<const uchar*>(kare->rgba.constData()), kare->g, kare->y,
                               QImage::Format_RGBX8888)
                            .copy()
                      : QImage();
        update();
    }

    // The scene at 1920 × 1080, for the captures.
    QPointer<QWidget> sinir() const { return _sahne; }

    // Calls sonra once the preview was drawn next.
    void sonrakiKare(std::function<void()> sonra) { _kareBekleyen = std::move(sonra); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        {
            QPainter p(this);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRectF(rect()), _resim);
            p.setPen(QPen(QColor::fromRgba(tema::murekkep), 2));
            p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        }
        // The painter's block has already ended. The callback is cleared before it runs, so it
        // runs once and a new one set from inside it is kept.
        if (auto sonra = std::exchange(_kareBekleyen, {}))
            sonra();
    }

private:

    EkranDisiCizici _cizici;
    QPointer<QWidget> _sahne;
    QString _ozet;
    QImage _resim;
    std::function<void()> _kareBekleyen;
};

class TvYayinEkrani::SecenekSatiri : public QWidget {
public:
    // The label function is only used here to name the chips; simdiki is kept so yenile can read
    // the current value later.
    SecenekSatiri(const QString& etiket, std::vector<qint64> degerler, std::function<qint64()> simdiki,
                  const std::function<QString(qint64)>& degerEtiketi, std::function<void(qint64)> secilince)
        : _degerler(std::move(degerler))
        , _simdiki(std::move(simdiki))
    {
        setObjectName(etiket);
        auto* akis = new Akis(Qt::AlignLeft, 6);
        std::vector<QWidget*> ogeler{sayfa::etiket(etiket, tema::yazi(17))};
        for (const qint64 deger : _degerler) {
            auto* cip = new Cip(degerEtiketi(deger));
            // Each chip holds its own copy of the callback and of its value.
            connect(cip, &QAbstractButton::clicked, this, [secilince, deger] { secilince(deger); });
            _cipler.push_back(cip);
            ogeler.push_back(cip);
        }
        akis->koy(std::move(ogeler));
        auto* yerlesim = new QVBoxLayout(this);
        yerlesim->setContentsMargins(0, 0, 0, 0);
        yerlesim->addWidget(akis);
        yenile();
    }

    void yenile()
    {
        // A chip is marked only when its value equals the current one. A current value outside the
        // list marks none.
        const qint64 simdiki = _simdiki();
        for (std::size_t i = 0; i < _cipler.size(); ++i)
            _cipler[i]->seciliAyarla(_degerler[i] == simdiki);
    }

private:
    std::vector<qint64> _degerler;
    std::function<qint64()> _simdiki;
    std::vector<Cip*> _cipler;
};

namespace {

// A renderer found: the TV icon, its name and address; the chosen one yellow.
class CihazSatiri : public QAbstractButton {
public:
    CihazSatiri(const DlnaCihazi& cihaz, bool secili)
        : _secili(secili)
    {
        // The device's id makes each row's object name distinct.
        setObjectName(QStringLiteral("cihaz:") + cihaz.kimlik);
        setText(cihaz.ad);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The device is copied into the handler. Choosing it goes through the service, whose
        // listener refreshes the page and rebuilds the rows.
        connect(this, &QAbstractButton::clicked, this, [cihaz] { YayinServisi::ben().sec(cihaz); });

        // A renderer's name never widens the page: it is cut to the row.
        auto* ad = new TekSatirYazi(cihaz.ad, tema::yazi(20));
        auto* adres = sayfa::etiket(cihaz.ip, tema::yazi(15, sayfa::gri()));
        auto* metinler = new QVBoxLayout;
        metinler->setSpacing(0);
        metinler->addWidget(ad);
        metinler->addWidget(adres);
        auto* satir = new QHBoxLayout(this);
        // The content sits inside the box's line width, plus 10.
        const int ic = int(kutuCizgisi) + 10;
        satir->setContentsMargins(ic, 6, ic, 6);
        satir->setSpacing(10);
        satir->addWidget(sayfa::etiket(QStringLiteral("📺"), tema::yazi(26)));
        satir->addLayout(metinler, 1);
        // Children let mouse events through, so a press anywhere on the row reaches the button.
        for (QWidget* w : findChildren<QWidget*>())
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        cizgiKutuCiz(p, QRectF(rect()), QColor::fromRgba(_secili ? tema::acikSari : tema::kartBeyazi));
    }

private:
    bool _secili;
};

}  // namespace

TvYayinEkrani::TvYayinEkrani(bool gelismis, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , gelismis(gelismis)
{
    setObjectName(QStringLiteral("tvYayinEkrani"));
    // The preview's clock starts at the wall time the page opened and changes only when a test
    // frame is sent.
    _sonKareZamani = QDateTime::fromMSecsSinceEpoch(Zamanlayici::ben().duvarSaati()).time();
    _kur();
    // Kept for _kareYolla, which waits for a repaint only while the app is resumed.
    connect(&UygulamaYasami::ben(), &UygulamaYasami::degisti, this, [this](YasamDurumu durum) { _yasamDurumu = durum; });
    YayinServisi& servis = YayinServisi::ben();
    // Both listeners use the page as context, and each calls _yenile.
    servis.dinle(this, [this] { _yenile(); });
    Oturum::ben().dinle(this, [this] { _yenile(); });
    // From now on the producer leaves the live stream to this page while no game runs.
    TvKareUretici::ben().yayinEkraniAcik = true;
    // The address shows once the server reports it, through the service listener.
    servis.sunucuyuBaslat();
    _yenile();
}

TvYayinEkrani::~TvYayinEkrani()
{
    TvKareUretici::ben().yayinEkraniAcik = false;
    YayinServisi::ben().kesfiDurdur();
}

void TvYayinEkrani::_kur()
{
    QVBoxLayout* sutun = sayfa::kagittaSutun(this);

    _onizleme = new YayinOnizlemesi;
    auto* baslik = sayfa::etiket(QStringLiteral("TV yayını\n(DLNA denemesi)"), tema::baslikYazi(30));
    baslik->setObjectName(QStringLiteral("baslik"));
    auto* ust = new QHBoxLayout;
    ust->setSpacing(16);
    ust->addWidget(_onizleme);
    ust->addWidget(baslik, 1);
    sutun->addLayout(ust);

    auto* icerik = new QWidget;
    auto* liste = new QVBoxLayout(icerik);
    liste->setContentsMargins(0, 0, 6, 8);
    liste->setSpacing(10);
    sutun->addWidget(sayfa::kaydirmaAlani(icerik), 1);

    liste->addWidget(new UstBant);

    auto* adresIcerik = new QWidget;
    auto* adresYerlesimi = new QVBoxLayout(adresIcerik);
    adresYerlesimi->setContentsMargins(0, 0, 0, 0);
    adresYerlesimi->setSpacing(2);
    adresYerlesimi->addWidget(sayfa::etiket(QStringLiteral("Tarayıcı / TV tarayıcısı adresi"), tema::yazi(16, sayfa::gri())));
    _adres = sayfa::etiket({}, sayfa::kalin(tema::yazi(20)));
    _adres->setObjectName(QStringLiteral("adres"));
    _adres->setTextInteractionFlags(Qt::TextSelectableByMouse);
    adresYerlesimi->addWidget(_adres);
    liste->addWidget(sayfa::kart(adresIcerik));

    // _yenile disables the button and changes its text while a search runs.
    _ara = sayfa::buton(QStringLiteral("TV ara (DLNA)"), sayfa::acikMavi, 20, [] { YayinServisi::ben().kesfet(); });
    liste->addWidget(_ara);
    _cihazYok = sayfa::etiket(QStringLiteral("Henüz cihaz yok. Telefon ve TV aynı Wi-Fi'de olmalı."),
                              tema::yazi(16, sayfa::gri()));
    _cihazYok->setObjectName(QStringLiteral("cihazYok"));
    liste->addWidget(_cihazYok);
    _cihazlar = new QVBoxLayout;
    _cihazlar->setSpacing(6);
    liste->addLayout(_cihazlar);

    // These widgets exist only in advanced mode, so every use of them in _yenile is under
    // gelismis.
    if (gelismis) {
        liste->addWidget(sayfa::buton(QStringLiteral("Bekleme ekranını gönder"), sayfa::beyaz, 20, [this] { _kareYolla(); }));
        _testBaslat = sayfa::buton(QStringLiteral("Canlı test başlat (saatli kare)"), sayfa::beyaz, 20,
                                   [this] { _testDegistir(); });
        _testDurdur = sayfa::buton(QStringLiteral("Canlı testi durdur"), tema::tohum, 20, [this] { _testDegistir(); });
        liste->addWidget(_testBaslat);
        liste->addWidget(_testDurdur);
    }

    // Start and stop are separate buttons; _yenile shows the one that fits the service's live
    // state.
    _canliBaslat = sayfa::buton(QStringLiteral("Canlı yayın (H.264 / MPEG-TS)"), sayfa::yesil, 22,
                                [this] { _canliDegistir(); });
    _canliDurdur = sayfa::buton(QStringLiteral("Canlı yayını durdur"), tema::tohum, 22, [this] { _canliDegistir(); });
    liste->addWidget(_canliBaslat);
    liste->addWidget(_canliDurdur);

    _otomatik = new QCheckBox(QStringLiteral("Otomatik TV senkronizasyonu"));
    _otomatik->setObjectName(QStringLiteral("otomatikSenkron"));
    tema::uygula(_otomatik, tema::yazi(19));
    // clicked fires only on a user's press, not on setChecked, so _yenile can set the box without
    // looping back into the service.
    connect(_otomatik, &QCheckBox::clicked, this, [](bool acik) { YayinServisi::ben().otomatikSenkronAyarla(acik); });
    _otomatikAlt = sayfa::etiket({}, tema::yazi(15, sayfa::gri()));
    _otomatikAlt->setObjectName(QStringLiteral("otomatikAlt"));
    _otomatikAlt->setContentsMargins(26, 0, 0, 0);
    liste->addWidget(_otomatik);
    liste->addWidget(_otomatikAlt);

    if (gelismis)
        liste->addWidget(_gelismisBolum());

    _bitir = sayfa::buton(QStringLiteral("Yayını bitir (TV'yi durdur)"), sayfa::beyaz, 20,
                          [] { YayinServisi::ben().durdur(); });
    liste->addWidget(_bitir);
    liste->addStretch(1);
}

QWidget* TvYayinEkrani::_gelismisBolum()
{
    YayinServisi& servis = YayinServisi::ben();
    auto* bolum = new QWidget;
    auto* yerlesim = new QVBoxLayout(bolum);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->setSpacing(10);
    const auto sayi = [](qint64 v) { return QString::number(v); };

    // -1 is shown as "oto", and _yenile treats exactly -1 as automatic sync.
    yerlesim->addWidget(_secenekSatiri(
        QStringLiteral("TV gecikmesi (sn):"), {-1, 0, 2, 4, 6, 8, 10}, [&servis] { return servis.tvSenkronSn; },
        [](qint64 v) { return v < 0 ? QStringLiteral("oto") : QString::number(v); },
        [&servis](qint64 v) { servis.tvSenkronAyarla(v); }));
    yerlesim->addWidget(sayfa::buton(QStringLiteral("Senkron testi (TV ile geri sayım)"), sayfa::beyaz, 20,
                                     [this] { _senkronTesti(); }));
    _senkronEtiketi = sayfa::etiket({}, sayfa::kalin(tema::yazi(18, QColor::fromRgba(tema::kirmizi))));
    _senkronEtiketi->setObjectName(QStringLiteral("senkronDurumu"));
    yerlesim->addWidget(_senkronEtiketi);

    yerlesim->addWidget(sayfa::etiket(QStringLiteral("Kodlayıcı ayarı (yayını DURDURUP yeniden başlatınca geçerli)"),
                                      tema::yazi(16, sayfa::gri())));
    // Each option passes a settings value with just one field filled.
    const auto ayar = [&servis](YayinServisi::CanliAyar a) { servis.canliAyarDegistir(a); };
    yerlesim->addWidget(_secenekSatiri(
        QStringLiteral("Çözünürlük:"), {1280, 960, 640}, [&servis] { return servis.genislik; },
        [](qint64 v) { return QString::number(v * 9 / 16) + QLatin1Char('p'); },
        [ayar](qint64 v) { ayar({.genislik = v}); }));
    yerlesim->addWidget(_secenekSatiri(QStringLiteral("Kare/sn:"), {10, 15, 25, 30}, [&servis] { return servis.fps; },
                                       sayi, [ayar](qint64 v) { ayar({.fps = v}); }));
    yerlesim->addWidget(_secenekSatiri(QStringLiteral("PCR önceliği (ms):"), {0, 50, 100, 200},
                                       [&servis] { return servis.pcrMs; }, sayi,
                                       [ayar](qint64 v) { ayar({.pcrMs = v}); }));
    yerlesim->addWidget(_secenekSatiri(
        QStringLiteral("Anahtar kare (sn):"), {250, 500, 1000}, [&servis] { return servis.gopMs; },
        [](qint64 v) { return QString::number(double(v) / 1000, 'f', v % 100 == 0 ? 1 : 2); },
        [ayar](qint64 v) { ayar({.gopMs = v}); }));
    yerlesim->addWidget(_secenekSatiri(QStringLiteral("Bit hızı (kb/sn):"), {1500, 3000, 6000},
                                       [&servis] { return servis.bitKbps; }, sayi,
                                       [ayar](qint64 v) { ayar({.bitKbps = v}); }));
    yerlesim->addWidget(_secenekSatiri(
        QStringLiteral("Dolgu (Mbps):"), {0, 3, 6, 10}, [&servis] { return servis.dolguMbps; },
        [](qint64 v) { return v == 0 ? QStringLiteral("yok") : QString::number(v); },
        [&servis](qint64 v) { servis.dolguAyarla(v); }));

    yerlesim->addWidget(sayfa::etiket(QStringLiteral("Canlı akış denemesi (MPEG-TS, 20 sn döngü)"), tema::yazi(17)));
    auto* tsSatiri = new QHBoxLayout;
    tsSatiri->setSpacing(12);
    tsSatiri->addWidget(sayfa::buton(QStringLiteral("TS dene (A)"), sayfa::beyaz, 18,
                                     [&servis] { servis.canliTsDene(QStringLiteral("a")); }));
    tsSatiri->addWidget(sayfa::buton(QStringLiteral("TS dene (B)"), sayfa::beyaz, 18,
                                     [&servis] { servis.canliTsDene(QStringLiteral("b")); }));
    yerlesim->addLayout(tsSatiri);

    yerlesim->addWidget(_secenekSatiri(
        QStringLiteral("Kare aralığı:"), {500, 1000, 2000, 3000}, [this] { return _periyotMs; },
        [](qint64 v) { return v < 1000 ? QString::number(v) + QStringLiteral("ms") : QString::number(v / 1000) + QStringLiteral("sn"); },
        [this](qint64 v) { _periyot(v); }));

    _istatistik = new QLabel;
    _istatistik->setObjectName(QStringLiteral("istatistik"));
    _istatistik->setWordWrap(true);
    // Plain text, so whatever a renderer sent is never read as markup.
    _istatistik->setTextFormat(Qt::PlainText);
    _istatistik->setTextInteractionFlags(Qt::TextSelectableByMouse);
    tema::uygula(_istatistik, tema::yazi(15));
    // What a renderer sent may hold a word longer than the page is wide: it
    // is cut at the box's edge rather than widening the page.
    _istatistik->setMinimumWidth(1);
    yerlesim->addWidget(new CizgiKutu(_istatistik, QColor::fromRgba(tema::soluk), QMarginsF(12, 10, 12, 10)));
    return bolum;
}

TvYayinEkrani::SecenekSatiri* TvYayinEkrani::_secenekSatiri(const QString& etiket, std::vector<qint64> degerler,
                                                            std::function<qint64()> simdiki,
                                                            std::function<QString(qint64)> degerEtiketi,
                                                            std::function<void(qint64)> secilince)
{
    auto* satir = new SecenekSatiri(etiket, std::move(degerler), std::move(simdiki), degerEtiketi,
                                    std::move(secilince));
    // Kept so _yenile can move each row's selection when the service changes.
    _secenekler.push_back(satir);
    return satir;
}

void TvYayinEkrani::_yenile()
{
    const YayinServisi& servis = YayinServisi::ben();
    const std::optional<QString> adres = servis.kareSunucusu.tarayiciAdresi();
    _adres->setText(adres.value_or(baslamadi));

    _ara->setText(servis.kesfediliyor ? QStringLiteral("TV aranıyor…") : QStringLiteral("TV ara (DLNA)"));
    _ara->setEnabled(!servis.kesfediliyor);
    // The empty-list hint hides while a search runs, even if nothing is found yet.
    _cihazYok->setVisible(servis.cihazlar.empty() && !servis.kesfediliyor);
    _cihazlariYenile();

    if (gelismis) {
        _testBaslat->setVisible(!_testAcik);
        _testDurdur->setVisible(_testAcik);
    }
    _canliBaslat->setVisible(!servis.canli);
    _canliDurdur->setVisible(servis.canli);
    // One start or stop at a time: a second press must not cross the first.
    _canliBaslat->setEnabled(!_canliBekleniyor);
    _canliDurdur->setEnabled(!_canliBekleniyor);

    const bool otomatik = servis.tvSenkronSn == -1;
    _otomatik->setChecked(otomatik);
    _otomatikAlt->setText(otomatik ? QStringLiteral("Açık: gecikme sürekli ölçülür")
                                   : QStringLiteral("Kapalı: ") + ondalik(servis.senkronSn(), 0)
                                         + QStringLiteral(" sn sabit"));

    if (gelismis) {
        for (SecenekSatiri* satir : _secenekler)
            satir->yenile();
        _senkronEtiketi->setText(_senkronDurumu);
        _senkronEtiketi->setVisible(!_senkronDurumu.isEmpty());
        _istatistik->setText(istatistikMetni());
    }
    // The finish button shows only while a device is chosen.
    _bitir->setVisible(servis.secili.has_value());
    _onizlemeyiYenile();
}

void TvYayinEkrani::_cihazlariYenile()
{
    const YayinServisi& servis = YayinServisi::ben();
    // The key is the chosen id plus each device's id, name and address. Rows are rebuilt only when
    // it changes, so refreshes with no change keep the existing rows.
    const QString secili = servis.secili ? servis.secili->kimlik : QString();
    QString ozet = secili;
    for (const DlnaCihazi& c : servis.cihazlar)
        ozet += QChar(0) + c.kimlik + QChar(1) + c.ad + QChar(1) + c.ip;
    if (ozet == _cihazOzeti)
        return;
    _cihazOzeti = ozet;
    sayfa::bosalt(_cihazlar);
    for (const DlnaCihazi& c : servis.cihazlar)
        _cihazlar->addWidget(new CihazSatiri(c, c.kimlik == secili));
}

void TvYayinEkrani::_onizlemeyiYenile()
{
    const KareSunucusu& sunucu = YayinServisi::ben().kareSunucusu;
    // The frame counter is passed only while the test runs.
    _onizleme->goster(TvSahne{.oyuncular = Oturum::ben().oyuncular,
                              .adres = sunucu.tarayiciAdresi().value_or(baslamadi),
                              .buyukYazi = _buyukYazi,
                              .kareSayac = _testAcik ? std::optional<int>(int(_kareSayac)) : std::nullopt,
                              .saat = _sonKareZamani});
}

QString TvYayinEkrani::istatistikMetni() const
{
    const YayinServisi& s = YayinServisi::ben();
    const KareSunucusu& sunucu = s.kareSunucusu;
    const auto sayi = [](qint64 v) { return QString::number(v); };
    QStringList satirlar;
    satirlar << QStringLiteral("Hedef: ") + (s.secili ? s.secili->ad : QStringLiteral("yok (yalnız tarayıcı)"));
    satirlar << QStringLiteral("Gönderilen: ") + sayi(s.gonderilen) + QStringLiteral(" · Atlanan: ") + sayi(s.atlanan)
                    + QStringLiteral(" · Hata: ") + sayi(s.hataSayisi);
    satirlar << QStringLiteral("Gönderim: son ") + sayi(s.sonGonderimMs) + QStringLiteral(" ms · ort ")
                    + ondalik(s.ortGonderimMs, 0) + QStringLiteral(" ms");
    satirlar << QStringLiteral("Kare üretimi (çek+JPEG): ") + sayi(_sonCekimMs) + QStringLiteral(" ms");
    satirlar << QStringLiteral("Tarayıcı kare no: ") + sayi(sunucu.kareNo());
    satirlar << QStringLiteral("Canlı: ") + (s.canli ? QStringLiteral("AÇIK") : QStringLiteral("kapalı"))
                    + QStringLiteral(" · kodlayıcıya ") + sayi(s.kodlayiciyaKare) + QStringLiteral(" kare · üretilen ")
                    + ondalik(s.uretilenKbps, 0) + QStringLiteral(" kb/sn · TV'ye giden ") + ondalik(s.tvyeKbps, 0)
                    + QStringLiteral(" kb/sn · TV bağlantısı ") + sayi(sunucu.tsIstemciSayisi())
                    + QStringLiteral(" · atlanan parça ") + sayi(sunucu.atlananParca());
    // The renderer's own words: cleaned and cut like its name.
    const QString durum = dlna::adTemizle(s.tvDurumu);
    // A negative position means the TV has reported none; position and measured delay then both
    // show a dash.
    const bool konumVar = s.tvKonumu >= 0;
    const QString cizgi = QStringLiteral("—");
    satirlar << QStringLiteral("TV durumu: ") + (durum.isEmpty() ? cizgi : durum) + QStringLiteral(" · TV konumu: ")
                    + (konumVar ? ondalik(s.tvKonumu, 1) : cizgi) + QStringLiteral(" sn · ölçülen gecikme: ")
                    + (konumVar ? ondalik(s.olculenGecikme, 1) : cizgi) + QStringLiteral(" sn");
    const std::optional<double> tahmin = s.senkron.tahmin();
    satirlar << QStringLiteral("Senkron D: ") + (tahmin ? ondalik(*tahmin, 1) : cizgi) + QStringLiteral(" sn (")
                    + (s.tvSenkronSn < 0 ? QStringLiteral("oto") : QStringLiteral("elle"))
                    + QStringLiteral(") → oyun bekleme ") + ondalik(s.senkronSn(), 1) + QStringLiteral(" sn")
                    + (s.senkron.takilma() > 0 ? QStringLiteral(" · TV TAKILDI") : QString());
    satirlar << QStringLiteral("TV'nin yayına bağlanması: ")
                    + (s.tvBaglanmaMs == 0 ? cizgi : sayi(s.tvBaglanmaMs) + QStringLiteral(" ms"))
                    + QStringLiteral(" (Play'den ilk isteğe)");
    // 0 means no answer yet and a negative value an error; otherwise it is the time in ms.
    satirlar << QStringLiteral("Play yanıt süresi: ")
                    + (s.playYanitMs == 0   ? QStringLiteral("bekleniyor")
                       : s.playYanitMs < 0 ? QStringLiteral("hata")
                                           : sayi(s.playYanitMs) + QStringLiteral(" ms"));
    // An error may carry what a renderer answered.
    if (!s.sonHata.isEmpty())
        satirlar << QStringLiteral("Son hata: ") + gunlukMetni(s.sonHata);
    return satirlar.join(QLatin1Char('\n'));
}

void TvYayinEkrani::_kareYolla(std::function<void()> bitti)
{
    // Callers may pass no callback; every path below still goes through son.
    const auto son = [bitti] {
        if (bitti)
            bitti();
    };
    // While a game runs the TV frame producer feeds the broadcast.
    if (_mesgul || TvKareUretici::ben().oyunVar()) {
        son();
        return;
    }
    _mesgul = true;
    // The counter and clock change first, and _yenile rebuilds the preview with them, so the frame
    // sent carries the new counter.
    if (_testAcik) {
        ++_kareSayac;
        _sonKareZamani = QDateTime::fromMSecsSinceEpoch(Zamanlayici::ben().duvarSaati()).time();
        _yenile();
        // In view, the frame waits until the page shows the new counter, but
        // not for ever: a covered window draws nothing. Whichever comes
        // first goes on; the bound also ends the wait of a page that went.
        if (_yasamDurumu == YasamDurumu::resumed) {
            // The repaint and the time bound both call devam. The shared flag lets only the first
            // one through; the later one returns at once.
            auto bekliyor = std::make_shared<bool>(true);
            QPointer<TvYayinEkrani> bekci(this);
            const auto devam = [bekci, bekliyor, son] {
                if (!std::exchange(*bekliyor, false))
                    return;
                // If the page is gone, only the caller's callback runs, so a live start waiting on
                // this frame still reaches the TV.
                if (yiginda(bekci))
                    bekci->_cek(son);
                else
                    son();
            };
            _onizleme->sonrakiKare(devam);
            Zamanlayici::ben().birKez(kareBeklemeSiniriMs, devam);
            return;
        }
    }
    // Outside the test, or while the app isn't resumed, the capture starts at once.
    _cek(son);
}

void TvYayinEkrani::_cek(std::function<void()> bitti)
{
    QPointer<TvYayinEkrani> bekci(this);
    // Clears the busy mark and refreshes only while the page exists; the caller's callback runs
    // either way.
    const auto son = [bekci, bitti = std::move(bitti)] {
        if (yiginda(bekci)) {
            bekci->_mesgul = false;
            bekci->_yenile();
        }
        bitti();
    };
    YayinServisi& servis = YayinServisi::ben();
    QElapsedTimer kronometre;
    kronometre.start();
    if (servis.canli) {
        // The live encoder gets an RGBA capture of the 1920 × 1080 scene, scaled to the chosen
        // width. A failed capture ends the frame without sending.
        const auto kare = kare_uretici::karedenRgba(_onizleme->sinir(), int(servis.genislik));
        _sonCekimMs = kronometre.elapsed();
        if (kare)
            servis.canliKareYolla(kare->rgba, kare->g, kare->y, son);
        else
            son();
        return;
    }
    // Waited for in the service's lifetime: the frame ends also when the page went.
    bitince(kare_uretici::karedenJpeg(_onizleme->sinir()), &servis,
            [bekci, kronometre, son](const std::optional<QByteArray>& jpeg) {
                if (bekci)
                    bekci->_sonCekimMs = kronometre.elapsed();
                if (jpeg)
                    YayinServisi::ben().kareGonder(*jpeg, son);
                else
                    son();
            });
}

void TvYayinEkrani::_canliDegistir()
{
    if (_canliBekleniyor)
        return;
    _canliBekleniyor = true;
    YayinServisi& servis = YayinServisi::ben();
    QPointer<TvYayinEkrani> bekci(this);
    const auto son = [bekci] {
        if (yiginda(bekci)) {
            bekci->_canliBekleniyor = false;
            bekci->_yenile();
        }
    };
    // Stopping cancels the test timer and turns the test off before the service is asked to stop.
    if (servis.canli) {
        _zamanlayici.iptal();
        _testAcik = false;
        _yenile();
        servis.canliDurdur(son);
        return;
    }
    // Refreshes now so both buttons are disabled while the start is under way.
    _yenile();
    // A failed start only clears the waiting mark; the frame producer is not started.
    servis.canliBaslat([bekci, son](bool basladi) {
        if (!basladi) {
            son();
            return;
        }
        TvKareUretici::ben().baslat();
        // The stream goes to the chosen TV also when the page went meanwhile:
        // the broadcast stays with the service, fed by the frame producer.
        const auto tvyeVer = [son] { YayinServisi::ben().canliTvyeVer([son](bool) { son(); }); };
        if (!yiginda(bekci)) {
            tvyeVer();
            return;
        }
        // The test is reset and frames use canliPeriyotMs. One frame is sent first; only after it
        // are periodic frames started and the stream handed to the TV.
        TvYayinEkrani& ekran = *bekci;
        ekran._zamanlayici.iptal();
        ekran._testAcik = false;
        ekran._kareSayac = 0;
        ekran._periyotMs = canliPeriyotMs;
        ekran._kareYolla([bekci, tvyeVer] {
            if (yiginda(bekci))
                bekci->_zamanlayici.periyodik(bekci->_periyotMs, [ekran = bekci.data()] { ekran->_kareYolla(); });
            tvyeVer();
        });
    });
}

void TvYayinEkrani::_testDegistir()
{
    // Cancelled in both branches, so at most one frame timer runs.
    _zamanlayici.iptal();
    if (_testAcik) {
        // The page's frames stop, also during a live broadcast, until the test
        // or the broadcast is started again.
        _testAcik = false;
    } else {
        _testAcik = true;
        _kareSayac = 0;
        // A new test counts from zero and resets the service's delivery measurements.
        YayinServisi::ben().sifirlaOlcum();
        _zamanlayici.periyodik(_periyotMs, [this] { _kareYolla(); });
    }
    _yenile();
}

void TvYayinEkrani::_periyot(qint64 ms)
{
    _periyotMs = ms;
    // The new period restarts the timer only while a test runs. Otherwise it applies when the test
    // is next started.
    if (_testAcik)
        _zamanlayici.periyodik(_periyotMs, [this] { _kareYolla(); });
    _yenile();
}

void TvYayinEkrani::_senkronTesti()
{
    // A second press while a countdown runs is ignored.
    if (_senkronCalisiyor)
        return;
    const YayinServisi& servis = YayinServisi::ben();
    if (!servis.canli) {
        _senkronDurumu = QStringLiteral("Önce canlı yayını başlat.");
        _yenile();
        return;
    }
    _senkronCalisiyor = true;
    // Each run gets a new number, so the TV text tells the runs apart.
    const qint64 n = ++_senkronNo;
    _buyukYazi = QStringLiteral("SENKRON ") + QString::number(n);
    // The delay is taken once, at the start.
    const qint64 bitis = Zamanlayici::ben().simdi() + std::llround(servis.senkronSn() * 1000);
    // The first step runs at once, then one every senkronAdimiMs.
    _senkronAdimi(n, bitis);
    _senkronSayaci.periyodik(senkronAdimiMs, [this, n, bitis] { _senkronAdimi(n, bitis); });
}

void TvYayinEkrani::_senkronAdimi(qint64 n, qint64 bitis)
{
    // Example: 1240 ms left shows "1.2 sn".
    const qint64 kalan = bitis - Zamanlayici::ben().simdi();
    if (kalan > 0) {
        _senkronDurumu = QStringLiteral("TV'de görünmesine ") + ondalik(double(kalan) / 1000, 1) + QStringLiteral(" sn");
        _yenile();
        return;
    }
    _senkronDurumu = QStringLiteral("ŞİMDİ: TV'de \"SENKRON ") + QString::number(n) + QStringLiteral("\" yazmalı");
    _yenile();
    // The "now" text stays for senkronGosterimMs. The big text then leaves the preview and a new
    // test may start.
    _senkronSayaci.birKez(senkronGosterimMs, [this] {
        _buyukYazi.reset();
        _senkronCalisiyor = false;
        _yenile();
    });
}
