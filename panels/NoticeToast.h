#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/device/DeviceServices.h"
#include "platform/overlay/Label.h"
#include "platform/core/Object.h"

namespace cp {

// Shows the device's short messages (what a share did) for a moment, in a pill
// near the bottom edge.
class NoticeToast : public Component {
public:
    static constexpr float kSeconds = 2.5f;

    Handle<Object> pill;
    Handle<Label> text;

    void Start() override;
    void OnDestroy() override;
    void Show(const std::string& message);

private:
    // On real time: a notice may come while a game is paused.
    Routine HideLater(Handle<Object> shown);

    DeviceServices* device_ = nullptr;
    Event<const std::string&>::Token token_ = 0;
    RoutineId hide_ = 0;
};

}  // namespace cp
