/*
 * Tests the wrong-answer log and the emotes of the OyunMotoru base through a minimal engine with
 * two players, Ayşe at seat 0 and Bora at seat 1. Each test sets a banned list of one whole word
 * and one prefix, then clears it after disposing the engine.
 */
#include "oyun_cekirdegi/oyun_motoru.h"
#include "soru_bankasi/sozluk.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The smallest engine: the base's log and emotes are all it has.
class KayitMotoru final : public OyunMotoru {
public:
    KayitMotoru() : OyunMotoru(AyarHaritasi{}, ikiOyuncu()) {}
    QString oyunKodu() const override { return QStringLiteral("deneme"); }
    Json durumJson() const override { return temelJson(); }

private:
    void sureDoldu() override {}
    static OyuncuListesi ikiOyuncu()
    {
        OyuncuListesi liste;
        for (const char* ad : {"Ayşe", "Bora"}) {
            Oyuncu o;
            o.ad = QString::fromUtf8(ad);
            liste.push_back(yeniOyuncu(std::move(o)));
        }
        return liste;
    }
};

class YanlisKaydiTest : public ::testing::Test {
protected:
    void SetUp() override { Sozluk::yasaklariKur(QStringLiteral("bok\norospu*\n")); }
    void TearDown() override
    {
        motor.dispose();
        Sozluk::yasaklariKur(QString());
    }

    KayitMotoru motor;
};

}  // namespace

TEST_F(YanlisKaydiTest, LogsNameAndTextMasksBannedAnswersAndKeepsTheLastEight)
{
    // Counts degisti signals; logging a wrong answer is expected to send none.
    QSignalSpy bildirim(&motor, &DegisimBildirici::degisti);
    motor.yanlisKaydet(1, QStringLiteral("   "));
    motor.yanlisKaydet(0);
    EXPECT_EQ(motor.ys(), 2);
    EXPECT_EQ(motor.yk(), 0);
    EXPECT_TRUE(motor.yl().isEmpty());

    // Traced: "  kedi " is trimmed. Both Bora lines hold a banned word or prefix and become six
    // bullets, whatever their length. Seats 7 and -1 name no player and show as ?. boks is kept,
    // since bok bans only the whole word. The 40 letters are cut to 30.
    motor.yanlisKaydet(0, QStringLiteral("  kedi "));
    motor.yanlisKaydet(1, QStringLiteral("Bu BOK gibi!"));
    motor.yanlisKaydet(1, QStringLiteral("orospular"));
    motor.yanlisKaydet(7, QStringLiteral("boks"));
    motor.yanlisKaydet(-1, QString(40, QLatin1Char('a')));
    EXPECT_EQ(motor.yl(), (QStringList{QStringLiteral("Ayşe: kedi"), QStringLiteral("Bora: ••••••"),
                                       QStringLiteral("Bora: ••••••"), QStringLiteral("?: boks"),
                                       QStringLiteral("?: ") + QString(30, QLatin1Char('a'))}));
    EXPECT_EQ(motor.ys(), 7);
    EXPECT_EQ(motor.yk(), -1);

    // Five entries plus four make nine, so the oldest, Ayşe: kedi, drops out and the masked Bora
    // line comes first.
    for (int i = 1; i <= 4; ++i)
        motor.yanlisKaydet(0, QStringLiteral("yanlış %1").arg(i));
    ASSERT_EQ(motor.yl().size(), 8);
    EXPECT_EQ(motor.yl().first(), QStringLiteral("Bora: ••••••"));
    EXPECT_EQ(motor.yl().last(), QStringLiteral("Ayşe: yanlış 4"));
    EXPECT_EQ(motor.durumJson()["yl"].size(), 8u);
    // The calling engine notifies at the end of its own step.
    EXPECT_EQ(bildirim.count(), 0);
}

TEST_F(YanlisKaydiTest, ACutNeverSplitsASurrogatePair)
{
    // 29 letters, then an emoji (two UTF-16 units) across the 30-unit cut.
    const QString metin = QString(29, QLatin1Char('b')) + QStringLiteral("\U0001F600") + QStringLiteral("son");
    // The emoji takes units 29 and 30, so a cut at 30 would split it; the cut falls back to 29 and
    // the emoji is dropped.
    motor.yanlisKaydet(0, metin);
    EXPECT_EQ(motor.yl().last(), QStringLiteral("Ayşe: ") + QString(29, QLatin1Char('b')));

    const QString tam = QString(28, QLatin1Char('c')) + QStringLiteral("\U0001F600") + QStringLiteral("x");
    // Here the emoji ends at unit 29, so the 30-unit cut keeps it whole.
    motor.yanlisKaydet(0, tam);
    EXPECT_EQ(motor.yl().last(), QStringLiteral("Ayşe: ") + tam.left(30));
}

TEST_F(YanlisKaydiTest, EmotesOfKnownSeatsAndPoses)
{
    QSignalSpy bildirim(&motor, &DegisimBildirici::degisti);
    // None of these poses is accepted, nor seats 2 and -1 below; nothing changes and no signal is
    // sent.
    for (const int poz : {0, 5, 6, 7, 8, -1, 99})
        motor.emoteYap(0, poz);
    motor.emoteYap(2, 1);
    motor.emoteYap(-1, 1);
    EXPECT_EQ(motor.es(), 0);
    EXPECT_EQ(motor.emoteKim(), -1);
    EXPECT_EQ(bildirim.count(), 0);

    // Unlike the log, each accepted emote notifies at once, and the values checked afterwards
    // follow the last call: seat 0 with pose 2.
    motor.emoteYap(1, 3);
    motor.emoteYap(0, 2);
    EXPECT_EQ(motor.es(), 2);
    EXPECT_EQ(motor.emoteKim(), 0);
    EXPECT_EQ(motor.ep(), 2);
    EXPECT_EQ(bildirim.count(), 2);
    const Json durum = motor.durumJson();
    EXPECT_EQ(durum["es"], 2);
    EXPECT_EQ(durum["ek"], 0);
    EXPECT_EQ(durum["ep"], 2);
}
