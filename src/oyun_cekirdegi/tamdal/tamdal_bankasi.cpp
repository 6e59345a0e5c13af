#include "altyapi/varliklar.h"
#include "oyun_cekirdegi/tamdal/tamdal_sorusu.h"

namespace {

// The rows of a tab-separated file of the data folder, each cut into its
// fields; empty when the file cannot be read.
std::vector<QStringList> satirlar(const QString& yol)
{
    std::vector<QStringList> liste;
    const auto metin = Varliklar::ben().metinOku(yol);
    if (!metin)
        return liste;
    for (const QString& satir : metin->split(u'\n', Qt::SkipEmptyParts))
        liste.push_back(satir.split(u'\t'));
    return liste;
}

// A general list: category, question, answer.
std::vector<TamdalSorusu> genelListe(const QString& yol)
{
    std::vector<TamdalSorusu> liste;
    for (const QStringList& alanlar : satirlar(yol)) {
        if (alanlar.size() == 3)
            liste.push_back({.soru = alanlar[1], .cevap = alanlar[2], .kategori = alanlar[0]});
    }
    return liste;
}

// The school list of one language from the table of both: category,
// question and answer in Turkish, then the same in English.
std::vector<TamdalSorusu> okulListesi(bool tr)
{
    const qsizetype ilk = tr ? 0 : 3;
    std::vector<TamdalSorusu> liste;
    for (const QStringList& alanlar : satirlar(QStringLiteral("assets/tamdal/okul.tsv"))) {
        if (alanlar.size() == 6)
            liste.push_back({.soru = alanlar[ilk + 1], .cevap = alanlar[ilk + 2], .kategori = alanlar[ilk]});
    }
    return liste;
}

}  // namespace

const std::vector<TamdalSorusu>& tamdal_bankasi::trGenel()
{
    static const std::vector<TamdalSorusu> liste = genelListe(QStringLiteral("assets/tamdal/genel_tr.tsv"));
    return liste;
}

const std::vector<TamdalSorusu>& tamdal_bankasi::enGenel()
{
    static const std::vector<TamdalSorusu> liste = genelListe(QStringLiteral("assets/tamdal/genel_en.tsv"));
    return liste;
}

const std::vector<TamdalSorusu>& tamdal_bankasi::trOkul()
{
    static const std::vector<TamdalSorusu> liste = okulListesi(true);
    return liste;
}

const std::vector<TamdalSorusu>& tamdal_bankasi::enOkul()
{
    static const std::vector<TamdalSorusu> liste = okulListesi(false);
    return liste;
}
