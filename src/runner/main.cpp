// The program's entry: one QApplication, the close-room question on the
// background service's hook, and the application frame.

#include "ag/arka_plan.h"
#include "ekranlar/kovirta_app.h"
#include "ekranlar/oda_kapatma.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

int main(int argc, char** argv)
{
    QElapsedTimer baslangic;
    baslangic.start();

    QApplication uygulama(argc, argv);
    ArkaPlan::odaKapatmaIstegi.kur(oda_kapatma::odaKapatmaSor);
    KovirtaApp pencere;

    // For the start-up test: the time from main to the first painted frame.
    if (qEnvironmentVariableIsSet("KOVIRTA_ILK_KARE")) {
        QObject::connect(&pencere, &KovirtaApp::ilkKareCizildi, [&baslangic] {
            QTextStream(stdout) << "ilk kare " << baslangic.elapsed() << " ms" << Qt::endl;
        });
    }
    pencere.show();
    return uygulama.exec();
}
