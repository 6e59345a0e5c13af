/*
 * Turns an HttpYanit into wire bytes: a status line with a reason phrase, the handler's headers in
 * order, a content-length only when none was set, then "connection: close"; for HEAD the body is
 * left out.
 */
#include "yayin/http_yanit.h"

namespace {

QByteArray durumMetni(int durum)
{
    switch (durum) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 411: return "Length Required";
    case 413: return "Content Too Large";
    case 431: return "Request Header Fields Too Large";
    case 503: return "Service Unavailable";
    // Codes not listed here, such as 403, still go out, with "Unknown" as their reason.
    default: return "Unknown";
    }
}

}  // namespace

HttpYanit HttpYanit::bos(int durum)
{
    HttpYanit yanit;
    yanit.durum = durum;
    return yanit;
}

HttpYanit& HttpYanit::baslik(QByteArray ad, QByteArray deger)
{
    basliklar.emplace_back(std::move(ad), std::move(deger));
    return *this;
}

QByteArray HttpYanit::yaz(bool sadeceBas) const
{
    QByteArray cikti = "HTTP/1.1 " + QByteArray::number(durum) + ' ' + durumMetni(durum) + "\r\n";
    bool uzunlukVar = false;
    for (const auto& [ad, deger] : basliklar) {
        cikti += ad + ": " + deger + "\r\n";
        // Compared ignoring case, so a handler's "Content-Length" replaces the automatic one.
        uzunlukVar = uzunlukVar || ad.compare("content-length", Qt::CaseInsensitive) == 0;
    }
    if (!uzunlukVar)
        cikti += "content-length: " + QByteArray::number(govde.size()) + "\r\n";
    cikti += "connection: close\r\n\r\n";
    if (!sadeceBas)
        cikti += govde;
    return cikti;
}
