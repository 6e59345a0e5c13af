/*
 * Shared helpers and widgets for the board screens. Free functions read an OyunGorunumu for names,
 * scores and turn text, and build arrangements that place a board beside or above its panel. The
 * arrangements are YonluDuzen widgets: they call a builder for landscape or portrait and call it
 * again when the window's (or their own) shape flips, moving the owner's kept widgets into a new
 * container. TahtaKutusu paints a board through a callback in the largest centred box of a fixed
 * ratio and passes released left taps on in that box's coordinates.
 */
#include "ekranlar/parcalar/tahta_ekranlari.h"

#include "altyapi/degisim_bildirici.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "ekranlar/parcalar/q_klavye.h"
#include "oyun_cekirdegi/oyun_gorunumu.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QSet>

#include <algorithm>
#include <cstdlib>

namespace tahta_ekranlari {

QString koltukAdi(const OyunGorunumu& oyun, int koltuk)
{
    // A seat the view does not hold gives an empty name instead of indexing past the player list.
    return koltukVar(oyun, koltuk) ? oyun.oyuncular()[std::size_t(koltuk)]->ad : QString();
}

bool yatayPencere(const QWidget* baglam)
{
    const QWidget* pencere = baglam->window();
    return pencere->width() > pencere->height();
}

QString skorSatiri(const OyunGorunumu& oyun)
{
    QStringList parcalar;
    const auto& oyuncular = oyun.oyuncular();
    const auto& puan = oyun.puan();
    for (std::size_t i = 0; i < oyuncular.size(); ++i) {
        // Missing scores count as 0: players A and B with scores [5] give "A: 5   B: 0".
        const int p = i < puan.size() ? puan[i] : 0;
        parcalar << QStringLiteral("%1: %2").arg(oyuncular[i]->ad).arg(p);
    }
    return parcalar.join(QStringLiteral("   "));
}

int kralAdimi(int a, int b)
{
    if (a < 0 || b < 0)
        return 1;
    // Larger of the row and column gaps on an 8-wide grid: cells 10 and 12 give 2, cells 0 and 63
    // give 7; the same cell gives 0, raised to 1.
    const int d = std::max(std::abs(a / 8 - b / 8), std::abs(a % 8 - b % 8));
    return std::clamp(d, 1, 7);
}

QWidget* tahtaDuzeni(QWidget* tahta, QWidget* panel)
{
    // The builder runs again at every turn of the window, so tahta and panel move into a fresh
    // container each time.
    return new YonluDuzen([tahta, panel](bool yatay) {
        auto* kap = new QWidget;
        if (yatay) {
            auto* satir = new QHBoxLayout(kap);
            satir->setContentsMargins(0, 0, 0, 0);
            satir->setSpacing(16);
            satir->addWidget(tahta, 1);
            auto* alan = sayfa::kaydirmaAlani(panel);
            alan->setFixedWidth(260);
            satir->addWidget(alan);
        } else {
            auto* sutun = new QVBoxLayout(kap);
            sutun->setContentsMargins(0, 0, 0, 0);
            sutun->setSpacing(0);
            sutun->addWidget(tahta, 1);
            sutun->addWidget(panel);
        }
        return kap;
    });
}

void yerlestir(QWidget* gorunum, QWidget* tahta, QWidget* panel)
{
    auto* yerlesim = new QVBoxLayout(gorunum);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(tahtaDuzeni(tahta, panel));
}

QWidget* panelliDuzen(QWidget* ust, QWidget* bilgi, QWidget* panel)
{
    // The three pointers are captured by value, so every rebuild reuses the same widgets.
    return new YonluDuzen([=](bool yatay) {
        auto* kap = new QWidget;
        if (yatay) {
            auto* satir = new QHBoxLayout(kap);
            satir->setContentsMargins(0, 0, 0, 0);
            satir->setSpacing(16);
            auto* sol = new QWidget;
            auto* solY = new QVBoxLayout(sol);
            solY->setContentsMargins(0, 0, 0, 0);
            solY->addWidget(ust, 1);
            solY->addWidget(bilgi);
            satir->addWidget(sol, 4);
            satir->addWidget(sayfa::kaydirmaAlani(panel), 6);
        } else {
            auto* sutun = new QVBoxLayout(kap);
            sutun->setContentsMargins(0, 0, 0, 0);
            sutun->setSpacing(4);
            sutun->addWidget(ust, 1);
            sutun->addWidget(bilgi);
            // The upper part gives way; the keyboard keeps its rows.
            panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
            sutun->addWidget(panel);
        }
        return kap;
    });
}

QLabel* bilgiEtiketi(const char* ad, const tema::YaziStili& stil)
{
    auto* e = sayfa::etiket({}, stil);
    e->setObjectName(QString::fromLatin1(ad));
    return e;
}

tema::YaziStili griYazi(qreal boyut)
{
    return tema::yazi(boyut, QColor::fromRgba(tema::griMurekkep));
}

QLabel* kuralSatiri(const QString& metin)
{
    auto* e = sayfa::etiket(metin, griYazi(13));
    e->setObjectName(QStringLiteral("kuralSatiri"));
    return e;
}

QWidget* yanPanel(std::initializer_list<std::variant<QWidget*, int>> ogeler)
{
    auto* kap = new QWidget;
    auto* y = new QVBoxLayout(kap);
    y->setContentsMargins(0, 4, 0, 4);
    y->setSpacing(2);
    for (const auto& oge : ogeler) {
        // An int entry adds a gap of that height; any other entry is a widget.
        if (const int* bosluk = std::get_if<int>(&oge))
            y->addSpacing(*bosluk);
        else
            y->addWidget(std::get<QWidget*>(oge));
    }
    // In the landscape panel the column keeps to the top.
    y->addStretch(1);
    return kap;
}

QWidget* siraSatiri(OyunGorunumu& oyun, const QString& benimMetin, const QString& digerMetin)
{
    // Wraps the fixed text in a function so both overloads share one body.
    return siraSatiri(oyun, [benimMetin] { return benimMetin; }, digerMetin);
}

QWidget* siraSatiri(OyunGorunumu& oyun, std::function<QString()> benimMetin, const QString& digerMetin)
{
    auto* kap = new QWidget;
    auto* sutun = new QVBoxLayout(kap);
    sutun->setContentsMargins(0, 0, 0, 0);
    sutun->setSpacing(0);
    auto* mesaj = new Mesaj;
    auto* sira = sayfa::etiket({}, tema::yazi(17));
    sira->setObjectName(QStringLiteral("siraSatiri"));
    sutun->addWidget(mesaj);
    sutun->addWidget(sira);
    // The view is captured by reference, so it must outlive the returned widget; the lambda runs
    // once now and again at each of the view's notifications.
    auto yenile = [&oyun, mesaj, sira, benimMetin, digerMetin] {
        mesaj->setText(oyun.mesaj());
        // The final board names nobody to move.
        if (oyun.bitti()) {
            sira->clear();
            return;
        }
        QString metin = oyun.benimSiram() ? benimMetin() : digerMetin;
        // replace changes only the local copy, so the stored text keeps its {ad} for the next
        // refresh.
        sira->setText(metin.replace(QStringLiteral("{ad}"), koltukAdi(oyun, oyun.sira())));
    };
    yenile();
    oyun.bildirici()->dinle(kap, yenile);
    return kap;
}

}  // namespace tahta_ekranlari

// A ratio of 0 or less falls back to 1, which keeps the division in kutu valid.
TahtaKutusu::TahtaKutusu(Cizim ciz, Dokunus dokun, qreal oran, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _ciz(std::move(ciz))
    , _dokun(std::move(dokun))
    , _oran(oran > 0 ? oran : 1)
{
    setObjectName(QStringLiteral("tahtaKutusu"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(60, 60);
}

QRectF TahtaKutusu::kutu() const
{
    // Limits the width to the widget's width or its height × ratio, then centres: a 400 × 200
    // widget with ratio 1 gives a 200 × 200 box at x 100, y 0.
    const qreal g = std::min<qreal>(width(), height() * _oran);
    const qreal y = g / _oran;
    return {(width() - g) / 2, (height() - y) / 2, g, y};
}

void TahtaKutusu::paintEvent(QPaintEvent*)
{
    const QRectF k = kutu();
    if (k.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Moving the painter to the box's corner lets the callback draw in box coordinates.
    p.translate(k.topLeft());
    _ciz(p, k.size());
}

void TahtaKutusu::mousePressEvent(QMouseEvent* olay)
{
    // Only an accepted press brings the release here; without dokun the press goes on to the
    // parent.
    olay->setAccepted(bool(_dokun));
}

void TahtaKutusu::mouseReleaseEvent(QMouseEvent* olay)
{
    const QRectF k = kutu();
    // Only left-button releases inside the box count, given relative to the box's top-left.
    if (!_dokun || olay->button() != Qt::LeftButton || !k.contains(olay->position()))
        return;
    _dokun(olay->position() - k.topLeft(), k.size());
}

YonluDuzen::YonluDuzen(std::function<QWidget*(bool yatay)> kur, bool kendiBoyutu, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _kur(std::move(kur))
    , _kendiBoyutu(kendiBoyutu)
    , _yerlesim(new QVBoxLayout(this))
{
    _yerlesim->setContentsMargins(0, 0, 0, 0);
    // The shape at construction may change once the widget is shown and sized; showEvent and
    // resizeEvent check it again.
    _yatay = _yatayMi();
    _yerlestir();
}

bool YonluDuzen::_yatayMi() const
{
    // With kendiBoyutu the widget's own size decides; otherwise the window's size does.
    return _kendiBoyutu ? width() > height() : tahta_ekranlari::yatayPencere(this);
}

void YonluDuzen::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    _kontrol();
}

void YonluDuzen::showEvent(QShowEvent* olay)
{
    QWidget::showEvent(olay);
    _kontrol();
}

void YonluDuzen::_kontrol()
{
    const bool yatay = _yatayMi();
    // The builder runs only when the orientation actually flips.
    if (yatay == _yatay)
        return;
    _yatay = yatay;
    _yerlestir();
}

void YonluDuzen::_yerlestir()
{
    // The builder moves the kept widgets into the new content first, so the
    // old content goes without them.
    QWidget* eski = _icerik;
    _icerik = _kur(_yatay);
    _yerlesim->addWidget(_icerik);
    // Shown now: a later resize may replace it before a queued show runs.
    _icerik->show();
    delete eski;
}
