#pragma once

#include <QString>

#include <vector>

// One Tamdal question. The category path is a top category alone
// ("Bilmece") or a top category, "›" and a school level ("Fen Bilgisi›İlkokul").
struct TamdalSorusu {
    QString soru;
    QString cevap;
    QString kategori;
};

// The question lists of the data folder, in their category blocks, read at
// their first use (an unreadable file gives an empty list). The general
// lists are "assets/tamdal/genel_tr.tsv" and "genel_en.tsv", a question a
// line as category, question and answer separated by tabs. The school lists
// are one table, "assets/tamdal/okul.tsv", whose line holds the Turkish
// category, question and answer and then the English ones, so the English
// list stays a row-by-row translation of the Turkish one. Numbers follow the
// language: thousands points and decimal commas in Turkish ("40.000",
// "3,14"), plain digits and decimal points in English ("40000", "3.14"),
// since the multiple-choice builder reads these forms to make its wrong
// options.
namespace tamdal_bankasi {

const std::vector<TamdalSorusu>& trGenel();  // 212
const std::vector<TamdalSorusu>& trOkul();   // 188
const std::vector<TamdalSorusu>& enGenel();  // 138
const std::vector<TamdalSorusu>& enOkul();   // 188, the Turkish school list row by row

}  // namespace tamdal_bankasi
