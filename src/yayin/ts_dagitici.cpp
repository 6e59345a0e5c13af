#include "yayin/ts_dagitici.h"

#include "altyapi/zamanlayici.h"

#include <QTcpSocket>

#include <algorithm>
#include <utility>

TsDagitici::~TsDagitici()
{
    hepsiniKapat();
}

void TsDagitici::ekle(QTcpSocket* soket)
{
    auto izleyici = std::make_shared<Izleyici>();
    izleyici->soket = soket;
    while (_izleyiciler.size() >= enFazlaIzleyici)
        _kaldir(_izleyiciler.front());
    _izleyiciler.push_back(izleyici);

    std::weak_ptr<Izleyici> zayif = izleyici;
    const auto kaldir = [this, zayif] {
        if (auto i = zayif.lock())
            _kaldir(i);
    };
    connect(soket, &QTcpSocket::disconnected, this, kaldir);
    connect(soket, &QTcpSocket::errorOccurred, this, kaldir);
    connect(soket, &QTcpSocket::bytesWritten, this, [this, zayif] {
        if (auto i = zayif.lock())
            _yazildi(i);
    });
}

void TsDagitici::dagit(const QByteArray& parca)
{
    if (parca.size() < 2)
        return;
    const char tur = parca.front();
    // One payload for every viewer: each socket keeps a shared reference.
    const QByteArray yuk = parca.sliced(1);
    const qint64 simdi = Zamanlayici::ben().simdi();
    // A copy: viewers are removed during the walk.
    const auto izleyiciler = _izleyiciler;
    for (const auto& izleyici : izleyiciler) {
        // A fill kept for the previous frame is out of date once the next
        // chunk comes: written now, it could make this chunk find the viewer
        // busy.
        izleyici->dolgu.clear();
        const bool mesgul = _mesgul(izleyici);
        if (!izleyici->soket)
            continue;
        if (mesgul && simdi - izleyici->saat > mesgulSiniriMs) {
            _kaldir(izleyici);
            continue;
        }
        if (tur == atlanabilirParca && !izleyici->basladi)
            continue;
        if (tur == atlanabilirParca && mesgul) {
            izleyici->dolgu = yuk;
            continue;
        }
        if (tur != baslangicParcasi && !izleyici->basladi)
            continue;
        if (mesgul) {
            izleyici->basladi = false;
            ++_atlananParca;
            _atlananBayt += yuk.size();
            continue;
        }
        if (!izleyici->basladi && !_saatBaslangici)
            _saatBaslangici = simdi;
        izleyici->basladi = true;
        _yaz(izleyici, yuk, simdi);
    }
}

bool TsDagitici::_mesgul(const std::shared_ptr<Izleyici>& izleyici)
{
    QTcpSocket* soket = izleyici->soket;
    if (!soket)
        return false;
    // What the kernel has room for now goes to it, though the event loop may
    // not have come round to the socket since the last chunk (a late turn
    // handles two chunks at once).
    if (soket->bytesToWrite() > 0)
        soket->flush();
    return !_alindi(izleyici);
}

void TsDagitici::_yaz(const std::shared_ptr<Izleyici>& izleyici, const QByteArray& yuk, qint64 simdi)
{
    izleyici->saat = simdi;
    izleyici->bekleyen += yuk.size();
    if (!izleyici->soket || izleyici->soket->write(yuk) < 0) {
        _kaldir(izleyici);
        return;
    }
    izleyici->soket->flush();
    _yazildi(izleyici);
}

bool TsDagitici::_alindi(const std::shared_ptr<Izleyici>& izleyici)
{
    if (!izleyici->soket)
        return true;
    if (izleyici->soket->bytesToWrite() > 0)
        return false;
    _gonderilen += std::exchange(izleyici->bekleyen, 0);
    return true;
}

void TsDagitici::_yazildi(const std::shared_ptr<Izleyici>& izleyici)
{
    if (_alindi(izleyici) && izleyici->soket && !izleyici->dolgu.isEmpty())
        _yaz(izleyici, std::exchange(izleyici->dolgu, QByteArray()), Zamanlayici::ben().simdi());
}

void TsDagitici::_kaldir(std::shared_ptr<Izleyici> izleyici)
{
    const auto yer = std::find(_izleyiciler.begin(), _izleyiciler.end(), izleyici);
    if (yer == _izleyiciler.end())
        return;
    _izleyiciler.erase(yer);
    if (QTcpSocket* soket = izleyici->soket) {
        soket->disconnect(this);
        soket->abort();
        soket->deleteLater();
    }
    izleyici->soket.clear();
}

void TsDagitici::hepsiniKapat()
{
    _saatBaslangici.reset();
    const auto izleyiciler = _izleyiciler;
    for (const auto& izleyici : izleyiciler)
        _kaldir(izleyici);
}

std::optional<double> TsDagitici::saatSn() const
{
    if (!_saatBaslangici)
        return std::nullopt;
    return static_cast<double>(Zamanlayici::ben().simdi() - *_saatBaslangici) / 1000.0;
}
