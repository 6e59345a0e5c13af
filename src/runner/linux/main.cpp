// The Linux program: the runner's start-up over Qt.

#include "runner/cekirdek/gomme.h"
#include "runner/linux/linux_platformu.h"

#include <QApplication>

int main(int argc, char** argv)
{
    LinuxPlatformu platform(argc, argv, programinGommesi());
    QApplication uygulama(argc, argv);
    return kosucu::calistir(platform);
}
