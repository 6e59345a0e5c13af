#pragma once

// A person at the word and saying views who knows the dictionary and the
// sayings: one move through the screen at a time, by taps on the tiles,
// boxes, keys and buttons the view shows.
#include "oda/hamle_secici_kelime.h"
#include "oyun_ekrani_yardimcisi.h"

#include "ekranlar/gorunumler/kelime_gorunumleri.h"
#include "ekranlar/gorunumler/soz_gorunumu.h"
#include "ekranlar/parcalar/akis.h"
#include "ekranlar/parcalar/q_klavye.h"
#include "oyun_cekirdegi/harf_gorunumu.h"
#include "oyun_cekirdegi/soz_gorunumu.h"
#include "soru_bankasi/sozluk.h"

#include <QAbstractButton>
#include <QSet>
#include <QTest>

namespace kelime_oyuncusu {

using oyun_ekrani_testi::gorunen;

// A tap in the middle of the widget; false when it is not there.
inline bool bas(QWidget* w)
{
    if (!w)
        return false;
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    return true;
}

// The shown button whose label starts with the text.
inline QAbstractButton* dugme(QWidget* kok, const QString& bas)
{
    for (auto* b : kok->findChildren<QAbstractButton*>()) {
        if (b->text().startsWith(bas) && b->isVisibleTo(kok))
            return b;
    }
    return nullptr;
}

inline bool tus(QWidget* kok, const QString& harf)
{
    auto* k = gorunen<QKlavye>(kok);
    return k && bas(k->tus(harf));
}

// The word ladder: a dictionary word one letter away that nobody wrote and
// the host did not refuse, the one with the most words one letter away, by
// its changed tile, its key and "Gönder"; a pass when there is none.
inline bool merdivenOyna(QWidget* kok, HarfGorunumu& g, Sozluk& sozluk)
{
    auto* v = gorunen<HarfDegistirGorunum>(kok);
    if (!v || !g.benimSiram())
        return false;
    QSet<QString> yazilan;
    for (const MerdivenAdimi& a : g.merdiven())
        yazilan.insert(a.kelime);
    const QString son = g.sonKelime();
    // The word that leaves the most ways on, so the game goes on a while.
    QString kelime;
    qsizetype enCok = -1;
    for (const QString& aday : sozluk.komsular(son)) {
        if (yazilan.contains(aday) || hamle_secici::kelime::denendi(g, aday))
            continue;
        if (const qsizetype n = sozluk.komsular(aday).size(); n > enCok) {
            enCok = n;
            kelime = aday;
        }
    }
    if (!kelime.isEmpty()) {
        if (v->fark() > 0)
            bas(dugme(v, QStringLiteral("Sıfırla")));
        int i = 0;
        while (kelime[i] == son[i])
            ++i;
        auto* kutular = gorunen<Akis>(v, QStringLiteral("yazilanKutular"));
        return kutular && bas(kutular->ogeler().at(std::size_t(i))) && tus(v, kelime.mid(i, 1))
               && bas(dugme(v, QStringLiteral("Gönder")));
    }
    return bas(dugme(v, QStringLiteral("Pas geç")));
}

// The word chain: an unused word that goes on from the fixed beginning (any
// five-letter word after a dead end), its other letters on the keys.
inline bool zincirOyna(QWidget* kok, HarfGorunumu& g, Sozluk& sozluk)
{
    auto* v = gorunen<ZincirGorunum>(kok);
    if (!v || !g.benimSiram())
        return false;
    QSet<QString> yazilan;
    for (const MerdivenAdimi& a : g.merdiven())
        yazilan.insert(a.kelime);
    const QString onek = v->onek();
    const QStringList& adaylar = g.serbest() ? sozluk.uzunluga(5) : sozluk.onekle(onek);
    for (const QString& kelime : adaylar) {
        if (kelime.size() <= onek.size() || yazilan.contains(kelime) || hamle_secici::kelime::denendi(g, kelime))
            continue;
        while (!v->yazi().isEmpty())
            tus(v, QStringLiteral("⌫"));
        for (const QChar c : kelime.mid(onek.size()))
            tus(v, QString(c));
        return bas(dugme(v, QStringLiteral("Gönder")));
    }
    return bas(dugme(v, QStringLiteral("Pas")));
}

inline std::vector<Kutu> duzKutular(const SozGorunumu& g)
{
    std::vector<Kutu> duz;
    for (const auto& kelime : g.kutular())
        duz.insert(duz.end(), kelime.begin(), kelime.end());
    return duz;
}

inline QWidget* kutu(QWidget* v, int konum)
{
    return gorunen<QWidget>(v, QStringLiteral("kutu%1").arg(konum));
}

// The saying games. A race: the saying that fits the boxes, its missing
// letters typed box by box and sent, or its word picked among the options; a
// joker when nothing fits. "joker_soz": the letter most sayings left would
// open, the whole saying typed once one is left. "karisik_sessiz": the taps
// that put the blue consonants in order, then the check. After a round the
// host moves on.
inline bool sozOyna(QWidget* kok, SozGorunumu& g, Rastgele& rastgele)
{
    auto* v = gorunen<SozGorunum>(kok);
    if (!v)
        return false;
    if (g.turBitti())
        return bas(dugme(v, QStringLiteral("Devam"))) || bas(dugme(v, QStringLiteral("Sonuçları gör")));
    if (!g.benimSiram())
        return false;
    const auto kutular = g.kutular();
    if (g.yaris()) {
        QStringList adaylar = hamle_secici::kelime::uyanCozumler(
            kutular, [](const Kutu& k, const QString& harf) { return !k.harf || *k.harf == harf; });
        adaylar.removeIf([&](const QString& c) { return hamle_secici::kelime::denendi(g, c); });
        if (adaylar.isEmpty())
            return bas(dugme(v, QStringLiteral("Joker")));
        const QString cozum = adaylar.front();
        if (g.secenekli()) {
            const QStringList kelimeler = cozum.split(QLatin1Char(' '));
            for (std::size_t j = 0; j < kutular.size(); ++j) {
                for (const Kutu& k : kutular[j]) {
                    if (!k.harf)
                        return bas(dugme(v, kelimeler.value(qsizetype(j))));
                }
            }
            return false;
        }
        QString bitisik = cozum;
        bitisik.remove(QLatin1Char(' '));
        for (const Kutu& k : duzKutular(g)) {
            if (!k.harf && !(bas(kutu(v, k.konum)) && tus(v, bitisik.mid(k.konum, 1))))
                return false;
        }
        return bas(dugme(v, QStringLiteral("Gönder")));
    }
    if (g.kip() == SozKip::joker) {
        QSet<QString> soylenen;
        for (const QString& h : g.acik() + g.yanlis())
            soylenen.insert(h);
        const QStringList adaylar = hamle_secici::kelime::uyanCozumler(kutular, [&](const Kutu& k, const QString& h) {
            return k.harf ? *k.harf == h : !soylenen.contains(h);
        });
        if (adaylar.size() == 1) {
            if (!bas(dugme(v, QStringLiteral("Sözü bil"))))
                return false;
            for (const QChar c : adaylar.front())
                tus(v, c == QLatin1Char(' ') ? QStringLiteral("boşluk") : QString(c));
            return bas(dugme(v, QStringLiteral("Sözü gönder")));
        }
        QHash<QString, int> sayac;
        for (const QString& c : adaylar) {
            QSet<QString> harfler;
            for (const QChar h : c) {
                if (h != QLatin1Char(' ') && !soylenen.contains(QString(h)))
                    harfler.insert(QString(h));
            }
            for (const QString& h : harfler)
                ++sayac[h];
        }
        const auto harf = hamle_secici::kelime::acanHarf(sayac, soylenen, rastgele);
        return harf && tus(v, *harf);
    }
    const auto adim = hamle_secici::kelime::karisikAdimi(kutular);
    switch (adim.tur) {
    case hamle_secici::kelime::KarisikAdimi::ipucu:
        return bas(dugme(v, QStringLiteral("İpucu")));
    case hamle_secici::kelime::KarisikAdimi::kontrol:
        return bas(dugme(v, QStringLiteral("Kontrol et")));
    case hamle_secici::kelime::KarisikAdimi::takas:
        break;
    }
    return bas(kutu(v, adim.konum));
}

// One move in any of the six games, through the view on screen.
inline bool oyna(QWidget* kok, OyunGorunumu& g, Rastgele& rastgele)
{
    if (auto* h = dynamic_cast<HarfGorunumu*>(&g)) {
        Sozluk& sozluk = Sozluk::ben();
        if (!sozluk.yuklendi())
            sozluk.yukle();
        return g.oyunKodu() == QLatin1String("son_harf") ? zincirOyna(kok, *h, sozluk) : merdivenOyna(kok, *h, sozluk);
    }
    if (auto* s = dynamic_cast<SozGorunumu*>(&g))
        return sozOyna(kok, *s, rastgele);
    return false;
}

}  // namespace kelime_oyuncusu
