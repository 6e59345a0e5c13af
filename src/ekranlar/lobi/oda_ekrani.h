#pragma once

#include "altyapi/zamanlayici.h"

#include <QMetaObject>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class CizgiKutu;
class HareketSeridi;
class KalemButon;
class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class UzakOyun;
enum class OdaModu;
namespace sayfa {
class QrResmi;
}

// The lobby of a room, for the host and for a participant; the session's
// mode when the page is made decides which, for the page's whole life.
// The host's page starts the room host and shows the room's QR link, the
// password, the seats with a remove button per guest, bots and the way to
// the game menu. A participant's page shows whose room it is, the delay,
// the seats, the chosen game and the ready toggle, takes the player into a
// game the host starts, and goes back to the opening page when the room is
// lost. Leaving the page ends the room on this device: the host stops it, a
// participant leaves it.
class OdaEkrani : public QWidget {
    Q_OBJECT
public:
    static constexpr qint64 mesajSuresiMs = 4000;

    explicit OdaEkrani(QWidget* ebeveyn = nullptr);
    ~OdaEkrani() override;

    bool kurucu() const;
    // The room link of the QR card; empty while the room has no key.
    QString baglanti() const;
    // The QR picture (the code on white with its margin), hidden unless shown.
    sayfa::QrResmi* qrResmi() const { return _qrResmi; }
    // The row of a seat, named "koltuk_<seat>"; nullptr beyond the list.
    QWidget* koltukSatiri(int koltuk) const;
    // True while the header and seats stand beside the controls.
    bool genis() const;

    class Satir;

protected:
    void resizeEvent(QResizeEvent* olay) override;

private:
    QWidget* kurucuBasligi();
    QWidget* katilimciBasligi();
    QWidget* kurucuDenetimleri();
    QWidget* katilimciDenetimleri();
    // The controls' column on w, the emote strip at its top.
    QVBoxLayout* denetimSutunu(QWidget* w);
    void yerlesimiAyarla();

    void yenile();
    void koltuklariYenile();
    void qrYenile();
    void sifreYenile();
    void katilimciYenile();
    void oyunOzetiYenile();

    void koltukCikar(int koltuk);
    void sifreyiKaydet();
    void baglantiyiKopyala();
    void hareketSec(int poz);
    void oyunaGir();
    void oyunDegisti();
    void istemciDegisti();

    const OdaModu _mod;
    QStringList _ipler;
    bool _qrGoster = false;
    // The bridge's game at its last change (participant): another is a new game.
    std::weak_ptr<UzakOyun> _sonOyun;
    bool _oyunda = false;
    std::vector<QMetaObject::Connection> _dinlemeler;
    Sayac _ilkKare;

    QBoxLayout* _govde = nullptr;
    QBoxLayout* _baslikYerlesimi = nullptr;
    QVBoxLayout* _solYerlesim = nullptr;
    QScrollArea* _denetimKaydirma = nullptr;
    QWidget* _denetimler = nullptr;
    QVBoxLayout* _koltukYerlesimi = nullptr;
    std::vector<Satir*> _satirlar;
    HareketSeridi* _seridi = nullptr;

    // Host.
    CizgiKutu* _qrKarti = nullptr;
    sayfa::QrResmi* _qrResmi = nullptr;
    QPushButton* _qrDugmesi = nullptr;
    QPushButton* _kopyala = nullptr;
    QLabel* _adresYok = nullptr;
    QLineEdit* _sifre = nullptr;
    KalemButon* _sifreButonu = nullptr;
    QLabel* _sifreSatiri = nullptr;
    KalemButon* _bot = nullptr;
    KalemButon* _oyunSec = nullptr;
    QLabel* _azOyuncu = nullptr;

    // Participant.
    QLabel* _odaBasligi = nullptr;
    QLabel* _gecikme = nullptr;
    QLabel* _oyunSeciliyor = nullptr;
    CizgiKutu* _oyunKarti = nullptr;
    QVBoxLayout* _oyunSatirlari = nullptr;
    QStringList _oyunMetni;
    KalemButon* _oyunaDon = nullptr;
    KalemButon* _hazir = nullptr;
    KalemButon* _hazirDegil = nullptr;
};
