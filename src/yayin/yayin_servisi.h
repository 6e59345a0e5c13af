#pragma once

#include "ag/yerel_kanal.h"
#include "altyapi/degisim_bildirici.h"
#include "altyapi/zamanlayici.h"
#include "yayin/dlna_cihazi.h"
#include "yayin/dlna_istemcisi.h"
#include "yayin/dlna_kesfi.h"
#include "yayin/senkron_yoneticisi.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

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

    // Renderer search and the target TV. Answers come later, on the UI thread.
    void kesfet(qint64 sureMs = varsayilanKesifMs);
    void kesfiDurdur();
    void sec(const DlnaCihazi& cihaz);
    // Forgets the target TV and sends it Stop; a live run goes on.
    void durdur(std::function<void()> bitti = {});

    // Photo mode: shows the picture on the browser pages and sends it to the
    // target TV; a picture that comes while one is on its way is skipped.
    void kareGonder(const QByteArray& jpeg, std::function<void()> bitti = {});
    void sifirlaOlcum();
    // Casts the looping test clip in mode "a" (video/mpeg) or "b".
    void canliTsDene(const QString& mod, std::function<void(bool)> sonuc = {});

    // The live run: the native encoder's stream to "/yayin.ts" and the TV.
    void canliBaslat(std::function<void(bool)> sonuc = {});
    void canliTvyeVer(std::function<void(bool)> sonuc = {});
    void canliDurdur(std::function<void()> bitti = {});
    void canliDurdurYerel();
    void canliKareYolla(const QByteArray& rgba, qint64 g, qint64 y, std::function<void()> bitti = {});
    struct CanliAyar {
        std::optional<qint64> genislik = {};
        std::optional<qint64> fps = {};
        std::optional<qint64> bitKbps = {};
        std::optional<qint64> gopMs = {};
        std::optional<qint64> pcrMs = {};
    };
    void canliAyarDegistir(const CanliAyar& ayar);
    void dolguAyarla(qint64 mbps, std::function<void()> bitti = {});

    static constexpr qint64 varsayilanKesifMs = 8000;
    static constexpr qint64 durdurmaBeklemesiMs = 400;
    static constexpr qint64 playBeklemesiMs = 4000;
    static constexpr qint64 kodlayiciBeklemesiMs = 5000;
    static constexpr qint64 hizAraligiMs = 1000;
    static constexpr qint64 konumAraligiMs = 2000;
    static constexpr qint64 konumBeklemesiMs = 3000;

    KareSunucusu& kareSunucusu;
    DlnaIstemcisi* dlnaIstemci;
    // Where the renderer search is sent; tests aim it at a fake renderer.
    DlnaKesfi::Ayarlar kesifAyarlari;

    // Renderer search and photo mode.
    std::vector<DlnaCihazi> cihazlar;
    std::optional<DlnaCihazi> secili;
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
    using EylemSonucu = std::function<void(const DlnaYaniti&)>;

    void _okuyuculariKur();
    void _testKlibiniYukle();
    void _multicast(bool acik);
    void _kesifBitti();
    // One AVTransport request to a renderer.
    void _eylem(const DlnaCihazi& cihaz, const QString& eylem, const QString& govde, EylemSonucu sonuc);
    // The same, with an answer of "no answer" after ms.
    void _sureliEylem(const DlnaCihazi& cihaz, const QString& eylem, qint64 ms, EylemSonucu sonuc);
    // Stops the renderer that was playing, if any, then notifies and calls bitti.
    void _durdurVeBildir(const std::optional<DlnaCihazi>& onceki, std::function<void()> bitti);
    // Runs is after ms unless this service is gone.
    void _sonra(qint64 ms, std::function<void()> is);
    void _fotoGonderildi(qint64 baslangic, const std::optional<QString>& hata);
    void _tsBaglandi();
    void _hizOlc();
    void _konumSaatiniBaslat();
    void _konumOlc();

    DlnaKesfi* _kesif = nullptr;  // castServisi: the running search
    YerelOlayKanali::Abonelik _tsAboneligi;
    Sayac _hizZamanlayici;
    Sayac _konumZamanlayici;
    std::optional<qint64> _playBaslangici;  // playSaati: runs from a hand-over on
    // Changes whenever a live run starts or stops, so an answer that comes
    // after that knows it belongs to a run that is over.
    quint64 _calisma = 0;
};
