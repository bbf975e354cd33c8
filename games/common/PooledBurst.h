#pragma once
#include "platform/base/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace cp {

// A short pooled hit effect: a ring that flashes and a burst of sparks, played
// afresh each time it is taken from the pool and handed back when over.
class PooledBurst : public Component {
public:
    // Sparks and ring of about `size` world units across, drawn in `layer`.
    static Template Build(float size, int layer, Color spark);

    // Tints everything it draws (a red burst for a hit that hurt).
    void SetTint(Color tint);

    void OnEnable() override;

private:
    bool shown_ = false;
};

}  // namespace cp
