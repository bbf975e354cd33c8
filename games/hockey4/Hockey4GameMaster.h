#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "games/ballcore/PairGameMaster.h"
#include "games/common/PartyGame.h"
#include "platform/core/Object.h"

namespace cp {

class Hockey4_Buck;
class Hockey4_PaddleTouchpad;
class TouchPad;

// Air hockey for two pairs: BLUE with YELLOW on the right half against RED
// with GREEN on the left. A goal scores for both seats of the pair; after
// `roundTime` seconds the counts are the round's scores.
class Hockey4GameMaster : public PartyGame<Hockey4GameMaster, PairGameMaster> {
public:
    static constexpr const char* GAME_NAME = "Hockey4Game";
    static constexpr int32_t kBlueTeam = 0;
    static constexpr int32_t kRedTeam = 1;
    static constexpr float kMusicVolume = 0.5f;
    static constexpr float kHomeAfterGoal = 3;
    static constexpr float kServeAfterGoal = 4;

    // By seat: the mallet and where it starts.
    std::array<Handle<Object>, 4> playerTrans;
    std::array<Handle<Object>, 4> playerPoints;
    Handle<Object> buckTrans;
    std::vector<Handle<Hockey4_PaddleTouchpad>> livePlayers;

    Hockey4GameMaster() { musicVolume = kMusicVolume; }

    void ResetBall();
    void StopPlayers();
    // 0: the BLUE pair scores, 1: the RED pair.
    void IncreaseScore(int32_t team);

    Hockey4_PaddleTouchpad* PaddleOf(PLAYER p) const;
    Hockey4_Buck* Buck() const;
    Label* ScoreTextOf(PLAYER p) const { return SeatOf(p).scoreText.Get(); }
    TouchPad* TouchpadOf(PLAYER p) const;

protected:
    void HideField() override;
    void SetUpGame() override;
    void ResetField() override;
    void CreatePlayer(PLAYER p) override;
    void OnPlay() override;
    void OnStop() override;

private:
    void ServeAgain();
};

}  // namespace cp
