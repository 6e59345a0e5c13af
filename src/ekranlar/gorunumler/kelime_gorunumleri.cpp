#include "ekranlar/gorunumler/kelime_gorunumleri.h"

#include "altyapi/bitince.h"
#include "altyapi/degisim_bildirici.h"
#include "ekranlar/gorunumler/gorunum_kaydi.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "ekranlar/parcalar/akis.h"
#include "ekranlar/parcalar/q_klavye.h"
#include "ekranlar/parcalar/tahta_ekranlari.h"
#include "ortak/ses.h"
#include "soru_bankasi/anlamlar.h"
#include "soru_bankasi/metin.h"
#include "tema/boyayicilar/kelime_ogeleri.h"
#include "tema/ogeler/cizgi_kutu.h"
#include "tema/ogeler/kalem_buton.h"
#include "tema/ogeler/tek_satir_yazi.h"
#include "tema/stil/tema.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <utility>

using tahta_ekranlari::griYazi;

namespace {

constexpr QRgb turuncu = tema::tohum;
constexpr QRgb kagitRengi = tema::kartBeyazi;
// The space between the word list's rows.
constexpr int satirAraligi = 2;

// The hint and the tiles of the word being written, in the yellow box.
QWidget* yazilanKutusu(QLabel* ipucu, Akis* kutular)
{
    auto* ic = new QWidget;
    auto* y = new QVBoxLayout(ic);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(8);
    y->addWidget(ipucu);
    y->addWidget(kutular);
    return new CizgiKutu(ic, QColor::fromRgba(tema::soluk), QMarginsF(12, 10, 12, 12));
}

// Two buttons side by side, one and two parts wide.
QWidget* dugmeSatiri(QWidget* bir, QWidget* iki)
{
    auto* kap = new QWidget;
    auto* y = new QHBoxLayout(kap);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(10);
    y->addWidget(bir, 1);
    y->addWidget(iki, 2);
    return kap;
}

QWidget* sutun(std::initializer_list<QWidget*> ogeler, int aralik)
{
    auto* kap = new QWidget;
    auto* y = new QVBoxLayout(kap);
    y->setContentsMargins(0, 4, 0, 4);
    y->setSpacing(aralik);
    for (QWidget* w : ogeler)
        y->addWidget(w);
    y->addStretch(1);
    return kap;
}

QWidget* durumSatirlari(OyunGorunumu& oyun)
{
    return tahta_ekranlari::siraSatiri(oyun, QStringLiteral("{ad}: sıra sende"), QStringLiteral("{ad} düşünüyor…"));
}

KalemButon* beyazDugme(const QString& etiket, std::function<void()> eylem)
{
    return sayfa::buton(etiket, sayfa::beyaz, 18, std::move(eylem));
}

KalemButon* yesilDugme(const QString& etiket, std::function<void()> eylem)
{
    return sayfa::buton(etiket, sayfa::yesil, 18, std::move(eylem));
}

HarfKutu* kutu(const QString& harf, QRgb renk, qreal boyut, std::function<void()> dokun = {})
{
    return new HarfKutu(harf, QColor::fromRgba(renk), std::move(dokun), boyut);
}

}  // namespace

// The row's meaning icon, drawn in grey (no packed font has a ringed
// letter): a ringed "i" while the row is closed, a small wedge pointing up
// while it is open. A row of the word list holds one, so it is not
// file-local.
class AnlamIkonu : public QWidget {
public:
    AnlamIkonu()
    {
        setObjectName(QStringLiteral("anlamIkonu"));
        setFixedSize(22, 22);
    }

    void acikAyarla(bool acik)
    {
        _acik = acik;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor gri = QColor::fromRgba(tema::griMurekkep);
        const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
        if (_acik) {
            const QPointF m = r.center();
            p.setPen(Qt::NoPen);
            p.setBrush(gri);
            p.drawPolygon(QPolygonF{{m.x(), m.y() - 4}, {m.x() + 6, m.y() + 4}, {m.x() - 6, m.y() + 4}});
            return;
        }
        p.setPen(QPen(gri, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(r);
        const tema::YaziStili stil = griYazi(15);
        p.setFont(stil.font);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("i"));
    }

private:
    bool _acik = false;
};

// --- Meaning row --------------------------------------------------------------

AnlamSatiri::AnlamSatiri(const QString& kelime, QWidget* ebeveyn)
    : QLabel(QStringLiteral("…"), ebeveyn)
{
    setObjectName(QStringLiteral("anlamSatiri"));
    tema::uygula(this, griYazi(15));
    setWordWrap(true);
    bitince(Anlamlar::ben().bul(kelime), this, [this](const std::optional<QString>& anlam) {
        setText(anlam.value_or(QStringLiteral("Anlam bulunamadı (kelime sözlükte var).")));
    });
}

// --- Word list ----------------------------------------------------------------

// One step: its tiles, its author and an icon; the meaning under it while open.
class MerdivenListesi::Satir : public QWidget {
public:
    Satir(MerdivenListesi* liste, int indeks, const std::vector<QWidget*>& kutular, bool acik)
        : _liste(liste)
        , _indeks(indeks)
        , _ikon(new AnlamIkonu)
        , _yerlesim(new QVBoxLayout(this))
    {
        setObjectName(QStringLiteral("merdivenSatiri"));
        setCursor(Qt::PointingHandCursor);
        _yerlesim->setContentsMargins(4, 3, 4, 3);
        _yerlesim->setSpacing(2);
        const QString yazar = liste->_yazarlar.value(indeks);
        if (liste->_zincir) {
            // The chain's row wraps, its author whole.
            auto* akis = new Akis(Qt::AlignLeft, 6);
            std::vector<QWidget*> ogeler = kutular;
            ogeler.push_back(sayfa::etiket(yazar, griYazi(15)));
            ogeler.push_back(_ikon);
            akis->koy(std::move(ogeler));
            _yerlesim->addWidget(akis);
        } else {
            auto* ust = new QWidget;
            auto* satir = new QHBoxLayout(ust);
            satir->setContentsMargins(0, 0, 0, 0);
            satir->setSpacing(4);
            for (QWidget* w : kutular)
                satir->addWidget(w);
            satir->addSpacing(6);
            satir->addWidget(new TekSatirYazi(yazar, griYazi(15)), 1);
            satir->addWidget(_ikon);
            _yerlesim->addWidget(ust);
        }
        anlamGoster(acik);
    }

    // The meaning row goes at once when closed, and its lookup with it.
    void anlamGoster(bool acik)
    {
        _ikon->acikAyarla(acik);
        if (acik && !_anlam) {
            _anlam = new AnlamSatiri(_liste->_gosterilen[std::size_t(_indeks)].kelime);
            _yerlesim->addWidget(_anlam);
        } else if (!acik && _anlam) {
            delete _anlam;
            _anlam = nullptr;
        }
    }

protected:
    void mousePressEvent(QMouseEvent* olay) override { olay->accept(); }
    void mouseReleaseEvent(QMouseEvent* olay) override
    {
        if (rect().contains(olay->position().toPoint()))
            _liste->_ac(_indeks);
    }

private:
    MerdivenListesi* _liste;
    int _indeks;
    AnlamIkonu* _ikon;
    QVBoxLayout* _yerlesim;
    AnlamSatiri* _anlam = nullptr;
};

MerdivenListesi::MerdivenListesi(HarfGorunumu& oyun, bool zincir, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _oyun(oyun)
    , _zincir(zincir)
    , _ustBosluk(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed))
    , _altBosluk(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed))
{
    setObjectName(QStringLiteral("merdivenListesi"));
    auto* icerik = new QWidget;
    _dizi = new QVBoxLayout(icerik);
    _dizi->setContentsMargins(0, 0, 8, 0);
    _dizi->setSpacing(satirAraligi);
    // A short list sits at the bottom; the rows go between the spaces of
    // the steps not built.
    _dizi->addStretch(1);
    _dizi->addItem(_ustBosluk);
    _dizi->addItem(_altBosluk);
    _alan = sayfa::kaydirmaAlani(icerik);
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->addWidget(_alan);
    // The list takes what the input leaves, two rows at least.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    setMinimumHeight(90);
    // A new range comes with a layout (a resize, rows that grew): the view
    // goes back to the reader's place before the scroll bar bounds the old
    // value to it. A move of the view at any other time is the reader's.
    QScrollBar* cubuk = _alan->verticalScrollBar();
    connect(cubuk, &QScrollBar::rangeChanged, this, [this] {
        if (_duzenleniyor)
            return;
        _duzenleniyor = true;
        _yerineKoy();
        _duzenleniyor = false;
        _yerlestir();
    });
    connect(cubuk, &QScrollBar::valueChanged, this, [this, cubuk](int deger) {
        if (_duzenleniyor)
            return;
        _altta = deger >= cubuk->maximum();
        _ustte = deger <= cubuk->minimum();
        _yer = _gorunenYer();
        _yerlestir();
    });
    yenile();
}

QString MerdivenListesi::_yazar(int kim) const
{
    return kim < 0 ? QStringLiteral("başlangıç") : tahta_ekranlari::koltukAdi(_oyun, kim);
}

void MerdivenListesi::yenile()
{
    const std::vector<MerdivenAdimi>& merdiven = _oyun.merdiven();
    QHash<int, QString> adlar;
    QStringList yazarlar;
    yazarlar.reserve(qsizetype(merdiven.size()));
    for (const MerdivenAdimi& adim : merdiven) {
        auto ad = adlar.constFind(adim.kim);
        if (ad == adlar.cend())
            ad = adlar.insert(adim.kim, _yazar(adim.kim));
        yazarlar << *ad;
    }
    std::size_t ayni = 0;
    const std::size_t ortak = std::min(merdiven.size(), _gosterilen.size());
    while (ayni < ortak && merdiven[ayni] == _gosterilen[ayni]
           && yazarlar[qsizetype(ayni)] == _yazarlar[qsizetype(ayni)])
        ++ayni;
    if (ayni == merdiven.size() && ayni == _gosterilen.size())
        return;
    _gosterilen = merdiven;
    _yazarlar = std::move(yazarlar);
    _yerindeDegistir([this, ayni] { _kur(ayni > 0 ? ayni - 1 : 0); });
    _yerlestir();
}

void MerdivenListesi::kapat()
{
    _acik.clear();
    for (std::size_t f = _bas; f < _son; ++f)
        _satirlar[f]->anlamGoster(false);
}

void MerdivenListesi::_ac(int indeks)
{
    if (!_acik.remove(indeks))
        _acik.insert(indeks);
    if (indeks >= 0 && std::size_t(indeks) < _satirlar.size() && _satirlar[std::size_t(indeks)])
        _satirlar[std::size_t(indeks)]->anlamGoster(_acik.contains(indeks));
}

bool MerdivenListesi::_zincirHarfi(std::size_t f, int i) const
{
    const int a = _oyun.uzunluk();
    const auto serbest = [this](std::size_t k) { return _gosterilen[k].degisen == MerdivenAdimi::serbestKelime; };
    if (f > 0 && i < a && !serbest(f))
        return true;
    return f + 1 < _gosterilen.size() && !serbest(f + 1) && i >= int(_gosterilen[f].kelime.size()) - a;
}

MerdivenListesi::Satir* MerdivenListesi::_satir(std::size_t f)
{
    const MerdivenAdimi& adim = _gosterilen[f];
    std::vector<QWidget*> kutular;
    for (int i = 0; i < adim.kelime.size(); ++i) {
        const bool vurgu = _zincir ? _zincirHarfi(f, i) : i == adim.degisen;
        kutular.push_back(kutu(adim.kelime.mid(i, 1), vurgu ? turuncu : kagitRengi, 30));
    }
    return new Satir(this, int(f), kutular, _acik.contains(int(f)));
}

void MerdivenListesi::_ekle(std::size_t f, bool uste)
{
    _satirlar[f] = _satir(f);
    // Right below the stretch and the upper space, or right above the lower
    // space.
    _dizi->insertWidget(uste ? 2 : _dizi->count() - 1, _satirlar[f]);
    // Shown now (not on the next turn, as a layout shows what it is given),
    // so the layout made at once counts it.
    _satirlar[f]->show();
}

void MerdivenListesi::_sil(std::size_t f)
{
    // The row goes later (a rebuild may come from inside a tap), its
    // meaning lookup at once.
    Satir* s = std::exchange(_satirlar[f], nullptr);
    s->anlamGoster(false);
    _dizi->removeWidget(s);
    s->hide();
    s->deleteLater();
}

void MerdivenListesi::_kur(std::size_t ilk)
{
    const std::size_t n = _gosterilen.size();
    const std::size_t son = std::min(_son, n);
    // The rows before the changed steps stay.
    const std::size_t kalan = std::max(_bas, std::min(ilk, son));
    for (std::size_t f = kalan; f < _son; ++f)
        _sil(f);
    _satirlar.resize(n, nullptr);
    if (_bas >= son) {
        _bas = _son = std::min(_bas, n);
        return;
    }
    for (_son = kalan; _son < son; ++_son)
        _ekle(_son, false);
}

void MerdivenListesi::_pencere(std::size_t bas, std::size_t son)
{
    if (bas >= _son || son <= _bas) {
        for (std::size_t f = _bas; f < _son; ++f)
            _sil(f);
        _bas = _son = bas;
    }
    for (; _bas < bas; ++_bas)
        _sil(_bas);
    while (_son > son)
        _sil(--_son);
    while (_bas > bas)
        _ekle(--_bas, true);
    for (; _son < son; ++_son)
        _ekle(_son, false);
}

int MerdivenListesi::_boy() const
{
    // Before any row was measured: a row of tiles with its margins.
    return _satirBoyu > 0 ? _satirBoyu : 38;
}

void MerdivenListesi::_bosluklar()
{
    _ustBosluk->changeSize(0, int(_bas) * _boy(), QSizePolicy::Minimum, QSizePolicy::Fixed);
    _altBosluk->changeSize(0, int(_satirlar.size() - _son) * _boy(), QSizePolicy::Minimum, QSizePolicy::Fixed);
    _dizi->invalidate();
}

void MerdivenListesi::_yerlestir()
{
    if (_duzenleniyor || !_alan->isVisible())
        return;
    const std::size_t n = _satirlar.size();
    const QScrollBar* cubuk = _alan->verticalScrollBar();
    // Each round builds or drops rows the view's position asks for and none
    // that it keeps, so the rounds end; the bound is only a guard.
    for (int tur = 0; tur < 100 && n > 0; ++tur) {
        const int ust = cubuk->value();
        const int alt = ust + _alan->viewport()->height();
        const int boy = _boy();
        // Rows in a length at the estimated height, counting a part.
        const auto adet = [boy](int uzunluk) { return std::size_t(std::max(0, uzunluk + boy - 1) / boy); };
        std::size_t bas = _bas;
        std::size_t son = _son;
        const int pencereUstu = _bas < _son ? _satirlar[_bas]->y() : 0;
        const int pencereAlti = _bas < _son ? _satirlar[_son - 1]->geometry().bottom() + 1 : 0;
        if (_bas == _son || alt + int(parca) * boy < pencereUstu || ust > pencereAlti + int(parca) * boy) {
            // Far from the built rows: the window is built anew at an end
            // the view keeps to, or at the reader's place.
            const std::size_t gorunen = adet(alt - ust);
            std::size_t f = 0;
            if (_altta)
                f = n > gorunen ? n - gorunen : 0;
            else if (!_ustte)
                f = std::min(n - 1, _yer.adim);
            bas = f > kenar ? f - kenar : 0;
            son = std::min(n, f + gorunen + kenar);
        } else {
            // The rows wholly above the view and wholly below it.
            std::size_t yukarida = 0;
            while (_bas + yukarida < _son && _satirlar[_bas + yukarida]->geometry().bottom() < ust)
                ++yukarida;
            std::size_t asagida = 0;
            while (asagida < _son - _bas && _satirlar[_son - 1 - asagida]->y() >= alt)
                ++asagida;
            // Too few beyond the view on a side (or a gap): kenar more than
            // the gap; too many: the farthest go.
            if (_bas > 0 && yukarida < kucukParca)
                bas -= std::min(_bas, adet(pencereUstu - ust) + kenar - yukarida);
            else if (yukarida > parca)
                bas += yukarida - parca;
            if (_son < n && asagida < kucukParca)
                son = std::min(n, _son + adet(alt - pencereAlti) + kenar - asagida);
            else if (asagida > parca)
                son -= asagida - parca;
        }
        if (bas == _bas && son == _son)
            return;
        _yerindeDegistir([this, bas, son] { _pencere(bas, son); });
    }
}

MerdivenListesi::Yer MerdivenListesi::_gorunenYer() const
{
    const std::size_t n = _satirlar.size();
    if (n == 0)
        return {};
    const int ust = _alan->verticalScrollBar()->value();
    const int boy = _boy();
    // In a space: whole rows at the measured height from its top.
    const auto boslukta = [&](std::size_t ilk, int bosluk) {
        const int uzunluk = std::max(0, ust - bosluk);
        const std::size_t f = std::min(n - 1, ilk + std::size_t(uzunluk / boy));
        return Yer{f, uzunluk - int(f - ilk) * boy};
    };
    const int ustBosluk = _ustBosluk->geometry().y();
    if (_bas == _son || ust < ustBosluk + int(_bas) * boy)
        return boslukta(0, ustBosluk);
    // The first row not wholly above the view, or the last one.
    for (std::size_t f = _bas; f < _son; ++f) {
        const QRect r = _satirlar[f]->geometry();
        if (r.bottom() + satirAraligi >= ust || f + 1 == _son) {
            if (f + 1 == _son && r.bottom() + satirAraligi < ust)
                return boslukta(_son, r.bottom() + 1 + satirAraligi);
            return {f, ust - r.y()};
        }
    }
    return {};
}

void MerdivenListesi::_yerineKoy()
{
    QScrollBar* cubuk = _alan->verticalScrollBar();
    const std::size_t n = _satirlar.size();
    if (_altta || n == 0) {
        cubuk->setValue(cubuk->maximum());
        return;
    }
    if (_ustte) {
        cubuk->setValue(cubuk->minimum());
        return;
    }
    const std::size_t f = std::min(n - 1, _yer.adim);
    const int boy = _boy();
    if (f >= _bas && f < _son) {
        const QRect r = _satirlar[f]->geometry();
        // A row that wraps into fewer lines keeps its top in view.
        cubuk->setValue(r.y() + std::min(_yer.fark, r.height() + satirAraligi - 1));
    } else if (f < _bas || _bas == _son) {
        cubuk->setValue(_ustBosluk->geometry().y() + int(f) * boy + std::clamp(_yer.fark, 0, boy - 1));
    } else {
        const int pencereAlti = _satirlar[_son - 1]->geometry().bottom() + 1 + satirAraligi;
        cubuk->setValue(pencereAlti + int(f - _son) * boy + std::clamp(_yer.fark, 0, boy - 1));
    }
}

void MerdivenListesi::_yerindeDegistir(const std::function<void()>& degisim)
{
    degisim();
    _bosluklar();
    if (!_alan->isVisible())
        return;
    // Laid out now, so the view is put right before anything is painted. A
    // layout inside may resize the list again and come back here.
    const bool disarida = !std::exchange(_duzenleniyor, true);
    const auto yerlestir = [this] {
        _dizi->activate();
        QEvent istek(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(_alan, &istek);
    };
    yerlestir();
    // The height of the steps not built, measured on the built rows when
    // they first show and whenever the width changes (and the rows wrap
    // otherwise).
    if (const int genislik = _alan->viewport()->width(); genislik != _olculenGenislik && _bas < _son) {
        _olculenGenislik = genislik;
        const int yukseklik = _satirlar[_son - 1]->geometry().bottom() + 1 - _satirlar[_bas]->y() + satirAraligi;
        _satirBoyu = std::max(1, int(std::lround(double(yukseklik) / double(_son - _bas))));
        _bosluklar();
        yerlestir();
    }
    _yerineKoy();
    if (disarida)
        _duzenleniyor = false;
}

void MerdivenListesi::showEvent(QShowEvent* olay)
{
    QWidget::showEvent(olay);
    _yerlestir();
}

void MerdivenListesi::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    // A new width wraps the rows otherwise: their height is measured again.
    if (_alan->viewport()->width() != _olculenGenislik && _bas < _son && _alan->isVisible())
        _yerindeDegistir([] {});
    _yerlestir();
}

void MerdivenListesi::keyPressEvent(QKeyEvent* olay)
{
    // The scroll area pages; Home and End reach the ends of the whole list.
    QScrollBar* cubuk = _alan->verticalScrollBar();
    if (olay->key() == Qt::Key_Home)
        cubuk->triggerAction(QAbstractSlider::SliderToMinimum);
    else if (olay->key() == Qt::Key_End)
        cubuk->triggerAction(QAbstractSlider::SliderToMaximum);
    else
        QWidget::keyPressEvent(olay);
}

// --- Word ladder --------------------------------------------------------------

HarfDegistirGorunum::HarfDegistirGorunum(HarfGorunumu& oyun, bool, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _oyun(oyun)
    , _liste(new MerdivenListesi(oyun, false))
    , _ipucu(sayfa::etiket({}, griYazi(15), Qt::AlignHCenter))
    , _kutular(new Akis)
    , _klavye(new QKlavye(false, [this](const QString& harf) { _harfSec(harf); }))
    , _sifirlaDugmesi(beyazDugme(QStringLiteral("Sıfırla"), [this] { _sifirla(); }))
    , _gonderDugmesi(yesilDugme(QStringLiteral("Gönder"), [this] { _gonder(); }))
    , _pasDugmesi(beyazDugme(QStringLiteral("Pas geç (−1 can)"), [this] {
        if (_oyun.benimSiram())
            _oyun.pas();
    }))
{
    setObjectName(QStringLiteral("harfDegistirGorunum"));
    _ipucu->setObjectName(QStringLiteral("ipucu"));
    _ipucu->setWordWrap(true);
    _kutular->setObjectName(QStringLiteral("yazilanKutular"));
    QWidget* giris = sutun({yazilanKutusu(_ipucu, _kutular), _klavye,
                            dugmeSatiri(_sifirlaDugmesi, _gonderDugmesi), _pasDugmesi},
                           10);
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(tahta_ekranlari::panelliDuzen(_liste, durumSatirlari(_oyun), giris));
    _yenile();
    _oyun.bildirici()->dinle(this, [this] { _yenile(); });
}

void HarfDegistirGorunum::_tabanKontrol()
{
    const QString son = _oyun.sonKelime();
    if (son == _taban)
        return;
    _taban = son;
    _harfler.clear();
    for (const QChar c : son)
        _harfler << QString(c);
    _secili.reset();
}

int HarfDegistirGorunum::fark() const
{
    int n = 0;
    const qsizetype uzunluk = std::min(_harfler.size(), _taban.size());
    for (qsizetype i = 0; i < uzunluk; ++i)
        n += _harfler[i] != _taban.mid(i, 1);
    return n;
}

void HarfDegistirGorunum::_harfSec(const QString& harf)
{
    if (!_secili || !_oyun.benimSiram())
        return;
    _harfler[*_secili] = harf;
    _yenile();
}

void HarfDegistirGorunum::_sifirla()
{
    _harfler.clear();
    for (const QChar c : _taban)
        _harfler << QString(c);
    _secili.reset();
    _yenile();
}

void HarfDegistirGorunum::_gonder()
{
    if (!_oyun.benimSiram() || fark() != 1)
        return;
    if (!_oyun.gonder(_harfler.join(QString()))) {
        Ses::ben().damla();
        _secili.reset();
        _yenile();
    }
}

void HarfDegistirGorunum::_yenile()
{
    _tabanKontrol();
    _liste->yenile();
    const bool m = _oyun.benimSiram();
    _ipucu->setText(m ? QStringLiteral("Değiştireceğin harfe dokun, sonra aşağıdan yenisini seç")
                      : QStringLiteral("Hamlen (sıra sende değil)"));
    const auto renk = [this](int k) -> QRgb {
        if (_secili == k)
            return tema::solukMavi;
        return _harfler[k] == _taban.mid(k, 1) ? kagitRengi : turuncu;
    };
    // The turn timer notifies every second: the tiles are built again only
    // when they change, so a tap held across it still selects.
    QStringList gorunum;
    for (int k = 0; k < _harfler.size(); ++k)
        gorunum << _harfler[k] + QString::number(renk(k), 16);
    if (std::pair kutuDurumu{gorunum, m}; kutuDurumu != _kutuDurumu) {
        _kutuDurumu = std::move(kutuDurumu);
        std::vector<QWidget*> kutular;
        for (int k = 0; k < _harfler.size(); ++k) {
            std::function<void()> dokun;
            if (m) {
                dokun = [this, k] {
                    _secili = k;
                    _yenile();
                };
            }
            kutular.push_back(kutu(_harfler[k], renk(k), 56, std::move(dokun)));
        }
        _kutular->koy(std::move(kutular));
    }
    _klavye->setEnabled(m && _secili);
    const int f = fark();
    _sifirlaDugmesi->setEnabled(m && f > 0);
    _gonderDugmesi->setEnabled(m && f == 1);
    _pasDugmesi->setEnabled(m);
}

// --- Word chain ---------------------------------------------------------------

ZincirGorunum::ZincirGorunum(HarfGorunumu& oyun, bool, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _oyun(oyun)
    , _liste(new MerdivenListesi(oyun, true))
    , _ipucu(sayfa::etiket({}, griYazi(15), Qt::AlignHCenter))
    , _kutular(new Akis)
    , _klavye(new QKlavye(
          false,
          [this](const QString& harf) {
              if (!_oyun.benimSiram() || _yazi.size() >= yaziSiniri)
                  return;
              _yazi += harf;
              _yenile();
          },
          [this] {
              if (_yazi.isEmpty())
                  return;
              _yazi.chop(1);
              _yenile();
          }))
    , _pasDugmesi(beyazDugme(QStringLiteral("Pas (−1 can)"), [this] {
        if (_oyun.benimSiram())
            _oyun.pas();
    }))
    , _gonderDugmesi(yesilDugme(QStringLiteral("Gönder"), [this] { _gonder(); }))
{
    setObjectName(QStringLiteral("zincirGorunum"));
    _ipucu->setObjectName(QStringLiteral("ipucu"));
    _ipucu->setWordWrap(true);
    _kutular->setObjectName(QStringLiteral("yazilanKutular"));
    QWidget* giris =
        sutun({yazilanKutusu(_ipucu, _kutular), _klavye, dugmeSatiri(_pasDugmesi, _gonderDugmesi)}, 10);
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(tahta_ekranlari::panelliDuzen(_liste, durumSatirlari(_oyun), giris));
    _yenile();
    _oyun.bildirici()->dinle(this, [this] { _yenile(); });
}

QString ZincirGorunum::onek() const
{
    if (_oyun.serbest())
        return {};
    return _taban.right(std::max(0, _oyun.uzunluk()));
}

void ZincirGorunum::_tabanKontrol()
{
    const QString son = _oyun.sonKelime();
    if (son == _taban)
        return;
    _taban = son;
    _yazi.clear();
    _liste->kapat();
}

void ZincirGorunum::_gonder()
{
    if (!_oyun.benimSiram() || _yazi.isEmpty())
        return;
    if (!_oyun.gonder(onek() + _yazi)) {
        Ses::ben().damla();
        _yazi.clear();
        _yenile();
    }
}

void ZincirGorunum::_yenile()
{
    _tabanKontrol();
    _liste->yenile();
    const bool m = _oyun.benimSiram();
    const QString p = onek();
    if (!m)
        _ipucu->setText(QStringLiteral("Hamlen (sıra sende değil)"));
    else if (_oyun.serbest())
        _ipucu->setText(QStringLiteral("Çıkmaz! Yeni kelimeyi sen seç (herhangi bir harfle başlayabilir)"));
    else
        _ipucu->setText(QStringLiteral("“") + metin::trBuyuk(p) + QStringLiteral("” ile başlayan kelimeyi yaz"));
    std::vector<QWidget*> kutular;
    for (const QChar c : p)
        kutular.push_back(kutu(QString(c), turuncu, 44));
    for (const QChar c : _yazi)
        kutular.push_back(kutu(QString(c), kagitRengi, 44));
    if (_yazi.isEmpty() && m)
        kutular.push_back(new HarfKutu(std::nullopt, QColor::fromRgba(kagitRengi), {}, 44));
    _kutular->koy(std::move(kutular));
    _klavye->setEnabled(m);
    _pasDugmesi->setEnabled(m);
    _gonderDugmesi->setEnabled(m && !_yazi.isEmpty());
}

gorunum_kaydi::Kayit gorunumKaydi_harf_degistir()
{
    return gorunum_kaydi::gorunum<HarfDegistirGorunum>();
}

gorunum_kaydi::Kayit gorunumKaydi_son_harf()
{
    return gorunum_kaydi::gorunum<ZincirGorunum>();
}
