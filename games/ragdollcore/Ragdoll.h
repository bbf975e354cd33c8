#pragma once

namespace cp {

class Object;

// What the ragdoll games do to a whole figure at once: every body, shape or
// joint below its root.
class Ragdoll {
public:
    // Each body's gravity scale keeps its size and takes the sign: up for a figure on the ceiling.
    static void SetGravity(Object& root, bool up);
    static void SetHinges(Object& root, bool on);
    static void MakeDynamic(Object& root);
    // The figure's own shapes never meet one another.
    static void IgnoreOwnCollisions(Object& root);
    // No shape of one figure meets any shape of the other.
    static void IgnoreBetween(Object& a, Object& b);
};

}  // namespace cp
