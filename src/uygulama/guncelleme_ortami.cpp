/*
 * Each accessor returns its hook's result when set, and otherwise the build's setting or the
 * system default. The update code thus reads addresses, version, TLS, temp folder, limits and
 * process start through one place that tests redirect. windowsKomutSatiri quotes arguments for one
 * Windows command line.
 */
#include "uygulama/guncelleme_ortami.h"

#include <QDir>

bool GuncellemeAyarlari::tanimli() const
{
    return guncellemeAdresi.startsWith(QLatin1String("https://")) && !guncellemeSunucusu.isEmpty();
}

GuncellemeAyarlari GuncellemeOrtami::ayarlar()
{
    if (ayarKancasi)
        return ayarKancasi();
    return {QStringLiteral(KOVIRTA_GUNCELLEME_ADRESI), QStringLiteral(KOVIRTA_GUNCELLEME_SUNUCUSU)};
}

QString GuncellemeOrtami::surumMetni()
{
    return surumKancasi ? surumKancasi() : QStringLiteral(KOVIRTA_SURUM_KODU);
}

QSslConfiguration GuncellemeOrtami::tls()
{
    return tlsKancasi ? tlsKancasi() : QSslConfiguration::defaultConfiguration();
}

QString GuncellemeOrtami::geciciKlasor()
{
    return geciciKlasorKancasi ? geciciKlasorKancasi() : QDir::tempPath();
}

GuncellemeSinirlari GuncellemeOrtami::sinirlar()
{
    return sinirKancasi ? sinirKancasi() : GuncellemeSinirlari{};
}

bool GuncellemeOrtami::baslat(const QString& dosya, const QStringList& argumanlar, QString& hata)
{
    return baslaticiKancasi ? baslaticiKancasi(dosya, argumanlar, hata) : kurulumuBaslat(dosya, argumanlar, hata);
}

QString windowsKomutSatiri(const QStringList& argumanlar)
{
    QStringList parcalar;
    for (const QString& arguman : argumanlar) {
        // Only non-empty arguments without space, tab or quote stay bare; an empty one becomes "".
        const bool duz = !arguman.isEmpty() && !arguman.contains(QLatin1Char(' ')) &&
                         !arguman.contains(QLatin1Char('\t')) && !arguman.contains(QLatin1Char('"'));
        if (duz) {
            parcalar.append(arguman);
            continue;
        }
        // Backslashes count only before a quote: doubled there, and before
        // the closing quote.
        QString parca = QStringLiteral("\"");
        qsizetype egikler = 0;
        for (const QChar c : arguman) {
            if (c == QLatin1Char('\\')) {
                ++egikler;
                continue;
            }
            // Backslashes before a quote become 2n+1 so the quote survives as text: a\"b becomes
            // "a\\\"b". Elsewhere they are kept as they are.
            parca += QString(c == QLatin1Char('"') ? 2 * egikler + 1 : egikler, QLatin1Char('\\'));
            parca += c;
            egikler = 0;
        }
        parca += QString(2 * egikler, QLatin1Char('\\'));
        parca += QLatin1Char('"');
        parcalar.append(parca);
    }
    return parcalar.join(QLatin1Char(' '));
}
