#include "soru_bankasi/sozluk.h"

#include "altyapi/varliklar.h"
#include "soru_bankasi/metin.h"

#include <algorithm>

YasakListesi Sozluk::_yasak;

namespace {

const QString klasor = QStringLiteral("packages/soru_bankasi/assets/tr/");

QString desenAnahtari(const QString& kelime, qsizetype i)
{
    QString anahtar = kelime;
    anahtar[i] = QLatin1Char('_');
    return anahtar;
}

// The words of length n by each pattern with one position blanked.
QHash<QString, QStringList> desenIndeksi(const QStringList& kelimeler, int n)
{
    QHash<QString, QStringList> desen;
    for (const QString& kelime : kelimeler) {
        if (kelime.size() != n)
            continue;
        for (qsizetype i = 0; i < n; ++i)
            desen[desenAnahtari(kelime, i)].append(kelime);
    }
    return desen;
}

// Whether a path of at least yol words one letter apart starts at kelime
// and passes none of the words of yolda (which holds the way so far, and
// is as it was on return). Deep at most yol words.
bool yolVar(const QHash<QString, QStringList>& komsu, const QString& kelime, int yol, QSet<QString>& yolda)
{
    if (yol <= 1)
        return true;
    yolda.insert(kelime);
    bool var = false;
    for (const QString& sonraki : komsu.value(kelime)) {
        if (!yolda.contains(sonraki) && yolVar(komsu, sonraki, yol - 1, yolda)) {
            var = true;
            break;
        }
    }
    yolda.remove(kelime);
    return var;
}

}  // namespace

Sozluk& Sozluk::ben()
{
    static auto* tek = new Sozluk;
    return *tek;
}

void Sozluk::_ekle(const QString& kelime)
{
    if (_kume.contains(kelime))
        return;
    _kume.insert(kelime);
    _kelimeler.append(kelime);
    // An index built before these words would miss them for the rest of the run.
    _uzunluklar.clear();
    _desenler.clear();
    _komsulular.clear();
    _onekler.clear();
}

bool Sozluk::yukle()
{
    const std::lock_guard kilit(_yukleme);
    if (yuklendi())
        return true;
    const auto yasak = Varliklar::ben().metinOku(klasor + QStringLiteral("yasakli.txt"));
    if (!yasak)
        return false;
    yasaklariKur(*yasak);

    const auto kelimeler = Varliklar::ben().metinOku(klasor + QStringLiteral("kelimeler.txt"));
    if (!kelimeler)
        return false;
    for (const QString& satir : kelimeler->split(QLatin1Char('\n'))) {
        const QString kelime = satir.trimmed();
        if (!kelime.isEmpty() && !yasakli(kelime))
            _ekle(kelime);
    }

    // Words a player may write that no game draws (rare words, small
    // places): accepted, never in the indexes. An older data folder has none.
    if (const auto kabul = Varliklar::ben().metinOku(klasor + QStringLiteral("yalniz_kabul.txt"))) {
        for (const QString& satir : kabul->split(QLatin1Char('\n'))) {
            const QString kelime = satir.trimmed();
            if (!kelime.isEmpty() && !yasakli(kelime))
                _yalnizKabul.insert(kelime);
        }
    }

    const auto yerler = Varliklar::ben().metinOku(klasor + QStringLiteral("yer_adlari.tsv"));
    if (!yerler)
        return false;
    for (const QString& satir : yerler->split(QLatin1Char('\n'))) {
        const qsizetype sekme = satir.indexOf(QLatin1Char('\t'));
        if (sekme < 1)
            continue;
        // A name is typed and guessed like any word: "Kadıköy " must be found
        // as kadıköy, and a name of several words fits no word game.
        const QString ad = metin::sozNormalize(satir.left(sekme));
        if (!ad.isEmpty() && !ad.contains(QLatin1Char(' ')) && !yasakli(ad))
            _ekle(ad);
    }
    _yuklendi.store(true, std::memory_order_release);
    return true;
}

const QStringList& Sozluk::uzunluga(int n)
{
    static const QStringList bos;
    if (_uzunluklar.isEmpty()) {
        for (const QString& kelime : _kelimeler)
            _uzunluklar[static_cast<int>(kelime.size())].append(kelime);
    }
    const auto liste = _uzunluklar.constFind(n);
    return liste == _uzunluklar.cend() ? bos : *liste;
}

const QHash<QString, QStringList>& Sozluk::_desen(int n)
{
    auto bulunan = _desenler.find(n);
    if (bulunan != _desenler.end())
        return *bulunan;
    return *_desenler.insert(n, desenIndeksi(_kelimeler, n));
}

QStringList Sozluk::komsular(const QString& kelime)
{
    const qsizetype n = kelime.size();
    const auto& desen = _desen(static_cast<int>(n));
    QStringList sonuc;
    QSet<QString> goruldu{kelime};
    for (qsizetype i = 0; i < n; ++i) {
        const auto liste = desen.constFind(desenAnahtari(kelime, i));
        if (liste == desen.cend())
            continue;
        for (const QString& k : *liste) {
            if (!goruldu.contains(k)) {
                goruldu.insert(k);
                sonuc.append(k);
            }
        }
    }
    return sonuc;
}

const QStringList& Sozluk::komsulular(int n, int enAz, int yol)
{
    // A path of one word is the neighbour itself: nothing more to ask.
    const KomsuluAnahtar anahtar{n, enAz, yol < 2 ? 0 : yol};
    const auto bulunan = _komsulular.constFind(anahtar);
    if (bulunan != _komsulular.cend())
        return *bulunan;
    QHash<QString, QStringList> komsu;
    for (const QString& kelime : uzunluga(n))
        komsu.insert(kelime, komsular(kelime));
    QStringList sonuc;
    for (const QString& kelime : uzunluga(n)) {
        const QStringList yakinlar = komsu.value(kelime);
        if (yakinlar.size() < enAz)
            continue;
        QSet<QString> yolda{kelime};
        if (std::all_of(yakinlar.cbegin(), yakinlar.cend(),
                        [&](const QString& k) { return yolVar(komsu, k, anahtar.yol, yolda); }))
            sonuc.append(kelime);
    }
    return *_komsulular.insert(anahtar, std::move(sonuc));
}

const QStringList& Sozluk::onekle(const QString& bas)
{
    static const QStringList bos;
    if (_onekler.isEmpty()) {
        for (const QString& kelime : _kelimeler) {
            if (kelime.size() < 3)
                continue;
            for (qsizetype i = 1; i <= 3; ++i)
                _onekler[kelime.left(i)].append(kelime);
        }
    }
    const auto liste = _onekler.constFind(bas);
    return liste == _onekler.cend() ? bos : *liste;
}

bool Sozluk::yasakli(const QString& metin)
{
    return !_yasak.bos() && _yasak.bulur(metin::sozNormalize(metin));
}

void Sozluk::yasaklariKur(const QString& metin)
{
    _yasak.kur(metin);
}
