/*
 * Tests for the Ses sound player, run against SesKaydedici so that every player call can be
 * checked without a sound device. A SanalSaat drives Ses's automatic stops, which lets a test
 * advance time to the exact millisecond a stop is due. islemler() lists each playing call with the
 * TV event, path, volume and stop time it should produce, and several tests reuse that table.
 * Other tests check family cut-offs, the podium loops, locale-based language choice, the text seed
 * hash and the tamdal manifest lookup, and that failures in hooks or the backend never escape Ses.
 */
#include "altyapi/cihaz_dili.h"
#include "altyapi/sanal_saat.h"
#include "altyapi/varliklar.h"
#include "metin_yazimi.h"
#include "ortak/ses.h"
#include "ses_kaydedici.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <stdexcept>

namespace {

QString tvSatiri(const QString& dosya, double seviye, int ms)
{
    return QStringLiteral("tv %1 %2 %3").arg(dosya).arg(seviye).arg(ms);
}

// Records every TV event into the recorder's log, so its place among the
// player calls shows.
void tvKaydet(SesKaydedici& kayit)
{
    // The lambda holds the recorder by reference, so the hook must be reset or replaced before
    // that recorder is destroyed; each test makes a new recorder and installs a new hook.
    Ses::tvKancasi.kur(
        [&kayit](const QString& dosya, double seviye, int ms) { kayit.ekle(tvSatiri(dosya, seviye, ms)); });
}

// Keeps only the TV hook lines from the log and drops the numbered player lines, so TV
// expectations ignore what the players did.
QStringList tvSatirlari(const SesKaydedici& kayit)
{
    QStringList satirlar;
    for (const auto& satir : kayit.gunluk()) {
        if (satir.startsWith(QLatin1String("tv ")))
            satirlar << satir;
    }
    return satirlar;
}

// Fixes the device locale to Turkish, so konus and hareket pick the "konus_tr_" files the table
// expects.
void turkce()
{
    CihazDili::yerelAyar.kur([] { return QLocale(QLocale::Turkish, QLocale::Turkey); });
}

// Points the asset reader at another folder for one test.
class VeriKlasoru {
public:
    // Saves the current root before changing it, so the destructor can put it back even when the
    // test fails partway.
    explicit VeriKlasoru(const QString& kok)
        : _eski(Varliklar::ben().kok())
    {
        Varliklar::ben().kokAyarla(kok);
    }
    ~VeriKlasoru() { Varliklar::ben().kokAyarla(_eski); }

private:
    QString _eski;
};

// Creates the parent folders first, then writes one byte. Only the file's existence matters to the
// manifest. ASSERT_TRUE returns from this void function on failure; it does not stop the calling
// test.
void dosyaYaz(const QString& yol)
{
    QDir().mkpath(QFileInfo(yol).path());
    QFile dosya(yol);
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    dosya.write("x");
}

// One row of the table: a call on Ses and everything it should leave in the TV log and on player
// 0.
struct Islem {
    const char* ad;
    std::function<void()> calistir;
    QStringList tv;  // expected TV events
    QString yol;     // played path; empty when nothing plays
    double seviye;   // 1 for the clicks, which never set one
    int durmaMs;     // automatic stop; 0 when none
    bool donguKapatir = false;  // sets release mode stop before its volume
};

// Each lambda captures the Ses singleton by reference, so the rows act on whatever backend is
// installed when they run. The kahkaha and olay rows encode a wrap over six files with negative
// indexes folded up: 5→6, 6→1, -1→6, and INT_MIN→5 (INT_MIN % 6 is -2 in C++, and -2+6 = 4).
// Likewise olay(true, 13) lands on olay2. In konus and hareket, gender 1 maps to "erkek" and 0 or
// 2 to "kadin". hareket with 0, 6 or -1 plays nothing.
std::vector<Islem> islemler()
{
    auto& s = Ses::ben();
    const auto tv = [](const char* dosya, double seviye, int ms) {
        return QStringList{tvSatiri(QString::fromUtf8(dosya), seviye, ms)};
    };
    return {
        {"tik", [&] { s.tik(); }, {}, "ses/tik.wav", 1, 0},
        {"bip", [&] { s.bip(); }, {}, "ses/bip.wav", 1, 0},
        {"damla", [&] { s.damla(); }, {}, "ses/damla.mp3", 1, 0},
        {"siraSesi", [&] { s.siraSesi(); }, tv("sira.mp3", 0.3, 3000), "ses/sira.mp3", 0.3, 0},
        {"alkis", [&] { s.alkis(); }, tv("alkis.mp3", 0.4, 5000), "ses/alkis.mp3", 0.4, 5000, true},
        {"kahkaha(0)", [&] { s.kahkaha(0); }, tv("kahkaha1.mp3", 0.3, 3500), "ses/kahkaha1.mp3", 0.3, 3500},
        {"kahkaha(5)", [&] { s.kahkaha(5); }, tv("kahkaha6.mp3", 0.3, 3500), "ses/kahkaha6.mp3", 0.3, 3500},
        {"kahkaha(6)", [&] { s.kahkaha(6); }, tv("kahkaha1.mp3", 0.3, 3500), "ses/kahkaha1.mp3", 0.3, 3500},
        {"kahkaha(-1)", [&] { s.kahkaha(-1); }, tv("kahkaha6.mp3", 0.3, 3500), "ses/kahkaha6.mp3", 0.3, 3500},
        {"kahkaha(INT_MIN)", [&] { s.kahkaha(INT_MIN); }, tv("kahkaha5.mp3", 0.3, 3500), "ses/kahkaha5.mp3", 0.3,
         3500},
        {"olay(false)", [&] { s.olay(false); }, tv("olay_kotu.mp3", 0.5, 4000), "ses/olay_kotu.mp3", 0.5, 4000},
        {"olay(false, 13)", [&] { s.olay(false, 13); }, tv("olay_kotu.mp3", 0.5, 4000), "ses/olay_kotu.mp3", 0.5,
         4000},
        {"olay(true)", [&] { s.olay(true); }, tv("olay1.mp3", 0.5, 4000), "ses/olay1.mp3", 0.5, 4000},
        {"olay(true, 13)", [&] { s.olay(true, 13); }, tv("olay2.mp3", 0.5, 4000), "ses/olay2.mp3", 0.5, 4000},
        {"olay(true, -1)", [&] { s.olay(true, -1); }, tv("olay6.mp3", 0.5, 4000), "ses/olay6.mp3", 0.5, 4000},
        {"kapiVur", [&] { s.kapiVur(); }, tv("kapi_vur.wav", 0.8, 1400), "ses/kapi_vur.wav", 0.8, 0},
        {"konus(kazandi, 1)", [&] { s.konus(QStringLiteral("kazandi"), 1); },
         tv("konus_tr_erkek_kazandi.wav", 0.9, 8000), "ses/konus_tr_erkek_kazandi.wav", 0.9, 8000},
        {"konus(selam, 0)", [&] { s.konus(QStringLiteral("selam"), 0); }, tv("konus_tr_kadin_selam.wav", 0.9, 8000),
         "ses/konus_tr_kadin_selam.wav", 0.9, 8000},
        {"konus(uzgun, 2)", [&] { s.konus(QStringLiteral("uzgun"), 2); }, tv("konus_tr_kadin_uzgun.wav", 0.9, 8000),
         "ses/konus_tr_kadin_uzgun.wav", 0.9, 8000},
        {"hareket(2, 1)", [&] { s.hareket(2, 1); }, tv("konus_tr_erkek_selam.wav", 0.9, 8000),
         "ses/konus_tr_erkek_selam.wav", 0.9, 8000},
        {"hareket(1, 0)", [&] { s.hareket(1, 0); }, tv("konus_tr_kadin_sevinc.wav", 0.9, 8000),
         "ses/konus_tr_kadin_sevinc.wav", 0.9, 8000},
        {"hareket(3, 1)", [&] { s.hareket(3, 1); }, tv("konus_tr_erkek_alkis.wav", 0.9, 8000),
         "ses/konus_tr_erkek_alkis.wav", 0.9, 8000},
        {"hareket(4, 0)", [&] { s.hareket(4, 0); }, tv("konus_tr_kadin_uzgun.wav", 0.9, 8000),
         "ses/konus_tr_kadin_uzgun.wav", 0.9, 8000},
        {"hareket(6, 0)", [&] { s.hareket(6, 0); }, {}, "", 1, 0},
        {"hareket(0, 1)", [&] { s.hareket(0, 1); }, {}, "", 1, 0},
        {"hareket(-1, 1)", [&] { s.hareket(-1, 1); }, {}, "", 1, 0},
        {"tamdalSes(vah, 2500)", [&] { s.tamdalSes(QStringLiteral("vah"), 2500); },
         tv("olay_kotu.mp3", 0.7, 2500), "ses/olay_kotu.mp3", 0.7, 2500},
        {"tamdalSes(hazine, 3000, iyi)", [&] { s.tamdalSes(QStringLiteral("hazine"), 3000, true); },
         tv("olay1.mp3", 0.7, 3000), "ses/olay1.mp3", 0.7, 3000},
    };
}

}  // namespace

// Runs every table row in three modes: a hook that logs, no hook, and muted phone. Muting still
// feeds the TV hook but must keep every player untouched.
TEST(Ses, EveryOperationFeedsTheTvHookFirstAndPlaysItsFamilyUnlessMuted)
{
    enum Kip { kancali, kancasiz, sessiz };
    for (Kip kip : {kancali, kancasiz, sessiz}) {
        for (const auto& islem : islemler()) {
            SCOPED_TRACE(testing::Message() << islem.ad << " kip " << kip);
            // A fresh clock and recorder for each row keep player numbers starting at 0. The clock
            // is declared first, so the recorder is destroyed first and cancels Ses's pending
            // stops while the clock still exists.
            SanalSaat saat;
            SesKaydedici kayit;
            turkce();
            // Clears any hook left by the previous row, so the "kancasiz" mode truly has none.
            Ses::tvKancasi.sifirla();
            if (kip != kancasiz)
                tvKaydet(kayit);
            Ses::ben().telefonSessiz = kip == sessiz;

            islem.calistir();

            EXPECT_EQ(tvSatirlari(kayit), kip == kancasiz ? QStringList{} : islem.tv);
            // When nothing may play, the log must hold only TV lines. Advancing a minute proves no
            // delayed stop creates a player either.
            if (kip == sessiz || islem.yol.isEmpty()) {
                EXPECT_EQ(kayit.gunluk(), tvSatirlari(kayit)) << "nothing may reach a player";
                saat.ilerlet(60'000);
                EXPECT_EQ(kayit.calarSayisi(), 0);
                continue;
            }
            // The TV hears of it first; the player stops, takes its volume, plays.
            const QStringList& gunluk = kayit.gunluk();
            // The TV line is only present when a hook is installed and the row expects one, so
            // first() is checked just then.
            if (!islem.tv.isEmpty() && kip == kancali) {
                EXPECT_TRUE(gunluk.first().startsWith(QLatin1String("tv ")));
            }
            // A level of exactly 1 marks the clicks (tik, bip, damla). They must switch to low
            // latency and never send a volume, so the expected tail has no "seviye" line for them.
            const bool tiklama = islem.seviye == 1;
            QStringList beklenen{QStringLiteral("0 durdur")};
            if (islem.donguKapatir)
                beklenen << QStringLiteral("0 dongu 0");
            if (!tiklama)
                beklenen << QStringLiteral("0 seviye ") + QString::number(islem.seviye);
            beklenen << QStringLiteral("0 cal ") + islem.yol;
            // Compares only the tail, because the TV line may precede the player calls in the same
            // log.
            EXPECT_EQ(gunluk.mid(gunluk.size() - beklenen.size()), beklenen);
            EXPECT_EQ(kayit.calarSayisi(), 1);
            EXPECT_EQ(kayit.calar(0).dusukGecikme, tiklama);
            EXPECT_FALSE(kayit.calar(0).dongu);

            // Checks the stop one millisecond early and then exactly on time, e.g. alkis at 5000:
            // still playing at 4999, stopped at 5000.
            if (islem.durmaMs > 0) {
                saat.ilerlet(islem.durmaMs - 1);
                EXPECT_TRUE(kayit.calar(0).caliyor);
                saat.ilerlet(1);
                EXPECT_FALSE(kayit.calar(0).caliyor);
            } else {
                saat.ilerlet(60'000);
                EXPECT_TRUE(kayit.calar(0).caliyor) << "only the file's end stops it";
            }
            // Every scheduled stop has fired or been cancelled; a leftover timer would show a stop
            // registered twice or never cleared.
            EXPECT_EQ(saat.bekleyenSayisi(), 0u);
        }
    }
}

// Each sound family reuses one player: laughter, applause and event end up with three players, not
// four.
TEST(Ses, ANewSoundCutsOffItsOwnFamilyButOverlapsTheOthers)
{
    SanalSaat saat;
    SesKaydedici kayit;
    auto& ses = Ses::ben();

    ses.kahkaha(0);
    ses.alkis();
    ses.olay(true, 2);
    // The second laugh at t=1000 replaces the first on the same player and reschedules its stop to
    // 1000+3500 = 4500.
    saat.ilerlet(1000);
    ses.kahkaha(1);  // restarts the laughter family and its 3.5 s stop

    const int kahkahaCalar = kayit.calanNo(QStringLiteral("ses/kahkaha2.mp3"));
    EXPECT_EQ(kayit.calarSayisi(), 3) << "one player per family, made once";
    EXPECT_EQ(kayit.calanNo(QStringLiteral("ses/kahkaha1.mp3")), -1) << "the same player took the second laugh";
    for (const char* yol : {"ses/kahkaha2.mp3", "ses/alkis.mp3", "ses/olay3.mp3"})
        EXPECT_TRUE(kayit.calar(kayit.calanNo(QString::fromUtf8(yol))).caliyor) << yol;

    // At t=3600 the first laugh's 3500 ms stop would have fired, so still playing proves it was
    // cancelled.
    saat.ilerlet(2600);  // 3.6 s after the first laugh
    EXPECT_TRUE(kayit.calar(kahkahaCalar).caliyor);
    // At t=4500 the laugh stops, and the event sound (4000 ms from t=0) has stopped too. Applause
    // (5000 ms) still runs.
    saat.ilerlet(900);  // 3.5 s after the second
    EXPECT_FALSE(kayit.calar(kahkahaCalar).caliyor);
    EXPECT_FALSE(kayit.calar(kayit.calanNo(QStringLiteral("ses/olay3.mp3"))).caliyor);
    EXPECT_TRUE(kayit.calar(kayit.calanNo(QStringLiteral("ses/alkis.mp3"))).caliyor);
}

// The podium starts applause and fireworks on separate looping players, each announced to the TV
// with 45000 ms.
TEST(Ses, ApplauseDuringThePodiumStopsLoopingWhileTheFireworksGoOnForFortyFiveSeconds)
{
    SanalSaat saat;
    SesKaydedici kayit;
    tvKaydet(kayit);
    auto& ses = Ses::ben();

    ses.podyumSesi();
    EXPECT_EQ(tvSatirlari(kayit),
              (QStringList{tvSatiri("alkis.mp3", 0.4, 45000), tvSatiri("havai_fisek.mp3", 0.35, 45000)}));
    const int alkis = kayit.calanNo(QStringLiteral("ses/alkis.mp3"));
    const int fisek = kayit.calanNo(QStringLiteral("ses/havai_fisek.mp3"));
    ASSERT_NE(alkis, -1);
    ASSERT_NE(fisek, -1);
    ASSERT_NE(alkis, fisek);
    for (int no : {alkis, fisek}) {
        EXPECT_TRUE(kayit.calar(no).caliyor);
        EXPECT_TRUE(kayit.calar(no).dongu);
    }
    EXPECT_DOUBLE_EQ(kayit.calar(alkis).seviye, 0.4);
    EXPECT_DOUBLE_EQ(kayit.calar(fisek).seviye, 0.35);

    // Plain applause at t=10000 takes over the podium's applause player, turns its loop off and
    // stops it 5000 ms later at t=15000.
    saat.ilerlet(10'000);
    ses.alkis();
    EXPECT_EQ(kayit.calanNo(QStringLiteral("ses/alkis.mp3")), alkis);
    EXPECT_TRUE(kayit.calar(alkis).caliyor);
    EXPECT_FALSE(kayit.calar(alkis).dongu);

    saat.ilerlet(5000);
    EXPECT_FALSE(kayit.calar(alkis).caliyor);
    EXPECT_TRUE(kayit.calar(fisek).caliyor);
    EXPECT_TRUE(kayit.calar(fisek).dongu);

    // The fireworks keep the podium's 45 s stop: 15000+29999 = 44999 is still playing, and 45000
    // stops it and clears its loop.
    saat.ilerlet(29'999);
    EXPECT_TRUE(kayit.calar(fisek).caliyor);
    saat.ilerlet(1);
    EXPECT_FALSE(kayit.calar(fisek).caliyor);
    EXPECT_FALSE(kayit.calar(fisek).dongu);
    EXPECT_EQ(saat.bekleyenSayisi(), 0u);
}

// The first call, before any sound, must not create a player just to stop it.
TEST(Ses, StoppingThePodiumWorksWhileMutedAndCancelsItsTimer)
{
    SanalSaat saat;
    SesKaydedici kayit;
    auto& ses = Ses::ben();

    ses.podyumSesiniDurdur();  // nothing played yet: nothing to stop
    EXPECT_EQ(kayit.calarSayisi(), 0);

    ses.podyumSesi();
    saat.ilerlet(3000);
    // Muting after the podium started must not block stopping it. Every player is then stopped
    // with its loop off, and the 45 s timer is gone.
    ses.telefonSessiz = true;
    ses.podyumSesiniDurdur();
    for (int no = 0; no < kayit.calarSayisi(); ++no) {
        EXPECT_FALSE(kayit.calar(no).caliyor);
        EXPECT_FALSE(kayit.calar(no).dongu);
    }
    EXPECT_EQ(saat.bekleyenSayisi(), 0u);
}

TEST(Ses, LanguageFollowsTheDeviceLocale)
{
    SanalSaat saat;
    SesKaydedici kayit;
    struct Durum {
        QLocale yerel;
        const char* dil;
    };
    // Turkish in any country gives "tr"; every other locale, including the C locale, gives "en".
    for (const auto& d : {Durum{QLocale(QLocale::Turkish, QLocale::Turkey), "tr"},
                          Durum{QLocale(QLocale::Turkish, QLocale::Cyprus), "tr"},
                          Durum{QLocale(QLocale::German, QLocale::Germany), "en"},
                          Durum{QLocale(QLocale::English, QLocale::UnitedStates), "en"},
                          Durum{QLocale::c(), "en"}}) {
        CihazDili::yerelAyar.kur([&] { return d.yerel; });
        EXPECT_EQ(Ses::dil(), QString::fromUtf8(d.dil)) << d.yerel.name().toStdString();
    }

    CihazDili::yerelAyar.kur([] { return QLocale(QLocale::German, QLocale::Germany); });
    Ses::ben().konus(QStringLiteral("kazandi"), 1);
    EXPECT_EQ(kayit.calinanlar(), QStringList{QStringLiteral("ses/konus_en_erkek_kazandi.wav")});
}

TEST(Ses, SeedIsAThirtyOneBitHashOfTheUtf16Units)
{
    struct Durum {
        QString metin;
        int tohum;
    };
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\x89");  // two UTF-16 units
    // The expected seeds trace the hash: start at 7, then h*31 plus each UTF-16 unit, kept to 31
    // bits. "a" gives 7*31+97 = 314, and "ab" gives 314*31+98. The emoji shows that a surrogate
    // pair counts as two units.
    for (const auto& d : {Durum{QString(), 7}, Durum{QStringLiteral("a"), 314},
                          Durum{QStringLiteral("ab"), (314 * 31 + 98)},
                          Durum{QString::fromUtf8("ş"), 7 * 31 + 0x015F},
                          Durum{emoji, ((7 * 31 + 0xD83C) * 31 + 0xDF89) & 0x7FFFFFFF}}) {
        EXPECT_EQ(Ses::tohum(d.metin), d.tohum) << d.metin.toStdString();
    }

    // Long texts keep only the low 31 bits at every step.
    const QString uzun = QStringLiteral("Hazine sandığından 5 altın çıktı! Ali kartala yakalandı.");
    // Reduces modulo 2^31 after each step, the same as masking the low 31 bits, so the check stays
    // in range for long Turkish text.
    qint64 h = 7;
    for (QChar c : uzun)
        h = (h * 31 + c.unicode()) % 2147483648LL;
    EXPECT_EQ(Ses::tohum(uzun), h);
    // The seed depends only on the characters, not on which QString instance holds them.
    EXPECT_EQ(Ses::tohum(uzun), Ses::tohum(QString(uzun)));
}

// For each key the manifest under assets/ses is searched for tamdal_<key> as mp3, then wav, then
// ogg. kartal has wav and ogg, so wav wins. "tamdal_vahx" does not match "vah". aslan sits outside
// assets/ses. Keys with no file fall back to olay1 when iyi is true, otherwise olay_kotu.
TEST(Ses, TamdalSoundsAreFoundInTheManifestPreferringMp3ThenWavThenOgg)
{
    QTemporaryDir klasor;
    for (const char* ad : {"tamdal_kartal.wav", "tamdal_kartal.ogg", "tamdal_roket.mp3", "tamdal_roket.wav",
                           "tamdal_roket.ogg", "tamdal_at.ogg", "tamdal_vahx.mp3"})
        dosyaYaz(klasor.filePath(QStringLiteral("assets/ses/") + QString::fromUtf8(ad)));
    dosyaYaz(klasor.filePath(QStringLiteral("assets/tamdal_aslan.mp3")));  // not below assets/ses
    VeriKlasoru veri(klasor.path());

    SanalSaat saat;
    SesKaydedici kayit;
    tvKaydet(kayit);
    auto& ses = Ses::ben();
    struct Durum {
        const char* anahtar;
        bool iyi;
        const char* dosya;
    };
    for (const auto& d : {Durum{"kartal", false, "tamdal_kartal.wav"}, Durum{"roket", true, "tamdal_roket.mp3"},
                          Durum{"at", true, "tamdal_at.ogg"}, Durum{"vah", false, "olay_kotu.mp3"},
                          Durum{"hazine", true, "olay1.mp3"}, Durum{"aslan", false, "olay_kotu.mp3"}}) {
        // Clearing the log per key makes calinanlar() show only this call's path.
        kayit.gunluguSil();
        ses.tamdalSes(QString::fromUtf8(d.anahtar), 3600, d.iyi);
        EXPECT_EQ(tvSatirlari(kayit), QStringList{tvSatiri(QString::fromUtf8(d.dosya), 0.7, 3600)}) << d.anahtar;
        EXPECT_EQ(kayit.calinanlar(), QStringList{QStringLiteral("ses/") + QString::fromUtf8(d.dosya)});
    }
    // All fallbacks share one player; its 3600 ms stop fires exactly on time after the last call.
    const int tamdal = kayit.calanNo(QStringLiteral("ses/olay_kotu.mp3"));
    saat.ilerlet(3599);
    EXPECT_TRUE(kayit.calar(tamdal).caliyor);
    saat.ilerlet(1);
    EXPECT_FALSE(kayit.calar(tamdal).caliyor);

    // The manifest is read once: a file added later stays unknown.
    dosyaYaz(klasor.filePath(QStringLiteral("assets/ses/tamdal_vah.mp3")));
    kayit.gunluguSil();
    ses.tamdalSes(QStringLiteral("vah"), 2500);
    EXPECT_EQ(kayit.calinanlar(), QStringList{QStringLiteral("ses/olay_kotu.mp3")});
}

// With the root pointing at a missing folder the lookup falls back to olay_kotu. Once the root is
// right, the manifest is read again and finds tamdal_yilan.wav.
TEST(Ses, AManifestThatFailsToLoadIsAskedForAgain)
{
    QTemporaryDir klasor;
    dosyaYaz(klasor.filePath(QStringLiteral("assets/ses/tamdal_yilan.wav")));
    SanalSaat saat;
    SesKaydedici kayit;
    {
        VeriKlasoru yok(klasor.filePath(QStringLiteral("yok")));
        Ses::ben().tamdalSes(QStringLiteral("yilan"), 4000);
    }
    VeriKlasoru veri(klasor.path());
    Ses::ben().tamdalSes(QStringLiteral("yilan"), 4000);
    EXPECT_EQ(kayit.calinanlar(),
              (QStringList{QStringLiteral("ses/olay_kotu.mp3"), QStringLiteral("ses/tamdal_yilan.wav")}));
}

// Throwing hooks and a backend whose durdur, sesSeviyesi and cal throw must all be swallowed by
// Ses, including in delayed stops run by the clock.
TEST(Ses, FailuresOfTheHookTheLocaleOrTheBackendNeverEscape)
{
    SanalSaat saat;
    {
        SesKaydedici kayit;
        Ses::tvKancasi.kur([](const QString&, double, int) { throw std::runtime_error("tv"); });
        CihazDili::yerelAyar.kur([]() -> QLocale { throw std::runtime_error("yerel"); });
        EXPECT_NO_THROW(Ses::ben().alkis());
        EXPECT_NO_THROW(Ses::ben().konus(QStringLiteral("selam"), 1));
        // A failing locale hook leaves the device's own locale.
        const QString dil = QLocale::system().language() == QLocale::Turkish ? "tr" : "en";
        EXPECT_EQ(kayit.calinanlar(),
                  (QStringList{QStringLiteral("ses/alkis.mp3"), "ses/konus_" + dil + "_erkek_selam.wav"}));
    }

    class BozukCalar final : public SesCalar {
        void durdur() override { throw std::runtime_error("durdur"); }
        void sesSeviyesi(double) override { throw std::runtime_error("seviye"); }
        void dongu(bool) override {}
        void dusukGecikme() override {}
        void cal(const QString&) override { throw std::runtime_error("cal"); }
    };
    class BozukArkaUc final : public SesArkaUcu {
        std::unique_ptr<SesCalar> calarOlustur() override { return std::make_unique<BozukCalar>(); }
    };
    // Installed after the recorder's scope has ended, because the recorder's destructor would
    // otherwise swap its own backend out. Resetting to nullptr at the end keeps later tests from
    // inheriting the throwing backend.
    Ses::ben().arkaUcKur(std::make_unique<BozukArkaUc>());
    for (const auto& islem : islemler())
        EXPECT_NO_THROW(islem.calistir()) << islem.ad;
    EXPECT_NO_THROW(Ses::ben().podyumSesi());
    // Advancing a minute fires every stop scheduled above against the throwing players.
    EXPECT_NO_THROW(saat.ilerlet(60'000));
    EXPECT_NO_THROW(Ses::ben().podyumSesiniDurdur());
    Ses::ben().arkaUcKur(nullptr);
}
