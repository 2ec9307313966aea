#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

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
    /// Screen pixels at the top that rectangles pinned to the screen's top edge keep clear of.
    float insetPixels = 0;

    /// `atScreenTop`: the parent's top edge is the screen's, so the inset moves its top anchor.
    void Visit(GameObject& o, const LayoutRect& parentRect, const Frame& parentFrame, bool atScreenTop) {
        LayoutRect rect = parentRect;
        Vec2 pivot{0.5f, 0.5f};
        UiRect* ui = o.GetComponent<UiRect>();
        bool childrenAtScreenTop = atScreenTop;
        if (ui) {
            LayoutRect anchors = parentRect;
            // Pinned to the top (not stretched down from it): placed below the inset. A stretched
            // rectangle (a background) still covers the screen, and its children see the inset.
            const bool pinnedToTop = ui->anchorMin.y >= 1 && ui->anchorMax.y >= 1;
            if (atScreenTop && pinnedToTop && insetPixels > 0 && parentFrame.scale.y > 0)
                anchors.size.y -= insetPixels / parentFrame.scale.y;
            rect = PlaceInParent(anchors, ui->anchorMin, ui->anchorMax, ui->pivot, ui->anchoredPosition,
                                 ui->sizeDelta);
            pivot = ui->pivot;
            const float parentTop = parentRect.min.y + parentRect.size.y, top = rect.min.y + rect.size.y;
            childrenAtScreenTop = atScreenTop && !pinnedToTop && std::abs(top - parentTop) < 0.5f;
        }
        // The local scale works about the pivot, for this rectangle and everything under it.
        const Vec3 s3 = o.transform().LocalScale();
        const Vec2 k{s3.x, s3.y};
        const Vec2 p = rect.min + pivot * rect.size;
        Frame frame;
        frame.scale = parentFrame.scale * k;
        frame.offset = parentFrame.offset + parentFrame.scale * p * (Vec2(1, 1) - k);

        const Vec2 a = frame.offset + frame.scale * rect.min;
        const Vec2 b = frame.offset + frame.scale * (rect.min + rect.size);
        const Vec2 lo = glm::min(a, b), hi = glm::max(a, b);
        UiNode node;
        node.object = &o;
        node.canvas = canvas;
        node.rect = {lo.x, screenHeight - hi.y, hi.x - lo.x, hi.y - lo.y};
        node.pixelScale = glm::abs(frame.scale);
        node.uiRect = ui;
        out.push_back(node);
        VisitChildren(o, rect, frame, childrenAtScreenTop);
    }

    void VisitChildren(GameObject& o, const LayoutRect& rect, const Frame& frame, bool atScreenTop) {
        for (const auto& h : o.transform().Children()) {
            GameObject* child = h.Get();
            if (!child || !child->ActiveSelf() || child->IsDestroying()) continue;
            // A canvas inside a canvas is a tree of its own, drawn in its own turn.
            if (const Canvas* nested = child->GetComponent<Canvas>(); nested && nested->IsActiveAndEnabled())
                continue;
            Visit(*child, rect, frame, atScreenTop);
        }
    }
};

}  // namespace

void UiLayout::SetTopInset(float pixels) { topInset = std::isfinite(pixels) ? std::max(0.0f, pixels) : 0.0f; }

float UiLayout::TopInset() { return topInset; }

std::vector<Canvas*> UiLayout::CanvasesInOrder(const World& world) {
    std::vector<Canvas*> canvases = Canvas::EnabledIn(world);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return canvases;
}

std::vector<UiNode> UiLayout::Build(const World& world, float width, float height) {
    std::vector<UiNode> nodes;
    for (Canvas* canvas : CanvasesInOrder(world)) {
        GameObject& root = canvas->gameObject();
        if (!root.ActiveInHierarchy() || root.IsDestroying()) continue;
        const float scale = canvas->ScaleFor(width, height);
        Frame frame;
        frame.scale = {scale, scale};
        const LayoutRect screen{{0, 0}, {width / scale, height / scale}};
        Walker walker{height, canvas, nodes, canvas->keepClearOfTopInset ? topInset : 0.0f};
        // The canvas itself covers the screen whatever its own UiRect says.
        UiNode node;
        node.object = &root;
        node.canvas = canvas;
        node.rect = {0, 0, width, height};
        node.pixelScale = frame.scale;
        node.uiRect = root.GetComponent<UiRect>();
        nodes.push_back(node);
        walker.VisitChildren(root, screen, frame, true);
    }
    for (const UiNode& n : nodes)
        if (n.uiRect) n.uiRect->screen_ = n.rect;
    return nodes;
}

}  // namespace vantage
