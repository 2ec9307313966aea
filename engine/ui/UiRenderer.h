#pragma once
// Draws laid-out widgets with Dear ImGui's OpenGL 3 backend, in a Dear ImGui context of its own
// (other users of ImGui keep theirs). Needs a current OpenGL 3.3 context.
#include <memory>
#include <vector>

#include "engine/ui/UiFontAtlas.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiTextures.h"

struct ImGuiContext;
struct ImDrawList;

namespace vantage {

class Canvas;
class InputField;
class UiPainter;

class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    /// World-space canvases are drawn first, farthest first, each point put where `projection`
    /// says (without one they are left out).
    void Render(const std::vector<UiNode>& nodes, int width, int height, const InputField* focused,
                const WorldProjection& projection);
    /// Frees the GL objects while the context is current.
    void ReleaseGraphics();

private:
    struct WorldGroup {
        const Canvas* canvas;
        std::vector<UiNode> nodes;
        float distance;
    };
    void PaintWorld(std::vector<WorldGroup>& groups, UiPainter& painter, ImDrawList& list, int width, int height,
                    const InputField* focused, const WorldProjection& projection);
    bool EnsureGl();
    void UploadFontTexture();

    std::unique_ptr<UiFontAtlas> fonts_;
    ImGuiContext* context_ = nullptr;
    unsigned fontTexture_ = 0;
    UiTextures textures_;
    bool glReady_ = false;
    bool glFailed_ = false;
};

}  // namespace vantage
