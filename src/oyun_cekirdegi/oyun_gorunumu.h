#pragma once

#include "oyun_cekirdegi/oyuncu.h"

#include <QString>
#include <QStringList>

#include <vector>

class DegisimBildirici;

// What every screen, painter and TV scene reads of a running game. The host's
// engine and a joined device's mirror both implement it, so a screen never
// knows which one it shows. Each game adds a sub-interface that derives
// virtually from this one, so an engine or a mirror can take the common part
// from its own base and the game's part from the game's interface. What the
// screens treat differently for one game is a property here with the answer
// of most games, which that game's interface gives otherwise.
class OyunGorunumu {
public:
    virtual ~OyunGorunumu() = default;

    virtual const OyuncuListesi& oyuncular() const = 0;
    virtual const std::vector<int>& puan() const = 0;
    virtual const std::vector<int>& can() const = 0;
    virtual int sira() const = 0;
    virtual bool bitti() const = 0;
    virtual const QString& mesaj() const = 0;
    // Seconds left on the turn timer, and its length when it last started.
    virtual int kalan() const = 0;
    virtual int sure() const = 0;
    // A turn banner and the timer belong to one seat.
    virtual bool siraliOyun() const = 0;
    virtual bool carkAktif() const = 0;
    virtual int carkH() const = 0;
    // Last wrong answers (oldest first), their counter and the last seat (-1 none).
    virtual const QStringList& yl() const = 0;
    virtual int ys() const = 0;
    virtual int yk() const = 0;
    // Emote counter, its seat (-1 none) and pose index.
    virtual int es() const = 0;
    virtual int emoteKim() const = 0;
    virtual int ep() const = 0;
    // Lives are drawn as hearts on the player badges.
    virtual bool kalp() const = 0;
    // This device may act now.
    virtual bool benimSiram() const = 0;
    virtual QString oyunKodu() const = 0;
    // Seats by score, highest first.
    virtual std::vector<int> siralama() const = 0;
    // The turn timer waits for the next round (a saying round that is over):
    // its badge shows no seconds and its last seconds don't beep.
    virtual bool sureDurdu() const { return false; }
    // A rising score of the seat is a right answer of its own, worth a joy
    // card (the drawer in draw and guess scores for the others' answers).
    virtual bool kendiPuani(int /*koltuk*/) const { return true; }

    // Emits degisti() after every change a screen must show.
    virtual DegisimBildirici* bildirici() = 0;
    virtual void dispose() = 0;
};

// The ranking both engines and mirrors give: seats by score descending,
// equal scores in seat order.
std::vector<int> puanSiralamasi(const std::vector<int>& puan);

// The seat holds a player of the view: a mirror's lists can be empty or
// shorter than a seat it names.
bool koltukVar(const OyunGorunumu& g, int koltuk);
