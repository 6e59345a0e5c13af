// The TV scenes built from hand-set engines and from bot games of every
// game, read back through the off-screen renderer; their pictures go to the
// build's screenshot folder.

#include "altyapi/cihaz_dili.h"
#include "cekirdek/motor_surucusu.h"
#include "cekirdek/ozel_sozluk.h"
#include "cekirdek/sahte_tamdal.h"
#include "cekirdek/ses_kaydedici.h"
#include "cekirdek/zar_ve_cizgi_yardimcilari.h"
#include "ortak/karakter.h"
#include "ortak/karakter_hareketleri.h"
#include "oyun_cekirdegi/amiral_motoru.h"
#include "oyun_cekirdegi/asmaca_motoru.h"
#include "oyun_cekirdegi/ciz_motoru.h"
#include "oyun_cekirdegi/dama_motoru.h"
#include "oyun_cekirdegi/dort_motoru.h"
#include "oyun_cekirdegi/hafiza_motoru.h"
#include "oyun_cekirdegi/harf_gorunumu.h"
#include "oyun_cekirdegi/ludo_motoru.h"
#include "oyun_cekirdegi/makas_motoru.h"
#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/nokta_kutu_motoru.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "oyun_cekirdegi/soz_motoru.h"
#include "oyun_cekirdegi/tamdal_motoru.h"
#include "soru_bankasi/metin.h"
#include "soru_bankasi/soz_listesi.h"
#include "soru_bankasi/sozluk.h"
#include "soru_bankasi/varlik_klasoru.h"
#include "tema/boyayicilar/bitis.h"
#include "tema/boyayicilar/kelime_ogeleri.h"
#include "tema/boyayicilar/parti_boyayicilari.h"
#include "tema/boyayicilar/zar_ikonlari.h"
#include "tema/karakter/avatar_onbellek.h"
#include "tema/karakter/karakter_boy.h"
#include "tema/ogeler/avatar.h"
#include "tema/stil/tema.h"
#include "tema/stil/yazi_etiketi.h"
#include "test_yollari.h"
#include "tv/ekran_disi_cizici.h"
#include "tv/resim_farki.h"
#include "tv/tamdal_tv_sahne.h"
#include "tv/tv_kare_uretici.h"
#include "tv/tv_ogeleri.h"
#include "tv/tv_oyun_sahnesi.h"
#include "tv/tv_sahne.h"
#include "tv/tv_tahta_gorunumu.h"
#include "tv_oyunculari.h"

#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

namespace {

// Every text the scene writes in its one-line texts and labels.
QStringList metinler(QWidget* sahne)
{
    QStringList liste;
    for (auto* t : sahne->findChildren<TekSatirYazi*>())
        liste << t->metin();
    for (auto* e : sahne->findChildren<YaziEtiketi*>())
        liste << e->text();
    return liste;
}

bool yaziyor(QWidget* sahne, const QString& parca)
{
    for (const QString& m : metinler(sahne))
        if (m.contains(parca))
            return true;
    return false;
}

// Players whose names are as long as a name may be (16 letters).
OyuncuListesi uzunAdliOyuncular(int n)
{
    static const QStringList adlar{"Abdurrahman Ünlü", "Muhammed Çağatay", "Zehra Gül Işıkçı"};
    OyuncuListesi oyuncular = karakterliOyuncular(n);
    for (int i = 0; i < n; ++i)
        oyuncular[std::size_t(i)]->ad = adlar[i % adlar.size()];
    return oyuncular;
}

// The game scene of the engine at the given times.
QWidget* oyunSahnesi(OyunMotoru& m, int hareketMs = -1, int bitisMs = 0, int carkMs = 0,
                     TvSahneParcalari* parcalar = nullptr)
{
    return TvOyunSahnesi{.oyun = m,
                         .hareketMs = hareketMs,
                         .zarKare = std::nullopt,
                         .bitisMs = bitisMs,
                         .carkMs = carkMs,
                         .parcalar = parcalar}
        .olustur();
}

// An engine whose common fields a test sets by hand.
class ElleMotor final : public OyunMotoru {
public:
    explicit ElleMotor(int n)
        : OyunMotoru({}, karakterliOyuncular(n))
    {
        _ortak.puan.assign(std::size_t(n), 0);
    }
    QString kod = QStringLiteral("elle");
    QString oyunKodu() const override { return kod; }
    Json durumJson() const override { return temelJson(); }
    using OyunMotoru::_ortak;

protected:
    void sureDoldu() override {}
};

class TvSahneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CihazDili::yerelAyar.kur([] { return QLocale(QLocale::Turkish, QLocale::Turkey); });
        tema::yaziTipleriniYukle();
    }
    // Renders the scene at the TV page's width; the picture goes to the folder when named.
    QImage ciz(QWidget* sahne, const QString& ad = {})
    {
        auto kare = cizici.yakala(sahne, 1280);
        EXPECT_TRUE(kare);
        if (!kare)
            return {};
        QImage resim(reinterpret_cast<const uchar*>(kare->rgba.constData()), kare->g, kare->y,
                     QImage::Format_RGBX8888);
        resim = resim.copy();
        if (!ad.isEmpty()) {
            QDir().mkpath(test_yollari::ekranGoruntuleri());
            resim.save(QDir(test_yollari::ekranGoruntuleri()).filePath(ad + QStringLiteral(".png")));
        }
        return resim;
    }
    void resimleriYukle(const OyuncuListesi& oyuncular)
    {
        std::vector<qint64> kodlar;
        for (const auto& o : oyuncular)
            kodlar.push_back(o->avatar);
        auto is = AvatarOnbellek::ben().kodlariYukle(kodlar);
        ASSERT_TRUE(kosulaKadar(saat, [&] { return is.isFinished(); }, 60'000));
    }
    // The scene's widget named ad, mapped into the 1280-wide picture.
    static QRect yeri(QWidget* sahne, const QString& ad)
    {
        auto* w = sahne->findChild<QWidget*>(ad);
        return w ? yeri(sahne, w) : QRect();
    }
    static QRect yeri(QWidget* sahne, QWidget* w)
    {
        const QRect r(w->mapTo(sahne, QPoint(0, 0)), w->size());
        return QRect(r.x() * 2 / 3, r.y() * 2 / 3, r.width() * 2 / 3, r.height() * 2 / 3);
    }
    static QColor renk(const QImage& resim, QPoint p) { return resim.pixelColor(p); }
    // The largest difference of a colour channel between two pictures of one size.
    static int enBuyukFark(const QImage& a, const QImage& b)
    {
        int fark = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                fark = std::max({fark, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                 std::abs(qBlue(p) - qBlue(q))});
            }
        return fark;
    }
    // How many columns of the area hold ink (dark pixels).
    static int murekkepGenisligi(const QImage& resim, QRect alan)
    {
        int n = 0;
        for (int x = alan.left(); x <= alan.right(); ++x) {
            bool var = false;
            for (int y = alan.top(); y <= alan.bottom() && !var; ++y)
                var = qGray(resim.pixel(x, y)) < 100;
            n += var;
        }
        return n;
    }

    SanalSaat saat;
    SesKaydedici sesler;
    EkranDisiCizici cizici;
};

TEST_F(TvSahneTest, LobbyShowsTheRoomItsAddressAndItsPlayers)
{
    struct Durum {
        int n;
        QString oda;
        int boy;
        const char* resim;
        bool uzunAdli = false;
    };
    // A host's name of 16 letters, the longest a name may be, still leaves
    // the whole room name.
    for (const Durum& d :
         {Durum{0, "Oda", 330, "tv_lobi_bos"}, Durum{3, "Ayşe odası", 330, "tv_lobi_uc_kisi"},
          Durum{5, "Ayşe odası", 250, "tv_lobi_bes_kisi"}, Durum{8, "Ayşe odası", 200, "tv_lobi_sekiz_kisi"},
          Durum{2, "Abdurrahman Ünlü odası", 330, "tv_lobi_uzun_ad", true}}) {
        const OyuncuListesi oyuncular = d.uzunAdli ? uzunAdliOyuncular(d.n) : karakterliOyuncular(d.n);
        resimleriYukle(oyuncular);
        const KarakterHareketi& h = karakterHareketleri()[2];
        QWidget* sahne = TvSahne{.oyuncular = oyuncular,
                                 .hareketKoltuk = 0,
                                 .hareketPoz = int(h.poz),
                                 .hareketMs = 600,
                                 .adres = QStringLiteral("http://192.168.1.20:33820/"),
                                 .buyukYazi = std::nullopt,
                                 .kareSayac = std::nullopt,
                                 .saat = std::nullopt}
                             .olustur();
        ciz(sahne, QString::fromLatin1(d.resim));
        EXPECT_TRUE(yaziyor(sahne, d.oda)) << d.n;
        for (const TekSatirYazi* t : sahne->findChildren<TekSatirYazi*>()) {
            if (t->metin() == d.oda) {
                EXPECT_EQ(t->gorunen(), d.oda) << "the room's name whole";
                EXPECT_LE(t->sizeHint().width() * t->olcek(), t->width() + 2) << "in its box";
            }
        }
        EXPECT_TRUE(yaziyor(sahne, QStringLiteral("http://192.168.1.20:33820/")));
        EXPECT_EQ(TvSahne::kisiBoyu(d.n), d.boy);
        const auto figurler = sahne->findChildren<KarakterBoy*>();
        EXPECT_EQ(int(figurler.size()), (d.n + 1) / 2) << "composed characters stand as figures";
        for (const KarakterBoy* f : figurler)
            EXPECT_EQ(f->boy(), d.boy - 8);
        if (d.n > 0) {
            EXPECT_EQ(figurler.front()->poz(), h.ikinciPoz.value_or(h.poz)) << "the emote plays on its seat";
            EXPECT_TRUE(yaziyor(sahne, oyuncular.back()->ad));
        }
    }
}

TEST_F(TvSahneTest, LobbyClockBoxAndBigText)
{
    EXPECT_EQ(TvSahne::saatMetni(QTime(9, 5, 3, 456)), QStringLiteral("09:05:03.4"));
    QWidget* sahne = TvSahne{.oyuncular = {},
                             .hareketKoltuk = -1,
                             .hareketPoz = 0,
                             .hareketMs = -1,
                             .adres = {},
                             .buyukYazi = QStringLiteral("3"),
                             .kareSayac = 12,
                             .saat = QTime(9, 5, 3, 456)}
                         .olustur();
    ciz(sahne, QStringLiteral("tv_lobi_saat"));
    EXPECT_TRUE(yaziyor(sahne, QStringLiteral("Kare #12   09:05:03.4")));
    EXPECT_TRUE(yaziyor(sahne, QStringLiteral("3")));
}

TEST_F(TvSahneTest, TurnClockTurnsRedAtFiveSecondsAndHidesWhenItDoesNotRun)
{
    ElleMotor m(3);
    resimleriYukle(m.oyuncular());
    struct Durum {
        int kalan, sure;
        bool cark, bitti;
        std::optional<QRgb> kutu;
    };
    for (const Durum& d : {Durum{6, 30, false, false, 0xFFA9E0B4}, Durum{5, 30, false, false, 0xFFF4B8B3},
                           Durum{5, 0, false, false, std::nullopt}, Durum{5, 30, true, false, std::nullopt},
                           Durum{5, 30, false, true, std::nullopt}}) {
        m._ortak.kalan = d.kalan;
        m._ortak.sure = d.sure;
        m._ortak.cark = d.cark;
        m._ortak.bitti = d.bitti;
        QWidget* sahne = oyunSahnesi(m, -1, d.bitti ? 100'000 : 0);
        const QImage resim = ciz(sahne);
        const QRect r = yeri(sahne, QStringLiteral("saat"));
        EXPECT_EQ(!r.isNull(), d.kutu.has_value()) << d.kalan << d.sure << d.cark << d.bitti;
        if (d.kutu) {
            EXPECT_EQ(renk(resim, r.topLeft() + QPoint(r.width() / 2, 5)), QColor::fromRgba(*d.kutu));
            EXPECT_TRUE(yaziyor(sahne, QString::number(d.kalan) + QStringLiteral(" sn")));
        }
    }
}

TEST_F(TvSahneTest, WrongAnswersShowTheLastFourInTurkishCapitals)
{
    ElleMotor m(2);
    m._ortak.yl = QStringList{"a", "b", "c", "istanbul", "ılık", "iğde"};
    QWidget* sahne = oyunSahnesi(m);
    ciz(sahne);
    auto* serit = sahne->findChild<QWidget*>(QStringLiteral("yanlislar"));
    ASSERT_TRUE(serit);
    QStringList gorulen;
    for (QWidget* w : serit->findChildren<QWidget*>())
        gorulen << w->accessibleName();
    EXPECT_EQ(gorulen, (QStringList{"😂 C", "😂 İSTANBUL", "😂 ILIK", "😂 İĞDE"}));
    m._ortak.cark = true;
    EXPECT_FALSE(oyunSahnesi(m)->findChild<QWidget*>(QStringLiteral("yanlislar")));
}

TEST_F(TvSahneTest, ScoreColumnMarksTheTurnAndShrinksForSixPlayers)
{
    EXPECT_EQ(TvOyunSahnesi::skorOlcusu(5).avatar, 84);
    EXPECT_EQ(TvOyunSahnesi::skorOlcusu(6).avatar, 64);
    ElleMotor m(9);
    resimleriYukle(m.oyuncular());
    m._ortak.sira = 2;
    m._ortak.puan = {10, 0, 7, 100, 0, 0, 0, 0, 0};
    QWidget* sahne = oyunSahnesi(m);
    const QImage resim = ciz(sahne, QStringLiteral("tv_elle_skor"));
    EXPECT_TRUE(sahne->findChild<QWidget*>(QStringLiteral("skor_7")));
    EXPECT_FALSE(sahne->findChild<QWidget*>(QStringLiteral("skor_8"))) << "at most 8 rows";
    const QRect sira = yeri(sahne, QStringLiteral("skor_2"));
    const QRect diger = yeri(sahne, QStringLiteral("skor_1"));
    EXPECT_EQ(renk(resim, sira.topLeft() + QPoint(sira.width() / 2, 2)), QColor(0xFFFFF3B0));
    EXPECT_NE(renk(resim, diger.topLeft() + QPoint(diger.width() / 2, 2)), QColor(0xFFFFF3B0));

    // The slanted score, right-aligned, shows whole: as wide in its row as
    // the same text drawn freely at the picture's scale.
    const tema::YaziStili stil = tema::baslikYazi(TvOyunSahnesi::skorOlcusu(9).puan);
    for (int koltuk : {0, 1, 3}) {
        const QString puan = QString::number(m._ortak.puan[std::size_t(koltuk)]);
        QImage serbest(400, 200, QImage::Format_RGB32);
        serbest.fill(Qt::white);
        {
            QPainter p(&serbest);
            p.scale(2.0 / 3, 2.0 / 3);
            p.setFont(stil.font);
            p.setPen(Qt::black);
            p.drawText(QPointF(100, 200), puan);
        }
        const QRect satir = yeri(sahne, QStringLiteral("skor_%1").arg(koltuk));
        const QRect sag(satir.right() - satir.width() / 4, satir.top(), satir.width() / 4, satir.height());
        EXPECT_NEAR(murekkepGenisligi(resim, sag), murekkepGenisligi(serbest, serbest.rect()), 2) << puan.toStdString();
    }
}

TEST_F(TvSahneTest, WheelThenBoardThenPodiumAfterTheEndDelay)
{
    ElleMotor m(3);
    resimleriYukle(m.oyuncular());
    m._ortak.cark = true;
    m._ortak.carkH = 1;
    QWidget* sahne = oyunSahnesi(m, -1, 0, 60'000);
    ciz(sahne, QStringLiteral("tv_elle_cark"));
    EXPECT_TRUE(yaziyor(sahne, QStringLiteral("İlk sıra:")));
    EXPECT_TRUE(yaziyor(sahne, m.oyuncular()[1]->ad));
    EXPECT_TRUE(yaziyor(sahne, QStringLiteral("İlk sıra kimde?")) == false);

    m._ortak.cark = false;
    m._ortak.bitti = true;
    m.kod = QStringLiteral("xox");  // 4.5 s of the final board before the podium
    m._ortak.mesaj = QStringLiteral("Zeynep kazandı!");
    EXPECT_FALSE(yaziyor(oyunSahnesi(m, -1, 4499), QStringLiteral("Oyun bitti")));
    sahne = oyunSahnesi(m, -1, 4500 + 3000);
    ciz(sahne, QStringLiteral("tv_elle_podyum"));
    EXPECT_TRUE(yaziyor(sahne, QStringLiteral("Oyun bitti")));
    EXPECT_TRUE(yaziyor(sahne, QStringLiteral("Zeynep kazandı!")));
}

TEST_F(TvSahneTest, EmoteCardOnlyForASeatOfTheGame)
{
    ElleMotor m(2);
    resimleriYukle(m.oyuncular());
    m._ortak.ep = int(karakterHareketleri().front().poz);
    struct Durum {
        int kim, ms;
        bool kart;
    };
    for (const Durum d : {Durum{0, 400, true}, Durum{1, 400, true}, Durum{0, -1, false}, Durum{2, 400, false},
                          Durum{-1, 400, false}}) {
        m._ortak.ek = d.kim;
        QWidget* sahne = oyunSahnesi(m, d.ms);
        ciz(sahne, d.kim == 0 && d.kart ? QStringLiteral("tv_elle_hareket") : QString());
        EXPECT_EQ(sahne->findChild<QWidget*>(QStringLiteral("hareketKarti")) != nullptr, d.kart) << d.kim << " " << d.ms;
    }
}

// A thrown die turns over on the TV as on the phones: the kept parts carry
// its turn from frame to frame on the clock, so the frames differ while it
// turns and the producer is told to draw them; then it rests on its face.
TEST_F(TvSahneTest, ThrownDieTurnsOverAcrossFrames)
{
    const OyuncuListesi oyuncular = karakterliOyuncular(2);
    resimleriYukle(oyuncular);
    auto m = carkiSecen<LudoMotoru>(0, {}, oyuncular);
    TvSahneParcalari parcalar;
    const auto zarResmi = [&](const QString& ad = {}) {
        QWidget* sahne = oyunSahnesi(*m, -1, 0, 0, &parcalar);
        const QImage resim = ciz(sahne, ad);
        const QRect yer = yeri(sahne, QStringLiteral("zarlar"));
        return yer.isEmpty() ? QImage() : resim.copy(yer);
    };
    EXPECT_TRUE(zarResmi().isNull()) << "no die before the throw";
    EXPECT_FALSE(parcalar.hareketli());

    zarlariAyarla(m->rastgele, {6});
    ASSERT_TRUE(m->zarAt());
    QImage onceki = zarResmi();
    ASSERT_FALSE(onceki.isNull());
    EXPECT_TRUE(parcalar.hareketli());
    for (int kare = 1; kare * TvKareUretici::tikMs < ZarKartlariBoyayici::donusMs; ++kare) {
        saat.ilerlet(TvKareUretici::tikMs);
        const QImage simdiki = zarResmi(kare == 3 ? QStringLiteral("tv_ludo_zar_donuyor") : QString());
        EXPECT_NE(simdiki, onceki) << "frame " << kare << " moves the card";
        EXPECT_TRUE(parcalar.hareketli());
        onceki = simdiki;
    }
    saat.ilerlet(ZarKartlariBoyayici::donusMs);
    EXPECT_FALSE(parcalar.hareketli());
    const QImage duran = zarResmi(QStringLiteral("tv_ludo_zar"));
    saat.ilerlet(TvKareUretici::tikMs);
    EXPECT_EQ(zarResmi(), duran) << "at rest";
    TvSahneParcalari bos;
    QWidget* ilk = oyunSahnesi(*m, -1, 0, 0, &bos);
    const QImage ilkResim = ciz(ilk);
    EXPECT_EQ(ilkResim.copy(yeri(ilk, QStringLiteral("zarlar"))), duran) << "a die first seen rests on its face";
    cizici.birak();
    parcalar.birak();
    bos.birak();
    m->dispose();
}

// The knockout's table on the TV: a row per match with both players, the
// bye and the seats out, at the TV's scale; memory's real cards, a turned one
// showing its picture.
TEST_F(TvSahneTest, KnockoutTableAndMemoryCards)
{
    const OyuncuListesi oyuncular = karakterliOyuncular(5);
    resimleriYukle(oyuncular);
    MakasMotoru makas({}, oyuncular);
    QWidget* sahne = oyunSahnesi(makas);
    ciz(sahne, QStringLiteral("tv_tas_kagit_makas_tablo"));
    auto* tablo = sahne->findChild<MakasTablo*>();
    ASSERT_TRUE(tablo) << "the bracket is drawn";
    const auto maclar = MakasTablo::maclar(makas);
    ASSERT_EQ(maclar.size(), 2u);
    for (const auto& [a, b] : maclar) {
        auto* mac = tablo->findChild<QWidget*>(QStringLiteral("mac%1_%2").arg(a).arg(b));
        ASSERT_TRUE(mac);
        EXPECT_GE(mac->height(), 30 * 2.2) << "TV scale";
        EXPECT_TRUE(yaziyor(mac, oyuncular[std::size_t(a)]->ad));
        EXPECT_TRUE(yaziyor(mac, oyuncular[std::size_t(b)]->ad));
    }
    EXPECT_TRUE(yaziyor(tablo, QStringLiteral("bu turu bay geçiyor")));
    cizici.birak();
    makas.dispose();

    auto hafiza = carkiSecen<HafizaMotoru>(0, {}, karakterliOyuncular(2));
    const QImage kapali = ciz(oyunSahnesi(*hafiza));
    ASSERT_TRUE(hafiza->ac(0));
    QWidget* acik = oyunSahnesi(*hafiza);
    const QImage resim = ciz(acik, QStringLiteral("tv_hafiza_acik_kart"));
    const QRect alan = yeri(acik, QStringLiteral("alan"));
    EXPECT_NE(resim.copy(alan), kapali.copy(alan)) << "the turned card shows its face";
    cizici.birak();
    hafiza->dispose();
}

// Seated players with names of ten letters or so, as a room has them.
OyuncuListesi adliOyuncular(int n)
{
    static const QStringList adlar{"Deniz Ağaç",  "İlkay Işık", "Ayşe Nur",  "Mehmet Can",
                                   "Zeynep Işıl", "İsmail Öz",  "Çağla Şen", "Oğuz Kağan"};
    OyuncuListesi oyuncular = karakterliOyuncular(n);
    for (int i = 0; i < n; ++i)
        oyuncular[std::size_t(i)]->ad = adlar[i % adlar.size()];
    return oyuncular;
}

// The widget's place on the 1920 × 1080 canvas.
QRect tuvalde(QWidget* sahne, QWidget* w)
{
    return {w->mapTo(sahne, QPoint(0, 0)), w->size()};
}

// Every one-line text of the scene shows whole, none cut with an ellipsis.
void hepsiButun(QWidget* sahne)
{
    for (const TekSatirYazi* t : sahne->findChildren<TekSatirYazi*>())
        EXPECT_EQ(t->gorunen(), t->metin()) << t->metin().toStdString();
}

// A saying game's end on the TV: the podium in its 4 tenths of the area
// beside the board's 6, the saying's letters inside the board's part and the
// score rows inside their box, every name and text whole: ten-letter names
// beside five hearts, beside a two-digit score, and eight of them.
TEST_F(TvSahneTest, SayingGameEndShowsThePodiumBesideTheBoardWithWholeNames)
{
    struct Durum {
        SozKip kip;
        int n;
        const char* resim;
    };
    for (const Durum& d : {Durum{SozKip::joker, 3, "tv_joker_soz_bitis"},
                           Durum{SozKip::eksikHarf, 2, "tv_eksik_harf_bitis"},
                           Durum{SozKip::joker, 8, "tv_joker_soz_bitis_sekiz_kisi"}}) {
        SCOPED_TRACE(d.resim);
        const OyuncuListesi oyuncular = adliOyuncular(d.n);
        resimleriYukle(oyuncular);
        std::unique_ptr<SozMotoru> m;
        {
            // The engine takes its sayings when it is built; the figures'
            // pictures must come from the real assets.
            OzelSozluk veri(QStringLiteral("ev\n"),
                            QStringLiteral("A|Damlaya damlaya göl olur\nA|Sakla samanı gelir zamanı\n"));
            m = carkiSecen<SozMotoru>(0, AyarHaritasi{{QStringLiteral("can"), 5}, {QStringLiteral("tur"), 1}},
                                      oyuncular, d.kip, std::cref(veri.liste));
        }
        // Deniz Ağaç knows every saying.
        for (int tur = 0; tur < 10 && !m->bitti(); ++tur) {
            if (m->carkAktif())
                m->carkBitir();
            ASSERT_TRUE(d.kip == SozKip::joker ? m->sozuBil(m->sozMetni()) : m->cevapVer(m->sozMetni(), 0));
            m->sonrakiTur();
        }
        ASSERT_TRUE(m->bitti());
        ASSERT_GE(m->puan()[0], 10);

        QWidget* sahne = oyunSahnesi(*m, -1, bitisGecikmesi(*m) + 6000);
        const QImage resim = ciz(sahne, QString::fromLatin1(d.resim));
        EXPECT_TRUE(yaziyor(sahne, QStringLiteral("Oyun bitti")));
        auto* alan = sahne->findChild<QWidget*>(QStringLiteral("alan"));
        auto* podyum = sahne->findChild<QWidget*>(QStringLiteral("podyumSutunu"));
        auto* tahta = sahne->findChild<QWidget*>(QStringLiteral("sonTahta"));
        ASSERT_TRUE(alan && podyum && tahta);
        const qreal pay = (alan->width() - tvSonucAra) / 10.0;
        EXPECT_NEAR(podyum->width(), 4 * pay, 1);
        EXPECT_NEAR(tahta->width(), 6 * pay, 1);
        EXPECT_LE(tvSonucTahtaGenisligi, tahta->width()) << "the board's part is laid out for no more than it has";

        // The saying's letters stay in the board's part.
        const QRect tahtaYeri = tuvalde(sahne, tahta);
        const auto harfler = tahta->findChildren<HarfKutu*>();
        EXPECT_GE(harfler.size(), 20);
        for (HarfKutu* h : harfler)
            EXPECT_TRUE(tahtaYeri.contains(tuvalde(sahne, h))) << "a letter at " << h->mapTo(sahne, QPoint()).x();

        // Every name whole: the score column's, the podium's three in their places.
        hepsiButun(sahne);
        for (int i = 0; i < d.n; ++i)
            EXPECT_TRUE(yaziyor(sahne->findChild<QWidget*>(QStringLiteral("skor_%1").arg(i)), oyuncular[std::size_t(i)]->ad));
        const QRect kutu = tuvalde(sahne, sahne->findChild<QWidget*>(QStringLiteral("skorSutunu")));
        EXPECT_TRUE(kutu.contains(tuvalde(sahne, sahne->findChild<QWidget*>(QStringLiteral("skor_%1").arg(d.n - 1)))))
            << "the last row inside the box";
        const QFontMetricsF podyumAdi(tema::yazi(16 * 2).font);
        const int yerSayisi = std::min(d.n, 3);
        for (int i = 0; i < yerSayisi; ++i)
            EXPECT_LE(podyumAdi.horizontalAdvance(oyuncular[std::size_t(i)]->ad), qreal(podyum->width()) / yerSayisi - 16)
                << "a podium place holds its name";

        // On the picture: the winner's gold step stands in the podium's
        // column as wide as its place, and nowhere else.
        const QRect podyumYeri = yeri(sahne, podyum);
        const int altSatir = podyumYeri.bottom() - 6;
        const int altin = renkSayisi(resim, QRect(podyumYeri.left(), altSatir, podyumYeri.width(), 1), 0xFFFFD54F);
        EXPECT_GE(altin, podyumYeri.width() / yerSayisi * 2 / 3);
        EXPECT_GE(altin, yeri(sahne, alan).width() * 4 / 10 / yerSayisi * 2 / 3);
        EXPECT_EQ(renkSayisi(resim, yeri(sahne, tahta), 0xFFFFD54F), 0);
        cizici.birak();
        m->dispose();
    }
}

// The knockout's end on the TV: the champion is said once (by the board's
// title, then by the end view's column), and the final's table beside the
// podium puts each side on a line of its own across the board's part, both
// names whole, the seat out's faded picture showing.
TEST_F(TvSahneTest, KnockoutEndTableUsesItsPlaceAndSaysTheChampionOnce)
{
    OyuncuListesi oyuncular = adliOyuncular(2);
    std::swap(oyuncular[0], oyuncular[1]);  // İlkay Işık in seat 0 wins
    resimleriYukle(oyuncular);
    MakasMotoru makas(AyarHaritasi{{QStringLiteral("seri"), 1}}, oyuncular);
    for (int i = 0; i < 10 && !makas.bitti(); ++i) {
        ASSERT_TRUE(makas.secKim(0, 0));
        ASSERT_TRUE(makas.secKim(1, 2));
        saat.ilerlet(MakasMotoru::gosterMs + 100);
    }
    ASSERT_TRUE(makas.bitti());
    const QString sampiyon = QStringLiteral("İlkay Işık şampiyon!");
    ASSERT_EQ(makas.mesaj(), sampiyon);
    const int gecikme = bitisGecikmesi(makas);
    for (const int bitisMs : {gecikme / 2, gecikme + 6000}) {
        SCOPED_TRACE(bitisMs);
        QWidget* sahne = oyunSahnesi(makas, -1, bitisMs);
        const QImage resim = ciz(sahne, bitisMs > gecikme ? QStringLiteral("tv_tas_kagit_makas_bitis") : QString());
        int diyen = 0;
        for (const QString& metin : metinler(sahne)) {
            if (metin.contains(QStringLiteral("şampiyon"))) {
                EXPECT_EQ(metin, sampiyon);
                ++diyen;
            }
        }
        EXPECT_EQ(diyen, 1) << "the board's title, then the end view's column";
        hepsiButun(sahne);
        if (bitisMs < gecikme)
            continue;
        auto* tahta = sahne->findChild<QWidget*>(QStringLiteral("sonTahta"));
        auto* mac = sahne->findChild<QWidget*>(QStringLiteral("mac0_1"));
        ASSERT_TRUE(tahta && mac);
        EXPECT_GE(mac->width(), tahta->width() * 9 / 10) << "the match across the board's part";
        auto* ad0 = mac->findChild<TekSatirYazi*>(QStringLiteral("ad0"));
        auto* ad1 = mac->findChild<TekSatirYazi*>(QStringLiteral("ad1"));
        ASSERT_TRUE(ad0 && ad1);
        EXPECT_GE(ad1->mapTo(sahne, QPoint()).y(), ad0->mapTo(sahne, QPoint()).y() + ad0->height()) << "a line each";
        // The seat out's picture is drawn faded, not left out: the ink of its
        // face shows over the row's fill.
        const auto avatarlar = mac->findChildren<Avatar*>();
        ASSERT_EQ(avatarlar.size(), 2);
        for (Avatar* a : avatarlar) {
            const QRect r = yeri(sahne, a);
            int koyu = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    koyu += qGray(resim.pixel(x, y)) < 190;
            EXPECT_GT(koyu, r.width() * r.height() / 20) << "seat " << (a == avatarlar.front() ? 0 : 1);
        }
    }
    cizici.birak();
    makas.dispose();
}

// A word ladder whose steps a test sets by hand.
class ElleMerdiven final : public OyunMotoru, public HarfGorunumu {
public:
    explicit ElleMerdiven(const OyuncuListesi& oyuncular)
        : OyunMotoru({}, oyuncular)
    {
        _ortak.puan.assign(oyuncular.size(), 0);
    }
    std::vector<MerdivenAdimi> adimlar;
    QString kod = QStringLiteral("harf_degistir");
    QString oyunKodu() const override { return kod; }
    Json durumJson() const override { return temelJson(); }
    int uzunluk() const override { return 4; }
    const std::vector<MerdivenAdimi>& merdiven() const override { return adimlar; }
    QString sonKelime() const override { return adimlar.empty() ? QString() : adimlar.back().kelime; }
    bool serbest() const override { return false; }
    void pas() override {}
    std::optional<QString> gonder(const QString&) override { return std::nullopt; }
    using OyunMotoru::_ortak;

protected:
    void sureDoldu() override {}
};

// Dots and boxes and the word ladder over: beside "Oyun bitti", and in the
// end delay before it, no line says whose turn it is. The title is the
// game's last message: the ladder's winner; none for dots and boxes, which
// leaves it empty, so "Oyun bitti" shows once.
TEST_F(TvSahneTest, GamesOverHaveNoTurnLine)
{
    const OyuncuListesi oyuncular = adliOyuncular(2);
    resimleriYukle(oyuncular);
    auto nokta = carkiSecen<NoktaKutuMotoru>(0, {}, oyuncular);
    for (int hamle = 0; hamle < 200 && !nokta->bitti(); ++hamle) {
        bool cizildi = false;
        for (int yatay = 0; yatay < 2 && !cizildi; ++yatay)
            for (int r = 0; r <= nokta->n() && !cizildi; ++r)
                for (int c = 0; c <= nokta->n() && !cizildi; ++c)
                    cizildi = nokta->cizgiYap(yatay == 1, r, c);
        ASSERT_TRUE(cizildi);
    }
    ASSERT_TRUE(nokta->bitti());
    ASSERT_TRUE(nokta->mesaj().isEmpty());
    ElleMerdiven merdiven(oyuncular);
    merdiven.adimlar = {{QStringLiteral("beri"), MerdivenAdimi::oyun, -1}, {QStringLiteral("bari"), 0, 1}};
    merdiven._ortak.sira = 1;
    merdiven._ortak.bitti = true;
    merdiven._ortak.mesaj = QStringLiteral("Deniz Ağaç kazandı!");
    struct Durum {
        OyunMotoru& oyun;
        const char* sira;
        const char* resim;
    };
    for (const Durum& d : {Durum{*nokta, " oynuyor", "tv_nokta_kutu_bitis"},
                           Durum{merdiven, " sırada", "tv_harf_degistir_bitis"}}) {
        SCOPED_TRACE(d.resim);
        const int gecikme = bitisGecikmesi(d.oyun);
        for (const int bitisMs : {gecikme / 2, gecikme + 6000}) {
            QWidget* sahne = oyunSahnesi(d.oyun, -1, bitisMs);
            const bool sonuc = bitisMs >= gecikme;  // the ladder has no end delay
            ciz(sahne, sonuc ? QString::fromLatin1(d.resim) : QString());
            const QStringList yazilar = metinler(sahne);
            for (const QString& metin : yazilar)
                EXPECT_FALSE(metin.endsWith(QString::fromUtf8(d.sira))) << bitisMs << " " << metin.toStdString();
            EXPECT_EQ(yazilar.count(QStringLiteral("Oyun bitti")), sonuc ? 1 : 0) << bitisMs;
            if (!d.oyun.mesaj().isEmpty()) {
                EXPECT_TRUE(yazilar.contains(d.oyun.mesaj())) << bitisMs;
            }
        }
        cizici.birak();
    }
    nokta->dispose();
    merdiven.dispose();
}

// The title over a board while the game runs: the player in turn, " · " and
// the message, however the message names the players (the seat in turn
// among them), or " oynuyor" without one. Once it is over nobody is in
// turn: the title is the last message alone while the board shows by
// itself, and none beside the end view, whose column says the result.
TEST_F(TvSahneTest, BoardTitleNamesThePlayerInTurnThenSaysTheResult)
{
    ElleMotor m(2);
    m._ortak.oyuncular = adliOyuncular(2);
    struct Durum {
        bool bitti;
        bool sonucYaninda;
        int sira;
        const char* mesaj;
        const char* baslik;
    };
    for (const Durum& d : {
             Durum{false, false, 0, "", "Deniz Ağaç oynuyor"},
             Durum{false, false, 1, "Deniz Ağaç 2 taş yedi!", "İlkay Işık · Deniz Ağaç 2 taş yedi!"},
             Durum{false, false, 0, "Deniz Ağaç 6 attı, tekrar atar.", "Deniz Ağaç · Deniz Ağaç 6 attı, tekrar atar."},
             Durum{false, false, 0, "Deniz Ağaç, İlkay Işık'ı eledi.", "Deniz Ağaç · Deniz Ağaç, İlkay Işık'ı eledi."},
             Durum{false, false, 1, "Deniz Ağaç, İlkay Işık'ı eledi.", "İlkay Işık · Deniz Ağaç, İlkay Işık'ı eledi."},
             Durum{true, false, 1, "Deniz Ağaç kazandı!", "Deniz Ağaç kazandı!"},
             Durum{true, false, 0, "", ""},
             Durum{true, true, 1, "Deniz Ağaç kazandı!", ""},
         }) {
        m._ortak.bitti = d.bitti;
        m._ortak.sira = d.sira;
        m._ortak.mesaj = QString::fromUtf8(d.mesaj);
        const TvTahtaGorunumu alan{.oyun = m,
                                   .zarKare = std::nullopt,
                                   .bitisMs = d.bitti ? bitisDinlenme : -1,
                                   .parcalar = nullptr,
                                   .genislik = d.sonucYaninda ? tvSonucTahtaGenisligi : tvAlanGenisligi,
                                   .sonucYaninda = d.sonucYaninda};
        EXPECT_EQ(alan.baslik(), QString::fromUtf8(d.baslik)) << d.mesaj;
    }
}

// The k-th test word of n letters.
QString kelimesi(int n, int k)
{
    static const QString harfler = QStringLiteral("kalemşüğiöçrtbnyzpdsovh");
    QString kelime;
    for (int i = 0; i < n; ++i)
        kelime += harfler[(k * 5 + i * 3) % harfler.size()];
    return kelime;
}

// The lowest row of a letter tile's picture that is ink across the middle
// half of its width, from the tile's bottom up through its last quarter
// (the outline's lower edge); -1 when the tile's picture has none there.
int altKenar(const QImage& resim, QRect kutu)
{
    const int sol = kutu.left() + kutu.width() / 4, sag = kutu.right() - kutu.width() / 4;
    for (int y = std::min(kutu.bottom(), resim.height() - 1); y >= kutu.bottom() - kutu.height() / 4; --y) {
        int murekkep = 0;
        for (int x = sol; x <= sag; ++x)
            murekkep += qGray(resim.pixel(x, y)) < 128;
        if (murekkep >= (sag - sol + 1) * 8 / 10)
            return y;
    }
    return -1;
}

// The word ladder's and chain's last six rows under the wrong words' strip:
// the rows fit the height the strip leaves and the width the authors' names
// leave, so that on the picture every tile's outline shows whole inside
// the area and every name shows whole. The tallest tiles (short words) under
// one short wrong word and under the tallest strip (the four longest
// entries), and the widest rows (words of 16 letters); names of 16 letters,
// and a name as wide as 16 letters make one, which keeps the words their
// half of the row.
TEST_F(TvSahneTest, WordRowsFitTheAreaUnderTheWrongWordStrip)
{
    struct Durum {
        const char* kod;
        int harf;
        int yanlis;
        int yanlisUzunlugu;
        const char* resim;
        const char* genisAd = nullptr;
    };
    const int enUzunYanlis = int(OrtakDurum::yanlisMetniSiniri);
    for (const Durum& d : {Durum{"harf_degistir", 7, 1, 5, "tv_harf_degistir_yanlisli"},
                           Durum{"son_harf", 4, 1, 5, "tv_son_harf_yanlisli"},
                           Durum{"son_harf", 4, 4, enUzunYanlis, "tv_son_harf_uzun_yanlislar"},
                           Durum{"son_harf", 16, 4, enUzunYanlis, "tv_son_harf_uzun_kelimeler"},
                           Durum{"son_harf", 16, 1, 5, "tv_son_harf_genis_ad", "WWWWWWWWWWWWWWWW"}}) {
        SCOPED_TRACE(d.resim);
        const OyuncuListesi oyuncular = uzunAdliOyuncular(2);
        if (d.genisAd)
            oyuncular[1]->ad = QString::fromLatin1(d.genisAd);
        resimleriYukle(oyuncular);
        ElleMerdiven m(oyuncular);
        m.kod = QString::fromLatin1(d.kod);
        // The ladder's changed letter; the chain changes none.
        const bool merdivenMi = m.kod == QStringLiteral("harf_degistir");
        for (int i = 0; i < 8; ++i)
            m.adimlar.push_back(
                {kelimesi(d.harf, i), i == 0 ? MerdivenAdimi::oyun : i % 2, i > 0 && merdivenMi ? i % d.harf : -1});
        m._ortak.sira = 1;
        m._ortak.mesaj = QStringLiteral("Bu kelime zaten yazıldı.");
        for (int i = 0; i < d.yanlis; ++i)
            m._ortak.yl << oyuncular[std::size_t(i % 2)]->ad + QStringLiteral(": ") + kelimesi(d.yanlisUzunlugu, i);
        QWidget* sahne = oyunSahnesi(m);
        const QImage resim = ciz(sahne, QString::fromLatin1(d.resim));
        const QRect serit = tuvalde(sahne, sahne->findChild<QWidget*>(QStringLiteral("yanlislar")));
        auto* alan = sahne->findChild<QWidget*>(QStringLiteral("alan"));
        ASSERT_TRUE(alan);
        const QRect alanYeri = tuvalde(sahne, alan);
        ASSERT_GT(alanYeri.top(), serit.bottom()) << "the strip shows over the area";

        const auto kutular = alan->findChildren<HarfKutu*>();
        ASSERT_EQ(kutular.size(), 6 * d.harf) << "the last six words";
        int ust = alanYeri.bottom(), alt = 0, kutuSag = 0;
        for (HarfKutu* k : kutular) {
            const QRect r = tuvalde(sahne, k);
            EXPECT_TRUE(alanYeri.contains(r)) << "a tile at " << r.x() << ", " << r.y();
            ust = std::min(ust, r.top());
            alt = std::max(alt, r.bottom());
            kutuSag = std::max(kutuSag, r.right());
        }
        // Every tile of the bottom row shows its lower edge, at the tile's
        // bottom, in the picture.
        int altSira = 0;
        for (HarfKutu* k : kutular) {
            if (tuvalde(sahne, k).bottom() != alt)
                continue;
            ++altSira;
            const QRect r = yeri(sahne, k);
            const int kenar = altKenar(resim, r);
            EXPECT_GE(kenar, r.bottom() - 3)
                << "the outline's lower edge at " << kenar << " of a tile ending at " << r.bottom();
            EXPECT_LT(kenar, resim.height());
        }
        EXPECT_EQ(altSira, d.harf);

        // Each name whole (a name too wide for its place drawn smaller),
        // after its row's letters inside the area.
        int yazarlar = 0, sag = 0;
        for (TekSatirYazi* t : alan->findChildren<TekSatirYazi*>()) {
            EXPECT_EQ(t->gorunen(), t->metin());
            EXPECT_LE(t->sizeHint().width() * t->olcek(), t->width() + 2) << t->metin().toStdString();
            const QRect r = tuvalde(sahne, t);
            EXPECT_TRUE(alanYeri.contains(r)) << t->metin().toStdString();
            sag = std::max(sag, r.x() + int(t->sizeHint().width() * t->olcek()));
            yazarlar += oyuncular[0]->ad == t->metin() || oyuncular[1]->ad == t->metin();
        }
        EXPECT_EQ(yazarlar, 6);
        // The tiles are as large as the rule lets them, or as the area's
        // height or width allows; a wide name leaves the words half the row.
        const int enBuyuk = TvOyunSahnesi::merdivenKutusu(d.harf);
        const int kutu = kutular.front()->width();
        EXPECT_TRUE(kutu >= enBuyuk || ust - alanYeri.top() < 1.28 * kutu + 120 || sag > alanYeri.right() - 80)
            << "tiles of " << kutu << " from y " << ust << " to the right at " << sag;
        if (d.genisAd) {
            EXPECT_GE(kutuSag - alanYeri.left(), alanYeri.width() / 2 - 20 - kutu) << "tiles of " << kutu;
        }
        cizici.birak();
        m.dispose();
    }
}

// A game over says its result once, in its end view's column under "Oyun
// bitti", not again over the last board beside the podium; before the end
// view the board's title says it (once). A board game's winner, the
// hangman's last word, the chain's winner of 16 letters (whose names in the
// part beside the podium show whole).
TEST_F(TvSahneTest, EndViewsSayTheResultOnce)
{
    const OyuncuListesi oyuncular = adliOyuncular(2);
    const OyuncuListesi uzunAdlilar = uzunAdliOyuncular(2);
    resimleriYukle(oyuncular);
    resimleriYukle(uzunAdlilar);

    auto dort = carkiSecen<DortMotoru>(0, AyarHaritasi{{QStringLiteral("tur"), 1}}, oyuncular);
    for (const int sutun : {0, 1, 0, 1, 0, 1, 0})
        ASSERT_TRUE(dort->birak(sutun));
    OzelSozluk veri(QStringLiteral("kalem\n"));
    auto asmaca = carkiSecen<AsmacaMotoru>(0, AyarHaritasi{{QStringLiteral("tur"), 1}, {QStringLiteral("uzunluk"), 5}},
                                           oyuncular, std::ref(veri.sozluk));
    for (const char* harf : {"k", "a", "l", "e", "m"})
        ASSERT_TRUE(asmaca->harfSoyle(QString::fromLatin1(harf)));
    ElleMerdiven zincir(uzunAdlilar);
    zincir.kod = QStringLiteral("son_harf");
    for (int i = 0; i < 8; ++i)
        zincir.adimlar.push_back({kelimesi(16, i), i == 0 ? MerdivenAdimi::oyun : i % 2, -1});
    zincir._ortak.bitti = true;
    zincir._ortak.mesaj = uzunAdlilar[0]->ad + QStringLiteral(" 100 puana ilk ulaştı!");

    struct Durum {
        OyunMotoru& oyun;
        const char* resim;
    };
    for (const Durum& d : {Durum{*dort, "tv_dort_baglanti_bitis"}, Durum{*asmaca, "tv_adam_asmaca_bitis"},
                           Durum{zincir, "tv_son_harf_bitis"}}) {
        SCOPED_TRACE(d.resim);
        ASSERT_TRUE(d.oyun.bitti());
        const QString sonuc = d.oyun.mesaj();
        ASSERT_FALSE(sonuc.isEmpty());
        const int gecikme = bitisGecikmesi(d.oyun);
        for (const int bitisMs : {gecikme / 2, gecikme + 6000}) {
            QWidget* sahne = oyunSahnesi(d.oyun, -1, bitisMs);
            ciz(sahne, bitisMs > gecikme ? QString::fromLatin1(d.resim) : QString());
            const QStringList yazilar = metinler(sahne);
            const auto diyen =
                std::count_if(yazilar.begin(), yazilar.end(), [&](const QString& m) { return m.contains(sonuc); });
            EXPECT_EQ(diyen, 1) << bitisMs << ": " << yazilar.join(QStringLiteral(" | ")).toStdString();
            EXPECT_EQ(yazilar.count(QStringLiteral("Oyun bitti")), bitisMs >= gecikme ? 1 : 0);
            if (bitisMs >= gecikme)
                hepsiButun(sahne->findChild<QWidget*>(QStringLiteral("sonTahta")));
        }
        cizici.birak();
    }
    dort->dispose();
    asmaca->dispose();
    zincir.dispose();
}

// A widget that paints the draw-and-guess picture: through the kept parts,
// or anew.
class CizimTuvali : public QWidget {
public:
    CizimTuvali(const std::vector<CizCizgi>& cizgiler, TvSahneParcalari* parcalar)
        : _cizgiler(cizgiler)
        , _parcalar(parcalar)
    {
        resize(900, 900);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        if (_parcalar)
            _parcalar->cizimCiz(p, size(), _cizgiler);
        else
            CizBoyayici{.cizgiler = _cizgiler, .sinyal = nullptr}.ciz(p, size());
    }

private:
    const std::vector<CizCizgi>& _cizgiler;
    TvSahneParcalari* _parcalar;
};

// The kept picture, its finished strokes on a layer of their own, is the
// picture painted anew at every step of a drawing: strokes added and grown,
// an eraser, the picture cleared back to one stroke, then to none.
TEST_F(TvSahneTest, KeptDrawingIsThePicturePaintedAnew)
{
    std::vector<CizCizgi> cizgiler;
    TvSahneParcalari parcalar;
    CizimTuvali sakli(cizgiler, &parcalar);
    CizimTuvali yeni(cizgiler, nullptr);
    const auto resim = [](QWidget& w) {
        QImage r(600, 600, QImage::Format_RGB32);
        QPainter p(&r);
        p.scale(2.0 / 3, 2.0 / 3);
        w.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
        return r;
    };
    const auto cizgi = [](int renk, int x, int y, int n) {
        CizCizgi c{.renk = renk, .noktalar = {}};
        for (int i = 0; i < n; ++i)
            c.noktalar.insert(c.noktalar.end(), {(x + i * 13) % 1000, (y + i * 29) % 1000});
        return c;
    };
    const std::vector<std::function<void()>> adimlar{
        [&] { cizgiler.push_back(cizgi(1, 100, 200, 1)); },
        [&] { cizgiler.push_back(cizgi(2, 300, 100, 30)); },
        [&] { cizgiler.back().noktalar.insert(cizgiler.back().noktalar.end(), {500, 500, 520, 560}); },
        [&] { cizgiler.push_back(cizgi(silgi, 250, 150, 20)); },
        [&] { cizgiler.push_back(cizgi(4, 700, 50, 40)); },
        [&] { cizgiler.back().noktalar.insert(cizgiler.back().noktalar.end(), {10, 990}); },
        [&] { cizgiler.resize(1); },
        [&] { cizgiler.push_back(cizgi(6, 40, 40, 60)); },
        [&] { cizgiler.clear(); },
    };
    for (std::size_t i = 0; i < adimlar.size(); ++i) {
        adimlar[i]();
        EXPECT_TRUE(resim(sakli) == resim(yeni)) << "step " << i;
    }
}

// A board at rest is kept between frames: put down again it is the scene
// painted anew (within a level of rounding where its antialiased edges meet
// the paper), the same picture each time, and after a move it is the new
// board, not the kept one.
TEST_F(TvSahneTest, KeptBoardIsTheBoardPaintedAnewAndFollowsTheGame)
{
    const OyuncuListesi oyuncular = karakterliOyuncular(2);
    oyuncular[1]->bot = true;
    resimleriYukle(oyuncular);
    const OyunTanimi& t = *oyun_tanimlari::oyunBul(QStringLiteral("dama"));
    auto m = motorOlustur(t.id, t.varsayilanAyarlar(), oyuncular);
    auto* dama = dynamic_cast<DamaMotoru*>(m.get());
    ASSERT_TRUE(dama);
    ASSERT_TRUE(kosulaKadar(saat, [&] { return !m->carkAktif() && m->sira() == 0; }, 30'000));
    TvSahneParcalari parcalar;
    QImage onceki;
    for (int hamle = 0; hamle < 3; ++hamle) {
        const QImage sakli = ciz(oyunSahnesi(*m, -1, 0, 0, &parcalar));
        EXPECT_TRUE(ciz(oyunSahnesi(*m, -1, 0, 0, &parcalar)) == sakli) << hamle;
        const QImage yeni = ciz(oyunSahnesi(*m));
        EXPECT_LE(enBuyukFark(sakli, yeni), 2) << hamle;
        if (!onceki.isNull()) {
            EXPECT_GT(enBuyukFark(sakli, onceki), 100) << "the move shows, " << hamle;
        }
        onceki = sakli;
        const std::vector<int> hamleler = dama->hamleler();
        ASSERT_GE(hamleler.size(), 2u);
        ASSERT_TRUE(dama->hamle(hamleler[0], hamleler[1]));
        ASSERT_TRUE(kosulaKadar(saat, [&] { return m->bitti() || m->sira() == 0; }, 30'000));
    }
    cizici.birak();
    parcalar.birak();
    m->dispose();
}

// Tamdal's status column kept from frame to frame, its lines kept each as
// it stays, is the column painted anew as the game changes: the seconds of
// the phase line alone, or a player's line with them.
TEST_F(TvSahneTest, KeptTamdalColumnIsTheColumnPaintedAnew)
{
    OyuncuListesi oyuncular = karakterliOyuncular(3);
    oyuncular[1]->bot = true;
    oyuncular[2]->bot = true;
    resimleriYukle(oyuncular);
    const OyunTanimi& t = *oyun_tanimlari::oyunBul(QStringLiteral("tamdal"));
    AyarHaritasi ayarlar = t.varsayilanAyarlar();
    ayarlar.ayarla(QStringLiteral("mod"), 2);
    int degisim = 0;
    auto m = motorOlustur(t.id, ayarlar, oyuncular);
    m->dinle(m.get(), [&] { ++degisim; });
    ASSERT_TRUE(kosulaKadar(
        saat, [&] { return !m->carkAktif() && m->sira() >= 0; }, 30'000));
    TvSahneParcalari parcalar;
    std::set<std::vector<QString>> sutunlar;
    for (int i = 0; i < 8 && !m->bitti(); ++i) {
        std::vector<QString> sutun;
        for (const TamdalTvSahne::Blok& b : TamdalTvSahne::sutun(dynamic_cast<TamdalGorunumu&>(*m)))
            sutun.push_back(b.metin);
        sutunlar.insert(sutun);
        QWidget* sahne = oyunSahnesi(*m, -1, 0, 0, &parcalar);
        const QImage sakli = ciz(sahne);
        const QRect alan = yeri(sahne, QStringLiteral("tamdalDurum"));
        ASSERT_FALSE(alan.isEmpty());
        const QImage yeni = ciz(oyunSahnesi(*m));
        EXPECT_LE(enBuyukFark(sakli.copy(alan), yeni.copy(alan)), 2) << i;
        const int onceki = degisim;
        ASSERT_TRUE(kosulaKadar(
            saat, [&] { return degisim > onceki; }, 30'000));
    }
    EXPECT_GE(sutunlar.size(), 4u) << "the column changed";
    cizici.birak();
    parcalar.birak();
    m->dispose();
}

// Every game of the catalogue, played by its bots for a while, in its TV
// scene; what the players must not see never shows.
TEST_F(TvSahneTest, EveryGameMidGame)
{
    ASSERT_TRUE(Sozluk::ben().yukle());
    ASSERT_TRUE(SozListesi::ben().yukle());
    TvSahneParcalari parcalar;
    for (const OyunTanimi& t : oyun_tanimlari::oyunlar()) {
        const auto [enAz, enCok] = t.kisiSiniri();
        const int n = std::clamp(3, enAz, enCok);
        OyuncuListesi oyuncular = karakterliOyuncular(n);
        for (int i = std::max(1, t.minInsan); i < n; ++i)
            oyuncular[std::size_t(i)]->bot = true;
        resimleriYukle(oyuncular);
        auto m = motorOlustur(t.id, t.varsayilanAyarlar(), oyuncular);
        int degisim = 0;
        m->dinle(m.get(), [&] { ++degisim; });
        kosulaKadar(saat, [&] { return m->bitti() || (!m->carkAktif() && degisim > 6); }, 90'000);
        QWidget* sahne = oyunSahnesi(*m, -1, 0, 0, &parcalar);
        ciz(sahne, QStringLiteral("tv_%1_oyun").arg(t.id));
        EXPECT_TRUE(yaziyor(sahne, t.ad)) << t.id.toStdString();
        if (auto* c = dynamic_cast<CizMotoru*>(m.get()); c && !c->turBitti() && !c->kelime().isEmpty()) {
            EXPECT_FALSE(yaziyor(sahne, c->kelime().toUpper())) << "the drawer's word stays hidden";
            EXPECT_FALSE(yaziyor(sahne, c->kelime()));
        }
        if (auto* a = dynamic_cast<AsmacaMotoru*>(m.get()); a && !a->turBitti() && !a->cozum().isEmpty()) {
            EXPECT_FALSE(yaziyor(sahne, a->cozum())) << "the hangman word stays hidden";
        }
        cizici.birak();
        parcalar.birak();
        m->dispose();
    }
}

// Battleship: the last shot is ringed on the sea it fell on, at its cell, and
// on no other sea.
TEST_F(TvSahneTest, BattleshipRingsTheLastShotOnItsSea)
{
    const OyuncuListesi oyuncular = karakterliOyuncular(3);
    resimleriYukle(oyuncular);
    AmiralMotoru m({}, oyuncular);
    const AmiralFilosu filo{{0, 1, 2, 3, 4}, {20, 21, 22, 23}, {40, 41, 42}, {60, 61, 62}, {80, 81}};
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(m.filoKoy(i, amiralFiloJson(filo)), std::nullopt);
    m.carkBitir();
    const int hedef = (m.sira() + 1) % 3;
    const int hucre = 57;  // a miss: the ships lie on the even rows
    ASSERT_TRUE(m.hamle(hedef, hucre));
    QWidget* sahne = oyunSahnesi(m);
    const QImage resim = ciz(sahne, QStringLiteral("tv_amiral_son_atis"));
    for (int k = 0; k < 3; ++k) {
        const QRect deniz = yeri(sahne, QStringLiteral("deniz_%1").arg(k));
        ASSERT_FALSE(deniz.isEmpty()) << k;
        // The sea is the square centred in its slot.
        const int kenar = std::min(deniz.width(), deniz.height());
        const QRect kare(deniz.center() - QPoint(kenar / 2, kenar / 2), QSize(kenar, kenar));
        const QRect hucreAlani(kare.left() + (hucre % 10) * kenar / 10, kare.top() + (hucre / 10) * kenar / 10,
                               kenar / 10, kenar / 10);
        const int halka = renkSayisi(resim, hucreAlani.adjusted(-4, -4, 4, 4), tema::kirmizi);
        if (k == hedef) {
            EXPECT_GT(halka, 20) << "the ring on cell " << hucre;
        }
        EXPECT_EQ(renkSayisi(resim, kare, tema::kirmizi), k == hedef ? halka : 0) << k;
    }
    cizici.birak();
    m.dispose();
}

// Draw and guess: the masked word is a cell per letter in rows that wrap
// inside the column; a revealed letter shows its Turkish capital.
TEST_F(TvSahneTest, DrawAndGuessWrapsTheMaskedWordInTurkishCapitals)
{
    const OyuncuListesi oyuncular = karakterliOyuncular(3);
    resimleriYukle(oyuncular);
    const QString kelime = QStringLiteral("iiiiiiiiii ııııııııı");
    std::unique_ptr<CizMotoru> m;
    {
        VarlikKlasoru klasor;
        klasor.yaz(QStringLiteral("assets/ciz_tahmin/orta.txt"), kelime);
        m = carkiSecen<CizMotoru>(0, {}, oyuncular);
    }
    ASSERT_EQ(m->kelime(), kelime);
    saat.ilerlet(3 * CizMotoru::ipucuMs);
    const QStringList maske = m->maske();
    QWidget* sahne = oyunSahnesi(*m);
    ciz(sahne, QStringLiteral("tv_ciz_tahmin_uzun_kelime"));
    auto* alan = sahne->findChild<QWidget*>(QStringLiteral("maske"));
    ASSERT_TRUE(alan);
    const auto hucreler = alan->findChildren<TekSatirYazi*>();
    ASSERT_EQ(hucreler.size(), maske.size());
    const QRect skor = yeri(sahne, QStringLiteral("skor_0"));
    std::set<int> satirlar;
    int acik = 0;
    for (int i = 0; i < int(maske.size()); ++i) {
        const QString& h = maske[i];
        TekSatirYazi* hucre = hucreler[i];
        const bool bosluk = h == QLatin1String(" ");
        EXPECT_EQ(hucre->metin(), bosluk ? QString() : h.isEmpty() ? QStringLiteral("_") : metin::trBuyuk(h)) << i;
        EXPECT_EQ(hucre->width(), bosluk ? 24 : 44) << i;
        acik += !bosluk && !h.isEmpty();
        const QPoint yer = hucre->mapTo(sahne, QPoint(0, 0));
        satirlar.insert(yer.y());
        EXPECT_LT((yer.x() + hucre->width()) * 2 / 3, skor.left()) << "cell " << i << " stays in the area";
    }
    EXPECT_EQ(acik, 3) << "a letter a hint";
    EXPECT_GE(satirlar.size(), 3u) << "20 cells wrap";
    for (const QChar harf : QStringLiteral("ABCÇDEFGĞHIİJKLMNOÖPQRSŞTUÜVWXYZ")) {
        const QString h(harf);
        TekSatirYazi hucre(h, tema::yazi(60), Qt::AlignHCenter);
        hucre.setFixedWidth(44);
        EXPECT_EQ(hucre.gorunen(), h) << "a letter fits its cell";
    }
    cizici.birak();
    m->dispose();
}

// The joker saying's wrong letters in Turkish capitals ("i" is "İ", "ı" is
// "I"), each crossed out on a pill of its own: nothing joins two letters,
// and a lone "I"'s line reaches well past its stem on both sides (where a
// line across the stem alone reads as "ŧ").
TEST_F(TvSahneTest, JokerWrongLettersInTurkishCapitals)
{
    const OyuncuListesi oyuncular = karakterliOyuncular(2);
    resimleriYukle(oyuncular);
    OzelSozluk veri(QStringLiteral("ev\n"), QStringLiteral("A|Kara kara\n"));
    const auto haplar = [](QWidget* sahne) {
        auto* serit = sahne->findChild<QWidget*>(QStringLiteral("yanlis_harfler"));
        return serit ? serit->findChildren<QWidget*>(Qt::FindDirectChildrenOnly) : QList<QWidget*>();
    };
    // The pills' dark red ink, not their pale fill.
    const auto murekkepli = [](QRgb c) { return qRed(c) - qGreen(c) > 80 && qGreen(c) < 140; };

    auto m = carkiSecen<SozMotoru>(0, AyarHaritasi{{QStringLiteral("can"), 3}}, oyuncular, SozKip::joker,
                                   std::cref(veri.liste));
    m->harfSoyle(QStringLiteral("i"));
    m->harfSoyle(QStringLiteral("ı"));
    ASSERT_EQ(m->yanlis(), (QStringList{"i", "ı"}));
    QWidget* sahne = oyunSahnesi(*m);
    const QImage resim = ciz(sahne, QStringLiteral("tv_joker_soz_yanlislar"));
    const auto iki = haplar(sahne);
    ASSERT_EQ(iki.size(), 2);
    EXPECT_EQ(iki[0]->accessibleName(), QStringLiteral("İ"));
    EXPECT_EQ(iki[1]->accessibleName(), QStringLiteral("I"));
    const QRect sol = yeri(sahne, iki[0]);
    const QRect sag = yeri(sahne, iki[1]);
    ASSERT_LT(sol.right() + 2, sag.left());
    int aradaki = 0;
    for (int y = sol.top(); y <= sol.bottom(); ++y)
        for (int x = sol.right() + 2; x < sag.left() - 1; ++x)
            aradaki += murekkepli(resim.pixel(x, y));
    EXPECT_EQ(aradaki, 0) << "nothing is drawn between the letters";
    cizici.birak();
    m->dispose();

    // A lone "I": over its pill's middle band, away from the pill's rim,
    // the stem is the columns inked on many rows; the line goes past it.
    auto tek = carkiSecen<SozMotoru>(0, AyarHaritasi{{QStringLiteral("can"), 3}}, oyuncular, SozKip::joker,
                                     std::cref(veri.liste));
    tek->harfSoyle(QStringLiteral("ı"));
    sahne = oyunSahnesi(*tek);
    const QImage tekResim = ciz(sahne);
    const auto bir = haplar(sahne);
    ASSERT_EQ(bir.size(), 1);
    EXPECT_EQ(bir[0]->accessibleName(), QStringLiteral("I"));
    const QRect hap = yeri(sahne, bir[0]);
    const int h = hap.height();
    const int ust = hap.top() + h / 5, alt = hap.bottom() - h / 5;
    std::map<int, int> sutunlar;  // x: inked rows
    for (int y = ust; y <= alt; ++y)
        for (int x = hap.left() + h / 6; x <= hap.right() - h / 6; ++x)
            sutunlar[x] += murekkepli(tekResim.pixel(x, y));
    int govdeSol = hap.right(), govdeSag = hap.left(), cizgiSol = hap.right(), cizgiSag = hap.left();
    for (const auto& [x, n] : sutunlar) {
        if (n == 0)
            continue;
        cizgiSol = std::min(cizgiSol, x);
        cizgiSag = std::max(cizgiSag, x);
        if (n > (alt - ust) / 4) {
            govdeSol = std::min(govdeSol, x);
            govdeSag = std::max(govdeSag, x);
        }
    }
    ASSERT_LE(govdeSol, govdeSag) << "the stem shows";
    EXPECT_LT(cizgiSol, govdeSol - h / 6);
    EXPECT_GT(cizgiSag, govdeSag + h / 6);
    cizici.birak();
    tek->dispose();
}

// Tamdal's status column, line by line, in the states a room reads from afar.
TEST_F(TvSahneTest, TamdalStatusColumnLines)
{
    class ElleTamdal : public SahteTamdal {
    public:
        ElleTamdal()
            : SahteTamdal(3)
        {
        }
        int modNo = 0;
        QString soruMetni;
        QStringList cevapListesi;
        std::vector<bool> verdiler = std::vector<bool>(3, false);
        std::vector<int> kazanc = std::vector<int>(3, 0);
        QStringList secenekListesi;
        int dogruNo = -1;
        std::vector<int> secimListesi;
        std::vector<int> haklar = std::vector<int>(3, 0);
        int mod() const override { return modNo; }
        QString soru() const override { return soruMetni; }
        QStringList cevaplar() const override { return cevapListesi; }
        const std::vector<bool>& verdi() const override { return verdiler; }
        const std::vector<int>& puanlar() const override { return kazanc; }
        QStringList secenekler() const override { return secenekListesi; }
        int dogru() const override { return dogruNo; }
        std::vector<int> secimler() const override { return secimListesi; }
        const std::vector<int>& hak() const override { return haklar; }
    };
    const QColor gri = QColor::fromRgba(tema::griMurekkep);
    const QColor murekkep = QColor::fromRgba(tema::murekkep);
    const QColor yesil(0xFF2E7D32);
    using Satirlar = std::vector<std::pair<QString, QColor>>;
    struct Durum {
        const char* ad;
        std::function<void(ElleTamdal&)> kur;
        Satirlar beklenen;
    };
    const std::vector<Durum> durumlar{
        {"mode 0, writing: the phase line alone", [](ElleTamdal&) {}, {{"Ali soru yazıyor…", gri}}},
        {"mode 0, answering",
         [](ElleTamdal& g) {
             g.fazNo = 1;
             g.kalanSn = 42;
             g.soruMetni = QStringLiteral("Başkent?");
             g.verdiler = {false, true, false};
         },
         {{"Cevaplar yazılıyor (42 sn)", gri},
          {"❓ Başkent?", murekkep},
          {"Ali: (soruyu sordu)", yesil},
          {"Ece: ✔ cevapladı", murekkep},
          {"Can: … yazıyor", murekkep}}},
        {"mode 0, moving: the asker's answer, the others' with their gold",
         [](ElleTamdal& g) {
             g.fazNo = 4;
             g.kalanSn = 9;
             g.soruMetni = QStringLiteral("Başkent?");
             g.cevapListesi = {"Ankara", "İzmir", ""};
             g.kazanc = {0, 3, 0};
         },
         {{"🏃 Şimdi ilerleme zamanı! (9 sn)", gri},
          {"❓ Başkent?", murekkep},
          {"✅ Doğru cevap: Ankara", yesil},
          {"Ece: İzmir  (+3💰)", murekkep},
          {"Can: —  (+0💰)", murekkep}}},
        {"mode 0, answers shown: the asker's answer is the right one, no gold yet",
         [](ElleTamdal& g) {
             g.fazNo = 2;
             g.soruMetni = QStringLiteral("Başkent?");
             g.cevapListesi = {"Ankara", "İzmir", ""};
             g.kazanc = {0, 3, 0};
         },
         {{"Cevaplar açıldı!", gri},
          {"❓ Başkent?", murekkep},
          {"✅ Doğru cevap: Ankara", yesil},
          {"Ece: İzmir", murekkep},
          {"Can: —", murekkep}}},
        {"mode 0, scoring: the asker gives the gold",
         [](ElleTamdal& g) {
             g.fazNo = 3;
             g.siraKoltugu = 1;
             g.soruMetni = QStringLiteral("Başkent?");
             g.cevapListesi = {"Ankara", "İzmir", "Bursa"};
         },
         {{"Ece puan veriyor…", gri},
          {"❓ Başkent?", murekkep},
          {"Ali: Ankara", murekkep},
          {"✅ Doğru cevap: İzmir", yesil},
          {"Can: Bursa", murekkep}}},
        {"mode 1, the question: options without the answer, who has chosen",
         [](ElleTamdal& g) {
             g.modNo = 1;
             g.fazNo = 1;
             g.kalanSn = 12;
             g.soruMetni = QStringLiteral("En büyük?");
             g.secenekListesi = {"a", "b", "c", "d"};
             g.dogruNo = 2;
             g.verdiler = {false, true, false};
         },
         {{"Soru (12 sn) — hızlı cevapla!", gri},
          {"❓ En büyük?", murekkep},
          {"A) a", murekkep},
          {"B) b", murekkep},
          {"C) c", murekkep},
          {"D) d", murekkep},
          {"Ali: … düşünüyor", yesil},
          {"Ece: ✔ cevapladı", murekkep},
          {"Can: … düşünüyor", murekkep}}},
        {"mode 1, answers open: the right option green",
         [](ElleTamdal& g) {
             g.modNo = 1;
             g.fazNo = 2;
             g.siraKoltugu = 1;
             g.soruMetni = QStringLiteral("En büyük?");
             g.secenekListesi = {"a", "b", "c", "d"};
             g.dogruNo = 2;
             g.secimListesi = {2, 0, -1};
             g.kazanc = {5, 0, 0};
         },
         {{"Doğru cevap!", gri},
          {"❓ En büyük?", murekkep},
          {"A) a", murekkep},
          {"B) b", murekkep},
          {"C) c  ✅", yesil},
          {"D) d", murekkep},
          {"Ali: C ✔ +5💰", murekkep},
          {"Ece: A ✘", yesil},
          {"Can: —", murekkep}}},
        {"mode 2: cells and the draw turn; a seat through the door has no line",
         [](ElleTamdal& g) {
             g.modNo = 2;
             g.fazNo = 4;
             g.kalanSn = 7;
             g.basamaklar = {3, 7, 61};
             g.gectiler = {false, false, true};
             g.haklar = {0, 1, 0};
         },
         {{"🎴 Kura zamanı! (7 sn)", gri}, {"Ali: 📍3", yesil}, {"Ece: 📍7  🎴 sırada", murekkep}}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ElleTamdal g;
        d.kur(g);
        Satirlar gorulen;
        for (const TamdalTvSahne::Blok& b : TamdalTvSahne::sutun(g))
            gorulen.emplace_back(b.metin, b.renk);
        EXPECT_EQ(gorulen, d.beklenen);
    }
    // A question is wrapped at word breaks; a very long one is cut after 4
    // lines, the last ending in an ellipsis, and reads from its start.
    ElleTamdal g;
    g.fazNo = 1;
    const QString uzun =
        QStringLiteral("Hangisi ") + QStringLiteral("çok uzun bir sorunun kelimesi ").repeated(12) + QLatin1Char('?');
    const QString kisa = QStringLiteral("Başkent neresi?");
    struct Kesim {
        const QString& soru;
        qreal genislik;
        bool kesik;
    };
    for (const Kesim k :
         {Kesim{kisa, 400, false}, Kesim{uzun, 400, true}, Kesim{uzun, 700, true}, Kesim{uzun, 3000, false}}) {
        SCOPED_TRACE(QStringLiteral("%1 characters at %2 px").arg(k.soru.size()).arg(k.genislik).toStdString());
        g.soruMetni = k.soru;
        const TamdalTvSahne::Blok soru = TamdalTvSahne::sutun(g).at(1);
        ASSERT_EQ(soru.metin, QStringLiteral("❓ ") + k.soru);
        QFont yazi = tema::yazi(soru.boyut * 34).font;
        yazi.setBold(soru.kalin);
        const std::vector<QString> satirlar = TamdalTvSahne::satirlar(soru, yazi, k.genislik);
        ASSERT_FALSE(satirlar.empty());
        EXPECT_LE(satirlar.size(), TamdalTvSahne::enCokSatir);
        const QFontMetricsF fm(yazi);
        for (const QString& satir : satirlar)
            EXPECT_LE(fm.horizontalAdvance(satir), k.genislik + 1) << satir.toStdString();
        QString okunan = QStringList(satirlar.begin(), satirlar.end()).join(QLatin1Char(' '));
        EXPECT_EQ(okunan.endsWith(QStringLiteral("…")), k.kesik) << okunan.toStdString();
        if (k.kesik) {
            EXPECT_EQ(satirlar.size(), TamdalTvSahne::enCokSatir);
            okunan = okunan.chopped(1).trimmed();
            EXPECT_GT(okunan.size(), 20);
            EXPECT_TRUE(soru.metin.startsWith(okunan)) << okunan.toStdString();
        } else {
            EXPECT_EQ(okunan, soru.metin);
        }
    }
    g.soruMetni = uzun;
    QWidget* sahne = TamdalTvSahne{.oyun = g}.olustur();
    ciz(sahne, QStringLiteral("tv_tamdal_uzun_soru"));
    cizici.birak();
}

}  // namespace
