#include "test_ortami.h"

#include "altyapi/kanca.h"
#include "altyapi/rastgele.h"
#include "altyapi/tercihler.h"

#include <QCoreApplication>
#include <QEvent>

void TestOrtami::SetUp()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new TemizDinleyici);
}

void TestOrtami::TearDown() {}

namespace {

quint64 fnv1a(const std::string& metin)
{
    quint64 h = 14695981039346656037ULL;
    for (unsigned char c : metin)
        h = (h ^ c) * 1099511628211ULL;
    return h;
}

}  // namespace

void TemizDinleyici::OnTestStart(const ::testing::TestInfo& bilgi)
{
    KancaKaydi::hepsiniSifirla();
    Rastgele::testTohumu(fnv1a(std::string(bilgi.test_suite_name()) + "." + bilgi.name()));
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
