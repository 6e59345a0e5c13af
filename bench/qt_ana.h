#pragma once

// main() for the benchmarks that need a Qt application: an event loop for
// sockets, fonts for painters, the data folder beside the program.

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <functional>

// Runs the registered benchmarks inside an application of type Uygulama;
// hazirla runs once the application exists.
template <typename Uygulama = QCoreApplication>
int qtIcindeCalistir(int argc, char** argv, const std::function<void()>& hazirla = {})
{
    Uygulama uygulama(argc, argv);
    if (hazirla)
        hazirla();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
