#pragma once

// A window that paints at most four times a second of real time, as a slow
// device does: on a clock running many times faster, or a virtual one, its
// animations would otherwise repaint it as fast as the processor allows.
// What a paint would show is only delayed; a grab renders it anew.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class BoyamaSiniri : public QObject {
public:
    explicit BoyamaSiniri(QWidget* pencere)
        : _pencere(pencere)
    {
        _pencere->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        if (nesne != _pencere || olay->type() != QEvent::UpdateRequest || _geciyor)
            return false;
        if (_son.isValid() && _son.elapsed() < _aralikMs) {
            // Qt asks once until its request is served: it is served later.
            if (!_bekliyor) {
                _bekliyor = true;
                QTimer::singleShot(_aralikMs - int(_son.elapsed()), this, [this] { _boya(); });
            }
            return true;
        }
        _son.start();
        return false;
    }

private:
    void _boya()
    {
        _bekliyor = false;
        if (!_pencere)
            return;
        _son.start();
        _geciyor = true;
        QEvent istek(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(_pencere, &istek);
        _geciyor = false;
    }

    QPointer<QWidget> _pencere;
    static constexpr int _aralikMs = 250;
    QElapsedTimer _son;
    bool _bekliyor = false;
    bool _geciyor = false;
};
