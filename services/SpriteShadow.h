#pragma once
#include "platform/base/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/base/Vec2.h"

namespace cp {

// A flat dark copy of its object's picture drawn just behind it, following it
// around. The offset points down-left by default; a game sets it where its
// light needs the shadow.
class SpriteShadow : public Component {
public:
    Vec2 offset{-0.2f, -0.2f};
    Color color{0, 0, 0, 70.0f / 255.0f};

    Handle<ShapeRenderer> casterRenderer;
    Handle<ShapeRenderer> shadowRenderer;
    Handle<Object> shadowObject;

    void Start() override;
    void LateUpdate() override;
};

}  // namespace cp
