// The room's TV page in headless Chromium: the host's producer draws the
// lobby, then the running game, and the page follows each move; the page's
// buttons stand where they cover nothing of the scenes, at any window shape.

#include "ag/oda_sunucusu.h"
#include "ag/olay_dongusu.h"
#include "ag/oyun_agi.h"
#include "ag/surulen_tarayici.h"
#include "ag/tarayici.h"
#include "ag/yerel_sunucu.h"
#include "altyapi/cihaz_dili.h"
#include "cekirdek/motor_surucusu.h"
#include "oda/yerel_kesif.h"
#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "oyun_cekirdegi/xox_motoru.h"
#include "oyun_cekirdegi/zincir_motoru.h"
#include "soru_bankasi/sozluk.h"
#include "tema/karakter/avatar_onbellek.h"
#include "tema/ogeler/tek_satir_yazi.h"
#include "tema/stil/tema.h"
#include "test_yollari.h"
#include "tv/ekran_disi_cizici.h"
#include "tv/kare_uretici.h"
#include "tv/resim_farki.h"
#include "tv/tv_kare_uretici.h"
#include "tv/tv_ogeleri.h"
#include "tv/tv_oyun_sahnesi.h"
#include "tv/tv_sahne.h"
#include "tv_oyunculari.h"
#include "uygulama/oturum.h"
#include "yayin/kare_sunucusu.h"
#include "yayin/oda_baglantisi.h"
#include "yayin/yayin_servisi.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

namespace {

class TvSayfasiChromium : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (chromiumYolu().isEmpty())
            GTEST_SKIP() << "chromium yok (scripts/kur.sh kurar)";
        kesfiYerelYap();
        yerelDinle(sunucu);
        odaSunucusunuBagla(servis);
        tvUreticisiniBagla(uretici);
        oturum.oyuncular = testOyunculari({false, false});
        oda = std::make_unique<OdaSunucusu>(oturum, agi);
    }
    void TearDown() override
    {
        agi.hostKapat(true);
        if (oda) {
            bool durdu = false;
            oda->durdur([&] { durdu = true; });
            bekle([&] { return durdu; });
        }
        OdaSunucusu::tvKancasi.sifirla();
        OdaSunucusu::sunucuyuBaslatKancasi.sifirla();
        OdaSunucusu::wsKancasi.sifirla();
        OdaSunucusu::odaBilgisiKancasi.sifirla();
    }

    // What the page shows once a frame has come after this moment.
    QImage sayfa()
    {
        const qint64 kare = sunucu.kareNo();
        Tarayici t({"--window-size=1280,720", "--hide-scrollbars", "--screenshot=" + QStringLiteral("ekran.png")},
                   QStringLiteral("http://127.0.0.1:%1/tv").arg(*sunucu.port()));
        // The page shows a part of the stream once the next one begins.
        EXPECT_TRUE(bekle([&] { return sunucu.kareNo() >= kare + 2; }));
        t.bitir();
        return QImage(t.dosya(QStringLiteral("ekran.png")));
    }

    KareSunucusu sunucu;
    YayinServisi servis{sunucu};
    Oturum oturum;
    OyunAgi agi{oturum};
    TvKareUretici uretici{servis, agi, oturum};
    std::unique_ptr<OdaSunucusu> oda;
};

TEST_F(TvSayfasiChromium, ShowsTheLobbyThenTheGameAndFollowsAMove)
{
    bool acildi = false;
    oda->baslat([&] { acildi = true; });
    ASSERT_TRUE(bekle([&] { return acildi && oda->acik(); }));
    EXPECT_TRUE(uretici.calisiyor()) << "opening the room starts the producer";

    const QImage lobi = sayfa();
    ASSERT_FALSE(lobi.isNull());

    XoxMotoru oyun({}, oturum.oyuncular);
    oyun.carkBitir();
    agi.hostBaslat(oyun);
    const QImage basta = sayfa();
    EXPECT_GT(farkOrani(lobi, basta), 0.05) << "the game scene replaced the lobby";
    // In a window of the picture's shape the page's buttons stand in the
    // picture's top band, left of the turn clock at the top right, and leave
    // the clock and the score column's foot alone.
    ASSERT_GT(oyun.sure(), 0);
    const auto say = [&basta](QRect alan, QRgb renk) { return renkSayisi(basta, alan, renk, 24); };
    const QRgb saatYesili = 0xFFA9E0B4;
    const QRgb dugmeGrisi = 0xFF444444;
    // The clock's box of two digits (x 1118 to 1227, y 16 to 87 at this
    // size), the band left of it, and the score column's foot.
    const QRect saatKutusu(1110, 0, 170, 100);
    const QRect ustBant(760, 0, 350, 100);
    const QRect sagAlt(1000, 610, 280, 110);
    EXPECT_GT(say(saatKutusu, saatYesili), 2000) << "the clock box shows whole";
    // The clock's digits change every second and their anti-aliased edges
    // pass for grey by a few hundred pixels; a button is over 2000.
    EXPECT_LT(say(saatKutusu, dugmeGrisi), 1000) << "ink edges only, no button";
    EXPECT_LT(say(sagAlt, dugmeGrisi), 1000) << "no button over the score column";
    EXPECT_GT(say(ustBant, dugmeGrisi), 4000) << "both buttons show";

    ASSERT_TRUE(oyun.hamle(4));
    const QImage sonra = sayfa();
    const double fark = farkOrani(basta, sonra);
    EXPECT_GT(fark, 0.002) << "the move reached the page";
    EXPECT_LT(fark, 0.2) << "the same scene, one mark more";
    agi.hostKapat(true);
    oyun.dispose();
}

// The page's buttons over frames of the real scenes, in one browser run per
// test. Each scene is drawn at the size the window shows it, so the browser
// puts the frame down pixel for pixel, and served as the stream's frames:
// what differs between the page's picture and the frame is the buttons.

// Where the rule puts the buttons.
enum class DugmeYeri {
    sagBantta,  // a column at the window's top right, over the bar right of the picture
    ustBantta,  // a row at the window's top right, in the bar above the picture
    resimde,  // a row in the picture's top band, left of the turn clock
};

// A scene as the page should show it: its frames (JPEG, by width) and the
// places of what it shows, in the scene's own 1920 × 1080 units.
struct DugmeSahnesi {
    QString ad;
    std::vector<std::pair<QString, QRect>> yerler;
    std::optional<QRect> saat;
    std::map<int, QByteArray> kareler;
};

// The pixels where the page's picture is not its frame (put down at its
// place, black around it): clearly so, beyond what two JPEG decoders make
// of one file.
class SayfaFarki {
public:
    SayfaFarki(const QImage& ekran, const QImage& kare, QPointF yer)
        : _boyut(ekran.size())
        , _farkli(std::size_t(ekran.width()) * std::size_t(ekran.height()))
    {
        QImage beklenen(ekran.size(), QImage::Format_RGB32);
        beklenen.fill(Qt::black);
        {
            // A frame at half a pixel is blended over two, as the browser does.
            QPainter boya(&beklenen);
            boya.setRenderHint(QPainter::SmoothPixmapTransform);
            boya.drawImage(yer, kare);
        }
        const QImage sayfa = ekran.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < sayfa.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(sayfa.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(beklenen.constScanLine(y));
            for (int x = 0; x < sayfa.width(); ++x) {
                const int fark = std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                           std::abs(qBlue(a[x]) - qBlue(b[x]))});
                if (fark > 40) {
                    _farkli[std::size_t(y) * std::size_t(_boyut.width()) + std::size_t(x)] = 1;
                    _kutu |= QRect(x, y, 1, 1);
                }
            }
        }
    }

    // How many of the area's pixels differ.
    int say(QRect alan) const
    {
        alan &= QRect(QPoint(0, 0), _boyut);
        int n = 0;
        for (int y = alan.top(); y <= alan.bottom(); ++y)
            for (int x = alan.left(); x <= alan.right(); ++x)
                n += _farkli[std::size_t(y) * std::size_t(_boyut.width()) + std::size_t(x)];
        return n;
    }

    // The smallest rectangle holding every differing pixel.
    QRect kutu() const { return _kutu; }

    // The box cut at the lines across it (columns for a row of buttons,
    // rows for a column) where nothing differs: each button's box.
    std::vector<QRect> parcalar(Qt::Orientation dizi) const
    {
        std::vector<QRect> sonuc;
        const bool satir = dizi == Qt::Horizontal;
        const int bas = satir ? _kutu.left() : _kutu.top();
        const int son = satir ? _kutu.right() : _kutu.bottom();
        QRect parca;
        for (int i = bas; i <= son + 1; ++i) {
            const QRect cizgi =
                satir ? QRect(i, _kutu.top(), 1, _kutu.height()) : QRect(_kutu.left(), i, _kutu.width(), 1);
            if (i <= son && say(cizgi) > 0) {
                for (int j = satir ? cizgi.top() : cizgi.left(); j <= (satir ? cizgi.bottom() : cizgi.right()); ++j) {
                    const QPoint p = satir ? QPoint(i, j) : QPoint(j, i);
                    if (_farkli[std::size_t(p.y()) * std::size_t(_boyut.width()) + std::size_t(p.x())])
                        parca |= QRect(p, QSize(1, 1));
                }
            } else if (!parca.isNull()) {
                sonuc.push_back(parca);
                parca = QRect();
            }
        }
        return sonuc;
    }

private:
    QSize _boyut;
    std::vector<char> _farkli;
    QRect _kutu;
};

// The share of the area's pixels near the colour.
double renkPayi(const QImage& resim, QRect alan, QRgb renk)
{
    return alan.isEmpty() ? 0 : renkSayisi(resim, alan, renk, 24) / (double(alan.width()) * alan.height());
}

// What the buttons show: the sound on (the button green), the page in full
// screen (where "Tam ekran" hides).
struct DugmeDurumu {
    bool sesAcik = false;
    bool tamEkranda = false;
};

constexpr QRgb dugmeGrisi = 0xFF444444;
constexpr QRgb sesYesili = 0xFF2FA85A;

// The game's scene as the producer draws it while the game runs.
QWidget* oyunSahnesi(OyunMotoru& m)
{
    return TvOyunSahnesi{
        .oyun = m, .hareketMs = -1, .zarKare = std::nullopt, .bitisMs = 0, .carkMs = 0, .parcalar = nullptr}
        .olustur();
}

class TvSayfasiDugmeleri : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (chromiumYolu().isEmpty())
            GTEST_SKIP() << "chromium yok (scripts/kur.sh kurar)";
        CihazDili::yerelAyar.kur([] { return QLocale(QLocale::Turkish, QLocale::Turkey); });
        tema::yaziTipleriniYukle();
        ASSERT_TRUE(Sozluk::ben().yukle());
        yerelDinle(sunucu);
        ASSERT_TRUE(sunucu.baslat());
        // Frames keep coming, as from the producer: a browser shows a part of
        // the stream once the next one begins.
        QObject::connect(&akis, &QTimer::timeout, [this] {
            if (!akistaki.isEmpty())
                sunucu.yeniKare(akistaki);
        });
        akis.start(100);
    }

    QString adres() const { return QStringLiteral("http://127.0.0.1:%1/tv").arg(*sunucu.port()); }

    static void resimleriYukle(const OyuncuListesi& oyuncular)
    {
        std::vector<qint64> kodlar;
        for (const auto& o : oyuncular)
            kodlar.push_back(o->avatar);
        auto is = AvatarOnbellek::ben().kodlariYukle(kodlar);
        ASSERT_TRUE(olanaKadarBekle([&] { return is.isFinished(); }, 60000));
    }

    // The scene's frames at the widths, and its places: the score rows, the
    // clock, the wrong-word strip, the game area, every box, and the title
    // as wide as its text (its line reaches the clock).
    DugmeSahnesi hazirla(const QString& ad, QWidget* sahne, const QString& baslik,
                         std::initializer_list<int> genislikler)
    {
        DugmeSahnesi s{.ad = ad, .yerler = {}, .saat = std::nullopt, .kareler = {}};
        for (const int g : genislikler) {
            const auto kare = cizici.yakala(sahne, g);
            EXPECT_TRUE(kare) << g;
            if (kare)
                s.kareler[g] = kare_uretici::rgbaJpeg(kare->rgba, kare->g, kare->y, TvKareUretici::jpegKalitesi);
        }
        const auto yeri = [sahne](QWidget* w) { return QRect(w->mapTo(sahne, QPoint(0, 0)), w->size()); };
        for (QWidget* w : sahne->findChildren<QWidget*>()) {
            const QString n = w->objectName();
            if (n == QStringLiteral("saat") || n == QStringLiteral("yanlislar") || n == QStringLiteral("alan")
                || n == QStringLiteral("skorSutunu") || n.startsWith(QStringLiteral("skor_")))
                s.yerler.emplace_back(n, yeri(w));
            else if (dynamic_cast<TvKutu*>(w))
                s.yerler.emplace_back(QStringLiteral("kutu"), yeri(w));
            if (n == QStringLiteral("saat"))
                s.saat = yeri(w);
        }
        for (TekSatirYazi* t : sahne->findChildren<TekSatirYazi*>()) {
            if (t->metin() != baslik)
                continue;
            const QRect r = yeri(t);
            const int yazi = int(std::ceil(t->sizeHint().width() * t->olcek()));
            s.yerler.emplace_back(QStringLiteral("başlık"),
                                  QRect(r.topLeft(), QSize(std::min(r.width(), yazi), r.height())));
        }
        EXPECT_TRUE(std::any_of(s.yerler.begin(), s.yerler.end(), [](const auto& y) { return y.first == "başlık"; }))
            << ad.toStdString();
        return s;
    }

    // The page's picture holds this frame: its pixels every 64 along each
    // way, read back one by one through a canvas of one pixel.
    static bool resmindeKare(SurulenTarayici& tarayici, const QImage& kare)
    {
        const auto okunan = tarayici.calistir(QStringLiteral(
            "(function () { var k = document.getElementById('kare'), t = document.createElement('canvas');"
            " if (!k.naturalWidth) return []; t.width = t.height = 1; var c = t.getContext('2d'), s = [k.naturalWidth];"
            " for (var y = 8; y < k.naturalHeight; y += 64) for (var x = 8; x < k.naturalWidth; x += 64) {"
            " c.drawImage(k, x, y, 1, 1, 0, 0, 1, 1); var d = c.getImageData(0, 0, 1, 1).data; s.push(d[0], d[1], "
            "d[2]); }"
            " return s; })()"));
        if (!okunan || okunan->empty() || (*okunan)[0] != kare.width())
            return false;
        std::size_t i = 1;
        for (int y = 8; y < kare.height(); y += 64)
            for (int x = 8; x < kare.width(); x += 64) {
                const QRgb c = kare.pixel(x, y);
                for (const int kanal : {qRed(c), qGreen(c), qBlue(c)})
                    if (i >= okunan->size() || std::abs((*okunan)[i++].get<int>() - kanal) > 40)
                        return false;
            }
        return true;
    }

    // A word chain of n players, its clock running; after a refused word,
    // with the wrong-word strip.
    DugmeSahnesi zincir(int n, bool yanlisli, std::initializer_list<int> genislikler)
    {
        const OyuncuListesi oyuncular = karakterliOyuncular(n);
        resimleriYukle(oyuncular);
        ZincirMotoru m({{sure, 60}}, oyuncular);
        m.carkBitir();
        if (yanlisli) {
            EXPECT_TRUE(m.gonder(QStringLiteral("qqq"))) << "refused";
        }
        QWidget* sahne = oyunSahnesi(m);
        EXPECT_EQ(sahne->findChild<QWidget*>(QStringLiteral("yanlislar")) != nullptr, yanlisli);
        EXPECT_TRUE(sahne->findChild<QWidget*>(QStringLiteral("skor_%1").arg(n - 1)));
        DugmeSahnesi s = hazirla(QStringLiteral("son_harf, %1 kişi%2").arg(n).arg(yanlisli ? ", yanlış kelimeyle" : ""),
                                 sahne, oyun_tanimlari::oyunAdi(m.oyunKodu()), genislikler);
        EXPECT_TRUE(s.saat);
        cizici.birak();
        m.dispose();
        return s;
    }

    // Shows the scene in the browser's window of this size and checks that
    // every place of the scene shows as in the frame and that the buttons
    // stand where the rule puts them: "Tam ekran" first (at the left, or on
    // top), the sound button after it. Their boxes in the window are kept in
    // dugmeler; the picture goes to the folder when named.
    void denetle(SurulenTarayici& tarayici, const DugmeSahnesi& s, QSize pencere, DugmeYeri beklenen,
                 DugmeDurumu durum = {}, const QString& resimAdi = {})
    {
        SCOPED_TRACE(
            QStringLiteral("%1 in %2 × %3").arg(s.ad).arg(pencere.width()).arg(pencere.height()).toStdString());
        dugmeler.clear();
        const int genislik = pencere.width() * 9 <= pencere.height() * 16 ? pencere.width() : pencere.height() * 16 / 9;
        ASSERT_TRUE(s.kareler.count(genislik)) << "a frame " << genislik << " wide";
        akistaki = s.kareler.at(genislik);
        // The page shows a part of the stream once the next one begins.
        sunucu.yeniKare(akistaki);
        sunucu.yeniKare(akistaki);
        const QImage kare = QImage::fromData(akistaki, "JPEG");
        ASSERT_TRUE(olanaKadarBekle([&] { return resmindeKare(tarayici, kare); }, 60000)) << "the frame came";
        ASSERT_TRUE(tarayici.cizildi());
        const QPointF yer((pencere.width() - kare.width()) / 2.0, (pencere.height() - kare.height()) / 2.0);
        const QRect resim = QRectF(yer, kare.size()).toAlignedRect();
        // The page's picture once it shows the frame: what differs, the
        // buttons, lies in a box no larger than they are (while the last
        // frame still shows, the picture differs all over).
        QImage ekran;
        std::optional<SayfaFarki> fark;
        ASSERT_TRUE(olanaKadarBekle(
            [&] {
                ekran = tarayici.resim();
                if (ekran.size() != pencere)
                    return false;
                fark.emplace(ekran, kare, yer);
                return fark->kutu().width() < 400 && fark->kutu().height() < 200;
            },
            60000))
            << "the page showed the frame, nothing but a box of buttons over it";
        if (!resimAdi.isEmpty())
            ekran.save(QDir(test_yollari::ekranGoruntuleri()).filePath(resimAdi + QStringLiteral(".png")));

        const double olcek = kare.width() / 1920.0;
        const auto pencerede = [&](QRect r) {
            return QRectF(yer.x() + r.x() * olcek, yer.y() + r.y() * olcek, r.width() * olcek, r.height() * olcek)
                .toAlignedRect();
        };
        const QRect kutu = fark->kutu();
        for (const auto& [ad, r] : s.yerler) {
            EXPECT_EQ(fark->say(pencerede(r)), 0) << ad.toStdString() << " is covered";
            EXPECT_FALSE(kutu.intersects(pencerede(r))) << ad.toStdString() << " lies under the buttons' box";
        }

        dugmeler = fark->parcalar(beklenen == DugmeYeri::sagBantta ? Qt::Vertical : Qt::Horizontal);
        const std::size_t sayi = durum.tamEkranda ? 1 : 2;
        ASSERT_EQ(dugmeler.size(), sayi) << (beklenen == DugmeYeri::sagBantta ? "one on the other" : "side by side");
        if (!durum.tamEkranda) {
            EXPECT_GT(dugmeler[0].width(), dugmeler[1].width()) << "\"Tam ekran\", then the sound button";
            EXPECT_GT(renkPayi(ekran, dugmeler[0], dugmeGrisi), 0.5);
        }
        EXPECT_GT(renkPayi(ekran, dugmeler.back(), durum.sesAcik ? sesYesili : dugmeGrisi), 0.5) << "the sound button";
        const int sag = pencere.width() - 1 - 12;
        switch (beklenen) {
        case DugmeYeri::sagBantta:
            EXPECT_NEAR(kutu.right(), sag, 1);
            EXPECT_NEAR(kutu.top(), 12, 1);
            EXPECT_GT(kutu.left(), resim.right()) << "over the bar";
            break;
        case DugmeYeri::ustBantta:
            EXPECT_NEAR(kutu.right(), sag, 1);
            EXPECT_NEAR(kutu.top(), 12, 1);
            EXPECT_LT(kutu.bottom(), resim.top()) << "over the bar";
            break;
        case DugmeYeri::resimde:
            EXPECT_TRUE(resim.contains(kutu));
            if (s.saat) {
                const QRect saat = pencerede(*s.saat);
                EXPECT_LE(kutu.right(), saat.left() - 12) << "a margin left of the clock";
                EXPECT_NEAR(kutu.center().y(), saat.center().y(), 2) << "on the clock's row";
            }
            break;
        }
    }

    KareSunucusu sunucu;
    QTimer akis;
    QByteArray akistaki;
    EkranDisiCizici cizici;
    std::vector<QRect> dugmeler;
};

// A TV's window, of the picture's shape, by its width (960 × 540 is what
// many TV browsers give a page): one browser for each size, each a test of
// its own.
class TvPenceresindeDugmeler : public TvSayfasiDugmeleri, public ::testing::WithParamInterface<int> { };

// From two to eight players, with and without the wrong-word strip that
// pushes the score column down, the longest title beside a clock of three
// digits, and the lobby's centred title: the buttons stand in the top band
// of the picture and cover none of it.
TEST_P(TvPenceresindeDugmeler, CoverNothingOfTheScenesAtTwoToEightPlayers)
{
    const int g = GetParam();
    const QSize pencere(g, g * 9 / 16);
    // Chromium starts while the scenes are drawn.
    SurulenTarayici tarayici(pencere, adres());
    std::vector<DugmeSahnesi> sahneler;
    for (const int n : {2, 4, 6, 7, 8})
        for (const bool yanlisli : {false, true})
            sahneler.push_back(zincir(n, yanlisli, {g}));
    {
        const OyuncuListesi oyuncular = karakterliOyuncular(2);
        resimleriYukle(oyuncular);
        auto m = motorOlustur(QStringLiteral("nokta_kutu"), {{sure, 300}}, oyuncular);
        m->carkBitir();
        QWidget* sahne = oyunSahnesi(*m);
        const QString baslik = oyun_tanimlari::oyunAdi(m->oyunKodu());
        EXPECT_EQ(baslik, QStringLiteral("Noktalar ve Kutular"));
        const auto* saat = sahne->findChild<QWidget*>(QStringLiteral("saat"));
        ASSERT_TRUE(saat);
        ASSERT_TRUE(saat->findChild<TekSatirYazi*>());
        EXPECT_EQ(saat->findChild<TekSatirYazi*>()->metin().size(), 6) << "NNN sn";
        sahneler.push_back(hazirla(QStringLiteral("nokta_kutu, üç haneli saat"), sahne, baslik, {g}));
        cizici.birak();
        m->dispose();
    }
    {
        const OyuncuListesi oyuncular = karakterliOyuncular(8);
        resimleriYukle(oyuncular);
        QWidget* sahne = TvSahne{.oyuncular = oyuncular,
                                 .hareketKoltuk = -1,
                                 .hareketPoz = 0,
                                 .hareketMs = -1,
                                 .adres = QStringLiteral("http://192.168.1.20:33820/"),
                                 .buyukYazi = std::nullopt,
                                 .kareSayac = std::nullopt,
                                 .saat = std::nullopt}
                             .olustur();
        sahneler.push_back(hazirla(QStringLiteral("lobi, 8 kişi"), sahne, QStringLiteral("Kovirta"), {g}));
        cizici.birak();
    }

    // The pictures of three of them, to look at.
    const std::map<QString, QString> resimler{
        {QStringLiteral("son_harf, 7 kişi, yanlış kelimeyle"), QStringLiteral("tv_sayfasi_dugmeler")},
        {QStringLiteral("nokta_kutu, üç haneli saat"), QStringLiteral("tv_sayfasi_dugmeler_uc_haneli_saat")},
        {QStringLiteral("lobi, 8 kişi"), QStringLiteral("tv_sayfasi_dugmeler_lobi")}};
    ASSERT_TRUE(tarayici.baglan());
    ASSERT_TRUE(tarayici.boyutla(pencere));
    for (const DugmeSahnesi& s : sahneler) {
        const auto resim = resimler.find(s.ad);
        ASSERT_NO_FATAL_FAILURE(
            denetle(tarayici, s, pencere, DugmeYeri::resimde, {},
                    resim == resimler.end()
                        ? QString()
                        : QStringLiteral("%1_%2x%3").arg(resim->second).arg(pencere.width()).arg(pencere.height())));
    }
}

INSTANTIATE_TEST_SUITE_P(TvBoyutlari, TvPenceresindeDugmeler, ::testing::Values(960, 1280, 1920),
                         [](const ::testing::TestParamInfo<int>& bilgi) {
                             return std::to_string(bilgi.param) + "x" + std::to_string(bilgi.param * 9 / 16);
                         });

// A window of another shape than the picture's: the buttons stand over the
// black bar the picture leaves, a row in the bar above it in a tall window
// and a column in the bar at its right in a wide one; in the picture's top
// band when the bar is too narrow or too low for them, and when the window
// is given the picture's shape; each time the window is resized.
TEST_F(TvSayfasiDugmeleri, StandOverTheBarOfAWindowOfAnotherShape)
{
    const QSize dik(600, 900);
    SurulenTarayici tarayici(dik, adres());
    const DugmeSahnesi s = zincir(8, true, {600, 1280, 1920});
    ASSERT_TRUE(tarayici.baglan());
    struct Durum {
        QSize pencere;
        DugmeYeri yer;
    };
    for (const Durum& d : {Durum{dik, DugmeYeri::ustBantta}, Durum{QSize(2560, 1080), DugmeYeri::sagBantta},
                           Durum{QSize(1400, 720), DugmeYeri::resimde}, Durum{QSize(1280, 760), DugmeYeri::resimde},
                           Durum{QSize(1280, 720), DugmeYeri::resimde}, Durum{dik, DugmeYeri::ustBantta}}) {
        ASSERT_TRUE(tarayici.boyutla(d.pencere));
        ASSERT_NO_FATAL_FAILURE(
            denetle(tarayici, s, d.pencere, d.yer, {},
                    QStringLiteral("tv_sayfasi_dugmeler_%1x%2").arg(d.pencere.width()).arg(d.pencere.height())));
    }
}

// Turning the sound on (the button green, "Ses açık", wider) and the full
// screen (where "Tam ekran" hides) keep the rule, each taken by a click
// where the page shows its button; leaving the full screen brings "Tam
// ekran" back.
TEST_F(TvSayfasiDugmeleri, KeepTheRuleWithTheSoundOnAndInFullScreen)
{
    const QSize tv(1280, 720);
    const QSize genis(2560, 1080);
    SurulenTarayici tarayici(tv, adres());
    const DugmeSahnesi s = zincir(7, true, {1280, 1920});
    ASSERT_TRUE(tarayici.baglan());
    ASSERT_TRUE(tarayici.boyutla(tv));
    ASSERT_NO_FATAL_FAILURE(denetle(tarayici, s, tv, DugmeYeri::resimde));
    ASSERT_TRUE(tarayici.tikla(dugmeler[1].center()));
    EXPECT_EQ(tarayici.calistir(QStringLiteral("document.getElementById('ses').innerHTML")), Json("Ses açık"));
    ASSERT_NO_FATAL_FAILURE(denetle(tarayici, s, tv, DugmeYeri::resimde, {.sesAcik = true},
                                    QStringLiteral("tv_sayfasi_dugmeler_ses_acik_1280x720")));
    ASSERT_TRUE(tarayici.boyutla(genis));
    ASSERT_NO_FATAL_FAILURE(denetle(tarayici, s, genis, DugmeYeri::sagBantta, {.sesAcik = true}));

    ASSERT_TRUE(tarayici.tikla(dugmeler[0].center()));
    const QString tamEkranda = QStringLiteral("!!document.fullscreenElement");
    ASSERT_TRUE(olanaKadarBekle([&] { return tarayici.calistir(tamEkranda) == Json(true); }, 60000));
    ASSERT_TRUE(tarayici.cizildi());
    ASSERT_NO_FATAL_FAILURE(denetle(tarayici, s, genis, DugmeYeri::sagBantta, {.sesAcik = true, .tamEkranda = true},
                                    QStringLiteral("tv_sayfasi_dugmeler_tam_ekran_2560x1080")));
    ASSERT_TRUE(tarayici.boyutla(tv));
    ASSERT_NO_FATAL_FAILURE(denetle(tarayici, s, tv, DugmeYeri::resimde, {.sesAcik = true, .tamEkranda = true}));

    ASSERT_TRUE(tarayici.calistir(QStringLiteral("document.exitFullscreen().then(function () { return true; })")));
    ASSERT_TRUE(olanaKadarBekle([&] { return tarayici.calistir(tamEkranda) == Json(false); }, 60000));
    ASSERT_TRUE(tarayici.cizildi());
    ASSERT_NO_FATAL_FAILURE(denetle(tarayici, s, tv, DugmeYeri::resimde, {.sesAcik = true}));
}

}  // namespace
