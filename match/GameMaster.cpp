/*
 * Drives a match from the chosen list of games to its result. SetGameListToPlay or
 * HandleTrophyButtonClick fills the list, PlayGames picks an entry, InitiateGame swaps the old
 * game for the new one behind the curtain, and the game reports back through the RoundContext it
 * was bound to. HandleEndRoundEvent then decides the winners; a FLASH match ends after that, while
 * a tournament adds plus-points and moves on until the medals. Delayed steps carry the match's
 * serial number, so leaving or restarting a match drops them. Screens hear of all this through
 * events such as onMatchOver and onMedalsWanted.
 */
#include "match/GameMaster.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <set>
#include <utility>

#include "ads/AdsManager_V2.h"
#include "match/GameData.h"
#include "match/GameRegistry.h"
#include "match/IGameMaster.h"
#include "match/SoundSwitches.h"
#include "platform/core/Engine.h"
#include "platform/device/DeviceServices.h"
#include "platform/base/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/SaveStore.h"
#include "platform/core/Scene.h"
#include "platform/store/Settings.h"
#include "services/AudioMaster.h"

namespace cp {

namespace {
constexpr float kDefaultFixedStep = 0.02f;
constexpr float kPlayingTimeStep = 5;
constexpr float kResultSeconds = 5;
// The curtain slides shut over its usual 0.2 s; the game is swapped 1 s after it began to close.
constexpr float kCurtainClosedAfter = 1;
constexpr float kCreateAfterSwap = 0.2f;
constexpr float kCurtainOpening = 0.5f;
constexpr float kAdRequestDelay = 0.3f;
// Indexed by the TROPHY value: three lengths for each level, so index 4 is MEDIUM_5. These strings
// are also what gets stored, so changing one makes LoadTrophyData pass over cups saved under the
// old spelling.
constexpr const char* kTrophyNames[] = {"EASY_3",   "EASY_5", "EASY_7", "MEDIUM_3", "MEDIUM_5",
                                        "MEDIUM_7", "HARD_3", "HARD_5", "HARD_7"};
}  // namespace

const char* GameModeText(GameMaster::GAME_MODE m) { return m == GameMaster::GAME_MODE::FLASH ? "FLASH" : "TOURNAMENT"; }

const char* PlayerModeText(GameMaster::PLAYER_MODE m) {
    constexpr const char* names[] = {"ONE_PLAYER", "TWO_PLAYER", "THREE_PLAYER", "FOUR_PLAYER", "TWO_VS_TWO"};
    int i = int(m);
    return i >= 0 && i < 5 ? names[i] : "";
}

const char* DifficultyText(GameMaster::DIFFICULTY_LEVEL d) {
    constexpr const char* names[] = {"EASY", "MEDIUM", "HARD"};
    int i = int(d);
    return i >= 0 && i < 3 ? names[i] : "";
}

const char* RankingText(GameMaster::TOURNAMENT_RANKING r) {
    constexpr const char* names[] = {"FIRST", "SECOND", "THIRD", "FOURTH"};
    int i = int(r);
    return i >= 0 && i < 4 ? names[i] : "";
}

std::vector<GAME_NAME> GameMaster::DefaultTournamentGameList() {
    using G = GAME_NAME;
    return {G::ODDY_SOCCER, G::BOUNCY_TANK, G::FUN_BOWNMAN,  G::FUN_GUN,   G::FARTY_DINO, G::IMPOSTER_RUN,
            G::STICK_WARRIOR, G::RACING_CAR, G::PINBAL,      G::MINI_TANK, G::SOCCER,     G::KNIFE_SHOOTER,
            G::HOCKEY_4,    G::STICK_ARCHERY, G::PONG,       G::CUTE_BIRD, G::CAT_JUMP,   G::HUNGRY_SNAKE};
}

Settings& GameMaster::settings() const { return engine().settings(); }
SaveStore& GameMaster::saveStore() const { return engine().saveStore(); }

// ---------------------------------------------------------------- lifecycle

void GameMaster::Awake() {
    Instance = this;
    // The switches outlive this object: they are read here and written back in OnDestroy, which
    // carries the player's choice over to the next driver.
    const SoundSwitches& switches = SoundSwitches::Of(engine());
    enableMusic = switches.music;
    enableSound = switches.sound;
    GameData::Load(settings());
    // Counts one opening for each Awake, and must follow the Load above, which would overwrite the
    // new count.
    GameData::totalGameOpening = GameData::PlusOne(GameData::totalGameOpening);
    LendSwitchesToMenuAudio();
}

// The menu player asks the match's switches before it plays; it never reaches up for them.
void GameMaster::LendSwitchesToMenuAudio() {
    AudioMaster* audio = AudioMaster::Instance;
    if (!audio) return;
    Handle<GameMaster> self(this);
    audio->soundOn = [self] { return self && self->enableSound; };
    // With the driver gone, music counts as switched on while sound counts as off.
    audio->musicOn = [self] { return !self || self->enableMusic; };
    audio->menuMusicAtStart = [self] { return !(self && self->isTesting); };
}

void GameMaster::Start() {
    engine().device().KeepAwake(true);
    if (!mainCam) mainCam = scene().MainCamera();
    LoadTrophyData();
    // Test values have to be in place before onStarted, so that its listeners see the final
    // set-up.
    if (isTesting) {
        gameMode = testGameMode;
        playerMode = testPlayerMode;
        totalBOTs = testTotalBots;
        difficultyLevel = testBotLevel;
    } else {
        debugText.clear();
    }
    onStarted();
    if (!isTesting) CheckAndShowPrivacyPolicyDialog();
}

void GameMaster::Update() {
    playingTimeTimer_ += time().deltaTime;
    // The remainder is carried over, so no time is lost between steps: a single 12 s frame adds 10
    // s and leaves 2 s in the timer.
    while (playingTimeTimer_ >= kPlayingTimeStep) {
        playingTimeTimer_ -= kPlayingTimeStep;
        GameData::totalTimePlaying += kPlayingTimeStep;
    }
}

void GameMaster::OnDisable() {
    GameData::Save(settings());
    SaveTrophyData();
}

void GameMaster::OnDestroy() {
    SoundSwitches& switches = SoundSwitches::Of(engine());
    switches.music = enableMusic;
    switches.sound = enableSound;
    GameData::Save(settings());
    SaveTrophyData();
    // Another driver may already have taken over Instance in its own Awake; clearing it then would
    // cut that one off.
    if (Instance == this) Instance = nullptr;
}

// ---------------------------------------------------------------- set-up model

int32_t GameMaster::PeopleOf(PLAYER_MODE mode) {
    switch (mode) {
        case PLAYER_MODE::ONE_PLAYER: return 1;
        case PLAYER_MODE::TWO_PLAYER: return 2;
        case PLAYER_MODE::THREE_PLAYER: return 3;
        case PLAYER_MODE::FOUR_PLAYER:
        case PLAYER_MODE::TWO_VS_TWO: return 4;
    }
    // Zero people marks an unknown mode, which GetPlayerByPlayerID turns into a seat that nobody
    // joins.
    return 0;
}

// Gives the fewest and the most bots a mode allows at a table of four. TWO_PLAYER gives {0, 2} and
// FOUR_PLAYER {0, 0}; ONE_PLAYER gives {1, 3} in FLASH and {3, 3} in a tournament.
std::pair<int32_t, int32_t> GameMaster::BotRange(PLAYER_MODE mode, GAME_MODE game) {
    int32_t free = 4 - PeopleOf(mode);
    if (mode != PLAYER_MODE::ONE_PLAYER) return {0, free};
    // One person always has company; in a tournament a full table of it.
    return {game == GAME_MODE::TOURNAMENT ? free : 1, free};
}

Player GameMaster::GetPlayerByPlayerID(PLAYER playerID) const { return GetPlayerByPlayerID(int32_t(playerID)); }

// Works out a seat from the modes and the bot count each time it is asked, so nothing has to be
// kept in step. People take the lowest seats and bots the next ones: TWO_PLAYER with one bot gives
// people on 0 and 1, a bot on 2 and nobody on 3. An unknown mode or a bot count outside BotRange
// yields a default Player for every seat.
Player GameMaster::GetPlayerByPlayerID(int32_t seat) const {
    Player p;
    if (seat < 0 || seat > 3) return p;
    if (gameMode != GAME_MODE::FLASH && gameMode != GAME_MODE::TOURNAMENT) return p;
    int people = PeopleOf(playerMode);
    auto [fewest, most] = BotRange(playerMode, gameMode);
    // Where the mode leaves no choice, the bot count asked for does not matter.
    int bots = fewest == most ? most : totalBOTs;
    bool known = people > 0 && bots >= fewest && bots <= most;
    if (!known) return p;
    p.canJoin = seat < people + bots;
    // In demo mode the people's seats are played by bots too.
    p.isBot = p.canJoin && (seat >= people || demoMode);
    return p;
}

GameMaster::TEAM GameMaster::GetTeamByPlayer(PLAYER player) const {
    int v = int(player);
    // Even seats form one team and odd seats the other. DecideWinners names its pairs outright, so
    // the two must agree.
    if (playerMode == PLAYER_MODE::TWO_VS_TWO) return (v & 1) == 0 ? TEAM::BLUE : TEAM::RED;
    return v >= 1 && v <= 3 ? TEAM(v) : TEAM::BLUE;
}

int32_t GameMaster::GetTotalJoinedPlayers() const {
    int32_t n = 0;
    for (PLAYER p : kAllPlayers) n += GetPlayerByPlayerID(p).canJoin ? 1 : 0;
    return n;
}

void GameMaster::RandomDifficultyInFlashMode() {
    // The table weights the draw: four of its five entries are EASY and one is MEDIUM, so HARD
    // never comes up.
    constexpr DIFFICULTY_LEVEL row[] = {DIFFICULTY_LEVEL::EASY, DIFFICULTY_LEVEL::EASY, DIFFICULTY_LEVEL::EASY,
                                        DIFFICULTY_LEVEL::MEDIUM, DIFFICULTY_LEVEL::EASY};
    difficultyLevel = row[engine().random().Range(0, 5)];
}

// Returns the top right corner of the view in world coordinates, not its size: a camera at y 2
// with size 5 gives y 7. Without a camera it assumes one at the origin with size 5.
Vec2 GameMaster::GetScreenBound() const {
    Camera* cam = mainCam ? mainCam.Get() : scene().MainCamera();
    if (!cam) return {5 * Camera::kAspect, 5};
    Vec2 c = cam->object().Position();
    return {c.x + cam->HalfWidth(), c.y + cam->orthographicSize};
}

// ---------------------------------------------------------------- driver

void GameMaster::SetGameListToPlay(const std::vector<GAME_NAME>& selectedButtonGames) {
    // Comes first so that a delayed step of the previous match cannot touch the list and scores
    // being rebuilt here.
    BeginMatch();
    selectedGameList.clear();
    ResetAllScores();
    for (GAME_NAME g : selectedButtonGames) selectedGameList.push_back(g);
    currGameIndex = 0;
    StopMenuMusic();
    PlayGames(0);
}

void GameMaster::PlayGames(int32_t index) {
    Log::Info(" --------------------------- PlayGames(int index) :" + std::to_string(index));
    Log::Info(" selectedGameList.Count :" + std::to_string(selectedGameList.size()));
    Log::Info(" totalBots  = " + std::to_string(totalBOTs));
    // An index outside the list ends the match with an empty result line; an empty list therefore
    // ends it at once.
    if (index >= 0 && index < int32_t(selectedGameList.size())) {
        onGameStarting();
        InitiateGame(selectedGameList[index]);
    } else {
        onMatchOver("");
    }
}

// A new match: whatever the last one still had pending is dropped.
void GameMaster::BeginMatch() { ++matchSerial_; }

// A step of the current match, dropped if the match has been left or replaced by then.
void GameMaster::After(float seconds, std::function<void()> step) {
    // The serial is copied when the step is queued. A step queued under serial 3 does nothing once
    // BeginMatch has raised the number to 4, so no timer needs to be cancelled.
    delayExecuter.Execute(seconds, [this, serial = matchSerial_, step = std::move(step)](const DelayExecuter::Parameters&) {
        if (serial == matchSerial_) step();
    });
}

void GameMaster::InitiateGame(GAME_NAME game) {
    Log::Info(std::string("InitiateGame :") + GameNameText(game));
    // Gravity, clock and camera size are put back before each game, so that one game's changes do
    // not carry over into the next.
    scene().physics().SetGravity({0, -9.81f});
    // A game destroyed in its slow motion must not leave the next one slow.
    ResumeGames();
    if (Camera* cam = mainCam.Get()) cam->orthographicSize = 5;
    onCurtainWanted(true, kCurtainClosedAfter);
    // The old game goes after 1 s, once the curtain is shut, and the new one is created 0.2 s
    // later. Both steps go through After, so leaving the match in between stops the swap.
    After(kCurtainClosedAfter, [this, game] {
        DestroyCurrentGame();
        After(kCreateAfterSwap, [this, game] { CreateGameInstance(game); });
    });
}

void GameMaster::CreateGameInstance(GAME_NAME game) {
    const Template* t = GameRegistry::Find(game);
    if (!t) {
        Log::Error(std::string("InitiateGame : no template for ") + GameNameText(game));
        // A tournament skips the missing game and tries the next in the list; a FLASH match has
        // nothing to fall back on and ends.
        if (gameMode == GAME_MODE::TOURNAMENT) RequestPlayNextGame();
        else onMatchOver("");
        return;
    }
    // Must be cleared before the new game is bound, or its first report would be dropped as a
    // repeat.
    roundReported_ = false;
    activeGame_ = game;
    Object* holder = gameHolderTrans.Get();
    Object* instance = scene().Instantiate(*t);
    instance->name = std::string(GameNameText(game)) + "_" + std::to_string(currGameIndex);
    if (holder) instance->SetParent(holder, true);
    activeGameTrans = instance;
    // The game gets its context before the curtain opens. An instance without an IGameMaster
    // component is left unbound.
    if (auto* game = instance->GetComponent<IGameMaster>()) game->BindRound(MakeRoundContext());
    onCurtainWanted(false, kCurtainOpening);
}

// Seats, teams, modes and difficulty are copied as they stand when the game is created, while the
// callbacks read the live driver. They hold a handle and test it, so a game that outlasts the
// driver gets plain defaults or no action.
RoundContext GameMaster::MakeRoundContext() {
    RoundContext c;
    for (PLAYER p : kAllPlayers) {
        c.seats[size_t(p)] = GetPlayerByPlayerID(p);
        c.teams[size_t(p)] = GetTeamByPlayer(p);
    }
    c.gameMode = gameMode;
    c.playerMode = playerMode;
    c.difficultyLevel = difficultyLevel;
    c.demo = demoMode;
    Handle<GameMaster> self(this);
    c.soundOn = [self] { return self && self->enableSound; };
    c.musicOn = [self] { return self && self->enableMusic; };
    c.randomDifficultyInFlashMode = [self] {
        if (!self) return DIFFICULTY_LEVEL::EASY;
        // Only FLASH draws a new level. A tournament keeps the one it was started with, which for
        // a cup comes from the trophy. The draw changes the driver's own level, not the copy
        // already in the context.
        if (self->gameMode == GAME_MODE::FLASH) self->RandomDifficultyInFlashMode();
        return self->difficultyLevel;
    };
    c.report = [self](const PlayerScoreList& scores) {
        if (self) self->HandleEndRoundEvent(scores);
    };
    c.onForceEndRound = [self](const Component& owner, std::function<void()> handler) {
        if (!self) return;
        // The owner is tested again when the event fires, so the handler does not run on a
        // destroyed component.
        self->onForceEndRound.Add(owner, [owner = Handle<const Component>(&owner), handler = std::move(handler)] {
            if (owner && !owner->IsDestroyed()) handler();
        });
    };
    c.ui = roundUi;
    return c;
}

void GameMaster::HandleEndRoundEvent(const PlayerScoreList& sortedPlayerScoreList) {
    onRoundReported(sortedPlayerScoreList, ReportingGame{activeGame_, activeGameTrans});
    // Only the first report of a game counts. A second would queue another AfterResultShown, and a
    // tournament would award points twice and skip a game.
    if (roundReported_) {
        Log::Error("GameMaster => HandleEndRoundEvent => the game reported its round twice; ignored");
        return;
    }
    roundReported_ = true;
    After(kAdRequestDelay, [] {
        if (AdsManager_V2* ads = AdsManager_V2::Instance()) ads->ShowInterstitialAds("");
    });

    int32_t highest = 0;
    for (auto& [seat, value] : sortedPlayerScoreList) {
        highest = std::max(highest, value);
        Log::Info(std::string("GameMaster => HandleEndRoundEvent => ") + PlayerName(seat) + " = " + std::to_string(value));
    }
    int32_t atHighest = 0;
    for (auto& [seat, value] : sortedPlayerScoreList) {
        Log::Info(std::string("item:") + PlayerName(seat));
        if (GetPlayerByPlayerID(seat).canJoin && value == highest) {
            ++atHighest;
            Log::Info(std::string("item.Value == hightestScore:") + PlayerName(seat));
        }
    }
    std::vector<PLAYER> winners;
    // It is a tie only when every joined seat has the highest score. With three seats at 2, 2 and
    // 1, the first two are joint winners instead.
    bool tie = atHighest == GetTotalJoinedPlayers();
    if (tie) {
        Log::Info("TIE....");
    } else {
        Log::Info("Has winner....");
        winners = DecideWinners(sortedPlayerScoreList, highest);
    }
    onWinnersDecided(winners, tie);
    // The winners are copied into the step, since it runs 5 s after this method has returned.
    After(kResultSeconds, [this, winners] { AfterResultShown(winners); });
}

std::vector<PLAYER> GameMaster::DecideWinners(const PlayerScoreList& scores, int32_t highest) {
    std::vector<PLAYER> winners;
    // Teams are compared by their sums, not by the best single seat: BLUE 3 and YELLOW 0 lose to
    // RED 2 and GREEN 2, by 3 to 4. Equal sums make all four seats winners.
    if (playerMode == PLAYER_MODE::TWO_VS_TWO) {
        int32_t blue = scores.Get(PLAYER::BLUE) + scores.Get(PLAYER::YELLOW);
        int32_t red = scores.Get(PLAYER::RED) + scores.Get(PLAYER::GREEN);
        if (blue > red) return {PLAYER::BLUE, PLAYER::YELLOW};
        if (red > blue) return {PLAYER::RED, PLAYER::GREEN};
        return {PLAYER::BLUE, PLAYER::YELLOW, PLAYER::RED, PLAYER::GREEN};
    }
    Log::Info("Has winner....=> playerMode != PLAYER_MODE.TWO_VS_TWO");
    for (auto& [seat, value] : scores)
        if (GetPlayerByPlayerID(seat).canJoin && value == highest) winners.push_back(seat);
    return winners;
}

void GameMaster::AfterResultShown(std::vector<PLAYER> winners) {
    if (gameMode == GAME_MODE::FLASH) {
        onMatchOver(MatchResultLine(winners));
        return;
    }
    // Whoever shows the plus-points holds on to this; it runs only while the driver and its match last.
    std::function<void()> next = [self = Handle<GameMaster>(this), serial = matchSerial_, winners] {
        if (!self || self->matchSerial_ != serial) return;
        self->DestroyCurrentGame();
        self->AddPlusScoresToTournamentScores(self->GetRewardedScoreList(winners));
        self->RequestPlayNextGame();
    };
    // Without a listener the tournament moves on by itself. With one, it waits until the listener
    // calls next.
    if (onPlusScoresWanted.Empty())
        next();
    else
        onPlusScoresWanted(GetRewardedScoreList(winners), next);
}

// Lists each joined seat, with 2 points for a winner and 0 for the others. A tie arrives as an
// empty winner list, so it gives nobody points.
PlayerScoreList GameMaster::GetRewardedScoreList(const std::vector<PLAYER>& winners) const {
    PlayerScoreList out;
    for (PLAYER p : kAllPlayers)
        if (GetPlayerByPlayerID(p).canJoin) out[p] = 0;
    for (PLAYER w : winners)
        if (out.Contains(w)) out[w] += 2;
    return out;
}

void GameMaster::AddPlusScoresToTournamentScores(const PlayerScoreList& plusScoresList) {
    for (auto& [seat, plus] : plusScoresList) tournamentScores[seat] += plus;
}

void GameMaster::RequestPlayNextGame() {
    if (gameMode == GAME_MODE::FLASH) return;
    ++currGameIndex;
    // An empty list also goes to PlayGames, which finds no game at that index and ends the match
    // without medals.
    if (currGameIndex < int32_t(selectedGameList.size()) || selectedGameList.empty()) {
        PlayGames(currGameIndex);
    } else {
        DestroyCurrentGame();
        ShowMedalForPlayers();
    }
}

// Home: the match stops where it is, and no slow motion or pause of its game stays behind.
void GameMaster::EndGames() {
    // Raising the serial first drops a swap or result step that is still waiting, so no new game
    // appears after the player has left.
    BeginMatch();
    DestroyCurrentGame();
    ResumeGames();
    onMatchLeft();
}

void GameMaster::DestroyCurrentGame() {
    try {
        // Clears whatever stands under the holder, then the active game by its own handle, which
        // covers a game created without a holder. An exception is only logged, so the steps that
        // follow in the match still run.
        if (Object* holder = gameHolderTrans.Get())
            for (Object* child : holder->Children()) child->Destroy();
        if (Object* active = activeGameTrans.Get()) active->Destroy();
    } catch (const std::exception& e) {
        Log::Error(std::string("DestroyCurrentGame: ") + e.what());
    }
}

void GameMaster::ResetAllScores() {
    for (PLAYER p : kAllPlayers) tournamentScores[p] = 0;
}

void GameMaster::PauseGames() { scene().clock().timeScale = 0; }

// Restores the fixed physics step along with the time scale, although PauseGames changes only the
// scale.
void GameMaster::ResumeGames() {
    scene().clock().timeScale = 1;
    scene().clock().fixedDeltaTime = kDefaultFixedStep;
}

// Keeps the game list and the difficulty, so a repeated cup plays the same drawn games in the same
// order, with scores starting afresh.
void GameMaster::ReplayGames() {
    BeginMatch();
    currGameIndex = 0;
    tournamentScores = PlayerScoreList::AllSeats();
    PlayGames(0);
}

// ---------------------------------------------------------------- tournaments and trophies

int32_t GameMaster::GamesOfTrophy(TROPHY trophy) { return 3 + 2 * (int32_t(trophy) % 3); }

// Trophies run through three lengths per level. Trophy 5 is 5 / 3 = 1, MEDIUM, and GamesOfTrophy
// gives 3 + 2 * (5 % 3) = 7 games.
GameMaster::DIFFICULTY_LEVEL GameMaster::LevelOfTrophy(TROPHY trophy) { return DIFFICULTY_LEVEL(int32_t(trophy) / 3); }

void GameMaster::HandleTrophyButtonClick(TROPHY trophy) {
    BeginMatch();
    selectedGameList.clear();
    ResetAllScores();
    // Outside 0 to 8 the list stays empty, so PlayGames below ends the match at once. The chosen
    // trophy is kept for ShowMedalForPlayers.
    if (int32_t(trophy) >= 0 && int32_t(trophy) <= 8) {
        difficultyLevel = LevelOfTrophy(trophy);
        selectedGameList = GetRandomOnePlayerGames(GamesOfTrophy(trophy));
        selectedTrophy = trophy;
    }
    StopMenuMusic();
    currGameIndex = 0;
    PlayGames(0);
    PlayMenuSound("click");
}

std::vector<GAME_NAME> GameMaster::GetRandomOnePlayerGames(int32_t totalGame) const {
    // Only games that exist can be drawn; with fewer than asked for, the draw goes round again.
    std::vector<GAME_NAME> pool;
    for (GAME_NAME g : tournamentGameList)
        if (const GameInfo* info = GameRegistry::Info(g); info && info->inCups) pool.push_back(g);
    std::vector<GAME_NAME> out;
    if (pool.empty()) return out;
    // Drawn from the run's seeded randomness, so a run replays from its seed.
    Random& random = engine().random();
    // Each pass shuffles the whole pool by sorting on random keys, so a game comes back only after
    // the others have had their turn. Seven games from a pool of three take passes of 3, 3 and 1.
    while (int32_t(out.size()) < totalGame) {
        std::vector<std::pair<int, GAME_NAME>> keyed;
        for (GAME_NAME g : pool) keyed.push_back({random.Range(0, std::numeric_limits<int>::max()), g});
        // A stable sort keeps pool order for equal keys, so the same seed gives the same list.
        std::stable_sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
        // A new pass never opens with the game the last one ended on.
        if (!out.empty() && keyed.size() > 1 && keyed.front().second == out.back()) std::swap(keyed.front(), keyed.back());
        for (auto& [k, g] : keyed)
            if (int32_t(out.size()) < totalGame) out.push_back(g);
    }
    return out;
}

// Ranks by distinct scores, so equal scores share a rank and the next rank is not skipped: 6, 4, 4
// and 0 become FIRST, SECOND, SECOND and THIRD.
GameMaster::RankingDict GameMaster::RankJoinedSeats() const {
    std::set<int32_t, std::greater<>> distinct;
    for (PLAYER p : kAllPlayers) distinct.insert(tournamentScores.Get(p));
    std::vector<int32_t> values(distinct.begin(), distinct.end());
    RankingDict out;
    for (PLAYER p : kAllPlayers) {
        if (!GetPlayerByPlayerID(p).canJoin) continue;
        int32_t v = tournamentScores.Get(p);
        TOURNAMENT_RANKING rank;
        // When all four scores are equal, they share first place only if they are not zero. A
        // tournament in which nobody scored has no champion.
        if (values.size() == 1)
            rank = v != 0 ? TOURNAMENT_RANKING::FIRST : TOURNAMENT_RANKING::FOURTH;
        else
            rank = TOURNAMENT_RANKING(std::find(values.begin(), values.end(), v) - values.begin());
        out.push_back({p, rank});
    }
    return out;
}

void GameMaster::ShowMedalForPlayers() {
    RankingDict ranking = RankJoinedSeats();
    std::string cupLine = ChampionsLine(ranking);
    if (playerMode == PLAYER_MODE::ONE_PLAYER) {
        bool blueFirst = std::any_of(ranking.begin(), ranking.end(), [](auto& e) {
            return e.first == PLAYER::BLUE && e.second == TOURNAMENT_RANKING::FIRST;
        });
        // Has to be read before the push_back below, or a first win would be announced as "Cup won
        // again".
        bool before = IsThisTrophyReceivedInThePast(selectedTrophy);
        if (blueFirst && !before) receivedTrophyList_OnePlayerMode.push_back(selectedTrophy);
        if (blueFirst) cupLine = std::string(before ? "Cup won again: " : "Cup won: ") + CupText(selectedTrophy);
        SaveTrophyData();
    }
    onMedalsWanted(ranking, tournamentScores, cupLine);
}

std::string GameMaster::CupText(TROPHY trophy) {
    static constexpr const char* kLevels[] = {"Easy", "Medium", "Hard"};
    static constexpr int kGames[] = {3, 5, 7};
    int i = int(trophy);
    // Guards the two tables below. Trophy 4 reads "5 games, Medium".
    if (i < 0 || i > 8) return "";
    return std::to_string(kGames[i % 3]) + " games, " + kLevels[i / 3];
}

std::string GameMaster::SeatNames(const std::vector<PLAYER>& seats) {
    std::string line;
    // The last of several names is joined with "and", the ones before it with commas, as in "A, B
    // and C".
    for (size_t i = 0; i < seats.size(); ++i)
        line += std::string(i == 0 ? "" : i + 1 == seats.size() ? " and " : ", ") + PlayerName(seats[i]);
    return line;
}

std::string GameMaster::ChampionsLine(const RankingDict& ranking) {
    std::vector<PLAYER> first;
    for (auto& [seat, rank] : ranking)
        if (rank == TOURNAMENT_RANKING::FIRST) first.push_back(seat);
    if (first.empty()) return "";
    return (first.size() == 1 ? "Champion: " : "Champions: ") + SeatNames(first);
}

std::string GameMaster::MatchResultLine(const std::vector<PLAYER>& winners) const {
    // Covers both forms of a tie: the empty list from HandleEndRoundEvent, and the full list
    // DecideWinners returns when two teams have equal sums.
    bool tie = winners.empty() || int32_t(winners.size()) == GetTotalJoinedPlayers();
    if (tie) return "It's a tie!";
    return SeatNames(winners) + (winners.size() == 1 ? " wins!" : " win!");
}

bool GameMaster::IsThisTrophyReceivedInThePast(TROPHY trophy) const {
    auto& list = receivedTrophyList_OnePlayerMode;
    return std::find(list.begin(), list.end(), trophy) != list.end();
}

std::string GameMaster::GetTrophyInString(TROPHY trophy) {
    int i = int(trophy);
    return i >= 0 && i <= 8 ? kTrophyNames[i] : "";
}

void GameMaster::SaveTrophyData() {
    std::vector<std::string> names;
    for (TROPHY t : receivedTrophyList_OnePlayerMode) names.push_back(GetTrophyInString(t));
    saveStore().SaveList(TROPHY_LIST_KEY, names);
}

void GameMaster::LoadTrophyData() {
    if (!saveStore().HasKey(TROPHY_LIST_KEY)) return;
    std::vector<std::string> names = saveStore().LoadList(TROPHY_LIST_KEY);
    // With no stored names, the list in memory is left alone. Otherwise it is replaced, and names
    // not in kTrophyNames are passed over.
    if (names.empty()) return;
    receivedTrophyList_OnePlayerMode.clear();
    for (auto& n : names)
        for (int i = 0; i <= 8; ++i)
            if (n == kTrophyNames[i]) receivedTrophyList_OnePlayerMode.push_back(TROPHY(i));
}

// ---------------------------------------------------------------- stored data

bool GameMaster::IsThisTimeToShowRateUsPanel() const {
    int32_t n = GameData::totalGameOpening;
    // Due at openings 1, 2, 5, 7, 14, 21 and so on, but only after 600 s of play in total and
    // while the game is not marked as rated.
    bool openingDue = n == 1 || n == 2 || n == 5 || n % 7 == 0;
    return openingDue && GameData::totalTimePlaying >= 600 && GameData::isPlayerRatedGame != 1;
}

void GameMaster::DeleteAllSavedData() {
    receivedTrophyList_OnePlayerMode.clear();
    // Trophies go through the save store, so they are cleared by saving an empty list there.
    SaveTrophyData();
    settings().DeleteAll();
}

// Passes true while the "GDPR" key is absent, so DeleteAllSavedData makes the dialog due again at
// the next Start.
void GameMaster::CheckAndShowPrivacyPolicyDialog() { onPrivacyDialogWanted(!settings().HasKey("GDPR")); }

void GameMaster::PlayMenuSound(const std::string& name) {
    // Without an AudioMaster the menu simply stays silent.
    if (AudioMaster::Instance) AudioMaster::Instance->PlaySound(name);
}

void GameMaster::StopMenuMusic() {
    if (AudioMaster::Instance) AudioMaster::Instance->StopMusic();
}

}  // namespace cp
