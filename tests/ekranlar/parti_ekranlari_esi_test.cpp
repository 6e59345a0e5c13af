// Battleship and draw and guess across processes on loopback: the room test
// peer hosts and plays its own seat, a second peer joins and plays, and this
// process is a joined device playing by taps on its page. Every frame this
// device receives is kept and read afterwards: no fleet and, while it only
// guesses, no secret word may be in any of them. Time runs faster on every
// side by the same scale.
#include "ag/baglanti.h"
#include "ag/protokol.h"
#include "altyapi/qt_zamanlayici.h"
#include "altyapi/tercihler.h"
#include "ekran_yardimcisi.h"
#include "ekranlar/gorunumler/amiral_gorunumu.h"
#include "oda/oda_esi_sureci.h"
#include "oda_ekrani_yardimcisi.h"
#include "oyun_cekirdegi/amiral_motoru.h"
#include "oyun_cekirdegi/ciz_motoru.h"
#include "oyun_ekrani_yardimcisi.h"
#include "parti_dokunuslari.h"

#include <QPointer>
#include <QWebSocket>

#include <map>

namespace {

using namespace oyun_ekrani_testi;
using Durum = OdaIstemcisi::BaglantiDurumu;
using Es = OdaEsiSureci;

// Passed to the local scaled timer and to both peer processes as --olcek, so all three sides run
// on one shared pace.
constexpr int olcek = 5;

// Waits for the condition with the peer process's default limit unless a longer one is given; a
// false result means the limit ran out first.
bool gercekBekle(const std::function<bool()>& kosul, int ms = Es::varsayilanSinirMs)
{
    return olanaKadarBekle(kosul, ms);
}

// The room connection of this device with every text frame it receives
// written down first.
class KayitliBaglanti final : public Baglanti {
public:
    // Takes over the inner connection and rewires its callbacks: each text frame is appended to
    // the shared record before it is passed on with metniBildir, so the record keeps frames in
    // arrival order. The record is captured by shared pointer and outlives this connection, so the
    // test can read it after the page is gone.
    KayitliBaglanti(std::unique_ptr<Baglanti> ic, std::shared_ptr<QStringList> kayit)
        : _ic(std::move(ic))
    {
        _ic->metinGeldi = [this, kayit](const QString& metin) {
            kayit->append(metin);
            metniBildir(metin);
        };
        // Closing is passed straight on; the record is not touched, so it still holds every frame
        // up to the close.
        _ic->kapandi = [this] { kapandiginiBildir(); };
    }

    // Sending, closing and the address go straight to the inner connection; only frames coming in
    // are observed.
    void gonder(const QString& metin) override { _ic->gonder(metin); }
    void kapat(int kod) override { _ic->kapat(kod); }
    QString adres() const override { return _ic->adres(); }

private:
    std::unique_ptr<Baglanti> _ic;
};

// Opens the room's WebSocket as the client does and records what arrives.
void kayitliAc(const QString& host, int port, OdaIstemcisi::AcmaSonucu bitti, std::shared_ptr<QStringList> kayit)
{
    auto* soket = new QWebSocket;
    // The same byte limit is handed to WsBaglantisi below, so the socket and the connection accept
    // messages of the same size.
    mesajSiniriKoy(*soket, enUzunSunucuMesajiBayti);
    // The socket is heap-allocated and frees itself when it disconnects.
    QObject::connect(soket, &QWebSocket::disconnected, soket, &QObject::deleteLater);
    // One flag is shared by the connected and error handlers: std::exchange returns the old value
    // and sets it, so whichever signal fires first calls bitti and any later one returns at once.
    auto bir = std::make_shared<bool>(false);
    QObject::connect(soket, &QWebSocket::connected, soket, [soket, bitti, kayit, bir] {
        if (std::exchange(*bir, true))
            return;
        // On success the client gets the recording wrapper around a WsBaglantisi built on this
        // socket and its peer address, with an empty error.
        bitti(std::make_unique<KayitliBaglanti>(
                  std::make_unique<WsBaglantisi>(soket, soket->peerAddress().toString(), enUzunSunucuMesajiBayti), kayit),
              {});
    });
    QObject::connect(soket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), soket,
                     [soket, bitti, bir](QAbstractSocket::SocketError) {
                         if (std::exchange(*bir, true))
                             return;
                         // deleteLater only schedules deletion, so errorString can still be read
                         // on the next line before bitti reports a null connection.
                         soket->deleteLater();
                         bitti(nullptr, soket->errorString());
                     });
    soket->open(QUrl(QStringLiteral("ws://%1:%2/ws").arg(host).arg(port)));
}

// Anything shaped like a fleet: five lists of cells of lengths 5, 4, 3, 3, 2.
bool filoVar(const Json& j)
{
    // Matches by shape only. Any five-element array whose elements are arrays of lengths 5, 4, 3,
    // 3, 2 counts, at any depth. Other arrays, including five-element ones that fail the lengths,
    // are searched element by element. Objects are searched through their values, and scalars give
    // false.
    if (j.is_array()) {
        if (j.size() == 5) {
            static const std::size_t boylar[] = {5, 4, 3, 3, 2};
            bool filo = true;
            for (std::size_t k = 0; k < 5 && filo; ++k)
                filo = j[k].is_array() && j[k].size() == boylar[k];
            if (filo)
                return true;
        }
        return std::any_of(j.begin(), j.end(), [](const Json& x) { return filoVar(x); });
    }
    if (j.is_object())
        return std::any_of(j.begin(), j.end(), [](const Json& x) { return filoVar(x); });
    return false;
}

// Combines the screen test base with the room environment, so the fixture sets up both.
class PartiEsTest : public EkranTesti, protected OdaEkraniOrtami {
protected:
    void SetUp() override
    {
        EkranTesti::SetUp();
        ortamiKur();
        Tercihler::ben().yaz(QStringLiteral("karakterVar"), true);
        // Installs the scaled timer for this process; TearDown removes it again.
        Zamanlayici::kur(&zamanlayici);
        // Replaces the client's socket opening with kayitliAc, so every connection this device
        // opens records into the fixture's kareler.
        OdaIstemcisi::acmaKancasi.kur([kayit = kareler](const QString& host, int port, OdaIstemcisi::AcmaSonucu bitti) {
            kayitliAc(host, port, std::move(bitti), kayit);
        });
    }

    // Leaves the room and waits 50 ms so the departure can go out before the hook and timer are
    // restored. It also clears the static benimFilom, so no later test sees this fleet.
    void TearDown() override
    {
        EkranTesti::TearDown();
        OdaIstemcisi::ben().ayril();
        QTest::qWait(50);
        OdaIstemcisi::acmaKancasi.sifirla();
        Zamanlayici::kur(nullptr);
        AmiralGorunumu::benimFilom.reset();
    }

    // Saves a landscape 1280x720 and a portrait 600x900 shot, named for example name_600x900, and
    // then restores 1280x720 so later steps run at the usual size.
    void ikiBoyuttaKaydet(const QString& ad)
    {
        for (const QSize boyut : {QSize(1280, 720), QSize(600, 900)}) {
            pencere->resize(boyut);
            QTest::qWait(30);
            kaydet(pencere->grab().toImage(), QStringLiteral("%1_%2x%3").arg(ad).arg(boyut.width()).arg(boyut.height()));
        }
        pencere->resize(1280, 720);
        QTest::qWait(20);
    }

    // The page of the game the host started, once its view is there.
    OyunEkrani* oyunSayfasi(const QString& id)
    {
        // The condition is checked again after the wait, because the wait may have timed out; in
        // that case null is returned.
        gercekBekle([&] {
            auto* e = ust<OyunEkrani>();
            return e && e->gorunum() && e->gorunum()->oyunKodu() == id;
        });
        auto* e = ust<OyunEkrani>();
        return e && e->gorunum() && e->gorunum()->oyunKodu() == id ? e : nullptr;
    }

    // Shared with the opening hook and every recording connection; read frame by frame at the end
    // of the test.
    std::shared_ptr<QStringList> kareler = std::make_shared<QStringList>();
    QtZamanlayici zamanlayici{olcek};
};

TEST_F(PartiEsTest, BattleshipAndDrawAndGuessThroughTheMirrors)
{
    Tercihler::ben().yaz(QStringLiteral("ad"), QStringLiteral("Bora"));
    // The host peer process plays its own seat, with a fixed seed, and reports its port in the
    // acildi event.
    Es host({QStringLiteral("sunucu"), QStringLiteral("--ad"), QStringLiteral("Ece"), QStringLiteral("--olcek"),
             QString::number(olcek), QStringLiteral("--tohum"), QStringLiteral("11")});
    const auto acildi = host.olayBekle("acildi");
    ASSERT_TRUE(acildi);
    const int port = (*acildi)["port"].get<int>();
    pencere = std::make_unique<KovirtaApp>();
    pencere->resize(1280, 720);
    pencere->show();
    // The room connection is made only after the session has picked up the name written into the
    // preferences.
    ASSERT_TRUE(gercekBekle([] { return Oturum::ben().profil.ad == QStringLiteral("Bora"); }));
    OdaIstemcisi::ben().baglan(QStringLiteral("127.0.0.1"), port);
    // Two players means the host and this device; the second peer joins only after this.
    ASSERT_TRUE(gercekBekle(
        [] { return OdaIstemcisi::ben().durum() == Durum::bagli && Oturum::ben().oyuncular.size() == 2; }));
    // --oyna makes the second peer play its own seat, which brings the room to three players.
    Es deniz({QStringLiteral("istemci"), QStringLiteral("--adres"), QStringLiteral("127.0.0.1:%1").arg(port),
              QStringLiteral("--ad"), QStringLiteral("Deniz"), QStringLiteral("--olcek"), QString::number(olcek),
              QStringLiteral("--oyna"), QStringLiteral("--tohum"), QStringLiteral("5")});
    ASSERT_TRUE(deniz.olayBekle("katildi"));
    ASSERT_TRUE(gercekBekle([] { return Oturum::ben().oyuncular.size() == 3; }));
    gezgin().itele(new OdaEkrani);
    QTest::qWait(20);
    nasil_oynanir::kurallariGizle(QStringLiteral("amiral"), true);
    nasil_oynanir::kurallariGizle(QStringLiteral("ciz_tahmin"), true);

    // Battleship: a shuffled fleet sent from the placement, then shots by
    // taps on the seas this device may fire at.
    host.yaz(QStringLiteral("oyun amiral"));
    // Held in a QPointer: a joined device's page closes by itself too.
    QPointer<OyunEkrani> ekran = oyunSayfasi(QStringLiteral("amiral"));
    ASSERT_TRUE(ekran);
    auto* amiral = dynamic_cast<AmiralGorunumu*>(ekran->gorunum());
    ASSERT_NE(amiral, nullptr);
    // Stops waiting either when the placement panel exists or when the page has closed; the next
    // check tells these apart.
    ASSERT_TRUE(gercekBekle([&] { return !ekran || ekran->findChild<AmiralYerlesim*>() != nullptr; }));
    QTest::qWait(10);
    ASSERT_TRUE(ekran) << sayfaKendiKapandi;
    ASSERT_TRUE(parti_dokunuslari::filoyuYerlestir(ekran));
    // The view lives as long as the page: the page is checked first.
    ASSERT_TRUE(gercekBekle([&] { return !ekran || !amiral->yerlesim(); }, 60'000));
    ASSERT_TRUE(ekran) << sayfaKendiKapandi;
    ASSERT_TRUE(AmiralGorunumu::benimFilom.has_value()) << "the fleet placed here is drawn here";
    int atislar = 0;
    Rastgele rastgele(3);
    QElapsedTimer sure;
    sure.start();
    // Runs until four shots have been made, the game ends, or 120 s pass.
    while (atislar < 4 && sure.elapsed() < 120'000) {
        ASSERT_TRUE(ekran) << sayfaKendiKapandi;
        if (amiral->bitti())
            break;
        // Shoots only on this device's turn and only while carkAktif is false.
        if (amiral->benimSiram() && !amiral->carkAktif()) {
            const auto once = amiral->atis();
            if (parti_dokunuslari::atesEt(ekran, *amiral, rastgele)) {
                ++atislar;
                // Waits up to 5 s for the shot to change atis, so the next pass reads the updated
                // view instead of tapping the same turn twice. A timeout just lets the loop go on.
                gercekBekle([&] { return !ekran || amiral->atis() != once; }, 5000);
            }
        }
        QTest::qWait(5);
    }
    EXPECT_GE(atislar, 4);
    ikiBoyuttaKaydet(QStringLiteral("oyun_amiral_katilimci_orta"));

    // Draw and guess: this device draws when its turn comes and watches the
    // others' strokes arrive while it guesses.
    host.yaz(QStringLiteral("oyun ciz_tahmin"));
    ekran = oyunSayfasi(QStringLiteral("ciz_tahmin"));
    ASSERT_TRUE(ekran);
    auto* ciz = dynamic_cast<CizGorunumu*>(ekran->gorunum());
    ASSERT_NE(ciz, nullptr);
    // Both the own seat and the drawer must be known before the loop can compare them.
    ASSERT_TRUE(gercekBekle([&] { return !ekran || (ciz->ben() >= 0 && ciz->cizen() >= 0); }));
    ASSERT_TRUE(ekran) << sayfaKendiKapandi;
    const int ben = ciz->ben();
    bool cizdim = false;
    bool cizgiGeldi = false;
    bool tahminEttim = false;
    bool tahminTuruBitti = false;
    sure.restart();
    // Ends once this device has drawn, has seen another seat's strokes and has seen a guessing
    // round end, or when the game ends or 180 s pass.
    while (!(cizdim && cizgiGeldi && tahminTuruBitti) && sure.elapsed() < 180'000) {
        ASSERT_TRUE(ekran) << sayfaKendiKapandi;
        if (ciz->bitti())
            break;
        if (!ciz->turBitti() && ciz->cizen() == ben && !cizdim) {
            auto* tuval = ekran->findChild<QWidget*>(QStringLiteral("tuval"));
            ASSERT_NE(tuval, nullptr);
            const int s = tuval->width();
            std::vector<QPointF> yol;
            // A diagonal stroke through the middle half: for a canvas 400 wide the points are
            // (100,100), (110,110) … (290,290), twenty in all.
            for (int x = s / 4; x < 3 * s / 4; x += 10)
                yol.emplace_back(x, x);
            parti_dokunuslari::cizgiCiz(tuval, yol);
            cizdim = true;
            QTest::qWait(200);
            ikiBoyuttaKaydet(QStringLiteral("oyun_ciz_tahmin_katilimci_cizen"));
            ASSERT_TRUE(ekran) << sayfaKendiKapandi;
        }
        if (!ciz->turBitti() && ciz->cizen() != ben) {
            // The screenshot is taken only the first time another seat's strokes show here.
            if (!ciz->cizgiler().empty() && !cizgiGeldi) {
                cizgiGeldi = true;
                ikiBoyuttaKaydet(QStringLiteral("oyun_ciz_tahmin_katilimci_tahminci"));
            }
            if (!tahminEttim) {
                // A single fixed guess, sent once, so that guessing-round frames follow a guess
                // from this seat.
                ASSERT_TRUE(parti_dokunuslari::tahminEt(ekran, QStringLiteral("zzyzx")));
                tahminEttim = true;
            }
        }
        ASSERT_TRUE(ekran) << sayfaKendiKapandi;
        // Set on the first round end seen after the guess was sent.
        if (ciz->turBitti() && tahminEttim)
            tahminTuruBitti = true;
        QTest::qWait(5);
    }
    EXPECT_TRUE(cizdim);
    EXPECT_TRUE(cizgiGeldi) << "another seat's strokes reached this canvas";
    EXPECT_TRUE(tahminTuruBitti);

    // Every frame as it arrived, read once the words are known.
    std::map<int, QString> kelimeler;
    std::map<int, int> cizenler;
    std::vector<std::pair<int, QString>> tahminKareleri;
    std::vector<int> kelimeMesajlari;
    int tur = 0;
    for (const QString& kare : *kareler) {
        const auto j = jsonOku(kare.toStdString());
        ASSERT_TRUE(j && j->is_object()) << kare.toStdString();
        EXPECT_FALSE(filoVar(*j)) << "a fleet in a frame: " << kare.toStdString();
        const auto tip = j->value("tip", std::string());
        // The round number read here carries over to the oyun_ozel frames that follow it. A
        // revealed word (tb with coz) is stored for its round. Frames from before the reveal, in
        // rounds drawn by another seat, are kept to be checked.
        if (tip == "oyun_durum" && j->contains("cizen")) {
            tur = j->value("tur", 0);
            cizenler[tur] = j->value("cizen", -1);
            const bool tb = j->value("tb", false);
            const std::string coz = j->value("coz", std::string());
            if (tb && !coz.empty())
                kelimeler[tur] = QString::fromStdString(coz);
            if (!tb && cizenler[tur] != ben)
                tahminKareleri.emplace_back(tur, kare);
        } else if (tip == "oyun_ozel" && j->value("t", std::string()) == "kelime") {
            kelimeMesajlari.push_back(j->value("tr", 0));
        } else if (tip == "oyun_ozel" && cizenler.contains(tur) && cizenler[tur] != ben) {
            tahminKareleri.emplace_back(tur, kare);
        }
    }
    int denetlenen = 0;
    // Rounds whose word was never revealed are skipped; the count afterwards makes sure at least
    // one frame was really checked.
    for (const auto& [t, kare] : tahminKareleri) {
        if (!kelimeler.contains(t))
            continue;
        ++denetlenen;
        EXPECT_FALSE(kare.contains(kelimeler[t], Qt::CaseInsensitive)) << "round " << t << ": " << kare.toStdString();
    }
    EXPECT_GT(denetlenen, 0);
    // Every word message must belong to a round whose drawer was this device.
    for (const int t : kelimeMesajlari)
        EXPECT_TRUE(cizenler.contains(t) && cizenler[t] == ben) << "the word of round " << t << " came to a guesser";
    EXPECT_FALSE(kelimeMesajlari.empty()) << "this device drew a round";
}

}  // namespace
