/*
 * The prompt keeps its answer in _sonuc. bitir stores the text or nothing, then accepts or
 * rejects. The rejected signal clears the answer for closes that never pass through bitir. sor
 * builds the password variant, reports the answer from the finished signal and opens the prompt
 * over the window.
 */
#include "tema/ogeler/metin_sorusu.h"

#include "tema/stil/tema.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

MetinSorusu::MetinSorusu(const QString& baslik, const QString& ipucu, bool gizli, const QString& onayEtiketi,
                         QWidget* ebeveyn)
    : KartliDialog(ebeveyn)
    , _alan(new QLineEdit)
    , _vazgec(new QPushButton(QStringLiteral("Vazgeç")))
    , _onay(new QPushButton(onayEtiketi))
{
    auto* baslikEtiketi = new QLabel(baslik);
    tema::uygula(baslikEtiketi, tema::yazi(24));
    baslikEtiketi->setWordWrap(true);

    _alan->setPlaceholderText(ipucu);
    if (gizli)
        _alan->setEchoMode(QLineEdit::Password);

    for (auto* b : {_vazgec, _onay})
        b->setFlat(true);
    kartiDoldur({baslikEtiketi, _alan}, _vazgec, _onay);

    connect(_vazgec, &QPushButton::clicked, this, [this] { bitir(std::nullopt); });
    connect(_onay, &QPushButton::clicked, this, [this] { bitir(_alan->text()); });
    // Enter in the field answers just as the confirm button does.
    connect(_alan, &QLineEdit::returnPressed, this, [this] { bitir(_alan->text()); });
    // Esc, the window's close and reject() all come here without a text.
    connect(this, &QDialog::rejected, this, [this] { _sonuc.reset(); });
}

MetinSorusu* MetinSorusu::sor(QWidget* baglam, const QString& baslik, Sonuc sonuc)
{
    QWidget* pencere = baglam ? baglam->window() : nullptr;
    auto* soru = new MetinSorusu(baslik, QStringLiteral("şifre"), true, QStringLiteral("Katıl"), pencere);
    connect(soru, &QDialog::finished, soru, [soru, sonuc = std::move(sonuc)](int) {
        // finished comes after bitir or the rejected handler has run, so the answer read here is
        // already final.
        if (sonuc)
            sonuc(soru->sonuc());
    });
    soru->pencereninUstundeAc();
    return soru;
}

void MetinSorusu::bitir(std::optional<QString> metin)
{
    _sonuc = std::move(metin);
    if (_sonuc)
        done(QDialog::Accepted);
    else
        reject();
}

void MetinSorusu::showEvent(QShowEvent* olay)
{
    KartliDialog::showEvent(olay);
    // The field takes the focus after the base class has put it on the dialog, so typing starts at
    // once.
    _alan->setFocus(Qt::OtherFocusReason);
}
