#pragma once

// A room in one test process: the host over a session and bridge of the
// test's own, clients on loopback ends, discovery confined to loopback.
#include "ag/ag_gunlugu.h"
#include "ag/baglanti.h"
#include "ag/kesif.h"
#include "ag/oda_sunucusu.h"
#include "ag/oyun_agi.h"
#include "ag/protokol.h"
#include "altyapi/sanal_saat.h"
#include "uygulama/oturum.h"
#include "yerel_kesif.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A device at the other end of a loopback pair: what it received, decoded.
struct Istemci {
    std::unique_ptr<DonguBaglantisi> uc;
    std::vector<Json> gelen;
    std::vector<QString> hamGelen;
    bool kapandi = false;

    Istemci(OdaSunucusu& oda, const QString& adres = QStringLiteral("127.0.0.2"))
    {
        auto [istemciUcu, odaUcu] = DonguBaglantisi::cift(adres, QStringLiteral("127.0.0.1"));
        uc = std::move(istemciUcu);
        uc->metinGeldi = [this](const QString& m) {
            hamGelen.push_back(m);
            gelen.push_back(*jsonOku(m.toStdString()));
        };
        uc->kapandi = [this] { kapandi = true; };
        oda.yeniBaglanti(std::move(odaUcu));
    }

    void gonder(const Json& m) { uc->gonder(QString::fromStdString(jsonYaz(m))); }

    std::vector<Json> tipler(const char* tip) const
    {
        std::vector<Json> liste;
        for (const Json& m : gelen) {
            if (m["tip"] == tip)
                liste.push_back(m);
        }
        return liste;
    }
    std::optional<Json> son(const char* tip) const
    {
        const auto liste = tipler(tip);
        return liste.empty() ? std::nullopt : std::optional<Json>(liste.back());
    }
};

// An attacker's socket that never reads what it is sent; by the thousand,
// it costs the test little.
struct SessizSoket {
    std::unique_ptr<DonguBaglantisi> uc;
    bool kapandi = false;

    SessizSoket(OdaSunucusu& oda, const QString& adres)
    {
        auto [soketUcu, odaUcu] = DonguBaglantisi::cift(adres, QStringLiteral("127.0.0.1"));
        uc = std::move(soketUcu);
        uc->kapandi = [this] { kapandi = true; };
        oda.yeniBaglanti(std::move(odaUcu));
    }
};

inline Json katilIstegi(const QString& id, Json ek = Json::object())
{
    Json m{{"tip", "katil"}, {"istemciId", id}, {"ad", "Konuk"}, {"avatar", 3}, {"renk", 1}};
    for (const auto& [k, v] : ek.items())
        m[k] = v;
    return m;
}

inline QString kimlik(int n, char harf = 'a')
{
    return QString(n, QLatin1Char(harf));
}

inline bool gunlukteVar(const QString& metin)
{
    for (const auto& satir : AgGunlugu::ben().satirlar()) {
        if (satir.mid(9) == metin)
            return true;
    }
    return false;
}

class OdaTesti : public ::testing::Test {
protected:
    SanalSaat saat;
    Oturum oturum;
    OyunAgi agi{oturum};
    OdaSunucusu oda{oturum, agi};

    void SetUp() override
    {
        kesfiYerelYap();
        AgGunlugu::ben().temizle();
        oturum.oyuncular.push_back(yeniOyuncu({.ad = QStringLiteral("Ev")}));
        oda.baslat();
        ASSERT_TRUE(oda.acik());
    }
    void TearDown() override
    {
        oda.durdur();
        saat.ilerlet(1000);
    }

    // Joins a device and runs the clock until its answer arrived.
    std::unique_ptr<Istemci> katil(const QString& id, Json ek = Json::object(),
                                   const QString& adres = QStringLiteral("127.0.0.2"))
    {
        auto istemci = std::make_unique<Istemci>(oda, adres);
        istemci->gonder(katilIstegi(id, std::move(ek)));
        saat.ilerlet(1);
        return istemci;
    }
};
