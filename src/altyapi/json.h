#pragma once

#include <QString>
#include <QtGlobal>

#include <nlohmann/json.hpp>

#include <optional>

// Every wire map keeps its key order and exact 64-bit integers.
using Json = nlohmann::ordered_json;

inline void to_json(Json& j, const QString& metin)
{
    j = metin.toStdString();
}

inline void from_json(const Json& j, QString& metin)
{
    metin = QString::fromStdString(j.get<std::string>());
}

// A JSON number truncated toward zero and saturated to the 64-bit range;
// nullopt for anything that is not a number (NaN included).
std::optional<qint64> jsonTamsayi(const Json& deger);
// The same only when it lies in [enAz, enCok]: a value saturated at either
// end lies outside any narrower range.
std::optional<qint64> jsonTamsayi(const Json& deger, qint64 enAz, qint64 enCok);
// The same saturated further to the int range.
std::optional<int> jsonInt(const Json& deger);
// The same for a plain double.
qint64 tamsayiyaDoyur(double deger);

// The text of a JSON string; nullopt for any other type.
std::optional<QString> jsonMetin(const Json& deger);

// Compact JSON text; invalid UTF-8 is replaced rather than thrown on.
std::string jsonYaz(const Json& deger);
// The deepest nesting of arrays and objects that jsonOku takes. Copying,
// writing and comparing a value recurse once per level, so a deeper text
// from the network could exhaust the stack; no message or file of ours comes
// near it.
inline constexpr int jsonEnDerinlik = 64;
// The most keys one object may hold in what jsonOku takes. An object finds a
// key by walking its members, so reading n keys costs n²/2 comparisons: a
// cap keeps the cost of any text linear in its length. The widest map of
// ours (a game's state) has about fifty.
inline constexpr int jsonEnFazlaAnahtar = 64;

// Parses JSON text; nullopt when it is no valid JSON, nests deeper than
// jsonEnDerinlik or has an object of more than jsonEnFazlaAnahtar keys.
std::optional<Json> jsonOku(std::string_view metin);
