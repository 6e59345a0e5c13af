/*
 * Runs the control point's HTTP requests, each with one Istek and its own QNetworkAccessManager.
 * getir and soapGonder fill an Istek and hand it to _gonder. _gonder checks the URL, starts the
 * reply, keeps the Istek in _bekleyenler, and wires up the size cap, the timer and completion. kes
 * records a reason and aborts the reply, whose finished signal then runs _bitti. _bitti removes
 * the Istek and delivers its DlnaYaniti.
 */
#include "yayin/dlna_istemcisi.h"

#include "altyapi/zamanlayici.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>

#include <algorithm>

// Held by the signal lambdas and _bekleyenler; the timer keeps only a weak reference.
struct DlnaIstemcisi::Istek {
    QNetworkRequest istek;
    QByteArray yontem;  // "GET" or "POST"
    QByteArray govde;
    Sonuc sonuc;
    QPointer<QNetworkReply> yanit;
    QByteArray alinan;
    std::optional<QString> hata;  // set by the size cap or the time limit
    Sayac sure;
    // The request's own manager, so that no connection is shared.
    QPointer<QNetworkAccessManager> erisim;
};

DlnaIstemcisi::DlnaIstemcisi(QObject* ebeveyn) : QObject(ebeveyn) {}

DlnaIstemcisi::~DlnaIstemcisi()
{
    // Moved out so the loop itself keeps the requests alive. Disconnecting from this before abort
    // keeps finished from reaching _bitti, so no caller gets an answer.
    const auto bekleyenler = std::move(_bekleyenler);
    for (const auto& istek : bekleyenler) {
        istek->sure.iptal();
        if (istek->yanit) {
            istek->yanit->disconnect(this);
            istek->yanit->abort();
        }
    }
}

void DlnaIstemcisi::_sonraBildir(QObject* baglam, Sonuc sonuc, DlnaYaniti yanit)
{
    // Queued, so even a request refused at once answers only after getir or soapGonder has
    // returned, on baglam's thread.
    QMetaObject::invokeMethod(
        baglam, [sonuc = std::move(sonuc), yanit = std::move(yanit)] { sonuc(yanit); }, Qt::QueuedConnection);
}

void DlnaIstemcisi::getir(const QUrl& adres, Sonuc sonuc)
{
    auto istek = std::make_shared<Istek>();
    istek->istek = QNetworkRequest(adres);
    istek->yontem = "GET";
    istek->sonuc = std::move(sonuc);
    _gonder(istek);
}

void DlnaIstemcisi::soapGonder(const QUrl& adres, const QString& eylem, const QByteArray& govde, Sonuc sonuc)
{
    auto istek = std::make_shared<Istek>();
    istek->istek = QNetworkRequest(adres);
    istek->istek.setRawHeader("Content-Type", "text/xml; charset=utf-8");
    // For eylem "Play" the header is the AVTransport:1 URN, "#Play", all in double quotes.
    istek->istek.setRawHeader("SOAPAction", "\"urn:schemas-upnp-org:service:AVTransport:1#" + eylem.toUtf8() + '"');
    istek->yontem = "POST";
    istek->govde = govde;
    istek->sonuc = std::move(sonuc);
    _gonder(istek);
}

void DlnaIstemcisi::_gonder(const std::shared_ptr<Istek>& istek)
{
    const QUrl& adres = istek->istek.url();
    // The scheme must be exactly lower-case "http"; anything else answers an error through the
    // event loop and sends nothing.
    if (!adres.isValid() || adres.scheme() != u"http" || adres.host().isEmpty()) {
        _sonraBildir(this, std::move(istek->sonuc), {QStringLiteral("Geçersiz adres: ") + adres.toString(), {}});
        return;
    }
    // A 3xx reply is not followed: it arrives as it is, and being below 400 its body counts as
    // success.
    istek->istek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    istek->istek.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    istek->istek.setRawHeader("Connection", "close");
    istek->alinan.clear();
    istek->hata.reset();
    // Parented to this, so the client frees it at the latest; _bitti schedules its deletion
    // earlier.
    istek->erisim = new QNetworkAccessManager(this);
    // Renderers are on the local network: a system proxy must not see them.
    istek->erisim->setProxy(QNetworkProxy::NoProxy);
    QNetworkReply* yanit = istek->yontem == "POST" ? istek->erisim->post(istek->istek, istek->govde)
                                                   : istek->erisim->get(istek->istek);
    istek->yanit = yanit;
    _bekleyenler.push_back(istek);

    // The first reason wins; a later call, or one after the reply is gone, does nothing. abort()
    // makes finished fire, which runs _bitti with the reason set.
    const auto kes = [](const std::shared_ptr<Istek>& istek, const QString& neden) {
        if (istek->hata || !istek->yanit)
            return;
        istek->hata = neden;
        istek->yanit->abort();
    };
    const QString buyuk = QStringLiteral("Yanıt çok büyük");
    connect(yanit, &QNetworkReply::metaDataChanged, this, [istek, kes, buyuk] {
        // An announced Content-Length above the cap aborts before any body is read.
        const QVariant uzunluk = istek->yanit->header(QNetworkRequest::ContentLengthHeader);
        if (uzunluk.isValid() && uzunluk.toLongLong() > enBuyukGovde)
            kes(istek, buyuk);
    });
    connect(yanit, &QNetworkReply::readyRead, this, [istek, kes, buyuk] {
        // Reads at most one byte past the cap. For example, with 131072 bytes already held,
        // read(1) fetches one byte, which brings the size to 131073 and trips the limit.
        istek->alinan += istek->yanit->read(enBuyukGovde + 1 - istek->alinan.size());
        if (istek->alinan.size() > enBuyukGovde)
            kes(istek, buyuk);
    });
    connect(yanit, &QNetworkReply::finished, this, [this, istek] { _bitti(istek); });
    // Weak: the request must not keep its own timer's owner alive.
    istek->sure.birKez(zamanAsimiMs, [zayif = std::weak_ptr<Istek>(istek), kes] {
        // Once the request has been dropped, the lock fails and the timer does nothing.
        if (const auto istek = zayif.lock())
            kes(istek, QStringLiteral("%1 sn içinde yanıt gelmedi").arg(zamanAsimiMs / 1000));
    });
}

void DlnaIstemcisi::_bitti(const std::shared_ptr<Istek>& istek)
{
    istek->sure.iptal();
    QNetworkReply* yanit = istek->yanit;
    yanit->deleteLater();
    if (istek->erisim)
        istek->erisim->deleteLater();
    // Bytes still unread when finished fires are collected under the same cap; any bytes left
    // after that mean the body went over it.
    if (!istek->hata && yanit->bytesAvailable() > 0) {
        istek->alinan += yanit->read(enBuyukGovde + 1 - istek->alinan.size());
        if (istek->alinan.size() > enBuyukGovde || yanit->bytesAvailable() > 0)
            istek->hata = QStringLiteral("Yanıt çok büyük");
    }
    const QVariant durum = yanit->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Removed before the callback runs, so a callback that starts a new request sees a list
    // without this one.
    std::erase(_bekleyenler, istek);

    DlnaYaniti sonuc;
    // Precedence: the request's own reason (size or time), then an HTTP status of 400 or more,
    // then a network error; only when none of these applies is the body handed over.
    if (istek->hata)
        sonuc.hata = istek->hata;
    else if (durum.isValid() && durum.toInt() >= 400)
        sonuc.hata = QStringLiteral("HTTP %1").arg(durum.toInt());
    else if (yanit->error() != QNetworkReply::NoError)
        sonuc.hata = yanit->errorString();
    else
        sonuc.govde = std::move(istek->alinan);
    // Already later than the call: the answer came through the event loop.
    const Sonuc bildir = std::move(istek->sonuc);
    bildir(sonuc);
}
