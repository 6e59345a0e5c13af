#pragma once

// Every game id, in the menu's order: the one place a game is added. Each
// layer builds its table by game id from this list, calling a function the
// game's own files in that layer define (tanimKaydi_<id>, its catalogue
// entry, and motorKaydi_<id> next to the engine, uzakKaydi_<id> and
// eylemKaydi_<id> next to the mirror, gorunumKaydi_<id> next to the view,
// tvKaydi_<id> next to the TV drawing), so a game that lacks one fails to
// link.
#define KOVIRTA_OYUNLARI(X) \
    X(harf_degistir)        \
    X(eksik_harf)           \
    X(eksik_kelime)         \
    X(joker_soz)            \
    X(karisik_sessiz)       \
    X(nokta_kutu)           \
    X(son_harf)             \
    X(xox)                  \
    X(adam_asmaca)          \
    X(ciz_tahmin)           \
    X(mangala)              \
    X(reversi)              \
    X(dama)                 \
    X(satranc)              \
    X(dort_baglanti)        \
    X(hafiza)               \
    X(tas_kagit_makas)      \
    X(degirmen)             \
    X(ultimate_xox)         \
    X(ludo)                 \
    X(kaz)                  \
    X(yilan_merdiven)       \
    X(amiral)               \
    X(tamdal)
