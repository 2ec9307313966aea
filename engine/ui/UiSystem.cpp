/*
 * Lays out the widget tree into one node list and answers pointer, keyboard and drawing calls from
 * it. A pointer press is remembered by pointer id until its release, which turns it into a click,
 * a focus change or the end of a slider drag. Hover, presses and the edited field are held through
 * Refs, fetched again at each use and checked for null. For a draw, BeginDraw lays out and
 * prepares the picture, AddToSignature describes it, and Draw submits it.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRenderer.h"

namespace vantage {
namespace {

// A live Selectable catches the pointer even when none of its object's graphics is a raycast
// target; disabled components count for nothing.
bool CatchesPointer(const GameObject& o) {
    for (const auto& c : o.Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (const auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->raycastTarget) return true;
        if (dynamic_cast<const Selectable*>(c.get())) return true;
    }
    return false;
}

template <typename T>
T* LiveComponent(const GameObject& o) {
    return o.FindComponent<T>([](T& c) { return c.IsActiveAndEnabled(); });
}

}  // namespace

UiSystem::UiSystem(World* world) : world_(world) {}

UiSystem::~UiSystem() = default;

UiSystem* UiSystem::Find() {
    Runtime* rt = Runtime::Current();
    return rt ? rt->FindSystem<UiSystem>() : nullptr;
}

// Without a world of its own, the runtime's is looked up at each call, so a runtime must exist by
// then.
World& UiSystem::TheWorld() const { return world_ ? *world_ : Runtime::Get().GetWorld(); }

void UiSystem::OnLateFrame() {
    drawBegun_ = false;  // what happens until the draw may destroy widgets
    // In this mode layout and hover are left to BeginDraw, which does both.
    if (laidOutByDraw_) return;
    Layout();
    FindHover();
}

void UiSystem::OnSceneUnloading() {
    drawBegun_ = false;
    // The edit is dropped without EndEdit, so nothing tied to its end runs while the scene goes
    // away.
    presses_.clear();
    focused_ = Ref<InputField>();
    hovered_ = Ref<Selectable>();
}

void UiSystem::SetScreenSize(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
}

void UiSystem::SetScreenSizeSource(std::function<void(int&, int&)> source) { sizeSource_ = std::move(source); }

void UiSystem::Layout() {
    if (sizeSource_) {
        // The source starts from the present size, so one that writes nothing leaves it unchanged.
        int w = width_, h = height_;
        sizeSource_(w, h);
        SetScreenSize(w, h);
    }
    UiLayout::Build(TheWorld(), float(width_), float(height_), nodes_);
}

namespace {

bool HidesWhatIsBelow(const GameObject& o) {
    if (o.GetComponent<Selectable>()) return false;  // its tint may let the picture through
    // The image that is painted: the first one alive.
    const UiImage* image = LiveComponent<UiImage>(o);
    // Only an opaque, square-cornered, completely filled plain colour is sure to hide everything
    // under its rectangle.
    return image && image->sprite.Empty() && image->color.a >= 1.0f && image->fillAmount >= 1.0f &&
           image->cornerRadius <= 0;
}

}  // namespace

ScreenInsets UiSystem::Covered(int width, int height) {
    SetScreenSize(width, height);
    Layout();
    return CoveredByLayout(width, height);
}

ScreenInsets UiSystem::CoveredByLayout(int width, int height) const {
    ScreenInsets c;
    // Half a pixel of slack lets a panel whose edge was rounded in layout still count as touching
    // the border.
    const float w = float(width), h = float(height), slack = 0.5f;
    for (const UiNode& n : nodes_) {
        if (n.canvas->IsWorldSpace() || n.rect.width <= 0 || n.rect.height <= 0 || !HidesWhatIsBelow(*n.object))
            continue;
        const ScreenRect& r = n.rect;
        const bool fullHeight = r.y <= slack && r.Bottom() >= h - slack;
        const bool fullWidth = r.x <= slack && r.Right() >= w - slack;
        // On a 1000 × 600 screen, a full-height panel from x 0 to 250.6 gives left 250: rounding
        // down leaves the partly covered column uncovered. A panel over the whole screen counts
        // for all four sides.
        if (fullHeight && r.x <= slack) c.left = std::max(c.left, int(std::floor(r.Right())));
        if (fullHeight && r.Right() >= w - slack) c.right = std::max(c.right, int(std::floor(w - r.x)));
        if (fullWidth && r.y <= slack) c.top = std::max(c.top, int(std::floor(r.Bottom())));
        if (fullWidth && r.Bottom() >= h - slack) c.bottom = std::max(c.bottom, int(std::floor(h - r.y)));
    }
    return c;
}

const UiNode* UiSystem::HitNode(float x, float y) const {
    // Searched backwards, so the last node in layout order wins where widgets overlap. The
    // returned pointer lies inside nodes_ and holds only until the next Layout.
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it)
        if (!it->canvas->IsWorldSpace() && it->rect.Contains(x, y) && CatchesPointer(*it->object)) return &*it;
    return nullptr;
}

const UiNode* UiSystem::NodeOf(const GameObject& object) const {
    for (const UiNode& n : nodes_)
        if (n.object == &object) return &n;
    return nullptr;
}

Selectable* UiSystem::OwnerSelectable(GameObject& hit, const Canvas* canvas) const {
    // A hit on a label inside a button climbs to the button. The climb stops after the canvas's
    // own object; an unusable Selectable is still returned, so callers check IsUsable themselves.
    for (Transform* t = &hit.transform(); t; t = t->Parent()) {
        if (Selectable* s = LiveComponent<Selectable>(t->gameObject())) return s;
        if (canvas && &t->gameObject() == &canvas->gameObject()) break;
    }
    return nullptr;
}

GameObject* UiSystem::WidgetAt(float x, float y) {
    Layout();
    const UiNode* n = HitNode(x, y);
    return n ? n->object : nullptr;
}

bool UiSystem::IsPointerOverWidget(float x, float y) { return WidgetAt(x, y) != nullptr; }

Selectable* UiSystem::SelectableAt(float x, float y) {
    Layout();
    const UiNode* n = HitNode(x, y);
    return n ? OwnerSelectable(*n->object, n->canvas) : nullptr;
}

void UiSystem::Drag(Selectable& s, float x) {
    auto* slider = dynamic_cast<Slider*>(&s);
    if (!slider || !slider->IsUsable()) return;
    const UiNode* n = NodeOf(slider->gameObject());
    if (!n || n->rect.width <= 0) return;
    // For a slider at x 100 and 200 wide, a pointer at 150 gives 0.25; one outside the slider
    // gives a value below 0 or above 1.
    slider->SetNormalizedValue((x - n->rect.x) / n->rect.width);
}

void UiSystem::MouseAt(float x, float y, int pointer) {
    // Only pointer 0 moves the hover; other pointers can press but never hover.
    if (pointer != 0) return;
    mouse_ = {x, y};
    mouseInWindow_ = true;
}

void UiSystem::PointerLeft() {
    mouseInWindow_ = false;
    FindHover();
}

Selectable* UiSystem::Hovered() const { return hovered_.Get(); }

void UiSystem::FindHover() {
    if (Input::CursorLocked()) mouseInWindow_ = false;  // the pointer is hidden where it was
    Selectable* now = nullptr;
    if (mouseInWindow_) {
        if (const UiNode* n = HitNode(mouse_.x, mouse_.y)) now = OwnerSelectable(*n->object, n->canvas);
        // While pointer 0 holds a widget, no other widget may light up, and the held one does so
        // only with the pointer over it.
        if (auto held = presses_.find(0); held != presses_.end()) {
            Selectable* target = held->second.target.Get();
            if (held->second.dragging) now = target;  // a slider follows the pointer anywhere
            else if (target != now) now = nullptr;
        }
        if (now && !now->IsUsable()) now = nullptr;
    }
    if (Selectable* old = hovered_.Get(); old && old != now) old->hovered_ = false;
    hovered_ = Ref<Selectable>(now);
    if (now) now->hovered_ = true;
}

void UiSystem::PointerDown(float x, float y, int pointer) {
    MouseAt(x, y, pointer);
    Selectable* s = SelectableAt(x, y);
    // A press anywhere but on the field being edited ends that edit.
    if (InputField* f = focused_.Get(); f && f != s) {
        // Cleared before EndEdit, so handlers that ask for the focused field no longer find this
        // one.
        focused_ = Ref<InputField>();
        f->EndEdit();
        Layout();  // the edit's handlers may have changed the panels
        s = SelectableAt(x, y);
    }
    // A second press without a release in between lets go of the widget this pointer held before.
    if (auto old = presses_.find(pointer); old != presses_.end()) {
        if (Selectable* o = old->second.target.Get()) o->pressed_ = false;
        presses_.erase(old);
    }
    if (!s || !s->IsUsable()) {
        FindHover();
        return;
    }
    s->pressed_ = true;
    s->pressPointer_ = pointer;
    Press press;
    press.target = Ref<Selectable>(s);
    press.dragging = dynamic_cast<Slider*>(s) != nullptr;
    presses_[pointer] = press;
    if (press.dragging) Drag(*s, x);
    FindHover();
}

void UiSystem::PointerMove(float x, float y, int pointer) {
    MouseAt(x, y, pointer);  // the hover follows at the frame's layout: a mouse sends many moves a frame
    auto it = presses_.find(pointer);
    if (it == presses_.end() || !it->second.dragging) return;
    if (Selectable* s = it->second.target.Get()) {
        Layout();
        Drag(*s, x);
    }
}

void UiSystem::PointerUp(float x, float y, int pointer) {
    MouseAt(x, y, pointer);  // the hover follows at the frame's layout: the click may change the panels
    auto it = presses_.find(pointer);
    if (it == presses_.end()) return;
    // Copied because the erase destroys the entry; erasing first also means click handlers find
    // this press already over.
    const Press press = it->second;
    presses_.erase(it);
    Selectable* s = press.target.Get();
    if (!s) return;
    s->pressed_ = false;
    if (press.dragging) {
        Layout();
        Drag(*s, x);
        return;
    }
    // Releasing elsewhere cancels the click. SelectableAt lays out afresh, so a widget that moved
    // from under the pointer is not clicked either.
    if (SelectableAt(x, y) != s || !s->IsUsable()) return;
    if (auto* b = dynamic_cast<Button*>(s)) b->Click();
    else if (auto* t = dynamic_cast<Toggle*>(s)) t->Click();
    else if (auto* f = dynamic_cast<InputField*>(s)) Focus(*f);
}

bool UiSystem::Focus(InputField& field, std::string* whyNot) {
    InputField* current = focused_.Get();
    if (current == &field && field.IsFocused()) return true;
    // The new field must accept focus before the old edit ends, so a refusal leaves the current
    // edit untouched.
    if (!field.Focus(whyNot)) return false;
    focused_ = Ref<InputField>(&field);
    if (current && current != &field) current->EndEdit();
    return true;
}

InputField* UiSystem::FocusedInput() const {
    InputField* f = focused_.Get();
    // The field can have stopped editing by itself, so the Ref alone does not prove focus.
    return f && f->IsFocused() ? f : nullptr;
}

void UiSystem::TextInput(const std::string& text) {
    if (InputField* f = FocusedInput()) f->Type(text);
}

void UiSystem::KeyBackspace() {
    if (InputField* f = FocusedInput()) f->Backspace();
}

void UiSystem::KeyEnter() {
    if (InputField* f = FocusedInput()) {
        focused_ = Ref<InputField>();
        f->EndEdit();
    }
}

ScreenInsets UiSystem::BeginDraw(int width, int height) {
    SetScreenSize(width, height);
    Layout();
    // Hover is found on the new layout before Prepare paints, so the picture and the hover flags
    // agree.
    FindHover();
    if (!renderer_) renderer_ = std::make_unique<UiRenderer>();
    renderer_->Prepare(nodes_, width_, height_, FocusedInput());
    drawBegun_ = true;
    return CoveredByLayout(width_, height_);
}

void UiSystem::AddToSignature(Signature& s) const {
    s.Add(drawBegun_);
    if (drawBegun_ && renderer_) renderer_->AddToSignature(s);
}

void UiSystem::Draw(int width, int height) {
    // Reuses a begun draw of the same size; otherwise it is prepared here, which also guarantees
    // that renderer_ exists for Submit.
    if (!drawBegun_ || width != width_ || height != height_) BeginDraw(width, height);
    drawBegun_ = false;
    renderer_->Submit();
}

void UiSystem::DrawWorld(int width, int height, const Mat4& viewProjection, const Vec3& eye,
                         const CanvasFilter& inView) {
    Canvas::EnabledIn(TheWorld(), canvases_);
    // Checked first so that scenes without world-space canvases pay for no layout here.
    if (std::none_of(canvases_.begin(), canvases_.end(), [](const Canvas* c) { return c->IsWorldSpace(); })) return;
    if (!drawBegun_) Layout();  // what was destroyed since the last layout is gone from it
    if (!renderer_) renderer_ = std::make_unique<UiRenderer>();
    // The size passed on is the 3D picture's; the layout keeps the screen's own size.
    renderer_->RenderWorld(nodes_, width, height, viewProjection, eye, inView, FocusedInput());
}

void UiSystem::ReleaseGraphics() {
    if (renderer_) renderer_->ReleaseGraphics();
}

}  // namespace vantage
