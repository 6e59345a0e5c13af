/*
 * Puts the room host in contact with the casting service and its frame server by filling the
 * host's hooks. Starting answers with the bound port or none, and each accepted WebSocket is
 * wrapped and handed on. The room summary is installed, or on close cleared and the held frame
 * dropped. The screens' two hooks are filled last, and only when neither is set yet.
 */
#include "yayin/oda_baglantisi.h"

#include "ag/oda_sunucusu.h"
#include "ag/oda_sunucusu_kancalari.h"
#include "yayin/kare_sunucusu.h"
#include "yayin/yayin_servisi.h"

void odaSunucusunuBagla(YayinServisi& servis)
{
    KareSunucusu& sunucu = servis.kareSunucusu;
    OdaSunucusu::sunucuyuBaslatKancasi.kur([&servis, &sunucu](std::function<void(std::optional<quint16>)> bitti) {
        const bool basladi = servis.sunucuyuBaslat();
        // A failed start reports no port, so the host knows nothing is listening.
        bitti(basladi ? sunucu.port() : std::nullopt);
    });
    OdaSunucusu::wsKancasi.kur([&sunucu](std::function<void(std::unique_ptr<Baglanti>)> yeni) {
        // An empty function means the host stops taking sockets, so the server's handler is
        // cleared instead.
        if (!yeni) {
            sunucu.wsBaglantisi.sifirla();
            return;
        }
        sunucu.wsBaglantisi.kur([yeni](QWebSocket* soket, const QString& adres) {
            yeni(std::make_unique<WsBaglantisi>(soket, adres));
        });
    });
    OdaSunucusu::odaBilgisiKancasi.kur([&sunucu](std::function<std::optional<Json>()> bilgi) {
        if (bilgi) {
            sunucu.odaBilgisi.kur(std::move(bilgi));
            return;
        }
        // The room closed: no new viewer gets a picture of it.
        sunucu.odaBilgisi.sifirla();
        sunucu.kareyiBirak();
    });
    // A stand-in host that a test installed before the window stays.
    if (OdaSunucusuKancalari::acik || OdaSunucusuKancalari::durdur)
        return;
    OdaSunucusuKancalari::acik.kur([] { return OdaSunucusu::ben().acik(); });
    OdaSunucusuKancalari::durdur.kur([](std::function<void(bool)> bitti) {
        OdaSunucusu::ben().durdur([bitti = std::move(bitti)] {
            // The host's stop callback carries no result: an empty bitti is skipped and a set one
            // always gets true.
            if (bitti)
                bitti(true);
        });
    });
}
