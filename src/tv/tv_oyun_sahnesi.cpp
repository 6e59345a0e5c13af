/*
 * Builds a running game's TV frame as a widget tree made for one frame. A paper background holds
 * the game's name and remaining seconds, a strip of recent wrong guesses, and then the play area
 * beside a score column; an emote card floats over the bottom right. The area depends on the
 * state: the first-turn wheel while it spins, the game's own board while play runs and for a delay
 * after the end, then a podium, beside the last board when the game has one. TvSahneParcalari
 * keeps costly drawings from frame to frame: the Tamdal board, picture parts keyed by a hash of
 * their inputs, and the dice roll's start time. birak drops all of them together. The word games'
 * areas are plain functions of their view, wrapped by a template for the per-game tvKaydi_
 * builders.
 */
#include "tv/tv_oyun_sahnesi.h"

#include "altyapi/sinirla.h"
#include "altyapi/zamanlayici.h"
#include "oyun_cekirdegi/asmaca_motoru.h"
#include "oyun_cekirdegi/harf_gorunumu.h"
#include "oyun_cekirdegi/nokta_kutu_motoru.h"
#include "oyun_cekirdegi/oyun_motoru.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "oyun_cekirdegi/soz_gorunumu.h"
#include "oyun_cekirdegi/tamdal_motoru.h"
#include "oyun_cekirdegi/xox_motoru.h"
#include "ortak/karakter_hareketleri.h"
#include "soru_bankasi/metin.h"
#include "tema/boyayicilar/bitis.h"
#include "tema/boyayicilar/cark_plani.h"
#include "tema/boyayicilar/izgara_boyayicilari.h"
#include "tema/boyayicilar/kelime_ogeleri.h"
#include "tema/boyayicilar/nokta_boyayici.h"
#include "tema/boyayicilar/parti_boyayicilari.h"
#include "tema/boyayicilar/podyum.h"
#include "tema/boyayicilar/tahta_boyayicilari.h"
#include "tema/boyayicilar/zar_ikonlari.h"
#include "tema/karakter/avatar_onbellek.h"
#include "tema/karakter/karakter_boy.h"
#include "tema/ogeler/avatar.h"
#include "tema/ogeler/kagit_arkaplan.h"
#include "tema/stil/tema.h"
#include "tema/stil/yazi_etiketi.h"
#include "tema/tamdal/tamdal_tahta.h"
#include "tv/tv_ogeleri.h"
#include "tv/tv_sahne.h"
#include "tv/tv_tahta_gorunumu.h"

#include <QFontMetricsF>
#include <QHashFunctions>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// No margins, so nested parts get exactly the space their parent gives them.
QVBoxLayout* dikeyDuzen(QWidget* w, int ara = 0)
{
    auto* d = new QVBoxLayout(w);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(ara);
    return d;
}

// A plain fill behind a row.
class Dolgu : public QWidget {
public:
    explicit Dolgu(std::optional<QColor> renk)
        : _renk(renk)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // With no colour the row paints nothing and the paper behind it shows through.
        if (!_renk)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(*_renk);
        p.drawRoundedRect(QRectF(rect()), 12, 12);
    }

private:
    std::optional<QColor> _renk;
};

// A wrong answer, struck through on a pale red pill. A lone letter is
// crossed out corner to corner on a round pill instead: a line across it
// alone would make a letter of its own (a struck "I" reads as "ŧ").
class YanlisHap : public QWidget {
public:
    explicit YanlisHap(const QString& metin, qreal boyut = 40)
        : _metin(metin)
        , _stil(tema::yazi(boyut, QColor(tema::koyuKirmizi)))
        , _harf(metin.size() == 1)
    {
        // Only words use the font's strike-out. A lone letter gets the diagonal that paintEvent
        // draws instead.
        _stil.font.setStrikeOut(!_harf);
        setAccessibleName(_metin);
        const QFontMetricsF fm(_stil.font);
        const qreal boy = fm.height() + 12;
        // The pill is the text's advance plus 40 wide and the line height plus 12 high. For a lone
        // letter the width is at least the height, which makes the pill round.
        setFixedSize(QSizeF(std::max(fm.horizontalAdvance(_metin) + 40, _harf ? boy : 0), boy).toSize());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(tema::koyuKirmizi), 3));
        p.setBrush(QColor(tema::yanlisDolgu));
        // The rectangle is inset by half of the 3 px pen, so the outline stays inside the widget.
        const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
        p.setFont(_stil.font);
        p.setPen(_stil.renk);
        p.drawText(r, Qt::AlignCenter, _metin);
        if (_harf) {
            // The diagonal runs from lower left to upper right around the centre and spans 60% of
            // the pill's height on each axis.
            const qreal yari = r.height() * 0.3;
            p.setPen(QPen(_stil.renk, 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(r.center() + QPointF(-yari, yari), r.center() + QPointF(yari, -yari));
        }
    }

private:
    QString _metin;
    tema::YaziStili _stil;
    bool _harf;
};

QWidget* baslikSatiri(const QString& metin, qreal boyut)
{
    return new TekSatirYazi(metin, tema::baslikYazi(boyut));
}

// A title line over the area; none for an empty title.
void baslikEkle(QBoxLayout* d, const QString& metin, qreal boyut)
{
    if (!metin.isEmpty())
        d->addWidget(baslikSatiri(metin, boyut));
}

// The ladder's rows, oldest first, pushed to the bottom of the widget: a
// tile per letter, then the author's name. The tiles take the size the
// rule gives the longest word, or less: as large as the widget's height
// holds every row and its width the longest word beside the widest name.
// The names' column takes at most half the width; a name wider than its
// place is drawn smaller, whole.
class MerdivenSatirlari : public QWidget {
public:
    struct Satir {
        QString kelime;
        int degisen;
        QString yazar;
    };

    explicit MerdivenSatirlari(const std::vector<Satir>& satirlar)
    {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        // enUzun starts at 4, so a ladder of short words still gets the tile size for four
        // letters. resizeEvent can only shrink tiles below this rule size.
        int enUzun = 4;
        for (const Satir& s : satirlar)
            enUzun = std::max<int>(enUzun, int(s.kelime.size()));
        _kural = TvOyunSahnesi::merdivenKutusu(enUzun);
        for (const Satir& s : satirlar) {
            Sira sira;
            // The letter at index degisen, the one changed at that step, gets the highlight
            // colour. A degisen outside the word highlights no letter.
            for (int h = 0; h < int(s.kelime.size()); ++h)
                sira.harfler.push_back(new HarfKutu(
                    QString(s.kelime[h]), QColor(h == s.degisen ? tema::tohum : tema::kartBeyazi), {}, _kural, this));
            sira.yazar =
                new TekSatirYazi(s.yazar, tema::yazi(44, QColor::fromRgba(tema::griMurekkep)), Qt::AlignLeft, this);
            sira.yazar->sigdirAyarla(true);
            _siralar.push_back(std::move(sira));
        }
    }

    // Tiles are 1.28 times as tall as they are wide. The hint asks for rows at the rule's size;
    // the minimum asks for rows as tall as their names alone.
    QSize sizeHint() const override { return {0, _yukseklik(qRound(1.28 * _kural))}; }
    QSize minimumSizeHint() const override { return {0, _yukseklik(0)}; }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        // With no rows there is nothing to place, and the height division below would have n = 0.
        if (_siralar.empty())
            return;
        const int n = int(_siralar.size());
        int harf = 1;
        int yazarSutunu = 0;
        for (const Sira& s : _siralar) {
            harf = std::max(harf, int(s.harfler.size()));
            yazarSutunu = std::max(yazarSutunu, s.yazar->sizeHint().width());
        }
        // The name column is as wide as the widest name, but at most half of the width left after
        // the name gap.
        yazarSutunu = std::min(yazarSutunu, (width() - yazarAra) / 2);
        // Tiles first shrink so the longest word fits beside the name column, then so that n rows
        // of 1.28-tall tiles fit the height. The loop then steps down until rows that a taller
        // name makes taller fit too. For example, width 1000, names 300 and 8 letters: the rule
        // gives 92, and (680 − 42) / 8 gives 79.
        int kutu = TvOyunSahnesi::sigan(_kural, harf, harfAra, width() - yazarAra - yazarSutunu);
        kutu = std::min(kutu, int((height() - satirAra * (n - 1)) / (1.28 * n)));
        while (kutu > 1 && _yukseklik(qRound(1.28 * kutu)) > height())
            --kutu;
        kutu = std::max(kutu, 1);
        const int kutuBoyu = qRound(1.28 * kutu);
        // Rows are aligned to the bottom. The first row starts where the whole stack leaves the
        // rest of the height empty above it.
        int y = height() - _yukseklik(kutuBoyu);
        for (const Sira& s : _siralar) {
            const int satir = std::max(kutuBoyu, s.yazar->sizeHint().height());
            int x = 0;
            for (HarfKutu* k : s.harfler) {
                k->boyutAyarla(kutu);
                // Tiles and the name are each centred vertically in a row as tall as the larger of
                // the two.
                k->move(x, y + (satir - k->height()) / 2);
                x += kutu + harfAra;
            }
            // The loop added one letter gap after the last tile. That gap is taken back and
            // replaced by the name gap.
            x += yazarAra - (s.harfler.empty() ? 0 : harfAra);
            const int yazarBoyu = s.yazar->sizeHint().height();
            // The name gets everything up to the right edge, never a negative width.
            s.yazar->setGeometry(x, y + (satir - yazarBoyu) / 2, std::max(0, width() - x), yazarBoyu);
            y += satir + satirAra;
        }
    }

private:
    static constexpr int harfAra = 6;
    static constexpr int yazarAra = 20;
    static constexpr int satirAra = 12;

    struct Sira {
        std::vector<HarfKutu*> harfler;
        TekSatirYazi* yazar = nullptr;
    };

    // The rows' height with tiles kutuBoyu high.
    int _yukseklik(int kutuBoyu) const
    {
        int y = 0;
        for (const Sira& s : _siralar)
            y += std::max(kutuBoyu, s.yazar->sizeHint().height());
        // satirAra goes between rows only, with none after the last.
        return y + satirAra * std::max(0, int(_siralar.size()) - 1);
    }

    int _kural = 0;
    std::vector<Sira> _siralar;
};

QWidget* merdiven(const HarfGorunumu& g, const TvTahtaGorunumu& t)
{
    auto* w = new QWidget;
    auto* d = dikeyDuzen(w, 12);
    baslikEkle(d, t.siraBasligi(QStringLiteral(" sırada")), 64);
    const auto& adimlar = g.merdiven();
    std::vector<MerdivenSatirlari::Satir> satirlar;
    // Only the last 6 steps are shown, oldest first.
    for (std::size_t i = adimlar.size() > 6 ? adimlar.size() - 6 : 0; i < adimlar.size(); ++i) {
        const MerdivenAdimi& a = adimlar[i];
        // A step made by the game itself rather than by a seat is labelled as the starting word.
        satirlar.push_back(
            {a.kelime, a.degisen, a.kim == MerdivenAdimi::oyun ? QStringLiteral("başlangıç") : koltukAdi(g, a.kim)});
    }
    d->addWidget(new MerdivenSatirlari(satirlar), 1);
    return w;
}

// normal falls through to the white card colour.
QColor kutuRengi(KutuRengi r)
{
    switch (r) {
    case KutuRengi::vurgu:
        return QColor(tema::soluk);
    case KutuRengi::yesil:
        return QColor(tema::yesil);
    case KutuRengi::sari:
        return QColor(tema::tohum);
    case KutuRengi::mavi:
        return QColor(tema::solukMavi);
    case KutuRengi::normal:
        break;
    }
    return QColor(tema::kartBeyazi);
}

QString yonerge(const SozGorunumu& g)
{
    // A finished turn comes before the mode. The joker and karisik modes name the player whose
    // turn it is, while the others address everyone.
    if (g.turBitti())
        return QStringLiteral("Sonuç");
    switch (g.kip()) {
    case SozKip::joker:
        return koltukAdi(g, g.sira()) + QStringLiteral(" bir harf söylüyor");
    case SozKip::karisik:
        return koltukAdi(g, g.sira()) + QStringLiteral(" sessizleri yerine koyuyor");
    case SozKip::eksikKelime:
        return QStringLiteral("Herkes yazıyor: boş kelimeyi bul, ilk bilen kazanır");
    case SozKip::eksikHarf:
        break;
    }
    return QStringLiteral("Herkes yazıyor: eksik harfleri bul, ilk bilen kazanır");
}

QWidget* soz(const SozGorunumu& g, const TvTahtaGorunumu& t)
{
    const int genislik = t.genislik;
    auto* w = new QWidget;
    auto* d = dikeyDuzen(w, 16);
    auto* ust = new QHBoxLayout;
    ust->setSpacing(20);
    ust->addWidget(new TvKutu(new TekSatirYazi(g.kategoriAdi(), tema::yazi(42)), QColor(tema::acikMavi), 3, 12, 6));
    ust->addWidget(new TekSatirYazi(QStringLiteral("Tur %1/%2").arg(g.gosterilenTur()).arg(g.toplamTur()),
                                tema::yazi(42, QColor::fromRgba(tema::griMurekkep))));
    ust->addStretch(1);
    d->addLayout(ust);
    d->addWidget(sarmaliYazi(yonerge(g), tema::yazi(42)));

    const auto kelimeler = g.kutular();
    int harf = 0;
    int enUzun = 0;
    for (const auto& k : kelimeler) {
        harf += int(k.size());
        enUzun = std::max(enUzun, int(k.size()));
    }
    // One tile size serves the whole puzzle. The total letter count picks a band (118, 92, 70,
    // 58), and the size then shrinks until the longest word fits the width with 4 px gaps. For
    // example, 20 letters give 70, and a 9-letter word in 1150 px would allow (1150 − 32) / 9 =
    // 124, so 70 stays.
    const int boyut = TvOyunSahnesi::sigan(TvOyunSahnesi::sozKutusu(harf), enUzun, 4, genislik);
    std::vector<QWidget*> sozcukler;
    for (const auto& kelime : kelimeler) {
        auto* kw = new QWidget;
        auto* satir = new QHBoxLayout(kw);
        satir->setContentsMargins(0, 0, 0, 0);
        satir->setSpacing(4);
        for (const Kutu& k : kelime)
            satir->addWidget(new HarfKutu(k.harf, kutuRengi(k.renk), {}, boyut));
        sozcukler.push_back(kw);
    }
    // Words wrap onto rows as wholes, with a gap of 0.3 tile between them.
    d->addLayout(satirlara(sozcukler, genislik, int(boyut * 0.3), 12));
    // Wrong letters show only in the joker mode while the turn runs.
    if (g.kip() == SozKip::joker && !g.turBitti() && !g.yanlis().isEmpty()) {
        // Each letter struck on its own: one line across them all would join
        // them ("İ I" read as "İH").
        auto* serit = new QWidget;
        serit->setObjectName(QStringLiteral("yanlis_harfler"));
        std::vector<QWidget*> haplar;
        for (const QString& h : g.yanlis())
            haplar.push_back(new YanlisHap(metin::trBuyuk(h), 48));
        QLayout* satirlar = satirlara(haplar, genislik, 14, 10);
        satirlar->setContentsMargins(0, 0, 0, 0);
        serit->setLayout(satirlar);
        d->addWidget(serit);
    }
    // The message shows while the turn runs. After the turn, a box holds the turn note and the
    // quoted solution, green when it was solved.
    if (!g.turBitti() && !g.mesaj().isEmpty())
        d->addWidget(sarmaliYazi(g.mesaj(), tema::yazi(40, QColor::fromRgba(tema::kirmizi))));
    if (g.turBitti()) {
        const QString metin = g.turNotu() + QLatin1Char('\n') + QStringLiteral("“") + g.cozumMetni() + QStringLiteral("”");
        d->addWidget(new TvKutu(sarmaliYazi(metin, tema::yazi(48)), QColor(g.cozuldu() ? tema::yesil : tema::soluk), 4, 14, 14));
    }
    d->addStretch(1);
    return w;
}

QWidget* asmaca(const AsmacaGorunumu& g, const TvTahtaGorunumu& t)
{
    auto* w = new QWidget;
    auto* d = dikeyDuzen(w, 16);
    const QString tur = QStringLiteral("Tur %1 / %2").arg(g.tur()).arg(g.toplamTur());
    d->addWidget(baslikSatiri(g.turBitti() ? tur + QStringLiteral(" bitti")
                                           : koltukAdi(g, g.sira()) + QStringLiteral(" harf seçiyor · ") + tur,
                              54));
    auto* govde = new QHBoxLayout;
    govde->setSpacing(30);
    d->addLayout(govde, 1);
    const int hata = g.hata();
    const int maxHata = g.maxHata();
    // The gallows takes 4 of 10 shares and the word with its wrong letters takes 6. The ratio 1.1
    // keeps the drawing's shape at any height.
    govde->addWidget(new OranliCizim(
                         [hata, maxHata](QPainter& p, QSizeF boyut) {
                             AsmacaBoyayici{.hata = hata, .maxHata = maxHata, .olcek = 2}.ciz(p, boyut);
                         },
                         1.1),
                     4);
    auto* sag = new QVBoxLayout;
    sag->setSpacing(20);
    sag->addStretch(1);
    QStringList harfler;
    // After the turn the solution is spelled out in full. During the turn the mask is shown, where
    // an empty entry becomes a blank tile.
    if (g.turBitti()) {
        for (const QChar c : g.cozum())
            harfler << QString(c);
    } else {
        harfler = g.maske();
    }
    // Words of up to 8 letters get 98 px tiles, and longer words get 78 px tiles.
    const int boyut = harfler.size() <= 8 ? 98 : 78;
    auto* kelime = new QHBoxLayout;
    kelime->setSpacing(6);
    for (const QString& h : harfler)
        kelime->addWidget(new HarfKutu(h.isEmpty() ? std::nullopt : std::optional<QString>(h),
                                       QColor::fromRgba(tema::kartBeyazi), {}, boyut));
    kelime->addStretch(1);
    sag->addLayout(kelime);
    QStringList yanlis = g.yanlis();
    // Wrong letters are sorted as strings and only then upper-cased with the Turkish rules, so the
    // order shown is not the order in which they were guessed.
    std::sort(yanlis.begin(), yanlis.end());
    for (QString& h : yanlis)
        h = metin::trBuyuk(h);
    sag->addWidget(sarmaliYazi(yanlis.isEmpty() ? QStringLiteral("Yanlış harf yok")
                                         : QStringLiteral("Yanlışlar: ") + yanlis.join(QLatin1Char(' ')),
                        tema::yazi(44, QColor::fromRgba(tema::griMurekkep))));
    // Beside the end view the last message is the result, which its column says.
    if (!g.mesaj().isEmpty() && !t.sonucYaninda)
        sag->addWidget(sarmaliYazi(g.mesaj(), tema::yazi(40)));
    sag->addStretch(1);
    govde->addLayout(sag, 6);
    return w;
}

// A square board with an optional title above it and the painter in the largest centred square
// below.
QWidget* kareTahta(const QString& baslik, qreal baslikBoyu, OranliCizim::Cizim ciz)
{
    auto* w = new QWidget;
    auto* d = dikeyDuzen(w, 12);
    baslikEkle(d, baslik, baslikBoyu);
    d->addWidget(new OranliCizim(std::move(ciz), 1), 1);
    return w;
}

QWidget* xox(const XoxGorunumu& g, const TvTahtaGorunumu&)
{
    const QString tur = QStringLiteral("Tur %1 / %2").arg(g.tur()).arg(g.toplamTur());
    // The painter holds a reference to the view, so the view must outlive the painting of this
    // frame.
    return kareTahta(g.turBitti() ? tur + QStringLiteral(" bitti")
                                  : koltukAdi(g, g.sira()) + QStringLiteral(" oynuyor · ") + tur,
                     54, [&g](QPainter& p, QSizeF boyut) { XoxBoyayici{.gorunum = g, .olcek = 2}.ciz(p, boyut); });
}

QWidget* nokta(const NoktaGorunumu& g, const TvTahtaGorunumu& t)
{
    return kareTahta(t.siraBasligi(QStringLiteral(" oynuyor")), 60,
                     [&g](QPainter& p, QSizeF boyut) { NoktaBoyayici{.gorunum = g, .olcek = 2}.ciz(p, boyut); });
}

QWidget* cark(const OyunGorunumu& oyun, int carkMs)
{
    const int n = int(oyun.oyuncular().size());
    // The wheel plan built from the player count and carkH gives the seat it points at carkMs into
    // the spin. That seat is clamped to a valid index.
    const CarkPlani::Durum durum = CarkPlani(n, oyun.carkH()).durum(carkMs);
    const int koltuk = sinirla(durum.koltuk, 0, n - 1);
    auto* w = new QWidget;
    auto* d = dikeyDuzen(w, 20);
    d->addStretch(1);
    d->addWidget(new TekSatirYazi(durum.bitti ? QStringLiteral("İlk sıra:") : QStringLiteral("İlk sıra kimde?"),
                              tema::yazi(52, QColor::fromRgba(tema::griMurekkep)), Qt::AlignHCenter));
    d->addWidget(new TekSatirYazi(koltukAdi(oyun, koltuk), tema::baslikYazi(130), Qt::AlignHCenter));
    // A seat with no player falls back to avatar code 1.
    const qint64 kod = koltukVar(oyun, koltuk) ? oyun.oyuncular()[std::size_t(koltuk)]->avatar : 1;
    d->addWidget(new TvKutu(new Avatar(kod, 340), QColor(durum.bitti ? tema::soluk : tema::kagit), 4, 20, 16), 0,
                 Qt::AlignHCenter);
    d->addStretch(1);
    return w;
}

QWidget* sonuc(OyunMotoru& oyun, int ms, TvSahneParcalari* parcalar)
{
    // Without a last board the podium takes the whole width.
    const bool tahtasiz = !sonTahtaGosterilir(oyun);
    auto* sutun = new QWidget;
    auto* d = dikeyDuzen(sutun, 12);
    d->addWidget(baslikSatiri(QStringLiteral("Oyun bitti"), tahtasiz ? 110 : 80));
    if (!oyun.mesaj().isEmpty())
        d->addWidget(sarmaliYazi(oyun.mesaj(), tema::yazi(tahtasiz ? 40 : 32)));
    // Without a last board the podium is drawn at scale 2.6 instead of 2.
    const qreal olcek = tahtasiz ? 2.6 : 2;
    OyunMotoru* g = &oyun;
    // Ratio 0 lets the podium fill its whole box, and ms drives its animation from the end of the
    // board delay.
    d->addWidget(new OranliCizim([g, ms, olcek](QPainter& p, QSizeF boyut) { Podyum{*g, ms, olcek}.ciz(p, boyut); },
                                 0),
                 1);
    if (tahtasiz)
        return sutun;
    sutun->setObjectName(QStringLiteral("podyumSutunu"));
    auto* w = new QWidget;
    auto* satir = new QHBoxLayout(w);
    satir->setContentsMargins(0, 0, 0, 0);
    satir->setSpacing(tvSonucAra);
    // The last board is built at the fixed bitisDinlenme point of the ending, at the width left
    // beside the podium. sonucYaninda lets a game's area leave out what the result column already
    // says, as asmaca does with its message.
    QWidget* sonTahta = TvTahtaGorunumu{.oyun = oyun,
                                        .zarKare = std::nullopt,
                                        .bitisMs = bitisDinlenme,
                                        .parcalar = parcalar,
                                        .genislik = tvSonucTahtaGenisligi,
                                        .sonucYaninda = true}
                            .olustur();
    sonTahta->setObjectName(QStringLiteral("sonTahta"));
    // The 4-to-6 shares match the width given to the last board, six tenths of the area after the
    // gap.
    payliEkle(satir, sutun, 4);
    payliEkle(satir, sonTahta, 6);
    return w;
}

QWidget* skor(const OyunGorunumu& oyun)
{
    const auto& oyuncular = oyun.oyuncular();
    // Fewer than 6 players get larger avatars, names and scores.
    const auto olcu = TvOyunSahnesi::skorOlcusu(int(oyuncular.size()));
    // The current player's row is highlighted only in turn-based games while play runs.
    const bool siraGoster = oyun.siraliOyun() && !oyun.bitti() && !oyun.carkAktif();
    auto* sutun = new QWidget;
    auto* d = dikeyDuzen(sutun, 8);
    // At most 8 rows. A null player leaves no row but keeps its index, so the hearts and points
    // stay matched to their seats.
    for (int i = 0; i < std::min<int>(int(oyuncular.size()), 8); ++i) {
        const OyuncuRef& o = oyuncular[std::size_t(i)];
        if (!o)
            continue;
        auto* satir = new Dolgu(siraGoster && i == oyun.sira() ? std::optional<QColor>(QColor(tema::soluk)) : std::nullopt);
        satir->setObjectName(QStringLiteral("skor_%1").arg(i));
        auto* y = new QHBoxLayout(satir);
        y->setContentsMargins(8, 4, 12, 4);
        y->setSpacing(12);
        y->addWidget(new Avatar(o->avatar, olcu.avatar));
        auto* ad = new TekSatirYazi(o->ad, tema::yazi(olcu.ad));
        ad->setObjectName(QStringLiteral("skorAdi_%1").arg(i));
        if (oyun.kalp() && i < int(oyun.can().size())) {
            // The hearts under the name, which keeps the row's width.
            const int can = sinirla(oyun.can()[std::size_t(i)], 0, 5);
            auto* blok = new QVBoxLayout;
            blok->setSpacing(0);
            blok->addWidget(ad);
            blok->addWidget(new TekSatirYazi(QString(can, QChar(0x2665)), tema::yazi(36, QColor::fromRgba(tema::kirmizi))));
            y->addLayout(blok, 1);
        } else {
            y->addWidget(ad, 1);
        }
        // A seat without a score entry shows 0.
        const int puan = i < int(oyun.puan().size()) ? oyun.puan()[std::size_t(i)] : 0;
        y->addWidget(new TekSatirYazi(QString::number(puan), tema::baslikYazi(olcu.puan), Qt::AlignRight));
        d->addWidget(satir);
    }
    d->addStretch(1);
    auto* kutu = new TvKutu(sutun, QColor::fromRgba(tema::kagit), 4, 16, 12);
    kutu->setObjectName(QStringLiteral("skorSutunu"));
    return kutu;
}

QWidget* hareketKarti(const Oyuncu& o, int poz, int ms)
{
    const KarakterHareketi* h = hareketBul(poz);
    // An emote's second pose, when it has one, is the pose drawn. An unknown emote draws the bekle
    // pose.
    const KarakterPoz oynanan = h ? h->ikinciPoz.value_or(h->poz) : KarakterPoz::bekle;
    auto* w = new QWidget;
    auto* d = dikeyDuzen(w, 10);
    // Avatar codes above 99 are drawn as a KarakterBoy playing the pose at ms, and the rest as a
    // plain Avatar.
    if (o.avatar > 99)
        d->addWidget(new KarakterBoy(o.avatar, ms, oynanan, 420), 0, Qt::AlignHCenter);
    else
        d->addWidget(new Avatar(o.avatar, 300), 0, Qt::AlignHCenter);
    d->addWidget(new TekSatirYazi(o.ad, tema::baslikYazi(56), Qt::AlignHCenter));
    auto* kart = new TvKutu(w, QColor(tema::tohum), 4, 18, 18);
    kart->setObjectName(QStringLiteral("hareketKarti"));
    return kart;
}

}  // namespace

TvSahneParcalari::~TvSahneParcalari()
{
    birak();
}

TamdalTahta* TvSahneParcalari::tamdalTahta(TamdalGorunumu& oyun)
{
    // The board is rebuilt only when none is kept or when it was built for another view. Otherwise
    // the same widget is handed out again, so its animation carries on across frames.
    if (!_tamdal || _tamdalOyunu != &oyun) {
        delete _tamdal.data();
        _tamdal = new TamdalTahta(oyun, false);
        _tamdalOyunu = &oyun;
    }
    return _tamdal;
}

void TvSahneParcalari::cizimCiz(QPainter& p, QSizeF boyut, const std::vector<CizCizgi>& cizgiler)
{
    _cizim.ciz(p, boyut, cizgiler);
}

void TvSahneParcalari::parcaCiz(QPainter& p, QSizeF boyut, int parca, const std::string& icerik,
                                const std::function<void(QPainter&)>& cizim)
{
    // operator[] creates the piece's record the first time the piece is used.
    Parca& kayit = _parcalar[parca];
    const std::size_t ozet = std::hash<std::string>{}(icerik);
    // A change in the content hash drops the kept picture, so the next ciz works from the new
    // content. An equal hash keeps the picture.
    if (ozet != kayit.icerik) {
        kayit.resim.birak();
        kayit.icerik = ozet;
    }
    kayit.resim.ciz(p, boyut, {}, cizim);
}

void TvSahneParcalari::tahtaCiz(QPainter& p, QSizeF boyut, const OyunMotoru& oyun, int parca,
                                const std::function<void(QPainter&)>& cizim)
{
    // The seconds left and these emote-related fields are left out of the key, so their changes
    // alone keep the kept picture.
    Json durum = oyun.durumJson();
    for (const char* anahtar : {"kalan", "es", "ek", "ep"})
        durum.erase(anahtar);
    // A piece whose head was not loaded yet is a plain disc.
    const AvatarOnbellek& resimler = AvatarOnbellek::ben();
    // The counts of loaded heads and avatars are part of the key, so a piece drawn as a plain disc
    // changes its key once its image arrives.
    durum["resimler"] = {resimler.baslar().size(), resimler.avatarlar().size()};
    parcaCiz(p, boyut, parca, durum.dump(), cizim);
}

double TvSahneParcalari::zarDonusu(const std::vector<int>& zarlar)
{
    const qint64 simdi = Zamanlayici::ben().simdi();
    // A new, non-empty roll that differs from the last one seen restarts the spin. The first call
    // only records the dice, so a scene built in the middle of a game shows them at rest (1).
    if (_zarlar && zarlar != *_zarlar && !zarlar.empty())
        _zarBasi = simdi;
    _zarlar = zarlar;
    if (!_zarBasi)
        return 1;
    // Spin progress rises from 0 to 1 over donusMs.
    return std::min(1.0, double(simdi - *_zarBasi) / ZarKartlariBoyayici::donusMs);
}

bool TvSahneParcalari::hareketli() const
{
    // The scene is animated while the dice spin or the Tamdal board moves. The producer then draws
    // every tick.
    const bool zarDonuyor = _zarBasi && Zamanlayici::ben().simdi() - *_zarBasi < ZarKartlariBoyayici::donusMs;
    return zarDonuyor || (_tamdal && _tamdal->hareketli());
}

void TvSahneParcalari::birak()
{
    delete _tamdal.data();
    _tamdalOyunu = nullptr;
    _parcalar.clear();
    _cizim.birak();
    _zarlar.reset();
    _zarBasi.reset();
}

TvOyunSahnesi::SkorOlcusu TvOyunSahnesi::skorOlcusu(int oyuncuSayisi)
{
    return oyuncuSayisi < 6 ? SkorOlcusu{84, 48, 70} : SkorOlcusu{64, 38, 56};
}

QStringList TvOyunSahnesi::sonYanlislar(const QStringList& yl)
{
    // Returns the last 4 wrong guesses, or all of them when there are fewer.
    return yl.mid(std::max<qsizetype>(0, yl.size() - 4));
}

int TvOyunSahnesi::merdivenKutusu(int enUzun)
{
    // Divides 1500 by the longest word (at least 4 letters), subtracts 10 and clamps the result to
    // 44–92. For example, 10 letters give 140, which becomes 92; 18 letters give 73; 40 letters
    // give 27, which becomes 44.
    return sinirla(1500 / std::max(enUzun, 4) - 10, 44, 92);
}

int TvOyunSahnesi::sigan(int kutu, int harf, int ara, int genislik)
{
    if (harf < 1)
        return kutu;
    // Shrinks a tile so that harf tiles and harf − 1 gaps fit the width, never below 1 and never
    // above kutu. Zero letters keep kutu.
    return std::max(1, std::min(kutu, (genislik - ara * (harf - 1)) / harf));
}

int TvOyunSahnesi::sozKutusu(int harfSayisi)
{
    if (harfSayisi < 13)
        return 118;
    if (harfSayisi < 19)
        return 92;
    return harfSayisi < 27 ? 70 : 58;
}

QWidget* TvOyunSahnesi::govde() const
{
    auto* icerik = new QWidget;
    auto* d = new QVBoxLayout(icerik);
    d->setContentsMargins(40, 24, 80, 32);
    d->setSpacing(20);
    // The clock and the wrong-guess strip appear only during play, not on the wheel or after the
    // end.
    const bool oynaniyor = !oyun.bitti() && !oyun.carkAktif();

    auto* ust = new QHBoxLayout;
    ust->setSpacing(20);
    ust->addWidget(tvIkonu(84));
    ust->addWidget(new TekSatirYazi(oyun_tanimlari::oyunAdi(oyun.oyunKodu()), tema::baslikYazi(84)), 1);
    // The seconds box turns from green to light red once 5 seconds or fewer are left.
    if (oynaniyor && oyun.sure() > 0) {
        auto* saat =
            new TvKutu(new TekSatirYazi(QString::number(oyun.kalan()) + QStringLiteral(" sn"), tema::baslikYazi(66)),
                       QColor(oyun.kalan() > 5 ? tema::yesil : tema::acikKirmizi), 4, 14, 8);
        saat->setObjectName(QStringLiteral("saat"));
        ust->addWidget(saat);
    }
    d->addLayout(ust);

    if (oynaniyor && !oyun.yl().isEmpty()) {
        auto* serit = new QWidget;
        serit->setObjectName(QStringLiteral("yanlislar"));
        std::vector<QWidget*> haplar;
        for (const QString& y : sonYanlislar(oyun.yl()))
            haplar.push_back(new YanlisHap(QStringLiteral("😂 ") + metin::trBuyuk(y)));
        // Wraps at 1800 less the 120 px of this layout's left and right margins.
        QLayout* satirlar = satirlara(haplar, 1800 - 120, 14, 10);
        satirlar->setContentsMargins(0, 0, 0, 0);
        serit->setLayout(satirlar);
        d->addWidget(serit);
    }

    auto* alt = new QHBoxLayout;
    alt->setSpacing(40);
    QWidget* alan;
    const int gecikme = bitisGecikmesi(oyun);
    // The wheel comes first. The board shows while play runs and for bitisGecikmesi after the end.
    // Then the result is shown, its clock counted from the end of that delay.
    if (oyun.carkAktif())
        alan = cark(oyun, carkMs);
    else if (!oyun.bitti() || bitisMs < gecikme)
        alan =
            TvTahtaGorunumu{
                .oyun = oyun, .zarKare = zarKare, .bitisMs = oyun.bitti() ? bitisMs : -1, .parcalar = parcalar}
                .olustur();
    else
        alan = sonuc(oyun, bitisMs - gecikme, parcalar);
    // An area that set its own name keeps it; any other area is named alan.
    alan->setObjectName(alan->objectName().isEmpty() ? QStringLiteral("alan") : alan->objectName());
    // The area and the score column share the row 7 to 3.
    alt->addWidget(alan, 7);
    alt->addWidget(skor(oyun), 3);
    d->addLayout(alt, 1);
    return new KagitArkaplan(icerik, 2.2);
}

QWidget* TvOyunSahnesi::olustur() const
{
    auto* kok = new QWidget;
    auto* d = dikeyDuzen(kok);
    d->addWidget(govde());
    const int kim = oyun.emoteKim();
    // The emote card appears only while an emote plays (hareketMs ≥ 0) for a seat the view has. It
    // floats over the scene instead of taking layout space.
    if (hareketMs >= 0 && koltukVar(oyun, kim)) {
        QWidget* kart = hareketKarti(*oyun.oyuncular()[std::size_t(kim)], oyun.ep(), hareketMs);
        kart->setParent(kok);
        kart->adjustSize();
        // After adjustSize gives the card its natural size, it is placed 150 px from the right and
        // 60 px from the bottom of the 1920×1080 canvas.
        kart->move(1920 - 150 - kart->width(), 1080 - 60 - kart->height());
        kart->raise();
    }
    return kok;
}

namespace {

// A word game's area, drawn from its view for the area's place.
template <typename Gorunum, QWidget* (*ciz)(const Gorunum&, const TvTahtaGorunumu&)>
TvYapici gorunumden()
{
    // The drawing function is a template argument, so each game's builder is a lambda without
    // captures that calls it directly.
    return tvAlani<Gorunum>([](Gorunum& g, const TvTahtaGorunumu& t) { return ciz(g, t); });
}

}  // namespace

// Both ladder games share the ladder area.
TvKaydi tvKaydi_harf_degistir()
{
    return gorunumden<HarfGorunumu, merdiven>();
}

TvKaydi tvKaydi_son_harf()
{
    return gorunumden<HarfGorunumu, merdiven>();
}

// The four word-puzzle games share soz, which picks its instruction and wrong-letter strip by the
// view's mode.
TvKaydi tvKaydi_eksik_harf()
{
    return gorunumden<SozGorunumu, soz>();
}

TvKaydi tvKaydi_eksik_kelime()
{
    return gorunumden<SozGorunumu, soz>();
}

TvKaydi tvKaydi_joker_soz()
{
    return gorunumden<SozGorunumu, soz>();
}

TvKaydi tvKaydi_karisik_sessiz()
{
    return gorunumden<SozGorunumu, soz>();
}

// The dot-and-box and XOX boards are square and drawn by their painters at scale 2 under a title.
TvKaydi tvKaydi_nokta_kutu()
{
    return gorunumden<NoktaGorunumu, nokta>();
}

TvKaydi tvKaydi_xox()
{
    return gorunumden<XoxGorunumu, xox>();
}

// Hangman draws the gallows beside the word, with its own turn title.
TvKaydi tvKaydi_adam_asmaca()
{
    return gorunumden<AsmacaGorunumu, asmaca>();
}
