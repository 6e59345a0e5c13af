#pragma once

#include <QtGlobal>

#include <optional>
#include <utility>
#include <vector>

// The random source of engines and bots. Its own generator and bounded draw
// make a seeded run give the same results on every platform and library.
class Rastgele {
public:
    // Seeded by the platform, or from the test seed sequence when one is set.
    Rastgele();
    explicit Rastgele(quint64 tohum);

    void tohumla(quint64 tohum);

    // Uniform in 0 .. ust-1; 0 when ust is 0 or less.
    int sayi(int ust);
    // Uniform in [0, 1).
    double kesir();
    // A fair coin.
    bool mantik();
    quint64 ham();

    template <typename T>
    void karistir(std::vector<T>& liste)
    {
        for (int i = static_cast<int>(liste.size()); i > 1; --i)
            std::swap(liste[static_cast<std::size_t>(i - 1)], liste[static_cast<std::size_t>(sayi(i))]);
    }

    // Tests make every generator built without a seed reproducible: each takes
    // the next seed of a sequence that starts here. nullopt goes back to the platform.
    static void testTohumu(std::optional<quint64> baslangic);

private:
    quint64 _durum[4];
};
