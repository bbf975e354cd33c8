#pragma once

namespace cp {

class Object;
class UIMaster;
struct MainOverlayOptions;

// Each builds one part of the main overlay under `root` and links it into the panel manager.
namespace PanelBuilders {

struct Context {
    Object* root;
    UIMaster& ui;
    const MainOverlayOptions& options;
};

void Backdrop(const Context& c);
// Setting up a match.
void HomeMenu(const Context& c);
void PlayerMode(const Context& c);
void AIConfig(const Context& c);
void TotalGameTournament(const Context& c);
void GameSelection(const Context& c);
void TrophySelection(const Context& c);
void SingleGames(const Context& c);
// Information and settings.
void Setting(const Context& c);
void Information(const Context& c);
void RateUs(const Context& c);
void Privacy(const Context& c);
void Notice(const Context& c);
// During and after play.
void Winner(const Context& c);
void Draw(const Context& c);
void PlusScore(const Context& c);
void Champion(const Context& c);
void EndMatch(const Context& c);
void ForceEndRound(const Context& c);
void BestScore(const Context& c);
void PauseControl(const Context& c);
void Pausing(const Context& c);

}  // namespace PanelBuilders

}  // namespace cp
