#pragma once

#include "altyapi/zamanlayici.h"
#include "ekranlar/kabuk/uygulama_yasami.h"

#include <QString>
#include <QTime>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class KalemButon;
class QCheckBox;
class QLabel;
class QVBoxLayout;
class YayinOnizlemesi;

// Where the host sends the picture to a TV: the address a TV's browser
// opens, the DLNA renderers found, the live H.264 / MPEG-TS broadcast to the
// chosen one and the automatic TV delay; in the advanced form also a
// waiting-screen photo, a clocked live test, a TV delay test, the encoder's
// settings, the test streams and the statistics. The casting service does the
// work; this page drives it and, while no game runs, makes the broadcast's
// lobby frames from its own preview. The broadcast, the chosen TV and the
// settings stay with the service when the page goes.
class TvYayinEkrani : public QWidget {
    Q_OBJECT
public:
    // A frame waits at most this long for the preview to be drawn with it.
    static constexpr qint64 kareBeklemeSiniriMs = 250;
    // The frame period a live start sets.
    static constexpr qint64 canliPeriyotMs = 500;
    static constexpr qint64 senkronAdimiMs = 100;
    // How long the delay test's big text stays after its moment.
    static constexpr qint64 senkronGosterimMs = 6000;

    explicit TvYayinEkrani(bool gelismis = false, QWidget* ebeveyn = nullptr);
    ~TvYayinEkrani() override;

    const bool gelismis;

    bool testAcik() const { return _testAcik; }
    qint64 kareSayac() const { return _kareSayac; }
    qint64 periyotMs() const { return _periyotMs; }
    // This page's frame timer runs.
    bool kareZamanlayicisiCalisiyor() const { return _zamanlayici.aktif(); }
    // A live start or stop is under way: the live button waits for it.
    bool canliBekleniyor() const { return _canliBekleniyor; }
    const QString& senkronDurumu() const { return _senkronDurumu; }
    const std::optional<QString>& buyukYazi() const { return _buyukYazi; }
    // The statistics box's text, built from the casting service.
    QString istatistikMetni() const;

private:
    void _kur();
    QWidget* _gelismisBolum();
    void _yenile();
    void _cihazlariYenile();
    void _onizlemeyiYenile();

    // One lobby frame to the broadcast (live) or as a photo; bitti runs when
    // it is handed on or skipped.
    void _kareYolla(std::function<void()> bitti = {});
    void _cek(std::function<void()> bitti);
    void _canliDegistir();
    void _testDegistir();
    void _periyot(qint64 ms);
    void _senkronTesti();
    void _senkronAdimi(qint64 n, qint64 bitis);

    // A label and a chip per value; the chip of the current value is chosen.
    class SecenekSatiri;
    SecenekSatiri* _secenekSatiri(const QString& etiket, std::vector<qint64> degerler,
                                  std::function<qint64()> simdiki, std::function<QString(qint64)> degerEtiketi,
                                  std::function<void(qint64)> secilince);

    YasamDurumu _yasamDurumu = YasamDurumu::resumed;
    Sayac _zamanlayici;
    qint64 _kareSayac = 0;
    QTime _sonKareZamani;
    bool _testAcik = false;
    qint64 _periyotMs = 1000;
    qint64 _sonCekimMs = 0;
    bool _mesgul = false;
    std::optional<QString> _buyukYazi;
    QString _senkronDurumu;
    qint64 _senkronNo = 0;
    bool _senkronCalisiyor = false;
    Sayac _senkronSayaci;
    bool _canliBekleniyor = false;

    YayinOnizlemesi* _onizleme = nullptr;
    QLabel* _adres = nullptr;
    KalemButon* _ara = nullptr;
    QLabel* _cihazYok = nullptr;
    QVBoxLayout* _cihazlar = nullptr;
    QString _cihazOzeti;
    KalemButon* _testBaslat = nullptr;
    KalemButon* _testDurdur = nullptr;
    KalemButon* _canliBaslat = nullptr;
    KalemButon* _canliDurdur = nullptr;
    QCheckBox* _otomatik = nullptr;
    QLabel* _otomatikAlt = nullptr;
    QLabel* _senkronEtiketi = nullptr;
    QLabel* _istatistik = nullptr;
    KalemButon* _bitir = nullptr;
    std::vector<SecenekSatiri*> _secenekler;
};
