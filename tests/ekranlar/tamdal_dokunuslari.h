#pragma once

// Taps on Tamdal's screen as a player makes them, in every mode and phase:
// the panel's forms, options and score button, and the move actions under
// it. Read from the view as the screen shows it (the host's engine or a
// joined device's mirror alike).
#include "oyun_ekrani_yardimcisi.h"

#include "altyapi/rastgele.h"
#include "ekranlar/tamdal/tamdal_gorunum.h"
#include "oyun_cekirdegi/tamdal_motoru.h"

#include <QAbstractButton>
#include <QTest>

#include <vector>

namespace tamdal_dokunuslari {

// The shown, enabled button of that name, none otherwise.
inline QAbstractButton* etkin(QWidget* kok, const QString& ad)
{
    QAbstractButton* b = oyun_ekrani_testi::gorunen<QAbstractButton>(kok, ad);
    return b && b->isEnabled() ? b : nullptr;
}

inline void bas(QAbstractButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
}

// The move phase: the door once at it, a draw, the dearest ride the gold
// pays, else a climb.
inline bool ilerle(TamdalGorunum* ekran)
{
    std::vector<QString> sirayla{QStringLiteral("🚪 İçeri gir"), QStringLiteral("🚪 Kapıya tekme (10💰)"),
                                 QStringLiteral("🎴 Kura çek")};
    for (const TamdalArac& a : tamdalAraclar)
        sirayla.push_back(QStringLiteral("%1 %2 kare (%3💰)").arg(a.ad).arg(a.kare).arg(a.altin));
    sirayla.push_back(QStringLiteral("👣 1 kare (2💰)"));
    for (const QString& ad : sirayla) {
        if (QAbstractButton* b = etkin(ekran, ad)) {
            bas(b);
            return true;
        }
    }
    return false;
}

// What this device's player does next: the asker's question suggested and
// sent, an answer written, an option picked at random, the scores sent, or a
// move. False when the screen offers nothing to tap (another seat's turn, a
// seat in the pit, the board still playing a move out).
inline bool oyna(TamdalGorunum* ekran, Rastgele& rastgele)
{
    TamdalGorunumu& g = ekran->g();
    if (g.bitti())
        return false;
    switch (g.faz()) {
    case 0: {
        QAbstractButton* oner = g.benimSiram() ? etkin(ekran, QStringLiteral("Soru öner")) : nullptr;
        if (!oner)
            return false;
        bas(oner);
        QAbstractButton* gonder = etkin(ekran, QStringLiteral("Gönder"));
        if (gonder)
            bas(gonder);
        return true;
    }
    case 1: {
        if (ekran->cevabim->isVisible() && ekran->cevabim->isEnabled()) {
            ekran->cevabim->setText(QStringLiteral("bilmem"));
            QTest::keyClick(ekran->cevabim, Qt::Key_Return);
            return true;
        }
        std::vector<QAbstractButton*> siklar;
        for (int i = 0; i < int(g.secenekler().size()); ++i) {
            if (QAbstractButton* b = etkin(ekran, QStringLiteral("sik") + QChar(u'A' + i)))
                siklar.push_back(b);
        }
        if (siklar.empty())
            return false;
        bas(siklar[std::size_t(rastgele.sayi(int(siklar.size())))]);
        return true;
    }
    case 3:
        if (QAbstractButton* b = g.benimSiram() ? etkin(ekran, QStringLiteral("Puanları gönder")) : nullptr) {
            bas(b);
            return true;
        }
        return false;
    case 4:
        return ilerle(ekran);
    default:
        return false;
    }
}

}  // namespace tamdal_dokunuslari
