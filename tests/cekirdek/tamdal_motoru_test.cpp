// Tamdal's board, state map and what it hides, and the round cycle:
// questions, answers, choices, scoring, difficulty, the animation wait and
// the end of the game.

#include "cekirdek/motor_surucusu.h"
#include "cekirdek/tamdal_denetcisi.h"
#include "cekirdek/tamdal_sahnesi.h"

#include "altyapi/cihaz_dili.h"
#include "altyapi/json.h"
#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/tamdal_motoru.h"
#include "soru_bankasi/banka.h"
#include "soru_bankasi/sozluk.h"

#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Every string value anywhere in a JSON value.
void metinleriTopla(const Json& j, std::set<std::string>& metinler)
{
    // Strings are collected at any depth; arrays and objects are walked recursively, and walking
    // an object visits its values, so keys never enter the set.
    if (j.is_string()) {
        metinler.insert(j.get<std::string>());
    } else if (j.is_structured()) {
        for (const auto& alt : j)
            metinleriTopla(alt, metinler);
    }
}

TEST(TamdalMotoru, OnlyTheMultipleChoiceModeStartsTheBankOfTheDeviceLanguageWithoutWaiting)
{
    // The English locale makes "en" the device-language bank that a mode 1 engine would start
    // loading.
    CihazDili::yerelAyar.kur([] { return QLocale(QLocale::English, QLocale::UnitedKingdom); });
    const Banka& banka = Banka::al(QStringLiteral("en"));
    // The loads of the engines before run on the pool: once it is idle, a
    // started load is over.
    QThreadPool::globalInstance()->waitForDone();
    // If the bank is already loaded, the check below cannot tell which mode started it, so the
    // test skips.
    if (banka.hazir())
        GTEST_SKIP() << "the English bank was loaded earlier in this process";
    SanalSaat saat;
    // Mode 1 comes last because once it loads the bank, hazir() stays true and would hide a stray
    // load by mode 0 or 2.
    for (const int mod : {0, 2, 1}) {
        SCOPED_TRACE(mod);
        AyarHaritasi ayarlar;
        ayarlar.ayarla(QStringLiteral("mod"), mod);
        TamdalMotoru m(ayarlar, testOyunculari(botlar(3)));
        m.dispose();
        // Waiting for the pool after dispose makes any load this engine started finish before
        // hazir() is read.
        QThreadPool::globalInstance()->waitForDone();
        EXPECT_EQ(banka.hazir(), mod == 1);
    }
}

TEST(TamdalMotoru, TheModeIsTheSettingClampedToItsRange)
{
    SanalSaat saat;
    // A missing setting gives mode 0, and out-of-range values are clamped to the nearest end: 7
    // gives 2 and -3 gives 0; -99 only labels the missing case in the message.
    const std::vector<std::pair<std::optional<int>, int>> tablo{{std::nullopt, 0}, {0, 0}, {1, 1}, {2, 2}, {7, 2}, {-3, 0}};
    for (const auto& [ayar, beklenen] : tablo) {
        AyarHaritasi ayarlar;
        if (ayar)
            ayarlar.ayarla(QStringLiteral("mod"), *ayar);
        TamdalMotoru m(ayarlar, testOyunculari(insanlar(2)));
        EXPECT_EQ(m.mod(), beklenen) << (ayar ? *ayar : -99);
        // Play is turn by turn in every mode except 1.
        EXPECT_EQ(m.siraliOyun(), beklenen != 1);
        EXPECT_TRUE(m.herkesEylem());
        EXPECT_FALSE(m.carkAktif()) << "the first seat is drawn, not spun";
    }
}

TEST(TamdalMotoru, BoardSetupOverManySeedsKeepsItsCountsAndEmptyCells)
{
    SanalSaat saat;
    for (const int mod : {0, 1, 2}) {
        // Mode 2 doubles the traps of each kind, 4 instead of 2; mode 1 runs fewer boards than the
        // other modes.
        const int k = mod == 2 ? 2 : 1;
        const int oyun = mod == 1 ? 200 : 2000;
        std::array<int, tamdalHucreSayisi> tuzakSayisi{};
        std::array<int, tamdalHucreSayisi> hazineSayisi{};
        for (int i = 0; i < oyun; ++i) {
            TamdalMotoru m(tamdalModu(mod), testOyunculari(insanlar(2)));
            const auto& tuzak = TamdalSahnesi::tuzaklar(m);
            const auto& hazine = TamdalSahnesi::hazineler(m);
            const auto& altin = TamdalSahnesi::hazineAltini(m);
            std::map<int, int> turler;
            std::map<int, int> hazineAltinlari;
            for (int h = 0; h < tamdalHucreSayisi; ++h) {
                if (tuzak[h] != 0) {
                    ++turler[tuzak[h]];
                    ++tuzakSayisi[h];
                    // Traps may lie only on cells 4..59 and never share a cell with a chest.
                    ASSERT_TRUE(h >= 4 && h <= 59) << "mode " << mod << ": trap on " << h;
                    ASSERT_FALSE(hazine[h]) << "mode " << mod << ": trap and chest on " << h;
                    if (mod == 2) {
                        // h is at most 59 after the range check above, so h + 1 stays on the
                        // 61-cell board.
                        ASSERT_EQ(tuzak[h + 1], 0) << "neighbouring traps on " << h << " and " << h + 1;
                    }
                }
                if (hazine[h]) {
                    ++hazineAltinlari[altin[h]];
                    ++hazineSayisi[h];
                    ASSERT_TRUE(h >= 3 && h <= 59) << "mode " << mod << ": chest on " << h;
                }
            }
            // operator[] adds an entry for every kind 1..tamdalCukur even when it is missing, so
            // the size check below also rules out any other kind.
            for (int tur = 1; tur <= tamdalCukur; ++tur)
                ASSERT_EQ(turler[tur], 2 * k) << "mode " << mod << ", kind " << tur;
            ASSERT_EQ(turler.size(), 6u);
            // Mode 2 has seven chests of 10 gold and seven of 20, and the other modes have seven
            // of 20.
            if (mod == 2)
                ASSERT_EQ(hazineAltinlari, (std::map<int, int>{{10, 7}, {20, 7}}));
            else
                ASSERT_EQ(hazineAltinlari, (std::map<int, int>{{20, 7}}));

            // Nothing hidden shows before anyone lands.
            EXPECT_EQ(m.gorunenTuzak(), std::vector<int>(tamdalHucreSayisi, 0));
            const Json d = m.durumJson();
            // At the start the map shows all-zero traps, chests and chest values.
            EXPECT_EQ(d["tz"], Json(std::vector<int>(tamdalHucreSayisi, 0)));
            EXPECT_EQ(d["hv"], Json(std::vector<int>(tamdalHucreSayisi, 0)));
            EXPECT_EQ(d["hz"], Json(std::vector<int>(tamdalHucreSayisi, 0)));
        }
        // Every allowed cell is used and the frequencies are even: in modes
        // 0 and 1 a trap cell is any of 4..59 alike.
        for (int h = 0; h < tamdalHucreSayisi; ++h) {
            const bool tuzakOlur = h >= 4 && h <= 59;
            const bool hazineOlur = h >= 3 && h <= 59;
            EXPECT_EQ(tuzakSayisi[h] > 0, tuzakOlur) << "mode " << mod << ", cell " << h;
            EXPECT_EQ(hazineSayisi[h] > 0, hazineOlur) << "mode " << mod << ", cell " << h;
            // Only mode 0 checks the spread: 6 kinds of 2 traps make 12 traps over the 56 cells
            // 4..59, so each cell should hold a trap in about 12/56 ≈ 0.214 of the boards, within
            // 0.05.
            if (mod == 0 && tuzakOlur) {
                const double oran = static_cast<double>(tuzakSayisi[h]) / oyun;
                EXPECT_NEAR(oran, 12.0 / 56.0, 0.05) << "cell " << h;
            }
        }
    }
}

TEST(TamdalMotoru, TheStateMapHoldsEveryKeyInOrderWithFlagsAsOneAndZero)
{
    SanalSaat saat;
    auto m = tamdalMotoru(0, insanlar(3));
    // durumBicimi receives the full key list in the order the map must hold it.
    durumBicimi(*m, {"f", "al", "bs", "gc", "bt", "kt", "ka", "zr", "q", "v", "ca", "pr", "os", "ev",
                     "tz", "hz", "ky", "ik", "hk", "ks", "md", "so", "dg", "sc", "hv"});
    hareketEvresine(saat, *m);
    // Seat 0 is set on cell 0 with 10 gold so that one climb can succeed and fill the flag and
    // event fields.
    TamdalSahnesi::koy(*m, 0, 0, 10);
    ASSERT_TRUE(m->tirmanKim(0));
    const Json d = m->durumJson();
    // Each element of these per-seat or per-cell flags must be a JSON integer, not a boolean.
    for (const char* bayrak : {"gc", "v", "hz", "ky"}) {
        for (const auto& deger : d[bayrak])
            EXPECT_TRUE(deger.is_number_integer()) << bayrak;
    }
    EXPECT_TRUE(d["ka"].is_number_integer());
    EXPECT_TRUE(d["ik"].is_number_integer());
    EXPECT_EQ(d["ev"], Json::parse(R"([[1, 1, 0, -1, 0, 1]])"));
    EXPECT_EQ(d["bs"], Json::parse("[1, 0, 0]"));
    EXPECT_EQ(d["v"].size(), 3u);
    // v has one entry per seat and hz one per cell, 61 in all.
    EXPECT_EQ(d["hz"].size(), 61u);
}

TEST(TamdalMotoru, TheEventListKeepsTheLastTwelveNumberedInOrder)
{
    SanalSaat saat;
    auto m = tamdalMotoru(0, insanlar(2));
    hareketEvresine(saat, *m);
    TamdalSahnesi::koy(*m, 0, 0, 40);
    // Thirteen climbs from cell 0 leave seat 0 on cell 13, as the message below shows.
    for (int i = 0; i < 13; ++i)
        ASSERT_TRUE(m->tirmanKim(0)) << i;
    EXPECT_EQ(m->olaySayac(), 13);
    // The counter still counts all 13 events, but the list holds only the last 12, so event 1 is
    // gone.
    ASSERT_EQ(m->olaylar().size(), 12u);
    for (int i = 0; i < 12; ++i) {
        const TamdalOlay& o = m->olaylar()[i];
        // Entry i is climb i + 2, from cell i + 1 to cell i + 2; for example, entry 0 is the climb
        // from 1 to 2, numbered 2.
        EXPECT_EQ(o, (TamdalOlay{.a = i + 1, .b = i + 2, .hedef = -1, .kim = 0, .no = i + 2, .tip = TamdalOlay::tirmanma}));
    }
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1 ilerledi (13/60)."));
}

// What each phase may show, checked on the state map and on the host's own
// view after every change of whole games: the question only once it is asked
// (never in mode 2), the answers from phase 2, the options of mode 1 from
// phase 1 and the right one and the choices from phase 2, the round's gold
// from phase 4 (and no seat's gold moves before the scoring phase), and of
// the board only the traps someone landed on and the chests someone opened.
class TamdalGizlilik : public testing::TestWithParam<int> {};

TEST_P(TamdalGizlilik, NoSeatReadsWhatItsPhaseHides)
{
    const int mod = GetParam();
    CihazDili::yerelAyar.kur([] { return QLocale(QLocale::Turkish, QLocale::Turkey); });
    SanalSaat saat;
    std::set<int> gorulenFazlar;
    for (int oyun = 0; oyun < 6; ++oyun) {
        // A person asks in mode 0 too, with seat 0 of the table.
        std::vector<bool> koltuklar = botlar(5);
        // Seat 0 is a person in even games and a bot in odd ones, because true marks a bot.
        koltuklar[0] = oyun % 2 == 1;
        auto m = tamdalMotoru(mod, koltuklar);
        TamdalMotoru& g = *m;
        const int n = 5;
        // This is the gold at round start; gold must not move from it before scoring.
        std::vector<int> turBasiAltin = g.altin();
        int oncekiFaz = -1;
        std::tuple<int, int, int, int, std::vector<bool>, std::vector<int>, std::vector<int>, QString> iz;
        g.dinle(&g, [&] {
            // A tick of the turn timer alone shows nothing new.
            auto yeniIz = std::make_tuple(g.faz(), TamdalSahnesi::fazSayac(g), TamdalSahnesi::zarSayac(g), g.olaySayac(),
                                          g.verdi(), g.altin(), g.basamak(), g.mesaj());
            // Comparing the whole tuple runs the checks only when something a seat could see has
            // changed.
            if (yeniIz == iz)
                return;
            iz = std::move(yeniIz);
            const Json d = g.durumJson();
            const int faz = g.faz();
            gorulenFazlar.insert(faz);
            // A round starts at phase 0 in mode 0, and at the first notice of phase 1 after
            // another phase in mode 1. Mode 2 never sets it, and its gold is not checked below.
            const bool turBasi = (mod == 0 && faz == 0) || (mod == 1 && faz == 1 && oncekiFaz != 1);
            if (turBasi)
                turBasiAltin = g.altin();
            oncekiFaz = faz;
            // A finished game still records its phase but skips the hiding checks.
            if (g.bitti())
                return;

            const bool soruGizli = mod == 2 || (mod == 0 && faz == 0);
            if (soruGizli) {
                EXPECT_EQ(d["q"], "") << "mode " << mod << ", phase " << faz;
            }
            // The map must mirror soru() in every phase, so while the question is hidden soru()
            // itself is empty too.
            EXPECT_EQ(d["q"], Json(g.soru()));

            if (faz < 2) {
                EXPECT_EQ(d["ca"], Json(std::vector<std::string>(n))) << "answers in phase " << faz;
                EXPECT_EQ(g.cevaplar(), QStringList(n));
                // No hidden answer shows anywhere in the map, the right one included.
                std::set<std::string> metinler;
                metinleriTopla(d, metinler);
                // Empty hidden answers are skipped because the map holds empty strings anyway,
                // such as a hidden question or blank answers.
                for (const QString& cevap : TamdalSahnesi::gizliCevaplar(g)) {
                    if (!cevap.isEmpty()) {
                        EXPECT_EQ(metinler.count(cevap.toStdString()), 0u) << "\"" << cevap.toStdString() << "\" in phase " << faz;
                    }
                }
            }
            if (faz != 4) {
                EXPECT_EQ(d["pr"], Json(std::vector<int>(n, 0))) << "gold of the round in phase " << faz;
                // Gold stays frozen in mode 0 through phase 3 and in mode 1 during phase 1; in
                // mode 1 the payout arrives on entering phase 2, while pr still reads zero.
                if ((mod == 0 && faz <= 3) || (mod == 1 && faz == 1)) {
                    EXPECT_EQ(g.altin(), turBasiAltin) << "gold moved before scoring, phase " << faz;
                }
            } else {
                EXPECT_EQ(d["pr"], Json(g.puanlar()));
            }

            if (mod == 1 && faz >= 1) {
                EXPECT_EQ(d["so"].size(), 4u);
            } else {
                EXPECT_EQ(d["so"], Json::array());
            }
            if (mod == 1 && faz >= 2) {
                EXPECT_EQ(d["dg"], TamdalSahnesi::gizliDogru(g));
            } else {
                EXPECT_EQ(d["dg"], -1) << "right option in phase " << faz;
                EXPECT_EQ(d["sc"], Json(std::vector<int>(n, -1))) << "choices in phase " << faz;
                EXPECT_EQ(g.dogru(), -1);
                EXPECT_EQ(g.secimler(), std::vector<int>(n, -1));
            }
            if (mod == 1 && faz == 1) {
                EXPECT_EQ(d["mesaj"], "");
            }

            const auto& tuzak = TamdalSahnesi::tuzaklar(g);
            const auto& acik = TamdalSahnesi::tuzakAcik(g);
            const auto& hazine = TamdalSahnesi::hazineler(g);
            for (int h = 0; h < tamdalHucreSayisi; ++h) {
                // A trap shows only on a cell marked open, a chest value shows only where hz is 1,
                // and hz is set only on a real chest.
                EXPECT_EQ(d["tz"][h], acik[h] ? tuzak[h] : 0) << "cell " << h;
                EXPECT_TRUE(d["hz"][h] == 0 || hazine[h]) << "cell " << h;
                EXPECT_TRUE(d["hv"][h] == 0 || d["hz"][h] == 1) << "cell " << h;
            }
        });
        // Seat 0, when a person, answers or chooses at once and otherwise lets
        // the timers run out.
        ASSERT_TRUE(kosulaKadar(saat, [&] {
            // When seat 0 is a person it acts as soon as its turn or phase allows; in mode 2 it
            // does nothing, and timers drive every seat.
            if (!koltuklar[0] && !g.bitti()) {
                if (mod == 0 && g.faz() == 0 && g.sira() == 0)
                    g.soruKim(0, QStringLiteral("Gizli soru ") + QString::number(oyun), QStringLiteral("Gizli cevap"));
                else if (mod == 0 && g.faz() == 1 && !g.verdi()[0])
                    g.cevapKim(0, QStringLiteral("Kisinin cevabi"));
                else if (mod == 1 && g.faz() == 1 && !g.verdi()[0])
                    g.secimKim(0, 0);
            }
            // Any failure in the listener ends the run at once instead of playing the game to its
            // end.
            return g.bitti() || HasFailure();
        }));
        ASSERT_FALSE(HasFailure()) << "game " << oyun;
    }
    // Mode 0 passes through all five phases, mode 1 skips 0 and 3, and mode 2 only shows phase 4.
    const std::set<int> beklenen = mod == 0 ? std::set<int>{0, 1, 2, 3, 4} : mod == 1 ? std::set<int>{1, 2, 4} : std::set<int>{4};
    EXPECT_EQ(gorulenFazlar, beklenen);
}

INSTANTIATE_TEST_SUITE_P(Modlar, TamdalGizlilik, testing::Values(0, 1, 2),
                         [](const testing::TestParamInfo<int>& bilgi) { return "Mod" + std::to_string(bilgi.param); });

// ---- mode 0: questions and answers

class TamdalSorulari : public testing::Test {
protected:
    // A one-word ban list is installed for each test and cleared afterwards so other tests see
    // none.
    void SetUp() override { Sozluk::yasaklariKur(QStringLiteral("bok\n")); }
    void TearDown() override { Sozluk::yasaklariKur(QString()); }
    SanalSaat saat;
};

TEST_F(TamdalSorulari, TheAskersQuestionIsCheckedInOrder)
{
    struct Satir {
        QString soru;
        QString cevap;
        std::optional<QString> ret;
    };
    const QString kisa = QStringLiteral("Soru çok kısa.");
    const QString uzun = QStringLiteral("Metin çok uzun.");
    const QString kaba = QStringLiteral("Uygunsuz kelime kullanma.");
    // The question length is checked before the answer, so an empty answer with a 2-letter
    // question still reads too short. Lengths count after trimming, with limits of 3 to 200 for
    // the question and 100 for the answer. The banned word is caught in either field and in upper
    // case.
    const std::vector<Satir> tablo{
        {QStringLiteral("ab"), QStringLiteral("x"), kisa},
        {QStringLiteral("   ab   "), QStringLiteral("x"), kisa},
        {QStringLiteral("ab"), QString(), kisa},
        {QStringLiteral("abc"), QStringLiteral("x"), std::nullopt},
        {QStringLiteral("abc"), QStringLiteral("   "), QStringLiteral("Cevabı da yazmalısın.")},
        {QString(201, QLatin1Char('a')), QStringLiteral("x"), uzun},
        {QStringLiteral("abc"), QString(101, QLatin1Char('x')), uzun},
        {QString(200, QLatin1Char('a')), QString(100, QLatin1Char('x')), std::nullopt},
        {QStringLiteral("Bu bok mu?"), QStringLiteral("x"), kaba},
        {QStringLiteral("Temiz soru"), QStringLiteral("BOK"), kaba},
    };
    for (const Satir& s : tablo) {
        // The third argument makes seat 1 the asker here, which is why seat 0 is turned away
        // first.
        auto m = tamdalMotoru(0, insanlar(3), 1);
        EXPECT_EQ(m->soruKim(0, QStringLiteral("Başka koltuk?"), QStringLiteral("x")), QStringLiteral("Şimdi soru soramazsın."));
        // A rejected question must leave the serialized state exactly as it was.
        const std::string once = jsonYaz(m->durumJson());
        EXPECT_EQ(m->soruKim(1, s.soru, s.cevap), s.ret) << s.soru.toStdString();
        if (s.ret) {
            EXPECT_EQ(jsonYaz(m->durumJson()), once);
            continue;
        }
        EXPECT_EQ(m->faz(), 1);
        EXPECT_EQ(m->soru(), s.soru.trimmed());
        // An accepted question is stored trimmed, added to the used list, and the asker is marked
        // as having given its answer.
        EXPECT_EQ(m->kullanilan(), QStringList{s.soru.trimmed()});
        EXPECT_EQ(TamdalSahnesi::gizliCevaplar(*m)[1], s.cevap.trimmed());
        EXPECT_EQ(m->verdi(), (std::vector<bool>{false, true, false}));
        EXPECT_EQ(m->soruKim(1, s.soru, s.cevap), QStringLiteral("Şimdi soru soramazsın."));
    }
}

TEST_F(TamdalSorulari, AnswersAreCheckedInOrderAndTheLastAwaitedOneOpensThem)
{
    // Seat 0 asks and is held by a pit too; 2 is through the door, 3 held;
    // 1 and 4 answer.
    auto m = tamdalMotoru(0, insanlar(5), 0);
    TamdalSahnesi::gecir(*m, 2);
    TamdalSahnesi::kilitle(*m, 0);
    TamdalSahnesi::kilitle(*m, 3);
    EXPECT_EQ(m->cevapKim(1, QStringLiteral("erken")), QStringLiteral("Şimdi cevap veremezsin."));
    ASSERT_FALSE(m->soruKim(0, QStringLiteral("Başkent?"), QStringLiteral("Ankara")));

    // Seats out of range, such as -1 and 5, get the same message as a seat through the door. Seat
    // 1's second answer is refused after its trimmed first one was accepted.
    const std::vector<std::tuple<int, QString, std::optional<QString>>> tablo{
        {0, QStringLiteral("a"), QStringLiteral("Sorucu cevap vermez.")},
        {2, QStringLiteral("a"), QStringLiteral("Kapıdan geçtin, izliyorsun.")},
        {-1, QStringLiteral("a"), QStringLiteral("Kapıdan geçtin, izliyorsun.")},
        {5, QStringLiteral("a"), QStringLiteral("Kapıdan geçtin, izliyorsun.")},
        {3, QStringLiteral("a"), QStringLiteral("Çukurdasın: bu turda cevap veremezsin.")},
        {1, QStringLiteral("   "), QStringLiteral("Cevap boş olamaz.")},
        {1, QString(101, QLatin1Char('x')), QStringLiteral("Cevap çok uzun.")},
        {1, QStringLiteral("bok"), QStringLiteral("Uygunsuz kelime kullanma.")},
        {1, QStringLiteral("  İzmir  "), std::nullopt},
        {1, QStringLiteral("Ankara"), QStringLiteral("Cevabını zaten verdin.")},
    };
    for (const auto& [koltuk, cevap, ret] : tablo) {
        const std::string once = jsonYaz(m->durumJson());
        EXPECT_EQ(m->cevapKim(koltuk, cevap), ret) << koltuk << " " << cevap.toStdString();
        if (ret) {
            EXPECT_EQ(jsonYaz(m->durumJson()), once);
        }
    }
    EXPECT_EQ(m->faz(), 1) << "seat 4 is still awaited";
    // Exactly 100 characters is still allowed; the last awaited answer opens all of them at once.
    ASSERT_FALSE(m->cevapKim(4, QString(100, QLatin1Char('y'))));
    EXPECT_EQ(m->faz(), 2);
    EXPECT_EQ(m->mesaj(), QStringLiteral("Cevaplar açıldı!"));
    // The asker's own answer fills slot 0, and the seat through the door and the held seat stay
    // blank.
    EXPECT_EQ(m->cevaplar(), (QStringList{QStringLiteral("Ankara"), QStringLiteral("İzmir"), QString(), QString(),
                                          QString(100, QLatin1Char('y'))}));
}

TEST_F(TamdalSorulari, AQuestionNobodyCanAnswerOpensAtOnce)
{
    auto m = tamdalMotoru(0, insanlar(3), 0);
    TamdalSahnesi::gecir(*m, 1);
    TamdalSahnesi::kilitle(*m, 2);
    // With seat 1 through the door and seat 2 held, nobody can answer, so the question opens
    // straight into phase 2 with its 5 s count.
    ASSERT_FALSE(m->soruKim(0, QStringLiteral("Kimse?"), QStringLiteral("yok")));
    EXPECT_EQ(m->faz(), 2);
    EXPECT_EQ(m->kalan(), 5);
}

TEST_F(TamdalSorulari, TheAskerPaysWithinTheLevelAndOnlyEligibleSeats)
{
    // Level 0: min 1, max 5. Seat 0 asks, 1 is through the door, 2 held.
    struct Satir {
        std::optional<std::vector<int>> liste;  // none: the scoring time runs out
        std::vector<int> beklenen;
    };
    // An empty list gives each eligible seat the minimum; values are clamped, so 999 becomes 5 and
    // -5 becomes 1. Entries for the asker, the seat through the door and the held seat are
    // ignored. A missing entry gets 1, and when time runs out each eligible seat gets the maximum.
    const std::vector<Satir> tablo{
        {std::vector<int>{}, {0, 0, 0, 1, 1}},
        {std::vector<int>{0, 0, 0, 999, -5}, {0, 0, 0, 5, 1}},
        {std::vector<int>{9, 9, 9, 3, 4}, {0, 0, 0, 3, 4}},
        {std::vector<int>{9, 9, 9, 2}, {0, 0, 0, 2, 1}},
        {std::nullopt, {0, 0, 0, 5, 5}},
    };
    for (const Satir& s : tablo) {
        auto m = tamdalMotoru(0, insanlar(5), 0);
        TamdalSahnesi::gecir(*m, 1);
        TamdalSahnesi::kilitle(*m, 2);
        ASSERT_FALSE(m->soruKim(0, QStringLiteral("Soru?"), QStringLiteral("Cevap")));
        ASSERT_FALSE(m->cevapKim(3, QStringLiteral("Cevap")));
        ASSERT_FALSE(m->cevapKim(4, QStringLiteral("Yanlış")));
        // Scoring is refused before phase 3, and from a seat that is not the asker.
        EXPECT_FALSE(m->puanKim(0, {}));
        ASSERT_TRUE(kosulaKadar(saat, [&] { return m->faz() == 3; }));
        EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1 puan veriyor…"));
        EXPECT_TRUE(m->benimSiram());
        EXPECT_FALSE(m->puanKim(3, {}));
        if (s.liste) {
            ASSERT_TRUE(m->puanKim(0, *s.liste));
        } else {
            // The scoring phase lasts 40 000 ms: one millisecond short it is still phase 3, and
            // the last one moves it to 4.
            saat.ilerlet(39'999);
            ASSERT_EQ(m->faz(), 3);
            saat.ilerlet(1);
        }
        ASSERT_EQ(m->faz(), 4);
        EXPECT_EQ(m->puanlar(), s.beklenen);
        EXPECT_EQ(m->altin(), s.beklenen) << "everyone started with no gold";
        EXPECT_EQ(m->durumJson()["pr"], Json(s.beklenen));
        EXPECT_EQ(m->mesaj(), QStringLiteral("Şimdi ilerleme zamanı!"));
        // The seat through the door has 0 here and every other seat 1.
        EXPECT_EQ(m->hak(), (std::vector<int>{1, 0, 1, 1, 1}));
    }
}

TEST_F(TamdalSorulari, OnOneSharedDeviceTheActingSeatMovesFromPersonToPerson)
{
    // Seat 0 asks; 1 is held by a pit, 3 is a bot.
    auto m = tamdalMotoru(0, {false, false, false, true, false}, 0);
    TamdalSahnesi::kilitle(*m, 1);
    // ben() is the seat that acts on the shared device; after the question it passes to the next
    // person who must answer.
    EXPECT_EQ(m->ben(), 0);
    EXPECT_TRUE(m->benimSiram());
    ASSERT_FALSE(m->soruVer(QStringLiteral("Soru?"), QStringLiteral("Cevap")));
    EXPECT_FALSE(m->benimSiram());
    EXPECT_EQ(m->ben(), 2);
    ASSERT_FALSE(m->cevapVer(QStringLiteral("iki")));
    // Seat 3 is a bot, so the turn jumps from 2 to 4; held seat 1 is never given the device.
    EXPECT_EQ(m->ben(), 4);
    ASSERT_FALSE(m->cevapVer(QStringLiteral("dört")));
    EXPECT_EQ(m->ben(), 0) << "only the bot is left to answer";

    // A bot asks: the first person not through the door acts here.
    auto b = tamdalMotoru(0, {false, true, false}, 1);
    TamdalSahnesi::gecir(*b, 0);
    EXPECT_EQ(b->ben(), 2);
    EXPECT_FALSE(b->benimSiram());
    // Setting yerelKoltuk overrides the pick, so the device acts as seat 1.
    b->yerelKoltuk = 1;
    EXPECT_EQ(b->ben(), 1);
    EXPECT_TRUE(b->benimSiram());
}

// ---- mode 1: choices and the speed payout

TEST(TamdalCoktan, RightChoicesEarnByTheirSpeed)
{
    struct Satir {
        int zorluk;
        std::vector<int> ms;  // of the right choices, ascending
        std::vector<int> altin;
    };
    // Gold depends on the level and on when the right choice came; at level 0 a lone right choice
    // at 3000 ms still earns 5, and equal times earn equal gold.
    const std::vector<Satir> tablo{
        {0, {0, 1000, 8000}, {5, 4, 1}},
        {0, {3000}, {5}},
        {0, {2000, 2000}, {5, 5}},
        {4, {0, 500, 1000}, {20, 17, 15}},
        {2, {100, 400, 700, 1100}, {13, 11, 9, 7}},
    };
    for (const Satir& s : tablo) {
        SanalSaat saat;
        const int n = static_cast<int>(s.ms.size()) + 1;  // the last seat chooses wrong
        auto m = tamdalMotoru(1, insanlar(n));
        TamdalSahnesi::zorluk(*m, s.zorluk);
        const int dogru = TamdalSahnesi::gizliDogru(*m);
        ASSERT_TRUE(dogru >= 0 && dogru < 4);
        ASSERT_EQ(m->secenekler().size(), 4);
        int gecen = 0;
        for (int i = 0; i + 1 < n; ++i) {
            // The clock moves by the difference, so each choice lands at its absolute time in ms.
            saat.ilerlet(s.ms[i] - gecen);
            gecen = s.ms[i];
            ASSERT_TRUE(m->secimKim(i, dogru));
            EXPECT_FALSE(m->secimKim(i, (dogru + 1) % 4)) << "no change of mind";
        }
        ASSERT_EQ(m->faz(), 1);
        // Options 4 and -1 are out of range; they are refused and do not end the phase.
        EXPECT_FALSE(m->secimKim(n - 1, 4));
        EXPECT_FALSE(m->secimKim(n - 1, -1));
        ASSERT_TRUE(m->secimKim(n - 1, (dogru + 2) % 4));
        ASSERT_EQ(m->faz(), 2);
        std::vector<int> beklenen = s.altin;
        beklenen.push_back(0);
        EXPECT_EQ(m->puanlar(), beklenen) << "level " << s.zorluk;
        EXPECT_EQ(m->altin(), beklenen);
        EXPECT_EQ(m->dogru(), dogru);
        EXPECT_EQ(m->mesaj(), QStringLiteral("Doğru cevap: ") + m->secenekler()[dogru]);
        // Gold is already paid in phase 2, but pr stays zero until the 4000 ms wait brings phase
        // 4.
        EXPECT_EQ(m->durumJson()["pr"], Json(std::vector<int>(static_cast<std::size_t>(n), 0)));
        saat.ilerlet(4000);
        ASSERT_EQ(m->faz(), 4);
        EXPECT_EQ(m->durumJson()["pr"], Json(beklenen));
    }
}

TEST(TamdalCoktan, ASeatHeldByAPitStillChoosesAndIsWaitedFor)
{
    SanalSaat saat;
    auto m = tamdalMotoru(1, insanlar(3));
    TamdalSahnesi::kilitle(*m, 1);
    ASSERT_TRUE(m->secimKim(0, 0));
    ASSERT_TRUE(m->secimKim(2, 0));
    EXPECT_EQ(m->faz(), 1);
    // Seat 1 is the only one still to choose, so ben() points at it and secimYap acts for it.
    EXPECT_EQ(m->ben(), 1);
    ASSERT_TRUE(m->secimYap(3));
    EXPECT_EQ(m->faz(), 2);
    EXPECT_FALSE(m->benimSiram()) << "no seat's turn in mode 1";
}

// ---- rounds, difficulty, the animation wait and the end

TEST(TamdalTurlari, DifficultyRisesEveryRoundOfTheSeatsOnTheBoard)
{
    struct Satir {
        int koltuk;
        int gecen;                 // seats through the door from the start
        std::map<int, int> zorluk;  // after so many rounds
    };
    // Difficulty rises once per full cycle of the seats still on the board and stops at 4: with 3
    // seats at rounds 3, 6, 9 and 12, with one through the door every 2 rounds, and with 5 seats
    // every 5.
    const std::vector<Satir> tablo{
        {3, 0, {{1, 0}, {2, 0}, {3, 1}, {5, 1}, {6, 2}, {9, 3}, {11, 3}, {12, 4}, {15, 4}, {20, 4}}},
        {3, 1, {{1, 0}, {2, 1}, {4, 2}, {6, 3}, {8, 4}, {9, 4}}},
        {5, 0, {{4, 0}, {5, 1}, {10, 2}}},
    };
    for (const Satir& s : tablo) {
        SanalSaat saat;
        auto m = tamdalMotoru(0, insanlar(s.koltuk));
        for (int g = 0; g < s.gecen; ++g)
            TamdalSahnesi::gecir(*m, (m->sira() + 1 + g) % s.koltuk);
        for (const auto& [tur, zorluk] : s.zorluk) {
            // Each round the asker's 30 s run out and the question is skipped.
            ASSERT_TRUE(kosulaKadar(saat, [&, tur = tur] { return TamdalSahnesi::turSayac(*m) == tur; }));
            EXPECT_EQ(m->zorluk(), zorluk) << s.koltuk << " seats, " << s.gecen << " through, round " << tur;
            EXPECT_EQ(m->faz(), 0);
            EXPECT_EQ(m->kalan(), 30);
            EXPECT_FALSE(m->gecti()[m->sira()]) << "the asker is on the board";
        }
    }
}

// Four people who never act let every timer run out, so the game ends only at turSiniri(mode)
// rounds, with nobody through the door.
TEST(TamdalTurlari, AGameOfAbsentPlayersEndsAtTheRoundLimitInOrderOfCellAndGold)
{
    for (const int mod : {0, 1, 2}) {
        SanalSaat saat;
        auto m = tamdalMotoru(mod, insanlar(4));
        TamdalDenetci denetci(*m);
        ASSERT_TRUE(denetci.sonunaKadar(saat)) << "mode " << mod;
        denetci.sonuDenetle();
        EXPECT_EQ(TamdalSahnesi::turSayac(*m), TamdalMotoru::turSiniri(mod));
        EXPECT_TRUE(TamdalSahnesi::gecenler(*m).empty());
    }
}

TEST(TamdalTurlari, SeatsThroughTheDoorComeFirstThenCellsThenGold)
{
    SanalSaat saat;
    auto m = tamdalMotoru(0, insanlar(4), 0);
    hareketEvresine(saat, *m);
    // The door is set to its opening kick count, so seats on cell 60 can enter.
    TamdalSahnesi::kapiTekme(*m, tamdalKapiAcanTekme);
    TamdalSahnesi::koy(*m, 3, 60, 0);
    TamdalSahnesi::koy(*m, 1, 60, 0);
    TamdalSahnesi::koy(*m, 0, 40, 0);
    TamdalSahnesi::koy(*m, 2, 45, 0);
    ASSERT_TRUE(m->kapiGirKim(3));
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 4 kapıdan geçti: 1. oldu!"));
    ASSERT_TRUE(m->kapiGirKim(1));
    // With two seats still on the board the game goes on; the round counter is set one short of
    // the limit so the next round ends it.
    EXPECT_FALSE(TamdalSahnesi::bitiyor(*m)) << "two seats are still on the board";
    TamdalSahnesi::turSayac(*m, TamdalMotoru::turSiniri(0) - 1);
    ASSERT_TRUE(sonunaKadarOyna(saat, *m, 20'000));
    // bitisSirasi is each seat's 1-based place: seats 3 and 1 entered first and second, then seat
    // 2 on cell 45 beats seat 0 on cell 40. Each point score is 5 minus the place, and siralama
    // lists seats from first to last.
    EXPECT_EQ(m->bitisSirasi(), (std::vector<int>{4, 2, 3, 1}));
    EXPECT_EQ(m->puan(), (std::vector<int>{1, 3, 2, 4}));
    EXPECT_EQ(m->siralama(), (std::vector<int>{3, 1, 2, 0}));
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 4 kazandı!"));
    EXPECT_EQ(m->durumJson()["bt"], Json::parse("[4, 2, 3, 1]"));
}

TEST(TamdalTurlari, EqualCellsAreOrderedByGoldThenSeat)
{
    SanalSaat saat;
    auto m = tamdalMotoru(0, insanlar(4), 0);
    hareketEvresine(saat, *m);
    TamdalSahnesi::koy(*m, 0, 30, 5);
    TamdalSahnesi::koy(*m, 1, 30, 9);
    TamdalSahnesi::koy(*m, 2, 31, 0);
    TamdalSahnesi::koy(*m, 3, 30, 5);
    TamdalSahnesi::turSayac(*m, TamdalMotoru::turSiniri(0) - 1);
    ASSERT_TRUE(sonunaKadarOyna(saat, *m, 20'000));
    // Cell 31 wins; seat 1 leads the cell-30 group with 9 gold, and seats 0 and 3 tie on 5 gold,
    // so the lower seat goes first.
    EXPECT_EQ(m->siralama(), (std::vector<int>{2, 1, 0, 3}));
    EXPECT_EQ(m->bitisSirasi(), (std::vector<int>{3, 2, 1, 4}));
}

TEST(TamdalTurlari, TheMovePhaseWaitsForTheBoardAnimationAtMostAMinute)
{
    enum class Kanca { yok, bos, mesgul };
    // With no hook there is no extra wait; a hook reporting idle adds 300 ms, and one always busy
    // adds 60 300 ms, so the wait has a limit.
    const std::vector<std::pair<Kanca, qint64>> tablo{{Kanca::yok, 0}, {Kanca::bos, 300}, {Kanca::mesgul, 60'300}};
    for (const auto& [kanca, bekleme] : tablo) {
        SanalSaat saat;
        if (kanca != Kanca::yok)
            OyunMotoru::animasyonMesgul.kur([k = kanca] { return k == Kanca::mesgul; });
        auto m = tamdalMotoru(0, insanlar(3));
        hareketEvresine(saat, *m);
        TamdalSahnesi::koy(*m, 0, 5, 10);
        // The move phase lasts 15 000 ms; one millisecond short it is still phase 4 of round 0.
        saat.ilerlet(14'999);
        ASSERT_EQ(m->faz(), 4);
        ASSERT_EQ(TamdalSahnesi::turSayac(*m), 0);
        saat.ilerlet(1);
        const qint64 zaman = saat.simdi();
        if (kanca != Kanca::yok) {
            // As soon as a hook exists, moves are closed while the board is awaited, and the map
            // shows ik as 1.
            EXPECT_TRUE(m->ilerlemeKapali());
            EXPECT_EQ(m->durumJson()["ik"], 1);
            EXPECT_FALSE(m->tirmanKim(0)) << "moves wait for the board";
        }
        ASSERT_TRUE(kosulaKadar(saat, [&] { return TamdalSahnesi::turSayac(*m) == 1; }));
        EXPECT_EQ(saat.simdi() - zaman, bekleme);
        EXPECT_EQ(m->faz(), 0);
        EXPECT_EQ(m->ilerlemeKapali(), kanca != Kanca::yok) << "held until the next move phase";
        // Resetting the hook keeps it from reaching the next row and later tests.
        OyunMotoru::animasyonMesgul.sifirla();
    }
}

}  // namespace
