#pragma once

#include "ag/yerel_kanal.h"

#include <QObject>

#include <memory>
#include <optional>

class KodlamaIscisi;
struct KodlayiciAyari;

// The program's own native side on the desktop, for the live encoder's
// channels: the method channel "kovirta/kodlayici" ("ayar", "dolgu", "kare",
// "anahtarKare", "durdur") and the event channel "kovirta/ts" ("listen",
// "cancel"). It fills the native-side hook YerelKanal::yerelTaraf; calls on
// every other channel fail as they do with no native side. "ayar" starts a
// run's worker (ending any earlier one), "durdur" ends it and frees the
// encoder. While no run exists because "ayar" was refused, "kare" answers with
// that refusal's reason, so the status keeps it until settings are taken or
// the run is stopped. A frame is answered once it has its place in the worker's queue,
// so while the queue is full the service drops the frames it makes. Answers
// and chunks reach the program on the UI thread, the chunks in stream order
// and only those of the current run.
class MasaustuKodlayici {
public:
    MasaustuKodlayici();
    // Empties the hook and ends a run.
    ~MasaustuKodlayici();
    MasaustuKodlayici(const MasaustuKodlayici&) = delete;
    MasaustuKodlayici& operator=(const MasaustuKodlayici&) = delete;

    // A run's worker (and its encoder, once a frame came) exists.
    bool calisiyor() const { return _isci != nullptr; }

private:
    void _cagri(const QString& kanal, const QString& yontem, const QVariant& argumanlar, YanitIslevi yanit);
    KanalYaniti _ayar(const QVariant& argumanlar);
    KanalYaniti _dolgu(const QVariant& argumanlar);
    void _kare(const QVariant& argumanlar, YanitIslevi yanit);

    // Receives what the worker hands to the UI thread; dies after it.
    QObject _baglam;
    qint64 _dolguBps = 0;
    quint64 _calisma = 0;
    QString _ayarReddi;  // why the last "ayar" was refused; empty once one is taken
    std::unique_ptr<KodlamaIscisi> _isci;
};

// Plugs the desktop's native side in for the rest of the program's run (at
// start), in place of one plugged in before; it goes, with its run, when the
// application object does.
void masaustuKodlayiciyiBagla();
