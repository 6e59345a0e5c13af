#pragma once

#include "ortak/karakter_poz.h"

#include <QString>

#include <optional>
#include <vector>

// One emote: its pose index is its value on the wire.
struct KarakterHareketi {
    KarakterPoz poz;
    std::optional<KarakterPoz> ikinciPoz;
    QString emoji;
    QString etiket;
    QString bitis;  // appended to the player's name by metin()
    int ms;
    QString sesAnahtari;

    QString metin(const QString& ad) const { return ad + bitis; }
};

const std::vector<KarakterHareketi>& karakterHareketleri();

// The emote whose pose has this index; nullptr for any other index.
const KarakterHareketi* hareketBul(int pozIndeksi);
