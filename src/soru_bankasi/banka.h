#pragma once

#include "altyapi/rastgele.h"
#include "soru_bankasi/yasak_listesi.h"

#include <QFuture>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>
#include <vector>

// Which way a question goes: the meaning is shown and the options are words,
// or the word is shown and the options are meanings.
enum class SoruYonu { anlamdanKelime, kelimedenAnlam };

struct BankaSorusu {
    QString soru;
    QString cevap;
    QStringList secenekler;  // four, shuffled, all different
    int dogru = 0;           // index of cevap in secenekler
};

// Four-option questions about word meanings from the definition bank of one
// language folder ("tr" or "en"). The wrong options come from each word's
// close words, filtered so that none gives the answer away.
class Banka {
public:
    // The bank of "tr" for exactly "tr", else of "en"; created on first use
    // and kept for the whole run.
    static Banka& al(const QString& dil);
    // A bank of its own that reads the folder of dil (tests).
    explicit Banka(const QString& dil);

    // The one load of the bank, on a worker thread; callers that come while
    // it runs share it, and later ones get it finished. It ends false when a
    // needed file cannot be read: the bank is emptied and stays not ready,
    // and the next call loads again. Call it on the UI thread; nothing else
    // of the bank may be read before it is ready (hazir).
    QFuture<bool> hazirla();
    bool hazir() const { return _hazir.load(std::memory_order_acquire); }
    const QString& dil() const { return _dil; }

    // null when the bank is not ready or 80 attempts found no question whose
    // text is not in kullanilan. Never adds to kullanilan.
    std::optional<BankaSorusu> soruUret(Rastgele& r, const QSet<QString>& kullanilan) const;
    // The text holds a banned word or a word with a banned beginning.
    bool yasakli(const QString& metin) const;
    // At most 3 close words usable as wrong options for kelime.
    QStringList yakinlar(const QString& kelime, Rastgele& r) const;

    const QStringList& kelimeler() const { return _kelimeler; }
    const QHash<QString, QString>& anlamlar() const { return _anlamlar; }
    const QHash<QString, QStringList>& yakin() const { return _yakin; }
    const QStringList& yaygin() const { return _yaygin; }
    // The words that can be asked, sorted by character codes.
    const QStringList& adaylar() const { return _adaylar; }

private:
    bool _tr() const { return _dil == QLatin1String("tr"); }
    bool _yukle();
    void _temizle();
    std::optional<QString> _oku(const QString& dosya) const;
    void _kelimeEkle(const QString& kelime);
    QString _kucuk(const QString& s) const;
    QString _bas(const QString& s) const;
    bool _sizdirir(const QString& kelime, const QString& anlam) const;
    bool _adayMi(const QString& kelime) const;
    QString _soruMetni(const QString& kelime, SoruYonu yon) const;

    QString _dil;
    std::atomic<bool> _hazir = false;
    std::optional<QFuture<bool>> _yukleme;
    QStringList _kelimeler;
    QSet<QString> _kelimeKumesi;
    QHash<QString, QString> _anlamlar;
    QHash<QString, QStringList> _yakin;
    QStringList _yaygin;
    QSet<QString> _yayginKumesi;
    std::vector<QRegularExpression> _tanimYasak;
    YasakListesi _yasak;
    QStringList _adaylar;
};
