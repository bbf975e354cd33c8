#pragma once
#include <vector>

#include "platform/base/Handle.h"
#include "platform/core/Object.h"

namespace cp {

// Every collider of `a` and its children ignores every collider of `b` and its
// children: players of the one-button games pass through one another.
void PassThrough(Object& a, Object& b);

// A newcomer that passes through every one of the players (itself among them or not).
template <class T>
void PassThroughAll(Object& newcomer, const std::vector<Handle<T>>& players) {
    for (const Handle<T>& p : players)
        if (p) PassThrough(newcomer, p->object());
}

}  // namespace cp
