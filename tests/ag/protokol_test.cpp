/*
 * Tests the message helpers: mesajCoz parses a text frame into an optional Json object that needs
 * a string "tip", mesaj builds text with "tip" first, jsonTamsayi reads an integer, rastgeleHex
 * makes random lowercase hex, and mesajSiniriKoy caps what a QWebSocket takes in. The last test
 * joins the two limits over a real loopback socket: the socket's byte cap decides what is
 * delivered, and mesajCoz's separate 20000 code-unit limit then decides what counts as a message.
 */
#include "ag/protokol.h"

#include "olay_dongusu.h"

#include <QRegularExpression>
#include <QWebSocket>
#include <QWebSocketServer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A message {"tip":"x","d":"…"} of exactly n UTF-16 code units, its filler
// made of the given character.
QString uzunMesaj(qsizetype n, QChar dolgu = QLatin1Char('a'))
{
    // bas is 16 code units and son is 2, so the filler is n - 18; for n = 20000 that is 19982
    // filler characters.
    const QString bas = QStringLiteral("{\"tip\":\"x\",\"d\":\"");
    const QString son = QStringLiteral("\"}");
    return bas + QString(n - bas.size() - son.size(), dolgu) + son;
}

}  // namespace

TEST(Protokol, UzunlukSiniriYirmiBinKodBirimi)
{
    // 20000 is the last accepted length and 20001 the first refused.
    EXPECT_TRUE(mesajCoz(uzunMesaj(20000)).has_value());
    EXPECT_FALSE(mesajCoz(uzunMesaj(20001)).has_value());
    // Counted in UTF-16 code units, not bytes: 20000 "ş" is 40000 UTF-8 bytes.
    EXPECT_TRUE(mesajCoz(uzunMesaj(20000, QChar(0x015F))).has_value());
    // A character outside the basic plane counts twice.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\x89");
    const QString bas = QStringLiteral("{\"tip\":\"x\",\"d\":\"");
    // 9991 emoji are 19982 code units, the same as uzunMesaj(20000)'s filler, so the text is 20000
    // units while holding only 9991 such characters.
    const QString ciftBirimli = bas + emoji.repeated(9991) + QStringLiteral("\"}");
    ASSERT_EQ(ciftBirimli.size(), 20000);
    EXPECT_TRUE(mesajCoz(ciftBirimli).has_value());
    // One more "a" makes 20001 units, one past the limit.
    EXPECT_FALSE(mesajCoz(bas + emoji.repeated(9991) + QStringLiteral("a\"}")).has_value());
}

TEST(Protokol, GecersizCerceveler)
{
    // Refused: a non-object top level, a missing "tip", a "tip" that is not a string, a key
    // differing only in case, a bare string, an unclosed object, a trailing second value, a lone
    // surrogate escape, and empty text.
    const QString reddedilen[] = {
        QStringLiteral("[]"),
        QStringLiteral("{}"),
        QStringLiteral("{\"tip\":5}"),
        QStringLiteral("{\"tip\":null}"),
        QStringLiteral("{\"Tip\":\"x\"}"),
        QStringLiteral("\"tip\""),
        QStringLiteral("{\"tip\":\"x\""),
        QStringLiteral("{\"tip\":\"x\"} {}"),
        QStringLiteral("{\"tip\":\"\\ud800\"}"),
        QString(),
    };
    for (const auto& metin : reddedilen)
        EXPECT_FALSE(mesajCoz(metin).has_value()) << metin.toStdString();

    // The same valid JSON given as a QByteArray instead of a QString is expected to fail.
    EXPECT_FALSE(mesajCoz(QByteArray("{\"tip\":\"meydan\"}")).has_value());

    // Outer whitespace is allowed and "tip" need not come first; the 13-digit value does not fit
    // in 32 bits, so this checks jsonTamsayi keeps it whole.
    const auto m = mesajCoz(QStringLiteral(" {\"a\":1,\"tip\":\"nabiz\",\"t\":1767225600000} "));
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ((*m)["tip"], "nabiz");
    EXPECT_EQ(jsonTamsayi((*m)["t"]), 1767225600000);
}

TEST(Protokol, MesajTipIlkSiradaAlanlarKendiSirasinda)
{
    EXPECT_EQ(mesaj(QStringLiteral("oyun_kapandi")), QStringLiteral("{\"tip\":\"oyun_kapandi\"}"));
    EXPECT_EQ(mesaj(QStringLiteral("hamle_red"), Json{{"mesaj", "x"}}),
              QStringLiteral("{\"tip\":\"hamle_red\",\"mesaj\":\"x\"}"));

    Json alanlar = Json::object();
    alanlar["surum"] = 1;
    alanlar["sifreli"] = false;
    // The expected text lists surum before sifreli, their insertion order rather than
    // alphabetical, so the Json type keeps insertion order.
    EXPECT_EQ(mesaj(QStringLiteral("meydan"), alanlar),
              QStringLiteral("{\"tip\":\"meydan\",\"surum\":1,\"sifreli\":false}"));

    Json ters = Json::object();
    ters["z"] = nullptr;
    ters["a"] = Json::array({52, 60, "n"});
    // The expected output shows a "tip" already in the fields wins over the argument ("baska", not
    // "oyun_eylem") and still comes first, while z, a, m keep their insertion order.
    ters["tip"] = "baska";  // cannot move "tip" from the front
    ters["m"] = "Sıra sende değil.";
    const QString metin = mesaj(QStringLiteral("oyun_eylem"), ters);
    EXPECT_EQ(metin, QString::fromUtf8("{\"tip\":\"baska\",\"z\":null,\"a\":[52,60,\"n\"],\"m\":\"Sıra sende değil.\"}"));

    const auto geri = mesajCoz(metin);
    ASSERT_TRUE(geri.has_value());
    // Dumping the parsed result gives back the built text exactly, so parsing keeps key order and
    // writes non-ASCII text unescaped.
    EXPECT_EQ(geri->dump(), metin.toStdString());
}

TEST(Protokol, RastgeleHex)
{
    // Zero or a negative count gives an empty string.
    EXPECT_EQ(rastgeleHex(0), QString());
    EXPECT_EQ(rastgeleHex(-3), QString());

    const QRegularExpression hex(QStringLiteral("^[0-9a-f]*$"));
    for (int n : {1, 10, 12, 32}) {
        const QString h = rastgeleHex(n);
        // n counts bytes, so the result has 2n hex digits.
        EXPECT_EQ(h.size(), 2 * n);
        EXPECT_TRUE(hex.match(h).hasMatch()) << h.toStdString();
    }

    // Bytes below 16 keep their leading zero; among 2000 draws some are that small.
    bool kucukGoruldu = false;
    // The chance that 2000 uniform bytes all stay at 16 or above is (15/16)^2000, about e^-129, so
    // a missing leading zero would show here.
    for (int i = 0; i < 2000; ++i) {
        const QString h = rastgeleHex(1);
        ASSERT_EQ(h.size(), 2);
        kucukGoruldu = kucukGoruldu || h.startsWith(QLatin1Char('0'));
    }
    EXPECT_TRUE(kucukGoruldu);
    EXPECT_NE(rastgeleHex(32), rastgeleHex(32));
}

// A real socket pair on loopback: the capped host socket takes a message
// right at the limit, refuses one byte more without delivering it, and the
// decoder then sees only what fits.
TEST(Protokol, SinirliSoketUzunMesajiToplamaz)
{
    // Port 0 lets the system pick a free port.
    QWebSocketServer sunucu(QStringLiteral("test"), QWebSocketServer::NonSecureMode);
    ASSERT_TRUE(sunucu.listen(QHostAddress::LocalHost, 0));

    struct Durum {
        std::unique_ptr<QWebSocket> soket;
        QStringList gelenler;
    } durum;
    QObject::connect(&sunucu, &QWebSocketServer::newConnection, [&] {
        // The accepted socket is kept in a unique_ptr so it outlives this handler; the cap is set
        // before any frame is read.
        durum.soket.reset(sunucu.nextPendingConnection());
        mesajSiniriKoy(*durum.soket);
        QObject::connect(durum.soket.get(), &QWebSocket::textMessageReceived,
                         [&](const QString& m) { durum.gelenler << m; });
    });

    QWebSocket istemci;
    istemci.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws").arg(sunucu.serverPort())));
    ASSERT_TRUE(bekle([&] { return durum.soket && istemci.state() == QAbstractSocket::ConnectedState; }));

    // 20000 code units of a three-byte character: exactly the byte cap.
    const QString sinirda = uzunMesaj(20000, QChar(0x20AC));
    ASSERT_LE(static_cast<quint64>(sinirda.toUtf8().size()), enUzunMesajBayti);
    // 20000 three-byte characters is 60000 bytes, which the next assertion pins equal to
    // enUzunMesajBayti.
    const QString tamSinir = QString(QChar(0x20AC)).repeated(20000);
    ASSERT_EQ(static_cast<quint64>(tamSinir.toUtf8().size()), enUzunMesajBayti);

    istemci.sendTextMessage(sinirda);
    istemci.sendTextMessage(tamSinir);
    ASSERT_TRUE(bekle([&] { return durum.gelenler.size() == 2; }));
    EXPECT_TRUE(mesajCoz(durum.gelenler[0]).has_value());
    // It fits the socket's byte cap but is not JSON, so mesajCoz refuses it.
    EXPECT_FALSE(mesajCoz(durum.gelenler[1]).has_value());  // fits the socket, but is no message

    // At 60001 bytes the host closes with CloseCodeTooMuchData and delivers nothing, so the list
    // stays at two.
    istemci.sendTextMessage(tamSinir + QLatin1Char('a'));
    ASSERT_TRUE(bekle([&] { return durum.soket->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(durum.soket->closeCode(), QWebSocketProtocol::CloseCodeTooMuchData);
    EXPECT_EQ(durum.gelenler.size(), 2);
}
