#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "match/GameMaster.h"
#include "platform/core/Component.h"

namespace cp {

// Plays whole matches back to back through the driver with bots in every seat,
// random set-ups over every registered game, and checks the rules every game
// keeps: one report per game, four seats in it, a clean clock at each start,
// nothing left behind between matches. Quits with status 1 on the first broken rule.
class SoakRunner : public Component {
public:
    int matches = 1;
    // Printed with every failure, so the run can be played again.
    uint64_t seed = 0;
    // What a game of a match takes besides its round (result, plus-points, curtain), in frame time.
    static constexpr float kBetweenRounds = 40;

    void Start() override;

    int matchesDone() const { return done_; }
    int roundsDone() const { return rounds_; }
    const std::string& failure() const { return failure_; }

private:
    struct Counts {
        size_t objects, timers, routines;
    };
    Counts Measure() const;
    Routine Run();
    Routine PlayOneMatch();
    void SetUpMatch();
    bool MatchOver() const;
    void WatchGame();
    void OnReport(const PlayerScoreList& scores, const GameMaster::ReportingGame& game);
    void Fail(const std::string& why);
    void PrintSummary() const;
    std::string Describe() const;
    double Now() const;
    // Game time within which a round of that game is reported.
    static float RoundBoundOf(GAME_NAME game);

    GameMaster* gm_ = nullptr;
    Handle<Object> watched_;
    int reportsOfWatched_ = 0;
    double watchedSince_ = 0;
    float watchedBound_ = 0;
    double matchSince_ = 0;
    long peakMemoryAtStartKb_ = 0;
    bool roundReported_ = false;
    int done_ = 0, rounds_ = 0;
    size_t maxObjects_ = 0;
    Counts baseline_{};
    std::string failure_;
    std::string setUp_;
    std::chrono::steady_clock::time_point began_;
};

}  // namespace cp
