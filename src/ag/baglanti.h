#pragma once

#include "altyapi/zamanlayici.h"

#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QWebSocket;

// One room connection as the host, the bridges and the client see it: text
// frames both ways, a close with a code, and the end of the stream. The
// program runs it over a WebSocket; tests can join both ends in process.
class Baglanti {
public:
    Baglanti() = default;
    virtual ~Baglanti() = default;
    Baglanti(const Baglanti&) = delete;
    Baglanti& operator=(const Baglanti&) = delete;

    // A failed send (a closed connection) is ignored.
    virtual void gonder(const QString& metin) = 0;
    // Starts the close; kapandi follows later, as for an end from the peer.
    virtual void kapat(int kod = 1000) = 0;
    // The peer's address, the empty text when it has none.
    virtual QString adres() const = 0;
    // What one received message may take, in UTF-8 bytes: a longer one ends
    // the connection before it is gathered. Ends joined in process take any.
    virtual void mesajSiniri(quint64 /*enUzunBayt*/) { }

    // A received text frame; binary frames never hold a message and are not reported.
    std::function<void(const QString& metin)> metinGeldi;
    // The stream ended or failed; reported at most once.
    std::function<void()> kapandi;

protected:
    // The callbacks may destroy this object: they run from copies, and
    // nothing of the object is touched after them.
    void metniBildir(const QString& metin);
    void kapandiginiBildir();

private:
    bool _kapandiBildirildi = false;
};

// The WebSocket that the HTTP server handed over. The socket lives until its
// own end (the server deletes it then), so the last frames and the close
// still go out after this object is gone.
class WsBaglantisi final : public Baglanti {
public:
    // enUzunBayt caps what the socket gathers (the room cap unless given).
    // bekleyenSiniri: more unsent bytes than this (looked at after each send
    // and every second) cut the connection; 0 when its owner watches them.
    WsBaglantisi(QWebSocket* soket, QString adres, quint64 enUzunBayt = 0, qint64 bekleyenSiniri = 0);
    ~WsBaglantisi() override;

    void gonder(const QString& metin) override;
    void kapat(int kod = 1000) override;
    QString adres() const override { return _adres; }
    void mesajSiniri(quint64 enUzunBayt) override;

    // A peer that never answers the close is cut this long after it.
    static constexpr qint64 kapanisSiniriMs = 5000;

private:
    void _bekleyeniDenetle();

    QPointer<QWebSocket> _soket;
    QString _adres;
    // Qt tells of a broken stream (the peer gone, a failed read or write)
    // from inside that read or write: the descriptor is closed already while
    // the socket still says it is connected, and Qt cuts it right after. A
    // send or a close frame written there would be queued on no descriptor
    // (with a write notifier made for -1), so a broken socket is only ever
    // aborted.
    bool _bozuk = false;
    qint64 _bekleyenSiniri;
    Sayac _denetim;
    QMetaObject::Connection _metin, _son, _hata;
};

// Two ends joined in process. Frames and the end travel on the installed
// scheduler (SanalSaat in tests) with no delay, in the order they were sent.
class DonguBaglantisi final : public Baglanti {
public:
    static std::pair<std::unique_ptr<DonguBaglantisi>, std::unique_ptr<DonguBaglantisi>>
    cift(const QString& adresA = QStringLiteral("127.0.0.1"), const QString& adresB = QStringLiteral("127.0.0.1"));
    ~DonguBaglantisi() override;

    void gonder(const QString& metin) override;
    void kapat(int kod = 1000) override;
    QString adres() const override { return _adres; }

    // The code of the close, from either end; nullopt while open or after an end without one.
    std::optional<int> kapanisKodu() const;
    bool acik() const;

private:
    struct Hat;
    DonguBaglantisi(std::shared_ptr<Hat> hat, int taraf, QString adres);

    std::shared_ptr<Hat> _hat;
    int _taraf;
    QString _adres;
};
