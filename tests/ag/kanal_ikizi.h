#pragma once

#include "ag/yerel_kanal.h"
#include "olay_dongusu.h"

#include <QHash>
#include <QVariant>
#include <QVector>

// Stands in for the native side of every channel: records each call and
// answers it at once with the answer set for its method (an empty success
// unless one was set), or keeps it waiting.
class KanalIkizi {
public:
    struct Cagri {
        QString kanal;
        QString yontem;
        QVariant argumanlar;
    };

    KanalIkizi()
    {
        YerelKanal::yerelTaraf.kur([this](const QString& kanal, const QString& yontem, const QVariant& argumanlar,
                                          YanitIslevi yanit) {
            cagrilar.push_back({kanal, yontem, argumanlar});
            if (bekleyenler.contains(yontem)) {
                bekleyenYanitlar.push_back(std::move(yanit));
                return;
            }
            yanit(yanitlar.value(yontem));
        });
    }
    ~KanalIkizi() { YerelKanal::yerelTaraf.sifirla(); }

    QStringList yontemler() const
    {
        QStringList liste;
        for (const auto& c : cagrilar)
            liste << c.yontem;
        return liste;
    }

    QVector<Cagri> cagrilar;
    QHash<QString, KanalYaniti> yanitlar;
    QStringList bekleyenler;  // methods whose answers are held back
    QVector<YanitIslevi> bekleyenYanitlar;
};
