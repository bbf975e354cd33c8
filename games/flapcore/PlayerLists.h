#pragma once
#include <algorithm>
#include <vector>

#include "match/Player.h"
#include "platform/base/Handle.h"
#include "platform/core/Object.h"

namespace cp {

// What the one-button games do with their two lists of players, the live
// ones and the dead ones (entities with GetPlayer()).
namespace PlayerLists {

template <class T>
using List = std::vector<Handle<T>>;

// Every player of both lists removed, the lists emptied.
template <class T>
void DestroyAll(List<T>& live, List<T>& died) {
    for (List<T>* list : {&live, &died}) {
        for (Handle<T>& player : *list)
            if (T* p = player.Get()) p->object().Destroy();
        list->clear();
    }
}

// `who` moved from the live list to the dead one.
template <class T>
void MoveToDied(List<T>& live, List<T>& died, T* who) {
    std::erase_if(live, [who](const Handle<T>& p) { return p.Get() == who; });
    died.push_back(who);
}

// The seat's player in the first list that has one.
template <class T>
T* Of(PLAYER seat, std::initializer_list<const List<T>*> lists) {
    for (const List<T>* list : lists)
        for (const Handle<T>& p : *list)
            if (p && p->GetPlayer() == seat) return p.Get();
    return nullptr;
}

}  // namespace PlayerLists

}  // namespace cp
