// Every character the screens and the TV scenes write has a glyph in the
// fonts the program loads (the packed fonts and the fallbacks behind them):
// a character none of them has shows as an empty box or nothing at all.
// The texts are taken as they are painted, from every game's page on the
// host with a bot at both window sizes and from the TV scene of its engine.
#include "ekran_yardimcisi.h"
#include "oyun_ekrani_yardimcisi.h"

#include "tema/yazi_kaydi.h"

#include "ekranlar/oyun/oyun_ekrani.h"
#include "oyun_cekirdegi/oyun_motoru.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "tema/stil/tema.h"
#include "tv/tv_oyun_sahnesi.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QLabel>

#include <map>

namespace {

using namespace oyun_ekrani_testi;

class YaziGlifleri : public OyunSayfasiTesti {
protected:
    // Paints the widget on a recording device and notes every character
    // its fonts cannot draw, with the text and the place it was found.
    void denetle(QWidget* w, const QString& nerede)
    {
        YaziKaydi kayit(w->size());
        w->render(&kayit);
        ASSERT_FALSE(kayit.yazilar().empty()) << nerede.toStdString();
        for (const auto& [metin, font] : kayit.yazilar()) {
            const QFontMetrics olcu(font);
            for (const char32_t c : metin.toUcs4()) {
                const auto tur = QChar::category(c);
                // Spaces, joiners and variation selectors have no glyph of their own.
                if (QChar::isSpace(c) || tur == QChar::Other_Format || tur == QChar::Other_Control
                    || tur == QChar::Mark_NonSpacing)
                    continue;
                if (!olcu.inFontUcs4(c))
                    eksikler[c] = QStringLiteral("\"%1\" in %2").arg(metin, nerede);
            }
        }
    }

    std::map<char32_t, QString> eksikler;
};

TEST_F(YaziGlifleri, HerOyununSayfasiVeTvSahnesiCizilebilir)
{
    {
        // The check itself: a ringed letter, which no loaded font has, is caught.
        QLabel yoklama(QStringLiteral("ⓘ ✓"));
        tema::uygula(&yoklama, tema::yazi(18));
        yoklama.resize(60, 30);
        denetle(&yoklama, QStringLiteral("the probe"));
        ASSERT_EQ(eksikler.size(), 1u);
        ASSERT_EQ(eksikler.begin()->first, U'\u24D8');
        eksikler.clear();
    }
    for (const OyunTanimi& t : oyun_tanimlari::oyunlar()) {
        SCOPED_TRACE(t.id.toStdString());
        nasil_oynanir::kurallariGizle(t.id, true);
        oyunSec(t.id);
        baslat();
        OyunEkrani* ekran = ac();
        // Past the wheel, into the game with a move or two of the bot.
        for (int i = 0; i < 80; ++i)
            isle(100);
        for (const QSize boyut : {QSize(1280, 720), QSize(600, 900)}) {
            pencere->resize(boyut);
            isle();
            denetle(pencere.get(), QStringLiteral("the page of %1 at %2x%3").arg(t.id).arg(boyut.width()).arg(boyut.height()));
        }
        if (auto* motor = dynamic_cast<OyunMotoru*>(ekran->gorunum())) {
            QWidget tv;
            auto* y = new QVBoxLayout(&tv);
            y->setContentsMargins(0, 0, 0, 0);
            y->addWidget(TvOyunSahnesi{.oyun = *motor, .zarKare = std::nullopt}.olustur());
            tv.resize(1280, 720);
            tv.show();
            isle();
            denetle(&tv, QStringLiteral("the TV scene of ") + t.id);
        }
    }
    for (const auto& [c, nerede] : eksikler)
        ADD_FAILURE() << QStringLiteral("U+%1 has no glyph: ").arg(quint32(c), 4, 16, QLatin1Char('0')).toUpper().toStdString()
                      << nerede.toStdString();
}

}  // namespace
