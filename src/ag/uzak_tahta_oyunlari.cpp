#include "ag/uzak_tahta_oyunlari.h"

#include <algorithm>

namespace {

Json al(const Json& durum, const char* anahtar)
{
    return durum.is_object() ? durum.value(anahtar, Json()) : Json();
}

std::vector<int> liste(const Json& durum, const char* anahtar)
{
    return UzakOyun::intListe(al(durum, anahtar));
}

// A fixed board: the list's numbers, then varsayilan, exactly N of them.
template <std::size_t N>
std::array<int, N> tahtaOku(const Json& durum, const char* anahtar, int varsayilan)
{
    const auto hucreler = UzakOyun::doldur(liste(durum, anahtar), static_cast<int>(N), varsayilan);
    std::array<int, N> tahta{};
    std::copy(hucreler.begin(), hucreler.end(), tahta.begin());
    return tahta;
}

std::vector<bool> bayraklar(const Json& durum, const char* anahtar)
{
    std::vector<bool> sonuc;
    for (const int x : liste(durum, anahtar))
        sonuc.push_back(x == 1);
    return sonuc;
}

} // namespace

UzakMangalaOyunu::UzakMangalaOyunu(KoltukFn koltukFn, GonderFn gonderFn)
    : UzakOyun(std::move(koltukFn), std::move(gonderFn))
{
}

void UzakMangalaOyunu::uygula(const Json& durum)
{
    temelUygula(durum);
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
    _tahta.fill(-1);
}

void UzakReversiOyunu::uygula(const Json& durum)
{
    temelUygula(durum);
    _tahta = tahtaOku<64>(durum, "t", -1);
    _son = sayi(durum, "son", -1);
    _gecerli = liste(durum, "g");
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
    _tahta.fill(-1);
}

void UzakDamaOyunu::uygula(const Json& durum)
{
    temelUygula(durum);
    _tahta = tahtaOku<64>(durum, "t", -1);
    _sonBas = sayi(durum, "sb", -1);
    _sonSon = sayi(durum, "ss", -1);
    _hamleler = liste(durum, "g");
    notifyListeners();
}

bool UzakDamaOyunu::hamle(int bas, int son)
{
    if (benimSiram())
        yolla(QStringLiteral("dama"), Json::array({bas, son}));
    return false;
}

UzakSatrancOyunu::UzakSatrancOyunu(KoltukFn koltukFn, GonderFn gonderFn)
    : UzakOyun(std::move(koltukFn), std::move(gonderFn))
{
    _tahta.fill(-1);
}

void UzakSatrancOyunu::uygula(const Json& durum)
{
    temelUygula(durum);
    _tahta = tahtaOku<64>(durum, "t", -1);
    _beyaz = sayi(durum, "by", 0);
    _sonBas = sayi(durum, "sb", -1);
    _sonSon = sayi(durum, "ss", -1);
    _sahKare = sayi(durum, "sk", -1);
    _hamleler = liste(durum, "g");
    notifyListeners();
}

bool UzakSatrancOyunu::siyahAltta() const
{
    const int ben = benimKoltuk();
    return ben >= 0 && ben != _beyaz;
}

bool UzakSatrancOyunu::hamle(int bas, int son, const QString& terfi)
{
    if (benimSiram())
        yolla(QStringLiteral("satranc"), Json::array({bas, son, terfi}));
    return false;
}

UzakDortOyunu::UzakDortOyunu(KoltukFn koltukFn, GonderFn gonderFn)
    : UzakOyun(std::move(koltukFn), std::move(gonderFn))
{
    _tahta.fill(-1);
}

void UzakDortOyunu::uygula(const Json& durum)
{
    temelUygula(durum);
    _tahta = tahtaOku<42>(durum, "t", -1);
    _hat = liste(durum, "hat");
    _sonHamle = sayi(durum, "sh", -1);
    _tur = sayi(durum, "tur", 1);
    _toplamTur = sayi(durum, "tt", 1);
    _turBitti = bayrak(durum, "tb");
    notifyListeners();
}

bool UzakDortOyunu::birak(int sutun)
{
    if (benimSiram() && !_turBitti)
        yolla(QStringLiteral("dort"), sutun);
    return false;
}

UzakHafizaOyunu::UzakHafizaOyunu(KoltukFn koltukFn, GonderFn gonderFn)
    : UzakOyun(std::move(koltukFn), std::move(gonderFn))
{
}

void UzakHafizaOyunu::uygula(const Json& durum)
{
    temelUygula(durum);
    _sutun = std::clamp(sayi(durum, "c", 4), enAzSutun, enCokSutun);
    _yuz = liste(durum, "y");
    _acik = liste(durum, "a");
    _sahip = liste(durum, "s");
    _bekliyor = bayrak(durum, "k");
    notifyListeners();
}

bool UzakHafizaOyunu::ac(int kart)
{
    if (benimSiram() && !_bekliyor)
        yolla(QStringLiteral("hafiza"), kart);
    return false;
}

UzakMakasOyunu::UzakMakasOyunu(KoltukFn koltukFn, GonderFn gonderFn)
    : UzakOyun(std::move(koltukFn), std::move(gonderFn))
{
}

void UzakMakasOyunu::uygula(const Json& durum)
{
    temelUygula(durum);
    _faz = sayi(durum, "f", 0);
    _tur = sayi(durum, "tr", 1);
    _hedef = sayi(durum, "hd", 2);
    _canli = bayraklar(durum, "cl");
    _rakip = liste(durum, "rk");
    _macBitti = bayraklar(durum, "mb");
    _secildi = bayraklar(durum, "sd");
    _secim = liste(durum, "sc");
    _skor = liste(durum, "sk");
    _sonuc = liste(durum, "so");
    notifyListeners();
}

bool UzakMakasOyunu::_b(const std::vector<bool>& liste, int i)
{
    return i >= 0 && static_cast<std::size_t>(i) < liste.size() && liste[static_cast<std::size_t>(i)];
}

bool UzakMakasOyunu::benSecebilirim() const
{
    const int s = benimKoltuk();
    if (bitti() || _faz != 0 || !_b(_canli, s))
        return false;
    // A bye (-1) has nobody to throw against.
    if (static_cast<std::size_t>(s) >= _rakip.size() || _rakip[static_cast<std::size_t>(s)] < 0)
        return false;
    return !_b(_macBitti, s) && !_b(_secildi, s);
}

bool UzakMakasOyunu::sec(int secim)
{
    if (benSecebilirim())
        yolla(QStringLiteral("makas"), secim);
    return false;
}

UzakDegirmenOyunu::UzakDegirmenOyunu(KoltukFn koltukFn, GonderFn gonderFn)
    : UzakOyun(std::move(koltukFn), std::move(gonderFn))
{
    _tahta.fill(-1);
}

void UzakDegirmenOyunu::uygula(const Json& durum)
{
    temelUygula(durum);
    _tahta = tahtaOku<24>(durum, "t", -1);
    _elde = tahtaOku<2>(durum, "e", 0);
    _almali = bayrak(durum, "sa");
    _secili = sayi(durum, "sc", -1);
    _son = sayi(durum, "sn", -1);
    _hedefler = liste(durum, "g");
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
    _tahta.fill(-1);
    _kazananlar.fill(-1);
}

void UzakUltimateOyunu::uygula(const Json& durum)
{
    temelUygula(durum);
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
    _koltuklar = liste(durum, "ks");
    const auto duz = liste(durum, "p");
    _piyon.assign(_koltuklar.size(), Piyonlar{-1, -1, -1, -1});
    for (std::size_t i = 0; i < _piyon.size(); ++i) {
        for (std::size_t j = 0; j < 4; ++j) {
            if (4 * i + j < duz.size())
                _piyon[i][j] = duz[4 * i + j];
        }
    }
    _zar = sayi(durum, "z", 0);
    _zarAtildi = bayrak(durum, "za");
    _hareketli = liste(durum, "h");
    notifyListeners();
}

bool UzakLudoOyunu::zarAt()
{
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
    , _tur(std::move(tur))
{
}

void UzakZarYarisiOyunu::uygula(const Json& durum)
{
    temelUygula(durum);
    _konum = liste(durum, "k");
    _bekle = liste(durum, "b");
    _zar = liste(durum, "z");
    notifyListeners();
}

bool UzakZarYarisiOyunu::zarAt()
{
    if (benimSiram())
        yolla(QStringLiteral("zar"));
    return false;
}
