/*
 * Holds the object on one screen edge by offsetting the camera's position with its half extents,
 * read in OnEnable and applied in each LateUpdate.
 */
#include "services/ScreenBorder.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace cp {

void ScreenBorder::OnEnable() {
    if (!cam) cam = scene().MainCamera();
    if (Camera* c = cam.Get()) screenBounds = {c->HalfWidth(), c->orthographicSize};
}

void ScreenBorder::LateUpdate() {
    Camera* c = cam.Get();
    if (!c) return;
    Vec2 centre = c->object().Position();
    // With isCenter the coordinate along the edge is world 0; otherwise the object keeps its own.
    Vec2 p = isCenter ? Vec2{} : object().Position();
    switch (position) {
        case Position::TOP: p.y = centre.y + screenBounds.y; break;
        case Position::RIGHT: p.x = centre.x + screenBounds.x; break;
        case Position::BOTTOM: p.y = centre.y - screenBounds.y; break;
        case Position::LEFT: p.x = centre.x - screenBounds.x; break;
    }
    object().SetPosition(p);
}

}  // namespace cp
