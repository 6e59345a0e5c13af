// The Windows program's Unicode GUI entry point.

#include "runner/cekirdek/gomme.h"
#include "runner/win32/win32_platformu.h"

int APIENTRY wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    Win32Platformu platform(programinGommesi());
    return kosucu::calistir(platform);
}
