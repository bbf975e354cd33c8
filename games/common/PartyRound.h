#pragma once
#include <functional>
#include <string>

namespace cp {

class Canvas;
class Component;
class PlayerScoreList;

// The steps every party game takes with the match around it: the switches,
// its overlay on the panel manager's camera, the countdown, the pause button
// and handing its scores over at the end.
class PartyRound {
public:
    static bool SoundOn();
    static bool MusicOn();
    static void BindCanvas(Canvas* canvas);
    // The shared "3, 2, 1, GO..." when the scene has one; at once otherwise.
    static void StartCountdown(std::function<void()> onGo);
    // The pause button, at the right edge.
    static void ShowPauseControl();
    // Hides the pause button, buzzes the device once and reports the scores.
    static void HandOver(Component& game, const PlayerScoreList& scores);
    // Seconds left as the clocks show them: nearest whole number, halves to even.
    static std::string ClockText(float secondsLeft);
};

}  // namespace cp
