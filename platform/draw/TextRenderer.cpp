/*
 * Draws one string at the origin of the object's own frame, with a default style sized for world
 * units.
 */
#include "platform/draw/TextRenderer.h"

#include "platform/draw/DrawList.h"

namespace cp {

TextStyle TextRenderer::DefaultStyle() {
    TextStyle s;
    s.size = 0.6f;
    s.outlineWidth = 0.04f;
    s.shadowOffset = {0.03f, -0.03f};
    return s;
}

void TextRenderer::Draw(DrawList& list) { list.Text(text, {}, 0, style); }

}  // namespace cp
