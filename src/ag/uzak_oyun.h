#pragma once

#include "altyapi/json.h"
#include "oyun_cekirdegi/ortak_gorunum.h"
#include "oyun_cekirdegi/oyuncu.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

// A joined device's stand-in for the host's engine: it keeps the last state
// map the host sent, answers the view from it, checks only what keeps a
// player from sending a move that cannot be his, and sends the move. The
// host decides; its answer is the next state map or a refusal.
class UzakOyun : public OrtakGorunum {
public:
    using KoltukFn = std::function<int()>;
    using GonderFn = std::function<void(const QString& eylem, const Json& deger)>;

    UzakOyun(KoltukFn koltukFn, GonderFn gonderFn);

    // One whole state map: the common keys, then the game's, then one notification.
    virtual void uygula(const Json& durum) = 0;
    // Data meant for this device alone; most games have none.
    virtual void ozel(const Json& veri);
    // A refusal from the host stays in the status line until the next state.
    virtual void hata(const QString& metin);
    // This device is back from a drop, in this same game: what it sent while
    // away went nowhere. Most games hold nothing of their own that the
    // host's next state would not replace.
    virtual void geriDonuldu() { }

    bool benimSiram() const override;
    std::vector<int> siralama() const override;

    // Asked anew every time: the host may give or change the seat later.
    int benimKoltuk() const { return _koltukFn ? _koltukFn() : -1; }

    // The numbers of a list, reals truncated, other items skipped, at most
    // enFazla of them; empty when the value is not a list.
    static std::vector<int> intListe(const Json& x, std::size_t enFazla = std::numeric_limits<std::size_t>::max());
    // A list of one number per seat: intListe of at most enFazlaKoltuk.
    static std::vector<int> koltukListesi(const Json& x) { return intListe(x, enFazlaKoltuk); }
    // Exactly n items: the list's, then varsayilan.
    static std::vector<int> doldur(std::vector<int> liste, int n, int varsayilan);
    // The texts of a list, other items skipped, each cut to its first
    // enUzun units.
    static QStringList metinListe(const Json& x, qsizetype enUzun = std::numeric_limits<qsizetype>::max());
    // A number key: its default when missing or not a number, saturated to int.
    static int sayi(const Json& m, const char* anahtar, int varsayilan);
    // A flag key: true only for the boolean true.
    static bool bayrak(const Json& m, const char* anahtar);
    static QString metin(const Json& m, const char* anahtar, const QString& varsayilan = {});

protected:
    void temelUygula(const Json& durum);
    // The value of the key (null when missing); of a list, its first enFazla
    // items: a host's longer list is cut to what the game can hold, which
    // the screens lay out at once.
    Json liste(const Json& durum, const char* anahtar, std::size_t enFazla);
    // A state map held more under the key than the game can: one log line
    // naming the key, the first time of this game (a hostile host sends it
    // in every state, and the log keeps few lines).
    void kesildi(const char* anahtar);
    // Sends one action; the mirror's state changes only with the host's answer.
    void yolla(const QString& eylem, const Json& deger = nullptr) const;

private:
    KoltukFn _koltukFn;
    GonderFn _gonderFn;
    // The keys already logged as cut.
    std::set<std::string, std::less<>> _kesilenler;
};
