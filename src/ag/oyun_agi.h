#pragma once

#include "altyapi/degisim_bildirici.h"
#include "altyapi/json.h"
#include "altyapi/zamanlayici.h"
#include "oyun_cekirdegi/oyun_motoru.h"
#include "oyun_cekirdegi/oyuncu.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AgGunlugu;
class OdaIstemcisi;
class Oturum;
class UzakOyun;

// The bridge between a game and the room. On the host it holds the running
// engine: seat 0 is played here, the whole state goes to every joined device
// after each burst of changes, and a joined player's action becomes a call
// of the engine's action for that player's seat.
class OyunAgi final : public DegisimBildirici {
public:
    static OyunAgi& ben();
    // The program uses ben(); tests build bridges over sessions of their own.
    explicit OyunAgi(Oturum& oturum);
    ~OyunAgi() override;

    // Send to every joined device, and to the devices of one player; set by
    // the room host while it runs.
    std::function<void(const QString& metin)> yayinlaKancasi;
    std::function<void(const OyuncuRef& oyuncu, const QString& metin)> oyuncuyaGonderKancasi;

    // The host's running engine, owned by the game screen; none when detached.
    OyunMotoru* motor() const { return _motor; }
    // The number of the running game, 0 when none: every game the host
    // starts, a replay too, gets the next one, so a device back from a drop
    // tells the game it left from the one that runs now.
    qint64 oyunNo() const { return _motor ? _oyunNo : 0; }

    void hostBaslat(OyunMotoru& motor);
    // A replay and the room's stop detach silently; leaving the game tells every device.
    void hostKapat(bool sessiz = false);
    // A joined player's "oyun_eylem": "e" the action, "v" its value.
    void eylemGeldi(const OyuncuRef& oyuncu, const Json& mesaj);
    // Brings a device that joins now up to date: "oyun_baslat", then "oyun_durum".
    void katilanaGonder(const std::function<void(const QString&)>& gonder) const;

    // The player's seat in the running engine, -1 when it is not in it
    // (joined after the start, or left). Without a game, its index in the
    // session, -1 when not seated.
    int koltukOf(const OyuncuRef& oyuncu) const;
    bool motordaMi(const OyuncuRef& oyuncu) const;

    // An action of the table: whether the engine knows the name with a
    // value of the shape it asks for, and the refusal to send when refused.
    struct EylemSonucu {
        bool uygulandi = false;
        std::optional<QString> red;
    };
    static EylemSonucu eylemUygula(OyunMotoru& motor, int koltuk, const QString& ad, const Json& deger);
    // A JSON number whose value is a whole number within int; 1e300 is not.
    static std::optional<int> tamDeger(const Json& deger);

    static inline const QString siraDegilMetni = QStringLiteral("Sıra sende değil.");

    // On a joined device: the mirror of the host's running game, none
    // without a game or for a game without a mirror. The bridge disposes it
    // when the host's next game replaces it or the game closes; a page that
    // shows it shares it, so a game it shows finished stays as it was.
    UzakOyun* uzakOyun() const { return _uzakOyun.get(); }
    // The host's number of the mirror's game; none without a mirror, for one
    // made from a state, or from a host that numbers none.
    std::optional<qint64> uzakOyunNo() const { return _uzakOyunNo; }
    std::shared_ptr<UzakOyun> uzakOyunuPaylas() const { return _uzakOyun; }
    // Sends a mirror's action to the host; the room client's oyunEylem.
    std::function<void(const QString& eylem, const Json& deger)> eylemGonder;
    // Points the client's game messages here and its action sender there.
    void istemciyeBagla(OdaIstemcisi& istemci);

    // no: the host's number of the game, none from a host that sends none.
    // katilinca: announced with this device's join. A device back from a
    // drop keeps the mirror of the game it was playing (the same number),
    // so the page on it goes on; any other announcement makes a new mirror.
    void istemciBaslat(const QString& oyun, std::optional<qint64> no = std::nullopt, bool katilinca = false);
    void istemciDurum(const Json& mesaj);
    void istemciOzel(const Json& mesaj);
    void istemciHata(const QString& metin);
    void istemciKapandi();

private:
    bool _uzakOyuncuVar() const;
    void _motorDegisti();
    void _yayinla();
    int _motordakiKoltuk(const OyuncuRef& oyuncu) const;
    void _reddet(const OyuncuRef& oyuncu, const QString& metin);
    std::unique_ptr<UzakOyun> _olustur(const QString& oyun);
    void _uzakOyunuBirak();

    Oturum& _oturum;
    AgGunlugu& _gunluk;
    QPointer<OyunMotoru> _motor;
    QMetaObject::Connection _dinleme;
    Sayac _yayinZamanlayici;
    Sayac _sozZamanlayici;
    qint64 _oyunNo = 0;
    std::shared_ptr<UzakOyun> _uzakOyun;
    std::optional<qint64> _uzakOyunNo;
};
