// The game menu and the game settings: the cards and their reasons, the
// grid, the setting steps, the start through a real room host with joined
// clients on loopback ends, and the game icons.
#include "test_yollari.h"
#include "ekran_yardimcisi.h"

#include "ag/olay_dongusu.h"
#include "ag/yerel_sunucu.h"
#include "oda/oda_esi_sureci.h"
#include "oda/oda_yardimcisi.h"

#include "ag/oda_istemcisi.h"
#include "ag/oda_sureleri.h"
#include "ag/oda_sunucusu.h"
#include "ag/oyun_agi.h"
#include "ag/uzak_oyun.h"
#include "altyapi/tercihler.h"
#include "altyapi/varliklar.h"
#include "ekranlar/kabuk/mesaj_cubugu.h"
#include "ekranlar/lobi/oyun_ayar_ekrani.h"
#include "ekranlar/oyun/oyun_ekrani.h"
#include "ekranlar/lobi/oyun_menu_ekrani.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "tema/ogeler/kalem_buton.h"
#include "tema/ogeler/nasil_oynanir.h"
#include "tema/karakter/svg_resim.h"
#include "tema/stil/tema.h"
#include "yayin/kare_sunucusu.h"
#include "yayin/oda_baglantisi.h"
#include "yayin/yayin_servisi.h"

#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>

#include <map>

namespace {

using Kart = OyunMenuEkrani::OyunKart;
using Satir = OyunAyarEkrani::AyarSatiri;

// Fixture for the game menu and settings screens; SetUp marks the character as made and hides the
// rules of every catalogue game, so tests that start a game get the engine without a rules dialog
// in between.
class OyunMenuTesti : public EkranTesti {
protected:
    void SetUp() override
    {
        EkranTesti::SetUp();
        Tercihler::ben().yaz(QStringLiteral("karakterVar"), true);
        // The game page offers the rules before it makes the engine: these
        // tests start games with the rules turned off.
        for (const OyunTanimi& oyun : oyun_tanimlari::oyunlar())
            nasil_oynanir::kurallariGizle(oyun.id, true);
    }

    // A hosted room's table: the host, further people on this device's
    // screen and bots.
    static void masa(int insan, int bot)
    {
        // The host is the first human, so the guest loop runs from 1: masa(3, 0) gives the host
        // plus two guests with colours 1 and 2, since colours cycle through i % 6.
        Oturum& o = Oturum::ben();
        o.profil.ad = QStringLiteral("Ev");
        o.odaAc();
        for (int i = 1; i < insan; ++i)
            o.oyuncular.push_back(yeniOyuncu({.ad = QStringLiteral("Konuk %1").arg(i), .renk = i % 6}));
        for (int i = 0; i < bot; ++i)
            o.botEkle();
        // The guests go straight into oyuncular, and one explicit notify afterwards tells any
        // listening screen about the finished table.
        o.notifyListeners();
    }

    // Starts the window at the given size, pushes a new menu, runs the loop once so it lays out,
    // and returns the top screen as a menu.
    OyunMenuEkrani* menuAc(QSize boyut = {1280, 720})
    {
        baslat(boyut);
        gezgin().itele(new OyunMenuEkrani);
        isle();
        return ust<OyunMenuEkrani>();
    }

    // Cards carry the game id as their object name; the cast yields null both when no button has
    // that name and when the button found is not a card.
    static Kart* kart(QWidget* menu, const QString& id)
    {
        return dynamic_cast<Kart*>(menu->findChild<QAbstractButton*>(id));
    }

    static Satir* satir(QWidget* ekran, const QString& anahtar)
    {
        // Setting rows are named "ayar_" plus the setting key, e.g. "ayar_cift" for the pairs row.
        return dynamic_cast<Satir*>(ekran->findChild<QWidget*>(QStringLiteral("ayar_") + anahtar));
    }

    QString mesaj() const
    {
        // A hidden bar counts as no message, so a test can expect an empty string once the message
        // has timed out.
        const MesajCubugu* cubuk = MesajCubugu::bul(pencere.get());
        return cubuk && cubuk->isVisible() ? cubuk->metin() : QString();
    }

    // The window's pixel in the middle of the card's left outline.
    QRgb kenarPikseli(QWidget* w)
    {
        // Every enclosing scroll area is scrolled to the card first; a card out of view would give
        // the pixel of whatever the window shows at that spot.
        for (QWidget* ata = w->parentWidget(); ata; ata = ata->parentWidget()) {
            if (auto* alan = qobject_cast<QScrollArea*>(ata))
                alan->ensureWidgetVisible(w, 0, 0);
        }
        const QImage r = resim();
        // One pixel in from the left edge at half height, mapped to window coordinates: a card 200
        // px high is sampled at its own (1, 100).
        const QPoint sol = w->mapTo(pencere.get(), QPoint(1, w->height() / 2));
        return r.pixel(sol);
    }
};

TEST_F(OyunMenuTesti, GruplarKatalogSirasiylaVeHerOyunBirKez)
{
    // The groups must name the same ids as the catalogue; the set comparison ignores repeats, and
    // the count of 24 catches a game listed twice.
    OyunMenuEkrani* menu = menuAc();
    QStringList gorulen;
    for (const auto& grup : OyunMenuEkrani::oyunGruplari())
        gorulen += grup.oyunlar;
    QStringList katalog;
    for (const OyunTanimi& oyun : oyun_tanimlari::oyunlar())
        katalog.push_back(oyun.id);
    EXPECT_EQ(QSet<QString>(gorulen.begin(), gorulen.end()), QSet<QString>(katalog.begin(), katalog.end()));
    EXPECT_EQ(gorulen.size(), 24);

    // The cards of a group follow the catalogue, whatever order the group lists.
    ASSERT_EQ(menu->kartlar().size(), 24u);
    QStringList kartlar;
    for (const Kart* k : menu->kartlar())
        kartlar.push_back(k->oyun().id);
    // The first group's nine cards come in catalogue order, and the table games start at card 9.
    EXPECT_EQ(kartlar.mid(0, 9),
              (QStringList{"tamdal", "harf_degistir", "eksik_harf", "eksik_kelime", "joker_soz", "karisik_sessiz",
                           "son_harf", "adam_asmaca", "ciz_tahmin"}));
    EXPECT_EQ(kartlar.mid(9, 2), (QStringList{"nokta_kutu", "xox"}));
    QStringList basliklar;
    // Group headings are the labels named "grup", read in child order.
    for (const QLabel* l : menu->findChildren<QLabel*>(QStringLiteral("grup")))
        basliklar.push_back(l->text());
    EXPECT_EQ(basliklar, (QStringList{"Özgün oyunlar", "Kelime oyunları", "Masa oyunları"}));
}

// Each card's reason for the table at hand: the human rule first, else the count.
TEST_F(OyunMenuTesti, OynanamayanOyunGriVeTekNedenli)
{
    // Humans and bots at the table, the game id, and the expected reason; an empty reason means
    // the card is playable.
    struct Durum {
        int insan, bot;
        const char* oyun;
        QString uyari;
    };
    const std::vector<Durum> durumlar{
        {1, 2, "ciz_tahmin", QStringLiteral("Bot oyuncularla oynanamaz: en az 2 insan gerekir (şu an 1)")},
        {1, 0, "ciz_tahmin", QStringLiteral("Bot oyuncularla oynanamaz: en az 2 insan gerekir (şu an 1)")},
        {2, 1, "ciz_tahmin", {}},
        {3, 0, "xox", QStringLiteral("Yalnız 2 kişiyle oynanır (şu an 3)")},
        {1, 0, "dama", QStringLiteral("Yalnız 2 kişiyle oynanır (şu an 1)")},
        {1, 1, "satranc", {}},
        {5, 0, "ludo", QStringLiteral("2–4 kişiyle oynanır (şu an 5)")},
        {1, 7, "tamdal", {}},
        {4, 0, "amiral", {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(QStringLiteral("%1 insan, %2 bot, %3").arg(d.insan).arg(d.bot).arg(d.oyun).toStdString());
        // Each case builds its own table and menu; the window and session are reset at the end of
        // the loop before the next case.
        masa(d.insan, d.bot);
        OyunMenuEkrani* menu = menuAc();
        Kart* k = kart(menu, d.oyun);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->uyari(), d.uyari);
        // Enabled exactly when there is no reason, and drawn at opacity 1.0 or 0.6 to match.
        EXPECT_EQ(k->isEnabled(), d.uyari.isEmpty());
        EXPECT_EQ(k->opaklik(), d.uyari.isEmpty() ? 1.0 : 0.6);
        // The outline is ink on a playable card and faded on the others.
        const QRgb kenar = kenarPikseli(k);
        if (d.uyari.isEmpty()) {
            EXPECT_LT(renkFarki(kenar, tema::murekkep), 40) << std::hex << kenar;
        } else {
            // A faded outline is much lighter than ink, which shows as a red channel above 0x70.
            EXPECT_GT(qRed(kenar), 0x70) << std::hex << kenar;
        }

        // A greyed card takes no tap.
        if (!d.uyari.isEmpty()) {
            // A disabled card ignores the tap: nothing is selected and the menu stays on top.
            tikla(k);
            isle();
            EXPECT_EQ(Oturum::ben().secilenOyun, nullptr);
            EXPECT_EQ(ust<OyunMenuEkrani>(), menu);
        }
        pencere.reset();
        yeniBaslangic();
    }
}

TEST_F(OyunMenuTesti, KartlarOturumDegisinceYenilenir)
{
    // Two humans: both the two-player game and the human-rule game are open.
    masa(2, 0);
    OyunMenuEkrani* menu = menuAc();
    Kart* xox = kart(menu, QStringLiteral("xox"));
    Kart* ciz = kart(menu, QStringLiteral("ciz_tahmin"));
    EXPECT_TRUE(xox->isEnabled());
    EXPECT_TRUE(ciz->isEnabled());
    // A bot makes three players, so the two-player game closes while two humans still satisfy the
    // drawing game.
    Oturum::ben().botEkle();
    isle();
    EXPECT_FALSE(xox->isEnabled());
    EXPECT_EQ(xox->uyari(), QStringLiteral("Yalnız 2 kişiyle oynanır (şu an 3)"));
    EXPECT_TRUE(ciz->isEnabled());
    // Removing seat 1, the guest, leaves host plus bot: two players again, but only one human.
    Oturum::ben().oyuncuCikar(1);
    isle();
    EXPECT_TRUE(xox->isEnabled());
    EXPECT_FALSE(ciz->isEnabled());
    EXPECT_EQ(ciz->uyari(), QStringLiteral("Bot oyuncularla oynanamaz: en az 2 insan gerekir (şu an 1)"));
}

// Four columns from a 700 px window on, two below; cards keep their ratio.
TEST_F(OyunMenuTesti, IzgaraPencereGenisliginden)
{
    masa(2, 0);
    struct Durum {
        int genislik, sutun;
        double oran;
    };
    // 700 and 699 sit on either side of the column threshold; four columns keep a 1.05
    // width-to-height ratio, two columns a square.
    for (const auto& [genislik, sutun, oran] : std::vector<Durum>{{700, 4, 1.05}, {699, 2, 1.0}, {1280, 4, 1.05}, {600, 2, 1.0}}) {
        SCOPED_TRACE(genislik);
        OyunMenuEkrani* menu = menuAc({genislik, 900});
        EXPECT_EQ(menu->sutunSayisi(), sutun);
        // The fifteen table games: count the cards on the first row.
        const auto kartlar = menu->kartlar();
        // Card 9 is the first table game; every card sharing its y coordinate is on its row, and
        // the fifteen table games are enough to fill a row of four.
        const int ilk = 9;
        const int y = kartlar[ilk]->y();
        int satirda = 0;
        for (std::size_t i = ilk; i < kartlar.size(); ++i)
            satirda += kartlar[i]->y() == y;
        EXPECT_EQ(satirda, sutun);
        const QSize boy = kartlar[ilk]->size();
        EXPECT_NEAR(double(boy.width()) / boy.height(), oran, 0.02);
        EXPECT_GT(boy.width(), 120);
        // Nothing reaches past the page's right edge.
        for (const Kart* k : kartlar)
            EXPECT_LE(k->mapTo(pencere.get(), QPoint(k->width(), 0)).x(), genislik);
        // A fresh window for the next width, since menuAc starts the window at its size.
        pencere.reset();
    }

    // A window that is narrowed takes two columns at once.
    OyunMenuEkrani* menu = menuAc({700, 900});
    EXPECT_EQ(menu->sutunSayisi(), 4);
    // Narrowing by one pixel below 700 switches to two columns after a single loop pass.
    pencere->resize(699, 900);
    isle();
    EXPECT_EQ(menu->sutunSayisi(), 2);
}

TEST_F(OyunMenuTesti, KartSecerVeAyarlariAcar)
{
    masa(2, 0);
    OyunMenuEkrani* menu = menuAc();
    // Choosing the memory game selects it with its default of 8 pairs and opens its three settings
    // in the order pairs, time, bot.
    tikla(kart(menu, QStringLiteral("hafiza")));
    isle();
    const Oturum& o = Oturum::ben();
    ASSERT_NE(o.secilenOyun, nullptr);
    EXPECT_EQ(o.secilenOyun->id, QStringLiteral("hafiza"));
    EXPECT_EQ(o.ayar.deger(QStringLiteral("cift")), 8);
    OyunAyarEkrani* ayar = ust<OyunAyarEkrani>();
    ASSERT_NE(ayar, nullptr);
    EXPECT_EQ(ayar->findChild<QLabel*>(QStringLiteral("baslik"))->text(), QStringLiteral("Hafıza kartları"));
    ASSERT_EQ(ayar->satirlar().size(), 3u);
    EXPECT_EQ(ayar->satirlar()[0]->tanim().anahtar, QStringLiteral("cift"));
    EXPECT_EQ(ayar->satirlar()[1]->tanim().anahtar, QStringLiteral("sure"));
    EXPECT_EQ(ayar->satirlar()[2]->tanim().anahtar, QStringLiteral("bot"));

    // Choosing again from the menu starts from the defaults.
    tikla(satir(ayar, QStringLiteral("cift"))->artir());
    EXPECT_EQ(o.ayar.deger(QStringLiteral("cift")), 10);
    // Back to the menu and the same card again: the value returns to 8 and the row's label shows
    // it.
    gezgin().belkiCikar();
    isle();
    tikla(kart(menu, QStringLiteral("hafiza")));
    isle();
    EXPECT_EQ(o.ayar.deger(QStringLiteral("cift")), 8);
    EXPECT_EQ(satir(ust<OyunAyarEkrani>(), QStringLiteral("cift"))->degerEtiketi()->text(), QStringLiteral("8"));
}

// "+" and "−" (or "▶" and "◀") step within the range and stop at its ends.
TEST_F(OyunMenuTesti, AyarAdimlariAralikUclarindaDurur)
{
    struct Durum {
        const char* oyun;
        const char* anahtar;
        QString azalt, artir, aralik;
        // An empty list skips the exact label check for rows whose steps are too many to spell
        // out.
        QStringList degerler;  // from min to max, one step each
    };
    const std::vector<Durum> durumlar{
        {"hafiza", "cift", "−", "+", "4 – 12", {"4", "6", "8", "10", "12"}},
        {"hafiza", "bot", "◀", "▶", "Kolay / Orta / Zor", {"Kolay", "Orta", "Zor"}},
        {"nokta_kutu", "izgara", "−", "+", "2×2 = 4 – 7×7 = 49",
         {"2×2 = 4", "3×3 = 9", "4×4 = 16", "5×5 = 25", "6×6 = 36", "7×7 = 49"}},
        {"son_harf", "hedef", "−", "+", "Sınırsız – 200 puan", {}},
        {"amiral", "yerlesim", "−", "+", "30 – 300", {}},
    };
    masa(2, 0);
    // One window for all cases: each pushes a settings page and pops it at the end.
    baslat();
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.oyun) + "." + d.anahtar);
        Oturum::ben().oyunSec(*oyun_tanimlari::oyunBul(QString::fromLatin1(d.oyun)));
        gezgin().itele(new OyunAyarEkrani);
        isle();
        Satir* s = satir(ust<OyunAyarEkrani>(), QString::fromLatin1(d.anahtar));
        ASSERT_NE(s, nullptr);
        const AyarTanimi& t = s->tanim();
        EXPECT_EQ(s->azalt()->text(), d.azalt);
        EXPECT_EQ(s->artir()->text(), d.artir);
        EXPECT_EQ(s->aralikEtiketi()->text(), d.aralik);
        // The value label starts at the default as the setting formats it.
        EXPECT_EQ(s->degerEtiketi()->text(), t.goster(t.varsayilan));

        // Down to the low end: "−" turns off there and a tap changes nothing.
        while (s->azalt()->isEnabled()) {
            tikla(s->azalt());
            isle();
        }
        EXPECT_EQ(s->deger(), t.min);
        EXPECT_EQ(Oturum::ben().ayar.deger(t.anahtar), t.min);
        tikla(s->azalt());
        isle();
        EXPECT_EQ(s->deger(), t.min);
        EXPECT_TRUE(s->artir()->isEnabled());

        // Up to the high end, every value on the way shown.
        QStringList gorulen{s->degerEtiketi()->text()};
        while (s->artir()->isEnabled()) {
            tikla(s->artir());
            isle();
            gorulen.push_back(s->degerEtiketi()->text());
        }
        EXPECT_EQ(s->deger(), t.max);
        // One label per step: for the pairs row the labels 4 to 12 in steps of two give (12 − 4) /
        // 2 + 1 = 5 values.
        EXPECT_EQ(gorulen.size(), (t.max - t.min) / t.adim + 1);
        if (!d.degerler.isEmpty()) {
            EXPECT_EQ(gorulen, d.degerler);
        }
        // A tap at the high end keeps the maximum while "−" stays usable.
        tikla(s->artir());
        isle();
        EXPECT_EQ(Oturum::ben().ayar.deger(t.anahtar), t.max);
        EXPECT_TRUE(s->azalt()->isEnabled());
        gezgin().belkiCikar();
        isle();
    }
}

// Every value of every setting fits its box: no word is wider than the box.
TEST_F(OyunMenuTesti, DegerlerKutularinaSigar)
{
    masa(2, 0);
    baslat();
    // Every catalogue game's settings page is opened once and popped before the next.
    for (const OyunTanimi& oyun : oyun_tanimlari::oyunlar()) {
        Oturum::ben().oyunSec(oyun);
        gezgin().itele(new OyunAyarEkrani);
        isle();
        for (const Satir* s : ust<OyunAyarEkrani>()->satirlar()) {
            const AyarTanimi& t = s->tanim();
            // Measured in the value label's own font; each space-separated word must fit the
            // label's content width, so a wrapped value never has a word cut off.
            const QFontMetrics fm(s->degerEtiketi()->font());
            // Walks every reachable value from min to max in the setting's step.
            for (int v = t.min; v <= t.max; v += t.adim) {
                for (const QString& kelime : t.goster(v).split(QLatin1Char(' ')))
                    EXPECT_LE(fm.horizontalAdvance(kelime), s->degerEtiketi()->contentsRect().width())
                        << oyun.id.toStdString() << "." << t.anahtar.toStdString() << " = " << v;
            }
        }
        gezgin().belkiCikar();
        isle();
    }
}

// The settings screen names every failing rule and keeps "Başlat" off.
TEST_F(OyunMenuTesti, AyarEkraniKurallariGosterir)
{
    // One human and no bots fails the drawing game twice: the human rule and the 2–8 player count.
    masa(1, 0);
    baslat();
    Oturum::ben().oyunSec(*oyun_tanimlari::oyunBul(QStringLiteral("ciz_tahmin")));
    gezgin().itele(new OyunAyarEkrani);
    isle();
    OyunAyarEkrani* ayar = ust<OyunAyarEkrani>();
    const auto* insan = ayar->findChild<QLabel*>(QStringLiteral("insanUyarisi"));
    const auto* sayi = ayar->findChild<QLabel*>(QStringLiteral("sayiUyarisi"));
    EXPECT_TRUE(insan->isVisible());
    EXPECT_EQ(insan->text(), QStringLiteral("Bu oyun bot oyuncularla oynanamaz: en az 2 insan oyuncu gerekir."));
    EXPECT_TRUE(sayi->isVisible());
    EXPECT_EQ(sayi->text(), QStringLiteral("2–8 kişiyle oynanır (şu an 1)"));
    EXPECT_FALSE(ayar->baslatButonu()->isEnabled());

    // A bot fixes the count but not the humans; a person fixes both.
    Oturum::ben().botEkle();
    isle();
    EXPECT_TRUE(insan->isVisible());
    EXPECT_FALSE(sayi->isVisible());
    EXPECT_FALSE(ayar->baslatButonu()->isEnabled());
    // A second human clears both warnings; the notify is needed because the push goes straight
    // into the list.
    Oturum::ben().oyuncular.push_back(yeniOyuncu({.ad = QStringLiteral("Deniz")}));
    Oturum::ben().notifyListeners();
    isle();
    EXPECT_FALSE(insan->isVisible());
    EXPECT_FALSE(sayi->isVisible());
    EXPECT_TRUE(ayar->baslatButonu()->isEnabled());
}

// Only joined players who are connected and not ready hold the start back,
// named in seat order; bots, the host and dropped players never do.
TEST_F(OyunMenuTesti, BaslatmayiYalnizBagliHazirOlmayanlarTutar)
{
    // Seats: 0 host, 1 bot, then four remote players at 2 to 5; only seat 4 starts ready and seat
    // 3 is disconnected.
    masa(1, 1);
    Oturum& o = Oturum::ben();
    const auto uzak = [&](const char* ad, bool hazir, bool bagli) {
        o.oyuncular.push_back(yeniOyuncu({.ad = QString::fromUtf8(ad), .hazir = hazir,
                                          .istemciId = QString::fromUtf8(ad), .uzak = true, .bagli = bagli}));
    };
    uzak("Ece", false, true);
    uzak("Filiz", false, false);
    uzak("Gül", true, true);
    uzak("Hale", false, true);
    // Host and bot are made not ready too, to show that neither blocks the start.
    o.oyuncular[0]->hazir = false;
    o.oyuncular[1]->hazir = false;
    o.oyunSec(*oyun_tanimlari::oyunBul(QStringLiteral("kaz")));
    baslat();
    gezgin().itele(new OyunAyarEkrani);
    isle();
    OyunAyarEkrani::baslat(ust<OyunAyarEkrani>());
    isle();
    // Only the connected, not-ready remote seats 2 and 5 are named, in seat order; the start is
    // refused and settings stay on top.
    EXPECT_EQ(mesaj(), QStringLiteral("Hazır değil: Ece, Hale"));
    EXPECT_NE(ust<OyunAyarEkrani>(), nullptr);

    // Readying seats 2 and 5 lets the same start through to a game page with a view.
    o.oyuncular[2]->hazir = true;
    o.oyuncular[5]->hazir = true;
    OyunAyarEkrani::baslat(ust<OyunAyarEkrani>());
    isle();
    ASSERT_NE(ust<OyunEkrani>(), nullptr);
    EXPECT_NE(ust<OyunEkrani>()->gorunum(), nullptr);
}

// The host's screens over the real room host, with two devices joined on
// loopback ends through the room client and the bridge of their own.
class OyunMenuOdaTesti : public OyunMenuTesti {
protected:
    // One joined device: its own session, a room client over it and a bridge over it; members are
    // built in declaration order, so the session exists before the two that take it.
    struct Cihaz {
        Oturum oturum;
        OdaIstemcisi istemci{oturum};
        OyunAgi agi{oturum};

        explicit Cihaz(const QString& ad)
        {
            oturum.profil.ad = ad;
            // Binds the bridge to this device's client so room traffic reaches its session.
            agi.istemciyeBagla(istemci);
        }
    };

    void SetUp() override
    {
        OyunMenuTesti::SetUp();
        kesfiYerelYap();
        // Each client open makes a connected pair of loopback ends, hands the room end to the room
        // host and completes the client with the other end.
        OdaIstemcisi::acmaKancasi.kur([](const QString&, int, OdaIstemcisi::AcmaSonucu bitti) {
            auto [istemciUcu, odaUcu] =
                DonguBaglantisi::cift(QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.1"));
            OdaSunucusu::ben().yeniBaglanti(std::move(odaUcu));
            bitti(std::move(istemciUcu), {});
        });
        // The host table starts with only the host; the two devices join as seats 1 and 2.
        masa(1, 0);
        OdaSunucusu::ben().baslat();
        isle(1);
        ASSERT_TRUE(OdaSunucusu::ben().acik());
        // Devices connect one after the other, each checked as connected before the next.
        for (auto* c : {&bora, &ceren}) {
            c->istemci.baglan(QStringLiteral("127.0.0.1"));
            isle(1);
            ASSERT_EQ(c->istemci.durum(), OdaIstemcisi::BaglantiDurumu::bagli);
        }
        // Advances by the room's lobby delay before the test body runs.
        isle(oda::lobiGecikmesiMs);
    }

    void TearDown() override
    {
        // The screens are destroyed before the room host stops, and the loop then runs a second of
        // clock time.
        pencere.reset();
        OdaSunucusu::ben().durdur();
        isle(1000);
        OyunMenuTesti::TearDown();
    }

    Cihaz bora{QStringLiteral("Bora")};
    Cihaz ceren{QStringLiteral("Ceren")};
};

TEST_F(OyunMenuOdaTesti, HazirOlmayanBaslatmayiEngellerHazirlarlaOyunBaslar)
{
    // The second device turns not ready, which the host sees on seat 2 of three.
    ceren.istemci.hazir(false);
    isle(1);
    ASSERT_EQ(Oturum::ben().oyuncular.size(), 3u);
    ASSERT_FALSE(Oturum::ben().oyuncular[2]->hazir);

    OyunMenuEkrani* menu = menuAc();
    tikla(kart(menu, QStringLiteral("hafiza")));
    isle();
    OyunAyarEkrani* ayar = ust<OyunAyarEkrani>();
    ASSERT_NE(ayar, nullptr);

    // Every change reaches the joined devices as the lobby.
    tikla(satir(ayar, QStringLiteral("cift"))->artir());
    isle(oda::lobiGecikmesiMs);
    for (const Cihaz* c : {&bora, &ceren}) {
        ASSERT_NE(c->oturum.secilenOyun, nullptr);
        EXPECT_EQ(c->oturum.secilenOyun->id, QStringLiteral("hafiza"));
        EXPECT_EQ(c->oturum.ayar.deger(QStringLiteral("cift")), 10);
    }

    // A connected participant who is not ready blocks the start.
    ASSERT_TRUE(ayar->baslatButonu()->isEnabled());
    tikla(ayar->baslatButonu());
    isle(100);
    EXPECT_EQ(mesaj(), QStringLiteral("Hazır değil: Ceren"));
    EXPECT_EQ(ust<OyunAyarEkrani>(), ayar);
    EXPECT_EQ(OyunAgi::ben().motor(), nullptr);
    EXPECT_EQ(bora.agi.uzakOyun(), nullptr);
    kaydet(resim(), QStringLiteral("oyun_ayar_hazir_degil_genis"));
    // A second screenshot at 600×900 shows the same message on a narrow window.
    pencere->resize(600, 900);
    kaydet(resim(), QStringLiteral("oyun_ayar_hazir_degil_dik"));
    // After the message time the bar is hidden.
    isle(OyunAyarEkrani::mesajSuresiMs);
    EXPECT_EQ(mesaj(), QString());

    // Ready now: the start makes the engine on the host and every device its mirror.
    ceren.istemci.hazir(true);
    isle(1);
    tikla(ayar->baslatButonu());
    isle();
    OyunEkrani* oyun = ust<OyunEkrani>();
    ASSERT_NE(oyun, nullptr);
    ASSERT_NE(OyunAgi::ben().motor(), nullptr);
    EXPECT_EQ(oyun->gorunum(), static_cast<OyunGorunumu*>(OyunAgi::ben().motor()));
    EXPECT_EQ(OyunAgi::ben().motor()->oyunKodu(), QStringLiteral("hafiza"));
    // After 100 ms each device holds a mirror of the same game with all three players.
    isle(100);
    for (const Cihaz* c : {&bora, &ceren}) {
        ASSERT_NE(c->agi.uzakOyun(), nullptr);
        EXPECT_EQ(c->agi.uzakOyun()->oyunKodu(), QStringLiteral("hafiza"));
        EXPECT_EQ(c->agi.uzakOyun()->oyuncular().size(), 3u);
    }
    EXPECT_EQ(mesaj(), QString());
}

// The same start with the joined device in a process of its own: the room
// test peer over the real HTTP server and WebSocket on loopback. Another
// process keeps its own time, so the screens run on the real scheduler here
// and every wait has a deadline.
class OyunMenuEsTesti : public OyunMenuTesti {
protected:
    void SetUp() override
    {
        OyunMenuTesti::SetUp();
        Zamanlayici::kur(nullptr);
        kesfiYerelYap();
        // The frame server listens locally and the broadcast service is bound to the room host
        // before the room opens.
        yerelDinle(sunucu);
        odaSunucusunuBagla(servis);
        masa(1, 0);
        OdaSunucusu::ben().baslat();
        ASSERT_TRUE(bekle([] { return OdaSunucusu::ben().acik(); }));
        // The port must be known, since the peer process gets it on its command line.
        ASSERT_TRUE(sunucu.port());

        // The peer runs as a client against the local server address with its own name.
        es = std::make_unique<OdaEsiSureci>(
            QStringList{QStringLiteral("istemci"), QStringLiteral("--adres"),
                        QStringLiteral("127.0.0.1:%1").arg(*sunucu.port()), QStringLiteral("--ad"), QStringLiteral("Ceren")});
    }

    void TearDown() override
    {
        pencere.reset();
        bool durdu = false;
        // The stop is awaited through its callback before the peer process is dropped.
        OdaSunucusu::ben().durdur([&] { durdu = true; });
        EXPECT_TRUE(bekle([&] { return durdu; }));
        // The peer leaves on its own; a hung one is ended.
        es.reset();
        OyunMenuTesti::TearDown();
    }

    // True when the peer reports the named event and, if given, the condition holds on its
    // message.
    bool esOlayi(const char* ad, const OdaEsiSureci::Kosul& kosul = {})
    {
        return es->olayBekle(ad, kosul).has_value();
    }

    // Declared before the service that takes it in its initializer, so it is built first.
    KareSunucusu sunucu;
    YayinServisi servis{sunucu};
    std::unique_ptr<OdaEsiSureci> es;
};

TEST_F(OyunMenuEsTesti, AyriSurectekiKatilimciHazirOluncaOyunuAlir)
{
    // The peer joins at seat 1, then the host waits for two players before the peer turns not
    // ready.
    ASSERT_TRUE(esOlayi("katildi", [](const Json& m) { return m["koltuk"] == 1; }));
    const Oturum& o = Oturum::ben();
    ASSERT_TRUE(bekle([&] { return o.oyuncular.size() == 2; }));
    es->yaz(QStringLiteral("hazir 0"));
    ASSERT_TRUE(bekle([&] { return !o.oyuncular[1]->hazir; }));

    // The same refusal as over loopback, here for reversi and a peer in another process.
    OyunMenuEkrani* menu = menuAc();
    tikla(kart(menu, QStringLiteral("reversi")));
    isle();
    OyunAyarEkrani* ayar = ust<OyunAyarEkrani>();
    ASSERT_NE(ayar, nullptr);
    tikla(ayar->baslatButonu());
    isle();
    EXPECT_EQ(mesaj(), QStringLiteral("Hazır değil: Ceren"));
    EXPECT_EQ(ust<OyunAyarEkrani>(), ayar);
    EXPECT_EQ(OyunAgi::ben().motor(), nullptr);

    // After the peer reports ready, the second start makes the engine and game page.
    es->yaz(QStringLiteral("hazir 1"));
    ASSERT_TRUE(bekle([&] { return o.oyuncular[1]->hazir; }));
    tikla(ayar->baslatButonu());
    isle();
    ASSERT_NE(ust<OyunEkrani>(), nullptr);
    ASSERT_NE(OyunAgi::ben().motor(), nullptr);
    // The peer's mirror is made for the game, and the first state reaches it.
    EXPECT_TRUE(esOlayi("oyun", [](const Json& m) { return m["oyun"] == "reversi"; }));
    EXPECT_TRUE(esOlayi("durum", [](const Json& m) { return m["oyun"] == "reversi"; }));
    EXPECT_TRUE(es->olaylar("hata").empty());
}

// Each icon the catalogue names is there, decodes and draws something inked.
TEST(OyunIkonlari, HerOyununIkonuVarVeCizilir)
{
    // Fonts load first; the sheet below draws game names in the theme font.
    ASSERT_TRUE(tema::yaziTipleriniYukle());
    QSet<QString> adlar;
    for (const OyunTanimi& oyun : oyun_tanimlari::oyunlar()) {
        SCOPED_TRACE(oyun.ikon.toStdString());
        adlar.insert(oyun.ikon);
        const auto ikon = OyunMenuEkrani::ikon(oyun.ikon);
        ASSERT_NE(ikon, nullptr);
        // Every icon reports a 64×64 size and is drawn into a transparent image of that size.
        EXPECT_EQ(ikon->boyut(), QSizeF(64, 64));
        QImage resim(64, 64, QImage::Format_ARGB32);
        resim.fill(Qt::transparent);
        {
            // The painter lives in its own block so drawing is finished before the pixels are
            // read.
            QPainter p(&resim);
            ikon->ciz(p, QRectF(0, 0, 64, 64));
        }
        int dolu = 0;
        int murekkep = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const QRgb c = resim.pixel(x, y);
                dolu += qAlpha(c) > 128;
                murekkep += qAlpha(c) > 200 && renkFarki(c, tema::murekkep) < 24;
            }
        }
        // More than a sixth of the 4096 pixels, i.e. over 682, must be mostly opaque, and over 40
        // must be near-opaque and within 24 of the ink colour.
        EXPECT_GT(dolu, 64 * 64 / 6) << "too little drawn";
        EXPECT_GT(murekkep, 40) << "no ink outline";
    }
    // No picture lies there unused.
    const auto manifest = Varliklar::ben().manifest();
    ASSERT_TRUE(manifest);
    QSet<QString> dosyalar;
    // Each manifest path under the icon folder loses its 17-character prefix and a four-character
    // suffix, leaving a name to compare with the catalogue's icon names.
    for (const QString& yol : *manifest) {
        if (yol.startsWith(QStringLiteral("assets/oyun_ikon/")))
            dosyalar.insert(yol.mid(17).chopped(4));
    }
    // Equal sets mean no icon is missing and no file is left unused.
    EXPECT_EQ(dosyalar, adlar);

    // A sheet of all 24 games, large enough to judge the drawings.
    constexpr int hucre = 200;
    constexpr int sutun = 6;
    // Six columns of 200 px by four rows of 230 px, 1200×920 in all, hold the 24 games.
    QImage sayfa(sutun * hucre, 4 * (hucre + 30), QImage::Format_RGB32);
    sayfa.fill(QColor::fromRgba(tema::kagit));
    QPainter p(&sayfa);
    p.setRenderHint(QPainter::Antialiasing);
    const auto yazi = tema::yazi(20);
    p.setFont(yazi.font);
    int i = 0;
    for (const OyunTanimi& oyun : oyun_tanimlari::oyunlar()) {
        // Cell by index: game 7 goes to column 1, row 1, at (200, 230).
        const QRect kutu((i % sutun) * hucre, (i / sutun) * (hucre + 30), hucre, hucre + 30);
        p.fillRect(kutu.adjusted(8, 8, -8, -8), QColor::fromRgba(tema::kartBeyazi));
        // The icon gets 160 px inside the cell, with the name under it at 176 px.
        OyunMenuEkrani::ikon(oyun.ikon)->ciz(p, QRectF(kutu.x() + 20, kutu.y() + 14, 160, 160));
        p.setPen(QColor::fromRgba(tema::murekkep));
        p.drawText(QRect(kutu.x(), kutu.y() + 176, hucre, 40), Qt::AlignHCenter | Qt::AlignTop, oyun.ad);
        ++i;
    }
    // The painter ends before the image is saved into the screenshot folder, created if missing.
    p.end();
    const QString klasor = test_yollari::ekranGoruntuleri();
    QDir().mkpath(klasor);
    EXPECT_TRUE(sayfa.save(klasor + QStringLiteral("/oyun_ikonlari.png")));
}

TEST_F(OyunMenuTesti, EkranGoruntuleri)
{
    // Three at the table: the two-player games and draw and guess are greyed.
    masa(1, 2);
    const std::vector<std::pair<QSize, QString>> boyutlar{{QSize(1280, 720), QStringLiteral("genis")},
                                                          {QSize(600, 900), QStringLiteral("dik")}};
    for (const auto& [boyut, ad] : boyutlar) {
        OyunMenuEkrani* menu = menuAc(boyut);
        kaydet(resim(), QStringLiteral("oyun_menu_") + ad);
        auto* kaydirma = menu->findChild<QScrollArea*>(QStringLiteral("kaydirma"));
        const Kart* ilkMasa = kart(menu, QStringLiteral("nokta_kutu"));
        // Scrolls so the first table card sits 40 px below the top of the scroll area.
        kaydirma->verticalScrollBar()->setValue(ilkMasa->mapTo(kaydirma->widget(), QPoint()).y() - 40);
        kaydet(resim(), QStringLiteral("oyun_menu_") + ad + QStringLiteral("_masa"));

        tikla(kart(menu, QStringLiteral("eksik_kelime")));
        isle();
        // The longest option of the category.
        Oturum::ben().ayar.ayarla(QStringLiteral("kategori"), 4);
        Oturum::ben().notifyListeners();
        isle();
        kaydet(resim(), QStringLiteral("oyun_ayar_") + ad);
        gezgin().belkiCikar();
        isle();
        // The drawing game's settings page is pushed directly to capture its warnings.
        Oturum::ben().oyunSec(*oyun_tanimlari::oyunBul(QStringLiteral("ciz_tahmin")));
        gezgin().itele(new OyunAyarEkrani);
        isle();
        kaydet(resim(), QStringLiteral("oyun_ayar_") + ad + QStringLiteral("_uyarili"));
        pencere.reset();
    }
}

}  // namespace
