#pragma once
#include <vector>

#include "platform/base/Affine.h"
#include "platform/physics/BodyLink.h"
#include "platform/core/Component.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/base/Vec2.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace cp {

class PhysicsWorld;
class Rigidbody;
class ShapeBuilder;

// A shape in the physics world. It moves with the nearest Rigidbody on its
// object or an ancestor; without one it is static where its object stands.
// Sizes are in the object's local units, so the shapes follow the object's
// scale: a uniform change resizes them in place (contacts go on), any other
// rebuilds them, and an object scaled to nearly nothing has no shapes at all.
// Its place relative to its body is taken when the shapes are built, so call
// Rebuild after moving it within its body.
// Its layer is its object's `layer`, read at every step.
class Collider : public Component {
public:
    // Below this world scale an object's shapes are gone.
    static constexpr float kVanishingScale = 0.02f;

    ~Collider() override;

    bool IsTrigger() const { return trigger_; }
    // Rebuilds, so current contacts exit and enter again.
    void SetTrigger(bool on);
    const PhysicsMaterial& Material() const { return material_; }
    void SetMaterial(const PhysicsMaterial& m);
    float Density() const { return density_; }
    void SetDensity(float kgPerSquareMetre);
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 local);
    int Layer() const { return layer_; }

    // Null while static.
    Rigidbody* AttachedRigidbody() const { return rigidbody_; }
    // Its shapes are in the world (active, enabled, attached).
    bool InWorld() const { return attached_; }
    bool IsTouching(const Collider& other) const;
    bool OverlapPoint(Vec2 world) const;
    void Rebuild();

    void OnEnable() override;
    void OnDisable() override;
    // Those it touched hear it leave now, while it still exists.
    void OnDestroy() override;

protected:
    // The collider's outline in its object's local frame, before the offset.
    virtual void AddShapes(ShapeBuilder& builder) const = 0;

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend class PhysicsCallbacks;

    PhysicsWorld& World();
    // The nearest Rigidbody's body, or a static one of its own.
    b2Body* TakeBody();
    b2FixtureDef FixtureDef() const;
    void Attach();
    void Detach();
    // Removes the shapes without telling the body, which is going away.
    void DetachShapes();
    void ForgetFixture(b2Fixture* fixture);
    // Called before each step: the shapes take the object's current scale.
    void FollowScale();
    // The shapes' frame in their body's frame, as they would be built now.
    Affine ToBody() const;
    void ResizeInPlace(const Affine& change);
    void Refilter();
    void RefreshLayer();
    bool ParentChanged() const;
    // Several Box2D contacts can stand for one touch of this collider.
    bool ManyShapes() const { return manyShapes_; }
    void RefreshAttachment();

    PhysicsMaterial material_;
    float density_ = 1;
    bool trigger_ = false;
    Vec2 offset_;

    PhysicsWorld* world_ = nullptr;
    bool attached_ = false;
    Rigidbody* rigidbody_ = nullptr;
    BodyLink ownBody_;  // the implicit static body
    b2Body* body_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    bool manyShapes_ = false;
    int layer_ = 0;
    Object* builtUnder_ = nullptr;
    Vec2 builtScale_{1, 1};  // the object's world scale the shapes have
    Affine builtToBody_;
    size_t index_ = 0;       // in the world's list
};

}  // namespace cp
