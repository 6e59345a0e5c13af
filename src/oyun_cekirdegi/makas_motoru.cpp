/*
 * Runs rock-paper-scissors as a knockout tournament. _turuKur shuffles the seats still alive into
 * pairs, and an odd one sits out. Each pair plays choice rounds until one side has _hedef wins,
 * and losers drop out until one seat is left as champion. In a round, _secimTuru draws bot choices
 * and starts the timer, and choices arrive through secKim or sureDoldu. _goster then reveals and
 * scores every pair, and after gosterMs _sonraki settles finished matches before another choice
 * round or bracket round. _faz is 0 while choosing and 1 while revealed or ended.
 */
#include "oyun_cekirdegi/makas_motoru.h"

#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"

#include <algorithm>
#include <utility>

namespace {

// Choice x beats choice y when x = (y + 1) mod 3.
bool yener(int x, int y)
{
    // Examples: 1 beats 0, 2 beats 1, and 0 beats 2.
    return x == (y + 1) % 3;
}

}  // namespace

MakasMotoru::MakasMotoru(AyarHaritasi ayarlar_, OyuncuListesi oyuncular_)
    : OyunMotoru(std::move(ayarlar_), std::move(oyuncular_))
    , _secim(_ortak.oyuncular.size(), -1)
{
    const std::size_t n = _ortak.oyuncular.size();
    // The number of wins a match needs comes from the "seri" setting, 2 unless set, with the
    // bounds 1 and 3 that its definition below also lists.
    _hedef = ayar(QStringLiteral("seri"), 2, 1, 3);
    _canli.assign(n, true);
    _rakip.assign(n, -1);
    _skor.assign(n, 0);
    _macBitti.assign(n, false);
    // In _sonuc, 2 means no result yet; after a reveal, 1, 0 and -1 mean win, draw and loss.
    _sonuc.assign(n, 2);
    // Counted up to 1 by the first round.
    _tur = 0;
    _turuKur();
}

Json MakasMotoru::durumJson() const
{
    Json m = temelJson();
    m["f"] = _faz;
    m["tr"] = _tur;
    m["hd"] = _hedef;
    m["cl"] = birSifir(_canli);
    m["rk"] = _rakip;
    // Before the reveal, others learn only whether a seat has chosen, through sd.
    m["sd"] = birSifir(secildi());
    m["sc"] = secim();
    m["sk"] = _skor;
    m["so"] = _sonuc;
    m["mb"] = birSifir(_macBitti);
    return m;
}

std::vector<bool> MakasMotoru::secildi() const
{
    std::vector<bool> sonuc;
    for (const int s : _secim)
        sonuc.push_back(s >= 0);
    return sonuc;
}

std::vector<int> MakasMotoru::secim() const
{
    // Hidden until the reveal, so a joined device cannot peek at the wire.
    if (_faz == 1)
        return _secim;
    return std::vector<int>(_secim.size(), -1);
}

bool MakasMotoru::secKim(int kim, int secim)
{
    // Bot seats are refused here because their choice is drawn in _secimTuru.
    if (secim < 0 || secim > 2 || !_secebilir(kim) || botMu(kim))
        return false;
    _secim[static_cast<std::size_t>(kim)] = secim;
    // The last missing choice triggers the reveal at once, without waiting for the timer.
    if (_herkesSecti()) {
        _goster();
    } else {
        _siraGuncelle();
        notifyListeners();
    }
    return true;
}

bool MakasMotoru::benSecebilirim() const
{
    const int kim = ben();
    if (!gecerliKoltuk(kim) || botMu(kim))
        return false;
    return _secebilir(kim);
}

bool MakasMotoru::_aktif(int kim) const
{
    const auto i = static_cast<std::size_t>(kim);
    // A seat plays only while it is alive, paired and its match is undecided; a seat sitting out
    // has _rakip -1.
    return _canli[i] && _rakip[i] >= 0 && !_macBitti[i];
}

bool MakasMotoru::_secebilir(int kim) const
{
    return !_ortak.bitti && _faz == 0 && gecerliKoltuk(kim) && _aktif(kim) && _secim[static_cast<std::size_t>(kim)] < 0;
}

bool MakasMotoru::_herkesSecti() const
{
    for (int i = 0; i < static_cast<int>(_ortak.oyuncular.size()); ++i) {
        if (_aktif(i) && _secim[static_cast<std::size_t>(i)] < 0)
            return false;
    }
    return true;
}

template <typename Islev>
void MakasMotoru::_ciftleriGez(Islev islev) const
{
    for (int i = 0; i < static_cast<int>(_ortak.oyuncular.size()); ++i) {
        const int a = _rakip[static_cast<std::size_t>(i)];
        // The a > i test visits each pair once, from its lower seat.
        if (_aktif(i) && a > i)
            islev(i, a);
    }
}

void MakasMotoru::_turuKur()
{
    // _tur counts bracket rounds, not choice rounds.
    ++_tur;
    std::vector<int> kalanlar;
    for (int i = 0; i < static_cast<int>(_ortak.oyuncular.size()); ++i) {
        if (_canli[static_cast<std::size_t>(i)])
            kalanlar.push_back(i);
    }
    if (kalanlar.empty()) {
        // A table without seats: nobody to pair or crown.
        _faz = 1;
        oyunuBitir(QStringLiteral("Oyuncu yok."));
        notifyListeners();
        return;
    }
    if (kalanlar.size() == 1) {
        // The last seat alive is the champion.
        _bitir(kalanlar.front());
        return;
    }
    // After the shuffle, shuffled entries i and i+1 are paired; with five alive there are two
    // pairs and the last entry sits out.
    rastgele.karistir(kalanlar);
    std::fill(_rakip.begin(), _rakip.end(), -1);
    // Scores and match flags reset because each bracket round starts new matches.
    std::fill(_skor.begin(), _skor.end(), 0);
    std::fill(_macBitti.begin(), _macBitti.end(), false);
    for (std::size_t i = 0; i + 1 < kalanlar.size(); i += 2) {
        _rakip[static_cast<std::size_t>(kalanlar[i])] = kalanlar[i + 1];
        _rakip[static_cast<std::size_t>(kalanlar[i + 1])] = kalanlar[i];
    }
    if (kalanlar.size() % 2 == 1)
        _ortak.mesaj =
            _ortak.oyuncular[static_cast<std::size_t>(kalanlar.back())]->ad + QStringLiteral(" bu turu bay geçiyor.");
    else
        _ortak.mesaj.clear();
    _secimTuru();
}

void MakasMotoru::_secimTuru()
{
    _faz = 0;
    _secim.assign(_ortak.oyuncular.size(), -1);
    _sonuc.assign(_ortak.oyuncular.size(), 2);
    for (int i = 0; i < static_cast<int>(_ortak.oyuncular.size()); ++i) {
        // Bots choose at once at random, so a table with only bots reveals straight away below.
        if (_aktif(i) && botMu(i))
            _secim[static_cast<std::size_t>(i)] = rastgele.sayi(3);
    }
    _siraGuncelle();
    siraSuresiBaslat(10);
    if (_herkesSecti())
        _goster();
    else
        notifyListeners();
}

void MakasMotoru::_siraGuncelle()
{
    // Picks the lowest person seat still to choose; when there is none, sira stays as it was.
    for (int i = 0; i < static_cast<int>(_ortak.oyuncular.size()); ++i) {
        if (_aktif(i) && !botMu(i) && _secim[static_cast<std::size_t>(i)] < 0) {
            _ortak.sira = i;
            return;
        }
    }
}

void MakasMotoru::_goster()
{
    sureDurdur();
    _faz = 1;
    _sonuc.assign(_ortak.oyuncular.size(), 2);
    _ciftleriGez([this](int i, int a) {
        const auto ii = static_cast<std::size_t>(i);
        const auto ai = static_cast<std::size_t>(a);
        const int x = _secim[ii];
        const int y = _secim[ai];
        // Example: seat 0 picks 1 and seat 3 picks 0; yener(1, 0) holds, so seat 0 scores and
        // shows 1 while seat 3 shows -1. A draw changes no score.
        if (x == y) {
            _sonuc[ii] = _sonuc[ai] = 0;
        } else if (yener(x, y)) {
            _sonuc[ii] = 1;
            _sonuc[ai] = -1;
            ++_skor[ii];
        } else {
            _sonuc[ii] = -1;
            _sonuc[ai] = 1;
            ++_skor[ai];
        }
    });
    notifyListeners();
    // Any pending continuation is cancelled before a new one is set, and none is started on a
    // disposed engine.
    _gosterZamanlayici.iptal();
    if (!kapandi())
        _gosterZamanlayici.birKez(gosterMs, [this] { _sonraki(); });
}

void MakasMotoru::_sonraki()
{
    // A continuation that fires after the end, after disposal or outside a reveal does nothing.
    if (_ortak.bitti || kapandi() || _faz != 1)
        return;
    std::vector<std::pair<int, int>> bitenler;
    // A reveal adds at most one win per pair, so only one side can reach _hedef; that side is
    // listed as the winner.
    _ciftleriGez([&](int i, int a) {
        if (_skor[static_cast<std::size_t>(i)] >= _hedef)
            bitenler.emplace_back(i, a);
        else if (_skor[static_cast<std::size_t>(a)] >= _hedef)
            bitenler.emplace_back(a, i);
    });
    for (const auto& [kazanan, kaybeden] : bitenler) {
        // A match win earns one tournament point, and the loser is out. When several matches end
        // at once, only the last one's message remains.
        _ortak.puan[static_cast<std::size_t>(kazanan)] += 1;
        _canli[static_cast<std::size_t>(kaybeden)] = false;
        _macBitti[static_cast<std::size_t>(kazanan)] = _macBitti[static_cast<std::size_t>(kaybeden)] = true;
        _ortak.mesaj = _ortak.oyuncular[static_cast<std::size_t>(kazanan)]->ad + QStringLiteral(", ")
                       + _ortak.oyuncular[static_cast<std::size_t>(kaybeden)]->ad + QStringLiteral("'i eledi.");
    }
    // Any pair still playing goes to another choice round; when none is left, the next bracket
    // round is drawn.
    for (int i = 0; i < static_cast<int>(_ortak.oyuncular.size()); ++i) {
        if (_aktif(i)) {
            _secimTuru();
            return;
        }
    }
    _turuKur();
}

void MakasMotoru::_bitir(int sampiyon)
{
    _faz = 1;
    _gosterZamanlayici.iptal();
    const auto w = static_cast<std::size_t>(sampiyon);
    int enYuksek = 0;
    // The champion is raised to one above the best other score if needed; with another seat at 2
    // and the champion at 2, the champion gets 3.
    for (std::size_t i = 0; i < _ortak.puan.size(); ++i) {
        if (i != w)
            enYuksek = std::max(enYuksek, _ortak.puan[i]);
    }
    if (enYuksek >= _ortak.puan[w])
        _ortak.puan[w] = enYuksek + 1;
    oyunuBitir(_ortak.oyuncular[w]->ad + QStringLiteral(" şampiyon!"));
    notifyListeners();
}

void MakasMotoru::sureDoldu()
{
    if (_ortak.bitti || _faz != 0)
        return;
    // On timeout each active seat without a choice gets a random one, so every pair has two
    // choices to compare.
    for (int i = 0; i < static_cast<int>(_ortak.oyuncular.size()); ++i) {
        if (_aktif(i) && _secim[static_cast<std::size_t>(i)] < 0)
            _secim[static_cast<std::size_t>(i)] = rastgele.sayi(3);
    }
    _ortak.mesaj = QStringLiteral("Süre doldu: seçmeyenler için rastgele seçildi.");
    _goster();
}

void MakasMotoru::dispose()
{
    // Cancels the reveal continuation first, so none is left pending after disposal.
    _gosterZamanlayici.iptal();
    OyunMotoru::dispose();
}

OyunTanimi tanimKaydi_tas_kagit_makas()
{
    return {.ad = QStringLiteral("Taş-kâğıt-makas"),
            .kisiMetni = QStringLiteral("2–8 kişi · turnuva"),
            .ikon = QStringLiteral("makas"),
            .ayarlar = {{.anahtar = QStringLiteral("seri"), .ad = QStringLiteral("Maçı kazanmak için galibiyet"),
                         .min = 1, .max = 3, .varsayilan = 2, .adim = 1},
                        ortak_ayar::sureAyari(QStringLiteral("Seçim süresi (sn)"), 5, 30, 10, 5)},
            .grup = OyunGrubu::masa};
}

MotorYapici motorKaydi_tas_kagit_makas()
{
    return motorYapici<MakasMotoru>();
}
