// The host role of the room test peer. Commands: "bot", "cikar <koltuk>",
// "oyun <id> [koltuk…] [ayar=değer…]" (the game with the seated players, or
// with those session seats only, the host's 0 first and the others watching;
// settings other than the defaults as key=value), "yeniden" (the game again
// with its players, as the end view's replay starts it: no "oyun_kapandi"),
// "oyun_kapat" (the game closed, as its page's going tells the devices),
// "zarlar <yüz…>" (the running game's next dice show these faces, the draws
// after them still following the peer's seed), "kapat" and "cik" (the room
// stops cleanly, then the process ends). Each game action a device sends is
// told as "eylem" (emotes aside).
#include "cekirdek/zar_ve_cizgi_yardimcilari.h"
#include "gorunum_dokumu.h"
#include "hamle_secici.h"
#include "izlenen_baglanti.h"
#include "oda_esi.h"

#include "ag/kesif.h"
#include "ag/oda_qr.h"
#include "ag/oda_sunucusu.h"
#include "ag/oyun_agi.h"
#include "ag/protokol.h"
#include "altyapi/rastgele.h"
#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "uygulama/oturum.h"
#include "yayin/kare_sunucusu.h"
#include "yayin/oda_baglantisi.h"
#include "yayin/yayin_servisi.h"

#include <QCoreApplication>
#include <QHostAddress>

#include <algorithm>
#include <exception>

namespace oda_esi {
namespace {

class EsSunucu {
public:
    explicit EsSunucu(const Secenekler& s) : _secenekler(s)
    {
        _sunucu.ayarlar.adres = QHostAddress(s.dinle);
        _sunucu.ayarlar.port = static_cast<quint16>(s.port);
        odaSunucusunuBagla(_servis);
        // The room's sockets as the program takes them, each watched: a state
        // sent to one device alone (the current one, to a device that comes
        // back) is told like the states sent to all.
        odaSoketleriniIzle(
            _sunucu, [this](const QString& metin) { _gitti(metin); }, [this](const QString& metin) { _geldi(metin); });
        _oturum.profil.ad = s.ad.isEmpty() ? QStringLiteral("Ev") : s.ad;
        _oturum.odaAc();
        _oturum.sifre = s.sifre.value_or(QString());
        _oda.dinle(QCoreApplication::instance(), [this] { _lobiDegisti(); });
    }

    ~EsSunucu() { _oyunuBirak(false); }

    void baslat()
    {
        _oda.baslat([this] {
            if (!_oda.acik() || !_sunucu.port()) {
                olay("hata", Json{{"metin", "Oda açılamadı."}});
                QCoreApplication::exit(1);
                return;
            }
            // Every state the room sends out is told with the view it shows,
            // also while no device is there to take it.
            auto yayinla = _agi.yayinlaKancasi;
            _agi.yayinlaKancasi = [this, yayinla](const QString& metin) {
                yayinla(metin);
                _gitti(metin);
            };
            const quint16 port = *_sunucu.port();
            QString ad;
            if (_sunucu.odaBilgisi) {
                if (const auto bilgi = _sunucu.odaBilgisi(); bilgi && bilgi->contains("ad"))
                    ad = jsonMetin((*bilgi)["ad"]).value_or(QString());
            }
            const OdaQr qr(kesif::yerelIpler(), port, _oturum.anahtar, ad);
            olay("acildi", Json{{"port", port}, {"baglanti", qr.kodla()}});
            _acildiDendi = true;
            _lobiDegisti();
        });
    }

    void komut(const QString& satir)
    {
        const QStringList parca = satir.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parca.isEmpty())
            return;
        const QString& ad = parca[0];
        if (ad == QLatin1String("bot")) {
            _oturum.botEkle();
        } else if (ad == QLatin1String("cikar") && parca.size() == 2) {
            _cikar(parca[1].toInt());
        } else if (ad == QLatin1String("oyun") && parca.size() >= 2) {
            QStringList koltuklar;
            QStringList ayarlar;
            for (const QString& p : parca.mid(2))
                (p.contains(QLatin1Char('=')) ? ayarlar : koltuklar) << p;
            _oyunBaslat(parca[1], koltuklar, ayarlar);
        } else if (ad == QLatin1String("yeniden") && _motor) {
            _motoruKur(_oyunId, OyuncuListesi(_motor->oyuncular()), true);
        } else if (ad == QLatin1String("oyun_kapat") && _motor) {
            _oyunuBirak(true);
            olay("oyun_kapandi", Json{{"oyun", _oyunId}});
        } else if (ad == QLatin1String("zarlar") && _motor && parca.size() >= 2) {
            std::vector<int> yuzler;
            for (const QString& p : parca.mid(1))
                yuzler.push_back(p.toInt());
            if (std::all_of(yuzler.begin(), yuzler.end(), [](int y) { return y >= 1 && y <= 6; }))
                zarlariAyarla(_motor->rastgele, yuzler, _motor->rastgele.ham());
            else
                olay("hata", Json{{"metin", QStringLiteral("Zarın yüzü 1 ile 6 arasındadır: ") + satir}});
        } else if (ad == QLatin1String("kapat") || ad == QLatin1String("cik")) {
            kapat();
        } else {
            olay("hata", Json{{"metin", QStringLiteral("Bilinmeyen komut: ") + satir}});
        }
    }

    void kapat()
    {
        if (_kapaniyor)
            return;
        _kapaniyor = true;
        _oyunuBirak(false);
        _oda.durdur([] {
            olay("kapandi");
            QCoreApplication::exit(0);
        });
    }

private:
    void _lobiDegisti()
    {
        const Json lobi = lobiDokumu(_oturum.oyuncular);
        if (!_acildiDendi || lobi == _sonLobi)
            return;
        _sonLobi = lobi;
        olay("lobi", Json{{"oyuncular", lobi}});
    }

    void _cikar(int koltuk)
    {
        if (koltuk <= 0 || koltuk >= static_cast<int>(_oturum.oyuncular.size())) {
            olay("hata", Json{{"metin", "Böyle bir konuk yok."}});
            return;
        }
        const OyuncuRef oyuncu = _oturum.oyuncular[static_cast<std::size_t>(koltuk)];
        if (oyuncu->uzak)
            _oda.cikar(oyuncu);
        else
            _oturum.oyuncuCikar(koltuk);
    }

    void _oyunBaslat(const QString& id, const QStringList& koltuklar, const QStringList& ayarlar)
    {
        const OyunTanimi* tanim = oyun_tanimlari::oyunBul(id);
        if (!tanim) {
            olay("hata", Json{{"metin", QStringLiteral("Bu oyun henüz yok: ") + id}});
            return;
        }
        OyuncuListesi oyuncular;
        for (const QString& k : koltuklar) {
            bool sayi = false;
            const int koltuk = k.toInt(&sayi);
            if (!sayi || koltuk < 0 || koltuk >= static_cast<int>(_oturum.oyuncular.size())) {
                olay("hata", Json{{"metin", QStringLiteral("Böyle bir koltuk yok: ") + k}});
                return;
            }
            const OyuncuRef& oyuncu = _oturum.oyuncular[static_cast<std::size_t>(koltuk)];
            if (std::find(oyuncular.begin(), oyuncular.end(), oyuncu) != oyuncular.end()) {
                olay("hata", Json{{"metin", QStringLiteral("Bir koltuk iki kez verildi: ") + k}});
                return;
            }
            oyuncular.push_back(oyuncu);
        }
        // The host plays the engine's first seat, as on its own screen.
        if (!koltuklar.isEmpty() && koltuklar.front().toInt() != 0) {
            olay("hata", Json{{"metin", "Oda sahibi ilk koltukta oturur."}});
            return;
        }
        if (koltuklar.isEmpty())
            oyuncular = _oturum.oyuncular;
        _oyunuBirak(true);
        _oturum.oyunSec(*tanim);
        for (const QString& a : ayarlar) {
            const QStringList kv = a.split(QLatin1Char('='));
            _oturum.ayar.ayarla(kv[0], kv.value(1).toLongLong());
        }
        _motoruKur(id, oyuncular, false);
    }

    // A new engine for the game; yeniden: a replay, which drops the running
    // one silently.
    void _motoruKur(const QString& id, const OyuncuListesi& oyuncular, bool yeniden)
    {
        std::unique_ptr<OyunMotoru> motor;
        try {
            motor = motorOlustur(id, _oturum.ayar, oyuncular);
        } catch (const std::exception& hata) {
            olay("hata", Json{{"metin", QString::fromStdString(hata.what())}});
            return;
        }
        if (yeniden)
            _oyunuBirak(false);
        _motor = std::move(motor);
        _oyunId = id;
        _sonDurum.clear();
        _bittiDendi = false;
        _motor->dinle(QCoreApplication::instance(), [this] { _secimPlanla(); });
        _agi.hostBaslat(*_motor);
        olay("oyun", Json{{"oyun", id}, {"oyunNo", _agi.oyunNo()}});
        // The joined devices learn their seats in this game.
        _oda.lobiYayinla();
        _secimPlanla();
    }

    // Leaving the game tells every device, as the game screen does when it goes.
    void _oyunuBirak(bool haberVer)
    {
        _secim.iptal();
        if (!_motor)
            return;
        if (_agi.motor() == _motor.get())
            _agi.hostKapat(!haberVer);
        _motor->dispose();
        _motor.reset();
        if (haberVer)
            _oda.lobiYayinla();
    }

    // A text a device sent: its game actions.
    void _geldi(const QString& metin)
    {
        const auto m = mesajCoz(metin);
        if (!m || (*m)["tip"] != "oyun_eylem" || !m->contains("e") || (*m)["e"] == "emote")
            return;
        olay("eylem", Json{{"oyun", _oyunId}, {"oyunNo", _agi.oyunNo()}, {"e", (*m)["e"]}});
    }

    // A text went to the devices; a state is told once, however many took it.
    void _gitti(const QString& metin)
    {
        if (!_motor || metin == _sonDurum || !metin.startsWith(QLatin1String(R"({"tip":"oyun_durum")")))
            return;
        _sonDurum = metin;
        olay("durum", Json{{"oyun", _oyunId}, {"ozet", ozet(metin)}, {"dokum", gorunumDokumu(_oyunId, *_motor)}});
        if (_motor->bitti() && !_bittiDendi) {
            _bittiDendi = true;
            olay("bitti", Json{{"oyun", _oyunId}});
        }
    }

    // The host plays its own seat 0 as a person would, after each change.
    void _secimPlanla()
    {
        if (_secim.aktif())
            return;
        _secim.birKez(0, [this] {
            if (_motor && !_motor->bitti() && !_motor->kapandi() && hamle_secici::hamleYap(_oyunId, *_motor, 0, _rastgele))
                olay("hamle", Json{{"oyun", _oyunId}});
        });
    }

    const Secenekler _secenekler;
    KareSunucusu _sunucu;
    YayinServisi _servis{_sunucu};
    Oturum _oturum;
    OyunAgi _agi{_oturum};
    OdaSunucusu _oda{_oturum, _agi};
    std::unique_ptr<OyunMotoru> _motor;
    QString _oyunId;
    QString _sonDurum;
    bool _bittiDendi = false;
    bool _acildiDendi = false;
    bool _kapaniyor = false;
    Json _sonLobi;
    Sayac _secim;
    Rastgele _rastgele;
};

}  // namespace

int sunucuCalistir(const Secenekler& s)
{
    EsSunucu sunucu(s);
    girdiyiDinle([&sunucu](std::optional<QString> satir) {
        if (satir)
            sunucu.komut(*satir);
        else
            sunucu.kapat();
    });
    sunucu.baslat();
    return QCoreApplication::exec();
}

}  // namespace oda_esi
