#pragma once
#include <functional>
#include <string>

#include "platform/base/Color.h"
#include "platform/base/Handle.h"
#include "platform/draw/Picture.h"
#include "platform/base/Vec2.h"

namespace cp {

class Object;
class Label;
class Image;
class Button;

// The bricks the overlay's panels are built from, in the house look:
// elements, labels, cards and buttons, and the menu sounds.
namespace PanelKit {

// Surfaces and text.
inline constexpr Color kNavy = Color::Hex(0x1E2240);
inline constexpr Color kSlate = Color::Hex(0x2C3358);
inline constexpr Color kSlateLight = Color::Hex(0x3B4475);
inline constexpr Color kSlateLighter = Color::Hex(0x4A5280);
inline constexpr Color kMist = Color::Hex(0xC9D6FF);
// Menu actions: kept apart from the seat colours, which only ever mean a seat.
inline constexpr Color kPlay = Color::Hex(0xFF8A3D);
inline constexpr Color kViolet = Color::Hex(0x8E6CFF);
inline constexpr Color kTeal = Color::Hex(0x22A79A);
inline constexpr Color kPink = Color::Hex(0xF0609E);
inline constexpr Color kGold = Color::Hex(0xF7C948);

// Sizes of type, in overlay units.
inline constexpr float kTitle = 96;
inline constexpr float kButton = 48;
inline constexpr float kSmall = 32;

// An element of `size` centred at `pos` in its parent.
Object* Element(Object* parent, const std::string& name, Vec2 size, Vec2 pos = {});
// An element filling its parent.
Object* Layer(Object* parent, const std::string& name);
// A label centred at `pos`; `box` defaults to a wide line of the text's height.
Label* Text(Object* parent, const std::string& text, float size, Vec2 pos = {}, Vec2 box = {});
// A flat rounded card on the element.
Image* Card(Object* o, Color fill, float cornerRadius = 36, bool shadow = true);
// A picture without a card, filling the element's shorter side.
Image* Picture(Object* o, const cp::Picture& picture);
// A shade over everything under it that catches the fingers landing there.
Image* Shade(Object* parent, float alpha = 0.55f);

// A card button with an optional icon left of its caption (or alone, centred).
Button* TextButton(Object* parent, const std::string& name, Vec2 size, Vec2 pos, Color fill,
                   const std::string& caption, float textSize = kButton, const cp::Picture& icon = {});
// A round button carrying only an icon.
Button* IconButton(Object* parent, const std::string& name, float diameter, Vec2 pos, Color fill,
                   const cp::Picture& icon);

// A full-screen panel, switched off, that grows in whenever it is shown; on
// real time when it is shown over a paused game.
Object* MenuLayer(Object* parent, Handle<Object>& field, const std::string& name, bool realTime = false);
// A panel's title along the top edge.
Label* Title(Object* panel, const std::string& text, float y = 420);
// The back button in the bottom-left corner.
Button* BackButton(Object* panel);
// A dialog card in the middle of the panel, over a shade that catches every other finger.
Object* Dialog(Object* panel, Vec2 size, float shade = 0.6f);

// Plays a menu sound through the menu player (silent when sound is off).
void Sound(const std::string& name);
// Runs `fn` on each click of the button, if it is still there, while `owner` is.
void OnClick(const Alive& owner, const Handle<Button>& button, std::function<void()> fn);
// Shows or hides an element, if it is still there.
void Show(const Handle<Object>& o, bool on);

}  // namespace PanelKit

}  // namespace cp
