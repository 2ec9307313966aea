// The chapters record's derived progress, from the stored "unlock_Chapters" and "unlock_Level".
#include "tests/frontend/MenuFixture.h"
#include "tests/common/CaseName.h"

namespace frontend_test {
namespace {

GameDataManager FourChapters() {
    GameDataManager data;
    for (int id : {1, 2, 3, 4}) data.ChapetrData.push_back(Chapetrs{"", id, 5, -99.0f});
    // An entry whose number happens to equal a level number, as the comparison allows.
    data.ChapetrData.push_back(Chapetrs{"", 12, 5, -99.0f});
    return data;
}

struct ProgressCase {
    int chapters, level;
    std::vector<float> expected;  // per entry, -99 = unchanged
    friend void PrintTo(const ProgressCase& c, std::ostream* os) { *os << c.chapters << " chapters level " << c.level; }
};

class ChapterProgress : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ChapterProgress, FollowsTheStoredProgress) {
    StoreFolder folder;
    folder.Get().SetInt(CustomPrefs::unlock_Chapters, GetParam().chapters);
    folder.Get().SetInt(CustomPrefs::unlock_Level, GetParam().level);
    GameDataManager data = FourChapters();
    data.RefreshChapters();
    for (size_t i = 0; i < data.ChapetrData.size(); ++i)
        EXPECT_FLOAT_EQ(data.ChapetrData[i].chapterPrgress, GetParam().expected[i]) << "entry " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChapterProgress,
    ::testing::Values(
        // Only an entry whose number equals the level changes while one chapter is open.
        ProgressCase{1, 3, {-99, -99, 3, -99, -99}}, ProgressCase{1, 4, {-99, -99, -99, 4, -99}},
        ProgressCase{2, 2, {-99, 0, -99, -99, -99}}, ProgressCase{3, 12, {-99, -99, -99, -99, 2}},
        // Four chapters: every entry is set to level - 15; only the matching one is kept at 0.
        ProgressCase{4, 16, {1, 1, 1, 1, 1}}, ProgressCase{4, 12, {-3, -3, -3, -3, 0}},
        ProgressCase{5, 12, {-99, -99, -99, -99, -99}}),
    vantage::test::CaseName());

}  // namespace
}  // namespace frontend_test
