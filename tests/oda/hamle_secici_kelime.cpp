// The word, party and small games: the small grid games and the letter games
// here, the others in hamle_secici_kelime_*.cpp.
#include "hamle_secici_kelime.h"

#include "altyapi/metin_kes.h"
#include "oyun_cekirdegi/amiral_motoru.h"
#include "oyun_cekirdegi/asmaca_motoru.h"
#include "oyun_cekirdegi/ciz_motoru.h"
#include "oyun_cekirdegi/harf_gorunumu.h"
#include "oyun_cekirdegi/kelime_oyunlari.h"
#include "oyun_cekirdegi/nokta_kutu_motoru.h"
#include "oyun_cekirdegi/soz_gorunumu.h"
#include "oyun_cekirdegi/tamdal_motoru.h"
#include "oyun_cekirdegi/xox_motoru.h"
#include "soru_bankasi/sozluk.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <iterator>
#include <map>
#include <utility>

namespace hamle_secici::kelime {

namespace {

// By the view's address and the seat. A gone view's entry stays: a new view
// at its address almost always shows another trace, at worst it waits a second.
std::map<std::pair<const void*, int>, QString>& sonIzler()
{
    // Keyed by view address and seat, so the host's engine, each mirror and each seat on one view
    // keep separate last traces. An entry is created on its first lookup and never removed.
    static std::map<std::pair<const void*, int>, QString> izler;
    return izler;
}

Sozluk& sozluk()
{
    // Loads the dictionary on first need, so a chooser works in a process that never loaded it
    // itself; the load's result is not checked here.
    Sozluk& s = Sozluk::ben();
    if (!s.yuklendi())
        s.yukle();
    return s;
}

bool xoxHamlesi(XoxGorunumu& g, int koltuk, Rastgele& rastgele)
{
    if (g.turBitti() || !sirada(g, koltuk))
        return false;
    std::vector<int> bos;
    QString iz;
    // Reads the 3×3 board as cells 0 to 8. A negative cell is empty and becomes a candidate, and
    // every cell's value goes into the trace, so any mark placed makes the state new.
    for (int h = 0; h < 9; ++h) {
        iz += QString::number(g.tahta()[static_cast<std::size_t>(h)]);
        if (g.tahta()[static_cast<std::size_t>(h)] < 0)
            bos.push_back(h);
    }
    // No empty cell, or the same board as when this seat last moved, sends nothing: a refused move
    // is not resent until something changes.
    if (bos.empty() || !Tekrar(g, koltuk).yeni(iz))
        return false;
    g.hamle(rastgeleOge(bos, rastgele));
    return true;
}

struct Kenar {
    bool yatay;
    int satir;
    int sutun;
};

bool noktaHamlesi(NoktaGorunumu& g, int koltuk, Rastgele& rastgele)
{
    if (!sirada(g, koltuk))
        return false;
    const int n = g.n();
    const auto& yatay = g.yatay();
    const auto& dikey = g.dikey();
    // Reads a grid as the view gives it; a short mirror grid counts as drawn.
    const auto deger = [](const NoktaGorunumu::Izgara& iz, int r, int c) {
        if (r < 0 || c < 0 || r >= static_cast<int>(iz.size()) || c >= static_cast<int>(iz[static_cast<std::size_t>(r)].size()))
            return 0;
        return iz[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    };
    // Counts the drawn edges of box (r, c): top and bottom are horizontal rows r and r+1, left and
    // right are vertical columns c and c+1. With three drawn, the one left closes the box.
    const auto kenarSayisi = [&](int r, int c) {
        return (deger(yatay, r, c) >= 0) + (deger(yatay, r + 1, c) >= 0) + (deger(dikey, r, c) >= 0)
               + (deger(dikey, r, c + 1) >= 0);
    };
    // The boxes beside an edge that are inside the board.
    const auto yanKutular = [&](const Kenar& k) {
        std::vector<std::pair<int, int>> kutular;
        if (k.yatay) {
            // A horizontal edge at row satir touches the box above (satir-1) and the box below
            // (satir). On an outer row one of these falls off the board, so a border edge has one
            // box.
            for (const int r : {k.satir - 1, k.satir}) {
                if (r >= 0 && r < n)
                    kutular.emplace_back(r, k.sutun);
            }
        } else {
            for (const int c : {k.sutun - 1, k.sutun}) {
                if (c >= 0 && c < n)
                    kutular.emplace_back(k.satir, c);
            }
        }
        return kutular;
    };
    std::vector<Kenar> kapatan;
    std::vector<Kenar> guvenli;
    std::vector<Kenar> hepsi;
    // Edges come from the (n+1)×(n+1) grid points, horizontal only where c < n and vertical only
    // where r < n. For n = 2 that is 3×2 + 2×3 = 12 edges; drawn ones are skipped.
    for (int r = 0; r <= n; ++r) {
        for (int c = 0; c <= n; ++c) {
            for (const bool y : {true, false}) {
                const Kenar k{y, r, c};
                if ((y && (c >= n || deger(yatay, r, c) >= 0)) || (!y && (r >= n || deger(dikey, r, c) >= 0)))
                    continue;
                hepsi.push_back(k);
                bool kapatir = false;
                bool verir = false;
                for (const auto& [kr, kc] : yanKutular(k)) {
                    const int sayi = kenarSayisi(kr, kc);
                    // An edge that completes a neighbour box (3 drawn) goes to kapatan. Otherwise,
                    // touching a box with 2 drawn would leave it at 3 and hand the rival a box, so
                    // only edges touching neither kind go to guvenli.
                    kapatir = kapatir || sayi == 3;
                    verir = verir || sayi == 2;
                }
                if (kapatir)
                    kapatan.push_back(k);
                else if (!verir)
                    guvenli.push_back(k);
            }
        }
    }
    // The trace is the last move's numbers plus the count of undrawn edges, which drops by one
    // with each accepted line.
    if (hepsi.empty() || !Tekrar(g, koltuk).yeni(sayilar(g.son()) + QString::number(static_cast<int>(hepsi.size()))))
        return false;
    // Prefers an edge that closes a box, then a safe edge, then any edge once every remaining one
    // gives a box away.
    const Kenar k = rastgeleOge(!kapatan.empty() ? kapatan : !guvenli.empty() ? guvenli : hepsi, rastgele);
    g.cizgiYap(k.yatay, k.satir, k.sutun);
    return true;
}

bool asmacaHamlesi(AsmacaGorunumu& g, int koltuk, Rastgele& rastgele)
{
    if (g.turBitti() || !sirada(g, koltuk))
        return false;
    const QStringList maske = g.maske();
    QSet<QString> soylenen;
    for (const QString& h : g.dogru())
        soylenen.insert(h);
    for (const QString& h : g.yanlis())
        soylenen.insert(h);
    // The letters of the dictionary words the board still allows, by count.
    // Letters are single characters: the scan compares them without making
    // a string of each, since it runs over every word of the length.
    QSet<QChar> soylenenHarf;
    for (const QString& h : soylenen) {
        if (h.size() == 1)
            soylenenHarf.insert(h.front());
    }
    QHash<QChar, int> harfSayaci;
    for (const QString& kelime : sozluk().uzunluga(static_cast<int>(maske.size()))) {
        bool uyar = kelime.size() == maske.size();
        for (qsizetype i = 0; i < maske.size() && uyar; ++i) {
            const QChar harf = kelime.at(i);
            // A word fits when each hidden (empty) mask position holds a letter not yet said and
            // each shown position matches the mask exactly.
            uyar = maske.at(i).isEmpty() ? !soylenenHarf.contains(harf) : maske.at(i) == QStringView(&harf, 1);
        }
        if (!uyar)
            continue;
        // Each letter counts once per fitting word, and only from hidden positions: for mask k _ l
        // _ m and the word kalem, a and e each gain 1.
        QSet<QChar> kelimede;
        for (qsizetype i = 0; i < maske.size(); ++i) {
            if (maske.at(i).isEmpty())
                kelimede.insert(kelime.at(i));
        }
        for (const QChar harf : kelimede)
            ++harfSayaci[harf];
    }
    // The keys become one-character strings, the form that acanHarf and harfSoyle take.
    QHash<QString, int> sayac;
    for (auto it = harfSayaci.cbegin(); it != harfSayaci.cend(); ++it)
        sayac.insert(QString(it.key()), it.value());
    const auto secilen = acanHarf(sayac, soylenen, rastgele);
    if (!secilen)
        return false;
    // The trace is the letters said right and wrong, so a letter the host refused is not sent
    // again until the board moves.
    if (!Tekrar(g, koltuk).yeni(g.dogru().join(QString()) + QLatin1Char('|') + g.yanlis().join(QString())))
        return false;
    g.harfSoyle(*secilen);
    return true;
}

// A word ladder, or a word chain (zincir).
template <bool zincir>
bool harfHamlesi(HarfGorunumu& g, int koltuk, Rastgele& rastgele)
{
    if (!sirada(g, koltuk))
        return false;
    QSet<QString> kullanilan;
    for (const MerdivenAdimi& adim : g.merdiven())
        kullanilan.insert(adim.kelime);
    const QString son = g.sonKelime();
    const auto kullanilabilir = [&](const QString& kelime) { return !kullanilan.contains(kelime) && !denendi(g, kelime); };
    std::vector<QString> uygun;
    if (zincir && g.serbest()) {
        // A free word must leave the next seat a word to go on with.
        const QStringList& bes = sozluk().uzunluga(5);
        // Samples five-letter words, up to 200 tries. It stops at the first usable word that has a
        // continuation other than itself, not yet used, beginning with the word's last uzunluk
        // letters.
        for (int deneme = 0; deneme < 200 && uygun.empty() && !bes.isEmpty(); ++deneme) {
            const QString& kelime = bes.at(rastgele.sayi(static_cast<int>(bes.size())));
            const QStringList& devam = sozluk().onekle(kelime.right(g.uzunluk()));
            if (kullanilabilir(kelime)
                && std::any_of(devam.begin(), devam.end(), [&](const QString& d) { return d != kelime && !kullanilan.contains(d); }))
                uygun.push_back(kelime);
        }
    } else {
        // Otherwise a chain continues from the last uzunluk letters of the previous word, and a
        // ladder takes the previous word's dictionary neighbours.
        const QStringList adaylar = zincir ? sozluk().onekle(son.right(g.uzunluk())) : sozluk().komsular(son);
        std::copy_if(adaylar.begin(), adaylar.end(), std::back_inserter(uygun), kullanilabilir);
    }
    if (!zincir) {
        // A ladder word that leaves the next seat none ends the game: played
        // only when every word does.
        const auto yolAcar = [&](const QString& kelime) {
            const QStringList devam = sozluk().komsular(kelime);
            return std::any_of(devam.begin(), devam.end(), [&](const QString& d) { return !kullanilan.contains(d); });
        };
        std::vector<QString> acan;
        std::copy_if(uygun.begin(), uygun.end(), std::back_inserter(acan), yolAcar);
        if (!acan.empty())
            uygun = std::move(acan);
    }
    // The last word and the ladder's length make the trace, so one word or one pass goes out per
    // step.
    if (!Tekrar(g, koltuk).yeni(son + QString::number(static_cast<int>(g.merdiven().size()))))
        return false;
    if (uygun.empty())
        g.pas();
    else
        g.gonder(rastgeleOge(uygun, rastgele));
    return true;
}

}  // namespace

Tekrar::Tekrar(const OyunGorunumu& gorunum, int koltuk)
    : _gorunum(gorunum)
    , _koltuk(koltuk)
{
}

// The trace joins the turn, time left, end flag, wheel flag, scores and lives with the game's own
// trace. It always contains separators, so the empty entry a first lookup creates never equals it,
// and the first call returns true.
bool Tekrar::yeni(const QString& oyunIzi)
{
    const OyunGorunumu& g = _gorunum;
    // The wrong-answer counter is left out: a refused guess or word waits for
    // the next second of the turn timer before another goes out.
    const QString iz = QStringLiteral("%1|%2|%3|%4|").arg(g.sira()).arg(g.kalan()).arg(g.bitti()).arg(g.carkAktif())
                       + sayilar(g.puan()) + QLatin1Char('|') + sayilar(g.can()) + QLatin1Char('|') + oyunIzi;
    QString& son = sonIzler()[{static_cast<const void*>(&g), _koltuk}];
    // If the state matches the one at the last action sent, nothing goes out. Otherwise the new
    // state is stored before the caller acts, so it counts whether or not the host accepts the
    // action.
    if (son == iz)
        return false;
    son = iz;
    return true;
}

bool denendi(const OyunGorunumu& gorunum, const QString& yazi)
{
    // Looks for log lines ending in ": " followed by the text's first yanlisMetniSiniri units; for
    // kalem, a line ending ": kalem" counts.
    const QString son = QStringLiteral(": ") + ilkBirimler(yazi, yanlisMetniSiniri);
    return std::any_of(gorunum.yl().begin(), gorunum.yl().end(), [&](const QString& satir) { return satir.endsWith(son); });
}

QString sayilar(const std::vector<int>& liste)
{
    // {3, 0, 12} gives "3,0,12,". Each number is closed by a comma, so {1, 23} and {12, 3} give
    // different texts.
    QString s;
    for (const int x : liste)
        s += QString::number(x) + QLatin1Char(',');
    return s;
}

std::optional<QString> acanHarf(const QHash<QString, int>& sayac, const QSet<QString>& soylenen, Rastgele& rastgele)
{
    QString secilen;
    int enCok = 0;
    for (auto it = sayac.cbegin(); it != sayac.cend(); ++it) {
        // The highest count wins, and on equal counts the smaller string wins, so the pick does
        // not depend on the hash's iteration order. A count of 0 never wins, since enCok starts at
        // 0 and no key sorts before the empty secilen.
        if (it.value() > enCok || (it.value() == enCok && it.key() < secilen)) {
            enCok = it.value();
            secilen = it.key();
        }
    }
    if (!secilen.isEmpty())
        return secilen;
    std::vector<QString> kalan;
    // Fallback: a random letter of the alphabet that nobody has said.
    for (const QChar harf : kelime_oyunlari::alfabe) {
        if (!soylenen.contains(QString(harf)))
            kalan.push_back(QString(harf));
    }
    if (kalan.empty())
        return std::nullopt;
    return rastgeleOge(kalan, rastgele);
}

}  // namespace hamle_secici::kelime

namespace hamle_secici {

using namespace kelime;

const Secici secici_xox = gorunumle<XoxGorunumu, xoxHamlesi>;
const Secici secici_nokta_kutu = gorunumle<NoktaGorunumu, noktaHamlesi>;
const Secici secici_adam_asmaca = gorunumle<AsmacaGorunumu, asmacaHamlesi>;
const Secici secici_harf_degistir = gorunumle<HarfGorunumu, harfHamlesi<false>>;
const Secici secici_son_harf = gorunumle<HarfGorunumu, harfHamlesi<true>>;
const Secici secici_eksik_harf = gorunumle<SozGorunumu, sozHamlesi>;
const Secici secici_eksik_kelime = gorunumle<SozGorunumu, sozHamlesi>;
const Secici secici_joker_soz = gorunumle<SozGorunumu, sozHamlesi>;
const Secici secici_karisik_sessiz = gorunumle<SozGorunumu, sozHamlesi>;
const Secici secici_ciz_tahmin = gorunumle<CizGorunumu, cizHamlesi>;
const Secici secici_amiral = gorunumle<AmiralGorunumu, amiralHamlesi>;
const Secici secici_tamdal = gorunumle<TamdalGorunumu, tamdalHamlesi>;

}  // namespace hamle_secici
