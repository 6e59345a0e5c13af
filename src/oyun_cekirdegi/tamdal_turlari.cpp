// Rounds and phases: questions, answers, choices, scoring, the move phase's
// time-out with its wait for the board animation, the next round and the end.

#include "oyun_cekirdegi/tamdal_motoru.h"

#include "oyun_cekirdegi/tamdal/tamdal_sorulari.h"
#include "soru_bankasi/sozluk.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The animation wait polls the board this often and gives up after a minute.
constexpr int animasyonAdimMs = 300;
// _animasyonBekle adds animasyonAdimMs to its waited total on each poll and stops re-polling once
// that total reaches this limit, so the wait lasts about 200 polls (60000 / 300) before the next
// round starts anyway.
constexpr int animasyonSiniriMs = 60000;

}  // namespace

// Starts a round by mode: 0 has the seat in turn write a question and its answer, 1 draws a
// four-option question from the bank, and every other value goes to _zarTuruBaslat.
void TamdalMotoru::_turBaslat()
{
    switch (_mod) {
    case 0:
        _yazBaslat();
        break;
    case 1:
        _coktanBaslat();
        break;
    default:
        _zarTuruBaslat();
        break;
    }
}

// Phase 0 of mode 0: the answers, answered flags and round points are reset to one entry per
// player, and the turn timer is armed with a callback that lets _botSoruSor ask for a bot.
void TamdalMotoru::_yazBaslat()
{
    const auto n = _ortak.oyuncular.size();
    // Each phase start bumps _fazSayac. Callbacks capture it as jeton and do nothing once it has
    // moved on, so a late timer from an older phase can't act.
    ++_fazSayac;
    _faz = 0;
    _soru.clear();
    _botCevap.reset();
    _cevaplar = QStringList(static_cast<qsizetype>(n));
    _verdi.assign(n, false);
    _puanlar.assign(n, 0);
    _ortak.mesaj = _ad(_ortak.sira) + QStringLiteral(" soru yazıyor…");
    _puanGuncelle();
    const int jeton = _fazSayac;
    siraBaslat(30, [this, jeton] {
        if (_fazSayac == jeton && _faz == 0 && !_ortak.bitti)
            _botSoruSor();
    }, 2500);
}

// Takes the question from the seat in turn. nullopt means success, and any string is the refusal
// shown to the player. The asker's own answer is stored at its seat and counted as given, so
// _hepsiCevapladi never waits on the asker.
std::optional<QString> TamdalMotoru::soruKim(int koltuk, const QString& soru, const QString& cevap)
{
    if (_mod != 0 || _ortak.bitti || _faz != 0 || koltuk != _ortak.sira || _bitiyor)
        return QStringLiteral("Şimdi soru soramazsın.");
    const QString s = soru.trimmed();
    const QString c = cevap.trimmed();
    // Length is checked after trimming, so "  ab " (two characters) is refused.
    if (s.size() < 3)
        return QStringLiteral("Soru çok kısa.");
    if (c.isEmpty())
        return QStringLiteral("Cevabı da yazmalısın.");
    if (s.size() > soruSiniri || c.size() > cevapSiniri)
        return QStringLiteral("Metin çok uzun.");
    if (Sozluk::yasakli(s) || Sozluk::yasakli(c))
        return QStringLiteral("Uygunsuz kelime kullanma.");

    _soru = s;
    _kullanilanaEkle(s);
    _cevaplar[koltuk] = c;
    _verdi[koltuk] = true;
    // Moving to phase 1 bumps the counter, which turns the bot-question callback armed in
    // _yazBaslat into a no-op.
    ++_fazSayac;
    _faz = 1;
    _ortak.mesaj.clear();
    sureBaslat(_seviye().sure);
    _botCevaplariPlanla();
    // When no other seat can answer because all of them passed or are locked in a pit, the answers
    // open at once instead of waiting for the timer.
    if (_hepsiCevapladi())
        _acilis();
    else
        notifyListeners();
    return std::nullopt;
}

// The checks run in this order, so the player sees the first one that fails; for example, a locked
// seat that already answered is told about the pit. An accepted answer may complete the set and
// open the answers straight away.
std::optional<QString> TamdalMotoru::cevapKim(int koltuk, const QString& cevap)
{
    if (_mod != 0 || _ortak.bitti || _faz != 1 || _bitiyor)
        return QStringLiteral("Şimdi cevap veremezsin.");
    if (koltuk == _ortak.sira)
        return QStringLiteral("Sorucu cevap vermez.");
    if (!_aktif(koltuk))
        return QStringLiteral("Kapıdan geçtin, izliyorsun.");
    if (_kilitli[koltuk])
        return QStringLiteral("Çukurdasın: bu turda cevap veremezsin.");
    if (_verdi[koltuk])
        return QStringLiteral("Cevabını zaten verdin.");
    const QString c = cevap.trimmed();
    if (c.isEmpty())
        return QStringLiteral("Cevap boş olamaz.");
    if (c.size() > 100)
        return QStringLiteral("Cevap çok uzun.");
    if (Sozluk::yasakli(c))
        return QStringLiteral("Uygunsuz kelime kullanma.");

    _cevaplar[koltuk] = c;
    _verdi[koltuk] = true;
    if (_hepsiCevapladi())
        _acilis();
    else
        notifyListeners();
    return std::nullopt;
}

// True when each seat that hasn't passed and isn't blocked from answering has answered. With every
// seat passed or blocked, it is true at once.
bool TamdalMotoru::_hepsiCevapladi() const
{
    const int n = static_cast<int>(_ortak.oyuncular.size());
    for (int i = 0; i < n; ++i) {
        if (!_gecti[i] && !_cevapEngelli(i) && !_verdi[i])
            return false;
    }
    return true;
}

// A pit lock blocks answers in every mode except 1, so in multiple choice a locked seat still
// picks an option.
bool TamdalMotoru::_cevapEngelli(int k) const
{
    return _kilitli[k] && _mod != 1;
}

// Mode 1 skips phase 0 and goes straight to answering. It uses a bank question not yet in the used
// set and keeps the options, the correct index and the answer text for bots.
void TamdalMotoru::_coktanBaslat()
{
    const auto n = _ortak.oyuncular.size();
    ++_fazSayac;
    _faz = 1;
    _verdi.assign(n, false);
    _puanlar.assign(n, 0);
    _secim.assign(n, -1);
    _secimMs.assign(n, 0);
    const TamdalCoktanSorusu soru = tamdalCoktanSoru(rastgele, _kullanilanKumesi());
    _soru = soru.soru;
    _kullanilanaEkle(soru.soru);
    _secenekler = soru.secenekler;
    _dogru = soru.dogru;
    _botCevap = soru.cevap;
    _ortak.mesaj.clear();
    _puanGuncelle();
    sureBaslat(_seviye().sure);
    // Taken after the timer starts. Each seat's pick time in secimKim is measured from here and
    // drives _coktanPuanla.
    _soruMs = _simdiMs();
    _botSecimleriniPlanla();
    notifyListeners();
}

// Returns false on any refusal: the wrong mode or phase, a passed or blocked seat, a seat that
// already picked, or an option outside 0..3.
bool TamdalMotoru::secimKim(int koltuk, int secim)
{
    if (_mod != 1 || _ortak.bitti || _faz != 1 || _bitiyor || !_aktif(koltuk) || _cevapEngelli(koltuk)
        || _secim[koltuk] >= 0 || secim < 0 || secim > 3)
        return false;
    _secim[koltuk] = secim;
    // Milliseconds since the question, capped at the int maximum so a long gap can't overflow the
    // stored int.
    _secimMs[koltuk] = static_cast<int>(std::min<qint64>(_simdiMs() - _soruMs, std::numeric_limits<int>::max()));
    _verdi[koltuk] = true;
    if (_hepsiCevapladi())
        _acilis();
    else
        notifyListeners();
    return true;
}

// Ends answering: the timer stops and phase 2 begins. Mode 1 scores at once and shows the right
// option with a timer of 4; other modes show the answers with a timer of 5. sureDoldu moves on
// from phase 2.
void TamdalMotoru::_acilis()
{
    sureDurdur();
    ++_fazSayac;
    _faz = 2;
    if (_mod == 1) {
        _coktanPuanla();
        _ortak.mesaj = QStringLiteral("Doğru cevap: ") + _secenekler.value(_dogru);
        sureBaslat(4);
    } else {
        _ortak.mesaj = QStringLiteral("Cevaplar açıldı!");
        sureBaslat(5);
    }
    notifyListeners();
}

// Only seats that haven't passed and chose _dogru score; the others keep the 0 set when the round
// began. Points fall linearly with pick time, from seviye.max for the fastest to seviye.min for
// the slowest. Example: with max 10 and min 2, fastest 1000 ms and slowest 3000 ms, a pick at 2000
// ms gives pay = 8 * 1000 / 2000 = 4, so 10 - 4 = 6 points.
void TamdalMotoru::_coktanPuanla()
{
    const TamdalSeviye& seviye = _seviye();
    const int n = static_cast<int>(_ortak.oyuncular.size());
    std::vector<int> dogrular;
    for (int i = 0; i < n; ++i) {
        if (!_gecti[i] && _secim[i] == _dogru)
            dogrular.push_back(i);
    }
    if (dogrular.empty())
        return;
    const auto [enHizli, enYavas] = std::minmax_element(dogrular.begin(), dogrular.end(),
                                                        [&](int a, int b) { return _secimMs[a] < _secimMs[b]; });
    const int hizli = _secimMs[*enHizli];
    const int yavas = _secimMs[*enYavas];
    for (const int i : dogrular) {
        int g = seviye.max;
        // With a single correct seat, or all picks at the same moment, the divisor would be zero,
        // so every correct seat gets seviye.max.
        if (yavas != hizli) {
            const double pay = static_cast<double>(seviye.max - seviye.min) * (_secimMs[i] - hizli) / (yavas - hizli);
            g = seviye.max - static_cast<int>(std::round(pay));
        }
        _puanlar[i] = g;
        _altin[i] += g;
    }
    _puanGuncelle();
}

// Phase 3: the asker hands out points. The callback lets a bot asker score while this phase still
// holds.
void TamdalMotoru::_puanlamaBaslat()
{
    ++_fazSayac;
    _faz = 3;
    _ortak.mesaj = _ad(_ortak.sira) + QStringLiteral(" puan veriyor…");
    const int jeton = _fazSayac;
    siraBaslat(40, [this, jeton] {
        if (_fazSayac == jeton && _faz == 3 && !_ortak.bitti)
            _botPuanVer();
    }, 2500);
}

// Takes the asker's points in seat order. The asker, passed seats and locked seats get 0 and no
// gold. Every other seat gets its value clamped to seviye.min..seviye.max, and a seat past the end
// of puanlar gets seviye.min. For example, with min 1 and max 5, a 9 becomes 5. The result phase
// follows.
bool TamdalMotoru::puanKim(int koltuk, const std::vector<int>& puanlar)
{
    if (_ortak.bitti || _faz != 3 || koltuk != _ortak.sira || _bitiyor)
        return false;
    const TamdalSeviye& seviye = _seviye();
    const int n = static_cast<int>(_ortak.oyuncular.size());
    for (int i = 0; i < n; ++i) {
        if (i == _ortak.sira || _gecti[i] || _kilitli[i]) {
            _puanlar[i] = 0;
            continue;
        }
        const int v = std::clamp(i < static_cast<int>(puanlar.size()) ? puanlar[i] : seviye.min, seviye.min, seviye.max);
        _puanlar[i] = v;
        _altin[i] += v;
    }
    _puanGuncelle();
    _sonucBaslat();
    return true;
}

// Phase 4: each seat that hasn't passed gets one move right in _hak and moving is reopened; bots
// act right after.
void TamdalMotoru::_sonucBaslat()
{
    ++_fazSayac;
    _faz = 4;
    _ilerlemeKapali = false;
    for (std::size_t i = 0; i < _hak.size(); ++i)
        _hak[i] = _gecti[i] ? 0 : 1;
    _ortak.mesaj = QStringLiteral("Şimdi ilerleme zamanı!");
    sureBaslat(15);
    _botEylemleri();
    notifyListeners();
}

// Timer expiry drives every phase change that players don't trigger. Nothing happens once the game
// is over or ending.
void TamdalMotoru::sureDoldu()
{
    if (_ortak.bitti || _bitiyor)
        return;
    if (_mod == 2) {
        if (_faz != 4)
            return;
        // The drawer's time ran out: it draws. A drawer that can't draw (a
        // kick put it into a pit) still ends its turn, or the round would
        // stop with no timer left.
        bool cekti = false;
        int bekleyen = -1;
        // Every seat still holding a right tries zarAtKim, and cekti records whether any of them
        // managed to draw.
        for (int i = 0; i < static_cast<int>(_hak.size()); ++i) {
            if (_hak[i] > 0) {
                bekleyen = i;
                cekti = zarAtKim(i) || cekti;
            }
        }
        if (cekti)
            return;
        // Some seats had rights but none could draw, so the rights are cleared and _zarBitir
        // closes the turn.
        if (bekleyen >= 0) {
            _hak.assign(_hak.size(), 0);
            _zarBitir(_olaySayac);
            notifyListeners();
            return;
        }
        _sonrakiTur();
        return;
    }
    switch (_faz) {
    case 0:
        _ortak.mesaj = QStringLiteral("Süre doldu, soru atlandı.");
        _sonrakiTur();
        break;
    case 1:
        _acilis();
        break;
    case 2:
        if (_mod == 1)
            _sonucBaslat();
        else
            _puanlamaBaslat();
        break;
    case 3:
        // An asker who lets time run out gives every seat seviye.max, though puanKim still zeroes
        // the asker, passed seats and locked seats.
        puanKim(_ortak.sira, std::vector<int>(_ortak.oyuncular.size(), _seviye().max));
        break;
    default:
        // With no busy check set, the next round starts now. Otherwise moving is closed and the
        // board is polled until its animation ends.
        if (!animasyonMesgul) {
            _sonrakiTur();
        } else {
            _ilerlemeKapali = true;
            notifyListeners();
            _animasyonBekle(_fazSayac, 0);
        }
        break;
    }
}

// Polls every animasyonAdimMs, with beklenen as the time waited so far. It quits silently if the
// phase changed or the game ended, and starts the next round once the board is idle or the limit
// is reached.
void TamdalMotoru::_animasyonBekle(int jeton, int beklenen)
{
    _gec(animasyonAdimMs, [this, jeton, beklenen] {
        if (_fazSayac != jeton || _faz != 4 || _ortak.bitti || _bitiyor)
            return;
        if (beklenen < animasyonSiniriMs && animasyonMesgul && animasyonMesgul())
            _animasyonBekle(jeton, beklenen + animasyonAdimMs);
        else
            _sonrakiTur();
    });
}

void TamdalMotoru::_sonrakiTur()
{
    if (_ortak.bitti || _bitiyor)
        return;
    // Difficulty rises by one, capped at 4, whenever the round count is a multiple of the number
    // of active seats; with 3 active seats that happens after rounds 3, 6 and 9. std::max avoids a
    // modulo by zero when no seat is active.
    ++_turSayac;
    const int aktif = _aktifSayisi();
    if (_turSayac % std::max(aktif, 1) == 0)
        _zorluk = std::min(_zorluk + 1, 4);
    if (aktif < 2 || _turSayac >= turSiniri(_mod)) {
        _bitir();
        return;
    }
    const auto n = _ortak.oyuncular.size();
    // A pit in the round just ended holds the seat for the whole new round.
    _kilitli = _cukurDustu;
    _cukurDustu.assign(n, false);
    // The next seat skips passed and locked seats. If every remaining seat is locked, it falls
    // back to skipping only the passed ones.
    if (!sonrakiOyuncu([this](int k) { return _gecti[k] || _kilitli[k]; }))
        sonrakiOyuncu([this](int k) { return static_cast<bool>(_gecti[k]); });
    _hak.assign(n, 0);
    _turBaslat();
}

// Final ranking: seats in _gecenler come first in that order, then the rest by _basamak and then
// _altin, both descending, with stable_sort keeping seat order on full ties. Position p from 0
// gets place p + 1 and n - p points, so with 4 seats the first gets 4 and the last 1. The loop
// reads sira[p] for every p < n, so _gecenler and the unpassed seats must add up to n.
void TamdalMotoru::_bitir()
{
    if (_ortak.bitti)
        return;
    const int n = static_cast<int>(_ortak.oyuncular.size());
    std::vector<int> sira = _gecenler;
    std::vector<int> digerleri;
    for (int i = 0; i < n; ++i) {
        if (!_gecti[i])
            digerleri.push_back(i);
    }
    std::stable_sort(digerleri.begin(), digerleri.end(), [this](int a, int b) {
        if (_basamak[a] != _basamak[b])
            return _basamak[a] > _basamak[b];
        return _altin[a] > _altin[b];
    });
    sira.insert(sira.end(), digerleri.begin(), digerleri.end());
    for (int p = 0; p < n; ++p) {
        _bitisSirasi[sira[p]] = p + 1;
        _ortak.puan[sira[p]] = n - p;
    }
    _bitiyor = false;
    _zamanlayicilar.clear();
    oyunuBitir(_ad(sira.front()) + QStringLiteral(" kazandı!"));
    notifyListeners();
}
