#pragma once
// Platform-private: the one place where our types meet Box2D's.
#include <box2d/box2d.h>

#include "platform/base/Vec2.h"

namespace cp {

class Collider;
class BodyLink;
class Joint;

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

inline Collider* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }
// Null for the world's ground body.
inline BodyLink* LinkOf(b2Body* b) { return reinterpret_cast<BodyLink*>(b->GetUserData().pointer); }
inline Joint* JointOf(b2Joint* j) { return reinterpret_cast<Joint*>(j->GetUserData().pointer); }

}  // namespace cp
