#pragma once

#include <QWidget>

#include <array>
#include <optional>
#include <set>
#include <vector>

class AmiralGorunumu;
class QLabel;
class QVBoxLayout;
class TahtaKutusu;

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
