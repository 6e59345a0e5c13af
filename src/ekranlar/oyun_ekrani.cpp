/*
 * Builds the in-game page as a title and a grey note on paper, then either names a mirrored game
 * or makes the engine locally. The host flag is read from the session only once, in the
 * constructor, and only when there is no mirror. The destructor uses that flag to close the room
 * bridge only while the bridge holds this page's engine, and then disposes of the engine. gorunum
 * prefers the owned engine over the mirror.
 */
#include "ekranlar/oyun_ekrani.h"

#include "ag/oyun_agi.h"
#include "ag/uzak_oyun.h"
#include "ekranlar/sayfa_ogeleri.h"
#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "soru_bankasi/soz_listesi.h"
#include "soru_bankasi/sozluk.h"
#include "uygulama/oturum.h"

#include <QLabel>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

QString oyunAdi(const QString& id)
{
    const OyunTanimi* oyun = oyun_tanimlari::oyunBul(id);
    // An unknown id is shown as the raw id.
    return oyun ? oyun->ad : id;
}

}  // namespace

OyunEkrani::OyunEkrani(UzakOyun* uzakOyun, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _uzakOyun(uzakOyun)
    , _host(!uzakOyun && Oturum::ben().mod == OdaModu::kurucu)
{
    setObjectName(QStringLiteral("oyunEkrani"));
    auto* icerik = new QWidget;
    auto* yerlesim = new QVBoxLayout(icerik);
    yerlesim->setContentsMargins(sayfa::icBosluk);
    _baslik = sayfa::etiket({}, tema::baslikYazi(34), Qt::AlignHCenter);
    _baslik->setObjectName(QStringLiteral("oyunBasligi"));
    _not = sayfa::etiket({}, tema::yazi(18, QColor::fromRgba(tema::griMurekkep)), Qt::AlignHCenter);
    _not->setObjectName(QStringLiteral("oyunNotu"));
    _not->setWordWrap(true);
    yerlesim->addWidget(_baslik);
    yerlesim->addWidget(_not);
    yerlesim->addStretch();
    sayfa::kagidaKoy(this, icerik);

    if (_uzakOyun) {
        _baslik->setText(QStringLiteral("%1 başladı").arg(oyunAdi(_uzakOyun->oyunKodu())));
        _not->setText(QStringLiteral("Bu oyunun ekranı henüz hazır değil."));
    } else {
        _motorKur();
    }
}

OyunEkrani::~OyunEkrani()
{
    if (!_motor)
        return;
    // Comparing the bridge's engine with ours leaves the bridge open when it holds some other
    // engine.
    if (_host && OyunAgi::ben().motor() == _motor.get())
        OyunAgi::ben().hostKapat();
    _motor->dispose();
}

OyunGorunumu* OyunEkrani::gorunum() const
{
    if (_motor)
        return _motor.get();
    // QPointer gives null once the mirror is destroyed, so the result can be null.
    return _uzakOyun.data();
}

void OyunEkrani::_motorKur()
{
    Oturum& oturum = Oturum::ben();
    const OyunTanimi* oyun = oturum.secilenOyun;
    // With no game chosen, the page keeps an empty title and has no engine.
    if (!oyun) {
        _not->setText(QStringLiteral("Oyun seçilmedi."));
        return;
    }
    _baslik->setText(QStringLiteral("%1 başladı").arg(oyun->ad));
    // The word and saying engines read the dictionary and the sayings.
    Sozluk::ben().yukle();
    SozListesi::ben().yukle();
    try {
        // A failed construction leaves _motor empty and shows the exception's text. No host is
        // started, and the destructor then does nothing.
        _motor = motorOlustur(oyun->id, oturum.ayar, oturum.oyuncular);
    } catch (const std::exception& hata) {
        _not->setText(QString::fromStdString(hata.what()));
        return;
    }
    if (_host)
        OyunAgi::ben().hostBaslat(*_motor);
    _not->setText(QStringLiteral("Bu oyunun ekranı henüz hazır değil."));
}
