// The host's user for bench/program_yuku.py: loaded into the built program
// with LD_PRELOAD, it taps what a user taps, through Qt alone (the program's
// own objects stay out of its reach): "Oda kur" on the opening page once it
// shows the user's name; once the file "basla" is in the folder
// PROGRAM_SURUCUSU_KLASORU, "Oyun seç", the card of the game
// PROGRAM_SURUCUSU_OYUNU and "Başlat"; the die's "Kura çek" whenever it may;
// "Yeniden oyna" at the end until the file "dur" is there.
// It looks every 100 ms, as a quick player would.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <map>

namespace {

QString klasor()
{
    return qEnvironmentVariable("PROGRAM_SURUCUSU_KLASORU");
}

bool dosyaVar(const char* ad)
{
    return QFile::exists(QDir(klasor()).filePath(QString::fromLatin1(ad)));
}

// A button the user can tap now, by its text or, for a game card, its name.
bool dokunulabilir(const QAbstractButton* b)
{
    return b->isVisible() && b->isEnabled();
}

// The opening page shows the user's name once it has loaded the profile:
// "Oda kur" before that would save an empty one.
bool adGorunuyor(QWidget* ust)
{
    const auto alanlar = ust->findChildren<QLineEdit*>();
    return std::any_of(alanlar.begin(), alanlar.end(),
                       [](const QLineEdit* a) { return a->isVisible() && !a->text().isEmpty(); });
}

void bak()
{
    const QString oyun = qEnvironmentVariable("PROGRAM_SURUCUSU_OYUNU", QStringLiteral("yilan_merdiven"));
    const bool basla = dosyaVar("basla");
    const bool dur = dosyaVar("dur");
    // A tap waits for the page it opens: never the same button twice within 300 ms.
    static std::map<QAbstractButton*, QElapsedTimer> sonDokunus;
    for (QWidget* ust : QApplication::topLevelWidgets()) {
        if (!ust->isVisible())
            continue;
        for (QAbstractButton* b : ust->findChildren<QAbstractButton*>()) {
            if (!dokunulabilir(b))
                continue;
            const QString metin = b->text();
            const bool dokun = (metin == QStringLiteral("Oda kur") && adGorunuyor(ust))
                               || metin == QStringLiteral("Kura çek")
                               || (basla
                                   && (metin == QStringLiteral("Oyun seç") || b->objectName() == oyun
                                       || metin == QStringLiteral("Başlat")))
                               || (!dur && metin == QStringLiteral("Yeniden oyna"));
            if (!dokun)
                continue;
            QElapsedTimer& son = sonDokunus[b];
            if (son.isValid() && son.elapsed() < 300)
                continue;
            son.start();
            b->click();
            return;
        }
    }
}

void kur()
{
    if (klasor().isEmpty())
        return;
    auto* sayac = new QTimer(qApp);
    QObject::connect(sayac, &QTimer::timeout, bak);
    sayac->start(100);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(kur)
