/*
 * Runs the end-of-game clock that board painters read, and decides per game how the end is shown
 * and which seats win. BitisSaati owns a BitisZamani and sets its value: -1 while the game runs,
 * elapsed ms while its frame counter ticks, then bitisDinlenme. BitisZamani hands that value to
 * any widget below it that calls of(), and connects that widget so it repaints on each change. The
 * free functions read the game's definition by its code, or the view's scores and ranking.
 */
#include "tema/boyayicilar/bitis.h"

#include "oyun_cekirdegi/oyun_gorunumu.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "tema/ogeler/kare_sayaci.h"

#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

void tekIcerik(QWidget* kap, QWidget* icerik)
{
    // The layout is installed on kap; zero margins and spacing let the single child fill it
    // exactly.
    auto* yerlesim = new QVBoxLayout(kap);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->setSpacing(0);
    if (icerik)
        yerlesim->addWidget(icerik);
}

}  // namespace

int bitisGecikmesi(const OyunGorunumu& oyun)
{
    // A game this build does not know goes to the podium at once.
    const OyunTanimi* tanim = oyun_tanimlari::oyunBul(oyun.oyunKodu());
    return tanim ? tanim->bitisGecikmesi : 0;
}

bool sonTahtaGosterilir(const OyunGorunumu& oyun)
{
    const OyunTanimi* tanim = oyun_tanimlari::oyunBul(oyun.oyunKodu());
    // An unknown game shows its last board, as does any definition with sonTahta set.
    return !tanim || tanim->sonTahta;
}

BitisZamani::BitisZamani(QWidget* icerik, QWidget* ebeveyn)
    : QWidget(ebeveyn)
{
    tekIcerik(this, icerik);
}

void BitisZamani::msAyarla(int ms)
{
    // Equal values emit nothing, so repeated settings, such as -1 while a game runs, repaint no
    // reader.
    if (ms == _ms)
        return;
    _ms = ms;
    emit degisti(ms);
}

int BitisZamani::of(QWidget* soran)
{
    // The search starts at soran's parent and walks upward. UniqueConnection keeps each repeated
    // call, one per painting, from adding another connection.
    for (QWidget* u = soran ? soran->parentWidget() : nullptr; u; u = u->parentWidget()) {
        if (auto* z = qobject_cast<BitisZamani*>(u)) {
            connect(z, &BitisZamani::degisti, soran, qOverload<>(&QWidget::update), Qt::UniqueConnection);
            return z->ms();
        }
    }
    return -1;
}

BitisSaati::BitisSaati(bool bitti, bool animasyon, QWidget* icerik, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _bitti(bitti)
    , _animasyon(animasyon)
    , _zaman(new BitisZamani(icerik))
{
    tekIcerik(this, _zaman);
    _guncelle();
}

BitisSaati::~BitisSaati() = default;

void BitisSaati::ayarla(bool bitti, bool animasyon)
{
    // Only a change of bitti reruns _guncelle; a new animasyon alone is stored and takes effect at
    // the next change of bitti.
    const bool degisti = bitti != _bitti;
    _bitti = bitti;
    _animasyon = animasyon;
    if (degisti)
        _guncelle();
}

int BitisSaati::ms() const
{
    return _zaman->ms();
}

void BitisSaati::_guncelle()
{
    // Back to a running game: the frame counter stops and readers see -1.
    if (!_bitti) {
        if (_t)
            _t->durdur();
        _zaman->msAyarla(-1);
        return;
    }
    if (_animasyon) {
        if (!_t)
            _t = std::make_unique<KareSayaci>([this](qint64 gecen) { _adim(gecen); });
        // A counter that is already running is left alone, so the clock does not jump back to 0.
        // Setting 0 before baslat gives painters a start frame.
        if (!_t->calisiyor()) {
            _zaman->msAyarla(0);
            _t->baslat();
        }
        return;
    }
    // Without animation the clock goes straight to the resting value.
    _zaman->msAyarla(bitisDinlenme);
}

void BitisSaati::_adim(qint64 gecenMs)
{
    // Elapsed times below 4500 ms pass through as the clock. From 4500 on the counter stops and
    // the clock rests: a frame at 4510 ms sets bitisDinlenme.
    if (gecenMs < bitisAnimSuresi) {
        _zaman->msAyarla(int(gecenMs));
        return;
    }
    _t->durdur();
    _zaman->msAyarla(bitisDinlenme);
}

std::vector<int> kazananKoltuklar(const std::vector<int>& puan)
{
    // With fewer than two scores, or all scores equal, there is no winner: {3, 3} gives none, and
    // {5, 2, 5} gives seats 0 and 2.
    if (puan.size() < 2)
        return {};
    const auto [enAz, enCok] = std::minmax_element(puan.begin(), puan.end());
    if (*enAz == *enCok)
        return {};
    std::vector<int> koltuklar;
    for (std::size_t i = 0; i < puan.size(); ++i) {
        if (puan[i] == *enCok)
            koltuklar.push_back(int(i));
    }
    return koltuklar;
}

std::vector<int> kazananKoltuklar(const OyunGorunumu& gorunum)
{
    return kazananKoltuklar(gorunum.puan());
}

bool berabere(const OyunGorunumu& gorunum)
{
    const std::vector<int> siralama = gorunum.siralama();
    const auto& puan = gorunum.puan();
    // A ranked seat with no score yields nullopt. The first seat must have a score, so two
    // unscored seats never count as level.
    if (siralama.size() < 2)
        return false;
    const auto puanOf = [&](int koltuk) -> std::optional<int> {
        if (koltuk < 0 || std::size_t(koltuk) >= puan.size())
            return std::nullopt;
        return puan[std::size_t(koltuk)];
    };
    const auto ilk = puanOf(siralama[0]);
    return ilk && ilk == puanOf(siralama[1]);
}
