#pragma once

#include "tema/ogeler/kare_sayaci.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class AmiralGorunumu;
class CizGorunumu;
class HafizaGorunumu;
class KalemButon;
class MakasGorunumu;
class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;
class TahtaKutusu;

// The board screens of the party games: memory cards, the rock-paper-scissors
// knockout, battleship and draw and guess, shown in the board-screen frame.
// Each reads its game's view (the host's engine or a joined device's mirror
// alike) and acts only through the view's actions. Every seat and index read
// from a view is checked against its list: a faulty host must not bring a
// joined device down.

// The memory cards: a grid of `sutun` columns, face-down cards light blue
// with "?", turned cards showing their avatar, taken pairs framed in the
// finder's colour. Every card flips (280 ms) when its face or owner changes.
// With sesli it ticks when a card turns up and drips when a pair is taken,
// whoever did it; with dokunulur a face-down card takes a tap on this
// device's turn while no pair is on show. The TV board view shows it without
// sound and taps.
class HafizaTahtasi : public QWidget {
    Q_OBJECT
public:
    HafizaTahtasi(HafizaGorunumu& oyun, bool sesli, bool dokunulur, QWidget* ebeveyn = nullptr);

    static constexpr int aralik = 6;
    static constexpr int flipMs = 280;

    // The card side for n cards in the columns within the area; 0 when there
    // is nothing to draw (no cards, no columns).
    static qreal kartBoyu(int n, int sutun, QSizeF alan);
    // The card under a point of the widget, none between or beside the cards.
    std::optional<int> kartBul(QPointF yer) const;
    // The box of card i in the widget.
    QRectF kartKutusu(int i) const;
    // How far card i's flip has run, 1 at rest.
    double flip(int i) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;

private:
    struct Kart {
        int yuz = -1;
        int sahip = -1;
        int eskiYuz = -1;
        int eskiSahip = -1;
        double t = 1;
    };

    void _dinle();
    void _kartlariGuncelle();
    void _adim(qint64 ms);
    void _kartCiz(QPainter& p, QRectF kutu, int yuz, int sahip, double olcekX) const;
    int _bulunan() const;

    HafizaGorunumu& _oyun;
    bool _sesli;
    bool _dokunulur;
    std::vector<Kart> _kartlar;
    int _acikSayisi;
    int _bulunanSayisi;
    qint64 _sonMs = 0;
    KareSayaci _sayac;
};

// The memory screen: the grid beside or above the panel with the turn line,
// the pairs found and the rule.
class HafizaEkrani : public QWidget {
    Q_OBJECT
public:
    explicit HafizaEkrani(HafizaGorunumu& oyun, QWidget* ebeveyn = nullptr);

private:
    HafizaGorunumu& _oyun;
    QLabel* _bulunan;
};

// One rock-paper-scissors choice (0 rock, 1 paper, 2 scissors) as a square
// icon.
class MakasIkon : public QWidget {
    Q_OBJECT
public:
    MakasIkon(int secim, int boyut, QWidget* ebeveyn = nullptr);

    int secim() const { return _secim; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int _secim;
};

// The knockout's table as the view has it now: one row per match of the
// round, the byes and the seats out. Every size is multiplied by olcek (1 on
// a device, larger on the TV).
class MakasTablo : public QWidget {
    Q_OBJECT
public:
    MakasTablo(const MakasGorunumu& oyun, qreal olcek, QWidget* ebeveyn = nullptr);

    // The matches of the round as (seat, opponent), the lower seat first;
    // opponents outside the seat list are left out.
    static std::vector<std::pair<int, int>> maclar(const MakasGorunumu& oyun);
};

// The knockout screen: the round, the own match (choice tiles while this
// device may choose, both choices once shown) and the table, rebuilt at
// every change of the view.
class MakasEkrani : public QWidget {
    Q_OBJECT
public:
    explicit MakasEkrani(MakasGorunumu& oyun, QWidget* ebeveyn = nullptr);

    int secimim() const { return _secimim; }

private:
    void _yenile();
    QWidget* _macKarti();
    QWidget* _secimler();

    MakasGorunumu& _oyun;
    QScrollArea* _alan;
    // The choice tapped in this throw, -1 none; forgotten when the round,
    // phase, own seat or any score changes.
    int _secimim = -1;
    QString _anahtar;
};
