#pragma once
#include "platform/base/Color.h"

namespace cp {

class Object;

// The side-view arena: a floor and a ceiling (both tagged "Ground") for the
// seats that stand on each, and side walls named "Left" and "Right", inside
// the strips the seats' overlay takes along the screen's edges.
class SideViewArena {
public:
    struct Style {
        Color sky, skyFar;     // the backdrop's gradient, middle to edges
        Color slab, slabEdge;  // floor, ceiling and walls
        Color lit;             // the lit rim of the standing surfaces
    };

    static constexpr const char* kGroundTag = "Ground";
    // The top of the floor; the ceiling's underside is at -kFloorY.
    static constexpr float kFloorY = -3.75f;
    // The inner faces of the walls, clear of the buttons in the corners and the pause button.
    static constexpr float kWallX = 7.6f;
    static constexpr int kBackdropLayer = -10;
    static constexpr int kArenaLayer = 0;

    static void Build(Object& root, const Style& style);

private:
    static void BuildSlab(Object& root, const char* name, float y, bool floor, const Style& style);
    static void BuildWall(Object& root, const char* name, float x, const Style& style);
};

}  // namespace cp
