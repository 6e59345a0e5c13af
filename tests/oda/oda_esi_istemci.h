#pragma once

// The joined-device role of the room test peer over a session, a client and
// a bridge it is given: its own (the plain role) or the program's (the role
// with the screens). Commands: "hazir 1" / "hazir 0", "sifre <S>" (answers a
// password prompt), "ayril" (leaves, then the process ends); a role may add
// its own.
#include "oda_esi.h"

#include "ag/oda_istemcisi.h"
#include "ag/oyun_agi.h"
#include "ag/uzak_oyun.h"
#include "altyapi/rastgele.h"
#include "altyapi/zamanlayici.h"
#include "uygulama/oturum.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

namespace oda_esi {

class EsIstemci {
public:
    // One action of this device's seat in the game on the mirror; true when
    // it acted.
    using Hamle = std::function<bool(const QString& oyunId, UzakOyun& ayna, int koltuk, Rastgele& rastgele)>;
    // A command of the role's own; true when it took the line.
    using EkKomut = std::function<bool(const QStringList& parca)>;

    EsIstemci(const Secenekler& s, Oturum& oturum, OdaIstemcisi& istemci, OyunAgi& agi, Hamle hamle,
              EkKomut ekKomut = {});

    bool baslat();
    void komut(const QString& satir);
    void ayril();

    // With it, a move that found nothing to do is tried again after this many
    // milliseconds, and one that got no answer after tekrarBeklemeMs: what
    // the device acts through may not be ready when the mirror changes.
    std::optional<qint64> yenidenDeneMs;
    qint64 tekrarBeklemeMs = 0;

private:
    void _baglantiDegisti();
    void _lobiDegisti();
    void _aynaDenetle();
    void _durumGeldi(const Json& m);
    void _secimPlanla(qint64 gecikme = 0);

    // What the session and the client tell this device: their listeners go with it.
    QObject _baglam;
    const Secenekler _secenekler;
    std::optional<QString> _sifre;
    QString _host;
    int _port = 0;
    Oturum& _oturum;
    OdaIstemcisi& _istemci;
    OyunAgi& _agi;
    Hamle _hamle;
    EkKomut _ekKomut;
    QPointer<UzakOyun> _ayna;
    QString _oyunId;
    bool _bittiDendi = false;
    bool _ayrildi = false;
    std::optional<OdaIstemcisi::BaglantiDurumu> _sonDurum;
    QString _sonMesaj;
    Json _sonLobi;
    Sayac _secim;
    Rastgele _rastgele;
};

// Runs a joined device until it leaves: commands from the input, its exit code.
int istemciyiKos(EsIstemci& istemci);

}  // namespace oda_esi
