#include "ekranlar/kabuk/guncelleme.h"

#include "ag/oda_sunucusu_kancalari.h"
#include "altyapi/tercihler.h"
#include "altyapi/zamanlayici.h"
#include "ekranlar/kabuk/guncelleme_penceresi.h"
#include "ekranlar/kabuk/kovirta_app.h"
#include "uygulama/guncelleme_ortami.h"
#include "uygulama/surum_denetimi.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>

#include <optional>

namespace {

// The check's state for the whole run; emptied between tests like the hooks.
struct GuncellemeDurumu final : KancaKaydi {
    QPointer<QDialog> pencere;  // the open update dialog
    // Monotonic time of the last check that passed the throttle.
    std::optional<qint64> sonDenetim;
    QPointer<QObject> suren;  // the running check
    bool bitiyor = false;
    bool cikti = false;
    Sayac bitisSiniri;

    void sifirla() override
    {
        pencere.clear();
        sonDenetim.reset();
        delete suren.data();
        bitiyor = false;
        cikti = false;
        bitisSiniri.iptal();
    }
};

GuncellemeDurumu& durum()
{
    static auto* tek = new GuncellemeDurumu;  // never freed, like the program's other services
    return *tek;
}

}  // namespace

void Guncelleme::denetleVeSor(QWidget* baglam, bool zorla)
{
    if (denetleyici)
        denetleyici(baglam, zorla);
    else
        denetle(baglam, zorla);
}

bool Guncelleme::pencereAcik()
{
    return durum().pencere;
}

bool Guncelleme::denetliyor()
{
    return durum().suren;
}

void Guncelleme::denetle(QWidget* baglam, bool zorla)
{
    GuncellemeDurumu& d = durum();
    const qint64 simdi = Zamanlayici::ben().simdi();
    if (!baglam || d.pencere || d.suren || !GuncellemeOrtami::ayarlar().tanimli())
        return;
    if (!zorla && d.sonDenetim && simdi - *d.sonDenetim < denetimAraligiMs)
        return;
    // Whatever its answer, and forced or not: with the endpoint down, a
    // return to the foreground must not wait for it again at once.
    d.sonDenetim = simdi;
    const QPointer<QWidget> ben(baglam);
    // Owned by the context: a check outlives neither the page nor the window.
    d.suren = guncelleme::yeniVarMi(baglam, [ben](std::optional<SurumBilgisi> yeni) {
        GuncellemeDurumu& d = durum();
        d.suren.clear();
        if (!yeni || !ben || d.pencere)
            return;
        auto* pencere = new GuncellemePenceresi(*yeni, ben->window());
        d.pencere = pencere;
        // It counts as open until it closes; deleting it clears the pointer too.
        QObject::connect(pencere, &QDialog::finished, [pencere] {
            if (durum().pencere == pencere)
                durum().pencere.clear();
        });
        pencere->ac();
    });
}

KurulumIndirmesi* Guncelleme::indirVeKur(const SurumBilgisi& bilgi, KurulumIndirmesi::Ilerleme ilerleme,
                                          KurulumIndirmesi::Sonuc sonuc, QObject* sahip)
{
    return new KurulumIndirmesi(
        bilgi, std::move(ilerleme),
        [sonuc = std::move(sonuc)](std::optional<QString> hata) {
            const bool basladi = !hata;
            sonuc(std::move(hata));
            if (basladi)
                programiBitir();
        },
        sahip);
}

void Guncelleme::programiBitir()
{
    GuncellemeDurumu& d = durum();
    if (d.bitiyor)
        return;
    d.bitiyor = true;
    // Devices in a hosted room are told it closes; a host that does not
    // answer holds the end back no longer than a closing window would.
    d.bitisSiniri.birKez(KovirtaApp::kapanisSiniriMs, [] { cik(); });
    OdaSunucusuKancalari::odayiDurdur([](bool) { cik(); });
}

void Guncelleme::cik()
{
    GuncellemeDurumu& d = durum();
    if (!d.bitiyor || d.cikti)
        return;
    d.cikti = true;
    d.bitisSiniri.iptal();
    Tercihler::ben().esitle();
    if (cikis)
        cikis(0);
    else
        QCoreApplication::exit(0);
}
