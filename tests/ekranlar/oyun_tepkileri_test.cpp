// The in-game screen's reactions on the virtual clock: turn banners against
// the dice lock and the bots, the three cards, the sounds and the end sequence,
// with real engines and mirrors where they matter and a hand-filled view for
// states no engine makes.

#include "ag/uzak_kucuk_oyunlar.h"
#include "ag/uzak_parti_oyunlari.h"
#include "cekirdek/motor_surucusu.h"
#include "cekirdek/sahte_oyun.h"
#include "ekran_yardimcisi.h"
#include "ekranlar/oyun/oyun_tepkileri.h"
#include "ekranlar/oyun/sevinc_karti.h"
#include "ekranlar/oyun/sira_bandi.h"
#include "ortak/karakter.h"
#include "ortak/karakter_hareketleri.h"
#include "oyun_cekirdegi/ciz_motoru.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "oyun_cekirdegi/xox_motoru.h"
#include "tema/boyayicilar/bitis.h"
#include "tema/ogeler/kagit_arkaplan.h"
#include "tema/ogeler/zar_kilit.h"
#include "tema/stil/tema.h"

#include <QPointer>
#include <QRegularExpression>

#include <array>

namespace {

// A view whose every counter the test sets.
class ElleGorunum : public SahteOyun {
public:
    ElleGorunum()
    {
        oyuncularKur({0, 1, 2});
        benimMi = false;
    }
    int esSayac = 0, ysSayac = 0, ykKoltuk = -1, emoteKoltuk = -1, emotePoz = 0, kalanSn = 0;
    bool sirali = true;
    QString kod = QStringLiteral("xox");

    int es() const override { return esSayac; }
    int ys() const override { return ysSayac; }
    int yk() const override { return ykKoltuk; }
    int emoteKim() const override { return emoteKoltuk; }
    int ep() const override { return emotePoz; }
    int kalan() const override { return kalanSn; }
    bool siraliOyun() const override { return sirali; }
    QString oyunKodu() const override { return kod; }
    void bildir() { bildirici()->notifyListeners(); }
};

// The play area of the in-game screen, as far as the reactions reach it: one
// OyunTepkileri wired as the screen wires it, the banner and card layers built
// from its state and kept while their counters stay.
class OyunAlani : public QWidget {
public:
    explicit OyunAlani(SesKaydedici& ses, QWidget* ebeveyn = nullptr)
        : QWidget(ebeveyn)
        , tepki({
              .gorunum = [this] { return gorunum; },
              .gosteriliyor = [this] { return gosteriliyor; },
              .yenidenKur = [this] { kur(); },
              .cik =
                  [this, &ses] {
                      ++cikis;
                      ses.ekle(QStringLiteral("cik"));
                  },
          })
    {
        ZarKilit::ben().sifirla();
        ZarKilit::ben().dinle(this, [this] { tepki.bandiDene(); });
        OyunMotoru::ekranMesgul.kur([] {
            const ZarKilit& k = ZarKilit::ben();
            return k.bantGosteriliyor() || k.bantBekliyor;
        });
    }

    ~OyunAlani() override
    {
        tepki.durdur();
        ZarKilit::ben().sifirla();
    }

    // Shows the view from now on, as the screen does once it is built.
    void goster(OyunGorunumu& g)
    {
        gorunum = &g;
        g.bildirici()->dinle(this, [this] {
            tepki.sureSinyali();
            kur();
        });
        tepki.siraKontrol(g);
    }

    void kur()
    {
        const auto katman = [this](std::optional<int> koltuk, int kimlik, auto& oge, int& ogeKimlik, auto yap) {
            const bool var = gorunum && koltuk && *koltuk < int(gorunum->oyuncular().size()) && !gorunum->bitti();
            if (var && oge && ogeKimlik == kimlik)
                return;
            delete oge;
            if (!var)
                return;
            oge = yap(*koltuk);
            ogeKimlik = kimlik;
            oge->setGeometry(rect());
            oge->show();
        };
        katman(tepki.bantKoltuk(), tepki.bantSayac(), bant, bantKimlik,
               [this](int k) { return new SiraBandi(*gorunum, k, this); });
        katman(tepki.kartKoltuk(), tepki.kartSayac(), kart, kartKimlik,
               [this](int k) { return new SevincKarti(*gorunum, k, tepki.kartPoz(), tepki.kartUzgun(), this); });
    }

    OyunGorunumu* gorunum = nullptr;
    bool gosteriliyor = true;
    int cikis = 0;
    QPointer<SiraBandi> bant;
    QPointer<SevincKarti> kart;
    int bantKimlik = -1, kartKimlik = -1;
    OyunTepkileri tepki;
};

// A composed character of the gender (1 male, 0 female), drawn at random.
qint64 karakterKodu(int cinsiyet)
{
    Karakter k = Karakter::rastgele();
    k.degerler[13] = cinsiyet;
    k.cinsiyeteUydur();
    return k.kod();
}

class OyunTepkileriTesti : public EkranTesti {
protected:
    void SetUp() override
    {
        EkranTesti::SetUp();
        tema::kur(*qApp);
    }

    int say(const QString& yol) const { return int(ses.calinanlar().count(yol)); }
    bool caldi(const QString& parca) const
    {
        for (const auto& y : ses.calinanlar())
            if (y.contains(parca))
                return true;
        return false;
    }
    bool mesgul() const { return OyunMotoru::ekranMesgul(); }

    OyunAlani alan{ses};
};

TEST_F(OyunTepkileriTesti, BantSiraDegisinceBeklerGorunurVeGider)
{
    ElleGorunum g;
    alan.goster(g);
    // Queued: nothing to see yet, but the bots already wait.
    EXPECT_FALSE(alan.tepki.bantKoltuk());
    EXPECT_TRUE(mesgul());
    isle(149);
    EXPECT_FALSE(alan.tepki.bantKoltuk());
    isle(1);
    ASSERT_EQ(alan.tepki.bantKoltuk(), 0);
    EXPECT_EQ(alan.tepki.bantSayac(), 1);
    EXPECT_TRUE(ZarKilit::ben().bantGosteriliyor());
    EXPECT_FALSE(ZarKilit::ben().bantBekliyor);
    EXPECT_TRUE(mesgul());
    ASSERT_TRUE(alan.bant);
    EXPECT_EQ(say("ses/sira.mp3"), 0) << "not this device's turn";
    isle(1699);
    EXPECT_TRUE(alan.tepki.bantKoltuk());
    isle(1);
    EXPECT_FALSE(alan.tepki.bantKoltuk());
    EXPECT_FALSE(alan.bant);
    EXPECT_FALSE(mesgul());

    // The same seat again: no banner. Another seat, on this device: the turn sound.
    g.bildir();
    isle(500);
    EXPECT_EQ(alan.tepki.bantSayac(), 1);
    g.siraKoltugu = 2;
    g.benimMi = true;
    g.bildir();
    isle(150);
    EXPECT_EQ(alan.tepki.bantKoltuk(), 2);
    EXPECT_EQ(say("ses/sira.mp3"), 1);
    EXPECT_EQ(SiraBandi::altYazi(g, 2, 0), "Sıra sende.");
    EXPECT_EQ(SiraBandi::altYazi(g, 1, 0.5), "Sıra Ece oyuncusunda..");
    EXPECT_EQ(SiraBandi::altYazi(g, 1, 0.99), "Sıra Ece oyuncusunda...");
}

TEST_F(OyunTepkileriTesti, BantZarKilidiBosalanaKadarBeklerVeOAnkiSirayiGosterir)
{
    ElleGorunum g;
    int sahip = 0;
    ZarKilit::ben().mesgulAyarla(&sahip, true);
    alan.goster(g);
    isle(3000);
    EXPECT_FALSE(alan.tepki.bantKoltuk());
    EXPECT_TRUE(mesgul());
    // The turn moves on while the animation plays; the banner shows the seat in turn then.
    g.siraKoltugu = 1;
    ZarKilit::ben().mesgulAyarla(&sahip, false);
    EXPECT_EQ(alan.tepki.bantKoltuk(), 1);
    EXPECT_EQ(alan.tepki.bantSayac(), 1);

    // A banner queued just before the end is never shown, and frees the bots.
    isle(1700);
    g.siraKoltugu = 2;
    g.bildir();
    g.bittiMi = true;
    g.bildir();
    isle(150);
    EXPECT_FALSE(alan.tepki.bantKoltuk());
    EXPECT_EQ(alan.tepki.bantSayac(), 1);
    EXPECT_FALSE(mesgul());
}

TEST_F(OyunTepkileriTesti, BantGelmeyenDurumlar)
{
    struct Durum {
        const char* ad;
        std::function<void(ElleGorunum&, OyunTepkileri&)> kur;
    };
    const std::vector<Durum> durumlar{
        {"not played in turns", [](ElleGorunum& g, OyunTepkileri&) { g.sirali = false; }},
        {"wheel spinning", [](ElleGorunum& g, OyunTepkileri&) { g.carkVar = true; }},
        {"game over", [](ElleGorunum& g, OyunTepkileri&) { g.bittiMi = true; }},
        {"one player", [](ElleGorunum& g, OyunTepkileri&) { g.oyuncularKur({0}); }},
        {"no players yet", [](ElleGorunum& g, OyunTepkileri&) { g.oyuncuListesi.clear(); }},
        {"held back", [](ElleGorunum&, OyunTepkileri& t) { t.bantEngelli = true; }},
    };
    for (const auto& d : durumlar) {
        OyunAlani a(ses);
        ElleGorunum g;
        d.kur(g, a.tepki);
        a.goster(g);
        g.bildir();
        EXPECT_FALSE(mesgul()) << d.ad;
        isle(2000);
        EXPECT_EQ(a.tepki.bantSayac(), 0) << d.ad;
    }
}

TEST_F(OyunTepkileriTesti, BotBantBoyuncaBekler)
{
    // Seat 1 is a bot and starts: its move waits for the banner to go.
    auto motor = carkiSecen<XoxMotoru>(1, AyarHaritasi{}, testOyunculari({false, true}));
    qint64 hamleZamani = -1;
    motor->dinle(&alan, [&] {
        if (hamleZamani < 0 && std::count(motor->tahta().begin(), motor->tahta().end(), 1) > 0)
            hamleZamani = saat.simdi();
    });
    const qint64 basla = saat.simdi();
    alan.goster(*motor);
    ASSERT_TRUE(kosulaKadar(saat, [&] { return hamleZamani >= 0; }, 20000));
    EXPECT_GE(hamleZamani - basla, OyunTepkileri::bantGecikmesiMs + OyunTepkileri::bantSuresiMs);
    EXPECT_EQ(alan.tepki.bantSayac(), 1);

    // Seat 0's turn now: its banner, with the turn sound on this device.
    isle(150);
    EXPECT_EQ(alan.tepki.bantKoltuk(), 0);
    EXPECT_EQ(say("ses/sira.mp3"), 1);

    // A dice animation holding the lock keeps the banner and the bot waiting.
    int sahip = 0;
    isle(1700);
    ZarKilit::ben().mesgulAyarla(&sahip, true);
    ASSERT_TRUE(motor->hamle(motor->tahta()[4] < 0 ? 4 : 0));
    const XoxGorunumu::Tahta tahta = motor->tahta();
    isle(4000);
    EXPECT_EQ(motor->tahta(), tahta) << "the bot moved while a banner was queued";
    EXPECT_EQ(alan.tepki.bantSayac(), 2);
    ZarKilit::ben().mesgulAyarla(&sahip, false);
    EXPECT_EQ(alan.tepki.bantKoltuk(), 1);
    isle(1699);
    EXPECT_EQ(motor->tahta(), tahta);
}

TEST_F(OyunTepkileriTesti, KartlarSevincUzuntuVeSonTetiklenenKalir)
{
    ElleGorunum g;
    g.kod = QStringLiteral("nokta_kutu");
    g.esSayac = 4;
    g.ysSayac = 7;
    g.ykKoltuk = 1;
    g.emoteKoltuk = 1;
    g.emotePoz = 3;
    g.puanlar = {2, 0, 0};
    alan.goster(g);
    g.bildir();
    // The first state only records, whatever the counters say.
    EXPECT_FALSE(alan.tepki.kartKoltuk());
    EXPECT_TRUE(ses.calinanlar().filter("kahkaha").isEmpty());

    // Two scores rise at once: the lower seat's card.
    g.puanlar = {2, 1, 1};
    g.bildir();
    ASSERT_EQ(alan.tepki.kartKoltuk(), 1);
    EXPECT_FALSE(alan.tepki.kartUzgun());
    EXPECT_FALSE(alan.tepki.kartPoz());
    ASSERT_TRUE(alan.kart);
    EXPECT_EQ(alan.kart->sureMs(), 1900);
    isle(1899);
    EXPECT_TRUE(alan.tepki.kartKoltuk());
    isle(1);
    EXPECT_FALSE(alan.tepki.kartKoltuk());
    EXPECT_FALSE(alan.kart);

    // A wrong answer: the laugh by its counter, the sorrow card.
    g.ysSayac = 8;
    g.ykKoltuk = 2;
    g.bildir();
    EXPECT_EQ(say("ses/kahkaha3.mp3"), 1);
    EXPECT_EQ(alan.tepki.kartKoltuk(), 2);
    EXPECT_TRUE(alan.tepki.kartUzgun());

    // Emote, wrong answer and a score in one state: the joy card stays, afresh.
    const int once = alan.tepki.kartSayac();
    g.esSayac = 5;
    g.ysSayac = 9;
    g.puanlar = {3, 1, 1};
    g.bildir();
    EXPECT_EQ(alan.tepki.kartSayac(), once + 3);
    EXPECT_EQ(alan.tepki.kartKoltuk(), 0);
    EXPECT_FALSE(alan.tepki.kartUzgun());
    EXPECT_FALSE(alan.tepki.kartPoz());
    EXPECT_EQ(say("ses/kahkaha4.mp3"), 1);

    // Out-of-range seats: the laugh plays, no card comes.
    isle(1900);
    for (const int koltuk : {-1, 3, 99}) {
        g.ykKoltuk = koltuk;
        ++g.ysSayac;
        g.emoteKoltuk = koltuk;
        ++g.esSayac;
        g.bildir();
        EXPECT_FALSE(alan.tepki.kartKoltuk()) << koltuk;
    }
    EXPECT_EQ(ses.calinanlar().filter("kahkaha").size(), 5);

    // Scores rising in a game without joy cards, or in the last move: no card.
    g.kod = QStringLiteral("xox");
    g.puanlar = {4, 1, 1};
    g.bildir();
    EXPECT_FALSE(alan.tepki.kartKoltuk());
    g.kod = QStringLiteral("hafiza");
    g.bildir();
    isle(1900);
    g.puanlar = {5, 1, 1};
    g.bittiMi = true;
    g.bildir();
    EXPECT_FALSE(alan.tepki.kartKoltuk());
    EXPECT_EQ(say("ses/havai_fisek.mp3"), 1) << "the end starts instead";
}

// Draw and guess: the drawer scores for every right guess too, yet the joy
// card names the one who guessed, on the host and on a joined device. Seat 0
// draws, so the drawer is the first seat whose score rose.
TEST_F(OyunTepkileriTesti, CizTahmindeSevincKartiBileninOlur)
{
    std::unique_ptr<CizMotoru> motor;
    while (!motor || motor->cizen() != 0) {
        if (motor)
            motor->dispose();
        motor = std::make_unique<CizMotoru>(AyarHaritasi{}, testOyunculari({false, false, false}));
    }
    const QString kelime = motor->kelime();
    ASSERT_FALSE(kelime.isEmpty()) << "a device that plays every seat knows the word";
    UzakCizOyunu ayna([] { return 1; }, [](const QString&, const Json&) {});
    OyunAlani aynaAlani(ses);
    motor->dinle(&alan, [&] { ayna.uygula(motor->durumJson()); });
    ayna.uygula(motor->durumJson());
    alan.goster(*motor);
    aynaAlani.goster(ayna);
    // The turn timer's ticks bring the first states, which only record.
    isle(1500);
    ASSERT_FALSE(alan.tepki.kartKoltuk());

    for (const int bilen : {2, 1}) {
        SCOPED_TRACE(bilen);
        const std::vector<int> once = motor->puan();
        ASSERT_TRUE(motor->tahminEt(bilen, kelime));
        EXPECT_GT(motor->puan()[0], once[0]) << "the drawer scored too";
        for (OyunAlani* a : {&alan, &aynaAlani}) {
            EXPECT_EQ(a->tepki.kartKoltuk(), bilen);
            EXPECT_FALSE(a->tepki.kartUzgun());
            ASSERT_TRUE(a->kart);
        }
        isle(OyunTepkileri::kartSuresiMs);
    }
    EXPECT_TRUE(motor->turBitti()) << "everyone guessed: the round is over, the game is not";
    EXPECT_FALSE(motor->bitti());
    motor->dispose();
}

TEST_F(OyunTepkileriTesti, EmoteKartiMotordanVeAynadanSuresiyle)
{
    // The host's engine and a joined device's mirror fed with its states.
    auto oyuncular = testOyunculari({false, false});
    oyuncular[1]->avatar = karakterKodu(1);
    auto motor = carkiSecen<XoxMotoru>(0, AyarHaritasi{}, oyuncular);
    UzakXoxOyunu ayna([] { return 1; }, [](const QString&, const Json&) {});
    OyunAlani aynaAlani(ses);
    // Before its first state the mirror has no players: nothing reacts, nothing breaks.
    aynaAlani.goster(ayna);
    aynaAlani.tepki.sureSinyali();
    ayna.bildirici()->notifyListeners();
    EXPECT_EQ(aynaAlani.tepki.bantSayac(), 0);
    SevincKarti bos(ayna, 0, 3, false);
    SiraBandi bosBant(ayna, 0);
    bos.resize(400, 300);
    bosBant.resize(400, 300);
    (void)bos.grab();
    (void)bosBant.grab();

    motor->dinle(&alan, [&] { ayna.uygula(motor->durumJson()); });
    alan.goster(*motor);
    ayna.uygula(motor->durumJson());
    isle(2000);

    for (const auto& h : karakterHareketleri()) {
        const int poz = int(h.poz);
        ses.gunluguSil();
        motor->emoteYap(1, poz);
        for (OyunAlani* a : {&alan, &aynaAlani}) {
            ASSERT_EQ(a->tepki.kartKoltuk(), 1);
            EXPECT_EQ(a->tepki.kartPoz(), poz);
            EXPECT_FALSE(a->tepki.kartUzgun());
            ASSERT_TRUE(a->kart);
            EXPECT_EQ(a->kart->sureMs(), h.ms);
        }
        // One voice per device, in the character's gender.
        EXPECT_EQ(ses.calinanlar().filter("_erkek_" + h.sesAnahtari + ".wav").size(), 2) << h.sesAnahtari.toStdString();
        isle(h.ms - 1);
        EXPECT_TRUE(alan.tepki.kartKoltuk());
        isle(1);
        EXPECT_FALSE(alan.tepki.kartKoltuk());
        EXPECT_FALSE(aynaAlani.tepki.kartKoltuk());
    }
}

TEST_F(OyunTepkileriTesti, EmoteTablosu)
{
    struct Satir {
        int poz;
        int sure;
        KarakterPoz gorsel;
        const char* yazi;
    };
    const Satir satirlar[] = {
        {2, 1900, KarakterPoz::selam, "Ali selam veriyor!"},
        {1, 2600, KarakterPoz::havaya, "Ali sevindi!"},
        {3, 3500, KarakterPoz::alkis, "Ali alkışlıyor!"},
        {4, 1900, KarakterPoz::uzgun, "Ali üzüldü…"},
        // Not emotes.
        {0, 1900, KarakterPoz::sevin, "Ali sevindi!"},
        {6, 1900, KarakterPoz::sevin, "Ali sevindi!"},
        {-1, 1900, KarakterPoz::sevin, "Ali sevindi!"},
    };
    for (const auto& s : satirlar) {
        EXPECT_EQ(SevincKarti::emoteSuresi(s.poz), s.sure) << s.poz;
        EXPECT_EQ(SevincKarti::emoteGorsel(s.poz), s.gorsel) << s.poz;
        EXPECT_EQ(SevincKarti::emoteYazi("Ali", s.poz), QString::fromUtf8(s.yazi)) << s.poz;
    }
    EXPECT_EQ(SevincKarti::yazi("Ece", std::nullopt, true), "Ece olmadı…");
    EXPECT_EQ(SevincKarti::yazi("Ece", std::nullopt, false), "Ece bildi!");
    EXPECT_EQ(SevincKarti::poz(std::nullopt, true), KarakterPoz::uzgun);
    EXPECT_EQ(SevincKarti::poz(std::nullopt, false), KarakterPoz::sevin);
}

TEST_F(OyunTepkileriTesti, GeriSayimYalnizcaSirasiGelenCihazdaBesKezOter)
{
    // Seat 0 is this device's and has the turn; seat 1 is a bot.
    const AyarHaritasi ayar{{QStringLiteral("sure"), 8}};
    auto motor = carkiSecen<XoxMotoru>(0, ayar, testOyunculari({false, true}));
    UzakXoxOyunu ayna([] { return 1; }, [](const QString&, const Json&) {});
    motor->dinle(&alan, [&] { ayna.uygula(motor->durumJson()); });
    alan.goster(*motor);
    ayna.uygula(motor->durumJson());
    ASSERT_EQ(motor->kalan(), 8);
    std::vector<int> otusler;
    for (int s = 1; s <= 8; ++s) {
        isle(1000);
        otusler.push_back(say("ses/bip.wav"));
    }
    // Ticks 7..0: a beep at 5, 4, 3, 2 and 1, none at 0.
    EXPECT_EQ(otusler, (std::vector<int>{0, 0, 1, 2, 3, 4, 5, 5}));

    // The joined device watching the same countdown stays silent.
    motor->dispose();
    ses.gunluguSil();
    OyunAlani aynaAlani(ses);
    UzakXoxOyunu ayna2([] { return 1; }, [](const QString&, const Json&) {});
    auto motor2 = carkiSecen<XoxMotoru>(0, ayar, testOyunculari({false, false}));
    motor2->dinle(&aynaAlani, [&] { ayna2.uygula(motor2->durumJson()); });
    aynaAlani.goster(ayna2);
    ayna2.uygula(motor2->durumJson());
    isle(8000);
    EXPECT_EQ(say("ses/bip.wav"), 0);
}

TEST_F(OyunTepkileriTesti, BitisSirasiVeZamanlari)
{
    // Two bots play one round that the strong one wins (a draw names no
    // winner); each character speaks with its own voice.
    auto oyuncular = testOyunculari({true, true});
    oyuncular[0]->avatar = karakterKodu(1);
    oyuncular[1]->avatar = karakterKodu(0);
    const AyarHaritasi ayar{{QStringLiteral("tur"), 1}};
    auto motor = carkiSecen<XoxMotoru>(0, ayar, oyuncular);
    motor->rastgele.tohumla(1);
    seviyeleriDagit(*motor, std::array{2, 0});
    alan.goster(*motor);
    ASSERT_TRUE(sonunaKadarOyna(saat, *motor, 120000));
    ASSERT_FALSE(berabere(*motor));
    const QStringList oncesi = ses.calinanlar();
    EXPECT_EQ(oncesi.count("ses/alkis.mp3"), 1) << "applause as the game ends";
    EXPECT_TRUE(alan.tepki.bitisBekliyor());
    EXPECT_FALSE(alan.tepki.bantKoltuk());
    const QString ses0 = motor->siralama().front() == 0 ? "_erkek_kazandi.wav" : "_kadin_kazandi.wav";

    isle(4499);
    EXPECT_EQ(say("ses/havai_fisek.mp3"), 0);
    EXPECT_TRUE(alan.tepki.bitisBekliyor());
    isle(1);
    EXPECT_FALSE(alan.tepki.bitisBekliyor());
    EXPECT_EQ(say("ses/havai_fisek.mp3"), 1);
    EXPECT_EQ(say("ses/alkis.mp3"), 2) << "the podium's applause";
    isle(899);
    EXPECT_FALSE(caldi("kazandi"));
    isle(1);
    EXPECT_TRUE(caldi(ses0)) << ses.calinanlar().join(' ').toStdString();
    isle(45000 - 900 - 1);
    EXPECT_EQ(alan.cikis, 0);
    isle(1);
    EXPECT_EQ(alan.cikis, 1);
    // Applause, podium, voice, leave: in that order.
    const QStringList sonra = ses.gunluk().filter(QRegularExpression("havai_fisek|kazandi|^cik$"));
    ASSERT_EQ(sonra.size(), 3);
    EXPECT_TRUE(sonra[0].contains("havai_fisek"));
    EXPECT_TRUE(sonra[1].contains("kazandi"));
    EXPECT_EQ(sonra[2], "cik");
}

TEST_F(OyunTepkileriTesti, BitisGecikmesizVeEkranGidinceSusar)
{
    ElleGorunum g;
    g.kod = QStringLiteral("ciz_tahmin");
    g.puanlar = {1, 3, 2};
    g.oyuncuListesi[1]->avatar = karakterKodu(1);
    alan.goster(g);
    g.bildir();
    g.bittiMi = true;
    g.bildir();
    // No end delay: the podium at once, no applause of its own before it.
    EXPECT_FALSE(alan.tepki.bitisBekliyor());
    EXPECT_EQ(say("ses/havai_fisek.mp3"), 1);
    EXPECT_EQ(say("ses/alkis.mp3"), 1);
    // A later notification of the finished game starts nothing again.
    g.bildir();
    EXPECT_EQ(say("ses/havai_fisek.mp3"), 1);
    isle(900);
    EXPECT_TRUE(caldi("_erkek_kazandi.wav"));
    // Replay: the end sounds stop and the timers with them.
    alan.tepki.yenidenOynaSifirla();
    isle(45000);
    EXPECT_EQ(alan.cikis, 0);

    // A ranking that names no seat: no voice. A screen gone: no leave.
    for (const std::vector<int>& siralama : {std::vector<int>{7, 0}, std::vector<int>{-1}, std::vector<int>{}}) {
        ses.gunluguSil();
        ElleGorunum h;
        h.siraListesi = siralama;
        h.oyuncuListesi.resize(siralama.empty() ? 0 : 3);
        OyunAlani a(ses);
        a.goster(h);
        h.bildir();
        h.bittiMi = true;
        h.bildir();
        a.gosteriliyor = false;
        isle(46000);
        EXPECT_FALSE(caldi("kazandi"));
        EXPECT_EQ(a.cikis, 0);
    }
}

// A draw names no winner: the podium's sounds play, no winner's voice.
TEST_F(OyunTepkileriTesti, BeraberlikteKazananSesiYok)
{
    for (const std::vector<int>& puanlar : {std::vector<int>{2, 2, 1}, std::vector<int>{0, 0, 0}}) {
        ses.gunluguSil();
        ElleGorunum g;
        g.kod = QStringLiteral("hafiza");
        g.puanlar = puanlar;
        g.oyuncuListesi[0]->avatar = karakterKodu(1);
        g.oyuncuListesi[1]->avatar = karakterKodu(1);
        OyunAlani a(ses);
        a.goster(g);
        g.bildir();
        g.bittiMi = true;
        g.bildir();
        isle(5000);
        EXPECT_EQ(say("ses/havai_fisek.mp3"), 1);
        EXPECT_FALSE(caldi("kazandi")) << ses.calinanlar().join(' ').toStdString();
    }
}

TEST_F(OyunTepkileriTesti, BitisGecikmesiOyunaGore)
{
    const std::pair<const char*, int> oyunlar[] = {
        {"kaz", 13000}, {"yilan_merdiven", 13000}, {"amiral", 4500}, {"hafiza", 0}, {"son_harf", 0}};
    for (const auto& [kod, gecikme] : oyunlar) {
        ses.gunluguSil();
        ElleGorunum g;
        g.kod = QString::fromLatin1(kod);
        OyunAlani a(ses);
        a.goster(g);
        g.bildir();
        g.bittiMi = true;
        g.bildir();
        // Applause only while the board keeps its end animation.
        EXPECT_EQ(a.tepki.bitisBekliyor(), gecikme > 0) << kod;
        EXPECT_EQ(say("ses/alkis.mp3"), 1) << kod;
        isle(gecikme > 0 ? gecikme - 1 : 0);
        EXPECT_EQ(say("ses/havai_fisek.mp3"), gecikme > 0 ? 0 : 1) << kod;
        isle(1);
        EXPECT_EQ(say("ses/havai_fisek.mp3"), 1) << kod;
        EXPECT_FALSE(a.tepki.bitisBekliyor()) << kod;
    }
}

// A rising score shows the joy card in the word games, memory and dots and
// boxes; in no other game of the catalogue, nor in one this build does not know.
TEST_F(OyunTepkileriTesti, SevincKartiOyunaGore)
{
    const QStringList sevincli{"harf_degistir", "eksik_harf", "eksik_kelime", "joker_soz", "karisik_sessiz",
                               "son_harf",      "adam_asmaca", "ciz_tahmin",  "hafiza",    "nokta_kutu"};
    QStringList kodlar{QStringLiteral("bilinmeyen")};
    for (const OyunTanimi& oyun : oyun_tanimlari::oyunlar())
        kodlar.push_back(oyun.id);
    for (const QString& kod : kodlar) {
        ElleGorunum g;
        g.kod = kod;
        g.puanlar = {0, 0, 0};
        OyunAlani a(ses);
        a.goster(g);
        g.bildir();
        g.puanlar = {1, 0, 0};
        g.bildir();
        EXPECT_EQ(a.tepki.kartKoltuk(), sevincli.contains(kod) ? std::optional<int>(0) : std::nullopt)
            << kod.toStdString();
    }
}

// The banner and each kind of card over the paper, at the two window shapes.
TEST_F(OyunTepkileriTesti, EkranGoruntuleri)
{
    ElleGorunum g;
    g.oyuncuListesi[0]->ad = QStringLiteral("Deniz");
    g.oyuncuListesi[0]->avatar = karakterKodu(0);
    g.oyuncuListesi[0]->renk = 3;
    g.oyuncuListesi[1]->ad = QStringLiteral("Mehmet Ali");
    g.oyuncuListesi[1]->avatar = karakterKodu(1);
    g.oyuncuListesi[2]->avatar = 5;
    g.siraKoltugu = 1;
    struct Kare {
        const char* ad;
        int ms;
        std::function<QWidget*(QWidget*)> yap;
    };
    const std::vector<Kare> kareler{
        {"sira_bandi", 900, [&](QWidget* e) { return new SiraBandi(g, 1, e); }},
        {"sevinc_karti", 700, [&](QWidget* e) { return new SevincKarti(g, 0, std::nullopt, false, e); }},
        {"uzuntu_karti", 700, [&](QWidget* e) { return new SevincKarti(g, 2, std::nullopt, true, e); }},
        {"emote_karti", 900, [&](QWidget* e) { return new SevincKarti(g, 1, 3, false, e); }},
    };
    for (const QSize boyut : {QSize(1280, 720), QSize(600, 900)}) {
        for (const auto& k : kareler) {
            auto* icerik = new QWidget;
            KagitArkaplan kagit(icerik);
            kagit.resize(boyut);
            kagit.show();
            isle();
            QWidget* oge = k.yap(icerik);
            oge->setGeometry(icerik->rect());
            oge->show();
            isle(k.ms);
            const QImage resim = kagit.grab().toImage();
            kaydet(resim, QStringLiteral("oyun_%1_%2x%3").arg(k.ad).arg(boyut.width()).arg(boyut.height()));
            // Something was drawn at the top centre, nothing at the bottom.
            int farkli = 0;
            const QImage bos = [&] {
                oge->hide();
                return kagit.grab().toImage();
            }();
            for (int y = 0; y < resim.height(); y += 4)
                for (int x = 0; x < resim.width(); x += 4)
                    farkli += resim.pixel(x, y) != bos.pixel(x, y) ? (y < 260 ? 1 : -1000) : 0;
            EXPECT_GT(farkli, 300) << k.ad;
        }
    }
}

}  // namespace
