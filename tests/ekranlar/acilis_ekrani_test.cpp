#include "ekran_yardimcisi.h"

#include "altyapi/tercihler.h"
#include "ekranlar/acilis/acilis_ekrani.h"
#include "ekranlar/acilis/karakter_ekrani.h"
#include "ekranlar/kabuk/mesaj_cubugu.h"
#include "ortak/karakter.h"
#include "tema/ogeler/cizgi_kutu.h"
#include "tema/karakter/hareketli_karakter.h"
#include "tema/ogeler/kalem_buton.h"
#include "tema/stil/tema.h"

#include <QLineEdit>

namespace {

class AcilisEkraniTest : public EkranTesti {
protected:
    AcilisEkrani* acilis() { return qobject_cast<AcilisEkrani*>(gezgin().widget(0)); }

    void geriBas() { QTest::keyClick(pencere.get(), Qt::Key_Escape); }

    QString mesaj() const
    {
        const MesajCubugu* cubuk = MesajCubugu::bul(pencere.get());
        return cubuk ? cubuk->metin() : QString();
    }
};

TEST_F(AcilisEkraniTest, IlkAcilistaEditorProfilYuklenenceAcilir)
{
    baslat();
    // The navigator's first page is the opening screen, and nothing else shows
    // until the profile has loaded on the first turn.
    ASSERT_NE(acilis(), nullptr);
    EXPECT_EQ(pencere->windowTitle(), QStringLiteral("Kovirta"));
    EXPECT_EQ(pencere->locale(), QLocale(QLocale::English, QLocale::UnitedStates));
    ASSERT_NE(ust<KarakterEkrani>(), nullptr);
    EXPECT_EQ(gezgin().count(), 2);
    EXPECT_TRUE(denetimler.empty()) << "the update check waits for the editor";

    // The player designs a character: gender, hair, mouth, name; then saves.
    KarakterEkrani* editor = ust<KarakterEkrani>();
    const auto sag = [&](int ozellik) { tikla(buton(editor->satir(ozellik), QStringLiteral("sag"))); };
    const int cinsiyetOnce = editor->karakter().degerler[13];
    sag(13);
    EXPECT_EQ(editor->karakter().degerler[13], 1 - cinsiyetOnce);
    sag(5);
    sag(4);
    sag(12);
    sag(12);
    editor->adAlani()->clear();
    yaz(editor->adAlani(), QStringLiteral(" Çağla Şükran Ötüken"));  // cut at 16 units, then trimmed
    const Karakter tasarlanan = editor->karakter();
    tikla(buton(editor, QStringLiteral("Kaydet")));
    isle();

    // Back on the opening screen with the saved name; the check runs forced.
    EXPECT_EQ(gezgin().count(), 1);
    EXPECT_EQ(acilis()->adAlani()->text(), QStringLiteral("Çağla Şükran Öt"));
    ASSERT_EQ(denetimler.size(), 1u);
    EXPECT_TRUE(denetimler[0].zorla);
    EXPECT_EQ(denetimler[0].baglam, acilis());
    EXPECT_EQ(acilis()->karakter()->kod(), tasarlanan.kod());

    // The store holds the keys of the profile.
    Tercihler& t = Tercihler::ben();
    EXPECT_EQ(t.oku(QStringLiteral("ad")).toString(), QStringLiteral("Çağla Şükran Öt"));
    EXPECT_EQ(t.oku(QStringLiteral("avatar")).toLongLong(), tasarlanan.kod());
    EXPECT_EQ(t.oku(QStringLiteral("renk")).toInt(), tasarlanan.degerler[12]);
    EXPECT_TRUE(t.oku(QStringLiteral("karakterVar")).toBool());
    const auto okunan = Karakter::koddan(t.oku(QStringLiteral("avatar")).toLongLong());
    ASSERT_TRUE(okunan);
    EXPECT_EQ(okunan->degerler, tasarlanan.degerler);

    // The next start of the program opens no editor and checks at once.
    pencere.reset();
    yeniBaslangic();
    denetimler.clear();
    baslat();
    EXPECT_EQ(gezgin().count(), 1);
    EXPECT_EQ(acilis()->adAlani()->text(), QStringLiteral("Çağla Şükran Öt"));
    EXPECT_EQ(acilis()->karakter()->kod(), tasarlanan.kod());
    ASSERT_EQ(denetimler.size(), 1u);
    EXPECT_TRUE(denetimler[0].zorla);
}

TEST_F(AcilisEkraniTest, EditordenGeriyleCikmakKaydetmezVeIlkAcilisSurer)
{
    baslat();
    ASSERT_NE(ust<KarakterEkrani>(), nullptr);
    acilis()->adAlani()->setText(QStringLiteral("yazılmış ama kullanılmamış"));
    geriBas();  // the editor's pop
    isle();
    EXPECT_EQ(gezgin().count(), 1);
    EXPECT_FALSE(Oturum::ben().karakterVar);
    EXPECT_FALSE(Tercihler::ben().var(QStringLiteral("karakterVar")));
    // The field shows the profile's name again, and the check runs now.
    EXPECT_EQ(acilis()->adAlani()->text(), QString());
    EXPECT_EQ(denetimler.size(), 1u);

    // "Karakterim" opens the editor again; closing it is no first start.
    tikla(buton(acilis(), QStringLiteral("Karakterim")));
    ASSERT_NE(ust<KarakterEkrani>(), nullptr);
    geriBas();
    isle();
    EXPECT_EQ(denetimler.size(), 1u);

    // The next start opens the editor again.
    pencere.reset();
    yeniBaslangic();
    baslat();
    EXPECT_NE(ust<KarakterEkrani>(), nullptr);
}

TEST_F(AcilisEkraniTest, CiftGeriYalnizIkiSaniyeIcindeCikar)
{
    Tercihler::ben().yaz(QStringLiteral("karakterVar"), true);
    const QString ipucu = QStringLiteral("Çıkmak için tekrar geri tuşuna bas");
    struct Satir {
        qint64 araMs;
        bool cikar;
    };
    for (const Satir s : {Satir{1500, true}, Satir{1999, true}, Satir{2000, false}, Satir{2500, false}}) {
        SCOPED_TRACE(s.araMs);
        yeniBaslangic();
        baslat();
        ASSERT_EQ(gezgin().count(), 1);
        geriBas();
        isle();
        EXPECT_EQ(mesaj(), ipucu);
        EXPECT_TRUE(pencere->isVisible());
        isle(s.araMs);
        geriBas();
        isle();
        EXPECT_EQ(pencere->isVisible(), !s.cikar);
        if (!s.cikar) {
            // The second press counts as a first one again.
            EXPECT_EQ(mesaj(), ipucu);
            isle(1000);
            geriBas();
            isle();
            EXPECT_FALSE(pencere->isVisible());
        }
        pencere.reset();
    }
}

TEST_F(AcilisEkraniTest, IpucuIkiSaniyeSonraKaybolur)
{
    Tercihler::ben().yaz(QStringLiteral("karakterVar"), true);
    baslat();
    // Also while the name field has the keyboard.
    acilis()->adAlani()->setFocus();
    QTest::keyClick(acilis()->adAlani(), Qt::Key_Escape);
    isle(1999);
    EXPECT_FALSE(mesaj().isEmpty());
    isle(1);
    EXPECT_TRUE(mesaj().isEmpty());
}

TEST_F(AcilisEkraniTest, CiftGeriOnceOdayiKapatir)
{
    Tercihler::ben().yaz(QStringLiteral("karakterVar"), true);
    SahteOdaSunucusu oda;
    oda.acik = true;
    oda.gecikmeMs = 300;
    baslat();
    Oturum::ben().odaAc();
    geriBas();
    isle(500);
    geriBas();
    isle();
    // Leaving waits for the room host.
    EXPECT_TRUE(pencere->isVisible());
    EXPECT_EQ(oda.durdurmaSayisi, 1);
    isle(300);
    EXPECT_FALSE(oda.acik);
    EXPECT_EQ(Oturum::ben().mod, OdaModu::yok);
    EXPECT_FALSE(pencere->isVisible());
}

TEST_F(AcilisEkraniTest, OneGelinceGuncellemeYalnizEnUsttekenDenetlenir)
{
    Tercihler::ben().yaz(QStringLiteral("karakterVar"), true);
    baslat();
    denetimler.clear();
    // The window's states as the platform reports them. The first activation
    // is the start, which is resumed already.
    const auto platform = [](Qt::ApplicationState durum) { emit qApp->applicationStateChanged(durum); };
    platform(Qt::ApplicationActive);
    EXPECT_TRUE(denetimler.empty());
    for (auto durum : {Qt::ApplicationInactive, Qt::ApplicationHidden, Qt::ApplicationSuspended})
        platform(durum);
    EXPECT_TRUE(denetimler.empty());
    platform(Qt::ApplicationActive);
    ASSERT_EQ(denetimler.size(), 1u);
    EXPECT_FALSE(denetimler[0].zorla);
    // Under another page: no check.
    tikla(buton(acilis(), QStringLiteral("Karakterim")));
    platform(Qt::ApplicationInactive);
    platform(Qt::ApplicationActive);
    EXPECT_EQ(denetimler.size(), 1u);
}

TEST_F(AcilisEkraniTest, ButonlarinHepsiEtkin)
{
    Tercihler::ben().yaz(QStringLiteral("karakterVar"), true);
    baslat();
    for (const char* ad : {"Oda kur", "Odaya katıl", "Web sunucusu", "Ayarlar"}) {
        QAbstractButton* b = buton(acilis(), QString::fromUtf8(ad));
        ASSERT_NE(b, nullptr) << ad;
        EXPECT_TRUE(b->isVisible()) << ad;
        EXPECT_TRUE(b->isEnabled()) << ad;
    }
    EXPECT_TRUE(buton(acilis(), QStringLiteral("Karakterim"))->isEnabled());
    EXPECT_EQ(acilis()->adAlani()->maxLength(), 16);
    EXPECT_EQ(acilis()->adAlani()->placeholderText(), QStringLiteral("Adını yaz ✎"));
    // A tap on the character opens the editor too.
    QTest::mouseClick(acilis()->karakter(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    EXPECT_NE(ust<KarakterEkrani>(), nullptr);
}

// Where a widget lies in the window.
QRect yeri(const QWidget* w, const QWidget* pencere)
{
    return QRect(w->mapTo(pencere, QPoint(0, 0)), w->size());
}

TEST_F(AcilisEkraniTest, GenisteYanYanaDikteAltAlta)
{
    Tercihler::ben().yaz(QStringLiteral("karakterVar"), true);
    Tercihler::ben().yaz(QStringLiteral("ad"), QStringLiteral("Deniz"));
    Tercihler::ben().yaz(QStringLiteral("avatar"), Karakter::rastgele().kod());
    for (const QSize boyut : {QSize(1280, 720), QSize(600, 900)}) {
        const bool genis = boyut.width() > boyut.height();
        SCOPED_TRACE(genis ? "geniş" : "dik");
        yeniBaslangic();
        baslat(boyut);
        isle(3000);  // the greeting wave has passed
        const QImage r = resim();
        kaydet(r, genis ? QStringLiteral("acilis_genis") : QStringLiteral("acilis_dik"));
        EXPECT_EQ(acilis()->genis(), genis);

        const QWidget* kart = acilis()->findChild<CizgiKutu*>(QStringLiteral("profilKarti"));
        const QWidget* butonlar = acilis()->findChild<QWidget*>(QStringLiteral("butonlar"));
        const QRect k = yeri(kart, pencere.get());
        const QRect b = yeri(butonlar, pencere.get());
        const QRect odaKur = yeri(buton(acilis(), QStringLiteral("Oda kur")), pencere.get());
        if (genis) {
            EXPECT_EQ(k.top(), b.top());
            EXPECT_NEAR(k.width(), b.width(), 1);
            EXPECT_EQ(b.left() - k.right() - 1, 20);
        } else {
            EXPECT_EQ(k.left(), b.left());
            EXPECT_EQ(k.width(), b.width());
            EXPECT_EQ(b.top() - k.bottom() - 1, 22);
        }
        // Probes on the picture: the card's cream inside, its ink outline,
        // the orange "Oda kur" beside or
        // under it, the paper between them.
        const QPoint kartIci(k.left() + 12, k.top() + 10);
        EXPECT_LT(renkFarki(r.pixel(kartIci), tema::kartBeyazi), 6);
        EXPECT_LT(renkFarki(r.pixel(k.left() + 1, k.center().y()), tema::murekkep), 60);
        const QPoint turuncu(odaKur.left() + 14, odaKur.center().y());
        EXPECT_GT(qRed(r.pixel(turuncu)), 200);
        EXPECT_LT(qBlue(r.pixel(turuncu)), 200);
        if (genis) {
            EXPECT_EQ(odaKur.top(), b.top());
            EXPECT_GT(turuncu.x(), k.right());
            EXPECT_LT(turuncu.y(), k.bottom());
        } else {
            EXPECT_GT(turuncu.y(), k.bottom());
        }
        // Nothing overflows the window.
        EXPECT_LE(k.right(), boyut.width());
        EXPECT_LE(b.right(), boyut.width());
        pencere.reset();
    }
}

}  // namespace
