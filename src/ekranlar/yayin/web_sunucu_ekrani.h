#pragma once

#include "altyapi/zamanlayici.h"

#include <QMetaObject>
#include <QString>
#include <QWidget>

#include <optional>

class CizgiKutu;
class KalemButon;
class QLabel;
class QPushButton;
class QVBoxLayout;
namespace sayfa {
class QrResmi;
}

// Starts the host's HTTP server without a room and shows the address its
// pages are opened at, as text and as a QR code, to share or copy; it also
// carries the switch that keeps sounds off the phone and on the TV page. The
// server and the TV frames keep running after the page; the background
// request it holds is released however the page is left.
class WebSunucuEkrani : public QWidget {
    Q_OBJECT
public:
    static constexpr int qrKenari = 230;
    static constexpr int qrBoslugu = 10;

    explicit WebSunucuEkrani(QWidget* ebeveyn = nullptr);
    ~WebSunucuEkrani() override;

    // The landing page's address; none while the server's address or port is unknown.
    static std::optional<QString> adres();

    const QString& bilgi() const { return _bilgi; }
    sayfa::QrResmi* qrResmi() const { return _qr; }

private:
    void _baslat();
    void _yenile();
    void _paylas();
    void _kopyala();
    void _kapat();

    QString _bilgi;
    bool _qrGoster = false;
    QMetaObject::Connection _dinleme;
    Sayac _baslangic;

    CizgiKutu* _durumKutusu;
    QLabel* _durum;
    QLabel* _adres;
    QWidget* _qrKarti;
    QLabel* _qrYazisi;
    sayfa::QrResmi* _qr;
    QPushButton* _qrDugmesi;
    KalemButon* _paylasDugmesi;
    KalemButon* _kopyalaDugmesi;
    // The switch is two buttons, one shown: green while the phone is silent.
    KalemButon* _sessizAcik;
    KalemButon* _sessizKapali;
    QLabel* _bilgiSatiri;
};
