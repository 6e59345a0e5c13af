/*
 * Builds the move-phase controls for one seat: a status line, then a wrapped, centred row of boxed
 * buttons whose enabled state is worked out from the seat's gold, cell, lock and remaining rights
 * as the view reports them. Outside phase 4 it returns only an explanatory line, and a locked seat
 * gets only its lock message. Each button's callback holds the screen and the view by reference
 * and calls one view action. The kick button opens TekmeHedefiDialogu, which hands the chosen seat
 * back through a callback that checks a QPointer to the screen first.
 */
#include "ekranlar/tamdal/tamdal_eylemleri.h"

#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "ekranlar/parcalar/akis.h"
#include "ekranlar/tamdal/tamdal_gorunum.h"
#include "ekranlar/tamdal/tamdal_ogeleri.h"
#include "oyun_cekirdegi/tamdal_motoru.h"
#include "tema/stil/tema.h"
#include "tema/tamdal/tamdal_cizimleri.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using tamdal_ekrani::ad;
using tamdal_ekrani::deger;

namespace {

// An action button: the label after an optional vehicle icon, light green
// unless another fill is given; without an action it is disabled.
QWidget* eylemDugmesi(const QString& etiket, bool etkin, std::function<void()> eylem, std::optional<int> arac = {},
                      QRgb renk = sayfa::yesil)
{
    // The fill comes from the given QRgb. A satir of 2 lets the label wrap to at most two lines,
    // and the last line is elided.
    KutuDugmesi::Bicim bicim;
    bicim.dolgu = QColor::fromRgba(renk);
    bicim.satir = 2;
    if (arac) {
        bicim.isaretBoyu = {34, 26};
        // The vehicle still, as large as its box allows.
        bicim.isaret = [i = *arac](QPainter& p, const QRectF& r) {
            p.setRenderHint(QPainter::Antialiasing);
            tamdalCizArac(p, i, r.center(), std::min(1.05 * r.width(), 1.3 * r.height()));
        };
    }
    // An empty function makes KutuDugmesi disable itself and connect nothing, so a button shown as
    // disabled cannot run its action.
    return new KutuDugmesi(etiket, std::move(bicim), etkin ? std::move(eylem) : std::function<void()>());
}

QLabel* durumSatiri(const QString& metin, QColor renk)
{
    auto* e = sayfa::etiket(metin, tema::yazi(17, renk), Qt::AlignHCenter);
    e->setObjectName(QStringLiteral("eylemDurumu"));
    return e;
}

}  // namespace

namespace tamdal_eylemleri {

QWidget* eylemler(TamdalGorunum& ekran, int k)
{
    TamdalGorunumu& g = ekran.g();
    auto* kap = new QWidget;
    kap->setObjectName(QStringLiteral("tamdalEylemleri"));
    auto* y = new QVBoxLayout(kap);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(4);
    const QColor gri = QColor::fromRgba(tema::griMurekkep);
    // Only phase 4 gets actions; every other phase returns this single hint line.
    if (g.faz() != 4) {
        auto* e = sayfa::etiket(QStringLiteral("Soru bittikten sonra 15 sn \"ilerleme zamanı\" olur; altının yettiği "
                                               "kadar ilerleyebilirsin."),
                                tema::yazi(16, gri), Qt::AlignHCenter);
        e->setObjectName(QStringLiteral("eylemDurumu"));
        y->addWidget(e);
        return kap;
    }
    const int mod = g.mod();
    // deger gives 0 gold, and cell 0 on the next line, for a seat outside the view's lists.
    const int altin = deger(g.altin(), k, 0);
    // A cell above 59 counts as being at the door, so cell 60 switches the row to the door
    // buttons.
    const bool kapida = deger(g.basamak(), k, 0) > 59;
    // Mode 2 ignores the closed flag; its own per-seat rights decide instead.
    const bool kapali = g.ilerlemeKapali() && mod != 2;
    // Rights are 0 when closed, the seat's own count in mode 2, and otherwise 1. For example, mode
    // 2 with hak [0, 2] and k = 1 gives 2.
    const int hak = kapali ? 0 : mod == 2 ? deger(g.hak(), k, 0) : 1;
    if (deger(g.kilitli(), k, false)) {
        y->addWidget(durumSatiri(QStringLiteral("Çukura düştün! Bu tur ilerleyemez, tekme atamazsın; sonraki turda da "
                                                "cevap veremezsin."),
                                 gri));
        return kap;
    }
    // The status line is grey while the seat has no rights left.
    QLabel* durum = durumSatiri({}, hak < 1 ? gri : QColor::fromRgba(tema::murekkep));
    // The order of the checks matters: closed first, then the countdown for modes other than 2,
    // then in mode 2 waiting on the turn seat or the own-turn countdown. saniyeli stores the
    // template, so the screen can refresh the seconds without rebuilding.
    if (kapali)
        durum->setText(QStringLiteral("⏳ İlerleme süresi bitti. Animasyonlar bitince yeni soru gelecek."));
    else if (mod != 2)
        tamdal_ogeleri::saniyeli(durum, QStringLiteral("🏃 Şimdi ilerleme zamanı! (%1 sn)"), g.kalan());
    else if (hak < 1)
        durum->setText(QStringLiteral("⏳ Sıra %1 oyuncusunda, bekle.").arg(ad(g, g.sira())));
    else
        tamdal_ogeleri::saniyeli(durum, QStringLiteral("Sıra sende! Kura çek (%1 sn)"), g.kalan());
    y->addWidget(durum);

    std::vector<QWidget*> butonlar;
    // The three cases are exclusive: an open door offers entry, a closed door offers a kick, and
    // away from the door the climb or draw and the vehicles are offered.
    if (kapida && g.kapiAcik()) {
        // Entering needs no gold, only an open phase. A failed entry shows a warning through the
        // screen.
        butonlar.push_back(eylemDugmesi(QStringLiteral("🚪 İçeri gir"), !kapali, [&ekran, &g] {
            if (!g.kapidanGir())
                ekran.uyar(QStringLiteral("Girilemedi."));
        }));
    } else if (kapida) {
        // The door kick needs tamdalTekmeBedeli gold and ignores rights.
        butonlar.push_back(eylemDugmesi(QStringLiteral("🚪 Kapıya tekme (10💰)"), altin >= tamdalTekmeBedeli && !kapali,
                                     [&g] { g.kapiyaTekme(); }));
    } else {
        // Mode 2 draws lots instead of climbing. The other modes climb one cell for
        // tamdalTirmanmaBedeli gold.
        if (mod == 2)
            butonlar.push_back(eylemDugmesi(QStringLiteral("🎴 Kura çek"), hak >= 1, [&g] { g.zarAt(); }));
        else
            butonlar.push_back(eylemDugmesi(QStringLiteral("👣 1 kare (2💰)"), altin >= tamdalTirmanmaBedeli && hak >= 1,
                                         [&g] { g.tirman(); }));
        // One ride button per vehicle. The index is both the action argument and the icon to draw.
        for (int i = 0; i < int(tamdalAraclar.size()); ++i) {
            const TamdalArac& a = tamdalAraclar[std::size_t(i)];
            butonlar.push_back(eylemDugmesi(QStringLiteral("%1 %2 kare (%3💰)").arg(a.ad).arg(a.kare).arg(a.altin),
                                         altin >= a.altin && hak >= 1, [&g, i] { g.arac(i); }, i));
        }
    }
    // The rival kick is added in all three cases, even at the door. It depends on gold and the
    // closed flag, not on rights.
    const std::vector<int> hedefler = tamdalYakinRakipler(g, k);
    if (!hedefler.empty()) {
        butonlar.push_back(eylemDugmesi(
            QStringLiteral("🦶 Tekme (10💰)"), altin >= tamdalTekmeBedeli && !kapali,
            [&ekran, &g, hedefler] {
                // The option labels are built at tap time, so the cells shown are those of the
                // moment the dialog opens.
                std::vector<std::pair<int, QString>> secenekler;
                for (const int h : hedefler)
                    secenekler.emplace_back(
                        h, QStringLiteral("%1 (kare %2)").arg(ad(g, h)).arg(deger(g.basamak(), h, 0)));
                // If the screen is destroyed while the card is open, the answer does nothing.
                const QPointer<QWidget> ben(&ekran);
                auto* d = new TekmeHedefiDialogu(
                    secenekler,
                    [ben, &g](int hedef) {
                        if (ben)
                            g.tekme(hedef);
                    },
                    ekran.window());
                d->ac();
            },
            {}, sayfa::acikMavi));
    }
    // Akis wraps the buttons into centred rows with a gap of 6.
    auto* satir = new Akis(Qt::AlignHCenter, 6);
    satir->koy(std::move(butonlar));
    y->addWidget(satir);
    return kap;
}

}  // namespace tamdal_eylemleri

// The card holds a title and one flat button per option. Each button is named hedef followed by
// its seat, for example hedef2.
TekmeHedefiDialogu::TekmeHedefiDialogu(const std::vector<std::pair<int, QString>>& secenekler,
                                       std::function<void(int)> secildi, QWidget* ebeveyn)
    : KartliDialog(ebeveyn)
{
    setObjectName(QStringLiteral("tekmeHedefi"));
    auto* y = new QVBoxLayout(kart());
    y->setContentsMargins(24, 20, 24, 20);
    y->setSpacing(4);
    auto* baslik = new QLabel(QStringLiteral("Kime tekme?"));
    tema::uygula(baslik, tema::yazi(22));
    y->addWidget(baslik);
    for (const auto& [koltuk, metin] : secenekler) {
        auto* b = new QPushButton(metin);
        b->setObjectName(QStringLiteral("hedef%1").arg(koltuk));
        b->setFlat(true);
        // With autoDefault off, pressing Enter in the card does not pick the first seat.
        b->setAutoDefault(false);
        tema::uygula(b, tema::yazi(19));
        // The seat and the callback are copied into each button's handler. accept closes the card
        // before the seat is answered.
        connect(b, &QPushButton::clicked, this, [this, koltuk = koltuk, secildi] {
            accept();
            secildi(koltuk);
        });
        y->addWidget(b);
    }
}
