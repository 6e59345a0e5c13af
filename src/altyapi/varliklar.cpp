/*
 * Resolves the shipped data files below one root folder and reads them. The root is the
 * KOVIRTA_VERI environment variable if set. Otherwise it is a data folder beside the executable,
 * when an application object exists and the folder is there. Failing both, it is the build-time
 * KOVIRTA_VERI_DIZINI. Every lookup goes through dosyaYolu, which returns empty for paths
 * guvenliYol rejects, so oku, metinOku and var give nothing for them.
 */
#include "altyapi/varliklar.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

bool guvenliYol(const QString& yol)
{
    // Empty paths, rooted paths, backslashes and embedded NUL characters are refused; for example,
    // "/etc/x" and "a\\b" both give false.
    if (yol.isEmpty() || yol.startsWith(QLatin1Char('/')) || yol.contains(QLatin1Char('\\')) || yol.contains(QChar(0)))
        return false;
    const auto parcalar = yol.split(QLatin1Char('/'));
    for (const auto& parca : parcalar) {
        // Any "." or ".." part fails, so "ses/../x" is refused even though it would resolve inside
        // the root.
        if (parca == QLatin1String("..") || parca == QLatin1String("."))
            return false;
    }
    return true;
}

}  // namespace

Varliklar& Varliklar::ben()
{
    static auto* tek = new Varliklar;
    return *tek;
}

Varliklar::Varliklar()
{
    const QByteArray ortam = qgetenv("KOVIRTA_VERI");
    if (!ortam.isEmpty()) {
        _kok = QString::fromLocal8Bit(ortam);
        return;
    }
    // applicationDirPath needs a QCoreApplication, so without one this step is skipped.
    if (QCoreApplication::instance()) {
        const QString yan = QCoreApplication::applicationDirPath() + QStringLiteral("/data");
        if (QFileInfo(yan).isDir()) {
            _kok = yan;
            return;
        }
    }
    _kok = QStringLiteral(KOVIRTA_VERI_DIZINI);
}

void Varliklar::kokAyarla(const QString& kok)
{
    _kok = kok;
}

QString Varliklar::dosyaYolu(const QString& yol) const
{
    if (!guvenliYol(yol))
        return {};
    return _kok + QLatin1Char('/') + yol;
}

bool Varliklar::var(const QString& yol) const
{
    const QString tam = dosyaYolu(yol);
    return !tam.isEmpty() && QFileInfo(tam).isFile();
}

std::optional<QByteArray> Varliklar::oku(const QString& yol) const
{
    const QString tam = dosyaYolu(yol);
    if (tam.isEmpty())
        return std::nullopt;
    QFile dosya(tam);
    if (!dosya.open(QIODevice::ReadOnly))
        return std::nullopt;
    return dosya.readAll();
}

std::optional<QString> Varliklar::metinOku(const QString& yol) const
{
    auto veri = oku(yol);
    if (!veri)
        return std::nullopt;
    return QString::fromUtf8(*veri);
}

std::optional<QStringList> Varliklar::manifest() const
{
    QDir kok(_kok);
    if (!kok.exists())
        return std::nullopt;
    QStringList yollar;
    QDirIterator gezgin(_kok, QDir::Files, QDirIterator::Subdirectories);
    while (gezgin.hasNext())
        yollar << kok.relativeFilePath(gezgin.next());
    yollar.sort();
    return yollar;
}
