// How many TV frames per second the host's HTTP server hands to 1, 4 and 8
// MJPEG clients on loopback. Every client reads every frame before the next
// one is fed, so the rate is that of whole frames delivered to all of them.
#include "qt_ana.h"
#include "yerel_yayin.h"

#include "yayin/kare_sunucusu.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A 1280 × 720 frame at the producer's quality, with enough detail to weigh
// what a game scene weighs.
QByteArray ornekKare()
{
    QImage resim(1280, 720, QImage::Format_RGB32);
    QPainter boya(&resim);
    QLinearGradient gecis(0, 0, 1280, 720);
    gecis.setColorAt(0, QColor(250, 244, 228));
    gecis.setColorAt(1, QColor(47, 127, 209));
    boya.fillRect(resim.rect(), gecis);
    for (int i = 0; i < 400; ++i)
        boya.fillRect((i * 97) % 1240, (i * 53) % 690, 24 + i % 17, 18 + i % 11,
                      QColor((i * 40) % 256, (i * 90) % 256, (i * 150) % 256));
    boya.end();
    QByteArray jpeg;
    QBuffer tampon(&jpeg);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "JPEG", 78);
    return jpeg;
}

void BM_MjpegKareDagitimi(benchmark::State& durum)
{
    const auto istemciSayisi = static_cast<std::size_t>(durum.range(0));
    KareSunucusu sunucu;
    if (!yereldeBaslat(sunucu, durum))
        return;
    const QByteArray kare = ornekKare();
    const qint64 parca = QByteArray("--kare\r\nContent-Type: image/jpeg\r\nContent-Length: ").size()
                         + QByteArray::number(kare.size()).size() + 4 + kare.size() + 2;

    OkuyanIzleyiciler istemciler(*sunucu.port(), istemciSayisi, "/tv-akis.mjpg");
    const std::vector<qint64>& alinan = istemciler.alinan;
    const bool& koptu = istemciler.koptu;
    const auto hepsi = [&](qint64 enAz) {
        for (qint64 n : alinan)
            if (n < enAz)
                return false;
        return true;
    };
    const qint64 bas = QByteArray("HTTP/1.0 200 OK\r\nContent-Type: multipart/x-mixed-replace; boundary=kare\r\n"
                                  "Cache-Control: no-store\r\nPragma: no-cache\r\nConnection: close\r\n\r\n")
                           .size();
    while (!koptu && !(sunucu.mjpegIstemciSayisi() == static_cast<int>(istemciSayisi) && hepsi(bas)))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (koptu) {
        durum.SkipWithError("connection lost");
        return;
    }

    qint64 verilen = 0;
    for (auto _ : durum) {
        sunucu.yeniKare(kare);
        ++verilen;
        while (!koptu && !hepsi(bas + verilen * parca))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (koptu) {
            durum.SkipWithError("connection lost");
            break;
        }
    }
    durum.SetItemsProcessed(durum.iterations());
    durum.SetBytesProcessed(durum.iterations() * static_cast<qint64>(istemciSayisi) * parca);
    durum.counters["kare_bayt"] = static_cast<double>(kare.size());
}

}  // namespace

BENCHMARK(BM_MjpegKareDagitimi)->Arg(1)->Arg(4)->Arg(8)->UseRealTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return qtIcindeCalistir(argc, argv);
}
