#pragma once
#include <string>

namespace cp {

class Scene;
class DrawList;
struct Viewport;

// A scene that shows what the renderers can draw, for looking at the output.
inline const std::string kDemoScene = "Demo";
void BuildDemoScene(Scene& scene);
void DrawDemoOverlay(Scene& scene, DrawList& list, const Viewport& viewport);

}  // namespace cp
