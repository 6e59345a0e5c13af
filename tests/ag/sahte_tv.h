#pragma once

#include "yayin/dlna_cihazi.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QStringList>

#include <deque>
#include <map>
#include <vector>

class QTcpServer;
class QTcpSocket;
class QUdpSocket;

// The path of a URL sent to a renderer ("/yayin.ts"), without the scheme
// and the host.
inline QByteArray yolu(const QString& url)
{
    return url.mid(url.indexOf(u'/', 7)).toLatin1();
}

// A scripted DLNA renderer on loopback, for the checks a real renderer can't
// run outside a network namespace: it answers an SSDP search sent to its UDP
// port, serves its device description, and records and answers the SOAP
// requests at its control URL as the test plans them. Written from the UPnP
// device and AVTransport definitions, not from the code under test.
class SahteTv : public QObject {
public:
    enum class Yanit {
        Tamam,   // 200 with the action's body
        Sessiz,  // no answer, the connection stays open
        Kapat,   // the connection is closed before an answer
        Hata,    // 500 with a SOAP fault
        Buyuk,   // 200 with a body of 200 KiB
    };
    struct SoapIstegi {
        QString eylem;
        QByteArray soapAction;
        QByteArray icerikTuru;
        QByteArray govde;
        qint64 zaman;  // on the scheduler, when it arrived
    };

    explicit SahteTv(const QHostAddress& adres = QHostAddress::LocalHost);
    ~SahteTv() override;

    quint16 udpPort() const;
    quint16 httpPort() const;
    QString konum() const;
    QString kontrolAdresi() const;
    // The record that discovery should give for the default description.
    DlnaCihazi cihaz() const;

    // The description served at konum(): a media renderer named "Sahte TV"
    // with a rendering control and, by a relative URL, an AVTransport.
    QByteArray tanim;
    // The LOCATION of the search answer; konum() unless a test sets another.
    QString aramaKonumu;
    // Per action, the answers in the order they are to be given; Tamam once used up.
    std::map<QString, std::deque<Yanit>> plan;
    // Bodies of successful answers by action; an empty response element otherwise.
    std::map<QString, QByteArray> govdeler;
    // Every answer waits this long on the scheduler.
    qint64 gecikmeMs = 0;
    // Answers keep their connection open (keep-alive), and a request that
    // comes on such a connection finds it closing: it is recorded and the
    // connection closed without an answer, as a renderer's idle close that
    // meets the client's next request.
    bool aciktaTut = false;

    std::vector<SoapIstegi> istekler;
    int tanimIstekleri = 0;
    int aramalar = 0;

    QStringList eylemler() const;
    // The media URL of the last SetAVTransportURI, unescaped.
    QString sonAdres() const;

private:
    void _baglanti();
    void _oku(QTcpSocket* soket);
    void _yanitla(QTcpSocket* soket, int durum, const QByteArray& govde);
    void _ara();

    QHostAddress _adres;
    QUdpSocket* _udp;
    QTcpServer* _http;
};
