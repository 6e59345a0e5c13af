#pragma once

#include <QObject>

#include <functional>
#include <memory>

// The application's lifecycle states as the screens observe them.
enum class YasamDurumu { resumed, inactive, hidden, paused, detached };

// The lifecycle on a desktop: the application frame reports the states of its
// window here (active, inactive, hidden; closing is detached) and screens
// observe them. An observer that must finish work before the process ends
// (closing a hosted room) takes a hold while it is told and releases it when
// done; the frame waits for the holds, within its own bound.
class UygulamaYasami : public QObject {
    Q_OBJECT
public:
    static UygulamaYasami& ben();

    // Tells every observer; hepsiBitti runs once every hold taken meanwhile is
    // released, at once when none was taken.
    void bildir(YasamDurumu durum, std::function<void()> hepsiBitti = {});
    // Only while observers are told: a hold on the report. Call the answer once
    // when done; outside a report the answer does nothing.
    std::function<void()> bekletici();

signals:
    void degisti(YasamDurumu durum);

private:
    UygulamaYasami() = default;

    struct Bildirim;
    std::shared_ptr<Bildirim> _simdiki;
};
