/*
 * Builds the program's fonts, text styles and application palette, and installs them together with
 * the custom style. kur loads the font files and their substitutions first, so the families named
 * by yazi and kagitTema resolve. It then builds the palette, sets the style, and applies the
 * palette and font last. yazi, baslikYazi and uygula give single widgets a style after that.
 */
#include "tema/stil/tema.h"

#include "altyapi/varliklar.h"
#include "tema/stil/kagit_stili.h"
#include "tema/stil/renk_semasi.h"
#include "tema/stil/yazi_etiketi.h"

#include <QApplication>
#include <QFontDatabase>
#include <QWidget>

namespace tema {

namespace {

QColor renk(quint32 argb)
{
    return QColor::fromRgba(argb);
}

QColor opaklikla(quint32 argb, qreal opaklik)
{
    QColor c = renk(argb);
    c.setAlphaF(float(opaklik));
    return c;
}

// The handwriting fonts lack arrows, ticks, stars and emoji; these families
// fill in glyph by glyph (Debian's on Linux, the system's own on Windows).
// Colour emoji come first, or the symbol font's plain faces would win.
const QStringList& yedekAileler()
{
    // Built once, on the first call. The list order is the lookup order of the substitutions
    // registered below.
    static const QStringList aileler = {
        QStringLiteral("Noto Color Emoji"),
        QStringLiteral("Segoe UI Emoji"),
        QStringLiteral("DejaVu Sans"),
        QStringLiteral("Segoe UI Symbol"),
    };
    return aileler;
}

QFont yaziTipi(const char* aile, qreal boyut)
{
    // Sizes are in pixels, rounded and never below 1: 13.6 gives 14, and 0.3 gives 1.
    QFont f(QString::fromLatin1(aile));
    f.setPixelSize(qMax(1, qRound(boyut)));
    return f;
}

}  // namespace

YaziStili yazi(qreal boyut, QColor renk)
{
    // A line height of 0 keeps a YaziEtiketi on QLabel's own layout.
    return {yaziTipi(govdeAilesi, boyut), renk, 0};
}

YaziStili baslikYazi(qreal boyut)
{
    YaziStili stil{yaziTipi(baslikAilesi, boyut), QColor::fromRgba(murekkep), 1.05};
    stil.font.setWeight(QFont::Bold);
    return stil;
}

void uygula(QWidget* w, const YaziStili& stil)
{
    w->setFont(stil.font);
    QPalette p = w->palette();
    // Only the Active and Inactive groups are set, so a disabled widget keeps the palette's
    // disabled colours for these roles.
    for (auto grup : {QPalette::Active, QPalette::Inactive}) {
        for (auto rol : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(grup, rol, stil.renk);
    }
    w->setPalette(p);
    // Only a YaziEtiketi takes the line height; other widgets ignore it.
    if (auto* etiket = qobject_cast<YaziEtiketi*>(w))
        etiket->satirYuksekligiAyarla(stil.satirYuksekligi);
}

KagitTema kagitTema()
{
    using namespace renk_semasi;
    QPalette p;
    // ikisi sets a role in both the Active and Inactive groups; pasif sets it in Disabled only.
    const auto ikisi = [&p](QPalette::ColorRole rol, QColor c) {
        p.setColor(QPalette::Active, rol, c);
        p.setColor(QPalette::Inactive, rol, c);
    };
    const auto pasif = [&p](QPalette::ColorRole rol, QColor c) { p.setColor(QPalette::Disabled, rol, c); };

    // The scheme's surface gives way to the paper; text is ink, as on paper.
    ikisi(QPalette::Window, renk(kagit));
    ikisi(QPalette::WindowText, renk(murekkep));
    ikisi(QPalette::Base, renk(kagit));
    ikisi(QPalette::AlternateBase, renk(surfaceContainer));
    ikisi(QPalette::Text, renk(murekkep));
    ikisi(QPalette::PlaceholderText, renk(onSurfaceVariant));
    ikisi(QPalette::Button, renk(surfaceContainerLow));
    ikisi(QPalette::ButtonText, renk(primary));
    ikisi(QPalette::BrightText, renk(onError));
    ikisi(QPalette::Highlight, renk(primary));
    ikisi(QPalette::HighlightedText, renk(onPrimary));
    ikisi(QPalette::Link, renk(primary));
    ikisi(QPalette::LinkVisited, renk(tertiary));
    ikisi(QPalette::ToolTipBase, renk(inverseSurface));
    ikisi(QPalette::ToolTipText, renk(inverseOnSurface));
    ikisi(QPalette::Light, renk(surfaceContainerLowest));
    ikisi(QPalette::Midlight, renk(surfaceContainerHigh));
    ikisi(QPalette::Mid, renk(outlineVariant));
    ikisi(QPalette::Dark, renk(outline));
    ikisi(QPalette::Shadow, renk(shadow));

    // Material's disabled look: content at 38 %, containers at 12 % of on-surface.
    for (auto rol : {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Light, QPalette::Midlight,
                     QPalette::Mid, QPalette::Dark, QPalette::Shadow, QPalette::ToolTipBase, QPalette::ToolTipText,
                     QPalette::Link, QPalette::LinkVisited, QPalette::BrightText, QPalette::PlaceholderText})
        pasif(rol, p.color(QPalette::Active, rol));
    // The roles listed before keep their active colours when disabled. These four text roles fade
    // instead, and Button and Highlight below drop to 12 %.
    for (auto rol : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        pasif(rol, opaklikla(onSurface, 0.38));
    pasif(QPalette::Button, opaklikla(onSurface, 0.12));
    pasif(QPalette::Highlight, opaklikla(onSurface, 0.12));

    // The font is the 14 px body style's, which kur makes the application default.
    return {p, yazi(14).font};
}

bool yaziTipleriniYukle()
{
    // The flag is set only after every file loads, so after a failure the next call registers the
    // files again. The substitutions are inserted on every call that gets past this check.
    static bool yuklendi = false;
    if (yuklendi)
        return true;
    bool hepsi = true;
    for (const char* dosya : {"PatrickHand-Regular.ttf", "Caveat-Regular.ttf", "Caveat-Bold.ttf"}) {
        const QString yol = Varliklar::ben().dosyaYolu(QStringLiteral("assets/fonts/") + QLatin1String(dosya));
        // A negative id means the file did not load.
        if (QFontDatabase::addApplicationFont(yol) < 0)
            hepsi = false;
    }
    // The file's family is "Patrick Hand"; the program asks for "PatrickHand".
    QFont::insertSubstitutions(QString::fromLatin1(govdeAilesi), QStringList{QStringLiteral("Patrick Hand")} + yedekAileler());
    QFont::insertSubstitutions(QString::fromLatin1(baslikAilesi), yedekAileler());
    QFont::insertSubstitutions(QStringLiteral("Patrick Hand"), yedekAileler());
    yuklendi = hepsi;
    return hepsi;
}

void kur(QApplication& uygulama)
{
    yaziTipleriniYukle();
    const KagitTema t = kagitTema();
    // QApplication takes ownership of the style. The palette is set after it so the style change
    // does not reset the palette.
    QApplication::setStyle(new KagitStili);
    uygulama.setPalette(t.palet);
    uygulama.setFont(t.yaziTipi);
}

}  // namespace tema
