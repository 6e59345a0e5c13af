// The saying games: the pool, rounds and puzzles of the four variants, their
// answers, jokers, hints, scores and texts, the boxes and the state map, and
// bot games of every variant on the real sayings.
#include "cekirdek/motor_surucusu.h"
#include "cekirdek/ozel_sozluk.h"

#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/soz_motoru.h"
#include "soru_bankasi/metin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>

// Test names and failures show the variant, not its bytes.
void PrintTo(SozKip kip, std::ostream* os)
{
    // Indexed by the enumerator's integer value, so the names must stay in the order eksikHarf,
    // eksikKelime, joker, karisik that the rest of this file also assumes (maratonAdi and the
    // state map's "kip":2 for joker); a new variant needs a name here too.
    static const char* const adlar[] = {"eksikHarf", "eksikKelime", "joker", "karisik"};
    *os << adlar[static_cast<int>(kip)];
}

namespace {

// Setting keys for the AyarHaritasi initializers below.
const QString kategori = QStringLiteral("kategori");
const QString joker = QStringLiteral("joker");
const QString deneme = QStringLiteral("deneme");
const QString kipAyari = QStringLiteral("kip");

// Lowercase only, because it is compared with box letters from harfler and with cozumHarfleri,
// which the tests treat as lowercase.
const QString unluler = QStringLiteral("aeıioöuü");

// Every box in order, its letter or "_" for a blank one.
QString harfler(const SozMotoru& m)
{
    // Words are joined with no separator, so a word boundary is not visible: "O da kalem" with its
    // last word hidden reads "oda_____", eight characters for eight boxes.
    QString sonuc;
    for (const auto& kelime : m.kutular()) {
        for (const Kutu& kutu : kelime)
            sonuc += kutu.harf.value_or(QStringLiteral("_"));
    }
    return sonuc;
}

// Swaps the mixed consonants into the solution's order, one pair at a time.
void siraylaTakasla(SozMotoru& m, const QString& cozum)
{
    // Relies on the engine ending the round once the boxes match the solution; each pass puts at
    // least box i right, so the loop makes at most one pass per box.
    while (!m.turBitti()) {
        const QString simdi = harfler(m);
        // i is the first box that differs from the solution. For cozum "kalem" and boxes "malek",
        // i = 0.
        const auto i = std::mismatch(simdi.begin(), simdi.end(), cozum.begin()).first - simdi.begin();
        qsizetype j = i + 1;
        // Looks for a later box holding the letter box i needs but skips any box that already
        // holds its own right letter. This matters with repeated consonants, where the letter is
        // found in a box it belongs to. In "malek", j walks 1, 2, 3 and stops at 4 ('k', where 'm'
        // belongs), and the swap gives "kalem".
        while (simdi.at(j) != cozum.at(i) || simdi.at(j) == cozum.at(j))
            ++j;
        // A swap is two selections, the first box and then the second; the engine swaps them on
        // the second call.
        m.takas(static_cast<int>(i));
        m.takas(static_cast<int>(j));
    }
}

// Same order as harfler, so index p of both refers to the same box.
std::vector<KutuRengi> renkler(const SozMotoru& m)
{
    std::vector<KutuRengi> sonuc;
    for (const auto& kelime : m.kutular()) {
        for (const Kutu& kutu : kelime)
            sonuc.push_back(kutu.renk);
    }
    return sonuc;
}

// Number of boxes with no letter yet.
int bos(const SozMotoru& m)
{
    return static_cast<int>(harfler(m).count(QLatin1Char('_')));
}

// The solution in the same joined, box-by-box form as harfler, so the two strings can be compared
// position by position once a round ends.
QString cozumHarfleri(const SozMotoru& m)
{
    return metin::harfListesi(m.cozumMetni()).join(QString());
}

// Runs the clock until the round ends (a race round by its time-out).
void turuBitir(SanalSaat& saat, SozMotoru& m)
{
    // An ASSERT in a void helper returns only from this helper, so a caller's loop keeps running
    // after the failure is recorded.
    ASSERT_TRUE(kosulaKadar(saat, [&] { return m.turBitti(); }));
}

// Plays every round to its end, the host asking for the next one, and gives
// each round's saying.
QStringList turlariOyna(SanalSaat& saat, SozMotoru& m)
{
    // The saying is read after the round ends and before sonrakiTur, because while a round runs
    // cozumMetni is empty (see the last test).
    QStringList sozler;
    while (!m.bitti()) {
        turuBitir(saat, m);
        sozler << m.cozumMetni();
        m.sonrakiTur();
    }
    return sozler;
}

std::unique_ptr<SozMotoru> ilkKoltuk(SozKip kip, const AyarHaritasi& ayarlar, const std::vector<bool>& botlar,
                                     const SozListesi& liste)
{
    // Seat 0 is the starting seat; tests that use this helper rely on sira() being 0 at the first
    // move. The list goes by reference, so it must outlive the engine.
    return carkiSecen<SozMotoru>(0, ayarlar, testOyunculari(botlar), kip, std::cref(liste));
}

}  // namespace

TEST(SozMotoru, ThePoolTakesTheCategoryAndUsesEverySayingBeforeAnyComesAgain)
{
    SanalSaat saat;
    // Each saying line is a prefix letter, "|" and the saying; the first argument is the other
    // text OzelSozluk takes.
    OzelSozluk veri(QStringLiteral("ev\n"),
                    QStringLiteral("A|Damlaya damlaya göl olur\nD|Ağzı kulaklarında\nA|Su\nI|Kırmızı elma\n"
                                   "S|Bu söz otuz harften çok daha uzun bir sözdür\n"));
    // One human seat, so every round is played out; sure 1 lets each round end quickly by
    // time-out.
    const auto oyna = [&](qint64 kat, int turSayisi) {
        SozMotoru m({{kategori, kat}, {tur, turSayisi}, {sure, 1}}, testOyunculari({false}), SozKip::eksikHarf,
                    veri.liste);
        return turlariOyna(saat, m);
    };
    // Only one saying fits category 1, so the pool hands it out again rather than running dry.
    EXPECT_EQ(oyna(1, 2), QStringList(2, QStringLiteral("Damlaya damlaya göl olur")))
        << "Su has fewer than four letters";
    // Only a long adjective phrase: the whole list, long ones included, in
    // passes that use every saying once.
    const QStringList hepsi = oyna(4, 8);
    // Eight rounds over the four sayings that qualify make two full passes; each four-round slice
    // must hold four different sayings.
    ASSERT_EQ(hepsi.size(), 8);
    // With exactly four qualifying sayings, each pass must also contain the long one.
    for (const int gecis : {0, 4}) {
        const QStringList bolum = hepsi.mid(gecis, 4);
        EXPECT_EQ(QSet<QString>(bolum.begin(), bolum.end()).size(), 4) << bolum.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(bolum.contains(QStringLiteral("Su")));
    }
    // Under category 9 the three rounds draw three different sayings, and the one of more than
    // thirty letters is never among them.
    const QStringList herhangi = oyna(9, 3);
    EXPECT_EQ(QSet<QString>(herhangi.begin(), herhangi.end()).size(), 3) << "9 means every category";
    EXPECT_FALSE(herhangi.contains(QStringLiteral("Bu söz otuz harften çok daha uzun bir sözdür")));
}

TEST(SozMotoru, RoundCountsAndTheFirstHumanSeatOfARaceRound)
{
    SanalSaat saat;
    OzelSozluk veri(QStringLiteral("ev\n"), QStringLiteral("A|Damlaya damlaya göl olur\n"));
    const struct {
        SozKip kip;
        qint64 tur;
        int toplam;
    } tablo[] = {{SozKip::eksikHarf, 2, 6}, {SozKip::eksikKelime, 2, 6}, {SozKip::karisik, 2, 6},
                 {SozKip::joker, 2, 2},     {SozKip::joker, 0, 1},       {SozKip::karisik, 0, 0}};
    for (const auto& s : tablo) {
        SozMotoru m({{tur, s.tur}}, testOyunculari({true, true, true}), s.kip, veri.liste);
        EXPECT_EQ(m.toplamTur(), s.toplam) << static_cast<int>(s.kip) << " " << s.tur;
    }

    // Seat 0 is a bot and seats 1 and 2 are human. With sure 1, each race round ends by time-out
    // with no answer.
    SozMotoru m({{tur, 2}, {sure, 1}}, testOyunculari({true, false, false}), SozKip::eksikHarf, veri.liste);
    std::vector<int> siralar;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(m.tur(), i);
        siralar.push_back(m.sira());
        turuBitir(saat, m);
        EXPECT_EQ(m.turNotu(), QStringLiteral("Süre doldu, kimse bilemedi."));
        // The next round comes by itself 5 s later.
        saat.ilerlet(4999);
        EXPECT_TRUE(m.turBitti());
        saat.ilerlet(1);
    }
    // The reported seat is never the bot's seat 0 in these four rounds.
    EXPECT_EQ(siralar, (std::vector<int>{1, 1, 2, 1}));
}

TEST(SozMotoru, MissingLettersLeaveAtLeastTwoShownAndTwoHidden)
{
    SanalSaat saat;
    OzelSozluk veri(QStringLiteral("ev\n"), QStringLiteral("A|Ağzı kulaklarında\nD|Ev su\n"));
    std::map<QString, std::set<int>> gizliSayilari;
    // Sixty rounds for one seat over two sayings, so each saying is drawn many times and the
    // random number of hidden letters can be sampled.
    SozMotoru m({{tur, 60}, {sure, 1}}, testOyunculari({false}), SozKip::eksikHarf, veri.liste);
    while (!m.bitti()) {
        const int gizli = bos(m);
        const auto renk = renkler(m);
        // Every blank box, and only a blank box, carries the vurgu colour.
        EXPECT_EQ(std::count(renk.begin(), renk.end(), KutuRengi::vurgu), gizli);
        turuBitir(saat, m);
        gizliSayilari[m.cozumMetni()].insert(gizli);
        EXPECT_EQ(bos(m), 0) << "the round's end shows every letter";
        m.sonrakiTur();
    }
    // "Ev su" has four letters, so keeping two shown and two hidden leaves exactly two blanks
    // every time.
    EXPECT_EQ(gizliSayilari[QStringLiteral("Ev su")], (std::set<int>{2}));
    const auto& uzun = gizliSayilari[QStringLiteral("Ağzı kulaklarında")];
    // "Ağzı kulaklarında" has 16 letters: the blank count must lie in 2..14 and take more than
    // three different values across its rounds.
    EXPECT_GE(*uzun.begin(), 2);
    EXPECT_LE(*uzun.rbegin(), 14);
    EXPECT_GT(uzun.size(), 3u);
}

TEST(SozMotoru, AMissingWordIsAnsweredAloneOrWithTheWholeSaying)
{
    SanalSaat saat;
    OzelSozluk veri(QStringLiteral("ev\n"),
                    QStringLiteral("I|O da kalem\nA|Damlaya damlaya göl olur\nA|Kırmızı elma\nS|O bu şu\n"));
    // The missing word alone in capitals with punctuation, and the whole saying in lowercase with
    // a doubled space; both must be accepted.
    for (const char* cevap : {"KALEM!", "o da  kalem"}) {
        SozMotoru m({{kategori, 3}}, testOyunculari({false, false}), SozKip::eksikKelime, veri.liste);
        EXPECT_EQ(harfler(m), QStringLiteral("oda_____")) << "the only word of three letters or more";
        EXPECT_EQ(m.secenekler(), QStringList{QStringLiteral("kalem")}) << "the pool has no other word";
        EXPECT_TRUE(m.cevapVer(QString::fromUtf8(cevap), 1)) << cevap;
        EXPECT_TRUE(m.cozuldu());
        // An answer at virtual time 0 scores the full 10 (see the race score table).
        EXPECT_EQ(m.puan()[1], 10);
    }

    // Options come from the pool's words of 3+ letters within one letter of
    // the missing word's length, each once; the other settings do not matter.
    for (int i = 0; i < 30; ++i) {
        // kipAyari alternates 0 and 1, and secenekli() must follow it. sure 1 lets turuBitir end
        // the round by time-out.
        SozMotoru m({{kipAyari, i % 2}, {sure, 1}}, testOyunculari({false}), SozKip::eksikKelime, veri.liste);
        EXPECT_EQ(m.secenekli(), i % 2 == 1);
        const QString gorunen = harfler(m);
        turuBitir(saat, m);
        const QString cozum = cozumHarfleri(m);
        // Rebuilds the missing word from the boxes that were blank at the start, using the letters
        // revealed at the end, since both strings follow box order.
        QString eksik;
        for (qsizetype p = 0; p < gorunen.size(); ++p) {
            if (gorunen.at(p) == QLatin1Char('_'))
                eksik += cozum.at(p);
        }
        const QStringList& secenek = m.secenekler();
        EXPECT_TRUE(secenek.contains(eksik)) << eksik.toStdString();
        EXPECT_EQ(QSet<QString>(secenek.begin(), secenek.end()).size(), secenek.size());
        EXPECT_LE(secenek.size(), 4);
        // Every word of three or more letters among the four sayings, listed once; "O bu şu" adds
        // none.
        const QStringList havuz{QStringLiteral("kalem"), QStringLiteral("damlaya"), QStringLiteral("göl"),
                                QStringLiteral("olur"), QStringLiteral("kırmızı"), QStringLiteral("elma")};
        for (const QString& s : secenek) {
            if (s == eksik)
                continue;
            EXPECT_TRUE(havuz.contains(s)) << s.toStdString();
            EXPECT_LE(std::abs(s.size() - eksik.size()), 1) << s.toStdString() << " for " << eksik.toStdString();
        }
        // A missing word of one letter has no other word within one letter of its length that is
        // at least three letters long.
        if (eksik.size() == 1) {
            EXPECT_EQ(secenek, QStringList{eksik}) << "a word of one letter gets no wrong option";
        }
    }
}

TEST(SozMotoru, RaceScoresFollowTheTimeLeftAndTheJokersUsed)
{
    OzelSozluk veri(QStringLiteral("ev\n"), QStringLiteral("A|Kaldırımlarda\n"));
    const struct {
        qint64 gecen;
        int jokerler;
        int puan;
    } tablo[] = {{10'000, 0, 9}, {10'000, 2, 7}, {39'000, 6, 1}, {0, 0, 10}, {20'000, 1, 7}};
    for (const auto& s : tablo) {
        SCOPED_TRACE(s.jokerler);
        SanalSaat saat;
        SozMotoru m({{joker, 3}, {sure, 40}}, testOyunculari({false, false}), SozKip::eksikKelime, veri.liste);
        saat.ilerlet(s.gecen);
        for (int j = 0; j < s.jokerler; ++j)
            m.jokerKullan(j % 2);
        // "Kaldırımlarda" is one word of 13 letters, all hidden at the start; each joker opens
        // exactly one.
        ASSERT_EQ(bos(m), 13 - s.jokerler);
        EXPECT_TRUE(m.cevapVer(QStringLiteral("kaldırımlarda"), 1));
        EXPECT_EQ(m.puan(), (std::vector<int>{0, s.puan}));
        // Seats are named from 1, so seat 1 is "Oyuncu 2".
        EXPECT_EQ(m.turNotu(), QStringLiteral("Oyuncu 2 ilk bildi: +%1 puan").arg(s.puan));
        // The second right answer is late.
        EXPECT_FALSE(m.cevapVer(QStringLiteral("kaldırımlarda"), 0));
        EXPECT_EQ(m.puan()[0], 0);
    }
}

TEST(SozMotoru, ARaceJokerOpensALetterForAllButNeverTheLastBlankOne)
{
    SanalSaat saat;
    OzelSozluk veri(QStringLiteral("ev\n"), QStringLiteral("A|Ev ve su\n"));
    SozMotoru m({}, testOyunculari({false, false, true}), SozKip::eksikKelime, veri.liste);
    // Two blanks: the hidden word is one of the two-letter words.
    ASSERT_EQ(bos(m), 2);
    // Jokers from the bot seat and from a seat that does not exist must leave the whole state
    // unchanged.
    const std::string once = jsonYaz(m.durumJson());
    m.jokerKullan(2);  // a bot's seat
    m.jokerKullan(7);  // no seat
    EXPECT_EQ(jsonYaz(m.durumJson()), once);

    m.jokerKullan(1);
    EXPECT_EQ(bos(m), 1);
    // Each seat starts with two jokers; only seat 1 has spent one.
    EXPECT_EQ(m.jokerHak(), (std::vector<int>{2, 1, 2}));
    EXPECT_EQ(m.mesaj(), QStringLiteral("Oyuncu 2 joker kullandı: bir harf açıldı."));
    const auto renk = renkler(m);
    // The letter opened by the joker is shown in sari.
    EXPECT_EQ(std::count(renk.begin(), renk.end(), KutuRengi::sari), 1);
    // This joker would open the last blank, so it is refused and seat 0 keeps both of its jokers.
    m.jokerKullan(0);
    EXPECT_EQ(bos(m), 1) << "the last blank letter stays";
    EXPECT_EQ(m.jokerHak(), (std::vector<int>{2, 1, 2}));

    // A wrong answer costs nothing; on a device without its own seat it says so.
    EXPECT_FALSE(m.cevapVer(QStringLiteral("ev ve şu"), 0));
    EXPECT_EQ(m.mesaj(), QStringLiteral("Olmadı, tekrar dene."));
    // yl() records the wrong answer with the seat's name and the answer in lowercase.
    EXPECT_EQ(m.yl().back(), QStringLiteral("Oyuncu 1: ev ve şu"));
    // Once yerelKoltuk is set, calls with no seat argument act for seat 1.
    m.yerelKoltuk = 1;
    m.jokerKullan();
    EXPECT_EQ(m.benimJokerHak(), 1);
    EXPECT_FALSE(m.cevapVer(QStringLiteral("yok")));
    // The seatless wrong answer is counted in yk() but does not replace the earlier message.
    EXPECT_EQ(m.yk(), 1);
    EXPECT_EQ(m.mesaj(), QStringLiteral("Olmadı, tekrar dene.")) << "left as it was on the host";
}

TEST(SozMotoru, TheJokerGameSaysLettersInTurnWithLives)
{
    SanalSaat saat;
    OzelSozluk veri(QStringLiteral("ev\n"), QStringLiteral("A|Kara kara\n"));
    auto m = ilkKoltuk(SozKip::joker, {{can, 2}}, {false, false}, veri.liste);
    // All eight letters of "Kara kara" start hidden in vurgu.
    EXPECT_EQ(harfler(*m), QStringLiteral("________"));
    EXPECT_EQ(renkler(*m), std::vector<KutuRengi>(8, KutuRengi::vurgu));
    EXPECT_TRUE(m->kalp());
    // 9 s pass before the first letter, so kalan() returning 40 shows the timer restarts after a
    // right letter.
    saat.ilerlet(9000);

    m->harfSoyle(QStringLiteral("a"));
    // One point per occurrence: "a" appears four times in "kara kara".
    EXPECT_EQ(m->mesaj(), QStringLiteral("A var: +4 puan"));
    EXPECT_EQ(m->puan(), (std::vector<int>{4, 0}));
    EXPECT_EQ(m->sira(), 0);
    EXPECT_EQ(m->kalan(), 40) << "the same seat with a fresh timer";

    // No letter, or one already said: the same text, and neither a life nor
    // the turn is lost.
    for (const char* girdi : {"a", "", "ab", "7", "q", " k"}) {
        SCOPED_TRACE(girdi);
        m->harfSoyle(QString::fromUtf8(girdi));
        EXPECT_EQ(m->mesaj(), QStringLiteral("Bu harf zaten söylendi."));
        EXPECT_EQ(m->can(), (std::vector<int>{2, 2}));
        EXPECT_EQ(m->sira(), 0);
        EXPECT_TRUE(m->yanlis().isEmpty());
    }
    // Uppercase input is accepted; "k" occurs twice, for +2.
    m->harfSoyle(QStringLiteral("K"));
    EXPECT_EQ(m->mesaj(), QStringLiteral("K var: +2 puan"));
    m->harfSoyle(QStringLiteral("i"));
    // A missing letter costs the speaker a life and passes the turn to seat 1.
    EXPECT_EQ(m->mesaj(), QStringLiteral("İ yok: Oyuncu 1 1 can kaybetti."));
    EXPECT_EQ(m->can(), (std::vector<int>{1, 2}));
    EXPECT_EQ(m->sira(), 1);
    EXPECT_EQ(m->ys(), 1);
    // Seat 1's wrong letter passes the turn back to seat 0, the only other seat.
    m->harfSoyle(QStringLiteral("z"));
    EXPECT_EQ(m->sira(), 0);

    // Letters travel joined in the order they were opened or said.
    const Json oyun = oyunKismi(*m);
    // Both the opened and the right letters are "ak" in the order said; the wrong ones are "iz".
    EXPECT_EQ(oyun["acik"], "ak");
    EXPECT_EQ(oyun["dogru"], "ak");
    EXPECT_EQ(oyun["yanlis"], "iz");

    // "r" is the last hidden letter: +2 for its two occurrences plus the 5-point completion bonus
    // shown in turNotu, 4 + 2 + 2 + 5 = 13 in all.
    m->harfSoyle(QStringLiteral("r"));
    EXPECT_TRUE(m->turBitti());
    EXPECT_TRUE(m->cozuldu());
    EXPECT_EQ(m->turNotu(), QStringLiteral("Oyuncu 1 tamamladı: +5 puan"));
    EXPECT_EQ(m->puan(), (std::vector<int>{4 + 2 + 2 + 5, 0}));
    EXPECT_EQ(harfler(*m), QStringLiteral("karakara"));
    // A solved joker saying shows every box in sari.
    EXPECT_EQ(renkler(*m), std::vector<KutuRengi>(8, KutuRengi::sari));
    EXPECT_EQ(m->cozumMetni(), QStringLiteral("Kara kara"));
}

// A said or opened letter shows in Turkish capitals: "i" and "İ" as "İ",
// "ı" and "I" as "I"; the player's name stays as it is written.
TEST(SozMotoru, TheJokerGamesLettersShowInTurkishCapitals)
{
    SanalSaat saat;
    struct Satir {
        const char* soz;
        std::vector<const char*> once;  // right letters said first
        const char* harf;  // none: a joker
        const char* mesaj;
    };
    // "Bir iki" holds three dotted i's (+3), and "Kırk kır" holds two dotless ı's (+2). In each
    // joker row the letters said beforehand leave one hidden letter, which the joker opens at a
    // cost of 3.
    const Satir tablo[] = {
        {"Bir iki", {}, "i", "İ var: +3 puan"},
        {"Bir iki", {}, "İ", "İ var: +3 puan"},
        {"Bir iki", {}, "ı", "I yok: ilkay 1 can kaybetti."},
        {"Bir iki", {}, "I", "I yok: ilkay 1 can kaybetti."},
        {"Kırk kır", {}, "ı", "I var: +2 puan"},
        {"Kırk kır", {}, "I", "I var: +2 puan"},
        {"Kırk kır", {}, "i", "İ yok: ilkay 1 can kaybetti."},
        {"Kırk kır", {}, "İ", "İ yok: ilkay 1 can kaybetti."},
        {"Bir iki", {"b", "r", "k"}, nullptr, "Joker: İ açıldı (−3 puan)."},
        {"Kırk kır", {"k", "r"}, nullptr, "Joker: I açıldı (−3 puan)."},
    };
    for (const Satir& s : tablo) {
        SCOPED_TRACE(std::string(s.soz) + " / " + (s.harf ? s.harf : "joker"));
        OzelSozluk veri(QStringLiteral("ev\n"), QStringLiteral("A|") + QString::fromUtf8(s.soz) + QLatin1Char('\n'));
        OyuncuListesi oyuncular = testOyunculari({false, false});
        // A lowercase name shows that only the letter is capitalised in the message.
        oyuncular[0]->ad = QStringLiteral("ilkay");
        auto m = carkiSecen<SozMotoru>(0, AyarHaritasi{{can, 2}}, oyuncular, SozKip::joker, std::cref(veri.liste));
        for (const char* harf : s.once)
            m->harfSoyle(QString::fromUtf8(harf));
        // Right letters keep the turn, so seat 0 still moves.
        ASSERT_EQ(m->sira(), 0);
        if (s.harf)
            m->harfSoyle(QString::fromUtf8(s.harf));
        else
            m->jokerKullan();
        EXPECT_EQ(m->mesaj(), QString::fromUtf8(s.mesaj));
        m->dispose();
    }
}

TEST(SozMotoru, WhenTheLastLifeGoesNobodyKnewIt)
{
    SanalSaat saat;
    OzelSozluk veri(QStringLiteral("ev\n"), QStringLiteral("A|Kara kara\n"));
    // One life each over three seats.
    auto m = ilkKoltuk(SozKip::joker, {{can, 1}}, {false, false, false}, veri.liste);
    m->harfSoyle(QStringLiteral("z"));
    EXPECT_EQ(m->sira(), 1);
    // The guess is made by seat 1, whose turn it is after seat 0's miss; a wrong saying costs a
    // life like a wrong letter.
    EXPECT_FALSE(m->sozuBil(QStringLiteral("Kara kuru")));
    EXPECT_EQ(m->mesaj(), QStringLiteral("Söz yanlış: Oyuncu 2 1 can kaybetti."));
    EXPECT_EQ(m->yl().back(), QStringLiteral("Oyuncu 2: kara kuru"));
    // Seat 2 times out and loses the last remaining life, so the round ends unsolved.
    saat.ilerlet(40'000);  // a time-out takes the last life
    EXPECT_TRUE(m->turBitti());
    EXPECT_FALSE(m->cozuldu());
    EXPECT_EQ(m->turNotu(), QStringLiteral("Kimse bilemedi."));
    EXPECT_EQ(m->mesaj(), QStringLiteral("Süre doldu: Oyuncu 3 1 can kaybetti."));
    EXPECT_EQ(harfler(*m), QStringLiteral("karakara"));
    // The unsolved end reveals every letter but keeps them in vurgu, not in the sari of a solve.
    EXPECT_EQ(renkler(*m), std::vector<KutuRengi>(8, KutuRengi::vurgu));
}

TEST(SozMotoru, TheSayingGuessedScoresTenAndAJokerCostsThree)
{
    SanalSaat saat;
    OzelSozluk veri(QStringLiteral("ev\n"), QStringLiteral("A|Kara kara\n"));
    auto m = ilkKoltuk(SozKip::joker, {}, {false, false}, veri.liste);
    // Case and punctuation are ignored when the whole saying is guessed.
    EXPECT_TRUE(m->sozuBil(QStringLiteral("KARA, kara!")));
    EXPECT_EQ(m->turNotu(), QStringLiteral("Oyuncu 1 sözü bildi: +10 puan"));
    EXPECT_EQ(m->puan(), (std::vector<int>{10, 0}));

    auto j = ilkKoltuk(SozKip::joker, {}, {false, false}, veri.liste);
    // "k" occurs twice for +2; the joker's −3 then stops at 0.
    j->harfSoyle(QStringLiteral("k"));
    j->jokerKullan();
    EXPECT_EQ(j->puan(), (std::vector<int>{0, 0})) << "never below 0";
    EXPECT_EQ(j->jokerHak(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(j->mesaj().endsWith(QStringLiteral(" açıldı (−3 puan).")));
    // After "k", two different letters are still hidden; if one joker leaves the round running, a
    // second one finishes it.
    if (!j->turBitti()) {
        // One hidden letter left: the joker completes the saying, no bonus.
        j->jokerKullan();
        EXPECT_EQ(j->jokerHak(), (std::vector<int>{0, 2}));
    }
    EXPECT_TRUE(j->turBitti());
    EXPECT_TRUE(j->cozuldu());
    EXPECT_EQ(j->turNotu(), QStringLiteral("Söz jokerle tamamlandı."));
    EXPECT_EQ(j->puan(), (std::vector<int>{0, 0}));
    // After the round has ended, a joker changes nothing.
    j->jokerKullan();
    EXPECT_EQ(j->jokerHak(), (std::vector<int>{0, 2}));
}

// A device that skips the screen may send any text: one longer than an answer
// can be is refused unread, costing no life and listing no wrong answer.
TEST(SozMotoru, AnOverlongGuessOrAnswerIsRefusedUnread)
{
    SanalSaat saat;
    OzelSozluk veri(QStringLiteral("ev\n"), QStringLiteral("A|Kara kara\n"));
    // Ten copies of the ten-character "kara kara " plus "x" make 101 characters, one more than
    // cevapSiniri by the assertion below.
    const QString uzun = QStringLiteral("kara kara ").repeated(10) + QStringLiteral("x");
    ASSERT_EQ(uzun.size(), SozGorunumu::cevapSiniri + 1);
    for (const SozKip kip : {SozKip::joker, SozKip::eksikHarf}) {
        auto m = ilkKoltuk(kip, {}, {false, false}, veri.liste);
        const Json once = m->durumJson();
        int bildirim = 0;
        // Counts notifications, so a refusal must neither change the state nor announce a change.
        m->dinle(m.get(), [&] { ++bildirim; });
        EXPECT_FALSE(kip == SozKip::joker ? m->sozuBil(uzun) : m->cevapVer(uzun));
        EXPECT_EQ(m->durumJson(), once);
        EXPECT_EQ(bildirim, 0);
        // The longest allowed one is read: a wrong guess costs its life.
        const QString sinirda = uzun.left(SozGorunumu::cevapSiniri);
        EXPECT_FALSE(kip == SozKip::joker ? m->sozuBil(sinirda) : m->cevapVer(sinirda));
        // In both variants the wrong guess at the limit is counted in ys().
        EXPECT_EQ(m->ys(), 1);
        m->dispose();
    }
}

TEST(SozMotoru, ConsonantsAreSwappedHintedAndSubmitted)
{
    SanalSaat saat;
    OzelSozluk veri(QStringLiteral("ev\n"), QStringLiteral("A|Sakla samanı gelir zamanı\n"));
    // The saying's 22 letters with no spaces, holding 12 consonants.
    const QString cozum = QStringLiteral("saklasamanıgelirzamanı");
    auto m = ilkKoltuk(SozKip::karisik, {}, {false, false}, veri.liste);
    const QString ilk = harfler(*m);
    ASSERT_NE(ilk, cozum);
    // The first arrangement leaves every vowel in place; which consonants happen to match is left
    // to chance.
    for (qsizetype p = 0; p < cozum.size(); ++p) {
        const bool unlu = unluler.contains(cozum.at(p));
        EXPECT_EQ(unlu, ilk.at(p) == cozum.at(p) && unlu) << "vowels stay in place";
    }
    // A vowel cannot be selected; a consonant is selected and unselected.
    const std::string once = jsonYaz(m->durumJson());
    // Box 1 is a vowel and -1 and 99 are out of range, so none of them selects anything.
    m->takas(1);
    m->takas(-1);
    m->takas(99);
    EXPECT_EQ(jsonYaz(m->durumJson()), once);
    m->takas(0);
    EXPECT_EQ(renkler(*m)[0], KutuRengi::sari);
    // Selecting the same box again unselects it, back to mavi.
    m->takas(0);
    EXPECT_EQ(renkler(*m)[0], KutuRengi::mavi);

    // Two hints lock two boxes in yesil, each no longer selectable and holding the solution's
    // letter for its konum.
    m->ipucu();
    m->ipucu();
    auto kutular = m->kutular();
    int kilitli = 0;
    for (const auto& kelime : kutular) {
        for (const Kutu& kutu : kelime) {
            if (kutu.renk == KutuRengi::yesil) {
                ++kilitli;
                EXPECT_FALSE(kutu.secilebilir);
                EXPECT_EQ(kutu.harf, QString(cozum.at(kutu.konum)));
            }
        }
    }
    ASSERT_EQ(kilitli, 2);
    // Put the rest in order by hand: 12 consonants less 2 × 2 hints.
    siraylaTakasla(*m, cozum);
    // 12 consonants less 2 points for each of the two hints gives +8.
    EXPECT_EQ(m->turNotu(), QStringLiteral("Oyuncu 1 çözdü: +8 puan"));
    EXPECT_EQ(harfler(*m), cozum);
    EXPECT_EQ(renkler(*m), std::vector<KutuRengi>(cozum.size(), KutuRengi::yesil));

    // Three consonants and two hints still give a point.
    OzelSozluk kisa(QStringLiteral("ev\n"), QStringLiteral("A|Kalem\n"));
    // Repeated ten times because the shuffle differs; 3 − 2 × 2 would be negative, yet a solve
    // still scores 1.
    for (int i = 0; i < 10; ++i) {
        auto k = ilkKoltuk(SozKip::karisik, {}, {false}, kisa.liste);
        while (!k->turBitti())
            k->ipucu();
        EXPECT_EQ(k->puan()[0], 1);
    }
}

TEST(SozMotoru, AWrongSubmissionPassesTheSameArrangementOn)
{
    SanalSaat saat;
    OzelSozluk veri(QStringLiteral("ev\n"), QStringLiteral("A|Sakla samanı gelir zamanı\n"));
    // deneme 1 gives each seat one submission.
    auto m = ilkKoltuk(SozKip::karisik, {{deneme, 1}}, {false, false, false}, veri.liste);
    m->ipucu();
    m->takas(0);
    const QString dizilim = harfler(*m);
    m->kontrolEt();
    EXPECT_EQ(m->mesaj(), QStringLiteral("Yanlış sıralama: Oyuncu 1 bilemedi, sıra geçti."));
    EXPECT_EQ(m->sira(), 1);
    EXPECT_EQ(m->ys(), 1);
    // The wrong arrangement stays as it was for the next seat, and the selection made with
    // takas(0) is cleared.
    EXPECT_EQ(harfler(*m), dizilim);
    const auto renk = renkler(*m);
    EXPECT_EQ(std::count(renk.begin(), renk.end(), KutuRengi::sari), 0) << "the selection is cleared";
    // The default 40 s runs out for seat 1, which also passes the turn.
    saat.ilerlet(40'000);
    EXPECT_EQ(m->mesaj(), QStringLiteral("Süre doldu: Oyuncu 2 bilemedi, sıra geçti."));
    // Seat 2's wrong submission leaves no seat with a try, so the round ends unsolved and all 22
    // boxes turn vurgu.
    m->kontrolEt();
    EXPECT_TRUE(m->turBitti());
    EXPECT_EQ(m->turNotu(), QStringLiteral("Kimse bilemedi, söz açıldı."));
    EXPECT_TRUE(m->mesaj().isEmpty());
    EXPECT_EQ(m->puan(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(renkler(*m), std::vector<KutuRengi>(22, KutuRengi::vurgu));
}

TEST(SozMotoru, OneRepeatedConsonantStartsInOrder)
{
    SanalSaat saat;
    OzelSozluk veri(QStringLiteral("ev\n"), QStringLiteral("A|Nane nine\n"));
    auto m = ilkKoltuk(SozKip::karisik, {}, {false}, veri.liste);
    // The only consonant is n, so every shuffle is already the solution; +4 is one point for each
    // of its four consonants, with no hints.
    EXPECT_EQ(harfler(*m), QStringLiteral("nanenine"));
    m->kontrolEt();
    EXPECT_EQ(m->turNotu(), QStringLiteral("Oyuncu 1 çözdü: +4 puan"));
}

// A saying keeps its circumflex vowels where they are shown, and its
// puzzle reads them as the plain letters a player types: no letter is lost
// from the boxes, every box holds a letter of the keyboard, and each variant
// is solved its own way.
TEST(SozMotoru, ASayingWithCircumflexVowelsIsSolvedInEveryVariantAndShownWithThem)
{
    SanalSaat saat;
    const QString soz = QStringLiteral("Millî kâr sükûtla gelir");
    const QString cozum = QStringLiteral("millikarsükutlagelir");
    OzelSozluk veri(QStringLiteral("ev\n"), QStringLiteral("A|") + soz + QLatin1Char('\n'));
    for (const SozKip kip : {SozKip::eksikHarf, SozKip::eksikKelime, SozKip::joker, SozKip::karisik}) {
        SCOPED_TRACE(testing::PrintToString(kip));
        auto m = ilkKoltuk(kip, {}, {false}, veri.liste);
        // 20 boxes: the circumflex vowels count as the plain letters of the solution.
        ASSERT_EQ(harfler(*m).size(), cozum.size()) << "a box for every letter";
        switch (kip) {
        case SozKip::eksikHarf:
            EXPECT_TRUE(m->cevapVer(QStringLiteral("millî kâr sükûtla gelir"), 0)) << "typed with its circumflexes";
            break;
        case SozKip::eksikKelime:
            EXPECT_TRUE(m->cevapVer(QStringLiteral("milli kar sükutla gelir"), 0)) << "typed on the keyboard";
            break;
        case SozKip::joker:
            // Repeated letters are refused as already said, which costs nothing, so saying every
            // letter in order solves it.
            for (const QChar c : cozum)
                m->harfSoyle(QString(c));
            break;
        case SozKip::karisik:
            siraylaTakasla(*m, cozum);
            break;
        }
        EXPECT_TRUE(m->cozuldu());
        EXPECT_EQ(harfler(*m), cozum);
        EXPECT_EQ(m->cozumMetni(), soz) << "shown as written";
        m->dispose();
    }
}

// With two seats and a round each, the start wheel, which never stops twice
// at the same seat, gives each seat a round, whatever the pool's shuffle
// drew before it.
TEST(SozMotoru, WithTwoSeatsAndARoundEachTheWheelStartsEachSeatOnce)
{
    SanalSaat saat;
    const QStringList sozler{QStringLiteral("A|Damlaya damlaya göl olur"), QStringLiteral("A|Sakla samanı gelir zamanı"),
                             QStringLiteral("D|Kulak asmak"), QStringLiteral("A|Kâr zararın kardeşidir"),
                             QStringLiteral("D|Göz atmak"), QStringLiteral("A|Bin bilsen de bir bilene danış")};
    // Each extra saying changes what the pool's shuffle draws before the wheel spins.
    for (qsizetype n = 1; n <= sozler.size(); ++n) {
        SCOPED_TRACE(n);
        OzelSozluk veri(QStringLiteral("ev\n"), sozler.mid(0, n).join(QLatin1Char('\n')));
        // tur 1 with two seats gives two karisik rounds.
        SozMotoru m({{tur, 1}}, testOyunculari({false, false}), SozKip::karisik, veri.liste);
        std::set<int> baslayanlar;
        while (!m.bitti()) {
            // The starting seat is read only once the wheel has stopped.
            ASSERT_TRUE(kosulaKadar(saat, [&] { return !m.carkAktif(); }));
            baslayanlar.insert(m.sira());
            while (!m.turBitti())
                m.ipucu();
            m.sonrakiTur();
        }
        EXPECT_EQ(baslayanlar, (std::set<int>{0, 1}));
        m.dispose();
    }
}

TEST(SozMotoru, ActionsOfOtherVariantsDoNothing)
{
    SanalSaat saat;
    OzelSozluk veri(QStringLiteral("ev\n"), QStringLiteral("A|Kara kara\n"));
    for (const SozKip kip : {SozKip::eksikHarf, SozKip::eksikKelime, SozKip::joker, SozKip::karisik}) {
        auto m = ilkKoltuk(kip, {}, {false, false}, veri.liste);
        const std::string once = jsonYaz(m->durumJson());
        // Each block calls only the actions that belong to other variants; eksikHarf and
        // eksikKelime keep jokers and answers, so only karisik gets those two.
        if (kip != SozKip::karisik) {
            m->takas(0);
            m->ipucu();
            m->kontrolEt();
        }
        if (kip != SozKip::joker) {
            m->harfSoyle(QStringLiteral("a"));
            EXPECT_FALSE(m->sozuBil(QStringLiteral("kara kara")));
        }
        if (kip == SozKip::karisik) {
            m->jokerKullan();
            EXPECT_FALSE(m->cevapVer(QStringLiteral("kara kara")));
        }
        m->sonrakiTur();  // the round still runs
        EXPECT_EQ(jsonYaz(m->durumJson()), once) << static_cast<int>(kip);
    }
}

TEST(SozMotoru, TheStateMapListsTheGameKeysInOrder)
{
    SanalSaat saat;
    OzelSozluk veri(QStringLiteral("ev\n"), QStringLiteral("D|Ev su\n"));
    auto m = ilkKoltuk(SozKip::joker, {}, {false, false}, veri.liste);
    // The state map must carry exactly these game keys in this order.
    durumBicimi(*m, {"kip", "yaris", "kategori", "tur", "toplam", "turBitti", "cozuldu", "turNotu", "cozum", "kutular",
                     "secenekler", "secenekli", "acik", "dogru", "yanlis", "jokerHak"});
    m->harfSoyle(QStringLiteral("e"));
    // After "e": the first box has letter "e", colour 3 and n 0; the rest are null with colour 1;
    // n runs 0..3 across both words; cozum stays empty while the round runs.
    EXPECT_EQ(oyunAnahtarlari(*m),
              R"({"kip":2,"yaris":false,"kategori":"Deyim","tur":0,"toplam":2,"turBitti":false,"cozuldu":false,)"
              R"("turNotu":"","cozum":"","kutular":[[{"h":"e","r":3,"d":false,"n":0},{"h":null,"r":1,"d":false,"n":1}],)"
              R"([{"h":null,"r":1,"d":false,"n":2},{"h":null,"r":1,"d":false,"n":3}]],"secenekler":[],)"
              R"("secenekli":false,"acik":"e","dogru":"e","yanlis":"","jokerHak":[2,2]})");
}

TEST(SozMotoru, ABoxIsReadBackFromItsWireForm)
{
    const struct {
        const char* json;
        std::optional<Kutu> kutu;
    } tablo[] = {
        {R"({"r":7})", Kutu{std::nullopt, KutuRengi::mavi, false, 0}},
        {R"({"r":-2})", Kutu{std::nullopt, KutuRengi::normal, false, 0}},
        {R"({"r":2.9})", Kutu{std::nullopt, KutuRengi::yesil, false, 0}},
        {R"({"d":"true"})", Kutu{std::nullopt, KutuRengi::normal, false, 0}},
        {R"({"h":"ş","r":null,"d":true,"n":12})", Kutu{QStringLiteral("ş"), KutuRengi::normal, true, 12}},
        {R"({"h":3})", std::nullopt},
        {R"({"r":"1"})", std::nullopt},
        {R"({"n":[]})", std::nullopt},
    };
    for (const auto& s : tablo) {
        SCOPED_TRACE(s.json);
        const auto kutu = Kutu::jsondan(*jsonOku(s.json));
        EXPECT_EQ(kutu, s.kutu);
        if (kutu) {
            // Writing out any accepted box and reading it back must give the same box.
            EXPECT_EQ(Kutu::jsondan(kutu->json()), kutu) << "round trip";
        }
    }
}

TEST(SozMotoru, TheHardJokerBotSaysTheMostFrequentHiddenLetterAndRarelyBlunders)
{
    SanalSaat saat;
    // u occurs four times; k and r occur twice each.
    OzelSozluk veri(QStringLiteral("ev\n"), QStringLiteral("A|Kuru kuru\n"));
    int ilk = 0;
    int hata = 0;
    const int oyunlar = 400;
    for (int i = 0; i < oyunlar; ++i) {
        auto m = ilkKoltuk(SozKip::joker, {{QStringLiteral("bot"), 2}}, {true, false}, veri.liste);
        // Waits until the bot has said its first letter, right or wrong.
        ASSERT_TRUE(kosulaKadar(saat, [&] { return !m->acik().isEmpty() || !m->yanlis().isEmpty(); }));
        // a and e are not in the saying: i comes first of its letters.
        ilk += m->acik() == QStringList{QStringLiteral("k")} ? 0 : 1;
        // A first "a", absent from the saying, counts as a blunder; out of 400 games, 6 to 39
        // blunders are allowed.
        hata += m->yanlis() == QStringList{QStringLiteral("a")} ? 1 : 0;
    }
    // "aeilnrk…": with no blunder the bot says r before k and u.
    EXPECT_EQ(ilk, oyunlar);
    EXPECT_GT(hata, 5);
    EXPECT_LT(hata, 40);
}

namespace {

// Checks every change of a saying game: the boxes number the letters in
// order; while a round runs the puzzle keeps its variant's shape (blanks of
// the race games, opened letters of the joker game, consonants moved only
// among consonant boxes); when it ends every letter is shown and is the
// saying's, what was shown during the round agrees with it, the options hold
// the missing word, and a solve by hints is one swap from the last
// arrangement seen.
class SozDenetci {
public:
    // Registers its listener at construction, so it must be built before play begins to see every
    // change.
    explicit SozDenetci(SozMotoru& m)
        : _m(m)
    {
        m.dinle(&m, [this] { denetle(); });
    }

    // Read by botOyunlari after the game: rounds seen ending, and how many of them were solved.
    int cozulen = 0;
    int turlar = 0;

    void denetle()
    {
        // The end itself changes nothing of the last round.
        if (_m.carkAktif() || _m.bitti())
            return;
        const QString simdi = harfler(_m);
        // Box konum values must number the letters 0, 1, 2, … across all words in reading order.
        int p = 0;
        for (const auto& kelime : _m.kutular()) {
            for (const Kutu& kutu : kelime)
                ASSERT_EQ(kutu.konum, p++);
        }
        if (!_m.turBitti()) {
            // A new round, or no history yet, starts a fresh history.
            if (_tur != _m.tur() || _gecmis.empty()) {
                _tur = _m.tur();
                _gecmis.clear();
            }
            // Only changed arrangements are kept, so _gecmis.back() is the last one seen before
            // the end.
            if (_gecmis.empty() || _gecmis.back() != simdi)
                _gecmis.push_back(simdi);
            _calisirken(simdi);
            return;
        }
        // Later notifications about the same finished round are ignored, so each round is counted
        // and checked once.
        if (_bitenTur == _m.tur())
            return;
        _bitenTur = _m.tur();
        ++turlar;
        cozulen += _m.cozuldu() ? 1 : 0;
        _bitince(simdi);
    }

    void sonuDenetle() const
    {
        // Called even when the game did not finish; this assertion then records it.
        ASSERT_TRUE(_m.bitti());
        EXPECT_EQ(turlar, _m.toplamTur());
        // After the last round, tur() equals the round count rather than the last index.
        EXPECT_EQ(_m.tur(), _m.toplamTur());
    }

private:
    void _calisirken(const QString& simdi) const
    {
        const auto n = simdi.size();
        const auto bosluk = simdi.count(QLatin1Char('_'));
        switch (_m.kip()) {
        case SozKip::eksikHarf:
            EXPECT_GE(bosluk, 1);  // jokers never open the last one
            // At least two letters shown, and at least one still blank.
            EXPECT_LE(bosluk, n - 2);
            break;
        case SozKip::eksikKelime: {
            int bosKelime = 0;
            // Exactly one word still has a blank box.
            for (const auto& kelime : _m.kutular())
                bosKelime += std::any_of(kelime.begin(), kelime.end(), [](const Kutu& k) { return !k.harf; }) ? 1 : 0;
            EXPECT_EQ(bosKelime, 1);
            break;
        }
        case SozKip::joker:
            // Every letter shown must be one of the opened letters.
            for (const QChar c : simdi) {
                if (c != QLatin1Char('_')) {
                    EXPECT_TRUE(_m.acik().contains(QString(c)));
                }
            }
            for (int can : _m.can())
                EXPECT_GE(can, 0);
            break;
        case SozKip::karisik: {
            EXPECT_EQ(bosluk, 0);
            // The round's first arrangement is the reference for vowel places and for the letter
            // multiset.
            QString a = _gecmis.front();
            QString b = simdi;
            for (qsizetype i = 0; i < n; ++i) {
                EXPECT_EQ(unluler.contains(a.at(i)), unluler.contains(b.at(i)));
                if (unluler.contains(a.at(i))) {
                    EXPECT_EQ(a.at(i), b.at(i)) << "a vowel moved";
                }
            }
            // Sorting both strings compares letter multisets, so any move other than a swap among
            // the same letters fails.
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            EXPECT_EQ(a, b) << "only a permutation of the consonants";
            break;
        }
        }
    }

    void _bitince(const QString& simdi) const
    {
        const QString cozum = cozumHarfleri(_m);
        EXPECT_EQ(simdi, cozum) << "the end shows the saying";
        // No saying with fewer than SozMotoru::enAzHarf letters is played.
        EXPECT_GE(cozum.size(), SozMotoru::enAzHarf);
        for (const QString& gorulen : _gecmis) {
            for (qsizetype i = 0; i < gorulen.size(); ++i) {
                const QChar c = gorulen.at(i);
                // In karisik only the vowels were fixed during the round; in the other variants
                // every letter shown must be the solution's.
                if (_m.kip() == SozKip::karisik) {
                    if (unluler.contains(cozum.at(i))) {
                        EXPECT_EQ(c, cozum.at(i));
                    }
                } else if (c != QLatin1Char('_')) {
                    EXPECT_EQ(c, cozum.at(i)) << "a shown letter that is not the saying's";
                }
            }
        }
        switch (_m.kip()) {
        case SozKip::eksikKelime: {
            QString eksik;
            for (qsizetype i = 0; i < cozum.size(); ++i) {
                // The first arrangement's blanks mark the missing word's boxes.
                if (_gecmis.front().at(i) == QLatin1Char('_'))
                    eksik += cozum.at(i);
            }
            EXPECT_TRUE(_m.secenekler().contains(eksik)) << eksik.toStdString();
            EXPECT_LE(_m.secenekler().size(), 4);
            break;
        }
        case SozKip::joker:
            for (const QString& h : _m.acik())
                EXPECT_TRUE(cozum.contains(h));
            for (const QString& h : _m.yanlis())
                EXPECT_FALSE(cozum.contains(h));
            break;
        case SozKip::karisik:
            // The turn note starting with seat 0's name marks a solve by seat 0, and only a human
            // seat 0 solves through hints.
            if (_m.cozuldu() && _m.turNotu().startsWith(_m.oyuncular()[0]->ad + QStringLiteral(" ")) && !_m.oyuncular()[0]->bot) {
                // Solved by the hints of seat 0: one swap from the last arrangement.
                int fark = 0;
                for (qsizetype i = 0; i < cozum.size(); ++i)
                    fark += _gecmis.back().at(i) != cozum.at(i) ? 1 : 0;
                // History stops before the end, so the last arrangement differs from the solution
                // by the one final swap, two boxes.
                EXPECT_EQ(fark, 2);
            }
            break;
        case SozKip::eksikHarf:
            break;
        }
    }

    SozMotoru& _m;
    // -1 makes round 0 count as new on the first notification.
    int _tur = -1;
    int _bitenTur = -1;
    std::vector<QString> _gecmis;
};

struct VaryantSonucu {
    int oyun = 0;
    int tur = 0;
    int cozulen = 0;
};

// Bots of one level to the end; in the games played in turns the host asks
// for the next round, and with ipucuyla seat 0 is a human who solves the
// mixed consonants by hints.
VaryantSonucu botOyunlari(SozKip kip, int seviye, int oyunSayisi, bool ipucuyla = false)
{
    SanalSaat saat;
    VaryantSonucu sonuc;
    for (int i = 0; i < oyunSayisi; ++i) {
        // Seat counts cycle 2, 3, 4.
        const int koltuk = 2 + i % 3;
        std::vector<bool> botlar(static_cast<std::size_t>(koltuk), true);
        // With ipucuyla, seat 0 is the human; otherwise every seat is a bot.
        botlar[0] = !ipucuyla;
        // Category 0..4, tur 1 or 2 and sure 20, 30 or 40 s vary with i. No list is passed here;
        // the callers load SozListesi::ben() first.
        SozMotoru m({{QStringLiteral("bot"), seviye}, {kategori, i % 5}, {tur, 1 + i % 2}, {sure, 20 + i % 3 * 10}},
                    testOyunculari(botlar), kip);
        SozDenetci denetci(m);
        // Each poll lets the human seat take a hint on its turn and, in games played in turns, has
        // the host start the next round once one ends.
        const bool bitti = kosulaKadar(saat, [&] {
            if (ipucuyla && m.benimSiram())
                m.ipucu();
            if (!m.yaris() && m.turBitti())
                m.sonrakiTur();
            return m.bitti();
        });
        EXPECT_TRUE(bitti) << "game " << i;
        denetci.sonuDenetle();
        // Stops at the first unfinished or failing game, so sonuc counts only games that passed.
        if (!bitti || testing::Test::HasFailure())
            break;
        ++sonuc.oyun;
        sonuc.tur += denetci.turlar;
        sonuc.cozulen += denetci.cozulen;
    }
    return sonuc;
}

class SozMaratonu : public testing::TestWithParam<std::tuple<SozKip, int>> {};

std::string maratonAdi(const testing::TestParamInfo<std::tuple<SozKip, int>>& bilgi)
{
    // Same order as PrintTo's names, indexed by the enumerator value.
    static const char* const kipler[] = {"EksikHarf", "EksikKelime", "JokerSoz", "KarisikSessiz"};
    static const char* const seviyeler[] = {"Kolay", "Orta", "Zor"};
    return std::string(kipler[static_cast<int>(std::get<0>(bilgi.param))]) + "_" + seviyeler[std::get<1>(bilgi.param)];
}

}  // namespace

TEST_P(SozMaratonu, BotGamesOnTheRealSayingsToTheEnd)
{
    ASSERT_TRUE(SozListesi::ben().yukle());
    const auto [kip, seviye] = GetParam();
    const int oyunlar = maratonOyunSayisi(60);
    const VaryantSonucu s = botOyunlari(kip, seviye, oyunlar);
    EXPECT_EQ(s.oyun, oyunlar);
    std::printf("%d games, %d rounds, %d solved\n", s.oyun, s.tur, s.cozulen);
    // At least one round over all the games must be solved.
    EXPECT_GT(s.cozulen, 0);
}

// Four variants times levels 0..2 make twelve instances.
INSTANTIATE_TEST_SUITE_P(Varyantlar, SozMaratonu,
                         testing::Combine(testing::Values(SozKip::eksikHarf, SozKip::eksikKelime, SozKip::joker,
                                                          SozKip::karisik),
                                          testing::Range(0, 3)),
                         maratonAdi);

TEST(SozIpucuMaratonu, MarathonOfMixedConsonantsSolvedByHints)
{
    ASSERT_TRUE(SozListesi::ben().yukle());
    const int oyunlar = maratonOyunSayisi(60);
    const VaryantSonucu s = botOyunlari(SozKip::karisik, 1, oyunlar, true);
    EXPECT_EQ(s.oyun, oyunlar);
    // Hints must solve more than a third of the rounds played.
    EXPECT_GT(s.cozulen, s.tur / 3);
}

// What the TV preview builds its samples with: the round's saying solves a
// race for the seat that sends it, and a joker game played in turns starts
// at the seat it is given; a race has no turn to give.
TEST(SozMotoru, TheRoundsSayingSolvesItAndTheTurnIsGiven)
{
    SanalSaat saat;
    OzelSozluk veri(QStringLiteral("ev\n"), QStringLiteral("A|Damlaya damlaya göl olur\n"));
    SozMotoru yaris({{tur, 2}}, testOyunculari({false, false, false}), SozKip::eksikHarf, veri.liste);
    // sozMetni gives the saying while the round runs, though cozumMetni stays empty.
    EXPECT_EQ(yaris.sozMetni(), QStringLiteral("Damlaya damlaya göl olur"));
    EXPECT_EQ(yaris.cozumMetni(), QString()) << "the views still see nothing of it";
    const int sira = yaris.sira();
    // A race has no turn to give, so siraVer leaves sira unchanged.
    yaris.siraVer((sira + 1) % 3);
    EXPECT_EQ(yaris.sira(), sira);
    EXPECT_TRUE(yaris.cevapVer(yaris.sozMetni(), 1));
    EXPECT_TRUE(yaris.cozuldu());
    EXPECT_GT(yaris.puan()[1], 0);

    // The wheel is set to seat 2, and siraVer(0) then moves the turn to seat 0.
    auto m = carkiSecen<SozMotoru>(2, {{tur, 1}, {can, 3}}, testOyunculari({false, false, false}), SozKip::joker,
                                   veri.liste);
    m->siraVer(0);
    EXPECT_EQ(m->sira(), 0);
    EXPECT_TRUE(m->benimSiram());
    m->harfSoyle(QStringLiteral("a"));
    // "a" occurs three times in each "damlaya" and nowhere else, so it scores 6.
    EXPECT_EQ(m->puan()[0], 6);
    EXPECT_EQ(m->sira(), 0) << "a right letter keeps the turn";
    m->harfSoyle(QStringLiteral("z"));
    // can 3 drops to 2 and the turn passes to seat 1.
    EXPECT_EQ(m->can()[0], 2);
    EXPECT_EQ(m->sira(), 1);
}
