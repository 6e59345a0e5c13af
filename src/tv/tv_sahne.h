#pragma once

#include "oyun_cekirdegi/oyuncu.h"

#include <QString>
#include <QTime>

#include <optional>

class QWidget;

// The TV picture while no game runs: the program's name, how to join, the
// room's name and address, and the seated players with their characters;
// on request a big text (the delay test) and a frame counter with a clock.
// A 1920 × 1080 scene built anew for every frame from these values alone.
struct TvSahne {
    OyuncuListesi oyuncular;
    int hareketKoltuk = -1;
    int hareketPoz = 0;
    int hareketMs = -1;
    QString adres;
    std::optional<QString> buyukYazi;
    std::optional<int> kareSayac;
    std::optional<QTime> saat;

    QWidget* olustur() const;

    // Tile height of the players by how many sit.
    static int kisiBoyu(int oyuncuSayisi);
    // "09:05:03.4": hours, minutes, seconds and tenths.
    static QString saatMetni(const QTime& saat);
    // The room's name: the first player's name and " odası", else "Oda".
    static QString odaAdi(const OyuncuListesi& oyuncular);
};

// The program's icon at the size, as in the top bar.
QWidget* tvIkonu(int boyut);
