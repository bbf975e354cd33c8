#pragma once
#include "platform/core/Component.h"
#include "platform/overlay/Image.h"

namespace cp {

// A seat's reload bar: it fills as the next bullet loads.
class BTankBulletUI : public Component {
public:
    Handle<Image> loadingIndicator;

    void UpdateBulletUI(float percentLoaded);
};

}  // namespace cp
