#pragma once

#include "altyapi/zamanlayici.h"

#include <functional>

// The frame ticker of animations: about every 16 ms it hands the whole
// milliseconds elapsed since it was started to its step, which feeds the
// painters. It runs on the scheduler, so tests drive it with SanalSaat.
class KareSayaci {
public:
    static constexpr qint64 kareMs = 16;

    explicit KareSayaci(std::function<void(qint64 gecenMs)> adim);

    // Starts counting from zero, also when it was running.
    void baslat();
    void durdur();
    bool calisiyor() const { return _sayac.aktif(); }

private:
    std::function<void(qint64)> _adim;
    Sayac _sayac;
    Zamanlayici* _saat = nullptr;
    qint64 _baslangic = 0;
};
