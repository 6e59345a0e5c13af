/*
 * Keeps the newest photos in a deque, oldest at the front; ekle appends and trims from the front,
 * and bul searches linearly by id.
 */
#include "yayin/foto_deposu.h"

#include "ag/protokol.h"

QString FotoDeposu::ekle(QByteArray jpeg)
{
    QString kimlik = rastgeleHex(8);
    _fotolar.emplace_back(kimlik, std::move(jpeg));
    // With enFazla 4, the fifth ekle drops the first picture, and its id no longer resolves.
    while (_fotolar.size() > enFazla)
        _fotolar.pop_front();
    return kimlik;
}

std::optional<QByteArray> FotoDeposu::bul(const QString& kimlik) const
{
    for (const auto& [k, jpeg] : _fotolar)
        if (k == kimlik)
            return jpeg;
    return std::nullopt;
}

std::deque<QString> FotoDeposu::kimlikler() const
{
    std::deque<QString> liste;
    for (const auto& foto : _fotolar)
        liste.push_back(foto.first);
    return liste;
}
