// The four saying games: the puzzle the view shows is matched against the
// sayings list every device holds, as a person who knows the saying would.
#include "hamle_secici_kelime.h"

#include "oyun_cekirdegi/soz_gorunumu.h"
#include "soru_bankasi/metin.h"
#include "soru_bankasi/soz_listesi.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace hamle_secici::kelime {

namespace {

// A race answer waits this long, so the bots get their chance too.
constexpr int yarisBekleme = 3;

// One saying as the matcher sees it: cozum is the normalized text, and kelimeler is that text
// split on spaces with empty parts dropped, so doubled spaces add no empty word.
struct Kalip {
    QString cozum;
    QStringList kelimeler;
};

// Built on the first call and kept for the rest of the run, loading the sayings list first if it
// is still empty. Sayings that normalize to the same text are kept once, so candidates never
// repeat. If the list stays empty, the vector stays empty and the build is tried again on the next
// call.
const std::vector<Kalip>& kaliplar()
{
    static std::vector<Kalip> liste;
    if (liste.empty()) {
        SozListesi& sozler = SozListesi::ben();
        if (sozler.sozler().empty())
            sozler.yukle();
        QSet<QString> gorulen;
        for (const Soz& soz : sozler.sozler()) {
            const QString cozum = metin::sozNormalize(soz.metin);
            if (!gorulen.contains(cozum)) {
                gorulen.insert(cozum);
                liste.push_back({cozum, cozum.split(QLatin1Char(' '), Qt::SkipEmptyParts)});
            }
        }
    }
    return liste;
}

using Kutular = std::vector<std::vector<Kutu>>;

// The sayings whose words have the boxes' lengths and whose letters agree
// with kutuUyar at every box.
template <typename KutuUyar>
std::vector<const Kalip*> uyanlar(const Kutular& kutular, KutuUyar kutuUyar)
{
    std::vector<const Kalip*> sonuc;
    for (const Kalip& k : kaliplar()) {
        // The cheapest test comes first: a saying with a different word count is skipped before
        // any letter is compared.
        if (k.kelimeler.size() != static_cast<qsizetype>(kutular.size()))
            continue;
        bool uyar = true;
        for (std::size_t j = 0; j < kutular.size() && uyar; ++j) {
            const QString& kelime = k.kelimeler.at(static_cast<qsizetype>(j));
            uyar = kelime.size() == static_cast<qsizetype>(kutular[j].size());
            // Each box is matched against a one-character substring, so kutuUyar sees the letter
            // as a QString, the same type as Kutu::harf.
            for (std::size_t i = 0; i < kutular[j].size() && uyar; ++i)
                uyar = kutuUyar(kutular[j][i], kelime.mid(static_cast<qsizetype>(i), 1));
        }
        if (uyar)
            sonuc.push_back(&k);
    }
    return sonuc;
}

// Fingerprint of the board, used with Tekrar so the same state never gets a second move. Each box
// is written as its letter, or "_" when blank, followed by its colour number, and each word ends
// in a space. For example, a word with 'a' in colour 1 and a blank in colour 0 gives "a1_0 ".
QString kutuIzi(const Kutular& kutular)
{
    QString iz;
    for (const auto& kelime : kutular) {
        for (const Kutu& k : kelime)
            iz += k.harf.value_or(QStringLiteral("_")) + QString::number(static_cast<int>(k.renk));
        iz += QLatin1Char(' ');
    }
    return iz;
}

bool yarisHamlesi(SozGorunumu& g, int koltuk, Rastgele& rastgele)
{
    // sure() - kalan() is the time already spent in the round; until it reaches yarisBekleme
    // nothing is sent.
    if (g.sure() - g.kalan() < yarisBekleme)
        return false;
    const Kutular kutular = g.kutular();
    // A blank box accepts any letter, and a shown letter must match exactly.
    const auto adaylar = uyanlar(kutular, [](const Kutu& k, const QString& harf) { return !k.harf || *k.harf == harf; });
    // Eksik kelime hides one word: the first with a blank box.
    int eksik = -1;
    for (std::size_t j = 0; j < kutular.size() && eksik < 0; ++j) {
        if (std::any_of(kutular[j].begin(), kutular[j].end(), [](const Kutu& k) { return !k.harf; }))
            eksik = static_cast<int>(j);
    }
    QString cevap;
    for (const Kalip* k : adaylar) {
        // With options shown, the answer is the hidden word at index eksik; otherwise it is the
        // whole normalized saying.
        const QString aday = g.secenekli() && eksik >= 0 ? k->kelimeler.at(eksik) : k->cozum;
        if ((!g.secenekli() || g.secenekler().contains(aday)) && !denendi(g, aday)) {
            cevap = aday;
            break;
        }
    }
    // No known saying fits an untried option, so a random untried option is answered instead.
    if (cevap.isEmpty() && g.secenekli()) {
        std::vector<QString> kalan;
        for (const QString& s : g.secenekler()) {
            if (!denendi(g, s))
                kalan.push_back(s);
        }
        if (!kalan.empty())
            cevap = rastgeleOge(kalan, rastgele);
    }
    // The answer is chosen before the repeat check, but nothing is sent for a board fingerprint
    // already acted on.
    if (!Tekrar(g, koltuk).yeni(kutuIzi(kutular)))
        return false;
    if (!cevap.isEmpty()) {
        g.cevapVer(cevap, koltuk);
        return true;
    }
    // Nothing left to answer, so a joker is spent if this seat still has one.
    if (g.benimJokerHak() > 0) {
        g.jokerKullan(koltuk);
        return true;
    }
    return false;
}

bool jokerHamlesi(SozGorunumu& g, int koltuk, Rastgele& rastgele)
{
    QSet<QString> soylenen;
    for (const QString& h : g.acik())
        soylenen.insert(h);
    for (const QString& h : g.yanlis())
        soylenen.insert(h);
    // A hidden box holds a letter nobody said.
    const Kutular kutular = g.kutular();
    const auto adaylar = uyanlar(kutular, [&](const Kutu& k, const QString& harf) {
        // A shown letter must match; a hidden box may hold only a letter not yet said, whether it
        // was said openly or wrongly.
        return k.harf ? *k.harf == harf : !soylenen.contains(harf);
    });
    // Wrong letters are added to the fingerprint because a wrong guess changes no box, and without
    // them the next state would look like a repeat.
    if (!Tekrar(g, koltuk).yeni(kutuIzi(kutular) + g.yanlis().join(QString())))
        return false;
    if (adaylar.size() == 1) {
        g.sozuBil(adaylar.front()->cozum);
        return true;
    }
    // The letter most of the sayings left would open.
    QHash<QString, int> sayac;
    // Each saying counts a letter once, through the set. For example, candidates "az" and "ez"
    // with nothing said give a→1, e→1, z→2.
    for (const Kalip* k : adaylar) {
        QSet<QString> harfler;
        for (const QChar c : k->cozum) {
            if (c != QLatin1Char(' ') && !soylenen.contains(QString(c)))
                harfler.insert(QString(c));
        }
        for (const QString& h : harfler)
            ++sayac[h];
    }
    const auto secilen = acanHarf(sayac, soylenen, rastgele);
    if (!secilen)
        return false;
    g.harfSoyle(*secilen);
    return true;
}

}  // namespace

KarisikAdimi karisikAdimi(const Kutular& kutular)
{
    std::vector<Kutu> duz;
    for (const auto& kelime : kutular)
        duz.insert(duz.end(), kelime.begin(), kelime.end());
    // Fixed boxes show their own letter; the movable ones hold the others.
    QStringList tasinan;
    for (const Kutu& k : duz) {
        if (k.secilebilir)
            tasinan.append(k.harf.value_or(QString()));
    }
    // Sorted so it can be compared as a multiset with each candidate's letters at the same
    // positions.
    std::sort(tasinan.begin(), tasinan.end());
    const auto adaylar = uyanlar(kutular, [](const Kutu& k, const QString& harf) {
        return k.secilebilir || (k.harf && *k.harf == harf);
    });
    QString hedef;
    for (const Kalip* k : adaylar) {
        QStringList harfler;
        QString bitisik = k->cozum;
        bitisik.remove(QLatin1Char(' '));
        for (const Kutu& kutu : duz) {
            // konum indexes the saying with its spaces removed, which is why bitisik is used here
            // and for hedef.
            if (kutu.secilebilir && kutu.konum >= 0 && kutu.konum < bitisik.size())
                harfler.append(bitisik.mid(kutu.konum, 1));
        }
        std::sort(harfler.begin(), harfler.end());
        if (harfler == tasinan) {
            hedef = bitisik;
            break;
        }
    }
    // No saying fits both the fixed letters and the movable letters, so the step is to ask for a
    // hint.
    if (hedef.isEmpty())
        return {KarisikAdimi::ipucu};
    // A blank box compares unequal to every letter, so it counts as out of place.
    const auto yanlisYerde = [&](const Kutu& k) { return k.harf != hedef.mid(k.konum, 1); };
    const auto secili = std::find_if(duz.begin(), duz.end(), [](const Kutu& k) {
        return k.secilebilir && k.renk == KutuRengi::sari;
    });
    // A yellow movable box is the selected one. With none selected, the first out-of-place box is
    // selected; if every box is in place, the answer is checked.
    if (secili == duz.end()) {
        const auto ilk = std::find_if(duz.begin(), duz.end(), [&](const Kutu& k) { return k.secilebilir && yanlisYerde(k); });
        if (ilk == duz.end())
            return {KarisikAdimi::kontrol};
        return {KarisikAdimi::takas, ilk->konum};
    }
    // The box that holds the letter the selected one needs, best one that
    // is itself out of place.
    const QString gereken = hedef.mid(secili->konum, 1);
    const Kutu* es = nullptr;
    for (const Kutu& k : duz) {
        if (k.konum == secili->konum || !k.secilebilir || k.harf != gereken)
            continue;
        // Any box holding the needed letter will do, but one that is itself out of place is kept
        // in preference, so the swap fixes two boxes.
        if (!es || (yanlisYerde(k) && !yanlisYerde(*es)))
            es = &k;
    }
    // Nothing fits: unselect.
    return {KarisikAdimi::takas, es ? es->konum : secili->konum};
}

namespace {

bool karisikHamlesi(SozGorunumu& g, int koltuk)
{
    const Kutular kutular = g.kutular();
    const KarisikAdimi adim = karisikAdimi(kutular);
    // The step is worked out first, but it is acted on only for a board not seen before.
    if (!Tekrar(g, koltuk).yeni(kutuIzi(kutular)))
        return false;
    switch (adim.tur) {
    case KarisikAdimi::ipucu:
        g.ipucu();
        break;
    case KarisikAdimi::kontrol:
        g.kontrolEt();
        break;
    case KarisikAdimi::takas:
        g.takas(adim.konum);
        break;
    }
    return true;
}

}  // namespace

// Runs the same matcher with the caller's predicate and returns the matching solutions in list
// order.
QStringList uyanCozumler(const Kutular& kutular, const std::function<bool(const Kutu&, const QString&)>& uyar)
{
    QStringList cozumler;
    for (const Kalip* k : uyanlar(kutular, uyar))
        cozumler << k->cozum;
    return cozumler;
}

bool sozHamlesi(SozGorunumu& g, int koltuk, Rastgele& rastgele)
{
    // Nothing is sent in an ended round or game, while the wheel is spinning, or when the view
    // says this seat may not act.
    if (g.turBitti() || g.bitti() || g.carkAktif() || !g.benimSiram())
        return false;
    // In a race any seat may answer, so the sira() check is skipped.
    if (g.yaris())
        return yarisHamlesi(g, koltuk, rastgele);
    if (g.sira() != koltuk)
        return false;
    if (g.kip() == SozKip::joker)
        return jokerHamlesi(g, koltuk, rastgele);
    return karisikHamlesi(g, koltuk);
}

// Builds the sayings cache ahead of time, so the first move does not pay for loading the list.
void sozKaliplariniKur()
{
    kaliplar();
}

}  // namespace hamle_secici::kelime
