#pragma once

#include <QStringList>
#include <QWidget>

#include <vector>

class Akis;
class CizGorunumu;
class KalemButon;
class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;

// Draw and guess: the square canvas (the drawer's strokes on it while the
// round runs), the round and the word or its mask, the drawer's palette, the
// chat, and the guess field for the others.
class CizGorunum : public QWidget {
    Q_OBJECT
public:
    explicit CizGorunum(CizGorunumu& oyun, QWidget* ebeveyn = nullptr);

    // A guess is at most this long, as the host takes it.
    static constexpr int tahminSiniri = 40;

    // The canvas side for the area the screen gets.
    static int tuvalKenari(QSizeF alan);
    // A point on a canvas of the side as thousandths of it, clamped to its
    // edges.
    static std::pair<int, int> nokta(QPointF yer, qreal kenar);
    // A stroke takes a pointer's move once it is this far (in thousandths,
    // along either axis) from the stroke's last point: a pixel of the canvas,
    // and at least a quarter of the pen's width (a 55th of the side), well
    // under what the eye tells from a straight piece.
    static constexpr int enAzBinde = 4;
    static int enAzAdim(qreal kenar);
    // A move far enough waits, besides, until the stroke's last point is this
    // old on the scheduler's clock: a brisk hand on a 1,000 Hz mouse would
    // give the picture a point a millisecond. A turn doesn't wait: when the
    // straight piece to a move would pass one that waited more than a pixel
    // away, the last of those goes down first, as it does once
    // enFazlaTutulan wait (a mouse quicker than the clock). The pointer's
    // place goes down once the point is that old (a pointer that rests
    // leaves none behind) and at the release.
    static constexpr qint64 enAzAralikMs = 8;
    static constexpr std::size_t enFazlaTutulan = 32;
    // The larger of the two axes' distances between two points.
    static int adim(std::pair<int, int> a, std::pair<int, int> b);

    int renk() const { return _renk; }

protected:
    void resizeEvent(QResizeEvent* olay) override;

private:
    class Tuval;
    class Renk;

    void _yenile();
    void _maskeyiKoy(const QStringList& maske);
    void _sohbetYenile();
    void _gonder();
    bool _cizebilir() const;

    CizGorunumu& _oyun;
    int _renk = 0;
    Tuval* _tuval;
    QLabel* _turSatiri;
    QLabel* _kelime;
    Akis* _maske;
    QStringList _sonMaske;
    Akis* _palet;
    QVBoxLayout* _sohbet;
    QScrollArea* _sohbetAlani;
    std::vector<std::pair<int, QString>> _sohbetKopyasi;
    QLabel* _girisNotu;
    QWidget* _giris;
    QLineEdit* _tahmin;
    KalemButon* _gonderDugmesi;
};
