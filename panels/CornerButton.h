#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace cp {

// A control in one corner of the table whose picture can fade back, so it
// does not distract while its seat is not playing.
class CornerButton : public Component {
public:
    enum class Position : int32_t { TOP_LEFT = 0, TOP_RIGHT = 1, BOTTOM_LEFT = 2, BOTTOM_RIGHT = 3 };

    Position position = Position::BOTTOM_LEFT;
    Handle<Object> image;  // the child named "Image"

    void Start() override;
    void SetPostion(Position p) { position = p; }
    void SetSize(float) {}
    void HideImage() { HideImage(0.25f); }
    void HideImage(float alpha) { FadeImages(alpha); }
    void ShowImage() { FadeImages(1); }

private:
    void FadeImages(float alpha);
};

}  // namespace cp
