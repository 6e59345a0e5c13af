// The head picture's SVG text, checked character for character against the
// drawing tables, and rendered by two independent SVG renderers.

#include "altyapi/rastgele.h"
#include "ortak/karakter.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The enumerators give each feature's index in the value vector handed to Karakter, from ten at 0
// to cinsiyet at 13; indices 14 and 15 have no name and are set by number further down.
enum { ten, yuz, goz, kas, agiz, sac, sacRengi, sapka, sapkaRengi, gozluk, sakal, kiyafet, zemin, cinsiyet };

// Every picture opens with this root element, whose viewBox is 60 by 60; the later renders scale
// from it.
const QString bas = QStringLiteral(
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 60 60\" width=\"60\" height=\"60\">");
// This group carries the shared stroke settings that the parts inside it inherit; metin closes it
// with the final "</g></svg>".
const QString grup = QStringLiteral(
    "<g stroke=\"#2b2b2b\" stroke-width=\"3\" stroke-linejoin=\"round\" stroke-linecap=\"round\">");
// The nose is in every picture, and no table row or flag changes it.
const QString burun = QStringLiteral("<path d=\"M29 36 Q30.5 38 32 36.5\" fill=\"none\" stroke-width=\"2\"/>");
// These are the eyes for eye value 0.
const QString noktaGoz = QStringLiteral("<circle cx=\"24\" cy=\"32\" r=\"3.2\" fill=\"#000\" stroke=\"none\"/>"
                                        "<circle cx=\"36\" cy=\"32\" r=\"3.2\" fill=\"#000\" stroke=\"none\"/>");
// This is the mouth for mouth value 0; mouth value 5 draws it and then adds a second path.
const QString gulumseme =
    QStringLiteral("<path d=\"M23.5 40.5 Q30 46.5 36.5 40.5\" fill=\"none\" stroke-width=\"3.4\"/>");
// The fringe is the front layer for hair value 1, and the hair rows that use only a back layer get
// it as well.
const QString kakul = QStringLiteral(
    "<path d=\"M14 28 Q14 9 30 9 Q46 9 46 28 Q40 17 30 17 Q20 17 14 28Z\" fill=\"#2b2118\"/>");

// The parts of one picture in drawing order; the defaults are those of the
// all-zero character.
struct Parcalar {
    // The background sits before the stroke group, so it inherits no outline; the flag that drops
    // it leaves this slot empty.
    QString zemin = QStringLiteral("<rect width=\"60\" height=\"60\" fill=\"#e8453c\"/>");
    // The shoulders use outfit colour 0, and outfit value 5 changes only their fill.
    QString omuz =
        QStringLiteral("<path d=\"M30 46 C44 46 53 52 55 59 L5 59 C7 52 16 46 30 46Z\" fill=\"#e63946\"/>");
    // The back hair layer is drawn before the neck and face, so they cover its lower part.
    QString arka;
    // This holds only a colour, which metin uses twice: as the neck fill and as the face fill.
    QString ten = QStringLiteral("#ffe8d2");
    // This holds attribute text put straight into the face ellipse, with the radii written to one
    // decimal.
    QString yuz = QStringLiteral("rx=\"16.0\" ry=\"18.0\"");
    // The front hair is drawn after the face, so it lies over the forehead.
    QString on;
    // The beard comes after the face and before the eyes, brows and mouth, so those stay visible
    // on top of it.
    QString sakal;
    QString gozler = noktaGoz;
    // Brows, glasses and hat are all empty for value 0; the hat is drawn last and covers
    // everything under it.
    QString kaslar;
    QString agiz = gulumseme;
    QString gozluk;
    QString sapka;

    // The parts are joined in one fixed order, so replacing one field changes only its own slot.
    // For example, the defaults give both the neck rect and the face ellipse the fill #ffe8d2, and
    // the face ellipse is centred at 30,32.
    QString metin() const
    {
        return bas + zemin + grup + omuz + arka +
               QStringLiteral("<rect x=\"25\" y=\"44\" width=\"10\" height=\"9\" fill=\"%1\" stroke=\"none\"/>")
                   .arg(ten) +
               QStringLiteral("<ellipse cx=\"30\" cy=\"32\" %1 fill=\"%2\"/>").arg(yuz, ten) + on + sakal + gozler +
               kaslar + burun + agiz + gozluk + sapka + QStringLiteral("</g></svg>");
    }
};

// Each row pairs one feature value, set on an otherwise all-zero character, with the one slot of
// Parcalar whose text it must replace.
struct Satir {
    int ozellik;
    int deger;
    // This is a pointer to member, so the test can overwrite that one field on a fresh Parcalar.
    QString Parcalar::*alan;
    QString beklenen;
};

// This builds a character whose 16 values are all zero except one; ozellik must be below 16 or the
// write goes out of range.
Karakter tekDegerli(int ozellik, int deger)
{
    std::vector<int> degerler(16, 0);
    degerler[std::size_t(ozellik)] = deger;
    return Karakter(degerler);
}

// Every expected string assumes all other features are 0. That is why the beards are written for
// the oval 16 × 18 face and the hats for hat colour 0.
std::vector<Satir> tablo()
{
    // The raw literals are converted from UTF-8 so that they compare equal to the QString text
    // that Karakter returns.
    const auto s = [](const char* metin) { return QString::fromUtf8(metin); };
    return {
        // Palettes.
        {ten, 3, &Parcalar::ten, s("#d29a6a")},
        {ten, 7, &Parcalar::ten, s("#4a2a18")},
        {kiyafet, 5, &Parcalar::omuz, s(R"(<path d="M30 46 C44 46 53 52 55 59 L5 59 C7 52 16 46 30 46Z" fill="#2b2b2b"/>)")},
        {zemin, 4, &Parcalar::zemin, s(R"(<rect width="60" height="60" fill="#8a4fc7"/>)")},
        // Face radii, one decimal.
        {yuz, 1, &Parcalar::yuz, s(R"(rx="18.0" ry="17.0")")},
        {yuz, 2, &Parcalar::yuz, s(R"(rx="15.0" ry="19.0")")},
        {yuz, 3, &Parcalar::yuz, s(R"(rx="17.0" ry="16.0")")},
        // Hair: back layers, then front layers.
        {sac, 1, &Parcalar::on, kakul},
        {sac, 2, &Parcalar::arka, s(R"(<path d="M11 31 Q9 5 30 5 Q51 5 49 31 L51 54 L9 54Z" fill="#2b2118"/>)")},
        {sac, 3, &Parcalar::arka,
         s(R"(<g fill="#2b2118"><circle cx="17" cy="19" r="8"/><circle cx="30" cy="13" r="9"/>)"
           R"(<circle cx="43" cy="19" r="8"/><circle cx="13" cy="30" r="6"/><circle cx="47" cy="30" r="6"/></g>)")},
        {sac, 4, &Parcalar::arka, s(R"(<path d="M44 20 Q60 24 54 44 Q50 34 44 32Z" fill="#2b2118"/>)")},
        {sac, 5, &Parcalar::arka, s(R"(<circle cx="30" cy="7" r="6.5" fill="#2b2118"/>)")},
        {sac, 6, &Parcalar::on, s(R"(<path d="M26 18 L27 2 L33 2 L34 18Z" fill="#2b2118"/>)")},
        {sac, 7, &Parcalar::arka, s(R"(<path d="M11 31 Q9 5 30 5 Q51 5 49 31 L48 43 L12 43Z" fill="#2b2118"/>)")},
        {sac, 8, &Parcalar::on,
         s(R"(<path d="M14 26 L12 11 L20 16 L24 5 L30 14 L36 5 L40 16 L48 11 L46 26 Q40 17 30 17 Q20 17 14 26Z" fill="#2b2118"/>)")},
        {sac, 9, &Parcalar::on,
         s(R"(<path d="M14 30 Q12 9 30 9 Q48 9 46 26 Q38 14 24 22 Q18 24 14 30Z" fill="#2b2118"/>)")},
        // Beards on the oval face (16 × 18).
        {sakal, 1, &Parcalar::sakal, s(R"(<path d="M22 39 Q30 35 38 39 Q30 41 22 39Z" fill="#2b2118"/>)")},
        {sakal, 2, &Parcalar::sakal, s(R"(<path d="M26 45 Q30 54 34 45 Q30 47 26 45Z" fill="#2b2118"/>)")},
        {sakal, 3, &Parcalar::sakal,
         s(R"(<path fill="#2b2118" d="M14.0 34 Q14.0 54 30 55 Q46.0 54 46.0 34 Q40 45 30 45 Q20 45 14.0 34Z"/>)")},
        {sakal, 4, &Parcalar::sakal,
         s(R"(<path fill="#2b2118" fill-opacity="0.35" stroke="none" )"
           R"(d="M15.0 36 Q16.0 50.0 30 51.0 Q44.0 50.0 45.0 36 Q40 46 30 46 Q20 46 15.0 36Z"/>)")},
        // Eyes.
        {goz, 1, &Parcalar::gozler,
         s(R"(<g stroke-width="2"><circle cx="24" cy="32" r="4.6" fill="#fff"/><circle cx="36" cy="32" r="4.6" fill="#fff"/></g>)"
           R"(<circle cx="24.5" cy="32.5" r="2.2" fill="#000" stroke="none"/><circle cx="35.5" cy="32.5" r="2.2" fill="#000" stroke="none"/>)")},
        {goz, 2, &Parcalar::gozler, s(R"(<path d="M20.5 33 Q24 28 27.5 33 M32.5 33 Q36 28 39.5 33" fill="none"/>)")},
        {goz, 3, &Parcalar::gozler, s(R"(<path d="M20.5 32 L27.5 32 M32.5 32 L39.5 32" fill="none"/>)")},
        {goz, 4, &Parcalar::gozler,
         s(R"(<ellipse cx="24" cy="32" rx="2.4" ry="3.8" fill="#000" stroke="none"/><ellipse cx="36" cy="32" rx="2.4" ry="3.8" fill="#000" stroke="none"/>)")},
        {goz, 5, &Parcalar::gozler,
         s(R"(<circle cx="24" cy="32" r="3.4" fill="#000" stroke="none"/><circle cx="36" cy="32" r="3.4" fill="#000" stroke="none"/>)"
           R"(<circle cx="25.2" cy="30.8" r="1.1" fill="#fff" stroke="none"/><circle cx="37.2" cy="30.8" r="1.1" fill="#fff" stroke="none"/>)")},
        // Brows.
        {kas, 1, &Parcalar::kaslar, s(R"(<path d="M20 26 L28 26 M32 26 L40 26" fill="none" stroke-width="2.4"/>)")},
        {kas, 2, &Parcalar::kaslar, s(R"(<path d="M20 24 L28 27 M40 24 L32 27" fill="none" stroke-width="2.4"/>)")},
        {kas, 3, &Parcalar::kaslar, s(R"(<path d="M20 27 Q24 22 28 26 M32 26 Q36 22 40 27" fill="none" stroke-width="2.4"/>)")},
        {kas, 4, &Parcalar::kaslar, s(R"(<path d="M20 26 L28 26 M32 26 L40 26" fill="none" stroke-width="4.2"/>)")},
        // Mouths.
        {agiz, 1, &Parcalar::agiz, s(R"(<path d="M22 40 Q30 52 38 40Z" fill="#fff"/>)")},
        {agiz, 2, &Parcalar::agiz, s(R"(<path d="M25 42 L35 42" fill="none" stroke-width="3.4"/>)")},
        {agiz, 3, &Parcalar::agiz, s(R"(<ellipse cx="30" cy="43" rx="3.2" ry="4" fill="#7a2f2f"/>)")},
        {agiz, 4, &Parcalar::agiz, s(R"(<path d="M24 42 Q31 44 37 39" fill="none" stroke-width="3.4"/>)")},
        {agiz, 5, &Parcalar::agiz, gulumseme + s(R"(<path d="M28 44 Q30 51 33 44Z" fill="#ef6f8a" stroke-width="2"/>)")},
        {agiz, 6, &Parcalar::agiz, s(R"(<path d="M23.5 44 Q30 38 36.5 44" fill="none" stroke-width="3.4"/>)")},
        {agiz, 7, &Parcalar::agiz,
         s(R"(<path d="M23.5 45 Q30 38.5 36.5 45" fill="none" stroke-width="3.4"/>)"
           R"(<path d="M22 35 Q20 40 22 43 Q24 40 22 35Z M38 35 Q36 40 38 43 Q40 40 38 35Z" fill="#6ec6ff" stroke-width="1.6"/>)")},
        {agiz, 8, &Parcalar::agiz,
         s(R"(<path d="M24 43.5 L36 43.5" fill="none" stroke-width="3.6"/>)"
           R"(<path d="M18 25 L27 28.5 M42 25 L33 28.5" fill="none" stroke-width="3"/>)")},
        {agiz, 9, &Parcalar::agiz,
         s(R"(<ellipse cx="30" cy="42" rx="3" ry="3.4" fill="#e63946"/>)"
           R"(<path d="M44 20 Q46 17 48 20 Q50 17 52 20 Q50 24 48 26 Q46 24 44 20Z" fill="#ef6f8a" stroke-width="1.4"/>)")},
        {agiz, 10, &Parcalar::agiz,
         s(R"(<path d="M22 40 Q30 44 38 40 L38 44 Q30 49 22 44Z" fill="#fff" stroke-width="3"/>)"
           R"(<path d="M30 41.5 L30 46.5 M26 41 L26 45.5 M34 41 L34 45.5" fill="none" stroke-width="1.4"/>)")},
        {agiz, 11, &Parcalar::agiz,
         s(R"(<path d="M22.5 42.5 Q26 39.5 30 42.5 Q34 45.5 37.5 42.5" fill="none" stroke-width="3.2"/>)")},
        // Glasses.
        {gozluk, 1, &Parcalar::gozluk,
         s(R"(<g fill="none" stroke-width="2"><circle cx="24" cy="32" r="6.2"/><circle cx="36" cy="32" r="6.2"/>)"
           R"(<path d="M30.2 32 L29.8 32"/></g>)")},
        {gozluk, 2, &Parcalar::gozluk,
         s(R"(<g fill="none" stroke-width="2"><rect x="17.5" y="27" width="13" height="10" rx="1.5"/>)"
           R"(<rect x="29.5" y="27" width="13" height="10" rx="1.5"/></g>)")},
        {gozluk, 3, &Parcalar::gozluk,
         s(R"(<g fill="#1b1b1b" stroke-width="2"><rect x="17.5" y="27" width="13" height="9" rx="3"/>)"
           R"(<rect x="29.5" y="27" width="13" height="9" rx="3"/></g>)")},
        {gozluk, 4, &Parcalar::gozluk,
         s(R"(<g fill="none" stroke-width="2"><circle cx="24" cy="32" r="4.4"/><circle cx="36" cy="32" r="4.4"/></g>)")},
        // Hats in hat colour 0.
        {sapka, 1, &Parcalar::sapka,
         s(R"(<path d="M14 22 Q14 5 30 5 Q46 5 46 22Z" fill="#e63946"/><path d="M30 20 L53 21 Q55 25 48 25 L30 24Z" fill="#e63946"/>)")},
        {sapka, 2, &Parcalar::sapka,
         s(R"(<path d="M13 22 Q13 3 30 3 Q47 3 47 22 Q30 17 13 22Z" fill="#e63946"/><circle cx="30" cy="3" r="3.5" fill="#fff"/>)")},
        {sapka, 3, &Parcalar::sapka,
         s(R"(<path d="M19 19 L20 2 L40 2 L41 19Z" fill="#e63946"/><path d="M11 19 L49 19 L49 23 L11 23Z" fill="#e63946"/>)")},
        {sapka, 4, &Parcalar::sapka,
         s(R"(<ellipse cx="30" cy="21" rx="23" ry="4.5" fill="#e8cf8e"/><path d="M16 21 Q16 6 30 6 Q44 6 44 21Z" fill="#f2dfa6"/>)"
           R"(<path d="M16 17 L44 17" fill="none" stroke="#e63946" stroke-width="3"/>)")},
        {sapka, 5, &Parcalar::sapka,
         s(R"(<path d="M5 17 Q30 30 55 17 Q51 25 30 25 Q9 25 5 17Z" fill="#8b5a2b"/><path d="M18 20 Q18 3 30 8 Q42 3 42 20Z" fill="#8b5a2b"/>)")},
        {sapka, 6, &Parcalar::sapka, s(R"(<path d="M16 21 L14 6 L22 13 L30 3 L38 13 L46 6 L44 21Z" fill="#f4c542"/>)")},
        {sapka, 7, &Parcalar::sapka,
         s(R"(<path d="M13 21 Q15 7 32 7 Q46 7 47 21Z" fill="#e63946"/><path d="M13 21 Q6 22 9 25 L42 25 Q46 23 47 21Z" fill="#e63946"/>)")},
    };
}

}  // namespace

// Decoding code 100 and default-constructing a Karakter must both give exactly the default parts.
TEST(KarakterResmi, SifirKarakterinMetni)
{
    const Parcalar beklenen;
    // svgKoddan returns an optional, and value() turns a missing picture into a thrown exception,
    // which fails the test.
    EXPECT_EQ(Karakter::svgKoddan(100).value(), beklenen.metin());
    EXPECT_EQ(Karakter().svg(), beklenen.metin());

    // With both flags false, the background rect and the shoulder path are left out, and every
    // other slot keeps its default.
    Parcalar ciplak;
    ciplak.zemin.clear();
    ciplak.omuz.clear();
    EXPECT_EQ(Karakter::svgKoddan(100, false, false).value(), ciplak.metin());
    // The whole document is one line of text with no line breaks.
    EXPECT_FALSE(Karakter::svgKoddan(100).value().contains(QLatin1Char('\n')));
}

TEST(KarakterResmi, HerCizimSatiriTablodakiMetniVerir)
{
    // Each row starts from fresh defaults, so one row's change cannot leak into the next row.
    for (const Satir& satir : tablo()) {
        Parcalar beklenen;
        beklenen.*satir.alan = satir.beklenen;
        // Hair value 1 already puts the fringe in on, so setting it again here changes nothing.
        // Values 6, 8 and 9 draw their own front layer, and curls (value 3) have no fringe.
        if (satir.ozellik == sac && satir.deger != 6 && satir.deger != 8 && satir.deger != 9 && satir.deger != 3)
            beklenen.on = kakul;  // every hair with a back layer but curls also has the fringe
        // The failure message names the feature and value, so a broken row can be found within the
        // loop.
        EXPECT_EQ(tekDegerli(satir.ozellik, satir.deger).svg(), beklenen.metin())
            << "ozellik " << satir.ozellik << " deger " << satir.deger;
    }
}

TEST(KarakterResmi, RenklerVeYuzeGoreSakal)
{
    // Hair colour 5 reaches hair and beard; hat colour 4 the hat; a full beard
    // on the narrow face spans 15.0 .. 45.0, the stubble follows rx and ry.
    std::vector<int> degerler(16, 0);
    // Face value 2 is the narrow face, with rx 15 and ry 19.
    degerler[yuz] = 2;
    degerler[sac] = 1;
    // Hair colour 5 turns every #2b2118 fill into #b5412a, and that covers the beard as well as
    // the hair.
    degerler[sacRengi] = 5;
    // The full beard's sides follow rx: 30 ± 15 gives 15.0 and 45.0 here, against 14.0 and 46.0 on
    // the oval face.
    degerler[sakal] = 3;
    degerler[sapka] = 1;
    // Hat colour 4 changes the fill of both hat paths to #7b5ea7.
    degerler[sapkaRengi] = 4;
    Parcalar beklenen;
    beklenen.yuz = QStringLiteral("rx=\"15.0\" ry=\"19.0\"");
    // The copy is edited, so the shared fringe constant stays as it is for the other tests.
    beklenen.on = QString(kakul).replace(QLatin1String("#2b2118"), QLatin1String("#b5412a"));
    beklenen.sakal = QStringLiteral(
        R"(<path fill="#b5412a" d="M15.0 34 Q15.0 54 30 55 Q45.0 54 45.0 34 Q40 45 30 45 Q20 45 15.0 34Z"/>)");
    beklenen.sapka = QStringLiteral(
        R"(<path d="M14 22 Q14 5 30 5 Q46 5 46 22Z" fill="#7b5ea7"/><path d="M30 20 L53 21 Q55 25 48 25 L30 24Z" fill="#7b5ea7"/>)");
    EXPECT_EQ(Karakter(degerler).svg(), beklenen.metin());

    // Stubble is drawn at 30 ± (rx − 1) at its sides and 32 + ry + 1 at its bottom. Its outer
    // control points are at 30 ± (rx − 2) and 32 + ry. On the round face that gives 13.0/47.0,
    // 50.0, and then 14.0/46.0 and 49.0. The oval face gives 15.0/45.0, 51.0, and then 16.0/44.0
    // and 50.0.
    degerler[sakal] = 4;
    degerler[yuz] = 1;  // round: 18 × 17
    beklenen.yuz = QStringLiteral("rx=\"18.0\" ry=\"17.0\"");
    beklenen.sakal = QStringLiteral(
        R"(<path fill="#b5412a" fill-opacity="0.35" stroke="none" )"
        R"(d="M13.0 36 Q14.0 49.0 30 50.0 Q46.0 49.0 47.0 36 Q40 46 30 46 Q20 46 13.0 36Z"/>)");
    EXPECT_EQ(Karakter(degerler).svg(), beklenen.metin());
}

// Headscarf (hat value 8) in hat colour 2 replaces the curls: its back and front paths fill the
// hair slots in #3a6ea5, and the hat slot stays empty.
TEST(KarakterResmi, BasortusuSaciOrterVeCinsiyetResmiDegistirmez)
{
    std::vector<int> degerler(16, 0);
    degerler[sac] = 3;
    degerler[sapka] = 8;
    degerler[sapkaRengi] = 2;
    Parcalar beklenen;
    beklenen.arka = QStringLiteral(R"(<path d="M9 58 L7 30 Q7 3 30 3 Q53 3 53 30 L51 58Z" fill="#3a6ea5"/>)");
    beklenen.on = QStringLiteral(
        R"(<path d="M13 28 Q15 11 30 11 Q45 11 47 28 Q40 17 30 17 Q20 17 13 28Z" fill="#3a6ea5"/>)");
    EXPECT_EQ(Karakter(degerler).svg(), beklenen.metin());

    // Gender value 1 leaves the text unchanged, and so do values at the unnamed indices 14 and 15.
    degerler[cinsiyet] = 1;
    EXPECT_EQ(Karakter(degerler).svg(), beklenen.metin());
    degerler[cinsiyet] = 0;
    degerler[14] = 3;
    degerler[15] = 5;
    EXPECT_EQ(Karakter(degerler).svg(), beklenen.metin());
}

TEST(KarakterResmi, KoddanOnbellekVeBayraklar)
{
    // None of these codes decodes to a picture, and that includes zero and negative codes.
    for (const qint64 kod : {99LL, 16LL, 1LL, 0LL, -5LL})
        EXPECT_FALSE(Karakter::svgKoddan(kod).has_value()) << kod;

    const Karakter k = tekDegerli(sac, 2);
    // Encoding and then decoding round-trips: the text from the code must equal svg(true, true) on
    // the same character.
    const qint64 kod = k.kod();
    const QString ilk = Karakter::svgKoddan(kod).value();
    const QString ikinci = Karakter::svgKoddan(kod).value();
    EXPECT_EQ(ilk, k.svg(true, true));
    // The same stored text comes back, not a new build of it.
    EXPECT_EQ(ilk.constData(), ikinci.constData());

    // The first flag keeps the shoulders and the second keeps the background, as the comparisons
    // with k.svg show.
    const QString omuzsuz = Karakter::svgKoddan(kod, false, true).value();
    const QString zeminsiz = Karakter::svgKoddan(kod, true, false).value();
    const QString ciplak = Karakter::svgKoddan(kod, false, false).value();
    EXPECT_EQ(omuzsuz, k.svg(false, true));
    EXPECT_EQ(zeminsiz, k.svg(true, false));
    EXPECT_EQ(ciplak, k.svg(false, false));
    // All four flag combinations give different text, so each one must be stored under its own
    // key.
    EXPECT_EQ((QSet<QString>{ilk, omuzsuz, zeminsiz, ciplak}.size()), 4);
    // A repeated request with the same flags returns the same stored buffer, not an equal copy.
    EXPECT_EQ(Karakter::svgKoddan(kod, false, false)->constData(), ciplak.constData());
}

namespace {

// The vector's length follows the entries of karakterOzellikleri rather than the fixed 16 used by
// the table tests.
qint64 rastgeleKod(Rastgele& r)
{
    std::vector<int> degerler;
    for (const auto& ozellik : karakterOzellikleri())
        degerler.push_back(r.sayi(ozellik.sayi));
    return Karakter(degerler).kod();
}

// The canvas is filled white, matching rsvg-convert's "-b white", so both renders share one
// background. QSvgRenderer scales the 60 viewBox to kenar pixels.
QImage qtCiz(const QString& svg, int kenar)
{
    QImage resim(kenar, kenar, QImage::Format_ARGB32);
    resim.fill(Qt::white);
    QSvgRenderer cizici(svg.toUtf8());
    QPainter p(&resim);
    cizici.render(&p);
    return resim;
}

// Share of pixels whose channels differ by more than a trace of antialiasing.
double farkliOran(const QImage& a, const QImage& b)
{
    // A pixel counts only when its largest RGB channel difference is over 96 of 255; alpha is not
    // compared.
    int farkli = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int fark = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q))});
            if (fark > 96)
                ++farkli;
        }
    }
    // On a 60 × 60 render the 0.02 limit allows at most 71 differing pixels, since 72 of 3600 is
    // exactly 0.02 and fails EXPECT_LT.
    return double(farkli) / (a.width() * a.height());
}

// The handler appends here only while this pointer is set; when it is null, non-debug messages are
// dropped.
QStringList *svgUyarilari = nullptr;

// Every message that is not a debug message is kept with its logging category in front, so any
// QtSvg warning fails the test that collects them.
void uyariTopla(QtMsgType tur, const QMessageLogContext& baglam, const QString& mesaj)
{
    if (tur != QtDebugMsg && svgUyarilari)
        svgUyarilari->append(QString::fromUtf8(baglam.category) + QStringLiteral(": ") + mesaj);
}

}  // namespace

TEST(KarakterResmi, BinlerceRastgeleKodQtSvgIleHatasizCizilir)
{
    // A fixed seed gives the same 4000 codes on every run, so a failing code can be reproduced.
    Rastgele r(20260101);
    QStringList uyarilar;
    svgUyarilari = &uyarilar;
    // The previous handler is kept so that it can be put back once the loop ends.
    const auto onceki = qInstallMessageHandler(uyariTopla);
    for (int i = 0; i < 4000; ++i) {
        const qint64 kod = rastgeleKod(r);
        // Taking i % 2 and i % 3 together cycles through all four flag combinations every six
        // iterations.
        const auto svg = Karakter::svgKoddan(kod, i % 2 == 0, i % 3 == 0);
        ASSERT_TRUE(svg.has_value());
        QSvgRenderer cizici(svg->toUtf8());
        ASSERT_TRUE(cizici.isValid()) << kod;
        ASSERT_EQ(cizici.viewBoxF(), QRectF(0, 0, 60, 60));
        // At half size, pixel 15,17 maps to 30,34 in the viewBox. That is 2 below the face centre
        // at 30,32, and so it lies inside even the smallest ry of 16.
        QImage resim(30, 30, QImage::Format_ARGB32_Premultiplied);
        resim.fill(Qt::transparent);
        QPainter p(&resim);
        cizici.render(&p);
        p.end();
        // The face is always there: its centre is skin-coloured and opaque.
        ASSERT_EQ(qAlpha(resim.pixel(15, 17)), 255) << kod;
    }
    // The handler is restored before the check, so the expectation's own output is not captured.
    qInstallMessageHandler(onceki);
    svgUyarilari = nullptr;
    EXPECT_TRUE(uyarilar.isEmpty()) << uyarilar.join(QLatin1Char('\n')).toStdString();
}

namespace {

// rsvg-convert over an SVG document on standard input, PNG out.
std::unique_ptr<QProcess> rsvgBaslat(const QString& program, const QByteArray& svg)
{
    auto rsvg = std::make_unique<QProcess>();
    // rsvg-convert reads the document from standard input and writes a PNG on a white background.
    rsvg->start(program, {QStringLiteral("-b"), QStringLiteral("white")});
    // The document is written only if the process started; otherwise rsvgSonucu reports a non-zero
    // exit and an unreadable image.
    if (rsvg->waitForStarted()) {
        rsvg->write(svg);
        // Closing standard input marks the end of the document, so that rsvg-convert can finish.
        rsvg->closeWriteChannel();
    }
    // Each process is returned unfinished, so that several of them run at once while the caller
    // starts the rest.
    return rsvg;
}

QImage rsvgSonucu(QProcess& rsvg)
{
    // Each document gets up to 60 seconds. A run counts as clean only with exit code 0, an empty
    // standard error and a PNG that decodes.
    EXPECT_TRUE(rsvg.waitForFinished(60000));
    const QByteArray hata = rsvg.readAllStandardError();
    EXPECT_EQ(rsvg.exitCode(), 0) << hata.toStdString();
    EXPECT_TRUE(hata.isEmpty()) << hata.toStdString();
    QImage resim;
    EXPECT_TRUE(resim.loadFromData(rsvg.readAllStandardOutput(), "PNG"));
    // The image is converted to the same format as qtCiz uses, so pixel() reads both images alike.
    return resim.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

// Starting a process is slow, so rsvg-convert reads a few documents whole and
// then sheets of many pictures, each placed by a group around its own text.
TEST(KarakterResmi, RsvgDeAyniResmiCizer)
{
    // The program is looked up on the executable search path.
    const QString program = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    ASSERT_FALSE(program.isEmpty()) << "rsvg-convert is missing: run scripts/kur.sh";
    Rastgele r(7);

    std::vector<QString> tekler;
    std::vector<std::unique_ptr<QProcess>> surecler;
    // Over eight documents, i % 2 and i % 4 give each flag combination twice.
    for (int i = 0; i < 8; ++i) {
        tekler.push_back(Karakter::svgKoddan(rastgeleKod(r), i % 2 == 0, i % 4 < 2).value());
        surecler.push_back(rsvgBaslat(program, tekler.back().toUtf8()));
    }
    // All eight processes were started before the first wait, so the loop only collects their
    // results.
    for (std::size_t i = 0; i < tekler.size(); ++i) {
        const QImage onun = rsvgSonucu(*surecler[i]);
        // rsvg-convert takes the 60 × 60 size from the root element's width and height.
        ASSERT_EQ(onun.size(), QSize(60, 60));
        EXPECT_LT(farkliOran(qtCiz(tekler[i], 60), onun), 0.02) << tekler[i].toStdString();
    }

    // A sheet holds 10 × 8 = 80 cells of 120 pixels, 1200 by 960 in all, so four sheets check 320
    // pictures.
    constexpr int kenar = 120;
    constexpr int sutun = 10;
    constexpr int satir = 8;
    constexpr int yaprakSayisi = 4;
    std::vector<std::vector<QString>> yapraklar(yaprakSayisi);
    // The earlier processes have all finished by now, so they can be released.
    surecler.clear();
    for (auto& yaprak : yapraklar) {
        QString belge = QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" width="%1" height="%2">)")
                            .arg(sutun * kenar)
                            .arg(satir * kenar);
        for (int i = 0; i < sutun * satir; ++i) {
            yaprak.push_back(Karakter::svgKoddan(rastgeleKod(r)).value());
            // Each picture keeps its own root element inside a group that moves it to its cell and
            // doubles its 60 units to 120. For example, i = 23 is column 3, row 2, which gives
            // translate(360 240).
            belge += QStringLiteral(R"x(<g transform="translate(%1 %2) scale(2)">)x")
                         .arg((i % sutun) * kenar)
                         .arg((i / sutun) * kenar) +
                     yaprak.back() + QStringLiteral("</g>");
        }
        // The sheet is closed and sent whole, so one process renders all 80 pictures.
        surecler.push_back(rsvgBaslat(program, (belge + QStringLiteral("</svg>")).toUtf8()));
    }
    double enKotu = 0;
    for (int y = 0; y < yaprakSayisi; ++y) {
        const QImage onun = rsvgSonucu(*surecler[std::size_t(y)]);
        ASSERT_EQ(onun.size(), QSize(sutun * kenar, satir * kenar));
        for (int i = 0; i < sutun * satir; ++i) {
            const QString& svg = yapraklar[std::size_t(y)][std::size_t(i)];
            const double oran =
                farkliOran(qtCiz(svg, kenar), onun.copy((i % sutun) * kenar, (i / sutun) * kenar, kenar, kenar));
            enKotu = std::max(enKotu, oran);
            // The bound here is 1%, stricter than the 2% used for the 60-pixel single documents.
            EXPECT_LT(oran, 0.01) << svg.toStdString();
        }
    }
    // The worst ratio is recorded as a property of the test result, even when every cell passes.
    RecordProperty("en_kotu_fark", QString::number(enKotu).toStdString());
}
