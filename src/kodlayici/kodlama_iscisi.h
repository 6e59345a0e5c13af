#pragma once

#include "kodlayici/ts_kodlayici.h"

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// One live run's encoding, off the UI thread: a bounded queue of frames and
// one thread that, from the first frame on, makes a frame of the stream at
// every tick of the run's frame rate on its own steady clock, showing the
// next picture of the queue or the last one again. While it lags, the ticks
// it missed are skipped, so the stream keeps to the clock. The encoder opens
// at the size of the first frame; later frames are scaled to it.
class KodlamaIscisi {
public:
    static constexpr std::size_t kuyrukSiniri = 2;
    // Runs on the worker's thread, chunk after chunk in stream order.
    using ParcaIslevi = std::function<void(QByteArray parca)>;
    using AlindiIslevi = std::function<void()>;

    KodlamaIscisi(const KodlayiciAyari& ayar, qint64 dolguBps, ParcaIslevi parca);
    // Stops the thread and frees the encoder; a frame still waiting for its
    // place is answered as taken, the stop having thrown the queue away.
    ~KodlamaIscisi();
    KodlamaIscisi(const KodlamaIscisi&) = delete;
    KodlamaIscisi& operator=(const KodlamaIscisi&) = delete;

    // alindi runs once the frame has its place in the queue: at once on the
    // caller's thread when there is room, else on the worker's thread when
    // the frame ahead of it is taken.
    void kareEkle(QByteArray rgba, int g, int y, AlindiIslevi alindi);
    // The next frame is a key frame.
    void anahtarKareIste();
    void dolguAyarla(qint64 bps);
    // Why encoding stopped, once it did (the encoder failed).
    std::optional<QString> hata() const;

private:
    struct Kare {
        QByteArray rgba;
        int g = 0;
        int y = 0;
        AlindiIslevi alindi;  // emptied once run
    };

    void _calis();

    const KodlayiciAyari _ayar;
    const ParcaIslevi _parca;
    mutable std::mutex _kilit;
    std::condition_variable _kosul;
    std::deque<Kare> _kuyruk;
    bool _dur = false;
    bool _anahtarIstegi = false;
    qint64 _dolguBps = 0;
    std::optional<QString> _hata;
    std::thread _is;  // last: starts once everything above exists
};
