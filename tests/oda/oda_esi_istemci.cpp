// The joined-device role of the room test peer, and its plain form: its own
// session, client and bridge, acting through the mirror alone.
#include "oda_esi_istemci.h"

#include "gorunum_dokumu.h"
#include "hamle_secici.h"

#include "ag/oda_qr.h"

#include <QCoreApplication>

namespace oda_esi {

// Wraps each of the bridge's four callbacks so the earlier handler runs first and this device's
// events follow; listeners hang on _baglam, so they go with this object.
EsIstemci::EsIstemci(const Secenekler& s, Oturum& oturum, OdaIstemcisi& istemci, OyunAgi& agi, Hamle hamle,
                     EkKomut ekKomut)
    : _secenekler(s)
    , _sifre(s.sifre)
    , _oturum(oturum)
    , _istemci(istemci)
    , _agi(agi)
    , _hamle(std::move(hamle))
    , _ekKomut(std::move(ekKomut))
{
    _oturum.profil.ad = s.ad.isEmpty() ? QStringLiteral("Konuk") : s.ad;
    _agi.istemciyeBagla(_istemci);
    auto& kopru = _istemci.kopru;
    // Checking the mirror after the bridge's own start lets _aynaDenetle see the game the bridge
    // has just made.
    kopru.baslat = [this, baslat = kopru.baslat](const QString& oyun, std::optional<qint64> no, bool katilinca) {
        baslat(oyun, no, katilinca);
        _aynaDenetle();
    };
    kopru.durum = [this, durum = kopru.durum](const Json& m) {
        durum(m);
        _durumGeldi(m);
    };
    // An error plans a fresh choice, so a move the host refused is tried again.
    kopru.hata = [this, hata = kopru.hata](const QString& metin) {
        hata(metin);
        olay("hata", Json{{"metin", metin}});
        _secimPlanla();
    };
    kopru.kapandi = [this, kapandi = kopru.kapandi] {
        kapandi();
        _aynaDenetle();
    };
    _istemci.dinle(&_baglam, [this] { _baglantiDegisti(); });
    _oturum.dinle(&_baglam, [this] {
        _lobiDegisti();
        _secimPlanla();
    });
}

bool EsIstemci::baslat()
{
    // A room link wins over --adres; the option parser already requires exactly one of them.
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

void EsIstemci::komut(const QString& satir)
{
    const QStringList parca = satir.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parca.isEmpty())
        return;
    const QString& ad = parca[0];
    // Any second word but "1" counts as not ready.
    if (ad == QLatin1String("hazir") && parca.size() == 2) {
        _istemci.hazir(parca[1] == QLatin1String("1"));
    } else if (ad == QLatin1String("sifre") && parca.size() == 2) {
        // On a link join _host stays empty, so the password is only kept and an error is told.
        _sifre = parca[1];
        if (_host.isEmpty()) {
            olay("hata", Json{{"metin", "Oda bağlantısıyla katılımda şifre sorulmaz."}});
            return;
        }
        // Reconnects to the same host and port with the new password.
        _istemci.baglan(_host, _port, std::nullopt, _sifre);
    } else if (ad == QLatin1String("ayril")) {
        ayril();
    } else if (!_ekKomut || !_ekKomut(parca)) {
        olay("hata", Json{{"metin", QStringLiteral("Bilinmeyen komut: ") + satir}});
    }
}

void EsIstemci::ayril()
{
    // Both "ayril" and the end of the input reach here; the flag makes the event and the exit
    // happen once.
    if (_ayrildi)
        return;
    _ayrildi = true;
    _istemci.ayril();
    olay("kapandi");
    QCoreApplication::exit(0);
}

void EsIstemci::_baglantiDegisti()
{
    const auto durum = _istemci.durum();
    // The first call always tells, since _sonDurum starts empty; later ones tell only when the
    // state or the message changed.
    if (_sonDurum && *_sonDurum == durum && _sonMesaj == _istemci.mesaj())
        return;
    _sonDurum = durum;
    _sonMesaj = _istemci.mesaj();
    olay("baglanti", Json{{"durum", OdaIstemcisi::durumMetni(durum)},
                          {"mesaj", _istemci.mesaj()},
                          {"ms", Zamanlayici::ben().simdi()}});
    // "katildi" goes with every "baglanti" event whose state is connected, so a new message while
    // connected repeats it.
    if (durum == OdaIstemcisi::BaglantiDurumu::bagli)
        olay("katildi", Json{{"koltuk", _istemci.koltuk()}});
}

void EsIstemci::_lobiDegisti()
{
    const Json liste = lobiDokumu(_oturum.oyuncular);
    if (liste == _sonLobi)
        return;
    _sonLobi = liste;
    olay("lobi", Json{{"oyuncular", liste}});
}

// A new mirror is a new game; its changes wake the chooser.
void EsIstemci::_aynaDenetle()
{
    UzakOyun* ayna = _agi.uzakOyun();
    if (ayna == _ayna)
        return;
    _ayna = ayna;
    _bittiDendi = false;
    if (!ayna)
        return;
    _oyunId = ayna->oyunKodu();
    const auto no = _agi.uzakOyunNo();
    olay("oyun", Json{{"oyun", _oyunId}, {"oyunNo", no ? Json(*no) : Json()}});
    ayna->dinle(ayna, [this] { _secimPlanla(); });
    _secimPlanla();
}

void EsIstemci::_durumGeldi(const Json& m)
{
    // The arrival time is taken first, so "saat_us" does not include building the dump.
    const qint64 geldi = saatUs();
    _aynaDenetle();
    if (!_ayna)
        return;
    // The text as the host wrote it: the same ordered keys written the same way.
    const QString metin = QString::fromStdString(jsonYaz(m));
    olay("durum", Json{{"oyun", _oyunId},
                       {"ozet", ozet(metin)},
                       {"dokum", gorunumDokumu(_oyunId, *_ayna)},
                       {"saat_us", geldi}});
    // "bitti" is told once per mirror; _aynaDenetle clears the flag for a new one.
    if (_ayna->bitti() && !_bittiDendi) {
        _bittiDendi = true;
        olay("bitti", Json{{"oyun", _oyunId}});
    }
}

// A change plans the next choice at once; a planned retry gives way to it.
void EsIstemci::_secimPlanla(qint64 gecikme)
{
    // Without --oyna nothing is planned; a retry (delay above zero) does not overwrite a pending
    // choice, while a change (delay 0) still plans.
    if (!_secenekler.oyna || (_secim.aktif() && gecikme > 0))
        return;
    _secim.birKez(gecikme, [this] {
        const int koltuk = _oturum.koltuk;
        // A negative seat means this device has no seat in the game.
        if (!_ayna || koltuk < 0 || _ayna->bitti())
            return;
        const qint64 bas = saatUs();
        const bool yapti = _hamle(_oyunId, *_ayna, koltuk, _rastgele);
        if (yapti)
            olay("hamle", Json{{"oyun", _oyunId}, {"saat_us", bas}});
        // Retries only when yenidenDeneMs is set: with --olcek 3 the screen role waits 60 ms after
        // finding nothing to do and 3000 ms after a move.
        if (yenidenDeneMs)
            _secimPlanla(yapti ? tekrarBeklemeMs : *yenidenDeneMs);
    });
}

int istemciyiKos(EsIstemci& istemci)
{
    // Installed before connecting; the end of the input leaves the room, which ends the loop with
    // code 0.
    girdiyiDinle([&istemci](std::optional<QString> satir) {
        if (!satir)
            istemci.ayril();
        else
            istemci.komut(*satir);
    });
    // A bad address or link returns 2 without starting the event loop.
    if (!istemci.baslat())
        return 2;
    return QCoreApplication::exec();
}

int istemciCalistir(const Secenekler& s)
{
    // Declared before es, so the session, client and bridge outlive it.
    Oturum oturum;
    OdaIstemcisi istemci{oturum};
    OyunAgi agi{oturum};
    EsIstemci es(s, oturum, istemci, agi, [](const QString& oyunId, UzakOyun& ayna, int koltuk, Rastgele& rastgele) {
        return hamle_secici::hamleYap(oyunId, ayna, koltuk, rastgele);
    });
    return istemciyiKos(es);
}

}  // namespace oda_esi
