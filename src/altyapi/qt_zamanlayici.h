#pragma once

#include "altyapi/zamanlayici.h"

#include <QElapsedTimer>

#include <unordered_map>

class QTimer;

// The program's scheduler: precise QTimers on the UI thread. A scale above 1
// (test peers only) runs time that many times faster: every duration is
// divided by it and both clocks advance that many times as fast.
class QtZamanlayici final : public Zamanlayici {
public:
    explicit QtZamanlayici(qint64 olcek = 1);
    ~QtZamanlayici() override;

    Kimlik birKez(qint64 ms, std::function<void()> is) override;
    Kimlik periyodik(qint64 ms, std::function<void()> is) override;
    void iptal(Kimlik kimlik) override;
    qint64 simdi() const override;
    qint64 duvarSaati() const override;

private:
    struct Kayit {
        QTimer* zamanlayici;
        std::function<void()> is;
    };
    Kimlik kaydet(qint64 ms, bool tekSefer, std::function<void()> is);

    std::unordered_map<Kimlik, Kayit> _kayitlar;
    Kimlik _sonKimlik = 0;
    QElapsedTimer _kronometre;
    qint64 _olcek;
    qint64 _duvarBaslangici;
};
