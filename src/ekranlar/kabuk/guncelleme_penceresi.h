#pragma once

#include "tema/ogeler/kartli_dialog.h"
#include "uygulama/surum_bilgisi.h"

#include <QPointer>

#include <optional>

class KurulumIndirmesi;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;

// The offer of a newer build: its name in the title, the release notes (both
// from the network, so shown as plain text), and "Sonra" beside "Güncelle".
// Updating shows the download's progress (running without a known length)
// and ends the program once the installer starts; an error is shown in red
// and the button offers "Tekrar dene". Only "Sonra" or Esc close it, also
// during a download, which they cancel; a tap beside the card does not.
class GuncellemePenceresi : public KartliDialog {
    Q_OBJECT
public:
    GuncellemePenceresi(const SurumBilgisi& bilgi, QWidget* ebeveyn = nullptr);

    // Opens over the window without blocking; the dialog deletes itself.
    void ac() { pencereninUstundeAc(); }

    const SurumBilgisi bilgi;

    bool mesgul() const { return _mesgul; }
    double ilerleme() const { return _ilerleme; }
    std::optional<QString> hata() const { return _hata; }

    QLabel* baslik() const { return _baslik; }
    // Null without release notes.
    QLabel* notlar() const { return _notlar; }
    QProgressBar* ilerlemeCubugu() const { return _cubuk; }
    QLabel* hataEtiketi() const { return _hataEtiketi; }
    QPushButton* sonraButonu() const { return _sonra; }
    QPushButton* guncelleButonu() const { return _guncelle; }

protected:
    void mousePressEvent(QMouseEvent*) override {}
    void resizeEvent(QResizeEvent*) override;

private:
    void guncelle();
    void yenile();
    void yerlestir();

    bool _mesgul = false;
    double _ilerleme = 0;
    std::optional<QString> _hata;
    QPointer<KurulumIndirmesi> _indirme;

    QLabel* _baslik;
    QScrollArea* _notAlani = nullptr;
    QLabel* _notlar = nullptr;
    QProgressBar* _cubuk;
    QLabel* _hataEtiketi;
    QPushButton* _sonra;
    QPushButton* _guncelle;
};
