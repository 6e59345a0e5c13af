/*
 * Routes the hook's calls to the live encoder. _cagri answers the event channel's subscription
 * calls itself, refuses other channels and sends each method to a validating helper. Settings
 * accepted by _ayar replace the KodlamaIscisi, and frames accepted by _kare go into its queue.
 * Each run takes a number from _calisma, and the worker's callbacks post to _baglam on the UI
 * thread. There a chunk is emitted only while its number still matches, so a later "ayar" or
 * "durdur" cuts off chunks still in flight.
 */
#include "kodlayici/masaustu_kodlayici.h"

#include "kodlayici/kodlama_iscisi.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <utility>

namespace {

const QString kodlayiciKanali = QStringLiteral("kovirta/kodlayici");
const QString tsKanali = QStringLiteral("kovirta/ts");

// The largest frame taken: 4K.
constexpr int enBuyukKenar = 4096;

KanalYaniti hatali(const QString& metin)
{
    return {{}, metin};
}

// An integer argument of a call's map, or none when missing or not whole.
std::optional<qint64> tamsayi(const QVariantMap& harita, const QString& ad)
{
    // Only integer variant types are accepted, so a double such as 25.0 or the string "25" gives
    // none.
    const QVariant deger = harita.value(ad);
    switch (deger.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        bool tamam = false;
        const qint64 sayi = deger.toLongLong(&tamam);
        return tamam ? std::optional(sayi) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

}  // namespace

MasaustuKodlayici::MasaustuKodlayici()
{
    YerelKanal::yerelTaraf.kur(
        [this](const QString& kanal, const QString& yontem, const QVariant& argumanlar, YanitIslevi yanit) {
            _cagri(kanal, yontem, argumanlar, std::move(yanit));
        });
}

MasaustuKodlayici::~MasaustuKodlayici()
{
    // The hook is emptied first, so no further call reaches this object while the run ends.
    YerelKanal::yerelTaraf.sifirla();
    _isci.reset();
}

void MasaustuKodlayici::_cagri(const QString& kanal, const QString& yontem, const QVariant& argumanlar,
                               YanitIslevi yanit)
{
    if (kanal == tsKanali && (yontem == u"listen" || yontem == u"cancel")) {
        // The event channel keeps its own subscriptions: events go to
        // whoever listens when they come.
        yanit({});
        return;
    }
    if (kanal != kodlayiciKanali) {
        yanit(YerelKanal::yerelTarafYok(kanal, yontem));
        return;
    }
    if (yontem == u"ayar") {
        const KanalYaniti sonuc = _ayar(argumanlar);
        // On success the stored refusal is cleared; on refusal its text is kept for later "kare"
        // answers.
        _ayarReddi = sonuc.hata.value_or(QString());
        yanit(sonuc);
    } else if (yontem == u"dolgu") {
        yanit(_dolgu(argumanlar));
    } else if (yontem == u"kare") {
        _kare(argumanlar, std::move(yanit));
    } else if (yontem == u"anahtarKare") {
        if (_isci)
            _isci->anahtarKareIste();
        yanit({});
    } else if (yontem == u"durdur") {
        _isci.reset();
        _ayarReddi.clear();
        // A new run number makes chunks of the stopped run, still posted to _baglam, be dropped.
        ++_calisma;
        yanit({});
    } else {
        yanit(hatali(QStringLiteral("Bilinmeyen yontem: ") + yontem));
    }
}

KanalYaniti MasaustuKodlayici::_ayar(const QVariant& argumanlar)
{
    const QVariantMap harita = argumanlar.toMap();
    const auto fps = tamsayi(harita, QStringLiteral("fps"));
    const auto bps = tamsayi(harita, QStringLiteral("bps"));
    const auto gop = tamsayi(harita, QStringLiteral("gop"));
    const auto pcr = tamsayi(harita, QStringLiteral("pcr"));
    if (!fps || !bps || !gop || !pcr)
        return hatali(QStringLiteral("Ayar eksik: fps, bps, gop ve pcr tamsayi olmali"));
    // All checks run before the old worker is reset, so a refused "ayar" leaves a running run in
    // place.
    if (*fps < 1 || *fps > 60)
        return hatali(QStringLiteral("fps 1 ile 60 arasinda olmali"));
    if (*bps < 1000 || *gop < 1 || *pcr < 0 || *gop > 60'000 || *pcr > 60'000)
        return hatali(QStringLiteral("Gecersiz ayar: bps %1, gop %2, pcr %3").arg(*bps).arg(*gop).arg(*pcr));
    // The int casts keep their values since fps, gop and pcr were bounded above.
    const KodlayiciAyari ayar{int(*fps), *bps, int(*gop), int(*pcr)};
    // A new run: the chunks of the one before, still on their way, are dropped.
    _isci.reset();
    const quint64 calisma = ++_calisma;
    // The current fill rate is handed on, so one set by "dolgu" before the run applies from its
    // first frame.
    _isci = std::make_unique<KodlamaIscisi>(ayar, _dolguBps, [this, calisma](QByteArray parca) {
        // Runs on the worker thread; the chunk is moved into a queued call on _baglam, so it is
        // sent on the UI thread, and only if calisma still equals _calisma.
        QMetaObject::invokeMethod(
            &_baglam,
            [this, calisma, parca = std::move(parca)] {
                if (calisma == _calisma)
                    YerelOlayKanali::yereldenOlay(tsKanali, parca);
            },
            Qt::QueuedConnection);
    });
    return {};
}

KanalYaniti MasaustuKodlayici::_dolgu(const QVariant& argumanlar)
{
    const auto bps = tamsayi(argumanlar.toMap(), QStringLiteral("bps"));
    // Zero is allowed and turns fill off.
    if (!bps || *bps < 0)
        return hatali(QStringLiteral("Dolgu: bps sifir ya da pozitif tamsayi olmali"));
    _dolguBps = *bps;
    if (_isci)
        _isci->dolguAyarla(_dolguBps);
    return {};
}

void MasaustuKodlayici::_kare(const QVariant& argumanlar, YanitIslevi yanit)
{
    const QVariantMap harita = argumanlar.toMap();
    const QVariant rgba = harita.value(QStringLiteral("rgba"));
    const auto g = tamsayi(harita, QStringLiteral("g"));
    const auto y = tamsayi(harita, QStringLiteral("y"));
    if (rgba.typeId() != QMetaType::QByteArray || !g || !y) {
        yanit(hatali(QStringLiteral("Kare eksik: rgba baytlari, g ve y olmali")));
        return;
    }
    // Each side is 2..4096; a 1920 × 1080 frame must then bring 1920 × 1080 × 4 = 8,294,400 bytes.
    if (*g < 2 || *y < 2 || *g > enBuyukKenar || *y > enBuyukKenar) {
        yanit(hatali(QStringLiteral("Kare boyutu gecersiz: %1x%2").arg(*g).arg(*y)));
        return;
    }
    const QByteArray baytlar = rgba.toByteArray();
    if (baytlar.size() != *g * *y * 4) {
        yanit(hatali(QStringLiteral("Kare %1x%2 icin %3 bayt olmali, %4 geldi")
                         .arg(*g)
                         .arg(*y)
                         .arg(*g * *y * 4)
                         .arg(baytlar.size())));
        return;
    }
    if (!_isci) {
        const QString ayarlanmadi = QStringLiteral("Kodlayici ayarlanmadi");
        // With no worker, the answer names the last refusal when there is one.
        yanit(hatali(_ayarReddi.isEmpty() ? ayarlanmadi : ayarlanmadi + QStringLiteral(": ") + _ayarReddi));
        return;
    }
    // After the encoder failed, frames are refused with its error instead of being queued.
    if (const auto hata = _isci->hata()) {
        yanit(hatali(*hata));
        return;
    }
    // Answered on the UI thread whichever thread gives the frame its place.
    _isci->kareEkle(baytlar, int(*g), int(*y), [this, yanit = std::move(yanit)] {
        // The answer is empty, meaning success; yanit is copied into the posted call.
        QMetaObject::invokeMethod(&_baglam, [yanit] { yanit({}); }, Qt::QueuedConnection);
    });
}

void masaustuKodlayiciyiBagla()
{
    static MasaustuKodlayici* kodlayici = nullptr;
    // A start after the hooks were emptied (as between tests) plugs a new one in.
    if (!kodlayici)
        // A run's thread ends while the application still takes its answers.
        qAddPostRoutine([] { delete std::exchange(kodlayici, nullptr); });
    // Any earlier instance is deleted before the new one fills the hook; the post routine is
    // registered only while none exists.
    delete kodlayici;
    kodlayici = new MasaustuKodlayici;
}
