/*
 * Wraps a game's board screen, looked up by game code in the views' table, inside an end clock,
 * and resets the clock from the game's end state on every change notice from the view.
 */
#include "ekranlar/gorunumler/tahta_cercevesi.h"

#include "altyapi/degisim_bildirici.h"
#include "ekranlar/gorunumler/gorunum_kaydi.h"
#include "oyun_cekirdegi/oyun_gorunumu.h"
#include "tema/boyayicilar/bitis.h"

#include <QBoxLayout>

TahtaOyunGorunumu::TahtaOyunGorunumu(OyunGorunumu& oyun, bool bitisAnim, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _saat(new BitisSaati(oyun.bitti(), bitisAnim, _icerik(oyun)))
{
    setObjectName(QStringLiteral("tahtaOyunGorunumu"));
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(_saat);
    oyun.bildirici()->dinle(this, [this, &oyun, bitisAnim] { _saat->ayarla(oyun.bitti(), bitisAnim); });
}

QWidget* TahtaOyunGorunumu::_icerik(OyunGorunumu& oyun)
{
    const gorunum_kaydi::Kayit* kayit = gorunum_kaydi::bul(oyun.oyunKodu());
    // A code with no entry, or an entry with no board builder, gets a bare empty widget.
    return kayit && kayit->tahta ? kayit->tahta(oyun) : new QWidget;
}
