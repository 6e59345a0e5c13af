#include "ekranlar/kabuk/oda_kapatma.h"

#include "ag/oda_sunucusu_kancalari.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "tema/ogeler/gezgin.h"
#include "tema/stil/tema.h"
#include "uygulama/oturum.h"

#include <QLabel>
#include <QPushButton>

namespace oda_kapatma {

namespace {

bool _soruluyor = false;

// Carries out "Odayı kapat": the session is closed and the pages go only once
// the room host has stopped.
void kapat()
{
    OdaSunucusuKancalari::odayiDurdur([](bool basarili) {
        if (basarili) {
            Oturum::ben().odaKapat();
            if (Gezgin* gezgin = gezginAnahtari().gezgin())
                gezgin->ilkeKadarCikar();
        }
        _soruluyor = false;
    });
}

}  // namespace

GezginAnahtari& gezginAnahtari()
{
    static GezginAnahtari anahtar;
    return anahtar;
}

bool soruluyor()
{
    return _soruluyor;
}

void odaKapatmaSor()
{
    Gezgin* gezgin = gezginAnahtari().gezgin();
    if (_soruluyor || !gezgin || gezgin->count() == 0)
        return;
    if (Oturum::ben().mod == OdaModu::yok && !OdaSunucusuKancalari::odaAcik())
        return;
    _soruluyor = true;
    // The room's page (the one above the first) lives as long as the room on
    // this device: an answer that comes after it went has no room to close.
    const QPointer<QWidget> odaSayfasi = gezgin->geriGidebilir() ? gezgin->widget(1) : nullptr;
    const bool sayfaliOda = odaSayfasi;
    auto* dialog = new OdaKapatmaDialogu(gezgin->window());
    QObject::connect(dialog, &QDialog::finished, [odaSayfasi, sayfaliOda](int sonuc) {
        if (sonuc == QDialog::Accepted && (!sayfaliOda || sayfa::halaYiginda(odaSayfasi)))
            kapat();
        else
            _soruluyor = false;
    });
    dialog->ac();
}

OdaKapatmaDialogu::OdaKapatmaDialogu(QWidget* ebeveyn)
    : KartliDialog(ebeveyn)
    , _vazgec(new QPushButton(QStringLiteral("Vazgeç")))
    , _kapat(new QPushButton(QStringLiteral("Odayı kapat")))
{
    auto* baslik = new QLabel(QStringLiteral("Oda kapatılsın mı?"));
    tema::uygula(baslik, tema::yazi(22));
    baslik->setWordWrap(true);
    auto* metin = new QLabel(QStringLiteral("Oda kapanır, bağlı oyuncular düşer ve oyun biter."));
    tema::uygula(metin, tema::yazi(16));
    metin->setWordWrap(true);

    tema::uygula(_vazgec, tema::yazi(18));
    tema::uygula(_kapat, tema::yazi(18, QColor::fromRgba(tema::kirmizi)));
    for (auto* b : {_vazgec, _kapat})
        b->setFlat(true);
    kartiDoldur({baslik, metin}, _vazgec, _kapat);

    connect(_vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_kapat, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace oda_kapatma
