#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslServer>

#include <utility>
#include <vector>

class QSslSocket;

// A loopback HTTPS server for the update tests. Its certificate is made for
// the test run by openssl, for 127.0.0.1 and localhost; only a client given
// istemciAyari() trusts it. Each path has its answer; an answer may pause at
// given body offsets until devamEt(), may leave out its length, so the body
// ends with the connection, or may drop the connection halfway.
class TlsSunucusu : public QObject {
public:
    struct Yanit {
        using Basliklar = std::vector<std::pair<QByteArray, QByteArray>>;
        Yanit(int durum_ = 200, QByteArray govde_ = {}, Basliklar basliklar_ = {})
            : durum(durum_), govde(std::move(govde_)), basliklar(std::move(basliklar_))
        {
        }

        int durum;
        QByteArray govde;
        Basliklar basliklar;
        bool uzunlukYok = false;
        std::vector<qint64> duraklar;  // ascending body offsets
        qint64 kapatAt = -1;           // drops the connection after so many body bytes
    };

    TlsSunucusu();
    ~TlsSunucusu() override;

    // The client side's settings: the default ones plus the test certificate.
    static QSslConfiguration istemciAyari();

    quint16 port() const { return _sunucu.serverPort(); }
    // https://<host>:<port><yol>
    QString adres(const QString& yol, const QString& sunucu = QStringLiteral("127.0.0.1")) const;

    void ayarla(const QString& yol, Yanit yanit) { _yanitlar.insert(yol, std::move(yanit)); }
    int istekSayisi(const QString& yol) const { return _sayilar.value(yol); }
    // True while an answer waits at a pause with all it sent so far delivered.
    bool bekliyor() const;
    // Every paused answer goes on to its next pause or to its end.
    void devamEt();

private:
    struct Akis {
        QPointer<QSslSocket> soket;
        QByteArray istek;
        Yanit yanit;
        qint64 gonderilen = 0;
        std::size_t durak = 0;
        bool basladi = false;
    };

    void baglandi();
    void oku(Akis& akis);
    void gonder(Akis& akis);

    QSslServer _sunucu;
    QHash<QString, Yanit> _yanitlar;
    QHash<QString, int> _sayilar;
    std::vector<std::unique_ptr<Akis>> _akislar;
};
