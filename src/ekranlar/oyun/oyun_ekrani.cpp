/*
 * Runs the game page. The constructor wires the dice lock, the engine's busy hooks and the
 * keyboard margins, then uses a zero-delay timer to install the navigator's exit guard. After that
 * it either builds a local engine (_kur, _kuralGoster, _motoruYap, _motoruGoster in turn) or, on a
 * joined device, shows the rules for the mirror. Every change funnels into _yenile, which picks
 * the error, loading or game mode from _hata and _gorunum. It rebuilds only the pieces whose state
 * changed: the top bar, the wrong list, the base layer, the band and card overlays, and the bottom
 * row. _gorunum stays null until an engine is fully loaded, so notifications heard before then are
 * ignored.
 */
#include "ekranlar/oyun/oyun_ekrani.h"

#include "ag/oda_sunucusu_kancalari.h"
#include "ag/oyun_agi.h"
#include "ag/uzak_oyun.h"
#include "altyapi/bitince.h"
#include "ekranlar/gorunumler/gorunum_kaydi.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "ekranlar/oyun/bitis_gorunumu.h"
#include "ekranlar/oyun/cark_ekrani.h"
#include "ekranlar/oyun/oyun_ogeleri.h"
#include "ekranlar/oyun/oyun_tepkileri.h"
#include "ekranlar/oyun/sevinc_karti.h"
#include "ekranlar/oyun/sira_bandi.h"
#include "ortak/ses.h"
#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "tema/boyayicilar/bitis.h"
#include "tema/karakter/avatar_onbellek.h"
#include "tema/ogeler/gezgin.h"
#include "tema/ogeler/nasil_oynanir.h"
#include "tema/ogeler/zar_kilit.h"
#include "uygulama/oturum.h"

#include <QFutureWatcher>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <exception>

namespace {

// The page that set the engines' hooks last: a page that goes after the next
// one has started (a game closed and another opened in one turn) leaves the
// hooks and the dice lock to it.
OyunEkrani* kancalarinSahibi = nullptr;

// Runs sonra on the UI thread once the operation has finished, unless baglam
// went first.
void bekle(QObject* baglam, const QFuture<void>& is, std::function<void()> sonra)
{
    // The watcher is parented to baglam, so if baglam is destroyed first the watcher and its
    // connection go with it and sonra never runs; otherwise it fires once and deletes itself.
    auto* izleyici = new QFutureWatcher<void>(baglam);
    QObject::connect(izleyici, &QFutureWatcherBase::finished, baglam, [izleyici, sonra = std::move(sonra)] {
        izleyici->deleteLater();
        sonra();
    });
    izleyici->setFuture(is);
}

std::vector<qint64> avatarKodlari()
{
    std::vector<qint64> kodlar;
    for (const OyuncuRef& o : Oturum::ben().oyuncular)
        kodlar.push_back(o->avatar);
    return kodlar;
}

// The presets first, then the composed characters of the seated players.
QFuture<void> avatarlariYukle()
{
    AvatarOnbellek& onbellek = AvatarOnbellek::ben();
    // The composed characters are requested only after the presets finish; unwrap flattens the
    // nested future into one that finishes when the second load does.
    return onbellek.yukle().then([] { return AvatarOnbellek::ben().kodlariYukle(avatarKodlari()); }).unwrap();
}

// Takes the old element out of its layout and lets it go after the current
// event: it may be the sender of the tap that caused the rebuild.
void birak(QWidget*& w)
{
    if (!w)
        return;
    w->hide();
    // Hidden and removed from the layout now, so the replacement takes its place at once while the
    // deletion is deferred.
    if (QWidget* ebeveyn = w->parentWidget(); ebeveyn && ebeveyn->layout())
        ebeveyn->layout()->removeWidget(w);
    w->deleteLater();
    // Nulls the caller's pointer so later rebuilds see the slot as empty.
    w = nullptr;
}

}  // namespace

OyunEkrani::OyunEkrani(std::shared_ptr<UzakOyun> uzakOyun, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _ayna(std::move(uzakOyun))
    , _katilimci(_ayna != nullptr)
    , _host(!_ayna && Oturum::ben().mod == OdaModu::kurucu)
{
    setObjectName(QStringLiteral("oyunEkrani"));
    auto* icerik = new QWidget;
    _govde = new QVBoxLayout(icerik);
    _govde->setContentsMargins(sayfa::icBosluk);
    sayfa::kagidaKoy(this, icerik);
    connect(QGuiApplication::inputMethod(), &QInputMethod::keyboardRectangleChanged, this,
            &OyunEkrani::_klavyeyeYerAc);
    connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this, &OyunEkrani::_klavyeyeYerAc);

    // A QPointer clears when the page is destroyed, so the deferred lambdas below can test it
    // before touching members.
    const QPointer<QWidget> ben(this);
    _tepkiler = std::make_unique<OyunTepkileri>(OyunTepkileri::Baglantilar{
        .gorunum = [this] { return _gorunum; },
        .gosteriliyor = [this] { return _gosteriliyor(); },
        .yenidenKur = [this] { _yenile(); },
        .cik = [this] { _cik(); },
    });

    // Start: the dice lock from idle, the hooks the engines ask.
    kancalarinSahibi = this;
    ZarKilit& kilit = ZarKilit::ben();
    // The lock is reset before this page listens to it; each lock change lets the reactions try
    // the turn band again.
    kilit.sifirla();
    kilit.dinle(this, [this] { _tepkiler->bandiDene(); });
    // These hooks are static on OyunMotoru and each new page replaces them; the destructor clears
    // ekranMesgul only if this page still owns them.
    OyunMotoru::ekranMesgul.kur([] {
        const ZarKilit& k = ZarKilit::ben();
        return k.bantGosteriliyor() || k.bantBekliyor;
    });
    OyunMotoru::animasyonMesgul.kur([] { return ZarKilit::ben().mesgul(); });
    // Starts the avatar load at once; the body is refreshed when the pictures are in, provided the
    // page is still stacked.
    bekle(this, avatarlariYukle(), [this, ben] {
        if (sayfa::halaYiginda(ben))
            _yenile();
    });

    if (_katilimci) {
        _gorunum = _ayna.get();
        _gorunumuDinle();
        _agDinleme = OyunAgi::ben().dinle(this, [this] { _agDegisti(); });
        // On a joined device the turn band stays blocked until the rules sheet below has been
        // closed.
        _tepkiler->bantEngelli = true;
    }
    _yenile();

    // What follows needs the page on its navigator.
    _baslangic.birKez(0, [this, ben] {
        if (!sayfa::halaYiginda(ben))
            return;
        // The guard only answers: the navigator pops, the page never
        // pops itself from inside it.
        Gezgin::bul(this)->cikisKorumasi(this, [this] {
            // While a running game is shown, the guard refuses and opens the exit question
            // instead; once _cikiyor is set or the game is over, the pop goes through.
            if (!_cikiyor && _gorunum && !_gorunum->bitti()) {
                cikSor();
                return false;
            }
            _cikiyor = true;
            return true;
        });
        if (!_katilimci) {
            _kur();
            return;
        }
        // The rules sheet runs at most once per page; its closing unblocks the band and checks
        // whose turn it is.
        if (_kuralGosterildi || !_gorunum)
            return;
        _kuralGosterildi = true;
        bekle(this, nasil_oynanir::nasilOynanirGoster(this, _gorunum->oyunKodu()), [this, ben] {
            _tepkiler->bantEngelli = false;
            if (sayfa::halaYiginda(ben) && _gorunum)
                _tepkiler->siraKontrol(*_gorunum);
        });
    });
}

OyunEkrani::~OyunEkrani()
{
    // Reactions and listeners stop first, so no callback reaches a page that is being torn down.
    _tepkiler->durdur();
    disconnect(_gorunumDinleme);
    ZarKilit::ben().disconnect(this);
    if (kancalarinSahibi == this) {
        kancalarinSahibi = nullptr;
        OyunMotoru::ekranMesgul.sifirla();
        ZarKilit::ben().sifirla();
    }
    disconnect(_agDinleme);
    // The elements read the engine: they go before it does.
    _gorunum = nullptr;
    // QWidget's base destructor would delete the children only after _motor, a member, is gone;
    // deleting them here keeps the elements from outliving the engine they read.
    delete layout();
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    _motoruBirak(std::move(_motor));
}

bool OyunEkrani::_gosteriliyor() const
{
    // const_cast only to build the QPointer<QWidget> that halaYiginda takes.
    return sayfa::halaYiginda(QPointer<QWidget>(const_cast<OyunEkrani*>(this)));
}

// --- Set-up of the engine ---------------------------------------------------

void OyunEkrani::_kur()
{
    // One set-up at a time: a second replay while one loads is dropped.
    if (_kuruluyor)
        return;
    _kuruluyor = true;
    // A game that reads the word data waits for its load, once per run and on
    // a worker thread, so the hosted room's traffic goes on meanwhile.
    const OyunTanimi* oyun = Oturum::ben().secilenOyun;
    // With no game chosen, or no word data needed, it goes straight to the rules; _motoruYap later
    // reports a missing game as an error.
    if (!oyun || !kelimeVerisiGerekir(*oyun)) {
        _kuralGoster();
        return;
    }
    const auto hazirMi = [this](const std::optional<QString>& hata) {
        if (hata)
            _kurHatasi(*hata);
        else
            _kuralGoster();
    };
    const auto yukleme = kelimeVerisiniYukle();
    // A load that has already finished is handled at once; otherwise bitince calls hazirMi with
    // this page as context when it completes.
    if (yukleme.isFinished())
        hazirMi(yukleme.result());
    else
        bitince(yukleme, this, hazirMi);
}

void OyunEkrani::_kuralGoster()
{
    const OyunTanimi* oyun = Oturum::ben().secilenOyun;
    // The rules sheet is shown at most once per page, so a replay goes straight to making the
    // engine.
    if (!_kuralGosterildi && _gosteriliyor() && oyun) {
        _kuralGosterildi = true;
        const QPointer<QWidget> ben(this);
        bekle(this, nasil_oynanir::nasilOynanirGoster(this, oyun->id), [this, ben] {
            if (ben)
                _motoruYap();
        });
        return;
    }
    _motoruYap();
}

void OyunEkrani::_motoruYap()
{
    // The page left while the rules or word data were pending: the flag is cleared and nothing is
    // built.
    if (!_gosteriliyor()) {
        _kuruluyor = false;
        return;
    }
    Oturum& oturum = Oturum::ben();
    if (!oturum.secilenOyun) {
        _kurHatasi(QStringLiteral("Oyun seçilmedi."));
        return;
    }
    std::unique_ptr<OyunMotoru> motor;
    try {
        // A throwing factory becomes the page's error body, with the exception text after "Hata:
        // ".
        motor = motorOlustur(oturum.secilenOyun->id, oturum.ayar, OyuncuListesi(oturum.oyuncular));
    } catch (const std::exception& e) {
        _kurHatasi(QString::fromUtf8(e.what()));
        return;
    }
    // Only the hosting page hands the engine to the room bridge; _motoruBirak takes it back on
    // release.
    if (_host)
        OyunAgi::ben().hostBaslat(*motor);
    _motor = std::move(motor);
    // Heard from now on, shown only once the pictures are in.
    _gorunumuDinle();
    const QPointer<QWidget> ben(this);
    bekle(this, avatarlariYukle(), [this, ben] {
        if (ben)
            _motoruGoster();
    });
}

void OyunEkrani::_motoruGoster()
{
    _kuruluyor = false;
    if (!_gosteriliyor()) {
        // The page went while the pictures loaded: the game never shows.
        disconnect(_gorunumDinleme);
        _motoruBirak(std::move(_motor));
        return;
    }
    // _gorunum is set only here; from now on _sureSinyali stops dropping the engine's
    // notifications.
    _gorunum = _motor.get();
    _yenile();
    _tepkiler->siraKontrol(*_gorunum);
}

void OyunEkrani::_kurHatasi(const QString& metin)
{
    _kuruluyor = false;
    if (!_gosteriliyor())
        return;
    _hata = metin;
    _yenile();
}

void OyunEkrani::_motoruBirak(std::unique_ptr<OyunMotoru> motor)
{
    if (!motor)
        return;
    // The bridge is closed only if it still runs this very engine; a newer engine installed by a
    // later page is left alone.
    if (_host && OyunAgi::ben().motor() == motor.get())
        OyunAgi::ben().hostKapat();
    motor->dispose();
}

void OyunEkrani::_gorunumuDinle()
{
    // Prefers the local engine and falls back to the mirror on a joined device; the earlier
    // listener is dropped so notifications are never handled twice.
    OyunGorunumu* g = _motor ? static_cast<OyunGorunumu*>(_motor.get()) : _gorunum;
    if (!g)
        return;
    disconnect(_gorunumDinleme);
    _gorunumDinleme = g->bildirici()->dinle(this, [this] { _sureSinyali(); });
}

void OyunEkrani::_sureSinyali()
{
    // A new engine is heard before it is shown; its notifications wait.
    if (!_gorunum)
        return;
    _tepkiler->sureSinyali();
    _yenile();
}

// --- Leaving ----------------------------------------------------------------

void OyunEkrani::_agDegisti()
{
    if (!_gosteriliyor())
        return;
    // The host closed the game, or this device came back from a drop to
    // another game than the one it left unfinished: this page can't be
    // played any more. An end view stays the finished game's.
    const UzakOyun* simdiki = OyunAgi::ben().uzakOyun();
    // For example, no current game leaves the page, and a different game while ours is finished
    // keeps the end view.
    if (!simdiki || (simdiki != _ayna.get() && !_ayna->bitti()))
        _cik();
}

void OyunEkrani::cikSor()
{
    // Repeated back requests while the dialog is open are ignored.
    if (_cikisSoruluyor)
        return;
    if (!_gorunum || _gorunum->bitti()) {
        _cik();
        return;
    }
    _cikisSoruluyor = true;
    const QPointer<QWidget> ben(this);
    auto* dialog = new OyunCikisDialogu(_host, window());
    connect(dialog, &QDialog::finished, this, [this, ben](int sonuc) {
        _cikisSoruluyor = false;
        // On a rejection, a close without an answer, or a page no longer stacked, nothing happens.
        if (sonuc != QDialog::Accepted || !sayfa::halaYiginda(ben))
            return;
        auto hepsiniKapat = [this, ben] {
            if (!sayfa::halaYiginda(ben))
                return;
            _cikiyor = true;
            // _cikiyor is set first so the exit guard lets this page go when the navigator pops
            // it.
            Gezgin::bul(this)->ilkeKadarCikar();
        };
        if (!_host) {
            hepsiniKapat();
            return;
        }
        // The host stops the room server first; whatever the result (the bool is ignored), the
        // session closes the room and the pages are popped.
        OdaSunucusuKancalari::odayiDurdur([hepsiniKapat](bool) {
            Oturum::ben().odaKapat();
            hepsiniKapat();
        });
    });
    dialog->ac();
}

void OyunEkrani::_cik()
{
    _cikiyor = true;
    if (!_gosteriliyor())
        return;
    Gezgin* gezgin = Gezgin::bul(this);
    // Pops only when this page is on top; a covered page is just marked as leaving.
    if (gezgin->ust() == this)
        gezgin->cikar();
}

// --- Replay -----------------------------------------------------------------

void OyunEkrani::yenidenOyna()
{
    // Replay is only for the engine owner, and never overlaps a set-up in progress.
    if (_katilimci || _kuruluyor || !_gosteriliyor())
        return;
    disconnect(_gorunumDinleme);
    _tepkiler->yenidenOynaSifirla();
    ZarKilit::ben().sifirla();
    // The bridge lets go of the old engine before _kur makes the new one, which _motoruYap hands
    // over again.
    if (_host && _motor && OyunAgi::ben().motor() == _motor.get())
        OyunAgi::ben().hostKapat(true);
    // Clearing _gorunum switches the body to loading mode, which releases the old game's elements
    // with deleteLater.
    _gorunum = nullptr;
    _yenile();
    // Its elements are let go after this event: so is the engine they read.
    if (std::unique_ptr<OyunMotoru> eski = std::move(_motor)) {
        eski->dispose();
        eski.release()->deleteLater();
    }
    _kur();
}

// --- Structure ----------------------------------------------------------------

QWidget* OyunEkrani::oyunGorunumu(OyunGorunumu& g, bool bitisAnim)
{
    // A game with no registered view gets an empty widget.
    if (const gorunum_kaydi::Kayit* kayit = gorunum_kaydi::bul(g.oyunKodu()))
        return kayit->gorunum(g, bitisAnim);
    return new QWidget;
}

void OyunEkrani::_yenile()
{
    // An error wins; otherwise no view means loading. A mode change empties and rebuilds the whole
    // body, while staying in game mode only updates the changed parts.
    const Mod mod = _hata ? Mod::hata : !_gorunum ? Mod::yukleniyor : Mod::oyun;
    if (mod != _mod) {
        _govdeyiBosalt();
        _mod = mod;
        _govdeyiKur();
    }
    if (_mod == Mod::oyun)
        _oyunSutunuKur();
}

void OyunEkrani::_govdeyiBosalt()
{
    if (!_govdeOgesi)
        return;
    birak(_govdeOgesi);
    // The column's widgets are its children and go with it, so their pointers are cleared rather
    // than released one by one.
    _mod = Mod::yok;
    _sutun = nullptr;
    _ust = _yanlis = _alan = _taban = _bant = _kart = _seritSatiri = _emote = nullptr;
    _katmanlar = nullptr;
    _tabanTuru = Taban::yok;
    // Clearing the ids forces the band and card to be recreated if they are still wanted.
    _bantKimligi.reset();
    _kartKimligi.reset();
    _yanlisListesi.clear();
}

void OyunEkrani::_govdeyiKur()
{
    if (_mod == Mod::hata) {
        auto* e = sayfa::etiket(QStringLiteral("Hata: ") + *_hata, tema::yazi(20, QColor::fromRgba(tema::kirmizi)),
                                Qt::AlignHCenter);
        e->setObjectName(QStringLiteral("oyunHatasi"));
        _govdeOgesi = e;
        _govde->addWidget(e);
        return;
    }
    if (_mod == Mod::yukleniyor) {
        auto* kutu = new QWidget;
        kutu->setObjectName(QStringLiteral("oyunYukleniyor"));
        auto* y = new QVBoxLayout(kutu);
        auto* cubuk = new QProgressBar;
        // A 0..0 range makes QProgressBar show a busy indicator instead of a value.
        cubuk->setRange(0, 0);
        cubuk->setTextVisible(false);
        cubuk->setFixedSize(160, 6);
        y->addWidget(cubuk, 0, Qt::AlignCenter);
        _govdeOgesi = kutu;
        _govde->addWidget(kutu);
        return;
    }
    auto* sutun = new QWidget;
    sutun->setObjectName(QStringLiteral("oyunSutunu"));
    _sutun = new QVBoxLayout(sutun);
    _sutun->setContentsMargins(0, 0, 0, 0);
    _sutun->setSpacing(4);
    _alan = new QWidget;
    _alan->setObjectName(QStringLiteral("oyunAlani"));
    _katmanlar = new QStackedLayout(_alan);
    // StackAll shows every layer at once, so the band and card lie over the base.
    _katmanlar->setStackingMode(QStackedLayout::StackAll);
    _sutun->addWidget(_alan, 1);
    _govdeOgesi = sutun;
    _govde->addWidget(sutun);
}

void OyunEkrani::_oyunSutunuKur()
{
    _ustuKur();
    _yanlislariKur();
    _tabaniKur();
    _katmanlariKur();
    _altSatiriKur();
}

void OyunEkrani::_ustuKur()
{
    // The top bar drops its timer badge once the game is over.
    const bool bitti = _gorunum->bitti();
    // Rebuilt only on the first call or when the finished state flips; its callback is the top
    // bar's back action.
    if (_ust && _ustBitti == bitti)
        return;
    birak(_ust);
    _ustBitti = bitti;
    _ust = new Ust(*_gorunum, [this] {
        if (_gosteriliyor())
            Gezgin::bul(this)->belkiCikar();
    });
    // Index 0 keeps the top bar above the wrong list and the play area whatever order they were
    // created in.
    _sutun->insertWidget(0, _ust);
}

void OyunEkrani::_yanlislariKur()
{
    const QStringList liste = _gorunum->bitti() ? QStringList() : _gorunum->yl();
    // Skips when the list is unchanged and the widget's presence already matches it, e.g. an empty
    // list and no widget.
    if (liste == _yanlisListesi && (_yanlis != nullptr) == !liste.isEmpty())
        return;
    birak(_yanlis);
    _yanlisListesi = liste;
    if (liste.isEmpty())
        return;
    _yanlis = new YanlisSerit(liste);
    // Index 1 puts it right under the top bar, which _oyunSutunuKur builds before it.
    _sutun->insertWidget(1, _yanlis);
}

void OyunEkrani::_tabaniKur()
{
    OyunGorunumu& g = *_gorunum;
    // A running game shows the wheel while carkAktif, else the board; a finished game keeps the
    // board while the reactions still hold back the end, then shows the end view.
    Taban tur = Taban::bitis;
    if (!g.bitti())
        tur = g.carkAktif() ? Taban::cark : Taban::oyun;
    else if (_tepkiler->bitisBekliyor())
        tur = Taban::oyun;
    if (tur == _tabanTuru)
        return;
    birak(_taban);
    _tabanTuru = tur;
    switch (tur) {
    case Taban::cark:
        _taban = new CarkEkrani(g);
        break;
    case Taban::oyun:
        _taban = oyunGorunumu(g);
        break;
    case Taban::bitis: {
        // The end view gets a second board without the end animation when sonTahtaGosterilir
        // allows it; a joined device gets no replay action.
        QWidget* sonTahta = sonTahtaGosterilir(g) ? oyunGorunumu(g, false) : nullptr;
        std::function<void()> yeniden;
        if (!_katilimci)
            yeniden = [this] { yenidenOyna(); };
        _taban = new Bitis(g, sonTahta, std::move(yeniden), [this] { _cik(); });
        break;
    }
    case Taban::yok:
        return;
    }
    // Keeps a name the element set itself, otherwise names it oyunTabani.
    _taban->setObjectName(_taban->objectName().isEmpty() ? QStringLiteral("oyunTabani") : _taban->objectName());
    // Inserted at index 0 so the base stays under the overlays added later.
    _katmanlar->insertWidget(0, _taban);
    _taban->show();
}

void OyunEkrani::_katmanlariKur()
{
    OyunGorunumu& g = *_gorunum;
    const int n = int(g.oyuncular().size());
    auto gecerli = [&](std::optional<int> koltuk) {
        // A seat counts only inside the player list and while the game runs, so both overlays
        // vanish at the end.
        return koltuk && *koltuk >= 0 && *koltuk < n && !g.bitti();
    };

    const std::optional<int> bant =
        gecerli(_tepkiler->bantKoltuk()) ? std::optional(_tepkiler->bantSayac()) : std::nullopt;
    if (bant != _bantKimligi) {
        birak(_bant);
        _bantKimligi = bant;
        if (bant) {
            _bant = new SiraBandi(g, *_tepkiler->bantKoltuk());
            // Overlays let touches through to the board beneath.
            _bant->setAttribute(Qt::WA_TransparentForMouseEvents);
            _katmanlar->addWidget(_bant);
            _bant->show();
        }
    }
    const std::optional<int> kart =
        gecerli(_tepkiler->kartKoltuk()) ? std::optional(_tepkiler->kartSayac()) : std::nullopt;
    if (kart != _kartKimligi) {
        birak(_kart);
        _kartKimligi = kart;
        if (kart) {
            _kart = new SevincKarti(g, *_tepkiler->kartKoltuk(), _tepkiler->kartPoz(), _tepkiler->kartUzgun());
            _kart->setAttribute(Qt::WA_TransparentForMouseEvents);
            _katmanlar->addWidget(_kart);
            _kart->show();
        }
    }
    // The stack raises its current widget as others come and go.
    if (_bant)
        _bant->raise();
    if (_kart)
        _kart->raise();
}

void OyunEkrani::_altSatiriKur()
{
    OyunGorunumu& g = *_gorunum;
    if (!_seritSatiri) {
        _seritSatiri = new QWidget;
        _seritSatiri->setObjectName(QStringLiteral("oyuncuSatiri"));
        auto* satir = new QHBoxLayout(_seritSatiri);
        satir->setContentsMargins(0, 0, 0, 0);
        satir->setSpacing(8);
        satir->addWidget(new OyuncuSeridi(g), 1);
        _sutun->addWidget(_seritSatiri);
    }
    // The strip row is built once and kept; the emote button exists only while the game runs.
    const bool emoteVar = !g.bitti();
    if (emoteVar == (_emote != nullptr))
        return;
    if (!emoteVar) {
        birak(_emote);
        return;
    }
    _emote = new EmoteDugmesi(emoteGonderici(g));
    // The cast holds because _seritSatiri's layout is the QHBoxLayout made above.
    static_cast<QHBoxLayout*>(_seritSatiri->layout())->addWidget(_emote, 0, Qt::AlignVCenter);
}

// --- Exit question ------------------------------------------------------------

OyunCikisDialogu::OyunCikisDialogu(bool host, QWidget* ebeveyn)
    : KartliDialog(ebeveyn)
    , _vazgec(new QPushButton(QStringLiteral("Vazgeç")))
    , _cik(new QPushButton(QStringLiteral("Çık")))
{
    setObjectName(QStringLiteral("oyunCikisDialogu"));
    auto* baslik = new QLabel(QStringLiteral("Odadan çıkılsın mı?"));
    tema::uygula(baslik, tema::yazi(22));
    baslik->setWordWrap(true);
    auto* metin = new QLabel(host ? QStringLiteral("Oda kapanır, bağlı oyuncular düşer ve oyun biter.")
                                  : QStringLiteral("Oyundan ve odadan ayrılırsın."));
    tema::uygula(metin, tema::yazi(16));
    metin->setWordWrap(true);
    tema::uygula(_vazgec, tema::yazi(18));
    tema::uygula(_cik, tema::yazi(18, QColor::fromRgba(tema::kirmizi)));
    for (auto* b : {_vazgec, _cik})
        b->setFlat(true);
    kartiDoldur({baslik, metin}, _vazgec, _cik);
    connect(_vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_cik, &QPushButton::clicked, this, &QDialog::accept);
}

QMargins OyunEkrani::klavyeKenari(int klavyeYuksekligi, bool gorunumYerAcar)
{
    QMargins kenar = sayfa::icBosluk;
    // Adds the keyboard height to the bottom margin unless the view makes room itself, e.g. a
    // 300-pixel keyboard adds 300 to icBosluk's bottom.
    if (klavyeYuksekligi > 0 && !gorunumYerAcar)
        kenar.setBottom(kenar.bottom() + klavyeYuksekligi);
    return kenar;
}

void OyunEkrani::_klavyeyeYerAc()
{
    const QInputMethod* giris = QGuiApplication::inputMethod();
    // A hidden keyboard counts as height 0, which restores the plain margins.
    const int yukseklik = giris->isVisible() ? qRound(giris->keyboardRectangle().height()) : 0;
    const gorunum_kaydi::Kayit* kayit = _gorunum ? gorunum_kaydi::bul(_gorunum->oyunKodu()) : nullptr;
    // Only a view whose table entry says so makes room itself, and only in landscape, when the
    // page is wider than it is tall.
    const bool gorunumYerAcar = kayit && kayit->yatayKlavyeyeYerAcar && width() > height();
    _govde->setContentsMargins(klavyeKenari(yukseklik, gorunumYerAcar));
}
