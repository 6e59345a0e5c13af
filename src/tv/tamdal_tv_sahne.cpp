/*
 * Builds the Tamdal TV scene: the board on the left and a status column on the right, side by side
 * at 13 to 7. sutun turns the game view into a list of text blocks (phase line, question, options,
 * one line per seat not yet through the door), with fazSatiri and satir choosing each line by mode
 * and phase. DurumPaneli asks for those blocks on every paint, wraps them through satirlar behind
 * a small cache, and shrinks the whole column to fit its height. When scene parts are given, the
 * panel and each block are drawn through parcaCiz under a content key, so an unchanged picture can
 * be kept.
 */
#include "tv/tamdal_tv_sahne.h"

#include "altyapi/sinirla.h"
#include "oyun_cekirdegi/tamdal_motoru.h"
#include "tema/boyayicilar/tahta_boyayicilari.h"
#include "tema/stil/kagit_cizimleri.h"
#include "tema/stil/tema.h"
#include "tema/tamdal/tamdal_tahta.h"
#include "tv/tv_ogeleri.h"
#include "tv/tv_oyun_sahnesi.h"
#include "tv/tv_tahta_gorunumu.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using tahta_boyayicilari::oge;

QString harf(int i)
{
    return QString(QChar(u'A' + i));
}

// A block's lines (TamdalTvSahne::satirlar), remembering the last answers by
// input: a change rewrites one or two blocks of the column, and laying a
// block out (emoji among its text) costs more than drawing it.
std::vector<QString> diziliSatirlar(const TamdalTvSahne::Blok& b, const QFont& font, qreal genislik)
{
    // One cache entry; the key is exactly what satirlar reads (text, font, width), so other block
    // fields may differ and still hit.
    struct Dizili {
        QString metin;
        QFont font;
        qreal genislik;
        std::vector<QString> satirlar;
    };
    // The latest few, the last used last (painting happens on the one UI thread).
    static std::vector<Dizili> dizililer;
    const auto bulunan = std::find_if(dizililer.begin(), dizililer.end(), [&](const Dizili& d) {
        return d.genislik == genislik && d.metin == b.metin && d.font == font;
    });
    // A hit is moved to the end, so the front always holds the least recently used entry, the one
    // dropped on a miss.
    if (bulunan != dizililer.end()) {
        std::rotate(bulunan, bulunan + 1, dizililer.end());
        return dizililer.back().satirlar;
    }
    constexpr std::size_t tutulan = 32;
    if (dizililer.size() >= tutulan)
        dizililer.erase(dizililer.begin());
    dizililer.push_back({b.metin, font, genislik, TamdalTvSahne::satirlar(b, font, genislik)});
    return dizililer.back().satirlar;
}

// What a block shows at a width and size unit: its kept picture's content.
std::string blokIcerigi(const TamdalTvSahne::Blok& b, qreal genislik, qreal u)
{
    // Fields are joined with NUL separators, so adjacent values cannot run together into the same
    // key: text "a1" with size 2 differs from text "a" with size 12.
    return (b.metin + QChar(0) + QString::number(b.renk.rgba()) + QChar(0) + QString::number(b.boyut) + QChar(0)
            + QString::number(b.kalin) + QChar(0) + QString::number(genislik) + QChar(0) + QString::number(u))
        .toStdString();
}

class DurumPaneli : public QWidget {
public:
    DurumPaneli(const TamdalGorunumu& g, TvSahneParcalari* parcalar)
        : _g(g)
        , _parcalar(parcalar)
    {
        setObjectName(QStringLiteral("tamdalDurum"));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        const std::vector<TamdalTvSahne::Blok> bloklar = TamdalTvSahne::sutun(_g);
        if (!_parcalar) {
            _ciz(p, bloklar);
            return;
        }
        // Laying out its lines (emoji among them) costs a frame
        // milliseconds: kept while its blocks stay the same, and each block
        // kept while it stays the same, so a change paints only the lines
        // it rewrote.
        std::string icerik;
        // The whole panel's key uses width and unit 0, leaving the size to the size() handed to
        // parcaCiz. Separators \1 between a block's fields and \2 between blocks keep the joined
        // key unambiguous.
        for (const TamdalTvSahne::Blok& b : bloklar)
            icerik +=
                blokIcerigi(b, 0, 0) + '\1' + std::to_string(b.ustBosluk) + '\1' + std::to_string(b.altBosluk) + '\2';
        _parcalar->parcaCiz(p, size(), -1, icerik, [&](QPainter& q) { _ciz(q, bloklar); });
    }

private:
    void _ciz(QPainter& p, const std::vector<TamdalTvSahne::Blok>& bloklar) const
    {
        // The size unit follows the panel height and is kept within 12..40: a height of 880 gives
        // 880 / 26 ≈ 33.8.
        const qreal u = sinirla(height() / 26.0, 12.0, 40.0);
        cizgiKutuCiz(p, QRectF(rect()), Qt::white, Koseler{u / 2, u / 2, u / 2, u / 2}, 3);
        // The inner margin clears the rounded corner (u/2) plus 3 for the frame's line.
        const qreal ic = u / 2 + 3;
        const qreal genislik = width() - 2 * ic;
        if (genislik <= 0)
            return;

        const auto yaziTipi = [u](const TamdalTvSahne::Blok& b) {
            QFont f = tema::yazi(b.boyut * u).font;
            f.setBold(b.kalin);
            return f;
        };
        std::vector<std::vector<QString>> dizilmis;
        std::vector<QFont> yazilar;
        // Height the column needs at full size: each block's gaps in units plus its wrapped lines
        // times the font's line spacing.
        qreal toplam = 0;
        for (const TamdalTvSahne::Blok& b : bloklar) {
            yazilar.push_back(yaziTipi(b));
            dizilmis.push_back(diziliSatirlar(b, yazilar.back(), genislik));
            toplam += (b.ustBosluk + b.altBosluk) * u
                      + QFontMetricsF(yazilar.back()).lineSpacing() * qreal(dizilmis.back().size());
        }
        p.translate(ic, ic);
        const qreal sigan = height() - 2 * ic;
        // Too tall a column is scaled down uniformly instead of cut: needing 1000 with 800 free
        // scales everything by 0.8. Text wrapped at full width then takes only 0.8 of it.
        if (toplam > sigan && toplam > 0) {
            const qreal oran = sigan / toplam;
            p.scale(oran, oran);
        }
        qreal y = 0;
        for (std::size_t i = 0; i < bloklar.size(); ++i) {
            const TamdalTvSahne::Blok& b = bloklar[i];
            const QFontMetricsF fm(yazilar[i]);
            y += b.ustBosluk * u;
            const std::vector<QString>& blokSatirlari = dizilmis[i];
            // The block's picture reaches a unit past its lines, where a
            // glyph may stand out of its box.
            const qreal pay = u;
            const auto yaz = [&](QPainter& q) {
                q.setFont(yazilar[i]);
                q.setPen(b.renk);
                qreal sy = pay;
                for (const QString& s : blokSatirlari) {
                    q.drawText(QPointF(pay, sy + fm.ascent()), s);
                    sy += fm.lineSpacing();
                }
            };
            // The block's height counts only its lines; its gaps are added to y around it.
            const qreal boy = fm.lineSpacing() * qreal(blokSatirlari.size());
            p.save();
            // The block's picture starts a margin of pay above and left of the text, so the
            // painter is moved back by it and yaz draws at (pay, pay).
            p.translate(-pay, y - pay);
            if (_parcalar)
                _parcalar->parcaCiz(p, QSizeF(genislik + 2 * pay, boy + 2 * pay), -2 - int(i),
                                    blokIcerigi(b, genislik, u), yaz);
            else
                yaz(p);
            p.restore();
            y += boy + b.altBosluk * u;
        }
    }

    const TamdalGorunumu& _g;
    TvSahneParcalari* _parcalar;
};

}  // namespace

std::vector<QString> TamdalTvSahne::satirlar(const Blok& b, const QFont& font, qreal genislik)
{
    std::vector<QString> sonuc;
    QTextLayout dizgi(b.metin, font);
    dizgi.beginLayout();
    while (true) {
        QTextLine satir = dizgi.createLine();
        if (!satir.isValid())
            break;
        satir.setLineWidth(genislik);
        // Once enCokSatir − 1 lines are kept, the next line is not wrapped but holds all remaining
        // text, elided at the right to the width, so no more than enCokSatir lines come out.
        if (sonuc.size() == enCokSatir - 1) {
            // The last line takes the rest, cut to the width.
            const QFontMetricsF fm(font);
            sonuc.push_back(fm.elidedText(b.metin.mid(satir.textStart()), Qt::ElideRight, genislik));
            break;
        }
        // Trimmed so the space a line broke at does not shift or pad the drawn line.
        sonuc.push_back(b.metin.mid(satir.textStart(), satir.textLength()).trimmed());
    }
    dizgi.endLayout();
    return sonuc;
}

std::vector<TamdalTvSahne::Blok> TamdalTvSahne::sutun(const TamdalGorunumu& g)
{
    std::vector<Blok> bloklar;
    // The phase line always comes first, in grey; the question follows only from phase 1 on and
    // only when it has text.
    bloklar.push_back({.metin = fazSatiri(g), .renk = QColor::fromRgba(tema::griMurekkep)});
    const QString soru = g.soru();
    if (g.faz() > 0 && !soru.isEmpty())
        bloklar.push_back({.metin = QStringLiteral("❓ ") + soru, .renk = QColor::fromRgba(tema::murekkep), .boyut = 1.2,
                           .kalin = true, .ustBosluk = 0.3});
    if (g.mod() == 1) {
        const QStringList secenekler = g.secenekler();
        for (int i = 0; i < secenekler.size(); ++i) {
            // In mode 1, from phase 2 on the correct option is marked with a check and dark green.
            const bool dogru = g.faz() >= 2 && i == g.dogru();
            bloklar.push_back(
                {.metin = harf(i) + QStringLiteral(") ") + secenekler[i] + (dogru ? QStringLiteral("  ✅") : QString()),
                 .renk = QColor::fromRgba(dogru ? tema::koyuYesil : tema::murekkep),
                 .boyut = 1.05,
                 .ustBosluk = 0.15});
        }
    }
    // Only the first seat line gets the 0.4 gap above it, separating the seat list from the
    // question part; later seats get none.
    qreal bosluk = 0.4;
    if (g.faz() > 0) {
        const auto& gecti = g.gecti();
        for (int k = 0; k < int(g.oyuncular().size()); ++k) {
            // Seats marked as through in gecti get no line; a short list counts as not through.
            if (oge<bool>(gecti, k, false))
                continue;
            bloklar.push_back({.metin = satir(g, k),
                               .renk = QColor::fromRgba(k == g.sira() ? tema::koyuYesil : tema::murekkep),
                               .ustBosluk = bosluk,
                               .altBosluk = 0.2});
            bosluk = 0;
        }
    }
    return bloklar;
}

QString TamdalTvSahne::fazSatiri(const TamdalGorunumu& g)
{
    const QString isim = koltukAdi(g, g.sira());
    const QString n = QString::number(g.kalan());
    // Mode 2 and mode 1 in phases 1 and 2 have lines of their own; mode 1 in any other phase falls
    // through to the phase switch, as other modes do.
    if (g.mod() == 2)
        return QStringLiteral("🎴 Kura zamanı! (") + n + QStringLiteral(" sn)");
    if (g.mod() == 1 && g.faz() == 1)
        return QStringLiteral("Soru (") + n + QStringLiteral(" sn) — hızlı cevapla!");
    if (g.mod() == 1 && g.faz() == 2)
        return QStringLiteral("Doğru cevap!");
    switch (g.faz()) {
    case 0:
        return isim + QStringLiteral(" soru yazıyor…");
    case 1:
        return QStringLiteral("Cevaplar yazılıyor (") + n + QStringLiteral(" sn)");
    case 2:
        return QStringLiteral("Cevaplar açıldı!");
    case 3:
        return isim + QStringLiteral(" puan veriyor…");
    default:
        return QStringLiteral("🏃 Şimdi ilerleme zamanı! (") + n + QStringLiteral(" sn)");
    }
}

QString TamdalTvSahne::satir(const TamdalGorunumu& g, int koltuk)
{
    const QString isim = koltukAdi(g, koltuk);
    if (g.mod() == 2) {
        // Mode 2 shows the seat's step; a positive hak adds a marker that the seat is up for a
        // draw.
        QString s = isim + QStringLiteral(": 📍") + QString::number(oge(g.basamak(), koltuk, 0));
        if (oge(g.hak(), koltuk, 0) > 0)
            s += QStringLiteral("  🎴 sırada");
        return s;
    }
    if (g.mod() == 1) {
        if (g.faz() == 1)
            return isim + (oge<bool>(g.verdi(), koltuk, false) ? QStringLiteral(": ✔ cevapladı") : QStringLiteral(": … düşünüyor"));
        // Mode 1 after phase 1: the chosen option's letter with check and points when it matches
        // dogru, a cross otherwise; a dash when no choice is recorded (-1 or missing).
        const int c = oge(g.secimler(), koltuk, -1);
        if (c < 0)
            return isim + QStringLiteral(": —");
        const QString sonu = c == g.dogru()
                                 ? QStringLiteral("✔ +") + QString::number(oge(g.puanlar(), koltuk, 0)) + QStringLiteral("💰")
                                 : QStringLiteral("✘");
        return isim + QStringLiteral(": ") + harf(c) + QLatin1Char(' ') + sonu;
    }
    if (g.faz() == 1) {
        // Other modes, phase 1: the asking seat is shown as having asked; the others as answered
        // or still writing.
        if (koltuk == g.sira())
            return isim + QStringLiteral(": (soruyu sordu)");
        return isim + (oge<bool>(g.verdi(), koltuk, false) ? QStringLiteral(": ✔ cevapladı") : QStringLiteral(": … yazıyor"));
    }
    const QStringList cevaplar = g.cevaplar();
    const QString cevap = koltuk >= 0 && koltuk < cevaplar.size() ? cevaplar[koltuk] : QString();
    // The asking seat's own answer is shown as the correct answer, without its name.
    if (koltuk == g.sira())
        return QStringLiteral("✅ Doğru cevap: ") + cevap;
    QString s = isim + QStringLiteral(": ") + (cevap.isEmpty() ? QStringLiteral("—") : cevap);
    // Points are appended only in phase 4.
    if (g.faz() == 4)
        s += QStringLiteral("  (+") + QString::number(oge(g.puanlar(), koltuk, 0)) + QStringLiteral("💰)");
    return s;
}

QWidget* TamdalTvSahne::olustur() const
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("tamdalTv"));
    auto* satir = new QHBoxLayout(w);
    satir->setContentsMargins(0, 0, 0, 0);
    // The gap is u/2 of the area's height; the TV's board area is about 880 high.
    satir->setSpacing(17);
    // The board comes from the scene parts when given, else a new TamdalTahta with false as its
    // second argument; either way the layout makes it a child of w.
    QWidget* tahta = parcalar ? static_cast<QWidget*>(parcalar->tamdalTahta(oyun))
                              : new TamdalTahta(oyun, false);
    satir->addWidget(tahta, 13);
    satir->addWidget(new DurumPaneli(oyun, parcalar), 7);
    return w;
}

TvKaydi tvKaydi_tamdal()
{
    return tvAlani<TamdalGorunumu>([](TamdalGorunumu& g, const TvTahtaGorunumu& t) {
        // Each call builds a new scene widget over the registered TamdalGorunumu, with the parts
        // from the board view.
        return TamdalTvSahne{.oyun = g, .parcalar = t.parcalar}.olustur();
    });
}
