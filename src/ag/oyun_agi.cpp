/*
 * Runs the host's side of a game over the room. hostBaslat attaches an engine, routes its private
 * messages to the two send hooks and listens to its change signal; hostKapat undoes that. Each
 * engine change arms one delayed state broadcast and, for a SozMotoru that is not in race mode
 * while a remote player is present, a timer that starts the next round. A joined player's action
 * passes through eylemGeldi, which checks the game, the seat and the turn before handing it to the
 * action table, and sends any refusal back to that player. katilanaGonder replays the start and
 * the current state to a device that joins late.
 */
#include "ag/oyun_agi.h"

#include "ag/ag_gunlugu.h"
#include "ag/oda_sureleri.h"
#include "ag/protokol.h"
#include "ag/uzak_oyun.h"
#include "oyun_cekirdegi/oyun_motoru.h"
#include "oyun_cekirdegi/soz_motoru.h"
#include "uygulama/oturum.h"

#include <algorithm>

OyunAgi& OyunAgi::ben()
{
    // Allocated once on first use and never deleted, so its destructor does not run at program
    // exit.
    static OyunAgi* tek = new OyunAgi(Oturum::ben());
    return *tek;
}

OyunAgi::OyunAgi(Oturum& oturum) : _oturum(oturum), _gunluk(AgGunlugu::ben()) {}

OyunAgi::~OyunAgi()
{
    QObject::disconnect(_dinleme);
}

void OyunAgi::hostBaslat(OyunMotoru& motor)
{
    // Any earlier engine is detached silently first, so joined devices get only the new
    // oyun_baslat, with no oyun_kapandi in between.
    hostKapat(true);
    _motor = &motor;
    // Seat 0 of the engine is the player on the host itself.
    motor.yerelKoltuk = 0;
    motor.herkeseOzel = [this](const Json& harita) {
        if (yayinlaKancasi)
            yayinlaKancasi(mesaj(QStringLiteral("oyun_ozel"), harita));
    };
    // The engine may be destroyed while this callback is still set; the guarded pointer turns a
    // late call into a no-op instead of touching freed memory.
    QPointer<OyunMotoru> zayif(&motor);
    motor.kisiyeOzel = [this, zayif](int koltuk, const Json& harita) {
        // A seat outside the engine's player list is dropped: with four players, seat 4 or -1
        // sends nothing.
        if (!zayif || koltuk < 0 || koltuk >= static_cast<int>(zayif->oyuncular().size()) || !oyuncuyaGonderKancasi)
            return;
        oyuncuyaGonderKancasi(zayif->oyuncular()[static_cast<std::size_t>(koltuk)], mesaj(QStringLiteral("oyun_ozel"), harita));
    };
    // The connection is kept so that hostKapat and the destructor cut exactly this listener.
    _dinleme = QObject::connect(&motor, &DegisimBildirici::degisti, this, [this] { _motorDegisti(); });
    // Incremented before the announcement, so the first game is number 1 and 0 keeps meaning no
    // game in oyunNo().
    ++_oyunNo;
    motor.ozelHazir();
    // oyun_baslat makes devices build a mirror, and the state sent right after fills it without
    // waiting for the broadcast delay.
    if (yayinlaKancasi)
        yayinlaKancasi(mesaj(QStringLiteral("oyun_baslat"), Json{{"oyun", motor.oyunKodu()}, {"oyunNo", _oyunNo}}));
    _yayinla();
    _gunluk.yaz(QStringLiteral("Oyun başladı: ") + motor.oyunKodu());
}

void OyunAgi::hostKapat(bool sessiz)
{
    // With nothing attached no oyun_kapandi is sent, even when not silent.
    if (!_motor)
        return;
    QObject::disconnect(_dinleme);
    _motor = nullptr;
    // Pending timers are cancelled so they cannot act on the next engine a replay attaches.
    _yayinZamanlayici.iptal();
    _sozZamanlayici.iptal();
    if (!sessiz && yayinlaKancasi)
        yayinlaKancasi(mesaj(QStringLiteral("oyun_kapandi")));
}

void OyunAgi::katilanaGonder(const std::function<void(const QString&)>& gonder) const
{
    if (!_motor)
        return;
    gonder(mesaj(QStringLiteral("oyun_baslat"), Json{{"oyun", _motor->oyunKodu()}, {"oyunNo", _oyunNo}}));
    gonder(mesaj(QStringLiteral("oyun_durum"), _motor->durumJson()));
}

int OyunAgi::_motordakiKoltuk(const OyuncuRef& oyuncu) const
{
    if (!_motor || !oyuncu)
        return -1;
    const auto& liste = _motor->oyuncular();
    // Seats are positions in the engine's player list, matched by reference, so a player who left
    // or joined after the start gives -1.
    const auto bulunan = std::find(liste.begin(), liste.end(), oyuncu);
    return bulunan == liste.end() ? -1 : static_cast<int>(bulunan - liste.begin());
}

int OyunAgi::koltukOf(const OyuncuRef& oyuncu) const
{
    // During a game a seat is an engine seat: a player outside the engine
    // must not be told the session index, which names someone else's seat there.
    if (_motor)
        return _motordakiKoltuk(oyuncu);
    // Without a game, the session's order serves as the seat numbers.
    const auto& liste = _oturum.oyuncular;
    const auto bulunan = std::find(liste.begin(), liste.end(), oyuncu);
    return bulunan == liste.end() ? -1 : static_cast<int>(bulunan - liste.begin());
}

bool OyunAgi::motordaMi(const OyuncuRef& oyuncu) const
{
    return _motordakiKoltuk(oyuncu) >= 0;
}

bool OyunAgi::_uzakOyuncuVar() const
{
    // Any session player marked uzak counts, whether or not it sits in the engine.
    return std::any_of(_oturum.oyuncular.begin(), _oturum.oyuncular.end(), [](const OyuncuRef& o) { return o->uzak; });
}

void OyunAgi::_motorDegisti()
{
    // The guarded pointer is null once the engine has been destroyed.
    if (!_motor)
        return;
    // One state for a burst of changes, at most the delay after its first:
    // actions without pause must not hold back everyone's state.
    if (!_yayinZamanlayici.aktif())
        _yayinZamanlayici.birKez(oda::durumGecikmesiMs, [this] { _yayinla(); });

    // The automatic next round applies only to a SozMotoru that is not in race mode while a remote
    // player is present; otherwise only the broadcast is armed.
    auto* soz = dynamic_cast<SozMotoru*>(_motor.data());
    if (!soz || soz->yaris() || !_uzakOyuncuVar())
        return;
    // One timer is armed while a round is over and the game is not; a change that leaves that
    // state cancels it, so a round that has already moved on is not advanced again.
    if (soz->turBitti() && !soz->bitti()) {
        if (!_sozZamanlayici.aktif()) {
            _sozZamanlayici.birKez(oda::sozTuruBeklemesiMs, [this, zayif = QPointer<SozMotoru>(soz)] {
                // A replay may attach another engine before the timer fires, so the engine must
                // still live and still be the attached one.
                if (zayif && _motor == zayif)
                    zayif->sonrakiTur();
            });
        }
    } else {
        _sozZamanlayici.iptal();
    }
}

void OyunAgi::_yayinla()
{
    if (_motor && yayinlaKancasi)
        yayinlaKancasi(mesaj(QStringLiteral("oyun_durum"), _motor->durumJson()));
}

void OyunAgi::_reddet(const OyuncuRef& oyuncu, const QString& metin)
{
    if (oyuncuyaGonderKancasi)
        oyuncuyaGonderKancasi(oyuncu, mesaj(QStringLiteral("hamle_red"), Json{{"mesaj", metin}}));
}

void OyunAgi::eylemGeldi(const OyuncuRef& oyuncu, const Json& gelen)
{
    // Ignored with no reply when there is no game, the game is over, carkAktif is true, or the
    // message is not an object.
    if (!_motor || _motor->bitti() || _motor->carkAktif() || !gelen.is_object())
        return;
    OyunMotoru& motor = *_motor;
    const int koltuk = _motordakiKoltuk(oyuncu);
    const auto adAlani = gelen.find("e");
    // A message without a text "e" gets no answer at all.
    if (adAlani == gelen.end() || !adAlani->is_string())
        return;
    const QString ad = *jsonMetin(*adAlani);
    const auto degerAlani = gelen.find("v");
    // A missing "v" becomes JSON null, which the action table checks like any other value.
    const Json deger = degerAlani == gelen.end() ? Json() : *degerAlani;

    // Emotes skip the turn check; an unseated player or a non-integer pose is dropped without a
    // refusal.
    if (ad == u"emote") {
        if (const auto poz = tamDeger(deger); koltuk >= 0 && poz)
            motor.emoteYap(koltuk, *poz);
        return;
    }
    const auto* soz = dynamic_cast<const SozMotoru*>(&motor);
    // In a race, or when the engine lets everyone act, any seated player may act; otherwise only
    // the seat whose turn it is.
    const bool herkes = (soz && soz->yaris()) || motor.herkesEylem();
    // A player outside the engine gets the same refusal as one acting out of turn.
    if (koltuk < 0 || (!herkes && koltuk != motor.sira())) {
        _reddet(oyuncu, siraDegilMetni);
        return;
    }
    // An unknown name or a value of the wrong shape leaves red empty, so nothing is sent back.
    const EylemSonucu sonuc = eylemUygula(motor, koltuk, ad, deger);
    if (sonuc.red)
        _reddet(oyuncu, *sonuc.red);
}
