#pragma once

#include "oyun_cekirdegi/ayar_haritasi.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <utility>
#include <vector>

using AyarBicimi = QString (*)(qint64);

// One setting of a game. Values are min, min + adim, … up to max; with
// options the value is an index into them.
struct AyarTanimi {
    QString anahtar{};
    QString ad{};
    int min = 0;
    int max = 0;
    int varsayilan = 0;
    int adim = 1;
    QStringList secenekler{};  // empty: a plain number
    QString birim{};
    AyarBicimi bicim = nullptr;

    // The display of a value. An option index outside the options shows as
    // the plain number: a host may send any integer.
    QString goster(qint64 v) const;
    // The options joined with " / ", else the displays of min and max.
    QString aralik() const;
    // The value clamped to min..max.
    qint64 sinirla(qint64 v) const;
};

// One game of the catalogue.
struct OyunTanimi {
    QString id;
    QString ad;
    QString kisiMetni;  // "2–8 kişi · kelime": the player count is read from it
    QString ikon;       // "assets/oyun_ikon/" + ikon + ".svg"
    std::vector<AyarTanimi> ayarlar;
    int minInsan = 0;   // seats that must not be bots

    // Lowest and highest player count; (2, 8) when the text names none.
    std::pair<int, int> kisiSiniri() const;
    bool oyuncuSayisiUygun(int n) const;
    // Every setting's key with its default, in settings order.
    AyarHaritasi varsayilanAyarlar() const;
};

namespace oyun_tanimlari {

// "4×4 = 16"
QString _izgaraBicim(qint64 v);
// "Sınırsız" for 0, else "60 puan"
QString _hedefBicim(qint64 v);

// The 24 games in menu order.
const std::vector<OyunTanimi>& oyunlar();
// The game with this id; nullptr when the catalogue has none.
const OyunTanimi* oyunBul(const QString& id);
// The title of the game with this id; the id itself when the catalogue has
// none (a host may run a game this build does not know).
QString oyunAdi(const QString& id);

}  // namespace oyun_tanimlari
