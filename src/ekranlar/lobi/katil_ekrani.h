#pragma once

#include "ag/kesif_datagrami.h"
#include "altyapi/kanca.h"
#include "altyapi/zamanlayici.h"
#include "tema/ogeler/metin_sorusu.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class CizgiKutu;
class KalemButon;
class OdaTarayici;
class QLabel;
class QLineEdit;
class QVBoxLayout;

// Joining a room another device hosts: the rooms its own scanner finds on the
// local network, a pasted room link or a typed address. It drives the shared
// room client, asks for the password when the host wants one (again after a
// wrong one), and once joined puts the room screen in its own place. Leaving
// it without joining abandons the attempt.
class KatilEkrani : public QWidget {
    Q_OBJECT
public:
    static constexpr qint64 uyariSuresiMs = 4000;
    // A DNS name's longest text form.
    static constexpr int adresSiniri = 253;
    static inline const QString sifreYanlis = QStringLiteral("Şifre yanlış.");
    static inline const QString gecersizBaglanti = QStringLiteral("Geçersiz ya da güvenilmeyen QR/bağlantı.");

    // The port a typed address is joined on; empty: the room's default port.
    // Tests point it at a peer's free port.
    static inline Kanca<int()> yazilanAdresPortu;

    explicit KatilEkrani(QWidget* ebeveyn = nullptr);
    ~KatilEkrani() override;

    // Why a typed address can't be joined, empty when it can. Only an IPv4
    // address or a host name passes, so nothing typed can become the user,
    // port or path of the connection's URL.
    static QString adresHatasi(const QString& adres);

    // The page's own scanner: tests hand it sightings.
    OdaTarayici& tarayici() const { return *_tarayici; }
    QLineEdit* ipAlani() const { return _ipKutusu; }
    QLineEdit* baglantiAlani() const { return _baglantiKutusu; }

private:
    void yenile();
    void odalariKur();
    bool baglaniyor() const;
    void baglan(const QString& host, int port);
    void adresleBaglan();
    void qrIleKatil(const QString& metin);
    void durumDegisti();
    void sifreSor(bool yanlis);

    std::unique_ptr<OdaTarayici> _tarayici;
    QMetaObject::Connection _istemciDinleyici;
    QLineEdit* _ipKutusu;
    QLineEdit* _baglantiKutusu;
    QLabel* _aramaSatiri;
    QVBoxLayout* _odaListesi;
    QList<OdaBilgisi> _gosterilen;
    CizgiKutu* _durumKutusu;
    QLabel* _durumMetni;
    KalemButon* _katilButonu;
    KalemButon* _baglanButonu;
    QPointer<MetinSorusu> _soru;
    bool _gecti = false;
    bool _soruyor = false;
    QString _hedefHost;
    int _hedefPort;
    Sayac _sonraki;
};
