#pragma once
#include <chrono>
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
    // For a game the registry gives no bound for: longer than any round lasts,
    // countdowns and guide panels included. Registered games must end within their own bound.
    float longestRound = 240;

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
    // The game time the game being played may take to report its round.
    float BoundOfCurrentGame() const;
    void OnReport(const PlayerScoreList& scores, bool accepted);
    void Fail(const std::string& why);
    void PrintSummary() const;
    std::string Describe() const;

    GameMaster* gm_ = nullptr;
    Handle<Object> watched_;
    int reportsOfWatched_ = 0;
    double watchedSince_ = 0;
    float watchedBound_ = 0;
    bool roundReported_ = false;
    int done_ = 0, rounds_ = 0;
    size_t maxObjects_ = 0;
    Counts baseline_{};
    std::string failure_;
    std::string setUp_;
    std::chrono::steady_clock::time_point began_;
};

}  // namespace cp
