// Replays the kept inputs: every file under corpus/<target>/ through its target. Each input is a
// fault that was found once; replaying it must end normally (a crash fails the test).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzTargets.h"

namespace vantage::fuzz {
namespace {

namespace fs = std::filesystem;

struct Target {
    const char* folder;
    int (*run)(const uint8_t*, size_t);
};
void PrintTo(const Target& t, std::ostream* os) { *os << t.folder; }

class KeptInputs : public ::testing::TestWithParam<Target> {};

TEST_P(KeptInputs, EndNormally) {
    const fs::path folder = fs::path(VANTAGE_SOURCE_DIR) / "tests" / "fuzz" / "corpus" / GetParam().folder;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty()) << "no kept inputs in " << folder;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(GetParam().run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, KeptInputs,
                         ::testing::Values(Target{"scene", Scene}, Target{"anim", Animation},
                                           Target{"script", Script}, Target{"remote", RemoteAnswer}),
                         [](const auto& info) { return std::string(info.param.folder); });

}  // namespace
}  // namespace vantage::fuzz
