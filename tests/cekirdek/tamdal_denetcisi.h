/*
 * TamdalDenetci attaches to a TamdalMotoru when constructed and takes a snapshot of its state. On
 * every change notification it checks the rules against the previous snapshot, then takes a new
 * one. It also records the virtual time of the last real progress; denetle and sonunaKadar use it
 * to fail a game that stalls longer than tamdalBekciMs. sonunaKadar drives the SanalSaat one timer
 * at a time until the engine reports bitti. sonuDenetle then checks the finishing places, points,
 * ranking and message. Building the checker before anything runs makes its first snapshot the
 * starting state.
 */
#pragma once

// Checks the rules of a running Tamdal game after every change, watches that
// the game keeps moving, and checks the finished game's order and points.

#include "cekirdek/tamdal_sahnesi.h"

#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/tamdal_motoru.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

// A game fails when nothing but the turn timer's count changes for this long.
constexpr qint64 tamdalBekciMs = 120'000;

class TamdalDenetci {
public:
    // The watchdog counts from the clock time at construction. kaydet runs before dinle so the
    // first check has a baseline.
    explicit TamdalDenetci(TamdalMotoru& m)
        : _m(m)
        , _n(static_cast<int>(m.oyuncular().size()))
        , _sonDegisim(Zamanlayici::ben().simdi())
    {
        kaydet();
        // The listener keeps a raw this pointer, so the checker must stay alive for as long as the
        // engine can notify.
        m.dinle(&m, [this] { denetle(); });
    }

    // Gold never below 0, cells within the board, a seat through the door
    // never acts or changes again, rounds and difficulty within their limits,
    // the event list short and numbered without gaps, the door and the draw
    // right consistent.
    void denetle()
    {
        const auto& altin = _m.altin();
        const auto& basamak = _m.basamak();
        const auto& gecti = _m.gecti();
        for (int s = 0; s < _n; ++s) {
            EXPECT_GE(altin[s], 0) << "seat " << s;
            EXPECT_TRUE(basamak[s] >= 0 && basamak[s] <= tamdalKapiHucresi) << "seat " << s << " on " << basamak[s];
            // _gecti is the previous snapshot. A seat already through the door must still be
            // through, keep its gold and cell, and must not gain a new verdi.
            if (_gecti[s]) {
                EXPECT_TRUE(gecti[s]) << "seat " << s << " came back through the door";
                EXPECT_EQ(altin[s], _altin[s]) << "seat " << s << " is through the door";
                EXPECT_EQ(basamak[s], tamdalKapiHucresi) << "seat " << s << " is through the door";
                EXPECT_FALSE(_m.verdi()[s] && !_verdi[s]) << "seat " << s << " answered through the door";
            }
            // A seat gets a nonzero finishing place exactly when it is through the door or the
            // game has ended.
            EXPECT_EQ(_m.bitisSirasi()[s] != 0, static_cast<bool>(gecti[s]) || _m.bitti()) << "seat " << s;
        }

        const auto& olaylar = _m.olaylar();
        const int sayac = _m.olaySayac();
        // The event counter may only grow between notifications.
        EXPECT_GE(sayac, _olaySayac);
        // Only the last 12 events are kept: a counter of 5 means 5 events, and a counter of 30
        // means 12.
        EXPECT_EQ(olaylar.size(), static_cast<std::size_t>(std::min(sayac, 12)));
        for (std::size_t i = 0; i < olaylar.size(); ++i) {
            const TamdalOlay& o = olaylar[i];
            // Numbers must run without gaps up to the counter. With a counter of 30 and 12 events,
            // entry 0 is numbered 19 and entry 11 is numbered 30.
            EXPECT_EQ(o.no, sayac - static_cast<int>(olaylar.size() - 1 - i)) << "events are numbered without gaps";
            // Events already checked at the previous notification are skipped, so each event is
            // checked once, against the snapshot taken before it.
            if (o.no <= _olaySayac)
                continue;
            EXPECT_TRUE(o.tip >= TamdalOlay::tirmanma && o.tip <= TamdalOlay::kura) << o.tip;
            EXPECT_TRUE(o.kim >= 0 && o.kim < _n && !_gecti[o.kim]) << "event " << o.tip << " by seat " << o.kim;
            if (o.tip == TamdalOlay::tekme) {
                EXPECT_TRUE(o.hedef >= 0 && o.hedef < _n && !_gecti[o.hedef] && o.hedef != o.kim);
            } else if (o.tip == TamdalOlay::tirmanma) {
                // A tirmanma event moves exactly one cell, from a to a + 1.
                EXPECT_EQ(o.b, o.a + 1);
            } else if (o.tip == TamdalOlay::kura) {
                // In a kura event, hedef is a roll of 1 to 7, and the new cell is a + hedef capped
                // at tamdalKapiHucresi.
                EXPECT_TRUE(o.hedef >= 1 && o.hedef <= 7 && o.b == std::min(o.a + o.hedef, tamdalKapiHucresi));
            }
        }

        const int tur = TamdalSahnesi::turSayac(_m);
        // The round counter may only stay the same or go up by one between notifications.
        EXPECT_TRUE(tur == _tur || tur == _tur + 1) << "rounds go one by one";
        EXPECT_LE(tur, TamdalMotoru::turSiniri(_m.mod()));
        // Difficulty never decreases and never passes 4.
        EXPECT_TRUE(_m.zorluk() >= _zorluk && _m.zorluk() <= 4);
        EXPECT_LE(_m.kapiTekme(), tamdalKapiAcanTekme);
        // The door is open exactly when the kick count has reached tamdalKapiAcanTekme, and the
        // count never goes beyond it.
        EXPECT_EQ(_m.kapiAcik(), _m.kapiTekme() >= tamdalKapiAcanTekme);
        EXPECT_TRUE(_m.faz() >= 0 && _m.faz() <= 4);
        if (_m.mod() == 1) {
            EXPECT_TRUE(_m.faz() == 1 || _m.faz() == 2 || _m.faz() == 4);
        } else if (_m.mod() == 2) {
            EXPECT_EQ(_m.faz(), 4);
            EXPECT_LE(std::count_if(_m.hak().begin(), _m.hak().end(), [](int h) { return h > 0; }), 1);
        }

        const int verdi = static_cast<int>(std::count(_m.verdi().begin(), _m.verdi().end(), true));
        const int toplam = std::accumulate(altin.begin(), altin.end(), 0);
        // Progress is any change in events, round, phase, phase or dice counter, answers, total
        // gold, or the end of the game. A change in the turn timer alone does not count.
        const bool ilerledi = sayac != _olaySayac || tur != _tur || _m.faz() != _faz
                              || TamdalSahnesi::fazSayac(_m) != _fazSayac || TamdalSahnesi::zarSayac(_m) != _zarSayac
                              || verdi != _verdiSayisi || toplam != _toplamAltin || _m.bitti();
        if (ilerledi) {
            const qint64 simdi = Zamanlayici::ben().simdi();
            // When progress happens after more than tamdalBekciMs, the gap is reported here even
            // if the clock later resumes.
            EXPECT_LE(simdi - _sonDegisim, tamdalBekciMs) << "nothing changed for " << simdi - _sonDegisim << " ms";
            _sonDegisim = simdi;
        }
        // These two totals are not part of kaydet, so they are updated here.
        _verdiSayisi = verdi;
        _toplamAltin = toplam;
        kaydet();
    }

    // The finishing places are a permutation; seats through the door come
    // first in their order, the others by cell, then gold, then seat; the
    // points are N − place + 1; the game ended for a reason the rules give.
    void sonuDenetle() const
    {
        // ASSERT returns from the function, so nothing below runs on a game that has not ended.
        ASSERT_TRUE(_m.bitti());
        const auto& yer = _m.bitisSirasi();
        // sira[p] holds the seat in place p + 1, and -1 marks a free place, which exposes a place
        // given twice.
        std::vector<int> sira(static_cast<std::size_t>(_n), -1);
        for (int s = 0; s < _n; ++s) {
            ASSERT_TRUE(yer[s] >= 1 && yer[s] <= _n) << "seat " << s;
            ASSERT_EQ(sira[yer[s] - 1], -1) << "place " << yer[s] << " given twice";
            sira[yer[s] - 1] = s;
            // With 4 seats, place 1 earns 4 points and place 4 earns 1.
            EXPECT_EQ(_m.puan()[s], _n - yer[s] + 1) << "seat " << s;
        }
        const auto& gecenler = TamdalSahnesi::gecenler(_m);
        const auto& b = _m.basamak();
        const auto& a = _m.altin();
        for (int p = 0; p < _n; ++p) {
            const int s = sira[p];
            // The first places go to the seats through the door, in the order they passed it.
            if (p < static_cast<int>(gecenler.size())) {
                EXPECT_EQ(s, gecenler[p]);
                continue;
            }
            EXPECT_FALSE(_m.gecti()[s]);
            // Each remaining seat is compared with the one just above it. A higher cell wins; on
            // equal cells more gold wins; on equal gold the lower seat number wins.
            if (p > static_cast<int>(gecenler.size())) {
                const int o = sira[p - 1];
                EXPECT_TRUE(b[o] > b[s] || (b[o] == b[s] && (a[o] > a[s] || (a[o] == a[s] && o < s))))
                    << "place " << p + 1;
            }
        }
        EXPECT_EQ(_m.siralama(), sira);
        // The message is the winner's name followed by " kazandı!".
        EXPECT_EQ(_m.mesaj(), _m.oyuncular()[sira.front()]->ad + QStringLiteral(" kazandı!"));
        const int aktif = static_cast<int>(std::count(_m.gecti().begin(), _m.gecti().end(), false));
        // The game may end only when three or more seats have passed the door, at most one seat is
        // still out, or the round limit for the mode is reached.
        EXPECT_TRUE(gecenler.size() >= 3 || aktif <= 1 || TamdalSahnesi::turSayac(_m) == TamdalMotoru::turSiniri(_m.mod()))
            << "the game ended early";
    }

    // Runs the clock until the game ends; false (with a failure) when no timer
    // is left or the watchdog barks first.
    bool sonunaKadar(SanalSaat& saat)
    {
        while (!_m.bitti()) {
            // When no timer is pending and the game is not over, nothing can move it on, so the
            // run fails.
            if (!saat.sonrakiniCalistir()) {
                ADD_FAILURE() << "the game stopped with no timer pending: " << _m.mesaj().toStdString();
                return false;
            }
            // Fails when the time since the last recorded progress exceeds the watchdog limit.
            if (saat.simdi() - _sonDegisim > tamdalBekciMs) {
                ADD_FAILURE() << "nothing changed for " << tamdalBekciMs << " ms: " << _m.mesaj().toStdString();
                return false;
            }
            // Stops on the first failure raised by denetle during the timer, so a broken game does
            // not run on.
            if (testing::Test::HasFailure())
                return false;
        }
        return true;
    }

private:
    // Copies the per-seat vectors and the counters used as the previous state at the next check.
    void kaydet()
    {
        _altin = _m.altin();
        _gecti = _m.gecti();
        _verdi = _m.verdi();
        _olaySayac = _m.olaySayac();
        _tur = TamdalSahnesi::turSayac(_m);
        _zorluk = _m.zorluk();
        _faz = _m.faz();
        _fazSayac = TamdalSahnesi::fazSayac(_m);
        _zarSayac = TamdalSahnesi::zarSayac(_m);
    }

    // Held by reference, so the engine must outlive the checker.
    TamdalMotoru& _m;
    int _n;
    // Virtual time of the last notification that showed progress.
    qint64 _sonDegisim;
    std::vector<int> _altin;
    std::vector<bool> _gecti;
    std::vector<bool> _verdi;
    int _olaySayac = 0;
    int _tur = 0;
    int _zorluk = 0;
    int _faz = 0;
    int _fazSayac = 0;
    int _zarSayac = 0;
    int _verdiSayisi = 0;
    int _toplamAltin = 0;
};
