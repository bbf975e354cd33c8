/*
 * Keeps one name-sorted table of scenes, filled by registrations during static initialisation and
 * searched by name afterwards.
 */
#include "games/scenekit/OwnSceneRegistry.h"

#include <algorithm>

namespace cp {

std::vector<OwnSceneInfo>& OwnSceneRegistry::Table() {
    // Created on first use, because registrations run from other source files in no fixed order.
    static std::vector<OwnSceneInfo> table;
    return table;
}

void OwnSceneRegistry::Register(OwnSceneInfo info) {
    auto& table = Table();
    // Registering a name again replaces the earlier entry. Any change to the table can invalidate
    // pointers that Find returned before.
    std::erase_if(table, [&](const OwnSceneInfo& s) { return s.name == info.name; });
    table.push_back(std::move(info));
    std::sort(table.begin(), table.end(), [](const OwnSceneInfo& a, const OwnSceneInfo& b) { return a.name < b.name; });
}

const std::vector<OwnSceneInfo>& OwnSceneRegistry::Scenes() { return Table(); }

const OwnSceneInfo* OwnSceneRegistry::Find(const std::string& name) {
    for (const OwnSceneInfo& s : Table())
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace cp
