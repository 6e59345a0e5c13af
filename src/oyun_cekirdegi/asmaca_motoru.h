#pragma once

#include "altyapi/zamanlayici.h"
#include "oyun_cekirdegi/oyun_gorunumu.h"
#include "oyun_cekirdegi/oyun_motoru.h"

#include <QSet>
#include <QStringList>

class Sozluk;

// Hangman as screens see it.
class AsmacaGorunumu : public virtual OyunGorunumu {
public:
    // One entry per letter of the word: the letter once said right or once
    // the round has ended, else an empty text.
    virtual QStringList maske() const = 0;
    // Right and wrong letters of the round in the order they were said.
    virtual const QStringList& dogru() const = 0;
    virtual const QStringList& yanlis() const = 0;
    virtual int hata() const = 0;
    virtual int maxHata() const = 0;
    // The running round from 1.
    virtual int tur() const = 0;
    virtual int toplamTur() const = 0;
    virtual bool turBitti() const = 0;
    // Empty during a round, the word once it has ended.
    virtual const QString& cozum() const = 0;
    // A letter for the seat to move; false when refused (nothing changes).
    virtual bool harfSoyle(const QString& harf) = 0;
};

// What the engine and a joined device's mirror both hold, and the view
// members read from it.
class AsmacaDurumu : public AsmacaGorunumu {
public:
    // The longest word of the setting "uzunluk", the letters that can be
    // said, and the longest text of one letter.
    static constexpr int enUzunKelime = 10;
    static constexpr std::size_t harfSayisi = 29;
    static constexpr qsizetype harfBoyu = 2;

    const QStringList& dogru() const override { return _dogru; }
    const QStringList& yanlis() const override { return _yanlis; }
    int hata() const override { return _hata; }
    int maxHata() const override { return _maxHata; }
    int tur() const override { return _tur; }
    int toplamTur() const override { return _toplamTur; }
    bool turBitti() const override { return _turBitti; }
    const QString& cozum() const override { return _cozum; }

protected:
    QStringList _dogru;
    QStringList _yanlis;
    int _hata = 0;
    int _maxHata = 7;
    int _tur = 1;
    int _toplamTur = 3;
    bool _turBitti = false;
    QString _cozum;
};

// "adam_asmaca": the seats say letters in turn; a right letter scores its
// count and keeps the turn, a wrong one draws a part of the man and passes
// it; completing the word gives 3 more. The highest score after the rounds
// wins.
class AsmacaMotoru final : public OyunMotoru, public AsmacaDurumu {
public:
    // Reads the dictionary it is given, loaded by the caller.
    AsmacaMotoru(AyarHaritasi ayarlar, OyuncuListesi oyuncular, Sozluk& sozluk);
    AsmacaMotoru(AyarHaritasi ayarlar, OyuncuListesi oyuncular);

    QString oyunKodu() const override { return QStringLiteral("adam_asmaca"); }
    Json durumJson() const override;
    void dispose() override;

    QStringList maske() const override;
    bool harfSoyle(const QString& harf) override;

    // The letter a bot of the level would say now (also measured by the
    // benchmarks); empty when every letter has been said.
    QString botHarfi(int seviye);

protected:
    void sureDoldu() override;

private:
    // A word of the length "uzunluk" made of the 29 letters, one not given in
    // this game while there is one; none when the dictionary has no such word.
    std::optional<QString> _kelimeSec();
    void _ilkTur();
    void _turBasla();
    void _siraBasla();
    void _uygula(const QString& harf);
    void _turBitir();
    void _botHamle();
    bool _turKapali() const { return _ortak.bitti || _ortak.cark || _turBitti || !gecerliKoltuk(_ortak.sira); }
    QStringList _kalanHarfler() const;

    Sozluk& _sozluk;
    QString _kelime;
    QSet<QString> _kullanilan;
    int _ilkBaslayan = 0;
    Sayac _turZamanlayici;
};
