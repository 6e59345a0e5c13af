#pragma once

#include "ag/baglanti.h"
#include "ag/protokol.h"
#include "altyapi/degisim_bildirici.h"
#include "altyapi/json.h"
#include "altyapi/kanca.h"
#include "altyapi/zamanlayici.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AgGunlugu;
class OdaQr;
class Oturum;

// The joined device's side of the room: opens the connection, answers the
// greeting with a join request, keeps the seat and the return token, answers
// heartbeats, notices a dead link and, after an unplanned drop, rejoins with
// its token every few seconds for a while.
class OdaIstemcisi final : public DegisimBildirici {
public:
    enum class BaglantiDurumu { bosta, baglaniyor, bagli, yenidenBaglaniyor, koptu, reddedildi, sifreGerekli };
    // The state's name as the enum spells it ("bosta", "bagli", …).
    static QString durumMetni(BaglantiDurumu durum);

    static OdaIstemcisi& ben();
    // The program uses ben(); tests build clients over sessions of their own.
    explicit OdaIstemcisi(Oturum& oturum);
    ~OdaIstemcisi() override;

    // Opens a connection to the host's "/ws" and answers it, or the reason it
    // failed. Empty: a WebSocket. Tests join loopback ends here.
    using AcmaSonucu = std::function<void(std::unique_ptr<Baglanti> baglanti, const QString& hata)>;
    static inline Kanca<void(const QString& host, int port, AcmaSonucu bitti)> acmaKancasi;

    // Where the game messages go: the bridge on a joined device fills these.
    struct OyunKoprusu {
        // no: the host's number of the game, none from a host that sends
        // none. katilinca: the announcement that came with the join, of the
        // game that already runs (after a drop, maybe the one this device
        // played).
        std::function<void(const QString& oyun, std::optional<qint64> no, bool katilinca)> baslat;
        std::function<void(const Json& mesaj)> durum;
        std::function<void(const Json& mesaj)> ozel;
        std::function<void(const QString& metin)> hata;
        std::function<void()> kapandi;
    };
    OyunKoprusu kopru;

    // A fresh join; bitti runs once the connection is open or has failed.
    void baglan(const QString& host, int port = odaPortu, std::optional<QString> anahtar = std::nullopt,
                std::optional<QString> sifre = std::nullopt, std::function<void()> bitti = {});
    // Tries the link's addresses in order; bitti(true) once joined.
    void baglanQr(const OdaQr& qr, std::function<void(bool katildi)> bitti = {});
    void ayril(bool sessiz = false);

    void hazir(bool deger);
    void lobiHareket(int poz);
    void oyunEylem(const QString& tur, const Json& deger);

    BaglantiDurumu durum() const { return _durum; }
    const QString& mesaj() const { return _mesaj; }
    // Round trip of the last heartbeat this device sent, ms; -1 before the first answer.
    int gecikme() const { return _gecikme; }
    int koltuk() const { return _koltuk; }
    const QString& istemciId() const { return _istemciId; }
    const std::optional<QString>& token() const { return _token; }

    static inline const QString baglanilamadiMetni = QStringLiteral("Bağlanılamadı. IP ve aynı Wi-Fi kontrol edilsin.");
    static inline const QString yanitYokMetni = QStringLiteral("Bağlanılamadı. Oda yanıt vermedi.");

private:
    void _baglan(const QString& host, int port, std::optional<QString> anahtar, std::optional<QString> sifre,
                 std::function<void()> bitti);
    void _ayril(bool sessiz);
    void _linkiBirak();
    void _baglantiAc(std::function<void()> bitti);
    // The attempt still opening, if any, is given up: its late connection is closed.
    void _acmayiBirak();
    void _acildi(std::unique_ptr<Baglanti> baglanti);
    void _acilamadi(const QString& hata);
    void _mesajGeldi(const QString& cerceve);
    // The host's messages by type ("tip"), each with its whole message;
    // katilinca: it came right after the join's acceptance.
    using Isleyici = void (OdaIstemcisi::*)(const Json& m, bool katilinca);
    static Isleyici _isleyici(const QString& tip);
    void _meydan(const Json& m, bool katilinca);
    void _katilKabul(const Json& m, bool katilinca);
    void _katilRed(const Json& m, bool katilinca);
    void _odadanCikarildi(const Json& m, bool katilinca);
    void _odaKapandi(const Json& m, bool katilinca);
    void _oyunBaslat(const Json& m, bool katilinca);
    void _oyunDurumu(const Json& m, bool katilinca);
    void _oyunOzel(const Json& m, bool katilinca);
    void _oyunKapandi(const Json& m, bool katilinca);
    void _hamleRed(const Json& m, bool katilinca);
    void _lobiHareketi(const Json& m, bool katilinca);
    void _lobi(const Json& m, bool katilinca);
    void _nabiz(const Json& m, bool katilinca);
    void _nabizYaniti(const Json& m, bool katilinca);
    // The room is left for good: by the host's word or this device's kick.
    void _odaBitti(const QString& gunluk, const QString& mesaj);
    // The watchdog's next tick.
    void _izlemeyiKur();
    void _izle();
    void _yanitSuresiDoldu();
    void _koptu(Baglanti* baglanti);
    void _yenidenDene();
    void _gonder(const QString& metin);
    void _durumYap(BaglantiDurumu durum, const QString& mesaj = {});
    void _kanaliBirak();
    void _qrSonraki(std::shared_ptr<OdaQr> qr, int sira, quint64 nesil, std::function<void(bool)> bitti);

    Oturum& _oturum;
    AgGunlugu& _gunluk;
    BaglantiDurumu _durum = BaglantiDurumu::bosta;
    QString _mesaj;
    int _gecikme = -1;
    std::unique_ptr<Baglanti> _kanal;
    const QString _istemciId;
    std::optional<QString> _token;
    QString _host;
    int _port = odaPortu;
    std::optional<QString> _sifre;
    std::optional<QString> _anahtar;
    int _koltuk = -1;
    qint64 _sonMesaj;
    std::optional<qint64> _kopmaZamani;
    bool _bilerekAyrildi = false;
    // The last frame was the join's acceptance.
    bool _katilimYeni = false;
    // Every open attempt, join and link join is a generation: a late answer
    // of an older one changes nothing.
    quint64 _acmaNesli = 0;
    // The current generation's connection is still opening.
    bool _aciliyor = false;
    quint64 _qrNesli = 0;
    Sayac _izleZamanlayici;
    Sayac _yenidenZamanlayici;
    Sayac _yanitZamanlayici;
    Sayac _qrZamanlayici;
};
