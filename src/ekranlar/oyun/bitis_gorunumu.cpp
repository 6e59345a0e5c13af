/*
 * The end-of-game view, built as a centred column in a scroll area. It holds the game's message,
 * an animated podium, the ranking rows, the final board when one is given, a replay button or a
 * note about the host, and the exit button. The ranking is read from the OyunGorunumu and rebuilt
 * whenever its notifier reports a change. The podium and board boxes get fixed heights from the
 * window's height, recomputed on resize and on show.
 */
#include "ekranlar/oyun/bitis_gorunumu.h"

#include "altyapi/degisim_bildirici.h"
#include "altyapi/sinirla.h"
#include "ekranlar/oyun/oyun_ogeleri.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "oyun_cekirdegi/oyun_gorunumu.h"
#include "tema/ogeler/avatar.h"
#include "tema/ogeler/cizgi_kutu.h"
#include "tema/ogeler/kalem_buton.h"
#include "tema/boyayicilar/podyum.h"
#include "tema/stil/tema.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Widest the content column grows on a wide window.
constexpr int enGenis = 760;
constexpr int satirAraligi = 6;

// A box of a fixed height whose one child fills it.
QWidget* sabitKutu(QWidget* icerik)
{
    auto* kutu = new QWidget;
    auto* yerlesim = new QVBoxLayout(kutu);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(icerik);
    // Fixed vertically, so the height that _yukseklikleriAyarla sets on the box holds.
    kutu->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return kutu;
}

}  // namespace

Bitis::Bitis(OyunGorunumu& gorunum, QWidget* sonTahta, std::function<void()> yenidenOyna, std::function<void()> cik,
             QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _gorunum(gorunum)
{
    setObjectName(QStringLiteral("bitis"));
    auto* icerik = new QWidget;
    icerik->setMaximumWidth(enGenis);
    icerik->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* sutun = new QVBoxLayout(icerik);
    sutun->setContentsMargins(8, 8, 8, 16);
    sutun->setSpacing(12);

    QLabel* baslik = sayfa::etiket(QStringLiteral("Oyun bitti"), tema::baslikYazi(34), Qt::AlignHCenter);
    baslik->setObjectName(QStringLiteral("bitisBasligi"));
    sutun->addWidget(baslik);

    _mesaj = sayfa::etiket({}, tema::yazi(16), Qt::AlignHCenter);
    _mesaj->setObjectName(QStringLiteral("bitisMesaji"));
    sutun->addWidget(_mesaj);

    auto* podyum = new PodyumAnimli(gorunum, 1);
    podyum->setObjectName(QStringLiteral("podyum"));
    _podyumKutusu = sabitKutu(podyum);
    sutun->addWidget(_podyumKutusu);

    auto* siralama = new QWidget;
    siralama->setObjectName(QStringLiteral("siralama"));
    _satirlar = new QVBoxLayout(siralama);
    _satirlar->setContentsMargins(0, 0, 0, 0);
    _satirlar->setSpacing(satirAraligi);
    sutun->addWidget(siralama);

    // Without sonTahta, _tahtaKutusu stays null, and _yukseklikleriAyarla checks for that.
    if (sonTahta) {
        QLabel* not_ = sayfa::etiket(QStringLiteral("Masanın son hali"),
                                     tema::yazi(16, QColor::fromRgba(tema::griMurekkep)), Qt::AlignHCenter);
        not_->setObjectName(QStringLiteral("sonHalNotu"));
        sutun->addWidget(not_);
        // The final board is a picture: taps go nowhere.
        sonTahta->setAttribute(Qt::WA_TransparentForMouseEvents);
        _tahtaKutusu = sabitKutu(sonTahta);
        _tahtaKutusu->setObjectName(QStringLiteral("sonTahta"));
        sutun->addWidget(_tahtaKutusu);
    }

    // Passing an empty yenidenOyna shows the note that the room's host can restart, instead of the
    // button.
    if (yenidenOyna) {
        auto* tekrar = new KalemButon(QStringLiteral("Yeniden oyna"), std::move(yenidenOyna),
                                      QColor::fromRgba(sayfa::yesil), 22);
        tekrar->setObjectName(QStringLiteral("yenidenOyna"));
        sutun->addWidget(tekrar);
    } else {
        QLabel* bekle = sayfa::etiket(QStringLiteral("Oda sahibi yeniden başlatabilir."),
                                      tema::yazi(15, QColor::fromRgba(tema::griMurekkep)), Qt::AlignHCenter);
        bekle->setObjectName(QStringLiteral("odaSahibiNotu"));
        sutun->addWidget(bekle);
    }
    auto* cikis = new KalemButon(QStringLiteral("Çık"), std::move(cik), QColor::fromRgba(sayfa::beyaz), 22);
    cikis->setObjectName(QStringLiteral("cik"));
    sutun->addWidget(cikis);

    // The column keeps a readable width on a wide window, centred.
    auto* orta = new QWidget;
    auto* yatay = new QHBoxLayout(orta);
    yatay->setContentsMargins(0, 0, 0, 0);
    yatay->addStretch(1);
    // Stretch factors of 1, 1000 and 1 give the content nearly all the width up to enGenis. The
    // rest is split evenly, which keeps the column centred.
    yatay->addWidget(icerik, 1000);
    yatay->addStretch(1);
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(sayfa::kaydirmaAlani(orta));

    // Without a notifier the ranking is built only once, here.
    if (DegisimBildirici* b = _gorunum.bildirici())
        b->dinle(this, [this] { _siralamayiKur(); });
    _siralamayiKur();
    // Heights are set again on show and on resize, since the window the widget ends up in may
    // differ from the one it has while being constructed.
    _yukseklikleriAyarla();
}

void Bitis::_siralamayiKur()
{
    const QString mesaj = _gorunum.mesaj();
    _mesaj->setText(mesaj);
    _mesaj->setVisible(!mesaj.isEmpty());

    // Every old row is removed with its widget before the rows are rebuilt, so repeated changes
    // don't pile up rows.
    while (QLayoutItem* oge = _satirlar->takeAt(0)) {
        delete oge->widget();
        delete oge;
    }
    const auto& oyuncular = _gorunum.oyuncular();
    const auto& puan = _gorunum.puan();
    int yer = 0;
    for (const int koltuk : _gorunum.siralama()) {
        // A faulty host may rank seats it has no player for.
        if (koltuk < 0 || std::size_t(koltuk) >= oyuncular.size() || !oyuncular[std::size_t(koltuk)])
            continue;
        const Oyuncu& oyuncu = *oyuncular[std::size_t(koltuk)];
        // A seat with no score entry shows 0 points.
        const int d = std::size_t(koltuk) < puan.size() ? puan[std::size_t(koltuk)] : 0;
        // Places count only the rows shown. Example: ranking [2, 9, 0] with three players skips
        // seat 9 and gives places 1 and 2.
        ++yer;
        auto* satir = new QWidget;
        auto* sira = new QHBoxLayout(satir);
        sira->setContentsMargins(0, 0, 0, 0);
        sira->setSpacing(10);
        QLabel* no = sayfa::etiket(QString::number(yer) + QLatin1Char('.'), sayfa::kalin(tema::yazi(20)));
        no->setWordWrap(false);
        // Names start in one column whatever the place's digits.
        no->setMinimumWidth(QFontMetrics(no->font()).horizontalAdvance(QStringLiteral("8.")));
        sira->addWidget(no);
        sira->addWidget(new Avatar(oyuncu.avatar, 36));
        auto* ad = new TekSatirYazi(oyuncu.ad, tema::yazi(20));
        // An Ignored horizontal policy keeps a long name from widening the row past its column.
        ad->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        sira->addWidget(ad, 1);
        QLabel* skor = sayfa::etiket(QString::number(d) + QStringLiteral(" puan"), tema::yazi(20));
        skor->setWordWrap(false);
        sira->addWidget(skor);
        // The first place row gets the soluk fill, every other row gets white.
        auto* kutu = new CizgiKutu(satir, QColor::fromRgba(yer == 1 ? tema::soluk : tema::kartBeyazi),
                                   QMarginsF(10, 4, 12, 4));
        // The object name carries the seat, not the place.
        kutu->setObjectName(QStringLiteral("siralamaSatiri_%1").arg(koltuk));
        _satirlar->addWidget(kutu);
    }
}

void Bitis::_yukseklikleriAyarla()
{
    const int h = window()->height();
    // The podium gets 0.4 of the window's height kept within 220 and 340, and the board gets 0.5
    // kept within 240 and 460. Example: a window 700 high gives a podium of 280 and a board of
    // 350.
    _podyumKutusu->setFixedHeight(sinirla(int(0.4 * h), 220, 340));
    if (_tahtaKutusu)
        _tahtaKutusu->setFixedHeight(sinirla(int(0.5 * h), 240, 460));
}

void Bitis::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    // Keeps the boxes in step with a new window height.
    _yukseklikleriAyarla();
}

void Bitis::showEvent(QShowEvent* olay)
{
    QWidget::showEvent(olay);
    // Recomputed on show, when the widget sits in its final window.
    _yukseklikleriAyarla();
}
