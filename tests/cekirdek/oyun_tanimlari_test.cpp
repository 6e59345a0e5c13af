/*
 * Tests the game catalogue against a hand-written table of every game, its player limits and its
 * settings, compared row by row and field by field. Further tests use real entries to check how
 * settings display values, clamp input, build default maps in order and look up games by id. The
 * same order is checked against the macro list that the per-layer tables are built from. The last
 * test makes an engine for every game through the factory and expects an unknown id to throw
 * invalid_argument naming that id.
 */
#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/oyun_listesi.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "soru_bankasi/soz_listesi.h"
#include "soru_bankasi/sozluk.h"

#include "motor_surucusu.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using oyun_tanimlari::oyunBul;
using oyun_tanimlari::oyunlar;

namespace {

// One expected setting row; aralik and varsayilanGosterim are the exact texts that the
// definition's aralik() and goster(varsayilan) must return.
struct BeklenenAyar {
    const char* anahtar;
    const char* ad;
    int min, max, varsayilan, adim;
    const char* birim;
    const char* aralik;
    const char* varsayilanGosterim;
};

// One expected game; enAz and enCok are the pair kisiSiniri() must give, and ayarlar are compared
// by index, so their order must match the definition's.
struct BeklenenOyun {
    const char* id;
    const char* ad;
    const char* kisiMetni;
    const char* ikon;
    int minInsan;
    int enAz, enCok;
    std::vector<BeklenenAyar> ayarlar;
};

// Rows shared by several games. The word-game rows differ from the board-game ones: SURE runs 10
// to 60 in steps of 5 with 20 as default, while SOZ_SURE runs 10 to 90 in steps of 10 with 40.
const BeklenenAyar SURE{"sure", "Süre (sn)", 10, 60, 20, 5, "", "10 – 60", "20"};
const BeklenenAyar BOT{"bot", "Bot seviyesi", 0, 2, 1, 1, "", "Kolay / Orta / Zor", "Orta"};
const BeklenenAyar CAN{"can", "Can", 1, 5, 3, 1, "", "1 – 5", "3"};
const BeklenenAyar SOZ_TUR{"tur", "Tur sayısı (kişi başı)", 1, 5, 2, 1, "", "1 – 5", "2"};
const BeklenenAyar SOZ_SURE{"sure", "Süre (sn)", 10, 90, 40, 10, "", "10 – 90", "40"};
const BeklenenAyar KATEGORI{"kategori", "Kategori", 0, 4, 0, 1, "",
                            "Karışık / Atasözü / Deyim / İsim tamlaması / Sıfat tamlaması", "Karışık"};
const BeklenenAyar JOKER{"joker", "Joker hakkı (her tur, kişi başı)", 0, 5, 2, 1, "", "0 – 5", "2"};

// Row i is compared with oyunlar()[i], so this order is the menu order; the static is built on the
// first call only.
const std::vector<BeklenenOyun>& beklenenKatalog()
{
    static const std::vector<BeklenenOyun> liste{
        {"harf_degistir", "Tek harf değiştir", "2–8 kişi · kelime", "kelime", 0, 2, 8,
         {{"uzunluk", "Kelime uzunluğu", 3, 7, 4, 1, " harf", "3 harf – 7 harf", "4 harf"}, SURE, CAN, BOT,
          {"dil", "Dil", 0, 1, 0, 1, "", "Türkçe / English", "Türkçe"}}},
        {"eksik_harf", "Eksik harf", "2–8 kişi · söz", "eksik", 0, 2, 8, {SOZ_TUR, SOZ_SURE, KATEGORI, JOKER, BOT}},
        {"eksik_kelime", "Eksik kelime", "2–8 kişi · söz", "eksikkel", 0, 2, 8,
         {SOZ_TUR, SOZ_SURE, KATEGORI, {"kip", "Cevap şekli", 0, 1, 0, 1, "", "Yaz / 4 seçenek", "Yaz"}, JOKER,
          BOT}},
        {"joker_soz", "Joker söz", "2–8 kişi · söz", "joker", 0, 2, 8,
         {{"tur", "Tur sayısı", 1, 5, 2, 1, "", "1 – 5", "2"}, SOZ_SURE, KATEGORI, CAN, BOT}},
        {"karisik_sessiz", "Karışık sessizler", "2–8 kişi · söz", "karisik", 0, 2, 8,
         {SOZ_TUR, SOZ_SURE, KATEGORI, {"deneme", "Deneme hakkı (kişi başı)", 1, 3, 1, 1, "", "1 – 3", "1"}, BOT}},
        {"nokta_kutu", "Noktalar ve Kutular", "2–4 kişi · çizgi", "nokta", 0, 2, 4,
         {{"izgara", "Izgara (kutu sayısı)", 2, 7, 4, 1, "", "2×2 = 4 – 7×7 = 49", "4×4 = 16"}, SURE, BOT}},
        {"son_harf", "Son harften kelime", "2–8 kişi · zincir", "kelime", 0, 2, 8,
         {{"zincir", "Zincir harf sayısı", 1, 3, 1, 1, " harf", "1 harf – 3 harf", "1 harf"}, SURE, CAN,
          {"hedef", "Puan sınırı (ilk ulaşan kazanır)", 0, 200, 50, 10, " puan", "Sınırsız – 200 puan", "50 puan"},
          BOT}},
        {"xox", "XOX", "2 kişi · tur", "xox", 0, 2, 2, {{"tur", "Tur sayısı", 1, 9, 3, 1, "", "1 – 9", "3"}, SURE, BOT}},
        {"adam_asmaca", "Adam asmaca", "2–8 kişi · harf", "asma", 0, 2, 8,
         {{"tur", "Tur sayısı", 1, 9, 3, 1, "", "1 – 9", "3"}, SURE, BOT,
          {"uzunluk", "Kelime uzunluğu", 4, 10, 6, 1, " harf", "4 harf – 10 harf", "6 harf"},
          {"hata", "Hata hakkı", 6, 10, 8, 1, "", "6 – 10", "8"}}},
        {"ciz_tahmin", "Çiz ve Tahmin Et", "2–8 kişi · çizim", "kalem", 2, 2, 8,
         {SOZ_TUR, {"sure", "Çizim süresi (sn)", 30, 120, 80, 10, "", "30 – 120", "80"},
          {"kelime", "Kelime zorluğu", 0, 2, 1, 1, "", "Kolay / Orta / Zor", "Orta"},
          {"ipucu", "İpucu (harf açma)", 0, 1, 1, 1, "", "Kapalı / Her 20 sn", "Her 20 sn"}}},
        {"mangala", "Mangala", "2 kişi · taş", "mangala", 0, 2, 2,
         {{"tas", "Çukur başı taş", 3, 6, 4, 1, "", "3 – 6", "4"}, SURE, BOT}},
        {"reversi", "Reversi", "2 kişi · 8×8", "reversi", 0, 2, 2, {SURE, BOT}},
        {"dama", "Dama", "2 kişi · 8×8", "dama", 0, 2, 2, {SURE, BOT}},
        {"satranc", "Satranç", "2 kişi · 8×8", "satranc", 0, 2, 2,
         {{"sure", "Süre (sn)", 15, 120, 45, 5, "", "15 – 120", "45"}, BOT}},
        {"dort_baglanti", "Dört bağlantı", "2 kişi · 7×6", "dort", 0, 2, 2,
         {{"tur", "Tur sayısı", 1, 5, 1, 1, "", "1 – 5", "1"}, SURE, BOT}},
        {"hafiza", "Hafıza kartları", "2–8 kişi · kartlar", "hafiza", 0, 2, 8,
         {{"cift", "Kart çifti", 4, 12, 8, 2, "", "4 – 12", "8"}, SURE, BOT}},
        {"tas_kagit_makas", "Taş-kâğıt-makas", "2–8 kişi · turnuva", "makas", 0, 2, 8,
         {{"seri", "Maçı kazanmak için galibiyet", 1, 3, 2, 1, "", "1 – 3", "2"},
          {"sure", "Seçim süresi (sn)", 5, 30, 10, 5, "", "5 – 30", "10"}}},
        {"degirmen", "Değirmen (9 taş)", "2 kişi · 9 taş", "degirmen", 0, 2, 2, {SURE, BOT}},
        {"ultimate_xox", "Ultimate XOX", "2 kişi · 9 tahta", "xox", 0, 2, 2,
         {{"sure", "Süre (sn)", 10, 60, 25, 5, "", "10 – 60", "25"}, BOT}},
        {"ludo", "Birader", "2–4 kişi · masa oyunu", "ludo", 0, 2, 4, {SURE, BOT}},
        {"kaz", "Kaz oyunu", "2–8 kişi · masa oyunu", "kaz", 0, 2, 8, {SURE}},
        {"yilan_merdiven", "Yılan ve merdiven", "2–8 kişi · masa oyunu", "yilan", 0, 2, 8, {SURE}},
        {"amiral", "Gemi batırma", "2–4 kişi · gizli filo", "gemi", 0, 2, 4,
         {{"sure", "Atış süresi (sn)", 10, 60, 25, 5, "", "10 – 60", "25"},
          {"yerlesim", "Yerleştirme süresi (sn)", 30, 300, 120, 30, "", "30 – 300", "120"}, BOT}},
        {"tamdal", "TamdalGame", "2–8 kişi · soru, altın, tahta", "tamdal", 0, 2, 8,
         {{"mod", "Mod", 0, 2, 1, 1, "", "Soru-Puan / Çoktan seçmeli / Şans (kura)", "Çoktan seçmeli"}}},
    };
    return liste;
}

// Turns QString into std::string so EXPECT_EQ can compare with UTF-8 literals and print readable
// text on failure.
std::string s(const QString& metin)
{
    return metin.toStdString();
}

// Walks the named game's settings for an exact key match; a key that matches nothing throws
// logic_error carrying the key, so a mistyped key fails loudly instead of returning some other
// setting.
const AyarTanimi& ayarOf(const char* oyun, const char* anahtar)
{
    const OyunTanimi* o = oyunBul(QString::fromUtf8(oyun));
    for (const auto& a : o->ayarlar) {
        if (a.anahtar == QString::fromUtf8(anahtar))
            return a;
    }
    throw std::logic_error(anahtar);
}

}  // namespace

TEST(OyunTanimlari, EveryRowMatchesTheCatalogueTable)
{
    const auto& beklenen = beklenenKatalog();
    // The sizes are checked first so the index loop below cannot run past either list.
    ASSERT_EQ(beklenen.size(), 24u);
    ASSERT_EQ(oyunlar().size(), beklenen.size());
    for (std::size_t i = 0; i < beklenen.size(); ++i) {
        const BeklenenOyun& b = beklenen[i];
        const OyunTanimi& o = oyunlar()[i];
        SCOPED_TRACE(b.id);
        EXPECT_EQ(s(o.id), b.id);
        EXPECT_EQ(s(o.ad), b.ad);
        EXPECT_EQ(s(o.kisiMetni), b.kisiMetni);
        EXPECT_EQ(s(o.ikon), b.ikon);
        EXPECT_EQ(o.minInsan, b.minInsan);
        // Limits are read from the people text, e.g. "2–8 kişi · kelime" gives (2, 8).
        EXPECT_EQ(o.kisiSiniri(), std::make_pair(b.enAz, b.enCok));
        ASSERT_EQ(o.ayarlar.size(), b.ayarlar.size());
        for (std::size_t j = 0; j < b.ayarlar.size(); ++j) {
            const BeklenenAyar& ba = b.ayarlar[j];
            const AyarTanimi& a = o.ayarlar[j];
            SCOPED_TRACE(ba.anahtar);
            EXPECT_EQ(s(a.anahtar), ba.anahtar);
            EXPECT_EQ(s(a.ad), ba.ad);
            EXPECT_EQ(a.min, ba.min);
            EXPECT_EQ(a.max, ba.max);
            EXPECT_EQ(a.varsayilan, ba.varsayilan);
            EXPECT_EQ(a.adim, ba.adim);
            EXPECT_EQ(s(a.birim), ba.birim);
            EXPECT_EQ(s(a.aralik()), ba.aralik);
            // For a setting with a unit, the default shows with the unit appended: uzunluk's 4
            // with " harf" shows as "4 harf".
            EXPECT_EQ(s(a.goster(a.varsayilan)), ba.varsayilanGosterim);
            // Option values are indexes from 0, one per label.
            if (!a.secenekler.isEmpty()) {
                // e.g. BOT has three labels, so its max is 2.
                EXPECT_EQ(a.min, 0);
                EXPECT_EQ(a.secenekler.size(), a.max + 1);
            }
        }
    }
}

TEST(OyunTanimlari, TextsUseTheExactPunctuation)
{
    // Written with code points so a hyphen, an "x" or a full stop cannot slip in.
    static const QRegularExpression kisi(QStringLiteral("^2(\u2013[48])? ki\u015fi \u00b7 \\S"));
    for (const auto& o : oyunlar())
        EXPECT_TRUE(kisi.match(o.kisiMetni).hasMatch()) << s(o.kisiMetni);
    EXPECT_EQ(oyunBul(QStringLiteral("reversi"))->kisiMetni, QStringLiteral("2 ki\u015fi \u00b7 8\u00d78"));
    EXPECT_EQ(ayarOf("nokta_kutu", "izgara").goster(3), QStringLiteral("3\u00d73 = 9"));
    EXPECT_EQ(ayarOf("xox", "sure").aralik(), QStringLiteral("10 \u2013 60"));
}

TEST(OyunTanimlari, PlayerCountLimits)
{
    // A text with no range falls back to (2, 8); two-digit bounds like "10–12" are read whole;
    // only the en dash makes a range.
    const std::pair<const char*, std::pair<int, int>> metinler[] = {
        {"2 kişi · tur", {2, 2}},
        {"2–4 kişi · gizli filo", {2, 4}},
        {"10–12 kişi", {10, 12}},
        {"herkes", {2, 8}},
        {"", {2, 8}},
        {"3-5 kişi", {5, 5}},  // a hyphen is no range
    };
    for (const auto& [metin, sinir] : metinler) {
        OyunTanimi o;
        o.kisiMetni = QString::fromUtf8(metin);
        EXPECT_EQ(o.kisiSiniri(), sinir) << metin;
    }

    const std::set<std::string> dortKisilik{"nokta_kutu", "ludo", "amiral"};
    for (const auto& o : oyunlar()) {
        SCOPED_TRACE(s(o.id));
        const auto [enAz, enCok] = o.kisiSiniri();
        EXPECT_FALSE(o.oyuncuSayisiUygun(1));
        EXPECT_TRUE(o.oyuncuSayisiUygun(2));
        // Every catalogue game's upper limit is 2, 4 or 8, so these checks fix each count: 4 fits
        // only games of 4 or 8, and 5 or 8 only games of 8.
        EXPECT_EQ(o.oyuncuSayisiUygun(4), enCok >= 4);
        EXPECT_EQ(o.oyuncuSayisiUygun(5), enCok == 8);
        EXPECT_EQ(o.oyuncuSayisiUygun(8), enCok == 8);
        EXPECT_FALSE(o.oyuncuSayisiUygun(9));
        // Exactly these three games are the ones limited to four players.
        EXPECT_EQ(enCok == 4, dortKisilik.count(s(o.id)) == 1);
        EXPECT_EQ(enAz, 2);
    }
}

TEST(OyunTanimlari, DisplayOfValues)
{
    const AyarTanimi& hedef = ayarOf("son_harf", "hedef");
    const AyarTanimi& izgara = ayarOf("nokta_kutu", "izgara");
    const AyarTanimi& bot = ayarOf("xox", "bot");
    const AyarTanimi& sure = ayarOf("xox", "sure");
    // A target of 0 shows "Sınırsız" instead of "0 puan".
    EXPECT_EQ(s(hedef.goster(0)), "Sınırsız");
    EXPECT_EQ(s(hedef.goster(60)), "60 puan");
    EXPECT_EQ(s(izgara.goster(5)), "5×5 = 25");
    EXPECT_EQ(s(bot.goster(0)), "Kolay");
    EXPECT_EQ(s(bot.goster(2)), "Zor");
    EXPECT_EQ(s(sure.goster(20)), "20");
    EXPECT_EQ(s(ayarOf("adam_asmaca", "uzunluk").goster(10)), "10 harf");
    EXPECT_EQ(s(oyun_tanimlari::hedefBicimi(200)), "200 puan");
    EXPECT_EQ(s(oyun_tanimlari::izgaraBicimi(7)), "7×7 = 49");
}

TEST(OyunTanimlari, AnyIntegerDisplaysSafely)
{
    // A lobby map may carry any integer for an option setting.
    const AyarTanimi& bot = ayarOf("xox", "bot");
    // Values outside the label indexes 0 to 2, including the qint64 extremes, must show as the
    // plain number instead of picking a label.
    const qint64 degerler[] = {3, -1, 1000, std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()};
    for (qint64 v : degerler)
        EXPECT_EQ(bot.goster(v), QString::number(v));
    // 3037000500 squared is just above the qint64 maximum, so the expected text shows the area
    // held at that maximum instead of wrapping.
    EXPECT_EQ(s(ayarOf("nokta_kutu", "izgara").goster(-3'037'000'500)),
              "-3037000500×-3037000500 = 9223372036854775807");
}

TEST(OyunTanimlari, ClampToTheDefinitionsOwnRange)
{
    struct Durum {
        const char* oyun;
        const char* anahtar;
        qint64 girdi;
        qint64 beklenen;
    };
    // Each setting clamps to its own range: xox sure 5 becomes 10, satranc 10 becomes 15 because
    // its range starts there, while tas_kagit_makas keeps 5. A hedef of 130 is kept though it is
    // off the step of 10.
    const Durum durumlar[] = {
        {"xox", "sure", 5, 10},           {"xox", "sure", 90, 60},
        {"eksik_harf", "sure", 90, 90},   {"satranc", "sure", 10, 15},
        {"ciz_tahmin", "sure", 200, 120}, {"tas_kagit_makas", "sure", 5, 5},
        {"xox", "bot", -7, 0},            {"xox", "bot", std::numeric_limits<qint64>::max(), 2},
        {"son_harf", "hedef", 130, 130},  {"xox", "tur", std::numeric_limits<qint64>::min(), 1},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(ayarOf(d.oyun, d.anahtar).sinirla(d.girdi), d.beklenen) << d.oyun << " " << d.girdi;
}

TEST(OyunTanimlari, DefaultsInSettingsOrder)
{
    // The default map must keep the settings' order, so it is compared as an ordered pair list,
    // not as a set.
    const AyarHaritasi ciz = oyunBul(QStringLiteral("ciz_tahmin"))->varsayilanAyarlar();
    const std::vector<AyarHaritasi::Cift> beklenen{
        {QStringLiteral("tur"), 2}, {QStringLiteral("sure"), 80}, {QStringLiteral("kelime"), 1},
        {QStringLiteral("ipucu"), 1}};
    EXPECT_EQ(std::vector<AyarHaritasi::Cift>(ciz.begin(), ciz.end()), beklenen);
    // The JSON text keeps the same order: tur 3, sure 20, bot 1 for xox.
    EXPECT_EQ(jsonYaz(oyunBul(QStringLiteral("xox"))->varsayilanAyarlar().json()),
              R"({"tur":3,"sure":20,"bot":1})");
    EXPECT_TRUE(oyunBul(QStringLiteral("kaz"))->varsayilanAyarlar() == AyarHaritasi({{QStringLiteral("sure"), 20}}));
}

TEST(OyunTanimlari, LookupById)
{
    std::set<QString> idler;
    for (const auto& o : oyunlar()) {
        // The lookup returns the catalogue's own entry, so pointers are compared.
        EXPECT_EQ(oyunBul(o.id), &o);
        idler.insert(o.id);
    }
    // A set as large as the catalogue means no id repeats.
    EXPECT_EQ(idler.size(), oyunlar().size());
    // Lookup is exact: a different case or a dotted letter finds nothing.
    EXPECT_EQ(oyunBul(QStringLiteral("XOX")), nullptr);
    EXPECT_EQ(oyunBul(QStringLiteral("")), nullptr);
    EXPECT_EQ(oyunBul(QStringLiteral("satranç")), nullptr);
}

// The list every layer's table is built from names the catalogue's games,
// each once, in the menu's order.
TEST(OyunListesi, NamesTheGamesOfTheCatalogueInItsOrder)
{
// Each id token becomes a QString literal with a trailing comma, so the list macro expands into
// the initializer list.
#define KOVIRTA_ID(id) QStringLiteral(#id),
    const std::vector<QString> liste{KOVIRTA_OYUNLARI(KOVIRTA_ID)};
#undef KOVIRTA_ID
    std::vector<QString> katalog;
    for (const OyunTanimi& oyun : oyunlar())
        katalog.push_back(oyun.id);
    EXPECT_EQ(liste, katalog);
}

// Every game of the menu can be made on the host, seated at its lowest count
// with the humans it needs.
TEST(MotorFabrikasi, MakesTheEngineOfEveryGameOfTheCatalogue)
{
    // Both word sources are loaded first, since the word and saying games draw from them when
    // their engines are made.
    ASSERT_TRUE(Sozluk::ben().yukle());
    ASSERT_TRUE(SozListesi::ben().yukle());
    for (const OyunTanimi& oyun : oyunlar()) {
        SCOPED_TRACE(oyun.id.toStdString());
        // The lowest seat count is filled with bots, then the first minInsan seats become humans;
        // e.g. ciz_tahmin has 2 seats and minInsan 2, so both are human. std::min keeps fill_n
        // inside the vector.
        std::vector<bool> botlar(static_cast<std::size_t>(oyun.kisiSiniri().first), true);
        std::fill_n(botlar.begin(), std::min<std::size_t>(botlar.size(), static_cast<std::size_t>(oyun.minInsan)), false);
        auto motor = motorOlustur(oyun.id, oyun.varsayilanAyarlar(), testOyunculari(botlar));
        ASSERT_TRUE(motor);
        EXPECT_EQ(motor->oyunKodu(), oyun.id);
        // Each engine is disposed before the next one is made.
        motor->dispose();
    }
    // An unknown id must throw invalid_argument whose text names the id; returning normally fails
    // the test.
    try {
        motorOlustur(QStringLiteral("tavla"), {}, testOyunculari({true, true}));
        FAIL() << "an unknown game made an engine";
    } catch (const std::invalid_argument& hata) {
        EXPECT_STREQ(hata.what(), "Bu oyun henüz yok: tavla");
    }
}
