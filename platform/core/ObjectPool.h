#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/base/Handle.h"
#include "platform/core/Template.h"
#include "platform/base/Vec2.h"

namespace cp {

class Object;
class Scene;

// Reuses short-lived objects (bullets, shells, effects) by template key.
// Returning an object that did not come from the pool destroys it.
class ObjectPool {
public:
    explicit ObjectPool(Scene& scene) : scene_(scene) {}

    Object* Get(const std::string& key, const Template& t, Object* parent, Vec2 worldPos, float worldRotation);
    void Return(Object* obj);
    bool IsPooled(const Object* obj) const;
    size_t FreeCount(const std::string& key) const;

private:
    Scene& scene_;
    std::map<std::string, std::vector<Handle<Object>>> free_;
    struct Pooled {
        Handle<Object> object;  // an address can be reused once its object is gone
        std::string key;
    };
    std::map<const Object*, Pooled> keyOf_;
    const Pooled* Find(const Object* obj) const;
};

}  // namespace cp
