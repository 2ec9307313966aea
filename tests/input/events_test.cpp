/*
 * Feeds hand-made SDL events through a fake device, and scripted ones beside them, to check how
 * the input system turns them into key, pointer, touch and gamepad state. The DeviceEvents fixture
 * registers the device with the world's input system; a test fills the pending list, runs a frame
 * and queries Input. Listeners added to the system see the SDL events themselves, which lets the
 * later tests check order, modifiers and text splitting. The closing test presses a key from
 * inside a component's Update to fix the frame in which such input arrives.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>

#include "InputTestKit.h"

using namespace vantage;
using namespace vantage::testing;

namespace {

// SDL_Event is a union, so the type decides which member is valid. Zeroing it first leaves the
// fields not set here, such as the modifiers, at zero.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

// For size events SDL carries the width in data1 and the height in data2; focus events leave both
// at 0.
SDL_Event WindowEvent(Uint8 what, int a = 0, int b = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = a;
    e.window.data2 = b;
    return e;
}

class DeviceEvents : public ::testing::Test {
protected:
    DeviceEvents() { w.input.AddSource(&device); }
    InputWorld w;
    FakeDevice device;
};

}  // namespace

TEST_F(DeviceEvents, KeyRepeatsAreNotNewPresses) {
    device.pending = {KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_D)};
    w.Frame();
    device.pending = {KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_D, true)};
    w.Frame();
    EXPECT_TRUE(Input::GetKey(Key::D));
    EXPECT_FALSE(Input::GetKeyDown(Key::D));
}

TEST_F(DeviceEvents, LosingFocusLetsGoOfEverything) {
    device.pending = {KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W)};
    // The key comes from the device and the button from the script, so the focus loss has to
    // release input from both. Neither gets a release event of its own.
    w.script().PressMouse(0, {1, 1});
    w.Frame();
    device.pending = {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)};
    w.Frame();
    EXPECT_FALSE(Input::GetKey(Key::W));
    EXPECT_TRUE(Input::GetKeyUp(Key::W));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(DeviceEvents, ResizeRescalesTouchPositions) {
    device.pending = {WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1000, 500)};
    w.Frame();
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    // SDL gives finger positions as fractions of the window, so 0.5 of 1000 and 0.25 of 500 make
    // (500, 125). The resize must have been handled in an earlier frame for these numbers to hold.
    finger.tfinger.fingerId = 3;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    device.pending = {finger};
    w.Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(500, 125));
    // The script's touches follow the new size too.
    w.script().TouchBegin(4, {250, 250});
    w.Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).position, Vec2(250, 250));
}

TEST_F(DeviceEvents, FlippedWheelIsTurnedTheRightWayRound) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    // SDL reports a flipped wheel with its values reversed, so y = 1 has to be read as -1.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    device.pending = {wheel};
    w.Frame();
    EXPECT_EQ(Input::MouseScrollDelta(), Vec2(0, -1));
}

TEST_F(DeviceEvents, UnpluggingThePadReleasesItsButtonsAndAxes) {
    SDL_Event added{}, button{}, axis{}, removed{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    added.cdevice.which = 4;
    button.type = SDL_CONTROLLERBUTTONDOWN;
    button.cbutton.which = 4;
    button.cbutton.button = SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.which = 4;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_RIGHTY;
    // About half of the axis range. SDL counts down as positive and Input counts up as positive,
    // hence -0.5 below; the tolerance covers dividing by either 32767 or 32768.
    axis.caxis.value = 16384;  // SDL's down
    device.pending = {added, button, axis};
    w.Frame();
    EXPECT_TRUE(Input::GamepadConnected());
    EXPECT_TRUE(Input::GetGamepadButton(GamepadButton::RightShoulder));
    EXPECT_NEAR(Input::GetGamepadAxis(GamepadAxis::RightY), -0.5f, 1e-4);
    // No button-up or axis event accompanies the removal, so the release edge and the zeroed axis
    // must come from the removal itself.
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 4;
    device.pending = {removed};
    w.Frame();
    EXPECT_FALSE(Input::GamepadConnected());
    EXPECT_TRUE(Input::GetGamepadButtonUp(GamepadButton::RightShoulder));
    EXPECT_EQ(Input::GetGamepadAxis(GamepadAxis::RightY), 0.0f);
}

TEST_F(DeviceEvents, QuitAsksTheRuntimeToQuit) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    device.pending = {quit};
    EXPECT_FALSE(w.runtime.QuitRequested());
    w.Frame();
    EXPECT_TRUE(w.runtime.QuitRequested());
}

TEST_F(DeviceEvents, ListenersHearRealAndScriptedEventsInOrder) {
    std::vector<Uint32> heard;
    const int id = w.input.AddEventListener([&](const SDL_Event& e) { heard.push_back(e.type); });
    device.pending = {WindowEvent(SDL_WINDOWEVENT_RESIZED, 10, 10)};
    w.script().PressKey(Key::A);
    w.script().TypeText("a");
    w.Frame();
    // The device's event is heard before the script's, and the script's keep the order in which
    // they were queued.
    EXPECT_EQ(heard, (std::vector<Uint32>{SDL_WINDOWEVENT, SDL_KEYDOWN, SDL_TEXTINPUT}));
    w.input.RemoveEventListener(id);
    // Would add a fourth entry if the removed listener were still called.
    w.script().ReleaseKey(Key::A);
    w.Frame();
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(DeviceEvents, AListenerMayRemoveItselfWhileHearing) {
    int calls = 0, other = 0;
    int id = 0;
    // The lambda captures id by reference because its value is known only after AddEventListener
    // returns. Two presses in one frame check both sides: the removed listener misses the second
    // event, and its neighbour still hears both.
    id = w.input.AddEventListener([&](const SDL_Event&) {
        ++calls;
        w.input.RemoveEventListener(id);
    });
    w.input.AddEventListener([&](const SDL_Event&) { ++other; });
    w.script().PressKey(Key::A);
    w.script().PressKey(Key::B);
    w.Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(other, 2);
}

TEST(ScriptedEvents, KeysCarryTheirCodesAndTheModifiersHeld) {
    InputWorld w;
    std::vector<SDL_KeyboardEvent> keys;
    w.input.AddEventListener([&](const SDL_Event& e) {
        if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) keys.push_back(e.key);
    });
    w.script().HoldKey(Key::LeftControl, 2);
    w.script().HoldKey(Key::V, 1);
    w.Frame();
    w.Frame();
    w.Frame();
    // The expected order is control down, V down, V up, control up, with V released in frame 2 and
    // control in frame 3.
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[1].keysym.scancode, SDL_SCANCODE_V);
    EXPECT_EQ(keys[1].keysym.sym, SDLK_v);
    EXPECT_EQ(keys[1].state, SDL_PRESSED);
    EXPECT_TRUE(keys[1].keysym.mod & KMOD_LCTRL);
    EXPECT_TRUE(keys[2].keysym.mod & KMOD_LCTRL) << "V comes up while ctrl is still held";
    EXPECT_EQ(keys[3].keysym.scancode, SDL_SCANCODE_LCTRL);
    // The modifiers describe the state after the event, so control's own release no longer carries
    // its flag.
    EXPECT_FALSE(keys[3].keysym.mod & KMOD_LCTRL);
}

TEST(ScriptedEvents, LongTextIsSplitBetweenCharacters) {
    InputWorld w;
    std::vector<std::string> pieces;
    w.input.AddEventListener([&](const SDL_Event& e) {
        if (e.type == SDL_TEXTINPUT) pieces.emplace_back(e.text.text);
    });
    std::string text;
    // Each repeat takes 10 bytes, 120 in all. Cutting blindly every 31 bytes would split at byte
    // 93, the second half of an "ë", so that piece has to end one byte earlier.
    for (int i = 0; i < 12; ++i) text += "Zoë ünd ";  // two-byte letters across the 31-byte limit
    w.script().TypeText(text);
    w.Frame();
    EXPECT_EQ(Input::InputString(), text);
    ASSERT_GT(pieces.size(), 1u);
    std::string joined;
    for (const auto& p : pieces) {
        EXPECT_LE(p.size(), 31u);
        // UTF-8 continuation bytes have 10 as their top two bits, which is what the mask tests.
        EXPECT_NE(static_cast<unsigned char>(p[0]) & 0xC0, 0x80) << "a piece starts inside a letter";
        joined += p;
    }
    EXPECT_EQ(joined, text);
    w.Frame();
    EXPECT_TRUE(Input::InputString().empty());
}

TEST(ScriptedEvents, InputGivenDuringAFrameArrivesInTheNext) {
    InputWorld w;
    struct Presser : Component {
        ScriptedInput* script = nullptr;
        // Starts true so that the check below passes only if Update really ran a second time and
        // read the key.
        bool sawAtPress = true;
        int frame = 0;
        void Update() override {
            if (++frame == 2) {
                script->PressKey(Key::F);
                sawAtPress = Input::GetKey(Key::F);
            }
        }
    };
    auto* p = w.runtime.GetWorld().CreateObject("Presser")->AddComponent<Presser>();
    p->script = &w.script();
    w.Frame();
    w.Frame();
    EXPECT_FALSE(p->sawAtPress);
    EXPECT_FALSE(Input::GetKey(Key::F));
    w.Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::F));
}
