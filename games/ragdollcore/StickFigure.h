#pragma once
#include <array>
#include <string>

#include "platform/base/Vec2.h"
#include "platform/physics/Rigidbody.h"

namespace cp {

class Object;

// Builds a stick figure as a ragdoll: eleven parts, each a body of its own
// with a shape and a picture in the seat's colours, hinged to the part it
// hangs from. The chain runs from the lower body (the hips, at the root's
// origin) up through the upper body to the head and the arms, and down
// through the legs; the figure stands upright facing +x (or -x), its feet
// about kLegLength below the hips. Every limb runs along its part's -y from
// the part's origin, its joint.
class StickFigure {
public:
    enum class Part {
        HEAD, UPPER_BODY, LOWER_BODY,
        UPPER_LEFT_ARM, LOWER_LEFT_ARM, UPPER_RIGHT_ARM, LOWER_RIGHT_ARM,
        UPPER_LEFT_LEG, LOWER_LEFT_LEG, UPPER_RIGHT_LEG, LOWER_RIGHT_LEG,
    };
    static constexpr size_t kPartCount = 11;
    static constexpr float kLegLength = 0.9f;

    struct Options {
        int seat = 0;
        // DYNAMIC for a ragdoll that plays through its joints, KINEMATIC for one posed by code.
        BodyType bodyType = BodyType::DYNAMIC;
        int physicsLayer = 0;
        std::string tag = "Player";
        // Each part a child of the part it hangs from, so a pose is set by local turns;
        // otherwise all hang straight under the root and only the joints hold them together.
        bool nested = false;
        // Facing -x: the figure mirrored left to right.
        bool mirrored = false;
    };
    struct Parts {
        std::array<Object*, kPartCount> part{};
        Object* hand = nullptr;  // the end of the lower right arm
        Object* operator[](Part p) const { return part[size_t(p)]; }
    };

    static Parts Build(Object& root, const Options& options);
    // The object name of a part ("Head", "UpperLeftArm" ...).
    static const char* Name(Part p);
    // Which kind of part it is, for texts: "Head", "Body", "Arm" or "Leg".
    static const char* Kind(Part p);
};

}  // namespace cp
