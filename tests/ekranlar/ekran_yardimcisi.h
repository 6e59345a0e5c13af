#pragma once

#include "test_yollari.h"
#include "ag/oda_sunucusu_kancalari.h"
#include "altyapi/sanal_saat.h"
#include "cekirdek/ses_kaydedici.h"
#include "ekranlar/kabuk/guncelleme.h"
#include "ekranlar/kabuk/kovirta_app.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "tema/ogeler/gezgin.h"
#include "uygulama/oturum.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// The failure of a test whose page, held in a QPointer across waits, closed
// by itself meanwhile (its own timer, the host, a dropped link).
inline constexpr const char* sayfaKendiKapandi = "the page closed by itself meanwhile";

// A room host that the screens reach through its hooks: it runs while acik is
// set and answers a stop of a running room as the test tells it (at once,
// after a delay, never, or with a failure); durdurmaSayisi counts those.
struct SahteOdaSunucusu {
    bool acik = false;
    int durdurmaSayisi = 0;
    bool basarili = true;
    std::optional<qint64> gecikmeMs = 0;  // none: the stop never ends
    Sayac sayac;

    SahteOdaSunucusu()
    {
        OdaSunucusuKancalari::acik.kur([this] { return acik; });
        OdaSunucusuKancalari::durdur.kur([this](std::function<void(bool)> bitti) {
            // Like the room host, a stop without a running room ends at once.
            if (!acik) {
                bitti(true);
                return;
            }
            ++durdurmaSayisi;
            if (!gecikmeMs)
                return;
            sayac.birKez(*gecikmeMs, [this, bitti] {
                if (basarili)
                    acik = false;
                bitti(basarili);
            });
        });
    }
};

// Every screen test: a virtual clock, a sound recorder, a fresh session as a
// new start of the program has it and a record of the update checks.
class EkranTesti : public ::testing::Test {
protected:
    struct Denetim {
        QWidget* baglam;
        bool zorla;
    };

    void SetUp() override
    {
        QApplication::setQuitOnLastWindowClosed(false);
        // A word game's page waits for the word data, which loads once per
        // run on a worker: here it is in before the clock runs, as it is by
        // the time a person has reached a game.
        ASSERT_EQ(kelimeVerisiniYukle().result(), std::nullopt);
        yeniBaslangic();
        Guncelleme::denetleyici.kur([this](QWidget* baglam, bool zorla) { denetimler.push_back({baglam, zorla}); });
    }

    void TearDown() override
    {
        // Other windows, and the dialogs drawn inside ours, closed as a person
        // closes them, so their answers run.
        for (QWidget* w : QApplication::allWidgets()) {
            if ((w->isWindow() || qobject_cast<QDialog*>(w)) && w->isVisible() && w != pencere.get())
                w->close();
        }
        pencere.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The session as the program finds it when it starts.
    static void yeniBaslangic()
    {
        Oturum& o = Oturum::ben();
        o.profil = Oyuncu{};
        o.mod = OdaModu::yok;
        o.karakterVar = false;
        o.sifre.clear();
        o.anahtar.clear();
        o.oyuncular.clear();
        o.secilenOyun = nullptr;
        o.ayar = {};
        o.koltuk = -1;
    }

    // Starts the frame at a size, shows it and lets its first turn run.
    KovirtaApp& baslat(QSize boyut = {1280, 720})
    {
        pencere = std::make_unique<KovirtaApp>();
        pencere->resize(boyut);
        pencere->show();
        pencere->activateWindow();
        isle();
        return *pencere;
    }

    // One turn: due timers, posted events, deletions.
    void isle(qint64 ms = 0)
    {
        saat.ilerlet(ms);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    Gezgin& gezgin() { return *pencere->gezgin(); }

    // Starts the frame at the size with the widget as a page on paper.
    template <typename T>
    T* sayfadaGoster(T* gorunum, QSize boyut = {1280, 720})
    {
        baslat(boyut);
        auto* sayfaW = new QWidget;
        sayfa::kagidaKoy(sayfaW, gorunum);
        gezgin().itele(sayfaW);
        isle();
        return gorunum;
    }

    template <typename T>
    T* ust()
    {
        return qobject_cast<T*>(gezgin().ust());
    }

    // The visible button of the widget's tree with this text or object name;
    // none in no tree (a page that went).
    static QAbstractButton* buton(QWidget* kok, const QString& ad)
    {
        if (!kok)
            return nullptr;
        for (auto* b : kok->findChildren<QAbstractButton*>()) {
            if ((b->text() == ad || b->objectName() == ad) && b->isVisibleTo(kok))
                return b;
        }
        return nullptr;
    }

    static void tikla(QWidget* w)
    {
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    }

    // Types the text key by key, as a keyboard with any letters would.
    static void yaz(QWidget* w, const QString& metin)
    {
        for (const QChar c : metin)
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // The window as it is on screen.
    QImage resim()
    {
        isle();
        return pencere->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    static void kaydet(const QImage& resim, const QString& ad)
    {
        const QString klasor = test_yollari::ekranGoruntuleri();
        QDir().mkpath(klasor);
        ASSERT_TRUE(resim.save(klasor + QLatin1Char('/') + ad + QStringLiteral(".png")));
    }

    // The window's picture in landscape and in portrait (ad + "_1280x720",
    // "_600x900"); it is left in landscape.
    void resimler(const QString& ad)
    {
        pencere->resize(1280, 720);
        isle();
        kaydet(resim(), ad + QStringLiteral("_1280x720"));
        pencere->resize(600, 900);
        isle();
        kaydet(resim(), ad + QStringLiteral("_600x900"));
        pencere->resize(1280, 720);
        isle();
    }

    SanalSaat saat;
    SesKaydedici ses;
    std::vector<Denetim> denetimler;
    std::unique_ptr<KovirtaApp> pencere;
};

// Colour distance, largest channel difference.
inline int renkFarki(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}
