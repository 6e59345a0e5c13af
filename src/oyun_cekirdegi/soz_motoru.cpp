/*
 * Runs four saying games on one engine: the constructor builds a shuffled pool from the sayings
 * list and starts the first round. Each round, _turBaslat draws the next saying, sets up the
 * variant's hidden state, and then either spins the wheel (turn games) or opens the round to all
 * seats at once (races). Input arrives through cevapVer/jokerKullan in races and
 * harfSoyle/sozuBil/takas/ipucu/kontrolEt in turn games, and rounds close through _turBitir, which
 * stops the timers. kutular derives the board from _harfler plus the variant's state, and
 * durumJson serializes it with the scores. Bots move through the siraBaslat callback in turn games
 * and through per-seat one-shot timers in races.
 */
#include "oyun_cekirdegi/soz_motoru.h"

#include "altyapi/iceriyor.h"
#include "oyun_cekirdegi/kelime_oyunlari.h"
#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "soru_bankasi/metin.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

using kelime_oyunlari::alfabe;

namespace {

// A letter counts as a consonant exactly when it is absent from this string; the shuffling, hints,
// colouring and scoring of karisik mode all rest on sessizMi.
const QString unluler = QStringLiteral("aeıioöuü");
// The order in which the "joker_soz" bot says letters.
const QString siklik = QStringLiteral("aeilnrkdmutsyobşzgçhpcvğfjöüı");

// A string of more than one character is never a substring here, so it also counts as a consonant.
bool sessizMi(const QString& harf)
{
    return !unluler.contains(harf);
}

// The bot level indexes three-entry tables, so it is clamped to 0..2: level 5 gives index 2 and
// level -1 gives index 0.
std::size_t seviyeIndeksi(int seviye)
{
    return static_cast<std::size_t>(std::clamp(seviye, 0, 2));
}

}  // namespace

// Delegates with the list returned by SozListesi::ben().
SozMotoru::SozMotoru(AyarHaritasi ayarlar_, OyuncuListesi oyuncular_, SozKip kip_)
    : SozMotoru(std::move(ayarlar_), std::move(oyuncular_), kip_, SozListesi::ben())
{
}

// The base OyunMotoru is constructed before any member, so _ortak.oyuncular is already filled when
// the per-seat vectors below are sized from it.
SozMotoru::SozMotoru(AyarHaritasi ayarlar_, OyuncuListesi oyuncular_, SozKip kip_, const SozListesi& liste)
    : OyunMotoru(std::move(ayarlar_), std::move(oyuncular_))
    , SozDurumu(kip_)
    , _denemeHak(_ortak.oyuncular.size(), 0)
    , _botZamanlayicilar(_ortak.oyuncular.size())
{
    _jokerHak.assign(_ortak.oyuncular.size(), 0);
    _havuzKur(liste);
    // In joker mode "tur" is the round count itself, at least 1. The other modes multiply it by
    // the seat count, so each seat opens the same number of rounds: tur 2 with 3 players gives 6
    // rounds, started by seats 0,1,2,0,1,2.
    const qint64 tur = ayar(QStringLiteral("tur"), 2);
    const qint64 toplam =
        _kip == SozKip::joker ? std::max<qint64>(1, tur) : tur * static_cast<qint64>(_ortak.oyuncular.size());
    // Clamped so that a huge setting times many seats still fits in an int.
    _toplamTur = static_cast<int>(std::clamp<qint64>(toplam, INT_MIN, INT_MAX));
    // Said at once: with nobody to play or nothing to play there is no round.
    if (_ortak.oyuncular.empty()) {
        oyunuBitir(kelime_oyunlari::oyuncuYok);
        return;
    }
    if (_havuz.empty()) {
        oyunuBitir(QStringLiteral("Oynanacak söz bulunamadı."));
        return;
    }
    // The first round starts at once. Neither early return above reaches this, so _turBaslat never
    // runs with an empty pool or zero seats, and its modulo by n is safe.
    _turBaslat();
}

void SozMotoru::_havuzKur(const SozListesi& liste)
{
    // Settings 1..4 pick the codes A, D, I, S in that order, so a setting of 2 keeps only sayings
    // of kategori "D". A setting of 0 or any out-of-range value leaves kod empty, which means
    // every category.
    const int kategori = ayar(QStringLiteral("kategori"), 0);
    const QString kod = kategori >= 1 && kategori <= 4 ? QString(QStringLiteral("ADIS").at(kategori - 1)) : QString();
    std::vector<Soz> uzunlar;
    for (const Soz& soz : liste.sozler()) {
        const QString duz = metin::sozNormalize(soz.metin);
        // Spaces are not letters: a normalized saying of 9 characters with 2 spaces counts as 7
        // letters.
        const auto harf = duz.size() - duz.count(QLatin1Char(' '));
        // Sayings below enAzHarf are dropped everywhere, even from the fallback, because
        // _eksikHarfKur needs at least 2 hidden and 2 shown letters.
        if (harf < enAzHarf)
            continue;
        // uzunlar keeps every saying that is long enough, whatever its category or length, and
        // serves as the fallback pool.
        uzunlar.push_back(soz);
        if (harf <= enCokHarf && (kod.isEmpty() || soz.kategori == kod))
            _havuz.push_back(soz);
    }
    // If the category filter and the length cap together leave nothing, the pool falls back to all
    // long-enough sayings and the category is ignored.
    if (_havuz.empty())
        _havuz = std::move(uzunlar);
    rastgele.karistir(_havuz);

    // Only eksikKelime needs the word index, since only it builds wrong options.
    if (_kip != SozKip::eksikKelime)
        return;
    for (const Soz& soz : _havuz) {
        for (const QString& kelime : metin::sozNormalize(soz.metin).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // Words are bucketed by length with duplicates kept, so a word that is common in the
            // pool is drawn more often as a wrong option.
            if (kelime.size() >= 3)
                _havuzKelimeleri[static_cast<int>(kelime.size())].append(kelime);
        }
    }
}

QString SozMotoru::oyunKodu() const
{
    return sozOyunKodu(_kip);
}

QString SozMotoru::kategoriAdi() const
{
    // Any code other than A, D or I, including an unknown one, shows as Sıfat tamlaması.
    if (_soz.kategori.isEmpty())
        return {};
    if (_soz.kategori == QLatin1String("A"))
        return QStringLiteral("Atasözü");
    if (_soz.kategori == QLatin1String("D"))
        return QStringLiteral("Deyim");
    if (_soz.kategori == QLatin1String("I"))
        return QStringLiteral("İsim tamlaması");
    return QStringLiteral("Sıfat tamlaması");
}

bool SozMotoru::secenekli() const
{
    // Multiple choice applies only to eksikKelime, and only when its "kip" setting is 1; setting 0
    // means the answer is typed.
    return _kip == SozKip::eksikKelime && ayar(QStringLiteral("kip"), 0) == 1;
}

int SozMotoru::benimJokerHak() const
{
    // Without a local seat (a shared screen), the seat to move is asked. An invalid seat reports 0
    // rights.
    const int kim = yerelKoltuk.value_or(_ortak.sira);
    return gecerliKoltuk(kim) ? _jokerHak[static_cast<std::size_t>(kim)] : 0;
}

bool SozMotoru::benimSiram() const
{
    if (_ortak.bitti || _turBitti || _ortak.cark)
        return false;
    // In a race, every non-bot seat may answer at the same time, so the turn order plays no part.
    if (yaris()) {
        const int kim = yerelKoltuk.value_or(_ortak.sira);
        return gecerliKoltuk(kim) && !botMu(kim);
    }
    // With a local seat, only its own turn counts. On a shared screen, any turn that belongs to a
    // non-bot seat counts. Joker mode also needs the seat to have a life left.
    const bool sirada = yerelKoltuk ? *yerelKoltuk == _ortak.sira : gecerliKoltuk(_ortak.sira) && !botMu(_ortak.sira);
    return sirada && (_kip != SozKip::joker || _ortak.can[static_cast<std::size_t>(_ortak.sira)] >= 1);
}

void SozMotoru::siraVer(int kim)
{
    // Races have no turn to hand over, and a seat cannot be given the turn while the round is
    // closed or the wheel is spinning.
    if (yaris() || _ortak.bitti || _turBitti || _ortak.cark || !gecerliKoltuk(kim))
        return;
    _ortak.sira = kim;
    _siraBasla();
}

bool SozMotoru::_girisKapali() const
{
    // This also returns true on a bot's turn, so human input cannot act for a bot.
    return _ortak.bitti || _turBitti || _ortak.cark || !gecerliKoltuk(_ortak.sira) || botMu(_ortak.sira);
}

// p runs across all words without resetting, so each box's konum indexes _harfler directly. This
// requires _harfler to hold one entry per letter of _kelimeler, in the same order.
std::vector<std::vector<Kutu>> SozMotoru::kutular() const
{
    // Hidden boxes of a solved round turn green; otherwise they keep the highlight colour.
    const KutuRengi turRengi = _cozuldu ? KutuRengi::yesil : KutuRengi::vurgu;
    std::vector<std::vector<Kutu>> sonuc;
    int p = 0;
    for (qsizetype j = 0; j < _kelimeler.size(); ++j) {
        std::vector<Kutu> kelime;
        for (qsizetype i = 0; i < _kelimeler.at(j).size(); ++i, ++p) {
            const QString& harf = _harfler.at(p);
            Kutu kutu;
            kutu.konum = p;
            switch (_kip) {
            case SozKip::eksikHarf:
            case SozKip::eksikKelime: {
                // eksikHarf hides scattered positions, while eksikKelime hides every letter of the
                // one word at _eksikIndeks.
                const bool eksik =
                    _kip == SozKip::eksikHarf ? iceriyor(_gizliKonumlar, p) : j == _eksikIndeks;
                const bool acildi = eksik && iceriyor(_jokerKonumlar, p);
                const bool gizli = eksik && !acildi;
                // Once the round is over, every hidden letter is revealed, including those never
                // opened.
                if (!gizli || _turBitti)
                    kutu.harf = harf;
                // Letters opened by a joker stay yellow so they remain distinct from letters that
                // were never hidden.
                kutu.renk = acildi ? KutuRengi::sari : gizli ? turRengi : KutuRengi::normal;
                break;
            }
            case SozKip::joker: {
                // In joker mode, a said letter opens every position where it occurs, because the
                // test is by letter rather than by position.
                const bool acildi = _acik.contains(harf);
                if (acildi || _turBitti)
                    kutu.harf = harf;
                kutu.renk = acildi ? KutuRengi::sari : KutuRengi::vurgu;
                break;
            }
            case SozKip::karisik:
                // While the round is running, the shuffled _dizilim is shown; after it ends, the
                // correct letters are shown.
                if (_turBitti) {
                    kutu.harf = harf;
                    kutu.renk = turRengi;
                } else {
                    const bool kilitli = iceriyor(_kilitli, p);
                    kutu.harf = _dizilim.at(p);
                    // Colour priority is locked green first, then the selection in yellow, then
                    // other consonants in blue; vowels are plain.
                    kutu.renk = kilitli       ? KutuRengi::yesil
                        : _secili == p        ? KutuRengi::sari
                        : sessizMi(harf)      ? KutuRengi::mavi
                                              : KutuRengi::normal;
                    // Only unlocked consonants can be selected, the same test that takas applies.
                    kutu.secilebilir = sessizMi(harf) && !kilitli;
                }
                break;
            }
            kelime.push_back(std::move(kutu));
        }
        sonuc.push_back(std::move(kelime));
    }
    return sonuc;
}

Json SozMotoru::durumJson() const
{
    // The board is rebuilt on every call through kutular; nothing is cached.
    Json kutuJson = Json::array();
    for (const auto& kelime : kutular()) {
        Json satir = Json::array();
        for (const Kutu& kutu : kelime)
            satir.push_back(kutu.json());
        kutuJson.push_back(std::move(satir));
    }
    Json m = temelJson();
    m["kip"] = static_cast<int>(_kip);
    m["yaris"] = yaris();
    m["kategori"] = kategoriAdi();
    m["tur"] = _tur;
    m["toplam"] = _toplamTur;
    m["turBitti"] = _turBitti;
    m["cozuldu"] = _cozuldu;
    m["turNotu"] = _turNotu;
    // cozumMetni is empty until the round ends, so the JSON never carries the answer while the
    // round is still open.
    m["cozum"] = cozumMetni();
    m["kutular"] = std::move(kutuJson);
    m["secenekler"] = _secenekler;
    m["secenekli"] = secenekli();
    m["acik"] = _acik.join(QString());
    m["dogru"] = _dogru.join(QString());
    m["yanlis"] = _yanlis.join(QString());
    m["jokerHak"] = _jokerHak;
    return m;
}

void SozMotoru::dispose()
{
    // Both kinds of timer are cancelled before the base dispose, so none of their callbacks can
    // touch the engine afterwards.
    _turZamanlayici.iptal();
    _botCevaplariIptal();
    OyunMotoru::dispose();
}

void SozMotoru::_botCevaplariIptal()
{
    for (Sayac& sayac : _botZamanlayicilar)
        sayac.iptal();
}

// Resets every per-round field, because a round can start while timers from the previous one are
// still pending.
void SozMotoru::_turBaslat()
{
    _turZamanlayici.iptal();
    _botCevaplariIptal();
    _turBitti = false;
    _cozuldu = false;
    _turNotu.clear();
    _ortak.mesaj.clear();
    _gizliKonumlar.clear();
    _acik.clear();
    _dogru.clear();
    _yanlis.clear();
    _kilitli.clear();
    _jokerKonumlar.clear();
    _secili.reset();
    _ipucuSayisi = 0;
    _jokerSayisi = 0;
    const int n = static_cast<int>(_ortak.oyuncular.size());
    // The starting seat rotates with the round: round 4 with 3 seats starts at seat 1.
    _ortak.sira = _tur % n;

    // A reshuffle happens only after the whole pool has been used, so no saying repeats within one
    // pass.
    if (_havuzIndeks >= _havuz.size()) {
        rastgele.karistir(_havuz);
        _havuzIndeks = 0;
    }
    _soz = _havuz[_havuzIndeks++];
    _cozum = metin::sozNormalize(_soz.metin);
    _kelimeler = _cozum.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    _harfler = metin::harfListesi(_cozum);

    switch (_kip) {
    case SozKip::eksikHarf:
        _eksikHarfKur();
        // Joker rights are refilled from the "joker" setting (default 2) at the start of each
        // round, not carried over.
        std::fill(_jokerHak.begin(), _jokerHak.end(), ayar(QStringLiteral("joker"), 2));
        break;
    case SozKip::eksikKelime:
        _eksikKelimeKur();
        std::fill(_jokerHak.begin(), _jokerHak.end(), ayar(QStringLiteral("joker"), 2));
        break;
    case SozKip::joker:
        // Joker mode always gives 2 jokers and refills lives from "can" (default 3) each round.
        std::fill(_jokerHak.begin(), _jokerHak.end(), 2);
        std::fill(_ortak.can.begin(), _ortak.can.end(), ayar(QStringLiteral("can"), 3));
        break;
    case SozKip::karisik:
        _karistir();
        // Attempt counts are refilled from "deneme" (default 1) each round.
        std::fill(_denemeHak.begin(), _denemeHak.end(), ayar(QStringLiteral("deneme"), 1));
        break;
    }

    if (!yaris()) {
        // Turn games wait for the wheel, and its callback starts the turn.
        carkBaslat([this] { _siraBasla(); });
        return;
    }
    // In a race, sira moves to the first human seat after the rotation, so a shared screen
    // defaults to a person. If every seat is a bot, sira stays at _tur % n.
    for (int i = 0; i < n; ++i) {
        const int kim = (_tur + i) % n;
        if (!botMu(kim)) {
            _ortak.sira = kim;
            break;
        }
    }
    _siraBasla();
}

void SozMotoru::_eksikHarfKur()
{
    // Ends: the pool holds sayings of at least enAzHarf letters.
    const int n = static_cast<int>(_harfler.size());
    // Each letter is hidden with probability 0.45, and the draw repeats until the number hidden
    // lies in 2..n-2. For 10 letters that means 2 to 8; for 4 letters it must be exactly 2.
    do {
        _gizliKonumlar.clear();
        for (int p = 0; p < n; ++p) {
            if (rastgele.kesir() < 0.45)
                _gizliKonumlar.push_back(p);
        }
    } while (static_cast<int>(_gizliKonumlar.size()) < 2 || static_cast<int>(_gizliKonumlar.size()) > n - 2);
}

void SozMotoru::_eksikKelimeKur()
{
    // Words of 3 or more letters are preferred as the blank; if the saying has none, any word can
    // be chosen.
    std::vector<int> adaylar;
    for (qsizetype i = 0; i < _kelimeler.size(); ++i) {
        if (_kelimeler.at(i).size() >= 3)
            adaylar.push_back(static_cast<int>(i));
    }
    if (adaylar.empty()) {
        for (qsizetype i = 0; i < _kelimeler.size(); ++i)
            adaylar.push_back(static_cast<int>(i));
    }
    _eksikIndeks = adaylar[static_cast<std::size_t>(rastgele.sayi(static_cast<int>(adaylar.size())))];
    const QString& eksik = _kelimeler.at(_eksikIndeks);

    std::vector<QString> yanlislar;
    // Wrong options come from pool words one letter shorter, the same length or one letter longer:
    // a 5-letter blank draws from lengths 4, 5 and 6. Buckets hold only words of 3 or more
    // letters.
    for (qsizetype uzunluk = eksik.size() - 1; uzunluk <= eksik.size() + 1; ++uzunluk) {
        for (const QString& kelime : _havuzKelimeleri.value(static_cast<int>(uzunluk))) {
            if (kelime != eksik)
                yanlislar.push_back(kelime);
        }
    }
    rastgele.karistir(yanlislar);
    std::vector<QString> secenekler{eksik};
    // At most 3 distinct wrong options join the answer. A thin pool yields fewer than 4 options.
    for (const QString& kelime : yanlislar) {
        if (secenekler.size() == 4)
            break;
        if (std::find(secenekler.begin(), secenekler.end(), kelime) == secenekler.end())
            secenekler.push_back(kelime);
    }
    // The options are shuffled again so the answer does not always come first.
    rastgele.karistir(secenekler);
    _secenekler = QStringList(secenekler.begin(), secenekler.end());
}

void SozMotoru::_karistir()
{
    // Only consonant positions are permuted; vowels stay in place and act as anchors.
    _dizilim = _harfler;
    std::vector<int> konumlar;
    std::vector<QString> sessizler;
    for (qsizetype p = 0; p < _harfler.size(); ++p) {
        if (sessizMi(_harfler.at(p))) {
            konumlar.push_back(static_cast<int>(p));
            sessizler.push_back(_harfler.at(p));
        }
    }
    // If every consonant is the same letter, or there are none, no permutation can differ from the
    // solution, and the loop below would never end.
    if (std::all_of(sessizler.begin(), sessizler.end(), [&](const QString& s) { return s == sessizler.front(); }))
        return;
    // The shuffle repeats until the order differs from the solution, so a round never opens
    // already solved.
    while (_dizilim == _harfler) {
        rastgele.karistir(sessizler);
        for (std::size_t i = 0; i < konumlar.size(); ++i)
            _dizilim[konumlar[i]] = sessizler[i];
    }
}

void SozMotoru::_siraBasla()
{
    if (!yaris()) {
        // The callback chooses by mode, but it only matters for joker and karisik, because races
        // never take this branch. The two bot functions return at once unless a bot is to move.
        siraBaslat(40, [this] { _kip == SozKip::joker ? _botJoker() : _botKarisik(); }, 2600);
        return;
    }
    // A race restarts the shared timer, schedules the bots' answers and then notifies.
    siraSuresiBaslat(40);
    _botYarisKur();
    notifyListeners();
}

void SozMotoru::_turBitir(const QString& not_)
{
    // The turn timer and every bot action are stopped before the round is marked over, so none can
    // act on the finished round.
    sureDurdur();
    botIptal();
    _botCevaplariIptal();
    _turBitti = true;
    _turNotu = not_;
    if (yaris()) {
        _turZamanlayici.iptal();
        if (!kapandi()) {
            const int biten = _tur;
            // Races advance by themselves after 5000 ms. The captured round number stops a stale
            // timer from skipping a round if sonrakiTur was already called by hand. Turn games
            // wait for an explicit sonrakiTur.
            _turZamanlayici.birKez(5000, [this, biten] {
                if (_turBitti && _tur == biten && !_ortak.bitti)
                    sonrakiTur();
            });
        }
    }
    notifyListeners();
}

void SozMotoru::sonrakiTur()
{
    // A late call after the screen has gone starts no wheel.
    if (!_turBitti || _ortak.bitti || kapandi())
        return;
    ++_tur;
    // The game ends once _tur reaches _toplamTur: with 6 rounds, the call after round index 5 ends
    // it.
    if (_tur < _toplamTur) {
        _turBaslat();
        return;
    }
    _turZamanlayici.iptal();
    // The game ends with the last round's message as the final text.
    oyunuBitir(_ortak.mesaj);
    notifyListeners();
}

void SozMotoru::_botYarisKur()
{
    // Chance that a bot answers at all, by level.
    static constexpr std::array<double, 3> sans{0.35, 0.6, 0.85};
    // Delay multiplier by level; lower means faster.
    static constexpr std::array<double, 3> hiz{1.4, 1.0, 0.6};
    if (kapandi())
        return;
    const std::size_t seviye = seviyeIndeksi(botSeviyesi());
    for (int kim = 0; kim < static_cast<int>(_ortak.oyuncular.size()); ++kim) {
        // Each bot seat answers with its level's chance, otherwise it stays silent for the whole
        // round.
        if (!botMu(kim) || rastgele.kesir() >= sans[seviye])
            continue;
        // For example, at level 2, if sayi returns 8000 the delay is (7000+8000)·0.6 = 9000 ms.
        const qint64 ms = std::llround((7000 + rastgele.sayi(16000)) * hiz[seviye]);
        // _ortak.sure is scaled by 1000 to compare with the millisecond delay. With sure 40, any
        // delay of 36000 ms or more is dropped, so a bot never answers in the last tenth of the
        // time.
        if (ms >= 0.9 * _ortak.sure * 1000)
            continue;
        _botZamanlayicilar[static_cast<std::size_t>(kim)].birKez(ms, [this, kim] {
            // The round may have closed before the timer fires, so the state is checked again.
            if (!_turBitti && !_ortak.bitti && !_ortak.cark)
                _yarisKazandi(kim);
        });
    }
}

bool SozMotoru::cevapVer(const QString& cevap, std::optional<int> kim)
{
    // Over-long answers are rejected before normalization.
    if (!yaris() || _turBitti || _ortak.cark || _ortak.bitti || cevap.size() > cevapSiniri)
        return false;
    const int koltuk = kim ? *kim : yerelKoltuk.value_or(_ortak.sira);
    if (!gecerliKoltuk(koltuk))
        return false;
    const QString a = metin::sozNormalize(cevap);
    // In eksikKelime, the missing word on its own also counts as a full answer.
    if (a == _cozum || (_kip == SozKip::eksikKelime && a == _kelimeler.at(_eksikIndeks))) {
        _yarisKazandi(koltuk);
        return true;
    }
    yanlisKaydet(koltuk, a);
    // The retry hint is set only on a shared screen; with a local seat, the shared message is left
    // alone.
    if (!yerelKoltuk)
        _ortak.mesaj = QStringLiteral("Olmadı, tekrar dene.");
    notifyListeners();
    return false;
}

void SozMotoru::_yarisKazandi(int kim)
{
    // _jokerSayisi counts jokers used by any seat this round, so another seat's joker also lowers
    // the winner's points. _ipucuSayisi only grows in karisik, so it is 0 in races.
    int puan = 5 - 2 * _ipucuSayisi - _jokerSayisi;
    // For example, with one joker used and 20 of 40 s left: 5-0-1 + lround(2.5)=3 gives 7.
    if (_ortak.sure != 0)
        puan += static_cast<int>(std::lround(5.0 * _ortak.kalan / _ortak.sure));
    // The score never falls below 1.
    puan = std::max(1, puan);
    _ortak.puan[static_cast<std::size_t>(kim)] += puan;
    _cozuldu = true;
    _turBitir(_ad(kim) + QStringLiteral(" ilk bildi: +%1 puan").arg(puan));
}

void SozMotoru::jokerKullan(std::optional<int> kim)
{
    if (yaris()) {
        _yarisJoker(kim ? *kim : yerelKoltuk.value_or(_ortak.sira));
        return;
    }
    // Outside races, jokers exist only in joker mode and are spent by the seat to move.
    if (_kip != SozKip::joker || _girisKapali() || _jokerHak[static_cast<std::size_t>(_ortak.sira)] <= 0)
        return;
    const QStringList gizli = _gizliHarfler();
    if (gizli.isEmpty())
        return;
    // A random distinct hidden letter is opened, which reveals every position where it occurs.
    const QString harf = gizli.at(rastgele.sayi(static_cast<int>(gizli.size())));
    _acik.append(harf);
    --_jokerHak[static_cast<std::size_t>(_ortak.sira)];
    int& puan = _ortak.puan[static_cast<std::size_t>(_ortak.sira)];
    // Costs 3 points, but the score never goes below 0. The turn does not pass.
    puan = std::max(0, puan - 3);
    _ortak.mesaj = QStringLiteral("Joker: ") + metin::trBuyuk(harf) + QStringLiteral(" açıldı (−3 puan).");
    // Completing the saying with a joker ends the round without the +5 that a spoken letter earns.
    if (_gizliHarfler().isEmpty()) {
        _cozuldu = true;
        _turBitir(QStringLiteral("Söz jokerle tamamlandı."));
    } else {
        notifyListeners();
    }
}

void SozMotoru::_yarisJoker(int kim)
{
    // Bots never use race jokers; only people do.
    if (_turBitti || _ortak.cark || _ortak.bitti || !gecerliKoltuk(kim) || botMu(kim)
        || _jokerHak[static_cast<std::size_t>(kim)] <= 0)
        return;
    std::vector<int> adaylar;
    if (_kip == SozKip::eksikHarf) {
        for (const int p : _gizliKonumlar) {
            if (!iceriyor(_jokerKonumlar, p))
                adaylar.push_back(p);
        }
    } else {
        // The offset p is the summed length of the words before the blank, which turns the word's
        // letters into positions in _harfler.
        int p = 0;
        for (qsizetype j = 0; j < _eksikIndeks; ++j)
            p += static_cast<int>(_kelimeler.at(j).size());
        for (qsizetype i = 0; i < _kelimeler.at(_eksikIndeks).size(); ++i, ++p) {
            if (!iceriyor(_jokerKonumlar, p))
                adaylar.push_back(p);
        }
    }
    // A joker never opens the last blank letter.
    if (adaylar.size() < 2)
        return;
    // Opens a single position, not every occurrence of a letter, unlike joker mode.
    _jokerKonumlar.push_back(adaylar[static_cast<std::size_t>(rastgele.sayi(static_cast<int>(adaylar.size())))]);
    --_jokerHak[static_cast<std::size_t>(kim)];
    ++_jokerSayisi;
    _ortak.mesaj = _ad(kim) + QStringLiteral(" joker kullandı: bir harf açıldı.");
    notifyListeners();
}

void SozMotoru::harfSoyle(const QString& harf)
{
    // Input is refused on a bot's turn and from a seat with no lives left.
    if (_girisKapali() || _ortak.can[static_cast<std::size_t>(_ortak.sira)] < 1)
        return;
    _harfIsle(harf);
}

void SozMotoru::_harfIsle(const QString& girdi)
{
    if (!gecerliKoltuk(_ortak.sira))
        return;
    // One letter after lower-casing, as in hangman: "" and "ab" are no
    // letters, "A" is a.
    const QString harf = metin::trKucuk(girdi);
    // Invalid input and a repeated letter get the same message and do not cost a life.
    if (harf.size() != 1 || !alfabe.contains(harf) || _acik.contains(harf) || _yanlis.contains(harf)) {
        _ortak.mesaj = QStringLiteral("Bu harf zaten söylendi.");
        notifyListeners();
        return;
    }
    // Points equal the letter's number of occurrences: a letter found 3 times gives +3.
    const auto sayi = static_cast<int>(_harfler.count(harf));
    if (sayi == 0) {
        _yanlis.append(harf);
        // A letter not in the saying costs the seat a life and may pass the turn.
        yanlisKaydet(_ortak.sira);
        _jokerCanKaybi(metin::trBuyuk(harf) + QStringLiteral(" yok"));
        return;
    }
    _dogru.append(harf);
    _acik.append(harf);
    int& puan = _ortak.puan[static_cast<std::size_t>(_ortak.sira)];
    puan += sayi;
    _ortak.mesaj = metin::trBuyuk(harf) + QStringLiteral(" var: +%1 puan").arg(sayi);
    if (_gizliHarfler().isEmpty()) {
        // The letter that completes the saying adds +5 on top of its occurrence points.
        puan += 5;
        _cozuldu = true;
        _turBitir(_ad(_ortak.sira) + QStringLiteral(" tamamladı: +5 puan"));
    } else {
        // A correct letter keeps the turn: the same seat's turn restarts.
        _siraBasla();
    }
}

QStringList SozMotoru::_gizliHarfler() const
{
    QStringList gizli;
    for (const QString& harf : _harfler) {
        if (!_acik.contains(harf) && !gizli.contains(harf))
            gizli.append(harf);
    }
    return gizli;
}

// The whole saying may be guessed on the seat's own turn only, with at least one life left.
bool SozMotoru::sozuBil(const QString& soz)
{
    if (_girisKapali() || _ortak.can[static_cast<std::size_t>(_ortak.sira)] < 1 || soz.size() > cevapSiniri)
        return false;
    const QString a = metin::sozNormalize(soz);
    if (a == _cozum) {
        // A correct guess gives a flat +10 and ends the round.
        _ortak.puan[static_cast<std::size_t>(_ortak.sira)] += 10;
        _cozuldu = true;
        _turBitir(_ad(_ortak.sira) + QStringLiteral(" sözü bildi: +10 puan"));
        return true;
    }
    yanlisKaydet(_ortak.sira, a);
    // A wrong guess costs a life, exactly like a missing letter.
    _jokerCanKaybi(QStringLiteral("Söz yanlış"));
    return false;
}

// Expects a valid seat to move; the life is taken before anything else is checked.
void SozMotoru::_jokerCanKaybi(const QString& sebep)
{
    --_ortak.can[static_cast<std::size_t>(_ortak.sira)];
    _ortak.mesaj = sebep + QStringLiteral(": ") + _ad(_ortak.sira) + QStringLiteral(" 1 can kaybetti.");
    // The round ends when every seat is below 1 life; those lives stay spent until the next round
    // refills them.
    if (std::all_of(_ortak.can.begin(), _ortak.can.end(), [](int can) { return can < 1; })) {
        _turBitir(QStringLiteral("Kimse bilemedi."));
        return;
    }
    // The turn skips seats that have no lives left.
    sonrakiOyuncu([this](int kim) { return _ortak.can[static_cast<std::size_t>(kim)] < 1; });
    _siraBasla();
}

// The first tap selects a position, tapping it again deselects it, and tapping another position
// swaps the two.
void SozMotoru::takas(int konum)
{
    if (_kip != SozKip::karisik || _girisKapali())
        return;
    // Vowels, locked positions and out-of-range positions are ignored without a message.
    if (konum < 0 || konum >= _harfler.size() || !sessizMi(_harfler.at(konum)) || iceriyor(_kilitli, konum))
        return;
    if (!_secili) {
        _secili = konum;
    } else if (*_secili == konum) {
        _secili.reset();
    } else {
        std::swap(_dizilim[*_secili], _dizilim[konum]);
        _secili.reset();
        // A swap that restores the order solves the round at once, without kontrolEt.
        if (_dizilim == _harfler) {
            _karisikCozuldu(_ortak.sira);
            return;
        }
    }
    notifyListeners();
}

// Each call fixes one misplaced consonant, scanning from the left. It finds the unlocked position
// j that holds the letter belonging at i, swaps it in, and locks i. Each hint costs 2 points in
// _karisikCozuldu.
void SozMotoru::ipucu()
{
    if (_kip != SozKip::karisik || _girisKapali())
        return;
    for (qsizetype i = 0; i < _harfler.size(); ++i) {
        if (!sessizMi(_harfler.at(i)) || _dizilim.at(i) == _harfler.at(i) || iceriyor(_kilitli, static_cast<int>(i)))
            continue;
        for (qsizetype j = 0; j < _harfler.size(); ++j) {
            if (iceriyor(_kilitli, static_cast<int>(j)) || !sessizMi(_harfler.at(j)) || _dizilim.at(j) != _harfler.at(i))
                continue;
            std::swap(_dizilim[i], _dizilim[j]);
            _kilitli.push_back(static_cast<int>(i));
            ++_ipucuSayisi;
            _secili.reset();
            if (_dizilim == _harfler)
                _karisikCozuldu(_ortak.sira);
            else
                notifyListeners();
            return;
        }
    }
}

void SozMotoru::kontrolEt()
{
    if (_kip != SozKip::karisik || _girisKapali())
        return;
    // Checking a correct order solves the round; a wrong one costs the seat an attempt and passes
    // the turn.
    if (_dizilim == _harfler) {
        _karisikCozuldu(_ortak.sira);
        return;
    }
    yanlisKaydet(_ortak.sira);
    _karisikHata(QStringLiteral("Yanlış sıralama"));
}

int SozMotoru::_sessizSayisi() const
{
    return static_cast<int>(std::count_if(_harfler.begin(), _harfler.end(), sessizMi));
}

void SozMotoru::_karisikCozuldu(int kim)
{
    // For example, 8 consonants with 2 hints gives 8-4 = 4 points; the minimum is 1.
    const int puan = std::max(1, _sessizSayisi() - 2 * _ipucuSayisi);
    _ortak.puan[static_cast<std::size_t>(kim)] += puan;
    _cozuldu = true;
    _turBitir(_ad(kim) + QStringLiteral(" çözdü: +%1 puan").arg(puan));
}

void SozMotoru::_karisikHata(const QString& sebep)
{
    // Only the seat to move loses an attempt.
    --_denemeHak[static_cast<std::size_t>(_ortak.sira)];
    // Once every seat has used its attempts, the message is cleared and the round ends, revealing
    // the saying.
    if (std::all_of(_denemeHak.begin(), _denemeHak.end(), [](int hak) { return hak < 1; })) {
        _ortak.mesaj.clear();
        _turBitir(QStringLiteral("Kimse bilemedi, söz açıldı."));
        return;
    }
    _ortak.mesaj = sebep + QStringLiteral(": ") + _ad(_ortak.sira) + QStringLiteral(" bilemedi, sıra geçti.");
    // The turn passes to a seat with attempts left, and the selection is dropped so it cannot
    // carry over to the next seat.
    sonrakiOyuncu([this](int kim) { return _denemeHak[static_cast<std::size_t>(kim)] < 1; });
    _secili.reset();
    _siraBasla();
}

void SozMotoru::sureDoldu()
{
    if (_turBitti || _ortak.cark || _ortak.bitti || !gecerliKoltuk(_ortak.sira))
        return;
    // A timeout costs as a wrong move does in the turn games, but in races it ends the round for
    // all seats.
    switch (_kip) {
    case SozKip::karisik:
        _karisikHata(QStringLiteral("Süre doldu"));
        break;
    case SozKip::joker:
        _jokerCanKaybi(QStringLiteral("Süre doldu"));
        break;
    case SozKip::eksikHarf:
    case SozKip::eksikKelime:
        _turBitir(QStringLiteral("Süre doldu, kimse bilemedi."));
        break;
    }
}

void SozMotoru::_botJoker()
{
    // Chance, by level, of guessing the whole saying once enough is open.
    static constexpr std::array<double, 3> bilir{0.15, 0.4, 0.7};
    // Chance, by level, of deliberately saying a wrong letter.
    static constexpr std::array<double, 3> hata{0.4, 0.2, 0.05};
    if (_ortak.bitti || _turBitti || _ortak.cark || !botMu(_ortak.sira))
        return;
    const std::size_t seviye = seviyeIndeksi(botSeviyesi());
    // This counts positions, not distinct letters: a letter that occurs 3 times and is open adds
    // 3.
    const auto acikKonum = std::count_if(_harfler.begin(), _harfler.end(), [this](const QString& h) { return _acik.contains(h); });
    // For a 20-letter saying, guessing becomes possible from 14 open positions onward.
    if (acikKonum >= 0.7 * static_cast<double>(_harfler.size()) && rastgele.kesir() < bilir[seviye]) {
        _ortak.puan[static_cast<std::size_t>(_ortak.sira)] += 10;
        _cozuldu = true;
        _turBitir(_ad(_ortak.sira) + QStringLiteral(" sözü bildi: +10 puan"));
        return;
    }
    const bool dogruSoyler = rastgele.kesir() >= hata[seviye];
    // Letters are tried in siklik order. The chosen letter is never in _acik or _yanlis, so
    // _harfIsle never rejects it as already said.
    for (const QChar c : siklik) {
        const QString harf(c);
        const bool sozde = _harfler.contains(harf);
        if (dogruSoyler ? sozde && !_acik.contains(harf) : !sozde && !_yanlis.contains(harf)) {
            _harfIsle(harf);
            return;
        }
    }
    // If no letter fits, the bot passes and loses a life.
    _jokerCanKaybi(QStringLiteral("Pas"));
}

void SozMotoru::_botKarisik()
{
    static constexpr std::array<double, 3> sans{0.35, 0.6, 0.85};
    if (_ortak.bitti || _turBitti || _ortak.cark || !botMu(_ortak.sira))
        return;
    if (rastgele.kesir() < sans[seviyeIndeksi(botSeviyesi())]) {
        // Before scoring, the remaining time is set to a random 30%–80% of _ortak.sure.
        _ortak.kalan = static_cast<int>(std::lround(_ortak.sure * (0.3 + 0.5 * rastgele.kesir())));
        _karisikCozuldu(_ortak.sira);
    } else {
        // On failure, the bot spends an attempt just as a wrong kontrolEt would.
        _karisikHata(_ad(_ortak.sira) + QStringLiteral(" bilemedi"));
    }
}

// The settings the saying games share.
namespace {

AyarTanimi sozSuresi()
{
    return {.anahtar = QStringLiteral("sure"), .ad = QStringLiteral("Süre (sn)"),
            .min = 10, .max = 90, .varsayilan = 40, .adim = 10};
}

AyarTanimi kategori()
{
    return {.anahtar = QStringLiteral("kategori"), .ad = QStringLiteral("Kategori"),
            .min = 0, .max = 4, .varsayilan = 0, .adim = 1,
            .secenekler = {QStringLiteral("Karışık"), QStringLiteral("Atasözü"), QStringLiteral("Deyim"),
                           QStringLiteral("İsim tamlaması"), QStringLiteral("Sıfat tamlaması")}};
}

AyarTanimi joker()
{
    // _turBaslat reads "joker" as each seat's rights per round in eksikHarf and eksikKelime; joker
    // mode ignores it and always gives 2.
    return {.anahtar = QStringLiteral("joker"), .ad = QStringLiteral("Joker hakkı (her tur, kişi başı)"),
            .min = 0, .max = 5, .varsayilan = 2, .adim = 1};
}

}  // namespace

OyunTanimi tanimKaydi_eksik_harf()
{
    return {.ad = QStringLiteral("Eksik harf"),
            .kisiMetni = QStringLiteral("2–8 kişi · söz"),
            .ikon = QStringLiteral("eksik"),
            .ayarlar = {ortak_ayar::sozTuru(), sozSuresi(), kategori(), joker(), ortak_ayar::bot()},
            .grup = OyunGrubu::kelime,
            .sevincKarti = true};
}

MotorYapici motorKaydi_eksik_harf()
{
    // Registers a factory that always builds the eksikHarf variant.
    return motorYapici<SozMotoru>(SozKip::eksikHarf);
}

OyunTanimi tanimKaydi_eksik_kelime()
{
    return {.ad = QStringLiteral("Eksik kelime"),
            .kisiMetni = QStringLiteral("2–8 kişi · söz"),
            .ikon = QStringLiteral("eksikkel"),
            .ayarlar = {ortak_ayar::sozTuru(), sozSuresi(), kategori(),
                        {.anahtar = QStringLiteral("kip"), .ad = QStringLiteral("Cevap şekli"), .min = 0, .max = 1,
                         .varsayilan = 0, .adim = 1,
                         .secenekler = {QStringLiteral("Yaz"), QStringLiteral("4 seçenek")}},
                        joker(), ortak_ayar::bot()},
            .grup = OyunGrubu::kelime,
            .sevincKarti = true};
}

MotorYapici motorKaydi_eksik_kelime()
{
    return motorYapici<SozMotoru>(SozKip::eksikKelime);
}

OyunTanimi tanimKaydi_joker_soz()
{
    return {.ad = QStringLiteral("Joker söz"),
            .kisiMetni = QStringLiteral("2–8 kişi · söz"),
            .ikon = QStringLiteral("joker"),
            .ayarlar = {ortak_ayar::tur(5, 2), sozSuresi(), kategori(), ortak_ayar::can(), ortak_ayar::bot()},
            .grup = OyunGrubu::kelime,
            .sevincKarti = true};
}

MotorYapici motorKaydi_joker_soz()
{
    return motorYapici<SozMotoru>(SozKip::joker);
}

OyunTanimi tanimKaydi_karisik_sessiz()
{
    return {.ad = QStringLiteral("Karışık sessizler"),
            .kisiMetni = QStringLiteral("2–8 kişi · söz"),
            .ikon = QStringLiteral("karisik"),
            .ayarlar = {ortak_ayar::sozTuru(), sozSuresi(), kategori(),
                        {.anahtar = QStringLiteral("deneme"), .ad = QStringLiteral("Deneme hakkı (kişi başı)"),
                         .min = 1, .max = 3, .varsayilan = 1, .adim = 1},
                        ortak_ayar::bot()},
            .grup = OyunGrubu::kelime,
            .sevincKarti = true};
}

MotorYapici motorKaydi_karisik_sessiz()
{
    // Registers a factory that always builds the karisik variant.
    return motorYapici<SozMotoru>(SozKip::karisik);
}
