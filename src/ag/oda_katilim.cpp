// The join handshake of the room host: a return to a held seat, a new join,
// or a refusal.
#include "ag/ag_gunlugu.h"
#include "ag/oda_sunucusu.h"
#include "ag/oda_sureleri.h"
#include "ag/oyun_agi.h"
#include "ag/protokol.h"
#include "ortak/karakter.h"
#include "uygulama/oturum.h"

#include <algorithm>

namespace {

// Compares secrets without an early exit, so the time taken tells nothing
// of where they differ (only whether the lengths do).
bool esitSir(const QString& a, const QString& b)
{
    const QByteArray x = a.toUtf8();
    const QByteArray y = b.toUtf8();
    if (x.size() != y.size())
        return false;
    unsigned char fark = 0;
    for (qsizetype i = 0; i < x.size(); ++i)
        fark |= static_cast<unsigned char>(x[i] ^ y[i]);
    return fark == 0;
}

}  // namespace

bool OdaSunucusu::_katilimSiniriDoldu(const QString& adres)
{
    auto& denemeler = _katilimDenemeleri[adres];
    const qint64 simdi = Zamanlayici::ben().simdi();
    while (!denemeler.empty() && simdi - denemeler.front() >= oda::katilimPenceresiMs)
        denemeler.pop_front();
    return static_cast<int>(denemeler.size()) >= oda::adresBasinaKatilim;
}

void OdaSunucusu::_katil(const BaglantiRef& baglanti, const Json& m)
{
    // Too many refused attempts from this address: not even looked at.
    if (_katilimSiniriDoldu(baglanti->adres)) {
        _kapat(baglanti, 1008);
        return;
    }
    const auto alan = [&m](const char* ad) { return m.contains(ad) ? m[ad] : Json(); };

    const auto istemciId = jsonMetin(alan("istemciId"));
    if (!istemciId || istemciId->size() < 8 || istemciId->size() > 64) {
        _reddet(baglanti, QStringLiteral("gecersiz"));
        return;
    }
    const std::optional<QString> token = jsonMetin(alan("token"));
    const auto saklanan = _tokenlar.find(*istemciId);
    const bool tokenGecerli = token && saklanan != _tokenlar.end() && esitSir(*token, saklanan->second);
    const auto anahtar = jsonMetin(alan("anahtar"));
    const bool anahtarGecerli = !_oturum.anahtar.isEmpty() && anahtar && esitSir(*anahtar, _oturum.anahtar);
    const auto sifre = jsonMetin(alan("sifre"));
    const bool sifreGecerli = _oturum.sifre.isEmpty() || anahtarGecerli || (sifre && esitSir(*sifre, _oturum.sifre));

    const OyuncuRef eski = _oturum.uzakOyuncu(*istemciId);
    // A return needs the token, or, during the game that holds the seat, what
    // a new join would need: the client id alone is no proof. Every guest
    // knows the password and the key, so without the token only a seat whose
    // device is gone can be taken: a connected player keeps her socket and
    // her token is never handed to another.
    if (eski && (tokenGecerli || (!eski->bagli && _oyunAgi.motordaMi(eski) && sifreGecerli))) {
        _oncekiniBirak(baglanti, *istemciId);
        eski->bagli = true;
        _koltugaOturt(baglanti, *istemciId, eski, true);
        _oturum.notifyListeners();
        return;
    }

    if (!sifreGecerli) {
        _gunluk.yaz(QStringLiteral("Yanlış şifre (") + gunlukMetni(baglanti->adres) + QStringLiteral(")"));
        _reddet(baglanti, QStringLiteral("sifre"));
        return;
    }
    if (static_cast<int>(_oturum.oyuncular.size()) >= Oturum::enFazlaOyuncu) {
        _reddet(baglanti, QStringLiteral("dolu"));
        return;
    }
    // Every field is read before anything changes: a malformed request
    // leaves the room as it was.
    const Json avatarAlani = alan("avatar");
    const Json renkAlani = alan("renk");
    if ((!avatarAlani.is_null() && !avatarAlani.is_number()) || (!renkAlani.is_null() && !renkAlani.is_number()))
        return;
    // A player who is connected right now is never replaced by a join
    // without its token.
    if (eski && eski->bagli) {
        _reddet(baglanti, QStringLiteral("gecersiz"));
        return;
    }
    if (eski) {
        _oncekiniBirak(baglanti, *istemciId);
        _oturum.oyuncuyuKaldir(eski);
    }
    // A new join always gets a new token.
    _tokenlar.erase(*istemciId);
    const qint64 avatar = avatarKodu(avatarAlani);
    const int renk = static_cast<int>(std::clamp<qint64>(jsonTamsayi(renkAlani).value_or(0), -1, 6));
    const OyuncuRef oyuncu = _oturum.uzakOyuncuEkle(temizAd(alan("ad")), avatar, *istemciId, renk);
    _koltugaOturt(baglanti, *istemciId, oyuncu, false);
}

void OdaSunucusu::_oncekiniBirak(const BaglantiRef& baglanti, const QString& istemciId)
{
    for (const auto& b : std::vector(_baglantilar)) {
        if (b != baglanti && b->istemciId == istemciId)
            _kapat(b);
    }
    _koltukZamanlayicisiniKaldir(istemciId);
}

void OdaSunucusu::_koltugaOturt(const BaglantiRef& baglanti, const QString& istemciId, const OyuncuRef& oyuncu,
                                bool donus)
{
    baglanti->istemciId = istemciId;
    baglanti->oyuncu = oyuncu;
    baglanti->dogrulandi = true;
    _beklemedenCikar(*baglanti);
    baglanti->soket->mesajSiniri(enUzunMesajBayti);
    auto& token = _tokenlar[istemciId];
    if (token.isEmpty())
        token = rastgeleHex(32);
    Json kabul{{"koltuk", _oyunAgi.koltukOf(oyuncu)}, {"token", token}};
    if (donus)
        kabul["donus"] = true;
    // 0 when no game runs: a device back from a drop may have missed its end.
    kabul["oyunNo"] = _oyunAgi.oyunNo();
    _gonder(baglanti, mesaj(QStringLiteral("katil_kabul"), kabul));
    _gunluk.yaz((donus ? QStringLiteral("Geri döndü: ") : QStringLiteral("Katıldı: ")) + gunlukMetni(oyuncu->ad)
                + QStringLiteral(" (") + gunlukMetni(baglanti->adres) + QStringLiteral(")"));
    const std::weak_ptr<BaglantiKaydi> zayif = baglanti;
    _oyunAgi.katilanaGonder([this, zayif](const QString& metin) {
        if (const auto b = zayif.lock())
            _gonder(b, metin);
    });
}

void OdaSunucusu::_reddet(const BaglantiRef& baglanti, const QString& neden)
{
    _katilimDenemeleri[baglanti->adres].push_back(Zamanlayici::ben().simdi());
    baglanti->reddedildi = true;
    _gonder(baglanti, mesaj(QStringLiteral("katil_red"), Json{{"neden", neden}}));
    _gunluk.yaz(QStringLiteral("Reddedildi (") + gunlukMetni(baglanti->adres) + QStringLiteral("): ") + neden);
    const std::weak_ptr<BaglantiKaydi> zayif = baglanti;
    baglanti->redSayaci.birKez(oda::redKapanisiMs, [this, zayif] {
        if (const auto b = zayif.lock(); b && _listede(b))
            _kapat(b);
    });
}
