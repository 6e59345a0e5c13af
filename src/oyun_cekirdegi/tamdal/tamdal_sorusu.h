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

// The built-in question lists, in their category blocks.
namespace tamdal_bankasi {

const std::vector<TamdalSorusu>& trGenel();  // 212
const std::vector<TamdalSorusu>& trOkul();   // 188
const std::vector<TamdalSorusu>& enGenel();  // 138
const std::vector<TamdalSorusu>& enOkul();   // 188, the Turkish school list row by row

}  // namespace tamdal_bankasi
