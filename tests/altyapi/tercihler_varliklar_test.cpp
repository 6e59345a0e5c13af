/*
 * Checks that the preference store starts each test empty and that the asset reader reads only
 * below its root.
 */
#include "altyapi/tercihler.h"
#include "altyapi/varliklar.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Tercihler, EachTestStartsEmptyPart1)
{
    EXPECT_FALSE(Tercihler::ben().var(QStringLiteral("ad")));
    EXPECT_TRUE(Tercihler::ben().yaz(QStringLiteral("ad"), QStringLiteral("Ali")));
    EXPECT_EQ(Tercihler::ben().oku(QStringLiteral("ad")).toString(), QStringLiteral("Ali"));
}

// Passes only if the key written in Part1 is gone, so the pair relies on the store being emptied
// between tests.
TEST(Tercihler, EachTestStartsEmptyPart2)
{
    EXPECT_FALSE(Tercihler::ben().var(QStringLiteral("ad")));
}

TEST(Varliklar, ReadsBelowTheRootAndRefusesToLeaveIt)
{
    QTemporaryDir klasor;
    QDir(klasor.path()).mkpath(QStringLiteral("assets/ses"));
    QFile dosya(klasor.filePath(QStringLiteral("assets/ses/tik.wav")));
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    dosya.write("RIFF");
    dosya.close();

    const QString eski = Varliklar::ben().kok();
    Varliklar::ben().kokAyarla(klasor.path());
    EXPECT_EQ(Varliklar::ben().oku(QStringLiteral("assets/ses/tik.wav")), QByteArray("RIFF"));
    EXPECT_FALSE(Varliklar::ben().oku(QStringLiteral("assets/ses/yok.wav")));
    // A path that climbs out with ".." and an absolute path are both refused.
    EXPECT_FALSE(Varliklar::ben().oku(QStringLiteral("assets/../../etc/passwd")));
    EXPECT_FALSE(Varliklar::ben().oku(QStringLiteral("/etc/passwd")));
    auto manifest = Varliklar::ben().manifest();
    ASSERT_TRUE(manifest);
    // The manifest lists files relative to the root.
    EXPECT_EQ(*manifest, QStringList{QStringLiteral("assets/ses/tik.wav")});

    Varliklar::ben().kokAyarla(klasor.path() + QStringLiteral("/yok"));
    // A root that does not exist gives no manifest.
    EXPECT_FALSE(Varliklar::ben().manifest());
    // Puts the earlier root back for later tests.
    Varliklar::ben().kokAyarla(eski);
}
