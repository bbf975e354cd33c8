#pragma once

namespace cp {

class Object;

// Every collider of `a` and its children ignores every collider of `b` and its
// children: players of the one-button games pass through one another.
void PassThrough(Object& a, Object& b);

}  // namespace cp
