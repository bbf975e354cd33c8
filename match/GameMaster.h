#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "match/GameName.h"
#include "match/Player.h"
#include "match/PlayerScoreList.h"
#include "match/RoundUi.h"
#include "platform/draw/Camera.h"
#include "platform/core/Component.h"
#include "platform/base/Event.h"
#include "platform/core/Object.h"
#include "services/DelayExecuter.h"

namespace cp {

class Settings;
class SaveStore;
struct RoundContext;

// Runs a match: who plays and how, the list of games, creating each game behind
// the curtain, turning round scores into winners and points, tournaments,
// trophies and the usage statistics.
class GameMaster : public Component {
public:
    using GAME_NAME = cp::GAME_NAME;
    using PLAYER = cp::PLAYER;
    using MAIN_COLOR = cp::MAIN_COLOR;
    enum class GAME_MODE : int32_t { FLASH = 0, TOURNAMENT = 1 };
    enum class PLAYER_MODE : int32_t { ONE_PLAYER = 0, TWO_PLAYER = 1, THREE_PLAYER = 2, FOUR_PLAYER = 3, TWO_VS_TWO = 4 };
    enum class TEAM : int32_t { BLUE = 0, RED = 1, YELLOW = 2, GREEN = 3 };
    enum class DIFFICULTY_LEVEL : int32_t { EASY = 0, MEDIUM = 1, HARD = 2 };
    enum class TROPHY : int32_t {
        EASY_3 = 0, EASY_5 = 1, EASY_7 = 2, MEDIUM_3 = 3, MEDIUM_5 = 4, MEDIUM_7 = 5, HARD_3 = 6, HARD_5 = 7, HARD_7 = 8
    };
    enum class TOURNAMENT_RANKING : int32_t { FIRST = 0, SECOND = 1, THIRD = 2, FOURTH = 3 };
    using RankingDict = std::vector<std::pair<PLAYER, TOURNAMENT_RANKING>>;

    static inline GameMaster* Instance = nullptr;
    static constexpr const char* TROPHY_LIST_KEY = "TROPHY_LIST_KEY";

    // --- set-up
    GAME_MODE gameMode = GAME_MODE::FLASH;
    PLAYER_MODE playerMode = PLAYER_MODE::ONE_PLAYER;
    int32_t totalBOTs = 0;
    DIFFICULTY_LEVEL difficultyLevel = DIFFICULTY_LEVEL::EASY;
    bool enableMusic = true;
    bool enableSound = true;
    const std::vector<GAME_NAME> tournamentGameList = DefaultTournamentGameList();

    // Developer switch: skip the menus and play with the test values.
    bool isTesting = false;
    GAME_MODE testGameMode = GAME_MODE::FLASH;
    PLAYER_MODE testPlayerMode = PLAYER_MODE::FOUR_PLAYER;
    int32_t testTotalBots = 0;
    DIFFICULTY_LEVEL testBotLevel = DIFFICULTY_LEVEL::EASY;
    std::string debugText;
    // Watch mode: bots play every seat that takes part, and choices that wait for a person are made at once.
    bool demoMode = false;

    // --- driver
    std::vector<GAME_NAME> selectedGameList;
    int32_t currGameIndex = 0;
    PlayerScoreList tournamentScores = PlayerScoreList::AllSeats();
    Handle<Object> activeGameTrans;
    Handle<Object> gameHolderTrans;
    Handle<Camera> mainCam;
    // The panels' side of every round (overlay camera, pause control); set by the panels.
    RoundUi roundUi;
    Event<> onForceEndRound;

    // --- what the driver announces; the panels show it
    // Who reported a round: the game being played and its instance.
    struct ReportingGame {
        GAME_NAME game = GAME_NAME::PONG;
        Handle<Object> instance;
    };
    // Every report a game makes through HandleEndRoundEvent, a refused second one included.
    Event<const PlayerScoreList&, const ReportingGame&> onRoundReported;
    // The first frame is done: the curtain may open, and the menus come (none while testing).
    Event<> onStarted;
    // The privacy dialog is wanted (true) or not (false).
    Event<bool> onPrivacyDialogWanted;
    // A game of the match is about to be made: the menus go.
    Event<> onGameStarting;
    // The curtain closes (true) or opens (false), sliding for that many seconds.
    Event<bool, float> onCurtainWanted;
    // The round's result: its winners, or a tie.
    Event<const std::vector<PLAYER>&, bool> onWinnersDecided;
    // A tournament round's plus-points are to be shown; the match goes on with `then` once they
    // have been (at once when nobody shows them).
    Event<const PlayerScoreList&, const std::function<void()>&> onPlusScoresWanted;
    // The match is over: the end-of-match panel with who won.
    Event<const std::string&> onMatchOver;
    // The tournament is over: the ranking with its medals, each seat's points and the cup line.
    Event<const RankingDict&, const PlayerScoreList&, const std::string&> onMedalsWanted;
    // The player left the match for the home menu; nothing of it goes on.
    Event<> onMatchLeft;

    // --- trophies
    TROPHY selectedTrophy = TROPHY::EASY_3;
    std::vector<TROPHY> receivedTrophyList_OnePlayerMode;

    // --- lifecycle
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // --- set-up model
    // How many seats people take in a mode, and the fewest and most bots it allows.
    static int32_t PeopleOf(PLAYER_MODE mode);
    static std::pair<int32_t, int32_t> BotRange(PLAYER_MODE mode, GAME_MODE game);
    Player GetPlayerByPlayerID(PLAYER playerID) const;
    Player GetPlayerByPlayerID(int32_t playerID) const;
    TEAM GetTeamByPlayer(PLAYER player) const;
    int32_t GetTotalJoinedPlayers() const;
    void RandomDifficultyInFlashMode();
    bool IsEnableMusic() const { return enableMusic; }
    bool IsEnableSound() const { return enableSound; }
    void SetEnableMusic(bool ena) { enableMusic = ena; }
    void SetEnableSound(bool ena) { enableSound = ena; }
    Vec2 GetScreenBound() const;
    void AddTextDebugDialog(const std::string& text) { debugText += text + "\n"; }

    // --- driver
    void SetGameListToPlay(const std::vector<GAME_NAME>& selectedButtonGames);
    void PlayGames(int32_t index);
    void InitiateGame(GAME_NAME game);
    // What a new game is told of the match it plays in.
    RoundContext MakeRoundContext();
    void HandleEndRoundEvent(const PlayerScoreList& sortedPlayerScoreList);
    PlayerScoreList GetRewardedScoreList(const std::vector<PLAYER>& winners) const;
    void AddPlusScoresToTournamentScores(const PlayerScoreList& plusScoresList);
    void RequestPlayNextGame();
    void DestroyCurrentGame();
    void ResetAllScores();
    void PauseGames();
    void ResumeGames();
    void ReplayGames();
    void ForceEndRound() { onForceEndRound(); }
    // Leaves the match: the game goes, and so does a result display still on its way.
    void EndGames();

    // --- tournaments and trophies
    void HandleTrophyButtonClick(TROPHY trophy);
    std::vector<GAME_NAME> GetRandomOnePlayerGames(int32_t totalGame) const;
    void ShowMedalForPlayers();
    RankingDict RankJoinedSeats() const;
    // "5 games, Hard"; "Champion: BLUE", "Champions: BLUE and RED".
    static std::string CupText(TROPHY trophy);
    static std::string ChampionsLine(const RankingDict& ranking);
    // "BLUE wins!", "BLUE and YELLOW win!", "It's a tie!"
    std::string MatchResultLine(const std::vector<PLAYER>& winners) const;
    static std::string SeatNames(const std::vector<PLAYER>& seats);
    bool IsThisTrophyReceivedInThePast(TROPHY trophy) const;
    static std::string GetTrophyInString(TROPHY trophy);
    void SaveTrophyData();
    void LoadTrophyData();

    // --- stored data
    bool IsThisTimeToShowRateUsPanel() const;
    void DeleteAllSavedData();
    void CheckAndShowPrivacyPolicyDialog();

    static std::vector<GAME_NAME> DefaultTournamentGameList();
    static int32_t GamesOfTrophy(TROPHY trophy);
    static DIFFICULTY_LEVEL LevelOfTrophy(TROPHY trophy);

private:
    Settings& settings() const;
    SaveStore& saveStore() const;
    void LendSwitchesToMenuAudio();
    void BeginMatch();
    void After(float seconds, std::function<void()> step);
    void CreateGameInstance(GAME_NAME game);
    std::vector<PLAYER> DecideWinners(const PlayerScoreList& scores, int32_t highest);
    void AfterResultShown(std::vector<PLAYER> winners);
    void PlayMenuSound(const std::string& name);
    void StopMenuMusic();

    DelayExecuter delayExecuter{this};
    float playingTimeTimer_ = 0;
    // A game hands its scores over once; a second report from the same instance is dropped.
    bool roundReported_ = false;
    GAME_NAME activeGame_ = GAME_NAME::PONG;
    // Counts matches begun and left: a step of a match that has since ended is dropped.
    uint64_t matchSerial_ = 0;
};

const char* GameModeText(GameMaster::GAME_MODE m);
const char* PlayerModeText(GameMaster::PLAYER_MODE m);
const char* DifficultyText(GameMaster::DIFFICULTY_LEVEL d);
const char* RankingText(GameMaster::TOURNAMENT_RANKING r);

}  // namespace cp
