#pragma once
#include "match/GameName.h"
#include "platform/draw/Picture.h"

namespace cp {

// How the menus show a party game: its name for people and a small picture
// drawn from shapes (filling a unit box, like the other icons).
namespace GameIcons {

const char* Title(GAME_NAME game);
Picture Icon(GAME_NAME game);

}  // namespace GameIcons

}  // namespace cp
