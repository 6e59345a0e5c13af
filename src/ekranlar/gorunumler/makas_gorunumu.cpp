/*
 * Builds the rock-paper-scissors knockout screen inside a scroll area. _yenile runs from the
 * constructor and on every notification of the view. It first forgets the locally tapped choice
 * when the round, phase, own seat or score total changes. It then compares a text snapshot of
 * everything the column shows with the last one and rebuilds only when they differ. The column
 * holds a round title, the view's message, the match card from _macKarti (whose lower half comes
 * from _secimler) and a MakasTablo. A tap on a choice tile records it here, rebuilds at once, and
 * only then sends it to the view.
 */
#include "ekranlar/gorunumler/makas_gorunumu.h"

#include "altyapi/degisim_bildirici.h"
#include "ekranlar/gorunumler/gorunum_kaydi.h"
#include "ekranlar/gorunumler/parti_ogeleri.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "ekranlar/parcalar/tahta_ekranlari.h"
#include "ortak/ses.h"
#include "oyun_cekirdegi/makas_motoru.h"
#include "tema/boyayicilar/parti_boyayicilari.h"
#include "tema/boyayicilar/tahta_boyayicilari.h"
#include "tema/ogeler/avatar.h"
#include "tema/ogeler/cizgi_kutu.h"
#include "tema/ogeler/tek_satir_yazi.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>

#include <algorithm>

namespace {

using tahta_boyayicilari::oge;
using tahta_boyayicilari::tahtada;
using tahta_ekranlari::koltukAdi;
using parti_ogeleri::adliEtiket;
using parti_ogeleri::icerikDegistir;

// A seat outside the player list, such as -1, gets avatar 1.
qint64 koltukAvatari(const OyunGorunumu& oyun, int koltuk)
{
    const auto& oyuncular = oyun.oyuncular();
    return tahtada(koltuk, oyuncular.size()) ? oyuncular[std::size_t(koltuk)]->avatar : 1;
}

// A choice tile: the whole box takes the tap.
class SecimKarosu : public QAbstractButton {
public:
    // The given box becomes the button's only child, flush to its edges, so the whole tile area
    // takes the click.
    explicit SecimKarosu(QWidget* kutu)
    {
        auto* y = new QVBoxLayout(this);
        y->setContentsMargins(0, 0, 0, 0);
        y->addWidget(kutu);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Paints nothing of its own: the child box draws the tile, and the button adds only click
    // handling and the pointing cursor.
    void paintEvent(QPaintEvent*) override { }
};

}  // namespace

MakasGorunum::MakasGorunum(MakasGorunumu& oyun, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _oyun(oyun)
    , _alan(sayfa::kaydirmaAlani(new QWidget))
{
    setObjectName(QStringLiteral("makasGorunum"));
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(_alan);
    _yenile();
    _oyun.bildirici()->dinle(this, [this] { _yenile(); });
}

void MakasGorunum::_yenile()
{
    // The reset key joins round, own seat, phase and the sum of all scores. For example, round 3,
    // seat 1, phase 0 and scores 2 and 1 give "3-1-0-3". Any new point changes the sum, so a
    // decided throw clears the tapped choice.
    int toplam = 0;
    for (const int s : _oyun.skor())
        toplam += s;
    const QString anahtar = QStringList{QString::number(_oyun.tur()), QString::number(_oyun.ben()),
                                        QString::number(_oyun.faz()), QString::number(toplam)}
                                .join(QLatin1Char('-'));
    // A new key forgets the tapped choice, so the next throw starts with no tile highlighted.
    if (anahtar != _anahtar) {
        _anahtar = anahtar;
        _secimim = -1;
    }
    // The turn timer notifies every second: the column is built again only
    // when something it shows changed, so a tap in progress is not lost.
    const QString gorunen = _gorunenDurum();
    if (gorunen == _gorunen)
        return;
    _gorunen = gorunen;
    // A fresh content widget each time; icerikDegistir puts it into the scroll area in place of
    // the old one.
    auto* icerik = new QWidget;
    auto* sutun = new QVBoxLayout(icerik);
    sutun->setContentsMargins(0, 4, 8, 8);
    sutun->setSpacing(0);
    sutun->addWidget(adliEtiket(
        QStringLiteral("baslik"),
        QStringLiteral("Eleme turu %1 · maçı ilk %2 galibiyet alan kazanır").arg(_oynananTur()).arg(_oyun.hedef()),
        tema::yazi(15, sayfa::gri())));
    // The message shows in red only while the game runs; once it is over, _macKarti shows the
    // message as the card instead.
    if (!_oyun.mesaj().isEmpty() && !_oyun.bitti())
        sutun->addWidget(
            adliEtiket(QStringLiteral("mesaj"), _oyun.mesaj(), tema::yazi(15, QColor::fromRgba(tema::kirmizi))));
    sutun->addSpacing(8);
    // _macKarti returns null when the own seat is not at the table, and then no card is added.
    if (QWidget* kart = _macKarti())
        sutun->addWidget(kart);
    sutun->addSpacing(10);
    sutun->addWidget(new MakasTablo(_oyun, 1));
    sutun->addStretch(1);
    icerikDegistir(_alan, icerik);
}

// For example, a finished game whose view reports round 4 shows round 3; a report of 1 still shows
// 1 because of the max.
int MakasGorunum::_oynananTur() const
{
    // The engine counts a round as it forms one, and forms one more to find
    // the champion alone: once the game is over, that one was never played.
    return _oyun.bitti() ? std::max(1, _oyun.tur() - 1) : _oyun.tur();
}

// Joins every value the column depends on, plus the local choice, into one '|'-separated string.
// _yenile compares two of these strings, so a notification that changes none of these values
// leaves the column as it is.
QString MakasGorunum::_gorunenDurum() const
{
    QStringList parcalar{QString::number(_oyun.tur()),
                         QString::number(_oyun.hedef()),
                         _oyun.mesaj(),
                         QString::number(_oyun.bitti()),
                         QString::number(_oyun.ben()),
                         QString::number(_oyun.faz()),
                         QString::number(_oyun.benSecebilirim()),
                         QString::number(_secimim)};
    // Each list becomes comma-joined integers, so booleans and numbers read alike; for example,
    // canli {true, false, true} adds "1,0,1".
    const auto sayilar = [&parcalar](const auto& liste) {
        QStringList l;
        for (const auto x : liste)
            l << QString::number(int(x));
        parcalar << l.join(QLatin1Char(','));
    };
    sayilar(_oyun.canli());
    sayilar(_oyun.rakip());
    sayilar(_oyun.skor());
    sayilar(_oyun.sonuc());
    sayilar(_oyun.macBitti());
    sayilar(_oyun.secildi());
    sayilar(_oyun.secim());
    // Names and avatars are part of the snapshot, so a changed name or avatar rebuilds the card.
    for (const auto& o : _oyun.oyuncular())
        parcalar << o->ad << QString::number(o->avatar);
    return parcalar.join(QLatin1Char('|'));
}

// The cases are tried in order. Game over shows the final message in large type, and a seat not at
// the table gets no card. Then being eliminated, having a bye (no opponent, -1) and having already
// won the match each get a one-line status. Only a live match gets the face-to-face card with the
// choices.
QWidget* MakasGorunum::_macKarti()
{
    const int ben = _oyun.ben();
    if (_oyun.bitti())
        return adliEtiket(QStringLiteral("macKarti"), _oyun.mesaj(), tema::baslikYazi(26));
    if (!tahtada(ben, _oyun.oyuncular().size()))
        return nullptr;
    const auto durum = [](const QString& metin) {
        return adliEtiket(QStringLiteral("macKarti"), metin, tema::yazi(18));
    };
    if (!oge(_oyun.canli(), ben, false))
        return durum(QStringLiteral("Elendin. Turnuvayı izliyorsun."));
    const int rakip = oge(_oyun.rakip(), ben, -1);
    if (rakip == -1)
        return durum(QStringLiteral("Bu turu bay geçiyorsun; diğer maçların bitmesini bekle."));
    if (oge(_oyun.macBitti(), ben, false))
        return durum(QStringLiteral("Maçı kazandın! Diğer maçlar bitene kadar bekle."));

    // One side of the match: avatar, name, and the seat's score in large type.
    const auto taraf = [this](int koltuk) {
        auto* kap = new QWidget;
        auto* s = new QVBoxLayout(kap);
        s->setContentsMargins(0, 0, 0, 0);
        s->setSpacing(2);
        s->addWidget(new Avatar(koltukAvatari(_oyun, koltuk), 46), 0, Qt::AlignHCenter);
        // A long name is cut with an ellipsis at its half of the card.
        auto* ad = new TekSatirYazi(koltukAdi(_oyun, koltuk), tema::yazi(16), Qt::AlignCenter);
        ad->setObjectName(QStringLiteral("macAdi%1").arg(koltuk));
        // An ignored horizontal policy lets the layout give the name its share of the row instead
        // of the width of its text.
        ad->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        s->addWidget(ad);
        s->addWidget(
            sayfa::etiket(QString::number(oge(_oyun.skor(), koltuk, 0)), tema::baslikYazi(34), Qt::AlignCenter));
        return kap;
    };
    auto* ic = new QWidget;
    auto* sutun = new QVBoxLayout(ic);
    sutun->setContentsMargins(0, 0, 0, 0);
    sutun->setSpacing(8);
    auto* ust = new QHBoxLayout;
    // Both sides stretch equally, so they split the row around the VS label.
    ust->addWidget(taraf(ben), 1);
    ust->addWidget(sayfa::etiket(QStringLiteral("VS"), tema::baslikYazi(28), Qt::AlignCenter));
    ust->addWidget(taraf(rakip), 1);
    sutun->addLayout(ust);
    sutun->addWidget(_secimler());
    auto* kutu = new CizgiKutu(ic, QColor::fromRgba(tema::kartBeyazi), QMarginsF(10, 8, 10, 10));
    kutu->setObjectName(QStringLiteral("macKarti"));
    return kutu;
}

// There are three cases. Phase 1 shows both revealed choices and this throw's result. While this
// device may choose, it shows three tiles. Otherwise it shows a waiting line, above which goes the
// icon of the locally tapped choice if there is one.
QWidget* MakasGorunum::_secimler()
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
        // Choices are clamped to 0..2, so any value read draws one of the three icons.
        satir->addWidget(new MakasIkon(std::clamp(oge(_oyun.secim(), ben, 0), 0, 2), 64));
        satir->addWidget(sayfa::etiket(QStringLiteral("×"), tema::baslikYazi(30), Qt::AlignCenter));
        satir->addWidget(new MakasIkon(std::clamp(oge(_oyun.secim(), oge(_oyun.rakip(), ben, -1), 0), 0, 2), 64));
        satir->addStretch(1);
        sutun->addLayout(satir);
        // sonuc 1 is a win and -1 a loss; any other value, 0 included, reads as a draw to replay.
        const int sonuc = oge(_oyun.sonuc(), ben, 0);
        const QString metin = sonuc == 1    ? QStringLiteral("Bu eli kazandın!")
                              : sonuc == -1 ? QStringLiteral("Bu eli kaybettin.")
                                            : QStringLiteral("Berabere, tekrar.");
        sutun->addWidget(adliEtiket(QStringLiteral("elSonucu"), metin, tema::baslikYazi(24), Qt::AlignCenter));
        return kap;
    }
    if (_oyun.benSecebilirim()) {
        // Tile i shows icon i under the name adlar[i], and that name is also the tile's object
        // name.
        static const std::array<QString, 3> adlar{QStringLiteral("Taş"), QStringLiteral("Kâğıt"),
                                                  QStringLiteral("Makas")};
        auto* satir = new QHBoxLayout;
        satir->setSpacing(8);
        for (int secim = 0; secim < 3; ++secim) {
            auto* ic = new QWidget;
            auto* s = new QVBoxLayout(ic);
            s->setContentsMargins(0, 0, 0, 0);
            s->addWidget(new MakasIkon(secim, 54), 0, Qt::AlignHCenter);
            s->addWidget(sayfa::etiket(adlar[std::size_t(secim)], tema::yazi(16), Qt::AlignCenter));
            auto* karo = new SecimKarosu(new CizgiKutu(
                ic, QColor::fromRgba(secim == _secimim ? tema::soluk : tema::kartBeyazi), QMarginsF(6, 6, 6, 6)));
            karo->setObjectName(adlar[std::size_t(secim)]);
            // The choice is stored and the column rebuilt before the view is told, so the tapped
            // tile turns pale at once whatever the view does next.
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
    // Once the tiles are gone (chosen, now waiting), the icon of the tapped choice stays on view.
    if (_secimim >= 0)
        sutun->addWidget(new MakasIkon(_secimim, 56), 0, Qt::AlignHCenter);
    // secildi tells whether this seat has chosen in the current throw; a missing entry reads as
    // not chosen.
    const bool secti = oge(_oyun.secildi(), ben, false);
    sutun->addWidget(adliEtiket(QStringLiteral("bekleme"),
                                secti ? QStringLiteral("Seçtin ✓  Rakip bekleniyor…")
                                      : QStringLiteral("Sıra diğer oyuncuda, seçimler gizli."),
                                tema::yazi(16, sayfa::gri()), Qt::AlignCenter));
    return kap;
}

// Registered through tahtaIle.
gorunum_kaydi::Kayit gorunumKaydi_tas_kagit_makas()
{
    return gorunum_kaydi::tahtaIle<MakasGorunum>();
}
