// The discovery side of the program as a process of its own, for tests that
// run it inside network namespaces:
//   kesif_esi [--hiz K] sun <ad> <port> <n> <sifreli 0|1> [--hemen-dur]
//   kesif_esi [--hiz K] tara
//   kesif_esi ipler
// It prints one line per event ("BASLADI", "DURDU", "ODALAR [...]",
// "GUNLUK ...") and stops on a "dur" line on its input. --hiz runs the
// program's timers K times faster (the mDNS library keeps its own time).
#include "ag/ag_gunlugu.h"
#include "ag/kesif.h"
#include "ag/oda_tarayici.h"
#include "altyapi/json.h"
#include "altyapi/qt_zamanlayici.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

void yaz(const QString& satir)
{
    std::cout << satir.toStdString() << std::endl;
}

QString odalarJson(const QList<OdaBilgisi>& odalar)
{
    Json liste = Json::array();
    for (const OdaBilgisi& oda : odalar) {
        Json o = Json::object();
        o["ad"] = oda.ad;
        o["ip"] = oda.ip;
        o["port"] = oda.port;
        o["n"] = oda.n;
        o["sifreli"] = oda.sifreli;
        liste.push_back(o);
    }
    return QString::fromStdString(jsonYaz(liste));
}

// Calls dur once a "dur" line (or the end of the input) arrives.
void girdiyiDinle(std::function<void()> dur)
{
    auto* bildirici = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    QObject::connect(bildirici, &QSocketNotifier::activated, qApp, [bildirici, dur = std::move(dur)] {
        std::string satir;
        if (!std::getline(std::cin, satir) || satir == "dur") {
            bildirici->setEnabled(false);
            dur();
        }
    });
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication uygulama(argc, argv);
    QStringList args = uygulama.arguments().mid(1);
    std::unique_ptr<QtZamanlayici> hizli;
    if (args.size() >= 2 && args[0] == QLatin1String("--hiz")) {
        hizli = std::make_unique<QtZamanlayici>(std::max(1, args[1].toInt()));
        Zamanlayici::kur(hizli.get());
        args = args.mid(2);
    }
    if (args.isEmpty()) {
        std::fprintf(stderr, "kullanım: kesif_esi [--hiz K] sun|tara|ipler ...\n");
        return 2;
    }
    AgGunlugu::ben().dinle(&uygulama, [] { yaz(QStringLiteral("GUNLUK ") + AgGunlugu::ben().satirlar().last()); });

    const QString kip = args[0];
    if (kip == QLatin1String("ipler")) {
        yaz(kesif::yerelIpler().join(QLatin1Char(' ')));
        return 0;
    }
    if (kip == QLatin1String("sun") && args.size() >= 5) {
        auto* kesif = new Kesif;
        const int n = args[3].toInt();
        const bool sifreli = args[4] == QLatin1String("1");
        kesif->yayinaBasla(args[1], [n] { return n; }, args[2].toInt(), [sifreli] { return sifreli; },
                           [] { yaz(QStringLiteral("BASLADI")); });
        const auto dur = [kesif] {
            kesif->durdur([] {
                yaz(QStringLiteral("DURDU"));
                QCoreApplication::quit();
            });
        };
        if (args.contains(QLatin1String("--hemen-dur")))
            kesif->durdur([] { yaz(QStringLiteral("DURDU")); });
        girdiyiDinle(dur);
        return uygulama.exec();
    }
    if (kip == QLatin1String("tara")) {
        auto* tarayici = new OdaTarayici;
        tarayici->dinle(&uygulama, [tarayici] { yaz(QStringLiteral("ODALAR ") + odalarJson(tarayici->odalar())); });
        tarayici->baslat([] { yaz(QStringLiteral("BASLADI")); });
        girdiyiDinle([tarayici] {
            tarayici->durdur([] {
                yaz(QStringLiteral("DURDU"));
                QCoreApplication::quit();
            });
        });
        return uygulama.exec();
    }
    std::fprintf(stderr, "bilinmeyen kip\n");
    return 2;
}
