#pragma once

#include "altyapi/rastgele.h"
#include "oyun_cekirdegi/tamdal/tamdal_sorusu.h"
#include "oyun_cekirdegi/tamdal/tamdal_ureticileri.h"

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Tamdal's questions: the built-in bank, the choice between bank and generated
// questions, the category tree of the question picker and the multiple-choice
// builder. Every function asks the device language at each call and then works
// in that language only.

struct TamdalCoktanSorusu {
    QString soru;
    QString cevap;           // the right option
    QString kategori;        // category path
    QStringList secenekler;  // four, in display order
    int dogru = 0;           // index of cevap in secenekler
};

// One top category of the picker with its levels in first-seen order.
struct TamdalKategoriDali {
    QString ad;
    QStringList alt;
};

// The device language is Turkish.
bool tamdalTurkce();
// The bank of the device language: general list then school list.
std::vector<TamdalSorusu> tamdalBanka();
// The bank questions of kategori and the levels below it, in bank order; the
// whole bank without a category.
std::vector<TamdalSorusu> tamdalKategoriSorulari(const std::optional<QString>& kategori);
// A bank or generated question. kullanilan holds question texts. Without a
// seed the wall clock seeds the choice.
TamdalSorusu tamdalRastgeleSoru(std::optional<qint64> tohum, const std::optional<QString>& kategori = std::nullopt,
                                const QSet<QString>& kullanilan = {});
std::vector<TamdalKategoriDali> tamdalKategoriAgaci();
// A question with four options whose keys all differ. Every draw comes from r.
TamdalCoktanSorusu tamdalCoktanSoru(Rastgele& r, const QSet<QString>& kullanilan);

namespace tamdal_sorulari {

// The comparison key of options: Turkish lower case reduced to letters and digits.
QString secenekAnahtari(const QString& metin);
// Digits with a point before every group of three: 1234567 gives 1.234.567.
QString binlikYaz(qint64 n);
// A text with exactly one number: text before, the number, text after.
const QRegularExpression& sayiIcerenDesen();
// A whole number written with thousands points ("40.000").
const QRegularExpression& binlikDesen();
// At most three wrong options for the base question, by the form of its
// answer: numbers near a number, else other answers of its top category
// (bank question) or further runs of its generator, then any bank answer.
QStringList yanlisSecenekler(const TamdalSorusu& temel, const SoruUretici* uretici, bool tr,
                             const std::vector<TamdalSorusu>& banka, Rastgele& r);

}  // namespace tamdal_sorulari
