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

struct Walker {
    float screenHeight;
    const Canvas* canvas;
    std::vector<UiNode>& out;

    void Visit(GameObject& o, const LayoutRect& parentRect, const Frame& parentFrame) {
        LayoutRect rect = parentRect;
        Vec2 pivot{0.5f, 0.5f};
        UiRect* ui = o.GetComponent<UiRect>();
        if (ui) {
            rect = PlaceInParent(parentRect, ui->anchorMin, ui->anchorMax, ui->pivot, ui->anchoredPosition,
                                 ui->sizeDelta);
            pivot = ui->pivot;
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
        VisitChildren(o, rect, frame);
    }

    void VisitChildren(GameObject& o, const LayoutRect& rect, const Frame& frame) {
        for (const auto& h : o.transform().Children()) {
            GameObject* child = h.Get();
            if (!child || !child->ActiveSelf() || child->IsDestroying()) continue;
            // A canvas inside a canvas is a tree of its own, drawn in its own turn.
            if (const Canvas* nested = child->GetComponent<Canvas>(); nested && nested->IsActiveAndEnabled())
                continue;
            Visit(*child, rect, frame);
        }
    }
};

}  // namespace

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
        Walker walker{height, canvas, nodes};
        // The canvas itself covers the screen whatever its own UiRect says.
        UiNode node;
        node.object = &root;
        node.canvas = canvas;
        node.rect = {0, 0, width, height};
        node.pixelScale = frame.scale;
        node.uiRect = root.GetComponent<UiRect>();
        nodes.push_back(node);
        walker.VisitChildren(root, screen, frame);
    }
    for (const UiNode& n : nodes)
        if (n.uiRect) n.uiRect->screen_ = n.rect;
    return nodes;
}

}  // namespace vantage
