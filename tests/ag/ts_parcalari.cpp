#include "ts_parcalari.h"

#include "ag/yerel_kanal.h"

namespace {

constexpr qsizetype paket = 188;

int pid(const char* p)
{
    return ((static_cast<unsigned char>(p[1]) & 0x1F) << 8) | static_cast<unsigned char>(p[2]);
}

// The first packet of a key frame: a payload start with the random access
// flag in its adaptation field.
bool anahtarKare(const char* p)
{
    const auto b = [p](int i) { return static_cast<unsigned char>(p[i]); };
    const bool baslangic = b(1) & 0x40;
    const bool uyarlama = (b(3) >> 4) & 0x2;
    return baslangic && uyarlama && b(4) > 0 && (b(5) & 0x40);
}

}  // namespace

std::vector<QByteArray> tsParcalari(const QByteArray& klip)
{
    const qsizetype n = klip.size() / paket;
    std::vector<qsizetype> baslar;
    for (qsizetype i = 0; i < n; ++i) {
        if (!anahtarKare(klip.constData() + i * paket))
            continue;
        // The tables (PAT, PMT, SDT) written right before the frame go with it.
        qsizetype bas = i;
        while (bas > 0 && (pid(klip.constData() + (bas - 1) * paket) == 0 || pid(klip.constData() + (bas - 1) * paket) >= 0x1000
                           || pid(klip.constData() + (bas - 1) * paket) == 0x11))
            --bas;
        if (baslar.empty() || bas > baslar.back())
            baslar.push_back(bas);
    }
    std::vector<QByteArray> parcalar;
    qsizetype i = 0;
    std::size_t sonraki = 0;
    while (i < n) {
        const bool baslangic = sonraki < baslar.size() && baslar[sonraki] == i;
        if (baslangic)
            ++sonraki;
        qsizetype son = std::min(i + 20, n);
        if (sonraki < baslar.size())
            son = std::min(son, baslar[sonraki]);
        parcalar.push_back(QByteArray(1, baslangic ? '\x01' : '\x00') + klip.mid(i * paket, (son - i) * paket));
        i = son;
    }
    return parcalar;
}

KlipKodlayici::KlipKodlayici(const QByteArray& klip)
    : _parcalar(tsParcalari(klip))
{
    const double baytMs = static_cast<double>(klip.size()) / 20000.0;
    qint64 ofset = 0;
    for (const QByteArray& parca : _parcalar) {
        _zamanlar.push_back(static_cast<qint64>(static_cast<double>(ofset) / baytMs));
        ofset += parca.size() - 1;
    }
}

void KlipKodlayici::baslat()
{
    _sira = 0;
    _baslangic = Zamanlayici::ben().simdi();
    _sayac.periyodik(10, [this] { _gonder(); });
}

void KlipKodlayici::_gonder()
{
    // One chunk per turn of the event loop at most, as events arrive from a
    // native side: chunks sent back to back would find a viewer still flushing.
    const qint64 gecen = Zamanlayici::ben().simdi() - _baslangic;
    if (_sira < _parcalar.size() && _zamanlar[_sira] <= gecen)
        YerelOlayKanali::yereldenOlay(QStringLiteral("kovirta/ts"), _parcalar[_sira++]);
    if (_sira == _parcalar.size())
        _sayac.iptal();
}
