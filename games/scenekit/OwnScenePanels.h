#pragma once
#include <string>
#include <vector>

#include "platform/base/Handle.h"
#include "platform/base/Vec2.h"
#include "platform/draw/Picture.h"

namespace cp {

class Button;
class Object;
class OwnSceneMaster;
class Scene;

// The menus every game with a scene of its own shows, in the house look, each
// linked into the game's master: home, pause control, pausing, winner and end
// of match, plus the round countdown. The playing panel is the game's own.
namespace OwnScenePanels {

// One way to start a game from the home menu.
struct PlayChoice {
    std::string name, caption;
    Handle<Button>* field;
};

// The scene's cameras, its overlay root with a canvas, and the curtain it
// starts behind. Returns the overlay root; what is built under it later lies on top.
Object* Overlay(Scene& scene);
// A card in a seat's colour with its chip and a caption, turned to face the seat (0 bottom, 180 top).
Object* SeatBanner(Object* parent, const std::string& name, int seat, Vec2 size, Vec2 pos, const std::string& caption,
                   float facing = 0);
void HomeMenu(Object* root, OwnSceneMaster& game, const std::string& title, const Picture& picture,
              const std::vector<PlayChoice>& plays);
void PauseControl(Object* root, OwnSceneMaster& game);
void Pausing(Object* root, OwnSceneMaster& game);
void Winner(Object* root, OwnSceneMaster& game);
void EndMatch(Object* root, OwnSceneMaster& game);
void Countdown(Object* root);
// Everything above after the playing panel, in drawing order.
void Menus(Object* root, OwnSceneMaster& game, const std::string& title, const Picture& picture,
           const std::vector<PlayChoice>& plays);

}  // namespace OwnScenePanels

}  // namespace cp
