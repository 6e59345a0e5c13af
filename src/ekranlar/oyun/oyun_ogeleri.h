#pragma once

#include "tema/ogeler/tek_satir_yazi.h"

#include "tema/stil/tema.h"

#include <QAbstractButton>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class GeriButonu;
class OyunGorunumu;
class QHBoxLayout;
class QMenu;
class QPainter;
class QScrollArea;

// The pieces the in-game screen places around the game view. Each reads the
// view it is given; those that must follow the game listen to its notifier.

// What the timer badge shows: a bar over oran of the width (none for a
// finished saying round), red under a quarter of the turn time, and a text.
struct SureRozetiDurumu {
    double oran = 0;
    bool cubuk = true;
    bool kirmizi = false;
    QString metin;
    bool operator==(const SureRozetiDurumu&) const = default;
};

// The timer badge: 110 × 26, white, the time bar under the seconds left.
class SureRozeti : public QWidget {
    Q_OBJECT
public:
    explicit SureRozeti(const OyunGorunumu& gorunum, QWidget* ebeveyn = nullptr);

    static SureRozetiDurumu durum(const OyunGorunumu& gorunum);
    static void ciz(QPainter& p, const QRectF& kutu, const SureRozetiDurumu& durum);

    QSize sizeHint() const override { return {110, 26}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const OyunGorunumu& _gorunum;
};

// The game's title in the title font, scaled down (never up) so that all
// it paints fits its width: the slanted glyphs reach past their advance.
class UstBaslik : public QWidget {
    Q_OBJECT
public:
    explicit UstBaslik(const QString& metin, QWidget* ebeveyn = nullptr);

    const QString& metin() const { return _metin; }
    // The scale the text is drawn at in the current width, at most 1.
    qreal olcek() const;
    // What the text paints at full size, from the left of its ink (or its
    // start) to the right of its ink (or its advance), on its baseline.
    QRectF boyaliAlan() const { return _alan; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString _metin;
    QRectF _alan;
};

// The round help button: a cream circle with an ink ring and a question mark.
class YardimButonu : public QAbstractButton {
    Q_OBJECT
public:
    explicit YardimButonu(QWidget* ebeveyn = nullptr);
    QSize sizeHint() const override { return {40, 40}; }

protected:
    void paintEvent(QPaintEvent*) override;
};

// The top bar: back (geri: the screen turns it into its exit question), the
// game's title, the rules of the game and, while it runs, the timer badge.
class Ust : public QWidget {
    Q_OBJECT
public:
    Ust(OyunGorunumu& gorunum, std::function<void()> geri, QWidget* ebeveyn = nullptr);

    GeriButonu* geriButonu() const { return _geri; }
    YardimButonu* yardimButonu() const { return _yardim; }
    UstBaslik* baslik() const { return _baslik; }
    SureRozeti* sureRozeti() const { return _rozet; }

private:
    void _guncelle();

    OyunGorunumu& _gorunum;
    GeriButonu* _geri;
    UstBaslik* _baslik;
    YardimButonu* _yardim;
    SureRozeti* _rozet;
};

// The latest wrong answers as struck-through red chips, newest at the right
// end, where the strip opens. Holds 4 above a 32-high row.
class YanlisSerit : public QWidget {
    Q_OBJECT
public:
    static constexpr int enCok = 5;

    explicit YanlisSerit(const QStringList& yanlislar, QWidget* ebeveyn = nullptr);

    // The chips' texts from left to right.
    QStringList cipler() const;
    QScrollArea* kaydirma() const { return _kaydirma; }

private:
    QScrollArea* _kaydirma;
    QWidget* _sira;
};

// One seat's badge: the figure in the player's colour with the name and
// either hearts and score, Tamdal's cell or the score; a yellow border while
// the seat is to move. A seat the view has no player for shows nothing.
class OyuncuRozeti : public QWidget {
    Q_OBJECT
public:
    OyuncuRozeti(const OyunGorunumu& gorunum, int koltuk, QWidget* ebeveyn = nullptr);

    int koltuk() const { return _koltuk; }
    bool gecerli() const;
    bool siraIsareti() const;
    QString ad() const;
    QString ikinciSatir() const;
    // Out of lives in a heart game: drawn faded.
    bool soluk() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const OyunGorunumu& _gorunum;
    int _koltuk;
};

// The badges of every seat in seat order, scrolling sideways; follows the view.
class OyuncuSeridi : public QWidget {
    Q_OBJECT
public:
    explicit OyuncuSeridi(const OyunGorunumu& gorunum, QWidget* ebeveyn = nullptr);

    const std::vector<OyuncuRozeti*>& rozetler() const { return _rozetler; }

private:
    void _guncelle();

    const OyunGorunumu& _gorunum;
    QHBoxLayout* _sira;
    std::vector<OyuncuRozeti*> _rozetler;
};

// The round emote button; its menu lists the emotes and hands the chosen
// one's pose index to gonder.
class EmoteDugmesi : public QAbstractButton {
    Q_OBJECT
public:
    explicit EmoteDugmesi(std::function<void(int poz)> gonder, QWidget* ebeveyn = nullptr);

    QMenu* menu() const { return _menu; }
    QSize sizeHint() const override { return {60, 60}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::function<void(int)> _gonder;
    QMenu* _menu;
};

// Where an emote of this device goes: into the engine at once on the host
// (for the engine's own seat, else the seat to move), to the host through the
// room bridge's sender on a joined device; nowhere when neither exists.
std::function<void(int poz)> emoteGonderici(OyunGorunumu& gorunum);
