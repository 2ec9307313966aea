#include "app/OptionsGlue.h"

#include "engine/audio/AudioSystem.h"
#include "engine/input/FocusPause.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"

namespace vantage::app {

namespace {
WindowMode ModeOf(DisplayMode m) {
    switch (m) {
        case DisplayMode::Fullscreen:
            return WindowMode::Fullscreen;
        case DisplayMode::Borderless:
            return WindowMode::Borderless;
        case DisplayMode::Windowed:
            break;
    }
    return WindowMode::Windowed;
}
}  // namespace

OptionsGlue::OptionsGlue(Window* window, AudioSystem& audio) : window_(window), audio_(audio) {
    // The program starts at the quality level chosen last.
    QualitySettings::SetQualityLevel(OptionsStore::Current().quality);
    Apply(OptionsStore::Current(), true);
    listener_ = OptionsStore::AddListener([this](const PlayerOptions& o) { Apply(o, false); });
}

OptionsGlue::~OptionsGlue() {
    OptionsStore::RemoveListener(listener_);
    OptionsStore::Save();
}

void OptionsGlue::Apply(const PlayerOptions& o, bool first) {
    // The effects and music volumes are the game's own "gameSound" and "gameMusic", which the
    // game's sources and its effects level carry (game/shared/GameSound): the groups apply no
    // second copy of them.
    audio_.SetMasterVolume(o.masterVolume);
    Canvas::SetUserScale(o.uiScale);
    focus_pause::SetEnabled(o.pauseOnFocusLoss);
    if (!first && o.quality != applied_.quality) QualitySettings::SetQualityLevel(o.quality);
    if (window_) {
        // The first window was opened with the options' mode and size already.
        const bool modeChanged = o.displayMode != applied_.displayMode || o.width != applied_.width || o.height != applied_.height;
        if (!first && modeChanged) window_->SetMode(ModeOf(o.displayMode), {o.width, o.height});
        if (first || o.vsync != applied_.vsync) window_->SetVsync(o.vsync);
    }
    applied_ = o;
}

void OptionsGlue::OnFrameCommitted() {
    // The game's settings panel picks quality levels too; the options remember the last one.
    if (const int level = QualitySettings::GetQualityLevel(); level != OptionsStore::Current().quality)
        OptionsStore::Edit([level](PlayerOptions& o) { o.quality = level; });
    OptionsStore::Save();
}

std::optional<double> FrameRateCap(const std::optional<double>& flag) {
    if (flag) return flag;
    const int cap = OptionsStore::Current().frameCap;
    return cap > 0 ? std::optional<double>(cap) : std::nullopt;
}

}  // namespace vantage::app
