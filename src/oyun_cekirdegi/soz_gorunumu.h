#pragma once

#include "altyapi/json.h"
#include "altyapi/sinirla.h"
#include "oyun_cekirdegi/oyun_gorunumu.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The four saying games; the index travels as "kip".
enum class SozKip { eksikHarf, eksikKelime, joker, karisik };

// The catalogue id of the saying game of a kind.
QString sozOyunKodu(SozKip kip);

// The colour of a letter box; the index travels as "r".
enum class KutuRengi { normal, vurgu, yesil, sari, mavi };

// One letter box of a saying puzzle.
struct Kutu {
    // None: a blank box.
    std::optional<QString> harf;
    KutuRengi renk = KutuRengi::normal;
    // May be tapped to select it for a swap.
    bool secilebilir = false;
    // The letter's index in the saying's letters, spaces left out.
    int konum = 0;

    friend bool operator==(const Kutu&, const Kutu&) = default;

    // {"h": letter or null, "r": colour, "d": selectable, "n": position}
    Json json() const;
    // The colour clamped to the known ones, "d" true only when exactly true;
    // none when "h" is neither text nor null or "r" or "n" is no number.
    static std::optional<Kutu> jsondan(const Json& m);
};

// The saying games as screens see them.
class SozGorunumu : public virtual OyunGorunumu {
public:
    // The longest answer or saying a seat may send, in UTF-16 units; the
    // engine refuses a longer one unread.
    static constexpr int cevapSiniri = 100;

    virtual SozKip kip() const = 0;
    // Everybody answers at once ("eksik_harf", "eksik_kelime").
    virtual bool yaris() const = 0;
    virtual QString kategoriAdi() const = 0;
    // The round from 0; once the game is over, the rounds played.
    virtual int tur() const = 0;
    virtual int toplamTur() const = 0;
    // The round a screen names, from 1: the last one once the game is over.
    int gosterilenTur() const { return sinirla(tur() + 1, 1, toplamTur()); }
    virtual bool turBitti() const = 0;
    bool sureDurdu() const final { return turBitti(); }
    virtual bool cozuldu() const = 0;
    virtual const QString& turNotu() const = 0;
    // The saying as written once the round is over, else empty.
    virtual QString cozumMetni() const = 0;
    // The puzzle: one list of boxes per word.
    virtual std::vector<std::vector<Kutu>> kutular() const = 0;
    virtual const QStringList& secenekler() const = 0;
    // "eksik_kelime" answered by picking an option.
    virtual bool secenekli() const = 0;
    // "joker_soz": letters opened, said right and said wrong, in order.
    virtual const QStringList& acik() const = 0;
    virtual const QStringList& dogru() const = 0;
    virtual const QStringList& yanlis() const = 0;
    virtual const std::vector<int>& jokerHak() const = 0;
    virtual int benimJokerHak() const = 0;

    // A race answer for the seat kim (else this device's seat, else the seat
    // to move); true when it solved the round.
    virtual bool cevapVer(const QString& cevap, std::optional<int> kim = std::nullopt) = 0;
    // Race: a joker of the seat kim; "joker_soz": of the seat to move.
    virtual void jokerKullan(std::optional<int> kim = std::nullopt) = 0;
    // "joker_soz": the seat to move says a letter, or guesses the saying.
    virtual void harfSoyle(const QString& harf) = 0;
    virtual bool sozuBil(const QString& soz) = 0;
    // "karisik_sessiz": select, unselect or swap a consonant box; a hint; a
    // submission of the arrangement.
    virtual void takas(int konum) = 0;
    virtual void ipucu() = 0;
    virtual void kontrolEt() = 0;
    // After a round: the next one, or the end after the last.
    virtual void sonrakiTur() = 0;
};

// What the engine and a joined device's mirror both hold, and the view
// members read from it.
class SozDurumu : public SozGorunumu {
public:
    // The sayings run to 30 letters in 8 words; a joined device keeps twice
    // that. Options are four; letters are said once each, of the 29 and
    // the few with a hat.
    static constexpr std::size_t enFazlaKelime = 16;
    static constexpr std::size_t enFazlaKutu = 64;
    static constexpr std::size_t secenekSayisi = 4;
    static constexpr qsizetype enUzunHarfler = 64;
    // The longest text of a box, a category, a note or a written saying.
    static constexpr qsizetype harfBoyu = 2;
    static constexpr qsizetype enUzunMetin = 200;

    SozKip kip() const override { return _kip; }
    int tur() const override { return _tur; }
    int toplamTur() const override { return _toplamTur; }
    bool turBitti() const override { return _turBitti; }
    bool cozuldu() const override { return _cozuldu; }
    const QString& turNotu() const override { return _turNotu; }
    const QStringList& secenekler() const override { return _secenekler; }
    const QStringList& acik() const override { return _acik; }
    const QStringList& dogru() const override { return _dogru; }
    const QStringList& yanlis() const override { return _yanlis; }
    const std::vector<int>& jokerHak() const override { return _jokerHak; }

protected:
    explicit SozDurumu(SozKip kip)
        : _kip(kip)
    {
    }

    SozKip _kip;
    int _tur = 0;
    int _toplamTur = 1;
    bool _turBitti = false;
    bool _cozuldu = false;
    QString _turNotu;
    QStringList _secenekler;
    QStringList _acik;
    QStringList _dogru;
    QStringList _yanlis;
    std::vector<int> _jokerHak;
};
