/*
 * Holds the Tamdal screen helpers and the screen widget. The screen creates three input fields and
 * keeps them across panel rebuilds by reparenting them to itself. On each notification from the
 * view it first clears per-round choices if the phase, turn or question key changed. It then
 * rebuilds the panel only if the wider panel key changed, and otherwise just rewrites the
 * countdowns. Finally it lays everything out again. yerlesim computes the rectangles, and
 * _yerlestir applies them and pads the scrolling panel by the on-screen keyboard's height. In
 * landscape mode 1 the panel goes into SigdirAlani instead of the scroll area.
 */
#include "ekranlar/tamdal/tamdal_gorunum.h"

#include "altyapi/degisim_bildirici.h"
#include "altyapi/sinirla.h"
#include "ekranlar/gorunumler/gorunum_kaydi.h"
#include "ekranlar/kabuk/mesaj_cubugu.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "ekranlar/parcalar/akis.h"
#include "ekranlar/tamdal/tamdal_ogeleri.h"
#include "ekranlar/tamdal/tamdal_paneli.h"
#include "oyun_cekirdegi/tamdal_motoru.h"
#include "tema/ogeler/cizgi_kutu.h"
#include "tema/stil/kagit_stili.h"
#include "tema/stil/tema.h"
#include "tema/tamdal/tamdal_tahta.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextStream>
#include <QVBoxLayout>

#include <array>

#include <algorithm>
#include <cmath>

namespace tamdal_ekrani {

namespace {

// The vertical gap between the info bar, the board and, in portrait, the panel.
constexpr int bosluk = 6;
// The horizontal gap between the board column and the panel in landscape.
constexpr int panelAraligi = 10;
// How long uyar keeps its message in the message bar.
constexpr qint64 uyariSuresiMs = 4000;

}  // namespace

int benimKoltugum(const TamdalGorunumu& g)
{
    return sinirla(g.ben(), 0, int(g.oyuncular().size()) - 1);
}

QString ad(const TamdalGorunumu& g, int koltuk)
{
    return koltukVar(g, koltuk) ? g.oyuncular()[std::size_t(koltuk)]->ad : QStringLiteral("?");
}

QString anahtar(const TamdalGorunumu& g)
{
    // For example, phase 1, turn seat 2, question Q and a running game give "1|2|Q|false".
    return QString::number(g.faz()) + QLatin1Char('|') + QString::number(g.sira()) + QLatin1Char('|') + g.soru()
           + QLatin1Char('|') + (g.bitti() ? QStringLiteral("true") : QStringLiteral("false"));
}

Yerlesim yerlesim(QSize alan, const std::function<int(int)>& bilgiYuksekligi)
{
    const int w = alan.width();
    const int h = alan.height();
    Yerlesim y;
    // Landscape needs width above 1.15 × height and at least 520 pixels. An 800×600 area
    // qualifies, since 800 > 690.
    y.yatay = w > 1.15 * h && w >= 520;
    if (y.yatay) {
        // The board column is 1.55h, clamped into [0.4w, w − 260]. For 800×600, 930 is clamped
        // into [320, 540], giving 540; the panel gets 800 − 540 − 10 = 250.
        const int b = int(std::round(sinirla(1.55 * h, 0.4 * w, w - 260.0)));
        const int bh = bilgiYuksekligi(b);
        y.bilgi = QRect(0, 0, b, bh);
        // The board fills the column below the info bar, never with a negative height.
        y.tahta = QRect(0, bh + bosluk, b, std::max(0, h - bh - bosluk));
        y.panel = QRect(b + panelAraligi, 0, std::max(0, w - b - panelAraligi), h);
        return y;
    }
    // A window too low for the board's range gives it the lower end, 120.
    const int bh = bilgiYuksekligi(w);
    // The portrait board is 0.66w high, clamped into [120, 0.45h]. For 400×800 that is 264, inside
    // [120, 360].
    const int th = int(std::round(sinirla(0.66 * w, 120.0, 0.45 * h)));
    y.bilgi = QRect(0, 0, w, bh);
    y.tahta = QRect(0, bh + bosluk, w, th);
    // QRect::bottom is inclusive, so the +1 is the first row under the board.
    const int panelY = y.tahta.bottom() + 1 + bosluk;
    y.panel = QRect(0, panelY, w, std::max(0, h - panelY));
    return y;
}

QWidget* tahta(TamdalGorunumu& g)
{
    auto* t = new TamdalTahta(g, true);
    t->setObjectName(QStringLiteral("tamdalTahtasi"));
    return t;
}

}  // namespace tamdal_ekrani

namespace {

using tamdal_ekrani::deger;

// Indexed by the level after clamping it to 0–4, so any level value reads a name.
constexpr std::array<const char*, 5> seviyeAdlari{"Çok kolay", "Kolay", "Orta", "Zor", "Çok zor"};

// The info bar: the own gold, cell, the door, the level and the seconds left,
// in a wrap inside an ink box over the full width. It follows the view itself
// and lays its items out again when their texts change.
class Bilgi : public CizgiKutu {
public:
    // The Akis handed to CizgiKutu is found again through icerik(), so _akis points at the box's
    // own content.
    explicit Bilgi(TamdalGorunumu& g)
        : CizgiKutu(new Akis(Qt::AlignLeft, 14), QColor::fromRgba(tema::kartBeyazi), QMarginsF(10, 4, 10, 4))
        , _g(g)
        , _akis(static_cast<Akis*>(icerik()))
    {
        setObjectName(QStringLiteral("tamdalBilgi"));
        _akis->satirAraligiAyarla(2);
        // The height is fixed to what heightForWidth reports, so the bar grows and shrinks only
        // with its wrapped items.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        _yenile();
        // Refreshes on every notification from the view. The refresh itself returns early when no
        // text changed.
        _g.bildirici()->dinle(this, [this] { _yenile(); });
    }

    bool hasHeightForWidth() const override { return true; }
    // The layout's height for the width counts the rows the wrap needs.
    int heightForWidth(int genislik) const override { return layout()->totalHeightForWidth(genislik); }

private:
    struct Oge {
        const char* ad;
        QString metin;
        tema::YaziStili stil;
    };

    void _yenile()
    {
        // The own seat as the view gives it; a seat outside the lists reads 0.
        const int ben = _g.ben();
        std::vector<Oge> ogeler{
            {"bilgiAltin", QStringLiteral("💰 ") + QString::number(deger(_g.altin(), ben, 0)), tema::yazi(20)},
            {"bilgiHucre", QStringLiteral("📍 %1/%2").arg(deger(_g.basamak(), ben, 0)).arg(tamdalKapiHucresi),
             tema::yazi(20)},
            {"bilgiKapi",
             QStringLiteral("🚪 ")
                 + (_g.kapiAcik() ? QStringLiteral("açık")
                                  : QStringLiteral("%1/%2").arg(_g.kapiTekme()).arg(tamdalKapiAcanTekme)),
             tema::yazi(20)},
            {"bilgiSeviye", QString::fromUtf8(seviyeAdlari[std::size_t(sinirla(_g.zorluk(), 0, 4))]),
             tema::yazi(16, QColor::fromRgba(tema::griMurekkep))},
        };
        // The seconds item appears only while time remains, so the item count and the bar's height
        // can change.
        if (_g.kalan() > 0)
            ogeler.push_back({"bilgiSure", QStringLiteral("⏱ ") + QString::number(_g.kalan()), tema::yazi(18)});
        QStringList metinler;
        for (const Oge& o : ogeler)
            metinler << o.metin;
        // With identical texts no labels are rebuilt, so countdown-free notifications cost nothing
        // here.
        if (metinler == _metinler)
            return;
        _metinler = metinler;
        std::vector<QWidget*> etiketler;
        for (const Oge& o : ogeler) {
            auto* e = new QLabel(o.metin);
            tema::uygula(e, o.stil);
            e->setObjectName(QString::fromLatin1(o.ad));
            etiketler.push_back(e);
        }
        _akis->koy(std::move(etiketler));
        // Tells the parent that the preferred height may have changed after new labels.
        updateGeometry();
    }

    TamdalGorunumu& _g;
    Akis* _akis;
    QStringList _metinler;
};

// Writes every entry as an int followed by a comma: {3, 0, 5} gives "3,0,5,", and booleans become
// 0 and 1.
QString sayilar(const auto& liste)
{
    QString s;
    for (const auto& x : liste)
        s += QString::number(int(x)) + QLatin1Char(',');
    return s;
}

}  // namespace

TamdalGorunum::TamdalGorunum(TamdalGorunumu& g, bool, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , soruAlani(new QPlainTextEdit(this))
    , cevapAlani(new QLineEdit(this))
    , cevabim(new QLineEdit(this))
    , _g(g)
    , _bilgi(new Bilgi(g))
    , _tahta(tamdal_ekrani::tahta(g))
    , _panelAlani(sayfa::kaydirmaAlani(new QWidget))
    , _sigdirAlani(new SigdirAlani)
{
    // The three fields are created as children here. The info bar, board, panel area and fit area
    // are created without a parent and reparented below, after the fields are set up.
    setObjectName(QStringLiteral("tamdalGorunum"));
    _alanlariKur();
    for (QWidget* w : {_bilgi, _tahta, static_cast<QWidget*>(_panelAlani), static_cast<QWidget*>(_sigdirAlani)})
        w->setParent(this);
    _panelAlani->setObjectName(QStringLiteral("tamdalPanelAlani"));
    // Taking the key now means the first notification resets choices only if something really
    // changed.
    _anahtar = tamdal_ekrani::anahtar(_g);
    // _degisti must run before _yenile so the rebuilt panel reads the already cleared picks and
    // fields.
    _g.bildirici()->dinle(this, [this] {
        _degisti();
        _yenile();
        // The info bar's height follows its items (the seconds come and go).
        _yerlestir();
    });
    // Keyboard geometry and visibility changes only relayout, to update the panel's bottom
    // padding.
    connect(QGuiApplication::inputMethod(), &QInputMethod::keyboardRectangleChanged, this, [this] { _yerlestir(); });
    connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this, [this] { _yerlestir(); });
    _yenile();
}

void TamdalGorunum::_alanlariKur()
{
    soruAlani->setObjectName(QStringLiteral("soruAlani"));
    soruAlani->setPlaceholderText(QStringLiteral("Soru"));
    tema::uygula(soruAlani, tema::yazi(19));
    soruAlani->setTabChangesFocus(true);
    // One to three lines: the field grows with its text.
    auto yukseklik = [this] {
        const QFontMetrics fm(soruAlani->font());
        const int satir = std::clamp(int(soruAlani->document()->size().height()), 1, 3);
        soruAlani->setFixedHeight(satir * fm.lineSpacing() + 2 * int(soruAlani->document()->documentMargin()) + 6);
    };
    connect(soruAlani, &QPlainTextEdit::textChanged, this, [this, yukseklik] {
        // The field stops input at 200 characters.
        if (soruAlani->toPlainText().size() > soruSiniri) {
            QTextCursor imlec = soruAlani->textCursor();
            const int yer = std::min(imlec.position(), soruSiniri);
            soruAlani->setPlainText(soruAlani->toPlainText().left(soruSiniri));
            imlec = soruAlani->textCursor();
            imlec.setPosition(yer);
            soruAlani->setTextCursor(imlec);
        }
        yukseklik();
    });
    yukseklik();
    cevapAlani->setObjectName(QStringLiteral("cevapAlani"));
    cevapAlani->setPlaceholderText(QStringLiteral("Cevap (herkes görecek)"));
    cevapAlani->setMaxLength(cevapSiniri);
    tema::uygula(cevapAlani, tema::yazi(19));
    // Outlined like the question field above it.
    cevapAlani->setProperty(KagitStili::cerceveli, true);
    cevabim->setObjectName(QStringLiteral("cevabim"));
    cevabim->setPlaceholderText(QStringLiteral("Cevabını yaz ✎"));
    cevabim->setMaxLength(cevapSiniri);
    tema::uygula(cevabim, tema::yazi(20));
    // Enter in the own-answer field sends the answer through the panel, as its button does.
    connect(cevabim, &QLineEdit::returnPressed, this, [this] { tamdal_paneli::cevapGonder(*this); });
    for (QWidget* alan : std::initializer_list<QWidget*>{soruAlani, cevapAlani, cevabim})
        alan->hide();
}

std::optional<QString> TamdalGorunum::secKat() const
{
    if (!kat)
        return std::nullopt;
    // For example, category Tarih and level Kolay give "Tarih›Kolay"; with no level, only the
    // category.
    return duzey ? *kat + QStringLiteral("›") + *duzey : *kat;
}

void TamdalGorunum::doldur(const QString& soru, const QString& cevap)
{
    soruAlani->setPlainText(soru);
    cevapAlani->setText(cevap);
    yenidenKur();
}

void TamdalGorunum::kategoriSec(const std::optional<QString>& kategori, const std::optional<QString>& duzeyi)
{
    kat = kategori;
    duzey = duzeyi;
    // A new category starts its list at the top again.
    listeKaydirma = 0;
    yenidenKur();
}

void TamdalGorunum::sikSec(int i)
{
    // The choice is recorded and the panel rebuilt before sending, so the pick shows even while
    // the send goes out.
    secilenSik = i;
    yenidenKur();
    _g.secimYap(i);
}

void TamdalGorunum::uyar(const std::optional<QString>& metin)
{
    if (!metin || !isVisible())
        return;
    // Hiding first drops any earlier message, so only this one is shown.
    MesajCubugu::gizle(this);
    MesajCubugu::goster(this, *metin, tamdal_ekrani::uyariSuresiMs);
}

QWidget* TamdalGorunum::sonucIzgarasi(const QString& soru, const std::function<QWidget*()>& yap)
{
    // A new question, or no grid yet, deletes the old grid and builds one with yap. The same
    // question returns the cached widget.
    if (!_sonuc || soru != _sonucSorusu) {
        delete _sonuc;
        _sonuc = yap();
        _sonucSorusu = soru;
    }
    return _sonuc;
}

void TamdalGorunum::_degisti()
{
    const QString yeni = tamdal_ekrani::anahtar(_g);
    if (yeni == _anahtar)
        return;
    _anahtar = yeni;
    // Any change of phase, turn seat, question or game-over flag drops the asker's gold picks and
    // the chosen option.
    puanSecimi = {};
    secilenSik = -1;
    // Phase 0 starts with empty question fields and phase 1 with an empty own answer; other phases
    // keep what was typed.
    if (_g.faz() == 0) {
        soruAlani->clear();
        cevapAlani->clear();
    }
    if (_g.faz() == 1)
        cevabim->clear();
}

QString TamdalGorunum::_panelAnahtari() const
{
    const TamdalGorunumu& g = _g;
    QString s;
    QTextStream a(&s);
    // The key leaves out kalan(), so countdown ticks never rebuild the panel. List texts are
    // joined with 0x1f, and the three door values are written without a separator.
    a << g.faz() << '|' << g.mod() << '|' << g.sira() << '|' << g.soru() << '|' << g.bitti() << '|' << g.ben() << '|'
      << g.mesaj() << '|' << sayilar(g.verdi()) << '|' << sayilar(g.kilitli()) << '|' << sayilar(g.gecti()) << '|'
      << g.cevaplar().join(QChar(0x1f)) << '|' << sayilar(g.puanlar()) << '|' << g.secenekler().join(QChar(0x1f))
      << '|' << sayilar(g.secimler()) << '|' << g.dogru() << '|' << g.zorluk() << '|' << sayilar(g.altin()) << '|'
      << sayilar(g.basamak()) << '|' << g.kapiAcik() << g.kapiTekme() << g.ilerlemeKapali() << '|'
      << sayilar(g.hak()) << '|' << g.kullanilan().size() << '|' << g.benimSiram() << '|';
    for (const OyuncuRef& o : g.oyuncular())
        a << o->ad << ',';
    return s;
}

// The panel is built again only when what it shows changed; the seconds
// left are written into their lines in place.
void TamdalGorunum::_yenile()
{
    const QString anahtar = _panelAnahtari();
    // With an unchanged key and an existing panel, only the labels made by saniyeli are refreshed.
    if (_panel && anahtar == _sonPanelAnahtari) {
        tamdal_ogeleri::saniyeleriYaz(_panel, _g.kalan());
        return;
    }
    _sonPanelAnahtari = anahtar;
    yenidenKur();
}

void TamdalGorunum::_koru(QWidget* w)
{
    if (!w)
        return;
    // Reparenting to the screen keeps the fields and the result grid alive when the old panel,
    // their parent until now, is deleted.
    w->hide();
    w->setParent(this);
}

void TamdalGorunum::yenidenKur()
{
    // Focus and scroll position are saved first, because replacing the panel loses both.
    QWidget* odak = QApplication::focusWidget();
    const int kaydirma = _panelAlani->verticalScrollBar()->value();
    for (QWidget* w : std::initializer_list<QWidget*>{soruAlani, cevapAlani, cevabim, _sonuc})
        _koru(w);
    if (QWidget* eski = _panelAlani->takeWidget()) {
        // Let go after this event: a tap in the old panel may have caused the rebuild.
        eski->hide();
        eski->deleteLater();
    }
    // Fitting applies only to mode 1 in landscape. The info height is given as 0 because yatay
    // depends only on the size.
    const bool sigdir = _g.mod() == 1 && tamdal_ekrani::yerlesim(size(), [](int) { return 0; }).yatay;
    _panel = tamdal_paneli::panel(*this, sigdir);
    _panel->setProperty("sigdir", sigdir);
    if (sigdir) {
        _sigdirAlani->koy(_panel);
    } else {
        // Passing null makes the fit area delete any panel it held from an earlier landscape
        // build.
        _sigdirAlani->koy(nullptr);
        auto* kap = new QWidget;
        auto* y = new QVBoxLayout(kap);
        y->setContentsMargins(0, 0, 0, 0);
        y->addWidget(_panel);
        // The stretch keeps a short panel at the top of the scroll area.
        y->addStretch(1);
        _panelAlani->setWidget(kap);
        kap->setAutoFillBackground(false);
    }
    _panelAlani->setVisible(!sigdir);
    _sigdirAlani->setVisible(sigdir);
    _yerlestir();
    // The scroll value is restored after the layout, once the new content has its height.
    _panelAlani->verticalScrollBar()->setValue(kaydirma);
    // Focus is given back only to one of the three fields, and only if the new panel still shows
    // it.
    if (odak && (odak == soruAlani || odak == cevapAlani || odak == cevabim) && odak->isVisibleTo(this))
        odak->setFocus();
}

void TamdalGorunum::resizeEvent(QResizeEvent*)
{
    // A turn between the layouts changes how the mode-1 panel is built.
    const bool sigdir = _g.mod() == 1 && tamdal_ekrani::yerlesim(size(), [](int) { return 0; }).yatay;
    // A rebuild is needed only when the size moves the mode-1 panel into or out of the fit area.
    // Any other resize just relays out.
    if (_panel && sigdir != _panel->property("sigdir").toBool())
        yenidenKur();
    _yerlestir();
}

void TamdalGorunum::_yerlestir()
{
    const auto y = tamdal_ekrani::yerlesim(size(), [this](int g) { return _bilgi->heightForWidth(g); });
    _bilgi->setGeometry(y.bilgi);
    _tahta->setGeometry(y.tahta);
    _panelAlani->setGeometry(y.panel);
    _sigdirAlani->setGeometry(y.panel);
    const QInputMethod* giris = QGuiApplication::inputMethod();
    // Padding the scrolled content by the keyboard's height, plus 8, lets the panel's bottom
    // scroll above the keyboard.
    const int klavye = giris->isVisible() ? qRound(giris->keyboardRectangle().height()) : 0;
    if (QWidget* kap = _panelAlani->widget())
        kap->layout()->setContentsMargins(0, 0, 0, klavye + 8);
}

// Under the end view the board alone, its scenes still playing. While the
// game runs a score is the step reached.
gorunum_kaydi::Kayit gorunumKaydi_tamdal()
{
    // With bitisAnim the whole screen is built, and otherwise only the board. dynamic_cast on a
    // reference throws std::bad_cast for a view of another game.
    return {.gorunum = [](OyunGorunumu& oyun, bool bitisAnim) -> QWidget* {
                auto& g = dynamic_cast<TamdalGorunumu&>(oyun);
                return bitisAnim ? static_cast<QWidget*>(new TamdalGorunum(g)) : tamdal_ekrani::tahta(g);
            },
            .tahta = {},
            .yatayKlavyeyeYerAcar = true,
            .puanYazisi = [](int basamak) {
                // Step 0 reads "Başlangıç"; any other step reads, for example, "7. basamak".
                return basamak == 0 ? QStringLiteral("Başlangıç") : QString::number(basamak) + QStringLiteral(". basamak");
            }};
}
