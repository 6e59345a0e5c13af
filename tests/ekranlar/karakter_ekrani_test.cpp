/*
 * Tests the character editor that opens from the opening screen's "Karakterim" button. The fixture
 * writes a profile with a given character to the preferences, starts the window and opens the
 * editor. The tests cover: row order and which rows show for each sex; arrows wrapping and
 * skipping values; a random start for a profile with a preset avatar; the motion chips and their
 * sounds; saving to the session and the preferences; and screenshots in a wide and a tall window,
 * whose top part stays fixed while the lower part scrolls.
 */
#include "ekran_yardimcisi.h"

#include "altyapi/tercihler.h"
#include "ekranlar/acilis/acilis_ekrani.h"
#include "ekranlar/acilis/karakter_ekrani.h"
#include "ortak/karakter.h"
#include "tema/ogeler/hareket_seridi.h"
#include "tema/karakter/hareketli_karakter.h"
#include "tema/boyayicilar/oyuncu_renkleri.h"
#include "tema/stil/tema.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Index of the sex value in degerler. erkek() gives it 1, and one right arrow turns it to 0, which
// the screen shows as "Kadın".
constexpr int cinsiyet = 13;

// Opens the editor over the opening screen as "Karakterim" does, for a
// profile with the given character.
class KarakterEkraniTest : public EkranTesti {
protected:
    // The preferences are written before baslat, so the window starts on a profile that already
    // has this character. Returns the navigator's top page as a KarakterEkrani, which callers
    // check for null before use.
    KarakterEkrani* ac(const Karakter& k, const QString& ad = QStringLiteral("Ece"), QSize boyut = {1280, 720})
    {
        Tercihler::ben().yaz(QStringLiteral("karakterVar"), true);
        Tercihler::ben().yaz(QStringLiteral("ad"), ad);
        Tercihler::ben().yaz(QStringLiteral("avatar"), k.kod());
        baslat(boyut);
        tikla(buton(gezgin().widget(0), QStringLiteral("Karakterim")));
        return ust<KarakterEkrani>();
    }

    // Clicks the arrow button named "sag" or "sol" inside the row of that attribute, so it runs
    // through the same click path a player uses.
    static void ok(KarakterEkrani* e, int ozellik, bool sag)
    {
        tikla(buton(e->satir(ozellik), sag ? QStringLiteral("sag") : QStringLiteral("sol")));
    }

    static Karakter erkek()
    {
        Karakter k;
        // The man's defaults are applied first, so the beard value written after them is not
        // overwritten.
        k.cinsiyetVarsayilani(1);
        k.degerler[10] = 3;  // full beard
        return k;
    }
};

TEST_F(KarakterEkraniTest, SatirlarSiraylaVeCinsiyeteGore)
{
    KarakterEkrani* e = ac(erkek());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->karakter().degerler[cinsiyet], 1);
    EXPECT_EQ(e->adAlani()->text(), QStringLiteral("Ece"));

    // Every row in the fixed order, top to bottom, labelled from the table.
    int oncekiY = -1;
    // Starting oncekiY at -1 lets the first row sit at y 0. Each later row must be strictly lower
    // than the one before it.
    for (const int i : KarakterEkrani::ozellikSirasi) {
        QWidget* s = e->satir(i);
        ASSERT_TRUE(s->isVisible()) << i;
        const int y = s->mapTo(e, QPoint()).y();
        EXPECT_GT(y, oncekiY) << i;
        oncekiY = y;
        // An empty name makes findChild return the row's first QLabel, whatever it is named.
        EXPECT_NE(s->findChild<QLabel*>(QString())->text(), QString());
    }
    EXPECT_EQ(e->deger(cinsiyet), QStringLiteral("Erkek"));
    EXPECT_EQ(e->deger(10), QStringLiteral("Tam sakal"));
    EXPECT_EQ(e->satir(10)->findChild<QLabel*>(QStringLiteral("deger"))->text(), QStringLiteral("Tam sakal"));

    // To a woman: her defaults, and the beard row goes.
    ok(e, cinsiyet, true);
    EXPECT_EQ(e->karakter().degerler[cinsiyet], 0);
    EXPECT_EQ(e->deger(cinsiyet), QStringLiteral("Kadın"));
    EXPECT_EQ(e->karakter().degerler[10], 0);
    EXPECT_EQ(e->karakter().degerler[5], 2);   // long hair
    EXPECT_EQ(e->karakter().degerler[14], 3);  // skirt
    EXPECT_FALSE(e->satir(10)->isVisible());
    for (const int i : KarakterEkrani::ozellikSirasi)
        EXPECT_EQ(e->satir(i)->isVisible(), i != 10) << i;
    // And back: the beard row returns, reset to none.
    ok(e, cinsiyet, false);
    EXPECT_TRUE(e->satir(10)->isVisible());
    EXPECT_EQ(e->deger(10), QStringLiteral("Yok"));
}

TEST_F(KarakterEkraniTest, OklarSarilirVeIzinsizDegerleriAtlar)
{
    KarakterEkrani* e = ac(erkek());
    ASSERT_NE(e, nullptr);
    struct Satir {
        const char* ad;
        int ozellik;
        int baslangic;
        bool sag;
        int beklenen;
        const char* metin;
    };
    // Rows run in order on one editor, so each starts from the value the row before it left. For
    // example, the mouth goes right from 11 and wraps to 0, and the next row goes left from that 0
    // back to 11. The background goes right from 5 to 0, so it has six values, and its label
    // counts from one ("1 / 6").
    const Satir tablo[] = {
        {"Ağız son değerden başa", 4, 11, true, 0, "Gülümseme"},
        {"Ağız baştan sona", 4, 0, false, 11, "Endişeli"},
        {"Ten rengi üçüncü", 0, 1, true, 2, "3 / 8"},
        {"Zemin ilk değer", 12, 1, false, 0, "1 / 6"},
        {"Zemin sondan başa", 12, 5, true, 0, "1 / 6"},
        {"Erkek saçı uzunu atlar", 5, 1, true, 3, "Kıvırcık"},
        {"Erkek saçı dört-beşi atlar", 5, 3, true, 6, "Mohawk"},
        {"Erkek saçı geriye yediyi atlar", 5, 8, false, 6, "Mohawk"},
        {"Erkek şapkası başörtüsünü atlar", 7, 7, true, 0, "Yok"},
        {"Alt kıyafet etek yok", 14, 2, true, 0, "Pantolon"},
    };
    // The loop is capped at 20 clicks, so a starting value the right arrow never reaches fails at
    // the ASSERT instead of looping forever.
    for (const Satir& s : tablo) {
        SCOPED_TRACE(s.ad);
        // Walk to the starting value with the other arrow's neighbour first.
        for (int n = 0; n < 20 && e->karakter().degerler[std::size_t(s.ozellik)] != s.baslangic; ++n)
            ok(e, s.ozellik, true);
        ASSERT_EQ(e->karakter().degerler[std::size_t(s.ozellik)], s.baslangic);
        ok(e, s.ozellik, s.sag);
        EXPECT_EQ(e->karakter().degerler[std::size_t(s.ozellik)], s.beklenen);
        EXPECT_EQ(e->deger(s.ozellik), QString::fromUtf8(s.metin));
    }
    // The figure follows the character.
    EXPECT_EQ(e->figur()->kod(), e->karakter().kod());
}

TEST_F(KarakterEkraniTest, HazirResimliProfilRastgeleKarakterleBaslar)
{
    // This value is overwritten inside ac by k.kod(). It is written again after the restart below,
    // where nothing replaces it.
    Tercihler::ben().yaz(QStringLiteral("avatar"), 7);
    KarakterEkrani* e = ac(Karakter::rastgele());
    ASSERT_NE(e, nullptr);
    pencere.reset();
    yeniBaslangic();
    Tercihler::ben().yaz(QStringLiteral("avatar"), 7);
    baslat();
    tikla(buton(gezgin().widget(0), QStringLiteral("Karakterim")));
    e = ust<KarakterEkrani>();
    ASSERT_NE(e, nullptr);
    // With the avatar preference at 7 on restart, the editor is expected to hold a generated
    // character whose code is at least 100, not 7.
    EXPECT_GE(e->karakter().kod(), 100);
    // "Rastgele" keeps the name field.
    e->adAlani()->setText(QStringLiteral("Ali"));
    const qint64 once = e->karakter().kod();
    // The code is compared only against the value from before both clicks.
    tikla(buton(e, QStringLiteral("Rastgele")));
    tikla(buton(e, QStringLiteral("Rastgele")));
    EXPECT_NE(e->karakter().kod(), once);
    EXPECT_EQ(e->figur()->kod(), e->karakter().kod());
    EXPECT_EQ(e->adAlani()->text(), QStringLiteral("Ali"));
}

TEST_F(KarakterEkraniTest, HareketlerSecilirVeSesiniCalar)
{
    KarakterEkrani* e = ac(erkek());
    ASSERT_NE(e, nullptr);
    const auto& cipler = e->seridi()->cipler();
    ASSERT_EQ(cipler.size(), 4u);
    const QStringList etiketler{QStringLiteral("👋 El salla"), QStringLiteral("🎉 Sevin"), QStringLiteral("👏 Alkışla"),
                                QStringLiteral("😞 Üzül")};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(cipler[std::size_t(i)]->text(), etiketler[i]);
    // The selection index is compared with KarakterPoz values, so chip indexes follow that enum.
    EXPECT_EQ(e->seridi()->secili(), 0);  // nothing chosen at start

    // A tap on the figure cheers: chip "Sevin", the pose "havaya", the man's voice.
    ses.gunluguSil();
    // A plain click on the figure picks the "Sevin" chip, with no chip tapped.
    QTest::mouseClick(e->figur(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 60));
    EXPECT_EQ(e->seridi()->secili(), int(KarakterPoz::sevin));
    // The pose and the sound are checked only after 16 ms of the virtual clock has run.
    isle(16);
    EXPECT_EQ(e->figur()->simdi().poz, KarakterPoz::havaya);
    EXPECT_TRUE(ses.calinanlar().last().endsWith(QStringLiteral("_erkek_sevinc.wav"))) << ses.calinanlar().join(' ').toStdString();

    // "Üzül" after switching to a woman: her voice.
    ok(e, cinsiyet, true);
    tikla(cipler[3]);
    EXPECT_EQ(e->seridi()->secili(), int(KarakterPoz::uzgun));
    isle(16);
    EXPECT_EQ(e->figur()->simdi().poz, KarakterPoz::uzgun);
    EXPECT_TRUE(ses.calinanlar().last().endsWith(QStringLiteral("_kadin_uzgun.wav")));
    // The same chip again replays from the start.
    isle(1000);
    tikla(cipler[3]);
    isle(16);
    EXPECT_LT(e->figur()->simdi().ms, 100);
}

TEST_F(KarakterEkraniTest, KaydetProfiliYazarBosAdDahil)
{
    KarakterEkrani* e = ac(erkek(), QStringLiteral("Eski"));
    ASSERT_NE(e, nullptr);
    // From erkek()'s background value, two right arrows reach 2. The saved colour is read back as
    // 2 from both the session and the preferences.
    ok(e, 12, true);
    ok(e, 12, true);  // background colour 2
    // A name of only spaces is saved as an empty string, as both checks below show.
    e->adAlani()->setText(QStringLiteral("   "));
    const qint64 kod = e->karakter().kod();
    tikla(buton(e, QStringLiteral("Kaydet")));
    isle();
    // After saving, the editor is gone and only the opening screen is left on the navigator.
    EXPECT_EQ(gezgin().count(), 1);
    const Oturum& o = Oturum::ben();
    EXPECT_EQ(o.profil.ad, QString());
    EXPECT_EQ(o.profil.avatar, kod);
    EXPECT_EQ(o.profil.renk, 2);
    Tercihler& t = Tercihler::ben();
    EXPECT_EQ(t.oku(QStringLiteral("ad")).toString(), QString());
    EXPECT_EQ(t.oku(QStringLiteral("renk")).toInt(), 2);
    // The opening screen shows the saved character and the (empty) name.
    auto* acilis = qobject_cast<AcilisEkrani*>(gezgin().widget(0));
    EXPECT_EQ(acilis->karakter()->kod(), kod);
    EXPECT_EQ(acilis->adAlani()->text(), QString());
}

TEST_F(KarakterEkraniTest, EkranGoruntuleriVeSabitUstKisim)
{
    Karakter k = erkek();
    k.degerler[12] = 1;  // blue background
    // Each size starts from a fresh state. The window is dropped at the end of the loop so the
    // next size builds its own.
    for (const QSize boyut : {QSize(1280, 720), QSize(600, 900)}) {
        const bool genis = boyut.width() > boyut.height();
        SCOPED_TRACE(genis ? "geniş" : "dik");
        yeniBaslangic();
        KarakterEkrani* e = ac(k, QStringLiteral("Ece"), boyut);
        ASSERT_NE(e, nullptr);
        // 3000 ms of virtual time lets the screen settle before the picture is taken.
        isle(3000);
        const QImage r = resim();
        kaydet(r, genis ? QStringLiteral("karakter_genis") : QStringLiteral("karakter_dik"));

        // The figure's card, centred, filled with the background colour.
        const QRect figur(e->figur()->mapTo(pencere.get(), QPoint()), e->figur()->size());
        EXPECT_NEAR(figur.center().x(), boyut.width() / 2 + 14, 16);  // the paper's margin shifts it right
        // The pixel sits 8 px inside the card's lower-left corner, off the figure, where only the
        // background colour should show.
        EXPECT_LT(renkFarki(r.pixel(figur.left() + 8, figur.bottom() - 8), oyuncuRengi(1)), 10);
        // Every chip fits on the page.
        for (QAbstractButton* c : e->seridi()->cipler())
            EXPECT_LE(c->mapTo(pencere.get(), QPoint(c->width(), 0)).x(), boyut.width());

        // The lower part scrolls under the fixed top down to "Kaydet".
        auto* kaydirma = e->findChild<QScrollArea*>(QStringLiteral("kaydirma"));
        // The lower part is scrolled to its maximum. An unchanged figure rectangle afterwards
        // shows that the top did not move.
        kaydirma->verticalScrollBar()->setValue(kaydirma->verticalScrollBar()->maximum());
        const QImage alt = resim();
        kaydet(alt, genis ? QStringLiteral("karakter_genis_alt") : QStringLiteral("karakter_dik_alt"));
        EXPECT_EQ(QRect(e->figur()->mapTo(pencere.get(), QPoint()), e->figur()->size()), figur);
        QAbstractButton* kaydetButonu = buton(e, QStringLiteral("Kaydet"));
        const QRect kb(kaydetButonu->mapTo(pencere.get(), QPoint()), kaydetButonu->size());
        EXPECT_LE(kb.bottom(), boyut.height());
        // The "Kaydet" button must be reachable under the fixed figure and inside the window
        // height, and be drawn in the expected green.
        EXPECT_GT(kb.top(), figur.bottom());
        EXPECT_LT(renkFarki(alt.pixel(kb.left() + 20, kb.center().y()), 0xFFA9E0B4), 10);
        pencere.reset();
    }
}

}  // namespace
