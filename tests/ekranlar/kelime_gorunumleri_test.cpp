// The word-ladder, word-chain and saying views: each of the six games played
// to the podium by taps on the in-game page against a bot on the virtual
// clock, the inputs' rules on real engines and hand-made views, the meaning
// rows, and pictures of every game.
#include "ag/uzak_kucuk_oyunlar.h"
#include "ag/uzak_soz_oyunu.h"
#include "cekirdek/motor_surucusu.h"
#include "cekirdek/ozel_sozluk.h"
#include "cekirdek/sahte_oyun.h"
#include "ekran_yardimcisi.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "ekranlar/oyun/bitis_gorunumu.h"
#include "ekranlar/oyun/oyun_ogeleri.h"
#include "ekranlar/oyun/sira_bandi.h"
#include "kelime_oyuncusu.h"
#include "oyun_cekirdegi/harf_degistir_motoru.h"
#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/zincir_motoru.h"
#include "oyun_ekrani_yardimcisi.h"
#include "soru_bankasi/banka.h"
#include "soru_bankasi/metin.h"
#include "tema/boyayicilar/kelime_ogeleri.h"
#include "tema/ogeler/kalem_buton.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include <map>

namespace {

using kelime_oyuncusu::bas;
using kelime_oyuncusu::dugme;
using oyun_ekrani_testi::gorunen;

const QRgb turuncu = 0xFFF0A21B;
const QRgb kagit = 0xFFFFFDF3;
const QRgb mavi = 0xFFCFE3FA;
const QRgb sari = 0xFFFFF3B0;

// A ladder or chain as a faulty host or a test wants it.
class SahteHarf : public SahteOyun, public HarfGorunumu {
public:
    int uzunlukDegeri = 2;
    std::vector<MerdivenAdimi> adimlar;
    bool serbestMi = false;
    QStringList gonderilen;
    int uzunluk() const override { return uzunlukDegeri; }
    const std::vector<MerdivenAdimi>& merdiven() const override { return adimlar; }
    QString sonKelime() const override { return adimlar.empty() ? QString() : adimlar.back().kelime; }
    bool serbest() const override { return serbestMi; }
    void pas() override {}
    std::optional<QString> gonder(const QString& yazi) override
    {
        gonderilen << yazi;
        return std::nullopt;
    }
    QString oyunKodu() const override { return QStringLiteral("son_harf"); }
    void degistir() { emit bildirici()->degisti(); }
};

// A saying puzzle as a test wants it; the actions are recorded.
class SahteSoz : public SahteOyun, public SozGorunumu {
public:
    SozKip kipDegeri = SozKip::eksikHarf;
    int turDegeri = 0;
    int toplam = 2;
    bool turBittiMi = false;
    bool cozulduMu = false;
    QString not_;
    QString cozum;
    std::vector<std::vector<Kutu>> kutuListesi;
    QStringList secenekListesi;
    bool secenekliMi = false;
    QStringList acikHarfler, dogruHarfler, yanlisHarfler;
    std::vector<int> haklar;
    int benimHakkim = 0;
    bool cevapDogru = false;
    QStringList cevaplar, sozler, harfler;
    int jokerler = 0, sonrakiler = 0;

    SozKip kip() const override { return kipDegeri; }
    bool yaris() const override { return kipDegeri == SozKip::eksikHarf || kipDegeri == SozKip::eksikKelime; }
    QString kategoriAdi() const override { return QStringLiteral("Atasözü"); }
    int tur() const override { return turDegeri; }
    int toplamTur() const override { return toplam; }
    bool turBitti() const override { return turBittiMi; }
    bool cozuldu() const override { return cozulduMu; }
    const QString& turNotu() const override { return not_; }
    QString cozumMetni() const override { return turBittiMi ? cozum : QString(); }
    std::vector<std::vector<Kutu>> kutular() const override { return kutuListesi; }
    const QStringList& secenekler() const override { return secenekListesi; }
    bool secenekli() const override { return secenekliMi; }
    const QStringList& acik() const override { return acikHarfler; }
    const QStringList& dogru() const override { return dogruHarfler; }
    const QStringList& yanlis() const override { return yanlisHarfler; }
    const std::vector<int>& jokerHak() const override { return haklar; }
    int benimJokerHak() const override { return benimHakkim; }
    bool cevapVer(const QString& cevap, std::optional<int>) override
    {
        cevaplar << cevap;
        return cevapDogru;
    }
    void jokerKullan(std::optional<int>) override { ++jokerler; }
    void harfSoyle(const QString& harf) override { harfler << harf; }
    bool sozuBil(const QString& soz) override
    {
        sozler << soz;
        return false;
    }
    void takas(int) override {}
    void ipucu() override {}
    void kontrolEt() override {}
    void sonrakiTur() override { ++sonrakiler; }
    QString oyunKodu() const override { return sozOyunKodu(kipDegeri); }
    void degistir() { emit bildirici()->degisti(); }

    // Words of boxes: a letter, or "_" for a blank box; numbered in order.
    void bulmaca(const QStringList& kelimeler)
    {
        kutuListesi.clear();
        int n = 0;
        for (const QString& k : kelimeler) {
            auto& kelime = kutuListesi.emplace_back();
            for (const QChar c : k) {
                Kutu kutu;
                if (c != QLatin1Char('_'))
                    kutu.harf = QString(c);
                kutu.konum = n++;
                kelime.push_back(kutu);
            }
        }
    }
};

class KelimeGorunumTesti : public OyunSayfasiTesti {
protected:
    void SetUp() override
    {
        OyunSayfasiTesti::SetUp();
        // The meaning rows read the Turkish bank, which loads on a worker
        // once per run: loaded here, a lookup answers on the next turn.
        ASSERT_TRUE(Banka::al(QStringLiteral("tr")).hazirla().result());
    }

    void TearDown() override
    {
        OyunSayfasiTesti::TearDown();
        if (motor)
            motor->dispose();
    }

    // The view alone on a page of the frame.
    template <typename T>
    T* goster(T* gorunum, QSize boyut = {1280, 720})
    {
        if (!pencere)
            baslat(boyut);
        pencere->resize(boyut);
        auto* sayfaW = new QWidget;
        sayfa::kagidaKoy(sayfaW, gorunum);
        gezgin().itele(sayfaW);
        isle();
        return gorunum;
    }
    using OyunSayfasiTesti::goster;

    void tikla(QWidget* w)
    {
        ASSERT_TRUE(bas(w));
        isle();
    }
    void tus(QWidget* kok, const QString& harf)
    {
        ASSERT_TRUE(kelime_oyuncusu::tus(kok, harf)) << harf.toStdString();
        isle();
    }
    static bool etkin(QWidget* kok, const QString& etiket)
    {
        QAbstractButton* b = dugme(kok, etiket);
        return b && b->isEnabled();
    }
    static QString etiketi(QWidget* kok, const char* ad)
    {
        auto* e = gorunen<QLabel>(kok, QString::fromLatin1(ad));
        return e ? e->text() : QStringLiteral("<yok>");
    }
    static std::vector<HarfKutu*> kutular(QWidget* kok)
    {
        std::vector<HarfKutu*> liste;
        if (auto* a = gorunen<Akis>(kok, QStringLiteral("yazilanKutular"))) {
            for (QWidget* w : a->ogeler())
                liste.push_back(static_cast<HarfKutu*>(w));
        }
        return liste;
    }
    // The fill of a tile as painted, at its middle left of the letter.
    static QRgb dolgu(QWidget* w) { return w->grab().toImage().pixel(7, w->height() / 2); }
    // The word list's rows built under kok, top to bottom.
    static std::vector<QWidget*> listeSatirlari(QWidget* kok)
    {
        std::vector<QWidget*> s;
        for (QWidget* w : kok->findChildren<QWidget*>(QStringLiteral("merdivenSatiri"))) {
            if (w->isVisibleTo(kok))
                s.push_back(w);
        }
        std::sort(s.begin(), s.end(),
                  [&](QWidget* a, QWidget* b) { return a->mapTo(kok, QPoint()).y() < b->mapTo(kok, QPoint()).y(); });
        return s;
    }

    // Both sizes of the window, then back to landscape.
    void resimler(const QString& ad)
    {
        for (const QSize b : {QSize(1280, 720), QSize(600, 900)}) {
            pencere->resize(b);
            isle();
            kaydet(resim(), ad + QStringLiteral("_%1x%2").arg(b.width()).arg(b.height()));
        }
        pencere->resize(1280, 720);
        isle();
    }

    // The game of the id on the page, played by taps against the bot to the
    // podium. A word game stops writing after kelimeler words and passes
    // out; pictures mid-game and at the end.
    void podyumaKadar(const QString& id, const AyarHaritasi& ayarlar, int resimHamlesi, int kelimeler = 1000)
    {
        nasil_oynanir::kurallariGizle(id, true);
        oyunSec(id);
        for (const auto& [anahtar, deger] : ayarlar)
            Oturum::ben().ayar.ayarla(anahtar, deger);
        baslat();
        OyunEkrani* ekran = ac();
        OyunGorunumu* g = ekran->gorunum();
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(g->oyunKodu(), id);
        const bool kelimeOyunu = dynamic_cast<HarfGorunumu*>(g) != nullptr;
        auto* soz = dynamic_cast<SozGorunumu*>(g);
        Rastgele rastgele(11);
        int hamleler = 0;
        bool turSonuResmi = false;
        bool ortaResmi = false;
        for (int i = 0; i < 40000 && !g->bitti(); ++i) {
            const bool sirada = g->benimSiram() || (soz && soz->turBitti());
            if (sirada && !g->carkAktif() && !goster<SiraBandi>(ekran)) {
                if (soz && soz->turBitti() && !turSonuResmi) {
                    turSonuResmi = true;
                    resimler(QStringLiteral("oyun_") + id + QStringLiteral("_tur_sonu"));
                }
                // The move as the player is about to make it.
                if (hamleler + 1 == resimHamlesi && !ortaResmi) {
                    ortaResmi = true;
                    resimler(QStringLiteral("oyun_") + id + QStringLiteral("_orta"));
                }
                const bool yapti = kelimeOyunu && hamleler >= kelimeler
                                       ? bas(dugme(ekran, QStringLiteral("Pas")))
                                       : kelime_oyuncusu::oyna(ekran, *g, rastgele);
                hamleler += yapti;
            }
            isle(100);
        }
        ASSERT_TRUE(g->bitti());
        EXPECT_GE(hamleler, resimHamlesi) << g->mesaj().toStdString();
        ASSERT_TRUE(bekle([&] { return goster<Bitis>(ekran) != nullptr; }, 100, 200));
        isle(3000);  // the podium has risen
        resimler(QStringLiteral("oyun_") + id + QStringLiteral("_son"));
        if (soz) {
            // The last board names the last round, not one past it.
            auto* tur = oyun_ekrani_testi::gorunen<QLabel>(goster<Bitis>(ekran), QStringLiteral("turYazisi"));
            ASSERT_NE(tur, nullptr);
            EXPECT_EQ(tur->text(), QStringLiteral("Tur %1/%1").arg(soz->toplamTur()));
        }
    }

    std::unique_ptr<OyunMotoru> motor;
};

// --- Whole games on the page ------------------------------------------------

TEST_F(KelimeGorunumTesti, WordLadderToThePodium)
{
    podyumaKadar(QStringLiteral("harf_degistir"), {{QStringLiteral("uzunluk"), 3}, {QStringLiteral("can"), 2}}, 3, 4);
}

TEST_F(KelimeGorunumTesti, WordChainToThePodium)
{
    podyumaKadar(QStringLiteral("son_harf"),
                 {{QStringLiteral("can"), 2}, {QStringLiteral("bot"), 2}, {QStringLiteral("zincir"), 2}}, 3, 4);
}

TEST_F(KelimeGorunumTesti, MissingLettersToThePodium)
{
    podyumaKadar(QStringLiteral("eksik_harf"), {}, 1);
}

TEST_F(KelimeGorunumTesti, MissingWordByOptionsToThePodium)
{
    podyumaKadar(QStringLiteral("eksik_kelime"), {{QStringLiteral("kip"), 1}}, 1);
}

TEST_F(KelimeGorunumTesti, JokerSayingToThePodium)
{
    podyumaKadar(QStringLiteral("joker_soz"), {{QStringLiteral("tur"), 2}}, 3);
}

TEST_F(KelimeGorunumTesti, MixedConsonantsToThePodium)
{
    podyumaKadar(QStringLiteral("karisik_sessiz"), {}, 3);
}

// --- Word ladder --------------------------------------------------------------

TEST_F(KelimeGorunumTesti, LadderTilesTheOneChangeRuleAndReset)
{
    OzelSozluk veri(QStringLiteral("kara\nkora\nkore\nsara\n"));
    motor = carkiSecen<HarfDegistirMotoru>(0, {{QStringLiteral("uzunluk"), 4}}, testOyunculari({false, true}),
                                           std::ref(veri.sozluk));
    auto& m = dynamic_cast<HarfDegistirMotoru&>(*motor);
    auto* v = goster(new HarfDegistirGorunum(m, true));
    const QString ilk = m.sonKelime();
    ASSERT_EQ(ilk.size(), 4);
    EXPECT_EQ(etiketi(v, "ipucu"), QStringLiteral("Değiştireceğin harfe dokun, sonra aşağıdan yenisini seç"));
    EXPECT_EQ(kutular(v).size(), 4u);
    auto* klavye = gorunen<QKlavye>(v);
    // No tile selected: the keyboard is off and a key does nothing.
    EXPECT_FALSE(klavye->isEnabled());
    EXPECT_FALSE(etkin(v, QStringLiteral("Gönder")));
    EXPECT_FALSE(etkin(v, QStringLiteral("Sıfırla")));

    tikla(kutular(v)[1]);
    EXPECT_EQ(v->secili(), 1);
    EXPECT_EQ(dolgu(kutular(v)[1]), mavi);
    EXPECT_TRUE(klavye->isEnabled());
    // The letter it had: no change yet.
    tus(v, ilk.mid(1, 1));
    EXPECT_EQ(v->fark(), 0);
    EXPECT_FALSE(etkin(v, QStringLiteral("Gönder")));
    tus(v, QStringLiteral("z"));
    EXPECT_EQ(v->fark(), 1);
    EXPECT_TRUE(etkin(v, QStringLiteral("Gönder")));
    EXPECT_TRUE(etkin(v, QStringLiteral("Sıfırla")));
    // A tap moves the selection; the changed tile turns orange.
    tikla(kutular(v)[3]);
    EXPECT_EQ(v->secili(), 3);
    EXPECT_EQ(dolgu(kutular(v)[1]), turuncu);
    tus(v, QStringLiteral("ğ"));
    EXPECT_EQ(v->fark(), 2);
    EXPECT_FALSE(etkin(v, QStringLiteral("Gönder")));
    // Its own letter back lowers the difference again.
    tus(v, ilk.mid(3, 1));
    EXPECT_EQ(v->fark(), 1);
    EXPECT_EQ(dolgu(kutular(v)[3]), mavi);

    // A refused word stays in the tiles, orange, with the engine's reason.
    const auto merdiven = m.merdiven();
    tikla(dugme(v, QStringLiteral("Gönder")));
    EXPECT_EQ(m.merdiven(), merdiven);
    EXPECT_FALSE(m.mesaj().isEmpty());
    EXPECT_EQ(gorunen<Mesaj>(v)->text(), m.mesaj());
    EXPECT_EQ(v->fark(), 1);
    EXPECT_EQ(dolgu(kutular(v)[1]), turuncu);
    tikla(dugme(v, QStringLiteral("Sıfırla")));
    EXPECT_EQ(v->harfler().join(QString()), ilk);
    EXPECT_EQ(v->secili(), std::nullopt);
    EXPECT_FALSE(klavye->isEnabled());

    // A word one letter away is taken: the drop sound, a new base word.
    const QString komsu = veri.sozluk.komsular(ilk).value(0);
    ASSERT_FALSE(komsu.isEmpty());
    int i = 0;
    while (komsu[i] == ilk[i])
        ++i;
    tikla(kutular(v)[i]);
    tus(v, komsu.mid(i, 1));
    const auto damlalar = ses.calinanlar().count(QStringLiteral("ses/damla.mp3"));
    tikla(dugme(v, QStringLiteral("Gönder")));
    EXPECT_EQ(m.sonKelime(), komsu);
    EXPECT_EQ(ses.calinanlar().count(QStringLiteral("ses/damla.mp3")), damlalar + 1);
    EXPECT_EQ(v->harfler().join(QString()), komsu);
    EXPECT_EQ(v->secili(), std::nullopt);
    // The bot's turn: everything off.
    EXPECT_EQ(etiketi(v, "ipucu"), QStringLiteral("Hamlen (sıra sende değil)"));
    EXPECT_FALSE(etkin(v, QStringLiteral("Pas geç")));
    tikla(kutular(v)[0]);
    EXPECT_EQ(v->secili(), std::nullopt);

    // A narrow phone: every key inside the keyboard, the keyboard inside the view.
    pencere->resize(340, 760);
    isle();
    klavye = gorunen<QKlavye>(v);
    ASSERT_NE(klavye, nullptr);
    EXPECT_LT(klavye->width(), 320);
    for (const QString& satir : QKlavye::satirlar) {
        for (const QChar c : satir) {
            const QRect tus = klavye->tus(QString(c))->geometry();
            EXPECT_TRUE(klavye->rect().contains(tus)) << QString(c).toStdString();
        }
    }
    EXPECT_TRUE(v->rect().contains(QRect(klavye->mapTo(v, QPoint()), klavye->size())));
    kaydet(resim(), QStringLiteral("harf_degistir_dar_340x760"));
}

// The newest word at the bottom with its changed letter orange; a tap opens
// its meaning and a second closes it; an open row stays open after new words.
TEST_F(KelimeGorunumTesti, LadderRowsAndTheirMeanings)
{
    SahteHarf h;
    h.oyuncularKur({0, 1});
    h.adimlar = {{QStringLiteral("kara"), MerdivenAdimi::oyun, -1}, {QStringLiteral("kora"), 0, 1}};
    auto* v = goster(new HarfDegistirGorunum(h, true));
    auto satirlar = [&] { return listeSatirlari(v); };
    ASSERT_EQ(satirlar().size(), 2u);
    QWidget* yeni = satirlar().back();
    const auto yeniKutular = yeni->findChildren<HarfKutu*>();
    ASSERT_EQ(yeniKutular.size(), 4);
    EXPECT_EQ(dolgu(yeniKutular[1]), turuncu);
    EXPECT_EQ(dolgu(yeniKutular[0]), kagit);
    EXPECT_NE(satirlar().front()->findChild<TekSatirYazi*>(), nullptr);
    EXPECT_EQ(satirlar().front()->findChild<TekSatirYazi*>()->metin(), QStringLiteral("başlangıç"));
    EXPECT_EQ(yeni->findChild<TekSatirYazi*>()->metin(), QStringLiteral("Ali"));

    tikla(satirlar().front());
    auto* anlam = gorunen<AnlamSatiri>(v);
    ASSERT_NE(anlam, nullptr);
    isle();
    EXPECT_NE(gorunen<AnlamSatiri>(v)->text(), QStringLiteral("…"));
    // The open row's icon points up, the closed one's is a ringed "i".
    resimler(QStringLiteral("harf_degistir_anlam"));
    h.adimlar.push_back({QStringLiteral("kore"), 1, 3});
    h.degistir();
    isle();
    EXPECT_EQ(satirlar().size(), 3u);
    EXPECT_NE(gorunen<AnlamSatiri>(v), nullptr) << "ladder indices keep: the row stays open";
    tikla(satirlar().front());
    EXPECT_EQ(gorunen<AnlamSatiri>(v), nullptr);
}

// --- Word chain ---------------------------------------------------------------

TEST_F(KelimeGorunumTesti, ChainPrefixLimitAndSend)
{
    OzelSozluk veri(QStringLiteral("kalem\nemlak\nemek\nemin\nakşam\n"));
    motor = carkiSecen<ZincirMotoru>(0, {{QStringLiteral("zincir"), 2}}, testOyunculari({false, true}),
                                     std::ref(veri.sozluk));
    auto& m = dynamic_cast<ZincirMotoru&>(*motor);
    auto* v = goster(new ZincirGorunum(m, true), {600, 900});
    const QString p = m.onek();
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(v->onek(), p);
    EXPECT_EQ(etiketi(v, "ipucu"), QStringLiteral("“") + metin::trBuyuk(p) + QStringLiteral("” ile başlayan kelimeyi yaz"));
    // The prefix in orange and an empty tile where typing goes.
    auto k = kutular(v);
    ASSERT_EQ(k.size(), 3u);
    EXPECT_EQ(dolgu(k[0]), turuncu);
    EXPECT_FALSE(etkin(v, QStringLiteral("Gönder")));
    // The delete key never reaches the prefix.
    tus(v, QStringLiteral("⌫"));
    EXPECT_EQ(kutular(v).size(), 3u);
    // Twenty letters at most.
    for (int i = 0; i < 21; ++i)
        tus(v, QStringLiteral("a"));
    EXPECT_EQ(v->yazi(), QStringLiteral("a").repeated(ZincirGorunum::yaziSiniri));
    EXPECT_EQ(kutular(v).size(), std::size_t(2 + ZincirGorunum::yaziSiniri));
    for (int i = 0; i < 25; ++i)
        tus(v, QStringLiteral("⌫"));
    EXPECT_EQ(v->yazi(), QString());
    // The whole word is the prefix and the typed letters.
    const QString kelime = QStringLiteral("emlak");
    ASSERT_EQ(m.onek(), QStringLiteral("em"));
    for (const QChar c : kelime.mid(2))
        tus(v, QString(c));
    EXPECT_EQ(dolgu(kutular(v)[2]), kagit);
    tikla(dugme(v, QStringLiteral("Gönder")));
    EXPECT_EQ(m.sonKelime(), kelime);
    EXPECT_EQ(v->yazi(), QString());
    EXPECT_EQ(etiketi(v, "ipucu"), QStringLiteral("Hamlen (sıra sende değil)"));
    EXPECT_EQ(kutular(v).size(), 2u) << "no typing tile off turn";
}

TEST_F(KelimeGorunumTesti, ChainAfterADeadEndAndOnAMirrorBeforeItsState)
{
    SahteHarf h;
    h.oyuncularKur({0, 1});
    h.adimlar = {{QStringLiteral("kalem"), MerdivenAdimi::oyun, -1}};
    h.serbestMi = true;
    auto* v = goster(new ZincirGorunum(h, true));
    EXPECT_EQ(etiketi(v, "ipucu"), QStringLiteral("Çıkmaz! Yeni kelimeyi sen seç (herhangi bir harfle başlayabilir)"));
    EXPECT_EQ(v->onek(), QString());
    EXPECT_EQ(kutular(v).size(), 1u);
    tus(v, QStringLiteral("e"));
    tus(v, QStringLiteral("v"));
    tikla(dugme(v, QStringLiteral("Gönder")));
    EXPECT_EQ(h.gonderilen, QStringList{QStringLiteral("ev")});

    std::vector<std::pair<QString, Json>> giden;
    UzakHarfOyunu ayna([] { return 0; }, [&](const QString& e, const Json& d) { giden.emplace_back(e, d); },
                       QStringLiteral("son_harf"));
    auto* a = goster(new ZincirGorunum(ayna, true));
    EXPECT_EQ(ayna.sonKelime(), QString());
    EXPECT_EQ(a->onek(), QString());
    EXPECT_FALSE(etkin(a, QStringLiteral("Gönder")));
    for (HarfKutu* k : kutular(a))
        EXPECT_NE(dolgu(k), turuncu) << "no prefix tile";
    EXPECT_FALSE(resim().isNull());
}

// With two chain letters a chained word shows its first and last two orange;
// a free word breaks the marking on both of its sides.
TEST_F(KelimeGorunumTesti, ChainLettersColourTheLinks)
{
    SahteHarf h;
    h.oyuncularKur({0, 1});
    h.adimlar = {{QStringLiteral("kalem"), MerdivenAdimi::oyun, -1},
                 {QStringLiteral("emlak"), 0, -1},
                 {QStringLiteral("akrep"), 1, -1},
                 {QStringLiteral("tavuk"), 0, MerdivenAdimi::serbestKelime},
                 {QStringLiteral("ukala"), 1, -1}};
    auto* v = goster(new ZincirGorunum(h, true));
    const std::vector<QWidget*> satirlar = listeSatirlari(v);
    ASSERT_EQ(satirlar.size(), 5u);
    const QStringList beklenen{QStringLiteral("...TT"), QStringLiteral("TT.TT"), QStringLiteral("TT..."),
                               QStringLiteral("...TT"), QStringLiteral("TT...")};
    for (std::size_t f = 0; f < satirlar.size(); ++f) {
        QString renkler;
        for (HarfKutu* k : satirlar[f]->findChildren<HarfKutu*>())
            renkler += dolgu(k) == turuncu ? QLatin1Char('T') : QLatin1Char('.');
        EXPECT_EQ(renkler, beklenen[qsizetype(f)]) << f;
    }
    // A chain row opened closes with the next word.
    tikla(satirlar.front());
    EXPECT_NE(gorunen<AnlamSatiri>(v), nullptr);
    h.adimlar.push_back({QStringLiteral("lale"), 0, -1});
    h.degistir();
    isle();
    EXPECT_EQ(gorunen<AnlamSatiri>(v), nullptr);
}

// A chain of 2,500 steps: the list builds the newest rows, those in view and
// a few above them, a new word builds its row and the one above it (whose
// marks it changes) and keeps the rest, a state that changes no step builds
// nothing, and scrolling up to the top built row adds older rows above while
// the rows in view stay where they were.
TEST_F(KelimeGorunumTesti, ALongChainBuildsOnlyTheRowsItShowsAndChanges)
{
    SahteHarf h;
    h.oyuncularKur({0, 1});
    h.uzunlukDegeri = 2;
    const QString harfler = QStringLiteral("bcdefghijklmnoprstuvyz");
    for (int i = 0; i < 2500; ++i) {
        const QString orta = QString(harfler[i % 22]) + harfler[i / 22 % 22] + harfler[i / 484];
        h.adimlar.push_back(
            {QStringLiteral("la") + orta + QStringLiteral("la"), i == 0 ? MerdivenAdimi::oyun : i % 2, -1});
    }
    auto* v = goster(new ZincirGorunum(h, true), {600, 900});
    const auto satirlar = [&] {
        isle();
        return listeSatirlari(v);
    };
    const auto renkler = [](QWidget* satir) {
        QString r;
        for (HarfKutu* k : satir->findChildren<HarfKutu*>())
            r += dolgu(k) == turuncu ? QLatin1Char('T') : QLatin1Char('.');
        return r;
    };
    QWidget* pencereIci = v->findChild<QScrollArea*>()->viewport();
    const auto gorunurde = [&](QWidget* satir) {
        return QRect(satir->mapTo(pencereIci, QPoint()), satir->size()).intersects(pencereIci->rect());
    };
    const auto ilk = satirlar();
    const auto gorunen = std::size_t(std::count_if(ilk.begin(), ilk.end(), gorunurde));
    ASSERT_GE(ilk.size(), gorunen + MerdivenListesi::kucukParca);
    ASSERT_LE(ilk.size(), gorunen + MerdivenListesi::parca);
    EXPECT_FALSE(gorunurde(ilk.front()));
    EXPECT_TRUE(gorunurde(ilk.back()));
    EXPECT_EQ(renkler(ilk.back()), QStringLiteral("TT....."));

    // A timer's tick: nothing is built.
    h.degistir();
    EXPECT_EQ(satirlar(), ilk);

    // A word chained on the last marks the end of the row above it.
    h.adimlar.push_back({QStringLiteral("lataka"), 0, -1});
    h.degistir();
    const auto sonra = satirlar();
    ASSERT_EQ(sonra.size(), ilk.size() + 1);
    EXPECT_TRUE(std::equal(ilk.begin(), ilk.end() - 1, sonra.begin()));
    EXPECT_NE(sonra[sonra.size() - 2], ilk.back());
    EXPECT_EQ(renkler(sonra[sonra.size() - 2]), QStringLiteral("TT...TT"));
    EXPECT_EQ(renkler(sonra.back()), QStringLiteral("TT...."));

    // Scrolled up to the top built row: older rows come above, the row
    // stays at the top of the view.
    auto* cubuk = v->findChild<QScrollArea*>()->verticalScrollBar();
    QWidget* ust = sonra.front();
    cubuk->setValue(ust->y());
    const auto eskiler = satirlar();
    EXPECT_GE(eskiler.size(), sonra.size() + MerdivenListesi::kenar);
    EXPECT_GE(std::find(eskiler.begin(), eskiler.end(), ust) - eskiler.begin(), std::ptrdiff_t(MerdivenListesi::kenar));
    EXPECT_EQ(ust->mapTo(pencereIci, QPoint()).y(), 0);
}

// Long lists paged from the newest word up to the first and back down, a
// chain of nearly the most steps a game holds and a ladder: every step comes
// into view in order with its letters' marks and its author; a row whose
// meaning was opened shows it again when it comes back; a new word moves a
// list that shows its newest word on to it and leaves one scrolled up where
// it was; and the chain's page holds no more widgets than with a tenth of
// the steps.
TEST_F(KelimeGorunumTesti, ALongListPagedToItsFirstWordAndBack)
{
    struct Durum {
        bool zincir;
        int n;
    };
    qsizetype kisaOgeler = 0;
    for (const Durum durum : {Durum{true, 800}, Durum{true, 7999}, Durum{false, 2500}}) {
        const bool zincir = durum.zincir;
        const int n = durum.n;
        SCOPED_TRACE((zincir ? "chain of " : "ladder of ") + std::to_string(n));
        SahteHarf h;
        h.oyuncularKur({0, 1, 2, 3, 4, 5});
        h.uzunlukDegeri = 2;
        const auto adim = [zincir](int i) {
            const int uzunluk = 3 + i % 5;
            const int d = zincir ? (i % 7 == 3 ? MerdivenAdimi::serbestKelime : -1)
                                 : (i % 11 == 0 ? -1 : i % uzunluk);
            return MerdivenAdimi{QStringLiteral("kalemci").left(uzunluk), i == 0 ? MerdivenAdimi::oyun : i % 6, d};
        };
        for (int i = 0; i < n; ++i)
            h.adimlar.push_back(adim(i));
        QWidget* v = zincir ? static_cast<QWidget*>(goster(new ZincirGorunum(h, true)))
                            : goster(new HarfDegistirGorunum(h, true));
        auto* liste = v->findChild<MerdivenListesi*>();
        ASSERT_NE(liste, nullptr);
        QWidget* pencereIci = liste->findChild<QScrollArea*>()->viewport();
        QScrollBar* cubuk = liste->findChild<QScrollArea*>()->verticalScrollBar();

        const auto satirlar = [&] { return listeSatirlari(liste); };
        const auto gorunurde = [&](QWidget* satir) {
            return QRect(satir->mapTo(pencereIci, QPoint()), satir->size()).intersects(pencereIci->rect());
        };
        // Letter i of step f as the views mark it.
        const auto turuncuMu = [&](std::size_t f, int i) {
            const auto& a = h.adimlar;
            if (!zincir)
                return i == a[f].degisen;
            const auto serbest = [&](std::size_t k) { return a[k].degisen == MerdivenAdimi::serbestKelime; };
            return (f > 0 && i < 2 && !serbest(f))
                   || (f + 1 < a.size() && !serbest(f + 1) && i >= int(a[f].kelime.size()) - 2);
        };
        const std::size_t acilan = std::size_t(n / 2);
        bool acildi = false;
        bool acikGoruldu = false;
        std::vector<bool> goruldu(std::size_t(n), false);
        std::map<QWidget*, std::size_t> okunan;
        bool asagi = false;
        qsizetype enFazlaOge = 0;
        // The rows in view against their steps (no more than 120 built on
        // a page of this size); the first fault found.
        const auto denetle = [&]() -> std::optional<std::string> {
            const auto s = satirlar();
            const auto [bas, son] = liste->kurulanlar();
            enFazlaOge = std::max(enFazlaOge, v->findChildren<QWidget*>().size());
            if (s.size() != son - bas || son - bas > 120)
                return "rows " + std::to_string(s.size()) + " for steps " + std::to_string(bas) + ".." + std::to_string(son);
            for (std::size_t k = 0; k < s.size(); ++k) {
                if (!gorunurde(s[k]))
                    continue;
                const std::size_t f = bas + k;
                const MerdivenAdimi& a = h.adimlar[f];
                const std::string yer = "step " + std::to_string(f) + ": ";
                const auto kutular = s[k]->findChildren<HarfKutu*>();
                if (kutular.size() != a.kelime.size())
                    return yer + std::to_string(kutular.size()) + " tiles";
                QString yazar;
                if (auto* t = s[k]->findChild<TekSatirYazi*>())
                    yazar = t->metin();
                for (QLabel* e : s[k]->findChildren<QLabel*>()) {
                    if (!qobject_cast<AnlamSatiri*>(e))
                        yazar = e->text();
                }
                const QString beklenen = f == 0 ? QStringLiteral("başlangıç") : h.oyuncular()[std::size_t(a.kim)]->ad;
                if (yazar != beklenen)
                    return yer + "author " + yazar.toStdString();
                goruldu[f] = true;
                if (f == acilan && acildi) {
                    if (!gorunen<AnlamSatiri>(s[k]))
                        return yer + "its meaning is not shown";
                    acikGoruldu = true;
                }
                // The marks are read once a row, on the way down of every
                // eighth step only (a row built wrong is built so again).
                if (auto o = okunan.find(s[k]); (o != okunan.end() && o->second == f) || (asagi && f % 8 != 0))
                    continue;
                okunan[s[k]] = f;
                const QImage resim = s[k]->grab().toImage();
                for (int i = 0; i < kutular.size(); ++i) {
                    const QPoint p = kutular[i]->mapTo(s[k], QPoint(7, kutular[i]->height() / 2));
                    if ((resim.pixel(p) == turuncu) != turuncuMu(f, i))
                        return yer + "letter " + std::to_string(i) + " marked wrong";
                }
            }
            return std::nullopt;
        };
        const auto ust = [&]() -> QWidget* {
            for (QWidget* w : satirlar()) {
                if (gorunurde(w))
                    return w;
            }
            return nullptr;
        };

        // Up, a page at a time, to the first word.
        for (int sayfaNo = 0; sayfaNo < 5000; ++sayfaNo) {
            const auto hata = denetle();
            ASSERT_FALSE(hata) << *hata;
            if (!acildi && goruldu[acilan]) {
                tikla(satirlar().at(acilan - liste->kurulanlar().first));
                acildi = liste->acik().contains(int(acilan));
                ASSERT_TRUE(acildi);
                if (n > 1000)
                    resimler(QStringLiteral("%1_uzun_liste_orta").arg(zincir ? "son_harf" : "harf_degistir"));
            }
            if (cubuk->value() == cubuk->minimum() && liste->kurulanlar().first == 0)
                break;
            cubuk->triggerAction(QAbstractSlider::SliderPageStepSub);
            isle();
        }
        ASSERT_EQ(liste->kurulanlar().first, 0u);
        EXPECT_EQ(std::count(goruldu.begin(), goruldu.end(), false), 0) << "every step came into view";
        ASSERT_TRUE(acildi);

        // Down to the newest word, the opened row on the way.
        acikGoruldu = false;
        asagi = true;
        for (int sayfaNo = 0; sayfaNo < 5000; ++sayfaNo) {
            const auto hata = denetle();
            ASSERT_FALSE(hata) << *hata;
            if (cubuk->value() == cubuk->maximum() && liste->kurulanlar().second == h.adimlar.size())
                break;
            cubuk->triggerAction(QAbstractSlider::SliderPageStepAdd);
            isle();
        }
        EXPECT_TRUE(acikGoruldu);
        ASSERT_EQ(liste->kurulanlar().second, h.adimlar.size());

        // A new word while the newest shows: the list moves on to it.
        h.adimlar.push_back(adim(n));
        h.degistir();
        isle();
        EXPECT_EQ(cubuk->value(), cubuk->maximum());
        EXPECT_TRUE(gorunurde(satirlar().back()));
        EXPECT_EQ(liste->kurulanlar().second, h.adimlar.size());
        ASSERT_FALSE(denetle());

        // Scrolled up a little, then far: a new word leaves the view be.
        for (const int sayfalar : {2, 40}) {
            for (int i = 0; i < sayfalar; ++i) {
                cubuk->triggerAction(QAbstractSlider::SliderPageStepSub);
                isle();
            }
            QWidget* ustSatir = ust();
            ASSERT_NE(ustSatir, nullptr);
            const int y = ustSatir->mapTo(pencereIci, QPoint()).y();
            h.adimlar.push_back(adim(int(h.adimlar.size())));
            h.degistir();
            isle();
            EXPECT_EQ(ust(), ustSatir) << sayfalar;
            EXPECT_EQ(ustSatir->mapTo(pencereIci, QPoint()).y(), y) << sayfalar;
            const auto hata = denetle();
            ASSERT_FALSE(hata) << *hata;
        }
        if (n == 800) {
            kisaOgeler = enFazlaOge;
        } else if (zincir) {
            EXPECT_LE(enFazlaOge, kisaOgeler + kisaOgeler / 10) << "widgets with a tenth of the steps: " << kisaOgeler;
        }
        delete v;
    }
}

// --- Long lists on a joined device's page ------------------------------------

// The word chain's page of a joined device (Bora in seat 1 of Ece's room),
// opened on a state the host sent before, as on a device that comes back to
// a game: the list of the mirror, its scroll bar and the rows it builds.
class UzunListeTesti : public KelimeGorunumTesti {
protected:
    // The rows the word lists build, each counted when first shown.
    class SatirSayaci : public QObject {
    public:
        SatirSayaci() { qApp->installEventFilter(this); }
        ~SatirSayaci() override { qApp->removeEventFilter(this); }
        int sayi = 0;

    protected:
        bool eventFilter(QObject* nesne, QEvent* olay) override
        {
            if (olay->type() == QEvent::Polish && nesne->objectName() == QLatin1String("merdivenSatiri"))
                ++sayi;
            return false;
        }
    };

    // The steps in view, first and last (-1: none) and how many; whether
    // rows fill the view: no gap between them wider than the list's spacing
    // of 2, nor at the view's top and bottom unless the first or newest step
    // shows there; the view's top row.
    struct Gorunum {
        long ilk = -1;
        long son = -1;
        int satir = 0;
        bool dolu = false;
        QWidget* ust = nullptr;
        int ustY = 0;
    };

    void sayfaAc(QSize boyut, int adim)
    {
        if (pencere) {
            // The window of an earlier case goes, and its mirror.
            pencere.reset();
            OyunAgi::ben().istemciKapandi();
        } else {
            Oturum& o = Oturum::ben();
            o.oyuncular.push_back(yeniOyuncu({.ad = QStringLiteral("Bora"), .renk = 1}));
            o.mod = OdaModu::katilimci;
            o.koltuk = 1;
        }
        baslat(boyut);
        const OyuncuListesi iki{yeniOyuncu({.ad = uzun ? QStringLiteral("Ayşegülkaraoğlan") : QStringLiteral("Ece")}),
                                yeniOyuncu({.ad = uzun ? QStringLiteral("Mehmetalikaragöz") : QStringLiteral("Bora")})};
        auto host = motorOlustur(QStringLiteral("son_harf"), {}, iki);
        host->carkBitir();
        _durum = host->durumJson();
        host->dispose();
        OyunAgi::ben().istemciBaslat(QStringLiteral("son_harf"));
        durumGonder(adim);
        auto* ekran = new OyunEkrani(OyunAgi::ben().uzakOyunuPaylas());
        gezgin().itele(ekran);
        isle();
        if (NasilOynanirDiyalogu* d = oyun_ekrani_testi::kuralDiyalogu())
            tikla(d->buton());
        liste = ekran->findChild<MerdivenListesi*>();
        ASSERT_NE(liste, nullptr);
        alan = liste->findChild<QScrollArea*>();
        cubuk = alan->verticalScrollBar();
        isle();
    }

    // The host's state with adim chain steps, the first the game's, reaches
    // the mirror.
    void durumGonder(int adim)
    {
        Json merdiven = Json::array();
        for (int i = 0; i < adim; ++i) {
            const int d = i % 7 == 3 ? MerdivenAdimi::serbestKelime : -1;
            const QString kelime =
                uzun ? QStringLiteral("kalemcilikleriyle").left(12 + i % 5) : QStringLiteral("kalemci").left(3 + i % 5);
            merdiven.push_back(MerdivenAdimi{kelime, i == 0 ? MerdivenAdimi::oyun : i % 2, d}.json());
        }
        _durum["merdiven"] = std::move(merdiven);
        _adim = adim;
        OyunAgi::ben().istemciDurum(_durum);
        isle();
    }

    Gorunum gorunum() const
    {
        QWidget* ic = alan->viewport();
        const std::vector<QWidget*> satirlar = listeSatirlari(liste);
        Gorunum g;
        int alt = 0;
        bool aralik = false;
        for (std::size_t k = 0; k < satirlar.size(); ++k) {
            const QRect r(satirlar[k]->mapTo(ic, QPoint()), satirlar[k]->size());
            if (!r.intersects(ic->rect()))
                continue;
            const long f = long(liste->kurulanlar().first + k);
            if (g.ilk < 0) {
                g.ilk = f;
                g.ust = satirlar[k];
                g.ustY = r.top();
            } else if (r.top() > alt + 1 + 2) {
                aralik = true;
            }
            g.son = f;
            alt = r.bottom();
            ++g.satir;
        }
        g.dolu =
            g.ilk >= 0 && !aralik && (g.ustY <= 2 || g.ilk == 0) && (alt + 1 + 2 >= ic->height() || g.son + 1 == _adim);
        return g;
    }

    // The scroll bar's thumb or groove as its style lays it out.
    QRect cubukParcasi(QStyle::SubControl parca) const
    {
        QStyleOptionSlider o;
        o.initFrom(cubuk);
        o.orientation = Qt::Vertical;
        o.minimum = cubuk->minimum();
        o.maximum = cubuk->maximum();
        o.sliderPosition = cubuk->sliderPosition();
        o.sliderValue = cubuk->value();
        o.singleStep = cubuk->singleStep();
        o.pageStep = cubuk->pageStep();
        return cubuk->style()->subControlRect(QStyle::CC_ScrollBar, &o, parca, cubuk);
    }

    // The thumb dragged by the mouse to y on the bar in hareketler moves;
    // after each, the thumb lies where the pointer holds it (as far as the
    // groove lets it) and the rows fill the view.
    void surukle(int y, int hareketler)
    {
        const QRect tutamak = cubukParcasi(QStyle::SC_ScrollBarSlider);
        ASSERT_TRUE(tutamak.isValid());
        const QPoint tutulan = tutamak.center();
        QTest::mousePress(cubuk, Qt::LeftButton, {}, tutulan);
        for (int k = 1; k <= hareketler; ++k) {
            const QPoint p(tutulan.x(), tutulan.y() + (y - tutulan.y()) * k / hareketler);
            QMouseEvent hareket(QEvent::MouseMove, p, cubuk->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                                Qt::NoModifier);
            QCoreApplication::sendEvent(cubuk, &hareket);
            isle();
            const QRect oluk = cubukParcasi(QStyle::SC_ScrollBarGroove);
            const QRect simdi = cubukParcasi(QStyle::SC_ScrollBarSlider);
            const int beklenen =
                std::clamp(p.y() - (tutulan.y() - tutamak.top()), oluk.top(), oluk.bottom() + 1 - simdi.height());
            EXPECT_NEAR(simdi.top(), beklenen, 1) << "move " << k << " to " << p.y();
            const Gorunum g = gorunum();
            EXPECT_TRUE(g.dolu) << "move " << k << ": steps " << g.ilk << ".." << g.son;
            const auto [bas, son] = liste->kurulanlar();
            EXPECT_LE(son - bas, std::size_t(g.satir) + 2 * MerdivenListesi::parca + 2) << "move " << k;
        }
        QTest::mouseRelease(cubuk, Qt::LeftButton, {}, QPoint(tutulan.x(), y));
        isle();
    }

    // One notch of the mouse wheel over the list, up (1) or down (-1).
    void centik(int yon)
    {
        const QPointF orta = QRectF(alan->viewport()->rect()).center();
        QWheelEvent teker(orta, alan->viewport()->mapToGlobal(orta), {}, {0, 120 * yon}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(alan->viewport(), &teker);
        isle();
    }

    // The view's top fark pixels below the top of step adim's row, moved
    // there as a reader does: the scroll bar near it, then on the rows.
    void adimaGit(long adim, int fark)
    {
        for (int i = 0; i < 40; ++i) {
            const Gorunum g = gorunum();
            const auto [bas, son] = liste->kurulanlar();
            if (g.ilk == adim && g.ustY == -fark)
                return;
            if (std::size_t(adim) >= bas && std::size_t(adim) < son) {
                QWidget* satir = listeSatirlari(liste).at(std::size_t(adim) - bas);
                cubuk->setValue(cubuk->value() + satir->mapTo(alan->viewport(), QPoint()).y() + fark);
            } else {
                cubuk->setValue(int(double(cubuk->maximum()) * double(adim) / double(_adim)));
            }
            isle();
        }
        FAIL() << "step " << adim << " not brought to the top";
    }

    MerdivenListesi* liste = nullptr;
    QScrollArea* alan = nullptr;
    QScrollBar* cubuk = nullptr;
    // 16-letter names and words of 12 to 16 letters, which wrap.
    bool uzun = false;

private:
    Json _durum;
    long _adim = 0;
};

// Pages taller than the rows a list would build for an ordinary one, up to
// taller than any screen, at the newest word, then moved by the wheel and by
// a drag of the scroll bar: the rows fill the view and stay, none built
// while nobody touches the list.
TEST_F(UzunListeTesti, AVeryTallListSettlesOnItsRows)
{
    struct Durum {
        QSize boyut;
        int centikler;
    };
    for (const Durum d : {Durum{{1200, 5000}, 0}, Durum{{1440, 2560}, 29}, Durum{{1200, 9000}, 0}}) {
        SCOPED_TRACE(std::to_string(d.boyut.height()) + " px high");
        sayfaAc(d.boyut, 2500);
        ASSERT_GT(cubuk->pageStep(), 1900);
        Gorunum g = gorunum();
        EXPECT_TRUE(g.dolu) << g.ilk << ".." << g.son;
        EXPECT_EQ(g.son, 2499);
        EXPECT_EQ(liste->kurulanlar().second, 2500u);
        EXPECT_GT(cubuk->maximum(), 0);
        EXPECT_EQ(cubuk->value(), cubuk->maximum());

        for (int i = 0; i < d.centikler; ++i)
            centik(1);
        surukle(cubukParcasi(QStyle::SC_ScrollBarSlider).center().y() - cubuk->height() / 8, 1);
        g = gorunum();
        EXPECT_TRUE(g.dolu) << g.ilk << ".." << g.son;
        EXPECT_LT(g.son, 2499) << "the drag moved the view";
        if (d.centikler > 0)
            kaydet(resim(), QStringLiteral("son_harf_uzun_liste_surukle_1440x2560"));
        const auto kurulan = liste->kurulanlar();
        const auto satirlar = liste->findChildren<QWidget*>(QStringLiteral("merdivenSatiri"));
        SatirSayaci sayac;
        for (int i = 0; i < 10; ++i)
            isle(100);
        EXPECT_EQ(sayac.sayi, 0) << "rows built with no input";
        EXPECT_EQ(liste->kurulanlar(), kurulan);
        EXPECT_EQ(liste->findChildren<QWidget*>(QStringLiteral("merdivenSatiri")), satirlar);
    }
}

// A 4K page opened on a long chain: rows fill its view, and paging up by the
// keyboard reaches the first step, each page filled.
TEST_F(UzunListeTesti, AFourKPageReachesItsFirstStep)
{
    sayfaAc({3840, 2160}, 2500);
    ASSERT_GT(alan->viewport()->height(), 1900);
    Gorunum g = gorunum();
    EXPECT_TRUE(g.dolu) << g.ilk << ".." << g.son;
    EXPECT_EQ(g.son, 2499);
    alan->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), alan);
    for (int i = 0; i < 500 && g.ilk != 0; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
        isle();
        g = gorunum();
        ASSERT_TRUE(g.dolu) << "page " << i << ": " << g.ilk << ".." << g.son;
    }
    EXPECT_EQ(g.ilk, 0);
    EXPECT_EQ(g.ustY, 0);
    kaydet(resim(), QStringLiteral("son_harf_uzun_liste_ilk_adim_3840x2160"));
}

// A state many steps ahead of the list, as a device that missed states
// gets: the list builds the rows it shows, not the steps between, whether it
// showed its newest word (it moves on to the new newest) or its first (its
// rows stay where they are).
TEST_F(UzunListeTesti, AStateFarAheadBuildsOnlyTheRowsItShows)
{
    struct Durum {
        int once;
        int sonra;
        bool basta;
    };
    for (const Durum d :
         {Durum{100, 3000, false}, Durum{450, 1360, false}, Durum{500, 8000, false}, Durum{100, 3000, true}}) {
        SCOPED_TRACE(std::to_string(d.once) + " to " + std::to_string(d.sonra) + (d.basta ? " at the first" : ""));
        sayfaAc({1280, 720}, d.once);
        if (d.basta)
            cubuk->triggerAction(QAbstractSlider::SliderToMinimum);
        isle();
        const Gorunum once = gorunum();
        ASSERT_EQ(once.son == d.once - 1, !d.basta);
        SatirSayaci sayac;
        durumGonder(d.sonra);
        const Gorunum g = gorunum();
        EXPECT_TRUE(g.dolu) << g.ilk << ".." << g.son;
        EXPECT_LE(sayac.sayi, g.satir + int(MerdivenListesi::parca)) << g.satir << " rows in view";
        if (d.basta) {
            EXPECT_EQ(sayac.sayi, 0);
            EXPECT_EQ(g.ust, once.ust);
            EXPECT_EQ(g.ustY, once.ustY);
        } else {
            EXPECT_EQ(g.son, d.sonra - 1);
            EXPECT_EQ(cubuk->value(), cubuk->maximum());
        }
    }
}

// The scroll bar stands for the whole list of a game's most steps: Home and
// End on the list's keyboard focus reach its first and newest words at once,
// and so does one drag of the thumb, which stays under the pointer.
TEST_F(UzunListeTesti, HomeEndAndADragReachBothEndsOfTheWholeList)
{
    sayfaAc({1280, 720}, 7999);
    alan->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), alan);
    const auto tus = [&](Qt::Key k) {
        QTest::keyClick(QApplication::focusWidget(), k);
        isle();
        return gorunum();
    };
    Gorunum g = tus(Qt::Key_Home);
    EXPECT_EQ(g.ilk, 0);
    EXPECT_EQ(g.ustY, 0);
    EXPECT_TRUE(g.dolu);
    g = tus(Qt::Key_End);
    EXPECT_EQ(g.son, 7998);
    EXPECT_TRUE(g.dolu);
    EXPECT_EQ(cubuk->value(), cubuk->maximum());

    surukle(cubukParcasi(QStyle::SC_ScrollBarGroove).top() - 20, 20);
    g = gorunum();
    EXPECT_EQ(g.ilk, 0);
    EXPECT_EQ(g.ustY, 0);
    surukle(cubukParcasi(QStyle::SC_ScrollBarGroove).bottom() + 20, 20);
    g = gorunum();
    EXPECT_EQ(g.son, 7998);
    EXPECT_EQ(cubuk->value(), cubuk->maximum());
}

// A page turned to landscape and back, again and again, at phones' and
// tablets' sizes, the smallest window and a 4K page, with long words and names whose rows wrap otherwise at
// each width and with ordinary ones: the step at the top of the view stays
// there, as far below its row's top as the reader left it, also when a word
// comes while the page is turned; the newest word and the first stay in
// view when the reader was at either end; and a list left alone after the
// turns builds nothing.
TEST_F(UzunListeTesti, ATurnOfThePageKeepsTheStepAtTheTop)
{
    struct Durum {
        QSize boyut;
        int adim;
    };
    // The largest ends at the most steps a game holds, with the words that
    // come during the turns.
    for (const bool uzunMu : {true, false}) {
        uzun = uzunMu;
        for (const Durum d : {Durum{{360, 640}, 2500}, Durum{{480, 800}, 2500}, Durum{{1080, 1920}, 2500},
                              Durum{{1440, 2560}, 7997}, Durum{{2160, 3840}, 2500}, Durum{{320, 480}, 2500}}) {
            const std::string durum = std::to_string(d.boyut.width()) + "x" + std::to_string(d.boyut.height())
                                      + (uzun ? ", long words and names" : ", ordinary words");
            SCOPED_TRACE(durum);
            int adimSayisi = d.adim;
            sayfaAc(d.boyut, adimSayisi);
            const QSize yatay = d.boyut.transposed();
            for (const long adim : {long(d.adim / 2 - 15), 481L, long(d.adim) - 150}) {
                const int fark = 7;
                adimaGit(adim, fark);
                for (int tur = 0; tur < 3; ++tur) {
                    for (const QSize b : {yatay, d.boyut}) {
                        pencere->resize(b);
                        isle();
                        if (tur == 1 && b == yatay)
                            durumGonder(++adimSayisi);
                        const Gorunum g = gorunum();
                        EXPECT_EQ(g.ilk, adim) << b.width() << "x" << b.height() << ", turn " << tur;
                        EXPECT_EQ(g.ustY, -fark) << b.width() << "x" << b.height() << ", turn " << tur;
                        EXPECT_TRUE(g.dolu) << g.ilk << ".." << g.son;
                    }
                }
            }
            SatirSayaci sayac;
            for (int i = 0; i < 10; ++i)
                isle(100);
            EXPECT_EQ(sayac.sayi, 0) << "rows built with no input";
            // At the newest word and at the first.
            for (const auto ucu : {QAbstractSlider::SliderToMaximum, QAbstractSlider::SliderToMinimum}) {
                cubuk->triggerAction(ucu);
                isle();
                for (const QSize b : {yatay, d.boyut}) {
                    pencere->resize(b);
                    isle();
                    const Gorunum g = gorunum();
                    if (ucu == QAbstractSlider::SliderToMaximum)
                        EXPECT_EQ(g.son, adimSayisi - 1) << b.width() << "x" << b.height();
                    else
                        EXPECT_EQ(g.ilk, 0) << b.width() << "x" << b.height();
                    EXPECT_TRUE(g.dolu) << g.ilk << ".." << g.son;
                }
            }
            if (d.boyut == QSize(1080, 1920) && uzun)
                kaydet(resim(), QStringLiteral("son_harf_uzun_liste_dondurulen_1080x1920"));
        }
    }
}

// A meaning row, or the screen, gone before the lookup came back: nothing
// changes and nothing is read.
TEST_F(KelimeGorunumTesti, AMeaningLookupAfterItsRowWentChangesNothing)
{
    SahteHarf h;
    h.oyuncularKur({0, 1});
    h.adimlar = {{QStringLiteral("zqzq"), MerdivenAdimi::oyun, -1}};
    auto* v = goster(new HarfDegistirGorunum(h, true));
    auto* satir = gorunen<QWidget>(v, QStringLiteral("merdivenSatiri"));
    ASSERT_TRUE(bas(satir));
    QPointer<AnlamSatiri> anlam = v->findChild<AnlamSatiri*>();
    ASSERT_FALSE(anlam.isNull());
    EXPECT_EQ(anlam->text(), QStringLiteral("…"));
    // Closed at once: the row goes with its lookup.
    ASSERT_TRUE(bas(gorunen<QWidget>(v, QStringLiteral("merdivenSatiri"))));
    isle();
    EXPECT_TRUE(anlam.isNull());
    EXPECT_EQ(gorunen<AnlamSatiri>(v), nullptr);

    // Opened, then the whole view leaves before the lookup runs.
    ASSERT_TRUE(bas(gorunen<QWidget>(v, QStringLiteral("merdivenSatiri"))));
    anlam = v->findChild<AnlamSatiri*>();
    ASSERT_FALSE(anlam.isNull());
    delete v;
    EXPECT_TRUE(anlam.isNull());
    isle(100);

    // Left alone it finishes: the word has no meaning.
    auto* yeni = goster(new HarfDegistirGorunum(h, true));
    ASSERT_TRUE(bas(gorunen<QWidget>(yeni, QStringLiteral("merdivenSatiri"))));
    isle();
    EXPECT_EQ(gorunen<AnlamSatiri>(yeni)->text(), QStringLiteral("Anlam bulunamadı (kelime sözlükte var)."));
}

// --- Saying view --------------------------------------------------------------

// Writing moves on to the next unfilled box after it, round to the first;
// the last unfilled box stays selected; delete clears, then steps back.
// The turn timer notifies every second. A key, tile or option held down
// across such a notification still does its work when let go: the view
// keeps the widget under the finger while what it shows stays the same.
TEST_F(KelimeGorunumTesti, APressHeldAcrossTheTimersTickStillCounts)
{
    SahteSoz harfSoyleme;
    harfSoyleme.kipDegeri = SozKip::joker;
    SahteSoz kutulu;
    kutulu.kipDegeri = SozKip::eksikHarf;
    SahteSoz secenekli;
    secenekli.kipDegeri = SozKip::eksikKelime;
    secenekli.secenekliMi = true;
    secenekli.secenekListesi = {QStringLiteral("taş"), QStringLiteral("su"), QStringLiteral("ağaç"), QStringLiteral("yol")};
    OzelSozluk veri(QStringLiteral("kara\nkora\nkore\nsara\n"));
    motor = carkiSecen<HarfDegistirMotoru>(0, {{QStringLiteral("uzunluk"), 4}, {QStringLiteral("sure"), 30}},
                                           testOyunculari({false, true}), std::ref(veri.sozluk));
    auto& merdiven = dynamic_cast<HarfDegistirMotoru&>(*motor);

    struct Durum {
        const char* ad;
        std::function<QWidget*()> gorunum;
        std::function<QWidget*(QWidget*)> basilan;
        // A notification as the turn timer sends it.
        std::function<void()> tik;
        std::function<bool(QWidget*)> oldu;
    };
    const std::vector<Durum> durumlar{
        {"letter said", [&] { return goster(new SozGorunum(harfSoyleme, true)); },
         [](QWidget* v) { return gorunen<QKlavye>(v)->tus(QStringLiteral("m")); }, [&] { harfSoyleme.degistir(); },
         [&](QWidget*) { return harfSoyleme.harfler == QStringList{QStringLiteral("m")}; }},
        {"letter into a box", [&] { return goster(new SozGorunum(kutulu, true)); },
         [](QWidget* v) { return gorunen<QKlavye>(v)->tus(QStringLiteral("k")); }, [&] { kutulu.degistir(); },
         [](QWidget* v) { return static_cast<SozGorunum*>(v)->girdiler().value(0) == QStringLiteral("k"); }},
        {"box selected", [&] { return goster(new SozGorunum(kutulu, true)); },
         [](QWidget* v) { return kelime_oyuncusu::kutu(v, 1); }, [&] { kutulu.degistir(); },
         [](QWidget* v) { return static_cast<SozGorunum*>(v)->secili() == 1; }},
        {"option chosen", [&] { return goster(new SozGorunum(secenekli, true)); },
         [](QWidget* v) { return dugme(v, QStringLiteral("ağaç")); }, [&] { secenekli.degistir(); },
         [&](QWidget*) { return secenekli.cevaplar == QStringList{QStringLiteral("ağaç")}; }},
        {"ladder tile selected", [&] { return goster(new HarfDegistirGorunum(merdiven, true)); },
         [](QWidget* v) -> QWidget* { return kutular(v).at(2); }, [] {},
         [](QWidget* v) { return static_cast<HarfDegistirGorunum*>(v)->secili() == 2; }},
    };
    for (SahteSoz* s : {&harfSoyleme, &kutulu, &secenekli}) {
        s->oyuncularKur({0, 1});
        s->bulmaca({QStringLiteral("__"), QStringLiteral("su")});
    }
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        QWidget* v = d.gorunum();
        QPointer<QWidget> basilan = d.basilan(v);
        ASSERT_TRUE(basilan);
        const int kalan = merdiven.kalan();
        QTest::mousePress(basilan, Qt::LeftButton, Qt::NoModifier, basilan->rect().center());
        d.tik();
        isle(1000);
        isle();
        ASSERT_TRUE(basilan) << "the widget under the finger was rebuilt";
        if (QLatin1String(d.ad) == QLatin1String("ladder tile selected")) {
            // The ladder's own engine: its turn timer ticked.
            EXPECT_LT(merdiven.kalan(), kalan);
        }
        QTest::mouseRelease(basilan, Qt::LeftButton, Qt::NoModifier, basilan->rect().center());
        isle();
        EXPECT_TRUE(d.oldu(v));
    }
}

TEST_F(KelimeGorunumTesti, SayingBoxesAdvanceWrapAndDelete)
{
    SahteSoz s;
    s.oyuncularKur({0, 1});
    s.bulmaca({QStringLiteral("a_ç_"), QStringLiteral("_aş")});  // blanks 1, 3, 4
    auto* v = goster(new SozGorunum(s, true));
    EXPECT_EQ(etiketi(v, "baslik"),
              QStringLiteral("Herkes yazıyor: boş kutulara eksik harfleri yaz, ilk bilen kazanır"));
    EXPECT_FALSE(etkin(v, QStringLiteral("Gönder")));
    // No selection: the first blank box takes the letter.
    tus(v, QStringLiteral("ğ"));
    EXPECT_EQ(s.cevaplar, QStringList());
    EXPECT_EQ(v->girdiler().value(1), QStringLiteral("ğ"));
    EXPECT_EQ(v->secili(), 3);
    // A tap on the last blank, a letter: round to box 3, skipping box 1.
    tikla(kelime_oyuncusu::kutu(v, 4));
    EXPECT_EQ(dolgu(kelime_oyuncusu::kutu(v, 4)), turuncu);
    EXPECT_EQ(dolgu(kelime_oyuncusu::kutu(v, 3)), sari);
    tus(v, QStringLiteral("b"));
    EXPECT_EQ(v->secili(), 3);
    EXPECT_FALSE(etkin(v, QStringLiteral("Gönder")));
    tus(v, QStringLiteral("c"));
    EXPECT_EQ(v->secili(), 3) << "nothing left to fill: the box stays selected";
    EXPECT_EQ(v->tamCevap(), QStringLiteral("ağçc baş"));
    EXPECT_TRUE(etkin(v, QStringLiteral("Gönder")));
    // Delete: clears box 3, then steps back to box 1 and clears it.
    tus(v, QStringLiteral("⌫"));
    EXPECT_FALSE(v->girdiler().contains(3));
    EXPECT_EQ(v->secili(), 3);
    tus(v, QStringLiteral("⌫"));
    EXPECT_FALSE(v->girdiler().contains(1));
    EXPECT_EQ(v->secili(), 1);
    // On the first blank box without a letter it only selects it.
    tus(v, QStringLiteral("⌫"));
    EXPECT_EQ(v->secili(), 1);
    EXPECT_EQ(v->girdiler().size(), 1);

    // A wrong answer here, in a race: the view's own retry line.
    tus(v, QStringLiteral("z"));
    tus(v, QStringLiteral("y"));
    tikla(dugme(v, QStringLiteral("Gönder")));
    EXPECT_EQ(s.cevaplar, QStringList{QStringLiteral("azçy baş")});
    EXPECT_EQ(gorunen<Mesaj>(v)->text(), QStringLiteral("Olmadı, kutuları değiştirip tekrar dene."));
    // A right one: the drop sound, the boxes cleared.
    s.cevapDogru = true;
    tikla(dugme(v, QStringLiteral("Gönder")));
    EXPECT_EQ(ses.calinanlar().count(QStringLiteral("ses/damla.mp3")), 1);
    EXPECT_TRUE(v->girdiler().isEmpty());
    EXPECT_EQ(gorunen<Mesaj>(v)->text(), QString());

    // A new round clears what was typed and the selection.
    tus(v, QStringLiteral("k"));
    s.turDegeri = 1;
    s.degistir();
    isle();
    EXPECT_TRUE(v->girdiler().isEmpty());
    EXPECT_EQ(v->secili(), std::nullopt);
}

// A saying longer than its column wraps onto more rows, and every box of
// every row shows, at both window shapes.
TEST_F(KelimeGorunumTesti, ALongSayingWrapsAndShowsEveryBox)
{
    SahteSoz s;
    s.oyuncularKur({0, 1});
    s.bulmaca({QStringLiteral("________"), QStringLiteral("_____"), QStringLiteral("_a__a_"),
               QStringLiteral("_______"), QStringLiteral("_____")});
    for (const QSize boyut : {QSize(1280, 720), QSize(600, 900)}) {
        SCOPED_TRACE(boyut.width());
        auto* v = goster(new SozGorunum(s, false), boyut);
        auto* tahta = v->findChild<QWidget*>(QStringLiteral("sozTahtasi"));
        ASSERT_NE(tahta, nullptr);
        for (int n = 0; n < 31; ++n) {
            QWidget* k = kelime_oyuncusu::kutu(v, n);
            ASSERT_NE(k, nullptr) << n;
            const QRect yer(k->mapTo(tahta, QPoint(0, 0)), k->size());
            EXPECT_TRUE(tahta->rect().contains(yer)) << "box " << n << " lies outside its board";
            EXPECT_FALSE(k->visibleRegion().isEmpty()) << "box " << n << " is hidden";
        }
    }
}

TEST_F(KelimeGorunumTesti, SayingRaceOnAJoinedDeviceShowsNoRetryLine)
{
    SahteSoz s;
    s.oyuncularKur({0, 1});
    s.kipDegeri = SozKip::eksikKelime;
    s.secenekliMi = true;
    s.secenekListesi = {QStringLiteral("taş"), QStringLiteral("su"), QStringLiteral("el"), QStringLiteral("göz")};
    s.bulmaca({QStringLiteral("damlaya"), QStringLiteral("damlaya"), QStringLiteral("___")});
    s.benimHakkim = 2;
    auto* v = goster(new SozGorunum(s, false));
    tikla(dugme(v, QStringLiteral("göz")));
    EXPECT_EQ(s.cevaplar, QStringList{QStringLiteral("göz")});
    EXPECT_EQ(gorunen<Mesaj>(v)->text(), QString());
    EXPECT_TRUE(etkin(v, QStringLiteral("Joker: bir harf aç ×2")));
    tikla(dugme(v, QStringLiteral("Joker")));
    EXPECT_EQ(s.jokerler, 1);
    // The same on the engine's device answers with the retry line.
    auto* yerel = goster(new SozGorunum(s, true));
    tikla(dugme(yerel, QStringLiteral("su")));
    EXPECT_EQ(gorunen<Mesaj>(yerel)->text(), QStringLiteral("Olmadı, tekrar dene."));
    EXPECT_EQ(gorunen<QKlavye>(yerel), nullptr) << "options, no boxes to type into";
}

// The whole saying typed in the joker game: no leading or double space, not
// sent while blank, at most the engine's limit; "Vazgeç" drops it.
TEST_F(KelimeGorunumTesti, SayingTypedWholeInTheJokerGame)
{
    SahteSoz s;
    s.oyuncularKur({0, 1});
    s.kipDegeri = SozKip::joker;
    s.bulmaca({QStringLiteral("__"), QStringLiteral("___")});
    s.haklar = {2, 1};
    s.dogruHarfler = {QStringLiteral("a")};
    s.acikHarfler = {QStringLiteral("a"), QStringLiteral("k")};
    s.yanlisHarfler = {QStringLiteral("z")};
    auto* v = goster(new SozGorunum(s, true));
    EXPECT_EQ(etiketi(v, "baslik"), QStringLiteral("Ali: bir harf söyle"));
    auto* klavye = gorunen<QKlavye>(v);
    EXPECT_EQ(klavye->tusRengi(QStringLiteral("a")).rgba(), 0xFFA9E0B4);
    EXPECT_EQ(klavye->tusRengi(QStringLiteral("k")).rgba(), 0xFFA9E0B4);
    EXPECT_EQ(klavye->tusRengi(QStringLiteral("z")).rgba(), 0xFFF4B8B3);
    EXPECT_EQ(klavye->tusRengi(QStringLiteral("m")).rgba(), kagit);
    tus(v, QStringLiteral("m"));
    EXPECT_EQ(s.harfler, QStringList{QStringLiteral("m")});
    EXPECT_EQ(ses.calinanlar().count(QStringLiteral("ses/damla.mp3")), 1);
    // The joker counts the jokers of the seat to move, 0 off the list.
    EXPECT_TRUE(etkin(v, QStringLiteral("Joker ×2 (−3)")));
    s.siraKoltugu = 1;
    s.degistir();
    isle();
    EXPECT_NE(dugme(v, QStringLiteral("Joker ×1 (−3)")), nullptr);
    s.siraKoltugu = 5;
    s.degistir();
    isle();
    EXPECT_FALSE(etkin(v, QStringLiteral("Joker ×0 (−3)")));
    s.siraKoltugu = 0;
    s.degistir();
    isle();

    tikla(dugme(v, QStringLiteral("Sözü bil")));
    ASSERT_TRUE(v->yaziModu());
    klavye = gorunen<QKlavye>(v);
    EXPECT_EQ(klavye->tusRengi(QStringLiteral("a")).rgba(), kagit) << "the text keyboard has no colours";
    tus(v, QStringLiteral("boşluk"));
    EXPECT_EQ(v->yazi(), QString());
    EXPECT_FALSE(etkin(v, QStringLiteral("Sözü gönder")));
    tus(v, QStringLiteral("a"));
    tus(v, QStringLiteral("boşluk"));
    tus(v, QStringLiteral("boşluk"));
    EXPECT_EQ(v->yazi(), QStringLiteral("a "));
    tus(v, QStringLiteral("⌫"));
    tus(v, QStringLiteral("⌫"));
    EXPECT_EQ(v->yazi(), QString());
    for (int i = 0; i < SozGorunumu::cevapSiniri + 5; ++i)
        tus(v, QStringLiteral("o"));
    EXPECT_EQ(v->yazi().size(), SozGorunumu::cevapSiniri);
    kaydet(resim(), QStringLiteral("soz_uzun_yazi_1280x720"));
    tikla(dugme(v, QStringLiteral("Vazgeç")));
    EXPECT_FALSE(v->yaziModu());
    EXPECT_EQ(v->yazi(), QString());
    tikla(dugme(v, QStringLiteral("Sözü bil")));
    tus(v, QStringLiteral("a"));
    tus(v, QStringLiteral("l"));
    tikla(dugme(v, QStringLiteral("Sözü gönder")));
    EXPECT_EQ(s.sozler, QStringList{QStringLiteral("al")});
    EXPECT_FALSE(v->yaziModu());

    // Typing when the round changes: all of it goes.
    tikla(dugme(v, QStringLiteral("Sözü bil")));
    tus(v, QStringLiteral("a"));
    s.turDegeri = 1;
    s.degistir();
    isle();
    EXPECT_FALSE(v->yaziModu());
    EXPECT_EQ(v->yazi(), QString());
}

// After a round: the result box and, on the engine's device in the games
// played in turns, the button to go on ("Sonuçları gör" after the last).
TEST_F(KelimeGorunumTesti, SayingRoundEndAndTheHostsButton)
{
    struct Durum {
        SozKip kip;
        bool yerel;
        int tur;
        QString dugme;
        QString yazi;
    };
    const std::vector<Durum> durumlar{
        {SozKip::joker, true, 0, QStringLiteral("Devam"), {}},
        {SozKip::karisik, true, 1, QStringLiteral("Sonuçları gör"), {}},
        {SozKip::joker, false, 0, {}, QStringLiteral("Sonraki söz birazdan…")},
        {SozKip::eksikHarf, true, 0, {}, QStringLiteral("Yeni söz 5 saniye sonra…")},
        {SozKip::eksikKelime, false, 1, {}, QStringLiteral("Yeni söz 5 saniye sonra…")},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(sozOyunKodu(d.kip).toStdString() + (d.yerel ? " yerel" : " uzak"));
        SahteSoz s;
        s.oyuncularKur({0, 1});
        s.kipDegeri = d.kip;
        s.turDegeri = d.tur;
        s.turBittiMi = true;
        s.cozulduMu = d.tur == 0;
        s.not_ = QStringLiteral("Ali ilk bildi");
        s.cozum = QStringLiteral("Damlaya damlaya göl olur");
        s.bulmaca({QStringLiteral("göl")});
        auto* v = goster(new SozGorunum(s, d.yerel));
        EXPECT_EQ(etiketi(v, "baslik"), QStringLiteral("Sonuç"));
        EXPECT_EQ(etiketi(v, "sonuc"), QStringLiteral("Ali ilk bildi\n“Damlaya damlaya göl olur”"));
        EXPECT_EQ(gorunen<QKlavye>(v), nullptr);
        for (const QString& ad : {QStringLiteral("Devam"), QStringLiteral("Sonuçları gör")})
            EXPECT_EQ(dugme(v, ad) != nullptr, ad == d.dugme) << ad.toStdString();
        EXPECT_EQ(etiketi(v, "bekle"), d.yazi.isEmpty() ? QStringLiteral("<yok>") : d.yazi);
        if (!d.dugme.isEmpty()) {
            tikla(dugme(v, d.dugme));
            EXPECT_EQ(s.sonrakiler, 1);
        }
        gezgin().cikar();
        isle();
    }
}

}  // namespace
