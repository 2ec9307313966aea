#pragma once
// The widget runtime: lays out every canvas each frame, routes the pointer and typed text to
// widgets, and draws them. Pointer coordinates are screen pixels from the top-left corner.
//
// The pointer: a press goes to the top-most widget under it (canvases by sort order, then the
// hierarchy: later siblings and children lie above). A widget that catches the pointer (a
// Graphic with `raycastTarget`, or a Selectable) blocks everything below, so a panel over a
// button keeps the button from being pressed. The press belongs to the nearest Selectable at or
// above the hit object; it clicks on release over the same Selectable, if it is still usable.
// Sliders follow the pointer while it is down.
//
// The mouse (pointer 0, never a finger) also hovers: the usable Selectable a press at its last
// position would go to shows its highlighted tint. While the mouse holds a press only the pressed
// widget can be hovered (a slider being dragged stays so wherever the pointer goes); nothing is
// while the cursor is locked for the first-person look or after the mouse left the window. The
// hover is found at the layout of the frame's end or of its draw (and at a press), so a panel
// opening or closing under a still pointer shows in that frame.
//
// Layout, hit tests and events need no graphics; Draw needs a current OpenGL 3.3 context.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Signature.h"
#include "engine/core/System.h"
#include "engine/core/ScreenInsets.h"
#include "engine/ui/UiLayout.h"

namespace vantage {

class InputField;
class Selectable;
class UiRenderer;
class World;

class UiSystem : public System {
public:
    /// `world`: the world to serve; nullptr means the current runtime's world at each use.
    explicit UiSystem(World* world = nullptr);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    /// The UiSystem added to the current runtime, if any.
    static UiSystem* Find();

    int Order() const override { return 90; }
    /// Lays out for whoever reads the widgets' rectangles before the next frame, unless the
    /// frame's drawing lays out anyway (LaidOutByDraw).
    void OnLateFrame() override;
    void OnSceneUnloading() override;

    /// Screen size in pixels (the window's drawable size); Draw sets it too.
    void SetScreenSize(int width, int height);
    /// Asked for the screen size at every layout, so the size follows the window (UiOverlay sets
    /// it to the drawn picture's size). Empty: the size set last.
    void SetScreenSizeSource(std::function<void(int& width, int& height)> source);
    int ScreenWidth() const { return width_; }
    int ScreenHeight() const { return height_; }

    /// Lays out every canvas now; UiRect::ScreenRectangle() then holds the result.
    void Layout();
    /// The last layout, in drawing order.
    const std::vector<UiNode>& Nodes() const { return nodes_; }
    /// Lays out now (a scene change may have destroyed widgets since the last layout) and tells
    /// how far in from each edge of a `width` × `height` screen opaque widgets hide everything
    /// below them: plain images of full opacity (no picture, no partial fill, no rounded corners,
    /// not tinted by a button) that span a whole edge, such as a scope's bars.
    ScreenInsets Covered(int width, int height);

    /// Drawing lays out at the start of every frame (BeginDraw): the layout after LateUpdate
    /// is then left out, so that a frame lays out once.
    void LaidOutByDraw(bool byDraw) { laidOutByDraw_ = byDraw; }

    // ---- pointer (mouse or touch; `pointer` tells touches apart) ----
    void PointerDown(float x, float y, int pointer = 0);
    void PointerMove(float x, float y, int pointer = 0);
    void PointerUp(float x, float y, int pointer = 0);
    /// The mouse left the window: nothing is under it until it moves again.
    void PointerLeft();
    /// The Selectable under the mouse (see above), or nullptr.
    Selectable* Hovered() const;
    /// True when a widget that catches the pointer lies under (x, y).
    bool IsPointerOverWidget(float x, float y);
    /// The top-most object under (x, y) that catches the pointer, or nullptr.
    GameObject* WidgetAt(float x, float y);
    /// The Selectable a press at (x, y) would go to (usable or not), or nullptr.
    Selectable* SelectableAt(float x, float y);

    // ---- keyboard, for the text input being edited ----
    void TextInput(const std::string& utf8);
    void KeyBackspace();
    void KeyEnter();
    /// Starts editing `field` (ending the edit of another one); false with a reason if refused.
    bool Focus(InputField& field, std::string* whyNot = nullptr);
    InputField* FocusedInput() const;

    // ---- drawing ----
    /// Starts drawing a frame of a `width` × `height` screen: lays out once for everything the
    /// frame draws (a scene change may have destroyed widgets since the last layout), paints the
    /// screen-space canvases for Draw, and returns what they cover (as Covered). Needs a current
    /// OpenGL 3.3 context.
    ScreenInsets BeginDraw(int width, int height);
    /// Adds to `s` what decides the widgets' picture painted by the last BeginDraw (see
    /// UiRenderer::AddToSignature).
    void AddToSignature(Signature& s) const;
    /// Draws the screen-space canvases over the current framebuffer (`width` × `height` pixels)
    /// with OpenGL: what BeginDraw painted for this size, else laid out and painted now. The
    /// first call loads the fonts and sets up the GL objects.
    void Draw(int width, int height);
    /// Draws the world-space canvases that `inView` takes into the 3D picture being drawn
    /// (`width` × `height` pixels, its depth test on), through the camera's `viewProjection`
    /// from `eye` (its position).
    void DrawWorld(int width, int height, const Mat4& viewProjection, const Vec3& eye, const CanvasFilter& inView);
    /// Frees the GL objects; call while the GL context is still current. Without it, the
    /// destructor leaves them to the context (no GL call may run once the window is gone).
    void ReleaseGraphics();

private:
    struct Press {
        Ref<Selectable> target;
        bool dragging = false;
    };
    World& TheWorld() const;
    const UiNode* HitNode(float x, float y) const;
    Selectable* OwnerSelectable(GameObject& hit, const Canvas* canvas) const;
    const UiNode* NodeOf(const GameObject& object) const;
    void Drag(Selectable& s, float x);
    /// Where the mouse is now, from pointer 0's events.
    void MouseAt(float x, float y, int pointer);
    /// Moves the hover to what lies under the mouse in the last layout.
    void FindHover();
    ScreenInsets CoveredByLayout(int width, int height) const;

    World* world_;
    int width_ = 1920;
    int height_ = 1080;
    std::vector<UiNode> nodes_;
    std::vector<Canvas*> canvases_;  // kept: asked every frame
    std::map<int, Press> presses_;
    Ref<InputField> focused_;
    Ref<Selectable> hovered_;
    Vec2 mouse_{0, 0};
    bool mouseInWindow_ = false;  // a mouse event has come since it last left or was locked
    std::function<void(int&, int&)> sizeSource_;
    std::unique_ptr<UiRenderer> renderer_;
    bool laidOutByDraw_ = false;
    bool drawBegun_ = false;  // BeginDraw's layout and paint are this frame's
};

}  // namespace vantage
