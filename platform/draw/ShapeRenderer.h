#pragma once
#include "platform/draw/Picture.h"
#include "platform/draw/Renderer.h"

namespace cp {

// Draws a picture of shapes at its object, with the house drop shadow
// (offset down-right on the table, whichever way the object turns).
class ShapeRenderer : public Renderer {
public:
    Picture picture;
    bool shadow = false;
    Vec2 shadowOffset{0.06f, -0.06f};  // world units
    Color shadowColor{0, 0, 0, 0.25f};
    float shadowSoftness = 3;  // width of the shadow's soft edge, in pixels

    void SetShape(Shape s) { picture = Picture{std::move(s)}; }

protected:
    void Draw(DrawList& list) override;
};

}  // namespace cp
