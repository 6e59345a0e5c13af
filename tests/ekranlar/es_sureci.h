#pragma once

// The room test peer as a second process for the screen tests: its events
// as they come, commands on its input, and waits on the real event loop
// (two processes share no virtual clock).
#include "altyapi/json.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <functional>
#include <optional>
#include <vector>

namespace es_sureci {

inline constexpr int beklemeSiniriMs = 15000;

// Waits on the real event loop until the condition holds or the deadline passes.
inline bool gercekBekle(const std::function<bool()>& kosul, int ms = beklemeSiniriMs)
{
    QElapsedTimer sure;
    sure.start();
    while (!kosul() && sure.elapsed() < ms) {
        QTest::qWait(5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return kosul();
}

// The peer process: its events as they come, commands on its input.
class Es {
public:
    explicit Es(const QStringList& argumanlar)
    {
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        _surec.setProcessEnvironment(ortam);
        _surec.setProcessChannelMode(QProcess::SeparateChannels);
        QObject::connect(&_surec, &QProcess::readyReadStandardOutput, [this] { oku(); });
        _surec.start(QStringLiteral(ODA_ESI), argumanlar);
    }
    ~Es()
    {
        if (_surec.state() == QProcess::NotRunning)
            return;
        _surec.closeWriteChannel();  // the end of its input ends the peer
        if (!_surec.waitForFinished(5000))
            _surec.kill();
        _surec.waitForFinished(2000);
    }

    void komut(const QString& satir) { _surec.write((satir + QLatin1Char('\n')).toUtf8()); }

    // The first event of that name from the index bas on that satisfies the test.
    std::optional<Json> bekle(const char* ad, const std::function<bool(const Json&)>& uygun = {},
                              std::size_t bas = 0)
    {
        std::optional<Json> bulunan;
        gercekBekle([&] {
            for (std::size_t i = bas; i < _olaylar.size(); ++i) {
                const Json& o = _olaylar[i];
                if (o.value("olay", "") == ad && (!uygun || uygun(o))) {
                    bulunan = o;
                    return true;
                }
            }
            return false;
        });
        return bulunan;
    }

    const std::vector<Json>& olaylar() const { return _olaylar; }

private:
    void oku()
    {
        _tampon += _surec.readAllStandardOutput();
        for (qsizetype son = _tampon.indexOf('\n'); son >= 0; son = _tampon.indexOf('\n')) {
            const QByteArray satir = _tampon.left(son);
            _tampon.remove(0, son + 1);
            if (auto j = jsonOku(std::string_view(satir.constData(), std::size_t(satir.size()))); j && j->is_object())
                _olaylar.push_back(std::move(*j));
        }
    }

    QProcess _surec;
    QByteArray _tampon;
    std::vector<Json> _olaylar;
};

}  // namespace es_sureci
