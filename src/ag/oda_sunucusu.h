#pragma once

#include "ag/adres_kurasi.h"
#include "ag/baglanti.h"
#include "ag/kesif.h"
#include "altyapi/degisim_bildirici.h"
#include "altyapi/json.h"
#include "altyapi/kanca.h"
#include "altyapi/rastgele.h"
#include "altyapi/zamanlayici.h"
#include "oyun_cekirdegi/oyuncu.h"

#include <QString>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class AgGunlugu;
class OyunAgi;
class Oturum;

// The room host: owns every connection of the room, greets it, admits or
// refuses its join, keeps it alive with a heartbeat, holds the seat of a
// player whose device dropped, broadcasts the lobby and routes lobby emotes
// and game actions. It lives in the network library and reaches the HTTP
// server and the TV picture, which sit above it, through its hooks.
class OdaSunucusu final : public DegisimBildirici {
public:
    static OdaSunucusu& ben();
    // The program uses ben(); tests build hosts over sessions and bridges of their own.
    OdaSunucusu(Oturum& oturum, OyunAgi& oyunAgi);
    ~OdaSunucusu() override;

    // Starts the HTTP server and answers its bound port (none when it could
    // not bind); empty: no server, the room is reached through yeniBaglanti alone.
    static inline Kanca<void(std::function<void(std::optional<quint16> port)> bitti)> sunucuyuBaslatKancasi;
    // Sets the server's "/ws" hand-off to the routine, or clears it for an empty one.
    static inline Kanca<void(std::function<void(std::unique_ptr<Baglanti>)> yeni)> wsKancasi;
    // Sets the server's room summary for "/oda" when the room opens; an empty
    // routine when it closes clears it, and the server lets go of the room's
    // last TV frame.
    static inline Kanca<void(std::function<std::optional<Json>()> bilgi)> odaBilgisiKancasi;
    // Starts the TV frame producer; it runs on once started.
    static inline Kanca<void()> tvKancasi;

    // Both asynchronous and idempotent; bitti runs when they are over.
    void baslat(std::function<void()> bitti = {});
    void durdur(std::function<void()> bitti = {});
    bool acik() const { return _acik; }

    void yayinla(const QString& metin);
    void oyuncuyaGonder(const OyuncuRef& oyuncu, const QString& metin);
    void lobiYayinla();
    void cikar(const OyuncuRef& oyuncu);

    struct BaglantiBilgisi {
        QString ad;  // "?" without a player
        QString adres;
        int gecikme;  // ms, -1 before the first heartbeat answer
    };
    std::vector<BaglantiBilgisi> baglantiBilgisi() const;
    int baglantiSayisi() const;
    int seq() const { return _seq; }
    Kesif& kesif() { return _kesif; }

    // Takes over a new connection: the "/ws" hook, and the ends that tests hand in.
    void yeniBaglanti(std::unique_ptr<Baglanti> soket);

    // The cap in all of connections that have not joined: oda::dogrulanmamisSiniri,
    // or less when the process may hold too few descriptors for it, so that
    // it stays well under the HTTP server's cap, whatever the system allows.
    static int dogrulanmamisSiniri();

private:
    struct BaglantiKaydi {
        std::unique_ptr<Baglanti> soket;
        QString adres;
        std::optional<QString> istemciId;
        OyuncuRef oyuncu;
        bool dogrulandi = false;
        // Refused: nothing more it sends is handled until it is closed.
        bool reddedildi = false;
        bool katilGeldi = false;
        qint64 sonGorulme = 0;
        int gecikme = -1;
        // Frames received in the second that began at saniyeBasi.
        qint64 saniyeBasi = 0;
        int saniyedeki = 0;
        Sayac dogrulamaSayaci;
        Sayac redSayaci;
        // Its place among those that wait to join, until it joins or goes.
        std::optional<AdresKurasi<std::shared_ptr<BaglantiKaydi>>::Yer> bekleyenYeri;
    };
    using BaglantiRef = std::shared_ptr<BaglantiKaydi>;

    void _ac(std::optional<quint16> port, quint64 nesil, std::function<void()> bitti);
    // At a cap of waiting sockets, closes one for a newcomer of adres.
    void _dogrulanmamisaYerAc(const QString& adres);
    void _dogrulanmadi(const std::weak_ptr<BaglantiKaydi>& zayif);
    void _mesajGeldi(const BaglantiRef& baglanti, const QString& cerceve);
    bool _mesajSeli(const BaglantiRef& baglanti);
    void _kabulEdilmisMesaj(const BaglantiRef& baglanti, const Json& m, const QString& tip);
    void _gonder(const BaglantiRef& baglanti, const QString& metin);
    void _kapat(const BaglantiRef& baglanti, int kod = 1000);
    // Out of the list, and of those that wait to join.
    void _listedenCikar(const BaglantiRef& baglanti);
    void _beklemedenCikar(BaglantiKaydi& baglanti);
    void _koptu(const BaglantiRef& baglanti);
    void _koltukBekle(const OyuncuRef& oyuncu, const QString& istemciId);
    void _koltukZamanlayicisiniKaldir(const QString& istemciId);
    void _ayrildi(const BaglantiRef& baglanti);
    void _nabizTurla();
    void _oturumDegisti();
    bool _listede(const BaglantiRef& baglanti) const;
    bool _sifreli() const;
    QString _odaAdi() const;
    int _oturumKoltugu(const OyuncuRef& oyuncu) const;

    // The join handshake.
    void _katil(const BaglantiRef& baglanti, const Json& m);
    void _reddet(const BaglantiRef& baglanti, const QString& neden);
    bool _katilimSiniriDoldu(const QString& adres);
    // The client's other connections are closed and its seat's hold ends.
    void _oncekiniBirak(const BaglantiRef& baglanti, const QString& istemciId);
    // The connection takes the player's seat: accepted with the seat and the
    // client's token (a new one when it has none), logged, and followed by
    // the running game. donus: a return to a held seat.
    void _koltugaOturt(const BaglantiRef& baglanti, const QString& istemciId, const OyuncuRef& oyuncu, bool donus);

    Oturum& _oturum;
    OyunAgi& _oyunAgi;
    AgGunlugu& _gunluk;
    Kesif _kesif;
    std::vector<BaglantiRef> _baglantilar;
    std::map<QString, QString> _tokenlar;
    std::map<QString, std::unique_ptr<Sayac>> _koltukZamanlayicilari;
    bool _acik = false;
    bool _basliyor = false;
    // Each start and stop is a generation: a continuation of an older one does nothing.
    quint64 _nesil = 0;
    Sayac _nabizZamanlayici;
    Sayac _lobiZamanlayici;
    int _seq = 0;
    bool _sifreliOnbellek = false;
    QString _sonSifre;
    QMetaObject::Connection _oturumDinlemesi;
    // Refused joins per peer address, by monotonic time.
    std::map<QString, std::deque<qint64>> _katilimDenemeleri;
    // The connections of _baglantilar that have not joined, by address.
    AdresKurasi<BaglantiRef> _bekleyenler;
    // Draws the waiting socket that makes room at the cap in all; made at
    // the first draw, so that a room that never reaches the cap takes
    // nothing of a test's sequence of seeds from the games after it.
    std::optional<Rastgele> _kura;
};
