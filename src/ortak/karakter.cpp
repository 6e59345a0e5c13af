/*
 * Describes the avatar's features and packs a Karakter's values into one integer code and back.
 * The features up to sonTemelOzellik form a mixed-radix number over their counts. Gender, bottom
 * wear and its colour form a second group with radices 2, 4 and 6. The code is 100 + head + extra
 * × head combinations, which koddan reverses. izinliDegerler holds the per-gender exclusions for
 * sakal, sac, sapka and altKiyafet, and the gender methods and rastgele use them to keep a
 * character consistent.
 */
#include "ortak/karakter.h"

#include "altyapi/iceriyor.h"
#include "altyapi/rastgele.h"
#include "ortak/karakter_ozelligi.h"

#include <algorithm>

namespace {

using namespace karakter_ozelligi;

int sayisi(int ozellik)
{
    return karakterOzellikleri()[static_cast<std::size_t>(ozellik)].sayi;
}

qint64 carpim(int ilk, int son)
{
    qint64 sonuc = 1;
    for (int i = ilk; i <= son; ++i)
        sonuc *= sayisi(i);
    return sonuc;
}

// Combinations of the head features 0..12: the modulus of the base part.
qint64 _toplamTemel()
{
    // With the table's counts this is 8·4·6·5·12·10·8·9·6·5·5·6·6 = 44,789,760,000, computed once.
    static const qint64 deger = carpim(0, sonTemelOzellik);
    return deger;
}

// Combinations of gender, bottom wear and its colour.
qint64 _toplamEk()
{
    // 2 · 4 · 6 = 48 by the table.
    static const qint64 deger = carpim(sonTemelOzellik + 1, ozellikSayisi - 1);
    return deger;
}

bool uyar(int ozellik, int deger, int cins)
{
    return iceriyor(izinliDegerler(ozellik, cins), deger);
}

}  // namespace

const std::vector<KarakterOzellik>& karakterOzellikleri()
{
    static const std::vector<KarakterOzellik> liste{
        {QStringLiteral("Ten rengi"), 8, {}},
        {QStringLiteral("Yüz şekli"), 4,
         {QStringLiteral("Oval"), QStringLiteral("Yuvarlak"), QStringLiteral("Uzun"), QStringLiteral("Geniş")}},
        {QStringLiteral("Göz"), 6,
         {QStringLiteral("Nokta"), QStringLiteral("Büyük"), QStringLiteral("Gülen"), QStringLiteral("Uykulu"),
          QStringLiteral("Oval"), QStringLiteral("Parlak")}},
        {QStringLiteral("Kaş"), 5,
         {QStringLiteral("Yok"), QStringLiteral("Düz"), QStringLiteral("Çatık"), QStringLiteral("Kavisli"),
          QStringLiteral("Kalın")}},
        {QStringLiteral("Ağız"), 12,
         {QStringLiteral("Gülümseme"), QStringLiteral("Kahkaha"), QStringLiteral("Düz"), QStringLiteral("Şaşkın"),
          QStringLiteral("Yan gülüş"), QStringLiteral("Dil çıkaran"), QStringLiteral("Üzgün"),
          QStringLiteral("Ağlayan"), QStringLiteral("Kızgın"), QStringLiteral("Öpücük"),
          QStringLiteral("Diş gösteren"), QStringLiteral("Endişeli")}},
        {QStringLiteral("Saç"), 10,
         {QStringLiteral("Kel"), QStringLiteral("Kısa"), QStringLiteral("Uzun"), QStringLiteral("Kıvırcık"),
          QStringLiteral("At kuyruğu"), QStringLiteral("Topuz"), QStringLiteral("Mohawk"), QStringLiteral("Küt"),
          QStringLiteral("Dikenli"), QStringLiteral("Yan ayrık")}},
        {QStringLiteral("Saç rengi"), 8, {}},
        {QStringLiteral("Şapka"), 9,
         {QStringLiteral("Yok"), QStringLiteral("Kep"), QStringLiteral("Bere"), QStringLiteral("Silindir"),
          QStringLiteral("Hasır"), QStringLiteral("Kovboy"), QStringLiteral("Taç"), QStringLiteral("Kasket"),
          QStringLiteral("Başörtüsü")}},
        {QStringLiteral("Şapka / başörtüsü rengi"), 6, {}},
        {QStringLiteral("Gözlük"), 5,
         {QStringLiteral("Yok"), QStringLiteral("Yuvarlak"), QStringLiteral("Kare"), QStringLiteral("Güneş"),
          QStringLiteral("Küçük")}},
        {QStringLiteral("Sakal"), 5,
         {QStringLiteral("Yok"), QStringLiteral("Bıyık"), QStringLiteral("Keçi"), QStringLiteral("Tam sakal"),
          QStringLiteral("Kirli")}},
        {QStringLiteral("Kıyafet rengi"), 6, {}},
        {QStringLiteral("Zemin / pul rengi"), 6, {}},
        {QStringLiteral("Cinsiyet"), 2, {QStringLiteral("Kadın"), QStringLiteral("Erkek")}},
        {QStringLiteral("Alt kıyafet"), 4,
         {QStringLiteral("Pantolon"), QStringLiteral("Kısa pantolon"), QStringLiteral("Bol pantolon"),
          QStringLiteral("Etek")}},
        {QStringLiteral("Alt kıyafet rengi"), 6, {}},
    };
    return liste;
}

Karakter::Karakter(const std::vector<int>& verilen)
    : degerler(ozellikSayisi, 0)
{
    for (int i = 0; i < ozellikSayisi; ++i) {
        const auto u = static_cast<std::size_t>(i);
        // Missing entries stay 0 and extra ones are ignored; each given value is clamped, so {20}
        // sets the first feature to 7.
        if (u < verilen.size())
            degerler[u] = std::clamp(verilen[u], 0, sayisi(i) - 1);
    }
}

std::optional<Karakter> Karakter::koddan(qint64 kod)
{
    if (kod < 100)
        return std::nullopt;
    const qint64 n = kod - 100;
    // The remainder is the head number and the quotient the extra digits; a code past
    // enBuyukAvatarKodu still decodes, its extra digits taken modulo 2, 4 and 6.
    qint64 temel = n % _toplamTemel();
    const qint64 ek = n / _toplamTemel();
    std::vector<int> d(ozellikSayisi, 0);
    d[cinsiyet] = static_cast<int>(ek % 2);
    d[altKiyafet] = static_cast<int>((ek / 2) % 4);
    d[altRenk] = static_cast<int>((ek / 8) % 6);
    // Head digits are peeled from the last head feature down, mirroring kod(): 101 gives n = 1 and
    // only the feature at sonTemelOzellik set to 1.
    for (int i = sonTemelOzellik; i >= 0; --i) {
        d[static_cast<std::size_t>(i)] = static_cast<int>(temel % sayisi(i));
        temel /= sayisi(i);
    }
    return Karakter(d);
}

qint64 Karakter::kod() const
{
    qint64 temel = 0;
    for (int i = 0; i <= sonTemelOzellik; ++i)
        temel = temel * sayisi(i) + degerler[static_cast<std::size_t>(i)];
    // Gender is the lowest extra digit, then bottom wear (×2), then its colour (×8), the order
    // koddan reads them back; all values 0 give code 100.
    const qint64 ek = degerler[cinsiyet] + 2 * degerler[altKiyafet] + 8 * degerler[altRenk];
    return 100 + temel + ek * _toplamTemel();
}

void Karakter::zeminRengi(int renk)
{
    degerler[zemin] = std::clamp(renk, 0, sayisi(zemin) - 1);
}

void Karakter::cinsiyetTahmin()
{
    const int g = degerler[cinsiyet];
    const auto hepsiUyar = [this](int cins) {
        return uyar(sakal, degerler[sakal], cins) && uyar(sac, degerler[sac], cins)
            && uyar(sapka, degerler[sapka], cins);
    };
    // The gender is kept when beard, hair and hat all fit it, switched when they all fit the
    // other, and otherwise left as is: gender 0 with beard 1 and hat 8 fits neither and stays.
    if (hepsiUyar(g))
        return;
    if (hepsiUyar(1 - g))
        degerler[cinsiyet] = 1 - g;
}

void Karakter::cinsiyeteUydur()
{
    for (const int ozellik : {sakal, sac, sapka, altKiyafet}) {
        const auto izinli = izinliDegerler(ozellik, degerler[cinsiyet]);
        int& deger = degerler[static_cast<std::size_t>(ozellik)];
        if (iceriyor(izinli, deger))
            continue;
        // Hair prefers value 1, which neither gender excludes; other features fall back to their
        // first allowed value, which is 0 for every exclusion shown.
        if (ozellik == sac && iceriyor(izinli, 1))
            deger = 1;
        else if (ozellik == sac && iceriyor(izinli, 2))
            deger = 2;
        else
            deger = izinli.front();
    }
}

void Karakter::cinsiyetVarsayilani(int cins)
{
    // cins outside 0..1 is clamped, so 5 gives the male defaults.
    const bool erkek = std::clamp(cins, 0, 1) == 1;
    degerler[cinsiyet] = erkek ? 1 : 0;
    degerler[goz] = 2;
    degerler[kas] = 3;
    degerler[agiz] = 0;
    degerler[sapka] = 0;
    degerler[gozluk] = 0;
    degerler[sakal] = 0;
    degerler[sac] = erkek ? 9 : 2;
    degerler[altKiyafet] = erkek ? 0 : 3;
    cinsiyeteUydur();
}

Karakter Karakter::rastgele()
{
    Rastgele r;
    const int g = r.sayi(2);
    std::vector<int> d(ozellikSayisi, 0);
    for (int i = 0; i < ozellikSayisi; ++i)
        d[static_cast<std::size_t>(i)] = i == cinsiyet ? g : r.sayi(sayisi(i));
    Karakter k(d);
    // Features are drawn independently, so clashes with the drawn gender are repaired afterwards.
    k.cinsiyeteUydur();
    // The hat is cleared unless r.sayi(3) gives 0.
    if (r.sayi(3) != 0)
        k.degerler[sapka] = 0;
    return k;
}

qint64 Karakter::saskinKod() const
{
    // The change is made on a copy, so this character keeps its own expression.
    Karakter kopya(degerler);
    kopya.degerler[goz] = 1;
    kopya.degerler[kas] = 3;
    kopya.degerler[agiz] = 3;
    return kopya.kod();
}

qint64 Karakter::uzgunKod() const
{
    Karakter kopya(degerler);
    kopya.degerler[agiz] = 6;
    return kopya.kod();
}

std::vector<int> izinliDegerler(int ozellik, int cins)
{
    std::vector<int> sonuc;
    // An unknown feature has no allowed values, and a gender other than 0 or 1 excludes nothing.
    if (ozellik < 0 || ozellik >= ozellikSayisi)
        return sonuc;
    std::vector<int> haric;
    if (cins == 0) {
        if (ozellik == sakal)
            haric = {1, 2, 3, 4};
        else if (ozellik == sac)
            haric = {6, 8};
    } else if (cins == 1) {
        if (ozellik == sac)
            haric = {2, 4, 5, 7};
        else if (ozellik == sapka)
            haric = {8};
        else if (ozellik == altKiyafet)
            haric = {3};
    }
    // Values 0..count-1 minus the excluded ones, ascending: sac for gender 1 gives 0, 1, 3, 6, 8,
    // 9.
    for (int v = 0; v < sayisi(ozellik); ++v) {
        if (!iceriyor(haric, v))
            sonuc.push_back(v);
    }
    return sonuc;
}

qint64 enBuyukAvatarKodu()
{
    // With the table's counts: 100 + 44,789,760,000 × 48 − 1 = 2,149,908,480,099, the code with
    // every value at its maximum.
    return 100 + _toplamTemel() * _toplamEk() - 1;
}

qint64 avatarKodu(qint64 kod)
{
    // Zero and negative codes fall back to 1, as do 17..99 and codes past enBuyukAvatarKodu; 1..16
    // and valid packed codes pass unchanged.
    if (kod <= 0)
        return 1;
    if (kod <= 16)
        return kod;
    if (kod >= 100 && kod <= enBuyukAvatarKodu())
        return kod;
    return 1;
}

qint64 avatarKodu(std::optional<qint64> kod)
{
    // A missing value gives 1.
    return kod ? avatarKodu(*kod) : 1;
}

qint64 avatarKodu(const Json& deger)
{
    return avatarKodu(jsonTamsayi(deger));
}
