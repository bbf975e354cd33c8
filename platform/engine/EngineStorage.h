#pragma once
#include <memory>
#include <string>

#include "platform/core/StoredData.h"

namespace cp {

class Storage;

// The stored data on one SQLite file: the settings and the save store share it.
class EngineStorage final : public StoredData {
public:
    EngineStorage();
    ~EngineStorage() override;

    void Open(const std::string& dir) override;
    Settings& settings() override;
    SaveStore& saveStore() override;

private:
    std::unique_ptr<Storage> storage_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<SaveStore> saveStore_;
};

}  // namespace cp
