// The generated word data, read through the program's own loaders.
#include "altyapi/rastgele.h"
#include "altyapi/varliklar.h"
#include "soru_bankasi/anlamlar.h"
#include "soru_bankasi/banka.h"
#include "soru_bankasi/metin.h"
#include "soru_bankasi/sozluk.h"

#include <QMap>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {

bool normalMi(const QString& kelime)
{
    return !kelime.isEmpty() && metin::sozNormalize(kelime) == kelime && !kelime.contains(QLatin1Char(' '));
}

struct Soz {
    QChar kategori;
    QString metin;
};

// The sayings file in its line format: category, "|", saying.
std::vector<Soz> sozler()
{
    std::vector<Soz> sonuc;
    const auto dosya = Varliklar::ben().metinOku(QStringLiteral("assets/sozler/sozler.txt"));
    if (!dosya)
        return sonuc;
    for (const QString& satir : dosya->split(QLatin1Char('\n'))) {
        const QString s = satir.trimmed();
        if (s.isEmpty() || s.startsWith(QLatin1Char('#')) || s.indexOf(QLatin1Char('|')) != 1)
            continue;
        sonuc.push_back({s.at(0), s.mid(2).trimmed()});
    }
    return sonuc;
}

class KelimeVerisi : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(sozluk.yukle()); }

    Sozluk& sozluk = Sozluk::ben();
};

}  // namespace

TEST_F(KelimeVerisi, EnoughWordsForEverySettingTheCatalogueAllows)
{
    struct Satir {
        std::string oyun;
        int ayar;
        int adet;
        int enAz;
    };
    std::vector<Satir> tablo;
    for (int n = 4; n <= 10; ++n)
        tablo.push_back({"adam_asmaca uzunluk", n, static_cast<int>(sozluk.uzunluga(n).size()), 100});
    for (int n = 3; n <= 7; ++n) {
        int komsulu = 0;
        for (const QString& k : sozluk.uzunluga(n))
            komsulu += sozluk.komsular(k).isEmpty() ? 0 : 1;
        tablo.push_back({"harf_degistir uzunluk (komşulu)", n, komsulu, 100});
    }
    for (int zincir = 1; zincir <= 3; ++zincir) {
        int baslangic = 0;
        for (const int n : {5, 4}) {
            for (const QString& k : sozluk.uzunluga(n))
                baslangic += sozluk.onekle(k.right(zincir)).size() >= 3 ? 1 : 0;
        }
        tablo.push_back({"son_harf zincir (ilk kelime)", zincir, baslangic, 100});
    }
    QMap<QChar, int> kategoriler;
    for (const auto& soz : sozler()) {
        if (metin::harfListesi(soz.metin).size() <= 30 && !Sozluk::yasakli(soz.metin))
            ++kategoriler[soz.kategori];
    }
    const QString adlar = QStringLiteral("ADIS");
    for (int i = 0; i < adlar.size(); ++i)
        tablo.push_back({"sözler kategori " + QString(adlar.at(i)).toStdString(), i + 1, kategoriler.value(adlar.at(i)), 100});

    for (const auto& s : tablo) {
        std::printf("%-34s %3d %6d\n", s.oyun.c_str(), s.ayar, s.adet);
        EXPECT_GE(s.adet, s.enAz) << s.oyun << " " << s.ayar;
    }
}

TEST_F(KelimeVerisi, EveryKeyIsNormalisedAndNoWordIsBanned)
{
    EXPECT_GT(sozluk.kelimeler().size(), 10000);
    EXPECT_EQ(QSet<QString>(sozluk.kelimeler().cbegin(), sozluk.kelimeler().cend()).size(), sozluk.kelimeler().size());
    for (const QString& kelime : sozluk.kelimeler()) {
        EXPECT_TRUE(normalMi(kelime)) << kelime.toStdString();
        EXPECT_FALSE(Sozluk::yasakli(kelime)) << kelime.toStdString();
    }

    Banka& banka = Banka::al(QStringLiteral("tr"));
    ASSERT_TRUE(banka.hazirla());
    for (const QString& kelime : banka.kelimeler())
        EXPECT_TRUE(normalMi(kelime)) << kelime.toStdString();
    for (auto it = banka.anlamlar().cbegin(); it != banka.anlamlar().cend(); ++it)
        EXPECT_TRUE(normalMi(it.key())) << it.key().toStdString();
    for (auto it = banka.yakin().cbegin(); it != banka.yakin().cend(); ++it) {
        EXPECT_TRUE(normalMi(it.key())) << it.key().toStdString();
        for (const QString& yakin : it.value())
            EXPECT_TRUE(banka.kelimeler().contains(yakin)) << yakin.toStdString();
    }

    const auto liste = sozler();
    EXPECT_GT(liste.size(), 1000u);
    for (const auto& soz : liste) {
        EXPECT_TRUE(QStringLiteral("ADIS").contains(soz.kategori)) << soz.metin.toStdString();
        // Circumflex vowels are folded, so no letter is lost to normalising.
        const auto harf = std::count_if(soz.metin.cbegin(), soz.metin.cend(), [](QChar c) { return c.isLetter(); });
        EXPECT_EQ(metin::harfListesi(soz.metin).size(), harf) << soz.metin.toStdString();
        EXPECT_FALSE(Sozluk::yasakli(soz.metin)) << soz.metin.toStdString();
    }
}

TEST_F(KelimeVerisi, BannedListCatchesInsultsButNoOrdinaryWord)
{
    for (const char* metin : {"Orospu!", "siktir git", "AMK", "götveren", "sen bir piç", "amcıklar", "PEZEVENKLER"}) {
        EXPECT_TRUE(Sozluk::yasakli(QString::fromUtf8(metin))) << metin;
    }
    // Near misses: ordinary words that begin like a banned one. Each is a
    // word of the dictionary, so no banned beginning removed it.
    for (const char* kelime : {"boks", "sikke", "götürmek", "götürü", "amaç", "amca", "ambar", "amir", "ama", "sıçan",
                               "taşımak", "yarar", "orman"}) {
        const QString k = QString::fromUtf8(kelime);
        EXPECT_FALSE(Sozluk::yasakli(k)) << kelime;
        EXPECT_TRUE(sozluk.icerir(k)) << kelime;
    }
}

TEST_F(KelimeVerisi, MeaningsOfTheDictionaryWords)
{
    const auto ev = Anlamlar::ben().bul(QStringLiteral("ev"));
    ASSERT_TRUE(ev.has_value());
    EXPECT_TRUE(ev->at(0).isUpper());
    EXPECT_FALSE(Anlamlar::ben().bul(QStringLiteral("EV")).has_value());
}

class BankaSorulari : public ::testing::TestWithParam<const char*> {};

TEST_P(BankaSorulari, ThousandsOfQuestionsNeverGiveTheWordAway)
{
    const QString dil = QString::fromUtf8(GetParam());
    const bool tr = dil == QLatin1String("tr");
    Banka& banka = Banka::al(dil);
    ASSERT_TRUE(banka.hazirla());
    EXPECT_GT(banka.adaylar().size(), 1000);

    const auto kucuk = [tr](const QString& s) { return tr ? metin::trKucuk(s) : s.toLower(); };
    const auto anahtar = [&](const QString& secenek) { return kucuk(secenek.left(1)) + secenek.mid(1); };
    const auto bas = [tr](const QString& s) { return (tr ? metin::trBuyuk(s.left(1)) : s.left(1).toUpper()) + s.mid(1); };
    const auto kok = [](const QString& k) { return k.left(k.size() > 5 ? k.size() - 2 : 3); };
    const QString anlamdan = tr ? QStringLiteral("\n\nYukarıda belirtilen tanım hangi kelimedir?")
                                : QStringLiteral("\n\nWhich word does the definition above describe?");

    Rastgele rastgele(2024);
    QSet<QString> kullanilan;
    for (int i = 0; i < 2000; ++i) {
        const auto soru = banka.soruUret(rastgele, kullanilan);
        ASSERT_TRUE(soru.has_value()) << "soru " << i;
        ASSERT_FALSE(kullanilan.contains(soru->soru));
        kullanilan.insert(soru->soru);
        ASSERT_EQ(soru->secenekler.size(), 4);
        ASSERT_EQ(QSet<QString>(soru->secenekler.cbegin(), soru->secenekler.cend()).size(), 4);
        ASSERT_TRUE(soru->dogru >= 0 && soru->dogru < 4);
        ASSERT_EQ(soru->secenekler.at(soru->dogru), soru->cevap);

        QStringList anlamlar;  // every meaning the player sees
        QString kelime;
        if (soru->soru.endsWith(anlamdan)) {
            kelime = anahtar(soru->cevap);
            anlamlar << soru->soru.chopped(anlamdan.size());
            for (const QString& secenek : soru->secenekler) {
                ASSERT_TRUE(banka.anlamlar().contains(anahtar(secenek))) << secenek.toStdString();
                anlamlar << banka.anlamlar().value(anahtar(secenek));
            }
        } else {
            kelime = anahtar(soru->soru.section(QLatin1Char('"'), 1, 1));
            anlamlar = soru->secenekler;
            EXPECT_EQ(soru->cevap, bas(banka.anlamlar().value(kelime)));
        }
        ASSERT_TRUE(banka.adaylar().contains(kelime)) << kelime.toStdString();
        for (const QString& anlam : anlamlar)
            EXPECT_FALSE(kucuk(anlam).contains(kok(kelime))) << kelime.toStdString() << ": " << anlam.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(IkiDil, BankaSorulari, ::testing::Values("tr", "en"));
