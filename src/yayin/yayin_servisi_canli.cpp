// The live run: the native encoder, its MPEG-TS chunks, the hand-over to the
// TV, the rate tick and the TV position poll.

#include "ag/arka_plan.h"
#include "ag/yerel_kanal.h"
#include "altyapi/zamanlayici.h"
#include "yayin/dlna_cihazi.h"
#include "yayin/dlna_zarflari.h"
#include "yayin/kare_sunucusu.h"
#include "yayin/sureli_bekleme.h"
#include "yayin/yayin_servisi.h"

#include <QDebug>
#include <QPointer>
#include <QRegularExpression>
#include <QVariantMap>

#include <limits>
#include <memory>

namespace {

// Built on first use and reused, so every encoder request in this file goes through this one
// "kovirta/kodlayici" channel object.
const YerelKanal& kodlayici()
{
    static const YerelKanal kanal(QStringLiteral("kovirta/kodlayici"));
    return kanal;
}

// The same one-time construction for the "kovirta/ts" event channel; canliBaslat subscribes to it
// to receive the encoder's chunks.
const YerelOlayKanali& tsKanali()
{
    static const YerelOlayKanali kanal(QStringLiteral("kovirta/ts"));
    return kanal;
}

// The key for the background-service request: canliBaslat asks with it when a run opens, and
// canliDurdurYerel releases it only for a live run, so the request and its release stay paired.
const QString tvAnahtari = QStringLiteral("tv");

// Saturating multiply: on overflow it returns the minimum when the signs differ and the maximum
// otherwise, instead of a wrapped value. For example, 3000 kbps times 1000 gives 3,000,000 bps,
// while a huge rate clamps to the qint64 maximum.
qint64 doygunCarp(qint64 a, qint64 b)
{
    qint64 sonuc = 0;
    // The GCC/Clang builtin stores the wrapped product and returns true when the exact product
    // does not fit.
    if (__builtin_mul_overflow(a, b, &sonuc))
        return (a < 0) != (b < 0) ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return sonuc;
}

// A call to the encoder with a time limit: none when no answer came in ms.
void sureliCagir(const QString& yontem, const QVariant& argumanlar, qint64 ms,
                 std::function<void(const std::optional<KanalYaniti>&)> sonuc)
{
    kodlayici().cagir(yontem, argumanlar, sureliBekle<KanalYaniti>(ms, std::move(sonuc)));
}

}  // namespace

// The result is false when the server has no stream address, or when a stop or a new start
// overtakes this one before the settings answer. It is true otherwise, even when the settings
// failed or timed out, so a missing encoder does not keep the run from opening.
void YayinServisi::canliBaslat(std::function<void(bool)> sonuc)
{
    // Wraps the optional callback so every path can report without checking for null.
    const auto bildir = [sonuc](bool deger) {
        if (sonuc)
            sonuc(deger);
    };
    // With no stream address there is nothing to serve chunks from, so the start fails
    // synchronously, before anything is reset.
    if (!kareSunucusu.yayinAdresi()) {
        hataYaz();
        bildir(false);
        return;
    }
    // Ends any previous run first: subscription, hooks, timers and the encoder stop, so a second
    // start replaces the first.
    canliDurdurYerel();
    // The run number goes into the hand-over URL as "?s=", so each run has a distinct address; the
    // first start gives 1.
    ++yayinNo;
    senkron.sifirla();
    kodlayiciyaKare = 0;
    uretilenParca = 0;
    uretilenBayt = 0;
    // canliDurdurYerel has already incremented the token, and this increments it again, so this
    // start's value differs from all earlier ones. Any later stop or start changes it again, and
    // the callback below then returns false.
    const quint64 calisma = ++_calisma;
    // The encoder settings use the values stored by canliAyarDegistir; the bitrate goes out in
    // bps, for example 3000 kbps becomes 3,000,000.
    const QVariantMap ayar{{QStringLiteral("fps"), fps},
                           {QStringLiteral("bps"), doygunCarp(bitKbps, 1000)},
                           {QStringLiteral("gop"), gopMs},
                           {QStringLiteral("pcr"), pcrMs}};
    // Nulls itself if the service is destroyed before the answer, so the callback does not touch a
    // dead object.
    QPointer<YayinServisi> bekci(this);
    // The wait has a limit: a native side that never answers must not leave
    // the start hanging.
    sureliCagir(QStringLiteral("ayar"), ayar, kodlayiciBeklemesiMs,
                [this, bekci, calisma, bildir](const std::optional<KanalYaniti>& yanit) {
                    // Stopped or started again meanwhile: this start is over.
                    if (!bekci || calisma != _calisma) {
                        bildir(false);
                        return;
                    }
                    // A timeout or an error is only recorded; the run still opens below. The
                    // seconds shown are whole seconds, for example 5000 ms gives "5 sn".
                    if (!yanit)
                        sonHata = QStringLiteral("Kodlayici ayari: %1 sn yanit vermedi").arg(kodlayiciBeklemesiMs / 1000);
                    else if (!yanit->basarili())
                        sonHata = QStringLiteral("Kodlayici ayari: ") + *yanit->hata;
                    // Zero means not measured yet; _tsBaglandi fills it at the first TV connection
                    // of this run.
                    tvBaglanmaMs = 0;
                    // Resends the stored fill rate with each start, without waiting for its
                    // answer.
                    dolguAyarla(dolguMbps);
                    // uretilenBayt was reset to zero above, but tsGonderilen is the server's
                    // running total, so its current value becomes the baseline for the first rate
                    // tick.
                    oncekiUretilenBayt = 0;
                    oncekiTvyeBayt = kareSunucusu.tsGonderilen();
                    _hizZamanlayici.periyodik(hizAraligiMs, [this] { _hizOlc(); });
                    // Each byte-array event is one chunk; it is counted as produced in full before
                    // the server distributes it. Events of other types are ignored.
                    _tsAboneligi = tsKanali().dinle([this](const QVariant& olay) {
                        if (olay.typeId() != QMetaType::QByteArray)
                            return;
                        const QByteArray parca = olay.toByteArray();
                        ++uretilenParca;
                        uretilenBayt += parca.size();
                        kareSunucusu.tsParcaDagit(parca);
                    });
                    // Every new TS client calls _tsBaglandi; canliDurdurYerel resets this hook.
                    kareSunucusu.tsIstemciKancasi.kur([this] { _tsBaglandi(); });
                    canli = true;
                    ArkaPlan::iste(tvAnahtari, QStringLiteral("TV'ye yayın yapılıyor"));
                    notifyListeners();
                    bildir(true);
                });
}

// Runs on every TS client connection. The first one after a hand-over stores the time since that
// hand-over began; for example, a start at 10000 ms and a connection at 12500 ms gives 2500. Later
// connections keep the value, but each one still asks the encoder for a key frame.
void YayinServisi::_tsBaglandi()
{
    // Without a hand-over, _playBaslangici is unset and the time stays 0.
    if (tvBaglanmaMs == 0 && _playBaslangici) {
        tvBaglanmaMs = Zamanlayici::ben().simdi() - *_playBaslangici;
        notifyListeners();
    }
    kodlayici().cagir(QStringLiteral("anahtarKare"));
}

// Sends Stop, waits durdurmaBeklemesiMs whatever Stop returned, sets the stream URI, then sends
// Play. A SetAVTransportURI error or a Play error answered in time counts in hataSayisi and
// reports false.
void YayinServisi::canliTvyeVer(std::function<void(bool)> sonuc)
{
    const auto bildir = [sonuc](bool deger) {
        if (sonuc)
            sonuc(deger);
    };
    const std::optional<QString> adres = kareSunucusu.yayinAdresi();
    // Without a selected TV or a stream address it reports false synchronously, without sending
    // any request.
    if (!secili || !adres) {
        bildir(false);
        return;
    }
    // Copied so that a later sec() or durdur() does not change the target partway through the
    // sequence.
    const DlnaCihazi hedef = *secili;
    // For example, stream address A with yayinNo 2 gives A + "?s=2".
    const QString url = *adres + QStringLiteral("?s=") + QString::number(yayinNo);
    // Taken before Stop, so tvBaglanmaMs includes the Stop pause and the whole hand-over.
    _playBaslangici = Zamanlayici::ben().simdi();
    QPointer<YayinServisi> bekci(this);
    // Counts the error and notifies only if the service is still alive; it always reports false.
    const auto basarisiz = [this, bekci, bildir](const QString& hata) {
        if (bekci) {
            ++hataSayisi;
            sonHata = QStringLiteral("Canli yayin: ") + hata;
            notifyListeners();
        }
        bildir(false);
    };
    const auto oynat = [this, bekci, hedef, bildir, basarisiz] {
        // Zero means no Play answer yet; it becomes the elapsed time on a successful answer, or -1
        // on a failed one, even one that arrives after the wait.
        playYanitMs = 0;
        const qint64 baslangic = Zamanlayici::ben().simdi();
        // Some TVs answer Play only once they receive data: the run goes on
        // after the wait, and a late answer still shows its time.
        auto bekle = sureliBekle<DlnaYaniti>(
            playBeklemesiMs, [this, bekci, bildir, basarisiz](const std::optional<DlnaYaniti>& yanit) {
                if (!bekci)
                    return;
                // An error answer within the wait fails the hand-over. A missing answer (timeout)
                // is treated as success with a note in sonHata.
                if (yanit && !yanit->basarili()) {
                    basarisiz(*yanit->hata);
                    return;
                }
                sonHata = yanit ? QString()
                                : QStringLiteral("Play 4 sn yanit vermedi (TV akisi bekliyor olabilir); yayin suruyor");
                // The position poll starts only once Play is answered or its wait runs out.
                _konumSaatiniBaslat();
                notifyListeners();
                bildir(true);
            });
        _eylem(hedef, QStringLiteral("Play"), dlna::standartIstek(QStringLiteral("Play")),
               [this, bekci, baslangic, bekle](const DlnaYaniti& yanit) {
                   if (bekci) {
                       if (yanit.basarili()) {
                           playYanitMs = Zamanlayici::ben().simdi() - baslangic;
                           notifyListeners();
                       } else {
                           playYanitMs = -1;
                       }
                   }
                   bekle(yanit);
               });
    };
    // Stop's answer is ignored; the pause after it runs either way.
    _eylem(hedef, QStringLiteral("Stop"), dlna::standartIstek(QStringLiteral("Stop")), [=, this](const DlnaYaniti&) {
        _sonra(durdurmaBeklemesiMs, [=, this] {
            _eylem(hedef, QStringLiteral("SetAVTransportURI"), dlna::videoZarfi(url, QStringLiteral("a")),
                   [=](const DlnaYaniti& ayar) {
                       if (ayar.basarili())
                           oynat();
                       else
                           basarisiz(*ayar.hata);
                   });
        });
    });
}

// Ends the run on this side only, with no TV request. The token increment makes pending start and
// poll callbacks drop their answers. A second call sends no second encoder stop and no second
// release, because both sit inside the canli check.
void YayinServisi::canliDurdurYerel()
{
    ++_calisma;
    _tsAboneligi.iptal();
    kareSunucusu.tsIstemciKancasi.sifirla();
    kareSunucusu.tsIstemcileriKapat();
    _hizZamanlayici.iptal();
    _konumZamanlayici.iptal();
    // Only the rates are zeroed; the counters stay readable until the next start resets them.
    uretilenKbps = 0;
    tvyeKbps = 0;
    if (canli) {
        kodlayici().cagir(QStringLiteral("durdur"));
        ArkaPlan::birak(tvAnahtari);
    }
    canli = false;
}

// Keeps the selection, unlike durdur, and sends Stop to the TV that was selected. With no selected
// TV, bitti and the notification run synchronously.
void YayinServisi::canliDurdur(std::function<void()> bitti)
{
    const std::optional<DlnaCihazi> onceki = secili;
    canliDurdurYerel();
    _durdurVeBildir(onceki, std::move(bitti));
}

// Allows one frame in flight. While the encoder is busy, new frames are dropped and counted in
// atlanan, not queued. bitti always runs: synchronously for a drop or when not live, otherwise
// after the answer or the timeout.
void YayinServisi::canliKareYolla(const QByteArray& rgba, qint64 g, qint64 y, std::function<void()> bitti)
{
    const auto son = [bitti = std::move(bitti)] {
        if (bitti)
            bitti();
    };
    if (!canli) {
        son();
        return;
    }
    if (kodlayiciMesgul) {
        ++atlanan;
        son();
        return;
    }
    kodlayiciMesgul = true;
    const QVariantMap kare{{QStringLiteral("rgba"), rgba}, {QStringLiteral("g"), g}, {QStringLiteral("y"), y}};
    sureliCagir(QStringLiteral("kare"), kare, kodlayiciBeklemesiMs,
                [bekci = QPointer<YayinServisi>(this), son](const std::optional<KanalYaniti>& yanit) {
                    if (bekci) {
                        YayinServisi& s = *bekci;
                        // Success needs an answer that succeeded with a null value. A non-null
                        // value counts as an error with its text, for example "kuyruk dolu" gives
                        // "Kodlayici: kuyruk dolu".
                        if (yanit && yanit->basarili() && yanit->deger.isNull()) {
                            ++s.kodlayiciyaKare;
                        } else {
                            ++s.hataSayisi;
                            if (!yanit)
                                s.sonHata = QStringLiteral("Kodlayici %1 sn yanit vermedi (kare)")
                                                .arg(kodlayiciBeklemesiMs / 1000);
                            else
                                s.sonHata = QStringLiteral("Kodlayici: ")
                                            + (yanit->hata ? *yanit->hata : yanit->deger.toString());
                        }
                        // Cleared on every outcome that reaches here, so one timeout does not
                        // block later frames.
                        s.kodlayiciMesgul = false;
                        s.notifyListeners();
                    }
                    // Runs even when the service is gone, so the caller is always released.
                    son();
                });
}

// Only the fields that are set replace the stored values. Nothing is sent to the encoder here;
// fps, bitKbps, gopMs and pcrMs go out with the next canliBaslat.
void YayinServisi::canliAyarDegistir(const CanliAyar& ayar)
{
    genislik = ayar.genislik.value_or(genislik);
    fps = ayar.fps.value_or(fps);
    bitKbps = ayar.bitKbps.value_or(bitKbps);
    gopMs = ayar.gopMs.value_or(gopMs);
    pcrMs = ayar.pcrMs.value_or(pcrMs);
    notifyListeners();
}

// Stores the rate and sends it in bps, for example 6 Mbps becomes 6,000,000. This call has no time
// limit. An error is recorded in sonHata, and bitti runs after any answer.
void YayinServisi::dolguAyarla(qint64 mbps, std::function<void()> bitti)
{
    dolguMbps = mbps;
    kodlayici().cagir(QStringLiteral("dolgu"), QVariantMap{{QStringLiteral("bps"), doygunCarp(mbps, 1000000)}},
                      [bekci = QPointer<YayinServisi>(this), bitti = std::move(bitti)](const KanalYaniti& yanit) {
                          if (bekci) {
                              if (!yanit.basarili())
                                  bekci->sonHata = QStringLiteral("Dolgu: ") + *yanit.hata;
                              bekci->notifyListeners();
                          }
                          if (bitti)
                              bitti();
                      });
}

// Both rates are kilobits over the last tick: bytes times 8 divided by 1000. For example, 250,000
// new bytes give 2000; a tick with no new bytes gives 0.
void YayinServisi::_hizOlc()
{
    uretilenKbps = static_cast<double>(uretilenBayt - oncekiUretilenBayt) * 8.0 / 1000.0;
    const qint64 tvye = kareSunucusu.tsGonderilen();
    tvyeKbps = static_cast<double>(tvye - oncekiTvyeBayt) * 8.0 / 1000.0;
    oncekiUretilenBayt = uretilenBayt;
    oncekiTvyeBayt = tvye;
    notifyListeners();
}

// Restarts the poll from a clean state: -1 marks the position as unknown until the first good
// answer.
void YayinServisi::_konumSaatiniBaslat()
{
    _konumZamanlayici.iptal();
    tvKonumu = -1;
    tvDurumu.clear();
    olculenGecikme = 0;
    _konumZamanlayici.periyodik(konumAraligiMs, [this] { _konumOlc(); });
}

// Chains GetTransportInfo and then GetPositionInfo, each limited to konumBeklemesiMs; the second
// is sent only after the first succeeds. It does nothing without a target or a live run.
void YayinServisi::_konumOlc()
{
    if (!secili || !canli)
        return;
    const DlnaCihazi hedef = *secili;
    const quint64 calisma = _calisma;
    QPointer<YayinServisi> bekci(this);
    // Answers of a run that is over must not reach the next run's estimate.
    const auto gecerli = [this, bekci, calisma] { return bekci && calisma == _calisma; };
    // Marks the TV as silent but keeps the last position and delay.
    const auto yanitYok = [this] {
        tvDurumu = QStringLiteral("yanit yok");
        notifyListeners();
    };
    _sureliEylem(hedef, QStringLiteral("GetTransportInfo"), konumBeklemesiMs, [=, this](const DlnaYaniti& durum) {
        if (!gecerli())
            return;
        if (!durum.basarili()) {
            yanitYok();
            return;
        }
        // Compiled once and shared across calls. It captures the text up to the next '<'; if the
        // tag is missing, the state becomes "?" and the position is still read.
        static const QRegularExpression durumIfadesi(QStringLiteral("<CurrentTransportState>([^<]*)<"));
        const QRegularExpressionMatch durumEslesmesi = durumIfadesi.match(QString::fromUtf8(durum.govde));
        tvDurumu = durumEslesmesi.hasMatch() ? dlna::adTemizle(durumEslesmesi.captured(1)) : QStringLiteral("?");
        _sureliEylem(hedef, QStringLiteral("GetPositionInfo"), konumBeklemesiMs, [=, this](const DlnaYaniti& konum) {
            if (!gecerli())
                return;
            if (!konum.basarili()) {
                yanitYok();
                return;
            }
            // Matches H:MM:SS with an optional fraction; for example, "0:01:05.5" gives 0*3600 +
            // 1*60 + 5.5 = 65.5.
            static const QRegularExpression konumIfadesi(
                QStringLiteral("<RelTime>(\\d+):(\\d+):(\\d+(?:\\.\\d+)?)<"));
            const QRegularExpressionMatch e = konumIfadesi.match(QString::fromUtf8(konum.govde));
            // No RelTime: the previous position stays, and only the new state is announced.
            if (!e.hasMatch()) {
                notifyListeners();
                return;
            }
            bool s1 = false;
            bool s2 = false;
            bool s3 = false;
            const double saatler = e.captured(1).toDouble(&s1);
            const double dakikalar = e.captured(2).toDouble(&s2);
            const double saniyeler = e.captured(3).toDouble(&s3);
            const double toplam = saatler * 3600 + dakikalar * 60 + saniyeler;
            // A part that fails to parse, or a total that is not finite (for example, an
            // overflowing digit run), counts as no answer.
            if (!s1 || !s2 || !s3 || !std::isfinite(toplam)) {
                yanitYok();
                return;
            }
            tvKonumu = toplam;
            // Empty until the stream clock has started; then no sample is added and the estimate
            // is left as it was.
            const std::optional<double> akisSn = kareSunucusu.tsSaatiSn();
            if (akisSn)
                senkron.ornek(tvDurumu, *akisSn, tvKonumu);
            const std::optional<double> tahmin = senkron.tahmin();
            // The logged height is width*9/16, for example 1280 gives 720. The delay is stream
            // seconds minus the TV position.
            qDebug().noquote().nospace()
                << "OLCUM cfg=" << genislik * 9 / 16 << "p/" << fps << "fps/gop" << gopMs << "/" << bitKbps
                << "kb/pcr" << pcrMs << " durum=" << tvDurumu << " konum=" << QString::number(tvKonumu, 'f', 1)
                << " gecikme=" << QString::number(akisSn ? *akisSn - tvKonumu : 0.0, 'f', 1)
                << " uretilen=" << QString::number(uretilenKbps, 'f', 0) << " tv=" << QString::number(tvyeKbps, 'f', 0)
                << " atlanan=" << kareSunucusu.atlananParca() << " baglanti=" << kareSunucusu.tsIstemciSayisi()
                << " playMs=" << tvBaglanmaMs << " playYanit=" << playYanitMs
                << " D=" << (tahmin ? QString::number(*tahmin, 'f', 2) : QStringLiteral("-"))
                << " takildi=" << (senkron.takilma() > 0 ? "true" : "false")
                << " bekle=" << QString::number(senkronSn(), 'f', 2);
            // For example, 2 s of stream with the TV at 1 s gives 1.0; with no stream clock it is
            // 0.
            olculenGecikme = akisSn ? *akisSn - tvKonumu : 0;
            notifyListeners();
        });
    });
}
