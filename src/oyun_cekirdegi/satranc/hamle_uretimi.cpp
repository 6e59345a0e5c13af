// Move generation and the attack test of satranc::Oyun.

#include "oyun_cekirdegi/satranc/oyun.h"

#include "oyun_cekirdegi/satranc/tablolar.h"

namespace satranc {

using namespace tablolar;

namespace {

// Queen first: each move onto the last rank becomes these four moves in this order.
constexpr std::array<TasTuru, 4> terfiler{TasTuru::vezir, TasTuru::kale, TasTuru::fil, TasTuru::at};

// A quiet move or a capture to hedef; nothing when an own piece stands there.
inline void hedefEkle(HamleListesi& liste, const std::array<std::uint8_t, 64>& tahta, Kare bas, Kare hedef, Renk r)
{
    const Kod t = tahta[hedef];
    if (t == bos)
        liste.ekle(Hamle(bas, hedef));
    else if (rengi(t) != r)
        liste.ekle(Hamle(bas, hedef, turu(t)));
}

// Rays with indexes below kaleYonleri are the rook's and the rest the bishop's, as _uret chooses
// them; each ray stops after its first occupied square, which is kept only if it holds an enemy
// piece.
inline void isinEkle(HamleListesi& liste, const std::array<std::uint8_t, 64>& tahta, Kare bas, Renk r, int ilkYon,
                     int sonYon)
{
    for (int d = ilkYon; d < sonYon; ++d) {
        const Isin& isin = isinlar[bas][d];
        for (int i = 0; i < isin.n; ++i) {
            const Kare hedef = isin.kare[i];
            hedefEkle(liste, tahta, bas, hedef, r);
            if (tahta[hedef] != bos)
                break;
        }
    }
}

}  // namespace

// Pseudo-legal moves are generated and then filtered; sahta goes to both steps, so castling is
// left out while in check and the shortcut for pieces off the king's lines is not used.
HamleListesi Oyun::yasalHamleler() const
{
    const bool sahta = this->sahta();
    HamleListesi liste;
    _uret(liste, sahta);
    liste.suz([&](const Hamle& h) { return _sahiAcikBirakmaz(h, sahta); });
    return liste;
}

// Like yasalHamleler but stops at the first move that passes, so an end-of-game test does not
// filter the whole list.
bool Oyun::yasalHamleVar() const
{
    const bool sahta = this->sahta();
    HamleListesi liste;
    _uret(liste, sahta);
    for (const Hamle& h : liste) {
        if (_sahiAcikBirakmaz(h, sahta))
            return true;
    }
    return false;
}

bool Oyun::sahTehditte(Renk r) const
{
    // The king square comes from the stored king squares rather than a board scan, and the
    // attackers are the other colour.
    return _saldiriAltinda(_tahta, sahKaresi(r), karsi(r));
}

void Oyun::_uret(HamleListesi& liste, bool sahta) const
{
    const Renk r = _siradaki;
    for (Kare k = 0; k < 64; ++k) {
        const Kod t = _tahta[k];
        if (t == bos || rengi(t) != r)
            continue;
        switch (turu(t)) {
        case TasTuru::piyon:
            _piyonHamleleri(liste, k);
            break;
        case TasTuru::at:
            for (int i = 0; i < atHedefleri[k].n; ++i)
                hedefEkle(liste, _tahta, k, atHedefleri[k].kare[i], r);
            break;
        case TasTuru::fil:
            isinEkle(liste, _tahta, k, r, kaleYonleri, 8);
            break;
        case TasTuru::kale:
            isinEkle(liste, _tahta, k, r, 0, kaleYonleri);
            break;
        case TasTuru::vezir:
            isinEkle(liste, _tahta, k, r, 0, 8);
            break;
        case TasTuru::sah:
            for (int i = 0; i < sahHedefleri[k].n; ++i)
                hedefEkle(liste, _tahta, k, sahHedefleri[k].kare[i], r);
            break;
        }
    }
    if (!sahta)
        _rokHamleleri(liste);
}

void Oyun::_piyonHamleleri(HamleListesi& liste, Kare k) const
{
    const Renk r = _siradaki;
    // White moves up the board by +8 and black down by -8; a double step needs both the square in
    // front and the one after it empty.
    const int ileri = r == Renk::beyaz ? 8 : -8;
    const int baslangicYatayi = r == Renk::beyaz ? 1 : 6;
    const int terfiYatayi = r == Renk::beyaz ? 7 : 0;
    const auto ekle = [&](Kare hedef, std::optional<TasTuru> alinan) {
        if (yatay(hedef) != terfiYatayi) {
            liste.ekle(Hamle(k, hedef, alinan));
            return;
        }
        for (const TasTuru terfi : terfiler)
            liste.ekle(Hamle(k, hedef, alinan, terfi));
    };

    const Kare bir = k + ileri;
    if (_tahta[bir] == bos) {
        ekle(bir, std::nullopt);
        const Kare iki = bir + ileri;
        if (yatay(k) == baslangicYatayi && _tahta[iki] == bos)
            liste.ekle(Hamle(k, iki, std::nullopt, std::nullopt, HamleTuru::ikiKare));
    }
    // An empty target equal to _gecerken is the en passant capture; it records a pawn as taken, so
    // the move counts as a capture.
    const Hedefler& capraz = piyonSaldirisi[static_cast<std::size_t>(r)][k];
    for (int i = 0; i < capraz.n; ++i) {
        const Kare hedef = capraz.kare[i];
        const Kod t = _tahta[hedef];
        if (t != bos && rengi(t) != r)
            ekle(hedef, turu(t));
        else if (hedef == _gecerken)
            liste.ekle(Hamle(k, hedef, TasTuru::piyon, std::nullopt, HamleTuru::gecerken));
    }
}

// Only called when the king is not in check; the rights guarantee that the
// king and the rook stand at home.
void Oyun::_rokHamleleri(HamleListesi& liste) const
{
    const Renk r = _siradaki;
    const bool beyaz = r == Renk::beyaz;
    const Kare e = beyaz ? 4 : 60;
    const std::uint8_t kisa = beyaz ? beyazKisa : siyahKisa;
    const std::uint8_t uzun = beyaz ? beyazUzun : siyahUzun;
    const auto bosVeGuvenli = [&](Kare k) { return _tahta[k] == bos && !_saldiriAltinda(_tahta, k, karsi(r)); };
    // For white the short side needs squares 5 and 6 empty and unattacked; the long side checks 3
    // and 2 the same way, and square 1 only for emptiness, since the king does not cross it.
    if ((_rok & kisa) != 0 && bosVeGuvenli(e + 1) && bosVeGuvenli(e + 2))
        liste.ekle(Hamle(e, e + 2, std::nullopt, std::nullopt, HamleTuru::rok));
    if ((_rok & uzun) != 0 && bosVeGuvenli(e - 1) && bosVeGuvenli(e - 2) && _tahta[e - 3] == bos)
        liste.ekle(Hamle(e, e - 2, std::nullopt, std::nullopt, HamleTuru::rok));
}

bool Oyun::_sahiAcikBirakmaz(const Hamle& h, bool sahta) const
{
    const Kare bas = h.bas();
    const Renk r = _siradaki;
    const bool sahHamlesi = turu(_tahta[bas]) == TasTuru::sah;
    if (h.tur() == HamleTuru::rok)
        return true;  // checked as it was generated
    // A piece off every line through its own king uncovers nothing.
    if (!sahta && !sahHamlesi && h.tur() != HamleTuru::gecerken && !ayniHatta[sahKaresi(r)][bas])
        return true;
    // The move is played on a copy without moving the castling rook or placing the promoted piece,
    // since neither can change whether the own king is attacked; a king move is tested on its
    // target square.
    Tahta t = _tahta;
    t[h.son()] = t[bas];
    t[bas] = bos;
    if (h.tur() == HamleTuru::gecerken)
        t[r == Renk::beyaz ? h.son() - 8 : h.son() + 8] = bos;
    return !_saldiriAltinda(t, sahHamlesi ? h.son() : sahKaresi(r), karsi(r));
}

// Works outward from k: a pawn of saldiran hits k from exactly the squares a pawn of the other
// colour on k would hit, and knight and king moves are symmetric; on each slider ray only the
// first piece can attack.
bool Oyun::_saldiriAltinda(const Tahta& tahta, Kare k, Renk saldiran)
{
    const Hedefler& piyonlar = piyonSaldirisi[static_cast<std::size_t>(karsi(saldiran))][k];
    for (int i = 0; i < piyonlar.n; ++i) {
        if (tahta[piyonlar.kare[i]] == kod(TasTuru::piyon, saldiran))
            return true;
    }
    for (int i = 0; i < atHedefleri[k].n; ++i) {
        if (tahta[atHedefleri[k].kare[i]] == kod(TasTuru::at, saldiran))
            return true;
    }
    for (int i = 0; i < sahHedefleri[k].n; ++i) {
        if (tahta[sahHedefleri[k].kare[i]] == kod(TasTuru::sah, saldiran))
            return true;
    }
    const Kod vezir = kod(TasTuru::vezir, saldiran);
    for (int d = 0; d < 8; ++d) {
        const Kod kayan = kod(d < kaleYonleri ? TasTuru::kale : TasTuru::fil, saldiran);
        const Isin& isin = isinlar[k][d];
        for (int i = 0; i < isin.n; ++i) {
            const Kod t = tahta[isin.kare[i]];
            if (t == bos)
                continue;
            if (t == kayan || t == vezir)
                return true;
            break;
        }
    }
    return false;
}

}  // namespace satranc
