/*
 * Builds the network test page: a status card, a log heading with a clear button and a read-only
 * log box, stacked under the top band. The constructor subscribes to the room host, the room
 * client, the network log and the session, and each change they announce runs yenile. yenile
 * rebuilds the status text from those singletons every time, but reloads the log only when its
 * lines differ from the copy last shown. The connections are kept in _dinlemeler so the destructor
 * can cut them.
 */
#include "ekranlar/ayarlar/ag_test_ekrani.h"

#include "ag/ag_gunlugu.h"
#include "ag/oda_istemcisi.h"
#include "ag/oda_sunucusu.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "tema/ogeler/cizgi_kutu.h"
#include "tema/ogeler/ust_bant.h"
#include "uygulama/oturum.h"
#include "yayin/kare_sunucusu.h"
#include "yayin/yayin_servisi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {


}  // namespace

AgTestEkrani::AgTestEkrani(QWidget* ebeveyn)
    : QWidget(ebeveyn)
{
    setObjectName(QStringLiteral("agTestEkrani"));

    _durum = sayfa::etiket({}, tema::yazi(18));
    _durum->setObjectName(QStringLiteral("durum"));
    _durum->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* temizle = sayfa::metinButonu(QStringLiteral("Temizle"));
    temizle->setObjectName(QStringLiteral("Temizle"));
    // The button only empties the shared log; the box follows because the page listens to the log,
    // not because of this click.
    connect(temizle, &QPushButton::clicked, this, [] { AgGunlugu::ben().temizle(); });
    auto* baslik = new QHBoxLayout;
    baslik->addWidget(sayfa::etiket(QStringLiteral("Günlük"), tema::baslikYazi(26)), 1);
    baslik->addWidget(temizle);

    // The log scrolls inside its box; the text can be selected and copied.
    _gunluk = new QPlainTextEdit;
    _gunluk->setObjectName(QStringLiteral("gunluk"));
    _gunluk->setReadOnly(true);
    _gunluk->setFrameShape(QFrame::NoFrame);
    _gunluk->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tema::uygula(_gunluk, tema::yazi(14));
    QPalette palet = _gunluk->palette();
    // A transparent base and a viewport that does not fill itself let the box drawn by CizgiKutu
    // show behind the text.
    palet.setColor(QPalette::Base, Qt::transparent);
    _gunluk->setPalette(palet);
    _gunluk->viewport()->setAutoFillBackground(false);
    auto* gunlukKutusu = new CizgiKutu(_gunluk, QColor::fromRgba(tema::kartBeyazi), QMarginsF(10, 8, 6, 8));

    QVBoxLayout* yerlesim = sayfa::kagittaSutun(this);
    yerlesim->addWidget(new UstBant);
    yerlesim->addWidget(sayfa::etiket(QStringLiteral("Ağ testi"), tema::baslikYazi(34)));
    yerlesim->addWidget(sayfa::kart(_durum));
    yerlesim->addLayout(baslik);
    yerlesim->addWidget(gunlukKutusu, 1);

    // Each source's dinle hands back a connection; storing it lets the destructor disconnect it.
    const auto dinle = [this](DegisimBildirici& kaynak) {
        _dinlemeler.push_back(kaynak.dinle(this, [this] { yenile(); }));
    };
    dinle(OdaSunucusu::ben());
    dinle(OdaIstemcisi::ben());
    dinle(AgGunlugu::ben());
    dinle(Oturum::ben());
    // The first fill, so the page shows the current state before any change is announced.
    yenile();
}

AgTestEkrani::~AgTestEkrani()
{
    // Cuts every stored connection, so the singletons stop calling yenile on this page.
    for (const auto& d : _dinlemeler)
        disconnect(d);
}

QString AgTestEkrani::durum() const
{
    return _durum->text();
}

QString AgTestEkrani::durumMetni()
{
    const OdaSunucusu& sunucu = OdaSunucusu::ben();
    const KareSunucusu& http = YayinServisi::ben().kareSunucusu;
    const OdaIstemcisi& istemci = OdaIstemcisi::ben();
    // A missing IP or port is shown as yokIsareti, so the line always has the form "Sunucu: AÇIK ·
    // ip:port".
    const std::optional<quint16> port = http.port();

    QString m = QStringLiteral("Sunucu: ") + (sunucu.acik() ? QStringLiteral("AÇIK") : QStringLiteral("kapalı"))
                + QStringLiteral(" · ") + http.ip.value_or(sayfa::yokIsareti) + QLatin1Char(':')
                + (port ? QString::number(*port) : sayfa::yokIsareti);
    m += QStringLiteral("\nOda: ")
         + (Oturum::ben().sifre.isEmpty() ? QStringLiteral("şifresiz") : QStringLiteral("şifreli"));
    m += QStringLiteral("\nBağlı cihaz: ") + QString::number(sunucu.baglantiSayisi());
    for (const OdaSunucusu::BaglantiBilgisi& b : sunucu.baglantiBilgisi()) {
        m += QStringLiteral("\n  • ") + b.ad + QLatin1Char(' ') + b.adres + QLatin1Char(' ');
        // A negative delay means none is known; the device's line then ends after its address.
        if (b.gecikme >= 0)
            m += QString::number(b.gecikme) + QStringLiteral(" ms");
    }
    m += QStringLiteral("\nİstemci: ") + OdaIstemcisi::durumMetni(istemci.durum());
    if (!istemci.mesaj().isEmpty())
        m += QStringLiteral(" (") + istemci.mesaj() + QLatin1Char(')');
    // The client's delay is added only when it is zero or more, as for each device above.
    if (istemci.gecikme() >= 0)
        m += QStringLiteral(" · ") + QString::number(istemci.gecikme()) + QStringLiteral(" ms");
    return m;
}

void AgTestEkrani::yenile()
{
    _durum->setText(durumMetni());

    const QStringList& satirlar = AgGunlugu::ben().satirlar();
    // An unchanged log is not reloaded, so a status-only change leaves the view's scroll position
    // and selection alone.
    if (satirlar == _gosterilen)
        return;
    _gosterilen = satirlar;
    // The newest line is at the bottom, and so is the view, unless it was
    // scrolled up to read.
    QScrollBar* cubuk = _gunluk->verticalScrollBar();
    // Read before setPlainText resets the bar: at value 40 of maximum 40 the view follows the new
    // maximum, at 10 of 40 it returns to 10.
    const bool altta = cubuk->value() == cubuk->maximum();
    const int konum = cubuk->value();
    _gunluk->setPlainText(satirlar.join(QLatin1Char('\n')));
    cubuk->setValue(altta ? cubuk->maximum() : konum);
}
