#pragma once
// One chapter's widgets in the main menu's level selection: entry c - 1 of Menu_Manager's
// `chapter` array belongs to chapter c.
#include <string>

#include "engine/core/Records.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

struct ChapterDetail {
    std::string chpater_Name;
    /// Levels the progress bar counts: the divisor of its fill, never 0.
    float chapter_Levels = 0;
    /// The chapter's panel: picture, progress bar and buttons.
    vantage::ObjectHandle chapter;
    vantage::Ref<vantage::UiImage> progress_Slider;
    vantage::ObjectHandle chapter_Lock;
    vantage::Ref<vantage::Text> dailyMissionTimer;
    vantage::Ref<vantage::Button> dailyMissionButton;
};

template <>
struct vantage::RecordTraits<ChapterDetail> {
    static constexpr auto fields = std::make_tuple(
        vantage::RecordField{"chpater_Name", &ChapterDetail::chpater_Name},
        vantage::RecordField{"chapter_Levels", &ChapterDetail::chapter_Levels},
        vantage::RecordField{"chapter", &ChapterDetail::chapter},
        vantage::RecordField{"progress_Slider", &ChapterDetail::progress_Slider},
        vantage::RecordField{"chapter_Lock", &ChapterDetail::chapter_Lock},
        vantage::RecordField{"dailyMissionTimer", &ChapterDetail::dailyMissionTimer},
        vantage::RecordField{"dailyMissionButton", &ChapterDetail::dailyMissionButton});
};
