#pragma once
#include "platform/base/Affine.h"
#include "platform/base/Color.h"
#include "platform/core/Component.h"

namespace cp {

class DrawList;

// Something the world draws. The world renderer draws renderers by sorting
// layer, then order, then tree order; each in its object's space with its
// tint (`color`, faded by `alpha`) applied to everything it draws.
class Renderer : public Component {
public:
    int sortingLayer = 0;
    int order = 0;
    Color color = Color::White();
    float alpha = 1;
    bool visible = true;

    bool ShouldDraw() const { return visible && alpha > 0 && color.a > 0 && IsActiveAndEnabled(); }
    // Places itself in the list (which holds the world view) and draws.
    void Render(DrawList& list);

protected:
    // Draws in DrawSpace() units with the tint applied.
    virtual void Draw(DrawList& list) = 0;
    // The object's space by default; world space for renderers that keep world points.
    virtual Affine DrawSpace() const;
};

}  // namespace cp
