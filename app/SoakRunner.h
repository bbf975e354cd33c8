#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "match/GameMaster.h"
#include "platform/core/Component.h"

namespace cp {

class Engine;

// Plays whole matches back to back through the driver with bots in every seat,
// random set-ups over every registered game, and checks the rules every game
// keeps: one report per game, four seats in it, a clean clock at each start,
// nothing left behind between matches. Every fourth match, from the second
// on, is instead a game with a scene of its own (each in turn), played by
// its demo to a winner and back to the main scene. Quits with status 1 on
// the first broken rule.
class SoakRunner : public Component {
public:
    // What the soak keeps across scenes: one lives for the whole run, handed
    // to the runner of each main scene and to the watcher of each other scene.
    struct Run {
        struct Counts {
            size_t objects = 0, timers = 0, routines = 0;
        };
        int done = 0, rounds = 0, visits = 0;
        size_t maxObjects = 0;
        bool haveBaseline = false;
        Counts baseline;
        std::string failure;
        std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now();
        // The scene of its own being played now, and the line its game ended with.
        std::string visiting, visitResult;
        // For the failure line, and the memory the run began with (after its first match).
        uint64_t seed = 0;
        std::string lastSetUp;
        long peakMemoryAtStartKb = 0;
    };

    int matches = 1;
    // The games its matches are drawn from; every registered one when empty.
    std::vector<GAME_NAME> games;
    // For a game the registry gives no bound for: longer than any round lasts,
    // countdowns and guide panels included. Registered games must end within their own bound.
    float longestRound = 240;
    // Where the run's state lives; the runner keeps its own when none is given.
    Run* run = nullptr;
    // Printed with every failure, so the run can be played again.
    uint64_t seed = 0;
    // What a game of a match takes besides its round (result, plus-points, curtain), in frame time.
    static constexpr float kBetweenRounds = 40;

    void Start() override;

    int matchesDone() const { return run->done; }
    int roundsDone() const { return run->rounds; }
    const std::string& failure() const { return run->failure; }

    // For a watcher elsewhere: the first broken rule ends the run.
    static void Fail(Run& run, Engine& engine, const std::string& why);
    static void PrintSummary(const Run& run);

private:
    Run::Counts Measure() const;
    Routine Loop();
    Routine PlayOneMatch();
    void SetUpMatch();
    bool MatchOver() const;
    void WatchGame();
    // Game time within which a round of that game is reported.
    static float RoundBoundOf(GAME_NAME game);
    void OnReport(const PlayerScoreList& scores, const GameMaster::ReportingGame& game);
    void Fail(const std::string& why) { Fail(*run, engine(), why); }
    std::string Describe() const;
    // The frame clock: fixed frames in a headless run, whatever a game does to the time scale.
    double Now() const;
    // The scene of its own the next match visits, or none.
    std::string NextVisit() const;
    void StartVisit(const std::string& sceneName);
    void EndVisit();
    void CheckBetweenMatches();

    Run own_;
    GameMaster* gm_ = nullptr;
    Handle<Object> watched_;
    int reportsOfWatched_ = 0;
    double watchedSince_ = 0;
    float watchedBound_ = 0;
    double matchSince_ = 0;
    bool roundReported_ = false;
    std::string setUp_;
};

}  // namespace cp
