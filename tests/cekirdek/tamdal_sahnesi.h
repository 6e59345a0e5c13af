#pragma once

// Sets up Tamdal boards and positions for the rule tests, and reads the
// counters a screen never sees. Everything else is played through the
// engine's own actions and timers.

#include "cekirdek/motor_surucusu.h"

#include "altyapi/rastgele.h"
#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/tamdal_motoru.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

class TamdalSahnesi {
public:
    // No traps and no chests anywhere.
    static void bosTahta(TamdalMotoru& m)
    {
        std::fill(m._tuzak.begin(), m._tuzak.end(), 0);
        std::fill(m._hazine.begin(), m._hazine.end(), false);
    }
    static void tuzak(TamdalMotoru& m, int hucre, int tur)
    {
        m._tuzak[hucre] = tur;
        m._hazine[hucre] = false;
    }
    static void hazine(TamdalMotoru& m, int hucre, int altin = 20)
    {
        m._tuzak[hucre] = 0;
        m._hazine[hucre] = true;
        m._hazineAltin[hucre] = altin;
    }
    static void koy(TamdalMotoru& m, int koltuk, int hucre, int altin)
    {
        m._basamak[koltuk] = hucre;
        m._altin[koltuk] = altin;
        m._puanGuncelle();
    }
    static void kapiTekme(TamdalMotoru& m, int tekme)
    {
        m._kapiTekme = tekme;
        m._kapiAcik = tekme >= tamdalKapiAcanTekme;
    }
    // Through the door as by an entry, without the entry's step.
    static void gecir(TamdalMotoru& m, int koltuk)
    {
        m._basamak[koltuk] = tamdalKapiHucresi;
        m._gecti[koltuk] = true;
        m._gecenler.push_back(koltuk);
        m._bitisSirasi[koltuk] = static_cast<int>(m._gecenler.size());
        m._puanGuncelle();
    }
    // Held as by a pit, without the pit's landing.
    static void kilitle(TamdalMotoru& m, int koltuk) { m._kilitli[koltuk] = true; }
    static void zorluk(TamdalMotoru& m, int z) { m._zorluk = z; }
    // Rounds finished so far; the next time-out of a move phase finishes one more.
    static void turSayac(TamdalMotoru& m, int tur) { m._turSayac = tur; }

    static const std::vector<int>& tuzaklar(const TamdalMotoru& m) { return m._tuzak; }
    static const std::vector<bool>& hazineler(const TamdalMotoru& m) { return m._hazine; }
    static const std::vector<int>& hazineAltini(const TamdalMotoru& m) { return m._hazineAltin; }
    static const std::vector<bool>& tuzakAcik(const TamdalMotoru& m) { return m._tuzakAcik; }
    static int turSayac(const TamdalMotoru& m) { return m._turSayac; }
    static int fazSayac(const TamdalMotoru& m) { return m._fazSayac; }
    static int zarSayac(const TamdalMotoru& m) { return m._zarSayac; }
    static const std::vector<int>& zarSirasi(const TamdalMotoru& m) { return m._zarSirasi; }
    static int gizliDogru(const TamdalMotoru& m) { return m._dogru; }
    static const QStringList& gizliCevaplar(const TamdalMotoru& m) { return m._cevaplar; }
    static const std::optional<QString>& botCevap(const TamdalMotoru& m) { return m._botCevap; }
    static const std::vector<int>& gecenler(const TamdalMotoru& m) { return m._gecenler; }
    static bool bitiyor(const TamdalMotoru& m) { return m._bitiyor; }
};

inline AyarHaritasi tamdalModu(int mod)
{
    return AyarHaritasi{{QStringLiteral("mod"), mod}};
}

// An engine of the mode whose first asker (or drawer) is sira; any seat for -1.
inline std::unique_ptr<TamdalMotoru> tamdalMotoru(int mod, const std::vector<bool>& botlar, int sira = -1)
{
    for (;;) {
        auto m = std::make_unique<TamdalMotoru>(tamdalModu(mod), testOyunculari(botlar));
        if (sira < 0 || m->sira() == sira)
            return m;
    }
}

// Plays the first round to its move phase on an empty board, every timer
// running out: in mode 0 the asker asks and each answerer is paid the level's
// max. Mode 2 is in its draw round from the start.
inline void hareketEvresine(SanalSaat& saat, TamdalMotoru& m)
{
    TamdalSahnesi::bosTahta(m);
    if (m.mod() == 0) {
        ASSERT_FALSE(m.soruKim(m.sira(), QStringLiteral("Soru ne?"), QStringLiteral("Cevap")));
    }
    ASSERT_TRUE(kosulaKadar(saat, [&] { return m.faz() == 4; }));
}

// Reseeds the engine's generator so that its next draw (sayi(7) + 1) shows n.
inline void kurayiAyarla(Rastgele& rastgele, int n)
{
    for (quint64 tohum = 1;; ++tohum) {
        Rastgele deneme(tohum);
        if (deneme.sayi(7) + 1 == n) {
            rastgele.tohumla(tohum);
            return;
        }
    }
}
