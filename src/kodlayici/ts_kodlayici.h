#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

// What the service sends with "ayar": frames per second, bits per second,
// the key-frame interval and the PCR interval in ms (0: the muxer's own).
struct KodlayiciAyari {
    int fps = 25;
    qint64 bps = 1'500'000;
    int gopMs = 500;
    int pcrMs = 200;
};

// H.264 (libx264, ultrafast, zero latency, one thread) in MPEG-TS at a fixed
// size, cut into the chunks the live fan-out takes: each frame's packets are
// one chunk (a start chunk, with the tables in front, at a key frame; else a
// normal one), and the null packets that bring the stream up to the fill
// rate follow as a droppable chunk. No thread of its own; not thread-safe.
class TsKodlayici {
public:
    static constexpr char baslangicParcasi = 1;
    static constexpr char atlanabilirParca = 2;
    static constexpr char normalParca = 0;
    static constexpr int paketBoyu = 188;

    // Opens the encoder and the muxer for pictures of g × y pixels (odd sizes
    // lose their last row or column). Throws std::runtime_error with a text
    // that says what failed.
    TsKodlayici(const KodlayiciAyari& ayar, int g, int y);
    ~TsKodlayici();
    TsKodlayici(const TsKodlayici&) = delete;
    TsKodlayici& operator=(const TsKodlayici&) = delete;

    int genislik() const;
    int yukseklik() const;

    // Takes an RGBA picture of any size (scaled to the stream's) as the one
    // that the next frames show.
    void resimAl(const QByteArray& rgba, int g, int y);
    // Encodes the kept picture as frame number kareNo (the stream's clock
    // counts frames of 1/fps s; numbers only grow, gaps are allowed). A key
    // frame when anahtar. dolguBps: the fill rate in bit/s, 0 for none.
    std::vector<QByteArray> kodla(qint64 kareNo, bool anahtar, qint64 dolguBps);

private:
    struct Ic;
    std::unique_ptr<Ic> _ic;
};
