#pragma once

#include "altyapi/json.h"
#include "oyun_cekirdegi/oyun_gorunumu.h"

#include <QString>

#include <optional>
#include <vector>

// One word of a word ladder or chain.
struct MerdivenAdimi {
    // A word written by the game itself (the first word, or one written
    // because nobody could go on) has no seat.
    static constexpr int oyun = -1;
    // The chain's degisen for a free word written after a dead end.
    static constexpr int serbestKelime = 1000;

    QString kelime;
    // Seat that wrote it, or oyun.
    int kim = oyun;
    // Ladder: the index of the letter changed from the previous word, -1 for
    // the first. Chain: -1, or serbestKelime.
    int degisen = -1;

    friend bool operator==(const MerdivenAdimi&, const MerdivenAdimi&) = default;

    // {"k": word, "o": seat, "d": changed}
    Json json() const;
    // Missing or null keys give an empty word and -1; none when a value has
    // another type.
    static std::optional<MerdivenAdimi> jsondan(const Json& m);
};

// The word ladder ("harf_degistir") and the word chain ("son_harf") as screens
// see them.
class HarfGorunumu : public virtual OyunGorunumu {
public:
    // Ladder: the word length; chain: the number of chain letters.
    virtual int uzunluk() const = 0;
    virtual const std::vector<MerdivenAdimi>& merdiven() const = 0;
    virtual QString sonKelime() const = 0;
    // Chain after a dead end: the seat to move may write any word.
    virtual bool serbest() const = 0;
    // The seat to move gives up its turn and a life.
    virtual void pas() = 0;
    // The word as typed for the seat to move: a Turkish refusal text, or none
    // when it was accepted.
    virtual std::optional<QString> gonder(const QString& yazi) = 0;
};

// What the engine and a joined device's mirror both hold, and the view
// members read from it.
class HarfDurumu : public HarfGorunumu {
public:
    // The longest word of the dictionary is 16 letters; the length setting of
    // the ladder runs to 7, the chain's to 3.
    static constexpr qsizetype enUzunKelime = 32;
    static constexpr int enBuyukUzunluk = 7;
    // The most steps a game holds, and a joined device keeps: its whole
    // state travels in one frame after every change. Each step is a word
    // of the dictionary used once, so a ladder (the words of one length,
    // some 6,500 at most) stays below it, and so does a chain of the words
    // the bots and the game draw (some 5,000); only seats typing thousands
    // of rare words could reach it, and the engine ends the game there. At
    // enBuyukAdimBayti a step, the longest list leaves room in the frame for
    // the rest of the state.
    static constexpr std::size_t enFazlaAdim = 8000;
    // A step as written, at its longest: a word of enUzunKelime units of at
    // most 3 UTF-8 bytes each, and {"k":"","o":-1,"d":1000}, around it.
    static constexpr std::size_t enBuyukAdimBayti = 3 * enUzunKelime + 25;

    const std::vector<MerdivenAdimi>& merdiven() const override { return _merdiven; }
    QString sonKelime() const override { return _merdiven.empty() ? QString() : _merdiven.back().kelime; }

protected:
    std::vector<MerdivenAdimi> _merdiven;
};
