// Cost of one TV frame: a scene laid out at 1920 × 1080, read back at
// 1280 × 720, then encoded to JPEG at quality 78 as the frame producer does.
// Render and encode together should stay under 12 ms of CPU (a tenth of the
// producer's 120 ms tick; run pinned to one core: taskset -c 2 …); the
// frames report it as "hedef_ms". BM_TvSahnesi/<id> is the real scene: the
// lobby of eight players, and every game's scene mid-game, played there by
// its bots (Tamdal during its draw round, draw and guess near its ink limit).
// Its counters split each frame by the thread's CPU time: kare_ms builds,
// paints and reads back the scene (the UI thread's part in the producer),
// jpeg_ms encodes that very frame (the producer's background task), and
// oran is kare_ms / jpeg_ms, so the target (oran_hedef, 2) holds on a busy
// machine as on an idle one. Those are the frames at rest, the engine
// unchanged since the frame before; the frames just after the engine
// changed (a move, a turn's clock, a phase: what the producer redraws at
// once) have their own, kare_ms_degisim, jpeg_ms_degisim and oran_degisim,
// over degisim_kare of them.

#include "qt_ana.h"
#include "tv/tv_oyunculari.h"

#include "ortak/karakter.h"
#include "tema/ogeler/kagit_arkaplan.h"
#include "tema/stil/kagit_cizimleri.h"
#include "tema/karakter/karakter_boy.h"
#include "tema/boyayicilar/oyuncu_renkleri.h"
#include "tema/boyayicilar/tahta_boyayicilari.h"
#include "tema/stil/tema.h"
#include "ag/oda_sureleri.h"
#include "altyapi/sanal_saat.h"
#include "altyapi/zamanlayici.h"
#include "oyun_cekirdegi/ciz_motoru.h"
#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "oyun_cekirdegi/soz_motoru.h"
#include "soru_bankasi/soz_listesi.h"
#include "soru_bankasi/sozluk.h"
#include "tema/karakter/avatar_onbellek.h"
#include "tv/ekran_disi_cizici.h"
#include "tv/tv_oyun_sahnesi.h"
#include "tv/tv_sahne.h"
#include "tv/kare_uretici.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <array>
#include <ctime>
#include <string>

namespace {

constexpr double olcek = 2.2;
constexpr double hedefMs = 12;

// An 8 × 8 board with pieces in two seat colours, coordinates in painted
// text, and the winner's halo pulsing on one piece.
class TahtaOrnegi : public QWidget {
public:
    explicit TahtaOrnegi(int ms)
        : _ms(ms)
    {
        setFixedSize(700, 700);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        using namespace tahta_boyayicilari;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF tahta = QRectF(rect()).adjusted(40, 0, 0, -40);
        cizgiKutuCiz(p, tahta, QColor::fromRgba(tema::kartBeyazi));
        const double kare = tahta.width() / 8;
        for (int s = 0; s < 8; ++s) {
            for (int k = 0; k < 8; ++k) {
                if ((s + k) % 2)
                    p.fillRect(QRectF(tahta.left() + k * kare, tahta.top() + s * kare, kare, kare),
                               QColor(0xFFE9DFC4));
            }
            ortaliYaz(p, QString::number(8 - s), QPointF(20, tahta.top() + (s + 0.5) * kare), 14 * olcek);
            ortaliYaz(p, QString(QChar(u'a' + s)), QPointF(tahta.left() + (s + 0.5) * kare, tahta.bottom() + 20),
                      14 * olcek);
        }
        p.setPen(cizgiKalemi(QColor::fromRgba(tema::murekkep), 1.5 * olcek / 2));
        for (int i = 1; i < 8; ++i) {
            p.drawLine(QPointF(tahta.left() + i * kare, tahta.top()), QPointF(tahta.left() + i * kare, tahta.bottom()));
            p.drawLine(QPointF(tahta.left(), tahta.top() + i * kare), QPointF(tahta.right(), tahta.top() + i * kare));
        }
        for (int s = 0; s < 8; ++s) {
            if (s == 3 || s == 4)
                continue;
            for (int k = (s + 1) % 2; k < 8; k += 2) {
                const QPointF merkez(tahta.left() + (k + 0.5) * kare, tahta.top() + (s + 0.5) * kare);
                if (s == 0 && k == 1)
                    kazananHalkasi(p, merkez, kare * 0.45, bitisNabzi(_ms % 4500), olcek);
                p.setPen(cizgiKalemi(QColor::fromRgba(tema::murekkep), 2 * olcek));
                p.setBrush(QColor::fromRgba(oyuncuRengi(s < 3 ? 0 : 1)));
                p.drawEllipse(merkez, kare * 0.36, kare * 0.36);
            }
        }
    }

private:
    int _ms;
};

QLabel* yazi(const QString& metin, const tema::YaziStili& stil)
{
    auto* etiket = new QLabel(metin);
    tema::uygula(etiket, stil);
    return etiket;
}

// The scene at a moment: the figures play their poses at ms.
QWidget* oyunSahnesi(int ms)
{
    auto* icerik = new QWidget;
    auto* dikey = new QVBoxLayout(icerik);
    dikey->addWidget(yazi(QStringLiteral("Dama — 3. tur"), tema::baslikYazi(40 * olcek)));
    auto* yatay = new QHBoxLayout;
    dikey->addLayout(yatay, 1);
    yatay->addWidget(new TahtaOrnegi(ms));
    auto* oyuncular = new QGridLayout;
    yatay->addLayout(oyuncular, 1);
    for (int i = 0; i < 8; ++i) {
        std::vector<int> d{i % 8, i % 4, i % 6, i % 5, i % 12, (i * 3) % 10, i % 8, i % 3,
                           i % 6, i % 5, i % 5, i % 6, i % 6, i % 2, i % 4, i % 6};
        auto* kutu = new QVBoxLayout;
        kutu->addWidget(new KarakterBoy(Karakter(d).kod(), ms, static_cast<KarakterPoz>(i), 240), 0,
                        Qt::AlignHCenter);
        kutu->addWidget(yazi(QStringLiteral("Oyuncu %1").arg(i + 1), tema::yazi(16 * olcek)), 0, Qt::AlignHCenter);
        oyuncular->addLayout(kutu, i / 4, i % 4);
    }
    dikey->addWidget(yazi(QStringLiteral("Sıra Ayşe'de: taşını oynasın."),
                          tema::yazi(18 * olcek, QColor::fromRgba(tema::kirmizi))));
    return new KagitArkaplan(icerik, olcek);
}

// The frame producer builds the scene anew at every tick.
void BM_TvKaresi1280(benchmark::State& durum)
{
    EkranDisiCizici cizici;
    cizici.yakala(oyunSahnesi(0), 1280);  // heads decoded once, outside the timing
    int ms = 0;
    for (auto _ : durum) {
        ms += 120;
        auto kare = cizici.yakala(oyunSahnesi(ms), 1280);
        benchmark::DoNotOptimize(kare);
    }
    durum.SetLabel("1280x720");
}
BENCHMARK(BM_TvKaresi1280)->Unit(benchmark::kMillisecond);

// The same scene object captured again, only the poses moving: the paint
// and the read-back without building widgets.
void BM_AyniSahneyiYenidenCiz(benchmark::State& durum)
{
    EkranDisiCizici cizici;
    QWidget* sahne = oyunSahnesi(0);
    cizici.yakala(sahne, 1280);
    const auto figurler = sahne->findChildren<KarakterBoy*>();
    int ms = 0;
    for (auto _ : durum) {
        ms += 120;
        for (KarakterBoy* f : figurler)
            f->ayarla(f->kod(), ms, f->poz());
        auto kare = cizici.yakala(sahne, 1280);
        benchmark::DoNotOptimize(kare);
    }
}
BENCHMARK(BM_AyniSahneyiYenidenCiz)->Unit(benchmark::kMillisecond);

// The read-back alone: a painted 1280 × 720 picture to the frame's RGBA bytes.
void BM_RgbaDonusumu1280(benchmark::State& durum)
{
    QImage resim(1280, 720, QImage::Format_RGB32);
    {
        QPainter p(&resim);
        kagitCiz(p, resim.size(), olcek * 1280 / 1920);
    }
    for (auto _ : durum) {
        resim.reinterpretAsFormat(QImage::Format_RGB32);  // as the renderer's canvas before each capture
        auto kare = YakalananKare::resimden(resim);
        benchmark::DoNotOptimize(kare);
    }
}
BENCHMARK(BM_RgbaDonusumu1280)->Unit(benchmark::kMillisecond);

void BM_JpegKodlama1280(benchmark::State& durum)
{
    EkranDisiCizici cizici;
    const auto kare = cizici.yakala(oyunSahnesi(500), 1280);
    for (auto _ : durum) {
        QByteArray jpeg = kare_uretici::rgbaJpeg(kare->rgba, kare->g, kare->y, 78);
        benchmark::DoNotOptimize(jpeg);
    }
}
BENCHMARK(BM_JpegKodlama1280)->Unit(benchmark::kMillisecond);

// One whole frame as the producer makes it: a new scene rendered, then
// encoded in the background task and waited for.
void BM_KareVeJpeg1280(benchmark::State& durum)
{
    EkranDisiCizici cizici;
    cizici.yakala(oyunSahnesi(0), 1280);
    int ms = 0;
    for (auto _ : durum) {
        ms += 120;
        const auto kare = cizici.yakala(oyunSahnesi(ms), 1280);
        auto is = kare_uretici::arkaPlandaJpeg(*kare, 78);
        is.waitForFinished();
        benchmark::DoNotOptimize(is.result());
    }
    durum.counters["hedef_ms"] = hedefMs;
    durum.SetLabel("render + encode");
}
BENCHMARK(BM_KareVeJpeg1280)->Unit(benchmark::kMillisecond);

// CPU time of this thread in ms.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Loads the players' pictures on the virtual clock, as the producer waits for them.
void resimleriYukle(SanalSaat& saat, const OyuncuListesi& oyuncular)
{
    std::vector<qint64> kodlar;
    for (const auto& o : oyuncular)
        kodlar.push_back(o->avatar);
    auto is = AvatarOnbellek::ben().kodlariYukle(kodlar);
    while (!is.isFinished() && saat.sonrakiniCalistir()) {
    }
}

// Draw and guess with its picture a few strokes short of the ink limit.
void murekkepDoldur(CizMotoru& m)
{
    for (int cizgi = 0; cizgi < 390; ++cizgi) {
        m.cizBasla(cizgi % 10, (cizgi * 37) % 1000, (cizgi * 53) % 1000);
        for (int i = 1; i < 100; ++i)
            m.cizEkle((cizgi * 37 + i * 7) % 1000, (cizgi * 53 + i * 11) % 1000);
        m.cizBitir();
    }
}

// One frame of the real scene of the lobby or of a game mid-game: built,
// rendered, read back and encoded on this thread.
void BM_TvSahnesi(benchmark::State& durum, const QString& id)
{
    SanalSaat saat;
    EkranDisiCizici cizici;
    TvSahneParcalari parcalar;
    const int n = id == QLatin1String("lobi") ? 8 : 3;
    OyuncuListesi oyuncular = karakterliOyuncular(n);
    // The engine's changes, counted for as long as it lives.
    int degisim = 0;
    Sayac sonrakiTur;
    std::unique_ptr<OyunMotoru> m;
    if (id != QLatin1String("lobi")) {
        const OyunTanimi* t = oyun_tanimlari::oyunBul(id);
        const auto [enAz, enCok] = t->kisiSiniri();
        oyuncular.resize(std::size_t(std::clamp(n, enAz, enCok)));
        for (std::size_t i = std::size_t(std::max(1, t->minInsan)); i < oyuncular.size(); ++i)
            oyuncular[i]->bot = true;
        AyarHaritasi ayarlar = t->varsayilanAyarlar();
        if (id == QLatin1String("tamdal"))
            ayarlar.ayarla(QStringLiteral("mod"), 2);
        m = motorOlustur(id, ayarlar, oyuncular);
        // A turn-based saying game waits at a round's end for the host to
        // start the next: the host does, after the pause the room keeps.
        auto* soz = dynamic_cast<SozMotoru*>(m.get());
        m->dinle(m.get(), [&, soz] {
            ++degisim;
            if (soz && !soz->yaris() && soz->turBitti() && !soz->bitti() && !sonrakiTur.aktif())
                sonrakiTur.birKez(oda::sozTuruBeklemesiMs, [soz] { soz->sonrakiTur(); });
        });
        while (!m->bitti() && (m->carkAktif() || degisim < 7) && saat.simdi() < 90'000 && saat.sonrakiniCalistir()) {
        }
        if (auto* ciz = dynamic_cast<CizMotoru*>(m.get()))
            murekkepDoldur(*ciz);
    }
    resimleriYukle(saat, oyuncular);
    const auto sahne = [&]() -> QWidget* {
        if (!m)
            return TvSahne{.oyuncular = oyuncular,
                           .hareketKoltuk = 2,
                           .hareketPoz = 1,
                           .hareketMs = 500,
                           .adres = QStringLiteral("http://192.168.1.20:33820/"),
                           .buyukYazi = std::nullopt,
                           .kareSayac = std::nullopt,
                           .saat = std::nullopt}
                .olustur();
        return TvOyunSahnesi{.oyun = *m,
                             .hareketMs = -1,
                             .zarKare = std::nullopt,
                             .bitisMs = 0,
                             .carkMs = 0,
                             .parcalar = &parcalar}
            .olustur();
    };
    cizici.yakala(sahne(), 1280);
    // The frames' CPU times, at rest [0] and just after a change [1].
    struct Toplam {
        double kareMs = 0, jpegMs = 0;
        int sayi = 0;
    };
    std::array<Toplam, 2> toplam;
    for (auto _ : durum) {
        // The engine's clock and bots, and the Tamdal board's own ticker,
        // move between frames.
        const int onceki = degisim;
        saat.ilerlet(120);
        Toplam& t = toplam[degisim != onceki ? 1 : 0];
        const double bas = cpuMs();
        const auto kare = cizici.yakala(sahne(), 1280);
        const double cizildi = cpuMs();
        QByteArray jpeg = kare_uretici::rgbaJpeg(kare->rgba, kare->g, kare->y, 78);
        benchmark::DoNotOptimize(jpeg);
        t.kareMs += cizildi - bas;
        t.jpegMs += cpuMs() - cizildi;
        ++t.sayi;
    }
    durum.counters["hedef_ms"] = hedefMs;
    durum.counters["oran_hedef"] = 2;
    const auto yaz = [&](const Toplam& t, const std::string& ek) {
        if (t.sayi == 0)
            return;
        durum.counters["kare_ms" + ek] = t.kareMs / t.sayi;
        durum.counters["jpeg_ms" + ek] = t.jpegMs / t.sayi;
        durum.counters["oran" + ek] = t.jpegMs > 0 ? t.kareMs / t.jpegMs : 0;
    };
    yaz(toplam[0], "");
    yaz(toplam[1], "_degisim");
    durum.counters["degisim_kare"] = toplam[1].sayi;
    cizici.birak();
    parcalar.birak();
    if (m)
        m->dispose();
    // What the game's frames posted and let go is handled now, as the
    // program's event loop handles it between frames: the next game's frames
    // would otherwise wade through it (every widget deleted looks through
    // the posted events).
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void sahneleriKaydet()
{
    Sozluk::ben().yukle();
    SozListesi::ben().yukle();
    benchmark::RegisterBenchmark("BM_TvSahnesi/lobi", BM_TvSahnesi, QStringLiteral("lobi"))
        ->Unit(benchmark::kMillisecond);
    // A game changes about once a second of its clock, every eighth frame:
    // 2 s give some thirty frames after a change.
    for (const OyunTanimi& t : oyun_tanimlari::oyunlar())
        benchmark::RegisterBenchmark(("BM_TvSahnesi/" + t.id).toStdString().c_str(), BM_TvSahnesi, t.id)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(2);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return qtIcindeCalistir<QApplication>(argc, argv, [] {
        tema::yaziTipleriniYukle();
        sahneleriKaydet();
    });
}
