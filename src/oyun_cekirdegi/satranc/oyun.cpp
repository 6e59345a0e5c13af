/*
 * Keeps a chess position as sixty-four piece codes with the side to move, castling bits, en
 * passant square, clocks, king squares and a stack of position keys. oyna changes the board step
 * by step, pushing an undo record onto _gecmis and a key onto _konumlar that it updates by XOR;
 * geriAl pops both and rebuilds the board from the move itself together with the saved rights, en
 * passant square and half-move clock. _anahtarHesapla builds a key from scratch and must agree
 * with the one oyna builds, because ucKezTekrar compares those keys.
 */
#include "oyun_cekirdegi/satranc/oyun.h"

#include "oyun_cekirdegi/satranc/tablolar.h"

#include <algorithm>
#include <utility>

namespace satranc {

using namespace tablolar;

namespace {

// The default constructor dereferences fenden's result, so this string must parse.
constexpr std::string_view baslangic = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// The rook's squares for a castling move by the king's target square.
constexpr std::pair<Kare, Kare> rokKalesi(Kare sahSon)
{
    // Keyed by the king's target: white short castling moves the king to 6 and the rook from 7 to
    // 5; any other value is taken as black long, rook 56 to 59.
    switch (sahSon) {
    case 6: return {7, 5};
    case 2: return {0, 3};
    case 62: return {63, 61};
    default: return {56, 59};
    }
}

// The square of the pawn taken en passant, behind the capturer's target.
constexpr Kare gecerkenAlinan(Kare son, Renk alan)
{
    return alan == Renk::beyaz ? son - 8 : son + 8;
}

}  // namespace

Oyun::Oyun()
    : Oyun(*fenden(baslangic))
{
}

// The key pushed here is the first entry, so _konumlar always holds one more key than _gecmis
// holds moves.
Oyun::Oyun(const Tahta& tahta, Renk siradaki, std::uint8_t rok, int gecerken, int yarimHamle, int hamleNo)
    : _tahta(tahta)
    , _siradaki(siradaki)
    , _rok(rok)
    , _gecerken(static_cast<std::int8_t>(gecerken))
    , _yarimHamle(yarimHamle)
    , _hamleNo(hamleNo)
{
    for (Kare k = 0; k < 64; ++k) {
        if (_tahta[k] != bos && turu(_tahta[k]) == TasTuru::sah)
            _sah[static_cast<std::size_t>(rengi(_tahta[k]))] = k;
    }
    _konumlar.push_back(_anahtarHesapla());
}

std::optional<Tas> Oyun::tas(Kare k) const
{
    if (k < 0 || k > 63 || _tahta[k] == bos)
        return std::nullopt;
    return Tas{turu(_tahta[k]), rengi(_tahta[k])};
}

std::vector<Hamle> Oyun::gecmis() const
{
    std::vector<Hamle> hamleler;
    hamleler.reserve(_gecmis.size());
    for (const auto& g : _gecmis)
        hamleler.push_back(g.hamle);
    return hamleler;
}

void Oyun::oyna(const Hamle& h)
{
    const Renk r = _siradaki;
    const Kare bas = h.bas();
    const Kare son = h.son();
    const Kod oynayan = _tahta[bas];
    // The undo record is saved before anything changes, because geriAl needs the rights, en
    // passant square and clock from before the move.
    _gecmis.push_back({h, _rok, _gecerken, _yarimHamle});

    // The side key is toggled and the old rights and en passant keys are removed; the new ones are
    // added back once they are known.
    std::uint64_t a = _konumlar.back() ^ anahtarlar.siyahOynar ^ anahtarlar.rok[_rok];
    if (_gecerken >= 0)
        a ^= anahtarlar.gecerken[sutun(_gecerken)];

    if (h.tur() == HamleTuru::gecerken) {
        const Kare alinan = gecerkenAlinan(son, r);
        a ^= anahtarlar.tas[_tahta[alinan]][alinan];
        _tahta[alinan] = bos;
    } else if (_tahta[son] != bos) {
        a ^= anahtarlar.tas[_tahta[son]][son];
    }
    // On promotion the chosen piece, not the pawn, lands on the target square.
    const Kod yerlesen = h.terfi() ? kod(*h.terfi(), r) : oynayan;
    a ^= anahtarlar.tas[oynayan][bas] ^ anahtarlar.tas[yerlesen][son];
    _tahta[bas] = bos;
    _tahta[son] = yerlesen;
    if (h.tur() == HamleTuru::rok) {
        const auto [kaleBas, kaleSon] = rokKalesi(son);
        const Kod kale = _tahta[kaleBas];
        a ^= anahtarlar.tas[kale][kaleBas] ^ anahtarlar.tas[kale][kaleSon];
        _tahta[kaleBas] = bos;
        _tahta[kaleSon] = kale;
    }
    if (turu(oynayan) == TasTuru::sah)
        _sah[static_cast<std::size_t>(r)] = son;

    // Both squares' masks apply, so the rights can be reduced by the square a piece leaves and by
    // the square it lands on.
    _rok &= rokMaskesi[bas] & rokMaskesi[son];
    _yarimHamle = (turu(oynayan) == TasTuru::piyon || h.alinan()) ? 0 : _yarimHamle + 1;
    if (r == Renk::siyah)
        ++_hamleNo;
    _siradaki = karsi(r);
    // (bas + son) / 2 is the square passed, for example 12 to 28 gives 20; _siradaki has already
    // flipped, so the square is kept only if the side now to move can really take there.
    _gecerken = static_cast<std::int8_t>(h.tur() == HamleTuru::ikiKare ? _gecerkenKaresi((bas + son) / 2, son) : -1);

    a ^= anahtarlar.rok[_rok];
    if (_gecerken >= 0)
        a ^= anahtarlar.gecerken[sutun(_gecerken)];
    _konumlar.push_back(a);
}

void Oyun::geriAl()
{
    if (_gecmis.empty())
        return;
    // A copy is taken before pop_back, as a reference would dangle.
    const GeriAlma g = _gecmis.back();
    _gecmis.pop_back();
    _konumlar.pop_back();

    const Hamle& h = g.hamle;
    const Renk r = karsi(_siradaki);
    const Kare bas = h.bas();
    const Kare son = h.son();
    // A promoted piece goes back as a pawn.
    const Kod oynayan = h.terfi() ? kod(TasTuru::piyon, r) : _tahta[son];
    _tahta[bas] = oynayan;
    // The target of an en passant capture was empty; the captured pawn is put back behind it
    // instead.
    _tahta[son] = h.alinan() && h.tur() != HamleTuru::gecerken ? kod(*h.alinan(), karsi(r)) : bos;
    if (h.tur() == HamleTuru::gecerken)
        _tahta[gecerkenAlinan(son, r)] = kod(TasTuru::piyon, karsi(r));
    if (h.tur() == HamleTuru::rok) {
        const auto [kaleBas, kaleSon] = rokKalesi(son);
        _tahta[kaleBas] = _tahta[kaleSon];
        _tahta[kaleSon] = bos;
    }
    if (turu(oynayan) == TasTuru::sah)
        _sah[static_cast<std::size_t>(r)] = bas;

    _siradaki = r;
    if (r == Renk::siyah)
        --_hamleNo;
    _rok = g.rok;
    _gecerken = g.gecerken;
    _yarimHamle = g.yarimHamle;
}

int Oyun::_gecerkenKaresi(Kare gecilen, Kare piyon) const
{
    const Renk alan = _siradaki;
    const Kod alanPiyon = kod(TasTuru::piyon, alan);
    for (const int yan : {-1, 1}) {
        const int s = sutun(piyon) + yan;
        // The column check stops a neighbour from wrapping into another rank, for example from
        // column 7 to column 0 of the next rank.
        if (s < 0 || s > 7 || _tahta[piyon + yan] != alanPiyon)
            continue;
        Tahta t = _tahta;
        t[piyon + yan] = bos;
        t[piyon] = bos;
        t[gecilen] = alanPiyon;
        if (!_saldiriAltinda(t, sahKaresi(alan), karsi(alan)))
            return gecilen;
    }
    return -1;
}

bool Oyun::yetersizTas() const
{
    int hafif = 0;
    int at = 0;
    std::array<int, 2> filKareRengi{};
    for (Kare k = 0; k < 64; ++k) {
        if (_tahta[k] == bos)
            continue;
        switch (turu(_tahta[k])) {
        case TasTuru::sah:
            break;
        case TasTuru::at:
            ++hafif;
            ++at;
            break;
        case TasTuru::fil:
            ++hafif;
            ++filKareRengi[static_cast<std::size_t>((sutun(k) + yatay(k)) & 1)];
            break;
        default:
            return false;  // a pawn, rook or queen can still mate
        }
    }
    // A draw when at most one knight or bishop is left in all, or when there are no knights and
    // every bishop stands on the same square colour.
    return hafif <= 1 || (at == 0 && (filKareRengi[0] == 0 || filKareRengi[1] == 0));
}

bool Oyun::ucKezTekrar() const
{
    // Only positions since the last pawn move or capture can recur, and only
    // every second one has the same side to move.
    const int son = static_cast<int>(_konumlar.size()) - 1;
    // With _yarimHamle 4 and ten keys, son is 9 and enEski 5, so only keys 7 and 5 are compared.
    const int enEski = son - std::min(_yarimHamle, son);
    int kez = 1;
    for (int i = son - 2; i >= enEski; i -= 2) {
        if (_konumlar[static_cast<std::size_t>(i)] == _konumlar.back() && ++kez == 3)
            return true;
    }
    return false;
}

std::uint64_t Oyun::_anahtarHesapla() const
{
    // Must XOR the same keys as oyna, or a replayed position would not match its stored key.
    std::uint64_t a = anahtarlar.rok[_rok];
    for (Kare k = 0; k < 64; ++k) {
        if (_tahta[k] != bos)
            a ^= anahtarlar.tas[_tahta[k]][k];
    }
    if (_siradaki == Renk::siyah)
        a ^= anahtarlar.siyahOynar;
    if (_gecerken >= 0)
        a ^= anahtarlar.gecerken[sutun(_gecerken)];
    return a;
}

}  // namespace satranc
