// TV frames, the MJPEG streams, sound events for the TV page and the stream test.

#include "altyapi/zamanlayici.h"
#include "yayin/http_istek.h"
#include "yayin/http_yanit.h"
#include "yayin/kare_sunucusu.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTcpSocket>

#include <algorithm>
#include <cmath>

struct KareSunucusu::TvAkisIstemci {
    QPointer<QTcpSocket> soket;
    bool mesgul = false;  // a part is written and not yet flushed
    qint64 saat = 0;      // monotonic ms when the last part began
    bool kaldirildi = false;
    QString anahtar;  // the request's "t", by which its page asks after it
};

namespace {

const QByteArray mjpegBasi =
    "HTTP/1.0 200 OK\r\n"
    "Content-Type: multipart/x-mixed-replace; boundary=kare\r\n"
    "Cache-Control: no-store\r\n"
    "Pragma: no-cache\r\n"
    "Connection: close\r\n\r\n";

// One part of the stream: its head, the JPEG, CRLF. False when the socket refused.
bool parcaYaz(QTcpSocket* soket, const QByteArray& jpeg)
{
    const QByteArray bas = "--kare\r\nContent-Type: image/jpeg\r\nContent-Length: "
                           + QByteArray::number(jpeg.size()) + "\r\n\r\n";
    return soket->write(bas) >= 0 && soket->write(jpeg) >= 0 && soket->write("\r\n", 2) >= 0;
}

// The synthetic stream of "/akis-test.mjpg": a frame, its flush, a pause, for
// at most 90 s. It lives on its socket and dies with it.
class AkisTesti : public QObject {
public:
    AkisTesti(QTcpSocket* soket, qint64 beklemeMs, std::shared_ptr<int> acikAkislar)
        : QObject(soket),
          _soket(soket),
          _beklemeMs(beklemeMs),
          _baslangic(Zamanlayici::ben().simdi()),
          _acikAkislar(std::move(acikAkislar))
    {
        ++*_acikAkislar;
        connect(soket, &QTcpSocket::disconnected, this, [this] {
            _bitti = true;
            _sayac.iptal();
            _sure.iptal();
        });
        connect(soket, &QTcpSocket::bytesWritten, this, [this] { _yazildi(); });
        // The 90 s hold also for a client that never reads, whose flush never ends.
        _sure.birKez(KareSunucusu::testAkisiSuresiMs, [this] { bitir(); });
    }
    ~AkisTesti() override { --*_acikAkislar; }

    void kareYaz()
    {
        if (_bitti)
            return;
        const qint64 gecen = Zamanlayici::ben().simdi() - _baslangic;
        if (gecen >= KareSunucusu::testAkisiSuresiMs || !parcaYaz(_soket, KareSunucusu::testKaresi(_no, gecen))) {
            bitir();
            return;
        }
        _bekliyor = true;
        ++_no;
    }

    void bitir()
    {
        _bitti = true;
        _sayac.iptal();
        _sure.iptal();
        // A part still unsent would keep a graceful close waiting on the client.
        if (_soket->bytesToWrite() > 0)
            _soket->abort();
        else
            _soket->disconnectFromHost();
    }

private:
    void _yazildi()
    {
        if (!_bekliyor || _bitti || _soket->bytesToWrite() > 0)
            return;
        _bekliyor = false;
        _sayac.birKez(_beklemeMs, [this] { kareYaz(); });
    }

    QTcpSocket* _soket;
    qint64 _beklemeMs;
    qint64 _baslangic;
    std::shared_ptr<int> _acikAkislar;
    qint64 _no = 0;
    bool _bekliyor = false;
    bool _bitti = false;
    Sayac _sayac;
    Sayac _sure;
};

}  // namespace

void KareSunucusu::yeniKare(const QByteArray& jpeg)
{
    _sonKare = jpeg;
    ++_kareNo;
    const qint64 simdi = Zamanlayici::ben().simdi();
    // A copy: removing a client during the walk must not disturb it.
    const auto istemciler = _mjpegIstemcileri;
    for (const auto& istemci : istemciler) {
        if (istemci->kaldirildi)
            continue;
        if (!istemci->mesgul)
            _tvAkisYaz(istemci);
        else if (simdi - istemci->saat > mesgulSiniriMs)
            _tvAkisKaldir(istemci);
    }
}

void KareSunucusu::kareyiBirak()
{
    _sonKare.reset();
    ++_kareDonemi;
}

bool KareSunucusu::webAnaEkranAktif() const
{
    if (!_mjpegIstemcileri.empty())
        return true;
    return _tvSayfaZamani && (Zamanlayici::ben().simdi() - *_tvSayfaZamani) / 1000 < izleyiciPenceresiSn;
}

void KareSunucusu::sesOlayiEkle(const QString& dosya, double ses, int ms)
{
    if (!webAnaEkranAktif())
        return;
    const double yuzde = std::isfinite(ses) ? std::clamp(ses * 100.0, 0.0, 100.0) : 0.0;
    _sesOlaylari.push_back({++_sesSayac, dosya, static_cast<int>(std::lround(yuzde)), ms});
    if (_sesOlaylari.size() > static_cast<std::size_t>(sesOlayiSiniri))
        _sesOlaylari.pop_front();
}

void KareSunucusu::_tekKare(QTcpSocket* soket, const HttpIstek& istek)
{
    if (!_sonKare) {
        _yanitla(soket, istek, HttpYanit::bos(404));
        return;
    }
    HttpYanit yanit;
    yanit.baslik("Content-Type", "image/jpeg")
        .baslik("Cache-Control", "no-store")
        .baslik("X-Kare-No", QByteArray::number(_kareNo));
    yanit.govde = *_sonKare;
    _yanitla(soket, istek, yanit);
}

void KareSunucusu::_tvAkisi(QTcpSocket* soket, const HttpIstek& istek)
{
    if (istek.yontem == "HEAD") {
        soket->write(mjpegBasi);
        soket->disconnectFromHost();
        return;
    }
    if (mjpegIstemciSayisi() >= ayarlar.tvAkisSiniri) {
        _yanitla(soket, istek, HttpYanit::bos(503));
        return;
    }
    // The stream lives by the busy rule of yeniKare, not by a deadline.
    _sureyiKaldir(soket);
    auto istemci = std::make_shared<TvAkisIstemci>();
    istemci->soket = soket;
    istemci->anahtar = istek.sorguDegeri(QStringLiteral("t")).value_or(QString());
    if (soket->write(mjpegBasi) < 0) {
        _tvAkisKaldir(istemci);
        return;
    }
    _mjpegIstemcileri.push_back(istemci);
    connect(soket, &QTcpSocket::disconnected, this, [this, istemci] { _tvAkisKaldir(istemci); });
    connect(soket, &QTcpSocket::errorOccurred, this, [this, istemci] { _tvAkisKaldir(istemci); });
    connect(soket, &QTcpSocket::bytesWritten, this, [istemci] {
        if (istemci->soket && istemci->soket->bytesToWrite() == 0)
            istemci->mesgul = false;
    });
    if (_sonKare)
        _tvAkisYaz(istemci);
}

void KareSunucusu::_tvAkisYaz(const std::shared_ptr<TvAkisIstemci>& istemci)
{
    istemci->mesgul = true;
    istemci->saat = Zamanlayici::ben().simdi();
    if (!istemci->soket || !parcaYaz(istemci->soket, *_sonKare))
        _tvAkisKaldir(istemci);
}

void KareSunucusu::_tvAkisKaldir(const std::shared_ptr<TvAkisIstemci>& istemci)
{
    if (istemci->kaldirildi)
        return;
    istemci->kaldirildi = true;
    std::erase(_mjpegIstemcileri, istemci);
    if (QTcpSocket* soket = istemci->soket) {
        soket->disconnect(this);
        soket->abort();
        soket->deleteLater();
    }
}

void KareSunucusu::_sesOlaylariYaz(QTcpSocket* soket, const HttpIstek& istek)
{
    qint64 son = -1;
    if (const std::optional<QString> deger = istek.sorguDegeri(QStringLiteral("son"))) {
        bool sayi = false;
        const qint64 okunan = deger->toLongLong(&sayi, 10);
        if (sayi)
            son = okunan;
    }
    Json liste = Json::array();
    if (son >= 0)
        for (const SesOlayi& olay : _sesOlaylari)
            if (olay.no > son)
                liste.push_back(Json::array({Json(olay.no), Json(olay.dosya), Json(olay.yuzde), Json(olay.ms)}));
    Json govde = Json::object();
    govde["n"] = _sesSayac;
    govde["o"] = std::move(liste);
    // A page whose stream was dropped (busy too long) is told, so it opens
    // another: a browser fires no error for a stream that ends after its
    // first frames, and would keep showing the last one.
    if (const std::optional<QString> akis = istek.sorguDegeri(QStringLiteral("akis")))
        govde["akis"] = std::any_of(_mjpegIstemcileri.begin(), _mjpegIstemcileri.end(),
                                    [&](const auto& istemci) { return istemci->anahtar == *akis; });

    HttpYanit yanit;
    yanit.baslik("Content-Type", "application/json; charset=utf-8").baslik("Cache-Control", "no-store");
    yanit.govde = QByteArray::fromStdString(jsonYaz(govde));
    _yanitla(soket, istek, yanit);
}

void KareSunucusu::_akisTestiYayinla(QTcpSocket* soket, const HttpIstek& istek)
{
    qint64 fps = 8;
    if (const std::optional<QString> deger = istek.sorguDegeri(QStringLiteral("fps"))) {
        bool sayi = false;
        const qint64 okunan = deger->toLongLong(&sayi, 10);
        if (sayi)
            fps = std::clamp<qint64>(okunan, 1, 20);
    }
    if (istek.yontem != "HEAD" && *_testAkislari >= ayarlar.testAkisSiniri) {
        _yanitla(soket, istek, HttpYanit::bos(503));
        return;
    }
    if (soket->write(mjpegBasi) < 0 || istek.yontem == "HEAD") {
        soket->disconnectFromHost();
        return;
    }
    _sureyiKaldir(soket);
    (new AkisTesti(soket, 1000 / fps, _testAkislari))->kareYaz();
}

QByteArray KareSunucusu::testKaresi(qint64 no, qint64 ms)
{
    QImage resim(640, 360, QImage::Format_RGB32);
    resim.fill(QColor(20, 24, 40));
    {
        QPainter boya(&resim);
        const int x = static_cast<int>((ms / 4) % 560);
        boya.fillRect(QRect(QPoint(x, 230), QPoint(x + 80, 310)), QColor(255, 180, 40));
        // A plain 48-pixel face without smoothing, like a raster bitmap font.
        QFont yazi(QStringLiteral("DejaVu Sans"));
        yazi.setPixelSize(48);
        yazi.setStyleStrategy(QFont::NoAntialias);
        boya.setFont(yazi);
        boya.setPen(QColor(255, 255, 255));
        boya.drawText(QRect(24, 40, 616, 64), Qt::AlignLeft | Qt::AlignTop,
                      QStringLiteral("AKIS TESTI  kare ") + QString::number(no));
        boya.setPen(QColor(120, 220, 255));
        boya.drawText(QRect(24, 120, 616, 64), Qt::AlignLeft | Qt::AlignTop,
                      QString::number(static_cast<double>(ms) / 1000.0, 'f', 1) + QStringLiteral(" sn"));
    }
    QByteArray jpeg;
    QBuffer tampon(&jpeg);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "JPEG", 70);
    return jpeg;
}
