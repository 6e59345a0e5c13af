/*
 * Appends one listener for the whole run: before each test it clears hooks, seeds random sources
 * from an FNV-1a hash of "Suite.Name" and opens a fresh preferences file; afterwards it flushes
 * deferred deletes and removes the seed.
 */
#include "test_ortami.h"

#include "altyapi/kanca.h"
#include "altyapi/rastgele.h"
#include "altyapi/tercihler.h"
#include "test_tohumu.h"

#include <QCoreApplication>
#include <QEvent>

void TestOrtami::SetUp()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new TemizDinleyici);
}

void TestOrtami::TearDown() {}

void TemizDinleyici::OnTestStart(const ::testing::TestInfo& bilgi)
{
    KancaKaydi::hepsiniSifirla();
    Rastgele::testTohumu(testTohumu(fnv1a(std::string(bilgi.test_suite_name()) + "." + bilgi.name())));
    // Replacing the pointer destroys the previous test's folder.
    _klasor = std::make_unique<QTemporaryDir>();
    Tercihler::ben().dosyaKullan(_klasor->filePath(QStringLiteral("tercihler.ini")));
}

void TemizDinleyici::OnTestEnd(const ::testing::TestInfo&)
{
    // Objects deleted with deleteLater go now, not in the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    KancaKaydi::hepsiniSifirla();
    Rastgele::testTohumu(std::nullopt);
}
