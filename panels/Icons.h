#pragma once
#include <vector>

#include "platform/base/Color.h"
#include "platform/draw/Picture.h"
#include "platform/base/Vec2.h"

namespace cp {

// The menus' pictures, drawn from shapes. Each fills a box of one unit centred
// on the origin (the image's shorter side), white unless a colour is given.
namespace Icons {

Picture Play(Color c = Color::White());
Picture Pause();
Picture Home();
Picture Replay();
Picture Back();
Picture Gear();
Picture Info();
Picture Share();
Picture Close();
Picture Plus();
Picture Minus();
Picture MusicNote();
Picture Speaker();
Picture Video();
Picture Social();
Picture Trash();
Picture Download();
Picture Star(bool filled);
// A pointing hand, fingertip up.
Picture Hand();
// A bot in its seat's colour, wearing its seat's mark.
Picture Robot(int seat);
// The seat's mark in its colour on a light disc.
Picture SeatChip(int seat);
// The seat's mark alone, in its colour.
Picture SeatMark(int seat, float radius = 0.42f);
// A cup in `tone` (gold, silver, a level's colour); `hidden` draws its shadowed outline.
Picture Cup(Color tone, bool hidden = false);
Picture Medal(Color tone, Color ribbon);
Picture Lollipop();
Picture EightBall();
Picture Ship();
// The promoted game's pictures, shown one after another.
std::vector<Picture> PromoSlides();
// Points of a thick arc between two radii, for rings that are not closed.
std::vector<Vec2> ArcBand(Vec2 centre, float inner, float outer, float startDegrees, float sweepDegrees);

}  // namespace Icons

}  // namespace cp
