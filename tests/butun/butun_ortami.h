#pragma once

// What the whole-program tests share: this process is the host's device
// (the program's frame offscreen, its room opened from the room page), the
// room test peer a joined device with its screens, both on one time scale.

#include "test_yollari.h"
#include "ag/ham_istemci.h"
#include "ag/tarayici.h"
#include "ekranlar/boyama_siniri.h"
#include "ekranlar/dokunarak_oyna.h"
#include "ekranlar/ekran_yardimcisi.h"
#include "ekranlar/oda_ekrani_yardimcisi.h"
#include "oda/gorunum_dokumu.h"
#include "oda/izlenen_baglanti.h"
#include "oda/oda_esi.h"
#include "oda/oda_esi_sureci.h"

#include "ag/oda_sunucusu.h"
#include "ag/oyun_agi.h"
#include "altyapi/qt_zamanlayici.h"
#include "altyapi/tercihler.h"
#include "ekranlar/lobi/oda_ekrani.h"
#include "ekranlar/oyun/bitis_gorunumu.h"
#include "ekranlar/oyun/oyun_ekrani.h"
#include "oyun_cekirdegi/oyun_motoru.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "tema/ogeler/nasil_oynanir.h"
#include "tv/tv_kare_uretici.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <string>

namespace {

using Es = OdaEsiSureci;
using oyun_ekrani_testi::gorunen;

// Both devices run time this many times faster; slower under the
// sanitizers, which slow every process down. A silent device is then
// dropped after 3 s (5 s): no faster, or a busy machine's screens, which
// stop the event loop while they build a game's page, drop devices that come
// back only after the game. A game's real time is mostly its taps and
// frames, not its clock.
#ifdef KOVIRTA_SANITIZE_DERLEMESI
constexpr int olcek = 3;
#else
constexpr int olcek = 5;
#endif
// A hang guard per game, not a timing check: forty minutes of the game's
// own clock, so the same on the slower scale. A game is mostly its clock:
// Tamdal by taps runs 25 to 45 rounds of about half a minute (its progress
// phase alone takes 15 s a round), under the sanitizers 290 s on a quiet
// machine and past eight minutes on a busy one.
constexpr int oyunSiniriMs = 2400000 / olcek;
// Taken once the host has moved this often, or the game has changed this
// often, whichever comes first.
constexpr int galeriHamlesi = 1;
constexpr int galeriDurumu = 4;

QString galeriKlasoru()
{
    return test_yollari::ekranGoruntuleri() + QStringLiteral("/galeri");
}

// What a game needs beyond the shortest settings and a bot in its free seat.
struct OyunSatiri {
    std::vector<std::pair<QString, qint64>> ayarlar;
    bool bot = true;
    // The host's player stops after this many moves and lets its turns run out.
    int hostHamleSiniri = std::numeric_limits<int>::max();
    // The others' moves can bring back a picture the TV showed before (a
    // roll that moves nothing, as the same roll did a turn ago), so the TV
    // is read again before the host's move: the move must change the picture
    // of the state it starts from (not done everywhere: in the word races a
    // host slowed by those reads lost every round).
    bool tvHamleOncesi = false;
    // A move that ends a drawn round can bring back the picture the round
    // began with, down to the clock's second: there the TV is read after the
    // move until its clock has moved on.
    bool tvSaatiBekler = false;
};

OyunSatiri oyunSatiri(const QString& id)
{
    static const std::map<QString, OyunSatiri> satirlar = {
        // A joker saying's round goes to whoever solves it first: the host's
        // player, who starts, stops after a few letters and leaves the rest
        // to the others.
        {QStringLiteral("joker_soz"),
         {.ayarlar = {{QStringLiteral("tur"), 2}, {QStringLiteral("joker"), 2}}, .bot = true, .hostHamleSiniri = 2}},
        // A mixed-consonants round is played by the seat the wheel picks,
        // who knows the saying and solves it at once; with a bot a third
        // seat could take every round the host left (which rounds the wheel
        // gives whom follows the engine's draws, the sayings pool's shuffle
        // among them). With two seats and a round each, the wheel, which
        // never stops twice at one seat, gives each device a round.
        {QStringLiteral("karisik_sessiz"), {.ayarlar = {{QStringLiteral("tur"), 1}}, .bot = false}},
        // Two players who know the dictionary never run out of words.
        {QStringLiteral("son_harf"), {.ayarlar = {}, .bot = true, .hostHamleSiniri = 6}},
        // Four pawns of each seat go round the board: two seats are enough.
        // A roll that moves nothing brings back the state of the host's
        // last move, and its picture, when it is the same roll and the other
        // seat's roll between moved nothing either: the same die, pawns,
        // message and seat to move.
        {QStringLiteral("ludo"), {.ayarlar = {}, .bot = false, .tvHamleOncesi = true}},
        // A roll that leaves the token where it stood (short of the goal, or
        // back from it to the same square) likewise.
        {QStringLiteral("kaz"), {.ayarlar = {}, .bot = true, .tvHamleOncesi = true}},
        {QStringLiteral("yilan_merdiven"), {.ayarlar = {}, .bot = true, .tvHamleOncesi = true}},
        // Two drawn rounds in a row look alike on the TV, which shows who
        // has chosen, not the hands, and the round's clock.
        {QStringLiteral("tas_kagit_makas"), {.ayarlar = {}, .bot = true, .tvHamleOncesi = true, .tvSaatiBekler = true}},
    };
    const auto bulunan = satirlar.find(id);
    return bulunan == satirlar.end() ? OyunSatiri{} : bulunan->second;
}

// A joined device, its log in a file of the game's.
std::unique_ptr<Es> katilan(const QString& id, const QStringList& argumanlar)
{
    OdaEsiSecenekleri secenekler;
    secenekler.ad = QStringLiteral("katilan");
    secenekler.gunlukDosyasi = QStringLiteral("butun_katilan_%1.log").arg(id);
    return katilanEs(argumanlar, secenekler);
}

// The host's device in this process, with the room's sockets watched and
// every state it sent kept with what its engine showed then.
class ButunOrtami : public EkranTesti, protected OdaEkraniOrtami {
protected:
    virtual QString oyunId() const = 0;

    void SetUp() override
    {
        EkranTesti::SetUp();
        ortamiKur();
        tvUreticisiniBagla();
        // Every text the room sends is also told here, with what the host's
        // engine showed then.
        odaSoketleriniIzle(YayinServisi::ben().kareSunucusu, [this](const QString& metin) { _gitti(metin); });
        Tercihler::ben().yaz(QStringLiteral("ad"), QStringLiteral("Ece"));
        Tercihler::ben().yaz(QStringLiteral("karakterVar"), true);
        nasil_oynanir::kurallariGizle(oyunId(), true);
        Zamanlayici::kur(&zamanlayici);
    }

    void TearDown() override
    {
        EkranTesti::TearDown();
        olanaKadarBekle([] { return !OdaSunucusu::ben().acik(); }, 5000);
        Zamanlayici::kur(nullptr);
    }

    // A state the room sent, with the host's view of it; once per text.
    void _gitti(const QString& metin)
    {
        OyunMotoru* motor = OyunAgi::ben().motor();
        if (!motor || !metin.startsWith(QLatin1String(R"({"tip":"oyun_durum")")))
            return;
        const std::string ozet = oda_esi::ozet(metin).toStdString();
        if (!hostDurumlari.count(ozet))
            hostDurumlari[ozet] = gorunumDokumu(oyunId(), *motor);
    }

    // The room page opened with "Oda kur" from the opening page.
    void odaKur()
    {
        pencere = std::make_unique<KovirtaApp>();
        pencere->resize(1280, 720);
        pencere->show();
        boyamaSiniri = std::make_unique<BoyamaSiniri>(pencere.get());
        ASSERT_TRUE(olanaKadarBekle(
            [&] { return gezgin().count() == 1 && Oturum::ben().profil.ad == QStringLiteral("Ece"); }));
        tikla(buton(gezgin().widget(0), QStringLiteral("Oda kur")));
        ASSERT_TRUE(olanaKadarBekle([&] { return ust<OdaEkrani>() && OdaSunucusu::ben().acik() && port(); }));
    }

    // The game with the shortest settings the menu offers: each at its
    // lowest, but the turn time and those of the game's own line. Every
    // player moves at once, so the turn time only bounds a turn nobody
    // plays: at its shortest, a busy machine's host, slowed by the TV reads
    // around its moves, lost its turns to the clock and never moved. Where
    // the host's player lets its turns run out, they stay short.
    static void oyunuSec(const OyunTanimi& oyun, const OyunSatiri& satir)
    {
        Oturum::ben().oyunSec(oyun);
        const bool hostBekletir = satir.hostHamleSiniri != std::numeric_limits<int>::max();
        for (const AyarTanimi& ayar : oyun.ayarlar) {
            const bool uzun = ayar.anahtar == QLatin1String("sure") && !hostBekletir;
            Oturum::ben().ayar.ayarla(ayar.anahtar, uzun ? ayar.max : ayar.min);
        }
        for (const auto& [anahtar, deger] : satir.ayarlar)
            Oturum::ben().ayar.ayarla(anahtar, deger);
    }

    // The TV frame the page reads, with the number the server gives it.
    struct TvKaresi {
        QImage resim;
        QByteArray jpeg;
        qint64 no = -1;
        // Drawn after the moment it was asked for.
        bool yeni = false;
    };
    // The first frame drawn after the moment: asking for frames wakes the
    // producer, as a TV page does. Only that frame is decoded.
    TvKaresi sonrakiTvKaresi()
    {
        const qint64 bas = YayinServisi::ben().kareSunucusu.kareNo();
        TvKaresi kare;
        kare.yeni = olanaKadarBekle([&] {
            const HamYanit yanit = istek(port(), "/kare.jpg");
            if (yanit.durum != 200)
                return false;
            kare.no = yanit.baslik("x-kare-no").value_or("-1").toLongLong();
            kare.jpeg = yanit.govde;
            return kare.no >= bas + 2;
        });
        kare.resim = QImage::fromData(kare.jpeg, "JPEG");
        return kare;
    }

    // The room's TV page in a portrait window, pictured after its first
    // asks for a frame.
    std::unique_ptr<Tarayici> tvSayfasi()
    {
        return std::make_unique<Tarayici>(QStringList{"--window-size=600,900", "--hide-scrollbars",
                                                      "--virtual-time-budget=2000", "--screenshot=tv.png"},
                                          QStringLiteral("http://127.0.0.1:%1/tv").arg(port()));
    }

    static void galeriResmi(const QImage& resim, const QString& ad)
    {
        QDir().mkpath(galeriKlasoru());
        EXPECT_TRUE(resim.save(galeriKlasoru() + QLatin1Char('/') + ad + QStringLiteral(".png"))) << ad.toStdString();
    }

    QtZamanlayici zamanlayici{olcek};
    std::unique_ptr<BoyamaSiniri> boyamaSiniri;
    std::map<std::string, Json> hostDurumlari;
};

}  // namespace
