#pragma once

// Reads an MPEG-TS byte stream as a receiver checks it: packet alignment,
// the continuity counter of every PID, the PCRs and the null packets.

#include <QByteArray>

#include <algorithm>

#include <map>
#include <utility>
#include <vector>

struct TsOzeti {
    int paket = 0;
    bool hizali = true;            // whole packets, each with its sync byte
    int sureklilikHatasi = 0;      // continuity counter jumps
    std::vector<int> atlamaPaketi; // the packet number of each
    std::vector<double> pcrSn;     // PCR values in seconds, in stream order
    std::vector<int> pcrPaketi;  // the packet number of each
    int bosPaket = 0;              // PID 0x1FFF
    int patPaketi = 0;             // PID 0

    // The longest gap between two PCRs, in ms.
    double enUzunPcrAraligiMs() const
    {
        double enUzun = 0;
        for (std::size_t i = 1; i < pcrSn.size(); ++i)
            enUzun = std::max(enUzun, (pcrSn[i] - pcrSn[i - 1]) * 1000.0);
        return enUzun;
    }

    // The stream's rate in bit/s on its own clock: the bytes from the first
    // PCR's packet to the last one's over the time between the two PCRs.
    double pcrHiziBps() const
    {
        if (pcrSn.size() < 2 || pcrSn.back() <= pcrSn.front())
            return 0;
        return double(pcrPaketi.back() - pcrPaketi.front()) * 188 * 8 / (pcrSn.back() - pcrSn.front());
    }

    // The same over the longest stretch between two PCRs with no counter
    // jump in it, so no bytes missing (a reader that missed some resumes with
    // a jump): the rate and the stretch's length in seconds.
    std::pair<double, double> butunParcaHizi() const
    {
        std::pair<double, double> enUzun{0, 0};
        std::size_t bas = 0;
        auto atlama = atlamaPaketi.begin();
        for (std::size_t i = 1; i <= pcrSn.size(); ++i) {
            while (i < pcrSn.size() && atlama != atlamaPaketi.end() && *atlama <= pcrPaketi[i - 1])
                ++atlama;
            const bool kesik = i == pcrSn.size() || (atlama != atlamaPaketi.end() && *atlama <= pcrPaketi[i]);
            if (!kesik)
                continue;
            const double sure = pcrSn[i - 1] - pcrSn[bas];
            if (sure > enUzun.second)
                enUzun = {double(pcrPaketi[i - 1] - pcrPaketi[bas]) * 188 * 8 / sure, sure};
            bas = i;
        }
        return enUzun;
    }
};

inline int tsPid(const char* p)
{
    return ((static_cast<unsigned char>(p[1]) & 0x1F) << 8) | static_cast<unsigned char>(p[2]);
}

inline TsOzeti tsOzeti(const QByteArray& ts)
{
    TsOzeti ozet;
    ozet.hizali = ts.size() % 188 == 0;
    std::map<int, int> sonSayac;
    for (qsizetype i = 0; i + 188 <= ts.size(); i += 188) {
        const auto b = [&](int j) { return static_cast<unsigned char>(ts[i + j]); };
        ++ozet.paket;
        if (b(0) != 0x47) {
            ozet.hizali = false;
            continue;
        }
        const int pid = tsPid(ts.constData() + i);
        if (pid == 0x1FFF) {
            ++ozet.bosPaket;
            continue;
        }
        ozet.patPaketi += pid == 0;
        const bool uyarlama = b(3) & 0x20;
        const bool yuk = b(3) & 0x10;
        const int sayac = b(3) & 0x0F;
        bool kesinti = false;
        if (uyarlama && b(4) > 0) {
            kesinti = b(5) & 0x80;
            if (b(5) & 0x10) {
                const quint64 taban = (quint64(b(6)) << 25) | (quint64(b(7)) << 17) | (quint64(b(8)) << 9)
                                      | (quint64(b(9)) << 1) | (b(10) >> 7);
                const quint64 ek = (quint64(b(10) & 1) << 8) | b(11);
                ozet.pcrSn.push_back(double(taban * 300 + ek) / 27e6);
                ozet.pcrPaketi.push_back(ozet.paket - 1);
            }
        }
        // The counter grows with each packet that carries payload.
        const auto onceki = sonSayac.find(pid);
        if (onceki != sonSayac.end() && !kesinti) {
            const int beklenen = yuk ? (onceki->second + 1) & 0x0F : onceki->second;
            if (sayac != beklenen) {
                ++ozet.sureklilikHatasi;
                ozet.atlamaPaketi.push_back(ozet.paket - 1);
            }
        }
        sonSayac[pid] = sayac;
    }
    return ozet;
}
