#pragma once

#include <QObject>

#include <functional>

// The base of every observable object: screens listen to degisti() and rebuild.
// After dispose() nothing is announced any more, so late timers stay silent.
class DegisimBildirici : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void notifyListeners();
    virtual void dispose();
    bool kapandi() const { return _kapandi; }

    // A listener that lives as long as baglam does.
    QMetaObject::Connection dinle(QObject* baglam, std::function<void()> dinleyici);

signals:
    void degisti();

private:
    bool _kapandi = false;
};
