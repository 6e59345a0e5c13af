// What DLNA renderers fetch: the photos of photo mode, the looping test clip
// and the live MPEG-TS stream.

#include "altyapi/zamanlayici.h"
#include "yayin/http_istek.h"
#include "yayin/http_yanit.h"
#include "yayin/kare_sunucusu.h"

#include <QSet>
#include <QTcpSocket>

#include <algorithm>
#include <memory>

namespace {

QByteArray tsBasi(const QByteArray& tur)
{
    return "HTTP/1.1 200 OK\r\n"
           "Content-Type: " + tur + "\r\n"
           "Accept-Ranges: none\r\n"
           "contentFeatures.dlna.org: DLNA.ORG_OP=00;DLNA.ORG_CI=0;DLNA.ORG_FLAGS=01700000000000000000000000000000\r\n"
           "transferMode.dlna.org: Streaming\r\n"
           "Cache-Control: no-cache\r\n"
           "Connection: close\r\n\r\n";
}

constexpr qsizetype tsPaketi = 188;

// Flags a transport packet as discontinuous: in its adaptation field, or in
// one made of two bytes of a table's trailing stuffing. Other packets stay
// as they are.
void kesintiIsaretle(QByteArray& paket)
{
    const int alanDenetimi = (static_cast<uchar>(paket[3]) >> 4) & 3;
    if ((alanDenetimi & 2) && static_cast<uchar>(paket[4]) >= 1) {
        paket[5] = static_cast<char>(paket[5] | 0x80);
        return;
    }
    const bool tabloBasi = static_cast<uchar>(paket[1]) & 0x40;
    if (alanDenetimi == 1 && tabloBasi && paket.endsWith("\xFF\xFF")) {
        paket[3] = static_cast<char>(paket[3] | 0x20);
        paket = paket.left(4) + QByteArray("\x01\x80", 2) + paket.mid(4, tsPaketi - 6);
    }
}

// The clip's start as sent after each wrap, whose continuity counters and
// clock jump back: up to the first packet of each of its PIDs, that packet
// flagged discontinuous. Empty for a clip that is no transport stream.
QByteArray sarmaBasi(const QByteArray& klip)
{
    if (klip.isEmpty() || klip.size() % tsPaketi != 0)
        return {};
    const auto pid = [&](qsizetype i) {
        return (static_cast<uchar>(klip[i + 1]) & 0x1F) << 8 | static_cast<uchar>(klip[i + 2]);
    };
    constexpr int bosPid = 0x1FFF;
    QSet<int> pidler;
    for (qsizetype i = 0; i < klip.size(); i += tsPaketi) {
        if (klip[i] != 0x47)
            return {};
        if (pid(i) != bosPid)
            pidler.insert(pid(i));
    }
    QByteArray bas;
    QSet<int> isaretli;
    for (qsizetype i = 0; isaretli.size() < pidler.size(); i += tsPaketi) {
        QByteArray paket = klip.mid(i, tsPaketi);
        if (pid(i) != bosPid && !isaretli.contains(pid(i))) {
            isaretli.insert(pid(i));
            kesintiIsaretle(paket);
        }
        bas += paket;
    }
    return bas;
}

// "/canli.ts": the clip at a twentieth of its length per second, after a head
// start of two seconds' worth, wrapping from its end to its start without a
// gap, each wrap marked as a discontinuity. It lives on its socket and ends
// with the connection.
class KlipDongusu : public QObject {
public:
    static constexpr qint64 parcaBayti = 150 * 188;
    static constexpr qint64 beklemeMs = 40;

    KlipDongusu(QTcpSocket* soket, QByteArray klip, std::shared_ptr<int> akislar)
        : QObject(soket),
          _soket(soket),
          _klip(std::move(klip)),
          _sarmaBasi(sarmaBasi(_klip)),
          _akislar(std::move(akislar)),
          _baslangic(Zamanlayici::ben().simdi())
    {
        ++*_akislar;
        connect(soket, &QTcpSocket::bytesWritten, this, [this] { _yazildi(); });
        connect(soket, &QTcpSocket::disconnected, this, [this] { _bitir(); });
        connect(soket, &QTcpSocket::errorOccurred, this, [this] { _bitir(); });
    }
    ~KlipDongusu() override { _say(); }

    void adim()
    {
        if (_bitti || _yoldaki > 0)
            return;
        const qint64 uzunluk = _klip.size();
        const double gecenSn = static_cast<double>(Zamanlayici::ben().simdi() - _baslangic) / 1000.0;
        if (static_cast<double>(_gonderilen) >= static_cast<double>(uzunluk) / 20.0 * (gecenSn + 2.0)) {
            _sayac.birKez(beklemeMs, [this] { adim(); });
            return;
        }
        const QByteArray& kaynak = _sarildi && _ofset < _sarmaBasi.size() ? _sarmaBasi : _klip;
        const qint64 son = std::min(_ofset + parcaBayti, static_cast<qint64>(kaynak.size()));
        // A view of the clip: the socket keeps it without a copy, and the
        // clip outlives the socket's buffer because this object does.
        if (_soket->write(QByteArray::fromRawData(kaynak.constData() + _ofset, son - _ofset)) < 0) {
            _bitir();
            return;
        }
        _yoldaki = son - _ofset;
        _sarildi = _sarildi || son == uzunluk;
        _ofset = son == uzunluk ? 0 : son;
        // A viewer that stopped reading would hold the connection for ever.
        _sayac.birKez(KareSunucusu::klipDurmaSiniriMs, [this] { _bitir(); });
    }

private:
    void _yazildi()
    {
        if (_bitti || _yoldaki == 0 || _soket->bytesToWrite() > 0)
            return;
        _gonderilen += _yoldaki;
        _yoldaki = 0;
        _sayac.iptal();
        adim();
    }

    void _bitir()
    {
        if (_bitti)
            return;
        _bitti = true;
        _sayac.iptal();
        _say();
        _soket->abort();
        _soket->deleteLater();
    }

    // The stream leaves the route's count once.
    void _say()
    {
        if (_sayildi)
            return;
        _sayildi = true;
        --*_akislar;
    }

    QTcpSocket* _soket;
    QByteArray _klip;
    QByteArray _sarmaBasi;
    std::shared_ptr<int> _akislar;
    qint64 _baslangic;
    qint64 _ofset = 0;
    qint64 _gonderilen = 0;
    qint64 _yoldaki = 0;  // written, not yet flushed
    bool _sarildi = false;
    bool _bitti = false;
    bool _sayildi = false;
    Sayac _sayac;
};

}  // namespace

std::optional<QString> KareSunucusu::tvAdresiEkle(const QByteArray& jpeg)
{
    if (!_httpSunucu || !ip)
        return std::nullopt;
    const QString kimlik = _fotolar.ekle(jpeg);
    return QStringLiteral("http://%1:%2/f/%3.jpg").arg(urlAdresi(*ip)).arg(*port()).arg(kimlik);
}

void KareSunucusu::_tvKaresi(QTcpSocket* soket, const HttpIstek& istek, QString kimlik)
{
    const std::optional<QByteArray> foto = _fotolar.bul(kimlik.remove(QStringLiteral(".jpg")));
    if (!foto || bekleyenBayt() + foto->size() > ayarlar.yanitBellegi) {
        _yanitla(soket, istek, HttpYanit::bos(foto ? 503 : 404));
        return;
    }
    soket->write("HTTP/1.0 200 OK\r\n"
                 "Content-Type: image/jpeg\r\n"
                 "Content-Length: " + QByteArray::number(foto->size()) + "\r\n"
                 "Accept-Ranges: none\r\n"
                 "contentFeatures.dlna.org: DLNA.ORG_PN=JPEG_LRG;DLNA.ORG_OP=00;"
                 "DLNA.ORG_FLAGS=00d00000000000000000000000000000\r\n"
                 "transferMode.dlna.org: Interactive\r\n"
                 "Connection: close\r\n\r\n");
    if (istek.yontem != "HEAD")
        soket->write(*foto);
    soket->disconnectFromHost();
}

void KareSunucusu::_canliAkis(QTcpSocket* soket, const HttpIstek& istek)
{
    // An empty clip would never send a byte and keep the loop waiting.
    if (!testKlibi || testKlibi->isEmpty()) {
        _yanitla(soket, istek, HttpYanit::bos(404));
        return;
    }
    const bool bas = istek.yontem == "HEAD";
    if (!bas && *_canliAkislari >= ayarlar.canliAkisSiniri) {
        _yanitla(soket, istek, HttpYanit::bos(503));
        return;
    }
    const QByteArray tur = istek.sorguDegeri(QStringLiteral("m")) == QStringLiteral("b") ? "video/vnd.dlna.mpeg-tts"
                                                                                         : "video/mpeg";
    if (soket->write(tsBasi(tur)) < 0 || bas) {
        soket->disconnectFromHost();
        return;
    }
    // The loop's own stall limit holds it, not the answer's deadline.
    _sureyiKaldir(soket);
    (new KlipDongusu(soket, *testKlibi, _canliAkislari))->adim();
}

void KareSunucusu::_kodluAkis(QTcpSocket* soket, const HttpIstek& istek)
{
    if (soket->write(tsBasi("video/mpeg")) < 0) {
        soket->abort();
        soket->deleteLater();
        return;
    }
    if (istek.yontem == "HEAD") {
        soket->disconnectFromHost();
        return;
    }
    // The viewer lives by the busy rule and the cap of two, not by a deadline.
    _sureyiKaldir(soket);
    _ts.ekle(soket);
    if (tsIstemciKancasi)
        tsIstemciKancasi();
}
