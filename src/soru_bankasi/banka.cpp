/*
 * Loads the files of one language folder into a bank (banned words, words, meanings, place names,
 * close words, common words) and builds four-option meaning questions from it. hazirla runs _yukle
 * on a worker thread and publishes success through _hazir. Until then only the worker touches the
 * containers; after that they are only read. _yukle drops banned words, and _adayMi decides which
 * words can be asked or offered as wrong options. soruUret draws a candidate, takes three
 * distractors from yakinlar and retries up to 80 times.
 */
#include "soru_bankasi/banka.h"

#include "altyapi/varliklar.h"
#include "soru_bankasi/metin.h"

#include <QtConcurrent/QtConcurrentRun>

#include <functional>

namespace {

// Each attempt can fail on too few usable close words, on a question text already in kullanilan,
// or on options that come out equal.
constexpr int denemeSayisi = 80;

// A cross-reference or a grammatical form makes no definition.
const QRegularExpression& kotuTanim()
{
    // Matched against the lower-cased definition, so the English words here match whatever their
    // case was.
    static const QRegularExpression desen(QStringLiteral(
        "bkz|bak\\.|see |çoğulu|biçimi|kısaltma|plural of|past tense|participle of|abbreviation"));
    return desen;
}

QStringList satirlar(const QString& metin)
{
    // A CRLF file leaves a '\r' at the end of each line, and the callers trim where it matters.
    return metin.split(QLatin1Char('\n'));
}

// word, tab, value: only lines whose first tab stands at index 1 or later;
// the key untrimmed, the value trimmed.
void tsvOku(const QString& metin, const std::function<void(const QString&, const QString&)>& uygula)
{
    for (const QString& satir : satirlar(metin)) {
        const qsizetype sekme = satir.indexOf(QLatin1Char('\t'));
        // A tab at index 0 (empty key) and no tab at all (-1) both skip the line. For "elma\tmeyve
        // \r" the key is "elma" and the value is "meyve".
        if (sekme >= 1)
            uygula(satir.left(sekme), satir.mid(sekme + 1).trimmed());
    }
}

}  // namespace

Banka& Banka::al(const QString& dil)
{
    // Never deleted, so a bank lives for the whole run and references to it can be kept or
    // captured.
    static auto* onbellek = new QHash<QString, Banka*>;
    // Any language other than exactly "tr" shares the "en" bank: "TR" and "de" both give "en".
    const QString anahtar = dil == QLatin1String("tr") ? QStringLiteral("tr") : QStringLiteral("en");
    auto bulunan = onbellek->find(anahtar);
    if (bulunan == onbellek->end())
        bulunan = onbellek->insert(anahtar, new Banka(anahtar));
    return **bulunan;
}

Banka::Banka(const QString& dil) : _dil(dil) {}

QFuture<bool> Banka::hazirla()
{
    // A worker reports its result a moment before it reports itself
    // finished: a failed result already reported is tried again.
    if (_yukleme && (!_yukleme->isResultReadyAt(0) || _yukleme->result()))
        return *_yukleme;
    // Until hazir, the worker alone touches the containers.
    _yukleme = QtConcurrent::run([this] {
        // A failed load leaves partly filled containers, so they are emptied for the next hazirla
        // to start from nothing; _hazir stays false.
        if (!_yukle()) {
            _temizle();
            return false;
        }
        // This release pairs with the acquire in hazir(): a thread that sees true also sees
        // everything _yukle wrote.
        _hazir.store(true, std::memory_order_release);
        return true;
    });
    return *_yukleme;
}

// Empties every container that _yukle fills, including the banned list, so a reload never holds
// entries twice.
void Banka::_temizle()
{
    _kelimeler.clear();
    _kelimeKumesi.clear();
    _anlamlar.clear();
    _yakin.clear();
    _yaygin.clear();
    _yayginKumesi.clear();
    _tanimYasak.clear();
    _yasak.temizle();
    _adaylar = QStringList();
}

std::optional<QString> Banka::_oku(const QString& dosya) const
{
    // For "en" and "anlamlar.tsv" the path is packages/soru_bankasi/assets/en/anlamlar.tsv; the
    // result is nullopt when the file cannot be read.
    return Varliklar::ben().metinOku(QStringLiteral("packages/soru_bankasi/assets/") + _dil + QLatin1Char('/') + dosya);
}

void Banka::_kelimeEkle(const QString& kelime)
{
    // Keeps the first position of a word in _kelimeler and drops later duplicates, with the set
    // making the check a lookup instead of a list search.
    if (!_kelimeKumesi.contains(kelime)) {
        _kelimeKumesi.insert(kelime);
        _kelimeler.append(kelime);
    }
}

bool Banka::_yukle()
{
    // The banned list is read first because every word read later is checked with yasakli; without
    // this file the load fails.
    const auto yasak = _oku(QStringLiteral("yasakli.txt"));
    if (!yasak)
        return false;
    _yasak.kur(*yasak);

    // An optional file of case-insensitive patterns applied to definitions, skipping blank and '#'
    // lines. The first invalid pattern stops the reading, and the patterns before it are kept.
    if (const auto tanimYasak = _oku(QStringLiteral("tanim_yasakli.txt"))) {
        for (const QString& satir : satirlar(*tanimYasak)) {
            const QString desen = satir.trimmed();
            if (desen.isEmpty() || desen.startsWith(QLatin1Char('#')))
                continue;
            QRegularExpression ifade(desen, QRegularExpression::CaseInsensitiveOption);
            if (!ifade.isValid())
                break;
            _tanimYasak.push_back(std::move(ifade));
        }
    }

    const auto kelimeler = _oku(QStringLiteral("kelimeler.txt"));
    if (!kelimeler)
        return false;
    for (const QString& satir : satirlar(*kelimeler)) {
        const QString kelime = satir.trimmed();
        if (!kelime.isEmpty() && !yasakli(kelime))
            _kelimeEkle(kelime);
    }

    const auto anlamlar = _oku(QStringLiteral("anlamlar.tsv"));
    if (!anlamlar)
        return false;
    // When a word appears on more than one line, the later line's meaning replaces the earlier
    // one.
    tsvOku(*anlamlar, [this](const QString& kelime, const QString& anlam) { _anlamlar.insert(kelime, anlam); });

    // A place name that is also an ordinary word keeps that word's meaning, with the place
    // description appended after " — Yer adı olarak: "; _adayMi then rejects the merged text
    // because of its " — ".
    if (const auto yerler = _oku(QStringLiteral("yer_adlari.tsv"))) {
        tsvOku(*yerler, [this](const QString& ad, const QString& aciklama) {
            if (yasakli(ad))
                return;
            _kelimeEkle(ad);
            const QString onceki = _anlamlar.value(ad);
            _anlamlar.insert(ad, onceki.isEmpty() ? aciklama : onceki + QStringLiteral(" — Yer adı olarak: ") + aciklama);
        });
    }

    if (const auto yakin = _oku(QStringLiteral("yakin.tsv"))) {
        tsvOku(*yakin, [this](const QString& kelime, const QString& liste) {
            // Split on commas with empty parts dropped, so "a,,b," gives a and b; the entries
            // themselves are not trimmed.
            _yakin.insert(kelime, liste.split(QLatin1Char(','), Qt::SkipEmptyParts));
        });
    }

    if (const auto yaygin = _oku(QStringLiteral("yaygin.txt"))) {
        for (const QString& satir : satirlar(*yaygin)) {
            const QString kelime = satir.trimmed();
            // A common word counts only if it is already in the accepted word list, and each one
            // counts only once.
            if (!kelime.isEmpty() && _kelimeKumesi.contains(kelime) && !_yayginKumesi.contains(kelime)) {
                _yayginKumesi.insert(kelime);
                _yaygin.append(kelime);
            }
        }
    }

    // Candidates come from the common words when there are any, and from all words otherwise. A
    // candidate also needs at least three close words, or yakinlar could never find three
    // distractors for it.
    for (const QString& kelime : _yaygin.isEmpty() ? _kelimeler : _yaygin) {
        if (_adayMi(kelime) && _yakin.value(kelime).size() >= 3)
            _adaylar.append(kelime);
    }
    // QStringList::sort compares UTF-16 code units, so this is not Turkish alphabetical order.
    _adaylar.sort();
    return true;
}

QString Banka::_kucuk(const QString& s) const
{
    return _tr() ? metin::trKucuk(s) : s.toLower();
}

QString Banka::_bas(const QString& s) const
{
    if (s.isEmpty())
        return s;
    const QString ilk = s.left(1);
    // Only the first UTF-16 unit is upper-cased, and in Turkish "ilk" gives "İlk".
    return (_tr() ? metin::trBuyuk(ilk) : ilk.toUpper()) + s.mid(1);
}

bool Banka::yasakli(const QString& metin) const
{
    // Turkish text is normalised the way sayings are; other text is only lower-cased and keeps its
    // punctuation.
    return _yasak.bulur(_tr() ? metin::sozNormalize(metin) : metin.toLower());
}

bool Banka::_sizdirir(const QString& kelime, const QString& anlam) const
{
    const qsizetype n = kelime.size();
    // A meaning gives its word away when it holds the word's stem. Words longer than five letters
    // drop their last two letters ("kitaplık" gives "kitapl"), and shorter ones keep their first
    // three ("evler" gives "evl").
    const QString kok = kelime.left(n > 5 ? n - 2 : 3);
    return _kucuk(anlam).contains(kok);
}

bool Banka::_adayMi(const QString& kelime) const
{
    if (kelime.size() < 4)
        return false;
    const auto bulunan = _anlamlar.constFind(kelime);
    if (bulunan == _anlamlar.cend())
        return false;
    const QString& anlam = *bulunan;
    // Definitions shorter than 12 or longer than 140 UTF-16 units are rejected.
    if (anlam.size() < 12 || anlam.size() > 140)
        return false;
    // The " — " is the separator _yukle places between a word meaning and a place description.
    if (anlam.contains(QStringLiteral(" — ")) || anlam.startsWith(QLatin1Char('(')))
        return false;
    const QString kucuk = _kucuk(anlam);
    if (kotuTanim().match(kucuk).hasMatch())
        return false;
    if (_sizdirir(kelime, anlam) || yasakli(anlam))
        return false;
    for (const auto& desen : _tanimYasak) {
        if (desen.match(kucuk).hasMatch())
            return false;
    }
    return true;
}

QStringList Banka::yakinlar(const QString& kelime, Rastgele& r) const
{
    const QStringList liste = _yakin.value(kelime);
    // Shuffling first means a word with more than three usable close words gets different
    // distractors from call to call.
    std::vector<QString> karisik(liste.cbegin(), liste.cend());
    r.karistir(karisik);
    const QString anlam = _anlamlar.value(kelime);
    QStringList secilen;
    for (const QString& yakin : karisik) {
        if (secilen.size() == 3)
            break;
        // A distractor must itself be askable and in the word list, so every option passes the
        // same filters as the answer.
        if (yakin == kelime || secilen.contains(yakin) || !_adayMi(yakin) || !_kelimeKumesi.contains(yakin))
            continue;
        const QString yakinAnlam = _anlamlar.value(yakin);
        // A distractor whose meaning holds the answer's stem would point to the answer, and one
        // whose meaning equals the answer's would make two options right.
        if (_sizdirir(kelime, yakinAnlam) || yakinAnlam == anlam)
            continue;
        secilen.append(yakin);
    }
    return secilen;
}

QString Banka::_soruMetni(const QString& kelime, SoruYonu yon) const
{
    if (yon == SoruYonu::anlamdanKelime) {
        return _bas(_anlamlar.value(kelime)) + QStringLiteral("\n\n")
            + (_tr() ? QStringLiteral("Yukarıda belirtilen tanım hangi kelimedir?")
                     : QStringLiteral("Which word does the definition above describe?"));
    }
    const QString tirnakli = QLatin1Char('"') + _bas(kelime) + QLatin1Char('"');
    return _tr() ? tirnakli + QStringLiteral(" kelimesinin anlamı hangisidir?")
                 : QStringLiteral("What does ") + tirnakli + QStringLiteral(" mean?");
}

std::optional<BankaSorusu> Banka::soruUret(Rastgele& r, const QSet<QString>& kullanilan) const
{
    // Checked first because the containers may not be read before the load has published hazir.
    if (!hazir() || _adaylar.isEmpty())
        return std::nullopt;
    for (int deneme = 0; deneme < denemeSayisi; ++deneme) {
        // The result of r.sayi(n) is used as an index into _adaylar, so it must lie in 0..n-1.
        const QString& kelime = _adaylar.at(r.sayi(static_cast<int>(_adaylar.size())));
        const SoruYonu yon = r.sayi(2) == 0 ? SoruYonu::anlamdanKelime : SoruYonu::kelimedenAnlam;
        const QStringList yakin = yakinlar(kelime, r);
        if (yakin.size() < 3)
            continue;
        const QString soru = _soruMetni(kelime, yon);
        if (kullanilan.contains(soru))
            continue;
        std::vector<QString> secenekler;
        const bool kelimeler = yon == SoruYonu::anlamdanKelime;
        // The answer goes in first so that cevap can be read from the front before the options are
        // shuffled.
        secenekler.push_back(_bas(kelimeler ? kelime : _anlamlar.value(kelime)));
        for (const QString& y : yakin)
            secenekler.push_back(_bas(kelimeler ? y : _anlamlar.value(y)));
        const QString cevap = secenekler.front();
        // Capitalising can make two options equal even when their sources differ, as with two
        // meanings that differ only in the case of the first letter, so four distinct options are
        // required.
        if (QSet<QString>(secenekler.cbegin(), secenekler.cend()).size() != 4)
            continue;
        r.karistir(secenekler);
        BankaSorusu sonuc;
        sonuc.soru = soru;
        sonuc.cevap = cevap;
        sonuc.secenekler = QStringList(secenekler.cbegin(), secenekler.cend());
        // indexOf finds the only copy of cevap, which the check above guarantees is unique.
        sonuc.dogru = static_cast<int>(sonuc.secenekler.indexOf(cevap));
        return sonuc;
    }
    return std::nullopt;
}
