#pragma once

#include "altyapi/degisim_bildirici.h"
#include "oyun_cekirdegi/oyun_gorunumu.h"
#include "oyun_cekirdegi/oyun_motoru.h"

#include <QSet>
#include <QStringList>

#include <optional>
#include <set>
#include <vector>

// One stroke: a colour index 0..10 into the draw screen's palette and its
// points as x0, y0, x1, y1, … in thousandths of the canvas side (0..1000).
struct CizCizgi {
    int renk = 0;
    std::vector<int> noktalar;
};

// One chat line: the guessing seat and its wrong guess as typed (trimmed),
// masked when banned, or none for a right guess.
struct CizMesaj {
    int kim = -1;
    std::optional<QString> metin;
};

// Notified whenever the picture changes, so the canvas repaints without the
// whole game view rebuilding for every stroke point.
class CizSinyali final : public DegisimBildirici {
public:
    using DegisimBildirici::DegisimBildirici;
};

// Draw and guess as screens see it.
class CizGorunumu : public virtual OyunGorunumu {
public:
    // The own seat, -1 when this device plays every seat.
    virtual int ben() const = 0;
    virtual int cizen() const = 0;
    virtual bool benCizenim() const = 0;
    virtual int tur() const = 0;
    virtual int toplamTur() const = 0;
    virtual bool turBitti() const = 0;
    // The word, for the drawer's device only; empty elsewhere.
    virtual QString kelime() const = 0;
    // Per character of the word: " " for a space, the letter once shown,
    // empty while hidden.
    virtual QStringList maske() const = 0;
    // The seats that guessed right this round, in order.
    virtual const std::vector<int>& bildi() const = 0;
    virtual const std::vector<CizMesaj>& sohbet() const = 0;
    virtual const std::vector<CizCizgi>& cizgiler() const = 0;
    virtual CizSinyali* sinyal() = 0;
    // The drawer's pointer: down, moved, lifted; and the clear button.
    virtual void cizBasla(int renk, int x, int y) = 0;
    virtual void cizEkle(int x, int y) = 0;
    virtual void cizBitir() = 0;
    virtual void temizle() = 0;
    // A guess from the own seat; false when refused.
    virtual bool tahmin(const QString& yazi) = 0;

    bool kendiPuani(int koltuk) const final { return koltuk != cizen(); }
};

// What the engine and a joined device's mirror both hold, and the view
// members read from it.
class CizDurumu : public CizGorunumu {
public:
    // The longest word to draw is 18 letters; the longest text of a letter.
    static constexpr std::size_t enUzunKelime = 32;
    static constexpr qsizetype harfBoyu = 2;
    // The most coordinates (two a point) one picture holds over its strokes.
    static constexpr int noktaSiniri = 40000;
    // The ink of one picture: the summed length of its segments in canvas
    // units (the canvas is 1000 across), about 300 strokes across it. Paint
    // time grows with the inked length, and 20,000 full-height zigzags took
    // every screen 11 s a frame; hand drawings stay far below.
    static constexpr qint64 murekkepSiniri = 300'000;

    int cizen() const override { return _cizen; }
    int tur() const override { return _tur; }
    int toplamTur() const override { return _toplamTur; }
    bool turBitti() const override { return _turBitti; }
    const std::vector<int>& bildi() const override { return _bildi; }
    const std::vector<CizMesaj>& sohbet() const override { return _sohbet; }
    const std::vector<CizCizgi>& cizgiler() const override { return _cizgiler; }
    CizSinyali* sinyal() override { return &_sinyal; }

protected:
    // The picture changes only through these three, on the host and on every
    // device alike: a host's picture that the game would not hold is cut to
    // what it holds, so every screen paints at most the game's largest.
    // Coordinates are in 0..1000, the colour in 0..10.
    // A new stroke of one point; false at the point limit.
    bool cizgiAc(int renk, int x, int y);
    // A point at the end of the last stroke; false without a stroke, at the
    // point limit, or when its segment would pass the ink limit.
    bool noktaKoy(int x, int y);
    void resmiSil();

    CizSinyali _sinyal;
    std::vector<CizCizgi> _cizgiler;
    // Coordinates stored over all strokes (two per point), and their ink.
    int _noktaSayisi = 0;
    qint64 _murekkep = 0;
    int _cizen = 0;
    int _tur = 0;
    int _toplamTur = 1;
    bool _turBitti = false;
    std::vector<int> _bildi;
    std::vector<CizMesaj> _sohbet;
};

// "ciz_tahmin": each round one human draws a secret word while the other
// humans guess; earlier right guesses score more and the drawer scores for
// each. Bots take no part. The picture and the word travel only as private
// messages through the send hooks, never in the state map.
class CizMotoru final : public OyunMotoru, public CizDurumu {
public:
    // Throws std::logic_error with fewer than two human players.
    CizMotoru(AyarHaritasi ayarlar, OyuncuListesi oyuncular);

    static constexpr int turArasiMs = 4500;
    static constexpr int ipucuMs = 20000;
    static constexpr int akisMs = 100;
    static constexpr int islemSiniri = 40;
    static constexpr int islemBoyuSiniri = 401;
    static constexpr int sohbetSiniri = 30;
    static constexpr int tahminSiniri = 40;

    // A guess of a seat (the room bridge's action); false when refused.
    bool tahminEt(int kim, const QString& yazi);
    // Drawing operations from the drawer's device; the refusal text, none
    // when taken (also when the round ended meanwhile and nothing was drawn).
    std::optional<QString> cizimIslemleri(int kim, const Json& islemler);
    // A joined device asks for the whole picture (and the drawer for the word).
    void iste(int kim);
    // Sends the word to the drawer alone.
    void ozelHazir() override;

    QString oyunKodu() const override { return QStringLiteral("ciz_tahmin"); }
    Json durumJson() const override;
    bool siraliOyun() const override { return false; }
    bool herkesEylem() const override { return true; }
    void dispose() override;

    int ben() const override { return yerelKoltuk.value_or(-1); }
    bool benCizenim() const override { return !yerelKoltuk || *yerelKoltuk == _cizen; }
    QString kelime() const override { return benCizenim() ? _secilenKelime : QString(); }
    QStringList maske() const override;
    void cizBasla(int renk, int x, int y) override;
    void cizEkle(int x, int y) override;
    void cizBitir() override {}
    void temizle() override;
    bool tahmin(const QString& yazi) override;

protected:
    void sureDoldu() override;

private:
    void _turBasla();
    void _sonrakiTur();
    void _ipucuAc();
    bool _cizilebilir() const;
    void _kuyrukla(std::vector<int> islem);
    void _akisPlanla();
    void _akisBosalt();
    void _turBitir();
    void _sohbetiKirp();
    // The operations as numbers when every one is well formed, else none.
    static std::optional<std::vector<std::vector<int>>> _islemleriOku(const Json& islemler);

    std::vector<int> _insanlar;
    int _basla = 0;
    QSet<QString> _kullanilanlar;
    std::set<int> _acilanlar;
    QString _secilenKelime;
    Sayac _turZamanlayici;
    Sayac _ipucuZamanlayici;
    Sayac _akisZamanlayici;
    std::vector<std::vector<int>> _akis;
    QString _cozum;
};
