#pragma once

#include "ortak/karakter.h"
#include "ortak/karakter_poz.h"

#include <QWidget>

#include <array>

class HareketliKarakter;
class HareketSeridi;
class QLabel;
class QLineEdit;

// The character editor: the animated figure with the emote chips, the name,
// "Rastgele", one row per feature with arrows either side and "Kaydet",
// which writes the profile and closes the page. Leaving by back saves nothing.
class KarakterEkrani : public QWidget {
    Q_OBJECT
public:
    // Feature indexes in the order of their rows: gender first, the
    // background colour last.
    static constexpr std::array<int, 16> ozellikSirasi{13, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 12};

    explicit KarakterEkrani(QWidget* ebeveyn = nullptr);

    const Karakter& karakter() const { return _k; }
    QLineEdit* adAlani() const { return _ad; }
    HareketliKarakter* figur() const { return _figur; }
    HareketSeridi* seridi() const { return _seridi; }
    // The row of a feature (named "ozellik_<index>"), its value text.
    QWidget* satir(int ozellik) const { return _satirlar.at(std::size_t(ozellik)).kutu; }
    QString deger(int ozellik) const;

private:
    struct Satir {
        QWidget* kutu = nullptr;
        QLabel* deger = nullptr;
    };

    QWidget* satirYap(int ozellik);
    void degistir(int ozellik, int yon);
    void oyna(int pozIndeksi);
    void rastgele();
    void kaydet();
    void yenile();

    Karakter _k;
    KarakterPoz _poz = KarakterPoz::bekle;
    int _seq = 0;
    int _secili = 0;
    QLineEdit* _ad;
    HareketliKarakter* _figur;
    HareketSeridi* _seridi;
    std::array<Satir, 16> _satirlar;
};
