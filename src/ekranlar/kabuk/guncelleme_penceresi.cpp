#include "ekranlar/kabuk/guncelleme_penceresi.h"

#include "ekranlar/kabuk/guncelleme.h"
#include "tema/stil/renk_semasi.h"
#include "tema/stil/tema.h"

#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>

namespace {

constexpr int ilerlemeAdimi = 1000;
constexpr int kenar = 24;         // inside the card
constexpr int yanBosluk = 40;     // between the window's sides and the card
constexpr int pencereDikeyBosluk = 24;   // between the window's top or bottom and the card
constexpr int enDarKart = 280, enGenisKart = 560;

QLabel* duzMetin(const QString& metin, const tema::YaziStili& stil)
{
    auto* etiket = new QLabel(metin);
    // Text from the network: never rich text, never a link.
    etiket->setTextFormat(Qt::PlainText);
    etiket->setTextInteractionFlags(Qt::NoTextInteraction);
    etiket->setWordWrap(true);
    tema::uygula(etiket, stil);
    return etiket;
}

}  // namespace

GuncellemePenceresi::GuncellemePenceresi(const SurumBilgisi& bilgi_, QWidget* ebeveyn)
    : KartliDialog(ebeveyn)
    , bilgi(bilgi_)
    , _baslik(duzMetin(QStringLiteral("Yeni sürüm: ") + bilgi_.ad, tema::yazi(24)))
    , _cubuk(new QProgressBar)
    , _hataEtiketi(duzMetin({}, tema::yazi(16, QColor::fromRgba(tema::kirmizi))))
    , _sonra(new QPushButton(QStringLiteral("Sonra")))
    , _guncelle(new QPushButton(QStringLiteral("Güncelle")))
{
    setObjectName(QStringLiteral("guncellemePenceresi"));
    _cubuk->setTextVisible(false);
    _cubuk->setFixedHeight(6);

    tema::uygula(_sonra, tema::yazi(18));
    // The filled action: the scheme's primary colour while it can be pressed.
    tema::uygula(_guncelle, tema::yazi(18, QColor::fromRgba(renk_semasi::onPrimary)));
    QPalette dolu = _guncelle->palette();
    for (auto grup : {QPalette::Active, QPalette::Inactive})
        dolu.setColor(grup, QPalette::Button, QColor::fromRgba(renk_semasi::primary));
    _guncelle->setPalette(dolu);
    _sonra->setFlat(true);

    QList<QWidget*> icerik{_baslik};
    if (!bilgi.notlar.isEmpty()) {
        _notlar = duzMetin(bilgi.notlar, tema::yazi(17));
        _notAlani = new QScrollArea;
        _notAlani->setWidget(_notlar);
        _notAlani->setWidgetResizable(true);
        _notAlani->setFrameShape(QFrame::NoFrame);
        _notAlani->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        _notAlani->viewport()->setAutoFillBackground(false);
        _notlar->setAutoFillBackground(false);
        icerik.append(_notAlani);
    }
    icerik.append({_cubuk, _hataEtiketi});
    kartiDoldur(icerik, _sonra, _guncelle, kenar);

    connect(_sonra, &QPushButton::clicked, this, &QDialog::reject);
    connect(_guncelle, &QPushButton::clicked, this, &GuncellemePenceresi::guncelle);
    // However it closes, a download still running stops and leaves nothing.
    connect(this, &QDialog::finished, this, [this] { delete _indirme.data(); });
    yenile();
}

void GuncellemePenceresi::guncelle()
{
    _mesgul = true;
    _hata.reset();
    yenile();
    delete _indirme.data();  // the attempt before, if any, has ended
    const QPointer<GuncellemePenceresi> ben(this);
    _indirme = Guncelleme::indirVeKur(
        bilgi,
        [ben](double oran) {
            if (!ben)
                return;
            ben->_ilerleme = oran;
            ben->yenile();
        },
        [ben](std::optional<QString> hata) {
            if (!ben)
                return;
            if (!hata) {
                // The installer runs: the download is done and the program ends.
                ben->_indirme.clear();
                ben->accept();
                return;
            }
            ben->_mesgul = false;
            ben->_hata = std::move(hata);
            ben->yenile();
        },
        this);
}

void GuncellemePenceresi::resizeEvent(QResizeEvent*)
{
    yerlestir();
}

void GuncellemePenceresi::yenile()
{
    _cubuk->setVisible(_mesgul);
    if (_ilerleme > 0) {
        _cubuk->setRange(0, ilerlemeAdimi);
        _cubuk->setValue(int(_ilerleme * ilerlemeAdimi));
    } else {
        _cubuk->setRange(0, 0);  // indeterminate
    }
    _hataEtiketi->setVisible(_hata.has_value());
    _hataEtiketi->setText(_hata.value_or(QString()));
    _guncelle->setText(_hata ? QStringLiteral("Tekrar dene") : QStringLiteral("Güncelle"));
    _guncelle->setEnabled(!_mesgul);
    yerlestir();
}

// The card as high as its content, centred; long release notes give up
// height and scroll when the window is too low for all of them.
void GuncellemePenceresi::yerlestir()
{
    const int genislik = std::clamp(width() - 2 * yanBosluk, enDarKart, enGenisKart);
    int notlar = 0;
    if (_notAlani) {
        const int tam = _notlar->heightForWidth(genislik - 2 * kenar);
        _notAlani->setFixedHeight(0);
        notlar = std::clamp(height() - 2 * pencereDikeyBosluk - kart()->layout()->totalHeightForWidth(genislik), 0, tam);
        _notAlani->setFixedHeight(notlar);
    }
    const int yukseklik = kart()->layout()->totalHeightForWidth(genislik);
    kart()->setGeometry((width() - genislik) / 2, (height() - yukseklik) / 2, genislik, yukseklik);
}
