/*
 * Checks the SDL side of the input: SDL events go in through Feed, and Poll gives back the
 * platform's own InputEvents. Some tests build an SDL_Event by hand and feed it directly. The pad
 * tests attach a virtual device and use Drain to pass on what SDL queues for it. The last tests
 * turn to the device services for rumble, clipboard, screen saver and links, which use SDL's
 * global state, so what they change is put back.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/input/GamepadSeats.h"
#include "platform/base/Log.h"
#include "platform/sdl/SdlDeviceServices.h"
#include "platform/sdl/SdlInputBackend.h"

using namespace cp;
using T = InputEvent::Type;

// A hidden 800 x 400 window on SDL's dummy video driver, and the backend under test.
class InputSdlTest : public ::testing::Test {
protected:
    SDL_Window* window = nullptr;
    std::unique_ptr<SdlInputBackend> backend;

    void SetUp() override {
        // The last argument keeps a driver already chosen in the environment. It has to be set
        // before the video subsystem starts, which is when SDL reads it.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("test", 0, 0, 800, 400, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        backend = std::make_unique<SdlInputBackend>();
        // Empties SDL's queue of what opening the window left there, so that a later Drain brings
        // the test's own events.
        Drain();
    }
    void TearDown() override {
        // The backend goes first, while the window and SDL's video are still there.
        backend.reset();
        // TearDown also runs when SetUp stopped early, so there may be no window.
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Feeds whatever SDL has queued, as the app's pump does.
    void Drain() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) backend->Feed(e);
    }
    // Takes out what has gathered since the last call. Tests that poll more than once rely on
    // getting just the new events.
    std::vector<InputEvent> Polled() {
        std::vector<InputEvent> out;
        backend->Poll(out);
        return out;
    }
    // Motion and button events use different members of SDL's union, so each kind fills its own. A
    // which of 0 stands for a real mouse, and SDL_TOUCH_MOUSEID marks one made from a touch.
    SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(window);
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.windowID = SDL_GetWindowID(window);
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
};

// With these hints on, SDL would send a mouse event for a touch and a touch for a mouse press, and
// one press could count twice.
TEST_F(InputSdlTest, TouchAndMouseSynthesisIsSwitchedOff) {
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_TOUCH_MOUSE_EVENTS), "0");
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_MOUSE_TOUCH_EVENTS), "0");
}

TEST_F(InputSdlTest, TheMouseIsFingerMinusOneInWindowFractions) {
    backend->Feed(Mouse(SDL_MOUSEMOTION, 10, 10));  // hovering: nothing
    // Pixels are divided by the window's 800 x 400: 200, 100 gives 0.25, 0.25, and 400, 300 below
    // gives 0.5, 0.75.
    backend->Feed(Mouse(SDL_MOUSEBUTTONDOWN, 200, 100));
    backend->Feed(Mouse(SDL_MOUSEMOTION, 400, 300));
    backend->Feed(Mouse(SDL_MOUSEMOTION, 1, 1, SDL_TOUCH_MOUSEID));  // made up from a touch
    backend->Feed(Mouse(SDL_MOUSEBUTTONUP, 800, 400));
    auto events = Polled();
    // Five events went in. The hover and the motion made from a touch leave no trace.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, T::FINGER_DOWN);
    EXPECT_EQ(events[0].finger, -1);
    EXPECT_EQ(events[0].pos, Vec2(0.25f, 0.25f));
    EXPECT_EQ(events[1].type, T::FINGER_MOVE);
    EXPECT_EQ(events[1].pos, Vec2(0.5f, 0.75f));
    EXPECT_EQ(events[2].type, T::FINGER_UP);
    EXPECT_EQ(events[2].pos, Vec2(1, 1));
}

TEST_F(InputSdlTest, FingersPassThroughAndMadeUpOnesAreDropped) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.touchId = 3;
    e.tfinger.fingerId = 42;
    e.tfinger.x = 0.3f;
    e.tfinger.y = 0.6f;
    backend->Feed(e);
    e.type = SDL_FINGERUP;
    // The finger number is still 42, so the device id alone marks this lift as made up. It must
    // not lift the real finger.
    e.tfinger.touchId = SDL_MOUSE_TOUCHID;
    backend->Feed(e);
    auto events = Polled();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, T::FINGER_DOWN);
    EXPECT_EQ(events[0].finger, 42);
    EXPECT_EQ(events[0].pos, Vec2(0.3f, 0.6f));
}

TEST_F(InputSdlTest, KeysGoByTheirNamesWithoutRepeats) {
    struct Case {
        SDL_Keycode sym;
        const char* name;
    } cases[] = {{SDLK_LSHIFT, "Left Shift"}, {SDLK_RSHIFT, "Right Shift"}, {SDLK_w, "W"},
                 {SDLK_UP, "Up"},             {SDLK_b, "B"},                {SDLK_l, "L"}};
    for (const Case& c : cases) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = c.sym;
        backend->Feed(e);
        // SDL sends further key-downs with repeat set while a key is held. Dropping them leaves
        // one down and one up from the three events fed.
        e.key.repeat = 1;
        backend->Feed(e);
        e.type = SDL_KEYUP;
        e.key.repeat = 0;
        backend->Feed(e);
        auto events = Polled();
        ASSERT_EQ(events.size(), 2u) << c.name;
        EXPECT_EQ(events[0].type, T::KEY_DOWN);
        EXPECT_EQ(events[0].key, c.name);
        EXPECT_EQ(events[1].type, T::KEY_UP);
    }
}

TEST_F(InputSdlTest, FocusLossAndQuitAreReported) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    // Focus loss has no event type of its own in SDL: it is a kind of window event.
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    backend->Feed(e);
    e.type = SDL_QUIT;
    backend->Feed(e);
    auto events = Polled();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, T::FOCUS_LOST);
    EXPECT_EQ(events[1].type, T::QUIT);
}

namespace {

// SDL calls the function below with plain C arguments, so the count lives outside the test, which
// sets it to 0 before use.
int rumbles = 0;
int SDLCALL CountRumble(void*, Uint16 low, Uint16 high) {
    if (low || high) ++rumbles;  // stopping is no rumble
    return 0;
}

// Returns SDL's device index, or a negative number on failure. The index is good for detaching.
// Events name the pad by its instance id, which is a different number.
int AttachVirtualPad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // Sets one bit for each button: with three buttons, 1 << 3 is 8, and less 1 it is 7, binary
    // 111.
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.name = "Test pad";
    desc.Rumble = CountRumble;
    return SDL_JoystickAttachVirtualEx(&desc);
}

}  // namespace

TEST_F(InputSdlTest, PlugAPadInPressItAndPullItOut) {
    int index = AttachVirtualPad();
    ASSERT_GE(index, 0) << SDL_GetError();
    // Lets the backend see the new pad and open it. SDL_JoystickFromInstanceID below finds opened
    // joysticks only.
    Drain();
    auto added = Polled();
    ASSERT_EQ(added.size(), 1u);
    ASSERT_EQ(added[0].type, T::PAD_ADDED);
    int id = added[0].pad;

    // The hidden window never has focus, and SDL drops pad input for an unfocused window.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_Joystick* joy = SDL_JoystickFromInstanceID(id);
    ASSERT_NE(joy, nullptr);
    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, 1);
    // SDL counts up as negative. The backend turns the sign, so the check below expects a value
    // close to +1.
    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTY, -32767);
    Drain();
    // Reset once the events are through, so the setting does not reach other tests.
    SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
    bool pressedA = false, pushedUp = false;
    for (const InputEvent& e : Polled()) {
        EXPECT_EQ(e.pad, id);
        // Collected with |= because other pad events may come in between and the order is not part
        // of the check.
        pressedA |= e.type == T::PAD_BUTTON_DOWN && e.button == "A";
        pushedUp |= e.type == T::PAD_AXIS && e.axis == "LeftY" && e.value > 0.99f;
    }
    EXPECT_TRUE(pressedA);
    EXPECT_TRUE(pushedUp);

    SDL_JoystickDetachVirtual(index);
    Drain();
    auto removed = Polled();
    ASSERT_FALSE(removed.empty());
    // Pulling the pad out may bring other events first, so just the last one has to be the
    // removal.
    EXPECT_EQ(removed.back().type, T::PAD_REMOVED);
    EXPECT_EQ(removed.back().pad, id);
}

TEST_F(InputSdlTest, VibrationRumblesTheSeatsPadOrSaysOnceThatThereIsNone) {
    int index = AttachVirtualPad();
    ASSERT_GE(index, 0) << SDL_GetError();
    Drain();
    auto added = Polled();
    ASSERT_EQ(added.size(), 1u);
    GamepadSeats seats;
    seats.Connect(added[0].pad);
    SdlDeviceServices device(seats);
    std::vector<std::string> logged;
    // The sink writes into the local list, so the old one is put back before the test ends.
    auto old = Log::SetSink([&](Log::Level, const std::string& line) { logged.push_back(line); });

    rumbles = 0;
    device.Vibrate(0);
    EXPECT_EQ(rumbles, 1);
    SDL_GameControllerRumble(SDL_GameControllerFromInstanceID(added[0].pad), 0, 0, 0);  // SDL skips a repeat while one runs
    // With -1 for the seat, the connected pad rumbles too.
    device.Vibrate(-1);
    EXPECT_EQ(rumbles, 2);
    // Seats 2 and 3 have no pad. Two calls leave the count at 2 and add a single line to the log.
    device.Vibrate(2);
    device.Vibrate(3);
    EXPECT_EQ(rumbles, 2);
    EXPECT_EQ(logged.size(), 1u);

    Log::SetSink(old);
    SDL_JoystickDetachVirtual(index);
    Drain();
}

TEST_F(InputSdlTest, SharingCopiesToTheClipboardWithANotice) {
    GamepadSeats seats;
    SdlDeviceServices device(seats);
    std::vector<std::string> notices;
    Alive owner;
    device.onNotice.Add(owner, [&](const std::string& n) { notices.push_back(n); });
    device.Share("Play with me!");
    char* text = SDL_GetClipboardText();
    EXPECT_STREQ(text, "Play with me!");
    // SDL hands out its own copy of the text, which has to be released with SDL_free, after the
    // comparison.
    SDL_free(text);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], SdlDeviceServices::kSharedNotice);

    // Keeping awake means switching SDL's screen saver off. The second call switches it on again,
    // which also restores the state for later tests.
    device.KeepAwake(true);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    device.KeepAwake(false);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

TEST_F(InputSdlTest, ALinkWithNoBrowserIsShownAndCopied) {
    GamepadSeats seats;
    SdlDeviceServices device(seats);
    std::vector<std::string> notices;
    Alive owner;
    device.onNotice.Add(owner, [&](const std::string& n) { notices.push_back(n); });
    // No opener can be found on an empty search path.
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The old path was copied into a string first, because setenv may make the pointer from getenv
    // invalid.
    setenv("PATH", "/nonexistent", 1);
    bool opened = device.OpenUrl("https://example.org/terms");
    // Put back before the checks, so even a failing test leaves the search path as it was.
    setenv("PATH", path.c_str(), 1);
    EXPECT_FALSE(opened);
    char* text = SDL_GetClipboardText();
    EXPECT_STREQ(text, "https://example.org/terms");
    SDL_free(text);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], "No browser opened: https://example.org/terms (copied)");
}
