#pragma once

#include <QStringList>

// The words of draw and guess for a difficulty (0 "Kolay", 1 "Orta", 2 "Zor";
// other values are clamped), lower case, one space between the words of a
// phrase. Read from "assets/ciz_tahmin/" at every call; empty when the file
// cannot be read.
QStringList cizKelimeleri(int zorluk);
