#include "ekranlar/kabuk/kovirta_app.h"

#include "altyapi/varliklar.h"
#include "ekranlar/acilis/acilis_ekrani.h"
#include "ekranlar/kabuk/oda_kapatma.h"
#include "ortak/ses.h"
#include "tema/ogeler/gezgin.h"
#include "tema/stil/tema.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QPixmap>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

YasamDurumu durumu(Qt::ApplicationState durum)
{
    switch (durum) {
    case Qt::ApplicationActive:
        return YasamDurumu::resumed;
    case Qt::ApplicationHidden:
        return YasamDurumu::hidden;
    case Qt::ApplicationSuspended:
        return YasamDurumu::paused;
    case Qt::ApplicationInactive:
        break;
    }
    return YasamDurumu::inactive;
}

}  // namespace

KovirtaApp::KovirtaApp(QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _gezgin(new Gezgin(this))
{
    tema::kur(*qApp);
    setWindowTitle(QStringLiteral("Kovirta"));
    // The frame offers one locale; the device language stays what it is.
    setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    if (const auto ikon = Varliklar::ben().oku(QStringLiteral("assets/ikon/ikon.png"))) {
        QPixmap resim;
        if (resim.loadFromData(*ikon, "PNG"))
            setWindowIcon(QIcon(resim));
    }
    resize(1280, 720);

    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(_gezgin);
    oda_kapatma::gezginAnahtari().bagla(_gezgin);
    _gezgin->itele(new AcilisEkrani);

    // The desktop's back press: Esc or the keyboard's back key.
    for (const QKeySequence& tus : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::Key_Back)})
        connect(new QShortcut(tus, this), &QShortcut::activated, _gezgin, &Gezgin::belkiCikar);

    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState durum) {
        const YasamDurumu yeni = durumu(durum);
        if (yeni == _yasam || _kapaniyor)
            return;
        _yasam = yeni;
        UygulamaYasami::ben().bildir(yeni);
    });
}

void KovirtaApp::closeEvent(QCloseEvent* olay)
{
    if (_kapanabilir) {
        olay->accept();
        emit kapandi();
        return;
    }
    olay->ignore();
    if (_kapaniyor)
        return;
    _kapaniyor = true;
    _yasam = YasamDurumu::detached;
    _kapanisSiniri.birKez(kapanisSiniriMs, [this] { kapanisiBitir(); });
    QPointer<KovirtaApp> ben(this);
    UygulamaYasami::ben().bildir(YasamDurumu::detached, [ben] {
        if (ben)
            ben->kapanisiBitir();
    });
}

void KovirtaApp::kapanisiBitir()
{
    if (_kapanabilir)
        return;
    _kapanabilir = true;
    _kapanisSiniri.iptal();
    // Not from inside the close event that started it: Qt ignores a nested close.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void KovirtaApp::barindiriciGizli()
{
    _barindiriciGizli = true;
}

void KovirtaApp::barindiriciGosterdi()
{
    _barindiriciGizli = false;
    update();
}

void KovirtaApp::paintEvent(QPaintEvent*)
{
    // A frame drawn off screen before the window shows doesn't count.
    if (_ilkKare || !isVisible() || _barindiriciGizli)
        return;
    _ilkKare = true;
    // Told after the frame's painting has finished.
    QMetaObject::invokeMethod(this, &KovirtaApp::ilkKareCizildi, Qt::QueuedConnection);
    // The sound backend is set up while the first page shows, before any
    // room: its set-up takes a worker thread for a second or more on a new
    // machine, and only then does the first sound play.
    QMetaObject::invokeMethod(this, [] { Ses::ben().arkaUcuHazirla(); }, Qt::QueuedConnection);
}
