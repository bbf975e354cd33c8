/*
 * Strokes the stored points in white, leaving the colour to the tint that Render pushes.
 */
#include "platform/draw/LineRenderer.h"

namespace cp {

// Writing past the end grows the line: index 5 on an empty one makes six points.
void LineRenderer::SetPosition(size_t i, Vec2 p) {
    if (i >= points.size()) points.resize(i + 1);
    points[i] = p;
}

void LineRenderer::Draw(DrawList& list) { list.Polyline(points, width, Color::White(), loop, join, cap); }

Affine LineRenderer::DrawSpace() const { return worldSpace ? Affine{} : Renderer::DrawSpace(); }

}  // namespace cp
