#pragma once

#include <functional>
#include <vector>

// A global slot that one subsystem fills and another calls. Every slot
// registers itself so tests can empty them all between cases.
class KancaKaydi {
public:
    static void hepsiniSifirla();

protected:
    KancaKaydi();
    virtual ~KancaKaydi();
    virtual void sifirla() = 0;

private:
    static std::vector<KancaKaydi*>& liste();
};

template <typename Imza>
class Kanca;

template <typename Donus, typename... Argumanlar>
class Kanca<Donus(Argumanlar...)> final : public KancaKaydi {
public:
    using Islev = std::function<Donus(Argumanlar...)>;

    void kur(Islev islev) { _islev = std::move(islev); }
    void sifirla() override { _islev = nullptr; }
    explicit operator bool() const { return static_cast<bool>(_islev); }
    // The caller tests the slot first; an empty slot is a caller's error.
    Donus operator()(Argumanlar... argumanlar) const { return _islev(std::forward<Argumanlar>(argumanlar)...); }

private:
    Islev _islev;
};
