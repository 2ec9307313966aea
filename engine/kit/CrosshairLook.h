#pragma once
// Dresses the crosshair as the player's options say: its style (the cross's lines, a dot, or
// both), its colour (every image under it takes the colour, keeping its own opacity, but for the
// dark edges that keep the lines readable on a pale wall or sky) and its size. The canvas shrinks
// with a small window, so there the dot is scaled up to keep `minimumDotPixels` across and the
// lines thickened to keep `minimumLinePixels` wide at the crosshair size 1; where the canvas
// already shows them that large they keep their own size.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace vantage {

class CrosshairLook : public Component {
public:
    /// The cross's lines, and the dot in the middle.
    std::vector<ObjectHandle> lines;
    ObjectHandle dot;
    /// Objects whose own images are the dark edges round the lines and the dot: they keep their
    /// colour whatever colour the player picks.
    std::vector<ObjectHandle> edges;
    /// Window pixels across the dot's box at least, at the crosshair size 1 (the player's size
    /// option still scales it).
    float minimumDotPixels = 4;
    /// Window pixels across each line's coloured fill at least, at the crosshair size 1.
    float minimumLinePixels = 2;

    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }
    void Apply();

private:
    float CanvasScale() const;
    void KeepDotReadable(float canvasScale);
    void KeepLinesReadable(float canvasScale);

    // What was last applied: the options are read every frame, the widgets touched on a change.
    int appliedStyle_ = -1;
    float appliedSize_ = 0;
    std::string appliedColour_;
    // The canvas scale the dot and lines were last kept readable at: a new window size redoes it.
    float readableAt_ = 0;
};

}  // namespace vantage
