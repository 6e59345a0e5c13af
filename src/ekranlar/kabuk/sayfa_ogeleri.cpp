/*
 * Builds the shared parts of page widgets: layouts that put content on the paper background, a
 * frameless scroll area, cards, pen and link buttons, labels, the name field and a QR widget.
 * halaYiginda is the check that delayed callbacks use to see whether their page still sits on its
 * navigator.
 */
#include "ekranlar/kabuk/sayfa_ogeleri.h"

#include "tema/ogeler/cizgi_kutu.h"
#include "tema/ogeler/gezgin.h"
#include "tema/ogeler/kagit_arkaplan.h"
#include "tema/ogeler/kalem_buton.h"
#include "tema/boyayicilar/qr_boyayici.h"
#include "tema/stil/yazi_etiketi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace sayfa {

namespace {

constexpr int adSiniri = 16;
constexpr qreal kartBoslugu = 14;
constexpr int sutunAraligi = 8;

}  // namespace

bool halaYiginda(const QPointer<QWidget>& sayfa)
{
    // A QPointer turns null once the page is deleted, so a deleted page is never passed to
    // Gezgin::bul.
    if (!sayfa)
        return false;
    const Gezgin* gezgin = Gezgin::bul(sayfa);
    // A negative index means the navigator no longer holds the page, for example after it was
    // popped.
    return gezgin && gezgin->sirasi(sayfa) >= 0;
}

void kagidaKoy(QWidget* sayfa, QWidget* icerik)
{
    auto* yerlesim = new QVBoxLayout(sayfa);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(new KagitArkaplan(icerik, 1));
}

QVBoxLayout* kagittaSutun(QWidget* sayfa)
{
    auto* icerik = new QWidget;
    auto* yerlesim = new QVBoxLayout(icerik);
    yerlesim->setContentsMargins(icBosluk);
    // Padding comes from icBosluk, and sutunAraligi separates the column's rows.
    yerlesim->setSpacing(sutunAraligi);
    kagidaKoy(sayfa, icerik);
    return yerlesim;
}

QScrollArea* kaydirmaAlani(QWidget* icerik)
{
    auto* alan = new QScrollArea;
    alan->setFrameShape(QFrame::NoFrame);
    alan->setWidgetResizable(true);
    alan->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    alan->setWidget(icerik);
    // The paper shows through (setWidget turns the content's fill on).
    alan->setAutoFillBackground(false);
    // The viewport paints its own fill, so it must be cleared as well, not only the area.
    alan->viewport()->setAutoFillBackground(false);
    icerik->setAutoFillBackground(false);
    return alan;
}

CizgiKutu* kart(QWidget* icerik)
{
    return new CizgiKutu(icerik, QColor::fromRgba(tema::kartBeyazi),
                         QMarginsF(kartBoslugu, kartBoslugu, kartBoslugu, kartBoslugu));
}

void bosalt(QLayout* yerlesim)
{
    // takeAt(0) is repeated until it returns null. Items with no widget, such as spacers, give a
    // null widget, and deleting a null pointer does nothing.
    while (QLayoutItem* oge = yerlesim->takeAt(0)) {
        delete oge->widget();
        delete oge;
    }
}

KalemButon* buton(const QString& etiket, QRgb renk, qreal boyut, std::function<void()> eylem)
{
    auto* b = new KalemButon(etiket, std::move(eylem), QColor::fromRgba(renk), boyut);
    b->setObjectName(etiket);
    return b;
}

QPushButton* metinButonu(const QString& etiket)
{
    auto* b = new QPushButton(etiket);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    tema::uygula(b, tema::yazi(18, QColor(0xB0, 0x6A, 0x00)));
    return b;
}

QLabel* etiket(const QString& metin, const tema::YaziStili& stil, Qt::Alignment hiza)
{
    auto* e = new YaziEtiketi(metin, stil);
    // Vertical centring is always added to whatever horizontal alignment the caller passes.
    e->setAlignment(hiza | Qt::AlignVCenter);
    e->setWordWrap(true);
    return e;
}

tema::YaziStili kalin(tema::YaziStili stil)
{
    stil.font.setWeight(QFont::Bold);
    return stil;
}

QColor gri()
{
    return QColor::fromRgba(tema::griMurekkep);
}

QLineEdit* adAlani(const QString& ad)
{
    auto* alan = new QLineEdit(ad);
    alan->setObjectName(QStringLiteral("adAlani"));
    alan->setMaxLength(adSiniri);
    alan->setFrame(false);
    alan->setPlaceholderText(QStringLiteral("Adını yaz ✎"));
    tema::uygula(alan, tema::yazi(22));
    QPalette p = alan->palette();
    // A transparent base lets the paper show behind the frameless field.
    p.setColor(QPalette::Base, Qt::transparent);
    alan->setPalette(p);
    return alan;
}

QrResmi::QrResmi(int kenar, int bosluk)
    : _bosluk(bosluk)
{
    setObjectName(QStringLiteral("qrResmi"));
    // The margin lies on every side: kenar 200 and bosluk 16 give a fixed 232 by 232 widget.
    setFixedSize(kenar + 2 * bosluk, kenar + 2 * bosluk);
}

void QrResmi::metinAyarla(const QString& metin)
{
    // Setting the same text again skips the repaint.
    if (metin == _metin)
        return;
    _metin = metin;
    update();
}

void QrResmi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The painter gets the whole widget size and the margin, so the modules fill what lies inside
    // bosluk.
    QrBoyayici{.metin = _metin, .bosluk = qreal(_bosluk)}.ciz(p, QSizeF(size()));
}

}  // namespace sayfa
