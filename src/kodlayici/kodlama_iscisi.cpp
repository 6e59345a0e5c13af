/*
 * Paces a live encoder on its own thread. kareEkle queues frames under _kilit. _calis, started by
 * the constructor, pops at most one frame per tick, encodes it or repeats the last picture, and
 * hands every chunk to _parca. A frame queued past kuyrukSiniri keeps its alindi until one of
 * three things happens: the frame ahead is popped, the encoder fails, or the destructor runs it
 * after joining the thread.
 */
#include "kodlayici/kodlama_iscisi.h"

#include <chrono>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

KodlamaIscisi::KodlamaIscisi(const KodlayiciAyari& ayar, qint64 dolguBps, ParcaIslevi parca)
    : _ayar(ayar), _parca(std::move(parca)), _dolguBps(dolguBps), _is([this] { _calis(); })
{
}

KodlamaIscisi::~KodlamaIscisi()
{
    {
        std::lock_guard kilit(_kilit);
        _dur = true;
    }
    _kosul.notify_all();
    _is.join();
    for (Kare& kare : _kuyruk)
        if (kare.alindi)
            kare.alindi();
}

void KodlamaIscisi::kareEkle(QByteArray rgba, int g, int y, AlindiIslevi alindi)
{
    bool yerVar;
    {
        std::lock_guard kilit(_kilit);
        yerVar = _kuyruk.size() < kuyrukSiniri;
        // A frame over the bound is still queued; only its answer waits, stored in the frame,
        // while a frame with room keeps alindi local to run below.
        _kuyruk.push_back({std::move(rgba), g, y, yerVar ? AlindiIslevi() : std::move(alindi)});
    }
    _kosul.notify_all();
    if (yerVar && alindi)
        alindi();
}

void KodlamaIscisi::anahtarKareIste()
{
    std::lock_guard kilit(_kilit);
    _anahtarIstegi = true;
}

void KodlamaIscisi::dolguAyarla(qint64 bps)
{
    std::lock_guard kilit(_kilit);
    _dolguBps = bps;
}

std::optional<QString> KodlamaIscisi::hata() const
{
    std::lock_guard kilit(_kilit);
    return _hata;
}

void KodlamaIscisi::_calis()
{
    using Saat = std::chrono::steady_clock;
    const auto aralik = std::chrono::duration_cast<Saat::duration>(std::chrono::duration<double>(1.0 / _ayar.fps));
    std::unique_ptr<TsKodlayici> kodlayici;
    Saat::time_point baslangic;
    qint64 kareNo = 0;
    std::unique_lock kilit(_kilit);
    for (;;) {
        // Until the encoder exists, wait for a frame or stop; afterwards only stop or the next
        // tick wakes the thread, so queued frames never speed up the stream.
        if (!kodlayici)
            _kosul.wait(kilit, [&] { return _dur || !_kuyruk.empty(); });
        else
            _kosul.wait_until(kilit, baslangic + kareNo * aralik, [&] { return _dur; });
        if (_dur)
            return;
        std::optional<Kare> yeni;
        if (!_kuyruk.empty()) {
            yeni = std::move(_kuyruk.front());
            _kuyruk.pop_front();
        }
        // The frame that now has its place in the queue.
        AlindiIslevi alindi;
        // The pop moved the first over-bound frame to index kuyrukSiniri - 1; its stored answer is
        // taken here and run after unlocking.
        if (_kuyruk.size() >= kuyrukSiniri)
            alindi = std::exchange(_kuyruk[kuyrukSiniri - 1].alindi, nullptr);
        const bool anahtar = std::exchange(_anahtarIstegi, false);
        const qint64 dolgu = _dolguBps;
        kilit.unlock();
        if (alindi)
            alindi();
        try {
            if (!kodlayici) {
                // yeni is set on this first pass because the first wait only ends with a frame
                // queued.
                kodlayici = std::make_unique<TsKodlayici>(_ayar, yeni->g, yeni->y);
                baslangic = Saat::now();
            }
            if (yeni)
                kodlayici->resimAl(yeni->rgba, yeni->g, yeni->y);
            for (QByteArray& parca : kodlayici->kodla(kareNo, anahtar, dolgu))
                _parca(std::move(parca));
        } catch (const std::exception& hata) {
            // Encoding is over: a frame waiting for its place gets its
            // answer, and the next one the error.
            kilit.lock();
            _hata = QString::fromUtf8(hata.what());
            std::vector<AlindiIslevi> bekleyenler;
            for (Kare& kare : _kuyruk)
                if (kare.alindi)
                    bekleyenler.push_back(std::exchange(kare.alindi, nullptr));
            kilit.unlock();
            for (const AlindiIslevi& islev : bekleyenler)
                islev();
            return;
        }
        kilit.lock();
        // Missed ticks are skipped: at 25 fps (40 ms), if frame 5 ends 290 ms after the start, 290
        // / 40 = 7 and the next frame is 7, not 6; when on time kareNo rises by one.
        kareNo = std::max(kareNo + 1, static_cast<qint64>((Saat::now() - baslangic) / aralik));
    }
}
