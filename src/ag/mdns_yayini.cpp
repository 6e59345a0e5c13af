#include "ag/mdns_yayini.h"

#include "ag/ag_gunlugu.h"
#include "ag/protokol.h"

#include <QtEndian>

namespace {

constexpr int etiketSiniri = 63;
// Past this many names taken the room goes on with its UDP announcements
// alone: a host that claims every name would keep it renaming for ever.
constexpr int enCokSira = 10;

// The machine's name in the adverts: one per run, so a renewed advert points
// at the same name as the one it replaces.
const QByteArray& makineAdi()
{
    static const QByteArray ad = QStringLiteral("kovirta-%1.local.").arg(rastgeleHex(4)).toUtf8();
    return ad;
}

}  // namespace

QString mdnsOrnekAdi(const QString& odaAdi, int sira)
{
    const QString ek = (sira > 1 ? QStringLiteral(" (%1)").arg(sira) : QString()) + QStringLiteral(" odası");
    QString ad;
    for (const QChar c : odaAdi) {
        if (c == QLatin1Char('.'))
            ad += QChar(0x2024);
        else if (c.category() != QChar::Other_Control)
            ad += c;
    }
    const qsizetype yer = etiketSiniri - ek.toUtf8().size();
    while (ad.toUtf8().size() > yer) {
        ad.chop(1);
        if (!ad.isEmpty() && ad.back().isHighSurrogate())
            ad.chop(1);
    }
    return ad + ek;
}

MdnsYayini::MdnsYayini(QString odaAdi, quint16 port, bool sifreli, QStringList ipv4ler, MdnsUcu ucu, int sira)
    : _odaAdi(std::move(odaAdi))
    , _sira(sira)
    , _ornekAdi(mdnsOrnekAdi(_odaAdi, _sira))
    , _port(port)
    , _sifreli(sifreli)
    , _ipv4ler(std::move(ipv4ler))
    , _motor(new MdnsMotoru(std::move(ucu), [this](const std::vector<MdnsKaydi>&) { _yanitlar(); }))
{
    _motor->setParent(this);
    _motor->kendiYanitlariniAt();
}

bool MdnsYayini::baslat(QString* hata)
{
    if (!_motor->ac(hata))
        return false;
    _yayinla();
    return true;
}

void MdnsYayini::_yayinla()
{
    if (!_motor->sarmal())
        return;
    const QByteArray ornek = _ornekAdi.toUtf8() + '.' + mdnsHizmetTuru;
    const QByteArray txt = QByteArray("\x03v=1\x03s=") + (_sifreli ? '1' : '0');
    mdns_hizmet(_motor->sarmal(), ornek.constData(), mdnsHizmetTuru, makineAdi().constData(), _port,
                reinterpret_cast<const uint8_t*>(txt.constData()), static_cast<size_t>(txt.size()));
    for (const QString& ip : _ipv4ler) {
        bool tamam = false;
        const quint32 adres = QHostAddress(ip).toIPv4Address(&tamam);
        if (tamam)
            mdns_adres(_motor->sarmal(), makineAdi().constData(), qToBigEndian(adres));
    }
    _motor->gonder();
}

void MdnsYayini::_yanitlar()
{
    // The library drops the names another host claimed but goes on
    // announcing the service's shared pointer to them: the whole daemon goes,
    // without goodbyes, which would also erase the other host's entry.
    if (!_motor->sarmal() || !mdns_cakisti(_motor->sarmal()))
        return;
    _motor->sessizceUnut();
    const QString eski = _ornekAdi;
    if (_sira >= enCokSira) {
        AgGunlugu::ben().yaz(QStringLiteral("mDNS duyuru hatası: ad çakışması (") + gunlukMetni(eski)
                             + QLatin1Char(')'));
        return;
    }
    _ornekAdi = mdnsOrnekAdi(_odaAdi, ++_sira);
    AgGunlugu::ben().yaz(QStringLiteral("mDNS adı başka bir cihazda: ") + gunlukMetni(eski)
                         + QStringLiteral(", yeni ad: ") + gunlukMetni(_ornekAdi));
    _yayinla();
}

void MdnsYayini::durdur()
{
    _motor->kapat();
}
