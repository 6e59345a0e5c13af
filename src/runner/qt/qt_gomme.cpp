#include "runner/qt/qt_gomme.h"

#include "ag/arka_plan.h"
#include "ekranlar/kabuk/guncelleme.h"
#include "ekranlar/kabuk/kovirta_app.h"
#include "ekranlar/kabuk/oda_kapatma.h"
#include "kodlayici/masaustu_kodlayici.h"
#include "tv/tv_kare_uretici.h"
#include "uygulama/kurulum_indirmesi.h"
#include "yayin/oda_baglantisi.h"
#include "yayin/yayin_servisi.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTextStream>

#include <chrono>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// For the start-up figure: set while the program loads, before main.
const auto surecBaslangici = std::chrono::steady_clock::now();

char programAdi[] = "kovirta";

}  // namespace

class QtGorunumDenetleyicisi::Kayitci final : public EklentiKayitcisi {
public:
    void ortamVarsayilani(const char* ad, const char* deger) override
    {
        if (qEnvironmentVariableIsEmpty(ad))
            qputenv(ad, deger);
    }
};

QtGorunumDenetleyicisi::QtGorunumDenetleyicisi(int genislik, int yukseklik, const MotorProjesi& proje)
    : _argumanlar(proje.argumanlar)
{
    // The Windows program has no application object yet; the Linux layer
    // made one before its window.
    if (!QCoreApplication::instance()) {
        _argv.push_back(programAdi);
        for (std::string& arguman : _argumanlar)
            _argv.push_back(arguman.data());
        _argc = static_cast<int>(_argv.size());
        _argv.push_back(nullptr);
        _uygulama = std::make_unique<QApplication>(_argc, _argv.data());
    }

    // The application's entry point.
    ArkaPlan::odaKapatmaIstegi.kur(oda_kapatma::odaKapatmaSor);
    odaSunucusunuBagla(YayinServisi::ben());
    masaustuKodlayiciyiBagla();
    tvUreticisiniBagla();
    _kok = new KovirtaApp;
#ifdef _WIN32
    _kok->setWindowFlag(Qt::FramelessWindowHint);
#endif
    _kok->resize(genislik, yukseklik);
    // Its first frame is the one painted in the runner's window once that is
    // shown (by the frame callback), not the one drawn before off screen.
    _kok->barindiriciGizli();
    // The installers of earlier updates have done their work: their folders
    // go, once the first frame is on screen, so the start never waits for
    // the temporary folder.
    QObject::connect(_kok, &KovirtaApp::ilkKareCizildi, _kok, [] { KurulumIndirmesi::eskileriTemizle(); });
    QObject::connect(_kok, &KovirtaApp::kapandi, _kok, [this] {
        _kapanabilir = true;
        ustPencereyiKapat();
    });
    // The self-update ends the program as a closed window does: Qt's own
    // exit would not end the runner's message loop on Windows.
    Guncelleme::cikis.kur([kok = QPointer<KovirtaApp>(_kok)](int) {
        if (kok)
            kok->close();
    });
    if (qEnvironmentVariableIsSet("KOVIRTA_ILK_KARE")) {
        QObject::connect(_kok, &KovirtaApp::ilkKareCizildi, [] {
            const auto gecen = std::chrono::steady_clock::now() - surecBaslangici;
            QTextStream(stdout) << "ilk kare " << std::chrono::duration_cast<std::chrono::milliseconds>(gecen).count()
                                << " ms" << Qt::endl;
        });
    }
}

QtGorunumDenetleyicisi::~QtGorunumDenetleyicisi()
{
    // The frame goes before the application object it lives in.
    delete _kok.data();
    _uygulama.reset();
}

GommeMotoru* QtGorunumDenetleyicisi::motor()
{
    return _kok ? this : nullptr;
}

YerelPencere QtGorunumDenetleyicisi::gorunum()
{
    if (!_kok)
        return nullptr;
#ifdef _WIN32
    return reinterpret_cast<YerelPencere>(_kok->winId());
#else
    return _kok.data();
#endif
}

std::optional<std::intptr_t> QtGorunumDenetleyicisi::mesajiSun(YerelPencere, std::uint32_t mesaj, std::uintptr_t,
                                                               std::intptr_t)
{
    if (mesaj != pencere_mesaji::close || _kapanabilir || !_kok)
        return std::nullopt;
    // The frame decides: it tells its observers the application is detached
    // and closes once they are done.
    _kok->close();
    return 0;
}

void QtGorunumDenetleyicisi::ustPencereyiKapat()
{
    // Posted: the frame is still inside its close when it says so.
#ifdef _WIN32
    PostMessageW(GetAncestor(reinterpret_cast<HWND>(_kok->winId()), GA_ROOT), WM_CLOSE, 0, 0);
#else
    if (QWidget* ust = _kok->window(); ust != _kok)
        QMetaObject::invokeMethod(ust, &QWidget::close, Qt::QueuedConnection);
#endif
}

void QtGorunumDenetleyicisi::hemenCiz()
{
    if (!_kok)
        return;
    // The view is shown in its host, as an engine's view is; the host is
    // still hidden, so nothing paints on screen yet: the frame is drawn once
    // off screen (which also lays out the pages and loads what they draw),
    // and then the frame callback comes, which shows the host.
    _kok->show();
    QImage kare(_kok->size(), QImage::Format_ARGB32_Premultiplied);
    kare.fill(Qt::transparent);
    _kok->render(&kare);
    if (_sonrakiKare)
        QMetaObject::invokeMethod(
            _kok,
            [kok = _kok, islev = std::exchange(_sonrakiKare, nullptr)] {
                // The callback shows the host window, with the frame in it.
                islev();
                if (kok)
                    kok->barindiriciGosterdi();
            },
            Qt::QueuedConnection);
}

void QtGorunumDenetleyicisi::yaziTipleriniYenile()
{
    if (!_kok)
        return;
    // Every widget resolves and measures its font again, as after a change
    // of the application font.
    QEvent olay(QEvent::ApplicationFontChange);
    QCoreApplication::sendEvent(_kok, &olay);
    for (QWidget* w : _kok->findChildren<QWidget*>())
        QCoreApplication::sendEvent(w, &olay);
}

void QtGorunumDenetleyicisi::sonrakiKare(std::function<void()> islev)
{
    _sonrakiKare = std::move(islev);
}

EklentiKayitcisi& QtGorunumDenetleyicisi::kayitci(std::string_view eklenti)
{
    for (auto& [ad, kayitci] : _kayitcilar) {
        if (ad == eklenti)
            return *kayitci;
    }
    return *_kayitcilar.emplace_back(std::string(eklenti), std::make_unique<Kayitci>()).second;
}

std::vector<std::string> QtGorunumDenetleyicisi::eklentiler() const
{
    std::vector<std::string> adlar;
    for (const auto& girdi : _kayitcilar)
        adlar.push_back(girdi.first);
    return adlar;
}

std::unique_ptr<GorunumDenetleyicisi> QtGommesi::denetleyiciYap(int genislik, int yukseklik,
                                                                const MotorProjesi& proje)
{
    return std::make_unique<QtGorunumDenetleyicisi>(genislik, yukseklik, proje);
}

GommeKutuphanesi& programinGommesi()
{
    static QtGommesi gomme;
    return gomme;
}
