#pragma once

// A device's link to the host ended from outside, as a dropped Wi-Fi link
// ends it: the kernel's socket is destroyed (ss -K) and both ends get an
// error, nothing more. Needs root and iproute2.
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <optional>
#include <unistd.h>

namespace baglanti_kesme {

// How a device loses the room: frozen (SIGSTOP) until the host drops it for
// its silence, or its socket destroyed.
enum class Kesme { durdur, soketKes };

inline const char* kesmeAdi(Kesme kesme)
{
    return kesme == Kesme::durdur ? "SigStop" : "TcpKill";
}

// Runs a command to its end; its output, or nullopt when it failed.
inline std::optional<QString> calistir(const QString& program, const QStringList& argumanlar)
{
    QProcess surec;
    surec.start(program, argumanlar);
    if (!surec.waitForFinished(10000) || surec.exitStatus() != QProcess::NormalExit || surec.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(surec.readAllStandardOutput());
}

// The local address of a process's connection to the host port, as ss lists it.
inline std::optional<QString> soketAdresi(qint64 pid, quint16 port)
{
    const auto liste = calistir(QStringLiteral("ss"), {QStringLiteral("-tnpH"), QStringLiteral("dst"),
                                                       QStringLiteral("127.0.0.1:%1").arg(port)});
    if (!liste)
        return std::nullopt;
    const QRegularExpression satir(QStringLiteral(R"((127\.0\.0\.1:\d+)\s+127\.0\.0\.1:%1\s.*pid=%2,)").arg(port).arg(pid));
    const auto eslesme = satir.match(*liste);
    return eslesme.hasMatch() ? std::optional<QString>(eslesme.captured(1)) : std::nullopt;
}

inline bool soketKesilebilir()
{
    return ::geteuid() == 0 && !QStandardPaths::findExecutable(QStringLiteral("ss")).isEmpty();
}

// Destroys the process's connection to the host port: nullopt when it has
// none, false when this kernel can't destroy sockets.
inline std::optional<bool> soketiKes(qint64 pid, quint16 port)
{
    const auto adres = soketAdresi(pid, port);
    if (!adres)
        return std::nullopt;
    calistir(QStringLiteral("ss"), {QStringLiteral("-K"), QStringLiteral("-tn"), QStringLiteral("src"), *adres,
                                    QStringLiteral("dst"), QStringLiteral("127.0.0.1:%1").arg(port)});
    return soketAdresi(pid, port) != adres;
}

}  // namespace baglanti_kesme
