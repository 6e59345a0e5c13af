/*
 * Runs two-seat chess on top of the rules object. A move comes from a screen through hamle, from a
 * bot through _botHamle or from a time-out through sureDoldu, and each one goes through _uygula.
 * _uygula plays the move, scores captures and ends the game on mate or a draw rule; otherwise it
 * passes the turn. _oku then rebuilds the screen snapshot from the rules object, with squares
 * flipped between a1-based and a8-based numbering. The bots play and take back moves on the same
 * shared game object.
 */
#include "oyun_cekirdegi/satranc_motoru.h"

#include "oyun_cekirdegi/alfa_beta.h"
#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"

#include <bitset>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

using satranc::Renk;
using satranc::TasTuru;

namespace {

constexpr int enBuyuk = 999'999;
// Far above any material sum _deger can reach, so a found mate outweighs material.
constexpr int matDegeri = 50'000;
// Indexed by piece type: a queen promotion matches "q", a knight "n".
constexpr std::string_view terfiHarfleri = "pnbrqk";

// The rules number squares from a1 upwards, the screens from a8 downwards;
// turning the rank over converts either way.
int kareCevir(int k)
{
    // XOR with 56 flips the rank bits and keeps the file: a1 (0) becomes 56 and h8 (63) becomes 7.
    // Applying it twice gives the square back.
    return k ^ 56;
}

std::size_t indeks(TasTuru tur)
{
    return static_cast<std::size_t>(tur);
}

// The status line of a drawn game: the first rule that applies.
QString beraberlikMetni(const satranc::Oyun& oyun)
{
    // Checked in this order, so a stalemate with insufficient material reads as stalemate. The
    // fifty-move text is the fallback when no earlier rule applies.
    if (oyun.patMi())
        return QStringLiteral("Berabere (pat).");
    if (oyun.yetersizTas())
        return QStringLiteral("Berabere (yetersiz taş).");
    if (oyun.ucKezTekrar())
        return QStringLiteral("Berabere (üç kez tekrar).");
    return QStringLiteral("Berabere (50 hamle kuralı).");
}

}  // namespace

const std::array<QString, 6> SatrancMotoru::tasAdlari{
    QStringLiteral("piyon"), QStringLiteral("at"),    QStringLiteral("fil"),
    QStringLiteral("kale"),  QStringLiteral("vezir"), QStringLiteral("şah"),
};

SatrancMotoru::SatrancMotoru(AyarHaritasi ayarlar_, OyuncuListesi oyuncular_)
    : OyunMotoru(std::move(ayarlar_), std::move(oyuncular_))
{
    // Any other count is refused before the position is read or the wheel starts.
    if (_ortak.oyuncular.size() != 2)
        throw std::logic_error("Satranç tam 2 oyuncuyla oynanır.");
    _oku();
    // The wheel's callback starts the first turn; _siraBasla then fixes the seat to move as white.
    carkBaslat([this] { _siraBasla(); });
}

Json SatrancMotoru::durumJson() const
{
    // Adds the board, move pairs, last-move squares, check square and white seat to the common
    // fields.
    Json m = temelJson();
    m["t"] = _tahta;
    m["g"] = _hamleler;
    m["sb"] = _sonBas;
    m["ss"] = _sonSon;
    m["sk"] = _sahKare;
    m["by"] = _beyaz;
    return m;
}

bool SatrancMotoru::siyahAltta() const
{
    std::optional<int> ben = yerelKoltuk;
    if (!ben) {
        // Hot-seat: the own seat is known only when exactly one seat is human.
        int insanlar = 0;
        for (int i = 0; i < static_cast<int>(_ortak.oyuncular.size()); ++i) {
            if (!botMu(i)) {
                ++insanlar;
                ben = i;
            }
        }
        // With zero or two human seats there is no seat to orient for, so white stays at the
        // bottom.
        if (insanlar != 1)
            return false;
    }
    return *ben != _beyaz;
}

bool SatrancMotoru::hamle(int bas, int son, const QString& terfi)
{
    // Refused while the game is over or the wheel is still running.
    if (_ortak.bitti || _ortak.cark)
        return false;
    const auto h = _bul(bas, son, terfi);
    if (!h)
        return false;
    _uygula(*h);
    return true;
}

void SatrancMotoru::konumuKur(satranc::Oyun oyun)
{
    carkBitir();  // the colours must be known
    // A game that is already over keeps its position.
    if (_ortak.bitti)
        return;
    _oyun = std::move(oyun);
    // White's turn goes to _beyaz and black's to the other seat.
    _ortak.sira = _oyun.siradaki() == Renk::beyaz ? _beyaz : 1 - _beyaz;
    _sonBas = _sonSon = -1;
    _ortak.mesaj.clear();
    _oku();
    _siraBasla();
}

void SatrancMotoru::_siraBasla()
{
    // Only the first turn fixes the colours.
    if (!_renklerBelli) {
        _renklerBelli = true;
        _beyaz = _ortak.sira;
    }
    siraBaslat(45, [this] { _botHamle(); }, 900);
}

void SatrancMotoru::_uygula(const satranc::Hamle& h, bool sureNotu)
{
    // Cancels any pending bot move so it cannot act on the position that follows this one.
    botIptal();
    // The mover's seat and name are taken before play, because the turn switches later.
    const int s = _ortak.sira;
    const QString& ad = _ortak.oyuncular[static_cast<std::size_t>(s)]->ad;
    _oyun.oyna(h);
    _sonBas = kareCevir(h.bas());
    _sonSon = kareCevir(h.son());
    // A capture adds the captured type's points to the mover, e.g. 5 for a rook. En passant counts
    // as a pawn.
    if (const auto alinan = h.alinan()) {
        _ortak.puan[static_cast<std::size_t>(s)] += almaPuanlari[indeks(*alinan)];
        _ortak.mesaj = ad + QLatin1Char(' ') + tasAdlari[indeks(*alinan)] + QStringLiteral(" aldı");
    } else if (!sureNotu) {
        _ortak.mesaj.clear();
    }

    // Checked first, so a mate wins even when a draw rule such as the fifty-move count also holds.
    if (_oyun.matMi()) {
        _bitir(s, QStringLiteral("Şah mat! ") + ad + QStringLiteral(" kazandı."));
        return;
    }
    // The game goes on: the turn passes, a check replaces any capture text, and the snapshot is
    // rebuilt before the next turn starts.
    if (!_oyun.berabere()) {
        _ortak.sira = 1 - s;
        if (_oyun.sahta())
            _ortak.mesaj = QStringLiteral("Şah!");
        _oku();
        _siraBasla();
        return;
    }
    // _oku runs after oyunuBitir so the finished game shows no move pairs.
    oyunuBitir(beraberlikMetni(_oyun));
    _oku();
    notifyListeners();
}

void SatrancMotoru::_bitir(int kazanan, const QString& metin)
{
    kazananlaBitir(kazanan, metin);
    _oku();
    notifyListeners();
}

void SatrancMotoru::_oku()
{
    // Each screen square gets type * 2, plus 1 for black, or -1 when empty; e.g. a black knight is
    // 1 * 2 + 1 = 3.
    for (int e = 0; e < 64; ++e) {
        const auto tas = _oyun.tas(kareCevir(e));
        _tahta[static_cast<std::size_t>(e)] =
            tas ? static_cast<int>(tas->tur) * 2 + (tas->renk == Renk::siyah ? 1 : 0) : -1;
    }
    _hamleler.clear();
    if (!_ortak.bitti) {
        // The four promotions share one start and end pair. The bitset over all 64*64 pairs keeps
        // only the first, so each pair is listed once.
        std::bitset<64 * 64> goruldu;
        for (const auto& h : _oyun.yasalHamleler()) {
            const int bas = kareCevir(h.bas());
            const int son = kareCevir(h.son());
            if (goruldu.test(static_cast<std::size_t>(bas * 64 + son)))
                continue;
            goruldu.set(static_cast<std::size_t>(bas * 64 + son));
            _hamleler.push_back(bas);
            _hamleler.push_back(son);
        }
    }
    // A mated king stays marked; a drawn end marks none.
    const bool isaretli = _oyun.sahta() && (!_ortak.bitti || _oyun.matMi());
    _sahKare = isaretli ? kareCevir(_oyun.sahKaresi(_oyun.siradaki())) : -1;
}

std::optional<satranc::Hamle> SatrancMotoru::_bul(int bas, int son, const QString& terfi) const
{
    // Squares outside 0–63 are refused outright.
    if (bas < 0 || bas > 63 || son < 0 || son > 63)
        return std::nullopt;
    for (const auto& h : _oyun.yasalHamleler()) {
        if (kareCevir(h.bas()) != bas || kareCevir(h.son()) != son)
            continue;
        const auto t = h.terfi();
        // A non-promoting move matches whatever letter is sent. A promotion matches only its own
        // letter, so "q" picks the queen among the four entries.
        if (!t || terfi == QLatin1Char(terfiHarfleri[indeks(*t)]))
            return h;
    }
    return std::nullopt;
}

void SatrancMotoru::sureDoldu()
{
    if (_ortak.bitti || _ortak.cark)
        return;
    const auto hamleler = _oyun.yasalHamleler();
    // A side with no legal move gets no automatic move.
    if (hamleler.empty())
        return;
    _ortak.mesaj =
        _ortak.oyuncular[static_cast<std::size_t>(_ortak.sira)]->ad + QStringLiteral(": süre doldu, otomatik hamle.");
    // The notice is set first and sureNotu is passed, so _uygula keeps it unless a capture writes
    // over it.
    _uygula(hamleler[rastgele.sayi(hamleler.size())], true);
}

void SatrancMotoru::_botHamle()
{
    // The callback can arrive late, so it checks again that the game is running, a bot is to move
    // and a move exists.
    if (_ortak.bitti || _ortak.cark || !botMu(_ortak.sira) || !_oyun.yasalHamleVar())
        return;
    _uygula(_botSec(botSeviyesi()));
}

satranc::Hamle SatrancMotoru::_botSec(int seviye)
{
    const auto hamleler = _oyun.yasalHamleler();
    if (seviye == 0)
        return hamleler[rastgele.sayi(hamleler.size())];
    const Renk ben = _ortak.sira == _beyaz ? Renk::beyaz : Renk::siyah;
    // The first move is the default; a later move replaces it only with a strictly higher score.
    satranc::Hamle secim = hamleler[0];
    int enIyi = -enBuyuk;
    for (const auto& h : hamleler) {
        _oyun.oyna(h);
        // Level 1 scores the position after the move plus noise; higher levels search one more ply
        // with alpha-beta and add smaller noise.
        const int puan = seviye == 1 ? _deger(ben) + rastgele.sayi(40)
                                     : _ab(1, -enBuyuk, enBuyuk, ben) + rastgele.sayi(15);
        _oyun.geriAl();
        if (puan > enIyi) {
            enIyi = puan;
            secim = h;
        }
    }
    return secim;
}

int SatrancMotoru::_deger(Renk r) const
{
    int toplam = 0;
    for (int e = 0; e < 64; ++e) {
        const auto tas = _oyun.tas(kareCevir(e));
        if (!tas)
            continue;
        // E.g. a knight on d4 (screen row 4, column 3): dx = |6-7|/2 = 0 and dy = |8-7|/2 = 0,
        // giving 320 + 2*6 = 332. A corner square adds 2*(6-3-3) = 0.
        const int satir = e / 8;
        const int sutun = e % 8;
        // floor(|column - 3.5|) and floor(|row - 3.5|): 0 in the centre, 3 at the edge.
        const int dx = std::abs(2 * sutun - 7) / 2;
        const int dy = std::abs(2 * satir - 7) / 2;
        int deger = degerler[indeks(tas->tur)] + 2 * (6 - dx - dy);
        // Pawns gain 4 per rank advanced: white counts from row 6, black from row 1. A white pawn
        // on row 3 (rank 5) adds 4 * 3 = 12.
        if (tas->tur == TasTuru::piyon)
            deger += 4 * (tas->renk == Renk::beyaz ? 6 - satir : satir - 1);
        toplam += tas->renk == r ? deger : -deger;
    }
    return toplam;
}

int SatrancMotoru::_ab(int derinlik, int alfa, int beta, Renk kok)
{
    // Mate and stalemate are found before the depth ends the search.
    const auto sonuc = [&] {
        // No legal moves and no check is stalemate, worth 0. A mated root side scores -matDegeri;
        // a mated opponent scores +matDegeri.
        if (!_oyun.sahta())
            return 0;
        return _oyun.siradaki() == kok ? -matDegeri : matDegeri;
    };
    // At the leaf the position is still tested for moves, so a mate or stalemate on the last ply
    // is scored as such rather than by material.
    if (derinlik == 0)
        return _oyun.yasalHamleVar() ? _deger(kok) : sonuc();
    const auto hamleler = _oyun.yasalHamleler();
    if (hamleler.empty())
        return sonuc();
    // The node is told whether the root side is to move. A true answer from ekle stops the
    // remaining moves.
    AlfaBetaDugumu dugum(_oyun.siradaki() == kok, alfa, beta, enBuyuk);
    for (const auto& h : hamleler) {
        _oyun.oyna(h);
        // Children get the node's current window, so bounds tightened by earlier moves prune later
        // ones.
        const int deger = _ab(derinlik - 1, dugum.alfa, dugum.beta, kok);
        _oyun.geriAl();
        if (dugum.ekle(deger))
            break;
    }
    return dugum.enIyi;
}

OyunTanimi tanimKaydi_satranc()
{
    // Registers chess in the catalogue with a time setting in seconds and the bot setting.
    return {.ad = QStringLiteral("Satranç"),
            .kisiMetni = QStringLiteral("2 kişi · 8×8"),
            .ikon = QStringLiteral("satranc"),
            .ayarlar = {ortak_ayar::sureAyari(QStringLiteral("Süre (sn)"), 15, 120, 45, 5), ortak_ayar::bot()},
            .grup = OyunGrubu::masa,
            .bitisGecikmesi = tahtaBitisGecikmesi};
}

MotorYapici motorKaydi_satranc()
{
    return motorYapici<SatrancMotoru>();
}
