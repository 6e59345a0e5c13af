#pragma once

// What the join screen's tests share: the way from the opening screen, the
// page's parts by name, the password prompt and pictures with it.
#include "ekran_yardimcisi.h"

#include "oda/yerel_kesif.h"

#include "ag/oda_istemcisi.h"
#include "altyapi/tercihler.h"
#include "ekranlar/acilis/acilis_ekrani.h"
#include "ekranlar/lobi/katil_ekrani.h"
#include "ekranlar/kabuk/mesaj_cubugu.h"
#include "tema/ogeler/cizgi_kutu.h"
#include "tema/ogeler/metin_sorusu.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class KatilTemeli : public EkranTesti {
protected:
    using Durum = OdaIstemcisi::BaglantiDurumu;

    void SetUp() override
    {
        EkranTesti::SetUp();
        Tercihler::ben().yaz(QStringLiteral("karakterVar"), true);
        if (yerelKesif)
            kesfiYerelYap();
    }

    void TearDown() override
    {
        OdaIstemcisi::ben().ayril();
        EkranTesti::TearDown();
    }

    // The opening screen with a name typed, then "Odaya katıl".
    KatilEkrani* katilAc(QSize boyut = {1280, 720}, const QString& ad = QStringLiteral("Deniz"))
    {
        baslat(boyut);
        auto* acilis = qobject_cast<AcilisEkrani*>(gezgin().widget(0));
        acilis->adAlani()->setText(ad);
        tikla(buton(acilis, QStringLiteral("Odaya katıl")));
        isle();
        return ust<KatilEkrani>();
    }

    KatilEkrani* katil() { return ust<KatilEkrani>(); }
    static OdaIstemcisi& istemci() { return OdaIstemcisi::ben(); }

    // The message bar's text, empty while it is hidden.
    QString mesaj() const
    {
        const MesajCubugu* cubuk = MesajCubugu::bul(pencere.get());
        return cubuk && cubuk->isVisible() ? cubuk->metin() : QString();
    }

    CizgiKutu* durumKutusu() { return katil()->findChild<CizgiKutu*>(QStringLiteral("durumKutusu")); }
    // The status box's text, empty while it is hidden.
    QString durumMetni()
    {
        CizgiKutu* kutu = durumKutusu();
        if (!kutu->isVisibleTo(katil()))
            return {};
        return kutu->findChild<QLabel*>(QStringLiteral("durumMetni"))->text();
    }

    void bolumAc(const char* ad)
    {
        auto* baslik = katil()->findChild<QAbstractButton*>(QString::fromLatin1(ad));
        ASSERT_NE(baslik, nullptr);
        if (!baslik->isChecked())
            tikla(baslik);
        isle();
    }

    void adresYaz(const QString& adres)
    {
        bolumAc("ipBolumu");
        katil()->ipAlani()->setText(adres);
    }

    void adresleBaglan(const QString& adres)
    {
        adresYaz(adres);
        tikla(buton(katil(), QStringLiteral("Bağlan")));
        isle(1);
    }

    MetinSorusu* soru()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* s = qobject_cast<MetinSorusu*>(w); s && s->isVisible())
                return s;
        }
        for (auto* s : pencere->findChildren<MetinSorusu*>()) {
            if (s->isVisible())
                return s;
        }
        return nullptr;
    }

    QString soruBasligi(MetinSorusu* s)
    {
        for (auto* l : s->findChildren<QLabel*>()) {
            if (!l->text().isEmpty())
                return l->text();
        }
        return {};
    }

    void soruyuYanitla(const std::optional<QString>& cevap)
    {
        MetinSorusu* s = soru();
        ASSERT_NE(s, nullptr);
        if (cevap) {
            s->alan()->setText(*cevap);
            tikla(s->onayButonu());
        } else {
            tikla(s->vazgecButonu());
        }
        isle(1);
    }

    // The window, with the password prompt over it when one is open (a
    // layer of the window).
    void ekranGoruntusu(const QString& ad) { kaydet(resim(), ad); }

    // Discovery confined to loopback; only a namespace of the test's own may
    // see the real thing.
    bool yerelKesif = true;
};
