/*
 * The host's game menu. oyunGruplari sorts the catalogue's game ids into three groups once. The
 * constructor makes a heading and an Izgara for each group, and an OyunKart for each of that
 * group's games. Each card judges its playability with OyunUygunlugu::hesapla against the
 * session's players, and every session change refreshes every card. Resizing the page sets all the
 * grids' column count and card ratio from the window width. A tap chooses the game in the session,
 * then either starts it at once through OyunAyarEkrani::baslat when it has no settings or pushes
 * the settings page.
 */
#include "ekranlar/lobi/oyun_menu_ekrani.h"

#include "altyapi/varliklar.h"
#include "ekranlar/lobi/oyun_ayar_ekrani.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "tema/ogeler/gezgin.h"
#include "tema/stil/kagit_cizimleri.h"
#include "tema/karakter/svg_resim.h"
#include "tema/boyayicilar/tahta_boyayicilari.h"
#include "tema/stil/tema.h"
#include "tema/ogeler/ust_bant.h"
#include "uygulama/oturum.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Gap in pixels between cards, both across and down.
constexpr int kartAraligi = 12;
constexpr qreal ikonBoyu = 64;
constexpr qreal kartIcBoslugu = 12;
// Opacity of a card that can't be played.
constexpr qreal pasifOpaklik = 0.6;

}  // namespace

OyunUygunlugu OyunUygunlugu::hesapla(const OyunTanimi& oyun, const OyuncuListesi& oyuncular)
{
    OyunUygunlugu u;
    u.n = int(oyuncular.size());
    // Humans are the seated players whose bot flag is off.
    u.insan = int(std::count_if(oyuncular.begin(), oyuncular.end(), [](const OyuncuRef& o) { return !o->bot; }));
    u.sayiUygun = oyun.oyuncuSayisiUygun(u.n);
    u.insanUygun = u.insan >= oyun.minInsan;
    const auto [enAz, enCok] = oyun.kisiSiniri();
    const QString simdi = QStringLiteral(" kişiyle oynanır (şu an %1)").arg(u.n);
    // The range form shrinks to "Yalnız" when the lower and upper limits are equal.
    u.sayiMetni = enAz == enCok ? QStringLiteral("Yalnız %1").arg(enAz) + simdi
                                : QStringLiteral("%1–%2").arg(enAz).arg(enCok) + simdi;
    return u;
}

const std::vector<OyunMenuEkrani::Grup>& OyunMenuEkrani::oyunGruplari()
{
    // The groups are built on the first call only, as a function-local static.
    static const std::vector<Grup> gruplar = [] {
        // In the order of OyunGrubu.
        std::vector<Grup> sonuc{
            {QStringLiteral("Özgün oyunlar"), {}},
            {QStringLiteral("Kelime oyunları"), {}},
            {QStringLiteral("Masa oyunları"), {}},
        };
        for (const OyunTanimi& oyun : oyun_tanimlari::oyunlar())
            sonuc[static_cast<std::size_t>(oyun.grup)].oyunlar.push_back(oyun.id);
        return sonuc;
    }();
    return gruplar;
}

std::shared_ptr<const SvgResim> OyunMenuEkrani::ikon(const QString& ad)
{
    // nullptr results are cached too, so a missing or undecodable icon is read only once.
    static QHash<QString, std::shared_ptr<const SvgResim>> onbellek;
    auto bulunan = onbellek.find(ad);
    if (bulunan == onbellek.end()) {
        const auto veri = Varliklar::ben().oku(QStringLiteral("assets/oyun_ikon/") + ad + QStringLiteral(".svg"));
        bulunan = onbellek.insert(ad, veri ? SvgResim::coz(*veri) : nullptr);
    }
    return *bulunan;
}

// The cards of one group in rows: four or two columns by the window's width,
// each card as high as its width over the ratio.
class OyunMenuEkrani::Izgara : public QWidget {
public:
    struct Duzen {
        int sutun;
        qreal oran;  // width to height of a card
    };

    static Duzen duzen(int pencereGenisligi)
    {
        // Example: a window 700 wide gives 4 columns at ratio 1.05, and one 699 wide gives 2
        // columns at 1.0.
        if (pencereGenisligi >= OyunMenuEkrani::genisEsigi)
            return {4, 1.05};
        return {2, 1.0};
    }

    Izgara()
    {
        QSizePolicy politika(QSizePolicy::Preferred, QSizePolicy::Preferred);
        // Height-for-width lets the parent layout give the grid the height its card rows need at
        // its current width.
        politika.setHeightForWidth(true);
        setSizePolicy(politika);
    }

    void ekle(QWidget* kart)
    {
        // Cards are children placed by hand in yerlestir, not by a layout.
        kart->setParent(this);
        _kartlar.push_back(kart);
    }

    void duzenAyarla(Duzen d)
    {
        // An unchanged layout is skipped, so repeated resize events don't re-place the cards each
        // time.
        if (d.sutun == _duzen.sutun && d.oran == _duzen.oran)
            return;
        _duzen = d;
        // updateGeometry tells the parent layout that heightForWidth now gives a different answer.
        updateGeometry();
        yerlestir();
    }

    int sutun() const { return _duzen.sutun; }

    bool hasHeightForWidth() const override { return true; }

    int heightForWidth(int genislik) const override
    {
        // The rows are rounded up: 5 cards in 4 columns need 2 rows.
        const int satir = (int(_kartlar.size()) + _duzen.sutun - 1) / _duzen.sutun;
        // Example: width 400 with 2 columns gives cards 194 wide, since (400 − 12) / 2 = 194, and
        // 194 high at ratio 1.0. Three cards then take 2 rows: 388 + 12 = 400.
        return satir == 0 ? 0 : qRound(satir * kartBoyu(genislik).height()) + (satir - 1) * kartAraligi;
    }

    QSize sizeHint() const override { return {400, heightForWidth(400)}; }

protected:
    void resizeEvent(QResizeEvent*) override { yerlestir(); }

private:
    QSizeF kartBoyu(int genislik) const
    {
        // Clamped at 0, so a width narrower than the gaps doesn't give negative card sizes.
        const qreal g = std::max(0.0, qreal(genislik - (_duzen.sutun - 1) * kartAraligi) / _duzen.sutun);
        return {g, g / _duzen.oran};
    }

    void yerlestir()
    {
        const QSizeF boy = kartBoyu(width());
        for (int i = 0; i < int(_kartlar.size()); ++i) {
            const int satir = i / _duzen.sutun;
            const int sutun = i % _duzen.sutun;
            // The position comes from the card's column and row index.
            const QPointF yer(sutun * (boy.width() + kartAraligi), satir * (boy.height() + kartAraligi));
            _kartlar[std::size_t(i)]->setGeometry(QRectF(yer, boy).toRect());
        }
    }

    std::vector<QWidget*> _kartlar;
    // A grid starts with two columns until duzenAyarla first sets its layout.
    Duzen _duzen{2, 1.0};
};

OyunMenuEkrani::OyunKart::OyunKart(const OyunTanimi& oyun, QWidget* ebeveyn)
    : QAbstractButton(ebeveyn)
    , _oyun(oyun)
{
    setObjectName(oyun.id);
    setText(oyun.ad);
    yenile();
}

void OyunMenuEkrani::OyunKart::yenile()
{
    // Recomputed from the session's current players on every call.
    const OyunUygunlugu u = OyunUygunlugu::hesapla(_oyun, Oturum::ben().oyuncular);
    // A shortage of humans is reported before a wrong count, so at most one reason shows.
    if (!u.insanUygun)
        _uyari = QStringLiteral("Bot oyuncularla oynanamaz: en az %1 insan gerekir (şu an %2)")
                     .arg(_oyun.minInsan)
                     .arg(u.insan);
    else if (!u.sayiUygun)
        _uyari = u.sayiMetni;
    else
        _uyari.clear();
    // A disabled card ignores clicks and is painted at pasifOpaklik.
    setEnabled(u.uygun());
    setCursor(u.uygun() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

qreal OyunMenuEkrani::OyunKart::opaklik() const
{
    return isEnabled() ? 1.0 : pasifOpaklik;
}

void OyunMenuEkrani::OyunKart::paintEvent(QPaintEvent*)
{
    // The card fades as a whole: its outline must not show through its fill.
    QPainter p(this);
    tahta_boyayicilari::saydamCiz(p, QRectF(rect()), opaklik(), [this](QPainter& k) { _ciz(k); });
}

void OyunMenuEkrani::OyunKart::_ciz(QPainter& p) const
{
    const QRectF kutu(rect());
    cizgiKutuCiz(p, kutu, QColor::fromRgba(tema::kartBeyazi));
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    struct Satir {
        QString metin;
        tema::YaziStili stil;
        qreal ustBosluk;
    };
    std::vector<Satir> satirlar{
        {_oyun.ad, sayfa::kalin(tema::yazi(20)), 6},
        {_oyun.kisiMetni, tema::yazi(15, QColor::fromRgba(tema::griMurekkep)), 0},
    };
    if (!_uyari.isEmpty())
        satirlar.push_back({_uyari, sayfa::kalin(tema::yazi(13, QColor::fromRgba(tema::kirmizi))), 6});

    // The inner margin is the outline's width plus the padding.
    const qreal ic = kutuCizgisi + kartIcBoslugu;
    // Kept at least 1 px so word wrapping always has a width to measure against.
    const qreal genislik = std::max(1.0, kutu.width() - 2 * ic);
    constexpr int hiza = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    std::vector<qreal> yukseklikler;
    qreal toplam = ikonBoyu;
    for (const Satir& s : satirlar) {
        const QFontMetricsF fm(s.stil.font);
        // The wrapped height of the text at the card's inner width. The 1e6 height only keeps the
        // measuring box from clipping.
        yukseklikler.push_back(fm.boundingRect(QRectF(0, 0, genislik, 1e6), hiza, s.metin).height());
        toplam += s.ustBosluk + yukseklikler.back();
    }

    // Centred in the box; a text too long for it keeps its top in view.
    qreal y = std::max(kutu.top() + ic, kutu.center().y() - toplam / 2);
    // A missing icon leaves its space empty, so the texts stay where they would be.
    if (const auto resim = ikon(_oyun.ikon))
        resim->ciz(p, QRectF(kutu.center().x() - ikonBoyu / 2, y, ikonBoyu, ikonBoyu));
    y += ikonBoyu;
    for (std::size_t i = 0; i < satirlar.size(); ++i) {
        const Satir& s = satirlar[i];
        y += s.ustBosluk;
        p.setFont(s.stil.font);
        p.setPen(s.stil.renk);
        p.drawText(QRectF(kutu.left() + ic, y, genislik, yukseklikler[i]), hiza, s.metin);
        y += yukseklikler[i];
    }
}

OyunMenuEkrani::OyunMenuEkrani(QWidget* ebeveyn)
    : QWidget(ebeveyn)
{
    setObjectName(QStringLiteral("oyunMenuEkrani"));

    auto* kayan = new QWidget;
    auto* kayanYerlesim = new QVBoxLayout(kayan);
    kayanYerlesim->setContentsMargins(0, 4, 0, 8);
    kayanYerlesim->setSpacing(10);
    for (const Grup& grup : oyunGruplari()) {
        auto* baslik = sayfa::etiket(grup.ad, tema::baslikYazi(24));
        baslik->setObjectName(QStringLiteral("grup"));
        auto* izgara = new Izgara;
        for (const OyunTanimi& oyun : oyun_tanimlari::oyunlar()) {
            if (!grup.oyunlar.contains(oyun.id))
                continue;
            auto* kart = new OyunKart(oyun);
            // The lambda holds a reference to the catalogue entry, as the card itself does.
            connect(kart, &QAbstractButton::clicked, this, [this, &oyun] {
                Oturum::ben().oyunSec(oyun);
                // A game without settings goes straight to OyunAyarEkrani::baslat, with its
                // readiness check and message. Any other game opens its settings page.
                if (oyun.ayarlar.empty()) {
                    OyunAyarEkrani::baslat(this);
                } else if (Gezgin* gezgin = Gezgin::bul(this)) {
                    gezgin->itele(new OyunAyarEkrani);
                }
            });
            izgara->ekle(kart);
            _kartlar.push_back(kart);
        }
        kayanYerlesim->addWidget(baslik);
        kayanYerlesim->addWidget(izgara);
        _izgaralar.push_back(izgara);
    }
    kayanYerlesim->addStretch();
    auto* kaydirma = sayfa::kaydirmaAlani(kayan);
    kaydirma->setObjectName(QStringLiteral("kaydirma"));

    QVBoxLayout* yerlesim = sayfa::kagittaSutun(this);
    yerlesim->addWidget(new UstBant);
    yerlesim->addWidget(sayfa::etiket(QStringLiteral("Hangi oyun?"), tema::baslikYazi(30), Qt::AlignHCenter));
    yerlesim->addWidget(kaydirma, 1);

    // Session changes only refresh the existing cards. The cards and grids themselves are never
    // rebuilt.
    Oturum::ben().dinle(this, [this] {
        for (OyunKart* kart : _kartlar)
            kart->yenile();
    });
}

int OyunMenuEkrani::sutunSayisi() const
{
    // Every grid receives the same layout, so the first one answers for all of them.
    return _izgaralar.empty() ? 0 : _izgaralar.front()->sutun();
}

void OyunMenuEkrani::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    _izgaralariAyarla();
}

void OyunMenuEkrani::_izgaralariAyarla()
{
    // The window's width is used rather than the page's own, so the threshold does not depend on
    // the page's margins.
    const Izgara::Duzen d = Izgara::duzen(window()->width());
    for (Izgara* izgara : _izgaralar)
        izgara->duzenAyarla(d);
}
