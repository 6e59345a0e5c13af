/*
 * Builds the settings menu: a column no wider than sutunGenisligi with a title, three buttons and
 * a note, centred under the top band. Each button pushes a newly built page onto the nearest
 * Gezgin; the menu keeps no state.
 */
#include "ekranlar/ayarlar/ayarlar_ekrani.h"

#include "ekranlar/ayarlar/ag_test_ekrani.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "ekranlar/yayin/tv_onizleme_ekrani.h"
#include "ekranlar/yayin/tv_yayin_ekrani.h"
#include "tema/ogeler/gezgin.h"
#include "tema/ogeler/kalem_buton.h"
#include "tema/ogeler/ust_bant.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int sutunGenisligi = 560;

}  // namespace

AyarlarEkrani::AyarlarEkrani(QWidget* ebeveyn)
    : QWidget(ebeveyn)
{
    setObjectName(QStringLiteral("ayarlarEkrani"));
    // ac turns a page factory into a click handler; the page is built only on a click, a new one
    // each time, and nothing happens when Gezgin::bul finds no navigator.
    const auto ac = [this](auto yeniSayfa) {
        return [this, yeniSayfa] {
            if (Gezgin* gezgin = Gezgin::bul(this))
                gezgin->itele(yeniSayfa());
        };
    };

    auto* govde = new QWidget;
    // Expanding lets the column grow, but only up to 560 pixels.
    govde->setMaximumWidth(sutunGenisligi);
    govde->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* sutun = new QVBoxLayout(govde);
    sutun->setContentsMargins(0, 0, 0, 0);
    sutun->setSpacing(14);
    sutun->addWidget(sayfa::etiket(QStringLiteral("Ayarlar"), tema::baslikYazi(34)));
    sutun->addWidget(sayfa::buton(QStringLiteral("Ağ testi (geliştirici)"), sayfa::acikMavi, 22,
                                  ac([] { return new AgTestEkrani; })));
    sutun->addWidget(sayfa::buton(QStringLiteral("TV önizleme (oyunlar nasıl görünür)"), sayfa::acikMavi, 22,
                                  ac([] { return new TvOnizlemeEkrani; })));
    sutun->addWidget(sayfa::buton(QStringLiteral("TV kalibrasyon (geçici)"), sayfa::acikMavi, 22,
                                  ac([] { return new TvYayinEkrani(true); })));
    sutun->addWidget(sayfa::etiket(QStringLiteral("Kodlayıcı, gecikme ölçümü ve test araçları."),
                                   tema::yazi(16, QColor::fromRgba(tema::griMurekkep))));

    QVBoxLayout* yerlesim = sayfa::kagittaSutun(this);
    yerlesim->addWidget(new UstBant);
    // Centred horizontally, with the stretch below keeping the column at the top.
    yerlesim->addWidget(govde, 0, Qt::AlignHCenter);
    yerlesim->addStretch();
}
