#include "tv/tv_kare_uretici.h"

#include "ag/oda_sunucusu.h"
#include "ag/oyun_agi.h"
#include "altyapi/bitince.h"
#include "ortak/karakter_hareketleri.h"
#include "oyun_cekirdegi/oyun_motoru.h"
#include "tema/boyayicilar/bitis.h"
#include "tema/karakter/avatar_onbellek.h"
#include "tv/kare_uretici.h"
#include "tv/tv_sahne.h"
#include "tv/tv_tahta_gorunumu.h"
#include "uygulama/oturum.h"
#include "yayin/kare_sunucusu.h"
#include "yayin/yayin_servisi.h"

#include <QDebug>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <exception>
#include <functional>

namespace {

// The one hash of the frame's inputs: only equality with the last one counts.
std::size_t ozet(const QString& metin)
{
    return std::hash<QString>{}(metin);
}

}  // namespace

TvKareUretici& TvKareUretici::ben()
{
    static auto* uretici = new TvKareUretici(YayinServisi::ben(), OyunAgi::ben(), Oturum::ben());
    return *uretici;
}

TvKareUretici::TvKareUretici(YayinServisi& servis, OyunAgi& oyunAgi, Oturum& oturum)
    : _servis(servis)
    , _oyunAgi(oyunAgi)
    , _oturum(oturum)
{
}

TvKareUretici::~TvKareUretici()
{
    QObject::disconnect(_motorSonu);
    _sahneyiBirak();
}

void TvKareUretici::baslat()
{
    if (_zamanlayici.aktif())
        return;
#ifdef __GLIBC__
    // A frame's buffers are megabytes. glibc hands blocks that large back to
    // the system when freed until the first such block is freed: then it
    // raises that threshold past the block's size, later frames come from its
    // arenas and what they leave there stays with the process (a host crept
    // up by megabytes from game to game). A fixed threshold keeps returning
    // them.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
    _zamanlayici.periyodik(tikMs, [this] { _tik(); });
}

bool TvKareUretici::oyunVar() const
{
    return _oyunAgi.motor() != nullptr;
}

void TvKareUretici::_sahneyiBirak()
{
    _parcalar.birak();
    _cizici.birak();
    _sahneMotoru = nullptr;
}

void TvKareUretici::_tik()
{
    KareSunucusu& sunucu = _servis.kareSunucusu;
    const bool aktif = sunucu.webAnaEkranAktif();
    OyunMotoru* oyun = _oyunAgi.motor();
    // The page's kept frame is the first picture of a viewer who comes: it
    // goes when nothing keeps it up to date (nobody watches the page) and
    // when the game it shows is not the one there now, so that a new viewer
    // waits for a picture drawn for it.
    if (!aktif || oyun != _sahneMotoru)
        _sayfaKaresiniBirak();
    const bool canliHedef = _servis.canli && (oyun || !yayinEkraniAcik);
    if (!canliHedef && !aktif) {
        // Nobody watches: the kept scene goes, so that its animated pieces
        // neither run nor read the engine.
        if (!_mesgul)
            _sahneyiBirak();
        return;
    }
    if (_mesgul)
        return;
    const qint64 simdi = Zamanlayici::ben().simdi();
    const auto gecen = [simdi](const std::optional<qint64>& bas) { return bas ? int(simdi - *bas) : 0; };

    const bool carkAktif = oyun && oyun->carkAktif();
    if (!carkAktif)
        _carkBasi.reset();
    else if (!_carkBasi)
        _carkBasi = simdi;

    const bool bitti = oyun && oyun->bitti();
    if (!bitti)
        _bitisGorulme.reset();
    else if (!_bitisGorulme)
        _bitisGorulme = simdi;
    const int bitisMs = gecen(_bitisGorulme);
    const bool bitisPenceresi = bitti && bitisMs < bitisGecikmesi(*oyun) + bitisPenceresiMs;

    const int sayac = oyun ? oyun->es() : _oturum.hareketSayac;
    const int koltuk = oyun ? oyun->emoteKim() : _oturum.hareketKoltuk;
    const int poz = oyun ? oyun->ep() : _oturum.hareketPoz;
    const int oyuncuSayisi = int(oyun ? oyun->oyuncular().size() : _oturum.oyuncular.size());
    if (sayac != _hareketSayac) {
        _hareketSayac = sayac;
        if (koltuk >= 0 && koltuk < oyuncuSayisi)
            _hareketBasi = simdi;
    }
    int hareketMs = _hareketBasi ? gecen(_hareketBasi) : -1;
    const KarakterHareketi* hareket = hareketBul(poz);
    const int hareketSuresi = hareket ? hareket->ms : bilinmeyenHareketMs;
    const bool hareketOynuyor = hareketMs >= 0 && hareketMs < hareketSuresi;
    if (!hareketOynuyor) {
        _hareketBasi.reset();
        hareketMs = -1;
    }

    std::size_t durum;
    if (oyun) {
        durum = ozet(QString::fromStdString(oyun->durumJson().dump()));
    } else {
        QString metin = sunucu.tarayiciAdresi().value_or(QString()) + QChar(0)
                        + (_servis.secili ? _servis.secili->ad : QString()) + QChar(0) + sunucu.ip.value_or(QString());
        for (const OyuncuRef& o : _oturum.oyuncular) {
            if (o)
                metin += QChar(0) + o->ad + QChar(1) + QString::number(o->avatar) + QChar(1) + QString::number(o->renk);
        }
        durum = ozet(metin);
    }

    std::optional<TvZarKare> zarKare;
    const TvKaydi* kayit = oyun ? tvKaydiBul(oyun->oyunKodu()) : nullptr;
    if (kayit && kayit->zarKaresi)
        zarKare = kayit->zarKaresi(_zarZaman, *oyun, simdi);
    else
        _zarZaman.sifirla();

    const bool yenile = carkAktif || bitisPenceresi || hareketOynuyor || zarKare || _parcalar.hareketli()
                        || durum != _durumOzeti || !_sonKare || simdi - *_sonKare >= bosKareMs;
    if (!yenile)
        return;
    _durumOzeti = durum;
    _ciz(oyun, hareketOynuyor ? koltuk : -1, poz, hareketMs, zarKare, bitisMs, gecen(_carkBasi), canliHedef, aktif);
}

void TvKareUretici::_ciz(OyunMotoru* oyun, int hareketKoltuk, int hareketPoz, int hareketMs,
                         std::optional<TvZarKare> zarKare, int bitisMs, int carkMs, bool canliHedef, bool aktif)
{
    _mesgul = true;
    std::vector<qint64> kodlar;
    for (const OyuncuRef& o : oyun ? oyun->oyuncular() : _oturum.oyuncular) {
        if (o)
            kodlar.push_back(o->avatar);
    }
    QPointer<OyunMotoru> zayif(oyun);
    // A room that closes while its frame is made takes the frame with it.
    const qint64 donem = _servis.kareSunucusu.kareDonemi();
    bitince(AvatarOnbellek::ben().kodlariYukle(kodlar), &_baglam, [=, this] {
        try {
            // The game went while its pictures loaded: the next tick draws what is there now.
            if (oyun && !zayif) {
                _bitir();
                return;
            }
            if (oyun != _sahneMotoru) {
                // Another game (or none): its animated pieces start afresh,
                // and the old engine is watched no longer.
                _sahneyiBirak();
                QObject::disconnect(_motorSonu);
                if (oyun) {
                    _motorSonu = QObject::connect(oyun, &QObject::destroyed, &_baglam, [this] {
                        _sahneyiBirak();
                        _sayfaKaresiniBirak();
                    });
                    _sahneMotoru = oyun;
                }
            }
            QWidget* sahne;
            if (oyun) {
                sahne = TvOyunSahnesi{.oyun = *oyun,
                                      .hareketMs = hareketMs,
                                      .zarKare = zarKare,
                                      .bitisMs = bitisMs,
                                      .carkMs = carkMs,
                                      .parcalar = &_parcalar}
                            .olustur();
            } else {
                KareSunucusu& sunucu = _servis.kareSunucusu;
                const QString adres = QStringLiteral("http://")
                                      + KareSunucusu::urlAdresi(sunucu.ip.value_or(QStringLiteral("127.0.0.1")))
                                      + QLatin1Char(':') + QString::number(sunucu.port().value_or(0))
                                      + QLatin1Char('/');
                sahne = TvSahne{.oyuncular = _oturum.oyuncular,
                                .hareketKoltuk = hareketKoltuk,
                                .hareketPoz = hareketPoz,
                                .hareketMs = hareketKoltuk >= 0 ? hareketMs : -1,
                                .adres = adres,
                                .buyukYazi = std::nullopt,
                                .kareSayac = std::nullopt,
                                .saat = std::nullopt}
                            .olustur();
            }
            const int genislik = canliHedef ? int(_servis.genislik) : sayfaGenisligi;
            const auto kare = _cizici.yakala(sahne, genislik);
            if (!kare) {
                _bitir();
                return;
            }
            _sonKare = Zamanlayici::ben().simdi();
            ++_cizilen;
            // The live encoder answers even when this producer went
            // meanwhile (the room closed): then the frame reaches nobody.
            const auto jpegVer = [this, bekci = QPointer<QObject>(&_baglam), kare = *kare, aktif, donem, oyun, zayif] {
                if (!bekci)
                    return;
                if (!aktif) {
                    _bitir();
                    return;
                }
                bitince(kare_uretici::arkaPlandaJpeg(kare, jpegKalitesi), &_baglam,
                        [this, donem, oyun, zayif](const QByteArray& jpeg) {
                            _bitir();
                            if (jpeg.isEmpty())
                                return;
                            // The page may have moved on while the frame was
                            // made (the live encoder's turn and the JPEG take
                            // longest on a busy device): the last viewer left
                            // or the game changed. Such a frame would be a
                            // new viewer's first picture, so it reaches
                            // nobody, and the next tick with a viewer draws
                            // at once.
                            if (!_sayfaninKaresi(oyun, zayif, donem)) {
                                _sonKare.reset();
                                return;
                            }
                            _servis.kareSunucusu.yeniKare(jpeg);
                            _sayfadaKare = true;
                        });
            };
            if (canliHedef)
                _servis.canliKareYolla(kare->rgba, kare->g, kare->y, jpegVer);
            else
                jpegVer();
        } catch (const std::exception& hata) {
            qDebug().noquote() << QStringLiteral("TvKareUretici hata: %1").arg(QString::fromUtf8(hata.what()));
            _bitir();
        }
    });
}

bool TvKareUretici::_sayfaninKaresi(OyunMotoru* oyun, const QPointer<OyunMotoru>& zayif, qint64 donem) const
{
    const KareSunucusu& sunucu = _servis.kareSunucusu;
    OyunMotoru* simdiki = _oyunAgi.motor();
    // The weak pointer tells an engine that went from a new one at its address.
    return sunucu.kareDonemi() == donem && sunucu.webAnaEkranAktif() && (oyun ? zayif && zayif == simdiki : !simdiki);
}

void TvKareUretici::_sayfaKaresiniBirak()
{
    if (!_sayfadaKare)
        return;
    _servis.kareSunucusu.kareyiBirak();
    _sayfadaKare = false;
    // The next tick that has a viewer draws at once.
    _sonKare.reset();
}

void TvKareUretici::_bitir()
{
    _mesgul = false;
}

void tvUreticisiniBagla(TvKareUretici& uretici)
{
    OdaSunucusu::tvKancasi.kur([&uretici] { uretici.baslat(); });
}
