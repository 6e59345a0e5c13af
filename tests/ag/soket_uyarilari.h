#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <string>

// Gathers Qt's socket notifier warnings while it lives; every message still
// goes on to the handler before it. A notifier on no socket ("QSocketNotifier:
// Invalid socket specified") means a socket was written or watched after its
// descriptor was closed.
class SoketUyarilari {
public:
    SoketUyarilari() : _onceki(qInstallMessageHandler(&topla)) { _etkin = this; }
    ~SoketUyarilari()
    {
        _etkin = nullptr;
        qInstallMessageHandler(_onceki);
    }
    SoketUyarilari(const SoketUyarilari&) = delete;
    SoketUyarilari& operator=(const SoketUyarilari&) = delete;

    const QStringList& liste() const { return _liste; }
    std::string metin() const { return _liste.join(QLatin1Char('\n')).toStdString(); }

private:
    static void topla(QtMsgType tur, const QMessageLogContext& baglam, const QString& metin)
    {
        if (!_etkin)
            return;
        if (tur != QtDebugMsg && metin.contains(QLatin1String("QSocketNotifier")))
            _etkin->_liste.append(metin);
        if (_etkin->_onceki)
            _etkin->_onceki(tur, baglam, metin);
    }

    static inline SoketUyarilari* _etkin = nullptr;
    QtMessageHandler _onceki;
    QStringList _liste;
};
