/*
 * Downloads one installer into a fresh temporary folder, writing and hashing each piece as
 * HttpsIstegi hands it over. When the body ends, the lowercase hex SHA-256 is compared with the
 * manifest's before the file is started with the silent arguments. Every outcome goes through
 * bitir, which on failure closes the file and removes the folder, and passes the result to the
 * caller's callback at most once. A successful start turns off the folder's auto-removal so the
 * running installer keeps it; eskileriTemizle later removes such folders on a worker thread.
 */
#include "uygulama/kurulum_indirmesi.h"

#include "uygulama/guncelleme_ortami.h"
#include "uygulama/https_istegi.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

const QString basarisiz = QStringLiteral("İndirme başarısız: ");

// The installer's folder is klasorOneki and six random characters.
const QString klasorOneki = QStringLiteral("kovirta-");

QString kurulumAdi(qint64 surum)
{
    return QStringLiteral("kovirta-%1.exe").arg(surum);
}

}  // namespace

const QString KurulumIndirmesi::ozetHatasi =
    QStringLiteral("Dosya doğrulanamadı (SHA-256 uyuşmuyor), kurulum yapılmadı.");

const QStringList& KurulumIndirmesi::sessizArgumanlar()
{
    // Built on the first call and shared, so the returned reference stays valid for the whole run.
    static const QStringList argumanlar{QStringLiteral("/SILENT"), QStringLiteral("/SUPPRESSMSGBOXES"),
                                        QStringLiteral("/NORESTART")};
    return argumanlar;
}

QFuture<void> KurulumIndirmesi::eskileriTemizle()
{
    // Without update settings a finished future comes back at once and the temporary folder is
    // never listed.
    if (!GuncellemeOrtami::ayarlar().tanimli())
        return QtFuture::makeReadyFuture();
    // The hooks are read here, on the UI thread.
    return QtConcurrent::run([klasor = GuncellemeOrtami::geciciKlasor()] {
        // The regex narrows the glob: "kovirta-*" also lists a folder such as "kovirta-notes",
        // which lacks the six-character tail and is skipped.
        static const QRegularExpression klasorAdi(QStringLiteral("^kovirta-[A-Za-z0-9]{6}$"));
        static const QRegularExpression dosyaAdi(QStringLiteral("^kovirta-[0-9]+\\.exe$"));
        const QDir gecici(klasor);
        for (const QFileInfo& alt :
             gecici.entryInfoList({klasorOneki + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot)) {
            // A symlink named like a download folder is skipped, so removeRecursively never
            // follows it elsewhere.
            if (!klasorAdi.match(alt.fileName()).hasMatch() || alt.isSymLink())
                continue;
            const QFileInfoList icerik = QDir(alt.filePath())
                                             .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                            | QDir::NoDotAndDotDot);
            // all_of over an empty listing is true, so an empty leftover folder goes too. A single
            // other file, subfolder or link keeps the whole folder.
            const bool yalnizKurulum = std::all_of(icerik.begin(), icerik.end(), [](const QFileInfo& f) {
                return f.isFile() && !f.isSymLink() && dosyaAdi.match(f.fileName()).hasMatch();
            });
            if (yalnizKurulum)
                QDir(alt.filePath()).removeRecursively();
        }
    });
}

KurulumIndirmesi::KurulumIndirmesi(const SurumBilgisi& bilgi, Ilerleme ilerleme, Sonuc sonuc, QObject* ebeveyn)
    : QObject(ebeveyn)
    , _bilgi(bilgi)
    , _ilerleme(std::move(ilerleme))
    , _sonuc(std::move(sonuc))
    , _klasor(std::make_unique<QTemporaryDir>(GuncellemeOrtami::geciciKlasor() + QLatin1Char('/') + klasorOneki
                                              + QStringLiteral("XXXXXX")))
{
    if (!_klasor->isValid()) {
        bitir(basarisiz + _klasor->errorString());
        return;
    }
    // Owner-only and executable: the stand-in starter of other systems runs it as it is.
    _dosya.setFileName(_klasor->filePath(kurulumAdi(_bilgi.surum)));
    // NewOnly makes open fail if the name already exists, so only a file this object created is
    // written and later started.
    if (!_dosya.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered,
                     QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        bitir(basarisiz + _dosya.errorString());
        return;
    }
    const GuncellemeSinirlari sinirlar = GuncellemeOrtami::sinirlar();
    const QUrl adres(_bilgi.dosya.url);
    // The manifest URL's own host is the only host a redirect may reach. The silence time-out lets
    // a slow but steady download run as long as it needs.
    _istek = new HttpsIstegi(
        {adres, adres.host(), sinirlar.kurulumBoyutu, sinirlar.durgunlukSuresiMs, HttpsIstegi::SureTuru::durgunluk},
        [this](QByteArrayView parca) { return yaz(parca); },
        [this](std::optional<IstekHatasi> hata) {
            // A non-200 status becomes a short message with its number, e.g. 404 gives "Sunucu 404
            // döndürdü.". Status 0 carries the request's own reason after the basarisiz prefix.
            if (!hata)
                indi();
            else if (hata->durum != 0)
                bitir(QStringLiteral("Sunucu %1 döndürdü.").arg(hata->durum));
            else
                bitir(basarisiz + hata->metin);
        },
        this);
}

KurulumIndirmesi::~KurulumIndirmesi()
{
    // A download cancelled halfway leaves nothing behind: the file closes
    // before its folder goes.
    delete _istek;
    _dosya.close();
}

std::optional<QString> KurulumIndirmesi::yaz(QByteArrayView parca)
{
    // A short write returns the file's error as the reason, which stops HttpsIstegi and comes back
    // through its end callback.
    if (_dosya.write(parca.data(), parca.size()) != parca.size())
        return _dosya.errorString();
    _ozet.addData(parca);
    _alinan += parca.size();
    // The share is clamped: a declared 1,000 bytes with 1,200 received reports 1.0, not 1.2.
    // Without a positive declared length nothing is reported.
    if (const std::optional<qint64> toplam = _istek ? _istek->uzunluk() : std::nullopt; toplam && *toplam > 0)
        _ilerleme(std::min(1.0, double(_alinan) / double(*toplam)));
    return std::nullopt;
}

void KurulumIndirmesi::indi()
{
    // Closing first lets a late write or close error stop the start before the digest is even
    // checked.
    _dosya.close();
    if (_dosya.error() != QFileDevice::NoError) {
        bitir(basarisiz + _dosya.errorString());
        return;
    }
    // toHex yields lowercase, matching the digest that coz stores lowercased.
    if (QString::fromLatin1(_ozet.result().toHex()) != _bilgi.dosya.sha256) {
        bitir(ozetHatasi);
        return;
    }
    QString neden;
    if (!GuncellemeOrtami::baslat(_dosya.fileName(), sessizArgumanlar(), neden)) {
        bitir(basarisiz + neden);
        return;
    }
    // The installer runs from the folder now: it stays.
    _klasor->setAutoRemove(false);
    bitir(std::nullopt);
}

void KurulumIndirmesi::bitir(std::optional<QString> hata)
{
    if (hata) {
        _dosya.close();
        // Deletes the folder together with any partial file in it.
        _klasor->remove();
    }
    // Moved out first, so a second bitir finds it empty and does nothing, and the caller may
    // destroy this object from inside it.
    Sonuc sonuc = std::move(_sonuc);
    if (sonuc)
        sonuc(std::move(hata));
}
