#pragma once

#include <QWidget>

class DegisimAnim;
class DortGorunumu;
class Kayma;
class MangalaGorunumu;
class QLabel;
class ReversiGorunumu;
class TahtaKutusu;
class UltimateGorunumu;

// The game areas of mangala, reversi, connect four and ultimate XOX, the
// boards whose pieces are sown or dropped and never move. Each draws its board with the game's painter, turns a tap on
// this device's turn into one action of the view (the host's engine or a
// joined device's mirror alike) and keeps nothing of its own but its board's
// animation. Rules and refusals are the engine's: its status line says why.

class MangalaGorunum : public QWidget {
    Q_OBJECT
public:
    explicit MangalaGorunum(MangalaGorunumu& oyun, QWidget* ebeveyn = nullptr);

private:
    void _yenile();

    MangalaGorunumu& _oyun;
    TahtaKutusu* _tahta;
    DegisimAnim* _anim;
    QLabel* _koltuklar;
    QLabel* _skor;
};

class ReversiGorunum : public QWidget {
    Q_OBJECT
public:
    explicit ReversiGorunum(ReversiGorunumu& oyun, QWidget* ebeveyn = nullptr);

private:
    void _yenile();

    ReversiGorunumu& _oyun;
    TahtaKutusu* _tahta;
    DegisimAnim* _anim;
    QLabel* _skor;
};

class DortGorunum : public QWidget {
    Q_OBJECT
public:
    explicit DortGorunum(DortGorunumu& oyun, QWidget* ebeveyn = nullptr);

private:
    void _yenile();

    DortGorunumu& _oyun;
    TahtaKutusu* _tahta;
    Kayma* _kayma;
    QLabel* _koltuklar;
    QLabel* _tur;
};

class UltimateGorunum : public QWidget {
    Q_OBJECT
public:
    explicit UltimateGorunum(UltimateGorunumu& oyun, QWidget* ebeveyn = nullptr);

private:
    void _yenile();

    UltimateGorunumu& _oyun;
    TahtaKutusu* _tahta;
    QLabel* _koltuklar;
    QLabel* _skor;
};
