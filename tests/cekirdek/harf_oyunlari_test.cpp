// The word ladder and the word chain: their checks and refusal texts, passes
// and lives, the words the game writes itself, and whole bot games on the
// real dictionary.
#include "altyapi/rastgele.h"
#include "altyapi/sanal_saat.h"
#include "altyapi/varliklar.h"
#include "cekirdek/motor_surucusu.h"
#include "cekirdek/ozel_sozluk.h"
#include "oyun_cekirdegi/harf_degistir_motoru.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "oyun_cekirdegi/zincir_motoru.h"
#include "soru_bankasi/anlamlar.h"
#include "soru_bankasi/metin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>
#include <string>

namespace {

const QString zincir = QStringLiteral("zincir");
const QString hedef = QStringLiteral("hedef");

// A ladder around kale, the only word with three neighbours, so every game
// starts from it: bale, kule and kala lead nowhere else, kare goes on to kara.
const QString merdivenSozlugu = QStringLiteral("kale\nbale\nkule\nkare\nkala\nkara\nkalem\n");
// A chain from kalem, the only word of 5 or 4 letters whose last letter
// begins three words (masa, mavi, mert).
const QString zincirSozlugu = QStringLiteral("kalem\nmasa\nmavi\nmert\ntavuk\nkedi\naraba\nev\n");

std::optional<QString> yaz(HarfOyunuMotoru& m, const char* yazi)
{
    return m.gonder(QString::fromUtf8(yazi));
}

void kabul(HarfOyunuMotoru& m, std::initializer_list<const char*> kelimeler)
{
    for (const char* kelime : kelimeler)
        ASSERT_EQ(yaz(m, kelime), std::nullopt) << kelime;
}

struct Ret {
    const char* yazi;
    const char* metin;
};

// Each typed word is refused with its text: the status line shows it, the
// wrong-answer log names the writer, and the turn, its timer, the lives and
// the steps stay as they were.
void reddedilir(SanalSaat& saat, HarfOyunuMotoru& m, std::initializer_list<Ret> tablo)
{
    saat.ilerlet(3000);
    for (const Ret& r : tablo) {
        SCOPED_TRACE(r.yazi);
        const int sira = m.sira();
        const int kalan = m.kalan();
        const auto canlar = m.can();
        const auto adimlar = m.merdiven().size();
        const int ys = m.ys();
        EXPECT_EQ(yaz(m, r.yazi), QString::fromUtf8(r.metin));
        EXPECT_EQ(m.mesaj(), QString::fromUtf8(r.metin));
        EXPECT_EQ(m.ys(), ys + 1);
        EXPECT_EQ(m.yk(), sira);
        EXPECT_EQ(m.sira(), sira);
        EXPECT_EQ(m.kalan(), kalan);
        EXPECT_EQ(m.can(), canlar);
        EXPECT_EQ(m.merdiven().size(), adimlar);
    }
}

std::vector<MerdivenAdimi> adimlar(std::initializer_list<MerdivenAdimi> liste)
{
    return liste;
}

}  // namespace

TEST(HarfDegistirMotoru, TypedWordsAreCheckedInTheirOrder)
{
    SanalSaat saat;
    OzelSozluk veri(merdivenSozlugu);
    auto m = carkiSecen<HarfDegistirMotoru>(0, {}, testOyunculari({false, false}), std::ref(veri.sozluk));
    ASSERT_EQ(m->sonKelime(), QStringLiteral("kale"));
    reddedilir(saat, *m,
               {
                   {"kalem", "Kelime 4 harfli olmalı."},  // a word, but too long
                   {"xyzqw", "Kelime 4 harfli olmalı."},  // unknown and too long: the length comes first
                   {"KALE", "Tam 1 harf değişmeli."},      // the last word again: the count comes first
                   {"kura", "Tam 1 harf değişmeli."},
                   {"kalz", "Böyle bir kelime yok."},
               });
    EXPECT_EQ(m->yl().back(), QStringLiteral("Oyuncu 1: kalz"));
    kabul(*m, {" Kare! "});
    kabul(*m, {"kara"});
    reddedilir(saat, *m, {{"kare", "Bu kelime zaten kullanıldı."}});
    EXPECT_EQ(m->merdiven(), adimlar({{QStringLiteral("kale"), -1, -1},
                                      {QStringLiteral("kare"), 0, 2},
                                      {QStringLiteral("kara"), 1, 3}}));
    EXPECT_EQ(m->puan(), (std::vector<int>{1, 1}));
}

// The first words of a length look up two lists of the dictionary's cache,
// and the second look-up may grow the cache: at every size the cache may
// have reached before (other counts of the same length asked for first,
// over the cache's growth at 64 and 128 entries), the first words are the
// same.
TEST(HarfDegistirMotoru, FirstWordsHoldWhileTheCacheGrows)
{
    OzelSozluk bos(merdivenSozlugu);
    const QStringList beklenen = HarfDegistirMotoru::ilkKelimeler(bos.sozluk, 4);
    ASSERT_EQ(beklenen, QStringList{QStringLiteral("kale")});
    for (int dolu = 0; dolu <= 140; ++dolu) {
        SCOPED_TRACE(dolu);
        OzelSozluk veri(merdivenSozlugu);
        for (int i = 0; i < dolu; ++i)
            veri.sozluk.komsulular(4, 10 + i);
        EXPECT_EQ(HarfDegistirMotoru::ilkKelimeler(veri.sozluk, 4), beklenen);
    }
}

// A word no game draws (a rare word) is still a word a player may write,
// in the ladder and in the chain; the first word is drawn as before.
TEST(HarfOyunlari, AWordNoGameDrawsIsStillAccepted)
{
    SanalSaat saat;
    OzelSozluk merdiven(merdivenSozlugu, {}, {}, {}, QStringLiteral("hale\n"));
    auto m = carkiSecen<HarfDegistirMotoru>(0, {}, testOyunculari({false, false}), std::ref(merdiven.sozluk));
    ASSERT_EQ(m->sonKelime(), QStringLiteral("kale"));
    kabul(*m, {"hale"});
    OzelSozluk zincirli(zincirSozlugu, {}, {}, {}, QStringLiteral("mısır\n"));
    auto z = carkiSecen<ZincirMotoru>(0, {}, testOyunculari({false, false}), std::ref(zincirli.sozluk));
    ASSERT_EQ(z->sonKelime(), QStringLiteral("kalem"));
    kabul(*z, {"mısır"});
}

// Unfit words typed in both word games, checked against every word the real
// data accepts: each is refused like an unknown word (no step, no points)
// and has no meaning to show, while a fine word a stem rule could take for a
// form of an unfit stem (boks beside bok, yarar beside yarak, karınca beside
// karı) is accepted. Each row gets a dictionary of its own whose only first
// words lead to the typed word: the ladder's two differ from it in the last
// letter (each other's only neighbour, so the game can start from them), the
// chain's ends with its first letter.
TEST(HarfOyunlari, UnfitWordsAreRefusedLikeUnknownOnesAndFineLookalikesAccepted)
{
    struct Satir {
        QString kelime;
        bool kabul;
    };
    std::vector<Satir> tablo;
    for (const char* kelime :
         {"yarrak",     "taşaklı",     "ensest",    "striptiz",    "pornocu",   "pornografik", "kerhaneci",
          "gerizekalı", "moron",       "embesil",   "deyyus",      "piçlik",    "manyaklık",   "abazanlık",
          "salaklık",   "dangalaklık", "kaltaklık", "herifçioğlu", "itoğluit",  "çıfıt",       "yezit",
          "siyahi",     "pigme",       "tekfir",    "eroinman",    "kokainman", "morfinman",   "afyonkeş",
          "osurmak",    "boklu",       "boklamak",  "gebertmek",   "kahrolası", "aptallık",    "dövmek",
          "zehirlemek", "boğmak",      "şamar",     "suikast",     "idam",      "cinayet",     "eroin"})
        tablo.push_back({QString::fromUtf8(kelime), false});
    // fine words that begin with an unfit stem
    for (const char* kelime :
         {"boks", "boksör", "boğa", "yarar", "yaratık", "karın", "karınca", "araba", "arabacı", "acemi", "seksen",
          "memeli", "penisilin", "rakım", "rumuz", "kürdan", "idame", "şiir", "keşif"})
        tablo.push_back({QString::fromUtf8(kelime), true});
    ASSERT_TRUE(Sozluk::ben().yukle());
    // What the real data accepts, read before the dictionaries below take
    // the data folder's place.
    QString kabulEdilen = Sozluk::ben().kelimeler().join(QLatin1Char('\n'));
    kabulEdilen += QLatin1Char('\n')
                   + Varliklar::ben()
                         .metinOku(QStringLiteral("packages/soru_bankasi/assets/tr/yalniz_kabul.txt"))
                         .value_or(QString());
    for (const Satir& s : tablo)
        EXPECT_EQ(Anlamlar::ben().bul(s.kelime).result().has_value(), s.kabul) << s.kelime.toStdString();
    for (const Satir& s : tablo) {
        const QString& kelime = s.kelime;
        SCOPED_TRACE(kelime.toStdString());
        const QStringList merdivenBasi{kelime.chopped(1) + QLatin1Char('q'), kelime.chopped(1) + QLatin1Char('w')};
        const QString zincirBasi = QStringLiteral("qqqq") + kelime.at(0);
        const QStringList cekilen =
            merdivenBasi
            + QStringList{zincirBasi, kelime.at(0) + QStringLiteral("qqw"), kelime.at(0) + QStringLiteral("qwq"),
                          kelime.at(0) + QStringLiteral("wqq")};
        OzelSozluk veri(cekilen.join(QLatin1Char('\n')), {}, {}, {}, kabulEdilen);
        const std::optional<QString> beklenen =
            s.kabul ? std::nullopt : std::optional<QString>(QStringLiteral("Böyle bir kelime yok."));
        auto m = carkiSecen<HarfDegistirMotoru>(0, {{uzunluk, static_cast<int>(kelime.size())}},
                                                testOyunculari({false, false}), std::ref(veri.sozluk));
        ASSERT_TRUE(merdivenBasi.contains(m->sonKelime())) << m->sonKelime().toStdString();
        EXPECT_EQ(m->gonder(kelime), beklenen);
        EXPECT_EQ(m->merdiven().size(), s.kabul ? 2u : 1u);
        EXPECT_EQ(m->puan().at(0) > 0, s.kabul);
        auto z = carkiSecen<ZincirMotoru>(0, {}, testOyunculari({false, false}), std::ref(veri.sozluk));
        ASSERT_EQ(z->sonKelime(), zincirBasi);
        EXPECT_EQ(z->gonder(kelime), beklenen);
        EXPECT_EQ(z->merdiven().size(), s.kabul ? 2u : 1u);
    }
}

// The turn given to a seat after the wheel (the TV preview's ladder starts
// at seat 0): its timer starts afresh; a seat out of lives or outside the
// table is not given the turn.
TEST(HarfDegistirMotoru, TheTurnIsGivenToASeatStillIn)
{
    SanalSaat saat;
    OzelSozluk veri(merdivenSozlugu);
    auto m = carkiSecen<HarfDegistirMotoru>(1, {{can, 1}}, testOyunculari({false, false, false}),
                                            std::ref(veri.sozluk));
    saat.ilerlet(5000);
    m->siraVer(0);
    EXPECT_EQ(m->sira(), 0);
    EXPECT_EQ(m->kalan(), m->sure());
    kabul(*m, {"kare"});
    EXPECT_EQ(m->merdiven().back().kim, 0);
    EXPECT_EQ(m->sira(), 1);
    m->pas();
    EXPECT_TRUE(m->elendi(1));
    for (const int kim : {1, 3, -1}) {
        m->siraVer(kim);
        EXPECT_EQ(m->sira(), 2) << kim;
    }
}

TEST(HarfDegistirMotoru, ADeadEndScoresThreeMoreAndEndsTheGame)
{
    SanalSaat saat;
    OzelSozluk veri(merdivenSozlugu);
    auto m = carkiSecen<HarfDegistirMotoru>(1, {}, testOyunculari({false, false}), std::ref(veri.sozluk));
    kabul(*m, {"kule"});
    EXPECT_TRUE(m->bitti());
    EXPECT_EQ(m->puan(), (std::vector<int>{0, 4}));
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 2 çıkmaza soktu: +3 puan!"));
    EXPECT_EQ(saat.bekleyenSayisi(), 0u);
    // Said after the end: the end, not that a bot is to move.
    EXPECT_EQ(yaz(*m, "kare"), QStringLiteral("Oyun bitti."));
}

TEST(HarfDegistirMotoru, WhoMayWriteNow)
{
    SanalSaat saat;
    OzelSozluk veri(merdivenSozlugu);
    HarfDegistirMotoru cark({}, testOyunculari({false, false}), veri.sozluk);
    EXPECT_EQ(yaz(cark, "kare"), QStringLiteral("Başlayan oyuncu belirleniyor…"));
    auto m = carkiSecen<HarfDegistirMotoru>(0, {}, testOyunculari({true, false}), std::ref(veri.sozluk));
    EXPECT_EQ(yaz(*m, "kare"), QStringLiteral("Şimdi sıra robotta."));
    EXPECT_EQ(cark.ys() + m->ys(), 0) << "nothing is logged for a word that is not checked";
    EXPECT_EQ(m->merdiven().size(), 1u);
}

TEST(HarfDegistirMotoru, PassesCostLivesAndEveryoneHavingPassedTheGameWritesAWord)
{
    SanalSaat saat;
    OzelSozluk veri(merdivenSozlugu);
    auto m = carkiSecen<HarfDegistirMotoru>(0, {{can, 2}}, testOyunculari({false, false, false}), std::ref(veri.sozluk));
    m->pas();
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1 can kaybetti."));
    EXPECT_EQ(m->sira(), 1);
    saat.ilerlet(20'000);  // a time-out is a pass
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 2 can kaybetti."));
    EXPECT_EQ(m->can(), (std::vector<int>{1, 1, 2}));
    m->pas();
    // Every seat still in has passed: the game writes an unused neighbour that
    // can be continued (kare or kala, both lead to kara).
    ASSERT_EQ(m->merdiven().size(), 2u);
    const MerdivenAdimi yazilan = m->merdiven().back();
    EXPECT_TRUE(yazilan.kelime == QStringLiteral("kare") || yazilan.kelime == QStringLiteral("kala"))
        << yazilan.kelime.toStdString();
    EXPECT_EQ(yazilan.kim, -1);
    EXPECT_EQ(yazilan.degisen, yazilan.kelime == QStringLiteral("kare") ? 2 : 3);
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 3 can kaybetti. Kimse bilemedi: \"")
                              + metin::trBuyuk(yazilan.kelime) + QStringLiteral("\" otomatik yazıldı."));
    EXPECT_EQ(m->puan(), (std::vector<int>{0, 0, 0})) << "a word of the game scores nothing";
    EXPECT_EQ(m->sira(), 0);

    // The last lives: seats go out and are skipped; the game ends when one
    // seat is left.
    m->pas();
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1 elendi."));
    EXPECT_EQ(m->sira(), 1);
    m->pas();
    EXPECT_TRUE(m->bitti());
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 2 elendi."));
    EXPECT_EQ(saat.bekleyenSayisi(), 0u);
}

TEST(HarfDegistirMotoru, AtADeadEndNothingIsWrittenAndThePassesGoOn)
{
    SanalSaat saat;
    OzelSozluk veri(QStringLiteral("kale\nbale\nkule\nkare\nkala\n"));
    auto m = carkiSecen<HarfDegistirMotoru>(0, {}, testOyunculari({false, false, false}), std::ref(veri.sozluk));
    // kale's neighbours are all dead ends; the game writes one of them when
    // all have passed, and after that nothing.
    for (int i = 0; i < 3; ++i)
        m->pas();
    ASSERT_EQ(m->merdiven().size(), 2u);
    for (int i = 0; i < 3; ++i)
        m->pas();
    EXPECT_EQ(m->merdiven().size(), 2u);
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 3 can kaybetti."));
    EXPECT_EQ(m->can(), (std::vector<int>{1, 1, 1}));
}

// Words a player may write but no game draws lie one letter from every word
// of a ladder: pire has three of them and no drawn neighbour, kale's drawn
// neighbours lead only to them. The game never starts from pire; a word
// whose only continuations are such words is a dead end, so the bot after it
// writes none of them; and where the game itself wrote such a word, the bot
// passes while a player may still write one.
TEST(HarfDegistirMotoru, TheBotsAndTheGameWriteOnlyWordsTheGamesDraw)
{
    SanalSaat saat;
    OzelSozluk veri(QStringLiteral("kale\nbale\nkule\nkare\nkala\npire\n"), {}, {}, {},
                    QStringLiteral("kara\nbala\nkula\npare\npide\npine\n"));
    for (int i = 0; i < 40; ++i) {
        HarfDegistirMotoru m({}, testOyunculari({false, true}), veri.sozluk);
        ASSERT_EQ(m.sonKelime(), QStringLiteral("kale")) << "game " << i;
    }

    auto m = carkiSecen<HarfDegistirMotoru>(0, {{QStringLiteral("bot"), 2}}, testOyunculari({false, true}),
                                            std::ref(veri.sozluk));
    kabul(*m, {"kare"});
    EXPECT_TRUE(m->bitti());
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1 çıkmaza soktu: +3 puan!"));
    EXPECT_EQ(m->puan(), (std::vector<int>{4, 0}));
    EXPECT_EQ(m->merdiven().size(), 2u);

    auto y = carkiSecen<HarfDegistirMotoru>(0, {}, testOyunculari({false, false, false}), std::ref(veri.sozluk));
    for (int i = 0; i < 3; ++i)
        y->pas();
    ASSERT_EQ(y->merdiven().size(), 2u);
    const QString yazilan = y->sonKelime();
    ASSERT_TRUE(veri.sozluk.kelimeler().contains(yazilan)) << yazilan.toStdString();
    for (int seviye = 0; seviye <= 2; ++seviye) {
        for (int i = 0; i < 100; ++i)
            ASSERT_EQ(y->botKelimesi(seviye), std::nullopt) << "after " << yazilan.toStdString();
    }
    EXPECT_TRUE(y->kullanilmamisKomsular(yazilan).isEmpty());
    kabul(*y, {yazilan == QStringLiteral("bale") ? "bala" : yazilan == QStringLiteral("kule") ? "kula" : "kara"});
}

namespace {

// Made-up words for the first-word kinds. A grid: "mo" + one of 13
// consonants + one of 4 vowels, 52 words of 15 neighbours each, all of which
// go on. Paths of three: "xx" + aa, ab, bb for a doubled letter x; the two
// ends lead to the middle, which goes on to the other end, and the middle
// leads only to ends, each a dead end after it.
QStringList izgara()
{
    QStringList kelimeler;
    for (const QChar u : QStringLiteral("bcdfghklmnprs"))
        for (const QChar s : QStringLiteral("aeıi"))
            kelimeler.append(QStringLiteral("mo") + u + s);
    return kelimeler;
}

QStringList yollar(int sayi)
{
    QStringList kelimeler;
    const QString harfler = QStringLiteral("cdfghjklmnprstvyzçşğıöüoeiu");
    for (int i = 0; i < sayi; ++i) {
        const QString bas(2, harfler.at(i));
        kelimeler << bas + QStringLiteral("aa") << bas + QStringLiteral("ab") << bas + QStringLiteral("bb");
    }
    return kelimeler;
}

// Rings of eight: for two letters x and y, xxxx yxxx yyxx yyyx yyyy xyyy
// xxyy xxxy, each word one letter from the next and the last from the
// first, so from every word either way goes round the whole ring.
QStringList donguler(int sayi)
{
    QStringList kelimeler;
    const QString harfler = QStringLiteral("cdfghjklmnprstvy");
    for (int i = 0; i < sayi; ++i) {
        const QChar x = harfler.at(2 * i);
        const QChar y = harfler.at(2 * i + 1);
        for (int adim = 0; adim < 8; ++adim) {
            QString kelime;
            for (int konum = 0; konum < 4; ++konum) {
                // y fills from the front on the way out, leaves from the front on the way back
                const bool yMi = adim < 5 ? konum < adim : konum >= adim - 4;
                kelime.append(yMi ? y : x);
            }
            kelimeler.append(kelime);
        }
    }
    return kelimeler;
}

QStringList uclari(const QStringList& yol)
{
    QStringList uclar = yol;
    uclar.removeIf([](const QString& k) { return k.endsWith(QStringLiteral("ab")); });
    return uclar;
}

}  // namespace

// The first words of a length are the first kind that holds
// ilkKelimeCesidi words: those each of whose neighbours starts a path of
// three words (not back through the word), with three or more neighbours,
// then any; the same with paths of two (the first move is never a dead end)
// and of one (any neighbour). Short of that many, the words with
// three or more neighbours, or with any when none has three.
TEST(HarfDegistirMotoru, TheFirstWordIsOneWhoseNeighboursGoOn)
{
    ASSERT_EQ(HarfDegistirMotoru::ilkKelimeCesidi, 50);
    ASSERT_EQ(HarfDegistirMotoru::ilkHamleYolu, 3);
    const QStringList yildiz{QStringLiteral("kale"), QStringLiteral("bale"), QStringLiteral("kule"),
                             QStringLiteral("kala")};
    struct Satir {
        const char* ad;
        QStringList kelimeler;
        QStringList ilkler;
    };
    const QStringList yirmiBesYol = yollar(25);
    const QStringList onYol = yollar(10);
    const std::vector<Satir> tablo{
        // kale has three neighbours, each a dead end after it; its leaves go on to kale
        {"grid beside a star", izgara() + yildiz, izgara()},
        {"rings beside paths: the rings", donguler(7) + yirmiBesYol, donguler(7)},
        {"too few rings: every word that goes on", donguler(3) + yirmiBesYol, donguler(3) + uclari(yirmiBesYol)},
        {"paths: their ends", yirmiBesYol + yildiz, uclari(yirmiBesYol) + QStringList{yildiz.mid(1)}},
        {"too few that go on: three neighbours", onYol + yildiz, {QStringLiteral("kale")}},
        {"too few that go on, none with three: any", onYol, onYol},
        {"a ladder of its own", merdivenSozlugu.split(QLatin1Char('\n'), Qt::SkipEmptyParts), {QStringLiteral("kale")}},
    };
    for (const Satir& satir : tablo) {
        SCOPED_TRACE(satir.ad);
        OzelSozluk veri(satir.kelimeler.join(QLatin1Char('\n')));
        QStringList ilkler = HarfDegistirMotoru::ilkKelimeler(veri.sozluk, 4);
        QStringList beklenen = satir.ilkler;
        ilkler.sort();
        beklenen.sort();
        EXPECT_EQ(ilkler.join(QLatin1Char(' ')).toStdString(), beklenen.join(QLatin1Char(' ')).toStdString());
    }
}

TEST(HarfDegistirMotoru, StepsTravelAsMaps)
{
    SanalSaat saat;
    OzelSozluk veri(merdivenSozlugu);
    auto m = carkiSecen<HarfDegistirMotoru>(0, {}, testOyunculari({false, false}), std::ref(veri.sozluk));
    kabul(*m, {"kare"});
    durumBicimi(*m, {"uzunluk", "merdiven"});
    EXPECT_EQ(oyunAnahtarlari(*m),
              R"({"uzunluk":4,"merdiven":[{"k":"kale","o":-1,"d":-1},{"k":"kare","o":0,"d":2}]})");

    const struct {
        const char* json;
        std::optional<MerdivenAdimi> adim;
    } tablo[] = {
        {"{}", MerdivenAdimi{QString(), -1, -1}},
        {R"({"k":null,"o":null,"d":null})", MerdivenAdimi{QString(), -1, -1}},
        {R"({"k":"kale","o":2,"d":1000})", MerdivenAdimi{QStringLiteral("kale"), 2, 1000}},
        {R"({"k":"kale","o":1.9,"d":-1})", MerdivenAdimi{QStringLiteral("kale"), 1, -1}},
        {R"({"k":5})", std::nullopt},
        {R"({"o":"1"})", std::nullopt},
        {"[]", std::nullopt},
    };
    for (const auto& s : tablo) {
        SCOPED_TRACE(s.json);
        EXPECT_EQ(MerdivenAdimi::jsondan(*jsonOku(s.json)), s.adim);
    }
}

TEST(ZincirMotoru, TypedWordsAreCheckedInTheirOrder)
{
    SanalSaat saat;
    OzelSozluk veri(zincirSozlugu);
    auto m = carkiSecen<ZincirMotoru>(0, {}, testOyunculari({false, false}), std::ref(veri.sozluk));
    ASSERT_EQ(m->sonKelime(), QStringLiteral("kalem"));
    EXPECT_EQ(m->onek(), QStringLiteral("m"));
    reddedilir(saat, *m,
               {
                   {"ev", "En az 3 harfli olmalı."},  // also begins wrong: the length comes first
                   {"m!", "En az 3 harfli olmalı."},
                   {"tavuk", "\"M\" ile başlamalı."},
                   {"mxyz", "Böyle bir kelime yok."},
               });
    kabul(*m, {"MERT"});
    EXPECT_EQ(m->puan(), (std::vector<int>{4, 0})) << "a word scores its letters";
    kabul(*m, {"tavuk"});
    reddedilir(saat, *m, {{"kalem", "Bu kelime zaten kullanıldı."}});
    kabul(*m, {"kedi"});
    EXPECT_EQ(m->merdiven(), adimlar({{QStringLiteral("kalem"), -1, -1},
                                      {QStringLiteral("mert"), 0, -1},
                                      {QStringLiteral("tavuk"), 1, -1},
                                      {QStringLiteral("kedi"), 0, -1}}));
}

TEST(ZincirMotoru, TheChainLengthIsClampedAndShownInCapitals)
{
    SanalSaat saat;
    OzelSozluk veri(QStringLiteral("kalem\nemlak\nemsal\nemek\nlakap\n"));
    const struct {
        qint64 ayar;
        int uzunluk;
    } tablo[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {5, 3}, {-4, 1}};
    for (const auto& s : tablo) {
        ZincirMotoru m({{zincir, s.ayar}}, testOyunculari({false}), veri.sozluk);
        EXPECT_EQ(m.uzunluk(), s.uzunluk) << s.ayar;
    }
    auto m = carkiSecen<ZincirMotoru>(0, {{zincir, 2}}, testOyunculari({false, false}), std::ref(veri.sozluk));
    ASSERT_EQ(m->sonKelime(), QStringLiteral("kalem"));
    EXPECT_EQ(yaz(*m, "lakap"), QStringLiteral("\"EM\" ile başlamalı."));
    EXPECT_EQ(oyunKismi(*m)["uzunluk"], 2);
}

TEST(ZincirMotoru, ADeadEndGivesABonusAndAFreeWordToItsWriter)
{
    SanalSaat saat;
    OzelSozluk veri(zincirSozlugu);
    auto m = carkiSecen<ZincirMotoru>(0, {}, testOyunculari({false, false}), std::ref(veri.sozluk));
    kabul(*m, {"mavi"});  // nothing begins with i
    EXPECT_EQ(m->puan(), (std::vector<int>{5, 0}));
    EXPECT_TRUE(m->serbest());
    EXPECT_EQ(m->sira(), 0);
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1 çıkmaza soktu: +1 bonus! Yeni kelimeyi o seçecek."));
    EXPECT_EQ(oyunAnahtarlari(*m).find(R"("serbest":true)") != std::string::npos, true);

    // A free word may begin with anything, but something must follow it:
    // araba is the only word beginning with a, and once written it is used.
    reddedilir(saat, *m,
               {
                   {"ev", "En az 3 harfli olmalı."},
                   {"mavi", "Bu kelime zaten kullanıldı."},
                   {"araba", "Bu kelimeyle devam edilemez, başka bir kelime seç."},
               });
    kabul(*m, {"tavuk"});
    EXPECT_FALSE(m->serbest());
    EXPECT_EQ(m->merdiven().back(), (MerdivenAdimi{QStringLiteral("tavuk"), 0, MerdivenAdimi::serbestKelime}));
    EXPECT_EQ(m->puan(), (std::vector<int>{5, 0})) << "a free word scores nothing";
    EXPECT_EQ(m->sira(), 1);
    EXPECT_EQ(yaz(*m, "masa"), QStringLiteral("\"K\" ile başlamalı."));
}

TEST(ZincirMotoru, TheFirstToTheTargetWins)
{
    SanalSaat saat;
    OzelSozluk veri(zincirSozlugu);
    for (const qint64 puan : {0, 4, 9}) {
        auto m = carkiSecen<ZincirMotoru>(0, {{hedef, puan}}, testOyunculari({false, false}), std::ref(veri.sozluk));
        kabul(*m, {"mert"});
        if (puan != 4)
            kabul(*m, {"tavuk"});
        if (puan == 4) {
            EXPECT_TRUE(m->bitti());
            EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1 4 puana ilk ulaştı!"));
            EXPECT_EQ(m->merdiven().size(), 2u);
        } else {
            EXPECT_FALSE(m->bitti()) << puan;
        }
    }
}

// Seats that type rare words one after another could make a chain longer
// than a joined device reads in one frame: the game ends when its list is
// full and takes no word after. The dictionary's words all begin and end
// with "a", so any follows any.
TEST(ZincirMotoru, AChainEndsWhenItsListIsFull)
{
    const QString harfler = QStringLiteral("bcdefghijklmnoprstuvyz");
    QStringList kelimeler;
    for (const QChar a : harfler) {
        for (const QChar b : harfler) {
            for (const QChar c : harfler)
                kelimeler << QStringLiteral("a") + a + b + c + QStringLiteral("a");
        }
    }
    ASSERT_GT(std::size_t(kelimeler.size()), HarfDurumu::enFazlaAdim);
    SanalSaat saat;
    OzelSozluk veri(kelimeler.join(QLatin1Char('\n')));
    auto m = carkiSecen<ZincirMotoru>(0, {{hedef, 0}}, testOyunculari({false, false}), std::ref(veri.sozluk));
    // From the end of the list, so that the check for a word to go on with
    // finds one at its start.
    for (auto it = kelimeler.crbegin(); it != kelimeler.crend() && !m->bitti(); ++it) {
        if (*it != m->merdiven().front().kelime)
            ASSERT_EQ(m->gonder(*it), std::nullopt) << m->merdiven().size();
    }
    EXPECT_TRUE(m->bitti());
    EXPECT_EQ(m->merdiven().size(), HarfDurumu::enFazlaAdim);
    EXPECT_EQ(m->mesaj(), QStringLiteral("Kelime listesi doldu."));
    EXPECT_EQ(m->gonder(kelimeler.front()), QStringLiteral("Oyun bitti."));
    EXPECT_EQ(m->merdiven().size(), HarfDurumu::enFazlaAdim);
    // What the list takes as written stays within its bound.
    EXPECT_LE(jsonYaz(m->durumJson()["merdiven"]).size(), HarfDurumu::enFazlaAdim * HarfDurumu::enBuyukAdimBayti);
}

TEST(ZincirMotoru, EveryoneHavingPassedTheGameWritesAWordFreeAfterADeadEnd)
{
    SanalSaat saat;
    OzelSozluk veri(zincirSozlugu);
    auto m = carkiSecen<ZincirMotoru>(0, {}, testOyunculari({false, false}), std::ref(veri.sozluk));
    m->pas();
    m->pas();
    // Of masa, mavi, mert only masa and mert can be continued (araba, tavuk).
    const MerdivenAdimi yazilan = m->merdiven().back();
    EXPECT_TRUE(yazilan.kelime == QStringLiteral("masa") || yazilan.kelime == QStringLiteral("mert"));
    EXPECT_EQ(yazilan.kim, -1);
    EXPECT_EQ(yazilan.degisen, -1);
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 2 can kaybetti. Kimse bilemedi: \"")
                              + metin::trBuyuk(yazilan.kelime) + QStringLiteral("\" otomatik yazıldı."));

    // In free mode the game's word is free too, and one that can be continued.
    auto s = carkiSecen<ZincirMotoru>(0, {}, testOyunculari({false, false}), std::ref(veri.sozluk));
    kabul(*s, {"mavi"});
    s->pas();  // the chooser passes: the next seat may write any word
    EXPECT_TRUE(s->serbest());
    EXPECT_EQ(s->sira(), 1);
    s->pas();
    EXPECT_FALSE(s->serbest());
    const MerdivenAdimi serbest = s->merdiven().back();
    EXPECT_EQ(serbest.kim, -1);
    EXPECT_EQ(serbest.degisen, MerdivenAdimi::serbestKelime);
    EXPECT_NE(serbest.kelime, QStringLiteral("araba"));
    EXPECT_GE(serbest.kelime.size(), 4);
}

namespace {

// Whole games of 2 to 4 bots on the real dictionary, the levels mixed at one
// table: every word is a drawn one, since the bots and the game write no
// other; kontrol checks each step as it is written (the step, the one before
// and the game) and the game counts the steps.
template <typename Motor>
void botOyunlari(const std::function<AyarHaritasi(int)>& ayarlar,
                 const std::function<void(const Motor&, const MerdivenAdimi&, const MerdivenAdimi&)>& kontrol)
{
    ASSERT_TRUE(Sozluk::ben().yukle());
    const QSet<QString> cekilen(Sozluk::ben().kelimeler().cbegin(), Sozluk::ben().kelimeler().cend());
    SanalSaat saat;
    const int oyunlar = maratonOyunSayisi(1000);
    std::size_t toplamAdim = 0;
    int cikmaz = 0;
    int otomatik = 0;
    int serbest = 0;
    for (int i = 0; i < oyunlar; ++i) {
        const int koltuk = 2 + i % 3;
        Motor m(ayarlar(i), testOyunculari(std::vector<bool>(static_cast<std::size_t>(koltuk), true)));
        ASSERT_FALSE(m.bitti()) << m.mesaj().toStdString();
        std::set<QString> kullanilan{m.sonKelime()};
        std::size_t gorulen = 1;
        m.dinle(&m, [&] {
            const auto& merdiven = m.merdiven();
            for (; gorulen < merdiven.size(); ++gorulen) {
                const MerdivenAdimi& adim = merdiven[gorulen];
                EXPECT_TRUE(cekilen.contains(adim.kelime)) << adim.kelime.toStdString();
                EXPECT_TRUE(kullanilan.insert(adim.kelime).second) << "used again: " << adim.kelime.toStdString();
                kontrol(m, merdiven[gorulen - 1], adim);
            }
            for (int k = 0; k < koltuk; ++k)
                EXPECT_GE(m.can()[static_cast<std::size_t>(k)], 0);
        });
        std::vector<int> seviye;
        for (int k = 0; k < koltuk; ++k)
            seviye.push_back((i + k) % 3);
        seviyeleriDagit(m, seviye);
        ASSERT_TRUE(sonunaKadarOyna(saat, m)) << "game " << i;
        if (testing::Test::HasFailure()) {
            ADD_FAILURE() << "game " << i;
            return;
        }
        toplamAdim += m.merdiven().size();
        cikmaz += m.mesaj().contains(QStringLiteral("çıkmaza")) ? 1 : 0;
        for (std::size_t a = 1; a < m.merdiven().size(); ++a) {
            otomatik += m.merdiven()[a].kim == MerdivenAdimi::oyun ? 1 : 0;
            serbest += m.merdiven()[a].degisen == MerdivenAdimi::serbestKelime ? 1 : 0;
        }
    }
    std::printf("%d games, %zu steps (%d by the game, %d free), %d ended at a dead end\n", oyunlar, toplamAdim,
                otomatik, serbest, cikmaz);
}

}  // namespace

TEST(HarfDegistirMaratonu, BotGamesOnTheRealDictionaryAtEveryLevel)
{
    botOyunlari<HarfDegistirMotoru>(
        [](int i) { return AyarHaritasi{{uzunluk, 3 + i % 5}, {can, 1 + i % 3}}; },
        [](const HarfDegistirMotoru& m, const MerdivenAdimi& once, const MerdivenAdimi& adim) {
            ASSERT_EQ(adim.kelime.size(), m.uzunluk());
            int fark = 0;
            int degisen = -1;
            for (qsizetype i = 0; i < adim.kelime.size(); ++i) {
                if (adim.kelime.at(i) != once.kelime.at(i)) {
                    ++fark;
                    degisen = static_cast<int>(i);
                }
            }
            EXPECT_EQ(fark, 1) << once.kelime.toStdString() << " > " << adim.kelime.toStdString();
            EXPECT_EQ(adim.degisen, degisen);
        });
}

TEST(ZincirMaratonu, BotGamesOnTheRealDictionaryAtEveryLevel)
{
    botOyunlari<ZincirMotoru>(
        [](int i) {
            return AyarHaritasi{{zincir, 1 + i % 3}, {can, 1 + i % 3}, {hedef, (i / 3) % 3 * 50}};
        },
        [](const ZincirMotoru& m, const MerdivenAdimi& once, const MerdivenAdimi& adim) {
            EXPECT_GE(adim.kelime.size(), 3);
            if (adim.degisen == MerdivenAdimi::serbestKelime)
                return;
            EXPECT_EQ(adim.degisen, -1);
            EXPECT_TRUE(adim.kelime.startsWith(once.kelime.right(m.uzunluk())))
                << once.kelime.toStdString() << " > " << adim.kelime.toStdString();
        });
}

namespace {

// The ladder's word-length setting in the menu.
const AyarTanimi* uzunlukAyari()
{
    const OyunTanimi* tanim = oyun_tanimlari::oyunBul(QStringLiteral("harf_degistir"));
    if (tanim == nullptr)
        return nullptr;
    const auto ayar = std::find_if(tanim->ayarlar.cbegin(), tanim->ayarlar.cend(),
                                   [](const AyarTanimi& a) { return a.anahtar == uzunluk; });
    return ayar == tanim->ayarlar.cend() ? nullptr : &*ayar;
}

// Whether the ladder can go on for kalan more drawn words after the words
// of yol, none twice: the test's own search over the dictionary's
// neighbours.
bool devamEder(Sozluk& sozluk, QStringList& yol, int kalan)
{
    if (kalan == 0)
        return true;
    for (const QString& k : sozluk.komsular(yol.constLast())) {
        if (yol.contains(k))
            continue;
        yol.append(k);
        const bool olur = devamEder(sozluk, yol, kalan - 1);
        yol.removeLast();
        if (olur)
            return true;
    }
    return false;
}

// What the games of one table at one length came to.
struct MerdivenSayimi {
    int oyun = 0;
    // The words the seats wrote (all bots' at a table of bots), those the
    // games do not draw, and the same for the first move alone.
    int oyuncuKelimesi = 0;
    int disarida = 0;
    int ilkHamle = 0;
    int ilkHamleDisarida = 0;
    // Words the game wrote when everyone had passed.
    int otomatik = 0;
    // Games that ended at a dead end, those on the first and on the second
    // move, and those left with no drawn word to go on (every seat passed
    // to the end).
    int cikmaz = 0;
    int ilkHamlede = 0;
    int ikinciHamlede = 0;
    int tikali = 0;
    // The words after the first, a game each, in order.
    std::vector<int> uzunluklar;

    int dilim(int yuzde) const { return uzunluklar.at((uzunluklar.size() - 1) * yuzde / 100); }
    int medyan() const { return dilim(50); }
    double oran(int sayi) const { return 100.0 * sayi / std::max(oyun, 1); }
    // "median (quartiles, most)" of the words after the first.
    std::string dagilim() const
    {
        char yazi[48];
        std::snprintf(yazi, sizeof yazi, "%d (%d–%d, %d)", medyan(), dilim(25), dilim(75), uzunluklar.back());
        return yazi;
    }
};

// Whole games at one length on the real dictionary; botlar gives the seats
// of each game (true a bot, levels mixed at a table). A person finds an
// unused drawn neighbour three times in five and writes one at random,
// else passes. Every word the program writes itself must be one the games
// draw.
MerdivenSayimi merdivenOyunlari(SanalSaat& saat, int n, int oyunlar,
                                const std::function<std::vector<bool>(int)>& botlar)
{
    Sozluk& sozluk = Sozluk::ben();
    const QSet<QString> cekilen(sozluk.kelimeler().cbegin(), sozluk.kelimeler().cend());
    Rastgele kisi;
    MerdivenSayimi s;
    for (int i = 0; i < oyunlar; ++i) {
        const std::vector<bool> koltuklar = botlar(i);
        HarfDegistirMotoru m({{uzunluk, n}, {can, 1 + i % 3}}, testOyunculari(koltuklar));
        EXPECT_FALSE(m.bitti()) << m.mesaj().toStdString();
        std::vector<int> seviye;
        for (std::size_t k = 0; k < koltuklar.size(); ++k)
            seviye.push_back((i + static_cast<int>(k)) % 3);
        seviyeleriDagit(m, seviye);
        for (;;) {
            if (!kosulaKadar(saat, [&m] { return m.bitti() || m.benimSiram(); })) {
                ADD_FAILURE() << "game " << i << " stopped";
                return s;
            }
            if (m.bitti())
                break;
            const QStringList adaylar = m.kullanilmamisKomsular(m.sonKelime());
            if (!adaylar.isEmpty() && kisi.sayi(5) < 3)
                EXPECT_EQ(m.gonder(adaylar.at(kisi.sayi(static_cast<int>(adaylar.size())))), std::nullopt);
            else
                m.pas();
        }
        ++s.oyun;
        const auto& merdiven = m.merdiven();
        for (std::size_t a = 0; a < merdiven.size(); ++a) {
            const MerdivenAdimi& adim = merdiven[a];
            const bool icerde = cekilen.contains(adim.kelime);
            EXPECT_TRUE(a > 0 || icerde) << "first word " << adim.kelime.toStdString();
            if (adim.kim == MerdivenAdimi::oyun) {
                s.otomatik += a > 0 ? 1 : 0;
                EXPECT_TRUE(icerde) << "written by the game: " << adim.kelime.toStdString();
                continue;
            }
            ++s.oyuncuKelimesi;
            s.disarida += icerde ? 0 : 1;
            s.ilkHamle += a == 1 ? 1 : 0;
            s.ilkHamleDisarida += a == 1 && !icerde ? 1 : 0;
        }
        const bool cikmazda = m.mesaj().contains(QStringLiteral("çıkmaza"));
        s.cikmaz += cikmazda ? 1 : 0;
        s.ilkHamlede += cikmazda && merdiven.size() == 2 ? 1 : 0;
        s.ikinciHamlede += cikmazda && merdiven.size() == 3 ? 1 : 0;
        s.tikali += !cikmazda && m.kullanilmamisKomsular(m.sonKelime()).isEmpty() ? 1 : 0;
        s.uzunluklar.push_back(static_cast<int>(merdiven.size()) - 1);
    }
    std::sort(s.uzunluklar.begin(), s.uzunluklar.end());
    return s;
}

}  // namespace

// Whole bot games at every word length the menu offers, on the real
// dictionary: every word the program writes itself (the first word, the
// bots' words, the words written when everyone passed) is one the games
// draw, never one only a player may write; every length starts from enough
// first words, and from each of them, whatever the first move, the drawn
// words allow a ladder of at least four words; few games end on their
// first or second move, and the median game has three words or more after
// the first. A row per length: the first words, the games, the bots'
// words, the game's own words, the games that ended at a dead end, those
// that ended on the first and on the second move, those left with no drawn
// word to go on (every seat passed to the end), and the words after the
// first: median (quartiles, most).
TEST(HarfDegistirMaratonu, TheProgramWritesOnlyWordsTheGamesDrawAtEveryLength)
{
    Sozluk& sozluk = Sozluk::ben();
    ASSERT_TRUE(sozluk.yukle());
    const AyarTanimi* ayar = uzunlukAyari();
    ASSERT_NE(ayar, nullptr);
    SanalSaat saat;
    const int oyunlar = maratonOyunSayisi(1000);
    std::printf("uzunluk  ilk kelime  oyun  bot kelimesi (çekilmeyen; ilkinde)  otomatik  çıkmaz  ilk hamlede  "
                "ikinci hamlede  tıkalı  sonraki kelime\n");
    for (int n = ayar->min; n <= ayar->max; ++n) {
        SCOPED_TRACE(n);
        const QStringList ilkler = HarfDegistirMotoru::ilkKelimeler(sozluk, n);
        EXPECT_GE(ilkler.size(), HarfDegistirMotoru::ilkKelimeCesidi);
        for (const QString& ilk : ilkler) {
            for (const QString& hamle : sozluk.komsular(ilk)) {
                QStringList yol{ilk, hamle};
                EXPECT_TRUE(devamEder(sozluk, yol, 2)) << ilk.toStdString() << " > " << hamle.toStdString();
            }
        }
        const MerdivenSayimi s = merdivenOyunlari(
            saat, n, oyunlar, [](int i) { return std::vector<bool>(static_cast<std::size_t>(2 + i % 3), true); });
        ASSERT_EQ(s.oyun, oyunlar);
        std::printf("%7d  %10lld  %4d  %5d (%d, %.0f%%; %.0f%%)  %8d  %6d  %11d  %13.0f%%  %6d  %s\n", n,
                    static_cast<long long>(ilkler.size()), s.oyun, s.oyuncuKelimesi, s.disarida,
                    100.0 * s.disarida / std::max(s.oyuncuKelimesi, 1),
                    100.0 * s.ilkHamleDisarida / std::max(s.ilkHamle, 1), s.otomatik, s.cikmaz, s.ilkHamlede,
                    s.oran(s.ikinciHamlede), s.tikali, s.dagilim().c_str());
        EXPECT_EQ(s.disarida, 0) << "bot words the games do not draw";
        EXPECT_LE(s.ilkHamlede, oyunlar * 15 / 100) << "games that ended on the first move";
        EXPECT_LE(s.oran(s.ikinciHamlede), 15.0) << "games that ended on the second move";
        EXPECT_GE(s.medyan(), 3) << "words after the first";
    }
}

// Tables of people, and of people and bots, at every length: the share of
// games that end at a dead end on the second move and of those where the
// table is left passing on a word with no drawn way on. A row per length
// and table: the games, the seats' words, the game's own words, the games
// that ended at a dead end, on the first and the second move, those left
// with no way on, and the words after the first.
TEST(HarfDegistirMaratonu, TablesOfPeopleSeldomEndOnTheSecondMoveOrJam)
{
    ASSERT_TRUE(Sozluk::ben().yukle());
    const AyarTanimi* ayar = uzunlukAyari();
    ASSERT_NE(ayar, nullptr);
    SanalSaat saat;
    const int oyunlar = maratonOyunSayisi(1000);
    const struct {
        const char* ad;
        std::function<std::vector<bool>(int)> botlar;
    } masalar[] = {
        {"üç kişi",
         [](int) {
             return std::vector<bool>{false, false, false};
         }},
        // a person beside two bots, or two people beside two
        {"kişi ve bot",
         [](int i) {
             return i % 2 == 0 ? std::vector<bool>{false, true, true} : std::vector<bool>{false, true, false, true};
         }},
    };
    std::printf("uzunluk  masa         oyun  kelime  otomatik  çıkmaz  ilk hamlede  ikinci hamlede  tıkalı  "
                "sonraki kelime\n");
    for (int n = ayar->min; n <= ayar->max; ++n) {
        SCOPED_TRACE(n);
        for (const auto& masa : masalar) {
            SCOPED_TRACE(masa.ad);
            const MerdivenSayimi s = merdivenOyunlari(saat, n, oyunlar, masa.botlar);
            ASSERT_EQ(s.oyun, oyunlar);
            std::printf("%7d  %-11s  %4d  %6d  %8d  %6d  %11d  %13.0f%%  %5.0f%%  %s\n", n, masa.ad, s.oyun,
                        s.oyuncuKelimesi, s.otomatik, s.cikmaz, s.ilkHamlede, s.oran(s.ikinciHamlede), s.oran(s.tikali),
                        s.dagilim().c_str());
            EXPECT_EQ(s.disarida, 0);
            EXPECT_LE(s.oran(s.ikinciHamlede), 15.0) << "games that ended on the second move";
            EXPECT_LE(s.oran(s.tikali), 10.0) << "tables left with no way on";
        }
    }
}

// Three people at the table who all pass on the first word: the game writes
// a drawn neighbour, and that word can be continued, at every length the
// menu offers, so the table is not left passing on a dead end.
TEST(HarfDegistirMaratonu, WhenEveryonePassesOnTheFirstWordTheGameWritesOneThatGoesOn)
{
    ASSERT_TRUE(Sozluk::ben().yukle());
    const AyarTanimi* ayar = uzunlukAyari();
    ASSERT_NE(ayar, nullptr);
    SanalSaat saat;
    for (int n = ayar->min; n <= ayar->max; ++n) {
        SCOPED_TRACE(n);
        for (int i = 0; i < maratonOyunSayisi(300); ++i) {
            auto m = carkiSecen<HarfDegistirMotoru>(0, {{uzunluk, n}}, testOyunculari({false, false, false}));
            for (int k = 0; k < 3; ++k)
                m->pas();
            ASSERT_EQ(m->merdiven().size(), 2u) << m->merdiven().front().kelime.toStdString();
            ASSERT_FALSE(m->kullanilmamisKomsular(m->sonKelime()).isEmpty())
                << m->merdiven().front().kelime.toStdString() << " > " << m->sonKelime().toStdString();
        }
    }
}
