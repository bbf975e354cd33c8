#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"

namespace cp {

class StickmanWarrior;

// A stickman's weapon: swung fast enough into a rival's part it deals its
// damage, then rests half a second before it can hurt again.
class Weapon : public Component {
public:
    static constexpr float kMinSqrSpeed = 0.5f;
    static constexpr float kCoolDown = 0.5f;

    Handle<StickmanWarrior> parentStickman;
    std::string weaponName = "Weapon";
    int damage = 10;
    Handle<Rigidbody> rb;
    bool canAttack = false;
    bool isJustAttacted = false;
    float timer = 0;

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const Contact& contact) override;
};

}  // namespace cp
