// A fixed-seed sample of what the word and saying games draw, for a reader
// to check by eye: the hangman's secret words, the word ladder's and the word
// chain's first words with a word a player may write after them, the
// dictionary questions of Tamdal's multiple choice, and the sayings. Each
// pool is drawn the way its engine draws (the engines' own pick over the
// dictionary's lists, the bank's own question maker, the sayings pool of up
// to 30 letters), with the meaning line the word games show.
//   kelime_ornegi [seed] [count per pool]
#include "altyapi/rastgele.h"
#include "oyun_cekirdegi/harf_degistir_motoru.h"
#include "oyun_cekirdegi/kelime_oyunlari.h"
#include "soru_bankasi/anlamlar.h"
#include "soru_bankasi/banka.h"
#include "soru_bankasi/metin.h"
#include "soru_bankasi/soz_listesi.h"
#include "soru_bankasi/sozluk.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace {

bool alfabeden(const QString& kelime)
{
    return std::all_of(kelime.cbegin(), kelime.cend(), [](QChar c) { return kelime_oyunlari::harfIndeksi(c) >= 0; });
}

void yaz(int sira, const QString& satir)
{
    std::printf("%3d  %s\n", sira, satir.toUtf8().constData());
}

QString anlamli(const QString& kelime)
{
    return kelime + QStringLiteral("  — ") + Anlamlar::ben().bul(kelime).result().value_or(QStringLiteral("(anlam yok)"));
}

void baslik(const char* havuz, quint64 tohum)
{
    std::printf("\n== %s (tohum %llu)\n", havuz, static_cast<unsigned long long>(tohum));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication uygulama(argc, argv);
    const quint64 tohum = argc > 1 ? QByteArray(argv[1]).toULongLong() : 4949;
    const int adet = argc > 2 ? QByteArray(argv[2]).toInt() : 150;
    Sozluk& sozluk = Sozluk::ben();
    Banka& banka = Banka::al(QStringLiteral("tr"));
    if (!sozluk.yukle() || !SozListesi::ben().yukle() || !banka.hazirla().result()) {
        std::fprintf(stderr, "kelime_ornegi: kelime verisi okunamadı\n");
        return 1;
    }

    // Hangman: a length the setting allows (4 to 10), then the engine's pick.
    baslik("adam asmaca", tohum);
    Rastgele r(tohum);
    for (int i = 1; i <= adet; ++i) {
        const auto kelime = kelime_oyunlari::rastgeleUygun(r, {&sozluk.uzunluga(4 + r.sayi(7))}, alfabeden);
        yaz(i, anlamli(kelime.value_or(QString())));
    }

    // Word ladder: a first word of 3 to 7 letters the engine may start
    // from, and in turn a word a bot writes after it.
    baslik("harf değiştir", tohum);
    Rastgele merdiven(tohum + 1);
    for (int i = 1; i <= adet; i += 2) {
        const QStringList ilkler = HarfDegistirMotoru::ilkKelimeler(sozluk, 3 + merdiven.sayi(5));
        const QString ilk = ilkler.isEmpty() ? QString() : ilkler.at(merdiven.sayi(static_cast<int>(ilkler.size())));
        const QStringList komsular = sozluk.komsular(ilk);
        yaz(i, anlamli(ilk));
        if (i + 1 <= adet && !komsular.isEmpty())
            yaz(i + 1, anlamli(komsular.at(merdiven.sayi(static_cast<int>(komsular.size())))));
    }

    // Word chain: a first word of 5 or 4 letters whose last 1 to 3 letters
    // begin three words or more, and one of those words.
    baslik("son harf", tohum);
    Rastgele zincirSirasi(tohum + 2);
    for (int i = 1; i <= adet; i += 2) {
        const int zincir = 1 + zincirSirasi.sayi(3);
        const auto ilk = kelime_oyunlari::rastgeleUygun(zincirSirasi, {&sozluk.uzunluga(5), &sozluk.uzunluga(4)}, [&](const QString& k) {
            return sozluk.onekle(k.right(zincir)).size() >= 3;
        });
        const QStringList& devam = sozluk.onekle(ilk.value_or(QString()).right(zincir));
        yaz(i, anlamli(ilk.value_or(QString())));
        if (i + 1 <= adet && !devam.isEmpty())
            yaz(i + 1, anlamli(devam.at(zincirSirasi.sayi(static_cast<int>(devam.size())))));
    }

    // Tamdal's dictionary questions: the bank's own maker, no question twice.
    baslik("sözlük sorusu", tohum);
    Rastgele soruSirasi(tohum + 3);
    QSet<QString> kullanilan;
    for (int i = 1; i <= adet; ++i) {
        const auto soru = banka.soruUret(soruSirasi, kullanilan);
        if (!soru)
            break;
        kullanilan.insert(soru->soru);
        QString satir = QString(soru->soru).replace(QStringLiteral("\n\n"), QStringLiteral(" / "));
        for (int s = 0; s < soru->secenekler.size(); ++s)
            satir += QStringLiteral("\n       ") + (s == soru->dogru ? QStringLiteral("* ") : QStringLiteral("  ")) +
                     soru->secenekler.at(s);
        yaz(i, satir);
    }

    // Sayings: the engine's pool of category "all" (up to 30 letters).
    baslik("sözler", tohum);
    Rastgele sozSirasi(tohum + 4);
    std::vector<const Soz*> havuz;
    for (const Soz& soz : SozListesi::ben().sozler()) {
        if (metin::harfListesi(soz.metin).size() <= 30)
            havuz.push_back(&soz);
    }
    for (int i = 1; i <= adet && !havuz.empty(); ++i) {
        const Soz* soz = havuz.at(sozSirasi.sayi(static_cast<int>(havuz.size())));
        yaz(i, soz->kategori + QStringLiteral("|") + soz->metin);
    }
    return 0;
}
