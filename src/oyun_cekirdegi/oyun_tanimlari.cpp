/*
 * Builds the game catalogue and the settings that several games share, and shows a setting's value
 * as text. The catalogue is a static vector made once from the KOVIRTA_OYUNLARI list, with each
 * entry's id stamped from the macro's own name. oyunBul and oyunAdi search that vector by id.
 * kisiSiniri reads the player range from the entry's text, and oyuncuSayisiUygun checks a count
 * against it.
 */
#include "oyun_cekirdegi/oyun_tanimlari.h"

#include "altyapi/sinirla.h"

#include <QRegularExpression>
#include <QtNumeric>

#include <algorithm>
#include <limits>

QString AyarTanimi::goster(qint64 v) const
{
    // Options take priority over bicim and birim. For bot, 1 shows "Orta", and 3 or -1 shows the
    // plain number.
    if (!secenekler.isEmpty()) {
        if (v >= 0 && v < secenekler.size())
            return secenekler[static_cast<qsizetype>(v)];
        return QString::number(v);
    }
    if (bicim)
        return bicim(v);
    // For the word-length setting, 5 shows "5 harf".
    return QString::number(v) + birim;
}

QString AyarTanimi::aralik() const
{
    if (!secenekler.isEmpty())
        return secenekler.join(QStringLiteral(" / "));
    // For ortak_ayar::sure this gives "10 – 60".
    return goster(min) + QStringLiteral(" – ") + goster(max);
}

qint64 AyarTanimi::sinirla(qint64 v) const
{
    return ::sinirla<qint64>(v, min, max);
}

std::pair<int, int> OyunTanimi::kisiSiniri() const
{
    // "2–8 kişi" gives (2,8), "4 kişi" gives (4,4), and text with no match falls back to (2,8).
    static const QRegularExpression desen(QStringLiteral("(\\d+)(?:–(\\d+))? kişi"));
    const auto eslesme = desen.match(kisiMetni);
    if (!eslesme.hasMatch())
        return {2, 8};
    const int enAz = eslesme.captured(1).toInt();
    const int enCok = eslesme.hasCaptured(2) ? eslesme.captured(2).toInt() : enAz;
    return {enAz, enCok};
}

bool OyunTanimi::oyuncuSayisiUygun(int n) const
{
    const auto [enAz, enCok] = kisiSiniri();
    return enAz <= n && n <= enCok;
}

AyarHaritasi OyunTanimi::varsayilanAyarlar() const
{
    AyarHaritasi sonuc;
    for (const auto& ayar : ayarlar)
        sonuc.ayarla(ayar.anahtar, ayar.varsayilan);
    return sonuc;
}

namespace oyun_tanimlari {

QString izgaraBicimi(qint64 v)
{
    // Any integer can arrive from a lobby map; the square saturates.
    qint64 kare = 0;
    // Squaring a large v overflows qint64, so the result is pinned to its maximum.
    if (qMulOverflow(v, v, &kare))
        kare = std::numeric_limits<qint64>::max();
    const QString s = QString::number(v);
    return s + QStringLiteral("×") + s + QStringLiteral(" = ") + QString::number(kare);
}

QString hedefBicimi(qint64 v)
{
    if (v == 0)
        return QStringLiteral("Sınırsız");
    return QString::number(v) + QStringLiteral(" puan");
}

}  // namespace oyun_tanimlari

namespace ortak_ayar {

AyarTanimi sure()
{
    return {.anahtar = QStringLiteral("sure"), .ad = QStringLiteral("Süre (sn)"),
            .min = 10, .max = 60, .varsayilan = 20, .adim = 5};
}

AyarTanimi bot()
{
    return {.anahtar = QStringLiteral("bot"), .ad = QStringLiteral("Bot seviyesi"),
            .min = 0, .max = 2, .varsayilan = 1, .adim = 1,
            .secenekler = {QStringLiteral("Kolay"), QStringLiteral("Orta"), QStringLiteral("Zor")}};
}

AyarTanimi can()
{
    return {.anahtar = QStringLiteral("can"), .ad = QStringLiteral("Can"),
            .min = 1, .max = 5, .varsayilan = 3, .adim = 1};
}

AyarTanimi sozTuru()
{
    return {.anahtar = QStringLiteral("tur"), .ad = QStringLiteral("Tur sayısı (kişi başı)"),
            .min = 1, .max = 5, .varsayilan = 2, .adim = 1};
}

AyarTanimi tur(int enCok, int varsayilan)
{
    return {.anahtar = QStringLiteral("tur"), .ad = QStringLiteral("Tur sayısı"),
            .min = 1, .max = enCok, .varsayilan = varsayilan, .adim = 1};
}

AyarTanimi uzunluk(int enAz, int enCok, int varsayilan)
{
    return {.anahtar = QStringLiteral("uzunluk"), .ad = QStringLiteral("Kelime uzunluğu"),
            .min = enAz, .max = enCok, .varsayilan = varsayilan, .adim = 1, .birim = QStringLiteral(" harf")};
}

AyarTanimi sureAyari(const QString& ad, int enAz, int enCok, int varsayilan, int adim)
{
    return {.anahtar = QStringLiteral("sure"), .ad = ad,
            .min = enAz, .max = enCok, .varsayilan = varsayilan, .adim = adim};
}

}  // namespace ortak_ayar

namespace oyun_tanimlari {

namespace {

OyunTanimi kimlikli(const char* id, OyunTanimi tanim)
{
    tanim.id = QString::fromLatin1(id);
    return tanim;
}

}  // namespace

const std::vector<OyunTanimi>& oyunlar()
{
// Each id expands to kimlikli("id", tanimKaydi_id()). The function-local static builds the list on
// the first call only.
#define KOVIRTA_TANIM(id) kimlikli(#id, tanimKaydi_##id()),
    static const std::vector<OyunTanimi> liste{KOVIRTA_OYUNLARI(KOVIRTA_TANIM)};
#undef KOVIRTA_TANIM
    return liste;
}

const OyunTanimi* oyunBul(const QString& id)
{
    const auto& liste = oyunlar();
    const auto it = std::find_if(liste.begin(), liste.end(), [&](const OyunTanimi& o) { return o.id == id; });
    // The pointer points into the static vector, which is never changed after it is built.
    return it == liste.end() ? nullptr : &*it;
}

QString oyunAdi(const QString& id)
{
    const OyunTanimi* oyun = oyunBul(id);
    // An unknown id is shown as it stands rather than left empty.
    return oyun ? oyun->ad : id;
}

}  // namespace oyun_tanimlari
