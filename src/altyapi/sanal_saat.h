#pragma once

#include "altyapi/zamanlayici.h"

#include <map>
#include <unordered_map>
#include <utility>

// A virtual clock for tests and benchmarks. While it lives it is the installed
// scheduler; time moves only when asked. Declare it before any object that
// holds timers, so it outlives them.
class SanalSaat final : public Zamanlayici {
public:
    explicit SanalSaat(qint64 duvarBaslangici = 1'767'225'600'000);  // 2026-01-01
    ~SanalSaat() override;
    SanalSaat(const SanalSaat&) = delete;
    SanalSaat& operator=(const SanalSaat&) = delete;

    Kimlik birKez(qint64 ms, std::function<void()> is) override;
    Kimlik periyodik(qint64 ms, std::function<void()> is) override;
    void iptal(Kimlik kimlik) override;
    qint64 simdi() const override { return _simdi; }
    qint64 duvarSaati() const override { return _duvarBaslangici + _simdi; }

    // Fires every timer due within ms, in time order, then sets the clock to
    // the end of the span.
    void ilerlet(qint64 ms);
    // Jumps to the next pending timer and fires it; false when none is pending.
    bool sonrakiniCalistir();
    // Runs timers until none is pending or the given virtual span has passed;
    // returns false when timers were still pending at the end.
    bool bitireKadar(qint64 enFazlaMs);
    std::size_t bekleyenSayisi() const { return _kayitlar.size(); }

private:
    struct Kayit {
        qint64 zaman;
        quint64 sira;
        qint64 periyot;  // 0 for a one-shot timer
        std::function<void()> is;
    };
    using Anahtar = std::pair<qint64, quint64>;

    Kimlik ekle(qint64 ms, qint64 periyot, std::function<void()> is);
    void calistir(std::map<Anahtar, Kimlik>::iterator ilk);

    qint64 _simdi = 0;
    qint64 _duvarBaslangici;
    quint64 _sira = 0;
    Kimlik _sonKimlik = 0;
    std::map<Anahtar, Kimlik> _kuyruk;
    std::unordered_map<Kimlik, Kayit> _kayitlar;
    Zamanlayici* _onceki;
};
