/*
 * Holds the current quality level as an index into a fixed table. The setter clamps its input to
 * the table's range, so Current can index without a check.
 */
#include "engine/render/QualitySettings.h"

#include "engine/core/Log.h"

namespace vantage {

namespace {
int level = QualitySettings::kStartupLevel;
}

const std::vector<QualityLevel>& QualitySettings::Levels() {
    // The position in this list is the level number, and the values follow the field order of
    // QualityLevel.
    static const std::vector<QualityLevel> levels{
        {"Low", 0.75f, false, 0, 0, false, 1, false},
        {"Medium", 1.0f, true, 1024, 50, false, 1, true},
        {"High", 1.0f, true, 2048, 80, true, 4, true},
    };
    return levels;
}

int QualitySettings::GetQualityLevel() { return level; }

void QualitySettings::SetQualityLevel(int wanted) {
    const int last = int(Levels().size()) - 1;
    // 7 becomes 2 and -1 becomes 0.
    int clamped = wanted < 0 ? 0 : (wanted > last ? last : wanted);
    if (clamped != wanted) Log::Warningf("quality level {} does not exist; using {}", wanted, clamped);
    level = clamped;
}

const QualityLevel& QualitySettings::Current() { return Levels()[size_t(level)]; }

std::vector<std::string> QualitySettings::Names() {
    std::vector<std::string> names;
    for (const auto& l : Levels()) names.push_back(l.name);
    return names;
}

}  // namespace vantage
