#include "ekranlar/gorunumler/ciz_gorunumu.h"

#include "altyapi/degisim_bildirici.h"
#include "altyapi/zamanlayici.h"
#include "ekranlar/gorunumler/gorunum_kaydi.h"
#include "ekranlar/gorunumler/parti_ogeleri.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "ekranlar/parcalar/akis.h"
#include "ekranlar/parcalar/tahta_ekranlari.h"
#include "ortak/ses.h"
#include "oyun_cekirdegi/ciz_motoru.h"
#include "soru_bankasi/metin.h"
#include "tema/boyayicilar/parti_boyayicilari.h"
#include "tema/boyayicilar/tahta_boyayicilari.h"
#include "tema/ogeler/kalem_buton.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using tahta_ekranlari::koltukAdi;
using parti_ogeleri::adliEtiket;
using parti_ogeleri::icerikDegistir;
using parti_ogeleri::panelSutunu;

}  // namespace

// The picture; on the drawer's device while the round runs every press,
// move and release of a pointer on it becomes a stroke.
class CizGorunum::Tuval : public QWidget {
public:
    explicit Tuval(CizGorunum& ekran)
        : _ekran(ekran)
    {
        setObjectName(QStringLiteral("tuval"));
        // At most the side the screen asks for; less rather than pushing the
        // window wider while the screen turns.
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
        CizBoyayici{.cizgiler = _ekran._oyun.cizgiler(), .sinyal = _ekran._oyun.sinyal()}.bagla(this);
    }

    void kenarAyarla(int kenar)
    {
        if (kenar == _kenar)
            return;
        _kenar = kenar;
        updateGeometry();
    }
    QSize sizeHint() const override { return {_kenar, _kenar}; }
    QSize minimumSizeHint() const override { return {90, 90}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        _resim.ciz(p, size(), _ekran._oyun.cizgiler());
    }
    void mousePressEvent(QMouseEvent* olay) override
    {
        if (!_ekran._cizebilir())
            return;
        const auto [x, y] = nokta(olay->position(), width());
        _ekran._oyun.cizBasla(_ekran._renk, x, y);
        _koyuldu({x, y});
    }
    void mouseMoveEvent(QMouseEvent* olay) override
    {
        if (!_ekran._cizebilir() || olay->buttons() == Qt::NoButton)
            return;
        const auto yeni = nokta(olay->position(), width());
        if (!_son) {
            _ekle(yeni);
            return;
        }
        // A quick mouse reports the same place many times.
        if (yeni == _bekleyen)
            return;
        // A turn: the straight piece to the new place would pass a move that
        // waited more than a pixel away, so the last of those goes down
        // first; so it does when as many waited as are weighed at once.
        if (_tutulan.size() >= enFazlaTutulan || _sapar(yeni))
            _ekle(_tutulan.back());
        // A move too small to show waits: a fast mouse moving slowly would
        // fill the picture's points in seconds. One far enough waits too
        // until the stroke's last point is old enough, or a fast mouse
        // moving briskly would. The next move that may go down, that age or
        // the release carries the pointer's place on.
        const qint64 simdi = Zamanlayici::ben().simdi();
        const bool uzak = adim(*_son, yeni) >= enAzAdim(width());
        if (uzak && simdi - _sonZaman >= enAzAralikMs) {
            _ekle(yeni);
            return;
        }
        _bekleyen = yeni == *_son ? std::nullopt : std::optional(yeni);
        // Only a move more than a pixel from the last point can lie off a
        // straight piece from it.
        if (_uzaklik2(QPointF(yeni.first - _son->first, yeni.second - _son->second)) > _piksel2())
            _tutulan.push_back(yeni);
        if (uzak && !_dinlenme.aktif())
            _dinlenme.birKez(_sonZaman + enAzAralikMs - simdi, [this] { _dinlendi(); });
    }
    void mouseReleaseEvent(QMouseEvent*) override
    {
        if (!_ekran._cizebilir())
            return;
        // The stroke ends where the pointer was lifted.
        if (_bekleyen)
            _ekle(*_bekleyen);
        _son.reset();
        _dinlenme.iptal();
        _ekran._oyun.cizBitir();
    }

private:
    void _ekle(std::pair<int, int> yer)
    {
        if (yer == _son)
            return;
        _ekran._oyun.cizEkle(yer.first, yer.second);
        _koyuldu(yer);
    }
    // The stroke's last point is now this one.
    void _koyuldu(std::pair<int, int> yer)
    {
        _son = yer;
        _sonZaman = Zamanlayici::ben().simdi();
        _bekleyen.reset();
        _tutulan.clear();
        _dinlenme.iptal();
    }
    // The stroke's last point is old enough: the pointer's place goes down
    // when it is far enough, so a pointer that rests leaves none behind.
    void _dinlendi()
    {
        if (_ekran._cizebilir() && _son && _bekleyen && adim(*_son, *_bekleyen) >= enAzAdim(width()))
            _ekle(*_bekleyen);
    }
    // Whether a move that waited lies more than a pixel from the straight
    // piece between the stroke's last point and the place.
    bool _sapar(std::pair<int, int> yer) const
    {
        const QPointF a(_son->first, _son->second);
        const QPointF ab = QPointF(yer.first, yer.second) - a;
        const double boy2 = _uzaklik2(ab);
        return std::any_of(_tutulan.begin(), _tutulan.end(), [&](std::pair<int, int> n) {
            const QPointF an = QPointF(n.first, n.second) - a;
            const double t = boy2 > 0 ? std::clamp(QPointF::dotProduct(an, ab) / boy2, 0.0, 1.0) : 0;
            return _uzaklik2(an - t * ab) > _piksel2();
        });
    }
    static double _uzaklik2(QPointF d) { return QPointF::dotProduct(d, d); }
    // A pixel of the canvas in thousandths, squared.
    double _piksel2() const
    {
        const double piksel = width() > 0 ? 1000.0 / width() : 1;
        return piksel * piksel;
    }

    CizGorunum& _ekran;
    CizimResmi _resim;
    int _kenar = 90;
    // The last point given to the stroke and when; the pointer's place since
    // then when it is not that point; the moves since then more than a
    // pixel from it, in order; the wait for the point's age.
    std::optional<std::pair<int, int>> _son;
    qint64 _sonZaman = 0;
    std::optional<std::pair<int, int>> _bekleyen;
    std::vector<std::pair<int, int>> _tutulan;
    Sayac _dinlenme;
};

// One colour of the palette as a circle, the chosen one with a heavy ring,
// the eraser with the cleaning icon; a tap chooses it for the next strokes.
class CizGorunum::Renk : public QWidget {
public:
    static constexpr int cap = 30;

    Renk(CizGorunum& ekran, int indeks)
        : _ekran(ekran)
        , _indeks(indeks)
    {
        setObjectName(QStringLiteral("renk%1").arg(indeks));
        // Room for the heavy ring outside the circle.
        setFixedSize(cap + 4, cap + 4);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF d(2, 2, cap, cap);
        p.setBrush(QColor::fromRgba(cizPaleti[std::size_t(_indeks)]));
        p.setPen(QPen(QColor::fromRgba(tema::murekkep), _indeks == _ekran._renk ? 4 : 1.5));
        p.drawEllipse(d.adjusted(1, 1, -1, -1));
        if (_indeks == silgi)
            tahta_boyayicilari::ortaliYaz(p, QStringLiteral("🧹"), d.center(), 16, sayfa::gri());
    }
    void mouseReleaseEvent(QMouseEvent* olay) override
    {
        if (olay->button() != Qt::LeftButton || !rect().contains(olay->position().toPoint()))
            return;
        _ekran._renk = _indeks;
        for (QWidget* w : _ekran._palet->ogeler())
            w->update();
    }

private:
    CizGorunum& _ekran;
    int _indeks;
};

int CizGorunum::tuvalKenari(QSizeF alan)
{
    const qreal g = alan.width();
    const qreal y = alan.height();
    if (g > y)
        return int(std::clamp(std::min(y, 0.55 * g), 90.0, 900.0));
    return int(std::clamp(std::min(g, y - 230), 120.0, 900.0));
}

int CizGorunum::enAzAdim(qreal kenar)
{
    return kenar > 0 ? std::max(enAzBinde, int(std::ceil(1000 / kenar))) : enAzBinde;
}

int CizGorunum::adim(std::pair<int, int> a, std::pair<int, int> b)
{
    return std::max(std::abs(a.first - b.first), std::abs(a.second - b.second));
}

std::pair<int, int> CizGorunum::nokta(QPointF yer, qreal kenar)
{
    if (kenar <= 0)
        return {0, 0};
    const auto bin = [kenar](qreal v) { return int(std::lround(std::clamp(v / kenar * 1000, 0.0, 1000.0))); };
    return {bin(yer.x()), bin(yer.y())};
}

CizGorunum::CizGorunum(CizGorunumu& oyun, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _oyun(oyun)
    , _tuval(new Tuval(*this))
    , _turSatiri(adliEtiket(QStringLiteral("turSatiri"), {}, tema::yazi(14, sayfa::gri())))
    , _kelime(adliEtiket(QStringLiteral("kelime"), {}, tema::yazi(22)))
    , _maske(new Akis(Qt::AlignHCenter, 5))
    , _palet(new Akis(Qt::AlignLeft, 6))
    , _sohbetAlani(sayfa::kaydirmaAlani(new QWidget))
    , _girisNotu(adliEtiket(QStringLiteral("girisNotu"), {}, tema::yazi(15, sayfa::gri())))
    , _giris(new QWidget)
    , _tahmin(new QLineEdit)
    , _gonderDugmesi(sayfa::buton(QStringLiteral("Gönder"), sayfa::yesil, 16, [this] { _gonder(); }))
{
    setObjectName(QStringLiteral("cizGorunum"));
    _maske->setObjectName(QStringLiteral("maske"));
    // A long word wraps its cells in rows close together.
    _maske->satirAraligiAyarla(2);
    // The colours in a row that wraps at the view's width, the bin at its end.
    _palet->setObjectName(QStringLiteral("palet"));
    std::vector<QWidget*> renkler;
    for (int i = 0; i < int(cizPaleti.size()); ++i)
        renkler.push_back(new Renk(*this, i));
    auto* temizle = new QToolButton;
    temizle->setObjectName(QStringLiteral("Temizle"));
    temizle->setToolTip(QStringLiteral("Temizle"));
    temizle->setText(QStringLiteral("🗑"));
    temizle->setAutoRaise(true);
    temizle->setFont(tema::yazi(20).font);
    connect(temizle, &QToolButton::clicked, this, [this] { _oyun.temizle(); });
    renkler.push_back(temizle);
    _palet->koy(std::move(renkler));

    auto* sohbetIcerik = new QWidget;
    _sohbet = new QVBoxLayout(sohbetIcerik);
    _sohbet->setContentsMargins(0, 0, 0, 0);
    _sohbet->setSpacing(2);
    _sohbet->addStretch(1);
    icerikDegistir(_sohbetAlani, sohbetIcerik);
    _sohbetAlani->setObjectName(QStringLiteral("sohbet"));

    _tahmin->setObjectName(QStringLiteral("tahmin"));
    _tahmin->setPlaceholderText(QStringLiteral("Tahminini yaz…"));
    _tahmin->setMaxLength(tahminSiniri);
    _tahmin->setFont(tema::yazi(20).font);
    connect(_tahmin, &QLineEdit::returnPressed, this, [this] { _gonder(); });
    _gonderDugmesi->setFixedWidth(90);
    auto* girisSatiri = new QHBoxLayout(_giris);
    girisSatiri->setContentsMargins(0, 0, 0, 0);
    girisSatiri->setSpacing(6);
    girisSatiri->addWidget(_tahmin, 1);
    girisSatiri->addWidget(_gonderDugmesi);

    auto* bilgi = panelSutunu({_turSatiri, _kelime, _maske}, nullptr);
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(new YonluDuzen(
        [this, bilgi](bool yatay) {
            auto* kap = new QWidget;
            auto* sutun = new QVBoxLayout;
            sutun->setContentsMargins(0, 0, 0, 0);
            sutun->setSpacing(0);
            sutun->addWidget(bilgi);
            sutun->addSpacing(6);
            if (!yatay) {
                sutun->addWidget(_tuval, 0, Qt::AlignHCenter);
                sutun->addSpacing(6);
            }
            sutun->addWidget(_palet);
            sutun->addWidget(_sohbetAlani, 1);
            sutun->addWidget(_girisNotu);
            sutun->addWidget(_giris);
            if (yatay) {
                auto* satir = new QHBoxLayout(kap);
                satir->setContentsMargins(0, 0, 0, 0);
                satir->setSpacing(12);
                satir->addWidget(_tuval, 0, Qt::AlignTop);
                satir->addLayout(sutun, 1);
            } else {
                kap->setLayout(sutun);
            }
            return kap;
        },
        true));
    _yenile();
    _oyun.bildirici()->dinle(this, [this] { _yenile(); });
}

bool CizGorunum::_cizebilir() const
{
    return _oyun.benCizenim() && !_oyun.turBitti() && !_oyun.bitti();
}

void CizGorunum::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    _tuval->kenarAyarla(tuvalKenari(size()));
}

void CizGorunum::_yenile()
{
    _turSatiri->setText(QStringLiteral("Tur %1/%2 · Ebe: %3")
                            .arg(_oyun.tur())
                            .arg(_oyun.toplamTur())
                            .arg(koltukAdi(_oyun, _oyun.cizen())));
    const bool turBitti = _oyun.turBitti();
    const bool cizen = _oyun.benCizenim();
    if (turBitti) {
        _kelime->setText(_oyun.mesaj());
        tema::uygula(_kelime, tema::yazi(20, QColor::fromRgba(tema::kirmizi)));
    } else if (cizen) {
        _kelime->setText(QStringLiteral("Çiz: ") + metin::trBuyuk(_oyun.kelime()));
        tema::uygula(_kelime, tema::yazi(22));
    }
    _kelime->setVisible(turBitti || cizen);
    _maske->setVisible(!turBitti && !cizen);
    _maskeyiKoy(_maske->isVisibleTo(this) ? _oyun.maske() : QStringList());
    _palet->setVisible(_cizebilir());

    const int ben = _oyun.ben();
    const auto& bildi = _oyun.bildi();
    const bool bildim = ben >= 0 && std::find(bildi.begin(), bildi.end(), ben) != bildi.end();
    if (cizen)
        _girisNotu->setText(QStringLiteral("Sen çiziyorsun."));
    else if (bildim)
        _girisNotu->setText(QStringLiteral("Doğru bildin ✓ Diğerleri bekleniyor…"));
    _girisNotu->setVisible(cizen || bildim);
    _giris->setVisible(!cizen && !bildim);
    const bool acik = !turBitti && !_oyun.bitti();
    _tahmin->setEnabled(acik);
    _gonderDugmesi->setEnabled(acik);
    _sohbetYenile();
}

void CizGorunum::_maskeyiKoy(const QStringList& maske)
{
    if (maske == _sonMaske)
        return;
    _sonMaske = maske;
    // A hidden letter as "_", a space as a narrow gap, a letter in Turkish
    // capitals as the word is written at the end.
    std::vector<QWidget*> hucreler;
    for (const QString& h : maske) {
        auto* hucre = sayfa::etiket(h == QLatin1String(" ") ? QString()
                                    : h.isEmpty()           ? QStringLiteral("_")
                                                            : metin::trBuyuk(h),
                                    tema::yazi(24), Qt::AlignCenter);
        hucre->setWordWrap(false);
        hucre->setFixedWidth(h == QLatin1String(" ") ? 12 : 22);
        hucreler.push_back(hucre);
    }
    _maske->koy(std::move(hucreler));
}

void CizGorunum::_sohbetYenile()
{
    std::vector<std::pair<int, QString>> kopya;
    for (const CizMesaj& m : _oyun.sohbet())
        kopya.emplace_back(m.kim, m.metin ? *m.metin : QStringLiteral("\n"));
    if (kopya == _sohbetKopyasi)
        return;
    _sohbetKopyasi = kopya;
    while (_sohbet->count() > 1) {
        QLayoutItem* oge = _sohbet->takeAt(1);
        delete oge->widget();
        delete oge;
    }
    for (const CizMesaj& m : _oyun.sohbet()) {
        QLabel* satir =
            m.metin ? adliEtiket(QStringLiteral("sohbetSatiri"),
                                 koltukAdi(_oyun, m.kim) + QStringLiteral(": ") + *m.metin, tema::yazi(15))
                    : adliEtiket(QStringLiteral("sohbetSatiri"),
                                 QStringLiteral("✓ ") + koltukAdi(_oyun, m.kim) + QStringLiteral(" doğru bildi!"),
                                 tema::yazi(16, QColor::fromRgba(0xFF2E8B57)));
        satir->setTextFormat(Qt::PlainText);
        _sohbet->addWidget(satir);
    }
    // The newest line in sight once the list has its new height.
    QTimer::singleShot(0, _sohbetAlani, [alan = _sohbetAlani] {
        alan->verticalScrollBar()->setValue(alan->verticalScrollBar()->maximum());
    });
}

void CizGorunum::_gonder()
{
    const QString metin = _tahmin->text().trimmed();
    if (metin.isEmpty())
        return;
    _oyun.tahmin(metin);
    Ses::ben().damla();
    _tahmin->clear();
}

gorunum_kaydi::Kayit gorunumKaydi_ciz_tahmin()
{
    return gorunum_kaydi::tahtaIle<CizGorunum>();
}
