#pragma once
// The widget fonts baked into an atlas of their own, which a Dear ImGui context shares. Baking
// takes tens of milliseconds, so a windowed run starts it on a worker thread before the window
// opens and the first renderer takes the result instead of baking on the first frame.
#include <memory>

#include "engine/ui/UiFonts.h"

struct ImFontAtlas;

namespace vantage {

class UiFontAtlas {
public:
    /// Bakes the fonts now (the built-in font when the files cannot be read).
    UiFontAtlas();
    ~UiFontAtlas();
    UiFontAtlas(const UiFontAtlas&) = delete;
    UiFontAtlas& operator=(const UiFontAtlas&) = delete;

    /// Starts baking on a worker thread; the next Take() waits for it. Once is enough.
    static void BakeInBackground();
    /// The atlas baked in the background if one was started, else one baked now.
    static std::unique_ptr<UiFontAtlas> Take();

    ImFontAtlas& Atlas() { return *atlas_; }
    const UiFonts& Fonts() const { return fonts_; }
    /// Bakes again (after the pixels were dropped for a new upload).
    void Rebake();

private:
    std::unique_ptr<ImFontAtlas> atlas_;
    UiFonts fonts_;
};

}  // namespace vantage
