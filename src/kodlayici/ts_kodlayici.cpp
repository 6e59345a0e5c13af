#include "kodlayici/ts_kodlayici.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

[[noreturn]] void ffmpegHatasi(const char* ne, int kod)
{
    char metin[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(kod, metin, sizeof metin);
    throw std::runtime_error(std::string(ne) + ": " + metin);
}

void denetle(const char* ne, int kod)
{
    if (kod < 0)
        ffmpegHatasi(ne, kod);
}

// The muxer's output: appended to the bytes of the chunk being made.
int muxerYazdi(void* opak, uint8_t* veri, int boy)
{
    static_cast<QByteArray*>(opak)->append(reinterpret_cast<const char*>(veri), boy);
    return boy;
}

// A null packet (PID 0x1FFF): receivers throw it away.
const QByteArray& bosPaket()
{
    static const QByteArray paket = [] {
        QByteArray p(TsKodlayici::paketBoyu, '\xff');
        p[0] = '\x47';
        p[1] = '\x1f';
        p[2] = '\xff';
        p[3] = '\x10';
        return p;
    }();
    return paket;
}

}  // namespace

struct TsKodlayici::Ic {
    ~Ic()
    {
        avformat_free_context(muxer);
        if (cikis) {
            av_freep(&cikis->buffer);
            avio_context_free(&cikis);
        }
        sws_freeContext(olcekleyici);
        av_packet_free(&paket);
        av_frame_free(&resim);
        avcodec_free_context(&kodlayici);
    }

    int fps = 25;
    AVCodecContext* kodlayici = nullptr;
    AVFormatContext* muxer = nullptr;
    AVIOContext* cikis = nullptr;
    AVStream* akis = nullptr;
    AVFrame* resim = nullptr;
    AVPacket* paket = nullptr;
    SwsContext* olcekleyici = nullptr;
    QByteArray yazilan;  // what the muxer wrote since the last chunk
    qint64 oncekiKare = -1;
    double dolguBorcu = 0;  // bytes of fill owed, negative after large frames
};

TsKodlayici::TsKodlayici(const KodlayiciAyari& ayar, int g, int y)
    : _ic(std::make_unique<Ic>())
{
    // The libraries' notes (libx264's summary of each run among them) stay
    // out of the program's output; errors still show.
    [[maybe_unused]] static const bool sessiz = (av_log_set_level(AV_LOG_ERROR), true);
    Ic& ic = *_ic;
    ic.fps = ayar.fps;
    const int genislik = g & ~1;
    const int yukseklik = y & ~1;
    if (genislik < 2 || yukseklik < 2 || ayar.fps < 1)
        throw std::runtime_error("Gecersiz boyut veya fps");

    const AVCodec* h264 = avcodec_find_encoder_by_name("libx264");
    if (!h264)
        throw std::runtime_error("libx264 yok");
    ic.kodlayici = avcodec_alloc_context3(h264);
    ic.resim = av_frame_alloc();
    ic.paket = av_packet_alloc();
    if (!ic.kodlayici || !ic.resim || !ic.paket)
        throw std::runtime_error("Bellek yok");
    AVCodecContext& k = *ic.kodlayici;
    k.width = genislik;
    k.height = yukseklik;
    k.pix_fmt = AV_PIX_FMT_YUV420P;
    k.time_base = {1, ayar.fps};
    k.framerate = {ayar.fps, 1};
    const auto bps = std::clamp<qint64>(ayar.bps, 1, std::numeric_limits<int>::max());
    k.bit_rate = bps;
    k.rc_max_rate = bps;
    k.rc_buffer_size = static_cast<int>(bps);  // one second
    k.gop_size = std::max(1, static_cast<int>(std::lround(double(ayar.gopMs) * ayar.fps / 1000.0)));
    k.max_b_frames = 0;
    k.thread_count = 1;
    k.colorspace = AVCOL_SPC_SMPTE170M;
    k.color_primaries = AVCOL_PRI_SMPTE170M;
    k.color_trc = AVCOL_TRC_SMPTE170M;
    k.color_range = AVCOL_RANGE_MPEG;
    AVDictionary* secenekler = nullptr;
    av_dict_set(&secenekler, "preset", "ultrafast", 0);
    av_dict_set(&secenekler, "tune", "zerolatency", 0);
    // A key frame asked for is an IDR, where a new viewer can begin.
    av_dict_set(&secenekler, "forced-idr", "1", 0);
    const int acildi = avcodec_open2(&k, h264, &secenekler);
    av_dict_free(&secenekler);
    denetle("H.264 kodlayici acilamadi", acildi);

    ic.resim->format = k.pix_fmt;
    ic.resim->width = genislik;
    ic.resim->height = yukseklik;
    denetle("Kare bellegi", av_frame_get_buffer(ic.resim, 0));

    denetle("MPEG-TS", avformat_alloc_output_context2(&ic.muxer, nullptr, "mpegts", nullptr));
    constexpr int tamponBoyu = 64 * paketBoyu;
    auto* tampon = static_cast<unsigned char*>(av_malloc(tamponBoyu));
    ic.cikis = tampon ? avio_alloc_context(tampon, tamponBoyu, 1, &ic.yazilan, nullptr, muxerYazdi, nullptr) : nullptr;
    if (!ic.cikis) {
        av_free(tampon);
        throw std::runtime_error("Bellek yok");
    }
    ic.muxer->pb = ic.cikis;
    // The PCR runs this far ahead of the first decoding time, as the ffmpeg
    // program's own default: room for the receiver's buffer.
    ic.muxer->max_delay = 700'000;
    // Without a fixed mux rate the muxer writes a PCR only with a frame: the
    // interval becomes the most whole frames that fit in it, at least one.
    const double kareMs = 1000.0 / ayar.fps;
    const double pcrKareleri = std::max(1.0, std::floor(ayar.pcrMs / kareMs));
    const auto pcrMs = ayar.pcrMs > 0 ? static_cast<int64_t>(pcrKareleri * kareMs) : -1;
    denetle("MPEG-TS", av_opt_set_int(ic.muxer->priv_data, "pcr_period", pcrMs, 0));
    ic.akis = avformat_new_stream(ic.muxer, nullptr);
    if (!ic.akis)
        throw std::runtime_error("Bellek yok");
    denetle("MPEG-TS", avcodec_parameters_from_context(ic.akis->codecpar, &k));
    ic.akis->time_base = {1, 90'000};
    denetle("MPEG-TS", avformat_write_header(ic.muxer, nullptr));
}

TsKodlayici::~TsKodlayici() = default;

int TsKodlayici::genislik() const
{
    return _ic->kodlayici->width;
}

int TsKodlayici::yukseklik() const
{
    return _ic->kodlayici->height;
}

void TsKodlayici::resimAl(const QByteArray& rgba, int g, int y)
{
    Ic& ic = *_ic;
    if (g < 1 || y < 1 || rgba.size() != qsizetype(g) * y * 4)
        throw std::invalid_argument("Kare boyutu tutmuyor");
    ic.olcekleyici = sws_getCachedContext(ic.olcekleyici, g, y, AV_PIX_FMT_RGBA, ic.resim->width, ic.resim->height,
                                          AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!ic.olcekleyici)
        throw std::runtime_error("Olcekleyici acilamadi");
    // The encoder may still hold the last picture.
    denetle("Kare bellegi", av_frame_make_writable(ic.resim));
    const uint8_t* const kaynak[1] = {reinterpret_cast<const uint8_t*>(rgba.constData())};
    const int adim[1] = {g * 4};
    sws_scale(ic.olcekleyici, kaynak, adim, 0, y, ic.resim->data, ic.resim->linesize);
}

std::vector<QByteArray> TsKodlayici::kodla(qint64 kareNo, bool anahtar, qint64 dolguBps)
{
    Ic& ic = *_ic;
    ic.resim->pts = kareNo;
    ic.resim->pict_type = anahtar ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
    denetle("H.264", avcodec_send_frame(ic.kodlayici, ic.resim));
    std::vector<QByteArray> parcalar;
    qint64 yazilanBayt = 0;
    int alindi;
    while ((alindi = avcodec_receive_packet(ic.kodlayici, ic.paket)) == 0) {
        const bool anahtarKare = ic.paket->flags & AV_PKT_FLAG_KEY;
        av_packet_rescale_ts(ic.paket, ic.kodlayici->time_base, ic.akis->time_base);
        ic.paket->stream_index = ic.akis->index;
        const int yazildi = av_write_frame(ic.muxer, ic.paket);
        av_packet_unref(ic.paket);
        denetle("MPEG-TS", yazildi);
        avio_flush(ic.cikis);
        // At a key frame the muxer has put the tables in front of it.
        parcalar.push_back(QByteArray(1, anahtarKare ? baslangicParcasi : normalParca) + ic.yazilan);
        yazilanBayt += ic.yazilan.size();
        ic.yazilan.clear();
    }
    if (alindi != AVERROR(EAGAIN))
        ffmpegHatasi("H.264", alindi);

    if (dolguBps > 0) {
        const qint64 kareler = ic.oncekiKare < 0 ? 1 : kareNo - ic.oncekiKare;
        const double saniyelik = double(dolguBps) / 8.0;
        // Large frames are paid back from the fill for at most a second.
        const double borc = ic.dolguBorcu + saniyelik * double(kareler) / ic.fps - double(yazilanBayt);
        ic.dolguBorcu = std::max(borc, -saniyelik);
        const auto paketler = static_cast<qsizetype>(ic.dolguBorcu / paketBoyu);
        if (paketler > 0) {
            QByteArray dolgu;
            dolgu.reserve(1 + paketler * paketBoyu);
            dolgu.append(atlanabilirParca);
            for (qsizetype i = 0; i < paketler; ++i)
                dolgu.append(bosPaket());
            parcalar.push_back(std::move(dolgu));
            ic.dolguBorcu -= double(paketler * paketBoyu);
        }
    } else {
        ic.dolguBorcu = 0;
    }
    ic.oncekiKare = kareNo;
    return parcalar;
}
