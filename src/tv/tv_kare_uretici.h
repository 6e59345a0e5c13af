#pragma once

#include "altyapi/zamanlayici.h"
#include "tv/ekran_disi_cizici.h"
#include "tv/tv_oyun_sahnesi.h"
#include "tv/tv_zar_zaman.h"

#include <QObject>
#include <QPointer>

#include <optional>

class OyunAgi;
class OyunMotoru;
class Oturum;
class YayinServisi;

// Keeps the TV picture up to date. While a TV page is watched or a live cast
// runs it wakes every 120 ms, redraws the lobby or the running game's scene
// off screen when something changed or moves (else once every 1.5 s), hands
// raw frames to the live encoder and a JPEG made in a background task to the
// HTTP server. Started by the room host, the web-server screen and the live
// broadcast; never stopped. Durations are read on the scheduler's monotonic
// clock.
class TvKareUretici {
public:
    static constexpr qint64 tikMs = 120;
    static constexpr qint64 bosKareMs = 1500;
    static constexpr qint64 bitisPenceresiMs = 9000;
    static constexpr int sayfaGenisligi = 1280;
    static constexpr int jpegKalitesi = 78;
    static constexpr int bilinmeyenHareketMs = 1900;

    static TvKareUretici& ben();
    // The program uses ben(); tests build producers over services of their own.
    TvKareUretici(YayinServisi& servis, OyunAgi& oyunAgi, Oturum& oturum);
    ~TvKareUretici();
    TvKareUretici(const TvKareUretici&) = delete;
    TvKareUretici& operator=(const TvKareUretici&) = delete;

    // Starts the tick once; later calls do nothing.
    void baslat();
    // The room bridge holds a host engine.
    bool oyunVar() const;
    // Set by the TV broadcast screen while it is open.
    bool yayinEkraniAcik = false;

    // A frame is being made: ticks skip until it is handed on.
    bool mesgul() const { return _mesgul; }
    bool calisiyor() const { return _zamanlayici.aktif(); }
    // Frames captured so far.
    qint64 cizilenKare() const { return _cizilen; }

private:
    void _tik();
    void _ciz(OyunMotoru* oyun, int hareketKoltuk, int hareketPoz, int hareketMs, std::optional<TvZarKare> zarKare,
              int bitisMs, int carkMs, bool canliHedef, bool aktif);
    void _bitir();
    // Drops the kept scene and its animated pieces: nothing reads the engine after.
    void _sahneyiBirak();
    // Takes the frame this producer handed to the page server back from it.
    void _sayfaKaresiniBirak();
    // A frame drawn from oyun (null: the lobby) in the page server's frame
    // period donem still shows what the page shows now: the room did not
    // close, somebody watches, and oyun is the room's game.
    bool _sayfaninKaresi(OyunMotoru* oyun, const QPointer<OyunMotoru>& zayif, qint64 donem) const;

    YayinServisi& _servis;
    OyunAgi& _oyunAgi;
    Oturum& _oturum;
    // Context of the waits: continuations die with the producer.
    QObject _baglam;
    EkranDisiCizici _cizici;
    TvSahneParcalari _parcalar;
    Sayac _zamanlayici;
    bool _mesgul = false;
    std::optional<std::size_t> _durumOzeti;
    std::optional<qint64> _sonKare;
    std::optional<qint64> _carkBasi;
    std::optional<qint64> _bitisGorulme;
    int _hareketSayac = 0;
    std::optional<qint64> _hareketBasi;
    TvZarZaman _zarZaman;
    // The engine the kept scene was built from, and the watch on its end.
    QPointer<OyunMotoru> _sahneMotoru;
    QMetaObject::Connection _motorSonu;
    // The page server keeps a frame of this producer's.
    bool _sayfadaKare = false;
    qint64 _cizilen = 0;
};

// Fills the room host's TV hook: opening a room starts the producer.
void tvUreticisiniBagla(TvKareUretici& uretici = TvKareUretici::ben());
