/*
 * Runs every test under a QApplication, offscreen unless a platform is already set, with Qt's
 * test-mode standard paths and the shared environment.
 */
#include "test_ortami.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication uygulama(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new TestOrtami);
    return RUN_ALL_TESTS();
}
