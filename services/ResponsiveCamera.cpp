#include "services/ResponsiveCamera.h"

#include "platform/core/Engine.h"
#include "platform/draw/RenderBackend.h"
#include "platform/core/Scene.h"

namespace cp {

void ResponsiveCamera::Update() {
    Vec2 screen = engine().render().OutputSize();
    bool portrait = screen.y >= screen.x;
    Use(PortraitCamera.Get(), portrait);
    Use(LandscapeCamera.Get(), !portrait);
}

// The world is drawn with the main camera, so the one switched on becomes it.
void ResponsiveCamera::Use(Camera* cam, bool on) {
    if (!cam) return;
    cam->SetEnabled(on);
    if (on) scene().SetMainCamera(cam);
}

}  // namespace cp
