#pragma once

#include "altyapi/kanca.h"
#include "uygulama/kurulum_indirmesi.h"

class QWidget;

// The self-update of the Windows build: the check that offers a newer build
// in a dialog, and the end of the program once its installer has started. A
// build without an update endpoint never checks.
class Guncelleme {
public:
    Guncelleme() = delete;

    // An unforced check runs at most this often, counted from the start of
    // the last check, forced or not, whatever its answer.
    static constexpr qint64 denetimAraligiMs = 10 * 60 * 1000;

    // Screen tests record the checks here; empty, the real check runs.
    static inline Kanca<void(QWidget* baglam, bool zorla)> denetleyici;
    // Ends the process with the code (the program's embedding closes its
    // frame, which ends the runner with 0); empty, the event loop ends with it.
    static inline Kanca<void(int kod)> cikis;

    // Checks the update endpoint and offers a newer build in a dialog over
    // baglam's window. Nothing happens while the dialog is open or a check
    // runs, nor without zorla within denetimAraligiMs of the last check.
    // Every failure is silent.
    static void denetleVeSor(QWidget* baglam, bool zorla = true);

    // Downloads, checks and starts the installer (see KurulumIndirmesi); once
    // it has started, after sonuc, stops a hosted room, writes the
    // preferences out and ends the program with 0. Destroying the returned
    // download (a child of sahip) cancels it.
    static KurulumIndirmesi* indirVeKur(const SurumBilgisi& bilgi, KurulumIndirmesi::Ilerleme ilerleme,
                                        KurulumIndirmesi::Sonuc sonuc, QObject* sahip);

    // True while the update dialog is shown.
    static bool pencereAcik();
    // True while a check waits for the update endpoint.
    static bool denetliyor();

private:
    static void denetle(QWidget* baglam, bool zorla);
    static void programiBitir();
    static void cik();
};
