#pragma once

#include "altyapi/zamanlayici.h"

#include <functional>
#include <memory>
#include <optional>

// The first of an answer and a time limit: returns the function that takes
// the answer; sonuc runs once, with the answer, or with none when ms pass
// first. The pending timer keeps the wait alive even if the answer function
// is dropped unanswered; an answer after the limit is ignored.
template <typename Yanit>
std::function<void(const Yanit&)> sureliBekle(qint64 ms, std::function<void(const std::optional<Yanit>&)> sonuc)
{
    struct Bekleme {
        std::function<void(const std::optional<Yanit>&)> sonuc;
        Zamanlayici* saat = nullptr;
        quint64 seri = 0;
        Zamanlayici::Kimlik kimlik = 0;

        void bitir(const std::optional<Yanit>& yanit)
        {
            if (!sonuc)
                return;
            const auto is = std::move(sonuc);
            sonuc = nullptr;
            is(yanit);
        }
    };
    auto bekleme = std::make_shared<Bekleme>();
    bekleme->sonuc = std::move(sonuc);
    bekleme->saat = &Zamanlayici::ben();
    bekleme->seri = bekleme->saat->seri();
    // The timer holds the wait, not the other way round: a clock that goes
    // with the timer pending frees it without calling back into itself.
    bekleme->kimlik = bekleme->saat->birKez(ms, [bekleme] { bekleme->bitir(std::nullopt); });
    return [bekleme](const Yanit& yanit) {
        if (!bekleme->sonuc)
            return;
        if (Zamanlayici::yasiyor(bekleme->saat, bekleme->seri))
            bekleme->saat->iptal(bekleme->kimlik);
        bekleme->bitir(yanit);
    };
}
