#pragma once
#include "platform/input/InputBackend.h"

namespace cp {

// Headless input: whatever was injected, in order.
class QueuedInputBackend : public InputBackend {
public:
    void Inject(InputEvent e) { queue_.push_back(std::move(e)); }
    void Poll(std::vector<InputEvent>& out) override {
        out.insert(out.end(), queue_.begin(), queue_.end());
        queue_.clear();
    }

private:
    std::vector<InputEvent> queue_;
};

}  // namespace cp
