#pragma once

// A person at the in-game page of any game: one allowed move of this device
// at a time, by taps and keys on what the screen shows, on the host's engine
// and on a joined device's mirror alike. The game's own tapper is found by
// the game id.
#include "kelime_oyuncusu.h"
#include "oyun_ekrani_yardimcisi.h"
#include "parti_dokunuslari.h"
#include "tamdal_dokunuslari.h"

#include "altyapi/rastgele.h"
#include "ekranlar/oyun/oyun_ekrani.h"
#include "tema/ogeler/zar_kilit.h"

#include <QHash>

#include <functional>

namespace dokunarak {

// One move through the page's view; false when the screen lets this device
// do nothing now.
using Oyuncu = std::function<bool(OyunEkrani*, OyunGorunumu&, Rastgele&)>;

// The small and board games, played in turns: a tap only on this device's turn.
inline bool siraylaOyna(OyunEkrani* ekran, OyunGorunumu& g, Rastgele&)
{
    return g.benimSiram() && oyun_ekrani_testi::oyna(ekran);
}

inline bool kelimeOyna(OyunEkrani* ekran, OyunGorunumu& g, Rastgele& rastgele)
{
    return kelime_oyuncusu::oyna(ekran, g, rastgele);
}

// The party games, each when its screen lets this device act. A memory
// player remembers only the faces on show.
inline bool hafizaOyna(OyunEkrani* ekran, OyunGorunumu& g, Rastgele& rastgele)
{
    parti_dokunuslari::HafizaBellegi bellek;
    return parti_dokunuslari::hafiza(ekran, dynamic_cast<HafizaGorunumu&>(g), bellek, rastgele);
}

inline bool makasOyna(OyunEkrani* ekran, OyunGorunumu& g, Rastgele& rastgele)
{
    return parti_dokunuslari::makas(ekran, dynamic_cast<MakasGorunumu&>(g), rastgele);
}

inline bool amiralOyna(OyunEkrani* ekran, OyunGorunumu& g, Rastgele& rastgele)
{
    return parti_dokunuslari::amiral(ekran, dynamic_cast<AmiralGorunumu&>(g), rastgele);
}

inline bool cizOyna(OyunEkrani* ekran, OyunGorunumu& g, Rastgele& rastgele)
{
    return parti_dokunuslari::ciz(ekran, dynamic_cast<CizGorunumu&>(g), rastgele);
}

inline bool tamdalOyna(OyunEkrani* ekran, OyunGorunumu&, Rastgele& rastgele)
{
    auto* tamdal = oyun_ekrani_testi::gorunen<TamdalGorunum>(ekran);
    return tamdal && tamdal_dokunuslari::oyna(tamdal, rastgele);
}

// The tapper of each game id; none for an id it does not know.
inline const QHash<QString, Oyuncu>& oyuncular()
{
    static const QHash<QString, Oyuncu> tablo = [] {
        QHash<QString, Oyuncu> t;
        for (const char* id : {"xox", "nokta_kutu", "adam_asmaca", "mangala", "reversi", "dama", "satranc",
                               "dort_baglanti", "degirmen", "ultimate_xox", "ludo", "kaz", "yilan_merdiven"})
            t.insert(QString::fromLatin1(id), &siraylaOyna);
        for (const char* id :
             {"harf_degistir", "son_harf", "eksik_harf", "eksik_kelime", "joker_soz", "karisik_sessiz"})
            t.insert(QString::fromLatin1(id), &kelimeOyna);
        t.insert(QStringLiteral("hafiza"), &hafizaOyna);
        t.insert(QStringLiteral("tas_kagit_makas"), &makasOyna);
        t.insert(QStringLiteral("amiral"), &amiralOyna);
        t.insert(QStringLiteral("ciz_tahmin"), &cizOyna);
        t.insert(QStringLiteral("tamdal"), &tamdalOyna);
        return t;
    }();
    return tablo;
}

// One allowed move of this device on the page's game, through its screen;
// whether it made one. Nothing is tapped while the wheel spins, something
// moves on the screen (dice, slides, board scenes) or a turn banner is due
// or shown: the caller lets time pass and asks again.
inline bool oyna(OyunEkrani* ekran, Rastgele& rastgele)
{
    OyunGorunumu* g = ekran ? ekran->gorunum() : nullptr;
    const ZarKilit& kilit = ZarKilit::ben();
    if (!g || g->bitti() || g->carkAktif() || kilit.kapali() || kilit.bantBekliyor)
        return false;
    const auto oyuncu = oyuncular().find(g->oyunKodu());
    if (oyuncu == oyuncular().end()) {
        ADD_FAILURE() << "no tapper for the game " << g->oyunKodu().toStdString();
        return false;
    }
    return (*oyuncu)(ekran, *g, rastgele);
}

}  // namespace dokunarak
