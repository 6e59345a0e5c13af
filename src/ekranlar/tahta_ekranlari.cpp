#include "ekranlar/tahta_ekranlari.h"

#include "oyun_cekirdegi/oyun_gorunumu.h"

#include <QSet>
#include <QString>

namespace tahta_ekranlari {

int bitisGecikmesi(const OyunGorunumu& oyun)
{
    // The dice race ends with the last pawn's long walk; the boards with a
    // final move to see; the rest go to the podium at once.
    static const QSet<QString> zarYarisi{QStringLiteral("kaz"), QStringLiteral("yilan_merdiven")};
    static const QSet<QString> tahtalar{
        QStringLiteral("xox"),           QStringLiteral("nokta_kutu"), QStringLiteral("mangala"),
        QStringLiteral("reversi"),       QStringLiteral("dama"),       QStringLiteral("satranc"),
        QStringLiteral("dort_baglanti"), QStringLiteral("degirmen"),   QStringLiteral("ultimate_xox"),
        QStringLiteral("ludo"),          QStringLiteral("amiral"),
    };
    const QString kod = oyun.oyunKodu();
    if (zarYarisi.contains(kod))
        return 13000;
    if (tahtalar.contains(kod))
        return 4500;
    return 0;
}

}  // namespace tahta_ekranlari
