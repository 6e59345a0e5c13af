/*
 * Checks the session object end to end: opening and leaving a room, filling seats with local, bot
 * and remote players, cleaning names and player maps read from JSON, sending and applying the
 * lobby map, changing settings within their definitions, timing lobby emotes, and keeping the
 * profile in the preferences. Each case builds its own Oturum and drives it only through its
 * public members. Where a call must notify or stay silent, the case watches the degisti signal
 * with QSignalSpy. The helpers below look up games and setting definitions by key and compare two
 * player lists field by field.
 */
#include "uygulama/oturum.h"

#include "altyapi/cihaz_dili.h"
#include "altyapi/rastgele.h"
#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "ortak/karakter.h"
#include "altyapi/tercihler.h"
#include "ses_kaydedici.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Records a failure that names the key when the game is unknown, so callers pass only keys that
// oyun_tanimlari holds.
const OyunTanimi& oyun(const char* id)
{
    const OyunTanimi* tanim = oyun_tanimlari::oyunBul(QString::fromUtf8(id));
    EXPECT_NE(tanim, nullptr) << id;
    return *tanim;
}

// Scans the game's setting list for a matching key and throws logic_error when none matches, which
// gtest reports as a failure of the case.
const AyarTanimi& ayarTanimi(const OyunTanimi& oyun, const char* anahtar)
{
    for (const auto& tanim : oyun.ayarlar) {
        if (tanim.anahtar == QLatin1String(anahtar))
            return tanim;
    }
    throw std::logic_error("ayar yok");
}

// Compares, in seat order, the fields that the lobby map carries; the client id is left out
// because the lobby map never holds it.
void oyuncularAyni(const OyuncuListesi& a, const OyuncuListesi& b)
{
    // ASSERT returns from the helper on a size mismatch, so the indexing below stays in range.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i]->ad, b[i]->ad);
        EXPECT_EQ(a[i]->avatar, b[i]->avatar);
        EXPECT_EQ(a[i]->renk, b[i]->renk);
        EXPECT_EQ(a[i]->bot, b[i]->bot);
        EXPECT_EQ(a[i]->hazir, b[i]->hazir);
        EXPECT_EQ(a[i]->uzak, b[i]->uzak);
        EXPECT_EQ(a[i]->bagli, b[i]->bagli);
    }
}

}  // namespace

TEST(Oturum, OpeningARoomSeatsTheProfileAndKeepsTheChosenGame)
{
    Oturum oturum;
    oturum.oyunSec(oyun("xox"));
    oturum.sifre = QStringLiteral("gizli");
    // Opening seats one player from the profile. With an empty profile name the seat is named
    // Oyuncu 1 while the profile stays unnamed, and the password set just before is cleared.
    oturum.odaAc();
    ASSERT_EQ(oturum.oyuncular.size(), 1u);
    EXPECT_EQ(oturum.oyuncular[0]->ad, QStringLiteral("Oyuncu 1"));
    EXPECT_TRUE(oturum.profil.ad.isEmpty());
    EXPECT_EQ(oturum.mod, OdaModu::kurucu);
    EXPECT_TRUE(oturum.sifre.isEmpty());
    EXPECT_EQ(oturum.secilenOyun, &oyun("xox"));

    // Removing the only seat is refused, so the list still holds one player.
    oturum.oyuncuCikar(0);
    EXPECT_EQ(oturum.oyuncular.size(), 1u);

    // Switching to joiner drops the chosen game and sets the seat to -1 until a map assigns one.
    oturum.katilimciOlarak();
    EXPECT_EQ(oturum.secilenOyun, nullptr);
    EXPECT_EQ(oturum.koltuk, -1);
}

TEST(Oturum, SeatsStopAtEightAndTheNinthChangesNothing)
{
    Oturum oturum;
    oturum.odaAc();
    // Seat 0 from odaAc plus four local and four bot seats makes eight.
    for (int i = 0; i < 4; ++i) {
        oturum.yerelOyuncuEkle();
        oturum.botEkle();
    }
    ASSERT_EQ(oturum.oyuncular.size(), 8u);
    // The spy is attached only after the table is full, so any count here would come from the
    // refused adds.
    QSignalSpy bildirim(&oturum, &DegisimBildirici::degisti);
    oturum.yerelOyuncuEkle();
    oturum.botEkle();
    EXPECT_EQ(oturum.oyuncular.size(), 8u);
    EXPECT_EQ(bildirim.count(), 0);

    // Free colours go out in order and wrap to 0 once all six are taken.
    std::vector<int> renkler;
    for (const auto& o : oturum.oyuncular)
        renkler.push_back(o->renk);
    EXPECT_EQ(renkler, (std::vector<int>{0, 1, 2, 3, 4, 5, 0, 0}));
    // The local player in seat 1 is named from its seat number, Oyuncu 2.
    EXPECT_EQ(oturum.oyuncular[1]->ad, QStringLiteral("Oyuncu 2"));
    // For avatars that decode as a Karakter, value 12 of the decoded character is set to the seat
    // colour; preset avatars are skipped.
    for (const auto& o : oturum.oyuncular) {
        if (auto karakter = Karakter::koddan(o->avatar)) {
            EXPECT_EQ(karakter->degerler[12], o->renk);
        }
    }
}

TEST(Oturum, BotNamesAreDistinctAndRunOutIntoRobots)
{
    // A fixed seed keeps the draw order the same on every run.
    Rastgele rastgele(3);
    OyuncuListesi oturanlar;
    // Forty draws each seat a bot whose name must come from botAdlari and differ from every seated
    // name.
    for (int i = 0; i < 40; ++i) {
        const QString ad = Oturum::yeniBotAdi(oturanlar, rastgele);
        EXPECT_TRUE(Oturum::botAdlari().contains(ad));
        for (const auto& o : oturanlar)
            ASSERT_NE(o->ad, ad);
        oturanlar.push_back(yeniOyuncu({.ad = ad, .bot = true}));
    }
    // With the list used up the name falls back to Robot 41. After a human takes that very name
    // the next draw is still Robot 41, so non-bot seats neither shift the number nor are checked
    // against it.
    EXPECT_EQ(Oturum::yeniBotAdi(oturanlar, rastgele), QStringLiteral("Robot 41"));
    oturanlar.push_back(yeniOyuncu({.ad = QStringLiteral("Robot 41"), .bot = false}));
    EXPECT_EQ(Oturum::yeniBotAdi(oturanlar, rastgele), QStringLiteral("Robot 41"));
}

TEST(Oturum, JoiningPlayerGetsAFreeColourAndCleanName)
{
    Oturum oturum;
    oturum.odaAc();  // seat 0 takes colour 0
    Karakter karakter;
    karakter.zeminRengi(0);
    // The last argument acts as a wished colour: 0 is taken by seat 0, so the first free colour,
    // 1, is given. The avatar's value 12 is rewritten to match, and the padded name is trimmed.
    const auto birinci = oturum.uzakOyuncuEkle(QStringLiteral("  Ali  "), karakter.kod(), QStringLiteral("abc"), 0);
    EXPECT_EQ(birinci->renk, 1);
    EXPECT_EQ(Karakter::koddan(birinci->avatar)->degerler[12], 1);
    EXPECT_EQ(birinci->ad, QStringLiteral("Ali"));
    EXPECT_TRUE(birinci->uzak);
    EXPECT_EQ(oturum.uzakOyuncu(QStringLiteral("abc")), birinci);
    EXPECT_EQ(oturum.uzakOyuncu(QStringLiteral("yok")), nullptr);

    // An empty name becomes Oyuncu, the wish 9 ends on 5, and the avatar 7 is kept as given.
    const auto ikinci = oturum.uzakOyuncuEkle(QString(), 7, QStringLiteral("def"), 9);
    EXPECT_EQ(ikinci->renk, 5);
    EXPECT_EQ(ikinci->avatar, 7);
    EXPECT_EQ(ikinci->ad, QStringLiteral("Oyuncu"));
    // Colour 1 is taken by now, so the next free colour, 2, is given; the negative avatar -4 falls
    // back to 1.
    const auto ucuncu = oturum.uzakOyuncuEkle(QStringLiteral("x"), -4, QStringLiteral("ghi"), 1);
    EXPECT_EQ(ucuncu->renk, 2);
    EXPECT_EQ(ucuncu->avatar, 1);

    // Four seats drop to three; removing the same pointer again finds nothing and emits no signal.
    oturum.oyuncuyuKaldir(ikinci);
    EXPECT_EQ(oturum.oyuncular.size(), 3u);
    QSignalSpy bildirim(&oturum, &DegisimBildirici::degisti);
    oturum.oyuncuyuKaldir(ikinci);
    EXPECT_EQ(bildirim.count(), 0);
}

TEST(Oturum, NamesAndPlayerObjectsAreCleaned)
{
    // JSON that is not a string yields the default name.
    EXPECT_EQ(temizAd(Json(5)), QStringLiteral("Oyuncu"));
    // Thirty characters are cut to the first 24 UTF-16 units.
    EXPECT_EQ(temizAd(Json(QStringLiteral("abcdefghijklmnopqrstuvwxyz1234"))),
              QStringLiteral("abcdefghijklmnopqrstuvwx"));
    // A cut must never leave half of a surrogate pair behind.
    const QString emojili = QString(23, QLatin1Char('a')) + QStringLiteral("😀😀");
    // Worked numbers: 23 letters plus two emoji of two units each makes 27 units, and a cut at 24
    // would split the first emoji, so both go. With 22 letters, 22 + 2 = 24 fits, so one emoji
    // stays.
    EXPECT_EQ(temizAd(emojili), QString(23, QLatin1Char('a')));
    EXPECT_EQ(temizAd(QString(22, QLatin1Char('a')) + QStringLiteral("😀😀")),
              QString(22, QLatin1Char('a')) + QStringLiteral("😀"));

    // Controls, bidirectional format and zero-width characters go; emoji keep
    // their joiners.
    struct Durum {
        QString ad;
        QString beklenen;
    };
    // The first input is built with an explicit length of 14 bytes so that the NUL inside
    // survives. The escape byte goes, but the printable [31m after it stays.
    const Durum durumlar[] = {
        {QString::fromUtf8("Ay\x00\x07\x1b[31m\r\nşe", 14), QStringLiteral("Ay[31mşe")},
        {QStringLiteral("\u202Eabc\u202C \u2066x\u2069\u200F\u061C"), QStringLiteral("abc x")},
        {QStringLiteral("a\u0085b\u009Fc\u2028d"), QStringLiteral("abcd")},
        {QStringLiteral("\n\t \u202E"), QStringLiteral("Oyuncu")},
        {QStringLiteral("\uFEFFA\u200Bl\u200Ci\u2060\u2063\u180E"), QStringLiteral("Ali")},
        {QStringLiteral("\u200B\uFEFF"), QStringLiteral("Oyuncu")},
        {QStringLiteral("👩\u200D💻 Ece\uFE0F"), QStringLiteral("👩\u200D💻 Ece\uFE0F")},
        // Variation selectors and accents with no letter under them show as
        // nothing or stray; on a letter or an emoji they stay.
        {QStringLiteral("\uFE0F\uFE0F\uFE0F"), QStringLiteral("Oyuncu")},
        {QStringLiteral("\uFE00\uFE01\uFE02"), QStringLiteral("Oyuncu")},
        {QStringLiteral("\U000E0100\U000E0100\U000E0100"), QStringLiteral("Oyuncu")},
        {QStringLiteral("\u3164\u0301"), QStringLiteral("Oyuncu")},
        {QStringLiteral(" \u0301\uFE0F \u2800\u20E3"), QStringLiteral("Oyuncu")},
        {QStringLiteral("\u0301Ali \uFE0FCan"), QStringLiteral("Ali Can")},
        {QStringLiteral("Ayşe ❤\uFE0F"), QStringLiteral("Ayşe ❤\uFE0F")},
        {QStringLiteral("S\u0327u\u0308kru\u0308 I\u0307pek"), QStringLiteral("S\u0327u\u0308kru\u0308 I\u0307pek")},
    };
    // On a mismatch the raw input is printed to name the failing case.
    for (const auto& d : durumlar)
        EXPECT_EQ(temizAd(Json(d.ad)), d.beklenen) << d.ad.toStdString();

    // An empty object yields the defaults: name Oyuncu, avatar 1, colour 0, ready and connected,
    // neither bot nor remote.
    const Oyuncu bos = Oyuncu::jsondan(Json::object());
    EXPECT_EQ(bos.ad, QStringLiteral("Oyuncu"));
    EXPECT_EQ(bos.avatar, 1);
    EXPECT_EQ(bos.renk, 0);
    EXPECT_FALSE(bos.bot);
    EXPECT_TRUE(bos.hazir);
    EXPECT_FALSE(bos.uzak);
    EXPECT_TRUE(bos.bagli);

    // An avatar code beyond 32 bits is kept whole, and colour 7.9 ends on the top colour, 5.
    const Oyuncu dolu = Oyuncu::jsondan(*jsonOku(
        R"({"ad":"Ece","avatar":2149908480099,"renk":7.9,"bot":1,"hazir":false,"uzak":true,"bagli":false})"));
    EXPECT_EQ(dolu.avatar, 2149908480099LL);
    EXPECT_EQ(dolu.renk, 5);
    EXPECT_FALSE(dolu.bot);  // only a JSON true counts
    EXPECT_FALSE(dolu.hazir);
    EXPECT_TRUE(dolu.uzak);
    EXPECT_FALSE(dolu.bagli);
}

TEST(Oturum, LobbyMapRoundTripGivesEqualPlayersGameAndSettings)
{
    Oturum kurucu;
    kurucu.profil.ad = QStringLiteral("Şule");
    kurucu.odaAc();
    kurucu.botEkle();
    // A remote player with the largest avatar code and client id id1 takes seat 2, and is then
    // marked not ready.
    kurucu.uzakOyuncuEkle(QStringLiteral("Ömer"), enBuyukAvatarKodu(), QStringLiteral("id1"), 3);
    kurucu.oyuncular[2]->hazir = false;
    kurucu.oyunSec(oyun("nokta_kutu"));
    // The grid value 6 must be accepted so that the round trip carries a changed setting.
    ASSERT_TRUE(kurucu.ayarDegistir(ayarTanimi(oyun("nokta_kutu"), "izgara"), 6));

    // The serialised map must not contain the client id and must start with the players key.
    const std::string yazi = jsonYaz(kurucu.lobiJson());
    EXPECT_EQ(yazi.find("id1"), std::string::npos);
    EXPECT_EQ(yazi.rfind(R"({"oyuncular":[)", 0), 0u);

    Oturum katilimci;
    QSignalSpy bildirim(&katilimci, &DegisimBildirici::degisti);
    // Applying the map as seat 2 emits one signal for the whole map, and writing the applied state
    // back gives the same text byte for byte.
    katilimci.lobiUygula(*jsonOku(yazi), 2);
    EXPECT_EQ(bildirim.count(), 1);
    oyuncularAyni(katilimci.oyuncular, kurucu.oyuncular);
    EXPECT_EQ(katilimci.secilenOyun, kurucu.secilenOyun);
    EXPECT_EQ(katilimci.ayar, kurucu.ayar);
    EXPECT_EQ(jsonYaz(katilimci.lobiJson()), yazi);
    EXPECT_EQ(katilimci.koltuk, 2);
}

TEST(Oturum, AppliedLobbyMapsAreCheckedEntryByEntry)
{
    Oturum oturum;
    QSignalSpy bildirim(&oturum, &DegisimBildirici::degisti);
    // A players value that is not an array rejects the whole map without a signal.
    oturum.lobiUygula(*jsonOku(R"({"oyuncular":5})"), 1);
    EXPECT_EQ(bildirim.count(), 0);

    // Entries that are not objects are dropped, leaving A and B. An unknown game clears the
    // choice. The setting 30.7 is cut to 30 and the text value is dropped, even with no game to
    // check keys against.
    oturum.lobiUygula(*jsonOku(R"({"oyuncular":[{"ad":"A"},3,"x",{"ad":"B"}],"oyun":"yok_boyle","ayar":{"sure":30.7,"x":"a"}})"), 1);
    EXPECT_EQ(oturum.oyuncular.size(), 2u);
    EXPECT_EQ(oturum.secilenOyun, nullptr);
    EXPECT_EQ(oturum.ayar, (AyarHaritasi{{QStringLiteral("sure"), 30}}));

    // A hostile host cannot push a setting past its definition.
    oturum.lobiUygula(*jsonOku(R"({"oyuncular":[],"oyun":"xox","ayar":{"bot":99,"tur":-4,"sure":30,"bilinmez":1}})"), 0);
    // With xox known, bot 99 is clamped to 2, tur -4 is raised to 1, and the unknown key is
    // dropped.
    EXPECT_EQ(oturum.secilenOyun, &oyun("xox"));
    EXPECT_EQ(oturum.ayar, (AyarHaritasi{{QStringLiteral("bot"), 2}, {QStringLiteral("tur"), 1}, {QStringLiteral("sure"), 30}}));
    // Every xox setting has a value after the apply, and each one shows as non-empty text.
    for (const auto& tanim : oyun("xox").ayarlar)
        EXPECT_FALSE(tanim.goster(*oturum.ayar.deger(tanim.anahtar)).isEmpty());
}

TEST(Oturum, SettingChangesFollowRangeAndStep)
{
    Oturum oturum;
    const OyunTanimi& xox = oyun("xox");
    oturum.oyunSec(xox);
    const AyarTanimi& sure = ayarTanimi(xox, "sure");
    struct Durum { qint64 deger; bool kabul; };
    // 33 is off the step, 65 is above the range and 5 is below it. Refused values leave the last
    // accepted one in place, so 10 stands at the end.
    for (const auto& d : {Durum{35, true}, Durum{33, false}, Durum{65, false}, Durum{10, true}, Durum{5, false}}) {
        EXPECT_EQ(oturum.ayarDegistir(sure, d.deger), d.kabul) << d.deger;
    }
    EXPECT_EQ(oturum.ayar.deger(QStringLiteral("sure")), 10);
}

TEST(Oturum, LobbyEmotesKeepTheSevenHundredMillisecondRule)
{
    // The virtual clock and the sound recorder replace real time and playback for the whole case,
    // and the Turkish locale puts tr into the voice file names.
    SanalSaat saat;
    SesKaydedici ses;
    CihazDili::yerelAyar.kur([] { return QLocale(QLocale::Turkish); });
    Oturum oturum;
    Karakter adam;
    // The profile character built with cinsiyetVarsayilani(1) gives seat 0 the erkek voice files
    // expected below.
    adam.cinsiyetVarsayilani(1);
    oturum.profil.avatar = adam.kod();
    oturum.odaAc();
    // Seat 1 is pushed in directly with preset avatar 5, without going through the add methods.
    oturum.oyuncular.push_back(yeniOyuncu({.ad = QStringLiteral("Resimli"), .avatar = 5}));
    std::vector<std::pair<int, int>> yayilan;
    // The publisher records only the emotes that are taken with the broadcast flag left on.
    oturum.hareketYayinci = [&](int k, int p) { yayilan.emplace_back(k, p); };

    oturum.lobiHareketYap(0, 2);
    saat.ilerlet(500);
    oturum.lobiHareketYap(0, 3);  // too soon for the same seat
    saat.ilerlet(199);
    oturum.lobiHareketYap(0, 4);  // 699 ms: still too soon
    saat.ilerlet(1);
    oturum.lobiHareketYap(0, 4, false);  // 700 ms: taken, not passed on
    oturum.lobiHareketYap(1, 1);  // another seat is never held back
    oturum.lobiHareketYap(0, 3);  // the rule looks at the last emote's seat only
    oturum.lobiHareketYap(0, 6);  // the cheer's second pose is no emote
    oturum.lobiHareketYap(5, 2);  // no such seat

    // Four emotes are taken: (0,2), (0,4) without broadcast, (1,1) and (0,3). Pose 6 and seat 5
    // are refused, and the last taken emote sets hareketKoltuk and hareketPoz.
    EXPECT_EQ(oturum.hareketSayac, 4);
    EXPECT_EQ(oturum.hareketKoltuk, 0);
    EXPECT_EQ(oturum.hareketPoz, 3);
    EXPECT_EQ(yayilan, (std::vector<std::pair<int, int>>{{0, 2}, {1, 1}, {0, 3}}));
    // Each taken emote speaks with the seat's voice; a preset picture speaks as a woman.
    EXPECT_EQ(ses.calinanlar(), (QStringList{
        QStringLiteral("ses/konus_tr_erkek_selam.wav"), QStringLiteral("ses/konus_tr_erkek_uzgun.wav"),
        QStringLiteral("ses/konus_tr_kadin_sevinc.wav"), QStringLiteral("ses/konus_tr_erkek_alkis.wav")}));
}

TEST(Oturum, ProfileSurvivesARestartThroughThePreferences)
{
    Karakter karakter;
    karakter.cinsiyetVarsayilani(1);
    {
        Oturum oturum;
        oturum.profil.ad = QStringLiteral("Işıl");
        oturum.profil.avatar = karakter.kod();
        oturum.profil.renk = 4;
        oturum.karakterVar = true;
        oturum.profilKaydet();
    }
    Oturum yeni;
    QSignalSpy bildirim(&yeni, &DegisimBildirici::degisti);
    // Loading emits a single signal.
    yeni.yukle();
    EXPECT_EQ(bildirim.count(), 1);
    EXPECT_EQ(yeni.profil.ad, QStringLiteral("Işıl"));
    EXPECT_EQ(yeni.profil.avatar, karakter.kod());
    EXPECT_EQ(yeni.profil.renk, 4);
    EXPECT_TRUE(yeni.karakterVar);
}

TEST(Oturum, BadPreferencesLoadAsDefaults)
{
    // An avatar that is not a number and the colour 42 are stored; loading turns them into avatar
    // 1 and the top colour, 5.
    Tercihler::ben().yaz(QStringLiteral("avatar"), QStringLiteral("elma"));
    Tercihler::ben().yaz(QStringLiteral("renk"), 42);
    Oturum oturum;
    oturum.yukle();
    EXPECT_EQ(oturum.profil.ad, QString());
    EXPECT_EQ(oturum.profil.avatar, 1);
    EXPECT_EQ(oturum.profil.renk, 5);
    EXPECT_FALSE(oturum.karakterVar);
}
