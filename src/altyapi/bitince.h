#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>

#include <type_traits>
#include <utility>

// Runs sonra on the UI thread once the future is done (with its result, when
// it has one), unless baglam went first: the watcher dies with it. (Qt 6.4's
// then(context, …) asserts when the context is gone by then.)
template <typename T, typename F>
void bitince(QFuture<T> is, QObject* baglam, F sonra)
{
    auto* izleyici = new QFutureWatcher<T>(baglam);
    QObject::connect(izleyici, &QFutureWatcherBase::finished, baglam, [izleyici, sonra = std::move(sonra)]() mutable {
        izleyici->deleteLater();
        if constexpr (std::is_void_v<T>)
            sonra();
        else
            sonra(izleyici->result());
    });
    izleyici->setFuture(is);
}
