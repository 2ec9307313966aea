/*
 * Recomputes the progress of chapter entries from two stored integers, the unlocked chapter and
 * the unlocked level. RefreshChapters runs the computation over the entries in order, and an entry
 * that no case writes keeps the value it had.
 */
#include "game/frontend/ContentRecords.h"

#include "engine/store/Store.h"
#include "game/shared/CustomPrefs.h"

namespace {
// Without a current store the value reads as 0, which sends chpaterSetting to its default case and
// leaves the progress untouched.
int StoredInt(const std::string& key) {
    const vantage::Store* store = vantage::Store::Current();
    return store ? store->GetInt(key) : 0;
}
}  // namespace

void Chapetrs::chpaterSetting() {
    const int chapters = StoredInt(CustomPrefs::unlock_Chapters);
    const int level = StoredInt(CustomPrefs::unlock_Level);
    const bool own = Chapter_ID == level;
    switch (chapters) {
        case 1:
            if (own) chapterPrgress = float(level);
            break;
        case 2:
            if (own) chapterPrgress = float(level - 5 < 0 ? 0 : level - 5);
            break;
        case 3:
            if (own) chapterPrgress = float(level - 10 < 0 ? 0 : level - 10);
            break;
        case 4:
            chapterPrgress = float(level - 15);
            if (own && chapterPrgress < 0) chapterPrgress = 0;
            break;
        default:
            break;
    }
}

void GameDataManager::RefreshChapters() {
    for (Chapetrs& c : ChapetrData) c.chpaterSetting();
}
