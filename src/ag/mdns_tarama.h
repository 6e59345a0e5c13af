#pragma once

#include "ag/mdns_motoru.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <functional>

// What a browse reports about one service. ad is the instance name without
// the service type ("Ali odası").
struct MdnsOlayi {
    enum Tur { bulundu, cozuldu, kayboldu };
    Tur tur = bulundu;
    QString ad;
    QStringList adresler;  // IPv4, in the order they were heard
    int port = -1;
    QHash<QString, QString> txt;
};

// A DNS-SD browse for "_kovirta._tcp": found and lost services as their PTR
// records come and go (a lost one once no live record is left), and resolved
// ones once the SRV, the TXT and at least one A record of the target are known,
// and again whenever another address of the target turns up.
class MdnsTarama final : public QObject {
public:
    explicit MdnsTarama(MdnsUcu ucu);

    std::function<void(const MdnsOlayi&)> olay;

    bool baslat(QString* hata);
    // Asks for the SRV and TXT of a service that was found; called from olay,
    // the questions leave when the engine plans its next step.
    void coz(const QString& ad);
    void durdur();

private:
    struct Hizmet {
        QString hedef;
        int port = -1;
        bool txtVar = false;
        QHash<QString, QString> txt;
        QStringList adresler;
        qsizetype bildirilenAdres = 0;  // addresses known at the last report
    };

    void _yanitlar(const std::vector<MdnsKaydi>& yanitlar);
    void _yenidenSor();

    MdnsMotoru* _motor;
    QHash<QString, Hizmet> _hizmetler;  // by full instance name
    Sayac _yeniden;
    qint64 _aralikMs = 1000;
};
