/*
 * Tests the three-in-a-row engine over several rounds. A watcher on the engine's change
 * notifications checks every intermediate state; bot marathons and an exhaustive search of human
 * replies check bot strength; scripted games check rounds, time-outs, refused moves, settings and
 * disposal. The board holds nine cells, with -1 for empty and 0 or 1 for a seat's mark. A round
 * ends at a line or a full board, a 2500 ms pause leads to the next round, and the game ends after
 * toplamTur rounds. The state map test writes the engine to text and reads it back through a
 * minimal view so every field can be compared.
 */
#include "cekirdek/motor_surucusu.h"

#include "altyapi/degisim_bildirici.h"
#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/xox_motoru.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {

// Checks the rules after every change of a running game: cells, one new mark
// per change by the seat that had the turn, the round starter, the winning
// line, and scores equal to the rounds won.
class XoxDenetci {
public:
    // _onceki starts as an all-empty board, matching a fresh engine, so the first mark is counted
    // as new.
    explicit XoxDenetci(XoxMotoru& m)
        : _m(m)
    {
        _onceki.fill(-1);
        m.dinle(&m, [this] { denetle(); });
    }

    // Rounds seen to end, counted once each time turBitti switches from false to true.
    int bitenTur = 0;
    // Rounds won by each seat; this must equal puan at every check.
    std::array<int, 2> kazanilan{};

    void denetle()
    {
        const auto& t = _m.tahta();
        std::array<int, 2> isaret{};
        int yeni = 0;
        bool silinen = false;
        for (int i = 0; i < 9; ++i) {
            ASSERT_TRUE(t[i] >= -1 && t[i] <= 1);
            if (t[i] >= 0)
                ++isaret[t[i]];
            // A cell that was empty and now holds a mark is new; any other change means a mark was
            // removed or replaced.
            if (t[i] != _onceki[i] && _onceki[i] == -1)
                ++yeni;
            else if (t[i] != _onceki[i])
                silinen = true;
        }
        const bool bos = isaret[0] + isaret[1] == 0;
        // Within a round marks are only added, one per change; a new round
        // starts from an empty board.
        EXPECT_TRUE(bos || (!silinen && yeni <= 1));
        // The remaining seconds stay between 0 and the turn length.
        EXPECT_TRUE(_m.kalan() >= 0 && _m.kalan() <= _m.sure());
        // While the wheel spins the board must be empty and no seat has a turn, so the remaining
        // checks are skipped.
        if (_m.carkAktif()) {
            EXPECT_TRUE(bos);
            return;
        }
        // Round starters alternate from the wheel's seat: with carkH 1, rounds 1, 2 and 3 start
        // with seats 1, 0 and 1.
        const int baslayan = (_m.carkH() + _m.tur() - 1) % 2;
        const int diger = 1 - baslayan;
        EXPECT_TRUE(isaret[baslayan] == isaret[diger] || isaret[baslayan] == isaret[diger] + 1)
            << "marks alternate from the round's starter";
        const int w = XoxMotoru::kazanan(t);
        if (!_m.turBitti()) {
            EXPECT_EQ(w, -1);
            EXPECT_LT(isaret[0] + isaret[1], 9);
            EXPECT_TRUE(_m.hat().empty());
            // Equal counts mean the starter is to move; one extra mark means the other seat is.
            EXPECT_EQ(_m.sira(), isaret[baslayan] == isaret[diger] ? baslayan : diger);
        } else {
            // Counted only on the first notification after the round ends, because later
            // notifications in the same pause show the same board.
            if (!_oncekiTurBitti) {
                ++bitenTur;
                if (w >= 0)
                    ++kazanilan[w];
                EXPECT_EQ(_m.tur(), bitenTur);
            }
            if (w >= 0) {
                // The winner made the last mark: with equal counts that was the second mover,
                // otherwise the starter.
                EXPECT_EQ(w, isaret[baslayan] == isaret[diger] ? diger : baslayan) << "the winner moved last";
                // The reported line must be the first entry of hatlar that the winner fills, so
                // when one mark completes two lines, the earlier one in hatlar is expected.
                EXPECT_EQ(_m.hat(), ilkHat(t, w));
                // After the last round the final message replaces the round message, so the round
                // message is only checked while more rounds follow.
                if (!_m.bitti()) {
                    EXPECT_EQ(_m.mesaj(), _m.oyuncular()[w]->ad + QStringLiteral(" turu aldı!"));
                }
            } else {
                // A round with no winner ended because all nine cells are marked.
                EXPECT_EQ(isaret[0] + isaret[1], 9);
                EXPECT_TRUE(_m.hat().empty());
                if (!_m.bitti()) {
                    EXPECT_EQ(_m.mesaj(), QStringLiteral("Beraberlik."));
                }
            }
        }
        EXPECT_EQ(_m.puan(), std::vector<int>(kazanilan.begin(), kazanilan.end()));
        _onceki = t;
        _oncekiTurBitti = _m.turBitti();
    }

    // Checks after the game: every round was counted, the last round number was reached, and the
    // message names the seat with more points or gives the draw text.
    void sonuDenetle() const
    {
        EXPECT_TRUE(_m.bitti());
        EXPECT_TRUE(_m.turBitti());
        EXPECT_EQ(bitenTur, _m.toplamTur());
        EXPECT_EQ(_m.tur(), _m.toplamTur());
        const auto& p = _m.puan();
        if (p[0] == p[1])
            EXPECT_EQ(_m.mesaj(), QStringLiteral("Berabere!"));
        else
            EXPECT_EQ(_m.mesaj(), _m.oyuncular()[p[0] > p[1] ? 0 : 1]->ad + QStringLiteral(" kazandı!"));
    }

private:
    // Returns the first line in hatlar held entirely by seat w, or an empty list.
    static std::vector<int> ilkHat(const XoxGorunumu::Tahta& t, int w)
    {
        for (const auto& h : XoxMotoru::hatlar) {
            if (t[h[0]] == w && t[h[1]] == w && t[h[2]] == w)
                return {h[0], h[1], h[2]};
        }
        return {};
    }

    XoxMotoru& _m;
    XoxGorunumu::Tahta _onceki;
    bool _oncekiTurBitti = false;
};

void oyna(XoxMotoru& m, std::initializer_list<int> hucreler)
{
    for (const int h : hucreler)
        ASSERT_TRUE(m.hamle(h)) << "cell " << h;
}

// Counts the marks of both seats together.
int isaretSayisi(const XoxGorunumu& m)
{
    int n = 0;
    for (const int h : m.tahta())
        n += h >= 0;
    return n;
}

// The smallest reader of a state map, as a joined device would build one.
class DurumOkuyucu final : public XoxGorunumu {
public:
    // Reads each key of the map into the field returned by the getter of the same role, so
    // ayniGorunum can compare this view with the engine field by field.
    explicit DurumOkuyucu(const Json& m)
    {
        _oyunKodu = *jsonMetin(m.at("oyun"));
        for (const auto& o : m.at("oyuncular")) {
            Oyuncu oyuncu;
            oyuncu.ad = *jsonMetin(o.at("ad"));
            // avatar keeps the width returned by jsonTamsayi, while renk is narrowed to int.
            oyuncu.avatar = *jsonTamsayi(o.at("avatar"));
            oyuncu.renk = static_cast<int>(*jsonTamsayi(o.at("renk")));
            oyuncu.bot = o.at("bot").get<bool>();
            oyuncu.hazir = o.at("hazir").get<bool>();
            oyuncu.uzak = o.at("uzak").get<bool>();
            oyuncu.bagli = o.at("bagli").get<bool>();
            _oyuncular.push_back(yeniOyuncu(std::move(oyuncu)));
        }
        _puan = m.at("puan").get<std::vector<int>>();
        _can = m.at("can").get<std::vector<int>>();
        _sira = m.at("sira").get<int>();
        _bitti = m.at("bitti").get<bool>();
        _mesaj = *jsonMetin(m.at("mesaj"));
        _kalan = m.at("kalan").get<int>();
        _sure = m.at("sure").get<int>();
        _sirali = m.at("sirali").get<bool>();
        _cark = m.at("cark").get<bool>();
        _carkH = m.at("carkH").get<int>();
        for (const auto& satir : m.at("yl"))
            _yl.append(*jsonMetin(satir));
        _ys = m.at("ys").get<int>();
        _yk = m.at("yk").get<int>();
        _es = m.at("es").get<int>();
        _ek = m.at("ek").get<int>();
        _ep = m.at("ep").get<int>();
        _tahta = m.at("t").get<Tahta>();
        _hat = m.at("hat").get<std::vector<int>>();
        _tur = m.at("tur").get<int>();
        _tt = m.at("tt").get<int>();
        _tb = m.at("tb").get<bool>();
    }

    const OyuncuListesi& oyuncular() const override { return _oyuncular; }
    const std::vector<int>& puan() const override { return _puan; }
    const std::vector<int>& can() const override { return _can; }
    int sira() const override { return _sira; }
    bool bitti() const override { return _bitti; }
    const QString& mesaj() const override { return _mesaj; }
    int kalan() const override { return _kalan; }
    int sure() const override { return _sure; }
    bool siraliOyun() const override { return _sirali; }
    bool carkAktif() const override { return _cark; }
    int carkH() const override { return _carkH; }
    const QStringList& yl() const override { return _yl; }
    int ys() const override { return _ys; }
    int yk() const override { return _yk; }
    int es() const override { return _es; }
    int emoteKim() const override { return _ek; }
    int ep() const override { return _ep; }
    // kalp and benimSiram are fixed at false instead of read from the map, and hamle refuses every
    // move.
    bool kalp() const override { return false; }
    bool benimSiram() const override { return false; }
    QString oyunKodu() const override { return _oyunKodu; }
    // The ranking is recomputed from the scores with puanSiralamasi rather than read from the map.
    std::vector<int> siralama() const override { return puanSiralamasi(_puan); }
    DegisimBildirici* bildirici() override { return &_bildirici; }
    void dispose() override { _bildirici.dispose(); }
    const Tahta& tahta() const override { return _tahta; }
    const std::vector<int>& hat() const override { return _hat; }
    int tur() const override { return _tur; }
    int toplamTur() const override { return _tt; }
    bool turBitti() const override { return _tb; }
    bool hamle(int) override { return false; }

private:
    QString _oyunKodu;
    OyuncuListesi _oyuncular;
    std::vector<int> _puan, _can;
    int _sira, _kalan, _sure, _carkH, _ys, _yk, _es, _ek, _ep, _tur, _tt;
    bool _bitti, _sirali, _cark, _tb;
    QString _mesaj;
    QStringList _yl;
    Tahta _tahta;
    std::vector<int> _hat;
    DegisimBildirici _bildirici;
};

// Compares two views field by field, players included. The player count is asserted first so that
// the loop never indexes past either list; istemciId is not compared.
void ayniGorunum(const XoxGorunumu& a, const XoxGorunumu& b)
{
    ASSERT_EQ(a.oyuncular().size(), b.oyuncular().size());
    for (std::size_t i = 0; i < a.oyuncular().size(); ++i) {
        const Oyuncu& x = *a.oyuncular()[i];
        const Oyuncu& y = *b.oyuncular()[i];
        EXPECT_EQ(x.ad, y.ad);
        EXPECT_EQ(x.avatar, y.avatar);
        EXPECT_EQ(x.renk, y.renk);
        EXPECT_EQ(x.bot, y.bot);
        EXPECT_EQ(x.hazir, y.hazir);
        EXPECT_EQ(x.uzak, y.uzak);
        EXPECT_EQ(x.bagli, y.bagli);
    }
    EXPECT_EQ(a.oyunKodu(), b.oyunKodu());
    EXPECT_EQ(a.puan(), b.puan());
    EXPECT_EQ(a.can(), b.can());
    EXPECT_EQ(a.sira(), b.sira());
    EXPECT_EQ(a.bitti(), b.bitti());
    EXPECT_EQ(a.mesaj(), b.mesaj());
    EXPECT_EQ(a.kalan(), b.kalan());
    EXPECT_EQ(a.sure(), b.sure());
    EXPECT_EQ(a.siraliOyun(), b.siraliOyun());
    EXPECT_EQ(a.carkAktif(), b.carkAktif());
    EXPECT_EQ(a.carkH(), b.carkH());
    EXPECT_EQ(a.yl(), b.yl());
    EXPECT_EQ(a.ys(), b.ys());
    EXPECT_EQ(a.yk(), b.yk());
    EXPECT_EQ(a.es(), b.es());
    EXPECT_EQ(a.emoteKim(), b.emoteKim());
    EXPECT_EQ(a.ep(), b.ep());
    EXPECT_EQ(a.siralama(), b.siralama());
    EXPECT_EQ(a.tahta(), b.tahta());
    EXPECT_EQ(a.hat(), b.hat());
    EXPECT_EQ(a.tur(), b.tur());
    EXPECT_EQ(a.toplamTur(), b.toplamTur());
    EXPECT_EQ(a.turBitti(), b.turBitti());
}

}  // namespace

// Both seats are bots; before each bot move the listener sets "bot" (read at
// every move) to the level of the seat to move, so two levels meet.
TEST(XoxMaratonu, ThousandBotGamesForEveryPairingOfLevelsKeepTheRules)
{
    SanalSaat saat;
    // All nine level pairs, with 1000 games of three rounds each.
    for (int s0 = 0; s0 < 3; ++s0) {
        for (int s1 = 0; s1 < 3; ++s1) {
            const std::array<int, 2> seviye{s0, s1};
            std::array<int, 2> turKazanan{};
            for (int oyun = 0; oyun < 1000; ++oyun) {
                XoxMotoru m(AyarHaritasi{{tur, 3}}, testOyunculari({true, true}));
                XoxDenetci denetci(m);
                seviyeleriDagit(m, seviye);
                ASSERT_TRUE(sonunaKadarOyna(saat, m)) << s0 << "-" << s1;
                denetci.sonuDenetle();
                ASSERT_FALSE(HasFailure()) << "levels " << s0 << "-" << s1 << ", game " << oyun;
                for (int k = 0; k < 2; ++k) {
                    // Points are rounds won, summed per seat over the pair's games.
                    turKazanan[k] += m.puan()[k];
                    if (seviye[k] == 2) {
                        // A level-2 seat may never give up a round, whatever the opposing level.
                        ASSERT_EQ(m.puan()[1 - k], 0) << "Zor lost a round to level " << seviye[1 - k];
                    }
                }
            }
            // Between unequal levels the higher one must win more rounds in total; equal levels
            // are not compared.
            if (s0 != s1) {
                const int guclu = s0 > s1 ? 0 : 1;
                EXPECT_GT(turKazanan[guclu], turKazanan[1 - guclu]) << s0 << "-" << s1;
            }
        }
    }
}

// The bot keeps one seat; every reply of the other seat is tried by replaying
// the round from the same seed, so the bot's random choices repeat.
TEST(XoxMotoru, ZorBotNeverLosesARoundAgainstAnyReplies)
{
    SanalSaat saat;
    int yapraklar = 0;
    std::array<bool, 2> botBasladi{};
    for (const int botKoltuk : {0, 1}) {
        for (quint64 tohum = 1; tohum <= 4; ++tohum) {
            // Replays the human moves; returns the free cells at the human's
            // next turn, none when the round is over.
            const auto oyna = [&](const std::vector<int>& yol) {
                // The seed depends on tohum and the bot's seat, so each of the eight trees replays
                // identically every time it is rebuilt.
                Rastgele::testTohumu(tohum * 10 + static_cast<quint64>(botKoltuk));
                XoxMotoru m(AyarHaritasi{{tur, 1}, {bot, 2}},
                            testOyunculari({botKoltuk == 0, botKoltuk == 1}));
                // Advances the clock until the round ends or benimSiram holds, which the bot's
                // reply must bring about.
                const auto bekle = [&] { return kosulaKadar(saat, [&] { return m.turBitti() || m.benimSiram(); }); };
                std::vector<int> bos;
                EXPECT_TRUE(bekle());
                for (const int h : yol) {
                    EXPECT_TRUE(m.hamle(h));
                    EXPECT_TRUE(bekle());
                }
                if (m.turBitti()) {
                    ++yapraklar;
                    botBasladi[m.carkH() == botKoltuk] = true;
                    // Every finished path is a leaf of the search, and the human seat must have
                    // scored nothing on it.
                    EXPECT_EQ(m.puan()[1 - botKoltuk], 0) << "human won with " << testing::PrintToString(yol);
                    return bos;
                }
                for (int i = 0; i < 9; ++i) {
                    if (m.tahta()[i] == -1)
                        bos.push_back(i);
                }
                return bos;
            };
            std::vector<int> yol;
            // Searches depth-first over every sequence of human replies. Each call replays yol
            // from the start and then extends it with each free cell; an empty list ends the
            // branch.
            std::function<void()> kesfet = [&] {
                for (const int h : oyna(yol)) {
                    yol.push_back(h);
                    kesfet();
                    yol.pop_back();
                    // Stops the search at the first failure instead of walking the rest of the
                    // tree.
                    if (HasFailure())
                        return;
                }
            };
            kesfet();
            ASSERT_FALSE(HasFailure());
        }
    }
    EXPECT_TRUE(botBasladi[0] && botBasladi[1]) << "both starters were explored";
    // More than 1000 leaves across the eight trees shows the search reached many distinct paths.
    EXPECT_GT(yapraklar, 1000);
}

TEST(XoxMotoru, RulesGiveThePublishedCountOfGames)
{
    XoxGorunumu::Tahta t;
    t.fill(-1);
    long toplam = 0;
    std::array<long, 2> kazanan{};
    long berabere = 0;
    // Tries every empty cell for seat p. A game stops at its first line or at the ninth mark, so
    // each complete move sequence is counted once, and the cell is cleared again for the next
    // branch.
    std::function<void(int, int)> say = [&](int p, int dolu) {
        for (int h = 0; h < 9; ++h) {
            if (t[h] != -1)
                continue;
            t[h] = p;
            const int w = XoxMotoru::kazanan(t);
            if (w >= 0) {
                ++toplam;
                ++kazanan[w];
            } else if (dolu + 1 == 9) {
                ++toplam;
                ++berabere;
            } else {
                say(1 - p, dolu + 1);
            }
            t[h] = -1;
        }
    };
    say(0, 0);
    // Seat 0 moves first, so kazanan[0] counts first-mover wins. The three outcomes must add up to
    // the total: 131,184 + 77,904 + 46,080 = 255,168.
    EXPECT_EQ(toplam, 255'168);
    EXPECT_EQ(kazanan[0], 131'184);
    EXPECT_EQ(kazanan[1], 77'904);
    EXPECT_EQ(berabere, 46'080);
}

TEST(XoxMotoru, StateMapKeepsKeyOrderAndTypesAndReadsBackIntoTheSameView)
{
    SanalSaat saat;
    Oyuncu ayse;
    ayse.ad = QStringLiteral("Ayşe");
    ayse.avatar = 2'149'908'480'099;
    ayse.renk = 5;
    ayse.istemciId = QStringLiteral("istemci-7");
    ayse.uzak = true;
    Oyuncu ikinci;
    // The quotes in the name check that they are escaped in the written text.
    ikinci.ad = QStringLiteral("Bot \"Zor\"");
    ikinci.avatar = 7;
    ikinci.renk = 1;
    const OyuncuListesi oyuncular{yeniOyuncu(ayse), yeniOyuncu(ikinci)};
    auto m = carkiSecen<XoxMotoru>(0, AyarHaritasi{{tur, 2}, {sure, 15}}, oyuncular);

    oyna(*m, {4, 1, 0, 2});
    // Three seconds after the last move, kalan reads 15 - 3 = 12.
    saat.ilerlet(3000);
    std::string metin = jsonYaz(m->durumJson());
    // Keys must appear in this order with these types, and the istemciId set above has no key.
    EXPECT_EQ(metin,
              R"({"oyun":"xox","oyuncular":[)"
              R"({"ad":"Ayşe","avatar":2149908480099,"renk":5,"bot":false,"hazir":true,"uzak":true,"bagli":true},)"
              R"({"ad":"Bot \"Zor\"","avatar":7,"renk":1,"bot":false,"hazir":true,"uzak":false,"bagli":true}],)"
              R"("puan":[0,0],"can":[0,0],"sira":0,"bitti":false,"mesaj":"","kalan":12,"sure":15,"sirali":true,)"
              R"("cark":false,"carkH":0,"carkMs":4500,"yl":[],"ys":0,"yk":-1,"es":0,"ek":-1,"ep":0,)"
              R"("t":[0,1,1,-1,0,-1,-1,-1,-1],"hat":[],"tur":1,"tt":2,"tb":false})");
    // Reading the text back must give a view equal to the engine in every field.
    ayniGorunum(DurumOkuyucu(*jsonOku(metin)), *m);

    // Cell 8 completes seat 0's diagonal 0-4-8, which ends round 1 with a point for seat 0.
    oyna(*m, {8});
    // The engine reads these player objects when it writes the map, so changes made after the move
    // appear in the next text.
    oyuncular[1]->bot = true;
    oyuncular[1]->bagli = false;
    metin = jsonYaz(m->durumJson());
    EXPECT_EQ(metin,
              R"({"oyun":"xox","oyuncular":[)"
              R"({"ad":"Ayşe","avatar":2149908480099,"renk":5,"bot":false,"hazir":true,"uzak":true,"bagli":true},)"
              R"({"ad":"Bot \"Zor\"","avatar":7,"renk":1,"bot":true,"hazir":true,"uzak":false,"bagli":false}],)"
              R"("puan":[1,0],"can":[0,0],"sira":0,"bitti":false,"mesaj":"Ayşe turu aldı!","kalan":12,"sure":15,)"
              R"("sirali":true,"cark":false,"carkH":0,"carkMs":4500,"yl":[],"ys":0,"yk":-1,"es":0,"ek":-1,"ep":0,)"
              R"("t":[0,1,1,-1,0,-1,-1,-1,0],"hat":[0,4,8],"tur":1,"tt":2,"tb":true})");
    const DurumOkuyucu okunan(*jsonOku(metin));
    ayniGorunum(okunan, *m);
    EXPECT_EQ(okunan.oyuncular()[0]->avatar, 2'149'908'480'099);
}

TEST(XoxMotoru, RoundsAlternateTheStarterAndEndInADrawnGame)
{
    SanalSaat saat;
    // With carkiSecen given 1, seat 1 starts round 1: 0, 1 and 2 are its marks and win the top
    // row.
    auto m = carkiSecen<XoxMotoru>(1, AyarHaritasi{{tur, 3}}, testOyunculari({false, false}));
    EXPECT_EQ(m->sira(), 1);
    oyna(*m, {0, 3, 1, 4, 2});
    EXPECT_TRUE(m->turBitti());
    EXPECT_EQ(m->puan(), (std::vector<int>{0, 1}));
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 2 turu aldı!"));

    // Rounds are separated by a 2500 ms pause, so at 2499 ms round 1 is still shown.
    saat.ilerlet(2499);
    EXPECT_EQ(m->tur(), 1) << "the board stays frozen during the pause";
    saat.ilerlet(1);
    EXPECT_EQ(m->tur(), 2);
    // Round 2 starts with seat 0, the other seat.
    EXPECT_EQ(m->sira(), 0);
    EXPECT_EQ(isaretSayisi(*m), 0);
    EXPECT_TRUE(m->hat().empty());
    EXPECT_TRUE(m->mesaj().isEmpty());

    oyna(*m, {0, 1, 2, 4, 3, 5, 7, 6, 8});  // the ninth cell makes no line
    EXPECT_TRUE(m->turBitti());
    EXPECT_FALSE(m->bitti());
    EXPECT_EQ(m->mesaj(), QStringLiteral("Beraberlik."));
    EXPECT_EQ(m->puan(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(m->hat().empty());

    // Round 3 goes back to seat 1, and seat 0's marks 3, 4 and 5 win it.
    saat.ilerlet(2500);
    EXPECT_EQ(m->tur(), 3);
    EXPECT_EQ(m->sira(), 1);
    oyna(*m, {0, 3, 1, 4, 8, 5});  // the second mover wins
    EXPECT_TRUE(m->bitti());
    // One round each gives equal points, so the game ends as a draw with no timer left.
    EXPECT_EQ(m->puan(), (std::vector<int>{1, 1}));
    EXPECT_EQ(m->mesaj(), QStringLiteral("Berabere!"));
    EXPECT_EQ(saat.bekleyenSayisi(), 0u);
}

TEST(XoxMotoru, NinthCellDecidesTheRoundByMoveOrByTimeOut)
{
    SanalSaat saat;
    struct Durum {
        std::vector<int> sekizHamle;
        bool zamanAsimi;
        std::vector<int> hat;
    };
    const std::vector<int> kazanc{0, 1, 5, 2, 6, 3, 7, 4};  // 8 then completes 6-7-8
    // Seat 0's 8 together with 0, 2, 3 and 7, against seat 1's 1, 4, 5 and 6, makes no line.
    const std::vector<int> beraberlik{0, 1, 2, 4, 3, 5, 7, 6};
    for (const Durum& d : {Durum{kazanc, false, {6, 7, 8}}, Durum{kazanc, true, {6, 7, 8}},
                           Durum{beraberlik, false, {}}, Durum{beraberlik, true, {}}}) {
        // A single round with a 5 s turn, so the ninth mark ends the game either way.
        auto m = carkiSecen<XoxMotoru>(0, AyarHaritasi{{tur, 1}, {sure, 5}}, testOyunculari({false, false}));
        for (const int h : d.sekizHamle)
            ASSERT_TRUE(m->hamle(h));
        // On time-out the only free cell is 8, so the automatic move matches playing it.
        if (d.zamanAsimi) {
            saat.ilerlet(4999);
            EXPECT_EQ(isaretSayisi(*m), 8);
            saat.ilerlet(1);
        } else {
            EXPECT_TRUE(m->hamle(8));
        }
        EXPECT_EQ(m->tahta()[8], 0);
        EXPECT_TRUE(m->bitti()) << "one round ends the game at once";
        EXPECT_EQ(saat.bekleyenSayisi(), 0u);
        EXPECT_EQ(m->hat(), d.hat);
        EXPECT_EQ(m->puan()[0], d.hat.empty() ? 0 : 1);
        EXPECT_EQ(m->mesaj(), d.hat.empty() ? QStringLiteral("Berabere!") : QStringLiteral("Oyuncu 1 kazandı!"));
    }
}

TEST(XoxMotoru, TimeOutMarksARandomFreeCellAndSaysSo)
{
    SanalSaat saat;
    // Seat 1 starts with a 7 s turn.
    auto m = carkiSecen<XoxMotoru>(1, AyarHaritasi{{sure, 7}}, testOyunculari({false, false}));
    EXPECT_EQ(m->kalan(), 7);
    saat.ilerlet(6999);
    // With 1 ms left, kalan still reads 1.
    EXPECT_EQ(m->kalan(), 1);
    EXPECT_EQ(isaretSayisi(*m), 0);
    saat.ilerlet(1);
    EXPECT_EQ(isaretSayisi(*m), 1);
    // The automatic mark was seat 1's, so seat 0 moves next.
    EXPECT_EQ(m->sira(), 0);
    EXPECT_EQ(m->kalan(), 7) << "the next turn has a fresh timer";
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 2: süre doldu, otomatik hamle."));
    int bos = 0;
    // Plays the first free cell as seat 0; the time-out text must remain.
    while (m->tahta()[bos] != -1)
        ++bos;
    ASSERT_TRUE(m->hamle(bos));
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 2: süre doldu, otomatik hamle.")) << "stays until the round ends";
}

TEST(XoxMotoru, RefusedMovesChangeNothing)
{
    SanalSaat saat;
    // Without carkiSecen the wheel still spins. Comparing the written map before and after shows
    // that a refusal changed nothing.
    XoxMotoru cark(AyarHaritasi{{tur, 2}}, testOyunculari({false, false}));
    const std::string carkta = jsonYaz(cark.durumJson());
    EXPECT_FALSE(cark.hamle(4)) << "the wheel spins";
    EXPECT_EQ(jsonYaz(cark.durumJson()), carkta);

    auto m = carkiSecen<XoxMotoru>(0, AyarHaritasi{{tur, 2}}, testOyunculari({false, false}));
    oyna(*m, {4});
    const auto reddedilir = [&](int hucre, const char* neden) {
        const std::string once = jsonYaz(m->durumJson());
        EXPECT_FALSE(m->hamle(hucre)) << neden;
        EXPECT_EQ(jsonYaz(m->durumJson()), once) << neden;
    };
    reddedilir(4, "taken cell");
    reddedilir(9, "cell 9");
    reddedilir(-1, "cell -1");
    // After these moves seat 0 holds 4, 1 and 7, a vertical line that ends round 1.
    oyna(*m, {0, 1, 3, 7});
    ASSERT_TRUE(m->turBitti());
    // At 1000 ms into the 2500 ms pause moves are still refused; 1500 ms more starts round 2.
    saat.ilerlet(1000);
    reddedilir(2, "pause between rounds");
    saat.ilerlet(1500);
    // Round 2 starts with seat 1, which wins with 4, 1 and 7 and ends the two-round game.
    oyna(*m, {4, 0, 1, 3, 7});
    ASSERT_TRUE(m->bitti());
    reddedilir(2, "game over");
}

TEST(XoxMotoru, BotTakesItsWinBeforeBlockingAndBlocksTheFirstThreat)
{
    SanalSaat saat;
    struct Durum {
        const char* ad;
        std::vector<int> hamleler;  // from the starter; the bot moves next
        int botKoltuk;
        int beklenen;
    };
    // In the first case seat 0 holds 0 and 1 against 3 and 4, and should play 2 rather than block
    // at 5. In the second, seat 0 holds 0, 3 and 4, so both 6 and 8 complete a line, and bot seat
    // 1 must take 6.
    const Durum durumlar[] = {
        {"own win over block", {0, 3, 1, 4}, 0, 2},
        {"first of two threats", {0, 5, 3, 7, 4}, 1, 6},
    };
    for (const auto& d : durumlar) {
        for (const int seviye : {1, 2}) {
            auto oyuncular = testOyunculari({false, false});
            auto m = carkiSecen<XoxMotoru>(0, AyarHaritasi{{tur, 2}, {bot, seviye}}, oyuncular);
            for (std::size_t i = 0; i < d.hamleler.size(); ++i) {
                if (i + 1 == d.hamleler.size())
                    oyuncular[d.botKoltuk]->bot = true;  // plans the bot at the next turn start
                ASSERT_TRUE(m->hamle(d.hamleler[i]));
            }
            const int once = isaretSayisi(*m);
            // Advances the clock until the bot's mark appears.
            ASSERT_TRUE(kosulaKadar(saat, [&] { return isaretSayisi(*m) > once; }));
            EXPECT_EQ(m->tahta()[d.beklenen], d.botKoltuk) << d.ad << ", level " << seviye;
        }
    }
}

TEST(XoxMotoru, SettingsAreReadWithFallbacksAndRanges)
{
    SanalSaat saat;
    struct Durum {
        AyarHaritasi ayarlar;
        int toplamTur;
        int sure;
    };
    // Defaults are 3 rounds and 20 s. In these cases rounds of 0 or -4 become 1 and 12 becomes 9,
    // while turn lengths of 5 and 300 are kept.
    const Durum durumlar[] = {
        {{}, 3, 20},
        {{{tur, 0}, {sure, 5}}, 1, 5},
        {{{tur, -4}}, 1, 20},
        {{{tur, 12}, {sure, 300}}, 9, 300},
    };
    for (const auto& d : durumlar) {
        XoxMotoru m(d.ayarlar, testOyunculari({false, false}));
        EXPECT_EQ(m.toplamTur(), d.toplamTur);
        // The turn length is read after carkBitir, when the first turn starts.
        m.carkBitir();
        EXPECT_EQ(m.sure(), d.sure);
        EXPECT_EQ(m.kalan(), d.sure);
    }
}

TEST(XoxMotoru, NeedsExactlyTwoPlayers)
{
    // Zero, one and three players all throw logic_error with the same message.
    for (const std::size_t n : {0u, 1u, 3u}) {
        try {
            XoxMotoru m({}, testOyunculari(std::vector<bool>(n, false)));
            ADD_FAILURE() << n << " players accepted";
        } catch (const std::logic_error& hata) {
            EXPECT_STREQ(hata.what(), "XOX tam 2 oyuncuyla oynanır.");
        }
    }
}

TEST(XoxMotoru, DisposeDuringThePauseOrABotWaitStopsEverything)
{
    SanalSaat saat;
    auto m = carkiSecen<XoxMotoru>(0, AyarHaritasi{{tur, 3}}, testOyunculari({false, true}));
    int bildirim = 0;
    m->dinle(m.get(), [&] { ++bildirim; });
    oyna(*m, {4});  // the bot's move is pending now
    m->dispose();
    saat.ilerlet(60'000);
    // After dispose the bot never marks: there is one mark and a single notification, both from
    // cell 4.
    EXPECT_EQ(isaretSayisi(*m), 1);
    EXPECT_EQ(bildirim, 1);

    // A second game is disposed during the pause after seat 0 wins round 1; it never reaches round
    // 2 and leaves no timer pending.
    auto ikinci = carkiSecen<XoxMotoru>(0, AyarHaritasi{{tur, 3}}, testOyunculari({false, false}));
    oyna(*ikinci, {0, 3, 1, 4, 2});
    ikinci->dispose();
    saat.ilerlet(60'000);
    EXPECT_EQ(ikinci->tur(), 1);
    EXPECT_EQ(saat.bekleyenSayisi(), 0u);
}
