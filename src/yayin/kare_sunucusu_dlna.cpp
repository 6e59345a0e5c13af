// What DLNA renderers fetch: the photos of photo mode, the looping test clip
// and the live MPEG-TS stream.

#include "altyapi/zamanlayici.h"
#include "yayin/http_istek.h"
#include "yayin/http_yanit.h"
#include "yayin/kare_sunucusu.h"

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

// "/canli.ts": the clip at a twentieth of its length per second, after a head
// start of two seconds' worth, wrapping from its end to its start without a
// gap. It lives on its socket and ends with the connection.
class KlipDongusu : public QObject {
public:
    static constexpr qint64 parcaBayti = 150 * 188;
    static constexpr qint64 beklemeMs = 40;

    KlipDongusu(QTcpSocket* soket, QByteArray klip, std::shared_ptr<int> akislar)
        : QObject(soket),
          _soket(soket),
          _klip(std::move(klip)),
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
        const qint64 son = std::min(_ofset + parcaBayti, uzunluk);
        // A view of the clip: the socket keeps it without a copy, and the
        // clip outlives the socket's buffer because this object does.
        if (_soket->write(QByteArray::fromRawData(_klip.constData() + _ofset, son - _ofset)) < 0) {
            _bitir();
            return;
        }
        _yoldaki = son - _ofset;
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
    std::shared_ptr<int> _akislar;
    qint64 _baslangic;
    qint64 _ofset = 0;
    qint64 _gonderilen = 0;
    qint64 _yoldaki = 0;  // written, not yet flushed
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
