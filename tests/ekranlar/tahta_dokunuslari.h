#pragma once

// Taps on the board games' screens as a player makes them: where the game's
// painter places the cell, pit, point or pawn, and on the roll and promotion
// buttons. Each plays one allowed move of this device, read from the view as
// the screen shows it (the host's engine or a joined device's mirror alike).
#include "ekranlar/gorunumler/tas_tahtalari.h"
#include "ekranlar/parcalar/tahta_ekranlari.h"
#include "oyun_cekirdegi/dama_motoru.h"
#include "oyun_cekirdegi/degirmen_motoru.h"
#include "oyun_cekirdegi/dort_motoru.h"
#include "oyun_cekirdegi/ludo_motoru.h"
#include "oyun_cekirdegi/mangala_motoru.h"
#include "oyun_cekirdegi/reversi_motoru.h"
#include "oyun_cekirdegi/satranc_motoru.h"
#include "oyun_cekirdegi/ultimate_motoru.h"
#include "oyun_cekirdegi/zar_yarisi_motoru.h"
#include "tema/boyayicilar/izgara_boyayicilari.h"
#include "tema/boyayicilar/tas_boyayicilari.h"
#include "tema/boyayicilar/yaris_boyayicilari.h"
#include "tema/ogeler/kalem_buton.h"

#include <QTest>

#include <functional>
#include <optional>

namespace tahta_dokunuslari {

using Bulucu = std::function<std::optional<int>(QPointF)>;

// The board of the game view on screen, none without one.
inline TahtaKutusu* tahta(QWidget* ekran)
{
    for (auto* t : ekran->findChildren<TahtaKutusu*>()) {
        if (t->isVisible())
            return t;
    }
    return nullptr;
}

inline void dokun(TahtaKutusu* t, QPointF kutuda)
{
    QTest::mouseClick(t, Qt::LeftButton, Qt::NoModifier, (t->kutu().topLeft() + kutuda).toPoint());
}

// Where a tap means the hit test's answer: the middle of the points that
// give it, or the first such point when the middle gives another answer;
// none when no point does.
inline std::optional<QPointF> yerBul(const Bulucu& bul, int hedef, QSizeF boyut)
{
    QPointF toplam;
    std::optional<QPointF> ilk;
    int sayi = 0;
    for (qreal y = 1; y < boyut.height(); y += 3) {
        for (qreal x = 1; x < boyut.width(); x += 3) {
            if (bul({x, y}) == hedef) {
                toplam += QPointF(x, y);
                ilk = ilk.value_or(QPointF(x, y));
                ++sayi;
            }
        }
    }
    if (sayi == 0)
        return std::nullopt;
    const QPointF orta = toplam / sayi;
    return bul(orta) == hedef ? orta : ilk;
}

// Taps the board where the hit test answers hedef.
inline bool hedefeDokun(QWidget* ekran, const std::function<std::optional<int>(QPointF, QSizeF)>& bul, int hedef)
{
    TahtaKutusu* t = tahta(ekran);
    if (!t)
        return false;
    const QSizeF boyut = t->kutu().size();
    const auto yer = yerBul([&](QPointF p) { return bul(p, boyut); }, hedef, boyut);
    if (!yer)
        return false;
    dokun(t, *yer);
    return true;
}

// The visible, enabled button of the screen with this label pressed.
inline bool butonaBas(QWidget* ekran, const QString& etiket)
{
    for (auto* b : ekran->findChildren<KalemButon*>(etiket)) {
        if (b->isVisible() && b->isEnabled()) {
            QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
            return true;
        }
    }
    return false;
}

inline bool mangala(QWidget* ekran, MangalaGorunumu& g)
{
    const int s = g.sira();
    if (s < 0 || s > 1)
        return false;
    for (int i = 0; i < 6; ++i) {
        if (g.cukur()[std::size_t(s * 7 + i)] > 0)
            return hedefeDokun(ekran, [&](QPointF p, QSizeF b) { return MangalaBoyayici{.gorunum = g}.cukurBul(p, b); },
                               i);
    }
    return false;
}

inline bool reversi(QWidget* ekran, ReversiGorunumu& g)
{
    const auto gecerli = g.gecerli();
    return !gecerli.empty() && hedefeDokun(ekran, ReversiBoyayici::hucreBul, gecerli.front());
}

inline bool dort(QWidget* ekran, DortGorunumu& g)
{
    for (int s = 0; s < 7 && !g.turBitti(); ++s) {
        if (g.tahta()[std::size_t(s)] == -1)
            return hedefeDokun(ekran, DortBoyayici::sutunBul, s);
    }
    return false;
}

inline bool degirmen(QWidget* ekran, DegirmenGorunumu& g)
{
    auto hedefler = g.hedefler();
    // With a stone selected the list also holds the other stones; moving it
    // is what ends the turn.
    if (g.secili() >= 0 && !g.almali())
        std::erase_if(hedefler, [&](int p) { return g.tahta()[std::size_t(p)] != -1; });
    return !hedefler.empty() && hedefeDokun(ekran, DegirmenBoyayici::noktaBul, hedefler.front());
}

inline bool ultimate(QWidget* ekran, UltimateGorunumu& g)
{
    for (int h = 0; h < 81; ++h) {
        const int kucuk = h / 9;
        if (g.tahta()[std::size_t(h)] == -1 && g.kazananlar()[std::size_t(kucuk)] == -1
            && (g.hedef() == -1 || g.hedef() == kucuk))
            return hedefeDokun(ekran, UltimateBoyayici::hucreBul, h);
    }
    return false;
}

// A move from the view's list: a capture first, so games end sooner; the
// start is selected by a tap, then the target tapped, then, for a
// promotion, the queen chosen.
template <typename Gorunum>
bool ciftHamle(QWidget* ekran, Gorunum& g, const std::function<std::optional<int>(QPointF, QSizeF)>& bul)
{
    const std::vector<int> hamleler = g.hamleler();
    if (hamleler.size() < 2)
        return false;
    std::size_t secilen = 0;
    for (std::size_t i = 0; i + 1 < hamleler.size(); i += 2) {
        if (g.tahta()[std::size_t(hamleler[i + 1])] != -1) {
            secilen = i;
            break;
        }
    }
    if (!hedefeDokun(ekran, bul, hamleler[secilen]) || !hedefeDokun(ekran, bul, hamleler[secilen + 1]))
        return false;
    butonaBas(ekran, QStringLiteral("Vezir"));
    return true;
}

inline bool ludo(QWidget* ekran, LudoGorunumu& g)
{
    if (!g.zarAtildi())
        return butonaBas(ekran, QStringLiteral("Kura çek"));
    const auto& hareketli = g.hareketli();
    return !hareketli.empty()
        && hedefeDokun(ekran, [&](QPointF p, QSizeF b) { return LudoBoyayici{.gorunum = g}.piyonBul(p, b); },
                       hareketli.front());
}

// One move of this device in one of the board games through its screen;
// false when the screen lets nothing be done now (a roll button waiting for
// the dice lock, a pawn the engine moves itself).
inline bool oyna(QWidget* ekran, OyunGorunumu* g)
{
    if (auto* v = dynamic_cast<MangalaGorunumu*>(g))
        return mangala(ekran, *v);
    if (auto* v = dynamic_cast<ReversiGorunumu*>(g))
        return reversi(ekran, *v);
    if (auto* v = dynamic_cast<DortGorunumu*>(g))
        return dort(ekran, *v);
    if (auto* v = dynamic_cast<DegirmenGorunumu*>(g))
        return degirmen(ekran, *v);
    if (auto* v = dynamic_cast<UltimateGorunumu*>(g))
        return ultimate(ekran, *v);
    if (auto* v = dynamic_cast<DamaGorunumu*>(g))
        return ciftHamle(ekran, *v, DamaBoyayici::hucreBul);
    if (auto* v = dynamic_cast<SatrancGorunumu*>(g)) {
        return ciftHamle(ekran, *v, [v](QPointF p, QSizeF b) {
            return SatrancBoyayici{.gorunum = *v, .siyahAltta = v->siyahAltta()}.hucreBul(p, b);
        });
    }
    if (auto* v = dynamic_cast<LudoGorunumu*>(g))
        return ludo(ekran, *v);
    if (dynamic_cast<ZarYarisiGorunumu*>(g))
        return butonaBas(ekran, QStringLiteral("Kura çek"));
    return false;
}

}  // namespace tahta_dokunuslari
