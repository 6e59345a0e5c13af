// The views' table by game id, over every game's mirror as a joined device
// holds it: the games with a view of their own, the board games' frame with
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
#include <QSet>

namespace {

using GorunumKaydi = EkranTesti;

TEST_F(GorunumKaydi, EveryGameOfTheCatalogueGetsTheElementOfItsEntry)
{
    const QHash<QString, QString> kendi = oyun_ekrani_testi::kendiGorunumu();
    const QSet<QString> tahtali{
        QStringLiteral("mangala"),  QStringLiteral("reversi"),        QStringLiteral("dama"),
        QStringLiteral("satranc"),  QStringLiteral("dort_baglanti"),  QStringLiteral("hafiza"),
        QStringLiteral("tas_kagit_makas"), QStringLiteral("degirmen"), QStringLiteral("ultimate_xox"),
        QStringLiteral("ludo"),     QStringLiteral("kaz"),            QStringLiteral("yilan_merdiven"),
        QStringLiteral("amiral"),   QStringLiteral("ciz_tahmin")};
    // The board screens built so far, by the class the frame holds.
    const QHash<QString, QString> tahtaEkrani{{QStringLiteral("hafiza"), QStringLiteral("HafizaEkrani")},
                                              {QStringLiteral("tas_kagit_makas"), QStringLiteral("MakasEkrani")},
                                              {QStringLiteral("amiral"), QStringLiteral("AmiralEkrani")},
                                              {QStringLiteral("ciz_tahmin"), QStringLiteral("CizEkrani")}};
    for (const OyunTanimi& tanim : oyun_tanimlari::oyunlar()) {
        SCOPED_TRACE(tanim.id.toStdString());
        auto ayna = uzakOyunOlustur(tanim.id, [] { return 0; }, [](const QString&, const Json&) {});
        ASSERT_NE(ayna, nullptr);
        for (const bool bitisAnim : {true, false}) {
            std::unique_ptr<QWidget> oge(OyunEkrani::oyunGorunumu(*ayna, bitisAnim));
            const QString sinif = QString::fromLatin1(oge->metaObject()->className());
            if (kendi.contains(tanim.id)) {
                EXPECT_EQ(sinif, kendi[tanim.id]);
            } else if (tahtali.contains(tanim.id)) {
                auto* cerceve = qobject_cast<TahtaOyunGorunumu*>(oge.get());
                ASSERT_NE(cerceve, nullptr) << sinif.toStdString();
                if (tahtaEkrani.contains(tanim.id)) {
                    EXPECT_EQ(cerceve->findChild<QLabel*>(QStringLiteral("tahtaNotu")), nullptr);
                    auto* ekran = cerceve->findChild<QWidget*>(tahtaEkrani[tanim.id].at(0).toLower() + tahtaEkrani[tanim.id].mid(1));
                    ASSERT_NE(ekran, nullptr);
                    EXPECT_EQ(QString::fromLatin1(ekran->metaObject()->className()), tahtaEkrani[tanim.id]);
                } else {
                    EXPECT_NE(cerceve->findChild<QLabel*>(QStringLiteral("tahtaNotu")), nullptr);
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
