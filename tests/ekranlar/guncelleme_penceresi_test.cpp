// The update check from the opening screen to the end of the program, against
// a loopback HTTPS server: the offer, its download, its errors and the end.

#include "ekran_yardimcisi.h"

#include "ag/olay_dongusu.h"
#include "uygulama/tls_sunucusu.h"

#include "altyapi/tercihler.h"
#include "ekranlar/acilis/acilis_ekrani.h"
#include "ekranlar/kabuk/guncelleme.h"
#include "ekranlar/kabuk/guncelleme_penceresi.h"
#include "ekranlar/kabuk/uygulama_yasami.h"
#include "tema/stil/tema.h"
#include "uygulama/guncelleme_ortami.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// The program's version is set to 57 below, and this manifest names 58, so each check on it offers
// an update.
const QString manifestYolu = QStringLiteral("/manifest.json");
const QString kurulumYolu = QStringLiteral("/kovirta-58.exe");

// Runs the real update check on the shared virtual clock. Every outside step goes through a hook:
// the manifest address, the program's version, TLS, the temporary folder, the installer's launch
// and the program's exit. The test reads the results from the fields at the end.
class GuncellemePenceresiTest : public EkranTesti {
protected:
    void SetUp() override
    {
        EkranTesti::SetUp();
        // The base SetUp has just put in a recorder in place of the check. Resetting the hook
        // after it lets the opening screen make its real request to the server.
        Guncelleme::denetleyici.sifirla();  // the real check
        Tercihler::ben().yaz(QStringLiteral("karakterVar"), true);
        GuncellemeOrtami::ayarKancasi.kur(
            [this] { return GuncellemeAyarlari{sunucu.adres(manifestYolu), QStringLiteral("127.0.0.1")}; });
        GuncellemeOrtami::surumKancasi.kur([] { return QStringLiteral("57"); });
        GuncellemeOrtami::tlsKancasi.kur([] { return TlsSunucusu::istemciAyari(); });
        GuncellemeOrtami::geciciKlasorKancasi.kur([this] { return gecici.path(); });
        // The file's bytes are read at the moment of launch, so a test can compare them with the
        // served installer. Returning true reports the launch as started.
        GuncellemeOrtami::baslaticiKancasi.kur([this](const QString& dosya, const QStringList& argumanlar, QString&) {
            QFile f(dosya);
            olaylar.push_back(QStringLiteral("başlat"));
            baslatilan = {dosya, argumanlar, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray()};
            return true;
        });
        // Records whether the room host still ran at the moment of exit. This is left empty when
        // the program never exits.
        Guncelleme::cikis.kur([this](int kod) {
            olaylar.push_back(QStringLiteral("çıkış %1").arg(kod));
            odaAcikkenCikti = oda.acik;
        });
        kurulum = QByteArray(64 * 1024, 'k');
        // The name and the notes carry HTML markup, a link and an escaped newline. The offer test
        // checks that they reach the labels as literal text.
        manifestiKur(QStringLiteral(",\"ad\":\"1.4 <b>kalın</b>\",\"notlar\":{\"tr\":\"Yeni: <i>Tamdal</i> & "
                                    "<a href='x'>bağlantı</a>\\nDaha hızlı açılış.\"}"));
        kurulumuKur(TlsSunucusu::Yanit(200, kurulum));
    }

    // The text in ek goes inside the manifest's object, so it must start with a comma or be empty.
    // The hash comes from kurulum as it is at the call, so a served installer that differs from
    // kurulum fails verification.
    void manifestiKur(const QString& ek, int durum = 200)
    {
        const QByteArray ozet = QCryptographicHash::hash(kurulum, QCryptographicHash::Sha256).toHex();
        sunucu.ayarla(manifestYolu, TlsSunucusu::Yanit(durum, "{\"surum\":58,\"windows\":{\"url\":\"" +
                                                                  sunucu.adres(kurulumYolu).toUtf8() +
                                                                  "\",\"sha256\":\"" + ozet + "\"}" + ek.toUtf8() + "}"));
    }

    // Leaves the manifest as it is, so its hash still describes kurulum and not these bytes.
    void kurulumuKur(TlsSunucusu::Yanit yanit) { sunucu.ayarla(kurulumYolu, std::move(yanit)); }

    static GuncellemePenceresi* penceresi()
    {
        // Only a visible dialog counts. A dialog that has closed but is not yet deleted yields
        // nullptr here.
        for (QWidget* w : QApplication::allWidgets()) {
            if (auto* d = qobject_cast<GuncellemePenceresi*>(w); d && d->isVisible())
                return d;
        }
        return nullptr;
    }

    // Starts the program and waits for the offer.
    GuncellemePenceresi* teklifeKadar()
    {
        // If the offer never shows, the failed expectation is recorded and nullptr is returned.
        // Each caller then stops on its own ASSERT_NE.
        baslat();
        EXPECT_TRUE(bekle([] { return penceresi() != nullptr; }));
        return penceresi();
    }

    AcilisEkrani* acilis() { return qobject_cast<AcilisEkrani*>(gezgin().widget(0)); }

    // The installer as far as it has been written, if a download runs.
    qint64 yazilan() const
    {
        // Searched through subfolders. The result is -1 while no installer file exists, for
        // example before the download or after it was cleaned away.
        QDirIterator it(gecici.path(), {QStringLiteral("kovirta-58.exe")}, QDir::Files, QDirIterator::Subdirectories);
        return it.hasNext() ? QFileInfo(it.next()).size() : -1;
    }

    // Hidden entries count too, so a leftover partial download makes this false.
    bool klasorBos() const { return QDir(gecici.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }

    void fotograf(GuncellemePenceresi* d, const QString& ad)
    {
        // Turns the event loop first so the layout has settled before the grab.
        isle();
        // The dialog is a layer of the window.
        EXPECT_EQ(d->window(), pencere.get());
        kaydet(pencere->grab().toImage(), ad);
    }

    struct Baslatilan {
        QString dosya;
        QStringList argumanlar;
        QByteArray icerik;
    };

    TlsSunucusu sunucu;
    SahteOdaSunucusu oda;
    QTemporaryDir gecici;
    QByteArray kurulum;
    std::optional<Baslatilan> baslatilan;
    std::vector<QString> olaylar;
    std::optional<bool> odaAcikkenCikti;
};

// Each update dialog below is reached from the opening screen. The tests set the version and the
// server for it, and then check the exit.
TEST_F(GuncellemePenceresiTest, TeklifAgdanGelenleriDuzMetinGosterir)
{
    GuncellemePenceresi* d = teklifeKadar();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(Guncelleme::pencereAcik());
    EXPECT_EQ(d->baslik()->text(), QStringLiteral("Yeni sürüm: 1.4 <b>kalın</b>"));
    EXPECT_EQ(d->notlar()->text(),
              QStringLiteral("Yeni: <i>Tamdal</i> & <a href='x'>bağlantı</a>\nDaha hızlı açılış."));
    for (QLabel* etiket : {d->baslik(), d->notlar()}) {
        EXPECT_EQ(etiket->textFormat(), Qt::PlainText);
        EXPECT_FALSE(etiket->openExternalLinks());
    }
    EXPECT_TRUE(d->notlar()->isVisible());
    EXPECT_FALSE(d->ilerlemeCubugu()->isVisible());
    EXPECT_FALSE(d->hataEtiketi()->isVisible());
    EXPECT_EQ(d->sonraButonu()->text(), QStringLiteral("Sonra"));
    EXPECT_EQ(d->guncelleButonu()->text(), QStringLiteral("Güncelle"));
    EXPECT_TRUE(d->sonraButonu()->isFlat());
    EXPECT_FALSE(d->guncelleButonu()->isFlat());
    // Compares left edges in the dialog's coordinates: "Sonra" sits to the left of "Güncelle".
    EXPECT_LT(d->sonraButonu()->mapTo(d, QPoint()).x(), d->guncelleButonu()->mapTo(d, QPoint()).x());
    EXPECT_EQ(d->geometry(), pencere->rect());
    // The whole card lies inside the window, the notes at their full height.
    EXPECT_TRUE(d->rect().contains(d->kart()->geometry()));
    EXPECT_GE(d->notlar()->height(), d->notlar()->heightForWidth(d->notlar()->width()));
    fotograf(d, QStringLiteral("guncelleme_teklif"));

    // A tap beside the card does not close it; Esc does, as "Sonra" would.
    QTest::mouseClick(d, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    isle();
    EXPECT_EQ(penceresi(), d);
    QTest::keyClick(d, Qt::Key_Escape);
    isle();
    EXPECT_EQ(penceresi(), nullptr);
    EXPECT_FALSE(Guncelleme::pencereAcik());

    // Without a name and notes: "beta" and the build number, no notes.
    manifestiKur({});
    Guncelleme::denetleVeSor(acilis());
    ASSERT_TRUE(bekle([] { return penceresi() != nullptr; }));
    EXPECT_EQ(penceresi()->baslik()->text(), QStringLiteral("Yeni sürüm: beta 58"));
    EXPECT_EQ(penceresi()->notlar(), nullptr);
}

// The room host answers the stop after 100 ms, or never: the program then
// ends at the bound of a closing window.
class GuncellemeBitisTest : public GuncellemePenceresiTest, public ::testing::WithParamInterface<std::optional<qint64>> {};

TEST_P(GuncellemeBitisTest, KurulumBaslayincaOdaKapanirVeProgramSifirlaBiter)
{
    // With no answer from the host, the exit is expected at the closing bound instead of at the
    // host's 100 ms.
    const std::optional<qint64> odaGecikmesi = GetParam();
    const qint64 cikis = odaGecikmesi.value_or(KovirtaApp::kapanisSiniriMs);
    // The room must be running, or the stop ends at once and is not counted.
    oda.acik = true;
    oda.gecikmeMs = odaGecikmesi;
    GuncellemePenceresi* d = teklifeKadar();
    ASSERT_NE(d, nullptr);
    tikla(d->guncelleButonu());
    // While the download runs only "Güncelle" is disabled; "Sonra" stays usable.
    EXPECT_TRUE(d->mesgul());
    EXPECT_FALSE(d->guncelleButonu()->isEnabled());
    EXPECT_TRUE(d->sonraButonu()->isEnabled());
    ASSERT_TRUE(bekle([&] { return baslatilan.has_value(); }));
    // Exactly the checked file, silently.
    EXPECT_EQ(baslatilan->icerik, kurulum);
    EXPECT_EQ(baslatilan->argumanlar,
              (QStringList{QStringLiteral("/SILENT"), QStringLiteral("/SUPPRESSMSGBOXES"), QStringLiteral("/NORESTART")}));
    isle();
    EXPECT_EQ(penceresi(), nullptr);
    EXPECT_FALSE(Guncelleme::pencereAcik());
    // The room is told first; the program ends once it has stopped.
    EXPECT_EQ(oda.durdurmaSayisi, 1);
    EXPECT_EQ(olaylar, std::vector<QString>{QStringLiteral("başlat")});
    // Trace for 100 ms: the clock stands at 99 ms with no exit yet, then 1 ms more gives the exit
    // with code 0.
    isle(cikis - 1);
    EXPECT_EQ(olaylar.size(), 1u);
    isle(1);
    EXPECT_EQ(olaylar, (std::vector<QString>{QStringLiteral("başlat"), QStringLiteral("çıkış 0")}));
    // When the host answers, its success closes the room before the exit, so the value is false.
    // When it never answers, the program exits with the room still open, so the value is true.
    EXPECT_EQ(odaAcikkenCikti, !odaGecikmesi);
    // A full closing bound later there is still no second exit, so the bound's timer does not end
    // the program a second time.
    isle(KovirtaApp::kapanisSiniriMs);
    EXPECT_EQ(olaylar.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(OdaSunucusu, GuncellemeBitisTest, ::testing::Values(std::optional<qint64>(100), std::nullopt),
                         [](const auto& bilgi) { return std::string(bilgi.param ? "yanitlar" : "yanitlamaz"); });

// The bar shows the share with a known length and runs without one.
class GuncellemeIlerlemeTest : public GuncellemePenceresiTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GuncellemeIlerlemeTest, IlerlemeCubugu)
{
    const bool uzunlukVar = GetParam();
    // The server stops after half the bytes and waits for devamEt. Without a length it sends no
    // total size, so the share cannot be known.
    TlsSunucusu::Yanit yanit(200, kurulum);
    yanit.uzunlukYok = !uzunlukVar;
    yanit.duraklar = {kurulum.size() / 2};
    kurulumuKur(yanit);
    GuncellemePenceresi* d = teklifeKadar();
    ASSERT_NE(d, nullptr);
    tikla(d->guncelleButonu());
    // Half of 64 KiB is 32768 bytes. The wait ends when the partial file on disk has exactly that
    // size.
    ASSERT_TRUE(bekle([&] { return yazilan() == kurulum.size() / 2; }));
    isle();
    QProgressBar* cubuk = d->ilerlemeCubugu();
    EXPECT_TRUE(cubuk->isVisible());
    if (uzunlukVar) {
        EXPECT_DOUBLE_EQ(d->ilerleme(), 0.5);
        // The share is shown in thousandths: 0.5 becomes 500 of 1000.
        EXPECT_EQ(cubuk->maximum(), 1000);
        EXPECT_EQ(cubuk->value(), 500);
    } else {
        EXPECT_EQ(d->ilerleme(), 0);
        // A range of 0 to 0 makes a QProgressBar show a busy indicator instead of a share.
        EXPECT_EQ(cubuk->minimum(), 0);
        EXPECT_EQ(cubuk->maximum(), 0);
    }
    fotograf(d, uzunlukVar ? QStringLiteral("guncelleme_indiriliyor") : QStringLiteral("guncelleme_indiriliyor_uzunluksuz"));
    sunucu.devamEt();
    ASSERT_TRUE(bekle([&] { return baslatilan.has_value(); }));
    EXPECT_EQ(baslatilan->icerik, kurulum);
}

INSTANTIATE_TEST_SUITE_P(Uzunluk, GuncellemeIlerlemeTest, ::testing::Bool(),
                         [](const auto& bilgi) { return std::string(bilgi.param ? "var" : "yok"); });

TEST_F(GuncellemePenceresiTest, OzetUyusmazsaKirmiziMetinVeTekrarDene)
{
    // Same length, last byte changed, so only the SHA-256 check can catch it.
    kurulumuKur(TlsSunucusu::Yanit(200, kurulum.left(kurulum.size() - 1) + 'x'));
    GuncellemePenceresi* d = teklifeKadar();
    ASSERT_NE(d, nullptr);
    tikla(d->guncelleButonu());
    ASSERT_TRUE(bekle([&] { return d->hata().has_value(); }));
    isle();
    EXPECT_EQ(d->hataEtiketi()->text(), QStringLiteral("Dosya doğrulanamadı (SHA-256 uyuşmuyor), kurulum yapılmadı."));
    EXPECT_TRUE(d->hataEtiketi()->isVisible());
    EXPECT_EQ(d->hataEtiketi()->palette().color(QPalette::WindowText), QColor::fromRgba(tema::kirmizi));
    EXPECT_EQ(d->guncelleButonu()->text(), QStringLiteral("Tekrar dene"));
    EXPECT_TRUE(d->guncelleButonu()->isEnabled());
    EXPECT_TRUE(d->sonraButonu()->isEnabled());
    EXPECT_FALSE(d->ilerlemeCubugu()->isVisible());
    EXPECT_TRUE(d->rect().contains(d->kart()->geometry()));
    // The bad download is removed and nothing is launched.
    EXPECT_TRUE(klasorBos());
    EXPECT_FALSE(baslatilan);
    fotograf(d, QStringLiteral("guncelleme_hata"));

    // The server is mended; the retry installs.
    kurulumuKur(TlsSunucusu::Yanit(200, kurulum));
    tikla(d->guncelleButonu());
    // Checked right after the click, before any turn of the loop: the retry hides the error and
    // shows the bar at once.
    EXPECT_FALSE(d->hataEtiketi()->isVisible());
    EXPECT_TRUE(d->ilerlemeCubugu()->isVisible());
    ASSERT_TRUE(bekle([&] { return baslatilan.has_value(); }));
    EXPECT_EQ(baslatilan->icerik, kurulum);
}

TEST_F(GuncellemePenceresiTest, SonraIndirmeyiKeserVeIzBirakmaz)
{
    TlsSunucusu::Yanit yanit(200, kurulum);
    yanit.duraklar = {kurulum.size() / 4};
    kurulumuKur(yanit);
    GuncellemePenceresi* d = teklifeKadar();
    ASSERT_NE(d, nullptr);
    tikla(d->guncelleButonu());
    ASSERT_TRUE(bekle([&] { return yazilan() == kurulum.size() / 4; }));
    tikla(d->sonraButonu());
    // Checked before any turn of the loop: the partial file is already gone when the click
    // returns.
    EXPECT_TRUE(klasorBos());
    isle();
    EXPECT_EQ(penceresi(), nullptr);
    EXPECT_FALSE(Guncelleme::pencereAcik());
    // The server finishes sending after the cancel. Neither the late bytes nor a full closing
    // bound lead to a launch or an exit.
    sunucu.devamEt();
    olaylariIsle();
    isle(KovirtaApp::kapanisSiniriMs);
    EXPECT_FALSE(baslatilan);
    EXPECT_TRUE(olaylar.empty());
}

TEST_F(GuncellemePenceresiTest, OneGelinceOnDakikadaBirDenetlenir)
{
    // The times below are totals on the virtual clock since the start.
    constexpr qint64 dakika = 60 * 1000;
    const auto istekler = [this] { return sunucu.istekSayisi(manifestYolu); };
    // The application comes back to the foreground after ms.
    const auto one = [this](qint64 ms) {
        // Moves the clock on and reports a return to the foreground, then waits until any check it
        // started has ended.
        isle(ms);
        UygulamaYasami::ben().bildir(YasamDurumu::resumed);
        EXPECT_TRUE(bekle([] { return !Guncelleme::denetliyor(); }));
    };
    const auto sonra = [this] {
        ASSERT_NE(penceresi(), nullptr);
        tikla(penceresi()->sonraButonu());
        isle();
    };

    ASSERT_NE(teklifeKadar(), nullptr);  // forced, at 0
    EXPECT_EQ(istekler(), 1);
    sonra();
    one(5 * dakika);
    // At 9:59.999 it is still less than ten minutes since the first check, so no request is made.
    one(5 * dakika - 1);
    EXPECT_EQ(istekler(), 1);
    one(1);  // ten minutes after the first
    EXPECT_EQ(istekler(), 2);
    ASSERT_TRUE(bekle([] { return penceresi() != nullptr; }));

    // While the offer is open nothing is asked, forced or not.
    one(10 * dakika);
    Guncelleme::denetleVeSor(acilis());
    EXPECT_EQ(istekler(), 2);
    sonra();

    // A failed check (at 20 minutes) holds the next one back as a good one
    // does: with the server down, a return to the foreground does not wait
    // for it again before 30 minutes.
    manifestiKur({}, 500);
    // Still at 20 minutes, ten minutes after the last request, so the server is asked again and
    // answers 500.
    one(0);
    EXPECT_EQ(istekler(), 3);
    one(dakika);
    one(9 * dakika - 1);
    EXPECT_EQ(istekler(), 3);
    // At 30 minutes the failed check at 20 has run out, so the server is asked again. It fails, so
    // no offer is shown.
    one(1);
    EXPECT_EQ(istekler(), 4);
    EXPECT_EQ(penceresi(), nullptr);

    // A forced check (at 35 minutes, failing too) counts as well: the next
    // unforced one waits until 45.
    one(5 * dakika);
    EXPECT_EQ(istekler(), 4);
    // At 35 minutes the forced call asks at once, although the last check was only five minutes
    // earlier.
    Guncelleme::denetleVeSor(acilis());
    EXPECT_TRUE(bekle([] { return !Guncelleme::denetliyor(); }));
    EXPECT_EQ(istekler(), 5);
    one(10 * dakika - 1);
    EXPECT_EQ(istekler(), 5);
    one(1);
    EXPECT_EQ(istekler(), 6);
}

}  // namespace
