#include "ag/ag_gunlugu.h"

#include "altyapi/metin_kes.h"
#include "altyapi/zamanlayici.h"

#include <QDateTime>

AgGunlugu& AgGunlugu::ben()
{
    static auto* tek = new AgGunlugu;
    return *tek;
}

void AgGunlugu::yaz(const QString& metin)
{
    const QDateTime simdi = QDateTime::fromMSecsSinceEpoch(Zamanlayici::ben().duvarSaati());
    _satirlar.append(simdi.toString(QStringLiteral("HH:mm:ss")) + QLatin1Char(' ') + metin);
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
    QString temiz;
    temiz.reserve(disMetin.size());
    for (qsizetype i = 0; i < disMetin.size(); ++i) {
        const char32_t kod = disMetin.at(i).isHighSurrogate() && i + 1 < disMetin.size()
                && disMetin.at(i + 1).isLowSurrogate()
            ? QChar::surrogateToUcs4(disMetin.at(i), disMetin.at(i + 1))
            : disMetin.at(i).unicode();
        const qsizetype boy = kod > 0xFFFF ? 2 : 1;
        switch (QChar::category(kod)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            break;
        default:
            temiz += disMetin.mid(i, boy);
        }
        i += boy - 1;
    }
    return ilkBirimler(temiz, AgGunlugu::enUzunDisMetin);
}
