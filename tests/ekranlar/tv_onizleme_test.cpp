// The TV preview: its nine samples from real engines, the spinning wheel's
// timer, and leaving it (also while it still loads) with no engine or timer
// left behind on the virtual clock.
#include "ayarlar_yardimcisi.h"

#include "ekranlar/yayin/tv_onizleme_ekrani.h"
#include "oyun_cekirdegi/harf_degistir_motoru.h"
#include "oyun_cekirdegi/nokta_kutu_motoru.h"
#include "oyun_cekirdegi/soz_motoru.h"
#include "tema/ogeler/cip.h"

#include <QPointer>
#include <QProgressBar>

namespace {

class TvOnizlemeTest : public AyarlarTesti {
protected:
    // The preview pushed from the settings menu, before its first turn.
    TvOnizlemeEkrani* onizlemeyiAc()
    {
        baslat();
        git({"Ayarlar", "TV önizleme (oyunlar nasıl görünür)"});
        return ust<TvOnizlemeEkrani>();
    }

    void cipSec(TvOnizlemeEkrani* ekran, int ornek)
    {
        tikla(buton(ekran, TvOnizlemeEkrani::ornekAdlari().at(ornek)));
        isle();
    }

    static bool gorunur(TvOnizlemeEkrani* ekran, const char* ad)
    {
        return ekran->findChild<QWidget*>(QString::fromLatin1(ad))->isVisibleTo(ekran);
    }
};

// Edges drawn on a dots-and-boxes board.
int cizilen(const NoktaKutuMotoru& m)
{
    int n = 0;
    for (const auto* izgara : {&m.yatay(), &m.dikey()}) {
        for (const auto& satir : *izgara)
            n += int(std::count_if(satir.begin(), satir.end(), [](int k) { return k != -1; }));
    }
    return n;
}

TEST_F(TvOnizlemeTest, YuklenirkenIlerlemeSonraDokuzOrnek)
{
    Oturum::ben().oyuncular = {yeniOyuncu({.ad = QStringLiteral("Deniz"), .avatar = 9, .renk = 4})};
    TvOnizlemeEkrani* ekran = onizlemeyiAc();
    ASSERT_NE(ekran, nullptr);
    // Before the samples are built: the progress alone, and a chip still chooses.
    EXPECT_FALSE(ekran->hazir());
    EXPECT_TRUE(gorunur(ekran, "yukleniyor"));
    EXPECT_FALSE(gorunur(ekran, "tvResmi"));
    EXPECT_EQ(ekran->motor(1), nullptr);
    cipSec(ekran, 3);
    EXPECT_EQ(ekran->secili(), 3);
    ASSERT_TRUE(ekran->hazir());
    EXPECT_FALSE(gorunur(ekran, "yukleniyor"));
    EXPECT_TRUE(gorunur(ekran, "tvResmi"));
    for (int i = 0; i < TvOnizlemeEkrani::ornekSayisi; ++i) {
        auto* cip = qobject_cast<Cip*>(buton(ekran, TvOnizlemeEkrani::ornekAdlari().at(i)));
        ASSERT_NE(cip, nullptr) << i;
        EXPECT_EQ(cip->secili(), i == 3) << i;
    }

    // Each sample's engine as the samples describe it; the three players sit in every one.
    auto* merdiven = dynamic_cast<HarfDegistirMotoru*>(ekran->motor(1));
    ASSERT_NE(merdiven, nullptr);
    EXPECT_FALSE(merdiven->carkAktif());
    ASSERT_GE(merdiven->merdiven().size(), 2u) << "the first word and at least one move";
    EXPECT_LE(merdiven->merdiven().size(), 4u);
    EXPECT_EQ(merdiven->merdiven().at(1).kim, 0) << "seat 0 moves first";
    EXPECT_EQ(merdiven->uzunluk(), 5);

    auto* devam = dynamic_cast<SozMotoru*>(ekran->motor(2));
    auto* bitti = dynamic_cast<SozMotoru*>(ekran->motor(3));
    auto* joker = dynamic_cast<SozMotoru*>(ekran->motor(4));
    auto* karisik = dynamic_cast<SozMotoru*>(ekran->motor(5));
    auto* cark = dynamic_cast<SozMotoru*>(ekran->motor(7));
    ASSERT_TRUE(devam && bitti && joker && karisik && cark);
    EXPECT_EQ(devam->kip(), SozKip::eksikHarf);
    EXPECT_FALSE(devam->turBitti());
    EXPECT_EQ(bitti->kip(), SozKip::eksikHarf);
    EXPECT_TRUE(bitti->turBitti() && bitti->cozuldu());
    EXPECT_GT(bitti->puan().at(1), 0) << "the second player solved it";
    EXPECT_EQ(joker->kip(), SozKip::joker);
    EXPECT_FALSE(joker->carkAktif());
    EXPECT_FALSE(joker->acik().isEmpty() && joker->yanlis().isEmpty()) << "letters were said";
    EXPECT_EQ(karisik->kip(), SozKip::karisik);
    EXPECT_FALSE(karisik->carkAktif());
    EXPECT_EQ(cark->kip(), SozKip::joker);
    EXPECT_TRUE(cark->carkAktif());
    EXPECT_EQ(ekran->motor(8), ekran->motor(7)) << "both wheel samples show one engine";

    auto* nokta = dynamic_cast<NoktaKutuMotoru*>(ekran->motor(6));
    ASSERT_NE(nokta, nullptr);
    EXPECT_EQ(cizilen(*nokta), 7);
    EXPECT_EQ(nokta->kutu()[0][0], 0) << "the fourth edge, seat 0's again, closed the first box";
    EXPECT_EQ(nokta->puan(), (std::vector<int>{1, 0, 0}));
    for (int i = 1; i < TvOnizlemeEkrani::ornekSayisi; ++i) {
        ASSERT_EQ(ekran->motor(i)->oyuncular().size(), 3u) << i;
        EXPECT_EQ(ekran->motor(i)->oyuncular()[0]->ad, QStringLiteral("Ayşe")) << i;
    }

    // Every sample draws a picture of its own; each is kept at both sizes.
    const char* dosyalar[] = {"bekleme", "tek_harf",   "eksik_harf_devam", "eksik_harf_bitti", "joker",
                              "karisik", "nokta_kutu", "cark_donuyor",     "cark_durdu"};
    std::vector<QImage> resimlerim;
    for (int i = 0; i < TvOnizlemeEkrani::ornekSayisi; ++i) {
        cipSec(ekran, i);
        EXPECT_EQ(ekran->secili(), i);
        ASSERT_FALSE(ekran->resim().isNull()) << i;
        EXPECT_EQ(ekran->resim().size(), QSize(1280, 720)) << i;
        for (const QImage& onceki : resimlerim)
            EXPECT_NE(onceki, ekran->resim()) << i;
        resimlerim.push_back(ekran->resim());
        resimler(QStringLiteral("tv_onizleme_") + QString::fromLatin1(dosyalar[i]));
    }
}

TEST_F(TvOnizlemeTest, CarkOrnegiZamanlayiciylaDonerBaskaOrnekDurdurur)
{
    TvOnizlemeEkrani* ekran = onizlemeyiAc();
    ASSERT_NE(ekran, nullptr);
    isle();
    ASSERT_TRUE(ekran->hazir());
    cipSec(ekran, TvOnizlemeEkrani::durmusCarkOrnegi);
    EXPECT_EQ(ekran->carkMs(), TvOnizlemeEkrani::durmusCarkMs);
    const QImage durmus = ekran->resim();

    cipSec(ekran, TvOnizlemeEkrani::carkOrnegi);
    EXPECT_EQ(ekran->carkMs(), 0);
    const QImage basta = ekran->resim();
    isle(1000);
    EXPECT_EQ(ekran->carkMs(), 1000);
    EXPECT_NE(ekran->resim(), basta) << "the wheel turns";
    EXPECT_NE(ekran->resim(), durmus);

    const std::size_t donerken = saat.bekleyenSayisi();
    cipSec(ekran, 6);
    EXPECT_EQ(saat.bekleyenSayisi(), donerken - 1) << "the wheel's timer stops";
    EXPECT_EQ(ekran->carkMs(), 0);
    const QImage nokta = ekran->resim();
    isle(1000);
    EXPECT_EQ(ekran->carkMs(), 0);
    EXPECT_EQ(ekran->resim(), nokta) << "the page does not follow the engines";
}

// A sample is one moment, whenever it is chosen: long after the page opened
// the wheel samples still show the wheel (their engine would have ended it
// after 4.5 s), the race round still runs, the solved one has not moved on
// and no turn clock has gone down.
TEST_F(TvOnizlemeTest, HerOrnekNeZamanSecilirseAyniAni)
{
    TvOnizlemeEkrani* ekran = onizlemeyiAc();
    ASSERT_NE(ekran, nullptr);
    isle();
    ASSERT_TRUE(ekran->hazir());
    std::vector<QImage> ilk;
    for (int i = 0; i < TvOnizlemeEkrani::ornekSayisi; ++i) {
        cipSec(ekran, i);
        ilk.push_back(ekran->resim());
    }
    cipSec(ekran, 0);
    qint64 gecen = 0;
    for (const qint64 sonra : {10'000, 60'000}) {
        isle(sonra - gecen);
        gecen = sonra;
        for (int i = 1; i < TvOnizlemeEkrani::ornekSayisi; ++i) {
            SCOPED_TRACE(TvOnizlemeEkrani::ornekAdlari().at(i).toStdString() + " after " + std::to_string(sonra)
                         + " ms");
            cipSec(ekran, i);
            EXPECT_EQ(ekran->resim(), ilk[std::size_t(i)]);
        }
        cipSec(ekran, 0);
        auto* cark = dynamic_cast<SozMotoru*>(ekran->motor(TvOnizlemeEkrani::carkOrnegi));
        ASSERT_NE(cark, nullptr);
        EXPECT_TRUE(cark->carkAktif());
        EXPECT_FALSE(ekran->motor(2)->bitti() || dynamic_cast<SozMotoru*>(ekran->motor(2))->turBitti());
        EXPECT_EQ(dynamic_cast<SozMotoru*>(ekran->motor(3))->tur(), 0) << "the solved round stays";
    }
    // The turning wheel still turns from the moment it is chosen.
    cipSec(ekran, TvOnizlemeEkrani::carkOrnegi);
    isle(1000);
    EXPECT_NE(ekran->resim(), ilk[TvOnizlemeEkrani::carkOrnegi]);
    EXPECT_NE(ekran->resim(), ilk[TvOnizlemeEkrani::durmusCarkOrnegi]);
    resimler(QStringLiteral("tv_onizleme_cark_sonra"));
}

// However the preview is left, and whether its samples were built or not,
// no sample engine lives on and no timer of the page or of an engine is left
// on the clock.
TEST_F(TvOnizlemeTest, AyrilincaHicbirMotorVeZamanlayiciKalmaz)
{
    for (const bool kurulmus : {true, false}) {
        for (const Cikis cikis : cikislar) {
            SCOPED_TRACE(std::string(ad(cikis)) + (kurulmus ? ", built" : ", while loading"));
            pencere.reset();
            isle();
            baslat();
            git({"Ayarlar"});
            // What runs anyway has settled before the count.
            isle(60'000);
            const std::size_t once = saat.bekleyenSayisi();
            git({"TV önizleme (oyunlar nasıl görünür)"});
            const QPointer<TvOnizlemeEkrani> ekran = ust<TvOnizlemeEkrani>();
            ASSERT_NE(ekran, nullptr);
            std::vector<QPointer<OyunMotoru>> motorlar;
            if (kurulmus) {
                isle();
                ASSERT_TRUE(ekran->hazir());
                for (int i = 1; i < TvOnizlemeEkrani::ornekSayisi; ++i)
                    motorlar.emplace_back(ekran->motor(i));
                cipSec(ekran, TvOnizlemeEkrani::carkOrnegi);
                EXPECT_EQ(saat.bekleyenSayisi(), once + 1) << "the page's wheel timer; the samples run none";
            }
            cik(cikis);
            EXPECT_EQ(gezgin().count(), 2);
            if (!kurulmus) {
                // The page's building turn comes after it left the navigator,
                // before it is deleted: it builds nothing.
                saat.ilerlet(0);
                ASSERT_FALSE(ekran.isNull());
                EXPECT_FALSE(ekran->hazir());
                EXPECT_EQ(ekran->motor(1), nullptr);
                EXPECT_EQ(saat.bekleyenSayisi(), once);
            }
            isle(60'000);
            EXPECT_TRUE(ekran.isNull());
            EXPECT_EQ(saat.bekleyenSayisi(), once);
            for (const auto& motor : motorlar)
                EXPECT_TRUE(motor.isNull());
        }
    }
}

}  // namespace
