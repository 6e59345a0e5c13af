#pragma once

#include "tema/ogeler/gezgin.h"
#include "tema/ogeler/kartli_dialog.h"

#include <QPointer>

class QPushButton;

// The close-room question that the background service may raise while a room
// runs, and the global key through which it finds the navigator.
namespace oda_kapatma {

// The one global key of the navigator: the application frame gives it its
// navigator; the close-room question reads it. Empty while no frame lives.
class GezginAnahtari {
public:
    Gezgin* gezgin() const { return _gezgin; }
    void bagla(Gezgin* gezgin) { _gezgin = gezgin; }

private:
    QPointer<Gezgin> _gezgin;
};

GezginAnahtari& gezginAnahtari();

// Asks "Oda kapatılsın mı?" over the navigator when a room is open on this
// device (the session hosts or takes part, or the room host still runs) and
// no such question is open yet; otherwise does nothing. "Odayı kapat" stops
// the room host, closes the session's room and goes back to the first page;
// when stopping fails, nothing else changes.
void odaKapatmaSor();

// True while the question is open or its answer is being carried out.
bool soruluyor();

// The question's card: title, text, "Vazgeç" and "Odayı kapat". Accepted
// means close; anything else (Vazgeç, Esc, a tap beside the card) does not.
class OdaKapatmaDialogu : public KartliDialog {
    Q_OBJECT
public:
    explicit OdaKapatmaDialogu(QWidget* ebeveyn);

    QPushButton* vazgecButonu() const { return _vazgec; }
    QPushButton* kapatButonu() const { return _kapat; }

    // Opens over the window without blocking; the dialog deletes itself.
    void ac() { pencereninUstundeAc(); }

private:
    QPushButton* _vazgec;
    QPushButton* _kapat;
};

}  // namespace oda_kapatma
