/*
 * Reuses objects by key instead of creating new ones. Get takes the most recently returned live
 * object or instantiates one and records its key; Return looks that key up to find the right free
 * list.
 */
#include "platform/ObjectPool.h"

#include "platform/Object.h"
#include "platform/Scene.h"

namespace cp {

Object* ObjectPool::Get(const std::string& key, const Template& t, Object* parent, Vec2 worldPos, float worldRotation) {
    auto& list = free_[key];
    while (!list.empty()) {
        Object* o = list.back().Get();
        list.pop_back();
        // An object may be destroyed while it waits in the list, so dead entries are dropped here.
        if (!o || o->IsDestroyed()) continue;
        o->SetParent(parent, false);
        o->SetPose(worldPos, worldRotation);
        o->SetActive(true);
        return o;
    }
    Object* o = scene_.Instantiate(t, parent, worldPos, worldRotation);
    keyOf_[o] = key;
    return o;
}

void ObjectPool::Return(Object* obj) {
    if (!obj || obj->IsDestroyed()) return;
    auto it = keyOf_.find(obj);
    if (it == keyOf_.end()) {
        // Objects that did not come from Get have no list to go to.
        obj->Destroy();
        return;
    }
    obj->SetActive(false);
    free_[it->second].push_back(obj);
}

bool ObjectPool::IsPooled(const Object* obj) const { return keyOf_.count(obj) > 0; }

size_t ObjectPool::FreeCount(const std::string& key) const {
    auto it = free_.find(key);
    return it == free_.end() ? 0 : it->second.size();
}

}  // namespace cp
