#pragma once

#include "tema/stil/tema.h"

#include <initializer_list>

class QLabel;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// Pieces the party games' views share. Those views read their game's view
// (the host's engine or a joined device's mirror alike) and act only through
// the view's actions; every seat and index read from a view is checked
// against its list, as a faulty host must not bring a joined device down.
namespace parti_ogeleri {

// A text label with an object name, by which tests and the dump find it.
QLabel* adliEtiket(const QString& ad, const QString& metin, const tema::YaziStili& stil,
                   Qt::Alignment hiza = Qt::AlignLeft);

// Replaces the scroll area's content, deleting the old one later: a rebuild
// may be asked from inside a click on the old content.
void icerikDegistir(QScrollArea* alan, QWidget* yeni);

// A column of the panel's widgets at their natural heights, kept to the top;
// with yerlesim, its layout is handed out there and nothing is kept below.
QWidget* panelSutunu(std::initializer_list<QWidget*> ogeler, QVBoxLayout** yerlesim = nullptr);

}  // namespace parti_ogeleri
