/*
 * Tests two sound players side by side: the menu's AudioMaster and a game's own AudioManager,
 * which looks clips up in a table. Results are read from the recorded audio output and from the
 * child objects that carry playing sounds.
 */
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "services/AudioManager.h"

using namespace cp;

class AudioPlayersTest : public MatchFixture {
protected:
    AudioManager* game = nullptr;
    void SetUp() override {
        MatchFixture::SetUp();
        Frames(1);
        game = scene().CreateObject("Game")->AddComponent<AudioManager>();
        game->clips = {{"music", "music"}, {"go", "go"}};
    }
    // Adds up the children of both players; the names keep them apart, with "Sound" under the
    // menu's and "PlayOneShot" under the game's.
    size_t Emitters(const char* name) const {
        size_t n = 0;
        for (Object* o : AudioMaster::Instance->object().Children()) n += o->name == name ? 1 : 0;
        for (Object* o : game->object().Children()) n += o->name == name ? 1 : 0;
        return n;
    }
};

TEST_F(AudioPlayersTest, MenuSoundsObeyTheSoundSwitch) {
    gm->SetEnableSound(false);
    AudioMaster::Instance->PlaySound("click");
    EXPECT_EQ(audio().CountPlayed("click"), 0);
    EXPECT_EQ(Emitters("Sound"), 0u);
    gm->SetEnableSound(true);
    AudioMaster::Instance->PlaySound("click", 1.2f, 0.5f);
    ASSERT_EQ(audio().CountPlayed("click"), 1);
    EXPECT_FLOAT_EQ(audio().played.back().pitch, 1.2f);
    EXPECT_EQ(Emitters("Sound"), 1u);
    Seconds(1);  // the emitter goes once its sound has played
    EXPECT_EQ(Emitters("Sound"), 0u);
}

// An emitter is still made for an unknown name, but with nothing to play it is gone a frame later.
// PlaySound logs nothing about it; asking for the clip directly does.
TEST_F(AudioPlayersTest, GameSoundMissingFromTableIsSilentAndGoesAtOnce) {
    logLines.clear();
    game->PlaySound("nope");
    EXPECT_EQ(Emitters("PlayOneShot"), 1u);
    EXPECT_TRUE(audio().played.empty());
    Frames(1);
    EXPECT_EQ(Emitters("PlayOneShot"), 0u);
    EXPECT_TRUE(logLines.empty());
    EXPECT_FALSE(game->GetAudioClip("nope"));
    EXPECT_EQ(logLines, std::vector<std::string>{"Clip nope not found!"});
}

// Half of the one-second fade towards 0.4 gives 0.2. In the second run 0.25 s reaches about 0.1,
// and half of the fade-out leaves 0.05.
TEST_F(AudioPlayersTest, MusicFadesInAndOutOverOneSecond) {
    game->PlayMusic("music", 0.4f);
    EXPECT_EQ(audio().music, "music");
    Seconds(0.5f);
    EXPECT_NEAR(audio().musicVolume, 0.2f, 0.02f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(audio().musicVolume, 0.4f);

    game->PlayMusic("music", 0.4f);  // a game restarts its music and fades in again
    Seconds(0.25f);
    game->StopMusic();  // the fade-out starts from the volume reached so far
    Seconds(0.5f);
    EXPECT_NEAR(audio().musicVolume, 0.05f, 0.02f);
    Seconds(0.6f);
    EXPECT_EQ(audio().music, "");
    EXPECT_FALSE(game->IsMusicPlaying());
}

TEST_F(AudioPlayersTest, MenuMusicIsNotRestartedAndStaysOffWhenSwitchedOff) {
    ASSERT_TRUE(AudioMaster::Instance->IsMusicPlaying());
    Seconds(2);
    // Since this track is already playing, the call changes nothing, not even the volume, which
    // stays at 0.4 instead of 0.5.
    AudioMaster::Instance->PlayMusic("menu_music", 0.5f);
    EXPECT_FLOAT_EQ(AudioMaster::Instance->musicVolume, 0.4f);
    AudioMaster::Instance->StopMusic();
    // Outlasts the fade-out, so the old track cannot be mistaken for a new one below.
    Seconds(1.1f);
    gm->SetEnableMusic(false);
    AudioMaster::Instance->PlayMusic("menu_music", 1);
    EXPECT_EQ(audio().music, "");
}

TEST_F(AudioPlayersTest, MusicOfADestroyedGameStops) {
    game->PlayMusic("music", 0.4f);
    Seconds(0.3f);
    game->object().Destroy();
    // Much shorter than a fade-out, so the music must be cut with its owner.
    Seconds(0.1f);
    EXPECT_EQ(audio().music, "");
}
