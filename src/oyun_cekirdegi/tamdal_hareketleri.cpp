// Moves on the board: climbing, vehicles, kicks, the door, the draws of mode
// 2 with their turns, and what a landing opens or springs.

#include "oyun_cekirdegi/tamdal_motoru.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Carries out the seat actions of the move phase and what a landing springs. Each …Kim action
// checks _eylemOk and its own costs, changes gold and cells, records a TamdalOlay, lets _indi
// resolve the landing cell and notifies listeners; a refused one changes nothing. In mode 2,
// _zarTuruBaslat builds the draw order, _zarSiradaki hands out one draw right at a time, and
// _zarBitir waits for the board's scenes before calling it again. _zarSayac ties each delayed
// callback to its draw turn.
constexpr int tamHazine = 20;
constexpr int kuraSuresi = 12;
constexpr int kapiZamani = 8;

QString sayi(int n)
{
    return QString::number(n);
}

}  // namespace

// Only in phase 4, while the game is neither over nor ending, and only for a seat that is before
// the door and not held by a pit.
bool TamdalMotoru::_eylemOk(int k) const
{
    return !_ortak.bitti && _faz == 4 && !_bitiyor && !_ilerlemeKapali && _aktif(k) && !_kilitli[k];
}

bool TamdalMotoru::tirmanKim(int koltuk)
{
    // Climbs are not part of mode 2. A climb buys one cell for tamdalTirmanmaBedeli gold: cell 59
    // with 5 gold becomes cell 60 with 3 gold.
    if (_mod == 2 || !_eylemOk(koltuk) || _altin[koltuk] < tamdalTirmanmaBedeli)
        return false;
    const int once = _basamak[koltuk];
    // On the door cell a climb enters the open door without spending gold, and it fails while the
    // door is shut.
    if (once >= tamdalKapiHucresi)
        return _kapiAcik && kapiGirKim(koltuk);
    const int yeni = once + 1;
    _altin[koltuk] -= tamdalTirmanmaBedeli;
    _basamak[koltuk] = yeni;
    _ortak.mesaj = _ad(koltuk) + QStringLiteral(" ilerledi (") + sayi(yeni) + QStringLiteral("/60).");
    _olay(TamdalOlay::tirmanma, koltuk, -1, once, yeni);
    _indi(koltuk, yeni);
    _puanGuncelle();
    notifyListeners();
    return true;
}

bool TamdalMotoru::aracKim(int koltuk, int arac)
{
    if (arac < 0 || arac >= static_cast<int>(tamdalAraclar.size()) || !_eylemOk(koltuk))
        return false;
    const TamdalArac& a = tamdalAraclar[static_cast<std::size_t>(arac)];
    // In mode 2 a vehicle needs the draw right and uses it up, taking the draw's place.
    if (_altin[koltuk] < a.altin || _basamak[koltuk] >= tamdalKapiHucresi || (_mod == 2 && _hak[koltuk] < 1))
        return false;
    if (_mod == 2)
        _hak[koltuk] = 0;
    const int oncekiOlay = _olaySayac;
    const int once = _basamak[koltuk];
    // The ride stops at the door cell: Roket from cell 55 ends on 60 and the message says 5 cells,
    // but the full price is paid.
    const int yeni = std::min(once + a.kare, tamdalKapiHucresi);
    _basamak[koltuk] = yeni;
    _altin[koltuk] -= a.altin;
    _ortak.mesaj = _ad(koltuk) + QStringLiteral(", ") + a.ad.toString() + QStringLiteral(" ile ") + sayi(yeni - once)
                   + QStringLiteral(" kare ilerledi!");
    _olay(TamdalOlay::aracla, koltuk, arac, once, yeni);
    _indi(koltuk, yeni);
    _puanGuncelle();
    if (_mod == 2)
        _zarBitir(oncekiOlay);
    notifyListeners();
    return true;
}

bool TamdalMotoru::tekmeKim(int koltuk, int hedef)
{
    if (!_eylemOk(koltuk) || _altin[koltuk] < tamdalTekmeBedeli || hedef == koltuk || !_aktif(hedef) || _basamak[hedef] == 0
        || std::abs(_basamak[hedef] - _basamak[koltuk]) > 1)
        return false;
    const int oncekiOlay = _olaySayac;
    _altin[koltuk] -= tamdalTekmeBedeli;
    const int once = _basamak[hedef];
    // The target goes two cells back, never below 0: a target on cell 1 lands on 0, where _indi
    // does nothing.
    const int yeni = std::max(once - 2, 0);
    _basamak[hedef] = yeni;
    _olay(TamdalOlay::tekme, koltuk, hedef, once, yeni);
    _ortak.mesaj = _ad(koltuk) + QStringLiteral(", ") + _ad(hedef) + QStringLiteral("'e tekme attı!");
    // A kicked seat may spring a trap where it lands but opens no chest.
    _indi(hedef, yeni, true);
    // A drawer kicked into a pit can no longer draw: its turn ends here, so
    // the round goes on to the next drawer instead of waiting on it.
    if (_mod == 2 && _kilitli[hedef] && _hak[hedef] > 0) {
        _hak[hedef] = 0;
        _zarBitir(oncekiOlay);
    }
    _puanGuncelle();
    notifyListeners();
    return true;
}

bool TamdalMotoru::kapiTekmeKim(int koltuk)
{
    if (!_eylemOk(koltuk) || _kapiAcik || _basamak[koltuk] != tamdalKapiHucresi || _altin[koltuk] < tamdalTekmeBedeli)
        return false;
    _altin[koltuk] -= tamdalTekmeBedeli;
    // Kicks from all seats add up, and the seventh opens the door for everyone.
    ++_kapiTekme;
    if (_kapiTekme < tamdalKapiAcanTekme) {
        _ortak.mesaj = _ad(koltuk) + QStringLiteral(" kapıya tekme attı (") + sayi(_kapiTekme) + QStringLiteral("/7).");
    } else {
        _kapiAcik = true;
        _ortak.mesaj = QStringLiteral("Kapı açıldı! İçeri gir!");
    }
    _puanGuncelle();
    _olay(TamdalOlay::kapiTekmesi, koltuk, -1);
    notifyListeners();
    return true;
}

bool TamdalMotoru::kapiGirKim(int koltuk)
{
    if (!_eylemOk(koltuk) || !_kapiAcik || _basamak[koltuk] != tamdalKapiHucresi)
        return false;
    _gecti[koltuk] = true;
    _gecenler.push_back(koltuk);
    const int yer = static_cast<int>(_gecenler.size());
    _bitisSirasi[koltuk] = yer;
    _olay(TamdalOlay::kapidanGecis, koltuk, -1);
    _ortak.mesaj = _ad(koltuk) + QStringLiteral(" kapıdan geçti: ") + sayi(yer) + QStringLiteral(". oldu!");
    // The game is decided once three seats are through, or once at most one seat is left before
    // the door.
    if (yer >= 3 || _aktifSayisi() <= 1) {
        // Decided: every action is refused until the end a moment later.
        _bitiyor = true;
        ++_fazSayac;
        sureDurdur();
        botIptal();
        // _gec drops _bitir if the engine is disposed or the game is over within the 2500 ms.
        _gec(2500, [this] { _bitir(); });
    }
    notifyListeners();
    return true;
}

bool TamdalMotoru::zarAtKim(int koltuk)
{
    if (_mod != 2 || !_eylemOk(koltuk) || _hak[koltuk] <= 0 || _basamak[koltuk] >= tamdalKapiHucresi)
        return false;
    _hak[koltuk] = 0;
    const int oncekiOlay = _olaySayac;
    const int n = rastgele.sayi(7) + 1;
    const int once = _basamak[koltuk];
    // Gold rises by the full draw even when the door cell caps the move: drawing 5 on cell 57
    // gives cell 60 and 5 gold.
    const int yeni = std::min(once + n, tamdalKapiHucresi);
    _basamak[koltuk] = yeni;
    _altin[koltuk] += n;
    _ortak.mesaj = _ad(koltuk) + QStringLiteral(" kura çekti: ") + sayi(n) + QStringLiteral(" (+") + sayi(n)
                   + QStringLiteral(" altın)");
    _olay(TamdalOlay::kura, koltuk, n, once, yeni);
    _indi(koltuk, yeni);
    _puanGuncelle();
    _zarBitir(oncekiOlay);
    notifyListeners();
    return true;
}

void TamdalMotoru::_indi(int k, int hucre, bool sadeceTuzak)
{
    if (hucre <= 0 || hucre >= tamdalKapiHucresi)
        return;
    // A chest opens only for the first seat to land on it, and in modes 0 and 1 it also adds one
    // to _hak. Chests lie only on trap-free cells, so the return skips no trap.
    if (!sadeceTuzak && _hazine[hucre] && !_hazineAcik[hucre]) {
        const int v = _hazineAltin[hucre];
        _hazineAcik[hucre] = true;
        _altin[k] += v;
        _hazineDegeri[hucre] = v;
        if (_mod != 2)
            ++_hak[k];
        _olay(TamdalOlay::hazine, k, -1, hucre, v);
        _ortak.mesaj = _ad(k) + QStringLiteral(" hazine sandığını buldu! +") + sayi(v) + QStringLiteral(" altın")
                       + (v < tamHazine ? QStringLiteral(" (yarım hazine)") : QString());
        return;
    }
    const int tur = _tuzak[hucre];
    // An animal is row tur - 1 of tamdalHayvanlar: a Kartal on cell 8 sends the seat to 0, and the
    // message says 8 cells back. The new cell is not resolved again.
    if (tur >= 1 && tur < tamdalCukur) {
        const TamdalHayvan& hayvan = tamdalHayvanlar[static_cast<std::size_t>(tur - 1)];
        const int yeni = std::max(hucre - hayvan.geri, 0);
        _tuzakAcik[hucre] = true;
        _basamak[k] = yeni;
        _olay(TamdalOlay::hayvanTuzagi, k, tur - 1, hucre, yeni);
        _ortak.mesaj = _ad(k) + QStringLiteral(", ") + hayvan.ad.toString() + QStringLiteral(" tuzağına düştü: ")
                       + sayi(hucre - yeni) + QStringLiteral(" kare geri!");
    } else if (tur == tamdalCukur) {
        _tuzakAcik[hucre] = true;
        // A held seat is refused by _eylemOk and left out of the draw order.
        _kilitli[k] = true;
        _cukurDustu[k] = true;
        _olay(TamdalOlay::cukur, k, -1, hucre, hucre);
        _ortak.mesaj =
            _ad(k) + QStringLiteral(" gizli çukura düştü: bu tur ve sonraki turda cevap veremez, ilerleyemez!");
    }
}

// ---- the draw round of mode 2

void TamdalMotoru::_zarTuruBaslat()
{
    const int n = static_cast<int>(_ortak.oyuncular.size());
    ++_fazSayac;
    _faz = 4;
    // The first drawer moves one seat on each round, whoever drew last.
    _zarBasi = _zarBasi < 0 ? _ortak.sira : (_zarBasi + 1) % n;
    _hak.assign(static_cast<std::size_t>(n), 0);
    _zarSirasi.clear();
    // The order lists eligible seats starting from _zarBasi: with four seats and _zarBasi 2, the
    // order is 2, 3, 0, 1.
    for (int i = 0; i < n; ++i) {
        const int s = (_zarBasi + i) % n;
        if (_aktif(s) && _basamak[s] < tamdalKapiHucresi && !_kilitli[s])
            _zarSirasi.push_back(s);
    }
    _puanGuncelle();
    _botEylemleri();
    _zarSiradaki();
}

void TamdalMotoru::_zarSiradaki()
{
    if (_ortak.bitti || _bitiyor || _faz != 4)
        return;
    // Each call starts a new draw turn, so callbacks holding an older _zarSayac do nothing.
    ++_zarSayac;
    const auto dusur = [this](int s) { return !_aktif(s) || _basamak[s] >= tamdalKapiHucresi || _kilitli[s]; };
    // Seats that passed the door, reached the door cell or fell into a pit since the order was
    // built are skipped.
    while (!_zarSirasi.empty() && dusur(_zarSirasi.front()))
        _zarSirasi.erase(_zarSirasi.begin());
    _hak.assign(_hak.size(), 0);

    if (!_zarSirasi.empty()) {
        const int s = _zarSirasi.front();
        _zarSirasi.erase(_zarSirasi.begin());
        _hak[s] = 1;
        _ortak.sira = s;
        _ortak.mesaj = QStringLiteral("Sıra ") + _ad(s) + QStringLiteral(" oyuncusunda: kura çek!");
        const int sayac = _zarSayac;
        // If this turn's time runs out with the right still unused, _botKura draws for the seat.
        siraBaslat(kuraSuresi, [this, s, sayac] {
            if (_zarSayac == sayac && _hak[s] > 0)
                _botKura(s);
        }, 1300);
        return;
    }

    bool kapidaBiri = false;
    // A seat on the door cell that is neither through nor held keeps the round open for door
    // kicks.
    for (int i = 0; i < static_cast<int>(_gecti.size()); ++i)
        kapidaBiri = kapidaBiri || (!_gecti[i] && _basamak[i] == tamdalKapiHucresi && !_kilitli[i]);
    if (kapidaBiri) {
        // No seat holds the draw right: the time-out ends the round.
        _ortak.mesaj = QStringLiteral("🚪 Kapı zamanı! Kapıdakiler tekme atabilir.");
        sureBaslat(kapiZamani);
    } else {
        sureDurdur();
        const int sayac = _zarSayac;
        // Otherwise the next round starts after 1500 ms, unless another draw turn began meanwhile.
        _gec(1500, [this, sayac] {
            if (_zarSayac == sayac)
                _sonrakiTur();
        });
    }
    notifyListeners();
}

void TamdalMotoru::_zarBitir(int oncekiOlay)
{
    sureDurdur();
    botIptal();
    // Time for the board to play the move and the scenes it caused.
    int bekle = 4300;
    // Each scene the move caused adds time: a chest landing waits 4300 + 3600 = 7900 ms and a
    // Kartal trap 10400 ms. Only the olaySiniri events still kept are counted.
    for (const TamdalOlay& olay : _olaylar) {
        if (olay.no <= oncekiOlay)
            continue;
        if (olay.tip == TamdalOlay::hayvanTuzagi)
            bekle += 6100;
        else if (olay.tip == TamdalOlay::cukur)
            bekle += 4500;
        else if (olay.tip == TamdalOlay::hazine)
            bekle += 3600;
    }
    const int sayac = _zarSayac;
    _gec(bekle, [this, sayac] {
        if (_zarSayac == sayac)
            _zarSiradaki();
    });
}
