#pragma once

// What the tests of the settings, network test, TV preview and web-server
// pages share: the opening page with a saved profile, the real HTTP server
// and room host on loopback, and the ways of leaving a page.
#include "ekran_yardimcisi.h"
#include "oda_ekrani_yardimcisi.h"

#include "ag/ag_gunlugu.h"
#include "altyapi/tercihler.h"
#include "ortak/ses.h"
#include "tema/ogeler/kalem_buton.h"
#include "tema/ogeler/ust_bant.h"

#include <QElapsedTimer>

class AyarlarTesti : public EkranTesti, protected OdaEkraniOrtami {
protected:
    void SetUp() override
    {
        EkranTesti::SetUp();
        ortamiKur();
        Tercihler::ben().yaz(QStringLiteral("karakterVar"), true);
        Tercihler::ben().yaz(QStringLiteral("ad"), QStringLiteral("Ece"));
        AgGunlugu::ben().temizle();
        Ses::ben().telefonSessiz = false;
    }

    void TearDown() override
    {
        EkranTesti::TearDown();
        if (OdaSunucusu::ben().acik()) {
            OdaSunucusu::ben().durdur();
            bekle([] { return !OdaSunucusu::ben().acik(); });
        }
        isle(1000);
        Ses::ben().telefonSessiz = false;
    }

    // Runs the clock and the events until the condition holds; real sockets
    // need real time, so each turn also waits a little for them. The deadline
    // only keeps a broken case from hanging.
    bool bekle(const std::function<bool()>& kosul)
    {
        QElapsedTimer sure;
        sure.start();
        while (!kosul() && sure.elapsed() < 30000) {
            QTest::qWait(1);
            isle(2);
        }
        return kosul();
    }

    // Each level of nested layouts settles on a turn of its own.
    void yerles()
    {
        for (int i = 0; i < 12; ++i)
            isle();
    }

    // Taps the buttons by their labels, each on the page on top.
    void git(std::initializer_list<const char*> etiketler)
    {
        for (const char* etiket : etiketler) {
            QAbstractButton* b = buton(gezgin().ust(), QString::fromUtf8(etiket));
            ASSERT_NE(b, nullptr) << etiket;
            ASSERT_TRUE(b->isEnabled()) << etiket;
            tikla(b);
        }
    }

    // The two ways back of every page: the system's back key and the top
    // bar's button. The page leaves its navigator at once; it is deleted on
    // a later turn.
    enum class Cikis { esc, geriButonu };
    static constexpr Cikis cikislar[] = {Cikis::esc, Cikis::geriButonu};

    void cik(Cikis cikis)
    {
        if (cikis == Cikis::esc) {
            QTest::keyClick(pencere.get(), Qt::Key_Escape);
        } else {
            auto* bant = gezgin().ust()->findChild<UstBant*>();
            ASSERT_NE(bant, nullptr);
            tikla(bant->geriButonu());
        }
    }

    static const char* ad(Cikis cikis) { return cikis == Cikis::esc ? "Esc" : "geri butonu"; }
};
