#include "tema/ogeler/nasil_oynanir.h"

#include "altyapi/tercihler.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "tema/ogeler/kalem_buton.h"
#include "tema/stil/tema.h"
#include "tema/stil/yazi_etiketi.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPromise>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace nasil_oynanir {

const QHash<QString, QStringList>& kurallar()
{
    static const QHash<QString, QStringList> tablo = {
        {QStringLiteral("harf_degistir"),
         {
             QStringLiteral("Sırayla oynanır. Önceki kelimenin yalnızca BİR harfini değiştirip yeni, anlamlı bir kelime yaz."),
             QStringLiteral("Sözlükte olmayan ya da daha önce kullanılan kelime yanlış sayılır; süre dolarsa can gider."),
             QStringLiteral("Canı biten elenir; son kalan ya da en çok puanı toplayan kazanır."),
         }},
        {QStringLiteral("eksik_harf"),
         {
             QStringLiteral("Bir sözün bazı harfleri eksiktir. Herkes aynı anda cevabı yazar."),
             QStringLiteral("Önce doğru bilen daha çok puan alır; ipucu ve joker puanı düşürür."),
             QStringLiteral("Joker hakkın varsa gizli bir harfi herkese açabilirsin."),
         }},
        {QStringLiteral("eksik_kelime"),
         {
             QStringLiteral("Bir cümle ya da deyimde bir kelime eksiktir. Herkes aynı anda eksik kelimeyi yazar."),
             QStringLiteral("Önce bilen daha çok puan alır; ipucu ve joker puanı düşürür."),
         }},
        {QStringLiteral("joker_soz"),
         {
             QStringLiteral("Sırayla bir harf söylenir. Harf sözde varsa açılır ve puan kazandırır."),
             QStringLiteral("Sözü bildiğini düşünen tamamını yazabilir. Yanlış tahmin can götürür."),
         }},
        {QStringLiteral("karisik_sessiz"),
         {
             QStringLiteral("Sözün sesli harfleri yerinde, sessizleri karışıktır. Sessizleri doğru yerine koy."),
             QStringLiteral("Sınırlı deneme hakkın var; en hızlı ve en az denemeyle bilen kazanır."),
         }},
        {QStringLiteral("nokta_kutu"),
         {
             QStringLiteral("Sırayla iki nokta arasına çizgi çekilir."),
             QStringLiteral("Bir kutunun dördüncü kenarını çizen kutuyu kazanır ve bir daha oynar."),
             QStringLiteral("En çok kutuyu alan kazanır."),
         }},
        {QStringLiteral("son_harf"),
         {
             QStringLiteral("Önceki kelimenin SON harfiyle başlayan yeni bir kelime yaz."),
             QStringLiteral("Puanın yazdığın kelimenin harf sayısı kadardır. Kullanılmış ya da sözlükte olmayan kelime yanlış sayılır; süre dolarsa can gider."),
             QStringLiteral("Devamı olmayan bir kelime yazarsan 1 puan fazla alır, yeni kelimeyi sen seçersin (istediğin harfle başlayabilir)."),
             QStringLiteral("Puan sınırına ilk ulaşan oyunu bitirir (ayarlardan kapatılabilir)."),
         }},
        {QStringLiteral("xox"),
         {
             QStringLiteral("Sırayla boş bir kareye X ya da O koyulur."),
             QStringLiteral("Yatay, dikey ya da çapraz üç işaretini yan yana getiren turu alır."),
         }},
        {QStringLiteral("adam_asmaca"),
         {
             QStringLiteral("Gizli kelimenin harflerini sırayla tahmin edersiniz."),
             QStringLiteral("Doğru harf açılır; yanlış harf adamı bir parça daha çizer. Çizim biterse tur kaybedilir."),
             QStringLiteral("Kelimeyi tamamlayan puan alır."),
         }},
        {QStringLiteral("ciz_tahmin"),
         {
             QStringLiteral("Sırası gelen oyuncu verilen kelimeyi çizer (yazı yazamaz)."),
             QStringLiteral("Diğerleri çizime bakıp kelimeyi tahmin eder. Önce bilen ve çizen puan alır."),
             QStringLiteral("İpucu isteyen harf açtırır ama daha az puan alır."),
         }},
        {QStringLiteral("mangala"),
         {
             QStringLiteral("Kendi çukurlarından birini seç; içindeki taşlar birer birer dağıtılır."),
             QStringLiteral("Son taş kendi deponda biterse tekrar oynarsın. Kendi boş çukurunda biterse karşısındaki taşları alırsın."),
             QStringLiteral("Bir taraf boşalınca oyun biter; deposunda en çok taş olan kazanır."),
         }},
        {QStringLiteral("reversi"),
         {
             QStringLiteral("Sırayla taş koyarsın; rakibin taşlarını kendi taşlarınla sıkıştırırsan hepsi sana geçer."),
             QStringLiteral("Noktalı kareler gidebileceğin yerlerdir. Hamlen yoksa sıra geçer."),
             QStringLiteral("Tahta dolunca en çok taşı olan kazanır."),
         }},
        {QStringLiteral("dama"),
         {
             QStringLiteral("Taşlar ileri ve yana gider. Rakip taşın üstünden atlayarak yersin; yemek zorunludur."),
             QStringLiteral("Son sıraya ulaşan taş dama olur ve her yöne uzun gidebilir."),
             QStringLiteral("Rakibin tüm taşlarını yiyen ya da hamle bırakmayan kazanır."),
         }},
        {QStringLiteral("satranc"),
         {
             QStringLiteral("Taşını seç, sonra gideceği kareye dokun. Yeşil nokta gidilebilecek, kırmızı halka alınabilecek yerdir."),
             QStringLiteral("Piyon son sıraya varınca Vezir, Kale, Fil ya da At seçersin."),
             QStringLiteral("Rakibin şahını kurtulamayacağı şekilde tehdit eden (şah mat) kazanır."),
         }},
        {QStringLiteral("dort_baglanti"),
         {
             QStringLiteral("Bir sütuna dokun; taşın o sütunun en altına düşer."),
             QStringLiteral("Yatay, dikey ya da çapraz dört taşını yan yana getiren turu alır."),
         }},
        {QStringLiteral("hafiza"),
         {
             QStringLiteral("Sırayla iki kart açarsın. Resimler aynıysa çifti alır ve tekrar oynarsın."),
             QStringLiteral("Farklıysa kartlar kapanır, sıra diğerine geçer. Kartların yerlerini aklında tut."),
             QStringLiteral("En çok çifti toplayan kazanır."),
         }},
        {QStringLiteral("tas_kagit_makas"),
         {
             QStringLiteral("Herkes gizlice Taş, Kâğıt ya da Makas seçer; seçimler birlikte açılır."),
             QStringLiteral("Taş makası, makas kâğıdı, kâğıt taşı yener. Beraberlikte tekrar atılır."),
             QStringLiteral("Eleme usulüdür: maçı kazanan sonraki tura geçer, tek kişi kalana kadar sürer."),
         }},
        {QStringLiteral("degirmen"),
         {
             QStringLiteral("Önce taşları sırayla boş noktalara koyarsınız; hepsi konunca taşlar komşu noktaya kaydırılır."),
             QStringLiteral("Aynı çizgide üç taşı yan yana getirince (değirmen) rakibin bir taşını alırsın."),
             QStringLiteral("Rakip iki taşa inince kazanırsın. Üç taşı kalan oyuncu istediği noktaya uçabilir."),
         }},
        {QStringLiteral("ultimate_xox"),
         {
             QStringLiteral("Büyük tahta dokuz küçük XOX tahtasından oluşur."),
             QStringLiteral("Küçük tahtada oynadığın kare, rakibin hangi küçük tahtada oynayacağını belirler (sarı tahta)."),
             QStringLiteral("Küçük tahtaları kazanıp büyük tahtada üç tanesini yan yana getiren kazanır."),
         }},
        {QStringLiteral("ludo"),
         {
             QStringLiteral("Sıra sendeyken şansını dene. Piyonu evden çıkarmak için 6 gelmesi gerekir."),
             QStringLiteral("Parlayan piyonlardan birine dokunarak ilerlet. Rakibin piyonunun üstüne gelirsen onu eve yollarsın."),
             QStringLiteral("★ ve renkli kareler güvenlidir. Dört piyonunu da bitişe ulaştıran kazanır."),
         }},
        {QStringLiteral("kaz"),
         {
             QStringLiteral("Şansını deneyip gelen sayı kadar piyonunu ilerletirsin; 63. kareye tam gelen kazanır (fazla gelirse geri dönersin)."),
             QStringLiteral("Kaz karesine gelirsen aynı kadar daha ilerlersin. Köprü seni 12. kareye taşır."),
             QStringLiteral("Han bir, kuyu iki, hapis üç tur bekletir. Labirent 30. kareye, ölüm başlangıca geri atar."),
         }},
        {QStringLiteral("yilan_merdiven"),
         {
             QStringLiteral("Şansını dene ve gelen sayı kadar piyonunu ilerlet; 100. kareye tam gelen kazanır."),
             QStringLiteral("Merdivenin altına gelirsen yukarı çıkarsın, yılanın başına gelirsen kuyruğuna düşersin."),
             QStringLiteral("6 gelirse bir kez daha oynarsın."),
         }},
        {QStringLiteral("amiral"),
         {
             QStringLiteral("Önce filonu gizlice haritana yerleştirirsin."),
             QStringLiteral("Sırada her rakibin haritasına birer kez ateş edersin. İsabet edersen o haritaya bir atış hakkı daha kazanırsın."),
             QStringLiteral("İsabet, gemi batırma ve tüm filoyu batırma puan getirir; tüm gemileri batan elenir."),
         }},
        {QStringLiteral("tamdal"),
         {
             QStringLiteral("Üç mod vardır. Soru-Puan: sorucu soru yazar, cevaplara puan verir. Çoktan seçmeli: rastgele soru gelir, 4 şıktan biri seçilir; en hızlı doğru cevap en yüksek, en geç doğru cevap en düşük puanı alır. Şans: sırayla herkes bir kez kura çeker (1–7 arası sayı), çektiği sayı kadar ilerler ve o kadar altın kazanır; altını yetenler sırası geldiğinde kura yerine araca (at, araba, uçak, roket) binebilir; yalnız indiği karedeki tuzak ya da sandık geçerlidir; sandıkların yarısı tam, yarısı yarım hazinedir."),
             QStringLiteral("Sırası gelen oyuncu bir soru ve cevabını yazar; diğerleri cevap yazar. Sorucu her cevaba puan verir, puan altın olur."),
             QStringLiteral("Altınla tahtada ilerlenir: 1 kare yürümek 2 altın. Roket 10 kare (25 altın), uçak 8 kare (20), araba 6 kare (15), at 4 kare (10). Rakibe tekme atmak 10 altın; aynı ya da komşu karedeki rakip 2 kare düşer."),
             QStringLiteral("Tahtada 60 kare var. Gizli tuzaklar vardır: kartal 10, aslan 8, goril 6, yılan 4, akrep 2 kare geri atar; gizli çukura düşen o turda ilerleyemez. Hazine sandığı bulan 20 altın kazanır. Tuzaklar bir kez açılınca herkese görünür."),
             QStringLiteral("Son karedekiler kapıya tekme atar; 7 tekmede kapı açılır. Kapıdan ilk geçenler kazanır; ilk üç kişi geçince oyun biter."),
         }},
    };
    return tablo;
}

QString _anahtar(const QString& oyunId)
{
    return QStringLiteral("kural_gizle_") + oyunId;
}

bool _gizliMi(const QString& oyunId)
{
    // The INI store gives a flag back as text; anything but a flag is unset.
    const QVariant deger = Tercihler::ben().oku(_anahtar(oyunId));
    if (deger.typeId() == QMetaType::Bool)
        return deger.toBool();
    return deger.typeId() == QMetaType::QString && deger.toString() == QLatin1String("true");
}

void _gizle(const QString& oyunId, bool gizli)
{
    Tercihler::ben().yaz(_anahtar(oyunId), gizli);
}

QString _baslik(const QString& oyunId)
{
    return oyun_tanimlari::oyunAdi(oyunId);
}

QFuture<void> nasilOynanirGoster(QWidget* baglam, const QString& oyunId, bool zorla)
{
    const auto bulunan = kurallar().constFind(oyunId);
    if (bulunan == kurallar().constEnd() || (!zorla && _gizliMi(oyunId)) || !baglam)
        return QtFuture::makeReadyFuture();
    auto* diyalog =
        new NasilOynanirDiyalogu(oyunId, _baslik(oyunId), *bulunan, zorla, _gizliMi(oyunId), baglam->window());
    auto soz = std::make_shared<QPromise<void>>();
    soz->start();
    QObject::connect(diyalog, &QDialog::finished, diyalog, [soz](int) { soz->finish(); });
    diyalog->ac();
    return soz->future();
}

}  // namespace nasil_oynanir

namespace {

constexpr QRgb kartZemini = 0xFFFFFDF5;
constexpr QRgb butonRengi = 0xFFA9E0B4;
constexpr qreal kartYaricapi = 18;
constexpr qreal kartKenari = 2;
constexpr int enGenisKart = 460;
constexpr int yanBosluk = 40;     // between the window's sides and the card
constexpr int dikeyBosluk = 24;   // between the window's top or bottom and the card
constexpr int icSol = 20, icUst = 16, icAlt = 14;

class Madde : public QWidget {
public:
    Madde() { setFixedSize(9, 9); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(tema::murekkep));
        p.drawEllipse(QRectF(rect()));
    }
};

// A tap anywhere on the row turns the box over.
class GizleSatiri : public QWidget {
public:
    explicit GizleSatiri(QCheckBox* kutu)
        : _kutu(kutu)
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mousePressEvent(QMouseEvent*) override { _kutu->toggle(); }

private:
    QCheckBox* _kutu;
};

QWidget* cumleSatiri(const QString& cumle, QList<QLabel*>& etiketler)
{
    auto* satir = new QWidget;
    auto* yatay = new QHBoxLayout(satir);
    yatay->setContentsMargins(0, 0, 0, 8);
    yatay->setSpacing(8);
    auto* madde = new QVBoxLayout;
    madde->setContentsMargins(0, 2, 0, 0);
    madde->addWidget(new Madde);
    madde->addStretch();
    yatay->addLayout(madde);
    auto* etiket = new QLabel(cumle);
    etiket->setWordWrap(true);
    etiket->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tema::uygula(etiket, tema::yazi(18));
    yatay->addWidget(etiket, 1);
    etiketler.append(etiket);
    return satir;
}

}  // namespace

NasilOynanirDiyalogu::NasilOynanirDiyalogu(const QString& oyunId, const QString& baslik, const QStringList& cumleler,
                                           bool zorla, bool gizli, QWidget* ebeveyn)
    : KartliDialog(ebeveyn)
    , _oyunId(oyunId)
    , _zorla(zorla)
    , _gizli(gizli)
    , _baslik(new YaziEtiketi(baslik + QStringLiteral(" — nasıl oynanır?"), tema::baslikYazi(28)))
    , _kaydirma(new QScrollArea)
    , _cumleAlani(new QWidget)
{
    _baslik->setWordWrap(true);

    auto* cumleDuzeni = new QVBoxLayout(_cumleAlani);
    cumleDuzeni->setContentsMargins(0, 0, 0, 0);
    cumleDuzeni->setSpacing(0);
    for (const QString& cumle : cumleler)
        cumleDuzeni->addWidget(cumleSatiri(cumle, _cumleler));
    cumleDuzeni->addStretch();
    _kaydirma->setWidget(_cumleAlani);
    _kaydirma->setWidgetResizable(true);
    _kaydirma->setFrameShape(QFrame::NoFrame);
    _kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _kaydirma->viewport()->setAutoFillBackground(false);
    _cumleAlani->setAutoFillBackground(false);

    auto* duzen = new QVBoxLayout(kart());
    duzen->setContentsMargins(icSol, icUst, icSol, icAlt);
    duzen->setSpacing(0);
    duzen->addWidget(_baslik);
    duzen->addSpacing(8);
    duzen->addWidget(_kaydirma);

    if (!zorla) {
        _gizleKutusu = new QCheckBox;
        _gizleKutusu->setChecked(_gizli);
        connect(_gizleKutusu, &QCheckBox::toggled, this, [this](bool secili) { _gizli = secili; });
        _gizleSatiri = new GizleSatiri(_gizleKutusu);
        auto* satir = new QHBoxLayout(_gizleSatiri);
        satir->setContentsMargins(0, 0, 0, 0);
        satir->setSpacing(4);
        satir->addWidget(_gizleKutusu);
        auto* etiket = new QLabel(QStringLiteral("Bu oyun için bir daha gösterme"));
        tema::uygula(etiket, tema::yazi(16, QColor::fromRgba(tema::griMurekkep)));
        etiket->setWordWrap(true);
        satir->addWidget(etiket, 1);
        duzen->addWidget(_gizleSatiri);
    }
    duzen->addSpacing(6);

    // Only this button closes the dialog, and only it stores the flag.
    _buton = new KalemButon(zorla ? QStringLiteral("Tamam") : QStringLiteral("Anladım, başlayalım"),
                            [this] {
                                if (!_zorla)
                                    nasil_oynanir::_gizle(_oyunId, _gizli);
                                done(QDialog::Accepted);
                            },
                            QColor::fromRgba(butonRengi), 20);
    duzen->addWidget(_buton);
}

void NasilOynanirDiyalogu::reject()
{
    // A tap beside the card, Esc and the window's close end here: the rules
    // are closed only by their button.
}

void NasilOynanirDiyalogu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor::fromRgba(tema::perde));
    // The border lies inside the card's edge.
    const qreal ic = kartKenari / 2;
    p.setPen(QPen(QColor::fromRgba(tema::murekkep), kartKenari));
    p.setBrush(QColor::fromRgba(kartZemini));
    p.drawRoundedRect(QRectF(kart()->geometry()).adjusted(ic, ic, -ic, -ic), kartYaricapi - ic, kartYaricapi - ic);
}

void NasilOynanirDiyalogu::resizeEvent(QResizeEvent*)
{
    _yerlestir();
}

// The card as high as its content, centred; the sentences give up height and
// scroll when the window is too low for all of it.
void NasilOynanirDiyalogu::_yerlestir()
{
    const int genislik = std::max(1, std::min(enGenisKart, width() - 2 * yanBosluk));
    const int ic = genislik - 2 * icSol;
    const int cumleler = _cumleAlani->layout()->totalHeightForWidth(ic);
    const int satir = _gizleSatiri ? _gizleSatiri->layout()->totalHeightForWidth(ic) : 0;
    const int sabit = icUst + _baslik->heightForWidth(ic) + 8 + satir + 6 + _buton->sizeHint().height() + icAlt;
    const int sigan = std::max(0, std::min(cumleler, height() - 2 * dikeyBosluk - sabit));
    _kaydirma->setFixedHeight(sigan);
    const int yukseklik = sabit + sigan;
    kart()->setGeometry((width() - genislik) / 2, (height() - yukseklik) / 2, genislik, yukseklik);
}
