#pragma once

#include "tema/boyayicilar/parti_boyayicilari.h"
#include "tema/boyayicilar/tahta_boyayicilari.h"
#include "tv/tv_zar_zaman.h"

#include <QPointer>
#include <QSizeF>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class OyunMotoru;
class QPainter;
class QWidget;
class TamdalGorunumu;
class TamdalTahta;

// The animated pieces of a game's TV scene, kept from frame to frame while
// the same game shows (a scene is rebuilt for every frame, but an animation
// rebuilt every 120 ms would never play). The producer drops them when the
// game changes or goes, or when nobody watches.
class TvSahneParcalari {
public:
    TvSahneParcalari() = default;
    ~TvSahneParcalari();
    TvSahneParcalari(const TvSahneParcalari&) = delete;
    TvSahneParcalari& operator=(const TvSahneParcalari&) = delete;

    // The silent Tamdal board of the game, the same one frame after frame;
    // like every Tamdal board it holds the dice lock while it animates.
    TamdalTahta* tamdalTahta(TamdalGorunumu& oyun);
    // The draw-and-guess picture, painted again only when its strokes
    // changed: a picture near the ink limit costs tens of milliseconds.
    void cizimCiz(QPainter& p, QSizeF boyut, const std::vector<CizCizgi>& cizgiler);
    // A still part of the frame kept as a picture (through SabitResim)
    // while icerik, a text that tells what it shows, stays the same: a frame
    // that moves only the clock, a figure or a card puts it down again. parca
    // tells the parts of one frame apart; cizim paints at the origin over
    // boyut.
    void parcaCiz(QPainter& p, QSizeF boyut, int parca, const std::string& icerik,
                  const std::function<void(QPainter&)>& cizim);
    // A board the engine's view paints at rest, kept while the game's state
    // (its clock and emotes aside) and the players' loaded pictures stay
    // the same. The boards of a frame are its parts from 0 (the seas of
    // battleship); other parts count down from -1.
    void tahtaCiz(QPainter& p, QSizeF boyut, const OyunMotoru& oyun, int parca,
                  const std::function<void(QPainter&)>& cizim);
    // How far the card dice showing these values have turned, on the
    // scheduler's clock: a change of the values (not their first showing)
    // turns them over again.
    double zarDonusu(const std::vector<int>& zarlar);
    // A kept piece animates: the next frame differs.
    bool hareketli() const;
    void birak();

private:
    QPointer<TamdalTahta> _tamdal;
    // The kept parts by number: a hash of what each shows, and its pictures.
    struct Parca {
        std::size_t icerik = 0;
        tahta_boyayicilari::SabitResim resim{2};
    };
    std::map<int, Parca> _parcalar;
    const TamdalGorunumu* _tamdalOyunu = nullptr;
    CizimResmi _cizim;
    std::optional<std::vector<int>> _zarlar;
    // When the dice shown last began to turn.
    std::optional<qint64> _zarBasi;
};

// The TV picture while a game runs: title and turn clock, the last wrong
// answers, the board area (the wheel, the game, then the end view with the
// podium), the score column and the card of a player's emote. Built anew for
// every frame from the host's engine and the producer's times; it shows only
// what every player may see.
struct TvOyunSahnesi {
    OyunMotoru& oyun;
    // Milliseconds since the emote shown started, -1 none.
    int hareketMs = -1;
    std::optional<TvZarKare> zarKare;
    // Milliseconds since the game was first seen over, 0 while it runs.
    int bitisMs = 0;
    // Milliseconds since the wheel was first seen spinning.
    int carkMs = 0;
    // Where the animated pieces are kept; none: they are built for this frame alone.
    TvSahneParcalari* parcalar = nullptr;

    QWidget* olustur() const;
    // The picture without the emote card.
    QWidget* govde() const;

    // The score column's sizes (avatar, name, score) by the player count.
    struct SkorOlcusu {
        int avatar, ad, puan;
    };
    static SkorOlcusu skorOlcusu(int oyuncuSayisi);
    // The wrong answers shown: the last 4.
    static QStringList sonYanlislar(const QStringList& yl);
    // Letter tiles of the word games: the ladder's by its longest word, the
    // sayings' by their letter count.
    static int merdivenKutusu(int enUzun);
    static int sozKutusu(int harfSayisi);
    // A tile size kutu, made smaller when needed so that a word of harf
    // tiles, ara apart, fits in genislik.
    static int sigan(int kutu, int harf, int ara, int genislik);
};
