#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

class QTcpSocket;

// The viewers of the live MPEG-TS stream and the fan-out of the encoder's
// chunks to them. Each chunk is handed to the kernel as it is written, as
// far as the kernel takes it. A viewer starts at a start chunk; one whose
// bytes the kernel still can't take (a reader slower than the stream)
// misses start and normal chunks (nothing is queued) and waits for the next
// start chunk; one stuck like that for too long is dropped. A droppable
// chunk (the encoder's fill, which comes right behind its frame) that finds
// a started viewer stuck is kept for it, the latest only, and written once
// the kernel has taken the rest: so the fill reaches every viewer that keeps
// up, and never costs it a frame: one still kept when the next chunk comes
// is dropped. At most two viewers: a new one replaces the oldest.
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
        qint64 saat = 0;  // monotonic ms when the last chunk was written
        qint64 bekleyen = 0;  // payload bytes written that the kernel hasn't all taken
        QByteArray dolgu;  // a droppable chunk that came while it was busy
    };

    // Busy: the bytes written to it are not all in the kernel, even after
    // handing it what it takes now. A fill kept for it stays unwritten.
    bool _mesgul(const std::shared_ptr<Izleyici>& izleyici);
    // Writes one payload and hands the kernel what it takes of it.
    void _yaz(const std::shared_ptr<Izleyici>& izleyici, const QByteArray& yuk, qint64 simdi);
    void _kaldir(std::shared_ptr<Izleyici> izleyici);
    // True when the kernel has taken all written to it (or it is gone);
    // counts those bytes as sent.
    bool _alindi(const std::shared_ptr<Izleyici>& izleyici);
    // Counts what the kernel has taken all of and writes the fill kept for then.
    void _yazildi(const std::shared_ptr<Izleyici>& izleyici);

    std::vector<std::shared_ptr<Izleyici>> _izleyiciler;  // oldest first
    qint64 _atlananParca = 0;
    qint64 _atlananBayt = 0;
    qint64 _gonderilen = 0;
    std::optional<qint64> _saatBaslangici;
};
