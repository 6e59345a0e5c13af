#pragma once

#include "tema/boyayicilar/parti_boyayicilari.h"
#include "tema/ogeler/kare_sayaci.h"

#include <QWidget>

#include <vector>

class HafizaGorunumu;
class QLabel;

// The memory cards (drawn by HafizaBoyayici): every card flips (280 ms) when
// its face or owner changes.
// With sesli it ticks when a card turns up and drips when a pair is taken,
// whoever did it; with dokunulur a face-down card takes a tap on this
// device's turn while no pair is on show. The TV board view shows it without
// sound and taps.
class HafizaTahtasi : public QWidget {
    Q_OBJECT
public:
    HafizaTahtasi(HafizaGorunumu& oyun, bool sesli, bool dokunulur, QWidget* ebeveyn = nullptr);

    static constexpr int flipMs = 280;

    // The box of card i in the widget.
    QRectF kartKutusu(int i) const;
    // How far card i's flip has run, 1 at rest.
    double flip(int i) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;

private:
    void _dinle();
    void _kartlariGuncelle();
    void _adim(qint64 ms);
    int _bulunan() const;
    HafizaBoyayici _boyayici() const;

    HafizaGorunumu& _oyun;
    bool _sesli;
    bool _dokunulur;
    std::vector<HafizaBoyayici::Kart> _kartlar;
    int _acikSayisi;
    int _bulunanSayisi;
    qint64 _sonMs = 0;
    KareSayaci _sayac;
};

// The memory screen: the grid beside or above the panel with the turn line,
// the pairs found and the rule.
class HafizaGorunum : public QWidget {
    Q_OBJECT
public:
    explicit HafizaGorunum(HafizaGorunumu& oyun, QWidget* ebeveyn = nullptr);

private:
    HafizaGorunumu& _oyun;
    QLabel* _bulunan;
};
