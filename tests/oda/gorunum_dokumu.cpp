/*
 * Turns a game view into one JSON object so that two views of the same game can be compared field
 * by field. gorunumDokumu puts the game id first, then the fields every game shares, read through
 * the base OyunGorunumu interface, then the game's own fields under "ozel". Those come from a
 * per-game function that it finds in a table keyed by game id. The table is built from the
 * KOVIRTA_OYUNLARI list, and each entry casts the view to the concrete view type before reading
 * it. For example, the id "xox" gives
 * {"oyun":"xox","kod":...,"puan":...,"ozel":{"tahta":...,"hat":...}}.
 */
#include "gorunum_dokumu.h"

#include "oyun_cekirdegi/amiral_motoru.h"
#include "oyun_cekirdegi/asmaca_motoru.h"
#include "oyun_cekirdegi/ciz_motoru.h"
#include "oyun_cekirdegi/dama_motoru.h"
#include "oyun_cekirdegi/degirmen_motoru.h"
#include "oyun_cekirdegi/dort_motoru.h"
#include "oyun_cekirdegi/hafiza_motoru.h"
#include "oyun_cekirdegi/harf_gorunumu.h"
#include "oyun_cekirdegi/ludo_motoru.h"
#include "oyun_cekirdegi/makas_motoru.h"
#include "oyun_cekirdegi/mangala_motoru.h"
#include "oyun_cekirdegi/nokta_kutu_motoru.h"
#include "oyun_cekirdegi/oyun_listesi.h"
#include "oyun_cekirdegi/reversi_motoru.h"
#include "oyun_cekirdegi/satranc_motoru.h"
#include "oyun_cekirdegi/soz_gorunumu.h"
#include "oyun_cekirdegi/tamdal_motoru.h"
#include "oyun_cekirdegi/ultimate_motoru.h"
#include "oyun_cekirdegi/xox_motoru.h"
#include "oyun_cekirdegi/zar_yarisi_motoru.h"

#include <unordered_map>

namespace {

// Reads only through the base interface, so the same function serves every game; the per-game
// functions add what this leaves out.
Json ortakDokum(const OyunGorunumu& g)
{
    Json oyuncular = Json::array();
    // Each player is cut down to name, colour and bot flag, kept in the order oyuncular() gives,
    // so two dumps match only if the seats are listed in the same order.
    for (const auto& o : g.oyuncular())
        oyuncular.push_back(Json{{"ad", o->ad}, {"renk", o->renk}, {"bot", o->bot}});
    return Json{{"kod", g.oyunKodu()},
                {"oyuncular", oyuncular},
                {"puan", g.puan()},
                {"can", g.can()},
                {"sira", g.sira()},
                {"bitti", g.bitti()},
                {"mesaj", g.mesaj()},
                {"kalan", g.kalan()},
                {"sure", g.sure()},
                {"sirali", g.siraliOyun()},
                {"cark", g.carkAktif()},
                {"carkH", g.carkH()},
                {"yl", g.yl()},
                {"ys", g.ys()},
                {"yk", g.yk()},
                {"es", g.es()},
                {"ek", g.emoteKim()},
                {"ep", g.ep()},
                {"kalp", g.kalp()},
                {"siralama", g.siralama()}};
}

// The own seat (ben) is this device's.
Json tamdalDokumu(const TamdalGorunumu& g)
{
    Json olaylar = Json::array();
    for (const TamdalOlay& o : g.olaylar())
        olaylar.push_back(Json{{"a", o.a}, {"b", o.b}, {"hedef", o.hedef}, {"kim", o.kim}, {"no", o.no}, {"tip", o.tip}});
    // The object is built in steps so that "puanlar" can be left out entirely rather than written
    // as null. Before phase 4 of a round that has not finished, the dump has no "puanlar" key at
    // all.
    Json d{{"faz", g.faz()}, {"zorluk", g.zorluk()}, {"mod", g.mod()}, {"soru", g.soru()},
           {"cevaplar", g.cevaplar()}, {"verdi", g.verdi()}};
    // Earned gold shows from the move phase on.
    if (g.faz() == 4 || g.bitti())
        d["puanlar"] = g.puanlar();
    // These are assigned after the conditional, so the key set of d depends only on the phase and
    // bitti(), not on the order of the steps.
    d["secenekler"] = g.secenekler();
    d["dogru"] = g.dogru();
    d["secimler"] = g.secimler();
    d["altin"] = g.altin();
    d["basamak"] = g.basamak();
    d["gecti"] = g.gecti();
    d["bitisSirasi"] = g.bitisSirasi();
    d["kilitli"] = g.kilitli();
    d["kapiAcik"] = g.kapiAcik();
    d["kapiTekme"] = g.kapiTekme();
    d["hak"] = g.hak();
    // Events are written as plain objects built just above, because TamdalOlay itself is not put
    // into Json directly.
    d["olaylar"] = olaylar;
    d["olaySayac"] = g.olaySayac();
    d["kullanilan"] = g.kullanilan();
    d["ilerlemeKapali"] = g.ilerlemeKapali();
    d["gorunenTuzak"] = g.gorunenTuzak();
    d["hazineAcik"] = g.hazineAcik();
    d["hazineDegeri"] = g.hazineDegeri();
    return d;
}

// The own jokers (benimJokerHak) are this device's.
Json sozDokumu(const SozGorunumu& g)
{
    // Rows stay nested, so a box is compared at the same row and position in both dumps.
    Json kutular = Json::array();
    for (const auto& satir : g.kutular()) {
        Json s = Json::array();
        for (const Kutu& k : satir)
            s.push_back(Json{{"harf", k.harf ? Json(*k.harf) : Json()},
                             {"renk", static_cast<int>(k.renk)},
                             {"secilebilir", k.secilebilir},
                             {"konum", k.konum}});
        kutular.push_back(std::move(s));
    }
    // The enum kip is written as its integer value, as is each box's renk above; an empty harf
    // becomes null so that it stays distinct from any letter.
    return {{"kip", static_cast<int>(g.kip())}, {"yaris", g.yaris()}, {"kategoriAdi", g.kategoriAdi()},
            {"tur", g.tur()}, {"toplamTur", g.toplamTur()}, {"turBitti", g.turBitti()},
            {"cozuldu", g.cozuldu()}, {"turNotu", g.turNotu()}, {"cozumMetni", g.cozumMetni()},
            {"kutular", kutular}, {"secenekler", g.secenekler()}, {"secenekli", g.secenekli()},
            {"acik", g.acik()}, {"dogru", g.dogru()}, {"yanlis", g.yanlis()},
            {"jokerHak", g.jokerHak()}};
}

Json xoxDokumu(const XoxGorunumu& g)
{
    // Only the board, the winning line and the round counters are kept; which seat plays next is
    // already in the shared part.
    return {{"tahta", g.tahta()}, {"hat", g.hat()}, {"tur", g.tur()}, {"toplamTur", g.toplamTur()},
            {"turBitti", g.turBitti()}};
}

Json noktaDokumu(const NoktaGorunumu& g)
{
    return {{"n", g.n()}, {"yatay", g.yatay()}, {"dikey", g.dikey()}, {"kutu", g.kutu()}, {"son", g.son()}};
}

Json asmacaDokumu(const AsmacaGorunumu& g)
{
    return {{"maske", g.maske()}, {"dogru", g.dogru()}, {"yanlis", g.yanlis()},
            {"hata", g.hata()}, {"maxHata", g.maxHata()}, {"tur", g.tur()}, {"toplamTur", g.toplamTur()},
            {"turBitti", g.turBitti()}, {"cozum", g.cozum()}};
}

Json harfDokumu(const HarfGorunumu& g)
{
    Json merdiven = Json::array();
    // Each ladder step dumps itself through its own json(), so this function does not depend on
    // what a step holds.
    for (const MerdivenAdimi& adim : g.merdiven())
        merdiven.push_back(adim.json());
    return {{"uzunluk", g.uzunluk()}, {"merdiven", merdiven}, {"sonKelime", g.sonKelime()},
            {"serbest", g.serbest()}};
}

Json mangalaDokumu(const MangalaGorunumu& g)
{
    // Mangala is compared on its pits and the last move alone.
    return {{"cukur", g.cukur()}, {"son", g.son()}};
}

Json reversiDokumu(const ReversiGorunumu& g)
{
    return {{"tahta", g.tahta()}, {"son", g.son()}, {"gecerli", g.gecerli()}};
}

Json damaDokumu(const DamaGorunumu& g)
{
    return {{"tahta", g.tahta()}, {"hamleler", g.hamleler()}, {"sonBas", g.sonBas()}, {"sonSon", g.sonSon()}};
}

// Which side is drawn at the bottom (siyahAltta) follows the own seat.
Json satrancDokumu(const SatrancGorunumu& g)
{
    // The board is dumped as the game holds it, without any flip for the side drawn at the bottom,
    // so devices seated on opposite sides give the same board.
    return {{"tahta", g.tahta()}, {"hamleler", g.hamleler()}, {"beyaz", g.beyaz()}, {"sonBas", g.sonBas()},
            {"sonSon", g.sonSon()}, {"sahKare", g.sahKare()}};
}

Json dortDokumu(const DortGorunumu& g)
{
    return {{"tahta", g.tahta()}, {"hat", g.hat()}, {"sonHamle", g.sonHamle()}, {"tur", g.tur()},
            {"toplamTur", g.toplamTur()}, {"turBitti", g.turBitti()}};
}

Json hafizaDokumu(const HafizaGorunumu& g)
{
    return {{"sutun", g.sutun()}, {"yuz", g.yuz()}, {"acik", g.acik()}, {"sahip", g.sahip()},
            {"bekliyor", g.bekliyor()}};
}

// The own seat and whether it may choose now are this device's.
Json makasDokumu(const MakasGorunumu& g)
{
    return {{"faz", g.faz()}, {"tur", g.tur()}, {"hedef", g.hedef()}, {"canli", g.canli()},
            {"rakip", g.rakip()}, {"skor", g.skor()}, {"sonuc", g.sonuc()}, {"macBitti", g.macBitti()},
            {"secildi", g.secildi()}, {"secim", g.secim()}};
}

Json degirmenDokumu(const DegirmenGorunumu& g)
{
    return {{"tahta", g.tahta()}, {"elde", g.elde()}, {"almali", g.almali()}, {"secili", g.secili()},
            {"son", g.son()}, {"hedefler", g.hedefler()}};
}

Json ultimateDokumu(const UltimateGorunumu& g)
{
    return {{"tahta", g.tahta()}, {"kazananlar", g.kazananlar()}, {"hedef", g.hedef()}, {"son", g.son()}};
}

Json ludoDokumu(const LudoGorunumu& g)
{
    return {{"koltuklar", g.koltuklar()}, {"piyon", g.piyon()}, {"zar", g.zar()},
            {"zarAtildi", g.zarAtildi()}, {"hareketli", g.hareketli()}};
}

Json zarYarisiDokumu(const ZarYarisiGorunumu& g)
{
    return {{"tur", g.tur()}, {"konum", g.konum()}, {"bekle", g.bekle()}, {"zar", g.zar()}};
}

// The own seat and the seat placing its fleet are this device's.
Json amiralDokumu(const AmiralGorunumu& g)
{
    return {{"n", g.n()}, {"atis", g.atis()}, {"kalanGemi", g.kalanGemi()}, {"hak", g.hak()},
            {"hazir", g.hazir()}, {"yerlesim", g.yerlesim()}, {"son", g.son()}, {"sonHucre", g.sonHucre()}};
}

// The drawer's word is the drawer's alone; the strokes come in messages
// of their own, not with the state.
Json cizDokumu(const CizGorunumu& g)
{
    Json sohbet = Json::array();
    // Chat entries keep who wrote them even when the text is hidden; a hidden metin becomes null.
    for (const CizMesaj& m : g.sohbet())
        sohbet.push_back(Json{{"kim", m.kim}, {"metin", m.metin ? Json(*m.metin) : Json()}});
    return {{"cizen", g.cizen()}, {"tur", g.tur()}, {"toplamTur", g.toplamTur()}, {"turBitti", g.turBitti()},
            {"maske", g.maske()}, {"bildi", g.bildi()}, {"sohbet", sohbet}};
}

using Dokum = Json (*)(const OyunGorunumu&);

// A game's own fields through the view interface its id names.
template <typename Gorunum, Json (*alanlar)(const Gorunum&)>
Json arayuzle(const OyunGorunumu& gorunum)
{
    // A dynamic_cast to a reference throws std::bad_cast when the view is not of this type. An id
    // paired with the wrong view therefore fails loudly instead of reading foreign fields.
    return alanlar(dynamic_cast<const Gorunum&>(gorunum));
}

// The dump of each game of the list, by its id: a game without one fails to
// compile here, rather than compare none of its fields.
constexpr Dokum dokum_xox = arayuzle<XoxGorunumu, xoxDokumu>;
constexpr Dokum dokum_nokta_kutu = arayuzle<NoktaGorunumu, noktaDokumu>;
constexpr Dokum dokum_adam_asmaca = arayuzle<AsmacaGorunumu, asmacaDokumu>;
constexpr Dokum dokum_harf_degistir = arayuzle<HarfGorunumu, harfDokumu>;
// The two letter games read the same view interface, so they share one dump.
constexpr Dokum dokum_son_harf = arayuzle<HarfGorunumu, harfDokumu>;
// These four word games share SozGorunumu and so share its dump.
constexpr Dokum dokum_eksik_harf = arayuzle<SozGorunumu, sozDokumu>;
constexpr Dokum dokum_eksik_kelime = arayuzle<SozGorunumu, sozDokumu>;
constexpr Dokum dokum_joker_soz = arayuzle<SozGorunumu, sozDokumu>;
constexpr Dokum dokum_karisik_sessiz = arayuzle<SozGorunumu, sozDokumu>;
constexpr Dokum dokum_mangala = arayuzle<MangalaGorunumu, mangalaDokumu>;
constexpr Dokum dokum_reversi = arayuzle<ReversiGorunumu, reversiDokumu>;
constexpr Dokum dokum_dama = arayuzle<DamaGorunumu, damaDokumu>;
constexpr Dokum dokum_satranc = arayuzle<SatrancGorunumu, satrancDokumu>;
constexpr Dokum dokum_dort_baglanti = arayuzle<DortGorunumu, dortDokumu>;
constexpr Dokum dokum_hafiza = arayuzle<HafizaGorunumu, hafizaDokumu>;
constexpr Dokum dokum_tas_kagit_makas = arayuzle<MakasGorunumu, makasDokumu>;
constexpr Dokum dokum_degirmen = arayuzle<DegirmenGorunumu, degirmenDokumu>;
constexpr Dokum dokum_ultimate_xox = arayuzle<UltimateGorunumu, ultimateDokumu>;
constexpr Dokum dokum_ludo = arayuzle<LudoGorunumu, ludoDokumu>;
// kaz and yilan_merdiven both read a ZarYarisiGorunumu and are dumped alike.
constexpr Dokum dokum_kaz = arayuzle<ZarYarisiGorunumu, zarYarisiDokumu>;
constexpr Dokum dokum_yilan_merdiven = arayuzle<ZarYarisiGorunumu, zarYarisiDokumu>;
constexpr Dokum dokum_tamdal = arayuzle<TamdalGorunumu, tamdalDokumu>;
constexpr Dokum dokum_amiral = arayuzle<AmiralGorunumu, amiralDokumu>;
// A lambda would not do here: each entry must be a constant function pointer named after its id
// for the table macro below to find it.
constexpr Dokum dokum_ciz_tahmin = arayuzle<CizGorunumu, cizDokumu>;

const std::unordered_map<QString, Dokum>& dokumler()
{
// Each id in the list becomes a pair of its name as a string and the dokum_ constant with the same
// suffix. For xox, that is {"xox", dokum_xox}.
#define KOVIRTA_DOKUM(id) {QStringLiteral(#id), dokum_##id},
    // A function-local static is built once, on the first call, and the language makes that first
    // construction happen only once even with concurrent callers.
    static const std::unordered_map<QString, Dokum> tablo{KOVIRTA_OYUNLARI(KOVIRTA_DOKUM)};
#undef KOVIRTA_DOKUM
    return tablo;
}

}  // namespace

Json gorunumDokumu(const QString& oyunId, const OyunGorunumu& gorunum)
{
    // The game id goes in first under its own key, "oyun", separate from "kod", which the view
    // reports about itself.
    Json dokum{{"oyun", oyunId}};
    const Json ortak = ortakDokum(gorunum);
    // The shared fields are copied to the top level one by one rather than nested, so a test can
    // address them directly; none of their keys is "oyun" or "ozel", so nothing is overwritten.
    for (const auto& [anahtar, deger] : ortak.items())
        dokum[anahtar] = deger;
    // at() throws std::out_of_range for an id missing from the table, so an unknown game stops the
    // comparison instead of giving an empty "ozel".
    dokum["ozel"] = dokumler().at(oyunId)(gorunum);
    return dokum;
}
