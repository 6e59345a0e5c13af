#pragma once

#include <QAbstractButton>
#include <QWidget>

#include <vector>

class KalemButon;
class QLabel;
class QVBoxLayout;
struct AyarTanimi;
struct OyunTanimi;

// The chosen game's settings, each stepped within its range, and the start.
// It shows the session's chosen game and writes every change into the
// session, which the room host sends to the joined devices as the lobby.
class OyunAyarEkrani : public QWidget {
    Q_OBJECT
public:
    // How long the "Hazır değil" message stays.
    static constexpr qint64 mesajSuresiMs = 4000;

    // One setting: its label, "−" or "◀", the value, "+" or "▶", and the range
    // below; a button whose proposal is off the range or its step is off.
    class AyarSatiri : public QWidget {
    public:
        explicit AyarSatiri(const AyarTanimi& tanim, QWidget* ebeveyn = nullptr);

        const AyarTanimi& tanim() const { return _tanim; }
        // The session's value, or the default when it holds none.
        qint64 deger() const;
        void yenile();

        QAbstractButton* azalt() const { return _azalt; }
        QAbstractButton* artir() const { return _artir; }
        QLabel* degerEtiketi() const { return _deger; }
        QLabel* aralikEtiketi() const { return _aralik; }

    private:
        void _oner(int yon);
        bool _gecerli(qint64 oneri) const;

        const AyarTanimi& _tanim;
        QAbstractButton* _azalt;
        QAbstractButton* _artir;
        QLabel* _deger;
        QLabel* _aralik;
    };

    explicit OyunAyarEkrani(QWidget* ebeveyn = nullptr);

    // The one start of a game on the host: refused with a message while a
    // connected joined player is not ready, else pushes the in-game page.
    static void baslat(QWidget* baglam);

    const std::vector<AyarSatiri*>& satirlar() const { return _satirlar; }
    KalemButon* baslatButonu() const { return _baslat; }

private:
    void _yenile();
    void _satirlariKur();

    const OyunTanimi* _oyun = nullptr;
    QLabel* _baslik;
    QVBoxLayout* _satirYerlesimi;
    std::vector<AyarSatiri*> _satirlar;
    QLabel* _insanUyarisi;
    QLabel* _sayiUyarisi;
    KalemButon* _baslat;
};
