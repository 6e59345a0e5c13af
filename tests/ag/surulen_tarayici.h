#pragma once

// Headless Chromium driven over its DevTools protocol (a WebSocket on
// loopback): one page whose window the test sizes, clicks into and takes
// pictures of when it asks, all in one browser run.

#include "altyapi/json.h"
#include "tarayici.h"

#include <QFile>
#include <QImage>
#include <QSize>
#include <QUrl>
#include <QWebSocket>

#include <map>
#include <optional>
#include <string>

class SurulenTarayici {
public:
    // Starts the browser on adres in a window of the given size; the test
    // may do other work while it starts, then connects with baglan().
    SurulenTarayici(QSize pencere, const QString& adres)
        : _tarayici({"--remote-debugging-port=0",
                     QStringLiteral("--window-size=%1,%2").arg(pencere.width()).arg(pencere.height()),
                     "--hide-scrollbars"},
                    adres)
        , _adres(adres)
    {
        QObject::connect(&_soket, &QWebSocket::textMessageReceived, [this](const QString& metin) {
            const auto mesaj = jsonOku(metin.toStdString());
            if (mesaj && mesaj->contains("id"))
                _yanitlar[mesaj->value("id", 0)] = *mesaj;
        });
    }

    // The browser is closed as a person closes it: killed, its helper
    // processes would go on writing into the profile while it is removed.
    ~SurulenTarayici()
    {
        if (_tarayici.donuk())
            _tarayici.devamEttir();
        if (_soket.state() == QAbstractSocket::ConnectedState) {
            _soket.sendTextMessage(QString::fromStdString(jsonYaz({{"id", ++_sonNo}, {"method", "Browser.close"}})));
            _tarayici.bitir();
        }
    }
    SurulenTarayici(const SurulenTarayici&) = delete;
    SurulenTarayici& operator=(const SurulenTarayici&) = delete;

    // Reaches the page over the protocol; false when it could not.
    bool baglan()
    {
        // Once it listens, Chromium writes its port and the browser's path
        // into the profile.
        QStringList satirlar;
        olanaKadarBekle(
            [&] {
                QFile dosya(_tarayici.dosya(QStringLiteral("DevToolsActivePort")));
                if (dosya.open(QIODevice::ReadOnly))
                    satirlar = QString::fromUtf8(dosya.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
                return satirlar.size() >= 2;
            },
            120000);
        if (satirlar.size() < 2)
            return false;
        _soket.setMaxAllowedIncomingMessageSize(256 * 1024 * 1024);
        _soket.open(QUrl(QStringLiteral("ws://127.0.0.1:") + satirlar[0] + satirlar[1]));
        if (!olanaKadarBekle([this] { return _soket.state() == QAbstractSocket::ConnectedState; }, 120000))
            return false;
        std::string hedef;
        olanaKadarBekle(
            [&] {
                const auto hedefler = _komut("Target.getTargets", Json::object(), false);
                for (const Json& h : hedefler.value_or(Json::object()).value("targetInfos", Json::array()))
                    if (h.value("type", "") == "page")
                        hedef = h.value("targetId", "");
                return !hedef.empty();
            },
            120000);
        const auto baglanti = _komut("Target.attachToTarget", {{"targetId", hedef}, {"flatten", true}}, false);
        if (!baglanti)
            return false;
        _oturum = baglanti->value("sessionId", "");
        // The page's own document, parsed: its scripts ran.
        const QString hazir = QStringLiteral("location.href === '%1' && document.readyState !== 'loading'").arg(_adres);
        return olanaKadarBekle([&] { return calistir(hazir) == Json(true); }, 120000);
    }

    // Gives the page's window this size (its viewport: the page gets a
    // resize); false when the page did not take it.
    bool boyutla(QSize boyut)
    {
        if (!_komut(
                "Emulation.setDeviceMetricsOverride",
                {{"width", boyut.width()}, {"height", boyut.height()}, {"deviceScaleFactor", 1}, {"mobile", false}}))
            return false;
        const std::string beklenen = QStringLiteral("%1x%2").arg(boyut.width()).arg(boyut.height()).toStdString();
        return olanaKadarBekle([&] { return calistir("innerWidth + 'x' + innerHeight") == Json(beklenen); }, 60000)
               && cizildi();
    }

    // The value of a script run in the page (a promise's once it settles);
    // nullopt when it threw or no answer came.
    std::optional<Json> calistir(const QString& ifade)
    {
        const auto yanit =
            _komut("Runtime.evaluate", {{"expression", ifade}, {"returnByValue", true}, {"awaitPromise", true}});
        if (!yanit || yanit->contains("exceptionDetails"))
            return std::nullopt;
        return yanit->value("result", Json::object()).value("value", Json());
    }

    // Waits until the page has drawn twice more: what the events before
    // this call changed shows.
    bool cizildi()
    {
        return calistir("new Promise(function (bitti) { requestAnimationFrame(function () { "
                        "requestAnimationFrame(function () { bitti(true); }); }); })")
               == Json(true);
    }

    // A click of the left mouse button at the point of the page.
    bool tikla(QPoint nokta)
    {
        for (const char* tur : {"mousePressed", "mouseReleased"})
            if (!_komut("Input.dispatchMouseEvent",
                        {{"type", tur}, {"x", nokta.x()}, {"y", nokta.y()}, {"button", "left"}, {"clickCount", 1}}))
                return false;
        return cizildi();
    }

    // The page as it shows now; a null picture when none came.
    QImage resim()
    {
        const auto yanit = _komut("Page.captureScreenshot", {{"format", "png"}, {"optimizeForSpeed", true}});
        if (!yanit)
            return {};
        return QImage::fromData(QByteArray::fromBase64(QByteArray::fromStdString(yanit->value("data", ""))), "PNG");
    }

    // The browser stopped, as one that hangs, and let run again; no command
    // reaches it meanwhile.
    void dondur() { _tarayici.dondur(); }
    void devamEttir() { _tarayici.devamEttir(); }

private:
    // Sends one command (to the page, or to the browser) and waits for its
    // answer; nullopt for an error or no answer.
    std::optional<Json> _komut(const char* yontem, const Json& parametreler, bool sayfaya = true)
    {
        const int no = ++_sonNo;
        Json mesaj{{"id", no}, {"method", yontem}, {"params", parametreler}};
        if (sayfaya)
            mesaj["sessionId"] = _oturum;
        _soket.sendTextMessage(QString::fromStdString(jsonYaz(mesaj)));
        if (!olanaKadarBekle(
                [&] { return _yanitlar.count(no) > 0 || _soket.state() != QAbstractSocket::ConnectedState; }, 120000)
            || !_yanitlar.count(no))
            return std::nullopt;
        const Json yanit = std::move(_yanitlar[no]);
        _yanitlar.erase(no);
        if (!yanit.contains("result"))
            return std::nullopt;
        return yanit["result"];
    }

    Tarayici _tarayici;
    QString _adres;
    QWebSocket _soket;
    std::string _oturum;
    int _sonNo = 0;
    std::map<int, Json> _yanitlar;
};
