/*
 * The settings page of the session's chosen game, with a row per setting and the start button.
 * Each AyarSatiri reads its value from the session and sends step proposals back through
 * Oturum::ayarDegistir. The page listens to the session, and every change reruns _yenile. _yenile
 * rebuilds the rows only when the chosen game has changed, refreshes every row's value and
 * buttons, recomputes the two warnings and decides whether the start button has an action. baslat
 * is static so the game menu can start a game that has no settings without opening this page, and
 * it refuses while a connected remote player is not ready.
 */
#include "ekranlar/lobi/oyun_ayar_ekrani.h"

#include "ekranlar/kabuk/mesaj_cubugu.h"
#include "ekranlar/oyun/oyun_ekrani.h"
#include "ekranlar/lobi/oyun_menu_ekrani.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "tema/ogeler/cizgi_kutu.h"
#include "tema/ogeler/gezgin.h"
#include "tema/ogeler/kalem_buton.h"
#include "tema/boyayicilar/tahta_boyayicilari.h"
#include "tema/stil/tema.h"
#include "tema/ogeler/ust_bant.h"
#include "uygulama/oturum.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <optional>

namespace {

// Opacity of a step button while it is disabled.
constexpr qreal ayarPasifOpaklik = 0.35;

// The step button of a setting: a 40 × 36 orange box in a 3 px ink border
// with rounded corners, faded when it has nothing to propose.
class AdimButonu : public QAbstractButton {
public:
    // The sign doubles as the object name, so a button can be found by "−", "+", "◀" or "▶".
    explicit AdimButonu(const QString& etiket)
    {
        setText(etiket);
        setObjectName(etiket);
        setFixedSize(40, 36);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The lambda paints at full strength and saydamCiz applies the opacity to the whole
        // drawing: 1.0 while enabled, ayarPasifOpaklik otherwise.
        tahta_boyayicilari::saydamCiz(p, QRectF(rect()), isEnabled() ? 1.0 : ayarPasifOpaklik, [this](QPainter& k) { ciz(k); });
    }

private:
    void ciz(QPainter& p) const
    {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor::fromRgba(tema::murekkep), 3));
        p.setBrush(QColor::fromRgba(tema::tohum));
        // Inset by half the 3 px pen, so the stroke stays inside the widget's rectangle.
        p.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 10, 10);
        // The signs are drawn, not set in a font: the fallback fonts show
        // the triangles as colour emoji.
        const QPointF m = QRectF(rect()).center();
        const QString& t = text();
        p.setPen(QPen(QColor::fromRgba(tema::murekkep), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor::fromRgba(tema::murekkep));
        // Option settings get a triangle whose tip is 6 px ahead of the centre and whose 14 px
        // base sits 5 px behind it; yon mirrors it for ◀.
        if (t == QStringLiteral("◀") || t == QStringLiteral("▶")) {
            const qreal yon = t == QStringLiteral("▶") ? 1 : -1;
            p.drawPolygon(QPolygonF{m + QPointF(6 * yon, 0), m + QPointF(-5 * yon, -7), m + QPointF(-5 * yon, 7)});
            return;
        }
        // A 14 px horizontal stroke for "−"; "+" adds the matching vertical stroke.
        p.drawLine(m - QPointF(7, 0), m + QPointF(7, 0));
        if (t == QStringLiteral("+"))
            p.drawLine(m - QPointF(0, 7), m + QPointF(0, 7));
    }
};

}  // namespace

OyunAyarEkrani::AyarSatiri::AyarSatiri(const AyarTanimi& tanim, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _tanim(tanim)
{
    // The object name "ayar_<anahtar>" lets a row be found by its setting key.
    setObjectName(QStringLiteral("ayar_") + tanim.anahtar);
    // A setting with options gets arrows and a wider value label (140 px against 96), since it
    // shows the goster text of the value rather than a plain number.
    const bool secenekli = !tanim.secenekler.isEmpty();
    _azalt = new AdimButonu(secenekli ? QStringLiteral("◀") : QStringLiteral("−"));
    _artir = new AdimButonu(secenekli ? QStringLiteral("▶") : QStringLiteral("+"));
    // The buttons only propose a step. The session change that follows makes the page call yenile,
    // which updates this row.
    connect(_azalt, &QAbstractButton::clicked, this, [this] { _oner(-1); });
    connect(_artir, &QAbstractButton::clicked, this, [this] { _oner(+1); });
    _deger = sayfa::etiket({}, tema::yazi(20), Qt::AlignHCenter);
    _deger->setObjectName(QStringLiteral("deger"));
    _deger->setFixedWidth(secenekli ? 140 : 96);
    _aralik = sayfa::etiket(tanim.aralik(), tema::yazi(14, QColor::fromRgba(tema::griMurekkep)));
    _aralik->setObjectName(QStringLiteral("aralik"));

    auto* satir = new QHBoxLayout;
    satir->setSpacing(8);
    satir->addWidget(sayfa::etiket(tanim.ad, tema::yazi(19)), 1);
    satir->addWidget(_azalt);
    satir->addWidget(_deger);
    satir->addWidget(_artir);

    auto* icerik = new QWidget;
    auto* yerlesim = new QVBoxLayout(icerik);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->setSpacing(2);
    yerlesim->addLayout(satir);
    yerlesim->addWidget(_aralik);

    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(sayfa::kart(icerik));
    // First fill of the value and of the buttons' enabled state.
    yenile();
}

qint64 OyunAyarEkrani::AyarSatiri::deger() const
{
    // A setting the session holds no value for reads as the definition's default.
    return Oturum::ben().ayar.deger(_tanim.anahtar).value_or(_tanim.varsayilan);
}

void OyunAyarEkrani::AyarSatiri::yenile()
{
    const qint64 v = deger();
    _deger->setText(_tanim.goster(v));
    // Each button is enabled only when one step in its direction lands on a valid value, so at min
    // the decrease button is off and at max the increase button is off.
    _azalt->setEnabled(_gecerli(v - _tanim.adim));
    _artir->setEnabled(_gecerli(v + _tanim.adim));
}

bool OyunAyarEkrani::AyarSatiri::_gecerli(qint64 oneri) const
{
    // A value is valid when it is in [min, max] and on the step grid counted from min. Example:
    // min 3, step 2, max 9 gives 3, 5, 7 and 9, while 6 is rejected. The adim > 0 test comes
    // before the % and short-circuits, so a zero step rejects every value instead of dividing by
    // zero.
    return oneri >= _tanim.min && oneri <= _tanim.max && _tanim.adim > 0 && (oneri - _tanim.min) % _tanim.adim == 0;
}

void OyunAyarEkrani::AyarSatiri::_oner(int yon)
{
    // The step is widened to qint64 before the multiplication, so the sum is done in 64 bits.
    const qint64 oneri = deger() + yon * qint64(_tanim.adim);
    // An invalid proposal is dropped without a message.
    if (_gecerli(oneri))
        Oturum::ben().ayarDegistir(_tanim, oneri);
}

OyunAyarEkrani::OyunAyarEkrani(QWidget* ebeveyn)
    : QWidget(ebeveyn)
{
    setObjectName(QStringLiteral("oyunAyarEkrani"));
    _baslik = sayfa::etiket({}, tema::baslikYazi(30), Qt::AlignHCenter);
    _baslik->setObjectName(QStringLiteral("baslik"));

    auto* kayan = new QWidget;
    auto* kayanYerlesim = new QVBoxLayout(kayan);
    kayanYerlesim->setContentsMargins(0, 4, 0, 8);
    kayanYerlesim->setSpacing(0);
    _satirYerlesimi = new QVBoxLayout;
    _satirYerlesimi->setSpacing(10);
    kayanYerlesim->addLayout(_satirYerlesimi);
    // The stretch keeps the rows at the top of the scroll area when they are fewer than its
    // height.
    kayanYerlesim->addStretch();
    auto* kaydirma = sayfa::kaydirmaAlani(kayan);
    kaydirma->setObjectName(QStringLiteral("kaydirma"));

    const tema::YaziStili uyari = sayfa::kalin(tema::yazi(17, QColor::fromRgba(tema::kirmizi)));
    _insanUyarisi = sayfa::etiket({}, uyari, Qt::AlignHCenter);
    _insanUyarisi->setObjectName(QStringLiteral("insanUyarisi"));
    _sayiUyarisi = sayfa::etiket({}, uyari, Qt::AlignHCenter);
    _sayiUyarisi->setObjectName(QStringLiteral("sayiUyarisi"));
    _baslat = sayfa::buton(QStringLiteral("Başlat"), sayfa::yesil, 24);

    QVBoxLayout* yerlesim = sayfa::kagittaSutun(this);
    yerlesim->addWidget(new UstBant);
    yerlesim->addWidget(_baslik);
    yerlesim->addWidget(kaydirma, 1);
    yerlesim->addWidget(_insanUyarisi);
    yerlesim->addWidget(_sayiUyarisi);
    yerlesim->addWidget(_baslat);

    // Every session change, including this page's own setting changes, reruns _yenile.
    Oturum::ben().dinle(this, [this] { _yenile(); });
    _yenile();
}

void OyunAyarEkrani::_satirlariKur()
{
    // Deleting a row widget also takes it out of _satirYerlesimi.
    for (AyarSatiri* satir : _satirlar)
        delete satir;
    _satirlar.clear();
    // _oyun is what _yenile compares against to notice that a different game has been chosen.
    _oyun = Oturum::ben().secilenOyun;
    _baslik->setText(_oyun ? _oyun->ad : QString());
    // With no chosen game the title is empty and there are no rows.
    if (!_oyun)
        return;
    for (const AyarTanimi& tanim : _oyun->ayarlar) {
        // The row keeps a reference to tanim, which lives in the chosen game's ayarlar.
        auto* satir = new AyarSatiri(tanim);
        _satirYerlesimi->addWidget(satir);
        _satirlar.push_back(satir);
    }
}

void OyunAyarEkrani::_yenile()
{
    const Oturum& oturum = Oturum::ben();
    // The pointers are compared, so the rows are rebuilt only for a different game and not on
    // every value change.
    if (oturum.secilenOyun != _oyun)
        _satirlariKur();
    for (AyarSatiri* satir : _satirlar)
        satir->yenile();

    // With no game there is no uygunluk: both warnings stay hidden and the start button gets no
    // action.
    const auto uygunluk = _oyun ? std::optional(OyunUygunlugu::hesapla(*_oyun, oturum.oyuncular)) : std::nullopt;
    const bool insanEksik = uygunluk && !uygunluk->insanUygun;
    const bool sayiUymaz = uygunluk && !uygunluk->sayiUygun;
    _insanUyarisi->setVisible(insanEksik);
    if (insanEksik)
        _insanUyarisi->setText(QStringLiteral("Bu oyun bot oyuncularla oynanamaz: en az %1 insan oyuncu gerekir.")
                                   .arg(_oyun->minInsan));
    _sayiUyarisi->setVisible(sayiUymaz);
    if (sayiUymaz)
        _sayiUyarisi->setText(uygunluk->sayiMetni);

    // The start action is attached only when both the seat count and the human count fit.
    // Otherwise the action is cleared.
    if (uygunluk && uygunluk->uygun())
        _baslat->eylemAyarla([this] { baslat(this); });
    else
        _baslat->eylemAyarla({});
}

void OyunAyarEkrani::baslat(QWidget* baglam)
{
    QStringList hazirDegil;
    // Only remote players who are connected and not ready block the start. Local players and
    // disconnected remotes do not.
    for (const OyuncuRef& oyuncu : Oturum::ben().oyuncular) {
        if (oyuncu->uzak && oyuncu->bagli && !oyuncu->hazir)
            hazirDegil.push_back(oyuncu->ad);
    }
    if (!hazirDegil.isEmpty()) {
        // For example "Hazır değil: Ali, Can", shown for mesajSuresiMs.
        MesajCubugu::goster(baglam, QStringLiteral("Hazır değil: ") + hazirDegil.join(QStringLiteral(", ")),
                            mesajSuresiMs);
        return;
    }
    // When no Gezgin is found from baglam, nothing is pushed.
    if (Gezgin* gezgin = Gezgin::bul(baglam))
        gezgin->itele(new OyunEkrani);
}
