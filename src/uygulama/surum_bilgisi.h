#pragma once

#include "altyapi/json.h"

#include <QString>

#include <optional>

// The installer of an offered build: its HTTPS address and its SHA-256
// digest, 64 lower-case hexadecimal digits.
struct GuncellemeDosyasi {
    QString url;
    QString sha256;
};

// A build the update manifest offers.
struct SurumBilgisi {
    // A build number written with a fraction or an exponent is read as a
    // double, which counts integers one by one only below 2^53 (there 2^53
    // and 2^53 + 1 read alike); one written as an integer is read exactly.
    static constexpr qint64 enBuyukKesirliSurum = (qint64(1) << 53) - 1;

    qint64 surum = 0;  // above 0
    QString ad;        // shown to the player
    QString notlar;    // release notes, "" when none
    GuncellemeDosyasi dosya;

    // The manifest's offer, or none when a rule fails: "surum" an integer in
    // 1..2^63 - 1 or a number with a fraction or an exponent whose integer
    // part is in 1..2^53 - 1, "windows" with an https "url" on the host
    // sunucu and a 64-digit hexadecimal "sha256", "ad" a text when present.
    static std::optional<SurumBilgisi> coz(const Json& manifest, const QString& sunucu);
};
