/*
 * Implements a joined device's copies of the memory, rock-paper-scissors, battleship and
 * draw-and-guess games, and the host's handlers for the actions they send. Each uygula calls
 * temelUygula, then reads the game's short keys, filling missing seats with defaults, then
 * notifies listeners. A move is checked only far enough to skip a useless send; hamle, ac and sec
 * return false because the board changes only with the host's next state. Draw-and-guess also
 * queues its own strokes into host-sized batches sent on a timer, and asks for the host's whole
 * picture when its copy falls behind.
 */
#include "ag/uzak_parti_oyunlari.h"

#include "ag/oyun_agi_eylemleri.h"
#include "ag/protokol.h"
#include "ag/uzak_oyun_kaydi.h"
#include "altyapi/metin_kes.h"

#include <algorithm>

namespace {

Json anahtar(const Json& m, const char* ad)
{
    // Null for a non-object map or a missing key, so callers can pass it straight to intListe,
    // which yields an empty list for it.
    return m.is_object() ? m.value(ad, Json()) : Json();
}

// A number item as an int, truncated and saturated like every list item.
int tamsayi(const Json& x, int varsayilan)
{
    // A non-number item gives varsayilan.
    const auto liste = UzakOyun::intListe(Json::array({x}));
    return liste.empty() ? varsayilan : liste.front();
}

// The written length of one operation: its numbers, commas and brackets.
qsizetype yaziBoyu(const std::vector<int>& islem)
{
    // Brackets add 2 and the commas one fewer than the items: {1,250,-3} is 2+2 plus 1+3+2 digits
    // = 10, as in "[1,250,-3]".
    qsizetype boy = 2 + static_cast<qsizetype>(islem.size()) - 1;
    for (const int sayi : islem)
        boy += QByteArray::number(sayi).size();
    return boy;
}

// A coordinate of the canvas, 0..1000.
int tuvalde(int x)
{
    return std::clamp(x, 0, 1000);
}

// One flag per seat: only the number 1 is true.
std::vector<bool> koltukBayraklari(const Json& durum, const char* ad)
{
    // Any other number is false.
    std::vector<bool> sonuc;
    for (const int x : UzakOyun::koltukListesi(anahtar(durum, ad)))
        sonuc.push_back(x == 1);
    return sonuc;
}

}  // namespace

UzakAmiralOyunu::UzakAmiralOyunu(KoltukFn koltukFn, GonderFn gonderFn)
    : UzakOyun(std::move(koltukFn), std::move(gonderFn))
{
    // No fleet of an earlier game may be drawn.
    benimFilom.reset();
}

void UzakAmiralOyunu::uygula(const Json& durum)
{
    temelUygula(durum);
    const int oyuncu = static_cast<int>(oyuncular().size());
    // Shots come as one flat list of 100 cells per seat, padded with 0 so each board gets exactly
    // 100: with 2 players, cells 0..99 are seat 0's and 100..199 seat 1's.
    const auto hucreler = doldur(intListe(anahtar(durum, "a")), oyuncu * 100, 0);
    _atis.assign(static_cast<std::size_t>(oyuncu), {});
    for (std::size_t i = 0; i < _atis.size(); ++i)
        _atis[i].assign(hucreler.begin() + static_cast<std::ptrdiff_t>(i * 100), hucreler.begin() + static_cast<std::ptrdiff_t>(i * 100 + 100));
    _kalanGemi = doldur(intListe(anahtar(durum, "kg")), oyuncu, 5);
    // A missing seat's hak is 0, which hamle treats as not a target.
    _hak = doldur(intListe(anahtar(durum, "hak")), oyuncu, 0);
    const auto hz = doldur(intListe(anahtar(durum, "hz")), oyuncu, 0);
    _hazir.assign(hz.size(), false);
    for (std::size_t i = 0; i < hz.size(); ++i)
        _hazir[i] = hz[i] == 1;
    // "ys" is the common wrong-answer counter; the placement flag is "yr".
    _yerlesim = bayrak(durum, "yr");
    _son = sayi(durum, "son", -1);
    _sonHucre = sayi(durum, "sh", -1);
    const int ben = benimKoltuk();
    // Checked on every state, so the fleet moves over on the first state marking this seat ready;
    // a seat outside the hz list never takes it.
    if (_bekleyenFilo && ben >= 0 && ben < static_cast<int>(_hazir.size()) && _hazir[static_cast<std::size_t>(ben)]) {
        benimFilom = std::move(_bekleyenFilo);
        _bekleyenFilo.reset();
    }
    notifyListeners();
}

void UzakAmiralOyunu::hata(const QString& metin)
{
    // Every refusal drops the pending fleet, whichever action it answered.
    _bekleyenFilo.reset();
    UzakOyun::hata(metin);
}

int UzakAmiralOyunu::yerlestiren() const
{
    const int ben = benimKoltuk();
    // -1 outside placement, for a seat not known or beyond the hz list, and for a seat already
    // ready.
    return _yerlesim && ben >= 0 && ben < static_cast<int>(_hazir.size()) && !_hazir[static_cast<std::size_t>(ben)] ? ben : -1;
}

std::optional<QString> UzakAmiralOyunu::filoGonder(const AmiralFilosu& filo)
{
    const Json json = amiralFiloJson(filo);
    // A local error is returned and nothing is sent.
    if (auto hataMetni = amiralFiloHata(json))
        return hataMetni;
    // A seat already placed is refused by the host; its fleet stays.
    if (yerlestiren() >= 0)
        _bekleyenFilo = filo;
    yolla(QStringLiteral("filo"), json);
    return std::nullopt;
}

bool UzakAmiralOyunu::hamle(int hedef, int hucre)
{
    // Only on this device's turn and against a seat whose hak is above zero; the cell itself is
    // left to the host.
    if (benimSiram() && hedef >= 0 && hedef < static_cast<int>(_hak.size()) && _hak[static_cast<std::size_t>(hedef)] > 0)
        yolla(QStringLiteral("amiral"), Json::array({hedef, hucre}));
    return false;
}

UzakCizOyunu::UzakCizOyunu(KoltukFn koltukFn, GonderFn gonderFn)
    : UzakOyun(std::move(koltukFn), std::move(gonderFn))
{
}

void UzakCizOyunu::uygula(const Json& durum)
{
    temelUygula(durum);
    // Only a higher round clears the picture, word and queue; a missing tur reads as 1.
    if (const int tur = sayi(durum, "tur", 1); tur > _tur)
        _yeniTur(tur);
    _cizen = sayi(durum, "cizen", 0);
    _toplamTur = sayi(durum, "tt", 1);
    _turBitti = bayrak(durum, "tb");
    _maske = metinListe(liste(durum, "m", enUzunKelime), harfBoyu);
    _bildi = koltukListesi(anahtar(durum, "bi"));
    // The chat is rebuilt from scratch on every state; a row whose second item is not text leaves
    // the message's metin unset.
    _sohbet.clear();
    if (const Json sh = liste(durum, "sh", CizMotoru::sohbetSiniri); sh.is_array()) {
        for (const Json& satir : sh) {
            if (!satir.is_array() || satir.size() != 2 || !satir[0].is_number())
                continue;
            CizMesaj m;
            m.kim = tamsayi(satir[0], -1);
            if (satir[1].is_string())
                m.metin = ilkBirimler(QString::fromStdString(satir[1].get<std::string>()), CizMotoru::tahminSiniri);
            _sohbet.push_back(std::move(m));
        }
    }
    // A guesser compares the host's point count with its own: the first mismatch stamps the time,
    // a match clears it, and the picture is asked for only once the mismatch has lasted over
    // gecikmeMs; a mismatch first seen at 10000 asks at the first state after 11500.
    const int hostNokta = sayi(durum, "cp", 0);
    const qint64 simdi = Zamanlayici::ben().simdi();
    if (!benCizenim()) {
        if (hostNokta == _noktaSayisi) {
            _gerideBeri.reset();
        } else {
            if (!_gerideBeri)
                _gerideBeri = simdi;
            if (simdi - *_gerideBeri > gecikmeMs)
                _iste();
        }
    } else if (_resimBekleniyor || (_kelime.isEmpty() && !_turBitti)) {
        _iste();
    }
    notifyListeners();
    _sinyal.notifyListeners();
}

void UzakCizOyunu::ozel(const Json& veri)
{
    // A private message of an older round is dropped, and one without tr counts as the current
    // round.
    const int tur = sayi(veri, "tr", _tur);
    if (tur < _tur)
        return;
    if (tur > _tur)
        _yeniTur(tur);
    const QString tip = metin(veri, "t");
    if (tip == QLatin1String("kelime")) {
        _kelime = metin(veri, "k");
        notifyListeners();
    } else if (tip == QLatin1String("cz") && !benCizenim()) {
        bool degisti = false;
        if (const Json o = anahtar(veri, "o"); o.is_array()) {
            for (const Json& islem : o) {
                if (auto sayilar = intListe(islem); !sayilar.empty())
                    degisti = _uygulaOp(sayilar) || degisti;
            }
        }
        if (degisti)
            _sinyal.notifyListeners();
    } else if (tip == QLatin1String("tam") && (!benCizenim() || _resimBekleniyor)) {
        _resimBekleniyor = false;
        resmiSil();
        if (const Json s = anahtar(veri, "s"); s.is_array()) {
            for (const Json& cizgi : s) {
                if (!cizgi.is_array() || cizgi.size() != 2 || !cizgi[0].is_number())
                    continue;
                if (_noktaSayisi >= noktaSiniri) {
                    kesildi("tam");
                    break;
                }
                // No more numbers than the picture has room for are read.
                const auto kalan = static_cast<std::size_t>(noktaSiniri - _noktaSayisi);
                // The two numbers beyond kalan are the stroke's opening x and y.
                _cizgiEkle(tamsayi(cizgi[0], 0), intListe(cizgi[1], kalan + 2), "tam");
            }
        }
        _gerideBeri.reset();
        _sinyal.notifyListeners();
    }
}

void UzakCizOyunu::geriDonuldu()
{
    // The queue and a pending send are dropped because the host's picture replaces them; clearing
    // _sonIstek lets the request out at once.
    _kuyruk.clear();
    _gondermeSayaci.iptal();
    _resimBekleniyor = true;
    _sonIstek.reset();
    _iste();
}

void UzakCizOyunu::dispose()
{
    // The send timer is cancelled first so a queued _gonder cannot fire once the signals are
    // disposed.
    _gondermeSayaci.iptal();
    _sinyal.dispose();
    UzakOyun::dispose();
}

bool UzakCizOyunu::_cizebilir() const
{
    // No drawing while the picture is awaited, so no stroke lands on a copy about to be replaced.
    return benCizenim() && !_turBitti && !bitti() && !_resimBekleniyor;
}

void UzakCizOyunu::cizBasla(int renk, int x, int y)
{
    // The host stops inking at the picture's limits, so the drawer's copy
    // stops with it.
    if (!_cizebilir() || !cizgiAc(renk, x, y))
        return;
    // Operation codes match _uygulaOp: 0 opens a stroke with colour and point, 1 adds points, 2
    // clears.
    _kuyrukla({0, renk, x, y});
    _sinyal.notifyListeners();
}

void UzakCizOyunu::cizEkle(int x, int y)
{
    if (!_cizebilir() || !noktaKoy(x, y))
        return;
    _kuyrukla({1, x, y});
    _sinyal.notifyListeners();
}

void UzakCizOyunu::temizle()
{
    if (_cizebilir()) {
        resmiSil();
        _kuyrukla({2});
        _sinyal.notifyListeners();
    }
}

bool UzakCizOyunu::tahmin(const QString& yazi)
{
    // A true result only means the guess was sent, not that it was right.
    if (benCizenim() || _turBitti || bitti())
        return false;
    const QString kirpik = yazi.trimmed();
    if (kirpik.isEmpty())
        return false;
    yolla(QStringLiteral("tahmin"), kirpik);
    return true;
}

void UzakCizOyunu::_kuyrukla(std::vector<int> islem)
{
    // Points between two sends travel as one operation, but never longer than
    // the host takes: it refuses a whole batch with one oversized operation.
    const std::size_t ek = islem.size() - 1;
    // Queued [1,10,20] followed by [1,30,40] becomes [1,10,20,30,40] while the size stays within
    // islemBoyuSiniri.
    if (islem[0] == 1 && !_kuyruk.empty() && _kuyruk.back()[0] == 1
        && _kuyruk.back().size() + ek <= static_cast<std::size_t>(CizMotoru::islemBoyuSiniri))
        _kuyruk.back().insert(_kuyruk.back().end(), islem.begin() + 1, islem.end());
    else
        _kuyruk.push_back(std::move(islem));
    // One timer serves all: the first queued operation starts it and later ones go with the same
    // send.
    if (!_gondermeSayaci.aktif())
        _gondermeSayaci.birKez(gondermeMs, [this] { _gonder(); });
}

void UzakCizOyunu::_gonder()
{
    if (_kuyruk.empty())
        return;
    // At most as many operations as the host takes in one batch, and no more
    // than fit in a frame the host reads: a longer one is dropped unread and
    // its strokes never reach the others. The rest go with the next tick.
    static const qsizetype zarf =
        ::mesaj(QStringLiteral("oyun_eylem"), Json{{"e", "cz"}, {"v", Json::array()}}).size();
    std::size_t adet = 0;
    qsizetype boy = zarf;
    // Each operation adds its written length plus a comma; the first is taken even past the limit,
    // so the queue always moves.
    while (adet < std::min(_kuyruk.size(), static_cast<std::size_t>(CizMotoru::islemSiniri))) {
        const qsizetype ek = yaziBoyu(_kuyruk[adet]) + (adet > 0 ? 1 : 0);
        if (adet > 0 && boy + ek > enUzunMesaj)
            break;
        boy += ek;
        ++adet;
    }
    Json giden = Json::array();
    for (std::size_t i = 0; i < adet; ++i)
        giden.push_back(_kuyruk[i]);
    _kuyruk.erase(_kuyruk.begin(), _kuyruk.begin() + static_cast<std::ptrdiff_t>(adet));
    // Leftovers rearm the timer before this batch goes out.
    if (!_kuyruk.empty())
        _gondermeSayaci.birKez(gondermeMs, [this] { _gonder(); });
    yolla(QStringLiteral("cz"), giden);
}

void UzakCizOyunu::_yeniTur(int tur)
{
    _tur = tur;
    resmiSil();
    _kelime.clear();
    _kuyruk.clear();
    _gerideBeri.reset();
    _resimBekleniyor = false;
}

bool UzakCizOyunu::_uygulaOp(const std::vector<int>& islem)
{
    // islem is never empty here: ozel skips empty lists before calling.
    switch (islem[0]) {
    case 0:
        return islem.size() == 4 && _cizgiEkle(islem[1], {islem[2], islem[3]}, "cz");
    case 1:
        return _noktalarEkle(islem, 1, "cz");
    case 2:
        resmiSil();
        return true;
    default:
        return false;
    }
}

bool UzakCizOyunu::_cizgiEkle(int renk, const std::vector<int>& noktalar, const char* kaynak)
{
    if (noktalar.size() < 2)
        return false;
    // The colour is clamped to 0..10 and the point to the 0..1000 canvas; a refused opening logs
    // the cut once under kaynak and skips its points.
    if (!cizgiAc(std::clamp(renk, 0, 10), tuvalde(noktalar[0]), tuvalde(noktalar[1]))) {
        kesildi(kaynak);
        return false;
    }
    _noktalarEkle(noktalar, 2, kaynak);
    return true;
}

bool UzakCizOyunu::_noktalarEkle(const std::vector<int>& sayilar, std::size_t bas, const char* kaynak)
{
    // A point the game would have refused is dropped as the game drops it;
    // only a hostile host sends one.
    bool eklendi = false;
    // Pairs are read from bas on, an odd last number ignored, and nothing is added while _cizgiler
    // is empty; a refused point is logged and skipped until the point limit stops the loop.
    for (std::size_t i = bas; i + 1 < sayilar.size() && !_cizgiler.empty(); i += 2) {
        if (noktaKoy(tuvalde(sayilar[i]), tuvalde(sayilar[i + 1]))) {
            eklendi = true;
            continue;
        }
        kesildi(kaynak);
        if (_noktaSayisi >= noktaSiniri)
            break;
    }
    return eklendi;
}

void UzakCizOyunu::_iste()
{
    const qint64 simdi = Zamanlayici::ben().simdi();
    // Requests are spaced istemeAraligiMs apart: one at 5000 blocks the others until 8000.
    if (_sonIstek && simdi - *_sonIstek < istemeAraligiMs)
        return;
    _sonIstek = simdi;
    yolla(QStringLiteral("iste"));
}

UzakHafizaOyunu::UzakHafizaOyunu(KoltukFn koltukFn, GonderFn gonderFn)
    : UzakOyun(std::move(koltukFn), std::move(gonderFn))
{
}

void UzakHafizaOyunu::uygula(const Json& durum)
{
    temelUygula(durum);
    // Columns default to 4 and are clamped to 1..12; each card list is cut to enFazlaKart.
    _sutun = std::clamp(sayi(durum, "c", 4), enAzSutun, enCokSutun);
    _yuz = intListe(liste(durum, "y", enFazlaKart));
    _acik = intListe(liste(durum, "a", enFazlaKart));
    _sahip = intListe(liste(durum, "s", enFazlaKart));
    _bekliyor = bayrak(durum, "k");
    notifyListeners();
}

bool UzakHafizaOyunu::ac(int kart)
{
    // Nothing is sent off turn or while the host's k flag is set.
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
    _canli = koltukBayraklari(durum, "cl");
    _rakip = koltukListesi(anahtar(durum, "rk"));
    _macBitti = koltukBayraklari(durum, "mb");
    _secildi = koltukBayraklari(durum, "sd");
    _secim = koltukListesi(anahtar(durum, "sc"));
    _skor = koltukListesi(anahtar(durum, "sk"));
    _sonuc = koltukListesi(anahtar(durum, "so"));
    notifyListeners();
}

bool UzakMakasOyunu::_b(const std::vector<bool>& liste, int i)
{
    return i >= 0 && static_cast<std::size_t>(i) < liste.size() && liste[static_cast<std::size_t>(i)];
}

bool UzakMakasOyunu::benSecebilirim() const
{
    const int s = benimKoltuk();
    // A seat of -1 fails here because _b rejects negatives.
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

// The host bridge's side of the actions the mirrors above send.
namespace {

using namespace oyun_eylemleri;

Sonuc hafizaEylemi(HafizaMotoru& m, int, const QString& ad, const Json& deger)
{
    // Each handler answers only its own action names and returns taninmadi for any other.
    return ad == u"hafiza" ? tekHucre(deger, "Bu kart açılamaz.", [&m](int k) { return m.ac(k); }) : taninmadi;
}

Sonuc makasEylemi(MakasMotoru& m, int koltuk, const QString& ad, const Json& deger)
{
    return ad == u"makas"
               ? tekHucre(deger, "Şimdi seçim yapamazsın.", [&m, koltuk](int s) { return m.secKim(koltuk, s); })
               : taninmadi;
}

Sonuc amiralEylemi(AmiralMotoru& m, int koltuk, const QString& ad, const Json& deger)
{
    if (ad == u"filo")
        return metinliSonuc(m.filoKoy(koltuk, deger));
    // amiral takes exactly two whole numbers, target then cell, in the order the copy's hamle
    // sends them.
    const auto iki = ad == u"amiral" ? tamListe(deger, 2) : std::nullopt;
    return iki ? kabulVeyaRed(m.hamle((*iki)[0], (*iki)[1]), "Buraya atış yapılamaz.") : taninmadi;
}

Sonuc cizEylemi(CizMotoru& m, int koltuk, const QString& ad, const Json& deger)
{
    if (ad == u"cz")
        return metinliSonuc(m.cizimIslemleri(koltuk, deger));
    if (ad == u"iste") {
        // iste is handled without a reply of its own.
        m.iste(koltuk);
        return cevapsiz();
    }
    const auto tahmin = ad == u"tahmin" ? jsonMetin(deger) : std::nullopt;
    return tahmin ? kabulVeyaRed(m.tahminEt(koltuk, *tahmin), "Tahmin kabul edilmedi.") : taninmadi;
}

}  // namespace

// Each game gets its copy maker and its action handler side by side, named by the game id.
UzakYapici uzakKaydi_hafiza()
{
    return uzak<UzakHafizaOyunu>();
}

oyun_eylemleri::Eylem eylemKaydi_hafiza()
{
    return oyun_eylemleri::eylem(hafizaEylemi);
}

UzakYapici uzakKaydi_tas_kagit_makas()
{
    return uzak<UzakMakasOyunu>();
}

oyun_eylemleri::Eylem eylemKaydi_tas_kagit_makas()
{
    return oyun_eylemleri::eylem(makasEylemi);
}

UzakYapici uzakKaydi_amiral()
{
    return uzak<UzakAmiralOyunu>();
}

oyun_eylemleri::Eylem eylemKaydi_amiral()
{
    return oyun_eylemleri::eylem(amiralEylemi);
}

UzakYapici uzakKaydi_ciz_tahmin()
{
    return uzak<UzakCizOyunu>();
}

oyun_eylemleri::Eylem eylemKaydi_ciz_tahmin()
{
    return oyun_eylemleri::eylem(cizEylemi);
}
