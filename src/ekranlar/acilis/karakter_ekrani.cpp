/*
 * Builds the character editor. A fixed header holds the animated figure and an emote strip. Below
 * it, a scrolling column holds the name field, a random button, one row per feature in
 * ozellikSirasi order, and a save button. The edited character lives in _k, and every change goes
 * through degistir, rastgele or oyna and ends in yenile, which redraws the figure and sets each
 * row's text and visibility for the current gender. kaydet copies the name, code and background
 * value into the session profile, saves it and asks the navigator to leave the page.
 */
#include "ekranlar/acilis/karakter_ekrani.h"

#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "ortak/karakter_hareketleri.h"
#include "ortak/karakter_ozelligi.h"
#include "ortak/ses.h"
#include "tema/ogeler/cizgi_kutu.h"
#include "tema/ogeler/gezgin.h"
#include "tema/ogeler/hareket_seridi.h"
#include "tema/karakter/hareketli_karakter.h"
#include "tema/ogeler/kalem_buton.h"
#include "tema/ogeler/ust_bant.h"
#include "uygulama/oturum.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>

#include <algorithm>

namespace {

constexpr double editorFigurBoyu = 150;

// The round arrow button either side of a feature row: a 46 × 46 cream
// circle in a 3 px ink ring with a chevron 28 high.
class OkButonu : public QAbstractButton {
public:
    OkButonu(bool sola, QWidget* ebeveyn = nullptr)
        : QAbstractButton(ebeveyn)
        , _sola(sola)
    {
        setObjectName(sola ? QStringLiteral("sol") : QStringLiteral("sag"));
        setFixedSize(46, 46);
        setCursor(Qt::PointingHandCursor);
        setToolTip(sola ? QStringLiteral("Önceki") : QStringLiteral("Sonraki"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor::fromRgba(tema::murekkep), 3));
        p.setBrush(QColor::fromRgba(tema::kartBeyazi));
        // The ring is inset by half of the 3 px pen, so the stroke stays inside the 46 px widget.
        p.drawEllipse(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
        // Material's chevrons on their 24-unit grid, drawn 28 high.
        QPainterPath ok;
        if (_sola) {
            ok.moveTo(15.41, 7.41);
            ok.lineTo(14, 6);
            ok.lineTo(8, 12);
            ok.lineTo(14, 18);
            ok.lineTo(15.41, 16.59);
            ok.lineTo(10.83, 12);
        } else {
            ok.moveTo(10, 6);
            ok.lineTo(8.59, 7.41);
            ok.lineTo(13.17, 12);
            ok.lineTo(8.59, 16.59);
            ok.lineTo(10, 18);
            ok.lineTo(16, 12);
        }
        ok.closeSubpath();
        // Translating and then scaling maps the 24-unit path onto a 28 px box centred in the
        // button, with margins of (46 − 28) / 2 = 9 px.
        p.translate((width() - 28) / 2.0, (height() - 28) / 2.0);
        p.scale(28 / 24.0, 28 / 24.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(tema::murekkep));
        p.drawPath(ok);
    }

private:
    bool _sola;
};

}  // namespace

KarakterEkrani::KarakterEkrani(QWidget* ebeveyn)
    : QWidget(ebeveyn)
{
    setObjectName(QStringLiteral("karakterEkrani"));
    const Oturum& oturum = Oturum::ben();
    // A preset picture has no features to edit: start from a random character.
    if (const auto k = Karakter::koddan(oturum.profil.avatar))
        _k = *k;
    else
        _k = Karakter::rastgele();
    _k.cinsiyetTahmin();

    // The fixed part: the figure and its emotes.
    _figur = new HareketliKarakter(_k.kod(), editorFigurBoyu, _poz, _seq, [this] { oyna(int(KarakterPoz::sevin)); });
    _seridi = new HareketSeridi([this](int poz) { oyna(poz); });
    auto* sabit = new QWidget;
    auto* sabitYerlesim = new QVBoxLayout(sabit);
    sabitYerlesim->setContentsMargins(0, 0, 0, 0);
    sabitYerlesim->setSpacing(8);
    sabitYerlesim->addWidget(new UstBant);
    sabitYerlesim->addWidget(_figur, 0, Qt::AlignHCenter);
    sabitYerlesim->addWidget(_seridi);

    // The scrolling part.
    _ad = sayfa::adAlani(oturum.profil.ad);
    auto* adIcerik = new QWidget;
    auto* adYerlesim = new QVBoxLayout(adIcerik);
    adYerlesim->setContentsMargins(0, 0, 0, 0);
    adYerlesim->setSpacing(4);
    adYerlesim->addWidget(
        sayfa::etiket(QStringLiteral("Karakter adı"), tema::yazi(16, QColor::fromRgba(tema::griMurekkep))));
    adYerlesim->addWidget(_ad);

    auto* ozellikIcerik = new QWidget;
    auto* ozellikYerlesim = new QVBoxLayout(ozellikIcerik);
    ozellikYerlesim->setContentsMargins(0, 0, 0, 0);
    ozellikYerlesim->setSpacing(6);
    // satirYap also fills _satirlar, which yenile reads, so the rows must exist before the yenile
    // call at the end.
    for (const int i : ozellikSirasi)
        ozellikYerlesim->addWidget(satirYap(i));
    ozellikYerlesim->addWidget(sayfa::etiket(QStringLiteral("Zemin rengi oyunlardaki pul/oyuncu rengindir."),
                                             tema::yazi(15, QColor::fromRgba(tema::griMurekkep))));

    auto* kayan = new QWidget;
    auto* kayanYerlesim = new QVBoxLayout(kayan);
    kayanYerlesim->setContentsMargins(0, 4, 0, 0);
    kayanYerlesim->setSpacing(12);
    kayanYerlesim->addWidget(sayfa::etiket(QStringLiteral("Karakterini oluştur"), tema::baslikYazi(30), Qt::AlignHCenter));
    kayanYerlesim->addWidget(sayfa::kart(adIcerik));
    kayanYerlesim->addWidget(sayfa::buton(QStringLiteral("Rastgele"), sayfa::beyaz, 22, [this] { rastgele(); }));
    kayanYerlesim->addWidget(sayfa::kart(ozellikIcerik));
    kayanYerlesim->addWidget(sayfa::buton(QStringLiteral("Kaydet"), sayfa::yesil, 22, [this] { kaydet(); }));
    kayanYerlesim->addStretch();
    auto* kaydirma = sayfa::kaydirmaAlani(kayan);
    kaydirma->setObjectName(QStringLiteral("kaydirma"));

    QVBoxLayout* yerlesim = sayfa::kagittaSutun(this);
    yerlesim->addWidget(sabit);
    // Stretch 1 gives the leftover height to the scrolling part, and the fixed part keeps its
    // natural size.
    yerlesim->addWidget(kaydirma, 1);
    yenile();
}

QWidget* KarakterEkrani::satirYap(int ozellik)
{
    auto* kutu = new QWidget;
    kutu->setObjectName(QStringLiteral("ozellik_") + QString::number(ozellik));
    auto* sol = new OkButonu(true);
    auto* sag = new OkButonu(false);
    connect(sol, &QAbstractButton::clicked, this, [this, ozellik] { degistir(ozellik, -1); });
    connect(sag, &QAbstractButton::clicked, this, [this, ozellik] { degistir(ozellik, +1); });

    auto* orta = new QVBoxLayout;
    orta->setSpacing(0);
    orta->addWidget(sayfa::etiket(karakterOzellikleri()[std::size_t(ozellik)].ad,
                                  tema::yazi(14, QColor::fromRgba(tema::griMurekkep)), Qt::AlignHCenter));
    auto* deger = sayfa::etiket(QString(), tema::yazi(20), Qt::AlignHCenter);
    deger->setObjectName(QStringLiteral("deger"));
    orta->addWidget(deger);

    auto* yerlesim = new QHBoxLayout(kutu);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(sol);
    yerlesim->addLayout(orta, 1);
    yerlesim->addWidget(sag);
    // at() throws for a feature index outside _satirlar rather than writing past its end.
    _satirlar.at(std::size_t(ozellik)) = {kutu, deger};
    return kutu;
}

QString KarakterEkrani::deger(int ozellik) const
{
    const KarakterOzellik& o = karakterOzellikleri()[std::size_t(ozellik)];
    const int v = _k.degerler[std::size_t(ozellik)];
    // A feature with named options shows its name, and QList::value gives a default value when v
    // is out of range. Other features show a 1-based counter; for example, value 2 of 8 reads "3 /
    // 8".
    if (!o.secenekler.isEmpty())
        return o.secenekler.value(v);
    return QString::number(v + 1) + QStringLiteral(" / ") + QString::number(o.sayi);
}

void KarakterEkrani::degistir(int ozellik, int yon)
{
    const int g = _k.degerler[karakter_ozelligi::cinsiyet];
    // Gender itself may take only 0 and 1; every other feature takes the values izinliDegerler
    // allows for the current gender.
    const std::vector<int> izinli = ozellik == karakter_ozelligi::cinsiyet ? std::vector<int>{0, 1} : izinliDegerler(ozellik, g);
    const int sayi = karakterOzellikleri()[std::size_t(ozellik)].sayi;
    // Wraps at both ends and skips values the gender does not allow.
    int v = _k.degerler[std::size_t(ozellik)];
    // The loop takes at most sayi steps, so if no value is allowed it stops after a full turn,
    // back at the start value. Adding sayi keeps the left side non-negative: with sayi 5 and v 0,
    // yon −1 gives 4. Example: sayi 5, v 4, yon +1, allowed {1, 3} goes 4 → 0 (skipped) → 1.
    for (int adim = 0; adim < sayi; ++adim) {
        v = (v + yon + sayi) % sayi;
        if (std::find(izinli.begin(), izinli.end(), v) != izinli.end())
            break;
    }
    if (ozellik == karakter_ozelligi::cinsiyet)
        _k.cinsiyetVarsayilani(v);
    else
        _k.degerler[std::size_t(ozellik)] = v;
    yenile();
}

void KarakterEkrani::oyna(int pozIndeksi)
{
    const KarakterHareketi* hareket = hareketBul(pozIndeksi);
    // An unknown pose index leaves the selection and the figure untouched and plays no sound.
    if (!hareket)
        return;
    _secili = pozIndeksi;
    _poz = hareket->ikinciPoz.value_or(hareket->poz);
    // _seq changes on every call, so choosing the same pose again still reaches ayarla with a new
    // value.
    ++_seq;
    yenile();
    Ses::ben().hareket(pozIndeksi, _k.degerler[karakter_ozelligi::cinsiyet]);
}

void KarakterEkrani::rastgele()
{
    // A fresh random character replaces every feature, gender included; the name field, pose and
    // emote selection are kept.
    _k = Karakter::rastgele();
    yenile();
}

void KarakterEkrani::kaydet()
{
    Oturum& oturum = Oturum::ben();
    oturum.profil.ad = _ad->text().trimmed();
    oturum.profil.avatar = _k.kod();
    // The background feature's value is also stored as the profile colour.
    oturum.profil.renk = _k.degerler[karakter_ozelligi::zemin];
    oturum.karakterVar = true;
    oturum.profilKaydet();
    if (Gezgin* gezgin = Gezgin::bul(this))
        gezgin->belkiCikar();
}

void KarakterEkrani::yenile()
{
    // Every edit ends here, so this is the one place where the figure, the strip selection and the
    // row texts are brought in line with _k, _poz, _seq and _secili.
    _figur->ayarla(_k.kod(), _poz, _seq);
    _seridi->seciliAyarla(_secili);
    const int g = _k.degerler[karakter_ozelligi::cinsiyet];
    for (const int i : ozellikSirasi) {
        const Satir& s = _satirlar.at(std::size_t(i));
        // A feature the gender leaves one value of has nothing to choose.
        s.kutu->setVisible(i == karakter_ozelligi::cinsiyet || izinliDegerler(i, g).size() >= 2);
        s.deger->setText(deger(i));
    }
}
