/*
 * Implements the rules of Turkish draughts and the engine that runs a two-seat game with them. The
 * public int board is narrowed to a byte grid. Uretici walks every capture sequence depth-first
 * and keeps only the longest ones. It falls back to plain steps and king slides only when no
 * capture exists, and uygula or damaUygula then play the chosen move. DamaMotoru checks each touch
 * or time-out against damaHamleler and applies it through _uygula, which scores captures, counts
 * capture-free moves and then either ends the game or passes the turn. The bot plays randomly,
 * greedily by a value table, or by a shallow alpha-beta search that carries the evaluation down as
 * per-move differences.
 */
#include "oyun_cekirdegi/dama_motoru.h"

#include "oyun_cekirdegi/alfa_beta.h"
#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"

#include <cstdint>
#include <span>
#include <stdexcept>

namespace {

// The rules run on a byte board with a neighbour table and moves that hold
// their captures in a fixed array, so the "Zor" bot's search allocates one
// move list per node and nothing per move.
using Izgara = std::array<std::int8_t, 64>;

// Pieces of one side at the start; no move adds any, so the generator's
// fixed arrays hold every piece of a side and every capture of a sequence.
constexpr int enCokTas = 16;

// One candidate move on the byte board: start and end cell, with the captured cells in jump order
// in the first sayi entries of yenen; entries past sayi may hold leftovers from backtracking, and
// disa ignores them.
struct Hamle {
    std::int8_t bas = 0;
    std::int8_t son = 0;
    std::int8_t sayi = 0;  // captured pieces
    std::array<std::int8_t, enCokTas> yenen{};
};

// Directions: 0 up (row - 1), 1 down, 2 left (column - 1), 3 right.
constexpr int yukari = 0, asagi = 1, sol = 2, sag = 3;

// Holds the neighbour of every cell in each of the four directions, or -1 off the board, and is
// built at compile time. Example: cell 8 (row 1, column 0) has up 0, down 16, left -1 and right 9.
struct DamaKomsulari {
    std::array<std::array<std::int8_t, 4>, 64> h{};

    constexpr DamaKomsulari()
    {
        for (int c = 0; c < 64; ++c) {
            const int satir = c / 8, sutun = c % 8;
            h[c][yukari] = static_cast<std::int8_t>(satir > 0 ? c - 8 : -1);
            h[c][asagi] = static_cast<std::int8_t>(satir < 7 ? c + 8 : -1);
            h[c][sol] = static_cast<std::int8_t>(sutun > 0 ? c - 1 : -1);
            h[c][sag] = static_cast<std::int8_t>(sutun < 7 ? c + 1 : -1);
        }
    }
};
constexpr DamaKomsulari komsular;

int komsu(int hucre, int yon)
{
    return komsular.h[hucre][yon];
}

// Men go forwards and sideways, never back; kings go every way.
constexpr std::array<int, 3> adam0Yonleri{yukari, sol, sag};
constexpr std::array<int, 3> adam1Yonleri{asagi, sol, sag};
constexpr std::array<int, 4> damaYonleri{yukari, asagi, sol, sag};

// Kings (values 2 and 3) use all four directions, a man of seat 1 goes down and sideways, and a
// man of seat 0 goes up and sideways.
std::span<const int> tasYonleri(int tas)
{
    if (tas >= 2)
        return damaYonleri;
    return (tas & 1) != 0 ? std::span<const int>(adam1Yonleri) : std::span<const int>(adam0Yonleri);
}

// Covers a man or a king, because the seat is the value's low bit; -1 is excluded first because -1
// & 1 is 1, which would make an empty cell look like a seat-1 piece.
bool rakipTasi(int deger, int kim)
{
    return deger >= 0 && (deger & 1) != kim;
}

// Writes all legal moves of seat kim into sonuc while working on its own copy of the board, which
// it changes during the search. _h is the sequence being built and _enCok is the longest capture
// count so far, so one Uretici serves a single uret call.
class Uretici {
public:
    Uretici(const Izgara& t, int kim, std::vector<Hamle>& sonuc)
        : _t(t)
        , _kim(kim)
        , _sonuc(sonuc)
    {
    }

    void uret()
    {
        _sonuc.clear();
        // Sized enCokTas because callers pass only boards with at most 16 pieces per seat.
        std::array<int, enCokTas> taslar;
        int n = 0;
        for (int c = 0; c < 64; ++c) {
            if (_t[c] >= 0 && (_t[c] & 1) == _kim)
                taslar[n++] = c;
        }
        // First pass: capture sequences from every piece. Capturing is compulsory, so plain moves
        // are generated only if this pass records nothing.
        for (int i = 0; i < n; ++i) {
            const int bas = taslar[i];
            const int tas = _t[bas];
            // The moving piece is lifted: a king may pass over or land on its start.
            _t[bas] = -1;
            _h.bas = static_cast<std::int8_t>(bas);
            _h.sayi = 0;
            _ara(tas, bas);
            _t[bas] = static_cast<std::int8_t>(tas);
        }
        // A non-empty result already holds only the longest sequences across all pieces, because
        // _ara clears shorter ones as it goes.
        if (!_sonuc.empty())
            return;
        for (int i = 0; i < n; ++i) {
            const int bas = taslar[i];
            const int tas = _t[bas];
            for (const int yon : tasYonleri(tas)) {
                // Walks while cells are empty; a man stops after its first cell, and a king may
                // stop on any of them.
                for (int k = komsu(bas, yon); k >= 0 && _t[k] == -1; k = komsu(k, yon)) {
                    Hamle h;
                    h.bas = static_cast<std::int8_t>(bas);
                    h.son = static_cast<std::int8_t>(k);
                    _sonuc.push_back(h);
                    if (tas < 2)
                        break;
                }
            }
        }
    }

private:
    // Linear scan over the at most 16 captures of the current sequence.
    bool _yenildi(int hucre) const
    {
        for (int i = 0; i < _h.sayi; ++i) {
            if (_h.yenen[i] == hucre)
                return true;
        }
        return false;
    }

    // Captured pieces stay on the board until the move is applied, so they
    // block paths and landings and are never jumped twice.
    void _ara(int tas, int hucre)
    {
        // devam records that at least one further jump was found from this cell.
        bool devam = false;
        for (const int yon : tasYonleri(tas)) {
            // A man's target is the adjacent cell; a king first slides over empty cells to the
            // first occupied one, so it can capture from a distance.
            int hedef = komsu(hucre, yon);
            if (tas >= 2) {
                while (hedef >= 0 && _t[hedef] == -1)
                    hedef = komsu(hedef, yon);
            }
            // Skips a direction that leaves the board, hits an own piece or reaches a piece
            // already in this sequence. The last case is what stops a king from jumping a captured
            // piece again.
            if (hedef < 0 || !rakipTasi(_t[hedef], _kim) || _yenildi(hedef))
                continue;
            // Every empty cell beyond the captured piece is a landing (only the first for a man).
            // The capture is pushed, the search recurses from the landing, then the capture is
            // popped so the next landing starts from the same sequence.
            for (int k = komsu(hedef, yon); k >= 0 && _t[k] == -1; k = komsu(k, yon)) {
                devam = true;
                // At most 16 entries are written, one per opponent piece, since a piece already in
                // the sequence is never jumped again.
                _h.yenen[_h.sayi++] = static_cast<std::int8_t>(hedef);
                _ara(tas, k);
                --_h.sayi;
                if (tas < 2)
                    break;
            }
        }
        // A sequence that can go on is never recorded short; only the longest count.
        if (devam || _h.sayi == 0 || _h.sayi < _enCok)
            return;
        // A longer sequence throws away every recorded one, and an equal one is added beside them.
        // Example: two sequences of length 2 are recorded, then one of length 3 clears them and
        // sets _enCok to 3.
        if (_h.sayi > _enCok) {
            _sonuc.clear();
            _enCok = _h.sayi;
        }
        // Copies _h so that later backtracking cannot change the recorded move; son is the cell
        // where the sequence stopped.
        Hamle kayit = _h;
        kayit.son = static_cast<std::int8_t>(hucre);
        _sonuc.push_back(kayit);
    }

    Izgara _t;
    int _kim;
    std::vector<Hamle>& _sonuc;
    Hamle _h;
    int _enCok = 0;
};

// Builds a fresh Uretici on every call, so _enCok starts at 0 for each board.
void uret(const Izgara& t, int kim, std::vector<Hamle>& sonuc)
{
    Uretici(t, kim, sonuc).uret();
}

// Whether the seat has any legal move, without listing them: a plain step,
// or else a first jump.
bool hamleVar(const Izgara& t, int kim)
{
    // Checks plain steps first: one empty neighbour in an allowed direction proves a move, even
    // for a king.
    for (int c = 0; c < 64; ++c) {
        if (t[c] < 0 || (t[c] & 1) != kim)
            continue;
        for (const int yon : tasYonleri(t[c])) {
            const int k = komsu(c, yon);
            if (k >= 0 && t[k] == -1)
                return true;
        }
    }
    // Otherwise looks for a single jump the same way _ara's first step does; one jump proves a
    // move, so longer sequences are not traced.
    for (int c = 0; c < 64; ++c) {
        const int tas = t[c];
        if (tas < 0 || (tas & 1) != kim)
            continue;
        for (const int yon : tasYonleri(tas)) {
            int hedef = komsu(c, yon);
            if (tas >= 2) {
                while (hedef >= 0 && t[hedef] == -1)
                    hedef = komsu(hedef, yon);
            }
            if (hedef < 0 || !rakipTasi(t[hedef], kim))
                continue;
            const int k = komsu(hedef, yon);
            if (k >= 0 && t[k] == -1)
                return true;
        }
    }
    return false;
}

// Clears the start before writing the end, so a king that ends on its start cell stays on the
// board. A man is crowned on row (tas & 1) * 7, which is row 0 for seat 0 and row 7 for seat 1.
void uygula(Izgara& t, const Hamle& h)
{
    int tas = t[h.bas];
    t[h.bas] = -1;
    for (int i = 0; i < h.sayi; ++i)
        t[h.yenen[i]] = -1;
    if (tas < 2 && h.son / 8 == (tas & 1) * 7)
        tas += 2;
    t[h.son] = static_cast<std::int8_t>(tas);
}

// The worth of every piece on every cell: a king 300, a man 100 and 3 for
// each row it has advanced from its nearer starting row.
struct DegerTablosu {
    // Indexed by piece value, then by cell. Example: a seat-0 man on row 2 is worth 100 + 3 * (6 -
    // 2) = 112, and a seat-1 man on row 1 is worth 100.
    std::array<std::array<int, 64>, 4> w{};

    constexpr DegerTablosu()
    {
        for (int c = 0; c < 64; ++c) {
            const int satir = c / 8;
            w[0][c] = 100 + 3 * (6 - satir);
            w[1][c] = 100 + 3 * (satir - 1);
            w[2][c] = w[3][c] = 300;
        }
    }
};
constexpr DegerTablosu degerTablosu;

// Positive for seat p's own pieces and negative for the other seat's.
int isaretli(int tas, int hucre, int p)
{
    const int w = degerTablosu.w[tas][hucre];
    return (tas & 1) == p ? w : -w;
}

// Full evaluation from seat p's side, computed once at the bot's root; deeper nodes get their
// value from degerFarki instead.
int deger(const Izgara& t, int p)
{
    int toplam = 0;
    for (int c = 0; c < 64; ++c) {
        if (t[c] >= 0)
            toplam += isaretli(t[c], c, p);
    }
    return toplam;
}

// How a move changes the evaluation, so the search carries it down instead
// of adding up the board at every leaf.
int degerFarki(const Izgara& t, const Hamle& h, int p)
{
    // Takes the mover's value at the end cell after any crowning, minus its value at the start,
    // then subtracts each captured piece's signed value, which adds an opponent piece's worth.
    // Example for p = 0: a man on 17 (112) jumps a seat-1 man on 9 (-100) and lands crowned on 1,
    // giving 300 - 112 + 100 = 288.
    const int tas = t[h.bas];
    const int yeni = tas < 2 && h.son / 8 == (tas & 1) * 7 ? tas + 2 : tas;
    int fark = isaretli(yeni, h.son, p) - isaretli(tas, h.bas, p);
    for (int i = 0; i < h.sayi; ++i)
        fark -= isaretli(t[h.yenen[i]], h.yenen[i], p);
    return fark;
}

// Outer bound of the search window; it is larger in size than any evaluation or the ±5000 result
// for a side without moves.
constexpr int damaSonsuz = 999999;

// deg is the evaluation of t from the root seat's side.
int ab(const Izgara& t, int deg, int sira, int derinlik, int alfa, int beta, int kok)
{
    // Above the horizon the node expands its legal moves, and each child gets the other seat to
    // move and the evaluation updated by that move's difference.
    if (derinlik > 0) {
        std::vector<Hamle> legal;
        legal.reserve(32);
        uret(t, sira, legal);
        if (!legal.empty()) {
            // Built with whether the root seat is to move, the incoming window and the bound; each
            // child's value goes to ekle, and the loop stops as soon as ekle returns true.
            AlfaBetaDugumu dugum(sira == kok, alfa, beta, damaSonsuz);
            for (const Hamle& h : legal) {
                Izgara sonra = t;
                uygula(sonra, h);
                const int v = ab(sonra, deg + degerFarki(t, h, kok), 1 - sira, derinlik - 1, dugum.alfa, dugum.beta, kok);
                if (dugum.ekle(v))
                    break;
            }
            return dugum.enIyi;
        }
    } else if (hamleVar(t, sira)) {
        return deg;
    }
    // A side with no move has lost, which scores -5000 when that side is the root seat and 5000
    // when it is the opponent.
    return sira == kok ? -5000 : 5000;
}

// The valid values -1..3 fit in a signed byte.
Izgara izgara(const DamaGorunumu::Tahta& tahta)
{
    Izgara t;
    for (int c = 0; c < 64; ++c)
        t[c] = static_cast<std::int8_t>(tahta[c]);
    return t;
}

// Copies only the first sayi captured cells, in jump order.
DamaHamle disa(const Hamle& h)
{
    return DamaHamle{h.bas, h.son, std::vector<int>(h.yenen.begin(), h.yenen.begin() + h.sayi)};
}

// Only boards a game can reach go to the generator, whose arrays are sized
// for them.
bool oynanabilirTahta(const DamaGorunumu::Tahta& tahta)
{
    // Counts pieces by their low bit, so a seat's men and kings add up together.
    std::array<int, 2> tas{};
    for (const int deger : tahta) {
        if (deger < -1 || deger > 3)
            return false;
        if (deger >= 0 && ++tas[deger & 1] > enCokTas)
            return false;
    }
    return true;
}

}  // namespace

// Seat 1's men fill rows 1 and 2 (cells 8..23) and seat 0's fill rows 5 and 6 (cells 40..55); rows
// 0 and 7 start empty.
DamaGorunumu::Tahta damaBaslangic()
{
    DamaGorunumu::Tahta t;
    t.fill(-1);
    for (int c = 8; c < 24; ++c)
        t[c] = 1;
    for (int c = 40; c < 56; ++c)
        t[c] = 0;
    return t;
}

std::vector<DamaHamle> damaHamleler(const DamaGorunumu::Tahta& tahta, int kim)
{
    // A board that fails the check returns no moves before it can reach the generator's fixed
    // arrays.
    if (!oynanabilirTahta(tahta))
        return {};
    std::vector<Hamle> legal;
    uret(izgara(tahta), kim, legal);
    std::vector<DamaHamle> sonuc;
    sonuc.reserve(legal.size());
    for (const Hamle& h : legal)
        sonuc.push_back(disa(h));
    return sonuc;
}

// Follows the same order as uygula. The tas >= 0 test keeps an empty start cell at -1 instead of
// letting the crowning step turn it into 1.
DamaGorunumu::Tahta damaUygula(const DamaGorunumu::Tahta& tahta, const DamaHamle& hamle)
{
    DamaGorunumu::Tahta t = tahta;
    int tas = t[hamle.bas];
    t[hamle.bas] = -1;
    for (const int c : hamle.yenenler)
        t[c] = -1;
    if (tas >= 0 && tas < 2 && hamle.son / 8 == (tas & 1) * 7)
        tas += 2;
    t[hamle.son] = tas;
    return t;
}

DamaMotoru::DamaMotoru(AyarHaritasi ayarlar_, OyuncuListesi oyuncular_)
    : OyunMotoru(std::move(ayarlar_), std::move(oyuncular_))
{
    if (_ortak.oyuncular.size() != 2)
        throw std::logic_error("Dama tam 2 oyuncuyla oynanır.");
    _tahta = damaBaslangic();
    // The first turn starts through _siraBasla, which is handed to carkBaslat as its callback.
    carkBaslat([this] { _siraBasla(); });
}

Json DamaMotoru::durumJson() const
{
    Json m = temelJson();
    m["t"] = _tahta;
    m["sb"] = _sonBas;
    m["ss"] = _sonSon;
    m["g"] = hamleler();
    return m;
}

std::vector<int> DamaMotoru::hamleler() const
{
    // Flattens the moves as start, end pairs, so two capture sequences that share both cells give
    // the same pair twice.
    std::vector<int> duz;
    if (_ortak.bitti)
        return duz;
    for (const DamaHamle& h : damaHamleler(_tahta, _ortak.sira)) {
        duz.push_back(h.bas);
        duz.push_back(h.son);
    }
    return duz;
}

bool DamaMotoru::hamle(int bas, int son)
{
    if (_ortak.bitti || _ortak.cark)
        return false;
    // When several capture sequences share start and end, the first one generated is applied.
    for (const DamaHamle& h : damaHamleler(_tahta, _ortak.sira)) {
        if (h.bas == bas && h.son == son) {
            _uygula(h);
            return true;
        }
    }
    return false;
}

void DamaMotoru::_siraBasla()
{
    siraBaslat(25, [this] { _botHamle(); }, 800);
}

void DamaMotoru::_uygula(const DamaHamle& hamle, bool otomatik)
{
    // Cancels any scheduled bot step before the board changes.
    botIptal();
    const int kim = _ortak.sira;
    _tahta = damaUygula(_tahta, hamle);
    const int yenen = static_cast<int>(hamle.yenenler.size());
    _ortak.puan[kim] += yenen;
    _sonBas = hamle.bas;
    _sonSon = hamle.son;
    // Counts moves by either seat since the last capture.
    _yemesizHamle = yenen > 0 ? 0 : _yemesizHamle + 1;
    if (yenen > 0)
        _ortak.mesaj = _ortak.oyuncular[kim]->ad + QStringLiteral(" %1 taş yedi!").arg(yenen);
    else if (!otomatik)
        _ortak.mesaj.clear();

    const int rakip = 1 - kim;
    // The opponent is checked before the draw rule, so a move that leaves them without a piece or
    // a move wins even if it is the 60th capture-free move.
    if (!hamleVar(izgara(_tahta), rakip)) {
        _bitir(kim);
    } else if (_yemesizHamle < 60) {
        _ortak.sira = rakip;
        _siraBasla();
    } else {
        oyunuBitir(QStringLiteral("Berabere (60 hamlede yeme yok)."));
        notifyListeners();
    }
}

void DamaMotoru::_bitir(int kazanan)
{
    kazananlaBitir(kazanan, _ortak.oyuncular[kazanan]->ad + QStringLiteral(" kazandı!"));
    notifyListeners();
}

void DamaMotoru::sureDoldu()
{
    if (_ortak.bitti || _ortak.cark)
        return;
    // Plays a random legal move for the absent player; the time-out notice stays because _uygula
    // is called with otomatik set.
    const auto legal = damaHamleler(_tahta, _ortak.sira);
    if (legal.empty())
        return;  // never while the game runs: a side without a move has lost
    _ortak.mesaj = _ortak.oyuncular[_ortak.sira]->ad + QStringLiteral(": süre doldu, otomatik hamle.");
    _uygula(legal[static_cast<std::size_t>(rastgele.sayi(static_cast<int>(legal.size())))], true);
}

void DamaMotoru::_botHamle()
{
    // Drops a step that fires after the game has ended, while cark is set, or on a human's turn.
    if (_ortak.bitti || _ortak.cark || !botMu(_ortak.sira))
        return;
    const int seviye = botSeviyesi();
    const int ben = _ortak.sira;
    const Izgara t = izgara(_tahta);
    std::vector<Hamle> legal;
    uret(t, ben, legal);
    if (legal.empty())
        return;
    std::size_t secim = 0;
    // Level 0 picks uniformly at random. Level 1 scores the evaluation right after the move plus
    // noise from rastgele.sayi(30). Higher levels search two more plies (the opponent's reply,
    // then its own) with less noise.
    if (seviye == 0) {
        secim = static_cast<std::size_t>(rastgele.sayi(static_cast<int>(legal.size())));
    } else {
        // The root evaluation is computed once, and each candidate's value is derived from it by
        // degerFarki.
        const int simdi = deger(t, ben);
        int enIyi = -damaSonsuz;
        for (std::size_t i = 0; i < legal.size(); ++i) {
            Izgara sonra = t;
            uygula(sonra, legal[i]);
            const int sonraki = simdi + degerFarki(t, legal[i], ben);
            const int puan = seviye == 1 ? sonraki + rastgele.sayi(30)
                                         : ab(sonra, sonraki, 1 - ben, 2, -damaSonsuz, damaSonsuz, ben) + rastgele.sayi(10);
            // The strict comparison keeps the earliest candidate among equal scores.
            if (puan > enIyi) {
                enIyi = puan;
                secim = i;
            }
        }
    }
    _uygula(disa(legal[secim]));
}

OyunTanimi tanimKaydi_dama()
{
    return {.ad = QStringLiteral("Dama"),
            .kisiMetni = QStringLiteral("2 kişi · 8×8"),
            .ikon = QStringLiteral("dama"),
            .ayarlar = {ortak_ayar::sure(), ortak_ayar::bot()},
            .grup = OyunGrubu::masa,
            .bitisGecikmesi = tahtaBitisGecikmesi};
}

MotorYapici motorKaydi_dama()
{
    return motorYapici<DamaMotoru>();
}
