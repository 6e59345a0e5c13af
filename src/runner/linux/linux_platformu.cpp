#include "runner/linux/linux_platformu.h"

#include "runner/cekirdek/argumanlar.h"

#include <QApplication>

LinuxPlatformu::LinuxPlatformu(int argc, const char* const* argv, GommeKutuphanesi& gomme)
    : _argumanlar(kosucu::utf8Argumanlar(argc, argv))
    , _gomme(gomme)
{
}

bool LinuxPlatformu::mesajDongusu()
{
    // Only the runner's quit message ends the loop, as on Windows.
    QApplication::setQuitOnLastWindowClosed(false);
    return QApplication::exec() == 0;
}
