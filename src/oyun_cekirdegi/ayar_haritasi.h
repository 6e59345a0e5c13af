#pragma once

#include "altyapi/json.h"

#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

// Game settings, key to integer, kept in the order keys were first set: the
// settings screen and the lobby map list them in the game's own order.
class AyarHaritasi {
public:
    using Cift = std::pair<QString, qint64>;

    AyarHaritasi() = default;
    // A repeated key keeps its first place and its last value.
    AyarHaritasi(std::initializer_list<Cift> ciftler)
    {
        for (const auto& [anahtar, deger] : ciftler)
            ayarla(anahtar, deger);
    }

    std::optional<qint64> deger(const QString& anahtar) const
    {
        const auto it = _bul(anahtar);
        if (it == _ciftler.end())
            return std::nullopt;
        return it->second;
    }

    bool iceriyor(const QString& anahtar) const { return _bul(anahtar) != _ciftler.end(); }

    // Replaces the value in place, or appends a new key at the end.
    void ayarla(const QString& anahtar, qint64 deger)
    {
        const auto it = std::find_if(_ciftler.begin(), _ciftler.end(),
                                     [&](const Cift& c) { return c.first == anahtar; });
        if (it == _ciftler.end())
            _ciftler.emplace_back(anahtar, deger);
        else
            it->second = deger;
    }

    bool sil(const QString& anahtar)
    {
        const auto it = _bul(anahtar);
        if (it == _ciftler.end())
            return false;
        _ciftler.erase(it);
        return true;
    }

    bool bos() const { return _ciftler.empty(); }
    std::size_t boyut() const { return _ciftler.size(); }
    std::vector<Cift>::const_iterator begin() const { return _ciftler.begin(); }
    std::vector<Cift>::const_iterator end() const { return _ciftler.end(); }

    // Same keys with the same values; the order does not matter.
    friend bool operator==(const AyarHaritasi& a, const AyarHaritasi& b)
    {
        if (a.boyut() != b.boyut())
            return false;
        return std::all_of(a.begin(), a.end(),
                           [&](const Cift& c) { return b.deger(c.first) == c.second; });
    }

    // The "ayar" object of the lobby map, keys in order.
    Json json() const
    {
        Json m = Json::object();
        for (const auto& [anahtar, deger] : _ciftler)
            m[anahtar.toStdString()] = deger;
        return m;
    }

    // Entries whose value is a number, truncated to an integer; other entries
    // are skipped, and anything but an object gives an empty map.
    static AyarHaritasi jsondan(const Json& m)
    {
        AyarHaritasi sonuc;
        if (!m.is_object())
            return sonuc;
        for (const auto& [anahtar, deger] : m.items()) {
            if (const auto sayi = jsonTamsayi(deger))
                sonuc.ayarla(QString::fromStdString(anahtar), *sayi);
        }
        return sonuc;
    }

private:
    std::vector<Cift>::const_iterator _bul(const QString& anahtar) const
    {
        return std::find_if(_ciftler.begin(), _ciftler.end(),
                            [&](const Cift& c) { return c.first == anahtar; });
    }

    std::vector<Cift> _ciftler;
};
