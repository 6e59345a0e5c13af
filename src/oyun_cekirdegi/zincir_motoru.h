#pragma once

#include "oyun_cekirdegi/harf_oyunu_motoru.h"

// "son_harf": each seat in turn writes an unused dictionary word that begins
// with the last one to three letters of the last word, scoring its letters;
// passing costs a life. A word nothing can follow scores 1 more and its
// writer then chooses a free word. The first to the target wins; otherwise
// the game ends when at most one seat is still in.
class ZincirMotoru final : public HarfOyunuMotoru {
public:
    // Reads the dictionary it is given, loaded by the caller.
    ZincirMotoru(AyarHaritasi ayarlar, OyuncuListesi oyuncular, Sozluk& sozluk);
    ZincirMotoru(AyarHaritasi ayarlar, OyuncuListesi oyuncular);

    QString oyunKodu() const override { return QStringLiteral("son_harf"); }
    Json durumJson() const override;

    // The number of chain letters, "zincir" clamped to 1..3.
    int uzunluk() const override { return ayar(QStringLiteral("zincir"), 1, 1, 3); }
    bool serbest() const override { return _serbest; }

    // The beginning the next word needs: the last word's last letters.
    QString onek() const { return sonKelime().right(uzunluk()); }
    // The words that may follow the word and are not used yet, in dictionary
    // order.
    QStringList kullanilmamisAdaylar(const QString& kelime);
    std::optional<QString> botKelimesi(int seviye) override;

private:
    std::optional<QString> _ilkKelime();
    std::optional<QString> _denetle(const QString& kelime) override;
    void _kabul(const QString& kelime) override;
    std::optional<QString> _otomatikKelime() override;
    // Some unused word other than this one may follow it.
    bool _devamVar(const QString& kelime);
    // The free words: 5 letters, then 4.
    std::optional<QString> _serbestKelime(bool devamEtmeli);

    bool _serbest = false;
};
