#pragma once
// A fresh installation per test: its own writable directory and package folder, an empty
// settings store, a fixed clock, language and seed, and no game singletons yet.

#include "engine/DataTestScope.h"
#include "engine/Value.h"
#include "system/System.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class GameFixture : public ::testing::Test {
protected:
    // 2024-03-09 12:00:00 UTC; local time is UTC in these tests.
    static constexpr int64_t kNow = 1709985600;

    void SetUp() override;
    void TearDown() override;

    // As a new process would start: singletons gone, the settings store read again from its file.
    void restartProcess();

    // The three packaged parameter files: integers, decimal texts, and one lacking keys.
    void writeParamFiles();
    void writePackageFile(const std::string& name, const engine::ValueMap& map);

    engine::ValueMap readSaveFile() const;
    std::string savePath() const;

    sys::test::Scope systemScope;
    std::unique_ptr<engine::test::DataTestScope> dataScope;
    std::string writable;
    std::string package;
};
