/*
 * Walks one running overlay through its panels and fails when a picture comes out blank or nearly
 * so. A table pairs each picture name with a function that brings the overlay into the state to
 * draw. The test runs each function, then renders the scene offscreen at two sizes and counts the
 * colours in a sample of the smaller picture. The overlay is not restarted between pictures, so
 * each one starts from what the earlier ones left behind and the table order matters.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "MainOverlayFixture.h"
#include "panels/HomeMenuPanel.h"
#include "panels/RateUsPanel.h"
#include "platform/overlay/OverlayRenderer.h"
#include "platform/draw/WorldRenderer.h"
#include "platform/sdl/SdlFontService.h"
#include "platform/sdl/SdlRenderBackend.h"

using namespace cp;

namespace {

// Draws every panel in software as a player would see it. With CP_PANEL_SHOTS
// set to a folder, each picture is also written there (at 1280x720 and 1920x1080).
class PanelPictures : public MainOverlayFixture {
protected:
    // The stage function only brings the overlay to the wanted moment and draws nothing itself.
    // The name becomes the start of the file name and the label of a failed check.
    struct Shot {
        std::string name;
        std::function<void()> stage;
    };

    void SetUp() override {
        MainOverlayFixture::SetUp();
        // Whatever the base fixture listed is replaced by every value from 0 to kGameCount - 1.
        // The cast needs GAME_NAME to number its games from 0 without gaps.
        games.clear();
        for (int i = 0; i < kGameCount; ++i) games.push_back(GAME_NAME(i));
        Start();
        ui->HidePrivacyPolicyPanel();
        Settle();
    }

    // Draws the scene at each size; returns how many distinct colours the smaller picture holds.
    size_t Render(const std::string& name) {
        // A null pointer here means the variable is not set: the pictures are still drawn and
        // counted, but none is saved.
        const char* dir = std::getenv("CP_PANEL_SHOTS");
        size_t colours = 0;
        // The smaller size has to come first, because the colours are counted on the first picture
        // that yields any.
        for (Vec2 size : {Vec2{1280, 720}, Vec2{1920, 1080}}) {
            auto backend = SdlRenderBackend::Offscreen(int(size.x), int(size.y));
            // Without an offscreen backend the result is 0 colours, which fails the caller's check
            // instead of skipping it.
            if (!backend) return 0;
            SdlFontService fonts(*backend);
            WorldRenderer renderer(*backend, &fonts);
            renderer.SetOverlay(OverlayRenderer::Draw);
            renderer.Draw(scene());
            if (dir)
                backend->SaveScreenshot(std::string(dir) + "/" + name + "_" + std::to_string(int(size.x)) + ".png");
            // Once the first size has given a count, the second is only drawn and, if asked for,
            // saved.
            if (colours) continue;
            std::vector<uint8_t> px;
            int w = 0, h = 0;
            backend->ReadPixels(px, w, h);
            std::set<uint32_t> seen;
            // Pixels are read as four bytes each and every seventh is looked at, about 131,000 of
            // the 921,600 at 1280x720. As 1280 is not a multiple of 7, the sampled columns shift
            // from row to row, so upright stripes are not missed. The fourth byte is ignored, and
            // an empty buffer gives 0 colours.
            for (size_t i = 0; i + 3 < px.size(); i += 4 * 7) seen.insert(px[i] << 16 | px[i + 1] << 8 | px[i + 2]);
            colours = seen.size();
        }
        return colours;
    }
};

}  // namespace

TEST_F(PanelPictures, EveryPanelDrawsSomethingWorthLookingAt) {
    using P = UIMaster::PANEL;
    // The panel is captured by value because the returned function runs long after this call has
    // ended.
    auto show = [this](P p) {
        return [this, p] {
            ui->ShowPanel(p);
            Settle();
        };
    };
    // Keep the order when adding a picture. For example, "maintenance" closes the dialog that
    // "privacy" opened, and "winners" resumes the games that "pausing" stopped.
    const Shot shots[] = {
        {"home", [this] { Seconds(2.6f); }},
        {"privacy", [this] { ui->ShowPrivacyPolicyPanel(); Settle(); }},
        {"maintenance", [this] {
             ui->HidePrivacyPolicyPanel();
             auto* home = PanelComponent<HomeMenuPanel>(P::HOME_MENU);
             for (int i = 0; i < 6; ++i) home->OnHiddenButtonPressed();
             Settle();
         }},
        {"player_mode", show(P::PLAYER_MODE)},
        {"bots", [this] {
             gm->playerMode = GameMaster::PLAYER_MODE::TWO_PLAYER;
             ui->ShowPanel(P::AI_CONFIG);
             Seconds(0.6f);
         }},
        {"tournament_length", show(P::TOTAL_GAME_TOURNAMENT)},
        {"game_selection", [this] {
             ui->totalGameWillPlay = 5;
             ui->ShowPanel(P::GAME_SELECTION);
             Settle();
             Press(ui->gameSelectionPanelTrans->FindDescendant("PONG")->GetComponent<Button>());
             Press(ui->gameSelectionPanelTrans->FindDescendant("CAT_JUMP")->GetComponent<Button>());
             Press(ui->gameSelectionPanelTrans->FindDescendant("PONG")->GetComponent<Button>());
             Seconds(0.6f);
         }},
        {"trophies", [this] {
             gm->receivedTrophyList_OnePlayerMode = {GameMaster::TROPHY::EASY_3, GameMaster::TROPHY::MEDIUM_5};
             ui->ShowPanel(P::TROPHY_SELECTION);
             Settle();
         }},
        {"more_games", show(P::SINGLE_GAME)},
        {"settings", show(P::SETTING)},
        {"information", show(P::INFOMATION)},
        {"rate_us", [this] {
             ui->ShowPanel(P::HOME_MENU);
             ui->ShowRateUsPanel();
             Seconds(0.8f);
             ui->rateUsPanelTrans->GetComponent<RateUsPanel>()->ChooseStars(4);
             Seconds(0.5f);
         }},
        {"pause_control", [this] {
             ui->ShowPanel(P::PAUSE_CONTROL);
             ui->SetPauseControlButtonPosition(1);
             Settle();
         }},
        {"pausing", [this] {
             gm->PauseGames();
             ui->ShowPanel(P::PAUSING);
             Frames(30);
         }},
        {"winners", [this] {
             // Undoes PauseGames() from the picture before, so the remaining pictures do not run
             // on paused games.
             gm->ResumeGames();
             ui->HideAllPanel();
             ui->ShowWinners({PLAYER::RED, PLAYER::BLUE});
             Seconds(0.62f);
         }},
        {"tie", [this] {
             ui->ShowPanel(P::TIE);
             Seconds(0.7f);
         }},
        {"plus_score", [this] {
             gm->gameMode = GameMaster::GAME_MODE::TOURNAMENT;
             gm->playerMode = GameMaster::PLAYER_MODE::FOUR_PLAYER;
             // These are the totals before the round. ShowScores() adds the round's points to them
             // on the badges, so blue goes from 4 to 6 while red, with 0 points, stays at 7.
             gm->tournamentScores[PLAYER::BLUE] = 4;
             gm->tournamentScores[PLAYER::RED] = 7;
             ui->ShowScores({{PLAYER::BLUE, 2}, {PLAYER::RED, 0}, {PLAYER::YELLOW, 2}, {PLAYER::GREEN, 0}}, nullptr);
             Seconds(6.0f + 1.3f);
         }},
        {"champion", [this] {
             using R = GameMaster::TOURNAMENT_RANKING;
             ui->HideAllPanel();
             ui->ShowTrophys({{PLAYER::BLUE, R::FIRST}, {PLAYER::RED, R::SECOND}, {PLAYER::YELLOW, R::THIRD},
                              {PLAYER::GREEN, R::FOURTH}});
             Seconds(3.6f);
         }},
        {"end_match", [this] {
             ui->ShowPanel(P::END_MATCH);
             Seconds(2);
         }},
        {"force_end_round", show(P::FORCE_END_ROUND)},
        {"notice", [this] {
             ui->ShowPanel(P::INFOMATION);
             // Calls the device's notice callback directly, so the toast appears over the
             // information panel without the clipboard being used.
             engine.device().onNotice("Copied to the clipboard: paste it to a friend");
             Settle();
         }},
    };
    // A picture needs at least 21 different sampled colours, which an empty or one-coloured screen
    // cannot reach. EXPECT rather than ASSERT lets the later pictures be drawn and saved even
    // after one fails.
    for (const Shot& shot : shots) {
        shot.stage();
        EXPECT_GT(Render(shot.name), 20u) << shot.name;
    }
}
