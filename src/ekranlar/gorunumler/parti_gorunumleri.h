#pragma once

#include "tema/boyayicilar/parti_boyayicilari.h"
#include "tema/ogeler/kare_sayaci.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <optional>
#include <set>
#include <vector>

class Akis;
class AmiralGorunumu;
class CizGorunumu;
class HafizaGorunumu;
class KalemButon;
class MakasGorunumu;
class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;
class TahtaKutusu;

// The board screens of the party games: memory cards, the rock-paper-scissors
// knockout, battleship and draw and guess, shown in the board-screen frame.
// Each reads its game's view (the host's engine or a joined device's mirror
// alike) and acts only through the view's actions. Every seat and index read
// from a view is checked against its list: a faulty host must not bring a
// joined device down.

// The memory cards (drawn by HafizaBoyayici): every card flips (280 ms) when
// its face or owner changes.
// With sesli it ticks when a card turns up and drips when a pair is taken,
// whoever did it; with dokunulur a face-down card takes a tap on this
// device's turn while no pair is on show. The TV board view shows it without
// sound and taps.
class HafizaTahtasi : public QWidget {
    Q_OBJECT
public:
    HafizaTahtasi(HafizaGorunumu& oyun, bool sesli, bool dokunulur, QWidget* ebeveyn = nullptr);

    static constexpr int flipMs = 280;

    // The box of card i in the widget.
    QRectF kartKutusu(int i) const;
    // How far card i's flip has run, 1 at rest.
    double flip(int i) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;

private:
    void _dinle();
    void _kartlariGuncelle();
    void _adim(qint64 ms);
    int _bulunan() const;
    HafizaBoyayici _boyayici() const;

    HafizaGorunumu& _oyun;
    bool _sesli;
    bool _dokunulur;
    std::vector<HafizaBoyayici::Kart> _kartlar;
    int _acikSayisi;
    int _bulunanSayisi;
    qint64 _sonMs = 0;
    KareSayaci _sayac;
};

// The memory screen: the grid beside or above the panel with the turn line,
// the pairs found and the rule.
class HafizaGorunum : public QWidget {
    Q_OBJECT
public:
    explicit HafizaGorunum(HafizaGorunumu& oyun, QWidget* ebeveyn = nullptr);

private:
    HafizaGorunumu& _oyun;
    QLabel* _bulunan;
};

// The knockout screen: the round, the own match (choice tiles while this
// device may choose, both choices once shown) and the table, rebuilt at
// every change of the view.
class MakasGorunum : public QWidget {
    Q_OBJECT
public:
    explicit MakasGorunum(MakasGorunumu& oyun, QWidget* ebeveyn = nullptr);

    int secimim() const { return _secimim; }

private:
    void _yenile();
    QString _gorunenDurum() const;
    QWidget* _macKarti();
    QWidget* _secimler();

    MakasGorunumu& _oyun;
    QScrollArea* _alan;
    // The choice tapped in this throw, -1 none; forgotten when the round,
    // phase, own seat or any score changes.
    int _secimim = -1;
    QString _anahtar;
    // What the column showed when it was last built.
    QString _gorunen;
};

// Battleship's phase chooser: the placement while a seat of this device
// still places (a fresh one for each placing seat), the waiting screen while
// others place, the battle once every fleet is down. A phase that stays is
// refreshed in place.
class AmiralGorunum : public QWidget {
    Q_OBJECT
public:
    explicit AmiralGorunum(AmiralGorunumu& oyun, QWidget* ebeveyn = nullptr);

    // The phase shown, as "yerlesim <seat>", "bekle" or "savas".
    const QString& evre() const { return _evre; }

private:
    void _sec();

    AmiralGorunumu& _oyun;
    QVBoxLayout* _yerlesim;
    QWidget* _icerik = nullptr;
    QString _evre;
    std::vector<bool> _bekleyenHazir;
};

// The placement of one seat's fleet: ships chosen by their chips, laid by a
// tap (shifted back inside the sea, never over another ship), lifted by a tap
// on them; shuffled, cleared, and sent by "Hazırım" once all five lie.
// Nothing leaves the device before "Hazırım".
class AmiralYerlesim : public QWidget {
    Q_OBJECT
public:
    static constexpr std::array<int, 5> boylar{5, 4, 3, 3, 2};

    AmiralYerlesim(AmiralGorunumu& oyun, int koltuk, QWidget* ebeveyn = nullptr);

    // The tap on a cell: lifts the ship there, or lays the selected one.
    void dokun(int hucre);
    const std::array<std::optional<std::vector<int>>, 5>& gemiler() const { return _gemiler; }
    std::optional<int> secili() const { return _secili; }
    const QString& hata() const { return _hata; }
    // Every cell of the ships laid.
    std::set<int> dolu() const;

private:
    std::optional<int> _gemiBul(int hucre) const;
    void _cipSec(int k);
    void _karistir();
    void _temizle();
    void _hazir();
    void _panelYenile();

    AmiralGorunumu& _oyun;
    int _koltuk;
    std::array<std::optional<std::vector<int>>, 5> _gemiler;
    std::optional<int> _secili = 0;
    bool _yonYatay = true;
    QString _hata;
    TahtaKutusu* _tahta;
    QLabel* _baslik;
    QVBoxLayout* _panel;
};

// The battle: one sea per seat, the own one with its ships; a sea the shooter
// may fire at now takes taps and says how many shots are left on it.
class AmiralSavas : public QWidget {
    Q_OBJECT
public:
    explicit AmiralSavas(AmiralGorunumu& oyun, QWidget* ebeveyn = nullptr);

    void yenile();
    // Seas per row: two seats side by side only when wide, else two a row.
    static int sutunSayisi(int koltuk, bool yatay);
    // Whether this device may shoot at the seat's sea now.
    bool hedefMi(int koltuk) const;

private:
    class Deniz;

    AmiralGorunumu& _oyun;
    std::vector<Deniz*> _denizler;
    QLabel* _haklar;
    QLabel* _skor;
};

// Draw and guess: the square canvas (the drawer's strokes on it while the
// round runs), the round and the word or its mask, the drawer's palette, the
// chat, and the guess field for the others.
class CizGorunum : public QWidget {
    Q_OBJECT
public:
    explicit CizGorunum(CizGorunumu& oyun, QWidget* ebeveyn = nullptr);

    // A guess is at most this long, as the host takes it.
    static constexpr int tahminSiniri = 40;

    // The canvas side for the area the screen gets.
    static int tuvalKenari(QSizeF alan);
    // A point on a canvas of the side as thousandths of it, clamped to its
    // edges.
    static std::pair<int, int> nokta(QPointF yer, qreal kenar);

    int renk() const { return _renk; }

protected:
    void resizeEvent(QResizeEvent* olay) override;

private:
    class Tuval;
    class Renk;

    void _yenile();
    void _maskeyiKoy(const QStringList& maske);
    void _sohbetYenile();
    void _gonder();
    bool _cizebilir() const;

    CizGorunumu& _oyun;
    int _renk = 0;
    Tuval* _tuval;
    QLabel* _turSatiri;
    QLabel* _kelime;
    Akis* _maske;
    QStringList _sonMaske;
    Akis* _palet;
    QVBoxLayout* _sohbet;
    QScrollArea* _sohbetAlani;
    std::vector<std::pair<int, QString>> _sohbetKopyasi;
    QLabel* _girisNotu;
    QWidget* _giris;
    QLineEdit* _tahmin;
    KalemButon* _gonderDugmesi;
};
