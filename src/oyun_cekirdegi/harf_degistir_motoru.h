#pragma once

#include "oyun_cekirdegi/harf_oyunu_motoru.h"

// "harf_degistir": from a word of the chosen length, each seat in turn writes
// an unused dictionary word that differs from the last in exactly one letter
// and scores 1; passing costs a life. A word that leaves no unused word one
// letter away scores 3 more and ends the game, as does a table with at most
// one seat still in.
class HarfDegistirMotoru final : public HarfOyunuMotoru {
public:
    // Reads the dictionary it is given, loaded by the caller.
    HarfDegistirMotoru(AyarHaritasi ayarlar, OyuncuListesi oyuncular, Sozluk& sozluk);
    HarfDegistirMotoru(AyarHaritasi ayarlar, OyuncuListesi oyuncular);

    QString oyunKodu() const override { return QStringLiteral("harf_degistir"); }
    Json durumJson() const override;

    int uzunluk() const override { return ayar(QStringLiteral("uzunluk"), 4); }
    bool serbest() const override { return false; }

    // The word's neighbours that are not used yet: those the games draw, in
    // the dictionary's neighbour order, or when none is left the other words
    // a player may write, so the bots and the game go on wherever a player
    // could.
    QStringList kullanilmamisKomsular(const QString& kelime);
    std::optional<QString> botKelimesi(int seviye) override;

    // A first word: at least enAz words a player may write lie one letter
    // away (the drawn words' own neighbours alone are too few for long
    // words: seven letters would give a handful of first words).
    static bool ilkKelimeOlur(Sozluk& sozluk, const QString& kelime, int enAz = 3);

private:
    std::optional<QString> _ilkKelime();
    std::optional<QString> _denetle(const QString& kelime) override;
    void _kabul(const QString& kelime) override;
    std::optional<QString> _otomatikKelime() override;
    // An unused word a player may write lies one letter away.
    bool _devamVar(const QString& kelime);
    // The last position where the word differs from the last word, -1 none.
    int _degisen(const QString& kelime) const;
};
