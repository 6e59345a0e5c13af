// The contract every engine keeps, whatever its game: its player-count
// message, refusals that change nothing, a disposal that silences it and
// cancels every timer, the common keys first in its state map, and a game of
// absent players that the time-outs still bring to its end.
//
// Every game of the game list is checked, its engine made by motorOlustur;
// a game joins with one line in `motorlar` below, and one without a line
// fails. An engine that starts play without the wheel, waits on the screen
// between rounds or plays on for ever when nobody moves says so with
// carksiz, ekranla or zamanAsimiylaBitmez.

#include "cekirdek/motor_surucusu.h"

#include "altyapi/json.h"
#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/amiral_motoru.h"
#include "oyun_cekirdegi/asmaca_motoru.h"
#include "oyun_cekirdegi/ciz_motoru.h"
#include "oyun_cekirdegi/dama_motoru.h"
#include "oyun_cekirdegi/degirmen_motoru.h"
#include "oyun_cekirdegi/dort_motoru.h"
#include "oyun_cekirdegi/hafiza_motoru.h"
#include "oyun_cekirdegi/harf_degistir_motoru.h"
#include "oyun_cekirdegi/ludo_motoru.h"
#include "oyun_cekirdegi/makas_motoru.h"
#include "oyun_cekirdegi/mangala_motoru.h"
#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/nokta_kutu_motoru.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "oyun_cekirdegi/reversi_motoru.h"
#include "oyun_cekirdegi/satranc_motoru.h"
#include "oyun_cekirdegi/soz_motoru.h"
#include "oyun_cekirdegi/tamdal_motoru.h"
#include "oyun_cekirdegi/ultimate_motoru.h"
#include "oyun_cekirdegi/xox_motoru.h"
#include "oyun_cekirdegi/zar_yarisi_motoru.h"
#include "oyun_cekirdegi/zincir_motoru.h"
#include "soru_bankasi/soz_listesi.h"
#include "soru_bankasi/sozluk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Eylem = std::function<bool(OyunMotoru&)>;

// One game's engine under the contract.
struct MotorKaydi {
    // Player counts the engine takes; any other count throws sayiMesaji.
    // nullptr: the engine checks no count (every count from 0 is taken).
    int enAz;
    int enCok;
    const char* sayiMesaji;
    // Seats of the played games.
    int oyuncu;
    // A move the seat to move (any seat, when every seat may act) may make as
    // play starts; it is also tried at other times. An action that answers
    // with a refusal text is wrapped to answer whether it was taken.
    Eylem hamle;
    // An action the rules never allow; empty when the engine has none.
    Eylem gecersiz;
    // A game of absent players ends within this many virtual hours.
    int enFazlaSaat;
    // Play opens with the start-player wheel; an engine that draws its first
    // seat itself, or a race, starts play at once.
    bool cark = true;
    // The tables of the tests with absent humans and of those played by bots
    // (true seats a bot); empty: `oyuncu` humans, `oyuncu` bots.
    std::vector<bool> insanMasasi = {};
    std::vector<bool> botMasasi = {};
    // What the game screen does for the host between timers, in engines
    // that wait on it (the next round once the last one's solution was read).
    std::function<void(OyunMotoru&)> ekranAdimi = {};
    // A time-out costs nothing, so absent players never end the game: the
    // suite checks that their turns keep passing instead, and seats bots in
    // their places where it needs an end.
    bool zamanAsimiylaBiter = true;
};

MotorKaydi carksiz(MotorKaydi k)
{
    k.cark = false;
    return k;
}

MotorKaydi ekranla(MotorKaydi k, std::function<void(OyunMotoru&)> adim)
{
    k.ekranAdimi = std::move(adim);
    return k;
}

MotorKaydi zamanAsimiylaBitmez(MotorKaydi k)
{
    k.zamanAsimiylaBiter = false;
    return k;
}

// Plays until the end, doing what the screen does between timers.
bool oynat(SanalSaat& saat, OyunMotoru& m, const MotorKaydi& k, qint64 enFazlaMs)
{
    return kosulaKadar(
        saat,
        [&] {
            if (k.ekranAdimi && !m.bitti())
                k.ekranAdimi(m);
            return m.bitti();
        },
        enFazlaMs);
}

// The line of one game, whose engine is a Motor; hamle and gecersiz take a
// Motor&.
template <typename Motor>
MotorKaydi motor(int enAz, int enCok, const char* sayiMesaji, int oyuncu, int enFazlaSaat,
                 std::function<bool(Motor&)> hamle, std::function<bool(Motor&)> gecersiz)
{
    const auto sar = [](std::function<bool(Motor&)> f) -> Eylem {
        if (!f)
            return {};
        return [f](OyunMotoru& m) { return f(dynamic_cast<Motor&>(m)); };
    };
    return MotorKaydi{
        .enAz = enAz,
        .enCok = enCok,
        .sayiMesaji = sayiMesaji,
        .oyuncu = oyuncu,
        .hamle = sar(std::move(hamle)),
        .gecersiz = sar(std::move(gecersiz)),
        .enFazlaSaat = enFazlaSaat,
    };
}

// A game that absent humans or bots alone cannot play: the tables used instead.
MotorKaydi masalar(MotorKaydi kayit, std::vector<bool> insanMasasi, std::vector<bool> botMasasi)
{
    kayit.insanMasasi = std::move(insanMasasi);
    kayit.botMasasi = std::move(botMasasi);
    return kayit;
}

// The index of the first cell holding deger, or the list's size.
template <typename Liste>
int ilk(const Liste& liste, int deger)
{
    return static_cast<int>(std::find(liste.begin(), liste.end(), deger) - liste.begin());
}

// The first of a flat start/end list, or a pair no rule allows once it is empty.
template <typename Motor>
bool ilkCift(Motor& m, const std::vector<int>& g)
{
    return g.empty() ? m.hamle(0, 0) : m.hamle(g[0], g[1]);
}

bool ultimateIlk(UltimateMotoru& m)
{
    for (int c = 0; c < 81; ++c) {
        const int b = c / 9;
        if (m.tahta()[c] == -1 && m.kazananlar()[b] == -1 && (m.hedef() == -1 || m.hedef() == b))
            return m.hamle(c);
    }
    return m.hamle(0);
}

bool noktaIlk(NoktaKutuMotoru& m)
{
    for (int r = 0; r < m.n() + 1; ++r) {
        const int c = ilk(m.yatay()[r], -1);
        if (c < m.n())
            return m.cizgiYap(true, r, c);
    }
    for (int r = 0; r < m.n(); ++r) {
        const int c = ilk(m.dikey()[r], -1);
        if (c <= m.n())
            return m.cizgiYap(false, r, c);
    }
    return m.cizgiYap(true, 0, 0);
}

bool hafizaIlk(HafizaMotoru& m)
{
    for (int i = 0; i < static_cast<int>(m.sahip().size()); ++i) {
        if (m.sahip()[i] == -1 && ilk(m.acik(), i) == static_cast<int>(m.acik().size()))
            return m.ac(i);
    }
    return m.ac(0);
}

// A wrong guess from the first seat that does not draw.
bool cizIlk(CizMotoru& m)
{
    return m.tahminEt(m.cizen() == 0 ? 1 : 0, QStringLiteral("xyz"));
}

// An action answering with a refusal text was taken when it answered none.
template <typename Motor>
std::function<bool(Motor&)> kabulEdilirse(std::function<std::optional<QString>(Motor&)> eylem)
{
    return [eylem](Motor& m) { return !eylem(m).has_value(); };
}

// An action without an answer was taken when the state map changed.
template <typename Motor>
std::function<bool(Motor&)> degistirirse(std::function<void(Motor&)> eylem)
{
    return [eylem](Motor& m) {
        const std::string once = jsonYaz(m.durumJson());
        eylem(m);
        return jsonYaz(m.durumJson()) != once;
    };
}

// The first unused word that may follow, or a word no rule allows.
template <typename Motor>
std::optional<QString> ilkKelime(Motor& m, const QStringList& adaylar)
{
    return m.gonder(adaylar.value(0, QStringLiteral("qqqq")));
}

int ilkSecilebilir(const SozMotoru& m)
{
    for (const auto& kelime : m.kutular()) {
        for (const Kutu& kutu : kelime) {
            if (kutu.secilebilir)
                return kutu.konum;
        }
    }
    return 0;
}

// The host's button between the rounds of the saying games played in turns.
void sonrakiSoz(OyunMotoru& m)
{
    auto& soz = dynamic_cast<SozMotoru&>(m);
    if (soz.turBitti())
        soz.sonrakiTur();
}

constexpr int sinirsiz = 8;
// The engine takes any count from its least.
constexpr int ustSinirYok = std::numeric_limits<int>::max();

// Each game of the list, by its id: one line, as the ones below. The word
// and saying engines read the dictionary and the sayings, which are loaded
// first for the games that need them.
const std::map<QString, MotorKaydi>& motorlar()
{
    static const std::map<QString, MotorKaydi> tablo{
        {QStringLiteral("xox"),
         motor<XoxMotoru>(2, 2, "XOX tam 2 oyuncuyla oynanır.", 2, 1,
                          [](auto& m) { return m.hamle(ilk(m.tahta(), -1)); }, [](auto& m) { return m.hamle(9); })},
        {QStringLiteral("ultimate_xox"),
         motor<UltimateMotoru>(2, 2, "Ultimate XOX tam 2 oyuncuyla oynanır.", 2, 1, ultimateIlk,
                               [](auto& m) { return m.hamle(81); })},
        {QStringLiteral("dort_baglanti"),
         motor<DortMotoru>(2, 2, "Dört bağlantı tam 2 oyuncuyla oynanır.", 2, 1,
                           [](auto& m) { return m.birak(std::min(ilk(m.tahta(), -1), 6)); },
                           [](auto& m) { return m.birak(7); })},
        {QStringLiteral("reversi"),
         motor<ReversiMotoru>(2, 2, "Reversi tam 2 oyuncuyla oynanır.", 2, 1,
                              [](auto& m) { return m.hamle(m.gecerli().empty() ? 0 : m.gecerli().front()); },
                              [](auto& m) { return m.hamle(64); })},
        {QStringLiteral("mangala"),
         motor<MangalaMotoru>(2, 2, "Mangala tam 2 oyuncuyla oynanır.", 2, 4,
                              [](auto& m) {
                                  const auto& c = m.cukur();
                                  const auto sira = c.begin() + m.sira() * 7;
                                  return m.hamle(static_cast<int>(std::find_if(sira, sira + 6, [](int t) { return t > 0; }) - sira));
                              },
                              [](auto& m) { return m.hamle(6); })},
        {QStringLiteral("dama"),
         motor<DamaMotoru>(2, 2, "Dama tam 2 oyuncuyla oynanır.", 2, 24,
                           [](auto& m) { return ilkCift(m, m.hamleler()); }, [](auto& m) { return m.hamle(-1, 64); })},
        {QStringLiteral("satranc"),
         motor<SatrancMotoru>(2, 2, "Satranç tam 2 oyuncuyla oynanır.", 2, 96,
                              [](auto& m) { return ilkCift(m, m.hamleler()); },
                              [](auto& m) { return m.hamle(-1, 64); })},
        {QStringLiteral("degirmen"),
         motor<DegirmenMotoru>(2, 2, "Değirmen tam 2 oyuncuyla oynanır.", 2, 24,
                               [](auto& m) { return m.dokun(m.hedefler().empty() ? 0 : m.hedefler().front()); },
                               [](auto& m) { return m.dokun(24); })},
        {QStringLiteral("ludo"),
         motor<LudoMotoru>(2, 4, "Birader 2–4 oyuncuyla oynanır.", 4, 24, [](auto& m) { return m.zarAt(); },
                           [](auto& m) { return m.piyonOyna(4); })},
        {QStringLiteral("kaz"),
         motor<ZarYarisiMotoru>(0, sinirsiz, nullptr, 3, 24, [](auto& m) { return m.zarAt(); }, {})},
        {QStringLiteral("yilan_merdiven"),
         motor<ZarYarisiMotoru>(0, sinirsiz, nullptr, 3, 24, [](auto& m) { return m.zarAt(); }, {})},
        {QStringLiteral("nokta_kutu"),
         motor<NoktaKutuMotoru>(0, sinirsiz, nullptr, 3, 1, noktaIlk,
                                [](auto& m) { return m.cizgiYap(true, -1, 0); })},
        {QStringLiteral("tas_kagit_makas"),
         carksiz(motor<MakasMotoru>(0, sinirsiz, nullptr, 3, 1, [](auto& m) { return m.sec(0); },
                                    [](auto& m) { return m.secKim(0, 3); }))},
        // A time-out turns no card: the bots beside the absent human take the pairs.
        {QStringLiteral("hafiza"),
         masalar(motor<HafizaMotoru>(0, sinirsiz, nullptr, 3, 1, hafizaIlk, [](auto& m) { return m.ac(-1); }),
                 {false, true, true}, {})},
        // Every seat places its fleet first; the wheel comes after.
        {QStringLiteral("amiral"),
         carksiz(motor<AmiralMotoru>(2, 4, "Gemi batırma 2–4 oyuncuyla oynanır.", 4, 6,
                                     [](auto& m) { return !m.filoGonder(amiralRastgeleFilo(m.rastgele)); },
                                     [](auto& m) { return m.hamle(0, 100); }))},
        // Bots take no part: absent humans stand in for them.
        {QStringLiteral("ciz_tahmin"),
         masalar(carksiz(motor<CizMotoru>(2, ustSinirYok, "Çiz ve Tahmin Et için en az 2 insan oyuncu gerekir.", 3, 1,
                                          cizIlk, [](auto& m) {
                                              const Json renk11 = Json::array({Json::array({0, 11, 5, 5})});
                                              return !m.cizimIslemleri(m.cizen(), renk11);
                                          })),
                 {}, {false, false, false})},
        {QStringLiteral("adam_asmaca"),
         zamanAsimiylaBitmez(motor<AsmacaMotoru>(0, sinirsiz, nullptr, 3, 1,
                                                 [](auto& m) { return m.harfSoyle(QStringLiteral("a")); },
                                                 [](auto& m) { return m.harfSoyle(QStringLiteral("q")); }))},
        {QStringLiteral("harf_degistir"),
         motor<HarfDegistirMotoru>(0, sinirsiz, nullptr, 3, 1, kabulEdilirse<HarfDegistirMotoru>([](auto& m) {
                                       return ilkKelime(m, m.kullanilmamisKomsular(m.sonKelime()));
                                   }),
                                   {})},
        {QStringLiteral("son_harf"),
         motor<ZincirMotoru>(0, sinirsiz, nullptr, 3, 1, kabulEdilirse<ZincirMotoru>([](auto& m) {
                                 return ilkKelime(m, m.kullanilmamisAdaylar(m.sonKelime()));
                             }),
                             {})},
        {QStringLiteral("eksik_harf"),
         carksiz(motor<SozMotoru>(0, sinirsiz, nullptr, 3, 1,
                                  degistirirse<SozMotoru>([](auto& m) { m.jokerKullan(m.sira()); }),
                                  degistirirse<SozMotoru>([](auto& m) { m.takas(0); })))},
        {QStringLiteral("eksik_kelime"),
         carksiz(motor<SozMotoru>(0, sinirsiz, nullptr, 3, 1,
                                  degistirirse<SozMotoru>([](auto& m) { m.jokerKullan(m.sira()); }),
                                  degistirirse<SozMotoru>([](auto& m) { m.takas(0); })))},
        {QStringLiteral("joker_soz"),
         ekranla(motor<SozMotoru>(0, sinirsiz, nullptr, 3, 1,
                                  degistirirse<SozMotoru>([](auto& m) { m.harfSoyle(QStringLiteral("a")); }),
                                  degistirirse<SozMotoru>([](auto& m) { m.takas(0); })),
                 sonrakiSoz)},
        {QStringLiteral("karisik_sessiz"),
         ekranla(motor<SozMotoru>(0, sinirsiz, nullptr, 3, 1,
                                  degistirirse<SozMotoru>([](auto& m) { m.takas(ilkSecilebilir(m)); }),
                                  degistirirse<SozMotoru>([](auto& m) { m.jokerKullan(); })),
                 sonrakiSoz)},
        {QStringLiteral("tamdal"),
         carksiz(motor<TamdalMotoru>(
             2, 8, "TamdalGame 2-8 oyuncuyla oynanır", 3, 2,
             [](auto& m) { return !m.soruKim(m.sira(), QStringLiteral("Başkent?"), QStringLiteral("Ankara")); },
             [](auto& m) { return m.aracKim(m.sira(), 4); }))},
    };
    return tablo;
}

class MotorSozlesmesi : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        const auto yer = motorlar().find(id());
        ASSERT_NE(yer, motorlar().end()) << "the game " << GetParam() << " has no line in motorlar()";
        _kayit = &yer->second;
        if (kelimeVerisiGerekir(*oyun_tanimlari::oyunBul(id()))) {
            ASSERT_TRUE(Sozluk::ben().yukle());
            ASSERT_TRUE(SozListesi::ben().yukle());
        }
    }
    QString id() const { return QString::fromStdString(GetParam()); }
    const MotorKaydi& kayit() const { return *_kayit; }
    std::unique_ptr<OyunMotoru> yeni(const std::vector<bool>& botlar, const AyarHaritasi& ayarlar = {}) const
    {
        return motorOlustur(id(), ayarlar, testOyunculari(botlar));
    }
    std::vector<bool> insanlar() const
    {
        const auto& masa = kayit().insanMasasi;
        return masa.empty() ? std::vector<bool>(static_cast<std::size_t>(kayit().oyuncu), false) : masa;
    }
    std::vector<bool> botlar() const
    {
        const auto& masa = kayit().botMasasi;
        return masa.empty() ? std::vector<bool>(static_cast<std::size_t>(kayit().oyuncu), true) : masa;
    }

private:
    const MotorKaydi* _kayit = nullptr;
};

// The action is refused: false, the same state map and no notification.
void degismeden(OyunMotoru& m, const Eylem& eylem, const char* ne)
{
    if (!eylem)
        return;
    const std::string once = jsonYaz(m.durumJson());
    int bildirim = 0;
    QObject baglam;
    m.dinle(&baglam, [&] { ++bildirim; });
    EXPECT_FALSE(eylem(m)) << ne;
    EXPECT_EQ(jsonYaz(m.durumJson()), once) << ne;
    EXPECT_EQ(bildirim, 0) << ne;
}

TEST_P(MotorSozlesmesi, EveryOtherPlayerCountThrowsTheEnginesWholeMessage)
{
    const MotorKaydi& k = kayit();
    SanalSaat saat;
    for (int n = 0; n <= sinirsiz + 1; ++n) {
        const bool uygun = n >= k.enAz && (n <= k.enCok || !k.sayiMesaji);
        try {
            auto m = yeni(std::vector<bool>(static_cast<std::size_t>(n), false));
            EXPECT_TRUE(uygun) << n << " players accepted";
            // A game without seats starts and stops without harm.
            m->carkBitir();
            m->dispose();
        } catch (const std::logic_error& hata) {
            EXPECT_FALSE(uygun) << n << " players refused: " << hata.what();
            EXPECT_STREQ(hata.what(), k.sayiMesaji) << n << " players";
        }
    }
}

TEST_P(MotorSozlesmesi, ARefusedActionChangesNothingAndStaysSilent)
{
    const MotorKaydi& k = kayit();
    SanalSaat saat;
    auto m = yeni(insanlar());
    ASSERT_EQ(m->carkAktif(), k.cark);
    if (k.cark) {
        degismeden(*m, k.hamle, "a move while the wheel spins");
        degismeden(*m, k.gecersiz, "a forbidden action while the wheel spins");
        m->carkBitir();
    }
    degismeden(*m, k.gecersiz, "a forbidden action in play");
    const std::string once = jsonYaz(m->durumJson());
    EXPECT_TRUE(k.hamle(*m)) << "the move is allowed as play starts";
    EXPECT_NE(jsonYaz(m->durumJson()), once) << "an accepted move shows";

    if (!k.zamanAsimiylaBiter) {
        for (const auto& oyuncu : m->oyuncular())
            oyuncu->bot = true;
    }
    ASSERT_TRUE(oynat(saat, *m, k, qint64{k.enFazlaSaat} * 3'600'000));
    degismeden(*m, k.hamle, "a move after the end");
    degismeden(*m, k.gecersiz, "a forbidden action after the end");
}

TEST_P(MotorSozlesmesi, DisposeSilencesTheEngineAndCancelsEveryTimer)
{
    const MotorKaydi& k = kayit();
    // At the wheel, as play starts, and at moments through a game of bots.
    for (const int adim : {0, 1, 2, 5, 12, 30, 80, 200, 500}) {
        SanalSaat saat;
        auto m = yeni(botlar());
        for (int i = 0; i < adim && !m->bitti(); ++i) {
            if (k.ekranAdimi)
                k.ekranAdimi(*m);
            ASSERT_TRUE(m->bitti() || saat.sonrakiniCalistir());
        }
        int bildirim = 0;
        m->dinle(m.get(), [&] { ++bildirim; });
        m->dispose();
        EXPECT_EQ(saat.bekleyenSayisi(), 0u) << "after " << adim << " timers";

        // A late call from outside, as a remote action that arrives after the
        // screen has gone, neither speaks nor wakes a timer.
        m->carkBitir();
        k.hamle(*m);
        if (k.gecersiz)
            k.gecersiz(*m);
        if (k.ekranAdimi)
            k.ekranAdimi(*m);
        EXPECT_EQ(saat.bekleyenSayisi(), 0u) << "after " << adim << " timers and late calls";
        saat.ilerlet(3'600'000);
        EXPECT_EQ(bildirim, 0) << "after " << adim << " timers";
    }
}

TEST_P(MotorSozlesmesi, TheCommonKeysComeFirstInTheStateMap)
{
    SanalSaat saat;
    auto m = yeni(botlar(), AyarHaritasi{{QStringLiteral("bot"), 0}});
    oyunKismi(*m);  // the wheel
    int denetlenen = 0;
    int sira = -1;
    m->dinle(m.get(), [&] {
        // Once a turn and at the end: every change would be the turn timer's ticks.
        if (m->sira() == sira && !m->bitti())
            return;
        sira = m->sira();
        oyunKismi(*m);
        ++denetlenen;
    });
    ASSERT_TRUE(oynat(saat, *m, kayit(), qint64{kayit().enFazlaSaat} * 3'600'000));
    EXPECT_GT(denetlenen, 1);
}

TEST_P(MotorSozlesmesi, AbsentPlayersStillReachTheEndThroughTimeOuts)
{
    const MotorKaydi& k = kayit();
    const qint64 sinir = qint64{k.enFazlaSaat} * 3'600'000;
    for (int oyun = 0; oyun < 3; ++oyun) {
        SanalSaat saat;
        auto m = yeni(insanlar());
        if (!k.zamanAsimiylaBiter) {
            // Nobody ends it, but the time-outs keep the turn moving round
            // the table.
            std::set<int> siradakiler;
            m->dinle(m.get(), [&] { siradakiler.insert(m->sira()); });
            EXPECT_FALSE(oynat(saat, *m, k, sinir));
            EXPECT_FALSE(m->bitti());
            EXPECT_EQ(static_cast<int>(siradakiler.size()), k.oyuncu);
            EXPECT_GT(saat.bekleyenSayisi(), 0u);
            continue;
        }
        ASSERT_TRUE(oynat(saat, *m, k, sinir)) << "game " << oyun << " still runs after " << k.enFazlaSaat
                                               << " virtual hours: " << m->mesaj().toStdString();
        RecordProperty("dakika" + std::to_string(oyun), static_cast<int>(saat.simdi() / 60'000));
    }
}

INSTANTIATE_TEST_SUITE_P(Motorlar, MotorSozlesmesi, testing::ValuesIn(oyunIdleri()),
                         [](const testing::TestParamInfo<std::string>& bilgi) { return bilgi.param; });

}  // namespace
