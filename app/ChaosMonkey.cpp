/*
 * Each frame adds real time to the run, injects random finger, key and pad events, and then checks
 * that the game has not frozen. When the time is up, Finish heads for the home menu, CheckHome
 * judges the result a second later, and Conclude prints the summary and quits. What must survive a
 * change of scene is kept in Run, which this component only points to. The choices are drawn from
 * the engine's shared random source, so adding, removing or reordering a draw changes what a given
 * seed plays.
 */
#include "app/ChaosMonkey.h"

#include <cstdio>

#include "games/scenekit/OwnSceneMaster.h"
#include "match/GameMaster.h"
#include "panels/UIMaster.h"
#include "platform/core/Engine.h"
#include "platform/draw/RenderBackend.h"
#include "platform/base/Log.h"
#include "platform/core/Object.h"
#include "platform/overlay/OverlayFrame.h"
#include "platform/input/QueuedInputBackend.h"
#include "platform/core/Scene.h"
#include "platform/input/SeatKeys.h"
#include "platform/draw/Viewport.h"

namespace cp {

namespace {
// Nothing chaos does may wipe the player's saved data.
constexpr const char* kForbidden = "DeleteAll";

InputEvent Make(InputEvent::Type type) {
    InputEvent e;
    e.type = type;
    return e;
}

InputEvent Finger(InputEvent::Type type, int finger, Vec2 at) {
    InputEvent e = Make(type);
    e.finger = finger;
    e.pos = at;
    return e;
}
}  // namespace

// Null when the engine runs on another kind of input backend; Update then does nothing and Inject
// drops its event.
QueuedInputBackend* ChaosMonkey::Input() const { return dynamic_cast<QueuedInputBackend*>(&engine().input()); }

void ChaosMonkey::Inject(InputEvent e) const {
    if (QueuedInputBackend* in = Input()) in->Inject(std::move(e));
}

// A scene that came in while the run was finishing (a load already under way)
// finishes it again from there.
void ChaosMonkey::Start() {
    // Left true, the flag would make Update return early in the new scene, and Finish would not
    // run there.
    if (run) run->finishing = false;
}

void ChaosMonkey::Update() {
    if (!run || !Input()) return;
    // Unscaled time, so a game frozen at time scale 0 cannot stop the run from reaching its end.
    run->elapsed += time().unscaledDeltaTime;
    run->scenes[scene().name()] += time().unscaledDeltaTime;
    if (run->finishing) return;
    if (run->elapsed >= run->seconds) {
        Finish();
        return;
    }
    Press();
    MoveFingers();
    Keys();
    Pads();
    Check();
}

// Takes a point in window fractions from 0 to 1 and maps it through the letterbox to overlay
// coordinates, where the frames are. It hits when an active object whose name contains kForbidden
// covers the point. After a hit the walk goes on, but the remaining objects are skipped.
bool ChaosMonkey::OverForbidden(Vec2 window) const {
    Viewport view = Viewport::Letterbox(engine().render().OutputSize());
    Vec2 overlay = view.WindowToOverlay(window);
    bool hit = false;
    scene().Root().ForEachDescendant([&](Object& o) {
        if (!hit && o.name.find(kForbidden) != std::string::npos && o.ActiveInHierarchy())
            hit = OverlayFrame::Of(o).Contains(overlay);
    });
    return hit;
}

void ChaosMonkey::Press() {
    Random& rnd = engine().random();
    for (int f = 0; f < 4; ++f) {
        float& left = run->fingerLeft[f];
        if (left > 0) {
            left -= time().unscaledDeltaTime;
            if (left <= 0) {
                left = 0;
                Inject(Finger(InputEvent::Type::FINGER_UP, f, run->fingerAt[f]));
            }
            // A finger that was down this frame is done, so its up event and a new press never
            // fall in the same frame.
            continue;
        }
        // Drawn per free finger and frame: at 60 frames a second, 0.06 gives about 3.6 new presses
        // a second for a finger that is free.
        if (!rnd.Chance(0.06f)) continue;
        Vec2 at{rnd.Value(), rnd.Value()};
        if (OverForbidden(at)) continue;
        run->fingerAt[f] = at;
        left = rnd.Range(0.03f, 1.5f);
        ++run->presses;
        Inject(Finger(InputEvent::Type::FINGER_DOWN, f, at));
    }
}

void ChaosMonkey::MoveFingers() {
    Random& rnd = engine().random();
    for (int f = 0; f < 4; ++f) {
        if (run->fingerLeft[f] <= 0 || !rnd.Chance(0.3f)) continue;
        Vec2& at = run->fingerAt[f];
        // A step is at most 0.02 of the window on each axis, and the clamp keeps the finger
        // inside: 0.99 plus 0.02 becomes 1.
        at = {std::clamp(at.x + rnd.Range(-0.02f, 0.02f), 0.0f, 1.0f), std::clamp(at.y + rnd.Range(-0.02f, 0.02f), 0.0f, 1.0f)};
        if (OverForbidden(at)) continue;
        Inject(Finger(InputEvent::Type::FINGER_MOVE, f, at));
    }
}

void ChaosMonkey::Keys() {
    Random& rnd = engine().random();
    for (auto it = run->keysHeld.begin(); it != run->keysHeld.end();) {
        it->second -= time().unscaledDeltaTime;
        if (it->second > 0) {
            ++it;
            continue;
        }
        InputEvent up = Make(InputEvent::Type::KEY_UP);
        up.key = it->first;
        Inject(up);
        // erase returns the entry after the removed one, so the iterator moves on by itself here
        // and is advanced by hand only for keys still held.
        it = run->keysHeld.erase(it);
    }
    if (!rnd.Chance(0.05f)) return;
    // This and the key choice below rely on the integer Range leaving out its upper bound: keys
    // has five entries, so an index of 5 would read past its end.
    const SeatKeys& seat = SeatKeys::Table()[rnd.Range(0, 4)];
    const std::string_view keys[] = {seat.button, seat.up, seat.left, seat.down, seat.right};
    InputEvent down = Make(InputEvent::Type::KEY_DOWN);
    down.key = std::string(keys[rnd.Range(0, 5)]);
    run->keysHeld.push_back({down.key, rnd.Range(0.05f, 1.0f)});
    Inject(down);
}

void ChaosMonkey::Pads() {
    Random& rnd = engine().random();
    // Remembered in the run and not in the component, so the two pads are announced once and not
    // again in each scene.
    if (!run->padsAdded) {
        run->padsAdded = true;
        for (int pad = 0; pad < 2; ++pad) {
            InputEvent added = Make(InputEvent::Type::PAD_ADDED);
            added.pad = pad;
            Inject(added);
        }
    }
    if (!rnd.Chance(0.05f)) return;
    InputEvent e = Make(rnd.Chance(0.5f) ? InputEvent::Type::PAD_AXIS : InputEvent::Type::PAD_BUTTON_DOWN);
    e.pad = rnd.Range(0, 2);
    if (e.type == InputEvent::Type::PAD_AXIS) {
        e.axis.assign(rnd.Chance(0.5f) ? "LeftX" : "LeftY");
        e.value = rnd.Range(-1.0f, 1.0f);
    } else {
        e.button = std::string("A");
        // A button goes down and up within one call, with the same event reused for both. An axis
        // event gets no matching reset and is sent once, below.
        Inject(e);
        e.type = InputEvent::Type::PAD_BUTTON_UP;
    }
    Inject(e);
}

void ChaosMonkey::Check() {
    if (!run->failure.empty()) return;
    bool paused = scene().clock().timeScale == 0;
    UIMaster* ui = UIMaster::Instance;
    OwnSceneMaster* own = OwnSceneMaster::Instance;
    // A time scale of 0 is allowed while either pause menu is up. Each instance may be null,
    // depending on the scene, and a null one counts as not pausing.
    bool pausingShown = (ui && ui->IsShown(UIMaster::PANEL::PAUSING)) || (own && own->IsPausedByMenu());
    if (paused && !pausingShown) Conclude("the game froze outside the pausing panel");
}

void ChaosMonkey::ReleaseAll() {
    // One FOCUS_LOST takes the place of an up event for each finger and key, and the run's own
    // records are cleared to match.
    Inject(Make(InputEvent::Type::FOCUS_LOST));
    run->fingerLeft.fill(0);
    run->keysHeld.clear();
}

// Home, from wherever chaos left the player: out of another scene, out of a
// paused or running game.
void ChaosMonkey::Finish() {
    ReleaseAll();
    GameMaster* gm = GameMaster::Instance;
    UIMaster* ui = UIMaster::Instance;
    if (!gm || !ui) {
        // finishing stays false on this path, so the next monkey finds the time already up and
        // calls Finish itself.
        engine().LoadScene("Game");  // the monkey of the main scene finishes the run
        return;
    }
    // From now on Update returns before it presses anything or starts a second Finish.
    run->finishing = true;
    gm->ResumeGames();
    gm->EndGames();
    ui->ShowPanel(UIMaster::PANEL::HOME_MENU);
    StartRoutine(CheckHome());
}

Routine ChaosMonkey::CheckHome() {
    co_await WaitSecondsRealtime(1.0f);
    UIMaster* ui = UIMaster::Instance;
    float scale = scene().clock().timeScale;
    // Both are needed: a home menu over a game still slowed or stopped counts as a failure.
    if (ui && ui->IsShown(UIMaster::PANEL::HOME_MENU) && scale == 1) {
        Conclude("");
        co_return;
    }
    GameMaster* gm = GameMaster::Instance;
    Object* game = gm ? gm->activeGameTrans.Get() : nullptr;
    Conclude("could not reach the home menu (time scale " + std::to_string(scale) + ", " +
             (game ? "game " + game->name + " still there" : std::string("no game")) + ")");
}

// The one line a run ends with; a failure is kept, a later one does not replace it.
void ChaosMonkey::Conclude(const std::string& failure) {
    // Update may still run between the call to Quit and the real end; this keeps the run to one
    // summary and the first result.
    if (run->concluded) return;
    run->concluded = true;
    if (run->failure.empty()) run->failure = failure;
    PrintSummary(*run);
    // An empty failure means the run passed and exits with 0; any other text exits with 1, which a
    // calling script can test.
    engine().Quit(run->failure.empty() ? 0 : 1);
}

void ChaosMonkey::PrintSummary(const Run& run) {
    if (!run.failure.empty()) Log::Error("chaos FAILED: " + run.failure);
    std::string scenes;
    // Adding 0.5 before the cut rounds to whole seconds: 12.4 gives 12 and 12.5 gives 13, as in
    // "Game:13,SeaBattleGame:5".
    for (const auto& [name, seconds] : run.scenes)
        scenes += (scenes.empty() ? "" : ",") + name + ":" + std::to_string(int(seconds + 0.5));
    std::printf("chaos summary: seconds=%.0f seed=%llu presses=%d scenes=%s result=%s%s\n", run.seconds,
                static_cast<unsigned long long>(run.seed), run.presses, scenes.c_str(),
                run.failure.empty() ? "ok" : "FAILED: ", run.failure.c_str());
    // Output sent to a pipe or file is usually buffered, so the line is pushed out before the
    // program quits.
    std::fflush(stdout);
}

}  // namespace cp
