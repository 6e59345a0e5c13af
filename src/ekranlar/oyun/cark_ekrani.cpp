/*
 * Shows the start-player wheel. The constructor builds a centred column inside a scroll area: a
 * prompt, the name, the framed avatar and a "Başlıyor…" label. _ileri then chains one-shot timers
 * through the plan's delays, and each step advances _indeks and redraws through _goster. Once
 * _indeks reaches the last delay index the wheel stops, and _goster changes the prompt, greys the
 * frame and shows the starting label. _boyutlariAyarla switches the name and avatar between large
 * and small sizes by window height, and runs on construction, resize and show.
 */
#include "ekranlar/oyun/cark_ekrani.h"

#include "altyapi/sinirla.h"
#include "ekranlar/oyun/oyun_ogeleri.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "oyun_cekirdegi/oyun_gorunumu.h"
#include "ortak/ses.h"
#include "tema/ogeler/avatar.h"
#include "tema/ogeler/cizgi_kutu.h"
#include "tema/stil/tema.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Window height, in pixels, below which the small name and avatar sizes apply.
constexpr int alcakEkran = 500;

int hedefKoltuk(const OyunGorunumu& gorunum)
{
    // sinirla keeps the engine's drawn seat within 0..n-1 before the plan gets it, e.g. carkH() 5
    // with 3 players gives 2.
    return sinirla(gorunum.carkH(), 0, int(gorunum.oyuncular().size()) - 1);
}

}  // namespace

CarkEkrani::CarkEkrani(const OyunGorunumu& gorunum, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _gorunum(gorunum)
    , _plan(int(gorunum.oyuncular().size()), hedefKoltuk(gorunum))
{
    setObjectName(QStringLiteral("carkEkrani"));
    const QColor gri = QColor::fromRgba(tema::griMurekkep);
    _ust = sayfa::etiket({}, tema::yazi(18, gri), Qt::AlignHCenter);
    _ust->setObjectName(QStringLiteral("carkBasligi"));
    _ad = new TekSatirYazi({}, tema::baslikYazi(54), Qt::AlignHCenter);
    _ad->setObjectName(QStringLiteral("carkAdi"));
    _ad->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* avatarKabi = new QWidget;
    _avatarYeri = new QVBoxLayout(avatarKabi);
    _avatarYeri->setContentsMargins(0, 0, 0, 0);
    _kutu = new CizgiKutu(avatarKabi, QColor::fromRgba(tema::kartBeyazi), QMarginsF(10, 10, 10, 10));
    _kutu->setObjectName(QStringLiteral("carkKutusu"));
    _basliyor = sayfa::etiket(QStringLiteral("Başlıyor…"), tema::yazi(18), Qt::AlignHCenter);
    _basliyor->setObjectName(QStringLiteral("carkBasliyor"));

    auto* icerik = new QWidget;
    auto* sutun = new QVBoxLayout(icerik);
    sutun->setContentsMargins(8, 8, 8, 8);
    sutun->setSpacing(10);
    sutun->addStretch(1);
    sutun->addWidget(_ust);
    sutun->addWidget(_ad);
    sutun->addWidget(_kutu, 0, Qt::AlignHCenter);
    sutun->addWidget(_basliyor);
    sutun->addStretch(1);
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(sayfa::kaydirmaAlani(icerik));

    // The first call creates the avatar, since _avatar starts null; _ileri then arms the first
    // step.
    _boyutlariAyarla();
    _goster();
    _ileri();
}

int CarkEkrani::koltuk() const
{
    // _indeks only goes up to sureler.size()-1, because _ileri stops advancing there.
    return _plan.dizi[std::size_t(_indeks)];
}

void CarkEkrani::_ileri()
{
    // With 4 delays, steps 0, 1 and 2 each wait their delay and advance; at _indeks 3 the wheel
    // stops, so the last delay is never waited.
    const int son = int(_plan.sureler.size()) - 1;
    if (_indeks >= son) {
        _durdu = true;
        _goster();
        return;
    }
    // Each step waits the delay of the step it leaves, then recurses; the tick sounds only when
    // the highlighted seat changes, so consecutive plan entries on the same seat are silent.
    _zamanlayici.birKez(_plan.sureler[std::size_t(_indeks)], [this] {
        const int onceki = koltuk();
        ++_indeks;
        _goster();
        if (koltuk() != onceki)
            Ses::ben().tik();
        _ileri();
    });
}

void CarkEkrani::_goster()
{
    _ust->setText(_durdu ? QStringLiteral("İlk sıra:") : QStringLiteral("İlk sıra kimde?"));
    const auto& oyuncular = _gorunum.oyuncular();
    const int k = koltuk();
    const Oyuncu* oyuncu = k >= 0 && std::size_t(k) < oyuncular.size() ? oyuncular[std::size_t(k)].get() : nullptr;
    // A wheel without players (a mirror before its first state) shows no one.
    _ad->metinAyarla(oyuncu ? oyuncu->ad : QString());
    // _avatar is null only before the first _boyutlariAyarla; the code is set only when it
    // differs, so steps on the same player don't reload it.
    if (_avatar) {
        _avatar->setVisible(oyuncu != nullptr);
        if (oyuncu && _avatar->kod() != oyuncu->avatar)
            _avatar->kodAyarla(oyuncu->avatar);
    }
    _kutu->setVisible(oyuncu != nullptr);
    // The frame is white while spinning and turns soluk once stopped.
    _kutu->renkAyarla(QColor::fromRgba(_durdu ? tema::soluk : tema::kartBeyazi));
    _basliyor->setVisible(_durdu);
}

void CarkEkrani::_boyutlariAyarla()
{
    const bool kucuk = window()->height() < alcakEkran;
    // Rebuilds only on the first call or when the window crosses the threshold, e.g. resizing from
    // 700 to 480 switches the name from 54 to 38 and the avatar's second argument from 190 to 110.
    if (_avatar && kucuk == _kucuk)
        return;
    _kucuk = kucuk;
    _ad->stilAyarla(tema::baslikYazi(kucuk ? 38 : 54));
    // The avatar is replaced, not resized; the _goster call below gives the new one the current
    // player's code.
    delete _avatar;
    _avatar = new Avatar(1, kucuk ? 110 : 190);
    _avatar->setObjectName(QStringLiteral("carkAvatari"));
    _avatarYeri->addWidget(_avatar);
    _goster();
}

void CarkEkrani::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    _boyutlariAyarla();
}

void CarkEkrani::showEvent(QShowEvent* olay)
{
    QWidget::showEvent(olay);
    _boyutlariAyarla();
}
