/*
 * Keeps the network log as one process-wide object, capped at enFazlaSatir timestamped lines, and
 * notifies listeners on every change. It also prepares outside text for logging by dropping
 * control, format and line-separator characters before cutting it to length.
 */
#include "ag/ag_gunlugu.h"

#include "altyapi/metin_kes.h"
#include "altyapi/zamanlayici.h"

#include <QDateTime>

AgGunlugu& AgGunlugu::ben()
{
    // Allocated once and never deleted, so it outlives every static that may still log during
    // shutdown.
    static auto* tek = new AgGunlugu;
    return *tek;
}

void AgGunlugu::yaz(const QString& metin)
{
    const QDateTime simdi = QDateTime::fromMSecsSinceEpoch(Zamanlayici::ben().duvarSaati());
    _satirlar.append(simdi.toString(QStringLiteral("HH:mm:ss")) + QLatin1Char(' ') + metin);
    // Once the log is over the cap, each new line drops exactly one of the oldest.
    if (_satirlar.size() > enFazlaSatir)
        _satirlar.removeFirst();
    notifyListeners();
}

void AgGunlugu::temizle()
{
    _satirlar.clear();
    notifyListeners();
}

QString gunlukMetni(const QString& disMetin)
{
    const QString temiz = karakterleriAt(disMetin, [](char32_t kod) {
        switch (QChar::category(kod)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return false;
        }
    });
    return ilkBirimler(temiz, AgGunlugu::enUzunDisMetin);
}
