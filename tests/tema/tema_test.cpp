/*
 * Checks the installed theme: the fonts of the text styles and the fallback families that draw
 * symbols and emoji, the palette taken from the colour scheme, and how standard buttons, fields
 * and dialogs look under it. Each test first installs the theme once for the whole binary, so the
 * application's own font and palette are checked alongside the returned style values. Rendered
 * widgets are then probed pixel by pixel against scheme colours with a small tolerance.
 */
#include "tema_test_yardimci.h"

#include "tema/stil/renk_semasi.h"
#include "tema/stil/tema.h"

#include <QDialog>
#include <QFontInfo>
#include <QGlyphRun>
#include <QLineEdit>
#include <QPushButton>
#include <QRawFont>
#include <QTextLayout>
#include <QVBoxLayout>

namespace {

class TemaTest : public ::testing::Test {
protected:
    // Several checks read QApplication's font and palette rather than the style values, so every
    // test needs the theme installed before it runs.
    void SetUp() override { temaKur(); }
};

// The families that actually draw each character of the text.
QStringList cizenAileler(const QString& metin, const QFont& font)
{
    // Only a laid-out line yields glyph runs. Each run carries the raw font that really draws its
    // glyphs, so a character taken from a fallback font shows up as its own family.
    QTextLayout dizgi(metin, font);
    dizgi.beginLayout();
    dizgi.createLine();
    dizgi.endLayout();
    QStringList aileler;
    for (const QGlyphRun& parca : dizgi.glyphRuns())
        aileler << parca.rawFont().familyName();
    return aileler;
}

TEST_F(TemaTest, YaziStilleriPaketlenenElYazisiAilelerindenGelir)
{
    const tema::YaziStili govde = tema::yazi(18);
    EXPECT_EQ(QFontInfo(govde.font).family(), QStringLiteral("Patrick Hand"));
    EXPECT_EQ(govde.font.pixelSize(), 18);
    EXPECT_EQ(govde.renk.rgba(), tema::murekkep);
    EXPECT_EQ(tema::yazi(15, QColor::fromRgba(tema::griMurekkep)).renk.rgba(), tema::griMurekkep);

    const tema::YaziStili baslik = tema::baslikYazi(32);
    const QFontInfo bilgi(baslik.font);
    EXPECT_EQ(bilgi.family(), QStringLiteral("Caveat"));
    EXPECT_EQ(bilgi.weight(), int(QFont::Bold));
    EXPECT_EQ(baslik.font.pixelSize(), 32);
    EXPECT_DOUBLE_EQ(baslik.satirYuksekligi, 1.05);
    EXPECT_EQ(baslik.renk.rgba(), tema::murekkep);

    // The program's default font is the body font.
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("Patrick Hand"));
}

TEST_F(TemaTest, ElYazisindaOlmayanSimgeVeEmojilerYedekAilelerdenCizilir)
{
    struct Satir {
        QString metin;
        QString aile;
    };
    const Satir tablo[] = {
        {QStringLiteral("a"), QStringLiteral("Patrick Hand")},
        {QStringLiteral("→"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("✓"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("★"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("▼"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("😀"), QStringLiteral("Noto Color Emoji")},
        {QStringLiteral("🎲"), QStringLiteral("Noto Color Emoji")},
    };
    // Both the body and heading fonts are checked. The symbols and emoji must fall back to the
    // same families whichever hand-written family is asked for.
    for (const auto& font : {tema::yazi(20).font, tema::baslikYazi(20).font}) {
        for (const Satir& s : tablo) {
            // Plain "a" must come from the font's own resolved family, which differs between the
            // two fonts, so it is read from QFontInfo rather than taken from the table.
            const QString beklenen = s.metin == QStringLiteral("a") ? QFontInfo(font).family() : s.aile;
            const QStringList aileler = cizenAileler(s.metin, font);
            // One character should come out as exactly one run. Asserting this stops the test
            // before aileler[0] could be read from an empty list.
            ASSERT_EQ(aileler.size(), 1) << s.metin.toStdString();
            EXPECT_EQ(aileler[0].compare(beklenen, Qt::CaseInsensitive), 0)
                << s.metin.toStdString() << " " << aileler[0].toStdString();
        }
    }

    // The emoji comes out in colour, not as a black outline.
    QImage resim(64, 64, QImage::Format_ARGB32);
    resim.fill(Qt::white);
    {
        QPainter p(&resim);
        p.setFont(tema::yazi(40).font);
        p.setPen(Qt::black);
        p.drawText(resim.rect(), Qt::AlignCenter, QStringLiteral("😀"));
    }
    int sari = 0;
    for (int y = 0; y < resim.height(); ++y) {
        for (int x = 0; x < resim.width(); ++x) {
            const QColor c = resim.pixelColor(x, y);
            // This picks yellow pixels (strong red and green, little blue) from the emoji's face.
            // A black-pen outline over white would give none.
            if (c.red() > 200 && c.green() > 150 && c.blue() < 100)
                ++sari;
        }
    }
    // More than 100 of the 4096 pixels must be yellow, enough to rule out stray antialiasing.
    EXPECT_GT(sari, 100);
}

TEST_F(TemaTest, PaletRenkSemasindanKagidaUyarlanir)
{
    const QPalette p = tema::kagitTema().palet;
    struct Satir {
        QPalette::ColorRole rol;
        QRgb renk;
    };
    const Satir tablo[] = {
        {QPalette::Window, tema::kagit},
        {QPalette::Base, tema::kagit},
        {QPalette::WindowText, tema::murekkep},
        {QPalette::Text, tema::murekkep},
        {QPalette::Button, renk_semasi::surfaceContainerLow},
        {QPalette::ButtonText, renk_semasi::primary},
        {QPalette::Highlight, renk_semasi::primary},
        {QPalette::HighlightedText, renk_semasi::onPrimary},
        {QPalette::PlaceholderText, renk_semasi::onSurfaceVariant},
    };
    // Each role is checked in both the theme's own palette and the application's palette, which
    // must already carry the same colours.
    for (const Satir& s : tablo) {
        EXPECT_EQ(p.color(QPalette::Active, s.rol).rgba(), s.renk) << s.rol;
        EXPECT_EQ(QApplication::palette().color(QPalette::Active, s.rol).rgba(), s.renk) << s.rol;
    }
    // The scheme comes from the orange seed: its primary is a darker orange-brown.
    EXPECT_EQ(renk_semasi::tohum, tema::tohum);
    const QColor ana = QColor::fromRgba(renk_semasi::primary);
    // The primary colour keeps the seed's hue within 12 degrees but has a lower HSV value, so it
    // is darker.
    EXPECT_NEAR(ana.hsvHue(), QColor::fromRgba(tema::tohum).hsvHue(), 12);
    EXPECT_LT(ana.value(), QColor::fromRgba(tema::tohum).value());
}

TEST_F(TemaTest, StandartButonlarVeAlanlarTemayaUyar)
{
    QWidget kap;
    auto* yerlesim = new QVBoxLayout(&kap);
    auto* dolu = new QPushButton(QStringLiteral("Tamam"));
    auto* duz = new QPushButton(QStringLiteral("Vazgeç"));
    duz->setFlat(true);
    auto* alan = new QLineEdit;
    yerlesim->addWidget(dolu);
    yerlesim->addWidget(duz);
    yerlesim->addWidget(alan);
    // The layout is rendered over the paper colour, so any pixel the widgets leave unpainted reads
    // as paper.
    const QImage resim = ciz(&kap, QSize(240, 200), QColor::fromRgba(tema::kagit));
    kaydet(resim, QStringLiteral("standart_ogeler"));

    const auto nokta = [&](QWidget* w, int x, int y) { return resim.pixel(w->mapTo(&kap, QPoint(x, y))); };
    // Filled button: the raised surface in a stadium, its corner left to the page.
    EXPECT_TRUE(renkYakin(nokta(dolu, dolu->height() / 2 + 4, dolu->height() / 2), renk_semasi::surfaceContainerLow));
    EXPECT_TRUE(renkYakin(nokta(dolu, 1, 1), tema::kagit));
    EXPECT_GE(dolu->height(), 40);
    // Flat (text) button: no fill at all.
    EXPECT_TRUE(renkYakin(nokta(duz, duz->height() / 2 + 4, duz->height() / 2), tema::kagit));
    // Labels in the scheme's primary colour: the darkest label pixel is close to it.
    QRgb enKoyu = qRgb(255, 255, 255);
    // The darkest pixel by grey level should belong to the label text. The search starts from
    // white, and the wider tolerance of 40 allows for antialiasing.
    for (int y = 0; y < dolu->height(); ++y) {
        for (int x = 0; x < dolu->width(); ++x) {
            const QRgb c = nokta(dolu, x, y);
            if (qGray(c) < qGray(enKoyu))
                enKoyu = c;
        }
    }
    EXPECT_TRUE(renkYakin(enKoyu, renk_semasi::primary, 40));
    // A field is an underline in the on-surface variant, no box.
    EXPECT_TRUE(renkYakin(nokta(alan, alan->width() / 2, alan->height() - 1), renk_semasi::onSurfaceVariant));
    EXPECT_TRUE(renkYakin(nokta(alan, 1, alan->height() / 2), tema::kagit));
}

TEST_F(TemaTest, DiyaloglarYukseltilmisYuzeydeDurur)
{
    QDialog d;
    // The dialog is never shown, so polishing is forced here to let the style apply its palette
    // before the palette is read.
    d.ensurePolished();
    EXPECT_EQ(d.palette().color(QPalette::Window).rgba(), renk_semasi::surfaceContainerHigh);
}

}  // namespace
