/*
 * Tests KareSunucusu's HTTP routes and its WebSocket upgrade over real local connections. The
 * fixture binds a server locally in SetUp and keeps its port. Each test sends raw requests with
 * istek or hamIstek and checks the status, the exact set of header names, chosen header values and
 * the body. Hooks installed with kur (the two file readers, odaBilgisi, wsBaglantisi) must be set
 * before the request they should serve; tests that set none check the server's default answers.
 * WsTest adds a room hook that collects sockets, remote addresses and text messages, and the last
 * two plain tests cover address choice and port fallback without the fixture.
 */
#include "ham_istemci.h"
#include "yerel_sunucu.h"

#include "ag/ag_gunlugu.h"
#include "yayin/kare_sunucusu.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTcpServer>
#include <QTimer>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

using Adlar = std::set<QByteArray>;

// Each test gets a fresh started server, so hooks and settings from one test never reach another.
class HttpSunucusuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        yerelDinle(sunucu);
        // A failed ASSERT in SetUp skips the test body, so port is read only from a server that
        // started.
        ASSERT_TRUE(sunucu.baslat());
        // port() is an optional that is empty until baslat succeeds, as the unstarted server in
        // the address test shows.
        port = *sunucu.port();
    }

    // Readers over fixed files that note every name they were asked for.
    void okuyuculariKur()
    {
        // The web reader gets the path below "/oyun/" with the query dropped, e.g.
        // "/oyun/a/b.js?v=1" arrives as "a/b.js"; a name that is not in the map is answered with
        // nullopt, which the table expects as a 404.
        sunucu.webVarlikOkuyucu.kur([this](const QString& yol, KareSunucusu::VarlikSonucu sonuc) {
            // The name is recorded before the lookup, so a missing file like "yok.js" still
            // appears in a row's istenen column.
            istenenler.push_back(yol);
            const auto bulunan = webDosyalari.find(yol);
            sonuc(bulunan == webDosyalari.end() ? std::nullopt : std::optional<QByteArray>(bulunan->second));
        });
        // The sound reader gets only the file name after "/ses/", and only for names the server
        // lets through.
        sunucu.sesDosyasiOkuyucu.kur([this](const QString& ad, KareSunucusu::VarlikSonucu sonuc) {
            istenenler.push_back(ad);
            const auto bulunan = sesDosyalari.find(ad);
            sonuc(bulunan == sesDosyalari.end() ? std::nullopt : std::optional<QByteArray>(bulunan->second));
        });
    }

    KareSunucusu sunucu;
    quint16 port = 0;
    // Cleared before every table row so each row compares only the reader calls it caused.
    std::vector<QString> istenenler;
    // Keys are the names as the readers see them; "A.PNG" checks that an upper-case extension
    // still maps to its type.
    std::map<QString, QByteArray> webDosyalari{
        {"index.html", "<p>istemci</p>"}, {"a/b.js", "let a = 1;"}, {"A.PNG", "\x89PNG"},
        {"x.jpeg", "jpeg?"},              {"kitap", "duz"},
    };
    // The 12-byte "RIFF....WAVE" body is what the "/ses/tik.wav" row expects as content-length
    // "12".
    std::map<QString, QByteArray> sesDosyalari{{"tik.wav", "RIFF....WAVE"}, {"alkis.mp3", "ID3\x03"}};
};

// One expected exchange: the request line, the status, the full header name set, the header values
// to check one by one, an optional body and the names the readers must have been asked for.
struct Rota {
    const char* yontem;
    const char* hedef;
    int durum;
    Adlar adlar;  // the exact header set
    // Only the listed headers are compared; an empty list checks none beyond the name set.
    std::vector<std::pair<QByteArray, QByteArray>> degerler;
    std::optional<QByteArray> govde;  // nullopt: not checked here
    std::vector<QString> istenen;     // names the readers were asked for
};

// Error and empty answers carry only length and connection, built-in pages add a content type, and
// files and JSON also add cache-control.
const Adlar bosAdlar{"content-length", "connection"};
const Adlar htmlAdlar{"content-type", "content-length", "connection"};
const Adlar dosyaAdlar{"content-type", "cache-control", "content-length", "connection"};
const std::pair<QByteArray, QByteArray> html{"content-type", "text/html; charset=utf-8"};

TEST_F(HttpSunucusuTest, HerRotaVeUcDurumu)
{
    okuyuculariKur();
    // Traced cases: "/oyun" answers 301 to "/oyun/", and any target ending in a slash reads
    // "index.html", even "/oyun/a/". Its body "<p>istemci</p>" is 3+7+4 = 14 bytes, hence
    // content-length "14". ".js" maps to text/javascript, while ".jpeg" and a name without an
    // extension fall back to application/octet-stream. Under "/ses/", "Tik.wav", "a.ogg",
    // "a-b.mp3", an encoded newline and a subfolder all give 404 without a reader call.
    const Rota rotalar[] = {
        {"GET", "/", 200, htmlAdlar, {html}, std::nullopt, {}},
        {"GET", "/?x=1", 200, htmlAdlar, {html}, std::nullopt, {}},
        {"GET", "/x", 404, bosAdlar, {{"content-length", "0"}}, "", {}},
        {"GET", "/OYUN", 404, bosAdlar, {}, "", {}},
        {"GET", "/ws", 404, bosAdlar, {}, "", {}},
        {"GET", "/tv", 200, htmlAdlar, {html}, std::nullopt, {}},
        {"GET", "/akis-test", 200, htmlAdlar, {html}, std::nullopt, {}},
        {"GET", "/oda", 200, dosyaAdlar,
         {{"content-type", "application/json; charset=utf-8"}, {"cache-control", "no-store"}}, "{\"var\":false}", {}},
        {"POST", "/oda", 200, dosyaAdlar, {}, "{\"var\":false}", {}},
        // The browser client.
        {"GET", "/oyun", 301, {"location", "content-length", "connection"}, {{"location", "/oyun/"}}, "", {}},
        {"GET", "/oyun/", 200, dosyaAdlar,
         {{"content-type", "text/html; charset=utf-8"}, {"cache-control", "no-cache"}, {"content-length", "14"}},
         "<p>istemci</p>", {"index.html"}},
        {"GET", "/oyun/a/", 200, dosyaAdlar, {}, "<p>istemci</p>", {"index.html"}},
        {"GET", "/oyun/a/b.js?v=1", 200, dosyaAdlar, {{"content-type", "text/javascript; charset=utf-8"}},
         "let a = 1;", {"a/b.js"}},
        {"GET", "/oyun/A.PNG", 200, dosyaAdlar, {{"content-type", "image/png"}}, std::nullopt, {"A.PNG"}},
        {"GET", "/oyun/x.jpeg", 200, dosyaAdlar, {{"content-type", "application/octet-stream"}}, std::nullopt,
         {"x.jpeg"}},
        {"GET", "/oyun/kitap", 200, dosyaAdlar, {{"content-type", "application/octet-stream"}}, "duz", {"kitap"}},
        {"GET", "/oyun/yok.js", 404, bosAdlar, {}, "", {"yok.js"}},
        // Nothing that could leave the client's folder reaches the reader.
        {"GET", "/oyun/../x", 400, bosAdlar, {}, "", {}},
        {"GET", "/oyun/a/%2E%2E/x", 400, bosAdlar, {}, "", {}},
        {"GET", "/oyun/a%5Cb.js", 400, bosAdlar, {}, "", {}},
        {"GET", "/oyun/..%2F..%2Fetc%2Fpasswd", 400, bosAdlar, {}, "", {}},
        {"GET", "/oyun/%2Fetc%2Fpasswd", 400, bosAdlar, {}, "", {}},
        {"GET", "/oyun/a%00.js", 400, bosAdlar, {}, "", {}},
        {"GET", "/oyun/./index.html", 400, bosAdlar, {}, "", {}},
        // Empty segments would join into "/etc/passwd" or "a//b"; only a trailing one is the folder.
        {"GET", "/oyun//etc/passwd", 400, bosAdlar, {}, "", {}},
        {"GET", "/oyun/a//b.js", 400, bosAdlar, {}, "", {}},
        {"GET", "/oyun//", 400, bosAdlar, {}, "", {}},
        {"GET", "/oyun/%zz", 400, bosAdlar, {}, "", {}},
        // Sound files.
        {"GET", "/ses/tik.wav", 200, dosyaAdlar,
         {{"content-type", "audio/wav"}, {"cache-control", "max-age=86400"}, {"content-length", "12"}},
         "RIFF....WAVE", {"tik.wav"}},
        {"GET", "/ses/alkis.mp3", 200, dosyaAdlar, {{"content-type", "audio/mpeg"}}, "ID3\x03", {"alkis.mp3"}},
        {"GET", "/ses/yok.mp3", 404, bosAdlar, {}, "", {"yok.mp3"}},
        {"GET", "/ses/Tik.wav", 404, bosAdlar, {}, "", {}},
        {"GET", "/ses/a.ogg", 404, bosAdlar, {}, "", {}},
        {"GET", "/ses/a-b.mp3", 404, bosAdlar, {}, "", {}},
        {"GET", "/ses/tik.wav%0A", 404, bosAdlar, {}, "", {}},
        {"GET", "/ses", 404, bosAdlar, {}, "", {}},
        {"GET", "/ses/a/b.wav", 404, bosAdlar, {}, "", {}},
        // TV routes with nothing to show yet, and casting routes with nothing to serve.
        {"GET", "/kare.jpg", 404, bosAdlar, {}, "", {}},
        {"GET", "/tv-olay", 200, dosyaAdlar, {{"content-type", "application/json; charset=utf-8"}},
         "{\"n\":0,\"o\":[]}", {}},
        {"GET", "/f/abc.jpg", 404, bosAdlar, {}, "", {}},
        {"GET", "/f", 404, bosAdlar, {}, "", {}},
        {"GET", "/f/a/b", 404, bosAdlar, {}, "", {}},
        {"GET", "/canli.ts", 404, bosAdlar, {}, "", {}},
        // HEAD: the same head, no body.
        {"HEAD", "/oyun/", 200, dosyaAdlar, {{"content-length", "14"}}, "", {"index.html"}},
        {"HEAD", "/x", 404, bosAdlar, {}, "", {}},
    };
    for (const Rota& r : rotalar) {
        // Labels every failure with the row's method and target, since one test body checks many
        // rows.
        SCOPED_TRACE(std::string(r.yontem) + " " + r.hedef);
        istenenler.clear();
        const HamYanit y = istek(port, r.hedef, r.yontem);
        // ASSERT stops the whole test at the first row that got no answer, because the checks
        // after it would only report noise.
        ASSERT_TRUE(y.geldi);
        EXPECT_EQ(y.durum, r.durum);
        EXPECT_EQ(y.baslikAdlari(), r.adlar);
        for (const auto& [ad, deger] : r.degerler)
            EXPECT_EQ(y.baslik(ad), deger) << ad.toStdString();
        if (r.govde) {
            EXPECT_EQ(y.govde, *r.govde);
        }
        // HEAD keeps the content-length of the body it leaves out (14 for "/oyun/" with an empty
        // body), so the length-equals-body check applies only to other methods.
        if (std::string_view(r.yontem) != "HEAD") {
            EXPECT_EQ(y.baslik("content-length"), QByteArray::number(y.govde.size()));
        }
        EXPECT_EQ(istenenler, r.istenen);
    }
}

TEST_F(HttpSunucusuTest, HeadGovdesizAmaAyniBasla)
{
    // "/tv" is a built-in page, so it needs no reader hook.
    const HamYanit get = istek(port, "/tv");
    const HamYanit head = istek(port, "/tv", "HEAD");
    ASSERT_TRUE(get.geldi && head.geldi);
    // Every header, including content-length, must match between the two methods; only the body
    // differs.
    EXPECT_EQ(head.basliklar, get.basliklar);
    EXPECT_TRUE(head.govde.isEmpty());
    EXPECT_EQ(get.baslik("content-length"), QByteArray::number(get.govde.size()));
}

// With no readers installed, every file lookup ends in 404, while the redirect and the refusal of
// ".." are decided before any reader would be called.
TEST_F(HttpSunucusuTest, EksikOkuyucularHerDosyayiBulamaz)
{
    for (const char* hedef : {"/oyun/", "/oyun/a.js", "/ses/tik.wav"}) {
        const HamYanit y = istek(port, hedef);
        EXPECT_EQ(y.durum, 404) << hedef;
    }
    EXPECT_EQ(istek(port, "/oyun").durum, 301);
    EXPECT_EQ(istek(port, "/oyun/..").durum, 400);
}

TEST_F(HttpSunucusuTest, SonradanYanitlayanOkuyucu)
{
    // The native side answers some time after the request came; the
    // connection waits for it.
    sunucu.webVarlikOkuyucu.kur([](const QString&, KareSunucusu::VarlikSonucu sonuc) {
        // The answer comes 20 ms after the request, so the connection must stay open until the
        // callback fires.
        QTimer::singleShot(20, [sonuc] {
            sonuc(QByteArray("gec geldi"));
            sonuc(QByteArray("ikinci kez"));  // a second answer is ignored
        });
    });
    const HamYanit y = istek(port, "/oyun/a.txt");
    EXPECT_EQ(y.durum, 200);
    // ".txt" maps to text/plain with utf-8, a type that no table row covers.
    EXPECT_EQ(y.baslik("content-type"), QByteArray("text/plain; charset=utf-8"));
    EXPECT_EQ(y.govde, "gec geldi");
}

TEST_F(HttpSunucusuTest, OdaBilgisiKancasi)
{
    // A returned object is written as the body in the order shown; nullopt gives {"var":false},
    // the same body the table expects with no hook.
    const std::pair<std::optional<Json>, QByteArray> ornekler[] = {
        {Json{{"var", true}, {"ad", "Salon <b>"}, {"n", 3}, {"sifreli", true}},
         R"({"var":true,"ad":"Salon <b>","n":3,"sifreli":true})"},
        {std::nullopt, R"({"var":false})"},
    };
    for (const auto& [bilgi, govde] : ornekler) {
        // The init-capture copies the optional into the lambda, because a structured binding
        // cannot be captured by name before C++20.
        sunucu.odaBilgisi.kur([bilgi = bilgi] { return bilgi; });
        EXPECT_EQ(istek(port, "/oda").govde, govde);
    }
}

TEST_F(HttpSunucusuTest, HataliBaslarReddedilir)
{
    // Each case is a list of pieces written one after another and the status the single answer
    // must carry.
    const std::pair<std::vector<QByteArray>, int> ornekler[] = {
        {{"MERHABA DUNYA\r\n\r\n"}, 400},
        {{"GET /%zz HTTP/1.1\r\n\r\n"}, 400},
        {{"GET / HTTP/1.1\r\nX-Uzun: " + QByteArray(20000, 'a') + "\r\n\r\n"}, 431},
        // A head in pieces is read once it is whole.
        {{"GE", "T /oda HTTP/1.1\r\nHo", "st: x\r\n", "\r\n"}, 200},
        // Body and pipelined requests are not read: one answer per connection.
        {{"POST /oda HTTP/1.1\r\nContent-Length: 5\r\n\r\nabcdeGET /x HTTP/1.1\r\n\r\n"}, 200},
        // The head's end and the body's start in one piece, the body's rest later.
        {{"POST /oda HTTP/1.1\r\nContent-Length: 5\r\n\r", "\nab", "cde"}, 200},
        // The cap holds for a head that comes in pieces too.
        {[] {
             // Twenty header lines of 8 + 990 + 2 = 1000 bytes each make a 20000-byte head after
             // the request line, over the cap although no piece alone is large.
             std::vector<QByteArray> parcalar{"GET / HTTP/1.1\r\n"};
             parcalar.insert(parcalar.end(), 20, "X-Uzun: " + QByteArray(990, 'a') + "\r\n");
             return parcalar;
         }(),
         431},
    };
    for (const auto& [parcalar, durum] : ornekler) {
        const HamYanit y = hamIstek(port, parcalar);
        ASSERT_TRUE(y.geldi) << parcalar.front().left(30).toStdString();
        EXPECT_EQ(y.durum, durum) << parcalar.front().left(30).toStdString();
        // Exactly one status line shows that the pipelined "GET /x" after the body got no second
        // answer.
        EXPECT_EQ(y.ham.count("HTTP/1.1 "), 1);
    }
}

TEST_F(HttpSunucusuTest, HataAtanIsleyiciBaglantiyiKapatirVeGunlugeYazar)
{
    // The log is shared across the process, so it is cleared first, and a match can only come from
    // this test.
    AgGunlugu::ben().temizle();
    // Both hooks throw, once from the room info hook and once from inside the reader, to check
    // both paths.
    sunucu.odaBilgisi.kur([]() -> std::optional<Json> { throw std::runtime_error("oda"); });
    sunucu.webVarlikOkuyucu.kur([](const QString&, KareSunucusu::VarlikSonucu) { throw std::runtime_error("okuyucu"); });
    const std::pair<const char*, QString> ornekler[] = {
        {"/oda", QStringLiteral("HTTP isteği işlenemedi (GET /oda): oda")},
        {"/oyun/", QStringLiteral("HTTP isteği işlenemedi (GET /oyun/): okuyucu")},
    };
    for (const auto& ornek : ornekler) {
        const char* hedef = ornek.first;
        const QString& satir = ornek.second;
        const HamYanit y = istek(port, hedef);
        // A throwing handler closes the connection without writing any response bytes.
        EXPECT_FALSE(y.geldi) << hedef;
        EXPECT_TRUE(y.ham.isEmpty()) << hedef;
        const QStringList& satirlar = AgGunlugu::ben().satirlar();
        // Lines are matched by their ending, and on failure the whole log is printed.
        EXPECT_TRUE(std::any_of(satirlar.begin(), satirlar.end(), [&](const QString& s) { return s.endsWith(satir); }))
            << satirlar.join(u'\n').toStdString();
    }
    // A normal request afterwards shows that the failures left the server serving.
    EXPECT_EQ(istek(port, "/tv").durum, 200);
}

TEST_F(HttpSunucusuTest, AdreslerGercekPortuVeKoseliIpv6yiTasir)
{
    // A server that never started has no port, so every address it builds is nullopt.
    KareSunucusu baslamamis;
    EXPECT_EQ(baslamamis.port(), std::nullopt);
    EXPECT_EQ(baslamamis.tarayiciAdresi(), std::nullopt);
    EXPECT_EQ(baslamamis.yayinAdresi(), std::nullopt);
    EXPECT_EQ(baslamamis.canliAdres("b"), std::nullopt);

    const QString p = QString::number(port);
    ASSERT_TRUE(sunucu.ip);
    EXPECT_EQ(sunucu.tarayiciAdresi(), "http://" + KareSunucusu::urlAdresi(*sunucu.ip) + ":" + p + "/tv");
    // IPv4 addresses appear in URLs as they are, while IPv6 ones are wrapped in square brackets
    // before the port is appended.
    const std::pair<QString, QString> ornekler[] = {
        {"192.168.1.20", "192.168.1.20"},
        {"127.0.0.1", "127.0.0.1"},
        {"fd00::5", "[fd00::5]"},
        {"2001:db8::1", "[2001:db8::1]"},
    };
    for (const auto& [ip, urlde] : ornekler) {
        sunucu.ip = ip;
        EXPECT_EQ(sunucu.tarayiciAdresi(), "http://" + urlde + ":" + p + "/tv");
        EXPECT_EQ(sunucu.yayinAdresi(), "http://" + urlde + ":" + p + "/yayin.ts");
        // canliAdres puts its argument into the "m" query of "/canli.ts".
        EXPECT_EQ(sunucu.canliAdres("b"), "http://" + urlde + ":" + p + "/canli.ts?m=b");
    }
}

TEST(EvSahibiAdresi, OzelIpv4OnceSonraIlkAdres)
{
    const auto a = [](const char* metin) { return QHostAddress(QString::fromLatin1(metin)); };
    const std::pair<QList<QHostAddress>, QString> ornekler[] = {
        {{a("8.8.4.4"), a("10.1.2.3")}, "10.1.2.3"},
        {{a("172.15.0.1"), a("172.32.0.1"), a("172.31.9.9")}, "172.31.9.9"},
        {{a("192.169.0.1"), a("192.168.0.7")}, "192.168.0.7"},
        {{a("2001:db8::1"), a("192.168.0.7")}, "192.168.0.7"},
        {{a("127.0.0.1"), a("169.254.1.1"), a("fe80::1"), a("2001:db8::7"), a("8.8.4.4")}, "2001:db8::7"},
        {{a("127.0.0.1"), a("::1"), a("169.254.1.1")}, "127.0.0.1"},
        {{}, "127.0.0.1"},
    };
    for (const auto& [adresler, beklenen] : ornekler)
        EXPECT_EQ(KareSunucusu::evSahibiAdresiSec(adresler), beklenen);
}

TEST(KareSunucusuPort, DoluPortYerineSisteminSectigi)
{
    // The program listens on every interface at 33820.
    const KareSunucusu::Ayarlar program;
    // The default settings listen on every IPv4 interface at odaPortu.
    EXPECT_EQ(program.adres, QHostAddress(QHostAddress::AnyIPv4));
    EXPECT_EQ(program.port, odaPortu);

    // The asked port is taken: the server takes one the system picks.
    QTcpServer tutucu;
    // Port 0 lets the system pick a free port, and tutucu keeps it held so the server's bind to it
    // must fail.
    ASSERT_TRUE(tutucu.listen(QHostAddress::LocalHost, 0));
    KareSunucusu sunucu;
    yerelDinle(sunucu);
    sunucu.ayarlar.port = tutucu.serverPort();
    ASSERT_TRUE(sunucu.baslat());
    ASSERT_TRUE(sunucu.port());
    // The server fell back to a port the system chose instead of failing.
    EXPECT_NE(*sunucu.port(), tutucu.serverPort());
    EXPECT_NE(*sunucu.port(), 0);
    // Bound to one address, the server hands out that address.
    EXPECT_EQ(sunucu.ip, QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(sunucu.tarayiciAdresi()->endsWith(":" + QString::number(*sunucu.port()) + "/tv"));
    EXPECT_EQ(istek(*sunucu.port(), "/tv").durum, 200);

    const quint16 ilk = *sunucu.port();
    // A second baslat on a bound server reports success and keeps the first port.
    EXPECT_TRUE(sunucu.baslat());  // bound already: nothing changes
    EXPECT_EQ(sunucu.port(), ilk);
}

// The room's WebSocket on the same port.

class WsTest : public HttpSunucusuTest {
protected:
    void odayiAc()
    {
        // The hook receives the upgraded socket and the peer's address, and the test keeps both
        // for its checks.
        sunucu.wsBaglantisi.kur([this](QWebSocket* ws, const QString& adres) {
            adresler.push_back(adres);
            soketler.push_back(ws);
            QObject::connect(ws, &QWebSocket::textMessageReceived, [this](const QString& m) { mesajlar.push_back(m); });
        });
    }

    std::vector<QString> adresler;
    // QPointer turns null if the server deletes the socket, so later access can be checked.
    std::vector<QPointer<QWebSocket>> soketler;
    std::vector<QString> mesajlar;
};

TEST_F(WsTest, YukseltmeKancayaUzakAdresleUlasir)
{
    odayiAc();
    WsIstemcisi istemci(port);
    // WsIstemcisi speaks raw bytes, so the test controls exactly how the handshake is split or
    // joined.
    istemci.yaz(istemci.elSikisma());
    ASSERT_TRUE(istemci.yukseltildi());
    ASSERT_TRUE(olanaKadarBekle([&] { return soketler.size() == 1; }));
    EXPECT_EQ(adresler, std::vector<QString>{"127.0.0.1"});

    // Opcode 1 is a text frame; the payload holds the non-ASCII "ş" to check UTF-8 handling on the
    // way in.
    istemci.yaz(WsIstemcisi::cerceve(1, QStringLiteral("{\"tip\":\"katil\",\"ad\":\"Ayşe\"}").toUtf8()));
    ASSERT_TRUE(olanaKadarBekle([&] { return mesajlar.size() == 1; }));
    EXPECT_EQ(mesajlar[0], QStringLiteral("{\"tip\":\"katil\",\"ad\":\"Ayşe\"}"));

    // Sends in the other direction, from the server's socket back to the raw client.
    soketler[0]->sendTextMessage(QStringLiteral("{\"tip\":\"meydan\"}"));
    ASSERT_TRUE(olanaKadarBekle([&] { return !istemci.cerceveler.empty(); }));
    EXPECT_EQ(istemci.cerceveler[0].opkod, 1);
    EXPECT_EQ(istemci.cerceveler[0].veri, "{\"tip\":\"meydan\"}");
}

TEST_F(WsTest, BolunmusVeArdisikElSikismalar)
{
    odayiAc();
    {
        // The handshake in three writes.
        WsIstemcisi istemci(port);
        const QByteArray el = istemci.elSikisma();
        const qsizetype u = el.size();
        // Writes the first 7 bytes, then u/2 bytes, then the rest; for u = 200 that is 0–6, 7–106
        // and 107–199.
        for (const QByteArray& parca : {el.left(7), el.mid(7, u / 2), el.mid(7 + u / 2)}) {
            istemci.yaz(parca);
            // Running the event loop between writes lets the server read each piece on its own.
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(istemci.yukseltildi());
    }
    {
        // The handshake a byte at a time, its last byte with the first message.
        WsIstemcisi istemci(port);
        const QByteArray el = istemci.elSikisma();
        for (qsizetype i = 0; i + 1 < el.size(); ++i) {
            istemci.yaz(el.mid(i, 1));
            QCoreApplication::processEvents();
        }
        // The final handshake byte and a frame arrive together, so bytes after the head must be
        // handed to the WebSocket.
        istemci.yaz(el.right(1) + WsIstemcisi::cerceve(1, "damla"));
        ASSERT_TRUE(istemci.yukseltildi());
        ASSERT_TRUE(olanaKadarBekle([&] { return mesajlar.size() == 1; }));
        EXPECT_EQ(mesajlar[0], "damla");
        mesajlar.clear();
    }
    {
        // The handshake and the first message in one write.
        WsIstemcisi istemci(port);
        istemci.yaz(istemci.elSikisma() + WsIstemcisi::cerceve(1, "ilk"));
        ASSERT_TRUE(istemci.yukseltildi());
        ASSERT_TRUE(olanaKadarBekle([&] { return mesajlar.size() == 1; }));
        EXPECT_EQ(mesajlar[0], "ilk");
    }
}

TEST_F(WsTest, OdaYokkenYukseltmeHemenKapanir)
{
    WsIstemcisi istemci(port);
    // No room hook is installed, so the upgrade completes and the server then closes the socket at
    // once.
    istemci.yaz(istemci.elSikisma());
    ASSERT_TRUE(istemci.yukseltildi());
    ASSERT_TRUE(olanaKadarBekle([&] { return istemci.kapandi; }));
    ASSERT_FALSE(istemci.cerceveler.empty());
    EXPECT_EQ(istemci.cerceveler[0].opkod, 8);
    ASSERT_GE(istemci.cerceveler[0].veri.size(), 2);
    // The close code is read big-endian from the first two payload bytes of the close frame.
    EXPECT_EQ(static_cast<quint8>(istemci.cerceveler[0].veri[0]) << 8 | static_cast<quint8>(istemci.cerceveler[0].veri[1]),
              1001);
}

TEST_F(WsTest, BuyukMesajOkunmadanReddedilir)
{
    odayiAc();
    const QByteArray tam(20000, 'a');
    // "€" is three bytes in UTF-8, so the limit counts bytes, not characters.
    const QByteArray ucBaytlik = QStringLiteral("€").repeated(20000).toUtf8();  // 60000 bytes, the largest allowed

    struct Ornek {
        const char* ad;
        QByteArray gonderilen;
        std::optional<QString> alinan;  // nullopt: refused
        bool elSikismaylaBirlikte = false;
    };
    QByteArray maske;
    // Four 16000-byte fragments total 64000 bytes, over the limit although each frame alone is
    // under it; opcode 0 marks a continuation, and the last argument sets the final flag.
    const QByteArray parca(16000, 'p');
    const Ornek ornekler[] = {
        {"20000 karakter", WsIstemcisi::cerceve(1, tam), QString::fromLatin1(tam)},
        {"60000 bayt", WsIstemcisi::cerceve(1, ucBaytlik), QString::fromUtf8(ucBaytlik)},
        {"60001 bayt", WsIstemcisi::cerceve(1, ucBaytlik + "a"), std::nullopt},
        // Announces 100 MB and sends 64 KB of it: the refusal must not wait for the rest.
        {"100 MB duyurusu", WsIstemcisi::cerceveBasi(1, 100'000'000, true, &maske) + QByteArray(64 * 1024, 'x'),
         std::nullopt},
        // The same right behind the handshake, before the room has the socket.
        {"el sikismanin ardinda 100 MB",
         WsIstemcisi::cerceveBasi(1, 100'000'000, true, &maske) + QByteArray(64 * 1024, 'x'), std::nullopt, true},
        {"el sikismanin ardinda 60000 bayt", WsIstemcisi::cerceve(1, ucBaytlik), QString::fromUtf8(ucBaytlik), true},
        // Small frames adding up past the limit.
        {"parcali 4 x 16000",
         WsIstemcisi::cerceve(1, parca, false) + WsIstemcisi::cerceve(0, parca, false)
             + WsIstemcisi::cerceve(0, parca, false) + WsIstemcisi::cerceve(0, parca, true),
         std::nullopt},
    };
    for (const Ornek& o : ornekler) {
        SCOPED_TRACE(o.ad);
        mesajlar.clear();
        WsIstemcisi istemci(port);
        // In this branch the frame travels in the same write as the handshake, before the room
        // hook has the socket.
        if (o.elSikismaylaBirlikte) {
            istemci.yaz(istemci.elSikisma() + o.gonderilen);
            ASSERT_TRUE(istemci.yukseltildi());
        } else {
            istemci.yaz(istemci.elSikisma());
            ASSERT_TRUE(istemci.yukseltildi());
            istemci.yaz(o.gonderilen);
        }
        if (o.alinan) {
            ASSERT_TRUE(olanaKadarBekle([&] { return mesajlar.size() == 1; }));
            EXPECT_EQ(mesajlar[0], *o.alinan);
            continue;
        }
        // A refused message is never delivered; the server sends a close frame and the connection
        // ends.
        ASSERT_TRUE(olanaKadarBekle([&] { return istemci.kapandi; }));
        EXPECT_TRUE(mesajlar.empty());
        ASSERT_FALSE(istemci.cerceveler.empty());
        const WsIstemcisi::Cerceve& kapanis = istemci.cerceveler.back();
        EXPECT_EQ(kapanis.opkod, 8);
        ASSERT_GE(kapanis.veri.size(), 2);
        // Every refusal here must carry close code 1009, read the same way as in the test without
        // a room.
        EXPECT_EQ(static_cast<quint8>(kapanis.veri[0]) << 8 | static_cast<quint8>(kapanis.veri[1]), 1009);
    }
}

}  // namespace
