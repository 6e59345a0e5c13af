/*
 * Tests SatrancMotoru, the chess game that wraps the rules core for the screens. The screens
 * number squares from a8 as 0, so each rules index maps to a screen index by XOR 56. Legal moves
 * are listed as flat pairs of screen squares. SatrancDenetci listens to an engine and, after each
 * change, compares its board, turn, last move, scores, text and end with the rules core. Tests
 * drive the engine through hamle while a SanalSaat moves time forward in milliseconds; they cover
 * bot marathons, the state JSON, promotions, capture scores and texts, mates, draws, timeouts,
 * refused moves, board orientation, bots and disposal.
 */
#include "cekirdek/motor_surucusu.h"

#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/satranc_motoru.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

using satranc::Renk;

namespace {

// The screens' square of a name: a8 is 0, h1 63.
int ekranKaresi(std::string_view ad)
{
    // The index is (8 - rank) * 8 + file, so "e2" gives 6 * 8 + 4 = 52, which is the rules index
    // 12 after XOR 56.
    return (8 - (ad[1] - '0')) * 8 + (ad[0] - 'a');
}

// "e2e4", or "a7a8n" with a promotion letter.
bool hamleYap(SatrancMotoru& m, std::string_view ad)
{
    // A fifth letter is passed to the engine as a one-character string naming the promotion.
    if (ad.size() == 5)
        return m.hamle(ekranKaresi(ad.substr(0, 2)), ekranKaresi(ad.substr(2, 2)), QString(QLatin1Char(ad[4])));
    return m.hamle(ekranKaresi(ad.substr(0, 2)), ekranKaresi(ad.substr(2, 2)));
}

void oyna(SatrancMotoru& m, std::initializer_list<std::string_view> hamleler)
{
    // ASSERT_TRUE returns only from this helper, so the calling test keeps running after a refused
    // move.
    for (const auto ad : hamleler)
        ASSERT_TRUE(hamleYap(m, ad)) << ad;
}

satranc::Oyun konum(const char* fen)
{
    auto oyun = satranc::Oyun::fenden(fen);
    EXPECT_TRUE(oyun) << fen;
    // A refused FEN records a non-fatal failure and gives the start position.
    return oyun ? *oyun : satranc::Oyun();
}

int ekranKodu(const std::optional<satranc::Tas>& tas)
{
    // The code is the type value times 2, plus 1 for black, and -1 for an empty square; type value
    // 4 gives 8 for white and 9 for black.
    return tas ? static_cast<int>(tas->tur) * 2 + (tas->renk == Renk::siyah ? 1 : 0) : -1;
}

// Checks the engine against the rules after every change of a running game:
// the snapshot and the move pairs, the turn, the last move, the scores as
// the sum of captures, every status text, and the end of the game.
class SatrancDenetci {
public:
    explicit SatrancDenetci(SatrancMotoru& m)
        : _m(m)
    {
        // denetle runs on every notification the engine sends.
        m.dinle(&m, [this] { denetle(); });
    }

    // The expected score per seat, summed from the captures seen in the history.
    std::array<int, 2> puan{};
    // The number of moves already accounted for; each notification may add at most one.
    int hamleSayisi = 0;

    // The white seat comes from the engine, and black is the other of the two seats.
    int koltugu(Renk r) const { return r == Renk::beyaz ? _m.beyaz() : 1 - _m.beyaz(); }

    void denetle()
    {
        const satranc::Oyun& o = _m.oyun();
        // Screen square e shows rules square e ^ 56, and an empty square reads -1.
        for (int e = 0; e < 64; ++e)
            ASSERT_EQ(_m.tahta()[e], ekranKodu(o.tas(e ^ 56))) << "square " << e;

        const auto gecmis = o.gecmis();
        // Between notifications the history either stays the same or grows by exactly one move;
        // anything else fails.
        ASSERT_TRUE(static_cast<int>(gecmis.size()) == hamleSayisi
                    || static_cast<int>(gecmis.size()) == hamleSayisi + 1);
        if (static_cast<int>(gecmis.size()) == hamleSayisi + 1) {
            ++hamleSayisi;
            const satranc::Hamle& h = gecmis.back();
            EXPECT_EQ(_m.sonBas(), h.bas() ^ 56);
            EXPECT_EQ(_m.sonSon(), h.son() ^ 56);
            // The capture belongs to the side that just moved, which is the opponent of the side
            // now to move, and almaPuanlari gives its value by type.
            if (h.alinan())
                puan[koltugu(karsi(o.siradaki()))] += SatrancMotoru::almaPuanlari[static_cast<int>(*h.alinan())];
        }

        // While the wheel spins there is no turn to check.
        if (_m.carkAktif())
            return;
        if (!_m.bitti()) {
            EXPECT_EQ(_m.sira(), koltugu(o.siradaki()));
            EXPECT_FALSE(o.matMi() || o.berabere());
            EXPECT_EQ(_m.puan(), std::vector<int>(puan.begin(), puan.end()));
            EXPECT_EQ(_m.mesaj(), beklenenMesaj(gecmis));
            // The highlighted square is the king of the side to move, in screen numbering, and
            // only while it is in check.
            EXPECT_EQ(_m.sahKare(), o.sahta() ? o.sahKaresi(o.siradaki()) ^ 56 : -1);
            std::set<std::pair<int, int>> yasal;
            for (const auto& h : o.yasalHamleler())
                yasal.emplace(h.bas() ^ 56, h.son() ^ 56);
            std::set<std::pair<int, int>> ciftler;
            const auto& g = _m.hamleler();
            // Pairs are stored flat: from, to, from, to.
            ASSERT_EQ(g.size() % 2, 0u);
            for (std::size_t i = 0; i < g.size(); i += 2)
                EXPECT_TRUE(ciftler.emplace(g[i], g[i + 1]).second) << "a pair listed twice";
            // Each pair must be listed once, and the listed pairs must equal the legal ones
            // exactly.
            EXPECT_EQ(ciftler, yasal);
            return;
        }
        // A finished game offers no moves.
        EXPECT_TRUE(_m.hamleler().empty());
        // When mated, the side to move has lost, so the winner is the other seat.
        const int kazanan = koltugu(karsi(o.siradaki()));
        const int kaybeden = 1 - kazanan;
        if (o.matMi()) {
            EXPECT_EQ(_m.mesaj(), QStringLiteral("Şah mat! ") + _m.oyuncular()[kazanan]->ad + QStringLiteral(" kazandı."));
            EXPECT_EQ(_m.sahKare(), o.sahKaresi(o.siradaki()) ^ 56);
            EXPECT_EQ(_m.puan()[kaybeden], puan[kaybeden]);
            // The winner ends at least one point above the loser: with the loser on 3 and the
            // winner on 2, the winner gets max(2, 3 + 1) = 4.
            EXPECT_EQ(_m.puan()[kazanan], std::max(puan[kazanan], puan[kaybeden] + 1));
            return;
        }
        ASSERT_TRUE(o.berabere());
        EXPECT_EQ(_m.sahKare(), -1);
        EXPECT_EQ(_m.puan(), std::vector<int>(puan.begin(), puan.end()));
        // The draw's reason is checked in this order, and the fifty-move text is what remains when
        // no other reason applies.
        if (o.patMi())
            EXPECT_EQ(_m.mesaj(), QStringLiteral("Berabere (pat)."));
        else if (o.yetersizTas())
            EXPECT_EQ(_m.mesaj(), QStringLiteral("Berabere (yetersiz taş)."));
        else if (o.ucKezTekrar())
            EXPECT_EQ(_m.mesaj(), QStringLiteral("Berabere (üç kez tekrar)."));
        else
            EXPECT_EQ(_m.mesaj(), QStringLiteral("Berabere (50 hamle kuralı)."));
    }

private:
    // Bots never run out of time, so a move's text is its check or capture.
    QString beklenenMesaj(const std::vector<satranc::Hamle>& gecmis) const
    {
        // Before any move the text is empty.
        if (gecmis.empty())
            return {};
        // A check's text takes the place of the capture text.
        if (_m.oyun().sahta())
            return QStringLiteral("Şah!");
        const auto alinan = gecmis.back().alinan();
        if (!alinan)
            return {};
        // The capturer's seat is the opponent of the side to move, and tasAdlari names the piece
        // by its type.
        return _m.oyuncular()[koltugu(karsi(_m.oyun().siradaki()))]->ad + QLatin1Char(' ')
               + SatrancMotoru::tasAdlari[static_cast<int>(*alinan)] + QStringLiteral(" aldı");
    }

    SatrancMotoru& _m;
};

}  // namespace

// Both seats are bots; before each bot move the listener sets "bot" to the
// level of the seat to move, so the levels meet in every pairing.
TEST(SatrancMaratonu, BotsOfEveryLevelPlayWholeGamesByTheRules)
{
    SanalSaat saat;
    // Nine pairings: seat 0's level by seat 1's level, each from 0 to 2.
    constexpr int eslesme = 9;
    const int oyunSayisi = maratonOyunSayisi(360);
    // wins of the first level, of the second, and draws, by pairing
    std::array<std::array<int, 3>, eslesme> sonuclar{};
    std::array<int, 3> oynadigi{};
    for (int oyun = 0; oyun < oyunSayisi; ++oyun) {
        // Game 5 gives levels {2, 1}; together, oyun % 3 and oyun / 3 % 3 pass through all nine
        // pairs every nine games.
        const std::array<int, 2> seviye{oyun % 3, oyun / 3 % 3};
        // Both seats are bots, so the game runs on timers alone.
        SatrancMotoru m({}, testOyunculari({true, true}));
        SatrancDenetci denetci(m);
        seviyeleriDagit(m, seviye);
        // A false result stops the test at this game.
        ASSERT_TRUE(sonunaKadarOyna(saat, m)) << "game " << oyun;
        // Stops at the first game where the checker found a failure, and names its levels.
        ASSERT_FALSE(HasFailure()) << "levels " << seviye[0] << "-" << seviye[1] << ", game " << oyun;
        // A finished game leaves no timer pending.
        EXPECT_EQ(saat.bekleyenSayisi(), 0u);
        // A level is counted once per game it plays in, even when both seats have it.
        ++oynadigi[static_cast<std::size_t>(seviye[0])];
        if (seviye[1] != seviye[0])
            ++oynadigi[static_cast<std::size_t>(seviye[1])];
        const auto& o = m.oyun();
        // oyun % 9 picks the same pairing that seviye was built from, since oyun / 3 % 3 equals
        // (oyun % 9) / 3.
        auto& sonuc = sonuclar[static_cast<std::size_t>(oyun % eslesme)];
        if (o.matMi())
            ++sonuc[m.puan()[0] > m.puan()[1] ? 0u : 1u];  // a mate leaves the winner ahead
        else
            ++sonuc[2];
    }
    for (const int n : oynadigi)
        EXPECT_GE(n, maratonOyunSayisi(200));
#ifndef KOVIRTA_SANITIZE_DERLEMESI
    // A stronger level wins more than it loses against a weaker one.
    for (int e = 0; e < eslesme; ++e) {
        const int s0 = e % 3;
        const int s1 = e / 3 % 3;
        if (s0 == s1)
            continue;
        const auto& sonuc = sonuclar[static_cast<std::size_t>(e)];
        // This is the index of the seat with the higher level; in this pairing its wins must
        // outnumber its losses, with draws left out.
        const int guclu = s0 > s1 ? 0 : 1;
        EXPECT_GT(sonuc[static_cast<std::size_t>(guclu)], sonuc[static_cast<std::size_t>(1 - guclu)])
            << "levels " << s0 << "-" << s1 << ": " << sonuc[0] << " / " << sonuc[1] << " / " << sonuc[2];
    }
#endif
}

TEST(SatrancMotoru, WheelSeatPlaysWhiteAndStateMapKeepsItsKeys)
{
    SanalSaat saat;
    SatrancMotoru m({}, testOyunculari({false, false}));
    // Before carkBitir, the state reports 0 for by.
    EXPECT_EQ(m.durumJson()["by"], 0) << "before the wheel stops";
    // carkH is read before the wheel stops, and that seat becomes white.
    const int beyaz = m.carkH();
    m.carkBitir();
    EXPECT_EQ(m.beyaz(), beyaz);
    EXPECT_EQ(m.sira(), beyaz);
    // With no settings given, each move gets 45 seconds.
    EXPECT_EQ(m.sure(), 45);
    oyna(m, {"e2e4"});
    EXPECT_EQ(m.sira(), 1 - beyaz);
    // It is now black's turn, so a second white move is refused.
    EXPECT_FALSE(hamleYap(m, "d2d4")) << "white has moved";
    oyna(m, {"e7e5", "g1f3"});

    const Json d = m.durumJson();
    std::vector<std::string> anahtarlar;
    for (const auto& [anahtar, deger] : d.items())
        anahtarlar.push_back(anahtar);
    const std::vector<std::string> beklenen{
        "oyun", "oyuncular", "puan", "can",  "sira", "bitti", "mesaj", "kalan", "sure", "sirali", "cark", "carkH",
        "carkMs", "yl", "ys", "yk", "es", "ek", "ep", "t", "g", "sb", "ss", "sk", "by"};
    // The keys must come in exactly this order, not just be present.
    EXPECT_EQ(anahtarlar, beklenen);
    EXPECT_EQ(d["oyun"], "satranc");
    // In screen order from a8, after 1.e4 e5 2.Nf3, e7 and e2 are empty (-1), e5 holds a black
    // pawn (1), e4 a white pawn (0) and f3 the white knight (2), while g1 is empty.
    EXPECT_EQ(d["t"].get<std::vector<int>>(),
              (std::vector<int>{7, 3, 5, 9, 11, 5, 3, 7,
                                1, 1, 1, 1, -1, 1, 1, 1,
                                -1, -1, -1, -1, -1, -1, -1, -1,
                                -1, -1, -1, -1, 1, -1, -1, -1,
                                -1, -1, -1, -1, 0, -1, -1, -1,
                                -1, -1, -1, -1, -1, 2, -1, -1,
                                0, 0, 0, 0, -1, 0, 0, 0,
                                6, 2, 4, 8, 10, 4, -1, 6}));
    EXPECT_EQ(d["g"].get<std::vector<int>>(), m.hamleler());
    // Black has 29 legal moves here, with one pair for each.
    EXPECT_EQ(m.hamleler().size(), 2 * 29u);
    EXPECT_EQ(d["sb"], ekranKaresi("g1"));
    EXPECT_EQ(d["ss"], ekranKaresi("f3"));
    // No king is in check.
    EXPECT_EQ(d["sk"], -1);
    EXPECT_EQ(d["by"], beyaz);
    // These three values must be JSON integers rather than any other number type.
    EXPECT_TRUE(d["sb"].is_number_integer() && d["sk"].is_number_integer() && d["by"].is_number_integer());
}

TEST(SatrancMotoru, PromotionIsOnePairAndTakesTheLetter)
{
    SanalSaat saat;
    struct Durum {
        const char* harf;
        int tas;  // -1: refused
    };
    // No letter and "q" both give a queen (8), while "r", "b" and "n" give 6, 4 and 2; a king, an
    // unknown letter and an empty string are all refused.
    const Durum durumlar[] = {{nullptr, 8}, {"q", 8}, {"r", 6}, {"b", 4}, {"n", 2}, {"k", -1}, {"x", -1}, {"", -1}};
    for (const auto& d : durumlar) {
        auto m = carkiSecen<SatrancMotoru>(0, {}, testOyunculari({false, false}));
        m->konumuKur(konum("4k3/P7/8/8/8/8/8/4K3 w - - 0 1"));
        int ciftler = 0;
        // The four promotions appear as a single a7-a8 pair.
        for (std::size_t i = 0; i < m->hamleler().size(); i += 2)
            ciftler += m->hamleler()[i] == ekranKaresi("a7") && m->hamleler()[i + 1] == ekranKaresi("a8");
        EXPECT_EQ(ciftler, 1);
        const bool kabul = d.harf ? m->hamle(ekranKaresi("a7"), ekranKaresi("a8"), QString::fromLatin1(d.harf))
                                  : m->hamle(ekranKaresi("a7"), ekranKaresi("a8"));
        EXPECT_EQ(kabul, d.tas >= 0) << (d.harf ? d.harf : "no letter");
        // On refusal a8 stays empty, and the white pawn, code 0, stays on a7.
        EXPECT_EQ(m->tahta()[ekranKaresi("a8")], kabul ? d.tas : -1);
        EXPECT_EQ(m->tahta()[ekranKaresi("a7")], kabul ? -1 : 0);
    }
    // A move that promotes nothing ignores the letter.
    auto m = carkiSecen<SatrancMotoru>(0, {}, testOyunculari({false, false}));
    EXPECT_TRUE(m->hamle(ekranKaresi("e2"), ekranKaresi("e4"), QStringLiteral("x")));
}

TEST(SatrancMotoru, CapturesScoreAndNameThePieceUnlessTheyCheck)
{
    SanalSaat saat;
    // The wheel's seat 1 plays white.
    auto m = carkiSecen<SatrancMotoru>(1, {}, testOyunculari({false, false}));
    // Seat 1 plays white, so "Oyuncu 2" is the one taking with white; e5d6 takes en passant and
    // clears d5.
    oyna(*m, {"e2e4", "a7a6", "e4e5", "d7d5", "e5d6"});
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 2 piyon aldı")) << "en passant";
    EXPECT_EQ(m->puan(), (std::vector<int>{0, 1}));
    EXPECT_EQ(m->tahta()[ekranKaresi("d5")], -1);
    oyna(*m, {"c7d6"});
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1 piyon aldı"));
    oyna(*m, {"f1a6"});
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 2 piyon aldı"));
    oyna(*m, {"b8a6"});
    // Captures are valued by type: white's seat took two pawns for 2, and black's seat a pawn and
    // a bishop for 1 + 3.
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1 fil aldı"));
    EXPECT_EQ(m->puan(), (std::vector<int>{4, 2}));
    oyna(*m, {"d1g4"});
    // A quiet move clears the text.
    EXPECT_TRUE(m->mesaj().isEmpty());
    oyna(*m, {"c8g4"});
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1 vezir aldı"));
    // The queen adds 9, giving 4 + 9 = 13.
    EXPECT_EQ(m->puan(), (std::vector<int>{13, 2}));

    auto sah = carkiSecen<SatrancMotoru>(0, {}, testOyunculari({false, false}));
    // c4f7 takes a pawn and gives check.
    oyna(*sah, {"e2e4", "e7e5", "f1c4", "b8c6", "c4f7"});
    EXPECT_EQ(sah->mesaj(), QStringLiteral("Şah!"));
    EXPECT_EQ(sah->puan(), (std::vector<int>{1, 0})) << "the capture still scores";
    EXPECT_EQ(sah->sahKare(), ekranKaresi("e8"));
    oyna(*sah, {"e8f7"});
    EXPECT_EQ(sah->mesaj(), QStringLiteral("Oyuncu 2 fil aldı"));
    // The king taking the bishop leaves no check to show.
    EXPECT_EQ(sah->sahKare(), -1);
}

TEST(SatrancMotoru, MateEndsTheGameAndLiftsTheWinnerAboveTheLoser)
{
    SanalSaat saat;
    struct Durum {
        const char* ad;
        std::vector<std::string_view> hamleler;
        QString mesaj;
        std::vector<int> puan;  // seat 0 plays white
        const char* sah;
    };
    // In the third line black has 1 point, from f8d6; mate lifts it to 2 + 1 = 3, above white's 2
    // from two pawns.
    const Durum durumlar[] = {
        {"fool's mate", {"f2f3", "e7e5", "g2g4", "d8h4"}, QStringLiteral("Şah mat! Oyuncu 2 kazandı."), {0, 1}, "e1"},
        {"scholar's mate",
         {"e2e4", "e7e5", "d1h5", "b8c6", "f1c4", "g8f6", "h5f7"},
         QStringLiteral("Şah mat! Oyuncu 1 kazandı."),
         {1, 0},
         "e8"},
        {"the loser had more points",
         {"f2f4", "e7e5", "f4e5", "d7d6", "e5d6", "f8d6", "g2g4", "d8h4"},
         QStringLiteral("Şah mat! Oyuncu 2 kazandı."),
         {2, 3},
         "e1"},
    };
    for (const auto& d : durumlar) {
        auto m = carkiSecen<SatrancMotoru>(0, {}, testOyunculari({false, false}));
        for (const auto h : d.hamleler)
            ASSERT_TRUE(hamleYap(*m, h)) << d.ad << ": " << h;
        EXPECT_TRUE(m->bitti()) << d.ad;
        EXPECT_EQ(m->mesaj(), d.mesaj) << d.ad;
        EXPECT_EQ(m->puan(), d.puan) << d.ad;
        EXPECT_EQ(m->sahKare(), ekranKaresi(d.sah)) << d.ad;
        EXPECT_TRUE(m->hamleler().empty());
        EXPECT_EQ(saat.bekleyenSayisi(), 0u) << "no timer is left";
        EXPECT_FALSE(hamleYap(*m, "a2a3")) << "the game is over";
    }
}

TEST(SatrancMotoru, DrawsEndTheGameWithTheirText)
{
    SanalSaat saat;
    struct Durum {
        const char* ad;
        const char* fen;  // none: the start position
        std::vector<std::string_view> hamleler;
        QString mesaj;
        std::vector<int> puan;
    };
    // In Loyd's line white takes four pawns, a knight and a bishop, for 4 + 3 + 3 = 10; in K v K,
    // taking the rook scores 5.
    const Durum durumlar[] = {
        {"knight shuffle", nullptr,
         {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"},
         QStringLiteral("Berabere (üç kez tekrar)."), {0, 0}},
        {"Loyd's stalemate", nullptr,
         {"e2e3", "a7a5", "d1h5", "a8a6", "h5a5", "h7h5", "h2h4", "a6h6", "a5c7", "f7f6",
          "c7d7", "e8f7", "d7b7", "d8d3", "b7b8", "d3h7", "b8c8", "f7g6", "c8e6"},
         QStringLiteral("Berabere (pat)."), {10, 0}},
        {"K v K", "4k3/8/8/8/8/8/3r4/4K3 w - - 0 1", {"e1d2"},
         QStringLiteral("Berabere (yetersiz taş)."), {5, 0}},
        {"K+B v K", "4k3/8/8/8/8/8/3p4/4KB2 w - - 0 1", {"e1d2"},
         QStringLiteral("Berabere (yetersiz taş)."), {1, 0}},
        {"K+N v K, ending in check", "4k3/8/3p4/8/4N3/8/8/4K3 w - - 0 1", {"e4d6"},
         QStringLiteral("Berabere (yetersiz taş)."), {1, 0}},
        {"100 half-moves", "4k3/8/8/8/8/8/4P3/R3K3 w - - 99 70", {"a1a2"},
         QStringLiteral("Berabere (50 hamle kuralı)."), {0, 0}},
    };
    for (const auto& d : durumlar) {
        auto m = carkiSecen<SatrancMotoru>(0, {}, testOyunculari({false, false}));
        if (d.fen)
            m->konumuKur(konum(d.fen));
        for (const auto h : d.hamleler)
            ASSERT_TRUE(hamleYap(*m, h)) << d.ad << ": " << h;
        EXPECT_TRUE(m->bitti()) << d.ad;
        EXPECT_EQ(m->mesaj(), d.mesaj) << d.ad;
        EXPECT_EQ(m->puan(), d.puan) << d.ad;
        EXPECT_EQ(m->sahKare(), -1) << d.ad;
        EXPECT_TRUE(m->hamleler().empty()) << d.ad;
        EXPECT_EQ(saat.bekleyenSayisi(), 0u) << d.ad;
    }

    // A mate on the hundredth half-move is a mate.
    auto m = carkiSecen<SatrancMotoru>(0, {}, testOyunculari({false, false}));
    // With the clock at 99, a1a8 is both the hundredth half-move and mate, and mate wins.
    m->konumuKur(konum("7k/8/6K1/8/8/8/8/R7 w - - 99 70"));
    oyna(*m, {"a1a8"});
    EXPECT_EQ(m->mesaj(), QStringLiteral("Şah mat! Oyuncu 1 kazandı."));
}

TEST(SatrancMotoru, TimeOutPlaysARandomMoveAndSaysSoUnlessTheMoveSpeaks)
{
    SanalSaat saat;
    // Seat 1 plays white, with 15 seconds per move.
    auto m = carkiSecen<SatrancMotoru>(1, AyarHaritasi{{sure, 15}}, testOyunculari({false, false}));
    // One millisecond short of 15 seconds, white has not moved yet.
    saat.ilerlet(14'999);
    EXPECT_TRUE(m->oyun().gecmis().empty());
    saat.ilerlet(1);
    EXPECT_EQ(m->oyun().gecmis().size(), 1u);
    EXPECT_EQ(m->sira(), 0);
    // The automatic move hands the turn to seat 0 with a fresh 15 seconds.
    EXPECT_EQ(m->kalan(), 15);
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 2: süre doldu, otomatik hamle."));

    // The only move takes the queen: the capture's text replaces the notice.
    auto alan = carkiSecen<SatrancMotoru>(0, AyarHaritasi{{sure, 15}}, testOyunculari({false, false}));
    alan->konumuKur(konum("4k3/p7/8/8/8/8/3q4/3K4 w - - 0 1"));
    saat.ilerlet(15'000);
    EXPECT_EQ(alan->mesaj(), QStringLiteral("Oyuncu 1 vezir aldı"));
    EXPECT_EQ(alan->puan(), (std::vector<int>{9, 0}));

    // Any of the promotions may be played.
    std::set<int> terfiler;
    // White's king can also move, so only some of the 60 games promote; across them, the set must
    // collect the codes for knight, bishop, rook and queen.
    for (int i = 0; i < 60; ++i) {
        auto t = carkiSecen<SatrancMotoru>(0, AyarHaritasi{{sure, 15}}, testOyunculari({false, false}));
        t->konumuKur(konum("8/P7/8/8/8/8/k7/2K5 w - - 0 1"));
        saat.ilerlet(15'000);
        if (t->sonSon() == ekranKaresi("a8"))
            terfiler.insert(t->tahta()[ekranKaresi("a8")]);
    }
    EXPECT_EQ(terfiler, (std::set<int>{2, 4, 6, 8}));
}

TEST(SatrancMotoru, RefusedMovesChangeNothing)
{
    SanalSaat saat;
    SatrancMotoru cark({}, testOyunculari({false, false}));
    // The whole state is serialised before and after, so any change fails the comparison.
    const std::string carkta = jsonYaz(cark.durumJson());
    EXPECT_FALSE(hamleYap(cark, "e2e4")) << "the wheel spins";
    EXPECT_EQ(jsonYaz(cark.durumJson()), carkta);

    auto m = carkiSecen<SatrancMotoru>(0, {}, testOyunculari({false, false}));
    const auto reddedilir = [&](int bas, int son, const char* neden) {
        const std::string once = jsonYaz(m->durumJson());
        EXPECT_FALSE(m->hamle(bas, son)) << neden;
        EXPECT_EQ(jsonYaz(m->durumJson()), once) << neden;
    };
    reddedilir(ekranKaresi("e2"), ekranKaresi("e5"), "no such move");
    reddedilir(ekranKaresi("e7"), ekranKaresi("e5"), "the other side's piece");
    reddedilir(ekranKaresi("e4"), ekranKaresi("e5"), "an empty square");
    // Square numbers outside 0 to 63 are refused.
    reddedilir(-1, ekranKaresi("e4"), "off the board");
    reddedilir(ekranKaresi("e2"), 64, "off the board");
    reddedilir(ekranKaresi("e1"), ekranKaresi("g1"), "castling through pieces");
}

TEST(SatrancMotoru, BoardTurnsOnlyForAKnownBlackSeat)
{
    SanalSaat saat;
    struct Durum {
        std::vector<bool> botlar;
        int beyaz;
        std::optional<int> yerel;
        bool turlu;
    };
    // The board turns when the seat known to be local plays black: either the only human seat, or
    // yerelKoltuk when it is set. In the first case seat 0 is human and seat 1 is white, so the
    // human has black.
    const Durum durumlar[] = {
        {{false, true}, 1, std::nullopt, true},
        {{false, true}, 0, std::nullopt, false},
        {{true, false}, 0, std::nullopt, true},
        {{false, false}, 0, std::nullopt, false},
        {{false, false}, 1, std::nullopt, false},
        {{true, true}, 1, std::nullopt, false},
        {{false, false}, 0, 1, true},
        {{false, true}, 1, 1, false},
    };
    for (const auto& d : durumlar) {
        auto m = carkiSecen<SatrancMotoru>(d.beyaz, {}, testOyunculari(d.botlar));
        m->yerelKoltuk = d.yerel;
        EXPECT_EQ(m->siyahAltta(), d.turlu) << d.botlar[0] << d.botlar[1] << " white " << d.beyaz;
    }
}

TEST(SatrancMotoru, BotsTakeTheObviousMove)
{
    SanalSaat saat;
    struct Durum {
        const char* ad;
        const char* fen;
        int seviye;
        const char* hamle;
    };
    const Durum durumlar[] = {
        {"Orta takes a free queen", "4k3/8/8/3q4/8/8/8/3RK3 w - - 0 1", 1, "d1d5"},
        {"Zor takes a free queen", "4k3/8/8/3q4/8/8/8/3RK3 w - - 0 1", 2, "d1d5"},
        {"Zor mates in one", "6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1", 2, "a1a8"},
        {"Zor takes a free knight", "4k3/8/8/8/8/2n5/8/Q3K3 w - - 0 1", 2, "a1c3"},
    };
    for (const auto& d : durumlar) {
        // Each position is played five times, and the bot must pick the same move every time.
        for (int tekrar = 0; tekrar < 5; ++tekrar) {
            auto oyuncular = testOyunculari({false, false});
            auto m = carkiSecen<SatrancMotoru>(0, AyarHaritasi{{bot, d.seviye}}, oyuncular);
            // Seat 0 is made a bot after construction, through the player list the engine was
            // given, and the position is set afterwards.
            oyuncular[0]->bot = true;
            m->konumuKur(konum(d.fen));
            // Runs the clock until the first move is made; the bot plays white in every position.
            ASSERT_TRUE(kosulaKadar(saat, [&] { return !m->oyun().gecmis().empty(); }));
            EXPECT_EQ(m->sonBas(), ekranKaresi(std::string_view(d.hamle).substr(0, 2))) << d.ad;
            EXPECT_EQ(m->sonSon(), ekranKaresi(std::string_view(d.hamle).substr(2, 2))) << d.ad;
        }
    }
}

TEST(SatrancMotoru, NeedsExactlyTwoPlayers)
{
    for (const std::size_t n : {0u, 1u, 3u}) {
        try {
            SatrancMotoru m({}, testOyunculari(std::vector<bool>(n, false)));
            ADD_FAILURE() << n << " players accepted";
        } catch (const std::logic_error& hata) {
            // Zero, one and three players all throw this same text.
            EXPECT_STREQ(hata.what(), "Satranç tam 2 oyuncuyla oynanır.");
        }
    }
}

TEST(SatrancMotoru, DisposeStopsAPendingBotMove)
{
    SanalSaat saat;
    auto m = carkiSecen<SatrancMotoru>(0, {}, testOyunculari({false, true}));
    int bildirim = 0;
    m->dinle(m.get(), [&] { ++bildirim; });
    oyna(*m, {"e2e4"});  // the bot's reply is pending now
    // dispose is called while the bot's reply is still waiting on the clock.
    m->dispose();
    saat.ilerlet(60'000);
    EXPECT_EQ(m->oyun().gecmis().size(), 1u);
    // The only notification is the one from e2e4.
    EXPECT_EQ(bildirim, 1);
    EXPECT_EQ(saat.bekleyenSayisi(), 0u);
}
