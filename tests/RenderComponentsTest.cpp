/*
 * Steps a small scene frame by frame and checks how drawing components change with game time. Each
 * test puts components on objects in the fixture's scene, sets their fields, advances the clock in
 * chosen steps and then reads the component's state or the picture its renderer holds. One trail
 * test also draws into a capturing backend to measure the ribbon itself. The step lengths matter:
 * they are picked against lifetimes, intervals and frame rates so that an event falls clearly
 * before or after a check.
 */
#include <gtest/gtest.h>

#include "platform/draw/Animator.h"
#include "platform/draw/Camera.h"
#include "platform/draw/CameraShake.h"
#include "platform/draw/DrawList.h"
#include "platform/draw/ParticleBurst.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/draw/SpriteAnimation.h"
#include "platform/draw/TrailRenderer.h"
#include "tests/CaptureRenderBackend.h"
#include "tests/EngineFixture.h"

using namespace cp;

namespace {

class RenderComponents : public EngineFixture {
protected:
    template <class T>
    T* Make(const std::string& name = "thing") {
        // The pointer is a plain one, so it must not be used once its object has been destroyed.
        return scene().CreateObject(name)->AddComponent<T>();
    }
    // A picture told apart by its radius.
    static Picture Frame(float id) { return Picture{Shape::Circle(id, Color::White())}; }
    // -1 stands for an empty picture; the frames used here have radii of 1 and up, so the two
    // cannot be confused.
    static float Shown(const ShapeRenderer& r) { return r.picture.Empty() ? -1 : r.picture.shapes[0].radius; }
};

}  // namespace

TEST_F(RenderComponents, TrailKeepsPointsForItsTimeOnly) {
    auto* trail = Make<TrailRenderer>();
    trail->time = 0.25f;
    trail->minVertexDistance = 0.1f;
    // Each step moves 0.2, more than minVertexDistance, so each can leave a point. The 30 steps
    // last 0.6 s, well past the trail's 0.25 s, so the oldest points have run out by the time of
    // the count.
    for (int i = 0; i < 30; ++i) {
        trail->object().SetPosition({float(i) * 0.2f, 0});
        Frames(1, 0.02f);
    }
    // 0.25 s at 0.02 s a frame: 13 points, give or take the one being replaced.
    EXPECT_GE(trail->PointCount(), 12u);
    EXPECT_LE(trail->PointCount(), 14u);
    // Standing still it does not pile up points, and the old ones run out.
    for (int i = 0; i < 20; ++i) Frames(1, 0.02f);
    // Standing still for 20 x 0.02 = 0.4 s outlasts the 0.25 s that a point lives.
    EXPECT_LE(trail->PointCount(), 2u);
    trail->object().SetPosition({100, 0});
    // Clearing takes effect at once, with no frame in between, even after a jump.
    trail->Clear();
    EXPECT_EQ(trail->PointCount(), 0u);
}

TEST_F(RenderComponents, TrailNarrowsAndFadesTowardsItsTail) {
    auto* trail = Make<TrailRenderer>();
    trail->time = 1;
    trail->startWidth = 1;
    trail->endWidth = 0;
    // The path takes 11 x 0.05 = 0.55 s, less than the trail's 1 s, so the point at x = 0 is still
    // there to be measured.
    for (int i = 0; i <= 10; ++i) {
        trail->object().SetPosition({float(i), 0});
        Frames(1, 0.05f);
    }
    CaptureRenderBackend backend;
    DrawList list(backend);
    // Ten pixels a unit: the head at x = 10 lands on 100 px, and a startWidth of 1 gives a half
    // width of 5 px. With feathering off, no fringe adds to that.
    list.SetView(Affine::TRS({}, 0, {10, 10}));
    list.SetFeather(0);
    trail->Render(list);
    list.Flush();
    // Near the head (x = 100 px) the ribbon is about 10 px wide; near the tail it has almost gone.
    float headHalf = 0, tailHalf = 0, tailAlpha = 1;
    for (auto& v : backend.AllVertices()) {
        if (std::abs(v.pos.x - 100) < 1e-3f) headHalf = std::max(headHalf, std::abs(v.pos.y));
        if (std::abs(v.pos.x) < 1e-3f) tailHalf = std::max(tailHalf, std::abs(v.pos.y)), tailAlpha = v.color.a;
    }
    EXPECT_NEAR(headHalf, 5, 0.5f);
    EXPECT_LT(tailHalf, 3);
    EXPECT_LT(tailAlpha, 0.7f);
}

TEST_F(RenderComponents, BurstGrowsFadesAndIsDoneWithinItsLifetime) {
    auto* burst = Make<ParticleBurst>();
    burst->count = 8;
    burst->lifetime = 0.3f;
    Frames(1);  // Start plays it
    EXPECT_EQ(burst->ParticleCount(), 8u);
    EXPECT_TRUE(burst->IsAlive());
    Seconds(0.35f);
    EXPECT_FALSE(burst->IsAlive());

    auto* once = Make<ParticleBurst>("once");
    once->destroyWhenDone = true;
    once->lifetime = 0.2f;
    Object* obj = &once->object();
    // The object destroys itself while time runs, which leaves once and obj dangling. Only the
    // handle may be looked at afterwards; it turns false when its object is gone.
    Handle<Object> handle(obj);
    Seconds(0.3f);
    EXPECT_FALSE(handle);
}

TEST_F(RenderComponents, LoopingBurstEmitsEveryIntervalUntilStopped) {
    auto* burst = Make<ParticleBurst>();
    burst->count = 5;
    burst->lifetime = 0.2f;
    burst->loop = true;
    burst->interval = 0.5f;
    Frames(1);
    // The first burst has died at 0.2 s and the next is due at 0.5 s, so 0.4 s falls in the gap.
    // The following 0.15 s brings the time to about 0.55 s, with the second burst alive.
    Seconds(0.4f);
    EXPECT_EQ(burst->ParticleCount(), 0u);
    Seconds(0.15f);
    EXPECT_EQ(burst->ParticleCount(), 5u);
    burst->Stop();
    // From about 0.55 s to 1.55 s, bursts would have been due at 1.0 and 1.5 s. The later one
    // would still be alive here, so a Stop that did not work would show.
    Seconds(1);
    EXPECT_FALSE(burst->IsAlive());
}

TEST_F(RenderComponents, SpriteAnimationStepsAtItsRateAndHandsBackTheRestingPicture) {
    auto* r = Make<ShapeRenderer>();
    r->picture = Frame(9);
    auto* anim = r->object().AddComponent<SpriteAnimation>();
    // Three pictures at 10 a second, 0.1 s each, without looping. Play shows 1 at once, the next
    // two steps show 2 and 3, and the third step ends the clip and brings back the 9 the renderer
    // held before.
    anim->clip = {{Frame(1), Frame(2), Frame(3)}, 10, false};
    anim->Play();
    EXPECT_EQ(Shown(*r), 1);
    std::vector<float> seen;
    for (int i = 0; i < 5; ++i) {
        Frames(1, 0.1f);
        seen.push_back(Shown(*r));
    }
    EXPECT_EQ(seen, (std::vector<float>{2, 3, 9, 9, 9}));
    EXPECT_FALSE(anim->IsPlaying());

    // Switching the object off and on plays it again; looping wraps round.
    anim->clip.loop = true;
    r->object().SetActive(false);
    r->object().SetActive(true);
    EXPECT_EQ(Shown(*r), 1);
    // Three steps of 0.1 s cover the whole clip: 2, 3, then round to 1 again.
    Frames(3, 0.1f);
    EXPECT_EQ(Shown(*r), 1);
    EXPECT_TRUE(anim->IsPlaying());
}

TEST_F(RenderComponents, AnimatorFollowsBoolsTriggersAndClipEnds) {
    auto* r = Make<ShapeRenderer>();
    auto* animator = r->object().AddComponent<Animator>();
    animator->AddState("Idle", {{Frame(1)}, 10, true});
    animator->AddState("Run", {{Frame(2), Frame(3)}, 10, true});
    // The last argument names the state to enter when the clip ends, with no condition to set.
    animator->AddState("Jump", {{Frame(4), Frame(5)}, 10, false}, "Idle");
    animator->AddTransition("Idle", "Run", "isRunning", true);
    animator->AddTransition("Run", "Idle", "isRunning", false);
    // The empty source does not tie the jump to one named state; below it is taken from Idle.
    animator->AddTriggerTransition("", "Jump", "Jump");
    Frames(1);
    EXPECT_EQ(animator->State(), "Idle");
    EXPECT_EQ(Shown(*r), 1);

    animator->SetBool("isRunning", true);
    // A step of 0.01 s is far shorter than the 0.1 s a picture lasts, so the new state still shows
    // its first one.
    Frames(1, 0.01f);
    EXPECT_EQ(animator->State(), "Run");
    EXPECT_EQ(Shown(*r), 2);

    animator->SetBool("isRunning", false);
    animator->SetTrigger("Jump");
    // One transition a frame, tried in the order they were added: back to idle, then the jump.
    Frames(1, 0.01f);
    // The trigger survives a frame that was spent on another transition and is still there for the
    // next.
    EXPECT_EQ(animator->State(), "Idle");
    Frames(1, 0.01f);
    EXPECT_EQ(animator->State(), "Jump");
    EXPECT_EQ(Shown(*r), 4);
    // The jump plays once and goes back to idle; the trigger was used up.
    Frames(3, 0.1f);
    EXPECT_EQ(animator->State(), "Idle");
    Frames(2, 0.1f);
    EXPECT_EQ(animator->State(), "Idle");
}

TEST_F(RenderComponents, CameraShakeStaysWithinItsAmplitudeAndSettles) {
    Object* camObj = scene().CreateObject("Main Camera");
    auto* cam = camObj->AddComponent<Camera>();
    auto* shake = camObj->AddComponent<CameraShake>();
    Frames(1);
    shake->Shake(0.3f, 0.5f);
    float largest = 0;
    for (int i = 0; i < 10; ++i) {
        Frames(1, 0.02f);
        // Ten steps of 0.02 s make 0.2 s, so all samples fall inside the 0.3 s shake. The lower
        // limit after the loop is needed because an offset that stayed at zero would also keep
        // within the amplitude.
        largest = std::max(largest, cam->shakeOffset.Length());
        EXPECT_LE(cam->shakeOffset.Length(), 0.5f);
    }
    EXPECT_GT(largest, 0.05f);
    Seconds(0.2f, 0.02f);
    EXPECT_FALSE(shake->Shaking());
    // Compared exactly: any remainder would leave the camera shifted for good.
    EXPECT_EQ(cam->shakeOffset, Vec2(0, 0));
    // Game time: paused, a shake does not run down.
    shake->Shake(0.1f, 0.5f);
    scene().clock().timeScale = 0;
    // Five times the length of the shake, so it would have ended if it ran on unscaled time.
    Seconds(0.5f);
    EXPECT_TRUE(shake->Shaking());
}
