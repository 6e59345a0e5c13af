#include "uygulama/guncelleme_ortami.h"

#ifdef _WIN32
#include "uygulama/kabuk_baslatici.h"

#include <QDir>
#else
#include <QProcess>
#endif

bool kurulumuBaslat(const QString& dosya, const QStringList& argumanlar, QString& hata)
{
#ifdef _WIN32
    std::wstring neden;
    if (kabuklaBaslat(QDir::toNativeSeparators(dosya).toStdWString(), windowsKomutSatiri(argumanlar).toStdWString(),
                      neden))
        return true;
    hata = QString::fromStdWString(neden);
    return false;
#else
    // Only for the tests, which fill the update's hooks: a build for this
    // system refuses the update settings, so the program never gets here.
    QProcess surec;
    surec.setProgram(dosya);
    surec.setArguments(argumanlar);
    if (surec.startDetached())
        return true;
    hata = surec.errorString();
    return false;
#endif
}
