#pragma once

#include "altyapi/degisim_bildirici.h"
#include "yayin/senkron_yoneticisi.h"

#include <QString>

class KareSunucusu;

// The casting service: the one way to the host's HTTP server, to smart TVs
// and to the live encoder, and the keeper of the TV delay setting. Screens
// read its fields and rebuild on every notification.
class YayinServisi final : public DegisimBildirici {
public:
    static YayinServisi& ben();

    // The program uses ben(); tests give a server of their own.
    explicit YayinServisi(KareSunucusu& sunucu);

    // Wires the server's file readers and the sound hook, starts the server
    // (once; later calls only rewire) and loads the test clip once. False when
    // the server could not be bound; the clip is then not tried.
    bool sunucuyuBaslat();

    void tvSenkronYukle();
    // Clamps to -1..15 (-1 automatic) and stores it.
    void tvSenkronAyarla(qint64 sn);
    // Off fixes the delay at the value in use, rounded up to a whole second.
    void otomatikSenkronAyarla(bool acik);
    // The TV delay the system works with, in seconds.
    double senkronSn() const;
    void hataYaz();

    static constexpr qint64 enKucukSenkronSn = -1;
    static constexpr qint64 enBuyukSenkronSn = 15;

    KareSunucusu& kareSunucusu;

    // Renderer search and photo mode.
    bool kesfediliyor = false;
    qint64 gonderilen = 0;
    qint64 atlanan = 0;  // photos and encoder frames skipped while busy
    qint64 hataSayisi = 0;
    qint64 sonGonderimMs = 0;
    double ortGonderimMs = 0;
    QString sonHata;
    bool fotoMesgul = false;

    qint64 tvSenkronSn = -1;  // -1 automatic
    SenkronYoneticisi senkron;

    // The live run and its encoder.
    bool canli = false;
    bool kodlayiciMesgul = false;
    qint64 kodlayiciyaKare = 0;
    qint64 uretilenParca = 0;
    qint64 uretilenBayt = 0;
    double uretilenKbps = 0;
    double tvyeKbps = 0;
    qint64 oncekiUretilenBayt = 0;
    qint64 oncekiTvyeBayt = 0;
    qint64 dolguMbps = 0;
    qint64 yayinNo = 0;
    qint64 genislik = 1280;
    qint64 fps = 25;
    qint64 bitKbps = 1500;
    qint64 gopMs = 500;
    qint64 pcrMs = 200;
    qint64 tvBaglanmaMs = 0;
    qint64 playYanitMs = 0;  // -1 error

    // What the TV reports while it plays the live stream.
    QString tvDurumu;
    double tvKonumu = -1;
    double olculenGecikme = 0;

private:
    void _okuyuculariKur();
    void _testKlibiniYukle();
};
