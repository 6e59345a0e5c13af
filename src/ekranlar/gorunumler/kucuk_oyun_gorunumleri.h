#pragma once

#include <QStringList>
#include <QWidget>

class AsmacaGorunumu;
class Mesaj;
class NoktaGorunumu;
class QKlavye;
class QLabel;
class TahtaKutusu;
class XoxGorunumu;

// The game areas of dots and boxes, tic-tac-toe and hangman. Each reads its
// game's view (the host's engine or a joined device's mirror alike), draws
// the board with the game's painter, sends a tap through the view's action
// and refreshes on the view's notifications. The small boards have no end
// animation, so bitisAnim changes nothing in them.

class NoktaGorunum : public QWidget {
    Q_OBJECT
public:
    NoktaGorunum(NoktaGorunumu& oyun, bool bitisAnim, QWidget* ebeveyn = nullptr);

private:
    void _yenile();

    NoktaGorunumu& _oyun;
    TahtaKutusu* _tahta;
    Mesaj* _mesaj;
    QLabel* _sira;
};

class XoxGorunum : public QWidget {
    Q_OBJECT
public:
    XoxGorunum(XoxGorunumu& oyun, bool bitisAnim, QWidget* ebeveyn = nullptr);

private:
    void _yenile();

    XoxGorunumu& _oyun;
    TahtaKutusu* _tahta;
    Mesaj* _mesaj;
    QLabel* _tur;
    QLabel* _sira;
    QLabel* _isaretler;
};

class AsmacaGorunum : public QWidget {
    Q_OBJECT
public:
    AsmacaGorunum(AsmacaGorunumu& oyun, bool bitisAnim, QWidget* ebeveyn = nullptr);

    // The tile side for a word of n letters.
    static int harfBoyu(int n);

private:
    class Harfler;
    void _yenile();
    bool _oynayabilir() const;

    AsmacaGorunumu& _oyun;
    TahtaKutusu* _daragaci;
    Mesaj* _mesaj;
    QLabel* _tur;
    QLabel* _sira;
    Harfler* _harfler;
    QKlavye* _klavye;
};
