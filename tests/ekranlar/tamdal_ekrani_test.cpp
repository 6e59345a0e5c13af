// Tamdal's screen: the layout rule, and whole games in each mode on the real
// game page against a bot, played by taps on the panel, the picker and the
// action buttons under the virtual clock, with the animated board holding
// the dice lock; the same screen over mirrors of faulty hosts; pictures of
// every mode and phase in both window shapes.
#include "ekran_yardimcisi.h"
#include "oyun_ekrani_yardimcisi.h"

#include "cekirdek/tamdal_sahnesi.h"

#include "ag/oyun_agi.h"
#include "ag/uzak_tamdal_oyunu.h"
#include "ekranlar/kabuk/mesaj_cubugu.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "ekranlar/tamdal/tamdal_eylemleri.h"
#include "ekranlar/tamdal/tamdal_gorunum.h"
#include "ekranlar/tamdal/tamdal_ogeleri.h"
#include "ekranlar/tamdal/tamdal_paneli.h"
#include "ekranlar/tamdal/tamdal_soru_secici.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "oyun_cekirdegi/tamdal/tamdal_sorulari.h"
#include "tema/ogeler/zar_kilit.h"
#include "tema/tamdal/tamdal_tahta.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QPointer>
#include <QScrollArea>

#include <set>

namespace {

using namespace oyun_ekrani_testi;

TEST(TamdalYerlesimi, LandscapeAndPortraitFollowTheRule)
{
    struct Durum {
        QSize alan;
        bool yatay;
        QRect tahta;
        QRect panel;
    };
    // A 40 px info bar at any width.
    const std::vector<Durum> durumlar{
        {{1280, 720}, true, {0, 46, 1020, 674}, {1030, 0, 250, 720}},
        {{1000, 800}, true, {0, 46, 740, 754}, {750, 0, 250, 800}},
        {{500, 300}, false, {0, 46, 500, 135}, {0, 187, 500, 113}},
        {{1150, 1000}, false, {0, 46, 1150, 450}, {0, 502, 1150, 498}},
        {{400, 800}, false, {0, 46, 400, 264}, {0, 316, 400, 484}},
        // Too low for the board's range: its lower end.
        {{300, 200}, false, {0, 46, 300, 120}, {0, 172, 300, 28}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(d.alan.width()).arg(d.alan.height()).toStdString());
        const auto y = tamdal_ekrani::yerlesim(d.alan, [](int) { return 40; });
        EXPECT_EQ(y.yatay, d.yatay);
        EXPECT_EQ(y.tahta, d.tahta);
        EXPECT_EQ(y.panel, d.panel);
        EXPECT_EQ(y.bilgi.width(), y.tahta.width());
    }
}

// The seat this device plays for is inside the list, also with no players,
// and every list read is checked.
// A boxed button's size follows its label: a new label is measured anew,
// however often the same width was asked for before.
TEST(TamdalEkrani, BoxedButtonMeasuresANewLabelAnew)
{
    KutuDugmesi::Bicim bicim;
    bicim.satir = 2;
    KutuDugmesi dugme(QStringLiteral("🚪 Kapıya tekme"), bicim, [] {});
    const int tekSatir = dugme.heightForWidth(1000);
    const int genislik = dugme.sizeHint().width();
    EXPECT_EQ(dugme.heightForWidth(1000), tekSatir);

    dugme.setText(QStringLiteral("🚪 Kapıya tekme at, içeri gir ve altınları topla 💰"));
    EXPECT_GT(dugme.sizeHint().width(), genislik);
    EXPECT_GT(dugme.heightForWidth(genislik), tekSatir) << "the longer label takes two lines";
    EXPECT_EQ(dugme.heightForWidth(1000), tekSatir);

    dugme.setText(QStringLiteral("🚪 Kapıya tekme"));
    EXPECT_EQ(dugme.sizeHint().width(), genislik);
    EXPECT_EQ(dugme.heightForWidth(genislik), tekSatir);
}

// A panel taller than its area is drawn scaled down at the top centre, never
// up; a tap on the drawing reaches the button drawn there, a tap beside it
// nothing; a panel that fits shows as it is.
TEST(TamdalEkrani, FittedPanelScalesDownAndTakesTapsOnItsDrawing)
{
    QWidget pencere;
    pencere.resize(400, 300);
    auto* alan = new SigdirAlani(&pencere);
    alan->setGeometry(0, 0, 200, 100);
    auto* panel = new QWidget;
    auto* y = new QVBoxLayout(panel);
    y->setContentsMargins(0, 0, 0, 0);
    y->addSpacing(300);
    int basildi = 0;
    auto* dugme = new QPushButton(QStringLiteral("Alt"));
    dugme->setFixedSize(200, 100);
    QObject::connect(dugme, &QPushButton::clicked, [&basildi] { ++basildi; });
    y->addWidget(dugme);
    alan->koy(panel);
    pencere.show();
    QApplication::processEvents();
    ASSERT_DOUBLE_EQ(alan->olcek(), 0.25);
    EXPECT_EQ(alan->alanda({0, 0}), QPointF(75, 0)) << "centred";
    EXPECT_EQ(alan->alanda({200, 400}), QPointF(125, 100));
    EXPECT_FALSE(alan->childAt(100, 90)) << "the panel lies out of sight";
    QTest::mouseClick(alan, Qt::LeftButton, Qt::NoModifier, QPoint(100, 90));
    EXPECT_EQ(basildi, 1);
    QTest::mouseClick(alan, Qt::LeftButton, Qt::NoModifier, QPoint(100, 40));
    QTest::mouseClick(alan, Qt::LeftButton, Qt::NoModifier, QPoint(20, 90));
    EXPECT_EQ(basildi, 1);
    // Room enough: drawn as it is, taps go to it directly.
    alan->setGeometry(0, 0, 200, 400);
    QApplication::processEvents();
    EXPECT_EQ(alan->olcek(), 1);
    EXPECT_EQ(alan->childAt(100, 350), dugme);
}

TEST(TamdalEkrani, SeatAndNamesOfAFaultyMirror)
{
    UzakTamdalOyunu bos([] { return 5; }, [](const QString&, const Json&) {});
    EXPECT_EQ(tamdal_ekrani::benimKoltugum(bos), 0);
    EXPECT_EQ(tamdal_ekrani::ad(bos, 0), QStringLiteral("?"));
    EXPECT_EQ(tamdal_ekrani::deger(bos.altin(), 0, -7), -7);
    EXPECT_EQ(tamdal_ekrani::anahtar(bos), QStringLiteral("0|0||false"));
}

class TamdalEkraniTesti : public OyunSayfasiTesti {
protected:
    // The game page on a Tamdal game of the mode; the engine is up after.
    OyunEkrani* ac(int mod)
    {
        oyunSec(QStringLiteral("tamdal"));
        Oturum::ben().ayar.ayarla(QStringLiteral("mod"), mod);
        baslat();
        return OyunSayfasiTesti::ac();
    }

    // The screen alone as a page on the paper, over the view.
    TamdalGorunum* ekranaKoy(TamdalGorunumu& g)
    {
        auto* tg = new TamdalGorunum(g);
        auto* sayfaW = new QWidget;
        sayfa::kagidaKoy(sayfaW, tg);
        gezgin().itele(sayfaW);
        isle();
        return tg;
    }

    // No traps or chests, this device's seat on the cell with the gold, the
    // bot's beside it, the door one kick from open; told to the screens.
    static void yerlestir(TamdalMotoru& m, int hucre, int altin, int botHucresi)
    {
        TamdalSahnesi::bosTahta(m);
        TamdalSahnesi::koy(m, 0, hucre, altin);
        TamdalSahnesi::koy(m, 1, botHucresi, 0);
        TamdalSahnesi::kapiTekme(m, tamdalKapiAcanTekme - 1);
        emit m.bildirici()->degisti();
    }

    // The enabled visible button of the label, none otherwise.
    static QAbstractButton* etkin(QWidget* kok, const QString& ad)
    {
        QAbstractButton* b = buton(kok, ad);
        return b && b->isEnabled() && b->isVisible() ? b : nullptr;
    }

    QString durumSatiri(QWidget* kok) const
    {
        auto* e = gorunen<QLabel>(kok, QStringLiteral("eylemDurumu"));
        return e ? e->text() : QString();
    }

    // Both window shapes of the moment, once per name.
    void resim(const QString& ad)
    {
        if (!cekilenler.insert(ad).second)
            return;
        // A frame of the board at each size.
        pencere->resize(1280, 720);
        isle(KareSayaci::kareMs);
        kaydet(EkranTesti::resim(), QStringLiteral("oyun_tamdal_%1_1280x720").arg(ad));
        pencere->resize(600, 900);
        isle(KareSayaci::kareMs);
        kaydet(EkranTesti::resim(), QStringLiteral("oyun_tamdal_%1_600x900").arg(ad));
        pencere->resize(1280, 720);
        isle();
    }

    // One move-phase step as a player makes it: the kick while a rival is in
    // reach, one ride, then climbs to the door, kicks at it and goes in.
    bool ilerle(QWidget* ekran, TamdalGorunumu& g)
    {
        const int ben = g.ben();
        if (auto* b = etkin(ekran, QStringLiteral("🦶 Tekme (10💰)")); b && !tekmeAtildi) {
            tikla(b);
            isle();
            auto* d = ekran->window()->findChild<TekmeHedefiDialogu*>(QStringLiteral("tekmeHedefi"));
            if (!d) {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* t = qobject_cast<TekmeHedefiDialogu*>(w); t && t->isVisible())
                        d = t;
            }
            EXPECT_NE(d, nullptr);
            if (!d)
                return false;
            if (cekilenler.insert(QStringLiteral("tekme_hedefi")).second)
                kaydet(diyalogluResim(pencere.get(), d), QStringLiteral("oyun_tamdal_tekme_hedefi_1280x720"));
            const auto hedefler = tamdalYakinRakipler(g, ben);
            EXPECT_FALSE(hedefler.empty());
            auto* secenek = d->findChild<QAbstractButton*>(QStringLiteral("hedef%1").arg(hedefler.front()));
            EXPECT_NE(secenek, nullptr);
            const int once = g.olaySayac();
            tikla(secenek);
            isle();
            tekmeAtildi = g.olaySayac() > once;
            EXPECT_TRUE(tekmeAtildi);
            return true;
        }
        for (int i = 0; i < 4 && !bindi; ++i) {
            const TamdalArac& a = tamdalAraclar[std::size_t(i)];
            if (auto* b = etkin(ekran, QStringLiteral("%1 %2 kare (%3💰)").arg(a.ad).arg(a.kare).arg(a.altin))) {
                const int once = tamdal_ekrani::deger(g.basamak(), ben, 0);
                tikla(b);
                isle();
                bindi = tamdal_ekrani::deger(g.basamak(), ben, 0) > once;
                EXPECT_TRUE(bindi);
                return true;
            }
        }
        for (const QString& ad : {QStringLiteral("🚪 İçeri gir"), QStringLiteral("🚪 Kapıya tekme (10💰)"),
                                  QStringLiteral("🎴 Kura çek"), QStringLiteral("👣 1 kare (2💰)")}) {
            if (auto* b = etkin(ekran, ad)) {
                eylemler << ad;
                tikla(b);
                isle();
                return true;
            }
        }
        return false;
    }

    // Plays the game to its end through the screen: whatever the panel asks
    // of this device, as tap answers; the question half by cevapla.
    void sonunaKadar(OyunEkrani* ekran, TamdalGorunumu& g, const std::function<void()>& soruYarisi)
    {
        for (int i = 0; i < 20000 && !g.bitti(); ++i) {
            auto* tg = ekran->findChild<TamdalGorunum*>();
            if (tg && g.faz() == 4 && !g.bitti())
                ilerle(tg, g);
            else if (tg)
                soruYarisi();
            isle(100);
        }
        ASSERT_TRUE(g.bitti());
    }

    std::set<QString> cekilenler;
    bool tekmeAtildi = false;
    bool bindi = false;
    QStringList eylemler;
};

// Mode 0 on the host against a bot: the asker's form with the picker and a
// refusal, an answer typed on the keys, the scoring chips, the answer list
// with gold, and the move phase with a kick, a ride, climbs, the door kick
// and the entry; a move phase that runs out while the board plays waits.
TEST_F(TamdalEkraniTesti, QuestionAndPointsGameToTheEnd)
{
    OyunEkrani* ekran = ac(0);
    auto& m = dynamic_cast<TamdalMotoru&>(*ekran->motor());
    yerlestir(m, 44, 60, 45);
    auto* tg = ekran->findChild<TamdalGorunum*>();
    ASSERT_NE(tg, nullptr);
    EXPECT_NE(tg->findChild<TamdalTahta*>(), nullptr);

    bool yazdi = false;
    bool cevapladi = false;
    bool puanladi = false;
    bool bekledi = false;
    int puanlanan = -1;
    auto soruYarisi = [&] {
        const int ben = m.ben();
        if (m.faz() == 0 && m.benimSiram() && !yazdi) {
            resim(QStringLiteral("soru_yaz"));
            {
                // The answer field is outlined like the question field: its
                // left edge is drawn, not only its bottom.
                const QImage alan = tg->cevapAlani->grab().toImage();
                // The darkest of the first columns at half height, against the field's inside.
                int kenar = 255;
                for (int x = 0; x < 3; ++x)
                    kenar = std::min(kenar, qGray(alan.pixel(x, alan.height() / 2)));
                EXPECT_LT(kenar, qGray(alan.pixel(alan.width() - 20, alan.height() / 2)) - 40);
            }
            // An empty question is refused in the message bar.
            tikla(buton(tg, QStringLiteral("Gönder")));
            isle();
            ASSERT_NE(MesajCubugu::bul(tg), nullptr);
            EXPECT_FALSE(MesajCubugu::bul(tg)->metin().isEmpty());
            // The picker: no category, then one with its levels and list.
            EXPECT_TRUE(buton(tg, QStringLiteral("hap:Rastgele"))->property("secili").toBool());
            EXPECT_EQ(gorunen<QWidget>(tg, QStringLiteral("soruListesi")), nullptr);
            const auto agac = tamdalKategoriAgaci();
            const auto dal = std::find_if(agac.begin(), agac.end(), [](const auto& d) { return !d.alt.isEmpty(); });
            ASSERT_NE(dal, agac.end());
            tikla(buton(tg, QStringLiteral("hap:") + dal->ad));
            isle();
            tikla(buton(tg, QStringLiteral("hap:") + dal->alt.front()));
            isle();
            EXPECT_EQ(tg->secKat(), dal->ad + QStringLiteral("›") + dal->alt.front());
            auto* liste = gorunen<QScrollArea>(tg, QStringLiteral("soruListesi"));
            ASSERT_NE(liste, nullptr);
            const auto satirlar = liste->findChildren<SoruSatiri*>();
            ASSERT_FALSE(satirlar.isEmpty());
            tikla(satirlar.front());
            isle();
            EXPECT_FALSE(tg->soruAlani->toPlainText().isEmpty());
            EXPECT_FALSE(tg->cevapAlani->text().isEmpty());
            EXPECT_TRUE(gorunen<QScrollArea>(tg, QStringLiteral("soruListesi"))->findChildren<SoruSatiri*>().front()->secili());
            resim(QStringLiteral("soru_secici"));
            // Typed by hand instead.
            tg->soruAlani->clear();
            tg->cevapAlani->clear();
            tg->soruAlani->setFocus();
            yaz(tg->soruAlani, QStringLiteral("Türkiye'nin başkenti neresidir?"));
            yaz(tg->cevapAlani, QStringLiteral("Ankara"));
            tikla(buton(tg, QStringLiteral("Gönder")));
            isle();
            EXPECT_EQ(m.faz(), 1);
            EXPECT_TRUE(m.kullanilan().contains(QStringLiteral("Türkiye'nin başkenti neresidir?")));
            yazdi = true;
        } else if (m.faz() == 1 && ben != m.sira() && !tamdal_ekrani::deger(m.verdi(), ben, true)) {
            resim(QStringLiteral("cevap_yaz"));
            tg->cevabim->setFocus();
            yaz(tg->cevabim, QStringLiteral("Bilmem"));
            QTest::keyClick(tg->cevabim, Qt::Key_Return);
            isle();
            EXPECT_TRUE(tamdal_ekrani::deger(m.verdi(), ben, false));
            cevapladi = true;
        } else if (m.faz() == 1 && ben == m.sira()) {
            resim(QStringLiteral("cevap_bekle"));
        } else if (m.faz() == 2) {
            resim(QStringLiteral("cevaplar"));
        } else if (m.faz() == 3 && m.benimSiram() && !puanladi) {
            resim(QStringLiteral("puanla"));
            const TamdalSeviye& l = tamdalSeviyeler[std::size_t(std::clamp(m.zorluk(), 0, 4))];
            auto* kutu = gorunen<QWidget>(tg, QStringLiteral("puanKutusu1"));
            ASSERT_NE(kutu, nullptr);
            EXPECT_TRUE(buton(kutu, QString::number(l.min))->property("secili").toBool());
            tikla(buton(kutu, QString::number(l.max)));
            isle();
            kutu = gorunen<QWidget>(tg, QStringLiteral("puanKutusu1"));
            EXPECT_TRUE(buton(kutu, QString::number(l.max))->property("secili").toBool());
            puanlanan = l.max;
            tikla(buton(tg, QStringLiteral("Puanları gönder")));
            isle();
            puanladi = true;
        }
    };
    for (int i = 0; i < 20000 && !m.bitti(); ++i) {
        if (m.faz() == 4 && !bekledi) {
            if (puanlanan >= 0) {
                EXPECT_EQ(tamdal_ekrani::deger(m.puanlar(), 1, -1), puanlanan);
                puanlanan = -1;
                resim(QStringLiteral("ilerle"));
            }
            // The kick at once, while the rival is in reach; late in the
            // phase a ride whose scene outlasts it: the phase then waits
            // for the board.
            if (!tekmeAtildi) {
                ilerle(tg, m);
            } else if (m.kalan() <= 2 && !bindi) {
                ilerle(tg, m);
                ASSERT_TRUE(bindi);
                for (int j = 0; j < 100 && !m.ilerlemeKapali(); ++j)
                    isle(100);
                ASSERT_TRUE(m.ilerlemeKapali());
                EXPECT_TRUE(ZarKilit::ben().mesgul());
                EXPECT_TRUE(tg->findChild<TamdalTahta*>()->sahneGosteriliyor());
                EXPECT_EQ(m.faz(), 4);
                EXPECT_EQ(durumSatiri(tg), QStringLiteral("⏳ İlerleme süresi bitti. Animasyonlar bitince yeni soru gelecek."));
                EXPECT_EQ(etkin(tg, QStringLiteral("👣 1 kare (2💰)")), nullptr);
                resim(QStringLiteral("ilerleme_bitti"));
                // The next round comes once the board is done.
                for (int j = 0; j < 200 && m.faz() == 4; ++j)
                    isle(100);
                EXPECT_FALSE(ZarKilit::ben().mesgul());
                bekledi = true;
            }
        } else if (m.faz() == 4 && !m.ilerlemeKapali()) {
            ilerle(tg, m);
        } else if (m.faz() != 4) {
            soruYarisi();
        }
        if (HasFatalFailure())
            return;
        isle(100);
    }
    ASSERT_TRUE(m.bitti());
    EXPECT_TRUE(yazdi);
    EXPECT_TRUE(cevapladi);
    EXPECT_TRUE(puanladi);
    EXPECT_TRUE(tekmeAtildi);
    EXPECT_TRUE(bindi);
    EXPECT_TRUE(eylemler.contains(QStringLiteral("👣 1 kare (2💰)")));
    EXPECT_TRUE(eylemler.contains(QStringLiteral("🚪 Kapıya tekme (10💰)")));
    EXPECT_TRUE(eylemler.contains(QStringLiteral("🚪 İçeri gir")));
    EXPECT_TRUE(m.gecti()[0]);
    EXPECT_EQ(m.bitisSirasi()[0], 1);
    EXPECT_TRUE(bekledi);
}

// Mode 1 on the host against a bot: every round an option tapped, its
// yellow once the game has it, the result grid by the gold earned with its
// badges popping in, then the move phase to the door.
TEST_F(TamdalEkraniTesti, MultipleChoiceGameToTheEnd)
{
    OyunEkrani* ekran = ac(1);
    auto& m = dynamic_cast<TamdalMotoru&>(*ekran->motor());
    yerlestir(m, 45, 60, 45);
    auto* tg = ekran->findChild<TamdalGorunum*>();
    ASSERT_NE(tg, nullptr);
    int secimler = 0;
    int izgaralar = 0;
    bool sigdiMi = false;
    QString sonSoru;
    // Landscape: the panel fits its area, drawn smaller when it must; a
    // tap on the drawing reaches the widget under it.
    auto* alan = tg->findChild<SigdirAlani*>();
    ASSERT_NE(alan, nullptr);
    const auto alanda = [alan](QWidget* w, QPointF yer) { return alan->alanda(w->mapTo(alan->panel(), yer)); };
    for (int i = 0; i < 20000 && !m.bitti(); ++i) {
        if (m.faz() == 4) {
            if (!sigdiMi && alan->panel()) {
                sigdiMi = true;
                EXPECT_TRUE(alan->isVisibleTo(tg));
                EXPECT_FALSE(tg->findChild<QScrollArea*>(QStringLiteral("tamdalPanelAlani"))->isVisibleTo(tg));
                for (QAbstractButton* b : alan->panel()->findChildren<QAbstractButton*>()) {
                    if (!b->isVisibleTo(alan->panel()))
                        continue;
                    const QPointF sag = alanda(b, QPointF(b->rect().bottomRight()));
                    EXPECT_LE(sag.y(), alan->height() + 1) << b->text().toStdString();
                    EXPECT_LE(sag.x(), alan->width() + 1) << b->text().toStdString();
                }
                resim(QStringLiteral("coktan_ilerle"));
            }
            ilerle(tg, m);
        } else if (m.faz() == 1 && !tamdal_ekrani::deger(m.verdi(), 0, true)) {
            resim(QStringLiteral("coktan_sec"));
            EXPECT_EQ(m.secenekler().size(), 4);
            QAbstractButton* sik = etkin(tg, QStringLiteral("sikB"));
            ASSERT_NE(sik, nullptr);
            if (alan->olcek() < 1)
                QTest::mouseClick(alan, Qt::LeftButton, Qt::NoModifier, alanda(sik, sik->rect().center()).toPoint());
            else
                tikla(sik);
            isle();
            ASSERT_TRUE(m.verdi()[0]);
            auto* b = qobject_cast<KutuDugmesi*>(buton(tg, QStringLiteral("sikB")));
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->bicim().dolgu.rgba(), tamdal_ogeleri::secilenSik);
            EXPECT_FALSE(b->isEnabled());
            EXPECT_TRUE(durumSatiri(tg).isEmpty() || m.faz() == 1);
            resim(QStringLiteral("coktan_secildi"));
            ++secimler;
        } else if (m.faz() >= 2 && m.soru() != sonSoru) {
            auto* sonuc = gorunen<CoktanSonuc>(tg, QStringLiteral("coktanSonuc"));
            ASSERT_NE(sonuc, nullptr);
            sonSoru = m.soru();
            const bool bildim = m.secimler()[0] == m.dogru();
            EXPECT_EQ(std::count(sonuc->bilen().begin(), sonuc->bilen().end(), 0), bildim ? 1 : 0);
            EXPECT_EQ(sonuc->sira().size(), 2u);
            const int sure = CoktanSonuc::sureMs(int(sonuc->bilen().size()));
            isle(sure);
            EXPECT_GE(sonuc->gecenMs(), sure - 2 * KareSayaci::kareMs);
            // Landscape keeps the question and its coloured options beside it.
            auto* dogru = qobject_cast<KutuDugmesi*>(buton(tg, QStringLiteral("sik") + QChar(u'A' + m.dogru())));
            ASSERT_NE(dogru, nullptr);
            EXPECT_EQ(dogru->bicim().dolgu.rgba(), tamdal_ogeleri::dogruSik);
            resim(QStringLiteral("coktan_sonuc"));
            ++izgaralar;
        }
        if (HasFatalFailure())
            return;
        isle(100);
    }
    ASSERT_TRUE(m.bitti());
    EXPECT_TRUE(sigdiMi);
    EXPECT_GE(secimler, 1);
    EXPECT_GE(izgaralar, 1);
    EXPECT_TRUE(tekmeAtildi);
    EXPECT_TRUE(bindi);
    EXPECT_TRUE(eylemler.contains(QStringLiteral("🚪 İçeri gir")));
    EXPECT_TRUE(m.gecti()[0]);
}

// Mode 2 on the host against a bot: the draws in turn, a ride, a kick, the
// door; outside its draw turn the seat's draw and rides are off.
TEST_F(TamdalEkraniTesti, ChanceGameToTheEnd)
{
    OyunEkrani* ekran = ac(2);
    auto& m = dynamic_cast<TamdalMotoru&>(*ekran->motor());
    yerlestir(m, 44, 40, 45);
    auto* tg = ekran->findChild<TamdalGorunum*>();
    ASSERT_NE(tg, nullptr);
    bool beklemeGoruldu = false;
    for (int i = 0; i < 20000 && !m.bitti(); ++i) {
        if (m.faz() == 4 && tamdal_ekrani::deger(m.hak(), 0, 0) < 1 && !m.gecti()[0]
            && m.basamak()[0] < tamdalKapiHucresi) {
            // Another seat's draw: its name in grey, the draw and rides off.
            EXPECT_EQ(durumSatiri(tg), QStringLiteral("⏳ Sıra %1 oyuncusunda, bekle.").arg(tamdal_ekrani::ad(m, m.sira())));
            EXPECT_EQ(etkin(tg, QStringLiteral("🎴 Kura çek")), nullptr);
            EXPECT_NE(buton(tg, QStringLiteral("🎴 Kura çek")), nullptr);
            beklemeGoruldu = true;
            // A kick needs no draw turn.
            ilerle(tg, m);
        } else if (m.faz() == 4) {
            resim(QStringLiteral("kura"));
            EXPECT_NE(tg->findChild<QWidget*>(QStringLiteral("duyuru")), nullptr);
            ilerle(tg, m);
        }
        if (HasFatalFailure())
            return;
        isle(100);
    }
    ASSERT_TRUE(m.bitti());
    EXPECT_TRUE(beklemeGoruldu);
    EXPECT_TRUE(tekmeAtildi);
    EXPECT_TRUE(bindi);
    EXPECT_TRUE(eylemler.contains(QStringLiteral("🎴 Kura çek")));
    EXPECT_TRUE(eylemler.contains(QStringLiteral("🚪 İçeri gir")));
    EXPECT_TRUE(m.gecti()[0]);
}

// A faulty host's states in every mode and phase: a seat of this device
// outside the players, every list empty (no players at all), the turn seat
// and the level out of range. The screen shows each without reading past a
// list, with the panel of the phase and the info bar's nearest level.
TEST_F(TamdalEkraniTesti, FaultyHostsStatesShowWithoutAFault)
{
    baslat();
    TamdalMotoru kaynak(tamdalModu(0), testOyunculari({false, true, true}));
    const Json temel = kaynak.durumJson();
    kaynak.dispose();
    int koltuk = 7;
    UzakTamdalOyunu ayna([&koltuk] { return koltuk; }, [](const QString&, const Json&) {});
    TamdalGorunum* tg = ekranaKoy(ayna);
    for (const int mod : {0, 1, 2}) {
        for (int faz = 0; faz <= 4; ++faz) {
            for (const int bozma : {0, 1, 2}) {
                SCOPED_TRACE(QStringLiteral("mod %1 faz %2 bozma %3").arg(mod).arg(faz).arg(bozma).toStdString());
                Json d = temel;
                d["md"] = mod;
                d["f"] = faz;
                d["q"] = "Soru?";
                koltuk = bozma == 0 ? 7 : 0;
                if (bozma == 1) {
                    for (auto& [anahtar, deger] : d.items()) {
                        if (deger.is_array())
                            deger = Json::array();
                    }
                }
                if (bozma == 2) {
                    d["sira"] = 9;
                    d["zr"] = -3;
                }
                ayna.uygula(d);
                isle(KareSayaci::kareMs);
                ASSERT_NE(gorunen<QWidget>(tg, QStringLiteral("tamdalPaneli")), nullptr);
                const auto* seviye = gorunen<QLabel>(tg, QStringLiteral("bilgiSeviye"));
                ASSERT_NE(seviye, nullptr);
                if (bozma == 2) {
                    EXPECT_EQ(seviye->text(), QStringLiteral("Çok kolay"));
                }
                if (bozma == 1) {
                    EXPECT_EQ(gorunen<QLabel>(tg, QStringLiteral("bilgiAltin"))->text(), QStringLiteral("💰 0"));
                }
            }
        }
    }
}

// The move buttons follow the gold, the cell, the door and the rivals in
// reach, on the engine in its move phase.
TEST_F(TamdalEkraniTesti, MoveButtonsFollowGoldCellDoorAndRivals)
{
    struct Durum {
        const char* ad;
        int altin;
        int hucre;
        int rakip;
        int kapiTekme;
        QStringList etkin;
        QStringList pasif;
        QStringList yok;
    };
    const QString tirman = QStringLiteral("👣 1 kare (2💰)");
    const QString at = QStringLiteral("At 4 kare (10💰)");
    const QString araba = QStringLiteral("Araba 6 kare (15💰)");
    const QString roket = QStringLiteral("Roket 10 kare (25💰)");
    const QString tekme = QStringLiteral("🦶 Tekme (10💰)");
    const QString kapi = QStringLiteral("🚪 Kapıya tekme (10💰)");
    const QString gir = QStringLiteral("🚪 İçeri gir");
    const std::vector<Durum> durumlar{
        {"12 altın, rakip uzakta", 12, 40, 45, 0, {tirman, at}, {araba, roket}, {tekme, kapi, gir}},
        {"12 altın, rakip yanında", 12, 40, 41, 0, {tirman, at, tekme}, {araba, roket}, {kapi}},
        {"9 altın, rakip yanında", 9, 40, 39, 0, {tirman}, {at, tekme}, {kapi}},
        {"kapı kapalı", 10, 60, 45, 3, {kapi}, {}, {tirman, at, gir, tekme}},
        {"kapı kapalı, altın yok", 9, 60, 59, 3, {}, {kapi, tekme}, {tirman, gir}},
        {"kapı açık", 0, 60, 45, tamdalKapiAcanTekme, {gir}, {}, {kapi, tirman}},
    };
    baslat();
    auto m = tamdalMotoru(0, {false, true}, 0);
    hareketEvresine(saat, *m);
    TamdalGorunum* tg = ekranaKoy(*m);
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ASSERT_EQ(m->faz(), 4);
        TamdalSahnesi::koy(*m, 0, d.hucre, d.altin);
        TamdalSahnesi::koy(*m, 1, d.rakip, 0);
        TamdalSahnesi::kapiTekme(*m, d.kapiTekme);
        emit m->bildirici()->degisti();
        isle();
        EXPECT_EQ(durumSatiri(tg), QStringLiteral("🏃 Şimdi ilerleme zamanı! (%1 sn)").arg(m->kalan()));
        for (const QString& b : d.etkin)
            EXPECT_NE(etkin(tg, b), nullptr) << b.toStdString();
        for (const QString& b : d.pasif) {
            ASSERT_NE(buton(tg, b), nullptr) << b.toStdString();
            EXPECT_FALSE(buton(tg, b)->isEnabled()) << b.toStdString();
        }
        for (const QString& b : d.yok)
            EXPECT_EQ(buton(tg, b), nullptr) << b.toStdString();
    }
    // A second later the count is new in the same panel: nothing is built
    // again for it.
    const QPointer<QAbstractButton> girButonu = buton(tg, gir);
    const int kalan = m->kalan();
    isle(1000);
    ASSERT_EQ(m->kalan(), kalan - 1);
    EXPECT_EQ(buton(tg, gir), girButonu.data());
    EXPECT_EQ(durumSatiri(tg), QStringLiteral("🏃 Şimdi ilerleme zamanı! (%1 sn)").arg(kalan - 1));
    // Held by the pit: the pit line and no buttons.
    TamdalSahnesi::kilitle(*m, 0);
    emit m->bildirici()->degisti();
    isle();
    EXPECT_EQ(durumSatiri(tg), QStringLiteral("Çukura düştün! Bu tur ilerleyemez, tekme atamazsın; sonraki turda da "
                                              "cevap veremezsin."));
    EXPECT_TRUE(tg->findChild<QWidget*>(QStringLiteral("tamdalEylemleri"))->findChildren<KutuDugmesi*>().isEmpty());
    gezgin().cikar();
    isle();
    m->dispose();
}

// What the player typed and picked lasts while the phase, turn, question
// and game-over state stay; a new phase clears what it must.
TEST_F(TamdalEkraniTesti, TypedTextLastsUntilThePhaseChanges)
{
    baslat();
    auto m = tamdalMotoru(0, {false, true}, 0);
    TamdalSahnesi::bosTahta(*m);
    TamdalGorunum* tg = ekranaKoy(*m);
    ASSERT_EQ(m->faz(), 0);
    tg->soruAlani->setFocus();
    yaz(tg->soruAlani, QStringLiteral("Gökyüzü ne renktir?"));
    yaz(tg->cevapAlani, QStringLiteral("Mavi"));
    tg->puanSecimi[1] = 4;
    // Gold and cells alone: the same key.
    TamdalSahnesi::koy(*m, 1, 7, 30);
    emit m->bildirici()->degisti();
    isle();
    EXPECT_EQ(tg->soruAlani->toPlainText(), QStringLiteral("Gökyüzü ne renktir?"));
    EXPECT_EQ(tg->puanSecimi.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), tg->soruAlani);
    // The field stops at 200 characters.
    yaz(tg->soruAlani, QString(300, QLatin1Char('a')));
    EXPECT_EQ(tg->soruAlani->toPlainText().size(), TamdalGorunum::soruSiniri);
    tg->soruAlani->setPlainText(QStringLiteral("Gökyüzü ne renktir?"));
    tikla(buton(tg, QStringLiteral("Gönder")));
    isle();
    ASSERT_EQ(m->faz(), 1);
    // The question stays in its field until the next writing phase.
    EXPECT_EQ(tg->soruAlani->toPlainText(), QStringLiteral("Gökyüzü ne renktir?"));
    EXPECT_TRUE(tg->puanSecimi.empty());
    EXPECT_EQ(tg->secilenSik, -1);
    ASSERT_TRUE(kosulaKadar(saat, [&] { return m->faz() == 0 || m->bitti(); }));
    isle();
    EXPECT_TRUE(tg->soruAlani->toPlainText().isEmpty());
    EXPECT_TRUE(tg->cevapAlani->text().isEmpty());
    gezgin().cikar();
    isle();
    m->dispose();
}

}  // namespace
