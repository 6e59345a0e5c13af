#pragma once

#include "soru_bankasi/yasak_listesi.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <mutex>

// The Turkish dictionary of the word games: one ordered set of words with
// four indexes (by length, one letter apart, by neighbour count and the
// paths the neighbours start, by beginning). It also keeps the program-wide
// banned-word test. Always Turkish, whatever the device language.
class Sozluk {
public:
    // The one dictionary of the run, created empty on first use, never freed.
    static Sozluk& ben();
    // An empty dictionary of its own (tests); the banned lists stay shared.
    Sozluk() = default;

    // Reads yasakli.txt, kelimeler.txt, yalniz_kabul.txt (when there is one)
    // and yer_adlari.tsv once. False when a
    // file cannot be read: what was added stays and the next call reads again.
    // The game screen runs it on a worker thread (kelimeVerisiniYukle): a
    // call meanwhile waits for that load, and nothing else of the dictionary
    // may be read before it is loaded.
    bool yukle();
    bool yuklendi() const { return _yuklendi.load(std::memory_order_acquire); }

    // The words in dictionary order: kelimeler.txt, then the place names
    // (normalised like the words; names of several words are left out).
    const QStringList& kelimeler() const { return _kelimeler; }
    // Exact membership; callers pass normalised words. A word a player may
    // write but no game draws (yalniz_kabul.txt) is in, though in no list or
    // index below: what is drawn and what is accepted differ only by it.
    bool icerir(const QString& kelime) const { return _kume.contains(kelime) || _yalnizKabul.contains(kelime); }
    // The words of exactly n UTF-16 units, in dictionary order. A view of the
    // length index, which is built for every length in one pass on first use.
    const QStringList& uzunluga(int n);
    // The words of the same length that differ in exactly one position,
    // ordered by that position, then by dictionary order; never the word.
    QStringList komsular(const QString& kelime);
    // The words of exactly n UTF-16 units with at least enAz komsular, each
    // of which starts a path of at least yol words, one letter apart each,
    // that does not come back through the word (yol 2: each neighbour has a
    // neighbour besides; 1 or less asks nothing), in dictionary order. A
    // view of an index built per length, count and path on first use.
    const QStringList& komsulular(int n, int enAz, int yol = 0);
    // The words of 3 or more letters that begin with a beginning of 1 to 3
    // letters; empty for any other beginning. A view of the index.
    const QStringList& onekle(const QString& bas);

    // The banned-word test, usable before loading (then every text passes):
    // true when a token of the normalised text is a banned word or has a
    // banned beginning.
    static bool yasakli(const QString& metin);
    // Empties both banned lists and fills them from a banned-word file's text.
    static void yasaklariKur(const QString& metin);

private:
    void _ekle(const QString& kelime);
    const QHash<QString, QStringList>& _desen(int n);

    QStringList _kelimeler;
    QSet<QString> _kume;
    QSet<QString> _yalnizKabul;
    std::atomic<bool> _yuklendi = false;
    std::mutex _yukleme;
    QHash<int, QStringList> _uzunluklar;
    QHash<int, QHash<QString, QStringList>> _desenler;
    // The key of a komsulular index.
    struct KomsuluAnahtar {
        int n;
        int enAz;
        int yol;
        bool operator==(const KomsuluAnahtar&) const = default;
        friend size_t qHash(const KomsuluAnahtar& a, size_t tohum = 0) { return qHashMulti(tohum, a.n, a.enAz, a.yol); }
    };
    QHash<KomsuluAnahtar, QStringList> _komsulular;
    QHash<QString, QStringList> _onekler;

    static YasakListesi _yasak;
};
