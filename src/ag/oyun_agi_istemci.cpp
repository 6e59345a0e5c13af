// The bridge on a joined device: the mirror of the host's game.
#include "ag/ag_gunlugu.h"
#include "ag/oda_istemcisi.h"
#include "ag/oyun_agi.h"
#include "ag/uzak_oyun_kaydi.h"
#include "uygulama/oturum.h"

void OyunAgi::istemciyeBagla(OdaIstemcisi& istemci)
{
    istemci.kopru.baslat = [this](const QString& oyun, std::optional<qint64> no, bool katilinca) {
        istemciBaslat(oyun, no, katilinca);
    };
    istemci.kopru.durum = [this](const Json& m) { istemciDurum(m); };
    istemci.kopru.ozel = [this](const Json& m) { istemciOzel(m); };
    istemci.kopru.hata = [this](const QString& metin) { istemciHata(metin); };
    istemci.kopru.kapandi = [this] { istemciKapandi(); };
    eylemGonder = [&istemci](const QString& eylem, const Json& deger) { istemci.oyunEylem(eylem, deger); };
}

std::unique_ptr<UzakOyun> OyunAgi::_olustur(const QString& oyun)
{
    // The seat is asked at every use: the host may give or change it later.
    UzakOyun::KoltukFn koltuk = [this] { return _oturum.koltuk; };
    UzakOyun::GonderFn gonder = [this](const QString& eylem, const Json& deger) {
        if (eylemGonder)
            eylemGonder(eylem, deger);
    };
    return uzakOyunOlustur(oyun, std::move(koltuk), std::move(gonder));
}

void OyunAgi::_uzakOyunuBirak()
{
    if (_uzakOyun)
        _uzakOyun->dispose();
    _uzakOyun.reset();
    _uzakOyunNo.reset();
}

void OyunAgi::istemciBaslat(const QString& oyun, std::optional<qint64> no, bool katilinca)
{
    // The game this device left runs on: the same number, or from a host
    // that numbers none, the same game id not yet over.
    const bool ayniOyun =
        _uzakOyun && _uzakOyun->oyunKodu() == oyun && (no ? _uzakOyunNo == no : !_uzakOyunNo && !_uzakOyun->bitti());
    if (katilinca && ayniOyun) {
        _gunluk.yaz(QStringLiteral("Oyuna geri dönüldü: ") + gunlukMetni(oyun));
        _uzakOyun->geriDonuldu();
        return;
    }
    _uzakOyunuBirak();
    _uzakOyun = _olustur(oyun);
    _uzakOyunNo = no;
    _gunluk.yaz(QStringLiteral("Oyun başladı (katılımcı): ") + gunlukMetni(oyun));
    notifyListeners();
}

void OyunAgi::istemciDurum(const Json& mesaj)
{
    if (!_uzakOyun) {
        if (const auto oyun = jsonMetin(mesaj.is_object() ? mesaj.value("oyun", Json()) : Json()))
            istemciBaslat(*oyun);
    }
    if (_uzakOyun)
        _uzakOyun->uygula(mesaj);
}

void OyunAgi::istemciOzel(const Json& mesaj)
{
    if (_uzakOyun)
        _uzakOyun->ozel(mesaj);
}

void OyunAgi::istemciHata(const QString& metin)
{
    if (_uzakOyun)
        _uzakOyun->hata(metin);
}

void OyunAgi::istemciKapandi()
{
    if (!_uzakOyun)
        return;
    _uzakOyunuBirak();
    notifyListeners();
}
