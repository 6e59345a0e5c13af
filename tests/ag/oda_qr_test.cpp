#include "ag/oda_qr.h"

#include <gtest/gtest.h>

namespace {

// A 20-character lowercase hex key; the accept table allows either this or "abcdef" as k, so links
// built by gecerli and links written out with k=abcdef pass the same check.
const QString kAnahtar = QStringLiteral("0123456789abcdef0123");

QString link(const QString& sorgu)
{
    return QStringLiteral("kovirta://oda?") + sorgu;
}

QString gecerli(const QString& ek = {})
{
    return link(QStringLiteral("v=1&h=10.0.0.2&p=33820&k=") + kAnahtar + ek);
}

}  // namespace

TEST(OdaQr, OzelIpv4KatiKurallar)
{
    const std::pair<const char*, bool> durumlar[] = {
        {"10.0.0.1", true}, {"10.255.255.255", true}, {"172.16.0.1", true}, {"172.31.255.255", true},
        {"192.168.1.1", true}, {"169.254.1.1", true}, {"100.64.0.1", true}, {"100.127.255.255", true},
        {"0.0.0.0", false}, {"172.15.0.1", false}, {"172.32.0.1", false}, {"100.128.0.1", false},
        {"100.63.255.255", false}, {"192.169.0.1", false}, {"169.253.0.1", false}, {"8.8.8.8", false},
        {"127.0.0.1", false}, {"010.0.0.1", false}, {"10.0.0.01", false}, {"10.0.0.256", false},
        {"10.0.0", false}, {"10.0.0.1.5", false}, {"+10.0.0.1", false}, {"-10.0.0.1", false},
        {" 10.0.0.1", false}, {"10.0.0.1 ", false}, {"10..0.1", false}, {"10.0.0.", false},
        {"10.0.0.1000", false}, {"10.0.0.0x1", false}, {"", false}, {"::ffff:10.0.0.1", false},
        {"10.0.0.\u0661", false},  // an Arabic-Indic digit is a digit, but not a plain one
    };
    for (const auto& [metin, beklenen] : durumlar)
        EXPECT_EQ(OdaQr::ozelIpv4(QString::fromUtf8(metin)), beklenen) << metin;
}

TEST(OdaQr, KodlaTamMetin)
{
    const OdaQr qr({QStringLiteral("192.168.1.5"), QStringLiteral("8.8.8.8"), QStringLiteral("10.0.0.2")}, 33820,
                   QStringLiteral("abc123"), QString::fromUtf8("Şule & Ali+, 1~2"));
    // The comma joining the kept hosts is sent as %2C; in the name a space becomes "+", "&", "+"
    // and "," are percent-escaped, "~" stays literal, and text is UTF-8 before escaping (Ş is
    // %C5%9E).
    EXPECT_EQ(qr.kodla(), QStringLiteral("kovirta://oda?v=1&h=192.168.1.5%2C10.0.0.2&p=33820&k=abc123"
                                         "&ad=%C5%9Eule+%26+Ali%2B%2C+1~2"));
    // Without a name the parameter is left out; without a private address "h" is empty.
    EXPECT_EQ(OdaQr({QStringLiteral("8.8.8.8")}, 1024, QStringLiteral("abcdef"), {}).kodla(),
              QStringLiteral("kovirta://oda?v=1&h=&p=1024&k=abcdef"));
    // kodla still builds a link with an empty "h", but coz refuses it, so a host with no private
    // address yields a code that never parses.
    EXPECT_FALSE(OdaQr::coz(OdaQr({QStringLiteral("8.8.8.8")}, 1024, QStringLiteral("abcdef"), {}).kodla()));
}

TEST(OdaQr, GidipDonenAdlar)
{
    // Names chosen to stress escaping: dotted and dotless i, a double space, "+", "=", ",", text
    // shaped like another parameter, characters outside the basic plane, empty, and the unreserved
    // "~._-".
    const char* adlar[] = {"Çağrı Şükrü Öğün", "İlkay ıĞ", "a b  c", "1+1=2", "x,y,z", "%41&k=ff", "🎉 Parti 🎉",
                           "", "~._-"};
    QStringList yediAdres;
    for (int i = 1; i <= 7; ++i)
        yediAdres << QStringLiteral("10.0.0.%1").arg(i);
    for (const char* ham : adlar) {
        const QString ad = QString::fromUtf8(ham);
        // Seven private addresses go in but only the first six are expected back, so at most six
        // hosts survive a round trip; 65535 is the top of the accepted port range.
        const OdaQr qr(yediAdres, 65535, kAnahtar, ad);
        const auto cozulen = OdaQr::coz(qr.kodla());
        ASSERT_TRUE(cozulen) << qr.kodla().toStdString();
        // The name returns trimmed: inner runs of spaces such as in "a b  c" are kept, outer
        // blanks are not, and an empty name stays empty.
        EXPECT_EQ(cozulen->ad, ad.trimmed()) << ham;
        EXPECT_EQ(cozulen->ipler, yediAdres.mid(0, 6));
        EXPECT_EQ(cozulen->p, 65535);
        EXPECT_EQ(cozulen->k, kAnahtar);
    }
}

TEST(OdaQr, CozKabulEttikleri)
{
    struct Durum {
        QString metin;
        QStringList ipler;
        int port;
        QString ad;
    };
    // Hosts outside the private ranges are dropped instead of failing the link; "+" (space) and
    // %09 (tab) around a host are trimmed; scheme and host match case-insensitively and outer
    // whitespace is ignored; unknown parameters such as x=1 are skipped; a name of only spaces
    // becomes empty. The name is cut to 24 code units: thirty letters keep 24, and 23 letters plus
    // an emoji (two units, 25 in all) lose the whole emoji.
    const Durum durumlar[] = {
        {gecerli(), {QStringLiteral("10.0.0.2")}, 33820, {}},
        {link(QStringLiteral("v=1&h=8.8.8.8%2C192.168.0.9&p=1024&k=abcdef")), {QStringLiteral("192.168.0.9")}, 1024, {}},
        {link(QStringLiteral("v=1&h=+10.0.0.3+%2C%0910.0.0.4+&p=65535&k=abcdef")),
         {QStringLiteral("10.0.0.3"), QStringLiteral("10.0.0.4")}, 65535, {}},
        {QStringLiteral("  KOVIRTA://ODA?v=1&h=10.0.0.2&p=2000&k=abcdef&x=1&ad=++  \n"), {QStringLiteral("10.0.0.2")},
         2000, {}},
        {gecerli(QStringLiteral("&ad=") + QStringLiteral("abcdefghij").repeated(3)), {QStringLiteral("10.0.0.2")}, 33820,
         QStringLiteral("abcdefghij").repeated(3).left(24)},
        // Cut before a surrogate pair rather than inside it.
        {gecerli(QStringLiteral("&ad=") + QStringLiteral("a").repeated(23) + QStringLiteral("%F0%9F%8E%89")),
         {QStringLiteral("10.0.0.2")}, 33820, QStringLiteral("a").repeated(23)},
    };
    for (const Durum& d : durumlar) {
        const auto qr = OdaQr::coz(d.metin);
        ASSERT_TRUE(qr) << d.metin.toStdString();
        EXPECT_EQ(qr->ipler, d.ipler) << d.metin.toStdString();
        EXPECT_EQ(qr->p, d.port);
        // Both keys occur in the table, so either one is accepted here.
        EXPECT_TRUE(qr->k == kAnahtar || qr->k == QLatin1String("abcdef"));
        EXPECT_EQ(qr->ad, d.ad) << d.metin.toStdString();
    }
}

TEST(OdaQr, CozReddettikleri)
{
    // Each must make coz return empty: a port under 1024, over 65535, signed, with a decimal
    // point, empty or absent; a key with an uppercase letter, of five or 65 characters, with a
    // newline, or absent; a version other than exactly "1"; no usable private host; a bad percent
    // escape in ad; wrong scheme or path; no query; a bare host:port; and empty text.
    const QString reddedilen[] = {
        link(QStringLiteral("v=1&h=10.0.0.2&p=1023&k=abcdef")),
        link(QStringLiteral("v=1&h=10.0.0.2&p=65536&k=abcdef")),
        link(QStringLiteral("v=1&h=10.0.0.2&p=%2B2000&k=abcdef")),
        link(QStringLiteral("v=1&h=10.0.0.2&p=+2000&k=abcdef")),
        link(QStringLiteral("v=1&h=10.0.0.2&p=2000.0&k=abcdef")),
        link(QStringLiteral("v=1&h=10.0.0.2&p=&k=abcdef")),
        link(QStringLiteral("v=1&h=10.0.0.2&k=abcdef")),
        link(QStringLiteral("v=1&h=10.0.0.2&p=2000&k=abcdeF")),
        link(QStringLiteral("v=1&h=10.0.0.2&p=2000&k=abcde")),
        link(QStringLiteral("v=1&h=10.0.0.2&p=2000&k=") + QStringLiteral("a").repeated(65)),
        link(QStringLiteral("v=1&h=10.0.0.2&p=2000&k=abcdef%0A")),
        link(QStringLiteral("v=1&h=10.0.0.2&p=2000")),
        link(QStringLiteral("v=01&h=10.0.0.2&p=2000&k=abcdef")),
        link(QStringLiteral("v=2&h=10.0.0.2&p=2000&k=abcdef")),
        link(QStringLiteral("h=10.0.0.2&p=2000&k=abcdef")),
        link(QStringLiteral("v=1&h=8.8.8.8&p=2000&k=abcdef")),
        link(QStringLiteral("v=1&h=010.0.0.2%2C10.0.0.256%2C10.0.0&p=2000&k=abcdef")),
        link(QStringLiteral("v=1&p=2000&k=abcdef")),
        link(QStringLiteral("v=1&h=10.0.0.2&p=2000&k=abcdef&ad=%ZZ")),
        QStringLiteral("http://oda?v=1&h=10.0.0.2&p=2000&k=abcdef"),
        QStringLiteral("kovirta://odalar?v=1&h=10.0.0.2&p=2000&k=abcdef"),
        QStringLiteral("kovirta:oda?v=1&h=10.0.0.2&p=2000&k=abcdef"),
        QStringLiteral("kovirta://oda"),
        QStringLiteral("10.0.0.2:33820"),
        QString(),
    };
    for (const QString& metin : reddedilen)
        EXPECT_FALSE(OdaQr::coz(metin)) << metin.toStdString();
}
