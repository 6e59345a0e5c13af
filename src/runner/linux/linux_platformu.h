#pragma once

#include "runner/cekirdek/kosucu.h"
#include "runner/linux/qt_pencere_sistemi.h"

#include <string>
#include <vector>

// Start-up on Linux: the same run as on Windows over Qt. A program started
// from a terminal already writes to it and there is no COM; the arguments
// are the ones the program was started with, and Qt's event loop is the
// message loop.
class LinuxPlatformu final : public KosucuPlatformu {
public:
    // Takes the command line before QApplication removes Qt's own options.
    LinuxPlatformu(int argc, const char* const* argv, GommeKutuphanesi& gomme);

    void konsoluBagla() override {}
    bool comBaslat() override { return false; }
    void comBitir() override {}
    std::vector<std::string> argumanlar() override { return _argumanlar; }
    PencereSistemi& pencereSistemi() override { return _sistem; }
    GommeKutuphanesi& gomme() override { return _gomme; }
    bool mesajDongusu() override;

private:
    std::vector<std::string> _argumanlar;
    QtPencereSistemi _sistem;
    GommeKutuphanesi& _gomme;
};
