#pragma once

#include "tema/ogeler/kartli_dialog.h"

#include <QFuture>
#include <QHash>
#include <QStringList>

class KalemButon;
class QCheckBox;
class QLabel;
class QScrollArea;

// The rules of every game in a few Turkish sentences, shown once when a game
// opens (unless the player hid them for that game) and on demand.
namespace nasil_oynanir {

// Game id to its rule sentences, in the order shown.
const QHash<QString, QStringList>& kurallar();

// The preference that hides a game's rules: "kural_gizle_" + the id.
QString gizlemeAnahtari(const QString& oyunId);
// The stored flag; false when missing, not a flag, or unreadable.
bool kurallarGizliMi(const QString& oyunId);
// Stores the flag; a failure to write is ignored.
void kurallariGizle(const QString& oyunId, bool gizli);

// Shows the rules of the game over baglam's window and finishes when the
// dialog closes; finishes at once, showing nothing, for a game without
// rules, for hidden rules unless zorla, or when baglam is gone. With zorla
// the dialog offers no checkbox and stores nothing. The dialog closes, storing
// nothing, when baglam goes or its page leaves the navigator.
QFuture<void> nasilOynanirGoster(QWidget* baglam, const QString& oyunId, bool zorla = false);

}  // namespace nasil_oynanir

// The dialog itself: a cream card over a dimmed window with the title, the
// sentences (scrolling when they don't fit), the "don't show again" row and
// the pen button. Only the button (or its page leaving) closes it: a tap beside the card, Esc and
// the window's close do nothing.
class NasilOynanirDiyalogu : public KartliDialog {
    Q_OBJECT
public:
    NasilOynanirDiyalogu(const QString& oyunId, const QString& baslik, const QStringList& cumleler, bool zorla,
                         bool gizli, QWidget* ebeveyn = nullptr);

    // Opens over the window without blocking; the dialog deletes itself.
    void ac() { pencereninUstundeAc(); }

    bool gizli() const { return _gizli; }
    QLabel* baslik() const { return _baslik; }
    QList<QLabel*> cumleler() const { return _cumleler; }
    // The "don't show again" row and its box; null with zorla.
    QWidget* gizleSatiri() const { return _gizleSatiri; }
    QCheckBox* gizleKutusu() const { return _gizleKutusu; }
    KalemButon* buton() const { return _buton; }
    QScrollArea* kaydirma() const { return _kaydirma; }

    void reject() override;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void _yerlestir();

    QString _oyunId;
    bool _zorla;
    bool _gizli;
    QLabel* _baslik;
    QScrollArea* _kaydirma;
    QWidget* _cumleAlani;
    QList<QLabel*> _cumleler;
    QWidget* _gizleSatiri = nullptr;
    QCheckBox* _gizleKutusu = nullptr;
    KalemButon* _buton;
};
