// Until the program has its window, kovirta shows in the terminal what the
// game core can do: the catalogue, and one XOX game between two bots played
// on the real clock.

#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "oyun_cekirdegi/xox_motoru.h"
#include "uygulama/oturum.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication uygulama(argc, argv);
    QTextStream cikti(stdout);

    cikti << "Kovirta: " << oyun_tanimlari::oyunlar().size() << " oyun\n";
    for (const auto& oyun : oyun_tanimlari::oyunlar())
        cikti << "  " << oyun.ad << " (" << oyun.kisiMetni << ")\n";

    auto& oturum = Oturum::ben();
    oturum.yukle();
    oturum.odaAc();
    oturum.oyuncular.front()->bot = true;
    oturum.botEkle();
    oturum.oyunSec(*oyun_tanimlari::oyunBul(QStringLiteral("xox")));

    XoxMotoru motor(oturum.ayar, oturum.oyuncular);
    cikti << "\nXOX: " << motor.oyuncular()[0]->ad << " - " << motor.oyuncular()[1]->ad << "\n";
    cikti.flush();
    motor.dinle(&uygulama, [&] {
        if (motor.carkAktif())
            return;
        const auto& t = motor.tahta();
        static XoxGorunumu::Tahta onceki{-1, -1, -1, -1, -1, -1, -1, -1, -1};
        if (t != onceki) {
            onceki = t;
            for (int satir = 0; satir < 3; ++satir) {
                for (int sutun = 0; sutun < 3; ++sutun) {
                    const int h = t[static_cast<std::size_t>(satir * 3 + sutun)];
                    cikti << (h < 0 ? '.' : (h == 0 ? 'X' : 'O'));
                }
                cikti << (satir == 1 ? QStringLiteral("   tur %1/%2").arg(motor.tur()).arg(motor.toplamTur()) : QString())
                      << "\n";
            }
            cikti << "\n";
        }
        if (!motor.mesaj().isEmpty() && motor.turBitti())
            cikti << motor.mesaj() << "\n";
        cikti.flush();
        if (motor.bitti())
            QCoreApplication::quit();
    });
    return uygulama.exec();
}
