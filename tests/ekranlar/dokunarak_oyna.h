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
#include "oyun_cekirdegi/oyun_listesi.h"
#include "tema/ogeler/zar_kilit.h"

#include <QHash>

namespace dokunarak {

// One move through the page's view; false when the screen lets this device
// do nothing now.
using Oyuncu = bool (*)(OyunEkrani*, OyunGorunumu&, Rastgele&);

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

// The tapper of each game of the list, by its id: a game without one fails
// to compile in oyuncular() below.
constexpr Oyuncu oyuncu_xox = siraylaOyna;
constexpr Oyuncu oyuncu_nokta_kutu = siraylaOyna;
constexpr Oyuncu oyuncu_adam_asmaca = siraylaOyna;
constexpr Oyuncu oyuncu_mangala = siraylaOyna;
constexpr Oyuncu oyuncu_reversi = siraylaOyna;
constexpr Oyuncu oyuncu_dama = siraylaOyna;
constexpr Oyuncu oyuncu_satranc = siraylaOyna;
constexpr Oyuncu oyuncu_dort_baglanti = siraylaOyna;
constexpr Oyuncu oyuncu_degirmen = siraylaOyna;
constexpr Oyuncu oyuncu_ultimate_xox = siraylaOyna;
constexpr Oyuncu oyuncu_ludo = siraylaOyna;
constexpr Oyuncu oyuncu_kaz = siraylaOyna;
constexpr Oyuncu oyuncu_yilan_merdiven = siraylaOyna;
constexpr Oyuncu oyuncu_harf_degistir = kelimeOyna;
constexpr Oyuncu oyuncu_son_harf = kelimeOyna;
constexpr Oyuncu oyuncu_eksik_harf = kelimeOyna;
constexpr Oyuncu oyuncu_eksik_kelime = kelimeOyna;
constexpr Oyuncu oyuncu_joker_soz = kelimeOyna;
constexpr Oyuncu oyuncu_karisik_sessiz = kelimeOyna;
constexpr Oyuncu oyuncu_hafiza = hafizaOyna;
constexpr Oyuncu oyuncu_tas_kagit_makas = makasOyna;
constexpr Oyuncu oyuncu_amiral = amiralOyna;
constexpr Oyuncu oyuncu_ciz_tahmin = cizOyna;
constexpr Oyuncu oyuncu_tamdal = tamdalOyna;

// The tappers by game id; none for an id outside the list.
inline const QHash<QString, Oyuncu>& oyuncular()
{
#define KOVIRTA_OYUNCU(id) {QStringLiteral(#id), oyuncu_##id},
    static const QHash<QString, Oyuncu> tablo{KOVIRTA_OYUNLARI(KOVIRTA_OYUNCU)};
#undef KOVIRTA_OYUNCU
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
