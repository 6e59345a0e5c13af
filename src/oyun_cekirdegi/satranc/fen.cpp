// Reading and writing positions in Forsyth-Edwards notation.

#include "oyun_cekirdegi/satranc/oyun.h"

#include "oyun_cekirdegi/satranc/tablolar.h"

#include <charconv>

namespace satranc {

using namespace tablolar;

namespace {

// The position of a letter in this string is used as the TasTuru value both ways: harftenKod casts
// the found index to the type, and fen indexes it with turu(k).
constexpr std::string_view harfler = "pnbrqk";

// Splits on single spaces and skips runs of them, so "a  b " gives the two fields "a" and "b";
// tabs and other blanks stay inside a field.
std::vector<std::string_view> alanlar(std::string_view metin)
{
    std::vector<std::string_view> sonuc;
    std::size_t i = 0;
    while (i < metin.size()) {
        if (metin[i] == ' ') {
            ++i;
            continue;
        }
        // find gives npos after the last field; the min clamps it to the text's end so that field
        // is taken whole.
        const std::size_t bitis = std::min(metin.find(' ', i), metin.size());
        sonuc.push_back(metin.substr(i, bitis - i));
        i = bitis;
    }
    return sonuc;
}

// The clocks are bounded, so counting on from them can never overflow.
std::optional<int> sayi(std::string_view metin, int enAz)
{
    constexpr int enCok = 1'000'000;
    int deger = 0;
    // The whole field must be digits that parse to a value in range: "12x" fails because parsing
    // stops before the end, an empty field fails to parse, and a leading minus parses but falls
    // below enAz.
    const auto [son, hata] = std::from_chars(metin.data(), metin.data() + metin.size(), deger);
    if (hata != std::errc() || son != metin.data() + metin.size() || deger < enAz || deger > enCok)
        return std::nullopt;
    return deger;
}

// Upper case means white; any character not in harfler, such as a digit or 'x', gives bos so the
// caller rejects it.
Kod harftenKod(char c)
{
    const bool beyaz = c >= 'A' && c <= 'Z';
    const char kucuk = beyaz ? static_cast<char>(c - 'A' + 'a') : c;
    const std::size_t tur = harfler.find(kucuk);
    if (tur == std::string_view::npos)
        return bos;
    return kod(static_cast<TasTuru>(tur), beyaz ? Renk::beyaz : Renk::siyah);
}

// Each side has one king, at most 8 pawns and no more extra pieces than the
// missing pawns could have become; no pawn stands on the first or last rank.
bool tasSayilariOlasi(const std::array<std::uint8_t, 64>& tahta)
{
    for (const Renk r : {Renk::beyaz, Renk::siyah}) {
        std::array<int, 6> sayi{};
        for (Kare k = 0; k < 64; ++k) {
            if (tahta[k] != bos && rengi(tahta[k]) == r)
                ++sayi[static_cast<std::size_t>(turu(tahta[k]))];
        }
        const auto fazla = [&](TasTuru tur, int baslangic) {
            return std::max(0, sayi[static_cast<std::size_t>(tur)] - baslangic);
        };
        const int piyon = sayi[static_cast<std::size_t>(TasTuru::piyon)];
        // Extra pieces beyond the starting set must fit in the missing pawns: three knights, two
        // queens and seven pawns give 1 + 1 = 2 extras against 8 - 7 = 1, so the position is
        // refused.
        const int terfiEden = fazla(TasTuru::at, 2) + fazla(TasTuru::fil, 2) + fazla(TasTuru::kale, 2)
                              + fazla(TasTuru::vezir, 1);
        if (sayi[static_cast<std::size_t>(TasTuru::sah)] != 1 || piyon > 8 || terfiEden > 8 - piyon)
            return false;
    }
    // Ranks are read through yatay, so 0 and 7 are the first and last ranks.
    for (Kare k = 0; k < 64; ++k) {
        if (tahta[k] != bos && turu(tahta[k]) == TasTuru::piyon && (yatay(k) == 0 || yatay(k) == 7))
            return false;
    }
    return true;
}

}  // namespace

std::optional<Oyun> Oyun::fenden(std::string_view fen)
{
    const auto a = alanlar(fen);
    // Four to six fields are accepted; the two clocks may be left out and then default to 0 and 1.
    if (a.size() < 4 || a.size() > 6)
        return std::nullopt;

    Tahta tahta{};
    // Ranks are read from the eighth down, so y starts at 7; s is the column, and each '/' must
    // close a full rank and may not follow the first.
    int y = 7;
    int s = 0;
    for (const char c : a[0]) {
        if (c == '/') {
            if (s != 8 || y == 0)
                return std::nullopt;
            --y;
            s = 0;
        } else if (c >= '1' && c <= '8') {
            s += c - '0';
            if (s > 8)
                return std::nullopt;
        } else {
            const Kod k = harftenKod(c);
            // s above 7 means the rank is already full, so another piece would spill into the next
            // rank.
            if (k == bos || s > 7)
                return std::nullopt;
            tahta[static_cast<std::size_t>(y * 8 + s++)] = k;
        }
    }
    // Only a board that ends on the first rank with all eight columns filled has exactly
    // sixty-four squares.
    if (y != 0 || s != 8 || !tasSayilariOlasi(tahta))
        return std::nullopt;

    if (a[1] != "w" && a[1] != "b")
        return std::nullopt;
    const Renk siradaki = a[1] == "w" ? Renk::beyaz : Renk::siyah;

    std::uint8_t rok = 0;
    if (a[2] != "-") {
        for (const char c : a[2]) {
            const std::size_t hak = std::string_view("KQkq").find(c);
            // Bit i stands for "KQkq"[i]; a letter seen twice is refused, but any order such as
            // "qK" is accepted.
            if (hak == std::string_view::npos || (rok & (1u << hak)) != 0)
                return std::nullopt;
            rok = static_cast<std::uint8_t>(rok | (1u << hak));
        }
    }
    // A right needs its king and rook at home.
    const auto yerinde = [&](Kare k, TasTuru tur, Renk r) { return tahta[k] == kod(tur, r); };
    // A right whose king or rook is not on its home square (4, 7, 0 for white; 60, 63, 56 for
    // black) is dropped without refusing the position.
    if (!yerinde(4, TasTuru::sah, Renk::beyaz))
        rok &= static_cast<std::uint8_t>(~(beyazKisa | beyazUzun));
    if (!yerinde(7, TasTuru::kale, Renk::beyaz))
        rok &= static_cast<std::uint8_t>(~beyazKisa);
    if (!yerinde(0, TasTuru::kale, Renk::beyaz))
        rok &= static_cast<std::uint8_t>(~beyazUzun);
    if (!yerinde(60, TasTuru::sah, Renk::siyah))
        rok &= static_cast<std::uint8_t>(~(siyahKisa | siyahUzun));
    if (!yerinde(63, TasTuru::kale, Renk::siyah))
        rok &= static_cast<std::uint8_t>(~siyahKisa);
    if (!yerinde(56, TasTuru::kale, Renk::siyah))
        rok &= static_cast<std::uint8_t>(~siyahUzun);

    // The square a pawn just passed: on the sixth rank seen from the side to
    // move, with the pawn in front of it.
    int gecilen = -1;
    if (a[3] != "-") {
        const int beklenenYatay = siradaki == Renk::beyaz ? 5 : 2;
        // With white to move, "e6" passes: its rank digit minus '1' is 5, and the square is 5 * 8
        // + 4 = 44.
        if (a[3].size() != 2 || a[3][0] < 'a' || a[3][0] > 'h' || a[3][1] - '1' != beklenenYatay)
            return std::nullopt;
        gecilen = beklenenYatay * 8 + (a[3][0] - 'a');
    }

    const auto yarimHamle = a.size() > 4 ? sayi(a[4], 0) : 0;
    const auto hamleNo = a.size() > 5 ? sayi(a[5], 1) : 1;
    if (!yarimHamle || !hamleNo)
        return std::nullopt;

    Oyun oyun(tahta, siradaki, rok, -1, *yarimHamle, *hamleNo);
    // The side that has just moved may not have its king attacked.
    if (oyun.sahTehditte(karsi(siradaki)))
        return std::nullopt;
    if (gecilen >= 0) {
        // piyon is where the double-stepped pawn landed and cikis where it started; for white to
        // move and square 44 they are 36 and 52.
        const Kare piyon = siradaki == Renk::beyaz ? gecilen - 8 : gecilen + 8;
        const Kare cikis = siradaki == Renk::beyaz ? gecilen + 8 : gecilen - 8;
        if (tahta[piyon] == kod(TasTuru::piyon, karsi(siradaki)) && tahta[gecilen] == bos && tahta[cikis] == bos) {
            // The square is kept only when _gecerkenKaresi finds a capturer whose capture leaves
            // its own king safe; the key is then recomputed, since the constructor built it with
            // no square.
            oyun._gecerken = static_cast<std::int8_t>(oyun._gecerkenKaresi(gecilen, piyon));
            oyun._konumlar.back() = oyun._anahtarHesapla();
        }
    }
    return oyun;
}

std::string Oyun::fen() const
{
    std::string metin;
    // Ranks are written from the eighth down, and each run of empty squares becomes one digit.
    for (int y = 7; y >= 0; --y) {
        int bosluk = 0;
        for (int s = 0; s < 8; ++s) {
            const Kod k = _tahta[static_cast<std::size_t>(y * 8 + s)];
            if (k == bos) {
                ++bosluk;
                continue;
            }
            if (bosluk > 0)
                metin += static_cast<char>('0' + bosluk);
            bosluk = 0;
            const char harf = harfler[static_cast<std::size_t>(turu(k))];
            metin += rengi(k) == Renk::beyaz ? static_cast<char>(harf - 'a' + 'A') : harf;
        }
        if (bosluk > 0)
            metin += static_cast<char>('0' + bosluk);
        if (y > 0)
            metin += '/';
    }
    metin += _siradaki == Renk::beyaz ? " w " : " b ";
    if (_rok == 0)
        metin += '-';
    // Rights are written in the same bit order in which fenden reads them.
    for (std::size_t i = 0; i < 4; ++i) {
        if ((_rok & (1u << i)) != 0)
            metin += "KQkq"[i];
    }
    metin += ' ';
    if (_gecerken < 0) {
        metin += '-';
    } else {
        metin += static_cast<char>('a' + sutun(_gecerken));
        metin += static_cast<char>('1' + yatay(_gecerken));
    }
    // The clocks are written as stored, so fenden reads them back unchanged.
    metin += ' ' + std::to_string(_yarimHamle) + ' ' + std::to_string(_hamleNo);
    return metin;
}

}  // namespace satranc
