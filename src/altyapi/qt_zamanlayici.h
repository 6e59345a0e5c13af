#pragma once

#include "altyapi/zamanlayici.h"

#include <QElapsedTimer>

#include <unordered_map>

class QTimer;

// The program's scheduler: precise QTimers on the UI thread.
class QtZamanlayici final : public Zamanlayici {
public:
    QtZamanlayici();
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
};
