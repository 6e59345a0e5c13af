#include "ekranlar/gorunumler/kucuk_oyun_gorunumleri.h"

#include "altyapi/degisim_bildirici.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "ekranlar/oyun/q_klavye.h"
#include "ekranlar/oyun/tahta_ekranlari.h"
#include "oyun_cekirdegi/asmaca_motoru.h"
#include "oyun_cekirdegi/nokta_kutu_motoru.h"
#include "oyun_cekirdegi/xox_motoru.h"
#include "tema/boyayicilar/izgara_boyayicilari.h"
#include "tema/boyayicilar/kelime_ogeleri.h"
#include "tema/boyayicilar/nokta_boyayici.h"
#include "tema/stil/tema.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr QRgb yesilTus = tema::yesil;
constexpr QRgb kirmiziTus = tema::solukKirmizi;

// The name of the seat to move; empty when the view has no such seat (a
// mirror before its first state, a faulty host).
QString siradakiAd(const OyunGorunumu& oyun)
{
    const auto& oyuncular = oyun.oyuncular();
    const int s = oyun.sira();
    return s >= 0 && std::size_t(s) < oyuncular.size() ? oyuncular[std::size_t(s)]->ad : QString();
}

QString koltukAdi(const OyunGorunumu& oyun, std::size_t koltuk)
{
    const auto& oyuncular = oyun.oyuncular();
    return koltuk < oyuncular.size() ? oyuncular[koltuk]->ad : QString();
}

QLabel* bilgiEtiketi(const char* ad, const tema::YaziStili& stil)
{
    auto* e = sayfa::etiket({}, stil);
    e->setObjectName(QString::fromLatin1(ad));
    return e;
}

// A column of the widgets, top to bottom, at their natural heights.
QWidget* sutun(std::initializer_list<QWidget*> ogeler)
{
    auto* kap = new QWidget;
    auto* y = new QVBoxLayout(kap);
    y->setContentsMargins(0, 4, 0, 4);
    y->setSpacing(2);
    for (QWidget* w : ogeler)
        y->addWidget(w);
    // In the landscape panel the column keeps to the top.
    y->addStretch(1);
    return kap;
}

}  // namespace

NoktaGorunum::NoktaGorunum(NoktaGorunumu& oyun, bool, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _oyun(oyun)
    , _tahta(tahta_ekranlari::_kare([this](QPainter& p, QSizeF boyut) { NoktaBoyayici{.gorunum = _oyun}.ciz(p, boyut); },
                                    [this](QPointF yer, QSizeF boyut) {
                                        if (!_oyun.benimSiram())
                                            return;
                                        if (const auto k = NoktaBoyayici{.gorunum = _oyun}.kenarBul(yer, boyut))
                                            _oyun.cizgiYap(k->yatay, k->satir, k->sutun);
                                    }))
    , _mesaj(new Mesaj)
    , _sira(bilgiEtiketi("siraSatiri", tema::yazi(17)))
{
    setObjectName(QStringLiteral("noktaGorunum"));
    auto* ipucu = sayfa::etiket(QStringLiteral("Kutuyu kapatan tekrar oynar."),
                                tema::yazi(14, QColor::fromRgba(tema::griMurekkep)));
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(tahta_ekranlari::_duzen(_tahta, sutun({_mesaj, _sira, ipucu})));
    _yenile();
    _oyun.bildirici()->dinle(this, [this] { _yenile(); });
}

void NoktaGorunum::_yenile()
{
    _mesaj->setText(_oyun.mesaj());
    _sira->setText(siradakiAd(_oyun)
                   + (_oyun.benimSiram() ? QStringLiteral(": iki nokta arasına dokun") : QStringLiteral(" oynuyor…")));
    _tahta->update();
}

XoxGorunum::XoxGorunum(XoxGorunumu& oyun, bool, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _oyun(oyun)
    , _tahta(tahta_ekranlari::_kare([this](QPainter& p, QSizeF boyut) { XoxBoyayici{.gorunum = _oyun}.ciz(p, boyut); },
                                    [this](QPointF yer, QSizeF boyut) {
                                        if (!_oyun.benimSiram() || _oyun.turBitti())
                                            return;
                                        if (const auto h = XoxBoyayici::hucreBul(yer, boyut))
                                            _oyun.hamle(*h);
                                    }))
    , _mesaj(new Mesaj)
    , _tur(bilgiEtiketi("turSatiri", tema::yazi(17)))
    , _sira(bilgiEtiketi("siraSatiri", tema::yazi(17)))
    , _isaretler(bilgiEtiketi("isaretSatiri", tema::yazi(14, QColor::fromRgba(tema::griMurekkep))))
{
    setObjectName(QStringLiteral("xoxGorunum"));
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(tahta_ekranlari::_duzen(_tahta, sutun({_mesaj, _tur, _sira, _isaretler})));
    _yenile();
    _oyun.bildirici()->dinle(this, [this] { _yenile(); });
}

void XoxGorunum::_yenile()
{
    _mesaj->setText(_oyun.mesaj());
    _tur->setText(QStringLiteral("Tur %1 / %2").arg(_oyun.tur()).arg(_oyun.toplamTur()));
    // The last round's end is the game's: no next round is coming.
    if (_oyun.bitti())
        _sira->clear();
    else if (_oyun.turBitti())
        _sira->setText(QStringLiteral("Sonraki tur birazdan…"));
    else
        _sira->setText(siradakiAd(_oyun)
                       + (_oyun.benimSiram() ? QStringLiteral(": bir kareye dokun") : QStringLiteral(" oynuyor…")));
    _isaretler->setText(QStringLiteral("X: %1 · O: %2").arg(koltukAdi(_oyun, 0), koltukAdi(_oyun, 1)));
    _tahta->update();
}

// The word's tiles, wrapped and centred, 4 apart both ways; rebuilt only when
// the letters change.
class AsmacaGorunum::Harfler : public QWidget {
public:
    Harfler()
    {
        setObjectName(QStringLiteral("harfler"));
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    void ayarla(const QStringList& harfler)
    {
        if (harfler == _harfler)
            return;
        _harfler = harfler;
        qDeleteAll(_kutular);
        _kutular.clear();
        _boy = harfBoyu(int(harfler.size()));
        for (const QString& h : harfler) {
            auto* k = new HarfKutu(h.isEmpty() ? std::nullopt : std::optional<QString>(h),
                                   QColor::fromRgba(tema::kartBeyazi), {}, _boy, this);
            k->show();
            _kutular.push_back(k);
        }
        updateGeometry();
        _diz();
    }

    const std::vector<HarfKutu*>& kutular() const { return _kutular; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override
    {
        const int satir = _satirlar(genislik).size();
        return satir == 0 ? 0 : satir * _kutuY() + (satir - 1) * aralik;
    }
    QSize sizeHint() const override
    {
        const int g = int(_kutular.size()) * (_kutuG() + aralik);
        return {g, heightForWidth(g)};
    }
    QSize minimumSizeHint() const override { return {_kutuG(), heightForWidth(_kutuG())}; }

protected:
    void resizeEvent(QResizeEvent*) override { _diz(); }

private:
    static constexpr int aralik = 4;

    int _kutuG() const { return _kutular.empty() ? 0 : _kutular.front()->width(); }
    int _kutuY() const { return _kutular.empty() ? 0 : _kutular.front()->height(); }

    // How many tiles each row holds at the width.
    QList<int> _satirlar(int genislik) const
    {
        QList<int> satirlar;
        if (_kutular.empty())
            return satirlar;
        const int sigan = std::max(1, (genislik + aralik) / (_kutuG() + aralik));
        for (int kalan = int(_kutular.size()); kalan > 0; kalan -= sigan)
            satirlar << std::min(sigan, kalan);
        return satirlar;
    }

    void _diz()
    {
        std::size_t i = 0;
        int y = 0;
        for (const int n : _satirlar(width())) {
            int x = (width() - (n * (_kutuG() + aralik) - aralik)) / 2;
            for (int j = 0; j < n; ++j, ++i) {
                _kutular[i]->move(x, y);
                x += _kutuG() + aralik;
            }
            y += _kutuY() + aralik;
        }
    }

    QStringList _harfler;
    std::vector<HarfKutu*> _kutular;
    int _boy = 42;
};

int AsmacaGorunum::harfBoyu(int n)
{
    return n <= 8 ? 42 : 34;
}

AsmacaGorunum::AsmacaGorunum(AsmacaGorunumu& oyun, bool, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _oyun(oyun)
    , _daragaci(tahta_ekranlari::_dikdortgen(
          [this](QPainter& p, QSizeF boyut) {
              AsmacaBoyayici{.hata = _oyun.hata(), .maxHata = _oyun.maxHata(), .renk = QColor::fromRgba(tema::murekkep)}
                  .ciz(p, boyut);
          },
          {}, 1.1))
    , _mesaj(new Mesaj)
    , _tur(bilgiEtiketi("turSatiri", tema::yazi(15, QColor::fromRgba(tema::griMurekkep))))
    , _sira(bilgiEtiketi("siraSatiri", tema::yazi(17)))
    , _harfler(new Harfler)
    , _klavye(new QKlavye(
          true,
          [this](const QString& harf) {
              // The keyboard is disabled off turn; a late tap still asks the view.
              if (_oynayabilir())
                  _oyun.harfSoyle(harf);
          },
          {}, {},
          [this](const QString& harf) -> std::optional<QColor> {
              if (_oyun.dogru().contains(harf))
                  return QColor::fromRgba(yesilTus);
              if (_oyun.yanlis().contains(harf))
                  return QColor::fromRgba(kirmiziTus);
              return std::nullopt;
          }))
{
    setObjectName(QStringLiteral("asmacaGorunum"));
    _daragaci->setObjectName(QStringLiteral("daragaci"));
    QWidget* bilgi = sutun({_mesaj, _tur, _sira});
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(new YonluDuzen([this, bilgi](bool yatay) {
        auto* kap = new QWidget;
        if (yatay) {
            auto* satir = new QHBoxLayout(kap);
            satir->setContentsMargins(0, 0, 0, 0);
            satir->setSpacing(16);
            auto* sol = new QWidget;
            auto* solY = new QVBoxLayout(sol);
            solY->setContentsMargins(0, 0, 0, 0);
            solY->addWidget(_daragaci, 1);
            solY->addWidget(bilgi);
            auto* sag = new QWidget;
            auto* sagY = new QVBoxLayout(sag);
            sagY->setContentsMargins(0, 8, 0, 0);
            sagY->setSpacing(0);
            sagY->addWidget(_harfler);
            sagY->addSpacing(12);
            sagY->addWidget(_klavye);
            sagY->addStretch(1);
            satir->addWidget(sol, 4);
            satir->addWidget(sayfa::kaydirmaAlani(sag), 6);
        } else {
            auto* sutunY = new QVBoxLayout(kap);
            sutunY->setContentsMargins(0, 0, 0, 0);
            sutunY->setSpacing(0);
            sutunY->addWidget(_daragaci, 1);
            sutunY->addWidget(bilgi);
            sutunY->addSpacing(6);
            sutunY->addWidget(_harfler);
            sutunY->addSpacing(10);
            sutunY->addWidget(_klavye);
        }
        return kap;
    }));
    _yenile();
    _oyun.bildirici()->dinle(this, [this] { _yenile(); });
}

bool AsmacaGorunum::_oynayabilir() const
{
    return _oyun.benimSiram() && !_oyun.turBitti();
}

void AsmacaGorunum::_yenile()
{
    const bool oynayabilir = _oynayabilir();
    _mesaj->setText(_oyun.mesaj());
    _tur->setText(QStringLiteral("Tur %1 / %2 · hata %3/%4")
                      .arg(_oyun.tur())
                      .arg(_oyun.toplamTur())
                      .arg(_oyun.hata())
                      .arg(_oyun.maxHata()));
    // The last round's end is the game's: no next round is coming.
    if (_oyun.bitti())
        _sira->clear();
    else if (_oyun.turBitti())
        _sira->setText(QStringLiteral("Sonraki tur birazdan…"));
    else
        _sira->setText(siradakiAd(_oyun) + (oynayabilir ? QStringLiteral(": bir harf seç") : QStringLiteral(" oynuyor…")));
    QStringList harfler;
    if (_oyun.turBitti()) {
        for (const QChar c : _oyun.cozum())
            harfler << QString(c);
    } else {
        harfler = _oyun.maske();
    }
    _harfler->ayarla(harfler);
    _klavye->setEnabled(oynayabilir);
    _klavye->renkleriYenile();
    _daragaci->update();
}
