// The sound server's load once the program falls silent. A PulseAudio daemon
// of its own with a null sink (tests/cekirdek/ses_sunucusu.h) is measured
// with no client; then the program's sound player plays what a game night
// plays on the host (every family: clicks, the turn sound, voice lines,
// laughter, event jingles, the podium's applause and its stop, the knock,
// the quiz's sounds, and bursts of them faster than they load) and falls
// silent, and after a grace of 15 s the daemon's CPU is read from
// /proc/<pid>/stat over three spans of 10 s, with the streams it still holds
// (pactl). Target: no stream left and the daemon as idle as with no client.
//
// Usage: taskset -c 7 build/bin/ses_sunucusu_yuku
#include "cekirdek/ses_sunucusu.h"
#include "ortak/qt_ses_arka_ucu.h"
#include "ortak/ses.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cstdio>
#include <unistd.h>

namespace {

// User and system clock ticks of a process so far.
long tikler(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray metin = f.readAll();
    const QList<QByteArray> alanlar = metin.mid(metin.lastIndexOf(')') + 2).split(' ');
    return alanlar.value(11).toLong() + alanlar.value(12).toLong();
}

void dondur(int ms)
{
    QElapsedTimer gecen;
    gecen.start();
    while (gecen.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

// The daemon's ticks over each of n spans of 10 s, the event loop running.
void olc(const SesSunucusu& sunucu, const char* ne, int n)
{
    for (int i = 0; i < n; ++i) {
        const long once = tikler(sunucu.pid());
        dondur(10'000);
        std::printf("%s: %ld tik / 10 s (tik = %ld ms); akış %zu, çalan akış %d\n", ne, tikler(sunucu.pid()) - once,
                    1000 / sysconf(_SC_CLK_TCK), sunucu.akislar().size(), sunucu.calanAkislar());
        std::fflush(stdout);
    }
}

void geceyiCal()
{
    auto& ses = Ses::ben();
    ses.telefonSessiz = false;
    const char* anahtarlar[] = {"selam", "sevinc", "alkis", "uzgun", "kazandi"};
    for (int tur = 0; tur < 3; ++tur) {
        for (int n = 0; n < 60; ++n) {
            ses.tik();
            ses.konus(QString::fromUtf8(anahtarlar[n % 5]), n % 2);
            ses.siraSesi();
            ses.kahkaha(n);
            ses.olay(n % 3 != 0, n);
            dondur(n % 10 == 9 ? 300 : 5);
        }
        ses.bip();
        ses.damla();
        ses.kapiVur();
        ses.hareket(2, 0);
        ses.tamdalSes(QStringLiteral("kartal"), 4000);
        ses.alkis();
        dondur(6000);
    }
    ses.podyumSesi();
    dondur(5000);
    ses.podyumSesiniDurdur();
}

}  // namespace

int main(int argc, char** argv)
{
    SesSunucusu sunucu;
    if (!sunucu.calisiyor()) {
        std::fprintf(stderr, "HATA: ses sunucusu başlamadı: %s\n", qPrintable(sunucu.hata()));
        return 1;
    }
    QCoreApplication uygulama(argc, argv);
    olc(sunucu, "istemci yokken", 1);
    medyaArkaUcunuHazirla().waitForFinished();
    geceyiCal();
    std::printf("son sesten hemen sonra: akış %zu\n", sunucu.akislar().size());
    dondur(15'000);
    olc(sunucu, "sessiz program", 3);
    Ses::ben().arkaUcKur(nullptr);
    return 0;
}
