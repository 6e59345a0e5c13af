#pragma once

// Where each feature sits in karakterOzellikleri() and in a character's
// values: the head's features up to the background, then the figure's.
namespace karakter_ozelligi {

enum Ozellik {
    ten = 0,
    yuz = 1,
    goz = 2,
    kas = 3,
    agiz = 4,
    sac = 5,
    sacRengi = 6,
    sapka = 7,
    sapkaRengi = 8,
    gozluk = 9,
    sakal = 10,
    kiyafet = 11,
    zemin = 12,
    cinsiyet = 13,
    altKiyafet = 14,
    altRenk = 15,
};

constexpr int ozellikSayisi = 16;
constexpr int sonTemelOzellik = zemin;

}  // namespace karakter_ozelligi
