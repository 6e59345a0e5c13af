/*
 * Builds the join page. Rooms the scanner finds appear as tappable cards, and there are fold-out
 * sections for a pasted room link and for a typed address, plus a status box. Text edits and
 * client state changes both go through yenile, which shows the connecting or error text and
 * enables the inputs to match. Connections run through the shared OdaIstemcisi. durumDegisti
 * replaces the page with the room screen once connected, or asks for a password on a later turn.
 * The destructor leaves the room unless the page has already passed to that room screen.
 */
#include "ekranlar/lobi/katil_ekrani.h"

#include "ag/oda_istemcisi.h"
#include "ag/oda_qr.h"
#include "ag/oda_tarayici.h"
#include "ekranlar/kabuk/mesaj_cubugu.h"
#include "ekranlar/lobi/oda_ekrani.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "tema/ogeler/cizgi_kutu.h"
#include "tema/ogeler/gezgin.h"
#include "tema/stil/kagit_cizimleri.h"
#include "tema/ogeler/kalem_buton.h"
#include "tema/ogeler/metin_sorusu.h"
#include "tema/ogeler/ust_bant.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

namespace {

using Durum = OdaIstemcisi::BaglantiDurumu;

// The body column grows no wider than this and is centred in wider windows.
constexpr int icerikGenisligi = 760;
// The longest allowed dot-separated part of a device name.
constexpr int etiketSiniri = 63;
// Outline width of the input fields, thicker than the default card line.
constexpr qreal alanCizgisi = 3;


// A room found on the network: icon, name, address, seats and lock.
class OdaKarti : public QAbstractButton {
public:
    OdaKarti(const OdaBilgisi& oda, std::function<void()> eylem)
    {
        setObjectName(QStringLiteral("oda:") + oda.ip);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Every click runs eylem; the child labels ignore the mouse, so a tap anywhere on the card
        // is a click.
        connect(this, &QAbstractButton::clicked, this, std::move(eylem));

        auto* ikon = sayfa::etiket(QStringLiteral("🏠"), tema::yazi(30));
        auto* ad = sayfa::etiket(oda.ad, tema::yazi(24));
        ad->setObjectName(QStringLiteral("odaAdi"));
        auto* ip = sayfa::etiket(oda.ip, tema::yazi(15, sayfa::gri()));
        auto* metinler = new QVBoxLayout;
        metinler->setSpacing(0);
        metinler->addWidget(ad);
        metinler->addWidget(ip);
        auto* satir = new QHBoxLayout(this);
        // The inner padding clears the drawn outline plus 12 px on each side.
        const int ic = int(kutuCizgisi) + 12;
        satir->setContentsMargins(ic, 8, ic, 8);
        satir->setSpacing(12);
        satir->addWidget(ikon);
        satir->addLayout(metinler, 1);
        // The seat count is shown only when n is zero or more; a negative n leaves it out.
        if (oda.n >= 0) {
            auto* kisi = sayfa::etiket(QString::number(oda.n) + QStringLiteral(" kişi"), tema::yazi(18));
            kisi->setObjectName(QStringLiteral("kisi"));
            satir->addWidget(kisi);
        }
        auto* kilit = sayfa::etiket(oda.sifreli ? QStringLiteral("🔒") : QStringLiteral("🔓"), tema::yazi(24));
        // The lock icon and the object name both follow sifreli, so the two cannot disagree.
        kilit->setObjectName(oda.sifreli ? QStringLiteral("kilitli") : QStringLiteral("acik"));
        satir->addWidget(kilit);
        // The labels leave the taps to the card.
        for (QWidget* w : findChildren<QWidget*>())
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        cizgiKutuCiz(p, QRectF(rect()), QColor::fromRgba(tema::kartBeyazi));
    }
};

// A field on white with a 3 px ink outline.
class AlanCercevesi : public QWidget {
public:
    explicit AlanCercevesi(QLineEdit* alan)
    {
        // Frame off and a transparent base, so only the outline that paintEvent draws frames the
        // field.
        alan->setFrame(false);
        QPalette p = alan->palette();
        p.setColor(QPalette::Base, Qt::transparent);
        alan->setPalette(p);
        tema::uygula(alan, tema::yazi(20));
        auto* yerlesim = new QVBoxLayout(this);
        yerlesim->setContentsMargins(12, 4, 12, 4);
        yerlesim->addWidget(alan);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // A white box with the standard corners and the 3 px outline.
        cizgiKutuCiz(p, QRectF(rect()), Qt::white, kutuKoseleri, alanCizgisi);
    }
};

// The head of a fold-out section: an arrow and the title; a tap opens or
// closes the body below it.
class BolumBasligi : public QAbstractButton {
public:
    BolumBasligi(const QString& baslik, QWidget* govde)
    {
        setText(baslik);
        // Checked means open: the toggled signal below drives the body's visibility.
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        tema::uygula(this, tema::yazi(20));
        // The body starts hidden to match the unchecked head, and toggled keeps the two in step
        // afterwards.
        govde->setVisible(false);
        connect(this, &QAbstractButton::toggled, govde, &QWidget::setVisible);
    }

    QSize sizeHint() const override
    {
        // The 40 px beyond the text leave room for the chevron, since the text starts 28 px in,
        // plus some on the right.
        return {fontMetrics().horizontalAdvance(text()) + 40, fontMetrics().height() + 12};
    }
    // The head may shrink to 40 px, but never below its own height.
    QSize minimumSizeHint() const override { return {40, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal orta = height() / 2.0;
        // A filled chevron: right when closed, down when open.
        QPolygonF ok;
        // With a height of 40 the middle is 20: the open chevron's points are (6,16), (18,16) and
        // (12,24), a triangle pointing down.
        if (isChecked())
            ok << QPointF(6, orta - 4) << QPointF(18, orta - 4) << QPointF(12, orta + 4);
        else
            ok << QPointF(8, orta - 6) << QPointF(16, orta) << QPointF(8, orta + 6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(tema::murekkep));
        p.drawPolygon(ok);
        p.setPen(QColor::fromRgba(tema::murekkep));
        p.setFont(font());
        // The title starts 28 px in, right of the chevron.
        p.drawText(rect().adjusted(28, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text());
    }
};

// True for any text of digits and dots only, for example "1..2". Such text then goes through the
// IPv4 rules alone.
bool ipv4Gibi(const QString& adres)
{
    for (const QChar c : adres) {
        if (!c.isDigit() && c != QLatin1Char('.'))
            return false;
    }
    return true;
}

// Dotted decimal, four numbers 0..255 without leading zeros: what a reader
// takes for decimal must not be read as octal on the way to the socket.
QString ipv4Hatasi(const QString& adres)
{
    const QStringList parcalar = adres.split(QLatin1Char('.'));
    const QString ornek = QStringLiteral("IP adresi noktayla ayrılmış dört sayıdır (0–255), örn. 192.168.1.21.");
    // "10.0.1" splits into three parts and gets the general example message.
    if (parcalar.size() != 4)
        return ornek;
    for (const QString& parca : parcalar) {
        // The length test comes before toInt, so "1234" fails on length and "256" fails on value.
        // An empty part, as in "1..2.3", fails here too.
        if (parca.isEmpty() || parca.size() > 3 || parca.toInt() > 255)
            return ornek;
        // A lone "0" passes; "010" gets the leading-zero message instead.
        if (parca.size() > 1 && parca.front() == QLatin1Char('0'))
            return QStringLiteral("IP adresindeki sayılar 0 ile başlamaz (010 değil 10 yaz).");
    }
    return {};
}

}  // namespace

// Returns an empty string for an acceptable address, or else the first problem as a message. The
// checks run in order: empty, length, each character, then either the IPv4 rules or the name
// rules, and last how QUrl reads the result.
QString KatilEkrani::adresHatasi(const QString& adres)
{
    if (adres.isEmpty())
        return QStringLiteral("Bir IP adresi ya da cihaz adı yaz.");
    if (adres.size() > adresSiniri)
        return QStringLiteral("Adres çok uzun.");
    for (const QChar c : adres) {
        if (c.isSpace())
            return QStringLiteral("Adreste boşluk olamaz.");
        // Any colon is refused, since the port is always odaPortu.
        if (c == QLatin1Char(':'))
            return QStringLiteral("Adrese port yazılmaz: oda hep %1 portunda aranır.")
                .arg(odaPortu);
        // Only ASCII letters, digits, hyphen and dot pass; a character such as "ş" is named in the
        // message.
        const bool uygun = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || c == QLatin1Char('-') || c == QLatin1Char('.');
        if (!uygun)
            return QStringLiteral("Adreste yalnız a–z harfleri, rakamlar, tire (-) ve nokta (.) olabilir; “%1” olamaz.")
                .arg(c);
    }
    // Text made only of digits and dots gets the IPv4 answer and skips the name rules.
    if (ipv4Gibi(adres))
        return ipv4Hatasi(adres);
    for (const QString& etiket : adres.split(QLatin1Char('.'))) {
        // ".a", "a." and "a..b" each produce an empty part.
        if (etiket.isEmpty())
            return QStringLiteral("Adreste iki nokta arası boş kalamaz; adres nokta ile başlayıp bitemez.");
        if (etiket.size() > etiketSiniri)
            return QStringLiteral("Adresin noktalar arasındaki bir parçası %1 karakterden uzun olamaz.").arg(etiketSiniri);
        if (etiket.front() == QLatin1Char('-') || etiket.back() == QLatin1Char('-'))
            return QStringLiteral("Adresin bir parçası tire (-) ile başlayıp bitemez.");
    }
    // A name the URL reads as a number ("0x7f000001") would reach another host.
    const QUrl url(QStringLiteral("ws://%1:%2/ws").arg(adres).arg(odaPortu));
    // QUrl lowercases the host, so only a host it rewrites some other way differs from the
    // lowercased input and is refused.
    if (!url.isValid() || url.host() != adres.toLower())
        return QStringLiteral("Bu adres bir IP adresi gibi okunuyor ama geçersiz; örn. 192.168.1.21.");
    return {};
}

KatilEkrani::KatilEkrani(QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _tarayici(std::make_unique<OdaTarayici>())
    , _ipKutusu(new QLineEdit)
    , _baglantiKutusu(new QLineEdit)
    , _hedefPort(odaPortu)
{
    setObjectName(QStringLiteral("katilEkrani"));

    // Shown while the scanner has found no room; odalariKur toggles it.
    _aramaSatiri = sayfa::etiket(
        QStringLiteral("Oda aranıyor… Oda kuran kişinin odası burada kendiliğinden görünür."), tema::yazi(18, sayfa::gri()));
    _aramaSatiri->setObjectName(QStringLiteral("aramaSatiri"));
    auto* odalar = new QWidget;
    _odaListesi = new QVBoxLayout(odalar);
    _odaListesi->setContentsMargins(0, 0, 0, 0);
    _odaListesi->setSpacing(10);

    _durumMetni = sayfa::etiket(QString(), tema::yazi(18));
    _durumMetni->setObjectName(QStringLiteral("durumMetni"));
    // The status box's fill changes with the state in yenile, and the box is hidden when there is
    // no text.
    _durumKutusu = new CizgiKutu(_durumMetni, QColor::fromRgba(tema::soluk), QMarginsF(12, 8, 12, 8));
    _durumKutusu->setObjectName(QStringLiteral("durumKutusu"));

    // The pasted room link.
    _baglantiKutusu->setObjectName(QStringLiteral("baglantiKutusu"));
    _baglantiKutusu->setPlaceholderText(QStringLiteral("kovirta://oda?..."));
    auto* yapistir = sayfa::buton(QStringLiteral("Yapıştır"), sayfa::beyaz, 20);
    // Only non-empty clipboard text replaces the field. The change then reaches yenile through
    // textChanged.
    yapistir->eylemAyarla([this] {
        const QString metin = QGuiApplication::clipboard()->text();
        if (!metin.isEmpty())
            _baglantiKutusu->setText(metin);
    });
    _katilButonu = sayfa::buton(QStringLiteral("Katıl"), tema::tohum, 20);
    auto* qrButonlar = new QHBoxLayout;
    qrButonlar->setSpacing(12);
    qrButonlar->addWidget(yapistir);
    qrButonlar->addWidget(_katilButonu);
    auto* qrGovde = new QWidget;
    auto* qrYerlesim = new QVBoxLayout(qrGovde);
    qrYerlesim->setContentsMargins(0, 4, 4, 8);
    qrYerlesim->setSpacing(12);
    qrYerlesim->addWidget(new AlanCercevesi(_baglantiKutusu));
    qrYerlesim->addLayout(qrButonlar);
    auto* qrBasligi = new BolumBasligi(QStringLiteral("QR bağlantısını yapıştır"), qrGovde);
    qrBasligi->setObjectName(QStringLiteral("qrBolumu"));

    // The typed address.
    _ipKutusu->setObjectName(QStringLiteral("ipKutusu"));
    _ipKutusu->setPlaceholderText(QStringLiteral("örn. 192.168.1.21"));
    _ipKutusu->setInputMethodHints(Qt::ImhPreferNumbers);
    // One character beyond the limit is allowed, so adresHatasi can report an address as too long.
    _ipKutusu->setMaxLength(adresSiniri + 1);
    _baglanButonu = sayfa::buton(QStringLiteral("Bağlan"), tema::tohum, 20);
    auto* ipGovde = new QWidget;
    auto* ipYerlesim = new QVBoxLayout(ipGovde);
    ipYerlesim->setContentsMargins(0, 4, 4, 8);
    ipYerlesim->setSpacing(12);
    ipYerlesim->addWidget(new AlanCercevesi(_ipKutusu));
    ipYerlesim->addWidget(_baglanButonu);
    auto* ipBasligi = new BolumBasligi(QStringLiteral("Oda görünmüyor mu? IP ile bağlan"), ipGovde);
    ipBasligi->setObjectName(QStringLiteral("ipBolumu"));

    auto* govde = new QWidget;
    govde->setMaximumWidth(icerikGenisligi);
    auto* yerlesim = new QVBoxLayout(govde);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->setSpacing(12);
    yerlesim->addWidget(sayfa::etiket(QStringLiteral("Odaya katıl"), tema::baslikYazi(34)));
    yerlesim->addWidget(sayfa::etiket(QStringLiteral("Aynı Wi-Fi'deki odalar"), tema::yazi(22)));
    yerlesim->addWidget(_aramaSatiri);
    yerlesim->addWidget(odalar);
    yerlesim->addWidget(_durumKutusu);
    yerlesim->addSpacing(6);
    yerlesim->addWidget(qrBasligi);
    yerlesim->addWidget(qrGovde);
    yerlesim->addWidget(ipBasligi);
    yerlesim->addWidget(ipGovde);

    auto* icerik = new QWidget;
    auto* sayfaYerlesimi = new QVBoxLayout(icerik);
    sayfaYerlesimi->setContentsMargins(sayfa::icBosluk);
    sayfaYerlesimi->setSpacing(12);
    sayfaYerlesimi->addWidget(new UstBant);
    // At most icerikGenisligi wide, in the middle of a wide window.
    auto* orta = new QHBoxLayout;
    orta->addStretch(1);
    // Stretches of 1, 100 and 1 give the body nearly all the width until it reaches
    // icerikGenisligi; the two side stretches then share the rest and centre it.
    orta->addWidget(govde, 100);
    orta->addStretch(1);
    sayfaYerlesimi->addLayout(orta);
    sayfaYerlesimi->addStretch();
    sayfa::kagidaKoy(this, sayfa::kaydirmaAlani(icerik));

    // Both fields re-run yenile on each edit, so their buttons follow whether the trimmed text is
    // empty.
    connect(_baglantiKutusu, &QLineEdit::textChanged, this, [this] { yenile(); });
    connect(_ipKutusu, &QLineEdit::textChanged, this, [this] { yenile(); });
    _katilButonu->eylemAyarla([this] { qrIleKatil(_baglantiKutusu->text()); });
    _baglanButonu->eylemAyarla([this] { adresleBaglan(); });

    // Each scanner report rebuilds the cards through odalariKur.
    _tarayici->dinle(this, [this] { odalariKur(); });
    // The connection is kept so that the destructor can cut it.
    _istemciDinleyici = OdaIstemcisi::ben().dinle(this, [this] { durumDegisti(); });
    _tarayici->baslat();
    // Builds the cards and the state once at the start, so the page shows the client's current
    // state before any notification arrives.
    odalariKur();
    yenile();
}

KatilEkrani::~KatilEkrani()
{
    // Cut first, so the state changes from ayril below no longer reach durumDegisti on a page
    // being destroyed.
    disconnect(_istemciDinleyici);
    _tarayici->dispose();
    // A prompt still open asked for this page: it goes with it, unanswered.
    delete _soru.data();
    // Once the page has passed to the room screen, the connection belongs to that screen and is
    // kept.
    if (!_gecti)
        OdaIstemcisi::ben().ayril();
}

bool KatilEkrani::baglaniyor() const
{
    return OdaIstemcisi::ben().durum() == Durum::baglaniyor;
}

void KatilEkrani::yenile()
{
    const OdaIstemcisi& istemci = OdaIstemcisi::ben();
    // While connecting, both fields and both buttons are disabled.
    const bool bekliyor = baglaniyor();
    QString metin;
    QRgb renk = tema::soluk;
    if (bekliyor) {
        metin = QStringLiteral("Bağlanılıyor…");
    } else if (istemci.durum() == Durum::reddedildi || istemci.durum() == Durum::koptu) {
        metin = istemci.mesaj();
        renk = sayfa::acikKirmizi;
    }
    _durumMetni->setText(metin);
    _durumKutusu->renkAyarla(QColor::fromRgba(renk));
    _durumKutusu->setVisible(!metin.isEmpty());

    _baglantiKutusu->setEnabled(!bekliyor);
    _ipKutusu->setEnabled(!bekliyor);
    // Text that is only whitespace counts as empty and leaves the button disabled.
    _katilButonu->setEnabled(!bekliyor && !_baglantiKutusu->text().trimmed().isEmpty());
    _baglanButonu->setEnabled(!bekliyor && !_ipKutusu->text().trimmed().isEmpty());
}

void KatilEkrani::odalariKur()
{
    const QList<OdaBilgisi> odalar = _tarayici->odalar();
    // The search line follows emptiness even when the list is unchanged.
    _aramaSatiri->setVisible(odalar.isEmpty());
    // An unchanged list keeps the cards as they are instead of deleting and rebuilding them.
    if (odalar == _gosterilen)
        return;
    _gosterilen = odalar;
    sayfa::bosalt(_odaListesi);
    for (const OdaBilgisi& oda : odalar) {
        // The address and port are copied into each card's action. A tap while connecting does
        // nothing.
        _odaListesi->addWidget(new OdaKarti(oda, [this, ip = oda.ip, port = oda.port] {
            if (!baglaniyor())
                baglan(ip, port);
        }));
    }
}

void KatilEkrani::baglan(const QString& host, int port)
{
    // Focus leaves the current field before the client starts connecting.
    if (QWidget* odak = focusWidget())
        odak->clearFocus();
    // The target is stored so that a password answer in sifreSor reconnects to the same host and
    // port.
    _hedefHost = host;
    _hedefPort = port;
    OdaIstemcisi::ben().baglan(host, port);
}

void KatilEkrani::adresleBaglan()
{
    const QString adres = _ipKutusu->text().trimmed();
    if (const QString hata = adresHatasi(adres); !hata.isEmpty()) {
        // gizle cancels the previous bar's timer before goster shows this warning for
        // uyariSuresiMs.
        MesajCubugu::gizle(this);
        MesajCubugu::goster(this, hata, uyariSuresiMs);
        return;
    }
    // The port comes from yazilanAdresPortu when one is set, otherwise odaPortu.
    baglan(adres, yazilanAdresPortu ? yazilanAdresPortu() : odaPortu);
}

void KatilEkrani::qrIleKatil(const QString& metin)
{
    const auto qr = OdaQr::coz(metin);
    // Text that OdaQr::coz cannot read gets the invalid-link warning, and no connection starts.
    if (!qr) {
        MesajCubugu::gizle(this);
        MesajCubugu::goster(this, gecersizBaglanti, uyariSuresiMs);
        return;
    }
    if (QWidget* odak = focusWidget())
        odak->clearFocus();
    // The link's first listed address and its port become the target that a password retry
    // reconnects to.
    _hedefHost = qr->ipler.first();
    _hedefPort = qr->p;
    // The states tell the outcome; the answer itself is not needed.
    OdaIstemcisi::ben().baglanQr(*qr);
}

void KatilEkrani::durumDegisti()
{
    // Ignored once the page has moved on to the room screen, or after it has left its navigator.
    if (_gecti || !sayfa::halaYiginda(QPointer<QWidget>(this)))
        return;
    // The status box and inputs are updated before any state-specific step.
    yenile();
    const OdaIstemcisi& istemci = OdaIstemcisi::ben();
    switch (istemci.durum()) {
    case Durum::bagli:
        // Set before the page is replaced, so later notifications are ignored and the destructor
        // keeps the connection.
        _gecti = true;
        Gezgin::bul(this)->degistir(new OdaEkrani);
        break;
    case Durum::sifreGerekli:
        // Not inside the client's notification: it may notify again this turn.
        _sonraki.birKez(0, [this] { sifreSor(false); });
        break;
    case Durum::reddedildi:
        // Only a refusal for a wrong password asks again, with the "try again" title; other
        // refusals just show their message.
        if (istemci.mesaj() == sifreYanlis)
            _sonraki.birKez(0, [this] { sifreSor(true); });
        break;
    case Durum::bosta:
    case Durum::baglaniyor:
    case Durum::yenidenBaglaniyor:
    case Durum::koptu:
        break;
    }
}

void KatilEkrani::sifreSor(bool yanlis)
{
    // A second request while a prompt is open does nothing, so one state change cannot stack
    // prompts.
    if (_soruyor || !sayfa::halaYiginda(QPointer<QWidget>(this)))
        return;
    _soruyor = true;
    // The callback holds a guarded pointer, so a page deleted before the answer comes is detected.
    const QPointer<QWidget> ben(this);
    const QString baslik = yanlis ? QStringLiteral("Şifre yanlış, tekrar dene") : QStringLiteral("Oda şifresi");
    // Kept in _soru, so the destructor can delete a prompt that is still open.
    _soru = MetinSorusu::sor(this, baslik, [ben](std::optional<QString> cevap) {
        // Answered after the page left: nothing changes.
        if (!sayfa::halaYiginda(ben))
            return;
        auto* ekran = static_cast<KatilEkrani*>(ben.data());
        ekran->_soruyor = false;
        OdaIstemcisi& istemci = OdaIstemcisi::ben();
        // A non-empty answer reconnects to the stored target with it as the password. An empty or
        // cancelled answer leaves the room.
        if (cevap && !cevap->isEmpty())
            istemci.baglan(ekran->_hedefHost, ekran->_hedefPort, std::nullopt, *cevap);
        else
            istemci.ayril();
    });
}
