#pragma once

#include "tema/ogeler/kare_sayaci.h"

#include <QWidget>

#include <optional>

class Avatar;

// The small tile of one seat: the figure stands still in the seat's colour
// and plays an emote once when the seat sends one. A preset code (below 100)
// is just its round Avatar at 48.
class KarakterKutu : public QWidget {
    Q_OBJECT
public:
    KarakterKutu(qint64 kod, int renk, std::optional<int> poz, int seq, QWidget* ebeveyn = nullptr);
    ~KarakterKutu() override;

    // A rebuild: a different poz or seq cuts the running emote off and
    // starts the new one (or none) from 0.
    void ayarla(qint64 kod, int renk, std::optional<int> poz, int seq);

    // Milliseconds into the emote; -1 once it has ended.
    int hareketMs() const { return _hareketMs; }
    bool oynuyor() const;

    // The tile's picture at the origin: the figure in pose poz at ms.
    static void ciz(QPainter& p, qint64 kod, int renk, int pozIndeksi, int ms);

protected:
    void showEvent(QShowEvent* olay) override;
    void paintEvent(QPaintEvent* olay) override;

private:
    void _baslat();
    void gorunumuKur();

    qint64 _kod;
    int _renk;
    std::optional<int> _poz;
    int _seq;
    std::optional<KareSayaci> _sayac;
    int _hareketMs = 0;
    bool _gosterildi = false;
    Avatar* _avatar = nullptr;
};
