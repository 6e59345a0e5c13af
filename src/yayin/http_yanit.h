#pragma once

#include <QByteArray>

#include <utility>
#include <vector>

// One complete HTTP response. It carries only the headers its handler sets,
// plus the length and "Connection: close" that frame it: the server answers
// one request per connection.
struct HttpYanit {
    int durum = 200;
    std::vector<std::pair<QByteArray, QByteArray>> basliklar;
    QByteArray govde;

    static HttpYanit bos(int durum);
    HttpYanit& baslik(QByteArray ad, QByteArray deger);

    // The bytes on the wire; a HEAD answer has the same head and no body.
    QByteArray yaz(bool sadeceBas) const;
};
