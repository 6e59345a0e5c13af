#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class OyunGorunumu;
class OyunMotoru;
class QLabel;
class UzakOyun;

// The in-game page. Without a mirror it makes the session's chosen game on
// this device, owns the engine and, in a room it hosts, hands it to the room
// bridge; with a mirror (a joined device) it shows the game the bridge owns.
// For now it says which game runs; the game views come later.
class OyunEkrani : public QWidget {
    Q_OBJECT
public:
    explicit OyunEkrani(UzakOyun* uzakOyun = nullptr, QWidget* ebeveyn = nullptr);
    ~OyunEkrani() override;

    // The engine or the mirror shown; none when the game could not be made.
    OyunGorunumu* gorunum() const;

private:
    void _motorKur();

    std::unique_ptr<OyunMotoru> _motor;
    QPointer<UzakOyun> _uzakOyun;
    // Decided once the page is built: the room may close before it is read.
    bool _host = false;
    QLabel* _baslik = nullptr;
    QLabel* _not = nullptr;
};
