#include "ekranlar/gorunumler/parti_gorunumleri.h"

#include "altyapi/degisim_bildirici.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "ekranlar/oyun/tahta_ekranlari.h"
#include "oyun_cekirdegi/hafiza_motoru.h"
#include "oyun_cekirdegi/makas_motoru.h"
#include "ortak/ses.h"
#include "tema/boyayicilar/parti_boyayicilari.h"
#include "tema/boyayicilar/tahta_boyayicilari.h"
#include "tema/karakter/svg_resim.h"
#include "tema/ogeler/avatar.h"
#include "tema/ogeler/cizgi_kutu.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QGraphicsOpacityEffect>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>

#include <algorithm>
#include <cmath>

namespace {

using tahta_boyayicilari::tahtada;

constexpr QRgb acikMaviKart = 0xFFCFE3F7;
constexpr QRgb acikYesil = 0xFFA9E0B4;

// The name of a seat; empty for a seat the view does not have.
QString koltukAdi(const OyunGorunumu& oyun, int koltuk)
{
    const auto& oyuncular = oyun.oyuncular();
    return tahtada(koltuk, oyuncular.size()) ? oyuncular[std::size_t(koltuk)]->ad : QString();
}

qint64 koltukAvatari(const OyunGorunumu& oyun, int koltuk)
{
    const auto& oyuncular = oyun.oyuncular();
    return tahtada(koltuk, oyuncular.size()) ? oyuncular[std::size_t(koltuk)]->avatar : 1;
}

template <typename T>
T oge(const std::vector<T>& liste, int i, T yoksa)
{
    return tahtada(i, liste.size()) ? liste[std::size_t(i)] : yoksa;
}

QLabel* adliEtiket(const QString& ad, const QString& metin, const tema::YaziStili& stil,
                   Qt::Alignment hiza = Qt::AlignLeft)
{
    auto* e = sayfa::etiket(metin, stil, hiza);
    e->setObjectName(ad);
    return e;
}

QColor gri()
{
    return QColor::fromRgba(tema::griMurekkep);
}

// The preset picture of a card face, decoded once.
const SvgResim* yuzResmi(int yuz)
{
    static QHash<int, std::shared_ptr<const SvgResim>> resimler;
    auto yer = resimler.find(yuz);
    if (yer == resimler.end()) {
        const auto svg = avatarSvg(yuz);
        yer = resimler.insert(yuz, svg ? SvgResim::coz(*svg) : nullptr);
    }
    return yer->get();
}

// Replaces the scroll area's content, deleting the old one later: a rebuild
// may be asked from inside a click on the old content.
void icerikDegistir(QScrollArea* alan, QWidget* yeni)
{
    if (QWidget* eski = alan->takeWidget()) {
        eski->hide();
        eski->deleteLater();
    }
    alan->setWidget(yeni);
    yeni->setAutoFillBackground(false);
}

}  // namespace

// ---------------------------------------------------------------- memory

HafizaTahtasi::HafizaTahtasi(HafizaGorunumu& oyun, bool sesli, bool dokunulur, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _oyun(oyun)
    , _sesli(sesli)
    , _dokunulur(dokunulur)
    , _acikSayisi(int(oyun.acik().size()))
    , _bulunanSayisi(_bulunan())
    , _sayac([this](qint64 ms) { _adim(ms); })
{
    setObjectName(QStringLiteral("hafizaTahtasi"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(60, 60);
    const auto yuzler = _oyun.yuz();
    _kartlar.resize(yuzler.size());
    for (std::size_t i = 0; i < yuzler.size(); ++i) {
        _kartlar[i].yuz = _kartlar[i].eskiYuz = yuzler[i];
        _kartlar[i].sahip = _kartlar[i].eskiSahip = oge(_oyun.sahip(), int(i), -1);
    }
    _oyun.bildirici()->dinle(this, [this] { _dinle(); });
}

qreal HafizaTahtasi::kartBoyu(int n, int sutun, QSizeF alan)
{
    // A view without columns has no grid to draw (a faulty host).
    if (n <= 0 || sutun <= 0)
        return 0;
    const int satir = (n + sutun - 1) / sutun;
    const qreal g = (alan.width() - aralik * (sutun - 1)) / sutun;
    const qreal y = (alan.height() - aralik * (satir - 1)) / satir;
    return std::clamp(std::min(g, y), qreal(24), qreal(170));
}

QRectF HafizaTahtasi::kartKutusu(int i) const
{
    const int n = int(_kartlar.size());
    const int c = _oyun.sutun();
    const qreal s = kartBoyu(n, c, size());
    if (s <= 0 || !tahtada(i, _kartlar.size()))
        return {};
    const int r = (n + c - 1) / c;
    const qreal g = c * s + aralik * (c - 1);
    const qreal y = r * s + aralik * (r - 1);
    const QPointF kok((width() - g) / 2, (height() - y) / 2);
    return {kok.x() + (i % c) * (s + aralik), kok.y() + (i / c) * (s + aralik), s, s};
}

std::optional<int> HafizaTahtasi::kartBul(QPointF yer) const
{
    for (int i = 0; i < int(_kartlar.size()); ++i) {
        if (kartKutusu(i).contains(yer))
            return i;
    }
    return std::nullopt;
}

double HafizaTahtasi::flip(int i) const
{
    return tahtada(i, _kartlar.size()) ? _kartlar[std::size_t(i)].t : 1;
}

int HafizaTahtasi::_bulunan() const
{
    return int(std::count_if(_oyun.sahip().begin(), _oyun.sahip().end(), [](int s) { return s >= 0; }));
}

void HafizaTahtasi::_dinle()
{
    _kartlariGuncelle();
    if (_sesli) {
        const int a = int(_oyun.acik().size());
        const int b = _bulunan();
        if (b > _bulunanSayisi)
            Ses::ben().damla();
        else if (a > _acikSayisi)
            Ses::ben().tik();
    }
    _acikSayisi = int(_oyun.acik().size());
    _bulunanSayisi = _bulunan();
    update();
}

void HafizaTahtasi::_kartlariGuncelle()
{
    const auto yuzler = _oyun.yuz();
    if (yuzler.size() != _kartlar.size()) {
        // Another deck: shown at once.
        _kartlar.assign(yuzler.size(), {});
        for (std::size_t i = 0; i < yuzler.size(); ++i) {
            _kartlar[i].yuz = _kartlar[i].eskiYuz = yuzler[i];
            _kartlar[i].sahip = _kartlar[i].eskiSahip = oge(_oyun.sahip(), int(i), -1);
        }
        return;
    }
    bool donen = false;
    for (std::size_t i = 0; i < yuzler.size(); ++i) {
        Kart& k = _kartlar[i];
        const int sahip = oge(_oyun.sahip(), int(i), -1);
        if (k.yuz == yuzler[i] && k.sahip == sahip)
            continue;
        k.eskiYuz = k.yuz;
        k.eskiSahip = k.sahip;
        k.yuz = yuzler[i];
        k.sahip = sahip;
        k.t = 0;
        donen = true;
    }
    if (donen && !_sayac.calisiyor()) {
        _sonMs = 0;
        _sayac.baslat();
    }
}

void HafizaTahtasi::_adim(qint64 ms)
{
    // A late frame moves the flips at most 0.1 s.
    const double adim = double(std::min<qint64>(ms - _sonMs, 100)) / flipMs;
    _sonMs = ms;
    bool suren = false;
    for (Kart& k : _kartlar) {
        k.t = std::min(1.0, k.t + adim);
        suren = suren || k.t < 1;
    }
    if (!suren)
        _sayac.durdur();
    update();
}

void HafizaTahtasi::_kartCiz(QPainter& p, QRectF kutu, int yuz, int sahip, double olcekX) const
{
    const qreal s = kutu.width();
    p.save();
    p.translate(kutu.center());
    p.scale(std::clamp(olcekX, 0.02, 1.0), 1);
    // The widest border stays inside the card's box.
    const QRectF k = QRectF(-s / 2, -s / 2, s, s).adjusted(2.5, 2.5, -2.5, -2.5);
    const qreal r = 0.12 * s;
    if (yuz > 0) {
        const bool alindi = sahip >= 0;
        p.setBrush(tahta_boyayicilari::renk(0xFFFFFFFF, alindi ? 0.7 : 1));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(k, r, r);
        if (const SvgResim* resim = yuzResmi(yuz)) {
            const qreal a = 0.6 * s;
            resim->ciz(p, QRectF(-a / 2, -a / 2, a, a));
        }
        const QColor kenar = alindi ? tahta_boyayicilari::_oyuncuRengi(_oyun, sahip) : QColor::fromRgba(tema::murekkep);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kenar, alindi ? 5 : 3));
        p.drawRoundedRect(k, r, r);
    } else {
        p.setBrush(QColor::fromRgba(acikMaviKart));
        p.setPen(QPen(QColor::fromRgba(tema::murekkep), 3));
        p.drawRoundedRect(k, r, r);
        tahta_boyayicilari::_yaz(p, QStringLiteral("?"), {0, 0}, 0.55 * s);
    }
    p.restore();
}

void HafizaTahtasi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < int(_kartlar.size()); ++i) {
        const Kart& k = _kartlar[std::size_t(i)];
        const QRectF kutu = kartKutusu(i);
        if (kutu.isEmpty())
            continue;
        // The old face shrinks while the new one grows; a sliver of it is
        // not worth a line.
        if (1 - k.t > 0.02)
            _kartCiz(p, kutu, k.eskiYuz, k.eskiSahip, 1 - k.t);
        _kartCiz(p, kutu, k.yuz, k.sahip, k.t);
    }
}

void HafizaTahtasi::mousePressEvent(QMouseEvent* olay)
{
    olay->setAccepted(_dokunulur);
}

void HafizaTahtasi::mouseReleaseEvent(QMouseEvent* olay)
{
    if (!_dokunulur || olay->button() != Qt::LeftButton || !_oyun.benimSiram() || _oyun.bekliyor())
        return;
    const auto kart = kartBul(olay->position());
    if (!kart)
        return;
    const auto yuzler = _oyun.yuz();
    if (oge(yuzler, *kart, 0) > 0)
        return;
    _oyun.ac(*kart);
}

HafizaEkrani::HafizaEkrani(HafizaGorunumu& oyun, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _oyun(oyun)
    , _bulunan(adliEtiket(QStringLiteral("bulunanSatiri"), {}, tema::yazi(15)))
{
    setObjectName(QStringLiteral("hafizaEkrani"));
    auto* panel = new QWidget;
    auto* sutun = new QVBoxLayout(panel);
    sutun->setContentsMargins(0, 4, 0, 4);
    sutun->setSpacing(4);
    sutun->addWidget(tahta_ekranlari::_satir(oyun, QStringLiteral("{ad}: bir kart aç"), QStringLiteral("{ad} oynuyor…")));
    sutun->addWidget(_bulunan);
    sutun->addWidget(sayfa::etiket(
        QStringLiteral("İki kartı aç; aynıysa çifti alıp tekrar oynarsın, değilse sıra geçer."), tema::yazi(13, gri())));
    sutun->addStretch(1);
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(tahta_ekranlari::_duzen(new HafizaTahtasi(oyun, true, true), panel));
    auto yenile = [this] { _bulunan->setText(QStringLiteral("Bulunan çift — ") + tahta_ekranlari::_skorSatiri(_oyun)); };
    yenile();
    _oyun.bildirici()->dinle(this, yenile);
}

// ---------------------------------------------------------------- rock-paper-scissors

MakasIkon::MakasIkon(int secim, int boyut, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _secim(secim)
{
    setObjectName(QStringLiteral("makasIkon"));
    setFixedSize(boyut, boyut);
}

void MakasIkon::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    MakasSimgesiBoyayici{.secim = _secim}.ciz(p, size());
}

namespace {

// A seat's side of a table row: avatar, name and score, mirrored on the right.
QWidget* tabloTarafi(const MakasGorunumu& oyun, int koltuk, bool sag, qreal o)
{
    const bool canli = oge(oyun.canli(), koltuk, false);
    const bool kazandi = oge(oyun.macBitti(), koltuk, false) && canli;
    auto* kap = new QWidget;
    auto* satir = new QHBoxLayout(kap);
    satir->setContentsMargins(0, 0, 0, 0);
    satir->setSpacing(int(4 * o));
    auto* avatar = new Avatar(koltukAvatari(oyun, koltuk), 30 * o);
    if (!canli) {
        auto* soluk = new QGraphicsOpacityEffect(avatar);
        soluk->setOpacity(0.4);
        avatar->setGraphicsEffect(soluk);
    }
    auto* ad = sayfa::etiket(koltukAdi(oyun, koltuk), tema::yazi(17 * o, canli ? QColor::fromRgba(tema::murekkep) : gri()),
                             sag ? Qt::AlignRight : Qt::AlignLeft);
    ad->setWordWrap(false);
    ad->setMinimumWidth(1);
    ad->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto stil = tema::baslikYazi(26 * o);
    if (kazandi)
        stil.renk = QColor::fromRgba(0xFF2E8B57);
    auto* skor = sayfa::etiket(QString::number(oge(oyun.skor(), koltuk, 0)), stil, Qt::AlignCenter);
    skor->setObjectName(QStringLiteral("skor%1").arg(koltuk));
    QList<QWidget*> sira{avatar, ad, skor};
    if (sag)
        std::reverse(sira.begin(), sira.end());
    for (QWidget* w : sira)
        satir->addWidget(w, w == ad ? 1 : 0);
    return kap;
}

// What a seat of a row shows between the sides: its choice once shown, else
// whether it has chosen.
QWidget* tabloDurumu(const MakasGorunumu& oyun, int koltuk, qreal o)
{
    const int secim = oge(oyun.secim(), koltuk, -1);
    if (oyun.faz() == 1 && secim >= 0)
        return new MakasIkon(std::clamp(secim, 0, 2), int(40 * o));
    const bool secti = oge(oyun.secildi(), koltuk, false);
    return sayfa::etiket(secti ? QStringLiteral("✓") : QStringLiteral("…"), tema::baslikYazi(28 * o), Qt::AlignCenter);
}

// A choice tile: the whole box takes the tap.
class SecimKarosu : public QAbstractButton {
public:
    explicit SecimKarosu(QWidget* kutu)
    {
        auto* y = new QVBoxLayout(this);
        y->setContentsMargins(0, 0, 0, 0);
        y->addWidget(kutu);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {}
};

}  // namespace

std::vector<std::pair<int, int>> MakasTablo::maclar(const MakasGorunumu& oyun)
{
    std::vector<std::pair<int, int>> liste;
    const int n = int(oyun.oyuncular().size());
    for (int i = 0; i < n; ++i) {
        const int r = oge(oyun.rakip(), i, -1);
        if ((oge(oyun.canli(), i, false) || oge(oyun.macBitti(), i, false)) && r > i && r < n)
            liste.emplace_back(i, r);
    }
    return liste;
}

MakasTablo::MakasTablo(const MakasGorunumu& oyun, qreal o, QWidget* ebeveyn)
    : QWidget(ebeveyn)
{
    setObjectName(QStringLiteral("makasTablo"));
    auto* sutun = new QVBoxLayout(this);
    sutun->setContentsMargins(0, 0, 0, 0);
    sutun->setSpacing(int(6 * o));
    for (const auto& [a, b] : maclar(oyun)) {
        auto* ic = new QWidget;
        auto* satir = new QHBoxLayout(ic);
        satir->setContentsMargins(0, 0, 0, 0);
        satir->setSpacing(int(6 * o));
        satir->addWidget(tabloTarafi(oyun, a, false, o), 1);
        satir->addWidget(tabloDurumu(oyun, a, o));
        satir->addWidget(sayfa::etiket(QStringLiteral("×"), tema::baslikYazi(22 * o), Qt::AlignCenter));
        satir->addWidget(tabloDurumu(oyun, b, o));
        satir->addWidget(tabloTarafi(oyun, b, true, o), 1);
        const bool bitti = oge(oyun.macBitti(), a, false) && oge(oyun.macBitti(), b, false);
        auto* kutu = new CizgiKutu(ic, bitti ? tahta_boyayicilari::renk(acikYesil, 0.35) : QColor::fromRgba(tema::kartBeyazi),
                                   QMarginsF(8 * o, 4 * o, 8 * o, 4 * o));
        kutu->setObjectName(QStringLiteral("mac%1_%2").arg(a).arg(b));
        sutun->addWidget(kutu);
    }
    QStringList elenenler;
    const int n = int(oyun.oyuncular().size());
    for (int i = 0; i < n; ++i) {
        const bool canli = oge(oyun.canli(), i, false);
        if (canli && oge(oyun.rakip(), i, -1) == -1)
            sutun->addWidget(adliEtiket(QStringLiteral("bay"), koltukAdi(oyun, i) + QStringLiteral(": bu turu bay geçiyor"),
                                        tema::yazi(15 * o, gri())));
        if (!canli)
            elenenler << koltukAdi(oyun, i);
    }
    if (!elenenler.isEmpty())
        sutun->addWidget(adliEtiket(QStringLiteral("elenenler"), QStringLiteral("Elenenler: ") + elenenler.join(QStringLiteral(", ")),
                                    tema::yazi(14 * o, gri())));
}

MakasEkrani::MakasEkrani(MakasGorunumu& oyun, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _oyun(oyun)
    , _alan(sayfa::kaydirmaAlani(new QWidget))
{
    setObjectName(QStringLiteral("makasEkrani"));
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(_alan);
    _yenile();
    _oyun.bildirici()->dinle(this, [this] { _yenile(); });
}

void MakasEkrani::_yenile()
{
    int toplam = 0;
    for (const int s : _oyun.skor())
        toplam += s;
    const QString anahtar = QStringList{QString::number(_oyun.tur()), QString::number(_oyun.ben()),
                                        QString::number(_oyun.faz()), QString::number(toplam)}
                                .join(QLatin1Char('-'));
    if (anahtar != _anahtar) {
        _anahtar = anahtar;
        _secimim = -1;
    }
    auto* icerik = new QWidget;
    auto* sutun = new QVBoxLayout(icerik);
    sutun->setContentsMargins(0, 4, 8, 8);
    sutun->setSpacing(0);
    sutun->addWidget(adliEtiket(QStringLiteral("baslik"),
                                QStringLiteral("Eleme turu %1 · maçı ilk %2 galibiyet alan kazanır").arg(_oyun.tur()).arg(_oyun.hedef()),
                                tema::yazi(15, gri())));
    if (!_oyun.mesaj().isEmpty() && !_oyun.bitti())
        sutun->addWidget(adliEtiket(QStringLiteral("mesaj"), _oyun.mesaj(), tema::yazi(15, QColor::fromRgba(tema::kirmizi))));
    sutun->addSpacing(8);
    if (QWidget* kart = _macKarti())
        sutun->addWidget(kart);
    sutun->addSpacing(10);
    sutun->addWidget(new MakasTablo(_oyun, 1));
    sutun->addStretch(1);
    icerikDegistir(_alan, icerik);
}

QWidget* MakasEkrani::_macKarti()
{
    const int ben = _oyun.ben();
    if (_oyun.bitti())
        return adliEtiket(QStringLiteral("macKarti"), _oyun.mesaj(), tema::baslikYazi(26));
    if (!tahtada(ben, _oyun.oyuncular().size()))
        return nullptr;
    const auto durum = [](const QString& metin) { return adliEtiket(QStringLiteral("macKarti"), metin, tema::yazi(18)); };
    if (!oge(_oyun.canli(), ben, false))
        return durum(QStringLiteral("Elendin. Turnuvayı izliyorsun."));
    const int rakip = oge(_oyun.rakip(), ben, -1);
    if (rakip == -1)
        return durum(QStringLiteral("Bu turu bay geçiyorsun; diğer maçların bitmesini bekle."));
    if (oge(_oyun.macBitti(), ben, false))
        return durum(QStringLiteral("Maçı kazandın! Diğer maçlar bitene kadar bekle."));

    const auto taraf = [this](int koltuk) {
        auto* kap = new QWidget;
        auto* s = new QVBoxLayout(kap);
        s->setContentsMargins(0, 0, 0, 0);
        s->setSpacing(2);
        s->addWidget(new Avatar(koltukAvatari(_oyun, koltuk), 46), 0, Qt::AlignHCenter);
        auto* ad = sayfa::etiket(koltukAdi(_oyun, koltuk), tema::yazi(16), Qt::AlignCenter);
        ad->setWordWrap(false);
        ad->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        s->addWidget(ad);
        s->addWidget(sayfa::etiket(QString::number(oge(_oyun.skor(), koltuk, 0)), tema::baslikYazi(34), Qt::AlignCenter));
        return kap;
    };
    auto* ic = new QWidget;
    auto* sutun = new QVBoxLayout(ic);
    sutun->setContentsMargins(0, 0, 0, 0);
    sutun->setSpacing(8);
    auto* ust = new QHBoxLayout;
    ust->addWidget(taraf(ben), 1);
    ust->addWidget(sayfa::etiket(QStringLiteral("VS"), tema::baslikYazi(28), Qt::AlignCenter));
    ust->addWidget(taraf(rakip), 1);
    sutun->addLayout(ust);
    sutun->addWidget(_secimler());
    auto* kutu = new CizgiKutu(ic, QColor::fromRgba(tema::kartBeyazi), QMarginsF(10, 8, 10, 10));
    kutu->setObjectName(QStringLiteral("macKarti"));
    return kutu;
}

QWidget* MakasEkrani::_secimler()
{
    const int ben = _oyun.ben();
    auto* kap = new QWidget;
    kap->setObjectName(QStringLiteral("secimler"));
    auto* sutun = new QVBoxLayout(kap);
    sutun->setContentsMargins(0, 0, 0, 0);
    sutun->setSpacing(6);
    if (_oyun.faz() == 1) {
        auto* satir = new QHBoxLayout;
        satir->addStretch(1);
        satir->addWidget(new MakasIkon(std::clamp(oge(_oyun.secim(), ben, 0), 0, 2), 64));
        satir->addWidget(sayfa::etiket(QStringLiteral("×"), tema::baslikYazi(30), Qt::AlignCenter));
        satir->addWidget(new MakasIkon(std::clamp(oge(_oyun.secim(), oge(_oyun.rakip(), ben, -1), 0), 0, 2), 64));
        satir->addStretch(1);
        sutun->addLayout(satir);
        const int sonuc = oge(_oyun.sonuc(), ben, 0);
        const QString metin = sonuc == 1    ? QStringLiteral("Bu eli kazandın!")
                              : sonuc == -1 ? QStringLiteral("Bu eli kaybettin.")
                                            : QStringLiteral("Berabere, tekrar.");
        sutun->addWidget(adliEtiket(QStringLiteral("elSonucu"), metin, tema::baslikYazi(24), Qt::AlignCenter));
        return kap;
    }
    if (_oyun.benSecebilirim()) {
        static const std::array<QString, 3> adlar{QStringLiteral("Taş"), QStringLiteral("Kâğıt"), QStringLiteral("Makas")};
        auto* satir = new QHBoxLayout;
        satir->setSpacing(8);
        for (int secim = 0; secim < 3; ++secim) {
            auto* ic = new QWidget;
            auto* s = new QVBoxLayout(ic);
            s->setContentsMargins(0, 0, 0, 0);
            s->addWidget(new MakasIkon(secim, 54), 0, Qt::AlignHCenter);
            s->addWidget(sayfa::etiket(adlar[std::size_t(secim)], tema::yazi(16), Qt::AlignCenter));
            auto* karo = new SecimKarosu(new CizgiKutu(ic, QColor::fromRgba(secim == _secimim ? tema::soluk : tema::kartBeyazi),
                                                       QMarginsF(6, 6, 6, 6)));
            karo->setObjectName(adlar[std::size_t(secim)]);
            connect(karo, &QAbstractButton::clicked, this, [this, secim] {
                _secimim = secim;
                Ses::ben().tik();
                _yenile();
                _oyun.sec(secim);
            });
            satir->addWidget(karo, 1);
        }
        sutun->addLayout(satir);
        return kap;
    }
    if (_secimim >= 0)
        sutun->addWidget(new MakasIkon(_secimim, 56), 0, Qt::AlignHCenter);
    const bool secti = oge(_oyun.secildi(), ben, false);
    sutun->addWidget(adliEtiket(QStringLiteral("bekleme"),
                                secti ? QStringLiteral("Seçtin ✓  Rakip bekleniyor…") : QStringLiteral("Sıra diğer oyuncuda, seçimler gizli."),
                                tema::yazi(16, gri()), Qt::AlignCenter));
    return kap;
}
