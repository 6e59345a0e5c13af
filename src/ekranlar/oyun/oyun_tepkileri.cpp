/*
 * Turns each change of a game view into banners, cards, sounds and the end sequence. sureSinyali
 * compares the view's counters, finished flag, remaining time and scores with the last values kept
 * in members, then calls the matching handler. Each handler records a seat, pose or flag, bumps a
 * counter, asks the screen to rebuild, and starts a Sayac whose callback clears the state if the
 * screen is still shown. The turn banner takes two steps: siraKontrol queues it and holds the bots
 * through ZarKilit, then bandiDene shows it once the lock is free.
 */
#include "ekranlar/oyun/oyun_tepkileri.h"

#include "ekranlar/oyun/sevinc_karti.h"
#include "ekranlar/parcalar/tahta_ekranlari.h"
#include "ortak/karakter.h"
#include "ortak/ses.h"
#include "oyun_cekirdegi/oyun_gorunumu.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "tema/boyayicilar/bitis.h"
#include "tema/ogeler/zar_kilit.h"

namespace {

constexpr int cinsiyetOzelligi = 13;

// The voice of a seat: a composed character's gender, the female voice (0)
// for a preset picture.
int cinsiyet(const OyunGorunumu& g, int koltuk)
{
    // The seat is not range-checked here; both callers check it with koltukVar first.
    const auto karakter = Karakter::koddan(g.oyuncular()[std::size_t(koltuk)]->avatar);
    return karakter ? karakter->degerler[cinsiyetOzelligi] : 0;
}

}  // namespace

OyunTepkileri::OyunTepkileri(Baglantilar baglantilar)
    : _b(std::move(baglantilar))
{
}

bool OyunTepkileri::sevincliOyun(const QString& oyunKodu)
{
    const OyunTanimi* tanim = oyun_tanimlari::oyunBul(oyunKodu);
    // A game with no catalogue entry counts as joyless.
    return tanim && tanim->sevincKarti;
}

void OyunTepkileri::_yenidenKur()
{
    if (_b.yenidenKur)
        _b.yenidenKur();
}

void OyunTepkileri::sureSinyali()
{
    // A new engine notifies before the screen shows it: nothing to react to.
    OyunGorunumu* g = _b.gorunum ? _b.gorunum() : nullptr;
    if (!g)
        return;
    // The first notification only records the counters.
    if (_sonEs >= 0 && g->es() > _sonEs)
        _emoteGoster(*g);
    _sonEs = g->es();
    if (_sonYs >= 0 && g->ys() > _sonYs) {
        Ses::ben().kahkaha(g->ys());
        _uzuntuGoster(*g);
    }
    _sonYs = g->ys();
    // The end starts only on a false→true change; on the first notification the old value is
    // empty, and empty == false is false, so a game that is already finished starts no end
    // sequence.
    const std::optional<bool> oncekiBitti = _sonBitti;
    _sonBitti = g->bitti();
    siraKontrol(*g);
    _puanKontrol(*g);
    if (oncekiBitti == false && g->bitti())
        _bitisBaslat(*g);
    // The beep plays once per change of the remaining seconds, only from 5 down to 1 and only on
    // this device's turn; kalan 6 is silent, and repeated notifications at 4 don't beep again.
    if (g->bitti() || g->kalan() == _sonKalan)
        return;
    _sonKalan = g->kalan();
    if (g->kalan() < 1 || g->kalan() > 5 || !g->benimSiram())
        return;
    // A timer waiting for the next round counts no more.
    if (g->sureDurdu())
        return;
    Ses::ben().bip();
}

void OyunTepkileri::siraKontrol(const OyunGorunumu& g)
{
    // Comparing with the last banner's seat means repeated notifications during the same turn
    // queue at most one banner.
    if (bantEngelli || !g.siraliOyun() || g.bitti() || g.carkAktif() || g.oyuncular().size() < 2 ||
        g.sira() == _sonBantSira)
        return;
    _sonBantSira = g.sira();
    _bantIstendi = true;
    // From here on the engine's hook keeps the bots waiting.
    ZarKilit::ben().bantBekliyor = true;
    _bantGecikmesi.birKez(bantGecikmesiMs, [this] { bandiDene(); });
}

void OyunTepkileri::bandiDene()
{
    if (!_gosteriliyor() || !_bantIstendi)
        return;
    // The lock's notification at the end of the animation brings us back.
    ZarKilit& kilit = ZarKilit::ben();
    if (kilit.mesgul())
        return;
    // The request and the bots' hold are released before the checks, so a game that just finished
    // doesn't leave the bots waiting.
    _bantIstendi = false;
    kilit.bantBekliyor = false;
    const OyunGorunumu* g = _b.gorunum ? _b.gorunum() : nullptr;
    if (!g || g->bitti() || g->carkAktif())
        return;
    // Cancels the previous banner's hide timer, so the new one gets the full bantSuresiMs.
    _bantZamanlayici.iptal();
    // The turn may have moved on while the banner waited: show who plays now.
    _bantKoltuk = g->sira();
    ++_bantSayac;
    _yenidenKur();
    // Tells the lock a banner is up; the hide timer turns it off again.
    kilit.bandiAyarla(true);
    if (g->benimSiram())
        Ses::ben().siraSesi();
    _bantZamanlayici.birKez(bantSuresiMs, [this] {
        if (!_gosteriliyor())
            return;
        _bantKoltuk.reset();
        _yenidenKur();
        ZarKilit::ben().bandiAyarla(false);
    });
}

void OyunTepkileri::_puanKontrol(const OyunGorunumu& g)
{
    if (!sevincliOyun(g.oyunKodu()))
        return;
    // The old scores are taken and the current ones stored. Nothing shows on the first call or
    // when the seat count changed; e.g. {3,5} → {3,6} with kendiPuani(1) gives seat 1 a card.
    const std::optional<std::vector<int>> eski = std::move(_oncekiPuan);
    _oncekiPuan = g.puan();
    if (!eski || eski->size() != g.puan().size() || g.bitti() || g.carkAktif())
        return;
    // Only the first seat whose score rose by its own answer gets the card.
    for (std::size_t i = 0; i < eski->size(); ++i) {
        if (g.puan()[i] > (*eski)[i] && g.kendiPuani(int(i))) {
            _kartGoster(int(i), false, std::nullopt, kartSuresiMs);
            return;
        }
    }
}

void OyunTepkileri::_uzuntuGoster(const OyunGorunumu& g)
{
    if (!koltukVar(g, g.yk()) || g.bitti() || g.carkAktif())
        return;
    _kartGoster(g.yk(), true, std::nullopt, kartSuresiMs);
}

void OyunTepkileri::_emoteGoster(const OyunGorunumu& g)
{
    const int kim = g.emoteKim();
    if (!koltukVar(g, kim) || g.bitti() || g.carkAktif())
        return;
    // The card lasts as long as SevincKarti gives for this pose, and the sound uses the emoting
    // seat's voice.
    const int poz = g.ep();
    _kartGoster(kim, false, poz, SevincKarti::emoteSuresi(poz));
    Ses::ben().hareket(poz, cinsiyet(g, kim));
}

void OyunTepkileri::_kartGoster(int koltuk, bool uzgun, std::optional<int> poz, int ms)
{
    // A new card replaces the one showing; its hide timer restarts, and the new counter restarts
    // the card's animation.
    _kartZamanlayici.iptal();
    _kartKoltuk = koltuk;
    _kartUzgun = uzgun;
    _kartPoz = poz;
    ++_kartSayac;
    _yenidenKur();
    _kartZamanlayici.birKez(ms, [this] {
        if (!_gosteriliyor())
            return;
        _kartKoltuk.reset();
        _yenidenKur();
    });
}

void OyunTepkileri::_bitisBaslat(const OyunGorunumu& g)
{
    // No delay means the podium starts at once, with no applause and no wait flag.
    const int gecikme = tahta_ekranlari::bitisGecikmesi(g);
    if (gecikme <= 0) {
        Ses::ben().podyumSesi();
        _podyumSayaciBaslat();
        _kazananKonus(g);
        return;
    }
    // The game view keeps its end animation until the timer hands over to the podium.
    _bitisBekliyor = true;
    _yenidenKur();
    Ses::ben().alkis();
    _bitisZamanlayici.birKez(gecikme, [this] {
        if (!_gosteriliyor())
            return;
        _bitisBekliyor = false;
        _yenidenKur();
        Ses::ben().podyumSesi();
        _podyumSayaciBaslat();
        if (const OyunGorunumu* g = _b.gorunum ? _b.gorunum() : nullptr)
            _kazananKonus(*g);
    });
}

void OyunTepkileri::_podyumSayaciBaslat()
{
    // cik runs only if the screen is still shown after 45 s.
    _podyumZamanlayici.birKez(cikisSuresiMs, [this] {
        if (_gosteriliyor() && _b.cik)
            _b.cik();
    });
}

void OyunTepkileri::_kazananKonus(const OyunGorunumu& g)
{
    // A draw names no winner.
    const std::vector<int> siralama = g.siralama();
    // The winner is the first seat in the ranking; an empty ranking, an invalid seat or a draw
    // stays silent.
    if (siralama.empty() || !koltukVar(g, siralama.front()) || berabere(g))
        return;
    const int ses = cinsiyet(g, siralama.front());
    _konusmaZamanlayici.birKez(konusmaGecikmesiMs, [this, ses] {
        if (_gosteriliyor())
            Ses::ben().konus(QStringLiteral("kazandi"), ses);
    });
}

// Resets ys and the finished flag to their first-notification state, clears banner and end state,
// resets the dice lock and stops the end timers and sound; the card and the other counters are
// kept.
void OyunTepkileri::yenidenOynaSifirla()
{
    _sonYs = -1;
    _sonBitti.reset();
    _sonBantSira = -1;
    _bantIstendi = false;
    _bantGecikmesi.iptal();
    _bantZamanlayici.iptal();
    ZarKilit::ben().sifirla();
    _bitisZamanlayici.iptal();
    _podyumZamanlayici.iptal();
    _konusmaZamanlayici.iptal();
    Ses::ben().podyumSesiniDurdur();
    _bantKoltuk.reset();
    _bitisBekliyor = false;
}

void OyunTepkileri::durdur()
{
    // Only cancels timers and the podium sound; the recorded state stays as it was.
    _bitisZamanlayici.iptal();
    _podyumZamanlayici.iptal();
    _konusmaZamanlayici.iptal();
    Ses::ben().podyumSesiniDurdur();
    _bantGecikmesi.iptal();
    _bantZamanlayici.iptal();
    _kartZamanlayici.iptal();
}
