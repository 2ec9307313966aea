#pragma once
// Draws laid-out widgets with Dear ImGui's OpenGL 3 backend, in a Dear ImGui context of its own
// (other users of ImGui keep theirs). Needs a current OpenGL 3.3 context.
#include <vector>

#include "engine/ui/UiFonts.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiTextures.h"

struct ImGuiContext;

namespace vantage {

class InputField;

class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void Render(const std::vector<UiNode>& nodes, int width, int height, const InputField* focused);
    /// Frees the GL objects while the context is current.
    void ReleaseGraphics();

private:
    bool EnsureGl();

    ImGuiContext* context_ = nullptr;
    UiFonts fonts_;
    UiTextures textures_;
    bool glReady_ = false;
    bool glFailed_ = false;
};

}  // namespace vantage
