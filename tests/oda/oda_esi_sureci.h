#pragma once

// The room test peer (`oda_esi`, beside the test program) as a child
// process: the JSON-line events it tells as they come, commands on its input,
// its log for failure messages. Peers keep their own time, so every wait runs the real event loop
// (the host may be in this process) and has a deadline.
#include "test_yollari.h"
#include "ag/olay_dongusu.h"
#include "altyapi/json.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <signal.h>
#include <string>
#include <vector>

struct OdaEsiSecenekleri {
    QString ad;                      // names the peer in failure messages
    QString gunlukDosyasi;           // its log goes there when set, else kept for dokum()
    bool bozukSatirHatadir = false;  // a line that is no JSON object fails the test
};

class OdaEsiSureci {
public:
    using Kosul = std::function<bool(const Json&)>;
    static constexpr int varsayilanSinirMs = 15000;

    explicit OdaEsiSureci(const QStringList& argumanlar, OdaEsiSecenekleri secenekler = {})
        : _secenekler(std::move(secenekler))
    {
        _surec.setProcessChannelMode(QProcess::SeparateChannels);
        if (!_secenekler.gunlukDosyasi.isEmpty())
            _surec.setStandardErrorFile(_secenekler.gunlukDosyasi);
        else
            QObject::connect(&_surec, &QProcess::readyReadStandardError, &_surec,
                             [this] { _gunluk += QString::fromUtf8(_surec.readAllStandardError()); });
        QObject::connect(&_surec, &QProcess::readyReadStandardOutput, &_surec, [this] { _oku(); });
        _surec.start(test_yollari::odaEsi(), argumanlar);
    }

    // The end of its input ends the peer (a host closes its room, a device
    // leaves); one that does not end in time is killed.
    ~OdaEsiSureci()
    {
        if (!calisiyor())
            return;
        sinyal(SIGCONT);  // a stopped peer could not read the end of its input
        _surec.closeWriteChannel();
        if (!olanaKadarBekle([this] { return !calisiyor(); }, 5000))
            _surec.kill();
        _surec.waitForFinished(2000);
    }
    OdaEsiSureci(const OdaEsiSureci&) = delete;
    OdaEsiSureci& operator=(const OdaEsiSureci&) = delete;

    void yaz(const QString& komut) { _surec.write((komut + QLatin1Char('\n')).toUtf8()); }
    void sinyal(int sinyal) const { ::kill(static_cast<pid_t>(_surec.processId()), sinyal); }
    qint64 pid() const { return _surec.processId(); }
    bool calisiyor() const { return _surec.state() != QProcess::NotRunning; }
    int cikisKodu() const { return _surec.exitCode(); }

    const std::vector<Json>& olaylar() const { return _olaylar; }
    std::size_t sayi() const { return _olaylar.size(); }

    // The events of one kind, from the bas-th event on.
    std::vector<Json> olaylar(const char* ad, std::size_t bas = 0) const
    {
        std::vector<Json> liste;
        for (std::size_t i = bas; i < _olaylar.size(); ++i) {
            if (_olaylar[i]["olay"] == ad)
                liste.push_back(_olaylar[i]);
        }
        return liste;
    }
    std::optional<Json> son(const char* ad) const
    {
        const auto liste = olaylar(ad);
        return liste.empty() ? std::nullopt : std::optional<Json>(liste.back());
    }

    // Runs the event loop until an event from the bas-th on satisfies kosul:
    // its index, or -1 after sureMs or once the process has ended.
    int bekle(const Kosul& kosul, int sureMs, std::size_t bas = 0)
    {
        std::size_t bakilan = bas;
        int bulunan = -1;
        olanaKadarBekle(
            [&] {
                for (; bakilan < _olaylar.size(); ++bakilan) {
                    if (kosul(_olaylar[bakilan])) {
                        bulunan = static_cast<int>(bakilan);
                        return true;
                    }
                }
                return !calisiyor();
            },
            sureMs);
        return bulunan;
    }
    int bekle(const char* ad, int sureMs, std::size_t bas = 0)
    {
        return bekle([ad](const Json& o) { return o["olay"] == ad; }, sureMs, bas);
    }

    // The first event of that kind from the bas-th on that satisfies uygun;
    // none by the deadline.
    std::optional<Json> olayBekle(const char* ad, const Kosul& uygun = {}, std::size_t bas = 0,
                                  int sureMs = varsayilanSinirMs)
    {
        const int i = bekle([&](const Json& o) { return o["olay"] == ad && (!uygun || uygun(o)); }, sureMs, bas);
        return i < 0 ? std::nullopt : std::optional<Json>(_olaylar[static_cast<std::size_t>(i)]);
    }

    // Waits for the process to end; an empty text when it exited with 0.
    std::string bitir(int sureMs)
    {
        const std::string ad = _secenekler.ad.toStdString();
        if (!olanaKadarBekle([this] { return !calisiyor(); }, sureMs))
            return ad + " did not exit";
        if (_surec.exitStatus() != QProcess::NormalExit || _surec.exitCode() != 0)
            return ad + " ended with " + std::to_string(_surec.exitCode()) + ", " + _surec.errorString().toStdString();
        return {};
    }

    // For a failure message: what the peer logged and its last events.
    std::string dokum() const
    {
        std::string metin = "--- " + _secenekler.ad.toStdString() + " log\n" + _gunlukMetni().right(4000).toStdString()
            + "--- events\n";
        for (std::size_t i = _olaylar.size() > 30 ? _olaylar.size() - 30 : 0; i < _olaylar.size(); ++i)
            metin += jsonYaz(_olaylar[i]).substr(0, 300) + "\n";
        return metin;
    }

private:
    // What it wrote to its error output, from its log file when it has one.
    QString _gunlukMetni() const
    {
        if (_secenekler.gunlukDosyasi.isEmpty())
            return _gunluk;
        QFile dosya(_secenekler.gunlukDosyasi);
        if (!dosya.open(QIODevice::ReadOnly))
            return QStringLiteral("(%1 could not be read)\n").arg(_secenekler.gunlukDosyasi);
        return QString::fromUtf8(dosya.readAll());
    }

    void _oku()
    {
        while (_surec.canReadLine()) {
            const QByteArray satir = _surec.readLine().trimmed();
            if (const auto olay = jsonOku(satir.toStdString()); olay && olay->is_object())
                _olaylar.push_back(*olay);
            else if (_secenekler.bozukSatirHatadir)
                ADD_FAILURE() << _secenekler.ad.toStdString() << " wrote: " << satir.toStdString();
        }
    }

    OdaEsiSecenekleri _secenekler;
    QProcess _surec;
    std::vector<Json> _olaylar;
    QString _gunluk;
};

// A joined device, started again until it has joined (three tries): on a
// fast time scale its first connection can run out of time on a busy
// machine, as a phone's can on a slow network, and a person then simply
// tries again. None when no try joined.
inline std::unique_ptr<OdaEsiSureci> katilanEs(const QStringList& argumanlar, const OdaEsiSecenekleri& secenekler = {})
{
    for (int deneme = 0; deneme < 3; ++deneme) {
        auto es = std::make_unique<OdaEsiSureci>(argumanlar, secenekler);
        if (es->bekle("katildi", 60000) >= 0)
            return es;
    }
    return nullptr;
}

// Every state a device applied (its "durum" events) is one the host sent,
// showing what the host's view showed then: the host's dumps by the state's name.
inline void durumlarHostunkiyleAyni(const std::map<std::string, Json>& hostDurumlari, const std::vector<Json>& durumlar)
{
    for (const Json& o : durumlar) {
        const auto bulunan = hostDurumlari.find(o["ozet"].get<std::string>());
        ASSERT_NE(bulunan, hostDurumlari.end()) << "a state the host never sent: " << jsonYaz(o).substr(0, 300);
        ASSERT_EQ(bulunan->second, o["dokum"]) << "host:   " << jsonYaz(bulunan->second)
                                               << "\ndevice: " << jsonYaz(o["dokum"]);
    }
}
