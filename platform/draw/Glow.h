#pragma once
#include "platform/draw/Renderer.h"

namespace cp {

// A soft round light in the renderer's colour, strongest at the object and
// gone at `radius`.
class Glow : public Renderer {
public:
    float radius = 1;

protected:
    void Draw(DrawList& list) override;
};

}  // namespace cp
