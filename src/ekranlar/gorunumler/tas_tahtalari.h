#pragma once

#include "ekranlar/parcalar/tahta_animasyonlari.h"

#include <QWidget>

#include <optional>
#include <utility>

class DamaGorunumu;
class DegirmenGorunumu;
class Kayma;
class OlayTetik;
class QLabel;
class SatrancGorunumu;
class TahtaKutusu;

// The game areas of the boards whose pieces move, drawn by the stone
// painters: Turkish draughts, chess and nine men's morris. In draughts and
// chess a piece is selected by a tap and moved by a tap on one of its legal
// targets, only moves the view lists are sent. The selection is kept here but
// shown and used only on this device's turn while its cell may start a move.
// Pieces slide with a tick per cell of the move's king distance. In morris a
// tap goes to the engine's point (place, select, move or take); its stones
// slide for a fixed time.

class DamaGorunum : public QWidget {
    Q_OBJECT
public:
    explicit DamaGorunum(DamaGorunumu& oyun, QWidget* ebeveyn = nullptr);

    // The selection as the board shows it, -1 none.
    int gosterilenSecim() const;
    // The slide of a move of n cells (1..7), in milliseconds.
    static int kaymaSuresi(int n);
    // The card of a man crowned by the move from P to N, whose start and end
    // the view gives (none for anything else, or indexes off the board).
    static std::optional<ZarOlay> olayBul(const DamaGorunumu& oyun, const TahtaDegerleri& P,
                                          const TahtaDegerleri& N);

private:
    void _yenile();
    void _dokun(int hucre);

    DamaGorunumu& _oyun;
    int _secili = -1;
    TahtaKutusu* _tahta;
    Kayma* _kayma;
    OlayTetik* _olay;
    QLabel* _koltuklar;
    QLabel* _skor;
};

class SatrancGorunum : public QWidget {
    Q_OBJECT
public:
    explicit SatrancGorunum(SatrancGorunumu& oyun, QWidget* ebeveyn = nullptr);

    int gosterilenSecim() const;
    // The pawn move waiting for its promotion choice, shown on this device's
    // turn only.
    std::optional<std::pair<int, int>> gosterilenTerfi() const;
    static int kaymaSuresi(int n);
    // The move from bas to son is a pawn's to the first or last row.
    bool terfiMi(int bas, int son) const;

private:
    void _yenile();
    void _dokun(int hucre);
    void _terfiEt(const QString& harf);

    SatrancGorunumu& _oyun;
    int _secili = -1;
    std::optional<std::pair<int, int>> _terfi;
    TahtaKutusu* _tahta;
    Kayma* _kayma;
    QLabel* _koltuklar;
    QLabel* _skor;
    QWidget* _terfiKutusu;
};

class DegirmenGorunum : public QWidget {
    Q_OBJECT
public:
    explicit DegirmenGorunum(DegirmenGorunumu& oyun, QWidget* ebeveyn = nullptr);

    // What this device's turn asks for, "{ad}" standing for the player.
    QString istek() const;

private:
    void _yenile();

    DegirmenGorunumu& _oyun;
    TahtaKutusu* _tahta;
    Kayma* _kayma;
    QLabel* _elde;
    QLabel* _skor;
};
