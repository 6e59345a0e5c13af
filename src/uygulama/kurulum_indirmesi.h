#pragma once

#include "uygulama/surum_bilgisi.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFuture>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class HttpsIstegi;
class QTemporaryDir;

// The download of an offered installer. It goes into a fresh private folder
// (only this user may enter it), is hashed while it is written, and exactly
// that file is started silently when its SHA-256 digest matches the
// manifest's. After any failure, and when the download is destroyed before
// its end (the dialog was closed), the folder and what it holds are removed.
class KurulumIndirmesi : public QObject {
    Q_OBJECT
public:
    static const QStringList& sessizArgumanlar();
    static const QString ozetHatasi;

    using Ilerleme = std::function<void(double oran)>;
    // None: the installer has started. Otherwise the text for the player.
    using Sonuc = std::function<void(std::optional<QString> hata)>;

    // Starts at once; ilerleme hears the share received while the length is
    // known, sonuc the end once (possibly before this returns, when the
    // folder can't be made).
    KurulumIndirmesi(const SurumBilgisi& bilgi, Ilerleme ilerleme, Sonuc sonuc, QObject* ebeveyn = nullptr);
    ~KurulumIndirmesi() override;

    // Removes, on a worker thread, the folders that started installers were
    // left in (a started installer keeps its folder while it runs): once the
    // program runs, those of earlier updates are done. Only folders of this
    // download's shape holding nothing but installers go; one still in use
    // stays (Windows refuses to delete an open file). A build without update
    // settings never downloads, so it looks at nothing. The future ends when
    // the work does.
    static QFuture<void> eskileriTemizle();

private:
    std::optional<QString> yaz(QByteArrayView parca);
    void indi();
    void bitir(std::optional<QString> hata);

    SurumBilgisi _bilgi;
    Ilerleme _ilerleme;
    Sonuc _sonuc;
    std::unique_ptr<QTemporaryDir> _klasor;
    QFile _dosya;
    QCryptographicHash _ozet{QCryptographicHash::Sha256};
    QPointer<HttpsIstegi> _istek;
    qint64 _alinan = 0;
};
