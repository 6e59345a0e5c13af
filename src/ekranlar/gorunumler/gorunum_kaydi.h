#pragma once

#include "oyun_cekirdegi/oyun_gorunumu.h"
#include "oyun_cekirdegi/oyun_listesi.h"

#include <QString>

#include <concepts>
#include <functional>

class QWidget;

// The screens' table of the games' views by game id, built from the game
// list: each game's entry (gorunumKaydi_<id>, beside its view) is a view of
// its own (gorunum<XoxGorunum>()) or a board game shown in the frame
// TahtaOyunGorunumu around its board screen (tahtaIle<SatrancGorunum>()).
// The view is the host's engine or a joined device's mirror alike.
namespace gorunum_kaydi {

// Hands a game's view to an element's constructor as the view interface
// that constructor takes (the table's file sees the interface whole). The
// table is keyed by the game id, so the view is of that game.
class Arayuz {
public:
    explicit Arayuz(OyunGorunumu& oyun)
        : _oyun(oyun)
    {
    }

    template <typename T>
        requires std::derived_from<T, OyunGorunumu>
    operator T&() const
    {
        return dynamic_cast<T&>(_oyun);
    }

private:
    OyunGorunumu& _oyun;
};

using GorunumYapici = std::function<QWidget*(OyunGorunumu& oyun, bool bitisAnim)>;
using TahtaYapici = std::function<QWidget*(OyunGorunumu& oyun)>;

struct Kayit {
    // The game area; bitisAnim false asks for the final state without the
    // end animation (the last board under the end view).
    GorunumYapici gorunum;
    // A board game's board screen inside the frame; none for a game with a
    // view of its own.
    TahtaYapici tahta;
    // In landscape the view makes room for an on-screen keyboard itself
    // (Tamdal's panel beside its board): the page's body keeps its size.
    bool yatayKlavyeyeYerAcar = false;
    // A player's score on the badges while the game runs; none: "N puan".
    QString (*puanYazisi)(int puan) = nullptr;
};

// A game with a view of its own, made as Gorunum(interface&, bitisAnim).
template <typename Gorunum>
Kayit gorunum()
{
    return {.gorunum = [](OyunGorunumu& oyun, bool bitisAnim) -> QWidget* { return new Gorunum(Arayuz(oyun), bitisAnim); },
            .tahta = {}};
}

// A board game: the frame with the end clock around the board screen made
// by tahta.
Kayit tahtaIle(TahtaYapici tahta);

// A board game whose board screen is made as Ekran(interface&); it reads
// the end clock from the frame.
template <typename Ekran>
Kayit tahtaIle()
{
    return tahtaIle([](OyunGorunumu& oyun) -> QWidget* { return new Ekran(Arayuz(oyun)); });
}

// The entry of a game id; none for an unknown id.
const Kayit* bul(const QString& oyunId);

}  // namespace gorunum_kaydi

// The entry of each game of the list, defined beside its view.
#define KOVIRTA_GORUNUM_KAYDI(id) gorunum_kaydi::Kayit gorunumKaydi_##id();
KOVIRTA_OYUNLARI(KOVIRTA_GORUNUM_KAYDI)
#undef KOVIRTA_GORUNUM_KAYDI
