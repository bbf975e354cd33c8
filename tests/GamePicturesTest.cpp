/*
 * Plays Pong and four-player hockey into the middle of a round, draws a single frame off screen
 * and checks colours at points worked out from the live game objects. The fixture builds the
 * backend, fonts and world renderer; Draw then fills the pixel buffer that AtWorld and AtOverlay
 * read, so a test must draw before it samples. No frame runs between drawing and sampling, so
 * object positions still match the picture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "PartyGameFixture.h"
#include "games/hockey4/Hockey4GameMaster.h"
#include "games/hockey4/Hockey4Template.h"
#include "games/hockey4/Hockey4_PaddleTouchpad.h"
#include "games/pong/PongGameMaster.h"
#include "games/pong/PongPaddle.h"
#include "games/pong/PongTemplate.h"
#include "platform/overlay/OverlayRenderer.h"
#include "platform/physics/Rigidbody.h"
#include "platform/base/SeatStyle.h"
#include "platform/draw/WorldRenderer.h"
#include "platform/sdl/SdlFontService.h"
#include "platform/sdl/SdlRenderBackend.h"

using namespace cp;
using PM = GameMaster::PLAYER_MODE;
using DL = GameMaster::DIFFICULTY_LEVEL;

namespace {

struct Rgb {
    int r, g, b;
};

// How far a pixel is from a colour, summed over the channels (0..765).
int Distance(Rgb p, Color c) {
    // Colour channels run from 0 to 1 and are scaled and truncated to match the bytes, so 0.5
    // becomes 127.
    return std::abs(p.r - int(c.r * 255)) + std::abs(p.g - int(c.g * 255)) + std::abs(p.b - int(c.b * 255));
}

}  // namespace

// A game drawn mid-round in software at 1920 x 1080, so world and overlay
// pixels can be checked. With CP_GAME_PNG_DIR set, each picture is also
// written there to look at.
class GamePicturesTest : public PartyGameFixture {
protected:
    explicit GamePicturesTest(GAME_NAME game, Template build) : PartyGameFixture(game, std::move(build)) {}

    // Fonts are built on the backend, and the world renderer on both, so these are created in this
    // order and TearDown resets them in reverse.
    std::unique_ptr<SdlRenderBackend> backend;
    std::unique_ptr<SdlFontService> fonts;
    std::unique_ptr<WorldRenderer> world;
    // Four bytes a pixel, row after row without padding, the first three being red, green and
    // blue. ReadPixels sets the buffer together with width and height.
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;

    void SetUp() override {
        PartyGameFixture::SetUp();
        backend = SdlRenderBackend::Offscreen(1920, 1080);
        ASSERT_TRUE(backend);
        fonts = std::make_unique<SdlFontService>(*backend);
        world = std::make_unique<WorldRenderer>(*backend, fonts.get());
        world->SetOverlay(OverlayRenderer::Draw);
    }
    void TearDown() override {
        world.reset();
        fonts.reset();
        backend.reset();
        PartyGameFixture::TearDown();
    }

    void Draw(const std::string& name) {
        world->Draw(scene());
        if (const char* dir = std::getenv("CP_GAME_PNG_DIR")) {
            EXPECT_TRUE(backend->SaveScreenshot(std::string(dir) + "/" + name + ".png"));
        }
        // The frame is read back before EndFrame closes it, and the copy in pixels stays usable
        // for the checks that follow.
        ASSERT_TRUE(backend->ReadPixels(pixels, width, height));
        backend->EndFrame();
    }
    Rgb AtOverlay(Vec2 overlay) const {
        Vec2 px = world->viewport().OverlayToPixel().Apply(overlay);
        // Fractions are cut to a whole pixel. At a width of 1920, pixel (10, 2) starts at byte (2
        // * 1920 + 10) * 4 = 15400. The point must lie inside the picture, as nothing here checks
        // the index.
        const uint8_t* p = &pixels[(size_t(px.y) * size_t(width) + size_t(px.x)) * 4];
        return {p[0], p[1], p[2]};
    }
    // World units are 108 overlay units at the game's camera.
    Rgb AtWorld(Vec2 world) const { return AtOverlay(world * 108.0f); }
};

class PongPicturesTest : public GamePicturesTest {
protected:
    PongPicturesTest() : GamePicturesTest(GAME_NAME::PONG, BuildPongTemplate) {}
};

TEST_F(PongPicturesTest, MidRound) {
    scene().CreateObject("Main Camera")->AddComponent<Camera>();
    Seats(PM::ONE_PLAYER, 3, DL::MEDIUM);
    Create();
    Seconds(2.2f + 12);
    PongGameMaster* game = PongGameMaster::Instance;
    // Collects afresh on every call and skips emptied handles, so balls that have gone are not
    // counted or sampled.
    auto live = [game] {
        std::vector<Object*> balls;
        for (auto& b : game->ballList)
            if (b) balls.push_back(b.Get());
        return balls;
    };
    // Advances frame by frame, at most 2700 times, and stops as soon as two balls are in play.
    for (int i = 0; i < 45 * 60 && live().size() < 2; ++i) Frames(1);
    ASSERT_GE(live().size(), 2u);
    Draw("pong");
    for (Object* ball : live()) {
        Rgb p = AtWorld(ball->Position());
        // 600 of 765 is an average of 200 a channel, which a pure colour with two full channels
        // (510) cannot reach.
        EXPECT_GT(p.r + p.g + p.b, 600) << "balls are the brightest things on the table";
    }
    for (PLAYER p : kAllPlayers) {
        PongPaddle* paddle = game->PaddleOf(p);
        // Halfway out along the paddle, clear of its mark.
        Vec2 at = paddle->object().Position() + (paddle->isVertical ? Vec2{0, 0.45f} : Vec2{0.45f, 0});
        EXPECT_LT(Distance(AtWorld(at), SeatStyle::Of(int(p)).color), 200) << PlayerName(p);
    }
}

class Hockey4PicturesTest : public GamePicturesTest {
protected:
    Hockey4PicturesTest() : GamePicturesTest(GAME_NAME::HOCKEY_4, BuildHockey4Template) {}
};

// Four people, each on their keys: every pad, score and mallet on show.
TEST_F(Hockey4PicturesTest, MidRound) {
    scene().CreateObject("Main Camera")->AddComponent<Camera>();
    Seats(PM::FOUR_PLAYER, 0);
    Create();
    Seconds(2.3f);
    Hockey4GameMaster* game = Hockey4GameMaster::Instance;
    game->buckTrans->GetComponent<Rigidbody>()->SetVelocity({3, 1.5f});
    for (const char* key : {"W", "Left", "G", "I"}) Key(key, true);
    Seconds(0.6f);
    Draw("hockey4");
    for (PLAYER p : kAllPlayers) {
        // The mallet's object is taken only when it has a body; otherwise the null pointer ends
        // the test at the next line.
        Object* mallet = game->PaddleOf(p)->Body() ? &game->PaddleOf(p)->object() : nullptr;
        ASSERT_NE(mallet, nullptr);
        // The rim of the mallet, outside its dome and mark.
        Vec2 rim = mallet->Position() + Vec2{0.43f, 0};
        EXPECT_LT(Distance(AtWorld(rim), SeatStyle::Of(int(p)).color), 200) << PlayerName(p);
    }
    Rgb puck = AtWorld(game->buckTrans->Position() + Vec2{0.2f, 0});
    EXPECT_GT(puck.r + puck.g + puck.b, 600) << "the puck is the brightest thing on the table";
}
