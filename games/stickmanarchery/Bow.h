#pragma once
#include <vector>

#include "platform/base/Color.h"
#include "platform/core/Component.h"
#include "platform/draw/Picture.h"

namespace cp {

// An archer's bow: it takes one of its looks and one of its colours at random when made.
class Bow : public Component {
public:
    std::vector<Picture> bows;
    std::vector<Color> colors;

    void Awake() override;
};

}  // namespace cp
