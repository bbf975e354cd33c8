#pragma once
#include "platform/core/Component.h"

namespace cp {

// The shaft's brick courses: a picture a little taller than the view that
// steps along with the view one course at a time, so the courses stay put in
// the world and the walls slide past as the view climbs.
class ShaftCourses : public Component {
public:
    float courseHeight = 1.25f;

    void LateUpdate() override;
};

}  // namespace cp
