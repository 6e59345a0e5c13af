// The views' table by game id, over every game of the list as a joined
// device's mirror: the element of its entry, a board game's frame holding its
// board screen, Tamdal's board alone under the end view, and the page's note
// for an unknown id.
#include "ekran_yardimcisi.h"

#include "cekirdek/sahte_oyun.h"

#include "ag/uzak_oyun_kaydi.h"
#include "ekranlar/gorunumler/gorunum_kaydi.h"
#include "ekranlar/gorunumler/tahta_cercevesi.h"
#include "ekranlar/oyun/oyun_ekrani.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "tema/boyayicilar/bitis.h"


#include <algorithm>
#include <memory>

namespace {

using GorunumKaydi = EkranTesti;

QString sinifAdi(const QWidget* w)
{
    return QString::fromLatin1(w->metaObject()->className());
}

std::unique_ptr<UzakOyun> aynasi(const QString& id)
{
    return uzakOyunOlustur(id, [] { return 0; }, [](const QString&, const Json&) {});
}

TEST_F(GorunumKaydi, EveryGameOfTheListGetsTheElementOfItsEntry)
{
    for (const OyunTanimi& tanim : oyun_tanimlari::oyunlar()) {
        SCOPED_TRACE(tanim.id.toStdString());
        const gorunum_kaydi::Kayit* kayit = gorunum_kaydi::bul(tanim.id);
        ASSERT_NE(kayit, nullptr);
        auto ayna = aynasi(tanim.id);
        ASSERT_NE(ayna, nullptr);
        for (const bool bitisAnim : {true, false}) {
            std::unique_ptr<QWidget> oge(OyunEkrani::oyunGorunumu(*ayna, bitisAnim));
            if (kayit->tahta) {
                auto* cerceve = qobject_cast<TahtaOyunGorunumu*>(oge.get());
                ASSERT_NE(cerceve, nullptr) << sinifAdi(oge.get()).toStdString();
                // The frame holds the board screen, not its note.
                const std::unique_ptr<QWidget> ekran(kayit->tahta(*ayna));
                const QString ekranSinifi = sinifAdi(ekran.get());
                EXPECT_NE(ekranSinifi, QStringLiteral("QWidget"));
                const auto cocuklar = cerceve->findChildren<QWidget*>();
                EXPECT_TRUE(std::any_of(cocuklar.begin(), cocuklar.end(),
                                        [&](QWidget* w) { return sinifAdi(w) == ekranSinifi; }))
                    << ekranSinifi.toStdString();
                // The game runs: the end clock waits, with or without the animation.
                EXPECT_EQ(cerceve->saat()->ms(), -1);
            } else {
                const std::unique_ptr<QWidget> kendi(kayit->gorunum(*ayna, bitisAnim));
                EXPECT_EQ(sinifAdi(oge.get()), sinifAdi(kendi.get()));
                EXPECT_NE(sinifAdi(oge.get()), QStringLiteral("QWidget"));
            }
        }
        ayna->dispose();
    }
}

TEST_F(GorunumKaydi, TamdalsScreenRunsTheGameAndItsBoardAloneStaysUnderTheEndView)
{
    auto ayna = aynasi(QStringLiteral("tamdal"));
    std::unique_ptr<QWidget> oyunda(OyunEkrani::oyunGorunumu(*ayna, true));
    std::unique_ptr<QWidget> bitiste(OyunEkrani::oyunGorunumu(*ayna, false));
    EXPECT_EQ(sinifAdi(oyunda.get()), QStringLiteral("TamdalGorunum"));
    EXPECT_EQ(sinifAdi(bitiste.get()), QStringLiteral("TamdalTahta"));
    ayna->dispose();
}

TEST_F(GorunumKaydi, AnUnknownGameGetsAnEmptyElementAndAnEmptyFrame)
{
    SahteOyun bilinmez;
    std::unique_ptr<QWidget> oge(OyunEkrani::oyunGorunumu(bilinmez));
    EXPECT_TRUE(oge->objectName().isEmpty());
    EXPECT_TRUE(oge->children().isEmpty());
    TahtaOyunGorunumu cerceve(bilinmez, true);
}

}  // namespace
