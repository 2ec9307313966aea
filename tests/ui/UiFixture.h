#pragma once
// A runtime with the widget system and helpers that build canvases and widgets in code.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"

namespace vantage::testing {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        RegisterUiTypes();
        runtime.AddSystem(&ui);
        ui.SetScreenSize(1920, 1080);
    }
    ~UiFixture() override { runtime.RemoveSystem(&ui); }

    /// A canvas that blends width and height half each (the tables' screen sizes are worked
    /// out that way).
    GameObject* MakeCanvas(const std::string& name, int sortOrder = 0) {
        GameObject* o = World().CreateObject(name);
        auto* c = o->AddComponent<Canvas>();
        c->sortOrder = sortOrder;
        c->screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
        return o;
    }
    /// A child rectangle anchored at one point of its parent, pivot at its centre.
    GameObject* MakeRect(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
        GameObject* o = World().CreateObject(name, &parent->transform());
        auto* r = o->AddComponent<UiRect>();
        r->anchorMin = r->anchorMax = anchor;
        r->anchoredPosition = position;
        r->sizeDelta = size;
        return o;
    }
    /// A button with a background image, centred at `position` (reference pixels from the
    /// canvas centre), counting its clicks.
    Button* MakeButton(GameObject* parent, const std::string& name, Vec2 position, int* clicks,
                       Vec2 size = {200, 100}) {
        GameObject* o = MakeRect(parent, name, {0.5f, 0.5f}, position, size);
        o->AddComponent<UiImage>();
        auto* b = o->AddComponent<Button>();
        if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    /// A full-screen image (a panel) under `parent`.
    GameObject* MakePanel(GameObject* parent, const std::string& name) {
        GameObject* o = World().CreateObject(name, &parent->transform());
        o->AddComponent<UiRect>()->Stretch();
        o->AddComponent<UiImage>();
        return o;
    }
    void Tap(float x, float y) {
        ui.PointerDown(x, y);
        ui.PointerUp(x, y);
    }
    vantage::World& World() { return runtime.GetWorld(); }

    Runtime runtime;
    UiSystem ui;
};

}  // namespace vantage::testing
