#pragma once

// The room open behind the host's HTTP server on loopback in this process,
// and its peers in a child process forked before Qt is set up: for the
// benchmarks that run as programs of their own (http_damla_bench,
// oda_kapisi_bench).

#include "ag/oda_sunucusu.h"
#include "ag/oyun_agi.h"
#include "oda/yerel_kesif.h"
#include "uygulama/oturum.h"
#include "yayin/kare_sunucusu.h"
#include "yayin/oda_baglantisi.h"
#include "yayin/yayin_servisi.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/wait.h>
#include <unistd.h>

inline sockaddr_in ipv4Adresi(const std::string& ip, quint16 port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    ::inet_pton(AF_INET, ip.c_str(), &a.sin_addr);
    return a;
}

// The peers' process, forked when this is made: it waits for the host's
// values (its port first) and exits with what its part answers.
class EsSureci {
public:
    EsSureci(int degerSayisi, const std::function<int(const std::vector<int>&)>& es)
    {
        int boru[2];
        if (::pipe(boru) != 0)
            return;
        _pid = ::fork();
        if (_pid == 0) {
            ::close(boru[1]);
            std::vector<int> degerler(static_cast<std::size_t>(degerSayisi));
            const auto boy = static_cast<ssize_t>(degerler.size() * sizeof(int));
            const int sonuc = ::read(boru[0], degerler.data(), static_cast<size_t>(boy)) == boy ? es(degerler) : 1;
            // Nothing of the host's objects is torn down here.
            std::fflush(stdout);
            ::_exit(sonuc);
        }
        ::close(boru[0]);
        _yazma = boru[1];
    }

    bool gonder(const std::vector<int>& degerler) const
    {
        const auto boy = static_cast<ssize_t>(degerler.size() * sizeof(int));
        return _pid > 0 && ::write(_yazma, degerler.data(), static_cast<size_t>(boy)) == boy;
    }

    // Runs the event loop until the peers' process ends; its exit code.
    int bitmesiniBekle() const
    {
        int durum = 0;
        QTimer bekci;
        QObject::connect(&bekci, &QTimer::timeout, [&] {
            if (::waitpid(_pid, &durum, WNOHANG) == _pid)
                QCoreApplication::quit();
        });
        bekci.start(50);
        QCoreApplication::exec();
        return WIFEXITED(durum) ? WEXITSTATUS(durum) : 1;
    }

private:
    pid_t _pid = -1;
    int _yazma = -1;
};

// The room as the program opens it, behind a server on a free loopback port;
// made under a running QCoreApplication, open once made.
struct EsliOda {
    KareSunucusu sunucu;
    YayinServisi servis{sunucu};
    Oturum oturum;
    OyunAgi agi{oturum};
    OdaSunucusu oda{oturum, agi};

    EsliOda()
    {
        kesfiYerelYap();
        sunucu.ayarlar.adres = QHostAddress(QHostAddress::LocalHost);
        sunucu.ayarlar.port = 0;
        odaSunucusunuBagla(servis);
        oturum.oyuncular.push_back(yeniOyuncu({.ad = QStringLiteral("Ev")}));
        bool acildi = false;
        oda.baslat([&] { acildi = true; });
        while (!acildi)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    ~EsliOda() { oda.durdur(); }
    quint16 port() const { return *sunucu.port(); }
};
