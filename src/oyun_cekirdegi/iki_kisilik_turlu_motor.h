#pragma once

#include "oyun_cekirdegi/oyun_motoru.h"

// The round flow of a two-seat game played over rounds ("xox",
// "dort_baglanti"): round 1 starts with the wheel's seat and the starter
// alternates; a finished round freezes the board for 2500 ms before the next,
// and after the last round the higher score wins.
class IkiKisilikTurluMotor : public OyunMotoru {
public:
    using OyunMotoru::OyunMotoru;

    // Cancels the pause between rounds, then the base disposal.
    void dispose() override;

protected:
    // The wheel's continuation: its seat starts round 1.
    void _ilkTur();
    // Clears the round's state, sets the round's starter and calls _yeniTur.
    void _turBasla();
    // Stops the round: the next one starts after the pause, or after the last
    // round the game ends by score. Notifies.
    void _turBitir();
    // A move is refused while the game is over, the wheel spins or the round
    // is over.
    bool _turKapali() const { return _ortak.bitti || _ortak.cark || _turBitti; }
    // The engine empties its board and starts the round's first turn.
    virtual void _yeniTur() = 0;

    int _tur = 1;
    int _toplamTur = 1;
    bool _turBitti = false;
    int _ilkBaslayan = 0;

private:
    Sayac _turZamanlayici;
};
