// Board and dice games: a random legal action of the seat, read from the view
// alone (the legal lists the engines publish, or the board's own rule where a
// view publishes none), so it plays the same on an engine and on a mirror.
#include "hamle_secici.h"

#include "oyun_cekirdegi/dama_motoru.h"
#include "oyun_cekirdegi/degirmen_motoru.h"
#include "oyun_cekirdegi/dort_motoru.h"
#include "oyun_cekirdegi/hafiza_motoru.h"
#include "oyun_cekirdegi/ludo_motoru.h"
#include "oyun_cekirdegi/makas_motoru.h"
#include "oyun_cekirdegi/mangala_motoru.h"
#include "oyun_cekirdegi/reversi_motoru.h"
#include "oyun_cekirdegi/satranc_motoru.h"
#include "oyun_cekirdegi/ultimate_motoru.h"
#include "oyun_cekirdegi/zar_yarisi_motoru.h"

#include <algorithm>

namespace hamle_secici {

namespace {

// A start and end pair out of a flat list of pairs.
std::pair<int, int> ciftSec(const std::vector<int>& ciftler, Rastgele& r)
{
    const auto i = static_cast<std::size_t>(2 * r.sayi(static_cast<int>(ciftler.size() / 2)));
    return {ciftler[i], ciftler[i + 1]};
}

bool mangala(MangalaGorunumu& g, int koltuk, Rastgele& r)
{
    // Two rows of six pits and a store; a seat beyond them has no row.
    if (koltuk < 0 || koltuk > 1)
        return false;
    std::vector<int> dolu;
    for (int i = 0; i < 6; ++i) {
        if (g.cukur()[static_cast<std::size_t>(koltuk * 7 + i)] > 0)
            dolu.push_back(i);
    }
    if (dolu.empty())
        return false;
    g.hamle(rastgeleOge(dolu, r));
    return true;
}

bool reversi(ReversiGorunumu& g, int, Rastgele& r)
{
    const auto gecerli = g.gecerli();
    if (gecerli.empty())
        return false;
    g.hamle(rastgeleOge(gecerli, r));
    return true;
}

// Draughts and chess: the view lists the moves as start and end pairs.
template <typename Gorunum>
bool ciftHamlesi(Gorunum& g, int, Rastgele& r)
{
    const auto& hamleler = g.hamleler();
    if (hamleler.size() < 2)
        return false;
    const auto [bas, son] = ciftSec(hamleler, r);
    g.hamle(bas, son);
    return true;
}

bool dort(DortGorunumu& g, int, Rastgele& r)
{
    if (g.turBitti())
        return false;
    // The top row is the first seven cells: a column is open while its top is empty.
    std::vector<int> acik;
    for (int sutun = 0; sutun < 7; ++sutun) {
        if (g.tahta()[static_cast<std::size_t>(sutun)] == -1)
            acik.push_back(sutun);
    }
    if (acik.empty())
        return false;
    g.birak(rastgeleOge(acik, r));
    return true;
}

bool hafiza(HafizaGorunumu& g, int, Rastgele& r)
{
    if (g.bekliyor() || g.acik().size() >= 2)
        return false;
    const auto yuz = g.yuz();
    const auto& sahip = g.sahip();
    std::vector<int> kapali;
    for (std::size_t k = 0; k < yuz.size() && k < sahip.size(); ++k) {
        const int kart = static_cast<int>(k);
        if (yuz[k] == -1 && sahip[k] < 0 && std::find(g.acik().begin(), g.acik().end(), kart) == g.acik().end())
            kapali.push_back(kart);
    }
    if (kapali.empty())
        return false;
    g.ac(rastgeleOge(kapali, r));
    return true;
}

bool degirmen(DegirmenGorunumu& g, int, Rastgele& r)
{
    auto hedefler = g.hedefler();
    // With a stone selected the list also holds the other stones that could
    // be selected instead; moving it is what ends the turn.
    if (g.secili() >= 0 && !g.almali()) {
        std::erase_if(hedefler, [&](int p) { return g.tahta()[static_cast<std::size_t>(p)] != -1; });
    }
    if (hedefler.empty())
        return false;
    g.dokun(rastgeleOge(hedefler, r));
    return true;
}

bool ultimate(UltimateGorunumu& g, int, Rastgele& r)
{
    std::vector<int> bos;
    for (int h = 0; h < 81; ++h) {
        const int kucuk = h / 9;
        if (g.tahta()[static_cast<std::size_t>(h)] == -1 && g.kazananlar()[static_cast<std::size_t>(kucuk)] == -1
            && (g.hedef() == -1 || g.hedef() == kucuk))
            bos.push_back(h);
    }
    if (bos.empty())
        return false;
    g.hamle(rastgeleOge(bos, r));
    return true;
}

bool ludo(LudoGorunumu& g, int, Rastgele& r)
{
    if (!g.zarAtildi()) {
        g.zarAt();
        return true;
    }
    // Without a pawn to move the engine passes the turn itself.
    if (g.hareketli().empty())
        return false;
    g.piyonOyna(rastgeleOge(g.hareketli(), r));
    return true;
}

bool zarYarisi(ZarYarisiGorunumu& g, int, Rastgele&)
{
    g.zarAt();
    return true;
}

// A chooser for one view type, called only while the turn is the seat's.
template <typename Gorunum, bool (*islev)(Gorunum&, int, Rastgele&)>
bool sirali(OyunGorunumu& g, int koltuk, Rastgele& r)
{
    return sirada(g, koltuk) && gorunumle<Gorunum, islev>(g, koltuk, r);
}

// Every seat throws at once: the view says whether this seat still may.
bool makas(MakasGorunumu& m, int koltuk, Rastgele& r)
{
    if (m.ben() != koltuk || !m.benSecebilirim())
        return false;
    m.sec(r.sayi(3));
    return true;
}

}  // namespace

const Secici secici_mangala = sirali<MangalaGorunumu, mangala>;
const Secici secici_reversi = sirali<ReversiGorunumu, reversi>;
const Secici secici_dama = sirali<DamaGorunumu, ciftHamlesi<DamaGorunumu>>;
const Secici secici_satranc = sirali<SatrancGorunumu, ciftHamlesi<SatrancGorunumu>>;
const Secici secici_dort_baglanti = sirali<DortGorunumu, dort>;
const Secici secici_hafiza = sirali<HafizaGorunumu, hafiza>;
const Secici secici_tas_kagit_makas = gorunumle<MakasGorunumu, makas>;
const Secici secici_degirmen = sirali<DegirmenGorunumu, degirmen>;
const Secici secici_ultimate_xox = sirali<UltimateGorunumu, ultimate>;
const Secici secici_ludo = sirali<LudoGorunumu, ludo>;
const Secici secici_kaz = sirali<ZarYarisiGorunumu, zarYarisi>;
const Secici secici_yilan_merdiven = sirali<ZarYarisiGorunumu, zarYarisi>;

}  // namespace hamle_secici
