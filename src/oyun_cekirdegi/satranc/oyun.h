#pragma once

#include "oyun_cekirdegi/satranc/turler.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace satranc {

// A game of chess: the position, the moves that led to it and what the rules
// say about it. Moves are made and taken back on the one object, so a search
// walks the tree without copying positions; taking a move back restores
// everything, the castling and en-passant rights, both clocks and the
// positions kept for the repetition rule included.
//
// The en-passant square is kept only while a capture there is legal, so two
// positions that differ in nothing else count as the same for repetition.
class Oyun {
public:
    // The standard start position, white to move.
    Oyun();
    // A position in Forsyth-Edwards notation; none when the text is not one,
    // or the position is impossible: a side without exactly one king, more
    // than 8 pawns or more pieces than promotions allow, a pawn on the first
    // or last rank, or the side that just moved left in check. Castling
    // rights without their king and rook at home are dropped. The halfmove
    // clock and move number may be left out (0 and 1).
    static std::optional<Oyun> fenden(std::string_view fen);
    std::string fen() const;

    std::optional<Tas> tas(Kare k) const;
    Renk siradaki() const { return _siradaki; }
    Kare sahKaresi(Renk r) const { return _sah[static_cast<std::size_t>(r)]; }
    // Half-moves since the last pawn move or capture.
    int yarimHamleSayaci() const { return _yarimHamle; }
    int hamleNo() const { return _hamleNo; }
    // The key of the position for the repetition rule.
    std::uint64_t anahtar() const { return _konumlar.back(); }
    // The moves made on this object, oldest first.
    std::vector<Hamle> gecmis() const;

    HamleListesi yasalHamleler() const;
    bool yasalHamleVar() const;
    // Plays a move of yasalHamleler() (anything else breaks the position).
    void oyna(const Hamle& h);
    // Takes the last move back; nothing when no move was made.
    void geriAl();

    bool sahTehditte(Renk r) const;
    // The side to move is in check.
    bool sahta() const { return sahTehditte(_siradaki); }
    bool matMi() const { return sahta() && !yasalHamleVar(); }
    bool patMi() const { return !sahta() && !yasalHamleVar(); }
    // No mate is possible at all: kings alone, a single knight or bishop,
    // or bishops that all stand on squares of one colour.
    bool yetersizTas() const;
    // The position, side to move and rights have occurred three times.
    bool ucKezTekrar() const;
    // 100 half-moves without a pawn move or capture.
    bool elliHamleKurali() const { return _yarimHamle >= 100; }
    bool berabere() const { return patMi() || yetersizTas() || ucKezTekrar() || elliHamleKurali(); }

    friend bool operator==(const Oyun&, const Oyun&) = default;

private:
    using Tahta = std::array<std::uint8_t, 64>;

    struct GeriAlma {
        Hamle hamle;
        std::uint8_t rok;
        std::int8_t gecerken;
        int yarimHamle;

        friend bool operator==(const GeriAlma&, const GeriAlma&) = default;
    };

    Oyun(const Tahta& tahta, Renk siradaki, std::uint8_t rok, int gecerken, int yarimHamle, int hamleNo);

    // Pseudo-legal moves: everything but leaving the own king attacked.
    // Castling is checked in full here (none while in check).
    void _uret(HamleListesi& liste, bool sahta) const;
    void _piyonHamleleri(HamleListesi& liste, Kare k) const;
    void _rokHamleleri(HamleListesi& liste) const;
    bool _sahiAcikBirakmaz(const Hamle& h, bool sahta) const;
    static bool _saldiriAltinda(const Tahta& tahta, Kare k, Renk saldiran);
    // After a two-square pawn move: the en-passant square when a capture
    // there is legal, else -1.
    int _gecerkenKaresi(Kare gecilen, Kare piyon) const;
    std::uint64_t _anahtarHesapla() const;

    Tahta _tahta{};
    Renk _siradaki = Renk::beyaz;
    std::uint8_t _rok = 15;
    std::int8_t _gecerken = -1;
    int _yarimHamle = 0;
    int _hamleNo = 1;
    std::array<Kare, 2> _sah{};
    std::vector<GeriAlma> _gecmis;
    // The key of every position since the start, the current one last.
    std::vector<std::uint64_t> _konumlar;
};

}  // namespace satranc
