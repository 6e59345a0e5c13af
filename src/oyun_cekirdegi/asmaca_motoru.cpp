/*
 * Runs hangman over several rounds, each on a fresh dictionary word of the set length. The
 * constructor reads the settings and ends the game at once when there are no players or no fitting
 * word; otherwise a wheel picks the first seat. Letters from harfSoyle, the bot and the timeout
 * all meet in _uygula. It scores a right letter and keeps the turn, passes the turn on a wrong
 * one, and calls _turBitir when the word is found or the error limit is reached. _turBitir then
 * either schedules the next round or ranks the players.
 */
#include "oyun_cekirdegi/asmaca_motoru.h"

#include "oyun_cekirdegi/kelime_oyunlari.h"
#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "soru_bankasi/metin.h"
#include "soru_bankasi/sozluk.h"

#include <array>

using kelime_oyunlari::alfabe;

namespace {

// A word the seats can complete: q, w and x pass the normalisation but are
// no letters of the game.
bool alfabedenMi(const QString& kelime)
{
    // harfIndeksi gives a negative index for a character outside the game's alphabet.
    return std::all_of(kelime.begin(), kelime.end(), [](QChar c) { return kelime_oyunlari::harfIndeksi(c) >= 0; });
}

}  // namespace

// This form uses the program-wide dictionary; the three-argument form takes another one.
AsmacaMotoru::AsmacaMotoru(AyarHaritasi ayarlar_, OyuncuListesi oyuncular_)
    : AsmacaMotoru(std::move(ayarlar_), std::move(oyuncular_), Sozluk::ben())
{
}

AsmacaMotoru::AsmacaMotoru(AyarHaritasi ayarlar_, OyuncuListesi oyuncular_, Sozluk& sozluk)
    : OyunMotoru(std::move(ayarlar_), std::move(oyuncular_))
    , _sozluk(sozluk)
{
    _maxHata = ayar(QStringLiteral("hata"), 7, 5, 10);
    _toplamTur = ayar(QStringLiteral("tur"), 3, 1, 9);
    // Said at once rather than after a wheel that leads nowhere.
    if (_ortak.oyuncular.empty()) {
        oyunuBitir(kelime_oyunlari::oyuncuYok);
        return;
    }
    if (!_kelimeSec()) {
        oyunuBitir(QStringLiteral("Sözlükte %1 harfli kelime yok.").arg(ayar(QStringLiteral("uzunluk"), 6, 4, 10)));
        return;
    }
    carkBaslat([this] { _ilkTur(); });
}

std::optional<QString> AsmacaMotoru::_kelimeSec()
{
    const QStringList& adaylar = _sozluk.uzunluga(ayar(QStringLiteral("uzunluk"), 6, 4, 10));
    // Unused words are tried first. Once every fitting word of the length has been played, repeats
    // are allowed, so only a length with no alphabet word gives none.
    const auto yeni = kelime_oyunlari::rastgeleUygun(
        rastgele, {&adaylar}, [this](const QString& k) { return !_kullanilan.contains(k) && alfabedenMi(k); });
    if (yeni)
        return yeni;
    return kelime_oyunlari::rastgeleUygun(rastgele, {&adaylar}, alfabedenMi);
}

Json AsmacaMotoru::durumJson() const
{
    Json m = temelJson();
    m["m"] = maske();
    m["d"] = _dogru;
    m["y"] = _yanlis;
    m["h"] = _hata;
    m["mh"] = _maxHata;
    m["tur"] = _tur;
    m["tt"] = _toplamTur;
    m["tb"] = _turBitti;
    m["coz"] = _cozum;
    return m;
}

void AsmacaMotoru::dispose()
{
    _turZamanlayici.iptal();
    OyunMotoru::dispose();
}

QStringList AsmacaMotoru::maske() const
{
    QStringList maske;
    for (const QChar c : _kelime) {
        const QString harf(c);
        // There is one entry per letter of the word: the letter itself once said or once the round
        // is over, otherwise an empty string.
        maske.append(_turBitti || _dogru.contains(harf) ? harf : QString());
    }
    return maske;
}

void AsmacaMotoru::_ilkTur()
{
    // The wheel's pick is remembered so later rounds can rotate the starting seat from it.
    _ilkBaslayan = _ortak.sira;
    _turBasla();
}

void AsmacaMotoru::_turBasla()
{
    const auto kelime = _kelimeSec();
    if (!kelime) {
        // "uzunluk" is read at every round: it may have moved to a length the
        // dictionary lacks.
        oyunuBitir(QStringLiteral("Sözlükte %1 harfli kelime yok.").arg(ayar(QStringLiteral("uzunluk"), 6, 4, 10)));
        notifyListeners();
        return;
    }
    _kelime = *kelime;
    _kullanilan.insert(_kelime);
    _dogru.clear();
    _yanlis.clear();
    _hata = 0;
    _turBitti = false;
    _cozum.clear();
    // Each round starts one seat further on than the round before, counted from the wheel's pick.
    _ortak.sira = (_ilkBaslayan + _tur - 1) % static_cast<int>(_ortak.oyuncular.size());
    _ortak.mesaj.clear();
    _siraBasla();
}

void AsmacaMotoru::_siraBasla()
{
    siraBaslat(20, [this] { _botHamle(); }, 900);
}

bool AsmacaMotoru::harfSoyle(const QString& harf)
{
    if (_turKapali())
        return false;
    const QString kucuk = metin::trKucuk(harf);
    // The input is lower-cased first. Anything longer than one letter, outside the alphabet or
    // already said is refused without a turn change.
    if (kucuk.size() != 1 || !alfabe.contains(kucuk) || _dogru.contains(kucuk) || _yanlis.contains(kucuk))
        return false;
    _uygula(kucuk);
    return true;
}

void AsmacaMotoru::_uygula(const QString& harf)
{
    // The points are the letter's count in the word, so an 'e' in a word with two e's earns 2.
    const auto sayi = static_cast<int>(_kelime.count(harf));
    if (sayi == 0) {
        _yanlis.append(harf);
        yanlisKaydet(_ortak.sira);
        ++_hata;
        if (_hata < _maxHata) {
            _ortak.mesaj.clear();
            // A wrong letter passes the turn, while a right one keeps the turn with the same seat.
            _ortak.sira = (_ortak.sira + 1) % static_cast<int>(_ortak.oyuncular.size());
            _siraBasla();
        } else {
            _ortak.mesaj = QStringLiteral("Adam asıldı! Kelime: ") + metin::trBuyuk(_kelime);
            _turBitir();
        }
        return;
    }
    _dogru.append(harf);
    _ortak.puan[static_cast<std::size_t>(_ortak.sira)] += sayi;
    const bool tamam = std::all_of(_kelime.begin(), _kelime.end(), [this](QChar c) { return _dogru.contains(QString(c)); });
    if (tamam) {
        // The +3 for completing the word comes on top of the last letter's own count.
        _ortak.puan[static_cast<std::size_t>(_ortak.sira)] += 3;
        _ortak.mesaj =
            _ortak.oyuncular[static_cast<std::size_t>(_ortak.sira)]->ad + QStringLiteral(" kelimeyi buldu! +3");
        _turBitir();
    } else {
        _ortak.mesaj.clear();
        _siraBasla();
    }
}

void AsmacaMotoru::_turBitir()
{
    sureDurdur();
    botIptal();
    _turBitti = true;
    _cozum = _kelime;
    // The 3.5 s pause keeps the solution on screen. No timer is armed once the engine is closed.
    if (_tur < _toplamTur) {
        if (!kapandi()) {
            _turZamanlayici.birKez(3500, [this] {
                ++_tur;
                _turBasla();
            });
        }
    } else {
        // The winner text carries the last round's closing message, such as who found the word or
        // the hanged word.
        const auto sirali = siralama();
        const auto puanOf = [this](int koltuk) { return _ortak.puan[static_cast<std::size_t>(koltuk)]; };
        if (sirali.size() >= 2 && puanOf(sirali[1]) == puanOf(sirali[0]))
            oyunuBitir(QStringLiteral("Berabere!"));
        else
            oyunuBitir(_ortak.oyuncular[static_cast<std::size_t>(sirali[0])]->ad + QStringLiteral(" kazandı! ")
                       + _ortak.mesaj);
    }
    notifyListeners();
}

void AsmacaMotoru::sureDoldu()
{
    if (_turKapali())
        return;
    _ortak.mesaj = _ortak.oyuncular[static_cast<std::size_t>(_ortak.sira)]->ad + QStringLiteral(": süre doldu.");
    // A timeout passes the turn without counting an error.
    _ortak.sira = (_ortak.sira + 1) % static_cast<int>(_ortak.oyuncular.size());
    _siraBasla();
}

void AsmacaMotoru::_botHamle()
{
    if (_turKapali() || !botMu(_ortak.sira))
        return;
    const QString harf = botHarfi(botSeviyesi());
    // Never empty while the round runs: it ends after at most 10 right and
    // 9 wrong letters of the 29.
    if (!harf.isEmpty())
        _uygula(harf);
}

QStringList AsmacaMotoru::_kalanHarfler() const
{
    QStringList kalan;
    for (const QChar c : alfabe) {
        const QString harf(c);
        if (!_dogru.contains(harf) && !_yanlis.contains(harf))
            kalan.append(harf);
    }
    return kalan;
}

QString AsmacaMotoru::botHarfi(int seviye)
{
    const QStringList kalan = _kalanHarfler();
    if (kalan.isEmpty())
        return {};
    const auto rastgeleHarf = [&] { return kalan.at(rastgele.sayi(static_cast<int>(kalan.size()))); };
    // Level 0 always picks at random, and level 1 does so whenever rastgele.kesir() falls below
    // 0.4. Every other case takes the unsaid letter found in the most fitting words.
    if (seviye <= 0 || (seviye == 1 && rastgele.kesir() < 0.4))
        return rastgeleHarf();

    // The words of the length that fit the mask: the shown letters in place,
    // and no said letter where the mask is empty. Each counts every unsaid
    // letter it holds once; ties go to the letter met first. One pass over
    // the length's index with a table per letter, no text built per word.
    constexpr std::size_t harfSayisi = 29;
    std::array<bool, harfSayisi> soylendi{};
    for (const QStringList* liste : {&_dogru, &_yanlis}) {
        for (const QString& harf : *liste)
            soylendi[static_cast<std::size_t>(kelime_oyunlari::harfIndeksi(harf.at(0)))] = true;
    }
    // Hidden positions become null characters, which the match below treats as free.
    QString gorunen = _kelime;
    for (QChar& c : gorunen) {
        if (!_dogru.contains(QString(c)))
            c = QChar();
    }
    std::array<int, harfSayisi> sayilar{};
    std::array<int, harfSayisi> gorulen{};
    QList<int> sira;
    int kelimeNo = 0;
    for (const QString& aday : _sozluk.uzunluga(static_cast<int>(_kelime.size()))) {
        bool uyar = true;
        for (qsizetype i = 0; i < aday.size() && uyar; ++i) {
            const QChar c = aday.at(i);
            if (!gorunen.at(i).isNull()) {
                uyar = c == gorunen.at(i);
            } else {
                const int h = kelime_oyunlari::harfIndeksi(c);
                // A free position fits any letter not yet said, and a letter outside the game
                // never rules a word out.
                uyar = h < 0 || !soylendi[static_cast<std::size_t>(h)];
            }
        }
        if (!uyar)
            continue;
        ++kelimeNo;
        for (const QChar c : aday) {
            const auto h = static_cast<std::size_t>(kelime_oyunlari::harfIndeksi(c));
            // A letter outside the game gives -1, which the cast turns into a huge index, so this
            // one bound test drops it. gorulen counts a letter once per word, so "kelime" adds one
            // to e, not two.
            if (h >= harfSayisi || soylendi[h] || gorulen[h] == kelimeNo)
                continue;
            gorulen[h] = kelimeNo;
            if (sayilar[h]++ == 0)
                sira.append(static_cast<int>(h));
        }
    }
    // If no word fits, a random unsaid letter is used instead.
    if (sira.isEmpty())
        return rastgeleHarf();
    // The strict greater-than keeps the letter met first on a tie, since sira lists the letters in
    // the order they were first seen.
    int enIyi = sira.front();
    for (const int h : sira) {
        if (sayilar[static_cast<std::size_t>(h)] > sayilar[static_cast<std::size_t>(enIyi)])
            enIyi = h;
    }
    return QString(alfabe.at(enIyi));
}

OyunTanimi tanimKaydi_adam_asmaca()
{
    return {.ad = QStringLiteral("Adam asmaca"),
            .kisiMetni = QStringLiteral("2–8 kişi · harf"),
            .ikon = QStringLiteral("asma"),
            .ayarlar = {ortak_ayar::tur(9, 3), ortak_ayar::sure(), ortak_ayar::bot(), ortak_ayar::uzunluk(4, 10, 6),
                        {.anahtar = QStringLiteral("hata"), .ad = QStringLiteral("Hata hakkı"), .min = 6, .max = 10,
                         .varsayilan = 8, .adim = 1}},
            .grup = OyunGrubu::kelime,
            .sevincKarti = true};
}

MotorYapici motorKaydi_adam_asmaca()
{
    return motorYapici<AsmacaMotoru>();
}
