// The dump that the cross-process runs compare: the host's engine and a
// joined device's mirror fed its every state must dump alike, over a whole
// game of every catalogue game. The engine has the host's own seat 0 and the
// mirror another seat, as across processes.
#include "gorunum_dokumu.h"

#include "cekirdek/motor_surucusu.h"
#include "ag/oyun_agi.h"
#include "ag/protokol.h"
#include "ag/uzak_oyun.h"
#include "altyapi/cihaz_dili.h"
#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "oyun_cekirdegi/soz_motoru.h"
#include "soru_bankasi/soz_listesi.h"
#include "soru_bankasi/sozluk.h"
#include "uygulama/oturum.h"

#include <gtest/gtest.h>

namespace {

class GorunumDokumu : public ::testing::TestWithParam<std::string> {};

TEST_P(GorunumDokumu, EngineAndMirrorDumpAlikeOverAWholeGame)
{
    const QString id = QString::fromStdString(GetParam());
    ASSERT_TRUE(Sozluk::ben().yukle());
    ASSERT_TRUE(SozListesi::ben().yukle());
    CihazDili::yerelAyar.kur([] { return QLocale(QLocale::Turkish, QLocale::Turkey); });
    SanalSaat saat;
    const OyunTanimi* tanim = oyun_tanimlari::oyunBul(id);
    ASSERT_TRUE(tanim);
    const int n = tanim->oyuncuSayisiUygun(3) ? 3 : 2;
    // Bots take no part in draw and guess: its absent players time out.
    const bool bot = id != QLatin1String("ciz_tahmin");
    auto motor = motorOlustur(id, tanim->varsayilanAyarlar(), testOyunculari(std::vector<bool>(static_cast<std::size_t>(n), bot)));
    motor->yerelKoltuk = 0;
    Oturum oturum;
    oturum.koltuk = 1;
    OyunAgi agi(oturum);
    agi.istemciBaslat(id);
    ASSERT_TRUE(agi.uzakOyun());

    int durumlar = 0;
    std::optional<std::pair<std::string, std::string>> ilkFark;
    const auto denetle = [&] {
        agi.istemciDurum(*mesajCoz(mesaj(QStringLiteral("oyun_durum"), motor->durumJson()), enUzunSunucuMesaji));
        ++durumlar;
        const Json motorun = gorunumDokumu(id, *motor);
        const Json aynanin = gorunumDokumu(id, *agi.uzakOyun());
        if (motorun != aynanin && !ilkFark)
            ilkFark = {jsonYaz(motorun), jsonYaz(aynanin)};
    };
    motor->dinle(motor.get(), denetle);
    denetle();
    if (auto* soz = dynamic_cast<SozMotoru*>(motor.get()); soz && !soz->yaris()) {
        // Between rounds the host's bridge starts the next one.
        while (kosulaKadar(saat, [&] { return soz->bitti() || soz->turBitti(); }) && !soz->bitti())
            soz->sonrakiTur();
    }
    EXPECT_TRUE(sonunaKadarOyna(saat, *motor));
    EXPECT_GT(durumlar, 5);
    EXPECT_FALSE(ilkFark) << "engine: " << ilkFark->first << "\nmirror: " << ilkFark->second;
    motor->dispose();
}

INSTANTIATE_TEST_SUITE_P(HerOyun, GorunumDokumu, ::testing::ValuesIn(oyunIdleri()),
                         [](const ::testing::TestParamInfo<std::string>& bilgi) { return bilgi.param; });

}  // namespace
