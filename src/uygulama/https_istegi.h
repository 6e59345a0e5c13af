#pragma once

#include "altyapi/zamanlayici.h"

#include <QByteArrayView>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// Why a request failed: the status when the server answered other than 200,
// otherwise 0 and a reason in Turkish or the network layer's words.
struct IstekHatasi {
    int durum = 0;
    QString metin;
};

// One GET over HTTPS for the self-update. Every redirect hop must again be
// https on the one allowed host, the body is capped, and a time-out ends the
// request either after the whole response's span or after a silence of that
// span. The body arrives in pieces and the end is told once; destroying the
// request cancels it without a word. It deletes itself once it has told the
// end.
class HttpsIstegi : public QObject {
    Q_OBJECT
public:
    enum class SureTuru { butunYanit, durgunluk };
    struct Secenekler {
        QUrl adres;       // https on sunucu
        QString sunucu;   // the only host a redirect may lead to
        qint64 enBuyukBoyut;
        qint64 sureMs;
        SureTuru sureTuru;
    };
    // A returned reason stops the request with it.
    using Parca = std::function<std::optional<QString>(QByteArrayView parca)>;
    using Son = std::function<void(std::optional<IstekHatasi> hata)>;

    HttpsIstegi(const Secenekler& secenekler, Parca parca, Son son, QObject* ebeveyn = nullptr);
    ~HttpsIstegi() override;

    // The declared body length, once the answer's head has arrived.
    std::optional<qint64> uzunluk() const { return _uzunluk; }

private:
    bool izinli(const QUrl& adres) const;
    void sureyiKur();
    void basliklar();
    bool durumTamam();
    void oku();
    void tamamlandi();
    void bitir(std::optional<IstekHatasi> hata);

    Secenekler _secenekler;
    Parca _parca;
    Son _son;
    QNetworkAccessManager* _ag;
    QPointer<QNetworkReply> _yanit;
    Sayac _sure;
    std::optional<qint64> _uzunluk;
    qint64 _alinan = 0;
    bool _bitti = false;
};
