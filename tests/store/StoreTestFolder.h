/*
 * Gives each derived test its own temporary directory and a database path inside it, with log echo
 * off while the test runs.
 */
#pragma once
// A fresh folder per test for store files, removed afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"

namespace vantage::testing {

class StoreTestFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vantage-store-XXXXXX").string();
        // mkdtemp fills in the X characters in place, so pattern holds the real name only after
        // this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        file = folder / "settings.db";
        Log::SetEchoToStderr(false);
        Log::Clear();
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        Log::SetEchoToStderr(true);
    }

    std::filesystem::path folder;
    std::filesystem::path file;
};

}  // namespace vantage::testing
