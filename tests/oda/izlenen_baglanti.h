#pragma once

#include "ag/baglanti.h"
#include "ag/oda_sunucusu.h"
#include "yayin/kare_sunucusu.h"

#include <QString>

#include <functional>
#include <memory>

// A device's connection whose every outgoing text is also handed to giden:
// a host that tells what it sends sees the states it sends to one device
// alone (the current one, to a device that comes back) like those sent to all.
// gelen, when given, sees every text the device sends, before the host does.
class IzlenenBaglanti final : public Baglanti {
public:
    IzlenenBaglanti(std::unique_ptr<Baglanti> ic, std::function<void(const QString&)> giden,
                    std::function<void(const QString&)> gelen = {})
        : _ic(std::move(ic))
        , _giden(std::move(giden))
    {
        _ic->metinGeldi = [this, gelen = std::move(gelen)](const QString& metin) {
            if (gelen)
                gelen(metin);
            metniBildir(metin);
        };
        _ic->kapandi = [this] { kapandiginiBildir(); };
    }

    void gonder(const QString& metin) override
    {
        _ic->gonder(metin);
        _giden(metin);
    }
    void kapat(int kod = 1000) override { _ic->kapat(kod); }
    QString adres() const override { return _ic->adres(); }
    void mesajSiniri(quint64 enUzunBayt) override { _ic->mesajSiniri(enUzunBayt); }

private:
    std::unique_ptr<Baglanti> _ic;
    std::function<void(const QString&)> _giden;
};

// The room's sockets as the program takes them from the server, each watched.
inline void odaSoketleriniIzle(KareSunucusu& sunucu, std::function<void(const QString&)> giden,
                               std::function<void(const QString&)> gelen = {})
{
    OdaSunucusu::wsKancasi.kur([&sunucu, giden, gelen](std::function<void(std::unique_ptr<Baglanti>)> yeni) {
        if (!yeni) {
            sunucu.wsBaglantisi.sifirla();
            return;
        }
        sunucu.wsBaglantisi.kur([yeni, giden, gelen](QWebSocket* soket, const QString& adres) {
            yeni(std::make_unique<IzlenenBaglanti>(std::make_unique<WsBaglantisi>(soket, adres), giden, gelen));
        });
    });
}
