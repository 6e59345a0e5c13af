/*
 * Plays the last-letters word chain on top of HarfOyunuMotoru. The constructor picks an opening
 * word; _denetle checks each submitted word; _kabul scores it and moves the turn on.
 * _otomatikKelime and botKelimesi pick words for the game itself and for bots. Every check reads
 * the used-word collection _kullanilan and the dictionary's prefix lists, and _devamVar decides
 * whether a word can still be followed. The _serbest flag marks a turn where the writer of a
 * dead-end word starts afresh without matching onek(); the next accepted or automatic word clears
 * it.
 */
#include "oyun_cekirdegi/zincir_motoru.h"

#include "oyun_cekirdegi/kelime_oyunlari.h"
#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "soru_bankasi/metin.h"
#include "soru_bankasi/sozluk.h"

#include <array>

ZincirMotoru::ZincirMotoru(AyarHaritasi ayarlar_, OyuncuListesi oyuncular_)
    : ZincirMotoru(std::move(ayarlar_), std::move(oyuncular_), Sozluk::ben())
{
}

ZincirMotoru::ZincirMotoru(AyarHaritasi ayarlar_, OyuncuListesi oyuncular_, Sozluk& sozluk)
    : HarfOyunuMotoru(std::move(ayarlar_), std::move(oyuncular_), sozluk)
{
    _baslat(_ilkKelime(), QStringLiteral("Sözlükte zincire başlanacak kelime yok."));
}

std::optional<QString> ZincirMotoru::_ilkKelime()
{
    // Draws from the 5- and 4-letter lists. A word qualifies when at least three dictionary words
    // begin with its last uzunluk() letters, so the first seat has choices; with zincir 2, for
    // instance, its final two letters must start three or more words.
    return kelime_oyunlari::rastgeleUygun(rastgele, {&_sozluk.uzunluga(5), &_sozluk.uzunluga(4)},
                                          [this](const QString& k) { return _sozluk.onekle(k.right(uzunluk())).size() >= 3; });
}

// Extends the base state with the chain length, the free-turn flag and every step of _merdiven,
// each serialised by its own json().
Json ZincirMotoru::durumJson() const
{
    Json merdivenJson = Json::array();
    for (const MerdivenAdimi& adim : _merdiven)
        merdivenJson.push_back(adim.json());
    Json m = temelJson();
    m["uzunluk"] = uzunluk();
    m["serbest"] = _serbest;
    m["merdiven"] = std::move(merdivenJson);
    return m;
}

// Unlike _devamVar, this keeps the word itself when it starts with its own ending and is still
// unused.
QStringList ZincirMotoru::kullanilmamisAdaylar(const QString& kelime)
{
    QStringList sonuc = _sozluk.onekle(kelime.right(uzunluk()));
    sonuc.removeIf([this](const QString& k) { return _kullanilan.contains(k); });
    return sonuc;
}

bool ZincirMotoru::_devamVar(const QString& kelime)
{
    // The word itself does not count: once written it is used.
    const QStringList& adaylar = _sozluk.onekle(kelime.right(uzunluk()));
    // Example with zincir 1: for "kek" the candidates are the words starting with "k". "kek"
    // itself is skipped, so once every other k-word is used, "kek" is a dead end.
    return std::any_of(adaylar.begin(), adaylar.end(),
                       [&](const QString& k) { return k != kelime && !_kullanilan.contains(k); });
}

// With devamEtmeli true the free word must itself be continuable; false accepts any unused 5- or
// 4-letter word and serves as the fallback.
std::optional<QString> ZincirMotoru::_serbestKelime(bool devamEtmeli)
{
    return kelime_oyunlari::rastgeleUygun(rastgele, {&_sozluk.uzunluga(5), &_sozluk.uzunluga(4)},
                                          [&](const QString& k) {
                                              return !_kullanilan.contains(k) && (!devamEtmeli || _devamVar(k));
                                          });
}

// The rules are tried in order and the first one broken gives the message: length, then prefix
// (skipped on a free turn), reuse, the dictionary, and on a free turn whether the word can be
// followed. nullopt means the word is accepted.
std::optional<QString> ZincirMotoru::_denetle(const QString& kelime)
{
    if (kelime.size() < 3)
        return QStringLiteral("En az 3 harfli olmalı.");
    if (!_serbest && !kelime.startsWith(onek()))
        return QStringLiteral("\"") + metin::trBuyuk(onek()) + QStringLiteral("\" ile başlamalı.");
    if (_kullanilan.contains(kelime))
        return QStringLiteral("Bu kelime zaten kullanıldı.");
    if (!_sozluk.icerir(kelime))
        return QStringLiteral("Böyle bir kelime yok.");
    if (_serbest && !_devamVar(kelime))
        return QStringLiteral("Bu kelimeyle devam edilemez, başka bir kelime seç.");
    return std::nullopt;
}

void ZincirMotoru::_kabul(const QString& kelime)
{
    _pasSayac = 0;
    const int kim = _ortak.sira;
    if (_serbest) {
        // A free word scores nothing; the next seat goes on from it.
        _adimEkle(kelime, kim, MerdivenAdimi::serbestKelime);
        _serbest = false;
        if (_siraGecir())
            _siraBasla();
        else
            _bitir({});
        return;
    }
    // The third argument is -1 for a chained word and MerdivenAdimi::serbestKelime for a free one.
    _adimEkle(kelime, kim, -1);
    auto& puan = _ortak.puan[static_cast<std::size_t>(kim)];
    // A word scores its length in letters: "kalem" gives 5, or 6 when no unused word can follow
    // it.
    puan += static_cast<int>(kelime.size());
    const bool cikmaz = !_devamVar(kelime);
    if (cikmaz)
        puan += 1;
    // The target is checked before the dead-end branch, so a bonus point that reaches it ends the
    // game instead of granting a free word. A hedef of 0 means no point limit.
    const int hedef = ayar(QStringLiteral("hedef"), 0);
    if (hedef > 0 && puan >= hedef) {
        _bitir(_ad(kim) + QStringLiteral(" %1 puana ilk ulaştı!").arg(hedef));
    } else if (cikmaz) {
        _serbest = true;
        // The turn is not passed on here, so the same seat starts again, free to pick any word.
        _siraBasla(_ad(kim) + QStringLiteral(" çıkmaza soktu: +1 bonus! Yeni kelimeyi o seçecek."));
    } else if (_siraGecir()) {
        _siraBasla();
    } else {
        _bitir({});
    }
}

std::optional<QString> ZincirMotoru::_otomatikKelime()
{
    // One that can be continued when there is one.
    const bool serbestti = _serbest;
    std::optional<QString> secim;
    // On a free turn it prefers a word that can be continued and falls back to any unused one. On
    // a chain turn it does the same among the words with the current prefix.
    if (serbestti) {
        secim = _serbestKelime(true);
        if (!secim)
            secim = _serbestKelime(false);
    } else {
        const QStringList& adaylar = _sozluk.onekle(onek());
        const auto kullanilmamis = [this](const QString& k) { return !_kullanilan.contains(k); };
        secim = kelime_oyunlari::rastgeleUygun(rastgele, {&adaylar},
                                               [&](const QString& k) { return kullanilmamis(k) && _devamVar(k); });
        if (!secim)
            secim = kelime_oyunlari::rastgeleUygun(rastgele, {&adaylar}, kullanilmamis);
    }
    if (!secim)
        return std::nullopt;
    // Recorded under MerdivenAdimi::oyun rather than a seat, and no points are added, unlike
    // _kabul.
    _adimEkle(*secim, MerdivenAdimi::oyun, serbestti ? MerdivenAdimi::serbestKelime : -1);
    _serbest = false;
    _pasSayac = 0;
    return secim;
}

std::optional<QString> ZincirMotoru::botKelimesi(int seviye)
{
    // A free word is chosen well at every level.
    if (_serbest)
        return _serbestKelime(true);
    // The chance that the bot answers at each level 0..2. seviye is clamped to that range, so at
    // level 1 a word comes back when kesir() is at most 0.8.
    static constexpr std::array<double, 3> sans{0.55, 0.8, 0.97};
    // Unlike _otomatikKelime, any unused word with the prefix will do, whether or not it can be
    // followed.
    const auto secim = kelime_oyunlari::rastgeleUygun(rastgele, {&_sozluk.onekle(onek())},
                                                      [this](const QString& k) { return !_kullanilan.contains(k); });
    // A missed roll gives nullopt, the same as having no word.
    if (!secim || rastgele.kesir() > sans[static_cast<std::size_t>(std::clamp(seviye, 0, 2))])
        return std::nullopt;
    return secim;
}

OyunTanimi tanimKaydi_son_harf()
{
    return {.ad = QStringLiteral("Son harften kelime"),
            .kisiMetni = QStringLiteral("2–8 kişi · zincir"),
            .ikon = QStringLiteral("kelime"),
            .ayarlar = {{.anahtar = QStringLiteral("zincir"), .ad = QStringLiteral("Zincir harf sayısı"),
                         .min = 1, .max = 3, .varsayilan = 1, .adim = 1, .birim = QStringLiteral(" harf")},
                        ortak_ayar::sure(), ortak_ayar::can(),
                        {.anahtar = QStringLiteral("hedef"), .ad = QStringLiteral("Puan sınırı (ilk ulaşan kazanır)"),
                         .min = 0, .max = 200, .varsayilan = 50, .adim = 10, .birim = QStringLiteral(" puan"),
                         .bicim = oyun_tanimlari::hedefBicimi},
                        ortak_ayar::bot()},
            .grup = OyunGrubu::kelime,
            .sevincKarti = true};
}

MotorYapici motorKaydi_son_harf()
{
    return motorYapici<ZincirMotoru>();
}
