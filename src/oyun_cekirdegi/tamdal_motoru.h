#pragma once

#include "altyapi/zamanlayici.h"
#include "oyun_cekirdegi/oyun_gorunumu.h"
#include "oyun_cekirdegi/oyun_motoru.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <functional>
#include <list>
#include <optional>
#include <vector>

// The board: 61 cells, 0 the start and 60 the cell before the door.
constexpr int tamdalHucreSayisi = 61;
constexpr int tamdalKapiHucresi = 60;
// Gold a climb costs, and a kick (at a player or at the door).
constexpr int tamdalTirmanmaBedeli = 2;
constexpr int tamdalTekmeBedeli = 10;
// Kicks at the door, all seats together, that open it.
constexpr int tamdalKapiAcanTekme = 7;
// Trap kinds 1..5 are the animals of tamdalHayvanlar; 6 is the hidden pit.
constexpr int tamdalCukur = 6;

// One difficulty level: the gold an answer earns and the answer time.
struct TamdalSeviye {
    int max;
    int min;
    int sure;
};

struct TamdalArac {
    QStringView ad;
    int altin;
    int kare;
};

struct TamdalHayvan {
    QStringView ad;
    int geri;
};

inline constexpr std::array<TamdalSeviye, 5> tamdalSeviyeler{{
    {5, 1, 70}, {10, 5, 60}, {13, 7, 50}, {15, 10, 40}, {20, 15, 30},
}};
inline constexpr std::array<TamdalArac, 4> tamdalAraclar{{
    {u"Roket", 25, 10}, {u"Uçak", 20, 8}, {u"Araba", 15, 6}, {u"At", 10, 4},
}};
inline constexpr std::array<TamdalHayvan, 5> tamdalHayvanlar{{
    {u"Kartal", 10}, {u"Aslan", 8}, {u"Goril", 6}, {u"Yılan", 4}, {u"Akrep", 2},
}};

// One event of a game. kim acted or was hit; hedef, a and b by tip: a climb
// and a vehicle carry the cells before and after (a vehicle its index in
// hedef), a kick the kicked seat and its cells, an animal trap its row and the
// trap cell and the cell after, a pit its cell twice, a chest its cell and the
// gold, a draw the number and the cells; the door events carry -1.
struct TamdalOlay {
    enum Tip : int {
        tirmanma = 1,
        tekme = 2,
        kapiTekmesi = 3,
        kapidanGecis = 4,
        aracla = 5,
        hayvanTuzagi = 6,
        cukur = 7,
        hazine = 8,
        kura = 9,
    };

    int a = -1;
    int b = -1;
    int hedef = -1;
    int kim = -1;
    int no = 0;  // olaySayac right after the event: the first of a game is 1
    int tip = 0;

    friend bool operator==(const TamdalOlay&, const TamdalOlay&) = default;
};

// Tamdal as screens, the TV scene and a joined device's mirror see it. Lists
// per seat are indexed by seat, lists per cell by cell.
class TamdalGorunumu : public virtual OyunGorunumu {
public:
    // 0 question writing, 1 answering or choosing, 2 answers shown, 3 the
    // asker scores, 4 moving (in mode 2 the whole draw round).
    virtual int faz() const = 0;
    virtual int zorluk() const = 0;
    // 0 "Soru-Puan", 1 "Çoktan seçmeli", 2 "Şans (kura)".
    virtual int mod() const = 0;
    // Empty while the asker writes.
    virtual QString soru() const = 0;
    // The round's answers from phase 2 on, empty texts before.
    virtual QStringList cevaplar() const = 0;
    virtual const std::vector<bool>& verdi() const = 0;
    // Gold each seat earned from this round's question.
    virtual const std::vector<int>& puanlar() const = 0;
    // The four options in mode 1 from phase 1 on, else empty.
    virtual QStringList secenekler() const = 0;
    // The right option in mode 1 from phase 2 on, else -1.
    virtual int dogru() const = 0;
    // Each seat's option in mode 1 from phase 2 on, else -1 for all.
    virtual std::vector<int> secimler() const = 0;
    virtual const std::vector<int>& altin() const = 0;
    virtual const std::vector<int>& basamak() const = 0;
    virtual const std::vector<bool>& gecti() const = 0;
    // Finishing place, 1 for the first; 0 while none.
    virtual const std::vector<int>& bitisSirasi() const = 0;
    // Held by a pit in this round.
    virtual const std::vector<bool>& kilitli() const = 0;
    virtual bool kapiAcik() const = 0;
    virtual int kapiTekme() const = 0;
    virtual const std::vector<int>& hak() const = 0;
    // The last 12 events, oldest first.
    virtual const std::vector<TamdalOlay>& olaylar() const = 0;
    virtual int olaySayac() const = 0;
    // Questions asked in this game, in order of first use.
    virtual const QStringList& kullanilan() const = 0;
    // The move phase timed out and waits for the board animation.
    virtual bool ilerlemeKapali() const = 0;
    // Per cell the kind of a revealed trap, else 0.
    virtual std::vector<int> gorunenTuzak() const = 0;
    virtual const std::vector<bool>& hazineAcik() const = 0;
    // Gold taken from each opened chest, else 0.
    virtual const std::vector<int>& hazineDegeri() const = 0;
    // The seat this device acts for now.
    virtual int ben() const = 0;

    // Actions for ben(). Those answering with a text give none when accepted.
    virtual std::optional<QString> soruVer(const QString& soru, const QString& cevap) = 0;
    virtual std::optional<QString> cevapVer(const QString& cevap) = 0;
    virtual bool puanVer(const std::vector<int>& puanlar) = 0;
    virtual bool secimYap(int secim) = 0;
    virtual bool tirman() = 0;
    virtual bool arac(int arac) = 0;
    virtual bool tekme(int hedef) = 0;
    virtual bool kapiyaTekme() = 0;
    virtual bool kapidanGir() = 0;
    virtual bool zarAt() = 0;
};

// What the engine and a joined device's mirror both hold, and the view
// members read from it.
class TamdalDurumu : public TamdalGorunumu {
public:
    // The events kept, the options of a question, the questions of the
    // longest game (one a round), and the longest question and answer a seat
    // may write.
    static constexpr std::size_t olaySiniri = 12;
    static constexpr std::size_t secenekSayisi = 4;
    static constexpr std::size_t enFazlaSoru = 80;
    static constexpr qsizetype soruSiniri = 200;
    static constexpr qsizetype cevapSiniri = 100;
    // The longest question, answer or option a joined device keeps: the
    // bank's and the generated ones run to a few hundred units.
    static constexpr qsizetype metinSiniri = 1000;

    int faz() const override { return _faz; }
    int zorluk() const override { return _zorluk; }
    int mod() const override { return _mod; }
    const std::vector<bool>& verdi() const override { return _verdi; }
    const std::vector<int>& puanlar() const override { return _puanlar; }
    const std::vector<int>& altin() const override { return _altin; }
    const std::vector<int>& basamak() const override { return _basamak; }
    const std::vector<bool>& gecti() const override { return _gecti; }
    const std::vector<int>& bitisSirasi() const override { return _bitisSirasi; }
    const std::vector<bool>& kilitli() const override { return _kilitli; }
    bool kapiAcik() const override { return _kapiAcik; }
    int kapiTekme() const override { return _kapiTekme; }
    const std::vector<int>& hak() const override { return _hak; }
    const std::vector<TamdalOlay>& olaylar() const override { return _olaylar; }
    int olaySayac() const override { return _olaySayac; }
    const QStringList& kullanilan() const override { return _kullanilan; }
    bool ilerlemeKapali() const override { return _ilerlemeKapali; }
    const std::vector<bool>& hazineAcik() const override { return _hazineAcik; }
    const std::vector<int>& hazineDegeri() const override { return _hazineDegeri; }

protected:
    int _faz = 0;
    int _zorluk = 0;
    int _mod = 0;
    std::vector<bool> _verdi;
    std::vector<int> _puanlar;
    std::vector<int> _altin;
    std::vector<int> _basamak;
    std::vector<bool> _gecti;
    std::vector<int> _bitisSirasi;
    std::vector<bool> _kilitli;
    bool _kapiAcik = false;
    int _kapiTekme = 0;
    std::vector<int> _hak;
    std::vector<TamdalOlay> _olaylar;
    int _olaySayac = 0;
    QStringList _kullanilan;
    bool _ilerlemeKapali = false;
    std::vector<bool> _hazineAcik = std::vector<bool>(tamdalHucreSayisi, false);
    std::vector<int> _hazineDegeri = std::vector<int>(tamdalHucreSayisi, 0);
};

// The seats koltuk may kick, in seat order: every other seat not through the
// door, on cell 1 or higher, at most one cell from koltuk. Reads any view, so
// a malformed mirror's lists of different lengths are walked only as far as
// both reach; empty for a seat outside the board's seats.
std::vector<int> tamdalYakinRakipler(const TamdalGorunumu& g, int koltuk);

// "tamdal", the race-and-quiz game for 2 to 8 seats. Every seat may act at any
// moment, so each per-seat action (…Kim) checks its own conditions; the room
// bridge calls them with the sender's seat and the view's actions with ben().
class TamdalMotoru final : public OyunMotoru, public TamdalDurumu {
public:
    // Throws std::logic_error for fewer than 2 or more than 8 players.
    TamdalMotoru(AyarHaritasi ayarlar, OyuncuListesi oyuncular);

    QString oyunKodu() const override { return QStringLiteral("tamdal"); }
    Json durumJson() const override;
    bool herkesEylem() const override { return true; }
    bool siraliOyun() const override { return _mod != 1; }
    bool benimSiram() const override;
    void dispose() override;

    QString soru() const override;
    QStringList cevaplar() const override;
    QStringList secenekler() const override;
    int dogru() const override;
    std::vector<int> secimler() const override;
    std::vector<int> gorunenTuzak() const override;
    int ben() const override;

    std::optional<QString> soruVer(const QString& soru, const QString& cevap) override;
    std::optional<QString> cevapVer(const QString& cevap) override;
    bool puanVer(const std::vector<int>& puanlar) override;
    bool secimYap(int secim) override;
    bool tirman() override;
    bool arac(int arac) override;
    bool tekme(int hedef) override;
    bool kapiyaTekme() override;
    bool kapidanGir() override;
    bool zarAt() override;

    // Per-seat actions: refused ones change nothing.
    std::optional<QString> soruKim(int koltuk, const QString& soru, const QString& cevap);
    std::optional<QString> cevapKim(int koltuk, const QString& cevap);
    bool secimKim(int koltuk, int secim);
    bool puanKim(int koltuk, const std::vector<int>& puanlar);
    bool tirmanKim(int koltuk);
    bool aracKim(int koltuk, int arac);
    bool tekmeKim(int koltuk, int hedef);
    bool kapiTekmeKim(int koltuk);
    bool kapiGirKim(int koltuk);
    bool zarAtKim(int koltuk);

    // Rounds a game may last in the mode.
    static int turSiniri(int mod) { return mod == 2 ? 60 : 80; }

protected:
    void sureDoldu() override;

private:
    friend class TamdalSahnesi;  // tests set up boards and positions

    // The board.
    void _tuzakKur();
    // Rounds and questions.
    void _turBaslat();
    void _yazBaslat();
    void _coktanBaslat();
    bool _hepsiCevapladi() const;
    bool _cevapEngelli(int k) const;
    void _acilis();
    void _coktanPuanla();
    void _puanlamaBaslat();
    void _sonucBaslat();
    void _animasyonBekle(int jeton, int beklenen);
    void _sonrakiTur();
    void _bitir();
    // Moves.
    bool _eylemOk(int k) const;
    void _indi(int k, int hucre, bool sadeceTuzak = false);
    void _zarTuruBaslat();
    void _zarSiradaki();
    void _zarBitir(int oncekiOlay);
    // Bots.
    void _botSoruSor();
    void _botCevaplariPlanla();
    void _botSecimleriniPlanla();
    void _botPuanVer();
    void _botEylemleri();
    void _botZinciri(int s, int adim, int jeton);
    void _botKura(int s);
    // Shared steps.
    bool _aktif(int k) const;
    int _aktifSayisi() const;
    const TamdalSeviye& _seviye() const;
    void _puanGuncelle();
    void _olay(int tip, int kim, int hedef, int a = -1, int b = -1);
    void _gec(int ms, std::function<void()> is);
    void _kullanilanaEkle(const QString& soru);
    QSet<QString> _kullanilanKumesi() const;
    const QString& _ad(int k) const;
    // Milliseconds of the scheduler's clock, so tests on virtual time measure
    // the speed of choices.
    static qint64 _simdiMs() { return Zamanlayici::ben().simdi(); }

    QStringList _cevaplar;
    QString _soru;
    std::optional<QString> _botCevap;
    std::vector<int> _tuzak;
    std::vector<bool> _hazine;
    std::vector<int> _hazineAltin;
    std::vector<int> _secim;
    std::vector<int> _secimMs;
    QStringList _secenekler;
    int _dogru = -1;
    std::vector<bool> _cukurDustu;
    std::vector<int> _zarSirasi;
    int _zarSayac = 0;
    int _zarBasi = -1;
    qint64 _soruMs = 0;
    std::vector<bool> _tuzakAcik;
    std::vector<int> _gecenler;
    int _turSayac = 0;
    int _fazSayac = 0;
    bool _bitiyor = false;
    // Every pending one-shot timer of the game; each removes itself on firing.
    std::list<Sayac> _zamanlayicilar;
};
