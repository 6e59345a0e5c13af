#pragma once

#include <QtGlobal>

#include <functional>

// Every timer of the program goes through this interface so that tests can
// replace wall time with a virtual clock and play hours of games in
// milliseconds. All callbacks run on the UI thread.
class Zamanlayici {
public:
    using Kimlik = quint64;  // 0 never names a timer

    Zamanlayici();
    virtual ~Zamanlayici();
    Zamanlayici(const Zamanlayici&) = delete;
    Zamanlayici& operator=(const Zamanlayici&) = delete;

    virtual Kimlik birKez(qint64 ms, std::function<void()> is) = 0;
    virtual Kimlik periyodik(qint64 ms, std::function<void()> is) = 0;
    virtual void iptal(Kimlik kimlik) = 0;

    // Monotonic milliseconds: use for durations, never for dates.
    virtual qint64 simdi() const = 0;
    // Milliseconds since the epoch: for heartbeats and anything sent.
    virtual qint64 duvarSaati() const = 0;

    // The installed scheduler: the Qt backend unless a test installed another.
    static Zamanlayici& ben();
    // nullptr puts the Qt backend back.
    static void kur(Zamanlayici* zamanlayici);

    // Each scheduler gets a serial number of its own: a counter that outlived
    // a test's clock must not cancel a timer on a later clock at the same address.
    quint64 seri() const { return _seri; }
    static bool yasiyor(const Zamanlayici* zamanlayici, quint64 seri);

private:
    quint64 _seri;
};

// Owns at most one pending timer and cancels it when restarted or destroyed,
// so a late callback can never reach a dead owner.
class Sayac {
public:
    Sayac() = default;
    ~Sayac();
    Sayac(const Sayac&) = delete;
    Sayac& operator=(const Sayac&) = delete;

    void birKez(qint64 ms, std::function<void()> is);
    void periyodik(qint64 ms, std::function<void()> is);
    void iptal();
    bool aktif() const { return _kimlik != 0; }

private:
    Zamanlayici* _zamanlayici = nullptr;
    quint64 _seri = 0;
    Zamanlayici::Kimlik _kimlik = 0;
};
