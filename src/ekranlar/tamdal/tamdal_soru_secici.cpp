/*
 * Builds the question picker of the writing form: category chips, level chips for a chosen
 * category that has levels, and a fixed-height scrolling list of question rows. Chip taps go to
 * ekran.kategoriSec, which is expected to rebuild, so the picker reads its whole selection back
 * from ekran each time. Row taps fill the question and answer fields; the row whose text matches
 * the typed question is marked. SoruSatiri paints one wrapped row and runs its action on a left
 * release inside it.
 */
#include "ekranlar/tamdal/tamdal_soru_secici.h"

#include "altyapi/rastgele.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "ekranlar/tamdal/tamdal_gorunum.h"
#include "ekranlar/tamdal/tamdal_ogeleri.h"
#include "oyun_cekirdegi/tamdal/tamdal_sorulari.h"
#include "oyun_cekirdegi/tamdal/tamdal_ureticileri.h"
#include "oyun_cekirdegi/tamdal_motoru.h"
#include "tema/stil/tema.h"

#include <QFontMetricsF>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace tamdal_ogeleri;

namespace {

// Width of the left column that holds a row's mark; the text starts after it.
constexpr int isaretSutunu = 22;
constexpr int listeYuksekligi = 190;

// A chip of the filter: orange with a thick border and "✔ " when selected.
QWidget* hap(const QString& etiket, bool secili, std::function<void()> eylem)
{
    KutuDugmesi::Bicim bicim;
    bicim.dolgu = QColor::fromRgba(secili ? tema::tohum : sayfa::beyaz);
    bicim.cerceve = secili ? 2.5 : 1.2;
    bicim.yaziBoyutu = 15;
    bicim.ic = {6, 5, 6, 5};
    auto* h = new KutuDugmesi((secili ? QStringLiteral("✔ ") : QString()) + etiket, std::move(bicim), std::move(eylem));
    h->setObjectName(QStringLiteral("hap:") + etiket);
    h->setProperty("secili", secili);
    // An ignored horizontal size hint lets both grid columns split the width evenly, whatever the
    // label length.
    h->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return h;
}

// Chips two to a row, 6 apart both ways.
QWidget* ikiSutun(const QList<QWidget*>& hapler)
{
    auto* kap = new QWidget;
    auto* izgara = new QGridLayout(kap);
    izgara->setContentsMargins(0, 0, 0, 0);
    izgara->setSpacing(6);
    izgara->setColumnStretch(0, 1);
    izgara->setColumnStretch(1, 1);
    for (int i = 0; i < int(hapler.size()); ++i)
        izgara->addWidget(hapler[i], i / 2, i % 2);
    return kap;
}

QWidget* griBaslik(const QString& metin, qreal boyut)
{
    return sayfa::etiket(metin, tema::yazi(boyut, QColor::fromRgba(tema::griMurekkep)));
}

}  // namespace

namespace tamdal_soru_secici {

QWidget* secici(TamdalGorunum& ekran)
{
    const TamdalGorunumu& g = ekran.g();
    // The language picks generator names and keys and the "All" label.
    const bool tr = tamdalTurkce();
    // The typed question, trimmed, decides which row is shown as selected.
    const QString t = ekran.soruAlani->toPlainText().trimmed();
    auto* kap = new QWidget;
    kap->setObjectName(QStringLiteral("soruSecici"));
    auto* y = new QVBoxLayout(kap);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(6);

    const std::vector<TamdalKategoriDali> agac = tamdalKategoriAgaci();
    y->addWidget(griBaslik(QStringLiteral("Hazır soru kategorisi:"), 15));
    // "Rastgele" is selected when no category is set, and tapping it clears the category.
    QList<QWidget*> kategoriler{hap(QStringLiteral("Rastgele"), !ekran.kat, [&ekran] { ekran.kategoriSec({}); })};
    for (const TamdalKategoriDali& dal : agac)
        kategoriler << hap(dal.ad, dal.ad == ekran.kat, [&ekran, ad = dal.ad] { ekran.kategoriSec(ad); });
    y->addWidget(ikiSutun(kategoriler));
    // With no category the picker stops after the chips and shows no list.
    if (!ekran.kat)
        return kap;

    const auto dal = std::find_if(agac.begin(), agac.end(), [&](const auto& d) { return d.ad == *ekran.kat; });
    // Level chips appear only when the chosen branch exists in the tree and has sub-levels.
    if (dal != agac.end() && !dal->alt.isEmpty()) {
        y->addWidget(griBaslik(QStringLiteral("Düzey:"), 15));
        QList<QWidget*> duzeyler{hap(tr ? QStringLiteral("Hepsi") : QStringLiteral("All"), !ekran.duzey,
                                     [&ekran] { ekran.kategoriSec(ekran.kat); })};
        for (const QString& d : dal->alt)
            duzeyler << hap(d, d == ekran.duzey, [&ekran, d] { ekran.kategoriSec(ekran.kat, d); });
        y->addWidget(ikiSutun(duzeyler));
    }

    auto* liste = new QWidget;
    auto* ly = new QVBoxLayout(liste);
    ly->setContentsMargins(0, 0, 0, 0);
    ly->setSpacing(0);
    // The selected path, category with an optional level, picks both the generators and the fixed
    // questions.
    const std::optional<QString> yol = ekran.secKat();
    for (const SoruUretici& u : tamdalUreticileri(yol, tr)) {
        // The key joins category and name in the chosen language, so the same generator keeps
        // separate records per language.
        const QString anahtar = tr ? u.trKat + u.trAd : u.enKat + u.enAd;
        const auto son = ekran.uretilenler.find(anahtar);
        // A generator row is marked only when the text it last produced is still the typed
        // question.
        const bool secili = !t.isEmpty() && son != ekran.uretilenler.end() && son->second == t;
        ly->addWidget(new SoruSatiri(QStringLiteral("🔄 ") + (tr ? u.trAd : u.enAd)
                                         + (tr ? QStringLiteral(" (her seferinde yeni)") : QStringLiteral(" (new every time)")),
                                     secili, false, [&ekran, u, tr, anahtar] {
                                         // Each tap draws a new question; its text is recorded
                                         // under the key so the row is marked after the rebuild.
                                         Rastgele r;
                                         const TamdalSorusu s = tamdalUret(u, tr, r);
                                         ekran.uretilenler[anahtar] = s.soru;
                                         ekran.doldur(s.soru, s.cevap);
                                     }));
    }
    const QStringList& kullanilan = g.kullanilan();
    for (const TamdalSorusu& s : tamdalKategoriSorulari(yol)) {
        // Questions already used this game are greyed and get no action.
        const bool kullanildi = kullanilan.contains(s.soru);
        std::function<void()> eylem;
        if (!kullanildi)
            eylem = [&ekran, s] { ekran.doldur(s.soru, s.cevap); };
        ly->addWidget(new SoruSatiri(s.soru, s.soru == t, kullanildi, std::move(eylem)));
    }
    ly->addStretch(1);
    QScrollArea* alan = sayfa::kaydirmaAlani(liste);
    alan->setObjectName(QStringLiteral("soruListesi"));
    alan->setFixedHeight(listeYuksekligi);
    alan->setFrameShape(QFrame::Box);
    // The scroll position kept in the view is restored, and every later move is written back, so a
    // rebuild keeps the list where it was.
    alan->verticalScrollBar()->setValue(ekran.listeKaydirma);
    // The connection has kap as its context, so it ends when the picker is destroyed.
    QObject::connect(alan->verticalScrollBar(), &QScrollBar::valueChanged, kap,
                     [&ekran](int deger) { ekran.listeKaydirma = deger; });
    y->addWidget(alan);
    y->addWidget(griBaslik(QStringLiteral("Bir soruya dokun: soru ve cevap kutulara dolar. Gri sorular daha önce soruldu."),
                           13));
    return kap;
}

}  // namespace tamdal_soru_secici

SoruSatiri::SoruSatiri(const QString& metin, bool secili, bool kullanildi, std::function<void()> eylem,
                       QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _metin(metin)
    , _secili(secili)
    , _kullanildi(kullanildi)
    , _eylem(std::move(eylem))
{
    setObjectName(QStringLiteral("soruSatiri"));
    QSizePolicy politika(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politika.setHeightForWidth(true);
    setSizePolicy(politika);
    // Only a row that has an action shows the pointing cursor.
    if (_eylem)
        setCursor(Qt::PointingHandCursor);
}

namespace {

QRectF yaziAlani(const QRectF& satir)
{
    // The text area: the mark column on the left, 4 above and below, 6 on the right.
    return satir.adjusted(isaretSutunu, 4, -6, -4);
}

}  // namespace

int SoruSatiri::heightForWidth(int genislik) const
{
    const QFontMetricsF fm(tema::yazi(16).font);
    // Text is wrapped in the row width less 28; a width of 200 wraps at 172, and 8 is added back
    // for the margins above and below.
    const QRectF r = fm.boundingRect(yaziAlani(QRectF(0, 0, genislik, 1e6)), Qt::TextWordWrap, _metin);
    return int(std::ceil(r.height())) + 8;
}

QSize SoruSatiri::sizeHint() const
{
    return {200, heightForWidth(200)};
}

void SoruSatiri::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(tema::yazi(16).font);
    QColor yazi = QColor::fromRgba(tema::murekkep);
    QString isaret;
    // A selected row is filled green with a green check; a used row gets a grey bullet and grey
    // text. Selection wins when both hold.
    if (_secili) {
        p.fillRect(rect(), QColor::fromRgba(yesilSatir));
        isaret = QStringLiteral("✔");
        p.setPen(QColor::fromRgba(yesilIsaret));
    } else if (_kullanildi) {
        isaret = QStringLiteral("•");
        yazi = QColor::fromRgba(acikGri);
        p.setPen(yazi);
    }
    if (!isaret.isEmpty())
        p.drawText(QRectF(0, 4, isaretSutunu, height() - 8), Qt::AlignHCenter | Qt::AlignTop, isaret);
    p.setPen(yazi);
    p.drawText(yaziAlani(QRectF(rect())), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, _metin);
}

void SoruSatiri::mouseReleaseEvent(QMouseEvent* olay)
{
    // The action runs only for a left button released inside the row, so dragging off the row
    // cancels the tap.
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && _eylem)
        _eylem();
}
