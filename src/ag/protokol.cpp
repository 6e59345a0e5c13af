/*
 * Builds and reads the room's JSON text messages, each an object whose text "tip" names its kind.
 * It also supplies secure random hex and the size caps set on sockets.
 */
#include "ag/protokol.h"

#include <QRandomGenerator>
#include <QWebSocket>

namespace {

QRandomGenerator& _guvenli()
{
    return *QRandomGenerator::system();
}

}  // namespace

QString mesaj(const QString& tip, const Json& alanlar)
{
    Json m = Json::object();
    m["tip"] = tip;
    if (alanlar.is_object()) {
        // Fields are copied after "tip", so a "tip" key inside alanlar overwrites it.
        for (const auto& [anahtar, deger] : alanlar.items())
            m[anahtar] = deger;
    }
    return QString::fromStdString(jsonYaz(m));
}

std::optional<Json> mesajCoz(const QString& cerceve, qsizetype enUzun)
{
    // Length is checked in UTF-16 units before parsing, so an oversized frame is never parsed.
    if (cerceve.size() > enUzun)
        return std::nullopt;
    auto nesne = jsonOku(cerceve.toStdString());
    if (!nesne || !nesne->is_object())
        return std::nullopt;
    const auto tip = nesne->find("tip");
    if (tip == nesne->end() || !tip->is_string())
        return std::nullopt;
    return nesne;
}

std::optional<Json> mesajCoz(const QByteArray&)
{
    return std::nullopt;
}

QString rastgeleHex(int n)
{
    if (n <= 0)
        return {};
    QByteArray bayt(n, Qt::Uninitialized);
    // Each byte comes from the system generator; n = 4 gives 8 hex digits.
    for (char& b : bayt)
        b = static_cast<char>(_guvenli().bounded(256));
    return QString::fromLatin1(bayt.toHex());
}

void mesajSiniriKoy(QWebSocket& soket, quint64 enUzunBayt)
{
    soket.setMaxAllowedIncomingFrameSize(enUzunBayt);
    soket.setMaxAllowedIncomingMessageSize(enUzunBayt);
}
