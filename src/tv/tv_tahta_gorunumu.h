#pragma once

#include "oyun_cekirdegi/oyun_listesi.h"
#include "tv/tv_ogeleri.h"
#include "tv/tv_zar_zaman.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>

class OyunMotoru;
class QWidget;
class TvSahneParcalari;

// The game area of the TV picture while a game runs, drawn from the host's
// engine by the game's entry in the TV's table: for the board games a title
// line over the board drawn by the board painters at double scale (with
// layouts of their own for battleship and draw and guess), the scene's own
// drawings for the word games, Tamdal's scene. Fleets and the drawer's word
// never show. An empty area for a game without an entry.
struct TvTahtaGorunumu {
    OyunMotoru& oyun;
    std::optional<TvZarKare> zarKare;
    int bitisMs = -1;
    // Keeps the animated pieces (Tamdal's board, the draw-and-guess picture)
    // between frames; none: painted for this frame alone.
    TvSahneParcalari* parcalar = nullptr;
    // The width the area is laid out for: its rows wrap and its letters
    // shrink to stay inside it.
    int genislik = tvAlanGenisligi;
    // The area stands beside the end view, whose column says the result:
    // the area does not say it again.
    bool sonucYaninda = false;

    QWidget* olustur() const;
    // A board game's title: the player in turn, " · " and the message, or
    // " oynuyor" without one; once the game is over as siraBasligi.
    QString baslik() const;
    // The title over a game's area: the seat in turn followed by ek while
    // the game runs; once it is over nobody is in turn, and the title is the
    // game's last message, none beside the end view (or without a message).
    QString siraBasligi(const QString& ek) const;
};

// Makes a game's TV area.
using TvYapici = std::function<QWidget*(const TvTahtaGorunumu&)>;
// A dice race's frame now, from the host's engine through the producer's
// timing of its moves.
using TvZarKaresi = std::function<std::optional<TvZarKare>(TvZarZaman&, const OyunMotoru&, qint64 simdi)>;

// A game's entry in the TV's table.
struct TvKaydi {
    // Not explicit: most entries are their area alone.
    TvKaydi(TvYapici alan, TvZarKaresi zarKaresi = {})
        : alan(std::move(alan))
        , zarKaresi(std::move(zarKaresi))
    {
    }

    TvYapici alan;
    // A dice race: its moves are played one after another across frames;
    // none for the other games.
    TvZarKaresi zarKaresi;
};

// The entry of a game id; none for an unknown id.
const TvKaydi* tvKaydiBul(const QString& oyunId);

// A game's area drawn from its engine as the view Gorunum; an engine of
// another type (a game that names an id not its own) gets an empty area.
template <typename Gorunum>
TvYapici tvAlani(QWidget* (*ciz)(Gorunum&, const TvTahtaGorunumu&))
{
    return [ciz](const TvTahtaGorunumu& t) -> QWidget* {
        auto* g = dynamic_cast<Gorunum*>(&t.oyun);
        return g ? ciz(*g, t) : nullptr;
    };
}

// A board game: the title line (sabitBaslik, else baslik()) over the board
// made by tahta.
TvYapici basligiyla(TvYapici tahta, const QString& sabitBaslik = {});

// A board painted from the engine alone: kept between frames with the
// scene's parts (parca tells apart boards of one game), and painted anew
// while its end animation plays. The whole area is kept, since a board
// paints past its box (its outline, the figures standing on its top row).
QWidget* tahtaCizimi(const TvTahtaGorunumu& t, OranliCizim::Cizim ciz, qreal oran, int parca = 0);

// The TV entry of each game of the list, defined beside its drawing.
#define KOVIRTA_TV_KAYDI(id) TvKaydi tvKaydi_##id();
KOVIRTA_OYUNLARI(KOVIRTA_TV_KAYDI)
#undef KOVIRTA_TV_KAYDI
