#pragma once

// The body poses of the character figures. Only the index of a pose travels
// or is stored, so the values are fixed.
enum class KarakterPoz : int {
    bekle = 0,
    sevin = 1,
    selam = 2,
    alkis = 3,
    uzgun = 4,
    yuru = 5,
    havaya = 6,
    tekme = 7,
    saskin = 8,
};
