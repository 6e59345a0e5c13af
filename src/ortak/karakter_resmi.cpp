// The head picture of a composed character as one line of SVG text. The text
// must read the same in every renderer (QtSvg here, browsers and librsvg on
// the TV side), so it is plain string building from fixed tables.

#include "ortak/karakter.h"

#include "ortak/karakter_ozelligi.h"
#include "ortak/renk_paletleri.h"

#include <QHash>
#include <QPair>

#include <array>

namespace {

using namespace karakter_ozelligi;

// The hat value that svg() draws as a shape behind and over the head in place of hair; sapkaCiz
// then gets it and draws nothing.
constexpr int basortusu = 8;

// "#rrggbb" of the palette's entry for the value, as SVG writes it.
template <std::size_t N>
QString renk(const std::array<quint32, N>& palet, int deger)
{
    // sec clamps the value to the palette's ends, and the mask drops the alpha byte so that six
    // zero-padded hex digits remain: 0xFF2F7FD1 becomes "#2f7fd1".
    return QStringLiteral("#%1").arg(renk_paletleri::sec(palet, deger) & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
}

QString ondalik(double sayi)
{
    // One fixed decimal, as in 16 giving "16.0". QString::number ignores the system locale, so a
    // decimal point is written and never a comma.
    return QString::number(sayi, 'f', 1);
}

QString yol(const QString& d, const QString& dolgu)
{
    return QStringLiteral("<path d=\"%1\" fill=\"%2\"/>").arg(d, dolgu);
}

// Only the width is set here; the stroke colour, joins and caps come from the group that svg()
// opens around every shape.
QString yol(const QString& d, const QString& dolgu, const char* kalinlik)
{
    return QStringLiteral("<path d=\"%1\" fill=\"%2\" stroke-width=\"%3\"/>").arg(d, dolgu, QLatin1String(kalinlik));
}

// The extra attributes are appended as given, so they must begin with a space.
QString cember(const char* cx, const char* cy, const char* r, const QString& ekler = {})
{
    return QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\"%4/>")
        .arg(QLatin1String(cx), QLatin1String(cy), QLatin1String(r), ekler);
}

// Pupils and highlights fill solid and switch off the group's outline.
const QString siyahDolu = QStringLiteral(" fill=\"#000\" stroke=\"none\"");
const QString beyazDolu = QStringLiteral(" fill=\"#fff\" stroke=\"none\"");

// The fringe that several hair values in onSac share.
QString kakul(const QString& c)
{
    return yol(QStringLiteral("M14 28 Q14 9 30 9 Q46 9 46 28 Q40 17 30 17 Q20 17 14 28Z"), c);
}

// Hair drawn behind the face: svg() adds it before the face ellipse, which covers its middle.
// Values with no back part give an empty string.
QString arkaSac(int deger, const QString& c)
{
    switch (deger) {
    case 2:
        return yol(QStringLiteral("M11 31 Q9 5 30 5 Q51 5 49 31 L51 54 L9 54Z"), c);
    case 3:
        return QStringLiteral("<g fill=\"%1\">").arg(c) + cember("17", "19", "8") + cember("30", "13", "9") +
               cember("43", "19", "8") + cember("13", "30", "6") + cember("47", "30", "6") + QStringLiteral("</g>");
    case 4:
        return yol(QStringLiteral("M44 20 Q60 24 54 44 Q50 34 44 32Z"), c);
    case 5:
        return QStringLiteral("<circle cx=\"30\" cy=\"7\" r=\"6.5\" fill=\"%1\"/>").arg(c);
    case 7:
        return yol(QStringLiteral("M11 31 Q9 5 30 5 Q51 5 49 31 L48 43 L12 43Z"), c);
    default:
        return {};
    }
}

// Hair drawn over the face, after the ellipse; values 0 and 3 add nothing here, and value 3's
// curls are all behind the head.
QString onSac(int deger, const QString& c)
{
    switch (deger) {
    case 1:
    case 2:
    case 4:
    case 5:
    case 7:
        return kakul(c);
    case 6:
        return yol(QStringLiteral("M26 18 L27 2 L33 2 L34 18Z"), c);
    case 8:
        return yol(QStringLiteral("M14 26 L12 11 L20 16 L24 5 L30 14 L36 5 L40 16 L48 11 L46 26 "
                                  "Q40 17 30 17 Q20 17 14 26Z"),
                   c);
    case 9:
        return yol(QStringLiteral("M14 30 Q12 9 30 9 Q48 9 46 26 Q38 14 24 22 Q18 24 14 30Z"), c);
    default:
        return {};
    }
}

// Drawn in the hair colour. Values 3 and 4 follow the face's width: for face 1 (rx 18), value 3
// runs from "12.0" to "48.0", the ellipse's edges. Value 4 is a stroke-less, translucent fill laid
// over the skin.
QString sakalCiz(int deger, const QString& c, double rx, double ry)
{
    switch (deger) {
    case 1:
        return yol(QStringLiteral("M22 39 Q30 35 38 39 Q30 41 22 39Z"), c);
    case 2:
        return yol(QStringLiteral("M26 45 Q30 54 34 45 Q30 47 26 45Z"), c);
    case 3: {
        const QString a = ondalik(30 - rx);
        const QString b = ondalik(30 + rx);
        return QStringLiteral("<path fill=\"%1\" d=\"M%2 34 Q%2 54 30 55 Q%3 54 %3 34 Q40 45 30 45 Q20 45 %2 34Z\"/>")
            .arg(c, a, b);
    }
    case 4:
        return QStringLiteral("<path fill=\"%1\" fill-opacity=\"0.35\" stroke=\"none\" "
                              "d=\"M%2 36 Q%3 %4 30 %5 Q%6 %4 %7 36 Q40 46 30 46 Q20 46 %2 36Z\"/>")
            .arg(c, ondalik(31 - rx), ondalik(32 - rx), ondalik(32 + ry), ondalik(33 + ry), ondalik(28 + rx),
                 ondalik(29 + rx));
    default:
        return {};
    }
}

// Value 0 and any unknown value give plain dots. Value 1 gives white eyes that keep the group's
// outline, with pupils on top.
QString gozler(int deger)
{
    switch (deger) {
    case 1:
        return QStringLiteral("<g stroke-width=\"2\">") + cember("24", "32", "4.6", QStringLiteral(" fill=\"#fff\"")) +
               cember("36", "32", "4.6", QStringLiteral(" fill=\"#fff\"")) + QStringLiteral("</g>") +
               cember("24.5", "32.5", "2.2", siyahDolu) + cember("35.5", "32.5", "2.2", siyahDolu);
    case 2:
        return yol(QStringLiteral("M20.5 33 Q24 28 27.5 33 M32.5 33 Q36 28 39.5 33"), QStringLiteral("none"));
    case 3:
        return yol(QStringLiteral("M20.5 32 L27.5 32 M32.5 32 L39.5 32"), QStringLiteral("none"));
    case 4:
        return QStringLiteral("<ellipse cx=\"24\" cy=\"32\" rx=\"2.4\" ry=\"3.8\"%1/>"
                              "<ellipse cx=\"36\" cy=\"32\" rx=\"2.4\" ry=\"3.8\"%1/>")
            .arg(siyahDolu);
    case 5:
        return cember("24", "32", "3.4", siyahDolu) + cember("36", "32", "3.4", siyahDolu) +
               cember("25.2", "30.8", "1.1", beyazDolu) + cember("37.2", "30.8", "1.1", beyazDolu);
    default:
        return cember("24", "32", "3.2", siyahDolu) + cember("36", "32", "3.2", siyahDolu);
    }
}

// Brows are strokes with no fill. Values 1 and 4 draw the same lines and differ only in stroke
// width, 2.4 against 4.2.
QString kaslar(int deger)
{
    const QString yok = QStringLiteral("none");
    switch (deger) {
    case 1:
        return yol(QStringLiteral("M20 26 L28 26 M32 26 L40 26"), yok, "2.4");
    case 2:
        return yol(QStringLiteral("M20 24 L28 27 M40 24 L32 27"), yok, "2.4");
    case 3:
        return yol(QStringLiteral("M20 27 Q24 22 28 26 M32 26 Q36 22 40 27"), yok, "2.4");
    case 4:
        return yol(QStringLiteral("M20 26 L28 26 M32 26 L40 26"), yok, "4.2");
    default:
        return {};
    }
}

// The smile is the default for 0 and any unknown value; value 5 reuses it under a tongue.
QString agizCiz(int deger)
{
    const QString yok = QStringLiteral("none");
    const QString gulumseme = yol(QStringLiteral("M23.5 40.5 Q30 46.5 36.5 40.5"), yok, "3.4");
    switch (deger) {
    case 1:
        return yol(QStringLiteral("M22 40 Q30 52 38 40Z"), QStringLiteral("#fff"));
    case 2:
        return yol(QStringLiteral("M25 42 L35 42"), yok, "3.4");
    case 3:
        return QStringLiteral("<ellipse cx=\"30\" cy=\"43\" rx=\"3.2\" ry=\"4\" fill=\"#7a2f2f\"/>");
    case 4:
        return yol(QStringLiteral("M24 42 Q31 44 37 39"), yok, "3.4");
    case 5:
        return gulumseme + yol(QStringLiteral("M28 44 Q30 51 33 44Z"), QStringLiteral("#ef6f8a"), "2");
    case 6:
        return yol(QStringLiteral("M23.5 44 Q30 38 36.5 44"), yok, "3.4");
    case 7:
        return yol(QStringLiteral("M23.5 45 Q30 38.5 36.5 45"), yok, "3.4") +
               yol(QStringLiteral("M22 35 Q20 40 22 43 Q24 40 22 35Z M38 35 Q36 40 38 43 Q40 40 38 35Z"),
                   QStringLiteral("#6ec6ff"), "1.6");
    case 8:
        return yol(QStringLiteral("M24 43.5 L36 43.5"), yok, "3.6") +
               yol(QStringLiteral("M18 25 L27 28.5 M42 25 L33 28.5"), yok, "3");
    case 9:
        return QStringLiteral("<ellipse cx=\"30\" cy=\"42\" rx=\"3\" ry=\"3.4\" fill=\"#e63946\"/>") +
               yol(QStringLiteral("M44 20 Q46 17 48 20 Q50 17 52 20 Q50 24 48 26 Q46 24 44 20Z"),
                   QStringLiteral("#ef6f8a"), "1.4");
    case 10:
        return yol(QStringLiteral("M22 40 Q30 44 38 40 L38 44 Q30 49 22 44Z"), QStringLiteral("#fff"), "3") +
               yol(QStringLiteral("M30 41.5 L30 46.5 M26 41 L26 45.5 M34 41 L34 45.5"), yok, "1.4");
    case 11:
        return yol(QStringLiteral("M22.5 42.5 Q26 39.5 30 42.5 Q34 45.5 37.5 42.5"), yok, "3.2");
    default:
        return gulumseme;
    }
}

// Frames take the group's stroke colour. In value 1, the short path between the lenses becomes a
// visible bridge through the round line caps.
QString gozlukCiz(int deger)
{
    const QString cerceve = QStringLiteral("<g fill=\"none\" stroke-width=\"2\">");
    const QString son = QStringLiteral("</g>");
    switch (deger) {
    case 1:
        return cerceve + cember("24", "32", "6.2") + cember("36", "32", "6.2") +
               QStringLiteral("<path d=\"M30.2 32 L29.8 32\"/>") + son;
    case 2:
        return cerceve + QStringLiteral("<rect x=\"17.5\" y=\"27\" width=\"13\" height=\"10\" rx=\"1.5\"/>") +
               QStringLiteral("<rect x=\"29.5\" y=\"27\" width=\"13\" height=\"10\" rx=\"1.5\"/>") + son;
    case 3:
        return QStringLiteral("<g fill=\"#1b1b1b\" stroke-width=\"2\">") +
               QStringLiteral("<rect x=\"17.5\" y=\"27\" width=\"13\" height=\"9\" rx=\"3\"/>") +
               QStringLiteral("<rect x=\"29.5\" y=\"27\" width=\"13\" height=\"9\" rx=\"3\"/>") + son;
    case 4:
        return cerceve + cember("24", "32", "4.4") + cember("36", "32", "4.4") + son;
    default:
        return {};
    }
}

// Values 1, 2, 3 and 7 are filled in the hat colour h. Value 4 uses h only for its band, and
// values 5 and 6 keep fixed colours. Value 8 reaches the default.
QString sapkaCiz(int deger, const QString& h)
{
    switch (deger) {
    case 1:
        return yol(QStringLiteral("M14 22 Q14 5 30 5 Q46 5 46 22Z"), h) +
               yol(QStringLiteral("M30 20 L53 21 Q55 25 48 25 L30 24Z"), h);
    case 2:
        return yol(QStringLiteral("M13 22 Q13 3 30 3 Q47 3 47 22 Q30 17 13 22Z"), h) +
               QStringLiteral("<circle cx=\"30\" cy=\"3\" r=\"3.5\" fill=\"#fff\"/>");
    case 3:
        return yol(QStringLiteral("M19 19 L20 2 L40 2 L41 19Z"), h) +
               yol(QStringLiteral("M11 19 L49 19 L49 23 L11 23Z"), h);
    case 4:
        return QStringLiteral("<ellipse cx=\"30\" cy=\"21\" rx=\"23\" ry=\"4.5\" fill=\"#e8cf8e\"/>") +
               yol(QStringLiteral("M16 21 Q16 6 30 6 Q44 6 44 21Z"), QStringLiteral("#f2dfa6")) +
               QStringLiteral("<path d=\"M16 17 L44 17\" fill=\"none\" stroke=\"%1\" stroke-width=\"3\"/>").arg(h);
    case 5:
        return yol(QStringLiteral("M5 17 Q30 30 55 17 Q51 25 30 25 Q9 25 5 17Z"), QStringLiteral("#8b5a2b")) +
               yol(QStringLiteral("M18 20 Q18 3 30 8 Q42 3 42 20Z"), QStringLiteral("#8b5a2b"));
    case 6:
        return yol(QStringLiteral("M16 21 L14 6 L22 13 L30 3 L38 13 L46 6 L44 21Z"), QStringLiteral("#f4c542"));
    case 7:
        return yol(QStringLiteral("M13 21 Q15 7 32 7 Q46 7 47 21Z"), h) +
               yol(QStringLiteral("M13 21 Q6 22 9 25 L42 25 Q46 23 47 21Z"), h);
    default:
        return {};
    }
}

struct YuzYaricapi {
    double rx;
    double ry;
};

// Radii of the face ellipse centred at (30, 32). Value 0 and any unknown shape give 16 × 18. The
// beard paths read the same radii.
YuzYaricapi yuzYaricapi(int sekil)
{
    switch (sekil) {
    case 1:
        return {18, 17};
    case 2:
        return {15, 19};
    case 3:
        return {17, 16};
    default:
        return {16, 18};
    }
}

// Keyed by (code, flags) rather than code × 4 + flags so that no code can
// overflow the key. Lives for the whole run.
QHash<QPair<qint64, int>, QString>& onbellek()
{
    // Never cleared: each distinct code and flag pair adds one entry for the rest of the run.
    static QHash<QPair<qint64, int>, QString> tablo;
    return tablo;
}

}  // namespace

// Reads the first sixteen values by index without checking, so degerler must hold at least that
// many. Each later shape paints over the earlier ones, so the order of appends is the drawing
// order: background, shoulders, back hair or scarf, neck, face, front hair or scarf, beard, eyes,
// brows, nose, mouth, glasses, hat.
QString Karakter::svg(bool omuzlu, bool zeminli) const
{
    const auto d = [this](Ozellik o) { return degerler[std::size_t(o)]; };
    const QString tenRengi = renk(renk_paletleri::ten, d(ten));
    const QString sac_ = renk(renk_paletleri::sac, d(sacRengi));
    const QString sapka_ = renk(renk_paletleri::kumas, d(sapkaRengi));
    const bool basortulu = d(sapka) == basortusu;
    const YuzYaricapi yr = yuzYaricapi(d(yuz));

    // A 60 × 60 canvas; every coordinate in the tables above is in these units.
    QString s = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 60 60\" width=\"60\" height=\"60\">");
    if (zeminli)
        s += QStringLiteral("<rect width=\"60\" height=\"60\" fill=\"%1\"/>")
                 .arg(renk(renk_paletleri::oyuncu, d(zemin)));
    // Every shape inside gets this dark outline unless it sets its own stroke.
    s += QStringLiteral("<g stroke=\"#2b2b2b\" stroke-width=\"3\" stroke-linejoin=\"round\" stroke-linecap=\"round\">");
    if (omuzlu)
        s += yol(QStringLiteral("M30 46 C44 46 53 52 55 59 L5 59 C7 52 16 46 30 46Z"),
                 renk(renk_paletleri::kumas, d(kiyafet)));
    // With a headscarf the scarf's back takes the place of the back hair, so the hair value is
    // ignored.
    s += basortulu ? yol(QStringLiteral("M9 58 L7 30 Q7 3 30 3 Q53 3 53 30 L51 58Z"), sapka_) : arkaSac(d(sac), sac_);
    // The neck has no outline, so it joins the shoulders and the face without a seam.
    s += QStringLiteral("<rect x=\"25\" y=\"44\" width=\"10\" height=\"9\" fill=\"%1\" stroke=\"none\"/>").arg(tenRengi);
    s += QStringLiteral("<ellipse cx=\"30\" cy=\"32\" rx=\"%1\" ry=\"%2\" fill=\"%3\"/>")
             .arg(ondalik(yr.rx), ondalik(yr.ry), tenRengi);
    // The scarf's front edge over the forehead takes the place of the front hair.
    s += basortulu ? yol(QStringLiteral("M13 28 Q15 11 30 11 Q45 11 47 28 Q40 17 30 17 Q20 17 13 28Z"), sapka_)
                   : onSac(d(sac), sac_);
    s += sakalCiz(d(sakal), sac_, yr.rx, yr.ry);
    s += gozler(d(goz));
    s += kaslar(d(kas));
    // The nose, the same for every character.
    s += yol(QStringLiteral("M29 36 Q30.5 38 32 36.5"), QStringLiteral("none"), "2");
    s += agizCiz(d(agiz));
    s += gozlukCiz(d(gozluk));
    // For a headscarf this adds nothing, because the value falls to sapkaCiz's default.
    s += sapkaCiz(d(sapka), sapka_);
    s += QStringLiteral("</g></svg>");
    return s;
}

std::optional<QString> Karakter::svgKoddan(qint64 kod, bool omuzlu, bool zeminli)
{
    if (kod < 100)
        return std::nullopt;
    // Flags pack as background 1 plus shoulders 2: shoulders without a background give key (kod,
    // 2).
    const QPair<qint64, int> anahtar(kod, (zeminli ? 1 : 0) + (omuzlu ? 2 : 0));
    auto& tablo = onbellek();
    if (const auto bulunan = tablo.constFind(anahtar); bulunan != tablo.constEnd())
        return *bulunan;
    // A code that koddan rejects is not cached, so it is decoded again on every call.
    const auto karakter = koddan(kod);
    if (!karakter)
        return std::nullopt;
    const QString metin = karakter->svg(omuzlu, zeminli);
    tablo.insert(anahtar, metin);
    return metin;
}
