/*
 * Tests the question shown when the native background service asks to close a hosted room. SetUp
 * hooks that request to oda_kapatma::odaKapatmaSor, kapatmaIstegi sends the request through the
 * local channel, and dialoglar finds the visible dialogs. The cases cover no room, duplicate
 * requests, the three ways of dismissing the question, a failed stop, and closing the window while
 * the host stops, which is bounded by KovirtaApp::kapanisSiniriMs.
 */
#include "ekran_yardimcisi.h"

#include "ag/arka_plan.h"
#include "ag/yerel_kanal.h"
#include "ekranlar/acilis/acilis_ekrani.h"
#include "altyapi/tercihler.h"
#include "ekranlar/kabuk/oda_kapatma.h"
#include "tema/ogeler/kagit_arkaplan.h"
#include "tema/stil/tema.h"


#include <QPushButton>

namespace {

class OdaKapatmaTest : public EkranTesti {
protected:
    void SetUp() override
    {
        EkranTesti::SetUp();
        Tercihler::ben().yaz(QStringLiteral("karakterVar"), true);
        // As the entry point does.
        ArkaPlan::odaKapatmaIstegi.kur(oda_kapatma::odaKapatmaSor);
    }

    // The native service asks for the room to be closed.
    static void kapatmaIstegi()
    {
        ArkaPlan::iste(QStringLiteral("oda"), QStringLiteral("Oda açık"));  // the channel now listens
        YerelKanal::yereldenCagir(QStringLiteral("kovirta/arkaplan"), QStringLiteral("odaKapatIste"));
    }

    static std::vector<oda_kapatma::OdaKapatmaDialogu*> dialoglar()
    {
        std::vector<oda_kapatma::OdaKapatmaDialogu*> liste;
        for (QWidget* w : QApplication::allWidgets()) {
            // Only visible dialogs count, so a dismissed dialog that still exists is not found.
            if (auto* d = qobject_cast<oda_kapatma::OdaKapatmaDialogu*>(w); d && d->isVisible())
                liste.push_back(d);
        }
        return liste;
    }

    // A hosted room during a game: two pages over the opening screen.
    void oyundaOda(SahteOdaSunucusu& oda)
    {
        // After this the navigator holds three pages and the session has two players, the host and
        // the bot; the dismissal test checks both counts again after each dismissal.
        baslat();
        oda.acik = true;
        Oturum::ben().odaAc();
        Oturum::ben().botEkle();
        gezgin().itele(new KagitArkaplan(new QWidget));
        gezgin().itele(new KagitArkaplan(new QWidget));
        isle();
    }
};

// Before the window exists, or with no running host, a request shows nothing. A host that is
// running is enough, even though the session's room is already closed.
TEST_F(OdaKapatmaTest, OdaYokkenSorulmaz)
{
    SahteOdaSunucusu oda;
    // Before the frame exists.
    Oturum::ben().odaAc();
    kapatmaIstegi();
    EXPECT_TRUE(dialoglar().empty());
    Oturum::ben().odaKapat();

    baslat();
    kapatmaIstegi();
    isle();
    EXPECT_TRUE(dialoglar().empty());
    EXPECT_FALSE(oda_kapatma::soruluyor());
    // A room host still running is enough to ask.
    oda.acik = true;
    kapatmaIstegi();
    // No isle() call comes before this check, so the dialog is visible as soon as the request
    // returns.
    EXPECT_EQ(dialoglar().size(), 1u);
}

TEST_F(OdaKapatmaTest, IkiIstekteTekSoruVeOdayiKapat)
{
    SahteOdaSunucusu oda;
    oyundaOda(oda);
    kapatmaIstegi();
    // A second request while the question is open must not add another dialog.
    kapatmaIstegi();
    isle();
    const auto acik = dialoglar();
    ASSERT_EQ(acik.size(), 1u);
    oda_kapatma::OdaKapatmaDialogu* d = acik.front();
    EXPECT_TRUE(oda_kapatma::soruluyor());
    EXPECT_EQ(d->vazgecButonu()->text(), QStringLiteral("Vazgeç"));
    EXPECT_EQ(d->kapatButonu()->text(), QStringLiteral("Odayı kapat"));
    // mapTo(d, QPoint()) gives each button's top-left corner in the dialog's coordinates, so this
    // checks that "Vazgeç" is left of "Odayı kapat".
    EXPECT_LT(d->vazgecButonu()->mapTo(d, QPoint()).x(), d->kapatButonu()->mapTo(d, QPoint()).x());
    EXPECT_EQ(d->kapatButonu()->palette().color(QPalette::ButtonText), QColor::fromRgba(tema::kirmizi));
    EXPECT_EQ(d->geometry(), pencere->rect());
    kaydet(pencere->grab().toImage(), QStringLiteral("oda_kapatma"));

    tikla(d->kapatButonu());
    isle();
    // The host stopped, the session's room is closed, only the opening screen is left.
    EXPECT_EQ(oda.durdurmaSayisi, 1);
    EXPECT_FALSE(oda.acik);
    EXPECT_EQ(Oturum::ben().mod, OdaModu::yok);
    EXPECT_TRUE(Oturum::ben().oyuncular.empty());
    EXPECT_EQ(gezgin().count(), 1);
    EXPECT_NE(qobject_cast<AcilisEkrani*>(gezgin().ust()), nullptr);
    EXPECT_FALSE(oda_kapatma::soruluyor());
    EXPECT_TRUE(dialoglar().empty());
}

TEST_F(OdaKapatmaTest, VazgecVeDisariDokunmaHicbirSeyiDegistirmez)
{
    SahteOdaSunucusu oda;
    oyundaOda(oda);
    // These are the cancel button, a click at (3,3) near the dialog's corner, and Escape. All
    // three runs use the same room, so each later run also checks that the question is asked again
    // after a dismissal.
    const std::vector<std::function<void(oda_kapatma::OdaKapatmaDialogu*)>> kapanislar{
        [](auto* d) { tikla(d->vazgecButonu()); },
        [](auto* d) { QTest::mouseClick(d, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3)); },
        [](auto* d) { QTest::keyClick(d, Qt::Key_Escape); },
    };
    for (std::size_t i = 0; i < kapanislar.size(); ++i) {
        SCOPED_TRACE(i);
        kapatmaIstegi();
        ASSERT_EQ(dialoglar().size(), 1u);
        kapanislar[i](dialoglar().front());
        isle();
        EXPECT_TRUE(dialoglar().empty());
        EXPECT_FALSE(oda_kapatma::soruluyor());
        EXPECT_EQ(oda.durdurmaSayisi, 0);
        EXPECT_EQ(Oturum::ben().mod, OdaModu::kurucu);
        EXPECT_EQ(Oturum::ben().oyuncular.size(), 2u);
        EXPECT_EQ(gezgin().count(), 3);
    }
}

TEST_F(OdaKapatmaTest, DurdurmaBasarisizsaOturumVeSayfalarKalir)
{
    SahteOdaSunucusu oda;
    // The stop takes 100 ms and then fails. Until then soruluyor() stays true and new requests are
    // ignored.
    oda.basarili = false;
    oda.gecikmeMs = 100;
    oyundaOda(oda);
    kapatmaIstegi();
    tikla(dialoglar().front()->kapatButonu());
    isle();
    // While the host stops, a new request asks nothing.
    EXPECT_TRUE(oda_kapatma::soruluyor());
    kapatmaIstegi();
    EXPECT_TRUE(dialoglar().empty());
    // The 100 ms delay runs out here. The failed stop leaves the host mode and all three pages in
    // place.
    isle(100);
    EXPECT_FALSE(oda_kapatma::soruluyor());
    EXPECT_EQ(Oturum::ben().mod, OdaModu::kurucu);
    EXPECT_EQ(gezgin().count(), 3);
    // Asked again afterwards.
    kapatmaIstegi();
    EXPECT_EQ(dialoglar().size(), 1u);
}

TEST_F(OdaKapatmaTest, PencereKapanincaOdaSinirliSuredeKapanir)
{
    struct Satir {
        const char* ad;
        bool odaVar;
        std::optional<qint64> durdurmaMs;
        // The window is still visible at kapanmaMs - 1 and gone one millisecond later. For the row
        // that never stops, it goes at the close limit while the room stays open.
        qint64 kapanmaMs;  // when the window goes
        bool odaKapanir;
    };
    const Satir tablo[] = {
        {"oda yok", false, 0, 0, true},
        {"oda hemen durur", true, 0, 0, true},
        {"oda 300 ms'de durur", true, 300, 300, true},
        {"oda hiç durmaz", true, std::nullopt, KovirtaApp::kapanisSiniriMs, false},
    };
    for (const Satir& s : tablo) {
        SCOPED_TRACE(s.ad);
        yeniBaslangic();
        SahteOdaSunucusu oda;
        oda.gecikmeMs = s.durdurmaMs;
        baslat();
        if (s.odaVar) {
            oda.acik = true;
            Oturum::ben().odaAc();
            gezgin().itele(new QWidget);
        }
        pencere->close();
        // When kapanmaMs is 0, the window must already be gone after isle(0).
        if (s.kapanmaMs > 0) {
            isle(s.kapanmaMs - 1);
            EXPECT_TRUE(pencere->isVisible());
            EXPECT_TRUE(pencere->kapaniyor());
            // A second close while waiting changes nothing.
            pencere->close();
        }
        isle(s.kapanmaMs > 0 ? 1 : 0);
        EXPECT_FALSE(pencere->isVisible());
        EXPECT_EQ(oda.durdurmaSayisi, s.odaVar ? 1 : 0);
        EXPECT_EQ(Oturum::ben().mod == OdaModu::yok, s.odaKapanir);
        // The window is destroyed before the next row, which starts again from yeniBaslangic.
        pencere.reset();
    }
}

}  // namespace
