// Tamdal's question generators: every answer is recomputed from the numbers
// and names read back out of the question text.
#include "metin_yazimi.h"
#include "oyun_cekirdegi/tamdal/tamdal_ureticileri.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <string>

namespace {

// Seeds are run per generator and per language. There are enough of them that each expected range
// end and each table entry is reached.
constexpr int tohumSayisi = 1000;

// Rows are 1-based, as in the table of the first test below. at() throws on a row outside the
// list.
const SoruUretici& uretici(int sira)
{
    return tamdalUreticiler().at(static_cast<std::size_t>(sira - 1));
}

// Failures are gathered so a broken generator reports a few examples, not a thousand.
class Hatalar {
public:
    // Counts every failure but keeps only the first five texts for the report.
    void ekle(const QString& hata)
    {
        ++_sayi;
        if (_ornekler.size() < 5)
            _ornekler << hata;
    }
    bool bos() const { return _sayi == 0; }
    // Reports the full count, then the kept examples, one per line.
    std::string ozet() const
    {
        return std::to_string(_sayi) + " failures, e.g.\n" + _ornekler.join(QLatin1Char('\n')).toStdString();
    }

private:
    int _sayi = 0;
    QStringList _ornekler;
};

// Holds the result of recomputing a question: the answer and the drawn values under fixed names.
// The values are compared between the two languages and against Kalip::araliklar.
struct Hesap {
    qint64 cevap;
    std::map<std::string, qint64> degerler;  // the drawn values read from the text
};

using Hesaplayici = std::function<std::optional<Hesap>(const QStringList& g)>;

// Describes one math generator: its wording as a whole-line regex in each language, the
// recomputation from the captures, and the exact least and greatest value each draw must reach.
struct Kalip {
    int sira;
    const char* tr;
    const char* en;  // nullptr: the Turkish pattern serves both
    // Receives capturedTexts(), with the whole match at index 0 and one entry per group. It
    // returns nullopt when the numbers could not come from a valid draw, which the test reports as
    // an invalid question.
    Hesaplayici hesapla;
    // Compared for equality with the observed ranges, so both ends of every range must be hit, and
    // no name may be missing or extra.
    std::map<std::string, std::pair<qint64, qint64>> araliklar;
};

// Parses a capture as a whole number. A failed parse records a test failure and yields 0.
qint64 n(const QString& s)
{
    bool tamam = false;
    const qint64 deger = s.toLongLong(&tamam);
    EXPECT_TRUE(tamam) << s;
    return deger;
}

// The signed term of a formula: "− 3" is -3, "+ 3" is 3. "− 0" is never written.
std::optional<qint64> isaretli(const QString& isaret, const QString& sayi)
{
    // Only the minus sign U+2212 and an ASCII "+" count as signs. Anything else gives nullopt,
    // which the callers treat as a wrong question.
    if (isaret == q("−"))
        return sayi == QLatin1String("0") ? std::nullopt : std::optional<qint64>(-n(sayi));
    return isaret == QLatin1String("+") ? std::optional<qint64>(n(sayi)) : std::nullopt;
}

// Euclid's algorithm. For example, 12 and 18 go (12,18) → (18,12) → (12,6) → (6,0), giving 6.
qint64 ebob(qint64 a, qint64 b)
{
    while (b != 0) {
        const qint64 t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// Counts k up from 0 and stops once k² passes x. For example, 49 gives 7, and 50 stops at k = 8
// with no root.
std::optional<qint64> tamKok(qint64 x)
{
    for (qint64 k = 0; k * k <= x; ++k) {
        if (k * k == x)
            return k;
    }
    return std::nullopt;
}

// One entry per math row, from 1 to 20 in list order. A nullptr English pattern means the Turkish
// one serves both languages.
std::vector<Kalip> matematikKaliplari()
{
    return {
        {1,
         R"(^(\d+) \+ (\d+) = \?$)",
         nullptr,
         [](const QStringList& g) -> std::optional<Hesap> {
             return Hesap{n(g[1]) + n(g[2]), {{"a", n(g[1])}, {"b", n(g[2])}}};
         },
         {{"a", {10, 99}}, {"b", {10, 99}}}},
        {2,
         R"(^(\d+) − (\d+) = \?$)",
         nullptr,
         [](const QStringList& g) -> std::optional<Hesap> {
             return Hesap{n(g[1]) - n(g[2]), {{"a", n(g[1])}, {"b", n(g[2])}}};
         },
         {{"a", {50, 99}}, {"b", {10, 49}}}},
        {3,
         R"(^(\d+) × (\d+) = \?$)",
         nullptr,
         [](const QStringList& g) -> std::optional<Hesap> {
             return Hesap{n(g[1]) * n(g[2]), {{"a", n(g[1])}, {"b", n(g[2])}}};
         },
         {{"a", {2, 10}}, {"b", {2, 10}}}},
        {4,
         R"(^(\d+) ÷ (\d+) = \?$)",
         nullptr,
         [](const QStringList& g) -> std::optional<Hesap> {
             // The draws are the divisor a and the quotient b, so any remainder means no valid
             // draw. For example, "56 ÷ 7" gives a = 7 and b = 8.
             const qint64 bolunen = n(g[1]);
             const qint64 bolen = n(g[2]);
             if (bolunen % bolen != 0)
                 return std::nullopt;
             return Hesap{bolunen / bolen, {{"a", bolen}, {"b", bolunen / bolen}}};
         },
         {{"a", {2, 10}}, {"b", {2, 10}}}},
        {5,
         R"(^(\d+) sayısının %(\d+) kadarı kaçtır\?$)",
         R"(^What is (\d+)% of (\d+)\?$)",
         [](const QStringList& g) -> std::optional<Hesap> {
             // The Turkish text names the number first, the English one the percentage.
             const bool tr = !g[0].startsWith(QLatin1String("What"));
             // For example, "What is 25% of 40?" gives p = 25 and x = 40, and the answer 25·40/100
             // = 10. x must be a multiple of 20 and p one of the five listed values.
             const qint64 x = n(tr ? g[1] : g[2]);
             const qint64 p = n(tr ? g[2] : g[1]);
             if (x % 20 != 0 || !QSet<qint64>{10, 20, 25, 50, 75}.contains(p) || (p * x) % 100 != 0)
                 return std::nullopt;
             return Hesap{p * x / 100, {{"p", p}, {"x", x}}};
         },
         {{"p", {10, 75}}, {"x", {20, 400}}}},
        {6,
         R"(^(?:(\d+)²|2\^(\d+)) = \?$)",
         nullptr,
         [](const QStringList& g) -> std::optional<Hesap> {
             // The two forms fill different groups, and the unmatched one is empty. So "13² = ?"
             // reads n = 13, while "2^5 = ?" reads e = 5 and answers 32.
             if (!g[1].isEmpty())
                 return Hesap{n(g[1]) * n(g[1]), {{"n", n(g[1])}}};
             qint64 us = 1;
             for (qint64 i = 0; i < n(g[2]); ++i)
                 us *= 2;
             return Hesap{us, {{"e", n(g[2])}}};
         },
         {{"n", {11, 25}}, {"e", {4, 10}}}},
        {7,
         R"(^\(−(\d+)\) \+ (\d+) = \?$)",
         nullptr,
         [](const QStringList& g) -> std::optional<Hesap> {
             // "(−12) + 5 = ?" answers 5 − 12 = −7, which QString::number writes with an ASCII
             // '-'.
             return Hesap{n(g[2]) - n(g[1]), {{"a", n(g[1])}, {"b", n(g[2])}}};
         },
         {{"a", {1, 30}}, {"b", {1, 30}}}},
        {8,
         R"(^Kenarları (\d+) cm ve (\d+) cm olan dikdörtgenin alanı kaç cm²'dir\?$)",
         R"(^What is the area \(cm²\) of a rectangle with sides (\d+) cm and (\d+) cm\?$)",
         [](const QStringList& g) -> std::optional<Hesap> {
             return Hesap{n(g[1]) * n(g[2]), {{"a", n(g[1])}, {"b", n(g[2])}}};
         },
         {{"a", {3, 20}}, {"b", {3, 20}}}},
        {9,
         R"(^Şu sayıların aritmetik ortalaması kaçtır\? (-?\d+), (-?\d+), (-?\d+), (-?\d+)$)",
         R"(^What is the mean of these numbers\? (-?\d+), (-?\d+), (-?\d+), (-?\d+)$)",
         [](const QStringList& g) -> std::optional<Hesap> {
             std::vector<qint64> v{n(g[1]), n(g[2]), n(g[3]), n(g[4])};
             const qint64 toplam = std::accumulate(v.begin(), v.end(), qint64(0));
             if (toplam % 4 != 0)
                 return std::nullopt;
             const qint64 m = toplam / 4;
             // After sorting, the smallest and largest values sum to twice the mean, and so do the
             // middle two. For example, 3, 8, 10, 15 has mean 9, genis 6 and dar 1.
             std::sort(v.begin(), v.end());
             // Two pairs, each symmetric about the mean.
             if (v[0] + v[3] != 2 * m || v[1] + v[2] != 2 * m)
                 return std::nullopt;
             return Hesap{m, {{"m", m}, {"genis", m - v[0]}, {"dar", m - v[1]}}};
         },
         {{"m", {5, 34}}, {"genis", {1, 6}}, {"dar", {1, 6}}}},
        {10,
         R"(^(\d+)x ([−+]) (\d+) = (-?\d+) ise x kaçtır\?$)",
         R"(^If (\d+)x ([−+]) (\d+) = (-?\d+), what is x\?$)",
         [](const QStringList& g) -> std::optional<Hesap> {
             const qint64 a = n(g[1]);
             const auto c = isaretli(g[2], g[3]);
             const qint64 d = n(g[4]);
             // For example, "3x − 4 = 11" gives c = −4 and x = (11 + 4)/3 = 5. A right side that
             // leaves a remainder has no whole x and fails.
             if (!c || (d - *c) % a != 0)
                 return std::nullopt;
             return Hesap{(d - *c) / a, {{"a", a}, {"c", *c}, {"x", (d - *c) / a}}};
         },
         {{"a", {2, 9}}, {"c", {-15, 15}}, {"x", {-10, 12}}}},
        {11,
         R"(^x² − (\d+)x \+ (\d+) = 0 denkleminin büyük kökü kaçtır\?$)",
         R"(^What is the larger root of x² − (\d+)x \+ (\d+) = 0\?$)",
         [](const QStringList& g) -> std::optional<Hesap> {
             const qint64 toplam = n(g[1]);
             const qint64 carpim = n(g[2]);
             // The roots are (s ± √(s² − 4p))/2. For example, "x² − 7x + 12" has discriminant 1, a
             // larger root of 4 and a smaller root of 3. A zero root of the discriminant, or a
             // parity mismatch, fails.
             const auto kok = tamKok(toplam * toplam - 4 * carpim);
             if (!kok || *kok == 0 || (toplam + *kok) % 2 != 0)
                 return std::nullopt;  // no double root, and whole roots only
             const qint64 buyuk = (toplam + *kok) / 2;
             return Hesap{buyuk, {{"buyuk", buyuk}, {"kucuk", toplam - buyuk}}};
         },
         {{"buyuk", {2, 9}}, {"kucuk", {1, 8}}}},
        {12,
         R"(^f\(x\) = (\d+)x² ([−+]) (\d+)x ise f'\((\d+)\) kaçtır\?$)",
         R"(^If f\(x\) = (\d+)x² ([−+]) (\d+)x, what is f'\((\d+)\)\?$)",
         [](const QStringList& g) -> std::optional<Hesap> {
             const qint64 a = n(g[1]);
             const auto b = isaretli(g[2], g[3]);
             const qint64 c = n(g[4]);
             if (!b)
                 return std::nullopt;
             // f'(x) = 2ax + b. For example, 3x² − 2x at x = 4 gives 24 − 2 = 22. A "+ 0x" term
             // passes isaretli with b = 0.
             return Hesap{2 * a * c + *b, {{"a", a}, {"b", *b}, {"c", c}}};
         },
         {{"a", {2, 9}}, {"b", {-5, 5}}, {"c", {1, 6}}}},
        {13,
         R"(^(\d+) tabanında (\d+) sayısının logaritması kaçtır\?$)",
         R"(^What is the base-(\d+) logarithm of (\d+)\?$)",
         [](const QStringList& g) -> std::optional<Hesap> {
             const qint64 taban = n(g[1]);
             qint64 x = n(g[2]);
             if (!QSet<qint64>{2, 3, 5, 10}.contains(taban))
                 return std::nullopt;
             qint64 us = 0;
             // Divides the base out while it goes in. For example, base 2 and 32 reach 1 after
             // five steps, so the answer is 5; any other remainder of x fails.
             while (x > 1 && x % taban == 0) {
                 x /= taban;
                 ++us;
             }
             if (x != 1)
                 return std::nullopt;
             return Hesap{us, {{"t", taban}, {"e", us}}};
         },
         {{"t", {2, 10}}, {"e", {2, 5}}}},
        {14,
         R"(^İlk terimi (\d+), ortak farkı (\d+) olan aritmetik dizinin (\d+)\. terimi kaçtır\?$)",
         R"(^An arithmetic sequence has first term (\d+) and common difference (\d+)\. What is term number (\d+)\?$)",
         [](const QStringList& g) -> std::optional<Hesap> {
             qint64 terim = n(g[1]);
             // Adds d exactly n − 1 times. For example, a = 3, d = 4 and n = 10 give 39.
             for (qint64 i = 1; i < n(g[3]); ++i)
                 terim += n(g[2]);
             return Hesap{terim, {{"a", n(g[1])}, {"d", n(g[2])}, {"n", n(g[3])}}};
         },
         {{"a", {1, 15}}, {"d", {2, 7}}, {"n", {8, 15}}}},
        {15,
         R"(^Örüntüyü tamamla: (\d+), (\d+), (\d+), (\d+), \.\.\.$)",
         R"(^Complete the pattern: (\d+), (\d+), (\d+), (\d+), \.\.\.$)",
         [](const QStringList& g) -> std::optional<Hesap> {
             // All three differences must match, and the answer adds the same d once more.
             const qint64 d = n(g[2]) - n(g[1]);
             if (n(g[3]) - n(g[2]) != d || n(g[4]) - n(g[3]) != d)
                 return std::nullopt;
             return Hesap{n(g[4]) + d, {{"a", n(g[1])}, {"d", d}}};
         },
         {{"a", {1, 20}}, {"d", {2, 9}}}},
        {16,
         R"(^(\d+) ve (\d+) sayılarının EBOB'u kaçtır\?$)",
         R"(^What is the greatest common divisor of (\d+) and (\d+)\?$)",
         [](const QStringList& g) -> std::optional<Hesap> {
             // Only the gcd is recorded as a draw; the two numbers themselves are not checked
             // against a range.
             const qint64 k = ebob(n(g[1]), n(g[2]));
             return Hesap{k, {{"k", k}}};
         },
         {{"k", {2, 8}}}},
        {17,
         R"(^(\d+) ve (\d+) sayılarının EKOK'u kaçtır\?$)",
         R"(^What is the least common multiple of (\d+) and (\d+)\?$)",
         [](const QStringList& g) -> std::optional<Hesap> {
             const qint64 a = n(g[1]);
             const qint64 b = n(g[2]);
             // Counts up from the larger number to the first common multiple; for example, 4 and 6
             // reach 12. Only their gcd is recorded.
             qint64 ekok = std::max(a, b);
             while (ekok % a != 0 || ekok % b != 0)
                 ++ekok;
             return Hesap{ekok, {{"k", ebob(a, b)}}};
         },
         {{"k", {1, 4}}}},
        {18,
         R"(^Dik kenarları (\d+) ve (\d+) olan dik üçgenin hipotenüsü kaçtır\?$)",
         R"(^A right triangle has legs (\d+) and (\d+)\. What is the hypotenuse\?$)",
         [](const QStringList& g) -> std::optional<Hesap> {
             const qint64 a = n(g[1]);
             const qint64 b = n(g[2]);
             // For example, legs 6 and 8 give 100 and a hypotenuse of 10, with k = 2 and kisa 6. A
             // sum that is not a square fails.
             const auto c = tamKok(a * a + b * b);
             if (!c)
                 return std::nullopt;
             return Hesap{*c, {{"k", ebob(a, b)}, {"kisa", std::min(a, b)}}};
         },
         {{"k", {1, 4}}, {"kisa", {3, 32}}}},
        {19,
         R"(^(\d+)! = \?$)",
         nullptr,
         [](const QStringList& g) -> std::optional<Hesap> {
             qint64 f = 1;
             // Multiplies n down to 2, so n from 4 to 7 gives 24 up to 5040.
             for (qint64 i = n(g[1]); i > 1; --i)
                 f *= i;
             return Hesap{f, {{"n", n(g[1])}}};
         },
         {{"n", {4, 7}}}},
        {20,
         R"(^C\((\d+), 2\) kaçtır\?$)",
         R"(^What is C\((\d+), 2\)\?$)",
         [](const QStringList& g) -> std::optional<Hesap> {
             // Counts the pairs one by one.
             qint64 ciftler = 0;
             // For example, n = 5 counts 4+3+2+1 = 10 pairs.
             for (qint64 i = 0; i < n(g[1]); ++i)
                 for (qint64 j = i + 1; j < n(g[1]); ++j)
                     ++ciftler;
             return Hesap{ciftler, {{"n", n(g[1])}}};
         },
         {{"n", {5, 12}}}},
    };
}

// Country | capital in Turkish, country as asked | capital in English, by level.
const char* const baskentler[3] = {
    R"(Türkiye|Ankara|Turkey|Ankara
Fransa|Paris|France|Paris
Almanya|Berlin|Germany|Berlin
İtalya|Roma|Italy|Rome
İspanya|Madrid|Spain|Madrid
İngiltere|Londra|the United Kingdom|London
Japonya|Tokyo|Japan|Tokyo
Çin|Pekin|China|Beijing
Rusya|Moskova|Russia|Moscow
ABD|Washington|the United States|Washington, D.C.
Mısır|Kahire|Egypt|Cairo
Yunanistan|Atina|Greece|Athens
Kanada|Ottawa|Canada|Ottawa
Brezilya|Brasília|Brazil|Brasília
Hindistan|Yeni Delhi|India|New Delhi)",
    R"(Avustralya|Canberra|Australia|Canberra
Arjantin|Buenos Aires|Argentina|Buenos Aires
Güney Kore|Seul|South Korea|Seoul
Suudi Arabistan|Riyad|Saudi Arabia|Riyadh
İran|Tahran|Iran|Tehran
Irak|Bağdat|Iraq|Baghdad
Polonya|Varşova|Poland|Warsaw
Hollanda|Amsterdam|the Netherlands|Amsterdam
Belçika|Brüksel|Belgium|Brussels
İsviçre|Bern|Switzerland|Bern
Avusturya|Viyana|Austria|Vienna
Portekiz|Lizbon|Portugal|Lisbon
İsveç|Stockholm|Sweden|Stockholm
Norveç|Oslo|Norway|Oslo
Meksika|Mexico City|Mexico|Mexico City
Azerbaycan|Bakü|Azerbaijan|Baku
Pakistan|İslamabad|Pakistan|Islamabad
Endonezya|Cakarta|Indonesia|Jakarta
Ukrayna|Kiev|Ukraine|Kyiv
Romanya|Bükreş|Romania|Bucharest)",
    R"(Kazakistan|Astana|Kazakhstan|Astana
Yeni Zelanda|Wellington|New Zealand|Wellington
Peru|Lima|Peru|Lima
Kolombiya|Bogota|Colombia|Bogotá
Şili|Santiago|Chile|Santiago
Nijerya|Abuja|Nigeria|Abuja
Kenya|Nairobi|Kenya|Nairobi
Etiyopya|Addis Ababa|Ethiopia|Addis Ababa
Tayland|Bangkok|Thailand|Bangkok
Vietnam|Hanoi|Vietnam|Hanoi
Filipinler|Manila|the Philippines|Manila
Bangladeş|Dakka|Bangladesh|Dhaka
Nepal|Katmandu|Nepal|Kathmandu
Macaristan|Budapeşte|Hungary|Budapest
Çekya|Prag|Czechia|Prague
Finlandiya|Helsinki|Finland|Helsinki
Danimarka|Kopenhag|Denmark|Copenhagen
İrlanda|Dublin|Ireland|Dublin
Türkmenistan|Aşkabat|Turkmenistan|Ashgabat
Gürcistan|Tiflis|Georgia|Tbilisi
Cezayir|Cezayir|Algeria|Algiers
Fas|Rabat|Morocco|Rabat
Libya|Trablus|Libya|Tripoli)",
};

struct Baskent {
    QString trUlke, trBaskent, enUlke, enBaskent;
};

// Splits a level's text into lines, and each line on '|' into the four fields in table order.
std::vector<Baskent> baskentTablosu(int seviye)
{
    std::vector<Baskent> sonuc;
    for (const QString& satir : q(baskentler[seviye]).split(QLatin1Char('\n'))) {
        const QStringList p = satir.split(QLatin1Char('|'));
        sonuc.push_back({p[0], p[1], p[2], p[3]});
    }
    return sonuc;
}

// The answer to "… is the capital of which country?" names the country without its article.
QString ulkeCevabi(const QString& sorulan)
{
    static const QHash<QString, QString> makalesiz{
        {QStringLiteral("the United Kingdom"), QStringLiteral("United Kingdom")},
        {QStringLiteral("the United States"), QStringLiteral("United States")},
        {QStringLiteral("the Netherlands"), QStringLiteral("Netherlands")},
        {QStringLiteral("the Philippines"), QStringLiteral("Philippines")},
    };
    // Only the four names that start with "the" change; every other country name comes back as
    // given.
    return makalesiz.value(sorulan, sorulan);
}

// Symbols by atomic number, 1 to 92.
const char* const periyodikTablo =
    "H He Li Be B C N O F Ne Na Mg Al Si P S Cl Ar K Ca Sc Ti V Cr Mn Fe Co Ni Cu Zn Ga Ge As Se Br Kr Rb Sr Y "
    "Zr Nb Mo Tc Ru Rh Pd Ag Cd In Sn Sb Te I Xe Cs Ba La Ce Pr Nd Pm Sm Eu Gd Tb Dy Ho Er Tm Yb Lu Hf Ta W Re "
    "Os Ir Pt Au Hg Tl Pb Bi Po At Rn Fr Ra Ac Th Pa U";

int atomNumarasi(const QString& sembol)
{
    // Returns the position in the space-separated list plus one, so "H" is 1 and "U" is 92. An
    // unknown symbol gives 0, because indexOf returns −1.
    return static_cast<int>(q(periyodikTablo).split(QLatin1Char(' ')).indexOf(sembol)) + 1;
}

// Symbol, Turkish name, English name.
const char* const elementAdlari =
    "H Hidrojen Hydrogen|He Helyum Helium|C Karbon Carbon|N Azot Nitrogen|O Oksijen Oxygen|Na Sodyum Sodium|"
    "Fe Demir Iron|Au Altın Gold|Ag Gümüş Silver|Cu Bakır Copper|Ca Kalsiyum Calcium|Cl Klor Chlorine|"
    "Li Lityum Lithium|Be Berilyum Beryllium|B Bor Boron|F Flor Fluorine|Ne Neon Neon|Mg Magnezyum Magnesium|"
    "Al Alüminyum Aluminium|Si Silisyum Silicon|P Fosfor Phosphorus|S Kükürt Sulfur|K Potasyum Potassium|"
    "Zn Çinko Zinc|Hg Cıva Mercury|Pb Kurşun Lead|Sn Kalay Tin|U Uranyum Uranium|I İyot Iodine|Ni Nikel Nickel|"
    "Ti Titanyum Titanium|Pt Platin Platinum";

struct ElementAdi {
    QString sembol, tr, en;
};

// Splits entries on '|' and fields on single spaces. The first twelve entries form the
// middle-school pool that the element test expects.
std::vector<ElementAdi> elementTablosu()
{
    std::vector<ElementAdi> sonuc;
    for (const QString& satir : q(elementAdlari).split(QLatin1Char('|'))) {
        const QStringList p = satir.split(QLatin1Char(' '));
        sonuc.push_back({p[0], p[1], p[2]});
    }
    return sonuc;
}

// Compiled once per literal: the loops match tens of thousands of questions.
const QRegularExpression& desen(const char* metin)
{
    // Keyed by the literal's address, not its text. std::map keeps its elements in place on
    // insertion, so references handed out earlier stay valid.
    static std::map<const char*, QRegularExpression> derlenmis;
    auto it = derlenmis.find(metin);
    if (it == derlenmis.end())
        it = derlenmis.emplace(metin, QRegularExpression(q(metin))).first;
    return it->second;
}

}  // namespace

TEST(TamdalUreticileri, ListOrderNamesAndCategoryPaths)
{
    struct Satir {
        const char* trAd;
        const char* enAd;
        const char* trKat;
        const char* enKat;
    };
    // Fixes the 37 rows, their order and their paths in both languages. Other tests pick
    // generators by these 1-based rows, such as 21 + 2·level for capitals.
    const Satir beklenen[] = {
        {"Toplama", "Addition", "Matematik›İlkokul", "Math›Primary"},
        {"Çıkarma", "Subtraction", "Matematik›İlkokul", "Math›Primary"},
        {"Çarpma", "Multiplication", "Matematik›İlkokul", "Math›Primary"},
        {"Bölme", "Division", "Matematik›İlkokul", "Math›Primary"},
        {"Yüzde", "Percent", "Matematik›Ortaokul", "Math›Middle school"},
        {"Üslü sayılar", "Powers", "Matematik›Ortaokul", "Math›Middle school"},
        {"Tam sayılar", "Integers", "Matematik›Ortaokul", "Math›Middle school"},
        {"Dikdörtgenin alanı", "Rectangle area", "Matematik›Ortaokul", "Math›Middle school"},
        {"Aritmetik ortalama", "Mean", "Matematik›Ortaokul", "Math›Middle school"},
        {"Birinci derece denklem", "Linear equation", "Matematik›Lise", "Math›High school"},
        {"İkinci derece denklem", "Quadratic equation", "Matematik›Lise", "Math›High school"},
        {"Türev", "Derivative", "Matematik›Lise", "Math›High school"},
        {"Logaritma", "Logarithm", "Matematik›Lise", "Math›High school"},
        {"Aritmetik dizi", "Arithmetic sequence", "Matematik›Lise", "Math›High school"},
        {"Sayı örüntüsü", "Number pattern", "Matematik›İlkokul", "Math›Primary"},
        {"EBOB", "Greatest common divisor", "Matematik›Ortaokul", "Math›Middle school"},
        {"EKOK", "Least common multiple", "Matematik›Ortaokul", "Math›Middle school"},
        {"Pisagor", "Pythagorean theorem", "Matematik›Lise", "Math›High school"},
        {"Faktöriyel", "Factorial", "Matematik›Lise", "Math›High school"},
        {"Kombinasyon", "Combinations", "Matematik›Lise", "Math›High school"},
        {"Ülke → Başkent", "Country → Capital", "Coğrafya›İlkokul", "Geography›Primary"},
        {"Başkent → Ülke", "Capital → Country", "Coğrafya›İlkokul", "Geography›Primary"},
        {"Ülke → Başkent", "Country → Capital", "Coğrafya›Ortaokul", "Geography›Middle school"},
        {"Başkent → Ülke", "Capital → Country", "Coğrafya›Ortaokul", "Geography›Middle school"},
        {"Ülke → Başkent", "Country → Capital", "Coğrafya›Lise", "Geography›High school"},
        {"Başkent → Ülke", "Capital → Country", "Coğrafya›Lise", "Geography›High school"},
        {"Element sembolü", "Element symbol", "Kimya›Ortaokul", "Chemistry›Middle school"},
        {"Sembolden element", "Name the element", "Kimya›Ortaokul", "Chemistry›Middle school"},
        {"Element sembolü", "Element symbol", "Kimya›Lise", "Chemistry›High school"},
        {"Sembolden element", "Name the element", "Kimya›Lise", "Chemistry›High school"},
        {"Atom numarası", "Atomic number", "Kimya›Lise", "Chemistry›High school"},
        {"Türkçe → İngilizce", "Turkish → English", "Kelime Çevirme›İlkokul", "Word Translation›Primary"},
        {"İngilizce → Türkçe", "English → Turkish", "Kelime Çevirme›İlkokul", "Word Translation›Primary"},
        {"Türkçe → İngilizce", "Turkish → English", "Kelime Çevirme›Ortaokul", "Word Translation›Middle school"},
        {"İngilizce → Türkçe", "English → Turkish", "Kelime Çevirme›Ortaokul", "Word Translation›Middle school"},
        {"Türkçe → İngilizce", "Turkish → English", "Kelime Çevirme›Lise", "Word Translation›High school"},
        {"İngilizce → Türkçe", "English → Turkish", "Kelime Çevirme›Lise", "Word Translation›High school"},
    };
    const auto& liste = tamdalUreticiler();
    ASSERT_EQ(liste.size(), std::size(beklenen));
    for (std::size_t i = 0; i < liste.size(); ++i) {
        EXPECT_EQ(liste[i].trAd, q(beklenen[i].trAd)) << "row " << i + 1;
        EXPECT_EQ(liste[i].enAd, q(beklenen[i].enAd)) << "row " << i + 1;
        EXPECT_EQ(liste[i].trKat, q(beklenen[i].trKat)) << "row " << i + 1;
        EXPECT_EQ(liste[i].enKat, q(beklenen[i].enKat)) << "row " << i + 1;
    }
    // A second call must return the very same object.
    EXPECT_EQ(&tamdalUreticiler(), &liste) << "built once";
}

TEST(TamdalUreticileri, FilterComparesThePathInTheLanguageAskedFor)
{
    struct Durum {
        std::optional<const char*> kategori;
        bool tr;
        std::vector<int> siralar;  // 1-based rows
    };
    // Rows 1 to 37 are the whole list, and rows 1 to 20 are the math generators.
    std::vector<int> hepsi(37);
    std::iota(hepsi.begin(), hepsi.end(), 1);
    std::vector<int> matematik(20);
    std::iota(matematik.begin(), matematik.end(), 1);
    // The filter matches whole path segments in the language the flag gives, not the device's
    // language. "Math" finds nothing in Turkish, and a name's prefix ("Kelime"), a path ending in
    // '›' or the empty path finds nothing.
    const Durum durumlar[] = {
        {std::nullopt, true, hepsi},
        {std::nullopt, false, hepsi},
        {"Matematik", true, matematik},
        {"Math", false, matematik},
        {"Math", true, {}},
        {"Matematik", false, {}},
        {"Matematik›İlkokul", true, {1, 2, 3, 4, 15}},
        {"Math›Middle school", false, {5, 6, 7, 8, 9, 16, 17}},
        {"Matematik›Lise", true, {10, 11, 12, 13, 14, 18, 19, 20}},
        {"Kimya›İlkokul", true, {}},
        {"Kimya", true, {27, 28, 29, 30, 31}},
        {"Chemistry›High school", false, {29, 30, 31}},
        {"Coğrafya", true, {21, 22, 23, 24, 25, 26}},
        {"Word Translation›Primary", false, {32, 33}},
        {"Kelime", true, {}},
        {"Matematik›", true, {}},
        {"", true, {}},
    };
    for (const Durum& d : durumlar) {
        const std::optional<QString> kategori = d.kategori ? std::optional<QString>(q(*d.kategori)) : std::nullopt;
        std::vector<int> bulunan;
        for (const SoruUretici& u : tamdalUreticileri(kategori, d.tr)) {
            for (std::size_t i = 0; i < tamdalUreticiler().size(); ++i) {
                // Name and path together pick one row, since the same name recurs at several
                // levels.
                if (tamdalUreticiler()[i].trAd == u.trAd && tamdalUreticiler()[i].trKat == u.trKat)
                    bulunan.push_back(static_cast<int>(i) + 1);
            }
        }
        EXPECT_EQ(bulunan, d.siralar) << (d.kategori ? *d.kategori : "none") << (d.tr ? " tr" : " en");
    }
}

TEST(TamdalUreticileri, MathematicsAnswersFollowFromTheQuestionTextInBothLanguages)
{
    for (const Kalip& k : matematikKaliplari()) {
        const SoruUretici& u = uretici(k.sira);
        const QRegularExpression& trDesen = desen(k.tr);
        const QRegularExpression& enDesen = desen(k.en ? k.en : k.tr);
        Hatalar hatalar;
        std::map<std::string, std::pair<qint64, qint64>> gorulen;
        for (int tohum = 0; tohum < tohumSayisi; ++tohum) {
            std::optional<Hesap> onceki;
            for (const bool tr : {true, false}) {
                // A fresh generator per language means both languages see the same stream of draws
                // and must agree on every value.
                Rastgele r(static_cast<quint64>(tohum));
                const TamdalSorusu soru = tamdalUret(u, tr, r);
                const QString yer = soru.soru + QStringLiteral(" → ") + soru.cevap;
                if (soru.kategori != (tr ? u.trKat : u.enKat))
                    hatalar.ekle(QStringLiteral("category ") + soru.kategori);
                const auto e = (tr ? trDesen : enDesen).match(soru.soru);
                if (!e.hasMatch()) {
                    hatalar.ekle(QStringLiteral("unexpected wording: ") + yer);
                    continue;
                }
                const auto hesap = k.hesapla(e.capturedTexts());
                if (!hesap) {
                    hatalar.ekle(QStringLiteral("not a valid question: ") + yer);
                    continue;
                }
                // The answer must be exactly QString::number of the recomputed value: plain
                // digits, an ASCII '-', and no thousands dots.
                if (soru.cevap != QString::number(hesap->cevap))
                    hatalar.ekle(QStringLiteral("wrong answer: ") + yer);
                // Both languages make the same draws.
                if (onceki && onceki->degerler != hesap->degerler)
                    hatalar.ekle(QStringLiteral("the languages drew differently: ") + yer);
                onceki = hesap;
                for (const auto& [ad, deger] : hesap->degerler) {
                    // try_emplace starts a name's range at its first value, and later values widen
                    // it.
                    auto [it, yeni] = gorulen.try_emplace(ad, deger, deger);
                    it->second.first = std::min(it->second.first, deger);
                    it->second.second = std::max(it->second.second, deger);
                }
            }
        }
        EXPECT_TRUE(hatalar.bos()) << u.enAd << ": " << hatalar.ozet();
        // Equality means every range end was reached within the thousand seeds, in one language or
        // the other.
        EXPECT_EQ(gorulen, k.araliklar) << u.enAd << ": the drawn ranges";
    }
}

TEST(TamdalUreticileri, MathematicsEdgeCases)
{
    // Returns the first generated question over the seeds that meets the condition, or nullopt if
    // none does.
    const auto ilk = [](int sira, bool tr, const std::function<bool(const TamdalSorusu&)>& kosul) {
        for (int tohum = 0; tohum < tohumSayisi; ++tohum) {
            Rastgele r(static_cast<quint64>(tohum));
            const TamdalSorusu s = tamdalUret(uretici(sira), tr, r);
            if (kosul(s))
                return std::optional<TamdalSorusu>(s);
        }
        return std::optional<TamdalSorusu>();
    };

    // Seed 42 gives an English addition with two two-digit operands and the English path.
    Rastgele r(42);
    const TamdalSorusu toplama = tamdalUret(uretici(1), false, r);
    EXPECT_TRUE(desen(R"(^\d\d \+ \d\d = \?$)").match(toplama.soru).hasMatch()) << toplama.soru;
    EXPECT_EQ(toplama.kategori, q("Math›Primary"));

    // A zero linear term is written "+ 0x" and drops out of the derivative.
    const auto turev = ilk(12, true, [](const TamdalSorusu& s) { return s.soru.contains(q(" + 0x ise")); });
    ASSERT_TRUE(turev);
    const auto t = desen(R"(^f\(x\) = (\d+)x² \+ 0x ise f'\((\d+)\) kaçtır\?$)").match(turev->soru);
    ASSERT_TRUE(t.hasMatch()) << turev->soru;
    // The answer is 2ac with the zero term gone; for example, 3x² + 0x at x = 2 gives 12.
    EXPECT_EQ(turev->cevap, QString::number(2 * n(t.captured(1)) * n(t.captured(2))));

    // Negative values are written with "-"; the signed term uses "− ".
    const auto denklem =
        ilk(10, false, [](const TamdalSorusu& s) { return s.soru.contains(q("− ")) && s.soru.contains(q("= -")); });
    ASSERT_TRUE(denklem);
    const auto negatifCevap = ilk(10, true, [](const TamdalSorusu& s) { return s.cevap.startsWith(u'-'); });
    ASSERT_TRUE(negatifCevap);
    const auto tamSayi = ilk(7, true, [](const TamdalSorusu& s) { return s.cevap.startsWith(u'-'); });
    ASSERT_TRUE(tamSayi);
    // None of the three may use "−" in the answer or right after "= ".
    for (const TamdalSorusu* s : {&*denklem, &*negatifCevap, &*tamSayi}) {
        EXPECT_FALSE(s->cevap.contains(q("−"))) << s->cevap;
        EXPECT_FALSE(s->soru.contains(q("= −"))) << s->soru;
    }
}

TEST(TamdalUreticileri, CapitalsAgreeWithAReferenceTableAtEveryLevel)
{
    for (int seviye = 0; seviye < 3; ++seviye) {
        const auto tablo = baskentTablosu(seviye);
        QHash<QString, const Baskent*> trUlke, enUlke, trBaskent, enBaskent;
        for (const Baskent& b : tablo) {
            trUlke.insert(b.trUlke, &b);
            enUlke.insert(b.enUlke, &b);
            trBaskent.insert(b.trBaskent, &b);
            enBaskent.insert(b.enBaskent, &b);
        }
        // Row 21 + 2·level asks for a capital, and row 22 + 2·level asks for a country.
        const SoruUretici& ulkeden = uretici(21 + 2 * seviye);
        const SoruUretici& baskentten = uretici(22 + 2 * seviye);
        Hatalar hatalar;
        QSet<const Baskent*> ulkedenGorulen, baskenttenGorulen;
        for (int tohum = 0; tohum < tohumSayisi; ++tohum) {
            // Both languages are generated from the same seed, so they must name the same entry of
            // the reference table.
            const auto uret = [&](const SoruUretici& u, bool tr) {
                Rastgele r(static_cast<quint64>(tohum));
                return tamdalUret(u, tr, r);
            };
            const TamdalSorusu trSoru = uret(ulkeden, true);
            const TamdalSorusu enSoru = uret(ulkeden, false);
            const auto trE = desen(R"(^(.+) ülkesinin başkenti neresidir\?$)").match(trSoru.soru);
            const auto enE = desen(R"(^What is the capital of (.+)\?$)").match(enSoru.soru);
            // A wording or name that is not found gives null, which is recorded as a failure.
            const Baskent* b = trE.hasMatch() ? trUlke.value(trE.captured(1)) : nullptr;
            if (!b || trSoru.cevap != b->trBaskent || !enE.hasMatch() || enUlke.value(enE.captured(1)) != b ||
                enSoru.cevap != b->enBaskent)
                hatalar.ekle(trSoru.soru + QStringLiteral(" → ") + trSoru.cevap + QStringLiteral(" / ") + enSoru.soru +
                             QStringLiteral(" → ") + enSoru.cevap);
            ulkedenGorulen.insert(b);

            const TamdalSorusu trTers = uret(baskentten, true);
            const TamdalSorusu enTers = uret(baskentten, false);
            const auto trT = desen(R"(^(.+) hangi ülkenin başkentidir\?$)").match(trTers.soru);
            const auto enT = desen(R"(^(.+) is the capital of which country\?$)").match(enTers.soru);
            const Baskent* c = trT.hasMatch() ? trBaskent.value(trT.captured(1)) : nullptr;
            // In English, the expected country is the article-free form from ulkeCevabi.
            if (!c || trTers.cevap != c->trUlke || !enT.hasMatch() || enBaskent.value(enT.captured(1)) != c ||
                enTers.cevap != ulkeCevabi(c->enUlke))
                hatalar.ekle(trTers.soru + QStringLiteral(" → ") + trTers.cevap + QStringLiteral(" / ") + enTers.soru +
                             QStringLiteral(" → ") + enTers.cevap);
            baskenttenGorulen.insert(c);
        }
        EXPECT_TRUE(hatalar.bos()) << "level " << seviye << ": " << hatalar.ozet();
        // Every country of the level comes up, and no other.
        EXPECT_EQ(ulkedenGorulen.size(), static_cast<qsizetype>(tablo.size())) << "level " << seviye;
        EXPECT_EQ(baskenttenGorulen.size(), static_cast<qsizetype>(tablo.size())) << "level " << seviye;
        // tamdalUlkeler must have the table's size at each level: 15, 20 and 23.
        EXPECT_EQ(tamdalUlkeler(seviye).size(), tablo.size());
    }
}

TEST(TamdalUreticileri, CapitalToCountryInEnglishDropsTheArticle)
{
    // Keyed by question text across the three levels. A capital asked again overwrites its entry
    // with the same answer.
    QHash<QString, QString> cevaplar;
    for (int seviye = 0; seviye < 3; ++seviye) {
        for (int tohum = 0; tohum < tohumSayisi; ++tohum) {
            Rastgele r(static_cast<quint64>(tohum));
            const TamdalSorusu s = tamdalUret(uretici(22 + 2 * seviye), false, r);
            cevaplar.insert(s.soru, s.cevap);
        }
    }
    EXPECT_EQ(cevaplar.value(q("London is the capital of which country?")), q("United Kingdom"));
    EXPECT_EQ(cevaplar.value(q("Washington, D.C. is the capital of which country?")), q("United States"));
    EXPECT_EQ(cevaplar.value(q("Manila is the capital of which country?")), q("Philippines"));
    EXPECT_EQ(cevaplar.value(q("Amsterdam is the capital of which country?")), q("Netherlands"));
    // A name without an article comes back unchanged.
    EXPECT_EQ(cevaplar.value(q("Algiers is the capital of which country?")), q("Algeria"));
}

TEST(TamdalUreticileri, ElementsAgreeWithThePeriodicTable)
{
    // Guards the table itself: "U" must be the 92nd symbol.
    ASSERT_EQ(atomNumarasi(QStringLiteral("U")), 92);
    QHash<QString, ElementAdi> sembolle, trAdla, enAdla;
    for (const ElementAdi& e : elementTablosu()) {
        sembolle.insert(e.sembol, e);
        trAdla.insert(e.tr, e);
        // English names are keyed in lower case, the form the English questions use.
        enAdla.insert(e.en.toLower(), e);
    }
    // These are the first twelve entries of elementAdlari, the pool of the middle-school rows.
    const QSet<QString> birinciHavuz{"H", "He", "C", "N", "O", "Na", "Fe", "Au", "Ag", "Cu", "Ca", "Cl"};
    QSet<QString> tumSemboller;
    for (const ElementAdi& e : elementTablosu())
        tumSemboller.insert(e.sembol);

    struct ElementKalibi {
        int sira;
        const char* tr;
        const char* en;
        int sorulan;  // which field the question names: 0 symbol, 1 Turkish name, 2 English name in lower case
        int cevap;    // 0 symbol, 1 Turkish name (Turkish), English name (English), 3 atomic number
    };
    const ElementKalibi kaliplar[] = {
        {27, R"(^(.+) elementinin sembolü nedir\?$)", R"(^What is the chemical symbol of (.+)\?$)", 1, 0},
        {29, R"(^(.+) elementinin sembolü nedir\?$)", R"(^What is the chemical symbol of (.+)\?$)", 1, 0},
        {28, R"(^Sembolü (.+) olan element hangisidir\?$)", R"(^Which element has the symbol (.+)\?$)", 0, 1},
        {30, R"(^Sembolü (.+) olan element hangisidir\?$)", R"(^Which element has the symbol (.+)\?$)", 0, 1},
        {31, R"(^(.+) elementinin atom numarası kaçtır\?$)", R"(^What is the atomic number of (.+)\?$)", 1, 3},
    };
    for (const ElementKalibi& k : kaliplar) {
        const SoruUretici& u = uretici(k.sira);
        // Middle-school rows draw from the first twelve entries, and high-school rows from all 32.
        const QSet<QString> havuz = u.trKat.endsWith(q("Ortaokul")) ? birinciHavuz : tumSemboller;
        Hatalar hatalar;
        QSet<QString> gorulen;
        for (int tohum = 0; tohum < tohumSayisi; ++tohum) {
            for (const bool tr : {true, false}) {
                Rastgele r(static_cast<quint64>(tohum));
                const TamdalSorusu s = tamdalUret(u, tr, r);
                const auto e = desen(tr ? k.tr : k.en).match(s.soru);
                std::optional<ElementAdi> el;
                if (e.hasMatch()) {
                    const QString ad = e.captured(1);
                    // The lookup goes by the field the row names. An English name counts only if
                    // it is already in lower case.
                    if (k.sorulan == 0 && sembolle.contains(ad))
                        el = sembolle.value(ad);
                    else if (k.sorulan == 1 && tr && trAdla.contains(ad))
                        el = trAdla.value(ad);
                    else if (k.sorulan == 1 && !tr && ad == ad.toLower() && enAdla.contains(ad))
                        el = enAdla.value(ad);
                }
                if (!el) {
                    hatalar.ekle(QStringLiteral("unknown element: ") + s.soru);
                    continue;
                }
                // Rows 27 and 29 answer with the symbol, rows 28 and 30 with the name in the
                // question's language, and row 31 with the atomic number in plain digits.
                const QString beklenen = k.cevap == 0   ? el->sembol
                                         : k.cevap == 3 ? QString::number(atomNumarasi(el->sembol))
                                         : tr           ? el->tr
                                                        : el->en;
                if (s.cevap != beklenen)
                    hatalar.ekle(s.soru + QStringLiteral(" → ") + s.cevap);
                gorulen.insert(el->sembol);
            }
        }
        EXPECT_TRUE(hatalar.bos()) << u.enAd << " " << u.enKat << ": " << hatalar.ozet();
        // Every element of the pool must come up, and none outside it.
        EXPECT_EQ(gorulen, havuz) << u.enAd << " " << u.enKat;
    }

    // Row 25 of the table in English, in lower case.
    bool civaSoruldu = false;
    for (int tohum = 0; tohum < tohumSayisi && !civaSoruldu; ++tohum) {
        Rastgele r(static_cast<quint64>(tohum));
        const TamdalSorusu s = tamdalUret(uretici(29), false, r);
        if (s.soru == q("What is the chemical symbol of mercury?")) {
            EXPECT_EQ(s.cevap, q("Hg"));
            civaSoruldu = true;
        }
    }
    EXPECT_TRUE(civaSoruldu);
}

TEST(TamdalUreticileri, WordTranslationsGoBothWaysOverEachLevelsPairs)
{
    // The word pairs per level are 40, 39 and 39.
    const std::size_t adetler[3] = {40, 39, 39};
    QSet<QString> trHepsi, enHepsi;
    for (int seviye = 0; seviye < 3; ++seviye) {
        const auto& kelimeler = tamdalKelimeler(seviye);
        ASSERT_EQ(kelimeler.size(), adetler[seviye]) << "level " << seviye;
        QHash<QString, QString> trdenEn, endenTr;
        for (const TamdalKelime& k : kelimeler) {
            trdenEn.insert(k.tr, k.en);
            endenTr.insert(k.en, k.tr);
            // A word asked twice could have two right answers.
            EXPECT_FALSE(trHepsi.contains(k.tr)) << k.tr;
            EXPECT_FALSE(enHepsi.contains(k.en)) << k.en;
            trHepsi.insert(k.tr);
            enHepsi.insert(k.en);
        }
        // Row 32 + 2·level asks Turkish to English, and row 33 + 2·level asks English to Turkish.
        const SoruUretici& trden = uretici(32 + 2 * seviye);
        const SoruUretici& enden = uretici(33 + 2 * seviye);
        Hatalar hatalar;
        QSet<QString> trGorulen, enGorulen;
        for (int tohum = 0; tohum < tohumSayisi; ++tohum) {
            const auto uret = [&](const SoruUretici& u, bool tr) {
                Rastgele r(static_cast<quint64>(tohum));
                return tamdalUret(u, tr, r);
            };
            const TamdalSorusu a = uret(trden, true);
            const TamdalSorusu b = uret(trden, false);
            const auto ae = desen(R"x(^"(.+)" kelimesinin İngilizcesi nedir\?$)x").match(a.soru);
            const auto be = desen(R"x(^What is the English word for "(.+)" \(Turkish\)\?$)x").match(b.soru);
            // Both languages must quote the same Turkish word and give the same answer: its
            // English pair from the level's table.
            if (!ae.hasMatch() || !be.hasMatch() || ae.captured(1) != be.captured(1) ||
                a.cevap != trdenEn.value(ae.captured(1)) || b.cevap != a.cevap)
                hatalar.ekle(a.soru + QStringLiteral(" → ") + a.cevap + QStringLiteral(" / ") + b.soru);
            trGorulen.insert(ae.captured(1));

            const TamdalSorusu c = uret(enden, true);
            const TamdalSorusu d = uret(enden, false);
            const auto ce = desen(R"x(^"(.+)" kelimesinin Türkçesi nedir\?$)x").match(c.soru);
            const auto de = desen(R"x(^What is the Turkish word for "(.+)"\?$)x").match(d.soru);
            // The reverse row quotes an English word and answers with its Turkish pair in both
            // languages.
            if (!ce.hasMatch() || !de.hasMatch() || ce.captured(1) != de.captured(1) ||
                c.cevap != endenTr.value(ce.captured(1)) || d.cevap != c.cevap)
                hatalar.ekle(c.soru + QStringLiteral(" → ") + c.cevap + QStringLiteral(" / ") + d.soru);
            enGorulen.insert(ce.captured(1));
        }
        EXPECT_TRUE(hatalar.bos()) << "level " << seviye << ": " << hatalar.ozet();
        // Each word of the level must be asked in each direction within the seeds.
        EXPECT_EQ(trGorulen.size(), static_cast<qsizetype>(kelimeler.size())) << "level " << seviye;
        EXPECT_EQ(enGorulen.size(), static_cast<qsizetype>(kelimeler.size())) << "level " << seviye;
    }
    struct Cift {
        int seviye;
        const char* tr;
        const char* en;
    };
    // Spot checks fix some pairs to their levels, with case kept as written, such as "Monday".
    for (const Cift& c : {Cift{0, "ağaç", "tree"}, Cift{0, "portakal", "orange"}, Cift{1, "hava durumu", "weather"},
                          Cift{1, "pazartesi", "Monday"}, Cift{1, "ilkbahar", "spring"}, Cift{2, "kanıt", "evidence"},
                          Cift{2, "keşfetmek", "discover"}}) {
        const auto& kelimeler = tamdalKelimeler(c.seviye);
        EXPECT_TRUE(std::any_of(kelimeler.begin(), kelimeler.end(), [&](const TamdalKelime& k) {
            return k.tr == q(c.tr) && k.en == q(c.en);
        })) << c.tr;
    }
}
