#pragma once
#include <string>
#include <vector>

#include "platform/base/Vec2.h"
#include "platform/core/Template.h"

namespace cp {

// The track templates: closed roads with walls on both sides, named
// checkpoints evenly along the road (the first is the start and finish line
// on a straight driven along -x) and a grid of four slots behind it.
class CarRacingTracks {
public:
    static constexpr float kRoadWidth = 1.7f;
    static constexpr int kCheckpoints = 10;

    struct Layout {
        std::string name;
        // The road's middle line, in driving order from the start line.
        std::vector<Vec2> centre;
    };

    static std::vector<Layout> Layouts();
    static Template Build(const Layout& layout);
    static std::vector<Template> All();

    // A closed Catmull-Rom curve through the points, one sample about every `step` units.
    static std::vector<Vec2> Smooth(const std::vector<Vec2>& controls, float step);
    // The closed line moved `by` to its left (negative: to its right), corners mitred.
    static std::vector<Vec2> Offset(const std::vector<Vec2>& line, float by);
    // Points evenly along the closed line, `count` of them from its first point, with the way it runs there.
    struct Station {
        Vec2 at, along;
    };
    static std::vector<Station> Stations(const std::vector<Vec2>& line, int count);
    // The four grid slots behind a start line.
    static std::vector<Vec2> Grid(const Station& startLine);
};

}  // namespace cp
