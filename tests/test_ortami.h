#pragma once

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// Every test case starts with empty hooks, a private preferences file and
// reproducible random sources.
class TestOrtami : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;
};

class TemizDinleyici : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo& bilgi) override;
    void OnTestEnd(const ::testing::TestInfo& bilgi) override;

private:
    std::unique_ptr<QTemporaryDir> _klasor;
};
