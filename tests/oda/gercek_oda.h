#pragma once

// The host with a seat of its own behind the real HTTP server on loopback.
#include "oda_yardimcisi.h"

#include "ag/yerel_sunucu.h"
#include "yayin/kare_sunucusu.h"
#include "yayin/oda_baglantisi.h"
#include "yayin/yayin_servisi.h"

#include <memory>

class GercekOdaTesti : public ::testing::Test {
protected:
    void SetUp() override
    {
        kesfiYerelYap();
        AgGunlugu::ben().temizle();
        yerelDinle(sunucu);
        odaSunucusunuBagla(servis);
        oturum.oyuncular.push_back(yeniOyuncu({.ad = QStringLiteral("Ev")}));
        oda = std::make_unique<OdaSunucusu>(oturum, agi);
    }

    KareSunucusu sunucu;
    YayinServisi servis{sunucu};
    Oturum oturum;
    OyunAgi agi{oturum};
    std::unique_ptr<OdaSunucusu> oda;
};
