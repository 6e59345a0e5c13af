// The live broadcast end to end: the casting service with the desktop's real
// encoder, the TV frame producer drawing a game that the host plays, and the
// stream "/yayin.ts" read by ffprobe, ffmpeg and curl (programs the project
// did not write) on loopback, with the fill rate measured at the viewer;
// and, in the network namespaces of
// tests/ag/dlna_ad_alani.sh, handed to a real renderer (gmediarender), which
// fetches and plays it. Real time: the encoder keeps to its own clock.
#include "ag/dis_program.h"
#include "ag/ham_istemci.h"
#include "ag/oyun_agi.h"
#include "ag/tv_gunlugu.h"
#include "ag/yerel_sunucu.h"
#include "cekirdek/motor_surucusu.h"
#include "kodlayici/masaustu_kodlayici.h"
#include "ornek_resim.h"
#include "oyun_cekirdegi/xox_motoru.h"
#include "ts_denetimi.h"
#include "tv/kare_uretici.h"
#include "tv/resim_farki.h"
#include "tv/tv_kare_uretici.h"
#include "uygulama/oturum.h"
#include "yayin/dlna_zarflari.h"
#include "yayin/kare_sunucusu.h"
#include "yayin/yayin_servisi.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <utility>

namespace {

const QString tvAdi = QStringLiteral("Kovirta Test TV");

// The pictures handed to the encoder, kept on their way: while it lives it
// takes the native-side hook's place and passes every call on to the side
// that held it (the desktop's encoder), which it puts back when it goes.
class KodlayiciyaGidenler {
public:
    KodlayiciyaGidenler()
        : _kodlayici([yerelTaraf = YerelKanal::yerelTaraf](const QString& kanal, const QString& yontem,
                                                           const QVariant& argumanlar, YanitIslevi yanit) {
            yerelTaraf(kanal, yontem, argumanlar, std::move(yanit));
        })
    {
        YerelKanal::yerelTaraf.kur(
            [this](const QString& kanal, const QString& yontem, const QVariant& argumanlar, YanitIslevi yanit) {
                const bool kare = kanal == u"kovirta/kodlayici" && yontem == u"kare";
                if (_izleniyor && kare)
                    _kareler.push_back({argumanlar.toMap(), {}});
                if (kare && _yanitlarTutuluyor) {
                    _tutulanlar.push_back(std::move(yanit));
                    yanit = [](const KanalYaniti&) {};
                }
                _kodlayici(kanal, yontem, argumanlar, std::move(yanit));
            });
    }
    ~KodlayiciyaGidenler() { YerelKanal::yerelTaraf.kur(std::move(_kodlayici)); }
    KodlayiciyaGidenler(const KodlayiciyaGidenler&) = delete;
    KodlayiciyaGidenler& operator=(const KodlayiciyaGidenler&) = delete;

    // Keeps every picture handed from now on (forgetting those before), or none.
    void izle(bool izlensin)
    {
        _izleniyor = izlensin;
        if (izlensin)
            _kareler.clear();
    }

    // From now on the encoder's answers to pictures wait until yanitla():
    // an encoder slow to answer.
    void yanitlariTut() { _yanitlarTutuluyor = true; }
    std::size_t tutulanYanit() const { return _tutulanlar.size(); }
    void yanitla()
    {
        _yanitlarTutuluyor = false;
        for (YanitIslevi& yanit : std::exchange(_tutulanlar, {}))
            yanit(KanalYaniti{});
    }

    // The TV page's picture of each kept, oldest first: the JPEG that the
    // producer makes of it for the page.
    std::vector<QImage> tvResimleri()
    {
        std::vector<QImage> resimler;
        for (Kare& kare : _kareler) {
            if (kare.tvResmi.isNull()) {
                const QByteArray jpeg = kare_uretici::rgbaJpeg(kare.arguman.value(QStringLiteral("rgba")).toByteArray(),
                                                               kare.arguman.value(QStringLiteral("g")).toInt(),
                                                               kare.arguman.value(QStringLiteral("y")).toInt(),
                                                               TvKareUretici::jpegKalitesi);
                kare.tvResmi = QImage::fromData(jpeg, "JPEG").convertToFormat(QImage::Format_RGB32);
            }
            resimler.push_back(kare.tvResmi);
        }
        return resimler;
    }

private:
    struct Kare {
        QVariantMap arguman;  // its bytes shared with the producer's: no copy
        QImage tvResmi;  // made when first asked for
    };

    decltype(YerelKanal::yerelTaraf)::Islev _kodlayici;
    std::vector<Kare> _kareler;
    bool _izleniyor = false;
    std::vector<YanitIslevi> _tutulanlar;
    bool _yanitlarTutuluyor = false;
};

// The host's game and its TV picture over the service: the producer sends
// every frame it draws to the encoder while the live run is on.
class CanliYayinOrtami : public ::testing::Test {
protected:
    void TearDown() override
    {
        servis.canliDurdurYerel();
        agi.hostKapat(true);
        uretici.reset();
    }

    void oyunuBaslat()
    {
        oturum.oyuncular = testOyunculari({false, false});
        oyun = carkiSecen<XoxMotoru>(0, {}, oturum.oyuncular);
        uretici = std::make_unique<TvKareUretici>(servis, agi, oturum);
        uretici->baslat();
        agi.hostBaslat(*oyun);
    }

    bool canliBaslat()
    {
        std::optional<bool> sonuc;
        servis.canliBaslat([&](bool s) { sonuc = s; });
        EXPECT_TRUE(olanaKadarBekle([&] { return sonuc.has_value(); }));
        return sonuc.value_or(false);
    }

    // The host's move, once the TV has drawn the board as it was.
    void oyna(int hucre)
    {
        const qint64 once = uretici->cizilenKare();
        ASSERT_TRUE(olanaKadarBekle([&] { return uretici->cizilenKare() > once; }));
        ASSERT_TRUE(oyun->hamle(hucre)) << hucre;
    }

    MasaustuKodlayici kodlayici;
    KareSunucusu sunucu;
    YayinServisi servis{sunucu};
    Oturum oturum;
    OyunAgi agi{oturum};
    std::unique_ptr<XoxMotoru> oyun;
    std::unique_ptr<TvKareUretici> uretici;
};

class CanliKodlayici : public CanliYayinOrtami {
protected:
    void SetUp() override
    {
        for (const char* program : {"ffmpeg", "ffprobe"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
                GTEST_SKIP() << program << " yok (scripts/kur.sh)";
        yerelDinle(sunucu);
        ASSERT_TRUE(sunucu.baslat());
    }

    QString adres(const QString& yol) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(*sunucu.port()).arg(yol);
    }

    // The TV page's frame, as a browser polls it (which keeps the page's
    // pictures coming).
    QImage tvKaresi()
    {
        QImage resim;
        resim.loadFromData(istek(*sunucu.port(), "/kare.jpg").govde, "JPEG");
        return resim;
    }

    // The first frames that ffmpeg decodes from the live stream, from the key
    // frame that a new viewer makes the encoder send, a picture of now.
    std::vector<QImage> akistanKareler(int sayi)
    {
        const Cikti c =
            calistir(QStringLiteral("ffmpeg"),
                     {"-nostdin", "-v", "error", "-analyzeduration", "200000", "-i", adres("/yayin.ts?s=1"),
                      "-frames:v", QString::number(sayi), "-y", klasor.filePath(QStringLiteral("kare%03d.png"))});
        EXPECT_EQ(c.kod, 0) << c.hata.toStdString();
        std::vector<QImage> kareler;
        for (int i = 1; i <= sayi; ++i) {
            const QImage kare(klasor.filePath(QStringLiteral("kare%1.png").arg(i, 3, 10, QLatin1Char('0'))));
            if (kare.isNull())
                break;
            kareler.push_back(kare.convertToFormat(QImage::Format_RGB32));
        }
        return kareler;
    }

    QTemporaryDir klasor;
    KodlayiciyaGidenler gidenler;
};

}  // namespace

TEST_F(CanliKodlayici, OyunAkistaAyarlananBicimdeVeTvKaresininAynisi)
{
    servis.canliAyarDegistir({.genislik = 960, .fps = 15, .pcrMs = 100});
    oyunuBaslat();
    ASSERT_TRUE(canliBaslat());
    EXPECT_TRUE(servis.sonHata.isEmpty()) << servis.sonHata.toStdString();
    // A TV page watches from here on: the producer makes its JPEGs too.
    ASSERT_TRUE(olanaKadarBekle([&] { return !tvKaresi().isNull(); }));
    const QImage bos = tvKaresi().convertToFormat(QImage::Format_RGB32);
    oyna(4);
    oyna(0);
    ASSERT_TRUE(olanaKadarBekle([&] { return servis.kodlayiciyaKare >= 2 && servis.uretilenParca >= 30; }));

    // What a renderer finds in it: H.264 at the configured size and rate, in
    // MPEG-TS whose program has a PCR PID.
    const Cikti bulunan = calistir(
        QStringLiteral("ffprobe"),
        {"-v", "error", "-analyzeduration", "1000000", "-show_entries",
         "format=format_name:stream=codec_name,width,height,r_frame_rate:program=pcr_pid", "-of",
         "default=noprint_wrappers=1", adres("/yayin.ts?s=1")});
    ASSERT_EQ(bulunan.kod, 0) << bulunan.hata.toStdString();
    EXPECT_TRUE(bulunan.hata.isEmpty()) << bulunan.hata.toStdString();
    const QString cikti = QString::fromUtf8(bulunan.cikti);
    for (const char* satir : {"codec_name=h264", "width=960", "height=540", "r_frame_rate=15/1", "format_name=mpegts"})
        EXPECT_TRUE(cikti.contains(QLatin1String(satir))) << satir << "\n" << cikti.toStdString();
    const QRegularExpressionMatch pcr = QRegularExpression(QStringLiteral("pcr_pid=(\\d+)")).match(cikti);
    ASSERT_TRUE(pcr.hasMatch()) << cikti.toStdString();
    EXPECT_GT(pcr.captured(1).toInt(), 0);

    // Three seconds decoded without an error, and without a continuity
    // counter jump, which the demuxer reports only in its debug notes. A
    // viewer too slow for a chunk (a reader starved on a busy machine) is
    // skipped to the next key frame by the server, by design: the counters
    // then jump there, so they are checked only when nothing was skipped.
    const qint64 atlananOnce = servis.kareSunucusu.atlananParca();
    const Cikti cozulen = calistir(QStringLiteral("ffmpeg"), {"-nostdin", "-v", "debug", "-analyzeduration", "1000000",
                                                              "-i", adres("/yayin.ts?s=1"), "-t", "3", "-f", "null", "-"});
    EXPECT_EQ(cozulen.kod, 0);
    if (servis.kareSunucusu.atlananParca() == atlananOnce) {
        EXPECT_FALSE(cozulen.hata.contains("Continuity check failed")) << cozulen.hata.toStdString();
    }
    EXPECT_FALSE(cozulen.hata.contains("error while decoding")) << cozulen.hata.toStdString();

    // The stream shows the TV frames that the producer handed to the encoder
    // after the move, to within the codec's own error. Its first second,
    // from the key frame a new viewer makes the encoder send, is read once
    // the TV page shows one of them: the page gets a frame only once the
    // encoder has taken it, so the encoder shows it within its queue's few
    // frames. Each frame of the stream is held against the nearest of those
    // it could have been made from, not against the page at some moment: on
    // a busy machine the encoder's picture lags the page's while the picture
    // moves on (its turn clock each second, the seat's highlight all the
    // time). The best of that second counts: the key frame may come right
    // behind others that drained the rate control's buffer, and be coarser;
    // the frames after it refine the picture. The board before the move, and
    // before any move, are told apart. (The page has a picture again once a
    // browser asks for it.)
    QImage onceki;
    ASSERT_TRUE(olanaKadarBekle([&] {
        onceki = tvKaresi().convertToFormat(QImage::Format_RGB32);
        return !onceki.isNull();
    }));
    oyna(8);
    gidenler.izle(true);
    ASSERT_TRUE(olanaKadarBekle([&] {
        const QImage tv = tvKaresi().convertToFormat(QImage::Format_RGB32);
        return std::ranges::count(gidenler.tvResimleri(), tv) > 0;
    })) << "the TV page never showed a picture handed to the encoder after the move";
    const std::vector<QImage> kareler = akistanKareler(int(servis.fps));
    const std::vector<QImage> adaylar = gidenler.tvResimleri();
    gidenler.izle(false);
    ASSERT_FALSE(kareler.empty());
    // Each frame of the stream: how far from the TV frame nearest to it.
    std::vector<double> farklar;
    for (const QImage& kare : kareler) {
        ASSERT_EQ(kare.size(), QSize(960, 540));
        double enAz = 1;
        for (const QImage& aday : adaylar)
            enAz = std::min(enAz, farkOrani(kare, aday));
        farklar.push_back(enAz);
    }
    const auto enYakin = std::ranges::min_element(farklar);
    const QImage& enYakinKare = kareler[enYakin - farklar.begin()];
    EXPECT_LT(*enYakin, 0.005) << ::testing::PrintToString(farklar);
    EXPECT_GT(farkOrani(enYakinKare, onceki), 3 * *enYakin);
    EXPECT_GT(farkOrani(enYakinKare, bos), 3 * *enYakin);
    EXPECT_EQ(servis.hataSayisi, 0) << servis.sonHata.toStdString();

    // Stopping ends the encoder's run and frees it.
    bool bitti = false;
    servis.canliDurdur([&] { bitti = true; });
    ASSERT_TRUE(olanaKadarBekle([&] { return bitti && !kodlayici.calisiyor(); }));
    EXPECT_EQ(sunucu.tsIstemciSayisi(), 0);
}

// The fill brings the stream up to the chosen rate at a viewer that keeps
// up, though each frame's fill comes right behind the frame that has just
// made the viewer busy. curl reads "/yayin.ts" for some seconds; the rate is
// the bytes between two PCRs over the time they span, on the stream's own
// clock, so a slow machine doesn't change it. A viewer skipped to the next
// key frame (a reader starved on a busy machine, by design) misses bytes
// that the clock doesn't, and resumes with a counter jump: the rate is taken
// over the longest stretch it got whole, once one spans two seconds.
// The encoder answers a picture after the producer that sent it went (the
// room closed meanwhile): the answer reaches no producer, and the service
// takes the next picture.
TEST_F(CanliKodlayici, AnAnswerAfterTheProducerWentReachesNoProducer)
{
    oyunuBaslat();
    ASSERT_TRUE(canliBaslat());
    gidenler.yanitlariTut();
    ASSERT_TRUE(olanaKadarBekle([&] { return gidenler.tutulanYanit() > 0; }));
    uretici.reset();
    gidenler.yanitla();
    EXPECT_TRUE(olanaKadarBekle([&] { return !servis.kodlayiciMesgul; }));
}

TEST_F(CanliKodlayici, DolguIzleyiciyeSecilenHizdaUlasir)
{
    if (QStandardPaths::findExecutable(QStringLiteral("curl")).isEmpty())
        GTEST_SKIP() << "curl yok (scripts/kur.sh)";
    ASSERT_TRUE(canliBaslat());
    // One picture: the encoder shows it again at every frame.
    bool alindi = false;
    servis.canliKareYolla(ornekRgba(640, 360, 0), 640, 360, [&] { alindi = true; });
    ASSERT_TRUE(olanaKadarBekle([&] { return alindi && servis.uretilenParca > 0; }));
    ASSERT_EQ(servis.hataSayisi, 0) << servis.sonHata.toStdString();

    for (const qint64 mbps : {3, 6, 10}) {
        SCOPED_TRACE(mbps);
        bool ayarlandi = false;
        servis.dolguAyarla(mbps, [&] { ayarlandi = true; });
        ASSERT_TRUE(olanaKadarBekle([&] { return ayarlandi; }));
        std::optional<double> bps;
        const QDeadlineTimer son(180000);
        while (!bps && !son.hasExpired()) {
            const Cikti okunan = calistir(QStringLiteral("curl"), {"-sS", "--max-time", "6", adres("/yayin.ts?s=1")});
            // curl ends at its time limit.
            ASSERT_EQ(okunan.kod, 28) << okunan.hata.toStdString();
            const auto [hiz, sure] = tsOzeti(okunan.cikti).butunParcaHizi();
            if (sure >= 2)
                bps = hiz;
        }
        ASSERT_TRUE(bps.has_value()) << "the viewer never got two seconds whole";
        std::cout << "dolgu " << mbps << " Mbit/s: izleyicide " << *bps / 1e6 << " Mbit/s" << std::endl;
        EXPECT_NEAR(*bps, double(mbps) * 1e6, 0.1 * double(mbps) * 1e6);
    }
}

namespace {

// The host's side alone, with the server bound.
class CanliKodlayiciAyari : public CanliYayinOrtami {
protected:
    void SetUp() override
    {
        yerelDinle(sunucu);
        ASSERT_TRUE(sunucu.baslat());
    }

    void kareYolla()
    {
        bool bitti = false;
        servis.canliKareYolla(ornekRgba(64, 36, 0), 64, 36, [&] { bitti = true; });
        ASSERT_TRUE(olanaKadarBekle([&] { return bitti; }));
    }
};

struct RedliAyar {
    YayinServisi::CanliAyar ayar;
    const char* neden;
};

}  // namespace

// Settings the encoder refuses: the run goes on without it, and every frame
// it then refuses keeps the refusal's reason in the status, until settings
// are taken.
TEST_F(CanliKodlayiciAyari, ReddedilenAyarinNedeniKarelerdeDurur)
{
    const RedliAyar durumlar[] = {
        {{.fps = 0}, "fps 1 ile 60 arasinda olmali"},
        {{.fps = 61}, "fps 1 ile 60 arasinda olmali"},
        {{.gopMs = 0}, "Gecersiz ayar: bps 1500000, gop 0, pcr 200"},
    };
    for (const RedliAyar& d : durumlar) {
        SCOPED_TRACE(d.neden);
        servis.canliAyarDegistir({.fps = 25, .gopMs = 500});
        servis.canliAyarDegistir(d.ayar);
        ASSERT_TRUE(canliBaslat());
        EXPECT_EQ(servis.sonHata.toStdString(), std::string("Kodlayici ayari: ") + d.neden);
        const int hatalar = servis.hataSayisi;
        for (int i = 0; i < 2; ++i)
            kareYolla();
        EXPECT_EQ(servis.hataSayisi, hatalar + 2);
        EXPECT_EQ(servis.kodlayiciyaKare, 0);
        EXPECT_EQ(servis.sonHata.toStdString(), std::string("Kodlayici: Kodlayici ayarlanmadi: ") + d.neden);
    }

    // Good settings: frames are taken.
    servis.canliAyarDegistir({.fps = 25, .gopMs = 500});
    ASSERT_TRUE(canliBaslat());
    kareYolla();
    EXPECT_EQ(servis.kodlayiciyaKare, 1);
    // Stopped, the encoder has no run, and no refusal of its own to tell.
    servis.canliDurdurYerel();
    std::optional<KanalYaniti> yanit;
    YerelKanal(QStringLiteral("kovirta/kodlayici"))
        .cagir(QStringLiteral("kare"), QVariantMap{{"rgba", ornekRgba(64, 36, 0)}, {"g", 64}, {"y", 36}},
               [&](const KanalYaniti& y) { yanit = y; });
    ASSERT_TRUE(olanaKadarBekle([&] { return yanit.has_value(); }));
    EXPECT_EQ(yanit->hata.value_or(QString()).toStdString(), "Kodlayici ayarlanmadi");
}

namespace {

// Runs only inside the network namespaces of tests/ag/dlna_ad_alani.sh,
// where SSDP multicast can't leave and gmediarender plays the TV.
class CanliKodlayiciGercekTv : public CanliYayinOrtami {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("KOVIRTA_DLNA_AD_ALANI"))
            GTEST_SKIP() << "Yalnız tests/ag/dlna_ad_alani.sh'in ağ ad alanında çalışır (SSDP çoklu yayını)";
        ASSERT_TRUE(servis.sunucuyuBaslat());
    }

    QString durum()
    {
        std::optional<DlnaYaniti> yanit;
        servis.dlnaIstemci->soapGonder(QUrl(servis.secili->avTransportAdresi), QStringLiteral("GetTransportInfo"),
                                       dlna::standartIstek(QStringLiteral("GetTransportInfo")).toUtf8(),
                                       [&](const DlnaYaniti& y) { yanit = y; });
        olanaKadarBekle([&] { return yanit.has_value(); });
        static const QRegularExpression ifade(QStringLiteral("<CurrentTransportState>([^<]*)<"));
        return yanit && yanit->basarili() ? ifade.match(QString::fromUtf8(yanit->govde)).captured(1) : QString();
    }
};

}  // namespace

TEST_F(CanliKodlayiciGercekTv, RendererOyununCanliYayininiGetirirVeOynatir)
{
    servis.kesfet(5000);
    ASSERT_TRUE(olanaKadarBekle([&] { return !servis.kesfediliyor; }, 15000));
    const auto bulunan = std::find_if(servis.cihazlar.begin(), servis.cihazlar.end(),
                                      [](const DlnaCihazi& c) { return c.ad == tvAdi; });
    ASSERT_NE(bulunan, servis.cihazlar.end());
    servis.sec(*bulunan);

    oyunuBaslat();
    ASSERT_TRUE(canliBaslat());
    EXPECT_TRUE(servis.sonHata.isEmpty()) << servis.sonHata.toStdString();
    oyna(4);
    std::optional<bool> verildi;
    servis.canliTvyeVer([&](bool s) { verildi = s; });
    ASSERT_TRUE(olanaKadarBekle([&] { return verildi.has_value(); }, 15000));
    ASSERT_EQ(verildi, true) << servis.sonHata.toStdString();

    // It fetches the stream, plays it, and its position moves on.
    const QString canli = *sunucu.yayinAdresi() + QStringLiteral("?s=1");
    EXPECT_TRUE(olanaKadarBekle([&] { return tvGetirdi(canli, "video/mpeg"); }, 10000));
    EXPECT_TRUE(olanaKadarBekle([&] { return servis.tvBaglanmaMs > 0; }, 10000));
    ASSERT_TRUE(olanaKadarBekle([&] { return servis.tvDurumu == u"PLAYING" && servis.tvKonumu >= 0; }, 15000))
        << servis.tvDurumu.toStdString();
    oyna(0);
    const double ilk = servis.tvKonumu;
    ASSERT_TRUE(olanaKadarBekle([&] { return servis.tvKonumu >= ilk + 2; }, 15000)) << servis.tvKonumu;
    EXPECT_TRUE(servis.senkron.tahmin().has_value());
    EXPECT_GT(servis.tvyeKbps, 0);
    EXPECT_EQ(servis.hataSayisi, 0) << servis.sonHata.toStdString();

    bool bitti = false;
    servis.canliDurdur([&] { bitti = true; });
    ASSERT_TRUE(olanaKadarBekle([&] { return bitti && !kodlayici.calisiyor(); }));
    EXPECT_TRUE(olanaKadarBekle([&] { return durum() == u"STOPPED"; }, 10000));
    EXPECT_EQ(sunucu.tsIstemciSayisi(), 0);
}
