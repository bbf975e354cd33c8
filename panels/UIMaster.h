#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "match/GameMaster.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "services/DelayExecuter.h"

namespace cp {

class Camera;

// Owns the overlay's panels: shows one at a time with or without the backdrop,
// and runs the displays the driver needs at a round's end.
class UIMaster : public Component {
public:
    // Values run from 0 to 19 without gaps, because HideAllPanel turns each number below
    // kPanelCount into a PANEL.
    enum class PANEL : int32_t {
        PAUSE_CONTROL = 0, HOME_MENU = 1, SETTING = 2, PLAYER_MODE = 3, RATE_US = 4, INFOMATION = 5, PRIVACY = 6,
        TOTAL_GAME_TOURNAMENT = 7, GAME_SELECTION = 8, SINGLE_GAME = 9, TROPHY_SELECTION = 10, FORCE_END_ROUND = 11,
        PLUS_SCORE = 12, CHAMPION = 13, PAUSING = 14, WINNER = 15, TIE = 16, END_MATCH = 17, BEST_SCORE = 18,
        AI_CONFIG = 19,
    };
    // Must stay one above the highest PANEL value, or the last panels would not be hidden.
    static constexpr int kPanelCount = 20;

    // Null until Awake and again after destruction, so users test it first.
    static inline UIMaster* Instance = nullptr;

    Handle<Camera> uiCamera;
    Handle<Object> backgroundPanelTrans;
    Handle<Object> pauseControlPanelTrans, homeMenuPanelTrans, settingPanelTrans, playerModePanelTrans,
        rateUsPanelTrans, informationPanelTrans, privacyPanelTrans, totalGameTournamentPanelTrans,
        gameSelectionPanelTrans, singleGamePanelTrans, forceEndRoundPanelTrans, trophySelectionPanelTrans,
        winnerPanelTrans, drawPanelTrans, endMatchPanelTrans, plusScorePanelTrans, championPanelTrans,
        pausingPanelTrans, bestScorePanelTrans, aiConfigPanelTrans;
    // Set by the tournament panel to 3, 5 or 7 before game selection opens; 1 until then.
    int32_t totalGameWillPlay = 1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The panels follow what the driver announces; the scene's builder links the two.
    void Follow(GameMaster& driver);

    void HideAllPanel();
    void ShowPanel(PANEL panel);
    void HidePanel(PANEL panel);
    void ShowWinners(const std::vector<PLAYER>& winners);
    // The end of a flash match, saying how it ended.
    void ShowEndMatch(const std::string& resultLine);
    void ShowScores(const PlayerScoreList& plusScores, std::function<void()> callback);
    // `totals`: each seat's tournament points; `cupLine`: what the tournament won (a cup, or its champions).
    void ShowTrophys(const GameMaster::RankingDict& rankingDict, const PlayerScoreList& totals = {},
                     const std::string& cupLine = "");
    void SetPauseControlButtonPosition(int32_t pos);
    void ShowPrivacyPolicyPanel() { SetOn(privacyPanelTrans, true); }
    void HidePrivacyPolicyPanel() { SetOn(privacyPanelTrans, false); }
    void ShowRateUsPanel();
    void HideRateUsPanel() { SetOn(rateUsPanelTrans, false); }
    void HideBackgroundPanel() { SetOn(backgroundPanelTrans, false); }
    void HidePauseControlPanel() { SetOn(pauseControlPanelTrans, false); }
    Camera* GetUICamera() const { return uiCamera.Get(); }
    void ShowClickEffect(Object* target);
    void AnimateZoomInOut(Object* target, int32_t loop);

    // The panel object a member switches (none for RATE_US and PRIVACY, which have operations of their own).
    Object* PanelOf(PANEL panel) const;
    // Tells only whether the panel's own object is switched on; RATE_US and PRIVACY always give
    // false.
    bool IsShown(PANEL panel) const;
    static bool HasBackdrop(PANEL panel);

private:
    RoundUi MakeRoundUi();
    void OnDriverStarted();
    void ShowPrivacyDialog(bool wanted);
    void ShowRoundResult(const std::vector<PLAYER>& winners, bool tie);
    void ShowPlusScores(const PlayerScoreList& plusScores, const std::function<void()>& then);
    void OnMatchLeft();
    static void MoveCurtain(bool close, float seconds);

    static void SetOn(const Handle<Object>& panel, bool on);
    Routine PlusScoreSequence(PlayerScoreList plusScores, std::function<void()> callback);
    Routine ZoomInOut(Handle<Object> target, int32_t loop);

    DelayExecuter delayExecuter{this};
    RoutineId plusScores_ = 0;
};

}  // namespace cp
