#pragma once

#include "tema/ogeler/kare_sayaci.h"

#include <QWidget>

#include <vector>

class Avatar;
class TamdalGorunum;
class TamdalGorunumu;

// The phase panel of the Tamdal screen: what the round asks of this device
// by mode and phase (write a question, answer, score, choose an option, the
// answers and the gold they earned), with the move actions under it.
namespace tamdal_paneli {

// The panel for the screen's view and state; sigdir in the landscape layout
// of the multiple-choice mode, where the question and options stay beside
// the result grid.
QWidget* panel(TamdalGorunum& ekran, bool sigdir);

// Sends the own answer as typed; a refusal goes to the message bar.
void cevapGonder(TamdalGorunum& ekran);

}  // namespace tamdal_paneli

// The result grid of a multiple-choice question: the right seats first, by
// the gold they earned, their badges popping in one after another; the other
// seats greyed with a cross. The order is the one at creation; the gold
// follows the view.
class CoktanSonuc : public QWidget {
    Q_OBJECT
public:
    explicit CoktanSonuc(TamdalGorunumu& g, QWidget* ebeveyn = nullptr);

    // Time between two badges and the whole animation for this many right seats.
    static int adimMs(int dogruSayisi);
    static int sureMs(int dogruSayisi);

    const std::vector<int>& bilen() const { return _bilen; }
    const std::vector<int>& sira() const { return _sira; }
    int gecenMs() const { return _gecen; }
    // How far the badge of the seat at place i of bilen has popped in (0..~1.1).
    double rozetOlcegi(int i) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    QSize sizeHint() const override { return {300, heightForWidth(300)}; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    static double _avatarBoyu(int genislik);
    int _hucreYuksekligi(int genislik) const;
    void _avatarlariKur();

    TamdalGorunumu& _g;
    std::vector<int> _bilen;
    std::vector<int> _sira;
    int _adim;
    int _sure;
    int _gecen = 0;
    KareSayaci _sayac;
    std::vector<Avatar*> _avatarlar;
    double _avatarBoyuSon = 0;
};
