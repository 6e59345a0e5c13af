#pragma once

// Helpers for engine tests: seat players and run the virtual clock until a
// game reaches a state, so whole games are played by the engine's own timers
// and bots.

#include "altyapi/json.h"
#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/oyun_motoru.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "oyun_cekirdegi/oyuncu.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// How many whole games a marathon test plays: all of them in the shipped
// build, a tenth under the sanitizers, which catch memory faults in fewer.
constexpr int maratonOyunSayisi(int tam)
{
#ifdef KOVIRTA_SANITIZE_DERLEMESI
    return tam / 10;
#else
    return tam;
#endif
}

// The settings' keys the engine tests set, as the catalogue names them.
inline const QString sure = QStringLiteral("sure");
inline const QString bot = QStringLiteral("bot");
inline const QString tur = QStringLiteral("tur");
inline const QString uzunluk = QStringLiteral("uzunluk");
inline const QString can = QStringLiteral("can");

// n seats, all people or all bots, for testOyunculari and the engines' makers.
inline std::vector<bool> insanlar(int n)
{
    return std::vector<bool>(static_cast<std::size_t>(n), false);
}

inline std::vector<bool> botlar(int n)
{
    return std::vector<bool>(static_cast<std::size_t>(n), true);
}

// One record per entry: true seats a bot. Names are "Oyuncu 1", "Oyuncu 2", …
inline OyuncuListesi testOyunculari(const std::vector<bool>& botlar)
{
    OyuncuListesi liste;
    for (const bool bot : botlar) {
        const int koltuk = static_cast<int>(liste.size());
        Oyuncu o;
        o.ad = QStringLiteral("Oyuncu %1").arg(koltuk + 1);
        o.renk = koltuk % 6;
        o.bot = bot;
        liste.push_back(yeniOyuncu(std::move(o)));
    }
    return liste;
}

// The ids of the game list in its order: the parameters of a suite run for
// every game.
inline std::vector<std::string> oyunIdleri()
{
    std::vector<std::string> idler;
    for (const OyunTanimi& oyun : oyun_tanimlari::oyunlar())
        idler.push_back(oyun.id.toStdString());
    return idler;
}

// Fires the pending timers one by one until kosul holds. False when no timer
// is left or more than enFazlaMs of virtual time passed first.
inline bool kosulaKadar(SanalSaat& saat, const std::function<bool()>& kosul, qint64 enFazlaMs = 24 * 3600 * 1000)
{
    const qint64 son = saat.simdi() + enFazlaMs;
    while (!kosul()) {
        if (saat.simdi() > son || !saat.sonrakiniCalistir())
            return false;
    }
    return true;
}

// Plays until the game is over; every non-bot seat must be driven by the
// caller (from a listener) or the turn timers move for it.
inline bool sonunaKadarOyna(SanalSaat& saat, const OyunGorunumu& oyun, qint64 enFazlaMs = 24 * 3600 * 1000)
{
    return kosulaKadar(saat, [&] { return oyun.bitti(); }, enFazlaMs);
}

// Engines are made until the wheel picks the wanted seat; the wheel is then
// stopped, so the game starts at once. Arguments after the players go to the
// engine's constructor as well.
template <typename Motor, typename... Digerleri>
std::unique_ptr<Motor> carkiSecen(int koltuk, const AyarHaritasi& ayarlar, const OyuncuListesi& oyuncular,
                                  const Digerleri&... digerleri)
{
    for (;;) {
        auto m = std::make_unique<Motor>(ayarlar, oyuncular, digerleri...);
        if (m->carkH() == koltuk) {
            m->carkBitir();
            return m;
        }
    }
}

// Bots of different levels meet: after every change "bot" is set to the
// level of the seat to move, since engines read it at every bot move.
template <typename Motor, typename Seviyeler>
void seviyeleriDagit(Motor& m, const Seviyeler& seviye)
{
    m.dinle(&m, [&m, seviye] { m.ayarlar.ayarla(QStringLiteral("bot"), seviye[static_cast<std::size_t>(m.sira())]); });
}

// Checks that the state map starts with the common keys of temelJson()
// unchanged and returns the keys after them, in order.
inline Json oyunKismi(const OyunMotoru& motor)
{
    const Json tum = motor.durumJson();
    const Json temel = motor.temelJson();
    Json oyun = Json::object();
    auto t = temel.begin();
    for (auto it = tum.begin(); it != tum.end(); ++it) {
        if (t != temel.end()) {
            EXPECT_EQ(it.key(), t.key());
            EXPECT_EQ(it.value(), t.value()) << it.key();
            ++t;
        } else {
            oyun[it.key()] = it.value();
        }
    }
    EXPECT_TRUE(t == temel.end()) << "every common key comes first";
    return oyun;
}

// The game's own part of the state map as compact JSON text.
inline std::string oyunAnahtarlari(const OyunMotoru& motor)
{
    return jsonYaz(oyunKismi(motor));
}

// The state map is the common map followed by the game's keys in this order.
inline void durumBicimi(const OyunMotoru& m, const std::vector<std::string>& oyunAnahtarlari)
{
    const Json oyun = oyunKismi(m);
    std::vector<std::string> anahtarlar;
    for (const auto& [anahtar, deger] : oyun.items())
        anahtarlar.push_back(anahtar);
    EXPECT_EQ(anahtarlar, oyunAnahtarlari);
}
