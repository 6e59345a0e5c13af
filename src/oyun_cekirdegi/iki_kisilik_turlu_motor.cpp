/*
 * Plays rounds of a two-seat game. _ilkTur records the wheel's seat, each round starts in
 * _turBasla, and _turBitir either schedules the next round after a pause or ends the game by
 * score.
 */
#include "oyun_cekirdegi/iki_kisilik_turlu_motor.h"

void IkiKisilikTurluMotor::dispose()
{
    _turZamanlayici.iptal();
    OyunMotoru::dispose();
}

void IkiKisilikTurluMotor::_ilkTur()
{
    _ilkBaslayan = _ortak.sira;
    _turBasla();
}

void IkiKisilikTurluMotor::_turBasla()
{
    _turBitti = false;
    // With the wheel's seat 1, round 1 starts with seat 1, round 2 with seat 0 and round 3 with
    // seat 1.
    _ortak.sira = (_ilkBaslayan + _tur - 1) % 2;
    _ortak.mesaj.clear();
    _yeniTur();
}

void IkiKisilikTurluMotor::_turBitir()
{
    sureDurdur();
    botIptal();
    _turBitti = true;
    if (_tur < _toplamTur) {
        if (kapandi())
            return;  // a late move on a disposed engine wakes no pause
        _turZamanlayici.birKez(2500, [this] {
            // The timer rechecks when it fires, because the engine may have been disposed, ended
            // or restarted the round in the meantime.
            if (kapandi() || _ortak.bitti || !_turBitti)
                return;
            ++_tur;
            _turBasla();
        });
    } else {
        oyunuBitir(puanSonucu());
    }
    notifyListeners();
}
