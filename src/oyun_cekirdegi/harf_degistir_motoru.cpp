/*
 * Runs the one-letter word ladder on top of HarfOyunuMotoru: the constructor draws a start word
 * from ilkKelimeler and hands it to _baslat, together with the message shown when the length has
 * none. Each written word goes through _denetle, whose message refuses it, then through _kabul,
 * which scores it and either ends the game or passes the turn. _otomatikKelime and botKelimesi
 * draw their words from kullanilmamisKomsular. The ladder is kept as MerdivenAdimi steps, which
 * durumJson serializes.
 */
#include "oyun_cekirdegi/harf_degistir_motoru.h"

#include "oyun_cekirdegi/kelime_oyunlari.h"
#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "soru_bankasi/sozluk.h"

#include <array>

// Delegates with the shared dictionary returned by Sozluk::ben().
HarfDegistirMotoru::HarfDegistirMotoru(AyarHaritasi ayarlar_, OyuncuListesi oyuncular_)
    : HarfDegistirMotoru(std::move(ayarlar_), std::move(oyuncular_), Sozluk::ben())
{
}

HarfDegistirMotoru::HarfDegistirMotoru(AyarHaritasi ayarlar_, OyuncuListesi oyuncular_, Sozluk& sozluk)
    : HarfOyunuMotoru(std::move(ayarlar_), std::move(oyuncular_), sozluk)
{
    _baslat(_ilkKelime(), QStringLiteral("Sözlükte %1 harfli, bir harfi değişince yine kelime olan kelime yok.")
                              .arg(uzunluk()));
}

std::optional<QString> HarfDegistirMotoru::_ilkKelime()
{
    const QStringList adaylar = ilkKelimeler(_sozluk, uzunluk());
    if (adaylar.isEmpty())
        return std::nullopt;
    return adaylar.at(rastgele.sayi(static_cast<int>(adaylar.size())));
}

Json HarfDegistirMotoru::durumJson() const
{
    Json merdivenJson = Json::array();
    for (const MerdivenAdimi& adim : _merdiven)
        merdivenJson.push_back(adim.json());
    Json m = temelJson();
    m["uzunluk"] = uzunluk();
    m["merdiven"] = std::move(merdivenJson);
    return m;
}

QStringList HarfDegistirMotoru::ilkKelimeler(Sozluk& sozluk, int uzunluk)
{
    // Each list is copied as it is returned: building the next index may
    // move the ones built before.
    for (int yol = ilkHamleYolu; yol >= 1; --yol) {
        // Tries the longest guaranteed path first, and three or more neighbours before any; e.g.
        // if path 3 yields 30 and 40 words and path 2 with three neighbours yields 60, those 60
        // are returned.
        for (const int enAz : {3, 1}) {
            const QStringList& liste = sozluk.komsulular(uzunluk, enAz, yol);
            if (liste.size() >= ilkKelimeCesidi)
                return liste;
        }
    }
    // No list reached ilkKelimeCesidi: the words with three neighbours are used, otherwise those
    // with any, whatever their path.
    const QStringList secilmis = sozluk.komsulular(uzunluk, 3);
    return secilmis.isEmpty() ? sozluk.komsulular(uzunluk, 1) : secilmis;
}

QStringList HarfDegistirMotoru::kullanilmamisKomsular(const QString& kelime)
{
    QStringList komsular = _sozluk.komsular(kelime);
    komsular.removeIf([this](const QString& k) { return _kullanilan.contains(k); });
    return komsular;
}

bool HarfDegistirMotoru::_devamVar(const QString& kelime)
{
    return !kullanilmamisKomsular(kelime).isEmpty();
}

int HarfDegistirMotoru::_degisen(const QString& kelime) const
{
    const QString son = sonKelime();
    int degisen = -1;
    // For a one-letter change this is that letter's index; e.g. from kale to kala it gives 3.
    for (qsizetype i = 0; i < std::min(kelime.size(), son.size()); ++i) {
        if (kelime.at(i) != son.at(i))
            degisen = static_cast<int>(i);
    }
    return degisen;
}

std::optional<QString> HarfDegistirMotoru::_denetle(const QString& kelime)
{
    if (kelime.size() != uzunluk())
        return QStringLiteral("Kelime %1 harfli olmalı.").arg(uzunluk());
    const QString son = sonKelime();
    // Counts differing letters plus any length gap; e.g. masa to kasa gives 1, while masa to masa
    // gives 0 and is refused.
    qsizetype fark = std::abs(kelime.size() - son.size());
    for (qsizetype i = 0; i < std::min(kelime.size(), son.size()); ++i)
        fark += kelime.at(i) != son.at(i) ? 1 : 0;
    if (fark != 1)
        return QStringLiteral("Tam 1 harf değişmeli.");
    // Checked in this order, so a reused word reports reuse rather than a missing word.
    if (_kullanilan.contains(kelime))
        return QStringLiteral("Bu kelime zaten kullanıldı.");
    if (!_sozluk.icerir(kelime))
        return QStringLiteral("Böyle bir kelime yok.");
    return std::nullopt;
}

void HarfDegistirMotoru::_kabul(const QString& kelime)
{
    _pasSayac = 0;
    const int kim = _ortak.sira;
    _adimEkle(kelime, kim, _degisen(kelime));
    _ortak.puan[static_cast<std::size_t>(kim)] += 1;
    // A dead end brings the writer 4 points in all and ends the game.
    if (!_devamVar(kelime)) {
        _ortak.puan[static_cast<std::size_t>(kim)] += 3;
        _bitir(_ad(kim) + QStringLiteral(" çıkmaza soktu: +3 puan!"));
    } else if (_siraGecir()) {
        _siraBasla();
    } else {
        // When _siraGecir returns false, the game ends without a message.
        _bitir({});
    }
}

std::optional<QString> HarfDegistirMotoru::_otomatikKelime()
{
    // One that can be continued when there is one.
    const QStringList adaylar = kullanilmamisKomsular(sonKelime());
    // Prefers a word that still leaves a move, then any unused neighbour; the step is recorded as
    // the game's own and scores nobody.
    auto secim = kelime_oyunlari::rastgeleUygun(rastgele, {&adaylar}, [this](const QString& k) { return _devamVar(k); });
    if (!secim)
        secim = kelime_oyunlari::rastgeleUygun(rastgele, {&adaylar}, [](const QString&) { return true; });
    if (!secim)
        return std::nullopt;
    _adimEkle(*secim, MerdivenAdimi::oyun, _degisen(*secim));
    _pasSayac = 0;
    return secim;
}

std::optional<QString> HarfDegistirMotoru::botKelimesi(int seviye)
{
    // Chance to answer, by level; e.g. at level 1 a draw of 0.85 exceeds 0.8 and the bot passes.
    // The pick ignores whether the word leaves a move.
    static constexpr std::array<double, 3> sans{0.55, 0.8, 0.97};
    const QStringList adaylar = kullanilmamisKomsular(sonKelime());
    if (adaylar.isEmpty() || rastgele.kesir() > sans[static_cast<std::size_t>(std::clamp(seviye, 0, 2))])
        return std::nullopt;
    return adaylar.at(rastgele.sayi(static_cast<int>(adaylar.size())));
}

OyunTanimi tanimKaydi_harf_degistir()
{
    return {.ad = QStringLiteral("Tek harf değiştir"),
            .kisiMetni = QStringLiteral("2–8 kişi · kelime"),
            .ikon = QStringLiteral("kelime"),
            .ayarlar = {ortak_ayar::uzunluk(3, 7, 4), ortak_ayar::sure(), ortak_ayar::can(), ortak_ayar::bot(),
                        {.anahtar = QStringLiteral("dil"), .ad = QStringLiteral("Dil"), .min = 0, .max = 1,
                         .varsayilan = 0, .adim = 1,
                         .secenekler = {QStringLiteral("Türkçe"), QStringLiteral("English")}}},
            .grup = OyunGrubu::kelime,
            .sevincKarti = true};
}

MotorYapici motorKaydi_harf_degistir()
{
    return motorYapici<HarfDegistirMotoru>();
}
