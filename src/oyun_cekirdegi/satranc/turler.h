#pragma once

#include <array>
#include <cstdint>
#include <optional>

// The vocabulary of the chess rules: colours, piece types, squares and moves.
namespace satranc {

enum class Renk : std::uint8_t { beyaz, siyah };

constexpr Renk karsi(Renk r)
{
    return r == Renk::beyaz ? Renk::siyah : Renk::beyaz;
}

// In the order of the chess engine's piece tables.
enum class TasTuru : std::uint8_t { piyon, at, fil, kale, vezir, sah };

struct Tas {
    TasTuru tur;
    Renk renk;

    friend bool operator==(const Tas&, const Tas&) = default;
};

// Square = rank * 8 + file: a1 is 0, h1 7, a8 56, h8 63.
using Kare = int;

constexpr int sutun(Kare k)
{
    return k & 7;
}

constexpr int yatay(Kare k)
{
    return k >> 3;
}

enum class HamleTuru : std::uint8_t { normal, ikiKare, rok, gecerken };

// One move of the side to move. Kept in five bytes and trivially
// constructible, so a move list on the stack costs nothing to set up.
class Hamle {
public:
    Hamle() = default;
    constexpr Hamle(Kare bas, Kare son, std::optional<TasTuru> alinan = std::nullopt,
                    std::optional<TasTuru> terfi = std::nullopt, HamleTuru tur = HamleTuru::normal)
        : _bas(static_cast<std::uint8_t>(bas))
        , _son(static_cast<std::uint8_t>(son))
        , _alinan(alinan ? static_cast<std::uint8_t>(*alinan) : yok)
        , _terfi(terfi ? static_cast<std::uint8_t>(*terfi) : yok)
        , _tur(tur)
    {
    }

    constexpr Kare bas() const { return _bas; }
    constexpr Kare son() const { return _son; }
    // The type of the captured piece; a pawn for an en-passant capture.
    constexpr std::optional<TasTuru> alinan() const { return tasTuru(_alinan); }
    constexpr std::optional<TasTuru> terfi() const { return tasTuru(_terfi); }
    constexpr HamleTuru tur() const { return _tur; }

    friend bool operator==(const Hamle&, const Hamle&) = default;

private:
    static constexpr std::uint8_t yok = 0xff;

    static constexpr std::optional<TasTuru> tasTuru(std::uint8_t kod)
    {
        if (kod == yok)
            return std::nullopt;
        return static_cast<TasTuru>(kod);
    }

    std::uint8_t _bas;
    std::uint8_t _son;
    std::uint8_t _alinan;
    std::uint8_t _terfi;
    HamleTuru _tur;
};

// The moves of one position, on the stack. A position the reader accepts
// (at most 8 pawns a side and no more pieces than promotions allow) has at
// most 9 * 27 + 2 * 14 + 2 * 13 + 2 * 8 + 8 + 2 = 323 moves before the
// legality filter, so the capacity always suffices.
class HamleListesi {
public:
    static constexpr int kapasite = 324;

    void ekle(const Hamle& h) { _hamleler[static_cast<std::size_t>(_n++)] = h; }
    // Keeps the moves for which tut answers true, in their order.
    template <typename Kosul>
    void suz(Kosul tut)
    {
        int yeni = 0;
        for (int i = 0; i < _n; ++i) {
            if (tut(_hamleler[static_cast<std::size_t>(i)]))
                _hamleler[static_cast<std::size_t>(yeni++)] = _hamleler[static_cast<std::size_t>(i)];
        }
        _n = yeni;
    }

    int size() const { return _n; }
    bool empty() const { return _n == 0; }
    const Hamle& operator[](int i) const { return _hamleler[static_cast<std::size_t>(i)]; }
    const Hamle* begin() const { return _hamleler.data(); }
    const Hamle* end() const { return _hamleler.data() + _n; }

private:
    std::array<Hamle, kapasite> _hamleler;
    int _n = 0;
};

}  // namespace satranc
