// The views' table by game id, over every game's mirror as a joined device
// holds it: the games with a view of their own (Tamdal's board alone under
// the end view), the board games' frame with
// its board screen (its note until that screen is built), the page's note
// for the games without an entry and nothing for an unknown id.
#include "ekran_yardimcisi.h"
#include "oyun_ekrani_yardimcisi.h"

#include "cekirdek/sahte_oyun.h"

#include "ag/uzak_oyun_kaydi.h"
#include "ekranlar/oyun/oyun_ekrani.h"
#include "ekranlar/oyun/tahta_ekranlari.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "tema/boyayicilar/bitis.h"

#include <QHash>
#include <QLabel>

#include <algorithm>

namespace {

using GorunumKaydi = EkranTesti;

TEST_F(GorunumKaydi, EveryGameOfTheCatalogueGetsTheElementOfItsEntry)
{
    const QHash<QString, QString> kendi = oyun_ekrani_testi::kendiGorunumu();
    // The board games: their board screen in the frame, or its note.
    const QHash<QString, QString> tahtali{
        {QStringLiteral("mangala"), QStringLiteral("MangalaGorunum")},
        {QStringLiteral("reversi"), QStringLiteral("ReversiGorunum")},
        {QStringLiteral("dama"), QStringLiteral("DamaGorunum")},
        {QStringLiteral("satranc"), QStringLiteral("SatrancGorunum")},
        {QStringLiteral("dort_baglanti"), QStringLiteral("DortGorunum")},
        {QStringLiteral("hafiza"), QString()},
        {QStringLiteral("tas_kagit_makas"), QString()},
        {QStringLiteral("degirmen"), QStringLiteral("DegirmenGorunum")},
        {QStringLiteral("ultimate_xox"), QStringLiteral("UltimateGorunum")},
        {QStringLiteral("ludo"), QStringLiteral("LudoGorunum")},
        {QStringLiteral("kaz"), QStringLiteral("ZarYarisiGorunum")},
        {QStringLiteral("yilan_merdiven"), QStringLiteral("ZarYarisiGorunum")},
        {QStringLiteral("amiral"), QString()},
        {QStringLiteral("ciz_tahmin"), QString()}};
    for (const OyunTanimi& tanim : oyun_tanimlari::oyunlar()) {
        SCOPED_TRACE(tanim.id.toStdString());
        auto ayna = uzakOyunOlustur(tanim.id, [] { return 0; }, [](const QString&, const Json&) {});
        ASSERT_NE(ayna, nullptr);
        for (const bool bitisAnim : {true, false}) {
            std::unique_ptr<QWidget> oge(OyunEkrani::oyunGorunumu(*ayna, bitisAnim));
            const QString sinif = QString::fromLatin1(oge->metaObject()->className());
            if (tanim.id == QLatin1String("tamdal")) {
                // The screen while the game runs; the board alone under the end view.
                EXPECT_EQ(sinif, bitisAnim ? QStringLiteral("TamdalGorunum") : QStringLiteral("TamdalTahta"));
            } else if (kendi.contains(tanim.id)) {
                EXPECT_EQ(sinif, kendi[tanim.id]);
            } else if (tahtali.contains(tanim.id)) {
                auto* cerceve = qobject_cast<TahtaOyunGorunumu*>(oge.get());
                ASSERT_NE(cerceve, nullptr) << sinif.toStdString();
                const QString ekran = tahtali[tanim.id];
                EXPECT_EQ(cerceve->findChild<QLabel*>(QStringLiteral("tahtaNotu")) != nullptr, ekran.isEmpty());
                if (!ekran.isEmpty()) {
                    const auto ekranlar = cerceve->findChildren<QWidget*>();
                    EXPECT_TRUE(std::any_of(ekranlar.begin(), ekranlar.end(), [&](QWidget* w) {
                        return QString::fromLatin1(w->metaObject()->className()) == ekran;
                    }));
                }
                // The game runs: the end clock waits, with or without the animation.
                EXPECT_EQ(cerceve->saat()->ms(), -1);
            } else {
                EXPECT_EQ(oge->objectName(), QStringLiteral("gorunumHenuzYok"));
            }
        }
        ayna->dispose();
    }
}

TEST_F(GorunumKaydi, AnUnknownGameGetsAnEmptyElementAndAnEmptyFrame)
{
    SahteOyun bilinmez;
    std::unique_ptr<QWidget> oge(OyunEkrani::oyunGorunumu(bilinmez));
    EXPECT_TRUE(oge->objectName().isEmpty());
    EXPECT_TRUE(oge->children().isEmpty());
    TahtaOyunGorunumu cerceve(bilinmez, true);
    EXPECT_EQ(cerceve.findChild<QLabel*>(QStringLiteral("tahtaNotu")), nullptr);
}

}  // namespace
