/*
 * Hands out objects by key, reusing switched-off ones before asking the scene to build another.
 * Get records what it builds in keyOf_, and Return looks up the key there to file the object in
 * free_. The record stays through use and idleness, so one object can go round many times.
 */
#include "platform/core/ObjectPool.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace cp {

Object* ObjectPool::Get(const std::string& key, const Template& t, Object* parent, Vec2 worldPos, float worldRotation) {
    auto& list = free_[key];
    while (!list.empty()) {
        Object* o = list.back().Get();
        list.pop_back();
        if (!o || o->IsDestroyed()) continue;
        o->SetParent(parent, false);
        // Placed before it is switched on, so nothing that runs on activation sees the old pose.
        o->SetPose(worldPos, worldRotation);
        o->SetActive(true);
        return o;
    }
    // Records of objects that are gone are swept only here, when a new one must be built, which
    // keeps keyOf_ from filling with dead entries.
    std::erase_if(keyOf_, [](const auto& entry) { return !entry.second.object; });
    Object* o = scene_.Instantiate(t, parent, worldPos, worldRotation);
    keyOf_[o] = {o, key};
    return o;
}

void ObjectPool::Return(Object* obj) {
    if (!obj || obj->IsDestroyed()) return;
    const Pooled* pooled = Find(obj);
    if (!pooled) {
        obj->Destroy();
        return;
    }
    obj->SetActive(false);
    free_[pooled->key].push_back(obj);
}

const ObjectPool::Pooled* ObjectPool::Find(const Object* obj) const {
    auto it = keyOf_.find(obj);
    return it != keyOf_.end() && it->second.object.Get() == obj ? &it->second : nullptr;
}

bool ObjectPool::IsPooled(const Object* obj) const { return Find(obj) != nullptr; }

size_t ObjectPool::FreeCount(const std::string& key) const {
    auto it = free_.find(key);
    return it == free_.end() ? 0 : it->second.size();
}

}  // namespace cp
