#pragma once

#include "altyapi/json.h"
#include "altyapi/kanca.h"
#include "altyapi/rastgele.h"
#include "altyapi/zamanlayici.h"
#include "oyun_cekirdegi/ayar_haritasi.h"
#include "oyun_cekirdegi/ortak_durum.h"
#include "oyun_cekirdegi/ortak_gorunum.h"
#include "oyun_cekirdegi/oyuncu.h"

#include <functional>
#include <optional>

// The base of every game engine: players and settings, scores and lives, the
// turn, the turn timer, the start-player wheel, bot scheduling, the fields of
// the wrong-answer log and of emotes, and the common part of the state map.
//
// The common state is OrtakGorunum's _ortak (_ortak.sira, read as sira());
// a game's own field that is also a member of the view is kept with a
// leading underscore (_tahta) and read through the view (tahta()).
class OyunMotoru : public OrtakGorunum {
public:
    // The list holds the session's own records, so lobby changes reach the
    // engine; the settings are the engine's own copy. Starts nothing.
    OyunMotoru(AyarHaritasi ayarlar, OyuncuListesi oyuncular);
    ~OyunMotoru() override;

    // Filled by the game screen: a turn banner is shown or pending, and a
    // dice or board animation still runs. Empty counts as not busy.
    static inline Kanca<bool()> ekranMesgul;
    static inline Kanca<bool()> animasyonMesgul;

    static constexpr int carkMs = 4500;

    AyarHaritasi ayarlar;
    Rastgele rastgele;
    // Own seat on this device; none: every non-bot seat is played here.
    std::optional<int> yerelKoltuk;
    // Send hooks the room bridge fills: to every joined device, to one seat.
    std::function<void(const Json&)> herkeseOzel;
    std::function<void(int, const Json&)> kisiyeOzel;
    // Seat at which the last wheel stopped; the next wheel avoids it.
    int oncekiBaslayan = -1;

    // Stops a spinning wheel now and runs its continuation once.
    void carkBitir();
    // The state map sent to joined devices: temelJson() and the game's keys.
    virtual Json durumJson() const = 0;
    Json temelJson() const;
    // The common part of the state map as a value, which temelJson writes.
    OrtakDurum ortakDurum() const;
    // A refused guess or word: counted (ys, yk) for the screen's laugh and,
    // when it holds text, logged as "name: text" with banned words masked;
    // the log keeps the last 8. Does not notify: the calling engine does at
    // the end of its step.
    void yanlisKaydet(int kim, const QString& metin = {});
    // An emote of a seat; ignored for an unknown seat or a pose without one.
    void emoteYap(int kim, int poz);
    // Any seat may act at any moment, so the room bridge skips its turn check.
    virtual bool herkesEylem() const { return false; }
    // The room bridge calls this once both send hooks are set.
    virtual void ozelHazir() {}

    bool benimSiram() const override;
    std::vector<int> siralama() const override;
    // Engines with timers of their own cancel them first, then call this.
    void dispose() override;

protected:
    // Setting by key: the fallback when missing, saturated to int, and when
    // a range is given clamped to it. Menus and the wire are not trusted.
    int ayar(const QString& anahtar, int yedek) const;
    int ayar(const QString& anahtar, int yedek, int enAz, int enCok) const;
    // "bot": 0 "Kolay", 1 "Orta", 2 "Zor"; read at every bot move.
    int botSeviyesi() const { return ayar(QStringLiteral("bot"), 1, 0, 2); }
    bool gecerliKoltuk(int kim) const { return kim >= 0 && kim < static_cast<int>(_ortak.oyuncular.size()); }
    bool botMu(int kim) const { return gecerliKoltuk(kim) && _ortak.oyuncular[static_cast<std::size_t>(kim)]->bot; }

    // Spins the wheel; when it stops, sira is its seat and devam runs.
    void carkBaslat(std::function<void()> devam);
    // Runs eylem ms + 0..1199 ms later, waiting while the screen is busy.
    // The action must re-check the state it was planned for. Like the turn
    // timer, plans nothing once the engine is disposed.
    void botPlanla(std::function<void()> eylem, int ms = 2200);
    void botIptal();
    // Starts the turn timer without notifying: the caller notifies at the end
    // of its turn start. Nothing starts on a disposed engine.
    void sureBaslat(int saniye);
    void sureDurdur();
    // The turn timer from the setting "sure", yedekSaniye when it is missing
    // (not clamped: the engines' own ranges are the catalogue's). Does not
    // notify.
    void siraSuresiBaslat(int yedekSaniye);
    // The turn start of the seat to move: its turn timer (siraSuresiBaslat),
    // botAdimi planned after botMs when the seat is a bot, then one
    // notification. An engine without seats starts nothing and only notifies.
    void siraBaslat(int yedekSaniye, std::function<void()> botAdimi, int botMs);
    // The turn timer reached 0.
    virtual void sureDoldu() = 0;
    // Moves sira to the next seat that atla does not skip (the current seat is
    // tried last); false and nothing changes when every seat is skipped.
    bool sonrakiOyuncu(const std::function<bool(int)>& atla);
    // The next seat in order, skipping none.
    bool sonrakiOyuncu() { return sonrakiOyuncu([](int) { return false; }); }
    // Ends the game: bitti, the turn timer stopped, a pending bot move
    // cancelled and the status line set. Does not notify: the caller does at
    // the end of its step.
    void oyunuBitir(const QString& metin);
    // Ends a two-seat game won by rule: a winner not ahead on points gets the
    // loser's score + 1. Does not notify.
    void kazananlaBitir(int kazanan, const QString& metin);
    // The result of a two-seat game by score: "Berabere!" when both are equal,
    // else the name of the higher seat followed by " kazandı!".
    QString puanSonucu() const;
    // Per-seat flags as the 1/0 list of a state map.
    static Json birSifir(const std::vector<bool>& bayraklar);

private:
    void _botDene(const std::function<void()>& eylem, int beklenen);
    void _sureTik();

    Sayac _carkZamanlayici;
    std::function<void()> _carkSonrasi;
    Sayac _sureZamanlayici;
    Sayac _botZamanlayici;
};
