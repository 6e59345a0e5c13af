// The party games: draw and guess, battleship and Tamdal.
#include "hamle_secici_kelime.h"

#include "oyun_cekirdegi/amiral_filosu.h"
#include "oyun_cekirdegi/amiral_motoru.h"
#include "oyun_cekirdegi/ciz_kelimeleri.h"
#include "oyun_cekirdegi/ciz_motoru.h"
#include "oyun_cekirdegi/tamdal/tamdal_sorulari.h"
#include "oyun_cekirdegi/tamdal_motoru.h"
#include "soru_bankasi/metin.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>

namespace hamle_secici::kelime {

namespace {

// A stroke every this many seconds, up to a few; a wrong guess at most this often.
constexpr int cizgiAraligi = 2;
constexpr std::size_t cizgiSayisi = 4;
constexpr int tahminAraligi = 5;
// A question is answered after this many seconds, as a person would.
constexpr int cevapBekleme = 2;

template <typename T>
bool var(const std::vector<T>& liste, int i)
{
    return i >= 0 && i < static_cast<int>(liste.size());
}

// Guards reads of per-seat lists by index; a missing entry gives the caller's default.
template <typename T>
T deger(const std::vector<T>& liste, int i, T yoksa)
{
    return var(liste, i) ? liste[static_cast<std::size_t>(i)] : yoksa;
}

// Holds the words of all three difficulties in one list without duplicates, built once on first
// use.
const QStringList& cizKelimeListesi()
{
    static const QStringList liste = [] {
        QStringList l;
        for (int zorluk = 0; zorluk < 3; ++zorluk)
            l += cizKelimeleri(zorluk);
        l.removeDuplicates();
        return l;
    }();
    return liste;
}

bool cizerek(CizGorunumu& g, int koltuk, Rastgele& rastgele)
{
    const std::size_t cizilen = g.cizgiler().size();
    // One stroke per cizgiAraligi seconds elapsed: with 3 strokes drawn, the next waits until sure
    // - kalan reaches 6. At 4 strokes drawing stops.
    if (cizilen >= cizgiSayisi || g.sure() - g.kalan() < cizgiAraligi * static_cast<int>(cizilen)
        || !Tekrar(g, koltuk).yeni(QString::number(static_cast<int>(cizilen))))
        return false;
    // Starts in 100..899 on a 0..1000 canvas; the first argument of cizBasla is drawn from 0..10.
    int x = 100 + rastgele.sayi(800);
    int y = 100 + rastgele.sayi(800);
    g.cizBasla(rastgele.sayi(11), x, y);
    for (int i = 0; i < 6; ++i) {
        // Adds six points, each a step of -80..80 on each axis, clamped to the canvas.
        x = std::clamp(x + rastgele.sayi(161) - 80, 0, 1000);
        y = std::clamp(y + rastgele.sayi(161) - 80, 0, 1000);
        g.cizEkle(x, y);
    }
    g.cizBitir();
    return true;
}

bool tahminle(CizGorunumu& g, int koltuk, Rastgele& rastgele)
{
    const QSet<QString> denenen = cizTahminleri(g, koltuk);
    // Paces guesses by time: after 2 wrong guesses, the third waits until 10 seconds have passed.
    if (static_cast<int>(denenen.size()) * tahminAraligi > g.sure() - g.kalan())
        return false;
    const std::vector<QString> adaylar = cizAdaylari(g, denenen);
    if (adaylar.empty()
        || !Tekrar(g, koltuk).yeni(g.maske().join(QLatin1Char('|')) + QString::number(denenen.size())))
        return false;
    g.tahmin(rastgeleOge(adaylar, rastgele));
    return true;
}

// The bank's answers by question, for the questions a person would know.
const QHash<QString, QString>& bankaCevaplari()
{
    // For a question that appears twice in the bank, the later answer replaces the earlier one.
    static const QHash<QString, QString> cevaplar = [] {
        QHash<QString, QString> h;
        for (const TamdalSorusu& s : tamdalBanka())
            h.insert(s.soru, s.cevap);
        return h;
    }();
    return cevaplar;
}

bool tamdalSoruFazi(TamdalGorunumu& g, int koltuk, Rastgele& rastgele, const QString& iz)
{
    const int sorucu = g.sira();
    // In phase 0 and mode 0, the asking seat picks a random bank question not used yet and sends
    // it with its answer.
    if (g.faz() == 0 && g.mod() == 0 && sorucu == koltuk) {
        if (!Tekrar(g, koltuk).yeni(iz))
            return false;
        const QStringList kullanilan = g.kullanilan();
        const TamdalSorusu soru = tamdalRastgeleSoru(static_cast<qint64>(rastgele.ham() >> 1), std::nullopt,
                                                     QSet<QString>(kullanilan.begin(), kullanilan.end()));
        g.soruVer(soru.soru, soru.cevap);
        return true;
    }
    // Phase 1, once cevapBekleme seconds have passed: a seat that has neither answered nor passed
    // gives its answer. Missing entries read as true, so a short list sends nothing.
    if (g.faz() == 1 && g.sure() - g.kalan() >= cevapBekleme && !deger(g.verdi(), koltuk, true)
        && !deger(g.gecti(), koltuk, true)) {
        const QString bilinen = bankaCevaplari().value(g.soru());
        if (g.mod() == 1) {
            const QStringList secenekler = g.secenekler();
            if (secenekler.isEmpty() || !Tekrar(g, koltuk).yeni(iz))
                return false;
            // Picks the known answer if it is among the options, else a random option.
            const auto i = secenekler.indexOf(bilinen);
            g.secimYap(i >= 0 ? static_cast<int>(i) : rastgele.sayi(static_cast<int>(secenekler.size())));
            return true;
        }
        // Free answers come only in mode 0, from a seat other than the asker that is not locked.
        // An unknown question gets the literal bilmiyorum.
        if (g.mod() != 0 || sorucu == koltuk || deger(g.kilitli(), koltuk, true) || !Tekrar(g, koltuk).yeni(iz))
            return false;
        g.cevapVer(bilinen.isEmpty() ? QStringLiteral("bilmiyorum") : bilinen);
        return true;
    }
    if (g.faz() == 3 && g.mod() == 0 && sorucu == koltuk) {
        if (!Tekrar(g, koltuk).yeni(iz))
            return false;
        // Full marks for the asker's own answer, the least for any other.
        const QStringList cevaplar = g.cevaplar();
        const QString dogru = metin::sozNormalize(cevaplar.value(sorucu));
        // Answers are compared after sozNormalize, and the difficulty is clamped into 0..4 to
        // index tamdalSeviyeler.
        const TamdalSeviye& seviye = tamdalSeviyeler[static_cast<std::size_t>(std::clamp(g.zorluk(), 0, 4))];
        std::vector<int> puanlar;
        for (qsizetype i = 0; i < cevaplar.size(); ++i)
            puanlar.push_back(metin::sozNormalize(cevaplar.at(i)) == dogru ? seviye.max : seviye.min);
        g.puanVer(puanlar);
        return true;
    }
    return false;
}

bool tamdalHareketi(TamdalGorunumu& g, int koltuk, Rastgele& rastgele, const QString& iz)
{
    // Moves happen only in phase 4, while moving is open and the seat has neither passed nor been
    // locked.
    if (g.faz() != 4 || g.ilerlemeKapali() || deger(g.gecti(), koltuk, true) || deger(g.kilitli(), koltuk, true))
        return false;
    const int altin = deger(g.altin(), koltuk, 0);
    const int basamak = deger(g.basamak(), koltuk, 0);
    const bool kura = g.mod() == 2;
    const bool hakVar = deger(g.hak(), koltuk, 0) > 0;
    // At the gate cell, the seat enters an open gate, or else kicks it when its gold covers
    // tamdalTekmeBedeli; too little gold sends nothing.
    if (basamak >= tamdalKapiHucresi) {
        if (!g.kapiAcik() && altin < tamdalTekmeBedeli)
            return false;
        if (!Tekrar(g, koltuk).yeni(iz))
            return false;
        g.kapiAcik() ? g.kapidanGir() : g.kapiyaTekme();
        return true;
    }
    if (kura && !hakVar)
        return false;
    // The dearest vehicle the gold buys that lands on no trap shown on the
    // board (else round after round it may ride into the same animal), the
    // dearest when all do; sometimes a kick at a rival close by.
    const std::vector<int> tuzak = g.gorunenTuzak();
    const auto tuzakta = [&](const TamdalArac& a) {
        const int hucre = basamak + a.kare;
        // A landing cell past the end of the shown trap list counts as free.
        return hucre < static_cast<int>(tuzak.size()) && tuzak[static_cast<std::size_t>(hucre)] != 0;
    };
    int secilen = -1;
    int enPahali = -1;
    // Scans tamdalAraclar in order: the first affordable vehicle becomes the fallback, and the
    // first affordable one off every shown trap is picked and ends the scan.
    for (int i = 0; i < static_cast<int>(tamdalAraclar.size()) && secilen < 0; ++i) {
        const TamdalArac& a = tamdalAraclar[static_cast<std::size_t>(i)];
        if (altin < a.altin)
            continue;
        if (enPahali < 0)
            enPahali = i;
        if (!tuzakta(a))
            secilen = i;
    }
    if (secilen < 0)
        secilen = enPahali;
    const std::vector<int> rakipler = tamdalYakinRakipler(g, koltuk);
    // A kick happens outside mode 2 only, with a rival close by, gold enough for it and a 1-in-4
    // draw.
    const bool tekmele = !kura && !rakipler.empty() && altin >= tamdalTekmeBedeli && rastgele.sayi(4) == 0;
    // Outside mode 2, nothing goes out when no vehicle is affordable and gold is below
    // tamdalTirmanmaBedeli. The actions are tried in order: kick, vehicle, dice (mode 2 without a
    // vehicle), climb.
    if ((!kura && secilen < 0 && altin < tamdalTirmanmaBedeli) || !Tekrar(g, koltuk).yeni(iz))
        return false;
    if (tekmele)
        g.tekme(rakipler.front());
    else if (secilen >= 0)
        g.arac(secilen);
    else if (kura)
        g.zarAt();
    else
        g.tirman();
    return true;
}

}  // namespace

QSet<QString> cizTahminleri(const CizGorunumu& g, int koltuk)
{
    QSet<QString> denenen;
    for (const CizMesaj& m : g.sohbet()) {
        // Only this seat's chat messages that carry text count as its guesses.
        if (m.kim == koltuk && m.metin)
            denenen.insert(metin::trKucuk(*m.metin));
    }
    return denenen;
}

std::vector<QString> cizAdaylari(const CizGorunumu& g, const QSet<QString>& denenen)
{
    const QStringList maske = g.maske();
    std::vector<QString> adaylar;
    for (const QString& kelime : cizKelimeListesi()) {
        // A candidate must match the mask's length and not be among the guesses. A hidden position
        // must not hold a space, and a shown one must equal that character.
        if (kelime.size() != maske.size() || denenen.contains(kelime))
            continue;
        bool uyar = true;
        for (qsizetype i = 0; i < maske.size() && uyar; ++i)
            uyar = maske.at(i).isEmpty() ? kelime.at(i) != QLatin1Char(' ') : maske.at(i) == kelime.mid(i, 1);
        if (uyar)
            adaylar.push_back(kelime);
    }
    return adaylar;
}

int atisHucresi(const std::vector<int>& deniz, int n, Rastgele& rastgele)
{
    std::vector<int> yaninda;
    std::vector<int> bos;
    for (int h = 0; h < static_cast<int>(deniz.size()); ++h) {
        // Cells holding 0 are unshot, and one counts as beside a hit when an in-bounds orthogonal
        // neighbour holds 2. Index h is row-major: with n = 10, h = 23 is row 2, column 3.
        if (deniz[static_cast<std::size_t>(h)] != 0)
            continue;
        bos.push_back(h);
        const int r = h / n;
        const int c = h % n;
        const std::array<std::pair<int, int>, 4> komsular{{{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}}};
        for (const auto& [kr, kc] : komsular) {
            if (kr >= 0 && kr < n && kc >= 0 && kc < n && deniz[static_cast<std::size_t>(kr * n + kc)] == 2) {
                yaninda.push_back(h);
                break;
            }
        }
    }
    // Prefers cells beside a hit, so a found ship is followed up; with no unshot cell left,
    // returns -1.
    const auto& liste = yaninda.empty() ? bos : yaninda;
    return liste.empty() ? -1 : rastgeleOge(liste, rastgele);
}

bool cizHamlesi(CizGorunumu& g, int koltuk, Rastgele& rastgele)
{
    // Acts only for the seat the view answers for, and not between rounds or after the game ends.
    if (g.bitti() || g.turBitti() || g.ben() != koltuk)
        return false;
    if (g.benCizenim())
        return g.cizen() == koltuk && cizerek(g, koltuk, rastgele);
    if (std::find(g.bildi().begin(), g.bildi().end(), koltuk) != g.bildi().end())
        return false;
    return tahminle(g, koltuk, rastgele);
}

bool amiralHamlesi(AmiralGorunumu& g, int koltuk, Rastgele& rastgele)
{
    if (g.bitti())
        return false;
    if (g.yerlesim()) {
        // During placement, only the placing seat sends a random fleet, once per common state.
        if (g.yerlestiren() != koltuk || !Tekrar(g, koltuk).yeni(QStringLiteral("filo")))
            return false;
        g.filoGonder(amiralRastgeleFilo(rastgele));
        return true;
    }
    if (!sirada(g, koltuk))
        return false;
    std::vector<int> hedefler;
    // Targets are the other seats with hak above 0, ships left and a shot grid present.
    for (int h = 0; h < static_cast<int>(g.hak().size()); ++h) {
        if (h != koltuk && g.hak()[static_cast<std::size_t>(h)] > 0 && deger(g.kalanGemi(), h, 0) > 0 && var(g.atis(), h))
            hedefler.push_back(h);
    }
    if (hedefler.empty())
        return false;
    const int hedef = rastgeleOge(hedefler, rastgele);
    const int hucre = atisHucresi(g.atis()[static_cast<std::size_t>(hedef)], g.n(), rastgele);
    // The trace holds hak, the last result and the last cell, so one shot goes out per change of
    // the board.
    if (hucre < 0 || !Tekrar(g, koltuk).yeni(sayilar(g.hak()) + QStringLiteral("|%1|%2").arg(g.son()).arg(g.sonHucre())))
        return false;
    g.hamle(hedef, hucre);
    return true;
}

bool tamdalHamlesi(TamdalGorunumu& g, int koltuk, Rastgele& rastgele)
{
    if (g.bitti() || g.ben() != koltuk)
        return false;
    // One trace serves both phases: the phase, the event counter, this seat's gold, step, answered
    // flag and hak, and the gate's kick and open flags.
    const QString iz = QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                           .arg(g.faz())
                           .arg(g.olaySayac())
                           .arg(deger(g.altin(), koltuk, 0))
                           .arg(deger(g.basamak(), koltuk, 0))
                           .arg(deger(g.verdi(), koltuk, false))
                           .arg(deger(g.hak(), koltuk, 0))
                           .arg(g.kapiTekme())
                           .arg(g.kapiAcik());
    // The question phases are tried first; a move is tried only when they send nothing.
    return tamdalSoruFazi(g, koltuk, rastgele, iz) || tamdalHareketi(g, koltuk, rastgele, iz);
}

}  // namespace hamle_secici::kelime
