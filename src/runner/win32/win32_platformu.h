#pragma once

#include "runner/cekirdek/kosucu.h"
#include "runner/win32/win32_sistemi.h"

#include <string>
#include <vector>

// Start-up on Windows: the console, COM, the command line and the message loop.
class Win32Platformu final : public KosucuPlatformu {
public:
    explicit Win32Platformu(GommeKutuphanesi& gomme)
        : _gomme(gomme)
    {
    }

    void konsoluBagla() override;
    bool comBaslat() override;
    void comBitir() override;
    std::vector<std::string> argumanlar() override;
    PencereSistemi& pencereSistemi() override { return _sistem; }
    GommeKutuphanesi& gomme() override { return _gomme; }
    bool mesajDongusu() override;

private:
    Win32Sistemi _sistem;
    GommeKutuphanesi& _gomme;
};

// A console of the program's own, with standard output and error on it.
void OpenDebugConsole();
// The command line split by Windows, without the program path, as UTF-8.
std::vector<std::string> CommandLineArgumentsUtf8();
