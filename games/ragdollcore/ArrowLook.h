#pragma once
#include "platform/core/Template.h"

namespace cp {

class Object;
class ShapeRenderer;
class TrailRenderer;

// How the archery games draw an arrow: a wooden shaft along x, its steel tip
// at -tip and its red fletching at +tail, and a faint white trail that the
// tail leaves behind in flight (off until loosed).
class ArrowLook {
public:
    struct Parts {
        ShapeRenderer* art = nullptr;
        Object* tail = nullptr;
        TrailRenderer* trail = nullptr;
        Object* head = nullptr;  // just past the tip
    };

    // The picture goes on `sprite`; the tail, its trail and the head are placed under `root`.
    static Parts Build(Object& root, Object& sprite, int layer, float tip, float tail);
};

}  // namespace cp
