// The in-game page on the virtual clock: a real engine with a bot on the
// host, a real mirror on a joined device, the recorded sounds.
#include "ag/oyun_agi.h"
#include "ag/protokol.h"
#include "ag/uzak_oyun.h"
#include "altyapi/tercihler.h"
#include "ekran_yardimcisi.h"
#include "ekranlar/gorunumler/gorunum_kaydi.h"
#include "ekranlar/gorunumler/kelime_gorunumleri.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "ekranlar/oyun/bitis_gorunumu.h"
#include "ekranlar/oyun/cark_ekrani.h"
#include "ekranlar/oyun/oyun_ogeleri.h"
#include "ekranlar/oyun/oyun_tepkileri.h"
#include "ekranlar/oyun/sevinc_karti.h"
#include "ekranlar/oyun/sira_bandi.h"
#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "oyun_ekrani_yardimcisi.h"
#include "tema/ogeler/kalem_buton.h"
#include "tema/ogeler/ust_bant.h"
#include "tema/ogeler/zar_kilit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

using namespace oyun_ekrani_testi;

class OyunEkraniTest : public OyunSayfasiTesti {
protected:
    void SetUp() override
    {
        OyunSayfasiTesti::SetUp();
        oyunSec(QStringLiteral("xox"));
        // What the bridge tells the joined devices, by message type.
        OyunAgi::ben().yayinlaKancasi = [this](const QString& metin) {
            if (const auto m = mesajCoz(metin))
                yayinlar << QString::fromStdString((*m)["tip"].get<std::string>());
        };
    }

    void TearDown() override
    {
        OyunAgi::ben().yayinlaKancasi = nullptr;
        OyunSayfasiTesti::TearDown();
    }

    // Plays the game out: this device through its view, the bot on its own.
    void sonunaKadar(OyunEkrani* ekran, bool dokunarak)
    {
        OyunGorunumu* g = ekran->gorunum();
        auto* x = dynamic_cast<XoxGorunumu*>(g);
        ASSERT_NE(x, nullptr);
        int hamleler = 0;
        for (int i = 0; i < 2000 && !g->bitti(); ++i) {
            // A finished round rests on its full board before the next.
            if (g->benimSiram() && !g->carkAktif() && !x->turBitti() && !goster<SiraBandi>(ekran)) {
                if (dokunarak) {
                    ASSERT_TRUE(oyna(ekran));
                } else {
                    for (int h = 0; h < 9; ++h) {
                        if (x->tahta()[std::size_t(h)] < 0) {
                            x->hamle(h);
                            break;
                        }
                    }
                }
                ++hamleler;
            }
            isle(50);
        }
        ASSERT_TRUE(g->bitti());
        EXPECT_GT(hamleler, 0);
    }

    int sayisi(const QString& tip) const { return int(yayinlar.count(tip)); }
    // Where a sound whose path holds the text was first started, -1 never.
    int sesSirasi(const QString& parca) const
    {
        const QStringList c = ses.calinanlar();
        for (int i = 0; i < c.size(); ++i) {
            if (c[i].contains(parca))
                return i;
        }
        return -1;
    }

    QStringList yayinlar;
};

// The whole road on the host: rules, wheel, banners, taps to the end, the
// end delay, the podium and the winner's voice, and the leave after 45 s.
TEST_F(OyunEkraniTest, BotlaXoxBastanSona)
{
    baslat();
    auto* ekran = new OyunEkrani;
    gezgin().itele(ekran);
    isle();
    // The rules come before the engine: nothing runs while they are read.
    NasilOynanirDiyalogu* kural = kuralDiyalogu();
    ASSERT_NE(kural, nullptr);
    EXPECT_EQ(ekran->motor(), nullptr);
    EXPECT_NE(goster<QWidget>(ekran)->findChild<QWidget*>(QStringLiteral("oyunYukleniyor")), nullptr);
    EXPECT_EQ(sayisi(QStringLiteral("oyun_baslat")), 0);
    tikla(kural->buton());
    ASSERT_TRUE(bekle([&] { return ekran->gorunum() != nullptr; }));
    isle();
    OyunMotoru* motor = ekran->motor();
    ASSERT_NE(motor, nullptr);
    EXPECT_EQ(OyunAgi::ben().motor(), motor);
    EXPECT_EQ(sayisi(QStringLiteral("oyun_baslat")), 1);
    std::optional<qint64> bitis;
    QObject::connect(motor, &DegisimBildirici::degisti, [&] {
        if (motor->bitti() && !bitis)
            bitis = saat.simdi();
    });

    // The wheel: its plan's 13 steps with a tick each (two seats alternate)
    // within 3394 ms, resting on the engine's seat; the game at 4500 ms.
    auto* cark = goster<CarkEkrani>(ekran);
    ASSERT_NE(cark, nullptr);
    ASSERT_TRUE(motor->carkAktif());
    EXPECT_EQ(cark->plan().sureler,
              (std::vector<int>{70, 84, 101, 121, 145, 174, 209, 251, 301, 361, 433, 520, 624, 749}));
    ses.gunluguSil();
    isle(69);
    EXPECT_EQ(ses.calinanlar().count(QStringLiteral("ses/tik.wav")), 0);
    isle(1);
    EXPECT_EQ(ses.calinanlar().count(QStringLiteral("ses/tik.wav")), 1);
    isle(3393 - 70);
    EXPECT_EQ(ses.calinanlar().count(QStringLiteral("ses/tik.wav")), 12);
    EXPECT_FALSE(cark->durdu());
    isle(1);
    EXPECT_EQ(ses.calinanlar().count(QStringLiteral("ses/tik.wav")), 13);
    EXPECT_TRUE(cark->durdu());
    EXPECT_EQ(cark->koltuk(), motor->carkH());
    kaydet(resim(), QStringLiteral("oyun_xox_cark_1280x720"));

    // A dice animation holds the lock as the wheel ends: the banner waits,
    // and so does the bot (engines give up waiting after 8 s).
    int kilitSahibi = 0;
    ZarKilit::ben().mesgulAyarla(&kilitSahibi, true);
    isle(4500 - 3394);
    ASSERT_FALSE(motor->carkAktif());
    EXPECT_EQ(goster<CarkEkrani>(ekran), nullptr);
    ASSERT_NE(goster<XoxGorunum>(ekran), nullptr);
    EXPECT_TRUE(OyunMotoru::ekranMesgul());
    auto* xox = dynamic_cast<XoxGorunumu*>(motor);
    const auto tahtaOnce = xox->tahta();
    isle(5000);
    EXPECT_EQ(goster<SiraBandi>(ekran), nullptr);
    EXPECT_EQ(xox->tahta(), tahtaOnce);
    ZarKilit::ben().mesgulAyarla(&kilitSahibi, false);
    isle();
    ASSERT_NE(goster<SiraBandi>(ekran), nullptr);
    EXPECT_TRUE(OyunMotoru::ekranMesgul());
    kaydet(resim(), QStringLiteral("oyun_xox_bant_1280x720"));
    isle(1699);
    EXPECT_NE(goster<SiraBandi>(ekran), nullptr);
    EXPECT_EQ(xox->tahta(), tahtaOnce);
    isle(1);
    EXPECT_EQ(goster<SiraBandi>(ekran), nullptr);
    EXPECT_FALSE(OyunMotoru::ekranMesgul());

    // The next turn's banner comes 150 ms after the turn moves.
    const int sira = motor->sira();
    if (motor->benimSiram()) {
        ASSERT_TRUE(oyna(ekran));
    }
    ASSERT_TRUE(bekle([&] { return motor->sira() != sira || motor->bitti(); }, 1, 5000));
    EXPECT_EQ(goster<SiraBandi>(ekran), nullptr);
    EXPECT_TRUE(OyunMotoru::ekranMesgul());
    isle(149);
    EXPECT_EQ(goster<SiraBandi>(ekran), nullptr);
    isle(1);
    EXPECT_NE(goster<SiraBandi>(ekran), nullptr);
    isle(1700);
    kaydet(resim(), QStringLiteral("oyun_xox_oyun_1280x720"));
    pencere->resize(600, 900);
    kaydet(resim(), QStringLiteral("oyun_xox_oyun_600x900"));
    pencere->resize(1280, 720);

    // Taps to the end.
    ses.gunluguSil();
    sonunaKadar(ekran, true);
    ASSERT_TRUE(bitis);
    // The end delay of XOX: applause, the board stays, then the podium.
    const qint64 t = *bitis;
    EXPECT_GE(sesSirasi(QStringLiteral("alkis")), 0);
    isle(t + 4499 - saat.simdi());
    EXPECT_NE(goster<XoxGorunum>(ekran), nullptr);
    EXPECT_EQ(goster<Bitis>(ekran), nullptr);
    EXPECT_EQ(sesSirasi(QStringLiteral("havai_fisek")), -1);
    isle(1);
    ASSERT_NE(goster<Bitis>(ekran), nullptr);
    EXPECT_GT(sesSirasi(QStringLiteral("havai_fisek")), sesSirasi(QStringLiteral("alkis")));
    // The winner's voice 900 ms after the podium.
    isle(899);
    EXPECT_EQ(sesSirasi(QStringLiteral("kazandi")), -1);
    isle(1);
    EXPECT_GT(sesSirasi(QStringLiteral("kazandi")), sesSirasi(QStringLiteral("havai_fisek")));
    EXPECT_NE(buton(ekran, QStringLiteral("Yeniden oyna")), nullptr);

    // 45 s after the podium the page leaves by itself; the room stays.
    isle(45000 - 900 - 1);
    EXPECT_EQ(ust<OyunEkrani>(), ekran);
    kaydet(resim(), QStringLiteral("oyun_xox_podyum_1280x720"));
    pencere->resize(600, 900);
    kaydet(resim(), QStringLiteral("oyun_xox_podyum_600x900"));
    isle(1);
    EXPECT_EQ(gezgin().count(), 1);
    EXPECT_EQ(Oturum::ben().mod, OdaModu::kurucu);
    EXPECT_EQ(oda.durdurmaSayisi, 0);
    EXPECT_EQ(OyunAgi::ben().motor(), nullptr);
    EXPECT_EQ(sayisi(QStringLiteral("oyun_kapandi")), 1);
    EXPECT_FALSE(OyunMotoru::ekranMesgul);
}

// Replay keeps the page, shows the progress indicator and starts a new
// engine with a new wheel, silently for the joined devices and without the
// rules; a second replay while one loads starts nothing more.
TEST_F(OyunEkraniTest, YenidenOyna)
{
    baslat();
    OyunEkrani* ekran = ac();
    ASSERT_NE(ekran->motor(), nullptr);
    OyunMotoru* ilk = ekran->motor();
    sonunaKadar(ekran, false);
    isle(4500);
    QAbstractButton* yeniden = buton(ekran, QStringLiteral("Yeniden oyna"));
    ASSERT_NE(yeniden, nullptr);
    const QPointer<OyunMotoru> eski(ilk);
    tikla(yeniden);
    EXPECT_EQ(ekran->gorunum(), nullptr);
    EXPECT_NE(ekran->findChild<QWidget*>(QStringLiteral("oyunYukleniyor")), nullptr);
    ekran->yenidenOyna();
    isle();
    EXPECT_EQ(kuralDiyalogu(), nullptr);
    ASSERT_TRUE(bekle([&] { return ekran->gorunum() != nullptr; }));
    EXPECT_TRUE(eski.isNull());
    EXPECT_EQ(OyunAgi::ben().motor(), ekran->motor());
    EXPECT_EQ(sayisi(QStringLiteral("oyun_baslat")), 2);
    EXPECT_EQ(sayisi(QStringLiteral("oyun_kapandi")), 0);
    EXPECT_TRUE(ekran->motor()->carkAktif());
    EXPECT_NE(goster<CarkEkrani>(ekran), nullptr);
    EXPECT_EQ(ust<OyunEkrani>(), ekran);
}

// Back: at once while loading, on an error and on the end view; during play
// it asks once, "Vazgeç" stays, "Çık" stops the room and goes to the start.
TEST_F(OyunEkraniTest, GeriVeCikisSorusu)
{
    baslat();
    // Loading (the rules are open): the page goes, its rules close with it,
    // and no engine is made.
    auto* ekran = new OyunEkrani;
    gezgin().itele(ekran);
    isle();
    ASSERT_NE(kuralDiyalogu(), nullptr);
    gezgin().belkiCikar();
    isle();
    EXPECT_EQ(gezgin().count(), 1);
    EXPECT_EQ(kuralDiyalogu(), nullptr);
    isle(1000);
    EXPECT_EQ(sayisi(QStringLiteral("oyun_baslat")), 0);
    EXPECT_EQ(OyunAgi::ben().motor(), nullptr);

    // An unknown game: the error, and back leaves at once.
    static const OyunTanimi bilinmeyen{.id = QStringLiteral("yok_oyun"), .ad = QStringLiteral("Yok"),
                                       .kisiMetni = {}, .ikon = {}, .ayarlar = {}};
    Oturum::ben().secilenOyun = &bilinmeyen;
    ekran = ac();
    auto* hata = ekran->findChild<QLabel*>(QStringLiteral("oyunHatasi"));
    ASSERT_NE(hata, nullptr);
    EXPECT_EQ(hata->text(), QStringLiteral("Hata: Bu oyun henüz yok: yok_oyun"));
    kaydet(resim(), QStringLiteral("oyun_hata_1280x720"));
    gezgin().belkiCikar();
    isle();
    EXPECT_EQ(gezgin().count(), 1);

    // During play: one question however often back is pressed.
    oyunSec(QStringLiteral("xox"));
    ekran = ac();
    ASSERT_NE(ekran->gorunum(), nullptr);
    gezgin().belkiCikar();
    isle();
    OyunCikisDialogu* soru = cikisDiyalogu();
    ASSERT_NE(soru, nullptr);
    EXPECT_NE(soru->findChild<QLabel*>(), nullptr);
    const auto yazilar = [](QWidget* w) {
        QStringList l;
        for (auto* e : w->findChildren<QLabel*>())
            l << e->text();
        return l;
    };
    EXPECT_TRUE(yazilar(soru).contains(QStringLiteral("Odadan çıkılsın mı?")));
    EXPECT_TRUE(yazilar(soru).contains(QStringLiteral("Oda kapanır, bağlı oyuncular düşer ve oyun biter.")));
    isle();
    kaydet(diyalogluResim(pencere.get(), soru), QStringLiteral("oyun_cikis_sorusu_1280x720"));
    tikla(goster<Ust>(ekran)->geriButonu());
    isle();
    int sorular = 0;
    for (QWidget* w : QApplication::allWidgets())
        sorular += qobject_cast<OyunCikisDialogu*>(w) && w->isVisible();
    EXPECT_EQ(sorular, 1);
    tikla(soru->vazgecButonu());
    isle();
    EXPECT_EQ(ust<OyunEkrani>(), ekran);
    EXPECT_EQ(oda.durdurmaSayisi, 0);
    gezgin().belkiCikar();
    isle();
    ASSERT_NE(cikisDiyalogu(), nullptr);
    tikla(cikisDiyalogu()->cikButonu());
    isle();
    EXPECT_EQ(oda.durdurmaSayisi, 1);
    EXPECT_EQ(Oturum::ben().mod, OdaModu::yok);
    EXPECT_EQ(gezgin().count(), 1);
    EXPECT_EQ(OyunAgi::ben().motor(), nullptr);
}

// The end view: back and "Çık" leave the page alone, the room stays.
TEST_F(OyunEkraniTest, BitistenGeriOdayiKapatmaz)
{
    baslat();
    for (const bool cikButonu : {false, true}) {
        SCOPED_TRACE(cikButonu);
        OyunEkrani* ekran = ac();
        sonunaKadar(ekran, false);
        isle(4500);
        ASSERT_NE(goster<Bitis>(ekran), nullptr);
        if (cikButonu)
            tikla(buton(ekran, QStringLiteral("Çık")));
        else
            gezgin().belkiCikar();
        isle();
        EXPECT_EQ(cikisDiyalogu(), nullptr);
        EXPECT_EQ(gezgin().count(), 1);
        EXPECT_EQ(Oturum::ben().mod, OdaModu::kurucu);
    }
    EXPECT_EQ(oda.durdurmaSayisi, 0);
}

// Whether the page is the host's is settled when it is built: a room closed
// before the page goes still gets the engine back (the joined devices hear
// the game closed). An engine whose page went while the pictures loaded is
// handed back and never shown.
TEST_F(OyunEkraniTest, MotorHerZamanGeriVerilir)
{
    baslat();
    OyunEkrani* ekran = ac();
    ASSERT_NE(ekran->motor(), nullptr);
    Oturum::ben().mod = OdaModu::yok;
    gezgin().cikar();
    isle();
    EXPECT_EQ(OyunAgi::ben().motor(), nullptr);
    EXPECT_EQ(sayisi(QStringLiteral("oyun_kapandi")), 1);

    Oturum::ben().mod = OdaModu::kurucu;
    ekran = new OyunEkrani;
    gezgin().itele(ekran);
    isle();
    ASSERT_NE(kuralDiyalogu(), nullptr);
    tikla(kuralDiyalogu()->buton());
    // The engine is made; the page goes before the pictures are in (their
    // loading moves only with the clock).
    for (int i = 0; i < 20 && !OyunAgi::ben().motor(); ++i)
        QApplication::processEvents();
    ASSERT_NE(OyunAgi::ben().motor(), nullptr);
    ASSERT_EQ(ekran->gorunum(), nullptr);
    const QPointer<OyunMotoru> motor(OyunAgi::ben().motor());
    const QPointer<OyunEkrani> sayfa(ekran);
    gezgin().cikar();
    // The pictures come in while the popped page still exists: the engine
    // goes then, not only with the page.
    saat.ilerlet(0);
    for (int i = 0; i < 20 && motor; ++i)
        QApplication::processEvents();
    ASSERT_FALSE(sayfa.isNull());
    EXPECT_EQ(OyunAgi::ben().motor(), nullptr);
    EXPECT_TRUE(motor.isNull());
    isle();
    EXPECT_EQ(sayisi(QStringLiteral("oyun_kapandi")), 2);
}

// Every game of the catalogue: its engine made by the page for the fewest
// seats it takes, and the element the chooser gives its view; the games
// whose view comes later still get the page's frame and a plain note.
TEST_F(OyunEkraniTest, YirmiDortOyununMotoruVeGorunumu)
{
    baslat();
    for (const OyunTanimi& tanim : oyun_tanimlari::oyunlar())
        nasil_oynanir::kurallariGizle(tanim.id, true);
    for (const OyunTanimi& tanim : oyun_tanimlari::oyunlar()) {
        SCOPED_TRACE(tanim.id.toStdString());
        Oturum& o = Oturum::ben();
        o.odaAc();
        // People where the game wants them, bots for the rest.
        const int n = std::max(tanim.kisiSiniri().first, 2);
        for (int i = 1; i < n; ++i) {
            if (i < tanim.minInsan)
                o.oyuncular.push_back(yeniOyuncu({.ad = QStringLiteral("Konuk %1").arg(i), .renk = i}));
            else
                o.botEkle();
        }
        o.oyunSec(tanim);
        OyunEkrani* ekran = ac();
        EXPECT_FALSE(ekran->hata()) << ekran->hata().value_or(QString()).toStdString();
        ASSERT_NE(ekran->gorunum(), nullptr);
        EXPECT_EQ(ekran->gorunum()->oyunKodu(), tanim.id);
        EXPECT_NE(goster<Ust>(ekran), nullptr);
        EXPECT_NE(goster<OyuncuSeridi>(ekran), nullptr);
        std::unique_ptr<QWidget> oge(OyunEkrani::oyunGorunumu(*ekran->gorunum()));
        const QString sinif = QString::fromLatin1(oge->metaObject()->className());
        // A board game's frame, or a view of its own, as its entry in the views' table says.
        const gorunum_kaydi::Kayit* kayit = gorunum_kaydi::bul(tanim.id);
        ASSERT_NE(kayit, nullptr);
        if (kayit->tahta)
            EXPECT_EQ(sinif, QStringLiteral("TahtaOyunGorunumu"));
        else
            EXPECT_NE(sinif, QStringLiteral("QWidget"));
        if (tanim.id == QLatin1String("son_harf")) {
            isle(OyunMotoru::carkMs);
            EXPECT_NE(goster<ZincirGorunum>(ekran), nullptr);
        }
        oge.reset();
        gezgin().cikar();
        isle();
        EXPECT_EQ(OyunAgi::ben().motor(), nullptr);
    }
}

// A joined device: the page over a mirror before its first state (empty
// seat lists), out-of-range seats in a state, the rules holding the banner
// back, the page staying on a finished game the host's next ones replaced,
// and leaving when the host closes the game.
TEST_F(OyunEkraniTest, AynaIleKatilimci)
{
    Oturum& o = Oturum::ben();
    o.mod = OdaModu::katilimci;
    o.koltuk = 1;
    baslat();
    OyunAgi::ben().istemciBaslat(QStringLiteral("xox"));
    UzakOyun* ayna = OyunAgi::ben().uzakOyun();
    ASSERT_NE(ayna, nullptr);
    auto* ekran = new OyunEkrani(OyunAgi::ben().uzakOyunuPaylas());
    gezgin().itele(ekran);
    isle();
    EXPECT_TRUE(ekran->katilimci());
    EXPECT_FALSE(ekran->host());
    ASSERT_NE(goster<Ust>(ekran), nullptr);
    ASSERT_NE(goster<OyuncuSeridi>(ekran), nullptr);
    ASSERT_NE(kuralDiyalogu(), nullptr);

    // A state as the host sends it, with seats that exist nowhere.
    const OyuncuListesi iki{yeniOyuncu({.ad = QStringLiteral("Ece")}), yeniOyuncu({.ad = QStringLiteral("Bora")})};
    auto host = motorOlustur(QStringLiteral("xox"), {{QStringLiteral("tur"), 1}}, iki);
    host->carkBitir();
    Json durum = host->durumJson();
    OyunAgi::ben().istemciDurum(durum);
    isle(500);
    // The rules are open: no banner yet.
    EXPECT_EQ(goster<SiraBandi>(ekran), nullptr);
    tikla(kuralDiyalogu()->buton());
    isle();
    isle(150);
    EXPECT_NE(goster<SiraBandi>(ekran), nullptr);
    isle(1700);

    durum["es"] = 3;
    durum["ek"] = 7;
    durum["ys"] = 2;
    durum["yk"] = -4;
    OyunAgi::ben().istemciDurum(durum);
    isle();
    durum["es"] = 4;
    durum["ys"] = 3;
    durum["yk"] = 9;
    OyunAgi::ben().istemciDurum(durum);
    isle();
    EXPECT_EQ(goster<SevincKarti>(ekran), nullptr);
    EXPECT_GE(sesSirasi(QStringLiteral("kahkaha")), 0);

    // The host's next game replaces the mirror: the page stays on the finished
    // game, whose state no longer changes.
    durum["bitti"] = true;
    OyunAgi::ben().istemciDurum(durum);
    isle();
    const int oncekiEs = ayna->es();
    OyunAgi::ben().istemciBaslat(QStringLiteral("xox"));
    isle();
    EXPECT_EQ(ust<OyunEkrani>(), ekran);
    EXPECT_EQ(ekran->gorunum(), ayna);
    OyunAgi::ben().istemciDurum(durum);
    EXPECT_EQ(ayna->es(), oncekiEs);
    // The games after leave it so too: the page keeps the game it shows.
    OyunAgi::ben().istemciBaslat(QStringLiteral("xox"));
    isle();
    EXPECT_EQ(ust<OyunEkrani>(), ekran);
    EXPECT_EQ(ekran->gorunum(), ayna);
    EXPECT_EQ(ayna->es(), oncekiEs);

    // The host closes the game: the page goes.
    OyunAgi::ben().istemciKapandi();
    isle();
    EXPECT_EQ(gezgin().count(), 1);
}

}  // namespace

// The rules belong to their page: when a joined device's page goes by
// itself (the host closes the game), the rules shown as the game opened, with
// their box ticked, and those asked for by the help button go with it, and
// nothing is stored.
TEST_F(OyunEkraniTest, KurallarSayfasiylaKapanir)
{
    Oturum& o = Oturum::ben();
    o.mod = OdaModu::katilimci;
    o.koltuk = 1;
    baslat();
    const OyuncuListesi iki{yeniOyuncu({.ad = QStringLiteral("Ece")}), yeniOyuncu({.ad = QStringLiteral("Bora")})};
    for (const bool yardimla : {false, true}) {
        SCOPED_TRACE(yardimla ? "the help button" : "as the game opens");
        nasil_oynanir::kurallariGizle(QStringLiteral("xox"), false);
        OyunAgi::ben().istemciBaslat(QStringLiteral("xox"));
        auto* ekran = new OyunEkrani(OyunAgi::ben().uzakOyunuPaylas());
        gezgin().itele(ekran);
        isle();
        ASSERT_NE(kuralDiyalogu(), nullptr);
        if (yardimla) {
            auto host = motorOlustur(QStringLiteral("xox"), {{QStringLiteral("tur"), 1}}, iki);
            host->carkBitir();
            OyunAgi::ben().istemciDurum(host->durumJson());
            tikla(kuralDiyalogu()->buton());
            isle(500);
            ASSERT_EQ(kuralDiyalogu(), nullptr);
            tikla(ekran->findChild<QWidget*>(QStringLiteral("yardimButonu")));
            isle();
            ASSERT_NE(kuralDiyalogu(), nullptr);
        } else {
            ASSERT_NE(kuralDiyalogu()->gizleKutusu(), nullptr);
            kuralDiyalogu()->gizleKutusu()->setChecked(true);
        }

        OyunAgi::ben().istemciKapandi();
        isle();
        EXPECT_EQ(gezgin().count(), 1);
        EXPECT_EQ(kuralDiyalogu(), nullptr);
        EXPECT_FALSE(nasil_oynanir::kurallarGizliMi(QStringLiteral("xox")));
    }
}

// An on-screen keyboard pushes the body up, but Tamdal's board in landscape
// keeps its size under it.
TEST(OyunEkraniKlavye, TheBodyMakesRoomForTheKeyboard)
{
    const int alt = sayfa::icBosluk.bottom();
    const struct {
        int klavye;
        bool tamdalYatay;
        int beklenenAlt;
    } durumlar[] = {{0, false, alt}, {300, false, alt + 300}, {300, true, alt}, {0, true, alt}};
    for (const auto& d : durumlar) {
        const QMargins kenar = OyunEkrani::klavyeKenari(d.klavye, d.tamdalYatay);
        EXPECT_EQ(kenar.bottom(), d.beklenenAlt) << d.klavye << " " << d.tamdalYatay;
        EXPECT_EQ(kenar.top(), sayfa::icBosluk.top());
    }
}
