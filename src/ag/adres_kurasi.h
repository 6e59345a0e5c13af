#pragma once

#include "altyapi/rastgele.h"

#include <QString>

#include <cstddef>
#include <list>
#include <map>
#include <optional>
#include <vector>

// Connections that wait (a room's to join, the HTTP server's for their
// request heads), kept per peer address in order of arrival, with the
// addresses grouped by how many they hold. At a cap one of them makes room
// for a newcomer: the oldest of an address drawn at random among those that
// hold the most, the newcomer counted with its own. Nothing an address did
// before counts and nobody can tell beforehand which one goes, so no
// sequence of openings steers the draw; the draw and every change cost the
// same however many wait.
template <typename T>
class AdresKurasi {
    struct Adres {
        std::list<T> bekleyenler;  // oldest first
        std::size_t kovaYeri = 0;  // its index in the bucket of its count
    };
    using AdresYeri = typename std::map<QString, Adres>::iterator;

public:
    // A waiting item's place, to take it out with.
    struct Yer {
        AdresYeri adres;
        typename std::list<T>::iterator oge;
    };

    Yer ekle(const QString& adres, T oge)
    {
        const AdresYeri a = _adresler.try_emplace(adres).first;
        if (!a->second.bekleyenler.empty())
            _kovadanAl(a);
        const auto yer = a->second.bekleyenler.insert(a->second.bekleyenler.end(), std::move(oge));
        _kovayaKoy(a);
        ++_toplam;
        return {a, yer};
    }

    void cikar(const Yer& yer)
    {
        const AdresYeri a = yer.adres;
        _kovadanAl(a);
        a->second.bekleyenler.erase(yer.oge);
        --_toplam;
        if (a->second.bekleyenler.empty())
            _adresler.erase(a);
        else
            _kovayaKoy(a);
    }

    int toplam() const { return _toplam; }

    // The address's waiting items, oldest first.
    const std::list<T>& bekleyenler(const QString& adres) const
    {
        static const std::list<T> bos;
        const auto a = _adresler.find(adres);
        return a == _adresler.end() ? bos : a->second.bekleyenler;
    }
    int sayi(const QString& adres) const { return static_cast<int>(bekleyenler(adres).size()); }

    // The item that makes room for a newcomer of yeniAdres; none when nothing waits.
    std::optional<T> cek(const QString& yeniAdres, Rastgele& kura) const
    {
        if (_kovalar.empty())
            return std::nullopt;
        const std::vector<AdresYeri>& enCok = _kovalar.back();
        // The newcomer's address, counted with it, when it holds any.
        const std::size_t kendi = bekleyenler(yeniAdres).size();
        const std::size_t yeniSayi = kendi > 0 ? kendi + 1 : 0;
        if (yeniSayi > _kovalar.size())
            return _adresler.find(yeniAdres)->second.bekleyenler.front();
        const bool esit = yeniSayi == _kovalar.size();
        const auto n = static_cast<std::size_t>(kura.sayi(static_cast<int>(enCok.size() + (esit ? 1 : 0))));
        return (n == enCok.size() ? _adresler.find(yeniAdres)->second : enCok[n]->second).bekleyenler.front();
    }

private:
    void _kovayaKoy(AdresYeri a)
    {
        const std::size_t sayi = a->second.bekleyenler.size();
        if (_kovalar.size() < sayi)
            _kovalar.resize(sayi);
        auto& kova = _kovalar[sayi - 1];
        a->second.kovaYeri = kova.size();
        kova.push_back(a);
    }
    void _kovadanAl(AdresYeri a)
    {
        auto& kova = _kovalar[a->second.bekleyenler.size() - 1];
        // The last one takes its index: the order stays the same on every platform.
        kova[a->second.kovaYeri] = kova.back();
        kova.back()->second.kovaYeri = a->second.kovaYeri;
        kova.pop_back();
        while (!_kovalar.empty() && _kovalar.back().empty())
            _kovalar.pop_back();
    }

    std::map<QString, Adres> _adresler;
    // [k - 1]: the addresses that hold k; the last one is never empty.
    std::vector<std::vector<AdresYeri>> _kovalar;
    int _toplam = 0;
};
