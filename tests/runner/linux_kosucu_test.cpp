// The Linux program's runner with the real Qt embedding and frame: the whole
// run with its arguments and exit codes, the close that waits for the
// frame's observers, the view filling the window and the title-bar choice.

#include "sahte_kosucu.h"

#include "ag/olay_dongusu.h"
#include "ekranlar/ekran_yardimcisi.h"
#include "ag/yerel_kanal.h"
#include "ekranlar/kabuk/guncelleme.h"
#include "runner/cekirdek/view_host_window.h"
#include "runner/eklentiler/kesif_eklentisi.h"
#include "runner/eklentiler/ses_eklentisi.h"
#include "runner/linux/linux_platformu.h"
#include "runner/qt/qt_gomme.h"
#include "uygulama/guncelleme_ortami.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace {

// The Qt embedding, keeping the controller it made for the test to look at.
struct IzlenenGomme final : GommeKutuphanesi {
    QtGommesi qt;
    QtGorunumDenetleyicisi* son = nullptr;
    // Injected failure: the view controller can't be made.
    bool yapamaz = false;

    std::unique_ptr<GorunumDenetleyicisi> denetleyiciYap(int genislik, int yukseklik,
                                                         const MotorProjesi& proje) override
    {
        if (yapamaz)
            return nullptr;
        auto denetleyici = qt.denetleyiciYap(genislik, yukseklik, proje);
        son = static_cast<QtGorunumDenetleyicisi*>(denetleyici.get());
        return denetleyici;
    }
};

// The Linux platform with the test's look at the loop: `oncesinde` runs just
// before it starts, `icinde` as its first event.
struct IzlenenPlatform final : KosucuPlatformu {
    explicit IzlenenPlatform(LinuxPlatformu& p)
        : ic(p)
    {
    }

    LinuxPlatformu& ic;
    std::function<void()> oncesinde;
    std::function<void()> icinde;
    bool donguCalisti = false;

    void konsoluBagla() override { ic.konsoluBagla(); }
    bool comBaslat() override { return ic.comBaslat(); }
    void comBitir() override { ic.comBitir(); }
    std::vector<std::string> argumanlar() override { return ic.argumanlar(); }
    PencereSistemi& pencereSistemi() override { return ic.pencereSistemi(); }
    GommeKutuphanesi& gomme() override { return ic.gomme(); }
    bool mesajDongusu() override
    {
        donguCalisti = true;
        if (oncesinde)
            oncesinde();
        if (icinde)
            QMetaObject::invokeMethod(QCoreApplication::instance(), icinde, Qt::QueuedConnection);
        // A run that hangs fails instead of blocking the suite.
        QTimer emniyet;
        emniyet.setSingleShot(true);
        QObject::connect(&emniyet, &QTimer::timeout, [] { QCoreApplication::exit(3); });
        emniyet.start(20000);
        return ic.mesajDongusu();
    }
};

class LinuxKosucu : public EkranTesti {
protected:
    void TearDown() override
    {
        EkranTesti::TearDown();
        EXPECT_EQ(Win32Window::canliNesneSayisi(), 0);
        EXPECT_FALSE(Win32Window::sinifKayitli());
    }

    // A window hosting the frame, opened as the run opens it.
    std::unique_ptr<ViewHostWindow> penceriAc()
    {
        auto pencere = std::make_unique<ViewHostWindow>(sistem, gomme, MotorProjesi{});
        EXPECT_TRUE(pencere->OpenWindow(u"kovirta", {10, 10}, {1280, 720}));
        pencere->SetQuitWhenClosed(true);
        return pencere;
    }

    static QWidget* ust(const ViewHostWindow& pencere) { return static_cast<QWidget*>(pencere.pencere()); }

    QtPencereSistemi sistem;
    IzlenenGomme gomme;
};

TEST_F(LinuxKosucu, ArgumanlarUtf8GecerGorunumIlkKaresiniPenceredeCizerKapanincaSifirIleBiter)
{
    const char* argv[] = {"kovirta", "a", "çğışİ", "\xF0\x9F\x98\x80", "\xFF"};
    LinuxPlatformu linuxPlatformu(5, argv, gomme);
    IzlenenPlatform platform(linuxPlatformu);

    QPointer<QWidget> pencere;
    bool gizliBasladi = false;
    bool boyandi = false;
    // The hosted view has painted its first frame on screen: the window and
    // the view in it are visible.
    const auto ilkKarede = [&] {
        boyandi = true;
        EXPECT_TRUE(pencere->isVisible());
        EXPECT_TRUE(gomme.son->kok()->isVisible());
        EXPECT_EQ(pencere->windowTitle(), QStringLiteral("kovirta"));
        EXPECT_EQ(pencere->size(), QSize(1280, 720));
        KovirtaApp* kok = gomme.son->kok();
        EXPECT_EQ(kok->parentWidget(), pencere);
        EXPECT_EQ(kok->geometry(), pencere->rect());
        EXPECT_EQ(gomme.son->girisArgumanlari(),
                  (std::vector<std::string>{"a", "çğışİ", "\xF0\x9F\x98\x80", ""}));
        EXPECT_EQ(gomme.son->eklentiler(), (std::vector<std::string>{sesEklentisiAdi, kesifEklentisiAdi}));
        EXPECT_FALSE(qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"));
        // The program is its own native side for the live encoder.
        std::optional<KanalYaniti> durdur;
        if (YerelKanal::yerelTaraf)
            YerelKanal::yerelTaraf(QStringLiteral("kovirta/kodlayici"), QStringLiteral("durdur"), {},
                                   [&](const KanalYaniti& y) { durdur = y; });
        EXPECT_TRUE(durdur && durdur->basarili());
        kaydet(pencere->grab().toImage(), QStringLiteral("kosucu_penceresi"));
        // As a window manager closes it.
        pencere->close();
    };
    platform.oncesinde = [&] {
        KovirtaApp* kok = gomme.son->kok();
        pencere = kok->window();
        gizliBasladi = !pencere->isVisible();
        QObject::connect(kok, &KovirtaApp::ilkKareCizildi, kok, ilkKarede);
    };

    EXPECT_EQ(kosucu::calistir(platform), 0);
    EXPECT_TRUE(gizliBasladi);
    EXPECT_TRUE(boyandi);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pencere.isNull());
}

// Once the installer runs, the self-update ends the program through the
// runner, as a closed window does: the message loop ends with 0.
TEST_F(LinuxKosucu, GuncellemeCikisiKosucuyuSifirIleBitirir)
{
    const char* argv[] = {"kovirta"};
    LinuxPlatformu linuxPlatformu(1, argv, gomme);
    IzlenenPlatform platform(linuxPlatformu);
    QPointer<QWidget> pencere;
    platform.icinde = [&] {
        pencere = gomme.son->kok()->window();
        ASSERT_TRUE(Guncelleme::cikis);
        Guncelleme::cikis(0);
    };
    EXPECT_EQ(kosucu::calistir(platform), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pencere.isNull());
}

TEST_F(LinuxKosucu, GorunumYapilamazsaPencereGorunmedenBirIleBiter)
{
    const char* argv[] = {"kovirta"};
    gomme.yapamaz = true;
    LinuxPlatformu linuxPlatformu(1, argv, gomme);
    IzlenenPlatform platform(linuxPlatformu);
    int pencereler = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        pencereler += w->isVisible();

    EXPECT_EQ(kosucu::calistir(platform), 1);
    EXPECT_FALSE(platform.donguCalisti);
    int sonra = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        sonra += w->isVisible();
    EXPECT_EQ(sonra, pencereler);
}

TEST_F(LinuxKosucu, KapanisCerceveninGozlemcileriniBekler)
{
    // A hosted room whose stop takes half a second holds the close.
    SahteOdaSunucusu oda;
    oda.acik = true;
    oda.gecikmeMs = 500;
    auto pencere = penceriAc();
    isle();
    QPointer<QWidget> p = ust(*pencere);
    ASSERT_TRUE(p->isVisible());

    p->close();
    isle(499);
    EXPECT_EQ(oda.durdurmaSayisi, 1);
    ASSERT_NE(pencere->pencere(), nullptr);
    EXPECT_TRUE(p->isVisible());

    isle(1);
    isle();
    EXPECT_FALSE(oda.acik);
    EXPECT_EQ(pencere->pencere(), nullptr);
    EXPECT_TRUE(p.isNull());
}

// The folder an earlier update's installer was started from goes only once
// the first frame is on screen, in a build with update settings.
TEST_F(LinuxKosucu, EskiKurulumKlasoruIlkKaredenSonraSilinir)
{
    QTemporaryDir gecici;
    const QString klasor = gecici.filePath(QStringLiteral("kovirta-Ab12Cd"));
    ASSERT_TRUE(QDir().mkdir(klasor));
    QFile kurulum(klasor + QStringLiteral("/kovirta-57.exe"));
    ASSERT_TRUE(kurulum.open(QIODevice::WriteOnly));
    kurulum.close();
    GuncellemeOrtami::geciciKlasorKancasi.kur([&gecici] { return gecici.path(); });
    GuncellemeOrtami::ayarKancasi.kur([] {
        return GuncellemeAyarlari{QStringLiteral("https://127.0.0.1/manifest.json"), QStringLiteral("127.0.0.1")};
    });

    const char* argv[] = {"kovirta"};
    LinuxPlatformu linuxPlatformu(1, argv, gomme);
    IzlenenPlatform platform(linuxPlatformu);
    bool boyanmadanVardi = false;
    platform.oncesinde = [&] {
        // The window is open and its frame drawn off screen, not yet shown.
        boyanmadanVardi = QFileInfo::exists(klasor);
        QObject::connect(gomme.son->kok(), &KovirtaApp::ilkKareCizildi, gomme.son->kok(),
                         [&] { gomme.son->kok()->window()->close(); });
    };
    EXPECT_EQ(kosucu::calistir(platform), 0);
    EXPECT_TRUE(boyanmadanVardi);
    EXPECT_TRUE(bekle([&] { return !QFileInfo::exists(klasor); }));
}

// On Windows Qt doesn't know the runner's window, a native parent: to Qt the
// view is a top-level of its own, shown as soon as the embedding shows it to
// draw its frame off screen. A window system that moves no widget, as Qt
// sees SetParent there, stands for it: the frame's first frame, on which the
// old installers' clean-up, the sound set-up and the start-up figure wait,
// comes only once the runner has shown its window.
TEST_F(LinuxKosucu, IlkKareKosucununPenceresiGorununceSayilir)
{
    Kayit kayit;
    SahteSistem win32(kayit);
    ViewHostWindow pencere(win32, gomme, MotorProjesi{});
    ASSERT_TRUE(pencere.OpenWindow(u"kovirta", {10, 10}, {1280, 720}));
    KovirtaApp* kok = gomme.son->kok();
    EXPECT_TRUE(kok->isVisible());
    EXPECT_EQ(kayit.sira("goster"), -1);
    std::optional<bool> gosterilmisti;
    QObject::connect(kok, &KovirtaApp::ilkKareCizildi, kok, [&] { gosterilmisti = kayit.sira("goster") >= 0; });
    ASSERT_TRUE(bekle([&] { return gosterilmisti.has_value(); }));
    EXPECT_TRUE(*gosterilmisti);
}

// As SetParent: a child keeps its own visibility when it gets its parent, so
// a view its embedding has not shown stays hidden in the shown window.
TEST_F(LinuxKosucu, CocukEklemekGorunurluguDegistirmez)
{
    for (const bool gosterilmis : {false, true}) {
        QWidget ust;
        auto* cocuk = new QWidget;
        if (gosterilmis)
            cocuk->show();
        sistem.cocukEkle(&ust, cocuk);
        ust.show();
        EXPECT_EQ(cocuk->parentWidget(), &ust);
        EXPECT_EQ(cocuk->isVisible(), gosterilmis);
    }
}

TEST_F(LinuxKosucu, GorunumPencereyiDoldurur)
{
    auto pencere = penceriAc();
    isle();
    QWidget* p = ust(*pencere);
    p->resize(900, 600);
    isle();
    EXPECT_EQ(gomme.son->kok()->geometry(), QRect(0, 0, 900, 600));
}

TEST_F(LinuxKosucu, BaslikCubuguKayittakiTemayiIzler)
{
    struct Durum {
        std::optional<std::uint32_t> ilk;
        std::optional<std::uint32_t> sonra;
        QVariant acilista;
        QVariant degisince;
    };
    for (const Durum& d : {Durum{0u, 1u, true, false}, Durum{1u, 0u, false, true},
                           Durum{std::nullopt, std::nullopt, QVariant(), QVariant()}}) {
        std::optional<std::uint32_t> deger = d.ilk;
        QtPencereSistemi::acikTemaKaydi.kur([&deger] { return deger; });
        auto pencere = penceriAc();
        QWidget* p = ust(*pencere);
        EXPECT_EQ(p->property("koyuBaslik"), d.acilista);

        // The system tells of the change; the value is read again.
        deger = d.sonra;
        QEvent tema(QEvent::ThemeChange);
        QCoreApplication::sendEvent(p, &tema);
        EXPECT_EQ(p->property("koyuBaslik"), d.degisince);
    }
}

}  // namespace
