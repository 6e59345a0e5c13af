// A game that has nothing to draw (no word, no saying, no seat) ends at once
// with a Turkish message, starts no timer and refuses every action.
#include "cekirdek/motor_surucusu.h"
#include "cekirdek/ozel_sozluk.h"

#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/asmaca_motoru.h"
#include "oyun_cekirdegi/harf_degistir_motoru.h"
#include "oyun_cekirdegi/soz_motoru.h"
#include "oyun_cekirdegi/zincir_motoru.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

const QString oyuncuYok = QStringLiteral("Oyun için en az bir oyuncu gerekir.");
const QString sozYok = QStringLiteral("Oynanacak söz bulunamadı.");

struct Durum {
    std::string ad;
    // Words, sayings and the banned list of the data folder.
    QString kelimeler;
    QString sozler;
    QString yasakli;
    int koltuk;
    // The message of each engine: hangman (6 letters), ladder (4), chain,
    // then the four saying games.
    std::array<QString, 4> mesaj;
};

void PrintTo(const Durum& d, std::ostream* os)
{
    *os << d.ad;
}

const QString kisaSozler = QStringLiteral("A|Su\nD|Ev o\nI|Aç!\n");
const QString sozler = QStringLiteral("A|Damlaya damlaya göl olur\n");
const QString kelimeler = QStringLiteral("kalemi\nkale\nkala\nkula\nkule\nmasa\nkalem\nmavi\nmert\n");

std::vector<Durum> durumlar()
{
    const QString asmaca = QStringLiteral("Sözlükte 6 harfli kelime yok.");
    const QString merdiven = QStringLiteral("Sözlükte 4 harfli, bir harfi değişince yine kelime olan kelime yok.");
    const QString zincir = QStringLiteral("Sözlükte zincire başlanacak kelime yok.");
    return {
        {"NoSeats", kelimeler, sozler, {}, 0, {oyuncuYok, oyuncuYok, oyuncuYok, oyuncuYok}},
        {"EmptyDictionaryAndSayings", {}, {}, {}, 2, {asmaca, merdiven, zincir, sozYok}},
        // Only sayings under four letters, words of the wrong lengths or
        // without neighbours and continuations.
        {"NothingFits", QStringLiteral("kalemlik\nev\nelma\nsu\n"), kisaSozler, {}, 2, {asmaca, merdiven, zincir, sozYok}},
        // A lone "*" bans every word and every saying.
        {"ALoneStarInTheBannedList", kelimeler, sozler, QStringLiteral("*\n"), 3, {asmaca, merdiven, zincir, sozYok}},
    };
}

class BosHavuz : public testing::TestWithParam<Durum> {};

// The engine has ended, nothing is pending, and a late action is refused
// without a change or a notification.
void bittiDenetle(SanalSaat& saat, OyunMotoru& m, const QString& mesaj, const std::function<void()>& eylemler)
{
    EXPECT_TRUE(m.bitti());
    EXPECT_FALSE(m.carkAktif());
    EXPECT_EQ(m.mesaj(), mesaj);
    EXPECT_EQ(saat.bekleyenSayisi(), 0u);
    EXPECT_FALSE(m.benimSiram());
    const std::string once = jsonYaz(m.durumJson());
    int bildirim = 0;
    m.dinle(&m, [&] { ++bildirim; });
    m.carkBitir();
    eylemler();
    saat.ilerlet(3'600'000);
    EXPECT_EQ(jsonYaz(m.durumJson()), once);
    EXPECT_EQ(bildirim, 0);
    oyunKismi(m);
}

}  // namespace

TEST_P(BosHavuz, EveryWordAndSayingGameEndsAtOnceWithItsMessage)
{
    const Durum& d = GetParam();
    SanalSaat saat;
    OzelSozluk veri(d.kelimeler, d.sozler, d.yasakli);
    const auto oyuncular = [&] { return testOyunculari(std::vector<bool>(static_cast<std::size_t>(d.koltuk), false)); };

    AsmacaMotoru asmaca({}, oyuncular(), veri.sozluk);
    bittiDenetle(saat, asmaca, d.mesaj[0], [&] { EXPECT_FALSE(asmaca.harfSoyle(QStringLiteral("a"))); });

    HarfDegistirMotoru merdiven({}, oyuncular(), veri.sozluk);
    bittiDenetle(saat, merdiven, d.mesaj[1], [&] {
        EXPECT_EQ(merdiven.gonder(QStringLiteral("kale")), QStringLiteral("Oyun bitti."));
        merdiven.pas();
    });
    EXPECT_TRUE(merdiven.merdiven().empty());
    EXPECT_TRUE(merdiven.sonKelime().isEmpty());

    ZincirMotoru zincir({}, oyuncular(), veri.sozluk);
    bittiDenetle(saat, zincir, d.mesaj[2], [&] {
        EXPECT_EQ(zincir.gonder(QStringLiteral("masa")), QStringLiteral("Oyun bitti."));
        zincir.pas();
    });
    EXPECT_TRUE(zincir.onek().isEmpty());

    for (const SozKip kip : {SozKip::eksikHarf, SozKip::eksikKelime, SozKip::joker, SozKip::karisik}) {
        SCOPED_TRACE(static_cast<int>(kip));
        SozMotoru soz({}, oyuncular(), kip, veri.liste);
        bittiDenetle(saat, soz, d.mesaj[3], [&] {
            EXPECT_FALSE(soz.cevapVer(QStringLiteral("damlaya damlaya göl olur"), 0));
            soz.jokerKullan(0);
            soz.harfSoyle(QStringLiteral("a"));
            EXPECT_FALSE(soz.sozuBil(QStringLiteral("damlaya damlaya göl olur")));
            soz.takas(0);
            soz.ipucu();
            soz.kontrolEt();
            soz.sonrakiTur();
        });
        EXPECT_TRUE(soz.kutular().empty());
        EXPECT_TRUE(soz.kategoriAdi().isEmpty());
        EXPECT_EQ(soz.benimJokerHak(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Durumlar, BosHavuz, testing::ValuesIn(durumlar()),
                         [](const testing::TestParamInfo<Durum>& bilgi) { return bilgi.param.ad; });
