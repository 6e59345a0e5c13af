/*
 * Client mirrors of the board and dice games, together with the host-side handlers for their
 * actions. Each mirror's uygula reads the host's state JSON under short keys. Boards come through
 * tahtaOku at a fixed size, and move lists are capped at a limit; then listeners are notified.
 * Move methods send one named action when benimSiram allows it, some with an extra phase check.
 * They always return false, because the board changes only when the host's next state arrives. On
 * the host, each handler checks the action name and calls the matching motor method, giving a
 * refusal text through tekHucre or kabulVeyaRed. The registration functions at the end pair a
 * mirror builder with its handler.
 */
#include "ag/uzak_tahta_oyunlari.h"

#include "ag/oyun_agi_eylemleri.h"
#include "ag/uzak_oyun_kaydi.h"

#include <algorithm>

namespace {

// A state that is not an object, or a missing key, gives a null Json, so the readers that follow
// fall back to their defaults.
Json al(const Json& durum, const char* anahtar)
{
    return durum.is_object() ? durum.value(anahtar, Json()) : Json();
}

std::vector<int> koltukSayilari(const Json& durum, const char* anahtar)
{
    return UzakOyun::koltukListesi(al(durum, anahtar));
}

// A fixed board: the list's numbers, then varsayilan, exactly N of them.
template <std::size_t N>
std::array<int, N> tahtaOku(const Json& durum, const char* anahtar, int varsayilan)
{
    // intListe keeps at most N numbers and doldur pads the rest with varsayilan. For example, N=2
    // with "e":[3] gives {3, 0}. The copy relies on hucreler holding no more than N values.
    const auto hucreler = UzakOyun::doldur(UzakOyun::intListe(al(durum, anahtar), N), static_cast<int>(N), varsayilan);
    std::array<int, N> tahta{};
    std::copy(hucreler.begin(), hucreler.end(), tahta.begin());
    return tahta;
}

} // namespace

UzakMangalaOyunu::UzakMangalaOyunu(KoltukFn koltukFn, GonderFn gonderFn)
    : UzakOyun(std::move(koltukFn), std::move(gonderFn))
{
}

void UzakMangalaOyunu::uygula(const Json& durum)
{
    temelUygula(durum);
    // A mangala board has 14 pits, each 0 when not sent; son is -1 when absent.
    _cukur = tahtaOku<14>(durum, "c", 0);
    _son = sayi(durum, "son", -1);
    notifyListeners();
}

bool UzakMangalaOyunu::hamle(int cukur)
{
    if (benimSiram())
        yolla(QStringLiteral("mangala"), cukur);
    return false;
}

UzakReversiOyunu::UzakReversiOyunu(KoltukFn koltukFn, GonderFn gonderFn)
    : UzakOyun(std::move(koltukFn), std::move(gonderFn))
{
}

void UzakReversiOyunu::uygula(const Json& durum)
{
    temelUygula(durum);
    // Reversi uses a 64-cell board filled with -1 where nothing was sent. The list of valid cells
    // is capped at enFazlaGecerli.
    _tahta = tahtaOku<64>(durum, "t", -1);
    _son = sayi(durum, "son", -1);
    _gecerli = intListe(liste(durum, "g", enFazlaGecerli));
    notifyListeners();
}

bool UzakReversiOyunu::hamle(int hucre)
{
    if (benimSiram())
        yolla(QStringLiteral("reversi"), hucre);
    return false;
}

UzakDamaOyunu::UzakDamaOyunu(KoltukFn koltukFn, GonderFn gonderFn)
    : UzakOyun(std::move(koltukFn), std::move(gonderFn))
{
}

void UzakDamaOyunu::uygula(const Json& durum)
{
    temelUygula(durum);
    _tahta = tahtaOku<64>(durum, "t", -1);
    _sonBas = sayi(durum, "sb", -1);
    _sonSon = sayi(durum, "ss", -1);
    _hamleler = intListe(liste(durum, "g", enFazlaHamleSayisi));
    notifyListeners();
}

bool UzakDamaOyunu::hamle(int bas, int son)
{
    // The move goes as a two-item array [bas, son], the shape damaEylemi unpacks.
    if (benimSiram())
        yolla(QStringLiteral("dama"), Json::array({bas, son}));
    return false;
}

UzakSatrancOyunu::UzakSatrancOyunu(KoltukFn koltukFn, GonderFn gonderFn)
    : UzakOyun(std::move(koltukFn), std::move(gonderFn))
{
}

void UzakSatrancOyunu::uygula(const Json& durum)
{
    temelUygula(durum);
    _tahta = tahtaOku<64>(durum, "t", -1);
    // _beyaz defaults to seat 0, and the last-move and king-square fields default to -1.
    _beyaz = sayi(durum, "by", 0);
    _sonBas = sayi(durum, "sb", -1);
    _sonSon = sayi(durum, "ss", -1);
    _sahKare = sayi(durum, "sk", -1);
    _hamleler = intListe(liste(durum, "g", enFazlaHamleSayisi));
    notifyListeners();
}

bool UzakSatrancOyunu::siyahAltta() const
{
    const int ben = benimKoltuk();
    // Only a seated player who is not white sees black at the bottom. With _beyaz 0, seat 1 gives
    // true, while a negative seat (not seated) gives false.
    return ben >= 0 && ben != _beyaz;
}

bool UzakSatrancOyunu::hamle(int bas, int son, const QString& terfi)
{
    // The promotion letter travels as the third item; satrancHamlesi on the host decides whether
    // to use it.
    if (benimSiram())
        yolla(QStringLiteral("satranc"), Json::array({bas, son, terfi}));
    return false;
}

UzakDortOyunu::UzakDortOyunu(KoltukFn koltukFn, GonderFn gonderFn)
    : UzakOyun(std::move(koltukFn), std::move(gonderFn))
{
}

void UzakDortOyunu::uygula(const Json& durum)
{
    temelUygula(durum);
    // The board has 42 cells. The round count defaults to 1 of 1 when not sent.
    _tahta = tahtaOku<42>(durum, "t", -1);
    _hat = intListe(liste(durum, "hat", enUzunHat));
    _sonHamle = sayi(durum, "sh", -1);
    _tur = sayi(durum, "tur", 1);
    _toplamTur = sayi(durum, "tt", 1);
    _turBitti = bayrak(durum, "tb");
    notifyListeners();
}

bool UzakDortOyunu::birak(int sutun)
{
    // Dropping is also blocked between rounds, not only when it is not this seat's turn.
    if (benimSiram() && !_turBitti)
        yolla(QStringLiteral("dort"), sutun);
    return false;
}

UzakDegirmenOyunu::UzakDegirmenOyunu(KoltukFn koltukFn, GonderFn gonderFn)
    : UzakOyun(std::move(koltukFn), std::move(gonderFn))
{
}

void UzakDegirmenOyunu::uygula(const Json& durum)
{
    temelUygula(durum);
    _tahta = tahtaOku<24>(durum, "t", -1);
    // e holds exactly two counts, padded with 0.
    _elde = tahtaOku<2>(durum, "e", 0);
    _almali = bayrak(durum, "sa");
    _secili = sayi(durum, "sc", -1);
    _son = sayi(durum, "sn", -1);
    _hedefler = intListe(liste(durum, "g", enFazlaHedef));
    notifyListeners();
}

bool UzakDegirmenOyunu::dokun(int nokta)
{
    if (benimSiram())
        yolla(QStringLiteral("degirmen"), nokta);
    return false;
}

UzakUltimateOyunu::UzakUltimateOyunu(KoltukFn koltukFn, GonderFn gonderFn)
    : UzakOyun(std::move(koltukFn), std::move(gonderFn))
{
}

void UzakUltimateOyunu::uygula(const Json& durum)
{
    temelUygula(durum);
    // Ultimate uses 81 cells plus 9 small-board winners, both padded with -1.
    _tahta = tahtaOku<81>(durum, "h", -1);
    _kazananlar = tahtaOku<9>(durum, "k", -1);
    _hedef = sayi(durum, "hedef", -1);
    _son = sayi(durum, "son", -1);
    notifyListeners();
}

bool UzakUltimateOyunu::hamle(int hucre)
{
    if (benimSiram())
        yolla(QStringLiteral("ultimate"), hucre);
    return false;
}

UzakLudoOyunu::UzakLudoOyunu(KoltukFn koltukFn, GonderFn gonderFn)
    : UzakOyun(std::move(koltukFn), std::move(gonderFn))
{
}

void UzakLudoOyunu::uygula(const Json& durum)
{
    temelUygula(durum);
    // The seats come first: they cut the flat pawn list.
    _koltuklar = koltukSayilari(durum, "ks");
    const auto duz = intListe(liste(durum, "p", piyonSayisi * enFazlaKoltuk));
    // Each seat starts with four pawns set to -1 and is filled from the flat list at index 4*i+j.
    // For example, two seats with p=[0,5,-1,3,12] give seat 0 {0,5,-1,3} and seat 1 {12,-1,-1,-1}.
    _piyon.assign(_koltuklar.size(), Piyonlar{-1, -1, -1, -1});
    for (std::size_t i = 0; i < _piyon.size(); ++i) {
        for (std::size_t j = 0; j < 4; ++j) {
            if (4 * i + j < duz.size())
                _piyon[i][j] = duz[4 * i + j];
        }
    }
    _zar = sayi(durum, "z", 0);
    _zarAtildi = bayrak(durum, "za");
    _hareketli = intListe(liste(durum, "h", piyonSayisi));
    notifyListeners();
}

bool UzakLudoOyunu::zarAt()
{
    // Rolling is allowed only before the dice are thrown; playing a pawn only after.
    if (benimSiram() && !_zarAtildi)
        yolla(QStringLiteral("zar"));
    return false;
}

bool UzakLudoOyunu::piyonOyna(int piyon)
{
    if (benimSiram() && _zarAtildi)
        yolla(QStringLiteral("piyon"), piyon);
    return false;
}

UzakZarYarisiOyunu::UzakZarYarisiOyunu(KoltukFn koltukFn, GonderFn gonderFn, QString tur)
    : UzakOyun(std::move(koltukFn), std::move(gonderFn))
    , ZarYarisiDurumu(std::move(tur))
{
}

void UzakZarYarisiOyunu::uygula(const Json& durum)
{
    temelUygula(durum);
    _konum = koltukSayilari(durum, "k");
    _bekle = koltukSayilari(durum, "b");
    _zar = intListe(liste(durum, "z", enFazlaZar));
    notifyListeners();
}

bool UzakZarYarisiOyunu::zarAt()
{
    if (benimSiram())
        yolla(QStringLiteral("zar"));
    return false;
}

// The host bridge's side of the actions the mirrors above send.
namespace {

using namespace oyun_eylemleri;

Sonuc mangalaEylemi(MangalaMotoru& m, int, const QString& ad, const Json& deger)
{
    // The name must match exactly. tekHucre receives the refusal text together with the call that
    // makes the move.
    return ad == u"mangala" ? tekHucre(deger, "Bu çukur oynanamaz.", [&m](int c) { return m.hamle(c); }) : taninmadi;
}

Sonuc reversiEylemi(ReversiMotoru& m, int, const QString& ad, const Json& deger)
{
    return ad == u"reversi" ? tekHucre(deger, "Buraya taş konamaz.", [&m](int h) { return m.hamle(h); }) : taninmadi;
}

Sonuc damaEylemi(DamaMotoru& m, int, const QString& ad, const Json& deger)
{
    // A wrong name, or a value that tamListe cannot give two items from, leaves iki empty and ends
    // in taninmadi.
    const auto iki = ad == u"dama" ? tamListe(deger, 2) : std::nullopt;
    return iki ? kabulVeyaRed(m.hamle((*iki)[0], (*iki)[1]), "Bu hamle yapılamaz.") : taninmadi;
}

Sonuc satrancHamlesi(SatrancMotoru& motor, const Json& deger)
{
    // Only a two- or three-item array whose first two items are integers is a move.
    if (!deger.is_array() || deger.size() < 2 || deger.size() > 3)
        return taninmadi;
    const auto bas = OyunAgi::tamDeger(deger[0]);
    const auto son = OyunAgi::tamDeger(deger[1]);
    if (!bas || !son)
        return taninmadi;
    // Promotion defaults to queen. A third item that is not a single letter from q, r, b or n
    // falls back to "q" instead of being refused, so [12, 4, "x"] promotes to "q".
    QString terfi = QStringLiteral("q");
    if (deger.size() == 3) {
        const auto harf = jsonMetin(deger[2]);
        if (harf && harf->size() == 1 && QStringLiteral("qrbn").contains(*harf))
            terfi = *harf;
    }
    return kabulVeyaRed(motor.hamle(*bas, *son, terfi), "Bu hamle yapılamaz.");
}

Sonuc satrancEylemi(SatrancMotoru& m, int, const QString& ad, const Json& deger)
{
    return ad == u"satranc" ? satrancHamlesi(m, deger) : taninmadi;
}

Sonuc dortEylemi(DortMotoru& m, int, const QString& ad, const Json& deger)
{
    return ad == u"dort" ? tekHucre(deger, "Bu sütuna bırakılamaz.", [&m](int s) { return m.birak(s); }) : taninmadi;
}

Sonuc degirmenEylemi(DegirmenMotoru& m, int, const QString& ad, const Json& deger)
{
    return ad == u"degirmen" ? tekHucre(deger, "Buraya dokunulamaz.", [&m](int n) { return m.dokun(n); }) : taninmadi;
}

Sonuc ultimateEylemi(UltimateMotoru& m, int, const QString& ad, const Json& deger)
{
    return ad == u"ultimate" ? tekHucre(deger, "Bu kareye oynanamaz.", [&m](int h) { return m.hamle(h); }) : taninmadi;
}

Sonuc ludoEylemi(LudoMotoru& m, int, const QString& ad, const Json& deger)
{
    // A roll never gets a refusal text; the result of zarAt is not used.
    if (ad == u"zar") {
        m.zarAt();
        return cevapsiz();
    }
    return ad == u"piyon" ? tekHucre(deger, "Bu piyon oynanamaz.", [&m](int p) { return m.piyonOyna(p); }) : taninmadi;
}

Sonuc zarYarisiEylemi(ZarYarisiMotoru& m, int, const QString& ad, const Json&)
{
    // Only "zar" is recognised, and the value is ignored.
    if (ad != u"zar")
        return taninmadi;
    m.zarAt();
    return cevapsiz();
}

}  // namespace

UzakYapici uzakKaydi_mangala()
{
    return uzak<UzakMangalaOyunu>();
}

oyun_eylemleri::Eylem eylemKaydi_mangala()
{
    return oyun_eylemleri::eylem(mangalaEylemi);
}

UzakYapici uzakKaydi_reversi()
{
    return uzak<UzakReversiOyunu>();
}

oyun_eylemleri::Eylem eylemKaydi_reversi()
{
    return oyun_eylemleri::eylem(reversiEylemi);
}

UzakYapici uzakKaydi_dama()
{
    return uzak<UzakDamaOyunu>();
}

oyun_eylemleri::Eylem eylemKaydi_dama()
{
    return oyun_eylemleri::eylem(damaEylemi);
}

UzakYapici uzakKaydi_satranc()
{
    return uzak<UzakSatrancOyunu>();
}

oyun_eylemleri::Eylem eylemKaydi_satranc()
{
    return oyun_eylemleri::eylem(satrancEylemi);
}

UzakYapici uzakKaydi_dort_baglanti()
{
    return uzak<UzakDortOyunu>();
}

oyun_eylemleri::Eylem eylemKaydi_dort_baglanti()
{
    return oyun_eylemleri::eylem(dortEylemi);
}

UzakYapici uzakKaydi_degirmen()
{
    return uzak<UzakDegirmenOyunu>();
}

oyun_eylemleri::Eylem eylemKaydi_degirmen()
{
    return oyun_eylemleri::eylem(degirmenEylemi);
}

UzakYapici uzakKaydi_ultimate_xox()
{
    return uzak<UzakUltimateOyunu>();
}

oyun_eylemleri::Eylem eylemKaydi_ultimate_xox()
{
    return oyun_eylemleri::eylem(ultimateEylemi);
}

UzakYapici uzakKaydi_ludo()
{
    return uzak<UzakLudoOyunu>();
}

oyun_eylemleri::Eylem eylemKaydi_ludo()
{
    return oyun_eylemleri::eylem(ludoEylemi);
}

// The goose race and snakes and ladders share one mirror class and one handler; only the type
// string differs.
UzakYapici uzakKaydi_kaz()
{
    return uzak<UzakZarYarisiOyunu>(QStringLiteral("kaz"));
}

oyun_eylemleri::Eylem eylemKaydi_kaz()
{
    return oyun_eylemleri::eylem(zarYarisiEylemi);
}

UzakYapici uzakKaydi_yilan_merdiven()
{
    return uzak<UzakZarYarisiOyunu>(QStringLiteral("yilan_merdiven"));
}

oyun_eylemleri::Eylem eylemKaydi_yilan_merdiven()
{
    return oyun_eylemleri::eylem(zarYarisiEylemi);
}
