/*
 * Runs a loopback HTTPS server for tests. Its certificate and key are made once per process by
 * running openssl. Once a connection is accepted, it gets an Akis that collects the request up to
 * the blank line. It then looks up the answer set for that path and writes the headers. After
 * that, gonder sends the body in pieces, bounded by the pause offsets and the drop point. While a
 * socket sits idle at a pause, bekliyor reports true, and devamEt moves each paused answer on.
 */
#include "uygulama/tls_sunucusu.h"

#include <QFile>
#include <QProcess>
#include <QSslKey>
#include <QSslSocket>
#include <QTemporaryDir>

#include <algorithm>
#include <stdexcept>

namespace {

struct Kimlik {
    QSslCertificate sertifika;
    QSslKey anahtar;
};

// Made once per test process.
const Kimlik& kimlik()
{
    // Static local initialization runs the lambda once. If it throws, the next call tries again.
    // The temporary folder is deleted when the lambda returns, after both files have been read
    // into memory.
    static const Kimlik tek = [] {
        QTemporaryDir klasor;
        const QString anahtarYolu = klasor.filePath(QStringLiteral("anahtar.pem"));
        const QString sertifikaYolu = klasor.filePath(QStringLiteral("sertifika.pem"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                       QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                       QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"),
                       QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost"), QStringLiteral("-keyout"),
                       anahtarYolu, QStringLiteral("-out"), sertifikaYolu});
        // Gives openssl up to 30 seconds. A timeout or a nonzero exit code both stop the test run
        // with an exception.
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
            throw std::runtime_error("openssl could not make the test certificate");
        QFile a(anahtarYolu), s(sertifikaYolu);
        if (!a.open(QIODevice::ReadOnly) || !s.open(QIODevice::ReadOnly))
            throw std::runtime_error("the test certificate can't be read");
        // The key is read as EC, matching the "-newkey ec" request above.
        Kimlik k{QSslCertificate(s.readAll(), QSsl::Pem), QSslKey(a.readAll(), QSsl::Ec, QSsl::Pem)};
        if (k.sertifika.isNull() || k.anahtar.isNull())
            throw std::runtime_error("the test certificate is invalid");
        return k;
    }();
    return tek;
}

// HTTP reason phrases for the status codes the tests use. Any other code gets the fixed text
// "Durum".
QByteArray durumMetni(int durum)
{
    switch (durum) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    default:
        return "Durum";
    }
}

}  // namespace

TlsSunucusu::TlsSunucusu()
{
    QSslConfiguration ayar = QSslConfiguration::defaultConfiguration();
    ayar.setLocalCertificate(kimlik().sertifika);
    ayar.setPrivateKey(kimlik().anahtar);
    // Clients send no certificate, so the server does not ask for one.
    ayar.setPeerVerifyMode(QSslSocket::VerifyNone);
    _sunucu.setSslConfiguration(ayar);
    connect(&_sunucu, &QTcpServer::pendingConnectionAvailable, this, &TlsSunucusu::baglandi);
    // Port 0 lets the system pick a free port; port() reports the chosen one.
    if (!_sunucu.listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("the test server can't listen");
}

TlsSunucusu::~TlsSunucusu()
{
    // A socket already deleted after disconnecting has a null QPointer, so it is skipped.
    for (auto& akis : _akislar) {
        if (akis->soket)
            akis->soket->abort();
    }
}

QSslConfiguration TlsSunucusu::istemciAyari()
{
    QSslConfiguration ayar = QSslConfiguration::defaultConfiguration();
    ayar.addCaCertificate(kimlik().sertifika);
    return ayar;
}

QString TlsSunucusu::adres(const QString& yol, const QString& sunucu) const
{
    return QStringLiteral("https://%1:%2%3").arg(sunucu).arg(port()).arg(yol);
}

bool TlsSunucusu::bekliyor() const
{
    for (const auto& akis : _akislar) {
        // An answer counts as waiting only if three things hold: its request was read, it is
        // stopped exactly at its current pause offset, and both the plain and the encrypted write
        // buffers are empty.
        if (akis->soket && akis->basladi && akis->durak < akis->yanit.duraklar.size() &&
            akis->gonderilen == akis->yanit.duraklar[akis->durak] && akis->soket->bytesToWrite() == 0 &&
            akis->soket->encryptedBytesToWrite() == 0)
            return true;
    }
    return false;
}

void TlsSunucusu::devamEt()
{
    for (auto& akis : _akislar) {
        if (akis->soket && akis->basladi && akis->durak < akis->yanit.duraklar.size() &&
            akis->gonderilen == akis->yanit.duraklar[akis->durak]) {
            // Moving past the last pause makes gonder send up to the end of the body, or up to
            // kapatAt.
            ++akis->durak;
            gonder(*akis);
        }
    }
}

void TlsSunucusu::baglandi()
{
    // Takes every pending connection, not just one.
    while (QTcpSocket* baglanti = _sunucu.nextPendingConnection()) {
        auto* soket = static_cast<QSslSocket*>(baglanti);
        soket->setParent(this);
        auto akis = std::make_unique<Akis>();
        akis->soket = soket;
        Akis* a = akis.get();
        // unique_ptr keeps each Akis at a fixed address as the vector grows, so the raw pointer
        // captured below stays valid.
        _akislar.push_back(std::move(akis));
        connect(soket, &QSslSocket::readyRead, this, [this, a] { oku(*a); });
        connect(soket, &QSslSocket::disconnected, soket, &QObject::deleteLater);
        // Reads at once, in case request bytes arrived before the readyRead connection existed.
        oku(*a);
    }
}

void TlsSunucusu::oku(Akis& akis)
{
    // After the headers are written, further reads on this connection are ignored.
    if (akis.basladi || !akis.soket)
        return;
    akis.istek += akis.soket->readAll();
    if (!akis.istek.contains("\r\n\r\n"))
        return;
    // "GET /yol HTTP/1.1"
    const QList<QByteArray> ilkSatir = akis.istek.left(akis.istek.indexOf("\r\n")).split(' ');
    // The path is the second token of the request line. A line with fewer tokens counts as the
    // empty path.
    const QString yol = ilkSatir.size() >= 2 ? QString::fromLatin1(ilkSatir[1]) : QString();
    // Requests are counted even for paths that have no answer set.
    ++_sayilar[yol];
    akis.basladi = true;
    akis.yanit = _yanitlar.value(yol, Yanit(404, "yok"));

    QByteArray bas = "HTTP/1.1 " + QByteArray::number(akis.yanit.durum) + ' ' + durumMetni(akis.yanit.durum) + "\r\n";
    for (const auto& [ad, deger] : akis.yanit.basliklar)
        bas += ad + ": " + deger + "\r\n";
    // Without Content-Length, the client can find the end of the body only when the connection
    // closes.
    if (!akis.yanit.uzunlukYok)
        bas += "Content-Length: " + QByteArray::number(akis.yanit.govde.size()) + "\r\n";
    bas += "Connection: close\r\n\r\n";
    akis.soket->write(bas);
    gonder(akis);
}

void TlsSunucusu::gonder(Akis& akis)
{
    const Yanit& y = akis.yanit;
    // Example: with a body of 100 bytes, pauses {40} and kapatAt -1, the first call sends bytes
    // 0–39 and stops. devamEt then sends the other 60 and disconnects. With kapatAt 30, the first
    // call sends 30 bytes and disconnects.
    qint64 son = akis.durak < y.duraklar.size() ? y.duraklar[akis.durak] : y.govde.size();
    if (y.kapatAt >= 0)
        son = std::min(son, y.kapatAt);
    akis.soket->write(y.govde.mid(akis.gonderilen, son - akis.gonderilen));
    akis.gonderilen = son;
    if (son == y.govde.size() || son == y.kapatAt)
        akis.soket->disconnectFromHost();
}
