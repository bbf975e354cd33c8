/*
 * Exercises small gameplay helpers one at a time in nearly empty scenes: bouncing rays, health
 * bars, goal banners, damage popups, shadows, frame animation, spinning, effect cleanup and camera
 * switching. The tests add a helper to an object, move time on by a chosen number of frames or
 * physics steps, and then check the object's visible state. Where timing matters, checks sit on
 * both sides of the expected moment, so changing a helper's durations means revisiting the waits
 * here. Handles stand in for raw pointers where an object may be destroyed during the test.
 */
#include <gtest/gtest.h>

#include "OverlayFixture.h"
#include "PauseButtonArea.h"
#include "match/GameRegistry.h"
#include "PhysicsFixture.h"
#include "platform/overlay/Image.h"
#include "platform/draw/NullRenderBackend.h"
#include "platform/core/ObjectPool.h"
#include "platform/draw/ParticleBurst.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/draw/TextRenderer.h"
#include "services/GoalPanel.h"
#include "services/AutoDestroyParticle.h"
#include "services/HealthUI.h"
#include "services/PhysicHelper.h"
#include "services/PopupDamage.h"
#include "services/ResponsiveCamera.h"
#include "services/Rotator.h"
#include "services/SpriteShadow.h"
#include "services/TextureAnimator.h"

using namespace cp;

class BouncingRay : public PhysicsFixture {};

// Two tall walls whose inner faces stand at x = -1.9 and x = 1.9.
TEST_F(BouncingRay, BouncesBetweenWallsWithTheFullDistanceEachTime) {
    // The ray climbs 0.1 for each unit across, so it meets the right wall first, about 1.91 along.
    // The two walls would bounce it for ever; the last argument, 3, ends the list at three hits.
    struct Case {
        const char* name;
        bool left, right;
        std::vector<std::string> hits;
    } cases[] = {
        {"empty space", false, false, {}},
        {"bounce into nothing", false, true, {"R"}},
        // 3.8 to the far wall is out of reach of what is left after the first hit (4 - 1.9).
        {"between walls", true, true, {"R", "L", "R"}},
    };
    for (auto& c : cases) {
        Object* l = c.left ? Wall("L", {-2, 0}, {0.2f, 20}) : nullptr;
        Object* r = c.right ? Wall("R", {2, 0}, {0.2f, 20}) : nullptr;
        // Lets the new walls enter the physics world before the ray is cast. The step at the end
        // of the loop likewise clears them away before the next case.
        Steps(1);
        auto hits = PhysicHelper::RayCastWithRefection(physics(), {0, 0}, {2, 0.2f}, 4, 3);
        std::vector<std::string> names;
        for (auto& h : hits) names.push_back(h.object->name);
        EXPECT_EQ(names, c.hits) << c.name;
        // Even hits are on the right wall and odd ones on the left, because the ray sets out to
        // the right.
        for (size_t i = 0; i < hits.size(); ++i)
            EXPECT_NEAR(hits[i].point.x, i % 2 ? -1.9f : 1.9f, 1e-3) << c.name << " hit " << i;
        if (l) l->Destroy();
        if (r) r->Destroy();
        Steps(1);
    }
}

TEST_F(BouncingRay, KeepsTheAngleOfIncidence) {
    Wall("R", {2, 0}, {0.2f, 20});
    Wall("L", {-2, 0}, {0.2f, 20});
    Steps(1);
    auto hits = PhysicHelper::RayCastWithRefection(physics(), {0, 0}, {1, 0.5f}, 10, 2);
    ASSERT_EQ(hits.size(), 2u);
    // At slope 0.5 the ray rises 0.95 over the 1.9 to the right wall. The bounce turns only x
    // round, so crossing 3.8 to the left wall adds 1.9 and the second hit is at 2.85.
    EXPECT_NEAR(hits[0].point.y, 0.95f, 1e-3);
    EXPECT_NEAR(hits[1].point.y, 0.95f + 3.8f * 0.5f, 1e-3);
}

TEST(HealthUI, FillIsTheShareOfHealthClamped) {
    cp::StandardEngine engine;
    Object* o = engine.scene().CreateObject("bar");
    auto* ui = o->AddComponent<HealthUI>();
    ui->healthBar = o->AddComponent<Image>();
    // Too much health fills the bar to 1 and negative health empties it. A maximum of 0 must give
    // 0, where a plain 0 / 0 would give NaN.
    struct Case {
        float current, max, fill;
    } cases[] = {{150, 100, 1}, {-5, 100, 0}, {25, 100, 0.25f}, {0, 0, 0}};
    for (auto& c : cases) {
        ui->UpdateHealthBar(c.current, c.max);
        EXPECT_FLOAT_EQ(ui->healthBar->fillAmount, c.fill) << c.current << "/" << c.max;
    }
    ui->UpdateHealthBar(1, 3);  // the integer form divides as floats
    EXPECT_FLOAT_EQ(ui->healthBar->fillAmount, 1.0f / 3);
}

class GoalBanner : public OverlayFixture {
protected:
    // Built while the fixture is constructed, so canvasObject must already be set up by the base
    // class constructor.
    GoalPanel* panel = canvasObject->CreateChild("Goal")->AddComponent<GoalPanel>();
    Object& banner() { return panel->object(); }
};

TEST_F(GoalBanner, StartsHiddenWithItsOwnLook) {
    // The banner is hidden by a scale of zero, which is what the later tests look at to tell
    // hidden from shown.
    EXPECT_EQ(banner().LocalScale(), Vec2(0, 0));
    ASSERT_TRUE(panel->label);
    EXPECT_EQ(panel->label->text, "GOAL!");
    EXPECT_TRUE(panel->card);
}

TEST_F(GoalBanner, FacesTheSideThatScored) {
    // Calls are wrapped in functions because the middle banner comes from Show without an
    // argument.
    struct Case {
        const char* name;
        std::function<void()> show;
        Vec2 at;
        float degrees;
    } cases[] = {
        {"RIGHT", [&] { panel->Show(GoalPanel::Position::RIGHT); }, {400, 0}, 90},
        {"LEFT", [&] { panel->Show(GoalPanel::Position::LEFT); }, {-400, 0}, -90},
        {"middle", [&] { panel->Show(); }, {0, 0}, 0},
    };
    for (auto& c : cases) {
        // Place and rotation are set within Show itself; no frame is run before they are checked.
        c.show();
        EXPECT_EQ(banner().LocalPosition(), c.at) << c.name;
        EXPECT_FLOAT_EQ(banner().LocalRotation(), c.degrees) << c.name;
    }
}

// The checks bracket the timeline: part grown at 0.15 s, full size by 0.35 s, still full at 1.25 s
// and gone by 1.65 s.
TEST_F(GoalBanner, GrowsHoldsAndShrinks) {
    panel->Show();
    Seconds(0.15f);
    EXPECT_GT(banner().LocalScale().x, 0.05f);
    EXPECT_LT(banner().LocalScale().x, 0.95f);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(banner().LocalScale().x, 1);
    Seconds(0.9f);  // 1.25 s in: still held
    EXPECT_FLOAT_EQ(banner().LocalScale().x, 1);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(banner().LocalScale().x, 0);
}

TEST_F(GoalBanner, ShowingAgainRestartsFromNothing) {
    panel->Show(GoalPanel::Position::LEFT);
    Seconds(0.5f);
    ASSERT_FLOAT_EQ(banner().LocalScale().x, 1);
    // The second Show must drop the scale to zero at once and replace the running animation. Were
    // the first one still at work, its shrinking would disturb the full size expected at the end.
    panel->Show(GoalPanel::Position::LEFT);
    EXPECT_FLOAT_EQ(banner().LocalScale().x, 0);
    Frames(1);
    EXPECT_LT(banner().LocalScale().x, 0.2f);
    Seconds(1.1f);  // the first showing would have begun shrinking by now
    EXPECT_FLOAT_EQ(banner().LocalScale().x, 1);
}

TEST_F(GoalBanner, UnknownSideAndHide) {
    // A value outside the enum is ignored: the banner neither moves nor grows.
    panel->Show(GoalPanel::Position(7));
    Frames(5);
    EXPECT_EQ(banner().LocalScale(), Vec2(0, 0));
    EXPECT_EQ(banner().LocalPosition(), Vec2(0, 0));
    panel->Show(GoalPanel::Position::RIGHT);
    Seconds(0.4f);
    // Hide cuts the hold short. The check comes 0.9 s after Show, when a banner left alone would
    // still be at full size.
    panel->Hide();
    Seconds(0.5f);
    EXPECT_EQ(banner().LocalScale(), Vec2(0, 0));
}

// Each game's banner as it stands once grown at either side, next to the pause button.
TEST_F(GoalBanner, NoGamesBannerCoversThePauseButton) {
    int banners = 0;
    for (GAME_NAME game : GameRegistry::Games()) {
        Object* root = scene().Instantiate(GameRegistry::Info(game)->build);
        for (GoalPanel* goal : root->GetComponentsInChildren<GoalPanel>(true)) {
            ++banners;
            for (GoalPanel::Position side : {GoalPanel::Position::LEFT, GoalPanel::Position::RIGHT}) {
                goal->Show(side);
                // Show starts from scale zero, so full size is set by hand; otherwise the box
                // measured would be that of a banner not yet grown.
                goal->object().SetLocalScale(1);
                PauseButtonArea::Box box = PauseButtonArea::BoxOf(*goal->GetComponent<RectTransform>());
                EXPECT_FALSE(PauseButtonArea::Covers(box))
                    << GameNameText(game) << (side == GoalPanel::Position::LEFT ? " left" : " right") << ": x "
                    << box.lo.x << ".." << box.hi.x << ", y " << box.lo.y << ".." << box.hi.y;
            }
            goal->Hide();
        }
        root->Destroy();
        Frames(1);
    }
    // Without this count the test would also pass if no banner were found at all.
    EXPECT_GE(banners, 4) << "hockey, soccer, odd soccer and pinball have one";
}

class DamagePopup : public EngineFixture {
protected:
    // The text renderer goes on before the popup, whose text field the tests read.
    PopupDamage* Spawn(Vec2 at) {
        Object* o = scene().CreateObject("Popup");
        o->SetPosition(at);
        o->AddComponent<TextRenderer>();
        return o->AddComponent<PopupDamage>();
    }
};

TEST_F(DamagePopup, ShowsTheDamageOrTheText) {
    PopupDamage* p = Spawn({});
    // A number is shown as a loss with a minus sign, while a string is shown as given.
    p->Setup(12);
    EXPECT_EQ(p->text->text, "-12");
    p->Setup("MISS");
    EXPECT_EQ(p->text->text, "MISS");
}

TEST_F(DamagePopup, FliesOutSwellsVanishesAndGoes) {
    PopupDamage* p = Spawn({3, 1});
    // The handle turns false when the object is destroyed, so it can still be asked at the end,
    // when p must no longer be used.
    Handle<Object> o = &p->object();
    Frames(1);
    Seconds(0.2f);
    EXPECT_NEAR(o->LocalScale().x, 1.5f, 0.05f);
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(o->LocalScale().x, 1.5f);
    Vec2 landed = o->Position();
    // The landing spot is held to a range, at most 2 away on either axis, and the distance check
    // below rules out a popup that never moved.
    EXPECT_LE(std::abs(landed.x - 3), 2);
    EXPECT_LE(std::abs(landed.y - 1), 2);
    EXPECT_GT(Vec2::Distance(landed, {3, 1}), 0);
    Seconds(0.3f);
    // Shrinking to nothing does not end the popup: the invisible object stays where it landed and
    // is destroyed between roughly 4.75 and 5.05 s.
    EXPECT_FLOAT_EQ(o->LocalScale().x, 0);
    EXPECT_EQ(o->Position(), landed);
    Seconds(4.1f);  // 4.75 s in
    EXPECT_TRUE(o);
    Seconds(0.3f);
    EXPECT_FALSE(o);
}

class SpriteHelpers : public EngineFixture {};

TEST_F(SpriteHelpers, ShadowCopiesTheCasterJustBehindIt) {
    Object* tank = scene().CreateObject("Tank");
    tank->SetPosition({1, 2});
    tank->SetLocalRotation(30);
    auto* body = tank->AddComponent<ShapeRenderer>();
    body->SetShape(Shape::Circle(0.5f, Color::Hex(0x2F80ED)));
    body->sortingLayer = 2;
    body->order = 5;
    tank->AddComponent<SpriteShadow>();
    Frames(1);
    Object* shadow = tank->FindChild("Shadow");
    ASSERT_NE(shadow, nullptr);
    auto* r = shadow->GetComponent<ShapeRenderer>();
    EXPECT_EQ(r->sortingLayer, 2);
    // One below the caster's order of 5 in the same layer, so the shadow is drawn under its caster
    // but above anything of order 3 or less there.
    EXPECT_EQ(r->order, 4);
    EXPECT_EQ(r->color, Color(0, 0, 0, 70.0f / 255));
    EXPECT_FLOAT_EQ(shadow->Rotation(), 30);  // turns with the caster, so its outline matches

    tank->SetPosition({-3, 0});
    // Swapping the shape after the shadow exists shows that the picture is copied again later, not
    // just once at the start.
    body->SetShape(Shape::Rect({1, 1}, Color::White()));
    Frames(1);
    // The shadow lies 0.2 left of and 0.2 below the caster in world axes. The tank is still turned
    // by 30 degrees, so the offset does not turn with it.
    EXPECT_NEAR(shadow->Position().x, -3.2f, 1e-5);
    EXPECT_NEAR(shadow->Position().y, -0.2f, 1e-5);
    ASSERT_EQ(r->picture.shapes.size(), 1u);
    EXPECT_EQ(r->picture.shapes[0].kind, ShapeKind::RECT);
}

// Frames told apart by their circle's radius: frame i has radius i + 1; the resting picture is a rect.
class TextureAnimation : public EngineFixture {
protected:
    static constexpr float kFrame = 1.0f / 30;

    // The resting picture goes on an Image or a ShapeRenderer to match isUI, and is in place
    // before the animator is added. Looping is left at its default, which the tests below rely on
    // to wrap from frame 3 to frame 0.
    TextureAnimator* Animated(bool isUI) {
        Object* o = scene().CreateObject("Coin");
        Picture rest{Shape::Rect({1, 1}, Color::White())};
        if (isUI)
            o->AddComponent<Image>()->picture = rest;
        else
            o->AddComponent<ShapeRenderer>()->picture = rest;
        auto* a = o->AddComponent<TextureAnimator>();
        a->isUI = isUI;
        for (int i = 0; i < 4; ++i) a->frames.push_back(Picture{Shape::Circle(float(i + 1), Color::White())});
        return a;
    }
    // Reads whichever component the object carries and turns the radius back into a frame number:
    // radius 3 is frame "2".
    static std::string Shown(const TextureAnimator* a) {
        auto* img = a->GetComponent<Image>();
        const Picture& p = img ? img->picture : a->GetComponent<ShapeRenderer>()->picture;
        if (p.shapes[0].kind == ShapeKind::RECT) return "rest";
        return std::to_string(int(p.shapes[0].radius) - 1);
    }
    // What is shown after each of n frames of 1/30 s, repeats left out.
    std::vector<std::string> Play(const TextureAnimator* a, int n) {
        std::vector<std::string> seen;
        for (int i = 0; i < n; ++i) {
            Frames(1, kFrame);
            if (seen.empty() || seen.back() != Shown(a)) seen.push_back(Shown(a));
        }
        return seen;
    }
};

TEST_F(TextureAnimation, OnceThroughSkipsTheFirstFrameAndPlaysAgainWhenSwitchedOn) {
    for (bool isUI : {false, true}) {
        TextureAnimator* a = Animated(isUI);
        a->loop = false;
        // The first step already moves on from frame 0, so "1" is seen first. After frame 3 the
        // resting picture returns and the remaining steps of the 8 add nothing, as repeats are
        // dropped.
        std::vector<std::string> once{"1", "2", "3", "rest"};
        EXPECT_EQ(Play(a, 8), once) << "isUI " << isUI;
        EXPECT_FALSE(a->enable);
        // The finished run has cleared enable; switching the object off and on is enough to set it
        // going again.
        a->object().SetActive(false);
        a->object().SetActive(true);
        EXPECT_EQ(Play(a, 8), once) << "isUI " << isUI << ", again";
        a->object().Destroy();
    }
}

TEST_F(TextureAnimation, OneFramePerStepAtTheFrameRate) {
    TextureAnimator* a = Animated(false);
    std::vector<std::string> seen;
    for (int i = 0; i < 6; ++i) {
        Frames(1, kFrame);
        seen.push_back(Shown(a));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "3", "0", "1", "2"}));
    a->framesPerSecond = 10;  // three of our frames per step now
    // At 10 frames a second a step takes 0.1 s, or three frames of 1/30 s, so "2" survives two of
    // them and gives way on the third.
    Frames(2, kFrame);
    EXPECT_EQ(Shown(a), "2");
    Frames(1, kFrame);
    EXPECT_EQ(Shown(a), "3");
}

TEST_F(TextureAnimation, SwitchedOffShowsTheRestingPicture) {
    TextureAnimator* a = Animated(false);
    Frames(2, kFrame);
    a->enable = false;
    Frames(1, kFrame);
    EXPECT_EQ(Shown(a), "rest");
    // The position is reset as well as the picture, so switching on again starts from the
    // beginning and shows "1" next.
    EXPECT_EQ(a->currentFrame, 0);
    a->SetTimerMax(1);  // overridden by the frame rate at the next step
    a->enable = true;
    Frames(1, kFrame);
    EXPECT_EQ(Shown(a), "1");
}

class Spinning : public PhysicsFixture {};

// The same default speed of 20 is read in two ways: as turns a minute without a body, 20 * 360 /
// 60 = 120 degrees in a second, and as degrees a second with one.
TEST_F(Spinning, TurnsTheObjectOrSpinsItsBody) {
    Object* plain = scene().CreateObject("Fan");
    plain->AddComponent<Rotator>();
    Object* wheel = Ball("Wheel", {0, 0}, 0.5f, BodyType::KINEMATIC);
    auto* wheelSpin = wheel->AddComponent<Rotator>();
    Steps(50);  // 1 s
    EXPECT_NEAR(plain->LocalRotation(), 120, 1e-2);  // 20 turns a minute
    EXPECT_NEAR(Body(wheel).AngularVelocity(), 20, 1e-3);
    EXPECT_NEAR(wheel->Rotation(), 20, 1);

    // Switching the component off must clear the body's angular velocity, or physics would go on
    // turning the wheel by itself.
    wheelSpin->SetEnabled(false);
    EXPECT_FLOAT_EQ(Body(wheel).AngularVelocity(), 0);
    float stopped = wheel->Rotation();
    Steps(10);
    EXPECT_NEAR(wheel->Rotation(), stopped, 1e-3);
}

// An effect whose burst sits on a child, as most effects are built.
class ParticleCleanup : public EngineFixture {
protected:
    // Builds the same effect either through the pool or directly in the scene. The template
    // captures the flags by value, so it does not depend on this call's locals.
    Object* Effect(bool pooled, bool onlyDeactivate, bool withBurst = true, bool looping = false) {
        Template t = [=](Object& root) {
            if (withBurst) root.CreateChild("Sparks")->AddComponent<ParticleBurst>()->loop = looping;
            root.AddComponent<AutoDestroyParticle>()->OnlyDeactivate = onlyDeactivate;
        };
        return pooled ? scene().pool().Get("Sparks", t, nullptr, {}, 0) : scene().Instantiate(t);
    }
};

TEST_F(ParticleCleanup, PutsTheEffectAwayOnceTheBurstIsOver) {
    // OnlyDeactivate wins over pooling: with both set the effect is switched off but not handed
    // back. A pooled effect without it returns to the pool, and a plain one is destroyed.
    enum Outcome { POOLED, OFF, DESTROYED };
    struct Case {
        bool pooled, onlyDeactivate;
        Outcome outcome;
    } cases[] = {{true, false, POOLED}, {false, false, DESTROYED}, {true, true, OFF}, {false, true, OFF}};
    for (auto& c : cases) {
        Handle<Object> fx = Effect(c.pooled, c.onlyDeactivate);
        // Counted after the effect was taken out, so a rise of one can only mean that it was given
        // back.
        size_t freeBefore = scene().pool().FreeCount("Sparks");
        Seconds(0.45f);  // the burst is over, the first look is still to come
        ASSERT_TRUE(fx);
        EXPECT_TRUE(fx->ActiveSelf());
        Seconds(0.1f);
        std::string name = std::string(c.pooled ? "pooled" : "plain") + (c.onlyDeactivate ? ", only off" : "");
        EXPECT_EQ(!fx, c.outcome == DESTROYED) << name;
        if (fx) {
            EXPECT_FALSE(fx->ActiveSelf()) << name;
        }
        EXPECT_EQ(scene().pool().FreeCount("Sparks"), freeBefore + (c.outcome == POOLED)) << name;
        // Removes effects that were merely put away, so the next pooled case does not get one
        // built with other flags.
        if (fx) fx->Destroy();
        Frames(1);
    }
}

TEST_F(ParticleCleanup, StaysWhileParticlesLiveOrWhenThereAreNone) {
    Handle<Object> looping = Effect(false, false, true, true);
    // With no burst to wait for, the cleanup leaves the effect alone instead of taking it as
    // finished.
    Handle<Object> bare = Effect(false, false, false);
    Seconds(3);
    ASSERT_TRUE(looping);
    EXPECT_TRUE(looping->ActiveSelf());
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->ActiveSelf());
    // Once stopped, the loop makes no new particles; when the last ones have gone, the cleanup
    // destroys this unpooled effect.
    looping->GetComponentInChildren<ParticleBurst>()->Stop();
    Seconds(1);
    EXPECT_FALSE(looping);
}

// Draws nothing but reports whatever screen size the test sets, so the shape can change between
// frames.
class SizedOutput : public NullRenderBackend {
public:
    Vec2 size;
    Vec2 OutputSize() const override { return size; }
};

TEST_F(SpriteHelpers, CameraFollowsTheScreensShape) {
    auto owned = std::make_unique<SizedOutput>();
    // The engine takes ownership below; this plain pointer is kept to change the size and is good
    // only while the engine holds the backend.
    SizedOutput* output = owned.get();
    engine.SetRender(std::move(owned));
    auto* tall = scene().CreateObject("Portrait")->AddComponent<Camera>();
    auto* wide = scene().CreateObject("Landscape")->AddComponent<Camera>();
    auto* rc = scene().CreateObject("Cameras")->AddComponent<ResponsiveCamera>();
    rc->PortraitCamera = tall;
    rc->LandscapeCamera = wide;
    // The square screen marks the boundary: equal sides count as portrait. After one frame exactly
    // one camera is on, and the scene must name that one as its main camera.
    struct Case {
        Vec2 screen;
        bool portrait;
    } cases[] = {{{1080, 1920}, true}, {{1920, 1080}, false}, {{1000, 1000}, true}, {{2340, 1080}, false}};
    for (auto& c : cases) {
        output->size = c.screen;
        Frames(1);
        Camera* on = c.portrait ? tall : wide;
        Camera* off = c.portrait ? wide : tall;
        EXPECT_TRUE(on->enabled()) << c.screen.x << "x" << c.screen.y;
        EXPECT_FALSE(off->enabled()) << c.screen.x << "x" << c.screen.y;
        EXPECT_EQ(scene().MainCamera(), on) << c.screen.x << "x" << c.screen.y;
    }
}
