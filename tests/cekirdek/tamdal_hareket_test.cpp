// Tamdal's moves: climbing, vehicles, kicks, traps, chests, the door, the
// draw rounds of mode 2 with their waits and the stalled drawer, and the bots.

#include "cekirdek/motor_surucusu.h"
#include "cekirdek/sahte_tamdal.h"
#include "cekirdek/tamdal_denetcisi.h"
#include "cekirdek/tamdal_sahnesi.h"

#include "altyapi/cihaz_dili.h"
#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/tamdal_motoru.h"
#include "soru_bankasi/metin.h"
#include "soru_bankasi/sozluk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// People only, in the move phase of the first round on an empty board, with
// no gold: tests place the seats they need.
std::unique_ptr<TamdalMotoru> hareketteki(SanalSaat& saat, int n, int mod = 0, int sira = 0)
{
    // Builds the engine with n human seats and lets hareketEvresine bring it to the move phase.
    // The loop then sets every seat to cell 0 with 0 gold, so a test that places only the seats it
    // uses leaves all the others at the start.
    auto m = tamdalMotoru(mod, insanlar(n), sira);
    hareketEvresine(saat, *m);
    for (int k = 0; k < n; ++k)
        TamdalSahnesi::koy(*m, k, 0, 0);
    return m;
}

// Callers use this only right after a move that logs an event, because back() needs a non-empty
// olaylar().
const TamdalOlay& sonOlay(const TamdalMotoru& m)
{
    return m.olaylar().back();
}

// ---- modes 0 and 1: climbing, vehicles, kicks, traps and chests

TEST(TamdalHareket, ClimbingCostsTwoGoldAndGoesThroughAnOpenDoorForFree)
{
    // One row per case: the start cell and gold, whether the door is opened first, whether the
    // climb is accepted, and the cell and gold afterwards.
    struct Satir {
        int hucre;
        int altin;
        bool kapiAcik;
        bool kabul;
        int sonHucre;
        int sonAltin;
    };
    // Rows traced: from 0 with 2 gold a seat climbs to 1 with 0 gold, and with 1 gold it is
    // refused. From 59 a seat reaches 60. On 60 with the door open the climb passes through and
    // keeps the 2 gold, but with only 1 gold it is refused, so 2 gold must be held even though
    // none is taken. On 60 with the door closed the climb is refused at any gold.
    const std::vector<Satir> tablo{
        {0, 2, false, true, 1, 0},  {0, 1, false, false, 0, 1},   {59, 2, false, true, 60, 0},
        {60, 2, true, true, 60, 2}, {60, 1, true, false, 60, 1}, {60, 5, false, false, 60, 5},
    };
    for (const Satir& s : tablo) {
        SanalSaat saat;
        auto m = hareketteki(saat, 3);
        TamdalSahnesi::tuzak(*m, 59, 1);  // never sprung by a climb past it
        TamdalSahnesi::koy(*m, 0, s.hucre, s.altin);
        if (s.kapiAcik)
            TamdalSahnesi::kapiTekme(*m, tamdalKapiAcanTekme);
        EXPECT_EQ(m->tirmanKim(0), s.kabul) << s.hucre << " " << s.altin;
        EXPECT_EQ(m->basamak()[0], s.sonHucre);
        EXPECT_EQ(m->altin()[0], s.sonAltin);
        // gecti becomes true only for an accepted climb that starts on 60, which is the one row
        // that goes through the door.
        EXPECT_EQ(m->gecti()[0], s.kabul && s.hucre == 60);
        EXPECT_EQ(m->puan()[0], s.sonHucre) << "points follow the cells during play";
    }

    SanalSaat saat;
    auto m = hareketteki(saat, 3);
    TamdalSahnesi::koy(*m, 0, 60, 0);
    EXPECT_FALSE(m->kapiGirKim(0)) << "the door is closed";
    TamdalSahnesi::kapiTekme(*m, tamdalKapiAcanTekme);
    EXPECT_FALSE(m->kapiGirKim(1)) << "not at the door";
    EXPECT_TRUE(m->kapiGirKim(0)) << "entering is free";
    EXPECT_FALSE(m->tirmanKim(0)) << "a seat through the door only watches";
}

TEST(TamdalHareket, EveryMoveIsRefusedOutsideTheMovePhaseAndForHeldOrGoneSeats)
{
    SanalSaat saat;
    // Built without hareketteki, so the engine is still in phase 0, waiting for a question.
    auto m = tamdalMotoru(0, insanlar(3), 0);
    TamdalSahnesi::bosTahta(*m);
    TamdalSahnesi::koy(*m, 1, 5, 50);
    TamdalSahnesi::koy(*m, 2, 5, 50);
    EXPECT_FALSE(m->tirmanKim(1)) << "phase 0";
    EXPECT_FALSE(m->aracKim(1, 3));
    EXPECT_FALSE(m->tekmeKim(1, 2));
    // soruKim reports a refusal as text, so a falsy result means the question was taken and the
    // phase moves on.
    ASSERT_FALSE(m->soruKim(0, QStringLiteral("Soru?"), QStringLiteral("Cevap")));
    EXPECT_FALSE(m->tirmanKim(1)) << "phase 1";
    // kosulaKadar runs the virtual clock until the condition holds, here until the move phase (4).
    ASSERT_TRUE(kosulaKadar(saat, [&] { return m->faz() == 4; }));
    TamdalSahnesi::kilitle(*m, 1);
    EXPECT_FALSE(m->tirmanKim(1)) << "held by a pit";
    EXPECT_FALSE(m->tekmeKim(1, 2));
    // The hold only stops the held seat from acting. Another seat can still target it.
    EXPECT_TRUE(m->tekmeKim(2, 1)) << "a held seat can still be kicked";
    EXPECT_FALSE(m->tirmanKim(3)) << "no such seat";
    // Seat 2 has gold and a neighbour, yet zarAtKim is refused, because only mode 2 has draws.
    EXPECT_FALSE(m->zarAtKim(2)) << "no draws outside mode 2";
}

TEST(TamdalHareket, VehiclesCostTheirGoldAndStopAtTheDoorCell)
{
    // Vehicle index, start cell and gold, whether the ride is accepted, then the cell, gold and
    // message expected.
    struct Satir {
        int arac;
        int hucre;
        int altin;
        bool kabul;
        int sonHucre;
        int sonAltin;
        QString mesaj;
    };
    // Costs and distances are read from the accepted rows. Index 0 costs 25 and goes from 55 to
    // 60, cut to 5 cells at the door. Index 1 costs 20 for 8 cells (10 to 18, 30 to 10 gold).
    // Index 2 costs 15 for 6 cells. Index 3 costs 10 for 4 cells. Refusals: 19 gold for index 1,
    // any ride from 60, and indexes 4 and -1.
    const std::vector<Satir> tablo{
        {0, 55, 25, true, 60, 0, QStringLiteral("Oyuncu 1, Roket ile 5 kare ilerledi!")},
        {1, 10, 30, true, 18, 10, QStringLiteral("Oyuncu 1, Uçak ile 8 kare ilerledi!")},
        {2, 0, 15, true, 6, 0, QStringLiteral("Oyuncu 1, Araba ile 6 kare ilerledi!")},
        {3, 10, 10, true, 14, 0, QStringLiteral("Oyuncu 1, At ile 4 kare ilerledi!")},
        {1, 10, 19, false, 10, 19, {}},
        {3, 60, 50, false, 60, 50, {}},
        {4, 10, 50, false, 10, 50, {}},
        {-1, 10, 50, false, 10, 50, {}},
    };
    for (const Satir& s : tablo) {
        SanalSaat saat;
        auto m = hareketteki(saat, 2);
        TamdalSahnesi::koy(*m, 0, s.hucre, s.altin);
        EXPECT_EQ(m->aracKim(0, s.arac), s.kabul) << s.arac << " from " << s.hucre;
        EXPECT_EQ(m->basamak()[0], s.sonHucre);
        EXPECT_EQ(m->altin()[0], s.sonAltin);
        if (!s.kabul)
            continue;
        EXPECT_EQ(m->mesaj(), s.mesaj);
        // In the event, a and b are the from and to cells, hedef is the vehicle index, and no is 1
        // because this is the first event since the engine was made.
        EXPECT_EQ(sonOlay(*m), (TamdalOlay{.a = s.hucre, .b = s.sonHucre, .hedef = s.arac, .kim = 0, .no = 1,
                                           .tip = TamdalOlay::aracla}));
    }
}

TEST(TamdalHareket, KicksSendTheTargetTwoBackAndSpringOnlyTraps)
{
    // The kicker's cell and gold, the target's cell, whether the kick is accepted, and the
    // target's cell afterwards.
    struct Satir {
        int tekmeci;
        int hedef;
        int altin;
        bool kabul;
        int sonHucre;
    };
    // The kicker is seat 0, the target seat 1.
    const std::vector<Satir> tablo{
        {5, 6, 10, true, 4}, {6, 5, 10, true, 3}, {5, 5, 10, true, 3}, {2, 1, 10, true, 0},
        {1, 0, 10, false, 0}, {5, 7, 10, false, 7}, {7, 5, 50, false, 5}, {5, 6, 9, false, 6},
    };
    for (const Satir& s : tablo) {
        SanalSaat saat;
        auto m = hareketteki(saat, 3);
        TamdalSahnesi::koy(*m, 0, s.tekmeci, s.altin);
        TamdalSahnesi::koy(*m, 1, s.hedef, 0);
        EXPECT_EQ(m->tekmeKim(0, 1), s.kabul) << s.tekmeci << " kicks " << s.hedef;
        EXPECT_EQ(m->basamak()[1], s.sonHucre);
        // Gold drops by exactly 10, and only when the kick is accepted.
        EXPECT_EQ(m->altin()[0], s.kabul ? s.altin - 10 : s.altin);
        if (s.kabul) {
            EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1, Oyuncu 2'e tekme attı!"));
            EXPECT_EQ(sonOlay(*m), (TamdalOlay{.a = s.hedef, .b = s.sonHucre, .hedef = 1, .kim = 0, .no = 1,
                                               .tip = TamdalOlay::tekme}));
        }
    }

    SanalSaat saat;
    auto m = hareketteki(saat, 4);
    TamdalSahnesi::koy(*m, 0, 6, 50);
    TamdalSahnesi::koy(*m, 1, 6, 0);
    TamdalSahnesi::koy(*m, 2, 7, 0);
    EXPECT_FALSE(m->tekmeKim(0, 0)) << "not oneself";
    EXPECT_FALSE(m->tekmeKim(0, 4)) << "no such seat";
    // The chest sits on cell 4, where the kick below drops seat 1 (from 6 to 4).
    TamdalSahnesi::hazine(*m, 4);
    ASSERT_TRUE(m->tekmeKim(0, 1));
    EXPECT_EQ(m->altin()[1], 0) << "a kicked seat opens no chest";
    EXPECT_FALSE(m->hazineAcik()[4]);
    TamdalSahnesi::tuzak(*m, 5, 5);  // Akrep, 2 back
    ASSERT_TRUE(m->tekmeKim(0, 2));
    // Seat 2 is kicked from 7 to 5, and the trap there sends it 2 further back, to 3.
    EXPECT_EQ(m->basamak()[2], 3);
    // The trap becomes visible even though the seat landed there through a kick and not a climb.
    EXPECT_EQ(m->gorunenTuzak()[5], 5);
    EXPECT_EQ(sonOlay(*m).tip, TamdalOlay::hayvanTuzagi);
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 3, Akrep tuzağına düştü: 2 kare geri!"));
    TamdalSahnesi::gecir(*m, 3);
    TamdalSahnesi::koy(*m, 0, 59, 50);
    EXPECT_FALSE(m->tekmeKim(0, 3)) << "a seat through the door can't be kicked";
}

TEST(TamdalHareket, AnimalTrapsSendBackRevealedAndKeepWorking)
{
    // Covers all five animal kinds, indexed from 1 on the board and from 0 in tamdalHayvanlar, on
    // a low cell and a higher one.
    for (int tur = 1; tur <= 5; ++tur) {
        const TamdalHayvan& hayvan = tamdalHayvanlar[static_cast<std::size_t>(tur - 1)];
        for (const int hucre : {8, 30}) {
            SanalSaat saat;
            auto m = hareketteki(saat, 3);
            TamdalSahnesi::tuzak(*m, hucre, tur);
            TamdalSahnesi::koy(*m, 0, hucre - 1, 10);
            TamdalSahnesi::koy(*m, 1, hucre - 1, 10);
            // The trap stays hidden until a seat lands on it.
            EXPECT_EQ(m->gorunenTuzak()[hucre], 0);
            ASSERT_TRUE(m->tirmanKim(0));
            // max keeps the result from going below 0 when an animal's geri is larger than the
            // cell, for example on cell 8.
            const int yeni = std::max(hucre - hayvan.geri, 0);
            EXPECT_EQ(m->basamak()[0], yeni);
            EXPECT_EQ(m->puan()[0], yeni);
            EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1, %1 tuzağına düştü: %2 kare geri!")
                                      .arg(hayvan.ad.toString())
                                      .arg(hucre - yeni));
            // no is 2 because the climb's own event is logged first. hedef holds the animal's
            // 0-based index.
            EXPECT_EQ(sonOlay(*m), (TamdalOlay{.a = hucre, .b = yeni, .hedef = tur - 1, .kim = 0, .no = 2,
                                               .tip = TamdalOlay::hayvanTuzagi}));
            EXPECT_EQ(m->gorunenTuzak()[hucre], tur);
            // Seat 1 climbs onto the same cell after the trap was revealed and is sent back just
            // as far.
            ASSERT_TRUE(m->tirmanKim(1));
            EXPECT_EQ(m->basamak()[1], yeni) << "the revealed trap catches the next seat too";
        }
    }
}

TEST(TamdalHareket, ChestsPayOnceAndOnlyToTheSeatThatLands)
{
    SanalSaat saat;
    auto m = hareketteki(saat, 3);
    // Chest on cell 5. The value it pays, 20, is checked below through hazineDegeri.
    TamdalSahnesi::hazine(*m, 5);
    TamdalSahnesi::koy(*m, 0, 4, 10);
    TamdalSahnesi::koy(*m, 1, 4, 10);
    ASSERT_TRUE(m->tirmanKim(0));
    // 10 gold, minus 2 for the climb, plus 20 from the chest, gives 28.
    EXPECT_EQ(m->altin()[0], 28);
    EXPECT_EQ(m->hak()[0], 2) << "a chest adds a move right in modes 0 and 1";
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1 hazine sandığını buldu! +20 altın"));
    // For a chest event, a is the cell and b is the amount paid.
    EXPECT_EQ(sonOlay(*m), (TamdalOlay{.a = 5, .b = 20, .hedef = -1, .kim = 0, .no = 2, .tip = TamdalOlay::hazine}));
    EXPECT_EQ(m->hazineDegeri()[5], 20);
    EXPECT_TRUE(m->hazineAcik()[5]);
    ASSERT_TRUE(m->tirmanKim(1));
    // Seat 1 only pays the climb: 10 - 2 = 8.
    EXPECT_EQ(m->altin()[1], 8) << "an opened chest gives nothing more";
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 2 ilerledi (5/60)."));
}

TEST(TamdalHareket, APitHoldsTheSeatForTheRestOfTheRoundAndTheNext)
{
    SanalSaat saat;
    // Mode 0 with seat 0 as the first asker.
    auto m = hareketteki(saat, 3, 0, 0);
    TamdalSahnesi::tuzak(*m, 10, tamdalCukur);
    TamdalSahnesi::koy(*m, 1, 9, 20);
    // The climb from 9 lands on the pit at 10. Unlike an animal trap, a pit moves the seat nowhere
    // (a = b = 10 in the event) and holds it instead.
    ASSERT_TRUE(m->tirmanKim(1));
    EXPECT_EQ(m->basamak()[1], 10);
    EXPECT_TRUE(m->kilitli()[1]);
    EXPECT_EQ(m->gorunenTuzak()[10], tamdalCukur);
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 2 gizli çukura düştü: bu tur ve sonraki turda cevap veremez, ilerleyemez!"));
    EXPECT_EQ(sonOlay(*m), (TamdalOlay{.a = 10, .b = 10, .hedef = -1, .kim = 1, .no = 2, .tip = TamdalOlay::cukur}));
    EXPECT_FALSE(m->tirmanKim(1));

    // The next round: seat 1 is passed over as asker, can't answer or move.
    ASSERT_TRUE(kosulaKadar(saat, [&] { return TamdalSahnesi::turSayac(*m) == 1; }));
    // The asker turn passes from seat 0 to seat 2, skipping held seat 1.
    EXPECT_EQ(m->sira(), 2);
    EXPECT_TRUE(m->kilitli()[1]);
    ASSERT_FALSE(m->soruKim(2, QStringLiteral("Soru?"), QStringLiteral("Cevap")));
    EXPECT_EQ(m->cevapKim(1, QStringLiteral("a")), QStringLiteral("Çukurdasın: bu turda cevap veremezsin."));
    // Only seat 0 answers. The phase still reaches 2, so the round does not wait for the held
    // seat.
    ASSERT_FALSE(m->cevapKim(0, QStringLiteral("a")));
    EXPECT_EQ(m->faz(), 2) << "the held seat is not awaited";
    ASSERT_TRUE(kosulaKadar(saat, [&] { return m->faz() == 4; }));
    EXPECT_EQ(m->puanlar()[1], 0) << "a held seat earns nothing";
    EXPECT_FALSE(m->tirmanKim(1));

    // The round after: free again.
    ASSERT_TRUE(kosulaKadar(saat, [&] { return TamdalSahnesi::turSayac(*m) == 2; }));
    EXPECT_FALSE(m->kilitli()[1]);
}

TEST(TamdalHareket, SevenDoorKicksOpenTheDoorForEveryone)
{
    SanalSaat saat;
    auto m = hareketteki(saat, 3);
    // Two seats at the door with 40 gold each. Seat 2 is one cell short of it.
    TamdalSahnesi::koy(*m, 0, 60, 40);
    TamdalSahnesi::koy(*m, 1, 60, 40);
    TamdalSahnesi::koy(*m, 2, 59, 40);
    EXPECT_FALSE(m->kapiTekmeKim(2)) << "not at the door";
    for (int i = 1; i <= 7; ++i) {
        // Seat i % 2 kicks: seat 1 on i = 1, 3, 5 and 7, seat 0 on i = 2, 4 and 6. Each kick is
        // the i-th event, so no equals i.
        ASSERT_TRUE(m->kapiTekmeKim(i % 2)) << i;
        EXPECT_EQ(m->kapiTekme(), i);
        EXPECT_EQ(m->kapiAcik(), i == 7);
        EXPECT_EQ(m->mesaj(), i < 7 ? QStringLiteral("Oyuncu %1 kapıya tekme attı (%2/7).").arg(i % 2 + 1).arg(i)
                                    : QStringLiteral("Kapı açıldı! İçeri gir!"));
        EXPECT_EQ(sonOlay(*m), (TamdalOlay{.a = -1, .b = -1, .hedef = -1, .kim = i % 2, .no = i, .tip = TamdalOlay::kapiTekmesi}));
    }
    EXPECT_FALSE(m->kapiTekmeKim(0)) << "an eighth kick";
    // At 10 gold a kick: seat 0 pays 3 × 10 and keeps 10 of 40, seat 1 pays 4 × 10 and keeps 0.
    EXPECT_EQ(m->altin()[0], 10);
    EXPECT_EQ(m->altin()[1], 0);
}

TEST(TamdalHareket, TheDecidingDoorEntryEndsTheGameAMomentLater)
{
    // With koltuk seats, karar is how many door entries end the game: 2 seats need 1, 3 need 2, 5
    // need 3, and 8 also need 3.
    struct Satir {
        int koltuk;
        int karar;  // entries that decide
    };
    for (const Satir s : {Satir{2, 1}, Satir{3, 2}, Satir{5, 3}, Satir{8, 3}}) {
        SanalSaat saat;
        auto m = hareketteki(saat, s.koltuk);
        TamdalSahnesi::kapiTekme(*m, tamdalKapiAcanTekme);
        for (int k = 0; k < s.koltuk; ++k)
            TamdalSahnesi::koy(*m, k, 60, 10);
        // The last seat is moved back to 59 so it can't enter and stays in play.
        TamdalSahnesi::koy(*m, s.koltuk - 1, 59, 10);
        for (int k = 0; k < s.karar; ++k) {
            EXPECT_FALSE(TamdalSahnesi::bitiyor(*m));
            // Seats enter in seat order, and bitisSirasi records the finishing places 1, 2, and so
            // on.
            ASSERT_TRUE(m->kapiGirKim(k));
            EXPECT_EQ(m->bitisSirasi()[k], k + 1);
        }
        EXPECT_TRUE(TamdalSahnesi::bitiyor(*m));
        // The end is pending from here and arrives exactly 2500 ms later on the virtual clock.
        const qint64 zaman = saat.simdi();
        EXPECT_FALSE(m->kapiGirKim(s.karar)) << "no entry while the end is pending";
        EXPECT_FALSE(m->tirmanKim(s.koltuk - 1));
        ASSERT_TRUE(sonunaKadarOyna(saat, *m, 10'000));
        EXPECT_EQ(saat.simdi() - zaman, 2500);
        // Seat 0 entered first and is named the winner in every row.
        EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1 kazandı!"));
        EXPECT_EQ(saat.bekleyenSayisi(), 0u) << "every timer stops at the end";
        EXPECT_FALSE(m->kapiGirKim(s.karar));
    }
}

// ---- mode 2: draws and draw turns

TEST(TamdalKura, ADrawMovesAndPaysItsNumberUpToTheDoorCell)
{
    SanalSaat saat;
    // In mode 2 there are no question phases: seat 0 holds the only draw right from the start.
    auto m = tamdalMotoru(2, insanlar(3), 0);
    TamdalSahnesi::bosTahta(*m);
    TamdalSahnesi::koy(*m, 0, 57, 3);
    EXPECT_EQ(m->hak(), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(m->mesaj(), QStringLiteral("Sıra Oyuncu 1 oyuncusunda: kura çek!"));
    // kalan starts at 12. The tests below advance 12,000 ms to run out a drawer's time.
    EXPECT_EQ(m->kalan(), 12);
    EXPECT_FALSE(m->zarAtKim(1)) << "not its turn";
    EXPECT_FALSE(m->tirmanKim(0)) << "no climbing in mode 2";
    // kurayiAyarla fixes the next draw, here to 7.
    kurayiAyarla(m->rastgele, 7);
    ASSERT_TRUE(m->zarAtKim(0));
    // 57 + 7 would be 64, but the move stops at the door cell 60. The gold still grows by the full
    // 7 (3 + 7 = 10).
    EXPECT_EQ(m->basamak()[0], 60);
    EXPECT_EQ(m->altin()[0], 10);
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1 kura çekti: 7 (+7 altın)"));
    EXPECT_EQ(sonOlay(*m), (TamdalOlay{.a = 57, .b = 60, .hedef = 7, .kim = 0, .no = 1, .tip = TamdalOlay::kura}));
    EXPECT_EQ(m->hak()[0], 0);
    EXPECT_FALSE(m->zarAtKim(0)) << "one draw a turn";
}

TEST(TamdalKura, RidingNeedsTheOwnTurnAndEndsIt)
{
    SanalSaat saat;
    auto m = tamdalMotoru(2, insanlar(3), 0);
    TamdalSahnesi::bosTahta(*m);
    TamdalSahnesi::koy(*m, 0, 5, 30);
    TamdalSahnesi::koy(*m, 1, 5, 30);
    EXPECT_FALSE(m->aracKim(1, 0)) << "not its turn";
    // Index 0 costs 25 of the 30 gold and moves 10 cells, from 5 to 15.
    ASSERT_TRUE(m->aracKim(0, 0));
    EXPECT_EQ(m->basamak()[0], 15);
    EXPECT_EQ(m->hak()[0], 0);
    EXPECT_FALSE(m->zarAtKim(0));
    // Seat 1 stayed on 5 and seat 0 is now on 15, far beyond the one-cell kick reach.
    EXPECT_FALSE(m->tekmeKim(1, 0)) << "ten cells apart now";
}

// The wait after a draw or a ride before the next drawer is called, by what
// the move caused.
TEST(TamdalKura, TheNextDrawerWaitsForTheMoveAndItsScenes)
{
    enum class Hamle { kura, arac, tekme };
    // The move to make, what waits on cell 8, and the exact wait in ms before seat 1 is called.
    struct Satir {
        const char* ad;
        Hamle hamle;
        int tuzak;   // on cell 8, 0 none, -1 a chest
        qint64 bekleme;
    };
    // Every move ends on cell 8. A draw of 3 goes from 5. Index 3 goes 4 cells from 4 and costs
    // the 10 gold held. A kick moves seat 0 from 10 back 2. A plain move waits 4300 ms, a chest
    // 7900, a pit 8800, and an animal trap 10,400.
    const std::vector<Satir> tablo{
        {"plain draw", Hamle::kura, 0, 4300},
        {"animal trap", Hamle::kura, 2, 10'400},
        {"pit", Hamle::kura, tamdalCukur, 8800},
        {"chest", Hamle::kura, -1, 7900},
        {"plain ride", Hamle::arac, 0, 4300},
        {"ride to a chest", Hamle::arac, -1, 7900},
        {"drawer kicked into a pit", Hamle::tekme, tamdalCukur, 8800},
    };
    for (const Satir& s : tablo) {
        SanalSaat saat;
        auto m = tamdalMotoru(2, insanlar(3), 0);
        TamdalSahnesi::bosTahta(*m);
        if (s.tuzak > 0)
            TamdalSahnesi::tuzak(*m, 8, s.tuzak);
        else if (s.tuzak < 0)
            TamdalSahnesi::hazine(*m, 8, 10);
        // zarSayac changes when the next drawer is called, so the wait is measured up to that
        // change.
        const int sayac = TamdalSahnesi::zarSayac(*m);
        switch (s.hamle) {
        case Hamle::kura:
            TamdalSahnesi::koy(*m, 0, 5, 0);
            kurayiAyarla(m->rastgele, 3);
            ASSERT_TRUE(m->zarAtKim(0)) << s.ad;
            break;
        case Hamle::arac:
            TamdalSahnesi::koy(*m, 0, 4, 10);
            ASSERT_TRUE(m->aracKim(0, 3)) << s.ad;
            break;
        case Hamle::tekme:
            TamdalSahnesi::koy(*m, 0, 10, 0);
            TamdalSahnesi::koy(*m, 1, 10, 10);
            // Seat 1 kicks the current drawer, seat 0, into the pit, which ends seat 0's turn
            // without any draw.
            ASSERT_TRUE(m->tekmeKim(1, 0)) << s.ad;
            EXPECT_TRUE(m->kilitli()[0]);
            break;
        }
        // During the wait no seat holds a draw right.
        EXPECT_EQ(m->hak(), (std::vector<int>{0, 0, 0})) << s.ad;
        const qint64 zaman = saat.simdi();
        ASSERT_TRUE(kosulaKadar(saat, [&] { return TamdalSahnesi::zarSayac(*m) != sayac; })) << s.ad;
        EXPECT_EQ(saat.simdi() - zaman, s.bekleme) << s.ad;
        EXPECT_EQ(m->sira(), 1) << s.ad;
        EXPECT_EQ(m->hak(), (std::vector<int>{0, 1, 0})) << s.ad;
        EXPECT_EQ(m->mesaj(), QStringLiteral("Sıra Oyuncu 2 oyuncusunda: kura çek!"));
    }
}

TEST(TamdalKura, TheDrawOrderMovesOnAndLeavesOutHeldSeatsAndTheDoorCell)
{
    SanalSaat saat;
    auto m = tamdalMotoru(2, insanlar(4), 0);
    TamdalSahnesi::bosTahta(*m);
    TamdalSahnesi::tuzak(*m, 5, tamdalCukur);
    // The seats still to draw this round, in order after seat 0.
    EXPECT_EQ(TamdalSahnesi::zarSirasi(*m), (std::vector<int>{1, 2, 3}));
    // Waits until the given seat holds the draw right, which is how the test follows the turns.
    const auto sirayiBekle = [&](int koltuk) {
        ASSERT_TRUE(kosulaKadar(saat, [&] { return m->hak()[koltuk] == 1; })) << koltuk;
    };
    kurayiAyarla(m->rastgele, 1);
    ASSERT_TRUE(m->zarAtKim(0));
    sirayiBekle(1);
    kurayiAyarla(m->rastgele, 2);
    ASSERT_TRUE(m->zarAtKim(1));
    // Placed while seat 1's wait runs, so when the next drawer is picked, seat 2 on the door cell
    // is passed over for seat 3.
    TamdalSahnesi::koy(*m, 2, 60, 0);  // waits at the door
    TamdalSahnesi::koy(*m, 3, 4, 0);
    sirayiBekle(3);
    kurayiAyarla(m->rastgele, 1);
    // A draw of 1 takes seat 3 from 4 onto the pit at 5, so it ends up held.
    ASSERT_TRUE(m->zarAtKim(3));
    ASSERT_TRUE(m->kilitli()[3]);

    // The last draw's wait, then door time for seat 2, then round 2.
    ASSERT_TRUE(kosulaKadar(saat, [&] { return m->kalan() == 8; }));
    EXPECT_EQ(m->mesaj(), QStringLiteral("🚪 Kapı zamanı! Kapıdakiler tekme atabilir."));
    EXPECT_EQ(m->hak(), (std::vector<int>{0, 0, 0, 0}));
    const qint64 kapiZamani = saat.simdi();
    ASSERT_TRUE(kosulaKadar(saat, [&] { return TamdalSahnesi::turSayac(*m) == 1; }));
    EXPECT_EQ(saat.simdi() - kapiZamani, 8000);
    EXPECT_EQ(m->sira(), 1) << "the first drawer moves one seat on";
    EXPECT_EQ(m->hak(), (std::vector<int>{0, 1, 0, 0}));
    // Only seat 0 follows seat 1 this round: seat 2 waits at the door and seat 3 is still held.
    EXPECT_EQ(TamdalSahnesi::zarSirasi(*m), (std::vector<int>{0})) << "seat 2 at the door and seat 3 in a pit wait";
    EXPECT_TRUE(m->kilitli()[3]);

    // A drawer whose time runs out draws all the same.
    const int olay = m->olaySayac();
    // Nobody acts for 12,000 ms, and the engine makes exactly one draw event in seat 1's name.
    saat.ilerlet(12'000);
    ASSERT_EQ(m->olaySayac(), olay + 1);
    EXPECT_EQ(sonOlay(*m).tip, TamdalOlay::kura);
    EXPECT_EQ(sonOlay(*m).kim, 1);
}

// A drawer held during its own turn (kicked into a hidden pit) used to keep
// its draw right: its draw was refused, the time-out's draw too, and the
// round stopped with no timer left. Its turn now ends and the game runs on.
TEST(TamdalKura, ADrawerHeldDuringItsTurnEndsItAndTheGameRunsToTheEnd)
{
    SanalSaat saat;
    // Sets a Turkish locale for the whole test, with seat 1 as a bot.
    CihazDili::yerelAyar.kur([] { return QLocale(QLocale::Turkish, QLocale::Turkey); });
    auto m = tamdalMotoru(2, {false, true, false}, 0);
    // The checker is attached before any move. sonuDenetle then runs its checks once the game is
    // over.
    TamdalDenetci denetci(*m);
    TamdalSahnesi::bosTahta(*m);
    TamdalSahnesi::tuzak(*m, 3, tamdalCukur);
    TamdalSahnesi::koy(*m, 0, 5, 0);
    TamdalSahnesi::koy(*m, 2, 5, 10);
    ASSERT_EQ(m->hak()[0], 1);
    // Seat 2 on 5 with 10 gold kicks drawer seat 0 back 2 onto the pit at 3.
    ASSERT_TRUE(m->tekmeKim(2, 0));
    EXPECT_TRUE(m->kilitli()[0]);
    // The draw right is dropped at once, so the held drawer can't draw (next line).
    EXPECT_EQ(m->hak()[0], 0);
    EXPECT_FALSE(m->zarAtKim(0));
    // The 9000 ms limit covers the 8800 ms pit wait from the table above.
    ASSERT_TRUE(kosulaKadar(saat, [&] { return m->hak()[1] == 1; }, 9000)) << "the next drawer is called";
    ASSERT_TRUE(denetci.sonunaKadar(saat));
    denetci.sonuDenetle();
}

// The same held drawer when nothing ends its turn but its time: the time-out
// finds no draw to make and ends the turn itself.
TEST(TamdalKura, ADrawerThatCannotDrawWhenItsTimeRunsOutStillEndsItsTurn)
{
    SanalSaat saat;
    auto m = tamdalMotoru(2, insanlar(3), 0);
    TamdalDenetci denetci(*m);
    TamdalSahnesi::bosTahta(*m);
    // Holds the drawer before it acts. It keeps its right until its time runs out.
    TamdalSahnesi::kilitle(*m, 0);
    ASSERT_EQ(m->hak()[0], 1);
    saat.ilerlet(12'000);
    EXPECT_EQ(m->hak()[0], 0);
    // The time-out takes the right away but logs no event, because no draw can be made.
    EXPECT_EQ(m->olaySayac(), 0);
    // After the time-out the usual 4300 ms plain-move wait applies before seat 1 is called.
    ASSERT_TRUE(kosulaKadar(saat, [&] { return m->hak()[1] == 1; }, 4300));
    EXPECT_EQ(TamdalSahnesi::turSayac(*m), 0) << "the round goes on with its next drawer";
    EXPECT_EQ(TamdalSahnesi::zarSirasi(*m), std::vector<int>{2});
    ASSERT_TRUE(denetci.sonunaKadar(saat));
    denetci.sonuDenetle();
}

// ---- kick targets, from any view

// A mirror whose lists came from a malformed state map.
std::vector<int> bozukAynadaRakipler(std::vector<int> basamak, std::vector<bool> gecti, int koltuk)
{
    SahteTamdal ayna(0);
    ayna.basamaklar = std::move(basamak);
    ayna.gectiler = std::move(gecti);
    return tamdalYakinRakipler(ayna, koltuk);
}

TEST(TamdalYakinRakipler, NeighboursOnTheBoardWithinOneCell)
{
    SanalSaat saat;
    // Seven seats are placed so that each one tests a single rule of the one-cell reach.
    auto m = hareketteki(saat, 7);
    // Seat 0 on 10; 1 on 10, 2 on 11, 3 on 9, 4 on 12, 5 through the door, 6 on 0.
    for (const auto& [k, h] : std::vector<std::pair<int, int>>{{0, 10}, {1, 10}, {2, 11}, {3, 9}, {4, 12}})
        TamdalSahnesi::koy(*m, k, h, 0);
    TamdalSahnesi::gecir(*m, 5);
    // Seat 4 on 12 is two cells from seat 0, seat 5 is through the door, and seat 6 is far away,
    // so only seats 1 to 3 qualify.
    EXPECT_EQ(tamdalYakinRakipler(*m, 0), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(tamdalYakinRakipler(*m, 4), (std::vector<int>{2}));
    TamdalSahnesi::koy(*m, 0, 1, 0);
    EXPECT_EQ(tamdalYakinRakipler(*m, 6), (std::vector<int>{0})) << "a seat on 0 may kick one on 1";
    // Seat numbers outside 0..6 give no targets.
    EXPECT_EQ(tamdalYakinRakipler(*m, -1), std::vector<int>{});
    EXPECT_EQ(tamdalYakinRakipler(*m, 7), std::vector<int>{});

    // Lists of different lengths: only the seats both lists hold.
    EXPECT_EQ(bozukAynadaRakipler({5, 5, 5, 5}, {false, false}, 0), (std::vector<int>{1}));
    EXPECT_EQ(bozukAynadaRakipler({5, 5, 5, 5}, {false, false}, 3), std::vector<int>{});
    // With one cell and three gecti entries, only seat 0 is in both lists, so it has no neighbour.
    EXPECT_EQ(bozukAynadaRakipler({5}, {false, false, false}, 0), std::vector<int>{});
}

// ---- bots

TEST(TamdalBotlari, ABotAskerWhoseQuestionIsBannedSendsNothingAndThePhaseTimesOut)
{
    // Every word is banned, so any question the bot picks is refused.
    QString hepsi;
    // Each character of the string becomes a ban line of its own with a trailing asterisk.
    for (const QChar harf : QStringLiteral("abcçdefgğhıijklmnoöprsştuüvyzqwx"))
        hepsi += harf + QStringLiteral("*\n");
    Sozluk::yasaklariKur(hepsi);
    CihazDili::yerelAyar.kur([] { return QLocale(QLocale::Turkish, QLocale::Turkey); });
    SanalSaat saat;
    // Seat 0 is a bot and asks first. Seat 1 is a person.
    auto m = tamdalMotoru(0, {true, false}, 0);
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1 soru yazıyor…"));
    // After 3700 ms the bot has chosen a question and knows its answer, yet the phase is still 0
    // and nothing was used, because the question was refused.
    saat.ilerlet(3700);
    EXPECT_TRUE(TamdalSahnesi::botCevap(*m).has_value()) << "the bot picked a question";
    EXPECT_EQ(m->faz(), 0);
    EXPECT_TRUE(m->kullanilan().isEmpty());
    // The question phase runs out at exactly 30,000 ms: 1 ms before, the round hasn't moved, and
    // at 30,000 it has.
    saat.ilerlet(30'000 - 3700 - 1);
    EXPECT_EQ(TamdalSahnesi::turSayac(*m), 0);
    saat.ilerlet(1);
    EXPECT_EQ(TamdalSahnesi::turSayac(*m), 1) << "the question was skipped";
    EXPECT_EQ(m->sira(), 1);
    EXPECT_FALSE(TamdalSahnesi::botCevap(*m).has_value());
    // Clears the bans so later tests get questions through.
    Sozluk::yasaklariKur(QString());
}

// Whole games of eight bots: when answers and choices come, how often they
// are right, and how a bot asker scores.
TEST(TamdalBotlari, BotsAnswerChooseAndScoreWithinTheirWindowsAndOdds)
{
    CihazDili::yerelAyar.kur([] { return QLocale(QLocale::Turkish, QLocale::Turkey); });
    // Mode 0 has typed answers scored against the asker's. Mode 1 has choices checked against
    // dogru().
    for (const int mod : {0, 1}) {
        SanalSaat saat;
        int cevap = 0;
        int dogru = 0;
        for (int oyun = 0; oyun < 8; ++oyun) {
            std::vector<bool> koltuklar(8, true);
            // On even games seat 7 is a person, so some rounds in mode 0 are asked by someone who
            // isn't a bot.
            koltuklar[7] = oyun % 2 == 0;  // a person asks now and then and never answers
            auto m = tamdalMotoru(mod, koltuklar);
            TamdalMotoru& g = *m;
            qint64 soruZamani = saat.simdi();  // mode 1 asks as the engine is made
            // Snapshots of the answered flags and the phase. Each callback compares against them
            // to find what just changed.
            std::vector<bool> verdi = g.verdi();
            int faz = g.faz();
            // Called on every engine change. The snapshots are refreshed at its end, so each
            // transition is seen once.
            g.dinle(&g, [&] {
                const qint64 simdi = saat.simdi();
                if (g.faz() == 1 && faz != 1) {
                    soruZamani = simdi;
                    if (mod == 0) {
                        EXPECT_EQ(TamdalSahnesi::botCevap(g).has_value(), g.oyuncular()[g.sira()]->bot)
                            << "the bots know the answer only when a bot asked";
                    }
                }
                if (g.faz() == 1) {
                    for (int i = 0; i < 8; ++i) {
                        // A seat whose answered flag just turned on. In mode 0 the asker's own
                        // flag is left out.
                        if (g.verdi()[i] && !verdi[i] && (mod == 1 || i != g.sira())) {
                            const qint64 ms = simdi - soruZamani;
                            // Answer times allowed: mode 0 from 1800 up to but not including 9800
                            // ms, mode 1 from 1500 up to 13,500 ms.
                            EXPECT_GE(ms, mod == 0 ? 1800 : 1500) << "seat " << i;
                            EXPECT_LT(ms, mod == 0 ? 9800 : 13'500) << "seat " << i;
                        }
                    }
                }
                // The change from phase 3 to phase 4 in mode 0, with a bot asking, is where the
                // round's scores can be checked.
                if (mod == 0 && g.faz() == 4 && faz == 3 && g.oyuncular()[g.sira()]->bot) {
                    const QStringList cevaplar = g.cevaplar();
                    // Answers are compared after sozNormalize and with spaces removed, so small
                    // differences in spelling or spacing don't change the score.
                    const auto anahtar = [](const QString& s) { return metin::sozNormalize(s).remove(QLatin1Char(' ')); };
                    const QString dogruAnahtar = anahtar(cevaplar[g.sira()]);
                    const TamdalSeviye& sv = tamdalSeviyeler[static_cast<std::size_t>(g.zorluk())];
                    for (int i = 0; i < 8; ++i) {
                        // The asker, seats through the door and held seats get no score to check.
                        if (i == g.sira() || g.gecti()[i] || g.kilitli()[i])
                            continue;
                        const QString a = anahtar(cevaplar[i]);
                        const int p = g.puanlar()[i];
                        // An empty answer scores sv.min and a matching one sv.max. Any other
                        // answer scores at most a third of the way up: with min 10 and max 40,
                        // that is 10 to 20.
                        if (a.isEmpty())
                            EXPECT_EQ(p, sv.min);
                        else if (a == dogruAnahtar)
                            EXPECT_EQ(p, sv.max);
                        else
                            EXPECT_TRUE(p >= sv.min && p <= sv.min + (sv.max - sv.min) / 3) << p;
                        if (!g.oyuncular()[i]->bot)
                            continue;
                        ++cevap;
                        // The success rate counts exact text matches, not the normalized keys.
                        dogru += cevaplar[i] == cevaplar[g.sira()] ? 1 : 0;
                    }
                }
                if (mod == 1 && g.faz() == 2 && faz == 1) {
                    const int d = g.dogru();
                    for (int i = 0; i < 8; ++i) {
                        // A negative choice means the seat made no choice.
                        if (g.secimler()[i] < 0 || !g.oyuncular()[i]->bot)
                            continue;
                        ++cevap;
                        dogru += g.secimler()[i] == d ? 1 : 0;
                    }
                }
                verdi = g.verdi();
                faz = g.faz();
            });
            // The person asks when it is its turn, and does nothing else.
            ASSERT_TRUE(kosulaKadar(saat, [&] {
                // The person asks only in mode 0 and only on its own turn. It never answers, and
                // in mode 1 it does nothing.
                if (mod == 0 && !koltuklar[7] && g.faz() == 0 && g.sira() == 7 && !g.bitti())
                    g.soruKim(7, QStringLiteral("Kişinin sorusu"), QStringLiteral("Kişinin cevabı"));
                return g.bitti();
            }));
            // Stops at the first game with a failure instead of piling up repeats.
            ASSERT_FALSE(HasFailure()) << "mode " << mod << ", game " << oyun;
        }
        const double oran = static_cast<double>(dogru) / cevap;
        RecordProperty("dogruOrani" + std::to_string(mod), std::to_string(oran));
        // The rate is only meaningful with more than 300 bot answers per mode.
        EXPECT_GT(cevap, 300) << "mode " << mod;
        // Answers of other questions rarely match by chance.
        EXPECT_NEAR(oran, mod == 0 ? 0.5 : 0.6, 0.08) << "mode " << mod << ": " << dogru << " of " << cevap;
    }
}

TEST(TamdalBotlari, ABotKicksAQuarterOfTheTimeTheNeighbourOnTheHighestCell)
{
    // 9 gold is below the 10 a kick costs, and 30 is enough.
    for (const int altin : {9, 30}) {
        int tekme = 0;
        int deneme = 0;
        for (int i = 0; i < 300; ++i) {
            SanalSaat saat;
            auto m = tamdalMotoru(0, {true, false, false}, 1);
            // Person seat 1 asks and the test waits for the move phase, so the bot's first move
            // can be watched.
            ASSERT_FALSE(m->soruKim(1, QStringLiteral("Soru?"), QStringLiteral("Cevap")));
            ASSERT_TRUE(kosulaKadar(saat, [&] { return m->faz() == 4; }));
            TamdalSahnesi::bosTahta(*m);
            // The bot is on 10, with a neighbour on 9 and one on 11.
            TamdalSahnesi::koy(*m, 0, 10, altin);
            TamdalSahnesi::koy(*m, 1, 9, 0);
            TamdalSahnesi::koy(*m, 2, 11, 0);
            const int olay = m->olaySayac();
            // Only the bot's first action within 3000 ms is sampled in each of the 300 trials.
            ASSERT_TRUE(kosulaKadar(saat, [&] { return m->olaySayac() > olay; }, 3000));
            const TamdalOlay& ilk = m->olaylar().back();
            ++deneme;
            if (ilk.tip == TamdalOlay::tekme) {
                ++tekme;
                // When the bot kicks, it kicks seat 2, the neighbour on the higher cell.
                EXPECT_EQ(ilk.hedef, 2);
            }
        }
        RecordProperty("tekme" + std::to_string(altin), tekme);
        // With 9 gold the bot never kicks. With 30 gold it should kick in 25% ± 7% of trials.
        if (altin < 10)
            EXPECT_EQ(tekme, 0);
        else
            EXPECT_NEAR(static_cast<double>(tekme) / deneme, 0.25, 0.07) << tekme << " of " << deneme;
    }
}

TEST(TamdalBotlari, ABotAtTheDoorKicksItOpenAndGoesThrough)
{
    SanalSaat saat;
    auto m = tamdalMotoru(0, {true, false, false}, 1);
    ASSERT_FALSE(m->soruKim(1, QStringLiteral("Soru?"), QStringLiteral("Cevap")));
    ASSERT_TRUE(kosulaKadar(saat, [&] { return m->faz() == 4; }));
    TamdalSahnesi::koy(*m, 0, 60, 30);
    // With the count already at 5, two more kicks are needed before the door opens.
    TamdalSahnesi::kapiTekme(*m, 5);
    const int olay = m->olaySayac();
    ASSERT_TRUE(kosulaKadar(saat, [&] { return m->gecti()[0]; }, 15'000));
    std::vector<int> tipler;
    for (const TamdalOlay& o : m->olaylar()) {
        if (o.no > olay) {
            EXPECT_EQ(o.kim, 0);
            tipler.push_back(o.tip);
        }
    }
    // Two kicks and then the pass, all by seat 0.
    EXPECT_EQ(tipler, (std::vector<int>{TamdalOlay::kapiTekmesi, TamdalOlay::kapiTekmesi, TamdalOlay::kapidanGecis}));
    // 30 gold minus two kicks at 10 each leaves 10.
    EXPECT_EQ(m->altin()[0], 10);
}

TEST(TamdalBotlari, ABotDrawerRidesTheFastestVehicleItCanPayElseDraws)
{
    // Gold held, then the vehicle expected, or -1 for a draw. The costs are 25, 20 and 15, so 27
    // and 25 take index 0, 22 takes index 1, and 17 takes index 2. With 14 or 10 gold the 10-gold
    // index 3 is affordable, yet the bot draws.
    const std::vector<std::pair<int, int>> tablo{{27, 0}, {25, 0}, {22, 1}, {17, 2}, {14, -1}, {10, -1}};
    for (const auto& [altin, arac] : tablo) {
        SanalSaat saat;
        auto m = tamdalMotoru(2, {true, false, false}, 0);
        TamdalSahnesi::bosTahta(*m);
        TamdalSahnesi::koy(*m, 0, 10, altin);
        // The bot's first action has to come within 2500 ms.
        ASSERT_TRUE(kosulaKadar(saat, [&] { return m->olaySayac() > 0; }, 2500)) << altin;
        const TamdalOlay& o = m->olaylar().front();
        EXPECT_EQ(o.kim, 0);
        EXPECT_EQ(o.tip, arac >= 0 ? TamdalOlay::aracla : TamdalOlay::kura) << altin << " gold";
        if (arac >= 0) {
            EXPECT_EQ(o.hedef, arac) << altin << " gold";
        }
    }
}

TEST(TamdalBotlari, ABotHeldByAPitNeitherAnswersNorMovesInMode0)
{
    SanalSaat saat;
    auto m = tamdalMotoru(0, {false, true, false}, 0);
    TamdalSahnesi::kilitle(*m, 1);
    ASSERT_FALSE(m->soruKim(0, QStringLiteral("Soru?"), QStringLiteral("Cevap")));
    // 15,000 ms pass without held bot seat 1 answering.
    saat.ilerlet(15'000);
    EXPECT_FALSE(m->verdi()[1]);
    // Once seat 2 has answered, the phase moves on without waiting for seat 1.
    ASSERT_FALSE(m->cevapKim(2, QStringLiteral("Cevap")));
    EXPECT_EQ(m->faz(), 2);
    ASSERT_TRUE(kosulaKadar(saat, [&] { return m->faz() == 4; }));
    TamdalSahnesi::koy(*m, 1, 5, 50);
    const int olay = m->olaySayac();
    // Even with 50 gold, the held bot makes no move for 14,999 ms, and its gold is untouched.
    saat.ilerlet(14'999);
    EXPECT_EQ(m->olaySayac(), olay);
    EXPECT_EQ(m->altin()[1], 50);
}

}  // namespace
