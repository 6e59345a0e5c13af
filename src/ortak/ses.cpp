/*
 * Plays the program's sound cues through one lazily made backend, with a player for each cue
 * family, and passes most cues with a length and level to tvKancasi for the TV side. Players are
 * made on first use. Timers stop timed cues after a fixed length, and each backend step runs
 * inside sessizce, so an exception never leaves the audio path. telefonSessiz silences only the
 * phone's own players; the TV hook still fires.
 */
#include "ortak/ses.h"

#include "altyapi/cihaz_dili.h"
#include "altyapi/varliklar.h"
#include "ortak/karakter_hareketleri.h"
#include "ortak/qt_ses_arka_ucu.h"

namespace {

// Runs one step of the audio path; sound is never worth an error.
template <typename Is>
void sessizce(Is&& is)
{
    // Swallows every exception, so a failing player or backend only loses that sound.
    try {
        is();
    } catch (...) {
    }
}

QString yolu(const QString& dosya)
{
    return QStringLiteral("ses/") + dosya;
}

int pozitifMod(int n, int bolen)
{
    // C++ keeps the sign of %, so the bolen is added back: n = -1, bolen 6 gives (-1 + 6) % 6 = 5.
    return ((n % bolen) + bolen) % bolen;
}

}  // namespace

Ses& Ses::ben()
{
    // Made on the first call and never destroyed.
    static auto* tek = new Ses;
    return *tek;
}

void Ses::arkaUcKur(std::unique_ptr<SesArkaUcu> arkaUc)
{
    // Pending stops are cancelled first so that none of them runs on a player that is being reset.
    for (auto* sayac : {&_kahkahaZamanlayici, &_alkisZamanlayici, &_podyumZamanlayici, &_olayZamanlayici,
                        &_konusmaZamanlayici, &_tamdalZamanlayici})
        sayac->iptal();
    // The players go before the backend that made them.
    for (auto* calar : {&_tikler, &_bipler, &_damlalar, &_siraCalar, &_alkis, &_fisek, &_kahkahalar, &_olaylar,
                        &_kapi, &_konusma, &_tamdal})
        calar->reset();
    // The manifest set is dropped so that _tamdalDosya reads it again.
    _arkaUc = std::move(arkaUc);
    _varliklar.reset();
}

void Ses::arkaUcuHazirla()
{
    sessizce([this] { _arkaUcu().hazirla(); });
}

SesArkaUcu& Ses::_arkaUcu()
{
    // Without an installed backend, the Qt one is made on first use.
    if (!_arkaUc)
        _arkaUc = std::make_unique<QtSesArkaUcu>();
    return *_arkaUc;
}

SesCalar& Ses::_oyn(std::unique_ptr<SesCalar>& calar, bool dusukGecikmeli)
{
    if (!calar) {
        // A new player starts without looping; only podyumSesi turns looping on.
        calar = _arkaUcu().calarOlustur();
        calar->dongu(false);
        if (dusukGecikmeli)
            calar->dusukGecikme();
    }
    return *calar;
}

void Ses::_tv(const QString& dosya, int ms, double seviye)
{
    // The hook takes the file, the level and then the length.
    if (tvKancasi)
        sessizce([&] { tvKancasi(dosya, seviye, ms); });
}

void Ses::_cal(std::unique_ptr<SesCalar>& calar, const QString& yol)
{
    if (telefonSessiz)
        return;
    sessizce([&] {
        auto& c = _oyn(calar, true);
        // Stopping first restarts a cue that is still playing from its beginning.
        c.durdur();
        c.cal(yol);
    });
}

void Ses::_seviyeyleCal(std::unique_ptr<SesCalar>& calar, const QString& dosya, double seviye)
{
    auto& c = _oyn(calar);
    c.durdur();
    c.sesSeviyesi(seviye);
    c.cal(yolu(dosya));
}

void Ses::_sureliCal(std::unique_ptr<SesCalar>& calar, Sayac& zamanlayici, const QString& dosya, double seviye,
                     int ms)
{
    if (telefonSessiz)
        return;
    // Cancels the earlier cue's stop, so it cannot cut the new cue short.
    zamanlayici.iptal();
    sessizce([&] {
        _seviyeyleCal(calar, dosya, seviye);
        zamanlayici.birKez(ms, [&calar] {
            if (calar)
                sessizce([&] { calar->durdur(); });
        });
    });
}

void Ses::tik()
{
    _cal(_tikler, QStringLiteral("ses/tik.wav"));
}

void Ses::bip()
{
    _cal(_bipler, QStringLiteral("ses/bip.wav"));
}

void Ses::damla()
{
    _cal(_damlalar, QStringLiteral("ses/damla.mp3"));
}

void Ses::siraSesi()
{
    const QString dosya = QStringLiteral("sira.mp3");
    _tv(dosya, 3000, 0.3);
    if (!telefonSessiz)
        sessizce([&] { _seviyeyleCal(_siraCalar, dosya, 0.3); });
}

void Ses::alkis()
{
    const QString dosya = QStringLiteral("alkis.mp3");
    _tv(dosya, 5000, 0.4);
    if (telefonSessiz)
        return;
    _alkisZamanlayici.iptal();
    sessizce([&] {
        auto& c = _oyn(_alkis);
        c.durdur();
        c.dongu(false);  // ends a looping podium applause
        c.sesSeviyesi(0.4);
        c.cal(yolu(dosya));
        _alkisZamanlayici.birKez(5000, [this] {
            if (_alkis)
                sessizce([&] { _alkis->durdur(); });
        });
    });
}

void Ses::podyumSesi()
{
    const QString alkisDosyasi = QStringLiteral("alkis.mp3");
    const QString fisekDosyasi = QStringLiteral("havai_fisek.mp3");
    _tv(alkisDosyasi, 45000, 0.4);
    _tv(fisekDosyasi, 45000, 0.35);
    if (telefonSessiz)
        return;
    _alkisZamanlayici.iptal();
    _podyumZamanlayici.iptal();
    sessizce([&] {
        auto& alkisCalar = _oyn(_alkis);
        auto& fisekCalar = _oyn(_fisek);
        alkisCalar.durdur();
        fisekCalar.durdur();
        // Both loop until the 45-second timer or podyumSesiniDurdur stops them; alkis turns
        // looping off again.
        alkisCalar.dongu(true);
        fisekCalar.dongu(true);
        alkisCalar.sesSeviyesi(0.4);
        fisekCalar.sesSeviyesi(0.35);
        alkisCalar.cal(yolu(alkisDosyasi));
        fisekCalar.cal(yolu(fisekDosyasi));
        _podyumZamanlayici.birKez(45000, [this] { podyumSesiniDurdur(); });
    });
}

void Ses::podyumSesiniDurdur()
{
    _podyumZamanlayici.iptal();
    // A family that never played has nothing to stop.
    for (auto* calar : {&_alkis, &_fisek}) {
        if (*calar) {
            sessizce([&] {
                (*calar)->durdur();
                (*calar)->dongu(false);
            });
        }
    }
}

void Ses::kahkaha(int n)
{
    // For example, n = 7 gives kahkaha2.mp3 and n = -1 gives kahkaha6.mp3.
    const QString dosya = QStringLiteral("kahkaha%1.mp3").arg(pozitifMod(n, 6) + 1);
    _tv(dosya, 3500, 0.3);
    _sureliCal(_kahkahalar, _kahkahaZamanlayici, dosya, 0.3, 3500);
}

void Ses::olay(bool iyi, int tohum)
{
    const QString dosya =
        iyi ? QStringLiteral("olay%1.mp3").arg(pozitifMod(tohum, 6) + 1) : QStringLiteral("olay_kotu.mp3");
    _tv(dosya, 4000, 0.5);
    _sureliCal(_olaylar, _olayZamanlayici, dosya, 0.5, 4000);
}

void Ses::kapiVur()
{
    const QString dosya = QStringLiteral("kapi_vur.wav");
    _tv(dosya, 1400, 0.8);
    if (!telefonSessiz)
        sessizce([&] { _seviyeyleCal(_kapi, dosya, 0.8); });
}

void Ses::konus(const QString& anahtar, int cinsiyet)
{
    // For example "konus_tr_erkek_selam.wav"; any cinsiyet other than 1 takes the kadin file.
    const QString dosya = QStringLiteral("konus_") + dil() + QLatin1Char('_') +
                          (cinsiyet == 1 ? QStringLiteral("erkek") : QStringLiteral("kadin")) + QLatin1Char('_') +
                          anahtar + QStringLiteral(".wav");
    _tv(dosya, 8000, 0.9);
    _sureliCal(_konusma, _konusmaZamanlayici, dosya, 0.9, 8000);
}

void Ses::hareket(int poz, int cinsiyet)
{
    // A pose with no emote plays nothing.
    if (const auto* h = hareketBul(poz))
        konus(h->sesAnahtari, cinsiyet);
}

void Ses::tamdalSes(const QString& anahtar, int ms, bool iyi)
{
    // Without a matching tamdal_ file, a generic good or bad event sound is played.
    const QString dosya = _tamdalDosya(anahtar).value_or(iyi ? QStringLiteral("olay1.mp3")
                                                             : QStringLiteral("olay_kotu.mp3"));
    _tv(dosya, ms, 0.7);
    _sureliCal(_tamdal, _tamdalZamanlayici, dosya, 0.7, ms);
}

std::optional<QString> Ses::_tamdalDosya(const QString& anahtar)
{
    try {
        if (!_varliklar) {
            const auto manifest = Varliklar::ben().manifest();
            if (!manifest)
                return std::nullopt;  // asked again next time
            // The set is built once, and later lookups query it in memory.
            _varliklar.emplace(manifest->cbegin(), manifest->cend());
        }
        // The extensions are tried in this order, and the first one in the manifest wins. The
        // returned name is relative to ses/, which _seviyeyleCal adds.
        for (const char* uzanti : {"mp3", "wav", "ogg"}) {
            const QString dosya = QStringLiteral("tamdal_") + anahtar + QLatin1Char('.') + QLatin1String(uzanti);
            if (_varliklar->count(QStringLiteral("assets/ses/") + dosya))
                return dosya;
        }
    } catch (...) {
    }
    return std::nullopt;
}

QString Ses::dil()
{
    return CihazDili::turkce() ? QStringLiteral("tr") : QStringLiteral("en");
}

int Ses::tohum(const QString& metin)
{
    qint64 h = 7;
    for (const QChar c : metin)
        h = (h * 31 + c.unicode()) & 2147483647;
    return static_cast<int>(h);
}
