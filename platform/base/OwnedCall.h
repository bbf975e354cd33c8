#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "platform/base/Handle.h"

namespace cp {

// A callback that belongs to an owner (the object or component whose members
// it touches): calling it does nothing once the owner is gone.
template <class... Args>
class OwnedCall {
public:
    OwnedCall() = default;
    OwnedCall(const Alive& owner, std::function<void(Args...)> fn) : owner_(owner.LifeToken()), fn_(std::move(fn)) {}

    bool Live() const { return fn_ && !owner_.expired(); }
    void operator()(Args... args) const {
        if (Live()) fn_(args...);
    }

private:
    std::weak_ptr<const char> owner_;
    std::function<void(Args...)> fn_;
};

}  // namespace cp
