/*
 * Builds Tamdal questions in the device language. It joins the general and school lists into one
 * bank, filters the bank by category path, chooses between bank questions and generated ones, and
 * assembles four-option questions. Wrong options follow the form of the answer: a whole number
 * gets neighbours at scaled offsets, a text holding one number gets that number shifted, and any
 * other answer borrows same-top-category bank answers or further runs of its generator, with any
 * bank answer as the last filler. YanlisSecenekler compares options by key, so no two options and
 * no option and the answer share a key.
 */
#include "oyun_cekirdegi/tamdal/tamdal_sorulari.h"

#include "altyapi/cihaz_dili.h"
#include "altyapi/zamanlayici.h"
#include "oyun_cekirdegi/tamdal/tamdal_ureticileri.h"
#include "soru_bankasi/banka.h"
#include "soru_bankasi/metin.h"

#include <algorithm>
#include <cmath>
#include <functional>

using namespace tamdal_sorulari;

namespace {

// Splits a path into top category and level. The generator paths use the same character, so
// kategoride, ustKategori and the category tree treat bank and generated paths alike.
const QChar kategoriAyiraci(0x203A);  // ›

// Copies both static lists, general first and school second. That order is the bank order that
// category filtering keeps and that the seed-based pick in tamdalRastgeleSoru indexes into.
std::vector<TamdalSorusu> banka(bool tr)
{
    const auto& genel = tr ? tamdal_bankasi::trGenel() : tamdal_bankasi::enGenel();
    const auto& okul = tr ? tamdal_bankasi::trOkul() : tamdal_bankasi::enOkul();
    std::vector<TamdalSorusu> sonuc(genel.cbegin(), genel.cend());
    sonuc.insert(sonuc.end(), okul.cbegin(), okul.cend());
    return sonuc;
}

// Requires the separator right after the prefix. "Fen Bilgisi›İlkokul" is in "Fen Bilgisi", but a
// path "Fenx›Lise" is not in "Fen".
bool kategoride(const QString& yol, const QString& kategori)
{
    return yol == kategori || yol.startsWith(kategori + kategoriAyiraci);
}

// Without a category, the whole bank is returned. A category that no path matches gives an empty
// vector.
std::vector<TamdalSorusu> kategoriSorulari(bool tr, const std::optional<QString>& kategori)
{
    std::vector<TamdalSorusu> sonuc = banka(tr);
    if (kategori)
        std::erase_if(sonuc, [&](const TamdalSorusu& s) { return !kategoride(s.kategori, *kategori); });
    return sonuc;
}

// The text before the first separator, or the whole path when there is none. "Fen Bilgisi›İlkokul"
// gives "Fen Bilgisi", and "Bilmece" stays "Bilmece".
QString ustKategori(const QString& yol)
{
    return yol.section(kategoriAyiraci, 0, 0);
}

// The answer as a whole number: optional sign and decimal digits, after the
// spaces and, for a number with thousands points, the points are removed.
// Any other point is a decimal point and keeps the answer off this path.
std::optional<qint64> tamSayi(const QString& cevap, bool binlik)
{
    // Checked after the removals. With points removed, "40.000" becomes "40000" and passes. "3,14"
    // and, without binlik, "3.14" fail and fall through to the number-in-text path. A digit run
    // too long for qint64 fails toLongLong and also gives nullopt.
    static const QRegularExpression tamDesen(QStringLiteral("^[+-]?[0-9]+$"));
    QString metin = cevap;
    metin.remove(QLatin1Char(' '));
    if (binlik)
        metin.remove(QLatin1Char('.'));
    if (!tamDesen.match(metin).hasMatch())
        return std::nullopt;
    bool tamam = false;
    const qint64 n = metin.toLongLong(&tamam);
    return tamam ? std::optional<qint64>(n) : std::nullopt;
}

// Negates in unsigned arithmetic, so even the most negative qint64 has a magnitude. For example,
// -5 gives 5.
quint64 mutlak(qint64 n)
{
    return n < 0 ? quint64(0) - quint64(n) : quint64(n);
}

// Collects the wrong options: only new keys that are not the answer's.
class YanlisSecenekler {
public:
    // The answer's own key is stored first, so a candidate that reduces to the answer, such as
    // "40000" for "40.000", is rejected. A candidate whose key is empty, such as pure punctuation,
    // is rejected as well.
    explicit YanlisSecenekler(const QString& cevap) : _cevapAnahtari(secenekAnahtari(cevap)) {}

    // True once three or more are held.
    bool ekle(const QString& aday)
    {
        // A repeated key is refused, so the returned list never holds two options that read alike
        // after reduction.
        const QString anahtar = secenekAnahtari(aday);
        if (anahtar.isEmpty() || anahtar == _cevapAnahtari || _anahtarlar.contains(anahtar))
            return false;
        _anahtarlar.insert(anahtar);
        _liste << aday;
        return tamam();
    }
    // Calling ekle after three are held still adds options; callers stop at the first true.
    bool tamam() const { return _liste.size() >= 3; }
    // Offers the texts in order until three are held.
    void sirayla(const QStringList& adaylar)
    {
        for (const QString& aday : adaylar) {
            if (ekle(aday))
                return;
        }
    }
    const QStringList& liste() const { return _liste; }

private:
    QString _cevapAnahtari;
    QSet<QString> _anahtarlar;
    QStringList _liste;
};

// The step is 1 below 100; otherwise it is a tenth of the magnitude, rounded half up. 40000 gives
// step 4000 and candidates such as 36000 or 44000. 254 gives 25, and 255 gives 26. An offset whose
// product or sum overflows qint64 is skipped. A negative candidate is dropped for a non-negative
// answer: for 3, the offset -4 is dropped. Answers written with thousands points get candidates in
// the same form.
void tamSayiSecenekleri(qint64 n, bool binlik, Rastgele& r, YanlisSecenekler& yanlis)
{
    const quint64 m = mutlak(n);
    const qint64 adim = m < 100 ? 1 : static_cast<qint64>(m / 10 + (m % 10 >= 5 ? 1 : 0));
    std::vector<int> kaymalar{1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 7, -7, 10, -10, 20, -20};
    r.karistir(kaymalar);
    for (int k : kaymalar) {
        qint64 fark = 0;
        qint64 c = 0;
        if (__builtin_mul_overflow(static_cast<qint64>(k), adim, &fark) || __builtin_add_overflow(n, fark, &c))
            continue;
        if (c < 0 && n >= 0)
            continue;
        if (yanlis.ekle(binlik ? binlikYaz(c) : QString::number(c)))
            return;
    }
}

// The three captures of sayiIcerenDesen are the text before, the number and the text after. A
// decimal moves in steps of 0.5 and is printed with one decimal, keeping a comma if the answer had
// one: "3,14" with offset 2 gives 4.14, then "4,1". A whole number in text uses step 1 below 100,
// else a rounded tenth: "120 km" with offset -3 gives "84 km".
void metindekiSayiSecenekleri(const QRegularExpressionMatch& eslesme, Rastgele& r, YanlisSecenekler& yanlis)
{
    const QString once = eslesme.captured(1);
    const QString sayi = eslesme.captured(2);
    const QString sonra = eslesme.captured(3);
    const bool virgul = sayi.contains(QLatin1Char(','));
    const bool ondalik = virgul || sayi.contains(QLatin1Char('.'));
    const double v = QString(sayi).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    const double adim = ondalik ? 0.5 : (std::abs(v) < 100 ? 1.0 : std::round(std::abs(v) / 10));
    std::vector<int> kaymalar{1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 7, -7, 10, -10};
    r.karistir(kaymalar);
    for (int k : kaymalar) {
        const double w = v + k * adim;
        if (w < 0 && v >= 0)
            continue;
        QString yazi;
        if (ondalik) {
            yazi = QString::number(w, 'f', 1);
            if (virgul)
                yazi.replace(QLatin1Char('.'), QLatin1Char(','));
        } else {
            yazi = QString::number(std::round(w), 'f', 0);
        }
        if (yanlis.ekle(once + yazi + sonra))
            return;
    }
}

// The answers of the matching questions, in bank order. Duplicates are kept, because
// YanlisSecenekler rejects repeated keys.
QStringList cevaplar(const std::vector<TamdalSorusu>& sorular, const std::function<bool(const TamdalSorusu&)>& secim)
{
    QStringList sonuc;
    for (const TamdalSorusu& s : sorular) {
        if (secim(s))
            sonuc << s.cevap;
    }
    return sonuc;
}

// Copies through a std::vector for karistir and returns a new list; the argument is taken by
// value.
QStringList karisik(QStringList liste, Rastgele& r)
{
    std::vector<QString> v(liste.cbegin(), liste.cend());
    r.karistir(v);
    return QStringList(v.cbegin(), v.cend());
}

}  // namespace

namespace tamdal_sorulari {

// Keeps only a to z, 0 to 9 and ç, ğ, ı, ö, ş, ü after trKucuk. Spaces, points, commas and letters
// outside this set are dropped, so "40.000" and "40 000" both give "40000".
QString secenekAnahtari(const QString& metin)
{
    const QString kucuk = metin::trKucuk(metin);
    QString sonuc;
    sonuc.reserve(kucuk.size());
    for (const QChar c : kucuk) {
        const char16_t k = c.unicode();
        const bool tut = (k >= u'a' && k <= u'z') || (k >= u'0' && k <= u'9') || k == u'ç' || k == u'ğ' || k == u'ı' ||
                         k == u'ö' || k == u'ş' || k == u'ü';
        if (tut)
            sonuc += c;
    }
    return sonuc;
}

// A point goes before a digit when the count of digits left is a multiple of three. For 1234567,
// that happens at index 1 (six left) and index 4 (three left). The sign is added back after
// grouping, so -1234 gives "-1.234".
QString binlikYaz(qint64 n)
{
    const QString rakamlar = QString::number(mutlak(n));
    QString sonuc;
    for (int i = 0; i < rakamlar.size(); ++i) {
        if (i > 0 && (rakamlar.size() - i) % 3 == 0)
            sonuc += QLatin1Char('.');
        sonuc += rakamlar.at(i);
    }
    return n < 0 ? QLatin1Char('-') + sonuc : sonuc;
}

const QRegularExpression& sayiIcerenDesen()
{
    // Only one number may appear, because the text after it must hold no digits. "12 ve 15" does
    // not match. A number has at most one point or comma, so "1.234.567" does not match; the
    // whole-number path reads it first.
    static const QRegularExpression desen(QStringLiteral(R"(^(\D*?)(\d+(?:[.,]\d+)?)(\D*)$)"));
    return desen;
}

const QRegularExpression& binlikDesen()
{
    // Needs groups of exactly three digits after each point. "40.000" and "1.234.567" match;
    // "3.14", "4.00" and "40000" do not.
    static const QRegularExpression desen(QStringLiteral(R"(^\d{1,3}(\.\d{3})+$)"));
    return desen;
}

// The branches are tried in order: a whole number, then a number in text, then the bank's top
// category for a bank question, then up to 60 generator runs. A shortfall is then filled from any
// bank answer. With a small bank, fewer than three may come back.
QStringList yanlisSecenekler(const TamdalSorusu& temel, const SoruUretici* uretici, bool tr,
                             const std::vector<TamdalSorusu>& banka, Rastgele& r)
{
    const QString& cevap = temel.cevap;
    YanlisSecenekler yanlis(cevap);
    const bool binlik = binlikDesen().match(cevap).hasMatch();
    if (const auto n = tamSayi(cevap, binlik)) {
        tamSayiSecenekleri(*n, binlik, r, yanlis);
    } else if (const auto eslesme = sayiIcerenDesen().match(cevap); eslesme.hasMatch()) {
        metindekiSayiSecenekleri(eslesme, r, yanlis);
    } else if (!uretici) {
        const QString ust = ustKategori(temel.kategori);
        yanlis.sirayla(
            karisik(cevaplar(banka, [&](const TamdalSorusu& s) { return ustKategori(s.kategori) == ust; }), r));
    } else {
        for (int i = 0; i < 60 && !yanlis.tamam(); ++i)
            yanlis.ekle(uretici->uret(r, tr).second);
    }
    if (!yanlis.tamam())
        yanlis.sirayla(karisik(cevaplar(banka, [](const TamdalSorusu&) { return true; }), r));
    return yanlis.liste();
}

}  // namespace tamdal_sorulari

bool tamdalTurkce()
{
    return CihazDili::turkce();
}

// Returns a fresh copy of the bank on every call.
std::vector<TamdalSorusu> tamdalBanka()
{
    return banka(tamdalTurkce());
}

std::vector<TamdalSorusu> tamdalKategoriSorulari(const std::optional<QString>& kategori)
{
    return kategoriSorulari(tamdalTurkce(), kategori);
}

// Questions are excluded by text only. Negative seeds map to their magnitude. A generator wins
// when r.sayi(g + a) falls below g, so each generator and each unused bank question has one of the
// g + a values. With 3 generators and 9 candidates, 3 of 12 values pick a generator. Once every
// bank question is used, the whole category comes back into play. A category with no bank
// questions falls back to the full bank.
TamdalSorusu tamdalRastgeleSoru(std::optional<qint64> tohum, const std::optional<QString>& kategori,
                                const QSet<QString>& kullanilan)
{
    const bool tr = tamdalTurkce();
    const quint64 s = mutlak(tohum ? *tohum : Zamanlayici::ben().duvarSaati() * 1000);
    Rastgele r(s);
    const std::vector<TamdalSorusu> hepsi = kategoriSorulari(tr, kategori);
    std::vector<TamdalSorusu> adaylar;
    for (const TamdalSorusu& soru : hepsi) {
        if (!kullanilan.contains(soru.soru))
            adaylar.push_back(soru);
    }
    const auto ureticiler = tamdalUreticileri(kategori, tr);
    const int g = static_cast<int>(ureticiler.size());
    const int a = static_cast<int>(adaylar.size());
    if (g > 0 && (a == 0 || r.sayi(g + a) < g))
        return tamdalUret(ureticiler[static_cast<std::size_t>(r.sayi(g))], tr, r);
    // The bank question depends on the seed alone.
    const std::vector<TamdalSorusu> havuz = !adaylar.empty() ? adaylar : !hepsi.empty() ? hepsi : banka(tr);
    return havuz[static_cast<std::size_t>(s % havuz.size())];
}

// Lists top categories in first-seen order, bank paths before generator paths, with each level
// listed once under its top category. A path part after the second separator is ignored.
std::vector<TamdalKategoriDali> tamdalKategoriAgaci()
{
    const bool tr = tamdalTurkce();
    std::vector<TamdalKategoriDali> agac;
    const auto ekle = [&](const QString& yol) {
        const QStringList parcalar = yol.split(kategoriAyiraci);
        auto dal = std::find_if(agac.begin(), agac.end(), [&](const auto& d) { return d.ad == parcalar.at(0); });
        if (dal == agac.end()) {
            agac.push_back({parcalar.at(0), {}});
            // Taken again after push_back, because growth may move the elements and invalidate the
            // found iterator.
            dal = agac.end() - 1;
        }
        if (parcalar.size() > 1 && !dal->alt.contains(parcalar.at(1)))
            dal->alt << parcalar.at(1);
    };
    for (const TamdalSorusu& soru : banka(tr))
        ekle(soru.kategori);
    for (const SoruUretici& u : tamdalUreticiler())
        ekle(tr ? u.trKat : u.enKat);
    return agac;
}

// The first draw sends 35 of 100 values to the dictionary question bank, whose options are used as
// they come. When it yields nothing, a second draw picks an unused bank question on 65 of 100
// values, or a generator otherwise. A generator is also used when every bank question is used.
// Pointers in kalan stay valid because sorular is not changed afterwards.
TamdalCoktanSorusu tamdalCoktanSoru(Rastgele& r, const QSet<QString>& kullanilan)
{
    const bool tr = tamdalTurkce();
    const std::vector<TamdalSorusu> sorular = banka(tr);
    std::vector<const TamdalSorusu*> kalan;
    for (const TamdalSorusu& s : sorular) {
        if (!kullanilan.contains(s.soru))
            kalan.push_back(&s);
    }

    if (r.sayi(100) < 35) {
        const auto sozluk = Banka::al(tr ? QStringLiteral("tr") : QStringLiteral("en")).soruUret(r, kullanilan);
        if (sozluk) {
            return {sozluk->soru, sozluk->cevap,
                    tr ? QStringLiteral("Türkçe›Sözlük") : QStringLiteral("English›Dictionary"), sozluk->secenekler,
                    sozluk->dogru};
        }
    }

    TamdalSorusu temel;
    const SoruUretici* uretici = nullptr;
    if (!kalan.empty() && r.sayi(100) >= 35) {
        temel = *kalan[static_cast<std::size_t>(r.sayi(static_cast<int>(kalan.size())))];
    } else {
        const auto& hepsi = tamdalUreticiler();
        uretici = &hepsi[static_cast<std::size_t>(r.sayi(static_cast<int>(hepsi.size())))];
        temel = tamdalUret(*uretici, tr, r);
    }

    const QString& cevap = temel.cevap;
    const QStringList yanlis = yanlisSecenekler(temel, uretici, tr, sorular, r);
    std::vector<QString> secenekler{cevap};
    for (int i = 0; i < 3 && i < yanlis.size(); ++i)
        secenekler.push_back(yanlis.at(i));
    r.karistir(secenekler);
    // No wrong option shares the answer's key, so none has the answer's text, and find lands on
    // the answer itself.
    const int dogru = static_cast<int>(std::find(secenekler.cbegin(), secenekler.cend(), cevap) - secenekler.cbegin());
    return {temel.soru, cevap, temel.kategori, QStringList(secenekler.cbegin(), secenekler.cend()), dogru};
}
