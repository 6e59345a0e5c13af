// The update's network work against a loopback HTTPS server: the manifest
// check and the installer download, with their bounds and refusals.

#include "ag/olay_dongusu.h"
#include "uygulama/tls_sunucusu.h"

#include "altyapi/sanal_saat.h"
#include "uygulama/guncelleme_ortami.h"
#include "uygulama/https_istegi.h"
#include "uygulama/kurulum_indirmesi.h"
#include "uygulama/surum_denetimi.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds manifest JSON with the version, the Windows installer URL and the lowercase hex SHA-256
// of govde. ek is inserted just before the closing brace, so it adds fields to the outer object.
QByteArray manifestMetni(qint64 surum, const QString& url, const QByteArray& govde, const QByteArray& ek = {})
{
    const QByteArray ozet = QCryptographicHash::hash(govde, QCryptographicHash::Sha256).toHex();
    return "{\"surum\":" + QByteArray::number(surum) + ",\"windows\":{\"url\":\"" + url.toUtf8() +
           "\",\"sha256\":\"" + ozet + "\"}" + ek + "}";
}

class GuncellemeAgiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GuncellemeOrtami::ayarKancasi.kur([this] {
            if (ayarsiz)
                return GuncellemeAyarlari{};
            return GuncellemeAyarlari{sunucu.adres(QStringLiteral("/manifest.json")), QStringLiteral("127.0.0.1")};
        });
        GuncellemeOrtami::surumKancasi.kur([this] { return surum; });
        // These are client TLS settings that accept the test server's certificate; tests that
        // reset this hook expect the check to fail.
        GuncellemeOrtami::tlsKancasi.kur([] { return TlsSunucusu::istemciAyari(); });
        GuncellemeOrtami::geciciKlasorKancasi.kur([this] { return gecici.path(); });
        // The launcher starts no process. It records the file, its arguments and its bytes at that
        // moment, and it fails with baslatmaHatasi whenever that text is not empty.
        GuncellemeOrtami::baslaticiKancasi.kur([this](const QString& dosya, const QStringList& argumanlar, QString& hata) {
            QFile f(dosya);
            // The file is read while the launcher runs, so the content check sees exactly what was
            // on disk at launch.
            baslatilan = {dosya, argumanlar, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray()};
            hata = baslatmaHatasi;
            return hata.isEmpty();
        });
    }

    // One check to its answer.
    std::optional<SurumBilgisi> denetle()
    {
        // The outer optional means "answered"; the inner one means "an update is offered". This
        // lets a missing answer be told apart from an answer of "no update".
        std::optional<std::optional<SurumBilgisi>> sonuc;
        guncelleme::yeniVarMi(&sahip, [&](std::optional<SurumBilgisi> s) { sonuc = std::move(s); });
        EXPECT_TRUE(bekle([&] { return sonuc.has_value(); }));
        // If no answer ever came, this returns "no update" after the EXPECT above has already
        // failed.
        return sonuc.value_or(std::nullopt);
    }

    // The offer of the installer at the path with the digest of govde.
    SurumBilgisi teklif(const QString& yol, const QByteArray& govde)
    {
        const QString url = sunucu.adres(yol);
        return *SurumBilgisi::coz(*jsonOku(manifestMetni(58, url, govde).toStdString()), QStringLiteral("127.0.0.1"));
    }

    void indir(const SurumBilgisi& bilgi)
    {
        // Progress ratios are collected in order. Completion stores the error text, or nullopt on
        // success, and sets bitti.
        indirme = std::make_unique<KurulumIndirmesi>(
            bilgi, [this](double oran) { oranlar.push_back(oran); },
            [this](std::optional<QString> hata) { sonuc = std::move(hata); bitti = true; });
    }

    bool sonunaKadar()
    {
        return bekle([this] { return bitti; });
    }

    // The private folders left in the temporary folder.
    QStringList klasorler() const
    {
        // Hidden is included so that dot-named folders are counted too.
        return QDir(gecici.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    struct Baslatilan {
        QString dosya;
        QStringList argumanlar;
        QByteArray icerik;
    };

    // The request timeouts follow this virtual clock, and they fire only when ilerlet moves it
    // forward.
    SanalSaat saat;
    TlsSunucusu sunucu;
    QObject sahip;
    QTemporaryDir gecici;
    // The local version, compared against the version in the manifest.
    QString surum = QStringLiteral("57");
    bool ayarsiz = false;  // a build without update settings
    QString baslatmaHatasi;
    std::optional<Baslatilan> baslatilan;

    std::unique_ptr<KurulumIndirmesi> indirme;
    std::vector<double> oranlar;
    std::optional<QString> sonuc;
    bool bitti = false;
};

// --- The manifest ---

TEST_F(GuncellemeAgiTest, YeniSurumYalnizBuyukseSunulur)
{
    struct Satir {
        const char* surum;
        qint64 manifest;
        bool sunulur;
    };
    // Only a strictly larger manifest version is offered. A local version that is not a number,
    // such as "elli yedi" or an empty string, is offered any manifest, even version 1.
    for (const Satir& s : {Satir{"57", 57, false}, Satir{"57", 58, true}, Satir{"57", 56, false},
                           Satir{"elli yedi", 1, true}, Satir{"", 1, true}}) {
        SCOPED_TRACE(s.surum);
        surum = QString::fromUtf8(s.surum);
        sunucu.ayarla(QStringLiteral("/manifest.json"),
                      {200, manifestMetni(s.manifest, sunucu.adres(QStringLiteral("/k.exe")), "x")});
        const std::optional<SurumBilgisi> sonuc = denetle();
        ASSERT_EQ(sonuc.has_value(), s.sunulur);
        if (s.sunulur) {
            EXPECT_EQ(sonuc->surum, s.manifest);
        }
    }
}

TEST_F(GuncellemeAgiTest, BozukYanitlarSessizceBasarisiz)
{
    const QByteArray gecerli = manifestMetni(58, sunucu.adres(QStringLiteral("/k.exe")), "x");
    // Every row must give "no update": a 404 or 500 status, a body that is not JSON, a JSON array
    // instead of an object, a body that is not valid UTF-8, or an installer URL on a host other
    // than 127.0.0.1.
    const std::vector<std::pair<const char*, TlsSunucusu::Yanit>> tablo{
        {"404", {404, gecerli}},
        {"500", {500, gecerli}},
        {"json_degil", {200, "<html>"}},
        {"nesne_degil", {200, "[" + gecerli + "]"}},
        {"gecersiz_utf8", {200, "{\"surum\":58,\"ad\":\"\xC3\x28\"}"}},
        {"kural_disi", {200, manifestMetni(58, QStringLiteral("https://kotu.test/k.exe"), "x")}},
    };
    for (const auto& [ad, yanit] : tablo) {
        SCOPED_TRACE(ad);
        sunucu.ayarla(QStringLiteral("/manifest.json"), yanit);
        EXPECT_FALSE(denetle());
    }
}

TEST_F(GuncellemeAgiTest, AyarsizDerlemeHicSormaz)
{
    // With no settings, yeniVarMi returns nullptr and answers "no update" within the call. The
    // server's request count shows it was never asked.
    GuncellemeOrtami::ayarKancasi.sifirla();  // the build's own: empty here
    bool cevap = false;
    EXPECT_EQ(guncelleme::yeniVarMi(&sahip, [&](std::optional<SurumBilgisi> s) { cevap = !s; }), nullptr);
    EXPECT_TRUE(cevap);
    olaylariIsle();
    EXPECT_EQ(sunucu.istekSayisi(QStringLiteral("/manifest.json")), 0);
}

TEST_F(GuncellemeAgiTest, GuvenilmeyenSertifikaReddedilir)
{
    // Without the test's TLS settings, the loopback certificate is not accepted and the check
    // yields nothing.
    GuncellemeOrtami::tlsKancasi.sifirla();
    sunucu.ayarla(QStringLiteral("/manifest.json"), {200, manifestMetni(58, sunucu.adres(QStringLiteral("/k.exe")), "x")});
    EXPECT_FALSE(denetle());
}

TEST_F(GuncellemeAgiTest, ManifestSekizSaniyedeGelmezseBasarisiz)
{
    TlsSunucusu::Yanit yanit(200, manifestMetni(58, sunucu.adres(QStringLiteral("/k.exe")), "x"));
    // The server stops after the first 10 bytes and waits for devamEt, so the answer never
    // completes on its own.
    yanit.duraklar = {10};
    sunucu.ayarla(QStringLiteral("/manifest.json"), yanit);
    std::optional<std::optional<SurumBilgisi>> sonuc;
    guncelleme::yeniVarMi(&sahip, [&](std::optional<SurumBilgisi> s) { sonuc = std::move(s); });
    ASSERT_TRUE(bekle([&] { return sunucu.bekliyor(); }));
    // At 7999 ms the callback has not run. At 8000 ms it runs with "no update", which sets an 8 s
    // bound on the whole check.
    saat.ilerlet(7999);
    olaylariIsle();
    EXPECT_FALSE(sonuc);
    saat.ilerlet(1);
    ASSERT_TRUE(sonuc);
    EXPECT_FALSE(*sonuc);
}

// The manifest's span holds for the whole answer; the installer's counts
// from the last bytes that came.
TEST_F(GuncellemeAgiTest, SureTurleri)
{
    const QByteArray govde(300, 's');
    for (const auto tur : {HttpsIstegi::SureTuru::butunYanit, HttpsIstegi::SureTuru::durgunluk}) {
        SCOPED_TRACE(int(tur));
        TlsSunucusu::Yanit yanit(200, govde);
        // The body is sent in parts: 100 bytes, then a pause, then 100 more bytes, then another
        // pause.
        yanit.duraklar = {100, 200};
        sunucu.ayarla(QStringLiteral("/yavas"), yanit);
        qint64 alinan = 0;
        std::optional<std::optional<IstekHatasi>> son;
        const qint64 baslangic = saat.simdi();
        new HttpsIstegi({QUrl(sunucu.adres(QStringLiteral("/yavas"))), QStringLiteral("127.0.0.1"), 1000, 8000, tur},
                        [&](QByteArrayView parca) -> std::optional<QString> {
                            alinan += parca.size();
                            return std::nullopt;
                        },
                        [&](std::optional<IstekHatasi> hata) { son = std::move(hata); }, &sahip);
        ASSERT_TRUE(bekle([&] { return alinan == 100; }));
        // The first gap is 5000 ms, which is shorter than the 8000 ms bound, so neither kind of
        // timeout fires there.
        saat.ilerlet(5000);
        sunucu.devamEt();
        ASSERT_TRUE(bekle([&] { return alinan == 200; }));
        saat.ilerlet(3000);
        // With butunYanit, the 8000 ms bound counts from the start, so the request ends at 5000 +
        // 3000 ms.
        if (tur == HttpsIstegi::SureTuru::butunYanit) {
            ASSERT_TRUE(son);
        } else {
            // With durgunluk, the 8000 ms bound counts from the last bytes, which came at 5000 ms,
            // so the request ends only at 13000 ms.
            EXPECT_FALSE(son);
            saat.ilerlet(4999);
            EXPECT_FALSE(son);
            saat.ilerlet(1);
            ASSERT_TRUE(son);
        }
        ASSERT_TRUE(*son);
        EXPECT_EQ((*son)->metin, QStringLiteral("sunucu zamanında yanıt vermedi."));
        EXPECT_EQ(saat.simdi() - baslangic, tur == HttpsIstegi::SureTuru::butunYanit ? 8000 : 13000);
        olaylariIsle();
    }
}

TEST_F(GuncellemeAgiTest, ManifestGovdesi64KBileSinirli)
{
    const QByteArray gecerli = manifestMetni(58, sunucu.adres(QStringLiteral("/k.exe")), "x");
    for (const bool uzunlukYok : {false, true}) {
        for (const qint64 boyut : {qint64(64 * 1024), qint64(64 * 1024 + 1)}) {
            SCOPED_TRACE(testing::Message() << uzunlukYok << " " << boyut);
            // The body is padded with spaces, which keeps the JSON valid. With this padding, 64
            // KiB exactly is accepted and one byte more is refused, whether or not a length is
            // sent.
            TlsSunucusu::Yanit yanit{200, gecerli + QByteArray(boyut - gecerli.size(), ' ')};
            yanit.uzunlukYok = uzunlukYok;
            sunucu.ayarla(QStringLiteral("/manifest.json"), yanit);
            EXPECT_EQ(denetle().has_value(), boyut == 64 * 1024);
        }
    }
}

TEST_F(GuncellemeAgiTest, ManifestYonlendirmesiYalnizAyniSunucudaHttpsle)
{
    const QByteArray gecerli = manifestMetni(58, sunucu.adres(QStringLiteral("/k.exe")), "x");
    sunucu.ayarla(QStringLiteral("/yeni.json"), {200, gecerli});
    // A redirect is followed only to https on the same host, whether the target is absolute or a
    // bare path. The same port under the name localhost, or plain http, is refused.
    const std::vector<std::pair<QString, bool>> tablo{
        {sunucu.adres(QStringLiteral("/yeni.json")), true},
        {QStringLiteral("/yeni.json"), true},
        {sunucu.adres(QStringLiteral("/yeni.json"), QStringLiteral("localhost")), false},
        {QStringLiteral("http://127.0.0.1:%1/yeni.json").arg(sunucu.port()), false},
    };
    int istenen = 0;
    for (const auto& [hedef, izinli] : tablo) {
        SCOPED_TRACE(hedef.toStdString());
        sunucu.ayarla(QStringLiteral("/manifest.json"), {302, "", {{"Location", hedef.toUtf8()}}});
        EXPECT_EQ(denetle().has_value(), izinli);
        istenen += izinli ? 1 : 0;
        // istenen counts only the allowed rows, so a refused target must never have been
        // requested.
        EXPECT_EQ(sunucu.istekSayisi(QStringLiteral("/yeni.json")), istenen);
    }
}

// --- The installer ---

TEST_F(GuncellemeAgiTest, DogrulananDosyaSessizBaslatilir)
{
    // The body is 200003 bytes, large enough to arrive in several parts. It is checked both with
    // and without a Content-Length.
    const QByteArray govde = QByteArray(200'000, 'k') + "son";
    for (const bool uzunlukYok : {false, true}) {
        SCOPED_TRACE(uzunlukYok);
        TlsSunucusu::Yanit yanit{200, govde};
        yanit.uzunlukYok = uzunlukYok;
        sunucu.ayarla(QStringLiteral("/kovirta.exe"), yanit);
        baslatilan.reset();
        oranlar.clear();
        bitti = false;
        indir(teklif(QStringLiteral("/kovirta.exe"), govde));
        ASSERT_TRUE(sonunaKadar());
        EXPECT_FALSE(sonuc) << sonuc.value_or(QString()).toStdString();
        ASSERT_TRUE(baslatilan);
        EXPECT_EQ(baslatilan->argumanlar,
                  (QStringList{QStringLiteral("/SILENT"), QStringLiteral("/SUPPRESSMSGBOXES"), QStringLiteral("/NORESTART")}));
        // The file name carries the offered version, 58.
        EXPECT_EQ(QFileInfo(baslatilan->dosya).fileName(), QStringLiteral("kovirta-58.exe"));
        EXPECT_EQ(baslatilan->icerik, govde);
        // In a private folder of its own, which stays for the installer.
        const QFileInfo klasor(QFileInfo(baslatilan->dosya).path());
        EXPECT_EQ(klasor.dir().absolutePath(), QDir(gecici.path()).absolutePath());
        // The private folder must give no read to group or others, and no write or execute to
        // others.
        EXPECT_EQ(klasor.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
                  QFile::Permissions());
        // Destroying the download after a successful launch leaves the installer file in place.
        indirme.reset();
        EXPECT_TRUE(QFile::exists(baslatilan->dosya));
        // Progress only with a known length, rising to the whole.
        if (uzunlukYok) {
            // Ratios come only when the length is known; then they never fall and they end at
            // exactly 1.0.
            EXPECT_TRUE(oranlar.empty());
        } else {
            ASSERT_FALSE(oranlar.empty());
            EXPECT_TRUE(std::is_sorted(oranlar.begin(), oranlar.end()));
            EXPECT_DOUBLE_EQ(oranlar.back(), 1.0);
        }
    }
}

// The folder a started installer stayed in goes on a later run; folders of
// other shapes or with anything else in them stay. A build without update
// settings looks at nothing.
TEST_F(GuncellemeAgiTest, EskiKurulumKlasorleriSonrakiCalismadaSilinir)
{
    const QByteArray govde("kurulum");
    sunucu.ayarla(QStringLiteral("/kovirta.exe"), TlsSunucusu::Yanit{200, govde});
    indir(teklif(QStringLiteral("/kovirta.exe"), govde));
    ASSERT_TRUE(sonunaKadar());
    ASSERT_TRUE(baslatilan);
    indirme.reset();
    const QString kurulumKlasoru = QFileInfo(baslatilan->dosya).path();
    ASSERT_TRUE(QFileInfo::exists(kurulumKlasoru));

    const QDir kok(gecici.path());
    // These three folders must all survive the cleanup. kovirta-ABC123 is also given a stray file
    // below, and baska-XYZ789 has a different prefix.
    const QStringList kalanlar{QStringLiteral("kovirta-ayarlar"), QStringLiteral("kovirta-ABC123"),
                               QStringLiteral("baska-XYZ789")};
    for (const QString& ad : kalanlar)
        ASSERT_TRUE(kok.mkdir(ad));
    QFile yabanci(kok.filePath(QStringLiteral("kovirta-ABC123/oku.txt")));
    ASSERT_TRUE(yabanci.open(QIODevice::WriteOnly));
    yabanci.close();
    // This folder holds only an old installer file, so it is expected to be removed.
    QFile bosKurulum(kok.filePath(QStringLiteral("kovirta-Zz9Zz9/kovirta-57.exe")));
    ASSERT_TRUE(kok.mkdir(QStringLiteral("kovirta-Zz9Zz9")));
    ASSERT_TRUE(bosKurulum.open(QIODevice::WriteOnly));
    bosKurulum.close();

    ayarsiz = true;
    // Without settings, the cleanup returns an already finished future and removes nothing.
    EXPECT_TRUE(KurulumIndirmesi::eskileriTemizle().isFinished());
    EXPECT_TRUE(QFileInfo::exists(kurulumKlasoru));
    EXPECT_TRUE(kok.exists(QStringLiteral("kovirta-Zz9Zz9")));

    ayarsiz = false;
    // The test waits for the future to finish before checking the folders.
    KurulumIndirmesi::eskileriTemizle().waitForFinished();
    EXPECT_FALSE(QFileInfo::exists(kurulumKlasoru));
    EXPECT_FALSE(kok.exists(QStringLiteral("kovirta-Zz9Zz9")));
    for (const QString& ad : kalanlar)
        EXPECT_TRUE(kok.exists(ad)) << ad.toStdString();
}

TEST_F(GuncellemeAgiTest, HatalardaKlasorSilinirVeMetinGosterilir)
{
    const QByteArray govde = "kurulum";
    // The installer size limit is set to 1000 bytes, so the 1001-byte bodies in the table exceed
    // it.
    GuncellemeOrtami::sinirKancasi.kur([] {
        GuncellemeSinirlari s;
        s.kurulumBoyutu = 1000;
        return s;
    });
    struct Satir {
        const char* ad;
        TlsSunucusu::Yanit yanit;
        QString baslatmaHatasi;
        QString beklenen;
    };
    TlsSunucusu::Yanit uzunluksuzBuyuk(200, QByteArray(1001, 'b'));
    uzunluksuzBuyuk.uzunlukYok = true;
    TlsSunucusu::Yanit yarim(200, govde);
    // The server closes the connection after 3 of the 7 bytes.
    yarim.kapatAt = 3;
    const std::vector<Satir> tablo{
        {"ozet", {200, "kurulun"}, {}, QStringLiteral("Dosya doğrulanamadı (SHA-256 uyuşmuyor), kurulum yapılmadı.")},
        {"durum", {404, govde}, {}, QStringLiteral("Sunucu 404 döndürdü.")},
        {"buyuk", {200, QByteArray(1001, 'b')}, {}, QStringLiteral("İndirme başarısız: dosya izin verilen boyutu aşıyor.")},
        {"uzunluksuz_buyuk", uzunluksuzBuyuk, {},
         QStringLiteral("İndirme başarısız: dosya izin verilen boyutu aşıyor.")},
        {"yonlendirme", {302, "", {{"Location", sunucu.adres(QStringLiteral("/k2.exe"), QStringLiteral("localhost")).toUtf8()}}},
         {}, QStringLiteral("İndirme başarısız: izin verilmeyen bir adrese yönlendirildi.")},
        {"http_yonlendirme",
         {301, "", {{"Location", QStringLiteral("http://127.0.0.1:%1/k2.exe").arg(sunucu.port()).toUtf8()}}}, {},
         QStringLiteral("İndirme başarısız: izin verilmeyen bir adrese yönlendirildi.")},
        {"yarida_kesildi", yarim, {}, QStringLiteral("İndirme başarısız: Connection closed")},
        {"baslatilamadi", {200, govde}, QStringLiteral("Erişim engellendi."),
         QStringLiteral("İndirme başarısız: Erişim engellendi.")},
    };
    for (const Satir& s : tablo) {
        SCOPED_TRACE(s.ad);
        sunucu.ayarla(QStringLiteral("/kovirta.exe"), s.yanit);
        baslatmaHatasi = s.baslatmaHatasi;
        bitti = false;
        indir(teklif(QStringLiteral("/kovirta.exe"), govde));
        ASSERT_TRUE(sonunaKadar());
        EXPECT_EQ(sonuc.value_or(QString()), s.beklenen);
        // Every failure, including a failed launch, leaves no private folder behind.
        EXPECT_TRUE(klasorler().isEmpty()) << klasorler().join(' ').toStdString();
    }
    // No refused hop was asked for.
    EXPECT_EQ(sunucu.istekSayisi(QStringLiteral("/k2.exe")), 0);
}

// A relative redirect on the same host is followed, and /k2.exe is requested exactly once.
TEST_F(GuncellemeAgiTest, AyniSunucudakiHttpsYonlendirmesiIzlenir)
{
    const QByteArray govde = "kurulum";
    sunucu.ayarla(QStringLiteral("/k2.exe"), {200, govde});
    sunucu.ayarla(QStringLiteral("/kovirta.exe"), {302, "", {{"Location", "/k2.exe"}}});
    indir(teklif(QStringLiteral("/kovirta.exe"), govde));
    ASSERT_TRUE(sonunaKadar());
    EXPECT_FALSE(sonuc);
    EXPECT_EQ(sunucu.istekSayisi(QStringLiteral("/k2.exe")), 1);
}

TEST_F(GuncellemeAgiTest, DuranIndirmeSessizlikSuresindeBiter)
{
    const QByteArray govde(90'000, 'd');
    TlsSunucusu::Yanit yanit{200, govde};
    // The 90000-byte body stops after 30000 bytes and again after 60000 bytes.
    yanit.duraklar = {30'000, 60'000};
    sunucu.ayarla(QStringLiteral("/kovirta.exe"), yanit);
    indir(teklif(QStringLiteral("/kovirta.exe"), govde));
    ASSERT_TRUE(bekle([&] { return sunucu.bekliyor() && !oranlar.empty(); }));
    // Each byte that arrives starts the silence over.
    saat.ilerlet(20'000);
    sunucu.devamEt();
    // The ratio must reach 60000 / 90000, two thirds, before the second pause is timed.
    ASSERT_TRUE(bekle([&] { return sunucu.bekliyor() && oranlar.back() >= 60'000.0 / 90'000; }));
    // The silence after the last bytes ends the download at exactly 30000 ms, not at 29999 ms.
    saat.ilerlet(29'999);
    olaylariIsle();
    EXPECT_FALSE(bitti);
    saat.ilerlet(1);
    ASSERT_TRUE(bitti);
    EXPECT_EQ(sonuc.value_or(QString()), QStringLiteral("İndirme başarısız: sunucu zamanında yanıt vermedi."));
    EXPECT_TRUE(klasorler().isEmpty());
    EXPECT_FALSE(baslatilan);
}

TEST_F(GuncellemeAgiTest, VazgecilenIndirmeHicbirSeyBirakmaz)
{
    const QByteArray govde(50'000, 'v');
    TlsSunucusu::Yanit yanit{200, govde};
    yanit.duraklar = {20'000};
    sunucu.ayarla(QStringLiteral("/kovirta.exe"), yanit);
    indir(teklif(QStringLiteral("/kovirta.exe"), govde));
    ASSERT_TRUE(bekle([&] { return sunucu.bekliyor() && !oranlar.empty(); }));
    // While the download runs it has exactly one private folder. Destroying the download removes
    // that folder at once, and bytes arriving later call nothing.
    EXPECT_EQ(klasorler().size(), 1);
    indirme.reset();
    EXPECT_TRUE(klasorler().isEmpty());
    sunucu.devamEt();
    olaylariIsle();
    EXPECT_FALSE(bitti);
    EXPECT_FALSE(baslatilan);
}

#ifndef _WIN32
TEST_F(GuncellemeAgiTest, GercekBaslaticiDosyayiArgumanlarlaCalistirir)
{
    // With the real launcher, the downloaded file is run as a process, so the test polls for its
    // output file.
    GuncellemeOrtami::baslaticiKancasi.sifirla();
    const QString cikti = gecici.filePath(QStringLiteral("argumanlar.txt"));
    // The script writes its arguments, separated by spaces, into cikti.
    const QByteArray betik = "#!/bin/sh\necho \"$@\" > '" + cikti.toUtf8() + "'\n";
    sunucu.ayarla(QStringLiteral("/kovirta.exe"), {200, betik});
    indir(teklif(QStringLiteral("/kovirta.exe"), betik));
    ASSERT_TRUE(sonunaKadar());
    EXPECT_FALSE(sonuc) << sonuc.value_or(QString()).toStdString();
    QFile f(cikti);
    ASSERT_TRUE(bekle([&] { return f.exists() && f.size() > 0; }));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "/SILENT /SUPPRESSMSGBOXES /NORESTART\n");
}
#endif

}  // namespace
