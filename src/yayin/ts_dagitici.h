#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

class QTcpSocket;

// The viewers of the live MPEG-TS stream and the fan-out of the encoder's
// chunks to them. A viewer starts at a start chunk; one that is still
// flushing misses start and normal chunks (nothing is queued) and waits for
// the next start chunk; one stuck on a flush for too long is dropped. A
// droppable chunk (the encoder's fill, which comes right behind its frame)
// that finds a started viewer flushing is kept for it, the latest only, and
// written once the flush ends: so the fill reaches every viewer that keeps
// up, and never costs it a frame. At most two viewers: a new one replaces
// the oldest.
class TsDagitici : public QObject {
public:
    static constexpr std::size_t enFazlaIzleyici = 2;
    static constexpr qint64 mesgulSiniriMs = 3000;
    // The first byte of a chunk; any other value is a normal chunk.
    static constexpr char baslangicParcasi = 1;
    static constexpr char atlanabilirParca = 2;

    ~TsDagitici() override;

    // Takes over a connection whose response head has been written.
    void ekle(QTcpSocket* soket);
    void dagit(const QByteArray& parca);
    // Closes every viewer and forgets the stream clock.
    void hepsiniKapat();

    int izleyiciSayisi() const { return static_cast<int>(_izleyiciler.size()); }
    // Since the server started, never reset.
    qint64 atlananParca() const { return _atlananParca; }
    qint64 atlananBayt() const { return _atlananBayt; }
    qint64 gonderilen() const { return _gonderilen; }
    // Seconds since the first start chunk reached a viewer; none before that.
    std::optional<double> saatSn() const;

private:
    struct Izleyici {
        QPointer<QTcpSocket> soket;
        bool basladi = false;
        bool mesgul = false;  // a chunk is written and not yet flushed
        qint64 saat = 0;      // monotonic ms when that chunk was written
        qint64 bekleyen = 0;  // its payload bytes
        QByteArray dolgu;  // a droppable chunk that came while it flushed
    };

    // Writes one payload: the viewer is busy until its flush ends.
    void _yaz(const std::shared_ptr<Izleyici>& izleyici, const QByteArray& yuk, qint64 simdi);
    void _kaldir(std::shared_ptr<Izleyici> izleyici);
    void _yazildi(const std::shared_ptr<Izleyici>& izleyici);

    std::vector<std::shared_ptr<Izleyici>> _izleyiciler;  // oldest first
    qint64 _atlananParca = 0;
    qint64 _atlananBayt = 0;
    qint64 _gonderilen = 0;
    std::optional<qint64> _saatBaslangici;
};
