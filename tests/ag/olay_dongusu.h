#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>

// Runs what the event loop has queued (channel answers and what they start).
inline void olaylariIsle()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

// Runs the event loop until the condition holds. The deadline only keeps a
// broken case from hanging; nothing is asserted on time.
inline bool bekle(const std::function<bool()>& kosul, int sinirMs = 20000)
{
    QElapsedTimer sure;
    sure.start();
    while (!kosul() && sure.elapsed() < sinirMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return kosul();
}

// Runs the event loop until kosul holds; false when it never did (a hang guard,
// not a timing check).
inline bool olanaKadarBekle(const std::function<bool()>& kosul, int enFazlaMs = 30000)
{
    QDeadlineTimer son(enFazlaMs);
    while (!kosul()) {
        if (son.hasExpired())
            return false;
        QEventLoop dongu;
        QTimer::singleShot(5, &dongu, &QEventLoop::quit);
        dongu.exec();
        // A socket deleted later from a loop nested deeper than this one would
        // wait for that loop to return; the program's own loop has no such depth.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}
