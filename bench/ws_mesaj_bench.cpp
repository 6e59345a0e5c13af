// The room's WebSocket as a joined device meets it: a real client on loopback
// opens "/ws" on the host's HTTP server, which hands the upgraded connection to
// the room's hook. BM_WsMesajGidisDonus is the round trip of one room message
// (the client writes it, the host decodes it and answers with a written
// message, the client decodes the answer); its argument is the size of the
// state the message carries, from a heartbeat to a large game state.
// BM_WsBaglanti is one connection from the client's open to its first answer.
#include "qt_ana.h"

#include "ag/protokol.h"
#include "yayin/kare_sunucusu.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QWebSocket>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The host's server on loopback with a room that answers every heartbeat.
class EvSahibi {
public:
    EvSahibi()
    {
        sunucu.ayarlar.adres = QHostAddress(QHostAddress::LocalHost);
        sunucu.ayarlar.port = 0;
        sunucu.wsBaglantisi.kur([](QWebSocket* ws, const QString&) {
            QObject::connect(ws, &QWebSocket::textMessageReceived, ws, [ws](const QString& metin) {
                if (const auto m = mesajCoz(metin))
                    ws->sendTextMessage(mesaj(QStringLiteral("nabiz_yanit"), Json{{"t", (*m)["t"]}}));
            });
        });
        hazir = sunucu.baslat();
    }

    QUrl adres() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1/ws").arg(*sunucu.port())); }

    KareSunucusu sunucu;
    bool hazir = false;
};

// A joined device's socket: waits in its own loop for the connection and for answers.
class Istemci {
public:
    Istemci()
    {
        mesajSiniriKoy(soket);
        QObject::connect(&soket, &QWebSocket::connected, &dongu, &QEventLoop::quit);
        QObject::connect(&soket, &QWebSocket::disconnected, &dongu, [this] {
            koptu = true;
            dongu.quit();
        });
        QObject::connect(&soket, &QWebSocket::textMessageReceived, &dongu, [this](const QString& metin) {
            if (const auto m = mesajCoz(metin))
                yanitT = jsonTamsayi((*m)["t"]).value_or(-2);
            dongu.quit();
        });
    }

    bool ac(const QUrl& adres)
    {
        soket.open(adres);
        while (soket.state() != QAbstractSocket::ConnectedState && !koptu)
            dongu.exec();
        return !koptu;
    }

    // Sends a heartbeat numbered t and waits for its answer.
    bool gidisDonus(Json& alanlar, qint64 t)
    {
        alanlar["t"] = t;
        soket.sendTextMessage(mesaj(QStringLiteral("nabiz"), alanlar));
        while (yanitT != t && !koptu)
            dongu.exec();
        return !koptu;
    }

    QEventLoop dongu;
    QWebSocket soket;
    qint64 yanitT = -1;
    bool koptu = false;
};

void BM_WsMesajGidisDonus(benchmark::State& durum)
{
    EvSahibi ev;
    Istemci istemci;
    if (!ev.hazir || !istemci.ac(ev.adres())) {
        durum.SkipWithError("no connection");
        return;
    }
    Json alanlar = Json::object();
    alanlar["t"] = 0;
    alanlar["durum"] = std::string(static_cast<std::size_t>(durum.range(0)), 'x');
    qint64 no = 0;
    for (auto _ : durum) {
        if (!istemci.gidisDonus(alanlar, ++no)) {
            durum.SkipWithError("connection lost");
            break;
        }
    }
    durum.SetItemsProcessed(durum.iterations());
}

void BM_WsBaglanti(benchmark::State& durum)
{
    EvSahibi ev;
    if (!ev.hazir) {
        durum.SkipWithError("no port");
        return;
    }
    Json alanlar = Json::object();
    qint64 no = 0;
    for (auto _ : durum) {
        Istemci istemci;
        if (!istemci.ac(ev.adres()) || !istemci.gidisDonus(alanlar, ++no)) {
            durum.SkipWithError("connection lost");
            break;
        }
        durum.PauseTiming();
        // Closed and gone on both sides before the next, so that the
        // per-address cap never counts old connections.
        istemci.soket.abort();
        while (ev.sunucu.baglantiSayisi() > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        durum.ResumeTiming();
    }
    durum.SetItemsProcessed(durum.iterations());
}

}  // namespace

BENCHMARK(BM_WsMesajGidisDonus)->Arg(16)->Arg(1024)->Arg(16000)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WsBaglanti)->UseRealTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return qtIcindeCalistir(argc, argv);
}
