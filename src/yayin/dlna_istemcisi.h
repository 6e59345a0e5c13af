#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QNetworkAccessManager;

// What a renderer answered: the body when its status was below 400,
// otherwise the text of the failure.
struct DlnaYaniti {
    std::optional<QString> hata;
    QByteArray govde;

    bool basarili() const { return !hata; }
};

// The HTTP side of the DLNA control point: device descriptions and SOAP
// requests, over plain http only, never through a proxy, never following a
// redirect, with a cap on every answer and a time limit. Each request has a
// connection of its own: one a renderer is closing is never reused (a
// request resent on it, a Play, could run twice).
class DlnaIstemcisi : public QObject {
public:
    using Sonuc = std::function<void(const DlnaYaniti&)>;

    static constexpr qint64 zamanAsimiMs = 10000;
    static constexpr qint64 enBuyukGovde = 128 * 1024;

    explicit DlnaIstemcisi(QObject* ebeveyn = nullptr);
    // Pending requests end without an answer.
    ~DlnaIstemcisi() override;

    // The answer always comes later, on the UI thread.
    void getir(const QUrl& adres, Sonuc sonuc);
    // One SOAP request. It is sent once more when the connection is lost
    // before the answer.
    void soapGonder(const QUrl& adres, const QString& eylem, const QByteArray& govde, Sonuc sonuc);

private:
    struct Istek;
    void _gonder(const std::shared_ptr<Istek>& istek);
    void _bitti(const std::shared_ptr<Istek>& istek);
    static void _sonraBildir(QObject* baglam, Sonuc sonuc, DlnaYaniti yanit);

    std::vector<std::shared_ptr<Istek>> _bekleyenler;
};
