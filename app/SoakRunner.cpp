/*
 * Plays a run of bot matches inside the main scene and ends the program with status 0 or 1. Start
 * hooks the driver's round reports and launches Loop, a routine that sets up a match, waits for
 * its end, tidies up and compares object counts with a baseline. While a match runs, WatchGame
 * polls the active game once a frame and OnReport handles the driver's event; both share the
 * fields on the watched game. What must outlive a scene change sits in Run, because a visit to
 * another scene ends this Loop and a later runner resumes from it.
 */
#include "app/SoakRunner.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "app/LoadScene.h"
#include "app/MatchEnd.h"
#include "games/scenekit/OwnSceneRegistry.h"
#include "match/GameRegistry.h"
#include "panels/UIMaster.h"
#include "platform/core/Engine.h"
#include "platform/base/Log.h"
#include "platform/core/Scene.h"
#include "services/AudioMaster.h"

namespace cp {

namespace {
constexpr float kDefaultFixedStep = 0.02f;
// Sound emitters and effects of a finished match have gone by then.
constexpr float kSettleSeconds = 4;

// On Linux ru_maxrss is a high-water mark in kilobytes: it never falls, so the start and end
// figures differ by the growth of the peak, not by memory held now.
long PeakMemoryKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
}  // namespace

// The fallback to own_ comes first because Fail and Loop dereference run.
void SoakRunner::Start() {
    if (!run) run = &own_;
    gm_ = GameMaster::Instance;
    if (!gm_ || GameRegistry::Games().empty()) {
        Fail("no driver or no games to play");
        return;
    }
    gm_->demoMode = true;
    gm_->onRoundReported.Add(*this, [this](const PlayerScoreList& s, const GameMaster::ReportingGame& g) { OnReport(s, g); });
    run->seed = seed;
    StartRoutine(Loop());
}

double SoakRunner::Now() const { return scene().clock().unscaledTime; }

// A game without registry info gets the default GameInfo's clocklessBound.
float SoakRunner::RoundBoundOf(GAME_NAME game) {
    const GameInfo* info = GameRegistry::Info(game);
    return info ? info->RoundBound() : GameInfo{}.clocklessBound;
}

SoakRunner::Run::Counts SoakRunner::Measure() const {
    return {scene().ObjectCount(), scene().scheduler().TimerCount(), scene().scheduler().RoutineCount()};
}

// Each main scene starts this afresh, so progress is read from run and not from locals. The
// baseline is taken once, after the first settling wait, and later scenes are measured against it.
// A failure leaves the loop without reaching Quit(0), since Fail has already asked for status 1.
Routine SoakRunner::Loop() {
    co_await WaitSeconds{kSettleSeconds};
    if (!run->haveBaseline) {
        run->baseline = Measure();
        run->haveBaseline = true;
    }
    if (!run->visiting.empty()) EndVisit();
    while (run->done < matches && run->failure.empty()) {
        if (std::string visit = NextVisit(); !visit.empty()) {
            StartVisit(visit);
            co_return;  // the main scene that comes back carries on
        }
        co_await PlayOneMatch();
        if (!run->failure.empty()) break;
        // The game is ended and the home menu shown before the wait, so that the counts are taken
        // in the same idle state as the baseline.
        gm_->EndGames();
        if (UIMaster::Instance) UIMaster::Instance->ShowPanel(UIMaster::PANEL::HOME_MENU);
        co_await WaitSeconds{kSettleSeconds};
        ++run->done;
        if (run->done == 1) run->peakMemoryAtStartKb = PeakMemoryKb();
        std::printf("soak match %d: %s rounds=%d", run->done, setUp_.c_str(), run->rounds);
        CheckBetweenMatches();
    }
    if (!run->failure.empty()) co_return;  // already reported
    PrintSummary(*run);
    engine().Quit(0);
}

// Finishes the line its caller began with printf, hence the missing newline there. Only growth
// fails: with a baseline of 120 objects, 120 or fewer pass and 121 ends the run.
void SoakRunner::CheckBetweenMatches() {
    Run::Counts now = Measure();
    run->maxObjects = std::max(run->maxObjects, now.objects);
    std::printf(" objects=%zu timers=%zu routines=%zu\n", now.objects, now.timers, now.routines);
    const Run::Counts& base = run->baseline;
    if (now.objects > base.objects || now.timers > base.timers || now.routines > base.routines)
        Fail("left behind after the match: objects " + std::to_string(now.objects) + "/" +
             std::to_string(base.objects) + ", timers " + std::to_string(now.timers) + "/" +
             std::to_string(base.timers) + ", routines " + std::to_string(now.routines) + "/" +
             std::to_string(base.routines));
}

// With done at 1, 5 or 9 the next match is number 2, 6 or 10, and each of those leaves remainder
// 2. Scenes rotate by visits: with three of them, the fourth visit returns to the first. An empty
// result means an ordinary match, as happens when games were chosen or the engine lacks the scene.
std::string SoakRunner::NextVisit() const {
    const auto& scenes = OwnSceneRegistry::Scenes();
    if (!games.empty() || scenes.empty() || (run->done + 1) % 4 != 2) return {};
    const std::string& name = scenes[size_t(run->visits) % scenes.size()].name;
    return engine().HasScene(name) ? name : std::string();
}

void SoakRunner::StartVisit(const std::string& sceneName) {
    // Set before the load, because SoakSceneWatch acts only in the scene named here, and cleared
    // of any old result so that the last visit's line cannot pass for this one's.
    run->visiting = sceneName;
    run->visitResult.clear();
    ++run->visits;
    // As the separate-games panel opens one.
    if (AudioMaster::Instance) AudioMaster::Instance->StopMusic();
    if (LoadScene::Instance)
        LoadScene::Instance->Load(sceneName);
    else
        engine().LoadScene(sceneName);
}

// Back in the main scene: the game there must have ended with a winner.
void SoakRunner::EndVisit() {
    // Emptying visiting keeps the next main scene from closing the same visit again.
    std::string scene = std::exchange(run->visiting, {});
    if (run->visitResult.empty()) {
        Fail(scene + " came back without a winner");
        return;
    }
    ++run->done;
    std::printf("soak match %d: SCENE %s %s", run->done, scene.c_str(), run->visitResult.c_str());
    CheckBetweenMatches();
}

// The bound adds up every game's own limit plus the pauses: three games of 100 s each give 40 + 3
// * (100 + 40) = 460 s. It runs on unscaled time, so a game that stops the time scale is still
// caught.
Routine SoakRunner::PlayOneMatch() {
    SetUpMatch();
    matchSince_ = Now();
    double bound = kBetweenRounds;
    for (GAME_NAME g : gm_->selectedGameList) bound += RoundBoundOf(g) + kBetweenRounds;
    while (!MatchOver() && run->failure.empty()) {
        WatchGame();
        if (Now() - matchSince_ > bound) Fail("the match never ended");
        co_await NextFrame{};
    }
}

void SoakRunner::SetUpMatch() {
    Random& rnd = engine().random();
    using GM = GameMaster;
    std::vector<GAME_NAME> pool = games.empty() ? GameRegistry::Games() : games;
    gm_->difficultyLevel = GM::DIFFICULTY_LEVEL(rnd.Range(0, 3));
    gm_->gameMode = rnd.Chance(0.5f) ? GM::GAME_MODE::FLASH : GM::GAME_MODE::TOURNAMENT;
    gm_->playerMode = GM::PLAYER_MODE(rnd.Range(0, 5));
    // Both tables are indexed by player mode. Range excludes its upper end, hence the + 1: mode 0
    // draws 1 to 3 bots, mode 1 draws 0 to 2, and the last two always 0.
    const int maxBots[] = {3, 2, 1, 0, 0};
    const int minBots[] = {1, 0, 0, 0, 0};
    int mode = int(gm_->playerMode);
    gm_->totalBOTs = rnd.Range(minBots[mode], maxBots[mode] + 1);
    // A cup draws from every game, so a soak of chosen games plays no cups.
    bool cup = gm_->gameMode == GM::GAME_MODE::TOURNAMENT && gm_->playerMode == GM::PLAYER_MODE::ONE_PLAYER;
    if (cup && games.empty()) {
        // Gives trophy value 0, 3 or 6.
        auto trophy = GM::TROPHY(3 * rnd.Range(0, 3));  // the three-game cups keep a soak short
        gm_->HandleTrophyButtonClick(trophy);
        setUp_ = "TROPHY " + GM::GetTrophyInString(trophy) + " " + Describe();
        run->lastSetUp = setUp_;
        return;
    }
    int count = gm_->gameMode == GM::GAME_MODE::FLASH ? 1 : 3;
    std::vector<GAME_NAME> list;
    // Draws are independent, so one game can appear more than once in a list of three.
    for (int i = 0; i < count; ++i) list.push_back(pool[size_t(rnd.Range(0, int(pool.size())))]);
    gm_->SetGameListToPlay(list);
    setUp_ = Describe();
    run->lastSetUp = setUp_;
}

std::string SoakRunner::Describe() const {
    std::string s = std::string(GameModeText(gm_->gameMode)) + " " + PlayerModeText(gm_->playerMode) +
                    " bots=" + std::to_string(gm_->totalBOTs) + " " + DifficultyText(gm_->difficultyLevel) + " games=";
    for (size_t i = 0; i < gm_->selectedGameList.size(); ++i)
        s += std::string(i ? "," : "") + GameNameText(gm_->selectedGameList[i]);
    return s;
}

bool SoakRunner::MatchOver() const { return MatchEndShown(*gm_); }

void SoakRunner::WatchGame() {
    Object* active = gm_->activeGameTrans.Get();
    if (active && watched_ != active) {
        watched_ = active;
        reportsOfWatched_ = 0;
        roundReported_ = false;
        watchedSince_ = time().time;
        const auto& list = gm_->selectedGameList;
        // A negative index turns into a huge size_t, fails the range test and takes the default
        // bound.
        size_t index = size_t(gm_->currGameIndex);
        watchedBound_ = index < list.size() ? RoundBoundOf(list[index]) : GameInfo{}.clocklessBound;
        const Clock& c = scene().clock();
        if (c.timeScale != 1 || c.fixedDeltaTime != kDefaultFixedStep)
            Fail(active->name + " started with time scale " + std::to_string(c.timeScale) + " and step " +
                 std::to_string(c.fixedDeltaTime));
    }
    // Once the round is reported this limit no longer applies; what follows counts only against
    // the match bound.
    if (watched_ && !roundReported_ && time().time - watchedSince_ > watchedBound_)
        Fail(watched_->name + " never reported its round within " + std::to_string(int(watchedBound_)) + " s");
}

void SoakRunner::OnReport(const PlayerScoreList& scores, const GameMaster::ReportingGame& game) {
    // Without this the new game's report would be added to the previous game's count and fail as a
    // second one.
    if (!(game.instance == watched_)) WatchGame();  // reported in the frame it was made
    ++reportsOfWatched_;
    if (reportsOfWatched_ > 1) {
        Fail(std::string(GameNameText(game.game)) + " reported its round twice");
        return;
    }
    roundReported_ = true;
    ++run->rounds;
    for (PLAYER p : kAllPlayers)
        if (!scores.Contains(p)) Fail("a score map without " + std::string(PlayerName(p)) + ": " + scores.ToString());
}

// Only the first failure is kept, so the summary is printed once and later faults cannot hide the
// cause.
void SoakRunner::Fail(Run& run, Engine& engine, const std::string& why) {
    if (!run.failure.empty()) return;
    run.failure = why;
    Log::Error("soak FAILED: " + why + " (match " + std::to_string(run.done + 1) + ": " + run.lastSetUp + "; seed " +
               std::to_string(run.seed) + ")");
    PrintSummary(run);
    engine.Quit(1);
}

// The summary replays with the seed. The measured figures cannot, so a run prints them only when
// CP_SOAK_FIGURES=1 asks (the long harness reads the memory from them), on the error stream.
void SoakRunner::PrintSummary(const Run& run) {
    std::printf("soak summary: matches=%d rounds=%d scenes=%d max_objects_between_matches=%zu baseline_objects=%zu "
                "seed=%llu result=%s\n",
                run.done, run.rounds, run.visits, run.maxObjects, run.baseline.objects,
                static_cast<unsigned long long>(run.seed), run.failure.empty() ? "ok" : "FAILED");
    std::fflush(stdout);
    const char* figures = std::getenv("CP_SOAK_FIGURES");
    if (!figures || std::string(figures) != "1") return;
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - run.began).count();
    std::fprintf(stderr, "soak figures: wall_seconds=%.1f rounds_per_second=%.2f peak_memory_kb_start=%ld "
                 "peak_memory_kb_end=%ld\n",
                 wall, wall > 0 ? run.rounds / wall : 0.0, run.peakMemoryAtStartKb, PeakMemoryKb());
}

}  // namespace cp
