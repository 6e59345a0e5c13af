#pragma once

#include "oyun_cekirdegi/ayar_haritasi.h"
#include "oyun_cekirdegi/oyun_listesi.h"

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

// The menu's group a game is listed in, in the menu's order.
enum class OyunGrubu { ozgun, kelime, masa };

// How long a finished game keeps its board on screen before the podium, in
// milliseconds: a board with a final move to see, the dice race with the last
// pawn's long walk; the rest go to the podium at once.
inline constexpr int tahtaBitisGecikmesi = 4500;
inline constexpr int zarYarisiBitisGecikmesi = 13000;

// One game of the catalogue.
struct OyunTanimi {
    QString id{};       // the game list's id
    QString ad;
    QString kisiMetni;  // "2–8 kişi · kelime": the player count is read from it
    QString ikon;       // "assets/oyun_ikon/" + ikon + ".svg"
    std::vector<AyarTanimi> ayarlar;
    int minInsan = 0;   // seats that must not be bots
    OyunGrubu grup = OyunGrubu::masa;
    int bitisGecikmesi = 0;  // ms, 0 or one of the delays above
    bool sevincKarti = false;  // a rising score shows a joy card
    bool sonTahta = true;      // the end shows the last board beside the podium

    // Lowest and highest player count; (2, 8) when the text names none.
    std::pair<int, int> kisiSiniri() const;
    bool oyuncuSayisiUygun(int n) const;
    // Every setting's key with its default, in settings order.
    AyarHaritasi varsayilanAyarlar() const;
};

// The catalogue entry of each game of the list, defined beside its engine;
// the list fills in the id.
#define KOVIRTA_TANIM_KAYDI(id) OyunTanimi tanimKaydi_##id();
KOVIRTA_OYUNLARI(KOVIRTA_TANIM_KAYDI)
#undef KOVIRTA_TANIM_KAYDI

// The settings more than one game offers.
namespace ortak_ayar {

AyarTanimi sure();  // "Süre (sn)" 10–60, 20
AyarTanimi bot();   // "Bot seviyesi" Kolay / Orta / Zor, Orta
AyarTanimi can();   // "Can" 1–5, 3
// "Tur sayısı (kişi başı)" 1–5, 2
AyarTanimi sozTuru();
// "Tur sayısı" 1–enCok
AyarTanimi tur(int enCok, int varsayilan);
// "Kelime uzunluğu" in letters
AyarTanimi uzunluk(int enAz, int enCok, int varsayilan);
// The time setting "sure" under its own title and bounds.
AyarTanimi sureAyari(const QString& ad, int enAz, int enCok, int varsayilan, int adim);

}  // namespace ortak_ayar

namespace oyun_tanimlari {

// "4×4 = 16"
QString izgaraBicimi(qint64 v);
// "Sınırsız" for 0, else "60 puan"
QString hedefBicimi(qint64 v);

// The games of the list, in its order (the menu's).
const std::vector<OyunTanimi>& oyunlar();
// The game with this id; nullptr when the catalogue has none.
const OyunTanimi* oyunBul(const QString& id);
// The title of the game with this id; the id itself when the catalogue has
// none (a host may run a game this build does not know).
QString oyunAdi(const QString& id);

}  // namespace oyun_tanimlari
