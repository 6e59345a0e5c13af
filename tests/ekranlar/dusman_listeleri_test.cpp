// A hostile host's state of a game with one list grown to about 1 MB, over
// the in-game page of a joined device: its mirror keeps what the game can
// hold, the page lays that out and paints it, and the device goes on
// answering. The time from the state to the painted page is printed.
#include "ag/ag_gunlugu.h"
#include "ag/oyun_agi.h"
#include "ag/uzak_oyun.h"
#include "altyapi/json.h"
#include "oyun_cekirdegi/ciz_motoru.h"
#include "oyun_cekirdegi/dama_motoru.h"
#include "oyun_cekirdegi/degirmen_motoru.h"
#include "oyun_cekirdegi/dort_motoru.h"
#include "oyun_cekirdegi/hafiza_motoru.h"
#include "oyun_cekirdegi/harf_gorunumu.h"
#include "oyun_cekirdegi/ludo_motoru.h"
#include "oyun_cekirdegi/ortak_durum.h"
#include "oyun_cekirdegi/reversi_motoru.h"
#include "oyun_cekirdegi/satranc_motoru.h"
#include "oyun_cekirdegi/soz_gorunumu.h"
#include "oyun_cekirdegi/tamdal_motoru.h"
#include "oyun_cekirdegi/zar_yarisi_motoru.h"
#include "oyun_ekrani_yardimcisi.h"

#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <random>

namespace {

using namespace oyun_ekrani_testi;

constexpr std::size_t bayt = 1'000'000;

// The item again and again, about bayt long when written.
Json tekrar(const Json& oge)
{
    Json liste = Json::array();
    const std::size_t n = bayt / (oge.dump().size() + 1);
    for (std::size_t i = 0; i < n; ++i)
        liste.push_back(oge);
    return liste;
}

template <typename G>
const G& gibi(const OyunGorunumu& g)
{
    return dynamic_cast<const G&>(g);
}

std::size_t kutuSayisi(const SozGorunumu& g)
{
    std::size_t n = 0;
    for (const auto& kelime : g.kutular())
        n += kelime.size();
    return n;
}

struct Liste {
    const char* oyun;
    const char* anahtar;
    std::function<Json()> deger;
    std::size_t beklenen;
    std::function<std::size_t(const OyunGorunumu&)> uzunluk;
    // Keys that make the screen show the list.
    Json ek = Json::object();
};

class DusmanListeleri : public OyunSayfasiTesti {
protected:
    // This device joined as Bora in seat 1 of Ece's room: the two players of
    // the host's games.
    OyuncuListesi katilanOlarakBaslat()
    {
        Oturum& o = Oturum::ben();
        o.oyuncular.push_back(yeniOyuncu({.ad = QStringLiteral("Bora"), .renk = 1}));
        o.mod = OdaModu::katilimci;
        o.koltuk = 1;
        baslat();
        return {yeniOyuncu({.ad = QStringLiteral("Ece")}), yeniOyuncu({.ad = QStringLiteral("Bora")})};
    }

    // The game's mirror on this device with its page shown and the how-to
    // dialog closed; none when the bridge made no mirror.
    OyunEkrani* aynaSayfasiAc(const QString& oyun)
    {
        OyunAgi::ben().istemciBaslat(oyun);
        if (!OyunAgi::ben().uzakOyun())
            return nullptr;
        auto* ekran = new OyunEkrani(OyunAgi::ben().uzakOyunuPaylas());
        gezgin().itele(ekran);
        isle();
        if (NasilOynanirDiyalogu* d = kuralDiyalogu())
            tikla(d->buton());
        return ekran;
    }
};

TEST_F(DusmanListeleri, EveryListGrownByAHostIsCutToWhatItsGameHoldsAndShownAtOnce)
{
    const Json kutu{{"h", "a"}, {"r", 0}, {"d", false}, {"n", 0}};
    const Json adim{{"k", "kedi"}, {"o", 0}, {"d", 1}};
    const auto merdiven = [](const OyunGorunumu& g) { return gibi<HarfGorunumu>(g).merdiven().size(); };
    const Liste listeler[] = {
        {"ciz_tahmin", "m", [] { return tekrar("a"); }, CizDurumu::enUzunKelime,
         [](const OyunGorunumu& g) { return std::size_t(gibi<CizGorunumu>(g).maske().size()); }},
        {"ciz_tahmin", "sh",
         [] {
             return tekrar(Json::array({1, "a"}));
         },
         std::size_t{CizMotoru::sohbetSiniri},
         [](const OyunGorunumu& g) { return gibi<CizGorunumu>(g).sohbet().size(); }},
        {"harf_degistir", "merdiven", [&] { return tekrar(adim); }, HarfDurumu::enFazlaAdim, merdiven},
        {"son_harf", "merdiven", [&] { return tekrar(adim); }, HarfDurumu::enFazlaAdim, merdiven},
        // One step of a word a megabyte long.
        {"son_harf", "merdiven",
         [] {
             return Json::array({Json{{"k", std::string(bayt, 'a')}, {"o", 0}, {"d", -1}}});
         },
         std::size_t(HarfDurumu::enUzunKelime),
         [](const OyunGorunumu& g) { return std::size_t(gibi<HarfGorunumu>(g).merdiven().at(0).kelime.size()); }},
        {"tamdal",
         "so",
         [] { return tekrar("secenek"); },
         TamdalDurumu::secenekSayisi,
         [](const OyunGorunumu& g) { return std::size_t(gibi<TamdalGorunumu>(g).secenekler().size()); },
         {{"md", 1}, {"f", 1}}},
        {"tamdal", "ks", [] { return tekrar("soru"); }, TamdalDurumu::enFazlaSoru,
         [](const OyunGorunumu& g) { return std::size_t(gibi<TamdalGorunumu>(g).kullanilan().size()); }},
        {"tamdal", "ev",
         [] {
             return tekrar(Json::array({1, 1, 0, -1, 0, 0}));
         },
         TamdalDurumu::olaySiniri, [](const OyunGorunumu& g) { return gibi<TamdalGorunumu>(g).olaylar().size(); }},
        {"tamdal", "tz", [] { return tekrar(1); }, std::size_t{tamdalHucreSayisi},
         [](const OyunGorunumu& g) { return gibi<TamdalGorunumu>(g).gorunenTuzak().size(); }},
        {"tamdal", "hz", [] { return tekrar(1); }, std::size_t{tamdalHucreSayisi},
         [](const OyunGorunumu& g) { return gibi<TamdalGorunumu>(g).hazineAcik().size(); }},
        {"tamdal", "hv", [] { return tekrar(1); }, std::size_t{tamdalHucreSayisi},
         [](const OyunGorunumu& g) { return gibi<TamdalGorunumu>(g).hazineDegeri().size(); }},
        // Boxes in one word, and words of one box.
        {"eksik_harf", "kutular", [&] { return Json::array({tekrar(kutu)}); }, SozDurumu::enFazlaKutu,
         [](const OyunGorunumu& g) { return kutuSayisi(gibi<SozGorunumu>(g)); }},
        {"karisik_sessiz", "kutular", [&] { return tekrar(Json::array({kutu})); }, SozDurumu::enFazlaKelime,
         [](const OyunGorunumu& g) { return gibi<SozGorunumu>(g).kutular().size(); }},
        {"eksik_kelime",
         "secenekler",
         [] { return tekrar("secenek"); },
         SozDurumu::secenekSayisi,
         [](const OyunGorunumu& g) { return std::size_t(gibi<SozGorunumu>(g).secenekler().size()); },
         {{"secenekli", true}}},
        // Letters all different, each said once.
        {"joker_soz", "acik",
         [] {
             QString harfler;
             for (int i = 0; i < int(bayt / 3); ++i)
                 harfler += QChar(0x4E00 + i % 20000);
             return Json(harfler);
         },
         std::size_t(SozDurumu::enUzunHarfler),
         [](const OyunGorunumu& g) { return std::size_t(gibi<SozGorunumu>(g).acik().size()); }},
        {"adam_asmaca", "m", [] { return tekrar("a"); }, std::size_t(AsmacaDurumu::enUzunKelime),
         [](const OyunGorunumu& g) { return std::size_t(gibi<AsmacaGorunumu>(g).maske().size()); }},
        {"adam_asmaca", "y", [] { return tekrar("q"); }, AsmacaDurumu::harfSayisi,
         [](const OyunGorunumu& g) { return std::size_t(gibi<AsmacaGorunumu>(g).yanlis().size()); }},
        {"adam_asmaca", "d", [] { return tekrar("a"); }, AsmacaDurumu::harfSayisi,
         [](const OyunGorunumu& g) { return std::size_t(gibi<AsmacaGorunumu>(g).dogru().size()); }},
        {"hafiza", "y", [] { return tekrar(1); }, HafizaDurumu::enFazlaKart,
         [](const OyunGorunumu& g) { return gibi<HafizaGorunumu>(g).yuz().size(); }},
        {"hafiza", "s", [] { return tekrar(0); }, HafizaDurumu::enFazlaKart,
         [](const OyunGorunumu& g) { return gibi<HafizaGorunumu>(g).sahip().size(); }},
        {"hafiza", "a", [] { return tekrar(0); }, HafizaDurumu::enFazlaKart,
         [](const OyunGorunumu& g) { return gibi<HafizaGorunumu>(g).acik().size(); }},
        {"xox", "yl", [] { return tekrar("Ece: kelime"); }, OrtakDurum::enFazlaYanlis,
         [](const OyunGorunumu& g) { return std::size_t(g.yl().size()); }},
        // Not a list, but a text the page lays out as the status line.
        {"xox", "mesaj", [] { return Json(std::string(bayt, 'a')); }, std::size_t(OrtakDurum::enUzunMesaj),
         [](const OyunGorunumu& g) { return std::size_t(g.mesaj().size()); }},
        {"xox", "hat", [] { return tekrar(4); }, XoxDurumu::hatBoyu,
         [](const OyunGorunumu& g) { return gibi<XoxGorunumu>(g).hat().size(); }},
        {"dort_baglanti", "hat", [] { return tekrar(3); }, DortDurumu::enUzunHat,
         [](const OyunGorunumu& g) { return gibi<DortGorunumu>(g).hat().size(); }},
        {"nokta_kutu", "son", [] { return tekrar(1); }, NoktaDurumu::sonBoyu,
         [](const OyunGorunumu& g) { return gibi<NoktaGorunumu>(g).son().size(); }},
        {"reversi", "g", [] { return tekrar(19); }, ReversiDurumu::enFazlaGecerli,
         [](const OyunGorunumu& g) { return gibi<ReversiGorunumu>(g).gecerli().size(); }},
        {"dama", "g", [] { return tekrar(40); }, DamaDurumu::enFazlaHamleSayisi,
         [](const OyunGorunumu& g) { return gibi<DamaGorunumu>(g).hamleler().size(); }},
        {"satranc", "g", [] { return tekrar(52); }, SatrancDurumu::enFazlaHamleSayisi,
         [](const OyunGorunumu& g) { return gibi<SatrancGorunumu>(g).hamleler().size(); }},
        {"degirmen", "g", [] { return tekrar(3); }, DegirmenDurumu::enFazlaHedef,
         [](const OyunGorunumu& g) { return gibi<DegirmenGorunumu>(g).hedefler().size(); }},
        {"ludo", "h", [] { return tekrar(0); }, LudoDurumu::piyonSayisi,
         [](const OyunGorunumu& g) { return gibi<LudoGorunumu>(g).hareketli().size(); }},
        {"kaz", "z", [] { return tekrar(3); }, ZarYarisiDurumu::enFazlaZar,
         [](const OyunGorunumu& g) { return gibi<ZarYarisiGorunumu>(g).zar().size(); }},
    };

    const OyuncuListesi iki = katilanOlarakBaslat();
    for (const Liste& l : listeler) {
        SCOPED_TRACE(std::string(l.oyun) + " " + l.anahtar);
        const QString id = QString::fromUtf8(l.oyun);
        // The host's real state of the game, with the list grown.
        auto host = motorOlustur(id, {}, iki);
        host->carkBitir();
        Json durum = host->durumJson();
        host->dispose();
        durum.update(l.ek);
        durum[l.anahtar] = l.deger();
        OyunEkrani* ekran = aynaSayfasiAc(id);
        ASSERT_NE(ekran, nullptr);
        UzakOyun* ayna = OyunAgi::ben().uzakOyun();
        isle();
        AgGunlugu::ben().temizle();

        QElapsedTimer sure;
        sure.start();
        OyunAgi::ben().istemciDurum(durum);
        isle();
        const QImage resim = pencere->grab().toImage();
        const qint64 ms = sure.elapsed();
        std::printf("%s %s: %lld ms\n", l.oyun, l.anahtar, static_cast<long long>(ms));

        EXPECT_EQ(l.uzunluk(*ayna), l.beklenen);
        EXPECT_FALSE(resim.isNull());
        ASSERT_FALSE(AgGunlugu::ben().satirlar().isEmpty());
        EXPECT_EQ(AgGunlugu::ben().satirlar().constLast().mid(9),
                  QStringLiteral("Oyun durumu kısaltıldı: ") + QString::fromUtf8(l.anahtar));
        // The device goes on: the host's next state reaches the page.
        durum = host->durumJson();
        durum["mesaj"] = "Sıra sende";
        OyunAgi::ben().istemciDurum(durum);
        isle();
        EXPECT_EQ(ayna->mesaj(), QStringLiteral("Sıra sende"));
        EXPECT_EQ(ust<OyunEkrani>(), ekran);
        gezgin().cikar();
        isle();
        OyunAgi::ben().istemciKapandi();
        isle();
    }
}

// The ink of a picture as the game counts it: the longer side of each segment.
qint64 murekkebi(const std::vector<CizCizgi>& cizgiler)
{
    qint64 toplam = 0;
    for (const CizCizgi& c : cizgiler) {
        for (std::size_t i = 2; i + 1 < c.noktalar.size(); i += 2)
            toplam +=
                std::max(std::abs(c.noktalar[i] - c.noktalar[i - 2]), std::abs(c.noktalar[i + 1] - c.noktalar[i - 1]));
    }
    return toplam;
}

std::size_t koordinatlari(const std::vector<CizCizgi>& cizgiler)
{
    std::size_t toplam = 0;
    for (const CizCizgi& c : cizgiler)
        toplam += c.noktalar.size();
    return toplam;
}

// A drawing host's private messages of about 1 MB each, over the drawing page
// of a joined device that guesses: a hostile host's strokes are cut to the
// picture the game holds (its coordinates and its ink), which the page paints
// at once, and the device goes on; the largest pictures an honest host sends
// (the most points the game holds, and the most strokes, one point each),
// as the strokes flow and as the whole picture a returning device asks for,
// reach the device whole. The time from the messages to the painted page is
// printed.
TEST_F(DusmanListeleri, AHostsStrokesAreCutToThePictureItsGameHolds)
{
    std::mt19937 rastgele(7);
    const auto nokta = [&] { return int(rastgele() % 1001); };
    const auto islem = [](std::vector<int> sayilar) { return Json(std::move(sayilar)); };
    // The engine's own picture at its limits, drawn by the drawer's actions.
    const auto enCokNokta = [](CizMotoru& m) {
        // Zigzags with a step of 14 stay within the ink: 100 strokes of 200 points.
        for (int k = 0; k < 100; ++k) {
            m.cizBasla(k % 11, 10 + k * 9, 20);
            for (int i = 1; i < 200; ++i)
                m.cizEkle(10 + k * 9 + (i % 2) * 14, 20 + i * 4);
        }
    };
    const auto enCokCizgi = [](CizMotoru& m) {
        for (int k = 0; k < CizMotoru::noktaSiniri / 2; ++k)
            m.cizBasla(k % 11, (k * 7) % 1001, (k * 13) % 1001);
    };
    struct Cizim {
        const char* ad;
        // The messages of a hostile host, or the honest engine's drawing.
        std::function<std::vector<Json>()> dusman;
        std::function<void(CizMotoru&)> durust;
        bool butunResim = false;
    };
    const Cizim cizimler[] = {
        {"one stroke of random points",
         [&] {
             std::vector<int> noktalar{1};
             while (noktalar.size() < 250'000)
                 noktalar.push_back(nokta());
             return std::vector<Json>{
                 Json{{"t", "cz"}, {"o", Json::array({islem({0, 1, 500, 500}), islem(noktalar)})}}};
         },
         {}},
        {"five frames of short steps",
         [&] {
             std::vector<Json> cerceveler{Json{{"t", "cz"}, {"o", Json::array({islem({0, 1, 500, 500})})}}};
             for (int c = 0; c < 5; ++c) {
                 std::vector<int> noktalar{1};
                 while (noktalar.size() < 250'000)
                     noktalar.push_back(500 + int(noktalar.size() % 4) / 2);
                 cerceveler.push_back(Json{{"t", "cz"}, {"o", Json::array({islem(noktalar)})}});
             }
             return cerceveler;
         },
         {}},
        {"a whole picture of 1327 strokes of 100 random points",
         [&] {
             Json resim = Json::array();
             for (int k = 0; k < 1327; ++k) {
                 std::vector<int> noktalar;
                 for (int i = 0; i < 200; ++i)
                     noktalar.push_back(nokta());
                 resim.push_back(Json::array({k % 11, noktalar}));
             }
             return std::vector<Json>{Json{{"t", "tam"}, {"s", resim}}};
         },
         {}},
        {"a whole picture of empty strokes",
         [] {
             return std::vector<Json>{Json{{"t", "tam"}, {"s", tekrar(Json::array({1, Json::array()}))}}};
         },
         {}},
        {"the most points, as they flow", {}, enCokNokta},
        {"the most strokes, as they flow", {}, enCokCizgi},
        {"the most points, whole", {}, enCokNokta, true},
        {"the most strokes, whole", {}, enCokCizgi, true},
    };

    const OyuncuListesi iki = katilanOlarakBaslat();
    for (const Cizim& c : cizimler) {
        SCOPED_TRACE(c.ad);
        auto motor = motorOlustur(QStringLiteral("ciz_tahmin"), {}, iki);
        auto& host = dynamic_cast<CizMotoru&>(*motor);
        host.carkBitir();
        // This device guesses.
        Json durum = host.durumJson();
        durum["cizen"] = 0;
        const int tur = durum["tur"].get<int>();
        OyunEkrani* ekran = aynaSayfasiAc(QStringLiteral("ciz_tahmin"));
        ASSERT_NE(ekran, nullptr);
        UzakOyun* ayna = OyunAgi::ben().uzakOyun();
        OyunAgi::ben().istemciDurum(durum);
        isle();
        AgGunlugu::ben().temizle();

        std::vector<Json> mesajlar;
        if (c.dusman) {
            mesajlar = c.dusman();
        } else {
            host.herkeseOzel = [&](const Json& m) { mesajlar.push_back(m); };
            host.kisiyeOzel = [&](int, const Json& m) {
                if (m.value("t", "") == "tam")
                    mesajlar.push_back(m);
            };
            c.durust(host);
            bekle([&] { return !mesajlar.empty(); }, CizMotoru::akisMs);
            if (c.butunResim) {
                mesajlar.clear();
                host.iste(1);
            }
        }
        for (Json& m : mesajlar) {
            m["tr"] = tur;
            if (c.dusman) {
                EXPECT_LT(jsonYaz(Json{{"tip", "oyun_ozel"}, {"veri", m}}).size(), std::size_t{1} << 20);
            }
        }
        QElapsedTimer sure;
        sure.start();
        for (const Json& m : mesajlar) {
            OyunAgi::ben().istemciOzel(m);
            isle();
            pencere->grab();
        }
        const qint64 ms = sure.elapsed();
        std::printf("%s: %lld ms\n", c.ad, static_cast<long long>(ms));

        const auto& cizgiler = gibi<CizGorunumu>(*ayna).cizgiler();
        if (c.dusman) {
            EXPECT_LE(koordinatlari(cizgiler), std::size_t{CizMotoru::noktaSiniri});
            EXPECT_LE(murekkebi(cizgiler), CizMotoru::murekkepSiniri);
            // Every stroke holds a point, every point on the canvas.
            EXPECT_EQ(std::count_if(cizgiler.begin(), cizgiler.end(),
                                    [](const CizCizgi& cizgi) {
                                        return cizgi.noktalar.size() < 2
                                               || std::any_of(cizgi.noktalar.begin(), cizgi.noktalar.end(),
                                                              [](int x) { return x < 0 || x > 1000; });
                                    }),
                      0);
            if (!cizgiler.empty()) {
                ASSERT_FALSE(AgGunlugu::ben().satirlar().isEmpty());
                EXPECT_TRUE(AgGunlugu::ben().satirlar().constLast().mid(9).startsWith(
                    QStringLiteral("Oyun durumu kısaltıldı: ")));
            }
        } else {
            ASSERT_EQ(cizgiler.size(), host.cizgiler().size());
            EXPECT_EQ(koordinatlari(cizgiler), std::size_t{CizMotoru::noktaSiniri});
            for (std::size_t i = 0; i < cizgiler.size(); ++i) {
                EXPECT_EQ(cizgiler[i].renk, host.cizgiler()[i].renk);
                EXPECT_EQ(cizgiler[i].noktalar, host.cizgiler()[i].noktalar);
            }
            for (const QString& satir : AgGunlugu::ben().satirlar())
                EXPECT_FALSE(satir.contains(QStringLiteral("kısaltıldı"))) << satir.toStdString();
        }
        // The device goes on: the host's next state reaches the page.
        durum["mesaj"] = "Sıra sende";
        OyunAgi::ben().istemciDurum(durum);
        isle();
        EXPECT_EQ(ayna->mesaj(), QStringLiteral("Sıra sende"));
        EXPECT_EQ(ust<OyunEkrani>(), ekran);
        motor->dispose();
        gezgin().cikar();
        isle();
        OyunAgi::ben().istemciKapandi();
        isle();
    }
}

}  // namespace
