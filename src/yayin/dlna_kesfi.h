#pragma once

#include "altyapi/zamanlayici.h"
#include "yayin/dlna_cihazi.h"

#include <QHostAddress>
#include <QObject>
#include <QSet>

#include <functional>
#include <vector>

class DlnaIstemcisi;
class QUdpSocket;

// One search for media renderers: an SSDP M-SEARCH, then the description of
// every answering device. It reports the whole list after each new renderer
// and ends after the given time, or at the first error; after the end, or
// once stopped, it reports nothing more.
class DlnaKesfi : public QObject {
public:
    struct Ayarlar {
        // Tests on loopback aim the search at a fake renderer's own port;
        // multicast is only ever sent inside test network namespaces.
        QHostAddress hedef{QStringLiteral("239.255.255.250")};
        quint16 port = 1900;
    };
    struct Olaylar {
        std::function<void(const std::vector<DlnaCihazi>&)> liste;
        std::function<void()> bitti;
        std::function<void(const QString&)> hata;
    };

    static constexpr int enFazlaKonum = 32;  // descriptions fetched per search

    DlnaKesfi(DlnaIstemcisi& istemci, Ayarlar ayarlar, Olaylar olaylar, QObject* ebeveyn = nullptr);
    ~DlnaKesfi() override;

    void baslat(qint64 sureMs);
    // Ends the search without a report.
    void durdur();

    static QByteArray aramaIstegi();

private:
    void _ara();
    void _oku();
    void _tanimGeldi(const QUrl& konum, const QByteArray& xml);
    void _bitir(const std::optional<QString>& hata);

    DlnaIstemcisi& _istemci;
    Ayarlar _ayarlar;
    Olaylar _olaylar;
    QUdpSocket* _soket = nullptr;
    Sayac _sure;
    Sayac _tekrar;
    int _gonderim = 0;
    bool _calisiyor = false;
    QSet<QString> _konumlar;
    std::vector<DlnaCihazi> _cihazlar;
};
