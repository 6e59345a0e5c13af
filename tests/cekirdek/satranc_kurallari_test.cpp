/*
 * Checks the rules core satranc::Oyun on its own. The tests cover move counts by perft, make and
 * undo restoring every part of a game, castling, en passant, promotion, check, mate, the draw
 * rules, and what the FEN reader accepts. The helpers in the anonymous namespace turn square names
 * into the core's indexes, with a1 as 0 and h8 as 63. They also find a legal move by name, so
 * tests can play lines written as text. Each case table runs through the same steps, and the
 * failure text names the case's FEN or reason.
 */
#include "altyapi/rastgele.h"
#include "oyun_cekirdegi/satranc/oyun.h"
#include "oyun_cekirdegi/satranc/perft.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace satranc;

namespace {

constexpr const char* baslangic = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
constexpr const char* kiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -";
constexpr const char* konum3 = "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -";
constexpr const char* konum4 = "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1";
constexpr const char* konum5 = "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8";

// When the FEN is refused, this records a non-fatal failure and returns the start position, so the
// test goes on and its later checks fail instead of dereferencing an empty result.
Oyun fenOku(const std::string& fen)
{
    auto oyun = Oyun::fenden(fen);
    EXPECT_TRUE(oyun) << fen;
    return oyun ? *oyun : Oyun();
}

Kare kare(std::string_view ad)
{
    // The index is rank times 8 plus file, so "e2" gives (2 - 1) * 8 + 4 = 12; the name must be a
    // file letter followed by a rank digit.
    return (ad[1] - '1') * 8 + (ad[0] - 'a');
}

// The legal move from and to the named squares ("e2e4"; a fifth letter picks
// the promotion); fails the test when there is none.
Hamle bul(const Oyun& oyun, std::string_view ad)
{
    // Scans the legal moves in order; the first one whose two squares and promotion all match is
    // returned.
    for (const Hamle& h : oyun.yasalHamleler()) {
        if (h.bas() != kare(ad.substr(0, 2)) || h.son() != kare(ad.substr(2, 2)))
            continue;
        const auto t = h.terfi();
        // With four letters, either a plain move or the queen promotion matches, so "a7a8" means a
        // queen. With five letters, the match is the promotion whose TasTuru value indexes the
        // fifth letter in "pnbrqk", so "a7a8n" matches type value 1.
        if (ad.size() == 4 ? !t || *t == TasTuru::vezir : t && "pnbrqk"[static_cast<int>(*t)] == ad[4])
            return h;
    }
    ADD_FAILURE() << "no legal move " << ad << " in " << oyun.fen();
    // After the failure is recorded, a move from a1 to a1 is returned so the caller still gets a
    // value.
    return Hamle(0, 0);
}

void oyna(Oyun& oyun, std::initializer_list<std::string_view> hamleler)
{
    // Each name is looked up in the position left by the previous move, so the list must alternate
    // sides as play does.
    for (const auto ad : hamleler)
        oyun.oyna(bul(oyun, ad));
}

// Looks at squares only, so any promotion between them makes the answer true, whatever the piece.
bool varMi(const Oyun& oyun, std::string_view ad)
{
    for (const Hamle& h : oyun.yasalHamleler()) {
        if (h.bas() == kare(ad.substr(0, 2)) && h.son() == kare(ad.substr(2, 2)))
            return true;
    }
    return false;
}

}  // namespace

// The published counts of the standard test positions: the start, "Kiwipete"
// (castling rights and pins), position 3 (en passant that would uncover a
// check along the rank), position 4 and its mirror (promotions with capture,
// castling while the rook is attacked), position 5 and 6; then positions that
// each isolate one rule. Under the sanitizers only the smaller counts run.
TEST(SatrancMaratonu, PerftGivesThePublishedCounts)
{
    struct Durum {
        const char* fen;
        int derinlik;
        std::uint64_t dugum;
    };
    const Durum durumlar[] = {
        {baslangic, 1, 20},
        {baslangic, 2, 400},
        {baslangic, 3, 8'902},
        {baslangic, 4, 197'281},
        {baslangic, 5, 4'865'609},
        {kiwipete, 1, 48},
        {kiwipete, 2, 2'039},
        {kiwipete, 3, 97'862},
        {kiwipete, 4, 4'085'603},
        {konum3, 1, 14},
        {konum3, 2, 191},
        {konum3, 3, 2'812},
        {konum3, 4, 43'238},
        {konum3, 5, 674'624},
        {konum4, 1, 6},
        {konum4, 2, 264},
        {konum4, 3, 9'467},
        {konum4, 4, 422'333},
        {"r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1", 4, 422'333},
        {konum5, 1, 44},
        {konum5, 2, 1'486},
        {konum5, 3, 62'379},
        {konum5, 4, 2'103'487},
        {"r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 3, 89'890},
        {"8/5bk1/8/2Pp4/8/1K6/8/8 w - d6 0 1", 6, 824'064},           // en passant uncovering the king
        {"8/8/1k6/2b5/2pP4/8/5K2/8 b - d3 0 1", 6, 1'440'467},         // en passant giving check
        {"5k2/8/8/8/8/8/8/4K2R w K - 0 1", 6, 661'072},                // castling king side gives check
        {"3k4/8/8/8/8/8/8/R3K3 w Q - 0 1", 6, 803'711},                // castling queen side gives check
        {"r3k2r/1b4bq/8/8/8/8/7B/R3K2R w KQkq - 0 1", 4, 1'274'206},   // rights lost to a captured rook
        {"r3k2r/8/3Q4/8/8/5q2/8/R3K2R b KQkq - 0 1", 4, 1'720'476},    // castling prevented by attacks
        {"2K2r2/4P3/8/8/8/8/8/3k4 w - - 0 1", 6, 3'821'001},           // promoting out of check
        {"8/8/1P2K3/8/2n5/1q6/8/5k2 b - - 0 1", 5, 1'004'658},         // discovered check
        {"4k3/1P6/8/8/8/8/K7/8 w - - 0 1", 6, 217'342},                // promoting with check
        {"8/P1k5/K7/8/8/8/8/8 w - - 0 1", 6, 92'683},                  // under-promotion with check
        {"K1k5/8/P7/8/8/8/8/8 w - - 0 1", 6, 2'217},                   // self stalemate
        {"8/k1P5/8/1K6/8/8/8/8 w - - 0 1", 7, 567'584},                // stalemate and mate
        {"8/8/2k5/5q2/5n2/8/5K2/8 b - - 0 1", 4, 23'527},              // stalemate and mate
    };
#ifdef KOVIRTA_SANITIZE_DERLEMESI
    // Cases with more nodes than this are skipped. Under the sanitizers that drops, for example,
    // 4,865,609 and 661,072; in a normal build every case in the table runs.
    constexpr std::uint64_t enFazla = 500'000;
#else
    constexpr std::uint64_t enFazla = 5'000'000;
#endif
    for (const auto& d : durumlar) {
        if (d.dugum > enFazla)
            continue;
        Oyun oyun = fenOku(d.fen);
        // perft must undo every move it makes, so the position afterwards has to equal this copy.
        const Oyun once = oyun;
        EXPECT_EQ(perft(oyun, d.derinlik), d.dugum) << d.fen << " depth " << d.derinlik;
        EXPECT_EQ(oyun, once) << "perft leaves the position as it was";
    }
}

// Random games from positions full of special moves. Before every move each
// legal move is made and taken back and the whole game (board, rights,
// clocks, history, repetition keys) must be as before; the key the moves
// keep up must equal the key of the same position read afresh. At the end
// every move is taken back to the first position.
TEST(SatrancKurallari, MakeAndUndoRestoreEverything)
{
    Rastgele rastgele(2024);
    int denenen = 0;
    // Five positions, four games each, and up to 120 moves per game.
    for (const char* fen : {baslangic, kiwipete, konum3, konum4, konum5}) {
        for (int oyunNo = 0; oyunNo < 4; ++oyunNo) {
            Oyun oyun = fenOku(fen);
            const Oyun ilk = oyun;
            int oynanan = 0;
            // oynanan lives outside the loop, so it still holds the number of moves played when a
            // game ends early with no legal move.
            for (; oynanan < 120; ++oynanan) {
                const HamleListesi hamleler = oyun.yasalHamleler();
                if (hamleler.empty())
                    break;
                const Oyun once = oyun;
                for (const Hamle& h : hamleler) {
                    oyun.oyna(h);
                    // Reading the FEN afresh computes the key from the position alone, so equality
                    // shows the key kept up move by move is right.
                    const auto yeniden = Oyun::fenden(oyun.fen());
                    ASSERT_TRUE(yeniden) << oyun.fen();
                    ASSERT_EQ(oyun.anahtar(), yeniden->anahtar()) << once.fen() << " then " << oyun.fen();
                    ASSERT_EQ(oyun.gecmis().back(), h);
                    oyun.geriAl();
                    ASSERT_EQ(oyun, once) << once.fen() << " after a move and its undo";
                    ++denenen;
                }
                // Once all candidates are checked, one of them is played at random and the game
                // goes on.
                oyun.oyna(hamleler[rastgele.sayi(hamleler.size())]);
            }
            // The history holds one entry per move played, so the loop below takes back all of
            // them.
            EXPECT_EQ(static_cast<int>(oyun.gecmis().size()), oynanan);
            for (int i = 0; i < oynanan; ++i)
                oyun.geriAl();
            EXPECT_EQ(oyun, ilk) << fen;
            // One more undo on an empty history must leave the start position untouched.
            oyun.geriAl();
            EXPECT_EQ(oyun, ilk) << "taking back with no history changes nothing";
        }
    }
    // Counts every make-and-undo check across all games, so the test fails if most games end after
    // only a few moves.
    EXPECT_GT(denenen, 50'000);
}

TEST(SatrancKurallari, CastlingNeedsRightsAndEmptySafeSquares)
{
    struct Durum {
        const char* fen;
        bool kisa;
        bool uzun;
        const char* neden;
    };
    // In the long castle the king crosses d1 and lands on c1, so an attack on b1 does not stop it
    // but a piece there does; an attacked rook never matters.
    const Durum durumlar[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", true, true, "free"},
        {"4k3/4r3/8/8/8/8/8/R3K2R w KQ - 0 1", false, false, "out of check"},
        {"4k3/5r2/8/8/8/8/8/R3K2R w KQ - 0 1", false, true, "through f1"},
        {"4k3/6r1/8/8/8/8/8/R3K2R w KQ - 0 1", false, true, "onto g1"},
        {"4k3/3r4/8/8/8/8/8/R3K2R w KQ - 0 1", true, false, "through d1"},
        {"4k3/1r6/8/8/8/8/8/R3K2R w KQ - 0 1", true, true, "b1 attacked is allowed"},
        {"4k3/7r/8/8/8/8/8/R3K2R w KQ - 0 1", true, true, "the rook attacked is allowed"},
        {"4k3/8/8/8/8/8/8/RN2K2R w KQ - 0 1", true, false, "b1 occupied"},
        {"4k3/8/8/8/8/8/8/R3K2R w K - 0 1", true, false, "queen side right gone"},
        {"4k3/8/8/8/8/8/8/R3K2R w - - 0 1", false, false, "no rights"},
        {"r3k2r/8/8/8/8/8/8/4KR2 b kq - 0 1", false, true, "black through f8"},
    };
    // Only whether the two-square king move exists is checked, for whichever side is to move.
    for (const auto& d : durumlar) {
        const Oyun oyun = fenOku(d.fen);
        const bool beyaz = oyun.siradaki() == Renk::beyaz;
        EXPECT_EQ(varMi(oyun, beyaz ? "e1g1" : "e8g8"), d.kisa) << d.neden;
        EXPECT_EQ(varMi(oyun, beyaz ? "e1c1" : "e8c8"), d.uzun) << d.neden;
    }

    // Moving the king or a rook, or losing a rook, takes the rights away.
    Oyun oyun = fenOku("rn2k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    // a1a8 moves white's queen-side rook and takes black's, so Q and q both go, and the capture
    // resets the half-move clock.
    oyna(oyun, {"a1a8"});
    EXPECT_EQ(oyun.fen(), "Rn2k2r/8/8/8/8/8/8/4K2R b Kk - 0 1");
    // Black castles short, so k goes, the clock counts one half-move, and the move number becomes
    // 2 after black's move.
    oyna(oyun, {"e8g8"});
    EXPECT_EQ(oyun.fen(), "Rn3rk1/8/8/8/8/8/8/4K2R w K - 1 2");
}

TEST(SatrancKurallari, EnPassantOnlyWhenTheKingStaysSafe)
{
    struct Durum {
        const char* fen;
        const char* hamle;
        bool yasal;
        const char* neden;
    };
    const Durum durumlar[] = {
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", true, "plain"},
        {"8/8/8/KPp4r/8/8/8/7k w - c6 0 1", "b5c6", false, "both pawns leave the king's rank"},
        {"8/5bk1/8/2Pp4/8/1K6/8/8 w - d6 0 1", "c5d6", false, "the taken pawn blocked a diagonal"},
        {"8/8/8/2k5/3pP3/8/8/6BK b - e3 0 1", "d4e3", true, "a pinned pawn taking along its pin"},
        {"3k4/8/8/8/3pP3/8/8/3RK3 b - e3 0 1", "d4e3", false, "a pinned pawn leaving its pin"},
        {"8/8/8/2k5/3Pp3/8/8/4K3 b - d3 0 1", "e4d3", true, "taking the checking pawn"},
    };
    for (const auto& d : durumlar) {
        const Oyun oyun = fenOku(d.fen);
        EXPECT_EQ(varMi(oyun, d.hamle), d.yasal) << d.neden;
        if (d.yasal) {
            const Hamle h = bul(oyun, d.hamle);
            EXPECT_EQ(h.tur(), HamleTuru::gecerken);
            EXPECT_EQ(h.alinan(), TasTuru::piyon);
            Oyun sonra = oyun;
            sonra.oyna(h);
            // d.hamle + 2 names the target square. The taken pawn stood one rank behind it for the
            // mover: for e5d6 that is 43 - 8 = 35, which is d5, and it must now be empty.
            EXPECT_FALSE(sonra.tas(kare(d.hamle + 2) + (oyun.siradaki() == Renk::beyaz ? -8 : 8)));
        } else {
            // These illegal cases have no castling rights, so a written FEN with "- -" shows the
            // reader also dropped the en-passant square.
            EXPECT_NE(oyun.fen().find(" - - "), std::string::npos) << "a right that cannot be used is none";
        }
    }
}

TEST(SatrancKurallari, PromotionOffersEveryPieceAsItsOwnMove)
{
    struct Durum {
        const char* fen;
        const char* bas;
        const char* son;
        std::optional<TasTuru> alinan;
    };
    for (const Durum& d : {Durum{"8/P1k5/K7/8/8/8/8/8 w - - 0 1", "a7", "a8", std::nullopt},
                           Durum{"1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7", "b8", TasTuru::kale},
                           Durum{"4k3/8/8/8/8/8/5p2/K5N1 b - - 0 1", "f2", "g1", TasTuru::at}}) {
        Oyun oyun = fenOku(d.fen);
        const Oyun once = oyun;
        std::vector<TasTuru> terfiler;
        for (const Hamle& h : oyun.yasalHamleler()) {
            // Only moves from the pawn's square to the target count; each promotion is a move of
            // its own.
            if (h.bas() != kare(d.bas) || h.son() != kare(d.son))
                continue;
            EXPECT_EQ(h.alinan(), d.alinan);
            terfiler.push_back(*h.terfi());
            oyun.oyna(h);
            // The pawn is gone, and the chosen piece stands on the target in the mover's colour.
            EXPECT_EQ(oyun.tas(kare(d.son)), (Tas{*h.terfi(), once.siradaki()}));
            // A promotion is a pawn move, so the half-move clock restarts.
            EXPECT_EQ(oyun.yarimHamleSayaci(), 0);
            oyun.geriAl();
            EXPECT_EQ(oyun, once);
        }
        // All four pieces appear once each, in the order queen, rook, bishop, knight.
        EXPECT_EQ(terfiler, (std::vector<TasTuru>{TasTuru::vezir, TasTuru::kale, TasTuru::fil, TasTuru::at}));
    }
}

TEST(SatrancKurallari, CheckMateAndStalemate)
{
    struct Durum {
        const char* fen;
        bool sah;
        bool mat;
        bool pat;
    };
    const Durum durumlar[] = {
        {"7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", true, true, false},
        {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", false, false, true},
        {"7k/5Q2/6K1/8/8/8/8/8 w - - 0 1", false, false, false},
        {"6rk/6Q1/6K1/8/8/8/8/8 b - - 0 1", true, false, false},  // the queen can be taken
        {baslangic, false, false, false},
    };
    for (const auto& d : durumlar) {
        const Oyun oyun = fenOku(d.fen);
        // sahta() must agree with sahTehditte() for the side to move, while the side not to move
        // is never in check in these positions.
        EXPECT_EQ(oyun.sahta(), d.sah) << d.fen;
        EXPECT_EQ(oyun.sahTehditte(oyun.siradaki()), d.sah) << d.fen;
        EXPECT_FALSE(oyun.sahTehditte(karsi(oyun.siradaki()))) << d.fen;
        EXPECT_EQ(oyun.matMi(), d.mat) << d.fen;
        EXPECT_EQ(oyun.patMi(), d.pat) << d.fen;
        // No other draw rule applies to these positions, so a draw here means stalemate.
        EXPECT_EQ(oyun.berabere(), d.pat) << d.fen;
    }
}

TEST(SatrancKurallari, InsufficientMaterialMeansNoMateIsPossible)
{
    struct Durum {
        const char* fen;
        bool yetersiz;
    };
    const Durum durumlar[] = {
        {"8/8/4k3/8/8/4K3/8/8 w - - 0 1", true},          // K v K
        {"8/8/4k3/8/8/4K3/8/2B5 w - - 0 1", true},        // K+B v K
        {"8/8/4k3/8/8/4K3/8/6n1 w - - 0 1", true},        // K v K+N
        {"5b2/8/4k3/8/8/4K3/8/2B5 w - - 0 1", true},      // bishops on dark squares only
        {"2b5/8/4k3/8/8/4K3/8/2B5 w - - 0 1", false},     // bishops on both colours
        {"8/8/4k3/8/8/4K3/8/1NN5 w - - 0 1", false},      // two knights
        {"8/8/4k3/8/8/4K3/8/1N4n1 w - - 0 1", false},     // a knight each
        {"8/8/4k3/8/8/4K3/8/1B4n1 w - - 0 1", false},     // bishop and knight
        {"8/8/4k3/8/8/4K3/4P3/8 w - - 0 1", false},       // a pawn
        {"8/8/4k3/8/8/4K3/8/R7 w - - 0 1", false},        // a rook
        {"8/8/4k3/8/8/4K3/8/q7 w - - 0 1", false},        // a queen
    };
    for (const auto& d : durumlar) {
        const Oyun oyun = fenOku(d.fen);
        EXPECT_EQ(oyun.yetersizTas(), d.yetersiz) << d.fen;
        // No other draw rule applies, so berabere() follows the material test alone.
        EXPECT_EQ(oyun.berabere(), d.yetersiz) << d.fen;
    }
}

TEST(SatrancKurallari, FiftyMoveRuleCountsHalfMovesSinceAPawnMoveOrCapture)
{
    // The clock starts at 99, one short of the hundred half-moves the rule needs.
    Oyun oyun = fenOku("4k3/8/8/8/8/8/4P3/R3K3 w - - 99 70");
    EXPECT_FALSE(oyun.elliHamleKurali());
    oyna(oyun, {"a1a2"});
    // A rook move that neither captures nor moves a pawn lifts the clock from 99 to 100.
    EXPECT_EQ(oyun.yarimHamleSayaci(), 100);
    EXPECT_TRUE(oyun.elliHamleKurali());
    EXPECT_TRUE(oyun.berabere());
    // The undo brings the clock back to 99.
    oyun.geriAl();
    EXPECT_EQ(oyun.yarimHamleSayaci(), 99);
    oyna(oyun, {"e2e3"});
    EXPECT_EQ(oyun.yarimHamleSayaci(), 0) << "a pawn move";
    oyun.geriAl();
    oyna(oyun, {"a1a8"});
    EXPECT_TRUE(oyun.elliHamleKurali()) << "a check alone resets nothing";
    oyna(oyun, {"e8d7", "a8a7", "d7e6", "a7a6"});
    // Four more quiet half-moves give 100 + 4 = 104.
    EXPECT_EQ(oyun.yarimHamleSayaci(), 104);
    // The move number was 70 with white to move; it grows after each black move, e8d7 and d7e6, to
    // reach 72.
    EXPECT_EQ(oyun.hamleNo(), 72);
}

TEST(SatrancKurallari, ThreefoldRepetitionNeedsTheSameRights)
{
    using Dongu = std::vector<std::string_view>;
    // Plays the cycle kez times, finding each move through bul.
    const auto tekrar = [](Oyun& oyun, const Dongu& dongu, int kez) {
        for (int i = 0; i < kez; ++i) {
            for (const auto ad : dongu)
                oyun.oyna(bul(oyun, ad));
        }
    };
    const Dongu atlar{"g1f3", "g8f6", "f3g1", "f6g8"};

    Oyun oyun;
    // One knight cycle brings the start position back a second time.
    tekrar(oyun, atlar, 1);
    EXPECT_FALSE(oyun.ucKezTekrar()) << "twice";
    tekrar(oyun, atlar, 1);
    EXPECT_TRUE(oyun.ucKezTekrar()) << "the start position a third time";
    EXPECT_TRUE(oyun.berabere());
    // The position now on the board, the one before the last knight move, has occurred only twice.
    oyun.geriAl();
    EXPECT_FALSE(oyun.ucKezTekrar());

    // The rooks come back home, but the castling rights do not.
    Oyun kaleler;
    oyna(kaleler, {"g1f3", "g8f6", "h1g1", "h8g8", "g1h1", "g8h8", "f3g1", "f6g8"});
    // The first 46 characters cover the placement and the side to move but not the castling field:
    // the pieces are home, but K and k are gone.
    EXPECT_EQ(kaleler.fen().substr(0, 46), std::string(baslangic).substr(0, 46));
    // The position without rights is new here, so it has been counted once.
    EXPECT_FALSE(kaleler.ucKezTekrar());
    tekrar(kaleler, atlar, 1);
    EXPECT_FALSE(kaleler.ucKezTekrar()) << "the position without rights has occurred twice";
    tekrar(kaleler, atlar, 1);
    EXPECT_TRUE(kaleler.ucKezTekrar());

    // After e2-e4 black may take en passant; the same placement later may not.
    Oyun gecerken = fenOku("4k3/8/8/8/3p4/8/4P3/4K3 w - - 0 1");
    const Dongu sahlar{"e8f8", "e1f1", "f8e8", "f1e1"};
    // e2e4 passes the d4 pawn, so black may take on e3 and the FEN keeps the square.
    oyna(gecerken, {"e2e4"});
    EXPECT_EQ(gecerken.fen(), "4k3/8/8/8/3pP3/8/8/4K3 b - e3 0 1");
    // Each cycle of four king moves brings the placement back with black to move, so after two
    // cycles it has stood on the board three times.
    tekrar(gecerken, sahlar, 2);
    EXPECT_FALSE(gecerken.ucKezTekrar()) << "the first occurrence had the en-passant right";
    tekrar(gecerken, sahlar, 1);
    // A third cycle gives three occurrences without the right.
    EXPECT_TRUE(gecerken.ucKezTekrar());
}

TEST(SatrancKurallari, FenReaderRefusesImpossiblePositions)
{
    const char* hatalar[] = {
        "",
        "8/8/8/8/8/8/8/8 w - - 0 1",                                   // no kings
        "4k3/8/8/8/8/8/8/3KK3 w - - 0 1",                              // two white kings
        "P3k3/8/8/8/8/8/8/4K3 w - - 0 1",                              // a pawn on the last rank
        "4k3/4R3/8/8/8/8/8/4K3 w - - 0 1",                             // black in check, white to move
        "4k3/pppppppp/p7/8/8/8/8/4K3 w - - 0 1",                       // nine pawns
        "4k3/8/8/8/8/8/PPPPPPPP/QQ2K3 w - - 0 1",                      // more queens than promotions
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1",    // side
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkqK - 0 1",   // castling
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e4 0 1",   // en-passant rank
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - -1 1",   // clock
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 0",    // move number
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 x",  // an extra field
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w",               // fields missing
        "rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",    // nine files
        "rnbqkbnr/pppppppp/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",      // seven ranks
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNRR w KQkq - 0 1",   // a piece past the h file
        "rnbqkbnr/ppppxppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",    // letter
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 99999999999",
    };
    // Each malformed or impossible FEN must be refused outright.
    for (const char* fen : hatalar)
        EXPECT_FALSE(Oyun::fenden(fen)) << fen;

    // The start FEN reads to the same game as a default-constructed one.
    EXPECT_EQ(fenOku(baslangic), Oyun());
    // Clocks left out of a FEN read as 0 and 1, and are written back that way.
    EXPECT_EQ(fenOku(kiwipete).fen(), std::string(kiwipete) + " 0 1");
    EXPECT_EQ(fenOku("4k3/8/8/8/8/8/8/4K2R w KQkq - 0 1").fen(), "4k3/8/8/8/8/8/8/4K2R w K - 0 1")
        << "rights without their king and rook are dropped";
    // An en-passant square that a pawn can use, together with both clocks, survives a round trip
    // unchanged.
    EXPECT_EQ(fenOku("4k3/8/8/8/3pP3/8/8/4K3 b - e3 3 9").fen(), "4k3/8/8/8/3pP3/8/8/4K3 b - e3 3 9");
    EXPECT_EQ(fenOku("4k3/8/8/8/4P3/8/8/4K3 b - e3 0 1").fen(), "4k3/8/8/8/4P3/8/8/4K3 b - - 0 1")
        << "no pawn can take en passant";
}
