/*
 * Builds small widgets that the party views share. One is a named label made with the page label
 * helper. Another swaps a scroll area's content, hiding the old content and deleting it later. The
 * last is a padded column that either keeps its items at the top with a stretch or hands its
 * layout back for the caller to fill.
 */
#include "ekranlar/gorunumler/parti_ogeleri.h"

#include "ekranlar/kabuk/sayfa_ogeleri.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace parti_ogeleri {

QLabel* adliEtiket(const QString& ad, const QString& metin, const tema::YaziStili& stil, Qt::Alignment hiza)
{
    auto* e = sayfa::etiket(metin, stil, hiza);
    e->setObjectName(ad);
    return e;
}

void icerikDegistir(QScrollArea* alan, QWidget* yeni)
{
    if (QWidget* eski = alan->takeWidget()) {
        // Hidden at once, so it no longer draws or takes input while it waits for its deferred
        // delete.
        eski->hide();
        eski->deleteLater();
    }
    alan->setWidget(yeni);
    yeni->setAutoFillBackground(false);
}

QWidget* panelSutunu(std::initializer_list<QWidget*> ogeler, QVBoxLayout** yerlesim)
{
    auto* kap = new QWidget;
    auto* y = new QVBoxLayout(kap);
    y->setContentsMargins(0, 4, 0, 4);
    y->setSpacing(6);
    for (QWidget* w : ogeler)
        y->addWidget(w);
    // With a caller's pointer no stretch is added, so the caller decides what goes below the
    // items.
    if (yerlesim)
        *yerlesim = y;
    else
        y->addStretch(1);
    return kap;
}

}  // namespace parti_ogeleri
