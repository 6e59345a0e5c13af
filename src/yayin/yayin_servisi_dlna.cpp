// Renderer search, the target TV, AVTransport requests, photo mode and the
// test-clip cast.

#include "ag/yerel_kanal.h"
#include "altyapi/zamanlayici.h"
#include "yayin/dlna_zarflari.h"
#include "yayin/kare_sunucusu.h"
#include "yayin/sureli_bekleme.h"
#include "yayin/yayin_servisi.h"

#include <QPointer>
#include <QVariantMap>

#include <memory>

// One-shot timer; the work is skipped if the service was destroyed in the meantime.
void YayinServisi::_sonra(qint64 ms, std::function<void()> is)
{
    Zamanlayici::ben().birKez(ms, [bekci = QPointer<YayinServisi>(this), is = std::move(is)] {
        if (bekci)
            is();
    });
}

// kesfet turns the multicast lock on; _kesifBitti and kesfiDurdur turn it off.
void YayinServisi::_multicast(bool acik)
{
    agKanali().cagir(QStringLiteral("multicastKilidi"), QVariantMap{{QStringLiteral("acik"), acik}});
}

// Ends any earlier search, empties the list and opens the lock before searching. Each list event
// replaces cihazlar whole, and both the end event and the error event go through _kesifBitti.
void YayinServisi::kesfet(qint64 sureMs)
{
    kesfiDurdur();
    kesfediliyor = true;
    cihazlar.clear();
    notifyListeners();
    _multicast(true);
    DlnaKesfi::Olaylar olaylar;
    olaylar.liste = [this](const std::vector<DlnaCihazi>& liste) {
        cihazlar = liste;
        notifyListeners();
    };
    olaylar.bitti = [this] { _kesifBitti(); };
    olaylar.hata = [this](const QString& hata) {
        sonHata = QStringLiteral("Keşif: ") + hata;
        _kesifBitti();
    };
    // Created with this service as its QObject parent; kesfiDurdur stops it and schedules its
    // deletion.
    _kesif = new DlnaKesfi(*dlnaIstemci, kesifAyarlari, std::move(olaylar), this);
    _kesif->baslat(sureMs);
}

// Leaves _kesif in place; it is removed only by the next kesfet or kesfiDurdur.
void YayinServisi::_kesifBitti()
{
    kesfediliyor = false;
    _multicast(false);
    notifyListeners();
}

// The lock is released only while the search flag is still set, so a search that already ended
// through _kesifBitti does not release it twice.
void YayinServisi::kesfiDurdur()
{
    if (_kesif) {
        // It may be the one calling: it goes once the call is over.
        _kesif->durdur();
        _kesif->deleteLater();
        _kesif = nullptr;
    }
    if (kesfediliyor) {
        kesfediliyor = false;
        _multicast(false);
    }
}

// A new target starts with fresh counters and no error text.
void YayinServisi::sec(const DlnaCihazi& cihaz)
{
    secili = cihaz;
    sifirlaOlcum();
    notifyListeners();
}

void YayinServisi::sifirlaOlcum()
{
    gonderilen = 0;
    atlanan = 0;
    hataSayisi = 0;
    sonGonderimMs = 0;
    ortGonderimMs = 0;
    sonHata.clear();
}

// Clears the selection and then sends Stop to the TV that was selected, if there was one.
void YayinServisi::durdur(std::function<void()> bitti)
{
    const std::optional<DlnaCihazi> onceki = std::exchange(secili, std::nullopt);
    _durdurVeBildir(onceki, std::move(bitti));
}

// Stop's answer is ignored. son runs after that answer, or synchronously when there was no target,
// and it notifies only if the service is still alive.
void YayinServisi::_durdurVeBildir(const std::optional<DlnaCihazi>& onceki, std::function<void()> bitti)
{
    const auto son = [bekci = QPointer<YayinServisi>(this), bitti = std::move(bitti)] {
        if (bekci)
            bekci->notifyListeners();
        if (bitti)
            bitti();
    };
    if (onceki)
        _eylem(*onceki, QStringLiteral("Stop"), dlna::standartIstek(QStringLiteral("Stop")),
               [son](const DlnaYaniti&) { son(); });
    else
        son();
}

// With no AVTransport address, the error answer is delivered through the event queue, so the
// callback never runs inside this call, just as with a real request.
void YayinServisi::_eylem(const DlnaCihazi& cihaz, const QString& eylem, const QString& govde, EylemSonucu sonuc)
{
    if (cihaz.avTransportAdresi.isEmpty()) {
        QMetaObject::invokeMethod(
            this, [sonuc = std::move(sonuc)] { sonuc({QStringLiteral("AVTransport adresi yok"), {}}); },
            Qt::QueuedConnection);
        return;
    }
    dlnaIstemci->soapGonder(QUrl(cihaz.avTransportAdresi), eylem, govde.toUtf8(), std::move(sonuc));
}

// Sends the standard request body. A timeout becomes an ordinary error answer in whole seconds,
// for example 3000 ms gives "3 sn", so the caller handles one answer type.
void YayinServisi::_sureliEylem(const DlnaCihazi& cihaz, const QString& eylem, qint64 ms, EylemSonucu sonuc)
{
    _eylem(cihaz, eylem, dlna::standartIstek(eylem),
           sureliBekle<DlnaYaniti>(ms, [ms, sonuc = std::move(sonuc)](const std::optional<DlnaYaniti>& yanit) {
               sonuc(yanit.value_or(DlnaYaniti{QStringLiteral("%1 sn içinde yanıt gelmedi").arg(ms / 1000), {}}));
           }));
}

// The server always receives the latest JPEG. A photo goes to the TV only when a target is
// selected and no photo is in flight; a skip counts in atlanan only when a target exists.
void YayinServisi::kareGonder(const QByteArray& jpeg, std::function<void()> bitti)
{
    kareSunucusu.yeniKare(jpeg);
    if (!secili || fotoMesgul) {
        if (secili)
            ++atlanan;
        notifyListeners();
        if (bitti)
            bitti();
        return;
    }
    fotoMesgul = true;
    const qint64 baslangic = Zamanlayici::ben().simdi();
    const DlnaCihazi hedef = *secili;
    QPointer<YayinServisi> bekci(this);
    auto son = [this, bekci, baslangic, bitti = std::move(bitti)](const std::optional<QString>& hata) {
        if (bekci)
            _fotoGonderildi(baslangic, hata);
        if (bitti)
            bitti();
    };
    // With no address for the TV, the error is queued so that bitti never runs inside this call.
    const std::optional<QString> adres = kareSunucusu.tvAdresiEkle(jpeg);
    if (!adres) {
        QMetaObject::invokeMethod(this, [son] { son(QStringLiteral("Sunucu hazir degil")); }, Qt::QueuedConnection);
        return;
    }
    const QString zarf = dlna::fotoZarfi(*adres);
    const QString ayarla = QStringLiteral("SetAVTransportURI");
    // Play's answer is ignored; the photo counts as sent once Play has answered.
    const auto oynat = [this, hedef, son] {
        _eylem(hedef, QStringLiteral("Play"), dlna::standartIstek(QStringLiteral("Play")),
               [son](const DlnaYaniti&) { son(std::nullopt); });
    };
    // First tries SetAVTransportURI directly. On failure it sends Stop, pauses, and retries once;
    // a second failure reports that error.
    _eylem(hedef, ayarla, zarf, [=, this](const DlnaYaniti& ilk) {
        if (ilk.basarili()) {
            oynat();
            return;
        }
        // Once more, after a Stop and a pause.
        _eylem(hedef, QStringLiteral("Stop"), dlna::standartIstek(QStringLiteral("Stop")), [=, this](const DlnaYaniti&) {
            _sonra(durdurmaBeklemesiMs, [=, this] {
                _eylem(hedef, ayarla, zarf, [=](const DlnaYaniti& ikinci) {
                    if (ikinci.basarili())
                        oynat();
                    else
                        son(ikinci.hata);
                });
            });
        });
    });
}

// Keeps a moving average with weights 0.8 and 0.2; a zero average means no sample yet, so the
// first time is taken as it is. For example, an average of 100 and a new time of 200 give 120.
void YayinServisi::_fotoGonderildi(qint64 baslangic, const std::optional<QString>& hata)
{
    if (hata) {
        ++hataSayisi;
        sonHata = *hata;
    } else {
        ++gonderilen;
        sonGonderimMs = Zamanlayici::ben().simdi() - baslangic;
        const double sure = static_cast<double>(sonGonderimMs);
        ortGonderimMs = ortGonderimMs == 0 ? sure : 0.8 * ortGonderimMs + 0.2 * sure;
        sonHata.clear();
    }
    fotoMesgul = false;
    notifyListeners();
}

// Casts the test clip in the given mode. It needs a target, an address for that mode and a test
// clip; the sequence is Stop, pause, SetAVTransportURI, then Play, and Play's error (or none)
// decides the result.
void YayinServisi::canliTsDene(const QString& mod, std::function<void(bool)> sonuc)
{
    const std::optional<QString> adres = kareSunucusu.canliAdres(mod);
    if (!secili || !adres || !kareSunucusu.testKlibi) {
        sonHata = QStringLiteral("TV secili degil veya test klibi yok");
        notifyListeners();
        if (sonuc)
            sonuc(false);
        return;
    }
    const DlnaCihazi hedef = *secili;
    QPointer<YayinServisi> bekci(this);
    const auto bitir = [this, bekci, mod, sonuc = std::move(sonuc)](const std::optional<QString>& hata) {
        if (bekci) {
            if (hata) {
                ++hataSayisi;
                sonHata = QStringLiteral("Canli TS (") + mod + QStringLiteral("): ") + *hata;
            } else {
                sonHata.clear();
            }
            notifyListeners();
        }
        if (sonuc)
            sonuc(!hata);
    };
    const QString zarf = dlna::videoZarfi(*adres, mod);
    _eylem(hedef, QStringLiteral("Stop"), dlna::standartIstek(QStringLiteral("Stop")), [=, this](const DlnaYaniti&) {
        _sonra(durdurmaBeklemesiMs, [=, this] {
            _eylem(hedef, QStringLiteral("SetAVTransportURI"), zarf, [=, this](const DlnaYaniti& ayar) {
                if (!ayar.basarili()) {
                    bitir(ayar.hata);
                    return;
                }
                _eylem(hedef, QStringLiteral("Play"), dlna::standartIstek(QStringLiteral("Play")),
                       [=](const DlnaYaniti& oynat) { bitir(oynat.hata); });
            });
        });
    });
}
