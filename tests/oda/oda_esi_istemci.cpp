// The joined-device role of the room test peer. Commands: "hazir 1" /
// "hazir 0", "sifre <S>" (answers a password prompt), "ayril" (leaves, then
// the process ends).
#include "gorunum_dokumu.h"
#include "hamle_secici.h"
#include "oda_esi.h"

#include "ag/oda_istemcisi.h"
#include "ag/oda_qr.h"
#include "ag/oyun_agi.h"
#include "ag/uzak_oyun.h"
#include "altyapi/rastgele.h"
#include "uygulama/oturum.h"

#include <QCoreApplication>
#include <QPointer>

namespace oda_esi {
namespace {

class EsIstemci {
public:
    explicit EsIstemci(const Secenekler& s) : _secenekler(s), _sifre(s.sifre)
    {
        _oturum.profil.ad = s.ad.isEmpty() ? QStringLiteral("Konuk") : s.ad;
        _agi.istemciyeBagla(_istemci);
        auto& kopru = _istemci.kopru;
        kopru.baslat = [this, baslat = kopru.baslat](const QString& oyun) {
            baslat(oyun);
            _aynaDenetle();
        };
        kopru.durum = [this, durum = kopru.durum](const Json& m) {
            durum(m);
            _durumGeldi(m);
        };
        kopru.hata = [this, hata = kopru.hata](const QString& metin) {
            hata(metin);
            olay("hata", Json{{"metin", metin}});
            _secimPlanla();
        };
        kopru.kapandi = [this, kapandi = kopru.kapandi] {
            kapandi();
            _aynaDenetle();
        };
        _istemci.dinle(qApp, [this] { _baglantiDegisti(); });
        _oturum.dinle(qApp, [this] {
            _lobiDegisti();
            _secimPlanla();
        });
    }

    bool baslat()
    {
        if (!_secenekler.baglanti.isEmpty()) {
            const auto qr = OdaQr::coz(_secenekler.baglanti);
            if (!qr) {
                olay("hata", Json{{"metin", "Oda bağlantısı geçersiz."}});
                return false;
            }
            _istemci.baglanQr(*qr);
            return true;
        }
        const qsizetype iki = _secenekler.adres.lastIndexOf(QLatin1Char(':'));
        bool sayi = false;
        const int port = iki > 0 ? _secenekler.adres.mid(iki + 1).toInt(&sayi) : 0;
        if (!sayi || port <= 0 || port > 65535) {
            olay("hata", Json{{"metin", "Adres HOST:PORT olmalı."}});
            return false;
        }
        _host = _secenekler.adres.left(iki);
        _port = port;
        _istemci.baglan(_host, _port, std::nullopt, _sifre);
        return true;
    }

    void komut(const QString& satir)
    {
        const QStringList parca = satir.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parca.isEmpty())
            return;
        const QString& ad = parca[0];
        if (ad == QLatin1String("hazir") && parca.size() == 2) {
            _istemci.hazir(parca[1] == QLatin1String("1"));
        } else if (ad == QLatin1String("sifre") && parca.size() == 2) {
            _sifre = parca[1];
            if (_host.isEmpty()) {
                olay("hata", Json{{"metin", "Oda bağlantısıyla katılımda şifre sorulmaz."}});
                return;
            }
            _istemci.baglan(_host, _port, std::nullopt, _sifre);
        } else if (ad == QLatin1String("ayril")) {
            ayril();
        } else {
            olay("hata", Json{{"metin", QStringLiteral("Bilinmeyen komut: ") + satir}});
        }
    }

    void ayril()
    {
        if (_ayrildi)
            return;
        _ayrildi = true;
        _istemci.ayril();
        olay("kapandi");
        QCoreApplication::exit(0);
    }

private:
    void _baglantiDegisti()
    {
        const auto durum = _istemci.durum();
        if (_sonDurum && *_sonDurum == durum && _sonMesaj == _istemci.mesaj())
            return;
        _sonDurum = durum;
        _sonMesaj = _istemci.mesaj();
        olay("baglanti", Json{{"durum", OdaIstemcisi::durumMetni(durum)},
                              {"mesaj", _istemci.mesaj()},
                              {"ms", Zamanlayici::ben().simdi()}});
        if (durum == OdaIstemcisi::BaglantiDurumu::bagli)
            olay("katildi", Json{{"koltuk", _istemci.koltuk()}});
    }

    void _lobiDegisti()
    {
        const Json liste = lobiDokumu(_oturum.oyuncular);
        if (liste == _sonLobi)
            return;
        _sonLobi = liste;
        olay("lobi", Json{{"oyuncular", liste}});
    }

    // A new mirror is a new game; its changes wake the chooser.
    void _aynaDenetle()
    {
        UzakOyun* ayna = _agi.uzakOyun();
        if (ayna == _ayna)
            return;
        _ayna = ayna;
        _bittiDendi = false;
        if (!ayna)
            return;
        _oyunId = ayna->oyunKodu();
        olay("oyun", Json{{"oyun", _oyunId}});
        ayna->dinle(ayna, [this] { _secimPlanla(); });
        _secimPlanla();
    }

    void _durumGeldi(const Json& m)
    {
        _aynaDenetle();
        if (!_ayna)
            return;
        // The text as the host wrote it: the same ordered keys written the same way.
        const QString metin = QString::fromStdString(jsonYaz(m));
        olay("durum", Json{{"oyun", _oyunId}, {"ozet", ozet(metin)}, {"dokum", gorunumDokumu(_oyunId, *_ayna)}});
        if (_ayna->bitti() && !_bittiDendi) {
            _bittiDendi = true;
            olay("bitti", Json{{"oyun", _oyunId}});
        }
    }

    void _secimPlanla()
    {
        if (!_secenekler.oyna || _secim.aktif())
            return;
        _secim.birKez(0, [this] {
            const int koltuk = _oturum.koltuk;
            if (_ayna && koltuk >= 0 && !_ayna->bitti() && hamle_secici::hamleYap(_oyunId, *_ayna, koltuk, _rastgele))
                olay("hamle", Json{{"oyun", _oyunId}});
        });
    }

    const Secenekler _secenekler;
    std::optional<QString> _sifre;
    QString _host;
    int _port = 0;
    Oturum _oturum;
    OdaIstemcisi _istemci{_oturum};
    OyunAgi _agi{_oturum};
    QPointer<UzakOyun> _ayna;
    QString _oyunId;
    bool _bittiDendi = false;
    bool _ayrildi = false;
    std::optional<OdaIstemcisi::BaglantiDurumu> _sonDurum;
    QString _sonMesaj;
    Json _sonLobi;
    Sayac _secim;
    Rastgele _rastgele;
};

}  // namespace

int istemciCalistir(const Secenekler& s)
{
    EsIstemci istemci(s);
    girdiyiDinle([&istemci](std::optional<QString> satir) {
        if (!satir)
            istemci.ayril();
        else
            istemci.komut(*satir);
    });
    if (!istemci.baslat())
        return 2;
    return QCoreApplication::exec();
}

}  // namespace oda_esi
