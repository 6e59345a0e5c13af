#pragma once

#include "oyun_cekirdegi/harf_oyunu_motoru.h"

// "harf_degistir": from a word of the chosen length, each seat in turn writes
// an unused dictionary word that differs from the last in exactly one letter
// and scores 1; passing costs a life. A word that leaves no unused drawn
// word one letter away scores 3 more and ends the game, as does a table with
// at most one seat still in. The game, its bots included, writes only drawn
// words.
class HarfDegistirMotoru final : public HarfOyunuMotoru {
public:
    // Reads the dictionary it is given, loaded by the caller.
    HarfDegistirMotoru(AyarHaritasi ayarlar, OyuncuListesi oyuncular, Sozluk& sozluk);
    HarfDegistirMotoru(AyarHaritasi ayarlar, OyuncuListesi oyuncular);

    QString oyunKodu() const override { return QStringLiteral("harf_degistir"); }
    Json durumJson() const override;

    int uzunluk() const override { return ayar(QStringLiteral("uzunluk"), 4); }
    bool serbest() const override { return false; }

    // The word's neighbours that are not used yet, among the words the games
    // draw, in the dictionary's neighbour order: what the bots and the game
    // write, and what keeps the game going (none left is a dead end). A
    // player may still write any other word the dictionary accepts.
    QStringList kullanilmamisKomsular(const QString& kelime);
    std::optional<QString> botKelimesi(int seviye) override;

    // The first words of a length, in dictionary order: the first of these
    // that holds ilkKelimeCesidi words, so that a length does not keep
    // starting from the same few. The drawn words each of whose drawn
    // neighbours starts a path of at least ilkHamleYolu drawn words that
    // does not come back through the word, so that whatever the first move
    // the drawn words allow that many more; those with three or more
    // neighbours first. Then the same with a path one word shorter, down to
    // a path of one (any neighbour); from two up, no first move is a dead
    // end. When none holds that many (a small dictionary), the words with
    // three neighbours, or when there are none, with any.
    static QStringList ilkKelimeler(Sozluk& sozluk, int uzunluk);
    static constexpr int ilkHamleYolu = 3;
    static constexpr qsizetype ilkKelimeCesidi = 50;

private:
    std::optional<QString> _ilkKelime();
    std::optional<QString> _denetle(const QString& kelime) override;
    void _kabul(const QString& kelime) override;
    std::optional<QString> _otomatikKelime() override;
    // An unused word the games draw lies one letter away.
    bool _devamVar(const QString& kelime);
    // The last position where the word differs from the last word, -1 none.
    int _degisen(const QString& kelime) const;
};
