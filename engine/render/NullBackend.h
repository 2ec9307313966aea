#pragma once
// Draws nothing; used by --headless and tests. Keeps a fixed picture size for the cameras.
#include "engine/render/RenderBackend.h"

namespace vantage {

class NullBackend : public RenderBackend {
public:
    NullBackend(int width = 1280, int height = 720);
    const char* Name() const override { return "null"; }
    bool Draws() const override { return false; }
    void DrawableSize(int& width, int& height) const override;
    void BeginFrame(const QualityLevel&, bool) override {}
    void DrawView(const ViewData&) override {}
    bool BeginSceneLayers(int&, int&) override { return false; }
    void EndScene() override {}
    void Present() override {}
    void KeepLastFrame(bool) override {}
    bool ReadFrame(Image& out, std::string& error) override;
    /// A new picture size (sizes below 1 are taken as 1).
    void SetSize(int width, int height);

private:
    int width_, height_;
};

}  // namespace vantage
