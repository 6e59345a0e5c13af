#pragma once

#include "oyun_cekirdegi/harf_gorunumu.h"
#include "oyun_cekirdegi/oyun_motoru.h"

#include <QSet>

class Sozluk;

// What the word ladder and the word chain share: the steps written so far,
// the words used, lives shown as hearts, the typed word's checks and their
// refusal texts, passing with its lost life, the word the game writes when
// every seat still in has passed, and the bot that writes or passes.
class HarfOyunuMotoru : public OyunMotoru, public HarfDurumu {
public:
    bool kalp() const override { return true; }
    std::optional<QString> gonder(const QString& yazi) override;
    void pas() override;
    // Gives the turn to a seat still in, as the game stands: the TV preview
    // shows a ladder in progress from seat 0 after ending the wheel.
    void siraVer(int kim);
    // The seat has no life left (or is no seat) and is skipped.
    bool elendi(int kim) const { return !gecerliKoltuk(kim) || _ortak.can[static_cast<std::size_t>(kim)] < 1; }

    // The word a bot of the level would write now, none to pass (also
    // measured by the benchmarks). Draws from the engine's random source.
    virtual std::optional<QString> botKelimesi(int seviye) = 0;

protected:
    // Every seat gets the lives of the setting "can" (fallback 3).
    HarfOyunuMotoru(AyarHaritasi ayarlar, OyuncuListesi oyuncular, Sozluk& sozluk);

    // The last step of construction: the game's first word and the wheel, or
    // the end with yoksa when the dictionary gave no word (or with the
    // no-seat message).
    void _baslat(const std::optional<QString>& ilk, const QString& yoksa);
    // The refusal text for a normalised word, none when it is accepted.
    virtual std::optional<QString> _denetle(const QString& kelime) = 0;
    // Writes an accepted word for the seat to move and moves the game on.
    virtual void _kabul(const QString& kelime) = 0;
    // Every seat still in passed in a row: the word the game writes itself,
    // already appended, or none.
    virtual std::optional<QString> _otomatikKelime() = 0;

    void _adimEkle(const QString& kelime, int kim, int degisen);
    // The turn start of the seat to move with a status line (usually empty).
    void _siraBasla(const QString& mesaj = {});
    // The turn passes to the next seat still in: false when none is left.
    bool _siraGecir() { return sonrakiOyuncu([this](int k) { return elendi(k); }); }
    void _bitir(const QString& mesaj);
    void sureDoldu() override { pas(); }
    QString _ad(int kim) const { return _ortak.oyuncular[static_cast<std::size_t>(kim)]->ad; }

    Sozluk& _sozluk;
    QSet<QString> _kullanilan;
    int _pasSayac = 0;

private:
    void _botHamle();
};
