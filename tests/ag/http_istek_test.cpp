/*
 * Tests the request-head parser of the host's HTTP server on fixed inputs: httpBasiniCoz on a
 * whole buffer, and HttpBasCozucu fed one byte at a time, which must reach the same status and
 * fields. The cases cover how a target splits into percent-decoded path parts, a trailing slash
 * and a query; heads that are incomplete, malformed or over enBuyukBasBoyutu; bytes after the
 * blank line left untaken, with basUzunlugu marking where the head ends; query lookups; and which
 * heads count as a WebSocket upgrade.
 */
#include "yayin/http_istek.h"

#include <gtest/gtest.h>

namespace {

// One table row: a request target and the path parts, trailing-slash flag and raw query it must
// parse into.
struct YolOrnegi {
    const char* hedef;
    QList<QString> parcalar;
    bool egik;
    QByteArray sorgu;
};

TEST(HttpIstek, HedefParcalaraAyrilirVeYuzdeCozulur)
{
    // Escapes are decoded after the split, so "%2F" stays inside one part as "../etc" and "%00"
    // leaves a NUL in its part. "/oyun/" ends in an empty part, "/" in none. An absolute-form
    // target keeps only its path.
    const YolOrnegi ornekler[] = {
        {"/", {}, true, ""},
        {"/?x=1", {}, true, "x=1"},
        {"/oyun", {"oyun"}, false, ""},
        {"/oyun/", {"oyun", ""}, true, ""},
        {"/oyun/a/b.js?v=2", {"oyun", "a", "b.js"}, false, "v=2"},
        {"/oyun/..%2Fetc", {"oyun", "../etc"}, false, ""},
        {"/ses/%C5%9Fu.wav", {"ses", QStringLiteral("şu.wav")}, false, ""},
        {"/a%00b", {QString::fromUtf8("a\0b", 3)}, false, ""},
        {"http://127.0.0.1:33820/tv", {"tv"}, false, ""},
    };
    for (const YolOrnegi& o : ornekler) {
        // Nothing follows the head here, so basUzunlugu must equal the whole buffer.
        const QByteArray bas = QByteArray("GET ") + o.hedef + " HTTP/1.1\r\nHost: x\r\n\r\n";
        const BasCozumu c = httpBasiniCoz(bas);
        ASSERT_EQ(c.durum, BasDurumu::Tamam) << o.hedef;
        EXPECT_EQ(c.istek.yolParcalari, o.parcalar) << o.hedef;
        EXPECT_EQ(c.istek.yolEgikleBiter, o.egik) << o.hedef;
        EXPECT_EQ(c.istek.sorgu, o.sorgu) << o.hedef;
        EXPECT_EQ(c.istek.basUzunlugu, bas.size()) << o.hedef;
    }
}

TEST(HttpIstek, EksikBozukVeSinirAsanBaslar)
{
    // Eksik means more bytes could still complete the head, while Hatali means none can. A head
    // already enBuyukBasBoyutu bytes long with no blank line is CokBuyuk, not Eksik. The last row
    // is 19 + (limit − 40) + 4 bytes, which is limit − 17, so it stays under the cap and parses.
    const std::pair<QByteArray, BasDurumu> ornekler[] = {
        {"", BasDurumu::Eksik},
        {"GET / HTTP/1.1\r\nHost: x\r\n", BasDurumu::Eksik},
        {"GET /%zz HTTP/1.1\r\n\r\n", BasDurumu::Hatali},
        {"GET /%C3%28 HTTP/1.1\r\n\r\n", BasDurumu::Hatali},  // not UTF-8
        {"GET /%4 HTTP/1.1\r\n\r\n", BasDurumu::Hatali},
        {"MERHABA\r\n\r\n", BasDurumu::Hatali},
        {"GET / HTTP/1.1\r\nX: " + QByteArray(enBuyukBasBoyutu, 'a'), BasDurumu::CokBuyuk},
        {"GET / HTTP/1.1\r\nX: " + QByteArray(enBuyukBasBoyutu - 40, 'a') + "\r\n\r\n", BasDurumu::Tamam},
    };
    for (const auto& [bas, durum] : ornekler)
        EXPECT_EQ(httpBasiniCoz(bas).durum, durum) << bas.left(40).toStdString();
}

TEST(HttpIstek, BastanSonrasiOkunmaz)
{
    // A body or a second request after the head is left alone.
    const QByteArray ilk = "POST /oda HTTP/1.1\r\nContent-Length: 5\r\nX-A: 1\r\n\r\n";
    // A five-byte body and a second request trail the head. basUzunlugu stops at the blank line,
    // and header lookups ignore case, as "x-a" and "Content-Length" show.
    const BasCozumu c = httpBasiniCoz(ilk + "abcdeGET /tv HTTP/1.1\r\n\r\n");
    ASSERT_EQ(c.durum, BasDurumu::Tamam);
    EXPECT_EQ(c.istek.yontem, "POST");
    EXPECT_EQ(c.istek.basUzunlugu, ilk.size());
    EXPECT_EQ(c.istek.baslik("x-a"), QByteArray("1"));
    EXPECT_EQ(c.istek.baslik("Content-Length"), QByteArray("5"));
}

// A head that comes a byte at a time, as a slow or hostile peer sends it,
// parses to what it parses to whole, and bytes behind its end are not taken.
TEST(HttpIstek, BaytBaytGelenBasButunuGibiCozulur)
{
    const QByteArray ws = "GET /ws?x=1 HTTP/1.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                          "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
    // The rows include the start of a WebSocket frame after a handshake, bare LF line ends, and
    // the failing heads from above.
    const QByteArray ornekler[] = {
        ws,
        ws
            + "\x81\x85"
              "abcd",
        "POST /oda HTTP/1.1\r\nContent-Length: 5\r\nX-A: 1\r\n\r\nabcdeGET /tv HTTP/1.1\r\n\r\n",
        "GET /oyun/a%20b/ HTTP/1.1\nHost: x\n\n",
        "GET / HTTP/1.1\r\nHost: x\r\n",
        "GET /%zz HTTP/1.1\r\n\r\n",
        "MERHABA\r\n\r\n",
        "GET / HTTP/1.1\r\nX: " + QByteArray(enBuyukBasBoyutu, 'a'),
        "GET / HTTP/1.1\r\nX: " + QByteArray(enBuyukBasBoyutu - 40, 'a') + "\r\n\r\n",
    };
    for (const QByteArray& bas : ornekler) {
        SCOPED_TRACE(bas.left(40).toStdString());
        const BasCozumu butun = httpBasiniCoz(bas);
        HttpBasCozucu cozucu;
        // Each byte goes in as its own one-byte view, so the parser crosses every boundary between
        // its states.
        for (const char bayt : bas)
            cozucu.besle(QByteArrayView(&bayt, 1));
        ASSERT_EQ(cozucu.durum(), butun.durum);
        // Heads that did not parse need only match in status.
        if (butun.durum != BasDurumu::Tamam)
            continue;
        const HttpIstek& istek = cozucu.istek();
        EXPECT_EQ(istek.yontem, butun.istek.yontem);
        EXPECT_EQ(istek.hedef, butun.istek.hedef);
        EXPECT_EQ(istek.yolParcalari, butun.istek.yolParcalari);
        EXPECT_EQ(istek.sorgu, butun.istek.sorgu);
        EXPECT_EQ(istek.basliklar, butun.istek.basliklar);
        EXPECT_EQ(istek.basUzunlugu, butun.istek.basUzunlugu);
        EXPECT_EQ(istek.govdeUzunlugu, butun.istek.govdeUzunlugu);
        EXPECT_EQ(istek.websocketIstegi(), butun.istek.websocketIstegi());
    }
}

TEST(HttpIstek, SorguDegerleri)
{
    // "son" appears twice and the later value, 14, is expected. '+' decodes to a space, "bos"
    // without '=' gives an empty string, and a missing key gives nullopt.
    const BasCozumu c = httpBasiniCoz("GET /tv-olay?son=12&t=1&bos&ad=a+b%21&son=14 HTTP/1.1\r\n\r\n");
    ASSERT_EQ(c.durum, BasDurumu::Tamam);
    EXPECT_EQ(c.istek.sorguDegeri("son"), QString("14"));
    EXPECT_EQ(c.istek.sorguDegeri("ad"), QString("a b!"));
    EXPECT_EQ(c.istek.sorguDegeri("bos"), QString(""));
    EXPECT_EQ(c.istek.sorguDegeri("yok"), std::nullopt);
}

TEST(HttpIstek, WebSocketIstegiTanimlanir)
{
    // "WebSocket" and "keep-alive, Upgrade" show that the value match ignores case and that the
    // Upgrade token may sit in a list.
    const QByteArray tam = "Upgrade: WebSocket\r\nConnection: keep-alive, Upgrade\r\n"
                           "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n";
    const std::pair<QByteArray, bool> ornekler[] = {
        {"GET /ws HTTP/1.1\r\n" + tam + "\r\n", true},
        {"POST /ws HTTP/1.1\r\n" + tam + "\r\n", false},
        {"GET /ws HTTP/1.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n\r\n", false},
        {"GET /ws HTTP/1.1\r\nUpgrade: websocket\r\nConnection: close\r\nSec-WebSocket-Key: a\r\n"
         "Sec-WebSocket-Version: 13\r\n\r\n",
         false},
        {"GET /ws HTTP/1.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: a\r\n"
         "Sec-WebSocket-Version: 8\r\n\r\n",
         false},
        {"GET /ws HTTP/1.1\r\n\r\n", false},
    };
    for (const auto& [bas, beklenen] : ornekler) {
        const BasCozumu c = httpBasiniCoz(bas);
        // Every head parses as Tamam. The rows differ only in the method, the key, the Connection
        // value or the version, which decide the upgrade flag.
        ASSERT_EQ(c.durum, BasDurumu::Tamam) << bas.toStdString();
        EXPECT_EQ(c.istek.websocketIstegi(), beklenen) << bas.toStdString();
    }
}

}  // namespace
