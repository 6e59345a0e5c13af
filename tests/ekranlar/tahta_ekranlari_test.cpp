// The board screens of mangala, reversi, connect four, nine men's morris,
// ultimate XOX, draughts, chess, ludo and the dice races on the virtual
// clock: every game played to the podium by taps on the real in-game page
// against a bot, the piece games' selection, promotion and turned board, the
// slides' timings, the dice games' rolls, cards and move queue, a faulty
// host's numbers, and the pictures.
#include "boyama_siniri.h"
#include "ekran_yardimcisi.h"
#include "oyun_ekrani_yardimcisi.h"

#include "cekirdek/motor_surucusu.h"
#include "cekirdek/zar_ve_cizgi_yardimcilari.h"
#include "tema/sahte_gorunumler.h"

#include "ag/uzak_tahta_oyunlari.h"
#include "altyapi/tercihler.h"
#include "ekranlar/gorunumler/iki_kisilik_tahtalar.h"
#include "ekranlar/gorunumler/tas_tahtalari.h"
#include "ekranlar/gorunumler/zar_tahtalari.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "ekranlar/oyun/bitis_gorunumu.h"
#include "ekranlar/oyun/sira_bandi.h"
#include "ekranlar/parcalar/tahta_animasyonlari.h"
#include "oyun_cekirdegi/ludo_motoru.h"
#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "tema/ogeler/zar_kilit.h"

#include <QLabel>

#include <climits>

namespace {

using namespace oyun_ekrani_testi;

class TahtaEkraniTest : public EkranTesti {
protected:
    void SetUp() override
    {
        EkranTesti::SetUp();
        ZarKilit::ben().sifirla();
        Tercihler::ben().yaz(QStringLiteral("karakterVar"), true);
        for (const OyunTanimi& t : oyun_tanimlari::oyunlar())
            nasil_oynanir::kurallariGizle(t.id, true);
    }

    void TearDown() override
    {
        EkranTesti::TearDown();
        ZarKilit::ben().sifirla();
    }

    // The host's page of the game with a bot at seat 1.
    OyunEkrani* ac(const QString& id)
    {
        Oturum& o = Oturum::ben();
        o.profil.ad = QStringLiteral("Ece");
        o.odaAc();
        o.botEkle();
        oda.acik = true;
        o.oyunSec(*oyun_tanimlari::oyunBul(id));
        baslat();
        auto* ekran = new OyunEkrani;
        gezgin().itele(ekran);
        for (int i = 0; i < 100 && !ekran->gorunum(); ++i)
            isle();
        isle();
        return ekran;
    }

    static QString metin(QWidget* kok, const char* ad)
    {
        auto* e = kok->findChild<QLabel*>(QString::fromLatin1(ad));
        return e ? e->text() : QStringLiteral("<yok>");
    }

    int tikSayisi() const { return int(ses.calinanlar().filter(QStringLiteral("tik.wav")).size()); }

    SahteOdaSunucusu oda;
};

// --- Whole games ---------------------------------------------------------------

class TumOyun : public TahtaEkraniTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TumOyun, DokunarakPodyumaKadar)
{
    const QString id = QString::fromLatin1(GetParam());
    OyunEkrani* ekran = ac(id);
    OyunGorunumu* g = ekran->gorunum();
    ASSERT_NE(g, nullptr);
    // Hours of the virtual clock pass in seconds: painted at every step,
    // the board took most of the test's time.
    const BoyamaSiniri siniri(pencere.get());
    const bool zarli = id == QLatin1String("ludo") || id == QLatin1String("kaz")
        || id == QLatin1String("yilan_merdiven");
    int hamleler = 0;
    bool ortaResmi = false;
    // A whole ludo game with its rolls and slides lasts a few virtual hours.
    for (int i = 0; i < 100000 && !g->bitti(); ++i) {
        const bool bant = gorunen<SiraBandi>(ekran) != nullptr;
        // The banner waits for the dice and the slides.
        if (zarli && ZarKilit::ben().mesgul()) {
            ASSERT_FALSE(bant) << "a banner over moving dice";
        }
        if (g->benimSiram() && !g->carkAktif() && !bant && oyna(ekran)) {
            ++hamleler;
            if (hamleler == 3 && !ortaResmi) {
                ortaResmi = true;
                isle(500);
                resimler(QStringLiteral("oyun_") + id + QStringLiteral("_orta"));
            }
        }
        isle(200);
    }
    ASSERT_TRUE(g->bitti()) << hamleler << " moves";
    EXPECT_GT(hamleler, 2);
    isle(1500);
    resimler(QStringLiteral("oyun_") + id + QStringLiteral("_bitti"));
    // The final board names nobody to move, in play and under the podium.
    const auto kimseOynamiyor = [ekran](const char* nerede) {
        for (const QLabel* e : ekran->findChildren<QLabel*>(QStringLiteral("siraSatiri")))
            EXPECT_EQ(e->text(), QString()) << nerede;
    };
    kimseOynamiyor("final board");
    // The board stays for the end delay, then the podium.
    for (int i = 0; i < 300 && !gorunen<Bitis>(ekran); ++i)
        isle(100);
    EXPECT_NE(gorunen<Bitis>(ekran), nullptr);
    kimseOynamiyor("end view");
}

INSTANTIATE_TEST_SUITE_P(Tahtalar, TumOyun,
                         ::testing::Values("mangala", "reversi", "dort_baglanti", "degirmen", "ultimate_xox", "dama",
                                           "satranc", "ludo", "kaz", "yilan_merdiven"));

// --- Two-player boards ------------------------------------------------------------

// Connect four's disc falls for 650 ms with one tick at 598 ms; morris'
// stone for 600 ms with one at 552 ms. Neither holds the dice lock.
TEST_F(TahtaEkraniTest, DortVeDegirmenKaymaSureleri)
{
    struct Durum {
        const char* id;
        int sure;
        int tik;
    };
    for (const Durum d : {Durum{"dort_baglanti", 650, 598}, Durum{"degirmen", 600, 552}}) {
        SCOPED_TRACE(d.id);
        auto motor = motorOlustur(QString::fromLatin1(d.id), {}, testOyunculari({false, false}));
        motor->carkBitir();
        QWidget* gorunum = sayfadaGoster(OyunEkrani::oyunGorunumu(*motor));
        auto* kayma = gorunum->findChild<Kayma*>();
        ASSERT_NE(kayma, nullptr);
        const int tikOnce = tikSayisi();
        ASSERT_TRUE(tahta_dokunuslari::oyna(gorunum, motor.get()));
        isle();
        EXPECT_TRUE(kayma->kayiyor());
        EXPECT_TRUE(kayma->onceki().has_value());
        EXPECT_FALSE(ZarKilit::ben().mesgul());
        isle(d.tik - 1);
        EXPECT_EQ(tikSayisi(), tikOnce);
        isle(1);
        EXPECT_EQ(tikSayisi(), tikOnce + 1);
        isle(d.sure - d.tik - 20);
        EXPECT_TRUE(kayma->kayiyor());
        isle(40);
        EXPECT_FALSE(kayma->kayiyor());
        EXPECT_EQ(kayma->t(), 1.0);
        motor->dispose();
    }
}

class KayitliDort : public SahteDort {
public:
    std::vector<int> giden;
    bool birak(int sutun) override
    {
        giden.push_back(sutun);
        return true;
    }
};

TEST_F(TahtaEkraniTest, DortTurSatiriVeTurBitinceDokunusYok)
{
    KayitliDort d;
    d.oyuncularKur({0, 1});
    auto* gorunum = sayfadaGoster(new DortGorunum(d));
    // Three rounds: the round line with the scores.
    d.puanlar = {1, 0};
    emit d.bildirici()->degisti();
    isle();
    EXPECT_EQ(metin(gorunum, "turSatiri"), QStringLiteral("Tur 1/3 — Ali: 1   Ece: 0"));
    EXPECT_TRUE(gorunum->findChild<QLabel*>(QStringLiteral("turSatiri"))->isVisible());
    EXPECT_EQ(metin(gorunum, "koltukSatiri"), QStringLiteral("Ali · Ece"));
    EXPECT_EQ(metin(gorunum, "siraSatiri"), QStringLiteral("Ali: bir sütuna dokun, taş en alta düşer"));
    ASSERT_TRUE(tahta_dokunuslari::hedefeDokun(gorunum, DortBoyayici::sutunBul, 3));
    EXPECT_EQ(d.giden, (std::vector<int>{3}));
    // The round is won: the board is frozen until the next one.
    d.kazananHat = {35, 36, 37, 38};
    emit d.bildirici()->degisti();
    ASSERT_TRUE(tahta_dokunuslari::hedefeDokun(gorunum, DortBoyayici::sutunBul, 4));
    EXPECT_EQ(d.giden, (std::vector<int>{3}));
    // Off the board (the widget is wider than the board) nothing happens.
    d.kazananHat.clear();
    emit d.bildirici()->degisti();
    QTest::mouseClick(tahta(gorunum), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(d.giden, (std::vector<int>{3}));
}

TEST_F(TahtaEkraniTest, DegirmenIstegiDurumaGore)
{
    SahteDegirmen d;
    d.oyuncularKur({0, 1});
    auto* gorunum = sayfadaGoster(new DegirmenGorunum(d));
    struct Durum {
        bool al;
        std::array<int, 2> elde;
        int secili;
        QString metin;
    };
    const Durum durumlar[] = {
        {false, {3, 3}, 5, QStringLiteral("Ali: boş bir noktaya taş koy")},  // in hand wins over a selection
        {false, {0, 0}, -1, QStringLiteral("Ali: kaydıracağın taşa dokun")},
        {false, {0, 0}, 5, QStringLiteral("Ali: gideceği noktaya dokun")},
        {true, {3, 3}, 5, QStringLiteral("Ali: kırmızı halkalı rakip taşlardan birini al")},
    };
    for (const Durum& s : durumlar) {
        d.al = s.al;
        d.eldeki = s.elde;
        d.secilen = s.secili;
        emit d.bildirici()->degisti();
        EXPECT_EQ(metin(gorunum, "siraSatiri"), s.metin);
    }
    EXPECT_EQ(metin(gorunum, "eldeSatiri"), QStringLiteral("Elde: Ali 3 · Ece 3"));
    // A turn no seat holds asks for no placing and names nobody.
    d.al = false;
    d.siraKoltugu = 7;
    d.secilen = -1;
    emit d.bildirici()->degisti();
    EXPECT_EQ(metin(gorunum, "siraSatiri"), QStringLiteral(": kaydıracağın taşa dokun"));
}

TEST_F(TahtaEkraniTest, MangalaOraniPencereyeGore)
{
    SahteMangala m;
    m.oyuncularKur({0, 1});
    for (const QSize boyut : {QSize(600, 900), QSize(1280, 720), QSize(1900, 500)}) {
        auto* gorunum = sayfadaGoster(new MangalaGorunum(m), boyut);
        TahtaKutusu* t = tahta(gorunum);
        ASSERT_NE(t, nullptr);
        const QRectF k = t->kutu();
        EXPECT_NEAR(k.width() / k.height(), 8 / 3.4, 1e-6);
        // One side fills the box the layout gives it.
        EXPECT_TRUE(std::abs(k.width() - t->width()) < 1 || std::abs(k.height() - t->height()) < 1);
    }
    EXPECT_EQ(metin(pencere.get(), "koltukSatiri"), QStringLiteral("Üst: Ece · Alt: Ali"));
}

// --- Draughts and chess -----------------------------------------------------------

class KayitliSatranc : public SahteSatranc {
public:
    struct Hamle {
        int bas, son;
        QString terfi;
    };
    std::vector<Hamle> giden;
    bool hamle(int bas, int son, const QString& terfi) override
    {
        giden.push_back({bas, son, terfi});
        return true;
    }
};

class KayitliDama : public SahteDama {
public:
    std::vector<std::pair<int, int>> giden;
    bool hamle(int bas, int son) override
    {
        giden.emplace_back(bas, son);
        return true;
    }
};

// Taps a cell where the chess painter draws it, turned or not.
void satrancaDokun(QWidget* gorunum, SatrancGorunumu& s, int hucre)
{
    ASSERT_TRUE(tahta_dokunuslari::hedefeDokun(
        gorunum,
        [&](QPointF p, QSizeF b) { return SatrancBoyayici{.gorunum = s, .siyahAltta = s.siyahAltta()}.hucreBul(p, b); },
        hucre));
    QApplication::processEvents();
}

TEST_F(TahtaEkraniTest, SatrancSecimHedefVeTerfi)
{
    for (const bool ters : {false, true}) {
        SCOPED_TRACE(ters ? "turned" : "upright");
        KayitliSatranc s;
        s.oyuncularKur({0, 1});
        s.ters = ters;
        // A white pawn on the seventh row (square 8) may step to 0; the knight
        // on 62 to 45 or 47.
        s.hucreler[8] = 0;
        s.hucreler[62] = 2;
        s.hucreler[4] = 11;
        s.yasal = {8, 0, 62, 45, 62, 47};
        auto* gorunum = sayfadaGoster(new SatrancGorunum(s));
        auto* terfiKutusu = gorunum->findChild<QWidget*>(QStringLiteral("terfiKutusu"));

        // A tap on an empty square selects nothing; on the knight selects it.
        satrancaDokun(gorunum, s, 30);
        EXPECT_EQ(gorunum->gosterilenSecim(), -1);
        satrancaDokun(gorunum, s, 62);
        EXPECT_EQ(gorunum->gosterilenSecim(), 62);
        // Another movable piece takes the selection; a cell the knight can't
        // reach clears it, sending nothing.
        satrancaDokun(gorunum, s, 8);
        EXPECT_EQ(gorunum->gosterilenSecim(), 8);
        satrancaDokun(gorunum, s, 62);
        satrancaDokun(gorunum, s, 46);
        EXPECT_EQ(gorunum->gosterilenSecim(), -1);
        EXPECT_TRUE(s.giden.empty());
        // Select, target: the knight moves with the default letter.
        satrancaDokun(gorunum, s, 62);
        satrancaDokun(gorunum, s, 45);
        ASSERT_EQ(s.giden.size(), 1u);
        EXPECT_EQ(s.giden[0].bas, 62);
        EXPECT_EQ(s.giden[0].son, 45);
        EXPECT_EQ(s.giden[0].terfi, QStringLiteral("q"));
        EXPECT_EQ(gorunum->gosterilenSecim(), -1);

        // The pawn to the last row: the choice shows and nothing goes yet.
        satrancaDokun(gorunum, s, 8);
        satrancaDokun(gorunum, s, 0);
        EXPECT_EQ(s.giden.size(), 1u);
        ASSERT_TRUE(gorunum->gosterilenTerfi());
        EXPECT_TRUE(terfiKutusu->isVisible());
        if (!ters)
            resimler(QStringLiteral("oyun_satranc_terfi"));
        // Tapping the board drops it and handles the tap as a selection.
        satrancaDokun(gorunum, s, 62);
        EXPECT_FALSE(gorunum->gosterilenTerfi());
        EXPECT_FALSE(terfiKutusu->isVisible());
        EXPECT_EQ(gorunum->gosterilenSecim(), 62);
        // Again, then "At": the move goes with "n".
        satrancaDokun(gorunum, s, 8);
        satrancaDokun(gorunum, s, 0);
        tikla(buton(gorunum, QStringLiteral("At")));
        ASSERT_EQ(s.giden.size(), 2u);
        EXPECT_EQ(s.giden[1].bas, 8);
        EXPECT_EQ(s.giden[1].son, 0);
        EXPECT_EQ(s.giden[1].terfi, QStringLiteral("n"));
        EXPECT_FALSE(terfiKutusu->isVisible());

        // Not this device's turn: the selection and the choice vanish and a
        // tap does nothing.
        satrancaDokun(gorunum, s, 8);
        satrancaDokun(gorunum, s, 0);
        s.benimMi = false;
        emit s.bildirici()->degisti();
        isle();
        EXPECT_EQ(gorunum->gosterilenSecim(), -1);
        EXPECT_FALSE(gorunum->gosterilenTerfi());
        EXPECT_FALSE(terfiKutusu->isVisible());
        satrancaDokun(gorunum, s, 62);
        satrancaDokun(gorunum, s, 47);
        EXPECT_EQ(s.giden.size(), 2u);
    }
}

TEST_F(TahtaEkraniTest, SiyahKoltuktaTahtaTers)
{
    // The real engine on a joined device's mirror: the seat playing black
    // sees the board turned, and its taps use the view's own cells.
    auto motor = carkiSecen<SatrancMotoru>(0, {}, testOyunculari({false, false}));
    const int siyah = 1 - motor->beyaz();
    UzakSatrancOyunu ayna([siyah] { return siyah; }, [&](const QString& eylem, const Json& deger) {
        ASSERT_EQ(eylem, QStringLiteral("satranc"));
        motor->hamle(deger[0].get<int>(), deger[1].get<int>(),
                     deger.size() > 2 ? QString::fromStdString(deger[2].get<std::string>()) : QStringLiteral("q"));
    });
    ayna.uygula(motor->durumJson());
    motor->dinle(motor.get(), [&] { ayna.uygula(motor->durumJson()); });
    // White's first move from the engine itself.
    motor->hamle(52, 36);
    ASSERT_TRUE(ayna.benimSiram());
    EXPECT_TRUE(ayna.siyahAltta());
    auto* gorunum = sayfadaGoster(new SatrancGorunum(ayna), {600, 900});
    // Black's e7 (12) is drawn at the bottom half of the turned board.
    TahtaKutusu* t = tahta(gorunum);
    const QSizeF b = t->kutu().size();
    const auto yer = tahta_dokunuslari::yerBul(
        [&](QPointF p) { return SatrancBoyayici{.gorunum = ayna, .siyahAltta = true}.hucreBul(p, b); }, 12, b);
    ASSERT_TRUE(yer);
    EXPECT_GT(yer->y(), b.height() / 2);
    satrancaDokun(gorunum, ayna, 12);
    EXPECT_EQ(gorunum->gosterilenSecim(), 12);
    satrancaDokun(gorunum, ayna, 28);
    EXPECT_EQ(motor->tahta()[28], 1) << "black's pawn went to e5";
    EXPECT_EQ(metin(gorunum, "koltukSatiri"), QStringLiteral("Beyaz: Oyuncu %1 · Siyah: Oyuncu %2")
                                                   .arg(motor->beyaz() + 1)
                                                   .arg(siyah + 1));
    resimler(QStringLiteral("oyun_satranc_siyah"));
    motor->dispose();
}

TEST_F(TahtaEkraniTest, DamaSecimHedefVeDamaKarti)
{
    KayitliDama d;
    d.oyuncularKur({0, 1});
    d.hucreler[9] = 0;
    d.yasal = {9, 1, 9, 8};
    auto* gorunum = sayfadaGoster(new DamaGorunum(d));
    auto dokun = [&](int hucre) {
        ASSERT_TRUE(tahta_dokunuslari::hedefeDokun(gorunum, DamaBoyayici::hucreBul, hucre));
    };
    dokun(1);
    EXPECT_EQ(gorunum->gosterilenSecim(), -1);
    dokun(9);
    EXPECT_EQ(gorunum->gosterilenSecim(), 9);
    dokun(9);
    EXPECT_EQ(gorunum->gosterilenSecim(), 9) << "tapping the selected piece keeps it";
    dokun(1);
    ASSERT_EQ(d.giden.size(), 1u);
    EXPECT_EQ(d.giden[0], std::pair(9, 1));

    // The host's next state: the man crowned on 1. The card comes with the
    // piece, after the slide of one cell (490 ms, a tick at 451 ms).
    auto* olay = gorunum->findChild<OlayTetik*>();
    const int olaylar = int(ses.calinanlar().size());
    const int tikOnce = tikSayisi();
    d.hucreler[9] = -1;
    d.hucreler[1] = 2;
    d.bas = 9;
    d.son = 1;
    d.yasal.clear();
    d.benimMi = false;
    emit d.bildirici()->degisti();
    isle(450);
    EXPECT_EQ(tikSayisi(), tikOnce);
    EXPECT_FALSE(olay->gosterilen());
    isle(1);
    EXPECT_EQ(tikSayisi(), tikOnce + 1);
    isle(40);
    ASSERT_TRUE(olay->gosterilen());
    EXPECT_EQ(olay->gosterilen()->baslik, QStringLiteral("Ali süper taş (dama) yaptı!"));
    EXPECT_EQ(olay->gosterilen()->metin, QStringLiteral("Artık her yöne istediği kadar gidebilir."));
    EXPECT_GT(int(ses.calinanlar().size()), olaylar);
    isle(600);
    resimler(QStringLiteral("oyun_dama_kart"));
    isle(2800);
    EXPECT_FALSE(olay->gosterilen());
}

TEST(TasTahtalari, KaymaSureleriVeDamaOlayi)
{
    struct Sure {
        int n, dama, satranc;
    };
    for (const Sure s : {Sure{1, 490, 480}, Sure{2, 630, 610}, Sure{6, 1190, 1100}, Sure{7, 1300, 1100}}) {
        EXPECT_EQ(DamaGorunum::kaymaSuresi(s.n), s.dama) << s.n;
        EXPECT_EQ(SatrancGorunum::kaymaSuresi(s.n), s.satranc) << s.n;
    }

    // Crowning: a man (0 or 1) before, a king (2 or 3) after, at the view's
    // own start and end; indexes and values a faulty host may send give none.
    SahteDama d;
    d.oyuncularKur({0, 1});
    TahtaDegerleri P(64, -1), N(64, -1);
    struct Durum {
        int bas, son, once, sonra;
        std::optional<QString> baslik;
    };
    const Durum durumlar[] = {
        {9, 1, 0, 2, QStringLiteral("Ali süper taş (dama) yaptı!")},
        {49, 58, 1, 3, QStringLiteral("Ece süper taş (dama) yaptı!")},
        {9, 1, 2, 2, std::nullopt},   // a king that moves again
        {9, 1, 0, 0, std::nullopt},   // a man that stays one
        {9, 1, 0, 7, std::nullopt},   // no such piece
        {9, 64, 0, 2, std::nullopt},  // off the board
        {-1, 1, 0, 2, std::nullopt},
        {INT_MAX, 1, 0, 2, std::nullopt},
        {9, INT_MIN, 0, 2, std::nullopt},
    };
    for (const Durum& s : durumlar) {
        d.bas = s.bas;
        d.son = s.son;
        std::fill(P.begin(), P.end(), -1);
        std::fill(N.begin(), N.end(), -1);
        if (s.bas >= 0 && s.bas < 64)
            P[std::size_t(s.bas)] = s.once;
        if (s.son >= 0 && s.son < 64)
            N[std::size_t(s.son)] = s.sonra;
        const auto olay = DamaGorunum::olayBul(d, P, N);
        EXPECT_EQ(olay ? std::optional(olay->baslik) : std::nullopt, s.baslik) << s.bas << "→" << s.son;
    }
}

TEST_F(TahtaEkraniTest, BozukHostunSayilariHicbirSeyCizmezVeDegistirmez)
{
    // The white seat outside the two: no names, nothing indexed.
    SahteSatranc s;
    s.oyuncularKur({0, 1});
    for (const int beyaz : {-1, 2, INT_MIN, INT_MAX}) {
        s.beyazKoltuk = beyaz;
        SatrancGorunum g(s);
        EXPECT_EQ(metin(&g, "koltukSatiri"), QStringLiteral("Beyaz:  · Siyah: ")) << beyaz;
    }
    s.beyazKoltuk = 1;
    SatrancGorunum g(s);
    EXPECT_EQ(metin(&g, "koltukSatiri"), QStringLiteral("Beyaz: Ece · Siyah: Ali"));

    // Ludo: steps past a whole lap give no more ticks than one; pawns of a
    // short list change nothing; a seat beyond the players names nobody.
    EXPECT_EQ(LudoGorunum::adim({0, -1}, {INT_MAX, 5}), 57);
    EXPECT_EQ(LudoGorunum::adim({INT_MIN, 3}, {INT_MAX, 2}), 1);
    EXPECT_EQ(LudoGorunum::adim({3}, {5, 9, 9}), 2);
    SahteLudo l;
    l.oyuncularKur({0, 1});
    const auto olay = LudoGorunum::olayBul(l, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 5},
                                           {-1, -1, -1, -1, -1, -1, -1, -1, 5, -1, -1, -1, -1});
    ASSERT_TRUE(olay);
    EXPECT_EQ(olay->baslik, QStringLiteral(" piyon yedi!"));
    EXPECT_EQ(olay->metin, QStringLiteral(" oyuncusunun piyonu eve döndü."));

    // The dice race: squares and dice no board has show no card.
    SahteZarYarisi z;
    z.oyuncularKur({0, 1});
    for (const auto& h : std::vector<ZarYarisiTahtasi::Hamle>{
             {{INT_MAX, 0}, {5, 0}, {2, 3}}, {{0, 0}, {INT_MIN, 0}, {2, 3}}, {{0, 0}, {10, 0}, {INT_MAX, 3}}}) {
        EXPECT_FALSE(ZarYarisiTahtasi::olayBul(QStringLiteral("kaz"), z, h));
    }
}

// --- Ludo -------------------------------------------------------------------------

TEST_F(TahtaEkraniTest, LudoZarKaymaVeYemeKarti)
{
    auto motor = carkiSecen<LudoMotoru>(0, {}, testOyunculari({false, false}));
    auto& l = dynamic_cast<LudoMotoru&>(*motor);
    auto* gorunum = sayfadaGoster(OyunEkrani::oyunGorunumu(l));
    auto* sahne = gorunum->findChild<ZarSahnesi*>();
    auto* kayma = gorunum->findChild<Kayma*>();
    auto* zarPaneli = gorunum->findChild<ZarPaneli*>();
    ASSERT_TRUE(sahne && kayma && zarPaneli);
    EXPECT_EQ(metin(gorunum, "siraSatiri"), QStringLiteral("Oyuncu 1: kura çek"));
    EXPECT_TRUE(zarPaneli->buton()->isEnabled());

    // A six: the big die rises and holds the lock 2080 ms; the button is off
    // and the small die waits for the lock.
    zarlariAyarla(l.rastgele, {6});
    tikla(zarPaneli->buton());
    isle();
    ASSERT_TRUE(l.zarAtildi());
    EXPECT_EQ(l.zar(), 6);
    EXPECT_EQ(sahne->gosterilen(), (std::optional<TahtaDegerleri>{{6}}));
    EXPECT_TRUE(ZarKilit::ben().mesgul());
    EXPECT_FALSE(zarPaneli->buton()->isEnabled());
    EXPECT_TRUE(zarPaneli->zar()->zarlar().empty());
    EXPECT_EQ(metin(gorunum, "siraSatiri"),
              QStringLiteral("Oyuncu 1: parlayan piyonlardan birine (ya da gideceği yere) dokun"));
    isle(600);
    resimler(QStringLiteral("oyun_ludo_zar"));
    // The scene's frames come every 16 ms: the end falls on the first after.
    isle(2060 - 600);
    EXPECT_TRUE(ZarKilit::ben().mesgul());
    isle(40);
    EXPECT_FALSE(ZarKilit::ben().mesgul());
    isle();
    EXPECT_EQ(zarPaneli->zar()->zarlar(), (TahtaDegerleri{6}));

    // A pawn leaves home: a step of 1, 900 ms with one tick at 828 ms,
    // holding the lock. The tap need not wait for the dice.
    ASSERT_FALSE(l.hareketli().empty());
    const int tikOnce = tikSayisi();
    ASSERT_TRUE(tahta_dokunuslari::ludo(gorunum, l));
    isle();
    EXPECT_TRUE(kayma->kayiyor());
    EXPECT_TRUE(ZarKilit::ben().mesgul());
    isle(827);
    EXPECT_EQ(tikSayisi(), tikOnce);
    isle(1);
    EXPECT_EQ(tikSayisi(), tikOnce + 1);
    isle(100);
    EXPECT_FALSE(kayma->kayiyor());
    EXPECT_FALSE(ZarKilit::ben().mesgul());
    motor->dispose();
}

// A board opened after the roll (a joined device coming back mid-turn)
// shows the die on its panel at once: no big die rises, nothing holds the
// lock. Only a later roll starts the scene.
TEST_F(TahtaEkraniTest, LudoZardanSonraAcilanTahtaZariOynatmaz)
{
    auto motor = carkiSecen<LudoMotoru>(0, {}, testOyunculari({false, false}));
    auto& l = dynamic_cast<LudoMotoru&>(*motor);
    zarlariAyarla(l.rastgele, {4});
    l.zarAt();
    ASSERT_TRUE(l.zarAtildi());
    auto* gorunum = sayfadaGoster(OyunEkrani::oyunGorunumu(l));
    auto* sahne = gorunum->findChild<ZarSahnesi*>();
    auto* zarPaneli = gorunum->findChild<ZarPaneli*>();
    ASSERT_TRUE(sahne && zarPaneli);
    EXPECT_FALSE(sahne->gosterilen().has_value());
    EXPECT_EQ(sahne->buyukZar(), nullptr);
    EXPECT_FALSE(ZarKilit::ben().mesgul());
    EXPECT_EQ(zarPaneli->zar()->zarlar(), (TahtaDegerleri{4}));
    // The same roll notified again changes nothing either.
    emit l.bildirici()->degisti();
    isle();
    EXPECT_FALSE(sahne->gosterilen().has_value());
    EXPECT_FALSE(ZarKilit::ben().mesgul());
    motor->dispose();
}

TEST_F(TahtaEkraniTest, LudoYemeKartiVeSureleri)
{
    EXPECT_EQ(LudoGorunum::kaymaSuresi(1), 900);
    EXPECT_EQ(LudoGorunum::kaymaSuresi(6), 2320);
    EXPECT_EQ(LudoGorunum::kaymaSuresi(20), 2600);
    EXPECT_EQ(LudoGorunum::adim({-1, 3, 10}, {0, 3, 10}), 1) << "leaving home counts as one";
    EXPECT_EQ(LudoGorunum::adim({-1, 3, 10}, {-1, 9, 10}), 6);

    SahteLudo l;
    l.oyuncularKur({0, 1});
    auto* gorunum = sayfadaGoster(new LudoGorunum(l));
    auto* olay = gorunum->findChild<OlayTetik*>();
    // Seat 1's pawn lands on seat 0's pawn on the track and sends it home.
    l.piyonlar = {{12, -1, -1, -1}, {8, -1, -1, -1}};
    emit l.bildirici()->degisti();
    isle(3000);
    const int tikOnce = tikSayisi();
    l.piyonlar = {{-1, -1, -1, -1}, {12, -1, -1, -1}};
    emit l.bildirici()->degisti();
    isle(1399);
    EXPECT_FALSE(olay->gosterilen());
    isle(1);
    ASSERT_TRUE(olay->gosterilen());
    EXPECT_EQ(olay->gosterilen()->baslik, QStringLiteral("Ece piyon yedi!"));
    EXPECT_EQ(olay->gosterilen()->metin, QStringLiteral("Ali oyuncusunun piyonu eve döndü."));
    EXPECT_EQ(olay->gosterilen()->ikon, QStringLiteral("ludo"));
    // The slide of four steps (1680 ms, four ticks) runs under the card.
    isle(400);
    EXPECT_EQ(tikSayisi(), tikOnce + 4);
    resimler(QStringLiteral("oyun_ludo_kart"));
    isle(3000);
    EXPECT_FALSE(olay->gosterilen());

    // A pawn sent home by its own seat's move shows nothing.
    l.piyonlar = {{12, 14, -1, -1}, {-1, -1, -1, -1}};
    emit l.bildirici()->degisti();
    isle(3000);
    l.piyonlar = {{-1, 16, -1, -1}, {-1, -1, -1, -1}};
    emit l.bildirici()->degisti();
    isle(3000);
    EXPECT_FALSE(olay->gosterilen());
}

// --- The dice race ----------------------------------------------------------------

TEST(ZarYarisiOlayi, KarelerinKartlari)
{
    SahteZarYarisi z;
    z.oyuncularKur({0, 1});
    struct Durum {
        const char* tur;
        std::vector<int> once, sonra, zar;
        std::optional<std::pair<QString, QString>> kart;
    };
    const Durum durumlar[] = {
        {"kaz", {0, 0}, {10, 0}, {3, 2}, std::pair{QStringLiteral("Ali kaza denk geldi!"),
                                               QStringLiteral("5. kare kaz karesi: aynı kadar daha ilerledi (10. kare).")}},
        {"kaz", {0, 1}, {0, 12}, {2, 3}, std::pair{QStringLiteral("Ece köprüden geçti!"),
                                               QStringLiteral("6. kareden 12. kareye atladı.")}},
        {"kaz", {60, 0}, {60, 0}, {3, 3}, std::nullopt},  // nothing moved
        {"kaz", {59, 0}, {61, 0}, {3, 3}, std::pair{QStringLiteral("Ali fazla attı!"),
                                               QStringLiteral("Bitişten geri döndü: 61. kare.")}},
        {"kaz", {16, 0}, {19, 0}, {1, 2}, std::pair{QStringLiteral("Ali hana girdi."), QStringLiteral("1 tur bekleyecek.")}},
        {"kaz", {28, 0}, {31, 0}, {1, 2}, std::pair{QStringLiteral("Ali kuyuya düştü!"), QStringLiteral("2 tur bekleyecek.")}},
        {"kaz", {49, 0}, {52, 0}, {1, 2}, std::pair{QStringLiteral("Ali hapse düştü!"), QStringLiteral("3 tur bekleyecek.")}},
        {"kaz", {40, 0}, {30, 0}, {1, 1}, std::pair{QStringLiteral("Ali labirentte kayboldu!"),
                                                QStringLiteral("42. kareden 30. kareye geri gitti.")}},
        {"kaz", {55, 0}, {0, 0}, {1, 2}, std::pair{QStringLiteral("Ali öldü!"),
                                               QStringLiteral("58. kareden başa, 0. kareye döndü.")}},
        {"kaz", {57, 0}, {63, 0}, {3, 3}, std::nullopt},  // the goal
        {"yilan_merdiven", {95, 0}, {95, 0}, {6}, std::nullopt},
        {"yilan_merdiven", {92, 0}, {78, 0}, {6}, std::pair{QStringLiteral("Ali yılana yakalandı!"),
                                                        QStringLiteral("98. kareden 78. kareye düştü.")}},
        {"yilan_merdiven", {0, 0}, {0, 38}, {1}, std::pair{QStringLiteral("Ece merdiveni buldu!"),
                                                       QStringLiteral("1. kareden 38. kareye çıktı.")}},
        {"yilan_merdiven", {10, 0}, {13, 0}, {3}, std::nullopt},
        {"yilan_merdiven", {0, 0, 0}, {0, 0, 38}, {1}, std::pair{QStringLiteral("Oyuncu merdiveni buldu!"),
                                                             QStringLiteral("1. kareden 38. kareye çıktı.")}},
        {"yilan_merdiven", {0, 0}, {5, 5}, {5}, std::nullopt},  // two moved
    };
    for (const Durum& d : durumlar) {
        const auto olay = ZarYarisiTahtasi::olayBul(QString::fromLatin1(d.tur), z, {d.once, d.sonra, d.zar});
        EXPECT_EQ(olay ? std::optional(std::pair{olay->baslik, olay->metin}) : std::nullopt, d.kart)
            << d.tur << " " << d.once[0] << "→" << d.sonra[0];
    }
    EXPECT_EQ(ZarYarisiTahtasi::hamleSuresi(3), 900);
    EXPECT_EQ(ZarYarisiTahtasi::hamleSuresi(10), 2600);
    EXPECT_EQ(ZarYarisiTahtasi::hamleSuresi(40), 7000);
}

TEST_F(TahtaEkraniTest, ZarYarisiKuyruguSirayla)
{
    SahteZarYarisi z(QStringLiteral("kaz"));
    z.oyuncularKur({0, 1});
    z.konumlar = {0, 0};
    auto* gorunum = sayfadaGoster(new ZarYarisiGorunum(z));
    ZarYarisiTahtasi* t = gorunum->tahta();
    auto* zarPaneli = gorunum->findChild<ZarPaneli*>();
    EXPECT_TRUE(zarPaneli->buton()->isEnabled());

    // Two moves in quick succession: a goose chain, then a plain one.
    z.konumlar = {10, 0};
    z.zarlar = {3, 2};
    emit z.bildirici()->degisti();
    isle();
    z.konumlar = {10, 3};
    z.zarlar = {1, 2};
    z.benimMi = false;
    emit z.bildirici()->degisti();
    isle();
    ASSERT_TRUE(t->hamle());
    EXPECT_EQ(t->hamle()->sonraki, (TahtaDegerleri{10, 0}));
    EXPECT_EQ(t->kuyruk(), 1u);
    EXPECT_EQ(t->zarlar(), (std::optional<TahtaDegerleri>{{3, 2}}));
    EXPECT_TRUE(ZarKilit::ben().mesgul());
    EXPECT_FALSE(zarPaneli->buton()->isEnabled());
    EXPECT_TRUE(zarPaneli->zar()->zarlar().empty());
    // The lead-in: the token waits while the dice rise.
    isle(900);
    EXPECT_EQ(t->t(), 0.0);
    isle(400);
    EXPECT_GT(t->t(), 0.0);
    resimler(QStringLiteral("oyun_kaz_zar"));
    // Walked, the dice go down, then the card.
    for (int i = 0; i < 200 && !t->olay(); ++i)
        isle(50);
    ASSERT_TRUE(t->olay());
    EXPECT_EQ(t->olay()->baslik, QStringLiteral("Ali kaza denk geldi!"));
    EXPECT_FALSE(t->zarlar());
    EXPECT_EQ(t->gosterilen(), (TahtaDegerleri{10, 0}));
    EXPECT_FALSE(t->hamle());
    EXPECT_TRUE(ZarKilit::ben().mesgul());
    isle(700);
    resimler(QStringLiteral("oyun_kaz_kart"));
    // After the card the second move with its own dice.
    for (int i = 0; i < 100 && !t->hamle(); ++i)
        isle(50);
    ASSERT_TRUE(t->hamle());
    EXPECT_EQ(t->hamle()->sonraki, (TahtaDegerleri{10, 3}));
    EXPECT_EQ(t->zarlar(), (std::optional<TahtaDegerleri>{{1, 2}}));
    for (int i = 0; i < 200 && ZarKilit::ben().mesgul(); ++i)
        isle(50);
    EXPECT_FALSE(ZarKilit::ben().mesgul());
    EXPECT_EQ(t->gosterilen(), (TahtaDegerleri{10, 3}));
    EXPECT_FALSE(t->olay());
    isle();
    EXPECT_EQ(zarPaneli->zar()->zarlar(), (TahtaDegerleri{1, 2}));
    EXPECT_FALSE(zarPaneli->buton()->isEnabled()) << "not this device's turn";

    // Several tokens at once (a new game): they jump, nothing stays queued.
    z.konumlar = {0, 0};
    emit z.bildirici()->degisti();
    isle();
    EXPECT_FALSE(t->hamle());
    EXPECT_EQ(t->gosterilen(), (TahtaDegerleri{0, 0}));
    EXPECT_FALSE(ZarKilit::ben().mesgul());
}

// A series faster than the screen: the backlog plays quickly, so the screen
// stays a few moves behind the game at most, and catches up in order.
TEST_F(TahtaEkraniTest, ZarYarisiBirikmeyiHizlaOynar)
{
    SahteZarYarisi z(QStringLiteral("yilan_merdiven"));
    z.oyuncularKur({0, 1, 2});
    z.konumlar = {0, 0, 0};
    auto* gorunum = sayfadaGoster(new ZarYarisiGorunum(z));
    ZarYarisiTahtasi* t = gorunum->tahta();
    std::size_t enUzun = 0;
    // A move every second, each with dice and the long way up the 28 ladder.
    for (int i = 0; i < 30; ++i) {
        const std::size_t k = std::size_t(i % 3);
        z.konumlar[k] = z.konumlar[k] == 84 ? 27 : 84;
        z.zarlar = {int(i % 6) + 1};
        emit z.bildirici()->degisti();
        isle(1000);
        enUzun = std::max(enUzun, t->kuyruk());
        ASSERT_LE(t->kuyruk(), ZarYarisiTahtasi::hizliEsigi + 2) << i;
    }
    EXPECT_GE(enUzun, ZarYarisiTahtasi::hizliEsigi);
    for (int i = 0; i < 600 && ZarKilit::ben().mesgul(); ++i)
        isle(50);
    EXPECT_FALSE(ZarKilit::ben().mesgul());
    EXPECT_EQ(t->gosterilen(), z.konumlar);
}

}  // namespace
