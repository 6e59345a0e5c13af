// Round trip of one room message over a real WebSocket on loopback: the
// client writes it, the host decodes it and answers with a written message,
// and the client decodes the answer. The argument is the size of the state
// the message carries, from a heartbeat to a large game state.
#include "ag/protokol.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QWebSocket>
#include <QWebSocketServer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_WsMesajGidisDonus(benchmark::State& durum)
{
    QWebSocketServer sunucu(QStringLiteral("bench"), QWebSocketServer::NonSecureMode);
    if (!sunucu.listen(QHostAddress::LocalHost, 0)) {
        durum.SkipWithError("no loopback port");
        return;
    }
    std::unique_ptr<QWebSocket> evSahibi;
    QObject::connect(&sunucu, &QWebSocketServer::newConnection, [&] {
        evSahibi.reset(sunucu.nextPendingConnection());
        mesajSiniriKoy(*evSahibi);
        QObject::connect(evSahibi.get(), &QWebSocket::textMessageReceived, evSahibi.get(), [&](const QString& metin) {
            const auto m = mesajCoz(metin);
            if (m)
                evSahibi->sendTextMessage(mesaj(QStringLiteral("nabiz_yanit"), Json{{"t", (*m)["t"]}}));
        });
    });

    QEventLoop dongu;
    QWebSocket istemci;
    mesajSiniriKoy(istemci);
    qint64 yanitT = -1;
    bool koptu = false;
    QObject::connect(&istemci, &QWebSocket::disconnected, &dongu, [&] {
        koptu = true;
        dongu.quit();
    });
    QObject::connect(&istemci, &QWebSocket::connected, &dongu, &QEventLoop::quit);
    QObject::connect(&istemci, &QWebSocket::textMessageReceived, &dongu, [&](const QString& metin) {
        if (const auto m = mesajCoz(metin))
            yanitT = jsonTamsayi((*m)["t"]).value_or(-2);
        dongu.quit();
    });
    istemci.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws").arg(sunucu.serverPort())));
    dongu.exec();
    if (istemci.state() != QAbstractSocket::ConnectedState) {
        durum.SkipWithError("no connection");
        return;
    }

    Json alanlar = Json::object();
    alanlar["t"] = 0;
    alanlar["durum"] = std::string(static_cast<std::size_t>(durum.range(0)), 'x');
    qint64 no = 0;
    for (auto _ : durum) {
        alanlar["t"] = ++no;
        istemci.sendTextMessage(mesaj(QStringLiteral("nabiz"), alanlar));
        while (yanitT != no && !koptu)
            dongu.exec();
        if (koptu) {
            durum.SkipWithError("connection lost");
            break;
        }
    }
    durum.SetItemsProcessed(durum.iterations());
}

}  // namespace

BENCHMARK(BM_WsMesajGidisDonus)->Arg(16)->Arg(1024)->Arg(16000)->UseRealTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QCoreApplication uygulama(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
