#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/SmallSort.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace vantage {
namespace {

// Maps a node's layout space to screen pixels with y up: screen = offset + scale * local.
struct Frame {
    Vec2 offset{0, 0};
    Vec2 scale{1, 1};
};

float topInset = 0;

struct Walker {
    float screenHeight;
    const Canvas* canvas;
    std::vector<UiNode>& out;
    /// Screen pixels at the top of the screen that the layout keeps clear of.
    float insetPixels = 0;

    /// `atBannerEdge`: the parent's top edge is the edge of the kept-clear strip (the screen's top
    /// less the inset), so full-screen pictures reaching it extend over the strip.
    void Visit(GameObject& o, const LayoutRect& parentRect, const Frame& parentFrame, bool atBannerEdge) {
        LayoutRect rect = parentRect;
        Vec2 pivot{0.5f, 0.5f};
        UiRect* ui = o.GetComponent<UiRect>();
        if (ui) {
            rect = PlaceInParent(parentRect, ui->anchorMin, ui->anchorMax, ui->pivot, ui->anchoredPosition,
                                 ui->sizeDelta);
            pivot = ui->pivot;
        }
        const bool atEdge =
            atBannerEdge && std::abs(rect.min.y + rect.size.y - (parentRect.min.y + parentRect.size.y)) < 0.5f;
        // A picture stretched up to the strip (a background, a dimming layer) still covers the
        // screen; what lies on it is laid out below the strip.
        LayoutRect drawn = rect;
        const bool stretchedUp = !ui || ui->anchorMin.y < ui->anchorMax.y;
        if (atEdge && stretchedUp && parentFrame.scale.y > 0 && o.GetComponent<Graphic>())
            drawn.size.y += insetPixels / parentFrame.scale.y;
        // The local scale works about the pivot, for this rectangle and everything under it.
        const Vec3 s3 = o.transform().LocalScale();
        const Vec2 k{s3.x, s3.y};
        const Vec2 p = rect.min + pivot * rect.size;
        Frame frame;
        frame.scale = parentFrame.scale * k;
        frame.offset = parentFrame.offset + parentFrame.scale * p * (Vec2(1, 1) - k);

        const Vec2 a = frame.offset + frame.scale * drawn.min;
        const Vec2 b = frame.offset + frame.scale * (drawn.min + drawn.size);
        const Vec2 lo = glm::min(a, b), hi = glm::max(a, b);
        UiNode node;
        node.object = &o;
        node.canvas = canvas;
        node.rect = {lo.x, screenHeight - hi.y, hi.x - lo.x, hi.y - lo.y};
        node.pixelScale = glm::abs(frame.scale);
        node.uiRect = ui;
        out.push_back(node);
        VisitChildren(o, rect, frame, atEdge);
    }

    void VisitChildren(GameObject& o, const LayoutRect& rect, const Frame& frame, bool atBannerEdge) {
        for (const auto& h : o.transform().Children()) {
            GameObject* child = h.Get();
            if (!child || !child->ActiveSelf() || child->IsDestroying()) continue;
            // A canvas inside a canvas is a tree of its own, drawn in its own turn.
            if (const Canvas* nested = child->GetComponent<Canvas>(); nested && nested->IsActiveAndEnabled())
                continue;
            Visit(*child, rect, frame, atBannerEdge);
        }
    }
};

}  // namespace

void UiLayout::SetTopInset(float pixels) { topInset = std::isfinite(pixels) ? std::max(0.0f, pixels) : 0.0f; }

float UiLayout::TopInset() { return topInset; }

void UiLayout::CanvasesInOrder(const World& world, std::vector<Canvas*>& out) {
    Canvas::EnabledIn(world, out);
    // World-space canvases lie under every screen-space one.
    SmallStableSort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->IsWorldSpace() != b->IsWorldSpace()) return a->IsWorldSpace();
        return a->sortOrder < b->sortOrder;
    });
}

void UiLayout::Build(const World& world, float screenWidth, float screenHeight, std::vector<UiNode>& nodes) {
    nodes.clear();
    static std::vector<Canvas*> canvases;  // kept: the layout runs every frame (and never nests)
    CanvasesInOrder(world, canvases);
    for (Canvas* canvas : canvases) {
        GameObject& root = canvas->gameObject();
        if (!root.ActiveInHierarchy() || root.IsDestroying()) continue;
        float width = screenWidth, height = screenHeight;
        if (canvas->IsWorldSpace()) {
            // Laid out in its own pixels, whatever the screen: the drawing projects them.
            width = canvas->referenceResolution.x;
            height = canvas->referenceResolution.y;
        }
        const float scale = canvas->IsWorldSpace() ? 1.0f : canvas->ScaleFor(width, height);
        Frame frame;
        frame.scale = {scale, scale};
        // The canvas's content lies below the strip kept clear at the top (a banner's).
        const float inset = canvas->keepClearOfTopInset && !canvas->IsWorldSpace() ? std::min(topInset, height) : 0.0f;
        const LayoutRect screen{{0, 0}, {width / scale, (height - inset) / scale}};
        Walker walker{height, canvas, nodes, inset};
        // The canvas itself covers the screen whatever its own UiRect says.
        UiNode node;
        node.object = &root;
        node.canvas = canvas;
        node.rect = {0, 0, width, height};
        node.pixelScale = frame.scale;
        node.uiRect = root.GetComponent<UiRect>();
        nodes.push_back(node);
        walker.VisitChildren(root, screen, frame, inset > 0);
    }
    for (const UiNode& n : nodes)
        if (n.uiRect) n.uiRect->screen_ = n.rect;
}

}  // namespace vantage
