#pragma once

#include "tema/ogeler/kare_sayaci.h"
#include "tema/tamdal/tamdal_sahneleri.h"

#include <QString>
#include <QWidget>

#include <deque>
#include <optional>
#include <vector>

class TamdalGorunumu;
struct TamdalOlay;

// The animated Tamdal board. It reads the game only through its view (the
// host's engine or a joined device's mirror, which must outlive it) and never
// acts on it. Each game event that happens while it is shown becomes a timed
// job: a short scene in a frame over the board with its caption, then the
// token's movement; events from before it was first shown are never
// replayed. While any job runs, waits or a kicked token slides it holds the
// dice lock (ZarKilit) busy, so the engine's timed-out move phase waits for
// it. More than 7 jobs waiting behind one make that one play without its
// scene, so a long series catches up. With sesli false (the TV's copy) it
// plays no sound and behaves the same otherwise. Deleting it drops its jobs
// and frees the lock. The TV picture's copy holds the lock as well, so a
// timed-out move phase also waits for the TV.
class TamdalTahta : public QWidget {
    Q_OBJECT
public:
    TamdalTahta(TamdalGorunumu& g, bool sesli, QWidget* ebeveyn = nullptr);
    ~TamdalTahta() override;

    // A job runs or waits, a token slides or walks: the next frame differs.
    bool hareketli() const { return _hareketliMi; }
    // What the board shows now.
    const std::optional<TamdalIs>& aktifIs() const { return _aktifIs; }
    // The phase of the current job: 0 scene, 1 movement, 2 surprise pause.
    int asama() const { return _asama; }
    // The current job plays without its scene.
    bool hizli() const { return _hizli; }
    bool sahneGosteriliyor() const;
    int bekleyenIs() const { return int(_kuyruk.size()); }
    // Where each token is drawn, in cells along the path (61.6 inside the door).
    const std::vector<double>& gorunen() const { return _gorunen; }
    // The door caption while it shows, else "".
    QString kapiYazisi() const;

protected:
    void showEvent(QShowEvent* olay) override;
    void paintEvent(QPaintEvent* olay) override;

private:
    void _adim(qint64 gecenMs);
    void _sifirla(int n);
    void _hucreleriKopyala();
    double _gercek(int koltuk) const;
    bool _koltukVar(int koltuk) const;
    QString _ad(int koltuk) const;
    void _olaylariAl();
    void _olayAl(const TamdalOlay& olay);
    void _isIlerlet();
    void _isAl();
    void _sahneSesleri(int gecen);
    void _bitir();
    void _kutuluYazi(QPainter& p, const QString& metin, qreal merkezX, qreal y, bool alttan) const;

    TamdalGorunumu& _g;
    const bool _sesli;
    bool _hareketliMi = false;

    KareSayaci _t;
    qint64 _sonGecen = 0;
    int _zaman = 0;

    std::vector<double> _gorunen;
    std::vector<double> _hedef;
    std::vector<double> _yurume;
    std::vector<double> _hiz;
    std::vector<bool> _hareketli;
    std::vector<int> _arac;
    std::vector<double> _aracIlerleme;
    std::vector<bool> _cukurda;

    std::vector<int> _tuzak;
    std::vector<bool> _sandikAcik;
    std::vector<int> _sandikDeger;

    std::optional<int> _sonOlay;
    std::deque<TamdalIs> _kuyruk;
    std::optional<TamdalIs> _aktifIs;
    int _asamaBasi = 0;
    int _asama = 0;
    int _sesAdim = 0;
    bool _hizli = false;
    int _saskinKoltuk = -1;

    int _kayan = -1;
    double _kaymaBas = 0;
    double _kaymaSon = 0;
    int _kaymaZamani = 0;
    double _yukseklik = 0;

    int _kurban = -1;
    int _kurbanZamani = 0;
    int _kapici = -1;
    int _kapiZamani = 0;
    QString _kapiYazi;
    int _kapiYaziZamani = -100000;
};
