/*
 * Raw test clients for the server over loopback TCP. hamIstek writes a request in pieces, waits
 * for the server to close, and yanitiCoz splits the bytes into status, lowercased headers and
 * body. MjpegIstemcisi, AkisIstemcisi and WsIstemcisi keep their socket open and parse what
 * arrives on each readyRead, so a test can watch a stream while it runs. The first two can pause
 * reading, which lets the server's sends back up. saatleBekle alternates real event handling with
 * steps of the virtual clock.
 */
#include "ham_istemci.h"

#include "altyapi/sanal_saat.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QHostAddress>
#include <QRandomGenerator>

// Before each clock step it gives the event loop 5 ms, so the timers a step fires and the network
// work they start both get to run; one last check follows the final step. With enFazlaMs 1000 and
// adimMs 100, the clock moves at most ten times.
bool saatleBekle(SanalSaat& saat, const std::function<bool()>& kosul, qint64 enFazlaMs, qint64 adimMs)
{
    for (qint64 gecen = 0; gecen < enFazlaMs; gecen += adimMs) {
        if (olanaKadarBekle(kosul, 5))
            return true;
        saat.ilerlet(adimMs);
    }
    return olanaKadarBekle(kosul, 5);
}

// yanitiCoz stores header names lowercased, so the asked name is lowered too; with duplicate
// headers, only the first value is returned.
std::optional<QByteArray> HamYanit::baslik(const QByteArray& ad) const
{
    for (const auto& [alan, deger] : basliklar)
        if (alan == ad.toLower())
            return deger;
    return std::nullopt;
}

std::set<QByteArray> HamYanit::baslikAdlari() const
{
    std::set<QByteArray> adlar;
    for (const auto& [alan, deger] : basliklar)
        adlar.insert(alan);
    return adlar;
}

HamYanit yanitiCoz(const QByteArray& ham)
{
    HamYanit yanit;
    yanit.ham = ham;
    const qsizetype bitis = ham.indexOf("\r\n\r\n");
    // Without the blank line that ends the head, only the raw bytes are kept and geldi stays
    // false.
    if (bitis < 0)
        return yanit;
    // Splitting on '\n' leaves a '\r' at each line's end; trimmed() removes it.
    const QList<QByteArray> satirlar = ham.left(bitis).split('\n');
    const QList<QByteArray> durumSatiri = satirlar.first().trimmed().split(' ');
    if (durumSatiri.size() < 2 || !durumSatiri[0].startsWith("HTTP/1."))
        return yanit;
    yanit.geldi = true;
    yanit.durum = durumSatiri[1].toInt();
    for (qsizetype i = 1; i < satirlar.size(); ++i) {
        const qsizetype ikiNokta = satirlar[i].indexOf(':');
        // Lines with no colon, or with the colon first, are skipped.
        if (ikiNokta > 0)
            yanit.basliklar.emplace_back(satirlar[i].left(ikiNokta).trimmed().toLower(),
                                         satirlar[i].mid(ikiNokta + 1).trimmed());
    }
    // The body is everything after the head, not limited by Content-Length, which is why the
    // caller reads until the connection closes.
    yanit.govde = ham.mid(bitis + 4);
    return yanit;
}

// Binding to kaynak first makes the server see that source address. The result is empty if the
// connection is not made in time.
HamYanit hamIstek(quint16 port, const std::vector<QByteArray>& parcalar, const QHostAddress& kaynak)
{
    QTcpSocket soket;
    QByteArray gelen;
    bool kapandi = false;
    QObject::connect(&soket, &QTcpSocket::readyRead, [&] {
        if (soket.isOpen())
            gelen += soket.readAll();
    });
    QObject::connect(&soket, &QTcpSocket::disconnected, [&] { kapandi = true; });
    soket.bind(kaynak);
    soket.connectToHost(QHostAddress::LocalHost, port);
    if (!olanaKadarBekle([&] { return soket.state() == QAbstractSocket::ConnectedState; }))
        return {};
    for (const QByteArray& parca : parcalar) {
        soket.write(parca);
        soket.flush();
        // Let the server see this piece on its own.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // The answer is read until the server closes. If the wait runs out instead, whatever has
    // arrived is parsed anyway.
    olanaKadarBekle([&] { return kapandi || soket.state() == QAbstractSocket::UnconnectedState; });
    if (soket.isOpen())
        gelen += soket.readAll();
    // The lambdas capture the locals gelen and kapandi, which are destroyed before the socket;
    // disconnecting first keeps the socket's own teardown from calling into them.
    soket.disconnect();
    return yanitiCoz(gelen);
}

HamYanit istek(quint16 port, const QByteArray& hedef, const QByteArray& yontem)
{
    // A request with only a Host header and no body.
    return hamIstek(port, {yontem + ' ' + hedef + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"});
}

MjpegIstemcisi::MjpegIstemcisi(quint16 port, const QByteArray& hedef)
{
    QObject::connect(&soket, &QTcpSocket::readyRead, [this] { _oku(); });
    QObject::connect(&soket, &QTcpSocket::disconnected, [this] {
        _oku();
        kapandi = true;
    });
    soket.connectToHost(QHostAddress::LocalHost, port);
    // QTcpSocket holds the written bytes until the connection is up, so the request can be queued
    // right after connectToHost.
    soket.write("GET " + hedef + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
}

MjpegIstemcisi::~MjpegIstemcisi()
{
    soket.disconnect();
}

void MjpegIstemcisi::okumayiDurdur()
{
    // A read buffer size of 1 doubles as the pause flag: while it is set, _oku reads nothing, so
    // the data stays in the socket and the server's writes back up.
    soket.setReadBufferSize(1);
}

void MjpegIstemcisi::okumayaDevam()
{
    // Zero removes the limit; reading resumes at once with the bytes that piled up.
    soket.setReadBufferSize(0);
    _oku();
}

void MjpegIstemcisi::_oku()
{
    if (soket.readBufferSize() == 1 || !soket.isOpen())
        return;
    _tampon += soket.readAll();
    // The HTTP head is taken once, and the rest of the buffer is parsed as multipart parts.
    if (baslikBlogu.isEmpty()) {
        const qsizetype bitis = _tampon.indexOf("\r\n\r\n");
        if (bitis < 0)
            return;
        baslikBlogu = _tampon.left(bitis + 4);
        _tampon.remove(0, bitis + 4);
    }
    const QByteArray onek = "--kare\r\nContent-Type: image/jpeg\r\nContent-Length: ";
    while (!_tampon.isEmpty()) {
        // A short buffer that still matches the start of the prefix waits for more bytes; any
        // other start sets bicimHatasi.
        if (_tampon.size() < onek.size() && onek.startsWith(_tampon))
            return;
        if (!_tampon.startsWith(onek)) {
            bicimHatasi = true;
            return;
        }
        const qsizetype satirSonu = _tampon.indexOf("\r\n\r\n", onek.size());
        if (satirSonu < 0)
            return;
        bool sayi = false;
        const qsizetype uzunluk = _tampon.mid(onek.size(), satirSonu - onek.size()).toLongLong(&sayi);
        if (!sayi) {
            bicimHatasi = true;
            return;
        }
        const qsizetype veriBasi = satirSonu + 4;
        // A whole part must be present: the prefix, e.g. "5\r\n\r\n", 5 JPEG bytes and the closing
        // "\r\n".
        if (_tampon.size() < veriBasi + uzunluk + 2)
            return;
        // A wrong trailer is flagged, but the frame is still kept and consumed.
        if (_tampon.mid(veriBasi + uzunluk, 2) != "\r\n")
            bicimHatasi = true;
        kareler.push_back(_tampon.mid(veriBasi, uzunluk));
        _tampon.remove(0, veriBasi + uzunluk + 2);
    }
}

AkisIstemcisi::AkisIstemcisi(quint16 port, const QByteArray& hedef, const QByteArray& yontem, int alisTamponu)
{
    QObject::connect(&soket, &QTcpSocket::readyRead, [this] { _oku(); });
    QObject::connect(&soket, &QTcpSocket::disconnected, [this] {
        _oku();
        kapandi = true;
    });
    // A positive alisTamponu sets a small kernel receive buffer, so the server's sends stall
    // sooner when reading is paused.
    if (alisTamponu > 0) {
        // Bound first, so the socket exists to take the option.
        soket.bind(QHostAddress(QHostAddress::LocalHost));
        soket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, alisTamponu);
    }
    soket.connectToHost(QHostAddress::LocalHost, port);
    soket.write(yontem + ' ' + hedef + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
}

AkisIstemcisi::~AkisIstemcisi()
{
    soket.disconnect();
}

void AkisIstemcisi::okumayiDurdur()
{
    soket.setReadBufferSize(1);
}

void AkisIstemcisi::okumayaDevam()
{
    soket.setReadBufferSize(0);
    _oku();
}

void AkisIstemcisi::_oku()
{
    if (soket.readBufferSize() == 1 || !soket.isOpen())
        return;
    const QByteArray gelen = soket.readAll();
    // Once the head is complete, every byte goes to govde as it arrives, with no chunk decoding.
    if (_basBitti) {
        govde += gelen;
        return;
    }
    bas += gelen;
    const qsizetype bitis = bas.indexOf("\r\n\r\n");
    if (bitis < 0)
        return;
    _basBitti = true;
    // Bytes after the blank line that came in the same read belong to the body; bas keeps only the
    // head and its blank line.
    govde += bas.mid(bitis + 4);
    bas.truncate(bitis + 4);
}

WsIstemcisi::WsIstemcisi(quint16 port, const QHostAddress& kaynak)
{
    QObject::connect(&soket, &QTcpSocket::readyRead, [this] { _oku(); });
    QObject::connect(&soket, &QTcpSocket::disconnected, [this] {
        _oku();
        kapandi = true;
    });
    // A server that turns the connection away at once may reset it before
    // the connect is seen done: that ends it too.
    QObject::connect(&soket, &QTcpSocket::errorOccurred, [this] {
        if (soket.state() == QAbstractSocket::UnconnectedState)
            kapandi = true;
    });
    soket.bind(kaynak);
    soket.connectToHost(QHostAddress::LocalHost, port);
    // The constructor blocks until the socket connects or is turned away.
    olanaKadarBekle([this] { return soket.state() == QAbstractSocket::ConnectedState || kapandi; });
}

WsIstemcisi::~WsIstemcisi()
{
    soket.disconnect();
}

QByteArray WsIstemcisi::elSikisma(const QByteArray& yol)
{
    // Four 32-bit random values fill the 16 key bytes. The key is kept in _anahtar for
    // yukseltildi, and the request is returned, not sent.
    QByteArray rastgele(16, '\0');
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(rastgele.data()), 4);
    _anahtar = rastgele.toBase64();
    return "GET " + yol + " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
           "Sec-WebSocket-Key: " + _anahtar + "\r\nSec-WebSocket-Version: 13\r\n\r\n";
}

// The first byte holds the final flag (0x80) and the opcode. The second byte sets the mask bit and
// holds the length: seven bits, or 126 with 16 bits, or 127 with 64 bits, big-endian. For 300
// bytes the length bytes are 0xFE, 0x01, 0x2C. Four random mask bytes follow and are also returned
// through maske.
QByteArray WsIstemcisi::cerceveBasi(int opkod, quint64 uzunluk, bool son, QByteArray* maske)
{
    QByteArray bas;
    bas.append(static_cast<char>((son ? 0x80 : 0) | opkod));
    if (uzunluk < 126) {
        bas.append(static_cast<char>(0x80 | uzunluk));
    } else if (uzunluk <= 0xFFFF) {
        bas.append(static_cast<char>(0x80 | 126));
        bas.append(static_cast<char>(uzunluk >> 8));
        bas.append(static_cast<char>(uzunluk & 0xFF));
    } else {
        bas.append(static_cast<char>(0x80 | 127));
        for (int i = 7; i >= 0; --i)
            bas.append(static_cast<char>((uzunluk >> (8 * i)) & 0xFF));
    }
    maske->resize(4);
    const quint32 m = QRandomGenerator::global()->generate();
    for (int i = 0; i < 4; ++i)
        (*maske)[i] = static_cast<char>((m >> (8 * i)) & 0xFF);
    return bas + *maske;
}

QByteArray WsIstemcisi::cerceve(int opkod, const QByteArray& veri, bool son)
{
    QByteArray maske;
    QByteArray cikti = cerceveBasi(opkod, static_cast<quint64>(veri.size()), son, &maske);
    QByteArray maskeli = veri;
    // Each payload byte is XORed with mask byte i % 4, as WebSocket requires for client frames.
    for (qsizetype i = 0; i < maskeli.size(); ++i)
        maskeli[i] = static_cast<char>(maskeli[i] ^ maske[i % 4]);
    return cikti + maskeli;
}

void WsIstemcisi::yaz(const QByteArray& bayt)
{
    soket.write(bayt);
    soket.flush();
}

bool WsIstemcisi::yukseltildi()
{
    olanaKadarBekle([this] { return !yanitBasi.isEmpty() || kapandi; });
    const HamYanit yanit = yanitiCoz(yanitBasi);
    // The expected accept value is the base64 SHA-1 of the key joined to the fixed WebSocket GUID.
    const QByteArray beklenen =
        QCryptographicHash::hash(_anahtar + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1)
            .toBase64();
    kabulDogru = yanit.baslik("sec-websocket-accept") == beklenen;
    // This is true only for a 101 status with a matching accept; kabulDogru keeps the header check
    // on its own.
    return yanit.durum == 101 && kabulDogru;
}

void WsIstemcisi::_oku()
{
    if (soket.isOpen())
        _tampon += soket.readAll();
    if (yanitBasi.isEmpty()) {
        const qsizetype bitis = _tampon.indexOf("\r\n\r\n");
        if (bitis < 0)
            return;
        yanitBasi = _tampon.left(bitis + 4);
        _tampon.remove(0, bitis + 4);
    }
    // Frames from the server are parsed with no mask key; the mask bit in the second byte is
    // dropped by & 0x7F.
    while (_tampon.size() >= 2) {
        const auto b0 = static_cast<quint8>(_tampon[0]);
        const auto b1 = static_cast<quint8>(_tampon[1]);
        quint64 uzunluk = b1 & 0x7F;
        qsizetype bas = 2;
        if (uzunluk == 126) {
            if (_tampon.size() < 4)
                return;
            uzunluk = (static_cast<quint8>(_tampon[2]) << 8) | static_cast<quint8>(_tampon[3]);
            bas = 4;
        } else if (uzunluk == 127) {
            if (_tampon.size() < 10)
                return;
            uzunluk = 0;
            for (int i = 0; i < 8; ++i)
                uzunluk = (uzunluk << 8) | static_cast<quint8>(_tampon[2 + i]);
            bas = 10;
        }
        // It waits until the whole payload is buffered before taking the frame.
        if (static_cast<quint64>(_tampon.size() - bas) < uzunluk)
            return;
        // Each frame is stored with its final flag, its opcode (the low four bits) and its
        // payload.
        cerceveler.push_back({(b0 & 0x80) != 0, b0 & 0x0F, _tampon.mid(bas, static_cast<qsizetype>(uzunluk))});
        _tampon.remove(0, bas + static_cast<qsizetype>(uzunluk));
    }
}
