/*
 * Builds the Tamdal phase panel as a fresh widget tree from the current view state: panel() puts
 * the view's message on top, the widget faz() picks by mode and phase in the middle, and the move
 * actions at the bottom. Each form's taps write into the view (ekran) or call the game (g), so the
 * lambdas hold references to both, and ekran must outlive every panel it builds. Score choices and
 * the chosen option live in ekran, not in the widgets, so a rebuild (yenidenKur) keeps them.
 * CoktanSonuc is the animated multiple-choice result grid: a frame counter advances its elapsed
 * time until the last badge has popped in.
 */
#include "ekranlar/tamdal/tamdal_paneli.h"

#include "altyapi/sinirla.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "ekranlar/parcalar/akis.h"
#include "ekranlar/tamdal/tamdal_eylemleri.h"
#include "ekranlar/tamdal/tamdal_gorunum.h"
#include "ekranlar/tamdal/tamdal_ogeleri.h"
#include "ekranlar/tamdal/tamdal_soru_secici.h"
#include "oyun_cekirdegi/tamdal/tamdal_sorulari.h"
#include "oyun_cekirdegi/tamdal_motoru.h"
#include "tema/ogeler/avatar.h"
#include "tema/ogeler/cizgi_kutu.h"
#include "tema/ogeler/kalem_buton.h"
#include "tema/stil/egriler.h"
#include "tema/stil/tema.h"

#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using tamdal_ekrani::ad;
using tamdal_ekrani::deger;
using namespace tamdal_ogeleri;

namespace {

// How long one badge takes to grow in; it is also the tail added after the last badge starts, so
// the animation ends when that badge is full size.
constexpr int rozetMs = 400;
// Seats per row of the result grid; both layout and painting divide the width by it.
constexpr int sutunSayisi = 5;


// A vertical layout with no margins, so nested forms line up with the panel's edges.
QVBoxLayout* sutun(QWidget* kap, int aralik = 0)
{
    auto* y = new QVBoxLayout(kap);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(aralik);
    return y;
}

// Seats answered (the asker counts) and seats still in the race.
struct Sayim {
    int verdi = 0;
    int aktif = 0;
};

// Counts come from different vectors: answered seats are the true entries of verdi(), while active
// seats are all players minus those marked in gecti(). A seat missing from gecti() counts as
// active.
Sayim say(const TamdalGorunumu& g)
{
    Sayim s;
    for (const bool v : g.verdi())
        s.verdi += v ? 1 : 0;
    const int n = int(g.oyuncular().size());
    for (int i = 0; i < n; ++i)
        s.aktif += deger(g.gecti(), i, false) ? 0 : 1;
    return s;
}

QString sayim(const Sayim& s)
{
    return QStringLiteral("(%1/%2)").arg(s.verdi).arg(s.aktif);
}

const TamdalSeviye& seviye(const TamdalGorunumu& g)
{
    // The difficulty is clamped to 0..4 before indexing, so an out-of-range zorluk still picks the
    // easiest or the hardest level rather than reading past the table.
    return tamdalSeviyeler[std::size_t(sinirla(g.zorluk(), 0, 4))];
}

QString cevap(const TamdalGorunumu& g, int koltuk)
{
    const QString c = deger(g.cevaplar(), koltuk, QString());
    // An empty or missing answer is shown as the page's "none" mark instead of a blank after the
    // colon.
    return c.isEmpty() ? sayfa::yokIsareti : c;
}

// --- Writing, answering and scoring (mode 0) ------------------------------------

QWidget* yazmaFormu(TamdalGorunum& ekran)
{
    // The button lambdas hold ekran and g by reference; g is the view's own game view, so both
    // stay valid as long as the view does.
    TamdalGorunumu& g = ekran.g();
    auto* kap = new QWidget;
    kap->setObjectName(QStringLiteral("yazmaFormu"));
    auto* y = sutun(kap, 8);
    y->addWidget(sayfa::etiket(QStringLiteral("Sıra sende! Bir soru ve cevabını yaz."), tema::yazi(18)));
    // The question and answer fields belong to the view and are moved into this form on each
    // rebuild, so typed text survives; they are shown explicitly in case they were hidden before
    // the move.
    y->addWidget(ekran.soruAlani);
    y->addWidget(ekran.cevapAlani);
    ekran.soruAlani->show();
    ekran.cevapAlani->show();
    y->addWidget(tamdal_soru_secici::secici(ekran));
    auto* satir = new QHBoxLayout;
    satir->setSpacing(8);
    // The suggested question comes from the selected category path and skips every question
    // already used this game; it only fills the fields and sends nothing.
    satir->addWidget(sayfa::buton(QStringLiteral("Soru öner"), sayfa::beyaz, 18, [&ekran, &g] {
        const QStringList kullanilan = g.kullanilan();
        const TamdalSorusu s =
            tamdalRastgeleSoru(std::nullopt, ekran.secKat(), QSet<QString>(kullanilan.begin(), kullanilan.end()));
        ekran.doldur(s.soru, s.cevap);
    }));
    satir->addWidget(sayfa::buton(QStringLiteral("Gönder"), tema::tohum, 18, [&ekran, &g] {
        // Whatever soruVer returns goes to uyar, so a refused question is reported without
        // changing the form.
        ekran.uyar(g.soruVer(ekran.soruAlani->toPlainText(), ekran.cevapAlani->text()));
    }));
    y->addLayout(satir);
    return kap;
}

QWidget* cevapFormu(TamdalGorunum& ekran)
{
    auto* kap = new QWidget;
    kap->setObjectName(QStringLiteral("cevapFormu"));
    auto* y = sutun(kap, 6);
    y->addWidget(ekran.cevabim);
    ekran.cevabim->show();
    y->addWidget(sayfa::buton(QStringLiteral("Gönder"), tema::tohum, 20,
                              [&ekran] { tamdal_paneli::cevapGonder(ekran); }));
    return kap;
}

// A score chip: the number in a 42 × 40 box, orange when chosen.
QWidget* puanCipi(int deger, bool secili, std::function<void()> eylem)
{
    KutuDugmesi::Bicim bicim;
    bicim.dolgu = QColor::fromRgba(secili ? tema::tohum : sayfa::beyaz);
    bicim.yaziBoyutu = 18;
    bicim.ic = {0, 0, 0, 0};
    auto* cip = new KutuDugmesi(QString::number(deger), std::move(bicim), std::move(eylem));
    cip->setFixedSize(42, 40);
    cip->setProperty("secili", secili);
    return cip;
}

QWidget* puanlamaFormu(TamdalGorunum& ekran)
{
    TamdalGorunumu& g = ekran.g();
    // The level sets the score range the chips offer, from l.min to l.max.
    const TamdalSeviye& l = seviye(g);
    auto* kap = new QWidget;
    kap->setObjectName(QStringLiteral("puanlamaFormu"));
    auto* y = sutun(kap);
    y->addWidget(sayfa::etiket(QStringLiteral("Cevapları puanla (altın olur):"), tema::yazi(18)));
    y->addSpacing(4);
    y->addWidget(soruKutusu(g.soru(), ad(g, g.sira())));
    y->addWidget(sayfa::etiket(QStringLiteral("Doğru cevap: ") + deger(g.cevaplar(), g.sira(), QString()),
                               tema::yazi(16, sayfa::gri())));
    const int n = int(g.oyuncular().size());
    for (int i = 0; i < n; ++i) {
        // The asker and the seats that went through the gate get no score row.
        if (i == g.sira() || deger(g.gecti(), i, false))
            continue;
        auto* icerik = new QWidget;
        auto* iy = sutun(icerik, 4);
        iy->addWidget(sayfa::etiket(ad(g, i) + QStringLiteral(": ") + cevap(g, i), tema::yazi(17)));
        auto* cipler = new Akis(Qt::AlignLeft, 6);
        const auto secim = ekran.puanSecimi.find(i);
        // A seat the asker has not touched shows l.min as chosen, which is the same value the
        // submit button sends for it.
        const int secilen = secim == ekran.puanSecimi.end() ? l.min : secim->second;
        std::vector<QWidget*> ogeler;
        for (int p = l.min; p <= l.max; ++p) {
            // One chip per score in the range, inclusive: with min 0 and max 3 a row holds four
            // chips.
            ogeler.push_back(puanCipi(p, p == secilen, [&ekran, i, p] {
                ekran.puanSecimi[i] = p;
                // The choice is stored in the view and the whole panel is rebuilt so the orange
                // chip moves; the chip itself keeps no state.
                ekran.yenidenKur();
            }));
        }
        cipler->koy(std::move(ogeler));
        iy->addWidget(cipler);
        auto* kutu = new CizgiKutu(icerik, QColor::fromRgba(tema::kartBeyazi), QMarginsF(8, 6, 8, 6));
        kutu->setObjectName(QStringLiteral("puanKutusu%1").arg(i));
        y->addSpacing(6);
        y->addWidget(kutu);
    }
    y->addSpacing(8);
    y->addWidget(sayfa::buton(QStringLiteral("Puanları gönder"), tema::tohum, 20, [&ekran, &g] {
        const TamdalSeviye& l = seviye(g);
        std::vector<int> puanlar;
        // The vector holds one score per seat, the asker and passed seats included, each
        // defaulting to l.min, so puanVer receives a score for every seat index.
        for (int i = 0; i < int(g.oyuncular().size()); ++i) {
            const auto s = ekran.puanSecimi.find(i);
            puanlar.push_back(s == ekran.puanSecimi.end() ? l.min : s->second);
        }
        g.puanVer(puanlar);
    }));
    return kap;
}

QWidget* cevapListesi(const TamdalGorunumu& g, bool altinli)
{
    auto* kap = new QWidget;
    kap->setObjectName(QStringLiteral("cevapListesi"));
    auto* y = sutun(kap, 4);
    y->addWidget(soruKutusu(g.soru(), ad(g, g.sira())));
    y->addSpacing(2);
    const int n = int(g.oyuncular().size());
    for (int i = 0; i < n; ++i) {
        const bool soran = i == g.sira();
        // A passed seat is left out only when it also has no answer; the asker's row is always
        // kept.
        if (!soran && deger(g.gecti(), i, false) && deger(g.cevaplar(), i, QString()).isEmpty())
            continue;
        auto* icerik = new QWidget;
        auto* satir = new QHBoxLayout(icerik);
        satir->setContentsMargins(0, 0, 0, 0);
        satir->addWidget(sayfa::etiket(ad(g, i) + (soran ? QStringLiteral(" (doğru)") : QString()) + QStringLiteral(": ")
                                           + cevap(g, i),
                                       tema::yazi(17)),
                         1);
        // The earned gold is shown only when altinli is set, and never on the asker's row.
        if (altinli && !soran) {
            satir->addWidget(sayfa::etiket(QStringLiteral("+%1 💰").arg(deger(g.puanlar(), i, 0)), tema::yazi(17),
                                           Qt::AlignRight),
                             0);
        }
        // The asker's row, which holds the right answer, is filled orange; the others are white.
        auto* kutu = new CizgiKutu(icerik, QColor::fromRgba(soran ? tema::tohum : tema::kartBeyazi),
                                   QMarginsF(8, 4, 8, 4));
        kutu->setObjectName(QStringLiteral("cevapSatiri%1").arg(i));
        y->addWidget(kutu);
    }
    return kap;
}

// --- Multiple choice (mode 1) -------------------------------------------------------

QWidget* sikDugmesi(int i, const QString& metin, QRgb renk, std::function<void()> eylem)
{
    // The option's letter follows its index: 0 gives A, 2 gives C. It also names the button (sikA,
    // sikC).
    const QString harf(QChar(u'A' + i));
    KutuDugmesi::Bicim bicim;
    bicim.dolgu = QColor::fromRgba(renk);
    bicim.yaziBoyutu = 19;
    bicim.satir = 3;
    bicim.ortali = false;
    bicim.isaretBoyu = {30, 30};
    bicim.isaretAraligi = 10;
    // The letter in an orange disc.
    bicim.isaret = [harf](QPainter& p, const QRectF& r) {
        p.setPen(QPen(QColor::fromRgba(tema::murekkep), 2));
        p.setBrush(QColor::fromRgba(tema::tohum));
        p.drawEllipse(r.adjusted(1, 1, -1, -1));
        p.setFont(tema::yazi(18).font);
        p.drawText(r, Qt::AlignCenter, harf);
    };
    bicim.ic = {8, 6, 10, 6};
    // The colours of the result stay readable on options no longer taken.
    bicim.pasifSoluk = false;
    auto* d = new KutuDugmesi(metin, std::move(bicim), std::move(eylem));
    d->setObjectName(QStringLiteral("sik") + harf);
    return d;
}

QWidget* coktan(TamdalGorunum& ekran, int k, bool sigdir)
{
    TamdalGorunumu& g = ekran.g();
    // Phases above 1 reveal the result: the right option, the own choice and the grid.
    const bool acik = g.faz() > 1;
    const bool secti = deger(g.verdi(), k, false);
    const bool gecti = deger(g.gecti(), k, false);
    // The own choice is read only once the result is open; before that it stays -1 and colours
    // nothing.
    const int kendi = acik ? deger(g.secimler(), k, -1) : -1;
    // The grid is asked of the view with the question and a way to build a new CoktanSonuc when
    // one is needed.
    auto izgara = [&] { return ekran.sonucIzgarasi(g.soru(), [&g] { return new CoktanSonuc(g); }); };
    // Outside the landscape layout the open result shows the grid alone, without the question and
    // options.
    if (acik && !sigdir) {
        QWidget* s = izgara();
        s->show();
        return s;
    }
    auto* kap = new QWidget;
    kap->setObjectName(QStringLiteral("coktanSecmeli"));
    auto* y = sutun(kap, 6);
    y->addWidget(soruKutusu(g.soru(), {}));
    const QStringList secenekler = g.secenekler();
    for (int i = 0; i < int(secenekler.size()); ++i) {
        QRgb renk = sayfa::beyaz;
        // The right option is tested first, so an own choice that was right shows green, not red.
        // Before the reveal only the option chosen in the view turns yellow, and only once this
        // seat has answered.
        if (acik && i == g.dogru())
            renk = dogruSik;
        else if (acik && i == kendi)
            renk = sayfa::acikKirmizi;
        else if (!acik && secti && i == ekran.secilenSik)
            renk = secilenSik;
        std::function<void()> eylem;
        // Options are tappable only while the result is hidden, this seat has not answered and it
        // has not gone through the gate; otherwise the button has no action and is disabled.
        if (!acik && !secti && !gecti)
            eylem = [&ekran, i] { ekran.sikSec(i); };
        y->addWidget(sikDugmesi(i, secenekler[i], renk, std::move(eylem)));
    }
    if (acik) {
        QWidget* s = izgara();
        y->addWidget(s);
        s->show();
    } else if (gecti) {
        y->addWidget(duyuru(QStringLiteral("🚪 Kapıdan geçtin, izliyorsun")));
    } else if (!secti) {
        // The notice starts empty; saniyeli puts g.kalan() into the "%1" of the template, and the
        // page writes the new count each second.
        y->addWidget(saniyeli(duyuru({}), QStringLiteral("Hızlı cevapla: en hızlı doğru en yüksek puanı alır (%1 sn)"),
                              g.kalan()));
    } else {
        y->addWidget(duyuru(QStringLiteral("Cevabın alındı ") + sayim(say(g))
                            + QStringLiteral(" — ne kadar hızlı o kadar çok puan!")));
    }
    return kap;
}

// --- The phase ---------------------------------------------------------------------------

QWidget* faz(TamdalGorunum& ekran, int k, bool sigdir)
{
    TamdalGorunumu& g = ekran.g();
    const int mod = g.mod();
    const int f = g.faz();
    const QString soran = ad(g, g.sira());
    // In mode 0, before phase 4, a seat locked in the pit sees only this notice, unless it is the
    // asker.
    if (mod == 0 && f < 4 && deger(g.kilitli(), k, false) && k != g.sira())
        return duyuru(QStringLiteral("🕳️ Çukura düşmüştün: bu turda soruya cevap veremez ve ilerleyemezsin."));
    // Multiple choice takes over phases 1 to 4; its phase 0, and any phase above 4, fall through
    // to the phase switch below.
    if (mod == 1 && f >= 1 && f <= 4)
        return coktan(ekran, k, sigdir);
    // Mode 2 has no phase forms at all, only the rules notice.
    if (mod == 2) {
        return duyuru(QStringLiteral("Şans modu: sırayla kura çek, çektiğin sayı kadar ilerle ve o kadar altın "
                                     "kazan! Altının yettiyse kura yerine araca binebilirsin."));
    }
    // Phase 0: writing; 1: answering; 2: the answers; 3: scoring; any other phase: the answers
    // with the gold they earned.
    switch (f) {
    case 0:
        return g.benimSiram() ? yazmaFormu(ekran) : duyuru(soran + QStringLiteral(" soru yazıyor…"));
    case 1: {
        auto* kap = new QWidget;
        auto* y = sutun(kap, 6);
        y->addWidget(soruKutusu(g.soru(), soran));
        if (k == g.sira())
            y->addWidget(duyuru(QStringLiteral("Cevaplar bekleniyor ") + sayim(say(g))));
        else if (deger(g.gecti(), k, false))
            y->addWidget(duyuru(QStringLiteral("🚪 Kapıdan geçtin, izliyorsun")));
        else if (!deger(g.verdi(), k, false))
            y->addWidget(cevapFormu(ekran));
        else
            y->addWidget(duyuru(QStringLiteral("Cevabın gönderildi ") + sayim(say(g))));
        return kap;
    }
    case 2:
        return cevapListesi(g, false);
    case 3: {
        if (g.benimSiram())
            return puanlamaFormu(ekran);
        auto* kap = new QWidget;
        auto* y = sutun(kap);
        y->addWidget(cevapListesi(g, false));
        y->addWidget(duyuru(soran + QStringLiteral(" puan veriyor…")));
        return kap;
    }
    default:
        return cevapListesi(g, true);
    }
}

}  // namespace

namespace tamdal_paneli {

QWidget* panel(TamdalGorunum& ekran, bool sigdir)
{
    TamdalGorunumu& g = ekran.g();
    // Every part of the panel is built for the seat this device plays.
    const int k = tamdal_ekrani::benimKoltugum(g);
    auto* kap = new QWidget;
    kap->setObjectName(QStringLiteral("tamdalPaneli"));
    auto* y = sutun(kap);
    if (!g.mesaj().isEmpty()) {
        auto* m = sayfa::etiket(g.mesaj(), tema::yazi(15, sayfa::gri()));
        m->setObjectName(QStringLiteral("panelMesaji"));
        y->addWidget(m);
    }
    y->addWidget(faz(ekran, k, sigdir));
    y->addSpacing(8);
    // The move actions are left out once the game is over or when the own seat went through the
    // gate.
    if (!g.bitti() && !deger(g.gecti(), k, false))
        y->addWidget(tamdal_eylemleri::eylemler(ekran, k));
    return kap;
}

void cevapGonder(TamdalGorunum& ekran)
{
    ekran.uyar(ekran.g().cevapVer(ekran.cevabim->text()));
}

}  // namespace tamdal_paneli

// --- Result grid ---------------------------------------------------------------------

CoktanSonuc::CoktanSonuc(TamdalGorunumu& g, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _g(g)
    , _sayac([this](qint64 ms) {
        // The frame counter reports the time since baslat; it is held at _sure and the counter
        // stops there, so the last frame paints every badge at its final size.
        _gecen = int(std::min<qint64>(ms, _sure));
        if (_gecen >= _sure)
            _sayac.durdur();
        update();
    })
{
    setObjectName(QStringLiteral("coktanSonuc"));
    QSizePolicy politika(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politika.setHeightForWidth(true);
    setSizePolicy(politika);
    const int n = int(g.oyuncular().size());
    std::vector<int> digerleri;
    for (int i = 0; i < n; ++i) {
        if (deger(g.gecti(), i, false))
            continue;
        // A seat with no choice reads as -1 and lands among the others, as does any wrong choice.
        const int secim = deger(g.secimler(), i, -1);
        (secim >= 0 && secim == g.dogru() ? _bilen : digerleri).push_back(i);
    }
    // Right seats are ordered by gold, highest first; stable_sort keeps seat order among equal
    // gold.
    std::stable_sort(_bilen.begin(), _bilen.end(),
                     [&g](int a, int b) { return deger(g.puanlar(), a, 0) > deger(g.puanlar(), b, 0); });
    _sira = _bilen;
    // _sira is the display order: the right seats, then the others in seat order. Badge index j
    // below refers to this order, and j < _bilen.size() marks a right seat.
    _sira.insert(_sira.end(), digerleri.begin(), digerleri.end());
    // The step and the total are fixed here from the count of right seats, so later changes to the
    // view do not change the timing.
    _adim = adimMs(int(_bilen.size()));
    _sure = sureMs(int(_bilen.size()));
    _sayac.baslat();
}

int CoktanSonuc::adimMs(int dogruSayisi)
{
    if (dogruSayisi <= 1)
        return 300;
    // Worked values: 3 right gives 1800/3 = 600, clamped to 300; 10 gives 180; 20 gives 90, raised
    // to 120.
    return sinirla(1800 / dogruSayisi, 120, 300);
}

int CoktanSonuc::sureMs(int dogruSayisi)
{
    // With 10 right: 10 × 180 + 400 = 2200 ms. With none right it is 400 ms.
    return dogruSayisi * adimMs(dogruSayisi) + rozetMs;
}

double CoktanSonuc::rozetOlcegi(int i) const
{
    // Badge i starts at i × step and grows over rozetMs. With a 180 ms step, badge 2 at 560 ms
    // gives (560 − 360) / 400 = 0.5 before easing; before its start the clamp holds it at 0.
    return elastikCikis(std::clamp(double(_gecen - i * _adim) / rozetMs, 0.0, 1.0));
}

double CoktanSonuc::_avatarBoyu(int genislik)
{
    // The avatar takes 62% of a column, kept within 28..64: a width of 300 gives 60 × 0.62 = 37.2.
    return std::clamp(genislik / double(sutunSayisi) * 0.62, 28.0, 64.0);
}

int CoktanSonuc::_hucreYuksekligi(int genislik) const
{
    const double a = _avatarBoyu(genislik);
    const QFontMetricsF ad(tema::yazi(14).font);
    // Cell from top to bottom: a 4 margin, the avatar with an 8 gap, one name line, the badge box
    // of 0.78a + 26, and a 4 margin. paintEvent uses the same parts, so the two must change
    // together.
    return int(std::ceil(4 + (a + 8) + ad.lineSpacing() + 0.78 * a + 26 + 4));
}

int CoktanSonuc::heightForWidth(int genislik) const
{
    // Rows round up: 7 seats in 5 columns give 2 rows.
    const int satir = (int(_sira.size()) + sutunSayisi - 1) / sutunSayisi;
    return satir * _hucreYuksekligi(genislik);
}

void CoktanSonuc::resizeEvent(QResizeEvent*)
{
    _avatarlariKur();
}

void CoktanSonuc::_avatarlariKur()
{
    const double a = _avatarBoyu(width());
    // Avatars are recreated only when the avatar size changes; a resize that keeps the size just
    // moves them.
    if (a != _avatarBoyuSon) {
        qDeleteAll(_avatarlar);
        _avatarlar.clear();
        _avatarBoyuSon = a;
        for (std::size_t j = 0; j < _sira.size(); ++j) {
            const int k = _sira[j];
            // A seat the view does not have gets avatar 0.
            auto* av = new Avatar(koltukVar(_g, k) ? _g.oyuncular()[std::size_t(k)]->avatar : 0, a, this);
            // Seats past the right ones are faded to 0.45, matching their grey cross.
            if (j >= _bilen.size()) {
                auto* soluk = new QGraphicsOpacityEffect(av);
                soluk->setOpacity(0.45);
                av->setGraphicsEffect(soluk);
            }
            av->show();
            _avatarlar.push_back(av);
        }
    }
    const double hucreG = width() / double(sutunSayisi);
    const int hucreY = _hucreYuksekligi(width());
    for (std::size_t j = 0; j < _avatarlar.size(); ++j) {
        const int sutun = int(j) % sutunSayisi;
        const int satir = int(j) / sutunSayisi;
        const QSize boy = _avatarlar[j]->sizeHint();
        // Each avatar is centred in its column at 4 from its row's top, at its own size hint.
        _avatarlar[j]->setGeometry(int(sutun * hucreG + (hucreG - boy.width()) / 2), satir * hucreY + 4, boy.width(),
                                   boy.height());
    }
}

void CoktanSonuc::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double a = _avatarBoyu(width());
    const double hucreG = width() / double(sutunSayisi);
    const int hucreY = _hucreYuksekligi(width());
    const QFont adYazisi = tema::yazi(14).font;
    const QFontMetricsF adOlcusu(adYazisi);
    for (std::size_t j = 0; j < _sira.size(); ++j) {
        const int k = _sira[j];
        const double x = int(j) % sutunSayisi * hucreG;
        // The name line starts under the avatar: the row top, the 4 margin, the avatar and the 8
        // gap.
        const double y = int(j) / sutunSayisi * hucreY + 4 + a + 8;
        p.setFont(adYazisi);
        p.setPen(QColor::fromRgba(tema::murekkep));
        const QRectF adYeri(x + 2, y, hucreG - 4, adOlcusu.lineSpacing());
        // Long names are cut with an ellipsis to the column width less 2 on each side.
        p.drawText(adYeri, Qt::AlignCenter, adOlcusu.elidedText(ad(_g, k), Qt::ElideRight, adYeri.width()));
        const QRectF kutu(x, adYeri.bottom(), hucreG, 0.78 * a + 26);
        // Seats that were not right get a grey cross in place of a badge and no animation.
        if (j >= _bilen.size()) {
            p.setFont(tema::yazi(22).font);
            p.setPen(sayfa::gri());
            p.drawText(kutu, Qt::AlignCenter, QStringLiteral("✘"));
            continue;
        }
        const double olcek = rozetOlcegi(int(j));
        // A badge whose time has not come yet is not drawn.
        if (olcek <= 0)
            continue;
        p.save();
        // The scale is applied around the box centre, so the badge grows in place instead of from
        // the corner.
        p.translate(kutu.center());
        p.scale(olcek, olcek);
        p.translate(-kutu.center());
        QFont para = tema::yazi(15).font;
        // The coin emoji's pixel size follows the avatar, at least 1 pixel.
        para.setPixelSize(std::max(1, int(0.6 * a)));
        const QFontMetricsF paraOlcusu(para);
        const QFont artiYazisi = tema::yazi(15).font;
        const QFontMetricsF artiOlcusu(artiYazisi);
        const double toplam = paraOlcusu.lineSpacing() + artiOlcusu.lineSpacing();
        // The coin line and the "+gold" line are stacked and centred together on the box centre.
        const double ust = kutu.center().y() - toplam / 2;
        p.setFont(para);
        p.drawText(QRectF(kutu.left(), ust, kutu.width(), paraOlcusu.lineSpacing()), Qt::AlignCenter,
                   QStringLiteral("💰"));
        p.setFont(artiYazisi);
        p.setPen(QColor::fromRgba(tema::murekkep));
        p.drawText(QRectF(kutu.left(), ust + paraOlcusu.lineSpacing(), kutu.width(), artiOlcusu.lineSpacing()),
                   Qt::AlignCenter, QStringLiteral("+%1").arg(deger(_g.puanlar(), k, 0)));
        p.restore();
    }
}
