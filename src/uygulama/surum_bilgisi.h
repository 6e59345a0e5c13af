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
    // Beyond 2^53 a JSON number no longer counts builds one by one.
    static constexpr qint64 enBuyukSurum = qint64(1) << 53;

    qint64 surum = 0;  // above 0
    QString ad;        // shown to the player
    QString notlar;    // release notes, "" when none
    GuncellemeDosyasi dosya;

    // The manifest's offer, or none when a rule fails: "surum" a number whose
    // integer part is in 1..2^53, "windows" with an https "url" on the host
    // sunucu and a 64-digit hexadecimal "sha256", "ad" a text when present.
    static std::optional<SurumBilgisi> coz(const Json& manifest, const QString& sunucu);
};
