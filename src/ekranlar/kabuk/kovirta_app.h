#pragma once

#include "altyapi/zamanlayici.h"
#include "ekranlar/kabuk/uygulama_yasami.h"

#include <QWidget>

class Gezgin;

// The application frame: the program's one window with the paper theme, the
// title "Kovirta" and the one navigator, whose first page is always the
// opening screen. It maps its window to the application lifecycle: closing it
// is `detached`, and the window waits for the observers' work (closing a
// hosted room) at most kapanisSiniriMs before it really closes.
class KovirtaApp : public QWidget {
    Q_OBJECT
public:
    static constexpr qint64 kapanisSiniriMs = 2000;

    explicit KovirtaApp(QWidget* ebeveyn = nullptr);

    Gezgin* gezgin() const { return _gezgin; }
    bool kapaniyor() const { return _kapaniyor; }

    // For a host that puts the frame in a window of its own and shows that
    // window later (the runner): until barindiriciGosterdi, no paint counts
    // as the first frame on screen, whatever visibility Qt gives the frame
    // (on Windows the host is a native parent Qt doesn't know of, so the
    // frame is a shown top-level to it).
    void barindiriciGizli();
    // The host's window is on screen: the frame is painted again, and that
    // paint is its first frame.
    void barindiriciGosterdi();

signals:
    // Once, after the window's first frame has been painted on screen.
    void ilkKareCizildi();
    // When a close has been accepted, so a window that hosts the frame can
    // close in turn.
    void kapandi();

protected:
    void closeEvent(QCloseEvent* olay) override;
    void paintEvent(QPaintEvent*) override;

private:
    void kapanisiBitir();

    Gezgin* _gezgin;
    // The application starts resumed; only changes are reported.
    YasamDurumu _yasam = YasamDurumu::resumed;
    bool _ilkKare = false;
    bool _barindiriciGizli = false;
    bool _kapaniyor = false;
    bool _kapanabilir = false;
    Sayac _kapanisSiniri;
};
