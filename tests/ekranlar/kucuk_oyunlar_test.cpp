// The board-screen frame's shared pieces and the views of dots and boxes,
// XOX and hangman: whole games against bots played by taps under the virtual
// clock, the same views over mirrors, and their pictures.
#include "ekran_yardimcisi.h"

#include "cekirdek/motor_surucusu.h"
#include "cekirdek/ozel_sozluk.h"
#include "cekirdek/sahte_oyun.h"
#include "tema/sahte_gorunumler.h"

#include "ag/uzak_kucuk_oyunlar.h"
#include "ekranlar/gorunumler/kucuk_oyun_gorunumleri.h"
#include "ekranlar/gorunumler/tahta_cercevesi.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "ekranlar/parcalar/q_klavye.h"
#include "ekranlar/parcalar/tahta_ekranlari.h"
#include "oyun_cekirdegi/asmaca_motoru.h"
#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/nokta_kutu_motoru.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "oyun_cekirdegi/xox_motoru.h"
#include "tema/boyayicilar/bitis.h"
#include "tema/boyayicilar/izgara_boyayicilari.h"
#include "tema/boyayicilar/kelime_ogeleri.h"
#include "tema/boyayicilar/nokta_boyayici.h"

#include <QLabel>

#include <functional>
#include <map>

namespace {

// Any game by its id, for what depends on the id alone.
class KodluOyun : public SahteOyun {
public:
    // Keeps the id it is given; every other answer comes from SahteOyun's defaults, so a helper
    // that looks at oyunKodu alone sees only this value.
    explicit KodluOyun(QString kod)
        : _kod(std::move(kod))
    {
    }
    QString oyunKodu() const override { return _kod; }

private:
    QString _kod;
};

// A hangman round as a faulty host or a test wants it.
class SahteAsmaca : public SahteOyun, public AsmacaGorunumu {
public:
    // Public fields the tests set directly; the overrides below just hand them back, and a view
    // learns of a change only when the test emits bildirici()->degisti().
    QStringList harfler;
    QStringList dogrular;
    QStringList yanlislar;
    QString kelime;
    bool bitmis = false;
    // One entry per tile, an empty string for a hidden one, so the number of entries sets how many
    // tiles the view builds while the round runs.
    QStringList maske() const override { return harfler; }
    const QStringList& dogru() const override { return dogrular; }
    const QStringList& yanlis() const override { return yanlislar; }
    // The error count is derived from the wrong letters, so adding to yanlislar raises it; the
    // limit is fixed at 6.
    int hata() const override { return int(yanlislar.size()); }
    int maxHata() const override { return 6; }
    // Round 1 of 3, so a finished round here is never the last one.
    int tur() const override { return 1; }
    int toplamTur() const override { return 3; }
    bool turBitti() const override { return bitmis; }
    const QString& cozum() const override { return kelime; }
    // Refuses every guess, so a tap on the keyboard never changes this state.
    bool harfSoyle(const QString&) override { return false; }
};

// One action a mirror handed to its send callback: the action name and its JSON value, kept in
// order so tests can check both.
struct Gonderilen {
    QString eylem;
    Json deger;
};

class KucukOyunTesti : public EkranTesti {
protected:
    // The screen fixture is torn down first; then the engine is disposed, but only in tests that
    // made one, since motor stays null in tests built over fakes.
    void TearDown() override
    {
        EkranTesti::TearDown();
        if (motor)
            motor->dispose();
    }

    // First TahtaKutusu under the widget, or null for a view without one, which the mirror test
    // checks before tapping.
    TahtaKutusu* tahta(QWidget* kok) { return kok->findChild<TahtaKutusu*>(); }

    // Taps the board at a point of the board's own box.
    void dokun(TahtaKutusu* t, QPointF yer)
    {
        // ASSERT_NE in a void helper ends only this helper, not the calling test.
        ASSERT_NE(t, nullptr);
        // kutu() is the board's square inside the widget, so yer is measured from its top-left;
        // the hucreOrtasi and kenarOrtasi points below are built in that frame, and isle() then
        // lets the tap take effect.
        QTest::mouseClick(t, Qt::LeftButton, Qt::NoModifier, (t->kutu().topLeft() + yer).toPoint());
        isle();
    }

    QString metin(QWidget* kok, const char* ad)
    {
        auto* e = kok->findChild<QLabel*>(QString::fromLatin1(ad));
        // "<yok>" when the label is missing, so a check that expects an empty line cannot pass
        // just because the label is gone.
        return e ? e->text() : QStringLiteral("<yok>");
    }

    // Moves the clock until the seat of this device may act or the game ends.
    void siraniBekle(const std::function<bool()> oynayabilir)
    {
        // At most 2000 steps of 100 ms, that is 200 s of virtual clock; it stops as soon as the
        // seat may act or the engine ends, and dereferences motor, so it needs a test that set
        // one.
        for (int i = 0; i < 2000 && !oynayabilir() && !motor->bitti(); ++i)
            isle(100);
    }

    // The engine a test plays against, owned by the fixture and disposed in TearDown.
    std::unique_ptr<OyunMotoru> motor;
};

// The point between two dots of the dots-and-boxes board.
QPointF kenarOrtasi(const NoktaGorunumu& g, bool yatay, int r, int c, QSizeF boyut)
{
    // Uses the painter's own dot positions, so the computed tap point matches what is drawn at
    // this board size.
    const NoktaBoyayici b{.gorunum = g};
    // A horizontal edge at (r, c) joins dots (r, c) and (r, c+1), a vertical one joins (r, c) and
    // (r+1, c); the tap point is their midpoint.
    return (b._nokta(r, c, boyut) + (yatay ? b._nokta(r, c + 1, boyut) : b._nokta(r + 1, c, boyut))) / 2;
}

// First undrawn edge, marked -1: horizontal rows first, then vertical ones; nullopt once every
// edge is drawn.
std::optional<NoktaKenari> bosKenar(const NoktaGorunumu& g)
{
    for (int r = 0; r < int(g.yatay().size()); ++r)
        for (int c = 0; c < int(g.yatay()[r].size()); ++c)
            if (g.yatay()[r][c] == -1)
                return NoktaKenari{true, r, c};
    for (int r = 0; r < int(g.dikey().size()); ++r)
        for (int c = 0; c < int(g.dikey()[r].size()); ++c)
            if (g.dikey()[r][c] == -1)
                return NoktaKenari{false, r, c};
    return std::nullopt;
}

int kenarDegeri(const NoktaGorunumu& g, const NoktaKenari& k)
{
    // -1 while undrawn; after seat 0 draws it the tests expect 0.
    return (k.yatay ? g.yatay() : g.dikey())[k.satir][k.sutun];
}

QPointF hucreOrtasi(int hucre, QSizeF boyut)
{
    // Row-major cells of a 3×3 grid: cell 4 is row 1, column 1, at (1.5·w/3, 1.5·h/3), the exact
    // centre; cell 5 is row 1, column 2, at (2.5·w/3, 1.5·h/3).
    return {(hucre % 3 + 0.5) * boyut.width() / 3, (hucre / 3 + 0.5) * boyut.height() / 3};
}

}  // namespace

TEST(TahtaEkranlari, EndDelayFollowsTheGame)
{
    // The two games at 13000 ms and the others at 4500 ms; any catalogue game missing from this
    // map must get 0.
    const std::map<QString, int> beklenen{
        {QStringLiteral("kaz"), 13000},          {QStringLiteral("yilan_merdiven"), 13000},
        {QStringLiteral("xox"), 4500},           {QStringLiteral("nokta_kutu"), 4500},
        {QStringLiteral("mangala"), 4500},       {QStringLiteral("reversi"), 4500},
        {QStringLiteral("dama"), 4500},          {QStringLiteral("satranc"), 4500},
        {QStringLiteral("dort_baglanti"), 4500}, {QStringLiteral("degirmen"), 4500},
        {QStringLiteral("ultimate_xox"), 4500},  {QStringLiteral("ludo"), 4500},
        {QStringLiteral("amiral"), 4500},
    };
    for (const OyunTanimi& t : oyun_tanimlari::oyunlar()) {
        const auto it = beklenen.find(t.id);
        // it == end() turns an absent id into an expected 0, so a game added to the catalogue
        // without a delay passes without a map entry.
        EXPECT_EQ(tahta_ekranlari::bitisGecikmesi(KodluOyun(t.id)), it == beklenen.end() ? 0 : it->second)
            << t.id.toStdString();
    }
    // An id the catalogue does not know also gets no delay.
    EXPECT_EQ(tahta_ekranlari::bitisGecikmesi(KodluOyun(QStringLiteral("bilinmeyen"))), 0);
    // Every game with a non-zero delay is in the catalogue.
    for (const auto& [id, ms] : beklenen)
        EXPECT_NE(oyun_tanimlari::oyunBul(id), nullptr) << id.toStdString();
}

// The end shows the last board beside the podium in every game but draw and
// guess, and in one this build does not know.
TEST(TahtaEkranlari, TheEndShowsTheLastBoardButInDrawAndGuess)
{
    for (const OyunTanimi& t : oyun_tanimlari::oyunlar())
        EXPECT_EQ(sonTahtaGosterilir(KodluOyun(t.id)), t.id != QLatin1String("ciz_tahmin")) << t.id.toStdString();
    // An unknown id falls to the default, showing the board.
    EXPECT_TRUE(sonTahtaGosterilir(KodluOyun(QStringLiteral("bilinmeyen"))));
}

TEST(TahtaEkranlari, KingStepsAndScoreLine)
{
    // Four fixed results of kralAdimi, including a negative first argument and two equal
    // arguments, both giving 1.
    EXPECT_EQ(tahta_ekranlari::kralAdimi(-1, 27), 1);
    EXPECT_EQ(tahta_ekranlari::kralAdimi(0, 63), 7);
    EXPECT_EQ(tahta_ekranlari::kralAdimi(10, 13), 3);
    EXPECT_EQ(tahta_ekranlari::kralAdimi(9, 9), 1);
    SahteOyun o;
    // Seats 0 and 1 carry the names Ali and Ece, as the expected line shows.
    o.oyuncularKur({0, 1});
    o.puanlar = {3};  // a short list from a faulty host
    // The second seat has no score in the list and is shown with 0 rather than skipped.
    EXPECT_EQ(tahta_ekranlari::skorSatiri(o), QStringLiteral("Ali: 3   Ece: 0"));
}

TEST(QKlavye, KeySizesFollowWidthAndShape)
{
    const auto dikey300 = QKlavye::olcu(300, false, 900);
    // At width 300 the key width is 260/11, about 23.64, not a whole number, hence EXPECT_NEAR.
    EXPECT_NEAR(dikey300.genislik, 260.0 / 11, 1e-9);
    EXPECT_EQ(dikey300.yukseklik, 30);
    const auto dikey500 = QKlavye::olcu(500, false, 900);
    EXPECT_EQ(dikey500.genislik, 38);
    // At width 500 the height 45.6 is 1.2 times the 38 width.
    EXPECT_NEAR(dikey500.yukseklik, 45.6, 1e-9);
    EXPECT_EQ(QKlavye::olcu(500, true, 390).yukseklik, 26);
    EXPECT_EQ(QKlavye::olcu(800, true, 1080).genislik, 34);
}

TEST_F(KucukOyunTesti, FrameShowsTheBoardScreenOfBoardGamesAndNothingForOthers)
{
    // A memory game with seat 1 flagged as a bot, shown inside the frame.
    auto gorunum = motorOlustur(QStringLiteral("hafiza"), {}, testOyunculari({false, true}));
    auto* cerceve = sayfadaGoster(new TahtaOyunGorunumu(*gorunum, true));
    auto* ekran = cerceve->findChild<QWidget*>(QStringLiteral("hafizaGorunum"));
    ASSERT_NE(ekran, nullptr);
    EXPECT_TRUE(ekran->isVisible());
    // -1 while the game runs: the end clock has not started.
    EXPECT_EQ(cerceve->saat()->ms(), -1);
    kaydet(resim(), QStringLiteral("tahta_cercevesi_1280x720"));

    // A game id that has no board screen: the frame builds no hafiza view for it.
    KodluOyun digeri(QStringLiteral("adam_asmaca"));
    TahtaOyunGorunumu bos(digeri, true);
    EXPECT_EQ(bos.findChild<QWidget*>(QStringLiteral("hafizaGorunum")), nullptr);
    // This engine is not in motor, so the test disposes it itself.
    gorunum->dispose();
}

TEST_F(KucukOyunTesti, FrameRunsTheEndClockWhenTheGameEnds)
{
    SahteXox x;
    x.oyuncularKur({0, 1});
    auto* cerceve = sayfadaGoster(new TahtaOyunGorunumu(x, true));
    isle(1000);
    EXPECT_EQ(cerceve->saat()->ms(), -1);
    // Only the flag plus the change signal starts the end clock.
    x.bittiMi = true;
    emit x.bildirici()->degisti();
    isle(1000);
    // After 1000 ms the clock has run near that long and has not yet reached the end of the
    // animation.
    EXPECT_GE(cerceve->saat()->ms(), 900);
    EXPECT_LT(cerceve->saat()->ms(), bitisAnimSuresi);
    isle(4000);
    // 4000 ms more and it stays at the rest value instead of running on.
    EXPECT_EQ(cerceve->saat()->ms(), bitisDinlenme);

    TahtaOyunGorunumu durgun(x, false);
    // Built with false as second argument, the frame's clock starts at the rest value.
    EXPECT_EQ(durgun.saat()->ms(), bitisDinlenme);
}

TEST_F(KucukOyunTesti, XoxPlayedByTapsAgainstABot)
{
    motor = carkiSecen<XoxMotoru>(0, {}, testOyunculari({false, true}));
    auto& x = dynamic_cast<XoxMotoru&>(*motor);
    auto* gorunum = sayfadaGoster(new XoxGorunum(x, true));
    TahtaKutusu* t = tahta(gorunum);
    // The marking line names the players behind X and O before any move.
    EXPECT_EQ(metin(gorunum, "isaretSatiri"), QStringLiteral("X: Oyuncu 1 · O: Oyuncu 2"));

    bool araGoruldu = false;
    bool resimAlindi = false;
    int hamleler = 0;
    // The between-rounds text lasts only briefly, so a listener records it when it appears rather
    // than relying on the loop to catch it.
    x.dinle(gorunum, [&] {
        if (x.turBitti() && !x.bitti())
            araGoruldu = metin(gorunum, "siraSatiri") == QStringLiteral("Sonraki tur birazdan…");
    });
    // Each pass waits for this seat's turn in a running round, checks the prompt, tests a stray
    // tap, then takes the first free cell.
    while (!x.bitti()) {
        siraniBekle([&] { return x.benimSiram() && !x.turBitti(); });
        if (x.bitti())
            break;
        EXPECT_EQ(metin(gorunum, "siraSatiri"), QStringLiteral("Oyuncu 1: bir kareye dokun"));
        const auto tahtaOnce = x.tahta();
        // Off the board (the widget is wider than its square) nothing happens.
        QTest::mouseClick(t, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        ASSERT_EQ(x.tahta(), tahtaOnce);
        // -1 marks a free cell; the first one found is the move.
        int bos = 0;
        while (x.tahta()[bos] != -1)
            ++bos;
        // The hit test maps the cell centre back to the same index before the real tap.
        ASSERT_EQ(XoxBoyayici::hucreBul(hucreOrtasi(bos, t->kutu().size()), t->kutu().size()), bos);
        dokun(t, hucreOrtasi(bos, t->kutu().size()));
        // 0 is seat 0's mark, this device's.
        ASSERT_EQ(x.tahta()[bos], 0) << "the tap took the cell";
        ++hamleler;
        // One picture after the second move.
        if (hamleler == 2 && !resimAlindi) {
            resimAlindi = true;
            resimler(QStringLiteral("xox_oyun"));
        }
        // On the bot's turn a tap on a free cell does nothing.
        if (!x.benimSiram() && !x.turBitti() && !x.bitti()) {
            int serbest = 0;
            while (x.tahta()[serbest] != -1)
                ++serbest;
            const auto once = x.tahta();
            dokun(t, hucreOrtasi(serbest, t->kutu().size()));
            ASSERT_EQ(x.tahta(), once);
        }
    }
    EXPECT_TRUE(araGoruldu);
    EXPECT_GE(hamleler, 3);
    // The last round's end promises no next round.
    EXPECT_EQ(metin(gorunum, "siraSatiri"), QString());
    resimler(QStringLiteral("xox_bitti"));
}

TEST_F(KucukOyunTesti, DotsAndBoxesPlayedByTapsAgainstABot)
{
    motor = carkiSecen<NoktaKutuMotoru>(0, {}, testOyunculari({false, true}));
    auto& n = dynamic_cast<NoktaKutuMotoru&>(*motor);
    auto* gorunum = sayfadaGoster(new NoktaGorunum(n, true));
    TahtaKutusu* t = tahta(gorunum);
    int hamleler = 0;
    while (!n.bitti()) {
        // Dots and boxes has no between-rounds pause, so waiting for the turn alone is enough.
        siraniBekle([&] { return n.benimSiram(); });
        if (n.bitti())
            break;
        EXPECT_EQ(metin(gorunum, "siraSatiri"), QStringLiteral("Oyuncu 1: iki nokta arasına dokun"));
        const auto k = bosKenar(n);
        ASSERT_TRUE(k);
        const QSizeF boyut = t->kutu().size();
        // A tap on an edge already drawn, or at the centre of a box, draws nothing.
        const auto yatayOnce = n.yatay();
        const auto dikeyOnce = n.dikey();
        // son() holds the last edge as [horizontal flag, row, column] when it has three entries;
        // tapping that drawn edge again must change nothing.
        if (n.son().size() == 3) {
            dokun(t, kenarOrtasi(n, n.son()[0] == 1, n.son()[1], n.son()[2], boyut));
            ASSERT_EQ(n.yatay(), yatayOnce);
            ASSERT_EQ(n.dikey(), dikeyOnce);
        }
        const NoktaBoyayici b{.gorunum = n};
        // The midpoint of dots (0,0) and (1,1) is the centre of the first box, away from every
        // edge.
        dokun(t, (b._nokta(0, 0, boyut) + b._nokta(1, 1, boyut)) / 2);
        ASSERT_EQ(n.yatay(), yatayOnce);
        ASSERT_EQ(n.dikey(), dikeyOnce);

        const QPointF yer = kenarOrtasi(n, k->yatay, k->satir, k->sutun, boyut);
        // The painter's hit test must map the midpoint back to the same edge before the real tap.
        ASSERT_EQ(b.kenarBul(yer, boyut), k);
        dokun(t, yer);
        ASSERT_EQ(kenarDegeri(n, *k), 0) << "the tap drew the edge";
        if (++hamleler == 4)
            resimler(QStringLiteral("nokta_oyun"));
        // If the move passed the turn to the bot, a tap on a free edge must leave it at -1.
        if (!n.benimSiram() && !n.bitti()) {
            const auto bot = bosKenar(n);
            ASSERT_TRUE(bot);
            dokun(t, kenarOrtasi(n, bot->yatay, bot->satir, bot->sutun, boyut));
            ASSERT_EQ(kenarDegeri(n, *bot), -1) << "no edge on the bot's turn";
        }
    }
    EXPECT_GE(hamleler, 4);
    // The final board names nobody to play.
    EXPECT_EQ(metin(gorunum, "siraSatiri"), QString());
    resimler(QStringLiteral("nokta_bitti"));
}

TEST_F(KucukOyunTesti, HangmanPlayedThroughTheKeyboard)
{
    // A two-word dictionary of five-letter words, with settings for length 5 and 2 rounds.
    OzelSozluk veri(QStringLiteral("kavak\nmasal\n"));
    motor = carkiSecen<AsmacaMotoru>(0, {{QStringLiteral("uzunluk"), 5}, {QStringLiteral("tur"), 2}},
                                     testOyunculari({false, true}), std::ref(veri.sozluk));
    auto& a = dynamic_cast<AsmacaMotoru&>(*motor);
    auto* gorunum = sayfadaGoster(new AsmacaGorunum(a, true));
    auto* klavye = gorunum->findChild<QKlavye*>();
    auto* harfler = gorunum->findChild<QWidget*>(QStringLiteral("harfler"));
    ASSERT_NE(klavye, nullptr);
    ASSERT_NE(harfler, nullptr);
    // The hangman keyboard has neither delete nor space key.
    EXPECT_EQ(klavye->tus(QStringLiteral("⌫")), nullptr);
    EXPECT_EQ(klavye->tus(QStringLiteral("boşluk")), nullptr);
    // The i and ı keys are labelled with their Turkish capitals İ and I.
    EXPECT_EQ(klavye->tus(QStringLiteral("i"))->text(), QStringLiteral("İ"));
    EXPECT_EQ(klavye->tus(QStringLiteral("ı"))->text(), QStringLiteral("I"));

    // A fixed guessing order; each turn takes the first letter neither right nor wrong yet.
    const QString sira = QStringLiteral("aekmslvtrnuiıoöüçğşbcdfghjpyz");
    bool bittiGoruldu = false;
    int dokunus = 0;
    while (!a.bitti()) {
        siraniBekle([&] { return a.benimSiram() && !a.turBitti(); });
        if (a.bitti())
            break;
        EXPECT_TRUE(klavye->isEnabled());
        EXPECT_EQ(harfler->findChildren<HarfKutu*>().size(), 5);
        QString harf;
        for (const QChar c : sira) {
            if (!a.dogru().contains(QString(c)) && !a.yanlis().contains(QString(c))) {
                harf = QString(c);
                break;
            }
        }
        ASSERT_FALSE(harf.isEmpty());
        // The drop sound count before the tap; exactly one more must follow.
        const auto damlalar = ses.calinanlar().count(QStringLiteral("ses/damla.mp3"));
        tikla(klavye->tus(harf));
        isle();
        ++dokunus;
        EXPECT_EQ(ses.calinanlar().count(QStringLiteral("ses/damla.mp3")), damlalar + 1);
        ASSERT_TRUE(a.dogru().contains(harf) || a.yanlis().contains(harf)) << harf.toStdString();
        if (!a.turBitti()) {
            // While the round runs, a guessed key takes one colour when right and another when
            // wrong.
            EXPECT_EQ(klavye->tusRengi(harf).rgba(), a.dogru().contains(harf) ? 0xFFA9E0B4 : 0xFFF4B6B0);
        }
        if (dokunus == 3)
            resimler(QStringLiteral("asmaca_oyun"));
        // The guess ended a round that was not the last.
        if (a.turBitti() && !a.bitti()) {
            // Between rounds: the whole word, the keyboard off.
            EXPECT_FALSE(klavye->isEnabled());
            EXPECT_EQ(metin(gorunum, "siraSatiri"), QStringLiteral("Sonraki tur birazdan…"));
            // Between rounds the tiles follow the solution's length.
            EXPECT_EQ(harfler->findChildren<HarfKutu*>().size(), a.cozum().size());
            bittiGoruldu = true;
        } else if (!a.benimSiram() && !a.bitti()) {
            // The bot's turn: disabled, and a tap says nothing.
            EXPECT_FALSE(klavye->isEnabled());
            const auto yanlislar = a.yanlis();
            const auto dogrular = a.dogru();
            for (const QChar c : sira) {
                if (!dogrular.contains(QString(c)) && !yanlislar.contains(QString(c))) {
                    tikla(klavye->tus(QString(c)));
                    break;
                }
            }
            EXPECT_EQ(a.yanlis(), yanlislar);
            EXPECT_EQ(a.dogru(), dogrular);
        }
    }
    EXPECT_GE(dokunus, 2);
    EXPECT_TRUE(bittiGoruldu || a.bitti());
    resimler(QStringLiteral("asmaca_bitti"));
}

TEST_F(KucukOyunTesti, HangmanTilesSizeByWordLengthAndShowTheWordAfterTheRound)
{
    struct Durum {
        int harf;
        int boy;
    };
    // Up to 8 letters the tiles are 42 wide, from 9 up 34 wide, as both the built widgets and
    // harfBoyu report.
    for (const Durum d : {Durum{1, 42}, Durum{5, 42}, Durum{8, 42}, Durum{9, 34}, Durum{14, 34}}) {
        SahteAsmaca a;
        a.oyuncularKur({0, 1});
        for (int i = 0; i < d.harf; ++i)
            a.harfler << QString();
        AsmacaGorunum g(a, true);
        const auto kutular = g.findChildren<HarfKutu*>();
        ASSERT_EQ(kutular.size(), d.harf);
        for (const HarfKutu* k : kutular)
            EXPECT_EQ(k->width(), d.boy) << d.harf;
        EXPECT_EQ(AsmacaGorunum::harfBoyu(d.harf), d.boy);
    }
    // Once the round is over the tiles come from the word, found or not.
    SahteAsmaca a;
    a.oyuncularKur({0, 1});
    a.harfler = {QStringLiteral("k"), QString(), QString()};
    a.dogrular = {QStringLiteral("k")};
    a.yanlislar = {QStringLiteral("z")};
    auto* g = sayfadaGoster(new AsmacaGorunum(a, true), {600, 900});
    auto* klavye = g->findChild<QKlavye*>();
    EXPECT_EQ(klavye->tusRengi(QStringLiteral("k")).rgba(), 0xFFA9E0B4);
    EXPECT_EQ(klavye->tusRengi(QStringLiteral("z")).rgba(), 0xFFF4B6B0);
    // A key never tried keeps a third colour, apart from right and wrong.
    EXPECT_EQ(klavye->tusRengi(QStringLiteral("a")).rgba(), 0xFFFFFDF3);
    // Ending the round and setting an 11-letter word; the view rebuilds its tiles from that word,
    // not from the 3-entry mask.
    a.bitmis = true;
    a.kelime = QStringLiteral("karakterler");
    emit a.bildirici()->degisti();
    isle();
    EXPECT_EQ(g->findChildren<HarfKutu*>().size(), 11);
    // 11 letters is past 8, so the tiles shrink to 34.
    EXPECT_EQ(g->findChildren<HarfKutu*>().front()->width(), 34);
    EXPECT_FALSE(klavye->isEnabled());
}

TEST_F(KucukOyunTesti, MirrorsSendTheTappedActions)
{
    std::vector<Gonderilen> giden;
    auto gonder = [&](const QString& eylem, const Json& deger) { giden.push_back({eylem, deger}); };

    // XOX: the host's state at the start, seat 0 to move.
    auto xm = carkiSecen<XoxMotoru>(0, {}, testOyunculari({false, false}));
    UzakXoxOyunu x([] { return 0; }, gonder);
    // The mirror takes the host engine's state as it is at the start.
    x.uygula(xm->durumJson());
    auto* xg = sayfadaGoster(new XoxGorunum(x, true));
    TahtaKutusu* t = tahta(xg);
    // Cell 4, the centre, goes out as action "xox" with value 4.
    dokun(t, hucreOrtasi(4, t->kutu().size()));
    ASSERT_EQ(giden.size(), 1u);
    EXPECT_EQ(giden[0].eylem, QStringLiteral("xox"));
    EXPECT_EQ(giden[0].deger, Json(4));
    // Seat 1 to move: a tap sends nothing.
    xm->hamle(4);
    x.uygula(xm->durumJson());
    isle();
    EXPECT_EQ(metin(xg, "siraSatiri"), QStringLiteral("Oyuncu 2 oynuyor…"));
    // With seat 1 to move, a tap by seat 0 sends nothing.
    dokun(t, hucreOrtasi(0, t->kutu().size()));
    EXPECT_EQ(giden.size(), 1u);
    xm->dispose();

    // Dots and boxes.
    giden.clear();
    auto nm = carkiSecen<NoktaKutuMotoru>(1, {}, testOyunculari({false, false}));
    // This mirror's seat is 1.
    UzakNoktaOyunu n([] { return 1; }, gonder);
    n.uygula(nm->durumJson());
    auto* ng = sayfadaGoster(new NoktaGorunum(n, true));
    t = tahta(ng);
    // The vertical edge at row 0, column 1 is sent as [0, 0, 1], the first entry 0 for vertical.
    dokun(t, kenarOrtasi(n, false, 0, 1, t->kutu().size()));
    ASSERT_EQ(giden.size(), 1u);
    EXPECT_EQ(giden[0].eylem, QStringLiteral("cizgi"));
    EXPECT_EQ(giden[0].deger, Json::array({0, 0, 1}));
    nm->dispose();

    // Hangman.
    giden.clear();
    OzelSozluk veri(QStringLiteral("kavak\n"));
    auto am = carkiSecen<AsmacaMotoru>(0, {{QStringLiteral("uzunluk"), 5}}, testOyunculari({false, false}),
                                       std::ref(veri.sozluk));
    UzakAsmacaOyunu a([] { return 0; }, gonder);
    a.uygula(am->durumJson());
    auto* ag = sayfadaGoster(new AsmacaGorunum(a, true));
    auto* klavye = ag->findChild<QKlavye*>();
    EXPECT_TRUE(klavye->isEnabled());
    // The key's letter goes out as action "asmaca".
    tikla(klavye->tus(QStringLiteral("ş")));
    ASSERT_EQ(giden.size(), 1u);
    EXPECT_EQ(giden[0].eylem, QStringLiteral("asmaca"));
    EXPECT_EQ(giden[0].deger, Json("ş"));
    am->dispose();
}

TEST_F(KucukOyunTesti, MirrorsBeforeTheirFirstStateDrawNothingAndSurviveTaps)
{
    std::vector<Gonderilen> giden;
    auto gonder = [&](const QString& eylem, const Json& deger) { giden.push_back({eylem, deger}); };
    // No uygula call yet: each mirror has no state when its view is built.
    UzakXoxOyunu x([] { return 0; }, gonder);
    UzakNoktaOyunu n([] { return 0; }, gonder);
    UzakAsmacaOyunu a([] { return 0; }, gonder);
    const QList<std::pair<QString, std::function<QWidget*()>>> gorunumler{
        {QStringLiteral("xox"), [&] { return new XoxGorunum(x, true); }},
        {QStringLiteral("nokta"), [&] { return new NoktaGorunum(n, true); }},
        {QStringLiteral("asmaca"), [&] { return new AsmacaGorunum(a, true); }},
    };
    for (const auto& [ad, yap] : gorunumler) {
        for (const QSize boyut : {QSize(1280, 720), QSize(600, 900)}) {
            QWidget* g = sayfadaGoster(yap(), boyut);
            const QImage r = resim();
            EXPECT_FALSE(r.isNull()) << ad.toStdString();
            // The hangman view may have no board box, so a tap is made only where one exists.
            if (TahtaKutusu* t = tahta(g))
                dokun(t, QPointF(t->kutu().width() / 2, t->kutu().height() / 2));
        }
    }
    // No count of sent actions is required; the test passes when every view draws and takes a tap.
    SUCCEED() << giden.size() << " actions sent";
}

TEST_F(KucukOyunTesti, BoardSitsLeftInLandscapeAndOnTopInPortrait)
{
    SahteXox x;
    x.oyuncularKur({0, 1});
    SahteAsmaca a;
    a.oyuncularKur({0, 1});
    // Two hidden tiles, enough for the hangman view to lay out.
    a.harfler = {QString(), QString()};
    struct Durum {
        const char* ad;
        std::function<QWidget*()> yap;
        const char* tahtaAdi;
        const char* panelAdi;
    };
    const std::vector<Durum> durumlar{
        {"xox", [&] { return new XoxGorunum(x, true); }, "tahtaKutusu", "siraSatiri"},
        {"asmaca", [&] { return new AsmacaGorunum(a, true); }, "daragaci", "qKlavye"},
    };
    for (const Durum& d : durumlar) {
        QWidget* g = sayfadaGoster(d.yap());
        // Top-left corners of the board and the panel in the view's coordinates.
        auto yerler = [&] {
            auto* t = g->findChild<QWidget*>(QString::fromLatin1(d.tahtaAdi));
            auto* p = g->findChild<QWidget*>(QString::fromLatin1(d.panelAdi));
            EXPECT_TRUE(t && p && t->isVisible() && p->isVisible()) << d.ad;
            return std::pair{t->mapTo(g, QPoint(0, 0)), p->mapTo(g, QPoint(0, 0))};
        };
        auto [tahta, panel] = yerler();
        EXPECT_LT(tahta.x(), panel.x()) << d.ad;
        // Turned to portrait the same widgets stack.
        pencere->resize(600, 900);
        isle();
        std::tie(tahta, panel) = yerler();
        EXPECT_LT(tahta.y(), panel.y()) << d.ad;
        // In portrait the panel starts in the left half of the 600-wide window.
        EXPECT_LT(panel.x(), 300) << d.ad;
        // And back.
        pencere->resize(1280, 720);
        isle();
        std::tie(tahta, panel) = yerler();
        EXPECT_LT(tahta.x(), panel.x()) << d.ad;
    }
}

TEST_F(KucukOyunTesti, KeyboardSpecialKeysAndTheStatusLines)
{
    QStringList olaylar;
    // One callback for letters, one for delete, one for space; each records what it got.
    auto* klavye = new QKlavye(
        true, [&](const QString& h) { olaylar << h; }, [&] { olaylar << QStringLiteral("sil"); },
        [&] { olaylar << QStringLiteral("bosluk"); });
    sayfadaGoster(klavye, {600, 900});
    ASSERT_NE(klavye->tus(QStringLiteral("⌫")), nullptr);
    ASSERT_NE(klavye->tus(QStringLiteral("boşluk")), nullptr);
    // Letter keys make the drop sound before their action; special keys never do.
    tikla(klavye->tus(QStringLiteral("ğ")));
    tikla(klavye->tus(QStringLiteral("⌫")));
    tikla(klavye->tus(QStringLiteral("boşluk")));
    EXPECT_EQ(olaylar, (QStringList{QStringLiteral("ğ"), QStringLiteral("sil"), QStringLiteral("bosluk")}));
    // Only the ğ tap played the drop sound.
    EXPECT_EQ(ses.calinanlar().count(QStringLiteral("ses/damla.mp3")), 1);
    // Keys are 38 wide at this width; the delete key 1.6 of them, the space key 6.
    EXPECT_EQ(klavye->tus(QStringLiteral("a"))->width(), 38);
    EXPECT_EQ(klavye->tus(QStringLiteral("⌫"))->width(), 61);
    EXPECT_EQ(klavye->tus(QStringLiteral("boşluk"))->width(), 228);
    // A disabled keyboard delivers no letter, so the event list stays at 3.
    klavye->setEnabled(false);
    tikla(klavye->tus(QStringLiteral("a")));
    EXPECT_EQ(olaylar.size(), 3);

    SahteOyun o;
    o.oyuncularKur({0, 1});
    // Seat 1 is Ece; {ad} in the template is replaced with the name.
    o.siraKoltugu = 1;
    std::unique_ptr<QWidget> satir(
        tahta_ekranlari::siraSatiri(o, QStringLiteral("{ad}: sıra sende"), QStringLiteral("{ad} düşünüyor…")));
    auto* sira = satir->findChild<QLabel*>(QStringLiteral("siraSatiri"));
    auto* mesaj = satir->findChild<Mesaj*>();
    EXPECT_EQ(sira->text(), QStringLiteral("Ece: sıra sende"));
    // Not this device's turn, so the second template is used; seat 7 has no player, so {ad}
    // becomes empty.
    o.benimMi = false;
    o.siraKoltugu = 7;  // no such seat: no name
    emit o.bildirici()->degisti();
    EXPECT_EQ(sira->text(), QStringLiteral(" düşünüyor…"));
    // The message line below keeps a height of 22.
    EXPECT_EQ(mesaj->height(), 22);
}

TEST_F(KucukOyunTesti, XoxPlayedThroughAMirrorAgainstTheHostsBot)
{
    // The host's engine with a bot at seat 1; the joined device at seat 0 sees
    // every state through its mirror and its taps reach the engine as the
    // room bridge would hand them over.
    motor = carkiSecen<XoxMotoru>(0, {}, testOyunculari({false, true}));
    auto& xm = dynamic_cast<XoxMotoru&>(*motor);
    // -1, so the host's device has no seat and its taps cannot play.
    xm.yerelKoltuk = -1;  // the host's own device has no seat here
    int gelen = 0;
    // The mirror's send callback hands each action straight to the engine as a move.
    UzakXoxOyunu x([] { return 0; }, [&](const QString& eylem, const Json& deger) {
        ASSERT_EQ(eylem, QStringLiteral("xox"));
        ++gelen;
        xm.hamle(deger.get<int>());
    });
    x.uygula(xm.durumJson());
    // Every engine change is pushed back to the mirror, which the view watches.
    xm.dinle(&xm, [&] { x.uygula(xm.durumJson()); });
    auto* g = sayfadaGoster(new XoxGorunum(x, true), {600, 900});
    TahtaKutusu* t = tahta(g);
    while (!x.bitti()) {
        // The same wait as siraniBekle, but on the mirror's state rather than the engine's.
        for (int i = 0; i < 2000 && !(x.benimSiram() && !x.turBitti()) && !x.bitti(); ++i)
            isle(100);
        if (x.bitti())
            break;
        int bos = 0;
        while (x.tahta()[bos] != -1)
            ++bos;
        dokun(t, hucreOrtasi(bos, t->kutu().size()));
        ASSERT_EQ(x.tahta()[bos], 0);
    }
    EXPECT_TRUE(xm.bitti());
    // At least three of this seat's moves reached the engine through the mirror.
    EXPECT_GE(gelen, 3);
    kaydet(resim(), QStringLiteral("xox_ayna_bitti_600x900"));
}
