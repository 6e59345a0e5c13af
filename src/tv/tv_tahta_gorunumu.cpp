#include "tv/tv_tahta_gorunumu.h"

#include "oyun_cekirdegi/oyun_motoru.h"
#include "tema/stil/tema.h"
#include "tv/tv_ogeleri.h"

#include <QSet>
#include <QVBoxLayout>

namespace {

const QSet<QString>& tahtaOyunlari()
{
    static const QSet<QString> oyunlar{
        QStringLiteral("mangala"),      QStringLiteral("reversi"),  QStringLiteral("dama"),
        QStringLiteral("satranc"),      QStringLiteral("dort_baglanti"), QStringLiteral("hafiza"),
        QStringLiteral("tas_kagit_makas"), QStringLiteral("degirmen"), QStringLiteral("ultimate_xox"),
        QStringLiteral("ludo"),         QStringLiteral("kaz"),      QStringLiteral("yilan_merdiven"),
        QStringLiteral("amiral"),       QStringLiteral("ciz_tahmin"),
    };
    return oyunlar;
}

}  // namespace

QString TvTahtaGorunumu::baslik() const
{
    if (oyun.oyunKodu() == QLatin1String("ciz_tahmin"))
        return QStringLiteral("Çiz ve Tahmin Et");
    const QString ad = koltukVar(oyun, oyun.sira()) ? oyun.oyuncular()[std::size_t(oyun.sira())]->ad : QString();
    return oyun.mesaj().isEmpty() ? ad + QStringLiteral(" oynuyor") : ad + QStringLiteral(" · ") + oyun.mesaj();
}

QWidget* TvTahtaGorunumu::olustur() const
{
    if (!tahtaOyunlari().contains(oyun.oyunKodu()))
        return nullptr;
    auto* w = new QWidget;
    auto* d = new QVBoxLayout(w);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(6);
    d->addWidget(new TekSatir(baslik(), tema::baslikYazi(54)));
    // The boards themselves come with the board screens' painters.
    d->addStretch(1);
    return w;
}
