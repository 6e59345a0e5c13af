/*
 * Tests the hangman engine with a fake clock and small in-memory dictionaries. Each test builds
 * the engine from a settings map and seats, drives it by saying letters, advancing the clock and
 * ending the wheel, and reads its mask, letter lists, scores, messages and JSON state map.
 * AsmacaDenetci listens to every change notification and checks the rules of each round. The
 * marathon runs it over whole bot games on the real dictionary.
 */
#include "cekirdek/motor_surucusu.h"
#include "cekirdek/ozel_sozluk.h"

#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/asmaca_motoru.h"
#include "oyun_cekirdegi/kelime_oyunlari.h"
#include "soru_bankasi/metin.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <set>
#include <string>

namespace {

// Key of the mistake-limit setting, used in the settings maps below next to uzunluk and tur.
const QString hata = QStringLiteral("hata");

// Says letters for the seat to move and checks they are taken.
void soyle(AsmacaMotoru& m, std::initializer_list<const char*> harfler)
{
    // ASSERT_TRUE returns only from this helper, so the calling test goes on after a refused
    // letter; the message names that letter.
    for (const char* harf : harfler)
        ASSERT_TRUE(m.harfSoyle(QString::fromUtf8(harf))) << harf;
}

// True when no mask cell is empty, meaning every letter of the word is revealed.
bool tamam(const AsmacaMotoru& m)
{
    const QStringList maske = m.maske();
    return std::none_of(maske.begin(), maske.end(), [](const QString& h) { return h.isEmpty(); });
}

// Checks every change of a running game: a round ends exactly when its word
// is complete or its last mistake is made, the word comes from the dictionary
// with the length asked for and made of the 29 letters, right letters are in
// it and wrong ones are not, a round adds its revealed letters (+3 for the
// completion) to the scores, no word comes twice in a game, and the game ends
// after its rounds.
class AsmacaDenetci {
public:
    AsmacaDenetci(AsmacaMotoru& m, Sozluk& sozluk)
        : _m(m)
        , _sozluk(sozluk)
    {
        // From here on, denetle runs after every notification the engine sends.
        m.dinle(&m, [this] { denetle(); });
    }

    void denetle()
    {
        // Nothing is checked while the wheel spins.
        if (_m.carkAktif())
            return;
        ASSERT_LE(_m.hata(), _m.maxHata());
        ASSERT_EQ(_m.hata(), _m.yanlis().size());
        if (!_m.turBitti()) {
            EXPECT_LT(_m.hata(), _m.maxHata()) << "a round runs on after its last mistake";
            EXPECT_FALSE(tamam(_m)) << "a round runs on after its word is complete";
            EXPECT_TRUE(_m.cozum().isEmpty()) << "the word is sent while the round runs";
            // The first notification of a new round stores the total score, so the end of the
            // round can measure only the points won in it.
            if (_m.tur() != _tur) {
                _tur = _m.tur();
                _turBasiPuan = toplamPuan();
            }
            return;
        }
        // Notifications keep coming during the pause between rounds, but each finished round is
        // checked once.
        if (_bitenTur == _m.tur())
            return;
        _bitenTur = _m.tur();
        const QString kelime = _m.cozum();
        const bool bulundu = std::all_of(kelime.begin(), kelime.end(),
                                         [&](QChar c) { return _m.dogru().contains(QString(c)); });
        // Exactly one ending holds. For kavak with k, a and v right and fewer mistakes than the
        // limit, the word is found and the man is not hanged.
        EXPECT_NE(bulundu, _m.hata() == _m.maxHata()) << kelime.toStdString() << " " << _m.hata();
        EXPECT_TRUE(_sozluk.icerir(kelime)) << kelime.toStdString();
        EXPECT_EQ(kelime.size(), _uzunluk());
        EXPECT_TRUE(_kelimeler.insert(kelime).second) << "given twice: " << kelime.toStdString();
        int acilan = 0;
        for (const QChar c : kelime) {
            EXPECT_TRUE(kelime_oyunlari::alfabe.contains(c)) << kelime.toStdString();
            acilan += _m.dogru().contains(QString(c)) ? 1 : 0;
        }
        for (const QString& harf : _m.yanlis())
            EXPECT_FALSE(kelime.contains(harf)) << harf.toStdString();
        // For kavak found with k, a and v, the revealed letters are k,a,v,a,k, which is 5, plus 3,
        // so the scores grow by 8.
        EXPECT_EQ(toplamPuan() - _turBasiPuan, acilan + (bulundu ? 3 : 0));
        EXPECT_EQ(_m.bitti(), _m.tur() == _m.toplamTur());
        ++_bulunan;
        // The count goes up for every finished round and is taken back when the round was lost to
        // the hangman.
        _bulunan -= bulundu ? 0 : 1;
    }

    // Call only after the game: the last round checked must be the last round of the game.
    void sonuDenetle() const
    {
        ASSERT_TRUE(_m.bitti());
        EXPECT_EQ(_bitenTur, _m.toplamTur());
    }

    int bulunan() const { return _bulunan; }

private:
    // Sum over all seats.
    int toplamPuan() const { return std::accumulate(_m.puan().begin(), _m.puan().end(), 0); }
    // Expected word length: the setting, or 6 when it is absent, held to 4..10. For example, 15
    // gives 10 and 2 gives 4.
    int _uzunluk() const { return std::clamp(static_cast<int>(_m.ayarlar.deger(uzunluk).value_or(6)), 4, 10); }

    AsmacaMotoru& _m;
    Sozluk& _sozluk;
    int _tur = 0;
    // Last round whose ending was checked; 0 before any.
    int _bitenTur = 0;
    // Total score when _tur began.
    int _turBasiPuan = 0;
    int _bulunan = 0;
    // Words seen in this game, to catch a repeat.
    std::set<QString> _kelimeler;
};

}  // namespace

TEST(AsmacaMotoru, RefusalsComeInTheirOrderAndChangeNothing)
{
    SanalSaat saat;
    OzelSozluk veri(QStringLiteral("kavak\n"));
    AsmacaMotoru m({{uzunluk, 5}, {tur, 1}}, testOyunculari({false, false}), std::ref(veri.sozluk));
    // Letters are refused until the wheel is ended.
    EXPECT_FALSE(m.harfSoyle(QStringLiteral("a"))) << "while the wheel spins";
    m.carkBitir();
    saat.ilerlet(5000);

    // In order, on the word kavak: each refusal leaves the state map, the
    // turn and its timer as they were and notifies nobody.
    const struct {
        const char* girdi;
        const char* harf;  // the letter taken, nullptr when refused
    } tablo[] = {
        {"q", nullptr}, {"W", nullptr}, {"x", nullptr}, {"7", nullptr}, {"ab", nullptr}, {"", nullptr},
        {" a", nullptr}, {"?", nullptr}, {"A", "a"}, {"a", nullptr}, {"I", "ı"}, {"ı", nullptr},
        {"İ", "i"}, {"i", nullptr}, {"Ş", "ş"}, {"k", "k"}, {"K", nullptr},
    };
    // Before each input the state is written to JSON and a fresh counting listener is added. A
    // refused input must leave that JSON identical and notify nobody.
    for (const auto& satir : tablo) {
        SCOPED_TRACE(satir.girdi);
        const std::string once = jsonYaz(m.durumJson());
        int bildirim = 0;
        QObject baglam;
        m.dinle(&baglam, [&] { ++bildirim; });
        const bool alindi = m.harfSoyle(QString::fromUtf8(satir.girdi));
        EXPECT_EQ(alindi, satir.harf != nullptr);
        if (!alindi) {
            EXPECT_EQ(jsonYaz(m.durumJson()), once);
            EXPECT_EQ(bildirim, 0);
        } else {
            const QString harf = QString::fromUtf8(satir.harf);
            EXPECT_TRUE(m.dogru().contains(harf) || m.yanlis().contains(harf));
        }
    }
    EXPECT_EQ(m.dogru(), (QStringList{QStringLiteral("a"), QStringLiteral("k")}));
    EXPECT_EQ(m.yanlis(), (QStringList{QStringLiteral("ı"), QStringLiteral("i"), QStringLiteral("ş")}));

    // v reveals the last hidden letter of kavak, and with one round the game ends.
    soyle(m, {"v"});
    ASSERT_TRUE(m.bitti());
    EXPECT_FALSE(m.harfSoyle(QStringLiteral("b"))) << "after the end";
}

TEST(AsmacaMotoru, ARightLetterScoresItsCountAndKeepsTheTurnCompletionGivesThreeMore)
{
    SanalSaat saat;
    OzelSozluk veri(QStringLiteral("kavak\n"));
    auto m = carkiSecen<AsmacaMotoru>(0, {{uzunluk, 5}, {tur, 2}}, testOyunculari({false, false}), std::ref(veri.sozluk));
    saat.ilerlet(7000);
    // The turn timer is 20 seconds, so 7 seconds in it shows 13.
    ASSERT_EQ(m->kalan(), 13);
    soyle(*m, {"k"});
    // k appears twice in kavak, so it scores 2.
    EXPECT_EQ(m->puan(), (std::vector<int>{2, 0}));
    EXPECT_EQ(m->sira(), 0);
    EXPECT_EQ(m->kalan(), 20) << "a fresh timer";
    EXPECT_EQ(m->maske(), (QStringList{QStringLiteral("k"), {}, {}, {}, QStringLiteral("k")}));

    soyle(*m, {"b"});  // wrong: the turn passes
    EXPECT_EQ(m->sira(), 1);
    EXPECT_EQ(m->hata(), 1);
    // ys counts the wrong letter while yl stays empty.
    EXPECT_EQ(m->ys(), 1);
    EXPECT_TRUE(m->yl().isEmpty()) << "a wrong letter is counted, not logged";
    soyle(*m, {"a", "v"});
    // Seat 1 scores 2 for the two a's, 1 for v and 3 for completing the word.
    EXPECT_EQ(m->puan(), (std::vector<int>{2, 2 + 1 + 3}));
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 2 kelimeyi buldu! +3"));
    EXPECT_TRUE(m->turBitti());
    EXPECT_EQ(m->cozum(), QStringLiteral("kavak"));
    EXPECT_TRUE(tamam(*m));
    EXPECT_FALSE(m->harfSoyle(QStringLiteral("z"))) << "between rounds";

    // Round 2 starts 3.5 s later with the seat after round 1's starter.
    saat.ilerlet(3499);
    EXPECT_TRUE(m->turBitti());
    // At exactly 3500 ms the next round begins.
    saat.ilerlet(1);
    EXPECT_FALSE(m->turBitti());
    EXPECT_EQ(m->tur(), 2);
    EXPECT_EQ(m->sira(), 1);
    EXPECT_TRUE(m->dogru().isEmpty());
    EXPECT_EQ(m->hata(), 0);
    EXPECT_EQ(m->maske(), QStringList(5, QString()));
    EXPECT_TRUE(m->cozum().isEmpty());
}

TEST(AsmacaMotoru, TheLastMistakeHangsTheManAndTheGameEndsByScore)
{
    struct Satir {
        const char* ad;
        std::initializer_list<const char*> harfler;
        int maxHata;
        const char* mesaj;
    };
    // Each row hangs the man in one round. The second row's k gives seat 0 two points, so seat 0
    // wins. In the third row the setting 2 is raised to 5.
    const Satir tablo[] = {
        {"nobody scores", {"b", "c", "d", "e", "f"}, 5, "Berabere!"},
        {"the first seat leads", {"k", "b", "c", "d", "e", "f", "g"}, 6,
         "Oyuncu 1 kazandı! Adam asıldı! Kelime: KAVAK"},
        {"a clamped setting", {"b", "c", "d", "e", "f"}, 2, "Berabere!"},
    };
    for (const Satir& s : tablo) {
        SCOPED_TRACE(s.ad);
        SanalSaat saat;
        OzelSozluk veri(QStringLiteral("kavak\n"));
        auto m = carkiSecen<AsmacaMotoru>(0, {{uzunluk, 5}, {tur, 1}, {hata, s.maxHata}}, testOyunculari({false, false}),
                                          std::ref(veri.sozluk));
        // The limit never falls below 5.
        ASSERT_EQ(m->maxHata(), std::max(s.maxHata, 5));
        soyle(*m, s.harfler);
        EXPECT_TRUE(m->bitti());
        EXPECT_EQ(m->hata(), m->maxHata());
        EXPECT_EQ(m->mesaj(), QString::fromUtf8(s.mesaj));
        // After the end, no timer is left pending on the clock.
        EXPECT_EQ(saat.bekleyenSayisi(), 0u);
    }
}

TEST(AsmacaMotoru, ATimeOutPassesTheTurnWithoutPenalty)
{
    SanalSaat saat;
    OzelSozluk veri(QStringLiteral("kavak\n"));
    auto m = carkiSecen<AsmacaMotoru>(0, {{uzunluk, 5}}, testOyunculari({false, false, false}), std::ref(veri.sozluk));
    // A full 20-second turn runs out with no letter said.
    saat.ilerlet(20'000);
    EXPECT_EQ(m->sira(), 1);
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1: süre doldu."));
    EXPECT_EQ(m->hata(), 0);
    EXPECT_EQ(m->ys(), 0);
    EXPECT_EQ(m->kalan(), 20);
    // Five more seconds into seat 1's turn, the timeout message still shows.
    saat.ilerlet(5000);
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1: süre doldu.")) << "the message stays";
}

TEST(AsmacaMotoru, SettingsAreClampedAndWordsComeOnceWhileUnusedOnesRemain)
{
    SanalSaat saat;
    OzelSozluk veri(QStringLiteral("masa\nkale\nelma\nkavak\nkalemlikler\n"));
    const struct {
        qint64 tur, hata, uzunluk;
        int toplamTur, maxHata, harf;
    } tablo[] = {{0, 3, 2, 1, 5, 4}, {12, 20, 15, 9, 10, 10}, {3, 7, 5, 3, 7, 5}};
    for (const auto& s : tablo) {
        AsmacaMotoru m({{tur, s.tur}, {hata, s.hata}, {uzunluk, s.uzunluk}}, testOyunculari({true, true}),
                       veri.sozluk);
        EXPECT_EQ(m.toplamTur(), s.toplamTur);
        EXPECT_EQ(m.maxHata(), s.maxHata);
        // The dictionary has words of 4, 5 and 11 letters only.
        if (s.harf == 10) {
            // No word of 10 letters: said at once, no wheel.
            EXPECT_TRUE(m.bitti());
            EXPECT_EQ(m.mesaj(), QStringLiteral("Sözlükte 10 harfli kelime yok."));
            continue;
        }
        m.carkBitir();
        EXPECT_EQ(m.maske().size(), s.harf);
    }

    // Three words of 4 letters: three rounds give each once, a fourth repeats.
    for (const int turSayisi : {3, 4}) {
        AsmacaMotoru m({{tur, turSayisi}, {uzunluk, 4}}, testOyunculari({true, true}), veri.sozluk);
        std::set<QString> kelimeler;
        int turlar = 0;
        // Records each finished round's word once, when that round number is first seen finished.
        m.dinle(&m, [&] {
            if (m.turBitti() && !m.cozum().isEmpty() && turlar < m.tur()) {
                turlar = m.tur();
                kelimeler.insert(m.cozum());
            }
        });
        ASSERT_TRUE(sonunaKadarOyna(saat, m));
        EXPECT_EQ(turlar, turSayisi);
        EXPECT_EQ(kelimeler.size(), 3u);
    }
}

TEST(AsmacaMotoru, TheHardBotOnlySaysLettersOfWordsThatFitTheMask)
{
    SanalSaat saat;
    OzelSozluk veri(QStringLiteral("kavak\nkazak\nkabak\nkaçak\nbalık\n"));
    int oynanan = 0;
    // Word choice varies from game to game, so games are repeated until 12 fall on the four
    // fitting words.
    while (oynanan < 12) {
        auto m = carkiSecen<AsmacaMotoru>(0, {{uzunluk, 5}, {tur, 1}}, testOyunculari({false, false}), std::ref(veri.sozluk));
        soyle(*m, {"k", "a"});
        // balık fits no such mask: games on it are not counted.
        if (m->maske().join(QLatin1Char('.')) != QStringLiteral("k.a..a.k"))
            continue;
        ++oynanan;
        // Each of the four fitting words has one letter the others lack: a
        // tie that goes to the first met, and never a letter no word fits.
        QStringList soylenen;
        while (!m->turBitti()) {
            const QString harf = m->botHarfi(2);
            ASSERT_TRUE(QStringLiteral("vzbç").contains(harf)) << harf.toStdString();
            soylenen << harf;
            ASSERT_TRUE(m->harfSoyle(harf));
        }
        // v is the first letter said, as kavak is met first of the fitting words.
        EXPECT_EQ(soylenen.front(), QStringLiteral("v"));
        EXPECT_TRUE(tamam(*m)) << "found, not hanged";
        // Each wrong guess removes one candidate, so at most three mistakes come before the last
        // letter said completes the word.
        EXPECT_EQ(QStringLiteral("ka") + soylenen.back() + QStringLiteral("ak"), m->cozum());
    }
}

TEST(AsmacaMotoru, TheStateMapKeepsTheSecretWordHidden)
{
    SanalSaat saat;
    OzelSozluk veri(QStringLiteral("kavak\n"));
    auto m = carkiSecen<AsmacaMotoru>(0, {{uzunluk, 5}, {tur, 2}}, testOyunculari({false, true}), std::ref(veri.sozluk));
    // Only these keys of the state map are compared below.
    durumBicimi(*m, {"m", "d", "y", "h", "mh", "tur", "tt", "tb", "coz"});
    soyle(*m, {"v", "z"});
    // With no mistake setting, the limit shows as 7, and coz stays empty while the round runs.
    EXPECT_EQ(oyunAnahtarlari(*m),
              R"({"m":["","","v","",""],"d":["v"],"y":["z"],"h":1,"mh":7,"tur":1,"tt":2,"tb":false,"coz":""})");
    // The secret word appears nowhere in the whole state map.
    EXPECT_EQ(jsonYaz(m->durumJson()).find("kavak"), std::string::npos);
}

// Whole games on the real dictionary: 2 to 4 bots, every length and error
// limit, the levels mixed at one table.
TEST(AsmacaMaratonu, BotGamesOnTheRealDictionaryAtEveryLevel)
{
    ASSERT_TRUE(Sozluk::ben().yukle());
    SanalSaat saat;
    // The game count is requested with a default of 1000.
    const int oyunlar = maratonOyunSayisi(1000);
    int turlar = 0;
    int bulunan = 0;
    for (int i = 0; i < oyunlar; ++i) {
        // Settings cycle with i. For i = 8 there are 4 seats, length 5, a limit of 7 and 3 rounds.
        const int koltuk = 2 + i % 3;
        const AyarHaritasi ayarlar{{uzunluk, 4 + i % 7}, {hata, 5 + i % 6}, {tur, 1 + i % 3}};
        AsmacaMotoru m(ayarlar, testOyunculari(std::vector<bool>(static_cast<std::size_t>(koltuk), true)));
        AsmacaDenetci denetci(m, Sozluk::ben());
        std::vector<int> seviye;
        for (int k = 0; k < koltuk; ++k)
            seviye.push_back((i + k) % 3);
        seviyeleriDagit(m, seviye);
        ASSERT_TRUE(sonunaKadarOyna(saat, m)) << "game " << i;
        denetci.sonuDenetle();
        // The first failing game stops the marathon, so its number is reported once.
        if (testing::Test::HasFailure()) {
            ADD_FAILURE() << "game " << i;
            break;
        }
        turlar += m.toplamTur();
        bulunan += denetci.bulunan();
    }
    std::printf("%d games, %d rounds, %d words found\n", oyunlar, turlar, bulunan);
    // Across all games, more than half of the rounds must end with the word found.
    EXPECT_GT(bulunan, turlar / 2) << "bots find most words";
}
