// The joined-device role of the room test peer with the program's screens:
// the frame offscreen, joined through the program's client, on the room page
// and in the game pages it opens, acting by taps on them. Its own commands:
// "resim <prefix>" saves the window at 1280 × 720 and 600 × 900 as
// <prefix>_1280x720.png and <prefix>_600x900.png, told with the page they
// show; "sayfa" tells the page on top, as it is told whenever the top page
// or the bridge's game changes: "sayfa" ("oda", "oyun" or the page's class),
// on a game page its game ("oyun"), whether that is the bridge's game now
// ("guncel"), over ("bitti") and on its end view ("bitis"); the bridge's
// game ("ayna") and its number ("aynaNo").
#include "oda_esi_istemci.h"

#include "ekranlar/boyama_siniri.h"
#include "ekranlar/dokunarak_oyna.h"

#include "ag/oda_istemcisi.h"
#include "ag/oyun_agi.h"
#include "ag/uzak_oyun.h"
#include "altyapi/tercihler.h"
#include "ekranlar/kabuk/kovirta_app.h"
#include "ekranlar/lobi/oda_ekrani.h"
#include "ekranlar/oyun/bitis_gorunumu.h"
#include "ekranlar/oyun/oyun_ekrani.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "soru_bankasi/sozluk.h"
#include "tema/ogeler/gezgin.h"
#include "tema/ogeler/nasil_oynanir.h"
#include "uygulama/oturum.h"

#include <QApplication>
#include <QImage>

#include <memory>

namespace oda_esi {
namespace {

constexpr QSize boyutlar[] = {{1280, 720}, {600, 900}};

void isle()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

Json sayfaDokumu(KovirtaApp& pencere)
{
    QWidget* ust = pencere.gezgin()->ust();
    const UzakOyun* ayna = OyunAgi::ben().uzakOyun();
    const auto no = OyunAgi::ben().uzakOyunNo();
    Json d{{"ayna", ayna ? Json(ayna->oyunKodu()) : Json()}, {"aynaNo", no ? Json(*no) : Json()}};
    if (qobject_cast<OdaEkrani*>(ust)) {
        d["sayfa"] = "oda";
    } else if (auto* ekran = qobject_cast<OyunEkrani*>(ust)) {
        const OyunGorunumu* g = ekran->gorunum();
        d["sayfa"] = "oyun";
        d["oyun"] = g ? Json(g->oyunKodu()) : Json();
        d["guncel"] = g && g == static_cast<const OyunGorunumu*>(ayna);
        d["bitti"] = g && g->bitti();
        d["bitis"] = oyun_ekrani_testi::gorunen<Bitis>(ekran) != nullptr;
    } else {
        d["sayfa"] = ust ? ust->metaObject()->className() : "";
    }
    return d;
}

// The window at both sizes; it gets its own size back after.
Json resimleriKaydet(KovirtaApp& pencere, const QString& onek)
{
    const QSize boyut = pencere.size();
    Json dosyalar = Json::array();
    for (const QSize b : boyutlar) {
        pencere.resize(b);
        isle();
        const QString dosya = onek + QStringLiteral("_%1x%2.png").arg(b.width()).arg(b.height());
        if (pencere.grab().toImage().convertToFormat(QImage::Format_RGB32).save(dosya))
            dosyalar.push_back(dosya);
    }
    pencere.resize(boyut);
    isle();
    return dosyalar;
}

}  // namespace

int ekranliIstemciCalistir(const Secenekler& s)
{
    const QString ad = s.ad.isEmpty() ? QStringLiteral("Konuk") : s.ad;
    Tercihler::ben().yaz(QStringLiteral("ad"), ad);
    Tercihler::ben().yaz(QStringLiteral("karakterVar"), true);
    // A person who has read every game's rules before.
    for (const OyunTanimi& oyun : oyun_tanimlari::oyunlar())
        nasil_oynanir::kurallariGizle(oyun.id, true);
    // The word games' player reads the dictionary: loaded at its first word
    // turn, it stopped the device long enough under the sanitizers to be
    // dropped from the room in the middle of its turn.
    Sozluk::ben().yukle();
    QApplication::setQuitOnLastWindowClosed(false);
    // Its pages go before the device that they tell of their changes.
    auto pencereSahibi = std::make_unique<KovirtaApp>();
    KovirtaApp& pencere = *pencereSahibi;
    pencere.resize(boyutlar[0]);
    pencere.show();
    // On the fast clock the window paints as a slow device does.
    const BoyamaSiniri siniri(&pencere);
    isle();

    const auto sayfadaki = [&pencere](UzakOyun& ayna) -> OyunEkrani* {
        auto* ekran = qobject_cast<OyunEkrani*>(pencere.gezgin()->ust());
        return ekran && ekran->gorunum() == static_cast<OyunGorunumu*>(&ayna) ? ekran : nullptr;
    };
    EsIstemci es(
        s, Oturum::ben(), OdaIstemcisi::ben(), OyunAgi::ben(),
        [&](const QString&, UzakOyun& ayna, int, Rastgele& rastgele) {
            OyunEkrani* ekran = sayfadaki(ayna);
            return ekran && dokunarak::oyna(ekran, rastgele);
        },
        [&pencere](const QStringList& parca) {
            if (parca.size() == 1 && parca[0] == QLatin1String("sayfa")) {
                olay("sayfa", sayfaDokumu(pencere));
                return true;
            }
            if (parca.size() != 2 || parca[0] != QLatin1String("resim"))
                return false;
            const Json sayfa = sayfaDokumu(pencere);
            olay("resim", Json{{"dosyalar", resimleriKaydet(pencere, parca[1])}, {"sayfa", sayfa}});
            return true;
        });
    // The top page told as it changes, once per change.
    Json sonSayfa;
    const auto sayfaDegisti = [&pencere, &sonSayfa] {
        const Json d = sayfaDokumu(pencere);
        if (d == sonSayfa)
            return;
        sonSayfa = d;
        olay("sayfa", d);
    };
    QObject::connect(pencere.gezgin(), &Gezgin::yiginDegisti, &pencere, sayfaDegisti);
    OyunAgi::ben().dinle(&pencere, sayfaDegisti);
    // The page may not show the game yet when the mirror changes, and a tap
    // may be lost to a page that rebuilt: both are tried again, on the
    // device's own time.
    es.yenidenDeneMs = 20 * s.olcek;
    es.tekrarBeklemeMs = 1000 * s.olcek;

    // Once joined, the room page; it follows the room and opens the games.
    OdaIstemcisi& istemci = OdaIstemcisi::ben();
    istemci.dinle(&pencere, [&] {
        if (istemci.durum() == OdaIstemcisi::BaglantiDurumu::bagli && pencere.gezgin()->count() == 1)
            pencere.gezgin()->itele(new OdaEkrani);
    });
    const int sonuc = istemciyiKos(es);
    pencereSahibi.reset();
    return sonuc;
}

}  // namespace oda_esi
