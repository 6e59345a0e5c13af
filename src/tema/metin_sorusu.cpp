/*
 * A frameless modal dialog that covers its window: a dimmed backdrop with a centred rounded card
 * holding a title, a line edit and two flat buttons. Every way out ends in bitir or rejected,
 * which leaves the text or nothing in _sonuc. sor builds the password variant, deletes it on
 * close, and passes sonuc() to the callback once finished fires.
 */
#include "tema/metin_sorusu.h"

#include "tema/renk_semasi.h"
#include "tema/tema.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr qreal kartYaricapi = 28;       // Material dialog corners

}  // namespace

MetinSorusu::MetinSorusu(const QString& baslik, const QString& ipucu, bool gizli, const QString& onayEtiketi,
                         QWidget* ebeveyn)
    : QDialog(ebeveyn, Qt::Dialog | Qt::FramelessWindowHint)
    , _kart(new QWidget(this))
    , _alan(new QLineEdit)
    , _vazgec(new QPushButton(QStringLiteral("Vazgeç")))
    , _onay(new QPushButton(onayEtiketi))
{
    // The dialog paints its own backdrop in paintEvent.
    setAttribute(Qt::WA_TranslucentBackground);
    setModal(true);

    auto* baslikEtiketi = new QLabel(baslik);
    tema::uygula(baslikEtiketi, tema::yazi(24));
    baslikEtiketi->setWordWrap(true);

    _alan->setPlaceholderText(ipucu);
    if (gizli)
        _alan->setEchoMode(QLineEdit::Password);

    for (auto* b : {_vazgec, _onay}) {
        b->setFlat(true);
        // With auto-default off, Return in the field is left to returnPressed instead of also
        // pressing a button.
        b->setAutoDefault(false);
    }

    auto* butonlar = new QHBoxLayout;
    butonlar->setSpacing(8);
    butonlar->addStretch();
    butonlar->addWidget(_vazgec);
    butonlar->addWidget(_onay);

    auto* yerlesim = new QVBoxLayout(_kart);
    yerlesim->setContentsMargins(24, 24, 24, 24);
    yerlesim->setSpacing(16);
    yerlesim->addWidget(baslikEtiketi);
    yerlesim->addWidget(_alan);
    yerlesim->addSpacing(8);
    yerlesim->addLayout(butonlar);

    connect(_vazgec, &QPushButton::clicked, this, [this] { bitir(std::nullopt); });
    connect(_onay, &QPushButton::clicked, this, [this] { bitir(_alan->text()); });
    connect(_alan, &QLineEdit::returnPressed, this, [this] { bitir(_alan->text()); });
    // Esc, the window's close and reject() all come here without a text.
    connect(this, &QDialog::rejected, this, [this] { _sonuc.reset(); });
}

MetinSorusu* MetinSorusu::sor(QWidget* baglam, const QString& baslik, Sonuc sonuc)
{
    QWidget* pencere = baglam ? baglam->window() : nullptr;
    auto* soru = new MetinSorusu(baslik, QStringLiteral("şifre"), true, QStringLiteral("Katıl"), pencere);
    soru->setAttribute(Qt::WA_DeleteOnClose);
    // Covering the whole window lets the backdrop dim all of it and turns any click outside the
    // card into a cancel.
    if (pencere)
        soru->setGeometry(pencere->geometry());
    else
        soru->resize(480, 320);
    // This runs after bitir or the rejected handler, so sonuc() is already the text, or nullopt
    // for every kind of cancel.
    connect(soru, &QDialog::finished, soru, [soru, sonuc = std::move(sonuc)](int) {
        if (sonuc)
            sonuc(soru->sonuc());
    });
    soru->open();
    return soru;
}

void MetinSorusu::bitir(std::optional<QString> metin)
{
    // An empty text is still a text: confirming with an empty field accepts with "".
    _sonuc = std::move(metin);
    if (_sonuc)
        done(QDialog::Accepted);
    else
        reject();
}

void MetinSorusu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor::fromRgba(tema::perde));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(renk_semasi::surfaceContainerHigh));
    p.drawRoundedRect(QRectF(_kart->geometry()), kartYaricapi, kartYaricapi);
}

void MetinSorusu::mousePressEvent(QMouseEvent* olay)
{
    if (!_kart->geometry().contains(olay->position().toPoint()))
        bitir(std::nullopt);
}

void MetinSorusu::resizeEvent(QResizeEvent*)
{
    // The card is the window width minus 80, kept between 280 and 560: width 1000 gives 560 and
    // 300 gives 280. It is centred at its hinted height.
    const int g = std::clamp(width() - 80, 280, 560);
    const int y = _kart->sizeHint().height();
    _kart->setGeometry((width() - g) / 2, (height() - y) / 2, g, y);
}

void MetinSorusu::showEvent(QShowEvent* olay)
{
    QDialog::showEvent(olay);
    // The field takes focus after the base show, so typing goes straight into it.
    _alan->setFocus(Qt::OtherFocusReason);
}
