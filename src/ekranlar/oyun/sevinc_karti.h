#pragma once

#include "ekranlar/oyun/sureli_katman.h"
#include "ortak/karakter_poz.h"


#include <optional>

class OyunGorunumu;

// The card over the play area for one seat: the player's figure cheering
// (a right answer), sad (a wrong one) or playing an emote, with a label in the
// player's colour. It pops in, fades out at the end of its time and ignores
// taps. It fills the area it is laid over and paints only the figure and label.
class SevincKarti : public SureliKatman {
    Q_OBJECT
public:
    SevincKarti(const OyunGorunumu& gorunum, int koltuk, std::optional<int> emotePoz, bool uzgun,
                QWidget* ebeveyn = nullptr);

    int koltuk() const { return _koltuk; }

    // An emote's length; 1900 for a pose that is no emote.
    static int emoteSuresi(int poz);
    // The pose an emote card shows: the emote's second pose, else its first;
    // the cheer for a pose that is no emote.
    static KarakterPoz emoteGorsel(int poz);
    // The emote's sentence for the name; the cheer's for a pose that is no emote.
    static QString emoteYazi(const QString& ad, int poz);

    // The label's text and the figure's pose of a card.
    static QString yazi(const QString& ad, std::optional<int> emotePoz, bool uzgun);
    static KarakterPoz poz(std::optional<int> emotePoz, bool uzgun);

    // The card over an area of this size at elapsed ms of a card lasting
    // sure ms; nothing for a seat without a player.
    static void ciz(QPainter& p, QSizeF alan, const OyunGorunumu& g, int koltuk, std::optional<int> emotePoz,
                    bool uzgun, int ms, int sure);

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    const OyunGorunumu& _g;
    int _koltuk;
    std::optional<int> _emotePoz;
    bool _uzgun;
};
