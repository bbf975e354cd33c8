#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "app/EscapeKey.h"
#include "platform/input/QueuedInputBackend.h"

using namespace cp;
using PANEL = UIMaster::PANEL;

class EscapeKeyTest : public MatchFixture {
protected:
    void Press() {
        auto& in = static_cast<QueuedInputBackend&>(engine.input());
        InputEvent e;
        e.type = InputEvent::Type::KEY_DOWN;
        e.key = "Escape";
        in.Inject(e);
        Frames(1);
        e.type = InputEvent::Type::KEY_UP;
        in.Inject(e);
        Frames(1);
    }
};

TEST_F(EscapeKeyTest, PausesResumesAndGoesHome) {
    Frames(1);
    gm->gameMode = GameMaster::GAME_MODE::FLASH;
    gm->totalBOTs = 1;
    gm->SetGameListToPlay({GAME_NAME::PONG});
    Seconds(1.5f);
    ui->ShowPanel(PANEL::PAUSE_CONTROL);
    Press();
    EXPECT_TRUE(Shown(PANEL::PAUSING));
    EXPECT_EQ(scene().clock().timeScale, 0);
    Press();
    EXPECT_TRUE(Shown(PANEL::PAUSE_CONTROL));
    EXPECT_EQ(scene().clock().timeScale, 1);
    gm->EndGames();
    ui->ShowPanel(PANEL::SETTING);
    Frames(1);
    Press();
    EXPECT_TRUE(Shown(PANEL::HOME_MENU));
}
