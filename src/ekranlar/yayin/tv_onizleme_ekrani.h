#pragma once

#include "altyapi/zamanlayici.h"
#include "tv/ekran_disi_cizici.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <vector>

class OyunMotoru;
class QProgressBar;
class QScrollArea;
class Cip;

// The TV picture on the device itself, without a TV and without a real game:
// the lobby of the real session and eight prepared moments of word games,
// dots and boxes and the start-player wheel, each chosen by its chip. The
// sample engines are built on the first turn after the page is shown and
// stopped at once (disposed: no timer of theirs runs), so a sample shows the
// same moment whenever it is chosen; the spinning wheel's time is the page's.
class TvOnizlemeEkrani : public QWidget {
    Q_OBJECT
public:
    static constexpr int ornekSayisi = 9;
    static constexpr int carkOrnegi = 7;
    static constexpr int durmusCarkOrnegi = 8;
    static constexpr qint64 carkAdimiMs = 100;
    // Past the end of the wheel's plan: it stands on its seat.
    static constexpr int durmusCarkMs = 4400;
    // The width the scene is drawn at, as for the TV page.
    static constexpr int resimGenisligi = 1280;

    explicit TvOnizlemeEkrani(QWidget* ebeveyn = nullptr);
    ~TvOnizlemeEkrani() override;

    static const QStringList& ornekAdlari();

    bool hazir() const { return _hazir; }
    int secili() const { return _secili; }
    int carkMs() const { return _carkMs; }
    // The engine behind a sample (1 to 8); nullptr before the samples are
    // built and for the lobby.
    OyunMotoru* motor(int ornek) const;
    // The chosen scene as drawn last; null before the samples are built.
    const QImage& resim() const { return _resim; }
    void sec(int ornek);

    class Resim;

private:
    void _kur();
    void _ornekleriKur();
    void _yenile();
    void _seciliCipiGoster();
    QWidget* _sahne() const;

    // The distinct engines, and which one each sample shows.
    std::vector<std::unique_ptr<OyunMotoru>> _sahipler;
    std::vector<OyunMotoru*> _motorlar;
    bool _hazir = false;
    int _secili = 0;
    int _carkMs = 0;
    qint64 _carkBasi = 0;
    Sayac _zamanlayici;
    Sayac _kurulum;

    EkranDisiCizici _cizici;
    QImage _resim;
    std::vector<Cip*> _cipler;
    QScrollArea* _cipKaydirma;
    QProgressBar* _yukleniyor;
    Resim* _resimOgesi;
};
