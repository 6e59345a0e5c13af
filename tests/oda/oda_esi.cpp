// The room test peer, for tests that run a room across processes:
//   oda_esi sunucu [--port P] [--dinle ADRES] [--sifre S] [--ad A] [--olcek K] [--tohum N] [--kesif-gercek]
//   oda_esi istemci (--adres HOST:PORT | --baglanti LINK) [--sifre S] [--ad A] [--olcek K] [--oyna] [--tohum N]
//                   [--ekran]
// Events go to the output as JSON lines, the log to the error stream;
// commands come one a line on the input (see the two roles). Discovery stays
// on loopback unless --kesif-gercek is given, which only a test inside a
// network namespace of its own may pass. With --ekran the joined device runs
// the program's screens offscreen and acts by taps on them.
#include "oda_esi.h"

#include "cekirdek/ses_kaydedici.h"
#include "hamle_secici_kelime.h"
#include "test_tohumu.h"
#include "ag/ag_gunlugu.h"
#include "altyapi/qt_zamanlayici.h"
#include "altyapi/rastgele.h"
#include "altyapi/tercihler.h"
#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "yerel_kesif.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <unistd.h>

namespace oda_esi {

void olay(const char* ad, const Json& alanlar)
{
    Json satir{{"olay", ad}};
    for (const auto& [anahtar, deger] : alanlar.items())
        satir[anahtar] = deger;
    std::cout << jsonYaz(satir) << std::endl;
}

qint64 saatUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

Json lobiDokumu(const OyuncuListesi& oyuncular)
{
    Json liste = Json::array();
    for (std::size_t i = 0; i < oyuncular.size(); ++i) {
        const Oyuncu& o = *oyuncular[i];
        liste.push_back(Json{{"ad", o.ad}, {"koltuk", static_cast<int>(i)}, {"hazir", o.hazir}, {"bot", o.bot},
                             {"bagli", o.bagli}});
    }
    return liste;
}

void girdiyiDinle(std::function<void(std::optional<QString>)> satirGeldi)
{
    // Not qApp: with the screens linked in it casts to QApplication, which a
    // peer without a window does not make.
    QObject* uygulama = QCoreApplication::instance();
    auto* bildirici = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, uygulama);
    // Read from the descriptor itself, every line that came: lines read
    // ahead into a stream's buffer would wait there, unseen by the notifier,
    // until more input came (a command written right after another one).
    QObject::connect(bildirici, &QSocketNotifier::activated, uygulama,
                     [bildirici, satirGeldi = std::move(satirGeldi), tampon = std::string()]() mutable {
                         char parca[4096];
                         const ssize_t n = ::read(STDIN_FILENO, parca, sizeof parca);
                         if (n < 0 && (errno == EINTR || errno == EAGAIN))
                             return;
                         if (n > 0)
                             tampon.append(parca, static_cast<std::size_t>(n));
                         for (std::size_t son; (son = tampon.find('\n')) != std::string::npos;) {
                             const std::string satir = tampon.substr(0, son);
                             tampon.erase(0, son + 1);
                             satirGeldi(QString::fromStdString(satir).trimmed());
                         }
                         if (n <= 0) {
                             bildirici->setEnabled(false);
                             if (!tampon.empty())
                                 satirGeldi(QString::fromStdString(tampon).trimmed());
                             satirGeldi(std::nullopt);
                         }
                     });
}

}  // namespace oda_esi

namespace {

std::optional<oda_esi::Secenekler> secenekleriOku(const QStringList& args)
{
    if (args.isEmpty() || (args[0] != QLatin1String("sunucu") && args[0] != QLatin1String("istemci")))
        return std::nullopt;
    oda_esi::Secenekler s;
    s.rol = args[0];
    for (int i = 1; i < args.size(); ++i) {
        const QString& ad = args[i];
        if (ad == QLatin1String("--oyna")) {
            s.oyna = true;
            continue;
        }
        if (ad == QLatin1String("--kesif-gercek")) {
            s.kesifGercek = true;
            continue;
        }
        if (ad == QLatin1String("--ekran")) {
            s.ekran = true;
            continue;
        }
        if (i + 1 >= args.size())
            return std::nullopt;
        const QString deger = args[++i];
        bool sayi = true;
        if (ad == QLatin1String("--port"))
            s.port = deger.toInt(&sayi);
        else if (ad == QLatin1String("--dinle"))
            s.dinle = deger;
        else if (ad == QLatin1String("--sifre"))
            s.sifre = deger;
        else if (ad == QLatin1String("--ad"))
            s.ad = deger;
        else if (ad == QLatin1String("--olcek"))
            s.olcek = deger.toLongLong(&sayi);
        else if (ad == QLatin1String("--tohum"))
            s.tohum = deger.toULongLong(&sayi);
        else if (ad == QLatin1String("--adres"))
            s.adres = deger;
        else if (ad == QLatin1String("--baglanti"))
            s.baglanti = deger;
        else
            return std::nullopt;
        if (!sayi)
            return std::nullopt;
    }
    if (s.rol == QLatin1String("istemci") && s.adres.isEmpty() == s.baglanti.isEmpty())
        return std::nullopt;
    if (s.ekran && s.rol != QLatin1String("istemci"))
        return std::nullopt;
    if (s.port < 0 || s.port > 65535 || s.olcek < 1)
        return std::nullopt;
    return s;
}

}  // namespace

int main(int argc, char** argv)
{
    // The screens need the widgets' application, offscreen unless told otherwise.
    const bool ekran = std::any_of(argv + 1, argv + argc, [](const char* a) { return std::strcmp(a, "--ekran") == 0; });
    if (ekran && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> uygulama(ekran ? new QApplication(argc, argv)
                                                           : new QCoreApplication(argc, argv));
    const auto secenekler = secenekleriOku(uygulama->arguments().mid(1));
    if (!secenekler) {
        std::fprintf(stderr,
                     "kullanım: oda_esi sunucu [--port P] [--dinle ADRES] [--sifre S] [--ad A] [--olcek K] [--tohum N]"
                     " [--kesif-gercek]\n"
                     "          oda_esi istemci (--adres HOST:PORT | --baglanti LINK) [--sifre S] [--ad A] [--olcek K]"
                     " [--oyna] [--tohum N] [--ekran]\n");
        return 2;
    }
    // Preferences in a folder of this process, never the user's.
    QTemporaryDir klasor;
    if (!klasor.isValid()) {
        std::fprintf(stderr, "geçici klasör açılamadı\n");
        return 1;
    }
    Tercihler::ben().dosyaKullan(klasor.filePath(QStringLiteral("tercihler.ini")));
    if (secenekler->tohum)
        Rastgele::testTohumu(testTohumu(*secenekler->tohum));
    QtZamanlayici zamanlayici(secenekler->olcek);
    Zamanlayici::kur(&zamanlayici);
    // Sounds are recorded, never played.
    SesKaydedici ses;
    if (!secenekler->kesifGercek)
        kesfiYerelYap();
    // Loaded before the room: a load in the middle of a game would keep the
    // event loop from the heartbeats for a while at a high time scale.
    kelimeVerisiniYukle().waitForFinished();
    hamle_secici::kelime::sozKaliplariniKur();
    AgGunlugu::ben().dinle(uygulama.get(), [] {
        std::fprintf(stderr, "%s\n", qPrintable(AgGunlugu::ben().satirlar().last()));
    });

    int sonuc = 0;
    if (secenekler->rol == QLatin1String("sunucu"))
        sonuc = oda_esi::sunucuCalistir(*secenekler);
    else if (secenekler->ekran)
        sonuc = oda_esi::ekranliIstemciCalistir(*secenekler);
    else
        sonuc = oda_esi::istemciCalistir(*secenekler);
    Zamanlayici::kur(nullptr);
    return sonuc;
}
