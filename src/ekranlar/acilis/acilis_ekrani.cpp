/*
 * Builds and drives the home page: a profile card with the name field and animated character, and
 * a column of buttons that push other pages onto the navigator found by Gezgin::bul. The card and
 * the buttons share one box layout, whose direction follows the window's shape on every resize.
 * Loading the session profile waits one timer turn. The page listens to the session, to refresh
 * the character, and to the application lifecycle, to close the room on detach and check for
 * updates on resume. A back press is intercepted: the first shows a hint, and a second within
 * geriAraligiMs closes the room and the window.
 */
#include "ekranlar/acilis/acilis_ekrani.h"

#include "ag/oda_sunucusu_kancalari.h"
#include "ekranlar/kabuk/guncelleme.h"
#include "ekranlar/acilis/karakter_ekrani.h"
#include "ekranlar/ayarlar/ayarlar_ekrani.h"
#include "ekranlar/lobi/katil_ekrani.h"
#include "ekranlar/kabuk/mesaj_cubugu.h"
#include "ekranlar/lobi/oda_ekrani.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "ekranlar/kabuk/uygulama_yasami.h"
#include "ekranlar/yayin/web_sunucu_ekrani.h"
#include "tema/ogeler/cizgi_kutu.h"
#include "tema/ogeler/gezgin.h"
#include "tema/karakter/hareketli_karakter.h"
#include "tema/ogeler/kalem_buton.h"
#include "tema/ogeler/ust_bant.h"
#include "uygulama/oturum.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>

namespace {

constexpr int genisAra = 20;
constexpr int dikeyAra = 22;
constexpr int butonAra = 12;
constexpr double karakterBoyu = 150;

const QString cikisIpucu = QStringLiteral("Çıkmak için tekrar geri tuşuna bas");

// bitti runs only from the host's stop callback, after any open session room has been closed; an
// empty bitti is skipped.
void odayiKapat(std::function<void()> bitti)
{
    // Errors of the room host are ignored: the session's room closes anyway.
    OdaSunucusuKancalari::odayiDurdur([bitti = std::move(bitti)](bool) {
        Oturum& oturum = Oturum::ben();
        if (oturum.mod != OdaModu::yok)
            oturum.odaKapat();
        if (bitti)
            bitti();
    });
}

}  // namespace

AcilisEkrani::AcilisEkrani(QWidget* ebeveyn)
    : QWidget(ebeveyn)
{
    setObjectName(QStringLiteral("acilisEkrani"));
    const Oturum& oturum = Oturum::ben();

    // The profile card.
    _ad = sayfa::adAlani(oturum.profil.ad);
    // Tapping the character opens the editor as a normal visit, not as the first-time one.
    _karakter = new HareketliKarakter(oturum.profil.avatar, karakterBoyu, KarakterPoz::bekle, 0,
                                      [this] { karakterEkraniniAc(false); });
    auto* kartIcerik = new QWidget;
    auto* kartYerlesim = new QVBoxLayout(kartIcerik);
    kartYerlesim->setContentsMargins(0, 0, 0, 0);
    kartYerlesim->setSpacing(8);
    kartYerlesim->addWidget(sayfa::etiket(QStringLiteral("Adın"), tema::yazi(16, QColor::fromRgba(tema::griMurekkep))));
    kartYerlesim->addWidget(_ad);
    kartYerlesim->addWidget(_karakter, 0, Qt::AlignHCenter);
    kartYerlesim->addWidget(sayfa::buton(QStringLiteral("Karakterim"), tema::tohum, 22, [this] { karakterEkraniniAc(false); }));
    auto* profilKarti = sayfa::kart(kartIcerik);
    profilKarti->setObjectName(QStringLiteral("profilKarti"));

    // The way to every other page.
    auto* butonlar = new QWidget;
    butonlar->setObjectName(QStringLiteral("butonlar"));
    auto* butonYerlesim = new QVBoxLayout(butonlar);
    butonYerlesim->setContentsMargins(0, 0, 0, 0);
    butonYerlesim->setSpacing(butonAra);
    butonYerlesim->addWidget(sayfa::buton(QStringLiteral("Oda kur"), tema::tohum, 28, [this] { gir(); }));
    butonYerlesim->addWidget(sayfa::buton(QStringLiteral("Odaya katıl"), sayfa::acikMavi, 22, [this] { katil(); }));
    butonYerlesim->addWidget(sayfa::buton(QStringLiteral("Web sunucusu"), sayfa::beyaz, 22, [this] {
        if (Gezgin* gezgin = Gezgin::bul(this))
            gezgin->itele(new WebSunucuEkrani);
    }));
    butonYerlesim->addWidget(sayfa::buton(QStringLiteral("Ayarlar"), sayfa::beyaz, 22, [this] {
        if (Gezgin* gezgin = Gezgin::bul(this))
            gezgin->itele(new AyarlarEkrani);
    }));

    // The layout starts vertical; yerlesimiAyarla sets the real direction at the end of
    // construction and on every resize.
    _govde = new QBoxLayout(QBoxLayout::TopToBottom);
    _govde->addWidget(profilKarti, 0, Qt::AlignTop);
    _govde->addWidget(butonlar, 0, Qt::AlignTop);

    auto* icerik = new QWidget;
    auto* yerlesim = new QVBoxLayout(icerik);
    yerlesim->setContentsMargins(sayfa::icBosluk);
    yerlesim->setSpacing(12);
    yerlesim->addWidget(new UstBant);
    yerlesim->addWidget(sayfa::etiket(QStringLiteral("Hep birlikte, kalemle."),
                                      tema::yazi(18, QColor::fromRgba(tema::griMurekkep)), Qt::AlignHCenter));
    yerlesim->addLayout(_govde);
    yerlesim->addWidget(sayfa::etiket(QStringLiteral("TR · EN"), tema::yazi(16, QColor::fromRgba(tema::griMurekkep)),
                                      Qt::AlignHCenter));
    yerlesim->addStretch();
    sayfa::kagidaKoy(this, sayfa::kaydirmaAlani(icerik));
    // This call is needed here because no resize event may have arrived yet; until the page has a
    // parent, window() is the page itself.
    yerlesimiAyarla();

    // yenile reloads only the avatar; the name field is refreshed by yuklendi and by the editor's
    // return callback.
    Oturum::ben().dinle(this, [this] { yenile(); });
    connect(&UygulamaYasami::ben(), &UygulamaYasami::degisti, this, &AcilisEkrani::yasamDegisti);
    // The profile is read on the next turn, once the page is on its navigator.
    _yukleme.birKez(0, [this] { yuklendi(); });
}

bool AcilisEkrani::genis() const
{
    return _govde->direction() == QBoxLayout::LeftToRight;
}

bool AcilisEkrani::event(QEvent* olay)
{
    // Every pop of this page is refused: a back press here runs geri().
    if (olay->type() == QEvent::ParentChange) {
        if (Gezgin* gezgin = Gezgin::bul(this))
            gezgin->cikisKorumasi(this, [this] {
                geri();
                return false;
            });
    }
    return QWidget::event(olay);
}

void AcilisEkrani::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    yerlesimiAyarla();
}

void AcilisEkrani::yerlesimiAyarla()
{
    // Wide when the window is wider than high: card and buttons side by side,
    // equally wide; otherwise the card above the buttons.
    const QWidget* pencere = window();
    // For example, an 800 × 600 window is wide and gives both items stretch 1, so they share the
    // width; a 600 × 800 window stacks them with no stretch.
    const bool genisMi = pencere->width() > pencere->height();
    _govde->setDirection(genisMi ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    _govde->setSpacing(genisMi ? genisAra : dikeyAra);
    // Indexes 0 and 1 are the only two items of _govde: the profile card and the button column.
    for (int i = 0; i < 2; ++i)
        _govde->setStretch(i, genisMi ? 1 : 0);
}

void AcilisEkrani::yuklendi()
{
    // The QPointer becomes null if the page is deleted, and halaYiginda is checked after yukle so
    // that _ad is only touched while the page is still on the stack.
    const QPointer<QWidget> ben(this);
    Oturum& oturum = Oturum::ben();
    oturum.yukle();
    if (!sayfa::halaYiginda(ben))
        return;
    _ad->setText(oturum.profil.ad);
    // A player with a saved character gets the update check now; a first-time player goes to the
    // editor with ilkKez true, and the check runs after returning from it.
    if (oturum.karakterVar)
        Guncelleme::denetleVeSor(this);
    else
        karakterEkraniniAc(true);
}

void AcilisEkrani::yenile()
{
    _karakter->ayarla(Oturum::ben().profil.avatar, KarakterPoz::bekle, 0);
}

void AcilisEkrani::gir()
{
    Oturum& oturum = Oturum::ben();
    // The name is trimmed before saving; for example, "  Ali " is stored as "Ali".
    oturum.profil.ad = _ad->text().trimmed();
    oturum.profilKaydet();
    oturum.odaAc();
    if (Gezgin* gezgin = Gezgin::bul(this))
        gezgin->itele(new OdaEkrani);
}

void AcilisEkrani::karakterEkraniniAc(bool ilkKez)
{
    Gezgin* gezgin = Gezgin::bul(this);
    if (!gezgin)
        return;
    const QPointer<QWidget> ben(this);
    // The callback runs after the editor is left, when the home page may already be gone, so it
    // uses the guarded pointer. It rereads the name the editor saved into the session.
    gezgin->itele(new KarakterEkrani, [ben, ilkKez] {
        if (!sayfa::halaYiginda(ben))
            return;
        // The pointer was taken from this page, so casting it back gives the AcilisEkrani.
        auto* ekran = static_cast<AcilisEkrani*>(ben.data());
        ekran->_ad->setText(Oturum::ben().profil.ad);
        if (ilkKez)
            Guncelleme::denetleVeSor(ekran);
    });
}

void AcilisEkrani::katil()
{
    // The session stays as it is: the room client makes it a participant once joined.
    Oturum& oturum = Oturum::ben();
    oturum.profil.ad = _ad->text().trimmed();
    oturum.profilKaydet();
    if (Gezgin* gezgin = Gezgin::bul(this))
        gezgin->itele(new KatilEkrani);
}

void AcilisEkrani::geri()
{
    // Measured on the monotonic clock: a change of the wall clock neither
    // leaves the program nor blocks leaving it.
    const qint64 simdi = Zamanlayici::ben().simdi();
    // The first press, or a press at least geriAraligiMs after the last one, only shows the hint.
    // For example, presses at 0 and 1500 ms exit, while presses at 0 and 2000 ms show the hint
    // again and restart the interval.
    if (!_sonGeri || simdi - *_sonGeri >= geriAraligiMs) {
        _sonGeri = simdi;
        // Any visible bar is hidden first, so the hint replaces it.
        MesajCubugu::gizle(this);
        MesajCubugu::goster(this, cikisIpucu, geriAraligiMs);
        return;
    }
    const QPointer<QWidget> ben(this);
    // The window closes only after the room host has stopped, and only if the page is still on the
    // stack.
    odayiKapat([ben] {
        if (sayfa::halaYiginda(ben))
            ben->window()->close();
    });
}

void AcilisEkrani::yasamDegisti(YasamDurumu durum)
{
    switch (durum) {
    case YasamDurumu::detached:
        // The result of bekletici is called once the room has been closed.
        odayiKapat(UygulamaYasami::ben().bekletici());
        break;
    case YasamDurumu::resumed:
        // The update check on resume runs only while this page is the navigator's top.
        if (const Gezgin* gezgin = Gezgin::bul(this); gezgin && gezgin->ust() == this)
            Guncelleme::denetleVeSor(this, false);
        break;
    case YasamDurumu::inactive:
    case YasamDurumu::hidden:
    case YasamDurumu::paused:
        break;
    }
}
