#pragma once

#include "altyapi/rastgele.h"
#include "oyun_cekirdegi/tamdal/tamdal_sorusu.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

// One question generator: its names and category paths in both languages and
// the function that makes a question and its answer. It keeps no state: a
// question depends only on the random source and the language.
struct SoruUretici {
    QString trAd;
    QString enAd;
    QString trKat;  // "Matematik›İlkokul"
    QString enKat;  // "Math›Primary"
    std::function<std::pair<QString, QString>(Rastgele& r, bool turkce)> uret;
};

struct TamdalKelime {
    QString tr;
    QString en;
};

struct TamdalElement {
    QString sembol;
    QString trAd;
    QString enAd;
    int atomNumarasi;
};

struct TamdalUlke {
    QString trUlke;
    QString enUlke;
    QString trBaskent;
    QString enBaskent;
};

// The word pairs of each level 0..2.
const std::vector<TamdalKelime>& tamdalKelimeler(int seviye);
// 32 rows; the first 12 are the pool of level 1.
const std::vector<TamdalElement>& tamdalElementler();
// The countries of each level 0..2.
const std::vector<TamdalUlke>& tamdalUlkeler(int seviye);

// The 37 generators; their order decides random picks and the level order of
// the category tree.
const std::vector<SoruUretici>& tamdalUreticiler();
// The generators whose path in the language asked for equals kategori or
// lies below it; all of them without a category.
std::vector<SoruUretici> tamdalUreticileri(const std::optional<QString>& kategori, bool turkce);
TamdalSorusu tamdalUret(const SoruUretici& u, bool turkce, Rastgele& r);
