#pragma once

#include "altyapi/zamanlayici.h"
#include "tema/boyayicilar/cark_plani.h"

#include <QWidget>

class Avatar;
class CizgiKutu;
class OyunGorunumu;
class QLabel;
class QVBoxLayout;
class TekSatirYazi;

// The start-player wheel: the seats light up one after the other, slower and
// slower, and stop on the seat the engine drew, with a tick at every change
// of seat. It steps through the same plan as the TV picture, one timer per step.
class CarkEkrani : public QWidget {
    Q_OBJECT
public:
    explicit CarkEkrani(const OyunGorunumu& gorunum, QWidget* ebeveyn = nullptr);

    const CarkPlani& plan() const { return _plan; }
    int indeks() const { return _indeks; }
    bool durdu() const { return _durdu; }
    // The seat highlighted now.
    int koltuk() const;
    // The name and avatar sizes of a window lower than 500 are the small ones.
    bool kucuk() const { return _kucuk; }

protected:
    void resizeEvent(QResizeEvent* olay) override;
    void showEvent(QShowEvent* olay) override;

private:
    void _ileri();
    void _goster();
    void _boyutlariAyarla();

    const OyunGorunumu& _gorunum;
    CarkPlani _plan;
    int _indeks = 0;
    bool _durdu = false;
    Sayac _zamanlayici;
    bool _kucuk = false;

    QLabel* _ust;
    TekSatirYazi* _ad;
    CizgiKutu* _kutu;
    QVBoxLayout* _avatarYeri;
    Avatar* _avatar = nullptr;
    QLabel* _basliyor;
};
