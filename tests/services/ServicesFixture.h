#pragma once
// A fresh data folder and runtime per test, the configuration read from the game's own
// assets, quiet logs, and a way to step frames until a background task has ended.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Assets.h"
#include "engine/services/Config.h"
#include "engine/services/Platform.h"
#include "engine/services/Task.h"

namespace vantage::testing {

class ServicesFixture : public ::testing::Test {
protected:
    /// Fixed frames: 1/16 s is exact in binary, so real-time sums stay exact.
    static constexpr float kFrame = 0.0625f;

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vantage-services-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        data = pattern;
        DataFolder::Set(data);
        Assets::SetRoot(VANTAGE_SOURCE_DIR "/assets");
        Config::ClearOverrides();
        Config::Reload();
        Display::SetDpiOverride(160.0f);
        Log::SetEchoToStderr(false);
        Log::Clear();
        runtime = std::make_unique<Runtime>();
    }
    void TearDown() override {
        runtime.reset();
        Task::WaitForWorkers(std::chrono::seconds(10));
        Config::ClearOverrides();
        Config::Reload();
        Display::SetDpiOverride(std::nullopt);
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
        Log::SetEchoToStderr(true);
    }

    void Frames(int n) { runtime->RunFrames(n, kFrame); }
    void Seconds(float s) { runtime->RunFor(s, kFrame); }

    /// Steps frames until the task has ended: background work takes real time, so this waits
    /// (bounded) between frames. Returns false when it never ended.
    bool Finish(const Task& task) {
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!task.IsCompleted()) {
            if (std::chrono::steady_clock::now() > give_up) return false;
            task.WaitForCompletion(std::chrono::milliseconds(2));
            Frames(1);
        }
        return true;
    }

    void WriteData(const std::string& name, const std::string& text) { std::ofstream(data / name) << text; }
    std::string ReadData(const std::string& name) const {
        std::string text;
        Assets::ReadText(data / name, text);
        return text;
    }

    std::filesystem::path data;
    std::unique_ptr<Runtime> runtime;
};

}  // namespace vantage::testing
