#pragma once

#include "altyapi/zamanlayici.h"

#include <QWidget>

class QLabel;

// The transient message bar at the bottom of the window: one text at a time
// on the inverse surface, gone after its time. Each window has one, made on
// first use.
class MesajCubugu : public QWidget {
    Q_OBJECT
public:
    // Replaces whatever bar the window of baglam shows with this text for ms.
    static void goster(QWidget* baglam, const QString& metin, qint64 ms);
    // Hides the bar of the window of baglam at once.
    static void gizle(QWidget* baglam);
    // The window's bar, nullptr before its first text.
    static MesajCubugu* bul(QWidget* baglam);

    QString metin() const;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void paintEvent(QPaintEvent*) override;

private:
    explicit MesajCubugu(QWidget* pencere);
    void yerlestir();

    QLabel* _etiket;
    Sayac _sure;
};
