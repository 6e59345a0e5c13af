#pragma once

// Taps on the party games' screens as a player makes them: memory's cards,
// the knockout's choice tiles, battleship's placement buttons and seas, and
// draw and guess's canvas and guess field. Each plays one allowed move of
// this device, read from the view as the screen shows it (the host's engine
// or a joined device's mirror alike); false when the screen lets nothing be
// done now.
#include "oda/hamle_secici_kelime.h"
#include "oyun_ekrani_yardimcisi.h"
#include "tahta_dokunuslari.h"

#include "altyapi/rastgele.h"
#include "ekranlar/gorunumler/amiral_gorunumu.h"
#include "ekranlar/gorunumler/hafiza_gorunumu.h"
#include "ekranlar/parcalar/tahta_ekranlari.h"
#include "oyun_cekirdegi/amiral_motoru.h"
#include "oyun_cekirdegi/ciz_motoru.h"
#include "oyun_cekirdegi/hafiza_motoru.h"
#include "oyun_cekirdegi/makas_motoru.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <array>
#include <map>
#include <vector>

namespace parti_dokunuslari {

using oyun_ekrani_testi::gorunen;

// ---------------------------------------------------------------- memory

// Taps the card where the grid draws it; false without the grid or card.
inline bool kartaDokun(QWidget* ekran, int kart)
{
    auto* t = gorunen<HafizaTahtasi>(ekran);
    const QRectF kutu = t ? t->kartKutusu(kart) : QRectF();
    if (kutu.isEmpty())
        return false;
    QTest::mouseClick(t, Qt::LeftButton, Qt::NoModifier, kutu.center().toPoint());
    return true;
}

// What a player remembers of the faces seen so far.
class HafizaBellegi {
public:
    // Notes every face shown now.
    void ogren(const HafizaGorunumu& g)
    {
        const auto yuz = g.yuz();
        for (int i = 0; i < int(yuz.size()); ++i) {
            if (yuz[std::size_t(i)] > 0)
                _bilinen[i] = yuz[std::size_t(i)];
        }
    }

    // The card to turn: the partner of the card turned up, or the first of a
    // known pair; else a card not seen yet, else any face-down one (at
    // random, so two forgetful players don't turn the same two cards for
    // ever); -1 when none is face down.
    int sec(const HafizaGorunumu& g, Rastgele& rastgele) const
    {
        const auto yuz = g.yuz();
        const auto kapali = [&](int kart) { return yuz[std::size_t(kart)] < 0; };
        if (g.acik().size() == 1) {
            const int ilk = g.acik().front();
            for (const auto& [kart, y] : _bilinen) {
                if (kart != ilk && kapali(kart) && ilk >= 0 && ilk < int(yuz.size()) && y == yuz[std::size_t(ilk)])
                    return kart;
            }
        } else {
            for (const auto& [a, ya] : _bilinen) {
                for (const auto& [b, yb] : _bilinen) {
                    if (a < b && ya == yb && kapali(a) && kapali(b))
                        return a;
                }
            }
        }
        std::vector<int> yeni;
        std::vector<int> hepsi;
        for (int i = 0; i < int(yuz.size()); ++i) {
            if (!kapali(i))
                continue;
            hepsi.push_back(i);
            if (!_bilinen.contains(i))
                yeni.push_back(i);
        }
        const auto& liste = yeni.empty() ? hepsi : yeni;
        return liste.empty() ? -1 : hamle_secici::rastgeleOge(liste, rastgele);
    }

private:
    std::map<int, int> _bilinen;
};

// One card turned on this device's turn while no pair is on show.
inline bool hafiza(QWidget* ekran, HafizaGorunumu& g, HafizaBellegi& bellek, Rastgele& rastgele)
{
    if (!g.benimSiram() || g.bekliyor())
        return false;
    bellek.ogren(g);
    const int kart = bellek.sec(g, rastgele);
    return kart >= 0 && kartaDokun(ekran, kart);
}

// ---------------------------------------------------------------- rock-paper-scissors

inline const std::array<QString, 3>& makasAdlari()
{
    static const std::array<QString, 3> adlar{QStringLiteral("Taş"), QStringLiteral("Kâğıt"), QStringLiteral("Makas")};
    return adlar;
}

// The choice's tile (0 rock, 1 paper, 2 scissors), shown while this device
// may choose.
inline QAbstractButton* makasKarosu(QWidget* ekran, int secim)
{
    return gorunen<QAbstractButton>(ekran, makasAdlari()[std::size_t(secim)]);
}

inline bool makas(QWidget* ekran, MakasGorunumu& g, Rastgele& rastgele)
{
    if (!g.benSecebilirim())
        return false;
    QAbstractButton* karo = makasKarosu(ekran, rastgele.sayi(3));
    if (!karo)
        return false;
    QTest::mouseClick(karo, Qt::LeftButton, Qt::NoModifier, karo->rect().center());
    return true;
}

// ---------------------------------------------------------------- battleship

// Taps the middle of a cell of a sea of side n.
inline void denizeDokun(TahtaKutusu* t, int hucre, int n = 10)
{
    const qreal c = t->kutu().width() / n;
    tahta_dokunuslari::dokun(t, QPointF((hucre % n + 0.5) * c, (hucre / n + 0.5) * c));
}

// The grid of the seat's sea in the battle, none before it.
inline TahtaKutusu* deniz(QWidget* ekran, int koltuk)
{
    auto* savas = gorunen<AmiralSavas>(ekran);
    auto* d = savas ? savas->findChild<QWidget*>(QStringLiteral("deniz%1").arg(koltuk)) : nullptr;
    return d ? d->findChild<TahtaKutusu*>() : nullptr;
}

// A shuffled fleet sent from the placement of a seat of this device.
inline bool filoyuYerlestir(QWidget* ekran)
{
    if (!gorunen<AmiralYerlesim>(ekran) || !tahta_dokunuslari::butonaBas(ekran, QStringLiteral("Karıştır")))
        return false;
    // The panel is built anew; its buttons show once the posted events are in.
    QCoreApplication::sendPostedEvents();
    return tahta_dokunuslari::butonaBas(ekran, QStringLiteral("Hazırım"));
}

// A shot at a sea this device may fire at now: beside a hit first.
inline bool atesEt(QWidget* ekran, AmiralGorunumu& g, Rastgele& rastgele)
{
    auto* savas = gorunen<AmiralSavas>(ekran);
    if (!savas)
        return false;
    std::vector<int> hedefler;
    for (int i = 0; i < int(g.atis().size()); ++i) {
        if (savas->hedefMi(i))
            hedefler.push_back(i);
    }
    if (hedefler.empty())
        return false;
    const int hedef = hamle_secici::rastgeleOge(hedefler, rastgele);
    const int hucre = hamle_secici::kelime::atisHucresi(g.atis()[std::size_t(hedef)], g.n(), rastgele);
    TahtaKutusu* t = deniz(ekran, hedef);
    if (hucre < 0 || !t)
        return false;
    denizeDokun(t, hucre, g.n());
    return true;
}

inline bool amiral(QWidget* ekran, AmiralGorunumu& g, Rastgele& rastgele)
{
    return g.yerlesim() ? filoyuYerlestir(ekran) : atesEt(ekran, g, rastgele);
}

// ---------------------------------------------------------------- draw and guess

// A stroke on the canvas: pressed at the first point, moved through the
// others, lifted at the last.
inline void cizgiCiz(QWidget* tuval, const std::vector<QPointF>& yol)
{
    if (yol.empty())
        return;
    QTest::mousePress(tuval, Qt::LeftButton, Qt::NoModifier, yol.front().toPoint());
    for (std::size_t i = 1; i < yol.size(); ++i) {
        QMouseEvent hareket(QEvent::MouseMove, yol[i], tuval->mapToGlobal(yol[i]), Qt::NoButton, Qt::LeftButton,
                            Qt::NoModifier);
        QApplication::sendEvent(tuval, &hareket);
    }
    QTest::mouseRelease(tuval, Qt::LeftButton, Qt::NoModifier, yol.back().toPoint());
}

// Writes the guess into the field and sends it with the Enter key.
inline bool tahminEt(QWidget* ekran, const QString& tahmin)
{
    auto* alan = gorunen<QLineEdit>(ekran, QStringLiteral("tahmin"));
    if (!alan || !alan->isEnabled())
        return false;
    alan->setText(tahmin);
    QTest::keyClick(alan, Qt::Key_Return);
    return true;
}

// A few strokes and guesses per round, each after a few seconds of it.
constexpr std::size_t cizgiSiniri = 3;
constexpr int tahminAraligiSn = 3;

// The drawer draws a short random stroke; a guesser, until right, sends a
// word of the list that fits the letters shown.
inline bool ciz(QWidget* ekran, CizGorunumu& g, Rastgele& rastgele)
{
    if (g.bitti() || g.turBitti())
        return false;
    if (g.benCizenim()) {
        auto* tuval = gorunen<QWidget>(ekran, QStringLiteral("tuval"));
        if (!tuval || g.cizgiler().size() >= cizgiSiniri)
            return false;
        const int kenar = tuval->width();
        QPointF nokta(rastgele.sayi(kenar), rastgele.sayi(kenar));
        std::vector<QPointF> yol{nokta};
        for (int i = 0; i < 6; ++i) {
            nokta = QPointF(std::clamp(nokta.x() + rastgele.sayi(41) - 20, 0.0, qreal(kenar - 1)),
                            std::clamp(nokta.y() + rastgele.sayi(41) - 20, 0.0, qreal(kenar - 1)));
            yol.push_back(nokta);
        }
        cizgiCiz(tuval, yol);
        return true;
    }
    const auto& bildi = g.bildi();
    if (std::find(bildi.begin(), bildi.end(), g.ben()) != bildi.end())
        return false;
    const QSet<QString> denenen = hamle_secici::kelime::cizTahminleri(g, g.ben());
    if (int(denenen.size()) * tahminAraligiSn > g.sure() - g.kalan())
        return false;
    const std::vector<QString> adaylar = hamle_secici::kelime::cizAdaylari(g, denenen);
    return !adaylar.empty() && tahminEt(ekran, hamle_secici::rastgeleOge(adaylar, rastgele));
}

}  // namespace parti_dokunuslari
