#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

// Runs what the event loop has queued (channel answers and what they start).
inline void olaylariIsle()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

// Runs the event loop until the condition holds. The deadline only keeps a
// broken case from hanging; nothing is asserted on time.
inline bool bekle(const std::function<bool()>& kosul)
{
    QElapsedTimer sure;
    sure.start();
    while (!kosul() && sure.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return kosul();
}
