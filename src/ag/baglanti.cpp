#include "ag/baglanti.h"

#include "ag/protokol.h"
#include "altyapi/zamanlayici.h"

#include <QWebSocket>

void Baglanti::metniBildir(const QString& metin)
{
    if (_kapandiBildirildi || !metinGeldi)
        return;
    const auto geri = metinGeldi;
    geri(metin);
}

void Baglanti::kapandiginiBildir()
{
    if (_kapandiBildirildi)
        return;
    _kapandiBildirildi = true;
    if (!kapandi)
        return;
    const auto geri = kapandi;
    geri();
}

WsBaglantisi::WsBaglantisi(QWebSocket* soket, QString adres, quint64 enUzunBayt, qint64 bekleyenSiniri)
    : _soket(soket), _adres(std::move(adres)), _bekleyenSiniri(bekleyenSiniri)
{
    // Qt answers every ping by itself, so a peer can pile up unsent bytes
    // without a send of ours: they are looked at on a timer too.
    if (_bekleyenSiniri > 0)
        _denetim.periyodik(1000, [this] { _bekleyeniDenetle(); });
    mesajSiniriKoy(*soket, enUzunBayt != 0 ? enUzunBayt : enUzunMesajBayti);
    _metin = QObject::connect(soket, &QWebSocket::textMessageReceived, [this](const QString& m) { metniBildir(m); });
    _son = QObject::connect(soket, &QWebSocket::disconnected, [this] { kapandiginiBildir(); });
    _hata = QObject::connect(soket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), [this](QAbstractSocket::SocketError) {
        _bozuk = true;
        kapandiginiBildir();
    });
}

WsBaglantisi::~WsBaglantisi()
{
    QObject::disconnect(_metin);
    QObject::disconnect(_son);
    QObject::disconnect(_hata);
    if (!_soket || _soket->state() == QAbstractSocket::UnconnectedState)
        return;
    if (_bozuk) {
        _soket->abort();
        return;
    }
    // The server deletes the socket at its end; one whose peer ignores the
    // close is cut, so no socket outlives the room for long.
    _soket->close();
    Zamanlayici::ben().birKez(kapanisSiniriMs, [soket = _soket] {
        if (soket)
            soket->abort();
    });
}

void WsBaglantisi::gonder(const QString& metin)
{
    if (_soket && !_bozuk && _soket->state() == QAbstractSocket::ConnectedState) {
        _soket->sendTextMessage(metin);
        _bekleyeniDenetle();
    }
}

void WsBaglantisi::_bekleyeniDenetle()
{
    // Cut later, from the event loop: the end it reports may delete this object.
    if (_bekleyenSiniri > 0 && _soket && _soket->bytesToWrite() > _bekleyenSiniri)
        QMetaObject::invokeMethod(_soket, &QWebSocket::abort, Qt::QueuedConnection);
}

void WsBaglantisi::mesajSiniri(quint64 enUzunBayt)
{
    if (_soket)
        mesajSiniriKoy(*_soket, enUzunBayt);
}

void WsBaglantisi::kapat(int kod)
{
    if (!_soket)
        return;
    if (_bozuk)
        _soket->abort();
    else
        _soket->close(static_cast<QWebSocketProtocol::CloseCode>(kod));
}

struct DonguBaglantisi::Hat {
    DonguBaglantisi* uclar[2] = {nullptr, nullptr};
    bool kapali = false;
    std::optional<int> kod;
};

std::pair<std::unique_ptr<DonguBaglantisi>, std::unique_ptr<DonguBaglantisi>>
DonguBaglantisi::cift(const QString& adresA, const QString& adresB)
{
    auto hat = std::make_shared<Hat>();
    // Each end reports the other's address as its peer.
    std::unique_ptr<DonguBaglantisi> a(new DonguBaglantisi(hat, 0, adresB));
    std::unique_ptr<DonguBaglantisi> b(new DonguBaglantisi(hat, 1, adresA));
    return {std::move(a), std::move(b)};
}

DonguBaglantisi::DonguBaglantisi(std::shared_ptr<Hat> hat, int taraf, QString adres)
    : _hat(std::move(hat)), _taraf(taraf), _adres(std::move(adres))
{
    _hat->uclar[taraf] = this;
}

DonguBaglantisi::~DonguBaglantisi()
{
    _hat->uclar[_taraf] = nullptr;
    // An end that goes away without a close is a dropped stream for the other.
    if (!_hat->kapali) {
        _hat->kapali = true;
        Zamanlayici::ben().birKez(0, [hat = _hat, karsi = 1 - _taraf] {
            if (auto* uc = hat->uclar[karsi])
                uc->kapandiginiBildir();
        });
    }
}

void DonguBaglantisi::gonder(const QString& metin)
{
    if (_hat->kapali)
        return;
    Zamanlayici::ben().birKez(0, [hat = _hat, karsi = 1 - _taraf, metin] {
        if (auto* uc = hat->uclar[karsi])
            uc->metniBildir(metin);
    });
}

void DonguBaglantisi::kapat(int kod)
{
    if (_hat->kapali)
        return;
    _hat->kapali = true;
    _hat->kod = kod;
    Zamanlayici::ben().birKez(0, [hat = _hat] {
        for (int taraf : {0, 1}) {
            if (auto* uc = hat->uclar[taraf])
                uc->kapandiginiBildir();
        }
    });
}

std::optional<int> DonguBaglantisi::kapanisKodu() const
{
    return _hat->kod;
}

bool DonguBaglantisi::acik() const
{
    return !_hat->kapali;
}
