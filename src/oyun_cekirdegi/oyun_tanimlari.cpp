#include "oyun_cekirdegi/oyun_tanimlari.h"

#include "altyapi/sinirla.h"

#include <QRegularExpression>
#include <QtNumeric>

#include <algorithm>
#include <limits>

QString AyarTanimi::goster(qint64 v) const
{
    if (!secenekler.isEmpty()) {
        if (v >= 0 && v < secenekler.size())
            return secenekler[static_cast<qsizetype>(v)];
        return QString::number(v);
    }
    if (bicim)
        return bicim(v);
    return QString::number(v) + birim;
}

QString AyarTanimi::aralik() const
{
    if (!secenekler.isEmpty())
        return secenekler.join(QStringLiteral(" / "));
    return goster(min) + QStringLiteral(" – ") + goster(max);
}

qint64 AyarTanimi::sinirla(qint64 v) const
{
    return ::sinirla<qint64>(v, min, max);
}

std::pair<int, int> OyunTanimi::kisiSiniri() const
{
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

QString _izgaraBicim(qint64 v)
{
    // Any integer can arrive from a lobby map; the square saturates.
    qint64 kare = 0;
    if (qMulOverflow(v, v, &kare))
        kare = std::numeric_limits<qint64>::max();
    const QString s = QString::number(v);
    return s + QStringLiteral("×") + s + QStringLiteral(" = ") + QString::number(kare);
}

QString _hedefBicim(qint64 v)
{
    if (v == 0)
        return QStringLiteral("Sınırsız");
    return QString::number(v) + QStringLiteral(" puan");
}

namespace {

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

AyarTanimi sozTuru()
{
    return {.anahtar = QStringLiteral("tur"), .ad = QStringLiteral("Tur sayısı (kişi başı)"),
            .min = 1, .max = 5, .varsayilan = 2, .adim = 1};
}

AyarTanimi sozSuresi()
{
    return {.anahtar = QStringLiteral("sure"), .ad = QStringLiteral("Süre (sn)"),
            .min = 10, .max = 90, .varsayilan = 40, .adim = 10};
}

AyarTanimi kategori()
{
    return {.anahtar = QStringLiteral("kategori"), .ad = QStringLiteral("Kategori"),
            .min = 0, .max = 4, .varsayilan = 0, .adim = 1,
            .secenekler = {QStringLiteral("Karışık"), QStringLiteral("Atasözü"), QStringLiteral("Deyim"),
                           QStringLiteral("İsim tamlaması"), QStringLiteral("Sıfat tamlaması")}};
}

AyarTanimi joker()
{
    return {.anahtar = QStringLiteral("joker"), .ad = QStringLiteral("Joker hakkı (her tur, kişi başı)"),
            .min = 0, .max = 5, .varsayilan = 2, .adim = 1};
}

AyarTanimi can()
{
    return {.anahtar = QStringLiteral("can"), .ad = QStringLiteral("Can"),
            .min = 1, .max = 5, .varsayilan = 3, .adim = 1};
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

std::vector<OyunTanimi> katalog()
{
    return {
        {QStringLiteral("harf_degistir"), QStringLiteral("Tek harf değiştir"), QStringLiteral("2–8 kişi · kelime"),
         QStringLiteral("kelime"),
         {uzunluk(3, 7, 4), sure(), can(), bot(),
          {.anahtar = QStringLiteral("dil"), .ad = QStringLiteral("Dil"), .min = 0, .max = 1, .varsayilan = 0,
           .adim = 1, .secenekler = {QStringLiteral("Türkçe"), QStringLiteral("English")}}}},
        {QStringLiteral("eksik_harf"), QStringLiteral("Eksik harf"), QStringLiteral("2–8 kişi · söz"),
         QStringLiteral("eksik"), {sozTuru(), sozSuresi(), kategori(), joker(), bot()}},
        {QStringLiteral("eksik_kelime"), QStringLiteral("Eksik kelime"), QStringLiteral("2–8 kişi · söz"),
         QStringLiteral("eksikkel"),
         {sozTuru(), sozSuresi(), kategori(),
          {.anahtar = QStringLiteral("kip"), .ad = QStringLiteral("Cevap şekli"), .min = 0, .max = 1,
           .varsayilan = 0, .adim = 1, .secenekler = {QStringLiteral("Yaz"), QStringLiteral("4 seçenek")}},
          joker(), bot()}},
        {QStringLiteral("joker_soz"), QStringLiteral("Joker söz"), QStringLiteral("2–8 kişi · söz"),
         QStringLiteral("joker"), {tur(5, 2), sozSuresi(), kategori(), can(), bot()}},
        {QStringLiteral("karisik_sessiz"), QStringLiteral("Karışık sessizler"), QStringLiteral("2–8 kişi · söz"),
         QStringLiteral("karisik"),
         {sozTuru(), sozSuresi(), kategori(),
          {.anahtar = QStringLiteral("deneme"), .ad = QStringLiteral("Deneme hakkı (kişi başı)"), .min = 1,
           .max = 3, .varsayilan = 1, .adim = 1},
          bot()}},
        {QStringLiteral("nokta_kutu"), QStringLiteral("Noktalar ve Kutular"), QStringLiteral("2–4 kişi · çizgi"),
         QStringLiteral("nokta"),
         {{.anahtar = QStringLiteral("izgara"), .ad = QStringLiteral("Izgara (kutu sayısı)"), .min = 2, .max = 7,
           .varsayilan = 4, .adim = 1, .bicim = _izgaraBicim},
          sure(), bot()}},
        {QStringLiteral("son_harf"), QStringLiteral("Son harften kelime"), QStringLiteral("2–8 kişi · zincir"),
         QStringLiteral("kelime"),
         {{.anahtar = QStringLiteral("zincir"), .ad = QStringLiteral("Zincir harf sayısı"), .min = 1, .max = 3,
           .varsayilan = 1, .adim = 1, .birim = QStringLiteral(" harf")},
          sure(), can(),
          {.anahtar = QStringLiteral("hedef"), .ad = QStringLiteral("Puan sınırı (ilk ulaşan kazanır)"), .min = 0,
           .max = 200, .varsayilan = 50, .adim = 10, .birim = QStringLiteral(" puan"), .bicim = _hedefBicim},
          bot()}},
        {QStringLiteral("xox"), QStringLiteral("XOX"), QStringLiteral("2 kişi · tur"), QStringLiteral("xox"),
         {tur(9, 3), sure(), bot()}},
        {QStringLiteral("adam_asmaca"), QStringLiteral("Adam asmaca"), QStringLiteral("2–8 kişi · harf"),
         QStringLiteral("asma"),
         {tur(9, 3), sure(), bot(), uzunluk(4, 10, 6),
          {.anahtar = QStringLiteral("hata"), .ad = QStringLiteral("Hata hakkı"), .min = 6, .max = 10,
           .varsayilan = 8, .adim = 1}}},
        {QStringLiteral("ciz_tahmin"), QStringLiteral("Çiz ve Tahmin Et"), QStringLiteral("2–8 kişi · çizim"),
         QStringLiteral("kalem"),
         {sozTuru(), sureAyari(QStringLiteral("Çizim süresi (sn)"), 30, 120, 80, 10),
          {.anahtar = QStringLiteral("kelime"), .ad = QStringLiteral("Kelime zorluğu"), .min = 0, .max = 2,
           .varsayilan = 1, .adim = 1,
           .secenekler = {QStringLiteral("Kolay"), QStringLiteral("Orta"), QStringLiteral("Zor")}},
          {.anahtar = QStringLiteral("ipucu"), .ad = QStringLiteral("İpucu (harf açma)"), .min = 0, .max = 1,
           .varsayilan = 1, .adim = 1, .secenekler = {QStringLiteral("Kapalı"), QStringLiteral("Her 20 sn")}}},
         2},
        {QStringLiteral("mangala"), QStringLiteral("Mangala"), QStringLiteral("2 kişi · taş"),
         QStringLiteral("mangala"),
         {{.anahtar = QStringLiteral("tas"), .ad = QStringLiteral("Çukur başı taş"), .min = 3, .max = 6,
           .varsayilan = 4, .adim = 1},
          sure(), bot()}},
        {QStringLiteral("reversi"), QStringLiteral("Reversi"), QStringLiteral("2 kişi · 8×8"),
         QStringLiteral("reversi"), {sure(), bot()}},
        {QStringLiteral("dama"), QStringLiteral("Dama"), QStringLiteral("2 kişi · 8×8"), QStringLiteral("dama"),
         {sure(), bot()}},
        {QStringLiteral("satranc"), QStringLiteral("Satranç"), QStringLiteral("2 kişi · 8×8"),
         QStringLiteral("satranc"), {sureAyari(QStringLiteral("Süre (sn)"), 15, 120, 45, 5), bot()}},
        {QStringLiteral("dort_baglanti"), QStringLiteral("Dört bağlantı"), QStringLiteral("2 kişi · 7×6"),
         QStringLiteral("dort"), {tur(5, 1), sure(), bot()}},
        {QStringLiteral("hafiza"), QStringLiteral("Hafıza kartları"), QStringLiteral("2–8 kişi · kartlar"),
         QStringLiteral("hafiza"),
         {{.anahtar = QStringLiteral("cift"), .ad = QStringLiteral("Kart çifti"), .min = 4, .max = 12,
           .varsayilan = 8, .adim = 2},
          sure(), bot()}},
        {QStringLiteral("tas_kagit_makas"), QStringLiteral("Taş-kâğıt-makas"), QStringLiteral("2–8 kişi · turnuva"),
         QStringLiteral("makas"),
         {{.anahtar = QStringLiteral("seri"), .ad = QStringLiteral("Maçı kazanmak için galibiyet"), .min = 1,
           .max = 3, .varsayilan = 2, .adim = 1},
          sureAyari(QStringLiteral("Seçim süresi (sn)"), 5, 30, 10, 5)}},
        {QStringLiteral("degirmen"), QStringLiteral("Değirmen (9 taş)"), QStringLiteral("2 kişi · 9 taş"),
         QStringLiteral("degirmen"), {sure(), bot()}},
        {QStringLiteral("ultimate_xox"), QStringLiteral("Ultimate XOX"), QStringLiteral("2 kişi · 9 tahta"),
         QStringLiteral("xox"), {sureAyari(QStringLiteral("Süre (sn)"), 10, 60, 25, 5), bot()}},
        {QStringLiteral("ludo"), QStringLiteral("Birader"), QStringLiteral("2–4 kişi · masa oyunu"),
         QStringLiteral("ludo"), {sure(), bot()}},
        {QStringLiteral("kaz"), QStringLiteral("Kaz oyunu"), QStringLiteral("2–8 kişi · masa oyunu"),
         QStringLiteral("kaz"), {sure()}},
        {QStringLiteral("yilan_merdiven"), QStringLiteral("Yılan ve merdiven"), QStringLiteral("2–8 kişi · masa oyunu"),
         QStringLiteral("yilan"), {sure()}},
        {QStringLiteral("amiral"), QStringLiteral("Gemi batırma"), QStringLiteral("2–4 kişi · gizli filo"),
         QStringLiteral("gemi"),
         {sureAyari(QStringLiteral("Atış süresi (sn)"), 10, 60, 25, 5),
          {.anahtar = QStringLiteral("yerlesim"), .ad = QStringLiteral("Yerleştirme süresi (sn)"), .min = 30,
           .max = 300, .varsayilan = 120, .adim = 30},
          bot()}},
        {QStringLiteral("tamdal"), QStringLiteral("TamdalGame"), QStringLiteral("2–8 kişi · soru, altın, tahta"),
         QStringLiteral("tamdal"),
         {{.anahtar = QStringLiteral("mod"), .ad = QStringLiteral("Mod"), .min = 0, .max = 2, .varsayilan = 1,
           .adim = 1,
           .secenekler = {QStringLiteral("Soru-Puan"), QStringLiteral("Çoktan seçmeli"),
                          QStringLiteral("Şans (kura)")}}}},
    };
}

}  // namespace

const std::vector<OyunTanimi>& oyunlar()
{
    static const std::vector<OyunTanimi> liste = katalog();
    return liste;
}

const OyunTanimi* oyunBul(const QString& id)
{
    const auto& liste = oyunlar();
    const auto it = std::find_if(liste.begin(), liste.end(), [&](const OyunTanimi& o) { return o.id == id; });
    return it == liste.end() ? nullptr : &*it;
}

QString oyunAdi(const QString& id)
{
    const OyunTanimi* oyun = oyunBul(id);
    return oyun ? oyun->ad : id;
}

}  // namespace oyun_tanimlari
