/*
 * Builds the settings and the save store on one Storage, either through Open or when an accessor
 * is first used, which opens the default directory.
 */
#include "platform/engine/EngineStorage.h"

#include "platform/store/SaveStore.h"
#include "platform/store/Settings.h"
#include "platform/store/Storage.h"

namespace cp {

EngineStorage::EngineStorage() = default;

EngineStorage::~EngineStorage() = default;

void EngineStorage::Open(const std::string& dir) {
    // Both were built on the old storage, so they go before it is replaced. References returned
    // earlier end here too.
    saveStore_.reset();
    settings_.reset();
    storage_ = std::make_unique<Storage>(dir);
    settings_ = std::make_unique<Settings>(*storage_);
    saveStore_ = std::make_unique<SaveStore>(*storage_);
}

Settings& EngineStorage::settings() {
    if (!settings_) Open(Storage::DefaultDataDir());
    return *settings_;
}

SaveStore& EngineStorage::saveStore() {
    if (!saveStore_) Open(Storage::DefaultDataDir());
    return *saveStore_;
}

}  // namespace cp
