/*
 * Generates Tamdal questions. Each small function draws numbers or table rows from a Rastgele and
 * returns a question text with its answer in Turkish or English. Each function is wrapped, with
 * its two names and two category paths, into a SoruUretici. ureticileriKur assembles the list
 * once. tamdalUreticiler keeps that list for the program's life, tamdalUreticileri filters it by a
 * category path, and tamdalUret runs one generator and attaches its category path. A generator's
 * level picks its level name and, for geography, chemistry and translation, the country, element
 * or word pool it draws from, so 0 to 2 are the only valid levels. Numeric answers are plain
 * digits, so the multiple-choice builder gives them neighbouring numbers as wrong options. Table
 * answers instead get further runs of the same generator.
 */
#include "oyun_cekirdegi/tamdal/tamdal_ureticileri.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace {

using Soru = std::pair<QString, QString>;

// Joins a top category and its level. It must match the separator that the question module splits
// on, or the category tree and the filters would not see levels.
const QString ayirac = QStringLiteral("›");

// Plain digits with an ASCII minus and no grouping, which the whole-number path of the option
// builder reads directly.
QString s(qint64 n)
{
    return QString::number(n);
}

// The signed term of a formula: "− 3" or "+ 3", zero as "+ 0".
QString _isaret(qint64 b)
{
    // Shows the sign as a typographic minus with a space, so the formula reads as a term. Only the
    // magnitude goes through s.
    return b < 0 ? QStringLiteral("− ") + s(-b) : QStringLiteral("+ ") + s(b);
}

// seviye indexes the three level names, so it must be 0, 1 or 2. For example, "Matematik", level 1
// and "Yüzde" give the Turkish path "Matematik›Ortaokul" and the English path "Math›Middle
// school". The two display names come first, then the two paths, then the function.
SoruUretici _u(const QString& trUst, const QString& enUst, int seviye, const QString& trAd, const QString& enAd,
               std::function<Soru(Rastgele&, bool)> uret)
{
    static const std::array<QString, 3> trSeviye{QStringLiteral("İlkokul"), QStringLiteral("Ortaokul"),
                                                 QStringLiteral("Lise")};
    static const std::array<QString, 3> enSeviye{QStringLiteral("Primary"), QStringLiteral("Middle school"),
                                                 QStringLiteral("High school")};
    const auto i = static_cast<std::size_t>(seviye);
    return {trAd, enAd, trUst + ayirac + trSeviye[i], enUst + ayirac + enSeviye[i], std::move(uret)};
}

// Fixes the top category to math in both languages; every math generator goes through here.
SoruUretici matematik(int seviye, const QString& trAd, const QString& enAd, std::function<Soru(Rastgele&, bool)> uret)
{
    return _u(QStringLiteral("Matematik"), QStringLiteral("Math"), seviye, trAd, enAd, std::move(uret));
}

// Both terms are 10 to 99, so sums run from 20 to 198. Answers of 100 or more get wrong options in
// steps of a tenth, for example 10 or 11 apart around 150.
Soru toplama(Rastgele& r, bool)
{
    const int a = r.sayi(90) + 10;
    const int b = r.sayi(90) + 10;
    return {s(a) + QStringLiteral(" + ") + s(b) + QStringLiteral(" = ?"), s(a + b)};
}

// The first term is 50 to 99 and the second is 10 to 49, so the difference is 1 to 89 and never
// negative.
Soru cikarma(Rastgele& r, bool)
{
    const int a = r.sayi(50) + 50;
    const int b = r.sayi(40) + 10;
    return {s(a) + QStringLiteral(" − ") + s(b) + QStringLiteral(" = ?"), s(a - b)};
}

// Both factors are 2 to 10, so products run from 4 to 100.
Soru carpma(Rastgele& r, bool)
{
    const int a = r.sayi(9) + 2;
    const int b = r.sayi(9) + 2;
    return {s(a) + QStringLiteral(" × ") + s(b) + QStringLiteral(" = ?"), s(a * b)};
}

// The dividend is built as a product, so the quotient is always whole. a = 4 and b = 7 give "28 ÷
// 4 = ?" with answer 7.
Soru bolme(Rastgele& r, bool)
{
    const int a = r.sayi(9) + 2;
    const int b = r.sayi(9) + 2;
    return {s(a * b) + QStringLiteral(" ÷ ") + s(a) + QStringLiteral(" = ?"), s(b)};
}

// x is a multiple of 20 from 20 to 400, and every rate is a multiple of 5, so p·x/100 is whole.
// 75% of 20 is 1500/100 = 15, and 25% of 380 is 95.
Soru yuzde(Rastgele& r, bool tr)
{
    static constexpr std::array<int, 5> oranlar{10, 20, 25, 50, 75};
    const int p = oranlar[static_cast<std::size_t>(r.sayi(5))];
    const int x = (r.sayi(20) + 1) * 20;
    const QString soru = tr ? s(x) + QStringLiteral(" sayısının %") + s(p) + QStringLiteral(" kadarı kaçtır?")
                            : QStringLiteral("What is ") + s(p) + QStringLiteral("% of ") + s(x) + QStringLiteral("?");
    return {soru, s(p * x / 100)};
}

// One branch squares 11 to 25, giving 121 to 625. The other raises 2 to a power of 4 to 10, giving
// 16 to 1024, computed by shifting a qint64 one.
Soru usluSayilar(Rastgele& r, bool)
{
    if (r.mantik()) {
        const int n = r.sayi(15) + 11;
        return {s(n) + QStringLiteral("² = ?"), s(n * n)};
    }
    const int e = r.sayi(7) + 4;
    return {QStringLiteral("2^") + s(e) + QStringLiteral(" = ?"), s(qint64(1) << e)};
}

// Both numbers are 1 to 30, so the answer b − a runs from -29 to 29. "(−12) + 5" gives -7.
// Negative answers keep negative neighbours as wrong options.
Soru tamSayilar(Rastgele& r, bool)
{
    const int a = r.sayi(30) + 1;
    const int b = r.sayi(30) + 1;
    return {QStringLiteral("(−") + s(a) + QStringLiteral(") + ") + s(b) + QStringLiteral(" = ?"), s(b - a)};
}

// Sides of 3 to 20 cm give areas of 9 to 400.
Soru dikdortgen(Rastgele& r, bool tr)
{
    const int a = r.sayi(18) + 3;
    const int b = r.sayi(18) + 3;
    const QString soru = tr ? QStringLiteral("Kenarları ") + s(a) + QStringLiteral(" cm ve ") + s(b) +
                                  QStringLiteral(" cm olan dikdörtgenin alanı kaç cm²'dir?")
                            : QStringLiteral("What is the area (cm²) of a rectangle with sides ") + s(a) +
                                  QStringLiteral(" cm and ") + s(b) + QStringLiteral(" cm?");
    return {soru, s(a * b)};
}

// The list holds two pairs placed symmetrically around m, so the mean is exactly m. m = 10, d = 3
// and e = 5 give 7, 13, 5 and 15, shown shuffled, with answer 10. Values run from -1 to 40, and
// equal d and e repeat numbers.
Soru ortalama(Rastgele& r, bool tr)
{
    const int m = r.sayi(30) + 5;
    const int d = r.sayi(6) + 1;
    const int e = r.sayi(6) + 1;
    std::vector<int> liste{m - d, m + d, m - e, m + e};
    r.karistir(liste);
    QStringList parcalar;
    for (int x : liste)
        parcalar << s(x);
    const QString soru = (tr ? QStringLiteral("Şu sayıların aritmetik ortalaması kaçtır? ")
                             : QStringLiteral("What is the mean of these numbers? ")) +
                         parcalar.join(QStringLiteral(", "));
    return {soru, s(m)};
}

// The equation is built backwards from its root. a = 3, x = -2 and c = 5 give d = -1, so the text
// is "3x + 5 = -1" and the answer is -2. The coefficient is 2 to 9, the root is -10 to 12 and the
// constant is -15 to 15.
Soru birinciDerece(Rastgele& r, bool tr)
{
    const int a = r.sayi(8) + 2;
    const int x = r.sayi(23) - 10;
    const int c = r.sayi(31) - 15;
    const int d = a * x + c;
    const QString sol = s(a) + QStringLiteral("x ") + _isaret(c) + QStringLiteral(" = ") + s(d);
    const QString soru =
        tr ? sol + QStringLiteral(" ise x kaçtır?") : QStringLiteral("If ") + sol + QStringLiteral(", what is x?");
    return {soru, s(x)};
}

// Both roots are 1 to 9 and differ, so "the larger root" is defined. p = 4 and q0 = 2 give q = 3,
// the text "x² − 7x + 12 = 0" and the answer 4. p = 9 and q0 = 8 give q = 1.
Soru ikinciDerece(Rastgele& r, bool tr)
{
    const int p = r.sayi(9) + 1;
    const int q0 = r.sayi(9);
    // A repeated root moves to the next value, 9 wrapping to 1.
    const int q = q0 == p - 1 ? (p % 9) + 1 : q0 + 1;
    const QString denklem =
        QStringLiteral("x² − ") + s(p + q) + QStringLiteral("x + ") + s(p * q) + QStringLiteral(" = 0");
    const QString soru = tr ? denklem + QStringLiteral(" denkleminin büyük kökü kaçtır?")
                            : QStringLiteral("What is the larger root of ") + denklem + QStringLiteral("?");
    return {soru, s(std::max(p, q))};
}

// The derivative of ax² + bx is 2ax + b. a = 3, b = -2 and c = 4 give 24 − 2 = 22. The answer
// ranges from 7 to 113.
Soru turev(Rastgele& r, bool tr)
{
    const int a = r.sayi(8) + 2;
    const int b = r.sayi(11) - 5;
    const int c = r.sayi(6) + 1;
    const QString f = QStringLiteral("f(x) = ") + s(a) + QStringLiteral("x² ") + _isaret(b) + QStringLiteral("x");
    const QString soru = tr ? f + QStringLiteral(" ise f'(") + s(c) + QStringLiteral(") kaçtır?")
                            : QStringLiteral("If ") + f + QStringLiteral(", what is f'(") + s(c) + QStringLiteral(")?");
    return {soru, s(2 * a * c + b)};
}

// x is the base raised to a power of 2 to 5. The largest case, 10 to the 5th, is 100000, and the
// answer is the exponent. For base 3 and exponent 4, the question shows 81 and the answer is 4.
Soru logaritma(Rastgele& r, bool tr)
{
    static constexpr std::array<int, 4> tabanlar{2, 3, 5, 10};
    const int t = tabanlar[static_cast<std::size_t>(r.sayi(4))];
    const int e = r.sayi(4) + 2;
    qint64 x = 1;
    for (int i = 0; i < e; ++i)
        x *= t;
    const QString soru =
        tr ? s(t) + QStringLiteral(" tabanında ") + s(x) + QStringLiteral(" sayısının logaritması kaçtır?")
           : QStringLiteral("What is the base-") + s(t) + QStringLiteral(" logarithm of ") + s(x) + QStringLiteral("?");
    return {soru, s(e)};
}

// The nth term is a + (n − 1)·d. First term 4, difference 3 and term 10 give 4 + 27 = 31.
Soru aritmetikDizi(Rastgele& r, bool tr)
{
    const int a = r.sayi(15) + 1;
    const int d = r.sayi(6) + 2;
    const int n = r.sayi(8) + 8;
    const QString soru = tr ? QStringLiteral("İlk terimi ") + s(a) + QStringLiteral(", ortak farkı ") + s(d) +
                                  QStringLiteral(" olan aritmetik dizinin ") + s(n) + QStringLiteral(". terimi kaçtır?")
                            : QStringLiteral("An arithmetic sequence has first term ") + s(a) +
                                  QStringLiteral(" and common difference ") + s(d) +
                                  QStringLiteral(". What is term number ") + s(n) + QStringLiteral("?");
    return {soru, s(a + (n - 1) * d)};
}

// Four terms are shown and the fifth is asked. a = 2 and d = 5 show 2, 7, 12, 17 with answer 22.
Soru oruntu(Rastgele& r, bool tr)
{
    const int a = r.sayi(20) + 1;
    const int d = r.sayi(8) + 2;
    const QString soru = (tr ? QStringLiteral("Örüntüyü tamamla: ") : QStringLiteral("Complete the pattern: ")) + s(a) +
                         QStringLiteral(", ") + s(a + d) + QStringLiteral(", ") + s(a + 2 * d) + QStringLiteral(", ") +
                         s(a + 3 * d) + QStringLiteral(", ...");
    return {soru, s(a + 4 * d)};
}

// Every pair in the table is coprime, so the GCD of k·x and k·y is k itself. k = 6 with (3, 4)
// asks about 18 and 24 and answers 6. k runs from 2 to 8.
Soru ebob(Rastgele& r, bool tr)
{
    static constexpr std::array<std::pair<int, int>, 8> ciftler{
        {{2, 3}, {3, 4}, {2, 5}, {3, 5}, {4, 5}, {5, 6}, {2, 7}, {3, 7}}};
    const int k = r.sayi(7) + 2;
    const auto [x, y] = ciftler[static_cast<std::size_t>(r.sayi(8))];
    const QString soru =
        tr ? s(k * x) + QStringLiteral(" ve ") + s(k * y) + QStringLiteral(" sayılarının EBOB'u kaçtır?")
           : QStringLiteral("What is the greatest common divisor of ") + s(k * x) + QStringLiteral(" and ") + s(k * y) +
                 QStringLiteral("?");
    return {soru, s(k)};
}

// The pairs are coprime, so the LCM of k·x and k·y is k·x·y. k = 2 with (3, 5) asks about 6 and 10
// and answers 30. k = 1 asks about the pair itself.
Soru ekok(Rastgele& r, bool tr)
{
    static constexpr std::array<std::pair<int, int>, 6> ciftler{{{2, 3}, {3, 4}, {2, 5}, {3, 5}, {4, 5}, {3, 7}}};
    const auto [x, y] = ciftler[static_cast<std::size_t>(r.sayi(6))];
    const int k = r.sayi(4) + 1;
    const QString soru =
        tr ? s(k * x) + QStringLiteral(" ve ") + s(k * y) + QStringLiteral(" sayılarının EKOK'u kaçtır?")
           : QStringLiteral("What is the least common multiple of ") + s(k * x) + QStringLiteral(" and ") + s(k * y) +
                 QStringLiteral("?");
    return {soru, s(k * x * y)};
}

// Scaling a Pythagorean triple keeps it one, so the hypotenuse is k·z. k = 2 with (5, 12, 13)
// gives legs 10 and 24 and the answer 26.
Soru pisagor(Rastgele& r, bool tr)
{
    struct Uclu {
        int x, y, z;
    };
    static constexpr std::array<Uclu, 4> uclular{{{3, 4, 5}, {5, 12, 13}, {8, 15, 17}, {7, 24, 25}}};
    const Uclu u = uclular[static_cast<std::size_t>(r.sayi(4))];
    const int k = r.sayi(4) + 1;
    const QString soru = tr ? QStringLiteral("Dik kenarları ") + s(k * u.x) + QStringLiteral(" ve ") + s(k * u.y) +
                                  QStringLiteral(" olan dik üçgenin hipotenüsü kaçtır?")
                            : QStringLiteral("A right triangle has legs ") + s(k * u.x) + QStringLiteral(" and ") +
                                  s(k * u.y) + QStringLiteral(". What is the hypotenuse?");
    return {soru, s(k * u.z)};
}

// n runs from 4 to 7, so the answers are 24, 120, 720 or 5040. For 5040, the wrong options come
// 504 apart.
Soru faktoriyel(Rastgele& r, bool)
{
    const int n = r.sayi(4) + 4;
    qint64 f = 1;
    for (int i = 2; i <= n; ++i)
        f *= i;
    return {s(n) + QStringLiteral("! = ?"), s(f)};
}

// C(n, 2) is n(n − 1)/2. n runs from 5 to 12, so the answers run from 10 to 66.
Soru kombinasyon(Rastgele& r, bool tr)
{
    const int n = r.sayi(8) + 5;
    const QString soru = tr ? QStringLiteral("C(") + s(n) + QStringLiteral(", 2) kaçtır?")
                            : QStringLiteral("What is C(") + s(n) + QStringLiteral(", 2)?");
    return {soru, s(n * (n - 1) / 2)};
}

// "the United Kingdom" gives "United Kingdom".
QString ulkeAdi(QString ad)
{
    // Removes the first "the " found anywhere in the text, then capitalises an ASCII lower-case
    // first letter by shifting its code. "the Netherlands" gives "Netherlands".
    const int i = static_cast<int>(ad.indexOf(QLatin1String("the ")));
    if (i >= 0)
        ad.remove(i, 4);
    if (!ad.isEmpty() && ad.at(0) >= QLatin1Char('a') && ad.at(0) <= QLatin1Char('z'))
        ad[0] = QChar(ad.at(0).unicode() - u'a' + u'A');
    return ad;
}

// The question keeps the table's article ("What is the capital of the United Kingdom?"). The
// answer is the capital as written in the table.
Soru ulkedenBaskent(int seviye, Rastgele& r, bool tr)
{
    const auto& ulkeler = tamdalUlkeler(seviye);
    const TamdalUlke& u = ulkeler[static_cast<std::size_t>(r.sayi(static_cast<int>(ulkeler.size())))];
    if (tr)
        return {u.trUlke + QStringLiteral(" ülkesinin başkenti neresidir?"), u.trBaskent};
    return {QStringLiteral("What is the capital of ") + u.enUlke + QStringLiteral("?"), u.enBaskent};
}

// Only the English answer is passed through ulkeAdi, so an option reads as a bare name. Wrong
// options come from reruns, which draw other countries of the same level.
Soru baskenttenUlke(int seviye, Rastgele& r, bool tr)
{
    const auto& ulkeler = tamdalUlkeler(seviye);
    const TamdalUlke& u = ulkeler[static_cast<std::size_t>(r.sayi(static_cast<int>(ulkeler.size())))];
    if (tr)
        return {u.trBaskent + QStringLiteral(" hangi ülkenin başkentidir?"), u.trUlke};
    return {u.enBaskent + QStringLiteral(" is the capital of which country?"), ulkeAdi(u.enUlke)};
}

// Draws from the first havuz rows of the table only, so the table order decides which elements
// each level sees.
const TamdalElement& element(int havuz, Rastgele& r)
{
    return tamdalElementler()[static_cast<std::size_t>(r.sayi(havuz))];
}

int havuz(int seviye)
{
    // Level 1 uses the first twelve rows, hydrogen to chlorine; every other level uses the whole
    // table.
    return seviye == 1 ? 12 : static_cast<int>(tamdalElementler().size());
}

// English names are plain ASCII, so the general lower case is right for them.
QString ingilizceKucuk(const QString& ad)
{
    return ad.toLower();
}

// The English question lowercases the name inside the sentence ("...symbol of iron?"). The answer
// is the symbol in both languages.
Soru elementSembolu(int seviye, Rastgele& r, bool tr)
{
    const TamdalElement& e = element(havuz(seviye), r);
    if (tr)
        return {e.trAd + QStringLiteral(" elementinin sembolü nedir?"), e.sembol};
    return {QStringLiteral("What is the chemical symbol of ") + ingilizceKucuk(e.enAd) + QStringLiteral("?"), e.sembol};
}

// The answer is the table name with its capital letter, so reruns give options of the same form.
Soru semboldenElement(int seviye, Rastgele& r, bool tr)
{
    const TamdalElement& e = element(havuz(seviye), r);
    if (tr)
        return {QStringLiteral("Sembolü ") + e.sembol + QStringLiteral(" olan element hangisidir?"), e.trAd};
    return {QStringLiteral("Which element has the symbol ") + e.sembol + QStringLiteral("?"), e.enAd};
}

// Always uses the whole table and is only registered on level 2. Its answers are atomic numbers
// below 100, so wrong options are neighbours one step apart.
Soru atomNumarasi(Rastgele& r, bool tr)
{
    const TamdalElement& e = element(havuz(2), r);
    if (tr)
        return {e.trAd + QStringLiteral(" elementinin atom numarası kaçtır?"), s(e.atomNumarasi)};
    return {QStringLiteral("What is the atomic number of ") + ingilizceKucuk(e.enAd) + QStringLiteral("?"),
            s(e.atomNumarasi)};
}

QString tirnakli(const QString& kelime)
{
    return QLatin1Char('"') + kelime + QLatin1Char('"');
}

// seviye selects one of the three word lists and must be 0, 1 or 2.
const TamdalKelime& kelime(int seviye, Rastgele& r)
{
    const auto& kelimeler = tamdalKelimeler(seviye);
    return kelimeler[static_cast<std::size_t>(r.sayi(static_cast<int>(kelimeler.size())))];
}

Soru turkcedenIngilizce(int seviye, Rastgele& r, bool tr)
{
    const TamdalKelime& k = kelime(seviye, r);
    if (tr)
        return {tirnakli(k.tr) + QStringLiteral(" kelimesinin İngilizcesi nedir?"), k.en};
    return {QStringLiteral("What is the English word for ") + tirnakli(k.tr) + QStringLiteral(" (Turkish)?"), k.en};
}

Soru ingilizcedenTurkce(int seviye, Rastgele& r, bool tr)
{
    const TamdalKelime& k = kelime(seviye, r);
    if (tr)
        return {tirnakli(k.en) + QStringLiteral(" kelimesinin Türkçesi nedir?"), k.tr};
    return {QStringLiteral("What is the Turkish word for ") + tirnakli(k.en) + QStringLiteral("?"), k.tr};
}

// Generators of one name on several levels share a function with the level fixed.
std::function<Soru(Rastgele&, bool)> seviyeli(Soru (*islev)(int, Rastgele&, bool), int seviye)
{
    // Captures the function pointer and the level by value, so the returned callable does not
    // depend on this call's frame.
    return [islev, seviye](Rastgele& r, bool tr) { return islev(seviye, r, tr); };
}

// The order of this list is the order seen by tamdalUreticiler's users. The category tree meets
// generator levels in this order, after those of the bank, and the multiple-choice builder picks a
// generator by index here.
std::vector<SoruUretici> ureticileriKur()
{
    std::vector<SoruUretici> liste{
        matematik(0, QStringLiteral("Toplama"), QStringLiteral("Addition"), toplama),
        matematik(0, QStringLiteral("Çıkarma"), QStringLiteral("Subtraction"), cikarma),
        matematik(0, QStringLiteral("Çarpma"), QStringLiteral("Multiplication"), carpma),
        matematik(0, QStringLiteral("Bölme"), QStringLiteral("Division"), bolme),
        matematik(1, QStringLiteral("Yüzde"), QStringLiteral("Percent"), yuzde),
        matematik(1, QStringLiteral("Üslü sayılar"), QStringLiteral("Powers"), usluSayilar),
        matematik(1, QStringLiteral("Tam sayılar"), QStringLiteral("Integers"), tamSayilar),
        matematik(1, QStringLiteral("Dikdörtgenin alanı"), QStringLiteral("Rectangle area"), dikdortgen),
        matematik(1, QStringLiteral("Aritmetik ortalama"), QStringLiteral("Mean"), ortalama),
        matematik(2, QStringLiteral("Birinci derece denklem"), QStringLiteral("Linear equation"), birinciDerece),
        matematik(2, QStringLiteral("İkinci derece denklem"), QStringLiteral("Quadratic equation"), ikinciDerece),
        matematik(2, QStringLiteral("Türev"), QStringLiteral("Derivative"), turev),
        matematik(2, QStringLiteral("Logaritma"), QStringLiteral("Logarithm"), logaritma),
        matematik(2, QStringLiteral("Aritmetik dizi"), QStringLiteral("Arithmetic sequence"), aritmetikDizi),
        matematik(0, QStringLiteral("Sayı örüntüsü"), QStringLiteral("Number pattern"), oruntu),
        matematik(1, QStringLiteral("EBOB"), QStringLiteral("Greatest common divisor"), ebob),
        matematik(1, QStringLiteral("EKOK"), QStringLiteral("Least common multiple"), ekok),
        matematik(2, QStringLiteral("Pisagor"), QStringLiteral("Pythagorean theorem"), pisagor),
        matematik(2, QStringLiteral("Faktöriyel"), QStringLiteral("Factorial"), faktoriyel),
        matematik(2, QStringLiteral("Kombinasyon"), QStringLiteral("Combinations"), kombinasyon),
    };
    const QString cografya = QStringLiteral("Coğrafya");
    const QString geography = QStringLiteral("Geography");
    // One country-to-capital and one capital-to-country generator for each of the three levels.
    // The loop index also selects the country list that the generator draws from.
    for (int seviye = 0; seviye < 3; ++seviye) {
        liste.push_back(_u(cografya, geography, seviye, QStringLiteral("Ülke → Başkent"),
                           QStringLiteral("Country → Capital"), seviyeli(ulkedenBaskent, seviye)));
        liste.push_back(_u(cografya, geography, seviye, QStringLiteral("Başkent → Ülke"),
                           QStringLiteral("Capital → Country"), seviyeli(baskenttenUlke, seviye)));
    }
    const QString kimya = QStringLiteral("Kimya");
    const QString chemistry = QStringLiteral("Chemistry");
    // Chemistry starts at level 1, whose pool is the first twelve elements. Level 2 draws from the
    // whole table.
    for (int seviye = 1; seviye < 3; ++seviye) {
        liste.push_back(_u(kimya, chemistry, seviye, QStringLiteral("Element sembolü"),
                           QStringLiteral("Element symbol"), seviyeli(elementSembolu, seviye)));
        liste.push_back(_u(kimya, chemistry, seviye, QStringLiteral("Sembolden element"),
                           QStringLiteral("Name the element"), seviyeli(semboldenElement, seviye)));
    }
    // Atomic number exists on the high-school level only.
    liste.push_back(
        _u(kimya, chemistry, 2, QStringLiteral("Atom numarası"), QStringLiteral("Atomic number"), atomNumarasi));
    const QString ceviri = QStringLiteral("Kelime Çevirme");
    const QString translation = QStringLiteral("Word Translation");
    // Both translation directions on every level, each drawing from that level's word list.
    for (int seviye = 0; seviye < 3; ++seviye) {
        liste.push_back(_u(ceviri, translation, seviye, QStringLiteral("Türkçe → İngilizce"),
                           QStringLiteral("Turkish → English"), seviyeli(turkcedenIngilizce, seviye)));
        liste.push_back(_u(ceviri, translation, seviye, QStringLiteral("İngilizce → Türkçe"),
                           QStringLiteral("English → Turkish"), seviyeli(ingilizcedenTurkce, seviye)));
    }
    return liste;
}

}  // namespace

// Built on first use and kept for the program's life. tamdalCoktanSoru keeps a pointer into this
// vector while it builds options.
const std::vector<SoruUretici>& tamdalUreticiler()
{
    static const std::vector<SoruUretici> liste = ureticileriKur();
    return liste;
}

// Matches on the path in the requested language with the same rule as kategoride. "Matematik"
// keeps every math level, and "Matematik›Lise" keeps only that level. Without a category, every
// generator is copied.
std::vector<SoruUretici> tamdalUreticileri(const std::optional<QString>& kategori, bool turkce)
{
    std::vector<SoruUretici> sonuc;
    for (const SoruUretici& u : tamdalUreticiler()) {
        const QString& yol = turkce ? u.trKat : u.enKat;
        if (!kategori || yol == *kategori || yol.startsWith(*kategori + ayirac))
            sonuc.push_back(u);
    }
    return sonuc;
}

// Runs the generator once in the given language and tags the result with the path of that
// language. The multiple-choice builder then compares its answer against further runs.
TamdalSorusu tamdalUret(const SoruUretici& u, bool turkce, Rastgele& r)
{
    auto [soru, cevap] = u.uret(r, turkce);
    return {std::move(soru), std::move(cevap), turkce ? u.trKat : u.enKat};
}

// Turkish and English word pairs by level, built once on first call.
const std::vector<TamdalKelime>& tamdalKelimeler(int seviye)
{
    static const std::array<std::vector<TamdalKelime>, 3> kelimeler{{
        {
            {QStringLiteral("elma"), QStringLiteral("apple")},
            {QStringLiteral("kedi"), QStringLiteral("cat")},
            {QStringLiteral("köpek"), QStringLiteral("dog")},
            {QStringLiteral("su"), QStringLiteral("water")},
            {QStringLiteral("ekmek"), QStringLiteral("bread")},
            {QStringLiteral("okul"), QStringLiteral("school")},
            {QStringLiteral("kitap"), QStringLiteral("book")},
            {QStringLiteral("masa"), QStringLiteral("table")},
            {QStringLiteral("kalem"), QStringLiteral("pencil")},
            {QStringLiteral("ev"), QStringLiteral("house")},
            {QStringLiteral("araba"), QStringLiteral("car")},
            {QStringLiteral("balık"), QStringLiteral("fish")},
            {QStringLiteral("kuş"), QStringLiteral("bird")},
            {QStringLiteral("güneş"), QStringLiteral("sun")},
            {QStringLiteral("ay"), QStringLiteral("moon")},
            {QStringLiteral("kırmızı"), QStringLiteral("red")},
            {QStringLiteral("mavi"), QStringLiteral("blue")},
            {QStringLiteral("yeşil"), QStringLiteral("green")},
            {QStringLiteral("anne"), QStringLiteral("mother")},
            {QStringLiteral("baba"), QStringLiteral("father")},
            {QStringLiteral("portakal"), QStringLiteral("orange")},
            {QStringLiteral("muz"), QStringLiteral("banana")},
            {QStringLiteral("süt"), QStringLiteral("milk")},
            {QStringLiteral("yumurta"), QStringLiteral("egg")},
            {QStringLiteral("çocuk"), QStringLiteral("child")},
            {QStringLiteral("at"), QStringLiteral("horse")},
            {QStringLiteral("inek"), QStringLiteral("cow")},
            {QStringLiteral("tavuk"), QStringLiteral("chicken")},
            {QStringLiteral("sarı"), QStringLiteral("yellow")},
            {QStringLiteral("siyah"), QStringLiteral("black")},
            {QStringLiteral("beyaz"), QStringLiteral("white")},
            {QStringLiteral("bir"), QStringLiteral("one")},
            {QStringLiteral("iki"), QStringLiteral("two")},
            {QStringLiteral("üç"), QStringLiteral("three")},
            {QStringLiteral("dört"), QStringLiteral("four")},
            {QStringLiteral("beş"), QStringLiteral("five")},
            {QStringLiteral("kız"), QStringLiteral("girl")},
            {QStringLiteral("top"), QStringLiteral("ball")},
            {QStringLiteral("gül"), QStringLiteral("rose")},
            {QStringLiteral("ağaç"), QStringLiteral("tree")},
        },
        {
            {QStringLiteral("arkadaş"), QStringLiteral("friend")},
            {QStringLiteral("öğretmen"), QStringLiteral("teacher")},
            {QStringLiteral("hastane"), QStringLiteral("hospital")},
            {QStringLiteral("mutfak"), QStringLiteral("kitchen")},
            {QStringLiteral("pencere"), QStringLiteral("window")},
            {QStringLiteral("kapı"), QStringLiteral("door")},
            {QStringLiteral("sebze"), QStringLiteral("vegetable")},
            {QStringLiteral("meyve"), QStringLiteral("fruit")},
            {QStringLiteral("bilgisayar"), QStringLiteral("computer")},
            {QStringLiteral("bisiklet"), QStringLiteral("bicycle")},
            {QStringLiteral("kütüphane"), QStringLiteral("library")},
            {QStringLiteral("nehir"), QStringLiteral("river")},
            {QStringLiteral("orman"), QStringLiteral("forest")},
            {QStringLiteral("uçak"), QStringLiteral("airplane")},
            {QStringLiteral("çanta"), QStringLiteral("bag")},
            {QStringLiteral("gömlek"), QStringLiteral("shirt")},
            {QStringLiteral("ayakkabı"), QStringLiteral("shoes")},
            {QStringLiteral("tatil"), QStringLiteral("holiday")},
            {QStringLiteral("hava durumu"), QStringLiteral("weather")},
            {QStringLiteral("doğum günü"), QStringLiteral("birthday")},
            {QStringLiteral("mevsim"), QStringLiteral("season")},
            {QStringLiteral("yaz"), QStringLiteral("summer")},
            {QStringLiteral("kış"), QStringLiteral("winter")},
            {QStringLiteral("sonbahar"), QStringLiteral("autumn")},
            {QStringLiteral("ilkbahar"), QStringLiteral("spring")},
            {QStringLiteral("doktor"), QStringLiteral("doctor")},
            {QStringLiteral("sınıf"), QStringLiteral("classroom")},
            {QStringLiteral("sınav"), QStringLiteral("exam")},
            {QStringLiteral("ödev"), QStringLiteral("homework")},
            {QStringLiteral("müze"), QStringLiteral("museum")},
            {QStringLiteral("plaj"), QStringLiteral("beach")},
            {QStringLiteral("deniz"), QStringLiteral("sea")},
            {QStringLiteral("dağ"), QStringLiteral("mountain")},
            {QStringLiteral("şehir"), QStringLiteral("city")},
            {QStringLiteral("köy"), QStringLiteral("village")},
            {QStringLiteral("yol"), QStringLiteral("road")},
            {QStringLiteral("pazartesi"), QStringLiteral("Monday")},
            {QStringLiteral("cumartesi"), QStringLiteral("Saturday")},
            {QStringLiteral("sepet"), QStringLiteral("basket")},
        },
        {
            {QStringLiteral("çevre"), QStringLiteral("environment")},
            {QStringLiteral("hükümet"), QStringLiteral("government")},
            {QStringLiteral("başarı"), QStringLiteral("success")},
            {QStringLiteral("sorumluluk"), QStringLiteral("responsibility")},
            {QStringLiteral("özgürlük"), QStringLiteral("freedom")},
            {QStringLiteral("ekonomi"), QStringLiteral("economy")},
            {QStringLiteral("toplum"), QStringLiteral("society")},
            {QStringLiteral("deneyim"), QStringLiteral("experience")},
            {QStringLiteral("karar"), QStringLiteral("decision")},
            {QStringLiteral("fırsat"), QStringLiteral("opportunity")},
            {QStringLiteral("zorluk"), QStringLiteral("difficulty")},
            {QStringLiteral("dürüst"), QStringLiteral("honest")},
            {QStringLiteral("güvenilir"), QStringLiteral("reliable")},
            {QStringLiteral("tartışma"), QStringLiteral("discussion")},
            {QStringLiteral("eğitim"), QStringLiteral("education")},
            {QStringLiteral("sağlık"), QStringLiteral("health")},
            {QStringLiteral("gelecek"), QStringLiteral("future")},
            {QStringLiteral("bilim"), QStringLiteral("science")},
            {QStringLiteral("keşfetmek"), QStringLiteral("discover")},
            {QStringLiteral("geliştirmek"), QStringLiteral("improve")},
            {QStringLiteral("görüş"), QStringLiteral("opinion")},
            {QStringLiteral("amaç"), QStringLiteral("goal")},
            {QStringLiteral("yetenek"), QStringLiteral("talent")},
            {QStringLiteral("ilişki"), QStringLiteral("relationship")},
            {QStringLiteral("rekabet"), QStringLiteral("competition")},
            {QStringLiteral("teknoloji"), QStringLiteral("technology")},
            {QStringLiteral("kültür"), QStringLiteral("culture")},
            {QStringLiteral("tarih"), QStringLiteral("history")},
            {QStringLiteral("coğrafya"), QStringLiteral("geography")},
            {QStringLiteral("nüfus"), QStringLiteral("population")},
            {QStringLiteral("sonuç"), QStringLiteral("result")},
            {QStringLiteral("neden"), QStringLiteral("reason")},
            {QStringLiteral("avantaj"), QStringLiteral("advantage")},
            {QStringLiteral("çözüm"), QStringLiteral("solution")},
            {QStringLiteral("sorun"), QStringLiteral("problem")},
            {QStringLiteral("güvenlik"), QStringLiteral("security")},
            {QStringLiteral("iletişim"), QStringLiteral("communication")},
            {QStringLiteral("yaratıcı"), QStringLiteral("creative")},
            {QStringLiteral("kanıt"), QStringLiteral("evidence")},
        },
    }};
    // seviye must be 0, 1 or 2, the size of the array.
    return kelimeler[static_cast<std::size_t>(seviye)];
}

// Each row gives the symbol, the Turkish and English names and the atomic number. The first twelve
// rows form the level-1 pool, so inserting a row before them changes what level 1 asks.
const std::vector<TamdalElement>& tamdalElementler()
{
    static const std::vector<TamdalElement> elementler{
        {QStringLiteral("H"), QStringLiteral("Hidrojen"), QStringLiteral("Hydrogen"), 1},
        {QStringLiteral("He"), QStringLiteral("Helyum"), QStringLiteral("Helium"), 2},
        {QStringLiteral("C"), QStringLiteral("Karbon"), QStringLiteral("Carbon"), 6},
        {QStringLiteral("N"), QStringLiteral("Azot"), QStringLiteral("Nitrogen"), 7},
        {QStringLiteral("O"), QStringLiteral("Oksijen"), QStringLiteral("Oxygen"), 8},
        {QStringLiteral("Na"), QStringLiteral("Sodyum"), QStringLiteral("Sodium"), 11},
        {QStringLiteral("Fe"), QStringLiteral("Demir"), QStringLiteral("Iron"), 26},
        {QStringLiteral("Au"), QStringLiteral("Altın"), QStringLiteral("Gold"), 79},
        {QStringLiteral("Ag"), QStringLiteral("Gümüş"), QStringLiteral("Silver"), 47},
        {QStringLiteral("Cu"), QStringLiteral("Bakır"), QStringLiteral("Copper"), 29},
        {QStringLiteral("Ca"), QStringLiteral("Kalsiyum"), QStringLiteral("Calcium"), 20},
        {QStringLiteral("Cl"), QStringLiteral("Klor"), QStringLiteral("Chlorine"), 17},
        {QStringLiteral("Li"), QStringLiteral("Lityum"), QStringLiteral("Lithium"), 3},
        {QStringLiteral("Be"), QStringLiteral("Berilyum"), QStringLiteral("Beryllium"), 4},
        {QStringLiteral("B"), QStringLiteral("Bor"), QStringLiteral("Boron"), 5},
        {QStringLiteral("F"), QStringLiteral("Flor"), QStringLiteral("Fluorine"), 9},
        {QStringLiteral("Ne"), QStringLiteral("Neon"), QStringLiteral("Neon"), 10},
        {QStringLiteral("Mg"), QStringLiteral("Magnezyum"), QStringLiteral("Magnesium"), 12},
        {QStringLiteral("Al"), QStringLiteral("Alüminyum"), QStringLiteral("Aluminium"), 13},
        {QStringLiteral("Si"), QStringLiteral("Silisyum"), QStringLiteral("Silicon"), 14},
        {QStringLiteral("P"), QStringLiteral("Fosfor"), QStringLiteral("Phosphorus"), 15},
        {QStringLiteral("S"), QStringLiteral("Kükürt"), QStringLiteral("Sulfur"), 16},
        {QStringLiteral("K"), QStringLiteral("Potasyum"), QStringLiteral("Potassium"), 19},
        {QStringLiteral("Zn"), QStringLiteral("Çinko"), QStringLiteral("Zinc"), 30},
        {QStringLiteral("Hg"), QStringLiteral("Cıva"), QStringLiteral("Mercury"), 80},
        {QStringLiteral("Pb"), QStringLiteral("Kurşun"), QStringLiteral("Lead"), 82},
        {QStringLiteral("Sn"), QStringLiteral("Kalay"), QStringLiteral("Tin"), 50},
        {QStringLiteral("U"), QStringLiteral("Uranyum"), QStringLiteral("Uranium"), 92},
        {QStringLiteral("I"), QStringLiteral("İyot"), QStringLiteral("Iodine"), 53},
        {QStringLiteral("Ni"), QStringLiteral("Nikel"), QStringLiteral("Nickel"), 28},
        {QStringLiteral("Ti"), QStringLiteral("Titanyum"), QStringLiteral("Titanium"), 22},
        {QStringLiteral("Pt"), QStringLiteral("Platin"), QStringLiteral("Platinum"), 78},
    };
    return elementler;
}

// Each row gives the Turkish and English country names, then the Turkish and English capitals,
// grouped by level. Some English names keep "the" so the questions read naturally; ulkeAdi strips
// it from answers.
const std::vector<TamdalUlke>& tamdalUlkeler(int seviye)
{
    static const std::array<std::vector<TamdalUlke>, 3> ulkeler{{
        {
            {QStringLiteral("Türkiye"), QStringLiteral("Turkey"), QStringLiteral("Ankara"), QStringLiteral("Ankara")},
            {QStringLiteral("Fransa"), QStringLiteral("France"), QStringLiteral("Paris"), QStringLiteral("Paris")},
            {QStringLiteral("Almanya"), QStringLiteral("Germany"), QStringLiteral("Berlin"), QStringLiteral("Berlin")},
            {QStringLiteral("İtalya"), QStringLiteral("Italy"), QStringLiteral("Roma"), QStringLiteral("Rome")},
            {QStringLiteral("İspanya"), QStringLiteral("Spain"), QStringLiteral("Madrid"), QStringLiteral("Madrid")},
            {QStringLiteral("İngiltere"), QStringLiteral("the United Kingdom"), QStringLiteral("Londra"),
             QStringLiteral("London")},
            {QStringLiteral("Japonya"), QStringLiteral("Japan"), QStringLiteral("Tokyo"), QStringLiteral("Tokyo")},
            {QStringLiteral("Çin"), QStringLiteral("China"), QStringLiteral("Pekin"), QStringLiteral("Beijing")},
            {QStringLiteral("Rusya"), QStringLiteral("Russia"), QStringLiteral("Moskova"), QStringLiteral("Moscow")},
            {QStringLiteral("ABD"), QStringLiteral("the United States"), QStringLiteral("Washington"),
             QStringLiteral("Washington, D.C.")},
            {QStringLiteral("Mısır"), QStringLiteral("Egypt"), QStringLiteral("Kahire"), QStringLiteral("Cairo")},
            {QStringLiteral("Yunanistan"), QStringLiteral("Greece"), QStringLiteral("Atina"), QStringLiteral("Athens")},
            {QStringLiteral("Kanada"), QStringLiteral("Canada"), QStringLiteral("Ottawa"), QStringLiteral("Ottawa")},
            {QStringLiteral("Brezilya"), QStringLiteral("Brazil"), QStringLiteral("Brasília"),
             QStringLiteral("Brasília")},
            {QStringLiteral("Hindistan"), QStringLiteral("India"), QStringLiteral("Yeni Delhi"),
             QStringLiteral("New Delhi")},
        },
        {
            {QStringLiteral("Avustralya"), QStringLiteral("Australia"), QStringLiteral("Canberra"),
             QStringLiteral("Canberra")},
            {QStringLiteral("Arjantin"), QStringLiteral("Argentina"), QStringLiteral("Buenos Aires"),
             QStringLiteral("Buenos Aires")},
            {QStringLiteral("Güney Kore"), QStringLiteral("South Korea"), QStringLiteral("Seul"),
             QStringLiteral("Seoul")},
            {QStringLiteral("Suudi Arabistan"), QStringLiteral("Saudi Arabia"), QStringLiteral("Riyad"),
             QStringLiteral("Riyadh")},
            {QStringLiteral("İran"), QStringLiteral("Iran"), QStringLiteral("Tahran"), QStringLiteral("Tehran")},
            {QStringLiteral("Irak"), QStringLiteral("Iraq"), QStringLiteral("Bağdat"), QStringLiteral("Baghdad")},
            {QStringLiteral("Polonya"), QStringLiteral("Poland"), QStringLiteral("Varşova"), QStringLiteral("Warsaw")},
            {QStringLiteral("Hollanda"), QStringLiteral("the Netherlands"), QStringLiteral("Amsterdam"),
             QStringLiteral("Amsterdam")},
            {QStringLiteral("Belçika"), QStringLiteral("Belgium"), QStringLiteral("Brüksel"),
             QStringLiteral("Brussels")},
            {QStringLiteral("İsviçre"), QStringLiteral("Switzerland"), QStringLiteral("Bern"), QStringLiteral("Bern")},
            {QStringLiteral("Avusturya"), QStringLiteral("Austria"), QStringLiteral("Viyana"),
             QStringLiteral("Vienna")},
            {QStringLiteral("Portekiz"), QStringLiteral("Portugal"), QStringLiteral("Lizbon"),
             QStringLiteral("Lisbon")},
            {QStringLiteral("İsveç"), QStringLiteral("Sweden"), QStringLiteral("Stockholm"),
             QStringLiteral("Stockholm")},
            {QStringLiteral("Norveç"), QStringLiteral("Norway"), QStringLiteral("Oslo"), QStringLiteral("Oslo")},
            {QStringLiteral("Meksika"), QStringLiteral("Mexico"), QStringLiteral("Mexico City"),
             QStringLiteral("Mexico City")},
            {QStringLiteral("Azerbaycan"), QStringLiteral("Azerbaijan"), QStringLiteral("Bakü"),
             QStringLiteral("Baku")},
            {QStringLiteral("Pakistan"), QStringLiteral("Pakistan"), QStringLiteral("İslamabad"),
             QStringLiteral("Islamabad")},
            {QStringLiteral("Endonezya"), QStringLiteral("Indonesia"), QStringLiteral("Cakarta"),
             QStringLiteral("Jakarta")},
            {QStringLiteral("Ukrayna"), QStringLiteral("Ukraine"), QStringLiteral("Kiev"), QStringLiteral("Kyiv")},
            {QStringLiteral("Romanya"), QStringLiteral("Romania"), QStringLiteral("Bükreş"),
             QStringLiteral("Bucharest")},
        },
        {
            {QStringLiteral("Kazakistan"), QStringLiteral("Kazakhstan"), QStringLiteral("Astana"),
             QStringLiteral("Astana")},
            {QStringLiteral("Yeni Zelanda"), QStringLiteral("New Zealand"), QStringLiteral("Wellington"),
             QStringLiteral("Wellington")},
            {QStringLiteral("Peru"), QStringLiteral("Peru"), QStringLiteral("Lima"), QStringLiteral("Lima")},
            {QStringLiteral("Kolombiya"), QStringLiteral("Colombia"), QStringLiteral("Bogota"),
             QStringLiteral("Bogotá")},
            {QStringLiteral("Şili"), QStringLiteral("Chile"), QStringLiteral("Santiago"), QStringLiteral("Santiago")},
            {QStringLiteral("Nijerya"), QStringLiteral("Nigeria"), QStringLiteral("Abuja"), QStringLiteral("Abuja")},
            {QStringLiteral("Kenya"), QStringLiteral("Kenya"), QStringLiteral("Nairobi"), QStringLiteral("Nairobi")},
            {QStringLiteral("Etiyopya"), QStringLiteral("Ethiopia"), QStringLiteral("Addis Ababa"),
             QStringLiteral("Addis Ababa")},
            {QStringLiteral("Tayland"), QStringLiteral("Thailand"), QStringLiteral("Bangkok"),
             QStringLiteral("Bangkok")},
            {QStringLiteral("Vietnam"), QStringLiteral("Vietnam"), QStringLiteral("Hanoi"), QStringLiteral("Hanoi")},
            {QStringLiteral("Filipinler"), QStringLiteral("the Philippines"), QStringLiteral("Manila"),
             QStringLiteral("Manila")},
            {QStringLiteral("Bangladeş"), QStringLiteral("Bangladesh"), QStringLiteral("Dakka"),
             QStringLiteral("Dhaka")},
            {QStringLiteral("Nepal"), QStringLiteral("Nepal"), QStringLiteral("Katmandu"), QStringLiteral("Kathmandu")},
            {QStringLiteral("Macaristan"), QStringLiteral("Hungary"), QStringLiteral("Budapeşte"),
             QStringLiteral("Budapest")},
            {QStringLiteral("Çekya"), QStringLiteral("Czechia"), QStringLiteral("Prag"), QStringLiteral("Prague")},
            {QStringLiteral("Finlandiya"), QStringLiteral("Finland"), QStringLiteral("Helsinki"),
             QStringLiteral("Helsinki")},
            {QStringLiteral("Danimarka"), QStringLiteral("Denmark"), QStringLiteral("Kopenhag"),
             QStringLiteral("Copenhagen")},
            {QStringLiteral("İrlanda"), QStringLiteral("Ireland"), QStringLiteral("Dublin"), QStringLiteral("Dublin")},
            {QStringLiteral("Türkmenistan"), QStringLiteral("Turkmenistan"), QStringLiteral("Aşkabat"),
             QStringLiteral("Ashgabat")},
            {QStringLiteral("Gürcistan"), QStringLiteral("Georgia"), QStringLiteral("Tiflis"),
             QStringLiteral("Tbilisi")},
            {QStringLiteral("Cezayir"), QStringLiteral("Algeria"), QStringLiteral("Cezayir"),
             QStringLiteral("Algiers")},
            {QStringLiteral("Fas"), QStringLiteral("Morocco"), QStringLiteral("Rabat"), QStringLiteral("Rabat")},
            {QStringLiteral("Libya"), QStringLiteral("Libya"), QStringLiteral("Trablus"), QStringLiteral("Tripoli")},
        },
    }};
    // seviye must be 0, 1 or 2, the size of the array.
    return ulkeler[static_cast<std::size_t>(seviye)];
}
