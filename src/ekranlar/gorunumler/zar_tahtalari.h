#pragma once

#include "ekranlar/parcalar/tahta_animasyonlari.h"

#include <QWidget>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

class BuyukZar;
class KalemButon;
class Kayma;
class LudoGorunumu;
class OlayTetik;
class OyunGorunumu;
class QLabel;
class Sayac;
class TahtaKutusu;
class ZarYarisiGorunumu;

// The game areas of the dice games: ludo and the dice race (the goose game
// and snakes and ladders). The roll rises as big dice over the board, the
// pieces slide with a tick per step and special moves show a card; while dice
// or pieces move the screen holds the dice lock, so the turn banner, the
// roll buttons and the bots wait for it.

// The die of the roll on the panel and the roll button: the die shows while
// nothing holds the dice lock, the button is on only when this device may
// roll and the lock is open. Both follow the view and the lock.
class ZarPaneli : public QWidget {
    Q_OBJECT
public:
    ZarPaneli(OyunGorunumu& oyun, std::function<std::vector<int>()> zarlar, std::function<bool()> atabilir,
              std::function<void()> at, QWidget* ebeveyn = nullptr);

    KalemButon* buton() const { return _buton; }
    Zar* zar() const { return _zar; }

private:
    void _yenile();

    std::function<std::vector<int>()> _zarlar;
    std::function<bool()> _atabilir;
    Zar* _zar;
    KalemButon* _buton;
};

class LudoGorunum : public QWidget {
    Q_OBJECT
public:
    explicit LudoGorunum(LudoGorunumu& oyun, QWidget* ebeveyn = nullptr);

    // The die of the turn's roll, none before it.
    static TahtaDegerleri zarlar(const LudoGorunumu& oyun);
    // The pawn positions flat, seat × 4 + pawn.
    static TahtaDegerleri piyonlar(const LudoGorunumu& oyun);
    // The slide's ticks: 1, or the longest step forward of a pawn that was
    // on the board (at most a whole lap).
    static int adim(const TahtaDegerleri& onceki, const TahtaDegerleri& yeni);
    static int kaymaSuresi(int n);
    // A pawn sent home by another seat's.
    static std::optional<ZarOlay> olayBul(const OyunGorunumu& oyun, const TahtaDegerleri& P, const TahtaDegerleri& N);

private:
    void _yenile();

    LudoGorunumu& _oyun;
    TahtaKutusu* _tahta;
    Kayma* _kayma;
    OlayTetik* _olay;
    ZarSahnesi* _sahne;
    QLabel* _skor;
};

// The dice race's board: every move the view makes is queued and shown in
// turn with its dice, its walk along the path and its card. A backlog is
// played quickly (a move with more than two behind it goes without dice,
// ticks or card), so the screen stays within a few moves of the game.
class ZarYarisiTahtasi : public QWidget {
    Q_OBJECT
public:
    struct Hamle {
        TahtaDegerleri onceki;
        TahtaDegerleri sonraki;
        TahtaDegerleri zarlar;
        bool hizli = false;
    };

    explicit ZarYarisiTahtasi(ZarYarisiGorunumu& oyun, QWidget* ebeveyn = nullptr);
    ~ZarYarisiTahtasi() override;

    // Reads the view: a move of one token is queued, anything else resets.
    void guncelle();

    std::size_t kuyruk() const { return _kuyruk.size(); }
    const std::optional<Hamle>& hamle() const { return _hamle; }
    const std::optional<TahtaDegerleri>& zarlar() const { return _zarlar; }
    const std::optional<ZarOlay>& olay() const { return _olay; }
    const TahtaDegerleri& gosterilen() const { return _goster; }
    double t() const { return _c.deger(); }

    // The card of a move on the board of the kind, none for a plain one.
    static std::optional<ZarOlay> olayBul(const QString& tur, const OyunGorunumu& oyun, const Hamle& hamle);
    // A move's length for its path weight, in milliseconds.
    static int hamleSuresi(double agirlik);
    // A move with more behind it than this goes quickly.
    static constexpr std::size_t hizliEsigi = 2;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    bool _mesgul() const;
    void _kilitle(bool insa = false);
    void _siradaki();
    void _hamleBitti();
    void _devam();
    void _sifirla();
    void _zarlariKaldir();

    ZarYarisiGorunumu& _oyun;
    TahtaDegerleri _son;
    TahtaDegerleri _goster;
    std::deque<Hamle> _kuyruk;
    std::optional<Hamle> _hamle;
    std::optional<TahtaDegerleri> _zarlar;
    std::optional<ZarOlay> _olay;
    std::optional<ZarOlay> _bekleyenOlay;
    bool _yuruyor = false;
    // Which move the pending timers belong to.
    int _hamleNo = 0;
    std::vector<std::unique_ptr<Sayac>> _zamanlayicilar;
    AnimDegeri _c;
    AnimDegeri _zc;
    AnimDegeri _oc;
    BuyukZar* _buyuk = nullptr;
    OlayKartKatmani* _kart;
};

class ZarYarisiGorunum : public QWidget {
    Q_OBJECT
public:
    explicit ZarYarisiGorunum(ZarYarisiGorunumu& oyun, QWidget* ebeveyn = nullptr);

    ZarYarisiTahtasi* tahta() const { return _tahta; }

private:
    ZarYarisiGorunumu& _oyun;
    ZarYarisiTahtasi* _tahta;
};
