#pragma once

// Taps on the game page as a player makes them: on the board where the
// game's painter places a cell or an edge, on the keyboard's letter keys.
#include "ekran_yardimcisi.h"
#include "tahta_dokunuslari.h"

#include "ag/oyun_agi.h"
#include "altyapi/tercihler.h"
#include "ekranlar/gorunumler/kucuk_oyun_gorunumleri.h"
#include "ekranlar/oyun/oyun_ekrani.h"
#include "ekranlar/parcalar/q_klavye.h"
#include "ekranlar/parcalar/tahta_ekranlari.h"
#include "oyun_cekirdegi/asmaca_motoru.h"
#include "oyun_cekirdegi/nokta_kutu_motoru.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "oyun_cekirdegi/xox_motoru.h"
#include "tema/boyayicilar/izgara_boyayicilari.h"
#include "tema/boyayicilar/nokta_boyayici.h"
#include "tema/ogeler/kalem_buton.h"
#include "tema/ogeler/nasil_oynanir.h"
#include "uygulama/oturum.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace oyun_ekrani_testi {

// The first widget of the type (and object name, when given) that shows in
// the tree; none when there is none, or no tree (a page that went).
template <typename T>
T* gorunen(QWidget* kok, const QString& ad = {})
{
    if (!kok)
        return nullptr;
    for (T* w : kok->findChildren<T*>(ad)) {
        if (w->isVisibleTo(kok))
            return w;
    }
    return nullptr;
}

using tahta_dokunuslari::tahta;

// The first free cell of the XOX board, tapped where the painter has it.
inline bool xoxOyna(QWidget* ekran, const XoxGorunumu& x)
{
    for (int i = 0; i < 9; ++i) {
        if (x.tahta()[std::size_t(i)] < 0)
            return tahta_dokunuslari::hedefeDokun(ekran, XoxBoyayici::hucreBul, i);
    }
    return false;
}

// The first free edge of the dots-and-boxes board, tapped at its middle.
inline bool noktaOyna(QWidget* ekran, const NoktaGorunumu& n)
{
    TahtaKutusu* t = tahta(ekran);
    if (!t)
        return false;
    const QSizeF boyut = t->kutu().size();
    const NoktaBoyayici b{.gorunum = n};
    auto dokun = [&](bool yatay, int r, int c) {
        const QPointF a = b._nokta(r, c, boyut);
        const QPointF z = yatay ? b._nokta(r, c + 1, boyut) : b._nokta(r + 1, c, boyut);
        tahta_dokunuslari::dokun(t, (a + z) / 2);
        return true;
    };
    for (std::size_t r = 0; r < n.yatay().size(); ++r) {
        for (std::size_t c = 0; c < n.yatay()[r].size(); ++c) {
            if (n.yatay()[r][c] == -1)
                return dokun(true, int(r), int(c));
        }
    }
    for (std::size_t r = 0; r < n.dikey().size(); ++r) {
        for (std::size_t c = 0; c < n.dikey()[r].size(); ++c) {
            if (n.dikey()[r][c] == -1)
                return dokun(false, int(r), int(c));
        }
    }
    return false;
}

// The next letter not said yet, in keyboard order, on its key.
inline bool asmacaOyna(QWidget* ekran, const AsmacaGorunumu& a)
{
    auto* klavye = ekran->findChild<QKlavye*>();
    if (!klavye)
        return false;
    for (const QString& satir : QKlavye::satirlar) {
        for (const QChar c : satir) {
            const QString harf(c);
            if (a.dogru().contains(harf) || a.yanlis().contains(harf))
                continue;
            QAbstractButton* tus = klavye->tus(harf);
            if (!tus || !tus->isVisible())
                return false;
            QTest::mouseClick(tus, Qt::LeftButton);
            return true;
        }
    }
    return false;
}

// One move of this device through the page: the small games, then the
// board games.
inline bool oyna(OyunEkrani* ekran)
{
    OyunGorunumu* g = ekran->gorunum();
    if (!g)
        return false;
    if (auto* x = dynamic_cast<XoxGorunumu*>(g))
        return xoxOyna(ekran, *x);
    if (auto* n = dynamic_cast<NoktaGorunumu*>(g))
        return noktaOyna(ekran, *n);
    if (auto* a = dynamic_cast<AsmacaGorunumu*>(g))
        return asmacaOyna(ekran, *a);
    return tahta_dokunuslari::oyna(ekran, g);
}

// The how-to-play dialog open over the window, none when closed.
inline NasilOynanirDiyalogu* kuralDiyalogu()
{
    for (QWidget* w : QApplication::allWidgets()) {
        if (auto* d = qobject_cast<NasilOynanirDiyalogu*>(w); d && d->isVisible())
            return d;
    }
    return nullptr;
}

// The window with a dialog over it, as the player sees them together: the
// dialog is a layer of the window.
inline QImage diyalogluResim(QWidget* pencere, QWidget* diyalog)
{
    EXPECT_EQ(diyalog->window(), pencere);
    return pencere->grab().toImage();
}

inline OyunCikisDialogu* cikisDiyalogu()
{
    for (QWidget* w : QApplication::allWidgets()) {
        if (auto* d = qobject_cast<OyunCikisDialogu*>(w); d && d->isVisible())
            return d;
    }
    return nullptr;
}

}  // namespace oyun_ekrani_testi

// The in-game page on the host: the session's room with "Ece" and a bot, the
// room host's hooks answering as a running room.
class OyunSayfasiTesti : public EkranTesti {
protected:
    void SetUp() override
    {
        EkranTesti::SetUp();
        // No character editor over the opening page.
        Tercihler::ben().yaz(QStringLiteral("karakterVar"), true);
        Oturum& o = Oturum::ben();
        o.profil.ad = QStringLiteral("Ece");
        o.odaAc();
        o.botEkle();
        oda.acik = true;
    }

    void TearDown() override
    {
        EkranTesti::TearDown();
        OyunAgi::ben().istemciKapandi();
    }

    // The game of the session, one round unless the test sets more.
    static void oyunSec(const QString& id)
    {
        Oturum& o = Oturum::ben();
        o.oyunSec(*oyun_tanimlari::oyunBul(id));
        o.ayar.ayarla(QStringLiteral("tur"), 1);
    }

    // Runs the loop until the condition holds; the clock stays unless adim.
    bool bekle(const std::function<bool()>& kosul, int adim = 0, int tur = 200)
    {
        for (int i = 0; i < tur && !kosul(); ++i)
            isle(adim);
        return kosul();
    }

    // Pushes the page and lets the rules through; the engine is up after.
    OyunEkrani* ac()
    {
        auto* ekran = new OyunEkrani;
        gezgin().itele(ekran);
        isle();
        if (NasilOynanirDiyalogu* d = oyun_ekrani_testi::kuralDiyalogu())
            tikla(d->buton());
        bekle([&] { return ekran->gorunum() != nullptr; });
        isle();  // the new elements show
        return ekran;
    }

    template <typename T>
    static T* goster(QWidget* kok)
    {
        return oyun_ekrani_testi::gorunen<T>(kok);
    }

    SahteOdaSunucusu oda;
};
