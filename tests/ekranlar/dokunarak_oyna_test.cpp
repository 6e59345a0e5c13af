// Every game on the host's in-game page played by the one tapper for all
// games, against a bot on the virtual clock: the games whose whole game by
// taps runs nowhere else to the podium with the shortest settings (Tamdal in
// each mode from the board's last stretch), the others for a few moves
// (their whole games by the same tappers are the board, small and word
// screens' tests).
#include "boyama_siniri.h"
#include "dokunarak_oyna.h"
#include "ekran_yardimcisi.h"
#include "oyun_ekrani_yardimcisi.h"

#include "cekirdek/tamdal_sahnesi.h"

#include "ekranlar/oyun/bitis_gorunumu.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using oyun_ekrani_testi::gorunen;

struct Oyun {
    std::string id = {};
    AyarHaritasi ayarlar = {};
    // To the podium; else a few moves.
    bool sonunaKadar = false;
    // What the engine is given before the first move.
    std::function<void(OyunMotoru&)> hazirla = {};
};

// Both Tamdal seats with the board's first five sixths behind them, so a
// whole game takes a few rounds of every phase.
void yolunSonu(OyunMotoru& motor)
{
    auto& m = dynamic_cast<TamdalMotoru&>(motor);
    for (const int koltuk : {0, 1})
        TamdalSahnesi::koy(m, koltuk, 50, 0);
    emit m.bildirici()->degisti();
}

void PrintTo(const Oyun& oyun, std::ostream* os)
{
    *os << oyun.id;
}

// Every game of the list: a few moves on its default settings, but for the
// games named here.
const std::vector<Oyun>& oyunlar()
{
    static const std::vector<Oyun> liste = [] {
        // clang-format off
        const std::map<std::string, std::vector<Oyun>> ozel{
            {"harf_degistir", {{.ayarlar = {{QStringLiteral("uzunluk"), 3}}}}},
            {"nokta_kutu", {{.ayarlar = {{QStringLiteral("izgara"), 2}}, .sonunaKadar = true}}},
            {"ciz_tahmin", {{.ayarlar = {{QStringLiteral("sure"), 30}}, .sonunaKadar = true}}},
            {"adam_asmaca", {{.ayarlar = {{QStringLiteral("uzunluk"), 4}}, .sonunaKadar = true}}},
            {"hafiza", {{.ayarlar = {{QStringLiteral("cift"), 4}}, .sonunaKadar = true}}},
            {"tas_kagit_makas", {{.sonunaKadar = true}}},
            {"amiral", {{.sonunaKadar = true}}},
            {"tamdal", {{.ayarlar = {{QStringLiteral("mod"), 0}}, .sonunaKadar = true, .hazirla = yolunSonu},
                        {.ayarlar = {{QStringLiteral("mod"), 1}}, .sonunaKadar = true, .hazirla = yolunSonu},
                        {.ayarlar = {{QStringLiteral("mod"), 2}}, .sonunaKadar = true, .hazirla = yolunSonu}}},
        };
        // clang-format on
        std::vector<Oyun> l;
        for (const OyunTanimi& t : oyun_tanimlari::oyunlar()) {
            const std::string id = t.id.toStdString();
            const auto yer = ozel.find(id);
            for (Oyun o : yer == ozel.end() ? std::vector<Oyun>{Oyun{}} : yer->second) {
                o.id = id;
                l.push_back(std::move(o));
            }
        }
        return l;
    }();
    return liste;
}

class DokunarakOyna : public OyunSayfasiTesti, public ::testing::WithParamInterface<Oyun> {};

TEST_P(DokunarakOyna, TheOneTapperPlaysTheGame)
{
    const Oyun& oyun = GetParam();
    const QString id = QString::fromStdString(oyun.id);
    oyunSec(id);
    for (const auto& [anahtar, deger] : oyun.ayarlar)
        Oturum::ben().ayar.ayarla(anahtar, deger);
    // A human on another device who never acts, for a game that needs two.
    if (oyun_tanimlari::oyunBul(id)->minInsan > 1)
        Oturum::ben().uzakOyuncuEkle(QStringLiteral("Deniz"), 0, QStringLiteral("deniz"), 2);
    baslat();
    // Hours of the virtual clock pass in seconds: painted at every step,
    // the board took most of the test's time.
    const BoyamaSiniri siniri(pencere.get());
    OyunEkrani* ekran = ac();
    OyunGorunumu* g = ekran->gorunum();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->oyunKodu(), id);
    if (oyun.hazirla)
        oyun.hazirla(*ekran->motor());

    Rastgele rastgele(7);
    int hamleler = 0;
    // Hours of virtual time: a stuck tapper fails here, not at a timeout.
    constexpr qint64 sinirMs = 6 * 3600 * 1000;
    constexpr qint64 adimMs = 1000;
    for (qint64 gecen = 0; !g->bitti() && (oyun.sonunaKadar || hamleler < 3); gecen += adimMs) {
        ASSERT_LT(gecen, sinirMs) << hamleler << " moves; " << g->mesaj().toStdString();
        hamleler += dokunarak::oyna(ekran, rastgele);
        isle(adimMs);
    }
    EXPECT_GT(hamleler, 0);
    if (!oyun.sonunaKadar)
        return;
    ASSERT_TRUE(g->bitti());
    EXPECT_FALSE(dokunarak::oyna(ekran, rastgele)) << "no move after the end";
    ASSERT_TRUE(bekle([&] { return gorunen<Bitis>(ekran) != nullptr; }, adimMs, 3000));
}

std::string adi(const ::testing::TestParamInfo<Oyun>& bilgi)
{
    std::string ad = bilgi.param.id;
    for (const auto& [anahtar, deger] : bilgi.param.ayarlar) {
        if (anahtar == QLatin1String("mod"))
            ad += "_mod" + std::to_string(deger);
    }
    return ad;
}

INSTANTIATE_TEST_SUITE_P(HerOyun, DokunarakOyna, ::testing::ValuesIn(oyunlar()), adi);

}  // namespace
