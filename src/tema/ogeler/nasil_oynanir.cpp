/*
 * Loads each game's rule sentences from a JSON resource and keeps a per-game "don't show again"
 * flag in the preferences. The rules are shown in a card dialog that only its button closes.
 * nasilOynanirGoster returns a future that finishes when the dialog finishes, or at once when
 * nothing is shown. It ties the dialog to the page that asked: the dialog closes when that page
 * leaves the navigator or when the asking widget is destroyed. The dialog sizes its card to its
 * content and lets the sentences scroll when the window is too low.
 */
#include "tema/ogeler/nasil_oynanir.h"

#include "altyapi/json.h"
#include "altyapi/tercihler.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "tema/ogeler/gezgin.h"
#include "tema/ogeler/kalem_buton.h"
#include "tema/stil/tema.h"
#include "tema/stil/yazi_etiketi.h"

#include <QCheckBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPromise>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace nasil_oynanir {

const QHash<QString, QStringList>& kurallar()
{
    // The texts are a resource of this library (assets/nasil_oynanir), read once.
    static const QHash<QString, QStringList> tablo = [] {
        // A file that cannot be opened or that holds no JSON object leaves the table empty, so no
        // game has rules.
        QHash<QString, QStringList> okunan;
        QFile dosya(QStringLiteral(":/nasil_oynanir/kurallar.json"));
        if (!dosya.open(QIODevice::ReadOnly))
            return okunan;
        const Json m = Json::parse(dosya.readAll().toStdString(), nullptr, false);
        if (!m.is_object())
            return okunan;
        for (const auto& oyun : m.items()) {
            QStringList liste;
            // A sentence that jsonMetin cannot read becomes an empty string, so the list keeps one
            // entry per item in the file.
            for (const Json& cumle : oyun.value())
                liste << jsonMetin(cumle).value_or(QString());
            okunan.insert(QString::fromStdString(oyun.key()), liste);
        }
        return okunan;
    }();
    return tablo;
}

QString gizlemeAnahtari(const QString& oyunId)
{
    // For oyunId "x" the key is "kural_gizle_x".
    return QStringLiteral("kural_gizle_") + oyunId;
}

bool kurallarGizliMi(const QString& oyunId)
{
    // The INI store gives a flag back as text; anything but a flag is unset.
    const QVariant deger = Tercihler::ben().oku(gizlemeAnahtari(oyunId));
    // A stored bool and the text "true" both count as hidden; "false", any other text or an unset
    // value give false.
    if (deger.typeId() == QMetaType::Bool)
        return deger.toBool();
    return deger.typeId() == QMetaType::QString && deger.toString() == QLatin1String("true");
}

void kurallariGizle(const QString& oyunId, bool gizli)
{
    Tercihler::ben().yaz(gizlemeAnahtari(oyunId), gizli);
}

QFuture<void> nasilOynanirGoster(QWidget* baglam, const QString& oyunId, bool zorla)
{
    const auto bulunan = kurallar().constFind(oyunId);
    // With no rules for the game, a hidden flag without zorla, or no context widget, no dialog is
    // made and the future is already finished.
    if (bulunan == kurallar().constEnd() || (!zorla && kurallarGizliMi(oyunId)) || !baglam)
        return QtFuture::makeReadyFuture();
    // The stored flag is read again so that the checkbox starts as stored.
    auto* diyalog = new NasilOynanirDiyalogu(oyunId, oyun_tanimlari::oyunAdi(oyunId), *bulunan, zorla,
                                             kurallarGizliMi(oyunId), baglam->window());
    // The promise is shared with the finished handler, which keeps it alive until the dialog
    // finishes.
    auto soz = std::make_shared<QPromise<void>>();
    soz->start();
    QObject::connect(diyalog, &QDialog::finished, diyalog, [soz](int) { soz->finish(); });
    // The rules belong to the page they were asked on, not to the window: a
    // page that leaves by itself (the room closed, the game replaced) takes
    // them along, storing nothing.
    const auto kapat = [diyalog] { diyalog->done(QDialog::Rejected); };
    Gezgin* gezgin = Gezgin::bul(baglam);
    // A QPointer lets the check below see a deleted page as null rather than as a dangling
    // pointer.
    if (const QPointer<QWidget> sayfa = gezgin ? gezgin->sayfasi(baglam) : nullptr) {
        QObject::connect(gezgin, &Gezgin::yiginDegisti, diyalog, [gezgin, sayfa, kapat] {
            // Each stack change checks again: once the page is deleted or no longer in the stack
            // (popped, replaced), the dialog closes.
            if (!sayfa || gezgin->sirasi(sayfa) < 0)
                kapat();
        });
    }
    // done() goes past the overridden reject(), which ignores every other way of closing.
    QObject::connect(baglam, &QObject::destroyed, diyalog, kapat);
    diyalog->ac();
    return soz->future();
}

}  // namespace nasil_oynanir

namespace {

constexpr QRgb butonRengi = tema::yesil;
constexpr qreal kuralKartiYaricapi = 18;
constexpr qreal kartKenari = 2;
constexpr int enGenisKart = 460;
constexpr int yanBosluk = 40;     // between the window's sides and the card
constexpr int dikeyBosluk = 24;   // between the window's top or bottom and the card
// icSol serves as both the left and the right inset of the card.
constexpr int icSol = 20, icUst = 16, icAlt = 14;

class Madde : public QWidget {
public:
    // The bullet has a fixed 9 × 9 size.
    Madde() { setFixedSize(9, 9); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(tema::murekkep));
        // The bullet is a filled ink circle with no outline.
        p.drawEllipse(QRectF(rect()));
    }
};

// A tap anywhere on the row turns the box over.
class GizleSatiri : public QWidget {
public:
    explicit GizleSatiri(QCheckBox* kutu)
        : _kutu(kutu)
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // A press on the checkbox is handled by the checkbox itself; a press anywhere else on the row
    // toggles it here.
    void mousePressEvent(QMouseEvent*) override { _kutu->toggle(); }

private:
    QCheckBox* _kutu;
};

QWidget* cumleSatiri(const QString& cumle, QList<QLabel*>& etiketler)
{
    auto* satir = new QWidget;
    auto* yatay = new QHBoxLayout(satir);
    // The 8 below each sentence spaces the list, since the list layout itself has no spacing.
    yatay->setContentsMargins(0, 0, 0, 8);
    yatay->setSpacing(8);
    auto* madde = new QVBoxLayout;
    // The bullet is moved 2 down and held at the top by the stretch, so it stays by the first line
    // of a wrapped sentence.
    madde->setContentsMargins(0, 2, 0, 0);
    madde->addWidget(new Madde);
    madde->addStretch();
    yatay->addLayout(madde);
    auto* etiket = new QLabel(cumle);
    etiket->setWordWrap(true);
    etiket->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tema::uygula(etiket, tema::yazi(18));
    // Stretch 1 gives the label all the width left beside the bullet, and the sentence wraps
    // within that width.
    yatay->addWidget(etiket, 1);
    etiketler.append(etiket);
    return satir;
}

}  // namespace

NasilOynanirDiyalogu::NasilOynanirDiyalogu(const QString& oyunId, const QString& baslik, const QStringList& cumleler,
                                           bool zorla, bool gizli, QWidget* ebeveyn)
    : KartliDialog(ebeveyn)
    , _oyunId(oyunId)
    , _zorla(zorla)
    , _gizli(gizli)
    , _baslik(new YaziEtiketi(baslik + QStringLiteral(" — nasıl oynanır?"), tema::baslikYazi(28)))
    , _kaydirma(new QScrollArea)
    , _cumleAlani(new QWidget)
{
    _baslik->setWordWrap(true);

    auto* cumleDuzeni = new QVBoxLayout(_cumleAlani);
    cumleDuzeni->setContentsMargins(0, 0, 0, 0);
    cumleDuzeni->setSpacing(0);
    for (const QString& cumle : cumleler)
        cumleDuzeni->addWidget(cumleSatiri(cumle, _cumleler));
    cumleDuzeni->addStretch();
    _kaydirma->setWidget(_cumleAlani);
    // The sentence area follows the viewport's width, so labels wrap within it; with the
    // horizontal bar off, the list never scrolls sideways.
    _kaydirma->setWidgetResizable(true);
    _kaydirma->setFrameShape(QFrame::NoFrame);
    _kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Both backgrounds stay unfilled, so the card colour that the dialog paints shows through.
    _kaydirma->viewport()->setAutoFillBackground(false);
    _cumleAlani->setAutoFillBackground(false);

    auto* duzen = new QVBoxLayout(kart());
    duzen->setContentsMargins(icSol, icUst, icSol, icAlt);
    duzen->setSpacing(0);
    duzen->addWidget(_baslik);
    duzen->addSpacing(8);
    duzen->addWidget(_kaydirma);

    // With zorla there is no checkbox row, and the flag is neither offered nor stored.
    if (!zorla) {
        _gizleKutusu = new QCheckBox;
        _gizleKutusu->setChecked(_gizli);
        // The box only changes _gizli; the preference is written when the button is pressed.
        connect(_gizleKutusu, &QCheckBox::toggled, this, [this](bool secili) { _gizli = secili; });
        _gizleSatiri = new GizleSatiri(_gizleKutusu);
        auto* satir = new QHBoxLayout(_gizleSatiri);
        satir->setContentsMargins(0, 0, 0, 0);
        satir->setSpacing(4);
        satir->addWidget(_gizleKutusu);
        auto* etiket = new QLabel(QStringLiteral("Bu oyun için bir daha gösterme"));
        tema::uygula(etiket, tema::yazi(16, QColor::fromRgba(tema::griMurekkep)));
        etiket->setWordWrap(true);
        satir->addWidget(etiket, 1);
        duzen->addWidget(_gizleSatiri);
    }
    duzen->addSpacing(6);

    // Only this button closes the dialog, and only it stores the flag.
    _buton = new KalemButon(zorla ? QStringLiteral("Tamam") : QStringLiteral("Anladım, başlayalım"),
                            [this] {
                                // Under zorla the stored flag is left as it was.
                                if (!_zorla)
                                    nasil_oynanir::kurallariGizle(_oyunId, _gizli);
                                // done(Accepted) finishes the dialog directly, without passing
                                // through the empty reject().
                                done(QDialog::Accepted);
                            },
                            QColor::fromRgba(butonRengi), 20);
    duzen->addWidget(_buton);
}

void NasilOynanirDiyalogu::reject()
{
    // A tap beside the card, Esc and the window's close end here: the rules
    // are closed only by their button.
}

void NasilOynanirDiyalogu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor::fromRgba(tema::perde));
    // The border lies inside the card's edge.
    const qreal ic = kartKenari / 2;
    p.setPen(QPen(QColor::fromRgba(tema::murekkep), kartKenari));
    p.setBrush(QColor::fromRgba(tema::kartZemini));
    // The 2-wide pen is centred 1 inside the card's edge, so the stroke covers exactly the outer 2
    // pixels. The radius drops from 18 to 17 so the stroke follows the same corner.
    p.drawRoundedRect(QRectF(kart()->geometry()).adjusted(ic, ic, -ic, -ic), kuralKartiYaricapi - ic, kuralKartiYaricapi - ic);
}

void NasilOynanirDiyalogu::resizeEvent(QResizeEvent*)
{
    // This layout takes the place of the base class's fixed-width card sizing.
    _yerlestir();
}

// The card as high as its content, centred; the sentences give up height and
// scroll when the window is too low for all of it.
void NasilOynanirDiyalogu::_yerlestir()
{
    // A 600-wide window gives min(460, 520) = 460 and a 300-wide one gives 220; max(1, …) keeps
    // the width positive in a tiny window.
    const int genislik = std::max(1, std::min(enGenisKart, width() - 2 * yanBosluk));
    // The content width leaves icSol on both sides: a 460-wide card gives 420.
    const int ic = genislik - 2 * icSol;
    const int cumleler = _cumleAlani->layout()->totalHeightForWidth(ic);
    const int satir = _gizleSatiri ? _gizleSatiri->layout()->totalHeightForWidth(ic) : 0;
    // The fixed part is the margins, the title at that width, the 8 and 6 spacings, the optional
    // checkbox row and the button.
    const int sabit = icUst + _baslik->heightForWidth(ic) + 8 + satir + 6 + _buton->sizeHint().height() + icAlt;
    // For a window 600 high, sabit 200 and sentences 500 high, the room is 600 − 48 − 200 = 352,
    // so the scroll area is 352 high and the rest scrolls. Shorter sentences keep their own
    // height, and no room gives 0.
    const int sigan = std::max(0, std::min(cumleler, height() - 2 * dikeyBosluk - sabit));
    _kaydirma->setFixedHeight(sigan);
    const int yukseklik = sabit + sigan;
    kart()->setGeometry((width() - genislik) / 2, (height() - yukseklik) / 2, genislik, yukseklik);
}
