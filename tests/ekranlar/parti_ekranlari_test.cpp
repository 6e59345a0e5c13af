// The party games' board screens in the board-screen frame: memory played by
// taps to the end against a bot, a knockout to the champion through a bye,
// battleship from placement to the battle, a draw-and-guess round between
// the host's drawer and a guesser, on the virtual clock; views from a faulty
// host; and their pictures.
#include "ekran_yardimcisi.h"
#include "oyun_ekrani_yardimcisi.h"
#include "parti_dokunuslari.h"

#include "cekirdek/motor_surucusu.h"
#include "cekirdek/sahte_oyun.h"

#include "ag/uzak_parti_oyunlari.h"
#include "ekranlar/gorunumler/amiral_gorunumu.h"
#include "ekranlar/gorunumler/ciz_gorunumu.h"
#include "ekranlar/gorunumler/hafiza_gorunumu.h"
#include "ekranlar/gorunumler/makas_gorunumu.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "ekranlar/oyun/oyun_ekrani.h"
#include "ekranlar/oyun/oyun_ogeleri.h"
#include "ekranlar/parcalar/akis.h"
#include "ekranlar/parcalar/tahta_ekranlari.h"
#include "oyun_cekirdegi/amiral_motoru.h"
#include "oyun_cekirdegi/ciz_motoru.h"
#include "oyun_cekirdegi/hafiza_motoru.h"
#include "oyun_cekirdegi/makas_motoru.h"
#include "soru_bankasi/metin.h"
#include "tema/boyayicilar/parti_boyayicilari.h"
#include "tema/ogeler/cizgi_kutu.h"
#include "tema/ogeler/kalem_buton.h"
#include "tema/ogeler/tek_satir_yazi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <cmath>
#include <cstdio>


namespace {

struct Surus;

class PartiTesti : public EkranTesti {
protected:
    void TearDown() override
    {
        EkranTesti::TearDown();
        if (motor)
            motor->dispose();
    }

    // Keeps the engine for the tear-down; this device is the host, seat 0.
    template <typename Motor>
    Motor& hostMotoru(std::unique_ptr<Motor> yeni)
    {
        yeni->yerelKoltuk = 0;
        Motor& m = *yeni;
        motor = std::move(yeni);
        return m;
    }

    // The game's area from the views' table, on the paper of a page.
    QWidget* goster(OyunGorunumu& oyun, QSize boyut = {1280, 720})
    {
        baslat(boyut);
        auto* sayfaW = new QWidget;
        QWidget* gorunum = OyunEkrani::oyunGorunumu(oyun, true);
        sayfa::kagidaKoy(sayfaW, gorunum);
        gezgin().itele(sayfaW);
        isle();
        return gorunum;
    }

    // The text of the visible label of that name, "<yok>" without one.
    static QString metin(QWidget* kok, const QString& ad)
    {
        const QLabel* e = oyun_ekrani_testi::gorunen<QLabel>(kok, ad);
        return e ? e->text() : QStringLiteral("<yok>");
    }

    // Moves the clock in steps until the condition holds; false after the
    // virtual deadline.
    bool bekle(const std::function<bool()>& kosul, qint64 enFazlaMs = 600'000)
    {
        for (qint64 gecen = 0; !kosul(); gecen += 50) {
            if (gecen > enFazlaMs)
                return false;
            isle(50);
        }
        return true;
    }

    void resimler(const QString& ad)
    {
        for (const QSize boyut : {QSize(1280, 720), QSize(600, 900)}) {
            pencere->resize(boyut);
            isle();
            kaydet(resim(), QStringLiteral("oyun_%1_%2x%3").arg(ad).arg(boyut.width()).arg(boyut.height()));
        }
        pencere->resize(1280, 720);
        isle();
    }

    void hucreyeDokun(TahtaKutusu* t, int hucre)
    {
        parti_dokunuslari::denizeDokun(t, hucre);
        isle();
    }

    int calinan(const QString& yol) const { return int(ses.calinanlar().count(yol)); }

    // Draws the hand's strokes on the drawer's canvas with the mouse's
    // events on the virtual clock, then holds the picture to the picture of
    // every move.
    void surusuCiz(const CizMotoru& m, QWidget* tuval, const Surus& surus);

    std::unique_ptr<OyunMotoru> motor;
};

// ---------------------------------------------------------------- memory

TEST(HafizaBoyayici, CardSideFollowsTheAreaWithinItsBounds)
{
    struct Durum {
        int n, sutun;
        QSizeF alan;
        qreal olcek, kenar;
    };
    const Durum durumlar[] = {
        {16, 4, {400, 400}, 1, 95.5}, {24, 6, {300, 300}, 1, 45}, {24, 6, {150, 150}, 1, 24},
        {8, 4, {1000, 1000}, 1, 170}, {7, 3, {300, 300}, 1, 96},  {0, 4, {400, 400}, 1, 0},
        {16, 0, {400, 400}, 1, 0},    {16, -2, {400, 400}, 1, 0},
        // On the TV the gaps and the bounds grow with the scale.
        {8, 4, {1000, 1000}, 2, 241}, {24, 6, {150, 150}, 2, 48}, {16, 4, {400, 400}, 2, 91},
    };
    for (const auto& d : durumlar)
        EXPECT_DOUBLE_EQ(HafizaBoyayici::kartBoyu(d.n, d.sutun, d.alan, d.olcek), d.kenar)
            << d.n << " " << d.sutun << " " << d.olcek;
}

// A memory view as a faulty host may send it.
class SahteHafiza : public SahteOyun, public HafizaGorunumu {
public:
    int sutunlar = 0;
    std::vector<int> yuzler;
    std::vector<int> acikKartlar;
    std::vector<int> sahipler;
    int acilan = -1;
    int sutun() const override { return sutunlar; }
    std::vector<int> yuz() const override { return yuzler; }
    const std::vector<int>& acik() const override { return acikKartlar; }
    const std::vector<int>& sahip() const override { return sahipler; }
    bool bekliyor() const override { return false; }
    bool ac(int kart) override
    {
        acilan = kart;
        return false;
    }
    QString oyunKodu() const override { return QStringLiteral("hafiza"); }
};

TEST_F(PartiTesti, MemoryFromAFaultyHostDrawsWhatItCanAndTakesNoWrongTap)
{
    SahteHafiza h;
    h.oyuncularKur({0, 1});
    h.yuzler = {3, -1, 5, -1, 99, -1};
    h.sahipler = {7, -1};  // a seat that does not exist, a short list
    h.sutunlar = 0;
    QWidget* g = goster(h);
    auto* t = g->findChild<HafizaTahtasi*>();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->kartKutusu(0).isEmpty()) << "no columns: no grid";
    QTest::mouseClick(t, Qt::LeftButton, Qt::NoModifier, t->rect().center());
    EXPECT_EQ(h.acilan, -1);
    resim();

    h.sutunlar = 3;
    h.bildirici()->notifyListeners();
    isle(400);
    ASSERT_FALSE(t->kartKutusu(5).isEmpty());
    resim();
    // A face-up card takes no tap; a face-down one asks the view.
    ASSERT_TRUE(parti_dokunuslari::kartaDokun(g, 0));
    EXPECT_EQ(h.acilan, -1);
    ASSERT_TRUE(parti_dokunuslari::kartaDokun(g, 5));
    EXPECT_EQ(h.acilan, 5);
}

TEST_F(PartiTesti, MemoryPlayedByTapsToTheEnd)
{
    HafizaMotoru& m = hostMotoru(carkiSecen<HafizaMotoru>(0, {{QStringLiteral("cift"), 6}}, testOyunculari({false, true})));
    QWidget* g = goster(m);
    auto* t = g->findChild<HafizaTahtasi*>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(metin(g, QStringLiteral("siraSatiri")), QStringLiteral("Oyuncu 1: bir kart aç"));

    parti_dokunuslari::HafizaBellegi bellek;
    Rastgele rastgele(3);
    const auto dokun = [&](int kart) {
        ASSERT_TRUE(parti_dokunuslari::kartaDokun(g, kart));
        isle();
    };
    const auto sec = [&] { return bellek.sec(m, rastgele); };

    bool botSirasiDenendi = false;
    bool bekleyenDenendi = false;
    bool flipGoruldu = false;
    for (int hamle = 0; !m.bitti(); ++hamle) {
        ASSERT_LT(hamle, 200);
        ASSERT_TRUE(bekle([&] {
            bellek.ogren(m);
            if (!botSirasiDenendi && !m.benimSiram() && !m.bekliyor() && !m.bitti()) {
                // The bot's turn: a tap turns nothing.
                const auto once = m.yuz();
                if (const int k = sec(); k >= 0)
                    dokun(k);
                EXPECT_EQ(m.yuz(), once);
                botSirasiDenendi = true;
            }
            return m.bitti() || (m.benimSiram() && !m.bekliyor());
        }));
        if (m.bitti())
            break;
        // A face-up card takes no tap.
        const auto yuz = m.yuz();
        for (int i = 0; i < int(yuz.size()); ++i) {
            if (yuz[std::size_t(i)] > 0) {
                dokun(i);
                EXPECT_EQ(m.yuz(), yuz);
                break;
            }
        }
        const int kart = sec();
        ASSERT_GE(kart, 0);
        const std::size_t acikOnce = m.acik().size();
        dokun(kart);
        ASSERT_GT(m.yuz()[std::size_t(kart)], 0) << "the tapped card turned up";
        if (!flipGoruldu) {
            EXPECT_LT(t->flip(kart), 1);
            isle(HafizaTahtasi::flipMs + 50);
            EXPECT_EQ(t->flip(kart), 1);
            flipGoruldu = true;
        }
        bellek.ogren(m);
        if (hamle == 5)
            resimler(QStringLiteral("hafiza_orta"));
        if (acikOnce == 1 && m.bekliyor() && !bekleyenDenendi) {
            // A pair on show: no card turns.
            const auto once = m.yuz();
            for (int i = 0; i < int(once.size()); ++i) {
                if (once[std::size_t(i)] < 0) {
                    dokun(i);
                    break;
                }
            }
            EXPECT_EQ(m.yuz(), once);
            bekleyenDenendi = true;
        }
    }
    EXPECT_TRUE(botSirasiDenendi);
    EXPECT_TRUE(bekleyenDenendi);
    // Every pair dripped, whoever took it.
    EXPECT_EQ(calinan(QStringLiteral("ses/damla.mp3")), 6);
    EXPECT_GT(calinan(QStringLiteral("ses/tik.wav")), 0);
    EXPECT_TRUE(metin(g, QStringLiteral("bulunanSatiri")).startsWith(QStringLiteral("Bulunan çift — Oyuncu 1: ")));
    // The last pair ends the game: nobody is named to move.
    EXPECT_EQ(metin(g, QStringLiteral("siraSatiri")), QString());
    isle(1000);
    resimler(QStringLiteral("hafiza_son"));
}

// ---------------------------------------------------------------- rock-paper-scissors

// A knockout view as a faulty host may send it.
class SahteMakas : public SahteOyun, public MakasGorunumu {
public:
    int faz() const override { return 0; }
    int tur() const override { return 1; }
    int hedef() const override { return 2; }
    const std::vector<bool>& canli() const override { return _canli; }
    const std::vector<int>& rakip() const override { return _rakip; }
    const std::vector<int>& skor() const override { return _skor; }
    const std::vector<int>& sonuc() const override { return _skor; }
    const std::vector<bool>& macBitti() const override { return _bitti; }
    std::vector<bool> secildi() const override { return {}; }
    std::vector<int> secim() const override { return {9}; }
    int ben() const override { return 0; }
    bool benSecebilirim() const override { return false; }
    bool sec(int) override { return false; }
    QString oyunKodu() const override { return QStringLiteral("tas_kagit_makas"); }

    std::vector<bool> _canli{true, true, true};
    std::vector<int> _rakip{7, 2, 1};
    std::vector<int> _skor{};
    std::vector<bool> _bitti{};
};

TEST_F(PartiTesti, BracketKeepsToTheSeatList)
{
    SahteMakas m;
    m.oyuncularKur({0, 1, 2});
    EXPECT_EQ(MakasTablo::maclar(m), (std::vector<std::pair<int, int>>{{1, 2}}));
    m._rakip = {1, 0};  // shorter than the seats
    m._canli = {true};
    EXPECT_EQ(MakasTablo::maclar(m), (std::vector<std::pair<int, int>>{{0, 1}}));
    QWidget* g = goster(m);
    EXPECT_NE(g->findChild<CizgiKutu*>(QStringLiteral("mac0_1")), nullptr);
    resim();
}

// A decided match: the winner's score in a green that reads on the row's
// pale green fill, the loser's in ink; a name longer than its side is cut
// with an ellipsis.
TEST_F(PartiTesti, DecidedMatchGreensTheWinnersScoreAndCutsALongName)
{
    SahteMakas m;
    m.oyuncularKur({0, 1});
    m.oyuncuListesi[0]->ad = QStringLiteral("Gökyüzündeuçanbalon");
    m._rakip = {1, 0};
    m._canli = {true, false};
    m._skor = {1, 0};
    m._bitti = {true, true};
    QWidget* g = goster(m, {600, 900});
    auto* tablo = g->findChild<MakasTablo*>();
    ASSERT_NE(tablo, nullptr);
    const auto skorRengi = [&](int koltuk) {
        auto* e = tablo->findChild<QLabel*>(QStringLiteral("skor%1").arg(koltuk));
        return e ? e->palette().color(QPalette::WindowText).rgba() : 0u;
    };
    EXPECT_EQ(skorRengi(0), tema::koyuYesil);
    EXPECT_EQ(skorRengi(1), tema::murekkep);
    // Against the row's fill (the pale green at 35 % over the page) the
    // winner's digits keep a contrast of at least 3:1, as large text needs.
    const auto parlaklik = [](QRgb r) {
        const auto kanal = [](int c) {
            const double v = c / 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * kanal(qRed(r)) + 0.7152 * kanal(qGreen(r)) + 0.0722 * kanal(qBlue(r));
    };
    const auto karisim = [](int y, int k) { return int(std::lround(0.35 * y + 0.65 * k)); };
    const QRgb dolgu =
        qRgb(karisim(qRed(tema::yesil), qRed(tema::kagit)), karisim(qGreen(tema::yesil), qGreen(tema::kagit)),
             karisim(qBlue(tema::yesil), qBlue(tema::kagit)));
    EXPECT_GE((parlaklik(dolgu) + 0.05) / (parlaklik(skorRengi(0)) + 0.05), 3.0);
    kaydet(resim(), QStringLiteral("oyun_tas_kagit_makas_karar_600x900"));
    pencere->resize(1280, 720);
    kaydet(resim(), QStringLiteral("oyun_tas_kagit_makas_karar_1280x720"));
    pencere->resize(600, 900);
    isle();
    auto* uzun = tablo->findChild<TekSatirYazi*>(QStringLiteral("ad0"));
    ASSERT_NE(uzun, nullptr);
    tablo->setFixedWidth(260);
    isle();
    EXPECT_TRUE(uzun->gorunen().endsWith(QStringLiteral("…"))) << uzun->gorunen().toStdString();
    EXPECT_EQ(tablo->findChild<TekSatirYazi*>(QStringLiteral("ad1"))->gorunen(), QStringLiteral("Ece"));

    // The own match still running on a narrow screen: the card's names are
    // cut the same way.
    m._bitti = {false, false};
    m.oyuncuListesi[0]->ad = QString(16, QLatin1Char('W'));
    emit m.bildirici()->degisti();
    pencere->resize(360, 700);
    isle();
    auto* kartAdi = oyun_ekrani_testi::gorunen<TekSatirYazi>(g, QStringLiteral("macAdi0"));
    ASSERT_NE(kartAdi, nullptr);
    EXPECT_TRUE(kartAdi->gorunen().endsWith(QStringLiteral("…"))) << kartAdi->gorunen().toStdString();
    EXPECT_EQ(oyun_ekrani_testi::gorunen<TekSatirYazi>(g, QStringLiteral("macAdi1"))->gorunen(), QStringLiteral("Ece"));
    kaydet(resim(), QStringLiteral("oyun_tas_kagit_makas_dar_360x700"));
}

TEST_F(PartiTesti, KnockoutToTheChampionThroughABye)
{
    MakasMotoru& m = hostMotoru(
        std::make_unique<MakasMotoru>(AyarHaritasi{{QStringLiteral("seri"), 1}}, testOyunculari({false, true, true})));
    QWidget* g = goster(m);
    auto* ekran = g->findChild<MakasGorunum*>();
    ASSERT_NE(ekran, nullptr);
    EXPECT_EQ(metin(g, QStringLiteral("baslik")), QStringLiteral("Eleme turu 1 · maçı ilk 1 galibiyet alan kazanır"));

    bool bayGoruldu = false;
    bool elGoruldu = false;
    bool ortaResim = false;
    int secim = 0;
    ASSERT_TRUE(bekle([&] {
        const QString bay = metin(g, QStringLiteral("bay"));
        if (bay != QStringLiteral("<yok>")) {
            bayGoruldu = true;
            const int bayKoltugu = bay.startsWith(QStringLiteral("Oyuncu 1")) ? 0 : -1;
            if (bayKoltugu == 0) {
                EXPECT_EQ(metin(g, QStringLiteral("macKarti")),
                          QStringLiteral("Bu turu bay geçiyorsun; diğer maçların bitmesini bekle."));
            }
        }
        if (metin(g, QStringLiteral("elSonucu")) != QStringLiteral("<yok>"))
            elGoruldu = true;
        if (m.benSecebilirim()) {
            const bool ilkSecim = !ortaResim;
            if (ilkSecim)
                resimler(QStringLiteral("tas_kagit_makas_orta"));
            ortaResim = true;
            QAbstractButton* karo = parti_dokunuslari::makasKarosu(g, secim);
            EXPECT_NE(karo, nullptr);
            if (!karo)
                return true;
            if (ilkSecim) {
                // The turn timer's second passes while the finger is down:
                // the tile stays and takes the tap.
                const QPointer<QAbstractButton> basili = karo;
                QTest::mousePress(karo, Qt::LeftButton, Qt::NoModifier, karo->rect().center());
                isle(1000);
                EXPECT_TRUE(basili);
                if (!basili)
                    return true;
                QTest::mouseRelease(karo, Qt::LeftButton, Qt::NoModifier, karo->rect().center());
                EXPECT_TRUE(m.secildi()[0]);
            } else {
                tikla(karo);
            }
            isle();
            if (m.faz() == 0) {
                // The opponent is still choosing: the own choice stays marked.
                EXPECT_EQ(ekran->secimim(), secim);
                EXPECT_EQ(metin(g, QStringLiteral("bekleme")), QStringLiteral("Seçtin ✓  Rakip bekleniyor…"));
            } else {
                EXPECT_EQ(ekran->secimim(), -1) << "a shown throw forgets the tap";
            }
            secim = (secim + 1) % 3;
        }
        return m.bitti();
    }));
    EXPECT_TRUE(bayGoruldu);
    EXPECT_TRUE(elGoruldu);
    EXPECT_TRUE(m.mesaj().endsWith(QStringLiteral(" şampiyon!")));
    EXPECT_EQ(metin(g, QStringLiteral("macKarti")), m.mesaj());
    EXPECT_EQ(metin(g, QStringLiteral("mesaj")), QStringLiteral("<yok>")) << "the end message shows once";
    EXPECT_NE(metin(g, QStringLiteral("elenenler")), QStringLiteral("<yok>"));
    EXPECT_TRUE(ortaResim);
    EXPECT_EQ(metin(g, QStringLiteral("baslik")), QStringLiteral("Eleme turu 2 · maçı ilk 1 galibiyet alan kazanır"))
        << "three players play two rounds";
    resimler(QStringLiteral("tas_kagit_makas_son"));
}

// The end shows the rounds played: a knockout of n players takes
// ceil(log2 n) rounds, whatever the byes.
class MakasTurlari : public PartiTesti, public testing::WithParamInterface<std::pair<int, int>> { };

TEST_P(MakasTurlari, EndShowsTheRoundsPlayed)
{
    const auto [oyuncu, turlar] = GetParam();
    MakasMotoru& m = hostMotoru(std::make_unique<MakasMotoru>(AyarHaritasi{{QStringLiteral("seri"), 1}},
                                                              testOyunculari(std::vector<bool>(oyuncu, true))));
    QWidget* g = goster(m);
    ASSERT_TRUE(bekle([&] { return m.bitti(); }));
    isle();
    EXPECT_EQ(metin(g, QStringLiteral("baslik")),
              QStringLiteral("Eleme turu %1 · maçı ilk 1 galibiyet alan kazanır").arg(turlar));
}

INSTANTIATE_TEST_SUITE_P(OyuncuSayisi, MakasTurlari,
                         testing::Values(std::pair{2, 1}, std::pair{3, 2}, std::pair{4, 2}, std::pair{5, 3},
                                         std::pair{8, 3}));

// ---------------------------------------------------------------- battleship

TEST(AmiralSavas, TwoSeasStackOnlyInPortrait)
{
    EXPECT_EQ(AmiralSavas::sutunSayisi(2, true), 2);
    EXPECT_EQ(AmiralSavas::sutunSayisi(2, false), 1);
    for (const bool yatay : {true, false}) {
        EXPECT_EQ(AmiralSavas::sutunSayisi(3, yatay), 2);
        EXPECT_EQ(AmiralSavas::sutunSayisi(4, yatay), 2);
    }
}

TEST_F(PartiTesti, BattleshipFromPlacementThroughWaitingToTheBattle)
{
    // Seat 1 plays on a joined device.
    AmiralMotoru& m = hostMotoru(
        std::make_unique<AmiralMotoru>(AyarHaritasi{{QStringLiteral("sure"), 5}}, testOyunculari({false, false, true})));
    QWidget* g = goster(m);
    auto* ekran = g->findChild<AmiralGorunum*>();
    ASSERT_NE(ekran, nullptr);
    EXPECT_EQ(ekran->evre(), QStringLiteral("yerlesim 0"));
    auto* y = g->findChild<AmiralYerlesim*>();
    ASSERT_NE(y, nullptr);
    TahtaKutusu* t = y->findChild<TahtaKutusu*>();
    EXPECT_EQ(metin(g, QStringLiteral("yerlesimBasligi")), QStringLiteral("Oyuncu 1: gemilerini yerleştir"));
    const auto hazirim = [&] { return buton(g, QStringLiteral("Hazırım")); };
    const auto gemi = [&](int k) { return y->gemiler()[std::size_t(k)].value_or(std::vector<int>{}); };

    // The ship of 5 tapped at column 8 lies on columns 5..9.
    hucreyeDokun(t, 28);
    EXPECT_EQ(gemi(0), (std::vector<int>{25, 26, 27, 28, 29}));
    EXPECT_EQ(y->secili(), 1);
    EXPECT_EQ(buton(g, QStringLiteral("gemi0"))->text(), QStringLiteral("■■■■■ ✓"));
    // Upright, the ship of 4 tapped on row 9 lies on rows 6..9.
    tikla(buton(g, QStringLiteral("Yön: yatay ↔")));
    isle();
    ASSERT_NE(buton(g, QStringLiteral("Yön: dikey ↕")), nullptr);
    hucreyeDokun(t, 93);
    EXPECT_EQ(gemi(1), (std::vector<int>{63, 73, 83, 93}));
    // Over another ship: refused, nothing laid.
    hucreyeDokun(t, 7);
    EXPECT_EQ(y->hata(), QStringLiteral("Gemiler üst üste olamaz."));
    EXPECT_EQ(metin(g, QStringLiteral("hata")), QStringLiteral("Gemiler üst üste olamaz."));
    EXPECT_TRUE(gemi(2).empty());
    EXPECT_EQ(y->secili(), 2);
    // A chip lifts its ship and keeps the error line.
    tikla(buton(g, QStringLiteral("gemi1")));
    isle();
    EXPECT_TRUE(gemi(1).empty());
    EXPECT_EQ(y->secili(), 1);
    EXPECT_EQ(y->hata(), QStringLiteral("Gemiler üst üste olamaz."));
    // A tap on a laid ship lifts it, whatever is selected.
    hucreyeDokun(t, 27);
    EXPECT_TRUE(gemi(0).empty());
    EXPECT_EQ(y->secili(), 0);
    EXPECT_TRUE(y->hata().isEmpty());
    ASSERT_NE(hazirim(), nullptr);
    EXPECT_FALSE(hazirim()->isEnabled());

    tikla(buton(g, QStringLiteral("Karıştır")));
    isle();
    EXPECT_EQ(y->dolu().size(), 17u);
    EXPECT_EQ(y->secili(), std::nullopt);
    EXPECT_TRUE(hazirim()->isEnabled());
    const auto karisik = y->gemiler();
    for (int hucre = 0; hucre < 100; ++hucre) {
        if (!y->dolu().contains(hucre)) {
            hucreyeDokun(t, hucre);
            break;
        }
    }
    EXPECT_EQ(y->gemiler(), karisik) << "no ship selected: an empty cell changes nothing";
    resimler(QStringLiteral("amiral_yerlesim"));
    tikla(buton(g, QStringLiteral("Temizle")));
    isle();
    EXPECT_TRUE(y->dolu().empty());
    EXPECT_EQ(y->secili(), 0);
    EXPECT_FALSE(hazirim()->isEnabled());

    tikla(buton(g, QStringLiteral("Karıştır")));
    isle();
    AmiralFilosu filo;
    for (const auto& gm : y->gemiler())
        filo.push_back(*gm);
    tikla(hazirim());
    isle();
    EXPECT_EQ(AmiralGorunumu::benimFilom, filo);
    EXPECT_EQ(ekran->evre(), QStringLiteral("bekle"));
    EXPECT_EQ(metin(g, QStringLiteral("hazir0")), QStringLiteral("✓ Oyuncu 1"));
    EXPECT_EQ(metin(g, QStringLiteral("hazir1")), QStringLiteral("… Oyuncu 2"));
    EXPECT_EQ(metin(g, QStringLiteral("hazir2")), QStringLiteral("✓ Oyuncu 3")) << "bots are ready from the start";
    resimler(QStringLiteral("amiral_bekle"));

    ASSERT_EQ(m.filoKoy(1, amiralFiloJson(filo)), std::nullopt);
    isle();
    EXPECT_EQ(ekran->evre(), QStringLiteral("savas"));
    auto* savas = g->findChild<AmiralSavas*>();
    ASSERT_NE(savas, nullptr);
    const auto deniz = [&](int i) { return savas->findChild<QWidget*>(QStringLiteral("deniz%1").arg(i)); };
    ASSERT_NE(deniz(2), nullptr);
    // With three seats the second row holds one sea beside an empty half.
    EXPECT_EQ(deniz(2)->width(), deniz(0)->width());
    EXPECT_EQ(deniz(2)->x(), deniz(0)->x());
    EXPECT_GT(deniz(2)->y(), deniz(0)->y());

    int atislarim = 0;
    bool ortaResim = false;
    ASSERT_TRUE(bekle(
        [&] {
            if (!m.benimSiram())
                return m.bitti();
            for (int i = 0; i < 3; ++i) {
                const QString baslik = savas->findChild<QWidget*>(QStringLiteral("deniz%1").arg(i))
                                           ->findChild<TekSatirYazi*>(QStringLiteral("denizBasligi"))
                                           ->metin();
                EXPECT_EQ(baslik.startsWith(QStringLiteral("🎯 ")), savas->hedefMi(i)) << baslik.toStdString();
                if (i == 0) {
                    EXPECT_TRUE(baslik.startsWith(QStringLiteral("Senin suyun · ")));
                }
            }
            // The own sea takes no shot.
            const auto kendi = m.atis()[0];
            hucreyeDokun(deniz(0)->findChild<TahtaKutusu*>(), 0);
            EXPECT_EQ(m.atis()[0], kendi);
            for (int i = 1; i < 3; ++i) {
                if (!savas->hedefMi(i))
                    continue;
                const auto& a = m.atis()[std::size_t(i)];
                const int hucre = int(std::find(a.begin(), a.end(), 0) - a.begin());
                hucreyeDokun(deniz(i)->findChild<TahtaKutusu*>(), hucre);
                EXPECT_NE(m.atis()[std::size_t(i)][std::size_t(hucre)], 0);
                EXPECT_EQ(m.son(), hucre);
                EXPECT_EQ(m.sonHucre(), i);
                ++atislarim;
                break;
            }
            if (atislarim == 12 && !ortaResim) {
                resimler(QStringLiteral("amiral_orta"));
                ortaResim = true;
            }
            return m.bitti();
        },
        24 * 3600 * 1000));
    EXPECT_GE(atislarim, 12);
    // The last ship ends the game: nobody is named to shoot.
    EXPECT_EQ(metin(g, QStringLiteral("siraSatiri")), QString());
    isle(5000);
    resimler(QStringLiteral("amiral_son"));
    AmiralGorunumu::benimFilom.reset();
}

// A joined device's placement follows its mirror: the title names the seat
// as soon as a state brings the names, with no tap needed; the chips wrap
// at the panel's width.
TEST_F(PartiTesti, BattleshipPlacementOnAJoinedDeviceNamesItsSeatFromTheHostsState)
{
    AmiralMotoru& m = hostMotoru(std::make_unique<AmiralMotoru>(AyarHaritasi{}, testOyunculari({false, false})));
    UzakAmiralOyunu ayna([] { return 1; }, [](const QString&, const Json&) {});
    // A first state whose seats carry no names yet (the mirror fills in a
    // stand-in).
    Json isimsiz = m.durumJson();
    for (Json& oyuncu : isimsiz["oyuncular"])
        oyuncu["ad"] = "";
    ayna.uygula(isimsiz);
    QWidget* g = goster(ayna, {600, 900});
    ASSERT_EQ(g->findChild<AmiralGorunum*>()->evre(), QStringLiteral("yerlesim 1"));
    EXPECT_NE(metin(g, QStringLiteral("yerlesimBasligi")), QStringLiteral("Oyuncu 2: gemilerini yerleştir"));
    ayna.uygula(m.durumJson());
    isle();
    EXPECT_EQ(metin(g, QStringLiteral("yerlesimBasligi")), QStringLiteral("Oyuncu 2: gemilerini yerleştir"));
    // Five chips in rows of the panel's width, none past its right edge.
    auto* cipler = g->findChild<Akis*>(QStringLiteral("gemiCipleri"));
    ASSERT_NE(cipler, nullptr);
    ASSERT_EQ(cipler->ogeler().size(), 5u);
    for (const QWidget* c : cipler->ogeler())
        EXPECT_LE(c->geometry().right(), cipler->width());
    EXPECT_EQ(cipler->ogeler()[0]->y(), cipler->ogeler()[1]->y()) << "the first two share a row";
    resimler(QStringLiteral("amiral_yerlesim_katilimci"));
    ayna.dispose();
}

// ---------------------------------------------------------------- draw and guess

TEST(CizGorunum, CanvasSideAndPointsFollowTheArea)
{
    EXPECT_EQ(CizGorunum::tuvalKenari({1000, 600}), 550);
    EXPECT_EQ(CizGorunum::tuvalKenari({400, 800}), 400);
    EXPECT_EQ(CizGorunum::tuvalKenari({300, 300}), 120);
    EXPECT_EQ(CizGorunum::tuvalKenari({100, 60}), 90);
    EXPECT_EQ(CizGorunum::tuvalKenari({2400, 2000}), 900);
    EXPECT_EQ(CizGorunum::nokta({250, 125}, 500), std::make_pair(500, 250));
    EXPECT_EQ(CizGorunum::nokta({640, -3}, 500), std::make_pair(1000, 0));
    EXPECT_EQ(CizGorunum::nokta({10, 10}, 0), std::make_pair(0, 0));
}

// Runs a callable after the current turn of the event loop, as the network
// hands a message over later.
void sonra(std::function<void()> is)
{
    QMetaObject::invokeMethod(qApp, std::move(is), Qt::QueuedConnection);
}

// The guesser's mask in Turkish capitals, as the word reads at the end: a
// dotted i stays dotted, a dotless one stays dotless.
TEST_F(PartiTesti, DrawAndGuessMaskInTurkishCapitals)
{
    CizMotoru& m = hostMotoru(std::make_unique<CizMotoru>(AyarHaritasi{}, testOyunculari({false, false})));
    UzakCizOyunu ayna([&m] { return 1 - m.cizen(); }, [](const QString&, const Json&) {});
    Json durum = m.durumJson();
    durum["m"] = Json::array({"k", "ı", "", "i", " ", "ş"});
    ayna.uygula(durum);
    QWidget* g = goster(ayna);
    auto* maske = g->findChild<Akis*>(QStringLiteral("maske"));
    ASSERT_NE(maske, nullptr);
    QStringList hucreler;
    for (const QWidget* h : maske->ogeler())
        hucreler << static_cast<const QLabel*>(h)->text();
    EXPECT_EQ(hucreler, (QStringList{QStringLiteral("K"), QStringLiteral("I"), QStringLiteral("_"), QStringLiteral("İ"),
                                     QString(), QStringLiteral("Ş")}));
    ayna.dispose();
}

// The palette wraps at the view's width and the canvas follows the view's
// own size, so a narrow window keeps its width; landscape or portrait is
// the view's shape, not the window's.
TEST_F(PartiTesti, DrawAndGuessPaletteWrapsAndTheLayoutFollowsTheView)
{
    std::unique_ptr<CizMotoru> yeni;
    do {
        if (yeni)
            yeni->dispose();
        yeni = std::make_unique<CizMotoru>(AyarHaritasi{}, testOyunculari({false, false}));
    } while (yeni->cizen() != 0);
    CizMotoru& m = hostMotoru(std::move(yeni));
    QWidget* g = goster(m, {360, 700});
    auto* ekran = g->findChild<CizGorunum*>();
    ASSERT_NE(ekran, nullptr);
    EXPECT_LE(pencere->width(), 360) << "the window keeps the width it was given";
    auto* palet = g->findChild<Akis*>(QStringLiteral("palet"));
    ASSERT_NE(palet, nullptr);
    ASSERT_EQ(palet->ogeler().size(), 12u) << "eleven colours and the bin";
    for (const QWidget* o : palet->ogeler())
        EXPECT_LE(palet->mapTo(ekran, o->geometry().bottomRight()).x(), ekran->width());
    EXPECT_GT(palet->ogeler().back()->y(), palet->ogeler().front()->y()) << "the row wrapped";
    auto* tuval = g->findChild<QWidget*>(QStringLiteral("tuval"));
    for (const QSize boyut : {QSize(360, 700), QSize(1000, 600), QSize(600, 900)}) {
        pencere->resize(boyut);
        isle();
        SCOPED_TRACE(ekran->width());
        EXPECT_EQ(tuval->width(), CizGorunum::tuvalKenari(ekran->size()));
        const QPoint tuvalYeri = tuval->mapTo(ekran, QPoint());
        const QPoint paletYeri = palet->mapTo(ekran, QPoint());
        if (ekran->width() > ekran->height())
            EXPECT_GT(paletYeri.x(), tuvalYeri.x() + tuval->width()) << "the palette beside the canvas";
        else
            EXPECT_GT(paletYeri.y(), tuvalYeri.y() + tuval->height()) << "the palette under the canvas";
    }
    pencere->resize(360, 700);
    isle();
    kaydet(resim(), QStringLiteral("oyun_ciz_tahmin_dar_360x700"));
    resimler(QStringLiteral("ciz_tahmin_cizen"));
    // A view wider than high in a window that is not: the row arrangement.
    pencere->resize(900, 1000);
    isle();
    ekran->setFixedSize(800, 500);
    isle();
    EXPECT_GT(palet->mapTo(ekran, QPoint()).x(), tuval->mapTo(ekran, QPoint()).x() + tuval->width());
}

// A closed path in thousandths of the canvas side, f(u) for u in [0, 1),
// walked at an even speed: the place after sn seconds at hiz thousandths a
// second.
std::function<QPointF(double)> boyunca(const std::function<QPointF(double)>& f, double hiz)
{
    constexpr int adimlar = 20'000;
    std::vector<QPointF> yerler;
    std::vector<double> uzunluk{0};
    for (int i = 0; i <= adimlar; ++i) {
        yerler.push_back(f(double(i) / adimlar));
        if (i > 0)
            uzunluk.push_back(uzunluk.back() + QLineF(yerler[std::size_t(i) - 1], yerler.back()).length());
    }
    return [yerler, uzunluk, hiz](double sn) {
        const double s = std::fmod(hiz * sn, uzunluk.back());
        const auto i = std::size_t(std::upper_bound(uzunluk.begin(), uzunluk.end(), s) - uzunluk.begin());
        const std::size_t j = std::clamp<std::size_t>(i, 1, uzunluk.size() - 1);
        const double pay = uzunluk[j] - uzunluk[j - 1];
        const double t = pay > 0 ? (s - uzunluk[j - 1]) / pay : 0;
        return yerler[j - 1] + t * (yerler[j] - yerler[j - 1]);
    };
}

// Hands on the canvas: a place in thousandths of the side at each second,
// reported by a mouse at hz, for saniye seconds in strokes of cizgiMs with
// the button up for araMs after each; with dinlenir the hand rests at the
// end of a stroke for a while before it lifts the button. The picture
// holds at most enFazla coordinates after it, and every inked pixel of it
// or of the picture of every move has ink of the other within yakinlik
// pixels (1.5: beside it).
struct Surus {
    const char* ad;
    int hz;
    int saniye;
    int cizgiMs;
    int araMs;
    std::function<QPointF(double)> yer;
    int enFazla;
    double yakinlik = 2;
    bool dinlenir = false;
};

// Brisk scribbling: big arcs with small loops at their turns.
QPointF karalama(double u)
{
    const double a = 2 * M_PI * u;
    return QPointF(500, 500) + 330 * QPointF(std::cos(a), std::sin(a))
           + 110 * QPointF(std::cos(-4 * a), std::sin(-4 * a));
}

// A signature: a row of sharp zigzags across the canvas and back.
QPointF imza(double u)
{
    constexpr int uclar = 28;
    const auto uc = [](int i) {
        const int k = i % (2 * uclar);
        const int x = 150 + 25 * (k < uclar ? k : 2 * uclar - k);
        return QPointF(x, (i % 2 ? 420 : 580) + (k < uclar ? 0 : 120));
    };
    const double t = u * 2 * uclar;
    const int i = int(t);
    return uc(i) + (t - i) * (uc(i + 1) - uc(i));
}

// A small circle, 40 thousandths across the radius.
QPointF daire(double u)
{
    return QPointF(500, 500) + 40 * QPointF(std::cos(2 * M_PI * u), std::sin(2 * M_PI * u));
}

// The part alan of the picture at a size, in grey.
QImage cizimParcasi(const std::vector<CizCizgi>& cizgiler, QSize boyut, QRect alan)
{
    QImage r(alan.size(), QImage::Format_RGB32);
    QPainter p(&r);
    p.translate(-alan.topLeft());
    CizBoyayici{.cizgiler = cizgiler}.ciz(p, boyut);
    p.end();
    return r.convertToFormat(QImage::Format_Grayscale8);
}

bool murekkepVar(const QImage& r, int x, int y)
{
    return r.constScanLine(y)[x] < 128;
}

// The part of the picture at a size that a stroke's pen can ink.
QRect cizgiAlani(const CizCizgi& cizgi, QSize boyut)
{
    QPolygonF noktalar;
    for (std::size_t i = 0; i + 1 < cizgi.noktalar.size(); i += 2)
        noktalar << QPointF(cizgi.noktalar[i] * boyut.width() / 1000.0,
                            cizgi.noktalar[i + 1] * boyut.height() / 1000.0);
    const int pay = boyut.width() / 55 + 4;
    return noktalar.boundingRect().toAlignedRect().adjusted(-pay, -pay, pay, pay) & QRect(QPoint(), boyut);
}

// Inked pixels of a with no ink of b within yaricap pixels; two pictures of
// a size.
int yalnizMurekkep(const QImage& a, const QImage& b, double yaricap)
{
    const int g = a.width();
    const int y = a.height();
    const int r = int(yaricap);
    int n = 0;
    for (int py = 0; py < y; ++py) {
        const uchar* sa = a.constScanLine(py);
        const uchar* sb = b.constScanLine(py);
        for (int px = 0; px < g; ++px) {
            if (sa[px] >= 128 || sb[px] < 128)
                continue;
            bool yaninda = false;
            for (int dy = -r; dy <= r && !yaninda; ++dy) {
                for (int dx = -r; dx <= r && !yaninda; ++dx) {
                    const int x2 = px + dx;
                    const int y2 = py + dy;
                    yaninda = dx * dx + dy * dy <= yaricap * yaricap && x2 >= 0 && y2 >= 0 && x2 < g && y2 < y
                              && murekkepVar(b, x2, y2);
                }
            }
            n += yaninda ? 0 : 1;
        }
    }
    return n;
}

int koordinatlar(const std::vector<CizCizgi>& cizgiler)
{
    int n = 0;
    for (const CizCizgi& c : cizgiler)
        n += static_cast<int>(c.noktalar.size());
    return n;
}

void PartiTesti::surusuCiz(const CizMotoru& m, QWidget* tuval, const Surus& surus)
{
    const qreal kenar = tuval->width();
    const auto olay = [&](QEvent::Type tur, QPointF p, Qt::MouseButton dugme, Qt::MouseButtons dugmeler) {
        QMouseEvent e(tur, p, tuval->mapToGlobal(p), dugme, dugmeler, Qt::NoModifier);
        QApplication::sendEvent(tuval, &e);
    };
    const qint64 bas = saat.simdi();
    // The mouse's place on the canvas at a time from the start, in pixels.
    const auto yer = [&](double ms) { return surus.yer(ms / 1000) * kenar / 1000; };
    // Every move as a point: the picture the canvas would make without a step.
    std::vector<CizCizgi> hepsi;
    std::vector<std::pair<int, int>> basUc;
    qint64 sinirMs = -1;
    const auto saatiKur = [&](double ms) {
        const qint64 hedef = bas + qint64(ms);
        if (hedef > saat.simdi())
            saat.ilerlet(hedef - saat.simdi());
    };
    const double aralik = 1000.0 / surus.hz;
    const int donem = surus.cizgiMs + surus.araMs;
    for (int cizgiBasi = 0; cizgiBasi < surus.saniye * 1000; cizgiBasi += donem) {
        saatiKur(cizgiBasi);
        QPointF p = yer(cizgiBasi);
        olay(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        auto [x, y] = CizGorunum::nokta(p, kenar);
        hepsi.push_back({0, {x, y}});
        basUc.push_back({x, y});
        const double son = std::min(cizgiBasi + surus.cizgiMs, surus.saniye * 1000);
        for (double ms = std::floor(cizgiBasi / aralik + 1) * aralik; ms < son; ms += aralik) {
            saatiKur(ms);
            p = yer(ms);
            olay(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
            std::tie(x, y) = CizGorunum::nokta(p, kenar);
            hepsi.back().noktalar.push_back(x);
            hepsi.back().noktalar.push_back(y);
            if (sinirMs < 0 && koordinatlar(m.cizgiler()) >= CizDurumu::noktaSiniri)
                sinirMs = qint64(ms);
        }
        if (surus.dinlenir && !hepsi.back().noktalar.empty()) {
            // The place it rests at shows before the button goes up.
            saatiKur(son + surus.araMs / 2);
            const std::vector<int>& n = m.cizgiler().back().noktalar;
            EXPECT_LT(CizGorunum::adim({n[n.size() - 2], n.back()}, {x, y}), CizGorunum::enAzAdim(kenar))
                << "stroke " << hepsi.size() - 1;
        }
        olay(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
        basUc.push_back({x, y});
    }
    ASSERT_FALSE(m.turBitti());
    const int nokta = koordinatlar(m.cizgiler());
    qint64 murekkep = 0;
    for (const CizCizgi& c : m.cizgiler()) {
        for (std::size_t i = 2; i + 1 < c.noktalar.size(); i += 2)
            murekkep +=
                std::max(std::abs(c.noktalar[i] - c.noktalar[i - 2]), std::abs(c.noktalar[i + 1] - c.noktalar[i - 1]));
    }
    std::printf("%s: a %d Hz mouse for %d s on a %g px canvas: %d coordinates kept of %d; ink %lld; limit %s\n",
                surus.ad, surus.hz, surus.saniye, kenar, nokta, koordinatlar(hepsi), static_cast<long long>(murekkep),
                sinirMs < 0 ? "not reached" : qPrintable(QString::number(sinirMs / 1000.0) + " s"));
    EXPECT_LT(sinirMs, 0);
    EXPECT_LE(nokta, surus.enFazla);
    ASSERT_EQ(m.cizgiler().size(), hepsi.size());
    for (std::size_t i = 0; i < hepsi.size(); ++i) {
        const std::vector<int>& n = m.cizgiler()[i].noktalar;
        EXPECT_EQ(std::make_pair(n[0], n[1]), basUc[2 * i]) << "stroke " << i;
        EXPECT_EQ(std::make_pair(n[n.size() - 2], n.back()), basUc[2 * i + 1]) << "stroke " << i;
    }

    // The two pictures at the canvas's size, whole and stroke by stroke (a
    // stroke crosses itself less than the picture does): every inked pixel
    // of either has ink near it in the other, and they hold about as much
    // ink (every move rounded to the grid wobbles the pen's edges a little
    // outwards).
    const QSize boyut{int(kenar), int(kenar)};
    const QString ad = QStringLiteral("ciz_tahmin_") + QLatin1String(surus.ad);
    const QImage tutulan = cizimParcasi(m.cizgiler(), boyut, QRect(QPoint(), boyut));
    const QImage butun = cizimParcasi(hepsi, boyut, QRect(QPoint(), boyut));
    kaydet(tutulan, ad + QStringLiteral("_tutulan"));
    kaydet(butun, ad + QStringLiteral("_butun"));
    const auto say = [](const QImage& r) {
        int n = 0;
        for (int y = 0; y < r.height(); ++y) {
            for (int x = 0; x < r.width(); ++x)
                n += murekkepVar(r, x, y) ? 1 : 0;
        }
        return n;
    };
    std::printf("inked pixels: %d kept, %d of every move\n", say(tutulan), say(butun));
    EXPECT_GT(say(butun), boyut.width() * boyut.height() / 200);
    EXPECT_NEAR(say(tutulan), say(butun), say(butun) / 20);
    EXPECT_EQ(yalnizMurekkep(tutulan, butun, surus.yakinlik), 0);
    EXPECT_EQ(yalnizMurekkep(butun, tutulan, surus.yakinlik), 0);
    // Stroke by stroke, every fourth and the last: a hand repeats itself, and
    // a picture cut short shows in its last stroke.
    for (std::size_t i = 0; i < hepsi.size(); ++i) {
        if (i % 4 != 0 && i + 1 != hepsi.size())
            continue;
        // Every point kept is one of the moves: the part that holds them all.
        const QRect alan = cizgiAlani(hepsi[i], boyut);
        const QImage cizgi = cizimParcasi({m.cizgiler()[i]}, boyut, alan);
        const QImage butunCizgi = cizimParcasi({hepsi[i]}, boyut, alan);
        EXPECT_EQ(yalnizMurekkep(cizgi, butunCizgi, surus.yakinlik), 0) << "stroke " << i;
        EXPECT_EQ(yalnizMurekkep(butunCizgi, cizgi, surus.yakinlik), 0) << "stroke " << i;
    }
}

// The mice and hands a drawer has, through the canvas on the virtual clock.
// The canvas keeps a point once it has moved far enough to show and no
// more often than the picture needs: the picture stays within its limit,
// every stroke starts where the button went down and ends where it was
// lifted, and it looks as the picture of every move does, to two pixels at
// speed and a pixel for a careful hand. The quickest hand lifts the pen
// between strokes, as the picture's ink holds less than two minutes of
// scribbling at its speed.
TEST_F(PartiTesti, DrawAndGuessFastMiceStayWithinThePicturesLimitAndKeepTheirShape)
{
    const auto yavas = [](double sn) {
        return QPointF(1000 * (0.5 + 0.4 * std::sin(0.5 * sn)), 1000 * (0.5 + 0.4 * std::sin(0.7 * sn + 1)));
    };
    const Surus suruslar[] = {
        // Slowly (under 200 px a second on the canvas, with sub-pixel places).
        {"yavas_fare", 1000, 120, 10'000, 0, yavas, CizDurumu::noktaSiniri / 2, 1.5},
        // Briskly: one and a half, and three and a half canvas sides a second.
        {"karalama_1500", 1000, 120, 2000, 0, boyunca(karalama, 1500), CizDurumu::noktaSiniri - 1},
        {"karalama_3600", 1000, 120, 1000, 500, boyunca(karalama, 3600), CizDurumu::noktaSiniri - 1, 2, true},
        {"karalama_3600_120hz", 120, 120, 1000, 500, boyunca(karalama, 3600), CizDurumu::noktaSiniri - 1},
        // A gaming mouse: eight moves to a tick of the clock.
        {"karalama_3600_8000hz", 8000, 20, 1000, 500, boyunca(karalama, 3600), CizDurumu::noktaSiniri - 1},
        {"imza_hizli", 1000, 20, 2000, 500, boyunca(imza, 2500), CizDurumu::noktaSiniri - 1, 2, true},
        // Careful hands: a signature and a small circle.
        {"imza_yavas", 1000, 20, 3000, 500, boyunca(imza, 300), CizDurumu::noktaSiniri - 1, 1.5},
        {"imza_60hz", 60, 20, 3000, 500, boyunca(imza, 300), CizDurumu::noktaSiniri - 1, 1.5},
        {"daire", 1000, 20, 1500, 500, boyunca(daire, 150), CizDurumu::noktaSiniri - 1, 1.5},
        {"daire_60hz", 60, 20, 1500, 500, boyunca(daire, 150), CizDurumu::noktaSiniri - 1, 1.5},
        // Dots, and taps that barely move.
        {"noktalar", 1000, 10, 0, 250, boyunca(karalama, 3600), CizDurumu::noktaSiniri - 1, 1.5},
        {"dokunuslar", 1000, 10, 6, 250, boyunca(karalama, 300), CizDurumu::noktaSiniri - 1, 1.5},
    };
    for (const Surus& surus : suruslar) {
        SCOPED_TRACE(surus.ad);
        // The last hand's window and game go first.
        pencere.reset();
        if (motor)
            motor->dispose();
        motor.reset();
        std::unique_ptr<CizMotoru> yeni;
        do {
            if (yeni)
                yeni->dispose();
            yeni = std::make_unique<CizMotoru>(AyarHaritasi{{QStringLiteral("sure"), 120}},
                                               testOyunculari({false, false}));
        } while (yeni->cizen() != 0);
        CizMotoru& m = hostMotoru(std::move(yeni));
        QWidget* g = goster(m);
        auto* tuval = g->findChild<QWidget*>(QStringLiteral("tuval"));
        ASSERT_NE(tuval, nullptr);
        const qreal kenar = tuval->width();
        ASSERT_GT(kenar, 300);
        surusuCiz(m, tuval, surus);
        if (HasFatalFailure())
            return;
    }
}

TEST_F(PartiTesti, DrawAndGuessRoundFromTheDrawersStrokesToTheRightGuess)
{
    // The host's device draws at seat 0; the guesser's device at seat 1 sees
    // the game through its mirror, messages passing as the room would pass
    // them: later, the strokes in the engine's stream.
    std::unique_ptr<CizMotoru> cizMotoru;
    do {
        if (cizMotoru)
            cizMotoru->dispose();
        cizMotoru = std::make_unique<CizMotoru>(AyarHaritasi{{QStringLiteral("tur"), 1}}, testOyunculari({false, false}));
    } while (cizMotoru->cizen() != 0);
    CizMotoru& m = hostMotoru(std::move(cizMotoru));
    const QString kelime = m.kelime();
    ASSERT_FALSE(kelime.isEmpty());
    UzakCizOyunu ayna([] { return 1; }, [&m](const QString& ad, const Json& deger) {
        sonra([&m, ad, deger] {
            if (ad == QLatin1String("cz"))
                m.cizimIslemleri(1, deger);
            else if (ad == QLatin1String("iste"))
                m.iste(1);
            else if (ad == QLatin1String("tahmin") && deger.is_string())
                m.tahminEt(1, QString::fromStdString(deger.get<std::string>()));
        });
    });
    m.herkeseOzel = [&ayna](const Json& veri) { sonra([&ayna, veri] { ayna.ozel(veri); }); };
    m.kisiyeOzel = [&ayna](int kim, const Json& veri) {
        if (kim == 1)
            sonra([&ayna, veri] { ayna.ozel(veri); });
    };
    m.dinle(&m, [&] { sonra([&ayna, durum = m.durumJson()] { ayna.uygula(durum); }); });
    ayna.uygula(m.durumJson());

    QWidget* cizen = goster(m);
    QWidget tahminci;
    tahminci.resize(600, 900);
    QWidget* tahminEkrani = OyunEkrani::oyunGorunumu(ayna, true);
    sayfa::kagidaKoy(&tahminci, tahminEkrani);
    tahminci.show();
    isle();

    EXPECT_EQ(metin(cizen, QStringLiteral("kelime")), QStringLiteral("Çiz: ") + metin::trBuyuk(kelime));
    EXPECT_EQ(metin(cizen, QStringLiteral("girisNotu")), QStringLiteral("Sen çiziyorsun."));
    EXPECT_TRUE(cizen->findChild<QWidget*>(QStringLiteral("palet"))->isVisibleTo(cizen));
    EXPECT_EQ(metin(tahminEkrani, QStringLiteral("kelime")), QStringLiteral("<yok>"));
    EXPECT_FALSE(tahminEkrani->findChild<QWidget*>(QStringLiteral("palet"))->isVisibleTo(tahminEkrani));
    EXPECT_EQ(ayna.kelime(), QString()) << "the word stays on the drawer's device";

    // Blue, then a stroke that leaves the canvas on the right.
    tikla(cizen->findChild<QWidget*>(QStringLiteral("renk5")));
    EXPECT_EQ(cizen->findChild<CizGorunum*>()->renk(), 5);
    auto* tuval = cizen->findChild<QWidget*>(QStringLiteral("tuval"));
    const int kenar = tuval->width();
    ASSERT_EQ(kenar, tuval->height());
    std::vector<QPointF> yol{QPointF(kenar / 2, kenar / 4)};
    for (int x = kenar / 2; x <= kenar + 40; x += 20)
        yol.emplace_back(x, kenar / 3);
    parti_dokunuslari::cizgiCiz(tuval, yol);
    ASSERT_EQ(m.cizgiler().size(), 1u);
    const CizCizgi& cizgi = m.cizgiler().front();
    EXPECT_EQ(cizgi.renk, 5);
    EXPECT_NEAR(cizgi.noktalar[0], 500, 2);
    EXPECT_NEAR(cizgi.noktalar[1], 250, 2);
    EXPECT_EQ(cizgi.noktalar[cizgi.noktalar.size() - 2], 1000) << "a point off the canvas lands on its edge";
    ASSERT_TRUE(bekle([&] { return ayna.cizgiler().size() == 1 && ayna.cizgiler().front().noktalar == cizgi.noktalar; }, 10'000))
        << "the stroke reached the guesser's canvas";
    EXPECT_EQ(ayna.cizgiler().front().renk, 5);

    // The guesser: blanks send nothing, the field holds 40 characters, a
    // wrong guess lands in the chat.
    auto* alan = tahminEkrani->findChild<QLineEdit*>(QStringLiteral("tahmin"));
    ASSERT_NE(alan, nullptr);
    ASSERT_TRUE(alan->isVisibleTo(tahminEkrani));
    const int damlaOnce = calinan(QStringLiteral("ses/damla.mp3"));
    yaz(alan, QStringLiteral("   "));
    tikla(buton(tahminEkrani, QStringLiteral("Gönder")));
    isle();
    EXPECT_EQ(calinan(QStringLiteral("ses/damla.mp3")), damlaOnce);
    EXPECT_TRUE(ayna.sohbet().empty());
    alan->clear();
    yaz(alan, QString(50, QLatin1Char('q')));
    EXPECT_EQ(alan->text().size(), CizGorunum::tahminSiniri);
    alan->clear();
    yaz(alan, QStringLiteral("zzyzx"));
    tikla(buton(tahminEkrani, QStringLiteral("Gönder")));
    EXPECT_EQ(alan->text(), QString());
    EXPECT_EQ(calinan(QStringLiteral("ses/damla.mp3")), damlaOnce + 1);
    ASSERT_TRUE(bekle([&] { return metin(tahminEkrani, QStringLiteral("sohbetSatiri")) == QStringLiteral("Oyuncu 2: zzyzx"); }, 10'000));
    EXPECT_EQ(metin(cizen, QStringLiteral("sohbetSatiri")), QStringLiteral("Oyuncu 2: zzyzx"));
    resimler(QStringLiteral("ciz_tahmin_orta"));
    kaydet(tahminci.grab().toImage(), QStringLiteral("oyun_ciz_tahmin_tahminci_orta_600x900"));

    // The right guess hides the guesser's field and ends the round.
    yaz(alan, kelime);
    QTest::keyClick(alan, Qt::Key_Return);
    ASSERT_TRUE(bekle([&] { return ayna.turBitti(); }, 10'000));
    isle();
    EXPECT_FALSE(alan->isVisibleTo(tahminEkrani));
    EXPECT_EQ(metin(tahminEkrani, QStringLiteral("girisNotu")), QStringLiteral("Doğru bildin ✓ Diğerleri bekleniyor…"));
    EXPECT_EQ(metin(cizen, QStringLiteral("kelime")), m.mesaj()) << "the round's message in place of the word";
    EXPECT_FALSE(cizen->findChild<QWidget*>(QStringLiteral("palet"))->isVisibleTo(cizen));
    // No stroke is taken once the round is over.
    QTest::mouseClick(tuval, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(m.cizgiler().size(), 1u);
    kaydet(tahminci.grab().toImage(), QStringLiteral("oyun_ciz_tahmin_tahminci_dogru_600x900"));

    ASSERT_TRUE(bekle([&] { return m.bitti(); }, 3600'000));
    isle(1000);
    resimler(QStringLiteral("ciz_tahmin_son"));
    m.herkeseOzel = {};
    m.kisiyeOzel = {};
    ayna.dispose();
}

}  // namespace
