#pragma once

#include "tema/ogeler/kartli_dialog.h"

#include <functional>
#include <vector>

class TamdalGorunum;
class QWidget;

// The move actions under Tamdal's phase panel: climb, ride, draw, kick a
// rival or the door, go in. Each button calls one action of the view, and a
// button is enabled only when the view shows it can succeed.
namespace tamdal_eylemleri {

// The action row for the own seat k; outside the move phase a line about it.
QWidget* eylemler(TamdalGorunum& ekran, int k);

}  // namespace tamdal_eylemleri

// "Kime tekme?": one choice per seat in reach, with its cell. A choice closes
// the card and answers its seat; closing it otherwise answers nothing.
class TekmeHedefiDialogu : public KartliDialog {
    Q_OBJECT
public:
    TekmeHedefiDialogu(const std::vector<std::pair<int, QString>>& secenekler, std::function<void(int)> secildi,
                       QWidget* ebeveyn);

    void ac() { pencereninUstundeAc(); }
};
