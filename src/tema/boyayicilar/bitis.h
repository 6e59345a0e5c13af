#pragma once

#include <QWidget>

#include <memory>
#include <vector>

class KareSayaci;
class OyunGorunumu;

// The end clock as the painters read it: -1 while the game runs, 0..4499 ms
// into the end animation, then bitisDinlenme.
inline constexpr int bitisDinlenme = 1 << 30;
inline constexpr int bitisAnimSuresi = 4500;

// How long a finished game keeps its board on screen before the podium, in
// milliseconds, by the game the view belongs to (engine or mirror alike).
int bitisGecikmesi(const OyunGorunumu& oyun);
// Whether the end shows the game's last board beside the podium (not draw
// and guess's), by the game the view belongs to.
bool sonTahtaGosterilir(const OyunGorunumu& oyun);

// Hands the end clock to every widget below it. A widget that reads it with
// of() is repainted whenever the value changes.
class BitisZamani : public QWidget {
    Q_OBJECT
public:
    explicit BitisZamani(QWidget* icerik, QWidget* ebeveyn = nullptr);

    int ms() const { return _ms; }
    // Changes the value; readers hear only of a different value.
    void msAyarla(int ms);

    // The value of the nearest BitisZamani above soran, -1 when there is none;
    // soran is repainted from then on whenever that value changes.
    static int of(QWidget* soran);

signals:
    void degisti(int ms);

private:
    int _ms = -1;
};

// Runs the end clock around a board: counts from 0 when the game ends with
// its end animation, rests at bitisDinlenme after 4.5 s (or at once without
// the animation), and goes back to -1 when a game starts again.
class BitisSaati : public QWidget {
    Q_OBJECT
public:
    BitisSaati(bool bitti, bool animasyon, QWidget* icerik, QWidget* ebeveyn = nullptr);
    ~BitisSaati() override;

    // As the board frame rebuilds: only a change of bitti restarts anything.
    void ayarla(bool bitti, bool animasyon);
    int ms() const;
    BitisZamani* zaman() const { return _zaman; }

private:
    friend class BitisSaatiTesti;  // drives single frames at chosen times
    void _guncelle();
    void _adim(qint64 gecenMs);

    bool _bitti;
    bool _animasyon;
    BitisZamani* _zaman;
    std::unique_ptr<KareSayaci> _t;
};

// The seats whose pieces get the winner's halo: every seat with the top
// score, unless fewer than two scores exist or all are level.
std::vector<int> kazananKoltuklar(const std::vector<int>& puan);
std::vector<int> kazananKoltuklar(const OyunGorunumu& gorunum);

// A finished game that names no winner: the first two seats of the ranking
// have the same score (the engines' "Berabere!").
bool berabere(const OyunGorunumu& gorunum);
