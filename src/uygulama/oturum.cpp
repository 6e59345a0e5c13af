/*
 * Holds the device's single session as public fields; each mutating method changes them and then
 * calls notifyListeners. Profile fields round-trip through Tercihler, with stored numbers read
 * tolerantly and normalised by avatarKodu and oyuncuRengi. Seats are added locally as players,
 * bots or remote joiners, with the first free colour among six chosen for each. lobiJson writes
 * the lobby out, and lobiUygula replaces the seats from such a message, bounding the seat count
 * and clamping settings to the chosen game's definitions. Lobby emotes are throttled per seat on a
 * monotonic clock and optionally passed to hareketYayinci.
 */
#include "uygulama/oturum.h"

#include "altyapi/rastgele.h"
#include "altyapi/tercihler.h"
#include "altyapi/zamanlayici.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "ortak/karakter.h"
#include "ortak/karakter_hareketleri.h"
#include "ortak/ses.h"

#include <algorithm>

namespace {

// A second emote from the same seat 500 ms after the first is dropped; one 700 ms after it is
// shown.
constexpr qint64 hareketAraligiMs = 700;

// Accepts anything QVariant reads as an integer, such as 12 or "12". Failing that, it takes a
// number read as a double and converts it with tamsayiyaDoyur; anything else gives none.
std::optional<qint64> tercihSayisi(const QVariant& deger)
{
    bool tamam = false;
    const qint64 tam = deger.toLongLong(&tamam);
    if (tamam)
        return tam;
    const double ondalik = deger.toDouble(&tamam);
    if (tamam)
        return tamsayiyaDoyur(ondalik);
    return std::nullopt;
}

int cinsiyet(qint64 avatar)
{
    const auto karakter = Karakter::koddan(avatar);
    // An avatar code that doesn't decode to a character gives 0 to the emote sound.
    return karakter ? karakter->degerler[13] : 0;
}

}  // namespace

Oturum& Oturum::ben()
{
    // Allocated once and never deleted, so no destructor runs at exit and references to it stay
    // valid to the end.
    static auto* tek = new Oturum;
    return *tek;
}

const QStringList& Oturum::botAdlari()
{
    static const QStringList adlar{
        QStringLiteral("Ayşe"), QStringLiteral("Mehmet"), QStringLiteral("Elif"), QStringLiteral("Can"),
        QStringLiteral("Zeynep"), QStringLiteral("Emre"), QStringLiteral("Defne"), QStringLiteral("Burak"),
        QStringLiteral("Selin"), QStringLiteral("Kerem"), QStringLiteral("Ece"), QStringLiteral("Deniz"),
        QStringLiteral("Mert"), QStringLiteral("Melis"), QStringLiteral("Arda"), QStringLiteral("Nehir"),
        QStringLiteral("Yusuf"), QStringLiteral("Ada"), QStringLiteral("Ömer"), QStringLiteral("Duru"),
        QStringLiteral("Kaan"), QStringLiteral("İpek"), QStringLiteral("Baran"), QStringLiteral("Naz"),
        QStringLiteral("Eren"), QStringLiteral("Asya"), QStringLiteral("Alp"), QStringLiteral("Lale"),
        QStringLiteral("Cem"), QStringLiteral("Sude"), QStringLiteral("Efe"), QStringLiteral("Aylin"),
        QStringLiteral("Tuna"), QStringLiteral("Irmak"), QStringLiteral("Onur"), QStringLiteral("Pelin"),
        QStringLiteral("Barış"), QStringLiteral("Ceren"), QStringLiteral("Umut"), QStringLiteral("Gül"),
    };
    return adlar;
}

void Oturum::yukle()
{
    auto& tercihler = Tercihler::ben();
    profil.ad = tercihler.oku(QStringLiteral("ad")).toString();
    const QVariant avatar = tercihler.oku(QStringLiteral("avatar"));
    // A missing or unreadable avatar passes none to avatarKodu, which picks the code. A missing or
    // unreadable colour passes 0 to oyuncuRengi.
    profil.avatar = avatarKodu(avatar.isValid() ? tercihSayisi(avatar) : std::nullopt);
    const QVariant renk = tercihler.oku(QStringLiteral("renk"));
    profil.renk = oyuncuRengi(renk.isValid() ? tercihSayisi(renk).value_or(0) : 0);
    const QVariant karakter = tercihler.oku(QStringLiteral("karakterVar"));
    // A missing key counts as false.
    karakterVar = karakter.isValid() && karakter.toBool();
    notifyListeners();
}

void Oturum::profilKaydet()
{
    auto& tercihler = Tercihler::ben();
    tercihler.yaz(QStringLiteral("ad"), profil.ad);
    tercihler.yaz(QStringLiteral("avatar"), profil.avatar);
    tercihler.yaz(QStringLiteral("renk"), profil.renk);
    tercihler.yaz(QStringLiteral("karakterVar"), karakterVar);
    notifyListeners();
}

void Oturum::odaAc()
{
    mod = OdaModu::kurucu;
    sifre.clear();
    anahtar.clear();
    oyuncular.clear();
    // The room's own player always takes seat 0, named "Oyuncu 1" when the profile has no name.
    // oyuncuCikar never removes that seat.
    oyuncular.push_back(yeniOyuncu({
        .ad = profil.ad.isEmpty() ? QStringLiteral("Oyuncu 1") : profil.ad,
        .avatar = profil.avatar,
        .renk = profil.renk,
    }));
    notifyListeners();
}

void Oturum::katilimciOlarak()
{
    mod = OdaModu::katilimci;
    oyuncular.clear();
    // The seat stays -1 until lobiUygula assigns one.
    secilenOyun = nullptr;
    koltuk = -1;
    notifyListeners();
}

void Oturum::odaKapat()
{
    mod = OdaModu::yok;
    oyuncular.clear();
    secilenOyun = nullptr;
    notifyListeners();
}

int Oturum::bosRenk() const
{
    // Returns the lowest of colours 0–5 that no seat uses. With all six taken it returns 0, so two
    // seats then share a colour.
    for (int renk = 0; renk < 6; ++renk) {
        const bool kullanilan = std::any_of(oyuncular.begin(), oyuncular.end(),
                                            [&](const OyuncuRef& o) { return o->renk == renk; });
        if (!kullanilan)
            return renk;
    }
    return 0;
}

OyuncuRef Oturum::yeniKarakterliOyuncu(const QString& ad, bool bot)
{
    const int renk = bosRenk();
    Karakter karakter = Karakter::rastgele();
    // The random character's background takes the seat colour so avatar and colour agree.
    karakter.zeminRengi(renk);
    return yeniOyuncu({.ad = ad, .avatar = karakter.kod(), .renk = renk, .bot = bot});
}

void Oturum::yerelOyuncuEkle()
{
    if (oyuncular.size() >= enFazlaOyuncu)
        return;
    // The number is one past the current count, so the third seat is named "Oyuncu 3".
    oyuncular.push_back(
        yeniKarakterliOyuncu(QStringLiteral("Oyuncu ") + QString::number(oyuncular.size() + 1), false));
    notifyListeners();
}

QString Oturum::yeniBotAdi(const OyuncuListesi& oturanlar, Rastgele& rastgele)
{
    QStringList bosAdlar;
    for (const QString& ad : botAdlari()) {
        const bool alinmis = std::any_of(oturanlar.begin(), oturanlar.end(),
                                         [&](const OyuncuRef& o) { return o->ad == ad; });
        if (!alinmis)
            bosAdlar << ad;
    }
    if (bosAdlar.isEmpty()) {
        // Once all forty names are taken, bots are counted instead: with three bots seated the
        // next is "Robot 4".
        const auto botlar = std::count_if(oturanlar.begin(), oturanlar.end(), [](const OyuncuRef& o) { return o->bot; });
        return QStringLiteral("Robot ") + QString::number(botlar + 1);
    }
    // A random free name is taken, so no two seated players share one of the forty names.
    return bosAdlar.at(rastgele.sayi(static_cast<int>(bosAdlar.size())));
}

void Oturum::botEkle()
{
    if (oyuncular.size() >= enFazlaOyuncu)
        return;
    Rastgele rastgele;
    oyuncular.push_back(yeniKarakterliOyuncu(yeniBotAdi(oyuncular, rastgele), true));
    notifyListeners();
}

void Oturum::oyuncuCikar(int indeks)
{
    // Index 0, the room's own seat, and any index outside the list are ignored.
    if (indeks <= 0 || indeks >= static_cast<int>(oyuncular.size()))
        return;
    oyuncular.erase(oyuncular.begin() + indeks);
    notifyListeners();
}

void Oturum::oyuncuyuKaldir(const OyuncuRef& oyuncu)
{
    // Compares references, not names, so only this exact player is removed.
    const auto bulunan = std::find(oyuncular.begin(), oyuncular.end(), oyuncu);
    if (bulunan == oyuncular.end())
        return;
    oyuncular.erase(bulunan);
    notifyListeners();
}

OyuncuRef Oturum::uzakOyuncuEkle(const QString& ad, qint64 avatar, const QString& istemciId, int renk)
{
    // Colour and avatar are normalised before the clash check. On a clash, the first free colour
    // is taken and the avatar's background repainted to match; an avatar that doesn't decode keeps
    // its code. With all six colours in use, the requested colour stays and is shared.
    renk = oyuncuRengi(renk);
    avatar = avatarKodu(avatar);
    const bool renkAlinmis = std::any_of(oyuncular.begin(), oyuncular.end(),
                                         [&](const OyuncuRef& o) { return o->renk == renk; });
    if (renkAlinmis) {
        for (int aday = 0; aday < 6; ++aday) {
            const bool kullanilan = std::any_of(oyuncular.begin(), oyuncular.end(),
                                                [&](const OyuncuRef& o) { return o->renk == aday; });
            if (kullanilan)
                continue;
            renk = aday;
            if (auto karakter = Karakter::koddan(avatar)) {
                karakter->zeminRengi(renk);
                avatar = karakter->kod();
            }
            break;
        }
    }
    auto oyuncu = yeniOyuncu({
        .ad = temizAd(ad),
        .avatar = avatar,
        .renk = renk,
        .istemciId = istemciId,
        .uzak = true,
    });
    oyuncular.push_back(oyuncu);
    notifyListeners();
    return oyuncu;
}

OyuncuRef Oturum::uzakOyuncu(const QString& istemciId) const
{
    for (const auto& oyuncu : oyuncular) {
        if (oyuncu->istemciId == istemciId)
            return oyuncu;
    }
    // Gives nullptr when no seat has this client id.
    return nullptr;
}

Json Oturum::lobiJson() const
{
    Json m = Json::object();
    Json liste = Json::array();
    for (const auto& oyuncu : oyuncular)
        liste.push_back(oyuncu->json());
    m["oyuncular"] = std::move(liste);
    // No chosen game is written as JSON null, which lobiUygula reads back as no game.
    m["oyun"] = secilenOyun ? Json(secilenOyun->id) : Json(nullptr);
    m["ayar"] = ayar.json();
    return m;
}

void Oturum::lobiUygula(const Json& m, int yeniKoltuk)
{
    // A message without an oyuncular array is ignored whole, and the current lobby stays as it
    // was.
    if (!m.is_object() || !m.contains("oyuncular") || !m["oyuncular"].is_array())
        return;
    oyuncular.clear();
    for (const auto& oge : m["oyuncular"]) {
        // Non-object entries are skipped and entries beyond enFazlaOyuncu dropped, however many
        // the message holds.
        if (oyuncular.size() == enFazlaOyuncu)
            break;
        if (oge.is_object())
            oyuncular.push_back(yeniOyuncu(Oyuncu::jsondan(oge)));
    }
    koltuk = yeniKoltuk;
    const auto oyun = m.find("oyun");
    const auto id = oyun == m.end() ? std::nullopt : jsonMetin(*oyun);
    // An unknown or missing game id leaves secilenOyun null.
    secilenOyun = id ? oyun_tanimlari::oyunBul(*id) : nullptr;

    // A host may send any integer: keep only the chosen game's own settings,
    // each within its range, so no screen indexes past its options.
    const auto gelen = m.find("ayar");
    const AyarHaritasi ham = AyarHaritasi::jsondan(gelen == m.end() ? Json() : *gelen);
    ayar = AyarHaritasi();
    for (const auto& [anahtar, deger] : ham) {
        // Without a known game there is no definition to check against, so each setting is kept as
        // sent.
        if (!secilenOyun) {
            ayar.ayarla(anahtar, deger);
            continue;
        }
        const auto tanim = std::find_if(secilenOyun->ayarlar.begin(), secilenOyun->ayarlar.end(),
                                        [&aranan = anahtar](const AyarTanimi& t) { return t.anahtar == aranan; });
        if (tanim != secilenOyun->ayarlar.end())
            ayar.ayarla(anahtar, tanim->sinirla(deger));
    }
    notifyListeners();
}

void Oturum::lobiHareketYap(int kim, int poz, bool yay)
{
    // An unknown emote or a seat outside the list is ignored.
    if (!hareketBul(poz) || kim < 0 || kim >= static_cast<int>(oyuncular.size()))
        return;
    const qint64 simdi = Zamanlayici::ben().simdi();
    // Throttling is per seat, so another seat may emote at once. The very first emote always
    // passes because hareketZamani is still empty.
    if (kim == hareketKoltuk && hareketZamani && simdi - *hareketZamani < hareketAraligiMs)
        return;
    hareketKoltuk = kim;
    hareketPoz = poz;
    hareketZamani = simdi;
    // The counter grows with each accepted emote, so it changes even when seat and pose repeat.
    hareketSayac += 1;
    notifyListeners();
    Ses::ben().hareket(poz, cinsiyet(oyuncular[static_cast<std::size_t>(kim)]->avatar));
    // The emote is passed on only when yay is true and a broadcaster is set.
    if (yay && hareketYayinci)
        hareketYayinci(kim, poz);
}

bool Oturum::ayarDegistir(const AyarTanimi& tanim, qint64 deger)
{
    // Rejects values outside [min, max] or off the step grid. With min 1, max 9 and step 2, 5 is
    // accepted and 4 refused. A step of 0 or less refuses everything and keeps the modulo from
    // dividing by zero.
    if (deger < tanim.min || deger > tanim.max || tanim.adim <= 0 || (deger - tanim.min) % tanim.adim != 0)
        return false;
    ayar.ayarla(tanim.anahtar, deger);
    notifyListeners();
    return true;
}

void Oturum::oyunSec(const OyunTanimi& oyun)
{
    secilenOyun = &oyun;
    // Choosing a game replaces all settings with that game's defaults.
    ayar = oyun.varsayilanAyarlar();
    notifyListeners();
}
