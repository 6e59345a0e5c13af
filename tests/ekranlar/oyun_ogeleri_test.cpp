// The in-game screen's pieces: top bar and timer badge, wrong-word strip,
// player strip, emote button, start-player wheel and end view, from real
// engines' bot games and from mirrors with nothing or nonsense in them.
#include "ag/oyun_agi.h"
#include "ag/uzak_kucuk_oyunlar.h"
#include "ag/uzak_soz_oyunu.h"
#include "altyapi/sinirla.h"
#include "altyapi/tercihler.h"
#include "cekirdek/motor_surucusu.h"
#include "cekirdek/sahte_oyun.h"
#include "ekran_yardimcisi.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "ekranlar/oyun/bitis_gorunumu.h"
#include "ekranlar/oyun/cark_ekrani.h"
#include "ekranlar/oyun/oyun_ogeleri.h"
#include "oyun_cekirdegi/nokta_kutu_motoru.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "oyun_cekirdegi/xox_motoru.h"
#include "tema/boyayicilar/izgara_boyayicilari.h"
#include "tema/boyayicilar/oyuncu_renkleri.h"
#include "tema/boyayicilar/podyum.h"
#include "tema/ogeler/avatar.h"
#include "tema/ogeler/cizgi_kutu.h"
#include "tema/ogeler/kalem_buton.h"
#include "tema/ogeler/nasil_oynanir.h"
#include "tema/ogeler/ust_bant.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// A hand-filled view whose timer, hearts and game id a test sets.
class AyarliOyun : public SahteOyun {
public:
    int kalanSn = 0;
    int sureSn = 0;
    bool kalpVar = false;
    QString kod = QStringLiteral("sahte");
    int hedef = 0;

    int kalan() const override { return kalanSn; }
    int sure() const override { return sureSn; }
    bool kalp() const override { return kalpVar; }
    QString oyunKodu() const override { return kod; }
    int carkH() const override { return hedef; }
};

// The final board of a tic-tac-toe game, drawn by its painter.
class XoxResmi : public QWidget {
public:
    explicit XoxResmi(const XoxGorunumu& g)
        : _g(g)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const qreal s = std::min(width(), height());
        p.translate((width() - s) / 2, 0);
        XoxBoyayici{.gorunum = _g}.ciz(p, QSizeF(s, s));
    }

private:
    const XoxGorunumu& _g;
};

class OyunOgeleriTesti : public EkranTesti {
protected:
    void SetUp() override
    {
        EkranTesti::SetUp();
        Tercihler::ben().yaz(QStringLiteral("karakterVar"), true);
    }

    void TearDown() override
    {
        OyunAgi::ben().eylemGonder = nullptr;
        EkranTesti::TearDown();
    }

    // A page laid out as the in-game screen lays out its pieces around the
    // play area, pushed on the navigator.
    QWidget* sayfaAc(OyunGorunumu& g, QWidget* alan, bool oynaniyor = true)
    {
        auto* sayfa = new QWidget;
        auto* icerik = new QWidget;
        auto* sutun = new QVBoxLayout(icerik);
        sutun->setContentsMargins(sayfa::icBosluk);
        sutun->setSpacing(4);
        sutun->addWidget(new Ust(g, [this] { ++geriSayisi; }));
        if (oynaniyor && !g.yl().isEmpty())
            sutun->addWidget(new YanlisSerit(g.yl()));
        sutun->addWidget(alan, 1);
        auto* alt = new QHBoxLayout;
        alt->addWidget(new OyuncuSeridi(g), 1);
        if (oynaniyor)
            alt->addWidget(new EmoteDugmesi(emoteGonderici(g)));
        sutun->addLayout(alt);
        sayfa::kagidaKoy(sayfa, icerik);
        gezgin().itele(sayfa);
        isle();
        return sayfa;
    }

    // A game of two bots (or more) on the virtual clock.
    template <typename Motor>
    std::unique_ptr<Motor> botOyunu(int n, AyarHaritasi ayarlar = {})
    {
        return std::make_unique<Motor>(std::move(ayarlar), testOyunculari(std::vector<bool>(std::size_t(n), true)));
    }

    int geriSayisi = 0;
};

// --- The clamp -------------------------------------------------------------

TEST(Sinirla, BosAraliktaAltSinir)
{
    struct Satir {
        int deger, enAz, enCok, beklenen;
    };
    const Satir tablo[] = {
        {5, 0, 9, 5}, {-3, 0, 9, 0}, {12, 0, 9, 9},
        // No seats: 0..-1 is empty; the wheel's target and any seat land on 0.
        {3, 0, -1, 0}, {-2, 0, -1, 0}, {0, 0, -1, 0},
    };
    for (const Satir& s : tablo)
        EXPECT_EQ(sinirla(s.deger, s.enAz, s.enCok), s.beklenen) << s.deger << " " << s.enAz << ".." << s.enCok;
    EXPECT_EQ(sinirla(1.7, 0.0, 1.0), 1.0);
    EXPECT_EQ(sinirla(-0.2, 0.0, 1.0), 0.0);
    static_assert(sinirla(7, 0, -1) == 0);
}

// --- Top bar and timer badge -------------------------------------------------

TEST_F(OyunOgeleriTesti, SureRozetiDegerleri)
{
    struct Satir {
        int kalan, sure;
        SureRozetiDurumu durum;
    };
    const Satir tablo[] = {
        {30, 30, {1.0, true, false, QStringLiteral("30 sn")}},
        {8, 32, {0.25, true, false, QStringLiteral("8 sn")}},  // a quarter is still green
        {7, 30, {7 / 30.0, true, true, QStringLiteral("7 sn")}},
        {0, 30, {0, true, true, QStringLiteral("0 sn")}},
        {5, 0, {0, true, true, QStringLiteral("5 sn")}},       // no turn time: empty bar, seconds shown
        {45, 30, {1.0, true, false, QStringLiteral("45 sn")}},  // a faulty host: the bar stays in the box
        {-4, 30, {0, true, true, QStringLiteral("-4 sn")}},
    };
    AyarliOyun g;
    for (const Satir& s : tablo) {
        g.kalanSn = s.kalan;
        g.sureSn = s.sure;
        EXPECT_EQ(SureRozeti::durum(g), s.durum) << s.kalan << "/" << s.sure;
    }

    // A saying game between rounds shows a dash and no bar.
    UzakSozOyunu soz(nullptr, nullptr, SozKip::eksikHarf);
    soz.uygula({{"kalan", 3}, {"sure", 20}, {"turBitti", false}});
    EXPECT_EQ(SureRozeti::durum(soz), (SureRozetiDurumu{0.15, true, true, QStringLiteral("3 sn")}));
    soz.uygula({{"kalan", 3}, {"sure", 20}, {"turBitti", true}});
    EXPECT_EQ(SureRozeti::durum(soz), (SureRozetiDurumu{0, false, false, QStringLiteral("\u2014")}));

    // The painted badge: green bar over the left part, the rest white.
    baslat();
    g.kalanSn = 15;
    g.sureSn = 30;
    SureRozeti rozet(g);
    const QImage resim = rozet.grab().toImage();
    EXPECT_LE(renkFarki(resim.pixel(20, 13), 0xFFA9E0B4), 8);
    EXPECT_LE(renkFarki(resim.pixel(90, 13), 0xFFFFFFFF), 8);
}

TEST_F(OyunOgeleriTesti, UstBaslikSureVeDugmeler)
{
    baslat();
    auto motor = botOyunu<XoxMotoru>(2);
    QWidget* s = sayfaAc(*motor, new QWidget);
    Ust* ust = s->findChild<Ust*>();
    ASSERT_NE(ust, nullptr);
    EXPECT_EQ(ust->baslik()->metin(), oyun_tanimlari::oyunAdi(QStringLiteral("xox")));
    EXPECT_NE(ust->baslik()->metin(), QStringLiteral("xox"));
    EXPECT_EQ(ust->geriButonu()->toolTip(), QStringLiteral("Oyundan çık"));
    EXPECT_EQ(ust->yardimButonu()->toolTip(), QStringLiteral("Nasıl oynanır?"));
    EXPECT_TRUE(ust->sureRozeti()->isVisible());

    // Back goes to the screen, which asks before leaving.
    tikla(ust->geriButonu());
    EXPECT_EQ(geriSayisi, 1);

    // Help shows the rules even when the player hid them for this game.
    nasil_oynanir::kurallariGizle(QStringLiteral("xox"), true);
    tikla(ust->yardimButonu());
    isle();
    auto diyaloglar = pencere->findChildren<NasilOynanirDiyalogu*>();
    ASSERT_EQ(diyaloglar.size(), 1);
    EXPECT_EQ(diyaloglar[0]->gizleSatiri(), nullptr) << "forced: no checkbox";
    EXPECT_EQ(diyaloglar[0]->buton()->text(), QStringLiteral("Tamam"));
    tikla(diyaloglar[0]->buton());
    isle();

    // The badge goes when the game is over.
    ASSERT_TRUE(sonunaKadarOyna(saat, *motor));
    isle();
    EXPECT_FALSE(ust->sureRozeti()->isVisible());
    motor->dispose();
}

TEST_F(OyunOgeleriTesti, BilinmeyenOyunKimligiVeUzunBaslik)
{
    baslat({600, 900});
    AyarliOyun g;
    g.kod = QStringLiteral("yeni_bir_oyun");
    Ust ust(g, nullptr);
    EXPECT_EQ(ust.baslik()->metin(), QStringLiteral("yeni_bir_oyun"));
    tikla(ust.geriButonu());  // no action given: nothing happens

    g.kod = QStringLiteral("cok_uzun_bir_oyun_kimligi_ki_dar_bir_ekrana_hic_sigmaz_bu_yuzden_kuculur");
    Ust dar(g, nullptr);
    dar.resize(360, dar.sizeHint().height());
    dar.show();
    isle();
    EXPECT_LT(dar.baslik()->olcek(), 1.0);
    EXPECT_GT(dar.baslik()->width(), 0);
    EXPECT_LE(dar.baslik()->geometry().right(), dar.yardimButonu()->geometry().left());
}

// The title is fitted by what it paints, not by its advance: the title
// font's slanted glyphs reach past the advance, so a width between the two
// (a 400 px phone's top bar) cut the crossbar of the last "t" of "Çiz ve
// Tahmin Et". At every width the ink the title shows spans all the ink of
// the text drawn alone, unclipped, at the title's scale.
TEST_F(OyunOgeleriTesti, UstBaslikBoyadigiKadarSigar)
{
    baslat();
    AyarliOyun g;
    g.kod = QStringLiteral("ciz_tahmin");
    const QString metin = oyun_tanimlari::oyunAdi(g.kod);
    const QFontMetricsF fm(tema::baslikYazi(28).font);
    const qreal ilerleme = fm.horizontalAdvance(metin);
    // The first and last column holding ink.
    const auto murekkep = [](const QImage& r) {
        int sol = r.width(), sag = -1;
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x)
                if (qGray(r.pixel(x, y)) < 128) {
                    sol = std::min(sol, x);
                    sag = std::max(sag, x);
                }
        return std::pair(sol, sag);
    };
    struct Genislik {
        const char* ad;
        int piksel;
        bool kucuk;
    };
    for (const Genislik gen :
         {Genislik{"between the advance and the ink", int(std::ceil(ilerleme)) + 1, true},
          Genislik{"narrower than the advance", int(ilerleme) - 40, true}, Genislik{"wide", 1000, false}}) {
        SCOPED_TRACE(gen.ad);
        UstBaslik baslik(metin);
        EXPECT_GT(baslik.boyaliAlan().right(), ilerleme + 1) << "the slant overhangs";
        baslik.resize(gen.piksel, baslik.sizeHint().height());
        baslik.show();
        isle();
        EXPECT_EQ(baslik.olcek() < 1, gen.kucuk);

        QImage tek(int(ilerleme) + 200, int(fm.height()) + 100, QImage::Format_RGB32);
        tek.fill(Qt::white);
        {
            QPainter p(&tek);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.translate(100, 50 + fm.ascent());
            p.scale(baslik.olcek(), baslik.olcek());
            p.setFont(tema::baslikYazi(28).font);
            p.setPen(Qt::black);
            p.drawText(QPointF(0, 0), metin);
        }
        const auto [tekSol, tekSag] = murekkep(tek);
        const auto [sol, sag] = murekkep(baslik.grab().toImage());
        EXPECT_GE(sag - sol, tekSag - tekSol - 1) << "no ink is cut off";
    }
    // The top bar of a phone whose title's room falls between the two, and
    // of a wide window.
    for (const bool dar : {true, false}) {
        Ust ust(g, nullptr);
        ust.resize(1280, ust.sizeHint().height());
        ust.show();
        isle();
        if (dar) {
            ust.resize(1280 - ust.baslik()->width() + int(std::ceil(ilerleme)) + 1, ust.height());
            isle();
            EXPECT_LT(ust.baslik()->olcek(), 1);
        }
        kaydet(ust.grab().toImage(), QStringLiteral("oyun_ust_baslik_%1").arg(dar ? "dar" : "genis"));
    }
}

// --- Wrong-word strip --------------------------------------------------------

TEST_F(OyunOgeleriTesti, YanlisSeritSonBesiSagda)
{
    baslat({600, 900});
    auto motor = botOyunu<XoxMotoru>(2);
    for (int i = 1; i <= 7; ++i)
        motor->yanlisKaydet(0, QStringLiteral("kelime%1 ığüşiö").arg(i));
    YanlisSerit serit(motor->yl());
    serit.resize(300, serit.sizeHint().height());
    serit.show();
    isle();
    const QStringList cipler = serit.cipler();
    ASSERT_EQ(cipler.size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(cipler[i], QStringLiteral("\U0001F602 OYUNCU 1: KELİME%1 IĞÜŞİÖ").arg(i + 3)) << i;
    // Narrower than its chips, it opens on the newest at its right end.
    const QScrollBar* kaydirici = serit.kaydirma()->horizontalScrollBar();
    EXPECT_GT(kaydirici->maximum(), 0);
    EXPECT_EQ(kaydirici->value(), kaydirici->maximum());
    EXPECT_EQ(serit.kaydirma()->height(), 32);

    EXPECT_TRUE(YanlisSerit({}).cipler().isEmpty());
    motor->dispose();
}

// --- Player strip --------------------------------------------------------------

TEST_F(OyunOgeleriTesti, OyuncuSeridiBotOyunundan)
{
    baslat();
    auto motor = botOyunu<NoktaKutuMotoru>(3);
    QWidget* s = sayfaAc(*motor, new QWidget);
    auto* serit = s->findChild<OyuncuSeridi*>();
    ASSERT_EQ(serit->rozetler().size(), 3u);
    const auto isaretler = [&] {
        std::vector<int> koltuklar;
        for (OyuncuRozeti* r : serit->rozetler()) {
            if (r->siraIsareti())
                koltuklar.push_back(r->koltuk());
        }
        return koltuklar;
    };
    // No turn mark while the wheel spins; then the seat to move, as the game goes on.
    ASSERT_TRUE(motor->carkAktif());
    EXPECT_TRUE(isaretler().empty());
    int gorulen = 0;
    motor->dinle(serit, [&] {
        if (motor->bitti() || motor->carkAktif())
            return;
        ++gorulen;
        EXPECT_EQ(isaretler(), std::vector<int>{motor->sira()});
        for (OyuncuRozeti* r : serit->rozetler()) {
            EXPECT_EQ(r->ikinciSatir(), QString::number(motor->puan()[std::size_t(r->koltuk())]) + " puan");
            EXPECT_LE(r->sizeHint().width(), 150);
        }
    });
    ASSERT_TRUE(sonunaKadarOyna(saat, *motor));
    EXPECT_GT(gorulen, 10);
    EXPECT_TRUE(isaretler().empty()) << "no mark once the game is over";
    EXPECT_EQ(serit->rozetler()[0]->ad(), QStringLiteral("Oyuncu 1"));
    motor->dispose();
}

TEST_F(OyunOgeleriTesti, OyuncuRozetiKalpTamdalVeSoluk)
{
    baslat();
    AyarliOyun g;
    g.oyuncularKur({0, 3, 5});
    g.kalpVar = true;
    g.canlar = {0, 12};  // shorter than the seats: the third has none
    g.puanlar = {4, 7, 2};
    struct Satir {
        int koltuk;
        QString satir;
        bool soluk;
    };
    const Satir kalpli[] = {
        {0, QStringLiteral(" 4"), true},
        {1, QString(9, QChar(0x2665)) + QStringLiteral(" 7"), false},  // capped at nine
        {2, QStringLiteral(" 2"), true},
    };
    for (const Satir& s : kalpli) {
        OyuncuRozeti r(g, s.koltuk);
        EXPECT_EQ(r.ikinciSatir(), s.satir) << s.koltuk;
        EXPECT_EQ(r.soluk(), s.soluk) << s.koltuk;
    }

    g.kalpVar = false;
    g.kod = QStringLiteral("tamdal");
    g.puanlar = {0, 3, 12};
    EXPECT_EQ(OyuncuRozeti(g, 0).ikinciSatir(), QStringLiteral("Başlangıç"));
    EXPECT_EQ(OyuncuRozeti(g, 1).ikinciSatir(), QStringLiteral("3. basamak"));
    EXPECT_FALSE(OyuncuRozeti(g, 1).soluk());
    g.bittiMi = true;
    EXPECT_EQ(OyuncuRozeti(g, 0).ikinciSatir(), QStringLiteral("0 puan"));

    // Painted: the seat's colour, the yellow border on the seat to move; the
    // faded badge lets the paper through.
    g.bittiMi = false;
    g.siraKoltugu = 1;
    g.kalpVar = true;
    OyuncuRozeti sirada(g, 1);
    sirada.resize(sirada.sizeHint());
    const QImage a = sirada.grab().toImage();
    EXPECT_LE(renkFarki(a.pixel(a.width() - 12, 8), oyuncuRengi(3)), 10);
    EXPECT_LE(renkFarki(a.pixel(a.width() / 2, 1), 0xFFFFD21F), 10);
    OyuncuRozeti soluk(g, 0);
    soluk.resize(soluk.sizeHint());
    QImage b(soluk.size(), QImage::Format_ARGB32);
    b.fill(Qt::white);
    soluk.render(&b, {}, {}, QWidget::DrawChildren);
    const QRgb beklenen = qRgb(255 - int(0.45 * (255 - qRed(oyuncuRengi(0)))),
                               255 - int(0.45 * (255 - qGreen(oyuncuRengi(0)))),
                               255 - int(0.45 * (255 - qBlue(oyuncuRengi(0)))));
    EXPECT_LE(renkFarki(b.pixel(b.width() - 12, 8), beklenen), 12);
}

TEST(RenkUstuYazi, KoyudaBeyazAciktaMurekkep)
{
    const quint32 beyaz = 0xFFFFFFFF, koyu = 0xFF1B1B1B;
    const std::array<quint32, 6> beklenen{beyaz, beyaz, beyaz, koyu, beyaz, beyaz};  // only orange is light
    for (std::size_t i = 0; i < oyuncuRenkleri.size(); ++i)
        EXPECT_EQ(renkUstuYazi(oyuncuRenkleri[i]), beklenen[i]) << i;
    EXPECT_EQ(renkUstuYazi(0xFFFFD21F), koyu);
    EXPECT_EQ(renkUstuYazi(0xFF2B2B2B), beyaz);
}

// Mirrors before their first state, or with lists that don't match: nothing
// breaks and nothing is drawn for a seat without a player.
TEST_F(OyunOgeleriTesti, BosVeBozukAynalar)
{
    baslat();
    UzakXoxOyunu bos([] { return 1; }, nullptr);
    {
        QWidget* s = sayfaAc(bos, new CarkEkrani(bos));
        EXPECT_TRUE(s->findChild<OyuncuSeridi*>()->rozetler().empty());
        auto* cark = s->findChild<CarkEkrani*>();
        EXPECT_EQ(cark->koltuk(), 0);
        EXPECT_FALSE(cark->findChild<CizgiKutu*>(QStringLiteral("carkKutusu"))->isVisible());
        isle(5000);
        EXPECT_TRUE(cark->durdu());
        kaydet(resim(), QStringLiteral("oyun_ogeleri_bos_ayna"));
        gezgin().cikar();
        isle();
    }
    OyuncuRozeti hayalet(bos, 3);
    EXPECT_FALSE(hayalet.gecerli());
    EXPECT_EQ(hayalet.sizeHint().width(), 0);
    hayalet.resize(40, 62);
    QImage bosResim(hayalet.size(), QImage::Format_ARGB32);
    bosResim.fill(Qt::transparent);
    hayalet.render(&bosResim, {}, {}, QWidget::DrawChildren);
    for (int y = 0; y < bosResim.height(); ++y)
        for (int x = 0; x < bosResim.width(); ++x)
            ASSERT_EQ(qAlpha(bosResim.pixel(x, y)), 0);

    {
        Bitis bitis(bos, nullptr, nullptr, [] {});
        EXPECT_TRUE(bitis.findChildren<CizgiKutu*>().empty());
    }

    // A host's state whose turn, wheel target, ranking and scores don't match its two players.
    auto motor = botOyunu<XoxMotoru>(2);
    Json durum = motor->durumJson();
    durum["sira"] = 7;
    durum["carkH"] = 9;
    durum["cark"] = true;
    durum["puan"] = Json::array({3});
    durum["can"] = Json::array();
    UzakXoxOyunu bozuk([] { return 1; }, nullptr);
    bozuk.uygula(durum);
    ASSERT_EQ(bozuk.oyuncular().size(), 2u);
    CarkEkrani cark(bozuk);
    EXPECT_EQ(cark.plan().dizi.back(), 1) << "the target past the seats stops on the last";
    OyuncuSeridi serit(bozuk);
    ASSERT_EQ(serit.rozetler().size(), 2u);
    EXPECT_FALSE(serit.rozetler()[0]->siraIsareti());
    EXPECT_FALSE(serit.rozetler()[1]->siraIsareti());
    EXPECT_EQ(serit.rozetler()[1]->ikinciSatir(), QStringLiteral("0 puan"));
    Bitis bitis(bozuk, nullptr, nullptr, [] {});
    EXPECT_EQ(bitis.findChildren<CizgiKutu*>().size(), 2u);
    serit.show();
    bitis.show();
    isle();
    motor->dispose();
}

// --- Emote button ----------------------------------------------------------------

TEST_F(OyunOgeleriTesti, EmoteHosttaMotoraKatilimcidaHosta)
{
    baslat();
    auto motor = botOyunu<XoxMotoru>(2);
    motor->yerelKoltuk = 1;
    QWidget* s = sayfaAc(*motor, new QWidget);
    auto* dugme = s->findChild<EmoteDugmesi*>();
    ASSERT_NE(dugme, nullptr);
    EXPECT_EQ(dugme->toolTip(), QStringLiteral("Karakter hareketi"));
    tikla(dugme);
    isle();
    QMenu* menu = dugme->menu();
    ASSERT_TRUE(menu->isVisible());
    EXPECT_LT(menu->geometry().bottom(), dugme->mapToGlobal(QPoint(0, 0)).y() + 8) << "opens above the button";
    QStringList etiketler;
    for (QAction* a : menu->actions())
        etiketler << a->text();
    EXPECT_EQ(etiketler, (QStringList{QStringLiteral("\U0001F44B  El salla"), QStringLiteral("\U0001F389  Sevin"),
                                      QStringLiteral("\U0001F44F  Alkışla"), QStringLiteral("\U0001F61E  Üzül")}));
    EXPECT_GE(menu->actionGeometry(menu->actions()[0]).height(), 48);
    kaydet(menu->grab().toImage(), QStringLiteral("oyun_ogeleri_emote_menusu"));

    // On the host the engine shows it at once, for the device's own seat.
    menu->actions()[2]->trigger();
    EXPECT_EQ(motor->es(), 1);
    EXPECT_EQ(motor->emoteKim(), 1);
    EXPECT_EQ(motor->ep(), int(KarakterPoz::alkis));
    menu->hide();
    // Without an own seat the seat to move waves.
    motor->yerelKoltuk.reset();
    emoteGonderici(*motor)(int(KarakterPoz::selam));
    EXPECT_EQ(motor->emoteKim(), motor->sira());
    EXPECT_EQ(motor->es(), 2);

    // On a joined device it goes to the host; the mirror waits for the host's state.
    UzakXoxOyunu ayna([] { return 1; }, nullptr);
    ayna.uygula(motor->durumJson());
    std::vector<std::pair<QString, Json>> gonderilen;
    OyunAgi::ben().eylemGonder = [&](const QString& eylem, const Json& deger) { gonderilen.emplace_back(eylem, deger); };
    emoteGonderici(ayna)(int(KarakterPoz::uzgun));
    ASSERT_EQ(gonderilen.size(), 1u);
    EXPECT_EQ(gonderilen[0].first, QStringLiteral("emote"));
    EXPECT_EQ(gonderilen[0].second, Json(int(KarakterPoz::uzgun)));
    EXPECT_EQ(ayna.es(), 2);
    // No room: nothing to send to, nothing breaks.
    OyunAgi::ben().eylemGonder = nullptr;
    emoteGonderici(ayna)(int(KarakterPoz::uzgun));
    motor->dispose();
}

// --- Start-player wheel -------------------------------------------------------------

TEST_F(OyunOgeleriTesti, CarkPlanVeZamanlamasi)
{
    for (const int n : {4, 2}) {
        SCOPED_TRACE(n);
        baslat();
        auto motor = botOyunu<NoktaKutuMotoru>(n);
        ASSERT_TRUE(motor->carkAktif());
        ses.gunluguSil();
        QWidget* s = sayfaAc(*motor, new CarkEkrani(*motor));
        auto* cark = s->findChild<CarkEkrani*>();
        const CarkPlani plan(n, motor->carkH());
        EXPECT_EQ(cark->plan().dizi, plan.dizi);
        EXPECT_EQ(cark->plan().sureler, plan.sureler);
        auto* ad = cark->findChild<TekSatirYazi*>(QStringLiteral("carkAdi"));
        auto* baslik = cark->findChild<QLabel*>(QStringLiteral("carkBasligi"));

        // Frame by frame on the virtual clock, the wheel shows what the plan says.
        for (qint64 ms = 0; ms <= 3600; ms += 4) {
            const CarkPlani::Durum d = plan.durum(ms);
            ASSERT_EQ(cark->koltuk(), d.koltuk) << ms;
            ASSERT_EQ(cark->durdu(), d.bitti) << ms;
            ASSERT_EQ(ad->metin(), motor->oyuncular()[std::size_t(d.koltuk)]->ad) << ms;
            isle(4);
        }
        EXPECT_EQ(cark->koltuk(), motor->carkH());
        EXPECT_EQ(baslik->text(), QStringLiteral("İlk sıra:"));
        EXPECT_TRUE(cark->findChild<QLabel*>(QStringLiteral("carkBasliyor"))->isVisible());
        EXPECT_EQ(cark->findChild<CizgiKutu*>(QStringLiteral("carkKutusu"))->renk(), QColor::fromRgba(tema::soluk));
        // A tick for each of the 13 moves: every one changes the seat.
        EXPECT_EQ(ses.calinanlar().count(QStringLiteral("ses/tik.wav")), 13);
        motor->dispose();
        gezgin().cikar();
        isle();
    }

    // One player: the highlight never moves, so no tick.
    AyarliOyun tek;
    tek.oyuncularKur({2});
    tek.hedef = 4;
    ses.gunluguSil();
    CarkEkrani cark(tek);
    EXPECT_EQ(cark.findChild<QLabel*>(QStringLiteral("carkBasligi"))->text(), QStringLiteral("İlk sıra kimde?"));
    isle(4000);
    EXPECT_TRUE(cark.durdu());
    EXPECT_EQ(cark.koltuk(), 0);
    EXPECT_EQ(ses.calinanlar().count(QStringLiteral("ses/tik.wav")), 0);
}

TEST_F(OyunOgeleriTesti, CarkAlcakEkrandaKucuk)
{
    struct Satir {
        QSize boyut;
        bool kucuk;
        int yazi, avatar;
    };
    for (const Satir& s : {Satir{{1280, 720}, false, 54, 198}, Satir{{900, 480}, true, 38, 118}}) {
        baslat(s.boyut);
        AyarliOyun g;
        g.oyuncularKur({0, 1});
        QWidget* sayfa = sayfaAc(g, new CarkEkrani(g));
        auto* cark = sayfa->findChild<CarkEkrani*>();
        EXPECT_EQ(cark->kucuk(), s.kucuk);
        EXPECT_EQ(cark->findChild<TekSatirYazi*>(QStringLiteral("carkAdi"))->stil().font.pixelSize(), s.yazi);
        EXPECT_EQ(cark->findChild<Avatar*>(QStringLiteral("carkAvatari"))->width(), s.avatar);
        pencere.reset();  // before the view it shows
    }
}

// --- End view ----------------------------------------------------------------------------

TEST_F(OyunOgeleriTesti, BitisDugmeleriVeSiralama)
{
    struct Satir {
        bool tekrar;
        bool tahta;
    };
    for (const Satir& s : {Satir{true, true}, Satir{false, false}}) {
        SCOPED_TRACE(s.tekrar);
        baslat({1280, 720});
        auto motor = botOyunu<NoktaKutuMotoru>(3);
        ASSERT_TRUE(sonunaKadarOyna(saat, *motor));
        int tekrarSayisi = 0, cikisSayisi = 0;
        std::function<void()> tekrar;
        if (s.tekrar)
            tekrar = [&] { ++tekrarSayisi; };
        auto* tahta = s.tahta ? new QWidget : nullptr;
        QWidget* sayfa = sayfaAc(*motor, new Bitis(*motor, tahta, tekrar, [&] { ++cikisSayisi; }), false);
        auto* bitis = sayfa->findChild<Bitis*>();

        EXPECT_EQ(buton(bitis, QStringLiteral("Yeniden oyna")) != nullptr, s.tekrar);
        auto* not_ = bitis->findChild<QLabel*>(QStringLiteral("odaSahibiNotu"));
        EXPECT_EQ(not_ != nullptr, !s.tekrar);
        if (not_) {
            EXPECT_EQ(not_->text(), QStringLiteral("Oda sahibi yeniden başlatabilir."));
        }
        EXPECT_EQ(bitis->tahtaKutusu() != nullptr, s.tahta);
        EXPECT_EQ(bitis->findChild<QLabel*>(QStringLiteral("sonHalNotu")) != nullptr, s.tahta);
        if (s.tahta) {
            EXPECT_TRUE(tahta->testAttribute(Qt::WA_TransparentForMouseEvents));
            EXPECT_EQ(bitis->tahtaKutusu()->height(), 360);
        }
        EXPECT_EQ(bitis->podyumKutusu()->height(), 288);

        // The ranking: best first, the first row highlighted.
        const std::vector<int> siralama = motor->siralama();
        std::vector<CizgiKutu*> satirlar;
        for (auto* k : bitis->findChildren<CizgiKutu*>()) {
            if (k->objectName().startsWith(QStringLiteral("siralamaSatiri_")))
                satirlar.push_back(k);
        }
        std::sort(satirlar.begin(), satirlar.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
        ASSERT_EQ(satirlar.size(), siralama.size());
        for (std::size_t i = 0; i < satirlar.size(); ++i) {
            const int k = siralama[i];
            EXPECT_EQ(satirlar[i]->objectName(), QStringLiteral("siralamaSatiri_%1").arg(k));
            EXPECT_EQ(satirlar[i]->renk(), QColor::fromRgba(i == 0 ? tema::soluk : tema::kartBeyazi));
            QStringList yazilar;
            for (auto* l : satirlar[i]->findChildren<QLabel*>())
                yazilar << l->text();
            EXPECT_EQ(yazilar, (QStringList{QStringLiteral("%1.").arg(i + 1),
                                            QStringLiteral("%1 puan").arg(motor->puan()[std::size_t(k)])}));
        }
        // The end view keeps the top bar without its badge.
        EXPECT_FALSE(sayfa->findChild<SureRozeti*>()->isVisible());

        if (s.tekrar) {
            tikla(buton(bitis, QStringLiteral("Yeniden oyna")));
        }
        tikla(buton(bitis, QStringLiteral("Çık")));
        EXPECT_EQ(tekrarSayisi, s.tekrar ? 1 : 0);
        EXPECT_EQ(cikisSayisi, 1);
        motor->dispose();
        pencere.reset();
    }

    // A tall window: the boxes stop at their largest.
    baslat({600, 900});
    auto motor = botOyunu<XoxMotoru>(2);
    ASSERT_TRUE(sonunaKadarOyna(saat, *motor));
    QWidget* sayfa = sayfaAc(*motor, new Bitis(*motor, new QWidget, nullptr, [] {}), false);
    auto* bitis = sayfa->findChild<Bitis*>();
    EXPECT_EQ(bitis->podyumKutusu()->height(), 340);
    EXPECT_EQ(bitis->tahtaKutusu()->height(), 450);
    motor->dispose();
}

// --- Pictures ------------------------------------------------------------------------------------

TEST_F(OyunOgeleriTesti, Goruntuler)
{
    for (const QSize boyut : {QSize(1280, 720), QSize(600, 900)}) {
        const QString ek = QStringLiteral("_%1x%2").arg(boyut.width()).arg(boyut.height());
        baslat(boyut);
        auto oyuncular = testOyunculari({false, true, true, true});
        const QStringList adlar = {QStringLiteral("Deniz"), QStringLiteral("Bot Kolay"),
                                   QStringLiteral("Çok Uzun Adlı Oyuncu"), QStringLiteral("Ece")};
        for (std::size_t i = 0; i < oyuncular.size(); ++i) {
            oyuncular[i]->ad = adlar[int(i)];
            oyuncular[i]->avatar = qint64(3 * i + 2);
        }

        // The wheel halfway through its spin.
        {
            NoktaKutuMotoru motor({}, oyuncular);
            sayfaAc(motor, new CarkEkrani(motor));
            isle(1200);
            kaydet(resim(), QStringLiteral("oyun_ogeleri_cark") + ek);
            motor.dispose();
            gezgin().cikar();
            isle();
        }
        // Play: the top bar with its badge, wrong words, the player strip and the emote button.
        {
            auto motor = carkiSecen<NoktaKutuMotoru>(0, {}, oyuncular);
            motor->yanlisKaydet(1, QStringLiteral("kalem"));
            motor->yanlisKaydet(2, QStringLiteral("şişe"));
            motor->yanlisKaydet(3, QStringLiteral("ağaç"));
            motor->notifyListeners();
            sayfaAc(*motor, new QWidget);
            isle(6000);
            kaydet(resim(), QStringLiteral("oyun_ogeleri_oyun") + ek);
            motor->dispose();
            gezgin().cikar();
            isle();
        }
        // The end: podium, ranking, final board, replay and leave; a joined
        // device's without replay, scrolled to its foot.
        for (const bool host : {true, false}) {
            auto motor = botOyunu<XoxMotoru>(2);
            ASSERT_TRUE(sonunaKadarOyna(saat, *motor));
            std::function<void()> tekrar;
            if (host)
                tekrar = [] {};
            QWidget* sayfa = sayfaAc(*motor, new Bitis(*motor, new XoxResmi(*motor), tekrar, [] {}), false);
            isle(2600);
            if (host) {
                kaydet(resim(), QStringLiteral("oyun_ogeleri_bitis") + ek);
            } else {
                QScrollBar* kaydirici = sayfa->findChild<Bitis*>()->findChild<QScrollArea*>()->verticalScrollBar();
                kaydirici->setValue(kaydirici->maximum());
                kaydet(resim(), QStringLiteral("oyun_ogeleri_bitis_katilimci") + ek);
            }
            motor->dispose();
            gezgin().cikar();
            isle();
        }
    }
}

}  // namespace
