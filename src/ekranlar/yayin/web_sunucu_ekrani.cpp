/*
 * Starts the host's HTTP server from a page and shows the landing address as selectable text and
 * as an optional QR code, with share and copy actions and the phone-silence switch. The
 * constructor builds the column, subscribes to the casting service so every change calls _yenile,
 * and defers _baslat to the next event-loop turn. _baslat starts the server and asks for a
 * background request under one key, which _kapat releases before taking the page off its
 * navigator. All visible state is recomputed in _yenile; the handlers only change a flag or _bilgi
 * and then call it.
 */
#include "ekranlar/yayin/web_sunucu_ekrani.h"

#include "ag/arka_plan.h"
#include "ag/yerel_kanal.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "ortak/ses.h"
#include "tema/ogeler/cizgi_kutu.h"
#include "tema/ogeler/gezgin.h"
#include "tema/ogeler/kalem_buton.h"
#include "tema/ogeler/ust_bant.h"
#include "tv/tv_kare_uretici.h"
#include "yayin/kare_sunucusu.h"
#include "yayin/yayin_servisi.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVariantMap>
#include <QVBoxLayout>

namespace {

// Maximum width in pixels of the body column; on wider windows the column stays this wide and is
// centred by the layout below.
constexpr int webSutunGenisligi = 640;

// _baslat asks for the background request and _kapat releases it under this key, so both must use
// the same value.
const QString arkaPlanAnahtari = QStringLiteral("web");

// Shown in the info line only when the share call fails and the page is still on its stack.
const QString paylasimHatasi = QStringLiteral("Paylaşım açılamadı; adresi kopyalayabilirsin.");

const QString yardim = QStringLiteral(
    "Bağlantıyı alan cihaz tarayıcıda iki seçenek görür:\n"
    "• Oyuncu olarak katıl: adını ve karakterini seçer, odaya girer, uygulama gibi oynar (oda kuramaz).\n"
    "• Ana ekran olarak kullan: oyunun herkese açık görünümünü büyük ekranda gösterir.\n"
    "\n"
    "Oyuncuların katılabilmesi için ana ekrandan \"Oda kur\"a bas. Cihazlar aynı Wi-Fi'de olmalı.");


}  // namespace

WebSunucuEkrani::WebSunucuEkrani(QWidget* ebeveyn)
    : QWidget(ebeveyn)
{
    setObjectName(QStringLiteral("webSunucuEkrani"));

    // The server's state, with the address to select.
    _durum = sayfa::etiket({}, tema::yazi(20));
    _durum->setObjectName(QStringLiteral("durum"));
    _adres = sayfa::etiket({}, sayfa::kalin(tema::yazi(22)));
    _adres->setObjectName(QStringLiteral("adres"));
    _adres->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* durumIcerik = new QWidget;
    auto* durumYerlesimi = new QVBoxLayout(durumIcerik);
    durumYerlesimi->setContentsMargins(0, 0, 0, 0);
    durumYerlesimi->setSpacing(2);
    durumYerlesimi->addWidget(_durum);
    durumYerlesimi->addWidget(_adres);
    _durumKutusu = new CizgiKutu(durumIcerik, QColor::fromRgba(tema::soluk), QMarginsF(14, 10, 14, 10));

    // The QR code, behind its button.
    _qrYazisi = sayfa::etiket(QStringLiteral("Kamerayla okut: bağlantı doğrudan tarayıcıda açılır"), tema::yazi(17, sayfa::gri()),
                              Qt::AlignHCenter);
    _qr = new sayfa::QrResmi(qrKenari, qrBoslugu);
    _qrDugmesi = sayfa::metinButonu(QStringLiteral("QR kodu göster"));
    _qrDugmesi->setObjectName(QStringLiteral("qrDugmesi"));
    // The click only flips the flag; _yenile applies the visibility and the button text.
    connect(_qrDugmesi, &QPushButton::clicked, this, [this] {
        _qrGoster = !_qrGoster;
        _yenile();
    });
    auto* qrIcerik = new QWidget;
    auto* qrYerlesimi = new QVBoxLayout(qrIcerik);
    qrYerlesimi->setContentsMargins(0, 0, 0, 0);
    qrYerlesimi->setSpacing(6);
    qrYerlesimi->addWidget(_qrYazisi);
    qrYerlesimi->addWidget(_qr, 0, Qt::AlignHCenter);
    qrYerlesimi->addWidget(_qrDugmesi, 0, Qt::AlignHCenter);
    _qrKarti = sayfa::kart(qrIcerik);
    _qrKarti->setObjectName(QStringLiteral("qrKarti"));

    _paylasDugmesi = sayfa::buton(QStringLiteral("Paylaş (mesajlaşma uygulamasıyla)"), tema::tohum, 22);
    _kopyalaDugmesi = sayfa::buton(QStringLiteral("Adresi kopyala"), sayfa::acikMavi, 22);
    // Builds one handler per button: the green button, shown while the phone is silent, turns
    // silence off, and the white one turns it on. Each handler then refreshes, so the other button
    // takes its place.
    const auto sessizYap = [this](bool sessiz) {
        return [this, sessiz] {
            Ses::ben().telefonSessiz = sessiz;
            _yenile();
        };
    };
    _sessizAcik = sayfa::buton(QStringLiteral("Telefon sessiz (ses yalnız TV'de): AÇIK"), sayfa::yesil, 20,
                               sessizYap(false));
    _sessizKapali = sayfa::buton(QStringLiteral("Telefon sessiz (ses yalnız TV'de): KAPALI"), sayfa::beyaz, 20,
                                 sessizYap(true));
    _bilgiSatiri = sayfa::etiket({}, tema::yazi(18));
    _bilgiSatiri->setObjectName(QStringLiteral("bilgi"));

    auto* govde = new QWidget;
    govde->setMaximumWidth(webSutunGenisligi);
    govde->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* sutun = new QVBoxLayout(govde);
    sutun->setContentsMargins(0, 0, 0, 0);
    sutun->setSpacing(12);
    sutun->addWidget(sayfa::etiket(QStringLiteral("Web sunucusu"), tema::baslikYazi(34)));
    sutun->addWidget(_durumKutusu);
    sutun->addWidget(_qrKarti);
    sutun->addWidget(_paylasDugmesi);
    sutun->addWidget(_kopyalaDugmesi);
    sutun->addWidget(_sessizAcik);
    sutun->addWidget(_sessizKapali);
    sutun->addWidget(_bilgiSatiri);
    sutun->addWidget(sayfa::etiket(yardim, tema::yazi(16, sayfa::gri())));
    sutun->addWidget(sayfa::buton(QStringLiteral("Kapat"), sayfa::beyaz, 22, [this] { _kapat(); }));

    auto* icerik = new QWidget;
    auto* yerlesim = new QVBoxLayout(icerik);
    yerlesim->setContentsMargins(sayfa::icBosluk);
    yerlesim->setSpacing(12);
    yerlesim->addWidget(new UstBant);
    yerlesim->addWidget(govde, 0, Qt::AlignHCenter);
    yerlesim->addStretch();
    sayfa::kagidaKoy(this, sayfa::kaydirmaAlani(icerik));

    // The connection is kept so the destructor can disconnect it; after that, a service change no
    // longer reaches this page.
    _dinleme = YayinServisi::ben().dinle(this, [this] { _yenile(); });
    _yenile();
    // The server starts on the next turn, once the page is on its navigator.
    _baslangic.birKez(0, [this] { _baslat(); });
}

WebSunucuEkrani::~WebSunucuEkrani()
{
    // Only "Kapat" ends the background request: a page left by the back
    // button keeps the server announced as running.
    disconnect(_dinleme);
}

std::optional<QString> WebSunucuEkrani::adres()
{
    const KareSunucusu& sunucu = YayinServisi::ben().kareSunucusu;
    const std::optional<quint16> port = sunucu.port();
    if (!sunucu.ip || !port)
        return std::nullopt;
    return QStringLiteral("http://") + KareSunucusu::urlAdresi(*sunucu.ip) + QLatin1Char(':')
           + QString::number(*port) + QLatin1Char('/');
}

void WebSunucuEkrani::_baslat()
{
    // The QPointer lets the stack check detect a page that has since been deleted. The deferred
    // call returns early unless sayfa::halaYiginda still accepts the page.
    const QPointer<QWidget> ben(this);
    if (!sayfa::halaYiginda(ben))
        return;
    YayinServisi::ben().sunucuyuBaslat();
    // Inside this callback the TV frame producer starts whether or not the page remains; only the
    // refresh needs the page.
    ArkaPlan::iste(arkaPlanAnahtari, QStringLiteral("Web sunucusu açık"), [ben] {
        TvKareUretici::ben().baslat();
        if (sayfa::halaYiginda(ben))
            static_cast<WebSunucuEkrani*>(ben.data())->_yenile();
    });
}

void WebSunucuEkrani::_yenile()
{
    // Without an address the status reads "starting", and the address label and the QR card are
    // hidden.
    const std::optional<QString> a = adres();
    _durum->setText(a ? QStringLiteral("Sunucu açık") : QStringLiteral("Sunucu başlıyor…"));
    _adres->setVisible(a.has_value());
    _adres->setText(a.value_or(QString()));

    _qrKarti->setVisible(a.has_value());
    _qr->metinAyarla(a.value_or(QString()));
    // isVisibleTo(_qrKarti) ignores whether the card itself is hidden. Visibility therefore
    // changes, and geometry is re-requested, only when the QR's own state differs from _qrGoster,
    // not on every refresh while the card is hidden.
    if (_qr->isVisibleTo(_qrKarti) != _qrGoster) {
        _qrYazisi->setVisible(_qrGoster);
        _qr->setVisible(_qrGoster);
        // A fixed-size widget that hides asks no layout above it again.
        _qrKarti->updateGeometry();
    }
    _qrDugmesi->setText(_qrGoster ? QStringLiteral("QR kodunu gizle") : QStringLiteral("QR kodu göster"));

    // With no address both buttons get an empty action. _paylas and _kopyala still re-check
    // adres(), because the address can disappear between a refresh and a click.
    _paylasDugmesi->eylemAyarla(a ? std::function<void()>([this] { _paylas(); }) : std::function<void()>());
    _kopyalaDugmesi->eylemAyarla(a ? std::function<void()>([this] { _kopyala(); }) : std::function<void()>());

    const bool sessiz = Ses::ben().telefonSessiz;
    _sessizAcik->setVisible(sessiz);
    _sessizKapali->setVisible(!sessiz);

    // _bilgi stays until it is replaced; the line is hidden only while it is empty.
    _bilgiSatiri->setVisible(!_bilgi.isEmpty());
    _bilgiSatiri->setText(_bilgi);
}

void WebSunucuEkrani::_paylas()
{
    const std::optional<QString> a = adres();
    if (!a)
        return;
    const QPointer<QWidget> ben(this);
    const QVariantMap argumanlar{{QStringLiteral("metin"), QStringLiteral("Kovirta'e katıl (aynı Wi-Fi'de olmalısın): ") + *a}};
    // Only failures are handled: a successful share changes nothing. On failure the message is
    // stored only if the page is still on the stack.
    agKanali().cagir(QStringLiteral("paylas"), argumanlar, [ben](const KanalYaniti& yanit) {
        if (yanit.basarili() || !sayfa::halaYiginda(ben))
            return;
        auto* ekran = static_cast<WebSunucuEkrani*>(ben.data());
        ekran->_bilgi = paylasimHatasi;
        ekran->_yenile();
    });
}

void WebSunucuEkrani::_kopyala()
{
    const std::optional<QString> a = adres();
    if (!a)
        return;
    // The clipboard is set before the stack check, so the address is copied even when the
    // confirmation cannot be shown.
    QApplication::clipboard()->setText(*a);
    if (!sayfa::halaYiginda(QPointer<QWidget>(this)))
        return;
    _bilgi = QStringLiteral("Adres kopyalandı.");
    _yenile();
}

void WebSunucuEkrani::_kapat()
{
    const QPointer<QWidget> ben(this);
    // The page is removed from the navigator only after the release callback runs, and only if it
    // is the navigator's top, so another page above it is never removed instead.
    ArkaPlan::birak(arkaPlanAnahtari, [ben] {
        if (!sayfa::halaYiginda(ben))
            return;
        Gezgin* gezgin = Gezgin::bul(ben);
        if (gezgin && gezgin->ust() == ben)
            gezgin->cikar();
    });
}
