/*
 * The room page of a local-network game. The host sees a QR and link card, a password card, the
 * seat list and buttons for bots, TV broadcast and game choice; a joiner sees the host's room
 * name, the latency, the chosen game's summary and a ready toggle. The constructor builds one of
 * two headers and control columns by the session mode read once at construction, then subscribes
 * to the session, the room server, the room client and either the broadcast service (host) or the
 * game network (joiner), and every notification reruns yenile. Resizing moves the controls between
 * a right-hand scroll area and the left column. A joiner follows the host's games, pushing a game
 * page for each new remote game mirror.
 */
#include "ekranlar/lobi/oda_ekrani.h"

#include "ag/kesif.h"
#include "ag/oda_istemcisi.h"
#include "ag/oda_qr.h"
#include "ag/oda_sunucusu.h"
#include "ag/oyun_agi.h"
#include "ag/uzak_oyun.h"
#include "ekranlar/kabuk/mesaj_cubugu.h"
#include "ekranlar/oyun/oyun_ekrani.h"
#include "ekranlar/lobi/oyun_menu_ekrani.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "ekranlar/yayin/tv_yayin_ekrani.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "tema/ogeler/cizgi_kutu.h"
#include "tema/ogeler/gezgin.h"
#include "tema/ogeler/hareket_seridi.h"
#include "tema/ogeler/kalem_buton.h"
#include "tema/karakter/karakter_kutu.h"
#include "tema/boyayicilar/oyuncu_renkleri.h"
#include "tema/ogeler/ust_bant.h"
#include "uygulama/oturum.h"
#include "yayin/kare_sunucusu.h"
#include "yayin/yayin_servisi.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>

namespace {

using Durum = OdaIstemcisi::BaglantiDurumu;

// Gap between the left (header and seats) and right (controls) columns of the wide layout.
constexpr int odaGenisAra = 16;
constexpr int koltukAra = 4;
// Side of the QR image and the margin around it, both handed to QrResmi.
constexpr int qrKenari = 190;
constexpr int qrBoslugu = 10;
// Longest password the field accepts.
constexpr int sifreSiniri = 16;
// Both the minimum and the asked-for height of the seat scroll area, since KoltukAlani's size hint
// returns its minimum height.
constexpr int enAzKoltukYuksekligi = 144;


// Wraps a layout in a bare widget with zero margins, so a layout can be placed where a widget is
// needed and can take a stretch factor.
QWidget* bosKutu(QBoxLayout* yerlesim)
{
    auto* w = new QWidget;
    w->setLayout(yerlesim);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    return w;
}

// The page's content in its scroll area, exactly as high as its width needs
// (or the view, when that is more): the scroll area alone would size it by
// its hint at the hint's own width, or by the minimum hint, which counts
// every wrapped line at its narrowest; either squeezes a card or scrolls
// for nothing.
class SayfaGovdesi : public QWidget {
protected:
    bool event(QEvent* olay) override
    {
        // The base handler runs first so a pending layout request has been processed before the
        // height is measured.
        const bool sonuc = QWidget::event(olay);
        if (olay->type() == QEvent::LayoutRequest || olay->type() == QEvent::Resize)
            yuksekligiAyarla();
        return sonuc;
    }

private:
    // The width-for-height total includes the layout's margins and spacing; a zero result (no
    // width yet or nothing measured) is ignored so the page never collapses, and an unchanged
    // height is not set again.
    void yuksekligiAyarla()
    {
        if (!layout() || width() <= 0)
            return;
        const int h = layout()->totalHeightForWidth(width());
        if (h > 0 && h != minimumHeight())
            setMinimumHeight(h);
    }
};

// The seat list's scroll area. However many seats, it asks for no more than
// its minimum height: the page gives it what is left instead of scrolling
// for it.
class KoltukAlani : public QScrollArea {
public:
    // Resizable content tracks the viewport width, and with the horizontal bar off a long name is
    // elided by AdEtiketi rather than scrolled sideways.
    explicit KoltukAlani(QWidget* icerik)
    {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidget(icerik);
        // The card shows through.
        for (QWidget* w : {static_cast<QWidget*>(this), viewport(), icerik})
            w->setAutoFillBackground(false);
        setMinimumHeight(enAzKoltukYuksekligi);
    }
    // The extra height the seats get comes from their stretch factor of 1 in the left column, not
    // from this hint.
    QSize sizeHint() const override { return {QScrollArea::sizeHint().width(), minimumHeight()}; }
};

}  // namespace

// One seat of the list: the figure tile, the colour dot, the name, the
// host's remove button and the ready badge.
class OdaEkrani::Satir : public QWidget {
    // A 12 px dot in a player's colour with a 2 px ink ring.
    class RenkNoktasi : public QWidget {
    public:
        // The 2 px pen is centred on the circle's edge and reaches 1 px outside it, so the 12 px
        // circle at offset 2 spans 1 to 15 and fits the 16 px widget.
        RenkNoktasi() { setFixedSize(16, 16); }
        void renkAyarla(QRgb renk)
        {
            _renk = renk;
            update();
        }

    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor::fromRgba(tema::murekkep), 2));
            p.setBrush(QColor::fromRgba(_renk));
            p.drawEllipse(QRectF(2, 2, 12, 12));
        }

    private:
        // Shown until ayarla sets the player's colour.
        QRgb _renk = bosKoltukRengi;
    };

    // A name on one line, cut with an ellipsis when the row is too narrow.
    class AdEtiketi : public QLabel {
    public:
        AdEtiketi()
        {
            setObjectName(QStringLiteral("ad"));
            tema::uygula(this, tema::yazi(20));
            // An ignored horizontal policy lets the layout make the label narrower than its text;
            // paintEvent then cuts the text to fit.
            setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        }

    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter p(this);
            p.setFont(font());
            p.setPen(palette().color(QPalette::WindowText));
            // A name wider than the label ends in an ellipsis; a shorter one is drawn whole.
            const QString kisa = fontMetrics().elidedText(text(), Qt::ElideRight, width());
            p.drawText(rect(), Qt::AlignVCenter | Qt::AlignLeft, kisa);
        }
    };

    // The ready state of a seat on a rounded patch of its colour.
    class Rozet : public QLabel {
    public:
        Rozet()
        {
            setObjectName(QStringLiteral("rozet"));
            tema::uygula(this, tema::yazi(16));
            setAlignment(Qt::AlignCenter);
            // The side margins keep the text inside the rounded patch, and the fixed policy keeps
            // the badge at its text's size.
            setContentsMargins(10, 2, 10, 2);
            setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        }
        void ayarla(const QString& metin, QRgb renk)
        {
            setText(metin);
            _renk = renk;
            update();
        }
        QRgb renk() const { return _renk; }

    protected:
        void paintEvent(QPaintEvent* olay) override
        {
            {
                // The patch is painted in its own scope so this painter ends before
                // QLabel::paintEvent opens another on the same widget.
                QPainter p(this);
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(QPen(QColor::fromRgba(tema::murekkep), 1.5));
                p.setBrush(QColor::fromRgba(_renk));
                // Inset by 1 px so the 1.5 px outline is not clipped at the widget's edge.
                p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 9, 9);
            }
            QLabel::paintEvent(olay);
        }

    private:
        QRgb _renk = tema::soluk;
    };

public:
    // cikar is the action of the remove button; the row only calls it, the page decides what
    // removal means.
    Satir(std::function<void()> cikar)
        : _kutu(new KarakterKutu(1, 0, std::nullopt, 0))
        , _nokta(new RenkNoktasi)
        , _ad(new AdEtiketi)
        , _cikar(new QPushButton(QStringLiteral("✕")))
        , _rozet(new Rozet)
    {
        _cikar->setObjectName(QStringLiteral("cikar"));
        _cikar->setToolTip(QStringLiteral("Çıkar"));
        _cikar->setFlat(true);
        _cikar->setCursor(Qt::PointingHandCursor);
        _cikar->setFixedSize(40, 40);
        tema::uygula(_cikar, tema::yazi(22));
        // The row is the connection's context, so the action cannot fire after the row is
        // destroyed.
        connect(_cikar, &QPushButton::clicked, this, std::move(cikar));
        auto* yerlesim = new QHBoxLayout(this);
        yerlesim->setContentsMargins(0, 0, 0, 0);
        yerlesim->setSpacing(10);
        yerlesim->addWidget(_kutu);
        yerlesim->addWidget(_nokta);
        yerlesim->addWidget(_ad, 1);
        yerlesim->addWidget(_cikar);
        yerlesim->addWidget(_rozet, 0, Qt::AlignVCenter);
    }

    // koltuk is the seat index, benim the seat of this device (0 for the host), kurucu whether
    // this device hosts.
    void ayarla(int koltuk, const Oyuncu& o, bool kurucu, int benim)
    {
        setObjectName(QStringLiteral("koltuk_") + QString::number(koltuk));
        const Oturum& oturum = Oturum::ben();
        // Only the seat the session marks as moving shows a pose; every other figure gets no
        // position.
        const std::optional<int> poz =
            oturum.hareketKoltuk == koltuk ? std::optional<int>(oturum.hareketPoz) : std::nullopt;
        _kutu->ayarla(o.avatar, o.renk, poz, oturum.hareketSayac);
        _nokta->renkAyarla(oyuncuRengi(o.renk));
        QString ad = o.ad;
        if (koltuk == benim)
            ad += QStringLiteral(" (sen)");
        if (o.bot)
            ad += QStringLiteral(" (bot)");
        // The phone mark for a joined player appears on the host's screen only.
        if (kurucu && o.uzak)
            ad += QStringLiteral(" 📱");
        _ad->setText(ad);
        // Only the host sees remove buttons, and never on seat 0, the host's own seat.
        _cikar->setVisible(kurucu && koltuk > 0);
        // A disconnected joined player shows "kopuk" even when ready; readiness is judged only for
        // connected or local players.
        if (o.uzak && !o.bagli)
            _rozet->ayarla(QStringLiteral("kopuk"), sayfa::acikKirmizi);
        else if (!o.hazir)
            _rozet->ayarla(QStringLiteral("bekliyor"), tema::soluk);
        else
            _rozet->ayarla(QStringLiteral("hazır"), sayfa::yesil);
    }

private:
    KarakterKutu* _kutu;
    RenkNoktasi* _nokta;
    AdEtiketi* _ad;
    QPushButton* _cikar;
    Rozet* _rozet;
};

OdaEkrani::OdaEkrani(QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _mod(Oturum::ben().mod)
{
    setObjectName(QStringLiteral("odaEkrani"));

    // The seats, in a box that takes the free height and scrolls.
    auto* koltuklar = new QWidget;
    _koltukYerlesimi = new QVBoxLayout(koltuklar);
    _koltukYerlesimi->setContentsMargins(0, 0, 0, 0);
    _koltukYerlesimi->setSpacing(koltukAra);
    // The stretch stays last: rows are inserted at their seat index before it, so they stack at
    // the top.
    _koltukYerlesimi->addStretch();
    auto* koltukKaydirma = new KoltukAlani(koltuklar);
    koltukKaydirma->setObjectName(QStringLiteral("koltuklar"));
    auto* koltukKutusu = sayfa::kart(koltukKaydirma);

    _solYerlesim = new QVBoxLayout;
    _solYerlesim->setContentsMargins(0, 0, 0, 0);
    _solYerlesim->setSpacing(12);
    // Header and controls are chosen once by _mod; a later change of the session's mode does not
    // rebuild this page.
    _solYerlesim->addWidget(kurucu() ? kurucuBasligi() : katilimciBasligi());
    _solYerlesim->addWidget(koltukKutusu, 1);

    _denetimler = kurucu() ? kurucuDenetimleri() : katilimciDenetimleri();
    _denetimler->setObjectName(QStringLiteral("denetimler"));
    _denetimKaydirma = sayfa::kaydirmaAlani(_denetimler);

    _govde = new QBoxLayout(QBoxLayout::LeftToRight);
    _govde->setSpacing(odaGenisAra);
    // Wide layout splits the width 6 to 4 between the left column and the controls.
    _govde->addWidget(bosKutu(_solYerlesim), 6);
    _govde->addWidget(_denetimKaydirma, 4);

    auto* icerik = new SayfaGovdesi;
    auto* yerlesim = new QVBoxLayout(icerik);
    yerlesim->setContentsMargins(sayfa::icBosluk);
    yerlesim->setSpacing(8);
    yerlesim->addWidget(new UstBant);
    yerlesim->addLayout(_govde, 1);
    sayfa::kagidaKoy(this, sayfa::kaydirmaAlani(icerik));

    // Each subscription is kept so the destructor can cut all of them before closing the room.
    const auto dinle = [this](DegisimBildirici& kaynak, std::function<void()> dinleyici) {
        _dinlemeler.push_back(kaynak.dinle(this, std::move(dinleyici)));
    };
    dinle(Oturum::ben(), [this] { yenile(); });
    dinle(OdaSunucusu::ben(), [this] { yenile(); });
    // The lost-connection check runs before the redraw.
    dinle(OdaIstemcisi::ben(), [this] {
        istemciDegisti();
        yenile();
    });
    if (kurucu()) {
        dinle(YayinServisi::ben(), [this] { yenile(); });
        // The host's room server runs for the page's life; the destructor stops it.
        OdaSunucusu::ben().baslat();
        // Local addresses are read once here and reused for every link the page builds.
        _ipler = kesif::yerelIpler();
    } else {
        dinle(OyunAgi::ben(), [this] { oyunDegisti(); });
        // The game already running is remembered, so oyunDegisti does not count it as new.
        _sonOyun = OyunAgi::ben().uzakOyunuPaylas();
        // A game that already runs is entered once the page is on its navigator.
        if (!_sonOyun.expired())
            _ilkKare.birKez(0, [this] { oyunaGir(); });
    }
    // Layout and content are set once before the first resize or notification.
    yerlesimiAyarla();
    yenile();
}

OdaEkrani::~OdaEkrani()
{
    // Nothing the room says while it closes may reach this half-gone page.
    for (const auto& d : _dinlemeler)
        disconnect(d);
    // The session's room closes in both modes; then the host stops its server and a joiner leaves
    // the room client.
    Oturum::ben().odaKapat();
    if (kurucu())
        OdaSunucusu::ben().durdur();
    else
        OdaIstemcisi::ben().ayril();
}

bool OdaEkrani::kurucu() const
{
    return _mod == OdaModu::kurucu;
}

// Reports the body's direction, which yerlesimiAyarla switches between the two layouts.
bool OdaEkrani::genis() const
{
    return _govde->direction() == QBoxLayout::LeftToRight;
}

QWidget* OdaEkrani::koltukSatiri(int koltuk) const
{
    // Rows past the session's player count are kept hidden, so the index is checked against both;
    // out of range gives nullptr.
    if (koltuk < 0 || koltuk >= int(_satirlar.size()) || koltuk >= int(Oturum::ben().oyuncular.size()))
        return nullptr;
    return _satirlar[std::size_t(koltuk)];
}

QWidget* OdaEkrani::kurucuBasligi()
{
    // The QR card.
    auto* qrIcerik = new QWidget;
    auto* qr = new QVBoxLayout(qrIcerik);
    qr->setContentsMargins(0, 0, 0, 0);
    qr->setSpacing(6);
    qr->addWidget(sayfa::etiket(QStringLiteral("QR ile katıl"), tema::baslikYazi(28)));
    qr->addWidget(sayfa::etiket(
        QStringLiteral("Diğer cihazlar \"QR ile katıl\" deyip bunu okutur; şifre ya da IP yazmak gerekmez."),
        tema::yazi(16, sayfa::gri())));
    _qrResmi = new sayfa::QrResmi(qrKenari, qrBoslugu);
    qr->addWidget(_qrResmi, 0, Qt::AlignHCenter);
    _qrDugmesi = sayfa::metinButonu(QStringLiteral("QR kodu göster"));
    _qrDugmesi->setObjectName(QStringLiteral("qrDugmesi"));
    connect(_qrDugmesi, &QPushButton::clicked, this, [this] {
        // The image shows only while this flag is on and the link decodes; qrYenile applies both.
        _qrGoster = !_qrGoster;
        qrYenile();
    });
    _kopyala = sayfa::metinButonu(QStringLiteral("Bağlantıyı kopyala"));
    connect(_kopyala, &QPushButton::clicked, this, [this] { baglantiyiKopyala(); });
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(_qrDugmesi);
    dugmeler->addWidget(_kopyala);
    dugmeler->addStretch();
    qr->addLayout(dugmeler);
    _adresYok = sayfa::etiket(QStringLiteral("Yerel ağ adresi bulunamadı (Wi-Fi bağlı mı?)."), tema::yazi(16, sayfa::gri()));
    _adresYok->setObjectName(QStringLiteral("adresYok"));
    qr->addWidget(_adresYok);
    qr->addStretch();
    _qrKarti = sayfa::kart(qrIcerik);
    _qrKarti->setObjectName(QStringLiteral("qrKarti"));

    // The password card.
    auto* sifreIcerik = new QWidget;
    auto* sifre = new QVBoxLayout(sifreIcerik);
    sifre->setContentsMargins(0, 0, 0, 0);
    sifre->setSpacing(8);
    sifre->addWidget(sayfa::etiket(QStringLiteral("Oda şifresi (isteğe bağlı)"), tema::yazi(16, sayfa::gri())));
    _sifre = new QLineEdit;
    _sifre->setObjectName(QStringLiteral("sifreAlani"));
    _sifre->setMaxLength(sifreSiniri);
    _sifre->setEchoMode(QLineEdit::Password);
    _sifre->setPlaceholderText(QStringLiteral("boş bırakırsan herkes girebilir"));
    tema::uygula(_sifre, tema::yazi(20));
    QPalette palet = _sifre->palette();
    palet.setColor(QPalette::PlaceholderText, sayfa::gri());
    _sifre->setPalette(palet);
    connect(_sifre, &QLineEdit::textChanged, this, [this] { sifreYenile(); });
    connect(_sifre, &QLineEdit::returnPressed, this, [this] {
        // Enter saves only when the button is enabled, that is when the typed text differs from
        // the saved password.
        if (_sifreButonu->isEnabled())
            sifreyiKaydet();
    });
    sifre->addWidget(_sifre);
    _sifreButonu = sayfa::buton(QStringLiteral("Kaydet"), tema::tohum, 20, [this] { sifreyiKaydet(); });
    _sifreButonu->setObjectName(QStringLiteral("sifreButonu"));
    sifre->addWidget(_sifreButonu);
    _sifreSatiri = sayfa::etiket({}, tema::yazi(16, sayfa::gri()));
    _sifreSatiri->setObjectName(QStringLiteral("sifreSatiri"));
    sifre->addWidget(_sifreSatiri);
    sifre->addStretch();
    auto* sifreKarti = sayfa::kart(sifreIcerik);
    sifreKarti->setObjectName(QStringLiteral("sifreKarti"));

    // Stacked by default; yerlesimiAyarla puts the two cards side by side in the wide layout.
    _baslikYerlesimi = new QBoxLayout(QBoxLayout::TopToBottom);
    _baslikYerlesimi->setSpacing(12);
    _baslikYerlesimi->addWidget(_qrKarti, 1);
    _baslikYerlesimi->addWidget(sifreKarti, 1);
    // As high as the cards need: the seats take the rest.
    QWidget* baslik = bosKutu(_baslikYerlesimi);
    baslik->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return baslik;
}

QWidget* OdaEkrani::katilimciBasligi()
{
    _odaBasligi = sayfa::etiket({}, tema::baslikYazi(32));
    _odaBasligi->setObjectName(QStringLiteral("odaBasligi"));
    _gecikme = sayfa::etiket({}, tema::yazi(18, sayfa::gri()), Qt::AlignRight);
    _gecikme->setObjectName(QStringLiteral("gecikme"));
    // Without wrapping the latency stays on one line beside the room title.
    _gecikme->setWordWrap(false);
    auto* satir = new QHBoxLayout;
    satir->addWidget(_odaBasligi, 1);
    satir->addWidget(_gecikme);
    return bosKutu(satir);
}

QVBoxLayout* OdaEkrani::denetimSutunu(QWidget* w)
{
    auto* yerlesim = new QVBoxLayout(w);
    yerlesim->setContentsMargins(0, 0, 4, 6);
    yerlesim->setSpacing(12);
    // The motion strip opens the controls of both modes; a chosen pose goes to hareketSec.
    _seridi = new HareketSeridi([this](int poz) { hareketSec(poz); });
    yerlesim->addWidget(_seridi);
    return yerlesim;
}

QWidget* OdaEkrani::kurucuDenetimleri()
{
    auto* w = new QWidget;
    QVBoxLayout* yerlesim = denetimSutunu(w);
    // The bot joins the session directly; the session's notification then redraws the seats and
    // button states.
    _bot = sayfa::buton(QStringLiteral("+ Bot"), sayfa::beyaz, 22, [] { Oturum::ben().botEkle(); });
    auto* tv = sayfa::buton(QStringLiteral("TV'ye yayınla 📺"), sayfa::acikMavi, 22, [this] {
        // The broadcast page is pushed only when the page sits on a navigator.
        if (Gezgin* gezgin = Gezgin::bul(this))
            gezgin->itele(new TvYayinEkrani);
    });
    auto* satir = new QHBoxLayout;
    satir->setSpacing(12);
    satir->addWidget(_bot);
    satir->addWidget(tv);
    yerlesim->addLayout(satir);
    _oyunSec = sayfa::buton(QStringLiteral("Oyun seç"), tema::tohum, 26, [this] {
        if (Gezgin* gezgin = Gezgin::bul(this))
            gezgin->itele(new OyunMenuEkrani);
    });
    yerlesim->addWidget(_oyunSec);
    _azOyuncu = sayfa::etiket(QStringLiteral("En az 2 oyuncu gerekir (+ Bot ekleyebilirsin)."), tema::yazi(16, sayfa::gri()),
                              Qt::AlignHCenter);
    _azOyuncu->setObjectName(QStringLiteral("azOyuncu"));
    yerlesim->addWidget(_azOyuncu);
    yerlesim->addStretch();
    return w;
}

QWidget* OdaEkrani::katilimciDenetimleri()
{
    auto* w = new QWidget;
    QVBoxLayout* yerlesim = denetimSutunu(w);

    _oyunSeciliyor =
        sayfa::etiket(QStringLiteral("Oda sahibi oyun seçiyor…"), tema::yazi(18, sayfa::gri()), Qt::AlignHCenter);
    _oyunSeciliyor->setObjectName(QStringLiteral("oyunSeciliyor"));
    yerlesim->addWidget(_oyunSeciliyor);
    auto* oyunIcerik = new QWidget;
    _oyunSatirlari = new QVBoxLayout(oyunIcerik);
    _oyunSatirlari->setContentsMargins(0, 0, 0, 0);
    _oyunSatirlari->setSpacing(2);
    _oyunKarti = sayfa::kart(oyunIcerik);
    _oyunKarti->setObjectName(QStringLiteral("oyunOzeti"));
    yerlesim->addWidget(_oyunKarti);

    // Re-enters a game still running, for a joiner whose game page was closed.
    _oyunaDon = sayfa::buton(QStringLiteral("Oyuna dön"), tema::tohum, 22, [this] { oyunaGir(); });
    yerlesim->addWidget(_oyunaDon);

    auto* ayril = sayfa::buton(QStringLiteral("Ayrıl"), sayfa::beyaz, 22, [this] {
        if (Gezgin* gezgin = Gezgin::bul(this))
            gezgin->belkiCikar();
    });
    // The toggle is two buttons, one shown: green when ready, orange when not.
    _hazir = sayfa::buton(QStringLiteral("Hazırım ✓"), sayfa::yesil, 22);
    _hazirDegil = sayfa::buton(QStringLiteral("Hazırım"), tema::tohum, 22);
    auto* satir = new QHBoxLayout;
    satir->setSpacing(12);
    satir->addWidget(ayril);
    satir->addWidget(_hazir);
    satir->addWidget(_hazirDegil);
    yerlesim->addLayout(satir);
    yerlesim->addStretch();
    return w;
}

void OdaEkrani::resizeEvent(QResizeEvent* olay)
{
    // Each resize rechecks which layout fits the window's shape.
    QWidget::resizeEvent(olay);
    yerlesimiAyarla();
}

void OdaEkrani::yerlesimiAyarla()
{
    // Wide when the window is wider than high: header and seats on the left
    // (6 parts), the controls scrolling on the right (4 parts). Otherwise one
    // column, the controls under the seats, which take the free height.
    const QWidget* pencere = window();
    // The window's shape decides, not this page's: e.g. 1280×800 is wide, 800×1280 one column.
    const bool genisMi = pencere->width() > pencere->height();
    // Only the host's header has this layout, so a joiner's header never changes direction.
    if (_baslikYerlesimi)
        _baslikYerlesimi->setDirection(genisMi ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // The controls live in the right column's scroll area while wide.
    if (genisMi == (_denetimKaydirma->widget() == _denetimler))
        return;
    if (genisMi) {
        // The controls leave the left column before the scroll area takes them, so they belong to
        // one place at a time.
        _solYerlesim->removeWidget(_denetimler);
        _denetimKaydirma->setWidget(_denetimler);
        _denetimler->setAutoFillBackground(false);
        _govde->setDirection(QBoxLayout::LeftToRight);
        _denetimKaydirma->show();
    } else {
        // takeWidget gives the controls back without deleting them, so the same widget moves into
        // the left column.
        _denetimKaydirma->takeWidget();
        _solYerlesim->addWidget(_denetimler);
        _denetimler->show();
        _govde->setDirection(QBoxLayout::TopToBottom);
        _denetimKaydirma->hide();
    }
}

void OdaEkrani::yenile()
{
    // Seats are redrawn in both modes; the rest depends on who hosts.
    koltuklariYenile();
    if (kurucu()) {
        qrYenile();
        sifreYenile();
        const int n = int(Oturum::ben().oyuncular.size());
        // With one player (n=1) the bot button is on, game choice is off and the hint shows; at
        // enFazlaOyuncu players no more bots can be added.
        _bot->setEnabled(n < Oturum::enFazlaOyuncu);
        _oyunSec->setEnabled(n >= 2);
        _azOyuncu->setVisible(n < 2);
    } else {
        katilimciYenile();
    }
}

void OdaEkrani::koltuklariYenile()
{
    const Oturum& oturum = Oturum::ben();
    const std::size_t n = oturum.oyuncular.size();
    // Rows are only ever added: when players leave, the surplus rows are hidden, not deleted.
    while (_satirlar.size() < n) {
        const int koltuk = int(_satirlar.size());
        // The action captures the seat index, not the player, so it removes whoever sits in that
        // seat when clicked.
        auto* satir = new Satir([this, koltuk] { koltukCikar(koltuk); });
        _koltukYerlesimi->insertWidget(koltuk, satir);
        _satirlar.push_back(satir);
    }
    // The host always sits in seat 0; a joiner's seat comes from the session.
    const int benim = kurucu() ? 0 : oturum.koltuk;
    for (std::size_t i = 0; i < _satirlar.size(); ++i) {
        Satir* satir = _satirlar[i];
        satir->setVisible(i < n);
        if (i < n)
            satir->ayarla(int(i), *oturum.oyuncular[i], kurucu(), benim);
    }
}

QString OdaEkrani::baglanti() const
{
    const Oturum& oturum = Oturum::ben();
    // Without the session's room key there is no link, and the QR card stays hidden.
    if (oturum.anahtar.isEmpty())
        return {};
    const KareSunucusu& sunucu = YayinServisi::ben().kareSunucusu;
    // The frame server's address joins the local ones; if it is already among them,
    // removeDuplicates keeps it once.
    QStringList adresler = _ipler;
    if (sunucu.ip)
        adresler.push_back(*sunucu.ip);
    adresler.removeDuplicates();
    const QString ad = oturum.oyuncular.empty() ? QString() : oturum.oyuncular.front()->ad;
    // The port is the frame server's when it has one, else the room's default; the name is the
    // host's, from seat 0.
    return OdaQr(adresler, sunucu.port().value_or(odaPortu), oturum.anahtar, ad).kodla();
}

void OdaEkrani::qrYenile()
{
    const QString link = baglanti();
    // The card waits for the room key, which the room host makes as it starts.
    _qrKarti->setVisible(!link.isEmpty());
    // A link counts only if it decodes back into a room.
    const bool gecerli = !link.isEmpty() && OdaQr::coz(link).has_value();
    _qrResmi->metinAyarla(link);
    const bool resimGorunur = gecerli && _qrGoster;
    // Visibility changes only when it differs, and only then is the card's geometry refreshed.
    if (_qrResmi->isVisibleTo(_qrKarti) != resimGorunur) {
        _qrResmi->setVisible(resimGorunur);
        // A fixed-size widget that hides asks no layout above it again.
        _qrKarti->updateGeometry();
    }
    _qrDugmesi->setVisible(gecerli);
    _qrDugmesi->setText(_qrGoster ? QStringLiteral("QR kodunu gizle") : QStringLiteral("QR kodu göster"));
    _kopyala->setVisible(gecerli);
    // The no-address note shows whenever the link is unusable; with no link at all the whole card
    // is hidden anyway.
    _adresYok->setVisible(!gecerli);
}

void OdaEkrani::sifreYenile()
{
    const Oturum& oturum = Oturum::ben();
    // The typed password is compared trimmed, as sifreyiKaydet stores it.
    const QString yazilan = _sifre->text().trimmed();
    // An empty field with a saved password turns the button into removal; with no saved password
    // it stays "Kaydet".
    _sifreButonu->setText(yazilan.isEmpty() && !oturum.sifre.isEmpty() ? QStringLiteral("Şifreyi kaldır")
                                                                        : QStringLiteral("Kaydet"));
    // Disabled when the field matches the saved password, e.g. both empty, so only a change can be
    // saved.
    _sifreButonu->setEnabled(yazilan != oturum.sifre);
    const std::optional<QString>& ip = YayinServisi::ben().kareSunucusu.ip;
    // The IP shows "…" until the frame server has an address.
    _sifreSatiri->setText((oturum.sifre.isEmpty() ? QStringLiteral("Şifresiz oda · IP: ")
                                                  : QStringLiteral("Şifreli oda · IP: "))
                          + ip.value_or(QStringLiteral("…")));
}

void OdaEkrani::katilimciYenile()
{
    const Oturum& oturum = Oturum::ben();
    const OdaIstemcisi& istemci = OdaIstemcisi::ben();
    _odaBasligi->setText(oturum.oyuncular.empty() ? QStringLiteral("Odaya bağlı")
                                                  : oturum.oyuncular.front()->ad + QStringLiteral(" odasında"));
    // While reconnecting the latency slot turns red and says so; otherwise a negative latency
    // leaves it blank.
    if (istemci.durum() == Durum::yenidenBaglaniyor) {
        tema::uygula(_gecikme, tema::yazi(18, QColor::fromRgba(tema::kirmizi)));
        _gecikme->setText(QStringLiteral("yeniden bağlanıyor…"));
    } else {
        tema::uygula(_gecikme, tema::yazi(18, sayfa::gri()));
        _gecikme->setText(istemci.gecikme() >= 0 ? QString::number(istemci.gecikme()) + QStringLiteral(" ms")
                                                 : QString());
    }
    oyunOzetiYenile();
    // The return-to-game button shows only while the game network holds a remote game.
    _oyunaDon->setVisible(OyunAgi::ben().uzakOyun() != nullptr);

    const int koltuk = oturum.koltuk;
    // A seat index outside the player list counts as not ready.
    const bool hazir =
        koltuk >= 0 && koltuk < int(oturum.oyuncular.size()) && oturum.oyuncular[std::size_t(koltuk)]->hazir;
    const bool bagli = istemci.durum() == Durum::bagli;
    _hazir->setVisible(hazir);
    _hazirDegil->setVisible(!hazir);
    KalemButon* gorunen = hazir ? _hazir : _hazirDegil;
    // The action sends the opposite of the state read at this refresh; while not connected the
    // visible button gets an empty action.
    if (bagli)
        gorunen->eylemAyarla([hazir] { OdaIstemcisi::ben().hazir(!hazir); });
    else
        gorunen->eylemAyarla({});
}

void OdaEkrani::oyunOzetiYenile()
{
    const Oturum& oturum = Oturum::ben();
    const OyunTanimi* oyun = oturum.secilenOyun;
    _oyunSeciliyor->setVisible(!oyun);
    _oyunKarti->setVisible(oyun);
    QStringList metin;
    if (oyun) {
        metin.push_back(QStringLiteral("Oyun: ") + oyun->ad);
        for (const AyarTanimi& ayar : oyun->ayarlar) {
            // A setting the session has no value for shows the game's default.
            const qint64 deger = oturum.ayar.deger(ayar.anahtar).value_or(ayar.varsayilan);
            metin.push_back(QStringLiteral("• ") + ayar.ad + QStringLiteral(": ") + ayar.goster(deger));
        }
    }
    // The labels are rebuilt only when the text changed, not on every notification.
    if (metin == _oyunMetni)
        return;
    _oyunMetni = metin;
    sayfa::bosalt(_oyunSatirlari);
    for (qsizetype i = 0; i < metin.size(); ++i)
        _oyunSatirlari->addWidget(sayfa::etiket(metin[i], i == 0 ? tema::yazi(22) : tema::yazi(17, sayfa::gri())));
}

void OdaEkrani::koltukCikar(int koltuk)
{
    Oturum& oturum = Oturum::ben();
    // Checked again here: only the host removes, never seat 0, and only a seat that still exists.
    if (!kurucu() || koltuk <= 0 || koltuk >= int(oturum.oyuncular.size()))
        return;
    const OyuncuRef oyuncu = oturum.oyuncular[std::size_t(koltuk)];
    // A joined player is told and disconnected; a bot just leaves its seat.
    if (oyuncu->uzak)
        OdaSunucusu::ben().cikar(oyuncu);
    else
        oturum.oyuncuCikar(koltuk);
}

void OdaEkrani::sifreyiKaydet()
{
    Oturum& oturum = Oturum::ben();
    // Saving trims the text; the notification then reruns sifreYenile, which disables the button
    // since field and password now match.
    oturum.sifre = _sifre->text().trimmed();
    oturum.notifyListeners();
    _sifre->clearFocus();
    MesajCubugu::goster(this,
                        oturum.sifre.isEmpty() ? QStringLiteral("Şifre kaldırıldı: oda herkese açık")
                                               : QStringLiteral("Şifre kaydedildi (yeni katılanlar için)"),
                        mesajSuresiMs);
}

void OdaEkrani::baglantiyiKopyala()
{
    const QString link = baglanti();
    // No link, nothing copied and no message.
    if (link.isEmpty())
        return;
    QApplication::clipboard()->setText(link);
    // The message shows only while the page is still on its navigator.
    if (sayfa::halaYiginda(QPointer<QWidget>(this)))
        MesajCubugu::goster(this, QStringLiteral("Bağlantı kopyalandı"), mesajSuresiMs);
}

void OdaEkrani::hareketSec(int poz)
{
    // The host moves its own seat 0 in the session; a joiner sends the pose to the host.
    if (kurucu())
        Oturum::ben().lobiHareketYap(0, poz);
    else
        OdaIstemcisi::ben().lobiHareket(poz);
}

void OdaEkrani::oyunDegisti()
{
    // Every game the host starts opens its page: at once from the lobby, or,
    // while the page of the game it replaced shows, once that page goes.
    // Only a mirror not seen before is new: a lock of a game gone is none.
    const std::shared_ptr<UzakOyun> oyun = OyunAgi::ben().uzakOyunuPaylas();
    // Only a mirror differing from the one last seen is new; e.g. a mirror arriving while the
    // remembered one has expired counts as new.
    const bool yeni = oyun && oyun != _sonOyun.lock();
    _sonOyun = oyun;
    if (yeni)
        oyunaGir();
    yenile();
}

void OdaEkrani::oyunaGir()
{
    const QPointer<QWidget> ben(this);
    std::shared_ptr<UzakOyun> oyun = OyunAgi::ben().uzakOyunuPaylas();
    // The game page opens only while this page is on the navigator, a game exists and no game page
    // of this room is open.
    if (!sayfa::halaYiginda(ben) || !oyun || _oyunda)
        return;
    // Set until the pushed game page closes, so a second game page cannot be pushed over the
    // first.
    _oyunda = true;
    // A weak pointer lets the closing callback compare games without keeping the shown one alive.
    const std::weak_ptr<UzakOyun> gosterilen = oyun;
    Gezgin::bul(this)->itele(new OyunEkrani(std::move(oyun)), [ben, gosterilen] {
        // The room page may have gone with the game page (a pop to the first).
        if (!sayfa::halaYiginda(ben))
            return;
        auto* oda = static_cast<OdaEkrani*>(ben.data());
        // Cleared first, so the re-entry below can push the next game's page.
        oda->_oyunda = false;
        // The host's next game ran while the page showed the last one.
        const std::shared_ptr<UzakOyun> simdiki = OyunAgi::ben().uzakOyunuPaylas();
        if (simdiki && simdiki != gosterilen.lock())
            oda->oyunaGir();
    });
}

void OdaEkrani::istemciDegisti()
{
    const QPointer<QWidget> ben(this);
    // Only a joiner reacts, and only while its page is on the navigator.
    if (kurucu() || !sayfa::halaYiginda(ben))
        return;
    const OdaIstemcisi& istemci = OdaIstemcisi::ben();
    // Only a lost connection or a refused join closes the page; other states leave it open.
    if (istemci.durum() != Durum::koptu && istemci.durum() != Durum::reddedildi)
        return;
    // The client's own message is shown when it has one, else a default leaving message.
    const QString metin = istemci.mesaj().isEmpty() ? QStringLiteral("Odadan ayrıldın.") : istemci.mesaj();
    // The window is taken before the pop, since the page itself may go with it.
    QWidget* pencere = window();
    Gezgin::bul(this)->ilkeKadarCikar();
    MesajCubugu::goster(pencere, metin, mesajSuresiMs);
}
