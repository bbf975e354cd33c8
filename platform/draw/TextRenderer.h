#pragma once
#include <string>

#include "platform/draw/Renderer.h"
#include "platform/draw/TextStyle.h"

namespace cp {

// Text in the world, turning and scaling with its object; sizes in world units.
class TextRenderer : public Renderer {
public:
    std::string text;
    TextStyle style = DefaultStyle();

    static TextStyle DefaultStyle();

protected:
    void Draw(DrawList& list) override;
};

}  // namespace cp
