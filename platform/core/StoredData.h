#pragma once
#include <string>

#include "platform/core/EngineSystem.h"

namespace cp {

class Settings;
class SaveStore;

// The stored settings and save store of the run, as the engine hands them out.
class StoredData : public EngineSystem {
public:
    // In `dir` from now on.
    virtual void Open(const std::string& dir) = 0;
    // Opened in the user's data folder on first use when nobody chose one.
    virtual Settings& settings() = 0;
    virtual SaveStore& saveStore() = 0;
};

}  // namespace cp
