#pragma once
#include "platform/core/Component.h"

namespace cp {

// A flash that grows a little, fades and is gone: where a ball struck something.
class ContactEffect : public Component {
public:
    float time = 0.2f;

    void Start() override;
};

}  // namespace cp
