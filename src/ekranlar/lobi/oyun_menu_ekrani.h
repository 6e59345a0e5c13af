#pragma once

#include "oyun_cekirdegi/oyuncu.h"

#include <QAbstractButton>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class QPainter;
class SvgResim;
struct OyunTanimi;

// Whether the seated players can play a game, and why not.
struct OyunUygunlugu {
    int n = 0;      // seated players
    int insan = 0;  // seated players that are not bots
    bool sayiUygun = false;
    bool insanUygun = false;
    // "Yalnız 2 kişiyle oynanır (şu an 3)" / "2–4 kişiyle oynanır (şu an 5)"
    QString sayiMetni;

    bool uygun() const { return sayiUygun && insanUygun; }
    static OyunUygunlugu hesapla(const OyunTanimi& oyun, const OyuncuListesi& oyuncular);
};

// The host's menu of the catalogue's games in their three groups: a card per game,
// greyed with its reason when the seated players can't play it. A tap
// chooses the game and opens its settings.
class OyunMenuEkrani : public QWidget {
    Q_OBJECT
public:
    struct Grup {
        QString ad;
        QStringList oyunlar;
    };
    // The menu's groups in order; each lists the games whose catalogue entry
    // names it, in catalogue order.
    static const std::vector<Grup>& oyunGruplari();

    // From this window width on the grid has four columns, else two.
    static constexpr int genisEsigi = 700;

    // The picture "assets/oyun_ikon/<ikon>.svg", decoded once; nullptr when
    // it is missing or no valid SVG.
    static std::shared_ptr<const SvgResim> ikon(const QString& ad);

    // One game: icon, title, players text and at most one red reason, in an
    // outlined box; drawn at 0.6 opacity and deaf to taps when not playable.
    class OyunKart : public QAbstractButton {
    public:
        explicit OyunKart(const OyunTanimi& oyun, QWidget* ebeveyn = nullptr);

        const OyunTanimi& oyun() const { return _oyun; }
        // Reads the session's players again.
        void yenile();
        // The red line under the texts, empty when the game can be played.
        const QString& uyari() const { return _uyari; }
        qreal opaklik() const;

    protected:
        void paintEvent(QPaintEvent*) override;

    private:
        void _ciz(QPainter& p) const;

        const OyunTanimi& _oyun;
        QString _uyari;
    };

    explicit OyunMenuEkrani(QWidget* ebeveyn = nullptr);

    int sutunSayisi() const;
    std::vector<OyunKart*> kartlar() const { return _kartlar; }

protected:
    void resizeEvent(QResizeEvent* olay) override;

private:
    void _izgaralariAyarla();

    std::vector<OyunKart*> _kartlar;
    class Izgara;
    std::vector<Izgara*> _izgaralar;
};
