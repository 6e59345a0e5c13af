/*
 * Runs one HTTPS GET in which the first address and every redirect hop must be https on the
 * allowed host. Every failed check, cap, time-out, error and the normal end goes through bitir,
 * which runs once because of _bitti. It stops the timer, detaches and aborts the reply, schedules
 * deletion, and calls the end callback last. Body bytes flow from readyRead into oku, which counts
 * them against the cap and hands each piece to the Parca callback. metaDataChanged feeds
 * basliklar, which checks the declared length early, and finished feeds tamamlandi. A single Sayac
 * serves both time-out kinds; sureyiKur re-arms it only for the silence kind.
 */
#include "uygulama/https_istegi.h"

#include "uygulama/guncelleme_ortami.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// After five redirect hops the network layer ends the reply with an error instead of asking for
// another.
constexpr int enFazlaYonlendirme = 5;
// Caps Qt's internal read buffer at 1 << 20 = 1,048,576 bytes, so the reply stops pulling from the
// socket until oku drains it.
constexpr qint64 okumaTamponu = 1 << 20;

const QString zamanAsimi = QStringLiteral("sunucu zamanında yanıt vermedi.");
const QString cokBuyuk = QStringLiteral("dosya izin verilen boyutu aşıyor.");
const QString yasakYonlendirme = QStringLiteral("izin verilmeyen bir adrese yönlendirildi.");

}  // namespace

HttpsIstegi::HttpsIstegi(const Secenekler& secenekler, Parca parca, Son son, QObject* ebeveyn)
    : QObject(ebeveyn)
    , _secenekler(secenekler)
    , _parca(std::move(parca))
    , _son(std::move(son))
    , _ag(new QNetworkAccessManager(this))
{
    if (!izinli(_secenekler.adres)) {
        // Told on the next turn: the owner may not be ready for an answer yet.
        _sure.birKez(0, [this] { bitir(IstekHatasi{0, yasakYonlendirme}); });
        return;
    }
    QNetworkRequest istek(_secenekler.adres);
    istek.setSslConfiguration(GuncellemeOrtami::tls());
    // With this policy Qt waits at each hop until redirectAllowed is emitted, so the host check
    // below runs before anything is sent to the new address.
    istek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    istek.setMaximumRedirectsAllowed(enFazlaYonlendirme);
    istek.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // The bytes as sent: the cap and the digest count what the server stores.
    istek.setRawHeader("Accept-Encoding", "identity");

    _yanit = _ag->get(istek);
    _yanit->setReadBufferSize(okumaTamponu);
    connect(_yanit, &QNetworkReply::redirected, this, [this](const QUrl& hedef) {
        if (!izinli(hedef)) {
            bitir(IstekHatasi{0, yasakYonlendirme});
            return;
        }
        sureyiKur();
        emit _yanit->redirectAllowed();
    });
    connect(_yanit, &QNetworkReply::metaDataChanged, this, &HttpsIstegi::basliklar);
    connect(_yanit, &QNetworkReply::readyRead, this, &HttpsIstegi::oku);
    connect(_yanit, &QNetworkReply::finished, this, &HttpsIstegi::tamamlandi);
    // Both time-out kinds are armed here; for butunYanit this is the only arming, so its span
    // counts from the request's start.
    _sure.birKez(_secenekler.sureMs, [this] { bitir(IstekHatasi{0, zamanAsimi}); });
}

HttpsIstegi::~HttpsIstegi()
{
    // When _bitti is set, bitir has already detached and aborted the reply. Otherwise
    // disconnecting first means neither finished nor the end callback fires for a request the
    // owner destroys mid-flight.
    if (_yanit && !_bitti) {
        disconnect(_yanit, nullptr, this, nullptr);
        _yanit->abort();
    }
}

bool HttpsIstegi::izinli(const QUrl& adres) const
{
    return adres.isValid() && adres.scheme() == QLatin1String("https") && adres.host() == _secenekler.sunucu;
}

void HttpsIstegi::sureyiKur()
{
    // A silence counts from the last sign of life; the whole response from the start.
    if (_secenekler.sureTuru == SureTuru::durgunluk)
        _sure.birKez(_secenekler.sureMs, [this] { bitir(IstekHatasi{0, zamanAsimi}); });
}

void HttpsIstegi::basliklar()
{
    sureyiKur();
    // Only a 200's length is checked; other statuses are reported as the status itself by oku or
    // tamamlandi.
    if (_yanit->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
        return;
    if (const QVariant uzunluk = _yanit->header(QNetworkRequest::ContentLengthHeader); uzunluk.isValid()) {
        _uzunluk = uzunluk.toLongLong();
        // With a cap of 5,000,000, a declared 5,000,001 ends the request before any body byte is
        // read.
        if (*_uzunluk > _secenekler.enBuyukBoyut)
            bitir(IstekHatasi{0, cokBuyuk});
    }
}

bool HttpsIstegi::durumTamam()
{
    const int durum = _yanit->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (durum == 200)
        return true;
    // Status 0 means no HTTP answer arrived, so the network layer's own message is reported
    // instead.
    bitir(durum != 0 ? IstekHatasi{durum, {}} : IstekHatasi{0, _yanit->errorString()});
    return false;
}

void HttpsIstegi::oku()
{
    if (_bitti || !durumTamam())
        return;
    sureyiKur();
    const QByteArray parca = _yanit->readAll();
    // The running total is checked before the piece reaches the caller, so a body with no or a
    // false Content-Length still stops at the cap. With a cap of 100, pieces of 60 and 50 end the
    // request at the second, and that piece is never handed on.
    _alinan += parca.size();
    if (_alinan > _secenekler.enBuyukBoyut) {
        bitir(IstekHatasi{0, cokBuyuk});
        return;
    }
    if (parca.isEmpty())
        return;
    if (std::optional<QString> neden = _parca(parca))
        bitir(IstekHatasi{0, std::move(*neden)});
}

void HttpsIstegi::tamamlandi()
{
    if (_bitti)
        return;
    if (!durumTamam())
        return;
    // A body cut short ends in an error even after a 200.
    if (_yanit->error() != QNetworkReply::NoError) {
        bitir(IstekHatasi{0, _yanit->errorString()});
        return;
    }
    // The Parca callback inside oku may destroy this request; the QPointer tells whether it still
    // exists before bitir touches its members.
    const QPointer<HttpsIstegi> ben(this);
    oku();
    if (ben)
        bitir(std::nullopt);
}

void HttpsIstegi::bitir(std::optional<IstekHatasi> hata)
{
    if (_bitti)
        return;
    // Set before anything else, so a later signal or a second failure returns at the guard and the
    // end is told only once.
    _bitti = true;
    _sure.iptal();
    if (_yanit) {
        disconnect(_yanit, nullptr, this, nullptr);
        if (!_yanit->isFinished())
            _yanit->abort();
    }
    // deleteLater defers deletion to the event loop, so this object stays usable while the
    // callback below runs.
    deleteLater();
    // Last: the owner may delete this request from inside its answer.
    Son son = std::move(_son);
    son(std::move(hata));
}
