/*
 * Tests of the draw-and-guess engine. Each test builds a CizMotoru on a table of test seats and
 * drives it with its public actions and a virtual clock that is advanced by hand. It then checks
 * scores, messages, the state map and what the engine passes to its two send hooks. KelimeKlasoru
 * supplies the word list, and every test that needs one declares it before the engine.
 * OzelMesajlar records the hooks' output. The tests cover turn order, scoring and refusal of
 * guesses, hint timing, secrecy of the word, checks on drawing operations from the network, stream
 * throttling, picture limits, joining devices, time-outs, word repetition and the shipped word
 * lists.
 */
#include "cekirdek/motor_surucusu.h"
#include "soru_bankasi/varlik_klasoru.h"

#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/ciz_kelimeleri.h"
#include "oyun_cekirdegi/ciz_motoru.h"
#include "soru_bankasi/metin.h"
#include "soru_bankasi/sozluk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Key of the hint setting in AyarHaritasi: in the hint test, 1 opens letters while 0 and 2 open
// none.
const QString ipucu = QStringLiteral("ipucu");

// A data folder whose "Orta" list (the default difficulty) holds these words.
class KelimeKlasoru {
public:
    // Writes the words one per line into the file the engine reads for its default difficulty.
    explicit KelimeKlasoru(const QStringList& orta)
    {
        _klasor.yaz(QStringLiteral("assets/ciz_tahmin/orta.txt"), orta.join(QLatin1Char('\n')));
    }

private:
    // A member rather than a local, so the written list stays in place as long as the test keeps
    // this object in scope.
    VarlikKlasoru _klasor;
};

// What the engine handed to its two send hooks, with the virtual time.
struct OzelMesajlar {
    // One message sent to a single seat: the seat index and the JSON it received.
    struct Kisiye {
        int kim;
        Json mesaj;
    };
    // Every broadcast paired with the virtual time it was sent, so the stream test can measure the
    // spacing between messages.
    std::vector<std::pair<qint64, Json>> herkese;
    std::vector<Kisiye> kisiye;

    // Both hooks are set before ozelHazir. The joining test expects the current drawer's word in
    // kisiye straight after this call, so a message sent before the hooks exist would be lost.
    void bagla(CizMotoru& m, const SanalSaat& saat)
    {
        // Captures the clock by reference: the clock and this object must outlive every call the
        // engine makes through the hook.
        m.herkeseOzel = [this, &saat](const Json& j) { herkese.emplace_back(saat.simdi(), j); };
        m.kisiyeOzel = [this](int kim, const Json& j) { kisiye.push_back({kim, j}); };
        m.ozelHazir();
    }
};

// Every text in a JSON value, keys aside.
void metinleriTopla(const Json& j, std::vector<std::string>& metinler)
{
    // Iterating an object visits only its values, so keys are never collected. The is_structured
    // check keeps scalars, which the loop may also visit, from recursing.
    if (j.is_string())
        metinler.push_back(j.get<std::string>());
    for (const auto& oge : j)
        if (j.is_structured())
            metinleriTopla(oge, metinler);
}

// Draws one stroke on the host as the drawer's device would.
void ciz(CizMotoru& m, int renk, const std::vector<std::pair<int, int>>& noktalar)
{
    // The first point starts the stroke in the given colour and every later point extends it. The
    // list must not be empty, since front() is read unchecked.
    m.cizBasla(renk, noktalar.front().first, noktalar.front().second);
    for (std::size_t i = 1; i < noktalar.size(); ++i)
        m.cizEkle(noktalar[i].first, noktalar[i].second);
}

// Returns the lowest seat that is neither haric nor the current drawer and is not a bot, or -1 if
// there is none. Passing -1 as haric excludes only the drawer.
int insanOlmayan(const CizMotoru& m, int haric)
{
    for (int i = 0; i < static_cast<int>(m.oyuncular().size()); ++i) {
        if (i != haric && i != m.cizen() && !m.oyuncular()[i]->bot)
            return i;
    }
    return -1;
}

}  // namespace

// Checks that drawers rotate through the humans in seat order from a random first seat, skipping
// bots, and that the game lasts exactly its rounds plus the pauses between them.
TEST(CizMotoru, EveryHumanDrawsOncePerPassFromARandomStart)
{
    SanalSaat saat;
    // Seat 1 is a bot: it never draws.
    const OyuncuListesi oyuncular = testOyunculari({false, true, false, false});
    // The human seats in order; drawers must follow this cycle.
    const std::vector<int> insanlar{0, 2, 3};
    std::set<int> ilkCizenler;
    // Thirty games give the random start many chances to land on each of the three humans, as
    // checked after the loop.
    for (int oyun = 0; oyun < 30; ++oyun) {
        // A setting of 2 with three humans gives 6 rounds: two passes, each human drawing once per
        // pass.
        CizMotoru m(AyarHaritasi{{tur, 2}}, oyuncular);
        EXPECT_EQ(m.toplamTur(), 6);
        const qint64 basla = saat.simdi();
        std::vector<int> cizenler{m.cizen()};
        // Records the drawer each time the round number grows. On every notification it also
        // checks that the turn belongs to the drawer.
        m.dinle(&m, [&] {
            if (m.tur() > static_cast<int>(cizenler.size()))
                cizenler.push_back(m.cizen());
            EXPECT_EQ(m.sira(), m.cizen());
        });
        ASSERT_TRUE(sonunaKadarOyna(saat, m));
        ASSERT_EQ(cizenler.size(), 6u);
        // b is the position of the first drawer in insanlar. For example, a first drawer in seat 2
        // gives b = 1 and the order 2, 3, 0, 2, 3, 0.
        const int b = static_cast<int>(std::find(insanlar.begin(), insanlar.end(), cizenler[0]) - insanlar.begin());
        ASSERT_LT(b, 3);
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(cizenler[k], insanlar[(b + k) % 3]) << "round " << k + 1;
        ilkCizenler.insert(cizenler[0]);
        // Six unanswered rounds of 80 s each plus five pauses. The sixth round ends the game
        // without a pause, and nothing stays pending on the clock.
        EXPECT_EQ(saat.simdi() - basla, 6 * 80'000 + 5 * CizMotoru::turArasiMs) << "no pause after the last round";
        EXPECT_EQ(saat.bekleyenSayisi(), 0u);
        EXPECT_EQ(m.puan(), (std::vector<int>{0, 0, 0, 0})) << "time-outs score nothing";
    }
    EXPECT_EQ(ilkCizenler.size(), 3u) << "every human opens some game";

    // The setting is read as passes, limited to 1 to 5 and multiplied by the three humans: 9 and 5
    // give 15 rounds, while 0 and -3 give 3.
    for (const auto& [ayar, toplam] : {std::pair{9, 15}, std::pair{0, 3}, std::pair{-3, 3}, std::pair{5, 15}}) {
        CizMotoru m(AyarHaritasi{{tur, ayar}}, oyuncular);
        EXPECT_EQ(m.toplamTur(), toplam) << ayar;
    }
}

// Construction must throw when fewer than two humans sit. This covers an empty table, a single
// human, and one human with two bots.
TEST(CizMotoru, BotsNeverCountAsHumans)
{
    SanalSaat saat;
    // The three tables are empty, one human, and one human with two bots.
    for (const auto& masa : {std::vector<bool>{}, std::vector<bool>{false}, std::vector<bool>{false, true, true}}) {
        try {
            CizMotoru m({}, testOyunculari(masa));
            ADD_FAILURE() << masa.size() << " seats accepted";
        } catch (const std::logic_error& hata) {
            EXPECT_STREQ(hata.what(), "Çiz ve Tahmin Et için en az 2 insan oyuncu gerekir.");
        }
    }
}

// Checks the reward for right guesses: the first right guesser gets 5 points, each later one a
// point less down to 1, and the drawer gets 2 for every right guess.
TEST(CizMotoru, RightGuessesScoreByTheirOrderAndTheDrawerForEach)
{
    SanalSaat saat;
    KelimeKlasoru kelimeler({QStringLiteral("deniz feneri")});
    CizMotoru m({}, testOyunculari(std::vector<bool>(7, false)));
    const int cizen = m.cizen();
    std::vector<int> tahminciler;
    for (int i = 0; i < 7; ++i) {
        if (i != cizen)
            tahminciler.push_back(i);
    }
    // Case, spaces and punctuation do not matter.
    const QString cevaplar[] = {QStringLiteral("DenizFeneri!"), QStringLiteral("deniz feneri"),
                                QStringLiteral("  DENİZ   FENERİ  "), QStringLiteral("deniz-feneri"),
                                QStringLiteral("Deniz feneri."), QStringLiteral("denizfeneri")};
    // Seven seats leave six guessers. Their points fall 5, 4, 3, 2, 1, and the sixth stays at the
    // floor of 1.
    const int beklenen[] = {5, 4, 3, 2, 1, 1};
    // A wrong guess first, to check it is counted in ys, that yk takes the guesser, and that yl
    // stays empty.
    ASSERT_TRUE(m.tahminEt(tahminciler[0], QStringLiteral("deniz")));
    EXPECT_EQ(m.ys(), 1);
    EXPECT_EQ(m.yk(), tahminciler[0]);
    EXPECT_TRUE(m.yl().isEmpty()) << "a wrong guess is counted, not logged";
    for (int k = 0; k < 6; ++k) {
        ASSERT_TRUE(m.tahminEt(tahminciler[k], cevaplar[k])) << cevaplar[k].toStdString();
        EXPECT_EQ(m.puan()[tahminciler[k]], beklenen[k]);
        // The drawer's score grows by 2 per right guess: after the third guess it is 6.
        EXPECT_EQ(m.puan()[cizen], 2 * (k + 1));
        if (k < 5) {
            EXPECT_FALSE(m.turBitti());
            EXPECT_EQ(m.mesaj(), m.oyuncular()[tahminciler[k]]->ad + QStringLiteral(" doğru bildi!"));
        }
    }
    EXPECT_TRUE(m.turBitti()) << "the round ends when every guesser is right";
    // The reveal upper-cases the word with Turkish rules, so "i" becomes "İ".
    EXPECT_EQ(m.mesaj(), QStringLiteral("Kelime: DENİZ FENERİ"));
    EXPECT_EQ(m.bildi(), tahminciler);
    // Seven chat lines: the one wrong guess, then one line per right guess in the order they came.
    ASSERT_EQ(m.sohbet().size(), 7u);
    EXPECT_EQ(m.sohbet()[0].metin, QStringLiteral("deniz"));
    for (std::size_t i = 1; i < 7; ++i) {
        EXPECT_EQ(m.sohbet()[i].kim, tahminciler[i - 1]);
        EXPECT_FALSE(m.sohbet()[i].metin) << "a right guess is a line without text";
    }

    // With one guesser the round ends at once.
    CizMotoru iki({}, testOyunculari({false, false}));
    // With two seats, 1 minus the drawer's seat is the only guesser.
    ASSERT_TRUE(iki.tahminEt(1 - iki.cizen(), QStringLiteral("Deniz Feneri")));
    EXPECT_TRUE(iki.turBitti());
    EXPECT_EQ(iki.puan()[1 - iki.cizen()], 5);
    EXPECT_EQ(iki.puan()[iki.cizen()], 2);
}

// Each refused guess must leave the whole state map unchanged, byte for byte.
TEST(CizMotoru, RefusedGuessesChangeNothing)
{
    SanalSaat saat;
    KelimeKlasoru kelimeler({QStringLiteral("elma")});
    CizMotoru m({}, testOyunculari({false, false, false, true}));
    const int cizen = m.cizen();
    // a and b are the two human guessers. Seat 3 is a bot, and the drawer is skipped by
    // insanOlmayan.
    const int a = insanOlmayan(m, -1);
    const int b = insanOlmayan(m, a);
    ASSERT_TRUE(m.tahminEt(a, QStringLiteral("elma")));
    // One character past the 40 allowed.
    const QString kirkBir(41, QLatin1Char('x'));
    // Serializes the state before and after the refused guess and compares the two texts, so any
    // change at all fails the test.
    const auto reddedilir = [&](int kim, const QString& yazi, const char* ne) {
        const std::string once = jsonYaz(m.durumJson());
        EXPECT_FALSE(m.tahminEt(kim, yazi)) << ne;
        EXPECT_EQ(jsonYaz(m.durumJson()), once) << ne;
    };
    reddedilir(cizen, QStringLiteral("elma"), "the drawer");
    reddedilir(a, QStringLiteral("armut"), "a seat that guessed right");
    reddedilir(3, QStringLiteral("elma"), "a bot");
    reddedilir(4, QStringLiteral("elma"), "a seat beyond the table");
    reddedilir(-1, QStringLiteral("elma"), "a negative seat");
    reddedilir(b, QStringLiteral("   "), "blanks only");
    reddedilir(b, kirkBir, "41 characters");
    // Each emoji is one character but two UTF-16 units; 41 of them must still be refused.
    reddedilir(b, QStringLiteral("\U0001F600").repeated(41), "41 characters outside the BMP");
    // Surrounding blanks are trimmed before the length check, so 40 characters plus two spaces
    // pass.
    EXPECT_TRUE(m.tahminEt(b, QString(40, QLatin1Char('x')) + QStringLiteral("  "))) << "40 characters after trimming";
    // tahmin guesses for yerelKoltuk, so it is refused until a seat is set.
    EXPECT_FALSE(m.tahmin(QStringLiteral("elma"))) << "no own seat: the guess needs a room";
    m.yerelKoltuk = b;
    EXPECT_TRUE(m.tahmin(QStringLiteral("elma")));
    EXPECT_TRUE(m.turBitti());
    // Once the round has ended, any guess is refused, even the right word.
    reddedilir(insanOlmayan(m, -1), QStringLiteral("elma"), "after the round");
}

// Checks the chat: wrong guesses are shown trimmed, banned ones masked, and only the newest 30
// lines are kept, while the wrong-guess count keeps every guess.
TEST(CizMotoru, WrongGuessesGoToTheChatMaskedWhenBannedAndTheChatKeepsThirtyLines)
{
    SanalSaat saat;
    // The dictionary supplies the banned list, which the masking needs.
    ASSERT_TRUE(Sozluk::ben().yukle());
    KelimeKlasoru kelimeler({QStringLiteral("elma")});
    CizMotoru m({}, testOyunculari({false, false}));
    const int tahminci = 1 - m.cizen();
    // A banned guess is shown as one bullet per letter of the trimmed text: six letters give six
    // bullets.
    ASSERT_TRUE(m.tahminEt(tahminci, QStringLiteral("  orospu  ")));
    EXPECT_EQ(m.sohbet().back().metin, QStringLiteral("••••••"));
    ASSERT_TRUE(m.tahminEt(tahminci, QStringLiteral(" Armut ")));
    EXPECT_EQ(m.sohbet().back().metin, QStringLiteral("Armut"));
    // With the masked line and "Armut", this makes 35 wrong guesses. Keeping 30 drops the first
    // five (the masked line, "Armut", and "yanlış 0" to "yanlış 2"), so "yanlış 3" comes first.
    for (int i = 0; i < 33; ++i)
        ASSERT_TRUE(m.tahminEt(tahminci, QStringLiteral("yanlış %1").arg(i)));
    ASSERT_EQ(m.sohbet().size(), 30u);
    EXPECT_EQ(m.sohbet().front().metin, QStringLiteral("yanlış 3"));
    EXPECT_EQ(m.sohbet().back().metin, QStringLiteral("yanlış 32"));
    // ys counts all 35 wrong guesses, not just the 30 kept lines.
    EXPECT_EQ(m.ys(), 35);
    const Json sh = oyunKismi(m)["sh"];
    EXPECT_EQ(sh.size(), 30u);
    // In the state map each chat line is a pair of the seat and the text.
    EXPECT_EQ(sh[0], Json::array({tahminci, "yanlış 3"}));
    ASSERT_TRUE(m.tahminEt(tahminci, QStringLiteral("ELMA")));
    // A right guess appears in the chat as the seat with a null text.
    EXPECT_EQ(oyunKismi(m)["sh"].back(), Json::array({tahminci, nullptr}));
}

// Checks hints: letters open one per tick only when the setting is 1, and at least two letters
// always stay hidden.
TEST(CizMotoru, HintsOpenALetterEveryTwentySecondsAndLeaveTwoHidden)
{
    struct Durum {
        const char* kelime;
        qint64 ipucuAyari;
        std::vector<int> acik;  // open letters at 20, 40, 60 and 80 s
    };
    // Worked cases: "kalem" opens 1, 2, 3 and then stops at 3, leaving two hidden. "çan" stops at
    // 1 and "ev" never opens. "kar topu" has seven letters, so four ticks open four. Settings 0
    // and 2 open nothing.
    const Durum durumlar[] = {
        {"kalem", 1, {1, 2, 3, 3}},
        {"çan", 1, {1, 1, 1, 1}},
        {"ev", 1, {0, 0, 0, 0}},
        {"kar topu", 1, {1, 2, 3, 4}},
        {"kalem", 0, {0, 0, 0, 0}},
        {"kalem", 2, {0, 0, 0, 0}},
    };
    for (const auto& d : durumlar) {
        SanalSaat saat;
        const QString kelime = QString::fromUtf8(d.kelime);
        KelimeKlasoru kelimeler({kelime});
        // A round length of 200 s keeps the round running past all four ticks.
        CizMotoru m(AyarHaritasi{{sure, 200}, {ipucu, d.ipucuAyari}}, testOyunculari({false, false}));
        // Counts the open letters in the mask. It also checks that the mask matches the word's
        // length, that spaces always show as a space, and that each open letter is the word's own
        // letter.
        const auto acikHarf = [&] {
            const auto maske = m.maske();
            EXPECT_EQ(maske.size(), kelime.size());
            int acik = 0;
            for (qsizetype i = 0; i < kelime.size() && i < maske.size(); ++i) {
                if (kelime.at(i) == QLatin1Char(' ')) {
                    EXPECT_EQ(maske[i], QStringLiteral(" "));
                } else if (!maske[i].isEmpty()) {
                    EXPECT_EQ(maske[i], QString(kelime.at(i)));
                    ++acik;
                }
            }
            return acik;
        };
        // Each step stops one millisecond before a tick and then crosses it. The failure messages
        // assume ipucuMs is twenty seconds.
        for (int adim = 0; adim < 4; ++adim) {
            saat.ilerlet(CizMotoru::ipucuMs - 1);
            EXPECT_EQ(acikHarf(), adim == 0 ? 0 : d.acik[adim - 1]) << "a letter opens only on the tick";
            saat.ilerlet(1);
            EXPECT_EQ(acikHarf(), d.acik[adim]) << d.kelime << " at " << (adim + 1) * 20 << " s";
        }
        EXPECT_TRUE(m.kelime() == kelime) << "a shared device shows the word to the drawer";
    }
}

// Runs a whole game with three humans and checks that the word appears only in messages to that
// round's drawer, never in a broadcast, a picture message or the state map.
TEST(CizMotoru, TheSecretWordReachesOnlyTheDrawerAndNoStateMap)
{
    SanalSaat saat;
    KelimeKlasoru kelimeler({QStringLiteral("hazine sandığı"), QStringLiteral("çamaşır makinesi")});
    CizMotoru m(AyarHaritasi{{tur, 2}}, testOyunculari({false, false, false}));
    // The host sits in seat 0, so the host's own view must show the word only in rounds where seat
    // 0 draws.
    m.yerelKoltuk = 0;
    OzelMesajlar ozel;
    ozel.bagla(m, saat);
    std::vector<int> cizenler{m.cizen()};
    int denetlenen = 0;
    m.dinle(&m, [&] {
        if (cizenler.size() < static_cast<std::size_t>(m.tur()))
            cizenler.push_back(m.cizen());
        // Checked on every notification, including those between rounds.
        EXPECT_EQ(m.kelime().isEmpty(), m.cizen() != 0) << "the host sees the word only while it draws";
        if (m.turBitti())
            return;
        ++denetlenen;
        std::vector<std::string> metinler;
        metinleriTopla(m.durumJson(), metinler);
        for (const auto& metin : metinler) {
            EXPECT_EQ(metin.find("hazine"), std::string::npos) << metin;
            EXPECT_EQ(metin.find("makine"), std::string::npos) << metin;
        }
        // Before the round ends, at least two letters stay hidden after any number of hints.
        EXPECT_GE(m.maske().count(QString()), 2) << "two letters stay hidden";
    });
    // The guessers guess wrong and the drawer draws every ten seconds; a
    // joined seat asks for the picture now and then.
    for (int saniye = 0; !m.bitti() && saniye < 3600; ++saniye) {
        // Every ten seconds each guesser sends a wrong word and the drawer adds a short stroke,
        // which keeps rounds running to time-out and gives the stream something to broadcast.
        if (!m.turBitti() && saniye % 10 == 0) {
            for (int i = 0; i < 3; ++i) {
                if (i != m.cizen())
                    m.tahminEt(i, QStringLiteral("kutu"));
            }
            m.cizBasla(1, 10, 10);
            m.cizEkle(20, 20);
        }
        // A request every 37 s makes the engine send seat 1 the whole picture, and also the word
        // in rounds where seat 1 draws.
        if (saniye % 37 == 0)
            m.iste(1);
        saat.ilerlet(1000);
    }
    ASSERT_TRUE(m.bitti());
    EXPECT_GT(denetlenen, 100);

    int kelimeMesaji = 0;
    for (const auto& k : ozel.kisiye) {
        // The word message carries its round number in "tr", which indexes the recorded drawers
        // from 1.
        if (k.mesaj["t"] == "kelime") {
            ++kelimeMesaji;
            const int tr = k.mesaj["tr"].get<int>();
            EXPECT_EQ(k.kim, cizenler[tr - 1]) << "the word goes to the drawer of its round";
            const std::string kelime = k.mesaj["k"].get<std::string>();
            EXPECT_TRUE(kelime == "hazine sandığı" || kelime == "çamaşır makinesi");
        } else {
            EXPECT_EQ(k.mesaj["t"], "tam");
            EXPECT_EQ(jsonYaz(k.mesaj).find("hazine"), std::string::npos);
        }
    }
    // Two passes of three humans give six round starts. More are allowed because a request by the
    // drawer sends the word again.
    EXPECT_GE(kelimeMesaji, 6) << "every round start sends the word";
    for (const auto& [zaman, mesaj] : ozel.herkese) {
        EXPECT_EQ(mesaj["t"], "cz");
        EXPECT_EQ(jsonYaz(mesaj).find("hazine"), std::string::npos);
        EXPECT_EQ(jsonYaz(mesaj).find("makine"), std::string::npos);
    }
    EXPECT_FALSE(ozel.herkese.empty());
}

// Each case is sent once by a non-drawer, which is always refused, and once by the drawer. A
// refused list must change nothing, while an accepted one is stored whole and broadcast once.
TEST(CizMotoru, DrawingOperationsFromTheNetworkAreTakenWholeOrNotAtAll)
{
    // Builds one operation from a brace list.
    const auto islem = [](std::initializer_list<Json> ogeler) { return Json(ogeler); };
    // An extension with cift coordinate pairs, all within 0 to 1000. It has 1 + 2 × cift elements,
    // so uzat(200) has 401 and uzat(201) has 403.
    const auto uzat = [](int cift) {
        Json op = Json::array({1});
        for (int i = 0; i < cift; ++i) {
            op.push_back(i % 1001);
            op.push_back(1000 - i % 1001);
        }
        return op;
    };
    // An optional first operation followed by kez copies. With basla first, 39 copies make 40
    // operations and 40 copies make 41.
    const auto tekrar = [](const Json& op, int kez, const Json& once = nullptr) {
        Json liste = Json::array();
        if (!once.is_null())
            liste.push_back(once);
        for (int i = 0; i < kez; ++i)
            liste.push_back(op);
        return liste;
    };
    // A stroke start in colour 3 at (500, 500), holding 2 coordinates.
    const Json basla = Json::array({0, 3, 500, 500});
    struct Durum {
        const char* ad;
        Json islemler;
        bool kabul;
        int koordinat;  // stored after the operations, when taken
    };
    // Worked counts: a start plus an extension of two pairs stores 6 coordinates. Forty operations
    // store 2 + 39 × 2 = 80. A start plus uzat(200) stores 2 + 400 = 402. A clear between two
    // strokes leaves only the last start's 2.
    const Durum durumlar[] = {
        {"a stroke and its extension", Json::array({basla, islem({1, 510, 505, 520, 510})}), true, 6},
        {"no operations", Json::array(), true, 0},
        {"a clear", Json::array({Json::array({2})}), true, 0},
        {"a stroke, a clear, a stroke", Json::array({basla, Json::array({2}), islem({0, 10, 0, 1000})}), true, 2},
        {"40 operations", tekrar(islem({1, 5, 5}), 39, basla), true, 80},
        {"401 elements", Json::array({basla, uzat(200)}), true, 402},
        {"an extension of one coordinate", Json::array({islem({1, 510})}), false, 0},
        {"colour 11", Json::array({islem({0, 11, 5, 5})}), false, 0},
        {"41 operations", tekrar(islem({1, 5, 5}), 40, basla), false, 0},
        {"403 elements", Json::array({basla, uzat(201)}), false, 0},
        {"an even extension", Json::array({basla, islem({1, 510, 505, 520})}), false, 0},
        {"a short start", Json::array({islem({0, 3, 500})}), false, 0},
        {"a long start", Json::array({islem({0, 3, 500, 500, 5})}), false, 0},
        {"a clear with a value", Json::array({islem({2, 0})}), false, 0},
        {"operation 3", Json::array({islem({3})}), false, 0},
        {"an empty operation", Json::array({Json::array()}), false, 0},
        {"1001", Json::array({islem({0, 3, 500, 1001})}), false, 0},
        {"-1", Json::array({islem({0, 3, -1, 5})}), false, 0},
        {"a whole number in floating form", Json::array({islem({0, 3, 500.0, 500})}), true, 2},
        {"a fraction", Json::array({islem({0, 3, 500.5, 500})}), false, 0},
        {"1e300", Json::array({islem({0, 3, 1e300, 5})}), false, 0},
        {"a huge unsigned", Json::array({islem({0, 3, std::uint64_t{1} << 63, 5})}), false, 0},
        {"a number as text", Json::array({islem({0, 3, "500", 500})}), false, 0},
        {"true", Json::array({islem({0, 3, true, 500})}), false, 0},
        {"null", Json::array({islem({0, 3, nullptr, 500})}), false, 0},
        {"a nested list", Json::array({islem({0, 3, Json::array({500}), 500})}), false, 0},
        {"an operation that is a number", Json::array({5}), false, 0},
        {"a good operation before a bad one", Json::array({basla, islem({1, 2.5, 3})}), false, 0},
        {"an object", Json::object({{"o", Json::array({basla})}}), false, 0},
        {"a text", "0,3,500,500", false, 0},
        {"null operations", nullptr, false, 0},
    };
    for (const auto& d : durumlar) {
        SanalSaat saat;
        CizMotoru m({}, testOyunculari({false, false}));
        OzelMesajlar ozel;
        ozel.bagla(m, saat);
        // A stroke of two points is already stored, so the picture holds 4 coordinates before each
        // case.
        ciz(m, 1, {{100, 100}, {200, 200}});
        // Lets that stroke's broadcast leave, then forgets it, so only the case's own broadcast is
        // recorded.
        saat.ilerlet(CizMotoru::akisMs);
        ozel.herkese.clear();
        const auto once = m.cizgiler().size();
        int sinyal = 0;
        QObject baglam;
        m.sinyal()->dinle(&baglam, [&] { ++sinyal; });

        // The seat check comes first: a non-drawer is refused with the same text whatever the
        // operations are.
        EXPECT_EQ(m.cizimIslemleri(1 - m.cizen(), d.islemler), QStringLiteral("Şimdi çizen sen değilsin.")) << d.ad;
        const auto cevap = m.cizimIslemleri(m.cizen(), d.islemler);
        saat.ilerlet(CizMotoru::akisMs);
        if (!d.kabul) {
            EXPECT_EQ(cevap, QStringLiteral("Geçersiz çizim.")) << d.ad;
            EXPECT_EQ(m.cizgiler().size(), once) << d.ad;
            // A refused list keeps the 4 earlier coordinates, so nothing of a bad list was taken,
            // not even its good first operation.
            EXPECT_EQ(oyunKismi(m)["cp"], 4) << d.ad;
            EXPECT_TRUE(ozel.herkese.empty()) << d.ad;
            EXPECT_EQ(sinyal, 0) << d.ad;
            continue;
        }
        EXPECT_EQ(cevap, std::nullopt) << d.ad;
        // Detects a clear in the list. A clear drops the 4 earlier coordinates before the case's
        // own are counted.
        const bool temizlendi = jsonYaz(d.islemler).find("[2]") != std::string::npos;
        EXPECT_EQ(oyunKismi(m)["cp"], (temizlendi ? 0 : 4) + d.koordinat) << d.ad;
        // An empty list is accepted but sends nothing.
        if (d.islemler.empty()) {
            EXPECT_TRUE(ozel.herkese.empty()) << d.ad;
            continue;
        }
        // Taken operations go out again to every device, merged as the host would.
        ASSERT_EQ(ozel.herkese.size(), 1u) << d.ad;
        EXPECT_GT(sinyal, 0) << d.ad;
        if (std::string(d.ad) == "a stroke and its extension") {
            EXPECT_EQ(ozel.herkese[0].second["o"], d.islemler);
        }
    }
}

// Checks that a drawer's stream of points is sent in batches at least akisMs apart and that the
// batches rebuild the picture exactly.
TEST(CizMotoru, TheDrawersStreamLeavesAtMostOnceEveryHundredMilliseconds)
{
    SanalSaat saat;
    CizMotoru m({}, testOyunculari({false, false, false}));
    OzelMesajlar ozel;
    ozel.bagla(m, saat);
    int degisti = 0;
    int sinyal = 0;
    m.dinle(&m, [&] { ++degisti; });
    m.sinyal()->dinle(&m, [&] { ++sinyal; });

    // Two strokes, a point every 7 ms over 700 ms.
    std::vector<std::vector<int>> cizilen;
    // 100 points 7 ms apart, lasting 700 ms in all. Strokes start at points 0 (colour 2) and 50
    // (colour 5), and every other point extends the current stroke.
    for (int i = 0; i < 100; ++i) {
        const int x = i * 10;
        const int y = 1000 - i * 7;
        if (i == 0 || i == 50) {
            m.cizBasla(i == 0 ? 2 : 5, x, y);
            cizilen.push_back({i == 0 ? 2 : 5, x, y});
        } else {
            m.cizEkle(x, y);
            cizilen.back().push_back(x);
            cizilen.back().push_back(y);
        }
        saat.ilerlet(7);
    }
    saat.ilerlet(CizMotoru::akisMs);
    EXPECT_EQ(sinyal, 100) << "every point repaints the canvas";
    // A point triggers only the canvas signal. The general notification may fire once, for the
    // turn timer.
    EXPECT_LE(degisti, 1) << "points do not rebuild the game view (one turn-timer tick at most)";

    // 700 ms of drawing plus the final interval gives seven or eight batches, depending on where
    // the timer falls.
    ASSERT_GE(ozel.herkese.size(), 7u);
    ASSERT_LE(ozel.herkese.size(), 8u);
    std::vector<std::vector<int>> alinan;
    for (std::size_t i = 0; i < ozel.herkese.size(); ++i) {
        const auto& [zaman, mesaj] = ozel.herkese[i];
        if (i > 0) {
            EXPECT_GE(zaman - ozel.herkese[i - 1].first, CizMotoru::akisMs);
        }
        EXPECT_EQ(mesaj["tr"], 1);
        int uzatma = 0;
        // A start opens a new stroke in the rebuilt picture and an extension appends its pairs to
        // the last stroke. Within one message a stroke has at most one extension.
        for (const auto& op : mesaj["o"]) {
            const auto sayilar = op.get<std::vector<int>>();
            if (sayilar[0] == 0) {
                alinan.push_back({sayilar[1], sayilar[2], sayilar[3]});
                uzatma = 0;
            } else {
                ASSERT_EQ(sayilar[0], 1);
                EXPECT_EQ(++uzatma, 1) << "one extension per stroke in a message";
                alinan.back().insert(alinan.back().end(), sayilar.begin() + 1, sayilar.end());
            }
        }
    }
    EXPECT_EQ(alinan, cizilen) << "the messages rebuild the picture exactly";
    ASSERT_EQ(m.cizgiler().size(), 2u);
    // 100 points of two coordinates each.
    EXPECT_EQ(oyunKismi(m)["cp"], 200);
}

// Checks the limits on drawing: colours are kept within 0 to 10, coordinates within 0 to 1000, and
// the picture holds at most 40,000 coordinates until a clear.
TEST(CizMotoru, ThePictureStopsAtFortyThousandCoordinatesAndClamps)
{
    SanalSaat saat;
    CizMotoru m({}, testOyunculari({false, false}));
    m.cizBasla(-4, -50, 2000);
    EXPECT_EQ(m.cizgiler().back().renk, 0);
    EXPECT_EQ(m.cizgiler().back().noktalar, (std::vector<int>{0, 1000}));
    m.cizEkle(5000, -1);
    EXPECT_EQ(m.cizgiler().back().noktalar, (std::vector<int>{0, 1000, 1000, 0}));
    m.cizBasla(99, 1, 1);
    EXPECT_EQ(m.cizgiler().back().renk, 10);
    // The picture holds 4 coordinates from the first stroke and 2 from the second start, and
    // 19,997 extensions add 39,994, reaching exactly 40,000.
    for (int i = 0; i < 19'997; ++i)
        m.cizEkle(i % 1000, 7);
    EXPECT_EQ(oyunKismi(m)["cp"], 40'000);
    // At the limit, neither an extension nor a new stroke is stored.
    m.cizEkle(3, 3);
    m.cizBasla(1, 3, 3);
    EXPECT_EQ(oyunKismi(m)["cp"], 40'000) << "nothing more is stored";
    EXPECT_EQ(m.cizgiler().size(), 2u);
    m.temizle();
    EXPECT_TRUE(m.cizgiler().empty());
    // After a clear there is no stroke, so an extension is ignored.
    m.cizEkle(3, 3);
    EXPECT_TRUE(m.cizgiler().empty()) << "an extension needs a stroke";
    m.cizBasla(1, 3, 3);
    EXPECT_EQ(oyunKismi(m)["cp"], 2) << "a clear frees the picture";
}

// Checks that a zigzag of full-width segments stops before all of them are stored, and that a
// clear lets drawing start again.
TEST(CizMotoru, AScribbleStopsWhenThePicturesInkRunsOut)
{
    // Full-height zigzags, as a crafted device could send them, would take
    // every screen seconds a frame: the ink ends first.
    SanalSaat saat;
    CizMotoru m({}, testOyunculari({false, false}));
    m.cizBasla(0, 0, 0);
    // Each step moves the full 1000 across the width. Only the first 300 segments are stored.
    for (int i = 1; i <= 1000; ++i)
        m.cizEkle(i % 2 == 0 ? 0 : 1000, i);
    EXPECT_EQ(m.cizgiler().back().noktalar.size(), 2u + 2u * 300u) << "300 strokes across the canvas";
    // After 300 segments the stroke ends at x = 0, so another long segment is refused.
    m.cizEkle(1000, 700);
    EXPECT_EQ(m.cizgiler().back().noktalar.size(), 602u) << "no ink is left for a long segment";
    m.temizle();
    m.cizBasla(0, 0, 0);
    // A single full-width segment is stored again after the clear.
    m.cizEkle(1000, 0);
    EXPECT_EQ(m.cizgiler().back().noktalar.size(), 4u) << "a clear refills the ink";
}

// Checks what devices get when they ask for the picture: every seat gets the whole picture, and
// the drawer also gets the word again.
TEST(CizMotoru, AJoinedDeviceGetsTheWholePictureAndTheDrawerTheWordAgain)
{
    SanalSaat saat;
    KelimeKlasoru kelimeler({QStringLiteral("piknik")});
    CizMotoru m({}, testOyunculari({false, false, false}));
    OzelMesajlar ozel;
    ozel.bagla(m, saat);
    // Installing the hooks alone sends the word to the first drawer, tagged with round 1.
    ASSERT_EQ(ozel.kisiye.size(), 1u);
    EXPECT_EQ(ozel.kisiye[0].kim, m.cizen());
    EXPECT_EQ(jsonYaz(ozel.kisiye[0].mesaj), R"({"t":"kelime","k":"piknik","tr":1})");
    ciz(m, 4, {{1, 2}, {3, 4}});
    ciz(m, 7, {{5, 6}});
    const int digeri = insanOlmayan(m, -1);
    m.iste(digeri);
    ASSERT_EQ(ozel.kisiye.size(), 2u);
    EXPECT_EQ(ozel.kisiye[1].kim, digeri);
    // The whole picture lists each stroke as its colour and its coordinates, in drawing order.
    EXPECT_EQ(jsonYaz(ozel.kisiye[1].mesaj), R"({"t":"tam","tr":1,"s":[[4,[1,2,3,4]],[7,[5,6]]]})");
    // The drawer's request gives two messages, the picture first and then the word.
    m.iste(m.cizen());
    ASSERT_EQ(ozel.kisiye.size(), 4u);
    EXPECT_EQ(ozel.kisiye[2].mesaj["t"], "tam");
    EXPECT_EQ(ozel.kisiye[3].mesaj["t"], "kelime");
    EXPECT_EQ(ozel.kisiye[3].kim, m.cizen());

    // Without hooks nothing is sent and nothing breaks.
    m.herkeseOzel = nullptr;
    m.kisiyeOzel = nullptr;
    m.iste(digeri);
    m.cizEkle(9, 9);
    saat.ilerlet(CizMotoru::akisMs);
}

// Checks the end of a round that runs out of time: the word is revealed, nobody scores, and after
// the pause the next drawer starts on a fresh round.
TEST(CizMotoru, ATimeOutShowsTheWordScoresNothingAndTheNextRoundFollows)
{
    SanalSaat saat;
    KelimeKlasoru kelimeler({QStringLiteral("kardan adam")});
    // A 30 s round ends exactly at 30,000 ms.
    CizMotoru m(AyarHaritasi{{sure, 30}}, testOyunculari({false, false}));
    const int ilk = m.cizen();
    ciz(m, 1, {{1, 1}, {2, 2}});
    saat.ilerlet(29'999);
    EXPECT_FALSE(m.turBitti());
    saat.ilerlet(1);
    EXPECT_TRUE(m.turBitti());
    EXPECT_EQ(m.mesaj(), QStringLiteral("Kelime: KARDAN ADAM"));
    // "coz" carries the word only after the round is over, and it is empty again once the next
    // round starts.
    EXPECT_EQ(oyunKismi(m)["coz"], "kardan adam");
    EXPECT_EQ(m.puan(), (std::vector<int>{0, 0}));
    EXPECT_EQ(m.maske().join(QString()), QStringLiteral("kardan adam")) << "the word shows once the round is over";

    // Drawing after the round is silently ignored, and still answered.
    EXPECT_EQ(m.cizimIslemleri(ilk, Json::array({Json::array({1, 5, 5})})), std::nullopt);
    m.cizBasla(1, 5, 5);
    m.temizle();
    EXPECT_EQ(m.cizgiler().size(), 1u);

    // The next round starts exactly after the pause of turArasiMs.
    saat.ilerlet(CizMotoru::turArasiMs - 1);
    EXPECT_EQ(m.tur(), 1);
    saat.ilerlet(1);
    EXPECT_EQ(m.tur(), 2);
    EXPECT_NE(m.cizen(), ilk);
    EXPECT_FALSE(m.turBitti());
    EXPECT_TRUE(m.cizgiler().empty());
    EXPECT_TRUE(m.sohbet().empty());
    EXPECT_EQ(oyunKismi(m)["coz"], "");
    // The new round starts with a fresh picture, an empty chat and the full 30 s.
    EXPECT_EQ(m.kalan(), 30);
}

// Three words over ten rounds: each block of three consecutive rounds must use all three words
// before any repeats.
TEST(CizMotoru, WordsRepeatOnlyOnceTheListIsUsedUp)
{
    SanalSaat saat;
    KelimeKlasoru kelimeler({QStringLiteral("elma"), QStringLiteral("armut"), QStringLiteral("kiraz")});
    for (int oyun = 0; oyun < 10; ++oyun) {
        // A setting of 5 with two humans gives 10 rounds.
        CizMotoru m(AyarHaritasi{{tur, 5}}, testOyunculari({false, false}));
        std::vector<QString> sozcukler;
        m.dinle(&m, [&] {
            // Records each round's word once, from the mask revealed at its end.
            if (m.turBitti() && sozcukler.size() < static_cast<std::size_t>(m.tur()))
                sozcukler.push_back(m.maske().join(QString()));
        });
        ASSERT_TRUE(sonunaKadarOyna(saat, m));
        ASSERT_EQ(sozcukler.size(), 10u);
        // The blocks checked are rounds 1 to 3, 4 to 6 and 7 to 9; the tenth round is not checked.
        for (std::size_t blok = 0; blok + 3 <= 9; blok += 3) {
            const std::set<QString> farkli(sozcukler.begin() + blok, sozcukler.begin() + blok + 3);
            EXPECT_EQ(farkli.size(), 3u) << "rounds " << blok + 1 << " to " << blok + 3;
        }
    }
}

// Checks the data folder without a word list: the game ends at construction with a message,
// accepts no guess and leaves nothing pending on the clock.
TEST(CizMotoru, WithoutAWordListTheGameEndsWithAMessage)
{
    SanalSaat saat;
    VarlikKlasoru bos;
    CizMotoru m({}, testOyunculari({false, false}));
    EXPECT_TRUE(m.bitti());
    EXPECT_EQ(m.mesaj(), QStringLiteral("Kelime listesi okunamadı."));
    EXPECT_TRUE(m.maske().isEmpty());
    EXPECT_FALSE(m.tahminEt(1, QStringLiteral("elma")));
    EXPECT_EQ(saat.bekleyenSayisi(), 0u);
}

// Checks the state map, which carries the mask, chat and coordinate count but neither the picture
// itself nor the word.
TEST(CizMotoru, StateMapCarriesNoPictureAndNoWord)
{
    SanalSaat saat;
    KelimeKlasoru kelimeler({QStringLiteral("kar topu")});
    CizMotoru m({}, testOyunculari({false, false, true}));
    // durumBicimi is given the nine keys expected in the game part of the state map.
    durumBicimi(m, {"cizen", "tur", "tt", "tb", "m", "bi", "sh", "cp", "coz"});
    ciz(m, 3, {{10, 10}, {20, 20}, {30, 30}});
    const Json oyun = oyunKismi(m);
    EXPECT_EQ(oyun["cizen"], m.cizen());
    EXPECT_EQ(oyun["tur"], 1);
    EXPECT_EQ(oyun["tt"], 4);
    EXPECT_EQ(oyun["tb"], Json(false));
    // "kar topu" has eight characters: its seven letters are hidden as empty strings and the space
    // is shown.
    EXPECT_EQ(oyun["m"], Json::array({"", "", "", " ", "", "", "", ""}));
    EXPECT_EQ(oyun["bi"], Json::array());
    EXPECT_EQ(oyun["sh"], Json::array());
    // Three points store 6 coordinates.
    EXPECT_EQ(oyun["cp"], 6);
    EXPECT_EQ(oyun["coz"], "");
    EXPECT_FALSE(m.durumJson()["sirali"].get<bool>());
    EXPECT_TRUE(m.herkesEylem());
    EXPECT_FALSE(m.carkAktif()) << "no wheel";
}

// Checks the shipped lists for the three difficulties: their sizes, that each word is in normal
// form and not banned, that no word appears in two lists, and a few sample words.
TEST(CizMotoru, WordListsHoldEverydayWordsForEveryDifficultyAndNoneIsBanned)
{
    ASSERT_TRUE(Sozluk::ben().yukle());
    const std::vector<std::vector<const char*>> ornekler{
        {"kedi", "köpek", "elma", "ev", "güneş", "şapka"},
        {"zürafa", "deniz feneri", "kardan adam", "itfaiye aracı", "çan"},
        {"astronot", "hazine sandığı", "çamaşır makinesi", "trafik lambası", "doğum günü", "piknik"},
    };
    // The expected number of words for difficulties 0, 1 and 2.
    const int boylar[] = {43, 50, 42};
    std::set<QString> hepsi;
    for (int zorluk = 0; zorluk < 3; ++zorluk) {
        const QStringList liste = cizKelimeleri(zorluk);
        EXPECT_EQ(liste.size(), boylar[zorluk]) << "difficulty " << zorluk;
        for (const QString& kelime : liste) {
            EXPECT_EQ(metin::sozNormalize(kelime), kelime) << "lower-case letters and single spaces: " << kelime.toStdString();
            EXPECT_FALSE(Sozluk::yasakli(kelime)) << kelime.toStdString();
            // The set is shared by all three lists, so a word repeated in another difficulty is
            // caught too.
            EXPECT_TRUE(hepsi.insert(kelime).second) << "listed twice: " << kelime.toStdString();
        }
        for (const char* ornek : ornekler[zorluk])
            EXPECT_TRUE(liste.contains(QString::fromUtf8(ornek))) << ornek;
    }
    // A difficulty out of range takes the nearest list: 7 gives the hardest and -1 the easiest.
    EXPECT_EQ(cizKelimeleri(7), cizKelimeleri(2));
    EXPECT_EQ(cizKelimeleri(-1), cizKelimeleri(0));
}
