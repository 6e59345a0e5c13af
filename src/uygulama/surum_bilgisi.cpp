/*
 * Turns an update manifest into a SurumBilgisi, returning none at the first field that is missing,
 * mistyped or out of range. The version must be a number of at least 1. The Windows URL must parse
 * strictly as https on the given host, and the digest must be 64 hex characters, kept lowercased.
 * The notes are optional, and the display name falls back to one built from the version.
 */
#include "uygulama/surum_bilgisi.h"

#include <QUrl>

#include <cstdint>
#include <limits>

namespace {

bool onaltilik(const QString& metin)
{
    // Exactly 64 characters, each 0–9, a–f or A–F, the length of a SHA-256 digest in hex.
    if (metin.size() != 64)
        return false;
    for (const QChar c : metin) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')))
            return false;
    }
    return true;
}

}  // namespace

std::optional<SurumBilgisi> SurumBilgisi::coz(const Json& manifest, const QString& sunucu)
{
    if (!manifest.is_object())
        return std::nullopt;
    SurumBilgisi bilgi;

    const auto surum = manifest.find("surum");
    if (surum == manifest.end())
        return std::nullopt;
    // An integer as written (the reader keeps it exact in 64 bits; one
    // beyond them is no build number of ours), or a number cut to its
    // integer part.
    if (surum->is_number_unsigned() && surum->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    // Integers may reach qint64's maximum, while a fractional number is capped at
    // enBuyukKesirliSurum; either way the lower bound is 1.
    const qint64 enBuyuk = surum->is_number_integer() ? std::numeric_limits<qint64>::max() : enBuyukKesirliSurum;
    const std::optional<qint64> numara = jsonTamsayi(*surum, 1, enBuyuk);
    if (!numara)
        return std::nullopt;
    bilgi.surum = *numara;

    const auto windows = manifest.find("windows");
    if (windows == manifest.end() || !windows->is_object())
        return std::nullopt;
    const auto url = windows->find("url");
    const auto sha256 = windows->find("sha256");
    if (url == windows->end() || sha256 == windows->end())
        return std::nullopt;
    const std::optional<QString> adres = jsonMetin(*url);
    const std::optional<QString> ozet = jsonMetin(*sha256);
    if (!adres || !ozet)
        return std::nullopt;
    const QUrl cozulen(*adres, QUrl::StrictMode);
    // StrictMode refuses malformed input that tolerant parsing would repair. The host must equal
    // sunucu exactly, the same rule HttpsIstegi applies to every hop.
    if (!cozulen.isValid() || cozulen.scheme() != QLatin1String("https") || cozulen.host() != sunucu)
        return std::nullopt;
    if (!onaltilik(*ozet))
        return std::nullopt;
    // The address is kept as written; the digest is lowercased to match the lowercase hex
    // KurulumIndirmesi computes.
    bilgi.dosya = {*adres, ozet->toLower()};

    if (const auto notlar = manifest.find("notlar"); notlar != manifest.end() && notlar->is_object()) {
        if (const auto tr = notlar->find("tr"); tr != notlar->end() && !tr->is_null())
            bilgi.notlar = tr->is_string() ? *jsonMetin(*tr) : QString::fromStdString(jsonYaz(*tr));
    }

    const auto ad = manifest.find("ad");
    if (ad == manifest.end() || ad->is_null()) {
        // Without a name, version 42 is shown as "beta 42". A present name that jsonMetin can't
        // read rejects the whole manifest.
        bilgi.ad = QStringLiteral("beta ") + QString::number(bilgi.surum);
    } else {
        const std::optional<QString> metin = jsonMetin(*ad);
        if (!metin)
            return std::nullopt;
        bilgi.ad = *metin;
    }
    return bilgi;
}
