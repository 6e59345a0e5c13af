// The bridge on a joined device: the mirror of the host's game.
#include "ag/ag_gunlugu.h"
#include "ag/oda_istemcisi.h"
#include "ag/oyun_agi.h"
#include "ag/uzak_kucuk_oyunlar.h"
#include "ag/uzak_parti_oyunlari.h"
#include "ag/uzak_soz_oyunu.h"
#include "ag/uzak_tahta_oyunlari.h"
#include "ag/uzak_tamdal_oyunu.h"
#include "uygulama/oturum.h"

void OyunAgi::istemciyeBagla(OdaIstemcisi& istemci)
{
    istemci.kopru.baslat = [this](const QString& oyun) { istemciBaslat(oyun); };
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
    if (oyun == QLatin1String("xox"))
        return std::make_unique<UzakXoxOyunu>(koltuk, gonder);
    if (oyun == QLatin1String("nokta_kutu"))
        return std::make_unique<UzakNoktaOyunu>(koltuk, gonder);
    if (oyun == QLatin1String("adam_asmaca"))
        return std::make_unique<UzakAsmacaOyunu>(koltuk, gonder);
    if (oyun == QLatin1String("harf_degistir"))
        return std::make_unique<UzakHarfOyunu>(koltuk, gonder);
    if (oyun == QLatin1String("son_harf"))
        return std::make_unique<UzakHarfOyunu>(koltuk, gonder, QStringLiteral("son_harf"));
    if (oyun == QLatin1String("eksik_harf"))
        return std::make_unique<UzakSozOyunu>(koltuk, gonder, SozKip::eksikHarf);
    if (oyun == QLatin1String("eksik_kelime"))
        return std::make_unique<UzakSozOyunu>(koltuk, gonder, SozKip::eksikKelime);
    if (oyun == QLatin1String("joker_soz"))
        return std::make_unique<UzakSozOyunu>(koltuk, gonder, SozKip::joker);
    if (oyun == QLatin1String("karisik_sessiz"))
        return std::make_unique<UzakSozOyunu>(koltuk, gonder, SozKip::karisik);
    if (oyun == QLatin1String("mangala"))
        return std::make_unique<UzakMangalaOyunu>(koltuk, gonder);
    if (oyun == QLatin1String("reversi"))
        return std::make_unique<UzakReversiOyunu>(koltuk, gonder);
    if (oyun == QLatin1String("dama"))
        return std::make_unique<UzakDamaOyunu>(koltuk, gonder);
    if (oyun == QLatin1String("satranc"))
        return std::make_unique<UzakSatrancOyunu>(koltuk, gonder);
    if (oyun == QLatin1String("dort_baglanti"))
        return std::make_unique<UzakDortOyunu>(koltuk, gonder);
    if (oyun == QLatin1String("hafiza"))
        return std::make_unique<UzakHafizaOyunu>(koltuk, gonder);
    if (oyun == QLatin1String("tas_kagit_makas"))
        return std::make_unique<UzakMakasOyunu>(koltuk, gonder);
    if (oyun == QLatin1String("degirmen"))
        return std::make_unique<UzakDegirmenOyunu>(koltuk, gonder);
    if (oyun == QLatin1String("ultimate_xox"))
        return std::make_unique<UzakUltimateOyunu>(koltuk, gonder);
    if (oyun == QLatin1String("ludo"))
        return std::make_unique<UzakLudoOyunu>(koltuk, gonder);
    if (oyun == QLatin1String("kaz") || oyun == QLatin1String("yilan_merdiven"))
        return std::make_unique<UzakZarYarisiOyunu>(koltuk, gonder, oyun);
    if (oyun == QLatin1String("tamdal"))
        return std::make_unique<UzakTamdalOyunu>(koltuk, gonder);
    if (oyun == QLatin1String("amiral"))
        return std::make_unique<UzakAmiralOyunu>(koltuk, gonder);
    if (oyun == QLatin1String("ciz_tahmin"))
        return std::make_unique<UzakCizOyunu>(koltuk, gonder);
    return nullptr;
}

void OyunAgi::_uzakOyunuBirak()
{
    if (_uzakOyun)
        _uzakOyun->dispose();
    _uzakOyun.reset();
    _oncekiUzakOyun.reset();
}

void OyunAgi::istemciBaslat(const QString& oyun)
{
    if (_uzakOyun)
        _uzakOyun->dispose();
    _oncekiUzakOyun = std::move(_uzakOyun);
    _uzakOyun = _olustur(oyun);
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
